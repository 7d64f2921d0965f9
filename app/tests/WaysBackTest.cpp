// The ways back to the main diagram, as a user takes them on the program as `velt` sets itself
// up: a sounding opened with File > Open, a display, view or tool window chosen from its menu,
// the window resized there when the road says so, and the way back taken from that display's own
// menu. The diagram then is pixel for pixel the one a fresh start draws for the same sounding at
// the same window size. On the same start: the Soundingram's Mini Sounding read for its labels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <map>
#include <vector>
#include <QPointer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/startup/ProgramConstants.h"
#include "automation/batch/BatchWindows.h"
#include "app/tests/support/TextInk.h"
#include "app/ui/QtScreens.h"
#include "app/tests/support/WalkState.h"
#include "app/tests/support/WindowManagerScreen.h"
#include "platform/tests/support/QtTestSupport.h"
#include "core/DrawState.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "mainwindow/MainWindowView.h"
#include "core/settings/ProgramPreferences.h"
#include "analysis/HodoGeometry.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "diagram/HodoState.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/PainterSurface.h"
#include "platform/Prompts.h"
#include "sounding/SoundingListing.h"
#include "soundingram/GramWindow.h"
#include "xsection/ui/SoundingMini.h"
#include "tools/customview/ui/FusionDialogs.h"
#include "tools/customview/ui/FusionWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

void Settle() { test::SettleWindows(); }

enum class Size { Normal, Maximised };

void Resize(QWidget& w, Size s) {
    if (s == Size::Maximised) w.showMaximized();
    else w.showNormal();
    Settle();
}

// A command of a window's menu, chosen as the user chooses it.
void Choose(const char* form, const char* item) {
    platform::Form* f = platform::Forms::Find(form);
    ASSERT_TRUE(f && f->isVisible()) << form << " is not shown for " << item;
    QAction* a = platform::FindMenuItem(f, item);
    ASSERT_TRUE(a && a->isEnabled()) << item << " of " << form << " cannot be chosen";
    a->trigger();
    Settle();
}

