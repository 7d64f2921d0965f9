#include "output/encoders/EncodeGSD.h"

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/DiagnosticLog.h"
#include "core/ExchangeSort.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/DateToText.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CsvWriter.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

const std::string kCrLf(vb::CrLf);

// The standard pressures (hPa) a block carries down to the top of the sounding.
constexpr std::array<float, 36> kStandardLevels = {
    1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100, 70,     50,    30,    20,    10,    7,     5,
    3,    2,   1,   0.7f, 0.5f, 0.3f, 0.2f, 0.1f, 0.07f, 0.05f, 0.03f, 0.02f, 0.01f, 0.007f, 0.005f, 0.003f, 0.002f, 0.001f};

// Missing values of the record table: temperatures and dew points, and every other field.
constexpr float kNoTemp = 9999.9f;
constexpr float kNoValue = 99999;
constexpr int32_t kNoHeightM = 99999;

namespace type {
constexpr int16_t Mandatory = 4, Significant = 5, Wind = 6, Tropopause = 7, MaxWind = 8, Surface = 9;
}

struct Record {
    int16_t type = 0;
    float p = 0;
    int32_t h = kNoHeightM;
    float t = kNoTemp, td = kNoTemp;
    float dir = kNoValue, spd = kNoValue;
    bool hasTemp() const { return !(t > 9999); }
    bool hasWind() const { return !(dir > 9999); }
};

int32_t WholeMetres(double metres) { return static_cast<int32_t>(vb::RoundEven(metres)); }

// Pressures are compared as the data lines write them, in whole tenths of a millibar: two
// records that would be written with one pressure are one level to every reader of the file.
double WrittenTenths(float p) { return vb::RoundAsFormatted(p * 10.0f, 0); }

// Whether a written pressure is one of the standard pressures as written.
bool StandardTenths(double tenths) {
    static const std::array<double, kStandardLevels.size()> standard = [] {
        std::array<double, kStandardLevels.size()> t{};
        for (std::size_t n = 0; n < t.size(); ++n) t[n] = WrittenTenths(kStandardLevels[n]);
        return t;
    }();
    for (double s : standard)
        if (s == tenths) return true;
    return false;
}

// A value in tenths or whole units, rounded half away from zero; wider than its field it is
// written as missing.
std::string DataField(float x) {
    std::string text = vb::Format(x, "0");
    if (vb::Len(text) > 7) text = "99999";
    return gsd::PadField(text);
}
std::string DataField(int32_t x) {
    std::string text = vb::CStr(static_cast<long>(x));
    if (vb::Len(text) > 7) text = "99999";
    return gsd::PadField(text);
}

std::string DataLine(const Record& r) {
    return gsd::PadField(vb::CStr(static_cast<int>(r.type))) + DataField(r.p * 10.0f) + DataField(r.h) +
           DataField(r.t * 10.0f) + DataField(r.td * 10.0f) + DataField(r.dir) + DataField(r.spd) + kCrLf;
}

// A number typed at the start of a box: false when the box does not begin with one.
bool NumberAtStart(const std::string& text, double& value) {
    const std::string t = vb::LTrim(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i < t.size() && t[i] == '.') ++i;
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    value = vb::Val(t);
    return true;
}

bool EmptyOrBlank(const std::string& text) { return text.empty() || text == " "; }

// A number written with its leading blank (or sign), as the type line's fields carry it.
std::string SignedNumber(const std::string& text) { return vb::Str(vb::Val(text)); }

}  // namespace

