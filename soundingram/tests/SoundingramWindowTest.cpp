// The Soundingram window offscreen: its start as the program's first window with its empty
// box, the right-click rule of its margin, the resize that the start's own drawing makes, and
// what closing it writes and ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "diagram/tests/ControlImage.h"
#include "core/DiagramLayout.h"
#include <QPointer>
#include <QTimer>
#include "platform/Services.h"
#include "core/PrintHooks.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Forms.h"
#include "soundingram/GramWindow.h"
#include "soundingram/tests/GramTestSupport.h"
#include "soundingram/ui/SoundingramForm.h"
#include "soundingram/ui/ToolGram.h"
#include "core/settings/SoundingramSettings.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/CodedInstall.h"
#include "soundingram/GramState.h"
#include "soundingram/Renderer.h"
#include "soundingram/GramBatch.h"
#include "analysis/AlertCheck.h"
#include "soundingram/ProfileCache.h"
#include "xsection/BatchImageSettings.h"
#include "platform/QtImageFiles.h"
#include "soundingram/ToolbarState.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

// The start window the Soundingram replaces.
class StartWindow : public platform::Form {
public:
    StartWindow() : platform::Form("VELTWIN") {}
};

class SoundingramWindowTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        ResetGram();
        GramWin = {};
        Draw = {};
        Screen = {};
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveConfigs = dir.path() + "/";
        // The readable settings list goes to the all-users folder: here, not the working folder.
        Paths.DriveAllUsers = dir.path() + "/";
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
        keptView = MainView;
        MainView.SecurityChecker = [this] { ++cleanUps; };
        MainView.EndProgram = [this] { ++ends; };
        RegisterSoundingram();
        platform::Forms::Register<StartWindow>("VELTWIN");
    }
    void TearDown() override {
        Modes.CustomViewMode = 0;
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        MainView = keptView;
        ResetGram();
        GramWin = {};
        Draw = {};
        Screen = {};
        DecoderTest::TearDown();
    }
    // Opens the window as the first window and gives its picture 1288 x 960 pixels.
    Soundingram& OpenFirst() {
        platform::Forms::Load("VELTWIN");
        Words.MSG = "veltwin";
        platform::Forms::Show(kGramFormName);
        auto& w = platform::Forms::Load<Soundingram>(kGramFormName);
        w.resize(1288, 960 + w.menuBar()->sizeHint().height());
        QApplication::processEvents();
        const QSize area = w.picture()->size();
        w.resize(w.width() + 1288 - area.width(), w.height() + 960 - area.height());
        QApplication::processEvents();
        return w;
    }
    static bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; }

    MainWindowView keptView;
    int cleanUps = 0, ends = 0;
};

TEST_F(SoundingramWindowTest, AsTheFirstWindowItShowsTheEmptyBoxAndTakesOverFromTheStartWindow) {
    Start.PrinterName = "none";
    Soundingram& w = OpenFirst();
    EXPECT_EQ(w.windowTitle().toStdString(), kGramCaption);
    EXPECT_EQ(w.findChild<QLabel*>("lblNotice"), nullptr);
    EXPECT_FALSE(platform::Forms::IsLoaded("VELTWIN"));
    EXPECT_FALSE(w.mnuPrint->isEnabled());
    EXPECT_EQ(Modes.SoundingramMode, -1);
    ASSERT_EQ(w.picture()->size(), QSize(1288, 960));
    if (const char* out = std::getenv("VELT_WINDOW_SHOT")) w.surface().image().save(out);
    // The one-panel box from 1500 to 5900 units at 0.2 pixel per unit, nothing right of it.
    const QImage& image = w.surface().image();
    ASSERT_EQ(image.width(), 1288);
    for (int y : {300, 500, 700}) {
        EXPECT_TRUE(Dark(image, 300, y)) << "left edge at y " << y;
        EXPECT_TRUE(Dark(image, 1180, y)) << "right edge at y " << y;
        EXPECT_FALSE(Dark(image, 1250, y)) << "outside the box at y " << y;
    }
}

// At its opening size the window's title, a long sounding name with its description, wraps
// to stay inside the picture, clear of its edges, instead of running past the right one.
TEST_F(SoundingramWindowTest, ALongTitleStaysInsideThePictureAtTheOpeningSize) {
    Start.PrinterName = "none";
    Soundingram& w = OpenFirst();
    GramWin.SoundingName(1) = "gts_TEMP_PILOT_part1.txt";
    GramWin.SoundingInfo(1) = "72249 - FWD - FT WORTH, TX at 06/0000Z  TTAA 56001 72249 99997 MANDATORY LEVELS";
    GramNow.GramLoaded = 1;
    Gram.GramSoundings = 1;
    w.Titles();
    const QImage& image = w.surface().image();
    ASSERT_EQ(image.width(), 1288);
    // The title band above the panel's unit words: ink across its middle, none at its edges.
    const int bottom = static_cast<int>(w.surface().ToPixelY(Layout.DiagTop - 250));
    long middle = 0, edges = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!Dark(image, x, y)) continue;
            if (x < 10 || x >= image.width() - 10) ++edges;
            else ++middle;
        }
    EXPECT_GT(middle, 100);
    EXPECT_EQ(edges, 0);
}

