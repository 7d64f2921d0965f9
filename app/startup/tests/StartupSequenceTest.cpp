#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/StartPassword.h"
#include "app/startup/StartupSequence.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "platform/Printers.h"

namespace fs = std::filesystem;

namespace velt {
namespace {

using test::StartupTest;

// Records what the start-up asked of its window.
struct RecordingHost : StartHost {
    std::vector<std::string> calls;
    void CommandLineRead() override { calls.push_back("CommandLineRead"); }
    void ShowStartWindow() override { calls.push_back("ShowStartWindow"); }
    void MinimiseStartWindow() override { calls.push_back("MinimiseStartWindow"); }
    void Banner() override { calls.push_back("Banner"); }
    void HideStartPanel() override { calls.push_back("HideStartPanel"); }
    void StartPause() override { calls.push_back("StartPause"); }
    void ShowStationConverter() override { calls.push_back("ShowStationConverter"); }
    void MessagePixGetSpeedInfo() override { calls.push_back("MessagePixGetSpeedInfo"); }
    void ClearStartWindow() override { calls.push_back("ClearStartWindow"); }
    bool called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }
};

class StartupSequenceTest : public StartupTest {
protected:
    StartOutcome Run(const std::string& commandLine) {
        Start.CommandLine = commandLine;
        return RunStartup(host);
    }
    RecordingHost host;
};

// Every start reads the default printer, whichever road it takes: the print commands of the
// first window are enabled by it (a start with a file skips the start window's activation).
TEST_F(StartupSequenceTest, EveryStartRoadReadsTheDefaultPrinter) {
    const std::string file = write("data/OUN_2011052212.Raw", "x");
    for (const bool queue : {true, false}) {
        const platform::ScopedPrinterList printers(queue ? std::vector<std::string>{"Office_PDF", "Lab"}
                                                         : std::vector<std::string>{});
        for (const std::string& line : {std::string(), file, file + ",SOUNDING/F", "TIME-SECTION," + file,
                                        std::string("SOUNDINGRAM"), "DOPPLER," + file}) {
            SCOPED_TRACE(line + (queue ? " with a print queue" : " without a printer"));
            test::ResetStartup();
            Paths.DriveP = Log.DriveLog = prog();
            Start.PrinterName.clear();
            Run(line);
            EXPECT_EQ(Start.PrinterName, queue ? "Office_PDF" : "none");
        }
    }
}

TEST_F(StartupSequenceTest, AFirstStartInEmptyFoldersSetsUpEverything) {
    const StartOutcome out = Run("");
    EXPECT_EQ(out.window, FirstWindow::Sounding);
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_TRUE(prompts.asked().empty());
    for (const char* f : {"VELT0.PGM", "VELT0.SNX", "VELT0.HAZ", "VELT0.CFG", "VELT0.HOD", "VELT0.H3D", "VELT0.MTO",
                          "VELT0.SYS", "VELT0.TBL", "VELT0fog1.FBL", "VELT0fog2.FBL", "VELT0.RAW", "VELT0.THM",
                          "VELT0.FOG", "Gradients/P_ Default.grd"})
        EXPECT_TRUE(fs::exists(conf(f))) << f;
    for (const char* f : {"VELT.WET", "VELT.SAT", "AllUsers.txt", "VELT.SET"}) EXPECT_TRUE(fs::exists(all(f))) << f;
    for (const char* f : {"VELT.SYS", "CorvelSet.sys"}) EXPECT_TRUE(fs::exists(prog(f))) << f;
    EXPECT_TRUE(fs::is_directory(user("ForecastData")));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"CommandLineRead", "ShowStartWindow", "Banner",
                                                     "MessagePixGetSpeedInfo", "StartPause"}));
    EXPECT_EQ(Start.StationCount, 1491);
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(StartupSequenceTest, TheConfigurationOfTheCommandLineIsUsed) {
    EXPECT_EQ(Run("config3").window, FirstWindow::Sounding);
    EXPECT_EQ(Paths.CFGnum_s, "2");
    EXPECT_TRUE(fs::exists(conf("VELT2.PGM")));
    EXPECT_FALSE(fs::exists(conf("VELT0.PGM")));
}

