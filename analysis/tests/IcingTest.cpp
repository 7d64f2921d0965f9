// The icing methods per merged level (USAF, AFGWC, Smith-Feddes) and the icing of one level as
// the displays read it, on small merged-level sets made by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/IcingTexts.h"
#include "analysis/LayerHelpers.h"
#include "analysis/Moisture.h"
#include "analysis/SmithFeddes.h"
#include "analysis/StructuralIcing.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

// One merged level as the analysis run leaves it.
struct Merged {
    float P, T, Td, RH;  // mb, deg C, deg C, fraction
    double ht;           // feet above mean sea level
    float thetaE = 300, mixR = 0.003f, density = 1.0f;
};

class IcingTest : public test::PipelineTest {
protected:
    static void SetMerged(const std::vector<Merged>& levels) {
        auto& a = Analysis;
        const long n = static_cast<long>(levels.size());
        a.AllLvl = static_cast<int16_t>(n);
        for (auto* x : {&a.AllPRS, &a.AllTMP, &a.AllDPT, &a.AllRH, &a.AllThetaE, &a.AllThetaES, &a.AllMixRatio,
                        &a.AllDensity, &a.AllLIQW, &a.IceUSAF, &a.IceLvl})
            x->redim(n);
        a.BOLTcat_s.redim(n);
        a.SmithFeddesWork.redim(n, 3);
        Snd.HT.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Merged& m = levels[static_cast<std::size_t>(i - 1)];
            a.AllPRS(i) = m.P;
            a.AllTMP(i) = m.T;
            a.AllDPT(i) = m.Td;
            a.AllRH(i) = m.RH;
            a.AllThetaE(i) = a.AllThetaES(i) = m.thetaE;
            a.AllMixRatio(i) = m.mixR;
            a.AllDensity(i) = m.density;
            Snd.HT(i) = m.ht;
        }
        Snd.PresLvl = static_cast<int16_t>(n);
    }
    static bool IsMarker(float v) { return v < -999; }
    static float Marker(double p) { return static_cast<float>(-999.0 - vb::CInt(p) / 10000.0); }
};

// ---- One level as the displays read it ---------------------------------------------------

TEST_F(IcingTest, IceGivesTypeIntensityLoweredAndProbability) {
    struct Case {
        int16_t method;
        float v, T, Td;
        const char *type, *intensity, *lowered, *prob;
        int16_t category;
        float value;
    } cases[] = {
        {0, 0.11f, -12, -30, "Rime  ", "TRC ", "TRC ", nullptr, 1, 0.11f},
        {0, 0.69f, -12, -30, "Rime  ", "MDT ", "MDT ", nullptr, 3, 0.69f},
        {1, 1.33f, -12, -30, "Rime  ", "MDT ", "MDT ", nullptr, 3, 1.33f},
        {1, 1.34f, -12, -30, "Rime  ", "SVR ", "SVR ", nullptr, 4, 1.34f},
        {1, 0.5f, -12, -30, "Rime  ", "LGT ", "LGT ", nullptr, 2, 0.5f},
        {1, -0.079f, -12, -30, "Clear  ", "TRC ", "TRC ", nullptr, 1, 0.079f},
        {1, -0.08f, -12, -30, "Clear  ", "LGT ", "LGT ", nullptr, 2, 0.08f},
        {0, -0.5f, -12, -30, "Clear  ", "MDT ", "MDT ", nullptr, 3, 0.5f},
        {0, -1.0f, -12, -30, "Clear  ", "MDT ", "MDT ", nullptr, 3, 1.0f},
        {0, -1.01f, -12, -30, "Clear  ", "SVR ", "SVR ", nullptr, 4, 1.01f},
        // Lowered by the temperature.
        {1, 2.0f, -7, -30, "Rime  ", "SVR ", "MDT ", nullptr, 4, 2.0f},
        {1, 2.0f, -3, -30, "Rime  ", "SVR ", "LGT ", nullptr, 4, 2.0f},
        {1, 1.0f, -3, -30, "Rime  ", "MDT ", "TRC ", nullptr, 3, 1.0f},
        {1, 1.0f, -5, -30, "Rime  ", "MDT ", "LGT ", nullptr, 3, 1.0f},
        {1, 1.0f, -10, -30, "Rime  ", "MDT ", "MDT ", nullptr, 3, 1.0f},
        {1, 0.3f, -3, -30, "Rime  ", "LGT ", "TRC ", nullptr, 2, 0.3f},
        // No icing still has a type, the lowered trace and a probability.
        {1, 0, -10, -10, "Rime  ", "", "TRC ", "88%", 0, 0},
        // A = 102.611 held at 100, B = 88.33708; A = 74.81176 at a 2 deg spread.
        {0, 0.3f, -10, -10, "Rime  ", "LGT ", "LGT ", "88%", 2, 0.3f},
        {0, 0.3f, -10, -12, "Rime  ", "LGT ", "LGT ", "66%", 2, 0.3f},
        // A base marker: only the base.
        {1, Marker(847.6), -10, -10, "BASE:848 mb", "", "TRC ", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.v) + " " + std::to_string(c.T));
        SetMerged({{700, c.T, c.Td, 0.5f, 10000}});
        Pgm.IceType = c.method;
        (c.method == 0 ? Analysis.IceLvl : Analysis.IceUSAF)(1) = c.v;
        // The other method's array must not be read.
        (c.method == 0 ? Analysis.IceUSAF : Analysis.IceLvl)(1) = 3.0f;
        const IcingTexts r = Ice(1);
        EXPECT_EQ(r.IceTypeText, c.type);
        EXPECT_EQ(r.IceIntensityText, c.intensity);
        EXPECT_EQ(r.Lowered, c.lowered);
        EXPECT_EQ(r.Category, c.category);
        EXPECT_FLOAT_EQ(r.Value, c.value);
        if (c.prob) EXPECT_EQ(r.IceProbText, c.prob);
        else EXPECT_EQ(vb::Right(r.IceProbText, 1), "%");
    }
}