// The window opened from a small main window, whose text scale is far below the screen's: its
// type grows when it is maximised, and shrinks again only when it is made smaller than it opened.
TEST_F(SoundingramWindowTest, MaximisedItsTypeIsNoSmallerThanAtItsOpeningSize) {
    Start.PrinterName = "none";
    Screen.FontRatio = 0.45f;
    platform::Forms::Load("VELTWIN");
    Words.MSG = "veltwin";
    platform::Forms::Show(kGramFormName);
    auto& w = platform::Forms::Load<Soundingram>(kGramFormName);
    w.resize(500, 380);
    QApplication::processEvents();
    QApplication::processEvents();
    const float opening = Screen.FontRatio;
    w.showMaximized();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(w.WindowState(), platform::windowstate::Maximized);
    ASSERT_GT(w.width(), 500);
    EXPECT_GE(Screen.FontRatio, opening);
    w.showNormal();
    w.resize(400, 300);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LT(Screen.FontRatio, opening);
}

TEST_F(SoundingramWindowTest, ARightClickInTheMarginAnalyzesAndInThePanelsOpensTheOptions) {
    Soundingram& w = OpenFirst();
    prompts.clear();
    prompts.answer(1);
    int shown = 0;
    bool modal = false;
    auto closeOptions = [&] {
        QTimer::singleShot(0, [&] {
            platform::Form* d = platform::Forms::Find(kGramOptionsName);
            if (!d) return;
            ++shown;
            modal = d->windowModality() != Qt::NonModal;
            d->Unload();
        });
    };
    w.Form_MouseDown(2, 0, 1000, 2000);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, kNoDataNoticeText);
    EXPECT_EQ(prompts.asked()[0].title, kNoDataNoticeTitle);
    EXPECT_EQ(shown, 0);
    closeOptions();
    w.Form_MouseDown(2, 0, 1001, 2000);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(modal);
    // Shift held, or the left button: neither.
    w.Form_MouseDown(2, 1, 500, 2000);
    w.Form_MouseDown(1, 0, 2000, 2000);
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(shown, 1);
}

TEST_F(SoundingramWindowTest, CopyImageToClipBoardPutsThePictureThereAndSaysSo) {
    Soundingram& w = OpenFirst();
    QApplication::clipboard()->clear();
    prompts.clear();
    prompts.answer(1);
    w.mnuClip->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(1288, 960));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), w.surface().image().convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Image has been saved to your ClipBoard");
    EXPECT_EQ(prompts.asked()[0].title, "VELT");
    EXPECT_TRUE(w.Picture1->pixmap().isNull());
}

TEST_F(SoundingramWindowTest, TheVideoItemGoesOnlyToTheWebAddressServiceAndLogsARefusal) {
    Soundingram& w = OpenFirst();
    platform::RecordingServices services;
    platform::ScopedServices scoped{services};
    Log.DriveLog = dir.path() + "/";
    w.mnuVideo->trigger();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "OpenWebAddress https://www.example.com/velt/videos/Soundingram.mp4");
    std::ifstream in(dir.path() + "/veltlog.txt", std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("videos/Soundingram.mp4"), std::string::npos) << log.str();
    Log = {};
}

TEST_F(SoundingramWindowTest, AResizeWhileTheStartIsDrawingDrawsNothing) {
    Soundingram& w = OpenFirst();
    const QImage before = w.surface().image().copy();
    Words.MSG = "sizing";
    w.resize(w.width() + 40, w.height() + 30);
    QApplication::processEvents();
    EXPECT_EQ(Words.MSG, "");
    const QImage after = w.surface().image();
    ASSERT_EQ(after.width(), before.width() + 40);
    EXPECT_EQ(after.copy(0, 0, before.width(), before.height()), before);
    // An ordinary resize redraws the box at the new width.
    w.resize(w.width() + 60, w.height());
    QApplication::processEvents();
    const QImage redrawn = w.surface().image();
    EXPECT_NE(redrawn.copy(0, 0, before.width(), before.height()), before);
    EXPECT_FLOAT_EQ(Screen.ws, 1.0f);
}

// As the first window no main window handed its placement over: the window-state file the last
// close of the main window wrote stays for the next start, not this window's own size and type.
TEST_F(SoundingramWindowTest, ClosingKeepsTheMainWindowsLastPlacementWritesTheSystemSettingsAndEndsTheProgram) {
    const std::string last = "0,1200,900,12000,9000,0.75\r\n";
    std::ofstream(dir.path() + "/WindowState.txt", std::ios::binary) << last;
    OpenFirst();
    ASSERT_TRUE(platform::Forms::Unload(kGramFormName));
    std::ifstream in(dir.path() + "/WindowState.txt", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), last);
    EXPECT_TRUE(fs::exists(dir.path() + "/VELT0.SYS"));
    EXPECT_EQ(cleanUps, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SoundingramWindowTest, UnderACustomViewDrawingClosingWritesAndEndsNothing) {
    OpenFirst();
    Modes.CustomViewMode = -1;
    ASSERT_TRUE(platform::Forms::Unload(kGramFormName));
    EXPECT_FALSE(fs::exists(dir.path() + "/WindowState.txt"));
    EXPECT_FALSE(fs::exists(dir.path() + "/VELT0.SYS"));
    EXPECT_EQ(cleanUps, 0);
    EXPECT_EQ(ends, 0);
}

