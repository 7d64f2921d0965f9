// The rework of the cloud scheme's cover profile on seeded grids: the LCL adjustment and top
// trimming of the first guess, the layer rules, the cover rework and the genus of each run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/CloudScheme.h"
#include "analysis/tests/CloudSchemeTestSupport.h"

namespace velt {
namespace {

// Two profiles are seeded by hand: Guess fills the first guess in GridCloud and Work the reworked
// cover in GridCover. Which one a test seeds and reads depends on the routine: LclAdjust and
// CloudTopTrim change the first guess, CloudLayerRules turns it into the cover, and the later
// steps change the cover in place.
class CloudRulesTest : public test::CloudSchemeTest {
protected:
    // Both ends are included, here and in Work and Profile.
    static void Guess(long from, long to, int16_t c) {
        for (long i = from; i <= to; ++i) Analysis.GridCloud(i) = c;
    }
    static void Work(long from, long to, int16_t c) {
        for (long i = from; i <= to; ++i) Analysis.GridCover(i) = c;
    }
    // The categories of levels from..to as digits.
    static std::string Profile(const vb::Array<int16_t>& a, long from, long to) {
        std::string s;
        // One character per level works because the categories run from 0 for clear to 4 for OVC.
        // Character k of the text, counted from 0, is level from + k.
        for (long i = from; i <= to; ++i) s += static_cast<char>('0' + a(i));
        return s;
    }
    static std::string Guessed(long from, long to) { return Profile(Analysis.GridCloud, from, to); }
    static std::string Worked(long from, long to) { return Profile(Analysis.GridCover, from, to); }
    static std::string Digits(long n, char c) { return std::string(static_cast<std::size_t>(n), c); }
};

TEST_F(CloudRulesTest, LclAdjustFollowsTheSaturatedLayerBelowTheLcl) {
    struct Case {
        const char* what;
        std::function<void()> seed;
        int32_t lcl, firstCloudBase;
        long firstCloud;  // the lowest clouded level left
    };
    // The LCL ends one level below the saturated layer it follows. With drying, the search starts
    // at 30 - 10 = 20, passes under the layer at 25-27 and gives 12 - 1 = 11; without drying it
    // gives 25 - 1 = 24. Cloud is cleared below the new LCL but never above level 15, so the
    // lowest cloud is at 11 and at 15. The last three cases change nothing.
    const Case cases[] = {
        {"drying at the LCL: down ten levels, then to the top of the saturated layer below",
         [] {
             DD(31, 31, 12);
             SD(12, 14, -1);
             SD(25, 27, -1);
         },
         11, 11, 11},
        {"no drying: the saturated layer just below the LCL",
         [] {
             SD(12, 14, -1);
             SD(25, 27, -1);
         },
         24, 15, 15},
        {"an LCL above level 15 clears cloud below level 15 only", [] { CloudRun.LclLvl = 40; }, 40, 15, 15},
        {"no LCL", [] { Analysis.LCLhgt = 0; }, 30, 0, 1},
        {"a surface inversion of more than 3 deg C", [] { Analysis.GridT(2) = 13.5f; }, 30, 0, 1},
        {"the dew point rising sharply in the lowest 100 ft", [] { Analysis.GridDD(1) = 8.3f; }, 30, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid(100);
        // Levels are 100 ft apart, so 3000 ft and level 30 describe the same LCL.
        Analysis.LCLhgt = 3000;
        CloudRun.LclLvl = 30;
        CloudRun.FirstSatBase = 0;
        CloudRun.FirstCloudBase = 0;
        // Cloud from level 1 up makes the clearing visible: the lowest clouded level left is where
        // it stopped.
        Guess(1, 60, 3);
        // The seed runs after the defaults because some cases replace them, such as the LCL level
        // or height.
        c.seed();
        LclAdjust();
        EXPECT_EQ(CloudRun.LclLvl, c.lcl);
        EXPECT_EQ(CloudRun.FirstCloudBase, c.firstCloudBase);
        EXPECT_EQ(LowestCloudAbove(0), c.firstCloud);
        // The top of the run must stay, as the adjustment clears from below only.
        EXPECT_EQ(Analysis.GridCloud(60), 3);
    }
}

TEST_F(CloudRulesTest, CloudTopTrimRemovesStrongerSingleTops) {
    struct Case {
        const char* what;
        std::vector<int16_t> run;  // levels 20 up
        std::string want;          // levels 20..31
    };
    // In the second case level 30 (4) goes, then level 29 (3), and level 28 ends as 2, so the
    // trimming goes on below the first level removed. Where the cover weakens upward, as from 3 to
    // 2, the top is left alone.
    const Case cases[] = {
        {"2, 2, 3 topped at 30: the top goes and the new top stays", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}, "222222222200"},
        {"the new top is examined again", {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4}, "222222222000"},
        {"a run weakening toward its top", {3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2}, "333333222220"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid(100);
        // Eleven values fill levels 20 to 30. Level 31 stays clear and is compared too, so cloud
        // spreading upward would show.
        for (std::size_t k = 0; k < c.run.size(); ++k) Analysis.GridCloud(20 + static_cast<long>(k)) = c.run[k];
        CloudTopTrim();
        EXPECT_EQ(Guessed(20, 31), c.want);
    }
}

TEST_F(CloudRulesTest, LayerRulesOnThinAndMixedRuns) {
    struct Case {
        const char* what;
        std::function<void()> seed;  // first guess and depressions
        long from, to;
        std::string want;
    };
    // The thickness of each part decides. Two levels of SCT over ten of FEW turn FEW, and two of
    // FEW under nine of SCT turn SCT. Three of FEW under eight of SCT are cleared, while five
    // under 26 stay. A FEW layer alone needs three levels. The compared range takes in a clear
    // level at each end, so a run that grows is noticed.
    const Case cases[] = {
        {"FEW 10-19 under SCT 20-21 become all FEW",
         [] {
             Guess(10, 19, 1);
             Guess(20, 21, 2);
         },
         9, 22, "0" + Digits(12, '1') + "0"},
        {"FEW 10-11 under SCT 12-20 become all SCT",
         [] {
             Guess(10, 11, 1);
             Guess(12, 20, 2);
         },
         9, 21, "0" + Digits(11, '2') + "0"},
        {"FEW 10-12 under SCT 13-20 lose the FEW part",
         [] {
             Guess(10, 12, 1);
             Guess(13, 20, 2);
         },
         9, 21, "0000" + Digits(8, '2') + "0"},
        {"FEW 10-14 under SCT 15-40 stay",
         [] {
             Guess(10, 14, 1);
             Guess(15, 40, 2);
         },
         9, 41, "0" + Digits(5, '1') + Digits(26, '2') + "0"},
        {"a FEW layer of two levels disappears", [] { Guess(30, 31, 1); }, 29, 32, "0000"},
        {"a FEW layer of one level disappears", [] { Guess(30, 30, 1); }, 29, 31, "000"},
        {"a FEW layer of three levels stays", [] { Guess(30, 32, 1); }, 29, 33, "01110"},
        {"OVC 1-4 over a station depression of 0.2 loses level 1",
         [] {
             Guess(1, 4, 4);
             Analysis.GridDD(0) = 0.2f;
         },
         0, 5, "004440"},
        {"OVC 1-4 over a station depression of 0.1 stays",
         [] {
             Guess(1, 4, 4);
             Analysis.GridDD(0) = 0.1f;
         },
         0, 5, "044440"},
        {"an SCT base of one level under BKN becomes BKN",
         [] {
             Guess(40, 40, 2);
             Guess(41, 50, 3);
         },
         39, 51, "0" + Digits(11, '3') + "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid(100);
        c.seed();
        // The seeds write only the first guess and the depressions, while the result is read from
        // GridCover, so the routine must carry the unchanged levels over as well.
        CloudLayerRules();
        EXPECT_EQ(Worked(c.from, c.to), c.want);
    }
}

TEST_F(CloudRulesTest, CoverReworkDemotesDropsClearsAndBridges) {
    struct Case {
        const char* what;
        std::function<void()> seed;
        // Each case runs a single routine, so no other step can hide or repair its result.
        std::function<void()> step;
        long from, to;
        std::string want;
    };
    // The FEW-SCT-FEW run stays because its three levels count together, though each category has
    // only one. Over a saturated station levels 1 and 2 are cleared, with depressions of 0.2 and
    // 0.3. In the dry gap level 30, the top of the lower run, also turns SCT, so four levels
    // change and not three. The last gap, levels 31 to 71, is moist throughout, so only its length
    // keeps it open.
    const Case cases[] = {
        {"a thin OVC top over a deep BKN run becomes BKN",
         [] {
             Work(61, 95, 3);
             Work(96, 100, 4);
         },
         CoverTopDemote, 60, 101, "0" + Digits(40, '3') + "0"},
        {"an OVC top of eleven levels stays",
         [] {
             Work(61, 89, 3);
             Work(90, 100, 4);
         },
         CoverTopDemote, 60, 101, "0" + Digits(29, '3') + Digits(11, '4') + "0"},
        {"a lone FEW level at 180 goes", [] { Work(180, 180, 1); }, ThinLayerDrop, 179, 181, "000"},
        {"a FEW-SCT-FEW run stays",
         [] {
             Work(180, 180, 1);
             Work(181, 181, 2);
             Work(182, 182, 1);
         },
         ThinLayerDrop, 179, 183, "01210"},
        {"OVC at level 1 over a saturated station",
         [] {
             Work(1, 5, 4);
             DD(0, 0, 0);
             DD(1, 1, 0.2f);
             DD(2, 2, 0.3f);
         },
         FogLevelCheck, 0, 6, "0004440"},
        {"OVC at level 1 over a station that is not saturated",
         [] {
             Work(1, 5, 4);
             DD(0, 0, 0.1f);
             DD(1, 1, 0.2f);
         },
         FogLevelCheck, 0, 6, "0444440"},
        {"a gap too dry for overcast is bridged with SCT",
         [] {
             Work(26, 30, 4);
             Work(34, 40, 4);
             DD(30, 30, 2);
             DD(31, 33, 2);
             DD(34, 34, 1);
         },
         CloudGapBridge, 25, 41, "0444422224444444" "0"},
        {"a moist gap is bridged with OVC",
         [] {
             Work(26, 30, 4);
             Work(34, 40, 4);
             DD(30, 30, 2);
             DD(31, 33, 1);
             DD(34, 34, 1);
         },
         CloudGapBridge, 25, 41, "0" + Digits(15, '4') + "0"},
        {"a gap of 41 levels is never filled",
         [] {
             Work(26, 30, 4);
             Work(72, 80, 4);
             DD(26, 80, 1);
         },
         CloudGapBridge, 30, 72, "4" + Digits(41, '0') + "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The grid has to reach past level 183, the highest one compared.
        Grid(300);
        c.seed();
        c.step();
        EXPECT_EQ(Worked(c.from, c.to), c.want);
    }
}

TEST_F(CloudRulesTest, GenusFromDepthHeightAndLapseRate) {
    struct Case {
        const char* what;
        long base, top;  // the run's levels; the level above it is clear
        double lapse;    // deg C per 1000 ft
        const char* genus;
    };
    // The height of the top is that of the clear level above the run: levels 5 to 119 reach from
    // 500 to 12,000 ft. Levels 220 to 259 span 22,000 to 26,000 ft, so their centre at 24,000 ft
    // makes them CI at either lapse rate. NS and ST differ here only in the base, 1,500 against
    // 3,000 ft.
    const Case cases[] = {
        {"500-12,000 ft, unstable", 5, 119, -2.5, "CB"},
        {"1,500-5,000 ft, stable", 15, 49, -1.0, "NS"},
        {"3,000-5,000 ft, stable", 30, 49, -1.0, "ST"},
        {"7,000-8,000 ft, unstable", 70, 79, -2.5, "AC"},
        {"7,000-8,000 ft, stable", 70, 79, -1.0, "AS"},
        {"centred above 23,000 ft, unstable", 220, 259, -2.5, "CI"},
        {"centred above 23,000 ft, stable", 220, 259, -1.0, "CI"},
        {"low and unstable", 5, 29, -2.5, "CU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid(300);
        // Ten levels make 1000 ft, hence the division by 10: a lapse of -2.5 brings level 10 to
        // 17.5 deg C.
        for (long i = 0; i <= 300; ++i) Analysis.GridT(i) = static_cast<float>(20 + c.lapse * static_cast<double>(i) / 10);
        Work(c.base, c.top, 3);
        CloudTypes();
        ASSERT_EQ(Snd.CloudCount, 1);
        EXPECT_EQ(CloudRun.LayerGenus(1), c.genus);
    }
    // A lapse of exactly -1.8 deg C per 1000 ft is stratiform (deep and low: nimbostratus).
    Grid(300);
    // The run's levels are 10 to 59, so its lapse is taken up to level 60: -9 deg C over 5000 ft
    // is exactly -1.8 per 1000 ft. Setting these two levels is enough, as the temperatures between
    // them do not enter.
    Analysis.GridT(10) = 0;
    Analysis.GridT(60) = -9;
    Work(10, 59, 3);
    CloudTypes();
    EXPECT_EQ(CloudRun.LayerGenus(1), "NS");
}

// A one-level run directly above another run and under a third category is a layer of its own
// in the layer list; it gets its own genus and every layer above keeps its own.
TEST_F(CloudRulesTest, OneGenusPerLayerWhenAOneLevelRunFollowsAnother) {
    Grid(300);
    // Levels 10 to 15 hold BKN, OVC, one level of SCT and then clear air. A run followed directly
    // by another ends at that one's base, so BKN tops at 1200 ft, while the SCT level has base and
    // top at 1400 ft.
    const int16_t low[] = {3, 3, 4, 4, 2, 0};
    for (long k = 0; k < 6; ++k) Analysis.GridCover(10 + k) = low[k];
    // This high layer reveals a shift in the numbering: its genus is CI and the others are ST, so
    // a genus missed for the one-level run would move CI onto the wrong layer.
    Work(250, 252, 1);
    // CloudTypes finds the genus of each run and CloudCover builds the layer list. Both walk the
    // same cover and must number its runs alike, since a layer gets its genus by position.
    CloudTypes();
    CloudCover();
    ASSERT_EQ(Layers(), (std::vector<std::string>{"BKN 1000-1200", "OVC 1200-1400", "SCT 1400-1400", "FEW 25000-25200"}));
    std::vector<std::string> types;
    for (long k = 1; k <= Snd.CloudCount; ++k) types.push_back(Snd.CloudType(k));
    EXPECT_EQ(types, (std::vector<std::string>{"ST", "ST", "ST", "CI"}));
}

}  // namespace
}  // namespace velt
