// One data line of a meteorological tower file as a short profile, one level per tower level.
// Comma-separated: line 1 names the levels ("Level #1 (2 m)", each capital L starting one, its
// column the number of commas before it), line 2 "Date,Time", line 3 the quantity of each
// column with its unit in parentheses (ozone columns hold "O3"), then one line per time:
// day/month/year, hour:minute, and per level from its column: speed (m/s), direction,
// temperature, relative humidity, pressure. Up to three further quantities may follow the
// five of each level. An empty field is no value: a level without its temperature or pressure
// is left out, its wind with it; one without its speed or direction has no wind, one without its
// humidity a missing dew point. A direction of 0 is north (or a calm without speed), kept as
// 360. The profile can be extended to the ground (the program's surface wind options): the
// lowest level's wind at a share of its speed, its temperature and humidity, and the pressure
// extrapolated from the two lowest levels.
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/ProfilerSteps.h"
#include "decoders/WindProfilerDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kFirstDataLine = 4;
// Ozone and further quantities of level i are found in line 3 from the 6th character on, each
// from 5 characters after the one before.
constexpr long kFirstNameSearch = 6;
constexpr long kNameStep = 5;

const std::string& Line(long n) {
    static const std::string none;
    return n >= 1 && n <= Load.TextArray.ubound() ? Load.TextArray(n) : none;
}

long CommasBefore(const std::string& line, long position) {
    long c = 0;
    for (long i = 1; i < position && i <= vb::Len(line); ++i)
        if (line[static_cast<std::size_t>(i - 1)] == ',') ++c;
    return c;
}

// Field n (0: the text before the first comma) up to the next comma; error 5 when the line has
// fewer commas, the last field running to the end of the line.
std::string Field(const std::string& line, long n) {
    const long start = n == 0 ? 1 : FindCharacterN(line, ",", n, 0) + 1;
    if (n > 0 && start == 1) vb::Raise(vb::err::InvalidCall, "field");
    const long end = vb::InStr(start, line, ",");
    return end == 0 ? vb::Mid(line, start) : vb::Mid(line, start, end - start);
}

double Number(const std::string& line, long n) { return vb::CDbl(vb::Trim(Field(line, n))); }
bool Empty(const std::string& line, long n) { return vb::Trim(Field(line, n)).empty(); }

// The columns of the i-th occurrences of `name` in line 3, one per level.
std::vector<long> NamedColumns(const std::string& header, const std::string& name, long levels) {
    std::vector<long> columns;
    long from = kFirstNameSearch;
    for (long i = 1; i <= levels; ++i) {
        const long at = vb::InStr(from, header, name);
        if (at == 0) vb::Raise(vb::err::InvalidCall, name + " column of level " + std::to_string(i));
        columns.push_back(CommasBefore(header, at));
        from = at + kNameStep;
    }
    return columns;
}

struct Extra {
    std::vector<long> columns;
};

// "DTG: yyyy-mm-dd hh:nn:00" from the list line "d/m/yyyy,h:m".
std::string DateGroup(const std::string& key) {
    const long comma = vb::InStr(key, ",");
    if (comma == 0) vb::Raise(vb::err::TypeMismatch, key);
    const std::string date = vb::Left(key, comma - 1), time = vb::Mid(key, comma + 1);
    const long s1 = vb::InStr(date, "/"), s2 = s1 > 0 ? vb::InStr(s1 + 1, date, "/") : 0, colon = vb::InStr(time, ":");
    if (s1 == 0 || s2 == 0 || colon == 0) vb::Raise(vb::err::TypeMismatch, key);
    auto two = [](const std::string& t) { return vb::Format(vb::CDbl(vb::Trim(t)), "00"); };
    return frame::DTG2(vb::Trim(vb::Mid(date, s2 + 1)) + "-" + two(vb::Mid(date, s1 + 1, s2 - s1 - 1)) + "-" + two(vb::Left(date, s1 - 1)) + " " +
                       two(vb::Left(time, colon - 1)) + ":" + two(vb::Mid(time, colon + 1)) + ":00");
}

void ReadFile() {
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    // Every line is kept: a listed time may lie anywhere in a long file.
    Load.TextArray.redim(1, std::max<long>(1, static_cast<long>(lines.size())));
    for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = lines[i];
}

