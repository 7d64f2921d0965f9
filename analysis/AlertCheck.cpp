#include "analysis/AlertCheck.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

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

// One rule as read from its line.
struct Rule {
    double threshold = 0;
    std::string category;
    bool anyLayer = true;
    int32_t bottomFt = 0, topFt = 0;  // feet above mean sea level
    bool inches = false;              // the threshold text names inches
};

struct Outcome {
    bool met = false;
    std::string text;
};

Outcome Test(bool met, double value, std::string_view mask, std::string_view unit = {}) {
    return {met, vb::Trim(vb::Format(value, mask)) + std::string(unit)};
}

bool Inside(const Rule& r, double ft) { return r.anyLayer || (ft >= r.bottomFt && ft <= r.topFt); }

// The category number of a word, 99 (never met) for a word the rule does not offer.
int Category(const std::string& word, std::initializer_list<std::pair<const char*, int>> table) {
    for (const auto& [w, n] : table)
        if (word == w) return n;
    return 99;
}

Outcome Fog(const Rule&) {
    // The fog layers come from the fog analysis; without it there is no fog to report.
    return {false, {}};
}

Outcome Icing(const Rule& r) {
    const auto& a = Analysis;
    const auto& ice = Pgm.IceType == 2 ? a.IceLvl : a.IceUSAF;
    double worst = 0;
    for (long j = 1; j <= a.AllLvl; ++j) {
        if (!Inside(r, Snd.HT(j))) continue;
        if (ice.allocated() && j <= ice.ubound()) worst = std::max(worst, static_cast<double>(ice(j)));
    }
    const int c = Category(r.category, {{"Trace", 1}, {"Light", 2}, {"Moderate", 3}, {"Severe", 4}});
    return {worst >= c, r.category};
}

Outcome Llws(const Rule& r) {
    const auto& a = Analysis;
    int worst = 0;
    for (long j = 1; j <= a.AllLvl; ++j) {
        if (!Inside(r, Snd.HT(j)) || !a.LLWScat_s.allocated() || j > a.LLWScat_s.ubound()) continue;
        const std::string& w = a.LLWScat_s(j);
        const int n = w == "LIGHT" ? 1 : w == "MODRT" ? 2 : w == "STRNG" ? 3 : w == "SEVER" ? 4 : 0;
        worst = std::max(worst, n);
    }
    const int c = Category(r.category, {{"Light", 1}, {"Moderate", 2}, {"Strong", 3}, {"Severe", 4}});
    return {c <= worst, r.category};
}

Outcome MaxWind(const Rule& r) {
    double most = 0;
    for (long j = 1; j <= Snd.WindLvl; ++j)
        if (Inside(r, ConvertHeight(3, Snd.HGT(j))) && Snd.SPD(j) > most) most = Snd.SPD(j);
    return Test(most >= r.threshold, most, "0", " kts");
}

Outcome Water(const Rule& r) {
    const auto& a = Analysis;
    double w = a.Water.allocated() ? a.Water(0) : 0;
    if (!r.inches) w *= 2.54;
    return Test(w >= r.threshold, w, "0.0", r.inches ? " inches" : " centimeters");
}

using RuleTest = std::function<Outcome(const Rule&)>;

const std::map<std::string, RuleTest, std::less<>>& Table() {
    static const std::map<std::string, RuleTest, std::less<>> table = [] {
        const auto& a = Analysis;
        std::map<std::string, RuleTest, std::less<>> t;
        auto atLeast = [](const float& v, const char* mask, const char* unit = "") {
            return RuleTest([&v, mask, unit](const Rule& r) { return Test(v >= r.threshold, v, mask, unit); });
        };
        t["Boyden"] = atLeast(a.BoydenIdx, "0");
        t["BRN"] = atLeast(a.BRN, "0");
        t["CAPE total"] = atLeast(a.CAPEplus, "0", " J/kg");
        t["Craven"] = atLeast(a.CravenIdx, "0");
        t["Delta ePT"] = [&a](const Rule& r) {
            return Test(a.DeltaEPT != 9999 && a.DeltaEPT >= r.threshold, a.DeltaEPT, "0.0", " \xB0" "C");
        };
        t["Dry Burst"] = [&a](const Rule& r) {
            return Test(a.DryBurstGust >= r.threshold, a.DryBurstGust, "0", " kts");
        };
        t["EHI"] = atLeast(a.EHI, "0.0");
        t["Fog"] = Fog;
        t["Fog~Advect"] = [&a](const Rule& r) {
            return Test(a.FogAdvect != -999 && a.FogAdvect >= r.threshold, a.FogAdvect, "0", " %");
        };
        t["Fog~Radiat"] = [&a](const Rule& r) {
            return Test(a.FogRadiat != -999 && a.FogRadiat >= r.threshold, a.FogRadiat, "0", " %");
        };
        t["GOES HMI"] = [&a](const Rule& r) { return Test(a.HMIval >= r.threshold, a.HMIval, "0"); };
        t["Icing:Wing"] = Icing;
        t["K-Index"] = [&a](const Rule& r) { return Test(a.KI != 9999 && a.KI >= r.threshold, a.KI, "0.0"); };
        t["KO Index"] = [&a](const Rule&) { return Test(a.KOval <= 2 && a.KOval != 9999, a.KOval, "0"); };
        t["Lifted"] = [&a](const Rule& r) { return Test(a.LIval <= r.threshold, a.LIval, "0"); };
        t["LLWS"] = Llws;
        t["Max Wind"] = MaxWind;
        t["MDPI"] = atLeast(a.MDPI, "0.0");
        t["Severity"] = [&a](const Rule& r) { return Test(a.TSTMseverity <= r.threshold, a.TSTMseverity, "0.0"); };
        t["srHelicity"] = [&a](const Rule& r) {
            return Test(a.SRH3km != 99999 && a.SRH3km >= r.threshold, a.SRH3km, "0");
        };
        t["SHIP Index"] = atLeast(a.SHIP, "0.0");
        t["Showalter"] = [&a](const Rule& r) { return Test(a.SI <= r.threshold, a.SI, "0.0"); };
        t["Supercell"] = atLeast(a.SCP, "0.0");
        t["STP"] = atLeast(a.STP, "0.0");
        t["SWEAT"] = atLeast(a.SWEATval, "0.0");
        t["Thompson"] = atLeast(a.TI, "0.0");
        t["TT Index"] = atLeast(a.TT, "0.0");
        t["VGP"] = atLeast(a.VGP, "0.000");
        t["Water"] = Water;
        t["WindEx"] = [&a](const Rule& r) { return Test(a.WindEXval >= r.threshold, a.WindEXval, "0.0", " kts"); };
        t["WindShear6"] = [&a](const Rule& r) {
            return Test(a.ShearLyr1 != 999 && a.ShearLyr1 >= r.threshold, a.ShearLyr1, "0", " kts");
        };
        t["WMSI"] = [&a](const Rule& r) { return Test(a.WMSI >= r.threshold, a.WMSI, "0"); };
        t["Heat Burst"] = [&a](const Rule& r) { return Test(a.HeatBurst >= r.threshold, a.HeatBurst, "0"); };
        return t;
    }();
    return table;
}

