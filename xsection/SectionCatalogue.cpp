/*
 * Answers questions about section parameters from one static table keyed by code, with the level
 * lines and the meteogram items held in two smaller tables. A snapshot of the unit settings and
 * user names is taken first, and the lookups and list builders then work from that snapshot alone.
 * A panel choice runs from list position through the freshly built analysis list to a code, and
 * from the code to its name, unit or gridding word. Global state is touched at the edges: the
 * snapshot, the sounding flags, the message box and the shared name words, which the next name
 * request may overwrite.
 */
#include "xsection/SectionCatalogue.h"

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {
namespace {

// Kept apart from the text that follows it: a hex escape takes in every hex digit after it, so the
// degree byte and "C/km" written in one literal would be read as a single, too large character.
constexpr std::string_view kDegree = "\xB0";
constexpr std::string_view kSup3 = "\xB3";

// How a unit text is made when the names are asked for.
enum class Unit : uint8_t {
    // Gives an empty unit, so the label is the bare name without parentheses.
    None,
    Text,         // the text of the row
    DegT,         // degree sign + temperature unit letter
    DegPT,        // degree sign + potential-temperature unit letter
    Wind,         // kts, m/s or mph
    Water,        // in or cm
    Ozone,        // nbar, ppb or mPa
    Vertical,     // kts or m/s
    Height,       // meters or feet
    PerPressure,  // J/kg/ + pressure unit
    GramsM3,      // g/m + superscript three
    KgM3,         // kg/m + superscript three
    DegCkm,       // degree sign + C/km
    SNR,          // the signal-to-noise name + " +1"
    Extra,        // the user column's own unit
};

// Where the name and the code word come from.
enum class Named : uint8_t {
    // Also the default of a row, so only the signal-to-noise and user column rows have to name
    // their source.
    Row,    // the row's texts
    SNR,    // the signal-to-noise name
    Extra,  // the user column's name
};

// One row per code: analysis-list position (-1: no panel analysis), list text, name, unit.
// The user columns are listed after position 49 only when named. The code words are the
// gridding's (SectionParameters).
struct Row {
    // A row that takes its name or unit from a user column must set Column to 1..3: both lookups
    // index the settings with Column - 1 and do not check it.
    int16_t Code;
    int8_t Pos;
    std::string_view ListText;
    std::string_view Name;
    Unit UnitRule;
    std::string_view UnitText = {};
    Named From = Named::Row;
    int8_t Column = 0;  // user column 1..3
};

// Positions 0..49 must each occur exactly once, because the analysis list is filled by position: a
// gap would leave a blank entry with code 0, and a duplicate would overwrite the earlier row. Row
// order does not affect the list. Codes must be unique too, since a lookup stops at the first
// match. Codes 28..39 have no row; their names are built from the level table.
constexpr Row kRows[] = {
    {0, 0, "Refresh Panel", "", Unit::None},
    {1, 1, "Temperature", "Temperature", Unit::DegT},
    {2, 2, "Theta", "Potential Temperature", Unit::DegPT},
    {3, 3, "Theta-e", "Equivalent Potential Temperature", Unit::DegPT},
    {154, 4, "Theta-e (i)", "Equivalent Potential Temperature wrt Ice", Unit::DegPT},
    {47, 5, "Virtual Temp", "Virtual Temperature", Unit::DegPT},
    {150, 6, "Virt Pot Temp", "Virtual Potential Temperature", Unit::DegPT},
    {4, 7, "Wet-Bulb Temp", "Wet-Bulb Temperature", Unit::DegT},
    {48, 8, "Dewpoint Temperature", "Dewpoint", Unit::DegT},
    {5, 9, "Dewpoint Depression", "Dewpoint Depression", Unit::DegT},
    {6, 10, "%Rel Humidity (RH/w)", "Relative Humidity (RH/w)", Unit::Text, "%"},
    {152, 11, "%Rel Humidity (RH/i)", "Relative Humidity (RH/i)", Unit::Text, "%"},
    {164, 12, "Absolute Humidity", "Absolute Humidity", Unit::GramsM3},
    {7, 13, "Mixing Ratio", "Mixing Ratio", Unit::Text, "g/kg"},
    {17, 14, "Precipitable Water", "Precipitable Water", Unit::Water},
    {8, 15, "Cloud Water (LWC)", "Cloud Water (LWC)", Unit::GramsM3},
    {11, 16, "Density", "Density", Unit::KgM3},
    {12, 17, "D-Value", "D-Value", Unit::Height},
    {13, 18, "Wind Speed", "Wind Speed", Unit::Wind},
    {14, 19, "Cross-Wind", "Cross-Wind", Unit::Wind},
    {15, 20, "U-Component", "U-Component", Unit::Wind},
    {16, 21, "V-Component", "V-Component", Unit::Wind},
    {151, 22, "W-Component", "W-Component", Unit::Vertical},
    {51, 23, "Wind Shear", "Wind Shear", Unit::Wind},
    {20, 24, "Hi-CAT", "Hi-CAT", Unit::None},
    {19, 25, "CAT", "CAT", Unit::None},
    {21, 26, "Wave CAT", "WAVE", Unit::None},
    {22, 27, "LLWS", "LLWS", Unit::None},
    {18, 28, "Clouds", "Clouds", Unit::None},
    {23, 29, "ICE", "ICE", Unit::None},
    {24, 30, "Carburetor Icing", "Carburetor Icing", Unit::None},
    {25, 31, "Lightning", "Lightning", Unit::None},
    {26, 32, "Contrails", "Contrails", Unit::None},
    {160, 33, "Thermal Index", "Thermal Index", Unit::DegT},
    {9, 34, "Refr/N-units", "Refractivity (ducting)", Unit::Text, "N-units"},
    {10, 35, "Refr/K-units", "Refractivity (ducting)", Unit::Text, "K-units"},
    {27, 36, "Ducting", "Ducting", Unit::None},
    {45, 37, "CAPE", "CAPE", Unit::PerPressure},
    {153, 38, "Potential Instability", "Potential Instability (Theta-e Gradient)", Unit::DegCkm},
    {156, 39, "Potential Vorticity Units", "Potential Vorticity Units", Unit::None},
    {55, 40, "Omega", "Omega", Unit::Text, "Microbars/Sec"},
    {159, 41, "Richardson Number", "Richardson Number", Unit::None},
    {44, 42, "Ozone", "Ozone", Unit::Ozone},
    {49, 43, "Liquid Water \xAE", "Liquid Water", Unit::GramsM3},
    {50, 44, "Vapor Density \xAE", "Vapor Density", Unit::GramsM3},
    {52, 45, "Inversions", "Inversions", Unit::None},
    {53, 46, "Fronts", "Fronts", Unit::None},
    {54, 47, "Fog", "Fog Layers", Unit::None},
    {162, 48, "", "", Unit::SNR, {}, Named::SNR},
    {161, 49, "Backscatter", "Backscatter", Unit::Text, "Log10{/m/sr}"},
    {157, 50, "", "", Unit::Extra, {}, Named::Extra, 1},
    {158, 51, "", "", Unit::Extra, {}, Named::Extra, 2},
    {163, 52, "", "", Unit::Extra, {}, Named::Extra, 3},
    // Names without a panel analysis (the toolbars' lines and levels).
    {40, -1, "", "Tropopause", Unit::None},
    {41, -1, "", "CCL", Unit::None},
    {42, -1, "", "LFC", Unit::None},
    {43, -1, "", "LCL", Unit::None},
    {46, -1, "", "Negative CAPE", Unit::PerPressure},
    {155, -1, "", "Mixing Height (PBL)", Unit::None},
};

// Codes 28..39: the standard levels' height lines.
constexpr std::string_view kLevels[] = {"100 ", "150 ", "200 ", "250 ", "300 ", "400 ",
                                        "500 ", "600 ", "700 ", "850 ", "925 ", "1000 "};

// The meteogram list's fixed items; "@W" stands for the water unit, "@P" for the pressure unit.
constexpr std::string_view kMeteogram[kFixedMeteogramItems] = {
    "1 Km Wind Spd (kt)", "1 Km Wind Dir (deg)", "850 Temp (C)", "700-500 LR (C/km)", "850/1000 Thk (m)",
    "700/1000 Thk (m)", "500/1000 Thk (m)", "Boyden Index", "BRN Number", "BRN Shear (m\xB2/s\xB2)",
    "CAP or LID Index", "Convective Tmp - Tc (C)", "CAPE (J/kg)", "CIN (-J/kg)", "Ceiling (ft,AGL)",
    "CeilingTemp (C)", "Craven SigSvr", "Cross-Totals", "Downdraft CAPE (J/kg)", "Downrush Tmp (C)",
    "Energy Helicity Index", "Flooding %", "Fog~Advect %", "Fog~Radiat %", "Fog DisTmp (C)",
    "Fog FSI", "Fog Point (C)", "Fog Threat", "Froude No.", "Hail diameter (@W)",
    "Haines Index", "Heat Burst", "Helicity (0-3 km)", "Humidity Index", "HMI - Microburst Index",
    "Inv DisTmp (C)", "IWV (@W)", "Jefferson Index", "K Index", "KO Index",
    "LI - Lifted Index", "LLWS", "LWP (@W)", "Mixing Height (m)", "Max Vert Vel (kt)",
    "MDPI - Microburst Index", "NCAPE - Normalized CAPE", "RPM (%)", "S Index", "SCP - Supercell Index",
    "Severity", "SHIP - Hail Index", "Showalter Index", "STP - Tornado Index", "Sfc-750 mb RH%",
    "Surface Pres (@P)", "Surface RH%", "Surface Temp (C)", "Surface Dewpoint (C)", "Surface DPD (C)",
    "Sfc Wind Spd (kt)", "Sfc Wind Dir (deg)", "SWEAT", "T1 Gust (kt)", "T2 Gust (kt)",
    "Thompson Index", "TQ Index", "Tornado~TC %", "Total Totals Index", "Vent Index (m\xB2/s)",
    "VGP - Vorticity Index", "Vertical Totals", "VTP - Violent Tornado", "Water (@W)", "Waterspout1 - CWI",
    "Waterspout2 - SWI", "Waterspout3 - KEY", "Windex (kt)", "WMSI - Microburst Index",
};

// Null for the level codes 28..39 as well as for unknown codes, so callers must test the result.
// The pointer refers to the static table and stays valid.
const Row* RowOf(int code) {
    for (const Row& r : kRows)
        if (r.Code == code) return &r;
    return nullptr;
}

// Takes any text after the sign, so it serves both "C" and "C/km".
std::string Degree(std::string_view letter) { return std::string(kDegree) + std::string(letter); }

// Water, ozone and vertical units are passed on exactly as the settings spell them, while wind and
// height are translated from the settings' words.
std::string UnitOf(const Row& r, const CatalogueSettings& s) {
    switch (r.UnitRule) {
    case Unit::None: return {};
    case Unit::Text: return std::string(r.UnitText);
    case Unit::DegT: return Degree(s.TempUnit);
    case Unit::DegPT: return Degree(s.ThetaUnit);
    // Any word other than the two tested falls through to mph; the comparison is case-sensitive.
    case Unit::Wind: return s.WindUnit == "KNOTS" ? "kts" : s.WindUnit == "M/S" ? "m/s" : "mph";
    case Unit::Water: return s.WaterUnit;
    case Unit::Ozone: return s.OzoneUnit;
    case Unit::Vertical: return s.VerticalUnit;
    case Unit::Height: return s.GPMunits == "Meters" ? "meters" : "feet";
    case Unit::PerPressure: return "J/kg/" + s.PressureUnits;
    case Unit::GramsM3: return "g/m" + std::string(kSup3);
    case Unit::KgM3: return "kg/m" + std::string(kSup3);
    case Unit::DegCkm: return Degree("C/km");
    case Unit::SNR: return s.SNRLabel + " +1";
    case Unit::Extra: return s.ExtraUnit[size_t(r.Column - 1)];
    }
    // Reached only if the rule holds a value outside the enumeration. With no default case above,
    // a compiler can still warn about a newly added rule that is not handled.
    return {};
}

// An unnamed user column or an empty signal-to-noise label comes back empty here; the "SNR"
// fallback belongs to the analysis list alone.
std::string NameOf(const Row& r, const CatalogueSettings& s) {
    switch (r.From) {
    case Named::Row: return std::string(r.Name);
    case Named::SNR: return s.SNRLabel;
    case Named::Extra: return s.ExtraName[size_t(r.Column - 1)];
    }
    return {};
}

// The search resumes behind the inserted text, so a replacement that itself contains the token
// cannot loop. The token must not be empty, as an empty one matches at every position and the loop
// would never end. Example: "IWV (@W)" with "in" becomes "IWV (in)".
std::string ReplaceAll(std::string text, std::string_view token, const std::string& by) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
    return text;
}

}  // namespace

