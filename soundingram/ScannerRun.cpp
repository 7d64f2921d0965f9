// The scanner's run of the renderer: one parameter of every prepared sounding of a
// multi-sounding file on one x scale, each sounding's profile drawn in turn.
#include <algorithm>
#include <string>

#include "analysis/StandardAtmosphere.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "diagram/DrawPrimitives.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "soundingram/GramParameters.h"
#include "soundingram/GramState.h"
#include "soundingram/PanelLayout.h"
#include "soundingram/ParameterScales.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/ProfileCurves.h"
#include "soundingram/Renderer.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/UpperLimit.h"

namespace velt::gram {

namespace {

constexpr float kStandardSurface = 1013.25f;
constexpr const char* kEscapeKey = "EscapeKey";

// Each recalled sounding's wind levels onto its own pressure levels (as the renderer does).
void Recall(int16_t n) {
    RecallSounding(n);
    GramNow.GramSurfaceOffset =
        Snd.PresLvl > 0 ? vb::CInt(Scaler(Snd.ElevM, "METER", "") - Skew(Snd.PRS(1), "nullStable")) : 0;
}

// An array that is not allocated, or is shorter than k, reads as 0, which means no mark. The
// allocation test comes first so that ubound is not asked of an array that does not exist yet.
int16_t NoDataMark(int16_t k) {
    const vb::Array<int16_t>& marks = GramNow.GramNoData;
    return marks.allocated() && k <= marks.ubound() ? marks(k) : int16_t{0};
}

// The largest and smallest counted value of the profile now prepared, as the vertical word says.
struct Span {
    // The start values are reversed so that a profile without counted values leaves the common
    // scale as it was.
    float max = -999, min = 999;
};

Span Counted(double limit) {
    const SoundingramState& g = GramNow;
    Span s;
    const bool height = g.GramVertical_s == "Hgt";
    for (long i = 1; i <= g.GramPoints; ++i) {
        const float v = g.GramValues(i);
        if (v <= kGramMissing) continue;
        const double level = g.GramLevels(i);
        // Heights count strictly below the limit, pressures at or above MBLimit: with MBLimit 100
        // a level of 100 counts and one of 99 does not. The negated tests also drop a level that
        // is NaN.
        if (height ? !(level < limit) : !(level >= Cfg.MBLimit)) continue;
        s.max = std::max(s.max, v);
        s.min = std::min(s.min, v);
    }
    return s;
}

}  // namespace

void ScanRun(int16_t step) {
    SoundingramState& g = GramNow;
    const SoundingramSettings& o = Gram;
    const int code = o.GramItems(1, 1);
    const bool autoTop = o.GramAutoTop == -1;
    int16_t first = step, last = step;
    double verticalLimit = 0;
    if (step == 0) {
        first = 1;
        last = g.GramLoaded;
        g.GramXMax = -999;
        g.GramXMin = 999;
        if (autoTop) {
            // The limit starts high so that the soundings can only lower it. For pressure
            // profiles, tops of 200, 100 and 150 leave it at 100.
            Cfg.MBLimit = 1050;
            verticalLimit = 0;
        }
    }

    // Pass 1: the common x scale and the pressure range.
    for (int16_t k = first; k <= last; ++k) {
        const int16_t mark = NoDataMark(k);
        // A marked sounding stays out of the common scale, but stepping still prepares one marked
        // 1.
        if (mark != 0 && !(mark == 1 && step > 0)) continue;
        Recall(k);
        PrepareProfile(code);
        // Stepping needs just the prepared profile, so it leaves before the scale and the limits
        // are touched.
        if (step > 0) return;
        const long n = g.GramPoints;
        const std::string& vertical = g.GramVertical_s;
        Span s;
        if (vertical == "Prs" || vertical == "Cape") {
            if (n >= 1) {
                // The highest pressure is the first level of a "Prs" profile but the last of a
                // "Cape" one. MBbase only grows here: from 1000, bottoms of 990 and 1015 give
                // 1015.
                const double bottom = vertical == "Prs" ? g.GramLevels(1) : g.GramLevels(n);
                if (bottom > Layout.MBbase) Layout.MBbase = static_cast<float>(bottom);
            }
            if (autoTop && n >= 1) {
                if (vertical == "Prs") {
                    if (g.GramLevels(n) < Cfg.MBLimit) Cfg.MBLimit = static_cast<float>(g.GramLevels(n));
                } else {
                    for (long j = 1; j <= n; ++j)
                        if (g.GramValues(j) > kGramMissing) {
                            Cfg.MBLimit = static_cast<float>(j + 1);
                            break;
                        }
                }
            }
            // The argument has no effect for these vertical words. Counted goes by MBLimit, which
            // must therefore be brought up to date first.
            s = Counted(0);
        } else {
            if (k == 1) verticalLimit = o.GramAutoTop != 0 ? 0 : GPM(Cfg.MBLimit, kStandardSurface);
            // The levels of this branch are heights, so the base pressure has to come from the
            // analysis arrays.
            if (Analysis.AllLvl >= 1 && Analysis.AllPRS(1) > Layout.MBbase) Layout.MBbase = Analysis.AllPRS(1);
            if (autoTop && n >= 1 && g.GramLevels(n) > verticalLimit) verticalLimit = g.GramLevels(n);
            s = Counted(verticalLimit);
        }
        if (s.max > g.GramXMax) g.GramXMax = s.max;
        if (s.min < g.GramXMin) g.GramXMin = s.min;
    }

    // The drawing: the empty panel, the x scale, every sounding's profile.
    if (autoTop) MBautoSelection();
    Words.MSG = "BoxesOnly";
    g.GramRedrawAll = 0;
    GraphBoxCall boxes;
    boxes.name = Words.MSG;
    boxes.vertical = g.GramVertical_s;
    GraphBox(boxes);
    // This replaces "BoxesOnly" in Words.MSG and fills A_s, so the title and name can be taken
    // only after it.
    DescribeParameter(code, 99);
    g.CurItemTitle = g.A_s;
    g.CurItemName = Words.MSG;
    // PlotGData is called below with code 0 and takes its code, slot and panel from these fields,
    // so they must be set before the loop.
    g.CurCode = code;
    g.CurSlot = 1;
    g.CurPanel = 1;
    g.CurVertical_s = g.GramVertical_s;
    g.CurItemId = g.ParameterId;
    GridGData(0);
    const bool long_ = g.GramLoaded > kScanProgressAbove;
    for (int16_t i = 1; i <= g.GramLoaded; ++i) {
        Recall(i);
        PrepareProfile(code);
        // PlotGData reads CurVertical_s, not GramVertical_s, so the word is carried over after
        // each PrepareProfile.
        g.CurVertical_s = g.GramVertical_s;
        PlotGData(0, 0, "");
        if (!long_) continue;
        // The first sounding sets up the bar and each later one moves it. A scan of 10 soundings
        // shows none, a scan of 11 does.
        if (i == 1) {
            if (GramRenderer.ShowScanProgress)
                GramRenderer.ShowScanProgress(Layout.DiagLeft, Layout.DiagBottom + 350, Layout.DiagWidth, g.GramLoaded);
        } else if (GramRenderer.ScanProgress) {
            GramRenderer.ScanProgress(i);
        }
        // The window's events get their turn before the test, so a key pressed during the scan can
        // end it. The curves already drawn stay, and the outline and closing calls still follow.
        if (GramRenderer.ScanEvents) GramRenderer.ScanEvents();
        if (GramTool.EscapeWord == kEscapeKey) break;
    }
    // The panel's outline over the grid and the curves.
    platform::Surface& target = DrawTarget();
    // A solid fill would cover the curves. It is put back once the outline is drawn.
    target.SetFillStyle(platform::fillstyle::Transparent);
    Lines(Layout.DiagLeft, Layout.DiagTop, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom, Draw.ForeColorNum, 1);
    target.SetFillStyle(platform::fillstyle::Solid);
    if (GramRenderer.HideScanProgress) GramRenderer.HideScanProgress();
    if (GramRenderer.ScanBoxSetup) GramRenderer.ScanBoxSetup();
    if (GramRenderer.ScanFocus) GramRenderer.ScanFocus();
    Words.MSG.clear();
}

}  // namespace velt::gram
