// The mountain-wave window as the program's display, offscreen, on the University of Wyoming
// listing of Norman, 22 May 2011 12Z: the hand-over from the main window, the title and legend
// of the default mountain, the picture, the output commands and the hand-back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <algorithm>
#include <cmath>
#include <string>
#include <memory>
#include <vector>

#include "analysis/MountainWaveResults.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WaveSettings.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Vb.h"
#include "platform/Services.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "app/ui/FirstWindows.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/PrintHooks.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderFind.h"
#include "sounding/tests/LoadTestSupport.h"
#include "sounding/MountainParameters.h"
#include "diagram/Transforms.h"
#include "diagram/WaveDiagram.h"
#include "diagram/WaveTrace.h"
#include "diagram/tests/ControlImage.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/tests/RecordingPrintDevice.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/MountainsDialog.h"
#include "mainwindow/ui/WaveListWindow.h"
#include "mainwindow/ui/WaveListingWindow.h"
#include "mainwindow/ui/WaveOptionsDialog.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "platform/ScreenFit.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/ui/ProgressForm.h"
#include "sounding/SoundingIndex.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/ui/PrintingInstall.h"
#include "tools/printing/ui/QtPrintDevice.h"
#include "tools/text/ui/ReportWindows.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class MountainWaveWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // The tests start from the Norman sounding in the main window; a fixture below that makes
        // its own data says so.
        if (readsRealFiles) {
            VELT_SKIP_WITHOUT_REAL_DATA();
        }
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        // A video that does not open is written to the log (the program folder's, in the program).
        Log.DriveLog = dir.path() + "/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        // What the windows log goes to the scratch folder, not to the working folder.
        Log.DriveLog = Paths.DriveUser;
        RegisterSoundingWindow();
        InstallMountainWaveWindow();
        keptQuitOnLastWindow = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(false);
        InstallProgramEnd();
        MainView.EndProgram = [this] { ++ended; };
    }
    void TearDown() override {
        modalPolls.clear();
        MainView.EndProgram = nullptr;
        QApplication::setQuitOnLastWindowClosed(keptQuitOnLastWindow);
        Modes.MountainWaveMode = 0;
        CloseSoundingWindow();
        Words.MSG = "Fusion";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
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
        Log = {};
        MainWin = {};
        Cfg = {};
        Sys = {};
        Pgm = {};
        FileCmd = {};
        Hot = {};
        Display = {};
        Screen = {};
        Waves = {};
        WaveDraw = {};
        WaveCfg = {};
        WaveListCfg = {};
        WaveWin = {};
        WaveOptionsWin = {};
        Log = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    static void Trigger(QWidget* window, const char* item) {
        QAction* a = platform::FindMenuItem(window, item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }
    // The main window shown, and the file opened through its File > Open.
    SoundingWindow& OpenInMainWindow(const std::string& path) {
        auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({path});
        Trigger(&main, "mnuOpen");
        return main;
    }
    // The Norman sounding opened in the main window, then its Mountain Wave command.
    MountainWave* OpenWave() {
        const std::string oun = test::RealSample("wyoming/OUN_2011052212.txt");
        if (oun.empty()) return nullptr;
        auto& main = OpenInMainWindow(oun);
        if (Snd.VELTNAME.empty()) return nullptr;
        prompts.clear();
        Trigger(&main, "mnuWave");
        return dynamic_cast<MountainWave*>(platform::Forms::Find(kMountainWaveForm));
    }
    // The three Vienna soundings of the IGRA sample opened in the main window (the one at
    // `first` chosen), then its Mountain Wave command; null when they could not be opened.
    MountainWave* OpenViennaWave(int first) {
        const std::string igra = test::RealSample("igra2/AUM00011035_first3.txt");
        if (igra.empty()) return nullptr;
        InstallRawFinders();
        InstallArchiveDecoders();
        test::QueuedSelector selector;
        ScopedSelector scopedSelector{selector};
        selector.soundings.push_back({first, false});
        auto& main = OpenInMainWindow(igra);
        if (Index.NumVelts != 3) return nullptr;
        Trigger(&main, "mnuWave");
        return dynamic_cast<MountainWave*>(platform::Forms::Find(kMountainWaveForm));
    }
    // Acts on the modal form `name` once it shows; the action closes it. A timer of the test's
    // own looks for it and goes with the test: an action whose form has not shown yet waits for
    // it, and one whose form never showed acts in no later test.
    template <class F>
    void OnModal(const char* name, std::function<void(F&)> act) {
        QTimer* poll = modalPolls.emplace_back(std::make_unique<QTimer>()).get();
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
            auto* f = dynamic_cast<F*>(platform::Forms::Find(name));
            if (!f || !f->isVisible()) return;
            poll->stop();
            act(*f);
        });
        poll->start();
    }
    void OnModal(const char* name, std::function<void(Mountains&)> act) { OnModal<Mountains>(name, act); }
    std::vector<std::unique_ptr<QTimer>> modalPolls;
    // The texts of a redraw of the diagram on a recording surface.
    static std::vector<std::string> RedrawnTexts() {
        platform::RecordingSurface rec(1288, 960);
        platform::Surface* kept = Draw.DrawSurface;
        Draw.DrawSurface = &rec;
        GraphWave(0);
        Draw.DrawSurface = kept;
        return test::Texts(rec);
    }

    bool readsRealFiles = true;
    bool keptQuitOnLastWindow = true;
    int ended = 0;
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts{prompts};
};

// Of the texts, the first that begins with `head`; "" when none.
std::string Starting(const std::vector<std::string>& texts, const std::string& head) {
    for (const auto& t : texts)
        if (t.rfind(head, 0) == 0) return t;
    return "";
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Norman with the default mountain, heights in metres. The figures by hand: the longest wave is
// at merged level 35 (21,938 ft, 443 mb, 10.46 nm, amplitude 0.2924 nm); its crest stands half
// the amplitude, 888 ft, higher at 22,826 ft, below 24,000 ft: top 300 mb. The range is 2.5
// wavelengths, 26 nm, rounded up past a whole interval of 5: 30 nm. The station's 345 m is
// 1,132 ft; the default mountain 1,000 m above it stands at 1,345 m.
TEST_F(MountainWaveWindowTest, TheMainWindowHandsItsDisplayToTheWaveWindowOfItsSounding) {
    Sys.MountainHeightUnits_s = "meters";
    const float limit = Cfg.MBLimit;
    const std::string heightMode = Cfg.HeightMode_s;
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;  // no save question
    EXPECT_EQ(wave->windowTitle().toStdString(), "VELT Mountain-Wave for:  " + Snd.VELTNAME);
    EXPECT_EQ(Modes.MountainWaveMode, -1);
    EXPECT_EQ(Cfg.HeightMode_s, "MSL");
    EXPECT_EQ(Draw.DrawSurface, &wave->surface());
    EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELT0.WAV"));
    EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELT0.WVS"));

    EXPECT_EQ(Waves.WaveLevel, 35);
    EXPECT_EQ(WaveCfg.WaveTopPress, 300);
    EXPECT_EQ(WaveCfg.WaveRange, 30);
    EXPECT_EQ(WaveDraw.WaveLvlPress, 443);
    const auto texts = RedrawnTexts();
    const std::string title = Starting(texts, "VELT: ");
    EXPECT_NE(title.find(Snd.VELTNAME), std::string::npos) << title;
    EXPECT_TRUE(title.size() > 30 && title.substr(title.size() - 29) == "Station Elevation: 345 meters") << title;
    EXPECT_TRUE(Has(texts, "Mountain Elevation:    1345 meters, MSL     1000 meters, AGL      Mountain parameters set "
                           "to default for maximum wave."));
    EXPECT_TRUE(Has(texts, "Note: Default mountain parameters are used, which always produces maximum wave potential."));
    EXPECT_TRUE(Has(texts, "Wavelength:    10.46 nm"));
    EXPECT_TRUE(Has(texts, "   Amplitude:      1777 ft"));
    // The legend's numbers keep their sign place after the blank of the label.
    EXPECT_TRUE(Has(texts, "Pressure =  443 mb"));
    EXPECT_TRUE(Has(texts, "Altitude =  21938 feet"));
    for (const char* tick : {"0", "5", "10", "15", "20", "25", "30", "nm"}) EXPECT_TRUE(Has(texts, tick)) << tick;

    // The picture as the window opens, without the readout line, which blinks at the window's
    // own pace. The control is the picture at the window's own size of 1288 x 960; the offscreen
    // screen is smaller, and the window was fitted to it.
    QApplication::processEvents();
    wave->resize(1288, 960 + wave->menuBar()->sizeHint().height());
    QApplication::processEvents();
    QApplication::processEvents();
    wave->StopReadoutTimer();
    EXPECT_TRUE(test::MatchesControlImage(wave->surface().image(), "mountain-wave-norman", 200));

    prompts.clear();
    prompts.answer(1);
    Trigger(wave, "mnuCopy");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Image has been saved to your ClipBoard");
    EXPECT_EQ(prompts.asked()[0].title, "VELT");

    // Full Sounding: the main window shows again with the top and height mode it had.
    Trigger(wave, "mnuFull");
    QApplication::processEvents();
    auto* main = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(platform::Forms::IsLoaded(kMountainWaveForm));
    EXPECT_EQ(Modes.MountainWaveMode, 0);
    EXPECT_FLOAT_EQ(Cfg.MBLimit, limit);
    EXPECT_EQ(Cfg.HeightMode_s, heightMode);
    EXPECT_EQ(ended, 0);
}

TEST_F(MountainWaveWindowTest, ClosingTheWaveDisplayWritesTheSystemSettingsAndEndsTheProgram) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    fs::remove(Paths.DriveConfigs + "VELT0.SYS");
    Trigger(wave, "mnuExit");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELT0.SYS"));
    EXPECT_FALSE(platform::Forms::IsLoaded(kMountainWaveForm));
}

TEST_F(MountainWaveWindowTest, PrintImageWritesTheWaveDiagramThroughThePrinter) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    printing::InstallPrinting();
    printing::PrintPlot.Yield = nullptr;
    PrintToFile = dir.path() + "/wave.pdf";
    printing::ProgramPrinter().Select("PDF");
    Start.PrinterName = "PDF";
    Hot.Words.AutoProcessing = -1;  // the print command at once, without its dialog
    Trigger(wave, "mnuPrint");
    Hot.Words.AutoProcessing = 0;
    EXPECT_TRUE(fs::exists(PrintToFile) && fs::file_size(PrintToFile) > 1000) << Words.StoredError;
    EXPECT_EQ(Draw.DrawSurface, &wave->surface());
    PrintToFile.clear();
}

// A printer page that notes the type size of every text printed on it.
class TypeNotingPage : public platform::RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    void Print(const std::string& text, bool newLine = true) override {
        sizes.emplace_back(text, Font().size);
        RecordingSurface::Print(text, newLine);
    }
    // The size of the first text that begins with `head`; 0 when none does.
    double SizeOf(const std::string& head) const {
        for (const auto& [text, size] : sizes)
            if (text.rfind(head, 0) == 0) return size;
        return 0;
    }
    std::vector<std::pair<std::string, double>> sizes;
};

class TypeNotingPrinter : public test::RecordingPrintDevice {
public:
    platform::Surface& Page() override {
        RecordingPrintDevice::Page();
        return typed;
    }
    TypeNotingPage typed{1100, 850, 1440.0 / 100};
};

