/*
 * Compares the results of a finished sounding analysis with the user's alert rules and keeps the
 * rules that are met. The check walks the rule lines in order: fixed columns give the key,
 * threshold and layer, the key finds a catalogue entry, and that entry's test function compares
 * the analysis value and words it for display. The tests read the shared Analysis, Snd and Pgm
 * state at the moment they are called, so the analysis has to be complete before the check runs.
 * The policy question at the end reads the count that the check left behind, so it follows the
 * check.
 */
#include "analysis/AlertCheck.h"

#include <algorithm>

#include "analysis/AlertCatalogue.h"
#include "analysis/IcingTexts.h"
#include "analysis/LayerHelpers.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The unit is appended after trimming, so callers put the separating blank into the unit text
// themselves. The mask affects the wording alone: met was decided from the unrounded value.
AlertOutcome Test(bool met, double value, std::string_view mask, std::string_view unit = {}) {
    return {met, vb::Trim(vb::Format(value, mask)) + std::string(unit)};
}

// Both bounds belong to the layer. With anyLayer set the bounds are not looked at, which is why
// Read may leave them at 0.
bool Inside(const AlertRule& r, double ft) { return r.anyLayer || (ft >= r.bottomFt && ft <= r.topFt); }

// The code of a category word, 99 for a word the parameter does not offer (never met).
int Category(const std::string& word, std::initializer_list<std::pair<const char*, int>> table) {
    // The match is exact, including case.
    for (const auto& [w, n] : table)
        if (word == w) return n;
    return 99;
}

// The fog layers that reach into the rule's layer: the lowest fog type found (1 ice,
// 2 freezing, 3 wet; 4 when none) against the category's code, so that "Wet" takes any fog and
// "Ice" only ice fog. A layer's heights are its top (column 2) and, where the fog analysis
// gives it, its bottom (column 5), feet above mean sea level; a fog deeper than the rule's
// layer is fog in that layer all the same.
AlertOutcome Fog(const AlertRule& r) {
    // Element (0, 0) holds the number of fog layers, cut to the rows that exist. The second
    // dimension must reach 3 because the fog type is read from column 3.
    const auto& t = Analysis.FogLayerTable;
    int lowest = 4;
    if (t.allocated() && t.ubound(1) >= 0 && t.ubound(2) >= 3) {
        const long n = std::min<long>(static_cast<long>(t(0, 0)), t.ubound(1));
        for (long k = 1; k <= n; ++k) {
            double base = t(k, 2), top = t(k, 2);
            // The min and max order the two heights whichever is larger. With 900 in column 2 and
            // 400 in column 5 the fog spans 400 to 900, so a rule for 500 to 600 overlaps it
            // although neither end of the fog lies inside the rule's layer.
            if (t.ubound(2) >= 5) base = std::min<double>(t(k, 5), t(k, 2)), top = std::max<double>(t(k, 5), t(k, 2));
            if (!r.anyLayer && !(top >= r.bottomFt && r.topFt >= base)) continue;
            lowest = std::min(lowest, static_cast<int>(vb::CInt(t(k, 3))));
        }
    }
    // Lower codes are the stricter ones here, so the 99 of an unknown word would pass the
    // comparison with any fog type; it has to be excluded by name.
    const int c = Category(r.category, {{"Ice", 1}, {"Freezing", 2}, {"Wet", 3}});
    return {c != 99 && lowest <= c, r.category};
}

// The highest icing intensity (1 trace .. 4 severe) of the levels in the layer, by the icing
// method's own reading of a level.
AlertOutcome Icing(const AlertRule& r) {
    const auto& a = Analysis;
    const bool afgwc = Pgm.IceType == 2;
    // The array picked here supplies the upper bound for the level index; the intensity itself
    // comes from IceVELT or Ice. IceType 0 and 2 share IceLvl, other methods use IceUSAF.
    const auto& ice = afgwc || Pgm.IceType == 0 ? a.IceLvl : a.IceUSAF;
    int worst = 0;
    for (long j = 1; j <= a.AllLvl; ++j) {
        if (!Inside(r, Snd.HT(j)) || !ice.allocated() || j > ice.ubound()) continue;
        worst = std::max<int>(worst, afgwc ? IceVELT(j).Intensity : Ice(j).Category);
    }
    // With no icing found worst stays 0, below the lowest code, so no rule is met. A worst of 3
    // meets Trace, Light and Moderate but not Severe.
    const int c = Category(r.category, {{"Trace", 1}, {"Light", 2}, {"Moderate", 3}, {"Severe", 4}});
    return {worst >= c, r.category};
}

