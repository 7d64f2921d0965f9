// The screen measure, the work-file clean-up, the batch snapshot and the console prompts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/BatchSnapshot.h"
#include "app/startup/CommandLine.h"
#include "app/startup/ConsolePrompts.h"
#include "app/startup/ProgramConstants.h"
#include "app/startup/WorkFiles.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"

namespace fs = std::filesystem;

namespace velt {
namespace {

using test::StartupTest;

TEST(ScreenMeasure, RatiosOfTheScreen) {
    struct Case {
        int w, h;
        int16_t autoAdjust;
        bool testMode;
        float ws, fontRatio;
        int16_t small;
    } cases[] = {
        {1024, 768, -1, false, 1, 1, 0},
        {1366, 768, -1, false, 1366.0f / 1024, 1366.0f / 1024, 0},  // not in the table: ws
        {1024, 600, -1, false, 1 / 0.78125f, 1 / 0.78125f, -1},
        {1280, 1024, -1, false, 1, 1.3f, 0},
        {1280, 1024, 0, false, 1, 0.9f, 0},  // the user's own ratio
        {1920, 1080, -1, false, (1920.0f / 1024) / (1080.0f / 768), 1.4f, 0},
        {800, 720, -1, false, 1, 1, -1},  // ws is never below 1, nor the ratio that follows it
        {1600, 1200, -1, false, 1, 1.5f, 0},
        {1366, 768, -1, true, 1, 1, 0},
    };
    for (const Case& c : cases) {
        ScreenFacts f;
        f.widthPixels = c.w;
        f.heightPixels = c.h;
        const ScreenMetrics m = MeasureScreen(f, c.autoAdjust, 0.9f, c.testMode);
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(m.Resolution, c.w);
        EXPECT_FLOAT_EQ(m.ws, c.ws);
        EXPECT_FLOAT_EQ(m.FontRatio, c.fontRatio);
        EXPECT_EQ(m.SmallScreen, c.small);
    }
}

class WorkFilesTest : public StartupTest {};

TEST_F(WorkFilesTest, ExactlyTheListedWorkFilesGo) {
    Paths.DriveUser = user();
    Paths.DriveD = root() + "/data/";
    std::vector<std::string> gone, kept;
    for (std::string_view f : kUserWorkFiles) gone.push_back(write("user/" + std::string(f), "x"));
    for (std::string_view f : kForecastWorkFiles)
        gone.push_back(write("user/ForecastHodoFilesVELT/" + std::string(f), "x"));
    gone.push_back(write("data/MiniVELT", "x"));
    for (const char* f : {"user/Header.Dat", "user/HeaderX.Dat", "user/Batch.txt", "user/ForecastHodoFilesVELT/keep.txt",
                          "data/OUN.raw", "user/datm.lst", "data/MiniVELT.raw"})
        kept.push_back(write(f, "x"));
    SecurityChecker();
    for (const auto& f : gone) EXPECT_FALSE(fs::exists(f)) << f;
    for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::is_directory(user("ForecastHodoFilesVELT")));