// The chosen time's list line; a file of one data line is not listed and gives that line.
std::string ChosenKey() {
    if (!Load.c_s.empty()) return Load.c_s;
    if (Index.NumVelts >= 1 && Index.SoundingNum >= 1 && Index.SoundingList.allocated() && Index.SoundingNum <= Index.SoundingList.ubound())
        return Index.SoundingList(Index.SoundingNum);
    const std::string& only = Line(kFirstDataLine);
    const long second = FindCharacterN(only, ",", 2, 0);
    return second > 0 ? vb::Left(only, second - 1) : only;
}

// Every temperature level (with its ozone and further values) one place up; level 1 a copy of
// the lowest.
void ShiftTemperatures(long n, const std::vector<int>& extras) {
    Snd.PRS.redimPreserve(n);
    Snd.TMP.redimPreserve(n);
    Snd.DPT.redimPreserve(n);
    if (Snd.OzoneFlag == -1) Snd.OZONE.redimPreserve(n);
    for (int k : extras) Snd.ExtraData(k).redimPreserve(n);
    for (long i = n - 1; i >= 1; --i) {
        Snd.PRS(i + 1) = Snd.PRS(i);
        Snd.TMP(i + 1) = Snd.TMP(i);
        Snd.DPT(i + 1) = Snd.DPT(i);
        if (Snd.OzoneFlag == -1) Snd.OZONE(i + 1) = Snd.OZONE(i);
        for (int k : extras) Snd.ExtraData(k)(i + 1) = Snd.ExtraData(k)(i);
    }
}