// What the user does in a modal window once it shows, queued before the command opens it.
void WhenShown(const char* form, std::function<void(QWidget&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    // A window that never comes up leaves no poll running into the next test.
    QObject::connect(poll, &QTimer::timeout, [poll, form, act, left = 3000]() mutable {
        if (--left == 0) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        platform::Form* f = platform::Forms::Find(form);
        if (!f || !f->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*f);
    });
    poll->start();
}

// The Custom View with a hodograph panel beside its sounding, added with Panels as a user adds it.
void CustomViewWithHodograph() {
    Choose("Sounding", "mnuCustom");
    WhenShown(kFusionOptionsName, [](QWidget& w) {
        w.findChild<QCheckBox*>("SSCheck1(1)")->click();
        auto* kind = w.findChild<QComboBox*>("Combo1(1)");
        kind->setCurrentIndex(kind->findText("Hodograph"));
        emit kind->activated(kind->currentIndex());
        w.findChild<QPushButton*>("Command1")->click();
    });
    Choose(kFusionFormName, "mnuPanels");
}

// A left click in the middle of a Custom View panel, and the item of the menu it opens.
void PanelMenuItem(int panel, const char* item) {
    auto* view = dynamic_cast<Fusion*>(platform::Forms::Find(kFusionFormName));
    ASSERT_TRUE(view);
    view->onPopup = [item](QMenu* m) {
        for (QAction* a : m->actions())
            if (a->objectName() == item && a->isVisible() && a->isEnabled()) return a->trigger();
        ADD_FAILURE() << item << " is not offered";
    };
    QWidget* picture = view->Picture1[panel];
    const QPointF at(picture->width() / 2.0, picture->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    Settle();
    if (platform::Forms::Find(kFusionFormName) == view) QApplication::sendEvent(picture, &release);
    Settle();
}

// How the program starts: on a screen with a window manager, which maximises the window; with
// the wide Analyses Box stored in the diagram settings, as Save as Default leaves it.
struct StartAs {
    bool windowManager = false;
    bool wideBox = false;
};

class WaysBackTest : public test::ProgramWalkFixture {
protected:
    void SetUp() override {
        ProgramWalkFixture::SetUp();
        MainView.EndProgram = [] {};
        keptScreens = SetScreenProvider(&screens);
    }
    void TearDown() override {
        CloseAll();
        MainView.EndProgram = nullptr;
        SetScreenProvider(keptScreens);
        ProgramWalkFixture::TearDown();
    }
    void CloseAll() { test::CloseProgramWindows(); }
    // The program as it starts: the main window at the size given, the file opened in it.
    platform::Form& OpenMain(const std::string& sample, Size size, StartAs how = {}) {
        CloseAll();
        const std::string copy = DataCopy(sample);
        ResetState();
        // The hodograph's drawing words and the scanner's as a start has them (the walk's reset
        // leaves them).
        HodoView = {};
        Scanning = {};
        // A first start: the settings files written with their first values, read again by
        // the ways back as a start reads them.
        fs::remove_all(Paths.DriveUser);
        fs::create_directories(Paths.DriveUser);
        Paths.SettingsWritable = -1;
        // The screen measured as the start measures it.
        ResolutionFind();
        GetConfig("");
        if (how.wideBox) {
            Cfg.AnalysesBox = Cfg.AnalysesBoxWide = Cfg.AnalysesBoxBoth = -1;
            SaveConfig("");
        }
        GetHodo("");
        GetThermo("");
        prompts.clear();
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        Settle();
        if (how.windowManager) {
            test::WaitUntilExposed(w);
            EXPECT_TRUE(test::WaitForWindowState(w, false)) << "the window manager did not show the main window";
            if (size == Size::Maximised) {
                EXPECT_TRUE(test::MaximiseByWindowManager(w)) << "not maximised";
            }
        } else if (size == Size::Maximised) {
            Resize(w, size);
        }
        prompts.answerFiles({copy});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        Settle();
        prompts.clear();
        return w;
    }
    // The copy of a shared file in the data folder that the program opens.
    std::string DataCopy(const std::string& sample) {
        const std::string copy = dir.path() + "/data/" + fs::path(sample).filename().string();
        if (!fs::exists(copy)) fs::copy_file(sample, copy);
        return copy;
    }
    QImage Diagram() {
        auto* w = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
        if (!w || !w->isVisible()) return {};
        return w->diagram()->surface().shown().copy();
    }
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
    QtScreens screens;
    ScreenProvider* keptScreens = nullptr;
};

// The diagram the way back drew is pixel for pixel the fresh start's; with VELT_WAYSBACK_SHOTS
// naming a folder, the two pictures of a row that differs are kept there.
void ExpectFreshDrawing(const QImage& back, const QImage& drawn, const std::string& way) {
    ASSERT_EQ(back.size(), drawn.size());
    long differ = 0;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) differ += back.pixel(x, y) != drawn.pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels differ from a fresh drawing";
    if (differ && std::getenv("VELT_WAYSBACK_SHOTS")) {
        std::string file = std::string(std::getenv("VELT_WAYSBACK_SHOTS")) + "/" + way;
        for (char& c : file)
            if (c == ' ' || c == ',' || c == '(' || c == ')' || c == '>') c = '_';
        back.save(QString::fromStdString(file + "-back.png"));
        drawn.save(QString::fromStdString(file + "-fresh.png"));
    }
}

// A road away from the main diagram and back: the window's size at the start, what the user
// does there, the size when the diagram is compared.
struct Way {
    const char* name;
    Size start, end;
    std::function<void(platform::ScriptedPrompts&)> road;
};

// Leaves the main diagram for a display of its Displays menu, resizes the window there when
// the sizes differ, and comes back with Displays > Sounding.
Way Display(const char* name, const char* item, Size start, Size end) {
    return {name, start, end, [=](platform::ScriptedPrompts&) {
                Choose("Sounding", item);
                if (start != end) Resize(*platform::Forms::Find("Sounding"), end);
                Choose("Sounding", "mnuSounding");
            }};
}

TEST_F(WaysBackTest, TheDiagramComesBackAsAFreshStartDrawsIt) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const Size N = Size::Normal, M = Size::Maximised;
    const Way ways[] = {
        Display("Frontal Analysis, maximised there", "mnuHodoFront", N, M),
        Display("Frontal Analysis, restored there", "mnuHodoFront", M, N),
        Display("Frontal Analysis", "mnuHodoFront", N, N),
        // Maximised before it, restored and maximised again in it: the second maximise gives the
        // window the size its diagram was last fitted to.
        {"Frontal Analysis from the maximised window, restored and maximised again there", M, M,
         [](platform::ScriptedPrompts&) {
             Choose("Sounding", "mnuHodoFront");
             QWidget& main = *platform::Forms::Find("Sounding");
             Resize(main, Size::Normal);
             Resize(main, Size::Maximised);
             Choose("Sounding", "mnuSounding");
         }},
        Display("Hodograph", "mnuHodograph", N, N),
        Display("Hodograph, maximised there", "mnuHodograph", N, M),
        Display("Hodogram (3-D), maximised there", "mnuHodogram", N, M),
        Display("Severe Weather, maximised there", "mnuSevereWx", N, M),
        Display("Winter Weather, restored there", "mnuWinter", M, N),
        Display("Fire/AQ Weather", "mnuFire", N, N),
        Display("Tropical Weather, maximised there", "mnuTropical", N, M),
        Display("Layer Analyzer, maximised there", "mnuScale", N, M),
        {"Custom View, its Sounding Diagram", N, N,
         [](platform::ScriptedPrompts&) {
             Choose("Sounding", "mnuCustom");
             Choose(kFusionFormName, "mnuSoundingMain");
         }},
        // The main window handed over while maximised loads again at its first size: no
        // window state is kept over a hand-over.
        {"Custom View from the maximised window, its Sounding Diagram", M, N,
         [](platform::ScriptedPrompts&) {
             Choose("Sounding", "mnuCustom");
             Choose(kFusionFormName, "mnuSoundingMain");
         }},
        {"Custom View with a hodograph panel, its Sounding Diagram", N, N,
         [](platform::ScriptedPrompts& user) {
             CustomViewWithHodograph();
             user.answer(platform::answer::Yes);  // Save panel changes?
             Choose(kFusionFormName, "mnuSoundingMain");
         }},
        {"Custom View with a hodograph panel maximised, its Sounding Diagram", N, N,
         [](platform::ScriptedPrompts& user) {
             CustomViewWithHodograph();
             Resize(*platform::Forms::Find(kFusionFormName), M);
             user.answer(platform::answer::Yes);  // Save panel changes?
             Choose(kFusionFormName, "mnuSoundingMain");
         }},
        {"Custom View, the hodograph panel's Full Screen, then Displays > Sounding", N, N,
         [](platform::ScriptedPrompts& user) {
             CustomViewWithHodograph();
             user.answer(platform::answer::Yes);  // Save panel changes?
             PanelMenuItem(1, "mnuPopupFusion_Full");
             Choose("Sounding", "mnuSounding");
         }},
        {"Mountain Wave, its Full Sounding", N, N,
         [](platform::ScriptedPrompts&) {
             Choose("Sounding", "mnuWave");
             Choose(kMountainWaveForm, "mnuFull");
         }},
        {"Mountain Wave maximised there, its Full Sounding", N, N,
         [](platform::ScriptedPrompts&) {
             Choose("Sounding", "mnuWave");
             Resize(*platform::Forms::Find(kMountainWaveForm), M);
             Choose(kMountainWaveForm, "mnuFull");
         }},
        // The Soaring window puts the sounding it worked on back as its file gives it.
        {"Soaring", N, N,
         [](platform::ScriptedPrompts&) {
             WhenShown("Soaring", [](QWidget& w) {
                 Settle();
                 test::PressKey(w, Qt::Key_Escape, QString(QChar(27)));
             });
             Choose("Sounding", "mnuSoaring");
         }},
        {"Soundingram, its Main Sounding Diagram", N, N,
         [](platform::ScriptedPrompts&) {
             Choose("Sounding", "mnuGram");
             Choose(kGramFormName, "mnuMain");
         }},
        {"Soundingram maximised there, its Main Sounding Diagram", N, N,
         [](platform::ScriptedPrompts&) {
             Choose("Sounding", "mnuGram");
             Resize(*platform::Forms::Find(kGramFormName), M);
             Choose(kGramFormName, "mnuMain");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        OpenMain(sample, way.start);
        way.road(prompts);
        const QImage back = Diagram();
        ASSERT_FALSE(back.isNull());
        QWidget* main = platform::Forms::Find("Sounding");
        EXPECT_EQ(main->isMaximized(), way.end == Size::Maximised) << "the main window comes back at another size";
        const bool maximised = main->isMaximized();
        const QSize size = main->size();
        // A fresh start at the size the main window came back with.
        QWidget& fresh = OpenMain(sample, maximised ? Size::Maximised : Size::Normal);
        if (!maximised && fresh.size() != size) {
            fresh.resize(size);
            Settle();
        }
        ExpectFreshDrawing(back, Diagram(), way.name);
    }
}

// The first sounding of a file of several, whenever the file is opened.
struct FirstSounding : SoundingSelector {
    SelectorAnswer ChooseSounding(const std::string&) override { return {1, false}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

// The texts each picture drew since it was last cleared.
class TextsDrawn : public platform::TextWatch {
public:
    TextsDrawn() { platform::PainterSurface::Watch = this; }
    ~TextsDrawn() override { platform::PainterSurface::Watch = nullptr; }
    void Drawn(const platform::PainterSurface& on, const platform::DrawnText& t) override { texts[&on].push_back(t); }
    void Cleared(const platform::PainterSurface& s) override { texts.erase(&s); }
    void Gone(const platform::PainterSurface& s) override { texts.erase(&s); }
    std::map<const platform::PainterSurface*, std::vector<platform::DrawnText>> texts;
};

// A way back as the user takes it on a real screen: the main window maximised with the window
// manager's maximise and restored and maximised again by double clicks on its title bar, in a
// display that is then left from its menu. The window manager tells the program a new size and
// a new state as two separate events, in its own time; a window that sets its size itself
// (showMaximized) gets both at once.
struct ScreenWay {
    const char* name;
    const char* sample;
    bool wideBox;
    bool widerScreen;  // also on the 1920x1080 screen
    std::function<void(QWidget& main, const std::string& copy, platform::ScriptedPrompts&)> road;
};

TEST_F(WaysBackTest, ResizedThroughTheWindowManagerTheDiagramComesBackAsAFreshStartDrawsIt) {
    const std::string self = "WaysBackTest.ResizedThroughTheWindowManagerTheDiagramComesBackAsAFreshStartDrawsIt";
    const std::string screenSize = test::WindowManagerScreenSize();
    if (screenSize.empty()) {
        // The test program runs offscreen: the rows run in a run of their own on each screen.
        if (const std::string missing = test::MissingWindowManagerTools(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so the ways back through a window manager are not tried "
                         << "(scripts/install-deps installs it)";
        // The rows read these files in the run of their own: without them there is nothing to run.
        VELT_REQUIRE_SAMPLE(normanHere, "wyoming/OUN_2011052212.txt");
        VELT_REQUIRE_SAMPLE(viennaHere, "igra2/AUM00011035_first3.txt");
        for (const QSize size : {QSize(1600, 1000), QSize(1920, 1080)}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            test::WindowManagerScreen screen(size.width(), size.height(), dir.path() + "/screen");
            ASSERT_EQ(screen.failure(), "");
            const test::ScreenRun run = test::RunThisTestOn(screen, self);
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
        }
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const bool wider = screenSize != "1600x1000";
    FirstSounding first;
    ScopedSelector chooser(first);
    TextsDrawn drawn;
    // The restore gives the window back the size it had before it was maximised.
    const auto restore = [](QWidget& main, QSize normal) {
        ASSERT_TRUE(test::DoubleClickTitleBar(main, false)) << "not restored";
        EXPECT_EQ(main.size(), normal) << "restored at " << main.width() << "x" << main.height();
    };
    const auto cycle = [restore](QWidget& main) {
        const QSize normal = main.size();
        ASSERT_TRUE(test::MaximiseByWindowManager(main)) << "not maximised";
        restore(main, normal);
        ASSERT_TRUE(test::DoubleClickTitleBar(main, true)) << "not maximised again";
    };
    const auto frontal = [restore](QWidget& main, const std::string&, platform::ScriptedPrompts&) {
        const QSize normal = main.size();
        ASSERT_TRUE(test::MaximiseByWindowManager(main));
        Choose("Sounding", "mnuHodoFront");
        restore(main, normal);
        ASSERT_TRUE(test::DoubleClickTitleBar(main, true)) << "not maximised again";
        Choose("Sounding", "mnuSounding");
    };
    const auto scannerLeftByOpen = [cycle](QWidget& main, const std::string& copy, platform::ScriptedPrompts& user) {
        Choose("Sounding", "mnuScanner");
        ASSERT_TRUE(Modes.ScanMode);
        cycle(main);
        user.answerFiles({copy});
        Choose("Sounding", "mnuOpen");
    };
    const auto scannerLeftByRecent = [cycle](QWidget& main, const std::string&, platform::ScriptedPrompts&) {
        Choose("Sounding", "mnuScanner");
        ASSERT_TRUE(Modes.ScanMode);
        cycle(main);
        Choose("Sounding", "mnuRecentFile(1)");
    };
    // The open given up: no sounding chosen in the file's selector, the open dialog cancelled.
    struct NoSounding : SoundingSelector {
        SelectorAnswer ChooseSounding(const std::string&) override { return {}; }
        std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
    };
    const auto scannerOpenCancelled = [cycle](QWidget& main, const std::string&, platform::ScriptedPrompts& user) {
        Choose("Sounding", "mnuScanner");
        ASSERT_TRUE(Modes.ScanMode);
        cycle(main);
        NoSounding none;
        ScopedSelector cancelled(none);
        user.answerFiles({});
        Choose("Sounding", "mnuOpen");
    };
    const auto scannerRecentCancelled = [cycle](QWidget& main, const std::string&, platform::ScriptedPrompts&) {
        Choose("Sounding", "mnuScanner");
        ASSERT_TRUE(Modes.ScanMode);
        cycle(main);
        NoSounding none;
        ScopedSelector cancelled(none);
        Choose("Sounding", "mnuRecentFile(1)");
    };
    const char* norman = "wyoming/OUN_2011052212.txt";
    const char* vienna = "igra2/AUM00011035_first3.txt";
    const ScreenWay ways[] = {
        {"Frontal Analysis, restored and maximised again there", norman, false, true, frontal},
        {"Frontal Analysis with the wide Analyses Box, restored and maximised again there", norman, true, false, frontal},
        {"Sounding Scanner resized, left by File > Open Sounding", vienna, false, false, scannerLeftByOpen},
        {"Sounding Scanner resized, left by the recent list", vienna, false, true, scannerLeftByRecent},
        {"Sounding Scanner resized with the wide Analyses Box, left by File > Open Sounding", vienna, true, false,
         scannerLeftByOpen},
        // The open given up ends the scanner on the sounding it showed.
        {"Sounding Scanner resized, File > Open Sounding given up", vienna, false, true, scannerOpenCancelled},
        {"Sounding Scanner resized, the recent list's entry given up", vienna, false, false, scannerRecentCancelled},
    };
    for (const ScreenWay& way : ways) {
        if (wider && !way.widerScreen) continue;
        SCOPED_TRACE(way.name);
        VELT_REQUIRE_SAMPLE(sample, way.sample);
        const StartAs how{true, way.wideBox};
        QWidget& main = OpenMain(sample, Size::Normal, how);
        way.road(main, DataCopy(sample), prompts);
        if (HasFatalFailure()) return;
        QWidget* back = platform::Forms::Find("Sounding");
        ASSERT_TRUE(back && back->isMaximized()) << "the main window comes back at another size";
        ASSERT_EQ(Modes.ScanMode, 0);
        const QImage shown = Diagram();
        ASSERT_FALSE(shown.isNull());
        OpenMain(sample, Size::Maximised, how);
        ExpectFreshDrawing(shown, Diagram(), std::string(way.name) + " " + screenSize);
    }
    // The scanner maximised and restored by the window manager: its "n of N" stands inside its
    // box in the type a fresh start of the scanner at the restored size writes it, and the
    // screen is the fresh start's.
    SCOPED_TRACE("Sounding Scanner maximised and restored there");
    VELT_REQUIRE_SAMPLE(sample, vienna);
    struct Number {
        QRectF ink, box;
        QFont font;
    };
    const auto scanned = [&](QWidget& main) {
        Number n{QRectF(), QRectF(), QFont()};
        const platform::ImageSurface& s = dynamic_cast<SoundingWindow&>(main).diagram()->surface();
        const double ws = Screen.ws;
        n.box = QRectF(QPointF(s.ToPixelXF(Sequencer.NumBoxLeft / ws), s.ToPixelYF(Sequencer.NumBoxTop)),
                       QPointF(s.ToPixelXF(Sequencer.NumBoxRight / ws),
                               s.ToPixelYF(Sequencer.NumBoxTop + Sequencer.NumBoxHeight)));
        const QString number = QString("%1 of %2").arg(Index.SoundingNum).arg(Index.NumVelts);
        for (const platform::DrawnText& t : drawn.texts[&s])
            if (t.text.trimmed() == number) {
                n.ink = t.transform.mapRect(QFontMetricsF(t.font).tightBoundingRect(t.text).translated(t.baseline));
                n.font = t.font;
            }
        return n;
    };
    QWidget& main = OpenMain(sample, Size::Normal, StartAs{true, false});
    const QSize normal = main.size();
    Choose("Sounding", "mnuScanner");
    ASSERT_TRUE(Modes.ScanMode);
    // A resize shows again the sounding the scanner showed.
    const long current = Index.SoundingNum;
    ASSERT_TRUE(test::MaximiseByWindowManager(main)) << "not maximised";
    EXPECT_EQ(Index.SoundingNum, current) << "maximised on another sounding";
    restore(main, normal);
    ASSERT_TRUE(Modes.ScanMode);
    EXPECT_EQ(Index.SoundingNum, current) << "restored on another sounding";
    const Number back = scanned(main);
    const QImage shown = Diagram();
    EXPECT_FALSE(back.ink.isEmpty()) << "the sounding's number not drawn";
    EXPECT_TRUE(back.box.contains(back.ink)) << "the sounding's number out of its box";
    QWidget& fresh = OpenMain(sample, Size::Normal, StartAs{true, false});
    ASSERT_EQ(fresh.size(), normal);
    Choose("Sounding", "mnuScanner");
    ASSERT_TRUE(Modes.ScanMode);
    const Number started = scanned(fresh);
    EXPECT_EQ(back.font.pointSizeF(), started.font.pointSizeF()) << "the number in another type than a fresh start's";
    EXPECT_EQ(back.ink, started.ink) << "the number elsewhere than a fresh start puts it";
    ExpectFreshDrawing(shown, Diagram(), "Sounding Scanner maximised and restored " + screenSize);
}


// The Soundingram's Mini Sounding #1 of the sounding the main window handed over, in its
// window's opening size: the scale labels and the units stand apart and inside the picture.
// Labels of this small type read apart with three pixels of paper between them (about a
// blank's width); a pixel of paper keeps a label off the picture's edge.
TEST_F(WaysBackTest, TheSoundingramsMiniSoundingShowsItsLabelsApart) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    OpenMain(sample, Size::Normal);
    Choose("Sounding", "mnuGram");
    TextsDrawn drawn;
    std::vector<std::string> faults;
    bool looked = false;
    WhenShown(kSoundingMiniName, [&](QWidget& w) {
        Settle();
        looked = true;
        auto* view = w.findChild<platform::SurfaceView*>("Picture1");
        ASSERT_TRUE(view);
        const platform::PainterSurface* surface = &view->surface();
        constexpr int kApart = 3;
        const QRect inside = QRect(QPoint(0, 0), view->size()).adjusted(1, 1, -1, -1);
        struct Label {
            QString text;
            std::vector<QPoint> ink;
        };
        std::vector<Label> labels;
        for (const platform::DrawnText& t : drawn.texts[surface]) {
            const QString text = t.text.trimmed();
            bool number = false;
            text.toDouble(&number);
            if (number || text == QString::fromUtf8("\u00B0C") || text == "KNOTS" || text == "kts")
                labels.push_back({text, test::GlyphPixels(t)});

        }
        if (labels.size() < 8) faults.push_back("only " + std::to_string(labels.size()) + " labels drawn");
        for (const Label& l : labels)
            for (const QPoint& d : l.ink)
                if (!inside.contains(d)) {
                    faults.push_back(l.text.toStdString() + " reaches the picture's edge");
                    break;
                }
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                bool touch = false;
                for (const QPoint& a : labels[i].ink)
                    for (const QPoint& b : labels[j].ink)
                        if (std::abs(a.x() - b.x()) <= kApart && std::abs(a.y() - b.y()) <= kApart) touch = true;
                if (touch) faults.push_back(labels[i].text.toStdString() + " and " + labels[j].text.toStdString() + " run together");
            }
        w.close();
    });
    Choose(kGramFormName, "mnuMini1");
    EXPECT_TRUE(looked) << "no Mini Sounding window came up";
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The main window in its normal state (at a start, at 800x600, given back its size after a
// maximise), with the wide Analyses Box stored and with the narrow one: every label of the height
// scale stands whole in the picture, each pixel of its glyphs there in the label's own colour
// (nothing drawn after it blanks or covers a digit).
TEST_F(WaysBackTest, TheHeightScaleShowsEveryLabelWholeInTheNormalWindow) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(other, "sharp/14061619.OAX");
    struct Row {
        const char* name;
        bool wideBox;
        std::function<void(QWidget&)> size;
        std::function<void()> display = [] {};
    };
    // The hodograph display and its comparison draw the scale beside the hodograph, with no
    // title over the diagram.
    const auto hodograph = [] { Choose("Sounding", "mnuHodograph"); };
    const auto comparison = [&] {
        Choose("Sounding", "mnuHodograph");
        prompts.answerFiles({DataCopy(other)});
        Choose("Sounding", "mnuCompare");
        ASSERT_NE(Comparing.ComparisonShown, 0) << "no comparison";
    };
    const auto start = [](QWidget&) {};
    const auto small = [](QWidget& w) {
        w.resize(800, 600);
        Settle();
    };
    const auto restored = [](QWidget& w) {
        Resize(w, Size::Maximised);
        Resize(w, Size::Normal);
    };
    const Row rows[] = {{"a start, wide box", true, start},
                        {"800x600, wide box", true, small},
                        {"restored after a maximise, wide box", true, restored},
                        {"a start, narrow box", false, start},
                        {"800x600, narrow box", false, small},
                        {"the hodograph display at a start, wide box", true, start, hodograph},
                        {"the hodograph comparison at a start, wide box", true, start, comparison},
                        {"the hodograph comparison at a start, narrow box", false, start, comparison}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextsDrawn drawn;
        QWidget& main = OpenMain(sample, Size::Normal, StartAs{false, row.wideBox});
        row.size(main);
        row.display();
        ASSERT_FALSE(main.isMaximized());
        ASSERT_EQ(Cfg.AnalysesBoxBoth != 0, row.wideBox);
        const platform::ImageSurface& s = dynamic_cast<SoundingWindow&>(main).diagram()->surface();
        const QImage shown = s.shown();
        const double scaleX = s.ToPixelXF(Layout.HeightScaleX / Screen.ws);
        const double bottom = s.ToPixelYF(Layout.DiagBottom);
        int labels = 0;
        for (const platform::DrawnText& t : drawn.texts[&s]) {
            const QString text = t.text.trimmed();
            bool number = false;
            text.toDouble(&number);
            if (!number && text != "KM" && text != "FT" && text != "(x1000)") continue;
            const std::vector<QPoint> ink = test::GlyphPixels(t);
            if (ink.empty()) continue;
            // The scale's own texts: those about its column, above the diagram's foot.
            QRect box;
            for (const QPoint& p : ink) box |= QRect(p, QSize(1, 1));
            if (box.right() < scaleX - 60 || box.left() > scaleX + 60 || box.top() > bottom) continue;
            ++labels;
            long lost = 0;
            for (const QPoint& p : ink)
                lost += !shown.rect().contains(p) || QColor(shown.pixel(p)).rgb() != t.color.rgb();
            EXPECT_EQ(lost, 0) << "\"" << text.toStdString() << "\" at " << box.x() << "," << box.y() << ": " << lost
                               << " of its " << ink.size() << " pixels not shown";
        }
        EXPECT_GE(labels, 10) << "the height scale's labels were not found";
    }
}

// A batch run that maximises the main window for its pictures gives it its state back when its
// file is done and stores the window's placement at its end, on a screen with a window manager:
// the placement stored is the window's normal one as the user had it, also when the run ends
// before the window manager has given the window its normal size back.
TEST_F(WaysBackTest, ABatchRunStoresTheNormalPlacementItMaximisedTheWindowFrom) {
    const std::string self = "WaysBackTest.ABatchRunStoresTheNormalPlacementItMaximisedTheWindowFrom";
    if (test::WindowManagerScreenSize().empty()) {
        if (const std::string missing = test::MissingWindowManagerTools(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so the batch run's window is not tried on a screen of its "
                         << "own (scripts/install-deps installs it)";
        VELT_REQUIRE_SAMPLE(here, "wyoming/OUN_2011052212.txt");
        test::WindowManagerScreen screen(1600, 1000, dir.path() + "/screen");
        ASSERT_EQ(screen.failure(), "");
        const test::ScreenRun run = test::RunThisTestOn(screen, self);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    QWidget& main = OpenMain(sample, Size::Normal, StartAs{true, false});
    const QRect normal = main.geometry();
    const auto twips = [](int pixels, double perPixel) { return std::to_string(std::lround(pixels * perPixel)); };
    const std::string expected = "0," + twips(normal.top(), Screen.TwipsY) + "," + twips(normal.left(), Screen.TwipsX) +
                                 "," + twips(normal.width(), Screen.TwipsX) + "," + twips(normal.height(), Screen.TwipsY);
    const std::string stateFile = Paths.DriveUser + "WindowState.txt";
    fs::remove(stateFile);
    // The run maximises the window for its pictures, gives it its state back at the end of the
    // file and, ending, stores its placement.
    BatchWindows.SetMainWindowState(kWindowMaximized);
    ASSERT_TRUE(test::WaitForWindowState(main, true)) << "not maximised";
    BatchWindows.SetMainWindowState(kWindowNormal);
    BatchWindows.SaveMainWindowState();
    std::ifstream in(stateFile, std::ios::binary);
    std::string stored;
    std::getline(in, stored);
    EXPECT_EQ(stored.substr(0, stored.rfind(',')), expected)
        << "the normal window of the run's start stood at " << normal.x() << "," << normal.y() << " " << normal.width()
        << "x" << normal.height();
    ASSERT_TRUE(test::WaitForWindowState(main, false)) << "not restored";
    EXPECT_EQ(main.geometry(), normal) << "the window back at another place or size";
}

// The wide Analyses Box stored and the main window maximised, as the user reads it: each panel
// keeps its drawing inside -- the hazard column's microburst outflow inside the column and its
// legend under it clear of the height scale's word beside it, the hodograph view's legend clear
// of the pressure scale beside the hodograph, the comparison hodograph's second wind plot inside
// the picture.
TEST_F(WaysBackTest, WithTheWideBoxTheMaximisedWindowsPanelsKeepTheirDrawingsInside) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(other, "sharp/14061619.OAX");
    TextsDrawn drawn;
    const auto inkOf = [](const platform::DrawnText& t) {
        QRect box;
        for (const QPoint& p : test::GlyphPixels(t)) box |= QRect(p, QSize(1, 1));
        return box;
    };
    const auto where = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    QWidget& main = OpenMain(sample, Size::Maximised, StartAs{false, true});
    ASSERT_TRUE(main.isMaximized());
    auto& window = dynamic_cast<SoundingWindow&>(main);
    const platform::ImageSurface& s = window.diagram()->surface();
    {
        SCOPED_TRACE("the hazard column");
        const double ws = Screen.ws;
        const int left = s.ToPixelX(Layout.ToolLeft / ws), right = s.ToPixelX(Layout.ToolRight / ws);
        std::map<QString, QRect> words;
        for (const platform::DrawnText& t : drawn.texts[&s]) {
            const QString text = t.text.trimmed();
            if (text == "Microburst" || text == "Hail" || text == Cfg.HeightMode_s.c_str()) words[text] = inkOf(t);
        }
        ASSERT_TRUE(words.count("Microburst")) << "the Norman sounding's microburst symbol not drawn";
        for (const char* legend : {"Microburst", "Hail"}) {
            if (!words.count(legend)) continue;
            const QRect ink = words[legend];
            EXPECT_TRUE(ink.left() >= left && s.shown().rect().contains(ink))
                << legend << " at " << where(ink) << ", the column from " << left << " to " << right;
            if (words.count(Cfg.HeightMode_s.c_str())) {
                EXPECT_FALSE(ink.adjusted(-2, -2, 2, 2).intersects(words[Cfg.HeightMode_s.c_str()]))
                    << legend << " touches " << Cfg.HeightMode_s;
            }
        }
        // The outflow's dark blue beside the column, in the rows above the ground it spreads on.
        const QImage shown = s.shown();
        const QRgb blue = qRgb(0, 0, 128);
        const int ground = s.ToPixelY(Layout.SurfaceY);
        int outside = 0;
        for (int y = std::max(0, s.ToPixelY(Layout.SurfaceY - 700)); y <= ground && y < shown.height(); ++y)
            for (int x = std::max(0, left - 60); x <= std::min(shown.width() - 1, right + 60); ++x)
                if ((x < left - 1 || x > right + 1) && shown.pixel(x, y) == blue) ++outside;
        EXPECT_EQ(outside, 0) << "pixels of the microburst outflow outside its column";
    }
    {
        SCOPED_TRACE("the hodograph view's legend");
        // The storm vectors ticked in the options and kept, as Save as Default keeps them.
        Cfg.PlotStormMotion = -1;
        Pgm.StormMethod = 1;
        Hodo.PlotLeftMover = -1;
        SaveConfig("");
        SaveHodo("");
        Choose("Sounding", "mnuHodograph");
        const int boxRight = s.ToPixelX(HodoGeo.HodoBoxRight / Screen.ws);
        std::vector<QRect> legend, scale;
        for (const platform::DrawnText& t : drawn.texts[&s]) {
            const QString text = t.text.trimmed();
            bool number = false;
            text.toInt(&number);
            if (text.startsWith("Storm Vector")) legend.push_back(inkOf(t));
            if (number && inkOf(t).left() > boxRight) scale.push_back(inkOf(t));
        }
        ASSERT_EQ(legend.size(), 2u) << "the two storm vectors' legend";
        for (const QRect& l : legend) {
            EXPECT_LE(l.right(), boxRight) << "a storm vector's name at " << where(l) << " past the hodograph's "
                                           << boxRight;
            for (const QRect& n : scale) {
                EXPECT_FALSE(l.intersects(n)) << where(l) << " over a scale label at " << where(n);
            }
        }
    }
    {
        SCOPED_TRACE("the comparison hodograph");
        prompts.answerFiles({DataCopy(other)});
        Choose("Sounding", "mnuCompare");
        ASSERT_NE(Comparing.ComparisonShown, 0) << "no comparison";
        // The second plot's light blue never reaches the picture's right edge, where it would be
        // cut; it is drawn right of the hodograph.
        const QImage shown = s.shown();
        const QRgb lightBlue = qRgb(0, 0, 255);
        const int boxRight = s.ToPixelX(HodoGeo.HodoBoxRight / Screen.ws);
        int atEdge = 0, beside = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = boxRight + 1; x < shown.width(); ++x)
                if (shown.pixel(x, y) == lightBlue) {
                    ++beside;
                    if (x >= shown.width() - 3) ++atEdge;
                }
        EXPECT_GT(beside, 50) << "no second wind plot beside the hodograph";
        EXPECT_EQ(atEdge, 0) << "the second wind plot runs to the picture's right edge";
        prompts.clear();
    }
}

}  // namespace
}  // namespace velt
