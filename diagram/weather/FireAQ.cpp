/*
 * Draws the gauges for fire, dust, pollution, ozone, fog and wind chill or heat stress. FireAQ
 * resets the shared slots, decides which gauges are wanted and hands each score with a top
 * position to DrawHazardGauge, while ThermalGauge works out its own position and reads the
 * sounding and analysis results directly. In fusion mode the word picks a single gauge; otherwise
 * the gauges are stacked and the word matters only for HeatStress. Both drawing functions clear
 * their area first, so a gauge can be redrawn in place.
 */
#include <cmath>
#include <cstdlib>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "diagram/weather/PanelDrawing.h"
#include "diagram/weather/WeatherPanels.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using namespace weather;
void Pen(int width) { ScreenPen(width); }

constexpr int kGaugeWidth = 1000, kBarHeight = 150;
// Joined to "C" or "F" at run time, because in one literal those letters would be read as further
// hex digits of the escape.
constexpr const char* kDegree = "\xB0";  // the degree sign of the program's text encoding

void Fill(int style) { DrawTarget().SetFillStyle(style); }

// A segment colour: custom numbers are made current first.
long Colour(int n) {
    if (n >= 16) ColorSet(n);
    return n;
}

}  // namespace

// The colours array needs one entry for each segment. Zero segments selects the fog gauge, which
// reads neither r nor colours and takes its two values from Analysis.
void DrawHazardGauge(int top, const std::string& title, const HazardResult& r, const int* colours, int segments) {
    const GaugeSlots<6>& s = WeatherPanels.FireSlots;
    const int L = s.Left, R = s.Right, T = top, B = top + kBarHeight;
    const int16_t c = Whole((L + R) / 2.0);
    const bool fog = segments == 0;
    Fill(platform::fillstyle::Solid);
    Lines(L - 80, T - 150, R + 80, B + 150, Back(), 2);
    Lines(L, T, R, B, Fore(), 1);
    Lines(L, T - 150, R, T - 40, Back(), 2);
    Fontz(Fonts.FontArial6);
    CenterText(title, c, static_cast<int16_t>(T - 150), Fore());
    if (fog) {
        CenterText("Advection Fog", c, static_cast<int16_t>(B + 40), Fore());
    } else {
        Fontz(Fonts.FontArial5);
        CenterText(r.Category, c, static_cast<int16_t>(B + 40), Fore());
    }
    if (!fog) {
        // Five segments on a bar 1000 units wide are 200 each. The outline is drawn with a
        // transparent fill so that it does not cover the colour.
        const double w = static_cast<double>(R - L) / segments;
        for (int i = 1; i <= segments; ++i) {
            Fill(platform::fillstyle::Solid);
            Lines(L + (i - 1) * w, T, L + i * w, B, Colour(colours[i - 1]), 2);
            Fill(platform::fillstyle::Transparent);
            Lines(L + (i - 1) * w, T, L + i * w, B, Fore(), 1);
        }
    } else {
        // White to yellow, one shade a unit, stopping short of the right end.
        const double w = static_cast<double>(R - L) / 3;
        double blue = 255;
        for (int x = L; x <= 2.53 * (L + w); ++x) {
            blue -= 0.25;
            // Red and green stay at 255 while blue falls by a quarter a unit, reaching 254 after
            // four units.
            const long rgb = 255 + 255 * 256L + static_cast<long>(vb::CInt(blue)) * 65536L;
            Lines(x, T, x, B, -rgb, 0);
        }
    }
    Fill(platform::fillstyle::Transparent);
    Pen(2);
    Lines(L, T, R, B, Fore(), 1);
    if (!fog && r.WeightSum > 0) {
        Pen(7);
        Lines(L + r.MarkerOffset, T - 20, L + r.MarkerOffset, B + 20, Fore(), 0);
    }
    if (fog) {
        const double m = (T + B) / 2.0;
        const AnalysisResults& a = Analysis;
        Pen(ContentPen());
        Lines(L, m, R, m, Draw.ShadeColor2, 0);
        Pen(5);
        // Radiation fog is marked in the upper half, under its title, and advection fog in the
        // lower half, above its label. Both values are percentages of the bar's width, and -999
        // leaves the marker out.
        if (a.FogRadiat != -999) Lines(L + a.FogRadiat / 100 * (R - L), T - 20, L + a.FogRadiat / 100 * (R - L), m, Fore(), 0);
        if (a.FogAdvect != -999) Lines(L + a.FogAdvect / 100 * (R - L), m, L + a.FogAdvect / 100 * (R - L), B + 20, Fore(), 0);
    }
    Pen(ContentPen());
}

