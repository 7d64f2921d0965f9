// Model-derived profiles of several soundings per file: NCAR/4DWX virtual soundings (a header
// of "lat,long=", "SFALT," and a column line per sounding, then fixed-width data lines found
// from their decimal points), ECMWF deterministic wind tables (one 6-character column per
// pressure level, one row per forecast time) and Tephis files of the GEM regional model (one
// comma-separated line per element, pressure and forecast hour).
#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "analysis/StandardAtmosphere.h"
#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderWarnings.h"
#include "decoders/WebModelDecoders.h"
#include "diagram/Transforms.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kVirtualLevels = 400;
constexpr long kEcmwfColumns = 100;
constexpr long kTephisLevels = 100;
// Metres per second to knots, as the model profiles have always been converted.
constexpr double kKnotsPerMs = 1.943846;
// DewPointCalc answers -999 for a humidity it cannot use; anything this low is no dew point.
constexpr double kNoDewPoint = -200;

// ---- NCAR/4DWX ----------------------------------------------------------------------------

// The "lat,long=" line: the time label in its first 14 characters, the latitude in the 7
// characters from L-16 and the longitude in the 8 from L-8 (L the line's length).
void VirtualPosition(const std::string& line) {
    const long length = vb::Len(line);
    frame::SetLatitude(vb::Val(frame::Span(line, length - 16, 7)));
    frame::SetLongitude(vb::Val(frame::Span(line, length - 8, 8)));
    Snd.VELTINFO = vb::Left(line, 14) + " // Lat:" + vb::Str(Snd.LatDM) + Snd.LatHem + "  Lon:" + vb::Str(Snd.LonDM) + Snd.LonHem;
}

// The data lines of one virtual sounding, cut at the points of its first data line that holds
// all six (a surface line without its wind holds four: its columns taken, the pressure was cut
// in the wrong place and the sounding lost).
class VirtualTable {
public:
    void fix(const std::string& line) {
        for (long k = 1; k <= 6; ++k) dot_[k] = frame::NthDot(line, k);
    }
    // Adds the line as the next level; false when its pressure ends the table. A blank field is
    // no value: a line without its temperature gives no level, one without its humidity no dew
    // point, one without its height, speed or direction no wind (read as 0 they were a 0 deg C
    // level, a dew point of a dry 0 %, a north wind or a calm, or a height that did not rise).
    bool add(const std::string& line) {
        const double pressure = frame::Rounded(vb::Val(frame::Span(line, dot_[6] - 4, 7)), 1);
        if (pressure < 1) return false;
        const auto field = [&](long dot, long back, long width) { return frame::Span(line, dot - back, width); };
        const std::string heightText = field(dot_[1], 5, 7), tText = field(dot_[2], 4, 7), rhText = field(dot_[3], 3, 6),
                          speedText = field(dot_[4], 3, 6), dirText = field(dot_[5], 3, 6);
        const bool first = !based_;
        const bool heightGiven = first || !frame::BlankField(heightText);
        double height = 0;  // the first line stands at the ground whatever the file says there
        if (!first && heightGiven) {
            height = vb::RoundEven(vb::CDbl(heightText));
            if (height <= lastHeight_) {
                DecoderWarning("Level #" + vb::Str(n_ + 1) + " is vertically inconsistent and will be skipped.",
                              platform::style::OKOnly, "Height problem . . .");
                return true;
            }
        }
        based_ = true;
        if (heightGiven) lastHeight_ = height;
        if (!frame::BlankField(tText)) {
            const long n = ++n_;
            Snd.PRS(n) = static_cast<float>(pressure);
            const double t = frame::Rounded(vb::Val(tText), 1);
            Snd.TMP(n) = static_cast<float>(t);
            if (frame::BlankField(rhText)) {
                Snd.DPT(n) = kMissingDewPoint;
            } else {
                const double rh = std::min(vb::Val(rhText), 100.0);
                const double td = DewPointCalc(pressure, t, static_cast<float>(rh), 0, "RH");
                Snd.DPT(n) = td <= kNoDewPoint ? kMissingDewPoint : static_cast<float>(td > t ? t : frame::Rounded(td, 1));
            }
        }
        if (heightGiven && !frame::BlankField(speedText) && !frame::BlankField(dirText)) {
            const long w = ++w_;
            Snd.HGT(w) = height;
            Snd.SPD(w) = vb::CInt(vb::Val(speedText) * kKnotsPerMs);
            Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(vb::Val(dirText))));
        }
        return true;
    }
    long count() const { return n_; }
    long winds() const { return w_; }

