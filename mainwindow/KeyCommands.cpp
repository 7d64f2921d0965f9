#include "mainwindow/DisplayCommands.h"
#include "mainwindow/KeyCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/Mixing.h"
#include "analysis/VeltCalc.h"
#include "core/InputPrompt.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/DiagramLayers.h"
#include "diagram/HodoPlot.h"
#include "diagram/Hodogram3D.h"
#include "mainwindow/HodogramTurns.h"
#include "diagram/HodoTable.h"
#include "diagram/PlotLayers.h"
#include "diagram/SequencePlot.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/WindEdit.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr int kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32, kGrave = 96, kPageUp = 33, kPageDown = 34, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kShift = 1;
constexpr int kHourglass = 11;
constexpr int kSmithFeddesHelp = 1070, kUsafIcingHelp = 1071;

bool Checked(const char* n) { return MainView.Menus.has(n) && MainView.Menus.Checked(n); }
bool Minimised() { return KeyWindow.Minimised && KeyWindow.Minimised(); }
void Run(const char* n) {
    if (MainView.RunCommand) MainView.RunCommand(n);
}

// The next or the previous file of the data folder, round from the last to the first. A file
// that no reader knows (a picture, a sound) is passed over for the one after it.
void StepFile(int keyCode) {
    MainWindowState& w = MainWin;
    if (w.FolderCount < 1) return;
    struct PassOver {
        PassOver() { Load.PassOverUnknown = -1; }
        ~PassOver() { Load.PassOverUnknown = Load.UnknownPassedOver = 0; }
    } passOver;
    // The list of the folder stays as it is across a file passed over, whose load ends early.
    const std::vector<std::string> files = w.FolderFiles, names = w.FolderNames;
    const int count = w.FolderCount;
    const std::string folder = w.FolderListDrive;
    for (int tried = 0; tried < count; ++tried) {
        w.FolderPos += keyCode == kRight ? 1 : -1;
        if (w.FolderPos > count) w.FolderPos = 1;
        if (w.FolderPos < 1) w.FolderPos = count;
        Load.UnknownPassedOver = 0;
        FileGetter();
        if (!Load.UnknownPassedOver) return;
        w.FolderFiles = files;
        w.FolderNames = names;
        w.FolderCount = count;
        w.FolderListDrive = Paths.DriveD = folder;
    }
}

int AskWithHelp(const std::string& text, const std::string& title, int topic) {
    platform::MessageBoxRequest box;
    box.text = text;
    box.style = platform::style::OKCancel + platform::style::Question + platform::style::HelpButton;
    box.title = title;
    box.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
    box.helpContext = topic;
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(box);
    return Words.MsgAnswer;
}

// The USAF threshold asked until the answer, rounded to a whole number, lies from 1 to 99
// ("45.6" is 46); an empty or cancelled answer changes nothing.
bool AskIcingThreshold() {
    for (;;) {
        const std::string preset = vb::Trim(vb::Str(Pgm.IcingRH));
        const std::optional<std::string> answer = AskInput({"Enter new icing threshold  (1-99%)", "% RH", preset});
        const std::string typed = vb::Trim(answer.value_or(""));
        if (typed.empty()) return false;
        // Far out of range is refused before the rounding, which would overflow a whole number.
        const double value = vb::Val(typed);
        const int16_t v = value > -1000 && value < 1000 ? vb::CInt(value) : 0;
        if (v >= 1 && v <= 99) {
            Pgm.IcingRH = v;
            return true;
        }
        platform::CurrentServices().Beep();
    }
}

// The description editor of the title line, ScreenTitleEditor: it edits the screen title
// cell, which holds the sounding's information line while it is open (the file name stays out
// of the line, so that an edit never puts it in front again); the line, the title and the
// caption follow. Enter, Esc and the close box all keep what the editor shows.
void EditScreenTitle() {
    CurrentSounding& s = Snd;
    const std::string screenTitle = Draw.ScreenTitle_s;
    Draw.ScreenTitle_s = s.VELTINFO;
    OptionDialog("ScreenTitleEditor", "Description Editor", false);
    s.VELTINFO = Draw.ScreenTitle_s;
    Draw.ScreenTitle_s = screenTitle;
    const std::string& file = Load.SourceFileName.empty() ? s.VELTNAME : Load.SourceFileName;
    MainWin.OverlayTitle = file + " / " + RemoveBlankExtras_s(s.VELTINFO);
    SoundingTitle();
}

