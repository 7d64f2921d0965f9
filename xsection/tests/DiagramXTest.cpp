// The section options dialog offscreen, opened through the section window's Diagram Options
// item on the real Texas section: the limit arrows and the typed limit, the panels, what
// filling the controls does, the wide-screen and wind rules, Apply with its re-read, Undo,
// Save as Default, compare mode, Esc, the logo check and Help.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/Gradients.h"
#include "platform/Forms.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "platform/tests/support/QtTestSupport.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionOptions.h"
#include "xsection/SectionState.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/TexasSectionWindow.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/DiagramXForm.h"

namespace velt::test {
namespace {

// Path of the sample that the window tests below hand to VELT_REQUIRE_SAMPLE; the name given
// there, gts, is then the path that OpenTexas receives. The three ladder tests need no sample.
constexpr const char* kTexasSoundings = "temp/gts_TEMP_PILOT_part1.txt";

// Looks a control up by its object name. It reports with EXPECT_NE because ASSERT macros need a
// function returning void. A failed lookup is therefore recorded and null comes back, while most
// callers dereference the result at once, so a renamed control shows up as the printed name just
// before the test stops.
template <class W = QWidget>
W* Control(DiagramXForm& f, const std::string& name) {
    // findChild searches all levels below the dialog, so controls on tab pages and inside frames
    // are found too. It matches the type as well as the name: asking for a QCheckBox under the
    // name of a radio button gives null.
    W* w = f.findChild<W*>(QString::fromStdString(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}
// click() acts at once and does nothing on a disabled button, so pressing cmdApply or SSCommand1
// has an effect only after a step that enabled it. It also leaves the keyboard focus where it is,
// which is why the tests about leaving a text box send mouse events instead.
void Press(DiagramXForm& f, const char* name) { Control<QPushButton>(f, name)->click(); }
// The search starts from the spin control and not from the dialog, because SpinButton1 and
// SpinButton2 both have children named SpinUp and SpinDown.
void Arrow(DiagramXForm& f, const char* spin, bool up) {
    Control(f, spin)->findChild<QToolButton*>(up ? "SpinUp" : "SpinDown")->click();
}
// QAbstractButton is the common base of check boxes and radio buttons, so one helper serves both.
bool Checked(DiagramXForm& f, const std::string& name) { return Control<QAbstractButton>(f, name)->isChecked(); }
// isEnabled() also turns false when a parent is disabled, so a control inside a disabled frame
// counts as disabled here.
bool Enabled(DiagramXForm& f, const std::string& name) { return Control(f, name)->isEnabled(); }
// Calls the dialog's key handler directly with 27, the Escape key, so it works whichever control
// holds the focus.
void Esc(DiagramXForm& f) {
    int key = 27;
    f.Form_KeyDown(key, 0);
}

// Fixture for the tests that need the real window. A test sets the global state (XView, Section,
// Screen), calls OpenTexas, and then Options, which triggers the menu item and runs the test's
// checks inside the open dialog. Since the dialog reads and writes globals, SetUp and TearDown
// clear them on both sides, and a test that replaces XForm.GraphX has to put it back itself.
class DiagramXTest : public TexasSectionWindowTest {
protected:
    void SetUp() override {
        TexasSectionWindowTest::SetUp();
        SectionAnalyses = {};
        xtool::XTool = {};
        XSys = {};
        // Both screen ratios are written by tests below, and they belong to the whole process, so
        // their values are kept here and put back in TearDown.
        keptWs = Screen.ws;
        keptMeasured = Screen.wsMeasured;
    }
    void TearDown() override {
        answering.reset();
        Screen.ws = keptWs;
        Screen.wsMeasured = keptMeasured;
        Pgm = {};
        // The gradient test installs a lambda that refers to its own local variables; left in
        // place, it would point at variables that are gone once the test has returned.
        ShowGradientEditor = nullptr;
        TexasSectionWindowTest::TearDown();
        // Cleared after the base class has finished, so that nothing its teardown may leave in
        // these globals reaches the next test.
        SectionAnalyses = {};
        xtool::XTool = {};
        XSys = {};
    }
    // The Texas section open in the window.
    CrossSectionForm& OpenTexas(const std::string& gts) {
        auto& w = OpenTexasWindow(gts);
        // Kept for Options, which looks for the menu item in this window. OpenTexas therefore has
        // to run before the first Options call of a test.
        window = &w;
        return w;
    }
    // The Diagram Options item of the window; `act` runs on the dialog once it is active, and
    // whatever it leaves open is closed with Esc.
    void Options(std::function<void(DiagramXForm&)> act) {
        // Queued before the item is triggered, because trigger() comes back only after the dialog
        // has closed. The timer fires from the event loop that runs while the dialog is open, and
        // so the action finds it there.
        QTimer::singleShot(0, [act] {
            auto* f = dynamic_cast<DiagramXForm*>(platform::Forms::Find(kDiagramXForm));
            if (!f) {
                ADD_FAILURE() << "the options dialog is not open";
                return;
            }
            // Waits up to 400 times 5 ms, about two seconds, for the first activation. The
            // activation itself leaves Apply off, so an action that ran before it could have its
            // change lose the enabled Apply button.
            for (int k = 0; k < 400 && f->activations() == 0; ++k) {
                QApplication::processEvents();
                QThread::msleep(5);
            }
            EXPECT_GT(f->activations(), 0) << "the dialog was never activated";
            act(*f);
            // The action may have closed the dialog already, by Close, Apply or Save as Default.
            // Asking Forms again, and not f, avoids touching a form that is gone. If it is still
            // there, Esc ends its loop; without that, trigger() below would not return.
            if (platform::Forms::Find(kDiagramXForm)) Esc(*f);
        });
        QAction* item = window->findChild<QAction*>("mnuDiagram");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(item, nullptr);
        item->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(platform::Forms::IsLoaded(kDiagramXForm));
    }
    // Titles of the message boxes in the order they were asked. Other kinds of prompt are passed
    // over, so back() is the latest message box even if something else was asked after it.
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& q : answers.asked())
            if (q.kind == "MsgBox") t.push_back(q.title);
        return t;
    }
    // Compares whole request strings, made of the request's name, a space and its argument. Order
    // and repeats do not count, and the list is not emptied between steps, so a request from
    // earlier in the same test also satisfies it.
    bool Requested(const std::string& what) const {
        return std::find(services.requests.begin(), services.requests.end(), what) != services.requests.end();
    }

    // Declared ahead of servicesScope on purpose: members are built in this order and destroyed in
    // reverse, so the recorder exists for as long as the scope that refers to it.
    platform::RecordingServices services;
    platform::ScopedServices servicesScope{services};
    CrossSectionForm* window = nullptr;
    float keptWs = 1, keptMeasured = 1;
};

// Up means higher in the atmosphere, hence a lower pressure. Up from 100 the stops are 50, 10, 5,
// 1, 0.1, 0.01 and 0.001, and the last one repeats. Down, the limit ends at 1000.
TEST(SectionOptionsLadder, TheArrowsStepTheUpperLimitAlongTheLadder) {
    struct Case {
        float from;
        bool up;
        std::vector<float> steps;
    };
    // Values between the stops move by 50: 123 goes down to 173 and up to 73, then 23, and as
    // another 50 would pass below zero the next step is 0.001. Near 660 the step is shorter: 600
    // goes to 650 and then 660, and back the same way.
    const Case cases[] = {
        {100, true, {50, 10, 5, 1, 0.1f, 0.01f, 0.001f, 0.001f}},
        {600, false, {650, 660}},
        {1000, false, {1000}},
        {660, true, {650, 600}},
        {123, false, {173}},
        {123, true, {73, 23, 0.001f}},
        {0.001f, false, {0.01f, 0.1f, 1, 5, 10, 50, 100}},
    };
    for (const Case& c : cases) {
        // The result of one step is the start of the next, as with repeated clicks, so a wrong
        // stop also throws off the steps after it.
        float L = c.from;
        for (float want : c.steps) {
            L = c.up ? xoptions::LimitStepUp(L) : xoptions::LimitStepDown(L);
            // Exact comparison of floats is intended: the ladder must hand out the very values
            // 0.1f, 0.01f and 0.001f, not results of repeated division that come close.
            EXPECT_EQ(L, want) << "from " << c.from << (c.up ? " up" : " down");
        }
    }
}

// Follows a text through the three stages of the box: TypedLimitText gives what the box keeps,
// TypedLimitValue turns that into the limit or leaves the limit alone, and CheckTypedLimit judges
// it when the box is left.
TEST(SectionOptionsLadder, TheTypedLimitIsTakenOnlyAsAWholeNumber) {
    struct Case {
        std::string typed, kept;
        float limit;  // -1: the limit stays
        xoptions::TypedLimit leave;
    };
    // An empty text, a leading zero and a leading blank all become "1", which is taken as the
    // limit and yet refused on leaving. 1001 is likewise taken and refused, since taking a value
    // and accepting it are separate decisions. 99999 is refused without touching the limit, and so
    // are texts with letters.
    const Case cases[] = {
        {"", "1", 1, xoptions::TypedLimit::OutOfRange},
        {"0500", "1", 1, xoptions::TypedLimit::OutOfRange},
        {" 500", "1", 1, xoptions::TypedLimit::OutOfRange},
        {"500", "500", 500, xoptions::TypedLimit::Accepted},
        {"1001", "1001", 1001, xoptions::TypedLimit::OutOfRange},
        {"99999", "99999", -1, xoptions::TypedLimit::OutOfRange},
        {"abc", "abc", -1, xoptions::TypedLimit::NotWhole},
        {"5x", "5x", -1, xoptions::TypedLimit::NotWhole},
    };
    for (const Case& c : cases) {
        const std::string kept = xoptions::TypedLimitText(c.typed);
        EXPECT_EQ(kept, c.kept) << c.typed;
        // 333 is the expected limit of no case, so a limit that was left alone can be told from
        // one that was written.
        float L = 333;
        xoptions::TypedLimitValue(kept, L);
        EXPECT_EQ(L, c.limit < 0 ? 333.0f : c.limit) << c.typed;
        EXPECT_EQ(xoptions::CheckTypedLimit(kept), c.leave) << c.typed;
    }
}

// Gradient names are stored without their extension. Going out, "P_Winds" gets .grd and "Mine"
// gets .grx; coming back, the last four characters are cut, so "Jet.grx" becomes "Jet". An empty
// answer has nothing to cut and must leave the stored name as it is.
TEST(SectionOptionsLadder, AWindsGradientAnswerShorterThanItsExtensionChangesNothing) {
    std::string name = "P_Winds";
    EXPECT_EQ(xoptions::WindsGradientFile(name), "P_Winds.grd");
    EXPECT_EQ(xoptions::WindsGradientFile("Mine"), "Mine.grx");
    xoptions::TakeWindsGradient("", name);
    EXPECT_EQ(name, "P_Winds");
    xoptions::TakeWindsGradient("Jet.grx", name);
    EXPECT_EQ(name, "Jet");
}

TEST_F(DiagramXTest, TheArrowsAndTheTypedLimitOnTheDialog) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    XView.TopPressure = 100;
    // The flags ending in TF hold -1 for on and 0 for off. The test starts with the automatic
    // limit on, to see the first arrow switch it off.
    XView.AutoTopTF = -1;
    XView.ManualTopTF = 0;
    Options([&](DiagramXForm& f) {
        EXPECT_FALSE(Enabled(f, "SSPanel1")) << "the automatic limit holds the panel";
        // The ladder of the first test, now through the button. The list is marked as filled
        // before each click, so every step has to empty it anew, the last one included, where the
        // limit stays at 0.001.
        for (float want : {50.0f, 10.0f, 5.0f, 1.0f, 0.1f, 0.01f, 0.001f, 0.001f}) {
            SectionAnalyses.BosXC = 2;
            Arrow(f, "SpinButton1", true);
            EXPECT_EQ(XView.TopPressure, want);
            EXPECT_FALSE(Checked(f, "SSCheck4"));
            EXPECT_EQ(XView.AutoTopTF, 0);
            EXPECT_EQ(SectionAnalyses.BosXC, 0) << "every step empties the analysis list";
        }
        // The label's text is read back as a number, so the check does not depend on how the
        // dialog formats 0.001.
        EXPECT_FLOAT_EQ(float(vb::Val(Control<QLabel>(f, "SSPanel1")->text().toStdString())), 0.001f);
        EXPECT_TRUE(Enabled(f, "SSPanel1"));
        // The panel count stays within 1 to 4.
        Arrow(f, "SpinButton2", false);
        EXPECT_EQ(XView.SectionPanels, 1);
        // Five clicks from 1 would lead to 6; the count has to stop at 4.
        for (int k = 0; k < 5; ++k) Arrow(f, "SpinButton2", true);
        EXPECT_EQ(XView.SectionPanels, 4);
        EXPECT_EQ(Control<QLabel>(f, "SSPanel2")->text(), "4");
        EXPECT_FALSE(Enabled(f, "SSOption28")) << "the wind sizes serve one panel only";

        // The typed limit.
        Control<QCheckBox>(f, "SSCheck9")->click();
        auto* text = Control<QLineEdit>(f, "Text1");
        // A failed ASSERT in here returns from the lambda only; Options still closes the dialog
        // afterwards.
        ASSERT_TRUE(text->isVisible());
        text->setFocus();
        // setText reports the change at once, so the limit follows the text while the box still
        // has the focus, with no need to leave it.
        text->setText("500");
        EXPECT_EQ(XView.TopPressure, 500);
        text->setText("abc");
        EXPECT_EQ(XView.TopPressure, 500) << "a text that is no number leaves the limit";
        // The box rewrites its own text while the change is being handled, and the rewritten "1"
        // becomes the limit.
        text->setText("0500");
        EXPECT_EQ(text->text(), "1");
        text->clear();
        EXPECT_EQ(text->text(), "1");
        EXPECT_EQ(XView.TopPressure, 1);
        // Leaving the box for Close is refused with the range message, and Close does not act.
        auto* close = Control<QPushButton>(f, "SSCommand2");
        const QPointF at(close->width() / 2.0, close->height() / 2.0);
        // A real press and release are sent because the press moves the focus out of the text box
        // before the button acts. The box holds "1" at this point, outside 1000 to 100, so leaving
        // it is refused, the focus goes back and the release must not count as a click on Close.
        QMouseEvent press(QEvent::MouseButtonPress, at, close->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, close->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(close, &press);
        QApplication::sendEvent(close, &release);
        QApplication::processEvents();
        ASSERT_FALSE(answers.asked().empty());
        EXPECT_EQ(answers.asked().back().title, "Pressure value is out of range.");
        EXPECT_EQ(answers.asked().back().text, "Allowed range is 1000 to 100 mb.");
        EXPECT_TRUE(platform::Forms::IsLoaded(kDiagramXForm)) << "Close did not act while the text is refused";
        EXPECT_TRUE(text->hasFocus());
        // 700 lies in the range, so the box can be left and the dialog closes with it.
        text->setText("700");
        close->click();
    });
    EXPECT_EQ(XView.TopPressure, 700);
}

// " Manually enter upper limit" puts the box in the panel's place: the panel goes while the box
// shows, and comes back with the typed limit when the check is cleared.
TEST_F(DiagramXTest, TheTypedLimitsBoxTakesThePanelsPlace) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    XView.TopPressure = 100;
    // With both flags off, the panel shows the limit and the box is hidden, the starting point for
    // the two clicks below.
    XView.AutoTopTF = 0;
    XView.ManualTopTF = 0;
    Options([&](DiagramXForm& f) {
        auto* panel = Control<QLabel>(f, "SSPanel1");
        auto* text = Control<QLineEdit>(f, "Text1");
        auto* manual = Control<QCheckBox>(f, "SSCheck9");
        // Sends a mouse click, so that the focus moves as it does for a user. It aims 8 pixels
        // from the left edge, at the check mark, because a check box reacts only over its mark and
        // text, and the middle of a wide one may lie beyond them.
        const auto click = [](QWidget* w) {
            const QPointF at(8, w->height() / 2.0);
            QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
            QApplication::processEvents();
        };
        ASSERT_TRUE(panel->isVisible());
        ASSERT_FALSE(text->isVisible());
        // Measured in the dialog's coordinates, so that the panel and the box can be compared even
        // if they have different parents, and taken while the panel is still shown.
        const int left = panel->mapTo(&f, QPoint(0, 0)).x();
        click(manual);
        ASSERT_TRUE(manual->isChecked());
        EXPECT_TRUE(text->isVisible());
        EXPECT_FALSE(panel->isVisible()) << "the old limit stays beside the box";
        EXPECT_EQ(text->mapTo(&f, QPoint(0, 0)).x(), left);
        // The box opens with the limit in force, not empty.
        EXPECT_EQ(text->text(), "100");
        text->setText("500");
        click(manual);
        EXPECT_FALSE(text->isVisible());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->text(), "500");
        Control<QPushButton>(f, "SSCommand2")->click();
    });
}

