// The diagram zoom on a real build drawn on a recording surface: the zoom-in step's new ranges
// for clicks in each part of the diagram, the stratospheric ladder, the stack that a right click
// steps back on, the start and stop of zoom mode with its rounded base, and the limit message
// when the zoomed diagram shows no level of the sounding.

#include <gtest/gtest.h>

#include <string>

#include "core/settings/DiagramConfig.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/DiagramZoom.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

struct Ranges {
    float tmin, tmax, base, top;
};

class DiagramZoomTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        MainWin = {};
        MainView.Menus = MenuModel();
        Readout = {};
        Hot = {};
        Cfg.AutoMBSelect = 0;
        Cfg.AutoMBSelect2 = 0;
        Cfg.DiagramType = 1;
        Grapher(false);  // the screen layout the clicks are placed in
    }
    void TearDown() override {
        MainWin = {};
        Readout = {};
        Hot = {};
        DiagramTest::TearDown();
    }
    static void Set(const Ranges& r) {
        Cfg.TempMin = r.tmin, Cfg.TempMax = r.tmax, Layout.MBbase = r.base, Cfg.MBLimit = r.top;
    }
    static Ranges Now() { return {Cfg.TempMin, Cfg.TempMax, Layout.MBbase, Cfg.MBLimit}; }
    // A point at fractions of the diagram's width and height.
    static double X(double f) { return Layout.DiagLeft + f * Layout.DiagWidth; }
    static double Y(double f) { return Layout.DiagTop + f * (Layout.DiagBottom - Layout.DiagTop); }

    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

void ExpectRanges(const Ranges& got, const Ranges& want) {
    EXPECT_EQ(got.tmin, want.tmin);
    EXPECT_EQ(got.tmax, want.tmax);
    EXPECT_EQ(got.base, want.base);
    EXPECT_EQ(got.top, want.top);
}

