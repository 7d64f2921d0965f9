// The File, Edit, Options and Help commands on the real main window (offscreen): image names,
// images, the clipboard and printouts read back by outside tools, the recent-file list, saving
// an altered real coded sounding, Save As, the editors' and option dialogs' roads and the help
// and web items through the services.

#include <gtest/gtest.h>

#include "tools/printing/tests/PrintDialogDriver.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/BatteryNeighbours.h"
#include "analysis/LookupTables.h"
#include "analysis/SoundingLift.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "tools/printing/PrintPlotState.h"
#include "core/Monitors.h"
#include "mainwindow/DisplayCommands.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/MaxTempOptions.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DrawPrimitives.h"
#include "platform/ImageSurface.h"
#include "diagram/HodoFront.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/AnalysisReplay.h"
#include "mainwindow/tests/RecordingPrintDevice.h"
#include "mainwindow/tests/SavePrompts.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "decoders/tests/WindOnlyFiles.h"
#include "diagram/WindProfile.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/QuickFiles.h"
#include "sounding/ui/ProgressForm.h"
#include "diagram/HodoState.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/DiagramZoom.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/LayerAnalyzer.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/RecentFiles.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "mainwindow/ui/WindowOutput.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"
#include "platform/ScreenPointer.h"
#include "platform/QtImageFiles.h"
#include "platform/QtServices.h"
#include "platform/Services.h"
#include "tools/printing/PrintCommand.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

std::string Tool(const char* program, const QStringList& args) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return "<missing>";
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().trimmed().toStdString();
}

// Services that record every request; help pages open.
struct HelpServices : platform::RecordingServices {
    bool ShowHelpTopic(int topic) override {
        RecordingServices::ShowHelpTopic(topic);
        return true;
    }
};

class FileCommandsTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = user() + "/";
        Paths.DriveD = data() + "/";
        fs::create_directories(user());
        fs::create_directories(data());
        fs::create_directories(Paths.DriveP + "help");
        // The program folder's tables the diagram needs; no VELT.MTN.
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        keptCommands_ = MainMenuCommands;
    }
    void TearDown() override {
        CloseSoundingWindow();
        // The menu commands the program installed once, whatever a test put in their place.
        MainMenuCommands = keptCommands_;
        Reset();
    }
    std::map<std::string, std::function<void()>> keptCommands_;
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
        FileCmd = {};
        AlertResults = {};
        Sys = {};
        PathSys = {};
        Proc = {};
        Screen = {};
        Refs = {};
        PrintToFile.clear();
        CommandWindows.NotePad = CommandWindows.NoteRaw = CommandWindows.Hodogram = CommandWindows.Diagram = nullptr;
        CommandWindows.Dialogs.clear();
        CommandWindows.NotePadSaveAs = nullptr;
        CommandWindows.PrintPlot = nullptr;
        CommandWindows.HodoRedraw = CommandWindows.METARdisplayer = CommandWindows.LayerAnalyzerPrint =
            CommandWindows.LayerAnalyzerRedraw = CommandWindows.SequencerNotice = CommandWindows.SequencerBox = nullptr;
        CommandWindows.Config = nullptr;
        FrontAnalysis = {};
        HodoFront = {};
        Encoders = {};
        Readout = {};
        RawEd = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm.RecentFilesMain = 1;
        Pgm.DefaultDiagram_s = "Main";
    }
    // Prints of the window's display at once (as an unattended run prints) on a recording
    // printer, with the Analyze toolbar's buttons and Clicks installed as the loaded toolbar
    // installs them; everything is put back with it.
    struct PrintingWithTheToolbar {
        PrintHookSet hooks = PrintHooks;
        printing::PrintDevice* kept = nullptr;
        std::function<void(int)> handler = AnalyzeToolbar.RunHandler;
        ToolbarControls controls = ToolForm;
        // A display print keeps its page orientation for the next print of the run: not for the
        // next test's.
        printing::PrintPlotState plot = printing::PrintPlot;
        test::RecordingPrintDevice printer;
        PrintingWithTheToolbar() {
            AnalyzeToolbar.RunHandler = RunAnalysisClick;
            ToolForm = InitialControls();
            kept = printing::SetPrinter(&printer);
            PrintHooks.ThePrintCommand = [] { printing::ThePrintCommand(); };
            AlertResults.BatchRun = -1;  // printed at once, without the dialog
        }
        ~PrintingWithTheToolbar() {
            printing::PrintPlot = plot;
            PrintHooks = hooks;
            printing::SetPrinter(kept);
            AlertResults.BatchRun = 0;
            AnalyzeToolbar.RunHandler = handler;
            ToolForm = controls;
        }
        // The lines one print of the window's display put on the page.
        long PrintedLines(SoundingWindow& w) {
            printer.page.clearCalls();
            w.RunCommand("mnuPrint");
            long n = 0;
            for (const std::string& c : printer.page.calls())
                if (c.rfind("Line ", 0) == 0) ++n;
            return n;
        }
    };
    std::string user() const { return dir.path() + "/user"; }
    std::string data() const { return dir.path() + "/data"; }

    SoundingWindow& Open() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    QAction* Item(SoundingWindow& w, const std::string& name) {
        QAction* a = platform::FindMenuItem(&w, name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // A small RAW sounding written at `path`.
    static void WriteRaw(const std::string& path, float surfaceT = 20) {
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        Builder::SetSounding({{1000, surfaceT, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}},
                             {{0, 180, 10}, {1000, 200, 20}}, 300, "RAW");
        Snd.VELTINFO = "Small test sounding";
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
    }
    // A RAW sounding up to 200 mb at `path`, `warm` degrees warmer than the first one: deep
    // enough to be overlaid.
    static void WriteDeepRaw(const std::string& path, float warm) {
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        Builder::SetSounding({{1000, 20 + warm, 12 + warm},
                              {925, 16 + warm, 8 + warm},
                              {850, 12 + warm, 3 + warm},
                              {700, 2 + warm, -8 + warm},
                              {500, -14 + warm, -30 + warm},
                              {300, -40 + warm, -55 + warm},
                              {200, -55 + warm, -70 + warm}},
                             {{0, 180, 10}, {1000, 200, 20}, {3000, 240, 40}}, 300, "RAW");
        Snd.VELTINFO = "Deep test sounding";
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
    }
    // Opens a deep sounding and writes a second, warmer one; returns the second's path, for
    // Overlay to lay over the first.
    std::string OpenDeepSoundingWithAnotherAside(SoundingWindow& w) {
        const std::string first = data() + "/KSEA.RAW", second = data() + "/KOTH.RAW";
        WriteDeepRaw(first, 0);
        WriteDeepRaw(second, 4);
        OpenFile(w, first);
        return second;
    }
    void OpenFile(SoundingWindow& w, const std::string& path) {
        prompts.answerFiles({path});
        Item(w, "mnuOpen")->trigger();
    }
    // The window with the small sounding KSEA.RAW opened through File > Open.
    SoundingWindow& OpenSmallSounding() {
        SoundingWindow& w = Open();
        const std::string raw = data() + "/KSEA.RAW";
        WriteRaw(raw);
        OpenFile(w, raw);
        return w;
    }
    // A 40 x 20 red picture in the data folder, named as the user's logo; returns the window's logo.
    QLabel* UseARedLogo(SoundingWindow& w) {
        const std::string picture = data() + "/logo.png";
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(QString::fromStdString(picture)));
        Cfg.LogoImage = -1;
        Cfg.LogoFile_s = picture;
        return w.findChild<QLabel*>("Image2");
    }
    // One sounding of the real GTS bulletins (the station's), opened through File > Open.
    struct StationChooser : SoundingSelector {
        std::string wanted;
        long chosen = 0;
        SelectorAnswer ChooseSounding(const std::string&) override {
            for (long i = 1; i <= Index.NumVelts && chosen == 0; ++i)
                if (Index.SoundingList(i).find(wanted) != std::string::npos) chosen = i;
            return {chosen, false};
        }
        std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
    };
    bool OpenGts(SoundingWindow& w, const char* station) {
        gts = test::RealSample("temp/gts_TEMP_PILOT_part1.txt");
        if (gts.empty()) return false;
        StationChooser chooser;
        chooser.wanted = station;
        ScopedSelector scope(chooser);
        prompts.answerFiles({gts});
        Item(w, "mnuOpen")->trigger();
        EXPECT_GT(chooser.chosen, 0);
        return true;
    }

    test::TempDir dir;
    std::string gts;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

#define REQUIRE_GTS(w, station)                                                                \
    if (!OpenGts(w, station)) GTEST_SKIP() << ::velt::test::kRealDataSkipped;                  \
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;                                    \
    ASSERT_GT(Index.NumVelts, 20)

TEST_F(FileCommandsTest, TheProposedImageNameKeepsToFileNameCharacters) {
    struct Case {
        const char* name;
        const char* info;
        bool batch;
        const char* timerMode;  // "" no timer
        const char* station;
        const char* expected;
    } cases[] = {
        {"ABC.RAW", "", false, "", "", "ABC"},
        {"MY FILE 1.RAW", "", false, "", "", "MY_FILE_1"},
        {"KSEA", "12Z 01 Jan", true, "", "", "KSEA_12Z_01_Jan"},
        {"KSEA.RAW", "../x/y", true, "", "", "KSEA____x_y"},
        {"Z\xC3\xBCrich.RAW", "12Z", true, "", "", "Z_rich_12Z"},  // one "_" a letter, not a byte
        {"KSEA.RAW", "12Z", false, "Manual/Tokens", "../x", "VELT_.._x_20260102_1230"},
        {"KSEA.RAW", "12Z", false, "Manual/Tokens", "KSEA", "VELT_KSEA_20260102_1230"},
        {"KSEA.RAW", "12Z", false, "Manual", "", "Fixed_name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Snd.VELTNAME = c.name;
        Snd.VELTINFO = c.info;
        Snd.StationID = c.station;
        Snd.SoundingDTG2 = "2026-01-02 12:30:00";
        AlertResults.BatchRun = c.batch ? -1 : 0;
        MainWin.Timer = *c.timerMode ? -1 : 0;
        Sys.BatchMode_s = c.timerMode;
        Sys.BatchImageMask_s = "VELT_@ICAO_@Y@M@D_@H@N";
        Sys.BatchName_s = "Fixed_name";
        Sys.IncrementFileName = 0;
        const std::string name = ProposedImageName();
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(name.find('/'), std::string::npos);
    }
    // The timer's numbering option (on by default) counts the images of the fixed name.
    Sys = {};
    Sys.BatchName_s = "Fixed_name";
    Sys.BatchMode_s = "Manual";
    EXPECT_EQ(ProposedImageName(), "Fixed_name1");
    EXPECT_EQ(ProposedImageName(), "Fixed_name2");
}

TEST_F(FileCommandsTest, DiagramHelpAndVideoFollowTheDisplay) {
    struct Case {
        const char* checked;
        int16_t scan, sequencer, soundingView;
        int topic;
        const char* video;
    } cases[] = {
        {"mnuTropical", 0, 0, -1, 1180, "InteractiveSounding.mp4"},
        {"mnuTropical", 0, 0, 0, 1, ""},
        {"mnuWinter", 0, 0, -1, 1781, "WinterWeatherDiagram.mp4"},
        {"mnuHodograph", 0, 0, -1, 1210, "InteractiveHodograph.mp4"},
        {"mnuSevereWx", -1, 0, -1, 1172, "ScannerDisplay.mp4"},
        {"mnuSevereWx", 0, -1, -1, 1174, "SevereWeatherDiagram.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked + std::to_string(c.topic));
        MainView.Menus = MenuModel();
        MainView.Menus.Check("mnuSounding", false);
        MainView.Menus.Check(c.checked);
        Modes.ScanMode = c.scan;
        Display.SequencerOn = c.sequencer;
        Display.SoundingView = c.soundingView;
        EXPECT_EQ(DiagramHelpTopic(), c.topic);
        EXPECT_EQ(DiagramVideoFile(), c.video);
    }
}

TEST_F(FileCommandsTest, HelpAndWebItemsGoThroughTheServices) {
    SoundingWindow& w = Open();
    HelpServices services;
    platform::ScopedServices scope(services);
    for (int topic : {1080, 1180}) std::ofstream(platform::HelpPagePath(Paths.DriveP, topic)) << "<html></html>";
    MainView.Menus.Check("mnuTropical");
    Display.SoundingView = -1;
    w.RunCommand("mnuCurrentHelp");
    w.RunCommand("mnuTechSpt");
    // The browser cannot be started here: each web item says so once and leaves MSG empty.
    for (const char* item : {"mnuUpdates", "mnuVideos", "mnuDiagVideo"}) {
        prompts.answer(platform::answer::OK);
        Words.MSG = "left over";
        w.RunCommand(item);
        EXPECT_EQ(Words.MSG, item == std::string("mnuDiagVideo") ? "left over" : "") << item;
    }
    ASSERT_EQ(services.requests.size(), 5u);
    EXPECT_EQ(services.requests[0], "ShowHelpTopic 1180");
    EXPECT_EQ(services.requests[1], "ShowHelpTopic 1080");
    EXPECT_EQ(services.requests[2].rfind("OpenWebAddress https://", 0), 0u);
    EXPECT_EQ(services.requests[3], "OpenWebAddress https://www.example.com/velt/videos/");
    EXPECT_EQ(services.requests[4], "OpenWebAddress https://www.example.com/velt/videos/InteractiveSounding.mp4");
    EXPECT_EQ(prompts.messages(), std::vector<std::string>(3, "Your Internet/Web brower could not be accessed."));
}

TEST_F(FileCommandsTest, TheRecentFileListKeepsTenPathsAndOpensThemFromTheirOwnFolders) {
    SoundingWindow& w = Open();
    std::vector<std::string> files;
    for (int i = 1; i <= 11; ++i) {
        const std::string folder = data() + "/f" + std::to_string(i);
        fs::create_directories(folder);
        files.push_back(folder + "/S" + std::to_string(i) + ".RAW");
        WriteRaw(files.back(), 10.0f + static_cast<float>(i));
    }
    for (const std::string& f : files) OpenFile(w, f);
    ASSERT_EQ(Snd.VELTNAME, "S11.RAW") << Words.StoredError;
    std::string expected;
    for (int i = 11; i >= 2; --i) expected += "\"" + files[static_cast<std::size_t>(i) - 1] + "\"\r\n";
    EXPECT_EQ(ReadAll(user() + "/" + kRecentFileList), expected);
    EXPECT_EQ(Item(w, "mnuRecentFile(1)")->text().toStdString(), " 1.  " + files[10]);
    EXPECT_FALSE(Item(w, "mnuRecentFile(10)")->text().isEmpty());

    // The tenth entry (S2) opens from its own folder.
    Item(w, "mnuRecentFile(10)")->trigger();
    EXPECT_EQ(Snd.VELTNAME, "S2.RAW");
    EXPECT_EQ(Paths.DriveD, data() + "/f2/");
    // Reopening the third entry moves it to the top.
    const std::string third = GetRecentFiles()[2];
    Item(w, "mnuRecentFile(3)")->trigger();
    EXPECT_EQ(GetRecentFiles()[0], third);
    EXPECT_EQ(GetRecentFiles().size(), 10u);

    // A path that differs only in case is another entry.
    const std::string lower = data() + "/f1/s1.raw";
    fs::copy_file(files[0], lower);
    OpenFile(w, lower);
    EXPECT_EQ(GetRecentFiles()[0], lower);
    EXPECT_EQ(GetRecentFiles()[1], third);

    // A deleted file chosen from the menu: the file-not-found message, and it is gone.
    fs::remove(third);
    prompts.answer(platform::answer::OK);
    Item(w, "mnuRecentFile(2)")->trigger();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], third + " does not exist.");
    const std::vector<std::string> after = GetRecentFiles();
    EXPECT_EQ(after.size(), 9u);
    EXPECT_EQ(std::find(after.begin(), after.end(), third), after.end());
    EXPECT_EQ(Item(w, "mnuRecentFile(2)")->text().toStdString(), " 2.  " + after[1]);
    EXPECT_FALSE(Item(w, "mnuRecentFile(10)")->isVisible());

    // A path with a double quote, a comma and "&" reads back exactly and shows one "&".
    const std::string odd = data() + "/A \"q\", R&D/ODD.RAW";
    fs::create_directories(data() + "/A \"q\", R&D");
    WriteRaw(odd);
    OpenFile(w, odd);
    EXPECT_EQ(GetRecentFiles()[0], odd);
    // The menu shows "&&" as one "&".
    EXPECT_EQ(Item(w, "mnuRecentFile(1)")->text().toStdString(), " 1.  " + data() + "/A \"q\", R&&D/ODD.RAW");
    Item(w, "mnuRecentFile(1)")->trigger();
    EXPECT_EQ(Paths.DriveD, data() + "/A \"q\", R&D/");
    EXPECT_EQ(Snd.VELTNAME, "ODD.RAW");
}

TEST_F(FileCommandsTest, AnAlteredCodedSoundingIsSavedAsItsRawFileOnlyWhenTheWriteSucceeds) {
    SoundingWindow& w = Open();
    REQUIRE_GTS(w, "74004");
    const std::string name = Snd.VELTNAME, folder = Paths.DriveD;
    const std::string reference = data() + "/reference.raw";
    ASSERT_TRUE(SaveRAW(reference, Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag,
                        Snd.WindWFlag));
    MainWin.SoundingAltered = -1;

    // An unwritable target: the failure is told and the edits stay marked.
    prompts.clear();
    prompts.answer(platform::answer::Yes)
        .answer(platform::answer::Yes)
        .answerFiles({data() + "/no such folder/S5.RAW"})
        .answer(platform::answer::Yes)  // one sounding of many replaces the file
        .answer(platform::answer::OK);  // "Data save problem"
    Item(w, "mnuOpen")->trigger();      // stops at the failed save
    const auto& asked = prompts.asked();
    ASSERT_GE(asked.size(), 5u);
    EXPECT_EQ(asked[0].text, "Sounding data has been altered.\r\n\r\nDo you want to save changes ?");
    EXPECT_EQ(asked[0].title, "DataFile:  " + Paths.DataFileName);
    EXPECT_EQ(asked[1].title, "Impending Format Change . . .");
    EXPECT_EQ(asked[1].style, platform::style::YesNo + platform::style::Exclamation + platform::style::HelpButton);
    EXPECT_EQ(asked[4].title, "Data save problem");
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Paths.DriveD, folder);
    EXPECT_GT(Index.NumVelts, 20);

    // Declining the multi-sounding warning cancels with the name and folder put back.
    prompts.clear();
    prompts.answer(platform::answer::Yes)
        .answer(platform::answer::Yes)
        .answerFiles({data() + "/S5.RAW"})
        .answer(platform::answer::No);
    Words.MSG.clear();
    SaveAlteredSounding();
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Paths.DriveD, folder);
    EXPECT_EQ(MainWin.SoundingAltered, -1);

    // Yes writes the RAW file that SaveRAW writes; the open dialog then is cancelled.
    prompts.clear();
    prompts.answer(platform::answer::Yes)
        .answer(platform::answer::Yes)
        .answerFiles({data() + "/S5.RAW"})
        .answer(platform::answer::Yes)
        .answerFiles({});
    Item(w, "mnuOpen")->trigger();
    EXPECT_FALSE(prompts.pending());
    ASSERT_TRUE(fs::exists(data() + "/S5.RAW"));
    EXPECT_EQ(ReadAll(data() + "/S5.RAW"), ReadAll(reference));
    EXPECT_EQ(MainWin.SoundingAltered, 0);

    // Cancel at the question gives the default pointer back to a caller that showed the
    // hourglass.
    MainWin.SoundingAltered = -1;
    prompts.clear();
    prompts.answer(platform::answer::Cancel);
    platform::SetProgramPointer(platform::kBusyPointer);
    Words.MSG.clear();
    SaveAlteredSounding();
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
    EXPECT_EQ(MainWin.SoundingAltered, -1);

    // "No" clears the mark, so nothing is asked again.
    MainWin.SoundingAltered = -1;
    prompts.clear();
    prompts.answer(platform::answer::No);
    Words.MSG.clear();
    SaveAlteredSounding();
    EXPECT_EQ(Words.MSG, "No");
    EXPECT_EQ(MainWin.SoundingAltered, 0);
}

