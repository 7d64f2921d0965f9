// The diagram build on a recording surface: the layout it leaves, what it forces and puts
// back, and which layers run in which display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "diagram/Graph.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

class GraphTest : public test::DiagramTest {};

TEST_F(GraphTest, LayoutOfTheScreenThePrinterAndTheMiniSounding) {
    struct Case {
        const char* what;
        bool printer;
        bool mini;
        float left, width;
        int16_t top, bottom;
    };
    for (const Case c : {Case{"screen", false, false, 1300, 3970, 120, 4500},
                         Case{"printer", true, false, 1300, 3970, 170, 4550},
                         Case{"mini sounding", false, true, 600, 5000, 120, 4500}}) {
        SCOPED_TRACE(c.what);
        test::RecordingPrinter printer;
        Layout.ScreenBottom = 1;
        Draw.PrintFlag = c.printer ? -1 : 0;
        Draw.Printer = c.printer ? &printer : nullptr;
        Modes.MiniSoundingMode = c.mini ? -1 : 0;
        Graph("");
        EXPECT_EQ(Layout.DiagLeft, c.left);
        EXPECT_EQ(Layout.DiagWidth, c.width);
        EXPECT_EQ(Layout.DiagFrameWidth, c.width);
        EXPECT_EQ(Layout.DiagTop, c.top);
        EXPECT_EQ(Layout.DiagBottom, c.bottom);
        EXPECT_EQ(Layout.DiagHeight, kDiagHeightBase);
        EXPECT_EQ(Layout.BottomY, c.bottom);
        // Only a build for the screen moves the screen's bottom.
        EXPECT_EQ(Layout.ScreenBottom, c.printer ? 1 : c.bottom);
        EXPECT_EQ(Layout.DiagramDrawn, -1);
    }
}

TEST_F(GraphTest, TheColumnsBesideTheDiagramWithTheDefaultSettings) {
    Graph("");
    // Stability bar 160 wide, analyses strip 300, height scale at its right, the wind-plot box
    // of 690 on a screen that is not wide (ws 1).
    EXPECT_EQ(Layout.StabilityBarRight, 5270 + 160);
    EXPECT_EQ(Layout.AnalysesStripRight, 5430 + 300);
    EXPECT_EQ(Layout.HeightScaleX, 5730);
    EXPECT_EQ(Layout.WindPlotX, 5730 + 410);
    EXPECT_EQ(Layout.FrameRight, 5730 + 690);
    EXPECT_EQ(Layout.WideBoxShift, 0);
    EXPECT_EQ(Layout.ToolLeft, 5430 + 15);
    EXPECT_EQ(Layout.ToolRight, 5730 - 15);
}

TEST_F(GraphTest, AnEmptyAutomaticDiagramReachesTo100Millibars) {
    Cfg.AutoMBSelect = -1;
    Cfg.MBLimit = 300;
    Cfg.MBAutoValue1 = Cfg.MBAutoValue2 = Cfg.MBAutoValue3 = 1;
    Graph("");
    EXPECT_EQ(Cfg.MBLimit, 100);
    EXPECT_EQ(Cfg.MBAutoValue1, 16);
    EXPECT_EQ(Cfg.MBAutoValue2, 50);
    EXPECT_EQ(Cfg.MBAutoValue3, 10);
    EXPECT_DOUBLE_EQ(Layout.TopHeightM, GPM(100, 0));
    // The height scale keeps the feet in whole feet.
    EXPECT_EQ(Layout.TopHeightFt, vb::RoundEven(GPM(100, 0) / 0.3048));
    EXPECT_DOUBLE_EQ(Layout.TopHeightMi, GPM(100, 0) / 0.3048 / 5280);
    // The standard temperature range and its scale.
    EXPECT_EQ(Cfg.TempMin, -30);
    EXPECT_EQ(Cfg.TempMax, 30);
    EXPECT_FLOAT_EQ(Layout.TempScaleX, 3970.0f / 60);
}

TEST_F(GraphTest, AManualTopAtOrBelowTheSurfaceIsReplacedByTheAutomaticOne) {
    LoadSample();
    Cfg.AutoMBSelect = 0;
    Cfg.MBLimit = 1000;  // the sample's surface is 972 mb
    Graph("");
    // Its top level is 100 mb, but its highest wind, placed on the scale of the 1000 mb
    // diagram drawn before, lies far above that diagram's top: the top goes one plotting step
    // higher.
    EXPECT_EQ(Cfg.MBLimit, 50);
    // Drawn again on that scale the wind lies inside, and the top is the top level.
    Cfg.MBLimit = 1000;
    Cfg.AutoMBSelect = -1;
    Graph("");
    Graph("");
    EXPECT_EQ(Cfg.MBLimit, 100);
}

