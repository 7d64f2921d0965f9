// The golden guard of the analysis engine: every member of AnalysisResults and AlertResults, the
// sounding's storm motion and cloud layers, the sounding arrays the run sorts and trims and the
// run's own words, after full runs with each parcel choice (surface, most unstable, mean layer),
// an effective-inflow run, each most-unstable and downdraft method and each shortened re-run,
// compared with the stored snapshots in testdata/golden/: the bundled sample, and the real
// Norman listing, Omaha NSHARP file, Vaisala MW41 export and ARM netCDF file of the shared test
// data, each opened as the program opens it.
//
// The saturated adiabat is solved to within 0.01 K of theta-e; where in that window a solve ends
// is the solve's own affair, so a value that follows from the parcel temperatures is compared
// within what such a difference makes of it: 0.5 J/kg for an energy, 0.05 mb for the pressure
// of a level, 0.01 deg C for a temperature, 1 m for a height, one unit for a whole number the
// engine rounds from such a value (a lifted index, a whole-millibar pressure, a score), the
// engine's own rounding step for a value it rounds (a wet-bulb lookup to 0.1 deg C), and 0.1 %
// for an index made from them (an index with a CIN term in (200 + CIN) moves most). Everything the solve cannot reach (the station, the levels and
// their moisture, the mandatory levels, the winds, shear and helicity, the other indices) is
// compared exactly: scalars as round-trip decimal text, arrays as their bounds and a 64-bit
// FNV-1a digest of their bytes. An array the solve reaches is kept as its bounds, least,
// greatest and mean value and 64 elements evenly spaced, each compared within its tolerance
// (a zone array by its size and the elements inside it).
//
// A member added to AnalysisResults, to its level-0 parcel or to AlertCheckState and not
// recorded here fails EveryMemberOfTheResultsIsRecorded.
//
// A change meant to change results renews the snapshots, after checking the differences, with
//     VELT_RENEW_GOLDEN=1 build/test/tests/analysis_golden_tests
// which rewrites the files of testdata/golden/ in the source tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/RealSoundings.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt {
namespace {

// ---- Every member, counted --------------------------------------------------------------------

// Converts to anything: braces of n of these initialise an aggregate of at least n members.
struct AnyMember {
    template <class T>
    operator T() const;
};

template <class T, std::size_t... I>
constexpr bool TakesBraces(std::index_sequence<I...>) {
    return requires { T{(void(I), AnyMember{})...}; };
}

// The number of members of the aggregate T.
template <class T, std::size_t N = 0>
constexpr std::size_t MemberCount() {
    if constexpr (TakesBraces<T>(std::make_index_sequence<N + 1>{})) return MemberCount<T, N + 1>();
    else return N;
}

// The distinct members of one struct instance that were recorded, by their place in it.
class MemberPlaces {
public:
    explicit MemberPlaces(const void* base) : base_(static_cast<const char*>(base)) {}
    void note(const void* member) { places_.insert(static_cast<const char*>(member) - base_); }
    std::size_t count() const { return places_.size(); }

private:
    const char* base_;
    std::set<std::ptrdiff_t> places_;
};

// ---- Tolerances --------------------------------------------------------------------------------

enum class Tol {
    Exact, Energy, Pressure, Temperature, HeightFeet, HeightMetres, Whole, Tenth, Hundredth, Index,
    ZoneEnergy, ZoneTemperature
};

struct Allowance {
    Tol tol;
    const char* tag;  // written after "~" in the snapshot
    double absolute, relative;
    // An array where 0 marks a millibar outside the zone it describes (the hail-growth zone, the
    // steps that count): a zone end moves by a millibar where the parcel's temperature lies
    // within the tolerance of its limit, so the zone's size may differ by one at either end and
    // only the elements inside it on both sides are compared.
    bool zone = false;
};

constexpr Allowance kAllowances[] = {
    {Tol::Exact, "=", 0, 0, false},
    {Tol::Energy, "J", 0.5, 0, false},            // J/kg
    {Tol::Pressure, "mb", 0.05, 0, false},
    {Tol::Temperature, "C", 0.01, 0, false},      // deg C or K
    {Tol::HeightFeet, "ft", 1 / 0.3048, 0, false},
    {Tol::HeightMetres, "m", 1, 0, false},
    {Tol::Whole, "1", 1, 0, false},               // one unit of a whole number rounded from such a value
    {Tol::Tenth, "0.1", 0.1, 0, false},           // one step of a value the engine rounds to 0.1
    {Tol::Hundredth, "0.01", 0.01, 0, false},
    {Tol::Index, "%", 1e-3, 5e-3, false},  // an index made from them: 0.5 %, and 0.001 of a small one
    {Tol::ZoneEnergy, "J0", 0.5, 0, true},
    {Tol::ZoneTemperature, "C0", 0.01, 0, true},
};

const Allowance* AllowanceOf(const std::string& tag) {
    for (const Allowance& a : kAllowances)
        if (tag == a.tag) return &a;
    return nullptr;
}
const Allowance& AllowanceOf(Tol t) {
    for (const Allowance& a : kAllowances)
        if (a.tol == t) return a;
    return kAllowances[0];
}

bool Within(const Allowance& a, double want, double got) {
    if (want == got) return true;
    if (std::isnan(want) || std::isnan(got)) return false;
    // The slack of the text the value was written with (9 significant digits for 32-bit values).
    const double slack = 1e-7 * std::max(std::fabs(want), std::fabs(got));
    return std::fabs(want - got) <= a.absolute + a.relative * std::fabs(want) + slack;
}

// ---- The snapshot ------------------------------------------------------------------------------

std::string Text(double v, int digits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

// One value per line: "name = text" exactly, "name ~tag number" within a tolerance; an array as
// "name = [lb..ub] digest" or "name ~tag [lb..ub] least greatest mean index:value ...".
class Snapshot {
public:
    std::string text() const { return out_.str(); }
    void section(const std::string& title) { out_ << "== " << title << '\n'; }

    void put(const std::string& name, const std::string& v, Tol = Tol::Exact) { exact(name, "\"" + v + "\""); }
    void put(const std::string& name, bool v, Tol = Tol::Exact) { exact(name, v ? "1" : "0"); }
    template <class T>
        requires std::is_arithmetic_v<T>
    void put(const std::string& name, T v, Tol t = Tol::Exact) {
        const std::string s = std::is_floating_point_v<T> ? Text(static_cast<double>(v), sizeof(T) == 4 ? 9 : 17)
                                                          : std::to_string(v);
        if (t == Tol::Exact) exact(name, s);
        else out_ << name << " ~" << AllowanceOf(t).tag << ' ' << s << '\n';
    }

    template <class T>
    void put(const std::string& name, const vb::Array<T>& a, Tol t = Tol::Exact) {
        if (!a.allocated()) return exact(name, "-");
        const std::string bounds = "[" + std::to_string(a.lbound()) + ".." + std::to_string(a.ubound()) + "]";
        if constexpr (std::is_arithmetic_v<T>) {
            if (t != Tol::Exact) return approximate(name, t, bounds, a);
        }
        uint64_t h = kFnvBasis;
        for (long i = a.lbound(); i <= a.ubound(); ++i) Mix(h, a(i));
        exact(name, bounds + " " + Hex(h));
    }
    template <class T>
    void put(const std::string& name, const vb::Array2<T>& a, Tol = Tol::Exact) {
        if (!a.allocated()) return exact(name, "-");
        uint64_t h = kFnvBasis;
        for (long i = a.lbound(1); i <= a.ubound(1); ++i)
            for (long j = a.lbound(2); j <= a.ubound(2); ++j) Mix(h, a(i, j));
        exact(name, "[" + std::to_string(a.lbound(1)) + ".." + std::to_string(a.ubound(1)) + ", " +
                        std::to_string(a.lbound(2)) + ".." + std::to_string(a.ubound(2)) + "] " + Hex(h));
    }
    void put(const std::string& name, const vb::Array<vb::Array<float>>& a, Tol t = Tol::Exact) {
        if (!a.allocated()) return exact(name, "-");
        for (long i = a.lbound(); i <= a.ubound(); ++i) put(name + "(" + std::to_string(i) + ")", a(i), t);
    }
    template <class T, std::size_t N>
    void put(const std::string& name, const std::array<T, N>& a, Tol t = Tol::Exact) {
        for (std::size_t i = 0; i < N; ++i) put(name + "[" + std::to_string(i) + "]", a[i], t);
    }

private:
    static constexpr uint64_t kFnvBasis = 14695981039346656037ull;
    static constexpr long kSamples = 64;

    void exact(const std::string& name, const std::string& v) { out_ << name << " = " << v << '\n'; }

    template <class T>
    void approximate(const std::string& name, Tol t, const std::string& bounds, const vb::Array<T>& a) {
        const long lb = a.lbound(), ub = a.ubound(), n = ub - lb + 1;
        const int digits = sizeof(T) == 4 ? 9 : 17;
        out_ << name << " ~" << AllowanceOf(t).tag << ' ' << bounds;
        if (n > 0) {
            if (AllowanceOf(t).zone) {
                // The zone's size; its extremes and mean move with its ends.
                long inside = 0;
                for (long i = lb; i <= ub; ++i) inside += a(i) != 0;
                out_ << " n=" << inside;
            } else {
                double least = a(lb), greatest = a(lb), sum = 0;
                for (long i = lb; i <= ub; ++i) {
                    least = std::min<double>(least, a(i));
                    greatest = std::max<double>(greatest, a(i));
                    sum += static_cast<double>(a(i));
                }
                out_ << ' ' << Text(least, digits) << ' ' << Text(greatest, digits) << ' ' << Text(sum / n, 12);
            }
            const long m = std::min(n, kSamples);
            for (long k = 0; k < m; ++k) {
                const long i = m == 1 ? lb : lb + k * (n - 1) / (m - 1);
                out_ << ' ' << i << ':' << Text(static_cast<double>(a(i)), digits);
            }
        }
        out_ << '\n';
    }

    static void Bytes(uint64_t& h, const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t k = 0; k < n; ++k) h = (h ^ b[k]) * 1099511628211ull;
    }
    template <typename T>
    static void Mix(uint64_t& h, const T& v) {
        Bytes(h, &v, sizeof v);
    }
    static void Mix(uint64_t& h, const std::string& v) {
        const uint64_t n = v.size();
        Bytes(h, &n, sizeof n);
        Bytes(h, v.data(), v.size());
    }
    static std::string Hex(uint64_t h) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return buf;
    }

