// The toolbar's thermodynamic curves, line graphs, parcel trace, downdraft shading and parcel
// labels on a recording diagram surface, without the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "diagram/WindSymbol.h"
#include "diagram/WindProfile.h"
#include "core/settings/SystemConfig.h"
#include "core/Vb.h"
#include "analysis/EngineState.h"
#include "core/DiagnosticLog.h"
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

// ---- Parcel trace -------------------------------------------------------------------------------

long Qb(int n) { return Recorded(platform::QBColor(n)); }

// A made-up convective sounding with its per-millibar tables: the parcel rises from 1000 mb
// (20 deg C, dew point 12), is colder than the environment up to the LFC at 800 mb, warmer up
// to the EL at 300 mb, colder again up to the maximum parcel level at 250 mb.
class ParcelTraceTest : public ParcelOverlaysTest {
protected:
    void SetUp() override {
        ParcelOverlaysTest::SetUp();
        Levels({{1000, 20, 12}, {900, 12, 6}, {800, 6, -2}, {700, -1, -10}, {600, -8, -20}, {500, -16, -30},
                {400, -26, -40}, {300, -40, -55}, {200, -55, -70}, {150, -60, -75}});
        Analysis.Theta.redim(Snd.PresLvl);
        Analysis.Theta(1) = 293.15f;
        Engine.LPLindex = 1;
        Analysis.LCLprs = 900;
        Analysis.LFCprs = 800;
        Analysis.ELprs = 300;
        Analysis.CAPEplus = 1000;
        Analysis.CAPEtopPrs = 250;
        Analysis.PosTopPrs = 300;
        Analysis.CCLprs = 880;
        Analysis.cclELprs = 320;
        Analysis.ConvTemp = 22;
        Analysis.MeanMixDewPt = 12;
        Analysis.MeanMixRat = 0.009f;
        for (auto* t : {&Analysis.EnvTmb, &Analysis.ParcelTmb, &Analysis.EnvTvmb, &Analysis.HailEnvT,
                        &Analysis.HailParcelT})
            t->redim(1001);
        for (long p = 1; p <= 1001; ++p) {
            const double env = Env(p);
            Analysis.EnvTmb(p) = static_cast<float>(env);
            Analysis.EnvTvmb(p) = static_cast<float>(env + 1);
            double parcel = env + 4;
            if (p > 900) parcel = 293.15 * std::pow(p / 1000.0, 0.2856) - 273.15;
            else if (p > 800) parcel = env - 2;
            else if (p <= 300) parcel = env - 3;
            Analysis.ParcelTmb(p) = static_cast<float>(parcel);
        }
        Pgm.CAPEBaseLevel_s = "LFC";
        Pgm.CAPETempBase = 1;
        Pgm.MPLDisplay = -1;
        Pgm.CAPEDepthDisplay = 1;
        Pgm.HailRegion = 0;
        Pgm.DCAPEmode_s = "fast";
        Cfg.ParcelColor = platform::RGB(10, 20, 30);
    }
    // The environment: 20 deg C at 1000 mb, falling linearly in log pressure to -60 at 150 mb.
    static double Env(double p) { return 20 - 80 * std::log(1000 / p) / std::log(1000 / 150.0); }
    std::vector<LineCall> Coloured(long recorded) const {
        std::vector<LineCall> out;
        for (const auto& l : test::LineCalls(screen))
            if (l.colour == recorded) out.push_back(l);
        return out;
    }
    // The highest (smallest) y of the lines of a colour; +inf without any.
    double TopOf(long recorded) const {
        double top = 1e9;
        for (const auto& l : Coloured(recorded)) top = std::min({top, l.y1, l.y2});
        return top;
    }
    double BottomOf(long recorded) const {
        double bottom = -1e9;
        for (const auto& l : Coloured(recorded)) bottom = std::max({bottom, l.y1, l.y2});
        return bottom;
    }
    static double Y(double p) { return Skew(p, "nullStable"); }
    const long trace = Recorded(platform::RGB(10, 20, 30));
};

