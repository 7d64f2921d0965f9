/*
 * Lets the user drag the storm-motion tip or one wind point on the hodograph, recalculating the
 * analysis as the mouse moves. A press function decides whether it takes the press and sets the
 * state in MainWin; HodoDragMove then changes the sounding, and HodoDragRelease replaces the
 * moving marks with lasting ones and resets the state. Moving marks use an inverting pen, so
 * drawing the same mark twice removes it. Each erase must therefore repeat the earlier drawing
 * with the same position, winds and colour.
 */
#include <cmath>
#include <optional>
#include <string>

#include "analysis/EngineState.h"
#include "analysis/HodoGeometry.h"
#include "analysis/ShearIndices.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/StormMotionBox.h"
#include "diagram/WindProfile.h"
#include "mainwindow/HodoDrags.h"
#include "mainwindow/HodographView.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kKnotToMs = 0.514444;
constexpr double kFrontMarkReach = 50;
constexpr int kUpArrow = 10;

bool WhiteScreen() { return Pgm.ScreenColor == 15; }
long MarkColor() { return WhiteScreen() ? 4 : 13; }
long FaintColor() { return WhiteScreen() ? 7 : 8; }
bool Checked(const char* n) { return MainView.Menus.has(n) && MainView.Menus.Checked(n); }
bool HodoShownNow() { return Checked("mnuHodograph") || MainWin.HodoFrontMode; }

// The edges themselves count as outside.
bool InsideBox(double x, double y) {
    const HodoGeometryState& g = HodoGeo;
    return g.HodoBoxLeft < x && x < g.HodoBoxRight && g.HodoBoxTop < y && y < g.HodoBoxBottom;
}

bool PressAllowed() {
    return !Snd.VELTNAME.empty() && !Modes.CompareMode && MainWin.OverlaysLeft == 5;
}

// The mode is also noted in Draw.MouseDrawMode, so the two must change together; CopyPen ends each
// stretch of inverted drawing.
void NotXorPen() {
    DrawTarget().SetDrawMode(platform::drawmode::NotXorPen);
    Draw.MouseDrawMode = platform::drawmode::NotXorPen;
}
void CopyPen() {
    DrawTarget().SetDrawMode(platform::drawmode::CopyPen);
    Draw.MouseDrawMode = 0;
}

// The storm marks with their tip at (x, y).
void StormMarksAt(double x, double y, long colour) {
    HodoWork.HodoCursorDir = x;
    HodoWork.HodoCursorSpeed = y;
    HodoStormMarks(colour);
}

// The tip of the storm-motion vector as the motion places it now.
void FindStormTip() {
    // StormVectorPlot leaves the tip in the shared cursor values, from where it is copied. The
    // drag flag and MSG are changed only for this call and put back, so a caller's own message
    // survives.
    const std::string kept = Words.MSG;
    const int16_t dragging = HodoView.DragStormMotion;
    HodoView.DragStormMotion = 0;
    Words.MSG = "NoSMplot";
    StormVectorPlot(0);
    Words.MSG = kept;
    HodoView.DragStormMotion = dragging;
    MainWin.StormTipX = HodoWork.HodoCursorDir;
    MainWin.StormTipY = HodoWork.HodoCursorSpeed;
}

// The vector marks of the hodograph (Corfidi vectors, storm-layer mean wind, the half-kilometre
// layer winds), from the winds as they are now; colour: all in one colour instead of their own.
bool AnyVectorMarks() {
    // The layer winds count only with storm method 1 and the storm motion plotted; the other three
    // depend on their own switch alone.
    return Hodo.PlotCorfidiUpshear || Hodo.PlotCorfidiDownshear || Cfg.PlotMeanWind ||
           (Hodo.PlotLayerVectors && Pgm.StormMethod == 1 && Cfg.PlotStormMotion);
}
void VectorMarks(std::optional<long> colour = std::nullopt) {
    if (!AnyVectorMarks()) return;
    // Recalculated on every call, because the vectors follow the winds. To erase inverted vectors,
    // call this before the winds change.
    MesoBetaCalc();
    HodoExtraVectors(colour);
}

void Pointer(int p) {
    if (Hot.SetPointer) Hot.SetPointer(p, {});
}

void CommonEnd() {
    MainWindowState& w = MainWin;
    Pointer(0);
    w.DragState_s = "Asounding";
    HodoView.DragStormMotion = 0;
    HodoView.DragHodoMarks = 0;
    Cfg.MBLimit = Cfg.MBLimitSaved;
}

}  // namespace

