/*
 * Turns the pointer's position over the main window into region flags, a pointer shape and a help
 * label. HotSpots clears the flags and hands the point to the tests of the current display, where
 * the order of the tests decides which region wins if several overlap. HotInfo then reads the
 * flags to pick its text, so a row has to set its flag before calling it. Both work on the shared
 * Hot record, which holds flags, mode words, layout edges, pointer and label. A shown label stays
 * as it is until a test that finds nothing calls ClearHelp, because outside embedded use HotInfo
 * returns at once while the label is visible.
 */
#include "mainwindow/HotSpots.h"

#include <algorithm>

#include "analysis/ShearIndices.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisBox.h"
#include "diagram/HodoFront.h"
#include "diagram/Hodogram3D.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/WinterPanels.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/TitleArea.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr const char* CR = "\r";
constexpr const char* CRLF = "\r\n";

// The has() test comes first, so a menu name that the window does not hold counts as unchecked and
// Checked is never asked about it.
bool Checked(const char* name) { return MainView.Menus.has(name) && MainView.Menus.Checked(name); }
// A sounding counts as loaded when it has a name; regions that need data ask this before they
// answer.
bool Loaded() { return !Snd.VELTNAME.empty(); }
// x in (a, b) and x in [a, b].
bool Open(double x, double a, double b) { return a < x && x < b; }
// Equal bounds still admit one point here, while Open admits none: Closed(0, 0, 0) is true and
// Open(0, 0, 0) is false. Swapping one for the other therefore changes what a box with no extent
// does as well as the edges.
bool Closed(double x, double a, double b) { return a <= x && x <= b; }
// The edges themselves do not count, so a box whose left equals its right, or whose top equals its
// bottom, can never be hit.
bool InBox(const HotBox& b, double x, double y) { return Open(x, b.left, b.right) && Open(y, b.top, b.bottom); }
HotBox Box(const WinterRect& r) { return HotBox{r.left, r.right, r.top, r.bottom}; }
HotBox Box(const ThermoRect& r) { return HotBox{r.left, r.right, r.top, r.bottom}; }
// A sequencer handle: the box shrunk by 15 on every side.
bool InHandle(const HotBox& b, double x, double y) {
    // The margin keeps neighbouring handles apart. A box 30 units wide or less has no inside left:
    // edges 100 and 130 give 115 < x < 115, which no x meets.
    return Open(x, b.left + 15, b.right - 15) && Open(y, b.top + 15, b.bottom - 15);
}

// Hiding the label is also what lets HotInfo build the next text, since it refuses to replace a
// visible one. The row functions call this only after all their regions have missed.
void ClearHelp() {
    Hot.InfoBox.Caption.clear();
    Hot.InfoBox.Visible = false;
}

// Resets the whole flag record, then puts the five sequencer handles back unless the sequencer is
// on view and nothing is being dragged. During a drag the grabbed handle thus stays marked even
// when the pointer leaves its box, and RegionRows uses the kept flag to bar conflicting handles.
void ClearFlags() {
    HotRegionFlags& f = Hot.Flags;
    const bool keepHandles = !(MainWin.SequencerView && !MainWin.ScrollDragging);
    // The values are copied out before the reset and restored in this same order below; a handle
    // added here needs its own line there.
    const int16_t handles[5] = {f.HotPlaneSize, f.HotPlaneHeight, f.HotProfilesLeft, f.HotProfilesRight,
                                f.HotSequencerHodo};
    f = HotRegionFlags{};
    if (keepHandles) {
        f.HotPlaneSize = handles[0], f.HotPlaneHeight = handles[1], f.HotProfilesLeft = handles[2];
        f.HotProfilesRight = handles[3], f.HotSequencerHodo = handles[4];
    }
}

// The region test proper; returns the pointer chosen (with its cursor file).
struct PointerChoice {
    // Zero stands for no special choice, and a row that hits without setting one leaves it so. The
    // file counts only with pointer 99; HotSpots ignores it for any other number.
    int pointer = 0;
    const char* file = "";
};

// Row 38, the analysis box (also the only region of the cross-section's wide diagram).
bool AnalysisBoxHit(double x, double y) {
    HotRegionFlags& f = Hot.Flags;
    const MainWindowState& w = MainWin;
    // The UVW display shifts the box 600 to the right, and the wide diagram stretches its right
    // edge: without UVW the range is 4100 to 5200 normally and 4100 to 6760 at a stretch of 1.3.
    const double k = w.UVWdisplay ? 600 : 0;
    const double stretch = Hot.Words.WideSkewTMode ? 1.3 : 1;
    const bool classic = Cfg.ThermoDisplayType == 1;
    bool hit = false;
    if (Cfg.HodoLocation_s != "Right" || !Cfg.PlotHodo) {
        if (classic) {
            // The classic box's three optional blocks: the European indices, CAPE and fog.
            const double e = (Cfg.ThermoEurope ? 1500 : 0) + (Cfg.ThermoCAPE ? 1200 : 0) + (Cfg.ThermoFog ? 400 : 0);
            // The height grows with the blocks switched on: the European indices with fog reach
            // 1500 + 400 = 1900 below DiagTop. With all three off there is no region at all,
            // although the strip from 10 down to DiagTop would otherwise still answer.
            hit = (Cfg.ThermoEurope || Cfg.ThermoCAPE || Cfg.ThermoFog) && Open(x, k + 4100, k + 5200 * stretch) &&
                  Open(y, 10, Layout.DiagTop + e);
        } else {
            // One point for the right height and two for the right x, so only a sum of 3 means
            // inside: a point at x 4500 above BoxBottom1 scores 1 + 2.
            int score = Open(y, Layout.DiagTop, BoxResults.BoxBottom1) ? 1 : 0;
            if (Open(x, k + 4100, k + 5200 * stretch)) score += 2;
            if (score < 3 && BoxResults.Column2Used && Cfg.ThermoColumns == 2 && !w.UVWdisplay) {
                // The score is set to 1, not raised, so the two points earned in the first
                // column's x range cannot count towards the second column. A point at x 7000 above
                // BoxBottom2 then gets 1 + 2 = 3.
                if (Open(y, Layout.DiagTop, BoxResults.BoxBottom2)) score = 1;
                if (Open(x, 6500, 8000 * stretch)) score += 2;
            }
            hit = score == 3;
        }
        if (hit) {
            f.HotAnalysisBox = 1;
            // Only the top 200 units of the classic box bring this on. HotSpots sets it back to 0
            // on the next move, except in the wide diagram, where it is left alone.
            if (classic && y < Layout.DiagTop + 200) Hot.SSCommand19Visible = -1;
            return true;
        }
    }
    // With the hodograph at the right the box hangs below its frame, so the height is measured
    // from HodoFrameBottom instead of DiagTop. Only display type 2 has a region here.
    if ((Cfg.HodoLocation_s == "Right" || !Cfg.PlotHodo) && Cfg.ThermoDisplayType == 2 &&
        Open(y, BoxDisplay.HodoFrameBottom + 100, BoxDisplay.HodoFrameBottom + BoxResults.BoxBottom1) &&
        Open(x, k + 4100, k + 5200)) {
        f.HotAnalysisBox = 1;
        return true;
    }
    return false;
}

