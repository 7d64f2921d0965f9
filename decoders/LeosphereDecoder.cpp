// One profile of a Leosphere WindCube export from the line buffer: tab-separated header lines
// up to the first data line (its third character the "/" of a day/month/year date), then one
// data line per profile. The header gives the altitudes ("Altitudes"), the sensor ("ID System",
// a WLS unit) and the column names ("Timestamp" or "Date"), from which each altitude's speed,
// direction and vertical-wind columns are found by the start of their names. A level needs all
// three values; "NaN" and a field with no tab after it are missing.
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ProfilerSteps.h"
#include "decoders/WindProfilerDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kAltitudeLimit = 500;
constexpr const char* kProblemTitle = "Leosphere data problem";

struct Columns {
    long speed = 0, direction = 0, vertical = 0;  // tabs before the column; 0: not found
};

// The fields of a line between tabs, the first before the first tab.
std::vector<std::string> TabFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t') fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

// The column of the first field beginning with `name`, 0 when none does.
long FindColumn(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t c = 1; c < names.size(); ++c)
        if (BeginsWith(names[c], name)) return static_cast<long>(c);
    return 0;
}

// The altitude as its VAD/PPI column names write it: a plain number, "." as the point.
std::string PlainNumber(double x) {
    std::string s = vb::Trim(vb::Str(x));
    if (BeginsWith(s, ".")) s = "0" + s;
    if (BeginsWith(s, "-.")) s = "-0" + s.substr(1);
    return s;
}

// The positions of the tabs of a line, in order.
std::vector<long> TabPositions(const std::string& line) {
    std::vector<long> tabs;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '\t') tabs.push_back(static_cast<long>(i) + 1);
    return tabs;
}

// The value of column c of a data line (the text between tab c and the next tab): false when
// missing. Error 5 when the line has fewer tabs than the column number.
bool Value(const std::string& line, const std::vector<long>& tabs, long c, double& value) {
    if (c <= 0) return false;
    if (c > static_cast<long>(tabs.size())) vb::Raise(vb::err::InvalidCall, "column");
    if (c == static_cast<long>(tabs.size())) return false;
    const long start = tabs[static_cast<std::size_t>(c - 1)], end = tabs[static_cast<std::size_t>(c)];
    const std::string text = vb::Trim(vb::Mid(line, start + 1, end - start - 1));
    // An empty field is missing as "NaN" is: read strictly, it cost the profile all its levels.
    if (text == "NaN" || text.empty()) return false;
    value = vb::CDbl(text);
    return true;
}

void Problem(const std::string& text, const std::string& title, int style) {
    DecoderNotice(text, style, title);
    Snd.WindLvl = 0;
}

