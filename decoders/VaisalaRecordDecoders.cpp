// Three listings of Vaisala sounding systems, in fixed columns (1-based, width):
//
// The WMO-style listing, single or double spaced (a blank line after every line): line 1 the
// position ("... <latitude> <longitude>", signed degrees after the first and the last blank),
// line 2 the launch time ("Launch time   : yy Mon dd at hh mm GMT"), line 3 the column header,
// then level lines up to the line beginning "MANDATORY":
//   height 1 (14) m; pressure 15 (7) hPa; temperature 22 (6) and dew point 32 (7) deg C, 99.9
//   for none; direction 46 (7), 999 for none; speed 53 (6) m/s, "999.9" for none.
//
// The GAUS record listing: "GAUS-T01 STA" and "GAUS-T01 COM" header lines, a line of dashes,
// then from two lines below it the records up to "GAUS-T01 COM":
//   time of day 31 (6) hhmmss; pressure 41 (7) hPa, 9999 for none; temperature 49 (6) deg C, 99
//   for none; relative humidity 56 (6) %, 999 for none; direction 63 (6) and speed 70 (6) m/s,
//   999 for none; longitude 84 (11) and latitude 96 (10), signed degrees; altitude in the last
//   8 characters, m.
//
// The PTU-with-ozone record listing: a "date and time" header line ending in
// yyyy-mm-ddThh:mm:ss, then records from the last line beginning "   1 " to the first empty line:
//   elapsed time 5 (13) s; temperature 18 (6) deg C; altitude 54 (6) m; pressure 60 (6) hPa;
//   dew point 66 (6) deg C; direction 79 (3); speed 82 (6) m/s; longitude 95 (8) and latitude
//   103 (8), signed degrees; ozone partial pressure 127 (6) mPa.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "decoders/ResearchDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The line counters are 16-bit numbers.
constexpr long kMostLines = 32767;

double Number(const std::string& line, long start, long width) { return vb::CDbl(frame::Span(line, start, width)); }
// The field's number, or `missing` (the layout's own mark) when it is blank: a blank is no value,
// where read as a number it failed the file or ended its records.
double NumberOr(const std::string& line, long start, long width, double missing) {
    return frame::BlankField(line, start, width) ? missing : Number(line, start, width);
}

const std::string& LineAt(const std::vector<std::string>& lines, long n) {
    if (n < 1 || n > static_cast<long>(lines.size())) vb::Raise(vb::err::InputPastEnd, "line " + std::to_string(n));
    return lines[static_cast<std::size_t>(n - 1)];
}

// ---- The WMO-style listing ----------------------------------------------------------------

constexpr long kSpacingPairs = 10;
constexpr float kNoTemperature = 99.9f;
constexpr double kNoDirection = 999;

// The lines that count: the first of every pair when each of the first ten pairs is a line and
// a blank one, else all of them. A file of fewer than twenty lines is tested on the pairs it
// has (read past its end, a short listing was lost whole without a word). Written to
// retrieve.dat and read back from there.
std::vector<std::string> CountedLines() {
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long tested = std::min(kSpacingPairs, static_cast<long>(lines.size()) / 2);
    long pairs = 0;
    for (long k = 0; k < tested; ++k) {
        const std::string& first = LineAt(lines, 2 * k + 1);
        const std::string& second = LineAt(lines, 2 * k + 2);
        if (!first.empty() && second.empty()) ++pairs;
    }
    if (tested > 0 && pairs == tested) {
        std::vector<std::string> single;
        for (std::size_t i = 0; i < lines.size(); i += 2) single.push_back(lines[i]);
        frame::WriteRetrieveLines(single);
    } else {
        frame::CopyToRetrieve(Paths.DriveFileName);
    }
    return frame::FileLines(frame::RetrievePath());
}

void WmoPosition(const std::string& line) {
    const long first = vb::InStr(line, " ");
    const long last = vb::InStrRev(line, " ");
    const double lat = vb::CDbl(vb::Trim(frame::Span(line, first + 1, last - first - 1)));
    const double lon = vb::CDbl(vb::Trim(vb::Mid(line, last + 1)));
    frame::SetLatitude(lat);
    Snd.LonHem = lon > 0 ? "E" : "W";
    Snd.LonDM = std::abs(lon);
}

