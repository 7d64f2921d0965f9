/*
 * Builds the text of the data analyses listing from results already held in the globals Analysis
 * and Snd, in the units that Cfg and Pgm select. AnalysesText passes one Report through the
 * sections in printing order, and LoadAnalyses writes the result to a file and returns what it
 * reads back. The analysis has to have run before, since the rows here format stored values and
 * look up the profile. Missing values have a marker of their own for each quantity, tested before
 * any conversion.
 */
#include "output/listings/AnalysesListing.h"

#include "analysis/LowLevelWinds.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/PadText.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Transforms.h"
#include "output/listings/AnalysesSections.h"
#include "output/listings/ListingFiles.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace analyses {

// Visual Basic's Str keeps a leading blank for the sign of a non-negative number, which is why
// labels such as "method =" end without a space.
std::string S(double v) { return vb::Str(v); }
std::string S(float v) { return vb::Str(v); }
std::string S(long v) { return vb::Str(v); }
std::string F(double v, const char* mask) { return vb::Format(v, mask); }
long R(double v) { return vb::CLng(v); }
std::string Pad(const std::string& t, long n) { return PadText(t, n); }
// Only the label changes with this preference; the pressures are printed as held, without
// conversion.
const std::string& PU() { return Pgm.PressureUnits_s; }

namespace {

constexpr double kInchesOfMercuryPerMb = 0.02953;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMsPerKnot = 0.514444;
constexpr double kKelvin = 273.15;

// Any setting other than "M" gives feet.
bool Metric() { return Cfg.ThermoUnits_s == "M"; }

// Celsius first, Fahrenheit in brackets: "22.2 C  (72.0F)".
std::string BothScales(double t) { return F(t, "##0.0") + " C  " + "(" + F(TempCF(t), "##0.0") + "F)"; }

// Reads level 1 of the merged levels, so the caller must first make sure that there are levels.
// Both scales are printed whatever the temperature setting; 1000 mb shows as 29.53 in.
std::string SurfaceRow() {
    const auto& a = Analysis;
    const double p = a.AllPRS(1), t = a.AllTMP(1);
    std::string s = "SFC:" + S(a.AllPRS(1)) + " " + PU() + " (" + F(p * kInchesOfMercuryPerMb, "#0.00") + " in)  ";
    s += "T:" + F(t, "##0.0") + " C (" + F(TempCF(t), "##0.0") + "F)  ";
    // A surface level without a dew point carries the missing marker, which is no dew point to
    // print in either scale.
    if (a.AllDPT(1) == kMissingDewPoint) return s + "Td:" + "n/a" + "  ";
    const double d = a.AllDPT(1);
    return s + "Td:" + F(d, "##0.0") + " C (" + F(TempCF(d), "##0.0") + "F)  ";
}

std::string MixingRow() {
    const auto& a = Analysis;
    std::string s = "Mixing Layer height =";
    if (a.MixHgt == -999) return s + " n/a";
    // MixHgt is in feet above sea level. With 5132 ft over a station at 1132 ft the row gives 4000
    // feet, or 1219 meters, above ground.
    const double h = (a.MixHgt - static_cast<double>(Snd.ElevF)) * (Metric() ? kMetresPerFoot : 1.0);
    const int16_t k = Metric() ? 2 : 1;
    s += S(R(h)) + (Metric() ? " meters,AGL" : " feet,AGL");
    s += "   Transport Mean Wind = " + TransportVector_s(k, 1, "Mean") + "  ";
    return s + "   Peak Wind = " + TransportVector_s(k, 1, "Peak");
}

// The array may be unallocated or end before method i; both read as -999, the same marker as a
// method without a result.
float PblPressure(long i) {
    const auto& m = Analysis.MixPrsPBL;
    return m.allocated() && m.ubound() >= i ? m(i) : -999.0f;
}

std::string PblRow(long i) {
    // The empty first name lets the methods count from 1, as MixPrsPBL does.
    static const char* const names[] = {"", "Holzworth", "  Heffter", "    Stull", "        Q"};
    std::string s = std::string(" PBL: ") + names[i] + " method =";
    const float p = PblPressure(i);
    if (p == -999) return s + " n/a";
    const double h = (GetHeight(p) - static_cast<double>(Snd.ElevF)) * (Metric() ? kMetresPerFoot : 1.0);
    return s + S(R(h)) + (Metric() ? " meters,AGL" : " feet,AGL");
}

// The tropopause at level L: height, pressure, temperature and, when there is one, the wind.
std::string Trop(long L) {
    const auto& a = Analysis;
    std::string s = Metric() ? F(a.LvlHgt(L) * kMetresPerFoot, "######0") + " m,MSL at"
                             : F(a.LvlHgt(L), "######0") + " ft,MSL at";
    s += S(Snd.PRS(L)) + " " + PU();
    const double t = Cfg.TempUnits_s == "F" ? TempCF(Snd.TMP(L)) : Snd.TMP(L);
    s += ", " + F(t, "##0.0") + " " + Cfg.TempUnits_s;
    // Preset to the no-wind markers, so a lookup that leaves them untouched also counts as no
    // wind. If either one is missing, the wind is left off the row.
    int16_t dd = kNoWindDir;
    float ff = kNoWindSpd;
    double unused = 0;
    GetWIND(R(Snd.PRS(L)), 0, dd, ff, unused, "");
    if (dd == kNoWindDir || ff == kNoWindSpd) return s;
    const bool ms = Cfg.WindUnits_s == "M/S";
    const double speed = ms ? ff * kMsPerKnot : ff;
    // The cast picks the long overload of S; an int16_t would match its overloads equally well and
    // not compile.
    return s + ", " + S(static_cast<long>(dd)) + "/" + vb::Trim(F(speed, "##0.0")) + " " + (ms ? "m/s" : "kts");
}

}  // namespace

