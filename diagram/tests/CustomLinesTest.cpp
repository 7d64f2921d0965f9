// The custom height, isotherm and temperature level lines on the recording surface.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "core/Vb.h"
#include "diagram/CustomLines.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"

namespace velt {
namespace {

// R 64, G 226, B 1: 64 + 256 * 226 + 65536 = 123456. CustomLineCalls uses it to tell the custom
// lines from other drawing.
constexpr int32_t kColour = 123456;  // as the settings hold it: R + 256 G + 65536 B

class CustomLinesTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
        Cfg.DiagramType = 1;
    }

    // Switches on line n and its label (-1 is true) and fills in the settings the tests share. The
    // caller adds what depends on the sort of line, such as the units and reference of a height
    // line.
    static void Line(int16_t n, int32_t value, const std::string& text) {
        Cfg.CustomLinePlot(n) = -1;
        Cfg.CustomLineLabel(n) = -1;
        Cfg.CustomLineText(n) = text;
        Cfg.CustomLineValue(n) = value;
        Cfg.CustomLineStyle(n) = 1;
        Cfg.CustomLineColor(n) = kColour;
    }
    static void Isotherm(int16_t n, int32_t value, const std::string& unit, const std::string& text) {
        Line(n, value, text);
        Cfg.CustomTempUnits(n - 3) = unit;
        Cfg.CustomLineKind_s(n - 3) = "Tmp";
    }

    // The lines drawn in the custom colour.
    std::vector<test::LineCall> CustomLineCalls() const {
        std::vector<test::LineCall> out;
        for (const auto& l : test::LineCalls(screen))
            if (l.colour == kColour) out.push_back(l);
        return out;
    }
};

TEST_F(CustomLinesTest, A32FahrenheitIsothermIsTheFreezingIsothermWithItsLabelMovedRight) {
    Isotherm(4, 32, "F", "FRZ");
    PlotCustomLines("temp", "no");
    auto lines = CustomLineCalls();
    // The "no" pass draws the isotherm from the top to the bottom of the plot without text; the
    // "yes" pass below draws the tick and the label instead.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, TempSkew(0.0, Cfg.MBLimit), 0.01);
    EXPECT_EQ(lines[0].y1, Layout.DiagTop);
    EXPECT_NEAR(lines[0].x2, TempSkew(0.0, Layout.BottomMB), 0.01);
    EXPECT_EQ(lines[0].y2, Layout.DiagBottom);
    EXPECT_TRUE(test::Texts(screen).empty());

    // Without this the line of the first pass would be counted again below.
    screen.clearCalls();
    PlotCustomLines("temp", "yes");
    lines = CustomLineCalls();
    ASSERT_EQ(lines.size(), 1u);  // the tick below the plot
    const double foot = TempSkew(0.0, Layout.BottomMB);
    EXPECT_NEAR(lines[0].x1, foot, 0.01);
    EXPECT_EQ(lines[0].y2, Layout.DiagBottom + 30);
    const auto prints = test::PrintCalls(screen);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].text, " FRZ");
    // A label starts 80 left of the isotherm's foot; the freezing isotherm's is moved 40 right
    // again, which leaves 40.
    EXPECT_NEAR(prints[0].x, foot - 80 + 40, 0.01);
    EXPECT_EQ(prints[0].colour, kColour);

    // 33 F is 0.6 deg C: no extra offset.
    Isotherm(4, 33, "F", "X");
    screen.clearCalls();
    PlotCustomLines("temp", "yes");
    EXPECT_NEAR(test::PrintCalls(screen).at(0).x, TempSkew(0.6, Layout.BottomMB) - 80, 0.01);
}

TEST_F(CustomLinesTest, NothingOnTheTephigramAndNoLabelForAFootLeftOfThePlot) {
    Isotherm(4, -100, "C", "COLD");
    Line(1, 1000, "1 km");
    Cfg.DiagramType = 2;
    PlotCustomLines("temp", "no");
    PlotCustomLines("height", "");
    EXPECT_TRUE(screen.calls().empty());
    // Off the tephigram the lines are allowed again, so here it is the foot of the -100 deg C
    // isotherm, left of the plot, that drops both tick and label.
    Cfg.DiagramType = 0;
    PlotCustomLines("temp", "yes");
    EXPECT_TRUE(CustomLineCalls().empty());
    EXPECT_TRUE(test::Texts(screen).empty());
}

