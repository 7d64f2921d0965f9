#include "mainwindow/PressDispatch.h"

#include <optional>
#include <string>

#include "analysis/HodoGeometry.h"
#include "core/InputPrompt.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/DiagramZoom.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HodoDrags.h"
#include "mainwindow/HodogramTurns.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/Hodogram3D.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/LevelEdits.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/Sequencer.h"
#include "diagram/HodoSequence.h"
#include "diagram/PlotLayers.h"
#include "diagram/SequencePlot.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/TraceDrag.h"
#include "mainwindow/WindEdit.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int kLeft = 1, kRight = 2;
constexpr int kShift = 1, kCtrl = 2;
constexpr int kQuestionPointer = 14;
constexpr int16_t kAnalysesDataTab = 4;  // of the diagram options

bool Checked(const char* n) { return MainView.Menus.has(n) && MainView.Menus.Checked(n); }
bool Loaded() { return !Snd.VELTNAME.empty(); }
void Run(const char* n) {
    if (MainView.RunCommand) MainView.RunCommand(n);
}
void Message(const std::string& text, int style, const std::string& title) {
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(text, style, title);
}

// The help label hidden at once: the display that a click on its region draws must not keep it.
void HideHelp() {
    Hot.InfoBox.Visible = false;
    if (Readout.ApplyLabels) Readout.ApplyLabels();
}

// The help label of the region under the pointer: shown, or hidden when it shows.
void HelpToggle(double y) {
    if (!Hot.InfoBox.Visible) {
        HotInfo(y);
    } else {
        Hot.InfoBox.Caption.clear();
        Hot.InfoBox.Visible = false;
    }
    if (Readout.ApplyLabels) Readout.ApplyLabels();
}

// The options of a weather display opened on the tab of the panel row that was pressed. A change
// saved there redraws the window, and the analyses shown on the diagram are drawn over it again
// (replayed: a plain run of their handlers would switch the ones that are on off).
void WeatherOptionsAt(int row, const char* dialog, const char* what) {
    FileCmd.OptionsTab = static_cast<int16_t>(row);
    FileCmd.OptionsChanged = 0;
    auto it = CommandWindows.Dialogs.find(dialog);
    if (it == CommandWindows.Dialogs.end() || !it->second) {
        NotInThisVersion(what);
        return;
    }
    it->second();
    if (FileCmd.OptionsChanged == -1) {
        FileCmd.OptionsChanged = 0;
        Grapher();
        ReplayAnalyses();
    }
}

// The right press with a sounding loaded: true when a region took it.
bool RightRegions(double y) {
    HotRegionFlags& f = Hot.Flags;
    MainWindowState& w = MainWin;
    if (f.HotTitle && Index.NumVelts > 1) {
        if (w.SoundingAltered)
            HelpToggle(y);
        else
            OptionDialog("MovieLoop", "Loop Options", false);
        f.HotTitle = 0;
        return true;
    }
    if (f.HotStormCat) {
        // The listings open on their storm tab.
        Words.MSG = "Tool";
        f.HotStormCat = 0;
        Run("mnuListings");
        return true;
    }
    if (f.HotThickness) {
        Words.MSG = "Thickness";
        f.HotThickness = 0;
        if (CommandWindows.Notes)
            CommandWindows.Notes();
        else
            NotInThisVersion("The thickness report");
        return true;
    }
    if (f.HotThermogram) {
        // The thermogram's height, stepped 1 to 9 by the prompt's spin button. Any typed answer is
        // taken as the whole number nearest its value ("2.6" is 3 km); the thermogram draws a
        // height outside 1 to 9 at the nearer end. Only an empty answer changes nothing.
        f.HotThermogram = 0;
        InputRequest ask{"Thermogram Height Selector", "KM (1-9)", vb::Trim(vb::Str(DisplayOpts.ThermogramKm))};
        ask.OtherMSG = "Thermogram";
        const std::string answer = vb::Trim(AskInput(ask).value_or(""));
        if (!answer.empty()) {
            DisplayOpts.ThermogramKm = vb::CInt(vb::Val(answer));
            Grapher();
        }
        return true;
    }
    for (int row = 1; row <= 6; ++row) {
        if (!f.HotFireRow[row]) continue;
        f.HotFireRow[row] = 0;
        WeatherOptionsAt(row, "FireAQoptions", "The Fire/AQ options");
        return true;
    }
    for (int row = 1; row <= 5; ++row) {
        if (!f.HotTropicRow[row]) continue;
        f.HotTropicRow[row] = 0;
        WeatherOptionsAt(row, "TropicOptions", "The Tropical options");
        return true;
    }
    if (f.HotAnalysisBox && Cfg.ThermoDisplayType == 2) {
        if (PressWindow.ThermoList) PressWindow.ThermoList();
        return true;
    }
    const bool help = f.HotGridBox || f.HotDataBox || (f.HotAnalysisBox && Cfg.ThermoDisplayType == 1) ||
                      f.HotConfigLabel || f.HotSurface || f.HotStabilityBars || f.HotCharacter || f.HotDryMicro ||
                      f.HotHail || f.HotPrecipNomogram || f.HotDonut || f.HotFrontLabel || f.Hot3DHodogram ||
                      f.HotFrontData;
    if (help) HelpToggle(y);
    return help;
}