// A portrait page takes the title line in the small type, but what follows the mountain lines
// (the wave's legend) keeps the full type, as on a landscape page.
TEST_F(MountainWaveWindowTest, APortraitPrintKeepsTheLegendInTheFullType) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    printing::InstallPrinting();
    printing::PrintPlot.Yield = nullptr;
    const printing::PrintPlotState keptPlot = printing::PrintPlot;
    for (const int orientation : {kPortrait, kLandscape}) {
        SCOPED_TRACE(orientation);
        TypeNotingPrinter printer;
        printer.SetOrientation(orientation);
        printing::PrintDevice* kept = printing::SetPrinter(&printer);
        Hot.Words.AutoProcessing = -1;  // the print command at once, without its dialog
        Trigger(wave, "mnuPrint");
        Hot.Words.AutoProcessing = 0;
        printing::SetPrinter(kept);
        printing::PrintPlot = keptPlot;
        ASSERT_GT(Waves.WaveLevel, 0);
        const double title = printer.typed.SizeOf("VELT: "), legend = printer.typed.SizeOf("Wavelength: ");
        ASSERT_GT(title, 0) << Words.StoredError;
        ASSERT_GT(legend, 0);
        if (orientation == kPortrait)
            EXPECT_LT(title, legend);
        else
            EXPECT_EQ(title, legend);
        EXPECT_EQ(printer.typed.SizeOf("Wave Interface Level"), legend);
    }
}

TEST_F(MountainWaveWindowTest, AMissingMountainFileIsReportedAndChangesNothing) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    const MountainData kept = Snd.MtnData;
    Paths.DriveP = dir.path() + "/empty/";
    fs::create_directories(Paths.DriveP);
    prompts.clear();
    prompts.answer(1);
    Trigger(wave, "mnuEditMountain");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, kMountainFileErrorTitle);
    EXPECT_EQ(prompts.messages()[0], "The VELT.MTN data file could not be found.\r\n\r\nBe sure it is located in program "
                                     "directory ...  " + Paths.DriveP + "\r\n\r\nOr contact NIV for assistance.");
    EXPECT_EQ(Snd.MtnData, kept);
}

TEST_F(MountainWaveWindowTest, DiagramVideoAsksTheWebServiceForAnHttpsAddressOnly) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    platform::RecordingServices services;
    platform::ScopedServices scoped{services};
    Trigger(wave, "mnuDiagVideo");
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "OpenWebAddress " + std::string(MakerVideoPage) + "WaveModule.mp4");
    EXPECT_EQ(services.requests[0].rfind("OpenWebAddress https://", 0), 0u);
}

// The top of the diagram stays above the mountain: lowered by 50 mb once, with the notice only
// after a change of the mountain parameters.
TEST_F(MountainWaveWindowTest, ATopBelowTheMountainIsRaisedOnceWithTheNoticeAfterAChange) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    struct Case {
        const char* name;
        double mountainMb;
        int16_t recalc;
        int16_t top;
        bool notice;
    };
    const std::vector<Case> cases = {
        {"top under the mountain, changed", 670, -1, 650, true},
        {"top under the mountain, unchanged", 670, 0, 650, false},
        {"mountain below the top", 725, -1, 700, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd.MtnFlag(1) = 1;
        Snd.MtnFlag(2) = 1;
        Snd.MtnData = {};
        Snd.MtnData.Height1 = static_cast<int16_t>(std::lround(GetHeight(c.mountainMb)));
        Snd.MtnData.HalfWidth1 = 5;
        WaveCfg.WaveAutoTop = 0;
        WaveCfg.WaveTopPress = 700;
        Waves.RecalcWaves = c.recalc;
        prompts.clear();
        prompts.answer(1);
        RedrawnTexts();
        EXPECT_EQ(WaveCfg.WaveTopPress, c.top);
        const bool asked = !prompts.asked().empty() && prompts.asked()[0].title == kPressureNoticeTitle;
        EXPECT_EQ(asked, c.notice);
    }
}

// With kilometres on the distance axis the stored nautical-mile half-width is drawn in km, and
// the decay is counted in wavelengths measured in km.
TEST_F(MountainWaveWindowTest, WithKilometresTheHalfWidthAndTheDecayAreInKilometres) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    Snd.MtnFlag(1) = 1;
    Snd.MtnFlag(2) = 1;
    Snd.MtnData = {};
    Snd.MtnData.Height1 = 4000;
    Snd.MtnData.HalfWidth1 = 5;
    WaveCfg.WaveDistUnit_s = "km";
    WaveCfg.WaveDecay = -1;
    WaveCfg.WaveDecayPct = 50;
    WaveCfg.WaveDecayAt = 1;
    double markerX1 = 0, markerX2 = 0;
    WaveWindow.ShowMarker = [&](double x1, double, double x2, double) {
        markerX1 = x1;
        markerX2 = x2;
    };
    RedrawnTexts();
    ASSERT_GT(Waves.WaveLevel, 0);
    ASSERT_GT(WaveDraw.XPerUnit, 0);
    EXPECT_NEAR((markerX2 - markerX1) / WaveDraw.XPerUnit, 9.26, 1e-3);
    EXPECT_NEAR(WaveDraw.Mtn1Half, 9.26, 1e-3);
    EXPECT_NEAR(std::exp(WaveDraw.WaveLenUnits * WaveDraw.DecayK), 0.5, 1e-5);
}

// The streamline starts on the crest of the wave: Amp1 x 1.065 ft above the level on the
// standard-atmosphere scale; with 100 % decay it keeps its swing downstream.
TEST_F(MountainWaveWindowTest, TheStreamlineStartsOnTheCrestAboveTheLevel) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    WaveCfg.WaveDecay = -1;
    WaveCfg.WaveDecayPct = 100;
    platform::RecordingSurface rec(1288, 960);
    Draw.DrawSurface = &rec;
    rec.Scale(0, 0, platform::kNominalPageWidth, platform::kNominalPageHeight);
    const float kept = Cfg.MBLimit;
    Cfg.MBLimit = WaveCfg.WaveTopPress;
    const double level = WaveLogPHeight(WaveDraw.WaveLvlPress);
    const double crest = Scaler(WaveDraw.Amp1 * 1.065, "FEET", "") - Scaler(0, "FEET", "");
    Cfg.MBLimit = kept;
    DrawStreamline(WaveDraw.Crest1X, 12, WaveDraw.Amp1);
    Draw.DrawSurface = &wave->surface();
    const auto lines = test::LineCalls(rec);
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines.front().x1, WaveDraw.Crest1X, 1e-3);
    EXPECT_NEAR(lines.front().y1, level + crest, 0.01);
    EXPECT_LT(crest, 0);  // above the level
    EXPECT_EQ(WaveDraw.DecayK, 0);
    // One wavelength downstream the line is back on the crest.
    const double oneWave = WaveDraw.Crest1X + WaveDraw.WaveLenUnits * WaveDraw.XPerUnit;
    for (const auto& l : lines)
        if (std::fabs(l.x1 - oneWave) < 0.5) {
            EXPECT_NEAR(l.y1, level + crest, 1.0);
        }
}

// The wide display's mountain lapse rate needs a mountain top inside the sounding and above the
// station; otherwise it reads N/A, as the humidity does.
TEST_F(MountainWaveWindowTest, TheLapseRateIsNotAvailableForAMountainOutsideTheSounding) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    ASSERT_GT(Waves.WaveLevel, 0);
    WaveCfg.WaveWide = -1;
    struct Case {
        const char* name;
        int16_t flag;
        double heightFt;
        float topPress;
        bool available;
    };
    const std::vector<Case> cases = {
        {"above the sounding", 1, 90000, 5, false},
        {"level with the station", 1, Snd.ElevF, Snd.PRS(1), false},
        {"below the station", 1, Snd.ElevF - 500, 990, false},
        {"a given mountain inside", 1, 8000, 750, true},
        {"the default mountain", 0, 0, 850, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd.MtnFlag(1) = Snd.MtnFlag(2) = c.flag;
        Snd.MtnData.Height1 = static_cast<int16_t>(std::lround(c.heightFt));
        WaveDraw.MtnTopPress = c.topPress;
        platform::RecordingSurface rec(1288, 960);
        Draw.DrawSurface = &rec;
        Titler();
        Draw.DrawSurface = &wave->surface();
        const std::string lapse = Starting(test::Texts(rec), "Mountain lapse-rate = ");
        if (c.available) {
            EXPECT_NE(lapse, "Mountain lapse-rate = N/A");
            EXPECT_EQ(lapse.substr(lapse.size() - 4), "C/Km") << lapse;
        } else {
            EXPECT_EQ(lapse, "Mountain lapse-rate = N/A");
        }
    }
}

// The Custom View's entry: a panel's own settings file while the Custom View is the display.
TEST_F(MountainWaveWindowTest, TheCustomViewStartsAPanelWithItsOwnSettings) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    Modes.CustomViewMode = -1;
    platform::RecordingSurface panel(640, 480);
    Draw.DrawSurface = &panel;
    WaveStarter("2");
    EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELTview2_0.WAV"));
    EXPECT_EQ(Layout.DiagHeight, 3850);
    EXPECT_TRUE(Has(test::Texts(panel), "Wavelength:    10.46 nm"));
    // The panel's other wave, kept through "skip" without a change of the mountains.
    Waves.WaveLevel = 29;
    LoadWaveLevel();
    Waves.RecalcWaves = 0;
    prompts.clear();
    panel.clearCalls();
    MountainEdits("skip");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Waves.WaveLevel, 29);
    // That drawing skipped the sizing (the mountains were "edited"): the wave is still to be kept.
    EXPECT_EQ(Waves.KeepWave, -1);
    EXPECT_EQ(Waves.MtnEdited, 0);
    EXPECT_TRUE(Has(test::Texts(panel), "Altitude =  " + std::to_string(std::lround(Snd.HT(29))) + " feet"));
    // A redraw asked with -1 keeps the shown wave through the sizing, which uses up the keep.
    GraphWave(-1);
    EXPECT_EQ(Waves.WaveLevel, 29);
    EXPECT_EQ(Waves.KeepWave, 0);
    GraphWave(0);
    EXPECT_EQ(Waves.WaveLevel, 35);  // the predominant wave again
    Draw.DrawSurface = &wave->surface();
    Modes.CustomViewMode = 0;
}

