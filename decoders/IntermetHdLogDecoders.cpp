// The InterMet high-density report and the InterMet log file.
//
// High-density report: header lines ("Launched", "Station Name", "WMO Num", "Altitude" in m or
// ft, "FOR SOUNDING") above the heading that holds "  Time  "; the table starts three lines
// below it. Columns (start, width):
//   plain layout: pressure 24/7, temperature 39/8, relative humidity 55/6, height 96/11,
//                 speed (knots) 70/6, direction 88/3;
//   GPS layout ("Lat/" in the heading): pressure 69/7, temperature 83/8, dew point 160/6,
//                 height 20/11, speed (m/s) 115/6, direction 133/3; seconds since launch in the
//                 first 16 characters; the longitude and then the latitude written degrees,
//                 degree sign (Windows-1252 176), two digits of minutes, a mark, four characters
//                 of seconds, a mark and the hemisphere letter.
// Log file: no header; every line one level, its fields found around its first twelve decimal
// points (table in LogLevel), the station position on line 1.
#include <array>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/IntermetReport.h"
#include "decoders/LevelCount.h"
#include "decoders/SondeFileDecoders.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kMostLogLines = 32767;
// Radians to degrees, as the log files' directions are converted.
constexpr double kDegreesPerRadian = 57.2957795;

// Degrees (after the text's first ":", or from its start) before the degree sign, two digits
// of minutes after it and four characters of seconds from four after it.
double DegreesMinutesSeconds(const std::string& text) {
    const long c = vb::InStr(text, ":"), d = vb::InStr(text, "\xB0");
    const double degrees = vb::CDbl(frame::Span(text, c + 1, d - c - 1));
    const double minutes = vb::CDbl(vb::Mid(text, d + 1, 2)), seconds = vb::CDbl(vb::Mid(text, d + 4, 4));
    return degrees + (minutes + seconds / 60) / 60;
}

imet::TrackPoint HighDensityTrack(const std::string& line) {
    imet::TrackPoint p;
    p.seconds = vb::CLng(vb::CDbl(vb::Trim(vb::Left(line, 16))));
    const long d1 = vb::InStr(line, "\xB0");
    const std::string lon = frame::Span(line, d1 - 3, 13);
    const long d2 = vb::InStr(d1 + 2, line, "\xB0");
    const std::string lat = frame::Span(line, d2 - 2, 12);
    p.lat = DegreesMinutesSeconds(lat);
    p.lon = DegreesMinutesSeconds(lon);
    p.latHem = vb::Right(lat, 1);
    p.lonHem = vb::Right(lon, 1);
    return p;
}

imet::TableLayout HighDensityColumns(bool gps, bool feet) {
    imet::TableLayout t;
    const imet::SixColumns widths{7, 8, 6, 11, 6, 3};
    if (gps) {
        imet::PlaceColumns(t, {69, 83, 160, 20, 115, 133}, widths);
        t.holds = imet::TableLayout::Humidity::DewPoint;
        t.track = HighDensityTrack;
        t.trackOnlyWhenKept = true;
    } else {
        imet::PlaceColumns(t, {24, 39, 55, 96, 70, 88}, widths);
        t.holds = imet::TableLayout::Humidity::RelativeHumidityCapped;
        t.speedInMetresPerSecond = false;
    }
    if (feet) t.heightFactor = kFeetToMetres;
    return t;
}

// "Altitude": metres up to the line's first "m", or feet up to its first "ft" (then the
// table's heights are in feet too). True for feet.
bool HighDensityAltitude(const std::string& line) {
    const long c = vb::InStr(line, ":"), m = vb::InStr(line, "m");
    if (m > 0) {
        Snd.ElevM = vb::CSng(vb::CDbl(frame::Span(line, c + 1, m - c - 1)));
        return false;
    }
    const long f = vb::InStr(line, "ft");
    Snd.ElevM = vb::CSng(frame::FeetToMetres(vb::CDbl(frame::Span(line, c + 1, f - c - 1))));
    return true;
}

// The header above the heading; the heading's line number (0: none) and layout.
struct HighDensityHeader {
    long heading = 0;
    bool gps = false;
    bool feet = false;
};

HighDensityHeader HighDensityFirstPass(const std::vector<std::string>& lines) {
    HighDensityHeader h;
    for (long k = 1; k <= static_cast<long>(lines.size()); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        if (Contains(line, "  Time  ")) {
            h.heading = k;
            h.gps = Contains(line, "Lat/");
            break;
        }
        if (BeginsWith(line, "Launched")) imet::LaunchTime(line);
        if (BeginsWith(line, "Station Name")) {
            if (vb::Len(line) - vb::InStr(line, ":") == 5) Snd.StationID = vb::Right(line, 4);
            if (Snd.StationID == "////") Snd.StationID.clear();
        }
        if (Contains(line, "WMO Num")) {
            if (vb::Len(line) - vb::InStr(line, ":") == 6) Snd.WMO_s = vb::Right(line, 5);
            if (Snd.WMO_s == "/////") Snd.WMO_s.clear();
        }
        if (Contains(line, "Altitude")) h.feet = HighDensityAltitude(line);
        if (Contains(line, "FOR SOUNDING")) {
            const long q1 = vb::InStr(line, "\""), q2 = vb::InStr(q1 + 1, line, "\"");
            Snd.VELTINFO = frame::Span(line, q1 + 1, q2 - q1 - 1);
        }
    }
    return h;
}

