#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/DiagnosticLog.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "xsection/SectionSounding.h"
#include "xsection/tests/SectionSoundingFixtures.h"

namespace velt::test {
namespace {

TEST_F(SectionSoundingTest, TheWeightsMixTheColumnsAtTheSamePressures) {
    Profile a{Standard(1000, 20), SteadyWinds()}, b{Standard(1000, 28), SteadyWinds()};
    Section_({a, b}, {0.25f, 0.75f});
    XSounding.InterpolateMode = -1;
    Make();
    ASSERT_GT(Snd.PresLvl, 5);
    EXPECT_EQ(Snd.PRS(1), 1000);
    // Every data pressure of the two soundings is a level of the new one, with 0.25 of the
    // first sounding's value and 0.75 of the second's.
    for (size_t j = 0; j < a.levels.size(); ++j) {
        const float p = a.levels[j].p;
        SCOPED_TRACE(p);
        const auto k = LevelAt(p);
        ASSERT_TRUE(k.has_value());
        const double t = 0.25 * a.levels[j].t + 0.75 * b.levels[j].t;
        EXPECT_NEAR(Snd.TMP(*k), std::round(t * 10) / 10, 1e-4);
        EXPECT_NEAR(Snd.DPT(*k), std::round((t - 5) * 10) / 10, 1e-4);
    }
}

TEST_F(SectionSoundingTest, DifferentSurfacesAreAlignedOntoTheMeanSurface) {
    Profile a{{{1000, 20, 15}, {990, 19, 14}, {980, 18, 13}, {970, 17, 12}}, {}};
    Profile b{{{980, 18, 13}, {970, 17, 12}}, {}};
    for (Profile* p : {&a, &b}) {
        const auto upper = Standard(950);
        p->levels.insert(p->levels.end(), upper.begin(), upper.end());
        p->winds = SteadyWinds();
    }
    Section_({a, b}, {0.5f, 0.5f});
    Make();
    EXPECT_EQ(XSounding.Ps, 990);
    EXPECT_EQ(XSounding.Pmin, 980);
    EXPECT_EQ(Snd.PRS(1), 990);
    // The 1000 mb sounding: 1000..980 compressed onto 990..980 (g = 0.5), above unchanged.
    const float first[] = {990, 985, 980, 970, 950};
    for (long j = 1; j <= 5; ++j) EXPECT_FLOAT_EQ(XData.PRSx(1, j), first[j - 1]) << j;
    // The 980 mb sounding: only its surface moves.
    EXPECT_FLOAT_EQ(XData.PRSx(2, 1), 990);
    EXPECT_FLOAT_EQ(XData.PRSx(2, 2), 970);
}

TEST_F(SectionSoundingTest, ALevelOneHectopascalAboveTheLastIsGivenUp) {
    // A sharp inversion at 851 mb makes 851 a level, and the mandatory 850 just above goes.
    Profile p{{{1000, 20, 10}, {851, 5, -5}, {850, 9, -1}, {700, 0, -10}, {500, -20, -30}, {300, -45, -55}}, SteadyWinds()};
    Section_({p}, {1});
    XSounding.InterpolateMode = -1;
    Make();
    EXPECT_TRUE(LevelAt(851).has_value());
    EXPECT_FALSE(LevelAt(850).has_value());
    EXPECT_TRUE(LevelAt(700).has_value());
}

TEST_F(SectionSoundingTest, MissingDewPointsStayMissingAndATopCloseAboveTheLastLevelGoes) {
    // Dew points end at 400 mb; the profile ends at 98 mb, 2 mb above the mandatory 100 mb.
    Profile p{Standard(1000), SteadyWinds()};
    for (Level& l : p.levels)
        if (l.p < 400) l.td = kMissingDewPoint;
    p.levels.push_back({98, -56, kMissingDewPoint});
    Section_({p}, {1});
    XSounding.InterpolateMode = -1;
    Make();
    EXPECT_EQ(XSounding.PtopT, 98);
    EXPECT_EQ(Snd.PRS(Snd.PresLvl), 100);
    for (long k = 1; k <= Snd.PresLvl; ++k) {
        SCOPED_TRACE(Snd.PRS(k));
        if (Snd.PRS(k) < 400) EXPECT_EQ(Snd.DPT(k), kMissingDewPoint);
        else EXPECT_LT(Snd.DPT(k), 100);
    }
}

TEST_F(SectionSoundingTest, TheElevationFollowsTheModeWord) {
    struct Case {
        std::string mode, text;
        float preset;
        float expected;
    };
    const Case cases[] = {
        {"Equall", "1234 m", 0, 1234},
        {"Equall", "about 1234 m", 0, 0},
        {"Manual", "", 321, 321},
        {"Distance", "", 0, 10},  // 7 and 13 m at equal weights
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + " " + c.text);
        Profile a{Standard(1000), SteadyWinds(), 7}, b{Standard(1000), SteadyWinds(), 13};
        Section_({a, b}, {1, 1});
        XSounding.TextArray.redim(0);
        XSounding.TextArray(0) = c.text;
        Snd.ElevM = c.preset;
        Make(c.mode);
        EXPECT_EQ(Snd.ElevM, c.expected);
    }
}

TEST_F(SectionSoundingTest, AllZeroWeightsOfADistanceElevationAreADivisionByZero) {
    Section_({Profile{Standard(1000), SteadyWinds()}}, {0});
    EXPECT_EQ(ErrorOf([&] { Make("Distance"); }), 11);
}

// A temperature profile that zigzags by 6 deg every 4 mb from 1000 mb up: each corner bends
// by 1.5 deg per mb, enough to be a level of its own.
Profile Zigzag(int corners) {
    Profile p;
    p.winds = SteadyWinds();
    for (int k = 0; k <= corners; ++k) {
        const float t = k % 2 ? 14.0f : 20.0f;
        p.levels.push_back({1000.0f - 4.0f * k, t, t - 10});
    }
    for (const Level& l : Standard(1000))
        if (l.p < p.levels.back().p - 20) p.levels.push_back(l);
    return p;
}

TEST_F(SectionSoundingTest, MoreThanFiftyLevelsAreFilteredWithoutAsking) {
    // The level count is read from the build's checkpoint 450, before the filter.
    for (const auto& [corners, filtered] : {std::tuple{60, true}, std::tuple{10, false}}) {
        SCOPED_TRACE(corners);
        std::remove(dir.file("veltlog.txt").c_str());
        Log = {};
        Log.DriveLog = dir.path() + "/";
        Log.LogFlag = -1;
        Section_({Zigzag(corners)}, {1});
        XSounding.InterpolateMode = -1;
        Make();
        Log.LogFlag = 0;
        long built = 0;
        for (const auto& l : LogLines())
            if (auto at = l.find("CrossSection:MakeVELT:450   PresLvl ="); at != std::string::npos)
                built = std::stol(l.substr(at + 38));
        EXPECT_EQ(built > 50, filtered) << built;
        EXPECT_EQ(Logged("mnuFilter"), filtered);
        EXPECT_TRUE(prompts.asked().empty());
    }
}

TEST_F(SectionSoundingTest, FiftyLevelsAreNotFiltered) {
    // Corners chosen so that exactly 50 levels come out of the level search.
    Log.DriveLog = dir.path() + "/";
    Log.LogFlag = -1;
    int corners = 0;
    long built = 0;
    for (corners = 30; corners <= 50 && built != 50; ++corners) {
        std::remove(dir.file("veltlog.txt").c_str());
        Section_({Zigzag(corners)}, {1});
        XSounding.InterpolateMode = -1;
        Make();
        for (const auto& l : LogLines())
            if (auto at = l.find("CrossSection:MakeVELT:450   PresLvl ="); at != std::string::npos)
                built = std::stol(l.substr(at + 38));
    }
    Log.LogFlag = 0;
    ASSERT_EQ(built, 50);
    EXPECT_FALSE(Logged("mnuFilter"));
}

TEST_F(SectionSoundingTest, AWindOnlySoundingAboveTheTemperaturesMakesNoLevelFromNoData) {
    // Two temperature soundings up to 100 mb and a wind profile reaching 20 km (about 55 mb).
    Profile a{Standard(1000), SteadyWinds()}, b{Standard(1000), SteadyWinds()};
    Profile windOnly{{}, SteadyWinds()};
    windOnly.winds.push_back({20000, 270, 40});
    Section_({a, b, windOnly}, {1, 1, 1});
    XSounding.InterpolateMode = -1;
    Make();
    EXPECT_EQ(XSounding.PtopT, 100);
    EXPECT_LT(XSounding.PtopW, 60);
    EXPECT_EQ(Snd.PRS(Snd.PresLvl), 100);
    EXPECT_NE(Snd.TMP(Snd.PresLvl), 0);
    // The wind levels reach as high as the wind-only profile.
    EXPECT_GT(Snd.HGT(Snd.WindLvl), 19000);
    // The work file holds the same top: no level at 0 deg C above the temperature data.
    Snd = {};
    LoadRAWquick(kInterpolatedSoundingFile);
    ASSERT_GT(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.PRS(Snd.PresLvl), 100);
    for (long k = 1; k <= Snd.PresLvl; ++k) EXPECT_GE(Snd.PRS(k), 100) << k;
}

TEST_F(SectionSoundingTest, MergeModeWritesNoWorkFileAndClearsTheColumnFlags) {
    Section_({Profile{Standard(1000), SteadyWinds()}, Profile{Standard(1000), SteadyWinds()}}, {1, 1}, "TIME");
    XData.TimeLatX = 35;
    Snd.LiquidWaterFlag = -1;
    Snd.OmegaFlag = -1;
    Snd.LatDM = 12;
    Modes.MergeMode = -1;
    Make();
    Modes.MergeMode = 0;
    EXPECT_FALSE(vb::FileExists(dir.file(kInterpolatedSoundingFile)));
    EXPECT_EQ(Snd.LiquidWaterFlag, 0);
    EXPECT_EQ(Snd.OmegaFlag, 0);
    EXPECT_EQ(Snd.LatDM, 12);  // no time-section position in merge mode
    // Outside merge mode the work file is written and a time section gives its place.
    Section_({Profile{Standard(1000), SteadyWinds()}, Profile{Standard(1000), SteadyWinds()}}, {1, 1}, "TIME");
    Make();
    EXPECT_TRUE(vb::FileExists(dir.file(kInterpolatedSoundingFile)));
    EXPECT_EQ(Snd.VELTNAME, kInterpolatedSoundingFile);
    EXPECT_EQ(Snd.LatDM, 35);
}

// ---- The wind stage ----------------------------------------------------------------------------

class SectionWindsTest : public SectionSoundingTest {
protected:
    void Winds(const std::vector<Profile>& p, const std::vector<float>& w, float elevM) {
        Section_(p, w);
        Snd.ElevM = elevM;
        MakeSectionWinds(1, Section.iSetX);
    }
};

TEST_F(SectionWindsTest, TheDirectionIsTheMeanVectorsAndTheSpeedTheMeanSpeed) {
    Winds({Profile{{}, {{0, 360, 10}, {3000, 360, 10}}}, Profile{{}, {{0, 90, 10}, {3000, 90, 10}}}}, {0.5f, 0.5f}, 0);
    ASSERT_GE(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.DIR(1), 45);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10);
}

