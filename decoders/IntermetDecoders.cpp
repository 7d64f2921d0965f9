// The InterMet "PHYSICAL VALUES" report, the plain InterMet table and the "SPOT TIME VALUES"
// report, with the data pass the spot-time report shares with the high-density report.
//
// "PHYSICAL VALUES" data lines (third character ":", the elapsed mm:ss), columns read leniently:
//   9-14 temperature, 16-21 dew point (deg C), 26-32 pressure (mb), 41-46 height (m above sea
//   level), 63-65 direction, 68-71 speed (knots).
// Plain table lines after the last "---" line, columns read strictly:
//   24-30 pressure, 39-45 temperature, 55-60 relative humidity, 71-75 speed (knots), 88-90
//   direction, 99-105 height (feet above sea level).
// Spot-time lines: pressure, temperature, humidity, height, speed (m/s) and direction in the
// columns of their layout (table below); the GPS layout also has the seconds since launch at
// 38-47, the latitude at 170-180 and the longitude in the last 12 characters, each written
// degrees, degree sign (Windows-1252 176), six characters of minutes, hemisphere letter.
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

namespace imet {

namespace {

std::string Cut(const std::string& line, const Column& c) { return vb::Mid(line, c.at, c.width); }

}  // namespace

void PlaceColumns(TableLayout& t, const SixColumns& at, const SixColumns& width) {
    t.pressure = {at.pressure, width.pressure};
    t.temperature = {at.temperature, width.temperature};
    t.humidity = {at.humidity, width.humidity};
    t.height = {at.height, width.height};
    t.speed = {at.speed, width.speed};
    t.direction = {at.direction, width.direction};
}

bool ReadTable(const std::vector<std::string>& lines, long dataStart, const TableLayout& t) {
    double lastPressure = 99999, lastHeight = -1;
    bool paired = true;
    const long n = static_cast<long>(lines.size());
    for (long k = dataStart + 1; k <= n; ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        // Any line of blanks is passed over, not only one of a single blank: read as a row its
        // pressure 0 became the reference, and every level after it was dropped.
        if (vb::Trim(line).empty()) continue;
        // A blank field is no value: a row without its pressure is passed over (as its pressure
        // 0 it became the reference and dropped every level after it), one without its humidity
        // has no dew point, one without its temperature only its wind (read strictly it ended the
        // table), one without its height, direction or speed no wind.
        if (frame::BlankField(Cut(line, t.pressure))) continue;
        const double pressure = vb::Val(Cut(line, t.pressure));
        if (!(pressure < lastPressure)) continue;
        lastPressure = pressure;
        // Everything of the level is read before it is counted, so a fault never leaves a level
        // half read.
        const bool level = !frame::BlankField(Cut(line, t.temperature));
        const double temperature = level ? frame::Rounded(vb::CDbl(Cut(line, t.temperature)), 1) : 0;
        const std::string humidity = Cut(line, t.humidity);
        float dew = kMissingDewPoint;
        const bool noHumidity = frame::BlankField(humidity);
        switch (t.holds) {
        case TableLayout::Humidity::RelativeHumidity:
            if (level && !noHumidity) dew = frame::DewPointFromRH(pressure, temperature, vb::Val(humidity));
            break;
        case TableLayout::Humidity::RelativeHumidityCapped:
            if (level && !noHumidity) dew = frame::DewPointFromRH(pressure, temperature, vb::Val(humidity), true);
            break;
        case TableLayout::Humidity::DewPoint:
            if (level && !noHumidity) dew = vb::CSng(frame::Rounded(vb::CDbl(humidity), 1));
            break;
        }
        TrackPoint at;
        if (level && t.track && !t.trackOnlyWhenKept) at = t.track(line);
        // A row without its height keeps its level: only its wind has no place to stand.
        const bool heightGiven = !frame::BlankField(Cut(line, t.height));
        const double height = heightGiven ? static_cast<double>(vb::CLng(vb::Val(Cut(line, t.height)))) * t.heightFactor : 0;
        if (heightGiven && !(height > lastHeight && height < 99999)) continue;
        if (level && t.track && t.trackOnlyWhenKept) at = t.track(line);
        if (heightGiven) lastHeight = height;
        const bool wind = heightGiven && !frame::BlankField(Cut(line, t.direction)) && !frame::BlankField(Cut(line, t.speed));
        if (level != wind) paired = false;
        if (level) {
            const long i = AddLevel(Snd.PresLvl);
            Snd.PRS(i) = vb::CSng(pressure);
            Snd.TMP(i) = vb::CSng(temperature);
            Snd.DPT(i) = dew;
            if (t.track) {
                // The first level's hemisphere letters serve every later level.
                if (i == 1) {
                    Snd.LatHem = at.latHem;
                    Snd.LatDM = at.lat;
                    Snd.LonHem = at.lonHem;
                    Snd.LonDM = at.lon;
                }
                LevelTrack.LevelSeconds(i) = at.seconds;
                LevelTrack.LevelLat(i) = Snd.LatHem == "N" ? at.lat : -at.lat;
                LevelTrack.LevelLon(i) = Snd.LonHem == "E" ? at.lon : -at.lon;
            }
        }
        if (!wind) continue;
        const double direction = vb::Val(Cut(line, t.direction)), speed = vb::Val(Cut(line, t.speed));
        const long w = AddLevel(Snd.WindLvl);
        Snd.HGT(w) = height;
        Snd.DIR(w) = vb::CInt(frame::Direction360(direction));
        Snd.SPD(w) = vb::CSng(t.speedInMetresPerSecond ? frame::Knots(speed) : speed);
    }
    return paired;
}

void StandWinds(bool paired) {
    if (paired) {
        CommonLevelsWinds();
        return;
    }
    for (long w = 1; w <= Snd.WindLvl; ++w) Snd.HGT(w) -= static_cast<double>(Snd.ElevM);
}

void LaunchTime(const std::string& line) {
    const long p = vb::InStr(line, ":") + 1;
    const long q = vb::InStr(p + 1, line, " ");
    const std::string date = vb::Trim(frame::Span(line, p, q - p));
    const long s1 = vb::InStr(date, "/");
    const long s2 = vb::InStr(s1 + 1, date, "/");
    const std::string two1 = vb::Format(vb::Val(vb::Left(date, s1 - 1)), "00");
    const std::string two2 = vb::Format(vb::Val(frame::Span(date, s1 + 1, s2 - s1 - 1)), "00");
    const long r = vb::InStr(q + 2, line, " ");
    const std::string time = vb::Trim(frame::Span(line, q + 1, r - q - 1));
    const long t1 = vb::InStr(time, ":");
    const long t2 = vb::InStr(t1 + 1, time, ":");
    double hour = vb::Val(vb::Left(time, t1 - 1));
    // The 12-hour clock: 12 AM is midnight, 12 PM noon.
    if (vb::Right(line, 2) == "PM") {
        if (hour != 12) hour += 12;
    } else if (vb::Right(line, 2) == "AM" && hour == 12) {
        hour = 0;
    }
    const std::string minutes = vb::Format(vb::Val(frame::Span(time, t1 + 1, t2 - t1 - 1)), "00");
    const std::string seconds = vb::Format(vb::Val(vb::Mid(time, t2 + 1)), "00");
    Snd.SoundingDTG2 = frame::DTG2(vb::Right(date, 4) + "-" + two1 + "-" + two2 + " " + vb::Format(hour, "00") + ":" + minutes + ":" + seconds);
}

}  // namespace imet