TEST_F(StartupSequenceTest, AFileOnTheCommandLineKeepsItsFolderThroughTheSettings) {
    const std::string file = write("data/OUN_2011052212.Raw", "x");
    EXPECT_EQ(Run(file).window, FirstWindow::Sounding);
    EXPECT_EQ(Start.LoadQueue, "OUN_2011052212.Raw");
    EXPECT_EQ(Paths.DriveD, root() + "/data/");
    EXPECT_NE(Paths.SavedDriveD, root() + "/data/");  // the saved data folder is not changed by it
    EXPECT_FALSE(host.called("StartPause"));
}

TEST_F(StartupSequenceTest, WithAPasswordAWrongAnswerThenTheRightOneStarts) {
    Paths.ServerPC = -1;
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    prompts.answerText("Cumulus").answer(platform::answer::OK).answerText("Cumulus17");
    const StartOutcome out = Run("");
    EXPECT_EQ(out.window, FirstWindow::Sounding);
    int wrong = 0;
    for (const auto& q : prompts.asked()) wrong += q.title == "Wrong password";
    EXPECT_EQ(wrong, 1);
}

TEST_F(StartupSequenceTest, ABatchCommandKeepsASnapshotAndTheWindowOutOfTheWay) {
    const StartOutcome out = Run("OUN_2011.raw,DIAGRAM,EXIT");
    EXPECT_EQ(out.window, FirstWindow::Sounding);
    EXPECT_EQ(Start.CommandLine, "OUN_2011.raw,DIAGRAM,EXIT");  // the main window runs it
    EXPECT_TRUE(fs::exists(user("Batch.txt")));
    EXPECT_TRUE(host.called("MinimiseStartWindow"));
    EXPECT_FALSE(host.called("ShowStartWindow"));
    EXPECT_FALSE(host.called("Banner"));
    EXPECT_FALSE(host.called("StartPause"));
}

TEST_F(StartupSequenceTest, AnFtpRunEndsOnceTheFoldersAreSetUp) {
    const std::string list = write("ftp/list.txt", "entries before the start word only\r\n");
    const StartOutcome out = Run("FTP," + list);
    EXPECT_EQ(out.window, FirstWindow::None);
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(fs::exists(all("AllUsers.txt")));
    EXPECT_FALSE(fs::exists(conf("VELT0.PGM")));  // no settings file is read
    EXPECT_FALSE(host.called("ShowStartWindow"));
    EXPECT_TRUE(host.called("ClearStartWindow"));
}

TEST_F(StartupSequenceTest, TheLogOfTheCommandLineRecordsTheStart) {
    prompts.answer(platform::answer::OK);
    EXPECT_EQ(Run("/LOG").window, FirstWindow::Sounding);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "The VELT Log file has been initiated.");
    EXPECT_EQ(prompts.asked()[0].text,
              "Upon a program error, send the following file to NIV ...\r\n\r\n" + prog("veltlog.txt"));
    const std::string log = test::ReadAll(prog("veltlog.txt"));
    EXPECT_EQ(log.rfind("VELT Ver: 6946Cycle: 1 xx999\r\n", 0), 0u);
    for (const char* mark : {"VELTWIN:FolderUserName:172", "VELTWIN/Load:111", "VELTWIN/Load:230",
                             "VELTWIN/GradientFiler:100", "VELT Version: 6946", "VELTWIN/Password:100",
                             "VELTWIN/Load:555"})
        EXPECT_NE(log.find(mark), std::string::npos) << mark;
    // Started by the timer word, the log comes without its notice.
    test::ResetStartup();
    prompts.clear();
    Paths.DriveP = prog();
    EXPECT_EQ(Run("START-TIMER/LOG").window, FirstWindow::Sounding);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Log.LogFlag, -1);
    EXPECT_EQ(Words.MSG, "Auto Timer");
}