TEST_F(SectionWindsTest, TheProfileStartsAtTheHigherOfTheStationAndTheLowestWinds) {
    struct Case {
        const char* name;
        float elevM;
        double lowest1, lowest2;  // lowest wind of each sounding above its station
        float zelev;
    };
    const Case cases[] = {
        {"a station above the winds", 150, 0, 10, 150},
        {"winds above a station at sea level", 0, 10, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Winds({Profile{{}, {{c.lowest1, 270, 10}, {3000, 270, 30}}, 0}, Profile{{}, {{c.lowest2, 270, 10}, {3000, 270, 30}}, 0}},
              {1, 1}, c.elevM);
        EXPECT_EQ(XSounding.ZelevM, c.zelev);
        EXPECT_EQ(Snd.ElevM, c.zelev);
        ASSERT_GE(Snd.WindLvl, 1);
        EXPECT_EQ(Snd.HGT(1), 0);
    }
}

TEST_F(SectionWindsTest, ASteadyWindKeepsThreeLevelsThenOneEvery600m) {
    Winds({Profile{{}, {{0, 250, 20}, {2100, 250, 20}}}}, {1}, 0);
    std::vector<double> heights;
    for (long k = 1; k <= Snd.WindLvl; ++k) heights.push_back(Snd.HGT(k));
    EXPECT_EQ(heights, (std::vector<double>{0, 100, 200, 800, 1400, 2000}));
}

TEST_F(SectionWindsTest, NoWindsLeaveTheElevationAndTheHeightsAlone) {
    Section_({Profile{Standard(1000), {}, 40}}, {1});
    Snd.ElevM = 12;
    Snd.WindLvl = 3;
    MakeSectionWinds(1, 1);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.ElevM, 12);
}

