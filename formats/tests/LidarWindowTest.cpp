// The lidar scan window offscreen: its geometry, scans opened through its menu and drawn cell
// by cell (probed at their pixels), the quality test, the options, the map overlay, the recent
// list, the auto-load and the timer, and the whole window against its reviewed control image.

#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>
#include <QScreen>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include <array>
#include <cmath>
#include <functional>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/startup/SupportFiles.h"
#include "app/ui/FirstWindows.h"
#include "app/ui/SpecialDataLinks.h"
#include "app/ui/TextWindowLinks.h"
#include "core/DiagramLayout.h"
#include "core/ItemFile.h"
#include "core/PrintHooks.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SnrValue.h"
#include "core/settings/SystemConfig.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/Gradients.h"
#include "diagram/tests/ControlImage.h"
#include "formats/HaloLidar.h"
#include "formats/LidarDisplay.h"
#include "formats/tests/HaloFixtures.h"
#include "formats/SnrThreshold.h"
#include "formats/ui/SpecialDataForms.h"
#include "formats/ui/LidarWindow.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "xsection/SectionWindowWords.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/QtBitmaps.h"
#include "platform/Prompts.h"
#include "platform/QtImageFiles.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/ScreenFit.h"
#include "platform/tests/support/QtTestSupport.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "tools/gradients/ui/GradientEditorWindow.h"
#include "tools/options/tests/ConfigWindowDriver.h"
#include "tools/options/ui/ConfigWindow.h"
#include "tools/options/ui/InfoWindows.h"
#include "tools/text/ui/NotePadWindow.h"
#include "tools/printing/tests/PrintDialogDriver.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::HaloFileLayout;
using test::HaloRay;
using test::UniformRay;

// A conical scan of 24 rays 15 degrees apart from `start`, ten gates of 100 m; ray i, gate k
// has the Doppler velocity `doppler(i, k)` (m/s) and the intensity `snr`.
template <class F>
HaloFileLayout Ppi(double start, F doppler, double snr = 1.2, const std::string& name = "VAD_46_20181031_001500.hpl") {
    HaloFileLayout layout;
    layout.name = name;
    layout.rays = 24;
    for (int i = 1; i <= 24; ++i) {
        HaloRay r = UniformRay(std::fmod(start + 15.0 * (i - 1), 360.0), 75, 10, 0);
        for (int k = 1; k <= 10; ++k) r.gates[k - 1] = {doppler(i, k), snr, 1.0e-5 * k, false};
        layout.body.push_back(r);
    }
    return layout;
}

HaloFileLayout Rhi(double azimuth = 270) {
    HaloFileLayout layout;
    layout.name = "RHI_46_20181031_002000.hpl";
    layout.rays = 31;
    for (int i = 1; i <= 31; ++i) {
        HaloRay r = UniformRay(azimuth, 3.0 * (i - 1), 10, 0);
        for (int k = 1; k <= 10; ++k) r.gates[k - 1] = {0.5 * k - 2.0 * (i % 5), 1.5, 2.0e-5, false};
        layout.body.push_back(r);
    }
    return layout;
}

class LidarWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveConfigs = Paths.DriveUser = Paths.DriveAllUsers = user() + "/";
        fs::create_directories(user());
        fs::create_directories(data());
        Sys.LidarDataFolder = data() + "/";
        // The preset gradients in the configuration's gradient folder, as the start-up makes them.
        GradientFiler();
        InstallLidarScanWindow();
        // The blend reads and draws the pictures' pixels as the program does.
        keptBits = platform::SetPictureBits(&pixels);
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded(kLidarWindowName)) {
            Words.OtherMSG = "unloader";
            platform::Forms::Unload(kLidarWindowName);
        }
        QApplication::processEvents();
        platform::SetPictureBits(keptBits);
        Reset();
    }
    static void Reset() {
        Snd = {};
        Lidar = {};
        LidarBatch = {};
        SectionBatchImage = nullptr;
        LidarSet = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Sys = {};
        Pgm = {};
        Snr = {};
        Screen = {};
        Paths = {};
        Gradient = {};
        ToolWindows = {};
        LidarPrint = {};
        NotePadState = {};
        FileCmd = {};
        ConfigWin = {};
    }
    std::string user() const { return dir.path() + "/user"; }
    std::string data() const { return dir.path() + "/data"; }
    std::string Write(const HaloFileLayout& layout) const { return dir.write("data/" + layout.name, test::HaloText(layout)); }

    VADRHI& Open() {
        auto& w = platform::Forms::Load<VADRHI>(kLidarWindowName);
        w.show();
        QApplication::processEvents();
        return w;
    }
    void OpenScan(VADRHI& w, const std::string& path) {
        prompts.answerFiles({path});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        QApplication::processEvents();
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") out.push_back(q.title);
        return out;
    }
    // The colour of the cell centred `metres` east of the PPI centre.
    static QRgb EastCell(VADRHI& w, double metres) {
        platform::ImageSurface& s = w.VADpic->surface();
        const double half = s.PixelWidth() * 0.996 / 2;
        const double px = half + metres / (2.0 * w.VADScale) * s.PixelWidth() * 0.996;
        return s.image().pixel(static_cast<int>(px), static_cast<int>(s.PixelHeight() * 0.996 / 2));
    }
    // The colour the gradient gives to v at half-range `half`.
    static QRgb Expected(double v, int16_t half) {
        const long c = Gradient.GradientColors(ColourIndex(v, half, 1000));
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    static bool Near(QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 && std::abs(qBlue(a) - qBlue(b)) <= 8;
    }

    platform::QtPictureBits pixels;
    platform::PictureBits* keptBits = nullptr;
    test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(LidarWindowTest, PictureSizesFollowTheScreen) {
    Screen.Resolution = 1920;  // 28,800 twips
    VADRHI& w = Open();
    EXPECT_EQ(w.VADWidth, 11520);
    EXPECT_EQ(w.RHIWidth, 11520);
    EXPECT_EQ(w.RHIHeight, 5760);
    EXPECT_EQ(w.VADpic->width(), 768);
    EXPECT_EQ(w.RHIpic->height(), 384);
    EXPECT_EQ(w.VADScale, 6000);
    EXPECT_EQ(w.RHIScale, 6000);
    EXPECT_EQ(Modes.LidarWindowOpen, -1);
    EXPECT_EQ(platform::FromQString(w.windowTitle()), kLidarCaption);
    // Without a settings file the defaults are written.
    EXPECT_TRUE(fs::exists(user() + "/VELT0.DOP"));
}

// Laid out for the whole screen the start-up measured, the window with its title bar and borders
// still ends above the screen's bottom edge, and the pictures keep their places.
TEST_F(LidarWindowTest, TheWindowWithItsFrameStaysWithinTheScreen) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect usable = screen->availableGeometry();
    Screen.Resolution = static_cast<int16_t>(screen->geometry().width());
    Screen.HeightRatio = static_cast<float>(screen->geometry().height()) / 768;
    VADRHI& w = Open();
    EXPECT_LE(w.width() + 2 * platform::kAssumedBorder, usable.width());
    EXPECT_LE(w.height() + platform::kAssumedTitleBar + platform::kAssumedBorder, usable.height());
    EXPECT_EQ(w.VADpic->geometry().topLeft(), QPoint(53, 33)) << "800 and 500 twips";
    EXPECT_LE(w.RHIpic->geometry().right(), w.width());
}

