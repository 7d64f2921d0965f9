// The main window coming back to what it showed: a coded bulletin file shown again at its
// sounding after the Soundingram, the words of the windows it handed over to cleared by its
// load, the scanner's sounding drawn again when the window gets the focus, Restore in the
// hodograph views, and the zoom history a new file starts afresh. Real widgets (offscreen),
// real files: the GTS bulletins and the Norman sounding of the shared test data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/tests/WyomingListing.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/Graph.h"
#include "diagram/HodoState.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/DiagramZoom.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/WindowSwitch.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Prompts.h"
#include "platform/SystemInfo.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Chooses the first listed sounding; counts how often the file's soundings were offered.
struct FirstChoice : SoundingSelector {
    int offered = 0;
    SelectorAnswer ChooseSounding(const std::string&) override {
        ++offered;
        return {1, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

class FormLoadReturnTest : public test::SoundingWindowFixture {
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
        Load = {};
        Display = {};
        MainWin = {};
        Readout = {};
        Hot = {};
        Proc = {};
        Screen = {};
        Refs = {};
        Cfg = {};
        Hodo = {};
        HodoView = {};
        PlotState = {};
        Scanning = {};
        Sys.AutoAnalysisLoad = 0;
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    SoundingWindow& Open() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    // The window unloaded as a hand-over to another top-level window unloads it.
    static void HandOver(const char* word) {
        Words.OtherMSG.clear();
        Words.MSG = word;
        platform::Forms::Unload("Sounding");
        QApplication::processEvents();
    }
    // A scratch copy of the GTS bulletins opened through File > Open at its first sounding;
    // empty when the sample is missing.
    std::string OpenBulletins(SoundingWindow& w) {
        const std::string sample = test::RealSample("temp/gts_TEMP_PILOT_part1.txt");
        if (sample.empty()) return {};
        const std::string copy = Paths.DriveD + "bulletins.txt";
        fs::copy_file(sample, copy, fs::copy_options::overwrite_existing);
        FirstChoice first;
        ScopedSelector scope(first);
        prompts.answerFiles({copy});
        w.RunCommand("mnuOpen");
        EXPECT_GT(Index.NumVelts, 10);
        EXPECT_EQ(Snd.DataForm_s, "CODED");
        return copy;
    }
    // The Norman sounding as a RAW file, opened in the window.
    SoundingWindow& OpenNorman(const std::string& sample) {
        test::LoadWyomingListing(sample);
        Snd.VELTINFO = "Norman";
        const std::string path = Paths.DriveD + "OUN_2011052212.RAW";
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        SoundingWindow& w = Open();
        prompts.answerFiles({path});
        w.RunCommand("mnuOpen");
        EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
        return w;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// Back from the Soundingram on a coded bulletin file: the bulletins are not listed again, and
// the sounding shown is the one shown at the hand-over, whichever sounding the Soundingram
// read last.
TEST_F(FormLoadReturnTest, ACodedFileComesBackFromTheSoundingramAtItsSounding) {
    SoundingWindow& w = Open();
    const std::string file = OpenBulletins(w);
    VELT_SKIP_WITHOUT_SAMPLE(!file.empty(), "temp/gts_TEMP_PILOT_part1.txt");
    ASSERT_FALSE(HasFatalFailure());
    Index.SoundingNum = 2;
    SequenceSounding(kStepForward);
    ASSERT_EQ(Index.SoundingNum, 3);
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO;
    const long count = Index.NumVelts;
    ASSERT_NE(info, Index.SoundingList(7));

    // The hand-over as the Soundingram command makes it, and the return as the Soundingram's
    // Main command leaves it: the name cut at its marker, the listing line beside it.
    MainWin.GramHandOver = -1;
    AutoLoadCode("soundingram");
    MainWin.GramHandOver = 0;
    MainWin.SoundingramVisited = -1;
    HandOver("Soundingram");
    Index.SoundingNum = 7;  // the Soundingram read other soundings of the file
    Index.NumVelts = 0;
    ClearData();
    Snd.VELTNAME.clear();
    Snd.DataForm_s = "CODED";
    Start.LoadQueue = name;
    Start.AutoloadSounding = info;

    FirstChoice offered;
    ScopedSelector scope(offered);
    const std::size_t asked = prompts.asked().size();
    Open();
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(Index.NumVelts, count);
    EXPECT_EQ(offered.offered, 0);
    EXPECT_TRUE(Start.LoadQueue.empty());
    EXPECT_EQ(MainWin.StepAtEnd, 0);
    EXPECT_EQ(MainWin.SoundingramVisited, 0);
    EXPECT_EQ(prompts.asked().size(), asked) << "no open dialog and no message";
}

// The words another window sets while it has the data stop the readouts; the load that brings
// this window back clears them, so the readouts draw again.
TEST_F(FormLoadReturnTest, TheLoadClearsTheWordsOfTheWindowsItHandedOverTo) {
    SoundingWindow& w = Open();
    int16_t atShow = 0;
    SwitchWindows.Show = [&](const std::string&) { atShow = Readout.SoundingramSwitch; };
    w.RunCommand("mnuGram");
    EXPECT_EQ(atShow, -1);
    HandOver("Soundingram");

    Readout.SoundingramSwitch = -1;
    Readout.XSectionHandover = -1;
    Readout.CursorActive = 0;
    Open();
    EXPECT_EQ(Readout.SoundingramSwitch, 0);
    EXPECT_EQ(Readout.XSectionHandover, 0);
    EXPECT_EQ(Readout.CursorActive, -1) << "the readouts were set up again";
}

// The diagram options and the Analyze toolbar left up while another window had the program are
// out of sight when this window comes back; at the first start they are left as they are.
TEST_F(FormLoadReturnTest, TheReturnHidesTheDiagramOptionsAndTheToolbar) {
    struct StandIn : platform::Form {
        StandIn() : platform::Form("StandIn") {}
    };
    const char* const forms[] = {"Diagram", kToolbarForm};
    for (const char* f : forms) platform::Forms::Register<StandIn>(f);
    const auto showAll = [&] {
        for (const char* f : forms) platform::Forms::Show(f);
    };
    MainWin.FreshStart = -1;
    showAll();
    Open();
    for (const char* f : forms) EXPECT_TRUE(platform::Forms::Find(f)->isVisible()) << "first start: " << f;
    HandOver("Soundingram");
    showAll();
    Open();
    for (const char* f : forms) {
        ASSERT_TRUE(platform::Forms::IsLoaded(f)) << f;
        EXPECT_FALSE(platform::Forms::Find(f)->isVisible()) << "back: " << f;
        platform::Forms::Unload(f);
    }
    QApplication::processEvents();
}

// The scanner's current sounding lies on the screen only; getting the focus draws it again
// while the scan files still belong to the file as it is, and not once the file changed.
TEST_F(FormLoadReturnTest, TheScannerShowsItsSoundingAgainWhenTheWindowGetsTheFocus) {
    SoundingWindow& w = Open();
    const std::string file = OpenBulletins(w);
    VELT_SKIP_WITHOUT_SAMPLE(!file.empty(), "temp/gts_TEMP_PILOT_part1.txt");
    ASSERT_FALSE(HasFatalFailure());
    w.RunCommand("mnuScanner");
    ASSERT_EQ(Modes.ScanMode, -1);
    Index.SoundingNum = 2;
    int right = kStepForward;
    w.Form_KeyDown(right, 0);
    ASSERT_EQ(Index.SoundingNum, 3);
    platform::ImageSurface& s = w.diagram()->surface();
    const QImage third = s.shown().copy();
    ASSERT_FALSE(third == s.image());
    const std::size_t asked = prompts.asked().size();

    // Another window covered it: the screen shows the kept underlay alone.
    s.Refresh();
    ASSERT_TRUE(s.shown() == s.image());
    MainWin.HasFocus = 0;
    w.Form_GotFocus();
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_TRUE(s.shown() == third);
    EXPECT_EQ(MainWin.HasFocus, 0) << "in a scan the focus only shows the sounding again";

    // The file written again since the scan: its scan files are not shown for it.
    ASSERT_TRUE(platform::SetFileModifiedTime(file, std::time(nullptr) - 10000));
    s.Refresh();
    w.Form_GotFocus();
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_TRUE(s.shown() == s.image());
    EXPECT_EQ(prompts.asked().size(), asked);
}

// Restore in the hodograph and the 3-D hodogram views: the winds of the load and the automatic
// storm motion come back; the temperatures stay as they are and so does the view.
TEST_F(FormLoadReturnTest, RestoreInTheHodographViewsBringsBackOnlyTheWinds) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    for (const char* view : {"mnuHodograph", "mnuHodogram"}) {
        SCOPED_TRACE(view);
        SoundingWindow& w = OpenNorman(sample);
        const int16_t dir3 = Snd.DIR(3);
        const float spd3 = Snd.SPD(3), tmp2 = Snd.TMP(2);
        w.RunCommand(view);
        ASSERT_TRUE(MainView.Menus.Checked(view));
        Snd.DIR(3) = static_cast<int16_t>(dir3 == 360 ? 90 : dir3 / 2 + 1);
        Snd.SPD(3) = spd3 + 30;
        Snd.TMP(2) = tmp2 + 4;
        Snd.StormMode = "MANUAL";
        Snd.StormMotion = "10/99";
        MainWin.StormAltered = -1;
        MainWin.WindsEdited = -1;
        MainWin.SoundingAltered = -1;

        w.RunCommand("mnuRestore");
        EXPECT_EQ(Snd.DIR(3), dir3);
        EXPECT_FLOAT_EQ(Snd.SPD(3), spd3);
        EXPECT_FLOAT_EQ(Snd.TMP(2), tmp2 + 4);
        EXPECT_EQ(Snd.StormMode, "AUTO");
        EXPECT_EQ(MainWin.StormAltered, 0);
        EXPECT_EQ(MainWin.WindsEdited, 0);
        EXPECT_EQ(MainWin.SoundingAltered, 0);
        EXPECT_TRUE(MainView.Menus.Checked(view));
        CloseSoundingWindow();
    }
    EXPECT_EQ(prompts.asked().size(), 2u) << "the two open dialogs alone";
}

// A zoomed diagram and a new file: the file opens at the range of before the zoom, with a zoom
// history of one entry, its own baseline, and Un-Zoom hidden.
TEST_F(FormLoadReturnTest, OpeningAFileEndsTheZoomAndStartsItsHistoryAfresh) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenNorman(sample);
    const float top = Cfg.MBLimit, bottom = Layout.MBbase;
    w.RunCommand("mnuZoom");
    ASSERT_EQ(Hot.Words.ZoomMode, -1);
    // Two clicks in the middle of the diagram.
    const double x = Layout.DiagLeft + 0.6 * Layout.DiagWidth;
    const double y = Layout.DiagTop + 0.5 * (Layout.DiagBottom - Layout.DiagTop);
    ZoomInSizer(x, y);
    ASSERT_EQ(MainWin.ZoomLevel, 1);
    ZoomInSizer(x, y);
    ASSERT_EQ(MainWin.ZoomLevel, 2);
    ASSERT_NE(Cfg.MBLimit, top);
    ASSERT_TRUE(MainView.Menus.at("mnuUnZoom").visible);

    prompts.answerFiles({Paths.DriveD + "OUN_2011052212.RAW"});
    w.RunCommand("mnuOpen");
    EXPECT_EQ(MainWin.ZoomLevel, 0);
    EXPECT_EQ(Modes.Zoomed, 0);
    EXPECT_EQ(Hot.Words.ZoomMode, 0);
    EXPECT_FALSE(MainView.Menus.at("mnuUnZoom").visible);
    EXPECT_FLOAT_EQ(Cfg.MBLimit, top);
    EXPECT_FLOAT_EQ(Layout.MBbase, bottom);
    // Only the new file's baseline is left of the history.
    for (const auto* stack : {&MainWin.ZoomTempMin, &MainWin.ZoomTempMax, &MainWin.ZoomMBlimit, &MainWin.ZoomLBase}) {
        ASSERT_FALSE(stack->empty());
        EXPECT_TRUE(stack->front().has_value());
        for (std::size_t i = 1; i < stack->size(); ++i) EXPECT_FALSE((*stack)[i].has_value()) << i;
    }
    EXPECT_FLOAT_EQ(*MainWin.ZoomMBlimit[0], top);
}

// Pixels in which two pictures of one size differ.
long Differing(const QImage& a, const QImage& b) {
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// An open that leaves no sounding before any was drawn shows the empty diagram; once one was
// drawn, the window keeps its picture.
TEST_F(FormLoadReturnTest, AnOpenThatLeavesNoSoundingShowsTheEmptyDiagram) {
    Start.SoundingShown = -1;  // the program starts on the main window's diagram
    SoundingWindow& w = Open();
    // A file saved with a byte-order mark is refused.
    const std::string path = Paths.DriveD + "marked.txt";
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFTTAA 72357 62001\r\n";
    auto refused = [&] {
        w.diagram()->surface().Cls();
        const QImage before = w.diagram()->surface().image().copy();
        prompts.answerFiles({path});
        prompts.answer(platform::answer::OK);
        w.RunCommand("mnuOpen");
        EXPECT_EQ(prompts.asked().back().title, "Data contamination");
        EXPECT_TRUE(Snd.VELTNAME.empty());
        return Differing(w.diagram()->surface().image(), before);
    };
    EXPECT_GT(refused(), 1000) << "the diagram's lines were not drawn";
    EXPECT_EQ(Draw.DrawSurface, &w.diagram()->surface());
    PlotState.PlotCount = 1;
    EXPECT_LT(refused(), 500) << "the diagram was drawn over the window's picture";
}

// The title line of a file opened after another with a longer title shows the new title alone,
// as it does when the file is the first one opened, also when the main window is made active
// again while the new file is drawn (here after the window that listed the soundings of the
// file shown).
TEST_F(FormLoadReturnTest, TheTitleOfTheNextFileLeavesNothingOfTheLastOne) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    VELT_REQUIRE_SAMPLE(vaisala, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    // The band above the diagram's frame, where the title is written.
    const auto titleBand = [](SoundingWindow& w) {
        const platform::ImageSurface& s = w.diagram()->surface();
        const int left = s.ToPixelX(Layout.DiagLeft), right = s.ToPixelX(Layout.DiagLeft + Layout.DiagFrameWidth);
        return s.image().copy(left, 0, right - left, s.ToPixelY(Layout.DiagTop - 10));
    };
    SoundingWindow& first = Open();
    prompts.answerFiles({vaisala});
    first.RunCommand("mnuOpen");
    const std::string title = MainWin.OverlayTitle;
    const QImage alone = titleBand(first);
    CloseSoundingWindow();
    Reset();
    SetUp();

    SoundingWindow& w = Open();
    {
        FirstChoice choice;
        ScopedSelector scope(choice);
        prompts.answerFiles({igra});
        w.RunCommand("mnuOpen");
    }
    ASSERT_GT(MainWin.OverlayTitle.size(), title.size());
    {
        platform::Form list("SoundingList");
        list.show();
        QApplication::setActiveWindow(&list);
        QApplication::processEvents();
        list.hide();
        w.activateWindow();
    }
    // File > Open offers the soundings of the file shown; leaving that choice asks for a file.
    prompts.answerText(std::nullopt);
    prompts.answerFiles({vaisala});
    w.RunCommand("mnuOpen");
    QApplication::processEvents();
    ASSERT_EQ(MainWin.OverlayTitle, title);
    const QImage after = titleBand(w);
    ASSERT_EQ(after.size(), alone.size());
    EXPECT_EQ(Differing(after, alone), 0);
}

// Esc while a long archive listing gives the windows their turn offers to stop the listing.
TEST_F(FormLoadReturnTest, EscDuringALongListingOffersToStopIt) {
    VELT_REQUIRE_SAMPLE(sample, "igra2/AUM00011035_first3.txt");
    const std::string three = test::ReadAll(sample);
    std::string many;
    for (int k = 0; k < 40; ++k) many += three;  // 120 soundings: the listing yields at the 100th
    const std::string path = Paths.DriveD + "long_igra.txt";
    std::ofstream(path, std::ios::binary) << many;
    SoundingWindow& w = Open();
    QApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
    FirstChoice first;
    ScopedSelector scope(first);
    prompts.answerFiles({path});
    prompts.answer(platform::answer::Yes);
    w.RunCommand("mnuOpen");
    bool asked = false;
    for (const auto& q : prompts.asked()) asked = asked || q.text == "Cancel data loading process ?";
    EXPECT_TRUE(asked);
    EXPECT_EQ(first.offered, 0) << "the stopped listing still offered its soundings";
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_TRUE(Paths.DataFileName.empty());
    EXPECT_EQ(Load.ListingInProgress, 0);
}

// The same stop when File > Open was chosen with the keys (Alt+F, O): the menu bar that had
// the keyboard for the menus gives it back, so the Esc pressed during the listing reaches the
// window.
TEST_F(FormLoadReturnTest, EscDuringAListingOpenedFromTheKeyboardOffersToStopIt) {
    VELT_REQUIRE_SAMPLE(sample, "igra2/AUM00011035_first3.txt");
    const std::string three = test::ReadAll(sample);
    std::string many;
    for (int k = 0; k < 40; ++k) many += three;
    const std::string path = Paths.DriveD + "long_igra.txt";
    std::ofstream(path, std::ios::binary) << many;
    SoundingWindow& w = Open();
    FirstChoice first;
    ScopedSelector scope(first);
    prompts.answerFiles({path});
    prompts.answer(platform::answer::Yes);
    // Esc where the keyboard sends it, once the listing runs.
    bool pressed = false;
    QTimer esc;
    QObject::connect(&esc, &QTimer::timeout, [&] {
        if (pressed || Load.ListingInProgress != -1) return;
        pressed = true;
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    });
    esc.start(0);
    // Alt+F opens File with the keys, O chooses Open.
    w.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(w.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "F opened no menu";
    QTest::keyClick(menu, Qt::Key_O);
    esc.stop();
    EXPECT_TRUE(pressed) << "the listing never ran";
    bool asked = false;
    for (const auto& q : prompts.asked()) asked = asked || q.text == "Cancel data loading process ?";
    EXPECT_TRUE(asked);
    EXPECT_EQ(first.offered, 0) << "the stopped listing still offered its soundings";
    EXPECT_EQ(Index.NumVelts, 0);
}

}  // namespace
}  // namespace velt