namespace {

// The text after the line's first ":", trimmed.
std::string AfterColon(const std::string& line) { return vb::Trim(vb::Mid(line, vb::InStr(line, ":") + 1)); }

// "LOCATION:": the latitude as the 5 characters from two before the first "." at or after
// column 10, its letter 6 further on; the longitude as the 6 characters from three before the
// next ".", its letter 7 further on. Decimal degrees.
void PhysicalLocation(const std::string& line) {
    const long s = vb::InStr(10, line, ".") - 2;
    const double lat = vb::CDbl(frame::Span(line, s, 5));
    Snd.LatHem = frame::Span(line, s + 6, 1);
    const long t = vb::InStr(s + 5, line, ".") - 3;
    const double lon = vb::CDbl(frame::Span(line, t, 6));
    Snd.LonHem = frame::Span(line, t + 7, 1);
    Snd.LatDM = lat;
    Snd.LonDM = lon;
    ConvertCoord2();
}

// The first pass and the data lines read back from retrieve.dat.
void PhysicalValues() {
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    Snd.WMO_s.clear();
    std::string raw, when, number;
    long dataStart = 0;
    for (long k = 1; k <= static_cast<long>(lines.size()); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        raw += line + "\r";
        if (dataStart == 0 && Contains(line, "Time   Temp  DewP.")) dataStart = k + 2;
        if (BeginsWith(line, "PHYSICAL VALUES")) when = vb::Trim(vb::Mid(line, 24, 25));
        if (BeginsWith(line, "LOCATION:")) PhysicalLocation(line);
        if (BeginsWith(line, "STATION No.")) number = AfterColon(line);
        if (BeginsWith(line, "STATION NAME")) Snd.WMO_s = AfterColon(line);
    }
    if (dataStart == 0) return;
    Snd.VELTINFO = Snd.WMO_s + " - " + number + " - " + when;
    frame::WriteRetrieveJoined(raw);
    frame::SizeLevels(static_cast<long>(lines.size()) - dataStart + 1, frame::PT | frame::Winds);
    Snd.PresLvlX = 0;
    double lastPressure = 99999;
    long lastHeight = -1;
    bool elevation = false;  // the first line with a height gives the station's
    const std::vector<std::string> back = frame::FileLines(frame::RetrievePath());
    for (long k = dataStart + 1; k <= static_cast<long>(back.size()); ++k) {
        const std::string& line = back[static_cast<std::size_t>(k - 1)];
        if (vb::Mid(line, 3, 1) != ":") continue;
        // A blank field is no value (read as 0 it was a level at 0 mb or 0 deg C, or a calm): a
        // line without its pressure gives nothing, one without its temperature only its wind,
        // one without its direction or speed only its temperature level.
        if (frame::BlankField(line, 26, 7)) continue;
        const double pressure = vb::Val(vb::Mid(line, 26, 7));
        if (!(pressure < lastPressure)) continue;
        lastPressure = pressure;
        // A line without its height keeps its temperature level; only its wind has no place to
        // stand (read as 0 the height did not rise, and the level went).
        const bool heightGiven = !frame::BlankField(line, 41, 6);
        const long height = heightGiven ? vb::CLng(vb::Val(vb::Mid(line, 41, 6))) : 0;
        // A height that does not rise drops the level; its pressure stays the reference.
        if (heightGiven && !(height > lastHeight && height < 99999)) continue;
        if (heightGiven) {
            lastHeight = height;
            if (!elevation) Snd.ElevM = static_cast<float>(height);
            elevation = true;
        }
        if (!frame::BlankField(line, 9, 6)) {
            const long i = AddLevel(Snd.PresLvl);
            Snd.PRS(i) = vb::CSng(pressure);
            Snd.TMP(i) = vb::CSng(vb::Val(vb::Mid(line, 9, 6)));
            Snd.DPT(i) = frame::BlankField(line, 16, 6) ? kMissingDewPoint : vb::CSng(vb::Val(vb::Mid(line, 16, 6)));
        }
        if (!heightGiven || frame::BlankField(line, 63, 3) || frame::BlankField(line, 68, 4)) continue;
        const long w = AddLevel(Snd.WindLvl);
        Snd.HGT(w) = height - static_cast<double>(Snd.ElevM);
        Snd.DIR(w) = vb::CInt(frame::Direction360(vb::Val(vb::Mid(line, 63, 3))));
        Snd.SPD(w) = vb::CSng(vb::Val(vb::Mid(line, 68, 4)));
    }
}

// "DTG: yyyy-mm-dd hh:mm:ss" from an information line ending in "dd/mm/yyyy hh:mm:ss GMT".
void GmtDateTime() {
    const std::string& info = Snd.VELTINFO;
    if (vb::Right(info, 3) != "GMT") return;
    const long a = vb::InStrRev(info, "/"), b = vb::InStrRev(info, ":");
    Snd.SoundingDTG2 = frame::DTG2(vb::Mid(info, a + 1, 4) + "-" + vb::Mid(info, a - 2, 2) + "-" + vb::Mid(info, a - 5, 2) +
                                   vb::Mid(info, b - 6, 9));
}

// ---- Spot-time report ------------------------------------------------------------------------

enum class SpotLayout { Plain1, Plain2, Gps, Untold };

imet::TableLayout SpotColumns(SpotLayout layout) {
    imet::TableLayout t;
    const imet::SixColumns widths{7, 7, 6, 7, 5, 3};
    switch (layout) {
    case SpotLayout::Plain1: imet::PlaceColumns(t, {10, 25, 41, 56, 71, 88}, widths); break;
    case SpotLayout::Plain2: imet::PlaceColumns(t, {24, 40, 56, 99, 71, 88}, widths); break;
    case SpotLayout::Gps:
    case SpotLayout::Untold: imet::PlaceColumns(t, {54, 69, 85, 9, 101, 118}, widths); break;
    }
    return t;
}

// Degrees (after the text's first ":", or from its start) before the degree sign, and six
// characters of minutes after it.
double DegreesMinutes(const std::string& text) {
    const long c = vb::InStr(text, ":"), d = vb::InStr(text, "\xB0");
    return vb::CDbl(frame::Span(text, c + 1, d - c - 1)) + vb::CDbl(vb::Mid(text, d + 1, 6)) / 60;
}

imet::TrackPoint SpotTrack(const std::string& line) {
    imet::TrackPoint p;
    p.seconds = vb::CLng(vb::CDbl(vb::Mid(line, 38, 10)));
    const std::string lat = vb::Mid(line, 170, 11), lon = vb::Right(line, 12);
    p.lat = DegreesMinutes(lat);
    p.lon = DegreesMinutes(lon);
    p.latHem = vb::Right(lat, 1);
    p.lonHem = vb::Right(lon, 1);
    return p;
}

// What the first pass leaves for the data pass.
struct SpotHeader {
    long dataStart = 0;
    SpotLayout layout = SpotLayout::Untold;
    bool stop = false;  // a heading with "Pres" in no column of the plain layouts
    std::string raw;
};

SpotHeader SpotFirstPass(const std::vector<std::string>& lines) {
    SpotHeader h;
    bool plain = false, positions = false;
    SpotLayout plainLayout = SpotLayout::Plain2;
    for (long k = 1; k <= static_cast<long>(lines.size()); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        h.raw += line + "\r";
        if (h.dataStart == 0 && Contains(line, "  hPa  ")) h.dataStart = k + 1;
        if (BeginsWith(line, "Launched")) imet::LaunchTime(line);
        if (BeginsWith(line, "Station Name")) {
            if (vb::Len(line) - vb::InStr(line, ":") == 5) Snd.StationID = vb::Right(line, 4);
            if (Snd.StationID == "////") Snd.StationID.clear();
        }
        if (Contains(line, "WMO Num")) {
            if (vb::Len(line) - vb::InStr(line, ":") == 6) Snd.WMO_s = vb::Right(line, 5);
            if (Snd.WMO_s == "/////") Snd.WMO_s.clear();
        }
        if (Contains(line, "Latitude")) {
            positions = true;
            plain = Contains(line, "\"");
        }
        if (Contains(line, "Altitude")) {
            const long c = vb::InStr(line, ":");
            Snd.ElevM = vb::CSng(vb::CDbl(frame::Span(line, c + 1, vb::InStr(line, "m") - c - 1)));
        }
        if (Contains(line, "FOR SOUNDING")) {
            const long q1 = vb::InStr(line, "\""), q2 = vb::InStr(q1 + 1, line, "\"");
            Snd.VELTINFO = frame::Span(line, q1 + 1, q2 - q1 - 1);
        }
        if (positions && plain && Contains(line, "RelHum")) {
            const long at = vb::InStr(line, "Pres");
            if (at == 11) plainLayout = SpotLayout::Plain1;
            else if (at == 26) plainLayout = SpotLayout::Plain2;
            else {
                h.stop = true;
                return h;
            }
        }
    }
    h.layout = !positions ? SpotLayout::Untold : plain ? plainLayout : SpotLayout::Gps;
    return h;
}

}  // namespace

