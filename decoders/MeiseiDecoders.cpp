// The files of Meisei radiosonde ground systems, in three layouts:
//   RS-06: fixed-width lines whose ten decimal points fix the columns (the first line with
//     exactly ten "." is the template; lines of another length are headers and trailers):
//     height (km above the surface) 3 before the 1st point (6), pressure (mb) 4 before the 2nd
//     (7), temperature (K) 4 before the 3rd (7), humidity (%) 3 before the 4th (6), speed (m/s),
//     direction, latitude and longitude 3 before the 7th to 10th (6 each); "NaN" is missing.
//     The date and hour come from the file name (yyyy-mm-dd, one character, hh), in local time.
//   SNJ: "|" fields: WMO number, year, month, day and hour on line 1; on every line pressure (7),
//     height above sea level (8), temperature and dew point in tenths (9, 11), direction (12) and
//     the speed in tenths after the 12th "|"; an empty field is missing.
//   CSV: a header line (date 5, time 6, station 9 or 1, position 10 and 11, elevation 13), column
//     titles on line 7 and data from line 8: time of day in characters 1-8, direction 10, speed
//     (m/s) 11, height above sea level 12, sonde latitude 18 and longitude 19, pressure 21,
//     temperature 22, humidity 23; "--" is missing, and so is a pressure or direction with "-".
// None of them traps its faults: a field that does not read as a number ends the load with the
// run-time error, naming the decoder.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/SondeClock.h"
#include "decoders/SondeTrackDecoders.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kNoPosition = -999;

void MeiseiEntry(const char* name) {
    frame::Enter(name);
    Snd.LatDM = kNoPosition;
    Snd.LonDM = kNoPosition;
    Snd.LatLonFormat = "dec";
    Snd.LaunchHeightFlag = 0;
}

// ---- RS-06 --------------------------------------------------------------------------------

struct Template {
    bool found = false;
    long length = 0;
    std::array<long, 11> dot{};  // positions of the 1st to 10th "."
};

constexpr long kTemplateDots = 10;

// A field of blanks is as missing as "NaN": read strictly it refused the whole file.
bool Missing(const std::string& field) { return Contains(field, "NaN") || frame::BlankField(field); }

// The field around decimal point k: `before` characters before it, `length` in all.
std::string Around(const std::string& line, const Template& t, int k, long before, long length) {
    return frame::Span(line, t.dot[static_cast<std::size_t>(k)] - before, length);
}

// What the lines read so far gave: whether each gave both its PT level and its wind (the winds
// then stand at their levels' pressures), and the height of the first PT level's line.
struct Rs06Read {
    bool paired = true;
    bool firstLevel = false;
    double firstHeight = 0;
};

void Rs06Line(const std::string& line, const Template& t, Rs06Read& read) {
    const std::string pressure = Around(line, t, 2, 4, 7);
    const std::string height = Around(line, t, 1, 3, 6);
    bool level = false;
    if (!Missing(pressure)) {
        const int16_t p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = vb::CSng(vb::CDbl(pressure));
        const std::string temperature = Around(line, t, 3, 4, 7);
        if (Missing(temperature)) {
            --Snd.PresLvl;
        } else {
            level = true;
            // The lowest line is the surface, whatever its wind.
            if (!read.firstLevel && !Missing(height)) read.firstHeight = vb::CDbl(height) * 1000;
            read.firstLevel = true;
            Snd.TMP(p) = vb::CSng(frame::Celsius(vb::CDbl(temperature)));
            const std::string humidity = Around(line, t, 4, 3, 6);
            Snd.DPT(p) = Missing(humidity) ? kMissingDewPoint : frame::DewPointFromRH(Snd.PRS(p), Snd.TMP(p), vb::CDbl(humidity), true);
        }
    }
    // The wind of every line, whether its PT level stayed or not; without its height a wind has
    // no place to stand.
    const int16_t w = AddLevel(Snd.WindLvl);
    bool wind = false;
    const std::string direction = Around(line, t, 8, 3, 6);
    if (Missing(direction) || Missing(height)) {
        --Snd.WindLvl;
    } else {
        Snd.HGT(w) = vb::CDbl(height) * 1000;
        Snd.DIR(w) = vb::CInt(frame::Direction360(vb::CInt(vb::CDbl(direction))));
        const std::string speed = Around(line, t, 7, 3, 6);
        if (Missing(speed)) --Snd.WindLvl;
        else Snd.SPD(w) = vb::CSng(frame::Knots(vb::CDbl(speed)));
        wind = !Missing(speed);
    }
    if (level != wind) read.paired = false;
    // The station is the first position the sonde reports.
    if (Snd.LatDM == kNoPosition) {
        const std::string lat = Around(line, t, 9, 3, 6);
        if (!Missing(lat)) frame::SetLatitude(vb::CDbl(lat));
    }
    if (Snd.LonDM == kNoPosition) {
        const std::string lon = Around(line, t, 10, 3, 6);
        if (!Missing(lon)) frame::SetLongitude(vb::CDbl(lon));
    }
}