TEST_F(LidarWindowTest, TheMainWindowsDopplerCommandOpensTheWindow) {
    ASSERT_TRUE(ToolWindows.VADRHI);
    mnuVAD_Click();
    QApplication::processEvents();
    EXPECT_TRUE(platform::Forms::IsLoaded(kLidarWindowName));
}

TEST_F(LidarWindowTest, ClosingEndsTheRunUnlessAnotherWindowTakesOver) {
    int ended = 0;
    MainView.EndProgram = [&ended] { ++ended; };
    Open();
    // The section window loading its own data closes this window as a hand-over.
    XWin.WindowSwitch = -1;
    EXPECT_TRUE(platform::Forms::Unload(kLidarWindowName));
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(XWin.WindowSwitch, 0);
    EXPECT_EQ(Modes.LidarWindowOpen, 0);
    Open();
    EXPECT_TRUE(platform::Forms::Unload(kLidarWindowName));
    EXPECT_EQ(ended, 1);
    MainView.EndProgram = nullptr;
}

TEST_F(LidarWindowTest, ScanCellsTakeTheGradientColourOfTheirVelocity) {
    VADRHI& w = Open();
    // 0.5 m/s per gate outward; the ray east of the centre (ray 7) the same as all others.
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; })));
    ASSERT_EQ(w.VADFile, "VAD_46_20181031_001500.hpl");
    EXPECT_EQ(w.VADScale, 1000);
    EXPECT_EQ(w.VADAzStep, 15);
    for (int k : {2, 5, 9}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Near(EastCell(w, 100.0 * k - 50), Expected(0.5 * k / 0.514444, 10)));
    }
    EXPECT_EQ(platform::FromQString(w.lblSNR->text()), "SNR: 0.900");
    EXPECT_FALSE(w.lblNoDataV->isVisibleTo(w.VADpic));
    // In m/s each cell is coloured by its value in m/s.
    w.Option4[1]->click();
    EXPECT_EQ(LidarSet.SpeedUnit, "M/S");
    EXPECT_TRUE(Near(EastCell(w, 450), Expected(2.5, 10)));
    // The colour range follows the auto-range.
    w.Check2->click();
    EXPECT_EQ(LidarSet.AutoRange, -1);
    for (QRadioButton* b : w.Option5) EXPECT_FALSE(b->isEnabled());
}

TEST_F(LidarWindowTest, CellsFailingTheThresholdStayEmpty) {
    VADRHI& w = Open();
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; }, 0.5)));
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(EastCell(w, 450), white);
    EXPECT_TRUE(w.lblNoDataV->isVisibleTo(w.VADpic));
    EXPECT_EQ(platform::FromQString(w.lblNoDataV->text()), kReduceSnr);
}

