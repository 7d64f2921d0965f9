// The liquid water of entered cloud layers through the analysis run: which levels a block holds,
// the zero at its base by both methods, how layers join into blocks, and a second analysis.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/LiquidWater.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

class LiquidWaterTest : public test::PipelineTest {
protected:
    // A moist sounding, analysed once so that its level heights are known.
    void SetUp() override {
        test::PipelineTest::SetUp();
        Pgm.VICAPSmode = 0;
        SetSounding({{1000, 20, 18}, {950, 17, 16}, {900, 14, 13}, {850, 11, 10}, {800, 8, 7}, {700, 2, 0},
                     {500, -12, -20}, {300, -40, -50}, {200, -55, -65}},
                    {{0, 180, 10}, {3000, 240, 30}}, 100);
        Snd.CloudMode = "MANUAL";
        Analyse({});
    }
    // Height of pressure level i above the ground, whole feet.
    static int32_t Agl(long i) { return Analysis.LvlHgt(i) - static_cast<int32_t>(Snd.ElevF); }
    // The entered layers (base, top) analysed.
    static void Analyse(const std::vector<std::pair<int32_t, int32_t>>& layers) {
        Snd.CloudCount = static_cast<int16_t>(layers.size());
        for (auto* a : {&Snd.CloudType, &Snd.CloudAmount}) a->redim(Snd.CloudCount);
        for (auto* a : {&Snd.CloudBase, &Snd.CloudTop}) a->redim(Snd.CloudCount);
        for (long k = 1; k <= Snd.CloudCount; ++k) {
            Snd.CloudType(k) = "ST";
            Snd.CloudAmount(k) = "OVC";
            Snd.CloudBase(k) = layers[static_cast<std::size_t>(k - 1)].first;
            Snd.CloudTop(k) = layers[static_cast<std::size_t>(k - 1)].second;
        }
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }
};

TEST_F(LiquidWaterTest, ABlockRunsFromTheLevelAtItsBaseToTheLevelAtItsTop) {
    for (const char* method : {"(mr)", "(en)"}) {
        SCOPED_TRACE(method);
        Pgm.CloudWaterLWC_s = method;
        Analyse({{Agl(2), Agl(4)}});
        const auto& a = Analysis;
        EXPECT_EQ(a.LWC(1), 0);
        EXPECT_EQ(a.LWC(2), 0);  // the base's own temperature and height
        EXPECT_GT(a.LWC(3), 0);
        EXPECT_GT(a.LWC(4), 0);  // the top's pressure is in the block
        EXPECT_EQ(a.LWC(5), 0);
        EXPECT_GT(a.LWP, 0);
    }
    // The mixing ratio given up grows with the depth into the cloud.
    Pgm.CloudWaterLWC_s = "(mr)";
    Analyse({{Agl(2), Agl(4)}});
    EXPECT_GT(Analysis.LWC(4), Analysis.LWC(3));
    Analyse({});
    EXPECT_EQ(Analysis.LWP, 0);
}

TEST_F(LiquidWaterTest, TouchingLayersAreOneBlockAndAGapOfAFootStartsAnother) {
    Analyse({{Agl(2), Agl(5)}});
    const float whole = Analysis.LWC(4);
    const int32_t middle = (Agl(3) + Agl(4)) / 2;
    Analyse({{Agl(2), middle}, {middle, Agl(5)}});
    EXPECT_EQ(Analysis.LWC(4), whole);
    EXPECT_GT(Analysis.LWC(5), 0);
    Analyse({{Agl(2), middle}, {middle + 1, Agl(5)}});
    EXPECT_GT(Analysis.LWC(4), 0);
    EXPECT_LT(Analysis.LWC(4), whole);  // measured from the second base, nearer
}

// Whether the analysis run renews the level arrays or only the liquid water is computed again.
TEST_F(LiquidWaterTest, ALoweredCloudLeavesNoWaterAboveIt) {
    for (bool wholeRun : {true, false}) {
        SCOPED_TRACE(wholeRun);
        Analyse({{Agl(2), Agl(5)}});
        ASSERT_GT(Analysis.LWC(5), 0);
        Snd.CloudTop(1) = Agl(3);
        if (wholeRun) {
            VeltCalc(0);
        } else {
            Analysis.LWP = 0;
            LWCScalc();
        }
        EXPECT_GT(Analysis.LWC(3), 0);
        EXPECT_EQ(Analysis.LWC(4), 0);
        EXPECT_EQ(Analysis.LWC(5), 0);
    }
}

}  // namespace
}  // namespace velt
