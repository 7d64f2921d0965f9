// The comma-separated sounding file of a Komoline (KEPL) GPS radiosonde: header lines with
// their value after the first comma ("STATION No.", "STATION NAME", "UTC Date", "UTC Time"), the
// column heading that holds both "UTC Date" and "UTC Time", then one line per time step. Field k
// is the text after the k-th comma: 1 UTC time hhmmss, 2 temperature (deg C), 3 relative
// humidity (%), 4 pressure (hPa), 6 latitude ddmm.mmmm with 7 its hemisphere, 8 longitude
// dddmm.mmmm with 9 its hemisphere, 11 GPS altitude (m above sea level), 12 direction, 13 speed
// (knots). Numbers are read leniently, the clock time and the degrees of an angle strictly.
// A fault ends the reading; the levels read before it stay and are finished as usual.
#include <cmath>
#include <string>
#include <vector>

#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/SondeClock.h"
#include "decoders/SondeTrackDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr float kNoElevation = -999;

// The text after the k-th comma up to the next one (or the end of the line).
std::string Field(const std::string& line, long k) { return frame::NthField(line, k + 1, ','); }
double Number(const std::string& line, long k) { return vb::Val(vb::Trim(Field(line, k))); }

bool IsHeading(const std::string& line) { return Contains(line, "UTC Date") && Contains(line, "UTC Time"); }

void HeaderLine(const std::string& line, std::string& date) {
    const std::string value = vb::Trim(Field(line, 1));
    if (Contains(line, "STATION No.")) Snd.VELTINFO = value;
    if (Contains(line, "STATION NAME")) Snd.VELTINFO += ":" + value;
    if (Contains(line, "UTC Date")) date = frame::DateText(value);
    // A time without a date before it gives an empty date.
    if (Contains(line, "UTC Time")) Snd.VELTINFO += " DTG: " + date + " " + TimeOfDayText(value);
}

// An angle ddmm.mmmm: the whole degrees before the last two digits of the minutes' whole part,
// then the minutes; without a decimal point the field is whole degrees.
double Angle(const std::string& field) {
    const std::string text = vb::Trim(field);
    const long q = vb::InStr(text, ".");
    if (q == 0) return vb::RoundEven(vb::CDbl(text));
    return vb::RoundEven(vb::CDbl(vb::Left(text, q - 3))) + vb::Val(vb::Right(text, vb::Len(text) - q + 3)) / 60;
}

struct Gate {
    double pressure = 99999;  // the lowest pressure so far
    double altitude = -100;   // the last altitude
    bool paired = true;       // every line gave both its level and its wind, or neither
    bool elevation = false;   // the station's altitude was given
};

bool Given(const std::string& line, long k) { return !frame::BlankField(Field(line, k)); }

