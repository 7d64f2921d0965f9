// The cursor lines of the section window: the interpolation line that blinks in invert mode
// (in a real image), the readout written beside it, the margins cleared around each panel's
// frame, and on the window offscreen the blink timer, the build's progress bar, the horizontal
// cursor line taken away, the zoom's level box and the compare-mode steps.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "platform/Events.h"
#include "platform/ImageSurface.h"
#include "platform/RecordingSurface.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionCursorDrawing.h"
#include "xsection/SectionCursorLines.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionTitles.h"
#include "xsection/tests/SectionPictureEvents.h"
#include "xsection/tests/SectionDrawFixture.h"
#include "xsection/tests/SectionWindowFixture.h"

namespace velt::test {
namespace {

// A box's corners as the recording surface writes them.
std::string Corners(double x1, double y1, double x2, double y2) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.6g %.6g %.6g %.6g", x1, y1, x2, y2);
    return buf;
}

class CursorDrawingTest : public SectionDrawTest {
protected:
    void TearDown() override {
        XInterp = {};
        XCursorDraw = {};
        Snd.LatDM = Snd.LonDM = 0;
        Snd.LatHem.clear();
        Snd.LonHem.clear();
        SectionDrawTest::TearDown();
    }
    // Four soundings drawn at x 1000, 2000, 3000 and 4000, 4, 6 and 4.6 nautical miles apart.
    void FourColumns() {
        MakeDataset("DISTANCE", {0, 4, 10, 14.6f});
        XDraw.PosX.redim(4);
        for (int i = 1; i <= 4; ++i) XDraw.PosX(i) = 1000.0f * float(i);
        const float lat[] = {-12.0f, -12.68f, 12.68f, 20}, lon[] = {-5, -6, 166.24f, 170};
        for (int i = 1; i <= 4; ++i) {
            XData.StnLatX(i) = lat[i - 1];
            XData.StnLonX(i) = lon[i - 1];
        }
        XData.ElevXM(1) = 1000;
        XData.ElevXM(2) = 1500;
        XOpts.DistType = 1;
        XInterp.ScrollTop = 4300;
    }
    void ReadoutAt(float x) {
        screen.clearCalls();
        XInterp.CursorX = x;
        CursorReadout();
    }
    // The filled boxes drawn, as "x1 y1 x2 y2".
    std::vector<std::string> FilledBoxes() const {
        std::vector<std::string> out;
        for (const std::string& c : screen.calls())
            if (c.rfind("Line ", 0) == 0 && c.find(" FilledBox") != std::string::npos)
                out.push_back(c.substr(5, c.find(" c=") - 5));
        return out;
    }
};

TEST_F(CursorDrawingTest, TheReadoutWritesTheDistanceElevationAndPositionAtTheLine) {
    FourColumns();
    const struct {
        float x;
        const char *dist, *lat, *lon;
        int16_t left;
    } cases[] = {
        // Halfway along 4 nm: 2.0, and 0.5 more rounds to the even 2.
        {1500, "Dist:2 nm", "Lat: 12.34 S", "Lon: 5.50 E", 1},
        // Halfway along 6 nm: 3.0 gives 4.
        {2500, "Dist:4 nm", "Lat: 0.00 N", "Lon: 80.12 W", 2},
        // Halfway along 4.6 nm: 2.3 gives 3.
        {3500, "Dist:3 nm", "Lat: 16.34 N", "Lon: 168.12 W", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        ReadoutAt(c.x);
        EXPECT_TRUE(PrintedText(c.dist)) << ::testing::PrintToString(Printed());
        // Latitude on the elevation's row, 600 to its left; the anchor is 100 right of the
        // line and 150 under the scroll bar's top.
        EXPECT_TRUE(PrintedText(std::string(c.lat) + "@" + std::to_string(int(c.x) + 100 - 600) + ",4450"))
            << ::testing::PrintToString(Printed());
        EXPECT_TRUE(PrintedText(c.lon));
        EXPECT_EQ(XInterp.CursorLeft, c.left);
        EXPECT_EQ(XInterp.CursorRight, c.left + 1);
        EXPECT_FLOAT_EQ(XInterp.CursorFraction, 0.5f);
    }
    ReadoutAt(1500);
    EXPECT_TRUE(PrintedText("Elev:1250 m@1600,4450"));
    // The position stays for the sounding that interpolation makes here.
    EXPECT_NEAR(Snd.LatDM, 12.34, 1e-4);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_NEAR(Snd.LonDM, 5.5, 1e-6);
    EXPECT_EQ(Snd.LonHem, "E");
}

TEST_F(CursorDrawingTest, ATimeSectionShowsTheTimeAndNoPairWritesNothing) {
    MakeDataset("TIME", {0, 2, 4});
    XDraw.PosX.redim(3);
    for (int i = 1; i <= 3; ++i) XDraw.PosX(i) = 1000.0f * float(i);
    XInterp.ScrollTop = 4300;
    ReadoutAt(1250);
    EXPECT_TRUE(PrintedText("0.50  Hours@1025,4500")) << ::testing::PrintToString(Printed());

    // Left of every column: the old readout is cleared and nothing new is written.
    ReadoutAt(500);
    EXPECT_EQ(FilledBoxes(), (std::vector<std::string>{Corners(450, 4450, 2850, 4950)}));
    EXPECT_TRUE(Printed().empty()) << ::testing::PrintToString(Printed());
    EXPECT_EQ(XInterp.CursorLeft, 0);
    EXPECT_EQ(XInterp.CursorRight, 0);
}

TEST_F(CursorDrawingTest, TheMarginsAroundTheFrameNarrowWithMorePanels) {
    XDraw.GraphLeft = 600;
    XDraw.base = 5400;
    XDraw.GraphTop = 1000;
    XDraw.GraphBottom = 2000;
    const struct {
        int panels, m;
    } cases[] = {{1, 350}, {2, 250}, {3, 150}, {4, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panels);
        SectionView.SectionPanels = int16_t(c.panels);
        screen.clearCalls();
        ClearFrameMargins();
        const int m = c.m;
        std::vector<std::string> expected = {Corners(600 - m, 1000 - m, 6000 + m, 999),
                                             Corners(600 - m, 1000 - m, 599, 2000 + m),
                                             Corners(6001, 1000 - m, 6000 + m, 2000 + m)};
        // A single panel keeps its strip under the frame.
        if (c.panels > 1) expected.push_back(Corners(600 - m, 2001, 6000 + m, 2000 + m));
        EXPECT_EQ(FilledBoxes(), expected);
    }
}

TEST_F(CursorDrawingTest, TheDriverClearsTheMarginsOfEachPanelItDraws) {
    MakeDataset("DISTANCE", {0, 50, 100});
    SectionView.SectionPanels = 2;
    XOpts.MergeYAxesTF = -1;
    InstallCursorDrawing();
    CrossSection_GraphX();
    RemoveCursorDrawing();
    const std::vector<std::string> boxes = FilledBoxes();
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        const int top = XDraw.PanelTop[size_t(p)];
        ASSERT_GT(top, 250);
        // The band above the panel reaches down to one twip over its own top.
        const std::string above =
            Corners(XDraw.GraphLeft - 250, top - 250, XDraw.GraphLeft + XDraw.base + 250, top - 1);
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), above), boxes.end()) << ::testing::PrintToString(boxes);
    }
}