// The result is a copy: a later change of units or dataset shows only in a new call.
CatalogueSettings CurrentCatalogueSettings() {
    CatalogueSettings s;
    s.TempUnit = XView.TempUnit_s;
    s.ThetaUnit = XView.ThetaUnit_s;
    s.WindUnit = XView.XWindUnits_s;
    s.WaterUnit = XView.WaterUnit_s;
    s.OzoneUnit = XStore.OzoneUnit_s;
    s.VerticalUnit = XView.WUnits_s;
    s.GPMunits = Pgm.GPMunits_s;
    s.PressureUnits = Pgm.PressureUnits_s;
    s.CrossWindDirection = XStore.CrossWindDirection;
    s.SNRLabel = XData.SNRName;
    // The dataset's arrays count from 1 and the snapshot's from 0. An array may be unallocated or
    // shorter than three, so allocation is tested before the upper bound is asked for; slots not
    // covered stay empty, which the lists treat as unnamed.
    for (int k = 1; k <= 3; ++k) {
        if (XData.ExtraName.allocated() && k <= XData.ExtraName.ubound()) s.ExtraName[size_t(k - 1)] = XData.ExtraName(k);
        if (XData.ExtraUnit.allocated() && k <= XData.ExtraUnit.ubound()) s.ExtraUnit[size_t(k - 1)] = XData.ExtraUnit(k);
    }
    // Same guards for the six user-defined items. Name and unit are tested separately, so an item
    // can have a name and an empty unit.
    for (int k = 1; k <= 6; ++k) {
        if (XData.UserIdxName.allocated() && k <= XData.UserIdxName.ubound())
            s.UserIdxName[size_t(k - 1)] = XData.UserIdxName(k);
        if (XData.UserIdxUnit.allocated() && k <= XData.UserIdxUnit.ubound())
            s.UserIdxUnit[size_t(k - 1)] = XData.UserIdxUnit(k);
    }
    return s;
}