TEST_F(FileCommandsTest, SaveAsWritesOnlyTheShownSoundingAndRedrawsTheView) {
    SoundingWindow& w = Open();
    REQUIRE_GTS(w, "74004");
    const std::string retrieved = ReadAll(user() + "/retrieve.dat");
    ASSERT_FALSE(retrieved.empty());
    int hodographs = 0;
    MainMenuCommands["mnuHodograph"] = [&] { ++hodographs; };
    MainView.Menus.Check("mnuHodograph");

    // The METAR report under the diagram comes back after a Save As, not after a cancel.
    int metar = 0;
    Cfg.ShowMETAR = -1;
    CommandWindows.METARdisplayer = [&] { ++metar; };

    // Cancel in the multi-sounding warning writes nothing.
    prompts.clear();
    prompts.answer(platform::answer::Cancel);
    Item(w, "mnuSaveAs")->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Multi-sounding datafile warning . . .");
    EXPECT_EQ(metar, 0);

    // An unaltered sounding keeps its own text: the shown sounding's message, nothing else.
    prompts.clear();
    prompts.answer(platform::answer::OK).answerFiles({data() + "/FIFTH.TXT"});
    Item(w, "mnuSaveAs")->trigger();
    EXPECT_FALSE(prompts.pending());
    EXPECT_EQ(ReadAll(data() + "/FIFTH.TXT"), retrieved);
    EXPECT_LT(retrieved.size(), fs::file_size(gts));
    EXPECT_EQ(GetRecentFiles()[0], data() + "/FIFTH.TXT");
    EXPECT_EQ(hodographs, 1);
    EXPECT_EQ(metar, 1);
    Cfg.ShowMETAR = 0;
    MainMenuCommands.erase("mnuHodograph");
    MainView.Menus.Check("mnuHodograph", false);

    // An altered sounding saved as the reference sounding replaces the reference data at once.
    MainWin.SoundingAltered = -1;
    Snd.ElevM = 123;
    prompts.clear();
    prompts.answer(platform::answer::OK)
        .answer(platform::answer::Yes)
        .answerFiles({data() + "/Reference.Dat"})
        .answer(platform::answer::Yes);
    Item(w, "mnuSaveAs")->trigger();
    EXPECT_FALSE(prompts.pending());
    ASSERT_TRUE(fs::exists(data() + "/Reference.Dat"));
    EXPECT_EQ(Refs.RefPT(0, 0), Snd.PresLvl);
    EXPECT_EQ(Refs.RefPT(Snd.PresLvl, 1), Snd.PRS(Snd.PresLvl));
    EXPECT_EQ(Refs.RefWind(0, 0), Snd.WindLvl);
    EXPECT_EQ(Refs.RefElev, 123);
    EXPECT_EQ(Refs.DriveRef, data() + "/");
}

// Save As with the METAR report on: the window's own METAR report (installed with the window,
// and also drawn by the title refresh) leaves the line under the diagram, its band cleared and
// its text written.
TEST_F(FileCommandsTest, SaveAsDrawsTheMetarLineUnderTheDiagramAgain) {
    SoundingWindow& w = Open();
    REQUIRE_GTS(w, "74004");
    ASSERT_TRUE(CommandWindows.METARdisplayer) << "the window installs its METAR report";
    Cfg.ShowMETAR = -1;
    Analysis.MetarText = "METAR 74004 AUTO";
    const platform::ImageSurface& s = w.diagram()->surface();
    const double left = Layout.DiagLeft, bottom = Layout.ScreenBottom, y = bottom + 200;
    const double clearX = (left + Layout.DiagFrameWidth - 100) / Screen.ws;
    Lines(left, bottom + 130, left + Layout.DiagFrameWidth, bottom + 250, 12, 2);
    ASSERT_NE(s.Point(clearX, y), 0xFFFFFF);
    prompts.clear();
    prompts.answer(platform::answer::OK).answerFiles({data() + "/METAR.TXT"});
    Item(w, "mnuSaveAs")->trigger();
    EXPECT_FALSE(prompts.pending());
    ASSERT_TRUE(fs::exists(data() + "/METAR.TXT"));
    EXPECT_EQ(s.Point(clearX, y), 0xFFFFFF) << "the band cleared";
    bool text = false;
    for (double x = left; x < left + 900 && !text; x += 5) text = s.Point(x / Screen.ws, y) == 0;
    EXPECT_TRUE(text) << "the report written in the foreground colour";
    Cfg.ShowMETAR = 0;
}

TEST_F(FileCommandsTest, ImageClipboardAndPrintoutOfTheDiagram) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    platform::QtImageFiles writer;
    platform::ScopedImageFiles images(writer);

    prompts.clear();
    prompts.answerFiles({data() + "/diagram.png"});
    w.RunCommand("mnuSave");
    // The next dialog opens where this picture went.
    EXPECT_EQ(Paths.DrivePix, data() + "/");
    const QImage& screen = w.diagram()->surface().image();
    const std::string identified = Tool("identify", {"-format", "%m %w %h", QString::fromStdString(data() + "/diagram.png")});
    if (identified != "<missing>") {
        EXPECT_EQ(identified, "PNG " + std::to_string(screen.width()) + " " + std::to_string(screen.height()));
    }

    prompts.clear();
    prompts.answer(platform::answer::OK);
    w.RunCommand("mnuCopy");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Image has been saved to your ClipBoard");
    EXPECT_EQ(prompts.asked()[0].title, "VELT");
    EXPECT_EQ(prompts.asked()[0].style, 0) << "the OK button alone, no icon";
    EXPECT_EQ(platform::ClipboardImage().size(), screen.size());

    // Interactively the print dialog opens first; cancelled, nothing is printed.
    const std::string pdf = data() + "/print.pdf";
    test::InstallPdfPrinting(pdf);
    prompts.clear();
    test::AnswerPrintDialog("Command2");
    w.RunCommand("mnuPrint");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(Words.AbortMSG, "Cancel");
    // A batch run prints at once.
    AlertResults.BatchRun = -1;
    const long before = MainWin.GrapherRuns;
    w.RunCommand("mnuPrint");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(Pgm.Resolution, 800);
    EXPECT_EQ(Layout.DiagTop, 120);
    EXPECT_EQ(MainWin.GrapherRuns, before + 1);  // the screen drawn again after the page
    const std::string pages = Tool("pdfinfo", {QString::fromStdString(pdf)});
    if (pages != "<missing>") {
        EXPECT_NE(pages.find("Pages:           1\n"), std::string::npos) << pages;
    }
    if (Tool("pdftoppm", {"-v"}) != "<missing>") {
        Tool("pdftoppm", {"-r", "30", "-png", QString::fromStdString(pdf), QString::fromStdString(data() + "/page")});
        QImage page(QString::fromStdString(data() + "/page-1.png"));
        ASSERT_FALSE(page.isNull());
        long dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
        EXPECT_GT(dark, 100) << "the page shows no diagram";
        // The margins stay white: left of the diagram below its top, and its lower 42 %.
        long marks = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const bool left = x < page.width() * 0.057 && y > page.height() * 0.044;
                const bool low = y > page.height() * 0.58;
                if ((left || low) && qGray(page.pixel(x, y)) < 250) ++marks;
            }
        EXPECT_EQ(marks, 0) << "drawn outside the diagram";
    }
}

// The printed sounding carries the analyses chosen on the Analyze toolbar, drawn again on the
// page as the screen's redraw draws them.
// File > Print Image...: the dialog's " Print a title above the diagram", ticked or unticked by
// a click, decides whether the page carries "VELT  -  " and the screen title above the diagram.
TEST_F(FileCommandsTest, ThePrintedDiagramCarriesItsTitleWhenTheDialogAsksForIt) {
    SoundingWindow& w = OpenSmallSounding();
    test::InstallPdfPrinting(data() + "/print.pdf");
    PrintingWithTheToolbar kept;
    AlertResults.BatchRun = 0;  // through the dialog, as the user prints
    for (bool ticked : {true, false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        kept.printer.page.clearCalls();
        bool shown = false;
        QTimer::singleShot(0, [&] {
            platform::Form* f = platform::Forms::Find("PrintPlot");
            if (!f) return;
            shown = true;
            auto* box = f->findChild<QCheckBox*>("SSCheck3");
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible() && box->isEnabled());
            if (box->isChecked() != ticked) test::LeftClickAt(*box, QPointF(8, box->height() / 2.0));
            EXPECT_EQ(box->isChecked(), ticked);
            f->findChild<QPushButton*>("Command1")->click();
        });
        w.RunCommand("mnuPrint");
        ASSERT_TRUE(shown);
        std::vector<std::string> titles;
        for (const std::string& c : kept.printer.page.calls())
            if (c.rfind("Print \"VELT  -  ", 0) == 0) titles.push_back(c);
        if (ticked) {
            ASSERT_EQ(titles.size(), 1u);
            // The title the window shows over its diagram.
            EXPECT_EQ(titles[0].rfind("Print \"VELT  -  KSEA.RAW / Small test sounding\" at ", 0), 0u) << titles[0];
        } else {
            EXPECT_TRUE(titles.empty()) << titles[0];
        }
    }
}