private:
    long n_ = 0, w_ = 0;
    long dot_[7] = {};
    bool based_ = false;
    double lastHeight_ = 0;
};

// The line whose decimal points give the table's columns: the first data line at `from`, or,
// when it holds fewer than six, the first line after it up to the next sounding's header that
// holds six, when each of the first line's points stands at one of its.
const std::string& LayoutLine(const std::vector<std::string>& lines, std::size_t from) {
    const std::string& first = lines[from];
    const long points = std::count(first.begin(), first.end(), '.');
    if (points >= 6) return first;
    for (std::size_t i = from + 1; i < lines.size() && !Contains(lines[i], "lat,long="); ++i) {
        if (std::count(lines[i].begin(), lines[i].end(), '.') < 6) continue;
        bool same = true;
        for (long k = 1; same && k <= points; ++k) {
            const long at = frame::NthDot(first, k);
            same = at <= vb::Len(lines[i]) && lines[i][static_cast<std::size_t>(at - 1)] == '.';
        }
        return same ? lines[i] : first;
    }
    return first;
}

// ---- ECMWF winds ------------------------------------------------------------------------

// The number after `key` up to the first blank after its decimal point.
double KeyedNumber(const std::string& line, std::string_view key) {
    const long from = vb::InStr(line, key) + vb::Len(key);
    const long dot = vb::InStr(from, line, ".");
    const long blank = dot > 0 ? vb::InStr(dot, line, " ") : 0;
    return vb::CDbl(blank > 0 ? frame::Span(line, from, blank - from) : vb::Mid(line, from));
}

struct EcmwfLevel {
    long column = 0;
    double height = 0;
};

// The valid time of a row key "Tue 12Z 05 Jun": the clock's year, the key's month, day, hour.
std::string EcmwfValidTime(const std::string& key) {
    int16_t month = 0;
    MonthTable_s(month, vb::Mid(key, 12, 3));
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900) + "-" + vb::Format(month, "00") + "-" + vb::Mid(key, 9, 2) + " " +
           vb::Mid(key, 5, 2) + ":00:00";
}

// ---- Tephis -------------------------------------------------------------------------------

// The value after `key` ("lat=") up to the next comma, where the key stands from position 2 on.
bool TephisKey(const std::string& line, std::string_view key, double& value) {
    const long at = vb::InStr(line, key);
    if (at < 2) return false;
    const long from = at + vb::Len(key);
    const long comma = vb::InStr(from, line, ",");
    value = vb::CDbl(comma > 0 ? frame::Span(line, from, comma - from) : vb::Mid(line, from));
    return true;
}

}  // namespace

