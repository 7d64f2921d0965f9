// The SkySonde text file: "name = value" header lines ("Flight number", "Date [GMT]",
// "Time [GMT]"), column-name lines holding "Time", and fixed-width data lines from two lines
// below the one that also names "Press". Each field starts at a fixed offset from its column
// name (see Columns); 99999 is the missing code of the GPS, ozone and wind fields.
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

constexpr double kMissingCode = 99999;

// Where each column name stands in the last column-name line that holds it (0: never seen).
struct Columns {
    long time = 0, press = 0, alt = 0, temp = 0, rh = 0, ozone = 0, wind = 0, windSpeed = 0, dir = 0, lat = 0, lon = 0;
    long firstData = 0;

    void read(const std::string& line, long number) {
        auto at = [&line](long& pos, const char* name) {
            if (const long p = vb::InStr(line, name); p > 0) pos = p;
        };
        if (const long p = vb::InStr(line, "Time,"); p > 0) time = p - 6;
        if (time < 1) time = 1;
        at(press, "Press");
        at(alt, "Alt");
        at(temp, "Temp");
        at(rh, "RH");
        if (const long p = vb::InStr(line, "O3 P"); p > 0) {
            ozone = p;
            Snd.OzoneFlag = -1;
        }
        at(wind, "Wind,");
        at(windSpeed, "Wind Speed,");
        at(dir, "Wind Dir");
        at(lat, "GPS lat");
        at(lon, "GPS lon");
        if (Contains(line, "Press")) firstData = number + 2;
    }
};

// The trimmed field, read strictly; a field of blanks is as missing as the code (read strictly
// it lost the whole sounding).
double Field(const std::string& line, long start, long width) {
    const std::string f = vb::Trim(frame::Span(line, start, width));
    return f.empty() ? kMissingCode : vb::CDbl(f);
}

// The data lines. A line gives its PT level with a pressure and a temperature, its wind with an
// altitude, a speed and a direction: what it lacks it does not give, and a level without its GPS
// position keeps its values (its position -999, none). The first line's altitude places the
// station.
void DataPass(const std::vector<std::string>& lines, const Columns& c) {
    int16_t j = 0, w = 0;
    bool elevation = false;
    const bool ozone = Snd.OzoneFlag != 0;
    for (long n = c.firstData; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        // A line of blanks is no data line either: read as one it lost the sounding.
        if (vb::Trim(line).empty()) continue;
        // The PT part.
        const double pressure = Field(line, c.press - 2, 7), temperature = Field(line, c.temp - 3, 7);
        if (pressure != kMissingCode && temperature != kMissingCode) {
            AddLevel(j);
            Snd.PRS(j) = vb::CSng(frame::Rounded(pressure, 2));
            Snd.TMP(j) = vb::CSng(frame::Rounded(temperature, 1));
            const double read = Field(line, c.rh - 3, 5);
            double humidity = frame::Rounded(read, 2);
            if (humidity < 0) humidity = 0;
            Snd.DPT(j) = read == kMissingCode ? kMissingDewPoint : frame::DewPointFromRH(Snd.PRS(j), Snd.TMP(j), humidity);
            if (ozone) Snd.OZONE(j) = vb::CSng(frame::Rounded(Field(line, c.ozone - 4, 8), 4));
            LevelTrack.LevelSeconds(j) = static_cast<double>(vb::CLng(Field(line, c.time, 10))) * 60;
            const double lat = Field(line, c.lat - 2, 9), lon = Field(line, c.lon - 3, 10);
            const bool fix = lat != kMissingCode && lon != kMissingCode;
            LevelTrack.LevelLat(j) = fix ? lat : kMissing;
            LevelTrack.LevelLon(j) = fix ? lon : kMissing;
            if (fix) {
                Snd.LatHem = lat < 0 ? "S" : "N";
                Snd.LonHem = lon < 0 ? "W" : "E";
            }
            if (j == 1) {
                if (fix) {
                    Snd.LatDM = std::abs(lat);
                    Snd.LonDM = std::abs(lon);
                }
            } else if (!(Snd.PRS(j) < Snd.PRS(j - 1))) {
                --j;  // the balloon is not rising: the descent after the burst
            }
            if (ozone && Snd.OZONE(j) == kMissingCode) --j;
        }
        // The wind part, whatever became of the PT level.
        const double altitudeRead = Field(line, c.alt - 5, 7);
        if (altitudeRead == kMissingCode) continue;
        const double altitude = frame::Rounded(altitudeRead, 3) * 1000;
        if (j == 1 && !elevation) {
            Snd.ElevM = vb::CSng(altitude);
            elevation = true;
        }
        AddLevel(w);
        Snd.HGT(w) = altitude - static_cast<double>(Snd.ElevM);
        const double speed = c.windSpeed > 0 ? Field(line, c.windSpeed + 4, 6) : Field(line, c.wind - 2, 6);
        Snd.SPD(w) = vb::CSng(frame::Knots(speed));
        const double dirRead = Field(line, c.dir + 2, 6);
        const double dir = dirRead == kMissingCode ? kMissingCode : vb::RoundEven(dirRead);
        // 0 degrees is north, and with no speed a calm: both stored as 360 (a calm kept as 0 was
        // read as no wind at all).
        Snd.DIR(w) = dir == kMissingCode ? int16_t{0} : vb::CInt(frame::Direction360(frame::CapDirection(dir)));
        if (Snd.SPD(w) == 0) Snd.DIR(w) = 360;
        if (speed == kMissingCode || dir == kMissingCode || !(Snd.HGT(w) > (w == 1 ? 0 : Snd.HGT(w - 1)))) --w;
    }
    Snd.PresLvl = j;
    Snd.WindLvl = w;
}

