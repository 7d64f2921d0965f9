// Sections B (winds, gusts, Corfidi vectors, storm motion, effective helicity) and C (the -20,
// -10, -5 and 0 C levels, the wet-bulb zero, precipitable water and hail) of the analyses
// listing.
#include "analysis/ProfileLookups.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "output/listings/AnalysesSections.h"
#include "output/listings/LevelFinder.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::analyses {

namespace {

constexpr double kMphPerKnot = 1.15155;
constexpr double kCmPerInch = 2.54;

// A missing or short array reads as 0, which SurfaceWind takes for no wind and MaximumWind for no
// pressure. The index is not checked at the low end, so i must be a valid level number.
float Merged(const vb::Array<float>& a, long i) { return a.allocated() && a.ubound() >= i ? a(i) : 0.0f; }

// "210/25 kt (29mph)": direction, speed and the speed in whole miles per hour.
std::string WindText(long i) {
    const float dir = Merged(Analysis.LvlDir, i), spd = Merged(Analysis.LvlSpd, i);
    // S(dir) brings its own leading blank, which is why the labels before it end at the colon; the
    // speed's blank is trimmed after the slash.
    return S(dir) + "/" + vb::LTrim(S(spd)) + " kt " + "(" + vb::LTrim(S(KnotsToMph(spd))) + "mph)";
}

std::string SurfaceWind() {
    // Direction is tested before speed: 0 means no wind was given, so a calm is a direction other
    // than 0 with a speed of 0.
    if (Analysis.AllLvl < 1 || Merged(Analysis.LvlDir, 1) == 0) return " none    ";
    if (Merged(Analysis.LvlSpd, 1) == 0) return " calm    ";
    return WindText(1) + "  ";
}

std::string MaximumWind() {
    const long j = Analysis.MaxWindLvl;
    // These tests guard the reads below, above all Snd.HT(j), which has no fallback as Merged has.
    if (Snd.WindLvl == 0 || j < 1 || j > Analysis.AllLvl) return " n/a";
    std::string s = WindText(j) + " ";
    const float p = Merged(Analysis.AllPRS, j);
    if (p > 0) s += S(p) + PU() + "  ";
    return s + F(Snd.HT(j), "#####") + " ft,MSL";
}

std::string Gust(const char* label, long knots, const char* none, const char* tail) {
    std::string s = std::string("Surface Gust: ") + label + " = ";
    if (knots < 1) return s + none;
    // Miles per hour come from the unrounded product: 40 kt gives 46.062, printed 46. Less than 1
    // kt counts as no gust.
    return s + F(knots, "###") + " kt   " + F(knots * kMphPerKnot, "###") + " mph" + tail;
}

// The storm-motion line and the parameters of its method. Only the Bunkers and the traditional
// methods have a name and parameters; another method number (an edited settings file) ends the
// line after "using the " and has no parameter line.
void StormMotionBlock(Report& r) {
    const auto& a = Analysis;
    const int16_t method = Pgm.StormMethod;
    if (a.StormMotionNA != 0) {
        r.Line("Storm Motion is not available because the wind layer is too shallow.");
    } else {
        std::string s = "Storm Motion: " + Snd.StormMotion + " kt, using the ";
        if (method == 1) s += "Bunkers method with the following parameters...";
        if (method == 2) s += "Traditional method with the following parameters...";
        r.Line(s);
    }
    const bool universal = Pgm.BunkersUniversalWind != 0;
    if (method == 1) {
        // The universal wind takes its bounds in km from the analysis, with one decimal; otherwise
        // the whole-km bounds of the preferences are used. S and Trim together turn 0 and 6 into "
        // 0-6".
        const std::string layer = universal ? F(a.BunkersBotKm, "0.0") + "-" + F(a.BunkersTopKm, "0.0")
                                            : S(static_cast<long>(Pgm.ShearSRLayerBot)) + "-" +
                                                  vb::Trim(S(static_cast<long>(Pgm.ShearSRLayerTop)));
        r.Line(vb::Space(25) + layer + " km layer.  " + (universal ? "(with" : "(without") + " Universal Mean Wind)");
    } else if (method == 2) {
        r.Line(vb::Space(24) + S(static_cast<long>(Pgm.ShearSRLayerBot)) + "-" +
               vb::Trim(S(static_cast<long>(Pgm.ShearSRLayerTop))) + " km layer," + S(Pgm.ShearSRLayerDeg) +
               " degree deviation &" + S(Pgm.ShearSRLayerPct) + "% steering speed.");
    }
    r.Line(" ");
    std::string mean = "Mean winds (kts):  0-6 km  - " + a.MeanWind6_s + " kt";
    // Rounding goes through tenths: 45.26 becomes 452.6, then 453, then 45.3.
    if (a.BRNshear > 0)
        mean += vb::Space(7) + "BRN_Shear =" + S(R(a.BRNshear * 10) / 10.0) + " m\xB2/s\xB2";  // superscript two
    r.Line(mean);
    r.Line("                   0-500 m - " + a.MeanWind05_s + " kt");
    r.Line("");
}

void EffectiveHelicity(Report& r) {
    const auto& a = Analysis;
    const bool none = a.EffSRH == -999;
    r.Line("Effective Storm-Relative Helicity =" + (none ? std::string(" n/a") : S(R(a.EffSRH))));
    if (!none) {
        // The layer's pressures are whole millibars.
        const auto level = [](float p) {
            // The pressure is rounded first and the height looked up from the rounded value, so
            // the two in one line belong together: 850.4 is listed as 850 with the height of 850.
            const long P = R(p);
            return FormatLevel(P, -999, vb::Int(GetHeight(P) - static_cast<double>(Snd.ElevF)));
        };
        r.Line("          Layer: AGL (MSL):   Top =" + level(a.EffSRHtop));
        r.Line("                             Base =" + level(a.EffSRHbase));
    }
    r.Line("");
}

std::string Found(float temperature) {
    const FoundLevel f = FindLevel(temperature);
    return f.A_s + f.b_s;
}

}  // namespace

