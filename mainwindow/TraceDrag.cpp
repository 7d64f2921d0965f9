/*
 * Carries one mouse drag of a temperature or dew-point level from press to release. ArmTraceDrag
 * checks the press and marks the drag pending; TraceDragMove starts it through FirstMove, then
 * edits the tracked level in the sounding and reruns the analysis; TraceDragRelease puts drawing
 * mode and settings back and redraws. The steps share state through Readout (tracked level, chosen
 * curve) and MainWin (last value, saved top-pressure setting). Moves rely on an inverting pen,
 * where a second identical plot erases the first, so the order of value changes and plots matters.
 */
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/TraceDrag.h"

#include <functional>
#include <string>
#include <utility>

#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HeightAxes.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "mainwindow/EditTraces.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/TitleArea.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr int kUpArrow = 10;
constexpr double kKelvin = 273.15;


// The drag under way, as the readouts and the analysis read it.
void SetEditing(int16_t on) {
    Readout.InteractiveEdit = on;
    Modes.DragEdit = on;
}

// Anything but "TD" gets the temperature colour, an empty curve name too, but FirstMove turns that
// case away before a colour is needed.
long TraceColour() { return Readout.CursorCurve_s == "TD" ? Cfg.DewTraceColor : Cfg.TempTraceColor; }

// A drag that gives up before it changed anything: the automatic top pressure comes back.
void GiveUp() {
    SetEditing(0);
    Cfg.AutoMBSelect = MainWin.SavedAutoMB;
    Readout.TrackLevel = 0;
}

// Shows the dragged value beside the pointer in the configured unit. CursorTemp itself stays in
// Celsius: 12.34 under "K" becomes 285.49 and reads "285.5".
void ValueLabel(double x) {
    const ReadoutState& r = Readout;
    double v = r.CursorTemp;
    if (Cfg.TempUnits_s == "F") v = TempCF(v);
    if (Cfg.TempUnits_s == "K") v += kKelvin;
    WindowLabel& label = Readout.InfoInter;
    label.Caption = vb::Format(v, "#0.0");
    const long k = r.TrackedLevel;
    // The label sits 150 units above the level's plotted height; a level past the end of LevelY
    // falls back to the top edge instead of reading outside the array.
    label.Top = k <= PlotState.LevelY.ubound() ? PlotState.LevelY(k) - 150.0 : 0.0;
    // The offset is added before the stretch is divided out: x 2400 at a stretch of 1.25 gives
    // 2500 / 1.25 = 2000.
    label.Left = (x + 100) / Screen.ws;
    label.Visible = true;
    if (Readout.ApplyLabels) Readout.ApplyLabels();
}

// What depends on the profile and is shown, drawn again with the copy pen.
void RefreshProfileOverlays() {
    const std::pair<const char*, const std::function<void()>*> hazards[] = {
        {"mnuSevereWx", &DiagramLayers.SvrWx},
        {"mnuWinter", &DiagramLayers.Winter},
        {"mnuFire", &DiagramLayers.FireAQ},
        {"mnuTropical", &DiagramLayers.TropicalWx}};
    // An overlay is redrawn only when its menu item exists and is ticked and its drawing function
    // is installed; calling an empty std::function would throw.
    for (const auto& [item, draw] : hazards)
        if (MainView.Menus.has(item) && MainView.Menus.Checked(item) && *draw) (*draw)();
    if (Cfg.SurfaceLine == -1) {
        Words.MSG = "line only";
        SurfaceLinePlot(true);
    }
    if (Cfg.StabilityBars == -1 && DiagramLayers.StabilityBar4) DiagramLayers.StabilityBar4();
    if (Display.mnuPrsHgt) PlotPrsHgt();
    if (Display.mnuHeightCorr && DiagramLayers.PlotHeightCorrLine) DiagramLayers.PlotHeightCorrLine();
    if (Display.mnuContrail && DiagramLayers.PlotContrailLine) DiagramLayers.PlotContrailLine();
    // The METAR-style line under the diagram carries the surface temperature and dew point.
    if (Cfg.ShowMETAR == -1) METARdisplayer();
    if (DiagramLayers.ThermoData) DiagramLayers.ThermoData("");
}