// The region is the strip of 160 units ending at the bars' right edge, from just under the diagram
// top down to the surface. The wide diagram answers even with no sounding loaded; elsewhere one is
// needed.
bool StabilityBarsHit(double x, double y) {
    const double right = Layout.StabilityBarRight;
    if (Open(x, right - 160, right) && Open(y, Layout.DiagTop + 10, Layout.SurfaceY) &&
        (Loaded() || Hot.Words.WideSkewTMode) && Cfg.StabilityBars && !MainWin.UVWdisplay) {
        Hot.Flags.HotStabilityBars = 1;
        return true;
    }
    return false;
}

// Rows 42-49: the Severe and Winter panels.
bool WeatherPanelHit(double x, double y) {
    HotRegionFlags& f = Hot.Flags;
    // The flag is written only on a hit with a sounding loaded, so a failed test leaves the record
    // untouched and the caller can go on to another panel.
    auto test = [&](const HotBox& b, int16_t& flag) {
        if (InBox(b, x, y) && Loaded()) {
            flag = 1;
            return true;
        }
        return false;
    };
    if (Checked("mnuSevereWx")) {
        bool hit;
        const WeatherPanelState& w = WeatherPanels;
        // The height alone picks the one panel to test, from the lowest on the screen upwards, and
        // the box test then checks x and the bottom edge. The order matters: a point below the
        // category box's top is also below the tops of panels above it, so testing those first
        // would take its points away.
        if (y >= w.CategoryBox.top) hit = test(w.CategoryBox, f.HotStormCat);
        else if (y >= w.MicroBox.top) hit = test(w.MicroBox, f.HotDryMicro);
        else if (y > w.CharacterBox.top) hit = test(w.CharacterBox, f.HotCharacter);
        else hit = test(w.HailBox, f.HotHail);
        if (hit) return true;
    }
    if (Checked("mnuWinter")) {
        bool hit;
        const WinterPanelState& w = WinterPanels;
        const HotBox table = Box(w.TableBox), precip = Box(w.PrecipBox);
        const HotBox thermo = Box(w.ThermoBox), dial = Box(w.DialBox);
        // Here each panel is picked by its own band of heights, and any height outside the first
        // three goes to the dial. With both menus checked, the winter panels are tried only after
        // the severe ones have missed.
        if (Closed(y, table.top, table.bottom)) hit = test(table, f.HotThickness);
        else if (Closed(y, precip.top, precip.bottom)) hit = test(precip, f.HotPrecipNomogram);
        else if (Open(y, thermo.top, thermo.bottom)) hit = test(thermo, f.HotThermogram);
        else hit = test(dial, f.HotDonut);
        if (hit) return true;
    }
    return false;
}

// Rows 50-60: the Fire/AQ and Tropical gauges, where the displays drew them.
bool WeatherRowHit(double x, double y) {
    HotRegionFlags& f = Hot.Flags;
    if (Checked("mnuFire") && Loaded()) {
        const auto& s = WeatherPanels.FireSlots;
        // While the Fire menu is checked with a sounding loaded, this branch gives the final
        // answer: a miss returns false and the tropical rows are not tried.
        if (!Closed(x, s.Left, s.Right)) return false;
        for (int n = 1; n <= 6; ++n) {
            const int top = s.PanelTop[n - 1];
            // A top of zero or less marks a row without a place on the screen. Without the skip, a
            // top of 0 would answer for heights from -150 to 350.
            if (top <= 0) continue;
            // Each gauge answers from 150 above its top to 350 below it, so a top of 2000 covers
            // 1850 to 2350. Should two bands overlap, the lower row number wins.
            if (Closed(y, top - 150, top + 350)) {
                // The flags are numbered from 1 and the tops from 0, hence n here and n - 1 above.
                f.HotFireRow[n] = 1;
                return true;
            }
        }
        return false;
    }
    const auto& t = WeatherPanels.TropicSlots;
    if (Checked("mnuTropical") && Loaded() && Closed(x, t.Left, t.Right)) {
        for (int n = 1; n <= 3; ++n) {
            if (Closed(y, t.PanelTop[n - 1] - 150, t.PanelTop[n - 1] + 350)) {
                f.HotTropicRow[n] = 1;
                return true;
            }
        }
        if (Closed(y, t.PanelTop[3], t.PanelTop[3] + 700)) {
            f.HotTropicRow[4] = 1;
            return true;
        }
        // The fifth region starts 350 below its stored top and is 650 high: a top of 3000 answers
        // from 3350 to 4000. The fourth starts at its top and is 700 high.
        if (Closed(y, t.PanelTop[4] + 350, t.PanelTop[4] + 1000)) {
            f.HotTropicRow[5] = 1;
            return true;
        }
    }
    return false;
}