TEST_F(ParcelTraceTest, ModeOneRisesFromTheLiftedLevelAndNeedsACondensationLevel) {
    Trace(1, Layout.DiagTop);
    EXPECT_EQ(Display.LiftOn, 1);
    const auto lines = Coloured(trace);
    ASSERT_GT(lines.size(), 100u);
    EXPECT_NEAR(lines[0].x1, TempSkew(20, 1000), 0.01);
    EXPECT_NEAR(lines[0].y1, Y(1000), 0.01);
    // To the maximum parcel level (the display of the overshoot is on).
    EXPECT_NEAR(TopOf(trace), Y(251), 0.01);
    EXPECT_EQ(screen.DrawWidth(), Pgm.ThickLines + 1);

    // Without the overshoot display it ends at the EL; without CAPE at the top of the sounding.
    Pgm.MPLDisplay = 0;
    screen.clearCalls();
    Trace(1, Layout.DiagTop);
    EXPECT_NEAR(TopOf(trace), Y(301), 0.01);
    Analysis.CAPEplus = 0;
    screen.clearCalls();
    Trace(1, Layout.DiagTop);
    EXPECT_NEAR(TopOf(trace), Y(151), 0.01);

    screen.clearCalls();
    Display.LiftOn = 0;
    Analysis.LCLprs = 0;
    Pgm.CAPETempBase = 2;
    Trace(1, Layout.DiagTop);
    EXPECT_TRUE(test::LineCalls(screen).empty());
    EXPECT_EQ(OnFlag(11), 0) << "no parcel: the virtual curve is not switched on";
    EXPECT_EQ(Display.LiftOn, 1);
    EXPECT_EQ(screen.DrawWidth(), Pgm.ThickLines + 1);
}

// The mixing-ratio line keeps the start's mixing ratio: checked against Bolton's vapour
// pressure, independent of the program's own moisture routine.
TEST_F(ParcelTraceTest, TheMixingRatioLineKeepsTheMixingRatioOfTheStartDewPoint) {
    Trace(1, Layout.DiagTop);
    const auto dew = [](double p, double wgkg) {
        const double e = wgkg * p / (621.98 + wgkg);
        const double l = std::log(e / 6.112);
        return 243.5 * l / (17.67 - l);
    };
    const double e0 = 6.112 * std::exp(17.67 * 12 / (12 + 243.5));
    const double w = 621.98 * e0 / (1000 - e0);
    // The mixing line's points lie between 1000 and 900 mb; the parcel line is the other.
    int checked = 0;
    for (const auto& l : Coloured(trace)) {
        const double p = UnSkew(l.y2);
        if (p <= 901) continue;
        const double x = TempSkew(dew(p, w), p);
        if (std::abs(l.x2 - x) > 40) continue;  // a point of the dry adiabat
        EXPECT_NEAR(UnTempSkew(l.x2, p), dew(p, w), 0.2) << p;
        ++checked;
    }
    EXPECT_GT(checked, 90);
}

TEST_F(ParcelTraceTest, AMissingTableValueBelowTheLclFollowsTheDryAdiabatAndTheCclBaseKeepsItsMixingLine) {
    Analysis.ParcelTmb(950) = 0;
    Trace(1, Layout.DiagTop);
    const double dry = 293.15 * std::pow(950 / 1000.0, 0.2856) - 273.15;
    bool found = false;
    for (const auto& l : Coloured(trace))
        if (std::abs(l.y2 - Y(950)) < 0.01 && std::abs(l.x2 - TempSkew(dry, 950)) < 0.01) found = true;
    EXPECT_TRUE(found);

    // The CCL base with a convective temperature not above the surface's: no dry segment.
    Pgm.CAPEBaseLevel_s = "CCL";
    Analysis.ConvTemp = 20;
    screen.clearCalls();
    Trace(1, Layout.DiagTop);
    int below = 0;
    for (const auto& l : Coloured(trace))
        if (l.y2 > Y(880)) {
            ++below;
            EXPECT_LT(l.x2, TempSkew(14, UnSkew(l.y2))) << "only the mixing line, left of the dry adiabat";
        }
    EXPECT_GT(below, 100);
}

