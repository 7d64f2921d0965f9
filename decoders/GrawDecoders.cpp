// The text files GRAW ground systems write for one flight: the sounding report (a header with
// "Date:" and "Altitude [m]" lines, a heading that begins "Time[min:sec]" or "Time[sec]") and the
// profile data table (a heading that begins "Time", its labels with a blank before the unit
// bracket). A column's value is the text of fixed width from one character before its label.
// The heading's units decide the conversions: speed "m/s", "kn" or "km/h", geopotential "m'" or
// "ft'". Both decoders keep the levels read before a fault.
#include <string>
#include <vector>

#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "decoders/SondeTrackDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr float kNoElevation = -999;
constexpr double kKnotsPerKmh = 0.539593;
constexpr const char* kUnreadable = "??????????";

// The labels of one of the two layouts.
struct Labels {
    const char *pressure, *pressureHpa, *temperature, *dewPoint, *humidity, *geopotential, *direction, *speed, *lat, *lon;
    const char *metresPerSecond, *knots, *kmh, *metres, *feet;
};
const Labels kReport = {"P[mB]",    "P[hPa]",  "T[C]",      "Dew[C]",     "U[%]",        "GeoPot[", "Wdir[Grd]", "Wsp[",
                        "Lat",      "Lon",     "Wsp[m/s]",  "Wsp[kn]",    "Wsp[km/h]",   "GeoPot[m']", "GeoPot[ft']"};
const Labels kTable = {"P [",       "P [",       "T [",        "Dew [",         "U [%]",        "Geo Pot [", "Wdir [", "Wsp [",
                       "Lat [",     "Lon [",     "Wsp [m/s]",  "Wsp [kn]",      "Wsp [km/h]",   "Geo Pot [m']", "Geo Pot [ft']"};

// What the heading line says: its line number (0 until found), the label positions and units.
struct Heading {
    long line = 0;
    long pressure = 0, temperature = 0, humidity = 0, geopotential = 0, direction = 0, speed = 0, lat = 0, lon = 0;
    bool relativeHumidity = false;  // the humidity column is U[%], not the dew point
    std::string speedUnit;          // "m/s", "kts", "kph" or none (knots)
    std::string heightUnit;         // "m", "ft" or none
    bool minutes = false;           // the report's time is minutes:seconds
};

// The labels of the heading; false when a column the decoder needs or the height unit is not
// there. The report looks its position columns up only in an accepted heading.
bool ReadHeading(const std::string& line, const Labels& l, bool table, Heading& h) {
    h.pressure = vb::InStr(line, l.pressure);
    if (h.pressure == 0) h.pressure = vb::InStr(line, l.pressureHpa);
    h.temperature = vb::InStr(line, l.temperature);
    h.humidity = vb::InStr(line, l.dewPoint);
    h.relativeHumidity = h.humidity == 0;
    if (h.relativeHumidity) h.humidity = vb::InStr(line, l.humidity);
    h.geopotential = vb::InStr(line, l.geopotential);
    h.direction = vb::InStr(line, l.direction);
    h.speed = vb::InStr(line, l.speed);
    if (Contains(line, l.metresPerSecond)) h.speedUnit = "m/s";
    if (Contains(line, l.knots)) h.speedUnit = "kts";
    if (Contains(line, l.kmh)) h.speedUnit = "kph";
    if (Contains(line, l.metres)) h.heightUnit = "m";
    else if (Contains(line, l.feet)) h.heightUnit = "ft";
    if (table) {
        h.lat = vb::InStr(line, l.lat);
        h.lon = vb::InStr(line, l.lon);
    }
    const bool accepted = !h.heightUnit.empty() && h.pressure && h.temperature && h.humidity && h.direction && h.speed &&
                          (!table || (h.lat && h.lon));
    if (accepted && !table) {
        h.lat = vb::InStr(line, l.lat);
        h.lon = vb::InStr(line, l.lon);
    }
    return accepted;
}

void FormatError() {
    DecoderNotice("One of the data columns probably contains different units than expected." + std::string(vb::CrLf2) +
                      "Contact NIV for assistance.",
                  platform::style::Exclamation, "GRAW format errorr");
    Paths.DataFileName.clear();
}

// The value of the column whose label stands at `label`: `width` characters from one before it.
std::string Column(const std::string& line, long label, long width) { return frame::Span(line, label - 1, width); }

struct Gate {
    double pressure = 99999;  // a PT level needs a pressure below the lowest so far
    double height = -1;       // a wind level needs a height above the highest so far
    // The table: the height of the line that made the first PT level, the sounding's lowest
    // line, where it gives one; and whether every line gave both its level and its wind or
    // neither.
    bool surfaceKnown = false;
    double surface = 0;
    bool paired = true;
};

double Speed(double value, const std::string& unit) {
    if (unit == "m/s") return frame::Rounded(frame::Knots(value), 1);
    if (unit == "kph") return frame::Rounded(value * kKnotsPerKmh, 1);
    return value;  // knots
}

