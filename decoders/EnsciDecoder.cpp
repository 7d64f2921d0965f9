// The comma-separated flight file of an ENSCI ozonesonde flown with a radiosonde: header lines
// "key = value" (Latitude, Longitude, Altitude, Name), a heading line holding "PC_date", then
// data lines aligned with the heading: each column is cut from every line at the characters
// its name's field takes in the heading. The PC date and time fill the first 20 characters of a
// line; "Flight:" lines are markers; a line whose pressure reads 0 carries a wind only. Numbers
// are read leniently (the leading number; none reads as 0), except the GPS clock time.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "decoders/SondeClock.h"
#include "decoders/SondeTrackDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr float kNoElevation = -999;
// A level whose GPS clock field is empty has no time until the levels are final.
constexpr double kNoTime = std::numeric_limits<double>::quiet_NaN();

// The characters a column takes in every line; absent when its name is not in the heading.
struct Column {
    long start = 0, length = 0;
    bool present = false;
};

// The column of `name` in the heading: from after the last comma before the name up to the
// first comma at or after it. A name without a comma after it is a fault of every line.
Column Locate(const std::string& heading, const char* name) {
    Column c;
    const long k = vb::InStr(heading, name);
    if (k == 0) return c;
    const long before = vb::InStrRev(heading, ",", k);
    const long after = vb::InStr(k, heading, ",");
    c.present = true;
    c.start = before + 1;
    c.length = after == 0 ? -1 : after - c.start;
    return c;
}

// The column's text of a line: error 5 for a column the heading cannot give.
std::string Cut(const std::string& line, const Column& c) {
    if (!c.present) vb::Raise(vb::err::InvalidCall, "ENSCI column not in the heading");
    return frame::Span(line, c.start, c.length);
}

bool Blank(const std::string& field) { return vb::Trim(field).empty(); }

struct Columns {
    Column pressure, temperature, humidity, altitude, direction, speed, lat, lon, clock, ozone;
};

struct Reading {
    Columns col;
    bool heading = false, flight = false, blankFirstOzone = false;
    vb::Array<double> windHeight;  // the wind levels' heights while the PT heights are in HGT
    // The height a wind line stands at: the last level line's that passed the order, when it
    // gave one (0 before any level line).
    bool baseKnown = true;
    double base = 0;
    // The last kept level's pressure and the last height kept, for the order of the levels.
    bool heightKept = false;
    double lastHeight = 0;
};

// A "key = value" line; true when it was one.
bool HeaderLine(const std::string& line) {
    static const char* const kKeys[] = {"Latitude", "Longitude", "Altitude", "Name"};
    for (const char* key : kKeys) {
        if (!Contains(line, key)) continue;
        const long eq = vb::InStr(line, "=");
        if (eq == 0) return false;
        const std::string value = vb::Mid(line, eq + 1);
        const std::string k = key;
        if (k == "Latitude") frame::SetLatitude(vb::Val(value));
        else if (k == "Longitude") frame::SetLongitude(vb::Val(value));
        else if (k == "Name") Snd.VELTINFO = value;
        else {
            Snd.ElevM = vb::CSng(vb::RoundEven(vb::Val(value)));
            Snd.ElevF = vb::CSng(vb::RoundEven(Snd.ElevM / kFeetToMetres));
            Snd.ElevUnknown = 0;
        }
        return true;
    }
    return false;
}

// The heading: false (after telling the user) when it holds no ozone in nanobar.
bool ReadHeading(const std::string& line, Columns& c) {
    c.pressure = Locate(line, "Pr(mb)");
    c.temperature = Locate(line, "Tamb(C)");
    c.humidity = Locate(line, "RH(%)");
    c.altitude = Locate(line, "Alt(m)");
    c.direction = Locate(line, "Wd(deg)");
    c.speed = Locate(line, "Ws(m/s)");
    c.lat = Locate(line, "Lat(");
    c.lon = Locate(line, "Long(");
    c.clock = Locate(line, "GPS_time");
    c.ozone = Locate(line, "O3_");
    if (!c.pressure.present || !c.temperature.present || !c.humidity.present || !c.altitude.present)
        vb::Raise(vb::err::InvalidCall, "ENSCI heading without the PTU columns");
    if (!c.ozone.present || !Contains(line, "(nb)")) {
        DecoderNotice("Unexpected ozone data type." + std::string(vb::CrLf2) + "Send datafile to NIV for assistance.",
                      platform::style::Exclamation, "Data problem");
        return false;
    }
    Snd.OzoneFlag = -1;
    Snd.OzoneUnitName = "nbar";
    Snd.OzoneName = "Ozone";
    return true;
}

