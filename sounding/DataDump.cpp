#include "sounding/DataDump.h"

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

#include <string_view>
#include <vector>

namespace velt {

namespace {

constexpr std::string_view kColumnHeaderMark = "DATA:  PR(mb)";
constexpr std::string_view kBlockMark = "SOUNDING =";
constexpr double kDumpMissing = -999;
// Items of a data row that this reader needs: pressure, height, temperature, dew point,
// direction, speed and three more. The listing writes further items after them.
constexpr int kRowItems = 9;

// Units of the columns, from the words in the parentheses of the column header:
// HT(m,AGL) or HT(ft,MSL), T(C) or T(F), FF(kts) or FF(m/s). The two report forms space
// the header differently, so the words are looked up by name, not by position. Before any
// header, and for a column the header does not name, the columns are taken in the units the
// sounding is held in.
struct DumpUnits {
    bool metres = true;
    bool aboveGround = true;
    bool celsius = true;
    bool knots = true;
};

// The words inside "name(...)" where name stands as a column of its own (after a comma or a
// blank), split at commas; empty when the column is not there.
std::vector<std::string> ColumnWords(const std::string& header, std::string_view name) {
    const std::string key = std::string(name) + "(";
    for (std::size_t p = header.find(key); p != std::string::npos; p = header.find(key, p + 1)) {
        if (p > 0 && header[p - 1] != ',' && header[p - 1] != ' ') continue;
        const std::size_t open = p + key.size();
        const std::size_t close = header.find(')', open);
        if (close == std::string::npos) return {};
        std::vector<std::string> words;
        std::string inside = header.substr(open, close - open);
        for (std::size_t start = 0;;) {
            const std::size_t comma = inside.find(',', start);
            words.push_back(vb::Trim(inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return words;
    }
    return {};
}

DumpUnits UnitsOf(const std::string& header) {
    DumpUnits u;
    const auto height = ColumnWords(header, "HT");
    if (!height.empty()) u.metres = height[0] == "m";
    if (height.size() > 1) u.aboveGround = height[1] == "AGL";
    const auto temperature = ColumnWords(header, "T");
    if (!temperature.empty()) u.celsius = temperature[0] == "C";
    const auto speed = ColumnWords(header, "FF");
    if (!speed.empty()) u.knots = speed[0] == "kts";
    return u;
}

// The diagram's Fahrenheit conversion, rounded to tenths.
double Celsius(double fahrenheit) { return vb::Round((fahrenheit - 32) * (5.0 / 9.0), 1); }

// One data row: a pressure level when it has a temperature, a wind level when it has a
// direction.
void TakeRow(const std::string& line, const DumpUnits& units) {
    vb::ItemReader row(line);
    double v[kRowItems];
    for (double& x : v) x = row.readDouble();
    const double pressure = v[0], height = v[1], direction = v[4], speed = v[5];
    double temperature = v[2], dewPoint = v[3];

    if (temperature != kDumpMissing) {
        const long i = ++Snd.PresLvl;
        Snd.PRS(i) = vb::CSng(pressure);
        if (!units.celsius) {
            temperature = Celsius(temperature);
            if (dewPoint != kDumpMissing) dewPoint = Celsius(dewPoint);
        }
        Snd.TMP(i) = vb::CSng(temperature);
        Snd.DPT(i) = dewPoint == kDumpMissing ? kMissingDewPoint : vb::CSng(dewPoint);
    }
    if (direction != kDumpMissing) {
        const long i = ++Snd.WindLvl;
        double metres = units.metres ? height : vb::CLng(height * kFeetToMetres);
        if (!units.aboveGround) metres -= Snd.ElevM;
        Snd.HGT(i) = metres;
        Snd.DIR(i) = vb::CInt(direction);
        Snd.SPD(i) = vb::CSng(units.knots ? speed : vb::Round(speed / kKnotsToMetresPerSecond, 1));
    }
}

// A line that holds nothing but blanks is not a row.
bool BlankLine(const std::string& line) { return vb::Trim(vb::Replace(line, "\t", " ")).empty(); }

// The rows start on the line after the row count.
void ToNextLine(vb::ItemReader& in) {
    const std::size_t p = in.position();
    if (p == 0) return;
    const char before = in.bytes()[p - 1];
    if (before != '\n' && before != '\r') in.lineInput();
}

void ReadBlock(vb::ItemReader& in, const DumpUnits& units) {
    Snd.VELTINFO = in.readString();
    in.skipItem();
    Snd.ElevM = static_cast<float>(vb::Val(in.readString()));
    in.skipItem();
    Snd.LatDM = in.readDouble();
    Snd.LatHem = in.readString();
    Snd.LonDM = in.readDouble();
    Snd.LonHem = in.readString();
    in.skipItem();
    const long rows = ReadLevelCount(in);

    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    for (auto* column : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) column->redim(rows);
    Snd.HGT.redim(rows);
    Snd.DIR.redim(rows);
    // Each row is one line of the listing: the listing writes more items on a row than are read
    // here, and the row ends where the line ends.
    ToNextLine(in);
    for (long r = 0; r < rows;) {
        const std::string line = in.lineInput();
        if (BlankLine(line)) continue;
        TakeRow(line, units);
        ++r;
    }
}

}  // namespace

void LoadDUMP() {
    WHATSUB("LoadDUMP");
    Snd.ElevUnknown = 0;
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveFileName);
        DumpUnits units;
        while (!in.atEndOfItems()) {
            const std::string item = in.readString();
            if (vb::Left(item, 13) == kColumnHeaderMark) units = UnitsOf(item);
            else if (vb::Left(item, 10) == kBlockMark) ReadBlock(in, units);
        }
    } catch (const vb::RuntimeError&) {
        Index.NumVelts = 0;
        return;
    }
    Index.NumVelts = 1;
    for (auto* column : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) column->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
}

void LockUp() {
    if (Load.MultiLoadWord_s == "multi" || Modes.NoDataChecks || Modes.GramLoading || Modes.LidarWindowOpen) return;
    LogCheck("LoadSave:LockUp:100");
    if (Words.MSG == "lock") {
        Progress.LockText =
            "If you can read this, then VELT has probably encountered non-ASCII characters in the requested datafile, "
            "and VELT may need extra time for processing or may have locked-up." +
            std::string(vb::CrLf2) + "Click on the 'x' in the upper-right corner to exit VELT." +
            std::string(vb::CrLf2) + "Avoid this problem by saving your datafile as a 'text-only' format file.";
        StatusUpdate();
        StatusScreen();
    } else {
        PlaceProcessPanel();
    }
    Words.MSG.clear();
}

}  // namespace velt
