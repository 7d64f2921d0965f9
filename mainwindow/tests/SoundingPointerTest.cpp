// The main window under real mouse and key events (offscreen): the readouts over the Norman
// sounding read in place from the shared test data, the Parcel Data rows of a small sounding
// with a missing dew point and a calm wind, the snap distances of the skew-T and the tephigram,
// the pointer shapes of the regions, the floating label on Shift, the release and the cursor
// line.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <memory>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/LookupTables.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/DiagramZoom.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Colors.h"
#include "platform/ImageSurface.h"
#include "platform/KeyMouse.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

struct Builder : test::PipelineTest {
    using test::PipelineTest::SetSounding;
};


// The number at the start of a printed value ("3,091 m  " gives 3091).
double Number(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return std::stod(text);
}

class SoundingPointerTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = data();
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(data());
        RegisterSoundingWindow();
    }
    void TearDown() override {
        Draw.DrawSurface = Draw.MainWindowSurface;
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
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    std::string data() const { return dir.path() + "/data/"; }

    // The window showing the RAW file at path, opened through File > Open.
    SoundingWindow& OpenFile(const std::string& path) {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({path});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        QApplication::processEvents();
        return w;
    }
    std::string SaveSounding(const std::string& name) {
        Snd.VELTINFO = "Test sounding";
        const std::string path = data() + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data();
        return path;
    }
    // The small sounding: a dew point missing at 700 mb and a calm wind 1500 m up.
    std::string SmallSounding() {
        Builder::SetSounding({{1000, 25, 15}, {850, 20, 10}, {700, 10, 999.9f}, {500, -10, -20}, {300, -40, -50}},
                             {{0, 180, 10}, {1500, 200, 0}, {3000, 240, 20}, {6000, 260, 40}}, 100);
        return SaveSounding("SMALL.RAW");
    }

    // Mouse events at a point of the diagram's units (x nominal, before the stretch).
    static void Mouse(SoundingWindow& w, QEvent::Type type, double x, double y, Qt::MouseButton b = Qt::NoButton) {
        QWidget* view = w.diagram();
        const platform::Surface& s = w.diagram()->surface();
        const QPointF at(s.ToPixelXF(x / Screen.ws), s.ToPixelYF(y));
        const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(b);
        QMouseEvent e(type, at, view->mapToGlobal(at), b, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    static void MoveTo(SoundingWindow& w, double x, double y) { Mouse(w, QEvent::MouseMove, x, y); }

    // From now on the readouts print on a recording surface of the window's scale.
    void Record(SoundingWindow& w) {
        const platform::Surface& s = w.diagram()->surface();
        rec = std::make_unique<platform::RecordingSurface>(s.PixelWidth(), s.PixelHeight());
        rec->Scale(s.ScaleLeft(), s.ScaleTop(), s.ScaleLeft() + s.ScaleWidth(), s.ScaleTop() + s.ScaleHeight());
        Draw.DrawSurface = rec.get();
    }
    struct Printed {
        std::string text = "(nothing)";
        long colour = -1;
    };
    // The last text printed at (x, y) of the recording, x nominal.
    Printed At(double x, double y) const {
        Printed last;
        for (const std::string& c : rec->calls()) {
            if (c.rfind("Print \"", 0) != 0) continue;
            const std::size_t close = c.rfind('"');
            double px = 0, py = 0, colour = 0;
            std::sscanf(c.c_str() + close + 1, " at %lf %lf c=%lf", &px, &py, &colour);
            if (std::fabs(px - x / Screen.ws) < 0.01 && std::fabs(py - y) < 0.01)
                last = {c.substr(7, close - 7), static_cast<long>(colour)};
        }
        return last;
    }
    // A colour as the recording writes it (six significant digits).
    static long Recorded(long rgb) {
        char six[32];
        std::snprintf(six, sizeof six, "%.6g", static_cast<double>(rgb));
        return std::lround(std::stod(six));
    }
    static long LevelOf(float p) {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        return 0;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    std::unique_ptr<platform::RecordingSurface> rec;
};

constexpr double kValueX = 370;  // the Parcel Data value column
constexpr double kRow = DataBoxTop;

TEST_F(SoundingPointerTest, ThePointerOverTheNormanSoundingReadsItsLevels) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    test::LoadWyomingListing(sample);
    SoundingWindow& w = OpenFile(SaveSounding("OUN_2011052212.RAW"));
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    ASSERT_EQ(Readout.CursorActive, -1) << "the load re-arms the readouts";
    const long k = LevelOf(700);
    ASSERT_GT(k, 0);
    Record(w);
    MoveTo(w, Layout.DiagLeft + 1500, PlotState.LevelY(k));

    // The listing's 700 mb line: 3096 m, 7.6 / -9.4 deg C, 29 %, 310.9 K, 245 deg 30 kt.
    EXPECT_EQ(Readout.CursorLevel, k);
    EXPECT_EQ(Readout.CursorOnLevel, -1);
    EXPECT_EQ(At(kValueX, kRow + 175).text, "700 mb  ");
    EXPECT_NEAR(Number(At(kValueX, kRow + 275).text), 3096, 15);
    EXPECT_EQ(At(kValueX, kRow + 575).text, "7.6 \xB0" "C   ");
    EXPECT_EQ(At(kValueX, kRow + 675).text, "-9.4 \xB0" "C   ");
    EXPECT_EQ(At(kValueX, kRow + 775).text, "17.0 \xB0" "C   ");
    EXPECT_NEAR(Number(At(kValueX, kRow + 875).text), 29, 1);
    EXPECT_EQ(At(kValueX, kRow + 975).text, "310.9 \xB0" "K   ");
    EXPECT_EQ(At(kValueX, kRow + 1475).text, "245/30 kts");
    // Tmax: the 700 mb temperature brought dry-adiabatically down to 966 mb is about 34.6 deg C.
    EXPECT_NEAR(Number(At(kValueX, kRow + 1325).text), 34.6, 0.3);
    // The Diagram Data box at the same point: about 700 mb, the height between the levels.
    EXPECT_NEAR(Number(At(350, GridBoxTop + 175).text), 700, 1);
    EXPECT_NEAR(Number(At(350, GridBoxTop + 275).text), 3096, 15);
    EXPECT_NEAR(Readout.CursorHgtAGL, 3096 - Snd.ElevM, 15);

    // Right of the diagram the Diagram Data labels are drawn anew: no temperature values.
    rec->clearCalls();
    MoveTo(w, Layout.DiagLeft + Layout.DiagWidth + 50, PlotState.LevelY(k));
    EXPECT_EQ(At(350, GridBoxTop + 675).text, "(nothing)");
    EXPECT_EQ(At(60, GridBoxTop + 675).text, "Temp:");
}

TEST_F(SoundingPointerTest, ParcelDataRowsOfMissingDewPointsUnitsAndCalmWinds) {
    SoundingWindow& w = OpenFile(SmallSounding());
    ASSERT_EQ(Snd.VELTNAME, "SMALL.RAW") << Words.StoredError;
    Record(w);
    const double x = Layout.DiagLeft + 1500;

    // A dew point of 999.9: Td, T-Td and RH read " m      ", the temperature is right.
    MoveTo(w, x, PlotState.LevelY(LevelOf(700)));
    EXPECT_EQ(At(kValueX, kRow + 575).text, "10.0 \xB0" "C   ");
    for (double row : {675.0, 775.0, 875.0}) EXPECT_EQ(At(kValueX, kRow + row).text, " m      ") << row;

    // Fahrenheit: 20 / 10 deg C read 68.0, 50.0 and a depression of 18.0.
    Cfg.TempUnits_s = "F";
    rec->clearCalls();
    MoveTo(w, x, PlotState.LevelY(LevelOf(850)));
    EXPECT_EQ(At(kValueX, kRow + 575).text, "68.0 \xB0" "F   ");
    EXPECT_EQ(At(kValueX, kRow + 675).text, "50.0 \xB0" "F   ");
    EXPECT_EQ(At(kValueX, kRow + 775).text, "18.0 \xB0" "F   ");

    // A calm wind in m/s: "calm " after the blanks that wipe the row.
    Cfg.WindUnits_s = "M/S";
    long calm = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i)
        if (Snd.SPD(i) == 0) calm = i;
    ASSERT_GT(calm, 0);
    ASSERT_GT(WindProfile.WindPlotY(calm), 0);
    rec->clearCalls();
    MoveTo(w, x, WindProfile.WindPlotY(calm));
    EXPECT_EQ(At(kValueX, kRow + 1475).text, "calm ");
    EXPECT_EQ(Readout.TrackedWindLevel, calm);
}

TEST_F(SoundingPointerTest, ALevelSixtyUnitsAwaySnapsOnlyOnTheTephigram) {
    SoundingWindow& w = OpenFile(SmallSounding());
    ASSERT_EQ(Snd.VELTNAME, "SMALL.RAW");
    const struct {
        int16_t type;
        long colour;
    } cases[] = {{1, Recorded(platform::QBColor(7))}, {2, Recorded(platform::QBColor(0))}};
    for (const auto& c : cases) {
        SCOPED_TRACE("diagram type " + std::to_string(c.type));
        Draw.DrawSurface = Draw.MainWindowSurface;
        Cfg.DiagramType = c.type;
        w.RunCommand("mnuRefreshed");
        Record(w);
        const long k = LevelOf(850);
        const double y = PlotState.LevelY(k) + 60;
        MoveTo(w, Layout.DiagLeft + 1500, y);
        EXPECT_EQ(Readout.CursorLevel, k);
        EXPECT_EQ(At(kValueX, kRow + 175).text, "850 mb  ");
        EXPECT_EQ(At(kValueX, kRow + 175).colour, c.colour);
    }
}

TEST_F(SoundingPointerTest, RegionsSetThePointerAndShiftShowsTheFloatingLabel) {
    SoundingWindow& w = OpenFile(SmallSounding());
    ASSERT_EQ(Snd.VELTNAME, "SMALL.RAW");
    QWidget* view = w.diagram();
    MoveTo(w, 100, DataBoxTop + 50);
    EXPECT_EQ(Hot.Flags.HotDataBox, 1);
    EXPECT_EQ(view->cursor().shape(), Qt::WhatsThisCursor);
    MoveTo(w, Layout.WindPlotX, 2000);
    EXPECT_EQ(Hot.Flags.HotWindColumn, 1);
    EXPECT_EQ(view->cursor().shape(), Qt::CrossCursor);
    MoveTo(w, Layout.DiagLeft + 1500, Skew(700, "nullStable"));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

    // The press of Shift itself: the system reports the modifiers from before it, which Qt turns
    // into Shift held.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(&w, &shift);
    auto* label = w.findChild<QLabel*>("infoINTER");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    const QString first = label->text().section('\n', 0, 0);
    EXPECT_NEAR(first.section(' ', 0, 0).toDouble(), 700, 1) << first.toStdString();
    EXPECT_EQ(first.section(' ', 1), "mb");
    EXPECT_EQ(label->text().count('\n'), 3) << label->text().toStdString();

    // Pointer off the diagram: Shift hides the label again.
    MoveTo(w, Layout.DiagLeft - 300, 2000);
    QApplication::sendEvent(&w, &shift);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(SoundingPointerTest, TheReleaseEndsInTheIdleStateWithTheParcelBoxBack) {
    SoundingWindow& w = OpenFile(SmallSounding());
    ASSERT_EQ(Snd.VELTNAME, "SMALL.RAW");
    Record(w);
    // The title of the Parcel Data box: at X0 + 40 + 130 + 25, 15 + 25 / 2 below its top.
    auto titled = [&] { return At(215, DataBoxTop + 27.5).text == "Parcel Data"; };
    // A release after a drag that switched the box off and held it.
    Readout.ParcelDataSaved = -1;
    Cursor.CursorDataOn = 0;
    Readout.InteractiveEdit = -1;
    Readout.ParcelBoxHold = -1;
    Readout.CursorCurve_s = "TT";
    MainWin.DragState_s = "Isounding";
    Mouse(w, QEvent::MouseButtonRelease, Layout.DiagLeft + 1500, 2000, Qt::LeftButton);
    EXPECT_EQ(MainWin.DragState_s, "Asounding");
    EXPECT_EQ(Cursor.CursorDataOn, -1);
    EXPECT_EQ(Readout.InteractiveEdit, 0);
    EXPECT_EQ(Readout.ParcelBoxHold, 0);
    EXPECT_EQ(Readout.CursorCurve_s, "");
    EXPECT_FALSE(titled()) << "the hold of the press keeps the box as it is until it ends";
    // The next release draws the box again (the drag's release redrew the window: record anew).
    Record(w);
    Mouse(w, QEvent::MouseButtonRelease, Layout.DiagLeft + 1500, 2000, Qt::LeftButton);
    EXPECT_TRUE(titled());
}

TEST_F(SoundingPointerTest, TheCursorLineGoesOnceHoweverOftenItIsRemoved) {
    SoundingWindow& w = OpenFile(SmallSounding());
    ASSERT_EQ(Snd.VELTNAME, "SMALL.RAW");
    Cfg.CursorLine = -1;
    Cursor.CursorGridOn = Cursor.CursorDataOn = 0;
    const QImage before = w.diagram()->surface().image().copy();
    MoveTo(w, Layout.DiagLeft + 1500, 2000);
    ASSERT_EQ(Readout.CursorLineShown, -1);
    EXPECT_NE(w.diagram()->surface().image(), before);
    PosiLineExit();
    const QImage once = w.diagram()->surface().image().copy();
    PosiLineExit();
    EXPECT_EQ(w.diagram()->surface().image(), once);
    EXPECT_EQ(once, before);
    // While the lidar window is open the line stays.
    MoveTo(w, Layout.DiagLeft + 1500, 2500);
    const QImage shown = w.diagram()->surface().image().copy();
    Modes.LidarWindowOpen = -1;
    PosiLineExit();
    Modes.LidarWindowOpen = 0;
    EXPECT_EQ(w.diagram()->surface().image(), shown);
}

TEST_F(SoundingPointerTest, TheShippedCursorFilesLoadWithTheirHotSpots) {
    const struct {
        const char* file;
        QPoint hot;
    } cases[] = {{kHandArrowCursor, {5, 0}}, {kExpandCursor, {9, 8}}, {kZoomCursorFile, {11, 11}}};
    for (const auto& c : cases) {
        const auto cursor = platform::LoadCursorFile(std::string(VELT_BIN_DIR) + "/" + c.file);
        ASSERT_TRUE(cursor.has_value()) << c.file;
        EXPECT_EQ(cursor->hotSpot(), c.hot) << c.file;
        EXPECT_EQ(cursor->pixmap().width(), 32) << c.file;
    }
}

}  // namespace
}  // namespace velt