void SectionsBC(Report& r) {
    const auto& a = Analysis;
    // Coded messages that gave their winds in m/s were converted to knots when decoded.
    if (Snd.DataForm_s == "CODED" && Snd.WindUnitMS == 1)
        r.Line("Note:  Wind speeds were converted from meters/second to knots.");
    r.Line("SFC Wind:" + SurfaceWind() + " MAX Wind:" + MaximumWind());
    r.Line(Gust("T1_GUST", a.T1Gust, "none     ", "     "));
    r.Line(Gust("T2_GUST", a.T2Gust, "none     ", "     "));
    r.Line(Gust(" WINDEX", a.WindEXval, "none", ""));
    r.Line("");
    // The upshear text decides for the whole block: when it is empty the other four vectors are
    // left out too.
    if (!a.CorfidiUp_s.empty()) {
        r.Line("Corfidi MSC storm vector data ...");
        r.Line("   Meso-Beta Upshear Vector = " + a.CorfidiUp_s);
        r.Line("       MSC Downshear Vector = " + a.CorfidiDn_s);
        r.Line("      Mean cloud layer flow = " + a.CloudLayerWind_s);
        r.Line("              Low-level jet = " + a.CorfidiLLJ_s);
        r.Line("");
    }
    if (Snd.WindLvl > 0) StormMotionBlock(r);
    if (Pgm.EffectiveSRHflag == -1) EffectiveHelicity(r);

    if (Snd.PresLvl > 1) {
        r.Line(Found(-20));
        r.Line(Found(-10));
        r.Line(Found(-5));
        // FrzgList(0) is read once the list is known to exist. Without a crossing the line is
        // written here, while the three colder levels leave their wording to FindLevel.
        const bool crossing = a.FrzgList.allocated() && a.FrzgList(0) != 0;
        r.Line(crossing ? Found(0) : std::string("The   0 C level") + " n/a");
        r.Line(" ");
    }
    std::string wbz = "  The WBZ level";
    // A zero pressure means no wet-bulb zero. The height is stored above sea level, so the station
    // elevation is taken off for the first figure: 9000 with a station at 1200 gives 7800 and
    // 9000.
    if (a.WBZprs != 0)
        wbz += " is at" + S(R(a.WBZprs)) + " " + PU() + " " + S(R(a.WBZhgt - static_cast<double>(Snd.ElevF))) +
               " ft,AGL  " + S(R(a.WBZhgt)) + " ft,MSL";
    else
        wbz += " n/a";
    r.Line(wbz);
    r.Line(" ");
    // Element 0 holds the listed amount in inches; 1.20 in prints as 3.05 cm when the units are
    // "M". A missing array reads as 0.
    const double water = a.Water.allocated() ? a.Water(0) : 0.0;
    const bool metric = Cfg.ThermoUnits_s == "M";
    r.Line("Precipitable water = " + F(metric ? water * kCmPerInch : water, "##0.00") + (metric ? " cm " : " in "));
    r.Line(" ");
    std::string hail = "NO Hail";
    if (a.HailVal > 0) {
        hail = "Hail = " + F(a.HailVal, "#0.00") + " inch   " + F(a.HailVal * kCmPerInch, "#0.00") + " cm";
        // The size before melting is added when it differs from the final size, so equal values do
        // not print twice.
        if (a.HailBeforeMelt != a.HailVal)
            hail += "    (" + F(a.HailBeforeMelt, "#0.00") + " inch, " + F(a.HailBeforeMelt * kCmPerInch, "#0.00") +
                    " cm before melting)";
    }
    r.Line(hail);
    r.Line(" ");
}

}  // namespace velt::analyses
