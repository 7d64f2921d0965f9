// The lightning column of the toolbar (code 9): convective cloud in the band around freezing,
// well above the ground. The same Click only finds the deepest such layer while the hazard
// column asks for it or the soaring window is open.

#include <cmath>
#include <string>

#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalysisColumn.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

float ColumnY(double p) {
    if (Cfg.DiagramType == 2) p = HeightCompress(p);
    return Skew(p, "");
}

// The charge layer found so far: base and top (y, mb) and its depth in mb.
struct ChargeLayer {
    double baseY = 0, topY = 0;
    float baseP = 0, topP = 0, depth = 0;
    void Take(double bY, float bP, double tY, float tP) {
        baseY = bY;
        baseP = bP;
        topY = tY;
        topP = tP;
        depth = bP - tP;
    }
};

}  // namespace

bool LightningLevel(long j) {
    const std::string type = Analysis.BOLTcat_s(j).substr(0, 2);
    if (type != "CU" && type != "CB" && type != "SC" && type != "AC") return false;
    if (std::fabs(Analysis.AllTMP(j)) > 8) return false;
    return Snd.HT(j) - Snd.ElevF >= 3000;
}

void cmdBolt_Click() {
    if (Snd.PresLvl <= 1) return;
    constexpr long color = 22;
    const bool calculating = ToolReplay.HazardPass == -1 || Modes.SoaringActive == -1;
    if (calculating) {
        Tool.A_s = "Lightning";
        PickLabelFont();
    } else if (!ColumnBegin("cmdBolt", 9, "Lightning", color)) {
        return;
    }
    const double x = ToolReplay.ColumnX;
    ChargeLayer result;
    Tool.ColumnClipped = 0;
    for (long i = 1; i <= Analysis.AllLvl - 1; ++i) {
        if (!(Analysis.AllPRS(i) > 0) || !LightningLevel(i)) continue;
        Tool.ColumnClipped = 1;
        double baseY = ColumnY(Analysis.AllPRS(i));
        if (baseY <= Layout.DiagTop) break;
        long j = i + 1;
        while (j <= Analysis.AllLvl && !(Analysis.AllPRS(j) > 0)) ++j;
        if (j > Analysis.AllLvl) {
            Tool.ColumnClipped = 9;
            break;
        }
        double topY = ColumnY(Analysis.AllPRS(j));
        float topP = Analysis.AllPRS(j);
        // The band ends halfway to the first level that fails.
        if (!LightningLevel(j)) {
            topY = (baseY + topY) / 2;
            topP = (Analysis.AllPRS(i) + Analysis.AllPRS(j)) / 2;
        }
        Tool.ColumnClipped = 0;
        Tool.ColumnFound = 1;
        if (topY >= Layout.DiagBottom) continue;
        if (Layout.SurfaceY > 0 && baseY > Layout.SurfaceY) baseY = Layout.SurfaceY;
        if (baseY > Layout.DiagBottom) baseY = Layout.DiagBottom;
        if (calculating) {
            if (result.depth == 0) {
                result.Take(baseY, Analysis.AllPRS(i), topY, topP);
            } else if (Analysis.AllPRS(i) == result.topP) {
                result.Take(result.baseY, result.baseP, topY, topP);
            } else if (Analysis.AllPRS(i) - Analysis.AllPRS(j) > result.depth) {
                result.Take(baseY, Analysis.AllPRS(i), topY, topP);
            }
            continue;
        }
        if (topY < Layout.DiagTop + 5) topY = Layout.DiagTop + 5;
        Lines(x + 5, topY, x + Layout.ColumnWidth - 5, baseY, color, 2);
    }
    if (calculating) {
        ToolReplay.LtngTopY = result.topY;
        ToolReplay.LtngBaseY = result.baseY;
        ToolReplay.LtngBasePrs = result.baseP;
        ToolReplay.LtngTopPrs = result.topP;
        return;
    }
    ColorSet(color);
    ColumnEnd("LTNG", x + 40, color);
}

}  // namespace velt