// Closing gives the program the printer of its start again, unless a Custom View draws in the
// window or another window takes over from it.
TEST_F(SoundingramWindowTest, ClosingPutsTheStartPrinterBackUnlessAWindowTakesOver) {
    struct Case {
        int16_t customView, switched;
        int resets;
    } cases[] = {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}};
    const PrintHookSet kept = PrintHooks;
    for (const Case& c : cases) {
        int resets = 0;
        PrintHooks.ResetDefaultPrinter = [&] { ++resets; };
        OpenFirst();
        Modes.CustomViewMode = c.customView;
        MainWin.WindowSwitched = c.switched;
        ASSERT_TRUE(platform::Forms::Unload(kGramFormName));
        MainWin.WindowSwitched = 0;
        Modes.CustomViewMode = 0;
        EXPECT_EQ(resets, c.resets) << c.customView << " " << c.switched;
    }
    PrintHooks = kept;
}

// A pixel of `colour` within `reach` pixels of (x, y).
bool ColourNear(const QImage& image, int x, int y, QRgb colour, int reach = 3) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if ((image.pixel(x + dx, y + dy) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

constexpr QRgb kRed = qRgb(255, 0, 0);

// The scanner over the three Vienna soundings of the real IGRA file: prepared from the
// selector's choice, scanned with the temperature, stepped with the arrow keys and dragged.
TEST_F(SoundingramWindowTest, TheScannerPreparesScansAndStepsThroughTheViennaSoundings) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallRawFinders();
    InstallArchiveDecoders();
    Paths.SettingsWritable = -1;
    Gram.GramSoundings = -1;
    std::string view;
    SaveSoundingG(view);
    Soundingram& w = OpenFirst();
    ASSERT_EQ(Gram.GramSoundings, -1);
    prompts.clear();
    prompts.answerFiles({igra});
    prompts.answerText("1-3");
    // What the preparation shows at its first turn of the events.
    QImage preparing;
    int barMaximum = 0;
    bool barShown = false;
    QTimer::singleShot(0, &w, [&] {
        preparing = w.surface().image().copy();
        barShown = w.ProgressBar1->isVisible();
        barMaximum = w.ProgressBar1->maximum();
    });
    const auto keptEvents = gram::GramRenderer.ScanEvents;
    w.mnuOpen[1]->trigger();
    ASSERT_EQ(GramNow.GramLoaded, 3) << Words.StoredError;
    ASSERT_FALSE(preparing.isNull());
    EXPECT_TRUE(barShown);
    EXPECT_EQ(barMaximum, 3);
    // "Preparing 3 soundings . . ." 100 units above the box, gone once the preparation ends.
    auto written = [](const QImage& image) {
        int dark = 0;
        for (int y = 122; y < 143; ++y)
            for (int x = 302; x < 600; ++x) dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_GT(written(preparing), 100);
    EXPECT_EQ(written(w.surface().image()), 0);
    EXPECT_EQ(GramWin.ScannerReady, -1);
    EXPECT_EQ(Modes.ScanMode, 0);
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    // The scanner's toolbar, modeless.
    ASSERT_TRUE(platform::Forms::IsLoaded(kGramToolbarName));
    EXPECT_TRUE(platform::Forms::Find(kGramToolbarName)->isVisible());
    EXPECT_FALSE(platform::Forms::Find(kGramToolbarName)->isModal());

    // The temperature chosen in the toolbar: the scan.
    Gram.GramItems(1, 1) = 1;
    Gram.GramItemCount(1) = 1;
    gram::BossGPlot(0);
    QApplication::processEvents();
    const QImage image = w.surface().image();
    if (const char* out = std::getenv("VELT_SCAN_SHOT")) image.save(out);
    for (int y : {146, 400, 802}) {
        EXPECT_TRUE(Dark(image, 300, y)) << "panel's left edge at y " << y;
        EXPECT_TRUE(Dark(image, 1180, y)) << "panel's right edge at y " << y;
    }
    EXPECT_TRUE(Dark(image, 295, 914) && Dark(image, 1185, 914)) << "the scan box's ends";
    EXPECT_TRUE(Dark(image, 740, 904) && Dark(image, 740, 924)) << "the scan box's edges";
    for (int x : {300, 740, 1180}) EXPECT_TRUE(Dark(image, x, 902)) << "tick at " << x;
    EXPECT_FALSE(Dark(image, 520, 902)) << "no tick between";
    EXPECT_TRUE(ColourNear(image, 300, 914, image.pixel(300, 914), 0));
    EXPECT_NE(image.pixel(300, 914) & 0xFFFFFF, 0xFFFFFFu) << "the marker at sounding 1";
    EXPECT_EQ(image.pixel(740, 914) & 0xFFFFFF, 0xFFFFFFu) << "no marker at sounding 2";
    EXPECT_TRUE(ColourNear(image, 1079, 782, kRed, 2)) << "sounding 1 highlighted at 850 mb";
    EXPECT_FALSE(ColourNear(image, 1057, 782, kRed, 1));
    EXPECT_TRUE(ColourNear(image, 1057, 782, qRgb(128, 128, 128), 2)) << "sounding 2 in grey";
    EXPECT_TRUE(MatchesControlImage(image, "soundingram-scanner-vienna", 200));
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 5);
    EXPECT_FLOAT_EQ(Layout.MBbase, 1013.25f) << "the empty start's bottom, not lowered by the scan";
    EXPECT_EQ(GramWin.ScanIndex, 1);

    // Stepping: right to 2, on past 3 back to 1, left from 1 to 3; other keys change nothing.
    struct Step {
        int key;
        int16_t index;
    };
    for (const Step st : {Step{39, 2}, Step{39, 3}, Step{39, 1}, Step{37, 3}, Step{65, 3}, Step{38, 3}}) {
        int key = st.key;
        w.Form_KeyDown(key, 0);
        EXPECT_EQ(GramWin.ScanIndex, st.index) << "after key " << st.key;
    }
    int right = 37;
    w.Form_KeyDown(right, 0);  // back to 2
    ASSERT_EQ(GramWin.ScanIndex, 2);
    const QImage second = w.surface().image();
    EXPECT_TRUE(ColourNear(second, 1057, 782, kRed, 2)) << "sounding 2 highlighted";
    EXPECT_NE(second.pixel(740, 914) & 0xFFFFFF, 0xFFFFFFu) << "the marker at sounding 2";
    EXPECT_EQ(second.pixel(300, 914) & 0xFFFFFF, 0xFFFFFFu) << "the marker left sounding 1";

    // The marker dragged to 1170 px and let go there: sounding 3 with its marker in its slot.
    const double box = 914 / 0.2;
    w.Form_MouseMove(0, 0, 740 / 0.2 / Screen.ws, box);
    ASSERT_EQ(GramWin.OverScanBox, -1);
    w.Form_MouseDown(1, 0, 740 / 0.2 / Screen.ws, box);
    w.Form_MouseMove(1, 0, 1170 / 0.2 / Screen.ws, box);
    w.Form_MouseUp(1, 0, 1170 / 0.2 / Screen.ws, box);
    EXPECT_EQ(GramWin.ScanIndex, 3);
    EXPECT_EQ(GramWin.ScanDrag, 0);
    EXPECT_NEAR(GramWin.ScanMarkerX * 0.2, 1180, 1);
    gram::GramRenderer.ScanEvents = keptEvents;

    // The toolbar's Refresh empties the display and, in a scanner run, closes the toolbar.
    auto* toolbar = dynamic_cast<ToolGram*>(platform::Forms::Find(kGramToolbarName));
    ASSERT_NE(toolbar, nullptr);
    toolbar->cmdRefreshed->click();
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramToolbarName));
    EXPECT_EQ(Gram.GramItemCount(1), 0);
}

