#include "mainwindow/DisplayModes.h"

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/RuntimeError.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Graph.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoSequence.h"
#include "diagram/HodoState.h"
#include "diagram/SequencePlot.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/Sequencer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int kHourglass = 11;

MenuModel& Menus() { return MainView.Menus; }

void Refresh() {
    if (SequencerWindow.Refresh) SequencerWindow.Refresh();
}

// The steps every diagram mode starts with; the command's own item checked at the end.
void SwitchPreamble(const char* item, bool keepPlotHodo) {
    HodoAnalOFF();
    // Leaving the 3-D hodogram, which draws without the window's horizontal stretch: the
    // screen is measured again below, so that the diagram gets its stretch back.
    if (MainWin.Hodogram3DOn) {
        MainWin.Hodogram3DOn = 0;
        DisplayModes.ScaleChanged = -1;
    }
    if (keepPlotHodo && MainWin.SequencerView) Cfg.PlotHodo = DisplayModes.PlotHodoKept;
    MeasureScreenAgain();
    DisplaysCheck("");
    Menus().Check(item);
}

// The redraw that ends every diagram mode: the diagram, the Analyze toolbar's analyses, the
// caption and menus, the readouts.
void RedrawMode() {
    Grapher(false);
    ReplayAnalyses();
    SoundingTitle();
    CursorSetup();
}

void WeatherMode(const char* item, const char* word) {
    SwitchPreamble(item, false);
    SetWeatherDisplayWords(word);
    RedrawMode();
}

bool Escaped() { return MainWin.StopWord == "EscapeKey"; }

}  // namespace

void MeasureScreenAgain() {
    if (!DisplayModes.ScaleChanged) return;
    DisplayModes.ScaleChanged = 0;
    if (MainView.ResolutionFind) MainView.ResolutionFind();
}

void SetWeatherDisplayWords(const std::string& word) {
    Display.WxDisplay = -1;
    Display.SoundingView = -1;
    MainWin.WxModeOn = -1;
    Display.DisplayMode_s = word;
    Display.DisplayModeSeq_s = word;
    Display.ReturnMode_s = word;
}

void mnuSounding_Click() {
    WHATSUB("mnuSounding");
    SetMainWindowPointer(kHourglass);
    SwitchPreamble("mnuSounding", true);
    Display.SoundingView = -1;
    // The wind views are left: the next load shows the diagram, not the hodograph.
    Layout.HodoShown = 0;
    Layout.HodogramShown = 0;
    MainWin.WxModeOn = 0;
    Display.DisplayMode_s = "Sounding";
    Display.DisplayModeSeq_s = "Main";
    Display.ReturnMode_s = "Sounding";
    RedrawMode();
    SetMainWindowPointer(0);
}

void mnuSevereWx_Click() {
    WHATSUB("mnuSevereWx");
    WeatherMode("mnuSevereWx", "Severe");
}

void mnuWinter_Click() {
    WHATSUB("mnuWinter");
    SwitchPreamble("mnuWinter", false);
    SetWeatherDisplayWords("Winter");
    Draw.DrawSurface = Draw.MainWindowSurface;
    RedrawMode();
}

void mnuTropical_Click() {
    WHATSUB("mnuTropical");
    WeatherMode("mnuTropical", "Tropical");
}

void mnuFire_Click() {
    WHATSUB("mnuFire");
    MainWindowState& w = MainWin;
    HodoAnalOFF();
    if (w.Hodogram3DOn) {
        w.Hodogram3DOn = 0;
        if (MainView.ResolutionFind) MainView.ResolutionFind();
    }
    DisplaysCheck("");
    Menus().Check("mnuFire");
    w.ReadoutsOn = -1;
    SetWeatherDisplayWords("Fire");
    RedrawMode();
}

namespace {

// The scanner's screen from its scan files: the underlay, then over it the sounding after
// `after`. False when Esc stopped the plotting pass or a scan file could not be read.
bool DrawScannerScreen(long after) {
    try {
        ScannerPlotAll();
        if (Escaped()) return false;
        SoundingTitle();
        Refresh();
        HodoSideBoxes();
        ScanBoxSetup();
        // Set only now: the underlay's drawing takes a number 0 for the first sounding.
        Index.SoundingNum = after;
        ScannerSequence(kStepForward);
        return !Escaped();
    } catch (const vb::RuntimeError&) {
        // A scan file or the control file that cannot be read, or is short: the scanner keeps
        // the error quietly, the files count as not prepared, and it ends as after Esc.
        Errors();
        Scanning.ScannedFileKey.clear();
        return false;
    }
}

}  // namespace

