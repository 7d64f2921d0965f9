// Sections D (inversion and fog layers, the lifted parcel, its CAPE and significant levels) and
// E (thicknesses, precipitation types, the methods in force, the mountain data, the frontal
// characteristics) of the analyses listing.
#include "analysis/EngineState.h"
#include "analysis/LayerHelpers.h"
#include "analysis/PrecipType.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "analysis/ThermalWindFronts.h"
#include "diagram/HodoFront.h"
#include "output/listings/AnalysesListing.h"
#include "output/listings/AnalysesSections.h"
#include "output/listings/LevelFinder.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::analyses {

namespace {

constexpr double kMetresPerFoot = 0.3048;

// The layers of an inversion or fog table: (0, 0) the count, then per layer (i, 1) its
// pressure, (i, 2) its height in feet above sea level, (i, 3) its kind and (i, tempColumn) its
// temperature. A table that is not there, or too narrow for the temperature, lists no layer.
long LayerCount(const vb::Array2<float>& t, long tempColumn) {
    // The width is tested before anything is read, so Layer can use columns 1 to 3 and tempColumn
    // unchecked. The count is then held to the rows there are: a count of 7 in a table of 5 rows
    // lists 5, and a negative one lists none.
    if (!t.allocated() || t.ubound(2) < tempColumn) return 0;
    const long n = vb::CInt(t(0, 0));
    return n < 0 ? 0 : std::min(n, static_cast<long>(t.ubound(1)));
}

std::string InversionKind(long kind) {
    switch (kind) {
        case 1: return "Radiation  = ";
        case 2: return "Frontal    = ";
        case 3: return "Subsidence = ";
        default: return "Unknown    = ";  // 5, and any kind the analysis has no name for
    }
}

std::string FogKind(long kind) {
    switch (kind) {
        case 1: return "Ice        = ";
        case 2: return "Freezing   = ";
        case 3: return "Wet        = ";
        default: return "Unknown    = ";
    }
}

// One layer line: the heading on the first line written (the last entry), 20 blanks on the
// others.
std::string Layer(const vb::Array2<float>& t, long i, long n, long tempColumn, const char* head,
                  std::string (*kind)(long)) {
    // Layers counts down from n, so entry n is the first line written. Both headings passed in are
    // 20 characters long, the same as the blanks that replace them.
    std::string s = i == n ? std::string(head) : vb::Space(20);
    s += kind(vb::CInt(t(i, 3)));
    s += Pad(vb::LTrim(S(R(t(i, 1)))), 4) + " " + PU() + "  ";
    s += Pad(F(t(i, tempColumn), "#0.0"), 5) + " C  ";
    // The table's height is above sea level and the listing gives it above ground. The metres come
    // from the feet already cut to a whole number: 3500 ft at a station of 1200.5 ft gives 2299.5,
    // so 2299 ft and 701 m.
    const double h = vb::Int(t(i, 2) - static_cast<double>(Snd.ElevF));
    return s + Pad(F(h, "######"), 6) + " ft  " + Pad(F(h * kMetresPerFoot, "######"), 6) + " m";
}

void Layers(Report& r, const vb::Array2<float>& t, long tempColumn, const char* none, const char* head,
            std::string (*kind)(long)) {
    const long n = LayerCount(t, tempColumn);
    if (n == 0) r.Line(none);
    for (long i = n; i >= 1; --i) r.Line(Layer(t, i, n, tempColumn, head, kind));
    r.Line(" ");
}

void ParcelBlock(Report& r) {
    const auto& a = Analysis;
    static const char* const methods[] = {"LOWER_100 ", "SURFACE DATA", "BEST_LEVEL", "USER_LEVEL"};
    // A mode outside 0 to 3 leaves the method name empty rather than reading past the table. Mode
    // 0 ends in a pressure, so the unit is joined to it.
    const int16_t m = Pgm.LPLmode;
    std::string method = m >= 0 && m <= 3 ? methods[m] : "";
    if (m == 0) method += PU();
    r.Line("Parcel Lift Method = " + method + " -- " + "Using the " +
           (Pgm.CAPETempBase == 1 ? "standard Dry Bulb" : "Virtual temperature correction") + " method.");
    const long L = vb::CInt(Engine.LPLindex);
    r.Line(vb::Space(21) + "PARCEL = " + S(Snd.PRS(L)) + " " + PU() + "  T: " + F(Snd.TMP(L), "####.0") +
           " C  Td: " + F(Snd.DPT(L), "####.0") + " C");
    const std::string lead = vb::Space(21);
    // The energy lines hang on CAPEplus alone. CINval is added as stored, so a negative one lowers
    // the total: 1500 and -50 give 1450.000.
    if (a.CAPEplus > 0) {
        r.Line(lead + "CAPE total = " + F(a.CAPEplus + a.CINval, "0.000") + " J/kg");
        r.Line(lead + "CAPE+ only = " + F(a.CAPEplus, "0.000") + " J/kg");
        r.Line(lead + "CAPE 0-" + vb::CStr(Pgm.CAPEdepth) + "km = " + F(a.CAPExkm, "0.000") + " J/kg");
        r.Line(lead + "CIN = " + F(a.CINval, "0.000") + " J/kg");
        const std::string& how = Pgm.DCAPEmode_s;
        r.Line(lead + "DCAPE = " + F(a.DCAPE, "0.000") + " J/kg     (Method: " +
               (how == "slow"   ? "denisty-weighted 6-km averaged)"
                : how == "fast" ? "coldest wetbulb temperature)"
                                : "average wetbulb temperature)"));
        r.Line(lead + "NCAPE = " + F(a.NCAPE, "##0.000"));
    } else {
        r.Line(lead + "No CAPE");
    }
    // The maximum parcel level; its pressure is the top of the CAPE integration.
    const int32_t el = Pgm.CAPEBaseLevel_s == "LFC" ? a.ELhgt : a.cclELhgt;
    // The EL height of the chosen base, LFC or CCL, serves just as a condition here; its value is
    // not printed. Unless both it and the MPL height are positive, the line is left out.
    if (a.MPLhgt > 0 && el > 0) {
        const float top = Snd.PRS(Snd.PresLvl);
        std::string s = lead + "MPL = ";
        // Pressure falls with height, so a greater pressure at the CAPE top means that the
        // integration ended below the last level. With a last level of 100, a top of 150.7 prints
        // 150 and its heights, while a top of 100 prints "above 100".
        if (a.CAPEtopPrs > top) {
            s += a.CAPEplus + a.CINval > 0
                     ? vb::LTrim(S(static_cast<long>(a.CAPEtopPrs))) + " " + PU() + "  " + F(a.MPLhgt, "####0") +
                           " ft,AGL  " + F(a.MPLhgt + Snd.ElevF, "####0") + " ft,MSL"
                     : std::string("n/a");
        } else {
            s += "above" + S(top) + " " + PU();
        }
        r.Line(s);
    }
}

// The stored temperature of the level goes to FormatLevel; the sounding's own pair at the same
// pressure follows it, under the Profile heading of SignificantLevels.
std::string SigLevel(float p, float t, double h) { return FormatLevel(p, t, h) + FormatTempPair(p); }

void SignificantLevels(Report& r) {
    const auto& a = Analysis;
    const std::string lead = vb::Space(23);
    r.Line(vb::Space(72) + "    Profile");
    r.Line(vb::Space(72) + "Temp    Dewpoint");
    r.Line(vb::Space(72) + "----------------");
    // An EL has two heights that mean none, 99999 and -999; LFC, CCL and LCL use a zero pressure
    // for that instead.
    const auto noEL = [](int32_t h) { return h == 99999 || h == -999; };
    r.Line("Sig Levels  AGL (MSL): ccl-EL = " +
           (noEL(a.cclELhgt) ? std::string("  --") : SigLevel(a.cclELprs, a.cclELtemp, a.cclELhgt)));
    r.Line(lead + "lfc-EL = " + (noEL(a.ELhgt) ? std::string("  --") : SigLevel(a.ELprs, a.ELtemp, a.ELhgt)));
    r.Line(lead + "   LFC = " + (a.LFCprs != 0 ? SigLevel(a.LFCprs, a.LFCtemp, a.LFChgt) : std::string("  --")));
    r.Line(lead + "   CCL = " + (a.CCLprs != 0 ? SigLevel(a.CCLprs, a.CCLtemp, a.CCLhgt) : std::string("  --")));
    std::string lcl = "  --";
    // The surface test has to come first, because a positive pressure with a zero height would
    // also satisfy the next branch. Other LCL heights have the station elevation taken off before
    // formatting, unlike the EL, LFC and CCL heights: 4200 with a station at 1200 gives 3000.
    if (a.LCLprs > 0 && a.LCLhgt == 0)
        lcl = " Surface";
    else if (a.LCLprs != 0)
        lcl = SigLevel(a.LCLprs, a.LCLtemp, static_cast<double>(R(a.LCLhgt - static_cast<double>(Snd.ElevF))));
    r.Line(lead + "   LCL = " + lcl);
    if (a.CCLprs > 0) {
        r.Line(" ");
        // The ratio is stored as kg/kg, so 0.0123 prints as 12.3 g/kg.
        r.Line(vb::Space(6) + "CCL determined from a " + F(a.MeanMixRat * 1000.0, "#0.0") +
               " g/kg mean mixing ratio from the lower" + S(static_cast<long>(Pgm.CCLMeanLayer)) + " " + PU() +
               " layer.");
    }
}

struct Pair {
    double lower, upper;
};
constexpr Pair kThicknessLayers[] = {{1000, 500}, {1000, 700}, {1000, 850}, {850, 500},
                                     {850, 700},  {700, 500},  {600, 400}};

// The seven layers; true when a layer based at 1000 mb lies below the station, so that its
// thickness was extrapolated and no lapse rate is given.
bool ThicknessLines(Report& r) {
    bool written = false, extrapolated = false;
    for (const Pair& l : kThicknessLayers) {
        const LayerThickness t = Thickness(l.lower, l.upper);
        // A thickness of zero or less drops the layer. The heading therefore goes to the first
        // layer written, not to the first in the table.
        if (t.metres <= 0) continue;
        std::string s = written ? vb::Space(12) : std::string("Thickness:  ");
        written = true;
        const std::string p1 = S(l.lower);
        // S(850) has four characters against five for S(1000), so one more blank keeps the columns
        // aligned. The feet below are evened out the same way.
        if (p1.size() == 4) s += " ";
        s += p1 + " " + PU() + " -" + S(l.upper) + " " + PU();
        s += "  = " + S(R(t.metres)) + " m,";
        std::string feet = S(R(t.metres / kMetresPerFoot));
        if (feet.size() == 5) feet = " " + feet;
        s += " " + feet + " ft";
        // With a first level at 985 the three layers based at 1000 are marked, if they have a
        // thickness, and the other four keep their lapse rate. A first level of exactly 1000 marks
        // none.
        if (Snd.PRS(1) < 1000 && l.lower == 1000) {
            extrapolated = true;
        } else {
            if (t.lapseRate >= 0) s += ",   ";
            s += "  " + F(t.lapseRate, "##0.0") + " C/km";
        }
        r.Line(s);
    }
    if (!written) r.Line("NO Thickness Layers");
    return extrapolated;
}

std::string PrecipitationTypes() {
    const PrecipFlags f = PrecipType();
    std::string s;
    // A flag counts when it is not zero, so -1 works as well as 1. The comma goes in front of a
    // name once the text holds something: rain and ice pellets give "rain, ice pellets".
    const auto add = [&s](int16_t flag, const char* name) {
        if (flag == 0) return;
        if (!s.empty()) s += ", ";
        s += name;
    };
    add(f.snow, "snow");
    add(f.rain, "rain");
    add(f.icePellets, "ice pellets");
    add(f.freezingRain, "freezing rain");
    return "Thickness determined Precipitation types: " + (s.empty() ? std::string("none") : s) + ".";
}

void MethodNotes(Report& r) {
    std::string cloud = "automatically generated by the VELT program.";
    if (Snd.CloudMode == "MANUAL")
        cloud = "manually entered by user.";
    else if (Pgm.CFRLmode == -1 && Snd.CloudFracFlag == -1)
        cloud = "from sounding data.";
    r.Line("Cloud layer source: " + cloud);
    r.Line("Icing method: " + (Pgm.IceType == 0   ? std::string("Smith-Feddes.")
                               : Pgm.IceType == 1 ? "USAF, with a" + S(Pgm.IcingRH) + "% RH threshold."
                                                  : std::string("AFGWC method.")));
    r.Line("Turbulence method: " + std::string(Pgm.CATtype == 1 ? "Federal." : "USAF."));
    r.Line("Refractivity trapping threshold is" + S(static_cast<long>(Pgm.DuctingThreshold)) + " N-units/km.");
    r.Line("Saturation Vapor Pressure calculations are with-respect-to " +
           std::string(Pgm.SatVaporPres_s == "Ice" ? "Ice & Water accordingly." : "Water only."));
    r.Line("Relative Humidity wrt Ice (RHi) values using: " +
           std::string(Pgm.RHmethod == "Standard" ? "International Met. Tables polynomial."
                                                  : "frost-point polynomial."));
    r.Line("");
    std::string wave = "Set at default values for maximum wave potential.";
    if (Snd.MtnFlag(2) != 0) {
        const MountainData& m = Snd.MtnData;
        wave = "Hgt: " + F(m.Height1, "0") + " ft, HalfWidth: " + F(m.HalfWidth1, "0.0") + " nm, Axis: " +
               (m.Axis1 == 0 ? std::string("ANY") : vb::LTrim(S(static_cast<long>(m.Axis1)))) + " deg.";
    }
    r.Line("Wave turbulence mountain data: " + wave);
}

}  // namespace

void SectionsDE(Report& r) {
    // The temperature sits in column 4 of the inversion table and in column 6 of the fog table.
    Layers(r, Analysis.XInversions, 4, "NO Inversions", "Inversions    AGL:  ", InversionKind);
    Layers(r, Analysis.FogLayerTable, 6, "NO Fog Layers", "Fog layers    AGL:  ", FogKind);
    ParcelBlock(r);
    SignificantLevels(r);

    r.Line(" ");
    // The call writes the layer lines as well as returning the answer, so it must stay between the
    // two blank lines and ahead of the note.
    if (ThicknessLines(r)) {
        r.Line("");
        r.Line(vb::Space(15) + "For those layers with missing temperatures, those thickness values");
        r.Line(vb::Space(15) + "were extrapolated as an estimate and should be used with caution.");
    }
    r.Line(" ");
    r.Line(PrecipitationTypes());
    r.Line(" ");
    MethodNotes(r);
}

void FrontalBlock(Report& r) {
    r.Line("");
    r.Line("Frontal Characteristics (as determined by thermal wind data)");
    r.Line(std::string(60, '-'));
    // The front listing's plain text goes in as it stands, line ends and all.
    r.Line(ThermalWind.FrontTextPlain);
}

}  // namespace velt::analyses
