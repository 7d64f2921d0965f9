#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/LevelCount.h"
#include "decoders/NationalDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/MountainParameters.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace DecoderSubs {

namespace {

// The title that names each field: "Station Nu" and "Station Na" over ten characters, the
// others over seven, compared with letter case.
constexpr std::string_view kTitles[Bom2FieldCount + 1] = {
    "", "Station Nu", "Day/Mon", "Pressur", "Air tem", "Dew poi", "Wind di", "Wind sp", "Geopote", "Station Na",
};

}  // namespace

void GetBOM2Format() {
    WHATSUB("GetBOM2Format");
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    Bom2Map& map = BOM2ColumnMap;
    map.BOM2Start[Bom2StationName] = 0;
    std::size_t t = 0;
    while (t < lines.size() && !BeginsWith(lines[t], "ua,St")) ++t;
    if (t + 1 >= lines.size()) vb::Raise(vb::err::InputPastEnd, "BOM-II title line");
    const std::string& title = lines[t];
    const std::string& row = lines[t + 1];

    // The column of a field: the commas before it in the title line (0: not titled).
    long column[Bom2FieldCount + 1] = {};
    long commas = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (title[i] != ',') continue;
        ++commas;
        const std::string_view after = std::string_view(title).substr(i + 1);
        for (int f = 1; f <= Bom2FieldCount; ++f)
            if (after.substr(0, kTitles[f].size()) == kTitles[f]) column[f] = commas;
    }

    // Rows may carry the station's name after its number without a title for it: every later
    // field then stands one further to the right.
    const long first = FindNextCharacter(row, 5, ",");
    const std::string next = vb::Mid(row, first + 1, 1);
    const bool digit = !next.empty() && std::isdigit(static_cast<unsigned char>(next[0]));
    if (!digit && column[Bom2StationName] == 0) {
        column[Bom2StationName] = column[Bom2Station] + 1;
        for (int f = Bom2Date; f <= Bom2Height; ++f) ++column[f];
    }

    commas = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] != ',') continue;
        ++commas;
        const long p = static_cast<long>(i) + 1;
        // The last field of the row has no comma after it: it runs to the end of the row.
        const long q = FindNextCharacter(row, p + 1, ",");
        const long end = q > 0 ? q : vb::Len(row) + 1;
        for (int f = 1; f <= Bom2FieldCount; ++f)
            if (column[f] == commas) {
                map.BOM2Start[f] = p + 1;
                map.BOM2Length[f] = end - (p + 1);
            }
    }
}

}  // namespace DecoderSubs