// Program Options changed by OK draw the shown scan again, once; options left as they were
// draw nothing.
TEST_F(LidarWindowTest, ProgramOptionsChangedByOkDrawTheScanAgain) {
    RegisterOptionWindows();
    VADRHI& w = Open();
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; })));
    const QRgb knots = Expected(2.5 / 0.514444, 10);
    ASSERT_TRUE(Near(EastCell(w, 450), knots));
    ASSERT_FALSE(Near(knots, Expected(2.5, 10))) << "the two units must look different";
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change);
        // A unit set behind the picture shows only when the scan is drawn again.
        LidarSet.SpeedUnit = "M/S";
        Pgm.CAPETempBase = 2;
        FileCmd.ConfigTab = kParcelTab;
        EXPECT_TRUE(test::WhileConfigShown([&] { platform::FindMenuItem(&w, "mnuProgram")->trigger(); },
                                           [&](Config& c) {
                                               if (change) c.Capeopt1->click();
                                               c.Command1->click();
                                           }));
        QApplication::processEvents();
        EXPECT_FALSE(platform::Forms::IsLoaded("Config"));
        EXPECT_TRUE(Near(EastCell(w, 450), change ? Expected(2.5, 10) : knots));
        EXPECT_EQ(FileCmd.OptionsChanged, 0) << "the change is answered once";
        LidarSet.SpeedUnit = "KNOTS";
    }
}

// "&SNR" opens the threshold dialog, and an applied value redraws the loaded scan from memory.
TEST_F(LidarWindowTest, TheSnrItemAppliesItsThresholdToTheLoadedScan) {
    RegisterSpecialDataWindows();
    RefreshSnrDisplays = RefreshSnrDisplay;
    VADRHI& w = Open();
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; })));
    ASSERT_EQ(platform::FromQString(w.lblSNR->text()), "SNR: 0.900");
    bool shown = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<ToolSNR*>(platform::Forms::Find("ToolSNR"));
        if (!f || !f->isVisible()) return;
        look.stop();
        shown = true;
        f->RichTextBox1->setText("+01.50");
        f->SSCommand1_Click();
        EXPECT_EQ(platform::FromQString(w.lblSNR->text()), "SNR: 1.500");
        f->Unload();
    });
    look.start();
    QAction* snr = w.findChild<QAction*>("SNR");
    ASSERT_NE(snr, nullptr);
    snr->trigger();
    look.stop();
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(Snr.SNRvalue, 1.5f);
    EXPECT_FALSE(LidarSnrRedraw);
    // A right press on the PPI/VAD picture opens it as well.
    shown = false;
    QObject::disconnect(&look, nullptr, nullptr, nullptr);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<ToolSNR*>(platform::Forms::Find("ToolSNR"));
        if (!f || !f->isVisible()) return;
        look.stop();
        shown = true;
        f->Unload();
    });
    look.start();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w.VADpic, &press);
    look.stop();
    EXPECT_TRUE(shown);
    RefreshSnrDisplays = nullptr;
}

TEST_F(LidarWindowTest, EachRayIsDrawnAtItsOwnAzimuth) {
    // Ray 1 blows away from the lidar, the others towards it.
    auto doppler = [](int i, int) { return i == 1 ? 4.0 : -4.0; };
    for (double start : {0.0, 90.0}) {
        SCOPED_TRACE(start);
        VADRHI& w = Open();
        OpenScan(w, Write(Ppi(start, doppler)));
        const double east = start == 90.0 ? 4.0 : -4.0;
        EXPECT_TRUE(Near(EastCell(w, 450), Expected(east / 0.514444, 10)));
        Words.OtherMSG = "unloader";
        platform::Forms::Unload(kLidarWindowName);
        Words.OtherMSG.clear();
    }
}

TEST_F(LidarWindowTest, ScansOfBothKindsStandSideBySide) {
    VADRHI& w = Open();
    OpenScan(w, Write(Rhi()));
    EXPECT_EQ(w.RHIFile, "RHI_46_20181031_002000.hpl");
    EXPECT_EQ(w.RHIAz1, 90);
    EXPECT_EQ(w.RHIAz2, 270);
    EXPECT_EQ(w.RHIElevStep, 3);
    EXPECT_EQ(w.RHIScale, 1000);
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; })));
    EXPECT_EQ(w.RHIFile, "RHI_46_20181031_002000.hpl");
    EXPECT_EQ(w.VADFile, "VAD_46_20181031_001500.hpl");
    EXPECT_EQ(platform::Caption(w.mnuAutoLoad), "Auto-Load Scans");
    // A sounding file is refused and changes nothing.
    prompts.clear();
    const QImage before = w.VADpic->surface().image().copy();
    OpenScan(w, test::Fixture("raw/current.raw"));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Use a different display method"});
    EXPECT_EQ(w.VADFile, "VAD_46_20181031_001500.hpl");
    EXPECT_EQ(w.VADpic->surface().image(), before);
}

TEST_F(LidarWindowTest, TheAzimuthSketchIsACircleBesideAThreeDimensionalHodograph) {
    // The main window's 3-D hodograph draws flat rings with an aspect of 0; the lidar sketch
    // asks for a circle with it.
    Layout.HodogramShown = -1;
    VADRHI& w = Open();
    OpenScan(w, Write(Rhi()));
    const QImage& sketch = w.RHIpic2->surface().image();
    // The top of the circle, above the north-south line the two azimuths do not draw.
    bool dark = false;
    for (int y = 0; y < 4; ++y) dark = dark || qGray(sketch.pixel(sketch.width() / 2, y)) < 100;
    EXPECT_TRUE(dark);
    Layout = {};
}