namespace {

// The scanner's screen laid out as its start lays it out at the window's present size: the
// screen's stretch, the scanner's own diagram configuration and its frame. A resize passes its
// scan files, which are current, and shows again the sounding it showed.
void StartScanner(bool resized) {
    MainWindowState& w = MainWin;
    const std::string keptName = Snd.VELTNAME;
    w.StopWord.clear();
    MeasureScreenAgain();
    HodoAnalOFF();
    DisplaysCheck("");
    Menus().Check("mnuScanner");
    Screen.ws = Screen.wsSaved;
    Modes.ScanMode = -1;
    Display.SoundingView = -1;
    // The scanner keeps a diagram configuration of its own.
    GetConfig("");
    Cfg.HeightMode_s = "MSL";
    Snd.VELTNAME.clear();
    Grapher(false);
    Snd.VELTNAME = keptName;
    SoundingTitle();
    Refresh();
    const std::string key = FileKey(Paths.DriveFileName);
    const bool scanned = resized || (!key.empty() && Scanning.ScannedFileKey == key);
    bool escaped = false;
    if (!scanned) {
        ScannerPrep();
        escaped = Escaped();
    }
    // Scan files that are current: the first step shows the sounding that was current.
    if (!escaped && DrawScannerScreen(Index.SoundingNum - (scanned ? 1 : 0))) return;
    Modes.ScanMode = 0;
    mnuSounding_Click();
}

}  // namespace

void mnuScanner_Click() {
    WHATSUB("mnuScanner");
    StartScanner(false);
}

void ScannerResized() {
    WHATSUB("ScannerResized");
    // Drawn as a start of the scanner draws it at the new size, not in the layout and type of
    // the size it had: a restored window kept the maximised window's.
    StartScanner(true);
}

void mnuSequencer_Click() {
    WHATSUB("mnuSequencer");
    MainWindowState& w = MainWin;
    const std::string keptName = Snd.VELTNAME;
    const long keptNum = Index.SoundingNum;
    std::string& seq = Display.DisplayModeSeq_s;
    if (seq.empty()) {
        const std::string& first = Pgm.DefaultDiagram_s;
        seq = first == "Severe" || first == "Winter" || first == "Fire" || first == "Tropical" ? first : "Main";
    }
    Graph("seq");
    Snd.VELTNAME = keptName;
    Hot.InfoBox.Visible = false;
    if (w.Hodogram3DOn) {
        w.Hodogram3DOn = 0;
        if (MainView.ResolutionFind) MainView.ResolutionFind();
    }
    HodoAnalOFF();
    // The sequence plays in the display it was started from: a weather display's sequence keeps
    // its words over the display reset.
    const std::string keptSequenceMode = seq;
    const int16_t keptWeather = w.WxModeOn;
    DisplaysCheck("NoConfig");
    seq = keptSequenceMode;
    w.WxModeOn = keptWeather;
    Sequencing.HodoSequencer = 0;
    HodoView.HodoSequenceMode = 0;
    Menus().Check("mnuSequencer");
    Display.SoundingView = -1;
    w.ReadoutsOn = -1;
    Display.DisplayMode_s = "Sounding";
    DisplayModes.PlotHodoKept = Cfg.PlotHodo;
    const std::string key = FileKey(Paths.DriveFileName);
    if (!key.empty() && Sequencing.SeqKey == key) {
        Graph("");
    } else {
        SequencerPrep();
        Index.SoundingNum = keptNum;
        if (Escaped()) {
            mnuSounding_Click();
            return;
        }
    }
    Display.SequencerOn = -1;
    w.SequencerView = -1;
    PlotSequence();
    SoundingTitle();
    BlackBox(0);
    if (SequencerWindow.Focus) SequencerWindow.Focus();
    Refresh();
    for (const char* n : {"mnuOverlay", "mnuDashCompare", "mnuICAO", "mnuReference", "mnuCorrection", "mnuPrsHgt",
                          "mnuHeightCorr", "mnuContrail"})
        Menus().Hide(n);
    if (MainView.Apply) MainView.Apply();
}

void mnuStopLoop_Click() {
    WHATSUB("mnuStopLoop");
    MainWindowState& w = MainWin;
    Sequencing.LoopStop = 1;
    w.LoopKey.clear();
    HodoView.LoopRun_s.clear();
    // The stop request that a cancelled export run leaves is answered here.
    EncoderOpen.StopLoop = 0;
    Lines(0, 0, 1000, 450, Draw.BackColorNum, 2);
    if (w.SequencerView) {
        if (w.SequencerHodo || Sequencing.HodoSequencer)
            HodoSequenceLoad();
        else
            PlotSequence();
        BlackBox(0);
        SoundingTitle();
    } else if (Modes.ScanMode) {
        --Index.SoundingNum;
        ScannerSequence(kStepForward);
        HodoSideBoxes();
    } else {
        LoadOld();
    }
}

void InstallDisplayModes() {
    MainMenuCommands["mnuSounding"] = mnuSounding_Click;
    MainMenuCommands["mnuSevereWx"] = mnuSevereWx_Click;
    MainMenuCommands["mnuWinter"] = mnuWinter_Click;
    MainMenuCommands["mnuTropical"] = mnuTropical_Click;
    MainMenuCommands["mnuFire"] = mnuFire_Click;
    MainMenuCommands["mnuScanner"] = mnuScanner_Click;
    MainMenuCommands["mnuSequencer"] = mnuSequencer_Click;
    MainMenuCommands["mnuStopLoop"] = mnuStopLoop_Click;
}

}  // namespace velt
