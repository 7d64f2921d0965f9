// The diagram's pressure range, the height-table lookup (also through the height branch of
// the pressure placement) and the bounds of the tool panels.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "analysis/DiagramBase.h"
#include "core/RuntimeError.h"
#include "diagram/DiagramRange.h"
#include "diagram/ToolPanels.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DrawFixture.h"

namespace velt {
namespace {

class DiagramRangeTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetDrawing(); }
    void TearDown() override { test::ResetDrawing(); }
    static void Table(const std::vector<float>& ys) {
        Draw.HeightYTable.redim(static_cast<long>(ys.size()) - 1);
        for (std::size_t i = 0; i < ys.size(); ++i) Draw.HeightYTable(static_cast<long>(i)) = ys[i];
    }
};

TEST_F(DiagramRangeTest, HeightTableYInterpolatesOnTheSegmentOfTheNearestEntry) {
    // Unequal steps, so that the segment chosen shows in the answer.
    Table({4000, 3900, 3750, 3600, 3400, 3100});
    struct Case {
        double h;
        float y;
    };
    for (const Case& c : {Case{0, 4000}, Case{100, 3900},
                          Case{250, 3675},   // index 2 (2.5 to the even 2), half way down to entry 3
                          Case{350, 3550},   // index 4 (3.5 to the even 4), half a step back up
                          Case{-50, 4050},   // half a step above the ground entry
                          Case{500, 3100},
                          Case{900, 1900}}) {  // beyond the table: along its last segment
        EXPECT_FLOAT_EQ(HeightTableY(c.h), c.y) << "h " << c.h;
    }
}

TEST_F(DiagramRangeTest, HeightTableYRefusesWhatTheTableCannotPlace) {
    auto number = [](double h) {
        try {
            HeightTableY(h);
        } catch (const vb::RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number(0), 9) << "no table yet";
    Table({4000});
    EXPECT_EQ(number(0), 9) << "one entry is no segment";
    Table({4000, 3900, 3800});
    EXPECT_EQ(number(-51), 9) << "below the ground entry";
    EXPECT_EQ(number(-50), 0);
}

TEST_F(DiagramRangeTest, SkewPlacesAHeightThroughTheTableInItsUnit) {
    Table({4000, 3900, 3800, 3700, 3600, 3500, 3400, 3300, 3200, 3100, 3000});  // 1 unit a height unit
    Snd.ElevM = 100;
    struct Case {
        const char* units;
        float feet;
        std::optional<float> y;
    };
    // 1000 ft above sea level is 204.8 m above this station.
    for (const Case& c : {Case{"MT", 1000, 4000 - 204.8f}, Case{"FT", 1000, 4000 - 204.8f / 0.3048f},
                          Case{"MI", 1000, 4000 - 204.8f / 1609.344f}, Case{"MT", -999, std::nullopt}}) {
        Cfg.YGridUnits_s = c.units;
        const std::optional<float> y = SkewHeight(c.feet);
        ASSERT_EQ(y.has_value(), c.y.has_value()) << c.units;
        if (y) {
            EXPECT_NEAR(*y, *c.y, 0.01) << c.units;
        }
    }
}

TEST_F(DiagramRangeTest, LadjustLowersTheTopInFiftyMillibarStepsAtMostEightTimes) {
    struct Case {
        float top, base, expected;
    };
    for (const Case& c : {Case{1500, 1050, 1100}, Case{1060, 1050, 1010}, Case{1050, 1050, 1050},
                          Case{100, 1050, 100}, Case{1200, 1100, 1100}}) {
        Cfg.MBLimit = c.top;
        Layout.MBbase = c.base;
        Ladjust();
        EXPECT_EQ(Cfg.MBLimit, c.expected) << c.top << " over " << c.base;
    }
}

TEST_F(DiagramRangeTest, GetLBaseFollowsTheSurfacePressureWhenAutomatic) {
    struct Case {
        int16_t automatic;
        int16_t levels;
        float surface;
        float expected;
    };
    for (const Case& c : {Case{-1, 1, 1050, 1050}, Case{-1, 1, 1050.5f, 1100}, Case{-1, 3, 900, 1050},
                          Case{0, 1, 1080, 1000}, Case{-1, 0, 1080, 1000}}) {
        Layout.MBbase = 1000;
        Cfg.AutoMBSelect2 = c.automatic;
        Snd.PresLvl = c.levels;
        Snd.PRS.redim(3);
        Snd.PRS(1) = c.surface;
        GetLBase();
        EXPECT_EQ(Layout.MBbase, c.expected) << c.automatic << " " << c.levels << " " << c.surface;
    }
}

TEST_F(DiagramRangeTest, ToolSettingsSetsThePanelBounds) {
    struct Case {
        int16_t box, both, analyzer;
        int16_t left, right;
    };
    for (const Case& c : {Case{0, 0, 0, 9015, 9285}, Case{-1, -1, 0, 9015, 9000}, Case{-1, 0, 0, 9015, 9285},
                          Case{-1, -1, -1, 9015, 9285}}) {
        Layout.StabilityBarRight = 9000;
        Layout.AnalysesStripRight = 9300;
        Layout.DiagLeft = 600.0f;
        Layout.DiagWidth = 8400.5f;  // 9000.5 rounds to the even 9000
        Layout.WideBoxShift = 0;
        Cfg.AnalysesBox = c.box;
        Cfg.AnalysesBoxBoth = c.both;
        Layout.LayerAnalyzerOn = c.analyzer;
        ToolSettings();
        EXPECT_EQ(Layout.ColumnWidth, 310);
        EXPECT_EQ(Layout.ToolLeft, c.left);
        EXPECT_EQ(Layout.ToolRight, c.right) << c.box << c.both << c.analyzer;
    }
    // A bound beyond the whole-number range overflows.
    Layout.StabilityBarRight = 32760;
    try {
        ToolSettings();
        FAIL() << "no overflow";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

}  // namespace
}  // namespace velt