// The trimmed field of `count` characters from `start`, read strictly.
double LogField(const std::string& line, long start, long count) { return vb::CDbl(vb::Trim(frame::Span(line, start, count))); }

// One log line at level k: the fields around its decimal points d[1]..d[12].
void LogLevel(const std::string& line, const std::array<long, 13>& d, long k) {
    Snd.TMP(k) = vb::CSng(LogField(line, d[1] - 4, 7));
    const double humidity = LogField(line, d[3] - 3, 6);
    Snd.PRS(k) = vb::CSng(frame::Rounded(LogField(line, d[4] - 4, 8), 2));
    const double height = frame::Rounded(LogField(line, d[5] - 5, 7), 0);
    const double direction = frame::Direction360(LogField(line, d[8] - 1, 6) * kDegreesPerRadian);
    Snd.DIR(k) = vb::CInt(frame::Rounded(direction, 0));
    Snd.SPD(k) = vb::CSng(frame::Rounded(LogField(line, d[9] - 3, 6), 1));
    Snd.DPT(k) = frame::DewPointFromRH(Snd.PRS(k), Snd.TMP(k), humidity);
    if (k == 1) Snd.ElevM = static_cast<float>(height);
    Snd.HGT(k) = height - static_cast<double>(Snd.ElevM);
}

void ReadLog() {
    frame::CopyToRetrieve(Paths.DriveFileName);
    frame::LineStore store;
    for (std::string& line : frame::FileLines(Paths.DriveFileName)) store.add(std::move(line));
    const long n = store.count();
    if (n > kMostLogLines) vb::Raise(vb::err::Overflow, "log lines " + std::to_string(n));
    frame::SizeLevels(n, frame::PT | frame::Winds);
    int16_t k = 0;
    double lastPressure = 0, lastHeight = 0;
    for (long i = 1; i <= n; ++i) {
        const std::string& line = store(i);
        // A blank line (an editor's last line break) is no level; read as one it lost the
        // whole file.
        if (vb::Trim(line).empty()) continue;
        // Each search starts one after the last hit; after a miss it starts again at the front.
        std::array<long, 13> d{};
        for (std::size_t j = 1; j <= 12; ++j) d[j] = frame::NextOf(line, d[j - 1] + 1, ".");
        if (i == 1) {
            frame::SetLatitude(frame::Rounded(LogField(line, d[11] - 3, 7), 3));
            frame::SetLongitude(frame::Rounded(LogField(line, d[12] - 4, 8), 3));
        }
        AddLevel(k);
        LogLevel(line, d, k);
        if (i > 1 && (!(Snd.PRS(k) < lastPressure) || !(Snd.HGT(k) > lastHeight))) --k;
        lastPressure = Snd.PRS(k);
        lastHeight = Snd.HGT(k);
    }
    Snd.PresLvl = Snd.WindLvl = k;
    frame::TrimLevels(frame::PT | frame::Winds);
    CommonLevelsWinds();
}

}  // namespace

void LoadIMET_HD() {
    frame::Enter("LoadIMET_HD");
    bool gps = false, paired = true;
    try {
        // The editors show this file's own text, never an earlier sounding's.
        frame::CopyToRetrieve(Paths.DriveFileName);
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        Snd.WMO_s.clear();
        Snd.StationID.clear();
        const HighDensityHeader h = HighDensityFirstPass(lines);
        gps = h.gps;
        if (!Snd.StationID.empty()) Snd.VELTINFO += " / " + Snd.StationID;
        Snd.VELTINFO += " / " + Snd.SoundingDTG2;
        if (h.heading > 0) {
            const long dataStart = h.heading + 2;
            frame::SizeLevels(static_cast<long>(lines.size()) - dataStart + 1, frame::PT | frame::Winds | frame::Track);
            Snd.PresLvlX = 0;
            paired = imet::ReadTable(lines, dataStart, HighDensityColumns(h.gps, h.feet));
        }
    } catch (const vb::RuntimeError&) {
        // The levels read before the fault stay.
    }
    frame::TrimLevels(frame::PT | frame::Winds);
    if (gps) {
        LevelTrack.HasLevelPositions = -1;
        if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
    }
    Snd.CSVLevelSource = 2;
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    Snd.ElevUnknown = 0;
    imet::StandWinds(paired);
}

void LoadIMET_LOG() {
    frame::Enter("LoadIMET_LOG");
    Snd.WMO_s.clear();
    try {
        ReadLog();
    } catch (const vb::RuntimeError&) {
        // No level counted: the counts stay as the entry left them.
    }
    Snd.CSVLevelSource = 2;
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    ConvertCoord2();
}

}  // namespace velt
