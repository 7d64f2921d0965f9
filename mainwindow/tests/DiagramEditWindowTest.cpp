// Editing on the main window under real mouse and key events (offscreen), on the Norman
// 2011-05-22 12Z sounding of the shared test data saved as a RAW file: the temperature and
// dew-point drags with their limits, the re-analysis and the as-loaded traces under the edit,
// the edit curve that a second drawing removes, the automatic top pressure kept by a drag that
// never started, the keyboard wind edit, the storm-motion drag in m/s, the readout lock and
// the icing threshold question.

#include <gtest/gtest.h>

#include <QProcess>

#include "analysis/AlertCheck.h"
#include "tools/printing/tests/PrintDialogDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <thread>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/HodoGeometry.h"
#include "analysis/LookupTables.h"
#include "analysis/Mixing.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/WinterPanels.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/EditTraces.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HodoDrags.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/KeyCommands.h"
#include "mainwindow/PressDispatch.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "platform/ScreenPointer.h"
#include <QPointer>
#include <QPushButton>
#include "mainwindow/ui/WindowOutput.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The Norman sounding of 2011-05-22 12Z as the University of Wyoming lists it.
constexpr const char* kNorman = "wyoming/OUN_2011052212.txt";

class DiagramEditWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        RegisterSoundingWindow();
    }
    void TearDown() override {
        Draw.DrawSurface = Draw.MainWindowSurface;
        MainWin.SoundingAltered = 0;
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Display = {};
        MainWin = {};
        Readout = {};
        Hot = {};
        Cursor = {};
        Cfg = {};
        Proc = {};
        Screen = {};
        Refs = {};
        HodoView = {};
        HodoWork = {};
        Hodo = {};
        Kept = {};
        PrintToFile.clear();
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    // The Norman sounding saved as a RAW file and opened through File > Open (the test first
    // takes the sample with VELT_REQUIRE_SAMPLE).
    SoundingWindow& OpenNorman(const std::string& sample) {
        test::LoadWyomingListing(sample);
        Snd.VELTINFO = "Norman";
        const std::string path = Paths.DriveD + "OUN_2011052212.RAW";
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({path});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
        return w;
    }

    // Mouse events at a point of the diagram's units (x nominal, before the stretch).
    static void Mouse(SoundingWindow& w, QEvent::Type type, double x, double y, Qt::MouseButton b,
                      Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* view = w.diagram();
        const platform::Surface& s = w.diagram()->surface();
        const QPointF at(s.ToPixelXF(x / Screen.ws), s.ToPixelYF(y));
        QMouseEvent e(type, at, view->mapToGlobal(at), b, held, mods);
        QApplication::sendEvent(view, &e);
    }
    static void Press(SoundingWindow& w, double x, double y, Qt::MouseButton b = Qt::LeftButton,
                      Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Mouse(w, QEvent::MouseButtonPress, x, y, b, b, mods);
    }
    static void Drag(SoundingWindow& w, double x, double y) {
        Mouse(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton);
    }
    static void Release(SoundingWindow& w, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        Mouse(w, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }
    static void Move(SoundingWindow& w, double x, double y) {
        Mouse(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
    }
    static void Key(SoundingWindow& w, int qtKey, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &up);
    }
    static long LevelOf(float p) {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        return 0;
    }
    // The drawn point of a level's temperature or dew point.
    static DiagramPoint PointOf(long k, bool dew) { return PlaceState(dew ? Snd.DPT(k) : Snd.TMP(k), Snd.PRS(k)); }

    // A drag of one trace point from where it is drawn to x (same level).
    void DragPoint(SoundingWindow& w, long k, bool dew, double toX) {
        const DiagramPoint from = PointOf(k, dew);
        const double y = PlotState.LevelY(k);
        Move(w, from.x, y);
        Press(w, from.x, y);
        // The first move leaves the point by a pixel or two, as a hand does.
        Drag(w, from.x + (toX > from.x ? 15 : -15), y);
        Drag(w, from.x + (toX - from.x) / 2, y);
        Drag(w, toX, y);
        Release(w, toX, y);
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(DiagramEditWindowTest, ATemperatureFollowsThePointerAndTheSoundingIsReanalysed) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    const long k = LevelOf(700);
    ASSERT_GT(k, 0);
    const float before = Snd.TMP(k);
    const DiagramPoint from = PointOf(k, false);
    const double toX = from.x + 400;
    DragPoint(w, k, false, toX);

    // The level's temperature is the one under the pointer, to the tenth; nothing else moved.
    const double expected = UnTempSkew(toX, Snd.PRS(k));
    EXPECT_NEAR(Snd.TMP(k), expected, 0.15);
    EXPECT_GT(Snd.TMP(k), before + 3);
    EXPECT_EQ(Snd.PRS(k), 700);
    // The analysis ran on the new value: the level's potential temperature follows it.
    const double theta = (Snd.TMP(k) + 273.15) * std::pow(1000.0 / 700.0, 0.2857);
    EXPECT_NEAR(Analysis.Theta(k), theta, 0.3);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    EXPECT_TRUE(platform::FindMenuItem(&w, "mnuRestore")->isVisible());
    EXPECT_EQ(MainWin.DragState_s, "Asounding");
    EXPECT_EQ(Readout.InteractiveEdit, 0);

    // The traces as loaded lie under the edited ones: the old point is light grey now.
    auto& s = w.diagram()->surface();
    const QImage img = s.image();
    const QPoint old(static_cast<int>(s.ToPixelX(from.x / Screen.ws)), static_cast<int>(s.ToPixelY(from.y)));
    EXPECT_EQ(img.pixel(old) & 0xFFFFFF, static_cast<QRgb>(platform::QBColor(7)) & 0xFFFFFF);
}

// The METAR-style line under the diagram follows a surface drag while the button is still down.
TEST_F(DiagramEditWindowTest, TheMetarLineFollowsASurfaceTemperatureDrag) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    Cfg.ShowMETAR = -1;
    platform::FindMenuItem(&w, "mnuRefreshed")->trigger();
    QApplication::processEvents();
    const std::string before = Analysis.MetarText;
    ASSERT_NE(before.find("/"), std::string::npos) << before;
    auto& s = w.diagram()->surface();
    // The strip the line is written in, left of the mixing caption that a surface drag brings.
    auto strip = [&] {
        const int left = static_cast<int>(s.ToPixelX(Layout.DiagLeft / Screen.ws));
        const int right = static_cast<int>(s.ToPixelX((Layout.DiagLeft + 2500) / Screen.ws));
        const int top = static_cast<int>(s.ToPixelY(Layout.ScreenBottom + 135));
        const int bottom = static_cast<int>(s.ToPixelY(Layout.ScreenBottom + 245));
        return s.image().copy(QRect(QPoint(left, top), QPoint(right, bottom)));
    };
    const DiagramPoint from = PointOf(1, false);
    const double y = PlotState.LevelY(1);
    const double toX = from.x + 8 * Layout.TempScaleX;
    Move(w, from.x, y);
    Press(w, from.x, y);
    // The first move redraws the window with the line as it was.
    Drag(w, from.x + 15, y);
    const QImage first = strip();
    Drag(w, toX, y);
    // Still dragging: the report was made from the new surface temperature and written again.
    ASSERT_EQ(Readout.InteractiveEdit, -1);
    EXPECT_NE(Analysis.MetarText, before);
    const QImage during = strip();
    EXPECT_NE(during, first);
    // The release's full redraw writes the same line.
    Release(w, toX, y);
    EXPECT_EQ(during, strip());
}

TEST_F(DiagramEditWindowTest, DragsStopWhereTheTwoTracesMeet) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    // A dew point dragged far past its temperature ends equal to it.
    const long j = LevelOf(850);
    ASSERT_GT(j, 0);
    ASSERT_NE(Snd.DPT(j), kMissingDewPoint);
    DragPoint(w, j, true, PointOf(j, false).x + 600);
    EXPECT_EQ(Snd.DPT(j), Snd.TMP(j));
    // A temperature dragged far past its dew point ends equal to it.
    const long m = LevelOf(500);
    ASSERT_GT(m, 0);
    DragPoint(w, m, false, PointOf(m, true).x - 600);
    EXPECT_EQ(Snd.TMP(m), Snd.DPT(m));
}

