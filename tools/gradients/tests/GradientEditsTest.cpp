// The gradient editor's edits of the gradient in memory, its scale checks and strip, the import
// check and Delete's in-use test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/Gradients.h"
#include "diagram/tests/GradientFixture.h"
#include "tools/gradients/GradientEdits.h"

namespace velt {
namespace {

// A grey whose three channels are all 10 * k, so each step is a distinct packed colour: Grey(1) is
// 10 + 2560 + 655360 = 657930. Steps up to 25 keep a channel within 255.
int32_t Grey(int k) { return 10 * k + 256 * 10 * k + 65536 * 10 * k; }

// Works on the global Gradient without a window. Both ends of a test reset it, so table values and
// scale settings do not leak into the next one.
class GradientEditsTest : public ::testing::Test {
protected:
    void SetUp() override { Gradient = {}; }
    void TearDown() override {
        Gradient = {};
        Paths = {};
    }
    // c colours Grey(0)..Grey(c - 1), evenly spaced, with midpoint 0.3 + segment / 100.
    void Colours(int c) {
        pens = 0;
        Gradient.GradientTable.redim(10, MaxPens);
        for (int k = 0; k < c; ++k) AddGradientColor(pens, Grey(k));
        // Distinct midpoints, 0.31 for segment 1, 0.32 for segment 2 and so on, show which one
        // survives an edit.
        for (int s = 1; s < c; ++s) Gradient.GradientTable(2, s) = 0.3f + static_cast<float>(s) / 100;
    }
    // Reads the colours back pen by pen from the table, so it also shows whether neighbouring
    // segments agree on a shared colour.
    std::vector<int32_t> PenColours() const {
        std::vector<int32_t> out;
        for (int k = 0; k < pens; ++k) out.push_back(GradientPenColor(k));
        return out;
    }
    float At(int column, int row) const { return Gradient.GradientTable(column, row); }
    // Passed by reference to the add and erase functions, which keep it in step with the table.
    int16_t pens = 0;
};

TEST_F(GradientEditsTest, AddingColoursSpacesTheBoundariesEvenly) {
    pens = 0;
    AddGradientColor(pens, Grey(1));
    EXPECT_EQ(pens, 1);
    EXPECT_EQ(At(0, 0), 0);  // one colour: no segment yet
    EXPECT_EQ(GradientPenColor(0), Grey(1));
    AddGradientColor(pens, Grey(2));
    EXPECT_EQ(At(0, 0), 1);
    // Two colours make one segment that fills the bar, 0 to 1, with its midpoint at one half.
    EXPECT_EQ(At(1, 1), 0);
    EXPECT_EQ(At(2, 1), 0.5f);
    EXPECT_EQ(At(3, 1), 1);
    Gradient.GradientTable(10, 1) = 42;
    // Adding a colour spaces the boundaries afresh, so this 0.8 is lost: with four colours the
    // first segment ends at 1/3.
    Gradient.GradientTable(3, 1) = 0.8f;  // a moved pen
    AddGradientColor(pens, Grey(3));
    AddGradientColor(pens, Grey(4));
    EXPECT_EQ(pens, 4);
    EXPECT_FLOAT_EQ(At(3, 1), 1.0f / 3);
    EXPECT_FLOAT_EQ(At(1, 3), 2.0f / 3);
    EXPECT_EQ(At(10, 3), 42);  // the tenth number is copied from the segment before
    EXPECT_EQ(PenColours(), (std::vector<int32_t>{Grey(1), Grey(2), Grey(3), Grey(4)}));
}

TEST_F(GradientEditsTest, ErasingAColour) {
    // The cases take out an inner, the first and the last colour, and go down to a single one,
    // where no segment is left.
    struct Case {
        int colours, erased;
        std::vector<int> left;  // the grey steps that remain
    };
    for (const Case& c : {Case{5, 2, {0, 1, 3, 4}}, Case{4, 0, {1, 2, 3}}, Case{3, 2, {0, 1}}, Case{3, 1, {0, 2}},
                          Case{2, 0, {1}}, Case{2, 1, {0}}}) {
        Colours(c.colours);
        const float mid1 = At(2, 1);
        EraseGradientColor(pens, c.erased);
        std::vector<int32_t> want;
        for (int k : c.left) want.push_back(Grey(k));
        EXPECT_EQ(PenColours(), want) << c.colours << " less " << c.erased;
        // Element (0, 0) holds the segment count, one less than the colours. With one colour left
        // it is 0.
        EXPECT_EQ(At(0, 0), c.left.size() > 1 ? float(c.left.size() - 1) : 0.0f);
        EXPECT_EQ(At(2, 1), mid1);  // midpoints stay
    }
    // Five evenly spaced, the middle one erased: four colours at 0, 1/3, 2/3 and 1.
    Colours(5);
    // The midpoint read at the end is 0.3 + 2 / 100 = 0.32, the one segment 2 had before.
    EraseGradientColor(pens, 2);
    EXPECT_EQ(At(1, 1), 0);
    EXPECT_FLOAT_EQ(At(3, 1), 1.0f / 3);
    EXPECT_FLOAT_EQ(At(1, 3), 2.0f / 3);
    EXPECT_EQ(At(3, 3), 1);
    EXPECT_FLOAT_EQ(At(2, 2), 0.32f);
}

TEST_F(GradientEditsTest, SwappingASegmentsColoursTradesItsPens) {
    Colours(3);
    // Segment 2 lies between pens 1 and 2. With three colours it is the last segment, so it has no
    // right neighbour to update.
    SwapSegmentColors(2);
    EXPECT_EQ(PenColours(), (std::vector<int32_t>{Grey(0), Grey(2), Grey(1)}));
    Colours(4);
    // With four colours segment 2 has a neighbour on each side. The swap has to change the end of
    // segment 1 and the start of segment 3 as well, or a shared pen would have two colours.
    SwapSegmentColors(2);
    EXPECT_EQ(PenColours(), (std::vector<int32_t>{Grey(0), Grey(2), Grey(1), Grey(3)}));
    EXPECT_EQ(Gradient.GradientTable(4, 3), Gradient.GradientTable(7, 2));  // segment 3 starts where 2 ends

    // Recolouring pen 0 changes the left colour of segment 1 alone.
    SetGradientPenColor(0, Grey(9));
    EXPECT_EQ(PenColours(), (std::vector<int32_t>{Grey(9), Grey(2), Grey(1), Grey(3)}));
}

TEST_F(GradientEditsTest, PensAndTheirMoves) {
    Colours(3);
    EXPECT_FALSE(UniformSegment(1));
    // Pen 1 takes the colour of pen 0, which leaves segment 1 with one colour throughout; the
    // editor hides the midpoint pen of such a segment.
    SetGradientPenColor(1, Grey(0));
    EXPECT_TRUE(UniformSegment(1));
    // The middle pen of three may come no nearer than 40 units to pen 0 (at 0).
    const double half = 100;
    // A pen is given by its left edge and its centre lies half a width further on: -100 + 41 puts
    // the centre at 41, just beyond the 40 units that are refused.
    EXPECT_TRUE(ColorPenMoveAllowed(1, -half + 41, half));
    EXPECT_FALSE(ColorPenMoveAllowed(1, -half + 40, half));
    // Here the centre is at 4960, 40 units short of the last pen at 5000.
    EXPECT_FALSE(ColorPenMoveAllowed(1, 5000 - half - 40, half));
    // A pen placed from its position gives that position back.
    const double left = ColorPenLeft(1, pens, 30, half);
    EXPECT_NEAR(ColorPenPosition(left, half, 30), 0.5, 1e-9);
    // A midpoint pen inside its segment gives the fraction of the segment.
    EXPECT_NEAR(*MidPenRatio(1, 0.25 * 2500 - half, half), 0.25f, 1e-6);
    // A centre at 2600 lies beyond the segment's end at 2500, so no ratio comes back.
    EXPECT_FALSE(MidPenRatio(1, 2600 - half, half).has_value());
    // Step mode spreads the colour pens evenly whatever the table says.
    Gradient.StepMode = 1;
    // Read from the table, this would put the pen near 4500; the expected place is the middle of
    // the second of three equal slots.
    Gradient.GradientTable(3, 1) = 0.9f;
    EXPECT_EQ(ColorPenLeft(1, pens, 30, half), 5000.0 / 3 / 2 + 5000.0 / 3 - 25);
}

TEST_F(GradientEditsTest, ManualScaleChecks) {
    struct Case {
        const char *min, *max, *interval;
        int16_t log;
        std::string message;
        long intervals;
    };
    const std::string minList = "Logarithmic scale error.\r\n\r\nThe 'Min' value can only be one of the following ..."
                                "\r\n\r\n1\n0.1\n0.01\n0.001\n0.0001";
    // Each row is the text of the three boxes, the log switch, the message and the interval count.
    // 0 to 100 by 10 gives 10 intervals, while 0 to 10 by 10 would be a single one and is refused.
    const Case cases[] = {
        {"0", "100", "10", 0, "", 10},
        {"0", "1", "0.3", 0,
         "The Interval value does not equally divide into the Min/Max range.\r\n\r\nTry replacing > 0.3 < with decimal "
         "values.",
         0},
        {"0", "10", "10", 0, "The Min-Max range must be greater.", 0},
        {"5", "5", "1", 0, "The Maximum value must be greater the Minimum value.", 0},
        {"a", "5", "1", 0, "The Minimum value  (a)  is not valid.", 0},
        {"1", "x5", "1", 0, "The Maximum value  (x5)  is not valid.", 0},
        {"0", "10", "0", 0, "The Interval value must be greater than zero.", 0},
        {"0", "100000", ".0001", 0, "The Interval value  (.0001)  is not valid.", 0},  // over 32,767 intervals
        {"0", "300000", "1", 0, "The Maximum value  (300000)  is not valid.", 0},       // beyond 32 bits
        {"0.01", "1", "n/a", 1, "", 0},
        {"0.1", "5", "", 1, "Logarithmic scale error.\r\n\r\nThe 'Max' value can only be 1 or 10.", 0},
        {"0.2", "10", "", 1, minList, 0},
    };
    for (const Case& c : cases) {
        Gradient.LogScale = c.log;
        // The numbers are stored next to the text, as the editor does in StoreScaleBoxes before it
        // calls the check.
        Gradient.ScaleMin = static_cast<float>(vb::Val(c.min));
        Gradient.ScaleMax = static_cast<float>(vb::Val(c.max));
        Gradient.ScaleInterval = static_cast<float>(vb::Val(c.interval));
        const ScaleCheck r = CheckManualScale(c.min, c.max, c.interval);
        EXPECT_EQ(r.ok, c.message.empty()) << c.min << " " << c.max << " " << c.interval;
        EXPECT_EQ(r.message, c.message) << c.min << " " << c.max << " " << c.interval;
        // The interval count is compared for linear scales; a logarithmic one does not use the
        // interval box.
        if (r.ok && !c.log) {
            EXPECT_EQ(r.intervals, c.intervals);
        }
        // Of these rows, just the uneven 0.3 asks the editor to put the kept interval back.
        EXPECT_EQ(r.restoreInterval, std::string(c.interval) == "0.3");
    }
}

TEST_F(GradientEditsTest, TheScaleStrip) {
    // Ticks without a label are left out, so the lists below compare the printed texts alone.
    auto labels = [](const ScaleStripPlan& p) {
        std::vector<std::string> out;
        for (const auto& t : p.ticks)
            if (!t.label.empty()) out.push_back(t.label);
        return out;
    };
    Gradient.ScaleMin = 0, Gradient.ScaleMax = 100, Gradient.ScaleInterval = 10;
    // The strip is 5100 wide and the bar 5035, so the bar is centred with a margin of (5100 -
    // 5035) / 2 = 32.5, where the first tick stands.
    ScaleStripPlan p = PlanScaleStrip(10, 5100, 5035);
    EXPECT_EQ(labels(p), (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    EXPECT_EQ(p.font, ScaleFont::Large);
    EXPECT_DOUBLE_EQ(p.ticks.front().x, 32.5);
    EXPECT_DOUBLE_EQ(p.ticks.back().x, 32.5 + 5000);

    Gradient.ScaleMin = 0, Gradient.ScaleMax = 1, Gradient.ScaleInterval = 0.05f;
    // 20 intervals make 21 labels, enough to step down from the large font.
    p = PlanScaleStrip(20, 5100, 5035);
    EXPECT_EQ(p.font, ScaleFont::Medium);  // 21 labels
    EXPECT_EQ(p.ticks[1].label, "0.05");

    Gradient.LogScale = 1;
    Gradient.ScaleMin = 0.01f, Gradient.ScaleMax = 1;
    p = PlanScaleStrip(0, 5100, 5035);
    // Two decades of ten ticks each, with labels at the decade ends. The .1 appears twice because
    // it ends the first decade and starts the second.
    EXPECT_EQ(labels(p), (std::vector<std::string>{".01", ".1", ".1", "1"}));
    EXPECT_EQ(p.ticks.size(), 20u);
    EXPECT_NEAR(p.ticks[9].x, 32.5 + 2500, 1e-3);  // .1 halfway along two decades
    // Also two decades, but from 0.1 upwards each of the 20 ticks carries its label.
    Gradient.ScaleMin = 0.1f, Gradient.ScaleMax = 10;
    EXPECT_EQ(labels(PlanScaleStrip(0, 5100, 5035)).size(), 20u);  // every tick

    // A minimum of 0.01 makes the interval "n/a", while 0.1 gives the kept interval back.
    EXPECT_EQ(LogIntervalText("0.01", "5"), std::optional<std::string>("n/a"));
    EXPECT_EQ(LogIntervalText("0.1", "5"), std::optional<std::string>("5"));
    // A minimum that is no number gives no text at all, which the editor takes as leaving the box
    // alone; so does a linear scale below.
    EXPECT_EQ(LogIntervalText("x", "5"), std::nullopt);
    Gradient.LogScale = 0;
    EXPECT_EQ(LogIntervalText("0.01", "5"), std::nullopt);
}

TEST_F(GradientEditsTest, ImportCheckAndInUse) {
    test::TempDir dir;
    const std::string good = dir.write("g.grx", "VELT GRD File V-6946\r\n1,0,2,0,0,0,0,0,0\r\n0,.5,1,1,0,0,0,0,1,0\r\n");
    const std::string bad = dir.write("b.grx", "Some text file\r\n");
    // Its second line promises 2 segments but no rows follow, so a good first line is not enough.
    const std::string shortFile = dir.write("s.grx", "VELT GRD File V-6946\r\n2,0,2,0,0,0,0,0,0\r\n");
    EXPECT_TRUE(GradientFileImportable(good));
    EXPECT_FALSE(GradientFileImportable(bad));
    EXPECT_FALSE(GradientFileImportable(shortFile));
    EXPECT_FALSE(GradientFileImportable(dir.file("none.grx")));

    // The in-use test needs the item list from the source tree to turn entry 7 into a parameter
    // name.
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    Gradient.GradientItems.redim(10);
    Gradient.GradientItems(0) = "Mine";  // the winds' entry does not count
    EXPECT_FALSE(GradientInUse("Mine").has_value());
    Gradient.GradientItems(7) = "Mine";
    const auto notice = GradientInUse("Mine");
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->title, "Do not delete 'Mine'");
    EXPECT_NE(notice->text.find("'Mixing Ratio'"), std::string::npos) << notice->text;
    EXPECT_NE(notice->text.find("<Mixing Ratio>"), std::string::npos) << notice->text;
    EXPECT_FALSE(notice->missingItems);
    // The temporary folder has no item list. The gradient still counts as in use, and missingItems
    // says that the names could not be looked up.
    Paths.DriveP = dir.path() + "/";
    EXPECT_TRUE(GradientInUse("Mine")->missingItems);
}

}  // namespace
}  // namespace velt
