// The profile and wind lookups and the layer helpers on small soundings built in place.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/LayerHelpers.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLookups.h"
#include "core/RuntimeError.h"
#include "core/settings/DiagramConfig.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

class LookupsTest : public test::PipelineTest {
protected:
    // Pressure levels with their heights (feet) and, optionally, merged levels equal to them.
    static void Levels(const std::vector<test::PLevel>& p, const std::vector<int32_t>& hgt) {
        SetSounding(p, {}, 0);
        const long n = static_cast<long>(p.size());
        Analysis.LvlHgt.redim(n);
        Analysis.AllPRS.redim(n);
        Analysis.AllToPT.redim(n);
        Snd.HT.redim(n);
        for (long i = 1; i <= n; ++i) {
            Analysis.LvlHgt(i) = hgt[static_cast<std::size_t>(i - 1)];
            Analysis.AllPRS(i) = Snd.PRS(i);
            Analysis.AllToPT(i) = static_cast<int16_t>(i);
            Snd.HT(i) = hgt[static_cast<std::size_t>(i - 1)];
        }
        Analysis.AllLvl = static_cast<int32_t>(n);
        Snd.ElevF = static_cast<float>(hgt[0]);
        Snd.ElevM = static_cast<float>(hgt[0] * 0.3048);
    }
    // Winds carried by the merged levels k (one wind level each, in order).
    static void Winds(const std::vector<std::pair<long, std::pair<int16_t, float>>>& w) {
        const long m = static_cast<long>(w.size());
        Snd.WindLvl = static_cast<int16_t>(m);
        Snd.HGT.redim(m);
        Snd.DIR.redim(m);
        Snd.SPD.redim(m);
        Analysis.AllToWind.redim(Analysis.AllLvl);
        for (long i = 1; i <= m; ++i) {
            const auto& [k, ds] = w[static_cast<std::size_t>(i - 1)];
            Snd.DIR(i) = ds.first;
            Snd.SPD(i) = ds.second;
            Snd.HGT(i) = (Snd.HT(k) - Snd.ElevF) * 0.3048;
            Analysis.AllToWind(k) = static_cast<int16_t>(i);
        }
    }
};

TEST_F(LookupsTest, GetTEMPAtLevelsAndBetweenThem) {
    SetPlainSounding();
    Snd.DPT(4) = 999.9f;  // 850 mb without a dew point
    VeltCalc(0);
    ASSERT_GT(Analysis.AllLvl, 0);
    struct Case {
        double P;
        int code;
        int16_t precise;
        double expected;
    } cases[] = {
        {850, quantity::Temperature, 0, 10},       // a level's own value
        {850, quantity::DewPoint, 0, 999.9},       // missing dew point at the level
        {850, quantity::Height, 0, 999.9},         // the height too
        {875, quantity::Theta, 0, std::round(10 * (Analysis.Theta(3) + (Analysis.Theta(4) - Analysis.Theta(3)) *
                                                                        std::log(900.0 / 875) / std::log(900.0 / 850))) / 10},
        {875, quantity::ThetaE, 0, 999.9},         // between levels the dew point counts
        {980.004, quantity::Temperature, 0, 20.0}, // within 0.005 mb of the surface
        {980.006, quantity::Temperature, 0, 9999}, // beyond it
        {150, quantity::Temperature, 0, 9999},     // above the top
        {850, 99, 0, 999.9},                       // no such quantity
        {850, quantity::LiquidWaterColumn, 0, 999.9f},  // no such column (a 32-bit answer)
    };
    for (const Case& c : cases) EXPECT_NEAR(GetTEMP(c.P, c.code, c.precise), c.expected, 1e-9) << c.P << " " << c.code;
    // The mixing ratio in g/kg to three decimals; its marker scaled alike.
    EXPECT_EQ(GetTEMP(900, quantity::MixingRatio, 0), std::round(Analysis.MixRatio(3) * 1e6) / 1e3);
    EXPECT_EQ(GetTEMP(850, quantity::MixingRatio, 0), 999900);
    // A lifted copy is extrapolated instead of refused.
    Modes.LiftedSoundingFlag = -1;
    EXPECT_NE(GetTEMP(150, quantity::Temperature, 0), 9999);
}