// ---- The GTS section ---------------------------------------------------------------------------

TEST_F(SectionSoundingTest, HalfwayBetweenBrownsvilleAndCorpusChristi) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    ChoosingPrompts choose;
    platform::ScopedPrompts scope{choose};
    OpenTexasSection(choose, gts);
    ASSERT_EQ(Section.iSetX, 3);
    ASSERT_EQ(XData.ElevXM(1), 7);
    ASSERT_EQ(XData.ElevXM(2), 13);
    ASSERT_EQ(XData.PRSx(1, 1), 1025);
    // The levels of 72250 above its surface, as read.
    std::vector<float> above;
    for (long j = 2; j <= XData.PTLvlX(1); ++j) above.push_back(XData.PRSx(1, j));

    InterpolateAtCursor(2, 0.5);
    EXPECT_EQ(Snd.ElevM, 10);
    EXPECT_EQ(Snd.PRS(1), 1024);
    EXPECT_EQ(XData.PRSx(1, 1), 1024);
    for (long j = 2; j <= XData.PTLvlX(1); ++j) {
        if (above[size_t(j - 2)] < XSounding.Pmin) {
            EXPECT_EQ(XData.PRSx(1, j), std::round(above[size_t(j - 2)])) << j;
        }
    }
    // No level at 851 mb: the 850 mb level is the mean of "85575 05262" (5.2 / -6.8) and
    // "85567 05467" (5.4 / -11.6).
    ASSERT_FALSE(LevelAt(851).has_value());
    const auto k = LevelAt(850);
    ASSERT_TRUE(k.has_value());
    EXPECT_FLOAT_EQ(Snd.TMP(*k), 5.3f);
    EXPECT_FLOAT_EQ(Snd.DPT(*k), -9.2f);
    EXPECT_EQ(Snd.VELTNAME, "XinterpolatedX.Dat");
    EXPECT_TRUE(vb::FileExists(dir.file("XinterpolatedX.Dat")));
}

}  // namespace
}  // namespace velt::test
