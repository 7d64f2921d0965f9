// The wind, contrail and ducting analyses of the chart column: the low-level wind-shear column
// (code 5), the wind-speed (12) and wind-shear (13) line graphs, the contrail column (8) and
// the refractivity graph with its trapping layers (16).

#include <functional>
#include <string>

#include "analysis/ProfileLookups.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ErrorReporter.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalysisColumn.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t v) { return v != 0; }

// The bar length of a low-level shear category in quarters of the column.
int ShearCategory(const std::string& text) {
    static const char* const names[] = {"LIGHT", "MODRT", "STRNG", "SEVER"};
    for (int n = 0; n < 4; ++n)
        if (text == names[n]) return n + 1;
    return 0;
}

// The Analyses-box graphs need the box: otherwise only its notice, under the analysis's title.
bool BoxShown(const char* title) {
    if (On(Cfg.AnalysesBox)) return true;
    Words.MsgTitle = title;
    AnalysesBoxNotice();
    return false;
}

// The shared head of the three graphs after the notice: the switch-off, the indicator, the
// rebuild pass and the list. False when the Click ends there.
bool GraphBegin(int code, const std::function<void()>& indicator) {
    int16_t& on = OnFlag(code);
    if (on == 1 && ToolReplay.Replay == 0) {
        on = 0;
        RemoveData(code, "");
        return false;
    }
    indicator();
    if (Words.OtherMSG == "BossExit") return false;
    if (Words.MSG != word::Boss) {
        if (on == 1) return false;
        AppendAnalysis(code);
    }
    on = 1;
    return true;
}

// The wind-speed and wind-shear graphs: merged levels at the y of their heights, ending at the
// first level whose height gives no place on the diagram.
struct WindGraphKind {
    const char* button;
    int code;
    const char* title;
    long colour;
    const char* word;
    bool shear;
};

void WindGraph(const WindGraphKind& k) {
    if (!BoxShown(k.title)) return;
    if (!GraphBegin(k.code, [&] { DrawSwatch(k.button, k.colour); })) return;
    const long n = Analysis.AllLvl;
    vb::Array<float> values;
    vb::Array<double> ys;
    values.redim(n);
    ys.redim(n);
    int j = 0;
    for (long i = 1; i <= n; ++i) {
        const bool takes = k.shear ? Analysis.ShearLvl(i) > 0 : Analysis.LvlDir(i) > 0;
        if (!takes) continue;
        ++j;
        values(j) = k.shear ? Analysis.ShearLvl(i) : Analysis.LvlSpd(i);
        const double p = GetPRESS(Snd.HT(i) * 0.3048);
        const double y = Skew(p, "");
        if (k.shear ? p < 0 : y < 0) {
            --j;
            break;
        }
        ys(j) = y;
    }
    if (j <= 1) return;
    Words.MSG = k.word;
    LineGraph(values, ys, j, k.colour, Layout.ToolLeft, Layout.ToolRight, Layout.DiagTop);
}

bool ContrailLevel(long i) {
    const float c = Analysis.ContrailLvl(i);
    return c != 999.9f && !(Analysis.AllTMP(i) > c);
}

float TrailY(long i) {
    double p = Analysis.AllPRS(i);
    if (Cfg.DiagramType == 2) p = HeightCompress(p);
    return Skew(p, "");
}

// The half-width cap below the lowest contrail layer, from the level's (clipped) base halfway
// down to the next level below with a pressure; none when there is no such level.
void LowerCap(long i, float top, double x, double half) {
    long k = 0;
    for (long n = i - 1; n >= 1 && k == 0; --n)
        if (Analysis.AllPRS(n) > 0) k = n;
    if (k == 0) return;
    const double plotBottom = Layout.DiagBottom;
    float base = (TrailY(k) + top) / 2;
    if (top >= plotBottom) return;
    if (top < Layout.DiagTop + 4) top = static_cast<float>(Layout.DiagTop + 4);
    if (Layout.SurfaceY > 0 && base > Layout.SurfaceY) base = Layout.SurfaceY;
    if (base > plotBottom) base = static_cast<float>(plotBottom);
    Lines(x, top, half, base, 11, 2);
}

}  // namespace

