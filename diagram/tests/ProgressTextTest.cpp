// The progress of the long analysis searches on the diagram: the boxed line near the top, or in
// the compare and lifter layouts a line below the diagram that erases the one before; nothing
// on a printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DiagramDisplay.h"
#include "diagram/ProgressText.h"
#include "diagram/tests/DrawFixture.h"

namespace velt {
namespace {

class ProgressTextTest : public test::DrawTest {
protected:
    // Display is shared by the whole program and the lifting case leaves MultiLifting at -1, so it
    // is reset here; otherwise a later test would start in the lifting layout.
    void TearDown() override {
        Display = {};
        test::DrawTest::TearDown();
    }
};

TEST_F(ProgressTextTest, TheEffectiveInflowLineIsDrawnWhereTheSearchAlwaysDrewIt) {
    const std::string text = "Calculating Effective Storm-Relative Helicity (ESRH) ";
    const std::string hint = "Reconfigure using Program Options (F9), Tab 2";
    // The first print repeats the text in white (16777215, recorded to six digits) with 30 dots,
    // so it covers a previous line with more dots than the three now drawn in black. The hint
    // follows 20 to the right and 140 lower.
    const std::vector<std::string> below = {
        "Print \"" + text + std::string(30, '.') + "\" at 1500 4650 c=1.67772e+07",
        "Print \"" + text + "...\" at 1500 4650 c=0",
        "Print \"" + hint + "\" at 1520 4790 c=8.4215e+06",
    };
    struct Case {
        const char* layout;
        int16_t compare;
        int16_t lifting;
        std::vector<std::string> calls;
    } cases[] = {
        {"main window",
         0,
         0,
         {"Line 1400 2000 4900 2300 c=1.67772e+07 FilledBox w=1 mode=13",
          "Line 1400 2000 4900 2300 c=32768 Box w=1 mode=13",
          "Print \"" + text + "...\" at 1500 2050 c=0",
          "Print \"" + hint + "\" at 1520 2190 c=8.4215e+06"}},
        {"comparison", -1, 0, below},
        {"lifting window", 0, -1, below},
    };
    for (const Case& c : cases) {
        screen.clearCalls();
        // These two values fix the expected positions below the diagram: 1300 + 200 = 1500 across
        // and 4500 + 150 = 4650 down.
        Layout.DiagLeft = 1300;
        Layout.DiagBottom = 4500;
        // Both flags are set on every pass, so the -1 of the comparison case doesn't carry over
        // into the lifting case.
        Modes.CompareMode = c.compare;
        Display.MultiLifting = c.lifting;
        ASSERT_TRUE(DiagramProgressShown());
        DrawInflowProgress(text, text + "...", hint);
        EXPECT_EQ(screen.calls(), c.calls) << c.layout;
    }
}

TEST_F(ProgressTextTest, NothingIsDrawnOnAPrintoutOrWithoutAScreen) {
    test::RecordingPrinter printer;
    StartPrinting(printer);
    EXPECT_FALSE(DiagramProgressShown());
    DrawProgressBox("Calculating DCAPE .", "");
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_TRUE(printer.page.calls().empty());

    // With printing switched off again, the missing surface alone must be enough to stop the
    // drawing.
    Draw.PrintFlag = 0;
    Draw.DrawSurface = nullptr;
    EXPECT_FALSE(DiagramProgressShown());
    DrawProgressBox("Calculating DCAPE .", "");
    EXPECT_TRUE(screen.calls().empty());
}

}  // namespace
}  // namespace velt