TEST_F(DiagramEditWindowTest, TheEditCurveDrawnTwiceWithTheInvertingPenLeavesNoTrace) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    auto& s = w.diagram()->surface();
    const long k = LevelOf(700);
    ASSERT_GT(k, 0);
    Readout.TrackedLevel = static_cast<int16_t>(k);
    Readout.InteractiveEdit = -1;
    const QImage before = s.image().copy();
    for (const char* trace : {"TT", "TD"}) {
        Readout.CursorCurve_s = trace;
        s.SetDrawMode(platform::drawmode::NotXorPen);
        PlotInterSounding(Cfg.TempTraceColor);
        EXPECT_NE(s.image(), before) << trace;
        PlotInterSounding(Cfg.TempTraceColor);
        s.SetDrawMode(platform::drawmode::CopyPen);
        EXPECT_EQ(s.image(), before) << trace;
    }
}

TEST_F(DiagramEditWindowTest, ADragThatFindsNoTraceKeepsTheAutomaticTopPressure) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    const long k = LevelOf(700);
    ASSERT_GT(k, 0);
    Cfg.AutoMBSelect = -1;
    // On the level's height but far from both of its points.
    const double x = (PointOf(k, false).x + PointOf(k, true).x) / 2;
    ASSERT_GT(std::fabs(x - PointOf(k, false).x), 100);
    const double y = PlotState.LevelY(k);
    Move(w, x, y);
    Press(w, x, y);
    Drag(w, x + 10, y);
    Drag(w, x + 20, y);
    Release(w, x + 20, y);
    EXPECT_EQ(Cfg.AutoMBSelect, -1);
    EXPECT_EQ(MainWin.SoundingAltered, 0);
    // The next drag starts from the user's setting, not from the switched-off one.
    DragPoint(w, k, false, PointOf(k, false).x + 200);
    EXPECT_EQ(Cfg.AutoMBSelect, -1);
}

