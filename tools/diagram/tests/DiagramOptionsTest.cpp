// The Sounding Diagram Options window on the real main window (offscreen), and the rules it
// keeps without a window: the limit arrows and the Undo copy of the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/DiagramDisplay.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "core/MakerAddresses.h"
#include "core/Monitors.h"
#include "diagram/Graph.h"
#include "diagram/ReferenceCurves.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "platform/ImageSurface.h"
#include "platform/Colors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/StabilityBar.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SystemConfig.h"
#include "formats/ui/LidarWindow.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/KeyCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "mainwindow/ui/ThermoList.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "tools/diagram/DiagramOptionRules.h"
#include "tools/diagram/SevereRules.h"
#include "tools/diagram/ui/DiagramWindow.h"
#include "tools/diagram/ui/SevereWindow.h"
#include "tools/diagram/ui/MeteogramWindow.h"
#include "tools/diagram/MeteogramOptionRules.h"
#include "tools/customview/CustomViewFiles.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionState.h"
#include <QScrollBar>
#include "core/settings/SevereTable.h"
#include "mainwindow/ToolCommands.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// ---- The arrows ---------------------------------------------------------------------------------

TEST(DiagramLimitArrows, UpperLimitLadder) {
    // Down means towards higher pressure. The step depends on where the value stands: 600 goes to
    // 650 but 650 to 660, and at the low end the rungs are 0.001, 0.01, 0.1, 1, 10 and 50. A value
    // between rungs is not snapped, since 73 goes up to 23. Both ends hold: 1000 stays at 1000
    // going down and 0.001 stays going up.
    struct Case {
        float from;
        bool down;
        float to;
    } cases[] = {
        {600, true, 650},  {650, true, 660},    {1000, true, 1000}, {995, true, 1000}, {0.001f, true, 0.01f},
        {10, true, 50},    {73, false, 23},     {650, false, 600},  {660, false, 650}, {0.001f, false, 0.001f},
        {50, false, 10},   {1, false, 0.1f},    {0.01f, false, 0.001f},
    };
    for (const Case& c : cases) {
        const float got = c.down ? UpperLimitDown(c.from) : UpperLimitUp(c.from);
        EXPECT_FLOAT_EQ(got, c.to) << c.from << (c.down ? " down" : " up");
    }
}

TEST(DiagramLimitArrows, BaseLadderBeepsAtTheEndsAndStaysBelowTheTop) {
    // Besides the new pressure a base step reports whether it was possible. 1095 goes down to 1100
    // and is fine, while 1100 stays put and reports false. A base between rungs lands on one:
    // 1013.25 gives 1020 going down and 1000 going up. From 110 the next rung up would be 100,
    // which is the top itself, so the base stays at 110; with the top at 50 the step from 120 to
    // 100 is allowed.
    struct Case {
        float base, top;
        bool down;
        float to;
        bool ok;
    } cases[] = {
        {1095, 100, true, 1100, true}, {1100, 100, true, 1100, false}, {1013.25f, 100, true, 1020, true},
        {1013.25f, 100, false, 1000, true}, {800, 100, true, 810, true}, {800, 100, false, 750, true},
        {110, 100, false, 110, false}, {120, 50, false, 100, true},
    };
    for (const Case& c : cases) {
        // The top is passed for the upward step alone, because a step towards higher pressure
        // moves the base away from it.
        const BaseStep s = c.down ? BaseDown(c.base) : BaseUp(c.base, c.top);
        EXPECT_FLOAT_EQ(s.mb, c.to) << c.base << (c.down ? " down" : " up");
        EXPECT_EQ(s.ok, c.ok) << c.base << (c.down ? " down" : " up");
    }
}

TEST(DiagramLimitArrows, TemperatureRangeStepsAndUndoesAnEmptyRange) {
    // The arguments are the minimum, the maximum and the direction, true for a rise. A step of ten
    // would turn 20 into 30, equal to the maximum, and a range of no width cannot be drawn, so the
    // old value comes back.
    EXPECT_FLOAT_EQ(TempMinStep(20, 30, true), 20);  // would equal the maximum
    EXPECT_FLOAT_EQ(TempMinStep(10, 30, true), 20);
    // 50 would still lie well below the maximum of 90, so it is a stop of the minimum's own that
    // holds it at 40.
    EXPECT_FLOAT_EQ(TempMinStep(40, 90, true), 40);
    // From -195 the result is -200 and not -205; in the same way a maximum of -85 falls to -90 and
    // one of 95 rises to 100.
    EXPECT_FLOAT_EQ(TempMinStep(-195, 30, false), -200);
    EXPECT_FLOAT_EQ(TempMaxStep(20, 30, false), 30);  // would equal the minimum
    EXPECT_FLOAT_EQ(TempMaxStep(-30, -85, false), -90);
    EXPECT_FLOAT_EQ(TempMaxStep(-30, 95, true), 100);
}

// ---- The Undo copy ------------------------------------------------------------------------------

TEST(DiagramSnapshotCopy, LimitsComeBackAsWholeMillibarsAndTheUsersLastChoicesStay) {
    // The copy holds both pressures as whole numbers. Halves go to the even neighbour, so 50.5
    // comes back as 50 and 51.5 as 52, and 1013.25 loses its fraction. A limit that rounds to 0,
    // as 0.3 and 0 do, comes back as 100 instead, because a diagram cannot have its top at zero
    // pressure on a logarithmic scale.
    struct Case {
        float limit, base;
        float limitBack, baseBack;
    } cases[] = {{0.3f, 1013.25f, 100, 1013}, {50.5f, 1000, 50, 1000}, {51.5f, 1000, 52, 1000}, {0, 900, 100, 900}};
    for (const Case& c : cases) {
        Cfg = {};
        Sys = {};
        Cfg.MBLimit = c.limit;
        Layout.MBbase = c.base;
        DiagramSnapshot s;
        SnapshotDiagram(s);
        // From here on the settings are changed after the copy was taken. The first five, up to
        // the temperature units, belong to the copy and must return; those from PTunits on are the
        // user's last choices and must survive RestoreDiagram with the values given here.
        Cfg.MBLimit = 300;
        Layout.MBbase = 700;
        Cfg.DiagramType = 2;
        Cfg.CustomLineValue[9] = 12;
        Cfg.CustomTempUnits[6] = "F";
        Cfg.PTunits = "C";
        Cfg.AnalysesBoxWide = -1;
        Sys.CursorData = -1;
        Sys.CursorGrid = -1;
        Pgm.VICAPSmode = -1;
        DiagramWin.MBlimitUser = 650;
        RestoreDiagram(s);
        EXPECT_FLOAT_EQ(Cfg.MBLimit, c.limitBack) << c.limit;
        EXPECT_FLOAT_EQ(Layout.MBbase, c.baseBack) << c.base;
        // 1 is the type of a freshly built configuration, the one the copy was taken from, and not
        // the 2 set since.
        EXPECT_EQ(Cfg.DiagramType, 1);
        EXPECT_EQ(Cfg.CustomLineValue[9], DiagramConfig().CustomLineValue[9]);
        EXPECT_EQ(Cfg.CustomTempUnits[6], DiagramConfig().CustomTempUnits[6]);
        EXPECT_EQ(Cfg.PTunits, "C");
        EXPECT_EQ(Cfg.AnalysesBoxWide, -1);
        EXPECT_EQ(Sys.CursorData, -1);
        EXPECT_EQ(Sys.CursorGrid, -1);
        EXPECT_EQ(Pgm.VICAPSmode, -1);
        EXPECT_FLOAT_EQ(DiagramWin.MBlimitUser, 650);
    }
    // These globals are shared by the whole test program, and this test has no fixture to reset
    // them, so it puts them back to their defaults itself.
    Cfg = {};
    Sys = {};
    Layout = {};
    Pgm = {};
    DiagramWin = {};
}

// ---- The window ---------------------------------------------------------------------------------

class DiagramWindowTest : public test::SoundingWindowFixture {
protected:
    // The state is emptied before the paths are set, because Reset clears Paths as well. The
    // program, user and data folders all lie in the test's temporary directory, so configuration
    // and table files written by a test end up there; the user and configuration folders are one
    // and the same.
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        // The folders have to exist before the copying below: copy_file creates no directories and
        // throws when its target folder is missing. The program folder comes into being as the
        // parent of its help folder.
        for (const std::string& f : {Paths.DriveP + "help", Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN", "velt.ico"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        RegisterThermoList();
        InstallDiagramOptions();
    }
    // The windows go first and the state after them, so that no open form is left to work on
    // emptied settings and the next test starts without either window.
    void TearDown() override {
        platform::Forms::Unload("Diagram");
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Load = {};
        MainWin = {};
        FileCmd = {};
        Cfg = {};
        Sys = {};
        Modes = {};
        DiagramWin = {};
        SevereWin = {};
        Svr = {};
        Display.DiagramElsewhere = 0;
        // This one path is carried across the reset: it is not among those SetUp assigns, so
        // clearing it would leave the later tests without it.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        Pgm.DefaultDiagram_s = "Main";
    }
    SoundingWindow& OpenSounding(const std::string& sample) {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        // The answer is queued before the menu command is triggered, because the command asks for
        // its file while trigger() is still running. Nothing is checked here; a test that depends
        // on a loaded sounding looks at Snd.VELTNAME itself.
        prompts.answerFiles({sample});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        return w;
    }
    // Opens the window from the Options menu; `inside` runs once it shows.
    void WhileShown(SoundingWindow& w, const std::function<void(Diagram&)>& inside) {
        // The menu command shows the window modally, so trigger() does not return until the window
        // is hidden. The work therefore runs from a timer inside the window's own event loop: look
        // sets itself again every 10 ms until the form is there and visible, then calls inside
        // once. The flag tells the end of this function that the callback really ran.
        bool seen = false;
        std::function<void()> look = [&] {
            auto* f = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"));
            if (!f || !f->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*f);
            // Hiding the window is what lets trigger() return, so a callback that leaves it open
            // does not hold up the test.
            if (f->isVisible()) f->hide();
        };
        // Armed before the trigger below, since no line after the trigger runs while the window is
        // up.
        QTimer::singleShot(10, look);
        QAction* a = platform::FindMenuItem(&w, "mnuDiag");
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_TRUE(seen);
    }
    // A missing control is recorded as a failure but does not end the test, and null is returned,
    // which is why the helpers below look at the pointer before using it.
    template <class T>
    static T* Find(Diagram& d, const char* name) {
        T* c = d.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Push buttons, check boxes and radio buttons all derive from QAbstractButton, so one helper
    // serves them. click() acts as the user would: it toggles a check box, and on a disabled
    // button it does nothing, so a button has to be enabled for the click to have an effect.
    static void Click(Diagram& d, const char* name) {
        if (auto* b = Find<QAbstractButton>(d, name)) b->click();
    }
    // A spin control is a widget holding two tool buttons named Down and Up. For the pressures
    // Down leads to a higher value, as the diagram's pressure grows downwards.
    static void Arrow(Diagram& d, const char* spin, bool down) {
        auto* s = Find<QWidget>(d, spin);
        if (!s) return;
        if (auto* b = s->findChild<QToolButton*>(down ? "Down" : "Up")) b->click();
    }
    // Qt reports a control as disabled when a parent of it is, so this also notices a whole frame
    // being greyed.
    static bool Enabled(Diagram& d, const char* name) {
        auto* c = Find<QWidget>(d, name);
        return c && c->isEnabled();
    }
    // The key is sent to the tab control and not to the window, so the window has to catch Esc
    // while one of its children has the focus.
    static void Esc(Diagram& d) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d.SSTab1, &press);
    }
    // The diagram as the window's leaving redraws it with the settings unchanged.
    QImage Redrawn(SoundingWindow& w) {
        // SSCommand2 is the window's Close button. Pictures to be compared with one taken after
        // the options closed have to come from the same kind of redraw, and not from the one that
        // opened the sounding.
        WhileShown(w, [](Diagram& d) { Click(d, "SSCommand2"); });
        return Picture(w);
    }
    static QImage Picture(SoundingWindow& w) {
        QApplication::processEvents();
        // copy() takes the pixels themselves, so that later drawing on the same surface leaves the
        // kept picture as it was.
        return w.diagram()->surface().image().copy();
    }

    // The order of the members counts: prompts and services are built before the scoped objects
    // that install them, and since members are destroyed in reverse they are still there when the
    // scopes end.
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

// Follows the window's Tag and its three buttons through one round: nothing to apply at the
// opening, "Apply" after a change, "UNDO" once applied. SSCommand6 is Apply, SSCommand4 is Undo
// and SSCommand1 is Save as Default. Pictures of the diagram show that the drawing follows the
// settings.
TEST_F(DiagramWindowTest, ApplyRedrawsTheEmagramAndUndoReturnsToTheOpeningSettings) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // A sounding that failed to load has no name; the test then ends here with the stored error
    // text, before the picture comparisons could fail for want of a diagram.
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    DiagramWin.DiagramLastTab = 1;
    const QImage skewT = Redrawn(w);
    QImage emagram;
    WhileShown(w, [&](Diagram& d) {
        EXPECT_EQ(d.SSTab1->currentIndex(), 1);
        for (const char* b : {"SSCommand6", "SSCommand4", "SSCommand1"}) EXPECT_FALSE(Enabled(d, b)) << b;
        // SSOption15 is the emagram, diagram type 0, and SSOption14 the skew-T, type 1, which is
        // the default.
        Click(d, "SSOption15");
        EXPECT_EQ(d.Tag, "Apply");
        EXPECT_TRUE(Enabled(d, "SSCommand6"));
        Click(d, "SSCommand6");
        EXPECT_EQ(Cfg.DiagramType, 0);
        EXPECT_EQ(d.Tag, "UNDO");
        EXPECT_TRUE(Enabled(d, "SSCommand4"));
        EXPECT_TRUE(Enabled(d, "SSCommand1"));
        // Taken while the window is still open: Apply has to redraw the diagram behind it at once,
        // and not when the window closes.
        emagram = Picture(w);
        EXPECT_NE(emagram, skewT);
        // A second change applied, then Undo: back to before the first Apply.
        Arrow(d, "SpinButton1", true);
        Click(d, "SSCommand6");
        Click(d, "SSCommand4");
        // Before the second Apply the type was already 0, so getting 1 back shows that the copy
        // dates from the opening and that a later Apply does not renew it. The limit moved by the
        // arrow returns with it.
        EXPECT_EQ(Cfg.DiagramType, 1);
        EXPECT_FLOAT_EQ(Cfg.MBLimit, DiagramConfig().MBLimit);
        EXPECT_FALSE(Enabled(d, "SSCommand4"));
        EXPECT_FALSE(Enabled(d, "SSCommand1"));
    });
    // The comparison is pixel by pixel, so a setting the Undo copy missed would show as soon as it
    // changed the drawing.
    EXPECT_EQ(Picture(w), skewT);
}