TEST_F(LidarWindowTest, TheWindowMatchesItsControlImage) {
    VADRHI& w = Open();
    // The control shows the whole window as laid out for the 1024 x 768 screen measured; the
    // offscreen screen is smaller, and the window was fitted to it.
    w.resize(1024, 697);
    QApplication::processEvents();
    OpenScan(w, Write(Ppi(0, [](int i, int k) { return std::sin(i * 15.0 / 57.29578) * 0.6 * k; })));
    OpenScan(w, Write(Rhi()));
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(test::MatchesControlImage(shot, "lidar-window", shot.width() * shot.height() / 400));
}

TEST_F(LidarWindowTest, ATimedReloadAsksNothing) {
    VADRHI& w = Open();
    HaloFileLayout broken = Ppi(0, [](int, int) { return 1.0; });
    for (HaloRay& r : broken.body) r.pitchAndRoll = true;
    Write(broken);
    dir.write("data/notes.hpl", "a plain text file\r\n");
    LidarBatch.On = {0, -1, -1, 0};
    LidarBatch.Folder[1] = LidarBatch.Folder[2] = data() + "/";
    LidarBatch.Mask[1] = "VAD*.hpl";
    LidarBatch.Mask[2] = "notes.hpl";
    SectionBatchImage = [] {
        LidarBatchImage none;
        none.Type = "None";
        return none;
    };
    platform::ScriptedPrompts strict;
    platform::ScopedPrompts noQuestions(strict);
    w.LastUpdate = vb::Now() - 61.0 / 86400.0;
    w.Timer1_Timer();
    for (const auto& q : strict.asked()) ADD_FAILURE() << q.title << ": " << q.text;
    EXPECT_NE(Words.StoredError.find("Use a different display method"), std::string::npos) << Words.StoredError;
    EXPECT_EQ(Modes.TimerActive, 0);
}

TEST_F(LidarWindowTest, EditSourceDataEditsTheScansOwnFile) {
    InstallTextWindowLinks(nullptr);
    VADRHI& w = Open();
    // A file of the scan's name in the main data folder is another file.
    Paths.DriveD = dir.path() + "/elsewhere/";
    const std::string other = dir.write("elsewhere/VAD_46_20181031_001500.hpl", "not the scan\r\n");
    const std::string scan = Write(Ppi(0, [](int, int) { return 1.0; }));
    const std::string scanText = vb::ReadFileBytes(scan);
    OpenScan(w, scan);
    prompts.clear();
    std::string shown;
    int waits = 0;
    std::function<void()> look = [&] {
        auto* editor = dynamic_cast<NotePad*>(platform::Forms::Find("NotePad"));
        if ((!editor || !editor->isVisible() || !editor->isActiveWindow()) && ++waits < 100) {
            QTimer::singleShot(10, look);
            return;
        }
        if (!editor) return;
        shown = editor->TextBytes();
        editor->SetText("edited\r\n");
        editor->mnuSave->trigger();
    };
    QTimer::singleShot(10, look);
    platform::FindMenuItem(&w, "mnuSource")->trigger();
    EXPECT_EQ(vb::Replace(shown, "\r\n", "\n"), vb::Replace(scanText, "\r\n", "\n"));
    // The save went to the scan; the other file and the main data folder are as they were.
    EXPECT_EQ(vb::ReadFileBytes(scan), "edited\r\n\r\n");
    EXPECT_EQ(vb::ReadFileBytes(other), "not the scan\r\n");
    EXPECT_EQ(Paths.DriveD, dir.path() + "/elsewhere/");
    EXPECT_EQ(Paths.DriveFileName, scan);
    EXPECT_EQ(NotePadState.DopplerMode, 0);
    EXPECT_FALSE(platform::Forms::IsLoaded("NotePad"));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(LidarWindowTest, SaveImageWritesTheWindowsPicture) {
    platform::QtImageFiles images;
    platform::ScopedImageFiles scopedImages(images);
    VADRHI& w = Open();
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; })));
    const std::string target = dir.file("saved.png");
    prompts.answerFiles({target});
    w.mnuSaveImage->trigger();
    QImage saved(QString::fromStdString(target));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), w.Client->size());
    EXPECT_TRUE(w.SSFrame2->isVisibleTo(&w));
}

TEST_F(LidarWindowTest, TheWindowsPictureGoesToTheClipboard) {
    VADRHI& w = Open();
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; })));
    prompts.clear();
    platform::SetClipboardImage(QImage());
    w.mnuCopyImage->trigger();
    const QImage copied = platform::ClipboardImage();
    EXPECT_EQ(copied.size(), w.Client->size());
    EXPECT_EQ(copied.pixel(w.VADpic->x() + w.VADpic->width() / 2 + 40, w.VADpic->y() + w.VADpic->height() / 2),
              w.VADpic->surface().image().pixel(w.VADpic->width() / 2 + 40, w.VADpic->height() / 2));
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Image has been saved to your ClipBoard"});
}

