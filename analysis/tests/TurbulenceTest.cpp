// The turbulence analyses on small hand-made profiles: the wind pairs' shear, CAT and low-level
// wind-shear categories, the boundary-layer term, the cross-ridge direction, the thermal top
// and the high-level layers with their report.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/LevelArrays.h"
#include "analysis/Turbulence.h"
#include "analysis/tests/ThermoTestSupport.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {
namespace {

// Each test fills the global sounding, analysis and preference state with a small profile, runs
// Turbulence or HiTurb, and reads the results back from the same globals; the rating and
// formatting helpers are called directly. Since every case shares that state, table loops that run
// a whole analysis call Reset first, then set the preferences, then the profile. Turbulence works
// on merged levels (SetLevels) and, for the thermal top, on pressure levels as well, while HiTurb
// reads pressure levels alone (SetProfile). The station stands at 1000 ft so that a height above
// the station mistaken for one above sea level changes the results.
constexpr float kStationFt = 1000;

class TurbulenceTest : public ThermoTest {
protected:
    struct Level {
        double ht;  // ft above mean sea level
        float dir, spd, theta;
    };
    // Writes the merged levels into 1-based arrays, so levels[0] becomes level 1. SetCalcArrays
    // runs before the Analysis arrays are filled; Snd.HT is sized here separately. Pressure levels
    // are left untouched.
    static void SetLevels(const std::vector<Level>& levels) {
        const long n = static_cast<long>(levels.size());
        Snd.ElevF = kStationFt;
        Snd.ElevM = kStationFt * 0.3048f;
        Analysis.AllLvl = n;
        SetCalcArrays(n);
        Snd.HT.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Level& l = levels[static_cast<std::size_t>(i - 1)];
            Snd.HT(i) = l.ht;
            Analysis.LvlDir(i) = l.dir;
            Analysis.LvlSpd(i) = l.spd;
            Analysis.AllTheta(i) = l.theta;
        }
    }
};