// The scroll bar starts at the crest; a quarter wavelength on the readout shows the sinking air.
TEST_F(MountainWaveWindowTest, TheScrollBarMovesTheReadoutAlongTheWave) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    ASSERT_TRUE(wave->HScroll1->isVisible());
    EXPECT_EQ(wave->HScroll1->minimum(), std::lround(WaveDraw.Wave1X));
    EXPECT_DOUBLE_EQ(WaveWin.HScrollPos, WaveDraw.Wave1X);
    platform::RecordingSurface rec(1288, 960);
    rec.Scale(0, 0, platform::kNominalPageWidth, platform::kNominalPageHeight);
    Draw.DrawSurface = &rec;
    const long quarter = std::lround(WaveDraw.Wave1X + WaveDraw.WaveLenUnits * WaveDraw.XPerUnit / 4);
    wave->HScroll1->setValue(static_cast<int>(quarter));
    Draw.DrawSurface = &wave->surface();
    const auto texts = test::Texts(rec);
    const WaveReadout r = WaveReadoutAt(static_cast<double>(quarter));
    EXPECT_NEAR(r.v, -WaveDraw.VV1, 5);  // 712 fpm down, within the rounding of the bar to whole units
    EXPECT_TRUE(Has(texts, r.distance)) << r.distance;
    EXPECT_TRUE(Has(texts, r.velocity)) << r.velocity;
    EXPECT_EQ(r.velocity, "  -712 fpm");
    // The line blinks on the window's own picture: shown, then taken away by the next tick.
    EXPECT_EQ(WaveWin.CursorShown, 0);
    wave->HScroll1->setValue(static_cast<int>(quarter + 10));
    EXPECT_EQ(WaveWin.CursorShown, -1);
    EXPECT_DOUBLE_EQ(WaveWin.CursorX, static_cast<double>(quarter + 10));
    wave->StopReadoutTimer();
    EXPECT_EQ(WaveWin.CursorShown, 0);
    EXPECT_FALSE(wave->Timer1->isActive());
}

// The wave list's choice: another level, or every wave at once with the predominant one drawn
// thick; the Mountains command recomputes after a change and the shown wave is the predominant
// one again.
TEST_F(MountainWaveWindowTest, TheWavesAndMountainsCommandsRedrawWithTheirChoice) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    ASSERT_EQ(Waves.WaveLevel, 35);
    platform::RecordingSurface rec(1288, 960);
    Draw.DrawSurface = &rec;
    // The row of level 29 in the list, lowest wave first.
    int row = -1;
    for (long i = 1, n = 0; i <= 29; ++i)
        if (Analysis.WaveLenLvl(i) > 0) row = static_cast<int>(n++);
    ASSERT_GT(Analysis.WaveLenLvl(29), 0.0f);
    WaveListCfg.ListInvert = 0;
    OnModal<MountainList>(kWaveListForm, [row](MountainList& l) {
        l.List1->setCurrentRow(row);
        l.SSCommand1->click();
    });
    Trigger(wave, "mnuWaves");
    EXPECT_EQ(Waves.WaveLevel, 29);
    EXPECT_EQ(Waves.AllWaveMode, 0);
    EXPECT_TRUE(Has(test::Texts(rec), "Altitude =  " + std::to_string(std::lround(Snd.HT(29))) + " feet"));

    rec.clearCalls();
    OnModal<MountainList>(kWaveListForm, [](MountainList& l) { l.SSCommand3->click(); });
    Trigger(wave, "mnuWaves");
    EXPECT_EQ(Waves.AllWaveMode, -1);
    const auto all = test::Texts(rec);
    EXPECT_TRUE(Has(all, "Predominant Wave"));
    EXPECT_TRUE(Has(all, "Subordinate Waves"));
    EXPECT_FALSE(wave->HScroll1->isVisible());
    Waves.AllWaveMode = 0;

    bool shown = false;
    OnModal(kMountainsForm, [&shown](Mountains& m) {
        shown = true;
        m.SSCommand1->click();
    });
    Trigger(wave, "mnuEdit");
    Draw.DrawSurface = &wave->surface();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Waves.RecalcWaves, 0);
    EXPECT_EQ(Waves.WaveLevel, 35);
}

// The left pressure scale: the small pressures only under a high top, the hundreds from the top
// down, the surface's label, and no hundred within 50 units above the surface tick.
TEST_F(MountainWaveWindowTest, ThePressureScaleLabelsWhatLiesInsideTheDiagram) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    struct Case {
        int16_t top;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        // Under a 1 mb top 900 mb stands 36 units above the 966 mb surface: no label.
        {1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100",
             "200", "300", "400", "500", "600", "700", "800", "1"}},
        {300, {"966", "300", "400", "500", "600", "700", "800", "900", "300"}},
    };
    for (const Case& c : cases) {
        WaveCfg.WaveTopPress = c.top;
        platform::RecordingSurface rec(1288, 960);
        Draw.DrawSurface = &rec;
        Words.MSG = "left";
        WavePressureAxis();
        Words.MSG.clear();
        Draw.DrawSurface = &wave->surface();
        std::vector<std::string> labels = test::Texts(rec);
        ASSERT_FALSE(labels.empty());
        labels.erase(labels.begin());  // the unit
        EXPECT_EQ(labels, c.labels) << c.top;
    }
    // 900 mb lies 44 units above the surface tick of 905 mb: its tick stays, its label goes.
    Snd.PRS(1) = 905;
    Layout.MBbase = 905;
    WaveCfg.WaveTopPress = 300;
    platform::RecordingSurface rec(1288, 960);
    Draw.DrawSurface = &rec;
    Words.MSG = "left";
    WavePressureAxis();
    Draw.DrawSurface = &wave->surface();
    const auto labels = test::Texts(rec);
    EXPECT_TRUE(Has(labels, "800"));
    EXPECT_FALSE(Has(labels, "900"));
}

// Program Options that change a setting put the mountain back to the default parameters.
TEST_F(MountainWaveWindowTest, ChangedProgramOptionsResetTheMountainToTheDefault) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    Snd.MtnFlag(1) = Snd.MtnFlag(2) = 1;
    Snd.MtnData.Height1 = 5000;
    const auto kept = CommandWindows.Config;
    CommandWindows.Config = [] { FileCmd.OptionsChanged = -1; };
    Trigger(wave, "mnuProgram");
    CommandWindows.Config = kept;
    EXPECT_EQ(Snd.MtnFlag(1), 0);
    EXPECT_EQ(Snd.MtnFlag(2), 0);
    // Drawn again with the default mountain, whose top the profile writes back.
    EXPECT_EQ(Snd.MtnData.Height1, std::lround(Snd.ElevF + 1000 / 0.3048));
    EXPECT_EQ(Waves.WaveLevel, 35);
}

// Save Sounding As: a sounding not read from a RAW file is saved as RAW only after the question.
TEST_F(MountainWaveWindowTest, SaveSoundingAsAsksBeforeTheFormatChangeAndWritesARawFile) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    const std::string name = Snd.VELTNAME;
    Load.FileFormat = "PLAIN";  // read from a text listing
    prompts.clear();
    prompts.answer(platform::answer::No);
    Trigger(wave, "mnuSaveFile");
    EXPECT_EQ(Words.MSG, "Cancel");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Impending Format Change . . .");
    const std::string target = dir.path() + "/data/NORMAN.RAW";  // not beside the shared sample
    prompts.answer(platform::answer::Yes);
    prompts.answerFiles({target});
    Trigger(wave, "mnuSaveFile");
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(Snd.VELTNAME, "NORMAN.RAW");
    EXPECT_EQ(Load.FileFormat, "RAW");
    EXPECT_EQ(Snd.DataForm_s, "RAW");
    EXPECT_NE(name, Snd.VELTNAME);
}

// A Save Sounding As into a folder that is not there writes nothing: the box says so, and the
// sounding keeps its name, file, format, other soundings and caption.
TEST_F(MountainWaveWindowTest, AFailedSaveSoundingAsChangesNothing) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    const std::string name = Snd.VELTNAME, path = Paths.DriveFileName, folder = Paths.DriveD;
    const QString caption = wave->windowTitle();
    Load.FileFormat = "PLAIN";
    Index.NumVelts = 3;
    const std::string missing = dir.path() + "/gone/";
    prompts.clear();
    prompts.answer(platform::answer::Yes).answerFiles({missing + "NORMAN.RAW"});
    prompts.answer(platform::answer::Yes).answer(platform::answer::OK);
    Trigger(wave, "mnuSaveFile");
    EXPECT_EQ(prompts.messages().back(), "Error saving raw data");
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Paths.DriveFileName, path);
    EXPECT_EQ(Paths.DriveD, folder);
    EXPECT_EQ(Load.FileFormat, "PLAIN");
    EXPECT_EQ(Index.NumVelts, 3);
    EXPECT_EQ(wave->windowTitle(), caption);
    Index.NumVelts = 1;
}

// Over the mountain it is drawn highlighted; a click there opens the mountain parameters.
TEST_F(MountainWaveWindowTest, TheMouseOverTheMountainHighlightsItAndAClickOpensTheMountains) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    const auto& d = WaveDraw;
    const double x = (d.MtnLeftX + d.MtnRightX) / 2, y = (d.MtnHoverTop + d.MtnHoverBase) / 2;
    wave->Form_MouseMove(0, 0, x / Screen.ws, y);
    EXPECT_EQ(Waves.MtnHover, -1);
    bool shown = false;
    OnModal(kMountainsForm, [&shown](Mountains& m) {
        shown = true;
        int esc = 27;
        m.Form_KeyPress(esc);
    });
    wave->Form_MouseUp(1, 0, x / Screen.ws, y);
    EXPECT_EQ(Waves.MtnHover, 0);
    EXPECT_TRUE(shown);
}

// The key that opened the window comes up first and does nothing; Space then opens the listing.
TEST_F(MountainWaveWindowTest, TheFirstKeyUpIsIgnoredAndSpaceOpensTheListing) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    prompts.clear();
    int space = 32;
    wave->Form_KeyUp(space, 0);
    EXPECT_TRUE(prompts.asked().empty());
    std::string listed;
    OnModal<WaveListing>(kWaveListingForm, [&listed](WaveListing& w) {
        listed = w.TextBytes();
        w.mnuClose->trigger();
    });
    wave->Form_KeyUp(space, 0);
    EXPECT_FALSE(platform::Forms::IsLoaded(kWaveListingForm));
    // The listing of the shown wave, as WaveListing.dat holds it.
    const std::string lambda = vb::Format(Analysis.WaveLenLvl(Waves.WaveLevel), "0.00");
    EXPECT_NE(listed.find("\r\n Wavelength: " + lambda + " nm     Amplitude: "), std::string::npos) << listed;
    EXPECT_EQ(listed, vb::ReadFileBytes(Paths.DriveUser + "WaveListing.dat"));
    // The arrows step the readout along the wave.
    const int start = wave->HScroll1->value();
    int right = 39, left = 37;
    wave->Form_KeyDown(right, 0);
    EXPECT_EQ(wave->HScroll1->value(), start + 1);
    wave->Form_KeyDown(left, 0);
    EXPECT_EQ(wave->HScroll1->value(), start);
    wave->Form_KeyDown(left, 0);
    EXPECT_EQ(wave->HScroll1->value(), start);  // at its minimum
}

// A right click on the plot opens the diagram options; a click in the wave trace's column the
// wave list.
TEST_F(MountainWaveWindowTest, ClicksOnThePlotOpenTheOptionsAndTheWaveList) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    const double y = (Layout.DiagTop + Layout.DiagBottom) / 2.0;
    const double inColumn = (Layout.DiagLeft + Layout.ColumnWidth / 2.0) / Screen.ws;
    bool options = false, list = false;
    OnModal<DiagramM>(kWaveOptionsForm, [&options](DiagramM& d) {
        options = true;
        d.SSCommand2->click();
    });
    wave->Form_MouseUp(2, 0, inColumn, y);
    EXPECT_TRUE(options);
    OnModal<MountainList>(kWaveListForm, [&list](MountainList& l) {
        list = true;
        int esc = 27;
        l.Form_KeyUp(esc, 0);
    });
    wave->Form_MouseUp(1, 0, inColumn, y);
    EXPECT_TRUE(list);
    EXPECT_EQ(Waves.WaveListOpened, -1);
}

