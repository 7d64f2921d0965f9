/*
 * Turns a toolbar code into a drawable profile of the current sounding and the words that describe
 * it. The code is reduced to its odd base code, which picks one row of a constant table, and that
 * row's level set, conversion and missing rule steer the single loop that fills the arrays in
 * GramNow. The switches for source, unit and title use the same base codes, so they must stay in
 * step with the table. Results reflect the shared sounding, analysis and unit settings at the
 * call.
 */
#include "soundingram/GramParameters.h"

#include <array>

#include "analysis/Ozone.h"
#include "analysis/ShearWind.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "soundingram/GramState.h"

namespace velt {

namespace {

using L = GramLevelSet;
using C = GramConversion;
using M = GramMissing;

// The missing rule has to suit the level set: DewPoint reads DPT(i) and belongs with Pressure
// rows, Calm reads SPD(i) and belongs with Wind rows. A new row needs a case in Source, or its
// points all come out missing.
constexpr std::array<GramParameter, 34> kParameters{{
    {1, L::Pressure, C::Temperature, M::None, "TMP"},
    {3, L::Pressure, C::Potential, M::None, "PT"},
    {5, L::Pressure, C::Potential, M::Zero, "ePT"},
    {7, L::Pressure, C::Potential, M::Zero, "Virt"},
    {9, L::Wind, C::Wind, M::None, "Speed"},
    {11, L::Pressure, C::Ozone, M::None, "Ozone"},
    {13, L::Wind, C::None, M::Calm, "DIR"},
    {15, L::Pressure, C::Temperature, M::DewPoint, "Wet"},
    {17, L::Pressure, C::Temperature, M::DewPoint, "DEW"},
    {19, L::Pressure, C::Depression, M::DewPoint, "DPD"},
    {21, L::Pressure, C::Percent, M::DewPoint, "RH"},
    {23, L::Pressure, C::None, M::DewPoint, "DEN"},
    {25, L::Wind, C::Wind, M::None, "U-wind"},
    {27, L::Wind, C::Wind, M::None, "V-wind"},
    {29, L::Pressure, C::None, M::DewPoint, "RefrN"},
    {31, L::Pressure, C::None, M::DewPoint, "RefrK"},
    {33, L::Pressure, C::PerMille, M::DewPoint, "MR"},
    {35, L::Shear, C::None, M::None, "Shear"},
    {37, L::Pressure, C::None, M::None, "LW"},
    {39, L::Pressure, C::None, M::None, "VD"},
    {41, L::Pressure, C::None, M::None, "Omega"},
    {43, L::Cape, C::None, M::None, "CAPE"},
    {45, L::Merged, C::None, M::None, "Ri"},
    {47, L::Merged, C::None, M::None, "LSp"},
    {49, L::Pressure, C::Potential, M::Zero, "VPT"},
    {51, L::Wind, C::None, M::None, "W-wind"},
    {53, L::Pressure, C::None, M::DewPoint, "PW"},
    {55, L::Pressure, C::Percent, M::DewPoint, "RHi"},
    {57, L::Pressure, C::None, M::None, "LW"},
    {59, L::Pressure, C::None, M::None, "PVU"},
    {61, L::User, C::None, M::None, ""},
    {63, L::User, C::None, M::None, ""},
    {65, L::User, C::None, M::None, ""},
    {67, L::Pressure, C::None, M::None, "Abs-Hum"},
}};

// Kept apart from the text they join, because a hex escape takes in the hex digits after it:
// "\xB0C" in one literal would not be a degree sign and a C.
const std::string kDegree = "\xB0", kSquared = "\xB2", kCubed = "\xB3";

// The user column (1..3) of a base code 61, 63, 65.
int UserColumn(int base) { return (base - 59) / 2; }

// The source value of point i, before its conversion.
float Source(int base, long i) {
    const CurrentSounding& s = Snd;
    const AnalysisResults& a = Analysis;
    switch (base) {
    case 1: return s.TMP(i);
    case 3: return a.Theta(i);
    case 5: return a.ThetaE(i);
    case 7: return a.VirtTemp(i);
    case 9: return s.SPD(i);
    case 11: return s.OZONE(i);
    case 13: return s.DIR(i);
    case 15: return a.WetBulbT(i);
    case 17: return s.DPT(i);
    // Only the temperature is tested here; a missing dew point gives a meaningless difference that
    // the row's DewPoint rule replaces with -999 afterwards.
    case 19: return s.TMP(i) == kGramMissing ? kGramMissing : s.TMP(i) - s.DPT(i);
    case 21: return a.RHpct(i);
    case 23: return a.Density(i);
    case 25: return GramNow.Ucomp(i);
    case 27: return GramNow.Vcomp(i);
    case 29: return a.RefracN(i);
    case 31: return a.RefracK(i);
    case 33: return a.MixRatio(i);
    case 35: return a.ShearLvl(i);
    case 37: return s.LIQW(i);
    case 39: return s.VDEN(i);
    case 41: return s.OMEGA(i);
    case 43: return a.CAPEmb(i);
    case 45: return a.RiLvl(i);
    case 47: return a.LvlLSP(i);
    case 49: return a.ThetaV(i);
    case 51: return s.VVEL(i);
    case 53: return a.WaterCM(i);
    case 55: return a.RHicePct(i);
    case 57: return a.LWC(i);
    case 59: return a.PVU(i);
    case 61:
    case 63:
    case 65: return s.ExtraData(UserColumn(base))(i);
    case 67: return a.AbsHum(i);
    default: return kGramMissing;
    }
}

// Expects a real value: PrepareProfile keeps -999 away from it, since a change to Fahrenheit would
// give about -1766, which no longer reads as missing.
float Convert(const GramParameter& p, float v, long i) {
    const std::string& tempUnit = Gram.GramTempUnit_s;
    switch (p.conversion) {
    case C::None: return v;
    case C::Temperature: return tempUnit == "F" ? static_cast<float>(TempCF(v)) : v;
    // A difference of temperatures takes the factor but not the offset of 32: 10 degrees apart in
    // Celsius is 18 apart in Fahrenheit.
    case C::Depression: return tempUnit == "F" ? v * 1.8f : v;
    case C::Potential: return Gram.GramPTUnit_s == "C" ? static_cast<float>(v - 273.15) : v;
    case C::Wind: return Cfg.WindUnits_s == "M/S" ? static_cast<float>(v * kKnotsToMetresPerSecond) : v;
    case C::Percent: return v * 100;
    case C::PerMille: return v * 1000;
    case C::Ozone: return OzoneUnits(v, Snd.PRS(i), Snd.OzoneUnitName);
    }
    return v;
}

// Judges the unconverted value, which matters for the Zero rule: 0 K shown in Celsius would be
// -273.15 and no longer equal 0.
bool MissingPoint(const GramParameter& p, float source, long i) {
    switch (p.missing) {
    case M::None: return false;
    case M::DewPoint: return Snd.DPT(i) == kMissingDewPoint;
    case M::Zero: return source == 0;
    case M::Calm: return Snd.SPD(i) == 0;
    }
    return false;
}

std::string WindWord() { return vb::LCase(Cfg.WindUnits_s); }

// Items of a panel are compared by these words, so parameters that share a unit must return the
// same spelling, as temperature, wet bulb, dew point and depression do.
std::string UnitWord(int base) {
    switch (base) {
    case 1:
    case 15:
    case 17:
    case 19: return Gram.GramTempUnit_s;
    case 3:
    case 5:
    case 7:
    case 49: return Gram.GramPTUnit_s;
    case 9:
    case 13:
    case 25:
    case 27:
    case 51: return WindWord();
    case 11: return Cfg.OzoneUnits_s;
    case 21:
    case 55: return "%";
    case 23: return "Kg/m^3";
    case 29:
    case 31: return "Refr-units";
    case 33: return "g/Kg";
    case 35: return "windshear";
    case 37:
    case 57:
    case 67: return "g/m^3";
    // The trailing space counts: in an exact comparison it sets vapor density apart from the
    // "g/m^3" of liquid water, cloud water and absolute humidity.
    case 39: return "g/m^3 ";
    case 41: return "Microbars/Second (-Up/+Down)";
    case 43: return "J/kg";
    case 45: return "Ri";
    case 47: return "Lsp";
    case 53: return "cm";
    case 61:
    case 63:
    case 65: return Snd.ExtraUnit(UserColumn(base));
    default: return "";
    }
}

std::string Title(int base) {
    const std::string& t = Gram.GramTempUnit_s;
    const std::string& pt = Gram.GramPTUnit_s;
    switch (base) {
    case 1: return "Temperature (" + kDegree + t + ")";
    case 3: return "Potential Temperature (" + kDegree + pt + ")";
    case 5: return "Equivalent Potential Temperature (" + kDegree + pt + ")";
    case 7: return "Virtual Temperature (" + kDegree + pt + ")";
    case 9: return "Wind Speed (" + WindWord() + ")";
    case 11: return "Ozone (" + Cfg.OzoneUnits_s + ")";
    case 13: return "Wind Direction (" + kDegree + ")";
    case 15: return "WetBulb Temperature (" + kDegree + t + ")";
    case 17: return "Dewpoint Temperature (" + kDegree + t + ")";
    case 19: return "Dewpoint Depression (" + kDegree + t + ")";
    case 21: return "% RH/w";
    case 23: return "Density (Kg/m" + kCubed + ")";
    case 25: return "U-Component (" + WindWord() + ")";
    case 27: return "V-Component (" + WindWord() + ")";
    case 29: return "Refractivity (N-units)";
    case 31: return "Refractivity (K-units)";
    case 33: return "Mixing Ratio (g/Kg)";
    case 35:
        return std::string("Wind Shear (") + (Cfg.WindUnits_s == "M/S" ? "m/s/" : "kts/") +
               std::to_string(Gram.ShearDepth) + " " + vb::Trim(Gram.ShearDepthUnit_s) + ")";
    case 37: return "Liquid Water {mv} (g/m" + kCubed + ")";
    case 39: return "Vapor Density {mv} (g/m" + kCubed + ")";
    case 41: return "Omega (Microbars/Sec)[-Up/+Down]";
    case 43: return "CAPE (J/kg)";
    case 45: return "Ri";
    case 47: return "Scorer (1/km" + kSquared + ")";
    case 49: return "Virtual Potential Temperature (" + kDegree + pt + ")";
    case 51: return "W-Component (" + WindWord() + ")";
    case 53: return "Precip. Water (cm)";
    case 55: return "% RH/i";
    case 57: return "Cloud Water (g/m" + kCubed + ")";
    case 59: return "PVU";
    case 61:
    case 63:
    case 65: {
        const int k = UserColumn(base);
        return Snd.ExtraName(k) + " (" + Snd.ExtraUnit(k) + ")";
    }
    case 67: return "Absolute Humidity (g/m" + kCubed + ")";
    default: return "";
    }
}

}  // namespace

// Codes up to 68 pair an odd base with the even code after it, and codes from 102 are a base plus
// 101, hence even: 17, 18 and 118 all give 17. An odd code such as 103, or one from 69 to 101,
// gives 0.
int16_t GramBaseCode(int code) {
    if (code >= 1 && code <= 68) return static_cast<int16_t>(code % 2 == 1 ? code : code - 1);
    if (code >= 102 && code <= 168 && code % 2 == 0) return static_cast<int16_t>(code - 101);
    return 0;
}

// Base 0 stands in no row, so an unknown code ends at nullptr. The pointer refers to the constant
// table; the caller does not own it.
const GramParameter* FindGramParameter(int code) {
    const int16_t base = GramBaseCode(code);
    for (const GramParameter& p : kParameters)
        if (p.base == base) return &p;
    return nullptr;
}

double WindLevelPosition(double h) { return Scaler(h + Snd.ElevM, "METER", "") - GramNow.GramSurfaceOffset; }

bool PrepareProfile(int code) {
    const GramParameter* p = FindGramParameter(code);
    if (p == nullptr) return false;
    const int base = p->base;
    GramLevelSet levels = p->levels;
    if (levels == L::User) {
        const std::string& set = Snd.ExtraSet(UserColumn(base));
        // Returns before anything in GramNow is touched, so the previous profile stays in place.
        if (set.empty()) return false;
        levels = set == "P" ? L::Pressure : L::Wind;
    }
    long n = 0;
    switch (levels) {
    case L::Pressure: n = Snd.PresLvl; break;
    case L::Wind: n = Snd.WindLvl; break;
    case L::Shear: n = Shear.ShearCount; break;
    // Element i belongs to i mb, so the upper bound is the point count; an unallocated array gives
    // an empty profile.
    case L::Cape: n = Analysis.CAPEmb.allocated() ? Analysis.CAPEmb.ubound() : 0; break;
    case L::Merged: n = Analysis.AllLvl; break;
    case L::User: break;
    }
    SoundingramState& g = GramNow;
    g.GramValues.redim(n);
    g.GramLevels.redim(n);
    for (long i = 1; i <= n; ++i) {
        const float source = Source(base, i);
        float v = source == kGramMissing ? kGramMissing : Convert(*p, source, i);
        // Comes after the conversion so that it can override the result, yet tests the raw source.
        // In Fahrenheit, a wet bulb of 20 C becomes 68, then -999 if that level's dew point is
        // missing.
        if (MissingPoint(*p, source, i)) v = kGramMissing;
        g.GramValues(i) = v;
        switch (levels) {
        case L::Pressure: g.GramLevels(i) = Snd.PRS(i); break;
        case L::Wind: g.GramLevels(i) = WindLevelPosition(Snd.HGT(i)); break;
        case L::Shear: g.GramLevels(i) = WindLevelPosition(Shear.ShearHgt(i)); break;
        case L::Cape: g.GramLevels(i) = static_cast<double>(i); break;
        case L::Merged: g.GramLevels(i) = Analysis.AllPRS(i); break;
        case L::User: break;
        }
    }
    // With no points the loop is skipped and the call still returns true, so a caller has to look
    // at GramPoints too.
    g.GramPoints = n;
    g.GramUnit_s = UnitWord(base);
    // Uses the resolved set, so a user column marked "P" reports "Prs" and one with another word
    // "Hgt".
    g.GramVertical_s = levels == L::Pressure || levels == L::Merged ? "Prs" : levels == L::Cape ? "Cape" : "Hgt";
    return true;
}

void DescribeParameter(int code, long count) {
    SoundingramState& g = GramNow;
    g.A_s.clear();
    const GramParameter* p = FindGramParameter(code);
    if (p == nullptr) return;
    g.ParameterId = p->base;
    // The parameter id is already set here; a profile this short leaves MSG and the drawn marks as
    // they were.
    if (count <= 2) return;
    g.A_s = Title(p->base);
    Words.MSG = p->levels == L::User ? Snd.ExtraName(UserColumn(p->base)) : std::string(p->shortName);
    // Indexed by the code itself, not its base: 17, 18 and 118 are one parameter with three
    // separate marks.
    g.DrawnMark(code) = 1;
}

}  // namespace velt