// "Launch time   : yy Mon dd at hh mm GMT" as "DTG: 20yy-mm-dd hh:mm:00"; a month name the
// locale does not know gives month 00.
void WmoLaunchTime(const std::string& line) {
    const long colon = vb::InStr(line, ":");
    const long at = vb::InStr(line, "at");
    const std::string date = vb::Trim(frame::Span(line, colon + 1, at - colon - 1));
    const std::string time = vb::Trim(frame::Span(line, at + 2, vb::InStr(line, "GMT") - at - 2));
    const long blank = vb::InStr(time, " ");
    const std::string hour = frame::Span(time, 1, blank - 1);
    const std::string minute = vb::Mid(time, blank + 1);
    const std::string text = "20" + vb::Left(date, 2) + "-" + vb::Format(MonthConverter(vb::Mid(date, 4, 3)), "00") + "-" +
                             vb::Format(vb::CDbl(vb::Right(date, 2)), "00") + " " + vb::Format(vb::CDbl(hour), "00") + ":" +
                             vb::Format(vb::CDbl(minute), "00") + ":00";
    Snd.SoundingDTG2 = frame::DTG2(text);
    Snd.VELTINFO = Snd.SoundingDTG2;
}

// The levels of the listing whose line gave no wind (or no height for it), and the height of
// the last level that gave one, which the next must rise above.
struct WmoWinds {
    std::vector<bool> none;
    double lastHeight = 0;
};

// A level line into the next free level; a dropped line leaves nothing. A line without its
// wind or its height keeps its level: dropped whole it lost its temperature, and a surface
// without its wind put the station at the level above.
void WmoLevel(const std::string& line, WmoWinds& winds) {
    const long k = Snd.PresLvl + 1;
    const bool hasHeight = !frame::BlankField(line, 1, 14);
    const double height = hasHeight ? vb::CLng(Number(line, 1, 14)) : 0;
    if (k == 1 && hasHeight) Snd.ElevM = vb::CSng(height);
    if (k > 1 && hasHeight && !(height - Snd.ElevM > winds.lastHeight)) return;
    const double pressure = Number(line, 15, 7);
    if (k > 1 && !(pressure < Snd.PRS(k - 1))) return;
    const float temperature = vb::CSng(NumberOr(line, 22, 6, kNoTemperature));
    if (temperature == kNoTemperature) return;
    float dew = vb::CSng(NumberOr(line, 32, 7, kNoTemperature));
    dew = dew == kNoTemperature ? kMissingDewPoint : static_cast<float>(frame::CapDewPoint(dew, temperature));
    const double direction = frame::Direction360(vb::CInt(NumberOr(line, 46, 7, kNoDirection)));
    const std::string speed = vb::Trim(vb::Mid(line, 53, 6));
    const bool wind = hasHeight && direction != kNoDirection && speed != "999.9" && !speed.empty();
    const long p = AddLevel(Snd.PresLvl);
    Snd.WindLvl = Snd.PresLvl;
    Snd.HGT(p) = height - Snd.ElevM;
    Snd.PRS(p) = vb::CSng(pressure);
    Snd.TMP(p) = temperature;
    Snd.DPT(p) = dew;
    Snd.DIR(p) = wind ? vb::CInt(direction) : int16_t{0};
    Snd.SPD(p) = wind ? vb::CSng(frame::Knots(vb::CDbl(speed))) : 0.0f;
    if (static_cast<std::size_t>(p) >= winds.none.size()) winds.none.resize(static_cast<std::size_t>(p) + 1, false);
    winds.none[static_cast<std::size_t>(p)] = !wind;
    if (hasHeight) winds.lastHeight = Snd.HGT(p);
}

void WmoListing() {
    const std::vector<std::string> lines = CountedLines();
    long count = 0;
    for (const std::string& line : lines) {
        ++count;
        if (BeginsWith(line, "MANDATORY")) break;
    }
    frame::SizeLevels(count, frame::PT | frame::Winds);
    Snd.PresLvl = Snd.WindLvl = 0;
    WmoPosition(LineAt(lines, 1));
    WmoLaunchTime(LineAt(lines, 2));
    WmoWinds winds;
    for (long n = 4; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = LineAt(lines, n);
        if (BeginsWith(line, "MANDATORY")) break;
        WmoLevel(line, winds);
    }
    frame::DropMarkedWinds(winds.none);
    frame::TrimLevels(frame::PT | frame::Winds);
    CommonLevelsWinds();
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
}

// ---- The GAUS record listing ----------------------------------------------------------------

constexpr double kNoGausPressure = 9999;
constexpr double kNoGausTemperature = 99;
constexpr double kNoGausValue = 999;
constexpr double kLowestAltitude = -500;
constexpr double kSecondsPerDay = 86400;

double TimeOfDay(const std::string& line) {
    return 3600 * Number(line, 31, 2) + 60 * Number(line, 33, 2) + Number(line, 35, 2);
}