// Returns false when no level or no trace is found under the pointer. InteractiveEdit is then 0
// again, so the next move simply tries anew.
bool FirstMove(double x, double y) {
    MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    PosiLineExit();
    TransN();
    SetEditing(-1);
    w.DragEdited = -1;
    // Saved before it is cleared: the other way round, GiveUp and the release would bring back 0
    // instead of the user's setting.
    w.SavedAutoMB = Cfg.AutoMBSelect;
    Cfg.AutoMBSelect = 0;
    // Tells TraceDragMove that no edit curve is on the screen yet, so its first pass must not try
    // to erase one.
    r.TrackLevel = -1;
    CursorDataVelt(x, y);
    if (r.TrackedLevel == 0) {
        GiveUp();
        return false;
    }
    CursorTTorTD(x);
    if (r.CursorCurve_s.empty()) {
        GiveUp();
        return false;
    }
    // The flag is up for this one redraw only.
    ToolReplay.EditFirstRedraw = -1;
    Grapher(false);
    ToolReplay.EditFirstRedraw = 0;
    SoundingTitle();
    CursorDataLabels();
    CursorGridLabels();
    if (Cursor.CursorDataOn && !Display.WxDisplay) {
        if (r.CursorCurve_s == "TT") Prints(60, 1025, "Temp:", HiliteColorNo(), 0, 12);
        if (r.CursorCurve_s == "TD") Prints(60, 1125, "  Td:", HiliteColorNo(), 0, 12);
    }
    CursorDataVelt(x, y);
    // The grey copy of the segments at their starting place, then the inverting pen.
    PlotInterSounding(-999);
    // From here until the release, plotting the same curve twice restores the pixels beneath it.
    // It is set after the grey copy, which has to stay visible.
    DrawTarget().SetDrawMode(platform::drawmode::NotXorPen);
    ReplayAnalyses();
    return true;
}

}  // namespace

bool ArmTraceDrag(int button, int shift, double x, double y) {
    MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    if (shift != 0 || Hot.Flags.HotAnalysisBox || w.WindEditMode || w.LayerAnalyzerOn || w.SequencerView) return false;
    // The four tests below each add one, so a count under 4 means at least one failed.
    int count = 0;
    count += !Snd.VELTNAME.empty() && !Modes.CompareMode;
    count += button == 1 && w.OverlaysLeft == 5;
    count += x > Layout.DiagLeft;
    count += x < Layout.DiagLeft + Layout.DiagWidth;
    if (count < 4) return false;
    if (Cfg.VerticalMode_s != "PR") {
        platform::CurrentServices().PlaySound(Paths.DriveP + kClickSound, true);
        const std::string text = "The  'click & drag'  interactive sounding is only available when using Pressure for "
                                 "the vertical scale.\r\n\r\nDo you want to switch to the Pressure scale?";
        Words.MsgAnswer = platform::CurrentPrompts().MsgBox(text, platform::style::YesNo + platform::style::Information,
                                                            "Sounding diagram limitation");
        if (Words.MsgAnswer == platform::answer::Yes) {
            Cfg.VerticalMode_s = "PR";
            Cfg.YGridUnits_s = "MB";
            SaveConfig("");
            if (MainView.RunCommand) MainView.RunCommand("mnuRefreshed");
        }
        // Even after a Yes the press arms nothing; the user presses again once the diagram has the
        // pressure scale.
        return false;
    }
    w.DragState_s = "Isounding";
    PlotState.DragState_s = w.DragState_s;
    if (Hot.SetPointer) Hot.SetPointer(kUpArrow, {});
    w.DragPending = -1;
    if (r.LoopStop == 1) r.LoopStop = 2;
    if (r.ParcelDataSaved && !*r.ParcelDataSaved) {
        CursorDataLabels();
        CursorDataVelt(x, y);
    }
    return true;
}