// A wind level at the ground under a profile that starts above it: the lowest direction and
// SurfaceWindPct percent of the lowest speed, in whole knots.
void SurfaceWind() {
    if (Pgm.SodarOption != -1 || Snd.WindLvl <= 0 || !(Snd.HGT(1) > 0)) return;
    for (long i = Snd.WindLvl; i >= 1; --i) {
        Snd.HGT(i + 1) = Snd.HGT(i);
        Snd.DIR(i + 1) = Snd.DIR(i);
        Snd.SPD(i + 1) = Snd.SPD(i);
    }
    Snd.HGT(1) = 0;
    Snd.SPD(1) = static_cast<float>(vb::RoundEven(Pgm.SurfaceWindPct * static_cast<double>(Snd.SPD(2)) / 100));
    AddLevel(Snd.WindLvl);
}

}  // namespace

void LoadSkySondeTXT() {
    frame::Enter("LoadSkySondeTXT");
    Load.FileFormat = "RAW";
    Snd.ElevM = 0;
    Snd.VELTINFO.clear();
    Snd.SoundingDTG2.clear();
    Snd.OzoneUnitName.clear();
    Snd.OzoneFlag = 0;
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        std::string flight, date, time;
        Columns c;
        for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
            const std::string& line = lines[static_cast<std::size_t>(n - 1)];
            const std::string value = vb::Trim(vb::Mid(line, vb::InStr(line, "=") + 1));
            const bool named = Contains(line, "=");
            if (named && Contains(line, "Flight number")) flight = value;
            if (named && Contains(line, "Date [GMT]")) {
                // A day/month/year date of 10 characters becomes year-month-day.
                date = vb::Len(value) == 10 ? vb::Mid(value, 7, 4) + "-" + vb::Mid(value, 4, 2) + "-" + vb::Mid(value, 1, 2) : value;
            }
            if (named && Contains(line, "Time [GMT]")) time = value;
            if (Contains(line, "Time")) c.read(line, n);
        }
        if (flight.empty() || c.firstData == 0) return;
        if (!date.empty() && !time.empty()) {
            Snd.SoundingDTG = date + " " + time;
            if (vb::Len(Snd.SoundingDTG) == 19) Snd.SoundingDTG2 = frame::DTG2(Snd.SoundingDTG);
        }
        Snd.VELTINFO = vb::UCase(flight) + " / " + Snd.SoundingDTG2;
        if (Snd.OzoneFlag) {
            Snd.OzoneUnitName = "mPa";
            Snd.OzoneName = "Ozone";
        }
        frame::SizeLevels(static_cast<long>(lines.size()),
                          frame::PT | frame::Winds | frame::Track | (Snd.OzoneFlag ? frame::Ozone : 0u));
        DataPass(lines, c);
        SurfaceWind();
        LevelTrack.HasLevelPositions = -1;
        if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
        frame::TrimLevels(frame::PT | frame::Winds | (Snd.OzoneFlag ? frame::Ozone : 0u));
    } catch (const vb::RuntimeError&) {
        // Nothing loaded; the header words already set stay.
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
