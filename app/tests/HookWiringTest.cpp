// The composition root installs every hook of the lower layers during the start-up: none is
// left to throw HookMissing once the program runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "app/HookWiring.h"
#include "app/startup/StartupSequence.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/Hooks.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DiagramLayers.h"
#include "diagram/StabilityBar.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "sounding/LoadRequest.h"
#include "sounding/AnalysisState.h"
#include "tools/diagram/DiagramOptionRules.h"

namespace velt {
namespace {

std::vector<std::string> Uninstalled() {
    std::vector<std::string> names;
    for (const HookBase* hook : Hooks())
        if (!hook->installed()) names.emplace_back(hook->name());
    return names;
}

class HookWiringTest : public test::StartupTest {};

TEST_F(HookWiringTest, EveryHookIsInstalledAfterTheStartUp) {
    for (HookBase* hook : Hooks()) hook->uninstall();
    const std::size_t count = Hooks().size();
    ASSERT_EQ(Uninstalled().size(), count);

    StartHost host;
    Start.CommandLine.clear();
    const StartOutcome out = RunStartup(host);
    EXPECT_EQ(out.window, FirstWindow::Sounding);
    EXPECT_EQ(Uninstalled(), std::vector<std::string>{});

    // The hooks of every layer that calls upward are among them.
    for (const std::string layer : {"CoreHooks.", "SoundingHooks.", "AnalysisHooks."}) {
        bool found = false;
        for (const HookBase* hook : Hooks()) found = found || std::string(hook->name()).rfind(layer, 0) == 0;
        EXPECT_TRUE(found) << "no hook of " << layer;
    }
}

// The slots of the lower layers that are plain functions, not hooks: their callers skip a slot
// that is empty, so only this list notices when the start-up forgets one.
struct WiredSlot {
    const char* name;
    bool (*installed)();
};
#define VELT_SLOT(slot) WiredSlot{#slot, [] { return static_cast<bool>(slot); }}
const WiredSlot kWiredSlots[] = {
    VELT_SLOT(ReFitData),
    VELT_SLOT(LoadHooks.MenusOff),
    VELT_SLOT(LoadHooks.MenusOn),
    VELT_SLOT(Alerts.AlertCheck),
    VELT_SLOT(MainView.SecurityChecker),
    VELT_SLOT(MainView.ResolutionFind),
    VELT_SLOT(CommandWindows.CheckStations),
    VELT_SLOT(CommandWindows.WorldMap),
    VELT_SLOT(CompareWindows.Trace),
    VELT_SLOT(StabilityBarSettings.WindSpeedBar),
    VELT_SLOT(DiagramLayers.StabilityBar4),
    VELT_SLOT(DiagramLayers.ThermoData),
    VELT_SLOT(DiagramLayers.HodoPlot),
    VELT_SLOT(DiagramLayers.HodoSideBoxes),
    VELT_SLOT(DiagramLayers.Overlap),
    VELT_SLOT(DiagramLayers.PlotInversions),
    VELT_SLOT(DiagramLayers.PlotFrontLayer),
    VELT_SLOT(DiagramLayers.PlotFogs),
    VELT_SLOT(DiagramLayers.PlotTropoLines),
    VELT_SLOT(DiagramLayers.PlotFreezingLine),
    VELT_SLOT(DiagramLayers.PlotMixingLevel),
    VELT_SLOT(DiagramLayers.PlotHeightCorrLine),
    VELT_SLOT(DiagramLayers.PlotContrailLine),
    VELT_SLOT(DiagramLayers.VwindPlot),
    VELT_SLOT(DiagramLayers.VwindProfiles),
    VELT_SLOT(DiagramLayers.WindLegendPix),
    VELT_SLOT(DiagramLayers.WallToolCalc),
    VELT_SLOT(DiagramLayers.PlotHazards),
    VELT_SLOT(DiagramLayers.BossPlot),
};
#undef VELT_SLOT

TEST_F(HookWiringTest, EverySlotTheProgramNeedsIsFilledByTheStartUp) {
    ReFitData = nullptr;
    LoadHooks = {};
    Alerts = {};
    MainView = {};
    CommandWindows = {};
    CompareWindows = {};
    StabilityBarSettings = {};
    DiagramLayers = {};
    for (const WiredSlot& slot : kWiredSlots) ASSERT_FALSE(slot.installed()) << slot.name;

    StartHost host;
    Start.CommandLine.clear();
    RunStartup(host);
    for (const WiredSlot& slot : kWiredSlots) EXPECT_TRUE(slot.installed()) << slot.name << " is left empty";
}

// The open command's alert count is the alert check of the analysis.
TEST_F(HookWiringTest, TheOpenCommandCountsTheAlertRulesMet) {
    Alerts = {};
    InstallHooks();
    ASSERT_TRUE(Alerts.AlertCheck);
    EXPECT_TRUE(DiagramLayers.StabilityBar4);
    const std::string rule = "Lifted     - Lifted Index                                        <= -5                 Any";
    ASSERT_EQ(rule.size(), 90u);
    Pgm.AlertCount = 2;
    Pgm.AlertRules.redim(2);
    Pgm.AlertRules(1) = Pgm.AlertRules(2) = rule;
    Analysis.LIval = -6;
    EXPECT_EQ(Alerts.AlertCheck(), 2);
    Analysis.LIval = 0;
    EXPECT_EQ(Alerts.AlertCheck(), 0);
    Alerts = {};
    AlertResults = {};
    Pgm = {};
    Analysis = {};
}

// The toolbar's right click on a trace button opens the diagram options on the traces' tab.
TEST_F(HookWiringTest, TheToolbarOpensTheDiagramOptionsOnTheTabItAsksFor) {
    InstallHooks();
    ASSERT_TRUE(ToolbarHosts.OptionWindow.installed());
    int16_t shownOn = -1;
    CommandWindows.Diagram = [&] { shownOn = DiagramWin.DiagramLastTab; };
    DiagramWin.DiagramLastTab = 6;
    Tool.OptionsPage = 3;
    ToolbarHosts.OptionWindow("Diagram");
    EXPECT_EQ(shownOn, 3);
    CommandWindows = {};
    DiagramWin = {};
    Tool = {};
}

}  // namespace
}  // namespace velt