TEST_F(ParcelTraceTest, TheVirtualBaseDrawsOneSegmentWithoutTheMixingLine) {
    Pgm.CAPETempBase = 2;
    Analysis.VirtTemp(1) = 294.16f;
    for (long p = 1; p <= 1001; ++p) Analysis.ParcelTmb(p) = Analysis.EnvTvmb(p) + 2;
    Trace(1, Layout.DiagTop);
    const auto lines = Coloured(trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines[0].x1, TempSkew(21, 1000), 0.01);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].x1, lines[i - 1].x2, 0.01) << "one connected line";
        EXPECT_LT(lines[i].y2, lines[i].y1);
    }
    EXPECT_EQ(OnFlag(11), 1) << "the virtual curve goes with the virtual parcel";
    EXPECT_EQ(ToolReplay.Replay, 0);
    // Inside the redraw cycle the replay flag stays set for the analyses listed after this one,
    // which would otherwise take the replay for a user's click and switch themselves off.
    ToolReplay.Replay = -1;
    Words.MSG = "BOSS";
    Trace(2, Layout.DiagTop);
    EXPECT_EQ(ToolReplay.Replay, -1);
}

TEST_F(ParcelTraceTest, ShadingColoursByBuoyancyAndTheDisplayOptions) {
    struct Case {
        const char* what;
        int16_t mpl, depthDisplay, hail;
        bool cyan, pink, hailZone;
        double top;  // the highest shaded pressure
    };
    Analysis.CAPExkmPrs = 600;
    Analysis.HailCAPE = 50;
    for (long p = 1; p <= 1001; ++p) {
        const bool zone = p >= 400 && p <= 550;
        Analysis.HailEnvT(p) = zone ? Analysis.EnvTmb(p) : 0;
        Analysis.HailParcelT(p) = zone ? Analysis.ParcelTmb(p) : 0;
    }
    for (const Case& c : {Case{"overshoot off", 0, 1, 0, false, false, false, 301},
                          Case{"overshoot on", -1, 1, 0, true, false, false, 251},
                          Case{"depth only", -1, 2, -1, false, false, false, 600},
                          Case{"depth and total", -1, 3, -1, true, true, true, 251}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        Pgm.MPLDisplay = c.mpl;
        Pgm.CAPEDepthDisplay = c.depthDisplay;
        Pgm.HailRegion = c.hail;
        Trace(2, Layout.DiagTop);
        EXPECT_EQ(!Coloured(Qb(11)).empty(), c.cyan);
        ColorSet(36);
        const long pink = Recorded(ResolveColor(36));
        EXPECT_EQ(!Coloured(pink).empty(), c.pink);
        ColorSet(49);
        const long hail = Recorded(ResolveColor(49));
        EXPECT_EQ(!Coloured(hail).empty(), c.hailZone);
        // Positive area from the LFC; the negative area below the LCL is blue, the positive
        // part below the LCL is left blank.
        EXPECT_NEAR(BottomOf(Qb(12)), Y(801), 0.5);
        EXPECT_GT(BottomOf(Qb(9)), Y(880));
        const double top = std::min({TopOf(Qb(12)), TopOf(Qb(11)), TopOf(pink), TopOf(Qb(9))});
        EXPECT_NEAR(top, Y(c.top), 8);
        EXPECT_EQ(screen.DrawWidth(), Pgm.ThickLines + 1);
    }
}

TEST_F(ParcelTraceTest, WithoutAnLfcOnlyTheHailZoneIsShaded) {
    Analysis.LFCprs = 0;
    Analysis.HailCAPE = 50;
    Pgm.HailRegion = -1;
    Pgm.DCAPEcolor = -1;
    Analysis.DCAPEtrace.redim(1100);
    Analysis.DCAPEtrace(0) = 700;
    for (long p = 700; p <= 1001; ++p) Analysis.DCAPEtrace(p) = Analysis.EnvTmb(p) - 3;
    for (long p = 400; p <= 550; ++p) {
        Analysis.HailEnvT(p) = Analysis.EnvTmb(p);
        Analysis.HailParcelT(p) = Analysis.EnvTmb(p) + 4;
    }
    Trace(2, Layout.DiagTop);
    ColorSet(49);
    const auto hail = Coloured(Recorded(ResolveColor(49)));
    ASSERT_FALSE(hail.empty());
    EXPECT_EQ(hail.size(), test::LineCalls(screen).size()) << "no parcel and no downdraft areas";
    EXPECT_GE(BottomOf(Recorded(ResolveColor(49))), Y(551));
    EXPECT_LE(TopOf(Recorded(ResolveColor(49))), Y(401) + 1.5);
}

// ---- Downdraft shading ---------------------------------------------------------------------------

TEST_F(ParcelTraceTest, ADescentColderThanTheEnvironmentIsOneMagentaAreaUpToItsStart) {
    Analysis.DCAPEtrace.redim(1100);
    Analysis.DCAPEtrace(0) = 700;
    for (long p = 700; p <= 1001; ++p) Analysis.DCAPEtrace(p) = Analysis.EnvTmb(p) - 3;
    Analysis.LFCprs = 650;
    const long magenta = Qb(5);
    ColorSet(41);
    const long purple = Recorded(ResolveColor(41));
    EXPECT_EQ(purple, Recorded(platform::RGB(190, 0, 190)));
    DowndraftShading();
    // Rows from one unit above the start's level.
    EXPECT_NEAR(TopOf(magenta), Y(700) + 1, 0.5);
    EXPECT_NEAR(BottomOf(magenta), Y(1000), 1);
    EXPECT_TRUE(Coloured(purple).empty());
    // Where a millibar is more than 2 units tall, rows about one unit apart fill it.
    std::vector<double> rows;
    for (const auto& l : Coloured(magenta))
        if (l.y1 == l.y2 && l.y1 < Y(740)) rows.push_back(l.y1);
    std::sort(rows.begin(), rows.end());
    ASSERT_GT(rows.size(), 50u);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i] - rows[i - 1], 2) << rows[i];

    // The top of the diagram ends it first.
    Cfg.MBLimit = 800;
    screen.clearCalls();
    DowndraftShading();
    EXPECT_NEAR(TopOf(magenta), Y(801) + 1, 0.5);

    // Above the LFC the strips stop where the descent is warmer.
    Cfg.MBLimit = 100;
    Analysis.LFCprs = 900;
    for (long p = 700; p <= 850; ++p) Analysis.DCAPEtrace(p) = Analysis.EnvTmb(p) + 1;
    screen.clearCalls();
    DowndraftShading();
    EXPECT_NEAR(TopOf(magenta), Y(851), 1.2);
    EXPECT_TRUE(Coloured(purple).empty());

    for (const char* mode : {"slow", "best"}) {
        Pgm.DCAPEmode_s = mode;
        screen.clearCalls();
        DowndraftShading();
        EXPECT_TRUE(test::LineCalls(screen).empty()) << mode;
    }
}

