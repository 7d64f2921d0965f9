// The colour fill of a section grid: the colour of a value, the range adjustments, the work
// file, the bar and its labels, on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/TextSplit.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "core/DateTexts.h"
#include "core/DiagnosticLog.h"
#include "xsection/SectionColorize.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionIntervals.h"
#include "diagram/tests/GradientFixture.h"

namespace velt::test {
namespace {

// A gradient whose entry k holds the RGB value k + 1, so that a drawn colour names its index.
SectionGradient IndexGradient() {
    SectionGradient g;
    for (int k = 0; k <= 1000; ++k) g.ColorTable[size_t(k)] = k + 1;
    return g;
}

// A test builds a fill, runs it on the recording surface and reads the drawing back from the texts
// of the recorded calls, so the helpers below depend on the wording of those texts.
class ColorizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Draw = {};
        Screen.ws = 1;
        Draw.DrawSurface = &surface;
        Paths.DriveUser = dir.path() + "/";
        Words = {};
        XBusy = {};
    }
    void TearDown() override {
        // DrawSurface points at a member of this fixture and would dangle once the fixture is
        // gone.
        Draw = {};
        Paths = {};
        Words = {};
    }
    SectionColorFill Fill(const SectionGrid& g, std::string gx) {
        SectionColorFill f;
        f.GX_s = std::move(gx);
        // The fill keeps only the address of the grid, so the grid has to outlive it and a
        // temporary must not be passed. MinC and MaxC are left to the caller.
        f.Grid = &g;
        f.Area.iMax = f.Area.iMaxPanel = g.iMax();
        f.Area.jMax = g.jMax();
        f.Gradient = IndexGradient();
        // One entry per column, with index 0 spare as columns count from 1. Row numbers grow
        // downwards, so 10000 puts the ground far below the grid and no cell is left out.
        f.TerrainRow.assign(size_t(g.iMax()) + 1, 10000);
        return f;
    }
    std::vector<std::string> Calls(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& s : surface.calls())
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }
    std::vector<std::string> Printed() const {
        std::vector<std::string> out;
        for (const std::string& s : Calls("Print \"")) {
            // The text starts at 7, the length of Print, the space and the quote. For Print "-10"
            // the closing quote is at 10, which gives three characters; an end at 7 is an empty
            // text and is dropped.
            const size_t end = s.find('"', 7);
            if (end > 7) out.push_back(s.substr(7, end - 7));
        }
        return out;
    }
    int FilledBoxes() const {
        int n = 0;
        for (const std::string& s : Calls("Line "))
            if (s.find("FilledBox") != std::string::npos) ++n;
        return n;
    }

    platform::RecordingSurface surface{644, 480};
    TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

TEST_F(ColorizeTest, CategoryCodesTakeTheirFixedColourIndices) {
    const SectionGrid g(10, 10);
    SectionColorFill f = Fill(g, "CAT");
    const auto [low, high] = FillRange(f, 0, 700);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 780);
    std::vector<int> indices;
    // With the top raised from 700 to 780 the index is code * 1000 / 780, rounded: 100 gives 128.2
    // and so 128, 300 gives 384.6 and so 385.
    for (int code = 0; code <= 700; code += 100) indices.push_back(ColorIndex(f.Gradient, float(code), low, high));
    EXPECT_EQ(indices, (std::vector<int>{0, 128, 256, 385, 513, 641, 769, 897}));
    SectionColorFill w = Fill(g, "WAVE");
    const auto [wl, wh] = FillRange(w, 0, 400);
    EXPECT_EQ(ColorIndex(w.Gradient, 100, wl, wh), 208);
    EXPECT_EQ(ColorIndex(w.Gradient, 400, wl, wh), 833);
}

TEST_F(ColorizeTest, RangesOfTheSignedQuantitiesAndTheBalancedGradient) {
    const SectionGrid g(10, 10);
    const struct {
        const char* gx;
        int autoBalance;
        // The range before the adjustment; wantLow and wantHigh are the range after it. Without
        // balancing, CAPE and WND lose their negative part. Balancing takes the larger magnitude
        // to both sides: -200 to 2500 becomes -2500 to 2500. Omega passes unchanged.
        float low, high;
        float wantLow, wantHigh;
    } cases[] = {
        {"CAPE", 0, -1000, 2500, 0, 2500},  {"CAPE", 1, -200, 2500, -2500, 2500},
        {"TMP", 1, -30, 10, -30, 30},       {"TMP", 0, -30, 10, -30, 10},
        {"WND", 0, -1000, 80, 0, 80},       {"Omega", 0, -20, 20, -20, 20},
    };
    for (const auto& k : cases) {
        SectionColorFill f = Fill(g, k.gx);
        f.Gradient.AutoBalance = k.autoBalance;
        const auto [low, high] = FillRange(f, k.low, k.high);
        EXPECT_EQ(low, k.wantLow) << k.gx << k.autoBalance;
        EXPECT_EQ(high, k.wantHigh) << k.gx << k.autoBalance;
    }
}

