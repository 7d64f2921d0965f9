// The parameter scales on a recording surface: the steps and extended ends of the scaling
// pass, and the ticks, labels and titles of the drawing pass by the analysis's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/DrawState.h"
#include "diagram/FontPalette.h"
#include "platform/RecordingSurface.h"
#include "soundingram/ParameterScales.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

// Checks gram::GridGData in its two passes. Scaled fills a three-level profile and runs pass 1,
// which leaves steps, ends, counts and the horizontal scale in GramNow; Drawn runs pass 2, which
// draws ticks, labels and title from those values. The passes are linked by globals alone, so a
// drawing needs a scaling before it. Prints turns the logged text calls into text and position,
// and the tests tell axis labels from titles by their height.
struct Printed {
    std::string text;
    double x = 0, y = 0;
};

class ParameterScalesTest : public GramTest {
protected:
    void SetUp() override {
        GramTest::SetUp();
        screen.Scale(0, 0, 6440, 4800);
        Draw = {};
        Draw.DrawSurface = &screen;
        SetFonts();
        // Top plus height must give the bottom, 800 + 3300 = 4100, because the expected label and
        // title heights are counted from these two edges.
        Layout.DiagTop = 800;
        Layout.DiagHeight = 3300;
        Layout.DiagBottom = 4100;
        Layout.DiagLeft = 1500;
        Layout.DiagWidth = 4400;
        Layout.MBbase = 1000;
        Cfg.MBLimit = 100;
        Modes.SoundingramMode = -1;
        GramNow.BoxLeft = 1500;
        GramNow.BoxWidth = 4400;
        GramNow.CurCode = 1;
        GramNow.CurSlot = 1;
        GramNow.CurPanel = 1;
        SetDefaultStyles();
    }
    void TearDown() override {
        Draw = {};
        GramTest::TearDown();
    }
    // A profile from `low` to `high` over 1000 to 200 mb, scaled.
    static void Scaled(double low, double high, const std::string& name = "TMP") {
        GramNow.GramValues.redim(3);
        GramNow.GramLevels.redim(3);
        // The highest value stands at the ground: for -60 to 25 the profile is 25 at 1000 mb,
        // -17.5 at 600 mb and -60 at 200 mb.
        const double values[] = {high, (low + high) / 2, low};
        for (long i = 1; i <= 3; ++i) {
            GramNow.GramLevels(i) = 1000 - 400 * (i - 1);
            GramNow.GramValues(i) = static_cast<float>(values[i - 1]);
        }
        GramNow.CurItemName = name;
        gram::GridGData(1);
    }
    std::vector<Printed> Prints() const {
        // The text group is greedy and runs to the last quote followed by " at ", so a printed
        // text may itself contain quotes. Calls of other kinds don't match and are skipped.
        static const std::regex line(R"re(^Print "(.*)" at (\S+) (\S+) c=.*$)re");
        std::vector<Printed> out;
        for (const auto& c : screen.calls()) {
            std::smatch m;
            if (std::regex_match(c, m, line)) out.push_back({m[1], std::stod(m[2]), std::stod(m[3])});
        }
        return out;
    }
    // The drawing pass of the analysis scaled last, titled.
    std::vector<Printed> Drawn(const std::string& title = "Temperature") {
        GramNow.CurItemTitle = title;
        GramNow.CurPass = 2;
        // Cleared after the scaling pass, so what is parsed comes from the drawing pass alone.
        screen.clearCalls();
        gram::GridGData(2);
        return Prints();
    }
    platform::RecordingSurface screen;
};

