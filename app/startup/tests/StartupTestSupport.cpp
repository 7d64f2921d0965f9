/*
 * Gives each start-up test its own small machine and takes it away again. SetUp clears the shared
 * state, makes five folders under the scratch root, copies the shipped files into the program
 * folder and points the environment at the rest. TearDown puts the environment back and clears the
 * state, so nothing passes to the next test in the process.
 */
#include "app/startup/tests/StartupTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "app/startup/StartPassword.h"
#include "app/startup/SupportFiles.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/tests/SettingsTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/SoundingIndex.h"

namespace fs = std::filesystem;

namespace velt::test {

namespace {
const char* const kEnv[5] = {"HOME", "VELT_USER_DIR", "VELT_ALLUSERS_DIR", "VELT_CONFIG_DIR", "XDG_DATA_HOME"};
}

void ResetStartup() {
    ResetAllSettings();
    Paths = {};
    Start = {};
    Support = {};
    StartPassword = {};
    System = {};
    Index = {};
    Analysis = {};
}

void StartupTest::SetUp() {
    ResetStartup();
    for (const char* sub : {"prog", "user", "all", "conf", "home"}) fs::create_directories(root() + "/" + sub);
    fs::copy(std::string(VELT_SOURCE_DIR) + "/share", prog(), fs::copy_options::recursive);
    Paths.DriveP = prog();
    // What is written to the log file before a log folder is chosen stays in the scratch folder.
    Log.DriveLog = prog();
    // Matched to kEnv by index. The empty last entry means unset, so XDG_DATA_HOME from the
    // developer's session cannot decide the user folder.
    const std::string values[5] = {home(), user(), all(), conf(), ""};
    for (int i = 0; i < 5; ++i) {
        const char* old = std::getenv(kEnv[i]);
        hadEnv_[i] = old != nullptr;
        // Copied now, because the setenv below may invalidate the pointer from getenv.
        if (old) oldEnv_[i] = old;
        if (values[i].empty()) unsetenv(kEnv[i]);
        else setenv(kEnv[i], values[i].c_str(), 1);
    }
}

void StartupTest::TearDown() {
    EXPECT_FALSE(prompts.pending()) << "an answer queued for a question that was not asked";
    for (int i = 0; i < 5; ++i) {
        if (hadEnv_[i]) setenv(kEnv[i], oldEnv_[i].c_str(), 1);
        else unsetenv(kEnv[i]);
    }
    ResetStartup();
}

FolderPlaces StartupTest::places() const { return FolderPlaces{user(), all(), conf(), home()}; }

}  // namespace velt::test
