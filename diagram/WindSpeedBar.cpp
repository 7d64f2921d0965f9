#include "diagram/WindSpeedBar.h"

#include <algorithm>

#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/DrawState.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "platform/Colors.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {
constexpr long kFilledBox = 2;

bool On(int16_t flag) { return flag != 0; }

// Red, green and blue at the five stops of the default gradient.
struct Stop {
    int r, g, b;
};
constexpr Stop kStops[5] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
}  // namespace

void ColorBarSet(const std::string&, int16_t) {
    WHATSUB("ColorBarSet");
    auto& colors = WindColumn.GradientColors;
    colors.redim(GradientCount);
    for (int32_t c = 0; c <= GradientCount; ++c) {
        const double t = 4.0 * c / GradientCount;
        const int k = std::min(3, static_cast<int>(t));
        const double f = t - k;
        const Stop& a = kStops[k];
        const Stop& b = kStops[k + 1];
        colors(c) = static_cast<int32_t>(platform::RGB(vb::CInt(a.r + f * (b.r - a.r)), vb::CInt(a.g + f * (b.g - a.g)),
                                                       vb::CInt(a.b + f * (b.b - a.b))));
    }
}

int32_t WindBarIndex(double w, int32_t m) {
    if (m == 0) return 0;
    return std::clamp(vb::CLng(GradientCount * w / m), int32_t{0}, GradientCount);
}

void WindSpeedBar() {
    WHATSUB("WindSpeedBar");
    ColorBarSet("thermo", 1);
    const auto& lay = Layout;
    const double x = lay.DiagLeft + lay.DiagWidth + 40;
    const double left = x - 36, right = x + 115;
    const bool fixedTop = On(WindBarScale.CustomFlag);
    const int32_t M = fixedTop ? WindBarScale.Threshold : vb::CInt(Analysis.MaxWindSpd);
    PenWidth(1, 1);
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
            if (k < 1) continue;
            first = Y - 1;
            w = Snd.SPD(i - 1);
            d = (v - w) / k;
        }
        for (double j = first; j >= y; --j) {
            w += d;
            Lines(left, j, right, j, -static_cast<long>(WindColumn.GradientColors(WindBarIndex(w, M))), kFilledBox);
        }
        Y = y;
    }
    if (fixedTop) Prints(left, lay.DiagTop - 120, vb::Trim(vb::Str(WindBarScale.Threshold)) + " kts", Draw.ForeColorNum);
    PenWidth(Pgm.ThickLines + 1, 1);
}

}  // namespace velt