// The printed page as the paper shows it: a long title whole inside the page, the "KM" over
// the height scale with its "K" not covered by the stability bars drawn after it, and the rows
// of the analyses box with white between their letters.
TEST_F(FileCommandsTest, ThePrintedPageKeepsItsTextsWholeAndApart) {
    if (Tool("pdftotext", {"-v"}) == "<missing>" || Tool("pdftoppm", {"-v"}) == "<missing>")
        GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) read the page back";
    SoundingWindow& w = OpenSmallSounding();
    Snd.VELTINFO = "11035 -  - WIEN/HOHE WARTE, OS    DTG: 2015-01-24 00:00:00";
    MainWin.OverlayTitle = "AUM00011035_first3.txt / " + RemoveBlankExtras_s(Snd.VELTINFO);
    const std::string pdf = data() + "/page.pdf";
    test::InstallPdfPrinting(pdf);
    Sys.PrintTitle = -1;
    AlertResults.BatchRun = -1;  // printed at once
    w.RunCommand("mnuPrint");
    AlertResults.BatchRun = 0;
    ASSERT_TRUE(fs::exists(pdf));
    struct Word {
        double xMin, yMin, xMax, yMax;
    };
    const std::string boxes = Tool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    auto word = [&](const std::string& text) {
        const std::regex r("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" + text +
                           "</word>");
        std::smatch m;
        EXPECT_TRUE(std::regex_search(boxes, m, r)) << text << " is not on the page";
        return m.empty() ? Word{} : Word{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
    };
    std::smatch size;
    ASSERT_TRUE(std::regex_search(boxes, size, std::regex("<page width=\"([0-9.]+)\"")));
    const double pageWidth = std::stod(size[1]);
    EXPECT_LE(word("00:00:00").xMax, pageWidth) << "the title runs off the page";

    // The page at 4 pixels a point.
    Tool("pdftoppm", {"-r", "288", "-png", QString::fromStdString(pdf), QString::fromStdString(data() + "/page")});
    const QImage page(QString::fromStdString(data() + "/page-1.png"));
    ASSERT_FALSE(page.isNull());
    // The black of the text (the bars beside it are coloured, the grid grey).
    auto dark = [&](double x0, double y0, double x1, double y1) {
        long n = 0;
        for (int y = int(y0 * 4); y < int(y1 * 4); ++y)
            for (int x = int(x0 * 4); x < int(x1 * 4); ++x) {
                const QRgb p = page.pixel(x, y);
                n += qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110;
            }
        return n;
    };
    const Word km = word("KM");
    // The upright of the "K" at the word's left as dark as the upright of the "M" at its right.
    const double quarter = (km.xMax - km.xMin) / 4;
    EXPECT_GT(dark(km.xMin, km.yMin, km.xMin + quarter, km.yMax), dark(km.xMax - quarter, km.yMin, km.xMax, km.yMax) / 2)
        << "the K of KM is not on the paper";

    // The "Hgt:" of the box's rows one under the other: between the letters of each two a line
    // of paper stays white (the "g" above does not touch the "H" below).
    std::vector<Word> hgt;
    const std::regex any("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">Hgt:</word>");
    for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), any); m != std::sregex_iterator(); ++m)
        hgt.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
    int pairs = 0;
    for (std::size_t i = 1; i < hgt.size(); ++i) {
        const Word &a = hgt[i - 1], &b = hgt[i];
        if (std::abs(a.xMin - b.xMin) > 1 || b.yMin < a.yMin || b.yMin - a.yMin > 2 * (a.yMax - a.yMin)) continue;
        ++pairs;
        // A line of pixels without ink across both words, between the middles of the two rows.
        bool white = false;
        for (int y = int((a.yMin + a.yMax) * 2); y < int((b.yMin + b.yMax) * 2) && !white; ++y)
            white = dark(std::min(a.xMin, b.xMin), y / 4.0, std::max(a.xMax, b.xMax), (y + 1) / 4.0) == 0;
        EXPECT_TRUE(white) << "the rows at " << a.yMin << " and " << b.yMin << " touch";
    }
    EXPECT_GE(pairs, 3) << "the box's height rows are not on the page";
}

TEST_F(FileCommandsTest, ThePrintedSoundingCarriesTheChosenAnalyses) {
    SoundingWindow& w = OpenSmallSounding();
    PrintingWithTheToolbar kept;
    auto lines = [&] { return kept.PrintedLines(w); };
    const long without = lines();
    Display.BosX = 1;
    Display.ActiveList(1) = 2;  // Lift Parcel
    const long with = lines();
    EXPECT_GT(with, without + 10) << "the lifted parcel's trace is not on the page";
    EXPECT_EQ(Display.BosX, 1);
    EXPECT_EQ(Display.ActiveList(1), 2);
}

// Overlaid soundings print with the analyses chosen on the Analyze toolbar over them, print
// after print: the page's redraw leaves them chosen.
TEST_F(FileCommandsTest, PrintedOverlaysCarryTheChosenAnalyses) {
    SoundingWindow& w = Open();
    prompts.answerFiles({OpenDeepSoundingWithAnotherAside(w)});
    w.RunCommand("mnuOverlay");
    ASSERT_EQ(MainWin.OverlaysLeft, 4);
    ASSERT_EQ(Modes.OverlayMode, -1);
    PrintingWithTheToolbar kept;
    const long without = kept.PrintedLines(w);
    Display.BosX = 1;
    Display.ActiveList(1) = 2;  // Lift Parcel
    for (int print = 1; print <= 2; ++print) {
        SCOPED_TRACE(print);
        const long with = kept.PrintedLines(w);
        EXPECT_GT(with, without + 10) << "the lifted parcel's trace is not on the page";
        EXPECT_EQ(Display.BosX, 1);
        EXPECT_EQ(Display.ActiveList(1), 2);
    }
}

// The locked cursor's arrow goes on the printed sounding, where its readouts are printed, and
// not on a page of overlaid soundings, which prints no readouts for it to point at.
TEST_F(FileCommandsTest, TheLockedCursorArrowIsPrintedOnlyWithTheSounding) {
    SoundingWindow& w = Open();
    const std::string second = OpenDeepSoundingWithAnotherAside(w);
    PrintingWithTheToolbar kept;
    // The arrow's outer arc at the locked point.
    auto arrows = [&] {
        MainWin.CursorLocked = -1;
        Readout.LockX = 2500;
        Readout.LockY = 1500;
        kept.PrintedLines(w);
        long n = 0;
        for (const std::string& c : kept.printer.page.calls())
            if (c.rfind("Circle ", 0) == 0 && c.find(" r=170 ") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(arrows(), 1) << "the plain sounding's page lost its arrow";
    prompts.answerFiles({second});
    w.RunCommand("mnuOverlay");
    ASSERT_EQ(MainWin.OverlaysLeft, 4);
    EXPECT_EQ(arrows(), 0) << "an arrow on the overlay page points at no readouts";
    MainWin.CursorLocked = 0;
}

TEST_F(FileCommandsTest, EditorsOptionsListingsAndAutoLoadAnswerAsTheyShould) {
    SoundingWindow& w = Open();
    std::vector<std::string> opened;
    CommandWindows.NotePad = [&] { opened.push_back("NotePad " + Words.MSG); };

    // No VELT.MTN: the warning and no editor.
    prompts.answer(platform::answer::OK);
    w.RunCommand("mnuEditMountain");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Mountain file error");
    EXPECT_EQ(prompts.asked()[0].text, "The VELT.MTN data file could not be found.\r\n\r\nBe sure it is located in "
                                       "program directory ...  " +
                                           Paths.DriveAllUsers + "\r\n\r\nOr contact NIV for assistance.");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(PathSys.MountainFileEdited, 0) << "a missing file was not opened";
    std::ofstream(Paths.DriveP + "VELT.MTN") << "mountains\r\n";
    w.RunCommand("mnuEditMountain");
    EXPECT_EQ(opened, std::vector<std::string>{"NotePad VELT.MTN"});
    // Opened once, the file lets the local-mountain options be chosen.
    EXPECT_EQ(PathSys.MountainFileEdited, -1);
    // The station list is checked again after its editor.
    int checks = 0;
    CommandWindows.CheckStations = [&] { ++checks; };
    w.RunCommand("mnuEditStation");
    EXPECT_EQ(opened.back(), "NotePad VELT.STN");
    EXPECT_EQ(checks, 1);
    CommandWindows.CheckStations = nullptr;

    // Listings with nothing plotted, and a lidar file's auto-load, are refused.
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    prompts.clear();
    prompts.answer(platform::answer::OK).answer(platform::answer::OK);
    w.RunCommand("mnuListings");
    Snd.DataForm_s = "Lidar";
    w.RunCommand("mnuAutoLoad");
    EXPECT_EQ(services.requests, std::vector<std::string>{"Beep"});
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Data listings are only available after a sounding is plotted.",
                                                            "Lidar data can not be auto-loaded in this way."}));
    EXPECT_EQ(prompts.asked()[0].title, "No Data");
    EXPECT_FALSE(MainView.Menus.Checked("mnuAutoLoad"));

    const std::string raw = data() + "/KSEA.RAW";
    WriteRaw(raw);
    OpenFile(w, raw);
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");

    // Freezing Line Options: a re-analysis only when the dialog changed something.
    bool change = false;
    CommandWindows.Dialogs["FreezingOptions"] = [&] {
        if (change) FileCmd.OptionsChanged = -1;
    };
    long runs = MainWin.GrapherRuns;
    w.RunCommand("mnuFrz");
    EXPECT_EQ(MainWin.GrapherRuns, runs);
    change = true;
    w.RunCommand("mnuFrz");
    EXPECT_EQ(MainWin.GrapherRuns, runs + 1);

    // Diagram Options in the hodograph view open the hodograph's options.
    std::vector<std::string> dialogs;
    CommandWindows.Hodogram = [&] { dialogs.push_back("Hodogram " + Words.MSG); };
    CommandWindows.Diagram = [&] { dialogs.push_back("Diagram"); };
    MainView.Menus.Check("mnuHodograph");
    w.RunCommand("mnuDiag");
    MainView.Menus.Check("mnuHodograph", false);
    w.RunCommand("mnuDiag");
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Hodogram SMtab", "Diagram"}));

    // An editor's "Save & Plot" reloads the edited file.
    WriteRaw(data() + "/EDITED.RAW", 31);
    CommandWindows.NoteRaw = [&] {
        Snd.VELTNAME = "EDITED.RAW";
        FileCmd.ReplotNeeded = -1;
    };
    w.RunCommand("mnuEditFile");
    EXPECT_EQ(Snd.VELTNAME, "EDITED.RAW");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 31);
    EXPECT_EQ(FileCmd.ToolboxRebuild, -1);

    // Clear Screen in the Winter display keeps Winter checked, whatever the first display.
    w.RunCommand("mnuWinter");
    ASSERT_TRUE(MainView.Menus.Checked("mnuWinter"));
    w.RunCommand("mnuClearScreen");
    EXPECT_TRUE(Snd.VELTNAME.empty());
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_TRUE(MainView.Menus.Checked("mnuWinter"));
    EXPECT_FALSE(MainView.Menus.Checked("mnuSounding"));
    EXPECT_TRUE(Item(w, "mnuWinter")->isChecked());
    EXPECT_EQ(MainView.Caption, " VELT");
}


