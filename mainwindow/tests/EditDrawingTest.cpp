// What the editing draws, on a recording surface: the keyboard wind edit's box (its old and new
// wind in knots and m/s, calm winds, heights above sea level and above the station), the
// segments the partial redraw of a dragged level draws, and the traces as loaded with one "m"
// per gap in the dew points.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings/DiagramConfig.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/EditTraces.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/WindEdit.h"
#include "platform/Colors.h"

namespace velt {
namespace {

using test::LineCall;
using test::PrintCall;

class EditDrawingTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        MainWin = {};
        MainView.Menus = MenuModel();
        Readout = {};
        StandardLayout();
        Cfg.DiagramType = 1;
    }
    void TearDown() override {
        MainWin = {};
        Readout = {};
        DiagramTest::TearDown();
    }
    std::string At(double x, double y) const {
        std::string text = "(nothing)";
        for (const PrintCall& p : test::PrintCalls(screen))
            if (std::fabs(p.x - x) < 0.5 && std::fabs(p.y - y) < 0.5) text = p.text;
        return text;
    }
    // One wind level, as loaded and as edited, at a height in feet above sea level.
    static void OneWind(float oldSpd, int oldDir, float spd, int16_t dir, int32_t feet) {
        Snd.WindLvl = 1;
        Snd.HGT.redim(1), Snd.DIR.redim(1), Snd.SPD.redim(1);
        Snd.DIR(1) = dir;
        Snd.SPD(1) = spd;
        MainWin.OldSPD = {0, oldSpd};
        MainWin.OldDIR = {0, oldDir};
        Analysis.WindHgtMSL.redim(1);
        Analysis.WindHgtMSL(1) = feet;
        MainWin.PickedWindLevel = 1;
    }
    // Four pressure levels, as loaded, with the dew points given (999.9 missing).
    static void Levels(const std::vector<float>& dew) {
        const float prs[] = {1000, 850, 700, 500, 400, 300};
        const float tmp[] = {20, 12, 2, -15, -25, -40};
        const long n = static_cast<long>(dew.size());
        Snd.VELTNAME = "SMALL.RAW";
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n), Snd.TMP.redim(n), Snd.DPT.redim(n);
        MainWin.OldPresLvl = static_cast<int16_t>(n);
        MainWin.OldPRS.assign(n + 1, 0), MainWin.OldTMP.assign(n + 1, 0), MainWin.OldDPT.assign(n + 1, 0);
        PlotState.LevelY.redim(n);
        for (long i = 1; i <= n; ++i) {
            MainWin.OldPRS[i] = Snd.PRS(i) = prs[i - 1];
            MainWin.OldTMP[i] = Snd.TMP(i) = tmp[i - 1];
            MainWin.OldDPT[i] = Snd.DPT(i) = dew[static_cast<std::size_t>(i - 1)];
        }
    }
    // Plain lines drawn in an RGB colour (as the recording writes it, six significant digits).
    long LinesIn(long rgb) const {
        const long recorded = std::lround(std::stod(test::Rec(static_cast<double>(rgb))));
        long n = 0;
        for (const LineCall& l : test::LineCalls(screen)) n += l.colour == recorded && l.shape.empty();
        return n;
    }
};

