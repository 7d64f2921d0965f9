// Heights on the diagram: placing a height on the sounding, the height scale column, the
// height grid, the heights beside the pressure axis and the pressure unit word.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/Vb.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"

namespace velt {
namespace {

class HeightAxesTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
    }
};

TEST_F(HeightAxesTest, HeightCompressSqueezesPressuresAbove500) {
    struct Case {
        double v;
        float expected;
    };
    for (const Case c : {Case{1000, 900}, Case{600, 580}, Case{500, 500}, Case{200, 200}})
        EXPECT_EQ(HeightCompress(c.v), c.expected) << c.v;
}

TEST_F(HeightAxesTest, HeightScalerPlacesHeightsBetweenTheLevelsAroundThem) {
    struct Case {
        const char* what;
        const char* unit;
        double height;
        const char* mode;
        float elevF;
        double pressure;
    };
    const Case cases[] = {
        {"1000 m, between levels 1 and 2", "METER", 1000, "", 0, 894.8644},
        {"1 mile, between levels 2 and 3", "MILE", 1, "", 0, 834.6086},
        {"above the top level, from the top two", "FEET", 12000, "", 0, 646.2160},
        {"below the ground (AGL), from the lowest two", "FEET", -200, "", 100, 1003.3915},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallSounding({1000, 850, 700}, {0, 4800, 9900});
        Cfg.HeightMode_s = c.elevF != 0 ? "AGL" : "MSL";
        Snd.ElevF = c.elevF;
        const HeightPlace p = HeightScaler(c.height, c.unit, c.mode);
        EXPECT_NEAR(p.pressure, c.pressure, 0.001);
        EXPECT_EQ(p.y, Skew(p.pressure, ""));
    }
}

TEST_F(HeightAxesTest, HeightScalerAnswersNoPlaceWhereItCannotPlaceAHeight) {
    // One level: nothing to place on.
    SmallSounding({1000}, {0});
    HeightPlace p = HeightScaler(1000, "METER", "");
    EXPECT_EQ(p.pressure, kNoHeightPlace);
    EXPECT_EQ(p.y, kNoHeightPlace);

    // Above the diagram's top: no place, unless asked to keep it.
    SmallSounding({1000, 850, 700}, {0, 4800, 9900});
    p = HeightScaler(80000, "FEET", "");
    EXPECT_LT(p.pressure, 100);
    EXPECT_EQ(p.y, kNoHeightPlace);
    p = HeightScaler(80000, "FEET", "skip");
    EXPECT_LT(p.y, Layout.DiagTop);

    // Two levels at one height: the lower one's pressure, no division by zero.
    SmallSounding({1000, 850, 700}, {0, 4800, 4800});
    EXPECT_FLOAT_EQ(static_cast<float>(HeightScaler(6000, "FEET", "").pressure), 850);
}

TEST_F(HeightAxesTest, TheKilometreScaleLabelsWholeKilometresOnADeepDiagramAndTenthsOnAShallowOne) {
    Cfg.HeightScaleUnits_s = "KM";
    HeightLine();
    std::vector<std::string> expected{"KM"};
    for (int km = 1; km <= 16; ++km) expected.push_back(std::to_string(km));
    EXPECT_EQ(test::Texts(screen), expected);

    screen.clearCalls();
    Layout.MBbase = 1000;
    Cfg.MBLimit = 850;
    HeightLine();
    // The standard atmosphere's ground (1013 mb) and 100 m lie below a 1000 mb bottom.
    expected = {"KM"};
    for (int tenth = 2; tenth <= 14; ++tenth) expected.push_back(vb::Format(tenth / 10.0, "0.0"));
    EXPECT_EQ(test::Texts(screen), expected);
}

TEST_F(HeightAxesTest, TheThousandsOfFeetScaleMovesOneDigitLabelsRight) {
    Cfg.HeightScaleUnits_s = "KFT";
    HeightLine();
    double x5 = 0, x10 = 0;
    for (const test::PrintCall& p : test::PrintCalls(screen)) {
        if (p.text == "5") x5 = p.x;
        if (p.text == "10") x10 = p.x;
    }
    // Left of the column: 90 and the 65 of the KFT layout, 40 back for one digit.
    EXPECT_EQ(x10, 5730 - 90 - 65);
    EXPECT_EQ(x5, 5730 - 90 - 65 + 40);
}

