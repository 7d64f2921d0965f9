// The cloud columns of the toolbar: the cloud layers of the sounding (code 7) and the
// lightning column (code 9), convective cloud in the band around freezing well above the
// ground. The lightning Click only finds the deepest such layer while the hazard column asks
// for it or the soaring window is open.

#include <cmath>
#include <string>

#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalysisColumn.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// With diagram type 2 the pressure must go through HeightCompress before Skew turns it into a y,
// so both lightning edges take their place from here.
float ColumnY(double p) {
    if (Cfg.DiagramType == 2) p = HeightCompress(p);
    return Skew(p, "");
}

// The charge layer found so far: base and top (y, mb) and its depth in mb.
struct ChargeLayer {
    // A depth of 0 means that no layer has been taken yet; cmdBolt_Click relies on that start
    // value.
    double baseY = 0, topY = 0;
    float baseP = 0, topP = 0, depth = 0;
    // All five values change together so that depth keeps matching the pressures. Pressure falls
    // with height, so 700 to 600 mb gives a depth of 100.
    void Take(double bY, float bP, double tY, float tP) {
        baseY = bY;
        baseP = bP;
        topY = tY;
        topP = tP;
        depth = bP - tP;
    }
};

}  // namespace

// The order decides: loaded CFRL layers win over the cloud mode, and allocated() is asked before
// ubound(). The result also indexes the headings in cmdCloud_Click, so the two must change
// together.
int CloudSource() {
    if (Pgm.CFRLmode != 0 && Analysis.AllCLOUD.allocated() && Analysis.AllCLOUD.ubound() > 0) return 0;
    if (Snd.CloudMode != "AUTO") return 1;
    return Pgm.VICAPSmode != 0 ? 2 : 3;
}

void cmdCloud_Click() {
    // Leaving before ColumnBegin keeps the button's switch as it was when the sounding has fewer
    // than two levels.
    if (Snd.PresLvl < 2) return;
    constexpr long color = 8;
    if (!ColumnBegin("cmdCloud", 7, "Clouds", color)) return;
    Tool.ColumnClipped = 0;
    const double x = ToolReplay.ColumnX, top = Layout.DiagTop, bottom = Layout.DiagBottom;
    // The flag stays on until the last line of the function; a return added in between would leave
    // it set.
    Display.CloudPassActive = -1;
    // Cloud heights count from the station, so the MSL scale needs the elevation added: 3000 ft
    // over a 500 ft station is placed at 3500. A height without a place becomes y 0.
    const auto yOf = [](double feet) {
        if (Cfg.HeightMode_s == "MSL") feet += Snd.ElevF;
        const double y = HeightScaler(feet, "FEET", "").y;
        return static_cast<float>(y == kNoHeightPlace ? 0 : y);
    };
    for (long ij = 1; ij <= Snd.CloudCount; ++ij) {
        static const char* const covers[] = {"FEW", "SCT", "BKN", "OVC"};
        int quarters = 0;
        // The cover's position gives the bar width in quarters: BKN is 3, so a column 400 wide
        // gets a bar of 300. An unlisted cover leaves 0 and a bar without width.
        for (int q = 0; q < 4; ++q)
            if (Snd.CloudAmount(ij) == covers[q]) quarters = q + 1;
        const double right = x + Layout.ColumnWidth * quarters / 4.0;
        float barTop = yOf(Snd.CloudTop(ij)), barBase = yOf(Snd.CloudBase(ij));
        // y grows downward, so this layer lies wholly below the plot and a higher one may still
        // show.
        if (barTop >= bottom) continue;
        // A base above the plot ends the pass, which counts on the layers being stored from the
        // ground up.
        if (barBase < top + 4) break;
        if (barTop < top + 4) {
            Tool.ColumnClipped = 1;
            barTop = static_cast<float>(top + 4);
        }
        if (barBase > bottom) barBase = static_cast<float>(bottom);
        // A thin layer is drawn 10 units tall about its top.
        if (std::fabs(barTop - barBase) < 5) {
            // The base is set first because it needs the unmoved top: 200 and 203 become 195 and
            // 205.
            barBase = barTop + 5;
            barTop = barTop - 5;
        }
        Tool.BarTopY = barTop;
        Tool.BarBaseY = barBase;
        Lines(x, barTop, right, barBase, color, 2);
        if (Modes.SoaringActive != 0) {
            TransY();
            Prints(x - 150, (barTop + barBase) / 2 - 50, Snd.CloudType(ij), Draw.ForeColorNum);
        }
        Tool.ColumnFound = 1;
        if (Tool.ColumnClipped == 1) break;
    }
    TransN();
    static const char* const headings[] = {"(CFRL)", "(Man.)", "(Vicaps)", "(T/Td)"};
    Tool.A_s = headings[CloudSource()];
    if (Modes.DragEdit == 0 || Modes.ForecastMode != 0) {
        const long k = Pgm.ScreenColor == 15 ? 0 : 7;
        // The line height is measured before the smaller font is chosen, so it sets the spacing of
        // every label line below.
        const double h = PrintSizer("x").Height;
        if (Tool.ColumnFound == 1) {
            Prints(x + 15, top + 10, "Cloud", k);
            Fontz(Fonts.FontArial5);
            Prints(x + 25, top + 1.1 * h, Tool.A_s, k);
        } else {
            Prints(x + 90, top + 10, "NO", k);
            Prints(x + 20, top + 1.1 * h, "Cloud", k);
            Fontz(Fonts.FontArial6);
            Prints(x + 25, top + 2.2 * h, Tool.A_s, k);
        }
    }
    TransY();
    WarnTephi();
    Display.CloudPassActive = 0;
}