// The repeated lookup gives GetTEMP's answer bit for bit, by bisection on falling pressures
// and by the scans on a profile whose pressures do not fall (two levels swapped, one repeated).
TEST_F(LookupsTest, ProfileLookupAnswersAsGetTEMP) {
    SetPlainSounding();
    Snd.DPT(6) = 999.9f;
    VeltCalc(0);
    ASSERT_GT(Analysis.AllLvl, 0);
    struct Case {
        const char* name;
        long k;      // level whose pressure is changed (0: none)
        float newP;
    } cases[] = {{"falling", 0, 0}, {"850 and 900 swapped", 3, 850}, {"a level repeated", 5, 850}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.k == 3) std::swap(Snd.PRS(3), Snd.PRS(4));
        if (c.k == 5) Snd.PRS(5) = c.newP;
        const ProfileLookup at;
        std::vector<double> pressures{std::nan(""), 980.004, 980.006, 150, 1000};
        for (long k = 1; k <= Snd.PresLvl; ++k) pressures.push_back(Snd.PRS(k));
        for (double p = 985; p >= 190; p -= 0.75) pressures.push_back(p);
        for (double p : pressures)
            for (int code = 1; code <= 24; ++code)
                for (int16_t precise : {int16_t{0}, int16_t{1}}) {
                    const double want = GetTEMP(p, code, precise), got = at(p, code, precise);
                    ASSERT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want))
                        << p << " mb, quantity " << code << ": " << got << " against " << want;
                }
        SetPlainSounding();
        Snd.DPT(6) = 999.9f;
        VeltCalc(0);
    }
}

TEST_F(LookupsTest, GetTEMPRoundsAwayFromZero) {
    Levels({{1000, 10.25f, 5}, {900, 10.05f, 5}}, {0, 2800});
    EXPECT_EQ(GetTEMP(1000, quantity::Temperature, 0), 10.3);
    EXPECT_EQ(GetTEMP(900, quantity::Temperature, 1), 10.05);
}

TEST_F(LookupsTest, ParcelTemperatureIsReadByTheWholeMillibar) {
    Levels({{1000, 20, 10}, {800, 5, -5}}, {0, 6400});
    Analysis.ParcelTmb.redim(1001);
    Analysis.ParcelTmb(850) = 12.34f;
    Analysis.ParcelTmb(900) = 15;
    EXPECT_EQ(GetTEMP(850.7, quantity::ParcelTemp, 0), 12.3);
    EXPECT_EQ(GetTEMP(900, quantity::ParcelTemp, 0), 15);
    EXPECT_EQ(GetTEMP(799, quantity::ParcelTemp, 0), 9999);
}