TEST_F(FileCommandsTest, AnEncoderHandsItsTextToTheEditorAndTheSoundingStaysLoaded) {
    SoundingWindow& w = Open();
    const std::string raw = data() + "/KSEA.RAW";
    WriteRaw(raw);
    OpenFile(w, raw);
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    std::vector<std::string> calls;
    bool plot = false;
    // The editor (or its Save As) writes the text under a name of its own and asks for a plot.
    auto saved = [&](const char* what) {
        calls.push_back(what);
        Snd.VELTNAME = "ENCODED.CSV";
        Paths.DriveD = user() + "/";
        if (plot) FileCmd.ReplotNeeded = -1;
    };
    CommandWindows.NotePad = [&] { saved("editor"); };
    CommandWindows.NotePadSaveAs = [&] { saved("save as"); };
    struct Case {
        const char* name;
        int16_t csv, wmo, wmoPreview, preview;
        const char* window;
        bool kept;
    };
    const Case cases[] = {
        {"CSV encoder without preview", -1, 0, 1, 0, "save as", true},
        {"CSV encoder with preview", -1, 0, 1, 1, "editor", true},
        {"coded TEMP encoder, its own preview off", 0, -1, 0, 1, "save as", true},
        {"coded TEMP encoder, its own preview on", 0, -1, 1, 0, "editor", true},
        {"no encoder", 0, 0, 1, 0, "editor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd.VELTNAME = "KSEA.RAW";
        Paths.DriveD = data() + "/";
        Paths.DriveFileName = raw;
        MainWin.SoundingAltered = -1;
        Encoders.CSVPending = c.csv;
        Encoders.WMOPending = c.wmo;
        Encoders.WMOPreview = c.wmoPreview;
        Sys.PreviewBeforeSave = c.preview;
        plot = c.kept;
        calls.clear();
        w.RunCommand("mnuEditData");
        EXPECT_EQ(calls, std::vector<std::string>{c.window});
        EXPECT_EQ(FileCmd.ReplotNeeded, 0);
        if (c.kept) {
            // The encoder goes on with the sounding it was made from.
            EXPECT_EQ(Snd.VELTNAME, "KSEA.RAW");
            EXPECT_EQ(Paths.DriveD, data() + "/");
            EXPECT_EQ(Paths.DriveFileName, raw);
            EXPECT_EQ(MainWin.SoundingAltered, -1);
        } else {
            // Saved under another name, the sounding is that file's now.
            EXPECT_EQ(Snd.VELTNAME, "ENCODED.CSV");
            EXPECT_EQ(Paths.DriveFileName, user() + "/ENCODED.CSV");
            EXPECT_EQ(MainWin.SoundingAltered, 0);
        }
        EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    }
}

TEST_F(FileCommandsTest, DiagramOptionsBringTheOpenToolbarBackAndProgramOptionsTakeTheCursorLineAway) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    const ToolbarWindowHooks keptToolbar = ToolbarWindow;
    std::vector<std::string> calls;
    bool open = true;
    ToolbarWindow.Visible = [&] { return open; };
    ToolbarWindow.Show = [&](bool) {
        calls.push_back("toolbar");
        open = true;
    };
    // The modal dialog takes the toolbar away while it is shown.
    CommandWindows.Diagram = [&] {
        calls.push_back("diagram");
        open = false;
    };
    w.RunCommand("mnuDiag");
    EXPECT_EQ(calls, (std::vector<std::string>{"diagram", "toolbar"}));
    open = false;
    calls.clear();
    w.RunCommand("mnuDiag");
    EXPECT_EQ(calls, (std::vector<std::string>{"diagram"}));

    // The cursor line is taken off the diagram before the Program Options open.
    Readout.CursorLineShown = -1;
    Readout.CursorLineY = 2000;
    Readout.CursorLineEnd = 5000;
    CommandWindows.Config = [&] { calls.push_back("program options, line " + std::to_string(Readout.CursorLineShown)); };
    calls.clear();
    w.RunCommand("mnuProgram");
    EXPECT_EQ(calls, (std::vector<std::string>{"program options, line 0"}));
    ToolbarWindow = keptToolbar;
}

// A file opened over a zoomed tephigram (the zoom draws on a skew-T) is drawn un-zoomed on the
// configured diagram again, its ground shading as configured.
TEST_F(FileCommandsTest, AFileOpenedOverAZoomedTephigramIsDrawnOnTheTephigram) {
    SoundingWindow& w = Open();
    const std::string first = data() + "/KSEA.RAW", second = data() + "/OTHER.RAW";
    WriteRaw(first);
    WriteRaw(second, 31);
    OpenFile(w, first);
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    Cfg.DiagramType = 2;
    Cfg.ShadeGroundBlock = 0;
    w.RunCommand("mnuZoom");
    ASSERT_EQ(Cfg.DiagramType, 1);
    ZoomInSizer(Layout.DiagLeft + 0.5 * Layout.DiagWidth, Layout.DiagTop + 0.5 * (Layout.DiagBottom - Layout.DiagTop));
    ASSERT_GT(MainWin.ZoomLevel, 0);
    w.RunCommand("mnuZoom");  // zoom mode stops; the zoomed diagram stays
    ASSERT_TRUE(MainView.Menus.at("mnuUnZoom").visible);
    OpenFile(w, second);
    EXPECT_EQ(Snd.VELTNAME, "OTHER.RAW");
    EXPECT_FALSE(MainView.Menus.at("mnuUnZoom").visible);
    EXPECT_EQ(Cfg.DiagramType, 2);
    EXPECT_EQ(Cfg.ShadeGroundBlock, 0);
    Cfg = {};
}

// A file opened while the hodograph is shown is shown in the hodograph too, and the lifting
// options window starts its parcel list afresh for it.
TEST_F(FileCommandsTest, AFileOpenedInTheHodographViewIsDrawnThereAndStartsANewParcelList) {
    SoundingWindow& w = Open();
    const std::string first = data() + "/KSEA.RAW", second = data() + "/OTHER.RAW";
    WriteRaw(first);
    WriteRaw(second, 31);
    OpenFile(w, first);
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    int hodographs = 0;
    const std::function<void()> view = MainMenuCommands.at("mnuHodograph");
    MainMenuCommands["mnuHodograph"] = [&] {
        ++hodographs;
        view();
    };
    w.RunCommand("mnuHodograph");
    ASSERT_TRUE(MainView.Menus.Checked("mnuHodograph"));
    ASSERT_EQ(hodographs, 1);
    LiftWindow.LiftCount = 3;
    OpenFile(w, second);
    EXPECT_EQ(Snd.VELTNAME, "OTHER.RAW");
    EXPECT_EQ(hodographs, 2);
    EXPECT_TRUE(MainView.Menus.Checked("mnuHodograph"));
    EXPECT_EQ(LiftWindow.LiftCount, 0);
    LiftWindow = {};
}

// Clear Screen takes the analyses away with the sounding: the toolbar's buttons are off again
// (the next click on one draws its analysis), and the cursor line goes with the picture.
TEST_F(FileCommandsTest, ClearScreenTurnsTheToolbarButtonsOffAndTakesTheCursorLineAway) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    Display.BosX = 2;
    Display.ActiveList(1) = 6;
    Display.ActiveList(2) = 35;
    OnFlag(6) = 1;
    OnFlag(35) = 1;
    Readout.CursorLineShown = -1;
    // The raw editor was last left top-first with heights above sea level.
    RawEd.PTGridOrder = -1;
    RawEd.WindGridOrder = -1;
    RawEd.EditorHeightRef_s = "MSL";
    w.RunCommand("mnuClearScreen");
    EXPECT_TRUE(Snd.VELTNAME.empty());
    EXPECT_EQ(RawEd.PTGridOrder, 1);
    EXPECT_EQ(RawEd.WindGridOrder, 1);
    EXPECT_EQ(RawEd.EditorHeightRef_s, "AGL");
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_EQ(OnFlag(6), 0);
    EXPECT_EQ(OnFlag(35), 0);
    EXPECT_EQ(Readout.CursorLineShown, 0);
    velt::Tool = {};
}

