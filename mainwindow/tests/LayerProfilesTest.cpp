// The layer quantities of the export and the mean Richardson number on small analysed
// soundings, against values worked out by hand from their construction, and the Layer
// Analyzer's direct printout keeping the user's trace width.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/VeltCalc.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/LayerAnalyzer.h"
#include "mainwindow/LayerProfiles.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt {
namespace {

class LayerProfilesTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        StandardLayout();
        LayerExport = {};
        Slices = {};
    }
    void TearDown() override {
        LayerExport = {};
        Slices = {};
        PrintHooks = {};
        DiagramTest::TearDown();
    }
    // Every level 0.0 deg C with the dew point at -10.0 deg C, 1000 to 100 mb, station at sea
    // level; the wind from the west, 5 kt at the ground and `shear` kt more for each km up to
    // 3 km (calm when 0).
    void Isothermal(double shear = 10) {
        Snd = {};
        const long n = 19;
        Snd.PresLvl = static_cast<int16_t>(n);
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(n);
        for (long i = 1; i <= n; ++i) {
            Snd.PRS(i) = static_cast<float>(1000 - 50 * (i - 1));
            Snd.TMP(i) = 0;
            Snd.DPT(i) = -10;
        }
        const long winds = 7;
        Snd.WindLvl = static_cast<int16_t>(winds);
        Snd.HGT.redim(winds);
        Snd.DIR.redim(winds);
        Snd.SPD.redim(winds);
        for (long i = 1; i <= winds; ++i) {
            Snd.HGT(i) = 500.0 * static_cast<double>(i - 1);
            Snd.DIR(i) = shear == 0 ? 0 : 270;
            Snd.SPD(i) = shear == 0 ? 0 : static_cast<float>(5 + shear * Snd.HGT(i) / 1000);
        }
        Snd.ElevM = 0;
        Snd.LatDM = 45;
        Snd.LonDM = 10;
        Snd.LatHem = "N";
        Snd.LonHem = "E";
        Snd.VELTNAME = "ISO.RAW";
        Snd.DataForm_s = "RAW";
        Load.FileFormat = "RAW";
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
        Words.MSG.clear();
    }
    float Export(const char* quantity, const char* unit, float bottom, float top) {
        LayerExport.LayerBound2 = bottom;
        LayerExport.LayerBound1 = top;
        SliceDataExport(quantity, unit, "prs");
        return LayerExport.LayerExportValue;
    }
};

TEST_F(LayerProfilesTest, TheExportAveragesTheOneMillibarProfilesOfTheLayer) {
    Isothermal();
    // Potential temperature of 0 deg C (273.16 K) averaged over the whole millibars 1000..900.
    double theta = 0;
    for (int p = 900; p <= 1000; ++p) theta += 273.16 * std::pow(1000.0 / p, 0.2856);
    theta /= 101;
    // Relative humidity of a dew point 10 degrees below freezing at 0 deg C, over water.
    const double rh = 100 * 2.8652 / 6.1078;
    struct Case {
        const char* quantity;
        const char* unit;
        float bottom, top;
        double expected, tolerance;
    } cases[] = {
        {"Temp", "deg C", 1000, 900, 0.0, 0},
        {"Temp", "deg F", 1000, 900, 32.0, 0},
        {"DPD", "deg C", 1000, 900, 10.0, 0},
        // A depression converts by its size: 9/5 of 10, without the offset of a temperature.
        {"DPD", "deg F", 1000, 900, 18.0, 0},
        {"Theta", "K", 1000, 900, theta, 0.1},
        {"RH", "%", 1000, 900, rh, 0.3},
        // Bottom and top on one millibar: nothing to average.
        {"Temp", "deg C", 900.2f, 899.8f, -999, 0},
        // A top above the sounding's top (100 mb) reads as that top: no millibar outside the
        // sounding pulls the mean down.
        {"DPD", "deg C", 300, 50, 10.0, 0},
        // A bottom below the ground starts at the ground.
        {"DPD", "deg C", 1050, 900, 10.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " " + c.unit + " " + std::to_string(c.bottom) + "-" +
                     std::to_string(c.top));
        EXPECT_NEAR(Export(c.quantity, c.unit, c.bottom, c.top), c.expected, c.tolerance + 1e-4);
    }
    // Heights (km above ground): the same layer as by its pressures.
    LayerExport.LayerBound1 = 0;
    LayerExport.LayerBound2 = 1;
    SliceDataExport("DPD", "deg F", "hgt");
    EXPECT_FLOAT_EQ(LayerExport.LayerExportValue, 18.0f);
}