TEST_F(LookupsTest, GetPRESSAndGetHeight) {
    // Fewer than two levels: the standard atmosphere.
    Levels({{1000, 20, 10}}, {0});
    EXPECT_NEAR(GetPRESS(1000), 898.745, 0.001);
    EXPECT_NEAR(GetPRESS(0), 1013.25, 0.001);

    Levels({{1000, 20, 10}, {900, 12, 2}, {800, 5, -5}, {700, -3, -13}}, {0, 3000, 6300, 10000});
    EXPECT_EQ(GetHeight(900), 3000);
    EXPECT_EQ(GetHeight(700), 10000);        // the top level itself
    EXPECT_EQ(GetHeight(699.9), -999);       // above the top
    const double f = (std::log(1010.0) - std::log(1000.0)) / (std::log(900.0) - std::log(1000.0));
    EXPECT_EQ(GetHeight(1010), std::lround(static_cast<float>(f) * 3000));  // below the station
    EXPECT_NEAR(GetPRESS(3000 * 0.3048), 900, 1e-9);
    EXPECT_NEAR(GetPRESS(4650 * 0.3048), std::exp(std::log(900.0) + std::log(800.0 / 900) * 0.5), 1e-6);
    // Above the top it extrapolates from the two top levels.
    EXPECT_LT(GetPRESS(12000 * 0.3048), 700);
    // Two lowest levels at one height: the second level's pressure.
    Analysis.LvlHgt(2) = 0;
    EXPECT_EQ(GetPRESS(0), 900);
    // An arithmetic failure (here a height beyond the 32-bit range): no height, and the word
    // callers test.
    Analysis.LvlHgt(2) = 2000000000;
    EXPECT_EQ(GetHeight(5000), -999);
    EXPECT_EQ(Words.MSG, "QC-CANCEL");
    EXPECT_EQ(GetHeight(700), 10000);
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(LookupsTest, GetPRESStmpFindsTheFirstCrossing) {
    Levels({{1000, -2, -5}, {950, 1, -2}, {900, 4, 0}, {800, -4, -10}, {700, -12, -20}}, {0, 1400, 2800, 6400, 10000});
    // Inside the surface inversion (warming), not the cooling above.
    EXPECT_NEAR(GetPRESStmp(0, 1000), std::exp(std::log(950.0) - (std::log(950.0) - std::log(1000.0)) * (1.0 / 3)), 1e-3);
    // Above a limit that excludes the inversion, the cooling crossing.
    EXPECT_NEAR(GetPRESStmp(0, 900), std::exp(std::log(900.0) + (std::log(800.0) - std::log(900.0)) * 0.5), 1e-3);
    EXPECT_EQ(GetPRESStmp(30, 1000), 0);
    // An isothermal pair at the temperature sought: the lower level, no failure.
    Levels({{1000, 5, 0}, {900, 0, -3}, {800, 0, -5}, {700, -8, -15}}, {0, 2800, 6400, 10000});
    EXPECT_EQ(GetPRESStmp(0, 900), 900);
}

TEST_F(LookupsTest, GetWINDAcrossNorthAndOnTheHodograph) {
    Levels({{1000, 20, 10}, {900, 12, 2}, {800, 5, -5}}, {0, 1000, 2000});
    int16_t dir = 0;
    float spd = 0;
    double hgt = 0;
    struct Case {
        int16_t lower, upper;
        float sLower, sUpper;
        double fraction;
        const char* mode;
        int16_t dir;
        float spd;
    } cases[] = {
        {350, 10, 20, 20, 0.5, "", 360, 20},
        {350, 10, 20, 20, 0.52, "", 360, 20},  // 360.4 is rounded first: north stays 360
        {358, 4, 20, 20, 0.35, "", 360, 20},   // 360.1
        {350, 10, 20, 20, 0.56, "", 1, 20},    // 361.2 comes round to 1
        {350, 20, 20, 20, 0.5, "", 5, 20},
        {270, 360, 10, 10, 0.5, "", 315, 10},
        {270, 360, 10, 10, 0.5, "hodo", 315, 7.1f},  // the middle of the chord
        {250, 250, 10, 30, 0.25, "hodo", 250, 15},   // one direction: the plain speed
    };
    for (const Case& c : cases) {
        Winds({{2, {c.lower, c.sLower}}, {3, {c.upper, c.sUpper}}});
        GetWIND(0, 1000 * 0.3048 * (1 + c.fraction), dir, spd, hgt, c.mode);
        EXPECT_EQ(dir, c.dir) << c.lower << "-" << c.upper << " " << c.fraction << c.mode;
        EXPECT_FLOAT_EQ(spd, c.spd) << c.lower << "-" << c.upper << " " << c.fraction << c.mode;
        EXPECT_EQ(hgt, -999);
    }
    // By pressure: the height of the pressure comes back too.
    Winds({{1, {180, 10}}, {2, {200, 20}}, {3, {220, 30}}});
    GetWIND(900, 0, dir, spd, hgt, "");
    EXPECT_EQ(dir, 200);
    EXPECT_EQ(hgt, 1000);
    GetWIND(1000.5, 0, dir, spd, hgt, "");
    EXPECT_EQ(dir, 180);
    GetWIND(1001.5, 0, dir, spd, hgt, "");
    EXPECT_EQ(dir, 999);
    // Above the highest report there is no wind; below the lowest (not at level 1) its own.
    Winds({{2, {200, 20}}});
    GetWIND(0, 3000 * 0.3048, dir, spd, hgt, "");
    EXPECT_EQ(spd, 999);
    GetWIND(0, 100 * 0.3048, dir, spd, hgt, "");
    EXPECT_EQ(dir, 200);
}

// The wind lookup for many levels answers as GetWIND, bit for bit, on the analysed sounding (its
// winds between its pressure levels too), and where its merged levels stand out of order.
TEST_F(LookupsTest, WindLookupAnswersAsGetWIND) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"as analysed", [] {}},
        {"two merged pressures out of order", [] { std::swap(Analysis.AllPRS(2), Analysis.AllPRS(3)); }},
        {"a merged pressure repeated", [] { Analysis.AllPRS(3) = Analysis.AllPRS(2); }},
        {"a level without pressure first", [] { Analysis.AllPRS(1) = 0; }},
        {"two wind heights out of order", [] { std::swap(Snd.HT(2), Snd.HT(4)); }},
        {"a wind height repeated", [] { Snd.HT(3) = Snd.HT(2); }},
        {"a wind height that is no number", [] { Snd.HT(4) = std::nan(""); }},
        {"no wind at the surface", [] { Snd.DIR(Analysis.AllToWind(1)) = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlainSounding();
        VeltCalc(0);
        ASSERT_GT(Analysis.AllLvl, Snd.PresLvl);  // the winds between the pressure levels are merged levels
        c.change();
        const WindLookup at;
        std::vector<double> pressures{std::nan(""), -5, 0, 981.5, 980.5, 980, 200, 199.5, 198};
        for (long k = 1; k <= Analysis.AllLvl; ++k) pressures.push_back(Analysis.AllPRS(k));
        for (double p = 985; p >= 190; p -= 1.25) pressures.push_back(p);
        std::vector<double> heights{std::nan(""), -100, 0, 500, 1500, 6000, 20000};
        for (double h = 0; h <= 7000; h += 37.5) heights.push_back(h);
        auto same = [&](double p, double h, const char* mode) {
            int16_t d1 = 1, d2 = 1;
            float s1 = 2, s2 = 2;
            double z1 = 3, z2 = 3;
            GetWIND(p, h, d1, s1, z1, mode);
            at(p, h, d2, s2, z2, mode);
            EXPECT_EQ(d2, d1) << p << " mb, " << h << " m, " << mode;
            EXPECT_EQ(std::bit_cast<uint32_t>(s2), std::bit_cast<uint32_t>(s1)) << p << " mb, " << h << " m, " << mode;
            EXPECT_EQ(std::bit_cast<uint64_t>(z2), std::bit_cast<uint64_t>(z1)) << p << " mb, " << h << " m, " << mode;
        };
        for (const char* mode : {"", "hodo"}) {
            for (double p : pressures) same(p, 0, mode);
            for (double h : heights) same(0, h, mode);
        }
    }
}

