// The cloud and precipitation scheme's routines on seeded 100-ft grids, and the whole scheme on
// small soundings.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/CloudScheme.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/CloudSchemeTestSupport.h"

namespace velt {
namespace {

using test::CloudSchemeTest;

TEST_F(CloudSchemeTest, CoverLimitsDependOnHeightAndNearTheGroundOnTemperature) {
    struct Case {
        double lvl;
        float t;
        CoverLimits want;
        double dd;
        const char* word;
    };
    const Case cases[] = {
        {31, 10, {0.5, 1.6, 3, 5.05}, 1.6, "BKN"},
        {149, -40, {0.5, 1.6, 3, 5.05}, 5.06, "SKC"},
        {200, 0, {1.25, 2.8, 4.75, 6.525}, 4.75, "SCT"},
        {250, 0, {2, 4, 6.5, 8}, 8, "FEW"},
        {400, 0, {2, 4, 6.5, 8}, 2, "OVC"},
        {0, 30, {0.1, 0.3, 0.9, 2.6}, 0.05, "OVC"},
        {0, -30, {0.1, 0.3, 0.9, 2.6}, 0.2, "BKN"},
        {5, 15, {0.1415, 0.4562, 1.1437, 2.8342}, 0.4, "BKN"},
        {5, 0, {0.1583, 0.49, 1.2, 2.9242}, 0.49, "BKN"},
        {15, -20, {0.2719, 0.8938, 1.8562, 3.675}, 1.0, "SCT"},
        {40, 0, {0.5, 1.6, 3, 5.05}, 0.5, "OVC"},
        {40, 0, {0.5, 1.6, 3, 5.05}, 3, "SCT"},
    };
    Grid(500);
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.lvl) + " dd " + std::to_string(c.dd));
        Analysis.GridT.fill(c.t);
        CoverLimits got;
        const int16_t cat = CoverFromDD(c.lvl, c.dd, &got);
        EXPECT_NEAR(got.OVC, c.want.OVC, 1e-4);
        EXPECT_NEAR(got.BKN, c.want.BKN, 1e-4);
        EXPECT_NEAR(got.SCT, c.want.SCT, 1e-4);
        EXPECT_NEAR(got.FEW, c.want.FEW, 1e-4);
        EXPECT_STREQ(CoverWord(cat), c.word);
    }
}

TEST_F(CloudSchemeTest, SaturationBaseHitsRecordTheFirstLevelOnly) {
    Grid(100);
    EXPECT_FALSE(IsSatBase(0));
    EXPECT_FALSE(CloudRun.SatBaseHit);
    EXPECT_EQ(CloudRun.FirstSatBase, 0);
    SatBaseAt({12, 40});
    EXPECT_FALSE(IsSatBase(13));
    EXPECT_FALSE(CloudRun.SatBaseHit);
    EXPECT_TRUE(IsSatBase(40));
    EXPECT_TRUE(IsSatBase(12));
    EXPECT_TRUE(CloudRun.SatBaseHit);
    EXPECT_EQ(CloudRun.FirstSatBase, 40);
}