// Chooses the scale by the temperature of the first level: 10 or less gives wind chill, 20 or more
// gives heat stress, and between them no scale is drawn. n counts from 1, so n = 3 puts the gauge
// two spacings below firstTop.
void ThermalGauge(int n, int firstTop, const std::string& mark, const std::string& unit) {
    GaugeSlots<6>& s = WeatherPanels.FireSlots;
    const int top = firstTop + (n - 1) * s.Spacing;
    s.PanelTop[kThermalGauge] = static_cast<int16_t>(top);
    const int barTop = top + 200, barBottom = top + 275;
    const int L = s.Left, R = s.Right;
    const int16_t c = static_cast<int16_t>(L + kGaugeWidth / 2);
    Fill(platform::fillstyle::Solid);
    // Cleared before the early returns, so an earlier gauge does not stay visible when this
    // sounding has none to show.
    Lines(L - 50, barTop - 350, R + 70, barBottom + 350, Back(), 2);
    if (Snd.PresLvl == 0) return;
    const AnalysisResults& a = Analysis;
    const double surface = Snd.TMP(1);
    const bool cold = surface <= 10, hot = surface >= 20;
    if (cold && Snd.WindLvl == 0) return;
    if (!cold && !hot) {
        if (WeatherPanels.FusionMode) {
            Fontz(Fonts.FontArial8);
            CenterText("Mild surface temperature", c, static_cast<int16_t>(firstTop + 100), Fore());
        }
        return;
    }
    // A wind chill above zero would fall beyond the right end of the -80 to 0 scale, so the scale
    // moves to -70 to 10. Both span 80 degrees.
    const bool warmChill = cold && a.WindChill > 0;
    const int lo = cold ? (warmChill ? -70 : -80) : 20, hi = cold ? (warmChill ? 10 : 0) : 60;
    const int flo = cold ? (warmChill ? -80 : -100) : 70, fhi = cold ? (warmChill ? 40 : 20) : 140, k = cold ? 20 : 10;
    // Turns Celsius into a horizontal position: -20 on the -80 to 0 scale is 60 * 1000 / 80 = 750
    // units right of L. Fahrenheit values must be converted first.
    auto pos = [&](double v) { return std::fabs(v - lo) * kGaugeWidth / std::abs(lo - hi) + L; };

    Fontz(Fonts.FontArial6);
    CenterText(cold ? "Wind Chill" + mark : std::string("Heat Stress"), c, static_cast<int16_t>(top - 150), Fore());
    Lines(L, barTop, R, barBottom, Fore(), 1);
    static constexpr int kChill[] = {71, 70, 69, 68}, kHeat[] = {72, 73, 74, 12};
    for (int i = 0; i < 4; ++i) Lines(L + i * 250, barTop, L + (i + 1) * 250, barBottom, Colour((cold ? kChill : kHeat)[i]), 2);
    Fill(platform::fillstyle::Transparent);
    Lines(L, barTop, R, barBottom, Fore(), 1);

    Fontz(Fonts.FontArial2);
    const double step = kGaugeWidth / ((hi - lo) / 10.0);
    for (int t = lo, i = 0; t <= hi; t += 10, ++i) {
        const double x = L + i * step;
        Lines(x, barTop - 30, x, barTop, Fore(), 0);
        // Shifts the label to suit its length: a lone 0 moves right, and a number with a plus sign
        // moves slightly left.
        const int d = t == 0 ? 30 : t > 0 ? -10 : 0;
        Prints(x - 40 + d, barTop - 90, (t > 0 ? "+" : "") + vb::Trim(vb::Format(t, "##0")), Fore());
    }
    for (int t = flo; t <= fhi; t += k) {
        const double x = pos(TempFC(t));
        Lines(x, barBottom, x, barBottom + 30, Fore(), 0);
        int d = 0;
        if (!cold) d = t < 100 ? 20 : 0;
        else d = t == 0 ? 25 : t == -100 ? -30 : 0;
        Prints(x - 40 + d, barTop + 130, (cold && t > 0 ? "+" : "") + vb::Trim(vb::Format(t, "##0")), Fore());
    }
    Fontz(Fonts.FontArial2Bold);
    Prints(R + 20, barTop - 30, std::string(kDegree) + "C", Fore());
    Prints(R + 20, barTop + 60, std::string(kDegree) + "F", Fore());

    // Heat stress is held within 20 to 60 for the pointer and the printed number, but the warning
    // uses the unclamped THI: 62 is shown as 60 C and judged as 143.6 F.
    const double shown = cold ? double{a.WindChill} : std::clamp(double{a.THI}, 20.0, 60.0);
    Fontz(Fonts.FontArial6);
    const double inUnit = unit == "C" ? shown : TempCF(shown);
    CenterText(vb::Trim(vb::Format(inUnit, "##0")) + " " + kDegree + unit, c, static_cast<int16_t>(barTop - 220), Fore());
    Pen(3);
    Lines(pos(shown), barTop - 20, pos(shown), barBottom + 20, Fore(), 0);
    Pen(ContentPen());

    Fontz(Fonts.FontArial5);
    std::string warning;
    if (cold) {
        const float m = a.FrostbiteTime;
        // Only exactly 60, 30 and 10 have their own text; other times take the last one.
        warning = "Frostbite time: " + std::string(m == 60   ? "negligible"
                                                   : m == 30 ? "30 minutes"
                                                   : m == 10 ? "10 minutes"
                                                             : "5 minutes or less");
    } else {
        const double f = TempCF(a.THI);
        warning = f > 130   ? "Heat stroke imminent"
                  : f >= 105 ? "Heat exhaustion likely"
                  : f >= 90  ? "Heat exhaustion possible"
                  : f >= 80  ? "Fatigue possible"
                             : "Little or no danger";
    }
    CenterText(warning, c, static_cast<int16_t>(barBottom + 150), Fore());
    if (mark == " *") {
        Prints(50, Layout.DiagBottom, "* Indices are partially complete.", Fore());
        Prints(50, Layout.DiagBottom + 80,
               Snd.WindLvl > 0 ? "  Limited wind data avaialble for analysis." : "  No wind data are available for analysis.",
               Fore());
    }
}