void Decode() {
    ReadFile();
    const std::string& names = Line(1);
    const std::string& header = Line(3);
    std::vector<long> levelColumns;
    std::vector<double> heights;
    for (long i = 1; i <= vb::Len(names); ++i) {
        if (names[static_cast<std::size_t>(i - 1)] != 'L') continue;
        levelColumns.push_back(CommasBefore(names, i));
        const long open = vb::InStr(i, names, "(");
        const long m = open > 0 ? vb::InStr(open, names, "m") : 0;
        if (open == 0 || m == 0) vb::Raise(vb::err::InvalidCall, "level height");
        heights.push_back(vb::CInt(vb::CDbl(vb::Trim(vb::Mid(names, open + 1, m - 2 - open)))));
    }
    const long levels = static_cast<long>(levelColumns.size());

    std::vector<long> ozoneColumns;
    if (vb::InStr(header, "O3") > 0) {
        Snd.OzoneFlag = -1;
        Snd.OzoneUnitName = "ppb";
        Snd.OzoneName = "Ozone";
        ozoneColumns = NamedColumns(header, "O3", levels);
    }
    std::vector<int> extras;
    std::vector<std::vector<long>> extraColumns(4);
    if (levels >= 2) {
        for (int k = 1; k <= 3; ++k) {
            const long field = 6 + k;
            if (levelColumns[1] <= field) break;
            const std::string quantity = Field(header, field);
            if (k == 1 && BeginsWith(quantity, "O3")) continue;
            const long open = vb::InStr(quantity, "(");
            if (open == 0) vb::Raise(vb::err::InvalidCall, "unit of " + quantity);
            Snd.ExtraName(k) = vb::Left(quantity, open - 1);
            Snd.ExtraUnit(k) = vb::Mid(quantity, open + 1, vb::Len(quantity) - open - 1);
            Snd.ExtraSet(k) = "P";
            extraColumns[static_cast<std::size_t>(k)] = NamedColumns(header, Snd.ExtraName(k), levels);
            extras.push_back(k);
        }
    }

    frame::SizeLevels(levels + 1, frame::PT | frame::Winds);
    if (Snd.OzoneFlag == -1) Snd.OZONE.redim(levels + 1);
    for (int k : extras) Snd.ExtraData(k).redim(levels + 1);

    const std::string key = ChosenKey();
    long dataLine = 0;
    for (long n = kFirstDataLine; n <= Load.TextArray.ubound() && dataLine == 0; ++n)
        if (!key.empty() && Contains(Line(n), key)) dataLine = n;
    if (dataLine == 0) return;
    const std::string& data = Line(dataLine);

    long kept = 0;
    for (long level = 1; level <= levels; ++level) {
        if (level == 1) {
            Snd.SoundingDTG2 = DateGroup(key);
            Snd.VELTINFO = Snd.SoundingDTG2;
        }
        const long c = levelColumns[static_cast<std::size_t>(level - 1)];
        if (Empty(data, c + 2) || Empty(data, c + 4)) continue;
        const long i = ++kept;
        const bool wind = !Empty(data, c) && !Empty(data, c + 1);
        const double temperature = Number(data, c + 2);
        const double humidity = Empty(data, c + 3) ? 0 : Number(data, c + 3);
        const double pressure = Number(data, c + 4);
        // A direction of 0 is a north wind (with no speed a calm): kept as 0, the program's mark
        // of no wind, the wind was lost.
        Snd.SPD(i) = wind ? static_cast<float>(frame::Knots(Number(data, c))) : 0.0f;
        Snd.DIR(i) = wind ? static_cast<int16_t>(frame::Direction360(vb::CInt(Number(data, c + 1)))) : int16_t{0};
        Snd.TMP(i) = vb::CSng(temperature);
        Snd.PRS(i) = vb::CSng(pressure);
        if (humidity > 0 && humidity <= 100) {
            const double td = frame::Rounded(frame::DewPointFromRH(pressure, temperature, humidity), 1);
            Snd.DPT(i) = vb::CSng(frame::CapDewPoint(td, Snd.TMP(i)));
        } else {
            Snd.DPT(i) = kMissingDewPoint;
        }
        Snd.HGT(i) = heights[static_cast<std::size_t>(level - 1)];
        if (i == 1 && Snd.HGT(1) > 0) Modes.GroundBlockOff = -1;
        if (Snd.OzoneFlag == -1) Snd.OZONE(i) = vb::CSng(Number(data, ozoneColumns[static_cast<std::size_t>(level - 1)]));
        for (int k : extras)
            Snd.ExtraData(k)(i) = vb::CSng(Number(data, extraColumns[static_cast<std::size_t>(k)][static_cast<std::size_t>(level - 1)]));
        Snd.PresLvl = static_cast<int16_t>(i);
        Snd.WindLvl = static_cast<int16_t>(i);
    }

    // The surface pressure is extrapolated from the two lowest levels: a tower of one level has
    // nothing to extrapolate from and gets no surface level (it would stand at 0 hPa).
    if ((Pgm.SodarOption == -1 || Pgm.LidarOption == -1) && Snd.PresLvl >= 2 && Snd.HGT(1) > 0) {
        const double p2 = Snd.PRS(1), p3 = Snd.PRS(2), h2 = Snd.HGT(1), h3 = Snd.HGT(2);
        frame::InsertSurfaceWind(Pgm.SurfaceWindPct);
        const long n = Snd.PresLvl + 1;
        ShiftTemperatures(n, extras);
        // Linear in height down to the ground; a result not above the lowest level's pressure is
        // raised by 1 hPa so the surface stays below it (rounded to a whole hPa, the ground of a
        // lowest level at 970.2 hPa came out at 970 hPa, above it).
        double p1 = vb::CInt(p2 + h2 * vb::Div(p2 - p3, h3 - h2));
        if (p1 <= p2) p1 += 1;
        Snd.PRS(1) = vb::CSng(p1);
        Snd.PresLvl = static_cast<int16_t>(n);
        Modes.GroundBlockOff = 0;
    }
    // The wind levels are the levels that gave a wind: one kept at 0 degrees for a level without
    // it would reach the analysis as the program's calm at the ground.
    long winds = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        if (Snd.DIR(i) == 0) continue;
        ++winds;
        Snd.HGT(winds) = Snd.HGT(i);
        Snd.DIR(winds) = Snd.DIR(i);
        Snd.SPD(winds) = Snd.SPD(i);
    }
    Snd.WindLvl = static_cast<int16_t>(winds);
    frame::TrimLevels(frame::PT | frame::Winds);
    if (Snd.OzoneFlag == -1) Snd.OZONE.redimPreserve(Snd.PresLvl);
    for (int k : extras) Snd.ExtraData(k).redimPreserve(Snd.PresLvl);
    frame::CopyToRetrieve(Paths.DriveFileName);
}

}  // namespace

// No trap: a fault goes to the load's report, naming the file.
void LoadTower() {
    frame::Enter("LoadTower");
    Snd.PresLvlX = 0;
    Snd.WindLvlBase = 0;
    Snd.ElevM = 0;
    Modes.AcceptLevelOrder = 0;
    Decode();
}

}  // namespace velt