// Each radio row of the Format tab is a choice of its own: " Winds" takes the place of
// " Stability" and of nothing else, and Apply then draws the wind-speed colour bar right of the
// sounding in place of the stability bar.
TEST_F(DiagramWindowTest, TheFormatTabsRadioRowsChooseEachOnTheirOwnAndWindsDrawsTheSpeedBar) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // The stability bar is on and in its temperature mode, so the wind bar can appear only if the
    // radio button changes the mode.
    Cfg.StabilityBars = -1;
    Cfg.BarsMode_s = "Temp";
    DiagramWin.DiagramLastTab = 0;
    // The wind-speed bar as the program draws it (its gradient files are the start-up's, which
    // this program folder has not got): a strip of one colour where the stability bar has four.
    const StabilityBarState keptBar = StabilityBarSettings;
    // Counts the calls, so the test can tell that the bar was asked for as well as see its colour
    // on the surface.
    int speedBars = 0;
    StabilityBarSettings.WindSpeedBar = [&speedBars] {
        ++speedBars;
        const double x = Layout.DiagLeft + Layout.DiagWidth + 40;
        Lines(x - 36, Layout.DiagTop, x + 115, Layout.DiagBottom, 13, 2);
    };
    // Reads a grid of points right of the diagram frame: columns 20 units apart across 100 units,
    // rows 10 apart, with 50 units left out at the top and bottom where borders may run. The set
    // keeps the distinct colours, so a strip of one colour gives a set of one. The horizontal
    // stretch is divided out of x before the point is read.
    const auto barColours = [&w] {
        const platform::ImageSurface& s = w.diagram()->surface();
        const double x0 = Layout.DiagLeft + Layout.DiagFrameWidth + 10, x1 = x0 + 100;
        std::set<long> colours;
        for (double y = Layout.DiagTop + 50; y < Layout.DiagBottom - 50; y += 10)
            for (double x = x0; x <= x1; x += 20) colours.insert(s.Point(x / Screen.ws, y));
        return colours;
    };
    Redrawn(w);
    ASSERT_EQ(speedBars, 0);
    // Makes sure that colour 13 is not in the strip beforehand; otherwise finding it at the end
    // would prove little.
    ASSERT_EQ(barColours().count(platform::QBColor(13)), 0u) << "the stability bar's columns";
    WhileShown(w, [&](Diagram& d) {
        ASSERT_EQ(d.SSTab1->currentIndex(), 0);
        auto* winds = Find<QRadioButton>(d, "SSOption16(1)");
        ASSERT_NE(winds, nullptr);
        ASSERT_TRUE(Find<QRadioButton>(d, "SSOption16(0)")->isChecked());
        // The other rows' choices as the window opened with them.
        std::vector<std::string> others;
        // The rows have different numbers of buttons, so up to three indexes are tried and a
        // missing one is passed over. One checked button is expected from each of the four rows,
        // and their names are kept to be looked at again after the click.
        for (const char* row : {"Option5", "SSOption18", "SSOption5", "SSOption4"})
            for (int i = 0; i < 3; ++i)
                if (auto* b = d.findChild<QRadioButton*>(QString("%1(%2)").arg(row).arg(i)); b && b->isChecked())
                    others.push_back(b->objectName().toStdString());
        EXPECT_EQ(others.size(), 4u);
        // The click is made of real mouse events on the round mark at the left edge, so it also
        // depends on the button being reachable there, which click() would not test.
        const QPoint at(8, winds->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, winds->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, winds->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(winds, &press);
        QApplication::sendEvent(winds, &release);
        EXPECT_TRUE(winds->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(d, "SSOption16(0)")->isChecked());
        for (const std::string& name : others)
            EXPECT_TRUE(d.findChild<QRadioButton*>(QString::fromStdString(name))->isChecked()) << name;
        EXPECT_EQ(Cfg.BarsMode_s, "Wind");
        Click(d, "SSCommand6");
    });
    EXPECT_GE(speedBars, 1);
    // The set holds colour 13 and nothing else: the wind bar covers the strip completely, and no
    // column of the stability bar is left in it.
    EXPECT_EQ(barColours(), std::set<long>{platform::QBColor(13)});
    // The hook refers to the local counter, so the kept settings have to return before this
    // function ends.
    StabilityBarSettings = keptBar;
    Cfg = {};
}

// A click on an option changes Cfg at once, before Apply. The ways of leaving differ in what they
// do with such a change: Esc and the right button put the old settings back, while Close keeps the
// new ones and redraws.
TEST_F(DiagramWindowTest, EscDiscardsAnUnappliedChangeAndCloseKeepsIt) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    const QImage skewT = Redrawn(w);
    // Esc from a control, or the right button on the window's background.
    const std::pair<const char*, std::function<void(Diagram&)>> leaves[] = {
        {"Esc", [](Diagram& d) { Esc(d); }},
        {"right click",
         [](Diagram& d) {
             // A point near the corner of the central widget, where no control lies, so the press
             // reaches the background.
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::RightButton, Qt::RightButton,
                               Qt::NoModifier);
             QApplication::sendEvent(d.centralWidget(), &press);
         }},
    };
    for (const auto& [how, leave] : leaves) {
        // The two names come from a structured binding, which a C++17 lambda cannot capture
        // directly, hence the captures with an initialiser.
        WhileShown(w, [&, how = how, &leave = leave](Diagram& d) {
            Click(d, "SSOption15");
            EXPECT_EQ(Cfg.DiagramType, 0);
            leave(d);
            EXPECT_FALSE(d.isVisible()) << how;
        });
        // Both halves are needed: the setting is back, and the diagram shown is still the skew-T
        // pixel for pixel.
        EXPECT_EQ(Cfg.DiagramType, 1) << how;
        EXPECT_EQ(Picture(w), skewT) << how;
    }
    // The same change left by Close without Apply: the emagram stays in the settings and is drawn.
    WhileShown(w, [&](Diagram& d) {
        Click(d, "SSOption15");
        Click(d, "SSCommand2");
    });
    EXPECT_EQ(Cfg.DiagramType, 0);
    EXPECT_NE(Picture(w), skewT);
}

// The Analyze toolbar is a palette: the user's click on the main window's menu bar activates
// the main window, and the toolbar closes itself before Options > Diagram Options runs. Closing
// the options, with or without an applied change, brings it back.
TEST_F(DiagramWindowTest, TheAnalyzeToolbarClosedByTheMenuClickComesBackAfterTheOptions) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // The toolbar's hooks are process-wide and the fixture does not reset them. InstallToolSkewT
    // replaces them for this test, and the copies return at the end.
    const ToolbarWindowHooks keptWindow = ToolbarWindow;
    const AnalyzeToolbarHooks keptToolbar = AnalyzeToolbar;
    InstallToolSkewT();
    // Closing and reopening the toolbar may take several rounds of events, so a few are run before
    // looking. A toolbar that was unloaded and one that is merely hidden both count as not shown.
    const auto toolbarShown = [] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        platform::Form* bar = platform::Forms::Find(kToolbarForm);
        return bar != nullptr && bar->isVisible();
    };
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "Apply, then Close" : "Close");
        platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
        ASSERT_TRUE(toolbarShown());
        // Triggering a menu action from code does not activate the window it belongs to, as a
        // user's click would, so the activation that closes the palette is made by hand before the
        // options open.
        w.activateWindow();
        ASSERT_FALSE(toolbarShown()) << "the palette stays open while the main window is active";
        WhileShown(w, [&](Diagram& d) {
            if (apply) {
                // Some setting has to change first, because Apply is disabled as long as nothing
                // differs.
                Click(d, "SSCheck12");  // the analyses box
                Click(d, "SSCommand6");
            }
            Click(d, "SSCommand2");
        });
        EXPECT_TRUE(toolbarShown());
        // The form may be gone or just hidden; either way the options must not still be on the
        // screen.
        EXPECT_FALSE(platform::Forms::Find("Diagram") && platform::Forms::Find("Diagram")->isVisible());
    }
    // The toolbar goes before the hooks that serve it are exchanged for the old ones.
    platform::Forms::Unload(kToolbarForm);
    ToolbarWindow = keptWindow;
    AnalyzeToolbar = keptToolbar;
}

// The main window's "D" and "W" keys show the window without blocking (the key returns with the
// window up); the Options menu's command then hides it instead of opening it again.
TEST_F(DiagramWindowTest, TheKeysShowTheWindowWithoutBlockingAndTheMenuCommandHidesIt) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // Each round ends with the window hidden again, so the next key starts from the same state.
    // The lower-case letter is there because a key press carries the character as typed.
    for (const char key : {'D', 'd', 'W'}) {
        // A window shown modally would hold the key until this hides it.
        QTimer release;
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, [] {
            if (auto* f = platform::Forms::Find("Diagram")) f->hide();
        });
        release.start(3000);
        int ascii = key;
        SoundingKeyPress(ascii);
        auto* d = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"));
        ASSERT_NE(d, nullptr) << key;
        EXPECT_TRUE(d->isVisible()) << key;
        // A window shown modally would be reported here, so null means the main window still takes
        // input while the options are up.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << key;
        // The same command that opens the window elsewhere in these tests finds it visible here
        // and hides it. That is why trigger() returns although no timer is waiting to close
        // anything.
        platform::FindMenuItem(&w, "mnuDiag")->trigger();
        EXPECT_FALSE(d->isVisible()) << key;
    }
}

// Each display mode, read when the window opens, takes away the options it cannot draw; the
// main window's plain display keeps them.
TEST_F(DiagramWindowTest, EachDisplayModeTakesAwayTheOptionsItCannotDraw) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    (void)w;
    // One row for a display mode: how to switch its word on and off, and the controls expected to
    // be greyed, hidden or still usable. The lists name samples of the window's controls, and an
    // empty list makes no statement. The row "main" sets nothing and is the comparison for the
    // others.
    struct Case {
        const char* mode;
        std::function<void(int16_t)> set;
        std::vector<const char*> disabled, hidden, enabled;
    };
    const Case cases[] = {
        {"main", [](int16_t) {}, {}, {}, {"SSCheck6(0)", "SSCheck8", "SSCheck38(1)", "SSCursorData(0)", "SSCursorData(1)", "SSOption36", "SSOption4(2)", "SSCommand30"}},
        {"scan", [](int16_t v) { Modes.ScanMode = v; },
         {"SSCheck6(0)", "SSCheck6(1)", "SSOption18(2)", "SSCheck12", "SSOption45", "SSOption46", "SSCheck27(2)", "SSCheck38(1)",
          "SSCheck38(4)", "SSCommand30", "SSCommand31", "SSCommand32", "SSCommand40"},
         {"SSPanel5", "SpinButton4", "Label1(1)", "SSCheck35", "SSCheck27(0)", "SSCheck27(1)", "SSFrame33(0)", "SSFrame32",
          "SSFrame34", "SSFrame35", "SSFrame27"},
         {"SSCheck38(0)"}},
        {"custom view", [](int16_t v) { Modes.CustomViewMode = v; },
         {"SSCommand29", "SSCheck10", "SSCursorData(0)", "SSCursorData(1)", "SSCheck38(0)", "SSCheck38(4)", "SSCheck4",
          "Option4(1)", "SSCheck22", "Frame2", "Option5(1)", "HodoLoc(2)", "SSFrame18", "Label2(2)"},
         {"SSCommand1", "SSCommand4"},
         {}},
        {"wind diagram", [](int16_t v) { MainWin.UVWdisplay = v; },
         // (the hodograph's place and dots follow " Plot Hodograph", which the opening applies last)
         {"SSCheck6(0)", "SSCheck8", "SSCheck10", "SSCheck25", "SSCheck28", "SSCheck35", "SpinButton4", "SSCheck12",
          "Option5(0)", "Option5(1)"},
         {},
         {}},
        {"weather display", [](int16_t v) { Display.WxDisplay = v; }, {"SSCursorData(0)", "SSCursorData(1)"}, {}, {}},
        {"soaring", [](int16_t v) { Modes.SoaringActive = v; },
         {"SSOption36", "SSCursorData(0)", "SSCursorData(1)", "SSOption4(1)", "SSOption4(2)"}, {}, {}},
        {"section", [](int16_t v) { Modes.CrossSectionFlag = v; },
         {"SSOption36", "SSCheck6(0)", "SSCheck12", "SSOption4(1)", "SSOption4(2)"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The modes are read when the window opens, so a form left from the round before would
        // answer for that round's mode.
        platform::Forms::Unload("Diagram");
        c.set(-1);
        // Shown without blocking, so that the checks can follow in plain order instead of running
        // from a timer.
        platform::Forms::Show("Diagram", false);
        auto* d = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"));
        ASSERT_NE(d, nullptr);
        for (const char* name : c.disabled) EXPECT_FALSE(Enabled(*d, name)) << name;
        for (const char* name : c.hidden) {
            // isHidden tells whether the control itself was hidden. isVisible would not do here,
            // since a control on a tab that is not in front is invisible too.
            auto* hidden = Find<QWidget>(*d, name);
            EXPECT_TRUE(hidden && hidden->isHidden()) << name;
        }
        for (const char* name : c.enabled) EXPECT_TRUE(Enabled(*d, name)) << name;
        // The mode words count at the opening only: the window leaves in the plain display.
        c.set(0);
        platform::Forms::Unload("Diagram");
    }
}

// The two cursor readouts are switched on the main diagram at once, without Apply.
TEST_F(DiagramWindowTest, TheCursorChecksActOnTheMainDiagramAtOnce) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    // Flags here follow the Basic habit of -1 for on and 0 for off. Both readouts are switched on
    // before the sounding opens, so that their boxes are already on the diagram when the first
    // picture is taken.
    Sys.CursorGrid = Sys.CursorData = -1;
    Cursor.CursorGridOn = Cursor.CursorDataOn = Cursor.CursorDataFlag = -1;
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    WhileShown(w, [&](Diagram& d) {
        ASSERT_TRUE(Find<QCheckBox>(d, "SSCursorData(1)")->isChecked());
        const QImage before = Picture(w);
        // Index 1 is the Diagram Data box, kept in CursorGrid, and index 0 the Parcel Data box,
        // kept in CursorData. Each click has to change the stored setting, the live cursor flag
        // and the picture.
        Click(d, "SSCursorData(1)");
        EXPECT_EQ(Sys.CursorGrid, 0);
        EXPECT_EQ(Cursor.CursorGridOn, 0);
        const QImage without = Picture(w);
        EXPECT_NE(without, before) << "the Diagram Data box is painted over";
        Click(d, "SSCursorData(0)");
        EXPECT_EQ(Sys.CursorData, 0);
        EXPECT_EQ(Cursor.CursorDataOn, 0);
        EXPECT_NE(Picture(w), without) << "the Parcel Data box is painted over";
        // The checks have done their work already, so they leave nothing for Apply and the Tag
        // stays empty.
        EXPECT_EQ(d.Tag, "");
        Click(d, "SSCursorData(1)");
        EXPECT_EQ(Cursor.CursorGridOn, -1);
        Click(d, "SSCommand2");
    });
}

// A redraw of the diagram while the window stands open shows its Format tab.
TEST_F(DiagramWindowTest, ARedrawOfTheDiagramShowsTheFormatTab) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    WhileShown(w, [&](Diagram& d) {
        // Starts from the Hodograph tab, so that finding index 0 after the redraw is a real
        // change.
        d.SSTab1->setCurrentIndex(5);
        Graph("");
        EXPECT_EQ(d.SSTab1->currentIndex(), 0);
        Click(d, "SSCommand2");
    });
}

// The saved file is judged by reading it back into an emptied configuration. Apply comes first
// here, and Save as Default, SSCommand1, then closes the window by itself.
TEST_F(DiagramWindowTest, SaveAsDefaultWritesTheConfigurationAndCloses) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    WhileShown(w, [&](Diagram& d) {
        Click(d, "SSOption15");
        Click(d, "SSCommand6");
        Click(d, "SSCommand1");
        EXPECT_FALSE(d.isVisible());
    });
    // An empty configuration has type 1, so the 0 found after GetConfig can come only from the
    // file.
    Cfg = {};
    GetConfig("");
    EXPECT_EQ(Cfg.DiagramType, 0);
    EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELT0.CFG"));
}

