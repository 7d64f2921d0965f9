// The wind-speed colour bar beside the diagram frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "diagram/Gradients.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSpeedBar.h"
#include "diagram/WindSymbol.h"
#include "diagram/tests/DrawFixture.h"
#include "diagram/tests/GradientFixture.h"
#include "sounding/AnalysisState.h"

namespace velt {
namespace {

struct Row {
    double y = 0;
    std::string colour;
};

class WindSpeedBarTest : public test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        Layout.DiagLeft = 500, Layout.DiagWidth = 4000, Layout.DiagTop = 100;
        WindSpeedBarColors();
    }
    void TearDown() override {
        Analysis = {};
        WindProfile = {};
        WindColumn = {};
        WindBarScale = {};
        DrawTest::TearDown();
    }
    // Wind levels: speed (knots) and the y the wind plot gave them.
    static void Winds(const std::vector<std::pair<float, int32_t>>& levels, float maxSpeed) {
        const long n = static_cast<long>(levels.size());
        Snd.WindLvl = static_cast<int16_t>(n);
        Snd.SPD.redim(n);
        WindProfile.WindPlotY.redim(n);
        for (long i = 1; i <= n; ++i) {
            Snd.SPD(i) = levels[static_cast<std::size_t>(i - 1)].first;
            WindProfile.WindPlotY(i) = levels[static_cast<std::size_t>(i - 1)].second;
        }
        Analysis.MaxWindSpd = maxSpeed;
    }
    // The rows the bar filled, in drawing order.
    std::vector<Row> Rows() const {
        std::vector<Row> out;
        for (const std::string& c : test::CallsOf(screen, "Line")) {
            double x1, y1, x2, y2;
            char colour[32] = {};
            if (std::sscanf(c.c_str(), "Line %lf %lf %lf %lf c=%31s", &x1, &y1, &x2, &y2, colour) == 5)
                out.push_back({y1, colour});
        }
        return out;
    }
    static std::string Colour(int32_t index) { return test::Rec(Gradient.GradientColors(index)); }
    test::GradientFolder gradients;
};

TEST_F(WindSpeedBarTest, RowsBetweenTheLevelsTakeTheColourOfTheirSpeed) {
    Winds({{10, 4000}, {30, 3000}, {45, 2000}}, 45);
    WindSpeedBar();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u + 1000 + 1000);
    EXPECT_EQ(rows.front().y, 4000);
    EXPECT_EQ(rows.front().colour, Colour(WindBarIndex(10, 45)));
    EXPECT_EQ(rows.back().y, 2000);
    EXPECT_EQ(rows.back().colour, Colour(1000));  // the strongest wind
    EXPECT_EQ(rows[1000].y, 3000);
    EXPECT_EQ(rows[1000].colour, Colour(WindBarIndex(30, 45)));
    // Halfway between the first two levels the speed is halfway.
    EXPECT_EQ(rows[500].colour, Colour(WindBarIndex(20, 45)));
}

TEST_F(WindSpeedBarTest, IndexCases) {
    struct Case {
        double w;
        int32_t m, index;
    } cases[] = {{45, 45, 1000}, {45.4, 45, 1000}, {22.5, 45, 500}, {0, 45, 0}, {0, 0, 0}, {12, 0, 0}, {-999, 45, 0}};
    for (const Case& c : cases) EXPECT_EQ(WindBarIndex(c.w, c.m), c.index) << c.w << " " << c.m;
}

TEST_F(WindSpeedBarTest, ALevelAboveThePlotAreaEndsTheBar) {
    Winds({{10, 4000}, {30, 3000}, {45, 50}, {20, 2000}}, 45.4f);
    WindSpeedBar();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u + 1000);
    EXPECT_EQ(rows.back().y, 3000);
}

TEST_F(WindSpeedBarTest, ALevelNotAboveTheOneBeforeIsSkipped) {
    Winds({{10, 4000}, {30, 4000}, {45.4f, 3000}}, 45.4f);
    WindSpeedBar();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u + 1000);
    // The run to the third level starts from the second level's speed; 45.4 kt above the
    // whole-number maximum of 45 takes the top colour.
    EXPECT_EQ(rows[1].colour, Colour(WindBarIndex(30 + 15.4 / 1000, 45)));
    EXPECT_EQ(rows.back().colour, Colour(1000));
}

TEST_F(WindSpeedBarTest, ACalmProfileDrawsIndexZero) {
    Winds({{0, 4000}, {0, 3000}}, 0);
    WindSpeedBar();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u + 1000);
    for (const Row& r : rows) ASSERT_EQ(r.colour, Colour(0));
}

TEST_F(WindSpeedBarTest, AFixedThresholdIsTheTopOfTheScaleAndIsPrintedAboveTheBar) {
    Winds({{10, 4000}, {30, 3000}, {45, 2000}}, 45);
    WindBarScale.CustomFlag = -1;
    WindBarScale.Threshold = 90;
    WindSpeedBar();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u + 1000 + 1000);
    // 45 kt is halfway up a scale that runs to 90 kt.
    EXPECT_EQ(rows.back().colour, Colour(500));
    EXPECT_EQ(rows.front().colour, Colour(WindBarIndex(10, 90)));
    const auto printed = test::CallsOf(screen, "Print");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].find("90 kts"), std::string::npos) << printed[0];

    // Off again: the profile's strongest wind is the top, and nothing is printed.
    WindBarScale.CustomFlag = 0;
    screen.clearCalls();
    WindSpeedBar();
    EXPECT_EQ(Rows().back().colour, Colour(1000));
    EXPECT_TRUE(test::CallsOf(screen, "Print").empty());
}

}  // namespace
}  // namespace velt