TEST_F(LidarWindowTest, MapFilesAndTheirBlend) {
    VADRHI& w = Open();
    prompts.answerFiles({dir.write("data/area.png", "x")});
    w.Command3->click();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Invalid image file type"});
    EXPECT_EQ(LidarSet.MapImageFile, "");
    QImage map(8, 8, QImage::Format_RGB32);
    map.fill(qRgb(10, 200, 30));
    const std::string jpeg = dir.file("data/area.jpeg");
    ASSERT_TRUE(map.save(QString::fromStdString(jpeg), "JPG"));
    prompts.answerFiles({jpeg});
    w.Command3->click();
    EXPECT_EQ(LidarSet.MapImageFile, jpeg);

    // White scan pixels show the map at any transparency; coloured ones at 0 the scan.
    QImage scan(2, 1, QImage::Format_RGB32);
    scan.setPixel(0, 0, qRgb(255, 255, 255));
    scan.setPixel(1, 0, qRgb(120, 40, 90));
    QImage under(2, 1, QImage::Format_RGB32);
    under.fill(qRgb(10, 200, 30));
    platform::ImageSurface scanPicture(1, 1), mapPicture(1, 1);
    scanPicture.SetImage(scan);
    mapPicture.SetImage(under);
    for (int t : {0, 60}) {
        w.BlendMapImage(scanPicture, mapPicture, t);
        const QImage& out = w.Picture3->surface().image();
        EXPECT_EQ(out.pixel(0, 0), qRgb(10, 200, 30));
        EXPECT_EQ(out.pixel(1, 0), t == 0 ? qRgb(120, 40, 90) : qRgb((120 * 40 + 10 * 60) / 100, (40 * 40 + 200 * 60) / 100, (90 * 40 + 30 * 60) / 100));
    }
    // On the black background the black scan pixels show the map, and white ones are blended.
    LidarSet.VADbackColor = "Black";
    scan.setPixel(1, 0, qRgb(0, 0, 0));
    scanPicture.SetImage(scan);
    w.BlendMapImage(scanPicture, mapPicture, 0);
    EXPECT_EQ(w.Picture3->surface().image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(w.Picture3->surface().image().pixel(1, 0), qRgb(10, 200, 30));
}

TEST_F(LidarWindowTest, TheMapLiesUnderTheScanOrIsRefused) {
    VADRHI& w = Open();
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; })));
    QImage map(40, 40, QImage::Format_RGB32);
    map.fill(qRgb(10, 200, 30));
    const std::string jpeg = dir.file("data/area.jpg");
    ASSERT_TRUE(map.save(QString::fromStdString(jpeg), "JPG"));
    LidarSet.MapImageFile = jpeg;
    w.Check4->click();
    EXPECT_EQ(LidarSet.MapImage, -1);
    EXPECT_TRUE(w.Picture3->isVisibleTo(&w));
    EXPECT_FALSE(w.VADpic->isVisibleTo(&w));
    EXPECT_TRUE(w.hScroll1->isVisibleTo(&w));
    // Outside the scan's circle the white picture shows the map.
    const QRgb corner = w.Picture3->surface().image().pixel(2, 2);
    EXPECT_LT(std::abs(qGreen(corner) - 200), 24);
    EXPECT_LT(std::abs(qRed(corner) - 10), 24);
    EXPECT_TRUE(fs::exists(user() + "/transx.jpg"));
    w.Check4->click();
    EXPECT_EQ(LidarSet.MapImage, 0);
    EXPECT_TRUE(w.VADpic->isVisibleTo(&w));

    // A file that is no picture: the box, the check cleared, the plain scan shown.
    const std::string bad = dir.write("data/bad.jpg", "not a picture");
    LidarSet.MapImageFile = bad;
    prompts.clear();
    w.Check4->click();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Image file problem"});
    EXPECT_FALSE(w.Check4->isChecked());
    EXPECT_EQ(LidarSet.MapImage, 0);
    EXPECT_TRUE(w.VADpic->isVisibleTo(&w));
}

TEST_F(LidarWindowTest, RecentScansInTheFileMenu) {
    Pgm.RecentFilesLidar = 1;  // the scan list's own option
    VADRHI& w = Open();
    const std::string path = Write(Ppi(0, [](int, int) { return 1.0; }));
    OpenScan(w, path);
    OpenScan(w, path);
    EXPECT_EQ(GetRecentFilesV(), std::vector<std::string>{path});
    ASSERT_NE(platform::FindMenuItem(&w, "mnuRecentFile(1)"), nullptr);
    EXPECT_EQ(platform::Caption(platform::FindMenuItem(&w, "mnuRecentFile(1)")), " 1.  " + path);
    EXPECT_EQ(platform::FindMenuItem(&w, "mnuRecentFile(2)"), nullptr);
    // A scan deleted since: the file-not-found report, and the item goes.
    fs::remove(path);
    prompts.clear();
    platform::FindMenuItem(&w, "mnuRecentFile(1)")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(GetRecentFilesV().empty());
    EXPECT_EQ(platform::FindMenuItem(&w, "mnuRecentFile(1)"), nullptr);
    EXPECT_FALSE(prompts.asked().empty());
}