// Goes through the Pres & Temp tab in one opening. The settings are often changed directly between
// the steps while the window is up, so the order matters: each block first puts its own values in
// place and does not rely on those before it, apart from the surface and METAR settings made at
// the start.
TEST_F(DiagramWindowTest, PresTempArrowsUnitsAndTheDualScaleConflict) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // With METAR shown the dual temperature scale is refused, which the last step of this test
    // needs.
    Cfg.ShowMETAR = -1;
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(1);
        // The data's vertical mode is shown only.
        const std::string vertical = Cfg.VerticalMode_s;
        const int shown = vertical == "PR" ? 0 : 1;
        ASSERT_TRUE(Find<QRadioButton>(d, shown == 0 ? "SSOption2(0)" : "SSOption2(1)")->isChecked());
        // Clicks the choice that does not match the data. The mark has to spring back and neither
        // the setting nor the Tag may move, because the vertical mode belongs to the sounding and
        // is not the user's to choose.
        Click(d, shown == 0 ? "SSOption2(1)" : "SSOption2(0)");
        EXPECT_TRUE(Find<QRadioButton>(d, shown == 0 ? "SSOption2(0)" : "SSOption2(1)")->isChecked());
        EXPECT_EQ(Cfg.VerticalMode_s, vertical);
        EXPECT_EQ(d.Tag, "");
        // The base's Auto-Select has the automatic base computed at once (1050 mb for a surface
        // below it; the redraw then fits it to the sounding).
        Layout.MBbase = 700;
        Cfg.AutoMBSelect2 = 0;
        // The setting was changed behind the window's back, so the check box is brought in line
        // with it; the click that follows then ticks it and does not clear it.
        Find<QCheckBox>(d, "SSCheck35")->setChecked(false);
        Click(d, "SSCheck35");
        EXPECT_EQ(Cfg.AutoMBSelect2, -1);
        // A condition of the next check: 1050 is the automatic base only for a sounding whose
        // surface lies below that pressure.
        ASSERT_LT(Snd.PRS(1), 1050);
        EXPECT_FLOAT_EQ(Layout.MBbase, 1050);
        EXPECT_EQ(Find<QLabel>(d, "SSPanel5")->text().toStdString(), "1050");
        // The top is set to 600 so that one arrow step gives 650, as in the ladder test. Stepping
        // by hand also ends the automatic choice, in the setting and in its check box, and the
        // value is remembered as the user's own limit.
        Cfg.MBLimit = 600;
        Arrow(d, "SpinButton1", true);
        EXPECT_FLOAT_EQ(Cfg.MBLimit, 650);
        EXPECT_EQ(Find<QLabel>(d, "SSPanel1")->text().toStdString(), "650");
        EXPECT_EQ(Cfg.AutoMBSelect, 0);
        EXPECT_FALSE(Find<QCheckBox>(d, "SSCheck7")->isChecked());
        EXPECT_FLOAT_EQ(DiagramWin.MBlimitUser, 650);

        // The first base arrow with the elevation layer on clears it before stepping.
        Cfg.ShadeGroundBlock = -1;
        Arrow(d, "SpinButton4", true);
        EXPECT_EQ(Cfg.ShadeGroundBlock, 0);
        EXPECT_FALSE(Find<QCheckBox>(d, "SSCheck28")->isChecked());

        // With the top at 100 the base cannot rise from 110, so the arrow changes nothing and
        // beeps once. Earlier requests are cleared first so that the count belongs to this click.
        Layout.MBbase = 110;
        Cfg.MBLimit = 100;
        services.requests.clear();
        Arrow(d, "SpinButton4", false);
        EXPECT_FLOAT_EQ(Layout.MBbase, 110);
        EXPECT_EQ(std::count(services.requests.begin(), services.requests.end(), "Beep"), 1);

        Cfg.TempMin = -30;
        Cfg.TempMax = 30;
        // The panels show the Celsius range in the chosen unit: -30 and 30 become -22 and 86 in
        // Fahrenheit, and 243 and 303 in Kelvin, where the .15 is dropped.
        Click(d, "SSOption9(1)");
        EXPECT_EQ(Find<QLabel>(d, "SSPanel2")->text().toStdString(), "-22");
        EXPECT_EQ(Find<QLabel>(d, "SSPanel3")->text().toStdString(), "86");
        // The degree sign and the F are separate literals, because in a single one the F would be
        // read as a further hexadecimal digit of the escape.
        EXPECT_EQ(platform::FromQString(Find<QLabel>(d, "Label7")->text()), "\xB0" "F");
        Click(d, "SSOption9(2)");
        EXPECT_EQ(Find<QLabel>(d, "SSPanel2")->text().toStdString(), "243");
        EXPECT_EQ(Find<QLabel>(d, "SSPanel3")->text().toStdString(), "303");
        // Choosing Kelvin has turned the default skew-T into an emagram, and the skew-T, tephigram
        // and dual-scale controls are greyed. The test returns to Celsius before it tries the dual
        // scale.
        EXPECT_EQ(Cfg.DiagramType, 0);
        EXPECT_FALSE(Enabled(d, "SSOption14"));
        EXPECT_FALSE(Enabled(d, "SSOption36"));
        EXPECT_FALSE(Enabled(d, "SSCheck24"));
        Click(d, "SSOption9(0)");

        prompts.answer(platform::answer::OK);
        Click(d, "SSCheck24");
        EXPECT_EQ(Cfg.TempDualScale, 0);
        EXPECT_FALSE(Find<QCheckBox>(d, "SSCheck24")->isChecked());
        // The notice is counted over the whole run, so it must have come for the refused dual
        // scale and for none of the earlier steps.
        int notices = 0;
        for (const auto& q : prompts.asked()) notices += q.title == "Diagram conflict notice";
        EXPECT_EQ(notices, 1);
        Click(d, "SSCommand2");
    });
}

// The window's place and size are kept in twips, 15 to a pixel. A place off the screen's top or
// left edge is moved to 0 in the stored settings too, and the height follows the tab in front.
TEST_F(DiagramWindowTest, TheWindowSizesToItsTabAndANegativePlaceOpensAtZero) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // A form still loaded would keep the place it has, so it is unloaded before the stored place
    // is changed.
    platform::Forms::Unload("Diagram");
    Sys.DiagramDlgTop = -300;
    Sys.DiagramDlgLeft = -45;
    WhileShown(w, [&](Diagram& d) {
        EXPECT_EQ(Sys.DiagramDlgTop, 0);
        EXPECT_EQ(Sys.DiagramDlgLeft, 0);
        // The button row's height is turned into twips and 0.4 of it added to the tab's own
        // height. With a row 50 pixels high that is 750 twips and 300 of them are added: the last
        // tab gets (9810 + 300) / 15 = 674 pixels, the Adiabats tab (7300 + 300) / 15 = 506.
        const double frame = d.buttonFrame->sizeHint().height() * 15.0;
        d.SSTab1->setCurrentIndex(8);
        EXPECT_EQ(d.height(), static_cast<int>((9810 + 0.4 * frame) / 15));
        d.SSTab1->setCurrentIndex(2);
        EXPECT_EQ(d.height(), static_cast<int>((7300 + 0.4 * frame) / 15));
        // The help button asks for the video of the tab in front, so the request has to name the
        // Adiabats tab chosen just before.
        Click(d, "SSCommand3(1)");
        ASSERT_FALSE(services.requests.empty());
        EXPECT_NE(services.requests.back().find("SoundingDiagramOptionsAdiabatsTab.mp4"), std::string::npos);
    });
}

TEST_F(DiagramWindowTest, ACustomViewPanelStoresItsVariantOnApplyAndCloseReportsNoChange) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    (void)w;
    Modes.CustomViewMode = -1;
    Modes.CustomViewSuffix = "CV1";
    // The variant's name depends on the mode and suffix set above as well as on the panel tag, so
    // it is worked out only after them.
    const std::string variant = ConfigFileName("3");
    bool seen = false;
    // ShowDiagramForPanel blocks until its window closes, so the clicks have to be waiting on a
    // timer before the call. A single look is enough here, as it runs inside the window's event
    // loop.
    QTimer::singleShot(10, [&] {
        auto* d = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"));
        ASSERT_NE(d, nullptr);
        seen = true;
        // For a panel there is neither Save as Default nor Undo. Apply stores the panel's file and
        // closes the window, so there would be no later moment to undo in.
        EXPECT_FALSE(d->findChild<QPushButton*>("SSCommand1")->isVisible());
        EXPECT_FALSE(d->findChild<QPushButton*>("SSCommand4")->isVisible());
        Click(*d, "SSOption15");
        Click(*d, "SSCommand6");
        EXPECT_FALSE(d->isVisible());
    });
    ShowDiagramForPanel("3");
    ASSERT_TRUE(seen);
    // This flag is how the Custom View learns that the panel is to be redrawn; -1 follows an
    // Apply.
    EXPECT_EQ(DiagramWin.OptionsChanged, -1);
    EXPECT_TRUE(fs::exists(variant)) << variant;
    // A second opening left by Close has to bring the flag back to 0; otherwise the earlier Apply
    // would be reported twice.
    QTimer::singleShot(10, [&] {
        if (auto* d = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"))) Click(*d, "SSCommand2");
    });
    ShowDiagramForPanel("3");
    EXPECT_EQ(DiagramWin.OptionsChanged, 0);
}


TEST_F(DiagramWindowTest, TheSectionsWideSkewTStoresItsOwnConfiguration) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenSounding(sample);
    // The section mode is switched on just long enough to learn the file name and is off again
    // before the call, so ShowDiagramForSection has to set it for itself and clear it afterwards,
    // as the last checks confirm.
    Modes.CrossSectionFlag = -1;
    const std::string variant = ConfigFileName("");
    Modes.CrossSectionFlag = 0;
    QTimer::singleShot(10, [&] {
        auto* d = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"));
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->findChild<QPushButton*>("SSCommand1")->isVisible());
        // The tephigram is greyed in section mode, which shows that the window opened with the
        // mode word set.
        EXPECT_FALSE(Enabled(*d, "SSOption36"));
        Click(*d, "SSOption15");
        Click(*d, "SSCommand6");
    });
    EXPECT_TRUE(ShowDiagramForSection());
    EXPECT_EQ(Modes.CrossSectionFlag, 0);
    EXPECT_TRUE(fs::exists(variant)) << variant;
}

TEST_F(DiagramWindowTest, HodographRangeAndMaximumWindBoxesCorrectWhatIsTyped) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // The two range boxes belong to the "Limit" mode, so it is chosen before the window opens.
    Cfg.HodoDepthMode_s = "Limit";
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(5);
        // Puts a text into a box and presses Return, which is what makes the window check it, then
        // gives back what the box shows after any correction.
        auto type = [&](const char* name, const char* text) -> std::string {
            auto* box = d.findChild<QLineEdit*>(name);
            EXPECT_NE(box, nullptr) << name;
            if (!box) return {};
            box->setText(text);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            return box->text().toStdString();
        };
        // A range that would be empty or upside down is corrected to one kilometre from the other
        // end: with the base at 1 a top of 0 becomes 2, and with the top at 3 a base of 5 becomes
        // 2. With the top at 0.5 that would give a base of -0.5, so it stops at 0. A good value
        // passes unchanged and is shown without its leading zero, as .5.
        struct Range {
            float top, base;
            const char* box;
            const char* text;
            float stored;
            const char* shown;
        } ranges[] = {
            {6, 1, "Text13(0)", "0", 2, "2"},     {3, 0, "Text13(1)", "5", 2, "2"},
            {0.5f, 0, "Text13(1)", "1", 0, "0"}, {6, 0, "Text13(1)", "0.5", 0.5f, ".5"},
        };
        for (const Range& r : ranges) {
            Cfg.HodoDepthTop = r.top;
            Cfg.HodoDepthBase = r.base;
            EXPECT_EQ(type(r.box, r.text), r.shown) << r.box << " " << r.text;
            // The character at position 7 of the box's name is its index: 0 for the Top box and 1
            // for the Base box.
            EXPECT_FLOAT_EQ(r.box[7] == '0' ? Cfg.HodoDepthTop : Cfg.HodoDepthBase, r.stored) << r.box << " " << r.text;
        }
        // Whole numbers from 1 to 300 are taken. Anything below or not a number becomes 1,
        // anything above becomes 300, and 12.5 loses its fraction. The corrected number has to
        // appear in the box as well as in the setting.
        const std::pair<const char*, int> winds[] = {{"0", 1}, {"301", 300}, {"999", 300}, {"12.5", 12}, {"abc", 1}};
        for (const auto& [text, stored] : winds) {
            EXPECT_EQ(type("Text4", text), std::to_string(stored)) << text;
            EXPECT_EQ(Cfg.HodoMaxWind, stored) << text;
        }
        // Right-screen clears the wide analyses box even when it is refused.
        Cfg.AnalysesBoxWide = -1;
        // Both analyses boxes are on as well, and the hodograph is expected to stay at the left
        // with its radio mark moved back, while the wide box is off all the same.
        Cfg.AnalysesBoxBoth = -1;
        prompts.answer(platform::answer::OK);
        Click(d, "HodoLoc(2)");
        EXPECT_EQ(Cfg.AnalysesBoxWide, 0);
        EXPECT_EQ(Cfg.HodoLocation_s, "Left");
        EXPECT_TRUE(Find<QRadioButton>(d, "HodoLoc(0)")->isChecked());
        EXPECT_EQ(Find<QLabel>(d, "Label16")->text().toStdString(), "kts");
        Click(d, "SSCommand2");
    });
}

// " Plot Hodograph" unticked with " Custom range" chosen: the tab goes grey but the range's Top
// and Base boxes, which take what the user types and keep it.
TEST_F(DiagramWindowTest, UntickingPlotHodographKeepsTheCustomRangesBoxesOpen) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    Cfg.PlotHodo = -1;
    Cfg.HodoDepthMode_s = "All";
    Cfg.HodoDepthTop = 6;
    Cfg.HodoDepthBase = 0;
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(5);
        // The tab's controls have to be laid out before a mouse click at a position can hit them.
        QApplication::processEvents();
        // The click at the left edge hits the round mark; choosing the custom range is what opens
        // the two boxes.
        QTest::mouseClick(Find<QAbstractButton>(d, "SSOption7(1)"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        ASSERT_EQ(Cfg.HodoDepthMode_s, "Limit");
        QTest::mouseClick(Find<QAbstractButton>(d, "SSCheck27(2)"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        ASSERT_EQ(Cfg.PlotHodo, 0);
        EXPECT_FALSE(Enabled(d, "SSOption7(0)")) << "the rest of the tab goes grey";
        // The top is typed first. At that moment the base is 0, so 5 is accepted, and the base of
        // 2 then lies below it; neither box has a reason to correct what was typed.
        for (const auto& [name, typed] : {std::pair{"Text13(0)", "5"}, std::pair{"Text13(1)", "2"}}) {
            SCOPED_TRACE(name);
            auto* box = Find<QLineEdit>(d, name);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isEnabled());
            box->setFocus();
            // Selects the old text so that the keys replace it. Keys are used and not setText,
            // because a disabled box ignores keys but would still accept a text set from code.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(box->text().toStdString(), typed);
        }
        EXPECT_FLOAT_EQ(Cfg.HodoDepthTop, 5);
        EXPECT_FLOAT_EQ(Cfg.HodoDepthBase, 2);
        Click(d, "SSCommand2");
    });
}

// The Configure button hides the options before the program options open and then sends the user
// to the Hodograph tab. The hook put in place of that window records the state at the moment it is
// called.
TEST_F(DiagramWindowTest, ConfigureOpensTheProgramOptionsAtTheAlgorithmsAndReturnsToTheHodographTab) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    Cfg.PlotHodo = -1;
    Cfg.PlotStormMotion = -1;
    int16_t openedAt = -1;
    bool diagramShown = true;
    // The tab number and the visibility are read here because both may change again once the call
    // returns.
    CommandWindows.Config = [&] {
        openedAt = FileCmd.ConfigTab;
        auto* f = platform::Forms::Find("Diagram");
        diagramShown = f && f->isVisible();
    };
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(0);
        EXPECT_TRUE(Enabled(d, "SSCommand33"));
        // SSCheck27(0) switches the storm motion plot, and Configure is usable only while it is
        // on. Two clicks take it off and back on.
        Click(d, "SSCheck27(0)");
        EXPECT_FALSE(Enabled(d, "SSCommand33"));
        Click(d, "SSCheck27(0)");
        EXPECT_TRUE(Enabled(d, "SSCommand33"));
        Click(d, "SSCommand33");
    });
    EXPECT_EQ(openedAt, 1);
    EXPECT_FALSE(diagramShown);
    // The button was pressed with tab 0 in front, so the 5 was set by the button and is not the
    // tab that happened to be open.
    EXPECT_EQ(DiagramWin.DiagramLastTab, 5);
    // The hook refers to locals of this test and has to go before they do.
    CommandWindows.Config = nullptr;
    WhileShown(w, [&](Diagram& d) { EXPECT_EQ(d.SSTab1->currentIndex(), 5); });
}