TEST_F(DiagramXTest, FillingTheControlsOfADistanceAndATimeSection) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    struct Case {
        std::string method;
        bool distanceFrame, heightModeEnabled;
    };
    // The two section types differ in which x-axis frame is shown and in whether the height mode
    // can be chosen. For both, a stored "MSL" has to come out as "AGL".
    for (const Case& c : {Case{"DISTANCE", true, false}, Case{"TIME", false, true}}) {
        Section.Method = c.method;
        XView.LeftScale_s = "km";
        XView.XHeightMode_s = "MSL";
        // These stored values fit no choice as they stand. 900 is shown as 300, "huge" checks none
        // of the three size options, and 7 leaves Combo2 without a selection while the stored 7
        // survives the opening.
        XView.GridResolution = 900;
        XView.WindSize_s = "huge";
        XView.GridSmoothing = 7;
        SectionAnalyses.BosXC = 2;
        Options([&](DiagramXForm& f) {
            EXPECT_EQ(SectionAnalyses.BosXC, 0) << c.method << ": filling empties the list";
            EXPECT_EQ(XView.XHeightMode_s, "AGL") << c.method;
            // isVisibleTo follows the hidden state from the frame up to the dialog, so the answer
            // does not depend on the dialog itself being on screen.
            EXPECT_EQ(Control(f, "SSFrame2")->isVisibleTo(&f), c.distanceFrame) << c.method;
            EXPECT_EQ(Control(f, "SSFrame3")->isVisibleTo(&f), !c.distanceFrame) << c.method;
            for (const char* n : {"Label7", "SSOption33", "SSOption34"}) EXPECT_EQ(Enabled(f, n), c.heightModeEnabled) << n;
            EXPECT_EQ(Control<QComboBox>(f, "Combo1")->currentText(), "300");
            EXPECT_EQ(Control<QComboBox>(f, "Combo2")->currentIndex(), -1) << "no entry holds 7";
            EXPECT_EQ(XView.GridSmoothing, 7);
            for (const char* n : {"SSOption28", "SSOption29", "SSOption30"}) EXPECT_FALSE(Checked(f, n)) << n;
            // Filling sets many controls by code, and none of that may count as a change by the
            // user; otherwise Apply would be on in a freshly opened dialog.
            EXPECT_FALSE(Enabled(f, "cmdApply")) << "the activation leaves Apply off";
            EXPECT_FALSE(Enabled(f, "SSCommand1"));
            EXPECT_FALSE(Enabled(f, "SSCommand4"));
            // In a Qt title a single ampersand marks a shortcut letter, so the doubled one shows
            // as "Water & Hail".
            EXPECT_EQ(Control<QGroupBox>(f, "WaterFrame")->title(), "Water && Hail");
            EXPECT_EQ(Control<QLabel>(f, "Label6(0)")->text(), "Winds will be plotted every 1 profiles.");
            // Every page's controls fit the window, the section's x-axes frame among them.
            auto* tabs = Control<QTabWidget>(f, "SSTab1");
            const int shown = tabs->currentIndex();
            // Each page is made current and its events processed before it is measured, so that
            // its layout is the one a user would see.
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                // Comparing with an empty list, and not just testing for emptiness, prints the
                // names of the controls that do not fit.
                EXPECT_EQ(test::ControlsThatDoNotFit(f), std::vector<std::string>{})
                    << c.method << ": " << tabs->tabText(page).toStdString();
            }
            // The dialog reopens at the tab it closed on. Put back, the second case starts on the
            // same page as the first; on another page the two frames would be hidden with theirs
            // and the visibility checks would fail.
            tabs->setCurrentIndex(shown);
        });
    }
}

