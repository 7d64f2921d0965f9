// Starting outside programs on the real program starter: the wait, its checkpoints, and the
// companion program's two notices.

#include "core/OutsidePrograms.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"

namespace velt {
namespace {

using test::ReadAll;
using test::TempDir;

// Moves on by one character after each find, so overlapping matches would count separately; the
// checkpoint texts searched for here cannot overlap.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// Log, Words and Outside are shared by the whole process, so each test starts from cleared ones.
// The order of the members matters: services takes its folder from dir, and use, declared last, is
// destroyed first, while the services it refers to still exist.
class OutsidePrograms : public ::testing::Test {
protected:
    void SetUp() override {
        Log = {};
        Words = {};
        Outside = {};
    }
    void TearDown() override { Log = {}; }
    // -1 is Visual Basic's True. The folder carries its closing slash, and LogText looks for the
    // log in the same folder.
    void LogOn() {
        Log.LogFlag = -1;
        Log.DriveLog = dir.path() + "/";
        Log.LogLine = 32000;
    }
    std::string LogText() const { return ReadAll(dir.file(std::string(kLogFileName))); }

    TempDir dir;
    platform::QtServices services{dir.path() + "/"};
    platform::ScopedServices use{services};
};

TEST_F(OutsidePrograms, WaitsForTheProgramAndLogsEachPoll) {
    LogOn();
    // A program that ends at once is seen ended by the first poll: one poll checkpoint.
    ShellAndWait({"true", {}, ""});
    EXPECT_EQ(Outside.test, 1);
    std::string once = LogText();
    EXPECT_NE(once.find("TimerCode:ShellAndWait:200  lPid ="), std::string::npos);
    EXPECT_NE(once.find("TimerCode:ShellAndWait:500  lHnd ="), std::string::npos);
    EXPECT_EQ(Count(once, "TimerCode:ShellAndWait:400"), 1);

    ShellAndWait({"sleep", {"1"}, ""});
    EXPECT_EQ(Outside.test, 1);
    // The log still holds the first program's single poll, which is taken off. One second with 9
    // to 12 polls means a poll about every 100 ms.
    const int polls = Count(LogText(), "TimerCode:ShellAndWait:400") - 1;
    EXPECT_GE(polls, 9);
    EXPECT_LE(polls, 12);
}

TEST_F(OutsidePrograms, AMissingProgramLeavesZeroAndLogsOnlyTheFirstCheckpoint) {
    LogOn();
    // A value the call could not leave by chance: the 0 below proves that the failed start wrote
    // it.
    Outside.test = 7;
    ShellAndWait({dir.file("no-such-program"), {"-x"}, ""});
    EXPECT_EQ(Outside.test, 0);
    std::string log = LogText();
    EXPECT_NE(log.find("TimerCode:ShellAndWait:100"), std::string::npos);
    for (const char* later : {":200", ":300", ":400", ":500"})
        EXPECT_EQ(log.find(std::string("TimerCode:ShellAndWait") + later), std::string::npos) << later;
}

TEST_F(OutsidePrograms, ArgumentsReachTheProgramAsTheyStandAndItsOutputItsFile) {
    // What would be a second command to a shell reaches the program as one argument.
    const std::string out = dir.file("out put.txt");
    const std::string victim = dir.write("x", "keep");
    // printf itself turns the backslash and n into a line end. Through a shell, the semicolon
    // would start an rm that deletes the file x, and the blank in the output's name would split
    // it.
    ShellAndWait({"printf", {"[%s]\\n", "a; rm " + victim}, out});
    EXPECT_EQ(Outside.test, 1);
    EXPECT_EQ(ReadAll(out), "[a; rm " + victim + "]\n");
    EXPECT_TRUE(std::filesystem::exists(victim));
}

// A starter that starts the program but cannot wait for it.
class LostWaitServices : public platform::RecordingServices {
public:
    platform::ProgramRun StartProgram(const platform::ProgramStart&) override {
        platform::ProgramRun run;
        run.started = true;
        run.pid = 4242;
        return run;  // neither ended nor timed out: the wait failed
    }
};

TEST_F(OutsidePrograms, AFailedWaitIsNotReportedAsTheEnd) {
    // Installed over the fixture's real starter for this test only. Its run says started but not
    // ended, and the result must then be 0, not the 1 of a finished program.
    LostWaitServices lost;
    platform::ScopedServices useLost(lost);
    ShellAndWait({"ncdump", {"data.nc"}, ""});
    EXPECT_EQ(Outside.test, 0);
}

// Runs against a recorder that notes requests instead of starting programs. Paths.DriveP is shared
// too, so the old folder is put back after each test.
class Companion : public ::testing::Test {
protected:
    void SetUp() override {
        Words = {};
        Outside = {};
        keptFolder = Paths.DriveP;
        Paths.DriveP = dir.path() + "/";
    }
    void TearDown() override { Paths.DriveP = keptFolder; }
    // The file needs its execute bits to be started as a program; dir.write alone does not promise
    // them.
    std::string MakeExecutable(const std::string& name, const std::string& script) {
        std::string p = dir.write(name, script);
        ::chmod(p.c_str(), 0755);
        return p;
    }