// While a sounding loop runs only STOP LOOP is in the menu bar.
TEST_F(MountainWaveWindowTest, ALoopShowsOnlyStopLoop) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    MainWin.LoopKey = "loop";
    Titler();
    EXPECT_TRUE(wave->mnuStopLoop->isVisible());
    for (QAction* a : {wave->mnuFile, wave->mnuEditWave, wave->mnuDisplay, wave->mnuWaves, wave->mnuEdit,
                       wave->mnuListings, wave->mnuOptions, wave->mnuHelp})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    Trigger(wave, "mnuStopLoop");
    EXPECT_TRUE(MainWin.LoopKey.empty());
    Titler();
    EXPECT_FALSE(wave->mnuStopLoop->isVisible());
    EXPECT_TRUE(wave->mnuFile->isVisible());
    // Stop Timer while the download timer runs; it stops the timer and goes.
    EXPECT_FALSE(wave->mnuTimerOff->isVisible());
    MainWin.Timer = -1;
    Titler();
    ASSERT_TRUE(wave->mnuTimerOff->isVisible());
    Trigger(wave, "mnuTimerOff");
    EXPECT_EQ(MainWin.Timer, 0);
    EXPECT_FALSE(wave->mnuTimerOff->isVisible());
}

// A loop started from this window's control row is the main window's loop: both ways of
// stopping it here (the STOP LOOP command and Esc) must reach the flag that loop waits on.
TEST_F(MountainWaveWindowTest, StopLoopAndEscEndTheRunningSoundingLoop) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    const struct {
        const char* way;
        bool esc;
    } cases[] = {{"STOP LOOP", false}, {"Esc", true}};
    for (const auto& c : cases) {
        Sequencing.LoopStop = 0;
        MainWin.LoopKey = "39";
        if (c.esc) {
            int key = 27;
            wave->Form_KeyPress(key);
        } else {
            Trigger(wave, "mnuStopLoop");
        }
        EXPECT_EQ(Sequencing.LoopStop, 1) << c.way;
        EXPECT_TRUE(MainWin.LoopKey.empty()) << c.way;
    }
    Sequencing.LoopStop = 0;
}

// The main window is closed while the wave window shows (and is deleted once the events run):
// a loop started from this window's control row holds each sounding on this window's timer,
// lets the events through, goes on past the end of the file and ends on STOP LOOP.
TEST_F(MountainWaveWindowTest, ALoopFromTheWaveWindowHoldsEachSoundingAndStops) {
    MountainWave* wave = OpenViennaWave(1);
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    ASSERT_FALSE(platform::Forms::IsLoaded("Sounding"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without them the loop below would neither hold nor ever see the stop.
    ASSERT_TRUE(SequencerWindow.DoEvents && SequencerWindow.StartTimer && SequencerWindow.WaitTimer);
    auto* hold = wave->findChild<QTimer*>("Timer2");
    ASSERT_NE(hold, nullptr);
    const float keptTime = Pgm.MovieTime;
    const int16_t keptForward = Sequencing.LoopForward;
    Pgm.MovieTime = 0.05f;
    Sequencing.LoopForward = -1;
    // At the end of each hold: the sounding held, the menu bar of the loop; the fifth ends it.
    std::vector<long> held;
    std::vector<QImage> pictures;
    bool stopShown = true;
    QObject::connect(hold, &QTimer::timeout, wave, [&] {
        held.push_back(Index.SoundingNum);
        pictures.push_back(wave->surface().shown().copy());
        stopShown = stopShown && wave->mnuStopLoop->isVisible();
        if (held.size() == 5) Trigger(wave, "mnuStopLoop");
    });
    LoopSoundings(kStepForward);
    Pgm.MovieTime = keptTime;
    Sequencing.LoopForward = keptForward;
    EXPECT_EQ(held, (std::vector<long>{2, 3, 1, 2, 3}));
    // Each sounding's wave was drawn here before it was held.
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_FALSE(pictures[0] == pictures[1]);
    EXPECT_FALSE(pictures[1] == pictures[2]);
    EXPECT_TRUE(pictures[0] == pictures[3]);
    EXPECT_TRUE(stopShown);
    EXPECT_EQ(hold->interval(), 50);
    EXPECT_FALSE(hold->isActive());
    EXPECT_TRUE(MainWin.LoopKey.empty());
    EXPECT_EQ(Draw.DrawSurface, &wave->surface());
    Titler();
    EXPECT_FALSE(wave->mnuStopLoop->isVisible());
    Sequencing.LoopStop = 0;
}

// A file of several soundings: the scroll box at the top left with the sounding's number and
// its buttons, its place kept for the loop; an altered sounding greys it and offers RESTORE.
TEST_F(MountainWaveWindowTest, AMultiSoundingFileGetsTheSoundingScrollBox) {
    MountainWave* wave = OpenViennaWave(2);
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    platform::RecordingSurface rec(1288, 960);
    Draw.DrawSurface = &rec;
    Titler();
    auto texts = test::Texts(rec);
    EXPECT_EQ(Sequencer.NumBoxLeft, 50);
    EXPECT_EQ(Sequencer.NumBoxRight, 775);
    EXPECT_EQ(Sequencer.NumBoxTop, 75);
    EXPECT_EQ(Sequencer.NumBoxHeight, 125);
    EXPECT_TRUE(Has(texts, std::string(1, static_cast<char>(171))));
    EXPECT_TRUE(Has(texts, std::string(1, static_cast<char>(187))));
    EXPECT_TRUE(Has(texts, "2 of 3"));
    EXPECT_FALSE(Has(texts, "RESTORE to activate"));
    EXPECT_TRUE(Words.MSG.empty());

    rec.clearCalls();
    MainWin.SoundingAltered = -1;
    Titler();
    Draw.DrawSurface = &wave->surface();
    EXPECT_TRUE(Has(test::Texts(rec), "RESTORE to activate"));
    EXPECT_EQ(Words.MSG, "restoremode");
    MainWin.SoundingAltered = 0;
}

// Two mountains from the mountain block: only their common wave levels stay, the legend has the
// Mtn #1, Mtn #2 and Harmonic columns and the separation, and mountain 1 keeps its slots.
TEST_F(MountainWaveWindowTest, TwoMountainsShowTheirCommonWaveWithBothColumns) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    Snd.MtnFlag(1) = 2;
    Snd.MtnFlag(2) = 1;
    Snd.MtnData = {};
    Snd.MtnData.Height1 = 3000;
    Snd.MtnData.HalfWidth1 = 3;
    Snd.MtnData.Height2 = 2000;
    Snd.MtnData.HalfWidth2 = 2;
    Snd.MtnData.Distance = 10;
    const MountainData block = Snd.MtnData;
    const auto texts = RedrawnTexts();
    EXPECT_EQ(Snd.MtnData, block);
    for (long i = 1; i <= Analysis.AllLvl; ++i)
        EXPECT_EQ(Analysis.WAVEcat_s(i).empty(), Waves.WAVEcat2_s(i).empty()) << i;
    ASSERT_GT(Waves.WaveLevel, 0);
    EXPECT_FALSE(Analysis.WAVEcat_s(Waves.WaveLevel).empty());
    for (const char* t : {"Mtn #1", "Mtn #2", "Harmonic", "Mountain separation:   10.0 nm"})
        EXPECT_TRUE(Has(texts, t)) << t;
    EXPECT_FALSE(Has(texts, "(at mid-height)"));
    EXPECT_NE(Starting(texts, "Mountain #1    Elevation: "), "");
    EXPECT_NE(Starting(texts, "Mountain #2    Elevation: "), "");
    // The harmonic's largest swing is kept for the legend's third column.
    EXPECT_GT(WaveDraw.MaxDisp, 0);
}

// Mini Sounding draws the small sounding and comes back to this window without a new sizing.
// The window opens with its title bar and borders inside the usable screen, however large its
// picture's own size is, and the picture fills what is left.
TEST_F(MountainWaveWindowTest, TheWindowOpensWithinTheScreen) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    QApplication::processEvents();
    QApplication::processEvents();
    const QRect usable = wave->screen()->availableGeometry();
    EXPECT_LE(wave->width() + 2 * platform::kAssumedBorder, usable.width());
    EXPECT_LE(wave->height() + platform::kAssumedTitleBar + platform::kAssumedBorder, usable.height());
    EXPECT_EQ(wave->surface().PixelWidth(), wave->width());
}

// A larger window (maximised) is drawn again at its new size: the right scale moves out with the
// picture's right edge, beyond the old width, and the shown wave and its top stay.
TEST_F(MountainWaveWindowTest, ALargerWindowIsDrawnAgainAcrossItsWholePicture) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    QApplication::processEvents();
    const int oldWidth = wave->surface().PixelWidth();
    const int16_t level = Waves.WaveLevel, top = WaveCfg.WaveTopPress;
    wave->resize(oldWidth + 400, wave->height() + 100);
    QApplication::processEvents();
    QApplication::processEvents();
    const QImage& shot = wave->surface().image();
    ASSERT_GT(shot.width(), oldWidth + 300);
    const QRgb paper = shot.pixel(shot.width() - 2, shot.height() / 2);
    int drawn = 0;
    for (int x = oldWidth + 10; x < shot.width() - 10; ++x)
        for (int y = 0; y < shot.height(); ++y) drawn += shot.pixel(x, y) != paper ? 1 : 0;
    EXPECT_GT(drawn, 100) << "the strip beyond the old width stays empty";
    EXPECT_EQ(Waves.WaveLevel, level);
    EXPECT_EQ(WaveCfg.WaveTopPress, top);
    EXPECT_EQ(Waves.MiniShown, 0);
}

TEST_F(MountainWaveWindowTest, MiniSoundingComesBackWithoutANewSizing) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    int minis = 0;
    const auto kept = WaveDialogs.MiniSounding;
    WaveDialogs.MiniSounding = [&] {
        ++minis;
        Draw.DrawSurface = nullptr;
    };
    WaveCfg.WaveTopPress = 250;
    // The hodograph file's height mode in force; the configuration read back says otherwise.
    Cfg.HeightMode_s = "AGL";
    Trigger(wave, "mnuMini");
    WaveDialogs.MiniSounding = kept;
    EXPECT_EQ(minis, 1);
    EXPECT_EQ(Cfg.HeightMode_s, "AGL");
    EXPECT_EQ(Draw.DrawSurface, &wave->surface());
    EXPECT_EQ(WaveCfg.WaveTopPress, 250);
    EXPECT_EQ(Waves.MiniShown, 0);  // acted once
}

