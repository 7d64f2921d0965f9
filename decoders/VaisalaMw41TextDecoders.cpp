// The MW41 text exports. Both have a header block ("Balloon release date ..." gives the release
// time), a column header line holding "Elapsed time", a units line, and one data line per second
// of flight up to the first line shorter than 10 characters.
//
// The fixed-column export is cut under its header words. The exports in use write one-decimal
// directions right-aligned under "Dir" ("163.0"), their positions under "Lat" and "Lon" in lines
// of about 100 characters, and "°C" under "Temp" and "Dewp" in the units line; the older layout
// has three-character directions at "Dir", kelvin temperatures and the position at the fixed
// columns 110 (longitude) and 119 (latitude) of lines at least 125 long. Both are read.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/VaisalaDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

enum class Layout { Tabs, Columns };

// Where the fixed-column export's values stand, from its column header and units lines.
struct ColumnPlan {
    long p = 0, temp = 0, dewp = 0, height = 0, dir = 0, speed = 0, lat = 0, lon = 0;
    bool celsius = false, dewCelsius = false;

    void read(const std::string& header, const std::string& units) {
        p = vb::InStr(header, "P");
        temp = vb::InStr(header, "Temp");
        dewp = vb::InStr(header, "Dewp");
        height = vb::InStr(header, "HeightMSL");
        dir = vb::InStr(header, "Dir");
        speed = vb::InStr(header, "Speed");
        lat = vb::InStr(header, "Lat");
        lon = vb::InStr(header, "Lon");
        // "°C" under the word: the degree sign is byte 176 alone, or the last byte of its UTF-8 pair.
        const auto degreesC = [&units](long at, long width) { return at > 0 && Contains(vb::Mid(units, at, width), "\xB0" "C"); };
        celsius = degreesC(temp, 4);
        dewCelsius = degreesC(dewp, 4);
    }
};

double Number(const std::string& field) { return vb::CDbl(vb::Trim(field)); }

// A field's number, or nothing when the layout left it blank: a blank is no value, and read as
// a number it ended the table there, every level above it lost.
std::optional<double> Given(const std::string& field) {
    if (frame::BlankField(field)) return std::nullopt;
    return Number(field);
}

// The number whose last character stands at position `end` of the line (the blanks before it
// end it); nothing when the line is blank there. Error 13 when the column lies past the line.
std::optional<double> NumberEndingAt(const std::string& line, long end) {
    if (end < 1 || end > vb::Len(line)) vb::Raise(vb::err::TypeMismatch, "column past the end of the line");
    if (line[static_cast<std::size_t>(end - 1)] == ' ') return std::nullopt;
    long start = end;
    while (start > 1 && line[static_cast<std::size_t>(start - 2)] != ' ') --start;
    return Number(frame::Span(line, start, end - start + 1));
}

double Kelvin(double value, bool celsius) { return celsius ? value : frame::Celsius(value); }

// The release date and time into SoundingDTG2 and VELTINFO; the tab layout reads its time on the
// line after the release line.
void ReleaseTime(Layout layout, const std::vector<std::string>& lines, std::size_t& n) {
    const std::string& line = lines[n];
    std::string group;
    if (layout == Layout::Tabs) {
        const std::string date = vb::Right(line, 8);  // dd/mm/yy
        std::string time;
        if (n + 1 < lines.size()) time = vb::Right(lines[++n], 8);
        group = "20" + vb::Mid(date, 7, 2) + "-" + vb::Mid(date, 4, 2) + "-" + vb::Mid(date, 1, 2) + " " + time;
    } else {
        group = vb::Right(line, 19);
        if (vb::Len(group) >= 11) group[10] = ' ';
    }
    Snd.SoundingDTG2 = frame::DTG2(group);
    Snd.VELTINFO = Snd.SoundingDTG2;
}

// A level without its position (a GPS dropout leaves the columns blank) keeps it unknown, 0:
// read as a number it ended the table there.
void Position(long k, std::optional<double> lat, std::optional<double> lon) {
    const bool placed = lat && lon;
    LevelTrack.LevelLat(k) = placed ? *lat : 0;
    LevelTrack.LevelLon(k) = placed ? *lon : 0;
    if (k != 1 || !placed) return;
    frame::SetLatitude(*lat);
    frame::SetLongitude(*lon);
}

// Knots from m/s, rounded to 0.001 before and to 0.1 after.
float Speed(double metresPerSecond) { return vb::CSng(frame::Rounded(frame::Knots(frame::Rounded(metresPerSecond, 3)), 1)); }

void Height(long k, double metres) {
    const double whole = frame::Rounded(metres, 0);
    if (k == 1) Snd.ElevM = vb::CSng(whole);
    Snd.HGT(k) = whole - static_cast<double>(Snd.ElevM);
}

// What a data line gave: no level (without its pressure or temperature), or a level, with or
// without its height and its wind.
struct Row {
    bool level = true, height = true, wind = true;
};

