// The toolbar's thermodynamic curves, line graphs, parcel trace, downdraft shading and parcel
// labels on a recording diagram surface, without the window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

using test::LineCall;

long Recorded(long rgb) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(rgb)))); }

class ParcelOverlaysTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        StandardLayout();
        Cfg.DiagramType = 1;
        Cfg.TTdThickLines = 2;
        Pgm.ThickLines = 1;
        Layout.ToolLeft = 5400;
        Layout.ToolRight = 6000;
        Tool = {};
        ToolForm = InitialControls();
        ToolReplay = {};
        wired = ToolbarHosts;
        ToolbarHosts.Grapher = [this] { ++redraws; };
        ToolbarHosts.EnableMenu = [](const std::string&, bool) {};
    }
    void TearDown() override {
        ToolbarHosts = wired;
        Tool = {};
        ToolReplay = {};
        DiagramTest::TearDown();
    }
    // Sounding levels of (pressure, temperature, dew point); the virtual temperature and the
    // wet-bulb temperature follow the temperature.
    static void Levels(const std::vector<std::vector<float>>& levels) {
        const long n = static_cast<long>(levels.size());
        Snd.VELTNAME = "FIXTURE.RAW";
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Snd.DPT.redim(n);
        Analysis.VirtTemp.redim(n);
        Analysis.WetBulbT.redim(n);
        for (long i = 1; i <= n; ++i) {
            const auto& l = levels[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = l[0];
            Snd.TMP(i) = l[1];
            Snd.DPT(i) = l[2];
            Analysis.VirtTemp(i) = l[1] + 273.15f + 1;
            Analysis.WetBulbT(i) = l[1] - 2;
        }
    }
    // Merged levels of (pressure, dew point, value): theta-e, humidity and ozone all take it.
    static void Merged(const std::vector<std::vector<float>>& levels) {
        const long n = static_cast<long>(levels.size());
        Analysis.AllLvl = static_cast<int32_t>(n);
        for (auto* a : {&Analysis.AllPRS, &Analysis.AllDPT, &Analysis.AllThetaE, &Analysis.AllRH,
                        &Analysis.AllOZONE})
            a->redim(n);
        for (long i = 1; i <= n; ++i) {
            const auto& l = levels[static_cast<std::size_t>(i - 1)];
            Analysis.AllPRS(i) = l[0];
            Analysis.AllDPT(i) = l[1];
            Analysis.AllThetaE(i) = Analysis.AllRH(i) = Analysis.AllOZONE(i) = l[2];
        }
    }
    std::vector<LineCall> LinesIn(long rgb) const {
        std::vector<LineCall> out;
        for (const auto& l : test::LineCalls(screen))
            if (l.colour == Recorded(rgb) && l.shape.empty()) out.push_back(l);
        return out;
    }
    static DiagramPoint At(double T, double P) { return PlaceState(T, P); }

    int redraws = 0;
    ToolbarHostHooks wired;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// ---- Curves on the diagram ---------------------------------------------------------------------

TEST_F(ParcelOverlaysTest, FrostSegmentsNeedBothDewPointsAndALowerLevelAtOrBelowFreezing) {
    EXPECT_NEAR(FrostMaker(-15), -13.22, 0.005);
    Levels({{1000, 10, 2}, {900, 5, -1}, {800, 0, -5}, {700, -5, 999.9f}, {600, -10, -12}, {500, -15, -15}});
    cmdFrost_Click();
    EXPECT_EQ(OnFlag(25), 1);
    EXPECT_EQ(Display.ActiveList(1), 25);
    const auto lines = LinesIn(Cfg.FrostPointColor);
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::pair<long, long>> drawn = {{2, 3}, {5, 6}};
    for (std::size_t k = 0; k < 2; ++k) {
        const DiagramPoint a = At(FrostMaker(Snd.DPT(drawn[k].first)), Snd.PRS(drawn[k].first));
        const DiagramPoint b = At(FrostMaker(Snd.DPT(drawn[k].second)), Snd.PRS(drawn[k].second));
        EXPECT_NEAR(lines[k].x1, a.x, 0.01);
        EXPECT_NEAR(lines[k].y1, a.y, 0.01);
        EXPECT_NEAR(lines[k].x2, b.x, 0.01);
        EXPECT_NEAR(lines[k].y2, b.y, 0.01);
    }
    // The screen pen is the T/Td width on the base while drawing, and the base + 1 after.
    EXPECT_EQ(screen.DrawWidth(), Pgm.ThickLines + 1);
}

TEST_F(ParcelOverlaysTest, CurvesEndWhereTheyLeaveTheDiagramAndSkipMissingValues) {
    // Level 3 lies left of the diagram; level 4 is inside again but is never reached.
    Levels({{1000, 10, 5}, {900, 5, 0}, {800, -120, -130}, {700, -5, -10}, {600, -10, -20}});
    cmdVirtual_Click();
    const auto virt = LinesIn(Cfg.VirtualTempColor);
    ASSERT_EQ(virt.size(), 1u);
    const DiagramPoint a = At(Analysis.VirtTemp(1) - 273.15, 1000), b = At(Analysis.VirtTemp(2) - 273.15, 900);
    EXPECT_NEAR(virt[0].x1, a.x, 0.01);
    EXPECT_NEAR(virt[0].x2, b.x, 0.01);

    // The wet-bulb curve also leaves out a segment whose upper wet-bulb value is missing, and
    // goes on after it.
    Levels({{1000, 10, 5}, {900, 5, 0}, {800, 0, -5}, {700, -5, -10}});
    Analysis.WetBulbT(2) = 999.9f;
    cmdWetBulb_Click();
    const auto wet = LinesIn(Cfg.WetBulbColor);
    ASSERT_FALSE(wet.empty());
    for (const auto& l : wet) EXPECT_GT(std::abs(l.y2 - Skew(900, "")), 1) << "the segment to 900 mb is left out";
    EXPECT_NEAR(wet.back().y1, Skew(800, ""), 0.01);
    EXPECT_NEAR(wet.back().y2, Skew(700, ""), 0.01);
}

TEST_F(ParcelOverlaysTest, PrintingDrawsTheCurvesFourTimesTheTraceWidthAndLeavesThePenAtOne) {
    test::RecordingPrinter printer;
    StartPrinting(printer);
    Levels({{1000, 10, -2}, {900, 5, -4}, {800, 0, -8}});
    for (auto click : {cmdFrost_Click, cmdVirtual_Click, cmdWetBulb_Click}) click();
    const auto lines = test::CallsOf(printer.page, "Line");
    ASSERT_EQ(lines.size(), 6u);
    for (const auto& c : lines) EXPECT_NE(c.find(" w=8 "), std::string::npos) << c;
    EXPECT_EQ(printer.page.DrawWidth(), 1);
}

TEST_F(ParcelOverlaysTest, ASecondClickSwitchesACurveOffAndARedrawOnlyDrawsIt) {
    Levels({{1000, 10, -2}, {900, 5, -4}, {800, 0, -8}});
    cmdVirtual_Click();
    ASSERT_EQ(OnFlag(11), 1);
    ASSERT_EQ(Display.BosX, 1);
    // The redraw cycle draws again without listing a second time.
    screen.clearCalls();
    ToolReplay.Replay = -1;
    Words.MSG = "BOSS";
    cmdVirtual_Click();
    EXPECT_EQ(LinesIn(Cfg.VirtualTempColor).size(), 2u);
    EXPECT_EQ(Display.BosX, 1);
    ToolReplay.Replay = 0;
    Words.MSG.clear();
    const int before = redraws;
    cmdVirtual_Click();
    EXPECT_EQ(OnFlag(11), 0);
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_EQ(redraws, before + 1);
}

// ---- Line graphs across the Analyses box --------------------------------------------------------

TEST_F(ParcelOverlaysTest, ThetaAndHumidityGraphsEndAtTheLastLevelWithADewPoint) {
    Levels({{1000, 10, 5}, {900, 5, 0}});
    // Values 300..304; the dew point is missing from 600 mb up, and 150 mb is above the plot.
    Cfg.MBLimit = 200;
    Merged({{1000, 5, 300}, {850, 0, 301}, {700, -5, 302}, {600, 999.9f, 303}, {500, 999.9f, 304},
            {150, -50, 310}});
    for (auto click : {cmdTheta_Click, cmdRH_Click}) {
        screen.clearCalls();
        click();
        const auto lines = test::LineCalls(screen);
        std::vector<LineCall> graph;
        for (const auto& l : lines)
            if (l.shape.empty()) graph.push_back(l);
        ASSERT_EQ(graph.size(), 2u);
        EXPECT_NEAR(graph.back().y2, Skew(700, ""), 0.01);
        // Smallest value on the box's left edge, largest on its right.
        EXPECT_NEAR(graph.front().x1, Layout.ToolLeft, 0.01);
        EXPECT_NEAR(graph.back().x2, Layout.ToolRight, 0.01);
    }
    EXPECT_EQ(OnFlag(15), 1);
    EXPECT_EQ(OnFlag(14), 1);
    EXPECT_EQ(Words.MSG, "RH");
}

TEST_F(ParcelOverlaysTest, WithoutTheBoxOrTheOzoneColumnTheGraphsOnlyTellTheUser) {
    Levels({{1000, 10, 5}, {900, 5, 0}});
    Merged({{1000, 5, 300}, {850, 0, 301}, {700, -5, 302}});
    Cfg.AnalysesBox = 0;
    prompts.answer(platform::answer::OK);
    cmdTheta_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Equivalent Potential Temperature analysis");
    EXPECT_EQ(OnFlag(15), 0);
    EXPECT_EQ(Display.BosX, 0);

    Cfg.AnalysesBox = -1;
    Snd.OzoneFlag = 0;
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    screen.clearCalls();
    cmdOzone_Click();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "PlaySound " + Paths.DriveP + "thump.wav");
    EXPECT_EQ(OnFlag(24), 0);
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_TRUE(test::LineCalls(screen).empty());
}

}  // namespace
}  // namespace velt