TEST_F(CursorDrawingTest, TheTitleIsUnderlinedWhileThePointerIsOnItAndWholeAfterwards) {
    XDraw.GraphLeft = 600;
    XDraw.base = 5400;
    XTitles.ScreenTitle_s = "Front Range";
    XTitles.TitleLeft = 2800;
    XTitles.TitleY = 60;
    // The lines drawn, as "x1 y1 x2 y2 c=colour".
    auto lines = [this] {
        std::vector<std::string> out;
        for (const std::string& c : screen.calls())
            if (c.rfind("Line ", 0) == 0) out.push_back(c.substr(5, c.find(" w=") - 5));
        return out;
    };
    auto colour = [](long code) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6g", double(ResolveColor(code)));
        return std::string(buf);
    };
    auto titles = [this] {
        int n = 0;
        for (const std::string& p : Printed()) n += p.rfind("Front Range@", 0) == 0;
        return n;
    };
    const std::string under = Corners(2700, 180, 4800, 180) + " c=";
    XInput.TitleHot = 1;
    TitleUnderline();
    EXPECT_EQ(lines(), (std::vector<std::string>{under + colour(9)}));
    EXPECT_EQ(titles(), 1);

    // Off the title: the line in the background colour, the title printed again over it.
    screen.clearCalls();
    XInput.TitleHot = 0;
    TitleUnderline();
    EXPECT_EQ(lines(), (std::vector<std::string>{under + colour(Draw.BackColorNum)}));
    EXPECT_EQ(titles(), 2);

    // Compare mode prints no title over the panels' own.
    screen.clearCalls();
    XWin.CompareX = 1;
    TitleReprint();
    XWin.CompareX = 0;
    EXPECT_EQ(titles(), 0);
    XTitles = {};
    XInput = {};
}

