/*
 * Writes the current sounding as a netCDF file in the AWIPS upper-air layout. EncodeAWIPS has
 * AWIPSlevels sort the sounding into the shared Awips tables, then builds CDL text from them:
 * EncodeAWIPSheader declares the layout and opens the data section, and EncodeAWIPSdata appends
 * the level lists and the closing brace. Both read the counts in Awips, so the tables must be
 * filled first. MakeNetCDFfile then has ncgen turn the text into a binary file in the user folder
 * and copies that to the name the user chooses.
 */
#include "formats/NetCdfWriter.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/DateTexts.h"
#include "core/ErrorReporter.h"
#include "core/Hooks.h"
#include "core/OutsidePrograms.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "formats/DumpText.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/Text1252.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"

namespace velt::netcdf {
namespace {

namespace fs = std::filesystem;

constexpr float kKelvin = 273.15f;
// Applied together with Round1: 50 knots give 25.722 and are stored as 25.7 m/s.
constexpr double kKnotsToMs = 0.514444;
// In hPa and falling, so that walking the list fills the mandatory table from the ground up.
constexpr int kMandatory[21] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100,
                                70,   50,  30,  20,  10,  7,   5,   3,   2,   1};

float Round1(double x) { return static_cast<float>(vb::RoundAsFormatted(x, 1)); }
// Format writes no leading blank, so Blank1 and Blank0 add one to match the blank that Str puts
// before a number that is not negative.
std::string Blank1(float x) { return " " + vb::Format(x, "0.0"); }
std::string Blank0(float x) { return " " + vb::Format(x, "0"); }
std::string Num(float x) { return vb::Str(x); }

// The depression T - Td, or the missing value for a missing dew point. The profile lookups give
// the missing dew point as the double 999.9, the sounding as the Single 999.9: both are compared
// as the Single they stand for.
float Depression(double t, double td) {
    // A temperature of 15.0 with a dew point of 10.5 gives 4.5.
    return static_cast<float>(td) == kMissingDewPoint ? kAwipsMissing : static_cast<float>(t - td);
}

// Seconds from 1970-01-01 00:00:00 to the box's date and time, taken as it stands.
long long SynopticSeconds(const std::string& dtg) {
    const double days = TextToDate(dtg) - TextToDate("1970-01-01 00:00:00");
    // Rounded because a time of day is a binary fraction of a day and seldom an exact number of
    // seconds. 1970-01-02 12:00:00 is 1.5 days, or 129600 seconds.
    return std::llround(days * 86400.0);
}

// The value is finished CDL for a variable's attribute: texts already carry their quotes, numbers
// and ranges stand bare. The global attributes differ and are quoted only when they are written.
struct Attr {
    const char* name;
    std::string value;
};
struct Var {
    const char* type;
    const char* name;
    const char* dims;  // "" for none
    std::vector<Attr> attrs;
};

// Adds quotes without escaping anything, so it suits fixed texts only. Text that may contain
// quotes or backslashes needs CdlIdentifier.
std::string Q(const std::string& s) { return "\"" + s + "\""; }

// The station identifier as the layout stores it in staticIds and staName: in UTF-8, its line
// ends as blanks, at most the 50 bytes those variables hold (totalIdLen, staNameLen), cut in
// front of the letter that would not fit whole; written as CDL text, in quotes, with its quotes
// and backslashes (and any other control character) escaped, so that the generator reads back
// exactly those bytes.
std::string CdlIdentifier(const std::string& id) {
    std::string bytes = platform::ToUtf8(id);
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    if (bytes.size() > kAwipsIdLength) {
        std::size_t cut = kAwipsIdLength;
        // A continuation byte belongs to the letter begun before it.
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
        bytes.resize(cut);
    }
    std::string text = "\"";
    for (char c : bytes) {
        // Taken as unsigned, since the UTF-8 bytes above 0x7F could be negative as plain char and
        // would then pass for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (u < 0x20 || u == 0x7F) {
            // Three digits are always written, so that a digit following in the text is not read
            // as part of the escape. Byte 0x1B becomes \033 and 0x7F becomes \177.
            const char octal[] = {'\\', static_cast<char>('0' + (u >> 6)), static_cast<char>('0' + ((u >> 3) & 7)),
                                  static_cast<char>('0' + (u & 7)), '\0'};
            text += octal;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

}  // namespace

// Sorts the sounding into three tables: mandatory pressure levels with the surface in front, other
// temperature levels, and other wind levels. Rows and columns count from 1 and index 0 stays
// unused. Values are converted to the layout's units on the way: kelvin, metres above sea level
// and metres per second.
void AWIPSlevels() {
    AwipsLevelTables& a = Awips;
    a = AwipsLevelTables{};
    // 23 rows hold the unused row 0, the surface and the 21 mandatory pressures.
    a.Man.assign(23, {});
    a.ManHeights.assign(23, 0);
    a.SigT.assign(static_cast<std::size_t>(Snd.PresLvl) + 1, {});
    a.SigW.assign(static_cast<std::size_t>(Snd.WindLvl) + 1, {});

    a.ManCount = 1;
    // The columns are pressure, height, temperature, dew-point depression, wind direction and wind
    // speed. EncodeAWIPSdata picks them by these numbers, so the two must change together.
    auto& s = a.Man[1];
    s[1] = Snd.PRS(1);
    s[2] = Snd.ElevM;
    s[3] = Snd.TMP(1) + kKelvin;
    s[4] = Depression(Snd.TMP(1), Snd.DPT(1));
    if (Snd.WindLvl > 0) {
        s[5] = Snd.DIR(1);
        s[6] = Round1(Snd.SPD(1) * kKnotsToMs);
    } else {
        s[5] = s[6] = kAwipsMissing;
    }

    for (int P : kMandatory) {
        // Skips pressures at or below ground, where an equal one would repeat the surface row, and
        // those above the top of the sounding. With a surface at 1000 and a top at 90 hPa, the ten
        // levels from 925 to 100 remain and ManCount ends at 11.
        if (P >= Snd.PRS(1) || P < Snd.PRS(Snd.PresLvl)) continue;
        const int n = ++a.ManCount;
        auto& m = a.Man[static_cast<std::size_t>(n)];
        m[1] = static_cast<float>(P);
        // GetHeight gives feet. The whole metres are kept as an integer as well, for the
        // comparison with the wind levels below.
        const long h = std::lround(vb::RoundAsFormatted(GetHeight(P) * 0.3048, 0));
        m[2] = static_cast<float>(h);
        a.ManHeights[static_cast<std::size_t>(n)] = h;
        const double t = GetTEMP(P, quantity::Temperature, 0);
        m[3] = static_cast<float>(t + kKelvin);
        m[4] = Depression(t, GetTEMP(P, quantity::DewPoint, 0));
        int16_t dir = 0;
        float spd = 0;
        double hOut = 0;
        GetWIND(P, 0, dir, spd, hOut, "");
        // Without a wind at this pressure, direction and speed are both written as missing rather
        // than as a calm from 0 degrees.
        if (dir == kNoWindDir) {
            m[5] = m[6] = kAwipsMissing;
        } else {
            m[5] = dir;
            m[6] = Round1(spd * kKnotsToMs);
        }
    }

    for (int i = 2; i <= Snd.PresLvl; ++i) {
        const float p = Snd.PRS(i);
        bool mandatory = false;
        // Only an exact match counts as mandatory. Such a level is already in the first table and
        // would otherwise be listed twice.
        for (int P : kMandatory) mandatory = mandatory || p == static_cast<float>(P);
        if (mandatory) continue;
        auto& r = a.SigT[static_cast<std::size_t>(++a.SigTCount)];
        r[1] = p;
        const double t = GetTEMP(p, quantity::Temperature, 0);
        r[2] = static_cast<float>(t + kKelvin);
        r[3] = Depression(t, GetTEMP(p, quantity::DewPoint, 0));
    }

    for (int i = 2; i <= Snd.WindLvl; ++i) {
        // Sounding heights are above the ground, the mandatory heights above sea level, so the
        // elevation is added before they are compared.
        const double h = Snd.HGT(i) + Snd.ElevM;
        bool nearMandatory = false;
        for (int j = 1; j <= a.ManCount; ++j) {
            const double mh = static_cast<double>(a.ManHeights[static_cast<std::size_t>(j)]);
            // The mandatory heights are rounded to whole metres, so an exact comparison would miss
            // the same level. A wind at 1457.4 m is left out if a mandatory level lies at 1459 m,
            // within the 2 m allowed.
            nearMandatory = nearMandatory || (h - 2 <= mh && mh <= h + 2);
        }
        if (nearMandatory) continue;
        auto& r = a.SigW[static_cast<std::size_t>(++a.SigWCount)];
        r[1] = static_cast<float>(h);
        r[2] = Snd.DIR(i);
        r[3] = Round1(Snd.SPD(i) * kKnotsToMs);
    }
}

// Returns the CDL up to and including the single values of the data section. The text is
// incomplete until EncodeAWIPSdata has added the lists and the closing brace.
std::string EncodeAWIPSheader(const AwipsBoxes& boxes) {
    const AwipsLevelTables& a = Awips;
    const std::string T = "\t", E(vb::CrLf);
    // The identifier is the ICAO box, then the WMO box, then a fixed word, so staName and
    // staticIds are never empty.
    std::string id = vb::Trim(boxes.ICAO);
    if (id.empty()) id = vb::Trim(boxes.WMO);
    if (id.empty()) id = "UNKNOWN";
    // 99999 is the fill value declared for wmoStaNum below, so an empty box reads as missing.
    const std::string wmo = boxes.WMO.empty() ? std::string("99999") : boxes.WMO;
    const long long syn = SynopticSeconds(boxes.DTG);
    // A list without levels is declared with one (missing) value: ncgen refuses a dimension of
    // length 0 next to the unlimited one.
    const int sigTDim = a.SigTCount > 0 ? a.SigTCount : 1;
    const int sigWDim = a.SigWCount > 0 ? a.SigWCount : 1;

    std::string C = "netcdf " + Snd.VELTNAME + " {" + E + "dimensions:" + E;
    C += T + "recNum = UNLIMITED ; // ( 1 currently)" + E;
    C += T + "manLevel =" + vb::Str(a.ManCount) + " ;" + E;
    C += T + "sigTLevel =" + vb::Str(sigTDim) + " ;" + E;
    C += T + "sigWLevel =" + vb::Str(sigWDim) + " ;" + E;
    const std::string idLength = vb::Str(static_cast<long>(kAwipsIdLength));
    C += T + "mWndNum = 1 ;" + E + T + "staNameLen =" + idLength + " ;" + E + T + "maxStaticIds = 1 ;" + E;
    C += T + "totalIdLen =" + idLength + " ;" + E + T + "nInventoryBins = 1 ;" + E + "variables:" + E;

    // Attributes shared by the float variables. The range and fill value stay unquoted because
    // they must be numbers of the variable's own type.
    auto lnu = [](const char* ln, const char* units, const char* range) {
        return std::vector<Attr>{{"long_name", Q(ln)}, {"units", Q(units)}, {"valid_range", range},
                                 {"_FillValue", "99999.f"}};
    };
    // The upper end of the valid range is the number of levels in this sounding, so it changes
    // from file to file.
    auto count = [](const char* ln, int n) {
        return std::vector<Attr>{{"long_name", Q(ln)}, {"valid_range", "0," + vb::Str(n)}, {"_FillValue", "99999"}};
    };
    const std::vector<Var> vars = {
        {"int", "nStaticIds", "", {{"_FillValue", "0"}}},
        {"char", "staticIds", "maxStaticIds, totalIdLen", {{"_FillValue", "\"\""}}},
        {"int", "lastRecord", "maxStaticIds", {{"_FillValue", "-1"}}},
        {"int", "invTime", "recNum", {{"_FillValue", "0"}}},
        {"int", "prevRecord", "recNum", {{"_FillValue", "-1"}}},
        {"int", "inventory", "maxStaticIds", {{"_FillValue", "0"}}},
        {"int", "globalInventory", "", {{"_FillValue", "0"}}},
        {"int", "firstOverflow", "", {{"_FillValue", "-1"}}},
        {"int", "isOverflow", "recNum", {{"_FillValue", "0"}}},
        {"int", "firstInBin", "nInventoryBins", {{"_FillValue", "-1"}}},
        {"int", "lastInBin", "nInventoryBins", {{"_FillValue", "-1"}}},
        {"int", "wmoStaNum", "recNum",
         {{"long_name", Q("WMO Station Number")}, {"reference", Q("Volume A of WMO publication 9")},
          {"_FillValue", "99999"}}},
        {"char", "staName", "recNum, staNameLen", {{"long_name", Q("Station Identifier")}}},
        {"float", "staLat", "recNum", lnu("Station Latitude", "degree_N", "-90.f, 90.f")},
        {"float", "staLon", "recNum", lnu("Station Longitude", "degree_E", "-180.f, 180.f")},
        {"float", "staElev", "recNum", lnu("Station Elevation", "meter", "-100.f, 3500.f")},
        {"double", "synTime", "recNum",
         {{"long_name", Q("Synoptic Time")}, {"units", Q("seconds since (1970-1-1 00:00:0.0)")}}},
        {"int", "numMand", "recNum", count("Number of Mandatory Levels", a.ManCount)},
        {"int", "numSigT", "recNum", count("Number of Significant Levels wrt T", a.SigTCount)},
        {"int", "numSigW", "recNum", count("Number of Significant Levels wrt W", a.SigWCount)},
        {"int", "numMwnd", "recNum",
         {{"long_name", Q("Number of Maximum Wind Levels")}, {"valid_range", "0, 1"}, {"_FillValue", "99999"}}},
        {"float", "prMan", "recNum, manLevel", lnu("Pressure - Mandatory level", "hectopascal", "1.f, 1500.f")},
        {"float", "htMan", "recNum, manLevel", lnu("Geopotential - Mandatory level", "meter", "-250.f, 60000.f")},
        {"float", "tpMan", "recNum, manLevel", lnu("Temperature - Mandatory level", "kelvin", "173.f, 373.f")},
        {"float", "tdMan", "recNum, manLevel",
         lnu("Dew Point Depression - Mandatory level", "kelvin", "0.f, 60.f")},
        {"float", "wdMan", "recNum, manLevel", lnu("Wind Direction - Mandatory level", "degree_true", "0.f, 360.f")},
        {"float", "wsMan", "recNum, manLevel", lnu("Wind Speed - Mandatory level", "meter/sec", "0.f, 300.f")},
        {"float", "prSigT", "recNum, sigTLevel",
         lnu("Pressure - Significant level wrt T", "hectopascal", "1.f, 1500.f")},
        {"float", "tpSigT", "recNum, sigTLevel",
         lnu("Temperature - Significant level wrt T", "kelvin", "173.f, 373.f")},
        {"float", "tdSigT", "recNum, sigTLevel",
         lnu("Dew Point Depression - Significant level wrt T", "kelvin", "0.f, 60.f")},
        {"float", "htSigW", "recNum, sigWLevel",
         lnu("Geopotential - Significant level wrt W", "meter", "-250.f, 60000.f")},
        {"float", "wdSigW", "recNum, sigWLevel",
         lnu("Wind Direction - Significant level wrt W", "degree_true", "0.f, 360.f")},
        {"float", "wsSigW", "recNum, sigWLevel",
         lnu("Wind Speed - Significant level wrt W", "meter/sec", "0.f, 300.f")},
        {"float", "prMaxW", "recNum, mWndNum", lnu("Pressure - Maximum wind level", "hectopascal", "1.f, 1500.f")},
        {"float", "wdMaxW", "recNum, mWndNum",
         lnu("Wind Direction - Maximum wind level", "degree_true", "0.f, 360.f")},
        {"float", "wsMaxW", "recNum, mWndNum", lnu("Wind Speed - Maximum wind level", "meter/sec", "0.f, 300.f")},
    };
    for (const Var& v : vars) {
        // Empty dims leave the parentheses out, which declares a scalar.
        C += T + v.type + " " + v.name + (*v.dims ? std::string("(") + v.dims + ")" : std::string()) + " ;" + E;
        const bool isFloat = std::string(v.type) == "float";
        for (const Attr& at : v.attrs) {
            // The extra blank after a float's range is layout only and has no meaning in CDL.
            const bool range = isFloat && std::string(at.name) == "valid_range";
            C += T + T + v.name + ":" + at.name + " = " + at.value + (range ? " ; " : " ;") + E;
        }
    }
    C += "  // global attributes:" + E;
    const std::vector<Attr> globals = {{"comment0", "First mandatory level is surface level"},
                                       {"software", "The VELT Program"},
                                       {"version", std::string(ProgramTitle)},
                                       {"cdlDate", "20000118"},
                                       {"cdlDateUpdate", "20051122"},
                                       {"idVariables", "staName"},
                                       {"timeVariables", "synTime"},
                                       {"latLonVars", "staLat,staLon"}};
    for (const Attr& g : globals) C += T + T + ":" + g.name + " = " + Q(g.value) + " ;" + E;

    // A position without its hemisphere is not known: the layout's fill value, never 0 N 0 E.
    const double lat = !HemisphereKnown(Snd.LatHem) ? kAwipsMissing : Snd.LatHem == "S" ? -Snd.LatDM : Snd.LatDM;
    const double lon = !HemisphereKnown(Snd.LonHem) ? kAwipsMissing : Snd.LonHem == "W" ? -Snd.LonDM : Snd.LonDM;
    C += "data:" + E + E;
    const std::string idText = CdlIdentifier(id);
    C += " nStaticIds = 1 ;" + E + " staticIds = " + idText + " ;" + E + " lastRecord = -1 ;" + E;
    // The synoptic time also serves as the inventory time.
    C += " invTime =" + vb::Str(syn) + " ;" + E + " prevRecord = -1 ;" + E + " inventory = 1 ;" + E;
    C += " globalInventory = 0 ;" + E + " firstOverflow = -1 ;" + E + " firstInBin = 0 ;" + E;
    C += " lastInBin = 1 ;" + E + " wmoStaNum = " + wmo + " ;" + E + " staName = " + idText + " ;" + E;
    C += " staLat = " + vb::Format(lat, "0.0000") + " ;" + E;
    C += " staLon = " + vb::Format(lon, "0.0000") + " ;" + E;
    C += " staElev =" + vb::Str(Snd.ElevM) + " ;" + E;
    C += " synTime =" + vb::Str(syn) + " ;" + E;
    C += " numMand =" + vb::Str(a.ManCount) + " ;" + E;
    // The true count is written, even 0. A reader can thus tell that the one value in the list is
    // a placeholder for its dimension.
    C += " numSigT =" + vb::Str(a.SigTCount) + " ;" + E;
    C += " numSigW =" + vb::Str(a.SigWCount) + " ;" + E;
    C += " numMwnd = 1 ;" + E;
    return C;
}

// Appends the level lists to the header's text in place. Each list has as many values as its
// dimension declares, because both take their lengths from the counts in Awips.
void EncodeAWIPSdata(std::string& C) {
    const AwipsLevelTables& a = Awips;
    const std::string E(vb::CrLf);
    // Writes one variable as a comma-separated line. The value function is called with rows from
    // 1, or with 0 alone for an empty list.
    auto list = [&](const char* name, int count, auto&& value) {
        C += E + " " + name + " =" + E;
        std::string line;
        for (int r = 1; r <= count; ++r) line += (r > 1 ? "," : "") + value(r);
        // A list without levels holds the one missing value its dimension was declared with.
        if (count == 0) line = value(0);
        C += line + " ;" + E;
    };
    // Gives a reader for one column of the mandatory table. It needs no case for row 0, as the
    // surface makes ManCount at least 1.
    auto man = [&](int q, std::string (*fmt)(float)) {
        return [q, fmt](int r) { return fmt(a.Man[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)]); };
    };
    // Row 0 stands for the placeholder of an empty table and yields the missing value. The table
    // is held by reference, which works because Awips outlives the call.
    auto sig = [&](const std::vector<std::array<float, 4>>& t, int q, std::string (*fmt)(float)) {
        return [&t, q, fmt](int r) {
            return fmt(r == 0 ? kAwipsMissing : t[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)]);
        };
    };
    list("prMan", a.ManCount, man(1, Num));
    list("htMan", a.ManCount, man(2, Num));
    list("tpMan", a.ManCount, man(3, Blank1));
    list("tdMan", a.ManCount, man(4, Blank1));
    list("wdMan", a.ManCount, man(5, Num));
    list("wsMan", a.ManCount, man(6, Blank1));
    list("prSigT", a.SigTCount, sig(a.SigT, 1, Num));
    list("tpSigT", a.SigTCount, sig(a.SigT, 2, Blank1));
    list("tdSigT", a.SigTCount, sig(a.SigT, 3, Blank1));
    list("htSigW", a.SigWCount, sig(a.SigW, 1, Blank0));
    list("wdSigW", a.SigWCount, sig(a.SigW, 2, Num));
    list("wsSigW", a.SigWCount, sig(a.SigW, 3, Blank1));