// The source editor that saves its edits: the sounding is analysed again, kept as the
// interactive file and the diagram redrawn; an editor closed without a change changes nothing.
TEST_F(MountainWaveWindowTest, EditedDataAreAnalysedAgainAndKeptAsTheInteractiveFile) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    const auto kept = CommandWindows.NotePad;
    std::string caller;
    CommandWindows.NotePad = [&] { caller = Words.OtherMSG; };
    Trigger(wave, "mnuEditSource");
    EXPECT_EQ(caller, "Mountains");
    EXPECT_EQ(WaveWin.EditApplied, 0);
    CommandWindows.NotePad = [] { FileCmd.ReplotNeeded = -1; };
    Trigger(wave, "mnuEditSource");
    CommandWindows.NotePad = kept;
    EXPECT_EQ(WaveWin.EditApplied, -1) << Words.StoredError;
    EXPECT_FALSE(wave->Label1->isVisible());
    EXPECT_TRUE(Words.OtherMSG.empty());
    EXPECT_TRUE(fs::exists(Paths.DriveUser + "Interactive.dat"));
    EXPECT_EQ(Draw.DrawSurface, &wave->surface());
    EXPECT_EQ(Waves.WaveLevel, 35);
}

// The wide display (a wide screen only): the plot grows to 6800 units with the hazard column,
// the LCL marker and the flow-regime panel of the Froude number beside the wave.
TEST_F(MountainWaveWindowTest, TheWideDisplayAddsTheFlowRegimePanel) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    Screen.ws = 1.25f;
    WaveCfg.WaveWide = -1;
    const auto texts = RedrawnTexts();
    Screen.ws = 1;
    EXPECT_EQ(Layout.DiagWidth, 6800);
    EXPECT_EQ(WaveDraw.HazardX2, WaveDraw.HazardX1 + 2058);
    EXPECT_NE(Starting(texts, "Mean mountain normal wind speed = "), "");
    EXPECT_NE(Starting(texts, "Mean mountain Brunt-Vaisala frequency (N) = "), "");
    // Norman's LCL at 949 mb, and a Froude number of 1.12 over the default mountain: critical flow.
    EXPECT_TRUE(Has(texts, "LCL"));
    EXPECT_TRUE(Has(texts, "Froude Number = 1.12"));
    EXPECT_TRUE(Has(texts, "Flow is critical  (Frd# 1 to < 2)"));
    EXPECT_TRUE(Has(texts, "If a Mountian wave is present, then downslope winds are likely."));
}

// File > Open in the wave window: the main window's open road reports on this window's panel,
// and the new sounding is shown in this window.
TEST_F(MountainWaveWindowTest, OpenSoundingLoadsIntoTheWaveWindow) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    EXPECT_EQ(Progress.ProgressForm, wave->Progress1);
    const std::string oun = test::RealSample("wyoming/OUN_2011052212.txt");
    Waves.WaveLevel = 0;
    prompts.clear();
    prompts.answerFiles({oun});
    Snd.VELTNAME.clear();
    Trigger(wave, "mnuOpen");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked()[0].kind, "OpenFiles");
    EXPECT_EQ(Snd.VELTNAME, fs::path(oun).filename().string());
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_EQ(Draw.DrawSurface, &wave->surface());
    EXPECT_EQ(Waves.WaveLevel, 35) << Words.StoredError;
    EXPECT_EQ(WaveWin.SkipMouseUp, -1);
    EXPECT_FALSE(wave->Progress1->ProcessPanel->isVisible());
    Trigger(wave, "mnuExit");
    EXPECT_EQ(Progress.ProgressForm, nullptr);
}

// A binary file read through its temporary conversion: the window names the data file, and the
// way back to the main window gives the sounding its own name again.
TEST_F(MountainWaveWindowTest, TheWindowNamesTheLoadedDataFileAndGivesTheNameBack) {
    const std::string oun = test::RealSample("wyoming/OUN_2011052212.txt");
    ASSERT_FALSE(oun.empty());
    auto& main = OpenInMainWindow(oun);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    const std::string own = Snd.VELTNAME;
    Load.SourceFileName = "OUN_2011052212.BIN";
    prompts.clear();
    Trigger(&main, "mnuWave");
    auto* wave = dynamic_cast<MountainWave*>(platform::Forms::Find(kMountainWaveForm));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->windowTitle().toStdString(), "VELT Mountain-Wave for:  OUN_2011052212.BIN");
    Trigger(wave, "mnuFull");
    EXPECT_EQ(Snd.VELTNAME, own);
    EXPECT_TRUE(WaveWin.SavedVeltName.empty());
}

// Timer2 and Timer4 each stop at their first tick.
TEST_F(MountainWaveWindowTest, TheTwoOneShotTimersStopAtTheirFirstTick) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    for (QTimer* t : {wave->Timer2, wave->Timer4}) {
        int ticks = 0;
        auto counter = QObject::connect(t, &QTimer::timeout, [&ticks] { ++ticks; });
        t->start();
        QElapsedTimer clock;
        clock.start();
        while (ticks < 2 && clock.elapsed() < 3 * t->interval()) QApplication::processEvents(QEventLoop::AllEvents, 20);
        QObject::disconnect(counter);
        EXPECT_EQ(ticks, 1) << t->objectName().toStdString();
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    }
}

// Tab asks for another sounding; Esc ends a running loop and does nothing without one.
TEST_F(MountainWaveWindowTest, TabOpensASoundingAndEscStopsTheLoop) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    prompts.clear();
    prompts.answerFiles({});
    int tab = 9;
    wave->Form_KeyPress(tab);
    EXPECT_EQ(WaveWin.TabOpen, -1);
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked()[0].kind, "OpenFiles");
    EXPECT_TRUE(platform::Forms::IsLoaded(kMountainWaveForm));  // cancelled: the wave stays

    int esc = 27;
    wave->Form_KeyPress(esc);
    EXPECT_EQ(WaveWin.EscFlag, 0);
    MainWin.LoopKey = "loop";
    wave->Form_KeyPress(esc);
    EXPECT_EQ(WaveWin.EscFlag, 1);
    EXPECT_TRUE(MainWin.LoopKey.empty());
}

// The right button on the sounding scroll box of a multi-sounding file opens the loop options;
// elsewhere, or with one sounding, it does not.
TEST_F(MountainWaveWindowTest, TheRightButtonOnTheScrollBoxOpensTheLoopOptions) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    int opened = 0;
    CommandWindows.Dialogs["MovieLoop"] = [&opened] { ++opened; };
    struct Case {
        long soundings;
        double x, y;  // drawing units
        int opened;
    } cases[] = {
        {3, 400, 200, 1}, {3, 60, 80, 1}, {3, 790, 390, 1},  // inside the box
        {3, 40, 200, 0},  {3, 400, 60, 0}, {3, 810, 200, 0}, {3, 400, 410, 0},
        {1, 400, 200, 0},  // one sounding: no loop
    };
    for (const Case& c : cases) {
        opened = 0;
        Index.NumVelts = c.soundings;
        wave->Form_MouseDown(2, 0, c.x / Screen.ws, c.y);
        EXPECT_EQ(opened, c.opened) << c.soundings << " " << c.x << " " << c.y;
    }
    Index.NumVelts = 1;
    CommandWindows.Dialogs.erase("MovieLoop");
}

// The Mountains dialog on the Norman sounding (station 345 m): the boxes in the display units
// stored in feet and nautical miles, and the first value out of range refused with its title.
TEST_F(MountainWaveWindowTest, TheMountainsDialogStoresTheBoxesInFeetAndNauticalMiles) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    ASSERT_FLOAT_EQ(Snd.ElevM, 345);
    struct Case {
        const char *heightUnit, *distUnit;
        int16_t mountains;
        const char *height1, *halfWidth1, *distance;
        const char* refused;  // the title of the out-of-range message, "" when stored
        int16_t height = 0;
        float halfWidth = 0, separation = 0;
    } cases[] = {
        {"meters", "nm", 1, "31", "5", "0", "", 102, 5, 0},
        {"meters", "nm", 1, "9760", "5", "0", "Mountain #1 - Height"},
        {"feet", "nm", 1, "9000", "0.05", "0", "Mountain #1 - Half-Width"},
        {"feet", "nm", 1, "9000", "50", "0", "", 9000, 50, 0},
        {"feet", "mi", 1, "9000", "0.2", "0", "", 9000, 0.2f, 0},
        {"feet", "km", 2, "9000", "9.3", "3", "", 9000, 5, 2},
        {"feet", "km", 2, "9000", "9.3", "1", "", 9000, 5, 1},
        {"feet", "nm", 2, "9000", "5", "501", "Mountain #1 - #2 Distance"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.height1) + " " + c.halfWidth1 + " " + c.distance + " " + c.distUnit;
        Sys.MountainHeightUnits_s = c.heightUnit;
        Sys.MountainDistUnits_s = c.distUnit;
        Snd.MtnFlag(1) = c.mountains;
        Snd.MtnFlag(2) = 1;
        Snd.MtnData = {};
        platform::Forms::Unload(kMountainsForm);
        auto& m = platform::Forms::Load<Mountains>(kMountainsForm);
        const char* texts[8] = {"", c.height1, c.halfWidth1, "0", "8000", "4", "90", c.distance};
        for (int i = 1; i <= 7; ++i) m.Text[i]->setText(texts[i]);
        prompts.clear();
        if (*c.refused) prompts.answer(1);
        m.SSCommand1->click();
        if (*c.refused) {
            ASSERT_EQ(prompts.asked().size(), 1u) << what;
            EXPECT_EQ(prompts.asked()[0].text, "Data is out of range.");
            EXPECT_EQ(prompts.asked()[0].title, c.refused);
            EXPECT_TRUE(platform::Forms::IsLoaded(kMountainsForm)) << what;
            const int box = std::string(c.refused).find("Distance") != std::string::npos ? 7
                            : std::string(c.refused).find("Height") != std::string::npos ? 1 : 2;
            EXPECT_EQ(m.Text[box]->palette().color(QPalette::Base), QColor(255, 192, 192)) << what;
            continue;
        }
        EXPECT_TRUE(prompts.asked().empty()) << what;
        EXPECT_FALSE(platform::Forms::IsLoaded(kMountainsForm)) << what;
        EXPECT_EQ(Snd.MtnData.Height1, c.height) << what;
        EXPECT_FLOAT_EQ(Snd.MtnData.HalfWidth1, c.halfWidth) << what;
        EXPECT_FLOAT_EQ(Snd.MtnData.Distance, c.separation) << what;
        EXPECT_EQ(Waves.RecalcWaves, -1);
    }

    // One mountain: the second mountain's boxes are stored as they stand, unchecked.
    Sys.MountainHeightUnits_s = "feet";
    Sys.MountainDistUnits_s = "km";
    platform::Forms::Unload(kMountainsForm);  // the refused case's dialog
    Snd.MtnFlag(1) = 1;
    Snd.MtnData = {9000, 10, 0, 0, 0, 0, 0};
    auto& m = platform::Forms::Load<Mountains>(kMountainsForm);
    EXPECT_EQ(m.Text[2]->text().toStdString(), "18.5");  // 10 nm in km
    m.Text[4]->setText("50");
    m.Text[6]->setText("999");
    prompts.clear();
    m.SSCommand1->click();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.MtnData.Height2, 50);
    EXPECT_EQ(Snd.MtnData.Axis2, 999);

    // A height below the station is warned of when the box is left; the station's own is not.
    Sys.MountainHeightUnits_s = "meters";
    platform::Forms::Show(kMountainsForm);
    auto& w = *dynamic_cast<Mountains*>(platform::Forms::Find(kMountainsForm));
    for (const char* value : {"300", "345", "0"}) {
        prompts.clear();
        if (std::string(value) == "300") prompts.answer(1);
        w.Text[1]->setText(value);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w.Text[1], &out);
        if (std::string(value) == "300") {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text, "Mountain height must be greater than the 345 m sounding station elevation.");
            EXPECT_EQ(prompts.asked()[0].title, "Warning ...");
        } else {
            EXPECT_TRUE(prompts.asked().empty()) << value;
        }
    }
    // Units: a typed value not yet confirmed gives way to the stored one in the new units.
    Snd.MtnData.Height1 = 9000;
    w.Text[1]->setText("5000");
    OnModal<MountainUnits>(kMountainUnitsForm, [](MountainUnits& u) {
        u.Feet->click();
        u.cmdOK->click();
    });
    w.SSCommand4->click();
    EXPECT_EQ(Sys.MountainHeightUnits_s, "feet");
    EXPECT_EQ(w.Text[1]->text().toStdString(), "9000");
    platform::Forms::Unload(kMountainsForm);
}