void LoadIMET() {
    frame::Enter("LoadIMET");
    try {
        PhysicalValues();
    } catch (const vb::RuntimeError&) {
        // The levels read before the fault stay.
    }
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.CSVLevelSource = 2;
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    GmtDateTime();
}

void LoadIMET2() {
    frame::Enter("LoadIMET2");
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const long n = static_cast<long>(lines.size());
        long last = 0;
        for (long k = 1; k <= n; ++k)
            if (BeginsWith(lines[static_cast<std::size_t>(k - 1)], "---")) last = k;
        frame::SizeLevels(n, frame::PT | frame::Winds);
        // A blank field is no value: a line keeps what it gives (its level with a pressure and a
        // temperature, its wind with a speed, a direction and a height); read strictly a blank
        // failed the whole table. The first line with a height is the station's.
        int16_t levels = 0, winds = 0;
        bool paired = true, elevation = false;
        const auto given = [](const std::string& line, long start, long count) { return !frame::BlankField(line, start, count); };
        for (long k = last + 1; k <= n; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k - 1)];
            // A line of blanks ends the data as an empty one does; read as a level it failed the
            // whole table.
            if (vb::Trim(line).empty()) break;
            const bool level = given(line, 24, 7) && given(line, 39, 7);
            const bool height = given(line, 99, 7);
            const bool wind = height && given(line, 71, 5) && given(line, 88, 3);
            // Every field given is read before anything is stored: a field that is no number
            // fails the table before a dew point is asked for.
            const auto read = [&](bool asked, long start, long count) { return asked ? vb::CDbl(vb::Mid(line, start, count)) : 0.0; };
            const double pressure = read(level, 24, 7), temperature = frame::Rounded(read(level, 39, 7), 1);
            const bool humidity = level && given(line, 55, 6);
            const double rh = read(humidity, 55, 6);
            const double speed = read(wind, 71, 5), direction = read(wind, 88, 3);
            const double metres = height ? vb::RoundEven(frame::FeetToMetres(read(true, 99, 7))) : 0;
            if (level) {
                const long i = AddLevel(levels);
                Snd.PRS(i) = vb::CSng(pressure);
                Snd.TMP(i) = vb::CSng(temperature);
                float dew = humidity ? frame::DewPointFromRH(Snd.PRS(i), Snd.TMP(i), rh) : kMissingDewPoint;
                if (dew > 100 && dew != kMissingDewPoint) dew = 100;
                Snd.DPT(i) = dew;
            }
            if (height && !elevation) Snd.ElevM = static_cast<float>(metres);
            elevation = elevation || height;
            if (wind) {
                const long w = AddLevel(winds);
                Snd.SPD(w) = vb::CSng(speed);
                Snd.DIR(w) = vb::CInt(frame::Direction360(direction));
                Snd.HGT(w) = metres - static_cast<double>(Snd.ElevM);
            }
            if (level != wind) paired = false;
        }
        Snd.PresLvl = levels;
        Snd.WindLvl = winds;
        frame::TrimLevels(frame::PT | frame::Winds);
        frame::CopyToRetrieve(Paths.DriveFileName);
        // Winds not of their levels' lines stand at their own heights.
        if (paired) CommonLevelsWinds();
        Snd.VELTINFO.clear();
        Snd.SoundingDTG2.clear();
        Snd.CSVLevelSource = 2;
        Snd.ElevUnknown = 0;
    } catch (const vb::RuntimeError&) {
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
    }
}