void Decode() {
    std::string raw;
    std::vector<double> altitudes;
    std::vector<Columns> columns;
    std::string kind;
    bool wls = false, headerSeen = false;
    bool speeds = false, directions = false, verticals = false;
    Snd.HGT.redim(kAltitudeLimit);
    for (long n = 1; n <= Load.StoredLineCount; ++n) {
        const std::string& line = Load.StoredLines(n);
        if (vb::Mid(line, 3, 1) == "/") break;
        raw += line + "\r";
        if (vb::Left(line, 9) == "Altitudes") {
            const std::vector<std::string> fields = TabFields(line);
            altitudes.clear();
            for (std::size_t i = 1; i < fields.size(); ++i) {
                if (static_cast<long>(altitudes.size()) >= kAltitudeLimit) vb::Raise(vb::err::SubscriptOutOfRange, "altitudes");
                altitudes.push_back(vb::CDbl(vb::Trim(fields[i])));
                Snd.HGT(static_cast<long>(altitudes.size())) = altitudes.back();
            }
            Snd.WindLvl = static_cast<int16_t>(altitudes.size());
            if (altitudes.empty()) return Problem("No wind levels detected.  Contact NIV for assistance.", kProblemTitle, platform::style::Exclamation);
        } else if (vb::Left(line, 9) == "ID System") {
            wls = Contains(line, "WLS");
            if (!wls) return Problem("Unknown sensor ID.  Contact NIV for assistance.", kProblemTitle, platform::style::Exclamation);
        } else if (vb::Left(line, 9) == "Timestamp" || vb::Left(line, 4) == "Date") {
            if (!headerSeen) {
                headerSeen = true;
                if (Contains(line, "Azimuth")) kind = "VAD/PPI";
                else if (Contains(line, "Vh-")) kind = "rtd";
                else if (Contains(line, "Vhm")) kind = "sta";
                else return Problem("Unknown sensor type.  Contact NIV for assistance.", kProblemTitle, platform::style::Exclamation);
            }
            if (!wls) continue;
            speeds = directions = verticals = false;
            const std::vector<std::string> names = TabFields(line);
            columns.assign(altitudes.size(), Columns{});
            for (std::size_t i = 0; i < altitudes.size(); ++i) {
                const std::string k = std::to_string(i + 1);
                const std::string h = PlainNumber(altitudes[i]);
                Columns& c = columns[i];
                if (kind == "sta") {
                    c = {FindColumn(names, "Vhm" + k), FindColumn(names, "Dir" + k), FindColumn(names, "wm" + k)};
                } else if (kind == "rtd") {
                    c = {FindColumn(names, "Vh-" + k), FindColumn(names, "Dir(" + vb::Chr(176) + ")-" + k), FindColumn(names, "w-" + k)};
                } else {
                    c = {FindColumn(names, h + "m Wind Speed"), FindColumn(names, h + "m Wind Direction"), FindColumn(names, h + "m Z-Wind")};
                }
                speeds = speeds || c.speed > 0;
                directions = directions || c.direction > 0;
                verticals = verticals || c.vertical > 0;
            }
        }
    }
    const std::string fileTitle = Snd.DataForm_s + " file";
    if (!speeds && !directions && !verticals)
        return Problem("No UVW wind vectors were detected." + std::string(vb::CrLf2) + "Be sure you are using Leosphere's  '.STA' or '.RTD' data files.",
                       fileTitle, platform::style::Information);
    if (!(speeds && directions && verticals))
        return Problem("Some UVW wind vector headers were not found." + std::string(vb::CrLf2) + "Send a copy of data file to NIV for analysis.",
                       fileTitle, platform::style::Information);
    if (altitudes.empty()) return Problem("No data levels detected.", fileTitle, platform::style::Information);

    const long count = static_cast<long>(altitudes.size());
    Snd.DIR.redim(count);
    Snd.SPD.redim(count);
    Snd.VVEL.redim(count);
    frame::SizeLevels(0, frame::PT);
    Snd.HGT.redim(count);
    Snd.WindLvl = 0;
    const std::string& line = Load.StoredLines(Load.SoundingStartLines(Index.SoundingNum));
    std::vector<bool> calm(static_cast<std::size_t>(count) + 1, false);
    if (vb::Len(line) >= 3 * count) {
        const std::vector<long> tabs = TabPositions(line);
        for (long i = 1; i <= count; ++i) {
            const Columns& c = columns[static_cast<std::size_t>(i - 1)];
            double speed = 0, direction = 0, vertical = 0;
            const bool s = Value(line, tabs, c.speed, speed);
            const bool d = Value(line, tabs, c.direction, direction);
            const bool v = Value(line, tabs, c.vertical, vertical);
            if (!(s && d && v)) continue;
            const long w = Snd.WindLvl + 1;
            Snd.SPD(w) = frame::ProfilerSpeed(speed);
            const int16_t whole = vb::CInt(direction);
            Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(whole));
            Snd.VVEL(w) = frame::ProfilerSpeed(vertical);
            Snd.HGT(w) = altitudes[static_cast<std::size_t>(i - 1)];
            calm[static_cast<std::size_t>(w)] = whole == 0 && Snd.SPD(w) == 0 && Snd.VVEL(w) == 0;
            Snd.WindLvl = static_cast<int16_t>(w);
        }
    }
    raw += line + "\r";
    Snd.VELTINFO = Index.SoundingList(Index.SoundingNum);
    frame::ListLineDTG();
    // A level with no direction, speed or vertical wind is the export's filler, not a calm.
    long kept = 0;
    for (long w = 1; w <= Snd.WindLvl; ++w) {
        if (calm[static_cast<std::size_t>(w)]) continue;
        ++kept;
        Snd.HGT(kept) = Snd.HGT(w);
        Snd.DIR(kept) = Snd.DIR(w);
        Snd.SPD(kept) = Snd.SPD(w);
        Snd.VVEL(kept) = Snd.VVEL(w);
    }
    Snd.WindLvl = static_cast<int16_t>(kept);
    frame::TrimProfilerWinds();
    AddSurfaceWind();
    frame::WriteRetrieveJoined(raw);
    frame::DTG2FromInfo();
    Snd.CSVLevelSource = 2;
    Snd.ElevM = 0;
    Snd.ElevUnknown = 1;
    Snd.WindWFlag = -1;
}

}  // namespace

void LoadLeosphere() {
    frame::Enter("LoadLeosphere");
    try {
        Decode();
    } catch (const vb::RuntimeError&) {
        // No message: the profile loads without levels.
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
