// The parameter report's European indices and the second share of its indices: stability,
// storm motion and helicity, the CAPE family, and the layer and shear parameters.
#include <cmath>
#include <string>

#include "analysis/EngineState.h"
#include "core/DiagnosticLog.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "output/export/DumpOptions.h"
#include "output/export/ReportItems.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

using namespace report;

namespace {

// Label and column name alike, the label ending in " = ".
void Plain(const std::string& name, ReportCell value) { Item(name + " = ").value(std::move(value), name).end(); }

// A text line gets the motion as one "direction/speed" value, a sheet gets two cells split at the
// slash. With "240/30" and "M/S" the speed becomes 30 x 0.514444 = 15.43, rounded to 15.4, so
// `motion` reads "240/15.4" before either form is written.
void StormMotionItem() {
    const auto& a = Analysis;
    // The motion counts as known with at least two wind levels and a 0-3 km helicity other than
    // its missing marker 99999; otherwise `motion` stays empty.
    const bool available = Snd.WindLvl > 1 && a.SRH3km != 99999;
    const bool ms = Dump.DumpWind_s == "M/S";
    std::string motion, unit;
    if (available) {
        motion = Snd.StormMotion;
        unit = " kts";
        if (ms) {
            const std::size_t slash = motion.find('/');
            // Without a slash the cut is 0 and the whole text is taken as the speed; with one, the
            // direction and the slash stay in front of the converted number.
            const std::size_t cut = slash == std::string::npos ? 0 : slash + 1;
            const double speed = vb::Val(motion.substr(cut)) * kKnotsToMetresPerSecond;
            motion = motion.substr(0, cut) + vb::CStr(vb::RoundAsFormatted(speed, 1));
            unit = " m/s";
        }
    } else if (Snd.StormMode == "MANUAL") {
        unit = " Manual";
    }
    if (!Sheet()) {
        Item("Storm motion = ").value(motion, "").unit(unit).end();
        return;
    }
    const std::size_t slash = motion.find('/');
    // An empty motion still fills both cells, with the missing marker, so the cells after it keep
    // their columns.
    const bool none = motion.empty();
    StoreCell(none ? ReportCell(kCellMissing) : ReportCell(vb::Val(motion.substr(0, slash))), "Storm motion (deg)");
    StoreCell(none ? ReportCell(kCellMissing)
                   : ReportCell(vb::Val(slash == std::string::npos ? motion : motion.substr(slash + 1))),
              "Storm motion" + DumpList.Units.windHeader);
}

void HelicityItems() {
    const auto& a = Analysis;
    // The 0-3 km helicity decides for all three layers: when it holds 99999, the 0-2 km and 0-1 km
    // values are written as missing too.
    const bool missing = a.SRH3km == 99999;
    const struct {
        float value;
        const char* layer;
    } layers[] = {{a.SRH3km, " 0-3km"}, {a.SRH2km, " 0-2km"}, {a.SRH1km, " 0-1km"}};
    for (const auto& l : layers)
        Item("s-rH = ").value(Rounded(l.value, 0, missing), std::string("s-rH") + l.layer).unit(l.layer).end();
}

void CapeItems() {
    const auto& a = Analysis;
    // Written as a negation so that a NaN also counts as no CAPE. The flag blanks the CIN and
    // DCAPE items as well, not just the positive energies.
    const bool none = !(a.CAPEplus > 0);
    const std::string depth = vb::CStr(static_cast<long>(Pgm.CAPEdepth));
    auto energy = [none](const std::string& label, const std::string& word, double value) {
        Item(label).value(Rounded(value, 0, none), word + " (J/kg)").unit(" J/kg").end();
    };
    // The inhibition is stored as a negative number, so the total is a sum: 1500 and -20 give
    // 1480.
    energy("CAPE total = ", "CAPE total", double(a.CAPEplus) + a.CINval);
    energy("CAPE+ only = ", "CAPE+ only", a.CAPEplus);
    energy("CAPE 0-" + depth + "km = ", "CAPE 0-" + depth + "km", a.CAPExkm);
    energy("CIN total =  ", "CIN total", a.CINval);
    energy("DCAPE 6km =  ", "DCAPE 6km", a.DCAPE);
    Item("NCAPE = ").value(Rounded(a.NCAPE, 2, none), "NCAPE").end();
    // The hail CAPE's line only while it is reported; its column always, for a fixed layout.
    const bool hail = Engine.CAPEhailFlag == -1;
    if (Sheet()) StoreCell(hail ? Rounded(a.HailCAPE, 0, none) : ReportCell(kCellMissing), "CAPE Hail (J/kg)");
    else if (hail) energy("CAPE Hail =  ", "CAPE Hail", a.HailCAPE);
}

void LayerItems() {
    const auto& a = Analysis;
    const bool fewWinds = Snd.WindLvl < 2;
    const std::string vgp = "VGP 0-" + vb::CStr(static_cast<long>(Pgm.VGPdepth)) + "km";
    const std::string ehi = "EHI 0-" + vb::CStr(static_cast<long>(Pgm.EHIdepth)) + "km";
    Plain(vgp, Rounded(a.VGP, 3, a.VGP <= 0));
    Plain(ehi, Rounded(a.EHI, 1, a.EHI <= 0));
    // The maximum updraft speed the CAPE allows, sqrt(2 CAPE), always in m/s.
    Item("MVV = ")
        .value(Rounded(a.CAPEplus > 0 ? std::sqrt(2.0 * a.CAPEplus) : 0, 0, !(a.CAPEplus > 0)), "MVV (m/s)")
        .unit(" m/s")
        .end();
    Plain("BRN", Rounded(a.BRN, 0, a.BRN <= 0));
    // Rounded twice, first to tenths and then to a whole number, which differs from one rounding
    // near a half: 41.46 goes to 414.6, 415, 41.5 and then 42.
    Item("BRN Shear = ")
        .value(fewWinds ? ReportCell(kCellMissing) : ReportCell(long{vb::CLng(vb::CLng(a.BRNshear * 10.0) / 10.0)}),
               "BRN Shear")
        .unit(" m2/s2")
        .end();
    const struct {
        const char* name;
        float knots, depthKm;
    } shears[] = {{"Shear1 ", a.ShearLyr1, Pgm.ShearLayer1},
                  {"Shear2 ", a.ShearLyr2, Pgm.ShearLayer2},
                  {"Shear3 ", a.ShearLyr3, Pgm.ShearLayer3}};
    for (const auto& s : shears) {
        // The configured depth is part of the column name, so changing the preference renames the
        // column. A shear of 20 kts over 3 km is written as 10.29 / 3 = 3.43.
        const std::string name = s.name + vb::CStr(s.depthKm) + "km";
        // The layer's bulk shear in m/s per km of depth.
        Plain(name, fewWinds ? ReportCell(kCellMissing)
                             : Rounded(vb::Div(s.knots * kKnotsToMetresPerSecond, s.depthKm), 2, false));
    }
    // The 0-6 km shear keeps 999 where no wind reaches 6 km.
    Plain("BWD6km", Rounded(a.Shear06, 2, fewWinds || a.Shear06 == 999));
    Plain("EBWD", Rounded(a.EffShear, 2, a.EffShear <= -999 || fewWinds));
    Plain("ESRH", Rounded(a.EffSRH, 0, Pgm.EffectiveSRHflag == 0 || a.EffSRH == -999));
}

}  // namespace

