// The fine grid with the height table, and the labels of the reference-line families.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Vb.h"
#include "diagram/Grids.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"

namespace velt {
namespace {

// Checks what DenseGrids and Labels draw on the recording surface and what they leave in the
// shared Grid, Layout and Draw state. SetUp restores the standard layout, then each test changes
// Cfg, Layout or Snd before it draws. Recorded calls pile up until clearCalls, so a test that
// counts a second drawing has to clear first.
class GridsTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
    }
    // The label settings are all switched on, so the family switches alone decide which labels
    // appear.
    static void OnlyFamily(int which) {
        Cfg.DryAdiabats = which == 0 ? 1 : 0;
        Cfg.SatAdiabats = which == 1 ? 1 : 0;
        Cfg.MixRatioLines = which == 2 ? 1 : 0;
        Cfg.DryLabel = Cfg.SatLabel = Cfg.WetLabel = -1;
    }
};

TEST_F(GridsTest, TheLabelLevelFollowsTheTopAndTheBase) {
    struct Case {
        float top, base;
        int16_t level;
    };
    // Both edges count: a top of 100 gives level 500 over a base of 1050 but 450 over a base of
    // 850.
    const Case cases[] = {{100, 1050, 500}, {100, 850, 450}, {50, 1050, 200}, {10, 1050, 100},
                          {200, 1050, 600}, {400, 1050, 700}, {600, 1050, 800}, {800, 1050, 900}};
    // With every family off Labels must still set LabelLevel, and the check after the loop covers
    // the prints of all eight passes.
    Cfg.DryAdiabats = Cfg.SatAdiabats = Cfg.MixRatioLines = 0;
    for (const Case& c : cases) {
        Cfg.MBLimit = c.top;
        Layout.MBbase = c.base;
        Labels();
        EXPECT_EQ(Grid.LabelLevel, c.level) << c.top << " " << c.base;
    }
    EXPECT_TRUE(test::Texts(screen).empty());
}

TEST_F(GridsTest, CoarseIntervalsDrawNoFineLinesButTheHeightTableIsBuilt) {
    SmallSounding({1000, 500, 100, 50}, {0, 18000, 53000, 67000});
    Cfg.YGridUnits_s = "MT";
    Cfg.HeightMode_s = "AGL";
    DenseGrids();
    EXPECT_TRUE(test::LineCalls(screen).empty());
    EXPECT_EQ(Layout.HeightTableOff, 0);
    const vb::Array<float>& table = Draw.HeightYTable;
    ASSERT_GE(table.ubound(), 2);
    // Every 100 m up to the first height above the top edge.
    EXPECT_FLOAT_EQ(table(0), Skew(1000, ""));
    EXPECT_FLOAT_EQ(table(1), static_cast<float>(HeightScaler(100, "METER", "skip").y));
    // y grows downwards, so the last entry lies just above the top edge and the one before it is
    // still on the diagram.
    EXPECT_LT(table(table.ubound()), Layout.DiagTop);
    EXPECT_GE(table(table.ubound() - 1), Layout.DiagTop);

    // While soundings are scrolled by key the table stays as it was.
    const long entries = table.ubound();
    Modes.ScrollKey = "39";
    // A changed surface pressure would call for a new table if the scroll key did not hold it
    // back.
    Snd.PRS(1) = 990;
    DenseGrids();
    EXPECT_EQ(Layout.HeightTableOff, -1);
    EXPECT_EQ(Draw.HeightYTable.ubound(), entries);
}

TEST_F(GridsTest, FineLinesEveryTenMillibarsAndEveryDegree) {
    Cfg.YGridInterval = 10;
    Cfg.TempGridInterval = 1;
    DenseGrids();
    const std::vector<test::LineCall> lines = test::LineCalls(screen);
    // 110 to 1040 mb, then the isotherms from 70 degrees left of the range to its right end.
    ASSERT_EQ(lines.size(), 94u + 131u);
    // Pressure lines come first: (1040 - 110) / 10 + 1 = 94, at indexes 0 to 93. Index 94 is the
    // first of 131 isotherms, -100 to 30 degrees.
    EXPECT_NEAR(lines[0].y1, Skew(110, ""), 0.05);
    EXPECT_NEAR(lines[93].y1, Skew(1040, ""), 0.05);
    EXPECT_EQ(Grid.CursorGridColor, 7);
    EXPECT_NEAR(lines[94].x1, TempSkew(-100, 1050), 0.05);
    EXPECT_NEAR(lines[94].x2, TempSkew(-100, 100), 0.05);

    // The emagram draws its degree lines only with the emagram temperature lines on.
    screen.clearCalls();
    Cfg.DiagramType = 0;
    // An interval of 100 keeps the fine pressure lines away, so a recorded line could only be a
    // degree line.
    Cfg.YGridInterval = 100;
    Cfg.EmagramTempLines = 0;
    DenseGrids();
    EXPECT_TRUE(test::LineCalls(screen).empty());
}

TEST_F(GridsTest, SaturationAdiabatLabelsAreTheWholeFiveDegreeCurves) {
    OnlyFamily(1);
    Labels();
    const std::vector<std::string> texts = test::Texts(screen);
    ASSERT_FALSE(texts.empty());
    for (const std::string& t : texts) {
        const double v = vb::Val(t);
        EXPECT_GT(v, -30) << t;
        // A label of 12 would fail: 12 / 5 is 2.4, Int gives 2, and 2 * 5 is 10.
        EXPECT_EQ(vb::Int(v / 5) * 5, v) << t;
    }
}

TEST_F(GridsTest, MixingRatioLabelsMoveAboveTheSurfaceOfALoadedSounding) {
    OnlyFamily(2);
    struct Case {
        const char* what;
        bool loaded;
        double p;
    };
    for (const Case c : {Case{"no sounding", false, 800}, Case{"surface at 820 mb", true, 745}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        if (c.loaded) {
            // The expected level is 75 mb above the surface: 820 - 75 = 745.
            SmallSounding({820, 500}, {0, 16000});
        } else {
            Snd = {};
        }
        Labels();
        const std::vector<test::PrintCall> labels = test::PrintCalls(screen);
        ASSERT_FALSE(labels.empty());
        for (const test::PrintCall& p : labels) EXPECT_NEAR(p.y, Skew(c.p, ""), 0.05) << p.text;
    }
}

}  // namespace
}  // namespace velt