// Gives the text form "direction/speed" with a whole-degree direction and one decimal of speed.
// With a display in metres per second, direction 240 and speed 10 give 10 / 0.514444 = 19.44, so
// "240/19.4".
std::string StormMotionAt(double x, double y) {
    const CursorWind c = HodoPointToWind(x, y);
    // The analysis reads a manual storm motion in knots, whatever unit the display shows.
    const double knots = Cfg.WindUnits_s == "KNOTS" ? c.speed : c.speed / kKnotToMs;
    return vb::CStr(static_cast<long>(c.dir)) + "/" + vb::CStr(vb::Val(vb::Format(knots, "##0.0")));
}

// Takes the press only within a square around the tip, which is found afresh first because the
// motion may have changed since the last press. A true result means the drag has begun and the
// motion is now manual.
bool StormDragPress(double x, double y) {
    MainWindowState& w = MainWin;
    if (!PressAllowed() || !Cfg.PlotStormMotion) return false;
    FindStormTip();
    if (!(std::fabs(x - w.StormTipX) < kStormTipReach && std::fabs(y - w.StormTipY) < kStormTipReach)) return false;
    // The lasting marks are painted out and drawn again with the inverting pen below, so that the
    // first move can remove them.
    HodoStormMarks(Draw.BackColorNum);
    w.StormDrag = -1;
    // Only the automatic motion is saved. A second drag finds the mode already MANUAL and leaves
    // the saved value alone.
    if (Snd.StormMode == "AUTO") {
        w.StormMotionSaved = Snd.StormMotion;
        w.StormAltered = -1;
    }
    Snd.StormMode = "MANUAL";
    HodoView.DragStormMotion = -1;
    NotXorPen();
    StormMarksAt(w.StormTipX, w.StormTipY, MarkColor());
    CopyPen();
    w.DragPending = -1;
    return true;
}

// Only arms the drag; the level is chosen by the first move, so a plain click changes no wind.
bool WindPointPress(double x, double y) {
    MainWindowState& w = MainWin;
    if (!PressAllowed() || !InsideBox(x, y) || OnHodoSizeIcon(x, y)) return false;
    const HotLayoutValues& L = Hot.Layout;
    // Reaches 2 only when both x and y lie within 50 of the front mark. Such a press passes
    // without the message even in the storm-relative view, where HodoDragMove then moves no wind.
    int near = 0;
    if (L.FrontMarkX - kFrontMarkReach <= x && x <= L.FrontMarkX + kFrontMarkReach) ++near;
    if (L.FrontMarkY - kFrontMarkReach <= y && y <= L.FrontMarkY + kFrontMarkReach) ++near;
    if (near < 2 && HodoView.StormRelativeView) {
        platform::CurrentPrompts().MsgBox(
            "Interactive winds are only functional with the Ground-Relative Mode,\r\n\r\n"
            "However, the Storm-Motion vector (when plotted) is interactive.",
            platform::style::OKOnly + platform::style::Exclamation, "Storm-Relative Wind Mode ...");
        return false;
    }
    w.DragState_s = "Wsounding";
    Pointer(kUpArrow);
    w.DragPending = -1;
    return true;
}