// The missing markers lie on opposite sides: -999 and below for the first two, 9999 and above for
// KO. Each comparison must keep its own direction.
void EuropeanItems() {
    LogCheck("DataDump:DataLister:400");
    const auto& a = Analysis;
    Plain("Boyden", Rounded(a.BoydenIdx, 1, a.BoydenIdx <= -999));
    Plain("S{TT}", Rounded(a.SumTT, 1, a.SumTT <= -999));
    Plain("KO", Rounded(a.KOval, 1, a.KOval >= 9999));
}

void IndexItemsSecond() {
    LogCheck("DataDump:DataLister:500");
    const auto& a = Analysis;
    const bool noLI = a.LIval == 99999;
    Plain("Lifted Index (LI)", Rounded(a.LIval, 1, noLI));
    Plain("Deep Convective Index (DCI)", Rounded(a.DCI, 1, a.DCI == 9999));
    Plain("Total Totals (TT)", Rounded(a.TT, 1, a.TT == -999));
    Plain("Vertical Totals (VT)", Rounded(a.VT, 1, a.VT == 9999));
    Plain("Cross Totals (CT)", Rounded(a.CT, 1, a.CT == 9999));
    Plain("K-Index (KI)", Rounded(a.KI, 1, a.KI == 9999));
    Plain("Showalter Index (SI)", Rounded(a.SI, 1, a.SI == 9999));
    // K-Index minus Lifted Index, as a whole number: 30 and -3 give 33. Either input's own marker,
    // 99999 or 9999, makes it missing.
    Plain("Thompson Index (TI)",
          noLI || a.KI == 9999 ? ReportCell(kCellMissing) : ReportCell(long{vb::CLng(double(a.KI) - a.LIval)}));
    Plain("Jefferson Index (JI)", a.JI == 9999 ? ReportCell(kCellMissing) : ReportCell(long{a.JI}));
    // A CCL pressure of 0 marks this temperature as missing, as it does the mean mixing ratio
    // below. The unit is two literals because "\xb0C" would take the C as a further hex digit.
    Item("Convective Temp (Tc) = ")
        .value(Rounded(a.ConvTemp, 1, a.CCLprs == 0), "Convective Temp (Tc) (C)")
        .unit("\xb0" "C")
        .end();
    Item("Fog Disp. Temp (Tc.fog) = ")
        .value(Rounded(a.FogDisTmp, 1, a.FogDisTmp == -999), "Fog DisTmp (C)")
        .unit("\xb0" "C")
        .end();
    // The ratio is held in kg/kg, hence the factor: 0.0085 is written as 8.5 g/kg.
    Item("Mean Mixing Ratio = ")
        .value(Rounded(a.MeanMixRat * 1000.0, 1, a.CCLprs == 0), "Mean Mixing Ratio (g/kg)")
        .unit(" g/kg")
        .end();
    StormMotionItem();
    HelicityItems();
    CapeItems();
    LayerItems();
}

}  // namespace velt
