// The cloud layers of small profiles whose level heights are set directly: the cover of a
// spread or of a supplied fraction, how levels join into layers, the forms, the ceiling, the
// largest cover and the cover of entered layers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/CloudLayers.h"
#include "analysis/CloudTable.h"
#include "analysis/tests/ThermoTestSupport.h"
#include "core/settings/FogLayerSettings.h"

namespace velt {
namespace {

// Marks a missing dew point; the last ceiling case gives it to both levels above its cloud.
constexpr float kNoDew = 999.9f;
// Added to the height above ground of each level to make the stored height. The expected bases and
// tops stay above ground: a level 500 ft up is stored at 1500 ft and its base reads 499.
constexpr float kElevF = 1000;

struct Level {
    float T, Td;
    int32_t agl;  // feet above ground
};

// The routines under test work on program-wide state: Profile fills it, CloudFind or CloudFinding
// changes it, and Layers turns the resulting arrays into text that a test can compare in one step.
class CloudLayersTest : public test::ThermoTest {
protected:
    void SetUp() override {
        test::ThermoTest::SetUp();
        // Cleared here and again in TearDown, because the largest-cover test sets a fog height
        // that must not reach another test. VICAPSmode at 0 lets CloudFind look for layers itself;
        // at -1 it keeps those already in Snd.
        FogLayers = {};
        Pgm.VICAPSmode = 0;
    }
    void TearDown() override {
        FogLayers = {};
        test::ThermoTest::TearDown();
    }

    // The levels from the ground up, pressures falling 10 mb a level from 1000 mb, the station
    // at 1000 ft, the layer arrays sized as the analysis run sizes them.
    static void Profile(const std::vector<Level>& levels) {
        std::vector<test::LevelRow> rows;
        // The row count before each push sets the pressure: 1000 mb for the first level, 990 for
        // the second, 980 for the third. The levels must therefore be listed from the ground up.
        for (const Level& l : levels)
            rows.push_back({1000.0f - 10.0f * static_cast<float>(rows.size()), l.T, l.Td,
                            static_cast<int32_t>(kElevF) + l.agl});
        test::SetLevels(rows);
        Analysis.AllLvl = Snd.PresLvl;  // merged levels: GetHeight answers
        Snd.ElevF = kElevF;
        Snd.CloudMode = "AUTO";
        // CloudFind cuts these arrays down to the layers it found, so each profile has to size
        // them again. Otherwise the second case of a loop would start with arrays as short as the
        // first case's result.
        for (auto* a : {&Snd.CloudType, &Snd.CloudAmount}) a->redim(100);
        for (auto* a : {&Snd.CloudBase, &Snd.CloudTop}) a->redim(100);
    }