// Rows 33-60, the diagram display. Returns whether a row hit; the pointer goes to choice.
bool DiagramRows(double x, double y, PointerChoice& choice) {
    HotRegionFlags& f = Hot.Flags;
    HotModeWords& m = Hot.Words;
    MainWindowState& w = MainWin;
    // Row 33: the icing legend is redrawn on every move near the diagram bottom.
    m.IceHot = 0;
    if (m.IceLegendOn == 1 && y > Layout.DiagBottom - 500) {
        // The word stays "set" while neither legend label is under the pointer and is emptied over
        // one. Since the redraw below runs in both cases, a label also loses its highlight when
        // the pointer moves off it.
        m.A_s = "set";
        if (y > Layout.DiagBottom + 25 && y <= Layout.DiagBottom + 240) {
            const double L1 = vb::CInt(Layout.DiagLeft + 30);
            // The first label is 880 wide for IceType 0 and 1180 for IceType 1, which ends it at
            // about DiagLeft + 1210.
            if (Open(x, L1, L1 + 880 + 300 * Pgm.IceType)) {
                m.A_s.clear();
                m.IceHot = 1;
            }
            if (Pgm.IceType == 1) {
                // The second label exists only for IceType 1. It starts clear of the first and
                // ends at about DiagLeft + 2380, short of the Mix caption, which uses the same
                // heights but begins at DiagLeft + 2550.
                const double L2 = vb::CInt(Layout.DiagLeft + 1500);
                if (Open(x, L2, L2 + 880)) {
                    m.A_s.clear();
                    m.IceHot = 2;
                }
            }
        }
        if (m.HotIce) m.HotIce();
    }
    // Row 34: the Mix DALR caption.
    if (w.MixShown) {
        if (Closed(x, Layout.DiagLeft + 2550, Layout.DiagLeft + 2550 + 920) &&
            Closed(y, Layout.DiagBottom + 25, Layout.DiagBottom + 240)) {
            // The state is set before the redraw. The hit ends the search with the default
            // pointer, so the rows below are not looked at on this move.
            w.MixHot = 1;
            HotMix();
            return true;
        }
        // The caption is redrawn once more on the first move outside it and then left alone,
        // because the state is 0 from then on. The search goes on, so the same move can still hit
        // another region. The title below works in the same way.
        if (w.MixHot == 1) {
            w.MixHot = 0;
            HotMix();
        }
    }
    // Row 35: the screen title.
    if (Cfg.ShowSoundingTitle) {
        if (Closed(x, w.TitleX, w.TitleX + 2000) && Closed(y, 40, w.TitleY + 90)) {
            w.TitleHot = 1;
            HotScreenTitles();
            return true;
        }
        if (w.TitleHot == 1) {
            w.TitleHot = 0;
            HotScreenTitles();
        }
    }
    // The cursor and grid data boxes are no regions in the weather display or in scan mode, even
    // when switched on.
    const bool boxesShown = !Display.WxDisplay && !Modes.ScanMode;
    if (Closed(y, DataBoxTop, DataBoxTop + 150) && Closed(x, DataBoxLeft, DataBoxLeft + 1005) && Cursor.CursorDataOn &&
        boxesShown) {
        f.HotDataBox = 1;
        choice = {14};
        return true;
    }
    if (Closed(y, GridBoxTop, GridBoxTop + 150) && Closed(x, GridBoxLeft, GridBoxLeft + 950) && Cursor.CursorGridOn &&
        boxesShown) {
        f.HotGridBox = 1;
        choice = {14};
        return true;
    }
    // Both tests set their own flag, and the short-circuit leaves the stability bars untested once
    // the analysis box is hit. No label is built here: rows with pointer 14 only mark the region,
    // and the text waits for a separate call of HotInfo.
    if (AnalysisBoxHit(x, y) || StabilityBarsHit(x, y)) {
        choice = {14};
        return true;
    }
    if (Open(x, 10, Layout.DiagLeft - 200) && Open(y, Layout.SurfaceY - 120, Layout.SurfaceY + 180) && Loaded() &&
        Cfg.SurfaceLine && !Display.WxDisplay) {
        f.HotSurface = 1;
        choice = {14};
        return true;
    }
    if (Open(x, 50, 1000) && Open(y, 4600, 4750) && PathSys.ShowConfigTitle) {
        f.HotConfigLabel = 1;
        choice = {14};
        return true;
    }
    if (WeatherPanelHit(x, y) || WeatherRowHit(x, y)) {
        choice = {14};
        return true;
    }
    // Reached only when every row has missed, so a label survives as long as the pointer stays on
    // some region of the diagram.
    ClearHelp();
    return false;
}

