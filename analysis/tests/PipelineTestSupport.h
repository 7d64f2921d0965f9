#pragma once
// A clean program state for each test of the analysis run, scripted prompts that fail the test
// on any question it did not expect, and builders of small soundings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/tests/ThermoTestSupport.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SnrValue.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt::test {

struct PLevel {
    float P, T, Td;
};
struct WLevel {
    double hgtAgl;  // metres above ground
    int16_t dir;
    float spd;
};

class PipelineTest : public ThermoTest {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};

    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ThermoTest::Reset();
        Cfg = {};
        Paths = {};
        Load = {};
        Snr = {};
        Log.LogFlag = 0;
    }

    // A sounding at a station of `elevM` metres, 45 N, as a loader leaves it.
    static void SetSounding(const std::vector<PLevel>& p, const std::vector<WLevel>& w, float elevM,
                            const std::string& form = "RAW") {
        const long n = static_cast<long>(p.size()), m = static_cast<long>(w.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Snd.DPT.redim(n);
        for (long i = 1; i <= n; ++i) {
            const PLevel& l = p[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = l.P;
            Snd.TMP(i) = l.T;
            Snd.DPT(i) = l.Td;
        }
        Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(m);
        Snd.HGT.redim(m);
        Snd.DIR.redim(m);
        Snd.SPD.redim(m);
        for (long i = 1; i <= m; ++i) {
            const WLevel& l = w[static_cast<std::size_t>(i - 1)];
            Snd.HGT(i) = l.hgtAgl;
            Snd.DIR(i) = l.dir;
            Snd.SPD(i) = l.spd;
        }
        Snd.ElevM = elevM;
        Snd.ElevF = static_cast<float>(vb::RoundEven(elevM / 0.3048));
        Snd.LatDM = 45;
        Snd.LonDM = 90;
        Snd.LatHem = "N";
        Snd.LonHem = "W";
        Snd.DataForm_s = form;
        Snd.VELTNAME = "TEST.RAW";
        Snd.VELTINFO = "Test sounding";
        Paths.DataFileName = "TEST.RAW";
    }

    // A plain mid-latitude sounding at a 300 m station, winds at every level.
    static void SetPlainSounding(const std::string& form = "RAW") {
        SetSounding({{980, 20, 12}, {950, 18, 10}, {900, 14, 6}, {850, 10, 2}, {700, 0, -10}, {500, -15, -30},
                     {400, -25, -40}, {300, -40, -55}, {200, -55, -70}},
                    {{0, 180, 10}, {500, 200, 20}, {1500, 220, 30}, {3000, 240, 40}, {6000, 260, 60}}, 300, form);
    }

    // The plain sounding with its surface at P1 mb (the plain levels above it follow) and the
    // station at elevM metres.
    static void SetSurfaceSounding(float P1, float elevM, const std::string& form = "RAW") {
        std::vector<PLevel> p{{P1, 20, 12}};
        for (PLevel l : std::vector<PLevel>{{950, 18, 10}, {900, 14, 6}, {850, 10, 2}, {700, 0, -10}, {500, -15, -30},
                                            {400, -25, -40}, {300, -40, -55}, {200, -55, -70}, {150, -58, -75}})
            if (l.P < P1 - 10) p.push_back(l);
        SetSounding(p, {{0, 180, 10}, {500, 200, 20}, {1500, 220, 30}}, elevM, form);
    }
};

}  // namespace velt::test