    // Each layer as "type amount base-top".
    static std::vector<std::string> Layers() {
        std::vector<std::string> out;
        // Layers count from 1, and CloudCount, not the array size, ends the list: with the scheme
        // on, the arrays keep 100 elements for a single layer.
        for (long k = 1; k <= Snd.CloudCount; ++k)
            out.push_back(Snd.CloudType(k) + " " + Snd.CloudAmount(k) + " " + std::to_string(Snd.CloudBase(k)) +
                          "-" + std::to_string(Snd.CloudTop(k)));
        return out;
    }
};

using LayerList = std::vector<std::string>;

TEST_F(CloudLayersTest, TheSpreadGivesTheCoverAndItsPercentage) {
    struct Case {
        float spread;
        LayerList layers;
        float percent;
    } cases[] = {
        {0.6f, {"ST OVC 499-501"}, 100}, {1.6f, {"ST BKN 499-501"}, 70}, {3.0f, {"ST SCT 499-501"}, 40},
        {5.0f, {"ST FEW 499-501"}, 10},  {5.01f, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        Profile({{c.spread, -20, 0}, {c.spread, 0, 500}, {c.spread, -20, 1000}});
        CloudFind();
        EXPECT_EQ(Layers(), c.layers);
        EXPECT_EQ(Snd.CLOUDFRAC(2), c.percent);
        // The outer levels have a dew point of -20, so their spread is 20 more than the case's and
        // they are clear. The array ends at 3, one element per level.
        EXPECT_EQ(Snd.CLOUDFRAC(1), 0);
        EXPECT_EQ(Snd.CLOUDFRAC.ubound(), 3);
    }
}

// With the supplied column in use the spread does not count and the column stays as read; with
// it not in use the spread counts and the column still stays as read.
TEST_F(CloudLayersTest, ASuppliedFractionGivesTheCoverWhenItIsUsed) {
    struct Case {
        int16_t mode;
        float fraction;
        LayerList layers;
    } cases[] = {
        {-1, 100, {"ST OVC 499-501"}}, {-1, 60, {"ST SCT 499-501"}}, {-1, 20, {"ST FEW 499-501"}},
        {-1, 0, {}},                   {-1, 99, {"ST BKN 499-501"}}, {0, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        // A spread of 30 at every level is clear by itself, so a layer can come only from the
        // supplied fraction.
        Profile({{10, -20, 0}, {10, -20, 500}, {10, -20, 1000}});
        // CloudFracFlag is -1 in every case, so CFRLmode alone decides: 100 percent gives OVC at
        // -1 and no layer at 0.
        Pgm.CFRLmode = c.mode;
        Snd.CloudFracFlag = -1;
        Snd.CLOUDFRAC.redim(3);
        Snd.CLOUDFRAC(2) = c.fraction;
        CloudFind();
        EXPECT_EQ(Layers(), c.layers);
        EXPECT_EQ(Snd.CLOUDFRAC(2), c.fraction);
    }
}

TEST_F(CloudLayersTest, LevelsJoinIntoLayersWithTheirFormsAndTheCeiling) {
    struct Case {
        const char* name;
        std::vector<Level> levels;
        LayerList layers;
        int32_t ceiling;
    };
    // Saturated levels at `heights` (ft) cooling 3 deg C per 1000 ft, a clear level above.
    auto cooling = [](std::vector<int32_t> heights, int32_t clearAt) {
        // The ground level is clear with a spread of 20. The given heights get equal temperature
        // and dew point, so a spread of 0 and OVC: at 7000 ft both are 20 - 21 = -1. The closing
        // level is again 20 apart and ends the cloud.
        std::vector<Level> l{{20, 0, 0}};
        for (int32_t h : heights) l.push_back({20 - 0.003f * h, 20 - 0.003f * h, h});
        l.push_back({20 - 0.003f * clearAt, 0 - 0.003f * clearAt, clearAt});
        return l;
    };
    // Spreads of 0, 1, 2 and 4 stand for OVC, BKN, SCT and FEW. Levels at 1000 and 1501 ft meet at
    // 1250.5, rounded to the even 1250; a clear level between them leaves the edges at 1001 and
    // 1500. Cloud at 7000 ft is AC in a cooling column and AS in one of constant temperature. The
    // ceiling is the base of the lowest BKN or OVC layer, else -999.
    const Case cases[] = {
        {"a cloudy lowest level alone", {{10, 10, 0}, {10, -10, 500}, {10, -10, 1000}}, {}, -999},
        {"two labels under 2 ft apart",
         {{10, -10, 0}, {10, 10, 1000}, {9.9f, 8.9f, 1001}, {9.9f, -10, 2000}},
         {"ST BKN 999-1002"},
         999},
        {"neighbours without a level between meet halfway, halves to even",
         {{10, -10, 0}, {10, 10, 1000}, {10, 9, 1501}, {10, -10, 3000}},
         {"ST OVC 999-1250", "ST BKN 1250-1502"},
         999},
        {"a clear level between keeps the gap",
         {{10, -10, 0}, {10, 10, 1000}, {10, -10, 1200}, {10, 9, 1501}, {10, -10, 3000}},
         {"ST OVC 999-1001", "ST BKN 1500-1502"},
         999},
        {"a deep low stratus is nimbostratus",
         {{10, -10, 0}, {10, 10, 1001}, {10, 10, 2000}, {10, 10, 3000}, {10, 10, 4000}, {10, 10, 4999},
          {10, -10, 6000}},
         {"NS OVC 1000-5000"},
         1000},
        {"a deep low cumulus is cumulonimbus", cooling({1501, 3000, 5000, 7000, 9000, 11999}, 13000),
         {"CB OVC 1500-12000"}, 1500},
        {"middle cumulus", cooling({7000}, 8000), {"AC OVC 6999-7001"}, 6999},
        {"middle stratus", {{10, -10, 0}, {10, 10, 7000}, {10, -10, 8000}}, {"AS OVC 6999-7001"}, 6999},
        {"high cloud", {{10, -10, 0}, {10, 10, 24000}, {10, -10, 25000}}, {"CI OVC 23999-24001"}, 23999},
        {"few and scattered make no ceiling",
         {{10, -10, 0}, {10, 6, 1000}, {10, -10, 2000}, {10, 8, 3000}, {10, -10, 4000}},
         {"ST FEW 999-1001", "ST SCT 2999-3001"},
         -999},
        {"the first broken layer is the ceiling",
         {{10, -10, 0}, {10, 8, 1000}, {10, -10, 2000}, {10, 9, 3000}, {10, -10, 4000}},
         {"ST SCT 999-1001", "ST BKN 2999-3001"},
         2999},
        {"no dew point above: the cover's first letters are the type",
         {{10, -10, 0}, {10, 10, 1000}, {10, kNoDew, 2000}, {10, kNoDew, 3000}},
         {"OV OVC 999-1001"},
         999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile(c.levels);
        // A value no case expects, so a ceiling of -999 shows that CloudFind wrote it even when it
        // found no layer.
        Analysis.Ceiling = 12345;
        CloudFind();
        EXPECT_EQ(Layers(), c.layers);
        EXPECT_EQ(Analysis.Ceiling, c.ceiling);
        EXPECT_EQ(Snd.CloudType.ubound(), Snd.CloudCount);
        EXPECT_EQ(Snd.CloudTop.ubound(), Snd.CloudCount);
    }
}

TEST_F(CloudLayersTest, TheScanStopsAtAHundredLayers) {
    std::vector<Level> l{{10, -10, 0}};
    // Each cloudy level has a clear one 500 ft above it, so none of them join and the profile
    // holds 101 separate layers, one more than the arrays can take.
    for (int32_t k = 1; k <= 101; ++k) {
        l.push_back({10, 10, 1000 * k});
        l.push_back({10, -10, 1000 * k + 500});
    }
    Profile(l);
    CloudFind();
    ASSERT_EQ(Snd.CloudCount, 100);
    // The hundredth cloudy level lies at 100000 ft and its base 1 ft lower. The scan thus keeps
    // the lowest hundred layers and leaves out the one at 101000 ft.
    EXPECT_EQ(Snd.CloudBase(100), 99999);
}

TEST_F(CloudLayersTest, TheLargestCoverCountsLayersThatReachTheFogHeightFromLowEnough) {
    struct Case {
        const char* name;
        int32_t agl;    // one overcast level
        int16_t cover;  // CloudCoverMax
    } cases[] = {
        {"top exactly at the fog height", 1249, 4},
        {"top 1 ft under it", 1248, 0},
        {"base at 15000 ft", 15001, 4},
        {"base at 15001 ft", 15002, 0},
    };
    // The setting is in metres: 381 / 0.3048 = 1250 ft. A level at 1249 ft has its top at 1250 and
    // counts; one at 1248 ft tops out at 1249 and does not.
    FogLayers.FogMaxHeight = 381;  // 1250 ft
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile({{10, -10, 0}, {10, 10, c.agl}, {10, -10, c.agl + 1000}});
        CloudFind();
        ASSERT_EQ(Snd.CloudCount, 1);
        EXPECT_EQ(Analysis.CloudCoverMax, c.cover);
    }
    // Of several layers the largest cover; a scattered one over a few.
    Profile({{10, -10, 0}, {10, 6, 2000}, {10, -10, 3000}, {10, 8, 4000}, {10, -10, 5000}});
    // Spreads of 4 and 2 give FEW below SCT. The covers rank from 1 for FEW to 4 for OVC, so the
    // result is 2, not the cover of the lowest layer.
    CloudFind();
    EXPECT_EQ(Analysis.CloudCoverMax, 2);
}

// With the cloud and precipitation scheme on, its layers stand and only the largest cover is
// taken from them.
TEST_F(CloudLayersTest, WithTheSchemeOnOnlyTheLargestCoverIsFound) {
    // This saturated column would give an OVC layer if it were scanned, so the seeded BKN layer
    // can survive only when the scan is skipped.
    Profile({{10, 10, 0}, {10, 10, 500}, {10, 10, 1000}});
    Pgm.VICAPSmode = -1;
    Snd.CloudCount = 1;
    Snd.CloudType(1) = "AC";
    Snd.CloudAmount(1) = "BKN";
    Snd.CloudBase(1) = 100;
    Snd.CloudTop(1) = 4000;
    Analysis.Ceiling = 100;
    CloudFind();
    EXPECT_EQ(Layers(), (LayerList{"AC BKN 100-4000"}));
    EXPECT_EQ(Analysis.Ceiling, 100);
    EXPECT_EQ(Analysis.CloudCoverMax, 3);
    // Cutting the arrays to the layer count belongs to the scan, so here they keep their full
    // size.
    EXPECT_EQ(Snd.CloudType.ubound(), 100);
}

TEST_F(CloudLayersTest, EnteredLayersGiveTheCoverOfEachLevelTheLaterOneWinning) {
    // A spread of 10 is clear at every level, so any cover found comes from the entered layers.
    Profile({{10, 0, 0}, {10, 0, 1500}, {10, 0, 2500}, {10, 0, 3500}, {10, 0, 5000}});
    Snd.CloudMode = "MANUAL";
    Snd.CloudCount = 2;
    Snd.CloudAmount(1) = "SCT";
    Snd.CloudBase(1) = 1000;
    Snd.CloudTop(1) = 3000;
    Snd.CloudAmount(2) = "OVC";
    Snd.CloudBase(2) = 2000;
    Snd.CloudTop(2) = 4000;
    Snd.CloudFracFlag = -1;  // a supplied column gives way to the entered layers
    Snd.CLOUDFRAC.redim(5);
    // No cover category has 55 percent, so an element left over from the supplied column would
    // show.
    Snd.CLOUDFRAC.fill(55);
    Analysis.Ceiling = 777;
    CloudFinding();
    // The leading 0 is padding, since CLOUDFRAC counts from 1. The level at 2500 ft lies in both
    // layers and takes 100 from the second, not 40 from the first; those at 0 and 5000 ft lie in
    // neither.
    const float want[] = {0, 0, 40, 100, 100, 0};
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(Snd.CLOUDFRAC(i), want[i]) << i;
    EXPECT_EQ(Snd.CloudCount, 2);
    EXPECT_EQ(Analysis.Ceiling, 777);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// Bases and tops in feet, layers 1..n.
vb::Array<int32_t> Feet(std::initializer_list<int32_t> values) {
    vb::Array<int32_t> a;
    a.redim(static_cast<long>(values.size()));
    long i = 0;
    // The index is raised before use, so the first value becomes layer 1. An empty list leaves an
    // upper bound of 0, which the check receives as its layer count.
    for (int32_t v : values) a(++i) = v;
    return a;
}

TEST(CloudTable, TheLayerCheckWantsLayersFromTheLowestUpWithTopsNotBelowTheirBases) {
    const std::string overlap12 =
        "Cloud layers can not overlap, however\radjacent base/tops can be identical.\r\n\r\nFix cloud levels 1 or 2 "
        "before continuing.";
    // An empty text means that the layers are accepted. Each base is held against the top of the
    // layer entered before it: 2900 is below 3000, and so is 1000 below 6000 when the layers are
    // entered downward. In the case with both faults layer 1 is upside down, yet the message names
    // layers 2 and 3.
    const struct {
        const char* what;
        vb::Array<int32_t> base, top;
        std::string problem;
    } cases[] = {
        {"adjacent layers", Feet({1000, 3000}), Feet({3000, 5000}), ""},
        {"a base 100 ft into the layer below", Feet({1000, 2900}), Feet({3000, 5000}), overlap12},
        {"entered from the highest down", Feet({5000, 1000}), Feet({6000, 2000}), overlap12},
        {"a top equal to its base", Feet({1000}), Feet({1000}), ""},
        {"a top below its base", Feet({1000}), Feet({900}),
         "Cloud tops must be higher than cloud bases.\r\n\r\nFix cloud level 1 before continuing."},
        // The overlaps of all layers come before the thickness of any.
        {"both faults", Feet({1000, 4000, 7000}), Feet({900, 8000, 7500}),
         "Cloud layers can not overlap, however\radjacent base/tops can be identical.\r\n\r\nFix cloud levels 2 or 3 "
         "before continuing."},
        {"no layers", Feet({}), Feet({}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CloudLayerProblem(c.base, c.top, c.base.ubound()), c.problem);
    }
}

TEST(CloudTable, HeightBoxesKeepTheirDigitsAndShowHundredsOfFeet) {
    const struct {
        const char* typed;
        long value;
        const char* shown;
    } cases[] = {{"1a2", 12, "12"}, {"0", 0, ""}, {"007", 7, "7"}, {"", 0, ""}, {"x", 0, ""}, {"999", 999, "999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Characters other than digits are dropped, so "1a2" reads as 12, and a text without
        // digits reads as 0. Zero is shown as an empty box, so the two calls do not always give
        // back what was typed.
        EXPECT_EQ(CloudBoxDigits(c.typed), c.value);
        EXPECT_EQ(CloudBoxText(c.value), c.shown);
    }
    EXPECT_EQ(CloudHeightShown(1200), "12");
    // 12.5 hundreds go up to 13 here, unlike the layer heights above, whose halves go to the even
    // number. A height of 0 is shown as "0", not as an empty text.
    EXPECT_EQ(CloudHeightShown(1250), "13");
    EXPECT_EQ(CloudHeightShown(0), "0");
}

}  // namespace
}  // namespace velt