// A right click on the hodograph drawn on the diagram opens the options on their Analyses
// Data tab, whichever tab they showed when they were closed.
TEST_F(DiagramWindowTest, ARightClickOnTheDiagramsHodographOpensTheAnalysesDataTab) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    Cfg.PlotHodo = -1;
    Cfg.HodoLocation_s = "Left";
    // The hodograph's settings were changed after the sounding was drawn, so the diagram is drawn
    // again; that drawing fills in the box's place, which is read below.
    platform::FindMenuItem(&w, "mnuRefreshed")->trigger();
    QApplication::processEvents();
    ASSERT_GT(Display.HodoBoxLeft, 0);
    ASSERT_GT(Display.HodoBoxTop, 0);
    // The options were last left on their Format tab.
    WhileShown(w, [](Diagram& d) { d.SSTab1->setCurrentIndex(0); });
    ASSERT_EQ(DiagramWin.DiagramLastTab, 0);
    QWidget* view = w.diagram();
    const platform::Surface& s = w.diagram()->surface();
    // A point well inside the hodograph's box, in the diagram's own units. For the mouse event it
    // is turned into pixels, with the horizontal stretch divided out first, as the drawing does.
    const double x = Display.HodoBoxLeft + 750, y = Display.HodoBoxTop + 750;
    const QPointF at(s.ToPixelXF(x / Screen.ws), s.ToPixelYF(y));
    auto mouse = [&](QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, at, view->mapToGlobal(at), b, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    int shownAt = -1;
    // The window is opened by the mouse here and not by the menu, so the test waits for it with a
    // look of its own.
    std::function<void()> look = [&] {
        auto* f = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"));
        if (!f || !f->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        shownAt = f->SSTab1->currentIndex();
        f->hide();
    };
    // The pointer moves to the spot before the button goes down, as it would with a real mouse.
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    // Armed before the press, because the window may open and hold the call while the press or the
    // release is being handled.
    QTimer::singleShot(10, look);
    mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    // Tab 4 is Analyses Data. The window was last left on tab 0, so the number comes from the
    // right click.
    EXPECT_EQ(shownAt, 4);
}

TEST_F(DiagramWindowTest, AReferenceLineColourRepaintsItsExampleAndUndoBringsTheOldOneBack) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    Cfg.CustomLinePlot[2] = Cfg.CustomLinePlot[8] = -1;
    Cfg.CustomLineColor[2] = 0;       // black
    Cfg.CustomLineColor[8] = 65280;   // green
    // The example is a line drawn across its panel, so the middle pixel has the line's colour. -1
    // stands for a panel without a picture, since no colour has that number.
    auto centre = [](Diagram& d, const char* panel) {
        auto* l = Find<QLabel>(d, panel);
        const QImage im = l ? l->pixmap().toImage() : QImage();
        return im.isNull() ? -1L : platform::FromQColor(im.pixelColor(im.width() / 2, im.height() / 2));
    };
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(7);
        EXPECT_EQ(centre(d, "Line1Panel(1)"), 0);
        EXPECT_EQ(centre(d, "Line1Panel(8)"), 65280);  // line 8, past the traces' panel 6
        EXPECT_FALSE(Enabled(d, "SSCommand15(0)"));
        EXPECT_TRUE(Enabled(d, "SSCommand15(1)"));
        // The first answer picks red, 255. The second is a cancelled dialog, which has to leave
        // the red in place and not store some empty colour.
        const struct {
            std::optional<long> answer;
            int32_t stored;
        } picks[] = {{255, 255}, {std::nullopt, 255}};
        for (const auto& p : picks) {
            prompts.answerColor(p.answer);
            Click(d, "SSCommand15(1)");
            EXPECT_EQ(Cfg.CustomLineColor[2], p.stored);
            EXPECT_EQ(centre(d, "Line1Panel(1)"), p.stored);
        }
        EXPECT_TRUE(Enabled(d, "SSCommand6"));
        // Apply and then Undo: black, the colour at the opening, has to return to the example
        // panel as well as to the setting.
        Click(d, "SSCommand6");
        Click(d, "SSCommand4");
        EXPECT_EQ(Cfg.CustomLineColor[2], 0);
        EXPECT_EQ(centre(d, "Line1Panel(1)"), 0);
        Click(d, "SSCommand2");
    });
}

// A window system may report a window as activated after it has been hidden. The test sends such
// an event by hand, then asks for another tab, and the next opening has to show that tab in a
// fresh state.
TEST_F(DiagramWindowTest, AnActivationAfterTheWindowWasHiddenDoesNotStandForTheNextOpening) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(2);
        Esc(d);
    });
    ASSERT_EQ(DiagramWin.DiagramLastTab, 2);
    // The window system's late activation of the hidden window, after the main window's.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    QApplication::sendEvent(platform::Forms::Find("Diagram"), &activate);
    // What the next opening shows is decided when it comes (Configure asks for the Hodograph tab).
    DiagramWin.DiagramLastTab = 5;
    WhileShown(w, [&](Diagram& d) {
        EXPECT_EQ(d.SSTab1->currentIndex(), 5);
        // Apply greyed means that the opening did its full work and took the current settings as
        // its starting point.
        EXPECT_FALSE(Enabled(d, "SSCommand6"));
        Esc(d);
    });
}

TEST_F(DiagramWindowTest, ReferenceLineValuesAreCheckedAndSpecialCharactersGoToTheLastLabelBox) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // Boxes of a line that is not plotted or not labelled may be greyed, so all nine lines are
    // switched on before the window opens.
    for (int i = 1; i <= 9; ++i) Cfg.CustomLinePlot[i] = Cfg.CustomLineLabel[i] = -1;
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(7);
        // k is the box's index from 0, and the value goes to line k + 1. The rows build on each
        // other: a refused text leaves the number stored by the row before, so 150001 keeps 150000
        // and abc keeps -100, although the box itself then shows 0. Fractions are rounded, halves
        // to the even number, so -25.5 gives -26 and -24.5 gives -24. An empty box counts as 0 and
        // does not beep.
        struct Case {
            int k;
            const char* text;
            bool beep;
            int32_t stored;
        } cases[] = {
            {0, "150000", false, 150000}, {0, "150001", true, 150000}, {1, "-100", false, -100},
            {1, "abc", true, -100},       {3, "99.6", false, 100},      {4, "-25.5", false, -26},
            {5, "-24.5", false, -24},     {6, "101", true, 0},          {7, "", false, 0},
        };
        for (const Case& c : cases) {
            // The first three lines have their boxes on tab 7 and the others on tab 8, so the
            // right tab is brought to the front before typing.
            d.SSTab1->setCurrentIndex(c.k <= 2 ? 7 : 8);
            auto* box = d.findChild<QLineEdit*>(QString("Line1Height(%1)").arg(c.k));
            ASSERT_NE(box, nullptr);
            services.requests.clear();
            box->setText(c.text);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            // The requests were cleared for this row, so one beep means one refusal; two would
            // fail as surely as none.
            const bool beeped = std::count(services.requests.begin(), services.requests.end(), "Beep") == 1;
            EXPECT_EQ(beeped, c.beep) << c.text;
            if (c.beep) {
                EXPECT_EQ(box->text().toStdString(), "0") << c.text;
            }
            EXPECT_EQ(Cfg.CustomLineValue[c.k + 1], c.stored) << c.text;
        }
        d.SSTab1->setCurrentIndex(7);
        auto* label = d.findChild<QLineEdit*>("Line1Text(1)");
        ASSERT_NE(label, nullptr);
        label->setText("Freezing");
        // The special-character buttons write into the label box that had the focus last, so the
        // focus event has to reach the box before a button is pressed.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(label, &in);
        ASSERT_TRUE(Enabled(d, "SSCommand16"));
        // Adds the degree sign to the end of the label. The setting and the box both have to carry
        // it, as byte B0 in the program's own text.
        Click(d, "SSCommand16");
        EXPECT_EQ(Cfg.CustomLineText[2], "Freezing\xB0");
        EXPECT_EQ(platform::FromQString(label->text()), "Freezing\xB0");
        // Leaving the box switches the buttons off; coming back switches them on again.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(label, &out);
        EXPECT_FALSE(Enabled(d, "SSCommand16"));
        EXPECT_FALSE(Enabled(d, "Label12"));
        QApplication::sendEvent(label, &in);
        EXPECT_TRUE(Enabled(d, "SSCommand16"));
        // Going to the other tab of reference lines also ends the link to the label box, even
        // though the box had just regained the focus.
        d.SSTab1->setCurrentIndex(8);
        EXPECT_FALSE(Enabled(d, "SSCommand16"));
        Click(d, "SSCommand2");
    });
}

// Each switch on the Sounding Data tab is clicked once, and the controls that make sense only
// while it is on have to follow, some greyed and some hidden.
TEST_F(DiagramWindowTest, SoundingDataSwitchesEnableTheirDependentsAndColoursReset) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(3);
        EXPECT_TRUE(Enabled(d, "SSCheck11"));
        // Without the T/Td dots the option that depends on them is greyed.
        Click(d, "SSCheck9");
        EXPECT_EQ(Cfg.TTdDots, 0);
        EXPECT_FALSE(Enabled(d, "SSCheck11"));
        // Without wind shafts the frames for the wind's display and speed go altogether, and are
        // not just greyed.
        Click(d, "SSCheck5(0)");
        EXPECT_EQ(Cfg.WindShafts, 0);
        EXPECT_TRUE(Find<QWidget>(d, "SSFrame25(1)")->isHidden());
        EXPECT_TRUE(Find<QWidget>(d, "SSFrame25(2)")->isHidden());
        Click(d, "SSOption39");
        EXPECT_EQ(Cfg.TdLines, 0);
        EXPECT_FALSE(Enabled(d, "SSCheck23"));
        Click(d, "SSOption32(1)");
        EXPECT_EQ(Cfg.WindUnits_s, "M/S");
        // The label on the Hodograph tab names the same wind unit, so changing it here has to
        // reach across the tabs.
        EXPECT_EQ(Find<QLabel>(d, "Label16")->text().toStdString(), "m/s");
        // The green from the picker is stored first, so that the reset button has something to
        // bring back to the default red.
        prompts.answerColor(65280);
        Click(d, "SSCommand27");
        EXPECT_EQ(Cfg.DewTraceColor, 65280);
        Click(d, "SSCommand28(1)");
        EXPECT_EQ(Cfg.DewTraceColor, 255);
        auto* thickness = Find<QComboBox>(d, "Combo2");
        ASSERT_EQ(thickness->count(), 9);
        // Choosing an entry from code does not send activated, which Qt keeps for the user's
        // choice, so it is sent by hand. Entry 4 is a thickness of 5, as the entries count from 0.
        thickness->setCurrentIndex(4);
        emit thickness->activated(4);
        EXPECT_EQ(Cfg.TTdThickLines, 5);
        EXPECT_EQ(d.Tag, "Apply");
        Click(d, "SSCommand2");
    });
}

TEST_F(DiagramWindowTest, AdiabatHighlightBoxesStylePickerAndReset) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // The highlight boxes take part only while their reference lines are plotted.
    Cfg.DryRefPlot = Cfg.SatRefPlot = Cfg.MixRefPlot = -1;
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(2);
        // One typed text for each row and the member of the configuration it belongs to. The three
        // boxes have different rules: an empty dry-adiabat box is accepted as 0, while an empty
        // mixing-ratio box is refused. After a refusal the stored numbers are 45, 8 and 22.5; 250
        // is beyond the dry adiabats' range, but 200 is within it.
        struct Case {
            const char* box;
            const char* text;
            bool beep;
            float DiagramConfig::*value;
            float stored;
        } cases[] = {
            {"Text1", "250", true, &DiagramConfig::DryRefVal, 45}, {"Text1", "200", false, &DiagramConfig::DryRefVal, 200},
            {"Text1", "", false, &DiagramConfig::DryRefVal, 0},    {"Text3", "", true, &DiagramConfig::MixRefVal, 8},
            {"Text2", "-71", true, &DiagramConfig::SatRefVal, 22.5f}, {"Text3", "x", true, &DiagramConfig::MixRefVal, 8},
        };
        for (const Case& c : cases) {
            auto* box = Find<QLineEdit>(d, c.box);
            ASSERT_NE(box, nullptr);
            services.requests.clear();
            box->setText(c.text);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            // The comparison with 1 is made first, and its result is then compared with whether a
            // beep was expected.
            EXPECT_EQ(std::count(services.requests.begin(), services.requests.end(), "Beep") == 1, c.beep)
                << c.box << " " << c.text;
            EXPECT_FLOAT_EQ(Cfg.*c.value, c.stored) << c.box << " " << c.text;
        }
        // Each highlight box offers its whole value when it takes the focus, by mouse too.
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            auto* box = Find<QLineEdit>(d, name);
            ASSERT_NE(box, nullptr);
            box->setText("12.5");
            // Makes sure nothing is selected beforehand, so that the selection found afterwards is
            // the work of the focus event.
            box->deselect();
            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(box, &in);
            // The events are run before looking, as the selection may be made only after the focus
            // event has been handled.
            QApplication::processEvents();
            EXPECT_EQ(box->selectedText(), box->text()) << name;
        }
        // The line-style picker takes the place of the colour button while it is open. Choosing a
        // style leaves it open, and switching the adiabats off closes it.
        Click(d, "SSCommand38");
        EXPECT_FALSE(Find<QWidget>(d, "SSPanel4")->isHidden());
        EXPECT_TRUE(Find<QWidget>(d, "SSCommand13")->isHidden());
        Click(d, "Option2");
        EXPECT_EQ(Cfg.MixLineStyle, 2);
        EXPECT_FALSE(Find<QWidget>(d, "SSPanel4")->isHidden());
        Click(d, "SSOption20");
        EXPECT_EQ(Cfg.DryAdiabats, 0);
        EXPECT_FALSE(Enabled(d, "SSCheck1"));
        EXPECT_TRUE(Find<QWidget>(d, "SSPanel4")->isHidden());
        // A colour that is not the default is put in directly, so that the reset has something to
        // change. The reset brings back the line style too, which was 2 after the choice above.
        Cfg.WetColor = 1;
        Click(d, "SSCommand14");
        EXPECT_EQ(Cfg.WetColor, 12968976);
        EXPECT_EQ(Cfg.MixLineStyle, 3);
        // With the saturated highlight unticked its value box and its companion check are greyed.
        Click(d, "SSCheck31");
        EXPECT_FALSE(Enabled(d, "Text2"));
        EXPECT_FALSE(Enabled(d, "SSCheck32"));
        Click(d, "SSCommand2");
    });
}

TEST_F(DiagramWindowTest, AdiabatSamplesFollowTheirFamilyAndAnEmptyTableDisablesItsChoices) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // The pixels of the first sample line (row 4) in the line's colour, across the box.
    auto linePixels = [](Diagram& d, const char* picture, long colour) {
        auto* l = Find<QLabel>(d, picture);
        const QImage im = l ? l->pixmap().toImage() : QImage();
        int n = 0;
        for (int x = 0; x < im.width(); ++x) n += platform::FromQColor(im.pixelColor(x, 4)) == colour;
        return n;
    };
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(2);
        EXPECT_EQ(linePixels(d, "Picture1", Cfg.DryColor), 60);
        EXPECT_EQ(linePixels(d, "Picture2", Cfg.SatColor), 60);
        // Red is picked first, then the dialog is cancelled, and the colour has to be red after
        // both.
        for (const std::optional<long> answer : {std::optional<long>(255), std::optional<long>()}) {
            prompts.answerColor(answer);
            Click(d, "SSCommand13");
            EXPECT_EQ(Cfg.WetColor, 255);
        }
        Click(d, "SSCommand38");
        Click(d, "Option1");
        EXPECT_EQ(linePixels(d, "Picture4", 255), 60);
        Click(d, "Option2");
        // The exact number depends on the dash pattern, so it is only held between nothing and a
        // solid line.
        const int dashed = linePixels(d, "Picture4", 255);
        EXPECT_GT(dashed, 0);
        EXPECT_LT(dashed, 60);
        Click(d, "SSCommand39");
        EXPECT_TRUE(Enabled(d, "SSOption24"));
        Click(d, "SSCommand2");
    });
    // The whole set of reference tables is kept, because it belongs to the program and not to this
    // test, and Reset does not restore it.
    const ReferenceData kept = Refs;
    // A table whose first cell is 0 counts as not loaded, so clearing one cell in each table is
    // enough to stand for missing data.
    Refs.SatTable(0, 0) = 0;
    Refs.ISATable(0, 0) = 0;
    WhileShown(w, [&](Diagram& d) {
        // The choices that need the saturated or the ISA table have to be greyed, while those
        // drawn without them stay usable.
        for (const char* c : {"SSOption23", "SSOption24", "SSOption25", "SSCheck2", "SSCheck4"})
            EXPECT_FALSE(Enabled(d, c)) << c;
        for (const char* c : {"SSOption47", "SSOption20", "SSCheck3"}) EXPECT_TRUE(Enabled(d, c)) << c;
        Click(d, "SSCommand2");
    });
    Refs = kept;
}