TEST_F(ParcelTraceTest, OnTheTephigramEveryStripIsOutlinedWithInnerLinesHigherUp) {
    Cfg.DiagramType = 2;
    Analysis.DCAPEtrace.redim(1100);
    Analysis.DCAPEtrace(0) = 150;
    for (long p = 150; p <= 1001; ++p) Analysis.DCAPEtrace(p) = Analysis.EnvTmb(p) - 3;
    Analysis.LFCprs = 120;
    DowndraftShading();
    const auto lines = Coloured(Qb(5));
    // Per strip: the outline's four lines, then none, one or three inner lines by the height
    // of its upper environment point.
    std::size_t i = 0, strips = 0;
    int counts[3] = {0, 0, 0};
    while (i < lines.size()) {
        const double y = lines[i].y1;  // the current environment point
        const std::size_t inner = y < 1555 ? 3 : y < 3000 ? 1 : 0;
        ASSERT_LE(i + 4 + inner, lines.size());
        i += 4 + inner;
        ++strips;
        ++counts[inner == 0 ? 0 : inner == 1 ? 1 : 2];
    }
    EXPECT_EQ(i, lines.size());
    EXPECT_GT(strips, 600u);
    for (int c : counts) EXPECT_GT(c, 0);
}

// A sounding without a downdraft source leaves the descent cleared (element 0 is 0): no strips
// from a parcel of no data.
TEST_F(ParcelTraceTest, AClearedDescentDrawsNoDowndraftArea) {
    Analysis.DCAPEtrace.redim(1100);
    Pgm.DCAPEcolor = -1;
    Trace(2, Layout.DiagTop);
    ColorSet(41);
    EXPECT_TRUE(Coloured(Qb(5)).empty());
    EXPECT_TRUE(Coloured(Recorded(ResolveColor(41))).empty());
    EXPECT_FALSE(Coloured(Qb(12)).empty());
}