TEST_F(ColorizeTest, OmegaRunsTheGradientTheOtherWayAndValuesOutsideTakeTheLimit) {
    const SectionGrid g(10, 10);
    const SectionColorFill f = Fill(g, "Omega");
    // A code is the colour with its sign turned, and entry k holds k + 1, so -1001 names entry
    // 1000.
    EXPECT_EQ(FillColorCode(f, -20, -20, 20), -1001);  // ColorTable(1000)
    EXPECT_EQ(FillColorCode(f, 20, -20, 20), -1);      // ColorTable(0)
    EXPECT_EQ(FillColorCode(f, 30, -20, 20), -1);
    const SectionColorFill t = Fill(g, "TMP");
    EXPECT_EQ(FillColorCode(t, -25, -20, 20), -1);
    EXPECT_EQ(FillColorCode(t, 0, -20, 20), -501);
}

TEST_F(ColorizeTest, ALogarithmicGradientPutsEachDecadeAtItsShare) {
    SectionGradient g = IndexGradient();
    g.LogScale = 1;
    g.ScaleAdjust = 1;
    g.ScaleMin = 0.01f;
    g.ScaleMax = 1;
    EXPECT_EQ(ColorIndex(g, 0.01f, 0.01f, 1), 0);
    // 0.01 to 1 spans two decades of 500 indices each, so 0.1 falls on the border between them; on
    // a linear scale it would be near 91.
    EXPECT_EQ(ColorIndex(g, 0.1f, 0.01f, 1), 500);
    EXPECT_EQ(ColorIndex(g, 1, 0.01f, 1), 1000);
    EXPECT_EQ(DecimalCount(0.01f), 2);
    EXPECT_EQ(DecimalCount(5), 0);
    EXPECT_EQ(DecimalCount(2.5f), 1);
}

// A grid ramping from `low` at the left to `high` at the right.
SectionGrid Ramp(int n, float low, float high) {
    SectionGrid g(n, n);
    // Column 1 gets low and column n gets high, with all rows alike. n has to be at least 2,
    // because n - 1 is the divisor.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) g(i, j) = low + (high - low) * float(i - 1) / float(n - 1);
    return g;
}

TEST_F(ColorizeTest, AFullRunWritesTheGridFillsEveryCellAndDrawsTheBar) {
    const SectionGrid g = Ramp(20, -10, 30);
    SectionColorFill f = Fill(g, "TMP");
    f.MaxC = 30;
    f.MinC = -10;
    Colorize(f, "");
    // Work file: the code and the range, the size, then the grid column by column.
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(QuickColorPath()));
    ASSERT_EQ(lines.size(), size_t(2 + 20 * 20));
    EXPECT_EQ(lines[0], "\"TMP\",30,-10,30,-10");
    EXPECT_EQ(lines[1], "20,20");
    const StoredColorFill back = ReadQuickColor(true);
    EXPECT_EQ(back.GX_s, "TMP");
    // The comparison is exact: fractions such as -10 + 40 / 19 in column 2 must come through the
    // text file without losing a bit.
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 20; ++j) ASSERT_EQ(back.Grid(i, j), g(i, j));
    EXPECT_TRUE(f.AnalysisHasData);
    EXPECT_TRUE(f.AnalysisDrawn);
    EXPECT_TRUE(f.BarDrawn);
    // 19 x 19 cells; the last column repeats the colour of the one before.
    EXPECT_GE(FilledBoxes(), 19 * 19);
    // Five labels of the temperature bar from the low end to the high end.
    EXPECT_EQ(Printed(), (std::vector<std::string>{"-10", "0", "10", "20", "30"}));
}