    // The wind level of the strongest wind (Analysis.MaxWindLvl counts merged levels).
    int k = Analysis.MaxWindIdx;
    // An index outside the wind levels is replaced by a search here. The strict comparison keeps
    // the lowest of several equally strong levels.
    if (k < 1 || k > Snd.WindLvl) {
        k = 1;
        for (int i = 2; i <= Snd.WindLvl; ++i)
            if (Snd.SPD(i) > Snd.SPD(k)) k = i;
    }
    // The elevation is added because HGT counts from the ground, while GetPRESS is given a height
    // above sea level here.
    C += " prMaxW =" + vb::Format(GetPRESS(Snd.HGT(k) + Snd.ElevM), "0") + " ;" + E;
    C += " wdMaxW =" + vb::Str(Snd.DIR(k)) + " ;" + E;
    C += " wsMaxW =" + Blank1(static_cast<float>(Snd.SPD(k) * kKnotsToMs)) + " ;" + E;
    // Closes the brace opened on the first line of the header.
    C += E + "}";
}

// Gives the complete CDL text, or nothing for a sounding with too few levels. A refusal also sets
// MSG to "cancel", while success leaves it empty unless a later step sets it.
std::optional<std::string> EncodeAWIPS(const AwipsBoxes& boxes) {
    Words.MSG.clear();
    if (Snd.PresLvl < 2 || Snd.WindLvl < 2) {
        platform::CurrentPrompts().MsgBox(
            "This encoder type requires a sounding with at least 2 levels of Temperature and 2 levels of Wind data." +
                std::string(vb::CrLf2) +
                "This can be fixed by selecting the EDIT Menu's 'Edit DeCoded Data' option (or press F3).",
            platform::style::Information, "Data problem");
        Words.MSG = "cancel";
        return std::nullopt;
    }
    // Must come first: the header takes its dimensions, and the data its rows, from the tables
    // filled here.
    AWIPSlevels();
    std::string C = EncodeAWIPSheader(boxes);
    EncodeAWIPSdata(C);
    return C;
}