// The line's wind at height z: where the height rises and the line gives direction and speed
// (a line without its temperature keeps its wind, in the table too).
void Wind(const std::string& line, const Heading& h, Gate& gate, bool heightGiven, double z) {
    if (!heightGiven || !(z < 99999 && z > gate.height)) return;
    gate.height = z;
    const std::string direction = Column(line, h.direction, 5), speedText = Column(line, h.speed, 5);
    if (Contains(direction, "--") || vb::Trim(direction).empty() || Contains(speedText, "--") || vb::Trim(speedText).empty()) return;
    const double dir = frame::Direction360(vb::Val(direction));
    const double speed = vb::Val(speedText);
    const int16_t w = AddLevel(Snd.WindLvl);
    Snd.HGT(w) = z;
    Snd.DIR(w) = vb::CInt(dir);
    Snd.SPD(w) = vb::CSng(Speed(speed, h.speedUnit));
}

// One data line; false when its pressure of 0 ends the data.
bool DataLine(const std::string& line, const Heading& h, Gate& gate, bool table) {
    const double p = vb::Val(Column(line, h.pressure, 7));
    if (p == 0) return false;
    bool noTemperature = false;
    const int16_t levelsBefore = Snd.PresLvl, windsBefore = Snd.WindLvl;
    if (p < gate.pressure) {
        gate.pressure = p;
        // A blank field is as missing as "--" (read as 0 it was a 0 deg C level, a calm, a
        // north wind; a blank humidity ended the report).
        const std::string temperature = Column(line, h.temperature, 6);
        noTemperature = Contains(temperature, "--") || vb::Trim(temperature).empty();
        if (!noTemperature) {
            const double t = vb::Val(temperature);
            const std::string humidity = Column(line, h.humidity, 6);
            float dew = kMissingDewPoint;
            if (!Contains(humidity, "--") && !vb::Trim(humidity).empty()) {
                const double v = vb::CDbl(humidity);
                dew = h.relativeHumidity ? frame::DewPointFromRH(p, t, v) : vb::CSng(v);
            }
            const int16_t i = AddLevel(Snd.PresLvl);
            Snd.PRS(i) = vb::CSng(p);
            Snd.TMP(i) = vb::CSng(t);
            Snd.DPT(i) = dew;
            if (!table) {
                const std::string clock = vb::Left(line, 5);
                LevelTrack.LevelSeconds(i) = h.minutes ? TimeToSeconds("00:" + clock) : vb::CLng(vb::CDbl(clock));
                const double lat = vb::Val(Column(line, h.lat, 10)), lon = vb::Val(Column(line, h.lon, 10));
                LevelTrack.LevelLat(i) = lat;
                LevelTrack.LevelLon(i) = lon;
                if (i == 1) {
                    frame::SetLatitude(lat);
                    frame::SetLongitude(lon);
                }
            }
        }
    }

    const std::string height = Column(line, h.geopotential, 7);
    const bool heightGiven = !vb::Trim(height).empty();
    const double z = heightGiven ? vb::RoundEven(vb::Val(height)) : 0;
    // The table's station stands at its lowest line, the first level's, whatever its wind.
    if (table && levelsBefore == 0 && Snd.PresLvl == 1 && heightGiven && z < 99999) {
        gate.surfaceKnown = true;
        gate.surface = z;
    }
    Wind(line, h, gate, heightGiven, z);
    if (table && (Snd.PresLvl > levelsBefore) != (Snd.WindLvl > windsBefore)) gate.paired = false;
    return true;
}

// The table's newest PT level takes the position and time of every line read after it.
void TablePosition(const std::string& line, const Heading& h) {
    const long i = Snd.PresLvl;
    LevelTrack.LevelLat(i) = vb::CDbl(Column(line, h.lat, 9));
    LevelTrack.LevelLon(i) = vb::CDbl(Column(line, h.lon, 10));
    if (i == 1) {
        frame::SetLatitude(LevelTrack.LevelLat(i));
        frame::SetLongitude(LevelTrack.LevelLon(i));
    }
    LevelTrack.LevelSeconds(i) = vb::CLng(vb::CDbl(vb::Trim(vb::Left(line, 8))));
}

// The second pass over retrieve.dat, the copy the first pass wrote.
void ReadData(const Heading& h, long lineCount, bool table, Gate& gate) {
    frame::SizeLevels(lineCount - h.line + 1, frame::PT | frame::Winds | frame::Track);
    Snd.PresLvl = Snd.WindLvl = Snd.PresLvlX = 0;
    const std::vector<std::string> lines = frame::FileLines(frame::RetrievePath());
    for (long k = 1; k <= static_cast<long>(lines.size()); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        if (k > h.line && !Contains(line, kUnreadable) && !DataLine(line, h, gate, table)) break;
        if (table && Snd.PresLvl >= 1) TablePosition(line, h);
    }
}

