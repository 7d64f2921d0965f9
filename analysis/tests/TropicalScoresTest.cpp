// The tropical flooding and tornado scores from seeded analysis results, and the scores of a
// newly loaded sounding analysed with the cloud scheme off.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/Constants.h"
#include "analysis/TropicalScores.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

class TropicalScoresTest : public test::PipelineTest {
protected:
    // CAPE of 1500 J/kg released evenly from the 980-mb surface to 180 mb (A = 100), no warm
    // cloud depth, no precipitation, a grid of 60 % humidity, no precipitable water.
    static void Seed() {
        SetPlainSounding();
        Pgm.VICAPSmode = -1;
        auto& a = Analysis;
        a.LFCprs = 900;
        a.ELprs = 180;
        a.CAPEplus = 1500;
        a.CAPEmb.redim(980);
        a.WCD = 9999;
        a.GridLvl = 300;
        a.GridRH.redim(300);
        a.GridRH.fill(60);
        a.Water.redim(0);
        Overcast(0, 0);
    }
    static void Overcast(int32_t base, int32_t top, const char* amount = "OVC") {
        Snd.CloudCount = 1;
        for (auto* v : {&Snd.CloudBase, &Snd.CloudTop}) v->redim(1);
        Snd.CloudAmount.redim(1);
        Snd.CloudBase(1) = base;
        Snd.CloudTop(1) = top;
        Snd.CloudAmount(1) = amount;
    }
};

