// The University of Wyoming sounding listing: a title line, four header lines, fixed-column data
// lines, then the station block. The saved page of the service differs only at its start.

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderState.h"
#include "decoders/LoadCsv.h"
#include "decoders/QuickCopy.h"
#include "decoders/ServiceDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/MountainParameters.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"
#include "sounding/TextListings.h"

namespace velt {

namespace {

constexpr double kMissingField = -99;

struct TempLevel {
    float p, t, td;
};
struct WindLevel {
    double h;
    int16_t dir;
    float spd;
};

// A field of seven (or eight) characters that holds nothing but blanks; a field cut short by
// the end of the line counts as blank where it is missing.
bool Blank(const std::string& field) { return vb::Trim(field).empty(); }

// A data line holds a number or blanks in each of its fixed columns (the pressure up to the
// column after its decimal point, then ten columns of seven characters). Any other line ends the
// table as the station block does: a listing that other bytes follow is read no further.
bool TableLine(const std::string& line, long d) {
    auto fits = [](const std::string& field) { return Blank(field) || vb::IsNumeric(field); };
    if (!fits(vb::Mid(line, 1, d + 1))) return false;
    for (long k = 0; k < 10; ++k)
        if (!fits(vb::Mid(line, d + 2 + 7 * k, 7))) return false;
    return true;
}

// The text after the first ":" of a station-block line.
std::string ValueOf(const std::string& line) {
    const long colon = vb::InStr(line, ":");
    return colon > 0 ? vb::Mid(line, colon + 1) : std::string();
}

// The lines the decoder reads and the line counter it starts with: the whole file for one
// sounding; for a sounding of a listed file, the lines after its title (the first line whose
// left-trimmed text equals the chosen listing line, as the listing found it).
struct Source {
    std::vector<std::string> lines;
    std::size_t first = 0;
    bool single = true;
    long rule = -1;  // the rule line a listing without its title begins at (WyomingRuleStart)
};

Source ChosenLines() {
    Source s;
    s.lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    s.single = Index.NumVelts <= 1;
    s.rule = WyomingRuleStart(s.lines);
    if (s.single) return s;
    const long n = Index.SoundingNum < 1 ? 1 : Index.SoundingNum;
    // The listing's first sounding, when the file begins at its rule line, has no title to be
    // found by: it is read from that line.
    if (n == 1 && s.rule >= 0) {
        s.first = static_cast<std::size_t>(s.rule);
        Snd.VELTINFO = Index.SoundingList(1);
        return s;
    }
    const std::string title = vb::LTrim(Index.SoundingList(n));
    s.first = s.lines.size();
    for (std::size_t i = 0; i < s.lines.size(); ++i)
        if (vb::LTrim(s.lines[i]) == title) {
            s.first = i + 1;
            break;
        }
    Snd.VELTINFO = title;
    return s;
}

// Cuts the level arrays to the counts (at least the element 0).
void SizeTemperatures(const std::vector<TempLevel>& levels, long count) {
    Snd.PRS.redim(count);
    Snd.TMP.redim(count);
    Snd.DPT.redim(count);
    for (long i = 1; i <= count; ++i) {
        const TempLevel& l = levels[static_cast<std::size_t>(i - 1)];
        Snd.PRS(i) = l.p;
        Snd.TMP(i) = l.t;
        Snd.DPT(i) = l.td;
    }
}

void SizeWinds(const std::vector<WindLevel>& levels, long count) {
    Snd.HGT.redim(count);
    Snd.DIR.redim(count);
    Snd.SPD.redim(count);
    for (long i = 1; i <= count; ++i) {
        const WindLevel& l = levels[static_cast<std::size_t>(i - 1)];
        Snd.HGT(i) = l.h;
        Snd.DIR(i) = l.dir;
        Snd.SPD(i) = l.spd;
    }
}

// The date-time group from the title's last "Z ": hour before it, day and month name after
// it, the year in the last four characters. A title too short, without "Z ", or whose month
// is no English month name leaves SoundingDTG2 as it was.
void DateFromTitle() {
    const std::string& info = Snd.VELTINFO;
    const long k = vb::InStrRev(info, "Z ");
    if (vb::Len(info) <= 16 || k < 3) return;
    int16_t month = 0;
    MonthTable_s(month, vb::Mid(info, k + 5, 3));
    if (month == 0) return;
    Snd.SoundingDTG2 = "DTG: " + vb::Right(info, 4) + "-" + vb::Format(month, "00") + "-" + vb::Mid(info, k + 2, 2) +
                       " " + vb::Mid(info, k - 2, 2) + ":00:00";
    if (Words.LoadType_s == "VELTmultiCROS") Snd.VELTINFO += " " + Snd.SoundingDTG2;
}

// A listing saved without its station block names the station in its title alone, "72357 OUN
// Norman Observations at 12Z 22 May 2011": the station number first and, where the station has
// one, its identifier. The block, when there is one, has the last word.
void StationFromTitle() {
    std::istringstream title(Snd.VELTINFO);
    std::string number, id, name;
    if (!(title >> number >> id >> name)) return;
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    const auto capital = [](unsigned char c) { return std::isupper(c) != 0; };
    if (number.size() != 5 || !std::all_of(number.begin(), number.end(), digit)) return;
    if (Snd.WMO_s.empty()) Snd.WMO_s = number;
    const bool identifier = id.size() >= 3 && id.size() <= 4 && std::any_of(id.begin(), id.end(), capital) &&
                            std::all_of(id.begin(), id.end(), [&](unsigned char c) { return capital(c) || digit(c); });
    if (Snd.StationID.empty() && identifier) Snd.StationID = id;
}

// Whether temperature level i and wind level i came from one line, for every i.
bool EveryWindOnItsLine(const std::set<std::pair<float, double>>& bothOnOneLine) {
    if (Snd.PresLvl != Snd.WindLvl) return false;
    for (long i = 1; i <= Snd.PresLvl; ++i)
        if (!bothOnOneLine.contains({Snd.PRS(i), Snd.HGT(i) + Snd.ElevM})) return false;
    return true;
}

}  // namespace

// The levels and position of the sounding decoded last, for the refit before a new analysis.
constexpr const char* kQuickCopyName = "UWYOtemp.dat";

void LoadUWYO() {
    WHATSUB("LoadUWYO");
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    Snd.WindLvlBase = 0;
    Snd.WindLvlSave = 0;
    Helpers.DupeAction = 0;
    Snd.HT.redim(0);

    Source src = ChosenLines();
    const std::vector<std::string>& lines = src.lines;
    std::size_t at = src.first;
    auto next = [&](std::string& line) {
        if (at >= lines.size()) return false;
        line = lines[at++];
        return true;
    };

    // A sounding read from its rule line has no title: its counting starts as a whole file's.
    const bool fromRule = src.rule >= 0 && src.first == static_cast<std::size_t>(src.rule);
    long counter = src.single || fromRule ? 0 : 1;
    std::string text = src.single || fromRule ? std::string() : Snd.VELTINFO;
    bool titleless = false;
    // The levels grow as far as the file goes.
    std::vector<TempLevel> temps;
    struct {
        bool read = false;
        double height = 0;
    } surface;  // the surface line's height
    std::vector<WindLevel> winds;
    std::set<std::pair<float, double>> bothOnOneLine;  // pressure and height of each line with both
    long d = 0;

    std::string line;
    while (next(line)) {
        text += line + "\r";
        // A line of blanks counts as an empty one wherever the listing tests for one: after the
        // data it ends them, before the title it is passed over (counted as the title it cost the
        // listing all its data).
        if (src.single && Blank(line) && counter > 1) break;
        if (src.single && counter == 0 && vb::Trim(line) == "<HTML>") {
            // A saved page: three lines, the title wrapped in its tags, and one line more.
            std::string skipped;
            for (int k = 0; k < 3; ++k) next(skipped);
            std::string title;
            next(title);
            title = vb::Trim(title);
            line = vb::Len(title) > 9 ? vb::Mid(title, 5, vb::Len(title) - 9) : std::string();
            next(skipped);
        }
        if (Contains(line, "Station")) break;
        ++counter;
        if (counter == 1) {
            // A listing saved from its rule line on: that line is the first of the four header
            // lines, counted from it, so that the line after them is the first data line; the
            // dashes are no title.
            if (src.rule >= 0 && static_cast<std::size_t>(src.rule) + 1 == at) {
                titleless = true;
                counter = 2;
                Snd.VELTINFO.clear();
                continue;
            }
            Snd.VELTINFO = line;
            if (Blank(line)) counter = 0;
            continue;
        }
        if (counter < 6) continue;
        if (d == 0) d = vb::InStr(line, ".");
        if (d == 0) continue;  // no column origin yet: the line adds nothing
        if (!TableLine(line, d)) break;

        const double p = vb::Val(vb::Mid(line, 1, d + 1));
        const double h = vb::Val(vb::Mid(line, d + 2, 7));
        const std::string tField = vb::Mid(line, d + 9, 7);
        const std::string tdField = vb::Mid(line, d + 16, 7);
        const std::string dirField = vb::Mid(line, d + 37, 7);
        const double t = vb::Val(tField);
        const double td = vb::Val(tdField);
        const double dir = vb::Val(dirField);
        const bool temperature = !Blank(tField) && t != kMissingField && p >= 1;
        if (temperature) {
            const float dew = Blank(tdField) || td == kMissingField ? kMissingDewPoint : static_cast<float>(td);
            temps.push_back({static_cast<float>(p), static_cast<float>(t), dew});
        }
        // A line without a wind keeps its temperature level, and an empty or windless line
        // removes none: a sounding whose wind tracking ended below its top keeps every
        // temperature above it.
        // The first table line with a temperature is the surface (the lines above it in the
        // table lie below the ground): the station stands at its height whatever its wind.
        if (!surface.read && temperature && h > 0) {
            surface.read = true;
            surface.height = h;
        }
        const std::string speedField = vb::Mid(line, d + 44, 8);
        const bool wind = !Blank(dirField) && !Blank(speedField) && h > 0 && dir != kMissingField;
        if (wind) {
            int16_t whole = vb::CInt(dir);  // a direction beyond a 16-bit whole number overflows (6)
            if (whole == 0) whole = 360;
            winds.push_back({h, whole, static_cast<float>(vb::Val(speedField))});
            if (temperature) bothOnOneLine.insert({temps.back().p, h});
        }
    }

    // The station block is sought after the data however they ended (a "Station" line, an
    // empty line, a line that is no table line), so a listing whose block stands after an empty
    // line still gets its station and position.
    while (next(line)) {
        text += line + "\r";
        // A line of blanks ends the block, however many blanks: read on, a block without its
        // position took the next listing's station.
        if (!line.empty() && Blank(line)) break;
        if (Contains(line, "Station identifier")) Snd.StationID = vb::Trim(ValueOf(line));
        if (Contains(line, "Station number")) {
            Snd.WMO_s = vb::CStr(vb::Val(ValueOf(line)));
            Mountain();
        }
        if (Contains(line, "latitude")) {
            const double lat = vb::Val(ValueOf(line));
            std::string lonLine;
            if (next(lonLine)) text += lonLine + "\r";
            const double lon = vb::Val(ValueOf(lonLine));
            Snd.LatHem = lat < 0 ? "S" : "N";
            Snd.LonHem = lon < 0 ? "W" : "E";
            Snd.LatDM = lat < 0 ? -lat : lat;
            Snd.LonDM = lon < 0 ? -lon : lon;
            break;
        }
    }

    // Without a title the station block names the sounding (or nothing does).
    if (titleless) Snd.VELTINFO = WyomingBlockInfo(lines, static_cast<std::size_t>(src.rule) + 4);

    vb::WriteFileAtomic(Paths.DriveUser + "retrieve.dat", text + "\r\n");

    // The counts are 16-bit: a listing of more levels overflows (6).
    Snd.PresLvl = vb::CInt(static_cast<double>(temps.size()));
    Snd.WindLvl = vb::CInt(static_cast<double>(winds.size()));
    SizeWinds(winds, Snd.WindLvl);
    if (Snd.PresLvl == 0) {
        SizeTemperatures(temps, 0);
        WriteQuickCopy(kQuickCopyName);
        return;
    }
    SizeTemperatures(temps, Snd.PresLvl);
    if (Snd.WindLvl == 0) {
        Snd.ElevUnknown = 1;
    } else {
        Snd.ElevUnknown = 0;
        Snd.ElevM = static_cast<float>(surface.height > 0 ? surface.height : Snd.HGT(1));
        for (long i = 1; i <= Snd.WindLvl; ++i) Snd.HGT(i) -= Snd.ElevM;
    }

    const bool duplicates = WriteDuplicateReport();
    if (duplicates) {
        if (Helpers.DupeAnswer == 0) DupeDataPreProcessor(CsvRead.test1, CsvRead.DupeHeightCount);
        else Helpers.DupeAction = Helpers.DupeAnswer == 1 ? 0 : -1;
    }
    if (Helpers.DupeAction != -1) {
        DupePressureChecker();
        DupeHeightChecker();
        if (duplicates) {
            Snd.PRS.redimPreserve(Snd.PresLvl);
            Snd.TMP.redimPreserve(Snd.PresLvl);
            Snd.DPT.redimPreserve(Snd.PresLvl);
            Snd.HGT.redimPreserve(Snd.WindLvl);
            Snd.DIR.redimPreserve(Snd.WindLvl);
            Snd.SPD.redimPreserve(Snd.WindLvl);
        }
        // The winds become the temperature levels' own only where each level's wind came from
        // its own line: equal counts alone would lay a wind-only line's wind on the pressure of
        // a windless line. The writers write the levels line by line only then.
        const bool common = EveryWindOnItsLine(bothOnOneLine);
        Snd.CSVLevelSource = common ? 2 : 1;
        if (common) CommonLevelsWinds();
    }
    Helpers.DupeAction = -1;
    DateFromTitle();
    StationFromTitle();
    WriteQuickCopy(kQuickCopyName);
}

void QuikLoadUWYO() {
    WHATSUB("QuikLoadUWYO");
    ReadQuickCopy(kQuickCopyName);
}

}  // namespace velt