TEST_F(DiagramEditWindowTest, TheKeyboardWindEditStepsAndWrapsAround) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    ASSERT_GT(Snd.WindLvl, 3);
    // Pick the wind level 3 on the wind column.
    long level = 0;
    for (long i = 2; i < Snd.WindLvl && !level; ++i)
        if (WindProfile.WindPlotY(i) > 0 && Snd.SPD(i) > 0) level = i;
    ASSERT_GT(level, 0);
    const double y = WindProfile.WindPlotY(level);
    Move(w, Layout.WindPlotX - 199, y);
    Press(w, Layout.WindPlotX - 199, y);
    Release(w, Layout.WindPlotX - 199, y);
    ASSERT_EQ(MainWin.WindEditMode, -1);
    ASSERT_EQ(MainWin.PickedWindLevel, level);

    Snd.SPD(level) = 199;
    Key(w, Qt::Key_Up);
    EXPECT_EQ(Snd.SPD(level), 200);
    Key(w, Qt::Key_Up);
    EXPECT_EQ(Snd.SPD(level), 200);
    EXPECT_EQ(MainWin.WindsEdited, -1);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    Snd.DIR(level) = 360;
    Key(w, Qt::Key_Right);
    EXPECT_EQ(Snd.DIR(level), 1);
    Key(w, Qt::Key_Left);
    EXPECT_EQ(Snd.DIR(level), 360);
    Key(w, Qt::Key_Left);
    EXPECT_EQ(Snd.DIR(level), 359);
    // A calm wind turns neither way.
    Snd.SPD(level) = 0;
    Key(w, Qt::Key_Down);
    Key(w, Qt::Key_Right);
    EXPECT_EQ(Snd.SPD(level), 0);
    EXPECT_EQ(Snd.DIR(level), 359);
    // Page Up stops at the highest wind drawn.
    MainWin.PickedWindLevel = WindProfile.LastWindPlotted;
    Key(w, Qt::Key_PageUp);
    EXPECT_EQ(MainWin.PickedWindLevel, WindProfile.LastWindPlotted);
    Key(w, Qt::Key_PageDown);
    EXPECT_EQ(MainWin.PickedWindLevel, WindProfile.LastWindPlotted - 1);
    // Esc ends the mode.
    Key(w, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(MainWin.WindEditMode, 0);

    // A press 200 units left of the column picks nothing.
    Move(w, Layout.WindPlotX - 200, y);
    Press(w, Layout.WindPlotX - 200, y);
    Release(w, Layout.WindPlotX - 200, y);
    EXPECT_EQ(MainWin.WindEditMode, 0);
}

TEST_F(DiagramEditWindowTest, OnlyTheUpperCaseWOrADOpensTheDiagramOptions) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    OpenNorman(norman);
    int opened = 0;
    KeyWindow.DiagramOptions = [&] { ++opened; };
    const struct {
        char c;
        int opens;
    } cases[] = {{'w', 0}, {'d', 1}, {'D', 1}, {'W', 1}};
    for (const auto& c : cases) {
        opened = 0;
        int ascii = c.c;
        SoundingKeyPress(ascii);
        EXPECT_EQ(opened, c.opens) << c.c;
    }
}

