// The EDT listing of the Vaisala sounding systems ("Vaisala EDT", "Vaisala EDTarchive"): header
// lines, a line of 18 asterisks, then one 9-character-column line per time step two lines below
// it (kelvin, -32768 missing). Temperature and wind levels are counted apart: a line without
// temperature or pressure gives neither, one without wind keeps its temperature level. The
// position columns move 10 characters right in listings whose "El" column stands below the first
// dashed line. A second "Information" block is a second sounding, which is not read.
//
// The EDT level output with GPS ("Vaisala EDT_GPS") and the older EDT listing ("Vaisala EDT2",
// "/" for a missing value) give one level of each kind per kept line, and keep a line only while
// pressure falls and height rises.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderWarnings.h"
#include "decoders/LevelCount.h"
#include "decoders/VaisalaDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissingMark = -32768;
constexpr double kNoPosition = 32768;

// A numeric field; a blank one is the missing mark: no value, where read as a number it failed
// the whole file.
double Field(const std::string& line, long start, long width = 9) {
    const std::string field = frame::Span(line, start, width);
    return frame::BlankField(field) ? kMissingMark : vb::CDbl(vb::Trim(field));
}

// The header text after the first colon and the character after it.
std::string AfterColon(const std::string& line) { return vb::Mid(line, vb::InStr(line, ":") + 2); }

// A line holding "El" anywhere after the first dashed line: the wide position columns.
long PositionShift(const std::vector<std::string>& lines) {
    bool dashed = false;
    for (const std::string& line : lines) {
        if (dashed && Contains(line, "El")) return 10;
        dashed = dashed || Contains(line, "----------");
    }
    return 0;
}

// "20yy-mm-dd hh:mm:00" from the listing's day, English month name, two-digit year, hours and
// minutes.
std::string GroupOf(const std::string& day, const std::string& month, const std::string& year, const std::string& hours,
                    const std::string& minutes) {
    int16_t number = 0;
    MonthTable_s(number, month);
    return "20" + year + "-" + vb::Format(number, "00") + "-" + day + " " + hours + ":" + minutes + ":00";
}

}  // namespace

