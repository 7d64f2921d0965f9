// A batch input named without its folder, as a command line typed in the data folder gives it:
// the run reads it from the working folder, which becomes the data folder of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "automation/batch/BatchConfig.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class InputFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        fs::create_directories(dir.file("data"));
        fs::create_directories(dir.file("user"));
        Paths.DriveUser = Paths.DriveConfigs = dir.file("user") + "/";
        Paths.DriveP = dir.path() + "/";
        kept = fs::current_path();
        fs::current_path(dir.file("data"));
    }
    void TearDown() override {
        fs::current_path(kept);
        Reset();
    }
    static void Reset() {
        Sys = {};
        Paths = {};
        Words = {};
        Modes = {};
        Start = {};
        Batch = {};
        TimerForm = {};
        Draw = {};
        Layout = {};
        BatchWindows = {};
    }

    test::TempDir dir;
    fs::path kept;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(InputFolderTest, AFileNamedWithoutItsFolderIsTheWorkingFoldersFile) {
    dir.write("data/one.raw", "one.raw");
    Sys.DownloadLocation_s = "PC";
    Sys.StartMode_s = "Now";
    Sys.DownloadDisplay_s = "None";
    Batch.DownloadFilename_s = "one.raw";
    Start.CommandLine = "one.raw,SOUNDING/F";
    SetDownloadTimerActive(true);
    Modes.DownloadMode = -1;
    // No drawing surface: the run stops at its first drawing, after the input is placed.
    EXPECT_NO_THROW(DownloadTimerData());
    const std::string data = fs::canonical(dir.file("data")).string() + "/";
    EXPECT_EQ(Paths.DriveD, data) << "the outputs would go beside the program instead";
    EXPECT_EQ(Paths.DataFileName, data + "one.raw");
    EXPECT_EQ(Start.LoadQueue, "one.raw");
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace velt