// The bundled sample: its parcel line rises from the lifted level in the trace colour.
TEST_F(ParcelOverlaysTest, TheParcelLineOfTheSampleRisesFromTheLiftedLevelAndNeedsACondensationLevel) {
    LoadSample();
    Cfg.ParcelColor = platform::RGB(10, 20, 30);
    const long colour = Recorded(platform::RGB(10, 20, 30));
    screen.clearCalls();
    Trace(1, Layout.DiagTop);
    const auto lines = LinesIn(platform::RGB(10, 20, 30));
    ASSERT_GT(lines.size(), 20u);
    const long k = static_cast<long>(Engine.LPLindex);
    ASSERT_GE(k, 1);
    const double start = vb::RoundEven(Snd.PRS(k));
    EXPECT_NEAR(lines[0].x1, TempSkew(Snd.TMP(k), start), 0.01);
    EXPECT_NEAR(lines[0].y1, Skew(start, "nullStable"), 0.01);
    for (const auto& l : lines) {
        EXPECT_GT(l.x2, Layout.DiagLeft);
        EXPECT_GE(l.y2, Layout.DiagTop);
    }
    double top = lines[0].y1;
    for (const auto& l : lines) top = std::min(top, l.y2);
    EXPECT_LT(top, Skew(500, "nullStable"));

    screen.clearCalls();
    Analysis.LCLprs = 0;
    Trace(1, Layout.DiagTop);
    EXPECT_TRUE(LinesIn(colour).empty());
}

// ---- Labels, Lift Parcel and CAPE ------------------------------------------------------------------

class ParcelLabelsTest : public ParcelTraceTest {
protected:
    void SetUp() override {
        ParcelTraceTest::SetUp();
        Analysis.LCLtemp = 14;
        Analysis.CCLtemp = 13;
        Analysis.LFCtemp = 8;
        Analysis.ELtemp = -42;
        Analysis.cclELtemp = -38;
        Analysis.ELhgt = 9000;
        Analysis.cclELhgt = 8600;
        Pgm.ScreenColor = 15;
    }
    // The leader (the line ending at the dot) and the text of a label.
    struct Drawn {
        double dotX = 0, leaderFrom = 0, textX = 0;
        bool found = false;
    };
    Drawn Label(const std::string& text) const {
        Drawn d;
        const auto prints = test::PrintCalls(screen);
        const auto lines = test::LineCalls(screen);
        for (const auto& p : prints) {
            if (p.text != text) continue;
            d.textX = p.x;
            d.found = true;
            // The leader lies 70 units below the text's top and ends at the dot.
            for (const auto& l : lines)
                if (std::abs(l.y1 - (p.y + 70)) < 0.01 && l.y1 == l.y2) {
                    d.leaderFrom = l.x1;
                    d.dotX = l.x2;
                }
        }
        return d;
    }
};

