/*
 * Draws four severe-weather panels: hail, thunderstorm category, storm character and dry
 * microburst potential. SvrWx first writes all the panel boxes into the shared WeatherPanels, and
 * the panel functions read their geometry from there, so it must run before them. In fusion mode a
 * call draws at most the one panel named by its word; otherwise it draws the whole set, or the
 * category panel followed by the heat-stress display for "StormCat". Each panel paints its
 * background and frame, then scales and regions, and last the sounding's values.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/ClassicIndices.h"
#include "analysis/ShearIndices.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "platform/Colors.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SevereTable.h"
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
// Widths set through this have no effect on paper, so a panel that needs another printer pen must
// set it itself.
void Pen(int width) { ScreenPen(width); }

// An RGB setting as a colour code.
long Rgb(int32_t rgb) { return -static_cast<long>(rgb); }
bool Fusion() { return WeatherPanels.FusionMode != 0; }

// The frame of a panel: blanked and outlined, then the content pen and transparent text.
void Frame(double l, double t, double r, double b) {
    // The blanking comes first because it would cover the outline. On return the content pen and
    // transparent text are in force, and callers rely on both.
    Pen(2);
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    DrawTarget().SetFillColor(platform::QBColor(Back()));
    Lines(l, t, r, b, Back(), 2);
    Lines(l, t, r, b, Fore(), 1);
    Pen(ContentPen());
    TransY();
}

// A value beyond the panel's limits gets a smaller circle in the other style, so it is not read as
// an exact position.
void Dot(double x, double y, bool inRange) {
    float aspect = 0;
    Circles(x, y, Fore(), inRange ? 36.0f : 30.0f, static_cast<int16_t>(inRange ? 0 : 1), aspect);
}

// f scales only the rotated caption's height. Freezing-level pressure runs from 540 at the left
// edge to 690 at the right, and the cloud depth ratio from 0.1 at the bottom to 0.58 at the top.
void HailPanel(double f) {
    const PanelBox& h = WeatherPanels.HailBox;
    const double L = h.left, R = h.right, T = h.top, B = h.bottom, W = R - L, H = B - T;
    Frame(L, T, R, B);
    Pen(2);
    // The diagonal divides the panel into the no-hail half above and the hail half below.
    Lines(L, B, R, T, Fore(), 0);
    Pen(ContentPen());
    TransY();
    Fontz(Fonts.FontArial5);
    for (int p = 550; p <= 650; p += 50) {
        // The panel is 1050 units wide, so 600 falls at 60 * 1050 / 150 = 420 from its left edge.
        const double x = L + (p - 540) * W / 150;
        Lines(x, B - 30, x, B + 20, Fore(), 0);
        Prints(x - 80, B + 20, " " + std::to_string(p), Fore());
    }
    Fontz(Fonts.FontArial4);
    Prints(L + 190, B + 110, "Freezing Level (" + Pgm.PressureUnits_s + ")", Fore());
    Fontz(Fonts.FontArial5);
    // Measured in the font just chosen, since the width places the labels left of the axis.
    const double w = DrawTarget().TextWidth(".5");
    for (int k = 1; k <= 5; ++k) {
        // Each tenth takes H / 4.8; with a height of 800 the .3 mark stands 333 units above the
        // bottom.
        const double y = B - (k - 1) * H / 4.8;
        Lines(L - 20, y, L + 30, y, Fore(), 0);
        Prints(L - 20 - 1.2 * w, y - 50, "." + std::to_string(k), Fore());
    }
    const int16_t height = static_cast<int16_t>(std::lround(17 * f));
    Prints(L - height - 210, T + 700, "Cloud depth ratio", Fore(), 90, height);
    Fontz(Fonts.FontArial9Bold);
    Prints(L + 150, T + 100, "NO HAIL", Draw.ShadeColor);
    Prints(L + 600, T + 550, "HAIL", Draw.ShadeColor);

    const AnalysisResults& a = Analysis;
    // Values slightly off the scale stay on the edge and still count as in range, such as a
    // pressure of 520 or a ratio of 0.07. Only those past the wider limits below move 25 units
    // outside the frame and take the other marker.
    double x = std::clamp(L + (a.FrzgPrs - 540) * W / 150, L, R);
    double y = std::clamp(B - (10 * a.CloudDepthRatio - 1) * H / 4.8, T, B);
    bool inRange = true;
    if (a.CloudDepthRatio < 0.05f || a.CloudDepthRatio > 0.6f) {
        inRange = false;
        y = a.CloudDepthRatio < 0.05f ? B + 25 : T - 25;
    }
    if (a.FrzgPrs < 500 || a.FrzgPrs > 720) {
        inRange = false;
        x = a.FrzgPrs < 500 ? L - 25 : R + 25;
    }
    Dot(x, y, inRange);
}

void CategoryPanel() {
    const PanelBox& c = WeatherPanels.CategoryBox;
    const double L = c.left, R = c.right, T = c.top, B = c.bottom;
    const int16_t C = Whole((L + R) / 2);
    // The screen pen does nothing on paper, so the page gets its own pen of 1 and black here.
    if (Printing()) {
        if (auto* p = Draw.Printer) {
            p->Page().SetDrawWidth(1);
            p->Page().SetForeColor(0);
        }
    } else {
        Pen(2);
    }
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(L + 10, T, R, B - 50, Back(), 2);
    Lines(L + 10, T, R, B - 50, Fore(), 1);
    Pen(ContentPen());
    TransY();
    // A portrait page takes the smaller title type, as fusion mode does.
    const bool portrait = Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait;
    Fontz(Fusion() || portrait ? Fonts.FontArial5 : Fonts.FontArial6);
    // The panel's title stays inside its frame on paper too, where the type is wider against it.
    FitPrintedType({{"Thunderstorm Category", R - L - 60}});
    CenterText("Thunderstorm Category", C, Whole(T + 20), Fore());
    CenterText("Weak", Whole(L + 205), Whole(B - 170), Rgb(Svr.SvrColorWeak));
    CenterText("Mod", Whole(L + 555), Whole(B - 170), Rgb(Svr.SvrColorMod));
    CenterText("Strong", Whole(L + 905), Whole(B - 170), Rgb(Svr.SvrColorStrong));
    // Not const, because the checklist below fills the totals that are then read from it.
    AnalysisResults& a = Analysis;
    float weak = 0, moderate = 0, strong = 0;
    bool metric = false;
    // The name is tested first, so the checklist is not run without a sounding. If it fails, the
    // totals stay 0 and the metric shows as "--".
    if (!Snd.VELTNAME.empty() && ComputeSevereChecklist()) {
        weak = a.SvrWeakTotal;
        moderate = a.SvrModerateTotal;
        strong = a.SvrStrongTotal;
        metric = a.VPM != -999;
    }
    // Totals that sum to nothing draw no bars (no severe parameter in any category).
    const double sum = double{weak} + moderate + strong;
    // The three bars share a total height of 300 in proportion to their totals: 2, 1 and 1 give
    // 150, 75 and 75. The test also avoids dividing by zero.
    auto height = [&](float total) { return sum > 0 ? 300 * total / sum : 0.0; };
    const double yb = B - 200;
    // Each bar is centred over its word: 80 to 330 has its middle at 205, where "Weak" is centred,
    // and likewise for the other two.
    Lines(L + 80, yb - height(weak), L + 330, yb, Rgb(Svr.SvrColorWeak), 2);
    Lines(L + 430, yb - height(moderate), L + 680, yb, Rgb(Svr.SvrColorMod), 2);
    Lines(L + 780, yb - height(strong), L + 1030, yb, Rgb(Svr.SvrColorStrong), 2);
    Fontz(Fonts.FontArial3);
    // A sounding without category totals, or no sounding, has no metric to show.
    CenterText("RPM = " + (metric ? vb::Trim(vb::Format(a.VPM, "0")) : std::string("--")) + "%", C, Whole(T + 120), Fore());
}

// Plots CAPE from 0 to 5000 upward against 0 to 4 km shear from 0 to 50 m/s across. Outside fusion
// mode the plot is 1050 units wide, so 20 m/s lies 420 units right of X0.
void CharacterPanel() {
    const PanelBox& c = WeatherPanels.CharacterBox;
    const double L = c.left, R = c.right, T = c.top, B = c.bottom, H = B - T;
    const bool fusion = Fusion();
    const double X0 = L + (fusion ? 220 : 200), W = R - X0 - (fusion ? 50 : 0);
    auto px = [&](double s) { return X0 + s * W / 50; };
    auto py = [&](double cape) { return B - cape * H / 5000; };
    if (fusion) {
        DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
        DrawTarget().SetFillColor(platform::QBColor(Back()));
    }
    Pen(2);
    Lines(L - 40, T, R, B + 40, Back(), 2);
    Lines(248, T, R, B, Fore(), 1);
    Pen(ContentPen());
    TransY();
    Fontz(fusion ? Fonts.FontArial4 : Fonts.FontArial5);
    // The CAPE labels end where the plot starts. On paper they are measured as the page lays
    // them out and take type that leaves them right of the page's blanked left margin, under
    // which the screen's measure put their first letters.
    FitPrintedType({{"CAPE.", X0 - PrintedTextLeftLimit()}});
    const double w = Printing() ? PrintSizer("CAPE.").Width : DrawTarget().TextWidth("CAPE.");
    for (int cape = 1000; cape <= 4000; cape += 1000) {
        Lines(220, py(cape), R, py(cape), Draw.ShadeColor, 0);
        Prints(X0 - w, py(cape) - 40, " " + std::to_string(cape), Fore());
    }
    Prints(X0 - w, T - 25, "CAPE", Fore());
    for (int s = 10; s <= 40; s += 10) {
        Lines(px(s), T, px(s), B + 25, Draw.ShadeColor, 0);
        Prints(px(s) - 70, B + 25, " " + std::to_string(s), Fore());
    }
    const double d = fusion ? 10 : 0;
    // On paper the type is wider against the panel than on the screen: the axis caption and its
    // subscript take type that ends where the next text starts, as they do on the screen.
    FitPrintedType({{"Shear ", 220 + d}});
    Prints(L, B + 25, "Shear", Fore());
    Fontz(Fonts.FontArial2);
    // The room ends where the "10" label of the shear axis begins, 70 units left of its grid line.
    FitPrintedType({{"4-km", px(10) - 70 - (L + 220 + d)}});
    Prints(L + 220 + d, B + 65 + d, "4-km", Fore());
    Prints(L + 1115, B + 40, "m/s", Fore());
    Fontz(fusion ? Fonts.FontArial5 : Fonts.FontArial6);
    TransN();
    CenterText("Storm Character", Whole((X0 + R) / 2), Whole(T + 20), Fore());
    Lines(50, B, R, B, Fore(), 0);

    // The line and the label position are in data units, shear then CAPE, and the line needs at
    // least two points. Text is opaque when these are drawn, so labelFirst lets the line run over
    // the label, while the other order lets the label blank the line.
    struct Region {
        const char* label;
        long colour;
        std::vector<std::pair<double, double>> line;
        std::pair<double, double> at;
        bool labelFirst;
    };
    const Region regions[] = {
        {"Ordinary Cells", 9, {{1, 900}, {25, 1000}, {35, 1500}, {45, 1700}}, {1, 1410}, true},
        {"Multicells", 5, {{1, 3600}, {1, 2600}, {4, 1900}, {6, 1800}, {13, 1600}, {33, 3000}, {33, 3600}}, {2, 3500}, false},
        {"Supercells", 12, {{18, 3600}, {17, 1900}, {24, 1200}, {32, 1600}, {35, 1600}, {45, 1900}}, {28, 2500}, false},
    };
    Fontz(Fonts.FontArial5);
    TransN();
    // Each region's name stays inside the panel on paper too.
    std::vector<std::pair<std::string, double>> names;
    // Measures from each label's own start to 20 units inside the right edge, so the tightest name
    // decides the type for all three.
    for (const Region& r : regions) names.push_back({r.label, R - 20 - px(r.at.first)});
    FitPrintedType(names);
    for (const Region& r : regions) {
        if (r.labelFirst) Prints(px(r.at.first), py(r.at.second), r.label, r.colour);
        Lines(px(r.line[0].first), py(r.line[0].second), px(r.line[1].first), py(r.line[1].second), r.colour, 0);
        for (size_t k = 2; k < r.line.size(); ++k) Linex(px(r.line[k].first), py(r.line[k].second), r.colour);
        if (!r.labelFirst) Prints(px(r.at.first), py(r.at.second), r.label, r.colour);
    }

    int16_t dir = 0;
    float shear = 0;
    // Fills dir and shear through its arguments; only the shear is used, and 999 means there is
    // none, which places the dot at 0.
    ShearCalc(0, 4000, dir, shear, 2);
    // Values beyond the axes are held at their ends, so a shear of 60 is drawn at 50.
    double s = shear == 999 ? 0.0 : std::min<double>(shear, 50);
    const double cape = std::min<double>(Analysis.CAPEplus, 5000);
    const double x = px(s), y = py(cape);
    // The caps cover only the high side; a negative CAPE falls below the bottom edge and draws no
    // dot.
    if (x >= L && x <= R && y >= T && y <= B) Dot(x, y, true);
}

void MicroPanel() {
    const PanelBox& m = WeatherPanels.MicroBox;
    const double L = m.left, R = m.right, T = m.top, B = m.bottom, W = R - L, H = B - T;
    // The axis covers 15 units of the index starting at -5, so u is the index plus 5; v is the 700
    // mb temperature minus dew point, from 0 to 30.
    auto px = [&](double u) { return L + u * W / 15; };
    auto py = [&](double v) { return B - v * H / 30; };
    Frame(L, T, R, B);
    const long region = Draw.ShadeColor2;
    // These lines separate the areas named below: too moist under a depression of 10, gusts over
    // 30 kts above it, gusts over 40 kts above 15, and too stable to the right of u = 10.
    Lines(px(0), py(10), px(10), py(10), region, 0);
    Lines(px(10), py(10), R - 80, B - 80, region, 0);
    Lines(px(10), py(10), px(10), py(22), region, 0);
    Lines(px(10), py(22), px(13), py(30), region, 0);
    Lines(px(0), py(15), px(9), py(15), region, 0);
    Lines(px(9), py(15), px(9), py(23), region, 0);
    Lines(px(9), py(23), px(11.5), py(30), region, 0);
    TransN();
    Fontz(Fonts.FontArial4);
    for (int v = 10; v <= 30; v += 10) Prints(L - 105, py(v) - 50, std::to_string(v), Fore());
    Prints(20, py(8), "700", Fore());
    Prints(20, py(5.5), "T/Td", Fore());
    Prints(20, py(3), "Dep", Fore());
    Prints(20, py(0.5), "\xB0" "C", Fore());
    FitPrintedType({{"Upper Level Instability Index", R - (L + 120)}});
    Prints(L + 120, B + 20, "Upper Level Instability Index", Fore());
    TransY();
    // The first and last labels are drawn slightly inside their true places at 0 and 15, to keep
    // them within the frame.
    for (auto [u, text] : {std::pair{0.3, "-5"}, {5.0, "0"}, {10.0, "5"}, {13.8, "10"}}) Prints(px(u), B - 90, text, Fore());
    ColorSet(41);
    for (auto [u, v, text] : {std::tuple{2.0, 21.0, "Gusts > 40 kts"}, {2.0, 13.6, "Gusts > 30 kts"},
                              {2.0, 8.0, "Too moist for strong"}, {2.0, 5.5, "convective gusts"},
                              {10.4, 20.0, "Too stable"}, {10.4, 17.5, "for upper"}, {10.4, 15.0, "level"},
                              {10.4, 12.5, "TSTMs"}})
        Prints(px(u), py(v), text, 41);
    // Opaque again, so boundary lines running to the top edge do not show through the title.
    TransN();
    Fontz(Fonts.FontArial6);
    FitPrintedType({{"Dry Microburst Potential", R - L - 60}});
    CenterText("Dry Microburst Potential", Whole((L + R) / 2), Whole(T + 20), Fore());

    const AnalysisResults& a = Analysis;
    // The level count is tested before it serves as an index. The last test drops a sounding that
    // ends below the 700 mb level. The 999.9f mark must stay a float, since a single-precision
    // value would not equal the double 999.9.
    if (Snd.PresLvl == 0 || a.ULIIidx == -999 || a.Td700 == 999.9f || Snd.PRS(Snd.PresLvl) > 700) return;
    // An index of 2 gives u = 7. Values off the sides are held at the frame, and a depression
    // above 30 at the top.
    const double x = std::clamp(px(a.ULIIidx + 5), L, R);
    const double y = std::max(py(a.T700 - a.Td700), T);
    Dot(x, y, true);
}

}  // namespace

// In fusion mode an unknown word draws nothing; outside it, any word but "StormCat" draws all four
// panels.
void SvrWx(const std::string& word) {
    WHATSUB("SvrWx");
    WeatherPanelState& w = WeatherPanels;
    const bool fusion = Fusion();
    const int top = static_cast<int>(Layout.DiagTop);
    const bool stormCat = word == "StormCat";
    // Boxes are given as left, right, top, bottom. All four are set even when one panel is drawn,
    // so the shared geometry is complete after each call.
    w.HailBox = {250, 1300, fusion ? 50 : top + 400, (fusion ? 50 : top + 400) + 800};
    const int categoryTop = stormCat ? 2700 : fusion ? 50 : top + 4000;
    w.CategoryBox = {60, 1210, categoryTop, categoryTop + 600};
    const int characterTop = fusion ? 50 : top + 1525;
    w.CharacterBox = {50, fusion ? 1350 : 1300, characterTop, characterTop + 1000};
    const int microTop = fusion ? 50 : top + 2800;
    w.MicroBox = {180, 1280, microTop, microTop + 1000};
    double f = 1;
    if (!stormCat) {
        if (fusion) {
            f = 0.7 * Screen.FontRatio;
            if (word == "Character") return CharacterPanel();
            if (word == "DryMicro") return MicroPanel();
            if (word != "Hail" && word != "Category") return;
        }
        // In fusion mode "Category" passes by this block and goes on to the category panel alone.
        if (!fusion || word == "Hail") {
            HailPanel(f);
            if (fusion) return;
        }
    }
    // Reached by "StormCat" in both modes, by "Category" in fusion mode and by the full display.
    CategoryPanel();
    // Must come before the next test, so that "StormCat" in fusion mode does not add the
    // heat-stress display.
    if (fusion) return;
    if (stormCat) return FireAQ("HeatStress");
    CharacterPanel();
    MicroPanel();
}

}  // namespace velt