// Takes the strongest shear word among the levels in the layer. The outcome's text is the rule's
// own category, not the strongest found: a SEVER level meets a Strong rule (3 <= 4) and is
// reported as Strong.
AlertOutcome Llws(const AlertRule& r) {
    const auto& a = Analysis;
    int worst = 0;
    for (long j = 1; j <= a.AllLvl; ++j) {
        if (!Inside(r, Snd.HT(j)) || !a.LLWScat_s.allocated() || j > a.LLWScat_s.ubound()) continue;
        const std::string& w = a.LLWScat_s(j);
        // The analysis stores five-letter capitals, unlike the rule's words; any other text ranks
        // as 0, no shear.
        const int n = w == "LIGHT" ? 1 : w == "MODRT" ? 2 : w == "STRNG" ? 3 : w == "SEVER" ? 4 : 0;
        worst = std::max(worst, n);
    }
    const int c = Category(r.category, {{"Light", 1}, {"Moderate", 2}, {"Strong", 3}, {"Severe", 4}});
    return {c <= worst, r.category};
}

// Wind heights are metres above ground: converted like a "m,AGL" bound, both ends included.
AlertOutcome MaxWind(const AlertRule& r) {
    // Starting from 0 keeps negative speeds from being picked, and 0 is also the value compared
    // when no wind level lies in the layer.
    double most = 0;
    for (long j = 1; j <= Snd.WindLvl; ++j)
        if (Inside(r, ConvertHeight(3, Snd.HGT(j))) && Snd.SPD(j) > most) most = Snd.SPD(j);
    return Test(most >= r.threshold, most, "0", " kts");
}

// The total precipitable water is kept in inches.
AlertOutcome Water(const AlertRule& r) {
    const auto& a = Analysis;
    double w = a.Water.allocated() ? a.Water(0) : 0;
    // The conversion precedes the comparison so that value and threshold share a unit: 1.2 inches
    // become 3.048, which meets a rule of 3.0 centimeters and is written with one decimal as 3.0.
    if (!r.inches) w *= 2.54;
    return Test(w >= r.threshold, w, "0.0", r.inches ? " inches" : " centimeters");
}

// Equality meets the rule. No missing-value marker is tested here, so a parameter whose result can
// hold one tests it in its own lambda.
template <typename V>
AlertOutcome AtLeast(V v, const AlertRule& r, const char* mask, const char* unit = "") {
    return Test(v >= r.threshold, v, mask, unit);
}
// For indices where lower values are the alarming ones: a Lifted Index of -6 meets a threshold of
// -5, and so does -5 itself.
template <typename V>
AlertOutcome AtMost(V v, const AlertRule& r, const char* mask) {
    return Test(v <= r.threshold, v, mask);
}

constexpr AlertForm kCmp = AlertForm::Comparison;

}  // namespace

// The first ten columns of the entry are the lookup key as well as displayed text, so changing
// them stops stored rules with the old key from being found.
std::string AlertParameter::key() const { return vb::Trim(vb::Left(entry, 10)); }