// A zero-pressure line: a wind at the height of the level line before it. A blank speed is no
// wind (read as 0 it was a calm), nor is a wind after a level line without its altitude.
void WindLine(const std::string& line, Reading& r) {
    if (!r.col.direction.present || !r.col.speed.present) return;
    const std::string direction = Cut(line, r.col.direction);
    if (Blank(direction) || Blank(Cut(line, r.col.speed)) || !r.baseKnown) return;
    const int16_t w = AddLevel(Snd.WindLvl);
    r.windHeight(w) = r.base;
    Snd.DIR(w) = vb::CInt(frame::Direction360(vb::Val(direction)));
    Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(vb::Val(Cut(line, r.col.speed))), 1));
}

// The clock time of level n counted on from the nearest level below that has one.
double Counted(double clock, long n) {
    for (long k = n - 1; k >= 1; --k)
        if (!std::isnan(LevelTrack.LevelSeconds(k))) return sondeclock::ClockAfter(clock, LevelTrack.LevelSeconds(k));
    return clock;
}

// The data line as PT level n; false when it is dropped. A blank temperature gives no level (read
// as 0 it was a level at 0 deg C), a blank altitude a level without its height, whose wind line
// then has none to stand at.
bool PtLine(const std::string& line, long n, Reading& r) {
    const double p = vb::Val(Cut(line, r.col.pressure));
    const std::string altitudeText = Cut(line, r.col.altitude);
    const bool altitude = !Blank(altitudeText);
    double a = vb::Val(altitudeText);
    // Without an "Altitude" line the station stands where the first level was read.
    if (Snd.ElevM == kNoElevation && altitude) {
        Snd.ElevM = vb::CSng(vb::RoundEven(a));
        Snd.ElevF = vb::CSng(vb::RoundEven(Snd.ElevM / kFeetToMetres));
    }
    if (!r.flight && a < Snd.ElevM) a = Snd.ElevM;
    const double height = vb::RoundEven(frame::Rounded(a - Snd.ElevM, 1));
    const bool rises = !altitude || !r.heightKept || height > r.lastHeight;
    const bool falls = n == 1 || frame::Rounded(p, 2) < Snd.PRS(n - 1);
    if (Blank(Cut(line, r.col.temperature))) {
        if (rises && falls) {
            r.baseKnown = altitude;
            r.base = height;
            if (altitude) {
                r.heightKept = true;
                r.lastHeight = height;
            }
        }
        return false;
    }
    Snd.PRS(n) = vb::CSng(frame::Rounded(p, 2));
    Snd.TMP(n) = vb::CSng(frame::Rounded(vb::Val(Cut(line, r.col.temperature)), 1));
    const double rh = vb::Val(Cut(line, r.col.humidity));
    Snd.DPT(n) = rh > 0 && rh <= 100 ? vb::CSng(frame::Rounded(frame::DewPointFromRH(Snd.PRS(n), Snd.TMP(n), rh), 1)) : kMissingDewPoint;
    const std::string ozone = Cut(line, r.col.ozone);
    if (Blank(ozone)) {
        if (n > 1) return false;
        r.blankFirstOzone = true;
    }
    Snd.OZONE(n) = vb::CSng(frame::Rounded(vb::Val(ozone), 2));
    Snd.HGT(n) = height;
    LevelTrack.LevelLat(n) = vb::Val(Cut(line, r.col.lat));
    LevelTrack.LevelLon(n) = vb::Val(Cut(line, r.col.lon));
    const std::string clock = vb::Trim(Cut(line, r.col.clock));
    LevelTrack.LevelSeconds(n) = clock.empty() ? kNoTime : Counted(TimeToSeconds(clock), n);
    const bool kept = n == 1 || (rises && falls && !(LevelTrack.LevelLat(n) == 0 && LevelTrack.LevelLon(n) == 0));
    if (kept) {
        r.baseKnown = altitude;
        r.base = height;
        if (altitude) {
            r.heightKept = true;
            r.lastHeight = height;
        }
    }
    return kept;
}