TEST_F(DiagramXTest, ScreenWindAndCursorLineRules) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    Screen.wsMeasured = 1.6f;
    // Starts with the other wide layout on, to see that choosing one switches the other off.
    XView.WideSkewT = -1;
    XView.WidescreenTF = 0;
    XView.SectionPanels = 2;
    Options([&](DiagramXForm& f) {
        // The window at its normal size draws at the stretch 1; the screen is still a wide one.
        Screen.ws = 1;
        // The stretch in use is 1 here and the measured ratio 1.6. The click is accepted only
        // because the rule goes by the measured one.
        Control<QCheckBox>(f, "SSCheck13(0)")->click();
        EXPECT_EQ(XView.WidescreenTF, -1);
        EXPECT_EQ(XView.WideSkewT, 0);
        EXPECT_FALSE(Checked(f, "SSCheck13(1)"));
        // Vectors have no speed: the unit options go off and come back with the feathers.
        Control<QRadioButton>(f, "SSOption37")->click();
        for (const char* n : {"SSOption10", "SSOption11", "SSOption38"}) EXPECT_FALSE(Enabled(f, n)) << n;
        Control<QRadioButton>(f, "SSOption31")->click();
        for (const char* n : {"SSOption10", "SSOption11", "SSOption38"}) EXPECT_TRUE(Enabled(f, n)) << n;
        EXPECT_EQ(XView.WindDisplay_s, "Flags");
        // The slider dragged to 0.
        auto* slider = Control<QSlider>(f, "Slider1");
        // While the slider is held down, setSliderPosition reports a move just as dragging does.
        // Position 0 is pushed back to 1 with the thump sound, and 10 is accepted with the click
        // sound.
        slider->setSliderDown(true);
        slider->setSliderPosition(0);
        EXPECT_EQ(slider->value(), 1);
        EXPECT_EQ(Control<QLabel>(f, "Label6(0)")->text(), "Winds will be plotted every 1 profiles.");
        EXPECT_TRUE(Requested("PlaySound " + Paths.DriveP + "thump.wav"));
        slider->setSliderPosition(10);
        EXPECT_TRUE(Requested("PlaySound " + Paths.DriveP + "click_menu.wav"));
        slider->setSliderPosition(1);
        slider->setSliderDown(false);
        EXPECT_EQ(XView.WindEvery, 1);
        // The cursor line with two panels.
        Control<QCheckBox>(f, "SSCheck15")->click();
        // The notice does not refuse the option: it is still stored and can be applied.
        ASSERT_FALSE(Titles().empty());
        EXPECT_EQ(Titles().back(), "Display limitation");
        EXPECT_EQ(answers.asked().back().text, "The Cursor Line option is only functional with single panel displays.");
        EXPECT_EQ(XView.CursorLineTF, -1);
        EXPECT_TRUE(Enabled(f, "cmdApply"));
    });
    // A screen no wider than 4 to 3 refuses either layout, also the one stored on.
    Screen.wsMeasured = 1;
    XView.WidescreenTF = -1;
    XView.WideSkewT = 0;
    // No click is needed here: filling the dialog already shows the notice and leaves the box
    // unchecked. The stored layout is not written over by that.
    Options([&](DiagramXForm& f) {
        EXPECT_FALSE(Checked(f, "SSCheck13(0)"));
        EXPECT_EQ(answers.asked().back().title, "No widescreen monitor");
    });
    EXPECT_EQ(XView.WidescreenTF, -1) << "the stored layout stays";
    XView.WidescreenTF = XView.WideSkewT = 0;
    for (const char* box : {"SSCheck13(0)", "SSCheck13(1)"}) {
        Options([&](DiagramXForm& f) {
            Control<QCheckBox>(f, box)->click();
            EXPECT_FALSE(Checked(f, box)) << box;
            EXPECT_EQ(answers.asked().back().text, "A widedescreen monitor has not been detected.");
            EXPECT_EQ(answers.asked().back().title, "No widescreen monitor");
        });
        EXPECT_EQ(XView.WidescreenTF, 0);
        EXPECT_EQ(XView.WideSkewT, 0);
    }
}

