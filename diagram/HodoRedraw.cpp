/*
 * Draws the hodograph view as a whole: HodoRedraw prepares the frame, settles the top pressure,
 * clears the window and calls HodoPlot, then adds the titles, switch icons, side boxes and the
 * wind column with its scales. The side routines work through shared globals: they put hodograph
 * values into Cfg.MBLimit, Snd, WindColumn and Layout, draw, and put the former values back. An
 * early return added between those steps would leave the borrowed values behind for the next
 * drawing. In the sequence loop the pass ends after the plot and the height line.
 */
#include <string>

#include "analysis/HodoGeometry.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Frame.h"
#include "diagram/HeightAxes.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoIcons.h"
#include "diagram/Hodogram3D.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }
bool White() { return Pgm.ScreenColor == 15; }

}  // namespace

// The aspect is the x scale over the y scale with the zoom divided out; while either scale is zero
// or less, the stored HodoAspect serves instead. HodoGeo and Display receive the same rounded
// corners, so the two copies agree.
void HodoSideBoxes() {
    WHATSUB("HodoSideBoxes");
    const double scaleX = Draw.PixPerUnitX / Screen.ws, scaleY = Draw.PixPerUnitY;
    const double aspect = scaleX > 0 && scaleY > 0 ? scaleX / scaleY / HodoView.ZoomFactor : HodoGeo.HodoAspect;
    const HodoBoxPlace b = HodoBoxLayout(aspect);
    HodoGeometryState& g = HodoGeo;
    g.HodoBoxLeft = vb::CInt(b.left);
    g.HodoBoxRight = vb::CInt(b.right);
    g.HodoBoxTop = vb::CInt(b.top);
    g.HodoBoxBottom = vb::CInt(b.bottom);
    Display.HodoBoxLeft = g.HodoBoxLeft;
    Display.HodoBoxRight = g.HodoBoxRight;
    Display.HodoBoxTop = g.HodoBoxTop;
    Display.HodoBoxBottom = g.HodoBoxBottom;
}

void HodoSideColumn() {
    WHATSUB("HodoSideColumn");
    const HodoViewState& v = HodoView;
    // This return comes before anything is borrowed, so it has nothing to put back.
    if (Snd.WindLvl <= 0 || Layout.DiagBottom <= Layout.DiagTop) return;
    const float keptLimit = Cfg.MBLimit;
    Cfg.MBLimit = Hodo.HodoMBLimit;
    long colour = White() ? 1 : 10;
    vb::Array<int16_t> keptDir;
    vb::Array<float> keptSpd;
    const bool relative = On(v.StormRelativeView) && HodoWork.HodoSRDir.size() > 0;
    if (relative) {
        keptDir = Snd.DIR;
        keptSpd = Snd.SPD;
        // Storm-relative winds stand in for the sounding's own while the column is drawn. The
        // double bound keeps the index inside both arrays; levels past the end of HodoSRDir keep
        // their ground-relative wind.
        for (long i = 1; i <= Snd.WindLvl && i <= HodoWork.HodoSRDir.ubound(); ++i) {
            Snd.DIR(i) = vb::CInt(HodoWork.HodoSRDir(i));
            Snd.SPD(i) = HodoWork.HodoSRSpeed(i);
        }
        colour = White() ? 5 : 13;
    }
    const double keptX = WindColumn.WindX;
    WindColumn.WindX = v.WindBarbX;
    PlotWinds(On(v.WindPlotBlack) ? 0 : colour, 0);
    WindColumn.WindX = keptX;
    HodoSideScales();
    // The copies are filled only in the relative case; assigning them back without this test would
    // empty the sounding's winds.
    if (relative) {
        Snd.DIR = keptDir;
        Snd.SPD = keptSpd;
    }
    Cfg.MBLimit = keptLimit;
}

void HodoSideScales() {
    const float keptLimit = Cfg.MBLimit;
    // The limit is borrowed here too, so the scales come out right without HodoSideColumn around
    // them. Called from there, this puts back the hodograph's limit and the caller restores the
    // earlier one.
    Cfg.MBLimit = Hodo.HodoMBLimit;
    // The height scale stands on the wind column's line, wherever the diagram's own layout last
    // put its column.
    const int16_t keptScaleX = Layout.HeightScaleX;
    Layout.HeightScaleX = static_cast<int16_t>(HodoView.HeightLineX);
    HeightLine();
    Layout.HeightScaleX = keptScaleX;
    HodoPressureScale();
    Cfg.MBLimit = keptLimit;
}

void HodoHeightLine() {
    const HodoViewState& v = HodoView;
    Lines(v.HeightLineX, Layout.DiagTop, v.HeightLineX, Layout.DiagBottom, Draw.ForeColorNum, 0);
    if (On(Cfg.HeightScale) || On(Hodo.HodoWindScale)) {
        Fontz(FontSans);
        Prints(v.HeightLineX - 60, Layout.DiagBottom + 30, Cfg.HeightMode_s, Draw.ForeColorNum);
    }
}