TEST_F(DiagramZoomTest, AZoomInClickNarrowsTheRangesTowardsTheClick) {
    const struct {
        const char* what;
        Ranges before;
        double fx, fy;
        Ranges after;
    } cases[] = {
        // R = 80 gives a step of 10 off the warm edge, then the left-third click pans 10 colder;
        // the base 1050 counts as 1100 and P = 950 takes 200 mb off it.
        {"upper left", {-40, 40, 1050, 100}, 0.1, 0.1, {-50, 20, 900, 100}},
        {"middle third", {-40, 40, 600, 400}, 0.6, 0.5, {-30, 40, 550, 450}},
        {"middle third under 100 mb climbs the ladder", {-40, 40, 300, 10}, 0.6, 0.5, {-30, 40, 250, 50}},
        // P = 95: no pressure step, two further 100 mb off a base that then goes to 10.
        {"upper half in the stratosphere", {-80, -70, 100, 5}, 0.5, 0.1, {-80, -70, 10, 5}},
        {"lower half raises the top", {-40, 40, 1000, 200}, 0.6, 0.9, {-30, 40, 1000, 400}},
        {"a range over 80 degrees steps by 20", {-60, 40, 1000, 200}, 0.9, 0.9, {-30, 50, 1000, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.before);
        ZoomBaseliner();
        ZoomInSizer(X(c.fx), Y(c.fy));
        ExpectRanges(Now(), c.after);
        EXPECT_EQ(MainWin.ZoomLevel, 1);
        EXPECT_EQ(Modes.Zoomed, -1);
        EXPECT_EQ(Hot.Words.ZoomMode, -1);
        EXPECT_TRUE(prompts.asked().empty());
    }
}

TEST_F(DiagramZoomTest, ClicksThatChangeNothingOrLieOutside) {
    // Both steps 0 at the narrowest ranges: the notice, and no new level.
    Set({0, 10, 600, 500});
    ZoomBaseliner();
    prompts.answer(platform::answer::OK);
    ZoomInSizer(X(0.5), Y(0.5));
    ExpectRanges(Now(), {0, 10, 600, 500});
    EXPECT_EQ(MainWin.ZoomLevel, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Maximum ZOOM attained.");
    EXPECT_EQ(prompts.asked()[0].title, "VELT");

    // Right of the plot and away from the wind column: nothing at all.
    Set({-40, 40, 1050, 100});
    ZoomBaseliner();
    const double outside = Layout.DiagLeft + Layout.DiagWidth + 10;
    ASSERT_GE(std::abs(outside - Layout.WindPlotX), 200);
    ZoomInSizer(outside, Y(0.5));
    ExpectRanges(Now(), {-40, 40, 1050, 100});
    EXPECT_EQ(MainWin.ZoomLevel, 0);

    // On the wind column the click counts as a tie: the cold edge moves, and the column right of
    // the diagram pans the range 10 warmer.
    Layout.WindPlotX = static_cast<int16_t>(Layout.DiagLeft + Layout.DiagWidth + 600);
    ZoomInSizer(Layout.WindPlotX + 199, Y(0.5));
    EXPECT_EQ(Cfg.TempMin, -20);
    EXPECT_EQ(Cfg.TempMax, 50);
    EXPECT_EQ(MainWin.ZoomLevel, 1);

    // At depth 10 a click is ignored.
    MainWin.ZoomLevel = kZoomDepthMax;
    const Ranges kept = Now();
    ZoomInSizer(X(0.1), Y(0.1));
    ExpectRanges(Now(), kept);
}

TEST_F(DiagramZoomTest, ARightClickStepsBackToTheLevelBelowExactly) {
    Set({-40, 40, 1050, 100});
    ZoomBaseliner();
    for (int i = 0; i < 3; ++i) ZoomInSizer(X(0.1), Y(0.1));
    ASSERT_EQ(MainWin.ZoomLevel, 3);
    const Ranges second = {*MainWin.ZoomTempMin[2], *MainWin.ZoomTempMax[2], *MainWin.ZoomLBase[2],
                           *MainWin.ZoomMBlimit[2]};
    ZoomOutSizer();
    EXPECT_EQ(MainWin.ZoomLevel, 2);
    ExpectRanges(Now(), second);
    ZoomOutSizer();
    ZoomOutSizer();
    ExpectRanges(Now(), {-40, 40, 1050, 100});
    // At depth 0 nothing changes.
    Set({-20, 20, 800, 300});
    ZoomOutSizer();
    EXPECT_EQ(MainWin.ZoomLevel, 0);
    ExpectRanges(Now(), {-20, 20, 800, 300});
}

TEST_F(DiagramZoomTest, StartingAndStoppingZoomMode) {
    const struct {
        float base, top;
        float rounded;
    } starts[] = {{1013, 100, 1000}, {140, 100, 150}, {1050, 100, 1050}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c.base);
        MainView.Menus = MenuModel();
        Set({-40, 40, c.base, c.top});
        ZoomBaseliner();
        ZoomCommand();
        EXPECT_EQ(Layout.MBbase, c.rounded);
        EXPECT_EQ(MainWin.SavedLBase, static_cast<int16_t>(c.base));
        EXPECT_EQ(Hot.Words.ZoomMode, -1);
        EXPECT_EQ(MainView.Menus.at("mnuZoom").caption, "Stop-Zoom");
        EXPECT_TRUE(MainView.Menus.at("mnuUnZoom").visible);
        EXPECT_FALSE(MainView.Menus.at("mnuFile").enabled);
        // Stopped at depth 0 it un-zooms: the base from before comes back.
        ZoomCommand();
        EXPECT_EQ(Layout.MBbase, c.base);
        EXPECT_EQ(Hot.Words.ZoomMode, 0);
        EXPECT_EQ(MainView.Menus.at("mnuZoom").caption, "&Zoom");
        EXPECT_FALSE(MainView.Menus.at("mnuUnZoom").visible);
    }

    // From a tephigram, stopped at depth 2: the zoomed skew-T stays, Un-Zoom gives it all back.
    LoadSample();
    Cfg.AutoMBSelect = Cfg.AutoMBSelect2 = 0;
    MainView.Menus = MenuModel();
    Cfg.DiagramType = 2;
    Cfg.ShadeGroundBlock = 0;
    // (A base under the sample's surface: the unzoomed build keeps it.)
    Set({-40, 40, 960, 100});
    ZoomBaseliner();
    ZoomCommand();
    EXPECT_EQ(Layout.MBbase, 950);
    EXPECT_EQ(Cfg.DiagramType, 1);
    EXPECT_EQ(Cfg.ShadeGroundBlock, -1);
    ZoomInSizer(X(0.1), Y(0.1));
    ZoomInSizer(X(0.1), Y(0.1));
    ZoomCommand();
    EXPECT_EQ(MainWin.ZoomLevel, 2);
    EXPECT_EQ(Modes.Zoomed, -1);
    EXPECT_TRUE(MainView.Menus.at("mnuUnZoom").visible);
    UnZoomCommand();
    EXPECT_EQ(Cfg.DiagramType, 2);
    EXPECT_EQ(Cfg.ShadeGroundBlock, 0);
    EXPECT_EQ(Layout.MBbase, 960);
    EXPECT_EQ(Modes.Zoomed, 0);
    EXPECT_EQ(MainWin.ZoomLevel, 0);
}

TEST_F(DiagramZoomTest, AZoomStartedWithoutABaselineRecordsItFirst) {
    // As a sounding opened in scan mode leaves them: one empty entry.
    for (auto* stack : {&MainWin.ZoomTempMin, &MainWin.ZoomTempMax, &MainWin.ZoomMBlimit, &MainWin.ZoomLBase})
        stack->assign(1, std::nullopt);
    Set({-40, 40, 1013, 100});
    ZoomCommand();
    ZoomInSizer(X(0.1), Y(0.1));
    ASSERT_EQ(MainWin.ZoomLevel, 1);
    // The right click at depth 1 returns to the diagram as it was when zoom mode started.
    ZoomOutSizer();
    ExpectRanges(Now(), {-40, 40, 1013, 100});
    // Un-Zoom gives the base from before zoom mode back.
    Set({-10, 10, 700, 500});
    UnZoomCommand();
    EXPECT_EQ(Layout.MBbase, 1013);
}

TEST_F(DiagramZoomTest, AZoomThatLosesTheSoundingStepsBack) {
    LoadSample();
    Cfg.AutoMBSelect = 0;
    Grapher(false);
    Set({-40, 40, 1050, 100});
    ZoomBaseliner();
    // Far on the warm side of every level of the sample.
    Set({60, 120, 1050, 100});
    prompts.answer(platform::answer::OK);
    ZoomInSizer(X(0.9), Y(0.9));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Zoom Limits Exceeded");
    EXPECT_EQ(prompts.asked()[0].text, "Click OK to return to the prior screen.");
    EXPECT_EQ(MainWin.ZoomLevel, 0);
    ExpectRanges(Now(), {-40, 40, 1050, 100});
}

}  // namespace
}  // namespace velt