// The height lookup for many heights answers as HeightPressure, bit for bit, with level heights
// in order (equal ones too) or not, above sea level or above the ground, in every unit.
TEST_F(LookupsTest, HeightPressureLookupAnswersAsHeightPressure) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"as analysed", [] {}},
        {"a level height repeated", [] { Analysis.LvlHgt(4) = Analysis.LvlHgt(3); }},
        {"two level heights out of order", [] { std::swap(Analysis.LvlHgt(3), Analysis.LvlHgt(5)); }},
        {"above the ground", [] { Cfg.HeightMode_s = "AGL"; }},
    };
    const std::string keptMode = Cfg.HeightMode_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlainSounding();
        VeltCalc(0);
        c.change();
        const HeightPressureLookup at;
        std::vector<double> heights{std::nan(""), -1000, 0, 300, 1e6};
        for (long k = 1; k <= Snd.PresLvl; ++k) heights.push_back(Analysis.LvlHgt(k));
        for (double h = -500; h <= 45000; h += 137.5) heights.push_back(h);
        // The answer's bits, or the number of the error it raises (a height far beyond the
        // profile overflows the extrapolation).
        auto answer = [](const std::function<double()>& f) -> std::pair<int, uint64_t> {
            try {
                return {0, std::bit_cast<uint64_t>(f())};
            } catch (const vb::RuntimeError& e) {
                return {e.number(), 0};
            }
        };
        for (const char* unit : {"FEET", "METER", "MILES"})
            for (double h : heights) {
                const auto want = answer([&] { return HeightPressure(h, unit); });
                ASSERT_EQ(answer([&] { return at(h, unit); }), want) << h << " " << unit;
            }
        Cfg.HeightMode_s = keptMode;
    }
}