    // Nothing there: nothing happens, nothing is said.
    SecurityChecker();
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(WorkFilesTest, TheFirstFileThatCannotGoEndsTheCleanUpQuietly) {
    Paths.DriveUser = user();
    write("user/DATM.LST", "x");
    fs::create_directories(user("retrieve.dat"));  // cannot be removed as a file
    const std::string later = write("user/Interactive.dat", "x");
    SecurityChecker();
    EXPECT_FALSE(fs::exists(user("DATM.LST")));
    EXPECT_TRUE(fs::exists(later));
    EXPECT_TRUE(prompts.asked().empty());
}

class BatchSnapshotTest : public StartupTest {};

TEST_F(BatchSnapshotTest, SevenRecordsOfTheBatchSettings) {
    Paths.DriveUser = user();
    Sys.Autoload = "OUN.raw";
    Sys.AutoDrive = "/data/";
    Sys.AutoloadHeader = "OUN 22 May";
    Modes.TimerActive = -1;
    Sys.PrintDecoded = -1;
    Sys.SeparateFiles = -1;
    Sys.EmailOnAlert = -1;
    Sys.FTPSavedFile2 = -1;
    Sys.DownloadEncodeGSD_TF = -1;
    ASSERT_TRUE(WriteBatchSnapshot());
    EXPECT_EQ(test::ReadAll(user("Batch.txt")),
              "\"OUN.raw\",\"/data/\",\"Sounding\",\"OUN 22 May\"\r\n"
              "\"PC\",\"Timer\",#TRUE#,#TRUE#\r\n"
              "#FALSE#,\"Display\",\"None\"\r\n"
              "#FALSE#,#FALSE#,#FALSE#\r\n"
              "#FALSE#,\"same\",#TRUE#\r\n"
              "#FALSE#,#FALSE#,#FALSE#,#TRUE#\r\n"
              "#TRUE#\r\n");

    Paths.DriveUser = root() + "/no such folder/";
    prompts.answer(platform::answer::OK);
    EXPECT_FALSE(WriteBatchSnapshot());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Batch & Timer properties");
}

TEST(ConsolePrompts, BoxesArePrintedAndAnsweredByTheirDefaultButton) {
    test::TempDir dir;
    const std::string path = dir.file("err.txt");
    std::FILE* out = std::fopen(path.c_str(), "w+");
    ASSERT_NE(out, nullptr);
    ConsolePrompts console(out);
    EXPECT_EQ(console.MsgBox("First line\r\n\r\nTemperature 20 \xB0" "C", platform::style::YesNo, "A title"),
              platform::answer::Yes);
    EXPECT_EQ(console.PasswordBox("", "Please enter the Password"), std::nullopt);
    std::fclose(out);
    const std::string printed = test::ReadAll(path);
    EXPECT_NE(printed.find("velt: A title\nFirst line\n\nTemperature 20 \xC2\xB0" "C\n"), std::string::npos);
    EXPECT_NE(printed.find("velt: Please enter the Password\n"), std::string::npos);
    EXPECT_EQ(console.asked().size(), 2u);
}

// A reader's notice for each line of a long file: printed once with how many times it came; a
// box that only comes once is printed as it is, and a box between two runs of one ends the first.
TEST(ConsolePrompts, ABoxGivenAgainInARowIsPrintedOnceWithItsCount) {
    test::TempDir dir;
    const std::string path = dir.file("err.txt");
    std::FILE* out = std::fopen(path.c_str(), "w+");
    ASSERT_NE(out, nullptr);
    ConsolePrompts console(out);
    const std::string wind = "Some wind data have no Pressure or Height values.";
    for (int i = 0; i < 2135; ++i) console.MsgBox(wind, platform::style::Information, "Data Problem");
    console.MsgBox("Data file is corrupt.", platform::style::Information, "Data Problem");
    console.MsgBox(wind, platform::style::Information, "Data Problem");
    console.MsgBox(wind, platform::style::Information, "Data Problem");
    console.Flush();
    std::fclose(out);
    const std::string printed = test::ReadAll(path);
    EXPECT_EQ(printed, "velt: Data Problem\n" + wind + "\n" +
                           "velt: the message above came 2135 times in all; it is printed once.\n"
                           "velt: Data Problem\nData file is corrupt.\n"
                           "velt: Data Problem\n" + wind + "\n" +
                           "velt: the message above came 2 times in all; it is printed once.\n");
    EXPECT_EQ(console.asked().size(), 2138u);
}

// Where there is a display, a refused command line shows its box to the person at the screen,
// who answers it, and prints the same lines on the error output as a run without a display.
TEST(EchoedPrompts, ARefusedCommandLineIsShownAndPrintedAsWithoutADisplay) {
    test::TempDir dir;
    const std::string line = "/data/OUN 2011.txt,SOUNDING/F";
    auto printed = [&](bool display, platform::ScriptedPrompts& person) {
        const std::string path = dir.file(display ? "shown.txt" : "console.txt");
        std::FILE* out = std::fopen(path.c_str(), "w+");
        EXPECT_NE(out, nullptr);
        {
            ConsolePrompts console(out);
            EchoedPrompts echoed(person, console);
            platform::ScopedPrompts installed(display ? static_cast<platform::Prompts&>(echoed) : console);
            test::ResetStartup();
            Start.CommandLine = line;
            EXPECT_THROW(ParseCommandLine(), ProgramHalt);
        }
        std::fclose(out);
        test::ResetStartup();
        return test::ReadAll(path);
    };
    platform::ScriptedPrompts person;
    person.answer(platform::answer::OK);
    const std::string withDisplay = printed(true, person);
    platform::ScriptedPrompts nobody;
    EXPECT_EQ(withDisplay, printed(false, nobody));
    EXPECT_NE(withDisplay.find("velt: VELT Command line error\nBlanks are not allowed within the command line text...\n\n" +
                               line + "\n"),
              std::string::npos)
        << withDisplay;
    ASSERT_EQ(person.asked().size(), 1u);
    EXPECT_EQ(person.asked()[0].title, "VELT Command line error");
    EXPECT_FALSE(person.pending()) << "the person answered the box";
}

// An FTP list that cannot be read, where there is a display: nobody waits at its box. The text
// is printed as without a display, and the start ends with the status of a halted start.
TEST(EchoedPrompts, AnFtpListThatCannotBeReadIsPrintedWithoutABox) {
    test::TempDir dir;
    const std::string line = "FTP," + dir.file("no_such_list.txt");
    auto printed = [&](bool display, platform::ScriptedPrompts& person) {
        const std::string path = dir.file(display ? "shown.txt" : "console.txt");
        std::FILE* out = std::fopen(path.c_str(), "w+");
        EXPECT_NE(out, nullptr);
        {
            ConsolePrompts console(out);
            EchoedPrompts echoed(person, console);
            platform::ScopedPrompts installed(display ? static_cast<platform::Prompts&>(echoed) : console);
            test::ResetStartup();
            Start.CommandLine = line;
            try {
                ParseCommandLine();
                ADD_FAILURE() << "the start went on";
            } catch (const ProgramHalt& halt) {
                EXPECT_EQ(halt.exitCode, exitcode::Halted);
            }
        }
        std::fclose(out);
        test::ResetStartup();
        return test::ReadAll(path);
    };
    // Nothing is queued: a box shown to the person fails the test.
    platform::ScriptedPrompts person;
    const std::string withDisplay = printed(true, person);
    platform::ScriptedPrompts nobody;
    EXPECT_EQ(withDisplay, printed(false, nobody));
    EXPECT_NE(withDisplay.find("velt: FTP list problem\nThe FTP list file could not be read:"), std::string::npos)
        << withDisplay;
    EXPECT_TRUE(person.asked().empty()) << person.asked()[0].text;
}

}  // namespace
}  // namespace velt