Row StoreTabLine(const std::string& line, long k) {
    const auto field = [&line](long n) { return Given(frame::NthField(line, n, '\t')); };
    const std::optional<double> p = field(4), t = field(6);
    if (!p || !t) return {false, false, false};
    LevelTrack.LevelSeconds(k) = static_cast<double>(vb::CLng(Number(frame::NthField(line, 2, '\t'))));
    Position(k, field(9), field(10));
    Snd.PRS(k) = vb::CSng(frame::Rounded(*p, 2));
    Snd.TMP(k) = vb::CSng(frame::Rounded(*t, 1));
    const std::optional<double> rh = field(7);
    Snd.DPT(k) = rh ? frame::DewPointFromRH(Snd.PRS(k), Snd.TMP(k), *rh, true) : kMissingDewPoint;
    const std::optional<double> speed = field(12), dir = Given(vb::Mid(line, vb::InStrRev(line, "\t") + 1)), height = field(11);
    Row row{true, height.has_value(), speed && dir};
    if (row.wind) {
        Snd.SPD(k) = Speed(*speed);
        Snd.DIR(k) = vb::CInt(frame::Direction360(frame::Rounded(*dir, 0)));
    }
    if (height) Height(k, *height);
    return row;
}

Row StoreColumnLine(const std::string& line, long k, const ColumnPlan& c) {
    const std::optional<double> p = Given(frame::Span(line, c.p - 5, 6)), t = Given(frame::Span(line, c.temp - 1, 5));
    if (!p || !t) return {false, false, false};
    LevelTrack.LevelSeconds(k) = Number(frame::Span(line, 1, 12));
    Snd.PRS(k) = vb::CSng(frame::Rounded(*p, 2));
    Snd.TMP(k) = vb::CSng(frame::Rounded(Kelvin(*t, c.celsius), 1));
    const std::optional<double> dew = Given(frame::Span(line, c.dewp - 1, 5));
    Snd.DPT(k) = dew ? vb::CSng(frame::CapDewPoint(frame::Rounded(Kelvin(*dew, c.dewCelsius), 1), Snd.TMP(k))) : kMissingDewPoint;
    const std::optional<double> dir = NumberEndingAt(line, c.dir + 2), speed = Given(frame::Span(line, c.speed, 5)),
                                height = Given(frame::Span(line, c.height, 9));
    Row row{true, height.has_value(), dir && speed};
    if (row.wind) {
        Snd.DIR(k) = vb::CInt(frame::Rounded(*dir, 0));
        Snd.SPD(k) = Speed(*speed);
        if (Snd.DIR(k) == 0 || Snd.SPD(k) == 0) Snd.DIR(k) = 360;
    }
    if (vb::Len(line) >= 125) Position(k, Given(frame::Span(line, 119, 7)), Given(frame::Span(line, 110, 8)));
    else Position(k, NumberEndingAt(line, c.lat + 2), NumberEndingAt(line, c.lon + 2));
    if (height) Height(k, *height);
    return row;
}

void LoadMw41Text(Layout layout, const char* name, const char* noData) {
    frame::Enter(name);
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    if (lines.empty()) {
        DecoderNotice(noData, st::Exclamation, "Data file error");
        return;
    }
    const unsigned groups = frame::PT | frame::Winds | frame::Track;
    frame::SizeLevels(static_cast<long>(lines.size()), groups);
    Snd.VELTINFO.clear();
    long k = 0;
    bool header = true;
    ColumnPlan plan;
    // A level without its height or its wind keeps its pressure, temperature and humidity; its
    // wind slot is taken out at the end. The height gate runs on the last level that gave one.
    std::vector<bool> noWind(lines.size() + 2, false);
    double lastHeight = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (header) {
            if (vb::Left(line, 20) == "Balloon release date") {
                ReleaseTime(layout, lines, n);
            } else if (Contains(line, "Elapsed time")) {
                header = false;
                if (layout == Layout::Columns) plan.read(line, n + 1 < lines.size() ? lines[n + 1] : std::string());
                ++n;  // the units line
            }
            continue;
        }
        if (vb::Len(line) < 10) break;
        ++k;
        Row row;
        try {
            row = layout == Layout::Tabs ? StoreTabLine(line, k) : StoreColumnLine(line, k, plan);
        } catch (const vb::RuntimeError& e) {
            if (e.number() != vb::err::TypeMismatch) throw;
            // A row whose fields are not all numbers (a file cut inside its last row, a damaged
            // byte) ends the table; the complete rows before it are the sounding.
            --k;
            LogCheck("LoadSave:" + std::string(name) + ":800  the table ends at line " + std::to_string(n + 1) +
                     ", which is not all numbers");
            break;
        }
        // A line without its temperature (or pressure) is no level; its wind goes with it.
        if (!row.level) {
            --k;
            continue;
        }
        // The sonde must climb: pressure falling and height rising from the last kept level.
        if (k > 1 && (!(Snd.PRS(k) < Snd.PRS(k - 1)) || (row.height && !(Snd.HGT(k) > lastHeight)))) {
            --k;
            continue;
        }
        if (row.height) lastHeight = Snd.HGT(k);
        noWind[static_cast<std::size_t>(k)] = !row.height || !row.wind;
    }
    Snd.PresLvl = vb::CInt(static_cast<double>(k));  // error 6 past the 16-bit count
    Snd.WindLvl = Snd.PresLvl;
    frame::DropMarkedWinds(noWind);
    frame::TrimLevels(groups);
    if (Modes.OzoneMergeRun != 0) LevelTrack.MergeTime.redimPreserve(k);
    CommonLevelsWinds();
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
}

}  // namespace

void LoadVaisalaRS41SG() { LoadMw41Text(Layout::Tabs, "LoadVaisalaRS41SG", "Vaisala RS41SG decoder found no data."); }

void LoadVaisalaMW() { LoadMw41Text(Layout::Columns, "LoadVaisalaMW", "Vaisala MW decoder found no data."); }

}  // namespace velt
