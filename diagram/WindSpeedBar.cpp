/*
 * Paints a column of filled rows right of the diagram frame, coloured by wind speed. WindSpeedBar
 * reloads the shared Gradient, then climbs the levels by the heights an earlier whole-profile
 * drawing left in WindProfile, and picks row colours through WindBarIndex.
 */
#include "diagram/WindSpeedBar.h"

#include <algorithm>

#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/DrawState.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Gradients.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {
constexpr long kFilledBox = 2;

bool On(int16_t flag) { return flag != 0; }
}  // namespace

void WindSpeedBarColors() {
    // The bar always shows the default gradient, whatever the displays chose for themselves.
    auto& items = Gradient.GradientItems;
    items.redim(1);
    items(0) = items(1) = std::string(kDefaultGradientFile);
    ColorBarSet("thermo", 1);
}

int32_t WindBarIndex(double w, int32_t m) {
    if (m == 0) return 0;
    const int32_t count = Gradient.ColorCount;
    // With 1000 colours and a maximum of 120, a speed of 30 gives 250; 150 gives 1250 and is held
    // at 1000, as can happen under a fixed threshold.
    return std::clamp(vb::CLng(count * w / m), int32_t{0}, count);
}

void WindSpeedBar() {
    WHATSUB("WindSpeedBar");
    WindSpeedBarColors();
    const auto& lay = Layout;
    const double x = lay.DiagLeft + lay.DiagWidth + 40;
    const double left = x - 36, right = x + 115;
    const bool fixedTop = On(WindBarScale.CustomFlag);
    const int32_t M = fixedTop ? WindBarScale.Threshold : vb::CInt(Analysis.MaxWindSpd);
    PenWidth(1, 1);
    // A ratio below 1 becomes 1, since a step of 0 would keep the loop on one level.
    const long step = On(Pgm.WindPlotAutoFilterTF) || Pgm.WindPlotRatio < 1 ? 1 : Pgm.WindPlotRatio;
    const auto& plotY = WindProfile.WindPlotY;
    const long placed = plotY.allocated() ? plotY.ubound() : 0;
    double Y = 0;
    for (long i = 1; i <= Snd.WindLvl; i += step) {
        const double y = i <= placed ? plotY(i) : 0;
        const double v = Snd.SPD(i);
        if (y < lay.DiagTop) break;  // above the plot area, or not placed
        double first = y, w = v, d = 0;
        if (i > 1) {
            const double k = Y - y;
            // A level less than one unit above the last drawn one is skipped and leaves Y alone,
            // which also keeps the divisor below from being zero.
            if (k < 1) continue;
            first = Y - 1;
            w = Snd.SPD(i - 1);
            d = (v - w) / k;
        }
        // From 20 at Y 5000 to 28 at y 4996, d is 2, and rows 4999 to 4996 take 22, 24, 26 and 28.
        for (double j = first; j >= y; --j) {
            w += d;
            Lines(left, j, right, j, -static_cast<long>(Gradient.GradientColors(WindBarIndex(w, M))), kFilledBox);
        }
        Y = y;
    }
    if (fixedTop) Prints(left, lay.DiagTop - 120, vb::Trim(vb::Str(WindBarScale.Threshold)) + " kts", Draw.ForeColorNum);
    PenWidth(Pgm.ThickLines + 1, 1);
}

}  // namespace velt
