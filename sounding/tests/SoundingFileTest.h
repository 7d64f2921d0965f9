#pragma once
// A clean program state for the tests of the sounding files: every group the readers and
// writers touch is reset before and after each test, a scratch folder serves as the user and
// data folder, questions are scripted and the progress panel records what it is told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/tests/PanelRecorder.h"

namespace velt::test {

class SoundingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveD = dir.path() + "/";
        // A settings save also writes the configuration summary into the all-users folder, and
        // a few failures are written to the log file even while the log is off.
        Paths.DriveAllUsers = dir.path() + "/";
        Log.DriveLog = dir.path() + "/";
        Progress.ProgressForm = &panel;
    }
    void TearDown() override {
        EXPECT_FALSE(prompts.pending()) << "a scripted answer was not asked for";
        Reset();
    }
    static void Reset() {
        // All of the current sounding, with what its readers keep beside it (positions, times,
        // the dropsonde mark).
        ClearData();
        Snd = {};
        Analysis = {};
        Words = {};
        Modes = {};
        Paths = {};
        Index = {};
        Load = {};
        Progress = {};
        RawSave = {};
        Proc = {};
        Log = {};
        Pgm = {};
    }
    // The diagnostic log switched on into the scratch folder; its text so far.
    void LogOn() {
        Log.LogFlag = -1;
        Log.DriveLog = dir.path() + "/";
    }
    std::string LogText() const { return ReadAll(dir.file("veltlog.txt")); }

    TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
    PanelRecorder panel;
};

// Cloud layers of the current sounding, heights in feet.
struct CloudLayer {
    std::string type, amount;
    int32_t base = 0, top = 0;
};
inline void SetClouds(const std::vector<CloudLayer>& layers) {
    const long c = static_cast<long>(layers.size());
    Snd.CloudCount = static_cast<int16_t>(c);
    for (auto* a : {&Snd.CloudType, &Snd.CloudAmount}) a->redim(c);
    Snd.CloudBase.redim(c);
    Snd.CloudTop.redim(c);
    for (long i = 1; i <= c; ++i) {
        const CloudLayer& l = layers[static_cast<std::size_t>(i - 1)];
        Snd.CloudType(i) = l.type;
        Snd.CloudAmount(i) = l.amount;
        Snd.CloudBase(i) = l.base;
        Snd.CloudTop(i) = l.top;
    }
}

// The values of a level array from index 1 to its upper bound.
template <typename T>
std::vector<T> Levels(const vb::Array<T>& a, long count) {
    std::vector<T> out;
    for (long i = 1; i <= count; ++i) out.push_back(a(i));
    return out;
}

}  // namespace velt::test