TEST_F(LidarWindowTest, AnEleventhScanPushesTheOldestOutAndItemTenKeepsItsFolder) {
    Pgm.RecentFilesLidar = 1;  // the scan list's own option
    VADRHI& w = Open();
    fs::create_directories(data() + "/other");
    std::vector<std::string> paths;
    for (int i = 1; i <= 11; ++i) {
        const std::string name = "VAD_46_20181031_0015" + std::to_string(10 + i) + ".hpl";
        const std::string sub = i == 2 ? "data/other/" : "data/";
        paths.push_back(dir.write(sub + name, test::HaloText(Ppi(0, [](int, int) { return 1.0; }, 1.2, name))));
        OpenScan(w, paths.back());
    }
    EXPECT_EQ(platform::FindMenuItem(&w, "mnuRecentFile(11)"), nullptr);
    ASSERT_NE(platform::FindMenuItem(&w, "mnuRecentFile(10)"), nullptr);
    EXPECT_EQ(platform::Caption(platform::FindMenuItem(&w, "mnuRecentFile(10)")), " 10.  " + paths[1]);
    EXPECT_EQ(GetRecentFilesV().size(), 10u);
    EXPECT_EQ(GetRecentFilesV().back(), paths[1]);
    platform::FindMenuItem(&w, "mnuRecentFile(10)")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Sys.LidarDataFolder, data() + "/other/");
    EXPECT_EQ(w.VADFile, "VAD_46_20181031_001512.hpl");
    EXPECT_EQ(GetRecentFilesV().front(), paths[1]);
}

TEST_F(LidarWindowTest, AutoLoadOfTheShownScans) {
    VADRHI& w = Open();
    OpenScan(w, Write(Rhi()));
    prompts.clear();
    w.mnuAutoLoad->trigger();
    EXPECT_EQ(Titles(), std::vector<std::string>{"RHI_46_20181031_002000.hpl"});
    EXPECT_EQ(Sys.Autoload, "RHI_46_20181031_002000.hpl");
    EXPECT_EQ(LidarSet.AutoLoad2, "");
    EXPECT_EQ(Sys.AutoType, "VADRHI");
    EXPECT_EQ(Sys.AutoDrive, data() + "/");
    // Unchecking still keeps the kind and the folder.
    w.mnuAutoLoad->trigger();
    EXPECT_EQ(Sys.Autoload, "");
    EXPECT_EQ(Sys.AutoType, "VADRHI");
    EXPECT_EQ(Sys.AutoDrive, data() + "/");

    // Saved for the next start, which finds it although the lidar folder was changed since.
    w.mnuAutoLoad->trigger();
    Words.OtherMSG = "unloader";
    platform::Forms::Unload(kLidarWindowName);
    Words.OtherMSG.clear();
    Sys.LidarDataFolder = dir.path() + "/elsewhere/";
    prompts.clear();
    VADRHI& again = Open();
    again.Form_Activate();
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(again.RHIFile, "RHI_46_20181031_002000.hpl");
}

TEST_F(LidarWindowTest, AMissingAutoLoadScanIsReported) {
    Sys.AutoType = "VADRHI";
    Sys.Autoload = "VAD_gone.hpl";
    Sys.AutoDrive = data() + "/";
    VADRHI& w = Open();
    w.Form_Activate();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Data problem"});
    EXPECT_TRUE(w.VADFile.empty());
}

TEST_F(LidarWindowTest, AGradientChosenInTheEditorIsKept) {
    std::vector<std::string> shown;
    ShowGradientEditor = [&shown] {
        shown.push_back(GradientCall.A_s + ": " + GradientCall.F_s);
        GradientCall.F_s = "P_ Default.grd";
    };
    VADRHI& w = Open();
    OpenScan(w, Write(Ppi(0, [](int, int k) { return 0.5 * k; })));
    w.mnuBackBlack->trigger();
    EXPECT_EQ(shown, std::vector<std::string>{"Backscatter - Black Screen: P_ Backscatter-B.grd"});
    EXPECT_EQ(LidarSet.GradientFiles(4), "P_ Default.grd");
    LidarSet = {};
    GetLidarSettings();
    EXPECT_EQ(LidarSet.GradientFiles(4), "P_ Default.grd");
    ShowGradientEditor = nullptr;
}

TEST_F(LidarWindowTest, ProgramOptionsTheGradientItemsAndAboutOpenTheirWindows) {
    RegisterOptionWindows();
    RegisterGradientEditor();
    RegisterInfoWindows();
    VADRHI& w = Open();
    EXPECT_FALSE(test::ModalCaption("Config", [&] { w.mnuProgram->trigger(); }, [] { return !ConfigWin.Loading; }).empty());
    const std::string editor = test::ModalCaption("GradientEditor", [&] { w.mnuDopplerWhite->trigger(); });
    EXPECT_NE(editor.find("Doppler Velocity - White Screen"), std::string::npos) << editor;
    // Closed without a choice: the entry keeps its gradient.
    EXPECT_EQ(LidarSet.GradientFiles(1), "P_ Doppler.grd");
    EXPECT_FALSE(test::ModalCaption("AboutVELT", [&] { w.mnuAbout->trigger(); }).empty());
    EXPECT_TRUE(Titles().empty());
    ShowGradientEditor = nullptr;
}