TEST_F(CloudSchemeTest, HeightsBecomeGridLevelsHalvesToEven) {
    for (auto [h, lvl] : {std::pair{1250.0, 12}, {1350.0, 14}, {1249.0, 12}, {-40.0, 0}, {149999.0, 1500}})
        EXPECT_EQ(FtToGridLvl(h), lvl) << h;
    // The bias grows by 0.1 per condition met.
    EXPECT_FLOAT_EQ(WetBulbBias(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(WetBulbBias(21, 600), 0.3f);
    EXPECT_FLOAT_EQ(WetBulbBias(11, 6000), 0.8f);
}

// A flat depression just inside the dry limit falls through to the humidity test (a base at L);
// just outside it is a dry start that finds nothing.
TEST_F(CloudSchemeTest, BaseSearchDryLimitGrowsWithHeight) {
    struct Case {
        long L;
        double lim;
    };
    for (const Case& c : {Case{10, 4}, Case{11, 4.5}, Case{150, 5}, Case{151, 5.52}, Case{200, 6.5}, Case{250, 7.5},
                          Case{251, 8}}) {
        for (double off : {0.09, 0.11}) {
            SCOPED_TRACE("L " + std::to_string(c.L) + " dd " + std::to_string(c.lim + off));
            Grid(300, 10, static_cast<float>(c.lim + off), 5, 98);
            long base = 7, stop = 0;
            const bool found = FindCloudBase(c.L, base, stop);
            EXPECT_EQ(found, off < 0.1);
            EXPECT_EQ(base, found ? c.L : 0);
            EXPECT_EQ(stop, c.L);
        }
    }
}

TEST_F(CloudSchemeTest, BaseSearchCases) {
    long base = 0, stop = 0;
    // A moist level above level 1.
    Grid(300, 10, 8);
    Moist(40, 60);
    EXPECT_TRUE(FindCloudBase(45, base, stop));
    EXPECT_EQ(base, -999);

    // Level 1 in a moist layer, the depression not rising to level 3.
    for (bool level4Moist : {true, false}) {
        Grid(300, 10, 1);
        Moist(1, 3);
        if (level4Moist) Moist(4, 4);
        Moist(5, 8);
        EXPECT_TRUE(FindCloudBase(1, base, stop));
        EXPECT_EQ(base, level4Moist ? 6 : -999);
    }

    // A dry start whose level below is already drier than the threshold.
    Grid(300, 10, 2);
    Analysis.GridDD(4) = 4.5f;
    Analysis.GridDD(5) = 5.6f;
    EXPECT_TRUE(FindCloudBase(5, base, stop));
    EXPECT_EQ(base, 5);

    // A saturated start: not a steady moistening; the first fallback takes L.
    Grid(300, 10, 3);
    Analysis.GridDD(30) = 0.02f;
    Analysis.GridDD(31) = 0.01f;
    Analysis.GridDD(32) = 0.01f;
    EXPECT_TRUE(FindCloudBase(30, base, stop));
    EXPECT_EQ(base, 30);
    Analysis.GridDD(30) = 0.04f;
    EXPECT_FALSE(FindCloudBase(30, base, stop));
    EXPECT_EQ(base, 0);
}

TEST_F(CloudSchemeTest, CloudTopSearch) {
    Grid(300, 10, 1, -0.5);
    EXPECT_EQ(FindCloudTop(294), 300);
    EXPECT_EQ(FindCloudTop(299), 300);
    // A depression above 5 under a rising saturation deficit from level 199.
    for (long j = 199; j <= 300; ++j) Analysis.GridSatDep(j) = 0.1f * static_cast<float>(j - 198);
    Analysis.GridDD(201) = 5.5f;
    EXPECT_EQ(FindCloudTop(195), 201);
    Analysis.GridDD(201) = 4.9f;
    EXPECT_NE(FindCloudTop(195), 201);
}

TEST_F(CloudSchemeTest, MoistLayersNeedTenLevels) {
    // Temperature and dew point falling together by 0.5 deg C per level at a depression of 1,
    // until the depression jumps to 2.
    struct Case {
        long jump;
        int count;
    };
    for (const Case& c : {Case{11, 0}, Case{12, 1}}) {
        SCOPED_TRACE("jump at " + std::to_string(c.jump));
        Grid(60);
        for (long i = 0; i <= 60; ++i) Analysis.GridT(i) = 20 - 0.5f * static_cast<float>(i);
        DD(0, c.jump - 1, 1);
        DD(c.jump, 60, 2);
        MoistLayers();
        ASSERT_EQ(CloudRun.MoistLayerCount, c.count);
        if (c.count == 1) {
            EXPECT_EQ(CloudRun.MoistLayerTab(1, 1), 0);
            EXPECT_EQ(CloudRun.MoistLayerTab(1, 2), 10);
            EXPECT_EQ(CloudRun.MoistLayerTab(0, 2), 10);
            EXPECT_TRUE(CloudRun.GridMoist(10));
            EXPECT_FALSE(CloudRun.GridMoist(11));
        } else {
            EXPECT_EQ(CloudRun.MoistLayerTab(0, 2), 0);
            EXPECT_FALSE(CloudRun.GridMoist(0));
        }
    }
    // Ten levels or fewer: no scan at all.
    Grid(10);
    for (long i = 0; i <= 10; ++i) Analysis.GridT(i) = 20 - 0.5f * static_cast<float>(i);
    DD(0, 10, 1);
    MoistLayers();
    EXPECT_EQ(CloudRun.MoistLayerCount, 0);
}

TEST_F(CloudSchemeTest, SaturationBases) {
    struct Case {
        const char* what;
        long upper;      // where the deficit turns negative again above the surface fog
        float rise;      // depression at levels 3 and 4 (levels 0..2 at 0)
        std::vector<int32_t> want;
    };
    const Case cases[] = {
        {"fog, second base 7 levels up", 8, 0.2f, {1}},
        {"fog, second base 11 levels up", 12, 0.2f, {1, 12}},
        {"fog with the depression rising by 0.3", 12, 0.3f, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid(40, 10, 0, 0.1f);
        SD(0, 2, -0.1f);
        SD(c.upper, 40, -0.1f);
        DD(3, 4, c.rise);
        SatBases();
        std::vector<int32_t> got;
        for (long k = 1; k <= CloudRun.SatBaseCount; ++k) got.push_back(CloudRun.SatBaseLvls(k));
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(CloudSchemeTest, LayerSearchPlacesTheNextSearchByTheCoverAboveTheLastTop) {
    // An overcast layer from a saturation base at 20 to 50, candidate bases at 54 and 61.
    for (bool overcastAt60 : {true, false}) {
        SCOPED_TRACE(overcastAt60 ? "level 60 OVC" : "level 60 clear");
        Grid(200, 10, 9.5f, 5);
        CloudRun.TropoGridLvl = 0;
        DD(20, 49, 0);
        SD(20, 49, -0.5f);
        DD(54, 61, overcastAt60 ? 0.0f : 9.5f);
        DD(54, 54, 0);
        DD(61, 61, 0);
        SatBaseAt({20, 54, 61});
        CloudPipe();
        for (long i = 20; i <= 50; ++i) ASSERT_EQ(Analysis.GridCloud(i), 4) << i;
        EXPECT_EQ(LowestCloudAbove(50), overcastAt60 ? 54 : 61);
        EXPECT_EQ(LowestCloudAbove(0), 20);
    }
    // Six levels: the search has no room.
    Grid(6, 10, 0, -1);
    SatBaseAt({1, 2});
    CloudPipe();
    EXPECT_EQ(LowestCloudAbove(0), -1);
}

TEST_F(CloudSchemeTest, LowOvercastBaseMovesUpWhenTheStationIsSaturated) {
    for (float dd2 : {0.0f, 0.05f}) {
        SCOPED_TRACE("depression at level 2 " + std::to_string(dd2));
        Grid(100, 10, 9.5f, 5);
        CloudRun.TropoGridLvl = 0;
        DD(0, 30, 0);
        DD(2, 2, dd2);
        SD(0, 30, -0.5f);
        SatBaseAt({1});
        CloudPipe();
        EXPECT_EQ(LowestCloudAbove(0), dd2 == 0 ? 3 : 1);
        EXPECT_EQ(Analysis.GridCloud(20), 4);
    }
}

TEST_F(CloudSchemeTest, LayerDryingAtTheBaseGivesTheBaseDepression) {
    Grid(100, 10, 2);
    Analysis.GridDD(10) = 1.25f;
    CloudRun.PipeBase = 10;
    CloudRun.DryLvl = 0;
    float a = -1;
    EXPECT_TRUE(LayerDrying(10, a));
    EXPECT_FLOAT_EQ(a, 1.25f);
    // A level much drier than the lowest quarter of the layer has dried out: a stays.
    Analysis.GridDD(14) = 3;
    a = -1;
    EXPECT_FALSE(LayerDrying(14, a));
    EXPECT_FLOAT_EQ(a, -1);
}

TEST_F(CloudSchemeTest, OvercastMoistLayerIsFilledToItsTop) {
    Grid(100, 10, 0.2f);
    CloudRun.MoistLayerCount = 1;
    CloudRun.MoistLayerTab(1, 1) = 30;
    CloudRun.MoistLayerTab(1, 2) = 40;
    CloudRun.PipeTop = 45;
    for (long i = 30; i <= 45; ++i) Analysis.GridCloud(i) = 2;
    long top = 0;
    int16_t cat = 0;
    SetLayerCover(32, 2, top, cat);
    EXPECT_EQ(top, 40);
    EXPECT_EQ(cat, 4);
    for (long i = 32; i <= 40; ++i) EXPECT_EQ(Analysis.GridCloud(i), 4) << i;
    for (long i = 41; i <= 45; ++i) EXPECT_EQ(Analysis.GridCloud(i), 0) << i;
    EXPECT_EQ(Analysis.GridCloud(31), 2);
}

TEST_F(CloudSchemeTest, LayerListFromTheCoverProfile) {
    struct Case {
        const char* what;
        long gridLvl;
        long first;
        std::vector<int16_t> cover;
        std::vector<std::string> layers;
        int32_t ceiling;
    };
    const Case cases[] = {
        {"touching runs share a level", 20, 4, {0, 2, 2, 3, 3, 0}, {"SCT 500-700", "BKN 700-800"}, 700},
        {"a FEW run from level 1", 20, 1, {1, 1, 0}, {"FEW 100-200"}, -999},
        {"FEW below OVC below BKN", 20, 1, {1, 0, 4, 4, 0, 3, 0}, {"FEW 100-100", "OVC 300-400", "BKN 600-600"}, 300},
        {"all clear", 20, 1, {0, 0, 0}, {}, -999},
        {"a grid of two levels", 2, 1, {4, 4}, {}, -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid(c.gridLvl);
        Analysis.GridCover.fill(0);
        for (std::size_t k = 0; k < c.cover.size(); ++k) Analysis.GridCover(c.first + static_cast<long>(k)) = c.cover[k];
        Analysis.Ceiling = 1234;
        CloudCover();
        EXPECT_EQ(Layers(), c.layers);
        EXPECT_EQ(Analysis.Ceiling, c.ceiling);
        for (long k = 1; k <= Snd.CloudCount; ++k) EXPECT_EQ(Snd.CloudType(k), "");
    }
}

// A sounding of two pressure levels gets the clean-up and the wet-bulb temperatures only.
TEST_F(CloudSchemeTest, TwoLevelSoundingStillGetsItsWetBulbTemperatures) {
    SetSounding({{900, 14, 10}, {800, 6, 0}}, {}, 300);
    Pgm.VICAPSmode = 0;
    VeltCalc(0);
    const float without = Analysis.Tw850;
    ASSERT_NE(without, 0.0f);
    ASSERT_NE(without, 999.9f);
    SetSounding({{900, 14, 10}, {800, 6, 0}}, {}, 300);
    Pgm.VICAPSmode = -1;
    Analysis.GridLvl = 77;
    VeltCalc(0);
    EXPECT_EQ(Analysis.Tw850, without);
    EXPECT_EQ(Snd.CloudCount, 0);
    EXPECT_EQ(Snd.CloudAmount.ubound(), 0);
    EXPECT_EQ(Analysis.GridLvl, 77);
}

// Dew points missing above 900 mb: the depression grows linearly in pressure toward 100 at the
// top level, and the wet-bulb temperature, with nothing above to reach for, stays at 900 mb's.
TEST_F(CloudSchemeTest, MissingDewPointsAloftAreInterpolatedTowardTheTop) {
    SetSounding({{1000, 20, 15}, {900, 12, 7}, {800, 5, 999.9f}, {700, -2, 999.9f}}, {}, 100);
    Pgm.VICAPSmode = 0;
    VeltCalc(0);
    LevelGrid();
    ASSERT_GT(Analysis.GridLvl, 60);
    const float w1 = Analysis.WetBulbT(2);
    int checked = 0;
    for (long i = 0; i < Analysis.GridLvl; ++i) {
        const double P = GetPRESS(Snd.ElevM + 0.3048 * 100 * static_cast<double>(i));
        if (P >= 900) continue;
        SCOPED_TRACE("level " + std::to_string(i));
        const double want = 5 + (100 - 5) * (P - 900) / (700 - 900);
        EXPECT_NEAR(Analysis.GridDD(i), want, 0.05 + 1e-4);
        EXPECT_NEAR(Analysis.GridDD(i) * 10, std::round(Analysis.GridDD(i) * 10), 1e-3);
        EXPECT_FLOAT_EQ(CloudRun.GridTw(i), w1);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// Where the LCL lies against the dew point and the temperature of its grid level; an LCL above
// the grid counts as left of the dew point.
TEST_F(CloudSchemeTest, LclSideFromTheGridLevelOfTheLcl) {
    SetPlainSounding();
    Pgm.VICAPSmode = 0;
    VeltCalc(0);
    struct Case {
        int32_t lvl;
        float tempOffset;  // from the grid temperature at the level
        const char* side;
    };
    for (const Case& c : {Case{10, 0.5f, "right"}, Case{10, -0.5f, "middle"}, Case{10, -30, "left"},
                          Case{1501, 100, "left"}}) {
        SCOPED_TRACE(std::to_string(c.lvl) + " " + c.side);
        CloudRun.LclLvl = c.lvl;
        CloudRun.LclSide = "none";
        CloudRun.LclTemp = 0;
        LevelGrid();
        ASSERT_LT(Analysis.GridLvl, 1501);
        ASSERT_GT(Analysis.GridDD(10), 1.0f);
        if (c.lvl <= Analysis.GridLvl) CloudRun.LclTemp = Analysis.GridT(c.lvl) + c.tempOffset;
        LevelGrid();
        EXPECT_EQ(CloudRun.LclSide, c.side);
    }
}

// The parcel settings the scheme changes for its own surface parcel are put back.
TEST_F(CloudSchemeTest, KeyLevelsPutTheParcelSettingsBack) {
    SetPlainSounding();
    Pgm.VICAPSmode = -1;
    Pgm.CCLMeanLayer = 50;
    Pgm.CAPETempBase = 2;
    VeltCalc(0);
    EXPECT_EQ(Pgm.CCLMeanLayer, 50);
    EXPECT_EQ(Pgm.CAPETempBase, 2);
    EXPECT_GT(Analysis.GridLvl, 100);
    EXPECT_EQ(Analysis.GridT.ubound(), Analysis.GridLvl);
}

}  // namespace
}  // namespace velt
