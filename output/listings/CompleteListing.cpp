/*
 * Writes a block of text for each listed level: two lines, up to four more where they have
 * something to say, and a line of one blank. LoadComplete sets the order, leaves out levels when
 * standard ones alone are wanted, and decides once per level whether temperature and dew point
 * exist; the Line functions take those answers and build text from the shared Analysis and Snd, in
 * the units of List, Cfg and Pgm. The result goes to a file and is returned as read back, with the
 * level count saved beside it.
 */
#include "output/listings/CompleteListing.h"

#include "analysis/IcingTexts.h"
#include "analysis/LayerMeans.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Transforms.h"
#include "output/listings/LevelFinder.h"
#include "output/listings/ListingFiles.h"
#include "output/listings/ListingState.h"
#include "output/listings/SummaryListing.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kMsPerKnot = 0.514444;
constexpr double kZeroCelsius = 273.15;
constexpr double kCmPerInch = 2.54;

const std::string kDegree = vb::Chr(176);

bool Celsius() { return List.ListTempUnit == "(C)"; }
double Temp(double T) { return Celsius() ? T : TempCF(T); }

// A level without a pressure, or a sounding without temperature levels, gets its pressure from the
// height, converted from feet to the metres GetPRESS is given here.
float LevelPressure(long i) {
    if (Analysis.AllPRS(i) > 0 && Snd.PresLvl > 0) return Analysis.AllPRS(i);
    return static_cast<float>(GetPRESS(Snd.HT(i) * kMetresPerFoot));
}

std::string WindPiece(long i) {
    const float d = Analysis.LvlDir(i), s = Analysis.LvlSpd(i);
    const std::string dir = vb::Format(s == 0 ? 0.0f : d, "##0");
    switch (List.WindFormat) {
        case windformat::VectorKts:
            return dir + "/" + vb::Format(s, Snd.DecimalSpeedFlag == -1 ? "##0.0" : "##0") + " kts";
        case windformat::VectorMs: return dir + "/" + vb::Format(s * kMsPerKnot, "##0.0") + " m/s";
        default: {
            const MotionComponents uv = UVextractor("", vb::CInt(d), s);
            const bool ms = List.WindFormat == windformat::UVMs;
            // The speed goes in as knots, and k then turns the components into m/s when asked: 20
            // becomes 10.3.
            const double k = ms ? kMsPerKnot : 1;
            return "U/V:" + vb::Format(uv.u * k, "##0.0") + "/" + vb::Format(uv.v * k, "##0.0") + (ms ? " m/s" : " kts");
        }
    }
}

std::string MoistureAndParcel(long i, float P) {
    // The spread below is taken after conversion, so it is in the listed unit: 10 and 5 C become
    // 50 and 41 F and give 9.0.
    const double T = Temp(Analysis.AllTMP(i)), Td = Temp(Analysis.AllDPT(i));
    std::string s = "Td " + vb::Format(Td, "##0.0");
    s += "  T-Td " + vb::Format(T - Td, "##0.0");
    s += "  Tv " + vb::Format(Temp(Analysis.AllVirtTemp(i) - kZeroCelsius), "##0.0");
    // WetBulbT is numbered by the sounding's temperature levels, not by the merged ones, so the
    // match is sought by equal pressure.
    long k = 1;
    while (k <= Snd.PresLvl && Snd.PRS(k) != Analysis.AllPRS(i)) ++k;
    s += "  Tw " + vb::Format(Temp(Analysis.WetBulbT(k)), "##0.0");
    // Potential temperatures are stored in kelvin: 310.15 prints as 37.0 unless the unit is K.
    const double z = Cfg.PTunits == "K" ? 0 : kZeroCelsius;
    const std::string unit = " " + kDegree + Cfg.PTunits;
    const long pt = Analysis.AllToPT(i);
    s += " / PT " + vb::Format(Analysis.AllTheta(i) - z, "###0.0") + unit;
    s += "  ePT " + vb::Format(Analysis.AllThetaE(i) - z, "###0.0") + unit;
    s += "  ePT/ice " + vb::Format(Analysis.ThetaEice(pt) - z, "###0.0") + unit;
    const double p = GetTEMP(P, quantity::ParcelTemp, 0);
    // 9999 means no parcel temperature here and must be caught before TempCF would turn it into an
    // ordinary number.
    if (p == 9999) return s + " / Parcel n/a";
    if (Celsius()) return s + " / Parcel " + vb::Format(p, "###0.0") + " " + kDegree + "C";
    return s + " / Parcel " + vb::Format(TempCF(p), "###0.0") + " " + kDegree + "F";
}

