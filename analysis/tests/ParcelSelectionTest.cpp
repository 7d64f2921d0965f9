// Where the parcels start: the mean lower layer as level 0 and the most unstable parcel.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/Moisture.h"
#include "analysis/ParcelSelection.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/ParcelTestSupport.h"
#include "core/DrawState.h"
#include "platform/RecordingSurface.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

class ParcelSelectionTest : public test::ParcelTest {
protected:
    void TearDown() override {
        Draw = {};
        Index = {};
        test::ParcelTest::TearDown();
    }
};

TEST_F(ParcelSelectionTest, TheLowerLayerIsTheHeightWeightedMeanOfItsLevels) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "a level without a dew point" : "every dew point");
        Reset();
        // 100 mb from the surface at 1000 mb: the top is the fourth level.
        SetSounding({{1000, 20, 15}, {970, 18, missing ? 999.9f : 14}, {940, 16, 12}, {900, 14, 10}, {850, 12, 5},
                     {700, 2, -5}},
                    {{0, 200, 10}}, 100);
        VeltCalc(0);
        Lower100();
        const auto& a = Analysis;
        const double H1 = a.LvlHgt(1), H2 = a.LvlHgt(2), H3 = a.LvlHgt(3), H4 = a.LvlHgt(4);
        // Each level weighs half the depth of the layers on either side of it.
        const double w1 = (H2 - H1) / 2, w2 = (H3 - H1) / 2, w3 = (H4 - H2) / 2, w4 = (H4 - H3) / 2, W = H4 - H1;
        // A level without a dew point counts with the mean of the surface and the top.
        const double Td2 = missing ? (10 + 15) / 2.0 : 14;
        const double r2 = missing ? (a.MixRatio(4) + a.MixRatio(1)) / 2 : a.MixRatio(2);
        EXPECT_EQ(Snd.PRS(0), 950);
        EXPECT_EQ(a.LvlHgt(0), vb::CLng((H1 + H4) / 2));
        EXPECT_NEAR(Snd.TMP(0), (w1 * 20 + w2 * 18 + w3 * 16 + w4 * 14) / W, 1e-4);
        EXPECT_NEAR(Snd.DPT(0), (w1 * 15 + w2 * Td2 + w3 * 12 + w4 * 10) / W, 1e-4);
        EXPECT_NEAR(a.MeanMixRat, (w1 * a.MixRatio(1) + w2 * r2 + w3 * a.MixRatio(3) + w4 * a.MixRatio(4)) / W, 1e-7);
        EXPECT_NEAR(a.Theta(0), std::pow(1000 / 950.0, 0.2856) * (Snd.TMP(0) + 273.16), 1e-3);
        // The surface dew point of the mean mixing ratio.
        EXPECT_NEAR(Moisture(1000, a.MeanMixDewPt).w, a.MeanMixRat, a.MeanMixRat / 1000);
        EXPECT_NE(Engine.LPLindex, -1);
        // The top level is back as it was.
        EXPECT_EQ(Snd.TMP(4), 14);
        EXPECT_EQ(a.LvlHgt(4), H4);
    }
}

TEST_F(ParcelSelectionTest, AShallowSoundingIsOneLayer) {
    SetSounding({{1000, 20, 15}, {980, 19, 14}, {960, 18, 13}}, {{0, 200, 10}}, 100);
    VeltCalc(0);
    Lower100();
    EXPECT_EQ(Snd.PRS(0), 980);
    EXPECT_GT(Analysis.LvlHgt(0), Analysis.LvlHgt(1));
    EXPECT_LT(Analysis.LvlHgt(0), Analysis.LvlHgt(3));
}