// The left press with a sounding loaded: true when a region took it.
bool LeftRegions(double y) {
    HotRegionFlags& f = Hot.Flags;
    MainWindowState& w = MainWin;
    if (f.HotTitle && Index.NumVelts >= 2 && !w.SoundingAltered && y < 190) {
        if (PressWindow.OpenFromTitle) PressWindow.OpenFromTitle();
        return true;
    }
    if (f.HotHodoInset) {
        if (Hot.SetPointer) Hot.SetPointer(0, {});
        Run("mnuHodograph");
        return true;
    }
    if (f.HotExpand) {
        if (Hot.SetPointer) Hot.SetPointer(0, {});
        HideHelp();
        Cfg.MBLimit = Cfg.MBLimitSaved;
        // The display the view was entered from, a weather display among them.
        std::string& mode = Display.ReturnMode_s;
        if (mode.empty()) {
            const std::string& first = Pgm.DefaultDiagram_s;
            mode = first == "Severe" || first == "Winter" || first == "Fire" || first == "Tropical" ? first : "Sounding";
        }
        if (mode == "Severe") Run("mnuSevereWx");
        else if (mode == "Winter") Run("mnuWinter");
        else if (mode == "Fire") Run("mnuFire");
        else if (mode == "Tropical") Run("mnuTropical");
        else Run("mnuSounding");
        SoundingTitle();
        return true;
    }
    if (f.HotSwitch) {
        f.HotSwitch = 0;
        HideHelp();
        Run(w.HodoFrontMode || Modes.ScanMode ? "mnuHodograph" : "mnuHodoFront");
        SoundingTitle();
        return true;
    }
    return false;
}

// A right press on the diagram: the hodograph inset (the region the last move found) opens the
// hodograph options, the tool strip the hazards display, anywhere else the diagram options.
void DiagramRightPress() {
    const HotRegionFlags& f = Hot.Flags;
    if (Loaded() && Cfg.PlotHodo && f.HotHodoInset) {
        // The diagram options of the inset open on their Analyses Data tab.
        FileCmd.DiagramPage = kAnalysesDataTab;
        if (Cfg.HodoLocation_s == "Wide") Words.MSG = "HodoWide";
        Run("mnuDiag");
        return;
    }
    if (f.HotToolStrip) {
        // The strip shows the toolbar's profile panels, or the hazard column.
        if (ToolReplay.WideGraphDrawn == -1) {
            ShowToolbarForMain();
        } else if (Pgm.VICAPSmode) {
            OptionDialog("HazardsOptions", "Hazards Display Options", false);
        } else {
            Message("The VICAPS  'Cloud Analyses'  option must be selected to display the Hazards graphics.\r\n\r\n"
                    "You can do this by selecting Program Options (F9), and then the  'Algorithm Options'  tab.",
                    platform::style::OKOnly + platform::style::Information, "Hazards display activation needed");
        }
        return;
    }
    Run("mnuDiag");
}

// The edit presses on the hodograph and the wind column.
void EditPresses(double x, double y, int button, bool addedWind) {
    MainWindowState& w = MainWin;
    if (w.HodoFrontMode) {
        const HodoGeometryState& g = HodoGeo;
        if (button == kLeft && g.HodoBoxLeft < x && x < g.HodoBoxRight && g.HodoBoxTop < y && y < g.HodoBoxBottom)
            Message("Wind vectors are not interactive on this screen.\r\n\r\n"
                    "See the Diagram Video in the HELP Menu for more information.",
                    platform::style::OKOnly + platform::style::Information, "Hodo-Front display . . .");
        return;
    }
    if (button != kLeft) return;
    if (!w.LayerAnalyzerOn && WindPick(x, y, addedWind)) return;
    if (StormDragPress(x, y)) return;
    if (Checked("mnuHodograph")) WindPointPress(x, y);
}

}  // namespace