std::string Line1(long i, long n, float P, bool hasT, bool hasTd) {
    const ListedHeight h = ConvertListHeight(i);
    std::string s = " " + vb::Format(n, "###") + ":  ";
    s += vb::Format(h.value, ListHeightMask(List.ListHeightUnit)) + " " + h.label;
    s += " / " + vb::Format(P, List.PressureFormat) + " " + Pgm.PressureUnits_s + "  ";
    // Vertical wind is nested here, so a level with direction 0 lists neither; it follows the m/s
    // or knots choice of the horizontal wind.
    if (Analysis.LvlDir(i) > 0) {
        s += WindPiece(i);
        if (Snd.WindWFlag) {
            const bool ms = List.WindFormat == windformat::VectorMs || List.WindFormat == windformat::UVMs;
            s += "  W:" + vb::Format(Analysis.AllVVEL(i) * (ms ? kMsPerKnot : 1.0), "##0.0") + (ms ? " m/s" : " kts");
        }
    }
    if (hasT) s += " / T" + List.ListTempUnit + " " + vb::Format(Temp(Analysis.AllTMP(i)), "##0.0") + "  ";
    if (hasTd) s += MoistureAndParcel(i, P);
    else if (hasT) s += " no Td ";
    return s;
}

std::string Line2(long i, bool hasTd) {
    std::string s;
    if (i < Analysis.AllLvl) {
        s = vb::Space(6) + vb::Format(1e6 * Analysis.LvlVSF(i), "#####0.0") + " gB" + " / " +
            vb::Format(Analysis.RiLvl(i), "###0.0") + " Ri / " + vb::Format(Analysis.LvlLSP(i), "###0.000") + " LSp";
    } else {
        s = vb::Space(30);
    }
    if (hasTd) {
        // The level's height above the standard-atmosphere height of its pressure.
        double D = Snd.HT(i) * kMetresPerFoot - GPM(Analysis.AllPRS(i), 0);
        std::string unit = "m, ";
        // D is in metres until here: 5000 ft is 1524 m, and against a standard height of 1500 m
        // gives +24m, or +79ft in feet. A negative value brings its own sign from Format.
        if (Pgm.GPMunits_s != "Meters") {
            D /= kMetresPerFoot;
            unit = "ft, ";
        }
        s += "  D-Value:" + std::string(D >= 0 ? "+" : "") + vb::Format(D, "####") + unit;
        s += "Den Alt:" + vb::Format(Analysis.AllDensityAlt(i), "######") + "ft,MSL / Density " +
             vb::Format(Analysis.AllDensity(i), "##.###") + " kg/m^3   Refr(N/K) " +
             vb::Format(Analysis.AllRefracN(i), "###") + "/" + vb::Format(Analysis.AllRefracK(i), "###");
        if (i > 1) {
            // The layer tested for trapping reaches down to the nearest lower level that has a dew
            // point; when there is none, level 1 is used.
            long j = i - 1;
            while (j >= 1 && Analysis.AllDPT(j) == kMissingDewPoint) --j;
            if (j < 1) j = 1;
            if (Duct(i, j, "")) s += "(trap)";
        }
        const std::string mark = CloudLightningMark(i);
        if (!mark.empty()) s += "  " + mark;
    }
    Words.MSG.clear();
    return s;
}