void cmdLLWS_Click() {
    constexpr long color = 12;
    if (!ColumnBegin("cmdLLWS", 5, "LLWS", color)) return;
    const double x = ToolReplay.ColumnX;
    for (long i = 1; i <= Analysis.AllLvl - 1; ++i) {
        const std::string& text = Analysis.LLWScat_s(i);
        if (text.empty()) continue;
        Tool.ColumnFound = 1;
        LevelBand(static_cast<int>(i));
        const double end = x + Layout.ColumnWidth * ShearCategory(text) / 4.0;
        const ColumnBar bar = ClipBar(Tool.BarTopY, Tool.BarBaseY);
        if (bar == ColumnBar::Skip) continue;
        if (bar == ColumnBar::End) break;
        Lines(x, Tool.BarTopY, end, Tool.BarBaseY, color, 2);
    }
    ColumnEnd("LLWS", x + 45, color);
}

void cmdShear_Click() { WindGraph({"cmdShear", 13, "Wind Shear analysis", 13, "Shear", true}); }

void cmdWind_Click() { WindGraph({"cmdWind", 12, "Wind Speed analysis", 12, "Wind", false}); }

void cmdTrail_Click() {
    constexpr long color = 11, labels = 3;
    if (Snd.PresLvl <= 1) return;
    if (!ColumnBegin("cmdTrail", 8, "Contrails", color)) return;
    const double x = ToolReplay.ColumnX;
    const double full = x + Layout.ColumnWidth, half = x + Layout.ColumnWidth / 2.0;
    Tool.ColumnClipped = 0;
    bool capped = false;
    const long n = Analysis.AllLvl;
    for (long i = 1; i <= n - 1; ++i) {
        if (!ContrailLevel(i)) continue;
        Tool.ColumnFound = 1;
        long j = i;
        for (long k = i + 1; k <= n; ++k) {
            if (Analysis.AllPRS(k) > 0) {
                j = k;
                break;
            }
        }
        float top = TrailY(j), base = TrailY(i);
        double end = full;
        if (!ContrailLevel(j)) {
            top = (base + top) / 2;
            end = half;
        }
        const bool cut = top < Layout.DiagTop + 4;
        const ColumnBar bar = ClipBar(top, base);
        if (bar == ColumnBar::End) break;
        if (bar == ColumnBar::Draw) {
            if (cut) Tool.ColumnClipped = 1;
            base = Tool.BarBaseY;
            Lines(x, Tool.BarTopY, end, base, color, 2);
        }
        // Only the lowest contrail layer gets a cap below it.
        if (!capped) {
            capped = true;
            if (i > 1) LowerCap(i, base, x, half);
        }
        if (Tool.ColumnClipped == 1) break;
    }
    if (!On(Modes.DragEdit) || On(Modes.ForecastMode)) {
        const double top = Layout.DiagTop;
        if (Tool.ColumnFound) {
            Prints(x + 30, top + 10, "Con-", labels);
            Prints(x + 25, top + 110, "Trail", labels);
        } else {
            Prints(x + 90, top + 10, "NO", labels);
            Prints(x + 30, top + 110, "Con-", labels);
            Prints(x + 25, top + 220, "Trail", labels);
        }
    }
    TransY();
    WarnTephi();
}

void cmdTrap_Click() {
    if (Snd.PresLvl <= 1) return;
    if (!BoxShown("Refractivity & Ducting analysis")) return;
    const auto indicator = [] {
        DrawSwatch("cmdTrap", 0);
        const ToolControl& b = ToolForm("cmdTrap");
        if (platform::Surface* s = ToolSurface())
            s->Line(b.Width + 30, b.Top + 130, Tool.ButtonWidthBase - 150, b.Top + b.Height - 150, ResolveColor(12),
                    platform::Shape::FilledBox);
    };
    if (!GraphBegin(16, indicator)) return;
    const long n = Analysis.AllLvl;
    vb::Array<float> values;
    vb::Array<double> pressures;
    values.redim(n);
    pressures.redim(n);
    int j = 0;
    long previous = 0;
    for (long i = 1; i <= n; ++i) {
        if (!(Analysis.AllPRS(i) >= Cfg.MBLimit && Analysis.AllDPT(i) < 999.9f)) continue;
        ++j;
        values(j) = Analysis.AllRefracN(i);
        pressures(j) = Analysis.AllPRS(i);
        if (j > 1 && ToolbarHosts.Duct(i, previous, ""))
            Lines(Layout.ToolLeft, Skew(Analysis.AllPRS(i), ""), Layout.ToolRight, Skew(Analysis.AllPRS(previous), ""),
                  12, 2);
        previous = i;
    }
    if (j <= 1) return;
    Words.MSG = "Trap";
    LineGraph(values, pressures, j, 0, Layout.ToolLeft, Layout.ToolRight, Layout.DiagTop);
}

}  // namespace velt