void LoadNCAR4DWX() {
    frame::Enter("LoadNCAR4DWX");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    try {
        frame::SizeLevels(kVirtualLevels, frame::PT | frame::Winds);
        Snd.ElevM = -999;
        // Of a listed file the chosen sounding starts at its "lat,long=" line.
        std::size_t i = 0;
        if (Index.NumVelts != 1) i = static_cast<std::size_t>(Load.SoundingStartLines(Index.SoundingNum) - 1);
        std::string text;
        VirtualTable table;
        bool headerDone = false, columnLine = false, inData = false;
        for (; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const bool position = Contains(line, "lat,long="), elevation = Contains(line, "SFALT,");
            // Once its data lines have begun, the next sounding's header ends this one: files
            // without a blank line between two soundings would otherwise mix them.
            if (position && inData) break;
            text += line + "\r";
            if (position || elevation) {
                inData = false;
                if (position) VirtualPosition(line);
                if (elevation) {
                    if (i + 1 >= lines.size()) break;
                    const std::string& value = lines[++i];
                    text += value + "\r";
                    Snd.ElevM = static_cast<float>(vb::Val(vb::Left(value, 5)));
                    Snd.ElevF = vb::CInt(Snd.ElevM / 0.3048);
                    headerDone = true;
                    columnLine = true;
                }
                continue;
            }
            if (!inData) {
                if (!headerDone) continue;
                if (columnLine) {
                    columnLine = false;  // the column line
                    continue;
                }
                table.fix(LayoutLine(lines, i));
                inData = true;
            }
            if (!table.add(line)) break;
        }
        Snd.PresLvl = static_cast<int16_t>(table.count());
        Snd.WindLvl = static_cast<int16_t>(table.winds());
        frame::TrimLevels(frame::PT | frame::Winds);
        frame::WriteRetrieveJoined(text);
        if (vb::Mid(Snd.VELTINFO, 14, 1) == "Z")
            Snd.SoundingDTG2 = frame::DTG2(vb::Left(Snd.VELTINFO, 10) + " " + vb::Mid(Snd.VELTINFO, 12, 2) + ":00:00");
        Snd.CSVLevelSource = 2;
        Snd.ElevUnknown = 0;
    } catch (const vb::RuntimeError&) {
        // Nothing decoded: the counts never stand over arrays that were not filled.
        Snd.PresLvl = Snd.WindLvl = 0;
    }
}

void LoadECMWFwind() {
    frame::Enter("LoadECMWFwind");
    Snd.VELTINFO = "ECMWF for ";
    Snd.SoundingDTG2.clear();
    const std::string key = Load.c_s;
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        frame::SizeLevels(kEcmwfColumns, frame::Winds);
        std::vector<EcmwfLevel> levels;
        std::string station, text;
        const std::string* row = nullptr;
        for (const std::string& line : lines) {
            text += line + "\n";
            if (vb::Left(line, 14) == key) {
                row = &line;
                break;
            }
            if (vb::Left(line, 14) == "ECMWF Determin") {
                const long name = vb::InStr(line, "FOR:") + 5;
                const long blank = vb::InStr(name, line, " ");
                station = blank > 0 ? frame::Span(line, name, blank - name) : vb::Mid(line, name);
                frame::SetLatitude(KeyedNumber(line, "LAT="));
                frame::SetLongitude(KeyedNumber(line, "LON="));
                Snd.ElevF = vb::CSng(vb::CDbl(vb::Mid(line, vb::InStr(line, "ELE=") + 5)));
                Snd.ElevM = vb::CInt(Snd.ElevF * 0.3048);
            } else if (vb::Left(line, 5) == "PRESS") {
                levels.clear();
                double previous = 0;
                for (long c = 0; c < kEcmwfColumns; ++c) {
                    const long column = 16 + 6 * c;
                    const std::string cell = vb::Trim(vb::Mid(line, column, 6));
                    if (column > vb::Len(line) || cell.empty()) break;
                    if (cell == "SFC") {
                        levels.assign(1, {column, 0});
                        previous = Scaler(Snd.ElevF, "FEET", "P");
                        continue;
                    }
                    const double p = vb::CInt(vb::CDbl(cell));
                    if (p >= previous) continue;
                    levels.push_back({column, vb::RoundEven(GPM(static_cast<float>(p), 0)) - Snd.ElevM});
                    previous = p;
                }
                Snd.WindLvl = static_cast<int16_t>(levels.size());
            }
        }
        Snd.VELTINFO += station + " / " + key;
        if (row) {
            Snd.SoundingDTG2 = frame::DTG2(EcmwfValidTime(key));
            Snd.VELTINFO += " / " + Snd.SoundingDTG2;
            long n = 0;
            for (const EcmwfLevel& level : levels) {
                const std::string cell = vb::Trim(vb::Mid(*row, level.column, 6));
                // A group is five digits: one with a blank among them lacks its direction or its
                // speed and gives no wind (read as it stood, the blank moved the speed's digits
                // into the direction, or stopped the table's reading).
                if (vb::Len(cell) != 5 || Contains(cell, " ")) continue;
                ++n;
                Snd.DIR(n) = static_cast<int16_t>(frame::Direction360(vb::CInt(vb::CDbl(vb::Left(cell, 3)))));
                Snd.SPD(n) = static_cast<float>(vb::CInt(vb::CDbl(vb::Right(cell, 2))));
                Snd.HGT(n) = level.height;
            }
            Snd.WindLvl = static_cast<int16_t>(n);
            frame::SizeLevels(0, frame::PT);
            frame::TrimLevels(frame::Winds);
            frame::WriteRetrieveJoined(text);
        } else {
            // No row of that time: the columns alone are no winds.
            Snd.WindLvl = 0;
        }
    } catch (const vb::RuntimeError&) {
        Snd.WindLvl = 0;
    }
    Snd.HT.redim(0);
}