TEST_F(DiagramXTest, ApplyReReadsAfterAWindUnitAndUndoPutsBackTheLoadedOptions) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    // Starting values that differ from what the clicks below choose, so that after Undo it can be
    // seen which options went back and which stayed.
    XView.AutoTopTF = 0;
    XView.TopPressure = 0.01f;
    XView.TempUnit_s = "C";
    XView.ThetaUnit_s = "K";
    XView.ContourLabels_s = "small";
    XView.PanelWinds1TF = -1;
    Screen.ws = 1.6f;
    int draws = 0;
    // The real drawing routine is copied first and called from the counter, so the section is
    // still drawn. Calling XForm.GraphX from inside the replacement would call the replacement
    // again.
    const auto graphX = XForm.GraphX;
    XForm.GraphX = [&](const std::string& word) {
        ++draws;
        graphX(word);
    };
    Options([&](DiagramXForm& f) {
        Screen.ws = 1.6f;
        EXPECT_FALSE(Enabled(f, "SSCommand1")) << "Save as Default waits for an Apply";
        EXPECT_FALSE(Enabled(f, "SSCommand4")) << "Undo waits for an Apply";
        Arrow(f, "SpinButton1", false);
        Control<QRadioButton>(f, "SSOption9")->click();
        Control<QRadioButton>(f, "SSOption11")->click();  // m/s: the dataset is read again
        // A probe: reading the dataset again replaces the description, while a plain redraw leaves
        // it. Each step below sets it anew to tell the two apart.
        Section.Description_s = "marked";
        Press(f, "cmdApply");
        EXPECT_NE(Section.Description_s, "marked") << "the wind unit re-reads the dataset";
        EXPECT_TRUE(Enabled(f, "SSCommand1"));
        EXPECT_TRUE(Enabled(f, "SSCommand4"));
        EXPECT_FALSE(Enabled(f, "cmdApply"));
        EXPECT_EQ(xtool::XTool.AnalysesRedrawn, -1);
        // None of these four changes a wind unit, yet this Apply must re-read as well, because an
        // earlier one in the same opening did.
        Control<QRadioButton>(f, "SSOption22")->click();
        Control<QRadioButton>(f, "SSOption24")->click();
        Control<QCheckBox>(f, "SSCheck11(0)")->click();
        Control<QCheckBox>(f, "SSCheck13(2)")->click();
        Section.Description_s = "marked";
        Press(f, "cmdApply");
        EXPECT_NE(Section.Description_s, "marked") << "every later Apply re-reads as well";
        // Only the drawings made by Undo are to be counted.
        draws = 0;
        Section.Description_s = "marked";
        Press(f, "SSCommand4");
        EXPECT_NE(Section.Description_s, "marked") << "Undo re-reads the dataset";
        EXPECT_GT(draws, 0) << "Undo redraws";
        // The limit went from 0.01 to 0.1 with the arrow. It returns to 0.01 with the temperature
        // and wind units as they were at opening, across both Applies. The potential-temperature
        // unit, label size, panel winds and weather row are expected to keep their applied values.
        EXPECT_EQ(XView.TopPressure, 0.01f);
        EXPECT_EQ(XView.TempUnit_s, "C");
        EXPECT_EQ(XView.XWindUnits_s, "KNOTS");
        EXPECT_EQ(XView.ThetaUnit_s, "C") << "Undo keeps the potential-temperature unit";
        EXPECT_EQ(XView.ContourLabels_s, "large");
        EXPECT_EQ(XView.PanelWinds1TF, 0);
        EXPECT_EQ(XView.WeatherSymTF, -1);
        EXPECT_EQ(xtool::XTool.AnalysesRedrawn, 0);
        for (const char* n : {"cmdApply", "SSCommand1", "SSCommand4"}) EXPECT_FALSE(Enabled(f, n)) << n;
        // Filled again, the next Apply only redraws.
        Section.Description_s = "marked";
        Control<QRadioButton>(f, "SSOption9")->click();
        Press(f, "cmdApply");
        EXPECT_EQ(Section.Description_s, "marked");
        Press(f, "SSCommand2");
    });
    XForm.GraphX = graphX;
}

