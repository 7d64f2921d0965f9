#pragma once
// Set-up shared by the tests of the diagram build: every state the build reads back to its
// start, the program folder pointing at the shipped files (share/), scratch folders for the
// work files, the generated curve tables made once per test program, and helpers that load
// and analyse the bundled sample sounding or a small made-up one.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLayers.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawColors.h"
#include "diagram/FrontResults.h"
#include "diagram/Grids.h"
#include "diagram/HeightAxes.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/SequencePlot.h"
#include "diagram/tests/DrawFixture.h"
#include "sounding/AnalysisState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {

inline const std::string kShareDir = std::string(VELT_SOURCE_DIR) + "/share/";

// The generated VELT.SAT and VELT.WET, made once for the whole test program.
inline const std::string& TableFolder() {
    static TempDir dir;
    static const std::string folder = [] {
        Paths.DriveAllUsers = dir.path() + "/";
        Paths.ServerPC = -1;
        MakeWETFile();
        MakeSATFile();
        return dir.path() + "/";
    }();
    return folder;
}

// The calls of a recording surface, read back.
// Colours come back with the recording's six digits.
struct PrintCall {
    std::string text;
    double x = 0, y = 0;
    long colour = 0;
};
struct LineCall {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    long colour = 0;
    std::string shape;  // "", "Box" or "FilledBox"
};

inline std::vector<PrintCall> PrintCalls(const platform::RecordingSurface& s) {
    std::vector<PrintCall> out;
    for (const std::string& c : CallsOf(s, "Print")) {
        const std::size_t open = c.find('"'), close = c.rfind('"');
        PrintCall p;
        p.text = c.substr(open + 1, close - open - 1);
        double colour = 0;
        std::sscanf(c.c_str() + close + 1, " at %lf %lf c=%lf", &p.x, &p.y, &colour);
        p.colour = static_cast<long>(colour);
        out.push_back(p);
    }
    return out;
}

inline std::vector<LineCall> LineCalls(const platform::RecordingSurface& s) {
    std::vector<LineCall> out;
    for (const std::string& c : CallsOf(s, "Line")) {
        LineCall l;
        char shape[16] = {0};
        double colour = 0;
        const int n = std::sscanf(c.c_str(), "Line %lf %lf %lf %lf c=%lf %15s", &l.x1, &l.y1, &l.x2, &l.y2, &colour, shape);
        l.colour = static_cast<long>(colour);
        if (n == 6 && shape[0] != 'w') l.shape = shape;
        out.push_back(l);
    }
    return out;
}

// The texts printed, in order.
inline std::vector<std::string> Texts(const platform::RecordingSurface& s) {
    std::vector<std::string> out;
    for (const PrintCall& p : PrintCalls(s)) out.push_back(p.text);
    return out;
}

inline void ResetDiagramState() {
    ResetDrawing();
    Analysis = {};
    Engine = {};
    // What the analysis leaves of the fronts it found, which the front layer reads.
    FrontLayers = {};
    FrontResults = {};
    Display = {};
    DiagramLayers = {};
    Refs = ReferenceData{};
    Grid = {};
    HeightAxis = {};
    PlotState = {};
    SequenceState = {};
    Index = {};
    Paths = {};
    Sys = {};
    Hodo = {};
    Progress = {};
    ReverseColors();
}

// Clean state, the program folder on share/, the scratch folder as user and configuration
// folder, the tables loaded (the reference sounding, the standard atmosphere, the curves).
class DiagramTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        const std::string tables = TableFolder();
        ResetDiagramState();
        Draw.DrawSurface = &screen;
        Paths.DriveP = kShareDir;
        Paths.DriveAllUsers = tables;
        Paths.DriveUser = scratch.path() + "/";
        Paths.DriveConfigs = scratch.path() + "/";
        Curves();
        Words = {};
    }
    void TearDown() override {
        ResetDiagramState();
        DrawTest::TearDown();
    }

    // The layout of an empty screen build: 1050 to 100 mb, -30 to 30 deg C.
    static void StandardLayout() {
        Layout.DiagLeft = 1300;
        Layout.DiagWidth = Layout.DiagFrameWidth = 3970;
        Layout.DiagTop = 120;
        Layout.DiagHeight = 4380;
        Layout.DiagBottom = 4500;
        Layout.MBbase = 1050;
        Layout.BottomMB = 1050;
        Layout.HeightScaleX = 5730;
        Cfg.MBLimit = 100;
        Cfg.TempMin = -30;
        Cfg.TempMax = 30;
        Layout.TempScaleX = 3970.0f / 60;
    }

    // A made-up sounding of the pressures and heights (whole feet above mean sea level)
    // given, 10 deg C at every level.
    static void SmallSounding(const std::vector<float>& prs, const std::vector<int32_t>& feet) {
        const long n = static_cast<long>(prs.size());
        Snd.VELTNAME = "SMALL.RAW";
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Snd.DPT.redim(n);
        Analysis.LvlHgt.redim(n);
        for (long i = 1; i <= n; ++i) {
            Snd.PRS(i) = prs[static_cast<std::size_t>(i - 1)];
            Snd.TMP(i) = 10;
            Snd.DPT(i) = 5;
            Analysis.LvlHgt(i) = feet[static_cast<std::size_t>(i - 1)];
        }
    }

    // The bundled sample, loaded and analysed.
    void LoadSample() {
        Paths.DriveFileName = kShareDir + "SAMPLE.RAW";
        LoadRAW("");
        Snd.VELTNAME = "SAMPLE.RAW";
        Paths.DataFileName = "SAMPLE.RAW";
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }

    TempDir scratch;
};

}  // namespace velt::test