// The wave and turbulence remarks; empty when none applies.
std::string Line3(long i) {
    // The text starts with an indent even when no remark applies, so its length cannot tell; this
    // flag does, and without a remark the caller gets an empty string and writes no line.
    bool any = false;
    std::string s;
    if (!Analysis.WAVEcat_s(i).empty()) {
        any = true;
        s = vb::Space(4) + "* WAVE /x " + vb::Format(Analysis.WaveLenLvl(i), "##0.00") + "nm /Y " +
            vb::Format(Analysis.WaveAmpLvl(i), "##0.00") + "nm /W " + vb::Format(Analysis.WaveVVLvl(i), "####") +
            "fpm /" + Analysis.WAVEcat_s(i) + "  ";
    } else {
        s = vb::Space(6);
    }
    if (!Analysis.CATcat_s(i).empty()) {
        any = true;
        s += "CAT: " + Analysis.CATcat_s(i) + "  Probability: " + TurbulencePercent(i) + " // ";
    }
    if (Analysis.ShearSecLvl(i) > 0) {
        any = true;
        s += "Shr: " + vb::Format(Analysis.ShearSecLvl(i), "#0.0000") + "/sec, " +
             vb::Format(Analysis.ShearLvl(i), "#0.0") + " kts/1000ft";
    }
    if (!Analysis.LLWScat_s(i).empty()) {
        any = true;
        s += "  LLWS: " + Analysis.LLWScat_s(i);
    }
    // 9999 means no thermal top. Pressure falls with height, so with a top at 800 a level at 850
    // is marked and one at 750 is not.
    if (Analysis.ThermTopPrs != 9999 && Analysis.AllPRS(i) >= Analysis.ThermTopPrs) {
        any = true;
        s += "  Thermal: YES";
    }
    return any ? s : std::string();
}

std::string Line4(long i, bool hasT) {
    std::string s;
    const std::string lwcPart = " LWC  (ST-Form Ice Prob:";
    switch (Pgm.IceType) {
        case 0:
            // Both 0 and -9999 mean no icing, and Ice is not called for them.
            if (Analysis.IceLvl(i) != 0 && Analysis.IceLvl(i) != -9999) {
                const IcingTexts ice = Ice(i);
                s = vb::Space(6) + "ICING: " + ice.IceIntensityText + ice.IceTypeText +
                    vb::Format(ice.Value, "#0.000") + lwcPart + ice.IceProbText + ") ";
            }
            break;
        case 1: {
            const IcingTexts ice = Ice(i);
            if (Analysis.IceUSAF(i) != 0) {
                s = vb::Space(6) + "Wing Ice: " + ice.IceIntensityText + ice.IceTypeText;
                if (ice.IceTypeText.rfind("B", 0) == 0) s += "  ";
                if (ice.Value > 0) s += vb::Format(ice.Value, "#0.000") + lwcPart + ice.IceProbText + ") ";
                s += "Rotor Ice: " + ice.Lowered;
            }
            break;
        }
        default: {
            const IcingTexts ice = IceVELT(i);
            if (ice.Intensity != 0) s = vb::Space(6) + "ICING: " + ice.IceIntensityText + ice.IceTypeText;
            break;
        }
    }
    if (hasT && Analysis.AllDPT(i) != kMissingDewPoint) {
        static const char* const category[] = {"", "TRC", "LGT", "MDT", "SVR"};
        // The result is used as an index, so the test that follows keeps it within the five names;
        // 0 writes nothing.
        const int16_t c = CBIcalc(Analysis.AllTMP(i), Analysis.AllDPT(i));
        if (c > 0 && c <= 4) s += vb::Space(6) + "Carburetor Ice: " + category[c];
    }
    return s;
}

std::string Line5(long i, bool hasTd) {
    std::string s;
    if (hasTd) {
        const long pt = Analysis.AllToPT(i);
        // Water is stored in inches, and its unit follows the temperature unit: with Celsius 1.20
        // in prints as 3.048 cm.
        const std::string water = Celsius() ? vb::Format(Analysis.Water(i) * kCmPerInch, "##0.000") + " cm"
                                            : vb::Format(Analysis.Water(i), "##0.000") + " in";
        s = vb::Space(6) + "RH " + vb::Format(Analysis.AllRH(i) * 100.0, "###") + "%, RH/ice: " +
            vb::Format(Analysis.RHicePct(pt) * 100.0, "###") + "%, Mix-Rat: " +
            vb::Format(1000.0 * Analysis.AllMixRatio(i), "#0.00") + ", Water: " + water +
            ", LWC{ad}: " + vb::Format(Analysis.LWC(pt), "0.000") + " g/m^3";
        if (!Analysis.BOLTcat_s(i).empty()) s += ", Clouds: " + Analysis.BOLTcat_s(i);
    }
    const float contrail = Analysis.ContrailLvl(i);
    // A level exactly at the critical temperature counts: for -52, levels at -55 and -52 get the
    // remark and one at -50 does not.
    if (contrail != kMissingDewPoint && !(Analysis.AllTMP(i) > contrail))
        s += vb::Space(6) + "Contrails possible, critical temp = " + vb::Format(Temp(contrail), "##0.0");
    return s;
}