    std::ostringstream out_;
};

// Whether the line `got` stands for the stored line `want`: equal, or within the tolerance its
// tag names. The reason when it does not.
std::string Difference(const std::string& want, const std::string& got) {
    if (want == got) return "";
    std::istringstream w(want), g(got);
    std::string wname, gname, wtag, gtag;
    w >> wname >> wtag;
    g >> gname >> gtag;
    if (wname != gname || wtag != gtag) return "another value";
    if (wtag == "=") return "changed";
    const Allowance* a = AllowanceOf(wtag.substr(1));
    if (!a) return "an unknown tolerance";
    std::vector<std::string> wv, gv;
    for (std::string s; w >> s;) wv.push_back(s);
    for (std::string s; g >> s;) gv.push_back(s);
    if (wv.size() != gv.size()) return "another length";
    for (std::size_t i = 0; i < wv.size(); ++i) {
        const std::string &x = wv[i], &y = gv[i];
        if (x == y) continue;
        if (x.front() == '[' || y.front() == '[') return "other bounds";
        if (x.rfind("n=", 0) == 0 || y.rfind("n=", 0) == 0) {
            if (!a->zone || x.rfind("n=", 0) != 0 || y.rfind("n=", 0) != 0 ||
                std::labs(std::stol(x.substr(2)) - std::stol(y.substr(2))) > 2)
                return "another zone (" + x + " now " + y + ")";
            continue;
        }
        const std::size_t cx = x.find(':'), cy = y.find(':');
        if (cx != cy || (cx != std::string::npos && x.substr(0, cx) != y.substr(0, cy))) return "other samples";
        const double vx = std::stod(cx == std::string::npos ? x : x.substr(cx + 1));
        const double vy = std::stod(cy == std::string::npos ? y : y.substr(cy + 1));
        if (a->zone && cx != std::string::npos && (vx == 0 || vy == 0)) continue;  // outside the zone on one side
        if (!Within(*a, vx, vy)) return "beyond ~" + std::string(a->tag) + " (" + x + " now " + y + ")";
    }
    return "";
}