namespace gsd {

std::string PadField(const std::string& text, long width) {
    const long n = vb::Len(text);
    return n >= width ? vb::Left(text, width) : vb::Space(width - n) + text;
}

bool EncodeGSDdata() {
    WHATSUB("EncodeGSDdata");
    const AnalysisResults& a = Analysis;
    std::vector<Record> r;  // r[0] the surface; k is r.size() - 1
    const PressureLookup pressureAt;  // the pressures of the wind levels' heights

    // 1. The analysed levels: a temperature record, and a wind record where the level has a wind.
    for (long i = 1; i <= a.AllLvl; ++i) {
        const int32_t h = WholeMetres(Snd.HT(i) * kFeetToMetres);
        if (a.AllPRS(i) > 0) {
            Record t;
            t.type = r.empty() ? type::Surface : type::Significant;
            t.p = a.AllPRS(i);
            t.t = a.AllTMP(i);
            t.td = a.AllDPT(i) == kMissingDewPoint ? kNoTemp : a.AllDPT(i);
            t.h = h;
            r.push_back(t);
        }
        if (a.LvlDir(i) > 0) {
            Record w;
            w.type = type::Wind;
            w.dir = a.LvlDir(i);
            w.spd = a.LvlSpd(i);
            w.h = h;
            // A wind of a pressure level stands at that level's pressure; only a wind level of
            // its own takes the pressure of its height.
            w.p = a.AllPRS(i) > 0 ? a.AllPRS(i) : static_cast<float>(pressureAt(h));
            r.push_back(w);
        }
    }
    if (r.empty()) return false;

    // 2. The top of the sounding, and 3. the standard levels down from there.
    double top = Snd.PresLvl > 0 ? vb::RoundEven(Snd.PRS(Snd.PresLvl)) : r.back().p;
    if (r.back().p < top) top = vb::RoundEven(r.back().p);
    for (float p : kStandardLevels) {
        if (p < top) continue;
        std::size_t j = 1;
        while (j < r.size() && r[j].p != p) ++j;
        if (j == r.size()) {
            Record s;
            s.p = p;
            r.push_back(s);
        }
        Record& s = r[j];
        s.type = type::Mandatory;
        const double t = GetTEMP(p, quantity::Temperature, 0);
        s.t = t == kMissingTemp ? kNoTemp : static_cast<float>(t);
        const double td = GetTEMP(p, quantity::DewPoint, 0);
        s.td = static_cast<float>(td) == kMissingDewPoint ? kNoTemp : static_cast<float>(td);
        const int32_t h = GetHeight(p);
        s.h = h == kNoHeight ? kNoHeightM : WholeMetres(h * kFeetToMetres);
        int16_t dir = kNoWindDir;
        float spd = kNoWindSpd;
        double unused = 0;
        GetWIND(p, 0, dir, spd, unused, "");
        const bool wind = dir != kNoWindDir && spd != kNoWindSpd;
        s.dir = wind ? dir : kNoValue;
        s.spd = wind ? spd : kNoValue;
    }

    // 4. Highest pressure first; the surface stays first whatever its pressure. Of two records of
    // one pressure the exchanges decide which comes first, and with it whose height the merge
    // below keeps.
    const std::size_t k0 = r.size() - 1;
    ExchangeSortFalling(
        1, static_cast<long>(k0), [&](long n) { return r[static_cast<std::size_t>(n)].p; },
        [&](long i, long j) { std::swap(r[static_cast<std::size_t>(i)], r[static_cast<std::size_t>(j)]); });

    // 5. Calm winds have no direction.
    for (Record& x : r)
        if (x.spd == 0) x.dir = 0;

    // 6. Records of one pressure become one: the first keeps its height and takes what it lacks,
    // from each later record of its pressure in turn. A merge changes no pressure, so a record
    // that found no partner among those after it finds none later either: each record's partners
    // are the later records of its written pressure, and the first record of each pressure takes
    // all of them.
    std::vector<double> tenths(r.size());
    for (std::size_t n = 0; n < r.size(); ++n) tenths[n] = WrittenTenths(r[n].p);
    std::unordered_map<double, std::size_t> firstOf;  // written pressure -> its first record
    std::vector<bool> merged(r.size(), false);
    for (std::size_t j = 0; j < r.size(); ++j) {
        // A pressure that is no number equals none, not even its own.
        if (std::isnan(tenths[j])) continue;
        const auto [at, fresh] = firstOf.try_emplace(tenths[j] + 0.0, j);  // 0 and -0 are one pressure
        if (fresh) continue;
        const std::size_t i = at->second;
        Record& x = r[i];
        if (!x.hasTemp()) {
            x.t = r[j].t;
            x.td = r[j].td;
        }
        if (!x.hasWind()) {
            x.dir = r[j].dir;
            x.spd = r[j].spd;
        }
        x.type = x.hasTemp() ? type::Significant : type::Wind;
        if (x.hasTemp() && x.hasWind()) x.type = type::Mandatory;
        if (i == 0) x.type = type::Surface;
        merged[j] = true;
    }
    std::size_t kept = 0;
    for (std::size_t n = 0; n < r.size(); ++n) {
        if (merged[n]) continue;
        if (kept != n) {
            r[kept] = r[n];
            tenths[kept] = tenths[n];
        }
        ++kept;
    }
    r.resize(kept);
    tenths.resize(kept);
    const std::size_t k = r.size() - 1;

    // 7. Complete records: mandatory at a standard pressure, a wind level elsewhere.
    for (std::size_t n = 1; n <= k; ++n)
        if (r[n].hasTemp() && r[n].hasWind()) r[n].type = StandardTenths(tenths[n]) ? type::Mandatory : type::Wind;

    // 8. The strongest wind; an equal speed higher up does not take its place.
    std::size_t strongest = 0;
    for (std::size_t n = 1; n <= k; ++n)
        if (r[n].spd != kNoValue && r[n].spd > 0 && (strongest == 0 || r[n].spd > r[strongest].spd)) strongest = n;
    if (strongest > 0) r[strongest].type = type::MaxWind;

    // 9. The tropopause, unless it stands at a standard level.
    if (a.TropoLvl > 0 && static_cast<std::size_t>(a.TropoLvl) <= k) {
        const double tropo = WrittenTenths(Snd.PRS(a.TropoLvl));
        for (std::size_t n = 1; n <= k; ++n) {
            if (r[n].type != type::Mandatory && tenths[n] == tropo) {
                r[n].type = type::Tropopause;
                break;
            }
        }
    }

    // 10. The lines.
    Gsd.D_s.clear();
    for (const Record& x : r) Gsd.D_s += DataLine(x);
    Gsd.LastLineIndex = static_cast<int16_t>(k);
    return true;
}

void EncodeGSDheader() {
    WHATSUB("EncodeGSDheader");
    const GsdHeaderData& h = Gsd.Header;
    const std::string word = h.HeaderDataType;
    std::string text;
    // The sounding's texts stand in fixed columns of their lines: a line end or tab of theirs
    // would break the header's lines, which the reader counts.
    if (word == "ACARS") text += "A:  " + vb::UCase(OneLineText(h.HeaderStation)) + kCrLf;
    text += word + " sounding valid at:" + kCrLf;

    // The type line; without a month from 1 to 12 the month field is empty.
    int16_t month = 0;
    const double m = vb::Val(h.HeaderMonth);
    if (m >= 1 && m <= 12 && m == vb::Int(m)) month = static_cast<int16_t>(m);
    const std::string monthName = month > 0 ? MonthTable_s(month, "") : std::string();
    text += PadField(word) + PadField(SignedNumber(h.HeaderHour)) + PadField(SignedNumber(h.HeaderDay)) + vb::Space(6) +
            vb::UCase(monthName) + PadField(h.HeaderYear, 8) + PadField(SignedNumber(h.HeaderMinute), 8) + kCrLf;

    // Line 1: the station.
    std::string wmo = OneLineText(Modes.TimerMode && !Sys.GSDOptional2_s.empty() ? Sys.GSDOptional2_s : h.HeaderWMO);
    if (vb::Len(wmo) < 5) wmo = vb::String(5 - vb::Len(wmo), '0') + wmo;
    wmo = vb::Left(wmo, 5);
    if (wmo == "00000") wmo = "99999";
    if (Snd.LatHem.empty()) Snd.LatHem = " ";
    if (Snd.LonHem.empty()) Snd.LonHem = " ";
    const std::string elevation = Snd.ElevUnknown ? std::string("-999") : vb::CStr(Snd.ElevM);
    text += "      1  99999" + PadField(wmo) + PadField(vb::Format(Snd.LatDM, "0.00")) + vb::Left(Snd.LatHem, 1) +
            PadField(vb::Format(Snd.LonDM, "0.00"), 6) + vb::Left(Snd.LonHem, 1) + PadField(elevation, 6) + "  99999" +
            kCrLf;

    // Line 2: the number of lines from the type line on.
    text += "      2  99999  99999  99999" + PadField(vb::CStr(static_cast<long>(Gsd.LastLineIndex) + 5)) +
            "  99999  99999" + kCrLf;

    // Line 3: the identifier and the wind unit.
    const std::string station =
        Modes.TimerMode && !Sys.GSDOptional1_s.empty() ? Sys.GSDOptional1_s : h.HeaderStation;
    text += "      3" + vb::Space(7) + PadField(vb::UCase(OneLineText(station))) + vb::Space(16) + "99999     kt" + kCrLf;

    Export.A_s = text + Gsd.D_s;
}

bool LoadGSDheaderData() {
    WHATSUB("LoadGSDheaderData");
    GsdHeaderData& h = Gsd.Header;
    const std::string dtg = !Snd.SoundingDTG2.empty() ? Snd.SoundingDTG2 : "DTG: " + DateToText(vb::Now());
    h.HeaderYear = vb::Mid(dtg, 6, 4);
    h.HeaderMonth = vb::Mid(dtg, 11, 2);
    h.HeaderDay = vb::Mid(dtg, 14, 2);
    h.HeaderHour = vb::Mid(dtg, 17, 2);
    h.HeaderMinute = vb::Mid(dtg, 20, 2);

    // The source word of a sounding read from a GSD file names its model or platform.
    std::string word = kGsdOwnWord;
    if (Snd.DataForm_s == "Radiometric") word = "RADIO";
    if (Snd.DataForm_s == "GSD" && !Load.ModelName_s.empty()) word = Load.ModelName_s;
    if (vb::Len(word) > kGsdTypeWordMax) {
        if (!Modes.TimerMode) {
            platform::CurrentPrompts().MsgBox(word + std::string(vb::CrLf2) + "Contact NIV for assistance.",
                                              st::Exclamation, "HeaderType$ error");
            return false;
        }
        word = kGsdOwnWord;
    }
    h.HeaderDataType = word;

    h.HeaderStation = vb::UCase(Snd.StationID);
    if (h.FallbackStation == "-1") h.FallbackStation = Snd.StationID;
    if (h.HeaderStation.empty()) h.HeaderStation = h.FallbackStation;
    h.HeaderWMO = Snd.WMO_s;
    return true;
}

GsdProblem HeaderProblem(const GsdBoxes& b, bool optionsMode) {
    const std::string header = "Header Options problem";
    if (EmptyOrBlank(b.station)) {
        if (!optionsMode) return {GsdField::Station, "A mandatory Station ID must be provided before continuing.", header};
    } else if (vb::Len(b.station) == 1 || vb::Len(b.station) > 5) {
        return {GsdField::Station, "STATION ID must be between 2 and 5 characters long.", header};
    }
    if (!EmptyOrBlank(b.wmo)) {
        if (vb::Len(b.wmo) != 5) return {GsdField::Wmo, "WMO NO. must be 5 digits long.", header};
        if (IntegerCheck(b.wmo).test != 0)
            return {GsdField::Wmo, "WMO NO. can only consist of 5 integers (numbers).", header};
    }
    if (optionsMode) return {};

    struct DateBox {
        const std::string& text;
        double low, high;
        const char* name;
        bool optional;
    };
    const DateBox dates[] = {{b.year, 1000, 3000, "Year", false},
                             {b.month, 1, 12, "Month", false},
                             {b.day, 1, 31, "Day", false},
                             {b.hour, 0, 23, "Hour", false},
                             {b.minute, 0, 59, "Minutes", true}};
    for (const DateBox& d : dates) {
        double v = 0;
        bool known = NumberAtStart(d.text, v);
        // The minutes may be left empty: they count as 0.
        if (!known && d.optional && vb::Trim(d.text).empty()) known = true;
        if (!known || v < d.low || v > d.high)
            return {GsdField::Date, std::string(d.name) + " is missing or out of range.", "Date/Time data error"};
    }

    if (EmptyOrBlank(b.dataType))
        return {GsdField::DataType, "A mandatory Data Type must be provided before continuing.", header};
    if (vb::Len(b.dataType) < 3 || vb::Len(b.dataType) > kGsdTypeWordMax)
        return {GsdField::DataType, "DATA TYPE must be between 3 and 7 characters long.", header};
    return {};
}

}  // namespace gsd