// The line in a real image: drawn twice at one x it leaves the picture as it was; moved, the
// old line goes before the new one comes, so that there are never two.
class InterpLineImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSectionDrawing();
        Draw.DrawSurface = &image;
        ReverseColors();
        SetSectionFonts();
        MakeDataset("DISTANCE", {0, 50, 100});
        CrossSection_GraphX();
    }
    void TearDown() override {
        XInterp = {};
        XCursorDraw = {};
        ResetSectionDrawing();
    }
    // The pixel columns in which the picture differs from `before`.
    std::set<int> ChangedColumns(const QImage& before) const {
        std::set<int> cols;
        const QImage& now = image.image();
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != before.pixel(x, y)) cols.insert(x);
        return cols;
    }
    static bool Near(const std::set<int>& cols, float twips) {
        if (cols.empty()) return false;
        const int px = int(std::lround(twips / 10));
        return *cols.begin() >= px - 2 && *cols.rbegin() <= px + 2;
    }
    platform::ImageSurface image{644, 480};
};

TEST_F(InterpLineImageTest, TwoBlinksAtOneXLeaveThePictureAsItWas) {
    const QImage before = image.image().copy();
    XInterp.CursorX = 2000;
    InterpLineBlink();
    EXPECT_EQ(XInterp.InterpLineShown, -1);
    EXPECT_TRUE(Near(ChangedColumns(before), 2000)) << "the line shows at x 2000";
    InterpLineBlink();
    EXPECT_EQ(XInterp.InterpLineShown, 0);
    EXPECT_TRUE(ChangedColumns(before).empty()) << "the second blink takes it away";

    // Moved while hidden: drawn at the new x at once.
    XInterp.CursorX = 2600;
    InterpLineBlink();
    EXPECT_EQ(XInterp.InterpLineShown, -1);
    EXPECT_TRUE(Near(ChangedColumns(before), 2600));
    // Moved while shown: the old line is erased first, and the new one is visible.
    XInterp.CursorX = 3400;
    InterpLineBlink();
    EXPECT_EQ(XInterp.InterpLineShown, -1);
    EXPECT_TRUE(Near(ChangedColumns(before), 3400)) << "one line only, at x 3400";
}

// The window offscreen with a dataset drawn into its picture.
class CursorWindowTest : public SectionWindowTest {
protected:
    void TearDown() override {
        SectionWindowTest::TearDown();
        XCursorDraw = {};
        XCompareLinks = {};
        XMenu = {};
    }
    CrossSectionForm& Open(int soundings) {
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        w.show();
        prompts.answerFiles({dir.write("along.crx", DatasetText(Along(soundings)))});
        mnuOpenSection_Click();
        EXPECT_EQ(Section.iSetX, soundings);
        return w;
    }
    static platform::Timer* Timer1(CrossSectionForm& w) { return w.findChild<platform::Timer*>("Timer1"); }
};

TEST_F(CursorWindowTest, TheLineBlinksOnTheWindowsTimerWhileInterpolating) {
    auto& w = Open(4);
    platform::Timer* timer = Timer1(w);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Interval(), 530);
    EXPECT_FALSE(timer->Enabled());
    w.mnuInterpolate->trigger();
    ASSERT_EQ(XSounding.InterpolateMode, -1);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(XInterp.InterpLineShown, -1) << "the line starts visible";

    // The timer's own ticks toggle it, on the window's picture even while the program draws
    // on another surface.
    const QImage shown = w.surface().image().copy();
    platform::RecordingSurface elsewhere;
    Draw.DrawSurface = &elsewhere;
    QElapsedTimer clock;
    clock.start();
    while (XInterp.InterpLineShown == -1 && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    Draw.DrawSurface = &w.surface();
    EXPECT_EQ(XInterp.InterpLineShown, 0) << "a tick hid the line";
    EXPECT_NE(w.surface().image(), shown);
    // (Activating the window may print its titles there; the line is not drawn there.)
    char line[64];
    std::snprintf(line, sizeof line, "Line %.6g ", double(XInterp.CursorX));
    for (const std::string& c : elsewhere.calls()) EXPECT_NE(c.rfind(line, 0), 0u) << c;

    // A scroll move shows it at the new place at once.
    w.hScroll1->setValue(w.hScroll1->value() + 300);
    EXPECT_EQ(XInterp.InterpLineShown, -1);
    EXPECT_FLOAT_EQ(XCursorDraw.InterpLineX, XInterp.CursorX);

    w.mnuResume->trigger();
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(XInterp.InterpLineShown, 0) << "leaving the mode takes the line away";
}