const std::vector<AlertParameter>& AlertCatalogue() {
    using F = AlertForm;
    // Built once, on the first call, and constant afterwards, so pointers to its entries stay
    // valid. The lambdas capture nothing and fetch the analysis value when called, not when the
    // table is built.
    static const std::vector<AlertParameter> table = {
        {"Boyden     - Thunderstorm thunderstorm index", kCmp, ">=", "99", 3, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.BoydenIdx, r, "0"); }},
        {"BRN        - Bulk Richardson Number", kCmp, ">=", "10", 4, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.BRN, r, "0"); }},
        {"CAPE total - Total CAPE", kCmp, ">=", "1500", 4, "J/kg", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.CAPEplus, r, "0", " J/kg"); }},
        {"Craven     - SigSvr thunderstorm parameter", kCmp, ">=", "50", 4, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.CravenIdx, r, "0"); }},
        {"Delta ePT  - Wet Microburst Potential", kCmp, ">=", "20", 3, "\xB0" "C", false, {},
         [](const AlertRule& r) {
             // 9999 marks a missing value and would otherwise meet practically any "at least"
             // threshold.
             const auto v = Analysis.DeltaEPT;
             // The literal is split because a hex escape takes all the hex digits that follow:
             // written together, the C would become part of the escape.
             return Test(v != 9999 && v >= r.threshold, v, "0.0", " \xB0" "C");
         }},
        {"Dry Burst  - Dry Microburst Potential [ULII based]", F::Category, "", "> 30 kts", 0, "", false,
         {"> 30 kts", "> 40 kts"},
         [](const AlertRule& r) { return AtLeast(Analysis.DryBurstGust, r, "0", " kts"); }},
        {"EHI        - Energy Helicity Index", kCmp, ">=", "1", 4, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.EHI, r, "0.0"); }},
        {"Fog        - Fog layer", F::Category, "", "Wet", 0, "", true, {"Wet", "Freezing", "Ice"}, Fog},
        {"Fog~Advect - Advection Fog Probability", kCmp, ">=", "80", 3, "%", false, {},
         [](const AlertRule& r) {
             const auto v = Analysis.FogAdvect;
             return Test(v != -999 && v >= r.threshold, v, "0", " %");
         }},
        {"Fog~Radiat - Radiation Fog Probability", kCmp, ">=", "80", 3, "%", false, {},
         [](const AlertRule& r) {
             const auto v = Analysis.FogRadiat;
             return Test(v != -999 && v >= r.threshold, v, "0", " %");
         }},
        {"GOES HMI   - GOES Hybrid Microburst Index", kCmp, ">=", "16", 3, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.HMIval, r, "0"); }},
        {"Heat Burst - Extreme Dry Mircroburst", kCmp, ">=", "800", 4, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.HeatBurst, r, "0"); }},
        {"Icing:Wing - Stuctural (wing) icing", F::Category, "", "Moderate", 0, "", true,
         {"Trace", "Light", "Moderate", "Severe"}, Icing},
        {"K-Index    - K-Index", kCmp, ">=", "30", 4, "", false, {},
         [](const AlertRule& r) {
             const auto v = Analysis.KI;
             return Test(v != 9999 && v >= r.threshold, v, "0.0");
         }},
        {"KO Index   - Theta-E stability index", kCmp, "<=", "2", 4, "", false, {},
         [](const AlertRule& r) {
             // The marker is large, so an "at most" rule would seldom accept it; the test also
             // covers a threshold of 9999, which fits the four-character box.
             const auto v = Analysis.KOval;
             return Test(v != 9999 && v <= r.threshold, v, "0");
         }},
        {"Lifted     - Lifted Index (LI)", kCmp, "<=", "-5", 4, "", false, {},
         [](const AlertRule& r) { return AtMost(Analysis.LIval, r, "0"); }},
        {"LLWS       - Low Level Windshear", F::Category, "", "Strong", 0, "", true,
         {"Light", "Moderate", "Strong", "Severe"}, Llws},
        {"Max Wind   - Maximum wind speed", kCmp, ">=", "50", 3, "kts", true, {}, MaxWind},
        {"MDPI       - Microburst Day Potential Index", kCmp, ">=", "1", 3, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.MDPI, r, "0.0"); }},
        {"Severity   - ThunderStorm Severity Index", kCmp, "<=", "1", 4, "", false, {},
         [](const AlertRule& r) { return AtMost(Analysis.TSTMseverity, r, "0.0"); }},
        {"SHIP Index - Significant Hail Parameter Index", kCmp, ">=", "2", 4, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.SHIP, r, "0.0"); }},
        {"Showalter  - Showalter Index [SI]", kCmp, "<=", "-4", 4, "", false, {},
         [](const AlertRule& r) { return AtMost(Analysis.SI, r, "0.0"); }},
        {"srHelicity - sr-Helicity {3km}", kCmp, ">=", "250", 4, "", false, {},
         [](const AlertRule& r) {
             const double v = Analysis.SRH3km;
             return Test(v != 99999 && v >= r.threshold, v, "0");
         }},
        {"STP        - Significant Tornado Parameter", kCmp, ">=", "2", 3, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.STP, r, "0.0"); }},
        {"Supercell  - Supercell Composite Parameter [SCP]", kCmp, ">=", "6", 3, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.SCP, r, "0.0"); }},
        {"SWEAT      - Thunderstorm potential index", kCmp, ">=", "500", 4, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.SWEATval, r, "0.0"); }},
        {"Thompson   - Thompson stability index [TI]", kCmp, ">=", "35", 2, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.TI, r, "0.0"); }},
        {"TT Index   - Total Totals Index [TT]", kCmp, ">=", "55", 3, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.TT, r, "0.0"); }},
        {"Water      - Total Precipitable Water [TPW]", F::Amount, ">=", "2.0", 3, "", false,
         {"inches", "centimeters"}, Water},
        // The 6-km speed shear is the bulk shear from the ground to the first shear depth.
        {"WindShear6 - Wind Speed Shear {6km}", kCmp, ">=", "25", 4, "kts", false, {},
         [](const AlertRule& r) {
             // Here the marker is 999, which a shear threshold of 25 would accept as a very strong
             // shear.
             const auto v = Analysis.ShearLyr1;
             return Test(v != 999 && v >= r.threshold, v, "0", " kts");
         }},
        {"WindEx     - Dry Microburst Potential [WindEx]", kCmp, ">=", "50", 3, "kts", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.WindEXval, r, "0.0", " kts"); }},
        {"WMSI       - Wet Microburst Severity Potential", kCmp, ">=", "80", 3, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.WMSI, r, "0"); }},
        {"VGP        - Vorticity Generation Parameter", kCmp, ">=", ".25", 4, "", false, {},
         [](const AlertRule& r) { return AtLeast(Analysis.VGP, r, "0.000"); }},
    };
    return table;
}