// Save Mountain Data to File writes the sounding with its mountain line; a dialog opened on it
// after a change in memory offers Restore, which brings the file's mountain back. Default
// followed by Esc leaves the mountain as it was.
TEST_F(MountainWaveWindowTest, TheMountainsDialogSavesAndRestoresTheFilesMountain) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    Sys.MountainHeightUnits_s = "feet";
    Sys.MountainDistUnits_s = "nm";
    Load.FileFormat = "PLAIN";
    Snd.MtnFlag(1) = 1;
    Snd.MtnFlag(2) = 1;
    auto& m = platform::Forms::Load<Mountains>(kMountainsForm);
    EXPECT_TRUE(m.SSCommand5->isHidden());  // not read from a RAW file
    m.Text[1]->setText("9000");
    m.Text[2]->setText("5");
    m.Text[3]->setText("0");
    const std::string target = dir.path() + "/data/NORMAN.RAW";  // not beside the shared sample
    prompts.clear();
    prompts.answer(platform::answer::Yes);
    prompts.answerFiles({target});
    m.SSCommand3->click();
    ASSERT_TRUE(fs::exists(target));
    EXPECT_FALSE(platform::Forms::IsLoaded(kMountainsForm));
    EXPECT_EQ(Load.LoadedForm_s, "RAW");
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, "Impending Format Change . . .");

    Snd.MtnData = {};
    Snd.MtnFlag(1) = 0;
    Paths.DriveFileName = target;
    Words.MSG.clear();
    LoadRAWmountain();
    EXPECT_EQ(Snd.MtnFlag(1), 1);
    EXPECT_EQ(Snd.MtnData.Height1, 9000);
    EXPECT_FLOAT_EQ(Snd.MtnData.HalfWidth1, 5);
    EXPECT_EQ(Snd.MtnData.Axis1, 0);

    Snd.MtnData.Height1 = 7000;
    // A filtered sounding is no longer the file's: no Restore, the smaller window.
    Display.FilteredFlag = -1;
    auto& filtered = platform::Forms::Load<Mountains>(kMountainsForm);
    EXPECT_TRUE(filtered.SSCommand5->isHidden());
    EXPECT_EQ(filtered.height(), 4650 / 15);
    platform::Forms::Unload(kMountainsForm);
    Display.FilteredFlag = 0;
    auto& again = platform::Forms::Load<Mountains>(kMountainsForm);
    EXPECT_FALSE(again.SSCommand5->isHidden());
    EXPECT_EQ(again.height(), 5130 / 15);
    again.SSCommand5->click();
    EXPECT_EQ(Snd.MtnData.Height1, 9000);
    EXPECT_EQ(again.Text[1]->text().toStdString(), "9000");
    EXPECT_TRUE(again.SSCommand5->isHidden());
    EXPECT_EQ(again.height(), 4650 / 15);

    // Default clears the seven values; Esc puts them back with the flags.
    again.Mopt1->click();
    EXPECT_EQ(Snd.MtnData.Height1, 0);
    int esc = 27;
    again.Form_KeyPress(esc);
    EXPECT_FALSE(platform::Forms::IsLoaded(kMountainsForm));
    EXPECT_EQ(Snd.MtnFlag(1), 1);
    EXPECT_EQ(Snd.MtnFlag(2), 1);
    EXPECT_EQ(Snd.MtnData.Height1, 9000);
    EXPECT_FLOAT_EQ(Snd.MtnData.HalfWidth1, 5);
    EXPECT_EQ(Snd.MtnData.Axis1, 0);
}

// The options rearrange the dialog: the default mountain shows its explanation only, Specify the
// first mountain's row, " for 2 mountains." both rows and the distance; Esc puts the mode back.
TEST_F(MountainWaveWindowTest, TheMountainsOptionsArrangeTheDialogAndEscPutsTheModeBack) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    Sys.MountainDistUnits_s = "km";
    Snd.MtnFlag(1) = 0;
    Snd.MtnFlag(2) = 0;
    platform::Forms::Show(kMountainsForm);
    auto& m = *dynamic_cast<Mountains*>(platform::Forms::Find(kMountainsForm));
    EXPECT_TRUE(m.Mopt1->isChecked());
    EXPECT_TRUE(m.SSFrame2->isHidden());
    EXPECT_FALSE(m.Label8->isHidden());
    EXPECT_EQ(m.Label8->text().toStdString(), kDefaultMountainText);
    EXPECT_FALSE(m.SSCheck1->isEnabled());
    EXPECT_EQ(m.Label7->text().toStdString(), kMountainHint);

    m.Mopt2->click();
    EXPECT_EQ(Snd.MtnFlag(1), 1);
    EXPECT_EQ(Snd.MtnFlag(2), 1);
    EXPECT_FALSE(m.SSFrame2->isHidden());
    EXPECT_EQ(m.SSFrame2->height(), 1230 / 15);
    EXPECT_TRUE(m.DistanceRow->isHidden());
    EXPECT_TRUE(m.SSCheck1->isEnabled());
    m.SSCheck1->click();
    EXPECT_EQ(Snd.MtnFlag(1), 2);
    EXPECT_EQ(m.SSFrame2->height(), 1700 / 15);
    EXPECT_FALSE(m.DistanceRow->isHidden());
    Snd.MtnData.Distance = 7;
    m.SSCheck1->click();
    EXPECT_EQ(Snd.MtnFlag(1), 1);
    EXPECT_FLOAT_EQ(Snd.MtnData.Distance, 0);

    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(m.Text[5], &in);
    EXPECT_EQ(m.Label7->text().toStdString(),
              "Enter windward half-width at mid-elevation of mountain.\rHalf-width range:  0.2 - 90.0 km.");

    m.Mopt3->click();
    EXPECT_EQ(m.Label8->text().toStdString(), kLocalMountainText);
    EXPECT_TRUE(m.SSFrame2->isHidden());
    EXPECT_FALSE(m.SSCommand3->isEnabled());

    platform::RecordingServices services;
    platform::ScopedServices scoped{services};
    m.SSCommand6->click();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "OpenWebAddress " + std::string(MakerVideoPage) + "WaveParameters.mp4");

    int esc = 27;
    m.Form_KeyPress(esc);
    EXPECT_FALSE(platform::Forms::IsLoaded(kMountainsForm));
    EXPECT_EQ(Snd.MtnFlag(1), 0);
    EXPECT_EQ(Snd.MtnFlag(2), 0);
    EXPECT_EQ(Waves.RecalcWaves, 0);
}

// A sounding chosen from a file of coded bulletins: the format question comes first and No
// writes nothing (the values are still stored and the dialog closes); Yes and Yes to the loss of
// the file's other soundings write the RAW file with one sounding left.
TEST_F(MountainWaveWindowTest, TheMountainsSaveOfABulletinSoundingAsksFirst) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    selector.soundings.push_back({1, false});
    OpenInMainWindow(gts);
    ASSERT_GT(Index.NumVelts, 1) << Words.StoredError;
    ASSERT_NE(Load.FileFormat, "RAW");
    const std::string target = dir.path() + "/data/BULLETIN.RAW";  // not beside the shared sample
    for (const int reply : {platform::answer::No, platform::answer::Yes}) {
        Snd.MtnFlag(1) = 1;
        Snd.MtnFlag(2) = 1;
        auto& m = platform::Forms::Load<Mountains>(kMountainsForm);
        m.Text[1]->setText("9000");
        m.Text[2]->setText("5");
        m.Text[3]->setText("0");
        prompts.clear();
        prompts.answer(reply);
        if (reply == platform::answer::Yes) {
            prompts.answerFiles({target});
            prompts.answer(platform::answer::Yes);  // the other soundings are given up
        }
        m.SSCommand3->click();
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked()[0].title, "Impending Format Change . . .");
        EXPECT_FALSE(platform::Forms::IsLoaded(kMountainsForm));
        EXPECT_EQ(Snd.MtnData.Height1, 9000);
        EXPECT_EQ(fs::exists(target), reply == platform::answer::Yes);
    }
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Load.FileFormat, "RAW");
}

// ---- The diagram options ------------------------------------------------------------------------

// The options from the wave window's menu on the Norman sounding: the arrows, the unit change,
// the wide-screen refusal, Close without Apply, and Apply's recompute only for a new top.
TEST_F(MountainWaveWindowTest, TheDiagramOptionsEditApplyAndPutBack) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    // Set limits: the redraws after the dialog do not size them again.
    WaveCfg.WaveAutoTop = WaveCfg.WaveAutoRange = 0;
    WaveCfg.WaveTopPress = 100;
    WaveCfg.WaveRange = 100;
    WaveCfg.WaveDistUnit_s = "nm";
    WaveCfg.WaveDecayPct = 30;
    const WaveDiagramSettings loaded = WaveCfg;
    Screen.ws = 1;
    bool ran = false;
    OnModal<DiagramM>(kWaveOptionsForm, [&](DiagramM& d) {
        ran = true;
        EXPECT_EQ(d.windowTitle().toStdString(), "Mountain-Wave Diagram Options . . .");
        EXPECT_FALSE(d.SSCommand6->isEnabled());
        EXPECT_TRUE(d.SSCommand1->isVisible());
        EXPECT_EQ(d.Label6->text().toStdString().rfind("Exponential wave decay is not an automatic feature", 0), 0u);
        EXPECT_EQ(d.Combo1->currentIndex(), 2);
        for (const char* shown : {"50", "10", "5", "1", "1"}) {
            d.SpinButton1->findChild<QToolButton*>("SpinUp")->click();
            EXPECT_EQ(d.SSPanel1->text().toStdString(), shown);
        }
        EXPECT_EQ(WaveCfg.WaveTopPress, 1);
        EXPECT_EQ(WaveCfg.WaveAutoTop, 0);
        EXPECT_FALSE(d.SSCheck4->isChecked());
        EXPECT_TRUE(d.SSCommand6->isEnabled());
        d.SSOption9->click();
        EXPECT_EQ(WaveCfg.WaveRange, 150);
        EXPECT_EQ(d.Label2->text().toStdString(), "km");
        d.SSOption8->click();
        EXPECT_EQ(WaveCfg.WaveRange, 150);
        prompts.clear();
        prompts.answer(1);
        d.SSOption22->click();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "Screen limitation");
        EXPECT_EQ(prompts.messages()[0], "This option requires use of a wide-screen display.");
        EXPECT_TRUE(d.SSOption21->isChecked());
        EXPECT_EQ(WaveCfg.WaveWide, 0);
        d.SSCheck7->click();
        EXPECT_EQ(d.SSCheck7->text().toStdString(), " Exponential wave decay is ON ");
        d.Combo1->activated(6);
        EXPECT_EQ(WaveCfg.WaveDecayPct, 70);
        d.SSCommand2->click();
    });
    Trigger(wave, "mnuDiagram");
    ASSERT_TRUE(ran);
    EXPECT_FALSE(platform::Forms::IsLoaded(kWaveOptionsForm));
    EXPECT_EQ(WaveCfg.WaveDecayPct, 30);
    EXPECT_EQ(WaveCfg.WaveTopPress, loaded.WaveTopPress);
    EXPECT_EQ(WaveCfg.WaveRange, loaded.WaveRange);
    EXPECT_EQ(WaveCfg.WaveDecay, loaded.WaveDecay);

    // Apply after the wind unit alone recomputes nothing; after a new top it does. Another edit
    // and Close then give back every setting the dialog was loaded with, applied or not.
    const std::string wind = Cfg.WindUnits_s;
    const WaveDiagramSettings before = WaveCfg;
    ran = false;
    OnModal<DiagramM>(kWaveOptionsForm, [&](DiagramM& d) {
        ran = true;
        d.SSOption11->click();
        Waves.RecalcWaves = -1;
        d.SSCommand6->click();
        EXPECT_EQ(Waves.RecalcWaves, 0);
        EXPECT_TRUE(d.SSCommand1->isEnabled() && d.SSCommand4->isEnabled());
        d.SpinButton1->findChild<QToolButton*>("SpinDown")->click();
        d.SSCommand6->click();
        EXPECT_EQ(Waves.RecalcWaves, -1);
        d.SSOption16->click();
        d.SSCommand2->click();
    });
    Trigger(wave, "mnuDiagram");
    ASSERT_TRUE(ran);
    EXPECT_EQ(Cfg.WindUnits_s, wind);
    EXPECT_EQ(WaveCfg.WaveTopPress, before.WaveTopPress);
    EXPECT_EQ(WaveCfg.WaveAmpUnit_s, before.WaveAmpUnit_s);
}

