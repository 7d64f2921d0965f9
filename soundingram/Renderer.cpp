/*
 * Drives the drawing of the selected parameters: BossGPlot loops over panels, two passes and
 * items, and for each item recalls a sounding, prepares its profile, describes it and hands it to
 * GraphBox. The steps talk through globals, the profile and x range in GramNow and the names in
 * Words.MSG and GramNow.A_s, so their order matters. Pass 1 gathers the ranges and pass 2 puts
 * them back before drawing. Outside Soundingram mode the first item goes to the side box and the
 * run ends; in scanner mode ScanRun does the work.
 */
#include "soundingram/Renderer.h"

#include <algorithm>
#include <string>

#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/Transforms.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "soundingram/Difference.h"
#include "soundingram/GramParameters.h"
#include "soundingram/GramState.h"
#include "soundingram/PanelLayout.h"
#include "soundingram/ParameterScales.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/ProfileCurves.h"
#include "soundingram/ToolbarState.h"

namespace velt::gram {

namespace {

// The offset that puts the held sounding's wind levels onto its own pressure levels: the
// standard-atmosphere position of its station less that of its first pressure level. Worked
// out for each sounding as it is recalled (every compared sounding has its own surface); a
// sounding without pressure levels keeps its winds at their standard-atmosphere positions.
void SurfaceOffset() {
    // A station at 5200 and a first pressure level at 5170 on the drawing scale give an offset of
    // 30. The PresLvl test keeps PRS(1) from being read when there is no level.
    GramNow.GramSurfaceOffset =
        Snd.PresLvl > 0 ? vb::CInt(Scaler(Snd.ElevM, "METER", "") - Skew(Snd.PRS(1), "nullStable")) : 0;
}

// The offset is worked out from Snd, so it has to follow the recall.
void Recall(int16_t n) {
    RecallSounding(n);
    SurfaceOffset();
}

// The no-data notice: a box, or the quiet-mode reporter when nobody watches.
void NoData(int code) {
    std::string title, text;
    if (code == 35 || code == 36 || code == 136) {
        title = kShearNoDataTitle;
        text = "No data found\r\n\r\nRight click on the Shear button and try reducing the shear depth.";
    } else {
        // An empty profile is noticed before the item has been described, so this call is needed
        // to put the parameter's name into GramNow.A_s.
        DescribeParameter(code, 99);
        title = kNoDataTitle;
        text = "No data found for:  " + GramNow.A_s;
    }
    if (Modes.unattended()) {
        Words.StoredError = title + ": " + text;
        Words.ErrorFlag = -1;
        LogCheck("Soundingram:BossGPlot  " + Words.StoredError);
    } else {
        platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, title);
    }
    Words.AbortMSG = "NoData";
}

void Titles() {
    // Calling an empty std::function throws, so a run without a window skips the titles.
    if (GramRenderer.Titles) GramRenderer.Titles();
}

struct Range {
    double max = 0, min = 0;
};

// The analysis drawn into the side box of the sounding diagram instead of a panel.
void SideBox(int code) {
    SoundingramState& g = GramNow;
    if (Draw.MainWindowSurface) Draw.DrawSurface = Draw.MainWindowSurface;
    // The grid and the curve take their place from Layout, so the side box borrows the diagram's
    // left edge and width and returns them afterwards together with GramXScale. GramXMin and
    // GramXMax keep the side box's range.
    const int16_t left = Layout.DiagLeft, width = Layout.DiagWidth;
    const double scale = g.GramXScale;
    Layout.DiagLeft = static_cast<int16_t>(vb::CInt(g.SideBoxLeft));
    Layout.DiagWidth = static_cast<int16_t>(vb::CInt(g.SideBoxRight - g.SideBoxLeft));
    g.CurItemName = Words.MSG;
    GridGData(1);
    // The curve is drawn against the side box's own scale.
    g.GramXMin = static_cast<float>(g.Side.min);
    g.GramXMax = static_cast<float>(g.Side.max);
    PlotGData(0, code, Words.MSG);
    Layout.DiagLeft = left;
    Layout.DiagWidth = width;
    g.GramXScale = scale;
}

}  // namespace