TEST_F(DiagramXTest, SaveAsDefaultWritesTheViewFileThatTheNextOpeningShows) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    const std::string file = Paths.DriveConfigs + "VELT0.XXX";
    // Removed first, so that finding the file later proves this Save wrote it.
    std::filesystem::remove(file);
    Options([&](DiagramXForm& f) {
        Control<QRadioButton>(f, "SSOption9")->click();
        Control<QRadioButton>(f, "SSOption18")->click();
        Control<QCheckBox>(f, "SSCheck8")->click();
        Control<QComboBox>(f, "Combo3")->setCurrentIndex(2);
        // Save as Default is off until something has been applied, so without this step the next
        // press would do nothing.
        Press(f, "cmdApply");
        Press(f, "SSCommand1");
        EXPECT_FALSE(platform::Forms::IsLoaded(kDiagramXForm)) << "Save as Default closes";
    });
    ASSERT_TRUE(std::filesystem::exists(file));
    // Back to the built-in defaults, so the values checked below can come only from the file that
    // GetCrossSection reads.
    XView = SectionViewDefaults();
    GetCrossSection("");
    EXPECT_EQ(XView.TempUnit_s, "F");
    EXPECT_EQ(XView.LegendX, 2);
    EXPECT_EQ(XView.DTGFormat_s, "MM-DD-YYYY HH:NN:SS");
    Options([&](DiagramXForm& f) {
        EXPECT_TRUE(Checked(f, "SSOption9"));
        EXPECT_TRUE(Checked(f, "SSOption18"));
        EXPECT_EQ(Control<QComboBox>(f, "Combo3")->currentText(), "MM-DD-YYYY HH:NN:SS");
    });
}