TEST_F(StartupSequenceTest, AStationListOfTheOlderEditorGoesToTheConverter) {
    std::string list = test::ReadAll(prog("VELT.STN"));
    const std::size_t fifth = list.find("\"Elevations");
    ASSERT_NE(fifth, std::string::npos);
    list.insert(fifth + 1, "Edited by Quenlor. ");
    write("prog/VELT.STN", list);
    EXPECT_EQ(Run("").window, FirstWindow::Sounding);
    EXPECT_TRUE(host.called("ShowStationConverter"));
    EXPECT_TRUE(host.called("HideStartPanel"));
}

TEST_F(StartupSequenceTest, AnUnattendedStartUsesAnOldStationListWithoutTheConverter) {
    std::string list = test::ReadAll(prog("VELT.STN"));
    const std::size_t fifth = list.find("\"Elevations");
    ASSERT_NE(fifth, std::string::npos);
    list.insert(fifth + 1, "Edited by Quenlor. ");
    for (const char* commandLine : {"START-TIMER", "OUN_2011.raw,DIAGRAM,EXIT"}) {
        SCOPED_TRACE(commandLine);
        test::ResetStartup();
        prompts.clear();
        host.calls.clear();
        Paths.DriveP = prog();
        Log.DriveLog = prog();  // the warning is also written to the log file
        write("prog/VELT.STN", list);
        EXPECT_EQ(Run(commandLine).window, FirstWindow::Sounding);
        EXPECT_FALSE(host.called("ShowStationConverter"));
        EXPECT_NE(Words.StoredError.find("VELT.STN has not been updated"), std::string::npos) << Words.StoredError;
        EXPECT_EQ(test::ReadAll(prog("VELT.STN")), list);
    }
}

TEST_F(StartupSequenceTest, AnUnknownFirstWindowWordEndsTheProgram) {
    Paths.DriveConfigs = conf();
    Sys.AutoType = "Mystery";
    prompts.answer(platform::answer::OK);
    EXPECT_THROW(ChooseFirstWindow(), ProgramHalt);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "VELT initialization problem");
    EXPECT_EQ(prompts.asked()[0].text, "There is a problem with the below configuration file...\r\n\r\n   " +
                                           conf("VELT0.SYS") + "\r\n\r\nYou must delete this file and then restart VELT.");
}

TEST_F(StartupSequenceTest, TheFirstWindowByWordAndCommand) {
    struct Case {
        std::string autoType;
        int16_t timer;
        std::string section, doppler;
        FirstWindow window;
        std::string msg;
    } cases[] = {
        {"Sounding", 0, "", "", FirstWindow::Sounding, ""},
        {"Soundingram", -1, "", "", FirstWindow::Sounding, "Auto Timer"},  // the timer ignores the word
        {"Soundingram", 0, "", "", FirstWindow::Soundingram, "veltwin"},
        {"Fusion", 0, "", "", FirstWindow::CustomView, "from veltwin"},
        {"VADRHI", 0, "", "", FirstWindow::LidarScans, ""},
        {"Sounding", 0, "", "/lidar/Stare_01.hpl", FirstWindow::LidarScans, ""},
        {"XSection", 0, "", "", FirstWindow::CrossSection, ""},
        {"XSectionRT", 0, "", "", FirstWindow::CrossSection, ""},
        {"Sounding", 0, "/data/Merged Files/Section.CSV", "", FirstWindow::CrossSection, ""},
        // A section or lidar file named on the command line opens its own window whatever
        // start display the settings keep.
        {"Soundingram", 0, "/data/Merged Files/Section.CSV", "", FirstWindow::CrossSection, ""},
        {"Soundingram", 0, "", "/lidar/Stare_01.hpl", FirstWindow::LidarScans, ""},
        {"Fusion", 0, "", "/lidar/Stare_01.hpl", FirstWindow::LidarScans, ""},
        {"Fusion", 0, "/data/Merged Files/Section.CSV", "", FirstWindow::CrossSection, ""},
    };
    for (const Case& c : cases) {
        test::ResetStartup();
        Sys.AutoType = c.autoType;
        Sys.Autoload = "keep.raw";
        Start.TimerStart = c.timer;
        Start.SectionFile = c.section;
        Start.DopplerFile = c.doppler;
        SCOPED_TRACE(c.autoType + " " + c.section + c.doppler);
        EXPECT_EQ(ChooseFirstWindow(), c.window);
        EXPECT_EQ(Words.MSG, c.msg);
        EXPECT_EQ(Start.SoundingShown, c.window == FirstWindow::Sounding || c.window == FirstWindow::LidarScans ? -1 : 0);
        if (!c.section.empty()) {
            EXPECT_EQ(Paths.DriveFileName, c.section);
            EXPECT_EQ(Paths.DriveD, "/data/Merged Files/");
            EXPECT_EQ(Paths.DataFileName, "Section.CSV");
            // A section start from the main window's word drops its auto-load.
            if (c.autoType == "Sounding") {
                EXPECT_EQ(Sys.Autoload, "");
            }
        }
        if (!c.doppler.empty()) {
            EXPECT_EQ(Paths.DriveFileName, c.doppler);
        }
        EXPECT_EQ(Start.BatchSectionFile, c.section.empty() && c.doppler.empty() ? 0 : -1);
    }
}