// The GTS bulletin file with all its soundings: the scan shows its progress bar, stops at
// the toolbar's Esc after sounding 5, and Main chosen meanwhile is held back.
TEST_F(SoundingramWindowTest, ALongScanShowsItsProgressStopsAtEscAndHoldsTheWindowsCommandsBack) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    InstallRawFinders();
    InstallBulletinDecoders();
    InstallCodedDecoding();
    // The file's listing, to know how many soundings it offers.
    prompts.answerFiles({gts});
    selector.soundings.push_back({1, false});
    VeltLoad();
    const long listed = Index.NumVelts;
    ASSERT_GT(listed, 10);
    Snd = {};
    Index = {};
    Paths.SettingsWritable = -1;
    Gram.GramSoundings = -1;
    std::string view;
    SaveSoundingG(view);
    Soundingram& w = OpenFirst();
    prompts.clear();
    prompts.answerFiles({gts});
    prompts.answerText("1-" + std::to_string(listed));
    w.mnuOpen[1]->trigger();
    ASSERT_GT(GramNow.GramLoaded, 10) << Words.StoredError;

    Gram.GramItems(1, 1) = 1;
    Gram.GramItemCount(1) = 1;
    int turns = 0, maximum = 0;
    bool barShown = false;
    const auto events = gram::GramRenderer.ScanEvents;
    gram::GramRenderer.ScanEvents = [&] {
        ++turns;
        barShown = barShown || w.ProgressBar1->isVisible();
        maximum = w.ProgressBar1->maximum();
        // Main chosen while the scan lets the events run, then Esc in the toolbar at sounding 5.
        if (turns == 2) QTimer::singleShot(0, [&w] { w.mnuMain->trigger(); });
        if (turns == 5) GramTool.EscapeWord = "EscapeKey";
        events();
    };
    gram::BossGPlot(0);
    gram::GramRenderer.ScanEvents = events;
    EXPECT_EQ(turns, 5);
    EXPECT_TRUE(barShown);
    EXPECT_EQ(maximum, GramNow.GramLoaded);
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_TRUE(platform::Forms::IsLoaded(kGramFormName)) << "Main ran inside the scan";
    EXPECT_EQ(Modes.SoundingramMode, -1);
    EXPECT_EQ(GramWin.ScanIndex, 1) << "the scan box is drawn with sounding 1";
    GramTool.EscapeWord.clear();
}