TEST_F(DiagramEditWindowTest, TheStormVectorDraggedInMetresPerSecondIsStoredInKnots) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    Cfg.PlotStormMotion = -1;
    // The hodograph reads its settings file: it holds the storm-motion method the sounding was
    // analysed with.
    SaveHodo("");
    platform::FindMenuItem(&w, "mnuHodograph")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(MainView.Menus.Checked("mnuHodograph"));
    Cfg.PlotStormMotion = -1;
    Cfg.WindUnits_s = "M/S";
    const std::string automatic = Snd.StormMotion;
    ASSERT_FALSE(automatic.empty());
    ASSERT_EQ(Snd.StormMode, "AUTO");
    // Where the tip is now.
    Words.MSG = "NoSMplot";
    StormVectorPlot(0);
    const double tipX = HodoWork.HodoCursorDir, tipY = HodoWork.HodoCursorSpeed;
    const HodoGeometryState& g = HodoGeo;
    const double toX = (g.HodoBoxLeft + g.HodoBoxRight) / 2.0 + 300, toY = (g.HodoBoxTop + g.HodoBoxBottom) / 2.0 - 200;
    // A click on the tip without a move, released exactly where it was pressed, leaves the
    // motion as it was.
    ASSERT_TRUE(StormDragPress(tipX, tipY));
    HodoDragRelease(tipX, tipY);
    Cfg.WindUnits_s = "M/S";
    Cfg.PlotStormMotion = -1;
    EXPECT_EQ(Snd.StormMotion, automatic);
    EXPECT_EQ(Snd.StormMode, "MANUAL");
    EXPECT_EQ(MainWin.StormMotionSaved, automatic);
    EXPECT_EQ(MainWin.StormAltered, -1);

    // Dragged inside the box and released outside it: the last point's wind, in knots.
    Words.MSG = "NoSMplot";
    StormVectorPlot(0);
    const double tip2X = HodoWork.HodoCursorDir, tip2Y = HodoWork.HodoCursorSpeed;
    Press(w, tip2X, tip2Y);
    Drag(w, toX, toY);
    Release(w, g.HodoBoxRight + 500, toY);
    const CursorWind c = HodoPointToWind(toX, toY);
    const std::string& motion = Snd.StormMotion;
    const std::size_t slash = motion.find('/');
    ASSERT_NE(slash, std::string::npos) << motion;
    EXPECT_EQ(std::stoi(motion.substr(0, slash)), c.dir);
    EXPECT_NEAR(std::stod(motion.substr(slash + 1)), c.speed / 0.514444, 0.051) << motion;
    EXPECT_EQ(MainWin.StormMotionSaved, automatic);

    // The storm-motion reset of the hodograph gives the automatic motion back.
    Hot.Flags.HotStormMark = 1;
    SoundingClick();
    EXPECT_EQ(Snd.StormMode, "AUTO");
    EXPECT_EQ(Snd.StormMotion, automatic);
    EXPECT_EQ(MainWin.StormAltered, 0);
}

TEST_F(DiagramEditWindowTest, ShiftAndAPressLockTheReadouts) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    const long k = LevelOf(700);
    const double x = Layout.DiagLeft + 1500, y = PlotState.LevelY(k);
    Move(w, x, y);
    const float pres = Readout.CursorPres;
    prompts.answer(platform::answer::Yes);
    Press(w, x, y, Qt::LeftButton, Qt::ShiftModifier);
    Release(w, x, y);
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "Do you want to Lock the Diagram Data display values?");
    EXPECT_EQ(prompts.asked().back().title, "Mouse Cursor");
    EXPECT_EQ(MainWin.CursorLocked, -1);
    // The boxes keep their values while the pointer moves on.
    Move(w, x + 800, y - 800);
    EXPECT_EQ(Readout.CursorPres, pres);
    // A second marker is refused until a refresh.
    prompts.answer(platform::answer::OK);
    Press(w, x, y, Qt::LeftButton, Qt::ShiftModifier);
    Release(w, x, y);
    EXPECT_EQ(prompts.asked().back().title, "Mouse Cursor");
    EXPECT_NE(prompts.asked().back().text.find("Data-Locked Cursor"), std::string::npos);

    // With both boxes off no question is asked.
    MainWin.CursorLocked = 0;
    Cursor.CursorGridOn = Cursor.CursorDataOn = 0;
    const std::size_t asked = prompts.asked().size();
    Press(w, x, y, Qt::LeftButton, Qt::ShiftModifier);
    Release(w, x, y);
    EXPECT_EQ(prompts.asked().size(), asked);
}