TEST_F(StartupSequenceTest, TheAutoLoadFile) {
    const std::string data = root() + "/data/";
    write("data/OUN_multi.csv", "x");
    struct Case {
        std::string autoload, autoDrive, autoType, commandLine;
        std::string queue, sounding;
        bool problem;
    } cases[] = {
        {"OUN_multi.csv.multiple.12", data, "Sounding", "", "OUN_multi.csv", "12", false},
        {"OUN_multi.csv", data, "XSection", "", "OUN_multi.csv", "", false},
        {"OUN_multi.csv", "", "Sounding", "", "", "", false},  // no folder: no auto-load
        {"OUN_multi.csv", data, "Sounding", "batch,command", "", "", false},
        {"gone.raw", data, "Sounding", "", "", "", true},
    };
    for (const Case& c : cases) {
        test::ResetStartup();
        prompts.clear();
        Sys.Autoload = c.autoload;
        Sys.AutoDrive = c.autoDrive;
        Sys.AutoType = c.autoType;
        Start.CommandLine = c.commandLine;
        if (c.problem) prompts.answer(platform::answer::OK);
        TakeAutoload();
        SCOPED_TRACE(c.autoload + " " + c.autoType);
        if (c.problem) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, "Auto-Load problem");
            EXPECT_EQ(prompts.asked()[0].text,
                      "VELT can not auto-load this file because it no longer exists:\r\n\r\n" + data + "gone.raw");
            EXPECT_EQ(Sys.Autoload, "");
        }
        EXPECT_EQ(Start.LoadQueue, c.queue);
        if (!c.queue.empty()) {
            EXPECT_EQ(Start.AutoloadSounding, c.sounding);
            EXPECT_EQ(c.autoType == "Sounding" ? Paths.DriveD : Paths.DriveX, data);
        }
    }
    // A file named on the command line stays the one the main window loads, whatever the
    // auto-load entry; the window of another start display opens its auto-load itself.
    for (const char* type : {"Sounding", "XSection"}) {
        SCOPED_TRACE(type);
        test::ResetStartup();
        Sys.Autoload = "OUN_multi.csv";
        Sys.AutoDrive = data;
        Sys.AutoType = type;
        Start.LoadQueue = "named.raw";
        Start.CommandLineFolder = Paths.DriveD = "/from/the/command/line/";
        TakeAutoload();
        EXPECT_EQ(Start.LoadQueue, "named.raw");
        EXPECT_EQ(Paths.DriveD, "/from/the/command/line/");
        EXPECT_EQ(Paths.DriveX, std::string(type) == "XSection" ? data : "");
        EXPECT_EQ(Sys.Autoload, "OUN_multi.csv");
    }
}

}  // namespace
}  // namespace velt