// The Mix DALR caption clicked after the surface temperature was dragged: the lowest layer
// mixed along the dry adiabat from the thermal top, analysed and drawn again.
void MixFromClick() {
    MainWindowState& w = MainWin;
    double surfaceDew = Kept.KeptDPT.allocated() && Kept.KeptDPT.ubound() >= 1 ? Kept.KeptDPT(1) : w.OldSfcDPT;
    MixOutcome out;
    out.hotSpot = w.MixHot;
    const int16_t keptRedraw = Engine.MixRedraw;
    Engine.MixRedraw = -1;
    try {
        MixDALR(1, surfaceDew, out);
    } catch (...) {
        Engine.MixRedraw = keptRedraw;
        throw;
    }
    Engine.MixRedraw = keptRedraw;
    w.MixHot = out.hotSpot;
    w.MixClick = out.surfaceEdited ? -1 : 0;
    if (out.reanalysed) {
        w.SoundingAltered = -1;
        MainView.Menus.Show("mnuRestore");
        SoundingTitle();
    }
    CursorSetup();
}

}  // namespace

void SoundingKeyDown(int& keyCode, int shift) {
    WHATSUB("Sounding:KeyDown");
    MainWindowState& w = MainWin;
    if (PlotState.PlottingBusy || w.HodoFrontMode || Minimised()) return;
    // Shift alone is the floating label's (the window shows it); with it up a key does nothing.
    if (shift == kShift && w.ShiftBoxShown) return;
    const bool several = Index.NumVelts > 1;
    if (Checked("mnuHodogram")) {
        // The arrows turn the 3-D hodogram; left and right turn it the way the eye goes round.
        const char* word = keyCode == kRight ? "Left" : keyCode == kLeft ? "Right" : keyCode == kUp ? "Up"
                         : keyCode == kDown ? "Down" : nullptr;
        if (word) {
            Words.MSG = word;
            Hodo3DTurn();
        }
        if (MainView.Apply) MainView.Apply();
        return;
    }
    if (Checked("mnuHodograph")) {
        if (!w.WindEditMode && (keyCode == kDown || keyCode == kUp || keyCode == kPageDown || keyCode == kPageUp)) {
            int16_t code = keyCode == kDown ? 101 : keyCode == kUp ? 102 : keyCode == kPageDown ? 103 : 104;
            HodoDataTable(code);
            return;
        }
        if (w.WindEditMode || !several) {
            // The hodograph's winds reach up to its own top pressure while the key works.
            Cfg.MBLimit = Hodo.HodoMBLimit;
            WindEditKey(keyCode);
            Cfg.MBLimit = Cfg.MBLimitSaved;
            return;
        }
        if (DiagramLayers.SequenceSounding) DiagramLayers.SequenceSounding(keyCode);
        return;
    }
    if (!w.LoopKey.empty()) return;
    // In the scanner the arrows page through the scan files.
    if (Modes.ScanMode) {
        ScannerSequence(keyCode);
        return;
    }
    if (several && !w.WindEditMode && !w.LayerAnalyzerOn) {
        if (DiagramLayers.SequenceSounding) DiagramLayers.SequenceSounding(keyCode);
        return;
    }
    if (w.WindEditMode || w.LayerAnalyzerOn || several) {
        WindEditKey(keyCode);
        return;
    }
    if (keyCode == kRight || keyCode == kLeft) StepFile(keyCode);
}

