// The turbulence analyses of a real sounding: the University of Wyoming listing of Norman,
// 22 May 2011 12Z, opened as File > Open opens it. The figures were derived by hand from the
// listing's winds and heights (the winds of the pressure levels).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "analysis/EngineState.h"
#include "analysis/Turbulence.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"

namespace velt::test {
namespace {

class NormanTurbulenceTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallServiceDecoders();
        Reset();
    }
    void TearDown() override {
        Reset();
        DecoderTest::TearDown();
    }
    static void Reset() {
        Analysis = {};
        Engine = {};
        Pgm = {};
        FogLayers = {};
        RunTrace = {};
    }
    void Open(const std::string& path, int16_t catType) {
        InstallRawFinders();
        prompts.answerFiles({path});
        VeltLoad();
        ASSERT_EQ(Snd.DataForm_s, "University of Wyoming");
        Pgm.CATtype = catType;
        Pgm.IncludePBLTKE = 0;
        Analyse();
    }
    static void Analyse() {
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }
    // The merged level carrying pressure p, and the merged level below the next wind level
    // above it (where the pair starting at p stores its shear).
    static long Merged(float p) {
        for (long k = 1; k <= Analysis.AllLvl; ++k)
            if (Analysis.AllPRS(k) == p) return k;
        return 0;
    }
    static long PairLevel(float p) {
        const long i = Merged(p);
        long j = i + 1;
        while (j <= Analysis.AllLvl && Analysis.LvlDir(j) == 0) ++j;
        return j - 1;
    }
};

TEST_F(NormanTurbulenceTest, TheLowPairsByBothCatMethods) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    struct Pair {
        float p;
        double shear;
        const char *faa, *usaf, *llws;
    };
    const Pair pairs[] = {
        {966.0f, 9.03, "MDT", "", "LIGHT"},   {953.0f, 12.20, "SVR", "L-M", "LIGHT"},
        {936.9f, 7.29, "MDT", "L-M", "LIGHT"}, {925.0f, 4.25, "LGT", "LGT", ""},
        {904.5f, 3.27, "LGT", "LGT", "LIGHT"},
    };
    for (int16_t method : {1, 2}) {
        SCOPED_TRACE(method);
        Open(path, method);
        for (const Pair& t : pairs) {
            SCOPED_TRACE(t.p);
            const long k = PairLevel(t.p);
            ASSERT_GT(Merged(t.p), 0);
            EXPECT_NEAR(Analysis.ShearLvl(k), t.shear, 0.005);
            EXPECT_EQ(Analysis.CATcat_s(k), method == 1 ? t.faa : t.usaf);
            EXPECT_EQ(Analysis.LLWScat_s(k), t.llws);
        }
        EXPECT_FLOAT_EQ(Analysis.LLWSindex, 16);
        EXPECT_EQ(Analysis.ThermTopPrs, 9999);
    }
}

// Mended: a re-analysis with the other method keeps none of the first method's categories,
// whether the whole analysis runs again or only the turbulence analysis (as the toolbar and the
// Custom Data Display run it).
TEST_F(NormanTurbulenceTest, ASwitchOfMethodKeepsNoEarlierCategory) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    for (bool whole : {true, false}) {
        SCOPED_TRACE(whole);
        Open(path, 1);
        const long k = PairLevel(966.0f);
        ASSERT_EQ(Analysis.CATcat_s(k), "MDT");
        Pgm.CATtype = 2;
        if (whole) Analyse();
        else Turbulence();
        EXPECT_EQ(Analysis.CATcat_s(k), "");
        EXPECT_EQ(Analysis.CATcat_s(PairLevel(953.0f)), "L-M");
    }
}