// Rows 21-32, the hodograph displays.
bool HodographRows(double x, double y, PointerChoice& choice) {
    HotRegionFlags& f = Hot.Flags;
    const HotLayoutValues& L = Hot.Layout;
    const MainWindowState& w = MainWin;
    const PointerChoice hand{99, kHandArrowCursor}, expand{99, kExpandCursor};
    // While winds are edited the table's buttons and the storm mark are no regions; the rows
    // further down still answer.
    if (!w.WindEditMode) {
        // This order has to match TableButtonX and TableButtonY, because one index picks both the
        // place and the flag. Each button is 430 wide and 140 high.
        int16_t* buttons[5] = {&f.HotTableScrollUp, &f.HotTableScrollDn, &f.HotTablePageUp, &f.HotTablePageDn,
                               &f.HotTableInvert};
        for (int i = 0; i < 5; ++i) {
            const int X = L.TableButtonX[i], Y = L.TableButtonY[i];
            if (Closed(y, Y, Y + 140) && Closed(x, X, X + 430)) {
                *buttons[i] = 1;
                choice = hand;
                return true;
            }
        }
        if (Closed(y, L.StormMarkY, L.StormMarkY + 140) && Closed(x, L.StormMarkX, L.StormMarkX + 430)) {
            f.HotStormMark = 1;
            choice = hand;
            return true;
        }
    }
    // A marker never drawn (no frontal shading yet) is no region.
    if (L.FrontMarkX != 0 && Closed(x, L.FrontMarkX - 50, L.FrontMarkX + 50) &&
        Closed(y, L.FrontMarkY - 50, L.FrontMarkY + 50)) {
        f.HotFrontMark = 1;
        choice = hand;
        return true;
    }
    const bool hodoShown = Layout.HodoShown != 0;
    const bool inSwitch = Open(x, L.HodoSwitchLeft, L.HodoSwitchRight) && Open(y, L.HodoSideTop, L.HodoSideBottom);
    // The expand icon and the switch share the same top and bottom and differ only in x. This one
    // also answers in scan mode and in the sequencer, where the hodograph itself need not be
    // shown.
    if (Loaded() && (hodoShown || Modes.ScanMode || w.SequencerView) && Open(x, L.HodoExpandLeft, L.HodoExpandRight) &&
        Open(y, L.HodoSideTop, L.HodoSideBottom)) {
        f.HotExpand = 1;
        // The flag above has to be set first, since HotInfo finds its text through it. The
        // argument matters only to the stability bars, so 0 will do here.
        HotInfo(0);
        choice = expand;
        return true;
    }
    // The switch is tested in two places. This one serves the plain hodograph; the later one
    // serves the frontal display and scan mode, after the relative-winds box and the front data
    // have had their turn.
    if (Loaded() && hodoShown && !w.HodoFrontMode && inSwitch) {
        f.HotSwitch = 1;
        HotInfo(0);
        choice = expand;
        return true;
    }
    if (Checked("mnuHodograph") && Loaded() && Open(x, L.GRSRLeft, L.GRSRRight) && Open(y, L.GRSRTop, L.GRSRBottom)) {
        f.HotGRSR = 1;
        HotInfo(0);
        choice = hand;
        return true;
    }
    // The data area lies under the hodograph box, from 100 to 900 below its bottom, and leaves out
    // the first 500 units at the left.
    if (Loaded() && w.HodoFrontMode && Open(x, L.HodoBoxLeft + 500, L.HodoBoxRight) &&
        Open(y, L.HodoBoxBottom + 100, L.HodoBoxBottom + 900)) {
        f.HotFrontData = 1;
        choice = {14};
        return true;
    }
    if (Loaded() && (hodoShown || Modes.ScanMode) && (w.HodoFrontMode || Modes.ScanMode) && inSwitch) {
        f.HotSwitch = 1;
        HotInfo(0);
        choice = expand;
        return true;
    }
    ClearHelp();
    return false;
}

// Rows 2-8, the 3-D hodogram's controls.
bool HodogramRows(double x, double y, PointerChoice& choice) {
    HotRegionFlags& f = Hot.Flags;
    const HotLayoutValues& L = Hot.Layout;
    const PointerChoice hand{99, kHandArrowCursor};
    // The title box answers only while the automatic rotation is off; with it on, the same point
    // falls through to the rotation controls.
    if (Closed(y, L.Hodo3DTop, L.Hodo3DTop + 300) && Closed(x, L.Hodo3DLeft, L.Hodo3DLeft + 1200) &&
        !Hodo3DState.Hodo3DAutoOn) {
        f.Hot3DHodogram = 1;
        choice = {14};
        return true;
    }
    const double c = 150;
    // The height is scaled by RotAspect while the width stays 150: at a RotAspect of 1.2 a cell is
    // 150 wide and 180 high.
    auto cell = [&](int X, int Y) { return Open(x, X, X + c) && Open(y, Y, Y + L.RotAspect * c); };
    const struct {
        bool in;
        int16_t* flag;
    } cells[] = {{cell(L.RotUpX, L.RotUpY), &f.HotRotateUp},
                 {cell(L.RotDownX, L.RotDownY), &f.HotRotateDown},
                 {cell(L.RotRightX, L.RotRightY), &f.HotRotateRight},
                 {cell(L.RotLeftX, L.RotLeftY), &f.HotRotateLeft},
                 {Open(x, L.RotUpX, L.RotRightX) && Open(y, L.RotLeftY, L.RotDownY), &f.HotRotateCentre},
                 {Open(x, L.AutoRotLeft, L.AutoRotRight) && Open(y, L.AutoRotTop, L.AutoRotBottom), &f.HotAutoRotate}};
    // All six tests were worked out when the table was built, and the first true one in its order
    // wins. The centre has no corner of its own: its edges are borrowed from the arrows around it,
    // so moving an arrow moves the centre too.
    for (const auto& cl : cells) {
        if (cl.in) {
            *cl.flag = 1;
            choice = hand;
            return true;
        }
    }
    ClearHelp();
    return false;
}

