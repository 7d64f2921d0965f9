// The section window's input: the rubber-band selection rule, the busy flags, and the window
// under the offscreen platform driven by synthesized mouse and key events on a ten-sounding
// dataset drawn into its picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <filesystem>

#include "core/ScreenMetrics.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "platform/KeyMouse.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/FontPalette.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionPictureEvents.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/tests/SectionTestSupport.h"
#include "xsection/tests/SectionWindowFixture.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

// Ten columns 500 units apart from x = 1000.
std::vector<float> TenColumns() {
    std::vector<float> x;
    for (int i = 0; i < 10; ++i) x.push_back(1000.0f + 500.0f * float(i));
    return x;
}

TEST(SectionZoomSelection, KeepsTheColumnsInsideTheBand) {
    struct Case {
        const char* what;
        float x1, x2;
        int16_t zoomedFirst;
        int16_t first, last;  // 0, 0: refused
    };
    const Case cases[] = {
        {"between columns", 1200, 2600, 0, 2, 4},
        {"right edge on a column leaves it out", 1200, 2500, 0, 2, 3},
        {"left edge on a column keeps it", 1500, 2600, 0, 2, 4},
        {"release right of the last column keeps the rest", 3200, 6200, 0, 6, 10},
        {"release on the last column leaves it out", 3200, 5500, 0, 6, 9},
        {"a zoom of a view starting at sounding 5 counts in the whole dataset", 1200, 2600, 5, 6, 8},
        {"one column is too few", 1200, 1600, 0, 0, 0},
        {"no column at all", 1100, 1200, 0, 0, 0},
        {"left of every column", 100, 900, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ZoomPick p = ZoomSelection(TenColumns(), c.x1, c.x2, c.zoomedFirst);
        if (c.first == 0) {
            EXPECT_TRUE(p.tooSmall) << c.what;
            continue;
        }
        EXPECT_FALSE(p.tooSmall) << c.what;
        EXPECT_EQ(p.first, c.first) << c.what;
        EXPECT_EQ(p.last, c.last) << c.what;
        EXPECT_EQ(p.count, c.last - c.first + 1) << c.what;
    }
}

TEST(SectionInputFlags, EachHandlerStopsOnlyOnItsOwnFlags) {
    using H = InputHandler;
    InputFlags drawing;
    drawing.drawing = true;
    InputFlags longOp;
    longOp.longOperation = true;
    InputFlags realTime;
    realTime.realTime = true;
    InputFlags batch;
    batch.timeBatch = true;
    InputFlags printing;
    printing.printing = true;
    InputFlags stepping;
    stepping.flickery = true;
    for (H h : {H::KeyDown, H::KeyPress, H::KeyUp, H::MouseDown, H::MouseMove, H::MouseUp})
        EXPECT_TRUE(InputStopped(h, longOp)) << int(h);
    EXPECT_FALSE(InputStopped(H::KeyDown, drawing));
    EXPECT_TRUE(InputStopped(H::KeyPress, drawing));
    EXPECT_TRUE(InputStopped(H::MouseDown, drawing));
    EXPECT_FALSE(InputStopped(H::MouseUp, drawing));
    EXPECT_TRUE(InputStopped(H::KeyPress, realTime));
    EXPECT_FALSE(InputStopped(H::MouseDown, realTime));
    EXPECT_TRUE(InputStopped(H::KeyDown, batch));
    EXPECT_FALSE(InputStopped(H::MouseMove, batch));
    EXPECT_TRUE(InputStopped(H::MouseMove, printing));
    EXPECT_FALSE(InputStopped(H::MouseDown, printing));
    EXPECT_TRUE(InputStopped(H::MouseMove, stepping));
    EXPECT_FALSE(InputStopped(H::KeyDown, stepping));
}

class SectionInputTest : public SectionWindowTest {
protected:
    // The window with the ten-sounding dataset open and drawn into its picture.
    CrossSectionForm& OpenTen() {
        // The skew-T beside the section needs the diagram's tables and curves of the start-up.
        Paths.DriveAllUsers = TableFolder();
        Paths.DriveConfigs = dir.path() + "/";
        SetFonts();
        Curves();
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        w.show();
        prompts.answerFiles({dir.write("ten.crx", DatasetText(Along(10)))});
        mnuOpenSection_Click();
        EXPECT_EQ(Section.iSetX, 10);
        return w;
    }
    // Midway between the drawing x of columns a and a + 1.
    static float Between(int a) { return (XDraw.PosX(a) + XDraw.PosX(a + 1)) / 2.0f; }
    void Key(CrossSectionForm& w, QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
             const QString& text = {}) {
        QKeyEvent e(type, key, mods, text);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&w), &e);
    }
    std::vector<std::string> Sources() const {
        std::vector<std::string> s;
        for (int i = 1; i <= Section.iSetX; ++i) s.push_back(XData.SourceFileX(i));
        return s;
    }
};