// Mended: the mountain-wave window runs the turbulence analysis once per mountain and after
// each edit; a level shows only what the last run computed, never what an earlier run (of
// another mountain or of the profile before an edit) left there.
TEST_F(NormanTurbulenceTest, ARunForTheSecondMountainKeepsNothingOfTheRunsBefore) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    struct Mountain {
        int16_t height;
        float halfWidth;
        int16_t axis;
    };
    auto setMountain = [](const Mountain& m) {
        Snd.MtnFlag(1) = 1;
        Snd.MtnFlag(2) = 1;
        Snd.MtnData.Height1 = m.height;
        Snd.MtnData.HalfWidth1 = m.halfWidth;
        Snd.MtnData.Axis1 = m.axis;
    };
    using Values = std::vector<std::vector<double>>;
    auto levels = [] {
        const auto& a = Analysis;
        Values v(7);
        std::vector<std::string> cat;
        for (long i = 1; i <= a.AllLvl; ++i) {
            v[0].push_back(a.WaveIdxLvl(i));
            v[1].push_back(a.WaveLenLvl(i));
            v[2].push_back(a.WaveAmpLvl(i));
            v[3].push_back(a.WaveVVLvl(i));
            v[4].push_back(a.WAVEcat_s(i).size());
            v[5].push_back(a.LvlVSF(i));
            v[6].push_back(a.RiLvl(i));
        }
        return v;
    };
    const Mountain first{8000, 12, 20}, second{3000, 3, 0};
    Open(path, 1);
    setMountain(second);
    Turbulence();
    const Values alone = levels();
    ASSERT_NE(alone[4], std::vector<double>(alone[4].size(), 0.0));  // some level has waves
    setMountain(first);
    Turbulence();
    // What a run on the profile before an edit left at every level.
    auto& a = Analysis;
    for (long i = 1; i <= a.AllLvl; ++i) {
        a.WAVEcat_s(i) = "SEVERE";
        a.WaveIdxLvl(i) = a.WaveLenLvl(i) = a.WaveAmpLvl(i) = a.WaveVVLvl(i) = 99;
        a.LvlVSF(i) = a.RiLvl(i) = 99;
    }
    setMountain(second);
    Turbulence();
    EXPECT_EQ(levels(), alone);
}

TEST_F(NormanTurbulenceTest, TwoRatedHighLayersAndTheirReport) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path, 1);
    const auto& a = Analysis;
    ASSERT_GT(a.TropoLvl, 0);
    EXPECT_EQ(Snd.PRS(a.TropoLvl), 181.0f);
    EXPECT_EQ(a.HiTurbFlag, -1);
    ASSERT_EQ(a.HiTurbCat_s.ubound(), 2);
    EXPECT_EQ(a.HiTurbCat_s(1), "LGT");
    EXPECT_EQ(a.HiTurbTop(1), 109.0f);
    EXPECT_EQ(a.HiTurbBot(1), 137.0f);
    EXPECT_EQ(a.HiTurbCat_s(2), "LGT");
    EXPECT_EQ(a.HiTurbTop(2), 159.0f);
    EXPECT_EQ(a.HiTurbBot(2), 173.0f);

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velt-hiturb-oun";
    std::filesystem::create_directories(dir);
    Paths.DriveUser = dir.string() + "/";
    Words.MSG = "PrintHiTurb";
    HiTurb();
    EXPECT_EQ(Words.MSG, "");
    std::ifstream in(dir / kHighTurbReport);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    std::filesystem::remove_all(dir);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[1].rfind(" VELT: High Level Turbulence Derived Data", 0), 0u);
    EXPECT_EQ(lines[12], " " + std::string(113, '-'));
    for (int l : {13, 14}) {
        SCOPED_TRACE(lines[l]);
        EXPECT_EQ(lines[l].substr(0, 5), l == 13 ? "   1 " : "   2 ");
        EXPECT_EQ(lines[l].substr(12, 10), "     LIGHT");
    }
    // SLAT about 0.69 and 0.80.
    EXPECT_NEAR(std::stod(lines[13].substr(5, 7)), 0.69, 0.015);
    EXPECT_NEAR(std::stod(lines[14].substr(5, 7)), 0.80, 0.015);
}

}  // namespace
}  // namespace velt::test