void HodoDragMove(double x, double y) {
    MainWindowState& w = MainWin;
    // Positions outside the box are ignored, so the last one inside it stays in force.
    if (!HodoShownNow() || !InsideBox(x, y)) return;
    if (w.StormDrag) {
        NotXorPen();
        // The marks at the old tip are drawn a second time, which removes them, before they appear
        // at the new one.
        StormMarksAt(w.StormTipX, w.StormTipY, MarkColor());
        StormMarksAt(x, y, MarkColor());
        CopyPen();
        Snd.StormMotion = StormMotionAt(x, y);
        w.StormTipX = x;
        w.StormTipY = y;
        Engine.RecalcMode = 10;
        VeltCalc(-1);
        StormMotionBox(0);
        return;
    }
    if (w.DragState_s != "Wsounding" || HodoView.StormRelativeView) return;
    int16_t k = w.PickedWindLevel;
    // The first move that finds a level starts the drag. With 0 nothing has been touched yet, and
    // the next move tries again.
    if (!w.WindDrag) {
        k = HodoCursorCopy(static_cast<float>(x), static_cast<float>(y));
        if (k == 0) return;
        // The lasting marks are painted out in the background colour with the ordinary pen, then
        // everything that will move is drawn once inverted. The erase step below relies on that
        // first inverted drawing.
        if (Cfg.PlotStormMotion) HodoStormMarks(Draw.BackColorNum);
        VectorMarks(Draw.BackColorNum);
        w.WindDrag = -1;
        w.WindsEdited = -1;
        w.SoundingAltered = -1;
        w.PickedWindLevel = k;
        HodoView.DragHodoMarks = -1;
        HodoCursorMark(Draw.BackColorNum, k);
        PlotWinds(Draw.BackColorNum, k);
        // The point arrays can be shorter than the level number, so the label is removed only when
        // the point exists.
        if (k <= HodoWork.HodoPointX.ubound())
            HodoHeightLabels(Draw.BackColorNum, k, HodoWork.HodoPointX(k), HodoWork.HodoPointY(k));
        HodoCursorMark2(FaintColor(), k);
        NotXorPen();
        HodoCursorMark(12, k);
        PlotWinds(12, k);
        if (Cfg.PlotStormMotion) HodoStormMarks(MarkColor());
        VectorMarks();
        CopyPen();
        SoundingTitle();
    }
    // Removes the marks of the previous position. This has to come before DIR and SPD change,
    // since the same winds must be drawn again for them to vanish.
    NotXorPen();
    HodoCursorMark(12, k);
    PlotWinds(12, k);
    if (Cfg.PlotStormMotion) HodoStormMarks(MarkColor());
    VectorMarks();
    const CursorWind c = HodoPointToWind(x, y);
    // North is stored as 360, never 0: an exact 0 is replaced here, and a direction such as 0.3,
    // which rounds to 0, by the next line.
    Snd.DIR(k) = vb::CInt(c.dirExact == 0 ? 360 : c.dirExact);
    if (Snd.DIR(k) == 0) Snd.DIR(k) = 360;
    // The sounding keeps knots, so a speed read in the other unit is converted back.
    Snd.SPD(k) = static_cast<float>(Cfg.WindUnits_s == "KNOTS" ? c.speed : c.speed / kKnotToMs);
    HodoCursorMark(12, k);
    PlotWinds(12, k);
    Engine.RecalcMode = 10;
    VeltCalc(-1);
    StormMotionBox(0);
    // A separate variable goes to the table, so k still names the dragged level whatever the call
    // does with its argument.
    int16_t row = k;
    HodoDataTable(row);
    if (Cfg.PlotStormMotion) HodoStormMarks(MarkColor());
    VectorMarks();
    CopyPen();
}

// Ends whichever drag is active. The hodograph's own pressure limit applies during the final
// drawing, and the saved limit returns on every path.
void HodoDragRelease(double x, double y) {
    MainWindowState& w = MainWin;
    w.DragPending = 0;
    Cfg.MBLimit = Hodo.HodoMBLimit;
    if (w.StormDrag) {
        CopyPen();
        // The motion the last move stored, in knots, stays; a press without a move changed
        // nothing and leaves it as it was.
        StormMarksAt(w.StormTipX, w.StormTipY, MarkColor());
        w.StormDrag = 0;
        HodoView.DragStormMotion = 0;
        // Restored before the refresh command, which would otherwise run with the hodograph's
        // limit.
        Cfg.MBLimit = Cfg.MBLimitSaved;
        if (MainView.RunCommand) MainView.RunCommand("mnuRefreshed");
    } else if (w.WindDrag) {
        const int16_t k = w.PickedWindLevel;
        CopyPen();
        HodoCursorMark(12, k);
        // The inverted marks are painted out in the background colour, then drawn for good with
        // the ordinary pen after WindDrag is cleared.
        PlotWinds(Draw.BackColorNum, k);
        if (Cfg.PlotStormMotion) HodoStormMarks(Draw.BackColorNum);
        VectorMarks(Draw.BackColorNum);
        w.WindDrag = 0;
        PlotWinds(1, k);
        int16_t row = static_cast<int16_t>(-k);
        HodoDataTable(row);
        if (Cfg.PlotStormMotion) HodoStormMarks(MarkColor());
        VectorMarks();
        if (k <= HodoWork.HodoPointX.ubound()) {
            // The stored point follows the mouse, so later work on the point arrays finds the
            // level where it was dropped.
            HodoWork.HodoPointX(k) = vb::CInt(x);
            HodoWork.HodoPointY(k) = vb::CInt(y);
        }
        HodoHeightLabels(4, k, x, y);
        Readout.InfoInter.Visible = false;
        if (Readout.ApplyLabels) Readout.ApplyLabels();
        // The effective layer, and height labels at the points, follow the moved point.
        if (Pgm.EffectiveSRHflag == -1) VeltCalc(0);
        if (Pgm.EffectiveSRHflag == -1 || Hodo.HodoDataLabels > 0) HodoRedraw();
    }
    // A wind press that never picked a level reaches only this reset, with the sounding unchanged.
    CommonEnd();
}

}  // namespace velt