// Every level moved up one place and level 1 put at height 0, its values extrapolated from
// levels 2 and 3.
void InsertSurfaceLevel() {
    for (long i = Snd.PresLvl; i >= 1; --i) {
        Snd.PRS(i + 1) = Snd.PRS(i);
        Snd.TMP(i + 1) = Snd.TMP(i);
        Snd.DPT(i + 1) = Snd.DPT(i);
    }
    for (long i = Snd.WindLvl; i >= 1; --i) {
        Snd.HGT(i + 1) = Snd.HGT(i);
        Snd.DIR(i + 1) = Snd.DIR(i);
        Snd.SPD(i + 1) = Snd.SPD(i);
    }
    AddLevel(Snd.PresLvl);
    AddLevel(Snd.WindLvl);
    const double h2 = Snd.HGT(2), h3 = Snd.HGT(3), f = h2 / (h3 - h2);
    auto down = [f](double x2, double x3) { return vb::CSng(x2 + (x2 - x3) * f); };
    Snd.HGT(1) = 0;
    Snd.PRS(1) = down(Snd.PRS(2), Snd.PRS(3));
    Snd.TMP(1) = down(Snd.TMP(2), Snd.TMP(3));
    if (Snd.DPT(2) == kMissingDewPoint) Snd.DPT(1) = kMissingDewPoint;
    else if (Snd.DPT(3) == kMissingDewPoint) Snd.DPT(1) = Snd.DPT(2);
    else Snd.DPT(1) = down(Snd.DPT(2), Snd.DPT(3));
    long d = Snd.DIR(2) - (Snd.DIR(3) - Snd.DIR(2));
    if (d > 360) d -= 360;
    if (d < 0) d += 360;
    Snd.DIR(1) = static_cast<int16_t>(d);
    Snd.SPD(1) = vb::CSng(Pgm.SurfaceWindPct * static_cast<double>(Snd.SPD(2)) / 100);
}

// The station elevation and the surface: with both surface options on and the first level
// above the ground, a surface level is added under it; otherwise the first level is the lowest
// and stands LaunchHeight above the station. The extrapolation needs two levels above the new
// one at different heights.
// The first level's height is that of the lowest line, not of the first wind: a surface line
// without its wind put the whole sounding a layer up.
void Rs06Surface(const Rs06Read& read) {
    const bool elevation = Pgm.SpecialOption1 != 0;
    Snd.ElevM = elevation ? Pgm.SpecialDataValue : 0;
    const bool above = Snd.WindLvl >= 1 && Snd.HGT(1) > 0;
    const bool room = Snd.PresLvl >= 2 && Snd.WindLvl >= 2 && Snd.HGT(2) != Snd.HGT(1);
    if (elevation && Pgm.SpecialOption2 != 0 && above && room) {
        InsertSurfaceLevel();
        return;
    }
    Snd.LaunchHeightFlag = -1;
    Snd.LaunchHeight = vb::CInt(read.firstHeight);
}

