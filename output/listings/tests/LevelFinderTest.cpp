// The level procedures of the listings: the ducting test, the level finder, the analyses
// listing's text pieces, the lightning marker and the turbulence probability; and the grids'
// copy text and popup states.
#include <gtest/gtest.h>

#include "analysis/LevelArrays.h"
#include "output/listings/LevelFinder.h"
#include "output/listings/ListGrid.h"
#include "output/listings/tests/ListingTestSupport.h"

namespace velt::test {
namespace {

using LevelFinderTest = ListingTest;

// Two merged levels, the upper one `dz` metres above the lower, with their refractivities.
void TwoLevels(float upperN, float lowerN, double dzMetres) {
    Analysis.AllLvl = 2;
    SetCalcArrays(2);
    Snd.HT.redim(2);
    Snd.HT(1) = 1000;
    Snd.HT(2) = 1000 + dzMetres / 0.3048;
    Analysis.AllRefracN(1) = lowerN;
    Analysis.AllRefracN(2) = upperN;
}

TEST_F(LevelFinderTest, DuctMarksARefractivityFallSteeperThanTheThreshold) {
    struct Case {
        float upper, lower;
        double dz;
        int16_t threshold;
        bool traps;
    };
    const Case cases[] = {
        {320, 340, 100, 157, true},    // 200 N units per km
        {320, 330, 100, 157, false},   // 100
        {320, 340, 100, 250, false},   // 200 is below a higher threshold
        {320, 400, 0, 157, false},     // two levels at one height never trap
        {340, 320, 100, 157, false},   // refractivity rising with height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.upper) + " over " + std::to_string(c.lower));
        TwoLevels(c.upper, c.lower, c.dz);
        Pgm.DuctingThreshold = c.threshold;
        Words.MSG = "left over";
        EXPECT_EQ(Duct(2, 1, ""), c.traps);
        EXPECT_EQ(Words.MSG, c.traps ? "yes" : "");
    }
}

TEST_F(LevelFinderTest, TurbulencePercentFromTheRichardsonNumber) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "100%"}, {0.25f, "100%"}, {1, " 92%"}, {5.25f, " 50%"}, {10.25f, "  0%"}, {20, "  0%"}};
    Analysis.AllLvl = 1;
    SetCalcArrays(1);
    for (const auto& [ri, text] : cases) {
        Analysis.RiLvl(1) = ri;
        EXPECT_EQ(TurbulencePercent(1), text) << ri;
    }
}

TEST_F(LevelFinderTest, KnotsToMilesPerHour) {
    EXPECT_EQ(KnotsToMph(50), 58);
    EXPECT_EQ(KnotsToMph(0), 0);
    EXPECT_EQ(KnotsToMph(100), 115);  // 115.155, not 115.078 x 100 rounded up
}

TEST_F(LevelFinderTest, FormatLevelPadsItsFields) {
    Snd.ElevF = 400;
    EXPECT_EQ(FormatLevel(850, 12.3, 4800), " 850 mb   12.3 C   4800 ft  ( 5200ft)");
    EXPECT_EQ(FormatLevel(500, -999, 17600), " 500 mb  17600 ft  (18000ft)");
    EXPECT_EQ(FormatLevel(1000, -5, 0), "1000 mb   -5.0 C      0 ft  (  400ft)");
}

TEST_F(LevelFinderTest, CloudLightningMarkNeedsAMoistConvectiveLevelHighEnough) {
    struct Case {
        double aboveGround;
        const char* cat;
        float t, td;
        const char* mark;
    };
    const Case cases[] = {
        {3000, "CB", -2, -4, "Lightning"},
        {2999, "CB", -2, -4, ""},          // below 3000 ft
        {5000, "CU mod", 8, 7, "Lightning"},
        {5000, "AC", -2, -4, ""},          // not a convective cloud
        {5000, "CB", -9, -10, ""},         // colder than -8
        {5000, "CB", 2, -3.5f, ""},        // depression of 5.5
        {5000, "CB", 2, -3, "Lightning"},  // depression of 5.0
        {5000, "CB", 0, 999.9f, ""},       // no dew point
    };
    Snd.ElevF = 1200;
    Analysis.AllLvl = 1;
    SetCalcArrays(1);
    Snd.HT.redim(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cat + std::string(" ") + std::to_string(c.aboveGround));
        Snd.HT(1) = 1200 + c.aboveGround;
        Analysis.BOLTcat_s(1) = c.cat;
        Analysis.AllTMP(1) = c.t;
        Analysis.AllDPT(1) = c.td;
        EXPECT_EQ(CloudLightningMark(1), c.mark);
    }
}

