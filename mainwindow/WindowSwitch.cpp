#include "mainwindow/WindowSwitch.h"

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/Graph.h"
#include "diagram/PlotLayers.h"
#include "diagram/WindProfile.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int kHourglass = 11;
constexpr const char* kTimerText = "End the timer before proceeding.";
constexpr const char* kTimerTitle = "Download Timer is Running";

// Shows the next top-level window, which takes this one's place. True when the window failed
// to open: the user is told why, and this window stays.
bool OpenFailed(const std::string& name, const std::string& caption, const std::string& shownName) {
    if (!SwitchWindows.Show) {
        NotInThisVersion(caption);
        return false;
    }
    try {
        SwitchWindows.Show(name);
        return false;
    } catch (const vb::RuntimeError& e) {
        platform::CurrentPrompts().MsgBox("The " + shownName + " window could not be opened (error " +
                                              std::to_string(e.number()) + ": " + vb::ErrorDescription(e.number()) +
                                              ").",
                                          platform::style::Exclamation, shownName);
        return true;
    }
}

bool ToSection();

// Back to the sounding display after a hand-over that did not happen.
void StayHere() {
    Words.MSG.clear();
    Readout.SoundingramSwitch = 0;
    MainWin.ReadoutsOn = -1;
    SetMainWindowPointer(0);
    RefreshCommand();
}

bool TimerRunning() {
    if (!MainWin.Timer) return false;
    platform::CurrentPrompts().MsgBox(kTimerText, platform::style::Information, kTimerTitle);
    return true;
}

// Leave steps 1-3: no frontal analysis, no 3-D hodogram scale, the window maximised.
void LeaveFirst() {
    MainWindowState& w = MainWin;
    HodoAnalOFF();
    if (w.Hodogram3DOn) {
        w.Hodogram3DOn = 0;
        if (MainView.ResolutionFind) MainView.ResolutionFind();
    }
    if (SwitchWindows.MaximiseIfNormal) SwitchWindows.MaximiseIfNormal();
}

// Leave step 4: an edited sounding is offered for saving; false when the user cancelled. A
// declined save ("No") hands the sounding over as it was loaded.
bool LeaveSave() {
    if (!MainWin.SoundingAltered) return true;
    SaveAlteredSounding();
    if (Words.MSG == "Cancel") return false;
    if (Words.MSG == "No") RestoreCommand();
    Words.MSG.clear();
    return true;
}

// Leave step 5: the diagram state that belongs to the sounding display.
void LeaveDisplayState() {
    MainWindowState& w = MainWin;
    PlotState.MixingRun = 0;
    w.WindEditMode = 0;
    w.DragEdited = 0;
    w.MouseDragMark = 0;
    w.ReadoutsOn = 0;
    WindProfile.WindPlotY = vb::Array<int32_t>{0L};
    PlotState.LevelY = vb::Array<int32_t>{0L};
    PlotState.LevelYCount = 0;
}

void EraseToolbarBoxes() {
    Display.BosX = 0;
    if (ToolWindows.EraseBoxes) ToolWindows.EraseBoxes();
}

}  // namespace

void mnuGram_Click() {
    WHATSUB("mnuGram");
    MainWindowState& w = MainWin;
    if (PlotState.PlottingBusy) return;
    if (TimerRunning()) return;
    LeaveFirst();
    SetMainWindowPointer(kHourglass);
    Words.OtherMSG = "Soundingram";
    const bool go = LeaveSave();
    Words.OtherMSG.clear();
    if (!go) {
        SetMainWindowPointer(0);
        return;
    }
    Words.MSG = "GRAMentry";
    DisplaysCheck("");
    const int16_t visited = w.SoundingramVisited;
    w.SoundingramVisited = -1;
    w.GramHandOver = -1;
    AutoLoadCode("soundingram");
    w.GramHandOver = 0;
    PlotState.SavedMBlimit = Cfg.MBLimit;
    LeaveDisplayState();
    EraseToolbarBoxes();
    Words.MSG = "from Sounding";
    // The readouts stay still until this window is loaded again.
    Readout.SoundingramSwitch = -1;
    if (OpenFailed("Soundingram", MainView.Menus.at("mnuGram").caption, "Soundingram")) {
        w.SoundingramVisited = visited;
        StayHere();
    }
}

void mnuCross_Click() {
    WHATSUB("mnuCross");
    ToSection();
}