void LoadVaisalaEDT() {
    frame::Enter("LoadVaisalaEDT");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    long mark = 0;
    for (std::size_t n = 0; n < lines.size() && mark == 0; ++n)
        if (Contains(lines[n], "******************")) mark = static_cast<long>(n) + 1;
    if (mark == 0) {
        DecoderNotice("Vaisala EDT decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    const long dataStart = mark + 2;
    const long m = static_cast<long>(lines.size()) - mark + 1;
    const unsigned groups = frame::PT | frame::Winds | frame::Track;
    frame::SizeLevels(m, groups);
    const bool merge = Modes.OzoneMergeRun != 0;
    if (merge) {
        LevelTrack.MergeTime.redim(0, m);
        OzoneMergeDecodeProgress(0, m, 0);
    }
    const long shift = PositionShift(lines);
    bool track = true;
    Snd.VELTINFO.clear();
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        // A line of blanks carries nothing either; read as a data line it failed the load.
        if (vb::Trim(line).empty()) continue;
        if (Snd.VELTINFO.empty()) {
            if (Contains(line, "RS-Number")) Snd.VELTINFO = AfterColon(line);
            else if (Contains(line, "Station")) Snd.VELTINFO = vb::Trim(AfterColon(line));
        }
        if (n < dataStart) continue;
        if (n == dataStart && Contains(line, "time")) continue;  // the units line
        // Told before the merge reads the elapsed time: the line that opens the second sounding
        // has none, and reading one there failed the merge instead of keeping the first.
        if (Contains(line, "Information")) {
            DecoderWarning("File contains more than one sounding." + std::string(vb::CrLf2) + "Only the 1st sounding will be processed.",
                          platform::style::Exclamation, "EDT Decoder Restriction");
            break;
        }
        double elapsed = 0;
        if (merge) {
            elapsed = Field(line, 1);
            OzoneMergeDecodeProgress(0, m, Snd.PresLvl);
        }
        const double kelvin = Field(line, 21);
        if (kelvin == kMissingMark) continue;
        const double pressure = Field(line, 71);
        if (pressure == kMissingMark) continue;
        const double dewKelvin = Field(line, 81);
        const float temperature = vb::CSng(frame::Rounded(frame::Celsius(kelvin), 2));
        // No dew point: missing, or 0 K.
        const float dewPoint = dewKelvin == kMissingMark || dewKelvin == 0
                                   ? 999.9f
                                   : vb::CSng(frame::CapDewPoint(frame::Rounded(frame::Celsius(dewKelvin), 2), temperature));
        const float prs = vb::CSng(frame::Rounded(pressure, 2));
        // A pressure that does not fall gives no temperature level, but its wind still counts:
        // the sonde's minutes on the ground before launch keep one level and every wind.
        bool first = false;
        if (prs >= 1 && (Snd.PresLvl == 0 || prs < Snd.PRS(Snd.PresLvl))) {
            const long j = AddLevel(Snd.PresLvl);
            Snd.PRS(j) = prs;
            Snd.TMP(j) = temperature;
            Snd.DPT(j) = dewPoint;
            if (merge) LevelTrack.MergeTime(j) = vb::CSng(elapsed);
            LevelTrack.LevelSeconds(j) = static_cast<double>(vb::CLng(Field(line, 1)));
            const double lon = Field(line, 142 + shift, 8), lat = Field(line, 152 + shift, 8);
            LevelTrack.LevelLon(j) = lon;
            LevelTrack.LevelLat(j) = lat;
            if (j == 1) {
                first = true;
                frame::SetLatitude(lat);
                frame::SetLongitude(lon);
            }
            if (lat == kNoPosition) track = false;
        }
        const double height = static_cast<double>(vb::CLng(Field(line, 61)));
        // The station height is that of the line that made temperature level 1; the wind-only
        // lines on the ground after it are heights above it.
        if (first) {
            Snd.ElevM = vb::CSng(height);
            Snd.ElevF = static_cast<float>(vb::CLng(height / 0.3048));
            Snd.ElevUnknown = 0;
        }
        const double dir = Field(line, 101);
        if (dir == kMissingMark) continue;
        const double speed = Field(line, 111);
        if (speed == kMissingMark) continue;
        if (height > -500) {
            const long w = AddLevel(Snd.WindLvl);
            Snd.HGT(w) = height - static_cast<double>(Snd.ElevM);
            Snd.DIR(w) = vb::CInt(frame::Direction360(vb::RoundEven(dir)));
            Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(speed), 1));
        }
    }
    if (Snd.PresLvl == 0) return;
    frame::TrimLevels(groups);
    if (merge) LevelTrack.MergeTime.redimPreserve(Snd.PresLvl);
    CommonLevelsWinds();
    if (Snd.WindLvl == 0) Snd.ElevUnknown = 1;
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = track ? -1 : 0;
    if (Snd.WindLvl == Snd.PresLvl) LevelTrack.LevelTimeMode = 2;
}