// Rows 9-20 and the groups after them.
void RegionRows(double x, double y, PointerChoice& choice) {
    HotRegionFlags& f = Hot.Flags;
    const HotLayoutValues& L = Hot.Layout;
    const HotModeWords& m = Hot.Words;
    const MainWindowState& w = MainWin;
    const PointerChoice hand{99, kHandArrowCursor};
    const long files = Index.NumVelts;
    if (files > 1 && !Modes.ScanMode && !w.SequencerView && Open(x, 825, 1025) && Open(y, 220, 300)) {
        f.HotScanner = 1;
        HotInfo(0);
        return;
    }
    const int* seq = w.SequencerLabelBox;
    // The label box is stored as left, right, top, bottom. In the sequencer view it answers only
    // while SequencerHodo is set.
    if (files > 1 && (!w.SequencerView || w.SequencerHodo) && !Modes.ScanMode && Open(x, seq[0], seq[1]) &&
        Open(y, seq[2], seq[3])) {
        f.HotSequencer = 1;
        HotInfo(0);
        return;
    }
    if (y < Layout.DiagBottom && !w.WindEditMode) {
        // The inset is a square of side 2500 in the "Wide" location and 1500 elsewhere, so a left
        // edge of 1000 reaches 3500 or 2500. A corner at zero or less counts as no inset, and
        // fewer than two wind levels give no region.
        const double s = Cfg.HodoLocation_s == "Wide" ? 2500 : 1500;
        const double X = Display.HodoBoxLeft, Y = Display.HodoBoxTop;
        if (Loaded() && Cfg.PlotHodo && !Checked("mnuHodograph") && !Checked("mnuHodoFront") && X > 0 &&
            Open(x, X, X + s) && Y > 0 && Open(y, Y, Y + s) && Snd.WindLvl > 1 && !m.ZoomMode) {
            f.HotHodoInset = 1;
            choice = {99, kExpandCursor};
            return;
        }
    }
    // The analyses strip, once a diagram with it was built.
    if (Cfg.AnalysesBox && Layout.ToolRight > Layout.ToolLeft && Open(x, Layout.ToolLeft, Layout.ToolRight) &&
        Open(y, Layout.DiagTop, Layout.DiagBottom)) {
        f.HotToolStrip = 1;
        return;
    }
    if ((Modes.ScanMode || m.SequenceBoxOn) && Open(x, w.ScrollLeft - 20, w.ScrollRight + 20) &&
        Open(y, w.ScrollTop, w.ScrollBottom)) {
        // This flag and the sequencer handles hold -1 where the other regions hold 1, so a
        // comparison with 1 would miss them; HotInfo tests its flags for non-zero.
        f.HotScrollBox = -1;
        choice = hand;
        return;
    }
    // The allowed column reads the flags that ClearFlags kept during a drag. With HotPlaneHeight
    // still marked, the plane size and both profile handles are barred, so passing over them
    // cannot start a second action. With no drag all five are free and the first match in the
    // table wins.
    if (w.SequencerView) {
        const struct {
            bool allowed;
            const HotBox& box;
            int16_t* flag;
        } handles[] = {
            {!f.HotPlaneHeight, L.PlaneSizeBox, &f.HotPlaneSize},
            {!f.HotPlaneSize, L.PlaneHeightBox, &f.HotPlaneHeight},
            {!f.HotPlaneHeight && !f.HotPlaneSize && !f.HotProfilesRight, L.ProfilesLeftBox, &f.HotProfilesLeft},
            {!f.HotPlaneHeight && !f.HotPlaneSize && !f.HotProfilesLeft, L.ProfilesRightBox, &f.HotProfilesRight},
            {!f.HotProfilesLeft && !f.HotProfilesRight, L.SequencerHodoBox, &f.HotSequencerHodo},
        };
        for (const auto& h : handles) {
            if (h.allowed && InHandle(h.box, x, y)) {
                *h.flag = -1;
                choice = hand;
                return;
            }
        }
    }
    // The wind column is a strip of 200 to either side of WindPlotX with no limit in height, so it
    // also takes points above and below the diagram that no earlier row claimed.
    if (!w.HodoFrontMode && !w.UVWdisplay && Loaded() && !Modes.CompareMode && w.OverlaysLeft == 5 &&
        Snd.WindLvl > 0 && Open(x, Layout.WindPlotX - 200, Layout.WindPlotX + 200)) {
        f.HotWindColumn = 1;
        choice = {2};
        return;
    }
    // Two title areas overlap, and this one is asked first. With several soundings outside the
    // frontal mode, (400, 150) gets pointer 14 here, while (400, 300) falls to the next test and
    // gets the hand, provided that the sounding is unaltered.
    if (Closed(x, 50, 800) && Closed(y, 70, 200) && files >= 2 && !w.HodoFrontMode) {
        f.HotTitle = 1;
        choice = {14};
        return;
    }
    if (Closed(x, 50, 760) && Closed(y, 70, 400) && !w.SoundingAltered && files > 1) {
        f.HotTitle = 1;
        choice = hand;
        return;
    }
    if (Checked("mnuHodograph") || Checked("mnuHodoFront") || Modes.ScanMode || w.SequencerView) {
        HodographRows(x, y, choice);
        return;
    }
    DiagramRows(x, y, choice);
}

void ApplyLabels() {
    if (Readout.ApplyLabels) Readout.ApplyLabels();
}

}  // namespace