namespace {

bool ToSection() {
    MainWindowState& w = MainWin;
    if (TimerRunning()) return false;
    Display.SequencerOn = 0;
    w.SequencerView = 0;
    LeaveFirst();
    if (!LeaveSave()) return false;
    DisplaysCheck("");
    w.CrossSectionVisited = -1;
    w.SectionHandOver = -1;
    AutoLoadCode("");
    w.SectionHandOver = 0;
    PlotState.SavedMBlimit = Cfg.MBLimit;
    const auto keptBottom = Layout.BottomMB;
    Layout.BottomMB = 1050;
    Cfg.MBLimit = 100;
    Snd.VELTNAME.clear();
    ClearData();
    LeaveDisplayState();
    PlotState.OverlayDrawing = 0;
    SetMainWindowPointer(kHourglass);
    Display.BosX = 0;
    Words.MSG = "from Sounding";
    Modes.NoDataChecks = -1;
    if (!OpenFailed("CrossSection", MainView.Menus.at("mnuCross").caption, "Cross-Section")) return true;
    // The window stays, empty: the sounding went with the hand-over.
    Modes.NoDataChecks = 0;
    Layout.BottomMB = keptBottom;
    Cfg.MBLimit = PlotState.SavedMBlimit;
    StayHere();
    return false;
}

}  // namespace

void mnuQuick_Click() {
    WHATSUB("mnuQuick");
    MainWindowState& w = MainWin;
    SwitchState& s = Switching;
    if (s.ListSortedReverse) {
        platform::CurrentPrompts().MsgBox(
            "Sounding data is currently sorted in reverse time order.  Here is how to fix the problem ...\r\n\r\n"
            " -  Press the TAB key to view data list.\n"
            " -  Click on the 'Date/Time' header bar to resort data list.\n"
            " -  Exit data list and continue.",
            platform::style::Exclamation, "Data sequence problem");
        return;
    }
    const long kept = Index.SoundingNum;
    s.QuickPlotMode = -1;
    Display.SequencerOn = 0;
    w.SequencerView = 0;
    if (s.TimeSeriesMarked) {
        s.TimeSeriesMarked = 0;
    } else {
        SetMainWindowPointer(kHourglass);
        bool series = true;
        double lat = 0, lon = 0;
        const long last = Index.NumVelts >= 3 ? 3 : 2;
        for (long i = 1; i <= last && series; ++i) {
            OpenListedSounding(i);
            if (i == 1) {
                lat = Snd.LatDM;
                lon = Snd.LonDM;
            } else if (Snd.LatDM != lat || Snd.LonDM != lon) {
                series = false;
            }
        }
        OpenListedSounding(kept);
        Graph("");
        SoundingTitle();
        SetMainWindowPointer(0);
        if (!series) {
            platform::CurrentPrompts().MsgBox("Current data file does not contain time-series soundings.\r\n\r\n"
                                              "Be sure all soundings have the same Lat/Lon values.",
                                              platform::style::Exclamation, "Data restriction");
            s.QuickPlotMode = 0;
            return;
        }
    }
    s.QuickPlotMode = -1;
    s.SectionDataFolder = Paths.DriveD;
    // The section window builds the plot from the file itself: the hand-over empties the
    // sounding and its name.
    s.SectionDataFile = Snd.VELTNAME;
    // A window that did not take over (timer, a cancelled save, an open that failed) leaves
    // no quick plot pending for the next plain cross-section.
    if (!ToSection()) s.QuickPlotMode = 0;
}

void mnuCustom_Click() {
    WHATSUB("mnuCustom");
    MainWindowState& w = MainWin;
    if (PlotState.PlottingBusy) return;
    SetBosX("");
    LeaveFirst();
    SetMainWindowPointer(kHourglass);
    Words.OtherMSG = "Soundingram";
    const bool go = LeaveSave();
    Words.OtherMSG.clear();
    if (!go) {
        SetMainWindowPointer(0);
        return;
    }
    DisplaysCheck("");
    LeaveDisplayState();
    if (Snd.VELTNAME.empty()) ClearData();
    Words.DataSet_s.clear();
    Words.MSG = w.Timer ? "from veltwin" : "from Sounding";
    if (OpenFailed("Fusion", MainView.Menus.at("mnuCustom").caption, "Custom View")) StayHere();
}

void mnuMAP_Click() {
    WHATSUB("mnuMAP");
    if (WorldLoadWindow)
        WorldLoadWindow();
    else
        NotInThisVersion(MainView.Menus.at("mnuMAP").caption);
    Draw.DrawSurface = Draw.MainWindowSurface;
}

void mnuCrossSectionReturn_Click() {
    WHATSUB("mnuCrossSectionReturn");
    // The section window comes back as the cross-section command opens it: with the section
    // the main window was handed, or, when none was, empty for a new one. It takes this
    // window's place once it is shown.
    MainWin.WindowSwitched = -1;
    if (!ToSection()) MainWin.WindowSwitched = 0;
}

void InstallWindowSwitches() {
    MainMenuCommands["mnuGram"] = mnuGram_Click;
    MainMenuCommands["mnuCross"] = mnuCross_Click;
    MainMenuCommands["mnuQuick"] = mnuQuick_Click;
    MainMenuCommands["mnuCustom"] = mnuCustom_Click;
    MainMenuCommands["mnuMAP"] = mnuMAP_Click;
    MainMenuCommands["mnuCrossSectionReturn"] = mnuCrossSectionReturn_Click;
}

}  // namespace velt
