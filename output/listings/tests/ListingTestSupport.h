#pragma once
// What the listing tests share: a user and a configuration folder of their own, the state reset
// between cases, and the Norman sounding of 2011-05-22 12Z (its RAW conversion among our
// fixtures: 70 levels from 966 to 100 mb, winds at the same levels) loaded and analysed.

#include <gtest/gtest.h>

#include <string>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "output/listings/ListingState.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {

class ListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveUser = user.path() + "/";
        Paths.DriveConfigs = config.path() + "/";
        // A settings save also writes their summary into the all-users folder.
        Paths.DriveAllUsers = config.path() + "/";
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Words = {};
        Paths = {};
        Snd = {};
        Analysis = {};
        Engine = {};
        Pgm = {};
        Cfg = {};
        Index = {};
        List = {};
    }

    // The Norman sounding, analysed; PressureFormat and StandardLevels as the window sets them.
    void LoadNorman() {
        Paths.DriveFileName = Fixture("golden/oun_2011052212.raw");
        LoadRAW("");
        Snd.VELTNAME = Paths.DataFileName = "oun_2011052212.raw";
        Index.NumVelts = 1;
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        ASSERT_EQ(Snd.PresLvl, 70);
        List.PressureFormat = PressureFormatOf();
        BuildStandardLevels();
    }

    // The merged level at pressure P (0 when none).
    static long LevelAt(float P) {
        for (long i = 1; i <= Analysis.AllLvl; ++i)
            if (Analysis.AllPRS(i) == P) return i;
        return 0;
    }

    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    TempDir user, config;
};

}  // namespace velt::test