std::string ParameterLabel(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + " (" + unit + ")";
}

ParameterNames NamesOfParameter(int code, const CatalogueSettings& s) {
    ParameterNames n;
    // Level lines have no unit of their own, since the pressure unit is part of the name. The
    // table texts end in a space: code 37 takes index 9, "850 ", and with "mb" gives "850 mb Hgt".
    if (code >= 28 && code <= 39) {
        n.Found = true;
        n.Name = std::string(kLevels[code - 28]) + s.PressureUnits + " Hgt";
    } else if (const Row* r = RowOf(code)) {
        n.Found = true;
        n.Name = NameOf(*r, s);
        n.Unit = UnitOf(*r, s);
    } else {
        // Found is still false and all texts are empty; CrossSection_GetNames relies on the flag
        // to keep its old words.
        return n;
    }
    // The cross-wind label carries the reference direction. With 270 and knots it reads
    // "Cross-Wind (kts) {wrt 270°}" plus the two blanks that end the note; the blank before the
    // number comes from vb::Str.
    if (code == 14) {
        n.CrossWindNote = "{wrt" + vb::Str(s.CrossWindDirection) + std::string(kDegree) + "}  ";
        n.Label = "Cross-Wind (" + n.Unit + ") " + n.CrossWindNote;
    } else {
        n.Label = ParameterLabel(n.Name, n.Unit);
    }
    return n;
}