TEST_F(ParcelLabelsTest, TheLclNearTheCclIsPushedRightAndTheVirtualBaseTurnsTheLeaders) {
    Analysis.CCLprs = 870;  // 30 mb from the LCL
    SigLevels();
    const Drawn lcl = Label("LCL");
    ASSERT_TRUE(lcl.found);
    EXPECT_NEAR(lcl.leaderFrom - lcl.dotX, 450, 0.01);
    EXPECT_NEAR(lcl.textX - lcl.dotX, 475, 0.01);
    EXPECT_NEAR(Label("CCL").textX - Label("CCL").dotX, 225, 0.01);
    EXPECT_NEAR(Label("LFC").textX - Label("LFC").dotX, -375, 0.01);
    EXPECT_NEAR(Label("lfc-EL").textX - Label("lfc-EL").dotX, -540, 0.01);
    const std::vector<std::string> order = test::Texts(screen);
    EXPECT_EQ(order, (std::vector<std::string>{"lfc-EL", "ccl-EL", "LFC", "CCL", "LCL", "Lift"}));

    screen.clearCalls();
    Pgm.CAPETempBase = 2;
    SigLevels();
    for (const char* t : {"LCL", "CCL"}) EXPECT_NEAR(Label(t).textX - Label(t).dotX, -375, 0.01) << t;
    EXPECT_NEAR(Label("LFC").textX - Label("LFC").dotX, 225, 0.01);
    EXPECT_NEAR(Label("LCL").leaderFrom - Label("LCL").dotX, -200, 0.01);
}

TEST_F(ParcelLabelsTest, TheStrongestWindBarbNeedsAnUpperDiagramAndConsistentWindLevels) {
    Snd.WindLvl = 8;
    Snd.DIR.redim(8);
    Snd.SPD.redim(8);
    for (long i = 1; i <= 8; ++i) {
        Snd.DIR(i) = 250;
        Snd.SPD(i) = static_cast<float>(10 * i);
    }
    Analysis.MaxWindIdx = 8;   // its wind level
    Analysis.MaxWindLvl = 30;  // its merged level
    WindProfile.WindPlotY.redim(8);
    for (long i = 1; i <= 8; ++i) WindProfile.WindPlotY(i) = static_cast<int32_t>(4000 - 400 * i);
    WindColumn.WindX = 5600;
    const long red = Qb(12);
    struct Case {
        float top;
        int16_t windLvl;
        bool timer;
        bool barb;
        std::size_t boxes;
    };
    // The mended case: the wind level count below the strongest wind's level.
    for (const Case& c : {Case{100, 8, false, true, 0}, Case{600, 8, false, false, 0}, Case{100, 5, false, false, 1},
                          Case{100, 5, true, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.windLvl) + (c.timer ? " timer" : ""));
        screen.clearCalls();
        prompts.clear();
        Tool.WindProblemName.clear();
        Words.StoredError.clear();
        Cfg.MBLimit = c.top;
        Snd.WindLvl = c.windLvl;
        Modes.TimerMode = c.timer ? -1 : 0;
        if (c.boxes) prompts.answer(platform::answer::OK);
        SigLevels();
        EXPECT_EQ(!Coloured(red).empty(), c.barb);
        EXPECT_EQ(prompts.asked().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(prompts.asked()[0].title, "Wind data problem");
        }
        EXPECT_EQ(Words.StoredError.find("unexpected wind problem") != std::string::npos, c.timer);
        // The labels are drawn in every case.
        EXPECT_TRUE(Label("LCL").found || c.top > 900);
        if (c.windLvl == 5 && !c.timer) {
            // Shown once per sounding, not at every redraw.
            SigLevels();
            EXPECT_EQ(prompts.asked().size(), 1u);
        }
    }
    EXPECT_EQ(WindColumn.WindX, 5600);
}