TEST_F(LidarWindowTest, TheTimerReloadsAMinuteAfterTheLastUpdate) {
    VADRHI& w = Open();
    Write(Ppi(0, [](int, int) { return 1.0; }));
    LidarBatch.On[1] = -1;
    LidarBatch.Folder[1] = data() + "/";
    LidarBatch.Mask[1] = "*.hpl";
    SectionBatchImage = [] {
        LidarBatchImage none;
        none.Type = "None";
        return none;
    };
    // The user's download mode lists every file; the cycle still takes the newest scan.
    Sys.DownloadTypeMode_s = "All";
    w.TimerOn = -1;
    w.LastUpdate = vb::Now() - 59.4 / 86400.0;
    w.Timer1_Timer();
    EXPECT_EQ(w.Text1->text().toStdString(), "1");
    EXPECT_TRUE(w.VADFile.empty());
    w.LastUpdate = vb::Now() - 60.2 / 86400.0;
    w.Timer1_Timer();
    EXPECT_EQ(w.VADFile, "VAD_46_20181031_001500.hpl");
    EXPECT_LT(vb::Now() - w.LastUpdate, 2.0 / 86400.0);
    EXPECT_NE(EastCell(w, 450), qRgb(255, 255, 255));
    EXPECT_EQ(Sys.DownloadTypeMode_s, "All");
    EXPECT_EQ(Sys.LidarDataFolder, data() + "/");
    SectionBatchImage = nullptr;
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(LidarWindowTest, WhileAnOptionRedrawsTheOtherButtonOfItsPairIsDisabled) {
    VADRHI& w = Open();
    OpenScan(w, Write(Ppi(0, [](int i, int k) { return 0.3 * k - 0.1 * i; })));
    ASSERT_FALSE(w.VADFile.empty());
    ASSERT_TRUE(w.Option2[1]->isEnabled());  // the scan has backscatter
    // The picture's paints during the redraw see the buttons as the user would.
    struct PaintWatch : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) seen();
            return false;
        }
    } watch;
    w.VADpic->installEventFilter(&watch);
    struct Case {
        const char* name;
        std::array<QRadioButton*, 2> pair;
        int clicked;
    };
    for (const Case& c : {Case{"Ground Relative", w.Option1, 1}, Case{"Doppler Velocity", w.Option2, 0},
                          Case{"Black", w.Option3, 1}, Case{"White", w.Option3, 0}}) {
        SCOPED_TRACE(c.name);
        int paints = 0, otherEnabled = 0;
        watch.seen = [&] {
            ++paints;
            if (c.pair[1 - c.clicked]->isEnabled()) ++otherEnabled;
        };
        c.pair[c.clicked]->click();
        EXPECT_GT(paints, 0);
        EXPECT_EQ(otherEnabled, 0);
        EXPECT_TRUE(c.pair[0]->isEnabled());
        EXPECT_TRUE(c.pair[1]->isEnabled());
        EXPECT_EQ(w.OptionBusy, 0);
    }
    w.VADpic->removeEventFilter(&watch);
}

// Switched between Backscatter and Doppler with both scans shown, the window shows what a
// window opened on the same scans in the new kind shows: no label or unit of the colour
// scales shown before is left under or beside the new ones.
TEST_F(LidarWindowTest, SwitchingTheDataKindLeavesNoLabelOfTheScaleBefore) {
    const auto opened = [&] {
        VADRHI& w = Open();
        OpenScan(w, Write(Rhi()));
        OpenScan(w, Write(Ppi(0, [](int i, int k) { return 0.3 * k - 0.1 * i; })));
        return &w;
    };
    const auto closed = [] {
        Words.OtherMSG = "unloader";
        platform::Forms::Unload(kLidarWindowName);
        QApplication::processEvents();
    };
    struct Case {
        const char* kind;
        int button;
        bool doppler;
    };
    for (const Case& c : {Case{"Backscatter", 1, false}, Case{"Doppler", 0, true}}) {
        SCOPED_TRACE(c.kind);
        VADRHI* w = opened();
        ASSERT_NE(LidarSet.VADdataType == "Dopp", c.doppler);
        w->Option2[c.button]->click();
        ASSERT_EQ(LidarSet.VADdataType == "Dopp", c.doppler);
        const QImage switched = w->Client->surface().image().copy();
        closed();
        w = opened();
        ASSERT_EQ(LidarSet.VADdataType == "Dopp", c.doppler) << "the kind is kept for the next window";
        EXPECT_TRUE(switched == w->Client->surface().image());
        closed();
    }
}

