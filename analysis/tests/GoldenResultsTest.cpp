// The golden guard of the analysis engine: every result the engine writes (each scalar and each
// array of AnalysisResults, the sounding arrays the run sorts and trims, the run's own words)
// for real soundings in the full run and in every shortened re-run, with each most-unstable
// parcel method and each downdraft method, compared with the stored snapshot
// testdata/golden/engine.txt. Scalars are stored as round-trip decimal text, arrays as their
// bounds and a 64-bit FNV-1a digest of their exact bytes, so a change of a single bit of any
// value fails the comparison and names the value.
//
// The snapshot holds the results the program gives today. A change that is meant to change a
// result renews it, after checking the difference, with:
//     VELT_RENEW_GOLDEN=1 build/test/tests/analysis_golden_tests
// which rewrites testdata/golden/engine.txt (and, where the real sample is present, the RAW
// conversions of the real soundings in testdata/golden/) in the source tree. The conversions
// are RAW files written by SaveRAW from ../shared/testdata: a second-by-second ascent (every
// tenth record) and a text listing of a severe-weather morning, next to the bundled sample.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/AnalysisHooks.h"
#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/VaisalaEdt.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt {
namespace {

const std::string kSnapshot = std::string(VELT_FIXTURES_DIR) + "/golden/engine.txt";
const std::string kAscentRaw = std::string(VELT_FIXTURES_DIR) + "/golden/mw41_every10.raw";
const char* const kAscentSample = "vaisala/vaisala_mw41_edt_20200218_2219.txt";
const std::string kListRaw = std::string(VELT_FIXTURES_DIR) + "/golden/oun_2011052212.raw";
const char* const kListSample = "wyoming/OUN_2011052212.txt";

bool Renewing() {
    const char* v = std::getenv("VELT_RENEW_GOLDEN");
    return v != nullptr && std::string(v) == "1";
}

// Writes one value per line: "name value" for scalars, "name [lb..ub] fnv" for arrays.
class Snapshot {
public:
    std::string text() const { return out_.str(); }
    void section(const std::string& title) { out_ << "== " << title << '\n'; }

    void put(const char* name, int16_t v) { out_ << name << ' ' << v << '\n'; }
    void put(const char* name, int32_t v) { out_ << name << ' ' << v << '\n'; }
    void put(const char* name, bool v) { out_ << name << ' ' << v << '\n'; }
    void put(const char* name, float v) { out_ << name << ' ' << Text(v, 9) << '\n'; }
    void put(const char* name, double v) { out_ << name << ' ' << Text(v, 17) << '\n'; }
    void put(const char* name, const std::string& v) { out_ << name << " \"" << v << "\"\n"; }

    template <typename T>
    void put(const char* name, const vb::Array<T>& a) {
        out_ << name;
        if (!a.allocated()) {
            out_ << " -\n";
            return;
        }
        uint64_t h = kFnvBasis;
        for (long i = a.lbound(); i <= a.ubound(); ++i) Mix(h, a(i));
        out_ << " [" << a.lbound() << ".." << a.ubound() << "] " << Hex(h) << '\n';
    }
    template <typename T>
    void put(const char* name, const vb::Array2<T>& a) {
        out_ << name;
        if (!a.allocated()) {
            out_ << " -\n";
            return;
        }
        uint64_t h = kFnvBasis;
        for (long i = a.lbound(1); i <= a.ubound(1); ++i)
            for (long j = a.lbound(2); j <= a.ubound(2); ++j) Mix(h, a(i, j));
        out_ << " [" << a.lbound(1) << ".." << a.ubound(1) << ", " << a.lbound(2) << ".." << a.ubound(2) << "] "
             << Hex(h) << '\n';
    }
    void put(const char* name, const vb::Array<vb::Array<float>>& a) {
        for (long i = a.lbound(); i <= a.ubound(); ++i) put((std::string(name) + "(" + std::to_string(i) + ")").c_str(), a(i));
    }

private:
    static constexpr uint64_t kFnvBasis = 14695981039346656037ull;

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
    static std::string Text(double v, int digits) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        return buf;
    }

    std::ostringstream out_;
};

