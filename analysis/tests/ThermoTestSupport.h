#pragma once
// Resets the state the thermodynamic routines read and write, so each test starts clean.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "analysis/EngineState.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {

// A pressure level as a test sets it: pressure (mb), temperature and dew point (deg C) and
// height (whole feet above mean sea level).
struct LevelRow {
    float P, T, Td;
    int32_t hgtFt;
};

// The pressure levels and their heights, as the analysis run leaves them for the analyses that
// read only these.
inline void SetLevels(const std::vector<LevelRow>& rows) {
    const long n = static_cast<long>(rows.size());
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.PRS.redim(n);
    Snd.TMP.redim(n);
    Snd.DPT.redim(n);
    Analysis.LvlHgt.redim(n);
    for (long i = 1; i <= n; ++i) {
        const LevelRow& r = rows[static_cast<std::size_t>(i - 1)];
        Snd.PRS(i) = r.P;
        Snd.TMP(i) = r.T;
        Snd.DPT(i) = r.Td;
        Analysis.LvlHgt(i) = r.hgtFt;
    }
}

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