TEST_F(LidarWindowTest, ACommandDuringAPlotWaitsUntilItHasEnded) {
    VADRHI& w = Open();
    OpenScan(w, Write(Rhi()));
    ASSERT_FALSE(w.RHIFile.empty());
    // Clear Screen arrives while the RHI picture is being drawn.
    bool cleared = false;
    QTimer::singleShot(0, &w, [&] {
        w.mnuClear->trigger();
        cleared = w.RHIFile.empty();
    });
    w.RHIgo("noload");
    EXPECT_EQ(w.RHIFile, "RHI_46_20181031_002000.hpl");
    EXPECT_FALSE(w.lblNoDataR->isVisibleTo(w.RHIpic));
    QApplication::processEvents();
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(w.RHIFile.empty());
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// The DOPPLER command line: each scan rendered and saved under its own name, nothing asked,
// and the program ends; a damaged file is kept for the log and the next one rendered.
TEST_F(LidarWindowTest, TheDopplerBatchSavesAPictureOfEachScan) {
    const std::string pictures = dir.path() + "/pictures/";
    fs::create_directories(pictures);
    SectionBatchImage = [pictures] {
        LidarBatchImage png;
        png.Type = "PNG";
        png.Folder = pictures;
        return png;
    };
    Sys.BatchMode_s = "Automatic";
    Sys.ExitAfterBatch = -1;
    Sys.BeepAfterBatch = -1;
    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    platform::QtImageFiles images;
    platform::ScopedImageFiles scopedImages(images);
    HaloFileLayout broken = Ppi(0, [](int, int) { return 1.0; }, 1.2, "VAD_46_20181031_003000.hpl");
    broken.rollItem = false;
    for (HaloRay& r : broken.body) r.pitchAndRoll = true;
    Paths.DriveFileName = Write(Ppi(0, [](int, int k) { return 0.4 * k; })) + "," + Write(broken) + "," + Write(Rhi());
    Start.BatchSectionFile = -1;
    prompts.clear();
    platform::ScriptedPrompts strict;
    platform::ScopedPrompts noQuestions(strict);
    auto& w = platform::Forms::Load<VADRHI>(kLidarWindowName);
    w.show();
    for (int i = 0; i < 5 && platform::Forms::IsLoaded(kLidarWindowName); ++i) QApplication::processEvents();
    for (const auto& q : strict.asked()) ADD_FAILURE() << q.kind << ": " << q.title << ": " << q.text;
    EXPECT_TRUE(fs::exists(pictures + "VAD_46_20181031_001500.PNG"));
    EXPECT_TRUE(fs::exists(pictures + "RHI_46_20181031_002000.PNG"));
    EXPECT_NE(Words.StoredError.find("Error type = general"), std::string::npos) << Words.StoredError;
    EXPECT_FALSE(platform::Forms::IsLoaded(kLidarWindowName));
    QImage saved(QString::fromStdString(pictures + "RHI_46_20181031_002000.PNG"));
    EXPECT_FALSE(saved.isNull());
    EXPECT_EQ(Start.BatchSectionFile, 0);
    EXPECT_EQ(Sys.LidarDataFolder, data() + "/");
    EXPECT_EQ(LidarBatch.On[1], 0);
    EXPECT_EQ(services.requests, std::vector<std::string>{"PlaySound " + Paths.DriveP + "complete.wav"});
    SectionBatchImage = nullptr;
}

TEST_F(LidarWindowTest, WithoutAnImageTypeTheBatchWritesNoPicture) {
    const std::string pictures = dir.path() + "/pictures/";
    fs::create_directories(pictures);
    SectionBatchImage = [pictures] {
        LidarBatchImage none;
        none.Type = "None";
        none.Folder = pictures;
        return none;
    };
    Sys.ExitAfterBatch = 0;
    Paths.DriveFileName = Write(Ppi(0, [](int, int k) { return 0.4 * k; }));
    Start.BatchSectionFile = -1;
    VADRHI& w = Open();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(w.VADFile, "VAD_46_20181031_001500.hpl");
    EXPECT_TRUE(fs::is_empty(pictures));
    SectionBatchImage = nullptr;
}

// Print Image: the print dialog chooses the printer, then the whole window goes to the page as
// large as it fits with its own proportions, turned to landscape for a wide window; a cancelled
// dialog prints nothing. A window of 1000 x 500 pixels keeps its 2:1 on the A4 PDF page.
TEST_F(LidarWindowTest, PrintImagePrintsTheWholeWindowInItsOwnProportions) {
    struct KeptPrinting {
        PrintHookSet hooks = PrintHooks;
        ~KeptPrinting() {
            PrintHooks = hooks;
            PrintToFile.clear();
        }
    } kept;
    Start.PrinterName = "PDF";  // the item is off on a computer without a printer
    VADRHI& w = Open();
    w.resize(1000, 500);
    QApplication::processEvents();
    ASSERT_EQ(w.size(), QSize(1000, 500));
    const std::string pdf = dir.file("lidar.pdf");
    test::InstallPdfPrinting(pdf);
    test::AnswerPrintDialog("Command2");
    w.mnuImage->trigger();
    EXPECT_FALSE(fs::exists(pdf)) << "a cancelled dialog prints nothing";
    test::AnswerPrintDialog("Command1");
    w.mnuImage->trigger();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_FALSE(printing::ProgramPrinter().DocOpen());
    EXPECT_EQ(printing::PrintPlot.PrintSetupOnly, 0);
    const std::string info = test::RunTool("pdfinfo", {QString::fromStdString(pdf)});
    if (info.rfind("<", 0) == 0) GTEST_SKIP() << info;
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    // The picture's row of the image list: 1000 x 500 pixels drawn at one resolution across and
    // down, and across the whole width of the page (1000 pixels over 842 points).
    const std::string images = test::RunTool("pdfimages", {"-list", QString::fromStdString(pdf)});
    std::istringstream rows(images);
    std::string row;
    bool found = false;
    while (std::getline(rows, row)) {
        std::istringstream cells(row);
        std::vector<std::string> c;
        for (std::string cell; cells >> cell;) c.push_back(cell);
        if (c.size() < 14 || c[3] != "1000" || c[4] != "500") continue;
        found = true;
        EXPECT_EQ(c[12], c[13]) << row;
        EXPECT_NEAR(std::stod(c[12]), 1000 * 72.0 / 842, 1) << row;
    }
    EXPECT_TRUE(found) << images;
}

}  // namespace
}  // namespace velt