TEST_F(DiagramWindowTest, TheFocusChecksTheProfileAndAResizeOfTheEmagramShowsItsGridlineCheck) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // The captions follow the pressure unit of the program's preferences, not the MB stored with
    // the grid.
    Pgm.PressureUnits_s = "hPa";
    Cfg.YGridUnits_s = "MB";
    WhileShown(w, [&](Diagram& d) {
        EXPECT_TRUE(Enabled(d, "SSFrame26"));
        EXPECT_EQ(Find<QRadioButton>(d, "SSOption3(1)")->text().toStdString(), " 10 hPa");
        EXPECT_EQ(Find<QCheckBox>(d, "SSCheck25")->text().toStdString(), " Always draw 925, 850, 250, 150 hPa pressure lines");
        // A sounding of a single level has no line to draw. The level count is lowered for a
        // moment and the window's activation called directly, since that is where it looks at the
        // profile, and the real count goes back before anything can redraw.
        const int16_t levels = Snd.PresLvl;
        Snd.PresLvl = 1;
        d.Form_Activate();
        EXPECT_FALSE(Enabled(d, "SSFrame26"));
        Snd.PresLvl = levels;
        // A skew-T: a resize leaves the Format tab's checks alone.
        Find<QWidget>(d, "SSCheck26")->hide();
        d.resize(d.width() + 20, d.height());
        QApplication::processEvents();
        EXPECT_TRUE(Find<QWidget>(d, "SSCheck26")->isHidden());
        Click(d, "SSOption15");
        ASSERT_EQ(Cfg.DiagramType, 0);
        // The same trick for the emagram, where the resize does bring its gridline check back. It
        // must not touch the diagram type or the tab in front while doing so.
        Find<QWidget>(d, "SSCheck19")->hide();
        d.SSTab1->setCurrentIndex(1);
        d.resize(d.width() + 20, d.height());
        QApplication::processEvents();
        EXPECT_FALSE(Find<QWidget>(d, "SSCheck19")->isHidden());
        EXPECT_TRUE(Find<QRadioButton>(d, "SSOption15")->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(d, "SSOption14")->isChecked());
        EXPECT_EQ(d.SSTab1->currentIndex(), 1);
        Esc(d);
    });
}

TEST_F(DiagramWindowTest, TheSamplesOpenInTheirColoursOnTheDiagramBackground) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    Cfg.DewTraceColor = 65280;
    Cfg.CustomLinePlot[1] = -1;
    // The fixture does not reset the drawing state, so the background number is kept and returned
    // at the end.
    const int16_t back = Draw.BackColorNum;
    Draw.BackColorNum = 0;  // a black diagram
    // grab() paints the control as it would look on the screen, so samples that are drawn and not
    // set as a picture can be read as well. -1 means that there was nothing to read.
    auto pixel = [](QWidget* c, int x, int y) {
        const QImage im = c ? c->grab().toImage() : QImage();
        return im.isNull() ? -1L : platform::FromQColor(im.pixelColor(x, y));
    };
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(3);
        QApplication::processEvents();
        // The two trace samples have to show the stored colours when the window opens, without a
        // click on any colour button.
        EXPECT_EQ(pixel(Find<QWidget>(d, "Line4(1)"), 20, 2), 65280);
        EXPECT_EQ(pixel(Find<QWidget>(d, "Line4(0)"), 20, 2), Cfg.TempTraceColor);
        EXPECT_EQ(Find<QWidget>(d, "Line1Panel(6)")->palette().color(QPalette::Window), QColor(Qt::black));
        // Row 8 lies off the first sample line in row 4, so this pixel shows the background, which
        // has to be the diagram's black. The corner of the example below is read for the same
        // reason.
        const QImage dry = Find<QLabel>(d, "Picture1")->pixmap().toImage();
        EXPECT_EQ(platform::FromQColor(dry.pixelColor(30, 8)), 0);
        const QImage example = Find<QLabel>(d, "Line1Panel(0)")->pixmap().toImage();
        EXPECT_EQ(platform::FromQColor(example.pixelColor(0, 0)), 0);
        Click(d, "SSCommand2");
    });
    Draw.BackColorNum = back;
}

// Works through the Format tab in one opening. Where a setting is changed directly, its check box
// is first set to match, so that the click which follows goes the intended way.
TEST_F(DiagramWindowTest, FormatTabWideBoxRefusalElevationLayerAndBars) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    Screen.ws = 1;
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(0);
        // The refusal comes as a message box, so its OK is queued before the click.
        prompts.answer(platform::answer::OK);
        Click(d, "Option5(1)");
        EXPECT_EQ(Cfg.AnalysesBoxWide, 0);
        EXPECT_TRUE(Find<QRadioButton>(d, "Option5(0)")->isChecked());
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked().back().title, "Screen display limitation");
        // A refused choice changes nothing, so there is nothing to apply and the Tag stays empty.
        EXPECT_EQ(d.Tag, "");

        Cfg.ShadeGroundBlock = 0;
        Find<QCheckBox>(d, "SSCheck28")->setChecked(false);
        // Switching the elevation layer on takes the base to 1050, below the surface, which gives
        // the layer room to be drawn. Switching it off puts the base at the sounding's first level
        // and turns the automatic base on again.
        Click(d, "SSCheck28");
        EXPECT_EQ(Cfg.ShadeGroundBlock, -1);
        EXPECT_FLOAT_EQ(Layout.MBbase, 1050);
        Cfg.AutoMBSelect2 = 0;
        Click(d, "SSCheck28");
        EXPECT_FLOAT_EQ(Layout.MBbase, Snd.PRS(1));
        EXPECT_EQ(Cfg.AutoMBSelect2, -1);

        Find<QCheckBox>(d, "SSCheck6(0)")->setChecked(true);
        // The bars start out ticked, so this click takes them off and greys their radio buttons.
        // The next click brings them back, as the wind choice would otherwise be out of reach.
        Click(d, "SSCheck6(0)");
        EXPECT_EQ(Cfg.StabilityBars, 0);
        EXPECT_FALSE(Enabled(d, "SSOption16(0)"));
        Click(d, "SSCheck6(0)");
        Click(d, "SSOption16(1)");
        EXPECT_EQ(Cfg.BarsMode_s, "Wind");
        // The index of the radio button is the stored mode.
        Click(d, "SSOption4(2)");
        EXPECT_EQ(Cfg.UVWmode, 2);
        Click(d, "SSCommand2");
    });
    // The screen measures are shared by the tests that follow, so they go back to their defaults.
    Screen = {};
}

// Whether the screen is wide is its measure, not the drawing's stretch, which the maximised
// window of one data column sets to 1 on any screen: that window takes the wide analyses box, the
// hodograph at the right of the screen and the second data column on a 1600 x 1000 screen, and
// refuses them on a 1024 x 768 one.
TEST_F(DiagramWindowTest, TheWideChoicesFollowTheMeasuredScreenOnTheMaximisedWindow) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    // Reports a screen of whatever size the test asks for, so both sizes can be tried on one
    // machine.
    struct FixedScreen : ScreenProvider {
        ScreenFacts facts;
        ScreenFacts Facts() const override { return facts; }
    } screen;
    // The former provider is kept, because the local one must be taken out again before it goes
    // out of scope.
    ScreenProvider* kept = SetScreenProvider(&screen);
    SoundingWindow& w = OpenSounding(sample);
    const struct Case {
        int width, height;
        bool wide;
    } cases[] = {{1600, 1000, true}, {1024, 768, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        screen.facts.widthPixels = c.width;
        screen.facts.heightPixels = c.height;
        ASSERT_TRUE(MainView.ResolutionFind);
        // The window is brought to its normal size before the screen is measured anew, then
        // maximised, so the second size starts from the same state as the first.
        w.showNormal();
        QApplication::processEvents();
        MainView.ResolutionFind();
        w.showMaximized();
        QApplication::processEvents();
        // The stretch is 1 on both screens, so whatever differs between the two rounds comes from
        // the measured size.
        ASSERT_EQ(Screen.ws, 1.0f);
        ASSERT_EQ(w.WindowState(), platform::windowstate::Maximized);
        Cfg.AnalysesBoxWide = 0;
        Cfg.ThermoColumns = 1;
        Cfg.PlotHodo = -1;
        Cfg.HodoLocation_s = "Left";
        prompts.clear();
        // On the small screen three refusals are expected and get an OK each. On the wide one no
        // answer is queued, and the list of titles at the end has to be empty.
        if (!c.wide) prompts.answer(platform::answer::OK).answer(platform::answer::OK).answer(platform::answer::OK);
        WhileShown(w, [&](Diagram& d) {
            d.SSTab1->setCurrentIndex(0);
            auto* wideBox = Find<QRadioButton>(d, "Option5(1)");
            QTest::mouseClick(wideBox, Qt::LeftButton, Qt::NoModifier, QPoint(8, wideBox->height() / 2));
            EXPECT_EQ(Cfg.AnalysesBoxWide, c.wide ? -1 : 0);
            // Put back so that the hodograph's choice is judged on its own, without a wide
            // analyses box in the way.
            Cfg.AnalysesBoxWide = 0;
            // The hodograph at the right of the screen, on its own tab.
            auto* right = Find<QRadioButton>(d, "HodoLoc(2)");
            // Looks for the page that holds the button instead of naming a tab number; a mouse
            // click reaches the button only when its page is in front.
            for (int page = 0; page < d.SSTab1->count(); ++page)
                if (d.SSTab1->widget(page)->isAncestorOf(right)) d.SSTab1->setCurrentIndex(page);
            QApplication::processEvents();
            ASSERT_TRUE(right->isEnabled());
            // On its round mark: the caption is shorter than the button is wide.
            QTest::mouseClick(right, Qt::LeftButton, Qt::NoModifier, QPoint(8, right->height() / 2));
            EXPECT_EQ(Cfg.HodoLocation_s, c.wide ? "Wide" : "Left");
            Cfg.HodoLocation_s = "Left";
            Click(d, "SSCommand2");
        });
        // The Columns button of the data display selector.
        bool clicked = false;
        // ShowThermoList holds the test until the selector closes, so the click has to be waiting
        // on a timer. Unloading the selector afterwards lets the call return.
        QTimer::singleShot(10, [&clicked] {
            auto* list = dynamic_cast<ThermoList*>(platform::Forms::Find("ThermoList"));
            if (!list) return;
            QTest::mouseClick(list->SSCommand[12], Qt::LeftButton);
            clicked = true;
            platform::Forms::Unload("ThermoList");
        });
        ShowThermoList();
        EXPECT_TRUE(clicked);
        EXPECT_EQ(Cfg.ThermoColumns, c.wide ? 2 : 1);
        std::vector<std::string> titles;
        // The titles are compared as a list, so the number of questions and their order count
        // along with the wording.
        for (const auto& a : prompts.asked()) titles.push_back(a.title);
        EXPECT_EQ(titles, c.wide ? std::vector<std::string>{}
                                 : (std::vector<std::string>{"Screen display limitation", "No widescreen monitor",
                                                             "No widescreen monitor"}));
    }
    SetScreenProvider(kept);
    Screen = {};
}

// A tephigram takes away the reference-line rows and sets its own top and scaling; choosing a
// skew-T afterwards brings the rows back and the range controls show what the tephigram set.
TEST_F(DiagramWindowTest, TheTephigramHidesTheReferenceLinesAndSkewTShowsItsChangedRange) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // Both range settings start out as the user's own, top by hand and scaling MANUAL, so that the
    // change made by the tephigram can be seen in the controls.
    Cfg.AutoMBSelect = 0;
    Cfg.TempGridScaling_s = "MANUAL";
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(0);
        EXPECT_FALSE(Find<QCheckBox>(d, "SSCheck7")->isChecked());
        Click(d, "SSOption36");
        EXPECT_EQ(Cfg.DiagramType, 2);
        for (const char* row : {"SSFrame41", "SSFrame44", "SSFrame47", "SSFrame51(0)", "SSFrame51(5)"})
            EXPECT_TRUE(Find<QWidget>(d, row)->isHidden()) << row;
        // Back to the skew-T: the rows return, but the automatic top and the first scaling choice
        // are now marked. The controls have to show what the settings have become and not what
        // they were at the opening.
        Click(d, "SSOption14");
        EXPECT_EQ(Cfg.DiagramType, 1);
        for (const char* row : {"SSFrame41", "SSFrame44", "SSFrame47", "SSFrame51(0)", "SSFrame51(5)"})
            EXPECT_FALSE(Find<QWidget>(d, row)->isHidden()) << row;
        EXPECT_TRUE(Find<QCheckBox>(d, "SSCheck7")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(d, "SSOption12(0)")->isChecked());
        Click(d, "SSCommand2");
    });
}

TEST_F(DiagramWindowTest, AnalysesDataTypeEnablesItsGroupAndTheCustomButtonCountsItsParameters) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // Room for 25 items makes the button say 24. It is set before the window opens, as the caption
    // is made then.
    ThermoBox.ThermoItems.redim(25);
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(4);
        EXPECT_EQ(Find<QPushButton>(d, "SSCommand12")->text().toStdString(), "Custom Data Displays (24)");
        // The custom button belongs to the custom display type, so it stays greyed until
        // SSOption46 chooses type 2; the classic group's checks are greyed in turn.
        EXPECT_FALSE(Enabled(d, "SSCommand12"));
        Click(d, "SSOption46");
        EXPECT_EQ(Cfg.ThermoDisplayType, 2);
        EXPECT_TRUE(Enabled(d, "SSCommand12"));
        EXPECT_FALSE(Enabled(d, "SSCheck13"));
        // A check from a third group has to go grey when its units are not the ones chosen.
        Click(d, "SSOption54");
        EXPECT_FALSE(Enabled(d, "SSCheck36"));
        Click(d, "SSOption45");
        Click(d, "SSCheck13");
        EXPECT_EQ(Cfg.ThermoMain, 0);
        EXPECT_TRUE(Find<QWidget>(d, "SSCheck16")->isHidden());
        // The catalogue road: the selector opens over the window, then the choice is applied
        // and the window shows the Analyses Data tab.
        ThermoBox = {};
        bool catalogue = false;
        // Looks again until the selector stands open and active (a loaded machine may be slow to
        // show it; closing it before its activation arrived leaves Qt an activation of a window
        // that is gone).
        int looks = 0;
        std::function<void()> closeCatalogue = [&] {
            auto* list = platform::Forms::Find("ThermoList");
            // Being active is asked for during the first hundred looks, about a second. After that
            // being visible is enough, so a machine that never reports the activation does not
            // stop the test.
            if (list && list->isVisible() && (QApplication::activeWindow() == list || looks > 100)) {
                catalogue = true;
                platform::Forms::Unload("ThermoList");
            } else if (++looks < 1000) {
                QTimer::singleShot(10, closeCatalogue);
            }
        };
        // Armed before the button is pressed, since the selector holds the click until it is
        // closed.
        QTimer::singleShot(10, closeCatalogue);
        Click(d, "SSOption46");
        Click(d, "SSCommand12");
        EXPECT_TRUE(catalogue);
        // The choice made in the selector has already been applied, so the window is in the same
        // state as after its own Apply button.
        EXPECT_EQ(d.Tag, "UNDO");
        EXPECT_EQ(d.SSTab1->currentIndex(), 4);
        Click(d, "SSOption45");
        Click(d, "SSOption50");
        EXPECT_EQ(Cfg.PTunits, "C");
        Click(d, "SSCommand6");
        Click(d, "SSCommand4");
        // The potential-temperature unit is outside the Undo copy.
        EXPECT_EQ(Cfg.PTunits, "C");
        Click(d, "SSCommand2");
    });
    ThermoBox = {};
}