// The USAF threshold item of the icing legend clicked with the Analyze toolbar's icing column
// on: the answer is rounded to a whole number and asked again until it lies from 1 to 99; the
// changed threshold re-analyses under the hourglass with the toolbar closed.
TEST_F(DiagramEditWindowTest, TheIcingThresholdClickedIsRoundedAndAskedAgainOutsideOneToNinetyNine) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    const ToolbarWindowHooks keptWindow = ToolbarWindow;
    const AnalyzeToolbarHooks keptToolbar = AnalyzeToolbar;
    InstallToolSkewT();
    Pgm.IceType = 1;
    Pgm.IcingRH = 75;
    SoundingWindow& w = OpenNorman(norman);
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    platform::Form* bar = platform::Forms::Find(kToolbarForm);
    ASSERT_NE(bar, nullptr);
    auto* ice = bar->findChild<QPushButton*>("cmdICE");
    ASSERT_NE(ice, nullptr);
    ice->click();  // the button goes with the toolbar that the changed threshold closes
    QApplication::processEvents();
    ASSERT_EQ(Hot.Words.IceLegendOn, 1);

    // The pointer while each question is asked and while the analysis runs again.
    std::vector<int> pointers;
    const platform::ScopedPointerDisplay shown([&](int p) { pointers.push_back(p); });
    struct Case {
        std::vector<std::string> typed;
        int16_t threshold;  // afterwards
        long questions, refused;
        bool accepted;
    } cases[] = {
        {{"0", "100", "46"}, 46, 3, 2, true},
        {{"45.6"}, 46, 1, 0, true},
        {{"abc", "12.4"}, 12, 2, 1, true},
        {{"99.6", "1.5"}, 2, 2, 1, true},
        {{""}, 2, 1, 0, false},
    };
    const double x = Layout.DiagLeft + 100, y = Layout.DiagBottom + 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front());
        if (!ToolbarWindow.Visible()) {
            platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
            QApplication::processEvents();
        }
        ASSERT_TRUE(ToolbarWindow.Visible());
        const QPointer<platform::Form> toolbar = platform::Forms::Find(kToolbarForm);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        for (const std::string& t : c.typed) prompts.answerText(t);
        services.requests.clear();
        pointers.clear();
        Move(w, x, y);
        ASSERT_EQ(Hot.Words.IceHot, 1);
        Press(w, x, y);
        Release(w, x, y);
        QApplication::processEvents();
        EXPECT_EQ(Pgm.IcingRH, c.threshold);
        long beeps = 0;
        for (const std::string& r : services.requests) beeps += r == "Beep";
        EXPECT_EQ(beeps, 1 + c.refused);  // the click's own, then one per refused answer
        long questions = 0;
        for (const auto& q : prompts.asked())
            if (q.kind == "InputBox") {
                ++questions;
                EXPECT_EQ(q.title, "Enter new icing threshold  (1-99%)");
                EXPECT_EQ(q.text, "% RH");
            }
        EXPECT_EQ(questions, c.questions);
        if (c.accepted) {
            ASSERT_FALSE(pointers.empty());
            EXPECT_EQ(pointers.front(), platform::kBusyPointer);
            EXPECT_EQ(pointers.back(), platform::kDefaultPointer);
            EXPECT_TRUE(toolbar.isNull());  // closed; the replay loads a new one hidden
            EXPECT_EQ(Hot.Words.IceHot, 0);
        } else {
            EXPECT_TRUE(pointers.empty());
            EXPECT_FALSE(toolbar.isNull());
        }
    }
    platform::Forms::Unload(kToolbarForm);
    ToolbarWindow = keptWindow;
    AnalyzeToolbar = keptToolbar;
}

TEST_F(DiagramEditWindowTest, CtrlAndAClickAddOrDeleteALevel) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    const long n = Snd.PresLvl;
    const long k = LevelOf(700);
    const double x = Layout.DiagLeft + 1500;
    // On an existing level's whole millibar: a beep and nothing else.
    Move(w, x, PlotState.LevelY(k));
    services.requests.clear();
    Press(w, x, PlotState.LevelY(k), Qt::LeftButton, Qt::ControlModifier);
    Release(w, x, PlotState.LevelY(k));
    EXPECT_EQ(Snd.PresLvl, n);
    ASSERT_FALSE(services.requests.empty());
    EXPECT_EQ(services.requests[0], "Beep");
    EXPECT_EQ(MainWin.SoundingAltered, 0);

    // Ctrl and the right button on level 5 deletes it, with a notice for a second and a half.
    const float fifth = Snd.PRS(5);
    Move(w, x, PlotState.LevelY(5));
    Press(w, x, PlotState.LevelY(5), Qt::RightButton, Qt::ControlModifier);
    Release(w, x, PlotState.LevelY(5), Qt::RightButton);
    ASSERT_EQ(Snd.PresLvl, n - 1);
    EXPECT_NE(Snd.PRS(5), fifth);
    EXPECT_EQ(MainWin.InterPRS.size(), static_cast<std::size_t>(n));
    auto* label = w.findChild<QLabel*>("infoINTER");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral(" Level #5 deleted "));
    auto* timer = w.findChild<QTimer*>("Timer5");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1500);
    for (int i = 0; i < 60 && label->isVisible(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QApplication::processEvents();
    }
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(Readout.InfoInter.Visible);
}

