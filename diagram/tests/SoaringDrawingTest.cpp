// The soaring calculation on the recording surface: the thermal, the traces in the colours of
// the screen scheme, the legend, the chart, the data box, the CCL mark and the warning of a
// maximum that is too high.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/Soaring.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DrawState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DrawColors.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/SoaringDrawing.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

namespace so = soaring;

long Qb(int n) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(platform::QBColor(n))))); }

class SoaringDrawingTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
        Cfg.DiagramType = 1;
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.1f;
        SetFonts();
    }
    void TearDown() override {
        Soar = {};
        SoaringDraw = {};
        test::DiagramTest::TearDown();
    }

    void LoadNorman() {
        VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
        test::LoadWyomingListing(path);
        Pgm.CAPETempBase = 1;
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        so::SaveSounding();
        Soar.OrigTemp = Soar.FcstTemp = Snd.TMP(1);
        Soar.OrigDew = Soar.FcstDew = Snd.DPT(1);
        Soar.FcstTemp = 30;
    }

    bool Drew(long colour) const {
        const auto lines = test::LineCalls(screen);
        return std::any_of(lines.begin(), lines.end(), [&](const test::LineCall& l) { return l.colour == colour; });
    }
    const test::PrintCall* Printed(const std::string& text) const {
        static std::vector<test::PrintCall> prints;
        prints = test::PrintCalls(screen);
        for (const auto& p : prints)
            if (p.text == text) return &p;
        return nullptr;
    }

    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(SoaringDrawingTest, ACalculationDrawsInTheColoursOfEachScreenScheme) {
    const struct {
        double screenColor;
        int sounding, trigger, ccl;
    } schemes[] = {{15, 4, 9, 1}, {0, 14, 10, 11}};
    for (const auto& c : schemes) {
        SCOPED_TRACE(c.screenColor);
        Pgm.ScreenColor = c.screenColor;
        ReverseColors();
        LoadNorman();
        if (HasFatalFailure() || IsSkipped()) return;
        screen.clearCalls();
        ASSERT_TRUE(so::SoarCalc(30.0f));
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_TRUE(Drew(Qb(c.sounding)));
        EXPECT_TRUE(Drew(Qb(c.trigger)));
        EXPECT_TRUE(Drew(Qb(12)));
        EXPECT_GT(Soar.BLenergy, 0);
        // The dew point unchanged: no moistened trace, the legend a row shorter.
        EXPECT_FALSE(Drew(Qb(3)));
        EXPECT_EQ(Printed("Modified Dewpoint"), nullptr);
        const auto* sounding = Printed("Sounding");
        ASSERT_NE(sounding, nullptr);
        EXPECT_EQ(sounding->y, Layout.DiagBottom - 400 + 40);
        ASSERT_NE(Printed(" Sfc Temp: 30\xB0" "C Dewpoint: 21\xB0" "C"), nullptr);
        EXPECT_NE(Printed(" VELT Soaring Data              "), nullptr);
        EXPECT_NE(Printed("Trigger"), nullptr);
        // The estimated-altitude bar: 50 slices from the surface up to the altitude.
        std::vector<test::LineCall> bar;
        for (const auto& l : test::LineCalls(screen))
            if (l.colour == Qb(12) && !l.shape.empty()) bar.push_back(l);
        ASSERT_EQ(bar.size(), 50u);
        // Placed on the heights of the sounding as loaded.
        const auto rebuilt = Analysis.LvlHgt;
        for (long i = 1; i <= Soar.OrigLvls; ++i) Analysis.LvlHgt(i) = Soar.OrigHgt(i);
        const double top = HeightScaler(Soar.EstAltitude, "FEET", "").y;
        Analysis.LvlHgt = rebuilt;
        EXPECT_NEAR(bar.back().y1, top, 1);
        EXPECT_NEAR(bar.front().y2, Skew(Snd.PRS(1), ""), 1);
        // The CCL mark, inside the frame.
        screen.clearCalls();
        EXPECT_TRUE(so::CCLmark());
        EXPECT_TRUE(Drew(Qb(c.ccl)));
        EXPECT_NE(Printed("CCL"), nullptr);
        so::RestoreSounding();
    }
}