// The diagram options wait while a long listing gives the windows their turn, and stay closed
// while two soundings are compared, as they do over overlaid soundings.
TEST_F(FileCommandsTest, DiagramOptionsWaitForAListingAndStayClosedOverAComparison) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    int opened = 0;
    CommandWindows.Diagram = [&] { ++opened; };
    CommandWindows.Hodogram = [&] { ++opened; };
    struct Case {
        const char* name;
        int16_t listing, compare;
        bool hodograph;
        int opened;
    };
    const Case cases[] = {
        {"a listing runs", -1, 0, false, 0},
        {"a listing runs, hodograph view", -1, 0, true, 0},
        {"two soundings compared", 0, -1, false, 0},
        {"one sounding", 0, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened = 0;
        Load.ListingInProgress = c.listing;
        Modes.CompareMode = c.compare;
        MainView.Menus.Check("mnuHodograph", c.hodograph);
        w.RunCommand("mnuDiag");
        EXPECT_EQ(opened, c.opened);
    }
    MainView.Menus.Check("mnuHodograph", false);
}

// An options window that changed what the analysis uses: the sounding is analysed and drawn
// again under the hourglass, and the normal pointer is back afterwards.
TEST_F(FileCommandsTest, OptionChangesReanalyseUnderTheHourglass) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    const auto keptDialogs = CommandWindows.Dialogs;
    const auto keptConfig = CommandWindows.Config;
    const auto keptRefit = ReFitData;
    std::vector<int> whileRefitted;
    ReFitData = [&] { whileRefitted.push_back(platform::ProgramPointer()); };
    const struct {
        const char* item;
        const char* dialog;
    } cases[] = {{"mnuFrz", "FreezingOptions"}, {"mnuFogLayer", "Fogs"}, {"mnuFog", "FogTable"}, {"mnuProgram", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        bool change = true;
        const std::function<void()> dialog = [&] {
            if (!change) return;
            FileCmd.OptionsChanged = -1;
        };
        if (c.dialog)
            CommandWindows.Dialogs[c.dialog] = dialog;
        else
            CommandWindows.Config = dialog;
        for (bool changed : {true, false}) {
            change = changed;
            whileRefitted.clear();
            const long runs = MainWin.GrapherRuns;
            Item(w, c.item)->trigger();
            QApplication::processEvents();
            if (changed) {
                EXPECT_EQ(whileRefitted, std::vector<int>{platform::kBusyPointer});
                EXPECT_EQ(MainWin.GrapherRuns, runs + 1);
            } else {
                EXPECT_TRUE(whileRefitted.empty());
            }
            EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
        }
    }
    CommandWindows.Dialogs = keptDialogs;
    CommandWindows.Config = keptConfig;
    ReFitData = keptRefit;
}

// An options window whose change is analysed and drawn again leaves the readout boxes on the
// new picture, as they were before the options were opened.
TEST_F(FileCommandsTest, OptionChangesDrawTheReadoutBoxesAgain) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    const auto keptDialogs = CommandWindows.Dialogs;
    const platform::Surface& s = w.diagram()->surface();
    // Inside the title bars of the Parcel Data and the Diagram Data boxes.
    auto titles = [&] {
        return std::vector<long>{s.Point(GridBoxLeft + 500, DataBoxTop + 75), s.Point(GridBoxLeft + 500, GridBoxTop + 75)};
    };
    const std::vector<long> shown = titles();
    ASSERT_NE(shown[0], s.Point(5, DataBoxTop + 75));
    for (const char* dialog : {"FreezingOptions", "Fogs", "FogTable"})
        CommandWindows.Dialogs[dialog] = [] { FileCmd.OptionsChanged = -1; };
    for (const char* item : {"mnuFrz", "mnuFogLayer", "mnuFog"}) {
        SCOPED_TRACE(item);
        const long runs = MainWin.GrapherRuns;
        Item(w, item)->trigger();
        QApplication::processEvents();
        ASSERT_EQ(MainWin.GrapherRuns, runs + 1);
        EXPECT_EQ(titles(), shown);
    }
    CommandWindows.Dialogs = keptDialogs;
}

// After Program Options that ask for a new analysis the logo file is read again, and the icing
// legend item that was under the pointer before is forgotten (the legend may be another kind now).
TEST_F(FileCommandsTest, ProgramOptionsReadTheLogoAgainAndForgetTheIcingItemUnderThePointer) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    QLabel* logo = UseARedLogo(w);
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->pixmap().isNull());
    Hot.Words.IceHot = 2;
    CommandWindows.Config = [] { FileCmd.OptionsChanged = -1; };
    w.RunCommand("mnuProgram");
    EXPECT_EQ(logo->pixmap().width(), 40);
    EXPECT_EQ(Hot.Words.IceHot, 0);
    Cfg = {};
    Hot = {};
}

// The user's logo belongs to the sounding diagram: the hodograph and the frontal analysis that
// take the window's place put it away, and the diagram brings it back.
TEST_F(FileCommandsTest, TheWindViewsPutTheLogoAwayAndTheDiagramBringsItBack) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    QLabel* logo = UseARedLogo(w);
    ASSERT_NE(logo, nullptr);
    // The diagram settings shown with the logo, as the diagram options save them.
    SaveConfig("");
    CommandWindows.Config = [] { FileCmd.OptionsChanged = -1; };
    w.RunCommand("mnuProgram");
    ASSERT_TRUE(logo->isVisible());
    for (const char* view : {"mnuHodograph", "mnuHodoFront"}) {
        SCOPED_TRACE(view);
        prompts.answer(platform::answer::OK);
        Item(w, view)->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(MainView.Menus.Checked(view));
        EXPECT_FALSE(logo->isVisible());
        Item(w, "mnuSounding")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(logo->isVisible());
    }
    Cfg = {};
}

TEST_F(FileCommandsTest, PrintingAndOptionsPutTheFrontsLayersAndLockMarkerBack) {
    SoundingWindow& w = OpenSmallSounding();
    ASSERT_EQ(Snd.VELTNAME, "KSEA.RAW");
    std::vector<std::string> calls;
    CommandWindows.PrintPlot = [&](bool) {
        calls.push_back("print " + Words.MSG);
        HodoFront.FrontLayerPick = 3;  // the printout's own pass
    };
    CommandWindows.HodoRedraw = [&] { calls.push_back("hodograph"); };
    FrontAnalysis.FrontDraw = [&](int16_t p) { calls.push_back("fronts " + std::to_string(p)); };
    FrontAnalysis.FrontListing = [&](int16_t p) { calls.push_back("listing " + std::to_string(p)); };
    FrontAnalysis.PreFront = [&](int16_t& p) {
        calls.push_back("front lines " + std::to_string(p) + " " + Words.OtherMSG + " pen " +
                        std::to_string(DrawTarget().DrawMode()));
    };
    CommandWindows.LayerAnalyzerPrint = [&] { calls.push_back("layer bounds"); };
    CommandWindows.LayerAnalyzerRedraw = [&] { calls.push_back("layer redraw"); };
    CommandWindows.Hodogram = [&] { calls.push_back("options " + Words.MSG); };
    CommandWindows.Config = [&] { calls.push_back("program options"); };
    CommandWindows.SequencerNotice = [&] { calls.push_back("sequencer notice"); };
    CommandWindows.SequencerBox = [&] { calls.push_back("sequencer box"); };
    AlertResults.BatchRun = -1;

    // The frontal analysis: the hodograph, then its fronts and their listing for the layer
    // picked before the printout.
    MainView.Menus.Check("mnuSounding", false);
    MainView.Menus.Check("mnuHodoFront");
    MainWin.HodoFrontMode = -1;
    HodoFront.FrontLayerPick = 2;
    w.RunCommand("mnuPrint");
    EXPECT_EQ(calls, (std::vector<std::string>{"print Hodofront", "hodograph", "fronts 2", "listing 2"}));
    EXPECT_EQ(HodoFront.FrontLayerPick, 2);

    // The hodograph options: the front lines erased in the not-XOR pen first, drawn again in
    // the copy pen after, with their listing; in the sequencer its notice and box.
    MainWin.FrontLinesShown = -1;
    HodoView.HodoSequenceMode = -1;
    calls.clear();
    w.RunCommand("mnuDiag");
    EXPECT_EQ(calls, (std::vector<std::string>{"front lines 2 preFront pen 10", "listing 2", "options SMtab",
                                               "front lines 2  pen 13", "listing 2", "sequencer notice",
                                               "sequencer box"}));
    EXPECT_EQ(DrawTarget().DrawMode(), 13);
    HodoView.HodoSequenceMode = 0;
    // Program Options without a change: the front lines again.
    calls.clear();
    w.RunCommand("mnuProgram");
    EXPECT_EQ(calls, (std::vector<std::string>{"program options", "front lines 2  pen 13"}));
    MainWin.FrontLinesShown = 0;
    MainWin.HodoFrontMode = 0;
    MainView.Menus.Check("mnuHodoFront", false);
    MainView.Menus.Check("mnuSounding");

    // The Layer Analyzer hands over its layer and redraws itself after the printout.
    MainWin.LayerAnalyzerOn = -1;
    calls.clear();
    w.RunCommand("mnuPrint");
    EXPECT_EQ(calls, (std::vector<std::string>{"layer bounds", "print LayerAnalyzer", "layer redraw"}));
    MainWin.LayerAnalyzerOn = 0;

    // Locked readouts: the marker goes back without the lock question.
    MainWin.CursorLocked = -1;
    Readout.LockX = 2500;
    Readout.LockY = 1500;
    prompts.clear();
    w.RunCommand("mnuPrint");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(MainWin.CursorLocked, -1);
}

// After the 3-D hodogram (which draws at its own stretch) the Layer Analyzer measures the
// screen once before it lays out its narrow diagram; a later opening does not.
TEST_F(FileCommandsTest, TheLayerAnalyzerMeasuresTheScreenAfterTheHodogram) {
    SoundingWindow& w = Open();
    OpenFile(w, test::Fixture("golden/oun_2011052212.raw"));
    int measured = 0;
    const auto keptMeasure = MainView.ResolutionFind;
    MainView.ResolutionFind = [&] { ++measured; };
    MainWin.Hodogram3DOn = -1;
    w.RunCommand("mnuScale");
    ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(MainWin.Hodogram3DOn, 0);
    w.RunCommand("mnuSounding");
    measured = 0;
    w.RunCommand("mnuScale");
    EXPECT_EQ(measured, 0);
    w.RunCommand("mnuSounding");
    MainView.ResolutionFind = keptMeasure;
}

