#include "mainwindow/ToolCommands.h"

#include <map>

#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DiagramOptionsLoader.h"
#include "diagram/Graph.h"
#include "diagram/LayerUtilities.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace st = platform::style;

namespace {

std::string Caption(const char* item) {
    return MainView.Menus.has(item) ? MainView.Menus.at(item).caption : std::string(item);
}

// The window, or the notice that it is not there yet (then as if closed without a change).
void Open(const std::function<void()>& window, const char* item) {
    if (window) window();
    else NotInThisVersion(Caption(item));
}

// A window that takes over the diagram maximises a window in its normal state.
void Maximise() {
    if (MainWin.LastWindowState == 0) {
        MainWin.LastWindowState = 2;
        ToolCmd.WindowMaximised = -1;
    }
}

// The filter first, where the sounding is dense (MSG "forcefilter": no question).
void ForcedFilter() {
    Words.MSG = "forcefilter";
    FilterTest();
    if (Words.MSG == "filter") mnuFilter_Click();
}

}  // namespace

void mnuSevere_Click() {
    FileCmd.OptionsChanged = 0;
    Open(ToolWindows.Severe, "mnuSevere");
    if (FileCmd.OptionsChanged != -1) return;
    if (Modes.ScanMode == -1) {
        // The scanner shows the table's parameters: it alone is drawn again, without analysis.
        if (ToolWindows.ScannerScreenRefresh) ToolWindows.ScannerScreenRefresh();
        FileCmd.OptionsChanged = 0;
        return;
    }
    FileCmd.OptionsChanged = 0;
    PlaceProcessPanel();
    platform::SetProgramPointer(platform::kBusyPointer);
    if (ReFitData) ReFitData();
    VeltCalc(0);
    Grapher(false);
    HideProcessPanel();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void mnuSupplemental_Click() {
    Open(ToolWindows.Supplemental, "mnuSupplemental");
    if (FileCmd.ReplotNeeded != -1) return;
    FileCmd.ReplotNeeded = 0;
    VeltCalc(0);
    if (Display.BosX != 0) {
        Grapher(false);
        ReplayAnalyses();
    } else {
        Grapher(false);
    }
}

void mnuShortcut_Click() {
    Words.MSG = "Sounding";
    Open(ToolWindows.Shortcuts, "mnuShortcut");
}

void mnuSNR_Click() { Open(ToolWindows.ToolSNR, "mnuSNR"); }

void mnuSoaring_Click() {
    MainWindowState& w = MainWin;
    HodoAnalOFF();
    MeasureScreenAgain();
    Maximise();
    bool offerRestore = false;
    if (w.SoundingAltered == -1) {
        SaveAlteredSounding();
        if (Words.MSG == "Cancel") return;
        if (Words.MSG == "No") offerRestore = true;
        if (Words.MSG.empty()) {
            w.DragEdited = 0;
            w.SoundingAltered = 0;
            w.WindsEdited = 0;
            w.WindEditMode = 0;
        }
    }
    // The main configuration is read back twice on this road (leaving the display, closing
    // the window); the settings the hodograph file also holds come back as they were.
    const HodoHeldDiagramSettings held;
    ForcedFilter();
    DisplaysCheck("");
    const int16_t keptBosX = Display.BosX;
    const long keptNumVelts = Index.NumVelts;
    // The Soaring diagram is drawn at the screen's own stretch; the main diagram comes back at
    // the stretch its window was drawn with (a maximised window's is not the screen's).
    const float keptStretch = Screen.ws;
    Screen.ws = Screen.wsSaved;
    w.SoaringMode = -1;
    Modes.SoaringActive = -1;
    Display.BosX = 0;
    FileCmd.AnalysesStale = -1;
    // The Soaring window treats the sounding as a single one; it takes the file's count from test1.
    Index.NumVelts = 1;
    GetConfig("Soaring");
    LoadDiagram();
    ToolCmd.test1 = keptNumVelts;
    Open(ToolWindows.Soaring, "mnuSoaring");
    Screen.ws = keptStretch;
    GetConfig("");
    held.PutBack();
    LoadDiagram();
    Display.BosX = keptBosX;
    Index.NumVelts = keptNumVelts;
    w.SoaringMode = 0;
    Modes.SoaringActive = 0;
    Graph("");
    ReplayAnalyses();
    Readout.CursorActive = -1;
    // The diagram is the sounding display again (the display check before the window cleared it).
    Display.SoundingView = -1;
    CursorSetup();
    SoundingTitle();
    // After the caption and menu refresh, which hides Restore for a sounding no longer marked
    // as altered: the unsaved edits can still be dropped.
    if (offerRestore) {
        MainView.Menus.Enable("mnuRestore");
        MainView.Menus.Show("mnuRestore");
        if (MainView.Apply) MainView.Apply();
    }
}

void mnuWave_Click() {
    MainWindowState& w = MainWin;
    w.SequencerView = 0;
    HodoAnalOFF();
    MeasureScreenAgain();
    Maximise();
    platform::SetProgramPointer(platform::kBusyPointer);
    ForcedFilter();
    if (Display.FilteredFlag == 0 && w.SoundingAltered == -1) {
        Words.OtherMSG = "Wave";
        SaveAlteredSounding();
        if (Words.OtherMSG != "saved") {
            if (Words.MSG == "Cancel") {
                platform::SetProgramPointer(platform::kDefaultPointer);
                return;
            }
            // Declined: the Wave screen starts from the sounding as it was loaded.
            if (Words.MSG == "No") RestoreCommand();
        }
    }
    Words.MSG = "WAVEentry";
    DisplaysCheck("");
    Display.BosX = 0;
    if (ToolWindows.EraseBoxes) ToolWindows.EraseBoxes();
    FileCmd.AnalysesStale = -1;
    Words.MSG = "from Sounding";
    Open(ToolWindows.MountainWave, "mnuWave");
}

void mnuVAD_Click() {
    platform::SetProgramPointer(platform::kBusyPointer);
    // The lidar window must not take another kind of loaded file for a scan file.
    if (Snd.DataForm_s != "HALO/VAD" && !Snd.VELTNAME.empty()) Snd.VELTNAME.clear();
    Open(ToolWindows.VADRHI, "mnuVAD");
}

void mnuTimer_Click() { Open(ToolWindows.BatchModeCheck, "mnuTimer"); }

void mnuTimerOff_Click() {
    MainWin.LoopKey.clear();
    MainWin.Timer = 0;
    if (ToolWindows.UnloadTimerForm) ToolWindows.UnloadTimerForm();
    SoundingTitle();
}

void mnuWMO_Click() {
    if (Index.NumVelts > 1) {
        const std::string text = "VELT's WMO Encoder only permits one sounding per datafile." + std::string(vb::CrLf2) +
                                 "Use CSV Encoder to process multiple soundings per datafile." +
                                 std::string(vb::CrLf2) + "Click OK to continue.";
        Words.MsgAnswer =
            platform::CurrentPrompts().MsgBox(text, st::OKCancel, "Single sounding WMO format limitation");
        if (Words.MsgAnswer == platform::answer::Cancel) return;
    }
    const long kept = Index.NumVelts;
    if (!ToolWindows.WMOformatter) {
        NotInThisVersion(Caption("mnuWMO"));
        return;
    }
    SetMainWindowPointer(kNoDropPointer);
    // While the mark is up the level filter the encoder runs shows no notice.
    Modes.EncodingWMO = -1;
    ToolWindows.WMOformatter();
    Modes.EncodingWMO = 0;
    SetMainWindowPointer(platform::kDefaultPointer);
    platform::SetProgramPointer(platform::kDefaultPointer);
    Index.NumVelts = kept;
    ReferenceFolderRule();
}

void PrintDeCodedData_Click() {
    // The printing editor closes without offering to save.
    Open(ToolWindows.PrintNoteRaw, "PrintDeCodedData");
}

void InstallToolCommands() {
    std::map<std::string, std::function<void()>> c;
    c["mnuSevere"] = [] { mnuSevere_Click(); };
    c["mnuShortcut"] = [] { mnuShortcut_Click(); };
    c["mnuSNR"] = [] { mnuSNR_Click(); };
    c["mnuSoaring"] = [] { mnuSoaring_Click(); };
    c["mnuSupplemental"] = [] { mnuSupplemental_Click(); };
    c["mnuTimer"] = [] { mnuTimer_Click(); };
    c["mnuTimerOff"] = [] { mnuTimerOff_Click(); };
    c["mnuVAD"] = [] { mnuVAD_Click(); };
    c["mnuWave"] = [] { mnuWave_Click(); };
    c["mnuWMO"] = [] { mnuWMO_Click(); };
    c["PrintDeCodedData"] = [] { PrintDeCodedData_Click(); };
    // The "Soaring" title of the menu bar has no command of its own (the soaring display is the
    // Displays menu's item): choosing it does nothing.
    c["mnuSoar"] = [] {};
    for (auto& [name, command] : c) MainMenuCommands.emplace(name, std::move(command));
}

}  // namespace velt