void ExportAndEncodeGSD() {
    WHATSUB("ExportAndEncodeGSD");
    LogCheck("Sounding/ExportAndEncodeGSD:100");
    std::string folder = Sys.GSDEncodeFolder;
    // The timer runs and the merge utility write without the check: a failing write is then
    // their command's error.
    if (!Modes.TimerMode && !Modes.MergeMode && !std::filesystem::is_directory(folder)) {
        platform::CurrentPrompts().MsgBox("Path = " + folder, st::Information, "Encoded file path does not exist");
        return;
    }
    if (Modes.TimerMode && !Modes.MergeMode) folder = UnattendedExportFolder(folder);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    LogCheck("Sounding/ExportAndEncodeGSD:111  GSD_FN = " + Sys.GSDFileMask_s);
    const std::string name = DTGandICAOcreator(Sys.GSDFileMask_s);
    Words.MSG.clear();
    Encoders.GSDPending = -1;
    struct Pending {
        ~Pending() { Encoders.GSDPending = 0; }
    } pending;
    if (!gsd::LoadGSDheaderData()) return;
    if (!gsd::EncodeGSDdata()) return;
    gsd::EncodeGSDheader();
    const std::string path = BatchExportPath(folder, name);
    vb::WriteFileAtomic(path, Export.A_s + kCrLf);
    Words.MSG = vb::Mid(path, vb::Len(folder) + 1);
    Gsd.LastExportPath = path;
}

}  // namespace velt