void GrawEnd(const Heading& h) {
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.CSVLevelSource = 2;
    if (Snd.ElevM == kNoElevation) {
        Snd.ElevM = 0;
        Snd.ElevF = 0;
        Snd.ElevUnknown = 1;
    } else {
        Snd.ElevF = vb::CSng(Snd.ElevM / kFeetToMetres);
        Snd.ElevUnknown = 0;
    }
    LevelTrack.HasLevelPositions = -1;
    if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
    if (h.heightUnit == "ft")
        for (long w = 1; w <= Snd.WindLvl; ++w) Snd.HGT(w) = frame::Rounded(frame::FeetToMetres(Snd.HGT(w)), 1);
}

void Begin(const char* name) {
    WHATSUB(name);
    Load.FileFormat = Snd.DataForm_s;
    frame::Status("Reading data . . .");
    Snd.LatHem.clear();
    Snd.LonHem.clear();
    Snd.ElevM = kNoElevation;
}

}  // namespace

void LoadGRAW() {
    Begin("LoadGRAW");
    Heading h;
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        std::string number, date, text;
        for (long k = 1; k <= static_cast<long>(lines.size()); ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k - 1)];
            text += line + "\r";
            if (h.line == 0 && (vb::Left(line, 13) == "Time[min:sec]" || vb::Left(line, 9) == "Time[sec]")) {
                h.minutes = !Contains(line, "[sec]");
                h.line = k;
                if (!ReadHeading(line, kReport, false, h)) {
                    FormatError();
                    return;
                }
            }
            if (date.empty() && vb::Left(line, 5) == "Date:") {
                // A "Date:" line without "Number" is a fault.
                const long at = vb::InStr(line, "Number");
                date = vb::Trim(vb::Left(line, at - 1));
                number = vb::Trim(vb::Mid(line, at));
            }
            if (Snd.ElevM == kNoElevation && vb::Left(line, 12) == "Altitude [m]")
                Snd.ElevM = vb::CSng(vb::CDbl(vb::Mid(line, vb::InStr(line, ":") + 2)));
        }
        if (h.line > 0) {
            Snd.VELTINFO = vb::Trim(vb::Replace(number + " - " + date, "\t", " "));
            frame::WriteRetrieveJoined(text);
            Gate gate;
            ReadData(h, static_cast<long>(lines.size()), false, gate);
        }
    } catch (const vb::RuntimeError&) {
        // The levels read so far stay.
    }
    GrawEnd(h);
    // The report's heights are geopotential above sea level, the sounding's stand above the
    // station: counted from sea level once more they were twice the station's height too high.
    if (Snd.ElevUnknown == 0)
        for (long w = 1; w <= Snd.WindLvl; ++w) Snd.HGT(w) -= Snd.ElevM;
    // "Date: dd.mm.yyyy time: hh:mm:ss"
    const long i = vb::InStr(Snd.VELTINFO, "Date:"), j = vb::InStr(Snd.VELTINFO, "time:");
    if (i > 0 && j > 0)
        Snd.SoundingDTG2 = frame::DTG2(vb::Mid(Snd.VELTINFO, i + 12, 4) + "-" + vb::Mid(Snd.VELTINFO, i + 9, 2) + "-" +
                                       vb::Mid(Snd.VELTINFO, i + 6, 2) + " " + vb::Mid(Snd.VELTINFO, j + 6, 8));
}

void LoadGRAW_Table() {
    Begin("LoadGRAW_Table");
    Snd.VELTINFO = "GRAW ProfileDataTable";
    Heading h;
    Gate gate;
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        std::string text;
        for (long k = 1; k <= static_cast<long>(lines.size()); ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k - 1)];
            text += line + "\r";
            if (h.line == 0 && vb::Left(line, 4) == "Time") {
                h.line = k;
                if (!ReadHeading(line, kTable, true, h)) {
                    FormatError();
                    return;
                }
            }
        }
        if (h.line > 0) {
            frame::WriteRetrieveJoined(text);
            ReadData(h, static_cast<long>(lines.size()), true, gate);
            // Heights above the station, the lowest line's height (the first wind's where that
            // line gives none), in the table's own unit: the first wind's height moved the
            // whole sounding up when the surface line had no wind.
            if (gate.surfaceKnown || Snd.WindLvl > 0) {
                const double base = gate.surfaceKnown ? gate.surface : Snd.HGT(1);
                Snd.ElevM = vb::CSng(h.heightUnit == "ft" ? frame::FeetToMetres(base) : base);
                for (long w = 1; w <= Snd.WindLvl; ++w) Snd.HGT(w) -= base;
            }
        }
    } catch (const vb::RuntimeError&) {
        // The levels read so far stay, their heights as read.
        if (Snd.WindLvl > 0 && Snd.ElevM == kNoElevation)
            Snd.ElevM = vb::CSng(h.heightUnit == "ft" ? frame::FeetToMetres(Snd.HGT(1)) : Snd.HGT(1));
    }
    GrawEnd(h);
    // As many winds as levels from different lines are no pairs: each wind stands at its height.
    if (gate.paired) CommonLevelsWinds();
}

}  // namespace velt