TEST_F(DiagramXTest, ApplyForTheUpperCompareDiagramSavesItsFileAndCloses) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    std::vector<std::string> words;
    const auto graphX = XForm.GraphX;
    // Records the words and draws nothing; the test looks only at what the dialog asks for.
    XForm.GraphX = [&](const std::string& word) { words.push_back(word); };
    // Both are set before the opening, since the dialog takes its title and hides its controls
    // while it is being set up.
    XWin.CompareX = 1;
    Words.MSG = "CompareMode";
    Options([&](DiagramXForm& f) {
        EXPECT_EQ(f.windowTitle(), "Upper diagram options . . .");
        EXPECT_FALSE(Control(f, "SSCommand1")->isVisibleTo(&f));
        EXPECT_FALSE(Control(f, "DistancesFrame")->isVisibleTo(&f));
        Control<QRadioButton>(f, "SSOption24")->click();
        Press(f, "cmdApply");
        EXPECT_FALSE(platform::Forms::IsLoaded(kDiagramXForm));
    });
    // Restored ahead of the ASSERT below, which could leave the test early and carry the
    // replacement, with its reference to a local vector, further.
    XWin.CompareX = 0;
    XForm.GraphX = graphX;
    EXPECT_TRUE(std::filesystem::exists(Paths.DriveConfigs + "VELT0X1.XXX"));
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), "null");
}