// Returns true only when the finished file has been copied to the chosen name. A cancelled save
// returns false without a message. The work files nc.txt and nc.nc stay in the user folder, and
// the next run writes over them.
bool MakeNetCDFfile(const std::string& C) {
    const std::string work = Paths.DriveUser;
    const std::string text = work + "nc.txt", made = work + "nc.nc";
    try {
        // Binary mode keeps the line ends as they stand in the text; text mode on Windows would
        // add a second carriage return.
        std::ofstream out(text, std::ios::binary | std::ios::trunc);
        out << C << vb::CrLf;
        // Closed before the test, because a full disk may show only when the buffer is flushed.
        // The error raised below goes to the catch, which reports it.
        out.close();
        if (!out) vb::Raise(75, text);
    } catch (...) {
        Errors();
        return false;
    }
    // Fetched once, so that the message names the same path that was searched.
    const std::string searchPath = ProgramSearchPath();
    const std::string ncgen = FindOnSearchPath("ncgen", searchPath);
    if (ncgen.empty()) {
        platform::CurrentPrompts().MsgBox("This netCDF generation utility is missing:  ncgen" +
                                              std::string(vb::CrLf2) + "This file must exist here:  " + searchPath,
                                          platform::style::Critical, "Missing program file . . . ");
        return false;
    }
    // A file left by an earlier run must not pass for this run's result.
    std::error_code ec;
    // The error code form does not throw when there is no earlier file to remove.
    fs::remove(made, ec);
    platform::ProgramStart start;
    start.program = ncgen;
    start.arguments = {"-o", made, text};
    start.wait = true;
    start.pollMs = 100;
    // The generator runs under the bounds of the dump utilities.
    start.timeoutMs = DumpUtilityBounds.timeMs;
    start.memoryLimitBytes = DumpUtilityBounds.memoryBytes;
    const platform::ProgramRun run = platform::CurrentServices().StartProgram(start);
    // An exit status of 0 is not enough: the file must also exist, which counts as proof only
    // because the old one was removed above.
    if (!run.finished || run.exitCode != 0 || !fs::exists(made, ec)) {
        // The order goes from the particular to the general: a run stopped by a bound has not
        // finished either, so its own reason must be tested first. The shift by 20 turns bytes
        // into MB, so 536870912 is shown as 512.
        const std::string why = !run.started       ? "It could not be started: " + run.error
                                : run.timedOut       ? "It was stopped after" + vb::Str(start.timeoutMs / 1000) + " seconds."
                                : run.memoryExceeded ? "It was stopped when it took more than" +
                                                           vb::Str(start.memoryLimitBytes >> 20) + " MB of memory."
                                : !run.finished      ? std::string("It did not end normally.")
                                : run.exitCode != 0 ? "It ended with status" + vb::Str(run.exitCode) + "."
                                                    : std::string("It made no netCDF file.");
        platform::CurrentPrompts().MsgBox("The netCDF generation utility failed." + std::string(vb::CrLf2) + why,
                                          platform::style::Critical, "netCDF process problem");
        return false;
    }
    if (!NetCdfEncoderHooks.SaveAs) throw HookMissing("NetCdfEncoderHooks.SaveAs");
    // Kept across the dialog and put back after it, so that saving does not rename the loaded
    // sounding.
    const std::string kept = Snd.VELTNAME;
    const std::size_t dot = kept.rfind('.');
    // Only the last ending is replaced: "a.b.txt" is proposed as "a.b.nc".
    const std::string proposed = (dot == std::string::npos ? std::string() : kept.substr(0, dot + 1)) + "nc";
    const std::optional<std::string> chosen = NetCdfEncoderHooks.SaveAs(kNetCdfSaveFilter, proposed);
    Snd.VELTNAME = kept;
    if (!chosen || chosen->empty()) return false;
    // A file with the name of the loaded sounding is refused in any folder, since only the names
    // are compared. The copy below overwrites without asking.
    if (fs::path(*chosen).filename().string() == kept) return false;
    try {
        fs::copy_file(made, *chosen, fs::copy_options::overwrite_existing);
    } catch (...) {
        Errors();
        return false;
    }
    return true;
}

}  // namespace velt::netcdf