TEST_F(LookupsTest, WindComponentsAndTexts) {
    struct Case {
        double u, v;
        int16_t dir;
        double spd;
    } cases[] = {{0, 0, 360, 0}, {0, -5, 180, 5}, {1, 0, 90, 1}, {-1, 0, 270, 1}, {3, 4, 37, 5}};
    for (const Case& c : cases) {
        const WindVector w = UV(c.u, c.v);
        EXPECT_EQ(w.dir, c.dir) << c.u << "," << c.v;
        EXPECT_DOUBLE_EQ(w.spd, c.spd);
    }
    const MotionComponents m = UVextractor("270/20", 0, 0);
    EXPECT_NEAR(m.u, 20, 1e-9);
    EXPECT_NEAR(m.v, 0, 1e-9);
    const MotionComponents byValue = UVextractor("", 180, 10);
    EXPECT_NEAR(byValue.v, 10, 1e-9);
    prompts.answer(platform::answer::OK);
    const MotionComponents bad = UVextractor("270", 0, 0);
    EXPECT_EQ(bad.u, -999);
    EXPECT_EQ(bad.v, -999);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Wind vector is missing a slash");
    EXPECT_EQ(prompts.asked()[0].title, "UVextractor error");
}

TEST_F(LookupsTest, GetWINDYBetweenTwoWinds) {
    int16_t dir = 0;
    float spd = 0;
    double w = 7;
    GetWINDY(0, 350, 10, 100, 10, 30, 50, dir, spd, 1, 3, w);
    EXPECT_EQ(dir, 360);
    EXPECT_EQ(spd, 20);
    EXPECT_EQ(w, 2);
    // Just past north stays north: 360.1, not 0.
    GetWINDY(0, 358, 10, 100, 4, 30, 35, dir, spd, -999, 0, w);
    EXPECT_EQ(dir, 360);
    // Two winds at one height give that height's (the lower) wind instead of failing.
    GetWINDY(100, 200, 10, 100, 220, 30, 100, dir, spd, -999, 0, w);
    EXPECT_EQ(dir, 200);
    EXPECT_EQ(spd, 10);
    EXPECT_EQ(w, 2);  // not written without a third quantity
}

TEST_F(LookupsTest, SortWindsKeepsEqualHeightsInOrder) {
    SetSounding({}, {{0, 180, 1}, {300, 190, 2}, {200, 200, 3}, {300, 210, 4}}, 0);
    SortWinds();
    EXPECT_EQ(Snd.HGT(2), 200);
    EXPECT_EQ(Snd.DIR(2), 200);
    EXPECT_EQ(Snd.DIR(3), 190);
    EXPECT_EQ(Snd.DIR(4), 210);

    // Two reports at one height above a lower one that comes later: an exchange of the lower
    // one with the first of them would turn the pair round.
    SetSounding({}, {{300, 190, 2}, {300, 210, 4}, {100, 200, 3}, {300, 220, 6}}, 0);
    Snd.WindWFlag = -1;
    Snd.VVEL.redim(4);
    for (long i = 1; i <= 4; ++i) Snd.VVEL(i) = static_cast<float>(i);
    SortWinds();
    std::vector<int> dirs;
    std::vector<float> vvel;
    for (long i = 1; i <= 4; ++i) {
        dirs.push_back(Snd.DIR(i));
        vvel.push_back(Snd.VVEL(i));
    }
    EXPECT_EQ(dirs, (std::vector<int>{200, 190, 210, 220}));
    EXPECT_EQ(vvel, (std::vector<float>{3, 1, 2, 4}));
    EXPECT_EQ(Snd.SPD(1), 3);
    EXPECT_EQ(Snd.HGT(4), 300);
}

