// The stability bar beside the diagram frame.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "diagram/StabilityBar.h"
#include "diagram/tests/DrawFixture.h"
#include "sounding/AnalysisState.h"

namespace velt {
namespace {

class StabilityBarTest : public test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        Analysis = {};
        StabilityBarSettings = {};
        Layout.DiagLeft = 500;
        Layout.DiagFrameWidth = 4000;
        Layout.DiagTop = 100;
        Layout.DiagHeight = 4000;
        Layout.DiagBottom = 4100;
        Layout.MBbase = 1050;
        Cfg.MBLimit = 100;
    }
    void TearDown() override {
        Analysis = {};
        StabilityBarSettings = {};
        DrawTest::TearDown();
    }

    // Levels of pressure, temperature, height (ft), theta and saturated theta-e.
    struct Level {
        float P, T;
        int32_t hgt;
        float theta, thetaES;
    };
    static void SetLevels(const std::vector<Level>& levels) {
        const long n = static_cast<long>(levels.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        auto& a = Analysis;
        a.LvlHgt.redim(n);
        a.Theta.redim(n);
        a.ThetaES.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Level& l = levels[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = l.P;
            Snd.TMP(i) = l.T;
            a.LvlHgt(i) = l.hgt;
            a.Theta(i) = l.theta;
            a.ThetaES(i) = l.thetaES;
        }
    }

    // The left x of every filled box after the strip's clearing box.
    std::vector<double> BoxLefts() const {
        std::vector<double> xs;
        const auto lines = test::CallsOf(screen, "Line");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].find(" FilledBox") == std::string::npos) continue;
            std::istringstream in(lines[i].substr(5));
            double x = 0;
            in >> x;
            xs.push_back(x);
        }
        return xs;
    }
};

TEST_F(StabilityBarTest, EachLayerInItsColumn) {
    // d = 500 + 4000 + 40: columns start at 4510, 4550, 4590, 4630.
    SetLevels({{1000, 30, 0, 303, 340},
               {950, 25, 1500, 304, 345},    // stable: saturated theta-e rises
               {900, 21, 3000, 305, 341},    // conditionally unstable: theta rises
               {850, 17, 4500, 304, 339},    // unstable, a lapse of 8.75 deg C per km
               {800, 0, 4500, 303, 338},     // equal heights: lapse 0, column 1
               {750, -30, 5500, 302, 337},   // 30 deg C in 1000 ft: autoconvective
               {50, -60, 90000, 400, 400}}); // above the diagram's top
    StabilityBar4();
    EXPECT_EQ(BoxLefts(), (std::vector<double>{4630, 4590, 4550, 4550, 4510}));
    const auto lines = test::CallsOf(screen, "Line");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Line 4505 109 4655 4095", 0), 0u) << lines[0];  // the strip cleared
}

TEST_F(StabilityBarTest, TheAutoconvectiveLimitBelongsToColumnOne) {
    EXPECT_EQ(UnstableColumn(34.1), 1);
    EXPECT_EQ(UnstableColumn(34.11), 0);
    EXPECT_EQ(UnstableColumn(0), 1);
}

TEST_F(StabilityBarTest, OneLevelGivesTheEmptyBarAndTheWindBarNeedsTwoWinds) {
    SetLevels({{1000, 30, 0, 303, 340}});
    int windBars = 0;
    StabilityBarSettings.WindSpeedBar = [&windBars] { ++windBars; };
    Cfg.BarsMode_s = "Wind";
    Snd.WindLvl = 1;
    StabilityBar4();
    EXPECT_EQ(windBars, 0);
    EXPECT_EQ(test::CallsOf(screen, "Line").size(), 4u);  // the clearing box and three grey lines
    EXPECT_TRUE(BoxLefts().empty());
    Snd.WindLvl = 2;
    StabilityBar4();
    EXPECT_EQ(windBars, 1);
    Modes.DragEdit = -1;  // while a drag edits the sounding the stability bar is drawn
    StabilityBar4();
    EXPECT_EQ(windBars, 1);
}

TEST_F(StabilityBarTest, ALayerAcrossTheBottomEndsAboveIt) {
    Layout.MBbase = 950;
    SetLevels({{1000, 30, 0, 303, 340}, {970, 28, 800, 304, 345}, {900, 21, 3000, 305, 350}});
    StabilityBar4();
    const auto lines = test::CallsOf(screen, "Line");
    std::vector<std::string> boxes;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].find(" FilledBox") != std::string::npos) boxes.push_back(lines[i]);
    ASSERT_EQ(boxes.size(), 1u);  // the layer wholly below the bottom is left out
    EXPECT_NE(boxes[0].find(" 4095 c="), std::string::npos) << boxes[0];
}

}  // namespace
}  // namespace velt