// The file name begins with the local date and hour: yyyy-mm-dd, one character, hh.
void Rs06DateTime() {
    const std::string& name = Paths.DataFileName;
    if (name.empty() || vb::InStr(name, ".") == vb::Len(name)) return;
    const std::string hour = vb::Mid(name, 12, 2);
    vb::Date local = 0;
    try {
        local = TextToDate(vb::Left(name, 10) + " " + hour + ":00:00");
    } catch (const vb::RuntimeError&) {
        // A file renamed without its date and hour: the levels stand, the time is unknown.
        return;
    }
    Snd.SoundingDTG2 = frame::DTG2(DateToText(local - Pgm.UTCoffset / 24.0));
    Snd.DTGHour = vb::CInt(vb::CDbl(hour));
}

// ---- SNJ ----------------------------------------------------------------------------------

std::string Bar(const std::string& line, long n) { return frame::NthField(line, n, '|'); }
std::string TwoDigits(const std::string& field) { return vb::Format(vb::CDbl(field), "00"); }

void SnjHeader(const std::string& line) {
    Snd.WMO_s = Bar(line, 1);
    if (const std::optional<StationRecord> s = FindStationNumbered(Snd.WMO_s)) {
        Snd.VELTINFO = s->name;
        Snd.LatDM = s->lat;
        Snd.LatHem = s->latHem;
        Snd.LonDM = s->lon;
        Snd.LonHem = s->lonHem;
        ConvertCoord2();
        Snd.LatLonFormat = "dec";
    }
    const std::string dateTime =
        Bar(line, 2) + "-" + TwoDigits(Bar(line, 3)) + "-" + TwoDigits(Bar(line, 4)) + " " + TwoDigits(Bar(line, 5)) + ":00:00";
    Snd.SoundingDTG2 = frame::DTG2(dateTime);
    Snd.VELTINFO += " // " + Snd.SoundingDTG2;
}

// An empty field is missing: it takes what it carried from its line and nothing else. A line
// without its temperature keeps its wind, which stands at its own height; one without its height
// keeps its PT level, its wind having no place to stand. `paired` falls once a line gave only
// one of the two.
void SnjLine(const std::string& line, int16_t& levels, int16_t& winds, bool& paired) {
    const std::string pressureText = Bar(line, 7);
    if (frame::BlankField(pressureText)) return;
    const double pressure = vb::CInt(vb::CDbl(pressureText));
    if (pressure == 0) return;
    const std::string heightText = Bar(line, 8);
    const bool heightGiven = !frame::BlankField(heightText);
    const double height = heightGiven ? vb::CLng(vb::CDbl(heightText)) : 0;
    const std::string temperature = Bar(line, 9);
    if (levels == 0 && heightGiven) Snd.ElevM = vb::CSng(height);
    const bool level = !frame::BlankField(temperature);
    if (level) {
        const int16_t p = AddLevel(levels);
        Snd.PRS(p) = vb::CSng(pressure);
        Snd.TMP(p) = vb::CSng(vb::CDbl(temperature) / 10);
        const std::string dew = Bar(line, 11);
        Snd.DPT(p) = frame::BlankField(dew) ? kMissingDewPoint : vb::CSng(vb::CDbl(dew) / 10);
    }

    // The speed is the rest of the line: one digit ("0", a calm) is a speed.
    const std::string direction = Bar(line, 12);
    const long bar12 = frame::NthOf(line, "|", 12);
    const bool wind = heightGiven && !frame::BlankField(direction) && bar12 > 0 && !frame::BlankField(vb::Mid(line, bar12 + 1));
    if (level != wind) paired = false;
    if (!wind) return;
    const int16_t w = AddLevel(winds);
    Snd.DIR(w) = vb::CInt(frame::Direction360(vb::CInt(vb::CDbl(direction))));
    Snd.SPD(w) = vb::CSng(vb::CDbl(vb::Mid(line, bar12 + 1)) / 10);
    Snd.HGT(w) = height - Snd.ElevM;
}