// A blank field reads as the layout's missing mark.
void GausRecord(const std::string& line) {
    const double pressure = frame::Rounded(NumberOr(line, 41, 7, kNoGausPressure), 2);
    if (pressure != kNoGausPressure) {
        const double temperature = frame::Rounded(NumberOr(line, 49, 6, kNoGausTemperature), 1);
        if (temperature != kNoGausTemperature) {
            const double humidity = NumberOr(line, 56, 6, kNoGausValue);
            const float dew = humidity == kNoGausValue ? kMissingDewPoint : frame::DewPointFromRH(pressure, temperature, humidity);
            // A pressure that does not fall passes over the whole record.
            if (Snd.PresLvl > 0 && !(pressure < Snd.PRS(Snd.PresLvl))) return;
            // A record below 1 hPa adds no level, and leaves the last level's time and place.
            if (pressure >= 1) {
                const long p = AddLevel(Snd.PresLvl);
                Snd.PRS(p) = vb::CSng(pressure);
                Snd.TMP(p) = vb::CSng(temperature);
                Snd.DPT(p) = dew;
                double seconds = TimeOfDay(line);
                // Past midnight the time of day starts again: the day is added.
                if (p > 1 && seconds < LevelTrack.LevelSeconds(p - 1)) seconds += kSecondsPerDay;
                LevelTrack.LevelSeconds(p) = seconds;
                // A record without its position keeps its level with the position unknown (0).
                const bool placed = !frame::BlankField(line, 84, 11) && !frame::BlankField(line, 96, 10);
                const double lon = placed ? Number(line, 84, 11) : 0;
                const double lat = placed ? Number(line, 96, 10) : 0;
                LevelTrack.LevelLon(p) = lon;
                LevelTrack.LevelLat(p) = lat;
                if (p == 1 && placed) {
                    frame::SetLatitude(lat);
                    frame::SetLongitude(lon);
                }
            }
        }
    }
    // A record without its altitude gives no wind and no elevation.
    const std::string last = vb::Right(line, 8);
    const bool hasAltitude = !frame::BlankField(last);
    const double altitude = hasAltitude ? vb::CLng(vb::CDbl(last)) : 0;
    if (Snd.PresLvl == 1 && hasAltitude) {
        Snd.ElevM = vb::CSng(altitude);
        Snd.ElevF = vb::CLng(Snd.ElevM / kFeetToMetres);
        Snd.ElevUnknown = 0;
    }
    const double direction = NumberOr(line, 63, 6, kNoGausValue);
    const double speed = NumberOr(line, 70, 6, kNoGausValue);
    if (direction != kNoGausValue && speed != kNoGausValue && hasAltitude && altitude > kLowestAltitude) {
        const long w = AddLevel(Snd.WindLvl);
        Snd.HGT(w) = altitude - Snd.ElevM;
        Snd.DIR(w) = vb::CInt(frame::Direction360(vb::CInt(direction)));
        Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(speed), 1));
    }
    if (Snd.WindLvl >= 2 && !(Snd.HGT(Snd.WindLvl) > Snd.HGT(Snd.WindLvl - 1))) --Snd.WindLvl;
}

// ---- The PTU-with-ozone record listing ------------------------------------------------------

// The records carry no missing mark; a blank field is no value. A record without its pressure
// or temperature gives nothing, one without its altitude or wind keeps its level without a wind
// (marked in `noWind`), one without its dew point or position keeps its level without them.
void OzoneRecord(const std::string& line, double& lastPressure, double& lastAltitude, std::vector<bool>& noWind) {
    const auto blank = [&line](long start, long width) { return frame::BlankField(line, start, width); };
    if (blank(18, 6) || blank(60, 6)) return;
    const double elapsed = vb::CLng(Number(line, 5, 13));
    const double temperature = Number(line, 18, 6);
    const bool hasAltitude = !blank(54, 6);
    const double altitude = hasAltitude ? vb::CLng(Number(line, 54, 6)) : 0;
    const double pressure = Number(line, 60, 6);
    const bool wind = hasAltitude && !blank(79, 3) && !blank(82, 6);
    const double direction = wind ? vb::CInt(Number(line, 79, 3)) : 0;
    const double speed = wind ? Number(line, 82, 6) : 0;
    // A record without its position keeps its level with the position unknown (0).
    const bool placed = !blank(95, 8) && !blank(103, 8);
    const double lon = placed ? Number(line, 95, 8) : 0;
    const double lat = placed ? Number(line, 103, 8) : 0;
    const double ozone = Number(line, 127, 6);
    if (!((!hasAltitude || altitude > lastAltitude) && pressure < lastPressure)) return;
    if (hasAltitude) lastAltitude = altitude;
    lastPressure = pressure;
    const long p = AddLevel(Snd.PresLvl);
    Snd.PRS(p) = vb::CSng(pressure);
    Snd.TMP(p) = vb::CSng(temperature);
    Snd.DPT(p) = blank(66, 6) ? kMissingDewPoint : vb::CSng(Number(line, 66, 6));
    Snd.OZONE(p) = vb::CSng(ozone);
    LevelTrack.LevelSeconds(p) = elapsed;
    LevelTrack.LevelLat(p) = lat;
    LevelTrack.LevelLon(p) = lon;
    if (p == 1) {
        if (hasAltitude) Snd.ElevM = vb::CSng(altitude);
        if (placed) {
            frame::SetLatitude(lat);
            frame::SetLongitude(lon);
        }
    }
    const long w = AddLevel(Snd.WindLvl);
    Snd.HGT(w) = altitude - Snd.ElevM;
    Snd.DIR(w) = vb::CInt(frame::Direction360(direction));
    Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(speed), 1));
    if (static_cast<std::size_t>(w) >= noWind.size()) noWind.resize(static_cast<std::size_t>(w) + 1, false);
    noWind[static_cast<std::size_t>(w)] = !wind;
}

}  // namespace

