// The two selection stages of the level filter on small made-up soundings: the candidates of
// the temperature stage, the departure search and its thresholds, the merge of equal pressures,
// the wind table's range, the spacing of winds and the fixed-height winds of a high station.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "mainwindow/LevelFilter.h"

namespace velt {
namespace {

using test::PLevel;
using test::WLevel;

class LevelFilterTest : public test::PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        FilterWork = {};
        FilterResults = {};
    }
    void TearDown() override {
        FilterWork = {};
        FilterResults = {};
        PipelineTest::TearDown();
    }
    static std::vector<float> Listed() {
        std::vector<float> p;
        for (long i = 1; i <= FilterWork.FiltLvl; ++i) p.push_back(FilterWork.FiltPRS(i));
        return p;
    }
    static bool Has(const std::vector<float>& v, float P) { return std::find(v.begin(), v.end(), P) != v.end(); }
    // The run's copy of the unfiltered winds, which the wind stage puts back between its steps.
    static void KeepWinds() {
        LevelFilterWork& w = FilterWork;
        w.OrigWindLvl = Snd.WindLvl;
        w.OrigHGT = Snd.HGT;
        w.OrigDIR = Snd.DIR;
        w.OrigSPD = Snd.SPD;
        w.FirstWindHgt = vb::RoundEven(Snd.HGT(1));
    }
    // A station at 1600 m (surface 840 mb) with winds up to 14 km above it.
    static void HighStation() {
        SetSounding({{840, 10, 0},
                     {800, 7, -3},
                     {700, 0, -10},
                     {600, -8, -18},
                     {500, -17, -27},
                     {400, -28, -38},
                     {300, -42, -52},
                     {250, -50, -60},
                     {200, -55, -65},
                     {150, -56, -70}},
                    {{0, 180, 5},
                     {500, 200, 15},
                     {1500, 220, 25},
                     {3000, 240, 35},
                     {5000, 250, 50},
                     {7500, 260, 70},
                     {10000, 270, 60},
                     {12500, 280, 40}},
                    1600);
    }
};

