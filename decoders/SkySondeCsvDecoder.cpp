// The SkySonde CSV file: header lines naming the flight and the station ("Flight Name",
// "Station Alt", "Station Pres", "Station Temp", "Station Hum", "Station Lat", "Station Lon"),
// the column-name line holding "date [y-", and comma-separated data lines from two lines below
// it: date and time of day, then fields 5 elapsed minutes, 8 temperature, 10 relative humidity,
// 20 ozone (ozone files only), 20/28 latitude, 21/29 longitude, 22/30 altitude (km), 24/32
// pressure, 25/33 speed (m/s), 26/34 direction (the second numbers for ozone files). "99999"
// is the missing code.
#include <cmath>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/SondeFileDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

const std::string kMissingText = "99999";
constexpr double kMissingValue = 99999;
// The marker of a level whose wind is not known yet.
constexpr float kNoWind = -1;

// The station of the header; values the file does not give count as missing.
struct Station {
    std::string flight;
    double pressure = kMissingValue, temperature = kMissingValue;
    float dew = kMissingDewPoint;
    long firstData = 0;
    long shift = 0;  // 8 in ozone files, from the latitude on
};

// The value from two characters after the first ":" up to the next "[": false without "[".
bool Bracketed(const std::string& line, double& value) {
    const long c = vb::InStr(line, ":");
    const long b = vb::InStr(c + 2, line, "[");
    if (b == 0) return false;
    value = vb::CDbl(vb::Trim(frame::Span(line, c + 2, b - c - 2)));
    return true;
}

// Everything after the character that follows the first ":", trimmed.
std::string AfterColon(const std::string& line) { return vb::Trim(vb::Mid(line, vb::InStr(line, ":") + 2)); }

Station Header(const std::vector<std::string>& lines) {
    Station s;
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        double v = 0;
        if (Contains(line, "Flight Name")) s.flight = AfterColon(line);
        if (Contains(line, "Station Alt") && Bracketed(line, v)) Snd.ElevM = static_cast<float>(vb::RoundEven(v));
        if (Contains(line, "Station Pres") && Bracketed(line, v)) s.pressure = frame::Rounded(v, 2);
        if (Contains(line, "Station Temp") && s.pressure != kMissingValue && Bracketed(line, v)) s.temperature = frame::Rounded(v, 1);
        if (Contains(line, "Station Hum") && s.pressure != kMissingValue && Bracketed(line, v)) {
            const double humidity = std::max(0.0, frame::Rounded(v, 2));
            s.dew = frame::DewPointFromRH(s.pressure, s.temperature, humidity);
        }
        if (Contains(line, "Station Lat")) frame::SetLatitude(frame::Rounded(vb::CDbl(AfterColon(line)), 5));
        if (Contains(line, "Station Lon")) frame::SetLongitude(frame::Rounded(vb::CDbl(AfterColon(line)), 5));
        if (Contains(line, "date [y-")) {
            s.firstData = n + 2;
            if (Contains(vb::UCase(line), "OZONE")) {
                Snd.OzoneFlag = -1;
                s.shift = 8;
            }
        }
    }
    return s;
}

// Field n of a data line: between its (n-1)-th comma and the comma after it, trimmed; a field
// without a comma after it is a fault.
std::string Field(const std::string& line, long n) {
    const long before = frame::NthOf(line, ",", n - 1);
    const long after = frame::NextOf(line, before + 1, ",");
    const std::string f = vb::Trim(frame::Span(line, before + 1, after - before - 1));
    // An empty field is as missing as the code.
    return f.empty() ? kMissingText : f;
}

double Number(const std::string& field) { return vb::CDbl(field); }