TEST_F(GraphTest, WindsWithoutPressureLevelsStandOnTheStandardPressureOfTheStation) {
    Snd.VELTNAME = "WINDS.RAW";
    Snd.ElevM = 1000;
    Snd.WindLvl = 2;
    Snd.HGT.redim(2);
    Snd.DIR.redim(2);
    Snd.SPD.redim(2);
    Snd.HGT(2) = 3000;
    Snd.DIR(1) = Snd.DIR(2) = 270;
    Cfg.UVWmode = 1;
    Cfg.ShadeGroundBlock = -1;
    Graph("");
    Scaler(1000, "METER", "P");
    EXPECT_EQ(Snd.PRS(1), static_cast<float>(vb::Val(vb::Format(Engine.ScratchPres, "###0.00"))));
    EXPECT_NEAR(Snd.PRS(1), 898.75, 0.01);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Layout.WindOnlyDiagram, -1);
    // The wind-only display sits on the station's pressure for this build only.
    EXPECT_EQ(Layout.MBbase, Snd.PRS(1));
    EXPECT_EQ(Cfg.ShadeGroundBlock, -1);
}

TEST_F(GraphTest, WhatAWindOnlyBuildForcesIsPutBackHoweverItEnds) {
    struct Case {
        const char* what;
        bool failingLayer;
        bool failingPrinter;
        const char* mode;
    };
    for (const Case c : {Case{"complete", false, false, ""}, Case{"a layer fails", true, false, ""},
                         Case{"the printer fails", false, true, ""}, Case{"sequence background", false, false, "seq"}}) {
        SCOPED_TRACE(c.what);
        Cfg.UVWmode = 2;
        Cfg.ShadeGroundBlock = -1;
        Cfg.AutoMBSelect2 = 0;
        int16_t shadeInside = 99, autoInside = 99;
        DiagramLayers.WindLegendPix = [&](double, double) {
            shadeInside = Cfg.ShadeGroundBlock;
            autoInside = Cfg.AutoMBSelect2;
            if (c.failingLayer) vb::Raise(5, "layer");
        };
        platform::ScriptedPrompts prompts(false);
        platform::ScopedPrompts scoped(prompts);
        if (c.failingPrinter) Draw.PrintFlag = -1;  // no printer is set up
        if (c.failingLayer) {
            EXPECT_THROW(Graph(c.mode), vb::RuntimeError);
        } else {
            Graph(c.mode);
        }
        if (!c.failingPrinter) {
            EXPECT_EQ(shadeInside, 0);
            EXPECT_EQ(autoInside, -1);
        } else {
            EXPECT_EQ(Words.MSG, "error");
            EXPECT_EQ(shadeInside, 99);  // nothing was drawn
        }
        EXPECT_EQ(Cfg.ShadeGroundBlock, -1);
        EXPECT_EQ(Cfg.AutoMBSelect2, 0);
        Draw.PrintFlag = 0;
    }
}

TEST_F(GraphTest, NothingIsDrawnOrChangedWhileTheSequencePlotDraws) {
    Modes.SequenceBusy = -1;
    Layout.DiagLeft = 77;
    Cfg.MBLimit = 300;
    Graph("");
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_EQ(Layout.DiagLeft, 77);
    EXPECT_EQ(Cfg.MBLimit, 300);
    EXPECT_EQ(Layout.DiagramDrawn, 0);
}

TEST_F(GraphTest, EachDisplayGetsItsLayers) {
    struct Case {
        const char* what;
        bool compare;
        const char* mode;
        bool mini;
        bool traces, box;
    };
    for (const Case c : {Case{"full build", false, "", false, true, true},
                         Case{"comparison", true, "", false, false, false},
                         Case{"sequence background", false, "seq", false, false, false},
                         Case{"mini sounding", false, "", true, true, false}}) {
        SCOPED_TRACE(c.what);
        LoadSample();
        Modes.CompareMode = c.compare ? -1 : 0;
        Modes.MiniSoundingMode = c.mini ? -1 : 0;
        bool box = false;
        DiagramLayers.ThermoData = [&](const std::string&) { box = true; };
        PlotState = {};
        Layout.LastDrawnName.clear();
        Graph(c.mode);
        EXPECT_EQ(PlotState.PlotCount == 1, c.traces);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(Layout.LastDrawnName == "SAMPLE.RAW", c.box);
        // The sequence background stops before the isobars.
        EXPECT_EQ(PlotState.IsobarY.ubound() > 0, std::string(c.mode) != "seq");
        Modes = {};
    }
}

}  // namespace
}  // namespace velt