// The candidates of the temperature stage: which pressures end in the list.
TEST_F(LevelFilterTest, TheCandidatesKeepTheirSpecialLevelsAndWithdrawNeighbours) {
    auto gapSounding = [] {
        std::vector<PLevel> p;
        for (int i = 1; i <= 20; ++i) {
            const float Td = i >= 5 && i <= 8 ? 999.9f : 5.0f - static_cast<float>(i);
            p.push_back({1000.0f - 30.0f * static_cast<float>(i - 1), 21.0f - static_cast<float>(i), Td});
        }
        return p;
    };
    struct Case {
        const char* what;
        std::vector<PLevel> levels;
        std::vector<float> present, absent;
    };
    const std::vector<Case> cases = {
        {"a surface at 1001 mb leaves the 1000 mb level out (8 m apart)",
         {{1001, 20, 10}, {950, 17, 8}, {900, 14, 6}, {850, 10, 2}},
         {1001, 925, 850},
         {1000}},
        {"an isothermal run of exactly 20 mb adds nothing",
         {{990, 20, 10}, {960, 15, 5}, {940, 15, 5}, {900, 12, 2}, {870, 10, 0}},
         {990, 925, 870},
         {960, 940, 900}},
        {"an isothermal run of 20.5 mb adds its base and its top",
         {{990, 20, 10}, {960.5f, 15, 5}, {940, 15, 5}, {900, 12, 2}, {870, 10, 0}},
         {990, 960, 940, 925, 870},
         {900}},
        {"a dew-point gap from level 5 to level 8 adds levels 4, 5, 8 and 9", gapSounding(), {910, 880, 790, 760}, {}},
        // 2 to -2 deg C between 900 and 880 mb crosses at 890 mb; the crossing just above it
        // (within 10 mb of the first) and one between two levels of one pressure are not offered.
        {"0 deg C crossings: the lowest, none within 10 mb above it, none between equal pressures",
         {{950, 8, 0}, {900, 2, -4}, {880, -2, -8}, {875, 1, -8}, {868, 2, -9}, {860, 1, -9}, {860, -1, -10},
          {800, -5, -12}},
         {950, 890, 800},
         {877, 878, 860}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        FilterWork = {};
        SetSounding(c.levels, {}, 100);
        OfferTempCandidates();
        const std::vector<float> listed = Listed();
        for (float P : c.present) EXPECT_TRUE(Has(listed, P)) << P;
        for (float P : c.absent) EXPECT_FALSE(Has(listed, P)) << P;
    }
}

TEST_F(LevelFilterTest, AMandatoryLevelBetweenInputLevelsIsInterpolatedAtItsWholeMillibar) {
    SetSounding({{1010, 20, 10}, {980, 17, 9}, {900, 11, 3}, {860, 8, 1}}, {}, 0);
    OfferTempCandidates();
    const std::vector<float> listed = Listed();
    const auto at = std::find(listed.begin(), listed.end(), 925.0f);
    ASSERT_NE(at, listed.end());
    const long i = static_cast<long>(at - listed.begin()) + 1;
    const double lnA = std::log(980.0), lnB = std::log(900.0);
    EXPECT_NEAR(FilterWork.FiltTMP(i), 17 + (11 - 17) * (std::log(925.0) - lnA) / (lnB - lnA), 0.05);
    EXPECT_NEAR(FilterWork.FiltDPT(i), 9 + (3 - 9) * (std::log(925.0) - lnA) / (lnB - lnA), 0.05);
}

// The departure search on a profile flat in temperature but for one level: the threshold is
// "at least" 1 deg C, 2 deg C when the segment reaches above 100 mb.
TEST_F(LevelFilterTest, TheDepartureSearchSelectsLevelsAtLeastTheThresholdOffTheLine) {
    struct Case {
        const char* what;
        std::vector<float> pressures;
        float departing;    // its pressure
        float departure;    // deg C
        bool selected;
    };
    const std::vector<float> low = {1000, 900, 800, 700, 600, 500, 400, 300, 200};
    const std::vector<float> high = {300, 250, 200, 150, 120, 100, 80, 70, 60, 50};
    const std::vector<Case> cases = {
        {"1.0 deg C at 500 mb", low, 500, 1.0f, true},
        {"0.99 deg C at 500 mb", low, 500, 0.99f, false},
        {"1.5 deg C at 500 mb", low, 500, 1.5f, true},
        {"1.5 deg C at 80 mb, the segment reaching 50 mb", high, 80, 1.5f, false},
        {"2.0 deg C at 80 mb, the segment reaching 50 mb", high, 80, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        FilterWork = {};
        std::vector<PLevel> p;
        for (float P : c.pressures) p.push_back({P, P == c.departing ? -10.0f + c.departure : -10.0f, -20.0f});
        SetSounding(p, {}, 0);
        SignificantTempLevels();
        // The level found first; a selected level splits the line, so more may follow.
        if (c.selected) {
            ASSERT_GE(FilterWork.FiltLvl, 1);
            EXPECT_EQ(FilterWork.FiltPRS(1), c.departing);
            EXPECT_EQ(FilterWork.FiltTMP(1), -10.0f + c.departure);
        } else {
            EXPECT_EQ(FilterWork.FiltLvl, 0);
        }
    }
}

TEST_F(LevelFilterTest, TheDewPointPassUsesItsOwnThresholdAndPassesMissingValuesOver) {
    // 1.5 deg C off the dew-point line is significant; 1.4 is not; a missing dew point is no level.
    for (float departure : {1.5f, 1.4f}) {
        SCOPED_TRACE(departure);
        Snd = {};
        FilterWork = {};
        SetSounding({{1000, 10, -5}, {900, 10, -5}, {800, 10, 999.9f}, {700, 10, -5 + departure}, {600, 10, -5},
                     {500, 10, -5}},
                    {}, 0);
        SignificantTempLevels();
        if (departure >= 1.5f) {
            ASSERT_EQ(FilterWork.FiltLvl, 1);
            EXPECT_EQ(FilterWork.FiltPRS(1), 700);
        } else {
            EXPECT_EQ(FilterWork.FiltLvl, 0);
        }
    }
}

TEST_F(LevelFilterTest, TwoCandidatesAt850mbEndAsOneLevel) {
    SetSounding({{1000, 20, 10}, {950, 17, 8}, {900, 14, 6}, {870, 13, 4}, {850, 14, 2}, {800, 10, 0}, {700, 2, -8}},
                {}, 100);
    FilterWork.OrigPresLvl = Snd.PresLvl;
    FilterWork.OrigPRS = Snd.PRS;
    FilterWork.OrigTMP = Snd.TMP;
    FilterWork.OrigDPT = Snd.DPT;
    Analysis.XInversions.redim(1, 5);
    Analysis.XInversions(0, 0) = 1;
    Analysis.XInversions(1, 1) = 850;
    Analysis.XInversions(1, 5) = 870;
    SelectTempLevels();
    long at850 = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i) at850 += Snd.PRS(i) == 850.0f;
    EXPECT_EQ(at850, 1);
    for (long i = 2; i <= Snd.PresLvl; ++i) EXPECT_LT(Snd.PRS(i), Snd.PRS(i - 1));
}

TEST_F(LevelFilterTest, TheWindTableRunsFromTheTopToTheSurfaceOr1000mb) {
    struct Case {
        float surface;
        long Kmax;
    };
    for (const Case c : {Case{1013.2f, 1014}, Case{850, 1000}, Case{1000.2f, 1001}, Case{1000.1f, 1000}}) {
        SCOPED_TRACE(c.surface);
        Snd = {};
        SetSounding({{c.surface, 10, 0}, {700, 0, -10}, {300.4f, -40, -50}}, {{0, 180, 10}, {1000, 200, 20}}, 0);
        BuildMbWindTable();
        EXPECT_EQ(FilterWork.MbWindTable.Kmax, c.Kmax);
        EXPECT_EQ(FilterWork.MbWindTable.Ktop, 300);
        EXPECT_EQ(FilterWork.MbWindTable.Dir.ubound(), c.Kmax);
    }
}

TEST_F(LevelFilterTest, WindsCloserThan100mAreWithdrawnOnlyAbove240m) {
    HighStation();
    VeltCalc(0);
    BuildMbWindTable();
    struct Case {
        double lower, upper;  // metres above the station
        long kept;
    };
    for (const Case c : {Case{150, 230, 2}, Case{1500, 1580, 1}, Case{1500, 1600, 2}}) {
        SCOPED_TRACE(c.upper);
        FilterWork.FiltWindLvl = 0;
        AddWindLevelHeight(Snd.ElevM + c.lower);
        AddWindLevelHeight(Snd.ElevM + c.upper);
        EXPECT_EQ(FilterWork.FiltWindLvl, c.kept);
        EXPECT_EQ(Words.MSG, c.kept == 1 ? "SkipWind" : "");
        EXPECT_DOUBLE_EQ(FilterWork.FiltHGT(1), c.lower);
    }
}

TEST_F(LevelFilterTest, AHighStationHasNoFixedWindsBelowItAndRow14ReadsThePressureOf9144m) {
    HighStation();
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
    BuildMbWindTable();
    const MbWindTableData& t = FilterWork.MbWindTable;
    // More than 1 mb below the surface the table has no wind: 1000, 925 and 850 mb are not added.
    for (long p : {1000L, 925L, 850L}) EXPECT_EQ(t.Dir(p), 999) << p;
    const long p30000 = vb::CLng(GetPRESS(9144));
    const int16_t dir = t.Dir(p30000);
    const float spd = t.Spd(p30000);
    ASSERT_NE(dir, 999);
    KeepWinds();
    SelectWindLevels();
    const vb::Array2<float>& f = FilterResults.FixedHeightWinds;
    ASSERT_EQ(f.ubound(1), 31);
    for (long i = 1; i <= 4; ++i) {
        EXPECT_EQ(f(i, 1), 1000.0f * static_cast<float>(i));
        EXPECT_EQ(f(i, 2), 0);
        EXPECT_EQ(f(i, 3), 0);
    }
    EXPECT_EQ(f(14, 1), 30000);
    EXPECT_EQ(f(14, 2), dir);
    EXPECT_EQ(f(14, 3), spd);
    EXPECT_EQ(f(31, 1), 150000);
    // The selected winds rise, none below the first wind level of the input, the top kept.
    ASSERT_GE(Snd.WindLvl, 5);
    for (long i = 2; i <= Snd.WindLvl; ++i) EXPECT_GT(Snd.HGT(i), Snd.HGT(i - 1));
    EXPECT_GE(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.HGT(Snd.WindLvl), 12500);
}

TEST_F(LevelFilterTest, TheMaximumWindCopiedIsTheLowestOfEqualSpeeds) {
    HighStation();
    Snd.SPD(7) = 70;  // 10 km as strong as 7.5 km
    VeltCalc(0);
    BuildMbWindTable();
    KeepWinds();
    SelectWindLevels();
    bool at7500 = false, at10000 = false;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        at7500 = at7500 || Snd.HGT(i) == 7500;
        at10000 = at10000 || Snd.HGT(i) == 10000;
    }
    EXPECT_TRUE(at7500);
    EXPECT_FALSE(at10000);
}