TEST_F(CustomLinesTest, HeightLinesOnTheProfileOrTheStandardAtmosphere) {
    SmallSounding({1000, 850, 700, 500}, {984, 5200, 10200, 18500});
    // 300 m and 984 ft are the same station height in the two units; both are set so that they
    // agree with the first level.
    Snd.ElevM = 300;
    Snd.ElevF = 984;
    Line(1, 1000, "ONE KM");
    Cfg.CustomLineRef(1) = "msl";
    Cfg.CustomLineUnits(1) = "meters";
    PlotCustomLines("height", "");
    auto lines = CustomLineCalls();
    ASSERT_EQ(lines.size(), 2u);  // the line and the stub to its label
    // The line's y is rounded to a whole number, so the expected value is rounded in the same way
    // before an exact comparison.
    const double y = vb::CLng(HeightScaler(1000, "METER", "").y);
    EXPECT_EQ(lines[0].y1, y);
    EXPECT_EQ(lines[0].x1, Layout.DiagLeft);
    EXPECT_EQ(lines[0].x2, Layout.DiagLeft + Layout.DiagWidth);
    EXPECT_EQ(lines[1].x1, Layout.DiagLeft - 200);
    ASSERT_EQ(test::Texts(screen), std::vector<std::string>{"ONE KM"});
    EXPECT_LT(test::PrintCalls(screen)[0].x, Layout.DiagLeft - 250);
    // The same line with heights above ground: 700 m above the station.
    Cfg.HeightMode_s = "AGL";
    screen.clearCalls();
    PlotCustomLines("height", "");
    EXPECT_EQ(CustomLineCalls().at(0).y1, vb::CLng(HeightScaler(700, "METER", "").y));
    // A line above the top of the plot is placed by the standard atmosphere.
    Cfg.HeightMode_s = "MSL";
    Cfg.CustomLineValue(1) = 20000;
    screen.clearCalls();
    PlotCustomLines("height", "");
    // 20000 m above sea level is 19700 m above the station at 300 m, far over the profile's last
    // level at 18500 ft (about 5640 m).
    EXPECT_EQ(CustomLineCalls().at(0).y1, vb::CLng(Scaler(19700, "METER", "")));
}

TEST_F(CustomLinesTest, TemperatureLevelLinesWithTheirHeightBox) {
    SmallSounding({1000, 850, 700, 500}, {984, 5200, 10200, 18500});
    Snd.TMP(1) = 20;
    Snd.TMP(2) = 10;
    Snd.TMP(3) = 0;
    Snd.TMP(4) = -15;
    Snd.ElevF = 984;
    Analysis.AllLvl = 4;
    // The coldest level is -15, so the profile does not cross -20 and there is no height to draw
    // the line at.
    Isotherm(5, -20, "C", "-20");
    Cfg.CustomLineKind_s(2) = "Hgt";
    PlotCustomLines("temp", "no");
    EXPECT_TRUE(screen.calls().empty() || CustomLineCalls().empty());  // never reached

    Isotherm(5, 0, "C", "ZERO");
    // Isotherm has just set the kind back to "Tmp", so "Hgt" has to be set again.
    Cfg.CustomLineKind_s(2) = "Hgt";
    Cfg.CustomTempLabel(2) = -1;
    Cfg.ThermoRef_s = "AGL";
    Cfg.ThermoUnits_s = "M";
    // Filled beforehand so that the last check can tell that plotting empties the message.
    Words.MSG = "something";
    screen.clearCalls();
    PlotCustomLines("temp", "yes");
    const double p = GetPRESStmp(0, Snd.PRS(1));
    ASSERT_NEAR(p, 700, 1e-3);
    const double y = Skew(p, "");
    const auto lines = CustomLineCalls();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, Layout.DiagLeft - 200);
    EXPECT_NEAR(lines[0].y1, y, 0.01);
    EXPECT_EQ(lines[1].shape, "Box");
    // (10200 - 984) ft is 9216 ft or 2809.04 m, floored to " 2809 m, AGL".
    const std::string box = " " + std::to_string(static_cast<long>(std::floor((10200 - 984) * 0.3048))) + " m, AGL";
    EXPECT_EQ(test::Texts(screen), (std::vector<std::string>{"ZERO", box}));
    EXPECT_EQ(Words.MSG, "");
}

}  // namespace
}  // namespace velt