// The cases run in one opening and build on each other: each starts with the logo the one before
// has left. The chooser has to keep the old logo for a file that is no picture, and drop it for a
// file that does not exist.
TEST_F(DiagramWindowTest, TheLogoChooserRefusesWhatIsNoPictureAndDropsAMissingFile) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    // A small picture of an unusual shape, so that its size can be recognised in the main window
    // later.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    const std::string opening = dir.file("opening.png"), chosen = dir.file("chosen.bmp");
    ASSERT_TRUE(red.save(QString::fromStdString(opening)));
    ASSERT_TRUE(red.save(QString::fromStdString(chosen)));
    const std::string text = dir.write("notes.txt", "not a picture\r\n");
    Cfg.LogoImage = -1;
    Cfg.LogoFile_s = opening;
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(6);
        auto logoText = [&] { return Find<QLineEdit>(d, "Text8")->text().toStdString(); };
        struct Case {
            std::string pick;  // "" cancels the dialog
            const char* warning;
            std::string logo;
            int16_t logoImage;
        } cases[] = {
            {text, "Bad image file", opening, -1},
            {chosen, "", chosen, -1},
            {"", "", "", -1},  // cancelled: the path empties, the logo stays switched on
            {dir.file("gone.png"), "", "", 0},
        };
        for (const Case& c : cases) {
            // The questions collect over the whole test, so the number asked so far marks where
            // this case begins.
            const size_t before = prompts.asked().size();
            // An empty list is a cancelled dialog.
            prompts.answerFiles(c.pick.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.pick});
            if (*c.warning) prompts.answer(platform::answer::OK);
            Click(d, "SSCommand29");
            std::string warned;
            // File dialogs are recorded along with message boxes, so only the latter are read for
            // the warning.
            for (size_t i = before; i < prompts.asked().size(); ++i)
                if (prompts.asked()[i].kind == "MsgBox") warned = prompts.asked()[i].title;
            EXPECT_EQ(warned, c.warning) << c.pick;
            EXPECT_EQ(Cfg.LogoFile_s, c.logo) << c.pick;
            EXPECT_EQ(logoText(), c.logo) << c.pick;
            EXPECT_EQ(Cfg.LogoImage, c.logoImage) << c.pick;
        }
        // The missing file has switched the logo off, and its file button is greyed until the
        // check is ticked again.
        EXPECT_FALSE(Find<QCheckBox>(d, "SSCheck22")->isChecked());
        EXPECT_FALSE(Enabled(d, "SSCommand29"));
        Click(d, "SSCheck22");
        prompts.answerFiles({chosen});
        Click(d, "SSCommand29");
        Click(d, "SSCommand6");
    });
    auto* logo = w.findChild<QLabel*>("Image2");
    ASSERT_NE(logo, nullptr);
    // Asks whether the label would be seen if the main window is, which does not depend on how the
    // window itself is shown.
    EXPECT_TRUE(logo->isVisibleTo(&w));
    EXPECT_EQ(logo->pixmap().size(), QSize(40, 20));
    // A logo file that no longer reads as a picture at the redraw gives an empty logo.
    Cfg.LogoFile_s = text;
    WhileShown(w, [&](Diagram& d) {
        // Changing the diagram type is there to enable Apply, and Apply makes the redraw that
        // reads the logo file again.
        Click(d, "SSOption15");
        Click(d, "SSCommand6");
    });
    EXPECT_TRUE(logo->pixmap().isNull());
}

TEST_F(DiagramWindowTest, TheMetarCheckSwitchesTheCloudSchemeOnAndIsRefusedInCfrlMode) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // Both obstacles are put in place: the cloud scheme is off and the dual scale on. One click
    // then has to clear both, with a message for each in that order.
    Pgm.VICAPSmode = 0;
    Cfg.TempDualScale = -1;
    WhileShown(w, [&](Diagram& d) {
        d.SSTab1->setCurrentIndex(6);
        const size_t before = prompts.asked().size();
        prompts.answer(platform::answer::OK).answer(platform::answer::OK);
        Click(d, "SSCheck38(1)");
        ASSERT_EQ(prompts.asked().size(), before + 2);
        EXPECT_NE(prompts.asked()[before].text.find("VICAPS"), std::string::npos);
        EXPECT_NE(prompts.asked()[before + 1].text.find("Dual-Scale"), std::string::npos);
        EXPECT_EQ(Pgm.VICAPSmode, -1);
        EXPECT_EQ(Cfg.TempDualScale, 0);
        EXPECT_EQ(Cfg.ShowMETAR, -1);
        // Switching the check off needs no message, so no answer is queued for it.
        Click(d, "SSCheck38(1)");
        EXPECT_EQ(Cfg.ShowMETAR, 0);
        // In this mode the check is refused instead of adjusting the other settings: one message,
        // and both the setting and the mark stay off.
        Pgm.CFRLmode = -1;
        prompts.answer(platform::answer::OK);
        Click(d, "SSCheck38(1)");
        EXPECT_EQ(prompts.asked().back().title, "Turn the CFRL option OFF");
        EXPECT_EQ(Cfg.ShowMETAR, 0);
        EXPECT_FALSE(Find<QCheckBox>(d, "SSCheck38(1)")->isChecked());
        // The ISA check enables its bands.
        Click(d, "SSCheck4");
        EXPECT_EQ(Cfg.ICAOLine, -1);
        EXPECT_TRUE(Enabled(d, "Option4(2)"));
        // The button's index is the stored spacing of the bands.
        Click(d, "Option4(2)");
        EXPECT_EQ(Cfg.ICAOEvery, 2);
        Click(d, "SSCommand2");
    });
}

// The data-display selector's Options button opens this window on the Analyses Data tab, and its
// severe-weather button closes the selector and opens the severe table.
TEST_F(DiagramWindowTest, TheSelectorsButtonsOpenTheAnalysesDataTabAndTheSevereTable) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    (void)w;
    // The window is told to open on tab 1, so the 4 found at the end must come from the selector's
    // button.
    DiagramWin.DiagramLastTab = 1;
    int tab = -1;
    bool severe = false, selectorClosed = false;
    int looks = 0;
    auto shown = [](const char* form) {
        platform::Form* f = platform::Forms::Find(form);
        return f && f->isVisible() ? f : nullptr;
    };
    // One look every 10 ms: the selector's buttons, then the windows they open.
    std::function<void()> look = [&] {
        if (++looks > 1000) {
            platform::Forms::Unload("ThermoList");  // no window came: the test ends
            return;
        }
        // The windows opened by the selector are looked for before the selector itself, since it
        // may still be visible behind them and would otherwise be found first.
        if (auto* d = dynamic_cast<Diagram*>(shown("Diagram"))) {
            tab = d->SSTab1->currentIndex();
            Click(*d, "SSCommand2");
        } else if (auto* table = shown("Severe")) {
            severe = true;
            selectorClosed = !shown("ThermoList");
            // Closing the severe table ends the walk: the return leaves no further look waiting.
            if (auto* b = table->findChild<QPushButton*>("SSCommand2")) b->click();
            return;
        } else if (auto* list = shown("ThermoList")) {
            // No tab has been seen in the first round, so the Options button is pressed; once its
            // window has been visited, the severe-weather button follows.
            const char* button = tab < 0 ? "SSCommand11" : "SSCommand9";
            if (auto* b = list->findChild<QPushButton*>(button)) {
                // The next look is set before the click, because the window the button opens may
                // hold the click until it is closed, and something has to close it.
                QTimer::singleShot(10, look);
                b->click();
                return;
            }
        }
        QTimer::singleShot(10, look);
    };
    QTimer::singleShot(10, look);
    ShowThermoList();
    EXPECT_EQ(tab, 4);
    EXPECT_TRUE(severe);
    EXPECT_TRUE(selectorClosed);
    platform::Forms::Unload("ThermoList");
    platform::Forms::Unload("Severe");
}

// A button's or label's text as the user reads it: "&&" shows one ampersand, a single "&" only
// marks the access key.
std::string ShownText(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // Steps over the marker and takes the character after it: "Shafts && Feathers" gives
        // "Shafts & Feathers" and "&Open" gives "Open". An ampersand at the very end has no
        // character after it and is kept.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return platform::FromQString(shown);
}

// The first visible control of `top` that lies outside its parent, as "name (x,y w x h) in
// parent (w x h)"; empty when every one fits.
std::string Overflowing(const QWidget& top) {
    // findChildren goes through all levels, so a control deep inside nested frames is looked at as
    // well.
    for (const QWidget* c : top.findChildren<QWidget*>()) {
        const QWidget* parent = c->parentWidget();
        // Hidden controls take no room that matters, and a child that is a window of its own is
        // not placed inside its parent.
        if (!parent || !c->isVisibleTo(&top) || c->isWindow()) continue;
        // A scrolled page and its viewport are the scroll area's own business.
        if (qobject_cast<const QScrollArea*>(parent) || qobject_cast<const QScrollArea*>(parent->parentWidget())) continue;
        // The geometry is given in the parent's coordinates, and so is the parent's own rectangle
        // from 0,0, so the two can be compared directly.
        if (!parent->rect().contains(c->geometry()))
            return c->objectName().toStdString() + " (" + std::to_string(c->x()) + "," + std::to_string(c->y()) + " " +
                   std::to_string(c->width()) + " x " + std::to_string(c->height()) + ") in " +
                   parent->objectName().toStdString() + " (" + std::to_string(parent->width()) + " x " +
                   std::to_string(parent->height()) + ")";
    }
    return {};
}

// What the frames of the option window and of the lidar window are titled, and what the
// controls say and tip, read from the windows themselves; every control still lies inside its
// parent on every tab with the titles in place.
TEST_F(DiagramWindowTest, FramesCarryTheirTitlesAndControlsTheirTextsAndTips) {
    // Tells which of a control's texts is meant, since some controls appear in the table once for
    // their caption and once for their tip.
    enum What { Title, Text, Tip };
    struct Shown {
        const char* window;
        const char* name;
        What what;
        const char* expected;
    };
    const Shown rows[] = {
        // Format tab
        {"Diagram", "SSFrame27", Title, "Cursor Data"},
        {"Diagram", "SSCheck8", Tip, "Enables wind plot depiction"},
        {"Diagram", "SSCheck10", Tip, "Draws & labels surface sounding position"},
        {"Diagram", "SSCheck25", Tip, "Plots all standard TTAA pressure reference levels"},
        {"Diagram", "SSCheck25", Text, " Always draw 925, 850, 250, 150 hPa pressure lines"},
        // Pres & Temp tab
        {"Diagram", "SSPanel1", Tip, "Select upper limit of sounding diagram"},
        {"Diagram", "SSCheck7", Tip, "Automatically selects top pressure level"},
        {"Diagram", "SSPanel5", Tip, "Select lower limit of sounding diagram"},
        {"Diagram", "SSCheck35", Tip, "Automatically selects base pressure level"},
        {"Diagram", "SSOption9(0)", Tip, "Celsius temperature scale"},
        {"Diagram", "SSOption9(1)", Tip, "Fahrenheit temperature scale"},
        {"Diagram", "SSOption9(2)", Tip, "Kelvin temperature scale"},
        {"Diagram", "SSCheck24", Tip, "Displays both scales"},
        {"Diagram", "SSOption8(0)", Tip, "Presets temperature scale interval"},
        {"Diagram", "SSOption8(1)", Tip, "Presets temperature scale interval"},
        {"Diagram", "SSPanel2", Tip, "Sets minimum temperature (left)"},
        {"Diagram", "SSPanel3", Tip, "Sets maximum temperature (right)"},
        // Adiabats tab
        {"Diagram", "AdiabatsHeading", Text, "Adiabats"},
        {"Diagram", "MixingRatiosHeading", Text, "Mixing Ratios"},
        {"Diagram", "HighlightHeading", Text, "--------- Plot and highlight a user-specified reference line ---------"},
        // Sounding Data tab
        {"Diagram", "SSFrame26", Title, "T/Td Lines"},
        {"Diagram", "SSFrame24", Title, "T/Td Plots"},
        {"Diagram", "SSFrame25(0)", Title, "Wind Plots"},
        {"Diagram", "SSFrame25(1)", Title, "Wind Display"},
        {"Diagram", "SSFrame25(2)", Title, "Wind Speed"},
        {"Diagram", "SSFrame25(3)", Title, "Wind Plot Orientation"},
        {"Diagram", "SSOption34(0)", Text, " Shafts & Feathers"},
        // Analyses Data tab
        {"Diagram", "SSFrame36", Title, "Data displayed in upper-right sounding diagram"},
        {"Diagram", "SSFrame28", Title, "Classic Displays"},
        {"Diagram", "SSCheck17", Text, " Energy (CAPE) & Helicity indices. "},
        {"Diagram", "SSFrame19", Title, "Heights"},
        {"Diagram", "SSFrame30", Title, "Units"},
        {"Diagram", "SSOption37", Tip, "Metric data units"},
        {"Diagram", "SSOption38", Tip, "English data units"},
        {"Diagram", "SSOption38", Text, " English "},
        {"Diagram", "SSFrame50", Title, "PT / ePT Units"},
        {"Diagram", "Label20", Text, "cursor Parcel Data box"},
        // Displays tab
        {"Diagram", "SSCheck38(4)", Text, " Add UTC Time Offset (Local Day & Time) text."},
        {"Diagram", "SSFrame18", Title, "Standard Atmosphere"},
        {"Diagram", "SSFrame10", Title, "+/-"},
        {"Diagram", "Frame2", Title, "Logo display"},
        // Hodograph tab
        {"Diagram", "SSFrame33(0)", Title, "Plot Location"},
        {"Diagram", "SSFrame32", Title, " Axes Origin"},
        {"Diagram", "SSFrame34", Title, "Range"},
        {"Diagram", "Label28(0)", Text, "km, AGL"},
        {"Diagram", "SSFrame35", Title, " Axes Scaling"},
        {"Diagram", "SSFrame33(1)", Title, "Data Dots"},
        // The lidar scan window's vertical-wind frame
        {kLidarWindowName, "wndTool", Title, "Vertical Component"},
    };
    // The pressure-line caption carries the unit of the preferences, and the row for it expects
    // hPa, so the unit is set before the window is loaded.
    Pgm.PressureUnits_s = "hPa";
    RegisterLidarWindow();
    platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    // Shown without blocking, so that the table can be worked through in a plain loop with the
    // windows up.
    platform::Forms::Show("Diagram", false);
    platform::Forms::Load(kLidarWindowName);
    QApplication::processEvents();
    for (const Shown& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " " + r.name);
        platform::Form* window = platform::Forms::Find(r.window);
        ASSERT_NE(window, nullptr);
        QWidget* c = window->findChild<QWidget*>(r.name);
        if (!c) {
            // A missing control fails its own row and the loop goes on, so one run reports the
            // other rows too.
            ADD_FAILURE() << "no such control";
            continue;
        }
        std::string read;
        if (r.what == Tip) {
            read = platform::FromQString(c->toolTip());
        } else if (r.what == Title) {
            // Only a group box can carry a title. Any other widget gives a text that matches no
            // row, which turns a wrong kind of frame into a readable failure.
            auto* frame = qobject_cast<QGroupBox*>(c);
            read = frame ? ShownText(frame->title()) : "(not a titled frame)";
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            read = ShownText(b->text());
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            read = ShownText(l->text());
        }
        EXPECT_EQ(read, r.expected);
    }
    auto* d = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"));
    ASSERT_NE(d, nullptr);
    // Controls on a tab that is not in front are not visible and would be passed over, so each tab
    // is brought forward and its layout finished before looking.
    for (int tab = 0; tab < d->SSTab1->count(); ++tab) {
        d->SSTab1->setCurrentIndex(tab);
        QApplication::processEvents();
        EXPECT_EQ(Overflowing(*d), "") << "tab " << tab;
    }
    platform::Forms::Unload(kLidarWindowName);
}

// ---- The severe-weather table -------------------------------------------------------------------