namespace {

using namespace DecoderSubs;

// A field of a row by the column map; a field beyond the end of the row is blank. A field the
// map never measured is an invalid call.
std::string FieldOf(const std::string& row, int f) {
    return vb::Mid(row, BOM2ColumnMap.BOM2Start[f], BOM2ColumnMap.BOM2Length[f]);
}
bool Blank(const std::string& field) { return vb::Trim(field).empty(); }

constexpr float kKnotsPerKmh = 0.539593f;
constexpr double kNoDewPoint = -200;

// The rows of the chosen sounding: with one sounding every row after the title line, with
// several the first run of rows whose date-time is the chosen one.
std::vector<std::string> SoundingRows(const std::vector<std::string>& lines) {
    std::size_t t = 0;
    while (t < lines.size() && !BeginsWith(lines[t], "ua,St")) ++t;
    std::vector<std::string> rows;
    if (Index.NumVelts <= 1) {
        for (std::size_t i = t + 1; i < lines.size(); ++i) rows.push_back(lines[i]);
        return rows;
    }
    Snd.SoundingDTG = vb::Right(Snd.VELTINFO, 16);
    const std::string wanted = vb::Trim(Snd.SoundingDTG);
    for (std::size_t i = t + 1; i < lines.size(); ++i) {
        const bool same = vb::Trim(FieldOf(lines[i], Bom2Date)) == wanted;
        if (same) rows.push_back(lines[i]);
        else if (!rows.empty()) break;
    }
    return rows;
}

// The height of the sounding's first row (its surface) when the row gives one.
struct Surface {
    bool read = false, given = false;
    double height = 0;
};

void Row(const std::string& row, Surface& surface) {
    const std::string pressureText = FieldOf(row, Bom2Pressure);
    const double pressure = Blank(pressureText) ? 0.0 : vb::CDbl(pressureText);
    const std::string temperature = FieldOf(row, Bom2Temperature);
    if (!Blank(temperature)) {
        const double t = vb::CDbl(temperature);
        const std::string dewText = FieldOf(row, Bom2DewPoint);
        double dew = Blank(dewText) ? kMissingDewPoint : vb::CDbl(dewText);
        if (dew <= kNoDewPoint) dew = kMissingDewPoint;
        if (pressure > 0) {
            const long p = AddLevel(Snd.PresLvl);
            if (p > Snd.PRS.ubound())
                for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(2 * p);
            Snd.PRS(p) = static_cast<float>(pressure);
            Snd.TMP(p) = static_cast<float>(t);
            Snd.DPT(p) = static_cast<float>(dew);
        }
    }
    const std::string heightText = FieldOf(row, Bom2Height);
    if (!surface.read) {
        surface.read = true;
        surface.given = !Blank(heightText);
        if (surface.given) surface.height = vb::CLng(vb::CDbl(heightText));
    }
    double height = 0;
    if (!Blank(heightText)) height = vb::CLng(vb::CDbl(heightText));
    else if (pressure > 0) height = vb::RoundEven(GPM(static_cast<float>(pressure), 0.0f));
    else return;
    const std::string dirText = FieldOf(row, Bom2WindDir), speedText = FieldOf(row, Bom2WindSpeed);
    if (Blank(dirText) || Blank(speedText)) return;
    const long k = AddLevel(Snd.WindLvl);
    if (k > Snd.SPD.ubound()) {
        Snd.SPD.redimPreserve(2 * k);
        Snd.HGT.redimPreserve(2 * k);
        Snd.DIR.redimPreserve(2 * k);
    }
    int16_t dir = vb::CInt(vb::CDbl(dirText));
    if (dir == 0) dir = 360;
    Snd.HGT(k) = height;
    Snd.DIR(k) = dir;
    Snd.SPD(k) = static_cast<float>(vb::Round(vb::CDbl(speedText) * kKnotsPerKmh, 1));
    Snd.WindLvlBase = Snd.WindLvl;
}

// The title ends "dd/mm/yyyy hh:nn".
void DateTimeText() {
    const std::string& v = Snd.VELTINFO;
    if (FindNextCharacter(v, 11, ":") == 0) return;
    const long s = vb::Len(v) - 15;
    if (s < 1) return;
    Snd.SoundingDTG2 = "DTG: " + vb::Mid(v, s + 6, 4) + "-" + vb::Mid(v, s + 3, 2) + "-" + vb::Mid(v, s, 2) + " " +
                       vb::Mid(v, s + 11, 5) + ":00";
}

}  // namespace

void LoadBOMII() {
    WHATSUB("LoadBOMII");
    if (Index.SoundingNum >= 1 && Index.SoundingNum <= Index.NumVelts)
        Snd.VELTINFO = vb::LTrim(Index.SoundingList(Index.SoundingNum));
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    constexpr long kRoom = 500;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(kRoom);
    Snd.HGT.redim(kRoom);
    Snd.DIR.redim(kRoom);
    Snd.HT.redim(0);
    GetBOM2Format();
    const std::vector<std::string> rows =
        SoundingRows(SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName))));

    // The rows as read, each ended by a carriage return.
    std::string raw;
    for (const std::string& r : rows) raw += r + "\r";
    vb::ItemWriter retrieve;
    retrieve.printLine(raw);
    retrieve.save(Paths.DriveUser + std::string(kRetrieveFileName));

    Surface surface;
    for (const std::string& r : rows) Row(r, surface);
    // The station stands at the surface row's height whatever its wind; at the first wind's
    // where that row gives no height.
    if (surface.given) {
        Snd.ElevM = static_cast<float>(surface.height);
        Snd.ElevUnknown = 0;
        for (long k = 1; k <= Snd.WindLvl; ++k) Snd.HGT(k) -= Snd.ElevM;
    } else if (Snd.WindLvl == 0) {
        Snd.ElevM = 0;
        Snd.ElevUnknown = 1;
    } else {
        Snd.ElevM = static_cast<float>(Snd.HGT(1));
        Snd.ElevUnknown = 0;
        for (long k = 1; k <= Snd.WindLvl; ++k) Snd.HGT(k) -= Snd.ElevM;
    }
    if (!rows.empty()) Snd.WMO_s = vb::Trim(FieldOf(rows.back(), Bom2Station));
    Mountain();
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    DateTimeText();
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