TEST_F(LookupsTest, ThicknessAndLayerHeights) {
    Levels({{980, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -25}}, {600, 4700, 9900, 18300});
    const LayerThickness t = Thickness(700, 500);
    EXPECT_DOUBLE_EQ(t.metres, (18300 - 9900) * 0.3048);
    EXPECT_EQ(t.topTemp, -15);
    EXPECT_DOUBLE_EQ(Engine.Scratch1, -15 / (t.metres / 1000));
    EXPECT_EQ(Engine.x, -15);
    // A 1000-mb bottom below the station comes from Hgt1000mb, with no lapse rate.
    Analysis.Hgt1000mb = 110;
    const LayerThickness below = Thickness(1000, 500);
    EXPECT_DOUBLE_EQ(below.metres, (18300 - std::round(110 / 0.3048)) * 0.3048);
    EXPECT_EQ(Engine.Scratch1, 0);
    // Any other bottom below the station cannot be measured.
    EXPECT_EQ(Thickness(990, 500).metres, 0);
    EXPECT_EQ(Engine.Scratch1, -999);
    // IntervalCalc at a level's pressure returns the level.
    const HeightAndTemp at = IntervalCalc(850);
    EXPECT_EQ(at.height, 4700);
    EXPECT_NEAR(at.temperature, 10, 1e-9);
}

TEST_F(LookupsTest, HeightsBelowTheStation) {
    // A reported 1000-mb level.
    Levels({{1000, 20, 10}, {900, 12, 2}}, {364, 3300});
    Height100mb();
    EXPECT_EQ(Analysis.Hgt1000mb, 110);
    // A high station: the mean of the two estimates, never below 0.
    Levels({{900, 12, 2}, {850, 8, -2}, {700, -2, -12}, {500, -15, -30}}, {3000, 4600, 9900, 18300});
    Height100mb();
    const double A = (std::log(1000.0) - std::log(900.0)) / (std::log(850.0) - std::log(900.0)) * 1600 * 0.3048 +
                     3000 * 0.3048;
    const double rise = GetHeight(800) * 0.3048 - Snd.ElevM;
    const double B = Snd.ElevM - (rise * (1000 - 800) / 100.0 - rise);
    EXPECT_EQ(Analysis.Hgt1000mb, std::max(0L, static_cast<long>((A + B) / 2)));
    // Without merged levels GetHeight has no answer: the first estimate alone, not a mean
    // with a missing marker.
    Analysis.AllLvl = 0;
    EXPECT_EQ(HeightBelowSurface(950), static_cast<int16_t>(
                                           (std::log(950.0) - std::log(900.0)) / (std::log(850.0) - std::log(900.0)) *
                                               1600 * 0.3048 + 3000 * 0.3048));
}

TEST_F(LookupsTest, HeightConversionsAndIcingPressures) {
    Snd.ElevM = 100;
    Snd.ElevF = 328;
    EXPECT_EQ(ConvertHeight(3, 500), 1969);
    EXPECT_EQ(ConvertHeight(1, 500), 828);
    EXPECT_EQ(ConvertHeight(4, 0.3048 * 1000), 1000);
    EXPECT_EQ(BasePres(-999.085), 850);
    EXPECT_EQ(BasePres(-999.0925), 925);
}

TEST_F(LookupsTest, LapseRateOverAThousandFeet) {
    Levels({{1000, 20, 10}, {950, 17, 8}, {900, 14, 6}, {850, 11, 4}}, {0, 1000, 2000, 3000});
    EXPECT_FLOAT_EQ(LapseRate1000ft(1), 3);
    EXPECT_FLOAT_EQ(LapseRate1000ft(4), 3);  // the top level looks down
}

}  // namespace
}  // namespace velt