void LoadVaisalaEDT_GPS() {
    frame::Enter("LoadVaisalaEDT_GPS");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    std::string time, date;
    long header = 0, n = 0;
    for (long i = 1; i <= static_cast<long>(lines.size()); ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i - 1)];
        if (line.empty()) continue;
        if (header == 0) {
            if (Contains(line, "Station Name:")) Snd.VELTINFO = vb::Mid(line, vb::InStr(line, "e:") + 3);
            if (Contains(line, "Time:")) time = vb::Left(vb::Right(line, 5), 4);
            if (Contains(line, "Date:")) date = vb::Right(line, 9);
            if (vb::Right(line, 7) == "GPS Alt") header = i;
        }
        if (header > 0) ++n;
    }
    const unsigned groups = frame::PT | frame::Winds | frame::Track;
    if (n > 0) {
        frame::SizeLevels(n, groups);
        // "01 DEC 18" and "1115" of "1115Z".
        Snd.SoundingDTG2 = frame::DTG2(GroupOf(vb::Left(date, 2), vb::Mid(date, 4, 3), vb::Right(date, 2), vb::Left(time, 2), vb::Mid(time, 3, 2)));
        Snd.VELTINFO += " / " + Snd.SoundingDTG2;
        Snd.PresLvlX = 0;
        long k = 0;
        // A blank field is no value: a line without its temperature or pressure is passed over,
        // one without its dew point keeps its level without it, and one without its height or
        // its wind keeps its level without a wind (marked here, taken out at the end). The
        // height gate runs on the last level that gave one.
        std::vector<bool> noWind(static_cast<std::size_t>(n) + 2, false);
        double lastHeight = 0;
        for (long i = header + 2; i <= static_cast<long>(lines.size()); ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i - 1)];
            // A line of blanks carries nothing either; read as a level it failed the load.
            if (vb::Trim(line).empty()) continue;
            const double pressure = Field(line, 20, 10), temperature = Field(line, 30, 10);
            if (pressure == kMissingMark || temperature == kMissingMark) continue;
            ++k;
            const double seconds = static_cast<double>(vb::CLng(Field(line, 1, 8)));
            LevelTrack.LevelSeconds(k) = seconds < 0 ? 0 : seconds;
            const double given = Field(line, 9, 11);
            const bool hasHeight = given != kMissingMark;
            const double height = hasHeight ? static_cast<double>(vb::CLng(given)) : 0;
            Snd.PRS(k) = vb::CSng(frame::Rounded(pressure, 2));
            Snd.TMP(k) = vb::CSng(frame::Rounded(temperature, 1));
            const double dew = Field(line, 40, 9);
            Snd.DPT(k) = dew == kMissingMark ? kMissingDewPoint : vb::CSng(frame::CapDewPoint(frame::Rounded(dew, 1), Snd.TMP(k)));
            const double speed = Field(line, 58, 7), dir = Field(line, 67, 7);
            noWind[static_cast<std::size_t>(k)] = !hasHeight || speed == kMissingMark || dir == kMissingMark;
            Snd.SPD(k) = speed == kMissingMark ? 0.0f : vb::CSng(frame::Knots(speed));
            Snd.DIR(k) = dir == kMissingMark ? int16_t{0} : vb::CInt(frame::Direction360(vb::RoundEven(dir)));
            // A line without its position keeps its level with the position unknown (0).
            const double lat = Field(line, 79, 11), lon = Field(line, 94, 12);
            const bool placed = lat != kMissingMark && lon != kMissingMark;
            LevelTrack.LevelLat(k) = placed ? lat : 0;
            LevelTrack.LevelLon(k) = placed ? lon : 0;
            if (k == 1) Snd.ElevM = vb::CSng(height);
            if (k == 1 && placed) {
                frame::SetLatitude(LevelTrack.LevelLat(1));
                frame::SetLongitude(LevelTrack.LevelLon(1));
            }
            Snd.HGT(k) = height - static_cast<double>(Snd.ElevM);
            if (k > 1 && (Snd.PRS(k) >= Snd.PRS(k - 1) || (hasHeight && Snd.HGT(k) <= lastHeight))) --k;
            else if (hasHeight) lastHeight = Snd.HGT(k);
        }
        Snd.PresLvl = Snd.WindLvl = static_cast<int16_t>(k);
        frame::DropMarkedWinds(noWind);
        frame::TrimLevels(groups);
        CommonLevelsWinds();
    }
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
    Load.TextArray.erase();
}