TEST_F(ParcelLabelsTest, LiftAndCapeToggles) {
    // Lift Parcel on, then CAPE: Lift is disabled and its click changes nothing.
    cmdLift_Click();
    ASSERT_EQ(Display.LiftOn, 1);
    cmdCAPE_Click();
    ASSERT_EQ(Display.CAPEon, 1);
    EXPECT_FALSE(ToolForm("cmdLift").Enabled);
    EXPECT_FALSE(Coloured(Qb(12)).empty());
    const auto listed = std::vector<int16_t>{Display.ActiveList(1), Display.ActiveList(2)};
    EXPECT_EQ(listed, (std::vector<int16_t>{2, 3}));
    cmdLift_Click();
    EXPECT_EQ(Display.LiftOn, 1);
    EXPECT_EQ(Display.BosX, 2);
    // CAPE off gives Lift its button back.
    cmdCAPE_Click();
    EXPECT_EQ(Display.CAPEon, 0);
    EXPECT_TRUE(ToolForm("cmdLift").Enabled);

    // The CAPE overlay's own parcel line leaves LiftOn as it was.
    Display = {};
    cmdCAPE_Click();
    EXPECT_EQ(Display.CAPEon, 1);
    EXPECT_EQ(Display.LiftOn, 0);

    // In the "BossExit" pass only the look: nothing drawn; of the three only the labels are
    // listed again, before their drawing stops.
    Display = {};
    screen.clearCalls();
    Words.OtherMSG = "BossExit";
    cmdCAPE_Click();
    cmdLift_Click();
    cmdSigLvl_Click();
    EXPECT_TRUE(test::LineCalls(screen).empty());
    EXPECT_TRUE(test::PrintCalls(screen).empty());
    EXPECT_EQ(Display.BosX, 1);
    EXPECT_EQ(ToolForm("cmdCAPE").Width, Tool.ButtonWidthBase - 300);
    EXPECT_EQ(ToolForm("cmdLift").Width, Tool.ButtonWidthBase - 300);
    EXPECT_EQ(ToolForm("cmdSigLvl").Width, Tool.ButtonWidthBase - 300);
}

TEST_F(ParcelLabelsTest, WithoutCapeTheOverlayIsOnDrawsNothingAndAsksOncePerSounding) {
    Analysis.CAPEplus = 0;
    prompts.answer(platform::answer::No);
    cmdCAPE_Click();
    EXPECT_EQ(Display.CAPEon, 1);
    EXPECT_TRUE(test::LineCalls(screen).empty());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, kCapeQuestionTitle);
    // Off and on again for the same sounding: no question; another sounding asks again.
    cmdCAPE_Click();
    cmdCAPE_Click();
    EXPECT_EQ(prompts.asked().size(), 1u);
    cmdCAPE_Click();
    Snd.VELTNAME = "OTHER.RAW";
    prompts.answer(platform::answer::No);
    cmdCAPE_Click();
    EXPECT_EQ(prompts.asked().size(), 2u);
    // Yes opens the Program Options on the "Parcel Lifting && CAPE" tab; the Click goes on.
    std::vector<int> tabs;
    ToolbarHosts.MainProgramOptions = [&] { tabs.push_back(Tool.OptionsTab); };
    cmdCAPE_Click();
    Snd.VELTNAME = "YES.RAW";
    prompts.answer(platform::answer::Yes);
    cmdCAPE_Click();
    EXPECT_EQ(tabs, (std::vector<int>{2}));
    EXPECT_EQ(Display.CAPEon, 1);
    prompts.clear();
    // Never with Auto-Load on or in a timer run.
    for (int run = 0; run < 2; ++run) {
        cmdCAPE_Click();
        Snd.VELTNAME = "NEW" + std::to_string(run) + ".RAW";
        Sys.AutoAnalysisLoad = run == 0 ? -1 : 0;
        Modes.TimerMode = run == 1 ? -1 : 0;
        cmdCAPE_Click();
        EXPECT_EQ(Display.CAPEon, 1);
        EXPECT_TRUE(prompts.asked().empty());
    }
}

TEST_F(ParcelLabelsTest, TheCapeClickWritesItsCheckpointsWhileTheLogIsOn) {
    Log.LogFlag = -1;
    Log.DriveLog = scratch.path() + "/";
    cmdCAPE_Click();
    Log.LogFlag = 0;
    std::ifstream in(scratch.path() + "/veltlog.txt", std::ios::binary);
    std::vector<std::string> cape;
    for (std::string line; std::getline(in, line);)
        if (line.find("cmdCAPE") != std::string::npos) cape.push_back(line.substr(line.find("ToolSKewT")));
    std::vector<std::string> expected;
    for (const char* n : {"500", "600", "700", "800", "900"})
        expected.push_back(std::string("ToolSKewT/cmdCAPE:") + n + "   L = 100\r");
    EXPECT_EQ(cape, expected);
    Log = {};
}

}  // namespace
}  // namespace velt