TEST_F(EditDrawingTest, TheWindBoxShowsTheWindAsLoadedAndAsEdited) {
    const double x1 = Layout.DiagLeft + 2450, y1 = Layout.DiagBottom - 800;
    const struct {
        const char* units;
        const char* heightMode;
        float oldSpd, spd;
        int32_t feet;
        const char* oldText;
        const char* newText;
        const char* metres;
        const char* feetText;
    } cases[] = {
        {"KNOTS", "MSL", 35, 35, 10000, "Old:  270 /35", "New:  270 /35 kts", "Hgt(MSL):  3,048 m   ", "     10,000 ft  "},
        // 35 kt is 18.006 m/s; the old line carries no unit.
        {"M/S", "MSL", 35, 35, 625, "Old:  270 /18.0", "New:  270 /18.0 m/s", "Hgt(MSL):  190 m   ", "     625 ft  "},
        {"KNOTS", "MSL", 0, 1, 625, "Old:  Calm", "New:  270 /1 kts", "Hgt(MSL):  190 m   ", "     625 ft  "},
        {"KNOTS", "MSL", 10, 0, 625, "Old:  270 /10", "New:  Calm", "Hgt(MSL):  190 m   ", "     625 ft  "},
        // Above the station: 1,625 ft less its 1,000 ft, and the label says so.
        {"KNOTS", "AGL", 10, 10, 1625, "Old:  270 /10", "New:  270 /10 kts", "Hgt(AGL):  190 m   ", "     625 ft  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newText);
        Cfg.WindUnits_s = c.units;
        Cfg.HeightMode_s = c.heightMode;
        Snd.ElevF = 1000;
        OneWind(c.oldSpd, 270, c.spd, 270, c.feet);
        screen.clearCalls();
        Words.MSG.clear();
        WindPlotInteract();
        EXPECT_EQ(At(x1 + 50, y1 + 50), c.oldText);
        EXPECT_EQ(At(x1 + 670, y1 + 50), c.newText);
        EXPECT_EQ(At(x1 + 100, y1 + 220), c.metres);
        EXPECT_EQ(At(x1 + 880, y1 + 220), c.feetText);
        EXPECT_EQ(At(x1 + 75, y1 + 450), "WIND PLOT INTERACTIVE MODE");
    }
    // A values-only refresh leaves the frame and the key texts alone.
    screen.clearCalls();
    Words.MSG = "SkipBox";
    WindPlotInteract();
    EXPECT_EQ(At(x1 + 75, y1 + 450), "(nothing)");
    EXPECT_EQ(At(x1 + 50, y1 + 50), "Old:  270 /10");
}

TEST_F(EditDrawingTest, TheDraggedLevelRedrawsOnlyTheSegmentsThatMeetIt) {
    Cfg.TTdDots = 0;
    Cfg.TdLines = 2;
    Levels({10, 4, -8, -25});
    const long c = 0x0000FF;
    const struct {
        long level;
        const char* trace;
        long lines;
    } cases[] = {{1, "TT", 1}, {4, "TT", 1}, {2, "TT", 2}, {3, "TD", 2}, {0, "TT", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.level);
        Readout.TrackedLevel = static_cast<int16_t>(k.level);
        Readout.CursorCurve_s = k.trace;
        screen.clearCalls();
        PlotInterSounding(c);
        EXPECT_EQ(LinesIn(c), k.lines);
    }
    // A sounding of one level draws nothing.
    Snd.PresLvl = 1;
    Readout.TrackedLevel = 1;
    screen.clearCalls();
    PlotInterSounding(c);
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(EditDrawingTest, TheTracesAsLoadedMarkEachGapInTheDewPointsOnce) {
    Cfg.TTdDots = 0;
    Cfg.MissingTdMark = -1;
    Cfg.TdLines = 2;
    // Two gaps, at 850 mb and at 400 mb, with the 700-500 mb dew-point segment between them.
    Levels({10, 999.9f, -8, -20, 999.9f, -50});
    screen.clearCalls();
    PlotOldSounding(7);
    long marks = 0;
    for (const PrintCall& p : test::PrintCalls(screen)) marks += p.text == "m";
    EXPECT_EQ(marks, 2);
    // Five temperature segments and the one dew-point segment with both ends.
    EXPECT_EQ(LinesIn(platform::QBColor(7)), 6);
    // Two gaps with no dew-point segment between them are one gap: one mark.
    Levels({10, 999.9f, -8, 999.9f, 999.9f, -50});
    screen.clearCalls();
    PlotOldSounding(7);
    marks = 0;
    for (const PrintCall& p : test::PrintCalls(screen)) marks += p.text == "m";
    EXPECT_EQ(marks, 1);

    // Without dew-point lines only the temperature trace is drawn.
    Levels({10, 4, -8, -25});
    Cfg.TdLines = 0;
    screen.clearCalls();
    PlotOldSounding(7);
    EXPECT_EQ(LinesIn(platform::QBColor(7)), 3);
    Cfg.TdLines = 2;
    screen.clearCalls();
    PlotOldSounding(7);
    EXPECT_EQ(LinesIn(platform::QBColor(7)), 6);
}

}  // namespace
}  // namespace velt