// Only the scanner looks at step; the other modes draw the same display for any value.
void BossGPlot(int16_t step) {
    SoundingramState& g = GramNow;
    GramToolbarState& t = GramTool;
    SoundingramSettings& o = Gram;
    if (g.GramLoaded == 0) return;
    const bool active = Modes.SoundingramMode != 0;
    if (active && o.GramSoundings > 0 && Modes.CustomViewMode == 0 && t.BottomPres > 0) Layout.MBbase = t.BottomPres;
    if (o.GramSoundings == -1) {
        ScanRun(step);
        return;
    }
    Words.AbortMSG.clear();
    SurfaceOffset();

    if (o.GramItemCount(1) == 0 && o.GramItemCount(2) == 0 && o.GramItemCount(3) == 0) {
        Words.MSG = "BoxesOnly";
        g.GramRedrawAll = 0;
        GraphBoxCall boxes;
        boxes.name = Words.MSG;
        GraphBox(boxes);
        Titles();
        return;
    }
    g.GramRedrawAll = -1;
    // In this layout panel p shows sounding p. In the other comparisons item k shows sounding k,
    // which is why the recall below has two forms.
    const bool velt = o.GramSoundings == 2 && o.GramPanels == 2 && o.GramCompare == 2;
    const bool identical = velt && o.GramIdentical == -1;

    for (int16_t p = 1; p <= o.GramPanels; ++p) {
        long n = o.GramItemCount(p);
        if (n == 0) continue;
        if (o.GramSoundings > 1) o.GramConsolidate = -1;
        // With more than two soundings k counts the loaded soundings rather than the chosen items.
        if (o.GramSoundings > 2) n = g.GramLoaded;
        int16_t share2 = 0, share3 = 0;
        // Slot 0 stays unused because k counts from 1. The k <= 3 tests guard the array's end when
        // there are more items.
        Range stored[4];
        std::string unitRemembered;
        // An item may share its scale with a later one, so no range is final until pass 1 has seen
        // every item of the panel.
        for (int16_t pass = 1; pass <= 2; ++pass) {
            for (int16_t k = 1; k <= n; ++k) {
                const int code = o.GramItems(p, k);
                // The range of an item has to cover both soundings, whichever panel is being
                // drawn. Ranges of -10 to 30 and -14 to 25 give -14 to 30, so the two panels can
                // be compared by eye.
                if (identical && pass == 1) {
                    Recall(1);
                    PrepareProfile(code);
                    GridGData(1);
                    double u = vb::RoundEven(g.GramXMax), l = vb::RoundEven(g.GramXMin);
                    Recall(2);
                    PrepareProfile(code);
                    GridGData(2);
                    if (g.GramXMax > u) u = vb::RoundEven(g.GramXMax);
                    if (g.GramXMin < l) l = vb::RoundEven(g.GramXMin);
                    if (k <= 3) stored[k] = {u, l};
                    auto widen = [&] {
                        t.ToolSharedMax = static_cast<float>(std::max<double>(t.ToolSharedMax, u));
                        t.ToolSharedMin = static_cast<float>(std::min<double>(t.ToolSharedMin, l));
                    };
                    if (k == 1) {
                        t.ToolSharedMax = static_cast<float>(u);
                        t.ToolSharedMin = static_cast<float>(l);
                        unitRemembered = g.GramUnit_s;
                    } else if (k == 2 && g.GramUnit_s == unitRemembered) {
                        share2 = -1;
                        widen();
                        stored[1] = stored[2] = {t.ToolSharedMax, t.ToolSharedMin};
                    } else if (k == 3 && share2 == -1 && g.GramUnit_s == unitRemembered) {
                        // Item 3 joins only if item 2 has joined. When item 2 has another unit,
                        // item 3 keeps its own range even if its unit matches item 1's.
                        share3 = -1;
                        widen();
                        stored[1] = stored[2] = stored[3] = {t.ToolSharedMax, t.ToolSharedMin};
                    }
                }
                // The block above leaves sounding 2 recalled, so the panel's own sounding must be
                // brought back before its profile is prepared.
                if (velt) Recall(p);
                else if (o.GramSoundings >= 2 && o.GramSoundings <= 4) Recall(k);

                PrepareProfile(code);
                // One item without points ends the whole run, not just that item.
                if (g.GramPoints == 0) {
                    NoData(code);
                    return;
                }
                if (pass == 2) {
                    // The items handled since pass 1 have overwritten GramXMax and GramXMin, so
                    // each item takes back its own range first.
                    if (k <= 3) {
                        g.GramXMax = static_cast<float>(stored[k].max);
                        g.GramXMin = static_cast<float>(stored[k].min);
                    }
                    // Items of one unit are drawn on their joint range: 0 to 30 and -20 to 10 both
                    // become -20 to 30. The identical layout is left out because its stored ranges
                    // are already joined.
                    const bool shared = ((share2 == -1 && (k == 1 || k == 2)) || (share3 == -1 && k == 3)) && !identical;
                    if (o.GramConsolidate == -1 && shared) {
                        g.GramXMax = t.ToolSharedMax;
                        g.GramXMin = t.ToolSharedMin;
                    }
                    if (t.DiffMode == -1 && k <= 2) DiffGridFill(k, g.GramVertical_s);
                }
                DescribeParameter(code, g.GramPoints);
                if (t.DiffMode == -1) t.DiffTitle = DifferenceTitle(Words.MSG, g.A_s);

                if (active) {
                    GraphBoxCall c{pass, code, k, p, Words.MSG, g.A_s, share2, share3, g.GramVertical_s, g.ParameterId};
                    GraphBox(c);
                    // The difference can be drawn only now, when DiffGridFill has been given both
                    // profiles. It is copied over item 2's profile, which has already been drawn,
                    // because the drawing reads GramValues and GramLevels.
                    if (t.DiffMode == -1 && k == 2 && pass == 2) {
                        g.GramValues.redim(t.DiffCount);
                        g.GramLevels.redim(t.DiffCount);
                        for (long i = 1; i <= t.DiffCount; ++i) {
                            g.GramValues(i) = t.DiffValues(i);
                            g.GramLevels(i) = t.DiffLevels(i);
                        }
                        Words.MSG = DifferenceShortName(t.DiffTitle);
                        g.GramXMax = t.DiffTop;
                        g.GramXMin = t.DiffBottom;
                        GraphBoxCall d{pass, code, 2, 2, Words.MSG, "", share2, share3, g.GramVertical_s, 0};
                        GraphBox(d);
                    }
                }
                // The flag is raised before the loops and dropped after the first item, so that
                // later items do not ask for a full redraw.
                g.GramRedrawAll = 0;
                if (!active) {
                    SideBox(code);
                    return;
                }
                // The ranges stored in pass 1 cover both soundings here and must not be replaced
                // by that of the one just drawn.
                if (identical) continue;
                if (k <= 3) stored[k] = {g.GramXMax, g.GramXMin};
                if (o.GramConsolidate == -1 && pass == 1) {
                    if (k == 1) {
                        unitRemembered = g.GramUnit_s;
                        t.ToolSharedMax = g.GramXMax;
                        t.ToolSharedMin = g.GramXMin;
                    } else if (g.GramUnit_s == unitRemembered) {
                        t.ToolSharedMax = std::max(t.ToolSharedMax, g.GramXMax);
                        t.ToolSharedMin = std::min(t.ToolSharedMin, g.GramXMin);
                        if (k == 2) share2 = -1;
                        if (k == 3 && share2 == -1) share3 = -1;
                    }
                }
            }
        }
    }
    // Only a complete run gets this far. Emptying the difference arrays keeps the next run from
    // starting with old values.
    Titles();
    Words.MSG.clear();
    Words.OtherMSG.clear();
    t.BossRedraw = 0;
    t.DiffWork.erase();
    t.DiffLevels.erase();
    t.DiffValues.erase();
}

}  // namespace velt::gram