TEST_F(DiagramXTest, EscLeavesTheToolbarButtonsAndCloseSwitchesThemOff) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    for (bool esc : {true, false}) {
        Options([&](DiagramXForm& f) {
            // Switched on after the dialog has opened, so only the way it closes can change the
            // button.
            xtool::XTool.On["cmdTemp"] = -1;
            if (esc) Esc(f);
            else Press(f, "SSCommand2");
        });
        EXPECT_EQ(xtool::XTool.On["cmdTemp"], esc ? -1 : 0) << (esc ? "Esc" : "Close");
        EXPECT_EQ(XWin.DialogChangedTF, 0) << "nothing applied";
    }
}

TEST_F(DiagramXTest, ATextFileIsNoLogoAndHelpFollowsTheTab) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    XView.LogoTF = -1;
    XView.LogoFile_s = "";
    const std::string text = dir.write("logo.txt", "not a picture\r\n");
    // Points the program folder at the temporary one, where a page for help topic 1505 is put
    // before Help is pressed.
    Paths.DriveP = dir.path() + "/";
    std::filesystem::create_directories(dir.path() + "/help");
    std::ofstream(platform::HelpPagePath(Paths.DriveP, 1505)) << "<html></html>";
    Pgm.HelpType = "CHM";
    Options([&](DiagramXForm& f) {
        // The answer has to be ready before the press, because the file dialog is asked from
        // within it.
        answers.answerFiles({text});
        Press(f, "SSCommand29");
        EXPECT_EQ(answers.asked().back().title, "Bad image file");
        EXPECT_NE(answers.asked().back().text.find("is not a valid image file."), std::string::npos);
        EXPECT_NE(answers.asked().back().text.find(text), std::string::npos);
        EXPECT_EQ(XView.LogoFile_s, "");
        EXPECT_EQ(Control<QLineEdit>(f, "Text8")->text(), "");
        // A cancelled file dialog empties the logo path and marks no change.
        XView.LogoFile_s = "kept.png";
        answers.answerFiles({});
        Press(f, "SSCommand29");
        EXPECT_EQ(XView.LogoFile_s, "");
        EXPECT_FALSE(Enabled(f, "cmdApply"));
        // Both buttons go by the current tab. Index 1 is the second page, which has help topic
        // 1505 and the video named Tab2.
        Control<QTabWidget>(f, "SSTab1")->setCurrentIndex(1);
        Press(f, "SSCommand3");
        Press(f, "SSCommand5");
    });
    EXPECT_TRUE(Requested("ShowHelpTopic 1505"));
    EXPECT_TRUE(Requested("OpenWebAddress " + CrossSectionVideoPage + "CrossSectionOptionsTab2.mp4"));
    EXPECT_EQ(XSys.OptionsTab, 1) << "the dialog reopens at the tab it closed on";
}

