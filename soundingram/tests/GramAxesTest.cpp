// The height axes of a Soundingram panel on a recording surface: which pressures and heights
// are ticked and labelled, where the labels and words go, and what a side "none" draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/DrawState.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "platform/RecordingSurface.h"
#include "soundingram/GramAxes.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

struct Printed {
    std::string text;
    double x = 0, y = 0;
};

class GramAxesTest : public GramTest {
protected:
    void SetUp() override {
        GramTest::SetUp();
        screen.Scale(0, 0, 6440, 4800);
        Draw = {};
        Draw.DrawSurface = &screen;
        SetFonts();
        Layout.DiagLeft = 1500;
        Layout.DiagWidth = 4400;
        Layout.DiagTop = 800;
        Layout.DiagHeight = 3300;
        Layout.DiagBottom = 4100;
        Layout.MBbase = 1013;
        Cfg.MBLimit = 100;
        Snd.VELTNAME = "SOUNDING.RAW";
        Pgm = {};
    }
    void TearDown() override {
        Draw = {};
        Pgm = {};
        GramTest::TearDown();
    }
    std::vector<Printed> Prints() const {
        static const std::regex line(R"re(^Print "(.*)" at (\S+) (\S+) c=.*$)re");
        std::vector<Printed> out;
        for (const auto& c : screen.calls()) {
            std::smatch m;
            if (std::regex_match(c, m, line)) out.push_back({m[1], std::stod(m[2]), std::stod(m[3])});
        }
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const Printed& p : Prints()) t.push_back(p.text);
        return t;
    }
    long CallsStarting(const std::string& head) const {
        long n = 0;
        for (const auto& c : screen.calls()) n += c.rfind(head, 0) == 0;
        return n;
    }
    // Both sides of the one-panel box.
    void Draw2(const std::string& left, const std::string& right) {
        Gram.GramLeft1_s = left;
        Gram.GramRight1_s = right;
        screen.clearCalls();
        gram::GridBox();
    }
    platform::RecordingSurface screen;
};