std::string Line6(long i) {
    std::string s;
    // Each of the four optional quantities needs both its flag and a value other than 0, so a
    // reading of exactly 0 is not listed.
    if (Snd.OzoneFlag && Analysis.AllOZONE(i) != 0)
        s += vb::Space(6) + Snd.OzoneName + ": " + vb::Format(Analysis.AllOZONE(i), "##0.00") + " " + Snd.OzoneUnitName;
    if (Snd.LiquidWaterFlag && Analysis.AllLIQW(i) != 0)
        s += vb::Space(6) + "LiquidWater{ra}: " + vb::Format(Analysis.AllLIQW(i), "#0.000") + " g/m^3";
    if (Snd.VaporDensityFlag && Analysis.AllVDEN(i) != 0)
        s += vb::Space(6) + "VaporDensity{ra}: " + vb::Format(Analysis.AllVDEN(i), "##0.000") + " g/m^3";
    if (Snd.OmegaFlag && Analysis.AllOMEGA(i) != 0)
        s += vb::Space(6) + "Omega: " + vb::Format(Analysis.AllOMEGA(i), "##0.00") + " microbars/sec";
    return s;
}

}  // namespace

CompleteText LoadComplete() {
    WHATSUB("LoadComplete");
    const long all = Analysis.AllLvl;
    const bool invert = List.ListInvert == -1;
    const bool standardOnly = List.StandardLevelsOnly == -1;
    // The standard levels are counted in a pass of their own, because inverted numbering starts
    // from that count.
    if (standardOnly) {
        long count = 0;
        for (long i = 1; i <= all; ++i)
            if (IsStandardLevel(LevelPressure(i))) ++count;
        List.ListLevelCount = static_cast<int16_t>(count);
    } else {
        List.ListLevelCount = static_cast<int16_t>(all);
    }

    std::string out;
    const auto line = [&out](const std::string& s) { out += s + "\r\n"; };
    // The number is changed before it is used: with 12 listed levels the inverted order runs 12 to
    // 1 and the other 1 to 12.
    long n = invert ? List.ListLevelCount + 1 : 0;
    for (long step = 1; step <= all; ++step) {
        const long i = invert ? all - step + 1 : step;
        const float P = LevelPressure(i);
        // Skipping comes before n changes, so left-out levels use up no number.
        if (standardOnly && !IsStandardLevel(P)) continue;
        n += invert ? -1 : 1;
        const long number = standardOnly ? n : i;
        const bool hasT = Analysis.AllPRS(i) > 0 && Snd.PresLvl > 0;
        const bool hasTd = hasT && Analysis.AllDPT(i) != kMissingDewPoint;
        line(Line1(i, number, P, hasT, hasTd));
        line(Line2(i, hasTd));
        if (const std::string s = Line3(i); !s.empty()) line(s);
        if (Snd.PresLvl != 0) {
            if (const std::string s = Line4(i, hasT); !s.empty()) line(s);
            if (const std::string s = Line5(i, hasTd); !s.empty()) line(s);
            if (const std::string s = Line6(i); !s.empty()) line(s);
        }
        line(" ");
    }
    const std::string path = Paths.DriveUser + kCompleteFile;
    // The file must be complete before ReadListingBack opens it for the returned text.
    vb::WriteFileAtomic(path, out);
    // The printer heads the listing with this count too.
    WriteLevelsFile(List.ListLevelCount);
    return {ReadListingBack(path), LevelsLabel(List.ListLevelCount)};
}

}  // namespace velt
