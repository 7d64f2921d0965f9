#pragma once
// Set-up shared by the tests of the diagram build: every state the build reads back to its
// start, the program folder pointing at the shipped files (share/), scratch folders for the
// work files, the generated curve tables made once per test program, and helpers that load
// and analyse the bundled sample sounding or a small made-up one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "core/startup/LookupTables.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DiagramDisplay.h"
#include "diagram/DrawColors.h"
#include "diagram/Grids.h"
#include "diagram/HeightAxes.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/SequencePlot.h"
#include "diagram/tests/DrawFixture.h"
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

inline void ResetDiagramState() {
    ResetDrawing();
    Analysis = {};
    Engine = {};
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