TEST(SevereTableRules, DirectionWindowCheck) {
    // The two messages used more than once; the others stand in full beside their case.
    const std::string integer = "Except for the plus sign (+), the Wind Direction range can only contain integer values.";
    const std::string range = "Wind Direction numeric values must be between 0 and 360.";
    // The cases also fix the order of the checks: 90,5 has no plus sign either, but the comma is
    // reported. Both limits are included, as 0+360 shows. +100 has nothing before the plus and is
    // refused, 10++5 passes because its second part may have a sign of its own, and a number too
    // long for an int is reported as out of range.
    const std::pair<const char*, std::string> cases[] = {
        {"350+20", "good"},
        {"0+360", "good"},
        {"10++5", "good"},
        {"10+20+30", integer},
        {"+100", integer},
        {"361+10", range},
        {"10+361", range},
        {"10+99999999999999", range},
        {"90.5+10", "Wind direction range can not include the period (.) character."},
        {"90,5", "Wind direction range can not include the comma (,) character."},
        {"-5+10", "Wind direction range can not include the dash (-) character."},
        {"200", "The Direction range must contain a plus (+) character.\r\n\r\nFor example, a range of 200 to 300 "
                "degrees is: 200+100"},
    };
    for (const auto& [text, answer] : cases) EXPECT_EQ(severe::ValidateDIR(text), answer) << text;
}

TEST(SevereTableRules, OrientationAndTheDefaultsPassTheOrderingRule) {
    // The two LFC names differ by a single space before the dash and have opposite orientations.
    EXPECT_FALSE(severe::SmallerIsStronger("LFC - Level of Free Convection (mb)"));
    EXPECT_TRUE(severe::SmallerIsStronger("LFC-LCL height (m)"));
    EXPECT_TRUE(severe::SmallerIsStronger("SI - Showalter Index"));
    EXPECT_FALSE(severe::SmallerIsStronger("SCP - Supercell Composite Parameter"));
    // With this word set GetTable fills in the default thresholds, so the ordering rule is tried
    // on them and on no stored file.
    Words.MSG = "RestoreTable";
    GetTable();
    EXPECT_TRUE(severe::OrderProblems().empty());
    // 0.75 inches is 1.905 cm and is shown as 1.91; 0.25 inches is 0.635 cm and is shown as .64,
    // without a zero before the point.
    EXPECT_EQ(severe::HailText(0.75 * 2.54), "1.91");
    EXPECT_EQ(severe::HailText(0.25 * 2.54), ".64");
    Svr = {};
}

class SevereWindowTest : public DiagramWindowTest {
protected:
    // Runs the main window's Severe Weather Table; `inside` runs once the table shows.
    void WhileTable(SoundingWindow& w, const std::function<void(Severe&)>& inside) {
        // Works like the options window's helper: the menu command holds the test, and a timer
        // looks every 10 ms until the table is visible.
        bool seen = false;
        std::function<void()> look = [&] {
            auto* f = dynamic_cast<Severe*>(platform::Forms::Find("Severe"));
            if (!f || !f->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*f);
            // The callback may have closed the table with OK or Cancel, which unloads the form, so
            // it is looked up by name again and the pointer from before is not used.
            if (platform::Forms::IsLoaded("Severe")) platform::Forms::Unload("Severe");
        };
        QTimer::singleShot(10, look);
        QAction* a = platform::FindMenuItem(&w, "mnuSevere");
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_TRUE(seen);
    }
    // The boxes are made in numbered series; -1 is for those that stand alone, such as the
    // direction windows.
    static QLineEdit* Edit(Severe& s, const std::string& name, int index = -1) {
        auto* e = dynamic_cast<QLineEdit*>(s.Box(name, index));
        EXPECT_NE(e, nullptr) << name << index;
        return e;
    }
    static void Press(QWidget* w, const char* name) {
        if (auto* b = w->findChild<QPushButton*>(name)) b->click();
    }
    // The table's file lies in the temporary configuration folder, so reading it shows exactly
    // what the test's windows have written.
    std::string TableFile() const { return Paths.DriveConfigs + "VELT0.TBL"; }
};

// The two tabs have different rules for weights: the first takes -3 as it is, while the second
// holds its weights between 0 and 10, changing -3 to 0 and 12 to 10 while the text is being set.
TEST_F(SevereWindowTest, AWeightStoredByOkIsReadBackAndWeightsAreClampedByTab) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    WhileTable(w, [&](Severe& s) {
        Edit(s, "Text1", 1)->setText("7");
        Edit(s, "Text1", 2)->setText("-3");
        EXPECT_EQ(Edit(s, "Text1", 2)->text().toStdString(), "-3");
        Edit(s, "Text6", 1)->setText("-3");
        EXPECT_EQ(Edit(s, "Text6", 1)->text().toStdString(), "0");
        Edit(s, "Text6", 2)->setText("12");
        EXPECT_EQ(Edit(s, "Text6", 2)->text().toStdString(), "10");
        // OK stores the table and unloads the window, unlike the options window, which is just
        // hidden.
        Press(&s, "SSCommand1");
        EXPECT_FALSE(platform::Forms::IsLoaded("Severe"));
    });
    EXPECT_EQ(SevereWin.OptionsChanged, -1);
    // The table in memory is emptied, so the weights checked below can have come only from the
    // file.
    Svr = {};
    GetTable();
    EXPECT_EQ(Svr.SvrWxWeight[1], 7);
    // Box 2 of the second tab is row 29, as the first tab holds rows 1 to 27.
    EXPECT_EQ(Svr.SvrWxWeight[29], 10);
}

// Each threshold box shows the stored 32-bit number as it is written (".1", not the digits of
// its double-precision widening), on both tabs and in the outer boxes of the four-value row.
TEST_F(SevereWindowTest, TheThresholdBoxesShowTheStoredNumbers) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // Rows from both tabs, chosen so that fractions, negative numbers and whole numbers all occur.
    // 0.1 and 0.15 have no exact binary form, so a careless conversion would show a long tail of
    // digits.
    const struct {
        int row;
        const char *left, *right;
    } rows[] = {{1, "55", "85"},   {7, "7.5", "8.5"},   {28, "-3", "-5"},   {29, ".5", "1"},
                {30, ".1", ".3"},  {46, ".15", ".25"},  {50, "7000", "9000"}};
    WhileTable(w, [&](Severe& s) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row);
            // The first 27 rows are on the first tab in Text2 and Text3. The others are on the
            // second in Text7 and Text8 and count from 1 again, so row 46 is box 19.
            const bool first = r.row <= 27;
            const int k = first ? r.row : r.row - 27;
            EXPECT_EQ(Edit(s, first ? "Text2" : "Text7", k)->text().toStdString(), r.left);
            EXPECT_EQ(Edit(s, first ? "Text3" : "Text8", k)->text().toStdString(), r.right);
        }
        EXPECT_EQ(Edit(s, "Text9")->text().toStdString(), "5000");
        EXPECT_EQ(Edit(s, "Text10")->text().toStdString(), "11000");
        Press(&s, "SSCommand2");
    });
}

TEST_F(SevereWindowTest, ThresholdsInTheWrongOrderAreRefusedRowByRow) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    GetTable();
    // The file's contents before the window opens, to be compared byte for byte at the end.
    const std::string stored = test::ReadAll(TableFile());
    WhileTable(w, [&](Severe& s) {
        // Row 1 holds 55 and 85 by default, so 90 on the left is above its right value. Row 11 has
        // the opposite orientation, and 0 on its left is below its right value.
        Edit(s, "Text2", 1)->setText("90");  // 200 mb speed: larger is stronger
        Edit(s, "Text2", 11)->setText("0");  // CAP: smaller is stronger
        // One OK for each wrong row, as the messages come one after the other.
        prompts.answer(platform::answer::OK).answer(platform::answer::OK);
        Press(&s, "SSCommand1");
        EXPECT_TRUE(platform::Forms::IsLoaded("Severe"));
        std::vector<platform::AskedQuestion> boxes;
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") boxes.push_back(q);
        ASSERT_EQ(boxes.size(), 2u);
        // The messages follow the order of the rows, so the wind speed of row 1 comes before the
        // CAP of row 11.
        EXPECT_NE(boxes[0].text.find("200 mb Wind Speed"), std::string::npos);
        EXPECT_NE(boxes[1].text.find("CAP Strength"), std::string::npos);
        EXPECT_EQ(boxes[0].title, "Threshold value problem");
        EXPECT_EQ(boxes[1].title, "Threshold value problem");
        Press(&s, "SSCommand2");
    });
    // A refused OK has to leave the file alone, and so does the Cancel that follows.
    EXPECT_EQ(test::ReadAll(TableFile()), stored);
}

TEST_F(SevereWindowTest, MetricHailShowsCentimetresAndRestoreThenCancelLeavesTheFile) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    GetTable();
    // A weight that is not the default is saved first, so that the restore button has something to
    // change and the file something to lose.
    Svr.SvrWxWeight[3] = 4;
    SaveTable();
    const std::string stored = test::ReadAll(TableFile());
    // With metric units the hail row is shown in centimetres, while the table itself stays in
    // inches.
    Cfg.ThermoUnits_s = "M";
    const int hail = severe::HailRow();
    ASSERT_EQ(hail, 20);
    WhileTable(w, [&](Severe& s) {
        EXPECT_EQ(Edit(s, "Text2", hail)->text().toStdString(), ".64");
        EXPECT_EQ(Edit(s, "Text3", hail)->text().toStdString(), "1.91");
        Press(&s, "SSCommand3");
        // Restoring works on the table in memory at once, before OK or Cancel.
        EXPECT_EQ(Svr.SvrWxWeight[3], 1);
        Press(&s, "SSCommand2");
    });
    // After the window has closed the hail row must be in inches again; .64 or 1.91 left here
    // would be multiplied a second time at the next opening.
    EXPECT_FLOAT_EQ(Svr.SvrWxLow[hail], 0.25f);
    EXPECT_FLOAT_EQ(Svr.SvrWxHigh[hail], 0.75f);
    // Cancel does not take the restored weight back from memory; it leaves only the file as it
    // was, with its 4.
    EXPECT_EQ(Svr.SvrWxWeight[3], 1);
    EXPECT_EQ(test::ReadAll(TableFile()), stored);
}

TEST_F(SevereWindowTest, ClassColoursFollowTheirPrintSwitchAndTheClassicDisplaysDisableThem) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    // Paints the colour box and reads its middle pixel, away from any border. -1 is for a box that
    // does not exist.
    auto swatch = [](Severe& s, const char* name) {
        QWidget* p = s.Box(name);
        EXPECT_NE(p, nullptr) << name;
        if (!p) return -1L;
        const QImage im = p->grab().toImage();
        return platform::FromQColor(im.pixelColor(im.width() / 2, im.height() / 2));
    };
    // Type 2 is the custom display, where the class colours can be chosen; type 1 further down is
    // a classic display, where they cannot.
    Cfg.ThermoDisplayType = 2;
    WhileTable(w, [&](Severe& s) {
        EXPECT_EQ(swatch(s, "Picture1"), 255);
        EXPECT_EQ(swatch(s, "Picture2"), 12452030);
        EXPECT_EQ(swatch(s, "Picture3"), 16711680);
        EXPECT_FALSE(s.Box("Command1")->isEnabled());
        // Setting the check from code still sends its toggled signal, so the window reacts as it
        // would to a click. The first class's two buttons come alive and the next class's stay
        // greyed.
        static_cast<QCheckBox*>(s.Box("SSCheck1"))->setChecked(true);
        EXPECT_TRUE(s.Box("Command1")->isEnabled());
        EXPECT_TRUE(s.Box("Command2")->isEnabled());
        EXPECT_FALSE(s.Box("Command3")->isEnabled());
        // Green is picked, then a cancelled dialog keeps it, then Command2 brings back the default
        // red. Command2 asks nothing, so an answer is queued for Command1 alone.
        const struct {
            const char* button;
            std::optional<long> answer;
            int32_t stored;
        } steps[] = {{"Command1", 65280, 65280}, {"Command1", std::nullopt, 65280}, {"Command2", std::nullopt, 255}};
        for (const auto& st : steps) {
            if (std::string(st.button) == "Command1") prompts.answerColor(st.answer);
            Press(&s, st.button);
            EXPECT_EQ(Svr.SvrColorStrong, st.stored) << st.button;
            EXPECT_EQ(swatch(s, "Picture1"), st.stored) << st.button;
        }
        static_cast<QCheckBox*>(s.Box("SSCheck1"))->setChecked(false);
        EXPECT_FALSE(s.Box("Command1")->isEnabled());
        Press(&s, "SSCommand2");
    });
    // The print switch is saved as on before the second opening, so the check has to show it
    // ticked although the classic display does not let it be changed.
    Svr.SvrColorStrongOn = -1;
    SaveTable();
    Cfg.ThermoDisplayType = 1;
    WhileTable(w, [&](Severe& s) {
        EXPECT_TRUE(static_cast<QCheckBox*>(s.Box("SSCheck1"))->isChecked());
        for (const char* b : {"SSCheck1", "Command1", "Command2", "Command3", "Command6"})
            EXPECT_FALSE(s.Box(b)->isEnabled()) << b;
        EXPECT_FALSE(s.Box("lblClassic")->isHidden());
        Press(&s, "SSCommand2");
    });
}

TEST_F(SevereWindowTest, ABadDirectionWindowLeftByEscAdmitsEveryDirectionAndTheCustomButtonOpensTheSelector) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    WhileTable(w, [&](Severe& s) {
        Edit(s, "txt500")->setText("90.5+10");
        Edit(s, "txt700")->setText("350+20");
        // The text goes into the table as typed, even when it is no valid window; the check comes
        // later.
        EXPECT_EQ(Svr.DirRange500_s, "90.5+10");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(s.SSTab1, &esc);
        EXPECT_FALSE(platform::Forms::IsLoaded("Severe") && s.isVisible());
    });
    // On leaving, the window that cannot be read becomes 0+360, which admits every direction,
    // while the valid one beside it is kept.
    EXPECT_EQ(Svr.DirRange500_s, "0+360");
    EXPECT_EQ(Svr.DirRange700_s, "350+20");
    // The file was never written: reading the table again gives the stored windows.
    GetTable();
    EXPECT_EQ(Svr.DirRange500_s, "0+360");
    EXPECT_EQ(Svr.DirRange700_s, "0+360");

    bool catalogue = false;
    int looks = 0;
    std::function<void()> closeCatalogue = [&] {
        auto* list = platform::Forms::Find("ThermoList");
        if (list && list->isVisible()) {
            // Noted at the moment the selector shows: by then the severe table must be unloaded or
            // at least out of sight.
            catalogue = !platform::Forms::IsLoaded("Severe") || !platform::Forms::Find("Severe")->isVisible();
            platform::Forms::Unload("ThermoList");
        } else if (++looks < 1000) {
            QTimer::singleShot(10, closeCatalogue);
        }
    };
    WhileTable(w, [&](Severe& s) {
        EXPECT_FALSE(s.Box("SSCommand9")->isHidden());
        // Armed before the press, as the selector may hold it until it is closed.
        QTimer::singleShot(10, closeCatalogue);
        Press(&s, "SSCommand9");
    });
    EXPECT_TRUE(catalogue);
    EXPECT_FALSE(platform::Forms::IsLoaded("Severe"));
    // In scanner mode (with few enough scanner rows to close) the button is not offered.
    for (int n = 1; n <= Svr.SvrWxNum; ++n) Svr.SvrWxScan[n] = 0;
    SaveTable();
    Modes.ScanMode = -1;
    // This opening does not go through the menu, so the checks wait on a single timer inside the
    // modal window.
    QTimer::singleShot(10, [&] {
        auto* s = dynamic_cast<Severe*>(platform::Forms::Find("Severe"));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Box("SSCommand9")->isHidden());
        Press(s, "SSCommand2");
    });
    platform::Forms::Show("Severe", true);
    Modes.ScanMode = 0;
}

