/*
 * Draws one analysis item of the Soundingram with its grid, frames, curve and wind columns.
 * GraphBox records the call in GramNow, clears the surface where needed, then works out the panel
 * geometry and the automatic pressure top, on which the later steps depend. Pass 1 stops after the
 * scaling step, pass 2 also plots the curve, and other passes draw frames and winds without it.
 * Layout's left edge and width move from panel to panel meanwhile and end on the one-panel box.
 */
#include "soundingram/PanelLayout.h"

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "platform/Colors.h"
#include "sounding/CurrentSounding.h"
#include "soundingram/GramAxes.h"
#include "soundingram/GramState.h"
#include "soundingram/ParameterScales.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/ProfileCurves.h"
#include "soundingram/UpperLimit.h"

namespace velt::gram {

namespace {

constexpr int kTransparent = 1;
constexpr int kCopyPen = 13;

const platform::Font& GramFont() { return FontArialC; }
long LineColor() { return Draw.ForeColorNum; }
bool Axis(const std::string& unit) { return unit != "none"; }
int16_t Whole(double v) { return vb::CInt(v); }

// Starts from fixed values on each call, so the subtractions below do not pile up from one draw to
// the next.
void ComputeLayout() {
    SoundingramState& g = GramNow;
    const SoundingramSettings& o = Gram;
    const bool cv = Modes.CustomViewMode != 0;
    const bool winds = o.GramWindPlots == -1;
    Layout.DiagHeight = cv ? 3500 : 3300;
    // Both views share one bottom edge: with a margin of 120, 720 + 3300 and 520 + 3500 are each
    // 4020.
    Layout.DiagTop = static_cast<int16_t>(g.DiagTopMargin + (cv ? 400 : 600));
    Layout.DiagBottom = static_cast<int16_t>(Layout.DiagTop + Layout.DiagHeight);

    g.BoxLeft = cv ? 500 : 1500;
    g.BoxWidth = cv ? 5400 : 4400;
    // Makes room on the right for wind columns: outside the custom view, one or two soundings
    // leave 4100 of the 4400, three leave 3800 and four 3500.
    if (winds && o.GramSoundings > 0) {
        g.BoxWidth -= 300;
        if (o.GramSoundings >= 3) g.BoxWidth -= 300;
        if (o.GramSoundings == 4) g.BoxWidth -= 300;
    }
    if (o.GramRight1_s == "none") g.BoxWidth -= 100;

    g.PanelLeft(1) = cv ? 500 : 1500;
    g.PanelWidth(1) = cv ? 2450 : 1950;
    if (o.GramPanels == 2 && o.GramSoundings == 2 && winds) g.PanelLeft(1) = o.GramCompare == 1 && !cv ? 1000 : 1200;
    // A moves the panels left and widens the gaps between them; B only moves them left. Outside
    // the custom view, two panels with one sounding, winds and a right axis get 100 each: panel 1
    // starts at 1300, panel 2 at 1300 + 1950 + 500 + 100 = 3850.
    double A = 0, B = 0;
    if (Axis(o.GramRight1_s) && o.GramPanels == 2) A = 100;
    if (o.GramPanels == 2 && o.GramSoundings == 1 && winds) B = 100;
    if (Axis(o.GramRight1_s) && o.GramPanels == 1 && o.GramSoundings > 1) g.BoxLeft -= 300;
    if (o.GramPanels == 3) {
        g.BoxWidth = 6450;
        g.BoxLeft = 1200;
        g.PanelLeft(1) = 1200;
        A = 0;
        B = 200;
        if (o.GramSoundings == 2 && winds) g.PanelWidth(1) = 1850;
    }
    g.PanelLeft(1) -= A + B;
    g.PanelLeft(2) = g.PanelLeft(1) + g.PanelWidth(1) + 500 + A;
    g.PanelLeft(3) = g.PanelLeft(2) + g.PanelWidth(1) + 500 + A;
    g.PanelWidth(2) = g.PanelWidth(3) = g.PanelWidth(1);
    // Overrides the gap, because in this mode the first sounding's wind column stands between the
    // two panels.
    if (o.GramPanels == 2 && o.GramSoundings == 2 && o.GramCompare == 2 && winds)
        g.PanelLeft(2) = g.PanelLeft(1) + g.PanelWidth(1) + 750;
}

void AutomaticTop() {
    const SoundingramState& g = GramNow;
    if (g.GramLoaded <= 0 || Gram.GramAutoTop != -1) return;
    if (Gram.GramSoundings >= 1) {
        Cfg.MBLimit = g.SoundingTop(1);
        for (int16_t k = 2; k <= g.GramLoaded && k <= 4 && g.SoundingTop(k) < Cfg.MBLimit; ++k)
            Cfg.MBLimit = g.SoundingTop(k);
    }
    MBautoSelection();
}

double Right(int panel) {
    const SoundingramState& g = GramNow;
    return panel == 0 ? g.BoxLeft + g.BoxWidth : g.PanelLeft(panel) + g.PanelWidth(panel);
}

}  // namespace

// Reads the geometry ComputeLayout left in GramNow, so that has to run first. A place with
// sounding 0 is drawn from the current sounding, without a recall.
std::vector<WindColumnPlace> WindColumns() {
    const SoundingramState& g = GramNow;
    const SoundingramSettings& o = Gram;
    std::vector<WindColumnPlace> c;
    auto add = [&](double x, int16_t n, bool label, long colour, bool unitWord = false) {
        c.push_back({static_cast<long>(vb::CLng(x)), n, label, colour, unitWord});
    };
    const double r2 = Axis(o.GramRight2_s) ? 150 : 0;
    if (o.GramPanels == 1 && o.GramSoundings == 1) {
        // The flag keeps this column from being drawn again with each further item; GraphBox
        // raises it when item 1 starts a full redraw and drops it after the wind step.
        if (g.WindsPending == -1) add(Right(0) + 600, 0, true, LineColor());
    } else if (o.GramPanels == 1 && o.GramSoundings >= 2) {
        const double extra = Axis(o.GramRight1_s) ? 200 : 0;
        for (int16_t k = 1; k <= 4 && k <= g.GramLoaded && k <= o.GramSoundings; ++k) {
            if (k == 4 && !(g.GramLoaded == 4 && o.GramSoundings == 4)) break;
            // Outside the custom view, two soundings with winds and a right axis have a box from
            // 1200 to 5300, so their columns stand at 5750 and 6100.
            add(Right(0) + 250 + 350 * (k - 1) + extra, k, k == 1, -static_cast<long>(Styles.GramColor(k)));
        }
    } else if (o.GramPanels == 2 && o.GramSoundings == 1) {
        add(Right(2) + 300, 0, true, LineColor());
    } else if (o.GramPanels == 3 && o.GramSoundings == 1) {
        add(g.PanelLeft(3) + g.PanelWidth(1) + 500, 0, true, LineColor());
    } else if (o.GramPanels == 2 && o.GramSoundings == 2 && o.GramCompare == 1) {
        add(Right(2) + 250 + r2, 1, true, -static_cast<long>(Styles.GramColor(1)));
        if (g.GramLoaded == 2) add(Right(2) + 600 + r2, 2, false, -static_cast<long>(Styles.GramColor(2)));
    } else if (o.GramPanels == 2 && o.GramSoundings == 2 && o.GramCompare == 2) {
        add(Right(1) + 250 + (Axis(o.GramRight1_s) ? 50 : 0), 1, false, LineColor(), true);
        if (g.GramLoaded == 2) add(Right(2) + 250 + (Axis(o.GramRight2_s) ? 50 : 0), 2, false, LineColor(), true);
    } else if (o.GramPanels == 3 && o.GramSoundings == 2) {
        add(Right(3) + 250 + r2, 1, true, -static_cast<long>(Styles.GramColor(1)));
        if (g.GramLoaded == 2) add(Right(3) + 600 + r2, 2, false, -static_cast<long>(Styles.GramColor(2)));
    }
    // A combination without a branch above, such as three panels with three soundings, returns an
    // empty list and gets no wind column.
    return c;
}

// Mode 2 lays the grid under the frame; mode 1 draws the frame alone, so that GraphBox can restore
// it over finished curves. Layout is left on the last panel.
void DrawPanels(int16_t mode) {
    const SoundingramState& g = GramNow;
    const int panels = Gram.GramPanels >= 2 ? Gram.GramPanels : 1;
    for (int p = 1; p <= panels; ++p) {
        if (panels == 1) {
            Layout.DiagLeft = Whole(g.BoxLeft);
            Layout.DiagWidth = Whole(g.BoxWidth);
        } else {
            Fontz(GramFont());
            Layout.DiagLeft = Whole(g.PanelLeft(p));
            Layout.DiagWidth = Whole(g.PanelWidth(p));
            Words.OtherMSG = std::to_string(p);
        }
        if (mode == 2) GridBox();
        Lines(Layout.DiagLeft, Layout.DiagTop, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom, LineColor(), 1);
    }
}

void GraphBox(const GraphBoxCall& call) {
    SoundingramState& g = GramNow;
    const SoundingramSettings& o = Gram;
    const bool velt = o.GramPanels == 2 && o.GramSoundings == 2 && o.GramCompare == 2;
    g.CurItemName = call.name;
    if (!call.title.empty() || velt) g.CurItemTitle = call.title;
    g.CurPass = call.pass;
    g.CurCode = call.code;
    g.CurSlot = call.item;
    g.CurPanel = call.panel;
    g.CurVertical_s = call.vertical;
    g.CurItemId = call.id;
    g.CurShare2 = call.pass > 1 ? call.share2 : 0;
    g.CurShare3 = call.pass > 1 ? call.share3 : 0;
    g.CurDifference = o.GramPanels == 2 && o.GramSoundings == 2 && o.GramCompare == 1 && o.GramDifference == -1 &&
                              call.panel == 2
                          ? -1
                          : 0;
    // The flag outlives the call: the first item of the scaling pass resets it, and a direction
    // among the first two items sets it for the calls that follow.
    if (g.CurSlot < 2 && g.CurPass == 1) g.CurIsDirection = 0;
    if (g.CurSlot < 3 && g.CurItemName == "DIR") g.CurIsDirection = -1;

    // A limit of 900 mb with a first level at 850 would put the diagram's top beneath the start of
    // the data, so the limit becomes 100.
    if (Snd.PresLvl > 1 && Cfg.MBLimit > Snd.PRS(1)) Cfg.MBLimit = 100;

    platform::Surface& surface = DrawTarget();
    if (Modes.SoundingramMode) surface.SetFillStyle(kTransparent);
    if (Printing()) surface.SetFillColor(platform::RGB(255, 255, 255));
    if (g.GramLoaded <= 0) {
        surface.Cls();
    } else if (g.GramRedrawAll == -1) {
        surface.Cls();
        if (g.CurSlot == 1) g.WindsPending = -1;
    }
    Fontz(GramFont());

    ComputeLayout();
    AutomaticTop();
    if (Printing()) {
        surface.SetDrawMode(kCopyPen);
        surface.SetFillStyle(kTransparent);
    }

    if (g.CurItemName == "BoxesOnly") {
        surface.Cls();
        Words.MSG.clear();
        surface.SetFillStyle(kTransparent);
        DrawPanels(2);
    } else {
        surface.SetFillStyle(kTransparent);
        if (g.GramLoaded == 0) {
            DrawPanels(2);
        } else if (o.GramItemCount(1) + o.GramItemCount(2) + o.GramItemCount(3) > 0) {
            if (g.GramRedrawAll == -1) DrawPanels(2);
            if (g.CurDifference) g.CurItemTitle = g.CurItemName;
            GridGData(0);
            if (g.CurPass != 1) {
                if (g.CurPass == 2) PlotGData(0, 0, "");
                DrawPanels(1);
            }
        }
    }

    if (g.GramLoaded > 0 && o.GramWindPlots == -1 && o.GramSoundings > 0 && g.CurPass != 1) {
        if (Layout.WindPlotX == 0) Layout.WindPlotX = Whole(g.BoxLeft + g.BoxWidth + 600);
        // Remembered because the loop moves WindPlotX for each column; it is put back afterwards.
        const int16_t kept = Layout.WindPlotX;
        WindColumn.BarbSize_s = o.GramPanels == 1 ? "big" : "med";
        if (o.GramPanels == 1 && o.GramSoundings == 1) Layout.WindPlotX = Whole(g.BoxLeft + g.BoxWidth + 600);
        const bool several = !(o.GramSoundings == 1);
        for (const WindColumnPlace& c : WindColumns()) {
            Layout.WindPlotX = static_cast<int16_t>(c.x);
            if (!several) g.WindLabelRight = Layout.WindPlotX + 500;
            if (several) Words.MSG = c.label ? "" : "CAPE";
            // The recall must precede PlotWinds, and the last sounding recalled stays the current
            // one after the loop.
            if (c.sounding > 0) RecallSounding(c.sounding);
            PlotWinds(c.colour, 0);
            if (c.unitWord) Prints(Layout.WindPlotX - 100, Layout.DiagBottom + 30, Cfg.WindUnits_s, LineColor());
        }
        if (several) Words.MSG.clear();
        Layout.WindPlotX = kept;
        g.WindsPending = 0;
    }
    Layout.DiagLeft = Whole(g.BoxLeft);
    Layout.DiagWidth = Whole(g.BoxWidth);
}

}  // namespace velt::gram
