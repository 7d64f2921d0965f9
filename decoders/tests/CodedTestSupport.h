#pragma once
// A clean program state for the tests of the coded-message decoding: the sounding, the part
// lists, the load's words and the folders reset around each test; questions are scripted.

#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {

class CodedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveD = dir.path() + "/";
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    }
    void TearDown() override {
        EXPECT_FALSE(prompts.pending()) << "a scripted answer was not asked for";
        Reset();
    }
    static void Reset() {
        Snd = {};
        Analysis = {};
        Words = {};
        Modes = {};
        Paths = {};
        Index = {};
        Load = {};
        Pgm = {};
        Coded = {};
        ClearCodedParts();
    }
    TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

}  // namespace velt::test