// A file of two soundings whose second has one level of each kind: one sounding passes, and
// its scan box has one tick and the marker at the box's left end.
TEST_F(SoundingramWindowTest, AScanOfOnePreparedSoundingHasOneTickAndItsMarkerAtTheLeft) {
    InstallRawFinders();
    InstallArchiveDecoders();
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    // The first Vienna sounding, and a second one cut to its first level of each kind.
    const std::string text = ReadAll(igra);
    std::vector<std::string> lines = SplitLines(text);
    std::string two;
    long header = 0;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '#') ++header;
        if (header >= 2) break;
        two += line + "\n";
    }
    // The second sounding: its header with a count of one level and its first level.
    long seen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] != '#') continue;
        if (++seen == 2) {
            std::string h = lines[i];
            h.replace(32, 4, "   1");
            two += h + "\n" + lines[i + 1] + "\n";
            break;
        }
    }
    const std::string file = dir.write("AUM00011035_two.txt", two);
    Paths.SettingsWritable = -1;
    Gram.GramSoundings = -1;
    std::string view;
    SaveSoundingG(view);
    Soundingram& w = OpenFirst();
    prompts.clear();
    prompts.answerFiles({file});
    prompts.answerText("1-2");
    w.mnuOpen[1]->trigger();
    ASSERT_EQ(GramNow.GramLoaded, 1) << Words.StoredError;
    Gram.GramItems(1, 1) = 1;
    Gram.GramItemCount(1) = 1;
    gram::BossGPlot(0);
    const QImage image = w.surface().image();
    EXPECT_TRUE(Dark(image, 300, 902)) << "the one tick";
    EXPECT_FALSE(Dark(image, 740, 902));
    EXPECT_FALSE(Dark(image, 1180, 902));
    EXPECT_NE(image.pixel(300, 914) & 0xFFFFFF, 0xFFFFFFu) << "the marker at the left end";
    EXPECT_EQ(GramWin.ScanMarkerX, GramWin.ScanLeft);
    // A drag keeps slot 1.
    w.Form_MouseMove(0, 0, 740 / 0.2 / Screen.ws, 914 / 0.2);
    w.Form_MouseDown(1, 0, 740 / 0.2 / Screen.ws, 914 / 0.2);
    w.Form_MouseMove(1, 0, 900 / 0.2 / Screen.ws, 914 / 0.2);
    w.Form_MouseUp(1, 0, 900 / 0.2 / Screen.ws, 914 / 0.2);
    EXPECT_EQ(GramWin.ScanIndex, 1);
}

// A file of one sounding cannot be scanned.
TEST_F(SoundingramWindowTest, AScannerOpenOfASingleSoundingFileSaysItNeedsMore) {
    InstallRawFinders();
    InstallArchiveDecoders();
    Paths.SettingsWritable = -1;
    Gram.GramSoundings = -1;
    std::string view;
    SaveSoundingG(view);
    Soundingram& w = OpenFirst();
    prompts.clear();
    prompts.answerFiles({std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW"});
    prompts.answer(1);
    w.mnuOpen[1]->trigger();
    ASSERT_FALSE(prompts.messages().empty());
    EXPECT_EQ(prompts.messages().back(),
              "Please select a datafile containing more than one sounding, or\r\n\r\nChange the Diagram options "
              "'Format' for single file processing.");
    EXPECT_EQ(prompts.asked().back().title, kInsufficientTitle);
    EXPECT_TRUE(Snd.VELTNAME.empty());
    EXPECT_EQ(GramNow.GramLoaded, 0);
    EXPECT_EQ(Modes.ScanMode, 0);
}

// The 2nd slot's open cancelled while no sounding is held: no sounding came, so nothing is
// held and nobody is told the sounding was already selected.
TEST_F(SoundingramWindowTest, AnOpenForTheSecondSlotThatGivesNoSoundingSaysNothing) {
    InstallRawFinders();
    InstallArchiveDecoders();
    Paths.SettingsWritable = -1;
    Gram.GramSoundings = 2;
    std::string view;
    SaveSoundingG(view);
    Soundingram& w = OpenFirst();
    Snd.VELTNAME.clear();
    Snd.VELTINFO.clear();
    prompts.clear();
    prompts.answerFiles({});
    w.mnuOpen2_Click();
    for (const std::string& m : prompts.messages()) EXPECT_NE(m, kSameSoundingText);
    EXPECT_EQ(GramNow.GramLoaded, 0);
    EXPECT_TRUE(GramWin.SoundingName(2).empty());
}

// A Vienna sounding in the Soundingram on two panels: Analyze shows the toolbar modally, its
// clicks draw Temp and Td in panel 1 and Td in panel 2, and closing it saves the choice.
TEST_F(SoundingramWindowTest, AnalyzeShowsTheToolbarWhoseClicksDrawTheChosenParameters) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallRawFinders();
    InstallArchiveDecoders();
    Paths.SettingsWritable = -1;
    Gram.GramSoundings = 1;
    Gram.GramPanels = 2;
    std::string view;
    SaveSoundingG(view);
    Soundingram& w = OpenFirst();
    prompts.clear();
    prompts.answerFiles({igra});
    selector.soundings.push_back({1, false});
    w.mnuOpen[1]->trigger();
    ASSERT_EQ(GramNow.GramLoaded, 1) << Words.StoredError;
    ASSERT_EQ(Gram.GramPanels, 2);
    bool held = false, marked = false;
    QImage picture;
    QTimer::singleShot(0, &w, [&] {
        auto* t = dynamic_cast<ToolGram*>(platform::Forms::Find(kGramToolbarName));
        if (!t) return;
        held = !w.menuBar()->isEnabled();
        for (const char* b : {"cmdTemp1", "cmdDew1", "cmdDew2"}) t->Button(b)->click();
        QApplication::processEvents();
        marked = ToolGram::WidthTwips(t->Button("cmdTemp1")) == 745 && ToolGram::WidthTwips(t->Button("cmdDew1")) == 745;
        const QImage bar = t->surface().image();
        const double dewTop = ToolGram::TopTwips(t->Button("cmdDew1")) + 150;
        marked = marked && bar.pixel(830 / 15, static_cast<int>(dewTop / 15)) == qRgb(47, 208, 51);
        picture = w.surface().image().copy();
        if (const char* out = std::getenv("VELT_ANALYZE_SHOT")) picture.save(out);
        t->hide();
    });
    w.mnuAnalyze->trigger();
    EXPECT_TRUE(held) << "the palette holds the window's commands while it is up";
    EXPECT_TRUE(w.menuBar()->isEnabled());
    EXPECT_TRUE(marked);
    ASSERT_FALSE(picture.isNull());
    // The curves inside panel 1's box.
    const double perUnit = picture.width() / w.surface().ScaleWidth();
    const int left = static_cast<int>((GramNow.PanelLeft(1) - w.surface().ScaleLeft()) * perUnit) + 2;
    const int right = static_cast<int>((GramNow.PanelLeft(1) + GramNow.PanelWidth(1) - w.surface().ScaleLeft()) * perUnit) - 2;
    auto count = [&](QRgb colour) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = left; x < right; ++x) n += (picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    };
    EXPECT_GT(count(qRgb(255, 0, 0)), 100);
    EXPECT_GT(count(qRgb(47, 208, 51)), 100);
    // The panels under the title lines (the title's font follows the window's earlier titles, and so
    // does its wrapping into a second line).
    EXPECT_TRUE(MatchesControlImage(picture.copy(0, 105, picture.width(), picture.height() - 105),
                                    "soundingram-analyze-two-panels", 20));
    // The settings written after the toolbar closed hold panel 1's choice.
    Gram.GramItemCount(1) = 0;
    Gram.GramItems(1, 1) = 0;
    GetSoundingG(view);
    ASSERT_EQ(Gram.GramItemCount(1), 2);
    EXPECT_EQ(Gram.GramItems(1, 1), 1);
    EXPECT_EQ(Gram.GramItems(1, 2), 17);
}

