/*
 * Checks the export window on its own: what its main button does with and without a loaded
 * sounding, how it refuses a bad range, and which format has no options dialog. The fixture clears
 * the shared program state and points every folder path at a temporary directory, so files land
 * there. Tests fill Index and Snd before loading the window, queue the answers to the boxes they
 * expect, and then read back the questions asked, the files and Dump.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CoreHooks.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/ClassicReports.h"
#include "output/export/ClassicRun.h"
#include "output/export/DumpOptions.h"
#include "output/ui/DataDumpForm.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

class DataDumpWindowTest : public ::testing::Test {
protected:
    // The reset comes first because it also empties Paths; the folders set before it would be
    // lost. Each path ends in a slash so that a file name can be appended directly.
    void SetUp() override {
        Reset();
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveP = dir.path() + "/";
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveAllUsers = dir.path() + "/";
        Paths.SettingsWritable = -1;
        Paths.ServerPC = -1;
        RegisterDataDumpWindow();
        // No file hand-over is pending when the system settings are saved.
        CoreHooks.TakeHandOverFolder = [] { return std::string(); };
    }
    // Unloads the window while the state it was opened on still stands, and clears that state only
    // afterwards.
    void TearDown() override {
        platform::Forms::Unload("DataDump");
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        Words = {};
        Modes = {};
        Sys = {};
        Snd = {};
        Index = {};
        Paths = {};
        Dump = {};
        DumpRun = {};
    }
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

// Index is empty after the reset, so no sounding counts as loaded: the button reads "Save", the
// first sounding option is disabled, and a click writes the options file and closes the window
// without asking anything.
TEST_F(DataDumpWindowTest, WithoutASoundingTheButtonOnlySavesTheOptions) {
    auto& f = platform::Forms::Load<DataDumpForm>("DataDump");
    EXPECT_EQ(f.windowTitle().toStdString(), " Export Data File . . .");
    EXPECT_EQ(f.SSCommand2->text().toStdString(), "Save");
    EXPECT_FALSE(f.SSOption1->isEnabled());
    // Opening wrote the default options file.
    EXPECT_TRUE(vb::FileExists(dir.file("VELT0.DDD")));
    // Loading has already written this file. Without removing it, the check after the click would
    // pass even if the click saved nothing.
    std::remove(dir.file("VELT0.DDD").c_str());
    f.SSCommand2_Click();
    EXPECT_TRUE(vb::FileExists(dir.file("VELT0.DDD")));
    EXPECT_FALSE(platform::Forms::IsLoaded("DataDump"));
    EXPECT_EQ(Pgm.AutoDirUpdate, 0);
    EXPECT_TRUE(prompts.asked().empty());
}

// Three ways to be invalid with three soundings: a start after the end (3 to 2), text that is no
// number, and an end beyond the last sounding (4). Each gives the same message, titled with the
// sounding's file name.
TEST_F(DataDumpWindowTest, AnInvalidRangeKeepsTheWindowOpen) {
    struct Case {
        const char *from, *to;
    } cases[] = {{"3", "2"}, {"x", "2"}, {"1", "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        // Set before loading, since the window takes the upper limit from here: the second box is
        // expected to show " 3", with a leading space.
        Index.NumVelts = 3;
        Snd.VELTNAME = "AUM00011035_first3.txt";
        auto& f = platform::Forms::Load<DataDumpForm>("DataDump");
        EXPECT_TRUE(f.SSOption2->isChecked() || f.SSOption1->isChecked());
        f.SSOption5->click();
        EXPECT_EQ(f.Text2->text().toStdString(), " 3");
        f.Text1->setText(c.from);
        f.Text2->setText(c.to);
        prompts.clear();
        prompts.answer(1);
        f.SSCommand2_Click();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked().at(0).text, "Selected sounding range is not valid.");
        EXPECT_EQ(prompts.asked().at(0).title, "AUM00011035_first3.txt");
        EXPECT_TRUE(platform::Forms::IsLoaded("DataDump"));
        // The refusal left the window open, so it is unloaded here to let the next case start from
        // a new one.
        platform::Forms::Unload("DataDump");
    }
}

// The options button answers with a message box instead of opening a dialog, so one queued answer
// is enough for the click to return.
TEST_F(DataDumpWindowTest, TheOldDosFormatHasNoOptionsDialog) {
    Index.NumVelts = 1;
    auto& f = platform::Forms::Load<DataDumpForm>("DataDump");
    f.SSOption4->click();
    EXPECT_EQ(Dump.DumpFileOption, 2);
    prompts.answer(1);
    f.SSCommand1_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked().at(0).title, "DOS format limitation");
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(DataDumpWindowTest, TheVideoIsAskedOfTheWebAddressService) {
    // Records requests instead of carrying them out, so no browser opens. Comparing the whole list
    // also proves that the click made exactly one request.
    platform::RecordingServices services;
    platform::ScopedServices use{services};
    auto& f = platform::Forms::Load<DataDumpForm>("DataDump");
    f.SSCommand6->click();
    EXPECT_EQ(services.requests,
              (std::vector<std::string>{"OpenWebAddress https://www.example.com/velt/videos/ExportingStandardMethod.mp4"}));
}

}  // namespace
}  // namespace velt