TEST_F(ParameterScalesTest, StepsAndEndsOfTheScalingPass) {
    struct Case {
        const char* what;
        int16_t panels;
        double low, high;
        std::string name;
        double major, minor, min, max;
        long majorCount, minorCount;
    };
    // Major counts are marks with both ends included, minor counts are intervals. For -60 to 25 in
    // one panel the top is extended to 30, so the range is 90: 90 / 10 + 1 = 10 major marks and 90
    // / 2 = 45 minor intervals. Three panels take a step of 20, which pushes the top to 40 and
    // gives 6 and 20.
    const Case cases[] = {
        {"-60 to 25, one panel", 1, -60, 25, "TMP", 10, 2, -60, 30, 10, 45},
        {"-60 to 25, three panels", 3, -60, 25, "TMP", 20, 5, -60, 40, 6, 20},
        {"relative humidity 12 to 97", 1, 12, 97, "RH", 10, 2, 0, 100, 11, 50},
        {"0 to 1: a tenth of one interval", 1, 0, 1, "TMP", 0.1, 0.1, 0, 1, 11, 10},
        {"two panels, 0.2 to 5.7", 2, 0.2, 5.7, "MR", 1, 0.1, 0, 6, 7, 60},
        {"liquid water 0 to 0.04, two panels", 2, 0, 0.04, "LW", 0.01, 0.001, 0, 0.04, 5, 40},
        {"omega -0.4 to 0.3", 1, -0.4, 0.3, "Omega", 1, 0.1, -1, 1, 3, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel count must be in place before scaling, since the same data get a coarser step
        // in narrower panels.
        Gram.GramPanels = c.panels;
        Scaled(c.low, c.high, c.name);
        EXPECT_NEAR(GramNow.MajorStep, c.major, 1e-9);
        EXPECT_NEAR(GramNow.MinorStep, c.minor, 1e-9);
        EXPECT_NEAR(GramNow.GramXMin, c.min, 1e-6);
        EXPECT_NEAR(GramNow.GramXMax, c.max, 1e-6);
        EXPECT_EQ(GramNow.MajorCount, c.majorCount);
        EXPECT_EQ(GramNow.MinorCount, c.minorCount);
        // XScale is surface units per unit of value; the first case gives 4400 / 90, about 48.9.
        EXPECT_NEAR(GramNow.XScale, 4400 / (c.max - c.min), 1e-6);
    }
}

TEST_F(ParameterScalesTest, AFixedRangeOfTheParameterReplacesTheData) {
    GramScale.GramAutoScale.redim(99);
    GramScale.GramFixedScale.redim(1, 99);
    GramNow.CurItemId = 1;
    // The first index picks the end, 0 for the low and 1 for the high; the second is the parameter
    // id held in CurItemId.
    GramScale.GramFixedScale(0, 1) = -45;
    GramScale.GramFixedScale(1, 1) = 18;
    Scaled(-60, 25);
    EXPECT_EQ(GramNow.GramXMin, -50);  // extended to the step of 10
    EXPECT_EQ(GramNow.GramXMax, 20);
    // With two soundings the data decide.
    Gram.GramSoundings = 2;
    Scaled(-60, 25);
    // The fixed range is still in the table, yet the low end is now the data's -60 and not the -50
    // of before.
    EXPECT_EQ(GramNow.GramXMin, -60);
}

TEST_F(ParameterScalesTest, LabelsOfTheBottomAxis) {
    Scaled(12, 97, "RH");
    const std::vector<Printed> p = Drawn("% RH/w");
    std::vector<std::string> labels;
    for (const Printed& q : p)
        if (q.y == 4100 + 40) labels.push_back(q.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    // The axis starts at 1500 and "0" has one character, so it is printed at 1480.
    EXPECT_EQ(p.front().x, 1500 - 20);      // "0": 20 units left per character
    EXPECT_EQ(p.back().text, "% RH/w");      // the title below the axis
    // Between 0 and 1 the labels get a decimal.
    Scaled(0, 1);
    std::vector<std::string> tenths;
    for (const Printed& q : Drawn())
        if (q.y == 4100 + 40) tenths.push_back(q.text);
    // Asserted, not merely expected, because the next lines index up to element 10.
    ASSERT_EQ(tenths.size(), 11u);
    EXPECT_EQ(tenths[1], "0.1");
    // The decimal is kept on whole numbers too, so the labels of one axis look alike.
    EXPECT_EQ(tenths[10], "1.0");
}

TEST_F(ParameterScalesTest, ADirectionIsDrawnFromZeroTo360) {
    // The data cover 120 to 250, but the axis takes the full circle: 360 / 22.5 = 16 minor
    // intervals, with a label at each 90.
    Scaled(120, 250, "DIR");
    const std::vector<Printed> p = Drawn("Wind Direction");
    EXPECT_EQ(GramNow.MinorStep, 22.5);
    EXPECT_EQ(GramNow.MinorCount, 16);
    std::vector<std::string> labels;
    for (const Printed& q : p)
        if (q.y == 4100 + 40) labels.push_back(q.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "90", "180", "270", "360"}));
    EXPECT_EQ(GramNow.GramXMin, 0);
    EXPECT_EQ(GramNow.GramXMax, 360);
}