TEST_F(IcingTest, TheBaseMarkerHoldsTheWholeBasePressure) {
    const float v = Marker(847.6);
    EXPECT_NEAR(v, -999.0848, 1e-4);
    EXPECT_EQ(BasePres(v), 848);
}

TEST_F(IcingTest, IceWithTheAfgwcMethodGivesOnlyTheValue) {
    SetMerged({{700, -10, -10, 1, 10000}, {650, -12, -12, 1, 11000}});
    Pgm.IceType = 2;
    Analysis.IceUSAF(1) = 0.7f;
    Analysis.IceUSAF(2) = Marker(700);
    IcingTexts r = Ice(1);
    EXPECT_FLOAT_EQ(r.Value, 0.7f);
    EXPECT_EQ(r.IceTypeText, "");
    EXPECT_EQ(r.IceProbText, "");
    EXPECT_EQ(r.Category, 0);
    r = Ice(2);
    EXPECT_EQ(r.Value, 0);
}

TEST_F(IcingTest, IceVeltReadsTheTwoDigitCode) {
    struct Case {
        float code;
        int16_t intensity, type;
        const char *intensityText, *typeText;
    } cases[] = {
        {21, 2, 1, "LGT ", "Rime  "}, {33, 3, 3, "MDT ", "Mixed  "}, {11, 1, 1, "TRC ", "Rime  "},
        {22, 2, 2, "LGT ", "Clear  "}, {0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetMerged({{700, -10, -10, 1, 10000}});
        Analysis.IceLvl(1) = c.code;
        const IcingTexts r = IceVELT(1);
        EXPECT_EQ(r.Intensity, c.intensity);
        EXPECT_EQ(r.Type, c.type);
        EXPECT_EQ(r.IceIntensityText, c.intensityText);
        EXPECT_EQ(r.IceTypeText, c.typeText);
        EXPECT_EQ(r.IceProbText, "");
    }
}

// ---- USAF ------------------------------------------------------------------------------------

TEST_F(IcingTest, UsafLayersStartBelowZeroAndMarkTheLevelUnderThem) {
    Pgm.IcingRH = 75;
    struct Case {
        const char* name;
        std::vector<Merged> levels;
        std::vector<float> markers;  // expected marker per level, 0 none, 1 a water value
    } cases[] = {
        // The level at 0 deg C is found but passed over: the layer starts above it, on its own
        // base values.
        {"zero",
         {{900, 5, 0, 0.5f, 3000}, {850, 0, -1, 0.9f, 4500}, {800, -2, -3, 0.9f, 6500}, {750, -4, -20, 0.2f, 8500}},
         {0, Marker(850), 1, 0}},
        // Found at the lowest level: the next one is the first icing level, the lowest the base.
        {"lowest",
         {{900, -2, -3, 0.9f, 3000}, {850, -3, -4, 0.9f, 4500}, {800, -4, -20, 0.2f, 6500}},
         {Marker(900), 1, 0}},
        // Two layers split by one drier level: the first based at the 0 deg C crossing 847.6 mb,
        // the second at the threshold crossing 830 mb.
        {"two",
         {{850, 1.5f, -5, 0.5f, 4500}, {846, -1, -2, 0.9f, 4600}, {843, -2, -3, 0.9f, 4700},
          {840, -3, -10, 0.5f, 4800}, {820, -4, -5, 1.0f, 5400}, {800, -5, -6, 0.9f, 6000}},
         {Marker(847.6), 1, 1, Marker(830), 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMerged(c.levels);
        Analysis.LCLhgt = 0;
        IcingUSAF();
        for (long i = 1; i <= Analysis.AllLvl; ++i) {
            const float want = c.markers[static_cast<std::size_t>(i - 1)], got = Analysis.IceUSAF(i);
            if (want == 0) EXPECT_EQ(got, 0) << i;
            else if (want == 1) EXPECT_TRUE(got != 0 && !IsMarker(got)) << i << " " << got;
            else EXPECT_FLOAT_EQ(got, want) << i;
        }
    }
}

// Air lifted from the base with its dew point falling 0.00128 deg C per foot; in a frontal zone
// the level's own dew point carried down to the base pressure. The sign follows theta-e.
TEST_F(IcingTest, UsafLiquidWaterInAndOutOfAFrontalZone) {
    Pgm.IcingRH = 75;
    const std::vector<Merged> levels = {{800, -2, -3, 0.9f, 6000, 300, 0.0035f, 1.0f},
                                        {750, -4, -5, 0.9f, 7000, 302, 0.0030f, 0.95f},
                                        {700, -6, -7, 0.9f, 8000, 301, 0.0028f, 0.9f}};
    float values[2][3];
    for (int frontal = 0; frontal < 2; ++frontal) {
        SetMerged(levels);
        Analysis.FrontalZone = frontal ? "YES" : "NO";
        IcingUSAF();
        for (long i = 1; i <= 3; ++i) values[frontal][i - 1] = Analysis.IceUSAF(i);
    }
    // Found at the lowest level, so the lowest is the base on its own values.
    EXPECT_FLOAT_EQ(values[0][0], Marker(800));
    EXPECT_FLOAT_EQ(values[1][0], Marker(800));
    auto w = [](double Td, double P) { const double e = Vapor(Td); return 0.62198 * e / (P - e); };
    EXPECT_NEAR(values[0][1], std::fabs(0.0035 - w(-3 - 0.00128 * 1000, 750)) * 0.95 * 1000, 1e-5);
    EXPECT_NEAR(values[1][1], std::fabs(w(-5 + 0.00128 * 1000, 800) - 0.0030) * 0.95 * 1000, 1e-5);
    EXPECT_NEAR(values[0][2], -std::fabs(0.0035 - w(-3 - 0.00128 * 2000, 700)) * 0.9 * 1000, 1e-5);
    for (int k = 1; k < 3; ++k) {
        EXPECT_NE(values[0][k], values[1][k]) << k;
        EXPECT_EQ(values[0][k] > 0, values[1][k] > 0) << k;
    }
    EXPECT_GT(values[0][1], 0);  // theta-e rises from the base: rime
    EXPECT_LT(values[0][2], 0);  // and falls above: clear
}

TEST_F(IcingTest, UsafWithOneLevelGivesNothing) {
    SetMerged({{800, -5, -5, 1, 6000}});
    Analysis.IceUSAF(1) = 7;
    IcingUSAF();
    EXPECT_EQ(Analysis.IceUSAF(1), 0);
}

// ---- AFGWC -----------------------------------------------------------------------------------

TEST_F(IcingTest, AfgwcCodesByBandSpreadAndLapseRate) {
    // A deep isothermal-to-stable column (lapse rate under 2 deg per 1000 ft) over a steep layer.
    SetSounding({{1000, 10, 5}, {900, 2, 0}, {850, -1, -3}, {700, -3, -5}, {600, -6, -8}, {500, -8, -10},
                 {400, -23, -30}, {300, -38, -50}, {200, -52, -65}},
                {{0, 180, 45}, {3000, 240, 50}}, 100);  // strong winds: no waterspout table needed
    Pgm.IceType = 2;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    auto& a = Analysis;
    long gentle = 0, steep = 0;
    for (long k = 1; k <= a.AllLvl; ++k) {
        if (a.AllPRS(k) == 700) gentle = k;
        if (a.AllPRS(k) == 500) steep = k;
    }
    ASSERT_GT(gentle, 0);
    ASSERT_GT(steep, 0);
    struct Case {
        float T, Td;
        float gentleCode, steepCode;
    } cases[] = {
        {-0.0f, -1, 21, 32},  {-7.5f, -9.5f, 11, 22}, {-7.5f, -10.5f, 0, 0},
        {-8, -9, 31, 33},     {-8, -11, 21, 23},      {-15.5f, -19.5f, 0, 0},
        {-16, -20, 21, 21},   {-22, -26, 21, 21},     {-22.5f, -22.5f, 0, 0},
        {-8, kMissingDewPoint, 0, 0}, {0.5f, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.T) + " " + std::to_string(c.Td));
        for (long k : {gentle, steep}) {
            a.AllTMP(k) = c.T;
            a.AllDPT(k) = c.Td;
        }
        ASSERT_LE(LapseRate1000ft(gentle), 2);
        ASSERT_GT(LapseRate1000ft(steep), 2);
        IcingVELT();
        EXPECT_EQ(a.IceLvl(gentle), c.gentleCode);
        EXPECT_EQ(a.IceLvl(steep), c.steepCode);
    }
}

// ---- Smith-Feddes ----------------------------------------------------------------------------

class SmithFeddesTest : public IcingTest {
protected:
    test::TempDir dir;
    void SetUp() override {
        IcingTest::SetUp();
        Paths.DriveP = dir.path() + "/";
    }
    // Curves: ST a constant 1, CU and CB a constant 2, NS 4 + 0.1 T, the others 0.5.
    void WriteCurves() const {
        std::ofstream out(Paths.DriveP + kIcingCurvesFile);
        out << "\"test curves\"\r\n\"ST\",1,0,0,0\r\n\"SC\",0.5,0,0,0\r\n\"CU\",2,0,0,0\r\n\"NS\",4,0.1,0,0\r\n"
               "\"AC\",0.5,0,0,0\r\n\"AS\",0.5,0,0,0\r\n\"CB\",2,0,0,0\r\n\"CI\",0.5,0,0,0\r\n";
    }
    static void SetLayers(const std::vector<std::vector<std::string>>& layers) {
        auto& s = Snd;
        s.CloudCount = static_cast<int16_t>(layers.size());
        s.CloudType.redim(s.CloudCount);
        s.CloudAmount.redim(s.CloudCount);
        s.CloudBase.redim(s.CloudCount);
        s.CloudTop.redim(s.CloudCount);
        for (long k = 1; k <= s.CloudCount; ++k) {
            const auto& l = layers[static_cast<std::size_t>(k - 1)];
            s.CloudType(k) = l[0];
            s.CloudAmount(k) = l[1];
            s.CloudBase(k) = std::stoi(l[2]);
            s.CloudTop(k) = std::stoi(l[3]);
        }
    }
    static double Stratus(double t) { return std::exp(0.0909091 * t) - 0.0263; }
    static double Convective(double t) { return std::cos(t * static_cast<double>(3.141593f / 2) / 40); }
};

TEST_F(SmithFeddesTest, CloudTextsAndValuesOfTheLevels) {
    WriteCurves();
    Pgm.IceType = 0;
    Snd.PrecipMode = "YES";
    Snd.ElevF = 0;
    SetLayers({{"ST", "OVC", "1000", "2000"},
               {"CU", "BKN", "1500", "3000"},
               {"CB", "OVC", "5000", "15000"},
               {"NS", "OVC", "20000", "24000"},
               {"XX", "OVC", "25000", "26000"},
               {"ST", "7/8", "27000", "28000"}});
    SetMerged({{900, -2, -3, 1, 1000, 300},     // 1 ST base; the first level is never clear
               {880, -2, -3, 1, 1800, 301},     // 2 ST (the CU layer also holds it), 80 % up
               {870, -3, -3, 1, 2000, 301},     // 3 ST top; saturated theta-e as below: clear
               {860, 2, 1, 1, 2500, 302},       // 4 CU at 2 deg C
               {800, -1, -2, 1, 4000, 303},     // 5 between layers
               {750, -5, -6, 1, 6000, 304},     // 6 CB 10 % up
               {450, -30, -31, 1, 20000, 305},  // 7 NS base at -30 deg C
               {420, -45, -46, 1, 21000, 306},  // 8 NS below -40 deg C
               {380, -20, -21, 1, 25500, 307},  // 9 unknown form
               {350, -20, -21, 1, 27500, 308}}); // 10 unknown cover
    SmithFeddesCalc();
    const auto& a = Analysis;
    EXPECT_EQ(Snd.PrecipResult, "YES");
    const char* texts[] = {"ST-OVC", "ST-OVC", "ST-OVC", "CU-BKN", "", "CB-OVC", "NS-OVC", "NS-OVC", "XX-OVC", "ST-7/8"};
    const double values[] = {
        1 * 1.00 * Stratus(-2),
        1 * 0.40 * Stratus(-2),
        -1 * 0.25 * Stratus(-3),
        0,
        0,
        2 * 2.25 * Convective(-5),
        (4 + 0.1 * -26) * 1.001164 * Stratus(-30),
        0,
        0,
        0,
    };
    for (long i = 1; i <= 10; ++i) {
        EXPECT_EQ(a.BOLTcat_s(i), texts[i - 1]) << i;
        EXPECT_NEAR(a.IceLvl(i), values[i - 1], 1e-6) << i;
    }
}

// Precipitating or not, a level in the lowest 23 % of a cumulonimbus takes 225 % there only.
TEST_F(SmithFeddesTest, TheCumulonimbusBaseFactor) {
    WriteCurves();
    Pgm.IceType = 0;
    Snd.ElevF = 0;
    SetLayers({{"CB", "OVC", "5000", "15000"}});
    for (const char* mode : {"YES", "NO"}) {
        SCOPED_TRACE(mode);
        Snd.PrecipMode = mode;
        SetMerged({{800, -5, -6, 1, 7200, 300}});
        SmithFeddesCalc();
        const double P = 100.0f * static_cast<float>(2200.0 / 10000.0);
        const double x = std::string(mode) == "YES" ? 225 : 30.98319 + 0.9221289 * P;
        EXPECT_NEAR(Analysis.IceLvl(1), 2 * x / 100 * Convective(-5), 1e-6);
    }
}

TEST_F(SmithFeddesTest, OtherMethodsLeaveTheValuesAndOpenNoFile) {
    Snd.ElevF = 0;
    SetLayers({{"ST", "OVC", "1000", "2000"}});
    for (int16_t method : {1, 2}) {
        SCOPED_TRACE(method);
        Pgm.IceType = method;
        SetMerged({{900, -2, -3, 1, 1500, 300}});
        Analysis.IceLvl(1) = 21;
        SmithFeddesCalc();  // no curves file in the program folder
        EXPECT_EQ(Analysis.IceLvl(1), 21);
        EXPECT_EQ(Analysis.BOLTcat_s(1), "ST-OVC");
    }
}

// A curves table of zeros (no curves supplied) is no answer: a level that needs its curve makes
// the run say so, once in an interactive run and as the run's stored error when nobody watches.
// A sounding with its own liquid-water column, or no cloud, needs no curve.
TEST_F(SmithFeddesTest, ACurvesTableOfZerosIsReportedNotTakenForNoIcing) {
    {
        std::ofstream out(Paths.DriveP + kIcingCurvesFile);
        out << "\"no curves\"\r\n";
        for (const char* form : {"ST", "SC", "CU", "NS", "AC", "AS", "CB", "CI"}) out << '"' << form << "\",0,0,0,0\r\n";
    }
    Pgm.IceType = 0;
    Snd.ElevF = 0;
    Snd.PrecipMode = "NO";
    const auto boxes = [this] {
        long n = 0;
        for (const auto& q : prompts.asked()) n += q.kind == "MsgBox" && q.text.find(kIcingCurvesFile) != std::string::npos;
        return n;
    };
    const auto run = [](const std::vector<std::vector<std::string>>& layers) {
        SetLayers(layers);
        SetMerged({{900, -2, -3, 1, 1500, 300}});
        SmithFeddesCalc();
    };
    const std::vector<std::vector<std::string>> stratus = {{"ST", "OVC", "1000", "2000"}};

    prompts.answer(platform::answer::OK);
    run(stratus);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(Words.StoredError, "");
    EXPECT_EQ(Analysis.IceLvl(1), 0);
    run(stratus);
    EXPECT_EQ(boxes(), 1) << "told once in a run";

    Modes.TimerMode = -1;
    run(stratus);
    EXPECT_EQ(boxes(), 1);
    EXPECT_NE(Words.StoredError.find(kIcingCurvesFile), std::string::npos) << Words.StoredError;
    EXPECT_EQ(Words.ErrorFlag, -1);

    for (const bool ownWater : {true, false}) {
        SCOPED_TRACE(ownWater ? "own liquid water" : "no cloud");
        Words = {};
        Snd.LiquidWaterFlag = ownWater ? -1 : 0;
        SetLayers(ownWater ? stratus : std::vector<std::vector<std::string>>{});
        SetMerged({{900, -2, -3, 1, 1500, 300}});
        Analysis.AllLIQW(1) = 0.5f;
        SmithFeddesCalc();
        EXPECT_EQ(Words.StoredError, "");
        EXPECT_EQ(Words.ErrorFlag, 0);
        // Mid-layer in non-precipitating stratus: 40 % of the column's own water.
        if (ownWater) {
            EXPECT_NEAR(Analysis.IceLvl(1), 0.5 * 0.4 * Stratus(-2), 1e-6);
        }
    }
    Snd.LiquidWaterFlag = 0;
}

// The curves shipped in the program folder give each cloud form the published liquid water it
// was fitted to: the typical contents by form at 0 deg C, the thick frontal layers' mean at
// -10 deg C (the README of share/ names the sources).
TEST_F(SmithFeddesTest, TheShippedCurvesHoldThePublishedFigures) {
    vb::ItemReader in = vb::ItemReader::FromFile(std::string(VELT_SOURCE_DIR) + "/share/" + kIcingCurvesFile);
    in.skipItem();
    struct Row {
        const char* form;
        double T, figure;
    } rows[] = {{"ST", 0, 0.275}, {"SC", 0, 0.45}, {"CU", 0, 0.275}, {"NS", -10, 0.14},
                {"AC", 0, 0.45},  {"AS", -10, 0.14}, {"CB", 0, 2.0},  {"CI", 0, 0.03}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.form);
        EXPECT_EQ(in.readString(), r.form);
        double c[4];
        for (double& x : c) x = in.readDouble();
        const auto lwc = [&c](double T) { return c[0] + c[1] * T + c[2] * T * T + c[3] * T * T * T; };
        EXPECT_NEAR(lwc(r.T), r.figure, 0.01 * r.figure);
        // Colder cloud holds less water, and none of it is negative over the range read.
        EXPECT_LT(lwc(-20), lwc(r.T));
        EXPECT_GT(lwc(-26), 0);
        EXPECT_GT(lwc(16), lwc(0));
    }
}

// The analysis run: a missing curves file stops it; a layer whose top is its base is sound data.
TEST_F(SmithFeddesTest, InTheAnalysisRun) {
    SetSounding({{1000, -2, -3}, {950, -4, -5}, {900, -6, -7}, {850, -8, -9}, {700, -15, -17}, {500, -30, -35},
                 {300, -50, -60}, {200, -55, -70}},
                {{0, 180, 10}, {1500, 220, 30}, {6000, 260, 60}}, 100);
    Pgm.IceType = 0;
    Modes.TimerMode = -1;  // unattended: the run's trap reports without asking
    VeltCalc(0);
    EXPECT_EQ(Words.MSG, "QC-ERROR");  // no curves file in the program folder

    WriteCurves();
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    // A merged level inside a "MANUAL" layer as thin as a line.
    long k = 0;
    for (long i = 1; i <= Analysis.AllLvl && k == 0; ++i)
        if (Analysis.AllPRS(i) == 950) k = i;
    ASSERT_GT(k, 0);
    const int32_t h = static_cast<int32_t>(vb::Int(Snd.HT(k) - static_cast<double>(Snd.ElevF)));
    SetLayers({{"ST", "OVC", std::to_string(h), std::to_string(h)}});
    Snd.CloudMode = "MANUAL";
    Snd.PrecipMode = "NO";
    Pgm.VICAPSmode = 0;  // the user's layers stand only while the cloud scheme is off
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    EXPECT_EQ(Analysis.BOLTcat_s(k), "ST-OVC");
    EXPECT_EQ(Analysis.SmithFeddesWork(k, 1), 0);
    // At the base of a non-precipitating stratus: 40 % of the curve, times the temperature factor.
    EXPECT_NEAR(std::fabs(Analysis.IceLvl(k)), 0.4 * Stratus(Analysis.AllTMP(k)), 1e-6);
}

}  // namespace
}  // namespace velt
