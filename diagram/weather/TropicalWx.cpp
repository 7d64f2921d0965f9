/*
 * Draws a column of three percentage gauges, then hands the lower part of the column to SvrWx.
 * TropicalWx reads the analysis results and the user's weights, blends up to two values per gauge
 * and passes the result to TropicGauge, which blanks the slot, paints the bar and sets the marker.
 * The tops go into WeatherPanels.TropicSlots, which is cleared at the start of a run, so whoever
 * looks up a slot must do so after the drawing.
 */
#include <cmath>

#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/weather/PanelDrawing.h"
#include "diagram/weather/WeatherPanels.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using namespace weather;
void Pen(int width) { ScreenPen(width); }

// Gauge n of the column: the blended value over five bands, its text under the bar and the
// marker where the weights give a value.
void TropicGauge(int n, const std::string& title, double value, int marker, bool weighted) {
    // The bar is 1000 units wide, so ten units stand for one percent. Gauge 2 has its bar from
    // 1400 to 1550.
    const int t = 800 + (n - 1) * 600, b = t + 150, L = 100, R = 1100;
    const int16_t c = 600;
    const long fore = Draw.ForeColorNum, back = Draw.BackColorNum;
    auto& surface = DrawTarget();
    surface.SetFillStyle(platform::fillstyle::Solid);
    Lines(L - 80, t - 150, R + 80, b + 150, back, 2);
    Lines(L, t, R, b, fore, 1);
    surface.SetFillStyle(platform::fillstyle::Solid);
    Lines(L, t - 150, R, t - 40, back, 2);
    Fontz(Fonts.FontArial6);
    CenterText(title, c, static_cast<int16_t>(t - 150), fore);
    Fontz(Fonts.FontArial5);
    CenterText(vb::Trim(vb::Format(value, "0")) + " %", c, static_cast<int16_t>(b + 40), fore);
    static constexpr int kBands[] = {2, 10, 59, 65, 12};
    for (int i = 0; i < 5; ++i) {
        ColorSet(kBands[i]);
        DrawTarget().SetFillStyle(platform::fillstyle::Solid);
        Lines(L + i * 200, t, L + (i + 1) * 200, b, kBands[i], 2);
        DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
        Lines(L + i * 200, t, L + (i + 1) * 200, b, fore, 1);
    }
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Pen(2);
    Lines(L, t, R, b, fore, 1);
    if (weighted) {
        Pen(7);
        // The marker is an offset from the bar's left end: 50 % gives 500 and stands at x 600.
        Lines(L + marker, t - 20, L + marker, b + 20, fore, 0);
    }
    Pen(Pgm.ThickLines + 1);
}

}  // namespace

void TropicalWx() {
    WHATSUB("TropicalWx");
    GaugeSlots<5>& s = WeatherPanels.TropicSlots;
    s = {};
    const std::string suffix = Snd.PresLvl < 2 && !WeatherPanels.FusionMode ? " *" : "";
    const AnalysisResults& a = Analysis;
    const DisplayOptionsFile& o = DisplayOpts;
    struct Blend {
        const char* title;
        double p1, p2;
        int16_t w1, w2;
    };
    // A negative WSpout3 counts as 0 but keeps its weight: 30 and a missing second value, both
    // weighted 1, give 15 %.
    const Blend gauges[3] = {
        {"TC Tornado", static_cast<double>(a.TornadoTC), static_cast<double>(a.TCTPunc), Weight(o.TropicTornadoWt, 0), Weight(o.TropicTornadoWt, 1)},
        {"Waterspout", static_cast<double>(a.WSpout1Pct), a.WSpout3 < 0 ? 0.0 : static_cast<double>(a.WSpout3), Weight(o.TropicSpoutWt, 0),
         Weight(o.TropicSpoutWt, 1)},
        {"Flooding", static_cast<double>(a.FloodIdx), 0, Weight(o.TropicFloodWt, 0), 0},
    };
    for (int n = 1; n <= 3; ++n) {
        const Blend& g = gauges[n - 1];
        const int sum = g.w1 + g.w2;
        // Weights that sum to 0 would divide by zero, so the value is then 0. Values 40 and 70
        // weighted 2 and 1 give 150 / 3 = 50.
        const double v = sum != 0 ? (g.w1 * g.p1 + g.w2 * g.p2) / sum : 0.0;
        TropicGauge(n, g.title + suffix, v, vb::CInt(1000 * v / 100), sum > 0);
        s.PanelTop[n - 1] = static_cast<int16_t>(800 + (n - 1) * 600);
    }
    SvrWx("StormCat");
    s.PanelTop[3] = 2600;
    s.PanelTop[4] = 3200;
}

}  // namespace velt