// Threshold, category word and layer of a rule line; a text that is not a number raises.
Rule Read(const std::string& T, const std::string& L) {
    Rule r;
    const long p1 = FindNextSpace(T, 1, 0);
    long p2 = p1 > 0 ? FindNextSpace(T, static_cast<int16_t>(p1 + 1), 0) : 0;
    if (p2 == 0) p2 = vb::Len(T) + 1;
    r.inches = vb::InStr(T, "inches") > 0;
    if (p1 > 0) {
        if (vb::Mid(T, p1 + 1, 1) != " ") {
            std::string number = vb::InStr(T, "inches") > 0 || vb::InStr(T, "centimeters") > 0
                                     ? vb::Left(T, p1 - 1)
                                     : vb::Mid(T, p1 + 1, p2 - p1 - 1);
            // The rule may have been written where numbers take a decimal comma.
            if (System.DecimalComma) std::replace(number.begin(), number.end(), ',', '.');
            r.threshold = vb::CDbl(number);
        }
        r.category = vb::Left(T, p1 - 1);
    }
    if (vb::InStr(L, "Any") > 0) return r;
    r.anyLayer = false;
    const long k = vb::InStr(L, "to");
    if (k == 0) vb::Raise(vb::err::TypeMismatch, "alert layer " + L);
    const double bottom = vb::Fix(vb::CDbl(vb::Trim(vb::Left(L, k - 1))));
    const std::string rest = vb::Mid(L, k + 3);
    const long blank = vb::InStr(rest, " ");
    const std::string topWord = blank > 0 ? vb::Left(rest, blank - 1) : rest;
    const std::string unit = blank > 0 ? vb::Trim(vb::Mid(rest, blank + 1)) : std::string();
    const int code = unit == "ft,AGL" ? 1 : unit == "ft,MSL" ? 2 : unit == "m,AGL" ? 3 : unit == "m,MSL" ? 4 : 0;
    r.bottomFt = ConvertHeight(code, bottom);
    r.topFt = ConvertHeight(code, vb::CDbl(topWord));
    return r;
}

}  // namespace

void AlertCheck() {
    WHATSUB("AlertCheck");
    auto& al = AlertResults;
    al.TextList_s.redim(0);
    al.AlertsMet = 0;
    const auto& table = Table();
    try {
        for (long i = 1; i <= Pgm.AlertCount; ++i) {
            const std::string& line = Pgm.AlertRules(i);
            const std::string name = vb::Trim(vb::Mid(line, 1, 10));
            const std::string desc = vb::Trim(vb::Mid(line, 14, 38));
            const std::string T = vb::Trim(vb::Mid(line, 51));
            const std::string L = vb::Trim(vb::Right(line, 24));
            const Rule r = Read(T, L);
            const auto it = table.find(name);
            if (it == table.end()) return;  // a rule this program does not know ends the check
            const Outcome o = it->second(r);
            if (!o.met) continue;
            ++al.AlertsMet;
            al.TextList_s.redimPreserve(al.AlertsMet);
            al.TextList_s(al.AlertsMet) =
                al.BatchRun ? name + "  (" + desc + ")  = " + vb::Trim(o.text) + (r.anyLayer ? "" : "  (" + L + ")")
                            : line;
        }
    } catch (const vb::RuntimeError&) {
        // A rule that cannot be read ends the check; the alerts found so far stay.
    }
}

}  // namespace velt