// The hodograph view prints as the hodograph, 300 units higher on the page; the screen keeps
// its layout.
TEST_F(DiagramEditWindowTest, TheHodographViewPrintsTheHodograph) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    platform::FindMenuItem(&w, "mnuHodograph")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(MainView.Menus.Checked("mnuHodograph"));
    const int16_t bottom = Layout.DiagBottom;
    const std::string pdf = dir.path() + "/hodograph.pdf";
    test::InstallPdfPrinting(pdf);
    AlertResults.BatchRun = -1;
    w.RunCommand("mnuPrint");
    AlertResults.BatchRun = 0;
    PrintToFile.clear();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Layout.DiagBottom, bottom);
    QProcess render;
    render.start("pdftoppm", {"-r", "30", "-png", QString::fromStdString(pdf), QString::fromStdString(dir.path() + "/hodo")});
    ASSERT_TRUE(render.waitForFinished(60000));
    QImage page(QString::fromStdString(dir.path() + "/hodo-1.png"));
    ASSERT_FALSE(page.isNull());
    long dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100) << "the page shows no hodograph";
}

TEST_F(DiagramEditWindowTest, AHodographPointDraggedTakesTheWindUnderThePointer) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    platform::FindMenuItem(&w, "mnuHodograph")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(MainView.Menus.Checked("mnuHodograph"));
    Cfg.WindUnits_s = "KNOTS";
    // The vector marks follow the drag too.
    Cfg.PlotMeanWind = -1;
    Hodo.PlotCorfidiUpshear = -1;
    // A level drawn on the hodograph, well inside the box.
    const HodoGeometryState& g = HodoGeo;
    long k = 0;
    for (long i = HodoWork.WindFirstShown; i <= HodoWork.WindLastShown && !k; ++i) {
        if (i > HodoWork.HodoPointX.ubound()) break;
        const double px = HodoWork.HodoPointX(i), py = HodoWork.HodoPointY(i);
        if (g.HodoBoxLeft + 300 < px && px < g.HodoBoxRight - 300 && g.HodoBoxTop + 300 < py && py < g.HodoBoxBottom - 300 &&
            HodoCursorCopy(static_cast<float>(px), static_cast<float>(py)) == i)
            k = i;
    }
    ASSERT_GT(k, 0);
    const double px = HodoWork.HodoPointX(k), py = HodoWork.HodoPointY(k);
    const double toX = px + 150, toY = py - 120;
    Press(w, px, py);
    EXPECT_EQ(MainWin.DragState_s, "Wsounding");
    Drag(w, px, py);
    Drag(w, toX, toY);
    Release(w, toX, toY);
    const CursorWind c = HodoPointToWind(toX, toY);
    EXPECT_EQ(Snd.DIR(k), c.dir);
    EXPECT_NEAR(Snd.SPD(k), c.speed, 0.01);
    EXPECT_EQ(MainWin.WindsEdited, -1);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    EXPECT_EQ(MainWin.DragState_s, "Asounding");
    EXPECT_EQ(MainWin.WindDrag, 0);
}

TEST_F(DiagramEditWindowTest, AfterAPrintoutTheLockMarkerIsBackAtTheLockedPoint) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    auto& s = w.diagram()->surface();
    const long k = LevelOf(700);
    const double x = Layout.DiagLeft + 1500, y = PlotState.LevelY(k);
    // The pixels around the marked point.
    const QRect around(static_cast<int>(s.ToPixelX(x / Screen.ws)) - 12, static_cast<int>(s.ToPixelY(y)) - 12, 25, 25);
    Move(w, x, y);
    prompts.answer(platform::answer::Yes);
    Press(w, x, y, Qt::LeftButton, Qt::ShiftModifier);
    Release(w, x, y);
    ASSERT_EQ(MainWin.CursorLocked, -1);
    const QImage marked = s.image().copy(around);
    // A redraw alone takes the marker away.
    Grapher(false);
    ASSERT_NE(s.image().copy(around), marked);
    test::InstallPdfPrinting(dir.path() + "/print.pdf");
    test::AnswerPrintDialog("Command1");
    w.RunCommand("mnuPrint");
    PrintToFile.clear();
    EXPECT_TRUE(fs::exists(dir.path() + "/print.pdf"));
    EXPECT_EQ(s.image().copy(around), marked);
    EXPECT_EQ(MainWin.CursorLocked, -1);
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(DiagramEditWindowTest, TheArrowsTurnTheThreeDimensionalHodogramTheWayTheEyeGoesRound) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    OpenNorman(norman);
    MainView.Menus.Check("mnuSounding", false);
    MainView.Menus.Check("mnuHodogram");
    HodoView.Hodo3DAzimuth = HodoView.Hodo3DTilt = 0;
    // The right arrow turns the picture clockwise (the azimuth down), the left arrow back.
    const struct {
        int key;
        int16_t azimuth, tilt;
    } cases[] = {{39, 359, 0}, {37, 0, 0}, {38, 0, 1}, {40, 0, 0}};
    for (const auto& c : cases) {
        int key = c.key;
        SoundingKeyDown(key, 0);
        EXPECT_EQ(HodoView.Hodo3DAzimuth, c.azimuth) << c.key;
        EXPECT_EQ(HodoView.Hodo3DTilt, c.tilt) << c.key;
        EXPECT_EQ(Words.MSG, "") << c.key;
    }
    MainView.Menus.Check("mnuHodogram", false);
    MainView.Menus.Check("mnuSounding");
}