SectionParameterNames ParameterNamesOf(const CatalogueSettings& s) {
    SectionParameterNames n;
    n.ExtraName1 = s.ExtraName[0];
    n.ExtraName2 = s.ExtraName[1];
    n.ExtraName3 = s.ExtraName[2];
    n.SNRName = s.SNRLabel;
    n.UserIdxName1 = s.UserIdxName[0];
    n.UserIdxName2 = s.UserIdxName[1];
    n.UserIdxName3 = s.UserIdxName[2];
    n.UserIdxName4 = s.UserIdxName[3];
    n.UserIdxName5 = s.UserIdxName[4];
    n.UserIdxName6 = s.UserIdxName[5];
    return n;
}

// On false the caller's word is left untouched. Level codes fail because they have no row, and the
// lines such as the tropopause because their position is -1. Code 0 is answered here and never
// reaches the gridding's table.
bool ParameterWordOf(int code, const CatalogueSettings& s, std::string& word) {
    const Row* r = RowOf(code);
    if (r == nullptr || r->Pos < 0) return false;
    word = code == 0 ? std::string("null") : SectionParameterWord(code, ParameterNamesOf(s)).GX_s;
    return true;
}

std::vector<AnalysisListEntry> AnalysisList(const CatalogueSettings& s) {
    // Sized in advance so that rows can be stored by position in whatever order the table holds
    // them.
    std::vector<AnalysisListEntry> list(50);
    for (const Row& r : kRows) {
        // Skips rows without a panel analysis and the user columns, whose positions 50..52 are not
        // fixed places; those are appended below.
        if (r.Pos < 0 || r.Pos > 49) continue;
        std::string text = std::string(r.ListText);
        if (r.From == Named::SNR) text = s.SNRLabel.empty() ? "SNR" : s.SNRLabel;
        list[size_t(r.Pos)] = {text, r.Code};
    }
    // A user column without a name is left out; the named ones after it keep their own codes.
    constexpr int16_t kExtraCodes[3] = {157, 158, 163};
    // With only the second and third columns named, 158 lands at position 50 and 163 at 51. A
    // position past 49 therefore has meaning only together with the names it was built from.
    for (int k = 0; k < 3; ++k)
        if (!s.ExtraName[size_t(k)].empty()) list.push_back({s.ExtraName[size_t(k)], kExtraCodes[k]});
    return list;
}