void SoundingMouseDown(int button, int shift, double X, double Y) {
    WHATSUB("Sounding:MouseDown");
    MainWindowState& w = MainWin;
    HotRegionFlags& f = Hot.Flags;
    if (PlotState.PlottingBusy || (PressWindow.Minimised && PressWindow.Minimised())) return;
    // Nothing while a sequence stack draws.
    if (HodoSeq.MouseLock || SequenceState.SequenceDrawn == 0) return;
    PosiLineExit();
    const double x = Screen.ws * X, y = Y;
    if (shift != kShift && shift != kCtrl) shift = 0;
    // The scroll box and the sequencer's handles take their presses first, also while a loop runs.
    if (SequencerPress(button, x, y)) return;
    if (!w.LoopKey.empty()) return;
    // The left margin of a file of several soundings.
    if (!w.DragPending && !w.SoundingAltered && !w.WindsEdited && !Checked("mnuHodogram") && Index.NumVelts >= 2 &&
        Readout.MouseX < Layout.DiagLeft && !f.HotExpand && !f.HotHodoInset && !f.HotSwitch) {
        const bool titleHelp = button == kRight && f.HotTitle && PressWindow.MousePointer &&
                               PressWindow.MousePointer() == kQuestionPointer;
        if (button == kLeft || f.HotScanner || f.HotSequencer || titleHelp) {
            if (f.HotScanner) {
                if (button == kLeft)
                    Run("mnuScanner");
                else
                    Message("You can also use the Tilda (~) key to access the Scanner mode.", 0,
                            "Sounding Scanner Screen access option");
                return;
            }
            if (f.HotSequencer) {
                Run("mnuSequencer");
                return;
            }
            if (f.HotTitle && PressWindow.MousePointer && PressWindow.MousePointer() == kQuestionPointer) {
                if (button == kLeft) {
                    if (PressWindow.OpenFromTitle) PressWindow.OpenFromTitle();
                } else {
                    Message("Use the LEFT Mouse BUTTON to access sounding listing, or\nyou can also use the Tab key to "
                            "list available soundings.\r\n\r\nYou can also use the ARROW Keys to sequence soundings.",
                            0, "Sounding listing access option");
                }
                return;
            }
            // The control row of the margin.
            if (button == kLeft) ScrollSoundings(false, x, y);
            return;
        }
    }
    // Zoom mode: every press zooms.
    if (Hot.Words.ZoomMode) {
        if (button == kRight)
            ZoomOutSizer();
        else if (x > Layout.DiagLeft && Layout.DiagTop < y && y < Layout.BottomY)
            ZoomInSizer(x, y);
        return;
    }
    if (Loaded() && button == kRight && RightRegions(y)) return;
    if (Loaded() && button == kLeft && LeftRegions(y)) return;
    if (Checked("mnuHodogram")) {
        // The 3-D hodogram: the left button turns it while held, the right one opens its options.
        if (button == kLeft) {
            Hodo3DState.Hodo3DMouseHeld = -1;
            Hodo3DAutoRotate(x, y);
        } else if (button == kRight && x > 1500) {
            if (CommandWindows.Hodogram3D) CommandWindows.Hodogram3D();
            else NotInThisVersion("The 3-D Hodogram Options");
        }
        return;
    }
    bool addedWind = false;
    if (Checked("mnuHodograph") || w.HodoFrontMode) {
        const HodoGeometryState& g = HodoGeo;
        // The hodograph's winds reach up to its own top pressure while the press works.
        Cfg.MBLimit = Hodo.HodoMBLimit;
        if (button == kRight && !w.WindEditMode) {
            if (100 < x && x < g.HodoBoxRight + 1500 && g.HodoBoxTop < y && y < g.HodoBoxBottom) Run("mnuDiag");
            if (g.HodoBoxLeft < x && x < g.HodoBoxRight && y < g.HodoBoxTop) {
                Words.MSG = "SMtab";
                Run("mnuDiag");
            }
            if (g.HodoBoxLeft < x && x < g.HodoBoxRight && y > g.HodoBoxBottom) {
                Words.MSG = "Tool";
                Run("mnuProgram");
            }
        }
    } else {
        const bool plain = !Modes.CompareMode && w.OverlaysLeft == 5 && !w.WindEditMode;
        if (button == kRight && shift == 0 && Layout.DiagTop < y && y < Layout.DiagBottom && !w.WindEditMode) {
            if (x >= Layout.DiagLeft) {
                DiagramRightPress();
            } else if (plain && Loaded()) {
                if (Modes.ScanMode)
                    Run("mnuSevere");
                else if (MainView.Menus.has("mnuAnalyze") && MainView.Menus.at("mnuAnalyze").enabled)
                    Run("mnuAnalyze");
            }
            return;
        }
        if (shift == kCtrl && plain) {
            if (x < Layout.DiagLeft + Layout.DiagWidth) {
                if (button == kLeft) {
                    CursorGridData(x, y);
                    AddTemp();
                } else {
                    CursorDataVelt(x, y);
                    DeleteTemp(X, y);
                }
                return;
            }
            if (button != kLeft) {
                DeleteWind();
                return;
            }
            Readout.SideMarker = 1;
            CursorGridData(x, y);
            Readout.SideMarker = 0;
            AddWind(y);
            addedWind = true;
        } else if (shift == kShift) {
            if (Readout.FloatBoxShown) {
                Readout.InfoInter.Visible = false;
                Readout.FloatBoxShown = 0;
                if (Readout.ApplyLabels) Readout.ApplyLabels();
            }
            if (w.CursorLocked) {
                platform::CurrentServices().Beep();
                Message("Because you already specified a Data-Locked Cursor,\r"
                        "you must first activate a screen REFRESH from the Main Menu,\r"
                        "before another Cursor can be positioned on the diagram.",
                        platform::style::OKOnly + platform::style::Exclamation, "Mouse Cursor");
            } else {
                DrawArrow(X, y);
                MainView.Menus.Enable("mnuRefreshed");
                if (MainView.Apply) MainView.Apply();
            }
            return;
        } else {
            // A plain press puts the diagram options away.
            if (CommandWindows.DiagramVisible && CommandWindows.DiagramVisible() && CommandWindows.HideDiagram)
                CommandWindows.HideDiagram();
            HideToolbarIfShown();
            // Coming back from the toolbar, the Parcel Data labels stand again and stay.
            if (Proc.WhatSub == "ToolSkewT") {
                if (Cursor.CursorDataOn) CursorDataLabels();
                Readout.ParcelBoxHold = -1;
            }
            Readout.ParcelDataSaved = Cursor.CursorDataOn;
            if (!(shift || f.HotAnalysisBox || w.WindEditMode || w.LayerAnalyzerOn || w.SequencerView)) {
                Readout.ParcelBoxHold = 0;
                if (ArmTraceDrag(button, shift, x, y)) {
                    w.MouseDragMark = -1;
                    return;
                }
            }
        }
    }
    EditPresses(x, y, button, addedWind);
    if (Checked("mnuHodograph")) Cfg.MBLimit = Cfg.MBLimitSaved;
}