TEST_F(DiagramEditWindowTest, TheMixCaptionClickedAfterASurfaceDragMixesTheLowestLayer) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    ASSERT_TRUE(Kept.KeptTMP.allocated());
    const float keptSurface = Kept.KeptTMP(1);
    // The surface temperature dragged 6 degrees warmer.
    DragPoint(w, 1, false, PointOf(1, false).x + 6 * Layout.TempScaleX);
    ASSERT_GT(Snd.TMP(1), keptSurface + 3);
    EXPECT_EQ(MainWin.MixClick, -1);
    EXPECT_EQ(MainWin.MixShown, -1);
    // The kept copy still holds the surface as loaded: the mixing measures the change from it.
    EXPECT_EQ(Kept.KeptTMP(1), keptSurface);
    const float second = Snd.TMP(2);
    const long before = Snd.PresLvl;
    // Over the caption the click mixes.
    Move(w, Layout.DiagLeft + 2550 + 400, Layout.DiagBottom + 130);
    ASSERT_EQ(MainWin.MixHot, 1);
    SoundingClick();
    // The level above the surface lies on the dry adiabat of the warmer surface now.
    const double theta = (Snd.TMP(1) + 273.16) * std::pow(1000.0 / Snd.PRS(1), 0.2856);
    const double onAdiabat = theta / std::pow(1000.0 / Snd.PRS(2), 0.2856) - 273.16;
    EXPECT_NE(Snd.TMP(2), second);
    EXPECT_NEAR(Snd.TMP(2), onAdiabat, 0.05);
    EXPECT_GE(Snd.PresLvl, before);
    EXPECT_EQ(MainWin.MixClick, 0);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    // Once mixed, the caption offers nothing more.
    MainWin.MixHot = 1;
    const float surface = Snd.TMP(1), next = Snd.TMP(2);
    SoundingClick();
    EXPECT_EQ(Snd.TMP(1), surface);
    EXPECT_EQ(Snd.TMP(2), next);
}

TEST_F(DiagramEditWindowTest, RightPressesOnPanelsWhoseWindowsComeLaterSaySo) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    OpenNorman(norman);
    const double x = Layout.DiagLeft + 1500, y = (Layout.DiagTop + Layout.DiagBottom) / 2.0;
    const struct {
        int16_t* flag;
        const char* what;
    } cases[] = {{&Hot.Flags.HotThickness, "The thickness report"},
                 {&Hot.Flags.HotFireRow[3], "The Fire/AQ options"},
                 {&Hot.Flags.HotTropicRow[5], "The Tropical options"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        *c.flag = 1;
        SoundingMouseDown(2, 0, x / Screen.ws, y);
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, std::string(c.what) + " is not part of this version of VELT yet.");
        EXPECT_EQ(*c.flag, 0);
    }
}

// A right press on the Winter display's thermogram asks its height; a typed height that is no
// whole number is taken as the nearest whole number, a text that is no number as 0 (the
// thermogram then draws its lowest kilometre).
TEST_F(DiagramEditWindowTest, ARightPressOnTheThermogramAsksItsHeightAndTakesTheNearestWholeKm) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    platform::FindMenuItem(&w, "mnuWinter")->trigger();
    QApplication::processEvents();
    const ThermoRect box = WinterPanels.ThermoBox;
    ASSERT_LT(box.top, box.bottom);
    ASSERT_LT(box.left, box.right);
    const double x = (box.left + box.right) / 2.0, y = (box.top + box.bottom) / 2.0;
    const struct {
        std::optional<std::string> typed;
        int km;  // the height afterwards, from 4
        bool redrawn;
    } cases[] = {{std::string("3"), 3, true},    {std::nullopt, 4, false},      {std::string(""), 4, false},
                 {std::string("2.6"), 3, true},  {std::string("6.4"), 6, true}, {std::string("2.5"), 2, true},
                 {std::string(" 7 "), 7, true},  {std::string("x"), 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.value_or("cancelled"));
        DisplayOpts.ThermogramKm = 4;
        prompts.clear();
        prompts.answerText(c.typed);
        const long runs = MainWin.GrapherRuns;
        Move(w, x, y);
        ASSERT_EQ(Hot.Flags.HotThermogram, 1);
        Press(w, x, y, Qt::RightButton);
        Release(w, x, y, Qt::RightButton);
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked()[0].kind, "InputBox");
        EXPECT_EQ(prompts.asked()[0].title, "Thermogram Height Selector");
        EXPECT_EQ(prompts.asked()[0].text, "KM (1-9)");
        EXPECT_EQ(Hot.Flags.HotThermogram, 0);
        EXPECT_EQ(DisplayOpts.ThermogramKm, c.km);
        EXPECT_EQ(MainWin.GrapherRuns > runs, c.redrawn);
    }
}