// ---- CSV ----------------------------------------------------------------------------------

constexpr long kCsvFirstDataLine = 8;

std::string Comma(const std::string& line, long n) { return frame::NthField(line, n, ','); }

void CsvHeader(const std::string& line) {
    Snd.SoundingDTG2 = frame::DTG2(frame::DateText(Comma(line, 5)) + " " + TimeOfDayText(Comma(line, 6)));
    std::string station = Comma(line, 9);
    if (station.empty()) station = Comma(line, 1);
    Snd.VELTINFO = station + " // " + Snd.SoundingDTG2;
    frame::SetLatitude(vb::CDbl(Comma(line, 10)));
    frame::SetLongitude(vb::CDbl(Comma(line, 11)));
    ConvertCoord2();
    Snd.LatLonFormat = "dec";
    Snd.ElevM = vb::CSng(vb::CLng(vb::CDbl(Comma(line, 13))));
}

struct CsvGate {
    double pressure = 2000;  // the last accepted pressure
    double height = -1000;   // the last accepted wind height
    bool paired = true;      // every line so far gave its PT level and its wind, or neither
};

// "--" is missing, and so is an empty field: read strictly it refused the whole file.
bool CsvMissing(const std::string& field) { return BeginsWith(field, "--") || frame::BlankField(field); }

// A data line: its PT level when it gives a pressure and a temperature, with its time and GPS
// position (-999, none, when the fix is missing); its wind when it gives direction, speed and
// height. A line keeps what it gives: a missing wind, humidity or fix takes only that.
void CsvLine(const std::string& line, CsvGate& gate) {
    const std::string pressure = Comma(line, 21), temperature = Comma(line, 22);
    bool level = false;
    if (!BeginsWith(pressure, "-") && !CsvMissing(pressure) && !CsvMissing(temperature)) {
        const double p = vb::CDbl(pressure);
        if (p > 0 && p < gate.pressure) {
            level = true;
            const double t = vb::CDbl(temperature);
            const std::string humidity = Comma(line, 23);
            const double rh = CsvMissing(humidity) ? 0 : vb::CDbl(humidity);
            const int16_t i = AddLevel(Snd.PresLvl);
            Snd.PRS(i) = vb::CSng(p);
            Snd.TMP(i) = vb::CSng(t);
            Snd.DPT(i) = rh > 0 && rh <= 100 ? vb::CSng(frame::Rounded(frame::DewPointFromRH(p, t, rh), 1)) : kMissingDewPoint;
            gate.pressure = p;

            const double clock = TimeToSeconds(vb::Left(line, 8));
            LevelTrack.LevelSeconds(i) = i > 1 ? sondeclock::ClockAfter(clock, LevelTrack.LevelSeconds(i - 1)) : clock;
            const std::string lat = Comma(line, 18), lon = Comma(line, 19);
            const bool fix = !CsvMissing(lat) && !CsvMissing(lon);
            LevelTrack.LevelLat(i) = fix ? vb::CDbl(lat) : kNoPosition;
            LevelTrack.LevelLon(i) = fix ? vb::CDbl(lon) : kNoPosition;
            if (i == 1 && fix) {
                frame::SetLatitude(LevelTrack.LevelLat(i));
                frame::SetLongitude(LevelTrack.LevelLon(i));
            }
        }
    }

    const std::string direction = Comma(line, 10), speedText = Comma(line, 11), height = Comma(line, 12);
    bool wind = false;
    if (!BeginsWith(direction, "-") && !CsvMissing(direction) && !CsvMissing(speedText) && !CsvMissing(height)) {
        const double dir = vb::CInt(vb::CDbl(direction));
        const double speed = vb::CDbl(speedText);
        const double z = vb::CDbl(height);
        // 180 degrees at 0 m/s is the ground system's mark of no wind.
        if (!(dir == 180 && speed == 0) && z >= Snd.ElevM && z > gate.height) {
            wind = true;
            const int16_t w = AddLevel(Snd.WindLvl);
            Snd.DIR(w) = vb::CInt(frame::Direction360(dir));
            Snd.HGT(w) = z - Snd.ElevM;
            Snd.SPD(w) = vb::CSng(frame::Knots(speed));
            gate.height = vb::CLng(z);
        }
    }
    if (level != wind) gate.paired = false;
}

}  // namespace