// The list is rebuilt on each call because its tail depends on the user names. A result of 0 is
// ambiguous: it is also the code of the "Refresh Panel" entry at position 0.
int16_t AnalysisCodeAt(int position, const CatalogueSettings& s) {
    const std::vector<AnalysisListEntry> list = AnalysisList(s);
    if (position < 0 || position >= int(list.size())) return 0;
    return list[size_t(position)].Code;
}

// Searches the built list rather than the table's positions, since a user column moves up when an
// earlier one has no name. An unnamed column gives -1.
int AnalysisPositionOf(int16_t code, const CatalogueSettings& s) {
    const std::vector<AnalysisListEntry> list = AnalysisList(s);
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k].Code == code) return int(k);
    return -1;
}

std::vector<std::string> MeteogramList(const CatalogueSettings& s) {
    std::vector<std::string> list;
    list.reserve(kFixedMeteogramItems + 6);
    for (std::string_view item : kMeteogram)
        list.push_back(ReplaceAll(ReplaceAll(std::string(item), "@W", s.WaterUnit), "@P", s.PressureUnits));
    // Unnamed items are skipped and later ones close up: if only the fourth is named, it stands at
    // index 79, directly after the fixed items.
    for (std::size_t k = 0; k < s.UserIdxName.size(); ++k)
        if (!s.UserIdxName[k].empty()) list.push_back(s.UserIdxName[k] + " (" + TextBeforeAt(s.UserIdxUnit[k]) + ")");
    return list;
}

void CrossSection_GetNames(int16_t code) {
    SectionNameWords& w = XNames;
    const CatalogueSettings s = CurrentCatalogueSettings();
    const ParameterNames n = NamesOfParameter(code, s);
    // The old name and unit stay in place and the label is rebuilt from them, so the result
    // depends on the previous call. A successful call does not reset x, which keeps the last
    // unknown code.
    if (!n.Found) {
        w.x = code;
        w.C_s = ParameterLabel(w.A_s, w.b_s);
        return;
    }
    w.A_s = n.Name;
    w.b_s = n.Unit;
    w.C_s = n.Label;
    // Other codes leave the previous cross-wind note standing, so it is current only right after a
    // request for code 14.
    if (code == 14) w.e_s = n.CrossWindNote;
}

namespace {

// Flags count from 1, and the scan ends at the section's sounding count or the array's end,
// whichever comes first. An unallocated array gives false, tested before its bound is read.
bool AnyFlag(const vb::Array<int16_t>& flags) {
    for (long j = 1; flags.allocated() && j <= Section.iSetX && j <= flags.ubound(); ++j)
        if (flags(j)) return true;
    return false;
}

}  // namespace

// Signal-to-noise counts as present through the single dataset flag or through any one sounding's
// flag; backscatter has only the flags per sounding.
bool SectionHasSNR() { return XData.SNRFlag != 0 || AnyFlag(XData.SNRFlagX); }
bool SectionHasBackscatter() { return AnyFlag(XData.BackscatterFlagX); }

int16_t GetPanelCode(int position) {
    const int16_t code = AnalysisCodeAt(position, CurrentCatalogueSettings());
    // Only these two codes are checked for data; every other code is returned as listed. The 0
    // returned after the message equals the code of position 0, so a caller cannot tell the two
    // apart by the value.
    const bool missing = (code == 162 && !SectionHasSNR()) || (code == 161 && !SectionHasBackscatter());
    if (missing) {
        SectionWindowBox("Data is not available.", platform::style::Information, code == 162 ? "SNR" : "Backscatter");
        return 0;
    }
    return code;
}

}  // namespace velt