TEST_F(SectionInputTest, ARubberBandZoomsInEitherDirectionAndAgainInsideTheZoom) {
    auto& w = OpenTen();
    ASSERT_GT(XDraw.PosX(10), XDraw.PosX(1));
    const float top = SectionView.TopPressure;
    // Right to left over soundings 2 to 4, the notice left without its box ticked.
    prompts.answer(platform::answer::No);
    CtrlDrag(w, Between(4), Between(1));
    EXPECT_EQ(XWin.ZoomedTF, -1);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"s2.csv", "s3.csv", "s4.csv"}));
    EXPECT_EQ(XWin.ZoomFirst, 2);
    EXPECT_EQ(XWin.ZoomLast, 4);
    EXPECT_TRUE(w.mnuRestore->isVisible());
    EXPECT_TRUE(w.mnuRestore->isEnabled());
    EXPECT_EQ(prompts.messages().back().find("You can return to the original diagram"), 0u);
    EXPECT_GT(XWin.SavedTop, 0);

    // Inside the zoom, released right of the last column: soundings 2 and 3 of the view are 3
    // and 4 of the dataset; the notice comes again and is ticked off this time.
    prompts.answer(platform::answer::Yes);
    CtrlDrag(w, Between(1), XDraw.PosX(3) + 20);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"s3.csv", "s4.csv"}));
    EXPECT_EQ(XWin.ZoomFirst, 3);
    EXPECT_EQ(XInput.ZoomNoticeOff, -1);

    // Restore: the whole dataset again; a zoom left to right over the same band as the first,
    // and no notice any more.
    mnuRestore_Click();
    EXPECT_EQ(Section.iSetX, 10);
    EXPECT_EQ(SectionView.TopPressure, top) << "the whole section is drawn to its own top again";
    const std::size_t asked = prompts.messages().size();
    CtrlDrag(w, Between(1), Between(4));
    EXPECT_EQ(Sources(), (std::vector<std::string>{"s2.csv", "s3.csv", "s4.csv"}));
    EXPECT_EQ(prompts.messages().size(), asked) << "the notice stays off once ticked";
}

// The zoom's top is the one it is drawn to: the automatic top is off until Restore, which
// gives the top of the view before the zoom back.
TEST_F(SectionInputTest, AZoomIsDrawnToItsOwnTopAndRestoreGivesTheOldTopBack) {
    auto& w = OpenTen();
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        if (!automatic) {
            XView.AutoTopTF = 0;
            XView.TopPressure = SectionView.TopPressure = 850;
            mnuRefresh_Click();
        }
        // The automatic top of these soundings is 800 mb; both lie above the band's 900 mb.
        const float top = SectionView.TopPressure;
        ASSERT_LT(top, 900);
        float y = 0;
        {
            SectionScale scale;
            y = SectionY(885);
        }
        prompts.answer(platform::answer::No);  // the zoom notice, left unticked
        CtrlDrag(w, Between(1), Between(4), y);
        ASSERT_EQ(XWin.ZoomedTF, -1);
        EXPECT_EQ(SectionView.TopPressure, 900);
        mnuRefresh_Click();
        EXPECT_EQ(SectionView.TopPressure, 900) << "a redraw keeps the zoom's top";
        mnuRestore_Click();
        EXPECT_EQ(SectionView.TopPressure, top);
        EXPECT_EQ(XView.AutoTopTF, automatic ? -1 : 0);
    }
}