void HotSpots(double x, double y, const std::string& mode) {
    const MainWindowState& w = MainWin;
    const HotModeWords& m = Hot.Words;
    // 1. Nothing changes while a loop steps or a comparison, overlay or zoom click is armed.
    if (!w.LoopKey.empty() || Modes.CompareMode || Modes.OverlayMode || m.ZoomMode) return;
    // 2.
    if (!m.WideSkewTMode) Hot.SSCommand19Visible = 0;
    ClearFlags();
    PointerChoice choice;
    // 3.
    if (mode == "ZeroOnly" || m.AutoProcessing) {
        // The flags are already cleared at this point, so "ZeroOnly" means forget the regions and
        // publish the labels. The pointer keeps its last shape, and any other mode text runs the
        // full test.
        ApplyLabels();
        return;
    }
    const HotLayoutValues& L = Hot.Layout;
    // The wide diagram has just these two regions, and no other is looked for. Otherwise the front
    // label comes first, and only while a front layer is picked; the 3-D hodogram then replaces
    // the common rows altogether.
    if (m.WideSkewTMode) {
        if (AnalysisBoxHit(x, y) || StabilityBarsHit(x, y)) choice = {14};
    } else if (Open(x, L.FrontLabelLeft, L.FrontLabelRight) && Open(y, L.FrontLabelTop, L.FrontLabelBottom) &&
               HodoFront.FrontLayerPick > 0) {
        Hot.Flags.HotFrontLabel = 1;
        choice = {14};
    } else if (Checked("mnuHodogram")) {
        HodogramRows(x, y, choice);
    } else {
        RegionRows(x, y, choice);
    }
    // 6.
    Hot.Pointer = choice.pointer;
    // A cursor file goes only with pointer 99; for the others the name is emptied, so no file from
    // an earlier region lingers.
    Hot.PointerFile = choice.pointer == 99 ? Paths.DriveP + choice.file : std::string();
    if (Hot.SetPointer) Hot.SetPointer(Hot.Pointer, Hot.PointerFile);
    ApplyLabels();
}

namespace {

// A whole number with a leading blank when not negative.
std::string N(double v) { return vb::Str(vb::CLng(v)); }

// Each line gets the prefix, the first one included, and the separator stands only between lines:
// "a" and "b" with a blank prefix and CR give " a", CR, " b". An empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines, const std::string& prefix, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += separator;
        out += prefix + lines[i];
    }
    return out;
}

// Reads the height mode and the left margin from Hot, so HotInfo has to fill MsgTitle_s and b_s
// before calling this; otherwise the height lines would carry the values of an earlier call.
std::string ParcelGlossary() {
    const std::string& hm = Hot.MsgTitle_s;
    std::vector<std::string> l = {"Pres: millibars",
                                  "  Hgt: meters, " + hm,
                                  "  " + hm + ": feet",
                                  " \xB1" "Std: standard hgt difference (D-Val) ",
                                  " Temp: dry bulb",
                                  "   Td: dewpoint",
                                  " T-Td: dewpoint spread",
                                  "   RH: relative humidity",
                                  "   PT: potential temperature",
                                  "  ePT: equivalent PT",
                                  " ----",
                                  " L.R.: Lapse Rate",
                                  " Tmax: Adiabatic Sfc Temp",
                                  " ----",
                                  " Wind: direction/speed"};
    if (Snd.WindWFlag) l.push_back(" Vwnd: vertical wind speed");
    l.push_back("  Hgt: meters, " + hm);
    l.push_back("  " + hm + ": feet");
    return Joined(l, Hot.b_s, CR);
}

std::string GridGlossary() {
    return Joined({"Pres: millibars", "  Hgt: meters, MSL", "  MSL: feet", "  Hgt: meters, AGL", "  AGL: feet ",
                   " Temp: Celsius", "       Fahrenheit", " DryA: Dry Adiabat value ", " WetA: Wet Adiabat value ",
                   " MixR: Saturation Mixing Ratio "},
                  Hot.b_s, CR);
}

std::string StormCharacterText() {
    int16_t dir = 0;
    float shear = 0;
    ShearCalc(0, 4000, dir, shear, 2);
    // A shear of 999 stands for no result and is shown as 0, so the label cannot tell missing
    // winds from calm ones.
    if (shear == 999) shear = 0;
    return std::string(" CAPE:") + N(Analysis.CAPEplus) + " J/kg" + CR + "  Shear:" + N(shear) +
           " m/s (0-4 km, AGL) ";
}

std::string HailText() {
    // Both values must be non-zero, as zero stands for not computed. If either is missing, the
    // explanation below replaces the whole text instead of showing half of it.
    if (Analysis.CloudDepthRatio != 0 && Analysis.FrzgPrs != 0)
        return " Cloud depth ratio: " + vb::Format(Analysis.CloudDepthRatio, "0.00") + CR + " " + " Freezing level:" +
               N(Analysis.FrzgPrs) + " " + Pgm.PressureUnits_s + "  ";
    return std::string(" Sounding does not meet minimum diagram requirments, or ") + CR +
           "  its parameters exist far outside the diagram boundaries. ";
}

std::string DryMicroburstText() {
    std::string D;
    if (Analysis.T700 == 9999) {
        D = " N/A ";
    } else {
        // The subtraction is done in double, and 9999 in T700 has already been turned into N/A, so
        // it never enters the arithmetic.
        const double d = static_cast<double>(Analysis.T700) - Analysis.Td700;
        // A temperature difference converts with 9/5 alone, without adding 32: a spread of 10
        // \xB0C is 18 \xB0F. The literal is split after the degree byte because C and F are hex
        // digits and would otherwise be read as part of the escape.
        D = vb::Format(d, "##0.0") + " \xB0" "C " + "(" + vb::Format(d * 9 / 5, "##0.0") + " \xB0" "F)";
    }
    const float ulii = Analysis.ULIIidx;
    // The missing mark here is -999, unlike the 9999 of T700 and the 999 of the shear, so the
    // three tests cannot be exchanged.
    const std::string U = ulii == -999 ? std::string("N/A") : vb::Format(ulii, "##0.0");
    return std::string(" Dry Microbust Potential Gust (DMP Gust)") + CR + "  700 " + Pgm.PressureUnits_s +
           " T/Td Dep = " + D + CR + "  Upper Level Instability Index = " + U + " ";
}