TEST_F(SevereWindowTest, EnterMovesDownTheTabAndABadDirectionWindowIsReported) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    WhileTable(w, [&](Severe& s) {
        s.SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
        // Box 25 is the last of its column on the second tab, so Enter has to go round to the
        // first box.
        auto* last = Edit(s, "Text7", 25);
        // The focus is set and the events run before the key is sent, because the result is judged
        // by where the focus ends up.
        last->setFocus();
        QApplication::processEvents();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(last, &enter);
        EXPECT_EQ(QApplication::focusWidget(), Edit(s, "Text7", 1));
        s.SSTab1->setCurrentIndex(0);
        QApplication::processEvents();
        auto* dir = Edit(s, "txt500");
        dir->setFocus();
        dir->setText("90.5+10");
        prompts.answer(platform::answer::OK);
        // Sent by hand, because a text set from code does not count as finished editing, and that
        // signal is what starts the check.
        emit dir->editingFinished();
        ASSERT_FALSE(prompts.asked().empty());
        // The title names the level, so the user can tell which of the direction windows is meant.
        // The wrong text stays in place for the user to correct.
        EXPECT_EQ(prompts.asked().back().title, "500 mb Wind Direction range problem");
        EXPECT_EQ(Svr.DirRange500_s, "90.5+10");
        // A valid window again, so that leaving the table later has no second problem to report.
        dir->setText("350+20");
        // The tutorial opens as a web address.
        services.requests.clear();
        Press(&s, "SSCommand5");
        ASSERT_EQ(services.requests.size(), 1u);
        EXPECT_EQ(services.requests[0], "OpenWebAddress " + std::string(MakerVideoPage) + "SevereWeatherTable.mp4");
        Press(&s, "SSCommand2");
    });
}

TEST_F(SevereWindowTest, TheScannerLimitKeepsTheWindowOpenAndASecondOkKeepsTheHailInInches) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    Cfg.ThermoUnits_s = "M";
    GetTable();
    // 31 scanner rows are switched on, one more than allowed, which is why the message asks for
    // one to be removed. The rest are cleared so that the count is exact.
    for (int n = 1; n <= 31; ++n) Svr.SvrWxScan[n] = 1;
    for (int n = 32; n <= kSevereParameters; ++n) Svr.SvrWxScan[n] = 0;
    SaveTable();
    Modes.ScanMode = -1;
    QTimer::singleShot(10, [&] {
        auto* s = dynamic_cast<Severe*>(platform::Forms::Find("Severe"));
        ASSERT_NE(s, nullptr);
        prompts.answer(platform::answer::OK);
        // The first OK is refused: the message appears and the table has to stay open for the user
        // to change it.
        Press(s, "SSCommand1");
        ASSERT_TRUE(platform::Forms::IsLoaded("Severe"));
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked().back().title, "Parameter maximum exceeded");
        EXPECT_NE(prompts.asked().back().text.find("Please remove 1."), std::string::npos);
        // Reads the file while the window is still open. The boxes show centimetres, but the
        // stored hail threshold must still be 0.25 inches.
        Svr = {};
        GetTable();
        EXPECT_FLOAT_EQ(Svr.SvrWxLow[20], 0.25f);
        // One row cleared, OK again.
        s->findChild<QCheckBox*>("Check1(1)")->setChecked(false);
        Press(s, "SSCommand1");
    });
    platform::Forms::Show("Severe", true);
    Modes.ScanMode = 0;
    EXPECT_FALSE(platform::Forms::IsLoaded("Severe"));
    Svr = {};
    GetTable();
    // The second OK must not convert the hail row again: 0.64 / 2.54 gives 0.25, and dividing by
    // 2.54 once more would give 0.10.
    EXPECT_FLOAT_EQ(Svr.SvrWxLow[20], 0.25f);
    EXPECT_FLOAT_EQ(Svr.SvrWxHigh[20], 0.75f);
    EXPECT_EQ(Svr.SvrWxScan[1], 0);
    (void)w;
}

// ---- The meteogram options ----------------------------------------------------------------------

class MeteogramOptionsTest : public ::testing::Test {
protected:
    // Needs neither a main window nor a sounding: the options are opened through the link the
    // Custom View uses, which InstallDiagramOptions puts in place. The suffix and the folder
    // decide which file the panel's options come from, and "TIME" makes the section a time series.
    void SetUp() override {
        Reset();
        Paths.DriveConfigs = dir.path() + "/";
        Modes.CustomViewSuffix = "CV0";
        Section.Method = "TIME";
        InstallDiagramOptions();
    }
    // The form is unloaded before the options it works on are emptied.
    void TearDown() override {
        platform::Forms::Unload("DiagramMeteo");
        Reset();
    }
    static void Reset() {
        MeteoOptions = {};
        MeteoWin = {};
        XMeteo = {};
        XOpts = {};
        Section = {};
        Modes = {};
        Paths = {};
    }
    // Opens the panel's options as the Custom View does; `inside` runs once the window shows.
    bool WhileShown(const std::function<void(DiagramMeteo&)>& inside, bool& panelProjection) {
        // The link shows its window modally, so the work again runs from a timer that looks every
        // 10 ms until the window is visible.
        bool seen = false;
        std::function<void()> look = [&] {
            auto* f = dynamic_cast<DiagramMeteo*>(platform::Forms::Find("DiagramMeteo"));
            if (!f || !f->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*f);
            // Apply or Close inside the callback may have unloaded the window; if it is still
            // loaded, Close ends it so that the call below returns.
            if (platform::Forms::IsLoaded("DiagramMeteo")) Click(*f, "SSCommand2");
        };
        QTimer::singleShot(10, look);
        const bool redraw = MeteoOptionLinks.ShowPanelOptions("3", panelProjection);
        EXPECT_TRUE(seen);
        return redraw;
    }
    // For tests that do not care about the panel's projection flag, which the link insists on
    // being given.
    bool WhileShown(const std::function<void(DiagramMeteo&)>& inside) {
        bool flag = false;
        return WhileShown(inside, flag);
    }
    template <class T>
    static T* Find(DiagramMeteo& d, const char* name) {
        T* c = d.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void Click(DiagramMeteo& d, const char* name) {
        if (auto* b = Find<QAbstractButton>(d, name)) b->click();
    }
    static bool Checked(DiagramMeteo& d, const char* name) {
        auto* b = Find<QAbstractButton>(d, name);
        return b && b->isChecked();
    }
    static bool Enabled(DiagramMeteo& d, const char* name) {
        auto* c = Find<QWidget>(d, name);
        return c && c->isEnabled();
    }
    static std::string Text(DiagramMeteo& d, const char* name) {
        auto* l = Find<QLabel>(d, name);
        return l ? l->text().toStdString() : "";
    }

    // Built before the scope that installs it, and destroyed after it.
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// Goes through two openings of the same panel. The first starts without a file and is left by
// Close, so its changes must vanish; the second is left by Apply, and its choices are read back
// from the file.
TEST_F(MeteogramOptionsTest, AMissingFileOpensOnTheDefaultsAndOnlyApplyReportsAChange) {
    const bool redraw = WhileShown([&](DiagramMeteo& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Meteogram Options . . .");
        EXPECT_TRUE(Checked(d, "SSOption5(0)"));
        EXPECT_TRUE(Checked(d, "SSCheck3(0)"));
        EXPECT_TRUE(Checked(d, "SSCheck3(1)"));
        EXPECT_TRUE(Checked(d, "SSOption1(0)"));
        EXPECT_EQ(Find<QComboBox>(d, "Combo3")->currentIndex(), 0);
        EXPECT_FALSE(Enabled(d, "Combo3"));
        EXPECT_FALSE(Checked(d, "SSCheck1"));
        EXPECT_EQ(Text(d, "Label5"), "2");
        EXPECT_TRUE(Checked(d, "SSCheck2"));
        // These belong to a value set by hand and stay greyed as long as SSCheck2 is ticked,
        // although the number 20 is already shown.
        for (const char* frame : {"VScroll2", "Label2", "Label7(1)", "Label7(0)"}) EXPECT_FALSE(Enabled(d, frame)) << frame;
        EXPECT_EQ(Text(d, "Label2"), "20");
        EXPECT_TRUE(Checked(d, "SSOption2(0)"));
        EXPECT_TRUE(Checked(d, "SSCheck4"));
        EXPECT_EQ(Text(d, "Label3"), "15");
        // The default place is 2000 twips from both edges, which at 15 twips to a pixel is 133
        // pixels.
        EXPECT_EQ(d.pos(), QPoint(2000 / 15, 2000 / 15));
        EXPECT_FALSE(Enabled(d, "cmdApply"));
        // A time series shows the frame of time labels and hides that of the distance labels;
        // another test has it the other way round.
        EXPECT_FALSE(Find<QWidget>(d, "Frame19")->isHidden());
        EXPECT_TRUE(Find<QWidget>(d, "SSFrame2")->isHidden());

        // The layout list belongs to the third label choice, so the second leaves it greyed and
        // the third opens it.
        Click(d, "SSOption1(1)");
        EXPECT_FALSE(Enabled(d, "Combo3"));
        EXPECT_FALSE(Enabled(d, "Label9"));
        Click(d, "SSOption1(2)");
        EXPECT_TRUE(Enabled(d, "Combo3"));
        EXPECT_TRUE(Enabled(d, "Label13"));
        EXPECT_TRUE(Enabled(d, "cmdApply"));
        Click(d, "SSCheck2");
        EXPECT_TRUE(Enabled(d, "VScroll2"));
        // The last change before Close, made to show that it is not stored.
        Find<QComboBox>(d, "Combo3")->setCurrentIndex(3);
        Click(d, "SSCommand2");
    });
    EXPECT_FALSE(redraw);
    EXPECT_EQ(MeteoWin.OptionsChanged, 0);
    // Close stored nothing: the file still holds the defaults written when it was missing.
    GetMGM("3");
    // Compares the complete set of options with a fresh one, so a change that slipped into the
    // file would be found whichever option it was.
    EXPECT_EQ(MeteoOptions, MeteogramOptions{});
    EXPECT_EQ(XMeteo.MeteoScaleMode_s, "Stack");

    EXPECT_TRUE(WhileShown([&](DiagramMeteo& d) {
        Click(d, "SSOption5(2)");
        Click(d, "SSOption1(2)");
        Find<QComboBox>(d, "Combo3")->setCurrentIndex(3);
        Find<QScrollBar>(d, "VScroll3")->setValue(45);
        Click(d, "SSOption2(2)");
        Click(d, "cmdApply");
        EXPECT_FALSE(platform::Forms::IsLoaded("DiagramMeteo") && d.isVisible());
    }));
    EXPECT_EQ(MeteoWin.OptionsChanged, -1);
    // Emptied first, so that the values below can have come only from the file.
    MeteoOptions = {};
    XMeteo = {};
    GetMGM("3");
    EXPECT_EQ(XMeteo.MeteoScaleMode_s, "Only2");
    EXPECT_TRUE(MeteoOptions.DTGInfoLabels);
    EXPECT_FALSE(MeteoOptions.DTGLabelMode);
    // Entry 3 of the list is the fourth layout, as the entries count from 0.
    EXPECT_EQ(MeteoOptions.DTGFormat, "DD-MM-YYYY HH:NN:SS");
    EXPECT_EQ(MeteoOptions.LookbackMinutes, 45);
    // The third radio button, index 2, stands for degree 3.
    EXPECT_EQ(MeteoOptions.ProjectionDegree, 3);
}

TEST_F(MeteogramOptionsTest, TheProjectionCheckNeedsDTGLabelsAndATimeSeries) {
    // A row gives the state before the click and the expected state of the check, the stored
    // setting and the panel's flag afterwards. In the third row the projection is on, so the click
    // clears it, and missing labels do not matter for that.
    struct Case {
        const char* method;
        bool dtgLabels, projectionOn, panelBefore;
        const char* title;  // the refusal shown, "" for none
        bool checkAfter, projectionAfter, panelAfter;
    } cases[] = {
        {"TIME", false, false, false, "The DTG Y-axis label system must be used.", false, false, false},
        {"TIME", true, false, false, "", true, true, true},
        {"TIME", false, true, true, "", false, false, false},  // unticking asks nothing
        {"DISTANCE", true, false, true, "Wrong diagram type", false, false, false},
    };
    for (const Case& c : cases) {
        // Clears the paths and the suffix as well, so both are set again; without them the panel's
        // file would be sought elsewhere.
        Reset();
        Paths.DriveConfigs = dir.path() + "/";
        Modes.CustomViewSuffix = "CV0";
        MeteoOptions.DTGInfoLabels = c.dtgLabels;
        MeteoOptions.DTGLabelMode = !c.dtgLabels;
        MeteoOptions.ProjectionOn = c.projectionOn;
        // The window reads its options from the panel's file when it opens, so the starting state
        // has to be saved and not merely set in memory.
        SaveMGM("3");
        Section.Method = c.method;
        bool panel = c.panelBefore;
        // The questions of the earlier rows are still in the list, so the count tells whether this
        // row has added one.
        const size_t before = prompts.asked().size();
        WhileShown(
            [&](DiagramMeteo& d) {
                prompts.answer(platform::answer::OK);
                Click(d, "SSCheck1");
                // A refused tick has to spring back, so that the mark agrees with the setting.
                EXPECT_EQ(Checked(d, "SSCheck1"), c.checkAfter) << c.method << c.dtgLabels;
            },
            panel);
        const std::string title = prompts.asked().size() > before ? prompts.asked().back().title : "";
        EXPECT_EQ(title, c.title) << c.method << c.dtgLabels;
        EXPECT_EQ(MeteoOptions.ProjectionOn, c.projectionAfter) << c.method << c.dtgLabels;
        // The refusals differ here: without labels the panel's flag stays as it was, but for a
        // distance section it is cleared, so the last row goes from true to false.
        EXPECT_EQ(panel, c.panelAfter) << c.method << c.dtgLabels;
    }
}

TEST_F(MeteogramOptionsTest, ADistanceSectionShowsItsLabelsAndTheWindowKeepsItsPlaceAndTab) {
    Section.Method = "DISTANCE";
    // These values go beyond what the window's controls can show, and the layout is none of the
    // list's four. They are saved so that the window meets them as it would in an existing file.
    MeteoOptions.LabelOption = 2;
    MeteoOptions.DTGFormat = "HH:NN";
    MeteoOptions.ProjectionHours = 7;  // beyond the scroll bar's 1 to 3
    MeteoOptions.LookbackMinutes = 2;  // below its 10 to 90
    SaveMGM("3");
    XOpts.DistType = 3;
    WhileShown([&](DiagramMeteo& d) {
        EXPECT_TRUE(Find<QWidget>(d, "Frame19")->isHidden());
        EXPECT_FALSE(Find<QWidget>(d, "SSFrame2")->isHidden());
        EXPECT_TRUE(Checked(d, "LabelOpt2"));
        EXPECT_TRUE(Checked(d, "DistOpt3"));
        // A layout that is none of the four: no entry, the value kept.
        EXPECT_EQ(Find<QComboBox>(d, "Combo3")->currentIndex(), -1);
        // The numbers are brought into the scroll bars' ranges when shown: 7 hours become 3 and 2
        // minutes become 10.
        EXPECT_EQ(Text(d, "Label5"), "3");
        EXPECT_EQ(Text(d, "Label3"), "10");
        Click(d, "DistOpt1");
        d.SSTab1->setCurrentIndex(2);
        // The place and the tab are changed just before Apply, for the second opening to find.
        d.move(40, 60);
        Click(d, "cmdApply");
    });
    EXPECT_EQ(XOpts.DistType, 1);
    // The layout the list does not know survives Apply, since no entry was chosen in its place,
    // whereas the two numbers are stored as the scroll bars showed them.
    EXPECT_EQ(MeteoOptions.DTGFormat, "HH:NN");
    EXPECT_EQ(MeteoOptions.ProjectionHours, 3);
    EXPECT_EQ(MeteoOptions.LookbackMinutes, 10);
    WhileShown([&](DiagramMeteo& d) {
        // The second opening builds the window anew or shows it again; either way the tab and the
        // place must be those it was left with.
        EXPECT_EQ(d.SSTab1->currentIndex(), 2);
        EXPECT_EQ(d.pos(), QPoint(40, 60));
    });
}

}  // namespace
}  // namespace velt