// Every member of AnalysisResults, in its declared order (a member added there is added here).
void PutResults(Snapshot& s) {
    const AnalysisResults& a = Analysis;
#define F(m) s.put(#m, a.m)
    F(AllLvl); F(LvlHgt); F(SatVapPrs); F(VapPrs); F(MixRatio); F(SpecHum); F(RHpct); F(RHicePct); F(AbsHum);
    F(VirtTemp); F(Theta); F(ThetaV); F(ThetaE); F(ThetaEice); F(ThetaES); F(Density); F(DensityAlt);
    F(RefracN); F(RefracK); F(LayerThick); F(ThetaELapse); F(WetBulbT); F(LWC); F(PVU); F(WaterCM);
    F(BVF); F(PTtoAll); F(AllPRS); F(AllTMP); F(AllDPT); F(AllSatVapPrs); F(AllVapPrs); F(AllRH);
    F(AllMixRatio); F(AllVirtTemp); F(AllDensity); F(AllDensityAlt); F(AllTheta); F(AllThetaE); F(AllThetaES);
    F(AllThetaV); F(AllRefracN); F(AllRefracK); F(AllLayerThick); F(AllOZONE); F(AllLIQW); F(AllVDEN);
    F(AllOMEGA); F(AllVVEL); F(AllExtra); F(LvlSpd); F(LvlDir); F(WindHgtFt); F(AllToPT); F(AllToWind);
    F(Water); F(LvlBVF); F(LvlVSF); F(ShearSecLvl); F(RiLvl); F(ShearLvl); F(CATcat_s); F(LLWScat_s);
    F(WAVEcat_s); F(HiTurbCat_s); F(BOLTcat_s); F(LvlLSP); F(WaveIdxLvl); F(WaveLenLvl); F(WaveAmpLvl);
    F(WaveVVLvl); F(IceUSAF); F(IceLvl); F(ThermTopPrs); F(LLWSindex); F(HiTurbTop); F(HiTurbBot); F(HiTurbFlag);
    F(ContrailLvl); F(SmithFeddesWork); F(WindToAll); F(WindHgtMSL); F(EnvTmb);
    F(ParcelTmb); F(EnvTvmb); F(TdSfc); F(T950); F(T850); F(T700); F(T500); F(T400); F(T300); F(Td850);
    F(Td700); F(Td500); F(DPD700); F(Z850); F(Z700); F(Z500); F(Dir850); F(Dir700); F(Dir500); F(Dir200);
    F(Spd850); F(Spd700); F(Spd500); F(Spd200); F(Tw850); F(HemiSign); F(MaxWindLvl); F(MaxWindSpd);
    F(Gravity); F(IWV); F(LWP); F(CAPEplus); F(Ceiling); F(CeilingTmp); F(CloudCoverMax); F(TropoLvl); F(TropoLvl2);
    F(TropoLvl3); F(WCD); F(DownRushT); F(Hgt1000mb); F(WBZprs); F(WBZhgt); F(FrontalZoneMode);
    F(FrontalZone); F(LCLprs); F(LCLtemp); F(LCLhgt); F(LIval); F(ParcelThetaE); F(CCLprs); F(CCLtemp);
    F(CCLhgt); F(LFCprs); F(LFCtemp); F(LFChgt); F(CAPval); F(cclELprs); F(cclELtemp); F(cclELhgt); F(ELprs);
    F(ELtemp); F(ELhgt); F(ELtop); F(LFCxLCL); F(LPLccl); F(ConvTemp); F(MeanMixDewPt); F(MeanMixRat);
    F(CINval); F(CAPExkm); F(HailCAPE); F(MPLhgt); F(CAPExkmPrs); F(CAPEstartPrs); F(CAPEendPrs);
    F(CAPEtopPrs); F(PosTopPrs); F(NCAPE); F(EHI); F(BRN); F(SBCAPE); F(SBCAPExkm); F(MUCAPE); F(MLCAPE);
    F(MLCIN); F(MLCAPExkm); F(MUELhgt); F(MLLCLhgt); F(CAPEmb); F(HailEnvT); F(HailParcelT); F(DCAPE);
    F(DCIN); F(DCAPEtrace); F(FrzgList); F(FrzgPrs); F(FrzgHgt); F(MixHgt); F(MixPrs); F(MixTmp);
    F(MixPrsPBL); F(MixHgtPBL); F(StormText); F(StormDir); F(StormSpd); F(StormMotionNA); F(EffSRHbase);
    F(EffSRHtop); F(EffSRH); F(EffShear); F(Shear06); F(SRHehi); F(BRNshear); F(WaveDir); F(InvDisTmp);
    F(XInversions); F(FogLayerTable); F(FogFSI); F(FogPoint); F(FogThreat); F(FogDisTmp); F(MRi); F(FogAdvect);
    F(FogRadiat); F(VentIndexVal); F(VentIndex_s); F(HainesIndex); F(Haines_s); F(ChandlerIdx); F(FireDangerIdx);
    F(FireWeatherIdx); F(WindChill); F(FrostbiteTime); F(THI); F(HMIval); F(OzoneSfc); F(OzoneMixMean);
    F(GridLvl); F(GridCover); F(GridCloud); F(PrecipTypeText); F(PrecipIntensity); F(PrecipTypeIdx);
    F(PrecipTypeLower); F(PrecipTypeUpper); F(PrecipTypeMix); F(MetarText); F(MetarWxText); F(MetarFogText);
    F(TCTP); F(FloodIdx); F(TornadoTC); F(TCTPunc); F(FloodCAPE); F(FloodRH); F(FloodWCD); F(FloodPWAT);
    F(FloodCLD);
#undef F
    // The sounding as the run leaves it, and the run's own words.
#define F(m) s.put("Snd." #m, Snd.m)
    F(PresLvl); F(WindLvl); F(PresLvlX); F(PRS); F(TMP); F(DPT); F(HGT); F(DIR); F(SPD); F(HT); F(PrecipResult);
#undef F
#define F(m) s.put("Engine." #m, Engine.m)
    F(LPLindex); F(x); F(RecalcMode); F(ProgressStep); F(ParcelPass); F(MUSearch); F(LiftPrs);
#undef F
    s.put("Words.MSG", Words.MSG);
    s.put("Words.StoredError", Words.StoredError);
    s.put("Words.ErrorFlag", static_cast<int32_t>(Words.ErrorFlag));
}