// ---- What is recorded --------------------------------------------------------------------------

struct Counted {
    std::size_t results = 0, parcel = 0, alerts = 0;
};

// Every member of AnalysisResults in its declared order, with the tolerance of its kind.
void PutResults(Snapshot& s, Counted& counted) {
    const AnalysisResults& a = Analysis;
    MemberPlaces seen(&a);
    using enum Tol;
#define F(m, t)                     \
    do {                            \
        seen.note(&a.m);            \
        s.put(#m, a.m, t);          \
    } while (0)
#define E(m) F(m, Exact)
    E(AllLvl);
    // Per pressure level: only the wet bulb comes from the saturated adiabat; the liquid water of
    // the cloud layers follows the parcel's saturated ascent.
    E(LvlHgt); E(SatVapPrs); E(VapPrs); E(MixRatio); E(SpecHum); E(RHpct); E(RHicePct); E(AbsHum); E(VirtTemp);
    E(Theta); E(ThetaV); E(ThetaE); E(ThetaEice); E(ThetaES); E(Density); E(DensityAlt); E(RefracN); E(RefracK);
    E(LayerThick); E(ThetaELapse); F(WetBulbT, Temperature); F(LWC, Index); E(PVU); E(WaterCM); E(BVF); E(PTtoAll);
    // Per merged level.
    E(AllPRS); E(AllTMP); E(AllDPT); E(AllSatVapPrs); E(AllVapPrs); E(AllRH); E(AllMixRatio); E(AllVirtTemp);
    E(AllDensity); E(AllDensityAlt); E(AllTheta); E(AllThetaE); E(AllThetaES); E(AllThetaV); E(AllRefracN);
    E(AllRefracK); E(AllLayerThick); E(AllOZONE); E(AllLIQW); E(AllVDEN); E(AllOMEGA); E(AllVVEL); E(AllCLOUD);
    E(AllExtra); E(LvlSpd); E(LvlDir); E(WindHgtFt); E(AllToPT); E(AllToWind); E(Water); E(LvlBVF); E(LvlVSF);
    E(ShearSecLvl); E(RiLvl); E(ShearLvl); E(CATcat_s); E(LLWScat_s); E(WAVEcat_s); E(HiTurbCat_s); E(BOLTcat_s);
    E(LvlLSP); E(WaveIdxLvl); E(WaveLenLvl); E(WaveAmpLvl); E(WaveVVLvl); F(IceUSAF, Index); F(IceLvl, Index);
    E(ThermTopPrs); E(LLWSindex); E(HiTurbTop); E(HiTurbBot); E(HiTurbFlag); E(ContrailLvl); E(SmithFeddesWork);
    E(WindToAll); E(WindHgtMSL);
    // Per whole millibar: the environment, and the parcel's temperatures.
    E(EnvTmb); F(ParcelTmb, Temperature); E(EnvTvmb);
    // The mandatory levels; the wet bulb at 850 mb is looked up to 0.1 deg C.
    E(TdSfc); E(T950); E(T850); E(T700); E(T500); E(T400); E(T300); E(Td850); E(Td700); E(Td500); E(DPD700);
    E(Z850); E(Z700); E(Z500); E(Dir850); E(Dir700); E(Dir500); E(Dir200); E(Spd850); E(Spd700); E(Spd500);
    E(Spd200); F(Tw850, Tenth);
    E(HemiSign); E(MaxWindLvl); E(MaxWindSpd); E(Gravity); E(IWV); F(LWP, Index); F(CAPEplus, Energy); E(Ceiling);
    E(CeilingTmp); E(CloudCoverMax);
    // The cloud and precipitation scheme's grid: its saturation deficit reads the wet bulb.
    E(GridLvl); E(GridT); E(GridDD); F(GridSatDep, Temperature); E(GridRH); E(GridCover); E(GridCloud);
    E(PrecipTypeText); E(PrecipIntensity); E(PrecipTypeIdx); E(PrecipTypeLower); E(PrecipTypeUpper);
    E(PrecipTypeMix); E(MetarText); E(MetarWxText); E(MetarFogText); E(TropoLvl); E(TropoLvl2); E(TropoLvl3);
    E(WCD); F(DownRushT, Temperature); E(Hgt1000mb); F(WBZprs, Pressure); F(WBZhgt, HeightFeet);
    E(FrontalZoneMode); E(FrontalZone);
    // The parcel's levels: the LFC and EL of a virtual-temperature parcel are read off its ascent.
    E(LCLprs); E(LCLtemp); E(LCLhgt); F(LIval, Whole); E(ParcelThetaE); E(CCLprs); E(CCLtemp); E(CCLhgt);
    F(LFCprs, Pressure); F(LFCtemp, Temperature); F(LFChgt, HeightFeet); F(CAPval, Temperature); E(cclELprs);
    E(cclELtemp); E(cclELhgt); F(ELprs, Pressure); F(ELtemp, Temperature); F(ELhgt, HeightFeet); E(ELtop);
    F(LFCxLCL, HeightMetres); E(LPLccl); E(ParcelOriginPrs); E(ConvTemp); E(MeanMixDewPt); E(MeanMixRat);
    {
        seen.note(&a.LowerLayerParcel);
        const auto& z = a.LowerLayerParcel;
        MemberPlaces zs(&z);
#define Z(m)                                   \
    do {                                       \
        zs.note(&z.m);                         \
        s.put("LowerLayerParcel." #m, z.m);    \
    } while (0)
        Z(kept); Z(P); Z(T); Z(Td); Z(WetBulbT); Z(ThetaE); Z(Theta); Z(RHpct); Z(VirtTemp); Z(MixRatio);
        Z(SatVapPrs); Z(VapPrs); Z(LvlHgt);
#undef Z
        counted.parcel = zs.count();
    }
    // CAPE and CIN, and what follows from them.
    F(CINval, Energy); F(CAPExkm, Energy); F(HailCAPE, Energy); F(MPLhgt, HeightFeet); E(CAPExkmPrs);
    E(CAPEstartPrs); F(CAPEendPrs, Whole); F(CAPEtopPrs, Whole); F(PosTopPrs, Whole); F(NCAPE, Index); F(EHI, Index);
    F(BRN, Index); F(SBCAPE, Energy); F(SBCAPExkm, Energy); F(MUCAPE, Energy); F(MLCAPE, Energy); F(MLCIN, Energy);
    F(MLCAPExkm, Energy); F(MUELhgt, HeightFeet); E(MLLCLhgt); F(CAPEmb, ZoneEnergy); F(HailEnvT, ZoneTemperature);
    F(HailParcelT, ZoneTemperature); F(DCAPE, Energy); F(DCIN, Energy); F(DCAPEtrace, Temperature);
    E(FrzgList); E(FrzgPrs); E(FrzgHgt); E(MixHgt); E(MixPrs); E(MixTmp); E(MixPrsPBL); E(MixHgtPBL);
    // Storm motion and the effective inflow layer: the layer's ends are whole millibars where a
    // trial parcel's CAPE and CIN pass their limits.
    E(StormText); E(StormDir); E(StormSpd); E(StormMotionNA); F(EffSRHbase, Whole); F(EffSRHtop, Whole);
    F(EffSRH, Index); F(EffShear, Index); E(Shear06); E(SRHehi); E(BRNshear); E(SRH05km); E(SRH1km); E(SRH2km);
    E(SRH3km); E(BunkersTopKm); E(BunkersBotKm); E(BunkersTopDir); E(BunkersTopSpd); E(BunkersBotDir);
    E(BunkersBotSpd); E(BunkersRMdir); E(BunkersRMspd); E(BunkersLM_s); E(StormDirInt); E(StormSpdInt);
    // Stability indices: the Showalter, Thompson, upper-level and deep convective indices and the
    // storm severity lift a parcel.
    E(VT); E(CT); E(TT); E(SumTT); E(KI); E(SWEATval); E(BoydenIdx); E(KOval); F(SI, Temperature); F(JI, Whole);
    F(TI, Whole); E(LR700500); E(TQ); F(DCI, Whole); E(DeltaEPT); F(TSTMseverity, Index); E(HumIdx);
    F(ULIIidx, Temperature); E(DryBurstGust); E(DMPgust); F(VPM, Whole); E(SvrWeakTotal); E(SvrModerateTotal);
    E(SvrStrongTotal); F(CloudDepthRatio, Index);
    // Gusts, hail, waterspouts.
    F(T1Gust, Whole); E(T1GustDir); F(T2Gust, Whole); E(MDPI); E(DMPI); E(ThetaESdiff); F(WMSI, Whole);
    E(WindEXval); E(MaxWindIdx); F(HailVal, Hundredth); F(HailBeforeMelt, Hundredth); F(WSpout1, Whole);
    F(WSpout1Pct, Whole); F(ThetaWsfc900, Tenth); F(WSpout2, Tenth); F(WSpout3, Whole);
    // Shear and the composite parameters made with CAPE.
    E(ShearVDir); E(ShearVSpd); E(ShearLyr1); E(ShearLyr2); E(ShearLyr3); E(MeanWind05_s); E(MeanWind6_s);
    F(VGP, Index); F(CravenIdx, Index); F(SCP, Index); F(STP, Index); F(VTP, Index); F(SHIP, Index);
    E(CorfidiUpDir); E(CorfidiUpSpd); E(CorfidiDnDir); E(CorfidiDnSpd); E(CorfidiUp_s); E(CorfidiDn_s);
    E(CloudLayerWind_s); E(CorfidiLLJ_s); E(CorfidiLLJspd); E(CorfidiMinSpd); E(CorfidiLLJhgt);
    E(LLJ); E(LLstab); E(LLtempDiff); E(TransportDirM); E(TransportSpdM); E(TransportDirP); E(TransportSpdP);
    E(FroudeNo); E(MeanBVfreq); E(CrossRidgeWind); E(MtnLayerRH); F(FogAdvect, Whole); F(FogRadiat, Whole);
    E(HMIval); F(HeatBurst, Whole); E(WaveDir);
    E(MeanDPD); E(MeanRH); E(Tdiff3000ft); E(RH3000ft); E(ThetaE4000ft);
    E(CritAngle); E(SRWind02_s); E(SRWind46_s); E(SRWind911_s);
    // Fog reads the wet-bulb potential temperature of 850 mb.
    E(FogFSI); F(FogThreat, Whole); F(FogPoint, Temperature); E(FogDisTmp); E(InvDisTmp); E(ChandlerIdx);
    E(FireDangerIdx); E(FireWeatherIdx); E(WindChill); E(THI); E(VentIndexVal); E(VentIndex_s); E(Haines_s);
    F(TCTP, Whole); F(FloodIdx, Whole); F(TornadoTC, Whole); F(TCTPunc, Whole); F(FloodCAPE, Whole); E(FloodRH);
    E(FloodWCD); E(FloodPWAT); E(FloodCLD); E(XInversions); E(FogLayerTable); E(FogScores); E(MRi);
    E(HainesIndex); E(FrostbiteTime); E(OzoneSfc); E(OzoneMixMean); E(MaxTempFcst);
#undef E
#undef F
    counted.results = seen.count();

    // The sounding as the run leaves it: its sorted and trimmed levels, the cloud layers and the
    // storm motion.
#define S(m) s.put("Snd." #m, Snd.m)
    S(PresLvl); S(WindLvl); S(PresLvlX); S(PRS); S(TMP); S(DPT); S(HGT); S(DIR); S(SPD); S(HT); S(CloudCount);
    S(CloudType); S(CloudAmount); S(CloudBase); S(CloudTop); S(PrecipResult); S(StormMotion);
#undef S
    // The run's own words.
#define W(m) s.put("Engine." #m, Engine.m)
    W(LPLindex); W(x); W(RecalcMode); W(ProgressStep); W(ParcelPass); W(MUSearch); W(LiftPrs);
#undef W
    s.put("Words.MSG", Words.MSG);
    s.put("Words.StoredError", Words.StoredError);
    s.put("Words.ErrorFlag", static_cast<int32_t>(Words.ErrorFlag));
}

// The alert rules a forecaster might keep, as the editor writes them.
std::string RuleLine(const std::string& key, const std::string& desc, const std::string& threshold,
                     const std::string& layer = "       Any") {
    auto pad = [](std::string t, std::size_t n) {
        t.resize(std::max(t.size(), n), ' ');
        return t;
    };
    return pad(pad(pad(key, 10) + " - " + desc, 52) + threshold, 67) + pad(layer, 23);
}

const std::vector<std::string>& AlertRules() {
    static const std::vector<std::string> rules = {
        RuleLine("CAPE total", "Total CAPE", ">= 1000 J/kg"),
        RuleLine("Lifted", "Lifted Index (LI)", "<= -5"),
        RuleLine("Showalter", "Showalter Index [SI]", "<= -4"),
        RuleLine("SWEAT", "Thunderstorm potential index", ">= 300"),
        RuleLine("K-Index", "K-Index", ">= 30"),
        RuleLine("EHI", "Energy Helicity Index", ">= 1"),
        RuleLine("SHIP Index", "Significant Hail Parameter Index", ">= 1"),
        RuleLine("Max Wind", "Maximum wind speed", ">= 50 kts", "     0 to 3000 m,AGL"),
        RuleLine("WindShear6", "Wind Speed Shear {6km}", ">= 25 kts"),
        RuleLine("TT Index", "Total Totals Index [TT]", ">= 55"),
    };
    return rules;
}

// The alert check over the run's results, and what it leaves.
void PutAlerts(Snapshot& s, Counted& counted) {
    const std::vector<std::string>& rules = AlertRules();
    Pgm.AlertCount = static_cast<int16_t>(rules.size());
    Pgm.AlertRules.redim(Pgm.AlertCount);
    for (std::size_t i = 0; i < rules.size(); ++i) Pgm.AlertRules(static_cast<long>(i) + 1) = rules[i];
    AlertResults = {};
    AlertCheck();
    const AlertCheckState& r = AlertResults;
    MemberPlaces seen(&r);
#define A(m)                                 \
    do {                                     \
        seen.note(&r.m);                     \
        s.put("AlertResults." #m, r.m);      \
    } while (0)
    A(AlertsMet); A(MetAlerts); A(BatchRun);
#undef A
    counted.alerts = seen.count();
}

// ---- The runs ----------------------------------------------------------------------------------

struct RunSetup {
    std::string name;
    int16_t parcel = 1;          // LPLmode: 1 surface, 2 most unstable, 0 mean layer
    int16_t best = 0;            // most-unstable parcel: 0 by wet-bulb potential temperature, 1 CAPE by CAPE
    const char* dcape = "fast";  // downdraft source: "fast", "best", any other word the slow search
    bool inflow = false;         // the effective inflow layer searched
    float tempBase = 1;          // CAPE with the dry (1) or the virtual temperature
    int16_t recalc = 0;          // a shortened re-run after the full run
};

// The runs of every sounding: each parcel choice and the effective inflow layer.
std::vector<RunSetup> ParcelChoices() {
    return {{"surface parcel", 1}, {"most unstable parcel", 2}, {"mean-layer parcel", 0},
            {"effective inflow", 1, 0, "fast", true}};
}

// Each most-unstable and downdraft method, the virtual temperature and each shortened re-run.
std::vector<RunSetup> Methods() {
    std::vector<RunSetup> r = {{"most unstable by CAPE, slow downdraft", 2, 1, "slow"},
                          {"most unstable by CAPE, best downdraft", 2, 1, "best"},
                          {"best downdraft", 1, 0, "best"},
                          {"slow downdraft", 1, 0, "slow"},
                          {"virtual temperature", 1, 0, "fast", false, 2},
                          {"virtual temperature, mean layer", 0, 0, "fast", false, 2}};
    for (int16_t mode : {10, 11, 12, 13, 15, 22})
        for (int16_t best : {0, 1})
            r.push_back({"re-run " + std::to_string(mode) + (best ? " most unstable by CAPE" : ""), 1, best, "fast",
                         false, 1, mode});
    return r;
}

bool Renewing() {
    const char* v = std::getenv("VELT_RENEW_GOLDEN");
    return v != nullptr && std::string(v) == "1";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class GoldenResults : public ::testing::Test {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::QtServices services;
    platform::ScopedServices scopedServices{services};
    test::TempDir user;
    Counted counted;

    void TearDown() override { Reset(); }
    static void Reset() {
        Words = {};
        Paths = {};
        Snd = {};
        Analysis = {};
        Engine = {};
        Pgm = {};
        AlertResults = {};
    }

    // A sounding as its load left it, put back before each run.
    struct Opened {
        CurrentSounding snd;
        Folders paths;
    };
    static Opened Keep() { return {Snd, Paths}; }

    // One run of the opened sounding, recorded.
    void Record(Snapshot& s, const std::string& sounding, const RunSetup& run, const Opened& opened) {
        Reset();
        Snd = opened.snd;
        Paths = opened.paths;
        Pgm.LPLmode = run.parcel;
        Pgm.BestParcelMethod = run.best;
        Pgm.DCAPEmode_s = run.dcape;
        Pgm.EffectiveSRHflag = run.inflow ? -1 : 0;
        Pgm.CAPETempBase = run.tempBase;
        VeltCalc(0);
        if (run.recalc != 0) {
            Engine.RecalcMode = run.recalc;
            VeltCalc(0);
        }
        s.section(sounding + ": " + run.name);
        PutResults(s, counted);
        PutAlerts(s, counted);
    }

    // The bundled sample, kept with the program.
    bool LoadSample() {
        Reset();
        Paths.DriveUser = user.path() + "/";
        Paths.DriveFileName = std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW";
        LoadRAW("");
        Snd.VELTNAME = Paths.DataFileName = "SAMPLE.RAW";
        return Snd.PresLvl > 0;
    }

    // A real file of the shared test data, opened as a batch step opens a named file.
    bool LoadReal(const std::string& path) {
        Reset();
        return test::OpenRealSounding(path, std::string(VELT_SOURCE_DIR) + "/share/", user.path() + "/");
    }

    // The snapshot against its file, or the file renewed.
    void Compare(const Snapshot& s, const std::string& file) {
        const std::string path = std::string(VELT_FIXTURES_DIR) + "/golden/" + file;
        const std::string now = s.text();
        if (Renewing()) {
            std::ofstream(path, std::ios::binary) << now;
            GTEST_SKIP() << "snapshot renewed: " << path;
        }
        const std::vector<std::string> want = Lines(test::ReadAll(path)), got = Lines(now);
        ASSERT_FALSE(want.empty()) << "no snapshot at " << path;
        ASSERT_EQ(got.size(), want.size()) << "the snapshot holds other values than the engine writes";
        std::string section;
        long differences = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (want[i].rfind("== ", 0) == 0) section = want[i];
            const std::string why = Difference(want[i], got[i]);
            if (!why.empty() && ++differences <= 30)
                ADD_FAILURE() << section << ": " << why << "\n  stored: " << want[i].substr(0, 300)
                              << "\n  now:    " << got[i].substr(0, 300);
        }
        EXPECT_EQ(differences, 0) << "values differ from " << path
                                  << "; renew it with VELT_RENEW_GOLDEN=1 only for a meant change";
    }
};

TEST_F(GoldenResults, TheBundledSampleInEveryRunMatchesItsSnapshot) {
    Snapshot s;
    std::vector<RunSetup> runs = ParcelChoices();
    for (const RunSetup& r : Methods()) runs.push_back(r);
    ASSERT_TRUE(LoadSample());
    const Opened sample = Keep();
    for (const RunSetup& r : runs) Record(s, "SAMPLE.RAW", r, sample);
    Compare(s, "SAMPLE.txt");
}

// The real soundings: a coarse listing and an NSHARP file with every method and re-run, the two
// one-second ascents with each parcel choice and the two slow searches together.
struct RealCase {
    test::RealSoundingFile file;
    bool everyMethod;
    friend void PrintTo(const RealCase& c, std::ostream* os) { *os << c.file.sample; }
};

class GoldenRealSoundings : public GoldenResults, public ::testing::WithParamInterface<RealCase> {};

TEST_P(GoldenRealSoundings, EveryRunMatchesItsSnapshot) {
    const RealCase& c = GetParam();
    VELT_REQUIRE_SAMPLE(path, c.file.sample);
    std::vector<RunSetup> runs = ParcelChoices();
    if (c.everyMethod) {
        for (const RunSetup& r : Methods()) runs.push_back(r);
    } else {
        runs.push_back(Methods()[0]);
    }
    ASSERT_TRUE(LoadReal(path)) << path;
    const Opened file = Keep();
    Snapshot s;
    for (const RunSetup& r : runs) Record(s, c.file.name, r, file);
    Compare(s, std::string(c.file.name) + ".txt");
}

INSTANTIATE_TEST_SUITE_P(Files, GoldenRealSoundings,
                         ::testing::Values(RealCase{test::kNormanListing, true}, RealCase{test::kOmahaSharp, true},
                                           RealCase{test::kMw41Export, false}, RealCase{test::kArmNetCdf, false}),
                         [](const ::testing::TestParamInfo<RealCase>& i) { return std::string(i.param.file.name); });

// The guard fails as soon as a result is added to the engine's structs and not recorded above.
TEST_F(GoldenResults, EveryMemberOfTheResultsIsRecorded) {
    Snapshot s;
    PutResults(s, counted);
    PutAlerts(s, counted);
    EXPECT_EQ(counted.results, MemberCount<AnalysisResults>()) << "a member of AnalysisResults is not recorded";
    EXPECT_EQ(counted.parcel, MemberCount<AnalysisResults::LevelZero>())
        << "a member of AnalysisResults::LevelZero is not recorded";
    EXPECT_EQ(counted.alerts, MemberCount<AlertCheckState>()) << "a member of AlertCheckState is not recorded";
}

// The comparison itself: equal lines, values within their tolerance, and what it refuses.
TEST(GoldenComparison, TolerancesHoldAndNothingElsePasses) {
    struct Case {
        const char* want;
        const char* got;
        bool same;
    };
    const Case cases[] = {
        {"CAPEplus ~J 1444.49", "CAPEplus ~J 1444.53", true},
        {"CAPEplus ~J 1444.49", "CAPEplus ~J 1445.1", false},
        {"LFCprs ~mb 850.02", "LFCprs ~mb 850.06", true},
        {"LFCprs ~mb 850.02", "LFCprs ~mb 850.08", false},
        {"SI ~C -3.123", "SI ~C -3.129", true},
        {"SI ~C -3.123", "SI ~C -3.135", false},
        {"ELhgt ~ft 40000", "ELhgt ~ft 40003", true},
        {"ELhgt ~ft 40000", "ELhgt ~ft 40004", false},
        {"EHI ~% 2.5", "EHI ~% 2.513", true},
        {"EHI ~% 2.5", "EHI ~% 2.515", false},
        {"NCAPE ~% 0.009", "NCAPE ~% 0.0099", true},
        {"NCAPE ~% 0.009", "NCAPE ~% 0.0101", false},
        {"KI = 31.5", "KI = 31.500001", false},
        {"KI = 31.5", "KI ~C 31.5", false},
        {"ParcelTmb ~C [0..3] -1 2 0.5 0:-1 1:0 2:1 3:2", "ParcelTmb ~C [0..3] -1 2.005 0.5 0:-1 1:0 2:1 3:2.005", true},
        {"ParcelTmb ~C [0..3] -1 2 0.5 0:-1 1:0 2:1 3:2", "ParcelTmb ~C [0..3] -1 2 0.5 0:-1 1:0.02 2:1 3:2", false},
        {"ParcelTmb ~C [0..3] -1 2 0.5 0:-1 1:0 2:1 3:2", "ParcelTmb ~C [0..4] -1 2 0.5 0:-1 1:0 2:1 3:2", false},
        {"EnvTmb = [0..3] 0123456789abcdef", "EnvTmb = [0..3] 0123456789abcdee", false},
        // A hail zone one millibar longer at its top: its new element is not compared.
        {"HailEnvT ~C0 [0..9] n=3 0:0 5:-30 9:0", "HailEnvT ~C0 [0..9] n=4 0:-30 5:-30 9:0", true},
        {"HailEnvT ~C0 [0..9] n=3 0:0 5:-30 9:0", "HailEnvT ~C0 [0..9] n=6 0:0 5:-30 9:0", false},
        {"HailEnvT ~C0 [0..9] n=3 0:0 5:-30 9:0", "HailEnvT ~C0 [0..9] n=3 0:0 5:-29.9 9:0", false},
        {"ParcelTmb ~C [0..1] 0 1 0.5 0:0 1:1", "ParcelTmb ~C [0..1] 0 1 0.5 0:-20 1:1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Difference(c.want, c.got).empty(), c.same) << c.want << " / " << c.got;
}

}  // namespace
}  // namespace velt