void LoadVaisalaWMO() {
    frame::Enter("LoadVaisalaWMO");
    try {
        WmoListing();
    } catch (const vb::RuntimeError&) {
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
    }
    // A listing that gave no level says so, as the other Vaisala listings do: it loaded nothing
    // without a word.
    if (Snd.PresLvl == 0) DecoderNotice("Vaisala WMO decoder found no data.", platform::style::Exclamation, "Data file error");
}

void LoadVaisalaGAUS() {
    frame::Enter("LoadVaisalaGAUS");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    long dashes = 0;
    for (long n = 1; n <= static_cast<long>(lines.size()) && dashes == 0; ++n)
        if (Contains(LineAt(lines, n), "---------")) dashes = n;
    if (dashes == 0) {
        DecoderNotice("Vaisala GAUS decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    const long start = dashes + 2;
    frame::SizeLevels(static_cast<long>(lines.size()) - dashes + 1, frame::PT | frame::Winds | frame::Track);
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = LineAt(lines, n);
        // The station text starts at the second character after "STA".
        if (Contains(line, "GAUS-T01 STA")) Snd.VELTINFO = "STA: " + vb::Mid(line, vb::InStr(line, "STA") + 4);
        if (n < start) continue;
        if (Contains(line, "GAUS-T01 COM")) break;
        GausRecord(line);
    }
    if (Snd.PresLvl == 0) return;
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    if (Snd.WindLvl == 0) Snd.ElevUnknown = 1;
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
}

void LoadVaisalaOzone() {
    WHATSUB("LoadVaisalaOzone");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long count = static_cast<long>(lines.size());
    if (count > kMostLines) vb::Raise(vb::err::Overflow, "ozone listing line count " + std::to_string(count));
    long first = 0;
    for (long n = 1; n <= count; ++n)
        if (vb::Left(LineAt(lines, n), 5) == "   1 ") first = n;
    if (first > 0) {
        Snd.OzoneUnitName = "mPa";
        Snd.OzoneFlag = -1;
        Snd.OzoneName = "Ozone";
        // Room for every record from the first one to the end of the file.
        frame::SizeLevels(count - first + 1, frame::PT | frame::Winds | frame::Track | frame::Ozone);
        Snd.PresLvl = Snd.WindLvl = Snd.PresLvlX = 0;
        for (long n = 1; n < first; ++n) {
            const std::string& line = LineAt(lines, n);
            if (!Contains(line, "date and time")) continue;
            Snd.SoundingDTG2 = frame::DTG2(vb::Replace(vb::Right(line, 19), "T", " "));
            Snd.VELTINFO = Snd.SoundingDTG2;
        }
        double lastPressure = 9999, lastAltitude = -999;
        std::vector<bool> noWind;
        try {
            for (long n = first; n <= count; ++n) {
                const std::string& line = LineAt(lines, n);
                if (line.empty()) break;
                OzoneRecord(line, lastPressure, lastAltitude, noWind);
            }
        } catch (const vb::RuntimeError&) {
            // A record that cannot be read ends the records; those read stay.
        }
        frame::DropMarkedWinds(noWind);
        frame::TrimLevels(frame::PT | frame::Winds | frame::Track | frame::Ozone);
        CommonLevelsWinds();
    }
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
}

}  // namespace velt