void SoundingDragMove(int button, double X, double Y) {
    const MainWindowState& w = MainWin;
    const double x = Screen.ws * X, y = Y;
    if (button != kLeft) return;
    if (SequencerDragMove(x, y)) return;
    if (Checked("mnuHodograph") || w.HodoFrontMode) {
        if (w.StormDrag || w.DragState_s == "Wsounding") HodoDragMove(x, y);
        return;
    }
    if (Readout.InteractiveEdit || (w.DragState_s == "Isounding" && Readout.CursorOnLevel == -1))
        TraceDragMove(x, y);
}

bool SoundingDragRelease(int button, double X, double Y) {
    MainWindowState& w = MainWin;
    const double x = Screen.ws * X, y = Y;
    w.MouseDragMark = 0;
    if (button == kRight) return false;
    if (SequencerRelease()) return true;
    // A pressed button of the control row acts on its release, wherever the pointer is.
    for (bool pressed : Sequencing.Pressed) {
        if (!pressed) continue;
        if (w.LoopKey.empty() && !Checked("mnuHodogram")) ScrollSoundings(true, x, y);
        return true;
    }
    if (Checked("mnuHodograph")) {
        if (w.StormDrag || w.WindDrag || w.DragState_s == "Wsounding") {
            HodoDragRelease(x, y);
            return true;
        }
        return false;
    }
    if (w.StormDrag) {
        // A storm-vector press on the diagram's inset ends with the common release.
        w.StormDrag = 0;
    }
    if (button == kLeft && Readout.InteractiveEdit) TraceDragRelease();
    w.DragPending = 0;
    return false;
}

}  // namespace velt