// The key must be trimmed already and match exactly. The pointer refers to the static table and is
// not the caller's to free.
const AlertParameter* FindAlertParameter(std::string_view key) {
    for (const auto& p : AlertCatalogue())
        if (p.key() == key) return &p;
    return nullptr;
}

namespace {

// Threshold, category and layer of a rule line; a text that is not a number raises.
AlertRule Read(const std::string& line) {
    AlertRule r;
    const std::string T = vb::Trim(vb::Mid(line, 51));
    const std::string L = vb::Trim(vb::Right(line, 24));
    r.field = vb::Trim(vb::Mid(line, 53, 15));
    // For ">= 1500 J/kg" the blanks are at p1 = 3 and p2 = 8, so the number is the four characters
    // from column 4, "1500". Without a second blank, p2 is set just past the end so that the same
    // formula takes the rest of the text.
    const long p1 = FindNextSpace(T, 1, 0);
    long p2 = p1 > 0 ? FindNextSpace(T, static_cast<int16_t>(p1 + 1), 0) : 0;
    if (p2 == 0) p2 = vb::Len(T) + 1;
    r.inches = vb::InStr(T, "inches") > 0;
    if (p1 > 0) {
        // A second blank straight after the first word means a padded category such as "Wet":
        // there is no number to convert, and the threshold stays 0.
        if (vb::Mid(T, p1 + 1, 1) != " ") {
            // Amount rules put the number first ("2.0 inches"), the others put it after the sign.
            // The Dry Burst category "> 30 kts" follows the second pattern and so yields a
            // threshold of 30.
            std::string number = vb::InStr(T, "inches") > 0 || vb::InStr(T, "centimeters") > 0
                                     ? vb::Left(T, p1 - 1)
                                     : vb::Mid(T, p1 + 1, p2 - p1 - 1);
            // A rule written where numbers take a decimal comma reads the same.
            std::replace(number.begin(), number.end(), ',', '.');
            r.threshold = vb::CDbl(number);
        }
        r.category = vb::Left(T, p1 - 1);
    }
    if (vb::InStr(L, "Any") > 0) return r;
    r.anyLayer = false;
    // For "0 to 3000 ft,AGL" k is 3: the bottom is the text before it, and the rest starts at k +
    // 3 = 6, past "to" and its blank, giving "3000" and the unit "ft,AGL".
    const long k = vb::InStr(L, "to");
    if (k == 0) vb::Raise(vb::err::TypeMismatch, "alert layer " + L);
    const double bottom = vb::Fix(vb::CDbl(vb::Trim(vb::Left(L, k - 1))));
    const std::string rest = vb::Mid(L, k + 3);
    const long blank = vb::InStr(rest, " ");
    const std::string topWord = blank > 0 ? vb::Left(rest, blank - 1) : rest;
    const std::string unit = blank > 0 ? vb::Trim(vb::Mid(rest, blank + 1)) : std::string();
    // The codes are those ConvertHeight takes; MaxWind passes the same 3 for its metres above
    // ground.
    const int code = unit == "ft,AGL" ? 1 : unit == "ft,MSL" ? 2 : unit == "m,AGL" ? 3 : unit == "m,MSL" ? 4 : 0;
    r.bottomFt = ConvertHeight(code, bottom);
    r.topFt = ConvertHeight(code, vb::CDbl(topWord));
    return r;
}

}  // namespace