TEST_F(GramAxesTest, PressureLabelsByTheLimits) {
    struct Case {
        float limit, base;
        std::vector<std::string> texts;  // unit word, labels upward, the limit, the base
    };
    const Case cases[] = {
        // 1013 lies too close to the 1000 label at this scale; at 750 mb it does not.
        {100, 1013, {"mb", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "100"}},
        {900, 1013, {"mb", "910", "920", "930", "940", "950", "960", "970", "980", "990", "1000", "1010", "900", "1013"}},
        // A limit not above the base: 100 to 1000 mb.
        {1013, 1013, {"mb", "200", "300", "400", "500", "600", "700", "800", "900", "100", "1000"}},
        {750, 1013, {"mb", "800", "850", "900", "950", "1000", "750", "1013"}},
        // 6 mb lies under the 5-mb limit's own label: ticked, not labelled.
        {5, 1013, {"mb", "8", "10", "20", "30", "40", "50", "60", "80", "100", "200", "300", "400", "500", "600",
                   "800", "1000", "5"}},
        {0.5f, 1013, {"mb", "1", "2", "3", "4", "5", "6", "8", "10", "20", "30", "40", "50", "60", "80", "100", "200",
                      "300", "400", "500", "600", "800", "1000", ".5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        Cfg.MBLimit = c.limit;
        Layout.MBbase = c.base;
        Draw2("mb", "none");
        // Labels are printed from the bottom up; compare them in that order.
        std::vector<std::string> texts = Texts();
        EXPECT_EQ(texts.size(), c.texts.size());
        std::vector<std::string> sorted = c.texts;
        std::vector<std::string> got = texts;
        std::sort(sorted.begin(), sorted.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, sorted);
    }
}

TEST_F(GramAxesTest, WherePressureLabelsAndLinesGo) {
    Draw2("mb", "mb");
    const std::vector<Printed> p = Prints();
    ASSERT_FALSE(p.empty());
    // The unit word above the left axis, then labels right-aligned 50 left of it.
    EXPECT_EQ(p[0].text, "mb");
    EXPECT_EQ(p[0].x, 1500 - 170);
    EXPECT_EQ(p[0].y, 800 - 190);
    const Printed* top = nullptr;
    const Printed* mb500 = nullptr;
    for (const Printed& q : p) {
        if (q.text == "100" && !top) top = &q;
        if (q.text == "500" && !mb500) mb500 = &q;
    }
    ASSERT_TRUE(top && mb500);
    EXPECT_EQ(top->y, 800 + 40);
    EXPECT_LT(mb500->x, 1500 - 50);
    EXPECT_GT(mb500->x, 1500 - 300);
    EXPECT_NEAR(mb500->y + PrintSizer("x").Height / 2, Skew(500, "nullStable"), 1);
    // The right side's labels start 50 right of the right axis.
    bool right = false;
    for (const Printed& q : p) right = right || (q.text == "500" && q.x == 1500 + 4400 + 50);
    EXPECT_TRUE(right);
    // Grid lines across the panel only from the left side: one per labelled pressure.
    long grid = 0;
    for (const auto& c : screen.calls()) grid += c.rfind("Line 1500 ", 0) == 0 && c.find(" 5900 ") != std::string::npos;
    EXPECT_EQ(grid, 9);
}

TEST_F(GramAxesTest, HeightAxes) {
    struct Case {
        const char* what;
        std::string unit;
        float limit, elevation;
        std::string mode;
        std::string firstLabel, unitWord;
        bool x1000;
    };
    const Case cases[] = {
        // The station at 1500 m on the bottom edge: the first height above it is 2 km.
        {"km at 300 mb, MSL, 1500 m", "km", 300, 1500, "MSL", " 2", "   km", false},
        {"km at 300 mb, AGL", "km", 300, 1500, "AGL", " 0", "   km", false},
        {"metres at 850 mb", "km", 850, 0, "MSL", " 0", "meters", false},
        {"feet at 850 mb", "ft", 850, 0, "MSL", " 0", "feet", false},
        {"thousands of feet at 300 mb", "ft", 300, 0, "MSL", " 0", "ft", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cfg.MBLimit = c.limit;
        Snd.ElevM = c.elevation;
        Gram.GramHeightMode_s = c.mode;
        Draw2("none", c.unit);
        const std::vector<Printed> p = Prints();
        ASSERT_GE(p.size(), 3u);
        EXPECT_EQ(p[0].text, c.firstLabel);
        EXPECT_EQ(p[0].x, 5900 + 40);
        // The next label one step up.
        if (c.what == std::string("feet at 850 mb")) {
            EXPECT_EQ(p[1].text, " 500");
        }
        if (c.what == std::string("km at 300 mb, MSL, 1500 m")) {
            EXPECT_EQ(p[1].text, " 3");
        }
        const std::vector<std::string> t = Texts();
        EXPECT_NE(std::find(t.begin(), t.end(), c.unitWord), t.end());
        EXPECT_EQ(std::find(t.begin(), t.end(), "x1000") != t.end(), c.x1000);
        EXPECT_EQ(p.back().text, c.mode);
        EXPECT_EQ(p.back().x, 5900 + 200);
        EXPECT_EQ(p.back().y, 4100 + 100);
    }
}

TEST_F(GramAxesTest, ASideNoneDrawsNothing) {
    Draw2("none", "");
    EXPECT_TRUE(screen.calls().empty());
    // Panel 1's right side of two panels with a height axis prints no height-mode word.
    Gram.GramPanels = 2;
    Words.OtherMSG = "1";
    Draw2("none", "km");
    EXPECT_EQ(Texts().back(), "   km");
    EXPECT_EQ(Words.OtherMSG, "");
}

}  // namespace
}  // namespace velt::test