// Screen Reset measures the screen as the start-up did: the font ratio in use, the measured
// one or the user's own, is the one the options show and store afterwards.
TEST_F(FileCommandsTest, ScreenResetHandsTheRatioInUseToTheFontOptions) {
    struct Wide : ScreenProvider {
        ScreenFacts Facts() const override {
            ScreenFacts f;
            f.widthPixels = 1920;
            f.heightPixels = 1080;
            return f;
        }
    } wide;
    ScreenProvider* const keptProvider = SetScreenProvider(&wide);
    const ScreenMetrics keptScreen = Screen;
    const ProgramPreferences keptPgm = Pgm;
    SoundingWindow& w = Open();
    const struct {
        int16_t automatic;
        float own, wanted;
    } cases[] = {{-1, 0.8f, 1.4f}, {0, 0.8f, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.automatic);
        Pgm.FontAdjustAuto = c.automatic;
        Pgm.FontAdjustRatio = c.own;
        Item(w, "mnuReset")->trigger();
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(Pgm.FontAdjustRatio, c.wanted);
    }
    SetScreenProvider(keptProvider);
    Pgm = keptPgm;
    Screen = keptScreen;
}

// The diagram views after the 3-D hodogram draw at the window's own stretch again, not at the
// hodogram's.
TEST_F(FileCommandsTest, TheDiagramViewsAfterTheHodogramTakeBackTheirStretch) {
    SoundingWindow& w = Open();
    OpenFile(w, test::Fixture("golden/oun_2011052212.raw"));
    const double stretch = Screen.ws;
    for (const char* next : {"mnuSounding", "mnuSevereWx", "mnuTropical"}) {
        w.RunCommand("mnuHodogram");
        ASSERT_EQ(MainWin.Hodogram3DOn, -1) << next;
        ASSERT_EQ(Screen.ws, 1) << next;
        w.RunCommand(next);
        EXPECT_EQ(MainWin.Hodogram3DOn, 0) << next;
        EXPECT_EQ(Screen.ws, stretch) << next;
    }
    w.RunCommand("mnuSounding");
}

// Back from a wind view the diagram is drawn as it was before it: nothing of the wind view
// stays, and the text keeps the size of the window.
TEST_F(FileCommandsTest, TheSoundingAfterAWindViewIsDrawnAsBeforeIt) {
    SoundingWindow& w = Open();
    GetHodo("");  // as start-up reads it, after the diagram configuration
    OpenFile(w, test::Fixture("golden/oun_2011052212.raw"));
    w.RunCommand("mnuSounding");
    const QImage before = w.diagram()->surface().image().copy();
    const float fonts = Screen.FontRatio;
    for (const char* view : {"mnuHodogram", "mnuHodograph"}) {
        SCOPED_TRACE(view);
        w.RunCommand(view);
        EXPECT_NE(w.diagram()->surface().image(), before) << "the view was drawn";
        w.RunCommand("mnuSounding");
        EXPECT_EQ(Screen.FontRatio, fonts);
        EXPECT_TRUE(w.diagram()->surface().image() == before);
    }
}

// The Layer Analyzer printed at once on the program's printer (a PDF file) from its File menu
// item, offered only while the analyzer is open: the diagram with its panel on paper, the
// analyzer still open, and the user's trace width as it was.
TEST_F(FileCommandsTest, TheLayerAnalyzerPrintsAtOnceAndKeepsTheTraceWidth) {
    SoundingWindow& w = Open();
    const std::string pdf = dir.path() + "/layer.pdf";
    test::InstallPdfPrinting(pdf);
    OpenFile(w, test::Fixture("golden/oun_2011052212.raw"));
    ASSERT_GT(Snd.PresLvl, 10);
    EXPECT_FALSE(MainView.Menus.at("mnuPrintLayer").visible);
    w.RunCommand("mnuPrintLayer");
    EXPECT_FALSE(fs::exists(pdf));
    w.RunCommand("mnuScale");
    ASSERT_EQ(MainWin.LayerAnalyzerOn, -1);
    EXPECT_TRUE(MainView.Menus.at("mnuPrintLayer").visible);
    EXPECT_TRUE(Item(w, "mnuPrintLayer")->isVisible());
    EXPECT_TRUE(Item(w, "mnuPrintLayer")->isEnabled());
    Cfg.TTdThickLines = 3;
    w.RunCommand("mnuPrintLayer");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_EQ(Cfg.TTdThickLines, 3);
    EXPECT_EQ(Draw.PrintFlag, 0);
    EXPECT_EQ(MainWin.LayerAnalyzerOn, -1);
    w.RunCommand("mnuSounding");
    EXPECT_EQ(MainWin.LayerAnalyzerOn, 0);
    EXPECT_FALSE(MainView.Menus.at("mnuPrintLayer").visible);
}

TEST_F(FileCommandsTest, ARecentFileLeavesTheLayerAnalyzerAloneAndOpensOutsideTheSequencer) {
    SoundingWindow& w = Open();
    const std::string a = data() + "/A.RAW", b = data() + "/B.RAW";
    WriteRaw(a, 11);
    WriteRaw(b, 12);
    OpenFile(w, a);
    OpenFile(w, b);
    ASSERT_EQ(Snd.VELTNAME, "B.RAW");
    MainWin.LayerAnalyzerOn = -1;
    Item(w, "mnuRecentFile(2)")->trigger();
    EXPECT_EQ(Snd.VELTNAME, "B.RAW");
    MainWin.LayerAnalyzerOn = 0;
    Display.SequencerOn = -1;
    MainWin.SequenceLoaded = -1;
    MainView.Menus.Check("mnuSounding", false);
    MainView.Menus.Check("mnuSequencer");
    Item(w, "mnuRecentFile(2)")->trigger();
    EXPECT_EQ(Snd.VELTNAME, "A.RAW");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 11);
    EXPECT_EQ(Display.SequencerOn, 0);
    EXPECT_EQ(MainWin.SequenceLoaded, 0);
    EXPECT_TRUE(MainView.Menus.Checked("mnuSounding"));
    EXPECT_FALSE(MainView.Menus.Checked("mnuSequencer"));
}

TEST_F(FileCommandsTest, ADownloadedFileOpensByItsNameFromTheDataOrProgramFolder) {
    SoundingWindow& w = Open();
    WriteRaw(Paths.DriveP + "DOWN.RAW");
    std::string handed;
    CommandWindows.DownloadForm = [&] {
        Words.MSG = "open sounding file";
        Paths.DataFileName = handed;
    };
    // Only the name counts: a folder in front of it is not followed.
    fs::create_directories(dir.path() + "/elsewhere");
    WriteRaw(dir.path() + "/elsewhere/DOWN.RAW", 35);
    handed = "../elsewhere/DOWN.RAW";
    w.RunCommand("mnuDownload");
    EXPECT_EQ(Snd.VELTNAME, "DOWN.RAW") << Words.StoredError;
    EXPECT_EQ(Paths.DriveD, Paths.DriveP);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    // Found nowhere: "File problem".
    handed = "GONE.RAW";
    prompts.answer(platform::answer::OK);
    w.RunCommand("mnuDownload");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "File problem");
    CommandWindows.DownloadForm = nullptr;
}

// The afternoon forecast on the real Norman morning sounding (Wyoming listing, 22 May 2011 12Z,
// surface 966 mb 22.2 deg C, no position): with the restrictions off and no UTC offset the hour
// angle is -180 degrees, so only the season mixes (2 x |5 - 6| = 2 mb, the top at 964 mb).
TEST_F(FileCommandsTest, MaxTempForecastReplacesTheSurfaceTemperatureAndRefreshesTheWindow) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const ProgramPreferences pgm = Pgm;
    const MaxTempOptions options = MaxTmp;
    struct Restore {
        std::function<void()> f;
        ~Restore() { f(); }
    } restore{[&] { Pgm = pgm, MaxTmp = options; }};
    SoundingWindow& w = Open();
    OpenFile(w, sample);
    ASSERT_EQ(Snd.DataForm_s, "University of Wyoming") << Words.StoredError;
    ASSERT_FLOAT_EQ(Snd.TMP(1), 22.2f);
    Pgm.UTCoffset = 0;
    MaxTmp.MaxTempCloudFlag = MaxTmp.MaxTempWindFlag = MaxTmp.MaxTempMonthFlag = 0;
    MainWin.SoundingAltered = 0;
    const std::string morning = Snd.SoundingDTG2;
    ASSERT_EQ(morning.substr(16, 2), "12");

    // An evening sounding asks first; Cancel leaves the sounding and the window as they were.
    {
        platform::RecordingServices services;
        platform::ScopedServices scope(services);
        Snd.SoundingDTG2 = morning.substr(0, 16) + "20" + morning.substr(18);
        const std::size_t before = prompts.asked().size();
        prompts.answer(platform::answer::Cancel);
        w.RunCommand("mnuMaxTemp");
        ASSERT_EQ(prompts.asked().size(), before + 1);
        EXPECT_EQ(prompts.asked().back().text.rfind("This does not appear to be a morning sounding.", 0), 0u);
        EXPECT_EQ(prompts.asked().back().title, "Sounding time problem");
        EXPECT_FLOAT_EQ(Snd.TMP(1), 22.2f);
        EXPECT_EQ(MainWin.SoundingAltered, 0);
        EXPECT_TRUE(services.requests.empty());
        Snd.SoundingDTG2 = morning;
    }

    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    RunTrace = {};
    RunTrace.On = true;
    MainView.Caption.clear();
    const std::size_t before = prompts.asked().size();
    w.RunCommand("mnuMaxTemp");
    // The forecast analyses the sounding again, and so does the mixing after it.
    const auto analyses = std::count(RunTrace.Calls.begin(), RunTrace.Calls.end(), "Fogs");
    RunTrace = {};
    EXPECT_EQ(prompts.asked().size(), before) << prompts.asked().back().text;
    EXPECT_FLOAT_EQ(Analysis.MaxTempFcst, 22.3f);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 22.3f);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    EXPECT_EQ(analyses, 2);
    // The caption is the sounding's again.
    EXPECT_NE(MainView.Caption.find("OUN_2011052212.txt"), std::string::npos) << MainView.Caption;
    EXPECT_EQ(Snd.Latitude, 0);
    EXPECT_TRUE(Snd.LatHem.empty());
    EXPECT_EQ(Pgm.UTCoffset, 0);
    EXPECT_EQ(services.requests, std::vector<std::string>{"PlaySound " + Paths.DriveP + "click_menu.wav"});
}