TEST_F(TurbulenceTest, TheShearAndCategoriesOfAWindPair) {
    struct Case {
        const char* name;
        double agl, dz;  // ft: the lower level above the station, the pair's depth
        float spdLo, spdHi;
        // method goes to Pgm.CATtype, 1 for the FAA scale and 2 for the USAF one; pbl goes to
        // Pgm.IncludePBLTKE, 0 for off and -1 for on.
        int16_t method, pbl;
        // Knots per 1000 ft, with no scaling up of a thinner pair: 9 kt over 3000 ft gives 3, but
        // 9 kt over 300 ft stays 9.
        double shear;
        const char *cat, *llws;
        float index;
    };
    const double m20 = 20 / 0.3048;
    // The USAF category depends on the lower level's speed too: the same shear of 8 has no
    // category at 14 kt, L-M at 15 and MDT at 60. A calm lower level would fall below that limit,
    // so the mean stands in, (0 + 30) / 2 = 15 kt. The low-level category ends at 2000 ft above
    // the station: 13 kt over 20 m is SEVER from 100 ft and blank from 2001 ft.
    const Case cases[] = {
        {"300 ft, 9 kt", 2500, 300, 10, 19, 1, 0, 9, "MDT", "", 0},
        {"3000 ft, 9 kt", 2500, 3000, 10, 19, 1, 0, 3, "LGT", "", 0},
        {"USAF 8 at 14 kt", 2500, 1000, 14, 22, 2, 0, 8, "", "", 0},
        {"USAF 8 at 15 kt", 2500, 1000, 15, 23, 2, 0, 8, "L-M", "", 0},
        {"USAF 8 at 60 kt", 2500, 1000, 60, 68, 2, 0, 8, "MDT", "", 0},
        {"USAF calm lower level takes the mean", 2500, 1000, 0, 30, 2, 0, 30, "M-S", "", 0},
        {"20 m, 13 kt", 100, m20, 10, 23, 1, 0, 13, "SVR", "SEVER", 80},
        {"20 m, 17 kt", 100, m20, 10, 27, 1, 0, 17, "XTR", "SEVER", 180},
        {"just above 2000 ft", 2001, m20, 10, 23, 1, 0, 13, "SVR", "", 0},
        {"identical winds", 100, 300, 20, 20, 1, 0, 0, "", "", 0},
        {"weak shear in the mixed layer, term off", 0, 1000, 40, 41, 1, 0, 1, "", "", 0},
        {"weak shear in the mixed layer, term on", 0, 1000, 40, 41, 1, -1, 1, "LGT", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Pgm.CATtype = c.method;
        Pgm.IncludePBLTKE = c.pbl;
        const double lo = kStationFt + c.agl;
        // Potential temperature rises by 1 K through the pair, so the layer is stable and its
        // Richardson number is positive wherever there is shear.
        SetLevels({{lo, 270, c.spdLo, 300}, {lo + c.dz, 270, c.spdHi, 301}});
        // MixHgt is in feet above sea level. It matters to the last row, the one with the
        // boundary-layer term on, whose pair lies in the lowest 1000 ft of this 3000 ft layer.
        Analysis.MixHgt = static_cast<int32_t>(kStationFt + 3000);
        Turbulence();
        const auto& a = Analysis;
        EXPECT_NEAR(a.ShearLvl(1), c.shear, 1e-4);
        EXPECT_EQ(a.CATcat_s(1), c.cat);
        EXPECT_EQ(a.LLWScat_s(1), c.llws);
        EXPECT_FLOAT_EQ(a.LLWSindex, c.index);
        // The Richardson number divides by the square of the shear, so identical winds have no
        // quotient and 0 is stored instead.
        if (c.shear == 0) EXPECT_EQ(a.RiLvl(1), 0);
        else EXPECT_GT(a.RiLvl(1), 0);
        EXPECT_GT(a.LvlVSF(1), 0);
    }
}

TEST_F(TurbulenceTest, TheIndexIsTheMeanWeightOfTheTestedLevels) {
    // Three pairs 20 m deep in the lowest 2000 ft: 5, 1 and 7 kt -> 20, nothing, 40.
    const double m20 = 20 / 0.3048;
    const double b = kStationFt + 100;
    // Neighbouring levels form the pairs, so four levels give three. The highest is about 297 ft
    // above the station, well within the 2000 ft limit.
    SetLevels({{b, 270, 10, 300}, {b + m20, 270, 15, 300}, {b + 2 * m20, 270, 16, 300}, {b + 3 * m20, 270, 23, 300}});
    Turbulence();
    EXPECT_EQ(Analysis.LLWScat_s(1), "MODRT");
    EXPECT_EQ(Analysis.LLWScat_s(2), "");
    EXPECT_EQ(Analysis.LLWScat_s(3), "MODRT");
    EXPECT_FLOAT_EQ(Analysis.LLWSindex, 80.0f / 3);
}

TEST_F(TurbulenceTest, NoMergedLevelChangesNothing) {
    // Arbitrary values that a run without levels must leave alone. Clearing a result before the
    // level count is checked, for instance setting the thermal top to 9999, would fail here.
    Analysis.ThermTopPrs = 850;
    Analysis.LLWSindex = 7;
    Analysis.WaveDir = 45;
    Turbulence();
    EXPECT_EQ(Analysis.ThermTopPrs, 850);
    EXPECT_EQ(Analysis.LLWSindex, 7);
    EXPECT_EQ(Analysis.WaveDir, 45);
}

TEST_F(TurbulenceTest, TheBoundaryLayerTermAndItsEnergyScale) {
    struct Energy {
        int16_t method;
        float energy, cat;
    };
    // Zero energy does not give zero: each scale keeps a small negative offset. Negative energy
    // and a method other than 1 or 2 do give 0.
    const Energy energies[] = {
        {1, 1, 3.39f},  {1, 10, 7.78f},  {2, 1, 3.34f}, {2, 10, 25.87f},
        {1, 0, -0.0510695550669f}, {2, 0, -0.419181153761f}, {3, 1, 0}, {1, -1, 0},
    };
    for (const Energy& e : energies) {
        SCOPED_TRACE(testing::Message() << e.method << " " << e.energy);
        Pgm.CATtype = e.method;
        EXPECT_NEAR(TKEtoCAT(e.energy), e.cat, 0.005);
    }

    struct Level {
        const char* name;
        int16_t method;
        float speed;
        double agl, mixAgl;  // ft above the station
        float cat;
    };
    // At the mixing height, or in calm air, the energy is zero and the result is the scale's
    // offset from the table above. Above that height, or with no layer at all, the result is
    // exactly 0, so the two outcomes must not be merged.
    const Level levels[] = {
        {"at the mixing height, FAA", 1, 30, 2000, 2000, -0.0510695550669f},
        {"at the mixing height, USAF", 2, 30, 2000, 2000, -0.419181153761f},
        {"above the mixing height", 1, 30, 2001, 2000, 0},
        {"mixing height at the station", 1, 30, 0, 0, 0},
        {"calm", 2, 0, 500, 2000, -0.419181153761f},
    };
    // A station at sea level, so that the mixing height in feet and in metres agree exactly.
    for (const Level& l : levels) {
        SCOPED_TRACE(l.name);
        Reset();
        Pgm.CATtype = l.method;
        Analysis.MixHgt = static_cast<int32_t>(l.mixAgl);
        EXPECT_NEAR(PBLTurbulence(l.speed, l.agl), l.cat, 1e-6);
    }
    // Below the station counts as at the station.
    Analysis.MixHgt = 2000;
    // These checks use the USAF scale, because the last row of the loop left CATtype at 2 and no
    // Reset follows.
    EXPECT_EQ(PBLTurbulence(30, -100), PBLTurbulence(30, 0));
    EXPECT_GT(PBLTurbulence(30, 0), PBLTurbulence(30, 1000));
}

TEST_F(TurbulenceTest, TheDirectionAcrossTheRidge) {
    struct Case {
        int16_t axis, wind, dir;
    };
    // The result is the perpendicular to the axis lying nearer to where the wind blows. For axis
    // 90 and wind from 250, the air moves toward 70, which is 70 degrees from north and 110 from
    // south, hence 360. North is written 360 because 0 means no direction: a wind along the ridge,
    // an axis of 0 or a missing wind (999).
    const Case cases[] = {{45, 315, 135}, {180, 180, 0}, {360, 360, 0}, {180, 360, 0},
                          {90, 250, 360}, {0, 270, 0},   {90, 999, 0}};
    for (const Case& c : cases) EXPECT_EQ(CrossRidgeDirection(c.axis, c.wind), c.dir) << c.axis << " " << c.wind;
}

TEST_F(TurbulenceTest, TheTopOfTheSurfaceThermals) {
    struct Case {
        const char* name;
        std::vector<float> tmp, theta;
        int16_t top;
    };
    const std::vector<float> prs{1000, 950, 900, 850, 800};
    // 9999 means no thermal top. In the first row 850 - 8.33 = 841.67 is rounded to 842. The
    // second row differs from it just in the temperature at 950 mb, which no longer falls from the
    // surface, and that alone rules thermals out.
    const Case cases[] = {
        // θ regains 300 K between 850 and 800 mb: 850 - 50 x 0.2 / 1.2.
        {"superadiabatic", {30, 25, 21, 17, 13}, {300, 299, 299.5f, 299.8f, 301}, 842},
        {"surface inversion", {30, 30, 21, 17, 13}, {300, 299, 299.5f, 299.8f, 301}, 9999},
        {"never below the surface value", {30, 25, 21, 17, 13}, {300, 300.5f, 301, 302, 303}, 9999},
        {"never regains it", {30, 25, 21, 17, 13}, {300, 299, 299.5f, 299.8f, 299.9f}, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // The thermal top comes from the pressure levels below, but Turbulence changes nothing
        // without merged levels, so two plain ones are needed to make it run.
        SetLevels({{kStationFt, 270, 10, 300}, {kStationFt + 1000, 270, 10, 300}});
        Snd.PresLvl = 5;
        Snd.PRS.redim(5);
        Snd.TMP.redim(5);
        Analysis.Theta.redim(5);
        for (long i = 1; i <= 5; ++i) {
            Snd.PRS(i) = prs[i - 1];
            Snd.TMP(i) = c.tmp[i - 1];
            Analysis.Theta(i) = c.theta[i - 1];
        }
        Turbulence();
        EXPECT_EQ(Analysis.ThermTopPrs, c.top);
    }
}

class HiTurbTest : public ThermoTest {
protected:
    // Two mixing layers above 200 mb, 2000-3000 ft and 4000-4500 ft, between warming layers.
    static void SetProfile(const std::vector<int32_t>& h, const std::vector<float>& t) {
        const long n = static_cast<long>(h.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Analysis.LvlHgt.redim(n);
        for (long i = 1; i <= n; ++i) {
            // Pressure falls 10 mb a level from 200, so level 3 is 180 mb and level 4 is 170 mb.
            Snd.PRS(i) = 200 - 10 * static_cast<float>(i - 1);
            Snd.TMP(i) = t[i - 1];
            Analysis.LvlHgt(i) = h[i - 1];
        }
    }
    static std::vector<int32_t> Heights() { return {0, 1000, 2000, 3000, 3500, 4000, 4500, 5000, 5500}; }
    static std::vector<float> Temps() { return {-60, -58, -56, -60, -58, -56, -60, -58, -56}; }
};

TEST_F(HiTurbTest, TheLayersRatedByDepthAndSpan) {
    struct Case {
        const char* name;
        long level;  // 1-based level whose height is set
        int32_t height;
        std::vector<std::string> cats;
    };
    // The limits are inclusive: a mixing layer needs 100 ft of depth, and its two neighbouring
    // stable layers must span 2500 ft together with it. For the upper layer the span runs from
    // 3000 ft to level 9, so 5500 passes and 5499 fails.
    const Case cases[] = {
        {"both rated, the highest first", 0, 0, {"XTR", "SVR"}},
        {"S-layers spanning 2499 ft", 9, 5499, {"SVR"}},
        {"mixing layer 99 ft deep", 7, 4099, {"SVR"}},
        {"mixing layer 100 ft deep", 7, 4100, {"XTR", "SVR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto h = Heights();
        // Level 0 keeps the standard heights.
        if (c.level > 0) h[c.level - 1] = c.height;
        SetProfile(h, Temps());
        HiTurb();
        const auto& a = Analysis;
        const long n = static_cast<long>(c.cats.size());
        // Stops the test here if the count is wrong, since the checks below index up to n.
        ASSERT_EQ(a.HiTurbCat_s.ubound(), n);
        EXPECT_EQ(a.HiTurbFlag, -1);
        for (long k = 1; k <= n; ++k) EXPECT_EQ(a.HiTurbCat_s(k), c.cats[k - 1]) << k;
        EXPECT_EQ(a.HiTurbBot(n), 180.0f);  // the lower layer, from level 3 to 4
        EXPECT_EQ(a.HiTurbTop(n), 170.0f);
    }
}

TEST_F(HiTurbTest, ACategoryByTheUnroundedFactor) {
    struct Case {
        double slat;
        const char *shortName, *longName;
    };
    // Each limit belongs to the higher category. 5.999 would print as 6.00 and still rates S-X, so
    // the category must be chosen before rounding.
    const Case cases[] = {{0, "LGT", "LIGHT"},       {0.999, "LGT", "LIGHT"},  {1, "L-M", "LGT-MOD"},
                          {2.5, "MOD", "MODERATE"}, {3, "M-S", "MOD-SVR"},   {4, "SVR", "SEVERE"},
                          {5.999, "S-X", "SVR-XTR"}, {6, "XTR", "EXTREME"},  {40, "XTR", "EXTREME"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(HighTurbCategory(c.slat, false), c.shortName) << c.slat;
        EXPECT_STREQ(HighTurbCategory(c.slat, true), c.longName) << c.slat;
    }
}

TEST_F(HiTurbTest, TheReportFileOnlyWithTwoLayersOrMore) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velt-hiturb-test";
    std::filesystem::create_directories(dir);
    // The trailing slash is needed where the folder and file name are joined as plain strings.
    Paths.DriveUser = dir.string() + "/";
    const auto file = dir / kHighTurbReport;
    auto read = [&] {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // One mixing layer: the report of an earlier run stays.
    { std::ofstream(file) << "earlier"; }
    auto h = Heights();
    auto t = Temps();
    // Six levels reach 4000 ft and keep the mixing layer from 2000 to 3000 ft with a stable layer
    // on either side, leaving out the upper one.
    h.resize(6);
    t.resize(6);
    SetProfile(h, t);
    // This message requests the report. HiTurb clears it whether or not a file is written.
    Words.MSG = "PrintHiTurb";
    HiTurb();
    EXPECT_EQ(Words.MSG, "");
    // The flag stays 0 for a profile with a single mixing layer, whereas one rated layer out of
    // two sets it to -1 in the depth and span test.
    EXPECT_EQ(Analysis.HiTurbFlag, 0);
    EXPECT_EQ(read(), "earlier");

    SetProfile(Heights(), Temps());
    Words.MSG = "PrintHiTurb";
    HiTurb();
    EXPECT_EQ(Words.MSG, "");
    std::istringstream lines(read());
    std::vector<std::string> l;
    for (std::string s; std::getline(lines, s);) l.push_back(s);
    // Removed before the ASSERT, which would leave the test on failure and keep the folder; the
    // lines are already in memory.
    std::filesystem::remove_all(dir);
    // Thirteen heading lines, then one line per layer, so the layers are at indexes 13 and 14.
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[13].substr(0, 22), "   1    7.80   EXTREME");
    EXPECT_EQ(l[14].substr(0, 22), "   2    4.75    SEVERE");
}

TEST_F(HiTurbTest, TheNumberFieldKeepsFiveCharacters) {
    // 9, 10 and 11 straddle the step to two digits, where one leading blank must go to keep the
    // later columns in place.
    for (long n : {9L, 10L, 11L}) {
        const std::string line = HighTurbLine(n, 0.6912, "LIGHT", 52149, 47478, -7.8, 53094, 46733, -5.4);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.substr(0, 5), (n < 10 ? "   " : "  ") + std::to_string(n) + " ");
        EXPECT_EQ(line.substr(5, 7), "   0.69");
        EXPECT_EQ(line.substr(12, 10), "     LIGHT");
        EXPECT_EQ(line.substr(22, 9), "    52149");
        // The mixing layer's temperature change per foot: -7.8 / (52149 - 47478) = -7.8 / 4671 =
        // -0.00167.
        EXPECT_EQ(line.substr(55, 11), "  -0.00167 ");
        // The same quotient for the second set of heights, with one more decimal: -5.4 / (53094 -
        // 46733) = -5.4 / 6361 = -0.000849.
        EXPECT_EQ(line.substr(102), "   -0.000849");
    }
}

}  // namespace
}  // namespace velt::test