void LoadVaisalaEDT2() {
    frame::Enter("LoadVaisalaEDT2");
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    // The file's non-empty lines, however many; they stay in the load's line buffer.
    std::vector<std::string> kept;
    long start = 0;
    for (std::string& line : frame::FileLines(Paths.DriveFileName)) {
        if (line.empty()) continue;
        kept.push_back(std::move(line));
        if (BeginsWith(kept.back(), " Sec ")) start = static_cast<long>(kept.size()) + 1;
    }
    const long m = static_cast<long>(kept.size());
    Load.TextArray.redim(0, m);
    for (long i = 1; i <= m; ++i) Load.TextArray(i) = kept[static_cast<std::size_t>(i - 1)];
    const unsigned groups = frame::PT | frame::Winds;
    frame::SizeLevels(m, groups);
    // The station height: the sounding's lowest line, the first that gives a level or a wind.
    bool based = false;
    // Without a " Sec " column header there is no data to read.
    for (long i = start; start > 0 && i <= m; ++i) {
        const std::string& line = Load.TextArray(i);
        if (vb::InStr(line, ".") != 22) continue;
        if (Snd.PresLvl > 1 && vb::Len(line) < 13) continue;
        const double pressure = frame::Rounded(Field(line, 18, 6), 2);
        // A blank field is no value: a line without its temperature keeps no level, its wind
        // still counts; a blank dew point is as missing as its slash.
        const double given = Field(line, 26, 7);
        const float temperature = given == kMissingMark ? 0.0f : vb::CSng(frame::Rounded(given, 1));
        const std::string dew = frame::Span(line, 42, 7);
        const float dewPoint = Contains(dew, "/") || frame::BlankField(dew) ? 999.9f : vb::CSng(vb::CDbl(vb::Trim(dew)));
        if (Snd.PresLvl > 0 && pressure >= Snd.PRS(Snd.PresLvl)) continue;
        bool added = false;
        if (pressure > 0 && given != kMissingMark) {
            const long j = AddLevel(Snd.PresLvl);
            Snd.PRS(j) = vb::CSng(pressure);
            Snd.TMP(j) = temperature;
            Snd.DPT(j) = dewPoint;
            added = true;
        }
        const double height = Field(line, 8, 6);
        const std::string speed = vb::Trim(frame::Span(line, 61, 6)), dir = vb::Trim(frame::Span(line, 69, 5));
        // A line without its wind (or its height) keeps its temperature level and gives no wind.
        const bool wind = height != kMissingMark && !speed.empty() && !dir.empty() && !Contains(speed, "/") && !Contains(dir, "/");
        // The lowest line is the station height whatever its wind: taken from the first wind it
        // put a surface without one at the height of the level above.
        if (!based && height != kMissingMark && (added || wind)) {
            Snd.ElevM = vb::CSng(height);
            based = true;
        }
        // A line whose height does not rise above the last wind gives nothing.
        if (height != kMissingMark && Snd.PresLvl > 0 && Snd.WindLvl > 0 && height - static_cast<double>(Snd.ElevM) <= Snd.HGT(Snd.WindLvl)) {
            if (added) --Snd.PresLvl;
            continue;
        }
        if (!wind) continue;
        const long w = AddLevel(Snd.WindLvl);
        Snd.HGT(w) = height - static_cast<double>(Snd.ElevM);
        Snd.DIR(w) = vb::CInt(frame::Direction360(vb::RoundEven(vb::CDbl(dir))));
        Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(vb::CDbl(speed)), 1));
    }
    if (Snd.PresLvl == 0) return;
    frame::TrimLevels(groups);
    CommonLevelsWinds();
    // Line 2 names the station, lines 3 and 4 give the position, line 5 "hhmm  dd mmm ... yy".
    const std::string& when = Load.TextArray(5);
    Snd.SoundingDTG2 = frame::DTG2(GroupOf(vb::Mid(when, 8, 2), vb::Mid(when, 11, 3), vb::Right(when, 2), vb::Mid(when, 1, 2), vb::Mid(when, 3, 2)));
    Snd.VELTINFO = vb::Trim(vb::Mid(Load.TextArray(2), 13)) + " / " + Snd.SoundingDTG2;
    frame::SetLatitude(vb::CDbl(vb::Trim(vb::Mid(Load.TextArray(3), 5))));
    frame::SetLongitude(vb::CDbl(vb::Trim(vb::Mid(Load.TextArray(4), 5))));
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = Snd.WindLvl == 0 ? 1 : 0;
}

}  // namespace velt