void SoundingKeyPress(int& keyAscii) {
    WHATSUB("Sounding:KeyPress");
    MainWindowState& w = MainWin;
    // Esc while a long listing lets the windows have their turn asks the listing to stop.
    if (keyAscii == kEsc && Load.ListingInProgress == -1) {
        Words.MSG = "EscapeKey";
        return;
    }
    if (PlotState.PlottingBusy || Minimised()) return;
    const std::string& form = Snd.DataForm_s;
    // Esc stops a scan at its next step (an archive scan also while it steps).
    if (keyAscii == kEsc && Modes.ScanMode && (w.LoopKey.empty() || form.rfind("CARDS", 0) == 0 || form == "IGRA")) {
        Words.MSG = "EscapeKey";
        w.StopWord = "EscapeKey";
        return;
    }
    if (keyAscii == kGrave && Index.NumVelts >= 2 && !Modes.ScanMode && !w.UVWdisplay) {
        Run("mnuScanner");
        return;
    }
    if (!w.LoopKey.empty()) {
        if (keyAscii == kEsc) {
            w.StopRequest = 1;
            Run("mnuStopLoop");
        } else if (keyAscii == kSpace && Modes.ScanMode) {
            Run("mnuStopLoop");
        }
        return;
    }
    // The space bar loops the scanner forward.
    if (keyAscii == kSpace && Modes.ScanMode) {
        Sequencing.Pressed[4] = true;
        ScrollSoundings(true, 0, 0);
        return;
    }
    if (keyAscii == kEsc && Modes.BatchActive) {
        if (platform::CurrentPrompts().MsgBox("Do you want to stop this batch process?",
                                              platform::style::YesNo + platform::style::Question,
                                              "Escape key detected") == platform::answer::Yes)
            Words.MSG = "escape";
        return;
    }
    if (keyAscii == kSpace && !Modes.ScanMode && w.OverlaysLeft == 5 && !Hodo3DState.Hodo3DAutoOn &&
        MainView.Menus.has("mnuListings") && MainView.Menus.at("mnuListings").enabled) {
        Words.OtherMSG.clear();
        Run("mnuListings");
        return;
    }
    if (keyAscii == kTab && !Modes.CompareMode && !w.CompareFirst && !Modes.OverlayMode) {
        w.AskForFile = -1;
        SetMainWindowPointer(kHourglass);
        Draw.DrawSurface = Draw.MainWindowSurface;
        Run("mnuOpen");
        SetMainWindowPointer(0);
        return;
    }
    if (!Checked("mnuHodograph") && !Checked("mnuHodogram")) {
        if (keyAscii == 'd') keyAscii = 'D';
        if ((keyAscii == 'D' || keyAscii == 'W') && w.OverlaysLeft == 5) {
            if (KeyWindow.DiagramOptions) KeyWindow.DiagramOptions();
            return;
        }
        if ((keyAscii == kEsc || keyAscii == kEnter) && w.WindEditMode) {
            EndWindEdit();
            return;
        }
        if (keyAscii == kEsc && MainView.Menus.has("mnuRefreshed") && MainView.Menus.at("mnuRefreshed").enabled) {
            Run("mnuRefreshed");
        }
        return;
    }
    if (Checked("mnuHodogram") && keyAscii == kEsc) {
        // Esc stops the turning the hodogram does by itself, or leaves the view.
        Hodo3DEscape();
        return;
    }
    if (Checked("mnuHodograph") && keyAscii == kEsc && MainView.Menus.at("mnuRefreshed").visible) {
        Run("mnuRefreshed");
        w.WindEditMode = 0;
    }
}

void SoundingKeyUp(int /*keyCode*/, int /*shift*/) {
    MainWindowState& w = MainWin;
    if (Minimised() || !w.ShiftBoxShown) return;
    w.ShiftBoxShown = 0;
    WindowLabel& label = Readout.InfoInter;
    label.Visible = false;
    label.Caption.clear();
    label.BackColor = -1;
    if (Readout.ApplyLabels) Readout.ApplyLabels();
}

