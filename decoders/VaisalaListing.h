#pragma once
// The frame the Vaisala ground-system listings share (DigiCORA, RS, RS92, UMQ, PTU and the text
// listing): a first pass finds the table by its key text and sizes the level arrays, a second
// pass reads the lines, header lines recognised anywhere by their key texts, data lines from the
// table start on. Kept once here for the listing decoders of decoders/.

#include <optional>
#include <string>
#include <vector>

namespace velt::listing {

// The second pass over the file's lines. A rule that reads a line of its own past the end of
// the file raises "Input past end of file" (62).
class Lines {
public:
    explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool atEnd() const { return at_ >= lines_.size(); }
    const std::string& next();
    const std::vector<std::string>& all() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

// Where the table starts: the first line holding one of the keys, plus `offset`; n the lines
// from that key line to the end. start 0 when no line holds a key.
struct Table {
    long start = 0;
    long n = 0;
};
Table FindTable(const std::vector<std::string>& lines, const std::vector<std::string>& keys, long offset);

// The text after the first colon of the line, without the character after the colon, trimmed.
std::string AfterColon(const std::string& line);
// The start text appended to VELTINFO, after `join` when VELTINFO holds something already.
void AppendToInfo(const std::string& text, const std::string& join);

// The hemisphere letters that the "Location :" line is searched for: the listings search the
// bare letter, the UMQ and PTU listings the letter followed by a blank.
struct Hemispheres {
    std::string north = "N", south = "S", east = "E", west = "W";
};
// The "Location :" line: the latitude from the six characters before the north (then the south)
// letter, the longitude from the seven before the east (then the west) letter, the elevation
// from the six before the first "m" (ElevF, ElevUnknown 0). A letter the line lacks leaves its
// coordinate as it was.
void LocationLine(const std::string& line, const Hemispheres& letters);
// The header lines of the listings: "Station  :" (VELTINFO and the first five characters for
// WMO_s), "Started at:" (appended after "  //  "), "Location :".
void ListingHeader(const std::string& line, const Hemispheres& letters = {});

// The pressure-level rule of the listings. With more than one level kept a higher pressure ends
// the reading and an equal one drops the whole line; otherwise a pressure of at least 1 hPa is
// the next level with its temperature and dew point, a lower one keeps no level. A line without
// its temperature keeps no level either; its wind still counts.
enum class Accept { Stored, NotStored, Drop, End };
Accept AcceptPressure(float pressure, float temperature, float dewPoint, bool hasTemperature = true);

// A direction or speed field holding one of the missing marks, or left blank.
bool IsMissing(const std::string& trimmed, std::initializer_list<const char*> marks);
// The next wind level: height (m above the station), direction (0 stored as 360), speed in
// knots; a speed in metres per second is converted and rounded to 0.1.
void AddWind(double height, double direction, double speed, bool metresPerSecond);

// The dew point of a listing's humidity field: 999.9 when its last two characters are "//" or it
// is blank, else from the leading number of the field as relative humidity.
float DewPointOfHumidity(const std::string& field, double pressure, double temperature);

// The UTC date rule on a text whose first "UTC" stands at u: the date "dd mmm yy hh:mm" before
// it into SoundingDTG2. A month name that is no English abbreviation leaves it as it was.
void DateBeforeUtc(const std::string& text, long u);
// The listings' rule on VELTINFO: only when its first "UTC" stands after its last "//".
void UtcDate();

// The listings' end: the arrays cut to their counts and ElevUnknown 1 when no wind level was
// kept (else 0).
void Finish(unsigned groups);

// A field that must be a number (error 13 otherwise).
double Number(const std::string& field);
// The same, or nothing when the layout left the field blank: a blank is no value, and read as a
// number it failed the whole file.
std::optional<double> NumberOrBlank(const std::string& field);

}  // namespace velt::listing