// The chart finds where the thermal index first reaches -3 on the way down, between two rows.
TEST_F(SoaringDrawingTest, TheChartFindsTheMinusThreeHeightBetweenItsRows) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    Cfg.HeightMode_s = "AGL";
    ASSERT_TRUE(so::SoarCalc(30.0f));
    ASSERT_NE(Soar.TIminus3Hgt, -999);
    const so::ChartRows rows = so::TIchartRows();
    const double off = so::StationInDisplayUnit();
    double above = -1;
    for (const double v : rows.heights) {
        const auto ti = so::ThermalIndexAt(v, off, 1);
        ASSERT_TRUE(ti.has_value()) << v;
        if (so::TIreadBack(ti->TI) <= -3) {
            ASSERT_GE(above, 0);
            EXPECT_GE(Soar.TIminus3Hgt, v);
            EXPECT_LE(Soar.TIminus3Hgt, above);
            break;
        }
        above = v;
    }
    // The trigger height as it was, the trigger temperature of the window recomputed.
    EXPECT_EQ(Sys.TriggerHgt, 2500.0f);
    EXPECT_FALSE(Soar.Text5.empty());
}

TEST_F(SoaringDrawingTest, AMoistenedSurfaceDrawsItsDewPointAndALongerLegend) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    Soar.FcstDew = 23;
    screen.clearCalls();
    ASSERT_TRUE(so::SoarCalc(30.0f));
    EXPECT_TRUE(Drew(Qb(3)));
    const auto* dew = Printed("Modified Dewpoint");
    ASSERT_NE(dew, nullptr);
    EXPECT_EQ(dew->y, Layout.DiagBottom - 500 + 340);
}

TEST_F(SoaringDrawingTest, AMaximumTooHighWarnsAndDrawsNothing) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    Snd.PresLvl = 10;
    prompts.answer(1);
    screen.clearCalls();
    EXPECT_FALSE(so::SoarCalc(45.0f));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Max temperature is too high.\r\n\r\nThis creates a DALR extending above the sounding.");
    EXPECT_EQ(prompts.asked()[0].title, "Warning");
    EXPECT_TRUE(screen.calls().empty());
}

// The first calculation with a trigger height above the saved sounding has no trigger yet:
// no adiabat, and the rest of the calculation still draws.
TEST_F(SoaringDrawingTest, NoTriggerYetDrawsNoTriggerAdiabatButTheRest) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    Sys.TriggerHgt = 500000;
    screen.clearCalls();
    ASSERT_TRUE(so::SoarCalc(30.0f));
    EXPECT_EQ(Soar.TrigPrs, 0);
    // The trigger colour only in the legend's sample line.
    const auto lines = test::LineCalls(screen);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const test::LineCall& l) { return l.colour == Qb(9); }), 1);
    EXPECT_NE(Printed("Trigger"), nullptr);
    EXPECT_NE(Printed("Max Temp DALR"), nullptr);
    EXPECT_NE(Printed(" VELT Soaring Data              "), nullptr);
}

// Without a surface dew point and the box untouched, the CCL-based lift has nothing to lift and
// the CCL button no point to mark.
TEST_F(SoaringDrawingTest, NoSurfaceDewPointLeavesTheCCLLiftUnavailable) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    Snd.DPT(1) = 999.9f;
    VeltCalc(0);
    so::SaveSounding();
    Soar.OrigDew = Soar.FcstDew = 999.9f;
    ASSERT_TRUE(so::SoarCalc(30.0f));
    EXPECT_EQ(Snd.DPT(1), 999.9f);
    EXPECT_EQ(so::DataBoxLines()[7], " CCL-based Lift: n/a");
    screen.clearCalls();
    EXPECT_TRUE(so::CCLmark());
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(SoaringDrawingTest, MarksOutsideTheFrameOrAThermalWithoutDepthDrawLittle) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    Soar.SoarCCLprs = 900;
    Soar.SoarCCLtemp = 80;  // far right of the temperature axis
    screen.clearCalls();
    EXPECT_FALSE(so::CCLmark());
    EXPECT_FALSE(Soar.CCLshown);
    EXPECT_TRUE(screen.calls().empty());

    // A top less than 1 mb above the surface: only the surface segment and its circle.
    Soar.ThermTheta = 306.16f;
    Soar.TopPrs = static_cast<int16_t>(Snd.PRS(1));
    Snd.PRS(1) = Snd.PRS(1) + 0.5f;
    screen.clearCalls();
    so::SounderRed(true);
    EXPECT_EQ(test::LineCalls(screen).size(), 1u);
    EXPECT_EQ(test::CallsOf(screen, "Circle").size(), 1u);
}

}  // namespace
}  // namespace velt