void SectionA(Report& r) {
    const auto& a = Analysis;
    r.Line("Station Elevation: " + S(Snd.ElevM) + " meters  " + S(Snd.ElevF) + " feet.");
    // Without pressure levels the section ends after the elevation, before anything reads level 1.
    if (Snd.PresLvl == 0) return;
    r.Line(SurfaceRow());
    r.Line("Height of the 1000 " + PU() + " level =" + " " + S(static_cast<long>(a.Hgt1000mb)) + " meters (" +
           S(R(a.Hgt1000mb / kMetresPerFoot)) + " feet).");
    // A CCL pressure of 0 means there is no CCL, and then ConvTemp is not printed.
    r.Line("Convective Temp (Tc) = " + (a.CCLprs != 0 ? BothScales(a.ConvTemp) : std::string("n/a  (no CCL)")));
    r.Line("DownRush Temp = " + (a.DownRushT == 9999 ? std::string("n/a") : BothScales(a.DownRushT)));
    r.Line("Fog Dissipation Temp = " + (a.FogDisTmp == -999 ? std::string("n/a") : BothScales(a.FogDisTmp)));
    r.Line("");
    const float theta = a.ThetaWsfc900;
    // Both -999 and 0 count as missing here. A value of 295.15 prints as kelvin first, with 22.0 C
    // in brackets.
    r.Line("Surface-900" + PU() + " Mean Wetbulb Theta = " +
           (theta != -999 && theta != 0
                ? F(theta, "##0.0") + " K  " + "(" + F(theta - kKelvin, "##0.0") + " C)"
                : std::string("n/a")));
    r.Line("");
    r.Line(MixingRow());
    // The boundary layer rows and both indices appear only with a mixing height.
    if (a.MixHgt != -999) {
        for (long i = 1; i <= 4; ++i) r.Line(PblRow(i));
        r.Line(" ");
        r.Line("Ventilation Index = " + a.VentIndex_s + " (" + F(a.VentIndexVal, "####0") + ")");
        r.Line("     Haines Index = " + a.Haines_s);
    }
    r.Line("");
    r.Line("Tropopause: " + (a.TropoLvl != 0 ? "1st = " + Trop(a.TropoLvl) : std::string("none")));
    // The 12 blanks match the width of "Tropopause: ", so that "2nd" and "3rd" stand under "1st".
    // Neither is printed without a first tropopause.
    if (a.TropoLvl != 0 && a.TropoLvl2 > 0) r.Line(vb::Space(12) + "2nd = " + Trop(a.TropoLvl2));
    if (a.TropoLvl != 0 && a.TropoLvl3 > 0) r.Line(vb::Space(12) + "3rd = " + Trop(a.TropoLvl3));
    r.Line("");
}

}  // namespace analyses

std::string FormatTempPair(double p) {
    // Each against the lookup's own missing answer: its 999.9 is a double, never the 32-bit 999.9.
    const double t = GetTEMP(p, quantity::Temperature, 0), d = GetTEMP(p, quantity::DewPoint, 0);
    const std::string tt = t == GetTEMPMissing(quantity::Temperature) ? std::string("--") : vb::Format(t, "0.0");
    const std::string dd = d == GetTEMPMissing(quantity::DewPoint) ? std::string("--") : vb::Format(d, "0.0");
    // Five places hold a value such as "-55.7" as well as the "--" of a missing one, which keeps
    // the columns in line.
    return "   " + PadText(tt, 5) + " C  " + PadText(dd, 5) + " C";
}

std::string AnalysesText() {
    analyses::Report r;
    analyses::SectionA(r);
    analyses::SectionsBC(r);
    // Sections D and E are left out without pressure levels, while the other sections are called
    // regardless.
    if (Snd.PresLvl != 0) analyses::SectionsDE(r);
    analyses::FrontalBlock(r);
    return r.Text();
}

std::string LoadAnalyses() {
    WHATSUB("LoadAnalyses");
    // The folder and file name are joined as they are, so DriveUser must end with its separator.
    const std::string path = Paths.DriveUser + kAnalysesFile;
    vb::WriteFileAtomic(path, AnalysesText());
    return ReadListingBack(path);
}

}  // namespace velt