using test::EdtRow;
using test::ReadEdt;

// The ascent as a RAW file of our own: every tenth record where the pressure falls as a
// pressure level, every tenth where the height rises as a wind level, heights above the release.
void ConvertAscent(const std::string& edt, const std::string& raw) {
    const std::vector<EdtRow> rows = ReadEdt(edt);
    ASSERT_GT(rows.size(), 3000u);
    Snd = {};
    test::FillAscent(rows, 10);
    Snd.VELTINFO = "MW41 RS41-SGP 2020-02-18 22:19, every tenth record";
    SaveRAW(raw, 0, 0, 0, 0, 0);
    Snd = {};
}

// A fixed-width column of a text listing; NaN where it is blank.
double Column(const std::string& line, std::size_t from, std::size_t width) {
    if (line.size() < from + width) return std::nan("");
    const std::string field = line.substr(from, width);
    if (field.find_first_not_of(' ') == std::string::npos) return std::nan("");
    return std::stod(field);
}

// A listing of pressure, height, temperature, dew point, ... direction and speed (knots) in
// seven-character columns as a RAW file of our own: the levels from the first with a
// temperature up, heights above that level.
void ConvertListing(const std::string& listing, const std::string& raw) {
    std::ifstream in(listing, std::ios::binary);
    struct Row {
        double p, z, t, td, dir, spd;
    };
    std::vector<Row> rows;
    long dashes = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("-----", 0) == 0) {
            ++dashes;
            continue;
        }
        if (dashes < 2) continue;
        const Row r{Column(line, 0, 7), Column(line, 7, 7), Column(line, 14, 7), Column(line, 21, 7),
                    Column(line, 42, 7), Column(line, 49, 7)};
        if (std::isnan(r.t) && rows.empty()) continue;  // below the ground
        rows.push_back(r);
    }
    ASSERT_GT(rows.size(), 40u);
    Snd = {};
    std::vector<Row> p, w;
    for (const Row& r : rows) {
        if (!std::isnan(r.t)) p.push_back(r);
        if (!std::isnan(r.dir) && !std::isnan(r.spd) && !std::isnan(r.z)) w.push_back(r);
    }
    const long n = static_cast<long>(p.size()), m = static_cast<long>(w.size());
    Snd.PresLvl = static_cast<int16_t>(n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(n);
    for (long i = 1; i <= n; ++i) {
        const Row& r = p[static_cast<std::size_t>(i - 1)];
        Snd.PRS(i) = static_cast<float>(r.p);
        Snd.TMP(i) = static_cast<float>(r.t);
        Snd.DPT(i) = std::isnan(r.td) ? kMissingDewPoint : static_cast<float>(r.td);
    }
    Snd.WindLvl = static_cast<int16_t>(m);
    Snd.HGT.redim(m);
    Snd.DIR.redim(m);
    Snd.SPD.redim(m);
    for (long i = 1; i <= m; ++i) {
        const Row& r = w[static_cast<std::size_t>(i - 1)];
        Snd.HGT(i) = r.z - rows[0].z;
        const int16_t dir = static_cast<int16_t>(std::lround(r.dir));
        Snd.DIR(i) = dir == 0 ? 360 : dir;
        Snd.SPD(i) = static_cast<float>(r.spd);
    }
    Snd.ElevM = static_cast<float>(rows[0].z);
    Snd.ElevF = static_cast<float>(vb::RoundEven(rows[0].z / 0.3048));
    Snd.LatDM = 35.18;
    Snd.LonDM = 97.44;
    Snd.LatHem = "N";
    Snd.LonHem = "W";
    Snd.WMO_s = "72357";
    Snd.VELTNAME = "OUN.RAW";
    Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
    SaveRAW(raw, 0, 0, 0, 0, 0);
    Snd = {};
}