// The window's close box while the Analyze palette is up: nothing modal stands in its way, and the
// close takes the palette and then the window, which ends the program as the window's close does.
TEST_F(SoundingramWindowTest, TheCloseBoxClosesTheWindowWhileTheAnalyzePaletteIsUp) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallRawFinders();
    InstallArchiveDecoders();
    Gram.GramSoundings = 1;
    Soundingram& w = OpenFirst();
    prompts.clear();
    prompts.answerFiles({igra});
    selector.soundings.push_back({1, false});
    w.mnuOpen[1]->trigger();
    ASSERT_EQ(GramNow.GramLoaded, 1) << Words.StoredError;
    const QPointer<Soundingram> window(&w);
    bool paletteUp = false, unblocked = false;
    QTimer::singleShot(0, &w, [&] {
        auto* t = dynamic_cast<ToolGram*>(platform::Forms::Find(kGramToolbarName));
        paletteUp = t && t->isVisible();
        unblocked = QGuiApplication::modalWindow() == nullptr;
        w.close();
    });
    // A palette the close left up is taken down, so that the test ends either way.
    QTimer::singleShot(500, [] {
        if (platform::Form* t = platform::Forms::Find(kGramToolbarName)) t->hide();
    });
    w.mnuAnalyze->trigger();
    for (int k = 0; k < 5 && window; ++k) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(paletteUp);
    EXPECT_TRUE(unblocked);
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramToolbarName));
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramFormName));
    EXPECT_EQ(ends, 1);
}

// The window's Batch-Load Configuration Options item shows the batch-load dialog modally.
TEST_F(SoundingramWindowTest, TheBatchLoadItemShowsTheBatchLoadDialog) {
    Paths.SettingsWritable = -1;
    Soundingram& w = OpenFirst();
    bool modal = false;
    std::string caption;
    QTimer::singleShot(0, [&] {
        platform::Form* d = platform::Forms::Find(kGramBatchName);
        if (!d) return;
        modal = d->windowModality() != Qt::NonModal;
        caption = d->windowTitle().toStdString();
        d->Unload();
    });
    w.mnuBLO->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(caption, " Soundingram Batch-Load Options");
    EXPECT_TRUE(fs::exists(dir.path() + "/VELT0.SGB"));
}

// The command-line batch run in the process: the batch-load settings name the folder of the
// Vienna file with a pattern, the frozen analyses hold the temperature in panel 1, the picture
// settings a PNG under a fixed name. The run takes the last or first sounding of the file as
// the settings say, draws it and saves the picture, and ends the program when asked.
// A printer that cannot begin its page: the frame reports it once, and the page job stops there
// with "error" for the print command, which then discards the job, instead of drawing on.
TEST_F(SoundingramWindowTest, APrinterThatCannotBeginItsPageStopsThePrintJobAtTheFrame) {
    Start.PrinterName = "none";
    OpenFirst();
    struct FailingPrinter : PrinterTarget {
        int pages = 0;
        platform::Surface& Page() override {
            ++pages;
            throw vb::RuntimeError(482, "the printer cannot begin a page");
        }
        int Orientation() const override { return 1; }
    } printer;
    Draw.Printer = &printer;
    Draw.PrintFlag = -1;
    prompts.clear();
    prompts.answer(1);  // the printer error, reported once
    Words.MSG = "Soundingram";
    const auto job = PrintSources.DrawingJobs.find(kGramFormName);
    ASSERT_NE(job, PrintSources.DrawingJobs.end());
    EXPECT_NO_THROW(job->second());
    Draw.Printer = nullptr;
    Draw.PrintFlag = 0;
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(printer.pages, 1);
    EXPECT_EQ(prompts.asked().size(), 1u);
}