TEST_F(ParameterScalesTest, TheSecondAnalysisOfAPanel) {
    struct Case {
        std::string place;
        double labelY, titleY;
        int16_t axisTop;
    };
    // With the panel between 800 and 4100, "bottom" puts labels at 4550 and the title at 4670,
    // "top" puts them at 680 and 550. The flag tells on which side the axis stands, -1 for the
    // top.
    const Case cases[] = {{"bottom", 4100 + 450, 4100 + 570, 0}, {"top", 800 - 120, 800 - 250, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Gram.GramAxis2Place_s = c.place;
        Scaled(-60, 25);
        GramNow.CurSlot = 2;
        const std::vector<Printed> p = Drawn("Dewpoint");
        ASSERT_GE(p.size(), 2u);
        EXPECT_EQ(p.front().y, c.labelY);
        EXPECT_EQ(GramNow.TitleY, c.titleY);
        EXPECT_EQ(GramNow.CurAxisTop, c.axisTop);
        // The extra axis line below the panel, only for "bottom".
        bool extra = false;
        // The line spans the box, 1500 to 1500 + 4400 = 5900, and lies 400 below the panel, 50
        // above the labels.
        for (const auto& line : screen.calls()) extra = extra || line.rfind("Line 1500 4500 5900 4500", 0) == 0;
        EXPECT_EQ(extra, c.place == "bottom");
    }
}

TEST_F(ParameterScalesTest, AnEmptyTitleDrawsNothingAndAManualRangeServesTheDrawing) {
    Scaled(-60, 25);
    Drawn("");
    EXPECT_TRUE(screen.calls().empty());
    // Set after scaling and picked up by the drawing pass without a new scaling pass; the scale
    // becomes 4400 / 20 = 220.
    GramNow.ManualXMin = -10;
    GramNow.ManualXMax = 10;
    Drawn();
    EXPECT_EQ(GramNow.GramXMin, -10);
    EXPECT_EQ(GramNow.GramXMax, 10);
    EXPECT_NEAR(GramNow.XScale, 4400 / 20.0, 1e-9);
}

TEST_F(ParameterScalesTest, TheSideBoxOfTheMainWindow) {
    // In this mode the scaling pass writes its results to GramNow.Side and works on the strip
    // between SideBoxLeft and SideBoxRight.
    Modes.SoundingramMode = 0;
    GramNow.SideBoxLeft = 5000;
    GramNow.SideBoxRight = 6000;
    Words.OtherMSG = "Omega";
    Scaled(-60, 25, "ignored");
    // The pass itself sets three panels, which is why -60 to 25 gets the coarse step of 20 and
    // ends at 40.
    EXPECT_EQ(Gram.GramPanels, 3);
    EXPECT_EQ(Layout.DiagWidth, 4400);  // restored
    EXPECT_EQ(Words.OtherMSG, "");
    EXPECT_EQ(GramNow.Side.min, -60);
    EXPECT_EQ(GramNow.Side.max, 40);
    // The strip is 1000 units wide and the range 100, so 10 units per unit of value.
    EXPECT_NEAR(GramNow.Side.XScale, 1000 / 100.0, 1e-9);
    EXPECT_EQ(GramNow.GramXMin, 0);  // the Soundingram's own ends untouched
    // OtherMSG was emptied by the first call and the item name is empty, so MSG is what marks this
    // analysis as a direction.
    Words.MSG = "Wind Direction";
    Scaled(120, 250, "");
    EXPECT_EQ(GramNow.Side.min, 0);
    EXPECT_EQ(GramNow.Side.max, 360);
    EXPECT_EQ(GramNow.Side.MajorStep, 90);
}

}  // namespace
}  // namespace velt::test