void TraceDragMove(double x, double y) {
    MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    if (!r.InteractiveEdit && !FirstMove(x, y)) return;
    const long c = TraceColour();
    const long k = r.TrackedLevel;
    const bool dew = r.CursorCurve_s == "TD";
    if (r.TrackLevel) {
        r.TrackLevel = 0;
    } else {
        // The curve of the last move, drawn again, goes.
        (dew ? Snd.DPT(k) : Snd.TMP(k)) = w.DragValue;
        PlotInterSounding(c);
    }
    // Outside the plot the value stays as it was, but the curve just erased is drawn again, so the
    // next move has one to remove.
    if (!(Layout.DiagLeft < x && x < Layout.DiagLeft + Layout.DiagWidth)) {
        PlotInterSounding(c);
        ReplayAnalyses();
        return;
    }
    CursorGridData(x, y);
    if (r.TrackedAllLevel > Analysis.AllLvl) r.TrackedAllLevel = Analysis.AllLvl;
    const long all = r.TrackedAllLevel;
    if (dew) {
        // With a temperature of 14.2, a dew point dragged to 16.0 is held at 14.2.
        if (r.CursorTemp >= Snd.TMP(k)) r.CursorTemp = Snd.TMP(k);
        Snd.DPT(k) = r.CursorTemp;
        if (all >= 1 && all <= Analysis.AllDPT.ubound()) Analysis.AllDPT(all) = r.CursorTemp;
    } else {
        // With a dew point of 5.5, a temperature dragged to 3.0 stops at 5.5. A missing dew point
        // is a marker value and must not act as a limit.
        if (r.CursorTemp <= Snd.DPT(k) && Snd.DPT(k) != kMissingDewPoint) r.CursorTemp = Snd.DPT(k);
        Snd.TMP(k) = r.CursorTemp;
        if (all >= 1 && all <= Analysis.AllTMP.ubound()) Analysis.AllTMP(all) = r.CursorTemp;
    }
    r.HoldLevel = -1;
    CursorDataVelt(x, y);
    PlotInterSounding(c);
    // Kept for the next move, which needs it to erase this curve.
    w.DragValue = r.CursorTemp;
    VeltCalc(0);
    w.SoundingAltered = -1;
    MainView.Menus.Show("mnuRestore");
    if (MainView.Apply) MainView.Apply();
    ReplayAnalyses();
    platform::Surface& s = DrawTarget();
    const int savedMode = s.DrawMode();
    // Labels and overlays must overwrite, not invert. The earlier mode returns afterwards, or the
    // next move could not erase its curve.
    s.SetDrawMode(platform::drawmode::CopyPen);
    ValueLabel(x);
    RefreshProfileOverlays();
    s.SetDrawMode(savedMode);
}

// Call only after a move has started the drag, since SavedAutoMB is filled there.
void TraceDragRelease() {
    MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    if (!r.CursorCurve_s.empty()) {
        float aspect = 0;
        Circles(w.MarkerX, w.MarkerY, Draw.BackColorNum, 10, 0, aspect);
    }
    // Restored before the final redraw so that Grapher already works with the user's setting.
    Cfg.AutoMBSelect = w.SavedAutoMB;
    DrawTarget().SetDrawMode(platform::drawmode::CopyPen);
    TransY();
    Display.EditDone = -1;
    VeltCalc(0);
    // Editing is off for this one plot and on again for the full redraw; EditDone switches along
    // with it.
    SetEditing(0);
    Display.EditDone = 0;
    r.HoldLevel = 0;
    PlotInterSounding(12);
    SetEditing(-1);
    Display.EditDone = -1;
    Grapher(false);
    SetEditing(0);
    Display.EditDone = 0;
    CursorGridLabels();
    if (r.CursorCurve_s == "TT" && r.TrackedLevel == 1) {
        // A changed surface temperature offers the mixing of the layer above it.
        w.MixClick = -1;
        HotMix();
    }
    // Cleared only after the surface test above, which still needs the tracked level.
    r.TrackedLevel = 0;
    r.TrackedAllLevel = 0;
    r.InfoInter.Visible = false;
    if (r.ApplyLabels) r.ApplyLabels();
    SoundingTitle();
    if (DiagramLayers.ThermoData) DiagramLayers.ThermoData("");
    ReplayAnalyses();
    if (r.ShowToolbar) r.ShowToolbar();
    PlotState.DragState_s = "Asounding";
}

}  // namespace velt