// Undo puts the load copy back; Esc only hides the dialog, which keeps its copy for the next
// opening; Save as Default writes the configuration's file, which reads back as edited.
TEST_F(MountainWaveWindowTest, TheDiagramOptionsUndoHideAndSaveAsDefault) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    WaveCfg.WaveAutoRange = 0;
    WaveCfg.WaveRange = 45;
    WaveCfg.WaveVVUnit_s = "fpm";
    OnModal<DiagramM>(kWaveOptionsForm, [](DiagramM& d) {
        d.SpinButton2->findChild<QToolButton*>("SpinUp")->click();
        EXPECT_EQ(WaveCfg.WaveRange, 50);
        d.SSCommand6->click();
        d.SSCommand4->click();
        EXPECT_EQ(WaveCfg.WaveRange, 45);
        EXPECT_EQ(d.SSPanel2->text().toStdString(), "45");
        EXPECT_FALSE(d.SSCommand4->isEnabled() || d.SSCommand1->isEnabled() || d.SSCommand6->isEnabled());
        d.SSOption14->click();
        int esc = 27;
        d.Form_KeyPress(esc);
    });
    Trigger(wave, "mnuDiagram");
    ASSERT_TRUE(platform::Forms::IsLoaded(kWaveOptionsForm));
    EXPECT_EQ(WaveCfg.WaveVVUnit_s, "m/s");  // hidden, nothing put back
    const std::string file = Paths.DriveConfigs + "VELT0.WAV";
    fs::remove(file);
    OnModal<DiagramM>(kWaveOptionsForm, [](DiagramM& d) {
        // Opened again: Apply waits for an edit.
        EXPECT_FALSE(d.SSCommand6->isEnabled());
        d.SSOption14->click();
        d.SSCommand6->click();
        d.SSCommand1->click();
    });
    Trigger(wave, "mnuDiagram");
    EXPECT_FALSE(platform::Forms::IsLoaded(kWaveOptionsForm));
    ASSERT_TRUE(fs::exists(file));
    WaveCfg = {};
    WaveConfigLoad("");
    EXPECT_EQ(WaveCfg.WaveVVUnit_s, "m/s");
}

// The wave window's option dialogs without a sounding.
class MountainWaveOptionsTest : public MountainWaveWindowTest {
protected:
    MountainWaveOptionsTest() { readsRealFiles = false; }
};

// In the Custom View Apply saves the panel's own file and closes; Save as Default and Undo are
// not offered.
TEST_F(MountainWaveOptionsTest, TheDiagramOptionsOfACustomViewPanelSaveThePanelsFile) {
    Paths.DriveConfigs = dir.path() + "/user/";
    Modes.CustomViewMode = -1;
    WaveCustomView.PanelTag = [] { return std::string("2"); };
    WaveCfg.WaveDecayPct = 55;  // not in the list: nothing selected, kept until a pick
    auto& d = platform::Forms::Load<DiagramM>(kWaveOptionsForm);
    d.show();
    EXPECT_FALSE(d.SSCommand1->isVisible());
    EXPECT_FALSE(d.SSCommand4->isVisible());
    EXPECT_EQ(d.Combo1->currentIndex(), -1);
    d.SpinButton1->findChild<QToolButton*>("SpinDown")->click();
    d.SSTab1->setCurrentIndex(2);
    d.SSCommand6->click();
    WaveCustomView.PanelTag = nullptr;
    Modes.CustomViewMode = 0;
    EXPECT_FALSE(platform::Forms::IsLoaded(kWaveOptionsForm));
    EXPECT_EQ(Waves.RecalcWaves, -1);
    EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELTview2_0.WAV"));
    EXPECT_FALSE(fs::exists(Paths.DriveConfigs + "VELT0.WAV"));
    EXPECT_EQ(WaveCfg.WaveDecayPct, 55);
    EXPECT_EQ(WaveOptionsWin.WaveOptionsTab, 2);  // the next opening starts on "Wave Decay"
    auto& again = platform::Forms::Load<DiagramM>(kWaveOptionsForm);
    again.show();
    EXPECT_EQ(again.SSTab1->currentIndex(), 2);
}

// ---- The wave list -------------------------------------------------------------------------------

class WaveListTest : public MountainWaveWindowTest {
protected:
    WaveListTest() { readsRealFiles = false; }
    // n merged levels; the waves are added with Wave().
    static void Levels(long n) {
        Analysis.AllLvl = static_cast<int32_t>(n);
        auto& a = Analysis;
        for (auto* f : {&a.AllPRS, &a.LvlDir, &a.LvlSpd, &a.LvlLSP, &a.WaveLenLvl, &a.WaveAmpLvl, &a.WaveVVLvl})
            f->redim(n);
        a.WAVEcat_s.redim(n);
        Snd.HT.redim(n);
        for (long i = 1; i <= n; ++i) Snd.HT(i) = 1000.0 * i;
        DimensionMountain2();
    }
    static void Wave(long i, double ft, float mb, float dir, float len) {
        auto& a = Analysis;
        Snd.HT(i) = ft;
        a.AllPRS(i) = mb;
        a.LvlDir(i) = dir;
        a.LvlSpd(i) = 40;
        a.LvlLSP(i) = 0.123f;
        a.WaveLenLvl(i) = len;
        a.WAVEcat_s(i) = "LT-MD";
        a.WaveAmpLvl(i) = 0.05f;
        a.WaveVVLvl(i) = 600;
    }
    static std::vector<std::string> Rows(const MountainList& l) {
        std::vector<std::string> rows;
        for (int r = 0; r < l.List1->count(); ++r) rows.push_back(l.List1->item(r)->text().toStdString());
        return rows;
    }
};

TEST_F(WaveListTest, OneWaveIsListedAndPlotted) {
    Snd.VELTNAME = "OUN_2011052212.TXT";
    Levels(12);
    Wave(10, 10000, 700, 270, 8.5f);
    Waves.WaveLevel = 10;
    Waves.WaveNumber = 1;
    Waves.AllWaveMode = -1;
    auto& l = platform::Forms::Load<MountainList>(kWaveListForm);
    EXPECT_EQ(l.windowTitle().toStdString(), "VELT Mountain Waves for:  OUN_2011052212.TXT");
    EXPECT_EQ(Rows(l), std::vector<std::string>{"*  1   10000   700.0   270/ 40.0   0.123    8.50     LT-MD   0.05    600"});
    EXPECT_EQ(l.Label2->text().toStdString(), "Total Waves = 1" + std::string(12, ' ') + "The predominant wave is # 1" +
                                                  std::string(12, ' ') + "Wave # 1 is currently plotted");
    EXPECT_EQ(l.Label4->text().toStdString(), "  Wave 1 is  100% of the predominant wavelength.");
    EXPECT_EQ(Waves.AllWaveMode, 0);
    EXPECT_FALSE(l.SSCommand3->isEnabled());
    EXPECT_FALSE(l.SSCommand5->isEnabled());
    // Three presses of the distance button and back.
    for (const char* unit : {"km", "mi", "nm"}) {
        l.SSCommand6->click();
        EXPECT_EQ(WaveListCfg.ListDistUnit_s, unit);
    }
    EXPECT_EQ(l.Label3->text().toStdString().substr(0, 17), "       ft,MSL    ");
    // Wider than 10410 twips snaps back.
    l.show();
    l.resize(2000, l.height());
    QApplication::processEvents();
    EXPECT_EQ(l.width(), 694);
    l.SSCommand1->click();
    EXPECT_FALSE(platform::Forms::IsLoaded(kWaveListForm));
    EXPECT_EQ(Waves.WaveLevel, 10);
    EXPECT_EQ(Sys.MountainListHeight % 15, 0);
}

// Several waves: the inverted list plots the row's own wave; with no row selected the
// predominant one; Waves.Doc lists the lowest first whatever the order.
TEST_F(WaveListTest, TheInvertedListPlotsTheRowsWaveAndWavesDocListsTheLowestFirst) {
    Levels(12);
    Wave(3, 3000, 900, 999, 5);
    Wave(6, 6000, 800, 360.6f, 9);
    Wave(9, 9000, 700, 0, 7);
    Waves.WaveLevel = 6;
    Waves.WaveNumber = 2;
    WaveListCfg.ListInvert = -1;
    RegisterReportWindows();
    Start.PrinterName = "PDF";
    auto& l = platform::Forms::Load<MountainList>(kWaveListForm);
    const auto rows = Rows(l);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 4), "   3");
    EXPECT_EQ(rows[1].substr(0, 4), "*  2");
    EXPECT_EQ(rows[1].substr(20, 12), "     1/ 40.0");
    EXPECT_EQ(rows[2].substr(20, 12), std::string(12, ' '));
    EXPECT_EQ(l.List1->currentRow(), 1);
    l.List1->setCurrentRow(0);
    EXPECT_EQ(l.Label4->text().toStdString(), "  Wave 3 is  78% of the predominant wavelength.");
    // Print/Save writes Waves.Doc and shows it in the Notes window.
    std::string shown, caption;
    OnModal<Notes>("Notes", [&shown, &caption](Notes& n) {
        shown = n.Text1->toPlainText().toStdString();
        caption = n.windowTitle().toStdString();
        n.mnuClose->trigger();
    });
    l.SSCommand9->click();
    EXPECT_EQ(caption, " VELT:  Mountain Waves");
    EXPECT_NE(shown.find(rows[1].substr(0, 20)), std::string::npos) << shown;
    const std::string doc = vb::ReadFileBytes(Paths.DriveUser + "Waves.Doc");
    const std::size_t first = doc.find("\r\n   1 "), third = doc.find("\r\n   3 ");
    EXPECT_NE(first, std::string::npos);
    EXPECT_LT(first, third);
    l.SSCommand1->click();
    EXPECT_EQ(Waves.WaveLevel, 9);
    EXPECT_EQ(Waves.AllWaveMode, 0);

    // All waves plotted, then the list opened again: no row selected, the predominant wave.
    auto& again = platform::Forms::Load<MountainList>(kWaveListForm);
    again.SSCommand3->click();
    EXPECT_EQ(Waves.AllWaveMode, -1);
    auto& third2 = platform::Forms::Load<MountainList>(kWaveListForm);
    EXPECT_EQ(third2.List1->currentRow(), -1);
    EXPECT_NE(third2.Label2->text().toStdString().find("All waves are currently plotted."), std::string::npos);
    third2.SSCommand1->click();
    EXPECT_EQ(Waves.WaveLevel, 6);
}

