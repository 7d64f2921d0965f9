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
#include "platform/Services.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Forms.h"
#include "soundingram/GramWindow.h"
#include "soundingram/tests/GramTestSupport.h"
#include "soundingram/ui/SoundingramForm.h"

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
        GramStandInShows.clear();
        Draw = {};
        Screen = {};
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveConfigs = dir.path() + "/";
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

TEST_F(SoundingramWindowTest, ARightClickInTheMarginAnalyzesAndInThePanelsOpensTheOptions) {
    Soundingram& w = OpenFirst();
    prompts.clear();
    prompts.answer(1);
    w.Form_MouseDown(2, 0, 1000, 2000);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, kNoDataNoticeText);
    EXPECT_EQ(prompts.asked()[0].title, kNoDataNoticeTitle);
    EXPECT_TRUE(GramStandInShows.empty());
    w.Form_MouseDown(2, 0, 1001, 2000);
    ASSERT_EQ(GramStandInShows.size(), 1u);
    EXPECT_EQ(GramStandInShows[0], std::make_pair(std::string(kGramOptionsName), true));
    // Shift held, or the left button: neither.
    w.Form_MouseDown(2, 1, 500, 2000);
    w.Form_MouseDown(1, 0, 2000, 2000);
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(GramStandInShows.size(), 1u);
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

TEST_F(SoundingramWindowTest, ClosingWritesTheWindowStateAndTheSystemSettingsAndEndsTheProgram) {
    OpenFirst();
    ASSERT_TRUE(platform::Forms::Unload(kGramFormName));
    std::ifstream in(dir.path() + "/WindowState.txt", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const std::string line = text.str();
    EXPECT_EQ(line.rfind("0,", 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 5) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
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

}  // namespace
}  // namespace velt::test