// The open that Restore runs empties the active list; the analyses chosen before the zoom are
// drawn again over the whole section.
TEST_F(SectionInputTest, RestoreDrawsTheAnalysesOfTheViewBeforeTheZoomAgain) {
    auto& w = OpenTen();
    std::vector<int16_t> drawn;
    XForm.GridX = [&drawn](int16_t code) { drawn.push_back(code); };
    SectionAnalyses.BosXC = 2;
    SectionAnalyses.BosXCodes(1) = 1;
    SectionAnalyses.BosXCodes(2) = 3;
    prompts.answer(platform::answer::Yes);
    CtrlDrag(w, Between(1), Between(4));
    ASSERT_EQ(XWin.ZoomedTF, -1);
    EXPECT_EQ(drawn, (std::vector<int16_t>{1, 3})) << "the zoomed view is analysed";
    drawn.clear();
    mnuRestore_Click();
    EXPECT_EQ(Section.iSetX, 10);
    EXPECT_EQ(SectionAnalyses.BosXC, 2);
    EXPECT_EQ(drawn, (std::vector<int16_t>{1, 3})) << "the whole section is analysed again";
    EXPECT_FALSE(XInput.PreZoom.Taken) << "the kept view is gone with the restore";
}

TEST_F(SectionInputTest, ABandTooSmallOrALiveSectionLeavesTheViewAsItWas) {
    auto& w = OpenTen();
    prompts.answer(platform::answer::OK);
    CtrlDrag(w, Between(2), Between(3));
    EXPECT_EQ(prompts.messages().back(), "At least 2 soundings must be selected.");
    EXPECT_EQ(prompts.asked().back().title, "Box is too small");
    EXPECT_EQ(XWin.ZoomedTF, 0);
    EXPECT_EQ(Section.iSetX, 10);
    EXPECT_FALSE(XInput.ZoomDragging);

    XWin.RealTimeSectionTF = -1;
    prompts.answer(platform::answer::OK);
    CtrlDrag(w, Between(1), Between(6));
    EXPECT_EQ(prompts.messages().back(), "End real-time updates before a zoom operation.");
    EXPECT_EQ(XWin.ZoomedTF, 0);
    EXPECT_EQ(Section.iSetX, 10);

    // The refusal's box swallows the releases: the zoom pointer goes with the press itself.
    const float y = (XDraw.GraphTop + XDraw.GraphBottom) / 2.0f;
    w.setFocus();
    PictureMouse(w, QEvent::MouseMove, Between(1), y, Qt::NoButton);
    Key(w, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_EQ(XInput.Pointer, xpointer::SizeAll);
    prompts.answer(platform::answer::OK);
    PictureMouse(w, QEvent::MouseButtonPress, Between(1), y, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(prompts.messages().back(), "End real-time updates before a zoom operation.");
    EXPECT_EQ(XInput.Pointer, xpointer::Default);
    EXPECT_EQ(w.picture()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SectionInputTest, CtrlShowsTheZoomPointerAndTheKeysRunTheirCommands) {
    auto& w = OpenTen();
    int properties = 0, map = 0;
    XInputLinks.Properties = [&] { ++properties; };
    XInputLinks.CompositeMap = [&] { ++map; };
    w.setFocus();
    const float y = (XDraw.GraphTop + XDraw.GraphBottom) / 2.0f;
    PictureMouse(w, QEvent::MouseMove, Between(5), y, Qt::NoButton);
    ASSERT_TRUE(XInput.OverPanel);
    Key(w, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(XInput.Pointer, xpointer::SizeAll);
    EXPECT_EQ(w.picture()->cursor().shape(), Qt::SizeAllCursor);
    Key(w, QEvent::KeyRelease, Qt::Key_Control);
    EXPECT_EQ(XInput.Pointer, xpointer::Default);
    EXPECT_EQ(w.picture()->cursor().shape(), Qt::ArrowCursor);

    Key(w, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    Key(w, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(properties, 1);
    // Space does nothing in a zoomed view.
    XWin.ZoomedTF = -1;
    Key(w, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    XWin.ZoomedTF = 0;
    EXPECT_EQ(properties, 1);
    Key(w, QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(map, 1);

    // The zoom help.
    prompts.answer(platform::answer::OK);
    w.mnuZoom->trigger();
    EXPECT_EQ(prompts.asked().back().title, "Rubber-Band-Zoom function");
}

TEST_F(SectionInputTest, TheXAxisTitleBoxTakesATypedTitleOrGivesTheAutomaticOneBack) {
    auto& w = OpenTen();
    w.setFocus();
    const float x = (XDraw.HotLeft + XDraw.HotRight) / 2.0f, y = (XDraw.HotTopY + XDraw.HotBottomY) / 2.0f;
    ASSERT_LT(XDraw.HotLeft, XDraw.HotRight);
    PictureMouse(w, QEvent::MouseMove, x, y, Qt::NoButton);
    ASSERT_EQ(XDraw.HoTitle, 1);
    PictureMouse(w, QEvent::MouseButtonPress, x, y, Qt::RightButton);
    PictureMouse(w, QEvent::MouseButtonRelease, x, y, Qt::RightButton);
    ASSERT_EQ(XInput.XTitleEditing, -1);
    EXPECT_TRUE(w.XaxisBox->isVisible());
    for (const char* closed : {"mnuFile", "mnuEdit", "mnuDisplay", "mnuAnalyze", "mnuRefresh", "mnuInterpolate",
                               "mnuOptions", "mnuHelp"})
        EXPECT_FALSE(w.menus().Actions.at(closed)->isEnabled()) << closed;
    EXPECT_NE(w.InfoBox->text().toStdString().find("Press ENTER to display entered text."), std::string::npos);

    // Enter with an empty box: an empty typed title.
    w.XaxisBox->clear();
    Key(w, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(XInput.XTitleEditing, 0);
    EXPECT_EQ(XDraw.CustomXTitle, -1);
    EXPECT_EQ(XDraw.XTitle_s, "");
    EXPECT_FALSE(w.XaxisBox->isVisible());
    // The menus are back (Refresh then follows the menu rules: no analysis is chosen here).
    for (const char* open : {"mnuFile", "mnuDisplay", "mnuAnalyze", "mnuOptions", "mnuHelp"})
        EXPECT_TRUE(w.menus().Actions.at(open)->isEnabled()) << open;

    // Again with a text, then Esc: the automatic title comes back.
    PictureMouse(w, QEvent::MouseMove, x, y, Qt::NoButton);
    PictureMouse(w, QEvent::MouseButtonPress, x, y, Qt::RightButton);
    ASSERT_EQ(XInput.XTitleEditing, -1);
    w.XaxisBox->setText("Along the coast");
    Key(w, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_EQ(XInput.XTitleEditing, 0);
    EXPECT_EQ(XDraw.CustomXTitle, 0);
    EXPECT_EQ(XDraw.XTitle_s, "");
}

// The right button on a single panel: right of the frame's left edge the section's own diagram
// options, left of it the Analyze toolbar; neither the sounding diagram options.
TEST_F(SectionInputTest, TheRightButtonOpensTheSectionsDiagramOptionsOrItsAnalyzeToolbar) {
    auto& w = OpenTen();
    int options = 0, toolbars = 0, soundingOptions = 0;
    XMenu.DiagramX = [&] { ++options; };
    XMenu.ToolXSection = [&] { ++toolbars; };
    XViewLinks.Diagram = [&] { ++soundingOptions; };
    const float y = (XDraw.GraphTop + XDraw.GraphBottom) / 2.0f;
    const float inside = (XDraw.GraphLeft + XDraw.PosX(Section.iSetX)) / 2.0f, left = XDraw.GraphLeft / 2.0f;
    ASSERT_GT(left, 0);
    PictureMouse(w, QEvent::MouseMove, inside, y, Qt::NoButton);
    ASSERT_EQ(XDraw.HoTitle, 0);
    PictureMouse(w, QEvent::MouseButtonPress, inside, y, Qt::RightButton);
    PictureMouse(w, QEvent::MouseButtonRelease, inside, y, Qt::RightButton);
    EXPECT_EQ(options, 1);
    EXPECT_EQ(toolbars, 0);
    PictureMouse(w, QEvent::MouseMove, left, y, Qt::NoButton);
    PictureMouse(w, QEvent::MouseButtonPress, left, y, Qt::RightButton);
    PictureMouse(w, QEvent::MouseButtonRelease, left, y, Qt::RightButton);
    EXPECT_EQ(options, 1);
    EXPECT_EQ(toolbars, 1);
    EXPECT_EQ(soundingOptions, 0);
    XMenu.DiagramX = nullptr;
    XMenu.ToolXSection = nullptr;
    XViewLinks.Diagram = nullptr;
}

TEST_F(SectionInputTest, TheArrowsAndAClickStepTheSoundingBesideTheSectionWithWrapAround) {
    auto& w = OpenTen();
    SectionView.WideSkewTOn = -1;
    w.setFocus();
    // A click on column 7 shows sounding 7.
    const float y = (XDraw.GraphTop + XDraw.GraphBottom) / 2.0f;
    PictureMouse(w, QEvent::MouseMove, XDraw.PosX(7), y, Qt::NoButton);
    ASSERT_EQ(XInput.HotColumn, 7);
    PictureMouse(w, QEvent::MouseButtonPress, XDraw.PosX(7), y, Qt::LeftButton);
    EXPECT_EQ(XInput.SoundingNum, 7);
    EXPECT_EQ(XInput.ShownSounding, 7);
    // Right at the last sounding gives the first, Left at the first the last.
    XInput.SoundingNum = XInput.ShownSounding = 10;
    Key(w, QEvent::KeyPress, Qt::Key_Right);
    Key(w, QEvent::KeyRelease, Qt::Key_Right);
    EXPECT_EQ(XInput.SoundingNum, 1);
    Key(w, QEvent::KeyPress, Qt::Key_Left);
    Key(w, QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_EQ(XInput.SoundingNum, 10);
    // Held: the second press starts fast stepping, the release ends it on the sounding reached.
    Key(w, QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(XInput.Flickery, 0);
    Key(w, QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(XInput.Flickery, -1);
    EXPECT_EQ(XInput.SoundingNum, 2);
    Key(w, QEvent::KeyRelease, Qt::Key_Right);
    EXPECT_EQ(XInput.Flickery, 0);
    EXPECT_EQ(XInput.SoundingNum, 2);
    EXPECT_EQ(XInput.KeyRepeatCount, 0);
}

TEST_F(SectionInputTest, InterpolationPlacesItsScrollBarAndWeighsTheColumnsAroundTheLine) {
    auto& w = OpenTen();
    w.mnuInterpolate->trigger();
    ASSERT_EQ(XSounding.InterpolateMode, -1);
    EXPECT_TRUE(w.hScroll1->isVisible());
    EXPECT_TRUE(w.cmdInterpolate->isVisible());
    EXPECT_TRUE(w.mnuResume->isVisible());
    EXPECT_EQ(XInterp.ScrollTop, XDraw.GraphBottom + 335);
    EXPECT_EQ(XInterp.ScrollMax, std::lround(XDraw.base));
    EXPECT_FLOAT_EQ(XInterp.CursorX, XDraw.GraphLeft + XDraw.base / 2);

    // The scroll bar moves the line to column 4 (to the nearest whole unit).
    w.hScroll1->setValue(int(std::lround(XDraw.PosX(4) - XDraw.GraphLeft)));
    const float on4 = float(w.hScroll1->value()) + XDraw.GraphLeft;
    ASSERT_FLOAT_EQ(XInterp.CursorX, on4);
    EXPECT_EQ(XInterp.CursorRight, on4 > XDraw.PosX(4) ? 5 : 4);
    CursorColumns(XDraw.PosX(4));
    EXPECT_EQ(XInterp.CursorLeft, 3);
    EXPECT_EQ(XInterp.CursorRight, 4);
    EXPECT_FLOAT_EQ(XInterp.CursorFraction, 1) << "a line on a column weighs that column alone";
    CursorColumns(XDraw.PosX(1));
    EXPECT_EQ(XInterp.CursorLeft, 1);
    EXPECT_FLOAT_EQ(XInterp.CursorFraction, 0);
    CursorColumns(XDraw.PosX(4) + (XDraw.PosX(5) - XDraw.PosX(4)) / 4);
    EXPECT_EQ(XInterp.CursorRight, 5);
    EXPECT_NEAR(XInterp.CursorFraction, 0.25, 1e-4);

    // Esc leaves the mode.
    w.setFocus();
    Key(w, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_EQ(XSounding.InterpolateMode, 0);
    EXPECT_FALSE(w.hScroll1->isVisible());
    EXPECT_FALSE(w.mnuResume->isVisible());
}

TEST_F(SectionInputTest, TheScrollBarLiesUnderTheLowestPanel) {
    OpenTen();
    SectionView.SectionPanels = 4;
    XDraw.PanelBottom = {0, 1000, 2000, 3000, 3800};
    mnuInterpolate_Click();
    EXPECT_EQ(XInterp.ScrollTop, 3800 + 335);
    mnuResume_Click();
}

TEST_F(SectionInputTest, TheStopButtonAnswersTheMouseOnlyAndStopsASelfStartingSectionOnce) {
    auto& w = OpenTen();
    XWin.RealTimeSectionTF = -1;
    w.cmdStop->setText(kEndUpdates);
    w.cmdStop->show();
    // A key on the focused button neither stops nor resumes (Space still reaches the window's
    // own key table first).
    int properties = 0;
    XInputLinks.Properties = [&] { ++properties; };
    w.cmdStop->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(w.cmdStop, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(w.cmdStop, &release);
    EXPECT_EQ(XWin.RealTimeSectionTF, -1);
    EXPECT_EQ(w.cmdStop->text().toStdString(), kEndUpdates);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(properties, 1);

    // The mouse stops updating; a section set to start by itself is set not to, once.
    Sys.AutoType = "XSectionRT";
    fs::remove(dir.file("VELT0.XXX"));
    w.cmdStop->click();
    EXPECT_EQ(XWin.RealTimeSectionTF, 0);
    EXPECT_EQ(w.cmdStop->text().toStdString(), kResumeUpdates);
    EXPECT_EQ(Sys.AutoType, "");
    EXPECT_TRUE(fs::exists(dir.file("VELT0.XXX")));

    // Resume runs one update cycle and offers the end again.
    int cycles = 0;
    XInterpLinks.RealTimeUpdate = [&] { ++cycles; };
    fs::remove(dir.file("VELT0.XXX"));
    w.cmdStop->click();
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(XWin.RealTimeSectionTF, -1);
    EXPECT_EQ(w.cmdStop->text().toStdString(), kEndUpdates);
    EXPECT_FALSE(fs::exists(dir.file("VELT0.XXX"))) << "the settings are written only when the start word changes";
}

}  // namespace
}  // namespace velt::test