void LoadMeisei_RS_06() {
    MeiseiEntry("LoadMeisei_RS_06");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long n = static_cast<long>(lines.size());
    std::string raw;
    Template t;
    for (const std::string& line : lines) {
        raw += line + "\r";
        if (!t.found && std::count(line.begin(), line.end(), '.') == kTemplateDots) {
            t.found = true;
            t.length = vb::Len(line);
            for (int k = 1; k <= kTemplateDots; ++k) t.dot[static_cast<std::size_t>(k)] = frame::NthDot(line, k);
        }
    }
    // One spare level for the surface level.
    frame::SizeLevels(n + 1, frame::PT | frame::Winds);
    frame::WriteRetrieveJoined(raw);
    const std::vector<std::string> back = frame::FileLines(frame::RetrievePath());
    // Without a template no line is data.
    Rs06Read read;
    for (long k = 0; t.found && k < n && k < static_cast<long>(back.size()); ++k) {
        const std::string& line = back[static_cast<std::size_t>(k)];
        if (vb::Len(line) == t.length) Rs06Line(line, t, read);
    }
    if (Snd.LatDM == kNoPosition || Snd.LonDM == kNoPosition) {
        Snd.LatDM = 0;
        Snd.LonDM = 0;
    }
    if (Snd.PresLvl == 0) return;
    Rs06Surface(read);
    for (long w = 1; w <= Snd.WindLvl; ++w) Snd.SPD(w) = vb::CSng(frame::Rounded(Snd.SPD(w), 1));
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.CSVLevelSource = 2;
    Rs06DateTime();
    // Winds stand at their levels' pressures only where every line gave both: as many of each
    // from different lines would pair a wind with another line's level.
    if (read.paired) CommonLevelsWinds();
}

void LoadMeisei_SNJ() {
    MeiseiEntry("LoadMeisei_SNJ");
    frame::WriteRetrieveLines(frame::FileLines(Paths.DriveFileName));
    const std::vector<std::string> lines = frame::FileLines(frame::RetrievePath());
    frame::SizeLevels(static_cast<long>(lines.size()), frame::PT | frame::Winds);
    int16_t levels = 0, winds = 0;
    bool paired = true;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == 0) SnjHeader(lines[k]);
        // A blank line (an editor's last line break) is no level; read as one it failed the
        // whole file.
        else if (vb::Trim(lines[k]).empty()) continue;
        // The header line is a data line too.
        SnjLine(lines[k], levels, winds, paired);
    }
    Snd.PresLvl = levels;
    Snd.WindLvl = winds;
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.CSVLevelSource = 2;
    // As many winds as levels from different lines are no pairs: each wind stands at its height.
    if (paired) CommonLevelsWinds();
}

void LoadMeisei_CSV() {
    MeiseiEntry("LoadMeisei_CSV");
    frame::WriteRetrieveLines(frame::FileLines(Paths.DriveFileName));
    const std::vector<std::string> lines = frame::FileLines(frame::RetrievePath());
    frame::SizeLevels(static_cast<long>(lines.size()), frame::PT | frame::Winds | frame::Track);
    CsvGate gate;
    for (long k = 1; k <= static_cast<long>(lines.size()); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        if (k == 1) CsvHeader(line);
        // A blank line (an editor's last line break) is no level; read as one it failed the
        // whole file.
        else if (k >= kCsvFirstDataLine && !vb::Trim(line).empty()) CsvLine(line, gate);
    }
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
    sondeclock::SecondsSinceFirstLevel(Snd.PresLvl);
    // As many winds as levels from different lines are no pairs: each wind stands at its height.
    if (gate.paired) CommonLevelsWinds();
}

}  // namespace velt