// Raises the bottom by `by` and scales DiagHeight in proportion: with 5000 units between top and
// bottom, `by` 200 and a height of 4000, the height becomes 4000 * 4800 / 5000 = 3840. The room is
// measured before the bottom moves. When it is no larger than `by`, the height stays, as scaling
// would make it zero or negative.
void ShortenPrintedFrame(int by) {
    const double room = Layout.DiagBottom - Layout.DiagTop;
    if (room > by) Layout.DiagHeight = static_cast<int16_t>(vb::CInt(Layout.DiagHeight * (room - by) / room));
    Layout.DiagBottom = static_cast<int16_t>(Layout.DiagBottom - by);
}

void HodoRedraw() {
    WHATSUB("HodoRedraw");
    HodoViewState& v = HodoView;
    HodoGeometryState& g = HodoGeo;
    // The view's entry word is taken before the frame is prepared: Frame leaves its own word
    // ("sizing") in MSG.
    const bool entry = Words.MSG == "HODOentry";
    g.HodoCircleAspect = 1;
    const bool expanded = On(v.HodoExpandedNow);
    v.RelButtonLeft = expanded ? 400 : 1830;
    v.RelButtonTop = expanded ? 1250 : 550;
    v.RelButtonRight = static_cast<int16_t>(v.RelButtonLeft + 240);
    v.RelButtonBottom = static_cast<int16_t>(v.RelButtonTop + 160);
    HodoModeSet();
    // A whole redraw is kept by the window (the frontal display leaves its front on the screen
    // only).
    if (!Printing()) DrawTarget().SetPersistent(true);
    Frame();
    // Taken after Frame has laid out the diagram but before the printed frame is shortened, so
    // that both exits below can hand back the full frame.
    const int16_t keptBottom = Layout.DiagBottom, keptHeight = Layout.DiagHeight;
    if (Printing() && !On(v.HodoFrontMode)) ShortenPrintedFrame(200);
    const bool front = On(v.HodoFrontMode);
    if (front) HodoLimitLevel();
    // A custom top needs a loaded sounding and gives way to the frontal view; in the other cases
    // the hodograph's limit follows Cfg.MBLimit.
    const bool custom = Cfg.HodoDepthMode_s == "Limit" && !front && !Snd.VELTNAME.empty();
    if (!custom) {
        if (front) Cfg.MBLimit = HodoFront.FrontTopMB;
        Hodo.HodoMBLimit = vb::CInt(Cfg.MBLimit);
    } else {
        HodoTopPressure();
    }
    if (!Printing() && !On(v.FusionMode)) v.ShownTopMB = Cfg.MBLimit;
    // Only opening the view resets the 3-D angles to north-up from above; later redraws keep the
    // rotation the user has chosen.
    if (entry) {
        Words.MSG.clear();
        v.Hodo3DAzimuth = v.Hodo3DTilt = 0;
    }
    if (!Printing()) DrawTarget().Cls();
    v.HodoPanel = -1;
    v.HodoDisplay = -1;
    HodoPlot("");
    // A Custom View panel gets the wind column and height line only if the hodograph's wind scale
    // is switched on.
    const bool windColumn = !On(v.FusionMode) || On(Hodo.HodoWindScale);
    if (!On(v.HodoSequenceMode)) {
        PrintTitles();
        if (!On(v.FusionMode)) {
            HodoSideBoxes();
            // The switch icons; the 3-D hodogram has its rotation panel there instead.
            if (v.HodoView_s != "Hodogram") {
                ExpandIcon();
                if (front) HodoIcon();
                else FrontIcon();
            }
        }
        const float keptLimit = Cfg.MBLimit;
        if (windColumn) HodoSideColumn();
        Cfg.MBLimit = front ? HodoFront.FrontTopMB : keptLimit;
        if (v.HodoView_s == "Hodogram") {
            Words.MSG.clear();
            Words.OtherMSG.clear();
            Hodo3DRotate();
        }
        v.HodoOriginCopyX = g.HodoOriginX;
        v.HodoOriginCopyY = g.HodoOriginY;
        // Layer vectors count only with storm method 1; one wanted vector of any kind is enough to
        // call HodoExtraVectors, and then only in the 2-D view with wind levels loaded.
        const bool vectors = On(Hodo.PlotCorfidiUpshear) || On(Hodo.PlotCorfidiDownshear) || On(Cfg.PlotMeanWind) ||
                             (Pgm.StormMethod == 1 && On(Hodo.PlotLayerVectors));
        if (v.HodoView_s == "Hodograph" && Snd.WindLvl > 0 && vectors) HodoExtraVectors();
    }
    if (windColumn) HodoHeightLine();
    if (On(v.HodoSequenceMode)) {
        Layout.DiagBottom = keptBottom;
        Layout.DiagHeight = keptHeight;
        return;
    }
    // The cursor box is placed while a printed frame is still shortened; restoring the bottom
    // first would give it the full frame's layout.
    if (v.HodoView_s == "Hodograph") HodoCursorBox();
    Layout.DiagBottom = keptBottom;
    Layout.DiagHeight = keptHeight;
    if (front && !Printing()) HodoPanelShow();
    if (HodoFront.FrontsFound == 0 && Flood.ScreenPointer) Flood.ScreenPointer(0);
}

}  // namespace velt