// A data line at level k; false when it is dropped. Sets `measured` once a wind speed was read
// and `missing` when the line keeps a level without wind under the first measured one; `noWind`
// when the line keeps its level without a wind above it (its wind or its direction missing).
bool DataLine(const std::string& line, long k, long shift, bool ozone, bool& measured, bool& missing, bool& noWind) {
    noWind = false;
    const std::string pressure = Field(line, 24 + shift);
    if (pressure == kMissingText) return false;
    Snd.PRS(k) = vb::CSng(frame::Rounded(Number(pressure), 2));
    if (k > 1 && !(Snd.PRS(k) < Snd.PRS(k - 1))) return false;  // the descent after the burst
    const std::string temperature = Field(line, 8);
    if (temperature == kMissingText) return false;
    Snd.TMP(k) = vb::CSng(frame::Rounded(Number(temperature), 1));
    const std::string humidity = Field(line, 10);
    if (humidity == kMissingText) {
        Snd.DPT(k) = kMissingDewPoint;
    } else {
        const double h = std::max(0.0, frame::Rounded(Number(humidity), 2));
        Snd.DPT(k) = frame::DewPointFromRH(Snd.PRS(k), Snd.TMP(k), h);
    }
    if (ozone) {
        const std::string o = Field(line, 20);
        Snd.OZONE(k) = o == kMissingText ? 0.0f : vb::CSng(frame::Rounded(Number(o), 4));
    }
    const std::string altitude = Field(line, 22 + shift);
    if (altitude != kMissingText) {
        Snd.HGT(k) = frame::Rounded(Number(altitude), 3) * 1000 - static_cast<double>(Snd.ElevM);
        if (Snd.HGT(k) < 0) return false;
    }
    const std::string speed = Field(line, 25 + shift);
    if (altitude == kMissingText) {
        // Without its GPS altitude the level keeps its pressure, temperature and humidity; its
        // wind has no height to stand at.
        noWind = true;
        Snd.SPD(k) = kNoWind;
        Snd.DIR(k) = static_cast<int16_t>(kNoWind);
    } else if (speed == kMissingText && measured) {
        // The level stays with its pressure, temperature and humidity; only its wind is missing.
        noWind = true;
        Snd.SPD(k) = kNoWind;
        Snd.DIR(k) = static_cast<int16_t>(kNoWind);
    } else if (speed == kMissingText) {
        Snd.SPD(k) = kNoWind;
        Snd.DIR(k) = static_cast<int16_t>(kNoWind);
        LevelTrack.LevelLat(k) = 0;
        LevelTrack.LevelLon(k) = 0;
        LevelTrack.LevelSeconds(k) = 0;
        missing = true;
        return true;
    } else {
        Snd.SPD(k) = vb::CSng(frame::Knots(frame::Rounded(Number(speed), 2)));
        measured = true;
        const std::string direction = Field(line, 26 + shift);
        if (direction == kMissingText) {
            noWind = true;
            Snd.SPD(k) = kNoWind;
            Snd.DIR(k) = static_cast<int16_t>(kNoWind);
        } else {
            Snd.DIR(k) = vb::CInt(frame::Direction360(frame::CapDirection(vb::RoundEven(Number(direction)))));
            // A calm wind is stored with direction 360 in these files.
            if (Snd.SPD(k) == 0) Snd.DIR(k) = 360;
        }
    }
    // A missing GPS position leaves the level without its position (0, as an unknown one).
    const std::string lat = Field(line, 20 + shift), lon = Field(line, 21 + shift);
    const bool position = lat != kMissingText && lon != kMissingText;
    LevelTrack.LevelLat(k) = position ? Number(lat) : 0;
    LevelTrack.LevelLon(k) = position ? Number(lon) : 0;
    const std::string minutes = Field(line, 5);
    if (minutes == kMissingText) return false;
    LevelTrack.LevelSeconds(k) = Number(minutes) * 60;
    return true;
}

// The winds missing at the bottom of the profile: a ramp from SurfaceWindPct percent of the
// lowest measured speed up to twice that, in its direction (half its speed under a single
// level); calm (0 kt from 360) where no measured wind lies above.
void FillMissingWinds(bool missing) {
    const long n = Snd.PresLvl;
    long ii = 0, jj = 0;
    for (long i = 1; i <= n && ii == 0; ++i)
        if (Snd.SPD(i) == kNoWind) ii = i;
    for (long i = n; i >= 1 && jj == 0; --i)
        if (Snd.SPD(i) == kNoWind) jj = i;
    if (missing && jj > 0 && jj < n) {
        if (ii == jj) {
            Snd.SPD(ii) = Snd.SPD(ii + 1) / 2;
            Snd.DIR(ii) = Snd.DIR(ii + 1);
        } else {
            const double r = static_cast<double>(Snd.SPD(jj + 1)) * Pgm.SurfaceWindPct / 100;
            const double step = r / static_cast<double>(jj - ii);
            for (long i = ii; i <= jj; ++i) {
                Snd.SPD(i) = static_cast<float>(r + static_cast<double>(i - ii) * step);
                Snd.DIR(i) = Snd.DIR(jj + 1);
            }
        }
        return;
    }
    for (long i = 1; i <= n; ++i) {
        if (Snd.SPD(i) != kNoWind) continue;
        Snd.SPD(i) = 0;
        Snd.DIR(i) = 360;
    }
}