// A labelled tick just under the frame's top (100,000 ft under a 10-mb top) would print its
// label over the scale titles above the frame: the tick stays, the label goes; the labels
// further down are all there.
TEST_F(HeightAxesTest, TheTopLabelOfTheScaleStaysOffTheScaleTitles) {
    Cfg.HeightScaleUnits_s = "KFT";
    Cfg.MBLimit = 10;
    Cfg.HeightMode_s = "MSL";
    const double y100 = Scaler(100000, "FEET", "");
    ASSERT_GT(y100, Layout.DiagTop + 10);
    ASSERT_LT(y100, Layout.DiagTop + 60);
    HeightLine();
    const std::vector<std::string> texts = test::Texts(screen);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "100"), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "95"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "FT"), 1);
    long ticks = 0;
    for (const test::LineCall& l : test::LineCalls(screen)) ticks += std::abs(l.y1 - y100) < 0.5 && l.y1 == l.y2;
    EXPECT_EQ(ticks, 1);
}

TEST_F(HeightAxesTest, TheHeightGridLabelsPlainMetresOnTheSoundingAndKilometresOnTheStandardAtmosphere) {
    Cfg.YGridUnits_s = "MT";
    Cfg.MBLimit = 960;
    Draw.ColorNumber = 20;
    SmallSounding({1000, 900, 800}, {0, 3200, 6500});
    Layout.TopHeightM = 800;
    DrawHgtLines();
    std::vector<std::string> texts = test::Texts(screen);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "   Meters");
    EXPECT_EQ(texts[1], "0");
    EXPECT_EQ(texts[2], "50");
    EXPECT_EQ(texts[3], "100");
    EXPECT_EQ(HeightAxis.HgtLineY(0), 20);
    EXPECT_EQ(static_cast<std::size_t>(HeightAxis.HgtLineY.ubound()), test::LineCalls(screen).size());

    screen.clearCalls();
    Snd = {};
    DrawHgtLines();
    texts = test::Texts(screen);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1], "0");
    EXPECT_EQ(texts.back().find('.'), 1u);  // kilometres with one decimal

    // Nothing on a tephigram, and the recorded lines stay.
    screen.clearCalls();
    Cfg.DiagramType = 2;
    const long lines = HeightAxis.HgtLineY.ubound();
    DrawHgtLines();
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_EQ(HeightAxis.HgtLineY.ubound(), lines);
}

TEST_F(HeightAxesTest, HeightsBesideThePressureAxisInMetresAboveGround) {
    SmallSounding({1000, 850, 700, 500}, {1000, 5000, 10000, 18000});
    Cfg.ThermoUnits_s = "M";
    Cfg.HeightMode_s = "AGL";
    Snd.ElevF = 1000;
    Cfg.MBLimit = 500;
    PlotPrsHgt();
    // Every 100 mb from the top to 1000 mb; 1000 mb is the ground and gets nothing.
    const std::vector<std::string> expected{"5181 m ", "3860 m ", "2743 m ", "1694 m ", "790 m "};
    EXPECT_EQ(test::Texts(screen), expected);
    EXPECT_EQ(Grid.LabelLevel, 100);
    const std::vector<test::PrintCall> labels = test::PrintCalls(screen);
    const test::PrintCall& first = labels.front();
    EXPECT_EQ(first.x, Layout.DiagLeft - 190 + 220);
    // A label stands above its isobar, but the top isobar's stays inside the diagram, under
    // its line, clear of the title above.
    EXPECT_NEAR(labels[1].y, Skew(600, "") - 65, 0.01);
    EXPECT_GE(first.y, Layout.DiagTop);
    EXPECT_GE(first.y, Skew(500, ""));
}

TEST_F(HeightAxesTest, ThePressureUnitWordGoesAtTheTopOrOnTheTephigramAtTheBottom) {
    struct Case {
        const char* units;
        int16_t type;
        bool printed;
        double y;
    };
    for (const Case c : {Case{"MB", 1, true, 120 - 70}, Case{"MB", 2, true, 4500 - 50}, Case{"FT", 1, false, 0}}) {
        screen.clearCalls();
        Cfg.YGridUnits_s = c.units;
        Cfg.DiagramType = c.type;
        PrintUnits();
        const std::vector<test::PrintCall> p = test::PrintCalls(screen);
        ASSERT_EQ(p.size(), c.printed ? 1u : 0u) << c.units << " " << c.type;
        if (c.printed) {
            EXPECT_EQ(p[0].text, "mb");
            EXPECT_EQ(p[0].y, c.y);
        }
    }
}

}  // namespace
}  // namespace velt