// The times as seconds after level 1; a level without a clock time keeps the one below it.
void LevelTimes() {
    const long n = Snd.PresLvl;
    double launch = kNoTime, below = 0;
    for (long i = 1; i <= n; ++i) {
        double& t = LevelTrack.LevelSeconds(i);
        if (std::isnan(t)) {
            t = below;
            continue;
        }
        if (std::isnan(launch)) launch = t;
        t -= launch;
        below = t;
    }
}

void Finish(Reading& r) {
    if (r.blankFirstOzone && Snd.PresLvl >= 2) Snd.OZONE(1) = Snd.OZONE(2);
    const double h1 = Snd.PresLvl >= 1 ? Snd.HGT(1) : 0;
    frame::TrimLevels(frame::PT | frame::Ozone | frame::Track);
    LevelTimes();
    if (Snd.WindLvl > 0) {
        for (long w = 1; w <= Snd.WindLvl; ++w) Snd.HGT(w) = r.windHeight(w);
        frame::TrimLevels(frame::Winds);
    } else {
        // No winds: HGT keeps the PT levels' heights.
        Snd.HGT.redimPreserve(Snd.PresLvl);
        Snd.DIR.redimPreserve(0);
        Snd.SPD.redimPreserve(0);
    }
    Snd.HT.redim(1);
    Snd.HT(1) = h1;
    LevelTrack.HasLevelPositions = -1;
    if (Snd.WindLvl == Snd.PresLvl || Snd.WindLvl == 0) LevelTrack.LevelTimeMode = 2;
    // The last 19 characters of the information line are the first level's PC date and time.
    const std::string& info = Snd.VELTINFO;
    if (Contains(info, ":") && vb::Len(info) > 20) {
        const long m = vb::Len(info) - 18;
        Snd.SoundingDTG2 = frame::DTG2(vb::Mid(info, m, 4) + "-" + vb::Mid(info, m + 5, 2) + "-" + vb::Mid(info, m + 8, 2) + vb::Right(info, 9));
    }
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "ENSCI";
    Snd.CSVLevelSource = 2;
}

}  // namespace

void LoadENSCI() {
    frame::Enter("LoadENSCI");
    try {
        frame::SizeLevels(frame::kLevelLimit, frame::PT | frame::Winds | frame::Track | frame::Ozone);
        Reading r;
        r.windHeight.redim(frame::kLevelLimit);
        Snd.ElevM = kNoElevation;
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const std::size_t count = lines.size();
        for (std::size_t k = 0; k < count; ++k) {
            const std::string* line = &lines[k];
            if (HeaderLine(*line)) continue;
            if (!r.heading && Contains(*line, "PC_date")) {
                if (!ReadHeading(*line, r.col)) return;
                r.heading = true;
                if (++k == count) vb::Raise(vb::err::InputPastEnd, "ENSCI data after the heading");
                line = &lines[k];
            }
            if (!r.heading || line->empty() || Contains(*line, "PC_date")) continue;
            if (Contains(*line, "Flight:")) {
                r.flight = true;
                continue;
            }
            if (frame::LevelLimitReached()) break;
            const long n = AddLevel(Snd.PresLvl);
            if (n == 1) Snd.VELTINFO += "  " + vb::Replace(vb::Trim(vb::Left(*line, 20)), ",", "");
            if (vb::Val(Cut(*line, r.col.pressure)) == 0) {
                WindLine(*line, r);
                --Snd.PresLvl;  // a wind line is never a PT level
                continue;
            }
            if (!PtLine(*line, n, r)) --Snd.PresLvl;  // the next line takes the slot
        }
        Finish(r);
    } catch (const vb::RuntimeError&) {
        // The decoder ends at once; what it had read is no sounding.
        ClearData();
    }
}

}  // namespace velt