TEST_F(CursorWindowTest, TheProgressBarFollowsTheBuildUpToItsMaximum) {
    auto& w = Open(4);
    w.mnuInterpolate->trigger();
    ASSERT_GE(XInterp.CursorLeft, 1);
    struct Seen {
        bool visible;
        int maximum, value;
        QWidget* parent;
        QRect place;
    };
    std::vector<Seen> seen;
    auto show = XCursorLinks.ShowProgress;
    ASSERT_TRUE(show);
    XCursorLinks.ShowProgress = [&] {
        show();
        seen.push_back({w.ProgressBar1->isVisible(), w.ProgressBar1->maximum(), w.ProgressBar1->value(),
                        w.ProgressBar1->parentWidget(), w.ProgressBar1->geometry()});
    };
    // Under the diagram: its left edge and width, 700 twips below its bottom.
    const platform::ImageSurface& s = w.surface();
    const int left = s.ToPixelX(XDraw.GraphLeft), right = s.ToPixelX(XDraw.GraphLeft + XDraw.base);
    const int top = s.ToPixelY(XDraw.GraphBottom + 700);
    QWidget* const strip = w.InfoBox->parentWidget();
    bool hiddenForTheMiniSounding = false;
    XInterpLinks.MiniSoundingPlot = [&](const std::string&) {
        hiddenForTheMiniSounding = !w.ProgressBar1->isVisible();
        return false;
    };
    // The readout left the line's position for the new sounding: halfway between soundings 2
    // and 3 at 31 and 31.5 degrees north, 97 west.
    EXPECT_NEAR(Snd.LatDM, 31.25, 0.05);
    w.cmdInterpolate->click();
    EXPECT_NEAR(Snd.LatDM, 31.25, 0.05) << "the new sounding stands where the readout put it";
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_NEAR(Snd.LonDM, 97, 1e-4);
    EXPECT_EQ(Snd.LonHem, "W");
    ASSERT_GE(seen.size(), 3u) << "shown, advanced, hidden";
    EXPECT_TRUE(seen.front().visible);
    EXPECT_EQ(seen.front().value, 0);
    int last = 0;
    for (size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_TRUE(seen[i].visible) << i;
        EXPECT_EQ(seen[i].maximum, 54) << i;
        EXPECT_EQ(seen[i].parent, w.picture()) << i;
        EXPECT_EQ(seen[i].place.left(), left) << i;
        EXPECT_EQ(seen[i].place.right() + 1, right) << i;
        EXPECT_EQ(seen[i].place.top(), top) << i;
        EXPECT_GE(seen[i].value, last) << i;
        last = seen[i].value;
    }
    EXPECT_GT(last, 0) << "the build advanced the bar";
    EXPECT_LE(last, 54);
    EXPECT_FALSE(seen.back().visible) << "hidden when the build ends";
    EXPECT_EQ(seen.back().parent, strip) << "back in the strip for the hidden builds";
    EXPECT_TRUE(hiddenForTheMiniSounding);
    EXPECT_EQ(w.ProgressBar1->maximum(), 100) << "the hidden builds' range comes back";
    EXPECT_EQ(XSounding.InterpolateMode, 0);
}