// The diagnostic log follows the fill: the grid's passes, the range after each adjustment, and
// every row as it is drawn.
TEST_F(ColorizeTest, TheDiagnosticLogFollowsTheFillRowByRow) {
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    const SectionGrid g = Ramp(5, -10, 30);
    SectionColorFill f = Fill(g, "TMP");
    f.MaxC = 30;
    f.MinC = -10;
    f.GrdSmo = 2;
    Colorize(f, "");
    // Log is global and TearDown does not reset it; left on, it would point later tests at a
    // folder that belongs to this fixture.
    Log = {};
    const std::string log = ReadAll(dir.path() + "/veltlog.txt");
    for (const char* line :
         {"CrossSection/Colorize:101  GrdSmo = 2", "CrossSection/Colorize:112  MinK =-10", "CrossSection/Colorize:113  MaxK = 30",
          "CrossSection/Colorize:299  j = 1", "CrossSection/Colorize:299  j = 4"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("Colorize:299  j = 5"), std::string::npos) << "the last row of cells is row 4";
    EXPECT_LT(log.find("Colorize:299  j = 4"), log.find("Colorize:300"));
}

TEST_F(ColorizeTest, CellsDeepInTheGroundAreLeftOutAndDataVoidCellsTakeTheBackground) {
    const SectionGrid g = Ramp(10, 0, 40);
    SectionGrid mask(10, 10, 0.0f);
    for (int j = 1; j <= 10; ++j) mask(4, j) = 1;
    SectionColorFill f = Fill(g, "TMP");
    f.MinC = 0;
    f.MaxC = 40;
    f.TerrainRow.assign(11, 3);  // rows 8 and below lie five or more rows under the ground
    f.CropAnalyses = true;
    f.CropMask = &mask;
    Colorize(f, "");
    int cells = 0, background = 0;
    for (const std::string& s : Calls("Line ")) {
        if (s.find("FilledBox") == std::string::npos) continue;
        std::istringstream in(s.substr(5));
        double x1, y1;
        in >> x1 >> y1;
        // Boxes starting above this line belong to the bar, and counting them would spoil the
        // exact cell count.
        if (y1 < f.Area.GraphTop - 10) continue;  // the bar and its label area
        ++cells;
        // The gradient's own values run from 1 to 1001, far from white at 0xFFFFFF, so a tolerance
        // of 100 can not take a gradient cell for background.
        background += std::fabs(std::stod(s.substr(s.find(" c=") + 3)) - 0xFFFFFF) < 100;
    }
    // Ten columns give nine cells across, and rows 1 to 7 remain, as 3 + 5 = 8 is the first row
    // left out.
    EXPECT_EQ(cells, 9 * 7);
    EXPECT_EQ(background, 7);  // column 4 of rows 1..7
}

TEST_F(ColorizeTest, BarLabelsOfCategoriesAndOfOmega) {
    const struct {
        const char* gx;
        float minC, maxC;
        std::vector<std::string> labels;
    } cases[] = {
        {"CAT", 0, 700, {"None", "LGT", "L-M", "MDT", "M-S", "SVR", "S-X", "XTR"}},
        {"CLDS", 0, 400, {"Clear", "FEW", "SCT", "BKN", "OVC"}},
        {"INV", -50, 50, {"Sub.", "Frnt"}},
        {"Omega", -20, 20, {"20", "14", "9", "3", "-3", "-9", "-14", "-20"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.gx);
        // The surface lives through the whole loop, and the labels of earlier cases would
        // otherwise be read again.
        surface.clearCalls();
        const SectionGrid g = Ramp(10, k.minC, k.maxC);
        SectionColorFill f = Fill(g, k.gx);
        f.MinC = k.minC;
        f.MaxC = k.maxC;
        Colorize(f, "");
        // Omega's eight labels run from high to low in steps of 40 / 7 = 5.7, rounded to whole
        // numbers: 20, 14.3, 8.6, 2.9 and on to -20.
        EXPECT_EQ(Printed(), k.labels);
    }
}

TEST_F(ColorizeTest, AManualGradientWithoutARangeIsReportedOnceAndTheDataRangeIsUsed) {
    const SectionGrid g = Ramp(10, 0, 40);
    SectionColorFill f = Fill(g, "TMP");
    f.MinC = 0;
    f.MaxC = 40;
    f.Gradient.ScaleAdjust = 1;
    f.Gradient.ScaleMin = f.Gradient.ScaleMax = 10;
    prompts.answer(platform::answer::OK);
    Colorize(f, "");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Gradient problem");
    // The manual scale, whose equal limits leave no width for the colours, is switched off in the
    // fill itself, so the labels below come from the data range 0 to 40.
    EXPECT_EQ(f.Gradient.ScaleAdjust, 0);
    EXPECT_EQ(Printed(), (std::vector<std::string>{"0", "10", "20", "30", "40"}));
    // Unattended, a maximum below the minimum goes to the quiet-mode reporter.
    SectionColorFill q = Fill(g, "TMP");
    q.MinC = 0;
    q.MaxC = 40;
    q.Gradient.ScaleAdjust = 1;
    q.Gradient.ScaleMin = 10;
    q.Gradient.ScaleMax = 5;
    q.Unattended = true;
    Colorize(q, "");
    // Still the one question from the first run: an unattended fill must not stop at a message
    // box.
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(Words.StoredError.find("something wrong with the Color Gradient"), std::string::npos);
}

TEST_F(ColorizeTest, AnEmptyRangeWritesTheFileAndDrawsNothing) {
    for (const auto& [gx, value] : {std::pair{"TMP", 12.0f}, std::pair{"WND", 0.0f}}) {
        SCOPED_TRACE(gx);
        surface.clearCalls();
        const SectionGrid g(10, 10, value);
        SectionColorFill f = Fill(g, gx);
        f.MinC = f.MaxC = value;
        if (std::string(gx) == "WND") {  // emptied by the adjustment: -1000 .. 0 becomes 0 .. 0
            f.MinC = -1000;
            f.MaxC = 0;
        }
        Colorize(f, "");
        EXPECT_TRUE(vb::FileExists(QuickColorPath()));
        EXPECT_EQ(FilledBoxes(), 0);
        EXPECT_FALSE(f.BarDrawn);
        // The flag speaks of the data and not of the drawing, so it is set although no box was
        // filled.
        EXPECT_TRUE(f.AnalysisHasData);
    }
}

TEST_F(ColorizeTest, AWindOnlyRunDrawsAVerticalBarAndKeepsTheWorkFile) {
    const SectionGrid g(10, 10);
    SectionColorFill f = Fill(g, "WND");
    f.ColorizeFirst = false;
    f.MinK = 0;
    f.MaxK = 80;
    Colorize(f, "WindOnly");
    // The temporary folder starts empty, so a file here could only have been written by this run.
    EXPECT_FALSE(vb::FileExists(QuickColorPath()));
    EXPECT_TRUE(f.BarDrawn);
    EXPECT_EQ(Printed().size(), 5u);
    EXPECT_EQ(Printed().front(), "0");
    EXPECT_EQ(Printed().back(), "80");
}


// The section's names of its parameters' gradients choose the file; the scale and its scaling
// values come back in the fill's gradient.
TEST(SectionGradientTest, TheStoredNameChoosesTheFileAndTheScalingComesBack) {
    GradientFolder folder;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    XStore = {};
    XStore.XGradient_s(7) = "Mixing";
    folder.write("Mixing.grx", "VELT GRD File V-6946\r\n1,0,2,1,-5,25,5,0,1\r\n0,.5,1,1,0,0,0,0,1,0\r\n");
    SectionGradient g;
    SectionColorBarSet(g, "thermo", 7, false);
    EXPECT_TRUE(prompts.asked().empty());
    // Red sits in the low byte and blue is multiplied by 65536: entry 500 is an even mix of 128
    // each, entry 1000 is full blue.
    EXPECT_EQ(g.ColorTable[500], 128 + 128 * 65536);
    EXPECT_EQ(g.ColorTable[1000], 255 * 65536);
    EXPECT_EQ(g.ScaleAdjust, 1);
    EXPECT_EQ(g.ScaleMin, -5.0f);
    EXPECT_EQ(g.ScaleMax, 25.0f);
    EXPECT_EQ(g.ScaleInterval, 5.0f);
    EXPECT_EQ(g.LogScale, 1);
    EXPECT_EQ(Gradient.GradientItems(7), "Mixing");

    // A live section's missing gradient is only recorded, and the default fills.
    XStore.XGradient_s(8) = "Gone";
    Words = {};
    // g still holds the gradient loaded above, so the checks that follow also show that its blue
    // table and its ScaleAdjust of 1 are replaced.
    SectionColorBarSet(g, "thermo", 8, true);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(Words.StoredError.find("'Gone.grx'"), std::string::npos);
    EXPECT_EQ(g.ColorTable[1000], 255);
    EXPECT_EQ(g.ScaleAdjust, 0);
    // A plain TEST has no TearDown, so these globals are emptied here by hand.
    XStore = {};
    Words = {};
}

}  // namespace
}  // namespace velt::test