void SoundingClick() {
    WHATSUB("Sounding:Click");
    MainWindowState& w = MainWin;
    HotModeWords& m = Hot.Words;
    if (PlotState.PlottingBusy) return;
    if (Checked("mnuHodograph")) {
        // The storm-motion reset: the automatic motion comes back.
        if (Hot.Flags.HotStormMark) {
            Hot.Flags.HotStormMark = 0;
            w.StormAltered = 0;
            Snd.StormMode = "AUTO";
            if (!w.StormMotionSaved.empty()) Snd.StormMotion = w.StormMotionSaved;
            Engine.RecalcMode = 10;
            VeltCalc(-1);
            Run("mnuHodograph");
            SoundingTitle();
        }
        return;
    }
    if (!w.LoopKey.empty()) return;
    if (Checked("mnuSounding") == (w.WxModeOn != 0)) return;
    if (w.TitleHot == 1) {
        EditScreenTitle();
        w.MouseDragMark = 0;
        return;
    }
    if (w.MixHot == 1) {
        if (w.MixClick) MixFromClick();
        return;
    }
    if (m.IceHot < 1) return;
    platform::CurrentServices().Beep();
    m.A_s = "set";
    if (m.HotIce) m.HotIce();
    bool changed = false;
    if (Pgm.IceType == 0) {
        if (AskWithHelp("Change precipitation mode?", "Smith-Feddes icing option", kSmithFeddesHelp) ==
            platform::answer::OK) {
            Snd.PrecipMode = Snd.PrecipResult != "YES" ? "YES" : "NO";
            changed = true;
        }
    } else if (Pgm.IceType == 1 && m.IceHot == 1) {
        if (AskWithHelp("Change RH Threshold value?", "USAF icing option", kUsafIcingHelp) == platform::answer::OK)
            changed = AskIcingThreshold();
    } else if (Pgm.IceType == 1 && m.IceHot == 2) {
        std::string text = "Change frontal zone mode?";
        if (Analysis.FrontalZoneMode == "AUTO") text += "\r\nInitial existance detected from inversions.";
        if (AskWithHelp(text, "USAF icing option", kUsafIcingHelp) == platform::answer::OK) {
            Analysis.FrontalZone = Analysis.FrontalZone == "YES" ? "NO" : "YES";
            Analysis.FrontalZoneMode = "MANUAL";
            changed = true;
        }
    }
    if (!changed) return;
    const platform::BusyPointer busy;
    Engine.RecalcMode = 10;
    // The toolbar is closed over the re-analysis; the replay below loads it again for its drawings.
    if (ToolbarWindow.Unload) ToolbarWindow.Unload();
    VeltCalc(0);
    Grapher(false);
    CursorSetup();
    SoundingTitle();
    m.IceHot = 0;
    ReplayAnalyses();
}

void SoundingDblClick() {
    WHATSUB("Sounding:DblClick");
    const MainWindowState& w = MainWin;
    if (PlotState.PlottingBusy || SequenceState.SequenceDrawn == 0 || w.MouseDragMark || w.SoundingAltered ||
        w.WindsEdited || Index.NumVelts < 2)
        return;
    if (Checked("mnuHodograph") || Checked("mnuHodoFront") || Checked("mnuHodogram")) return;
    if (!(Readout.MouseX < Layout.DiagLeft)) return;
    if (Hot.Flags.HotScanner)
        Run("mnuScanner");
    else if (Hot.Flags.HotSequencer)
        Run("mnuSequencer");
    else {
        // The second press of a double click: the control row's button under the pointer is
        // pressed again, and its release steps once more.
        Words.MSG = "DOWN";
        ScrollSoundings(false, Readout.MouseX, Readout.MouseY);
    }
}

void SpecialOptionCommand() {
    const std::optional<std::string> answer =
        AskInput({"Special Test Value Entry", "0 to 6", vb::Trim(vb::Str(MainWin.SpecialTestValue))});
    Words.OtherMSG.clear();
    // A cancelled box answers the empty text, as an emptied one does.
    const std::string typed = vb::Trim(answer.value_or(""));
    MainWin.SpecialTestValue = typed.empty() ? 0 : vb::CInt(vb::Val(typed));
}

}  // namespace velt