// The wind levels without the levels whose wind is missing aloft: the winds then stand by their
// heights beside the pressure levels, each of which keeps its temperature and humidity.
void DropMissingWinds(const std::vector<bool>& noWind) {
    long w = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        if (noWind[static_cast<std::size_t>(i)]) continue;
        ++w;
        Snd.HGT(w) = Snd.HGT(i);
        Snd.DIR(w) = Snd.DIR(i);
        Snd.SPD(w) = Snd.SPD(i);
    }
    Snd.WindLvl = static_cast<int16_t>(w);
}

}  // namespace

void LoadSkySondeCSV() {
    frame::Enter("LoadSkySondeCSV");
    Load.FileFormat = "RAW";
    Snd.ElevM = 0;
    Snd.VELTINFO.clear();
    Snd.SoundingDTG2.clear();
    Snd.OzoneUnitName.clear();
    Snd.OzoneFlag = 0;
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const Station s = Header(lines);
        if (!s.flight.empty() && s.firstData > 0) {
            Snd.VELTINFO = s.flight;
            const bool ozone = Snd.OzoneFlag != 0;
            if (ozone) {
                Snd.OzoneUnitName = "mPa";
                Snd.OzoneName = "Ozone";
            }
            frame::SizeLevels(static_cast<long>(lines.size()), frame::PT | frame::Winds | frame::Track | (ozone ? frame::Ozone : 0u));
            Snd.PRS(1) = static_cast<float>(s.pressure);
            Snd.TMP(1) = static_cast<float>(s.temperature);
            Snd.DPT(1) = s.dew;
            Snd.SPD(1) = kNoWind;
            Snd.DIR(1) = static_cast<int16_t>(kNoWind);
            Snd.HGT(1) = 0;
            int16_t k = s.pressure != kMissingValue ? 1 : 0;
            bool measured = false, missing = false;
            std::vector<bool> noWind(lines.size() + 2, false);
            for (long n = s.firstData; n <= static_cast<long>(lines.size()); ++n) {
                const std::string& line = lines[static_cast<std::size_t>(n - 1)];
                // A line of blanks is no data line either: read as one it lost the sounding.
                if (vb::Trim(line).empty()) continue;
                if (Snd.SoundingDTG2.empty()) {
                    Snd.SoundingDTG2 = frame::DTG2(vb::Left(line, 10) + " " + vb::Mid(line, 13, 8));
                    Snd.VELTINFO += " / " + Snd.SoundingDTG2;
                }
                const long at = AddLevel(k);
                bool none = false;
                if (!DataLine(line, at, s.shift, ozone, measured, missing, none)) --k;
                else noWind[static_cast<std::size_t>(at)] = none;
            }
            Snd.PresLvl = Snd.WindLvl = k;
            // The levels without a wind aloft are no part of the missing winds at the bottom.
            for (long i = 1; i <= k; ++i)
                if (noWind[static_cast<std::size_t>(i)]) Snd.SPD(i) = 0;
            FillMissingWinds(missing);
            DropMissingWinds(noWind);
            CommonLevelsWinds();
            LevelTrack.HasLevelPositions = -1;
            if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
            frame::TrimLevels(frame::PT | frame::Winds | (ozone ? frame::Ozone : 0u));
            Load.TextArray.erase();
        }
    } catch (const vb::RuntimeError&) {
        // Nothing loaded; the header words already set stay.
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
        Load.TextArray.erase();
    }
}

}  // namespace velt