std::string ThicknessNomogramText() {
    const std::string& pu = Pgm.PressureUnits_s;
    return Joined({" S - Mostly snow", "  R - Mostly rain", "  S/R - Measureable snow with rain",
                   "  R/S - Rain with only trace snow", "  ZR/R - Freezing rain with rain",
                   "  ZR/IP - Freezing rain with only trace sleet", "  IP/ZR - Measureable sleet with freezing rain",
                   "  S/ZR/IP - Measureable snow/sleet with freezing rain ", "  IP/S - Sleet and snow", "  ",
                   "  The Y-axis depicts the 1000-850 " + pu + " thickness layer",
                   "  The X-axis depicts the  850-700 " + pu + " thickness layer"},
                  "", CRLF);
}

std::string PrecipTypeText() {
    // The extra CR inside the list follows the separator of the line before it and sets the
    // intensity part apart from the types.
    return Joined({" Precipitation Type", "-------------------------", "  SN - Snow", "  RA - Rain",
                   "  PL - Ice Pellets (IP/sleet) ", "  FZRA - Freezing Rain",
                   std::string(CR) + "  Precipitation Intensity", "-------------------------", "  LGT - Light",
                   "  MDT - Moderate", "  HVY - Heavy"},
                  "", CRLF);
}

std::string StabilityBarsText() {
    return std::string("       Stability Bars") + CR +
           Joined({"    (lapse-rate dependent)", "   ------------------------", "    Red - auto-convective",
                   " Yellow - unstable", "  Green - conditionally unstable ", "   Blue - stable"},
                  Hot.b_s, CR);
}

std::string AnalysisBoxGlossary() {
    static const char* const lines[] = {
        " TROP Hgt: Height of the Tropopause", "  FRZG Lvl: Height of the Freezing level.",
        "cclEL Hgt: CCL-based Equilibrium Level", "lfcEL Hgt: LFC-based Equilibrium Level",
        "   LFC Hgt: Level of Free Convection", "   CCL Hgt: Convective Condensation Level",
        "   LCL Hgt: Lifting Condensation Level", "     Water: Total precipitable Water of column",
        "      Hail: Hail diameter", "    T2Gust: Severe Weather Gust potential",
        "    WindEx: Microburst Gust potential", "     SWEAT: Severe Weather Threat Index",
        "       CAP: or Lid Index", "    Boyden: European (UK) Thunderstorm index",
        "     S{TT}: S-Index - European Thunderstorm potential", "        KO: KO-Index - European Thunderstorm potential",
        "        LI: Lifted Index", "        TT: Total Totals index", "        KI: K-Index",
        "        Tc: Convective Temp. (a function of the CCL)", "     Storm: Severe storm motion vector",
        "      s-rH: storm-relative Helicity", "      CAPE: Convective Available Potential Energy",
        "       CIN: Convective INhibition Energy", "     DCAPE: Downdraft CAPE",
        "       VGP: Vorticity Generation Parameter", "       EHI: Energy Helicity Index",
        "       MVV: Maximum Vertical Velocity", "       BRN: Bulk Richardson Number",
        "       LPL: Lifted Parcel Level", "   Fog FSI: Fog Stability Index", "    Threat: Fog Potential",
        "     Point: Fog formation temperature"};
    std::string out;
    // The list is fixed and does not depend on which parameters the box is showing. Each entry
    // ends with its own CR, so the rule of 53 signs starts on a fresh line.
    for (const char* l : lines) out += std::string(l) + CR;
    return out + std::string(53, '=') + CR + CR + "   Press BackSpace to customize your parameter list." + CR;
}

// Only fills in the label's record; nothing reaches the screen until HotInfo ends with
// ApplyLabels. The position is taken as given, so a caller that needs the horizontal scale divides
// by it beforehand.
void Show(double left, double top, const std::string& caption) {
    WindowLabel& box = Hot.InfoBox;
    box.Visible = true;
    box.Left = left;
    box.Top = top;
    box.Caption = caption;
}

}  // namespace