TEST_F(ParcelSelectionTest, NoLowerLayerParcel) {
    struct Case {
        const char* name;
        std::vector<test::PLevel> levels;
    } cases[] = {
        {"no surface dew point", {{1000, 20, 999.9f}, {900, 14, 10}, {800, 8, 2}}},
        {"a single level", {{1000, 20, 15}}},
        {"no dew point just below the top", {{1000, 20, 15}, {950, 17, 999.9f}, {900, 14, 10}, {850, 12, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SetSounding(c.levels, {{0, 200, 10}}, 100);
        VeltCalc(0);
        Engine.LPLindex = 5;
        Lower100();
        EXPECT_EQ(Engine.LPLindex, -1);
        // Without a surface dew point level 0 is the surface without one: its pass lifts nothing.
        if (c.levels[0].Td == 999.9f) {
            EXPECT_EQ(Snd.PRS(0), Snd.PRS(1));
            EXPECT_EQ(Snd.DPT(0), 999.9f);
        }
    }
}

TEST_F(ParcelSelectionTest, MostUnstableByWetBulbPotentialTemperature) {
    SetNormanSounding();
    VeltCalc(0);
    // The saturated 890-mb level has the highest wet-bulb potential temperature of the lowest
    // 300 mb; without its dew point, the saturated 925-mb level below it.
    Best();
    EXPECT_EQ(Engine.LPLindex, 3);
    Snd.DPT(3) = 999.9f;
    Best();
    EXPECT_EQ(Engine.LPLindex, 2);
}

TEST_F(ParcelSelectionTest, MostUnstableByCapeEveryMillibar) {
    SetNormanSounding();
    Pgm.BestParcelMethod = 1;
    Pgm.LPLmode = 2;
    Index.NumVelts = 1;
    test::PanelRecorder panel;
    SearchProgress.ProcessPanel = &panel;
    VeltCalc(0);
    ASSERT_TRUE(prompts.asked().empty());
    const auto& a = Analysis;
    // A trial parcel for every millibar from 966 to 666 mb, then the chosen one again.
    long trials = 0;
    for (const std::string& p : Passes()) trials += p == "pass 3";
    EXPECT_EQ(trials, 301 + 1);
    EXPECT_GT(a.MUCAPE, a.SBCAPE);
    EXPECT_GT(a.MUCAPE, a.MLCAPE);
    EXPECT_EQ(a.CAPEplus, a.MUCAPE);
    EXPECT_LE(Snd.PRS(0), 966);
    EXPECT_GE(Snd.PRS(0), 666);
    EXPECT_EQ(Pgm.LPLmode, 2);
    EXPECT_EQ(Engine.MUSearch, 0);
    // Its progress on the process panel, cleared at the end.
    ASSERT_GE(panel.calls.size(), 4u);
    EXPECT_EQ(panel.calls[0], "flood 1");
    EXPECT_EQ(panel.calls[1], "line 1 Calculating CAPE for each of the lower 300 mb levels.");
    EXPECT_EQ(panel.calls[2], "line 2 Reconfigure using Program Options (F9), Tab 3.");
    EXPECT_NE(std::find(panel.calls.begin(), panel.calls.end(), "percent 100.000000"), panel.calls.end());
    EXPECT_EQ(panel.calls[panel.calls.size() - 2], "flood 0");
}

TEST_F(ParcelSelectionTest, NoTrialWithCapeChoosesTheSurface) {
    // The Norman sounding to 700 mb, dry and warm above the ground: no parcel rises on its own.
    SetNormanSounding();
    Snd.PresLvl = 6;
    for (long i = 2; i <= Snd.PresLvl; ++i) {
        Snd.TMP(i) = 25;
        Snd.DPT(i) = 0;
    }
    Pgm.BestParcelMethod = 1;
    Pgm.LPLmode = 1;
    VeltCalc(0);
    EXPECT_EQ(Analysis.MUCAPE, 0);
    EXPECT_EQ(Snd.PRS(0), Snd.PRS(1));
    EXPECT_EQ(Pgm.LPLmode, 1);
}

TEST_F(ParcelSelectionTest, TheSearchIsDrawnOnTheDiagramWithoutAPanel) {
    SetNormanSounding();
    platform::RecordingSurface surface;
    Draw.DrawSurface = &surface;
    Pgm.BestParcelMethod = 1;
    Pgm.SearchDepth = 20;
    VeltCalc(0);
    bool first = false, last = false;
    for (const std::string& call : surface.calls()) {
        first = first || call.find("Calculating CAPE for each of the lower 20 mb levels.  #1\"") != std::string::npos;
        last = last || call.find("levels.  #21\"") != std::string::npos;
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(last);
}

}  // namespace
}  // namespace velt