// A surface inversion below freezing under a warm layer: 1000 mb -2, 900 mb 3, 800 mb 0,
// 700 mb -6, 600 mb -12, station 300 ft high.
void InversionSounding() {
    const float p[] = {1000, 900, 800, 700, 600}, t[] = {-2, 3, 0, -6, -12};
    const int32_t h[] = {300, 3200, 6400, 9900, 13800};
    Snd.PresLvl = 5;
    Snd.PRS.redim(5);
    Snd.TMP.redim(5);
    Analysis.LvlHgt.redim(5);
    for (long k = 1; k <= 5; ++k) {
        Snd.PRS(k) = p[k - 1];
        Snd.TMP(k) = t[k - 1];
        Analysis.LvlHgt(k) = h[k - 1];
    }
    Snd.ElevF = 300;
    List.PressureFormat = "0";
}

TEST_F(LevelFinderTest, FindLevelReportsTheHighestCrossing) {
    InversionSounding();
    FoundLevel f = FindLevel(0);
    EXPECT_EQ(f.A_s, "The   0 C level ");
    EXPECT_EQ(f.b_s, "is at 800 mb  6100 ft,AGL   6400 ft,MSL");
    // Halfway in temperature between 800 and 700 mb lies at their geometric mean, 748.3 mb,
    // halfway in height.
    f = FindLevel(-3);
    EXPECT_EQ(f.b_s, "is at 748 mb  7850 ft,AGL   8150 ft,MSL");
    f = FindLevel(-20);
    EXPECT_EQ(f.A_s, "The -20 C level ");
    EXPECT_EQ(f.b_s, "n/a");  // the top is still warmer
}

TEST_F(LevelFinderTest, FindLevelAddsTheWindOfTheRealSounding) {
    LoadNorman();
    List.PressureFormat = "0";
    const FoundLevel f = FindLevel(-20);
    EXPECT_EQ(f.A_s, "The -20 C level ");
    EXPECT_EQ(f.b_s.rfind("is at 4", 0), 0u) << f.b_s;  // between 500 and 400 mb
    EXPECT_NE(f.b_s.find(" ft,AGL   "), std::string::npos) << f.b_s;
    EXPECT_NE(f.b_s.find("   Wind: "), std::string::npos) << f.b_s;
    EXPECT_EQ(f.b_s.substr(f.b_s.size() - 4), " kts");
}

// A grid of 5 rows and 4 columns whose data cells name their place.
ListGrid SmallGrid() {
    ListGrid g;
    g.Resize(5, 4);
    for (long r = 0; r < 5; ++r)
        for (long c = 0; c < 4; ++c) g.Text(r, c) = std::to_string(r) + std::to_string(c);
    return g;
}

TEST_F(LevelFinderTest, CopyOfABlockGivesTabSeparatedRowsEndedByLineFeeds) {
    ListGrid g = SmallGrid();
    g.Select(3, 1, 4, 3);
    EXPECT_EQ(GridCopyText(g), "31\t32\t33\n41\t42\t43\n");
    // The selection's corners in either order.
    g.Select(4, 3, 3, 1);
    EXPECT_EQ(GridCopyText(g), "31\t32\t33\n41\t42\t43\n");
}

TEST_F(LevelFinderTest, PopupStatesOfGridAndTextSelections) {
    ListGrid g = SmallGrid();
    EXPECT_EQ(GridPopupState(g), popup::Nothing);  // the resting cell
    g.Select(3, 1, 3, 1);
    EXPECT_EQ(GridPopupState(g), popup::Part);
    GridSelectAll(g);
    EXPECT_EQ(GridPopupState(g), popup::All);
    EXPECT_EQ(GridCopyText(g), "31\t32\t33\n41\t42\t43\n");
    EXPECT_EQ(TextPopupState(0, 10), popup::Nothing);
    EXPECT_EQ(TextPopupState(4, 10), popup::Part);
    EXPECT_EQ(TextPopupState(10, 10), popup::All);
}

}  // namespace
}  // namespace velt::test