// One data line. An empty field is no value (read leniently it was a level at 0 deg C, a dew
// point from no humidity, a north wind or a calm): the line gives its level with a pressure and
// a temperature, its wind with an altitude, a direction and a speed. A line whose pressure does
// not fall below the lowest so far gives no level, one whose altitude does not rise nothing.
void DataLine(const std::string& line, Gate& gate) {
    const bool pressure = Given(line, 4);
    const double p = Number(line, 4);
    bool level = pressure && Given(line, 2);
    if (pressure) {
        if (p >= gate.pressure) return;
        gate.pressure = p;
    }
    const bool altitude = Given(line, 11);
    const double a = Number(line, 11);
    if (altitude && !(a < 99999 && a > gate.altitude)) return;
    const bool wind = altitude && Given(line, 12) && Given(line, 13);
    if (!level && !wind) {
        if (altitude) gate.altitude = a;
        return;
    }
    if (level) {
        const double t = frame::Rounded(Number(line, 2), 1);
        const int16_t n = AddLevel(Snd.PresLvl);
        Snd.PRS(n) = vb::CSng(p);
        Snd.TMP(n) = vb::CSng(t);
        Snd.DPT(n) = Given(line, 3) ? frame::DewPointFromRH(p, t, Number(line, 3)) : kMissingDewPoint;

        std::string clock = vb::Trim(Field(line, 1));
        if (vb::Len(clock) == 5) clock = "0" + clock;
        const double seconds =
            vb::CLng(3600 * vb::CDbl(vb::Mid(clock, 1, 2)) + 60 * vb::CDbl(vb::Mid(clock, 3, 2)) + vb::CDbl(vb::Mid(clock, 5, 2)));
        LevelTrack.LevelSeconds(n) = n > 1 ? sondeclock::ClockAfter(seconds, LevelTrack.LevelSeconds(n - 1)) : seconds;

        const std::string north = vb::Trim(Field(line, 7)), east = vb::Trim(Field(line, 9));
        const double lat = Angle(Field(line, 6)), lon = Angle(Field(line, 8));
        LevelTrack.LevelLat(n) = north == "N" ? lat : -lat;
        LevelTrack.LevelLon(n) = east == "E" ? lon : -lon;
        if (n == 1) {
            Snd.LatDM = std::fabs(LevelTrack.LevelLat(1));
            Snd.LatHem = north;
            Snd.LonDM = std::fabs(LevelTrack.LevelLon(1));
            Snd.LonHem = east;
        }
    }
    if (altitude) {
        gate.altitude = a;
        // The station stands at the lowest line, whatever its wind.
        if (!gate.elevation) {
            Snd.ElevM = vb::CSng(a);
            gate.elevation = true;
        }
    }
    if (level != wind) gate.paired = false;
    if (!wind) return;
    // A direction that rounds to 0 is north, stored as 360 as every 0 (it dropped the line).
    const int16_t w = AddLevel(Snd.WindLvl);
    Snd.HGT(w) = a - Snd.ElevM;
    Snd.DIR(w) = vb::CInt(frame::Direction360(vb::RoundEven(Number(line, 12))));
    Snd.SPD(w) = vb::CSng(frame::Rounded(vb::Val(Field(line, 13)), 1));
}

}  // namespace

void LoadKomolineKEPL() {
    WHATSUB("LoadKomolineKEPL");
    Load.FileFormat = Snd.DataForm_s;
    frame::Status("Reading data . . .");
    Gate gate;
    bool paired = true;
    try {
        Snd.LatHem.clear();
        Snd.LonHem.clear();
        Snd.ElevM = kNoElevation;
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const long count = static_cast<long>(lines.size());
        long first = 0;
        for (long k = 1; k <= count && first == 0; ++k)
            if (IsHeading(lines[static_cast<std::size_t>(k - 1)])) first = k + 1;
        frame::SizeLevels(count - first + 1, frame::PT | frame::Winds | frame::Track);
        // The header is every line before the heading (every line of a file without one).
        const long heading = first > 0 ? first - 1 : count + 1;
        std::string date;
        for (long k = 1; k < heading; ++k) HeaderLine(lines[static_cast<std::size_t>(k - 1)], date);
        if (first > 0) {
            frame::CopyToRetrieve(Paths.DriveFileName);
            const std::vector<std::string> copy = frame::FileLines(frame::RetrievePath());
            Snd.PresLvl = Snd.WindLvl = Snd.PresLvlX = 0;
            for (long k = first; k <= static_cast<long>(copy.size()); ++k) {
                // A line that faults leaves no level of its own.
                const int16_t levels = Snd.PresLvl, winds = Snd.WindLvl;
                try {
                    DataLine(copy[static_cast<std::size_t>(k - 1)], gate);
                    paired = gate.paired;
                } catch (const vb::RuntimeError&) {
                    Snd.PresLvl = levels;
                    Snd.WindLvl = winds;
                    throw;
                }
            }
        }
    } catch (const vb::RuntimeError&) {
        // The levels decoded before the faulty line stay.
    }
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    Snd.CSVLevelSource = 2;
    Snd.ElevF = vb::CSng(Snd.ElevM / kFeetToMetres);
    LevelTrack.HasLevelPositions = -1;
    if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
    sondeclock::SecondsSinceFirstLevel(Snd.PresLvl);
    // Winds not of their levels' lines stand at their own heights.
    if (paired) CommonLevelsWinds();
    frame::DTG2FromInfo();
}

}  // namespace velt