class SoundingramBatchRunTest : public SoundingramWindowTest {
protected:
    void Prepare(const std::string& folder, const std::string& pattern, const std::string& pick, bool exit = true) {
        InstallRawFinders();
        InstallArchiveDecoders();
        Paths.SettingsWritable = -1;
        Paths.DrivePix = dir.path() + "/";
        GramBatch = {};
        BatchImage = {};
        gram::SoundingramBatchDefaults();
        GramLocation& a = GramBatch.Location(1);
        a.GramPath_s = folder;
        a.GramPattern_s = pattern;
        a.GramPick_s = pick;
        a.GramUseWMO = station ? -1 : 0;
        a.GramWMO = station;
        GramBatch.GramFTPImage = -1;
        gram::SaveSoundingramBatch();
        BatchImage.BatchImageType = "PNG";
        BatchImage.BatchMode_s = "Manual";
        BatchImage.BatchImageName = "Soundingram_Batch_Image";
        BatchImage.BatchImageFolder = images;
        BatchImage.BatchExit = exit ? -1 : 0;
        SaveBatchImage(kSoundingramBatch);
        Gram.GramSoundings = 1;
        Gram.GramItemCount(1) = 1;
        Gram.GramItems(1, 1) = 1;
        Gram.GramBatchSettings = -1;
        std::string view;
        SaveSoundingG(view);
        Gram = {};
        GramBatch = {};
        BatchImage = {};
        fs::create_directories(images);
        GramCalls.MostRecentFile = [](const std::string& in, const std::string& mask) {
            // The newest name that starts with the mask's text before its asterisk.
            const std::string head = mask.substr(0, mask.find('*'));
            std::string found;
            for (const auto& e : fs::directory_iterator(in))
                if (e.path().filename().string().rfind(head, 0) == 0) found = e.path().filename().string();
            return found;
        };
        GramCalls.UploadImage = [this](const std::string& path) { uploads.push_back(path); };
        Start.SoundingramStart = -1;
    }
    void TearDown() override {
        GramCalls = {};
        GramBatch = {};
        BatchImage = {};
        Start = {};
        SoundingramWindowTest::TearDown();
    }
    Soundingram& Run() {
        Soundingram& w = OpenFirst();
        // The first activation runs the batch; offscreen it may not have come yet.
        if (Start.SoundingramStart == -1) w.Form_Activate();
        return w;
    }
    std::string images = dir.path() + "/images";
    std::vector<std::string> uploads;
    int32_t station = 0;
    platform::QtImageFiles writer;
    platform::ScopedImageFiles useWriter{writer};
};

TEST_F(SoundingramBatchRunTest, TheNewestMatchingFileGivesTheChosenSoundingAndItsPicture) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string folder = igra.substr(0, igra.rfind('/') + 1);
    struct Case {
        const char* pick;
        float bottom;
        bool exit;
    };
    for (const Case& c : {Case{"Last", 991, true}, Case{"First", 992, false}}) {
        SCOPED_TRACE(c.pick);
        Prepare(folder, "AUM*.txt", c.pick, c.exit);
        prompts.clear();
        ends = 0;
        uploads.clear();
        Run();
        EXPECT_EQ(Start.SoundingramStart, 0);
        EXPECT_EQ(Modes.DownloadMode, 0);
        ASSERT_EQ(GramNow.GramLoaded, 1) << Words.StoredError;
        EXPECT_EQ(GramWin.SoundingPT(1), 39);
        RecallSounding(1);
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.bottom);
        EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
        const std::string png = images + "/Soundingram_Batch_Image.PNG";
        QImage picture(QString::fromStdString(png));
        ASSERT_FALSE(picture.isNull()) << Words.StoredError;
        int red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) red += (picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        EXPECT_GT(red, 100) << "the temperature curve";
        EXPECT_EQ(uploads, std::vector<std::string>{png});
        // Without the end switch the window stays with the drawn Soundingram.
        EXPECT_EQ(ends, c.exit ? 1 : 0);
        EXPECT_EQ(Modes.SoundingramMode, c.exit ? 0 : -1);
        // The next case starts as a new program would.
        fs::remove(png);
        SoundingramWindowTest::TearDown();
        SoundingramWindowTest::SetUp();
    }
}

// A folder without a matching file: no picture of an empty display, no upload, no dialog; the
// problem is kept for the log and the run still ends as asked.
TEST_F(SoundingramBatchRunTest, NoMatchingFileSavesAndUploadsNothingAndEnds) {
    Prepare(dir.path() + "/", "XYZ*.txt", "Last");
    prompts.clear();
    Run();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(fs::is_empty(images));
    EXPECT_TRUE(uploads.empty());
    EXPECT_NE(Words.StoredError.find(dir.path() + "/"), std::string::npos) << Words.StoredError;
    EXPECT_NE(Words.StoredError.find("XYZ*.txt"), std::string::npos) << Words.StoredError;
    EXPECT_EQ(ends, 1);
}