// A sounding of winds only has no pressure to look its winds up by: the fixed-height winds are
// its own winds at those heights above the station, none below the station, below its first
// wind or above its top; the filtered winds keep the top.
TEST_F(LevelFilterTest, TheFixedHeightWindsOfASoundingOfWindsOnlyAreItsOwnAtThoseHeights) {
    struct Case {
        const char* what;
        float elevM;
        std::vector<WLevel> winds;  // one direction, the speed rising linearly between them
    };
    const std::vector<Case> cases = {
        {"from the ground at sea level", 0, {{0, 270, 10}, {1000, 270, 20}, {3000, 270, 40}, {5000, 270, 60}}},
        {"from the ground of a station at 610 m", 610, {{0, 270, 10}, {1000, 270, 20}, {3000, 270, 40}}},
        {"from 500 m above the ground", 0, {{500, 270, 15}, {1000, 270, 20}, {2000, 270, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FilterWork = {};
        FilterResults = {};
        SetSounding({}, c.winds, c.elevM);
        KeepWinds();
        SelectWindLevels();
        const vb::Array2<float>& f = FilterResults.FixedHeightWinds;
        ASSERT_EQ(f.ubound(1), 31);
        const double first = c.winds.front().hgtAgl, top = c.winds.back().hgtAgl;
        long found = 0;
        for (long r = 1; r <= 31; ++r) {
            SCOPED_TRACE(f(r, 1));
            const double above = f(r, 1) * 0.3048 - c.elevM;
            if (above < 0 || above < first || above > top) {
                EXPECT_EQ(f(r, 2), 0);
                EXPECT_EQ(f(r, 3), 0);
                continue;
            }
            std::size_t k = 1;
            while (c.winds[k].hgtAgl < above) ++k;
            const WLevel& lo = c.winds[k - 1];
            const WLevel& hi = c.winds[k];
            const double speed = lo.spd + (hi.spd - lo.spd) * (above - lo.hgtAgl) / (hi.hgtAgl - lo.hgtAgl);
            EXPECT_EQ(f(r, 2), 270);
            EXPECT_NEAR(f(r, 3), speed, 0.051);
            ++found;
        }
        EXPECT_GE(found, 3);
        ASSERT_GE(Snd.WindLvl, 2);
        EXPECT_EQ(Snd.HGT(Snd.WindLvl), top);
    }
}

TEST_F(LevelFilterTest, WithoutASecondWindLevelTheFixedHeightWindsAreEmptied) {
    FilterResults.FixedHeightWinds.redim(31, 3);
    FilterResults.FixedHeightWinds(14, 2) = 270;  // an earlier sounding's wind
    SetSounding({{1000, 20, 10}, {500, -15, -30}}, {{0, 180, 10}}, 0);
    KeepWinds();
    SelectWindLevels();
    EXPECT_FALSE(FilterResults.FixedHeightWinds.allocated());
    EXPECT_EQ(Snd.WindLvl, 1);
}

}  // namespace
}  // namespace velt
