#pragma once
// Resets the state the thermodynamic routines read and write, so each test starts clean.

#include <gtest/gtest.h>

#include "analysis/EngineState.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {

class ThermoTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Snd = {};
        Analysis = {};
        Engine = {};
        Pgm = {};
        Words = {};
        Modes = {};
    }
};

}  // namespace velt::test