void FireAQ(const std::string& word) {
    WHATSUB("FireAQ");
    GaugeSlots<6>& s = WeatherPanels.FireSlots;
    s = {};
    const bool fusion = WeatherPanels.FusionMode != 0;
    const std::string mark = Snd.WindLvl < 3 && !fusion ? " *" : "";
    if (word == "HeatStress") {
        // Heat stress stands alone in the first slot, with its own unit setting, whether or not
        // fusion mode is on.
        s.FirstTop = 3700;
        ThermalGauge(1, s.FirstTop, mark, DisplayOpts.TropicUnit);
        return;
    }
    if (fusion) s.FirstTop = 150;
    const bool all = !fusion;
    auto wanted = [&](const char* w) { return all || word == w; };
    static constexpr int kFire[] = {2, 10, 59, 65, 12}, kDust[] = {39, 16, 62}, kAir[] = {21, 59, 65, 12, 66, 62};
    int count = 0;
    // Takes the next slot, so call it once for each gauge drawn. A skipped gauge leaves no gap:
    // without ozone data fog is fourth, three spacings below FirstTop, and with it fifth.
    auto place = [&](int gauge) {
        ++count;
        const int top = s.FirstTop + (count - 1) * s.Spacing;
        s.PanelTop[gauge] = static_cast<int16_t>(top);
        return top;
    };
    if (wanted("Fire")) {
        const HazardResult r = FireScore();
        DrawHazardGauge(place(kFireGauge), "Fire Danger" + mark, r, kFire, 5);
        if (fusion) return;
    }
    if (wanted("Dust")) {
        const HazardResult r = DustScore();
        DrawHazardGauge(place(kDustGauge), "Dust Storm Threat" + mark, r, kDust, 3);
        if (fusion) return;
    }
    if (wanted("Pollution")) {
        const HazardResult r = PollutionScore();
        DrawHazardGauge(place(kPollutionGauge), "Pollution Potential" + mark, r, kAir, 6);
        if (fusion) return;
    }
    if (wanted("Ozone")) {
        if (Snd.OzoneFlag != 0) {
            const HazardResult r = OzoneScore();
            DrawHazardGauge(place(kOzoneGauge), "Ozone Concentration", r, kAir, 6);
        } else if (fusion) {
            Fontz(Fonts.FontArial8);
            CenterText("No ozone data", static_cast<int16_t>((s.Left + s.Right) / 2), s.FirstTop, Fore());
        }
        if (fusion) return;
    }
    if (wanted("Fog")) {
        DrawHazardGauge(place(kFogGauge), "Radiation Fog" + mark, HazardResult{}, nullptr, 0);
        if (fusion) return;
    }
    // ThermalGauge records its own slot, so it gets the next number instead of a call to place. In
    // fusion mode count is still 0 here, which puts it first.
    if (wanted("Air")) ThermalGauge(count + 1, s.FirstTop, mark, DisplayOpts.FireAQUnit);
}

}  // namespace velt