TEST_F(WaveListTest, NoWaveShowsAnEmptyListAndChangesNothing) {
    Levels(5);
    Waves.WaveLevel = 0;
    Waves.AllWaveMode = 0;
    Words.MSG = "WaveListView";
    auto& l = platform::Forms::Load<MountainList>(kWaveListForm);
    EXPECT_TRUE(Words.MSG.empty());
    EXPECT_EQ(l.List1->count(), 0);
    EXPECT_EQ(l.Label2->text().toStdString(), "Total Waves = 0");
    EXPECT_TRUE(l.Label4->text().isEmpty());
    EXPECT_FALSE(l.SSCommand1->isEnabled() || l.SSCommand3->isEnabled() || l.SSCommand5->isEnabled());
    int enter = 13;
    l.Form_KeyUp(enter, 0);
    EXPECT_FALSE(platform::Forms::IsLoaded(kWaveListForm));
    EXPECT_EQ(Waves.WaveLevel, 0);
    EXPECT_EQ(Waves.AllWaveMode, 0);
}

// From the wave window's Waves menu on the Norman sounding: the row chosen is the wave drawn.
TEST_F(MountainWaveWindowTest, TheWaveListChoosesTheWaveTheDiagramDraws) {
    MountainWave* wave = OpenWave();
    ASSERT_NE(wave, nullptr) << Words.StoredError;
    long chosen = 0;
    OnModal<MountainList>(kWaveListForm, [&chosen](MountainList& l) {
        ASSERT_GT(l.List1->count(), 1);
        l.List1->setCurrentRow(0);
        chosen = static_cast<long>(vb::Val(l.List1->item(0)->text().toStdString().substr(1, 3)));
        l.SSCommand1->click();
    });
    Trigger(wave, "mnuWaves");
    ASSERT_GT(chosen, 0);
    std::vector<long> levels;
    for (long i = 1; i <= Analysis.AllLvl; ++i)
        if (Analysis.WaveLenLvl(i) > 0) levels.push_back(i);
    ASSERT_GE(static_cast<long>(levels.size()), chosen);
    EXPECT_EQ(Waves.WaveLevel, levels[chosen - 1]);
    EXPECT_FLOAT_EQ(WaveDraw.WaveLenNm, Analysis.WaveLenLvl(Waves.WaveLevel));
}

// ---- The downrange listing ----------------------------------------------------------------------

class WaveListingTest : public WaveListTest {
protected:
    // One mountain, 600 fpm at 8.5 nm at the wave above.
    void HandOver() {
        Levels(12);
        Wave(10, 10000, 700, 270, 8.5f);
        Waves.WaveLevel = 10;
        Snd.VELTNAME = "OUN_2011052212.TXT";
        Snd.ElevF = 1132;
        Snd.ElevM = 345;
        WaveDraw.VV1 = 600;
        WaveDraw.WaveLenNm = 8.5f;
        WaveDraw.WaveNumD = 2 * (22.0 / 7.0) / 8.5;
        WaveDraw.WaveLvlPress = 700;
    }
    static std::vector<std::string> Lines(const WaveListing& w) {
        std::vector<std::string> lines;
        for (const QString& l : w.RichTextBox1->toPlainText().split('\n')) lines.push_back(l.toStdString());
        return lines;
    }
};

TEST_F(WaveListingTest, TheListingShowsTheWaveAndItsDownrangeTable) {
    HandOver();
    auto& w = platform::Forms::Load<WaveListing>(kWaveListingForm);
    EXPECT_EQ(w.windowTitle().toStdString(), "  VELT:  Mountain-Wave Downrange Listing");
    EXPECT_FALSE(w.SSCommand1->isEnabled());
    EXPECT_EQ(w.RTB2->text().toStdString(), "25");
    EXPECT_EQ(w.Label3->text().toStdString(), "nm");
    const std::string file = Paths.DriveUser + "WaveListing.dat";
    EXPECT_EQ(w.TextBytes(), vb::ReadFileBytes(file));
    const auto lines = Lines(w);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        " Wavelength: 8.50 nm     Amplitude: 304 ft     Maximum Vertical Velocity: 600 fpm"),
              lines.end());
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind(std::string(23, ' ') + "    0.00", 0) == 0;
    });
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*first, std::string(23, ' ') + "    0.00" + "   " + "          0" + "    ");
    EXPECT_EQ(first[2], std::string(23, ' ') + "    2.00   " + "       -597" + "    " + "    -193");
    EXPECT_EQ(first[3], std::string(23, ' ') + "    3.00   " + "       -478" + "    " + "    +119");
    EXPECT_EQ(first[25].substr(23, 8), "   25.00");
    EXPECT_EQ(first + 26, lines.end() - 1);  // then the last line end

    // Bad values: the message, and the table and the file as they were.
    const std::string kept = vb::ReadFileBytes(file);
    struct Case {
        const char *start, *end, *interval, *word;
    } cases[] = {
        {"5", "5", "1", "Start or End"},
        {"-1", "-5", "0", "Start"},
        {"0", "25", "0.0000001", "Interval"},
    };
    for (const Case& c : cases) {
        w.RTB1->setText(c.start);
        w.RTB2->setText(c.end);
        w.RTB3->setText(c.interval);
        EXPECT_TRUE(w.SSCommand1->isEnabled());
        prompts.clear();
        prompts.answer(1);
        w.SSCommand1->click();
        ASSERT_EQ(prompts.asked().size(), 1u) << c.word;
        EXPECT_EQ(prompts.asked()[0].title, "Parameter error");
        EXPECT_EQ(prompts.messages()[0], "Please correct or adjust the " + std::string(c.word) + " value.");
        EXPECT_FALSE(w.SSCommand1->isEnabled());
        EXPECT_EQ(vb::ReadFileBytes(file), kept);
        EXPECT_EQ(w.TextBytes(), kept);
    }
    // Enter in a box (pressed and let go there) only checks.
    w.RTB1->setFocus();
    prompts.clear();
    prompts.answer(1);
    int enter = 13;
    w.Form_KeyDown(enter, 0);
    w.Form_KeyUp(enter, 0);
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(w.TextBytes(), kept);

    // The finest listing allowed is written whole.
    w.RTB1->setText("0");
    w.RTB2->setText("900");
    w.RTB3->setText("0.01");
    w.SSCommand1->click();
    const std::string fine = vb::ReadFileBytes(file);
    EXPECT_EQ(w.TextBytes(), fine);
    EXPECT_NE(fine.find("  900.00   "), std::string::npos);
    EXPECT_NE(fine.find("  123.45   "), std::string::npos);
    EXPECT_EQ(std::count(fine.begin(), fine.end(), '\n'), std::count(kept.begin(), kept.end(), '\n') - 26 + 90001);

    // Save writes the whole text to the chosen file.
    const std::string saved = dir.path() + "/data/listing.txt";
    prompts.answerFiles({saved});
    w.mnuSave->trigger();
    EXPECT_EQ(vb::ReadFileBytes(saved), fine + "\r\n");
    prompts.answerFiles({dir.path() + "/no-such-folder/listing.txt"});
    w.mnuSave->trigger();  // quietly nothing
    w.mnuClose->trigger();
    EXPECT_FALSE(platform::Forms::IsLoaded(kWaveListingForm));
    EXPECT_EQ(WaveListCfg.WaveListingTop % 15, 0);
}

// Enter in a box with a bad value shows the message once. The box takes Enter's press that
// closes it; the release of that key then reaches the listing, which did not get the press.
TEST_F(WaveListingTest, EnterOnTheParameterErrorBoxDoesNotBringItBack) {
    HandOver();
    auto& w = platform::Forms::Load<WaveListing>(kWaveListingForm);
    w.show();
    QApplication::processEvents();
    struct BoxTakingEnter : platform::ScriptedPrompts {
        BoxTakingEnter() : ScriptedPrompts(false) {}
        int MsgBox(const platform::MessageBoxRequest& r) override {
            ScriptedPrompts::MsgBox(r);
            // The user presses Enter on the first box only.
            if (QWidget* focus = QApplication::focusWidget(); focus && asked().size() == 1)
                QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
            return platform::answer::OK;
        }
        using platform::ScriptedPrompts::MsgBox;
    } box;
    platform::ScopedPrompts scope(box);
    w.activateWindow();
    w.RTB3->setFocus();
    w.RTB3->setText("26");  // the Interval beyond the listing's 25
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent enter(type, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w.RTB3, &enter);
    }
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    ASSERT_EQ(box.asked().size(), 1u);
    EXPECT_EQ(box.asked()[0].title, "Parameter error");
    EXPECT_EQ(box.messages()[0], "Please correct or adjust the Interval value.");
}

// The print command prints the listing's text through the word "WaveListing".
TEST_F(WaveListingTest, PrintPrintsTheListingsText) {
    VELT_SKIP_WITHOUT_REAL_DATA();
    ASSERT_NE(OpenWave(), nullptr) << Words.StoredError;
    HandOver();
    printing::InstallPrinting();
    printing::PrintPlot.Yield = nullptr;
    PrintToFile = dir.path() + "/listing.pdf";
    printing::ProgramPrinter().Select("PDF");
    Start.PrinterName = "PDF";
    auto& w = platform::Forms::Load<WaveListing>(kWaveListingForm);
    ASSERT_TRUE(w.mnuPrint->isEnabled());
    EXPECT_EQ(PrintSources.Texts.at("WaveListing")(), w.TextBytes());
    Hot.Words.AutoProcessing = -1;
    w.mnuPrint->trigger();
    Hot.Words.AutoProcessing = 0;
    EXPECT_TRUE(fs::exists(PrintToFile) && fs::file_size(PrintToFile) > 1000) << Words.StoredError;
    EXPECT_TRUE(Words.MSG.empty() && Words.OtherMSG.empty());
    PrintToFile.clear();
    w.mnuClose->trigger();
    Start.PrinterName = "none";
    auto& again = platform::Forms::Load<WaveListing>(kWaveListingForm);
    EXPECT_FALSE(again.mnuPrint->isEnabled());
}

}  // namespace
}  // namespace velt