void LoadIMET_SpotTime() {
    frame::Enter("LoadIMET_SpotTime");
    SpotLayout layout = SpotLayout::Untold;
    bool paired = true;
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        Snd.WMO_s.clear();
        Snd.StationID.clear();
        const SpotHeader h = SpotFirstPass(lines);
        layout = h.layout;
        if (!h.stop) {
            if (!Snd.StationID.empty()) Snd.VELTINFO += " / " + Snd.StationID;
            Snd.VELTINFO += " / " + Snd.SoundingDTG2;
            if (h.dataStart > 0) {
                frame::WriteRetrieveJoined(h.raw);
                const bool gps = layout == SpotLayout::Gps;
                frame::SizeLevels(static_cast<long>(lines.size()) - h.dataStart + 1,
                                  frame::PT | frame::Winds | (gps ? frame::Track : 0u));
                Snd.PresLvlX = 0;
                imet::TableLayout t = SpotColumns(layout);
                if (gps) t.track = SpotTrack;
                paired = imet::ReadTable(frame::FileLines(frame::RetrievePath()), h.dataStart, t);
            }
        }
    } catch (const vb::RuntimeError&) {
        // The levels read before the fault stay.
    }
    frame::TrimLevels(frame::PT | frame::Winds);
    if (layout == SpotLayout::Gps) {
        LevelTrack.HasLevelPositions = -1;
        if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
        frame::TrimLevels(frame::Track);
    }
    Snd.CSVLevelSource = 2;
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    Snd.ElevUnknown = 0;
    imet::StandWinds(paired);
}

}  // namespace velt
