// The mountain-wave recompute of one or two mountains on a real sounding: the University of
// Wyoming listing of Norman, 22 May 2011 12Z, opened as File > Open opens it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/LowLevelWinds.h"
#include "analysis/MountainWaveResults.h"
#include "analysis/Turbulence.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"

namespace velt::test {
namespace {

class NormanWaveTest : public DecoderTest {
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
        Waves = {};
    }
    void Open(const std::string& path) {
        InstallRawFinders();
        prompts.answerFiles({path});
        VeltLoad();
        ASSERT_EQ(Snd.DataForm_s, "University of Wyoming");
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }
};

struct Mountain {
    int16_t height;
    float halfWidth;
    int16_t axis;
};

void OneMountain(const Mountain& m) {
    Snd.MtnFlag(1) = 1;
    Snd.MtnFlag(2) = 1;
    Snd.MtnData = {};
    Snd.MtnData.Height1 = m.height;
    Snd.MtnData.HalfWidth1 = m.halfWidth;
    Snd.MtnData.Axis1 = m.axis;
}

// The categories of a lone run of the turbulence analysis for one mountain.
std::vector<std::string> LoneRun(const Mountain& m) {
    OneMountain(m);
    Turbulence();
    FroudeCalc();
    std::vector<std::string> cat;
    for (long i = 1; i <= Analysis.AllLvl; ++i) cat.push_back(Analysis.WAVEcat_s(i));
    return cat;
}

// Two mountains keep the waves of the levels where both raise one, with mountain 1's values in
// its own arrays and mountain 2's in the second set; the other levels lose both.
TEST_F(NormanWaveTest, TwoMountainsKeepOnlyTheirCommonWaveLevels) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    // Mountain 1 raises waves at four levels, mountain 2 at two of them.
    const Mountain first{3000, 3, 0}, second{2000, 2, 0};
    const std::vector<std::string> cat2 = LoneRun(second);
    std::vector<float> len2;
    for (long i = 1; i <= Analysis.AllLvl; ++i) len2.push_back(Analysis.WaveLenLvl(i));
    const std::vector<std::string> cat1 = LoneRun(first);
    std::vector<float> len1;
    for (long i = 1; i <= Analysis.AllLvl; ++i) len1.push_back(Analysis.WaveLenLvl(i));
    const float froude1 = Analysis.FroudeNo;
    long only = 0, both = 0;
    for (std::size_t k = 0; k < cat1.size(); ++k) {
        if (cat1[k].empty() != cat2[k].empty()) ++only;
        if (!cat1[k].empty() && !cat2[k].empty()) ++both;
    }
    // The sample gives levels of each kind, so the clearing is seen.
    ASSERT_GT(only, 0);
    ASSERT_GT(both, 0);

    OneMountain(first);
    Snd.MtnFlag(1) = 2;
    Snd.MtnData.Height2 = second.height;
    Snd.MtnData.HalfWidth2 = second.halfWidth;
    Snd.MtnData.Axis2 = second.axis;
    const MountainData block = Snd.MtnData;
    DimensionMountain2();
    FilterWave();
    EXPECT_EQ(Snd.MtnData, block);
    EXPECT_FLOAT_EQ(Analysis.FroudeNo, froude1);
    EXPECT_EQ(Waves.Mtn2HasWaves, -1);
    EXPECT_EQ(Waves.WavesPresent, -1);
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<std::size_t>(i - 1);
        const bool kept = !cat1[k].empty() && !cat2[k].empty();
        EXPECT_EQ(Analysis.WAVEcat_s(i), kept ? cat1[k] : "");
        EXPECT_EQ(Waves.WAVEcat2_s(i), kept ? cat2[k] : "");
        EXPECT_FLOAT_EQ(Analysis.WaveLenLvl(i), kept ? len1[k] : 0);
        EXPECT_FLOAT_EQ(Waves.WAVElength2(i), kept ? len2[k] : 0);
        if (!kept) {
            EXPECT_EQ(Analysis.WaveIdxLvl(i), 0);
        }
    }
}

TEST_F(NormanWaveTest, OneMountainLeavesTheSecondSetEmpty) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    const std::vector<std::string> cat1 = LoneRun({3000, 3, 0});
    DimensionMountain2();
    FilterWave();
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        EXPECT_EQ(Analysis.WAVEcat_s(i), cat1[static_cast<std::size_t>(i - 1)]);
        EXPECT_TRUE(Waves.WAVEcat2_s(i).empty());
        EXPECT_EQ(Waves.WAVElength2(i), 0);
    }
    EXPECT_EQ(Waves.Mtn2HasWaves, 0);
    EXPECT_EQ(Snd.MtnData.Height1, 3000);
}

// A run-time error in mountain 2's run (here a wind array cut short, error 9) travels on, and
// the mountain-1 slots hold mountain 1 again.
TEST_F(NormanWaveTest, AnErrorInTheSecondMountainsRunLeavesTheFirstMountainInPlace) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Open(path);
    OneMountain({3000, 3, 0});
    Snd.MtnFlag(1) = 2;
    Snd.MtnData.Height2 = 2000;
    Snd.MtnData.HalfWidth2 = 2;
    Snd.MtnData.Axis2 = 250;
    Snd.MtnData.Distance = 10;
    const MountainData block = Snd.MtnData;
    DimensionMountain2();
    Analysis.LvlDir.redimPreserve(Analysis.AllLvl / 2);
    EXPECT_EQ(ErrorOf([] { FilterWave(); }), 9);
    EXPECT_EQ(Snd.MtnData, block);
}

}  // namespace
}  // namespace velt::test