// The limits themselves pass: exactly 8 degrees either side of freezing and exactly 3000 ft. With
// a station at 1000 ft, a level at 4200 ft qualifies and one at 3900 ft does not.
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
    // In this mode ColumnBegin is bypassed, so the switch and frame stay untouched; the title and
    // label font it would have set are set here.
    if (calculating) {
        Tool.A_s = "Lightning";
        PickLabelFont();
    } else if (!ColumnBegin("cmdBolt", 9, "Lightning", color)) {
        return;
    }
    const double x = ToolReplay.ColumnX;
    ChargeLayer result;
    Tool.ColumnClipped = 0;
    // The last level is never a base, as every band needs a level above it.
    for (long i = 1; i <= Analysis.AllLvl - 1; ++i) {
        if (!(Analysis.AllPRS(i) > 0) || !LightningLevel(i)) continue;
        // 1 stands while a qualifying level has no band yet; it returns to 0 once the top is known
        // and becomes 9 when no level with a pressure follows.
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
            // From 700 mb to a failing level at 650 the band ends at 675 mb; its y is averaged
            // separately.
            topY = (baseY + topY) / 2;
            topP = (Analysis.AllPRS(i) + Analysis.AllPRS(j)) / 2;
        }
        Tool.ColumnClipped = 0;
        Tool.ColumnFound = 1;
        if (topY >= Layout.DiagBottom) continue;
        // Only the y is cut to the surface and the plot; the pressure kept for the layer remains
        // that of the level.
        if (Layout.SurfaceY > 0 && baseY > Layout.SurfaceY) baseY = Layout.SurfaceY;
        if (baseY > Layout.DiagBottom) baseY = Layout.DiagBottom;
        if (calculating) {
            if (result.depth == 0) {
                result.Take(baseY, Analysis.AllPRS(i), topY, topP);
            } else if (Analysis.AllPRS(i) == result.topP) {
                // A band starting exactly where the kept layer ends extends it: 700-650 followed
                // by 650-600 becomes 700-600, depth 100. The equality holds because the top was
                // copied from the same level.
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
        // When nothing was found these are all 0, which overwrites the result of an earlier pass.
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