TEST_F(TropicalScoresTest, FloodingScores) {
    struct Case {
        const char* what;
        std::function<void()> seed;
        int16_t cape, rh, wcd, pwat, cld, idx;
    };
    const int16_t rhWet = static_cast<int16_t>(std::lround(std::cos(72 / DegPerRad) * 100));
    const Case cases[] = {
        {"overcast totalling 50,000 ft", [] { Overcast(0, 50000); }, 100, 60, 0, 0, 0, 68},
        {"a lowest overcast base of 14,000 ft", [] { Overcast(14000, 64000); }, 100, 60, 0, 0, 0, 66},
        {"no overcast halves the CAPE score", [] { Overcast(1000, 5000, "BKN"); }, 100, 60, 0, 0, 0, 18},
        {"a warm cloud depth of 5 km counts nothing without precipitation",
         [] {
             Overcast(0, 50000);
             Analysis.WCD = 5;
         },
         100, 60, 100, 0, 0, 68},
        {"with light precipitation",
         [] {
             Overcast(0, 50000);
             Analysis.WCD = 6;
             Analysis.PrecipTypeText = "-RA";
         },
         100, 81, 100, 0, 30, 86},
        {"2.5 in of precipitable water",
         [] {
             Overcast(0, 50000);
             Analysis.Water(0) = 2.5f;
         },
         100, 60, 0, 100, 0, 74},
        {"a mean humidity of 40 %",
         [] {
             Overcast(0, 50000);
             Analysis.GridRH.fill(40);
         },
         100, 20, 0, 0, 0, 60},
        {"a mean humidity of 40 % under heavy rain",
         [&] {
             Overcast(0, 50000);
             Analysis.GridRH.fill(40);
             Analysis.PrecipTypeText = "+RA";
         },
         100, rhWet, 0, 0, 90, 68},
        {"no LFC", [] { Analysis.LFCprs = 0; }, 0, 60, 0, 0, 0, 0},
        {"no CAPE", [] { Analysis.CAPEplus = 0; }, 0, 60, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Seed();
        c.seed();
        FloodingCalc();
        const auto& a = Analysis;
        EXPECT_EQ(a.FloodCAPE, c.cape);
        EXPECT_EQ(a.FloodRH, c.rh);
        EXPECT_EQ(a.FloodWCD, c.wcd);
        EXPECT_EQ(a.FloodPWAT, c.pwat);
        EXPECT_EQ(a.FloodCLD, c.cld);
        EXPECT_EQ(a.FloodIdx, c.idx);
    }
}

TEST_F(TropicalScoresTest, NoFloodingIndexWithTheSchemeOff) {
    Seed();
    Analysis.FloodCAPE = 7;
    Analysis.FloodIdx = 55;
    Pgm.VICAPSmode = 0;
    FloodingCalc();
    EXPECT_EQ(Analysis.FloodIdx, 0);
    EXPECT_EQ(Analysis.FloodCAPE, 7);
}

TEST_F(TropicalScoresTest, TornadoScores) {
    struct Case {
        const char* what;
        std::function<void()> seed;
        int16_t tc;
    };
    // Shear 30 kt (50), helicity 200 (50) and F = (40 + 0) / 2 = 20: (100 + 20 + 150) / 10.
    const Case cases[] = {
        {"plain", [] {}, 27},
        {"shear above 60 kt scores 100", [] { Analysis.ShearVSpd = 70; }, 37},
        {"helicity above 400 scores 100", [] { Analysis.SRH1km = 500; }, 42},
        {"missing shear scores nothing", [] { Analysis.ShearVSpd = 999; }, 17},
        {"negative helicity", [] { Analysis.SRH1km = -50; }, 0},
        {"no flooding CAPE score", [] { Analysis.FloodCAPE = 0; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        SetPlainSounding();
        VeltCalc(0);  // the merged levels the layer means read
        auto& a = Analysis;
        a.FloodCAPE = 40;
        a.FloodWCD = 0;
        a.ShearVSpd = 30;
        a.SRH1km = 200;
        a.ShearLyr3 = 40;
        a.TCTP = a.TCTPunc = 77;
        c.seed();
        TornadoTCCalc();
        EXPECT_EQ(a.TornadoTC, c.tc);
        if (a.FloodCAPE == 0) {
            EXPECT_EQ(a.TCTP, 0);
            EXPECT_EQ(a.TCTPunc, 0);
        } else {
            EXPECT_NE(a.TCTPunc, 77);
            EXPECT_GT(a.TCTPunc, 0);
        }
    }
}

// The tornado parameter's humidity is the mean relative humidity 2 to 4 km above the station:
// where no dew point lies there, the parameter has no humidity factor and its companion score
// no humidity term, whatever the shear and helicity (the missing mark taken as a humidity gave
// -1249 % of it).
TEST_F(TropicalScoresTest, NoHumidityAloftMeansNoHumidityTermOfTheTornadoParameter) {
    using test::PLevel;
    using test::WLevel;
    const std::vector<PLevel> moist = {{1000, 28, 24}, {950, 24, 21}, {900, 21, 18}, {850, 18, 15}, {800, 15, 12},
                                       {750, 12, 8},   {700, 9, 4},   {650, 5, 0},   {600, 1, -5},  {550, -3, -10},
                                       {500, -8, -16}, {400, -20, -30}, {300, -35, -45}, {250, -45, -55},
                                       {200, -55, -65}, {150, -60, -70}};
    std::vector<PLevel> dry = moist;
    for (std::size_t k = 1; k < dry.size(); ++k) dry[k].Td = 999.9f;  // a dew point at the surface only
    const std::vector<WLevel> strong = {{0, 90, 40}, {1000, 150, 80}, {3000, 200, 126}, {6000, 230, 126}};
    const struct {
        const char* what;
        std::vector<PLevel> levels;
        bool humidity;
    } cases[] = {{"dew points throughout", moist, true}, {"a dew point at the surface only", dry, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        SetSounding(c.levels, strong, 100);
        VeltCalc(0);
        auto& a = Analysis;
        a.FloodCAPE = 40;
        a.FloodWCD = 0;
        a.SRH1km = 2000;
        a.ShearLyr3 = 126;
        TornadoTCCalc();
        // e1 = 2000 / 500 and e2 = 126 / 75 already give the sum its 100 %.
        const double a1 = 2000 / 40.0, b = 126 * 0.514444 / 11;
        if (c.humidity) {
            EXPECT_GT(a.TCTP, 0);
            EXPECT_LE(a.TCTP, std::lround(a1 * b * 100 / 80));  // at most a saturated layer's
            EXPECT_EQ(a.TCTPunc, std::lround((100 + 2 * 100) / 3.0));
        } else {
            EXPECT_EQ(a.TCTP, 0);
            EXPECT_EQ(a.TCTPunc, std::lround(100 / 3.0));
        }
    }
}

// A dry layer from 6000 ft over moist air raises the tornado score; a first 1000-ft mean
// depression above 5 deg C gives no dry-layer score.
TEST_F(TropicalScoresTest, DryLayerScoreNeedsAMoistBase) {
    auto run = [](float base) {
        Reset();
        SetPlainSounding();
        VeltCalc(0);
        auto& a = Analysis;
        a.FloodCAPE = 40;
        a.FloodWCD = 0;
        a.ShearVSpd = 30;
        a.SRH1km = 200;
        a.GridDD.redim(200);
        a.GridDD.fill(1);
        for (long i = 50; i <= 59; ++i) a.GridDD(i) = base;
        for (long i = 60; i <= 79; ++i) a.GridDD(i) = 10;
        for (long i = 80; i <= 89; ++i) a.GridDD(i) = 1.4f;
        a.GridT.redim(200);
        for (long i = 0; i <= 200; ++i) a.GridT(i) = 20 - 0.2f * static_cast<float>(i);
        TornadoTCCalc();
        return a.TornadoTC;
    };
    EXPECT_GT(run(1), 27);
    EXPECT_EQ(run(6), 27);
}

// The flooding sub-scores belong to the sounding analysed: a newly loaded sounding analysed
// with the scheme off is scored from nothing.
TEST_F(TropicalScoresTest, ANewSoundingAnalysedWithTheSchemeOffHasNoTornadoScores) {
    auto convective = [] {
        SetSounding({{1000, 30, 24}, {950, 26, 21}, {900, 22, 18}, {850, 18, 15}, {700, 8, 0}, {500, -10, -30},
                     {300, -40, -55}, {200, -55, -70}},
                    {{0, 120, 10}, {500, 170, 25}, {1000, 200, 35}, {3000, 230, 45}, {6000, 250, 60}}, 100);
    };
    convective();
    Pgm.VICAPSmode = -1;
    VeltCalc(0);
    ASSERT_GT(Analysis.FloodCAPE, 0);
    ASSERT_GT(Analysis.TornadoTC, 0);
    ClearData();
    convective();
    Pgm.VICAPSmode = 0;
    VeltCalc(0);
    EXPECT_EQ(Analysis.TornadoTC, 0);
    EXPECT_EQ(Analysis.TCTP, 0);
    EXPECT_EQ(Analysis.TCTPunc, 0);
}

}  // namespace
}  // namespace velt