TEST_F(DiagramXTest, TheWindsGradientGoesToTheEditorAndComesBackWithoutItsExtension) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    XView.WindColor = -1;
    XStore.XGradient_s(0) = "P_Winds";
    std::string handed, mode;
    // Stands in for the editor window. The name goes in and the chosen one comes out through the
    // same GradientCall.F_s, so the stub reads it before it writes.
    ShowGradientEditor = [&] {
        handed = GradientCall.F_s;
        mode = xtool::XTool.ModeMSG;
        GradientCall.F_s = "Jet.grx";
    };
    Options([&](DiagramXForm& f) {
        // A disabled button would ignore the press and the stub would never run, so this is
        // checked first.
        ASSERT_TRUE(Enabled(f, "Command2"));
        Press(f, "Command2");
        EXPECT_EQ(Control<QTabWidget>(f, "SSTab1")->currentIndex(), 1);
    });
    EXPECT_EQ(handed, "P_Winds.grd");
    EXPECT_EQ(mode, "yes");
    EXPECT_EQ(XStore.XGradient_s(0), "Jet");
}

// The present-weather row is drawn under a single panel only, in the place of the file line.
// Chosen and then left behind by a second panel, it takes nothing from the diagram: the file
// line stands under the lowest panel.
TEST_F(DiagramXTest, AWeatherRowLeftBehindByASecondPanelKeepsTheFileLine) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    XView.SectionPanels = 1;
    XView.WeatherSymTF = 0;
    // The window's drawings recorded instead of painted.
    platform::RecordingSurface screen;
    screen.Scale(0, 0, 6440, 4800);
    const auto graphX = XForm.GraphX;
    // Points the drawing at the recorder for the length of one call and then puts the previous
    // surface back, since other code may draw through the same pointer.
    XForm.GraphX = [&screen](const std::string& word) {
        platform::Surface* const kept = Draw.DrawSurface;
        Draw.DrawSurface = &screen;
        CrossSection_GraphX(word);
        Draw.DrawSurface = kept;
    };
    Options([&](DiagramXForm& f) {
        // The row has to be chosen while one panel is set; after the second panel its box is
        // disabled.
        Control<QCheckBox>(f, "SSCheck13(2)")->click();
        EXPECT_TRUE(Checked(f, "SSCheck13(2)"));
        Arrow(f, "SpinButton2", true);
        EXPECT_FALSE(Enabled(f, "SSCheck13(2)")) << "the row is a single panel's";
        // Drops what was recorded so far, so that the file line can only come from the drawing
        // that Apply starts.
        screen.clearCalls();
        Press(f, "cmdApply");
    });
    XForm.GraphX = graphX;
    ASSERT_EQ(XView.SectionPanels, 2);
    ASSERT_FALSE(screen.calls().empty()) << "Apply draws the section";
    // The quotes belong to the search: they make it match a complete drawn text and not a longer
    // one that merely contains the name.
    const std::string file = "\"File: " + Words.DataSet_s + "\"";
    EXPECT_TRUE(std::any_of(screen.calls().begin(), screen.calls().end(),
                            [&file](const std::string& c) { return c.find(file) != std::string::npos; }))
        << file;
}

TEST_F(DiagramXTest, ForACustomViewPanelApplyClosesWithoutDrawingOrSaving) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    OpenTexas(gts);
    const std::string file = Paths.DriveConfigs + "VELT0.XXX";
    std::filesystem::remove(file);
    // Two panels with the cursor line stored on are what brings the notice when a user clicks the
    // box. Here the dialog is merely filled with them, and that must stay silent.
    XView.SectionPanels = 2;
    XView.CursorLineTF = -1;
    xtool::XTool.ViewPanelMode = -1;
    int draws = 0;
    const auto graphX = XForm.GraphX;
    XForm.GraphX = [&](const std::string&) { ++draws; };
    Options([&](DiagramXForm& f) {
        // Drawings made before this point do not count; what matters is that Apply adds none.
        draws = 0;
        for (const char* n : {"SSCommand1", "SSCommand4"}) EXPECT_FALSE(Control(f, n)->isVisibleTo(&f)) << n;
        for (const char* n : {"SpinButton2", "SSPanel2", "SSCheck13(0)", "LogoFrame"}) EXPECT_FALSE(Enabled(f, n)) << n;
        Control<QRadioButton>(f, "SSOption24")->click();
        Press(f, "cmdApply");
        EXPECT_FALSE(platform::Forms::IsLoaded(kDiagramXForm)) << "Apply closes for a panel";
        EXPECT_EQ(draws, 0) << "the panel's caller draws";
    });
    XForm.GraphX = graphX;
    xtool::XTool.ViewPanelMode = 0;
    const auto titles = Titles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Display limitation"), 0) << "filling a stored cursor line brings no notice";
    EXPECT_FALSE(std::filesystem::exists(file)) << "the panel's caller saves its options";
    // The chosen label size still reaches XView, which is where it can be picked up after the
    // dialog has closed.
    EXPECT_EQ(XView.ContourLabels_s, "large");
}

}  // namespace
}  // namespace velt::test
