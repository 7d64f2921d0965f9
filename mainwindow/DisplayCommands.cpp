#include "mainwindow/DisplayCommands.h"
#include "mainwindow/Scanner.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/ShearIndices.h"
#include "analysis/SoundingLift.h"
#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisBox.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/GreySounding.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoState.h"
#include "diagram/Hodogram3D.h"
#include "diagram/HodoPlot.h"
#include "core/settings/HodographSettings.h"
#include "mainwindow/FileCommands.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FilterRun.h"
#include "diagram/LayerUtilities.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/LayerAnalyzer.h"
#include "mainwindow/ForecastCommand.h"
#include "sounding/LoadState.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/Sequencer.h"
#include "diagram/HodoState.h"
#include "diagram/HodoSequence.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/LoadDriver.h"
#include "sounding/ProgressPanel.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {

namespace {

MenuModel& Menus() { return MainView.Menus; }

void Run(const char* item) {
    if (MainView.RunCommand) MainView.RunCommand(item);
}

// The sounding selector's answer while a listed file is read again at a known sounding.
class KeptChoice : public SoundingSelector {
public:
    explicit KeptChoice(long n) : n_(n) {}
    SelectorAnswer ChooseSounding(const std::string&) override { return {n_, false}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override {
        return Load.RadioScanDataType_s;
    }

private:
    long n_;
};

// The original sounding back after a comparison or an overlay; a sounding of a multi-sounding
// file with its number, name, folder and information line as the comparison or overlay kept
// them.
void ReloadOriginal() {
    const CompareState& c = Comparing;
    const bool multi = Index.NumVelts > 1 && c.KeptNumVelts > 1;
    long keptCount = Index.NumVelts;
    std::string keptInfo = Snd.VELTINFO;
    Words.LoadType_s = "ORIGINAL";
    Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
    // A listed file is read again at the kept sounding, through the re-selection of the file's
    // own index: the copy of the sounding's text (refresh.dat) is not a file of its own for
    // every format (a University of Wyoming copy joins its title to the line after it).
    // Only when the file has gone is the copy read as one sounding.
    std::optional<KeptChoice> choice;
    const int16_t autoloadDone = Index.AutoloadDone;
    if (multi) {
        keptCount = c.KeptNumVelts;
        keptInfo = c.KeptVELTINFO;
        Index.SoundingNum = c.KeptSoundingNum;
        Snd.VELTNAME = c.KeptVELTNAME;
        Paths.DriveD = c.KeptDriveD;
        Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
        if (vb::FileExists(vb::ResolvePath(Paths.DriveFileName))) {
            Index.NumVelts = c.KeptNumVelts;
            Index.AutoloadDone = 1;  // no automatic choice by the auto-load name
            choice.emplace(c.KeptSoundingNum);
        } else {
            Paths.DriveFileName = Paths.DriveUser + kRefreshFile;
            Index.NumVelts = 0;
        }
    }
    {
        std::optional<ScopedSelector> chosen;
        if (choice) chosen.emplace(*choice);
        VeltLoad();
    }
    Index.AutoloadDone = autoloadDone;
    VeltCalc(0);
    Words.LoadType_s.clear();
    Index.NumVelts = keptCount;
    Snd.VELTINFO = keptInfo;
    if (multi) {
        Snd.VELTNAME = c.KeptVELTNAME;
        Paths.DriveD = c.KeptDriveD;
        Paths.DataFileName = Snd.VELTNAME;
    }
    HideProcessPanel();
    LoadOld();
    ResetBosX("");
}

}  // namespace

void ReplayAnalyses() {
    if (!DiagramLayers.BossPlot) return;
    ToolReplay.Replay = -1;
    DiagramLayers.BossPlot();
    ToolReplay.Replay = 0;
}

void RefreshCommand() {
    MainWindowState& w = MainWin;
    WHATSUB("mnuRefreshed");
    if (w.PrintMode || Draw.PrintFlag) return;
    if (!Snd.VELTNAME.empty() && Sys.AutoAnalysisLoad && !w.Resizing && !Modes.CompareMode && !w.SoundingAltered) {
        platform::CurrentPrompts().MsgBox(kAutoLoadWarning, platform::style::Information, kAutoLoadWarningTitle);
        AnalyzeCommand();
        return;
    }
    Comparing.CompareStore.clear();
    if (!w.FusionMode && Menus().Checked("mnuHodogram")) {
        Words.MSG = "HODOentry";
        Run("mnuHodogram");
        return;
    }
    if (w.LayerAnalyzerOn) {
        w.LayerAnalyzerOn = 0;
        SliceVisNo();
        Run("mnuScale");
        Menus().Disable("mnuRefreshed");
        Menus().Enable("mnuAnalyze");
        if (MainView.Apply) MainView.Apply();
        return;
    }
    if (Words.MSG != "from RedrawAnalyses") {
        Display.FogOn = Display.InversionOn = Display.FrontOn = Display.TropoOn = Display.FreezeOn = Display.MixingOn = 0;
    }
    if (Modes.OverlayMode || Modes.CompareMode) ReloadOriginal();
    Modes.CompareMode = 0;
    Modes.OverlayMode = 0;
    w.WindEditMode = 0;
    PlotState.CompareFirst = PlotState.CompareSecond = 0;
    Comparing.ComparisonShown = 0;
    // A parcel the lifting options window lifted from a typed pressure leaves that parcel mode
    // in the options; the refreshed analysis lifts the user's own parcel again.
    if (Pgm.LPLmode == kGivenParcelPressure) Pgm.LPLmode = LiftWindow.LPLsaved;
    if (!w.FusionMode && Menus().Checked("mnuHodograph")) {
        Menus().Hide("mnuRefreshed");
        Menus().Enable("mnuOptions");
        Run("mnuHodograph");
        SoundingTitle();
        return;
    }
    platform::SetProgramPointer(platform::kBusyPointer);
    const bool redraw = w.FusionMode || !(MainView.Minimised && MainView.Minimised());
    // Parcels of the lifting options window still shown: the analysis and its box go back to
    // the sounding's own parcel before the diagram is drawn again.
    if (redraw && Words.MSG != "Goto x-section" && Words.MSG != "Overlay" && LiftWindow.LiftCount > 0) {
        LiftWindow.LiftCount = 0;
        Engine.RecalcMode = 10;
        VeltCalc(0);
        ThermoData("");
    }
    w.OverlaysLeft = 5;
    SoundingTitle();
    platform::SetProgramPointer(platform::kDefaultPointer);
    // A lifted layer: the sounding before the lift in the background grey under the lifted one.
    if (Modes.LiftedSoundingFlag) {
        PlotGreySounding(Pgm.ScreenColor == 15 ? 7 : 8);
        PlotSounding(12, -1, "", 1, 0);
    }
    LiftWindow.LiftCount = 0;
    w.CursorLocked = 0;
    if (!w.FusionMode) w.ReadoutsOn = -1;
    bool drawn = false;
    if (!w.Resizing && Sys.AutoAnalysisLoad && Display.BosX > 0) {
        ResetBosX("");
        Grapher(false);
        ReplayAnalyses();
        drawn = true;
    } else if (!w.Resizing && !Sys.AutoAnalysisLoad) {
        Display.BosX = 0;
        // The analyses are gone from the diagram, so the toolbar's buttons are off again: the
        // next click on one draws its analysis instead of taking away one no longer shown.
        if (Words.MSG != "from RedrawAnalyses") {
            EraseBoxes(0);
            if (ToolbarWindow.Loaded && ToolbarWindow.Loaded()) DrawBoxes();
        }
    }
    if (redraw && !drawn) {
        Grapher(false);
        Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
    }
    // With no analyses listed the wide layout still wants its hazard column.
    if (!Snd.VELTNAME.empty() && Display.BosX == 0 && Layout.WideBoxActive != 0) ReplayAnalyses();
    if (!w.FusionMode) {
        Menus().Disable("mnuRefreshed");
        SoundingTitle();
        CursorSetup();
    }
}

void RestoreCommand() {
    MainWindowState& w = MainWin;
    WHATSUB("mnuRestore");
    // A lifted sounding that was dragged since goes back to the lift's result, not the file.
    if (w.DragEdited && Modes.LiftedSoundingFlag == -1) {
        platform::SetProgramPointer(platform::kBusyPointer);
        LoadRAWquick(kLiftedSoundingFile);
        LoadOld();
        VeltCalc(0);
        Grapher(false);
        ThermoData("");
        SoundingTitle();
        if (MainView.Apply) MainView.Apply();
        Modes.LiftedSoundingFlag = 0;
        w.LayerLifted = 0;
        platform::SetProgramPointer(platform::kDefaultPointer);
        return;
    }
    w.DragEdited = 0;
    if (!w.NewSoundingUnsaved) w.SoundingAltered = 0;
    w.WindsEdited = 0;
    w.WindEditMode = 0;
    Display.FilteredFlag = 0;
    w.LayerLifted = 0;
    Modes.LiftedSoundingFlag = 0;
    w.MixShown = 0;
    const bool hodograph = Menus().Checked("mnuHodograph");
    if (hodograph || Menus().Checked("mnuHodogram")) {
        // The hodograph views change only the winds: those of the load come back, and the
        // storm motion is the automatic one again; the temperatures stay as they are.
        const long kept = static_cast<long>(std::min(w.OldDIR.size(), w.OldSPD.size())) - 1;
        for (long i = 1; i <= std::min<long>(Snd.WindLvl, kept); ++i) {
            Snd.DIR(i) = static_cast<int16_t>(w.OldDIR[static_cast<std::size_t>(i)]);
            Snd.SPD(i) = w.OldSPD[static_cast<std::size_t>(i)];
        }
        if (w.StormAltered) {
            w.StormAltered = 0;
            Snd.StormMode = "AUTO";
        }
        Engine.RecalcMode = 10;
        VeltCalc(-1);
        if (hodograph && (Hodo.PlotCorfidiUpshear || Hodo.PlotCorfidiDownshear)) MesoBetaCalc();
        if (CommandWindows.HodoRedraw)
            CommandWindows.HodoRedraw();
        else
            HodoRedraw();
        SoundingTitle();
        return;
    }
    // The sounding as loaded is unforecast.
    FcstClock.ForecastHour = 0;
    if (Forecasting.ForecastShown) {
        // After a forecast: the sounding kept before it, in its own file format.
        Load.FileFormat = Forecasting.ForecastFileFormat;
        LoadRAWquick(kForecastedFile);
        Forecasting.ForecastShown = 0;
        // The sounding kept before the forecast is analysed as the interactive mixing's
        // redraw would analyse it.
        PlotState.MixingRun = -1;
    } else {
        LoadRAWquick(kInteractiveFile);
        if (ReFitData) ReFitData();
    }
    VeltCalc(0);
    PlotState.MixingRun = 0;
    Grapher(false);
    ReplayAnalyses();
    Menus().Hide("mnuRestore");
    SoundingTitle();
    CursorSetup();
}

void ScreenResetCommand() {
    if (MainView.ResolutionFind) MainView.ResolutionFind();
    RefreshCommand();
}

void AnalyzeCommand() {
    LogCheck("Sounding:mnuAnalyze:101");
    // A dense sounding is offered the filter before its analyses are drawn; the filter's answer
    // is not a word for the toolbar, which opens on the word its caller left.
    const std::string kept = Words.MSG;
    Words.MSG.clear();
    FilterTest();
    if (Words.MSG == "filter") mnuFilter_Click();
    Words.MSG = kept;
    LogCheck("Sounding:mnuAnalyze:200");
    MainWin.HasFocus = 0;
    // The toolbar keeps the boxes it drew when it activates.
    FileCmd.ToolbarActive = 0;
    FileCmd.ToolboxRebuild = 0;
    PosiLineExit();
    ShowToolbarForMain();
}

void DisplaysCheck(const std::string& argument) {
    MenuModel& m = Menus();
    // Another display closes the Layer Analyzer (its own opening comes here with it off).
    if (MainWin.LayerAnalyzerOn && Words.MSG != "LayerAnalyzer") UndoScaling();
    MainWindowState& kept = MainWin;
    // The 3-D hodogram's bottom pressure and ground shading go back, and its turning stops.
    if (kept.Kept3DView) {
        Layout.MBbase = kept.Kept3DBottomMB;
        Cfg.ShadeGroundBlock = kept.Kept3DShadeGround;
        kept.Kept3DView = 0;
    }
    Hodo3DState.Hodo3DAutoOn = 0;
    HodoView.WindPlotBlack = 0;
    for (const char* n : {"mnuSounding", "mnuScanner", "mnuSequencer", "mnuHodograph", "mnuGram", "mnuHodoFront",
                          "mnuHodogram", "mnuSevereWx", "mnuWinter", "mnuFire", "mnuTropical", "mnuWave",
                          "mnuSoaring", "mnuGE"})
        m.Check(n, false);
    MainWindowState& w = MainWin;
    w.SequencerView = w.SequencerHodo = 0;
    w.HodoFrontMode = 0;
    w.HodoExpanded = 0;
    Display.SoundingView = 0;
    Display.HodoView = 0;
    // The hodograph views' own flags go with their items: left set, every later build of the
    // diagram would draw as the hodograph view (the inset masked as the whole display, the
    // view's tables and vectors over the sounding).
    Layout.HodoShown = Layout.HodogramShown = 0;
    HodoView.HodoDisplay = HodoView.HodoFrontMode = 0;
    Display.SequencerOn = 0;
    Sequencing.HodoSequencer = 0;
    HodoView.HodoSequenceMode = 0;
    HodoSeq.SequenceShown = 0;
    const bool leavingScan = Modes.ScanMode != 0;
    Modes.ScanMode = 0;
    Display.WxDisplay = 0;
    // The weather display goes with its words: left set, every later build of the diagram in
    // another display (the Soaring window, the scanner, the Layer Analyzer, a redraw after an
    // Apply, an open or a Clear Screen) would draw the weather panels, and lay the diagram out
    // beside them, over what that display shows.
    MainWin.WxModeOn = 0;
    Display.DisplayMode_s = "Sounding";
    Display.DisplayModeSeq_s = "Main";
    w.WindEditMode = w.WindDrag = 0;
    w.UVWdisplay = 0;
    // The 2-D hodograph is the view word again, for the hodograph inset the diagram draws too.
    w.HodoView_s = HodoView.HodoView_s = Hodo.HodoType_s = "Hodograph";
    for (const char* n : {"mnuOverlay", "mnuDashCompare", "mnuICAO", "mnuReference", "mnuCorrection", "mnuPrsHgt",
                          "mnuHeightCorr", "mnuContrail"})
        m.Show(n);
    if (Words.MSG != "WAVEentry" && Words.MSG != "GRAMentry") {
        if (Words.MSG != "LayerAnalyzer" && Words.MSG != "HODOentry") Cfg.MBLimit = Cfg.MBLimitSaved;
        if (argument != "NoConfig") {
            // The hodograph file's copies of the settings both files hold stay in force, as
            // start-up left them: a switch of display does not turn AGL heights into MSL.
            GetConfig("");
            GetHodoHeldDiagramSettings();
        }
    }
    // The emagram the scan switched to stays when the scanner is left.
    if (leavingScan && Scanning.EmagramKept) {
        Cfg.DiagramType = 0;
        Scanning.EmagramKept = 0;
    }
    Words.MSG.clear();
}

void OtherDisplays() {
    MainWin.HodoFrontMode = 0;
    if (Snd.VELTNAME.empty()) return;
    for (const char* n : {"mnuHodograph", "mnuHodoFront", "mnuHodogram"})
        if (Menus().Checked(n)) Run(n);
}

void MenusOff() {
    std::vector<std::string>& greyed = MainWin.MenusGreyed;
    for (const char* n : {"mnuFile", "mnuEdit", "mnuAddTemp", "mnuAddWind", "mnuEditMountain", "mnuDisplay",
                          "mnuCompares", "mnuOptions", "mnuListings", "mnuAnalyze", "mnuRefreshed", "mnuZoom", "mnuHelp"}) {
        if (Menus().at(n).enabled) greyed.emplace_back(n);
        Menus().Disable(n);
    }
    if (MainView.Apply) MainView.Apply();
}

void MenusOn() {
    for (const std::string& n : MainWin.MenusGreyed) Menus().Enable(n);
    MainWin.MenusGreyed.clear();
    if (MainView.Apply) MainView.Apply();
}

void HodoAnalButtonsOFF() {
    FrontPanelModel& p = FrontPanel;
    p.PanelVisible = false;
    for (FrontButton& b : p.Rows) b.Visible = false;
    p.Invert.Visible = p.Wind.Visible = p.Automatic.Visible = p.Default.Visible = p.Manual.Visible = false;
    if (p.Apply) p.Apply();
}

void HodoAnalOFF() {
    MainWindowState& w = MainWin;
    if (!w.HodoFrontMode) return;
    HodoAnalButtonsOFF();
    w.HodoFrontMode = 0;
    HodoView.HodoFrontMode = 0;
    w.FrontLinesShown = 0;
    Cfg.MBLimit = Cfg.MBLimitSaved;
}

}  // namespace velt