// What the user saw of the program's progress panel while a long analysis search ran: the two
// lines under the bar ("first | second") at each paint of the bar.
class SearchLineAtPaints : public QObject {
public:
    explicit SearchLineAtPaints(ProgressForm& panel) : panel_(panel) {
        panel.ProcessSSPanel3Flood->installEventFilter(this);
    }
    ~SearchLineAtPaints() override { panel_.ProcessSSPanel3Flood->removeEventFilter(this); }
    SearchLineAtPaints(const SearchLineAtPaints&) = delete;
    SearchLineAtPaints& operator=(const SearchLineAtPaints&) = delete;
    std::vector<std::string> lines;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && panel_.ProcessLabel6->isVisible())
            lines.push_back(panel_.ProcessLabel6->text().toStdString() + " | " +
                            panel_.ProcessLabel7->text().toStdString());
        return false;
    }

private:
    ProgressForm& panel_;
};

// A file opened with the most unstable parcel searched CAPE by CAPE: while the search runs, the
// panel of the load says so over its moving bar; both are gone once the sounding is shown.
TEST_F(FileCommandsTest, TheParcelSearchOfAnOpenShowsOnTheProgressPanel) {
    SoundingWindow& w = Open();
    ProgressForm panel(&w);
    Progress.ProgressForm = &panel;
    const int16_t keptMethod = Pgm.BestParcelMethod, keptMode = Pgm.LPLmode;
    Pgm.BestParcelMethod = 1;
    Pgm.LPLmode = 2;
    const std::string raw = data() + "/DEEP.RAW";
    WriteDeepRaw(raw, 0);
    std::vector<double> fills;
    std::vector<std::string> lines;
    {
        test::PaintedFills bar(*panel.ProcessSSPanel3Flood);
        SearchLineAtPaints seen(panel);
        OpenFile(w, raw);
        fills = bar.fills;
        lines = seen.lines;
    }
    Pgm.BestParcelMethod = keptMethod;
    Pgm.LPLmode = keptMode;
    EXPECT_EQ(Snd.VELTNAME, "DEEP.RAW");
    ASSERT_FALSE(lines.empty()) << "no paint of the bar under the search's line";
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Calculating CAPE for each of the lower 300 mb levels. | Reconfigure using Program Options (F9), Tab 3."),
              lines.end());
    // The bar went from the surface to the top of the search.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_LT(*std::min_element(fills.begin(), fills.end()), 50);
    EXPECT_GT(*std::max_element(fills.begin(), fills.end()), 90);
    EXPECT_FALSE(panel.ProcessLabel6->isVisible());
    EXPECT_FALSE(panel.ProcessLabel7->isVisible());
    EXPECT_FALSE(panel.ProcessSSPanel3Flood->isVisible());
    Progress.ProgressForm = nullptr;
}

// A layer-lifted sounding dragged with the mouse and then saved: Restore brings back the
// sounding as it was saved, no longer the lift's result from before the drag.
TEST_F(FileCommandsTest, RestoreAfterSaveAsShowsTheSavedDrag) {
    SoundingWindow& w = OpenSmallSounding();
    const CurrentSounding lift = Snd;
    Snd.TMP(1) = 11;  // the lift's result as the work file keeps it
    std::string name = kLiftedSoundingFile;
    SaveRAWquick(name);
    Snd = lift;
    Modes.LiftedSoundingFlag = -1;
    // The drag: the surface temperature moved and the marks of a drag raised.
    Snd.TMP(1) = 25;
    MainWin.DragEdited = -1;
    MainWin.SoundingAltered = -1;
    prompts.clear();
    prompts.answerFiles({data() + "/DRAGGED.RAW"});
    Item(w, "mnuSaveAs")->trigger();
    ASSERT_TRUE(fs::exists(data() + "/DRAGGED.RAW")) << ::testing::PrintToString(prompts.asked().size());
    Item(w, "mnuRestore")->trigger();
    EXPECT_EQ(Snd.TMP(1), 25) << "Restore went back to the lift's result";
    Modes.LiftedSoundingFlag = 0;
}

// A sounding of winds only, of each family that gives one, opened through File > Open: it is
// drawn without an error stored or shown, and every one of its winds stands in the column.
TEST_F(FileCommandsTest, ASoundingOfWindsOnlyOpensWithoutAnErrorAndDrawsEveryWind) {
    SoundingWindow& w = Open();
    for (const test::WindOnlyFile& f : test::WindOnlyFiles()) {
        SCOPED_TRACE(f.name);
        const std::string path = data() + "/" + f.name;
        std::ofstream(path, std::ios::binary) << f.text;
        Words = {};
        WindProfile = {};
        // The station notice of a station the list lacks is the one box such a file may give.
        platform::ScriptedPrompts lenient(false);
        platform::ScopedPrompts scope(lenient);
        lenient.answerFiles({path});
        Item(w, "mnuOpen")->trigger();
        ASSERT_EQ(Snd.VELTNAME, f.name) << ::testing::PrintToString(lenient.messages());
        EXPECT_EQ(Snd.DataForm_s, f.dataForm);
        EXPECT_EQ(Snd.PresLvl, 0);
        ASSERT_GE(Snd.WindLvl, 3);
        EXPECT_EQ(Snd.HGT(1), 0);
        EXPECT_EQ(Words.ErrorFlag, 0) << Words.StoredError;
        EXPECT_EQ(Words.StoredError, "");
        for (const std::string& m : lenient.messages())
            EXPECT_EQ(m.rfind("This sounding does not exist in the VELT.STN locator file", 0), 0u) << m;
        EXPECT_EQ(WindProfile.FirstWindPlotted, 1);
        EXPECT_EQ(WindProfile.LastWindPlotted, Snd.WindLvl);
    }
}

// Save As of a sounding read from a binary file: after the format notice the save dialog offers
// the data file's folder and name with the ending of the format written, so that the binary
// file itself is never proposed for replacing with another format's text.
TEST_F(FileCommandsTest, SaveAsOfABinaryFileOffersItsNameWithTheWrittenFormatsEnding) {
    VELT_REQUIRE_SAMPLE(arm, "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf");
    const std::string copy = data() + "/sgpsondewnpnC1.b1.20190101.053200.cdf";
    fs::copy_file(arm, copy);
    // Its analysis reaches the waterspout table.
    fs::copy_file(std::string(VELT_BIN_DIR) + "/VELT.SWI", Paths.DriveP + "VELT.SWI");
    // The netCDF reader runs the dump utility as the program does.
    platform::QtServices programs;
    platform::OffscreenServices offscreen(programs);
    platform::ScopedServices services(offscreen);
    SoundingWindow& w = Open();
    struct Case {
        int16_t altered;
        const char* format;  // named in the notice
        const char* name;    // proposed
    };
    for (const Case& c : {Case{0, "VELT/CSV", "sgpsondewnpnC1.b1.20190101.053200.csv"},
                          Case{-1, "VELT/RAW", "sgpsondewnpnC1.b1.20190101.053200.txt"}}) {
        SCOPED_TRACE(c.format);
        OpenFile(w, copy);
        ASSERT_EQ(Load.SourceFileName, "sgpsondewnpnC1.b1.20190101.053200.cdf") << Words.StoredError;
        MainWin.SoundingAltered = c.altered;
        test::SavePrompts dialogs;
        platform::ScopedPrompts scope(dialogs);
        dialogs.answer(platform::answer::OK);                  // the format notice
        if (c.altered) dialogs.answer(platform::answer::Yes);  // the RAW format warning
        dialogs.answerFiles({});                               // the save dialog cancelled
        Item(w, "mnuSaveAs")->trigger();
        ASSERT_GE(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].title, "File format change notice . . .");
        EXPECT_NE(dialogs.asked()[0].text.find(c.format), std::string::npos) << dialogs.asked()[0].text;
        ASSERT_EQ(dialogs.saves.size(), 1u);
        EXPECT_EQ(dialogs.saves[0].fileName, c.name);
        EXPECT_EQ(dialogs.saves[0].initialFolder, data() + "/");
        // Cancelled: the sounding still comes from the binary file, nothing was written.
        EXPECT_EQ(Load.SourceFileName, "sgpsondewnpnC1.b1.20190101.053200.cdf");
        std::vector<std::string> files;
        for (const auto& e : fs::directory_iterator(data())) files.push_back(e.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"sgpsondewnpnC1.b1.20190101.053200.cdf"});
    }
    // The name offered taken: the sounding's text is written there, the binary file is left as
    // it was.
    MainWin.SoundingAltered = 0;
    OpenFile(w, copy);
    test::SavePrompts dialogs;
    platform::ScopedPrompts scope(dialogs);
    const std::string offered = data() + "/sgpsondewnpnC1.b1.20190101.053200.csv";
    dialogs.answer(platform::answer::OK).answerFiles({offered});
    Item(w, "mnuSaveAs")->trigger();
    EXPECT_EQ(ReadAll(offered).rfind("VELT/CSV", 0), 0u);
    EXPECT_EQ(ReadAll(copy), ReadAll(arm));
}

}  // namespace
}  // namespace velt