    TempDir dir;
    std::string keptFolder;
    platform::RecordingServices recorder;
    platform::ScopedServices use{recorder};
    platform::ScriptedPrompts prompts;
};

TEST_F(Companion, RunningCopyIsNoticedAndNothingStarts) {
    // With the executable in place, the notice can only come from the running title, not from a
    // missing file.
    MakeExecutable("corvel", "#!/bin/sh\n");
    recorder.runningTitles = {"Corvel"};
    platform::SetPrompts(&prompts);
    prompts.answer(platform::answer::OK);
    StartCompanionProgram("Corvel", "");
    // Taken out before the first ASSERT, which leaves the test at once on failure and would leave
    // a pointer to prompts that die with the fixture.
    platform::SetPrompts(nullptr);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Corvel is already running.");
    EXPECT_EQ(prompts.asked()[0].title, "Program Notice");
    // rfind from position 0 matches only at the start, so this asks whether a request begins with
    // StartProgram.
    for (const std::string& r : recorder.requests) EXPECT_EQ(r.rfind("StartProgram", 0), std::string::npos) << r;
    EXPECT_EQ(Outside.test, 0);
}

TEST_F(Companion, MissingExecutableNamesItsFullPathOnItsOwnLine) {
    platform::SetPrompts(&prompts);
    prompts.answer(platform::answer::OK);
    StartCompanionProgram("Corvel", "");
    platform::SetPrompts(nullptr);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Missing program file");
    EXPECT_EQ(prompts.asked()[0].text, "The below program file can not be found:\r\n\r\n   " + dir.path() +
                                           "/corvel\r\n\r\nContact NIV for assistance.");

    // Nobody answers in the merge utility's timer cycle: the text is stored, no box.
    Words = {};
    // The count of boxes stays at the one from the first call; the notice goes to StoredError,
    // with the flag set to -1.
    StartCompanionProgram("Corvel", "", CompanionNotices::Quiet);
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(Words.StoredError.find("/corvel"), std::string::npos);
    EXPECT_EQ(Words.ErrorFlag, -1);
}

TEST_F(Companion, StartsTheLowerCaseExecutableWithItsArgumentsAsOneArgument) {
    const std::string out = dir.file("seen.txt");
    // The script writes the number of its arguments and then each argument, with a bar after each.
    // "1|" at the front therefore proves that the comma, the blank and the semicolon split
    // nothing.
    MakeExecutable("corvel", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + out + "\"\n");
    platform::QtServices real(dir.path() + "/");
    platform::ScopedServices useReal(real);
    StartCompanionProgram("Corvel", " Time-Section,/data/a; rm x");
    EXPECT_GT(Outside.test, 0);
    // The script may still be running when the call returns, so the file is looked at up to 100
    // times, 20 ms apart, before the comparison.
    for (int i = 0; i < 100 && ReadAll(out).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadAll(out), "1|Time-Section,/data/a; rm x|");
}

}  // namespace
}  // namespace velt