// A right press on a gauge row of the Fire/AQ or Tropical display opens that display's options on
// the row's tab; a change saved there redraws the window with the analyses shown over it again.
TEST_F(DiagramEditWindowTest, OptionsSavedFromAWeatherGaugeRowRedrawTheWindowAndItsAnalyses) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    struct Kept {
        std::map<std::string, std::function<void()>> dialogs = CommandWindows.Dialogs;
        std::function<void(int)> handler = AnalyzeToolbar.RunHandler;
        ~Kept() {
            CommandWindows.Dialogs = dialogs;
            AnalyzeToolbar.RunHandler = handler;
        }
    } kept;
    std::vector<int> replayed;
    AnalyzeToolbar.RunHandler = [&](int code) { replayed.push_back(code); };
    const struct {
        const char* menu;
        const char* dialog;
        int row;
        bool saved;
    } cases[] = {{"mnuFire", "FireAQoptions", 2, true},
                 {"mnuFire", "FireAQoptions", 5, false},
                 {"mnuTropical", "TropicOptions", 1, true},
                 {"mnuTropical", "TropicOptions", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " row " + std::to_string(c.row) + (c.saved ? " saved" : " closed"));
        platform::FindMenuItem(&w, c.menu)->trigger();
        QApplication::processEvents();
        const bool fire = std::string(c.menu) == "mnuFire";
        const double x = fire ? (WeatherPanels.FireSlots.Left + WeatherPanels.FireSlots.Right) / 2.0
                              : (WeatherPanels.TropicSlots.Left + WeatherPanels.TropicSlots.Right) / 2.0;
        const double y = (fire ? WeatherPanels.FireSlots.PanelTop[c.row - 1] : WeatherPanels.TropicSlots.PanelTop[c.row - 1]) + 100;
        int tab = 0;
        CommandWindows.Dialogs[c.dialog] = [&] {
            tab = FileCmd.OptionsTab;
            if (c.saved) FileCmd.OptionsChanged = -1;
        };
        // An analysis of the Analyze toolbar is on the diagram.
        Display.BosX = 1;
        Display.ActiveList(1) = 5;
        replayed.clear();
        const long runs = MainWin.GrapherRuns;
        Move(w, x, y);
        Press(w, x, y, Qt::RightButton);
        Release(w, x, y, Qt::RightButton);
        EXPECT_EQ(tab, c.row);
        EXPECT_EQ(MainWin.GrapherRuns > runs, c.saved);
        EXPECT_EQ(replayed, c.saved ? std::vector<int>{5} : std::vector<int>{});
        EXPECT_EQ(Display.BosX, 1);
    }
}

TEST_F(DiagramEditWindowTest, OffThePressureScaleADragPressAsksToSwitchAndArmsNothing) {
    VELT_REQUIRE_SAMPLE(norman, kNorman);
    SoundingWindow& w = OpenNorman(norman);
    const long k = LevelOf(700);
    const DiagramPoint at = PointOf(k, false);
    const double y = PlotState.LevelY(k);
    for (const int answer : {platform::answer::No, platform::answer::Yes}) {
        SCOPED_TRACE(answer);
        Cfg.VerticalMode_s = "KM";
        Cfg.YGridUnits_s = "KM";
        services.requests.clear();
        prompts.clear();
        prompts.answer(answer);
        if (answer == platform::answer::Yes) prompts.answer(platform::answer::OK);  // anything Refresh asks
        Move(w, at.x, y);
        Press(w, at.x, y);
        EXPECT_NE(MainWin.DragState_s, "Isounding");
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked()[0].title, "Sounding diagram limitation");
        EXPECT_NE(prompts.asked()[0].text.find("Do you want to switch to the Pressure scale?"), std::string::npos);
        ASSERT_FALSE(services.requests.empty());
        EXPECT_EQ(services.requests[0], "PlaySound " + Paths.DriveP + "click_menu.wav");
        Release(w, at.x, y);
        EXPECT_EQ(Cfg.VerticalMode_s, answer == platform::answer::Yes ? "PR" : "KM");
        EXPECT_EQ(Cfg.YGridUnits_s, answer == platform::answer::Yes ? "MB" : "KM");
        EXPECT_EQ(MainWin.SoundingAltered, 0);
    }
}

}  // namespace
}  // namespace velt
