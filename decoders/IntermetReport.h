#pragma once
// What the InterMet decoders share among themselves: the data pass of the spot-time and
// high-density reports (one table read in fixed columns, pressures falling and heights rising),
// the launch time of their "Launched" line, and the date and time texts of the ozonesonde and
// SLW files.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velt::imet {

// A field of a data line: its first column (1-based) and width.
struct Column {
    long at = 0;
    long width = 0;
};

// A level's place and time from the GPS columns of its line: seconds since launch, unsigned
// degrees and the hemisphere letters the line gives.
struct TrackPoint {
    double seconds = 0;
    double lat = 0, lon = 0;
    std::string latHem, lonHem;
};

struct TableLayout {
    Column pressure, temperature, humidity, height, speed, direction;
    // What the humidity column holds: a relative humidity (the dew point from it, capped at the
    // temperature where asked) or the dew point itself.
    enum class Humidity { RelativeHumidity, RelativeHumidityCapped, DewPoint } holds = Humidity::RelativeHumidity;
    bool speedInMetresPerSecond = true;
    // 0.3048 for heights in feet (applied after the height is rounded to whole units).
    double heightFactor = 1;
    // The GPS columns of a line, when the file has them; read before the height test, or only
    // for the levels whose height rises.
    std::function<TrackPoint(const std::string& line)> track;
    bool trackOnlyWhenKept = false;
};

// The six data columns of a layout, in the order pressure, temperature, humidity, height,
// speed, direction: their first columns or their widths.
struct SixColumns {
    long pressure, temperature, humidity, height, speed, direction;
};
void PlaceColumns(TableLayout& t, const SixColumns& starts, const SixColumns& widths);

// The table: the lines whose number is above `dataStart`, empty lines and lines of one blank
// skipped; a line whose pressure does not fall is skipped, and one whose height does not rise
// (or is 99999 or more) gives no level. A line gives its level (its temperature given) and its
// wind at the height as read (its height, direction and speed given), each where it has them.
// The level arrays (and the track arrays where the layout reads them) are sized before. A
// fault leaves the levels of the lines before it. True while every line gave both or neither.
bool ReadTable(const std::vector<std::string>& lines, long dataStart, const TableLayout& layout);
// The table's end: its winds registered at their levels' pressures when every line gave both
// (CommonLevelsWinds), else each standing at its own height above the station.
void StandWinds(bool paired);

// SoundingDTG2 from a "Launched" line ending in month/day/year, h:mm:ss and "AM" or "PM" (a
// 12-hour clock: 12 AM is hour 00, 12 PM stays 12).
void LaunchTime(const std::string& line);

// A date and time of day read from a text.
struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// A date in the day/month/year form (then month/day/year when that is no date) or
// year-month-day, separated by "/", "-" or ".": "yyyy-mm-dd". Error 13 for a text that is no
// date.
std::string DayFirstDate(std::string_view text);
// A date as DayFirstDate reads it, a blank, and a time h:mm or h:mm:ss. Error 13 otherwise.
DateTime ReadDateTime(std::string_view text);

}  // namespace velt::imet