void LoadTephis() {
    frame::Enter("LoadTephis");
    frame::SizeLevels(kTephisLevels, frame::PT | frame::Winds);
    // The list lines read "GEM regional forecast:48 hours": the hour follows "forecast:".
    const long label = vb::InStr(Snd.VELTINFO, "forecast:");
    const long wanted = label > 0 ? static_cast<long>(vb::Val(vb::Mid(Snd.VELTINFO, label + 9))) : 0;
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveD + Snd.VELTNAME);
    std::string text;
    for (std::size_t i = 0; i < 3 && i < lines.size(); ++i) text += lines[i] + "\r";
    const std::string first = lines.empty() ? std::string() : lines[0];
    double lat = 0, lon = 0;
    if (TephisKey(first, "lat=", lat)) frame::SetLatitude(lat);
    if (TephisKey(first, "lon=", lon)) frame::SetLongitude(lon);
    Snd.LatLonFormat = "dec";
    std::string run;
    if (Contains(first, "lat=")) {
        const long comma = frame::NthOf(first, ",", 4);
        if (comma > 0) run = frame::Span(first, comma + 1, 10);
    }
    // The depression of each level, formed into a dew point once its temperature is known too.
    std::vector<double> depression(kTephisLevels + 1, 0);
    std::vector<bool> hasDepression(kTephisLevels + 1, false), hasTemperature(kTephisLevels + 1, false);
    std::vector<bool> hasSpeed(kTephisLevels + 1, false), hasDirection(kTephisLevels + 1, false), hasHeight(kTephisLevels + 1, false);
    long n = 0;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string element = vb::Left(line, 2);
        if (element != "TT" && element != "ES" && element != "UV" && element != "WD" && element != "GZ") continue;
        long pressure = 0;
        double value = 0;
        try {
            const std::string fields = vb::Mid(line, 4);
            pressure = vb::CInt(vb::CDbl(frame::NthField(fields, 1, ',')));
            if (vb::CInt(vb::CDbl(frame::NthField(fields, 2, ','))) != wanted) continue;
            // An empty value is no value: the line gives nothing (read as a fault it ended the
            // reading, every level above lost).
            const std::string v = frame::NthField(fields, 3, ',');
            if (vb::Trim(v).empty()) continue;
            value = frame::Rounded(vb::CDbl(v), 1);
        } catch (const vb::RuntimeError&) {
            break;  // ends the reading; the levels so far stand
        }
        text += line + "\r";
        long at = 0;
        for (long k = 1; k <= n && at == 0; ++k)
            if (Snd.PRS(k) == pressure) at = k;
        if (at == 0) {
            at = ++n;  // past the capacity: the array's own error reaches the caller
            Snd.PRS(at) = static_cast<float>(pressure);
            Snd.DPT(at) = kMissingDewPoint;
        }
        if (element == "TT") {
            Snd.TMP(at) = static_cast<float>(value);
            hasTemperature[static_cast<std::size_t>(at)] = true;
        } else if (element == "ES") {
            depression[static_cast<std::size_t>(at)] = value;
            hasDepression[static_cast<std::size_t>(at)] = true;
        } else if (element == "UV") {
            Snd.SPD(at) = static_cast<float>(value);
            hasSpeed[static_cast<std::size_t>(at)] = true;
        } else if (element == "WD") {
            Snd.DIR(at) = static_cast<int16_t>(frame::Direction360(vb::CInt(value)));
            hasDirection[static_cast<std::size_t>(at)] = true;
        } else {
            Snd.HGT(at) = vb::RoundEven(10 * value);
            hasHeight[static_cast<std::size_t>(at)] = true;
        }
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    if (n > 0) {
        for (long k = 1; k <= n; ++k) {
            const auto at = static_cast<std::size_t>(k);
            if (hasDepression[at] && hasTemperature[at])
                Snd.DPT(k) = static_cast<float>(frame::CapDewPoint(Snd.TMP(k) - depression[at], Snd.TMP(k)));
        }
        // The station stands at the lowest level's height, every height above it (the heights
        // were taken from the lowest level only below 1000 m, else from 1000 m, with the station
        // at 0 m: a profile whose lowest level stands at 345 m was drawn 345 m low).
        double lowest = 0;
        bool based = false;
        for (long k = 1; k <= n; ++k)
            if (hasHeight[static_cast<std::size_t>(k)] && (!based || Snd.HGT(k) < lowest)) {
                lowest = Snd.HGT(k);
                based = true;
            }
        Snd.ElevM = static_cast<float>(lowest);
        // A pressure without its temperature gives no level, one without its height, direction
        // or speed no wind (read as 0 they were a 0 deg C level, a calm or a wind at the ground).
        long levels = 0, winds = 0;
        for (long k = 1; k <= n; ++k) {
            const auto at = static_cast<std::size_t>(k);
            if (hasHeight[at] && hasDirection[at] && hasSpeed[at]) {
                ++winds;
                Snd.HGT(winds) = Snd.HGT(k) - lowest;
                Snd.DIR(winds) = Snd.DIR(k);
                Snd.SPD(winds) = Snd.SPD(k);
            }
            if (hasTemperature[at]) {
                ++levels;
                Snd.PRS(levels) = Snd.PRS(k);
                Snd.TMP(levels) = Snd.TMP(k);
                Snd.DPT(levels) = Snd.DPT(k);
            }
        }
        Snd.PresLvl = static_cast<int16_t>(levels);
        Snd.WindLvl = static_cast<int16_t>(winds);
        frame::TrimLevels(frame::PT | frame::Winds);
        Snd.ElevUnknown = 0;
        Load.FileFormat = "OTHER";
        frame::WriteRetrieveJoined(text);
    }
    if (vb::Len(run) == 10) {
        // A field that is no whole number a date holds ("48E8" for the year) gives no run time.
        const std::optional<int16_t> year = FieldWhole(vb::Val(vb::Left(run, 4))), month = FieldWhole(vb::Val(vb::Mid(run, 5, 2))),
                                     day = FieldWhole(vb::Val(vb::Mid(run, 7, 2))), hour = FieldWhole(vb::Val(vb::Mid(run, 9, 2)));
        if (year && month && day && hour) {
            const vb::Date runTime =
                vb::DateSerial(*year, *month, *day) + vb::TimeSerial(*hour + static_cast<int>(wanted), 0, 0);
            Snd.SoundingDTG2 = "DTG: " + DateToText(runTime);
        }
    }
}

}  // namespace velt