struct Method {
    int16_t best;       // most-unstable parcel: 0 by wet-bulb potential temperature, 1 CAPE by CAPE
    const char* dcape;  // downdraft source: "fast", "best", any other word the slow search
};

class GoldenResults : public ::testing::Test {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    test::TempDir user;

    void SetUp() override {
        // Without a diagram the searches have nowhere to show their progress.
        AnalysisHooks.ProgressShown = [] { return false; };
        AnalysisHooks.ProgressBox = [](const std::string&, const std::string&) {};
        AnalysisHooks.InflowProgress = [](const std::string&, const std::string&, const std::string&) {};
    }
    void TearDown() override {
        AnalysisHooks.ProgressShown.uninstall();
        AnalysisHooks.ProgressBox.uninstall();
        AnalysisHooks.InflowProgress.uninstall();
        Reset();
    }
    static void Reset() {
        Words = {};
        Paths = {};
        Snd = {};
        Analysis = {};
        Engine = {};
        Pgm = {};
    }

    void Load(const std::string& path, const std::string& name, const Method& m) {
        Reset();
        Pgm.BestParcelMethod = m.best;
        Pgm.DCAPEmode_s = m.dcape;
        Paths.DriveUser = user.path() + "/";
        Paths.DriveFileName = path;
        LoadRAW("");
        Snd.VELTNAME = name;
        Paths.DataFileName = name;
    }

    // The full run with each method pair, then each shortened re-run after a full run.
    void Record(Snapshot& s, const std::string& path, const std::string& name) {
        const Method methods[] = {{0, "fast"}, {0, "best"}, {0, "slow"}, {1, "fast"}, {1, "best"}, {1, "slow"}};
        for (const Method& m : methods) {
            Load(path, name, m);
            VeltCalc(0);
            s.section(name + " mode 0 most-unstable " + std::to_string(m.best) + " downdraft " + m.dcape);
            PutResults(s);
        }
        for (int16_t mode : {10, 11, 12, 13, 15, 22}) {
            for (int16_t best : {0, 1}) {
                Load(path, name, {best, "fast"});
                VeltCalc(0);
                Engine.RecalcMode = mode;
                VeltCalc(0);
                s.section(name + " mode " + std::to_string(mode) + " most-unstable " + std::to_string(best) +
                          " downdraft fast");
                PutResults(s);
            }
        }
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST_F(GoldenResults, EveryResultOfEveryRunMatchesTheStoredSnapshot) {
    // The comparison reads only the conversions kept in testdata/golden; the real samples are
    // needed, and looked for, only to renew them.
    if (Renewing()) {
        const std::string edt = test::RealSample(kAscentSample);
        const std::string listing = test::RealSample(kListSample);
        if (!edt.empty()) ConvertAscent(edt, kAscentRaw);
        if (!listing.empty()) ConvertListing(listing, kListRaw);
    }

    Snapshot s;
    Record(s, std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW", "SAMPLE.RAW");
    Record(s, kAscentRaw, "MW41.RAW");
    Record(s, kListRaw, "OUN.RAW");
    const std::string now = s.text();

    if (Renewing()) {
        std::ofstream(kSnapshot, std::ios::binary) << now;
        GTEST_SKIP() << "snapshot renewed: " << kSnapshot;
    }
    const std::vector<std::string> want = Lines(test::ReadAll(kSnapshot)), got = Lines(now);
    ASSERT_FALSE(want.empty()) << "no snapshot at " << kSnapshot;
    ASSERT_EQ(got.size(), want.size()) << "the snapshot holds other values than the engine writes";
    std::string section;
    long differences = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (want[i].rfind("== ", 0) == 0) section = want[i];
        if (got[i] != want[i] && ++differences <= 30)
            ADD_FAILURE() << section << "\n  stored: " << want[i] << "\n  now:    " << got[i];
    }
    EXPECT_EQ(differences, 0) << "values differ from the snapshot; renew it with "
                                 "VELT_RENEW_GOLDEN=1 build/test/tests/analysis_golden_tests only for a meant change";
}

}  // namespace
}  // namespace velt