void AlertCheck() {
    WHATSUB("AlertCheck");
    auto& al = AlertResults;
    // Cleared before the first rule is read, so a check that ends early cannot leave the matches
    // of an earlier one.
    al.MetAlerts.redim(0);
    al.AlertsMet = 0;
    try {
        for (long i = 1; i <= Pgm.AlertCount; ++i) {
            const std::string& line = Pgm.AlertRules(i);
            const std::string key = vb::Trim(vb::Mid(line, 1, 10));
            const std::string desc = vb::Trim(vb::Mid(line, 14, 38));
            const AlertRule r = Read(line);
            const AlertParameter* p = FindAlertParameter(key);
            // The rules after it are not tested, so the count stays below AlertCount and the "All"
            // policy cannot be met.
            if (!p) return;  // a rule this program does not know ends the check
            const AlertOutcome o = p->test(r);
            if (!o.met) continue;
            ++al.AlertsMet;
            // Matches are stored from element 1, growing by one while the earlier ones are
            // preserved.
            al.MetAlerts.redimPreserve(al.AlertsMet);
            const std::string layer = vb::Trim(vb::Right(line, 24));
            // A batch run gets a readable text such as "CAPE total  (Total CAPE)  = 2100 J/kg",
            // with the layer added when the rule has one; otherwise the rule line is kept
            // unchanged.
            al.MetAlerts(al.AlertsMet) =
                al.BatchRun ? key + "  (" + desc + ")  = " + vb::Trim(o.text) + (r.anyLayer ? "" : "  (" + layer + ")")
                            : line;
        }
    } catch (const vb::RuntimeError&) {
        // A rule that cannot be read ends the check; the alerts found so far stay.
    }
}

// Under "All" the test for more than zero matters when there are no rules: 0 == 0 would otherwise
// count as met. A mode other than "Any" or "All" is never met.
bool AlertPolicyMet() {
    const long met = AlertResults.AlertsMet;
    if (AlertMode() == "Any") return met > 0;
    if (AlertMode() == "All") return met > 0 && met == Pgm.AlertCount;
    return false;
}

// Returns a reference to the preference itself, so a later change of the setting shows through it.
const std::string& AlertMode() { return Pgm.AlertStations_s; }

}  // namespace velt