void HotInfo(double y) {
    HotRegionFlags& f = Hot.Flags;
    const HotLayoutValues& L = Hot.Layout;
    const MainWindowState& w = MainWin;
    const bool embedded = w.EmbeddedDiagram != 0;
    // An embedded diagram has no pointer to set the flags, so the panel's name selects one of five
    // instead. This path does not look at the label's visibility, and an unknown name sets none of
    // the five.
    if (embedded) {
        f.HotCharacter = f.HotHail = f.HotDryMicro = f.HotPrecipNomogram = f.HotDonut = 0;
        const std::string& panel = Hot.EmbeddedPanel_s;
        if (panel == "Hail") f.HotHail = 1;
        if (panel == "Character") f.HotCharacter = 1;
        if (panel == "Micro") f.HotDryMicro = 1;
        if (panel == "Precip") f.HotPrecipNomogram = 1;
        if (panel == "Donut") f.HotDonut = 1;
    } else if (Hot.InfoBox.Visible) {
        return;
    }
    // These two words have to be set before the chain below, because the glossaries read them from
    // Hot instead of taking them as arguments.
    Hot.MsgTitle_s = Cfg.HeightMode_s;
    Hot.b_s = " ";
    const std::string& b = Hot.b_s;
    const double ws = Screen.ws;
    // The weather panels' texts go back to an embedded caller instead of the label.
    auto panel = [&](double left, double top, const std::string& text) {
        if (embedded) {
            // The string that brought the panel's name in also carries the text out, so the caller
            // has to write the name again before each call.
            Hot.EmbeddedPanel_s = text;
            return;
        }
        Show(left / ws, top, text);
    };
    // The first marked flag decides the text and the rest are not looked at. If none matches, the
    // function leaves without touching the label or publishing anything.
    if (f.HotGRSR) {
        Show(L.GRSRLeft / ws, L.GRSRTop - 150, b + "Toggle Ground-Relative && Storm-Relative Winds ");
    } else if (f.HotTitle) {
        Show(200 / ws, 100, b + "Click the Menu's RESTORE option (above) to re-activate looping options ");
    } else if (f.HotScanner && Snd.PresLvl >= 3 && !w.SoundingAltered) {
        // With fewer than three pressure levels, or with an altered sounding, the scanner and the
        // sequencer pass their turn, and the pointer gets no label if no other flag is set.
        Show(1025 / ws, 220, b + " Sounding Scanner ");
    } else if (f.HotSequencer && Snd.PresLvl >= 3 && !w.SoundingAltered) {
        Show(w.SequencerLabelBox[1] / ws, w.SequencerLabelBox[2], b + " Sounding Sequencer ");
    } else if (f.HotExpand) {
        const bool scan = Modes.ScanMode != 0;
        // In scan mode the label goes below the icon at its right; otherwise it goes 220 above the
        // icon's top. The limit of 0 keeps it in the window: a top of 150 would give -70 and
        // becomes 0.
        Show((scan ? L.HodoExpandRight : L.HodoExpandLeft) / ws,
             std::max(0, scan ? L.HodoSideBottom : L.HodoSideTop - 220),
             b + (scan ? "Single sounding plot of highlighted profile " : "Expand to full size sounding "));
    } else if (f.HotSwitch) {
        Show(L.HodoSwitchLeft / ws, std::max(0, L.HodoSideTop - 220),
             b + (w.HodoFrontMode || Modes.ScanMode ? "Switch to standard Hodograph displays "
                                                    : "Switch to Frontal analyses/hodo display "));
    } else if (f.Hot3DHodogram) {
        Show((L.Hodo3DLeft + 1500) / ws, L.Hodo3DTop + 100,
             b + "The Hodogram is a trajectory diagram of plotted wind vectors." + CR + CR +
                 "  It can be rotated by clicking the arrow buttons below, or" + CR +
                 "  it can be rotated using the keyboard's cursor (arrow) keys." + CR);
    } else if (f.HotFrontData) {
        Show((L.HodoBoxLeft + 600) / ws, L.HodoBoxBottom - 200,
             b + "Frontal layer data from the 3 largest " + CR + "  Temperature Gradient* (\xB0" "C/nm) values.  The" +
                 CR + "  largest value is always initially plotted. ");
    } else if (f.HotDataBox) {
        Show(1100 / ws, DataBoxTop + 100, ParcelGlossary());
    } else if (f.HotGridBox) {
        Show(1100 / ws, GridBoxTop + 100, GridGlossary());
    } else if (f.HotCharacter) {
        panel(WeatherPanels.CharacterBox.right + 100, WeatherPanels.CharacterBox.top, StormCharacterText());
    } else if (f.HotHail) {
        panel(WeatherPanels.HailBox.right + 100, WeatherPanels.HailBox.top, HailText());
    } else if (f.HotDryMicro) {
        panel(WeatherPanels.MicroBox.right + 100, WeatherPanels.MicroBox.top, DryMicroburstText());
    } else if (f.HotPrecipNomogram) {
        panel(WinterPanels.PrecipBox.right + 100, WinterPanels.PrecipBox.top, ThicknessNomogramText());
    } else if (f.HotDonut) {
        panel(WinterPanels.DialBox.right, WinterPanels.DialBox.top + 100, PrecipTypeText());
    } else if (f.HotSurface) {
        Show(1000 / ws, Layout.SurfaceY, " Surface: Elevation, Altimeter Setting (QNH), and Density Altitude (DA)");
    } else if (f.HotFrontLabel) {
        Show((L.FrontLabelRight + 100) / ws, L.FrontLabelTop - 100,
             HodoFront.FrontText + CR + std::string(45, '=') + CR + "See Frontal-Analysis Display for more details");
    } else if (f.HotConfigLabel) {
        // The configuration label opens the program options on their tab 3.
        Words.MSG = "Tool";
        // No label is made on this path, so it returns before ApplyLabels; the visibility test at
        // the top will not hold back the next call.
        if (MainView.RunCommand) MainView.RunCommand("mnuProgram");
        return;
    } else if (f.HotStabilityBars) {
        // Any bars mode but "Temp" is explained through MessagePix instead of the text label, so
        // the function returns without showing or publishing one.
        if (Cfg.BarsMode_s != "Temp") {
            if (Hot.MessagePix) Hot.MessagePix();
            return;
        }
        // The one place where y is used: the label stands 250 above the pointer and so follows the
        // height at which the bars were touched.
        Show(Layout.StabilityBarRight - 2100, y - 250, StabilityBarsText());
    } else if (f.HotAnalysisBox) {
        Show(Layout.DiagLeft + 100, Layout.DiagTop - 25, AnalysisBoxGlossary());
    } else {
        return;
    }
    ApplyLabels();
}

}  // namespace velt