TEST_F(CursorWindowTest, TheCursorLineGoesOnCtrlAndTheZoomBoxOffersALevel) {
    auto& w = Open(4);
    XView.CursorLineTF = -1;
    XOpts.CursorDataX = 0;
    const float x = (XDraw.PosX(1) + XDraw.PosX(2)) / 2;
    const float y = XDraw.GraphTop + 0.6f * (XDraw.GraphBottom - XDraw.GraphTop);
    const QImage before = w.surface().image().copy();
    PictureMouse(w, QEvent::MouseMove, x, y, Qt::NoButton);
    ASSERT_EQ(XCursorDraw.PosiLineShown, -1);
    EXPECT_NE(w.surface().image(), before) << "the line follows the pointer";
    int ctrl = xkey::Control;
    CrossSection_KeyDown(ctrl, xkey::CtrlMask);
    EXPECT_EQ(XCursorDraw.PosiLineShown, 0);
    EXPECT_EQ(w.surface().image(), before) << "Ctrl takes the line away";

    // A menu opened takes it off the window's picture even while the program draws elsewhere.
    int up = xkey::Control;
    CrossSection_KeyUp(up, 0);
    PictureMouse(w, QEvent::MouseMove, x, y, Qt::NoButton);
    ASSERT_EQ(XCursorDraw.PosiLineShown, -1);
    platform::RecordingSurface elsewhere;
    Draw.DrawSurface = &elsewhere;
    QMenu* file = w.menuBar()->findChild<QMenu*>("mnuFile");
    ASSERT_NE(file, nullptr);
    file->popup(w.mapToGlobal(QPoint(0, 0)));
    file->hide();
    Draw.DrawSurface = &w.surface();
    EXPECT_EQ(XCursorDraw.PosiLineShown, 0);
    EXPECT_EQ(w.surface().image(), before);
    EXPECT_TRUE(elsewhere.calls().empty());

    // The drag's box shows the level the zoom would take as its top.
    PictureMouse(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(XInput.ZoomDragging);
    const float y2 = y - 700;
    PictureMouse(w, QEvent::MouseMove, x + 900, y2, Qt::LeftButton, Qt::ControlModifier);
    const float raw = ZoomPressureAt(y2);
    ASSERT_NE(std::lround(raw) % 50, 0) << "a place where the raw pressure is no level";
    EXPECT_EQ(XInput.PresBoxText, " " + std::to_string(ZoomLevel(raw)) + " mb ");
}

// The horizontal cursor line runs to the right-hand axis, across the gap between the frame and
// that axis; without a right-hand axis it ends at the frame.
TEST_F(CursorWindowTest, TheCursorLineReachesTheRightHandAxis) {
    for (const char* scale : {"km", "none"}) {
        SCOPED_TRACE(scale);
        XCursorDraw = {};
        auto& w = Open(4);
        // The right scale of the view, and the section drawn with it.
        XView.RightScale_s = scale;
        ShareSectionView();
        mnuRefresh_Click();
        XView.CursorLineTF = -1;
        XOpts.CursorDataX = 0;
        const float x = (XDraw.PosX(1) + XDraw.PosX(2)) / 2;
        const float y = XDraw.GraphTop + 0.6f * (XDraw.GraphBottom - XDraw.GraphTop);
        const double gap = XDraw.GraphLeft + XDraw.base + 50;  // right of the frame
        const bool axis = std::string(scale) != "none";
        if (axis) {
            ASSERT_GT(XDraw.AxisX, gap) << "the right-hand axis stands beyond the probe";
        }
        const auto before = w.surface().Point(gap, y);
        PictureMouse(w, QEvent::MouseMove, x, y, Qt::NoButton);
        ASSERT_EQ(XCursorDraw.PosiLineShown, -1);
        EXPECT_EQ(w.surface().Point(gap, y) != before, axis);
        // In the gap the line stays; right of the axis it goes.
        PictureMouse(w, QEvent::MouseMove, float(gap), y, Qt::NoButton);
        EXPECT_EQ(XCursorDraw.PosiLineShown, axis ? -1 : 0);
        const double end = axis ? XDraw.AxisX : XDraw.GraphLeft + XDraw.base;
        PictureMouse(w, QEvent::MouseMove, float(end + 100), y, Qt::NoButton);
        EXPECT_EQ(XCursorDraw.PosiLineShown, 0);
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
    }
}

// "&Analyze" stands in the menu bar itself, so no menu opens before it: it takes the line off the
// window's picture before the toolbar comes up.
TEST_F(CursorWindowTest, AnalyzeTakesTheCursorLineAwayBeforeItsToolbarShows) {
    auto& w = Open(4);
    XView.CursorLineTF = -1;
    XOpts.CursorDataX = 0;
    const float x = (XDraw.PosX(1) + XDraw.PosX(2)) / 2;
    const float y = XDraw.GraphTop + 0.6f * (XDraw.GraphBottom - XDraw.GraphTop);
    const QImage before = w.surface().image().copy();
    PictureMouse(w, QEvent::MouseMove, x, y, Qt::NoButton);
    ASSERT_EQ(XCursorDraw.PosiLineShown, -1);
    ASSERT_NE(w.surface().image(), before);
    int16_t shownAtToolbar = 1;
    bool pictureClean = false;
    XMenu.ToolXSection = [&] {
        shownAtToolbar = XCursorDraw.PosiLineShown;
        pictureClean = w.surface().image() == before;
    };
    platform::RecordingSurface elsewhere;
    Draw.DrawSurface = &elsewhere;
    QAction* analyze = w.findChild<QAction*>("mnuAnalyze");
    ASSERT_NE(analyze, nullptr);
    ASSERT_TRUE(analyze->isEnabled());
    analyze->trigger();
    Draw.DrawSurface = &w.surface();
    EXPECT_EQ(shownAtToolbar, 0);
    EXPECT_TRUE(pictureClean);
}

TEST_F(CursorWindowTest, CompareModeEntryOpenGuardAndDiagramOptions) {
    auto& w = Open(3);
    std::vector<std::string> bars;
    XCompareLinks.ColorBarSet = [&](const std::string& g, int file) { bars.push_back(g + " " + std::to_string(file)); };
    for (int p = 1; p <= 4; ++p) XWin.PanelName_s(p) = "Theta";
    const auto load2 = SectionMenuCommands.find("mnuLoad2");
    ASSERT_NE(load2, SectionMenuCommands.end());
    load2->second();
    EXPECT_EQ(bars, (std::vector<std::string>{"winds 0"}));
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(XWin.PanelName_s(p), "") << p;
    EXPECT_EQ(XInput.CursorPanel, 2);

    prompts.answerFiles({dir.write("four.crx", DatasetText(Along(4)))});
    SectionMenuCommands.at("mnuLoad1")();
    EXPECT_EQ(bars.size(), 1u) << "only the first entry sets the wind colours";
    EXPECT_EQ(XInput.CursorPanel, 1);

    // Open in compare mode explains and opens the Compare menu.
    QMenu* compare = w.menuBar()->findChild<QMenu*>("mnuCompareX");
    ASSERT_NE(compare, nullptr);
    prompts.answer(platform::answer::OK);
    mnuOpenSection_Click();
    EXPECT_EQ(prompts.asked().back().title, "Compare mode");
    EXPECT_TRUE(compare->isVisible());
    compare->hide();
    EXPECT_EQ(Words.DataSet_s, "four.crx") << "nothing else was opened";

    // A right click over the lower panel loads its dataset before the options open.
    int options = 0;
    XInputLinks.DiagramOptions = [&] { ++options; };
    const float lower = (XDraw.PanelTop[2] + XDraw.PanelBottom[2]) / 2.0f;
    CrossSection_MouseDown(xkey::RightButton, 0, XDraw.GraphLeft + 500, lower);
    EXPECT_EQ(XWin.CompareX, 2);
    EXPECT_EQ(XInput.CursorPanel, 2);
    EXPECT_EQ(Words.DataSet_s, "along.crx");
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_EQ(options, 1);
    Words.MSG.clear();

    // Diagram Options from the menu: the notice only, no dialog.
    int dialogs = 0;
    XMenu.DiagramX = [&] { ++dialogs; };
    prompts.answer(platform::answer::OK);
    section::mnuDiagram_Click();
    EXPECT_EQ(prompts.asked().back().title, "Compare mode");
    EXPECT_EQ(dialogs, 0);
    // With the right button's word the guard lets the dialog open.
    Words.MSG = "CompareMode";
    section::mnuDiagram_Click();
    EXPECT_EQ(dialogs, 1);
}

// Refresh and Restore draw the diagram again without the titles' band: the title is printed
// again over the new drawing, last, so that nothing drawn after it covers it.
TEST_F(CursorWindowTest, RefreshAndRestorePrintTheTitleAgainOverTheNewDrawing) {
    Open(4);
    platform::RecordingSurface rec;
    Draw.DrawSurface = &rec;
    const auto lastPrint = [&rec] {
        std::string last;
        for (const std::string& c : rec.calls())
            if (c.rfind("Print", 0) == 0) last = c;
        return last;
    };
    ASSERT_FALSE(XTitles.ScreenTitle_s.empty());
    mnuRefresh_Click();
    EXPECT_NE(lastPrint().find('"' + XTitles.ScreenTitle_s + '"'), std::string::npos) << lastPrint();
    rec.clearCalls();
    XWin.ZoomedTF = -1;
    XWin.ZoomCount = 4;
    mnuRestore_Click();
    EXPECT_NE(lastPrint().find('"' + XTitles.ScreenTitle_s + '"'), std::string::npos) << lastPrint();
}

}  // namespace
}  // namespace velt::test