TEST_F(LayerProfilesTest, TheRichardsonNumberOfAnIsothermalLayerWithSteadyShear) {
    // A strong shear, 100 kt per km, so that the winds' tenths of a knot hardly matter over
    // one-millibar steps (about 8 m).
    Isothermal(100);
    // Isothermal air: (g / theta) dtheta/dz = g^2 / (cp T).
    const double g = 9.80616, cp = 287.05 / 0.2856, t = 273.16;
    const double shear = 100 * 0.514444 / 1000;
    const double expected = g * g / (cp * t) / (shear * shear);  // about 0.132
    EXPECT_NEAR(SliceRi(1000, 900), expected, 0.01);
    EXPECT_NEAR(SliceRi(900, 1000), SliceRi(1000, 900), 1e-6) << "either order";
    EXPECT_NEAR(Export("Ri", "", 1000, 900), expected, 0.01);
    // A layer one millibar deep has no step for the export; the routine alone has one.
    EXPECT_FLOAT_EQ(Export("Ri", "", 901, 900), -999);
}

TEST_F(LayerProfilesTest, ACalmLayerHasNoRichardsonNumber) {
    Isothermal(0);
    EXPECT_FLOAT_EQ(SliceRi(1000, 900), -999);
    EXPECT_FLOAT_EQ(Export("Ri", "", 1000, 900), -999);
}

// The analyzer's mean rows over 1000 to 900 mb of the isothermal sounding, in deg F.
TEST_F(LayerProfilesTest, TheAnalyzerShowsTheMeanDepressionInFahrenheitBySize) {
    Isothermal();
    SliceGenerateRH();
    LayerAnalyzer = {};
    LayerAnalyzer.ReadY0 = Skew(1000, "");
    LayerAnalyzer.ReadY1 = Skew(900, "");
    DisplayOpts = {};
    DisplayOpts.LayerTempUnit = "F";   // the depression row
    DisplayOpts.LayerTempUnit2 = "F";  // the temperature row
    screen.clearCalls();
    SliceData(1);
    auto row = [&](const std::string& start) {
        for (const std::string& c : screen.calls())
            if (c.rfind("Print \"" + start, 0) == 0) return c.substr(7, c.find("\" at ") - 7);
        return std::string("(none)");
    };
    EXPECT_EQ(row("  Mean DPD:").substr(0, 19), "  Mean DPD: 18.0 \xB0" "F");
    EXPECT_EQ(row(" Mean Temp:").substr(0, 19), " Mean Temp: 32.0 \xB0" "F");
    DisplayOpts = {};
    LayerAnalyzer = {};
}

// The winds of the isothermal sounding end at 3 km: a layer from 500 to 400 mb (above 5 km)
// holds no wind level and shows the mean wind's missing form; one inside the winds its mean.
TEST_F(LayerProfilesTest, ALayerWithoutWindLevelsHasNoMeanWind) {
    Isothermal();
    SliceGenerateRH();
    DisplayOpts = {};
    struct Case {
        float bottom, top;
        const char* mean;
    } cases[] = {
        {500, 400, " Mean Wind: --          "},
        {1000, 900, " Mean Wind: 270/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        LayerAnalyzer = {};
        LayerAnalyzer.ReadY0 = Skew(c.bottom, "");
        LayerAnalyzer.ReadY1 = Skew(c.top, "");
        screen.clearCalls();
        SliceData(1);
        std::string row = "(none)";
        for (const std::string& call : screen.calls())
            if (call.rfind("Print \" Mean Wind:", 0) == 0) row = call.substr(7, call.find("\" at ") - 7);
        EXPECT_EQ(row.substr(0, std::string(c.mean).size()), c.mean) << row;
    }
    DisplayOpts = {};
    LayerAnalyzer = {};
}

TEST_F(LayerProfilesTest, TheDirectPrintoutKeepsTheUsersTraceWidth) {
    Isothermal();
    std::string printed;
    PrintHooks.ThePrintCommand = [&] { printed = Words.MSG; };
    Cfg.TTdThickLines = 3;
    PrintLayerAnalyzer();
    EXPECT_EQ(printed, "LayerAnalyzer");
    EXPECT_EQ(Cfg.TTdThickLines, 3);
}

}  // namespace
}  // namespace velt