// With the upload switched on, a run that saved no picture (the type "None", or a picture
// folder it cannot write) sends nothing, rather than the file of an earlier upload.
TEST_F(SoundingramBatchRunTest, ARunWithoutAPictureUploadsNothing) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string folder = igra.substr(0, igra.rfind('/') + 1);
    for (const bool none : {true, false}) {
        SCOPED_TRACE(none ? "type None" : "folder not writable");
        Prepare(folder, "AUM*.txt", "Last");
        if (none) {
            GetBatchImage(kSoundingramBatch);
            BatchImage.BatchImageType = "None";
            SaveBatchImage(kSoundingramBatch);
            BatchImage = {};
        } else {
            fs::remove_all(images);
            std::ofstream(images) << "a file where the picture folder should be";
        }
        uploads.clear();
        ends = 0;
        Run();
        ASSERT_EQ(GramNow.GramLoaded, 1) << Words.StoredError;
        EXPECT_TRUE(uploads.empty()) << uploads.front();
        EXPECT_EQ(ends, 1);
        fs::remove_all(images);
        SoundingramWindowTest::TearDown();
        SoundingramWindowTest::SetUp();
    }
}

// A coded bulletin file with the station switch: the named station is taken, not the first or
// last sounding, and nobody is asked.
TEST_F(SoundingramBatchRunTest, TheStationSwitchTakesTheNamedStationOfACodedFile) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    InstallBulletinDecoders();
    InstallCodedDecoding();
    station = 74004;
    Prepare(gts.substr(0, gts.rfind('/') + 1), "gts_TEMP_PILOT_part1*", "Last");
    prompts.clear();
    Run();
    ASSERT_EQ(GramNow.GramLoaded, 1) << Words.StoredError;
    EXPECT_EQ(GramWin.SoundingInfo(1).substr(0, 5), "74004") << GramWin.SoundingInfo(1);
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_TRUE(fs::exists(images + "/Soundingram_Batch_Image.PNG")) << Words.StoredError;
}

// An Internet address: the download window fetches it into the download folder and the run
// opens what it saved; a download that brought nothing saves no picture.
TEST_F(SoundingramBatchRunTest, AnAddressIsDownloadedIntoTheDownloadFolderAndOpened) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    for (const bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "downloaded" : "nothing came");
        Prepare(dir.path() + "/", "*.*", "Last");
        gram::GetSoundingramBatch();
        GramBatch.Location(1).GramSource_s = "URL";
        GramBatch.Location(1).GramURL_s = "http://127.0.0.1/AUM.txt";
        GramBatch.Location(1).GramSaveDir_s = dir.path() + "/down/";
        gram::SaveSoundingramBatch();
        GramBatch = {};
        fs::create_directories(dir.path() + "/down");
        std::vector<std::string> fetched;
        int16_t batchRunSeen = 0;
        GramCalls.Download = [&](const std::string& address, const std::string& folder) {
            fetched.push_back(address + " " + folder);
            batchRunSeen = AlertResults.BatchRun;
            if (!arrives) return std::string();
            fs::copy_file(igra, folder + "AUM.txt", fs::copy_options::overwrite_existing);
            return std::string("AUM.txt");
        };
        prompts.clear();
        Run();
        EXPECT_EQ(fetched, std::vector<std::string>{"http://127.0.0.1/AUM.txt " + dir.path() + "/down/"});
        EXPECT_EQ(batchRunSeen, -1);
        EXPECT_EQ(AlertResults.BatchRun, 0);
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(fs::exists(images + "/Soundingram_Batch_Image.PNG"), arrives) << Words.StoredError;
        if (arrives) EXPECT_EQ(GramWin.SoundingPT(1), 39);
        else EXPECT_NE(Words.StoredError.find("http://127.0.0.1/AUM.txt"), std::string::npos) << Words.StoredError;
        fs::remove(images + "/Soundingram_Batch_Image.PNG");
        SoundingramWindowTest::TearDown();
        SoundingramWindowTest::SetUp();
    }
}

// A token name takes the station of the data file; a station text that holds a path cannot
// lead the picture out of its folder.
TEST_F(SoundingramBatchRunTest, ATokenNameFromTheDataStaysInTheImageFolder) {
    VELT_REQUIRE_SAMPLE(nkx, "gsd/NKX_obs_2023063012.txt");
    std::string text = ReadAll(nkx);
    const std::string id = "           NKX    ";
    const std::size_t at = text.find(id);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, id.size(), "          ../x    ");
    fs::create_directories(dir.path() + "/in");
    std::ofstream(dir.path() + "/in/NKX_odd.txt", std::ios::binary) << text;
    Prepare(dir.path() + "/in/", "NKX*.txt", "Last");
    gram::GetSoundingramBatch();
    GetBatchImage(kSoundingramBatch);
    BatchImage.BatchMode_s = "Manual/Tokens";
    BatchImage.ImageTokens = "@ICAO_@Y@M@D";
    SaveBatchImage(kSoundingramBatch);
    BatchImage = {};
    GramBatch = {};
    prompts.clear();
    Run();
    ASSERT_EQ(GramNow.GramLoaded, 1) << Words.StoredError;
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    std::vector<std::string> saved;
    for (const auto& e : fs::directory_iterator(images)) saved.push_back(e.path().filename().string());
    EXPECT_EQ(saved, std::vector<std::string>{".._x_20230630.PNG"}) << Words.StoredError;
    EXPECT_FALSE(fs::exists(dir.path() + "/x_20230630.PNG"));
}

}  // namespace
}  // namespace velt::test
