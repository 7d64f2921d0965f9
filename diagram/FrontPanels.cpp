/*
 * Draws the four interval columns, the composite and the front boxes, and fills the state that the
 * window's controls show. DrawFrontPanels goes over the intervals three times: to find the common
 * value range, to find the fronts and their labels, and to draw. The analysis is repeated in each
 * pass because its results sit in the shared ThermalWind state, which the next run replaces.
 * FrontLabel carries the second pass's outcome to the third and to ShowIntervalPanels, so a
 * refresh draws first and places the panels afterwards.
 */
#include "diagram/FrontPanels.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/Constants.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ThermalWindFronts.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoFront.h"
#include "sounding/AnalysisState.h"
#include "sounding/FloodBars.h"

namespace velt {

namespace {

using namespace frontcol;

bool On(int16_t flag) { return flag != 0; }

// The last set carries interval 101 but steps its rows by 100, so the two fields are not
// interchangeable. lowerEnd - step has to be at least 300, because the drawing takes the last row
// without testing for an empty list.
struct Column {
    int16_t interval, step, lowerEnd, labelOffset;
    long colour;
};
// 25, 50, 75 and the 100-mb set: the row step, the lower end of the rows, the label offset and
// the profile colour.
constexpr Column kColumns[4] = {{25, 25, 975, -25, 12}, {50, 50, 950, 90, 9}, {75, 75, 975, -25, 10}, {101, 100, 900, 350, 0}};

// Fixed twips, unlike the columns, which follow PanelGap and PanelWidth. With the default sizes
// the fourth column ends at 4 * (100 + 2900) = 12000, 200 short of this box, so a change to those
// sizes has to be matched here.
constexpr double kCompositeLeft = 12200, kCompositeRight = 13800, kCompositeX = 12400;

std::size_t ParameterColumn(const std::string& p) {
    if (p == "Shear") return Speed;
    if (p == "Advection") return Advection;
    return Gradient;
}

std::string ParameterTitle(const std::string& p) {
    if (p == "Shear") return std::string("Thermal Wind ") + (Cfg.WindUnits_s == "KNOTS" ? "(kt)" : "(m/s)");
    // The literal is split after \xB0 because a hex escape takes in every hex digit that follows,
    // and the C would become part of it.
    if (p == "Advection") return "Advection (\xB0" "C/hr)";
    return " Gradient (\xB0" "C/nm)";
}

// ManualHodoFront takes its interval and mode from shared state, so both are set before the call.
// Callers read ManualLayers after kManualFrontMsg and Image after kManualFrontImageMsg, and must
// use or copy them before the next Analyse.
void Analyse(int16_t interval, const char* mode) {
    RestoreHodoWinds();
    Words.MSG = mode;
    Hodo.ThermalWindInterval = interval;
    ManualHodoFront();
}

std::string Whole(double v) { return vb::Trim(vb::Str(vb::CInt(v))); }

// The inversion letters of the legend (and "T" for a tropopause inversion); none outside 1..5.
std::string InversionLetter(double kind) {
    switch (static_cast<int>(kind)) {
    case 1: return "R";
    case 2: return "F";
    case 3: return "S";
    case 4: return "T";
    case 5: return "U";
    default: return "";
    }
}

}  // namespace

void ShowIntervalPanels() {
    FrontPanelsState& s = FrontPanels;
    static const char* const kNames[4] = {"25 ", "50 ", "75 ", "100 "};
    for (int n = 1; n <= 4; ++n) {
        FrontPanelsState::Panel& p = s.Panels[n - 1];
        // Same left edge as the column below: 100 for n = 1, 3100 for n = 2. The top is 2600 -
        // 1600 + 100 = 1100, so a panel 1455 high ends at 2555, just above the columns.
        p.Left = n * (s.PanelGap + s.PanelWidth) - s.PanelWidth;
        p.Top = s.PanelTop - 1600 + 100;
        p.Caption = std::string("Interval = ") + kNames[n - 1] + Pgm.PressureUnits_s;
        p.ButtonsVisible = s.FrontLabel[n] != "NoFront";
    }
}

void RedrawFrontPanels() {
    FrontPanelsState& s = FrontPanels;
    for (int n = 1; n <= 4; ++n) s.FrontLabel[n].clear(), s.Line1[n - 1].Visible = true;
    DrawFrontPanels();
    ShowIntervalPanels();
}

void DrawFrontPanels() {
    WHATSUB("DrawFrontPanels");
    FrontPanelsState& s = FrontPanels;
    ThermalWindState& t = ThermalWind;
    // The matching reset to 0 stands at the very end, so an early return added in between would
    // have to make it too.
    if (Flood.ScreenPointer) Flood.ScreenPointer(11);
    const std::string param = s.PanelParam_s;
    Sys.FrontMethod_s = param;
    const std::size_t col = ParameterColumn(param);
    const bool advection = param == "Advection";
    const int width = Pgm.ThickLines + 1;
    platform::Surface& target = DrawTarget();
    target.SetDrawWidth(width);
    TransY();
    Fontz(FontFixedSmall);
    Lines(kCompositeLeft, 2600, kCompositeRight, 9800, 15, 2);
    Lines(kCompositeLeft, 2600, kCompositeRight, 9800, 0, 1);
    Prints(12540, 9800, "Composite", Draw.ForeColorNum);

    // One range for all four intervals.
    double lo = 9999, hi = -9999;
    for (const Column& c : kColumns) {
        Analyse(c.interval, kManualFrontMsg);
        for (long r = 1; r <= t.ManualCount; ++r) {
            const double v = t.ManualLayers[static_cast<std::size_t>(r)][col];
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
    }
    // The front of each interval.
    int16_t frontBottom[5] = {0, 0, 0, 0, 0}, frontTop[5] = {0, 0, 0, 0, 0};
    for (int n = 1; n <= 4; ++n) s.FrontLabel[n].clear();
    for (int n = 1; n <= 4; ++n) {
        Analyse(kColumns[n - 1].interval, kManualFrontImageMsg);
        const FrontImageResult res = t.Image;
        // A kk of -1 means that no front was found; otherwise i and j are the front's bottom and
        // top pressures. Bottom 700 and top 600 read "700 / 600" for Lo/Hi and "600 / 700"
        // otherwise.
        if (res.kk == -1) {
            s.FrontLabel[n] = "NoFront";
            s.Label2[n - 1] = "No Front";
            s.Line1[n - 1].Visible = false;
            continue;
        }
        frontBottom[n] = vb::CInt(res.i);
        frontTop[n] = vb::CInt(res.j);
        const std::string text = Sys.LoHiOrder_s == "Lo/Hi" ? Whole(res.i) + " / " + Whole(res.j)
                                                             : Whole(res.j) + " / " + Whole(res.i);
        s.FrontLabel[n] = s.Label2[n - 1] = text;
    }

    double sx = 0, off = 0, sy = 10, y0 = 2950;
    for (int n = 1; n <= 4; ++n) {
        const Column& c = kColumns[n - 1];
        // The second pass left the analysis at the last interval, so this column's own rows have
        // to be produced again.
        Analyse(c.interval, kManualFrontMsg);
        Fontz(FontFixedSmall);
        TransY();
        const double x1 = n * (s.PanelGap + s.PanelWidth) - s.PanelWidth, x2 = x1 + s.PanelWidth;
        const double y1 = s.PanelTop, y2 = s.PanelTop + s.PanelHeight;
        const bool current = c.interval == s.OpenInterval;
        target.SetDrawWidth(current ? 3 : width);
        Lines(x1, y1, x2, y2, 15, 2);
        Lines(x1, y1, x2, y2, 0, 1);
        if (current) Prints(x1 + 500, y2, "Current selection", Draw.ForeColorNum);
        Lines(x1, y1 + 300, x2, y1 + 300, 8, 0);
        Fontz(FontFixedSmall);
        Prints(x1 + 110, y1 + 50, Pgm.PressureUnits_s, 0);
        Prints(x1 + 600, y1 + 50, ParameterTitle(param), 0);

        // The layer rows: p stands for the layer p to p + step.
        std::vector<int> rows;
        for (int p = 300; p <= c.lowerEnd - c.step; p += c.step) rows.push_back(p);
        const double rowTop = y1 + 100 + 10.0 * c.step + 100;
        const double rowBottom = y1 + 100 + 10.0 * c.step * static_cast<double>(rows.size()) + 100;
        const double lastMid = rows.back() + c.step - 25;
        // The first column sets the vertical scale for all four and for the composite. With the
        // default sizes rowTop is 3050, rowBottom 9550 and lastMid 950, so sy = 6500 / 650 = 10
        // twips per unit of pressure, and pressure 300 lies at 2950.
        if (n == 1) {
            sy = (rowBottom - rowTop) / (lastMid - 300);
            y0 = rowTop - 100;
        }
        auto yOf = [&](double p) { return y0 + (p - 300) * sy; };
        const bool front = s.FrontLabel[n] != "NoFront";
        if (front && On(Sys.ShadeFrontalZones)) {
            const double ya = yOf(frontBottom[n]), yb = yOf(frontTop[n]);
            // Higher pressure lies lower down: 700 plots at 6950 and 600 at 5950. A zone whose
            // bottom plots at or beyond the panel's lower edge (9800, pressure 985) is left out.
            if (ya < y2) {
                ColorSet(26);
                Lines(x1 + 50, ya, x1 + s.PanelWidth - 75, yb, 26, 2);
            }
        }
        if (front && On(Sys.ShadeInversionLayers) && Analysis.XInversions.allocated()) {
            const auto& inv = Analysis.XInversions;
            // Element (0, 0) holds the row count. Stopping at the first base below 300 relies on
            // the rows running upward, from high pressure to low.
            const long count = static_cast<long>(inv(0, 0));
            for (long r = 1; r <= count; ++r) {
                const double base = inv(r, 5);
                if (base < 300) break;
                double top = inv(r, 1);
                // An inversion reaching past the chart's top is cut at 300 and ends the loop: base
                // 320 with top 280 is drawn from 3150 to 2950.
                const bool last = top < 300;
                if (last) top = 300;
                const double yb = yOf(base), yt = yOf(top);
                if (yt < rowBottom) {
                    // The inversion's strength: the warming from its base to its top.
                    const double baseT = GetTEMP(base, quantity::Temperature, 0);
                    // 9999 is GetTEMP's result for no value; such an inversion gets strength 0 and
                    // so the colour for less than 5.
                    const double strength = baseT == 9999 ? 0 : inv(r, 4) - baseT;
                    const long colour = strength >= 5 ? 67 : 53;
                    ColorSet(static_cast<double>(colour));
                    Lines(x1 + 850, yb, x1 + s.PanelWidth - 875, yt, colour, 2);
                    Prints(x1 + s.PanelWidth - 1000, yt - 200, InversionLetter(inv(r, 3)), 4);
                }
                if (last) break;
            }
        }
        // The front box above the column.
        const FrontPanelsState::Panel& panel = s.Panels[n - 1];
        const double shift = current ? 25 : 0;
        const double bx1 = panel.Left + panel.Width - 25 + shift, bx2 = panel.Left + panel.Width + 1325;
        const double by1 = panel.Top, by2 = panel.Top + panel.Height - 25;
        Lines(bx1, by1, bx2, by2, -platform::RGB(240, 240, 240), 2);
        Lines(bx1, by1, bx2, by2, Draw.ForeColorNum, 1);
        // The row labels.
        double Y = y1 + 100;
        for (const int p : rows) {
            Y += 10.0 * c.step;
            const std::string label = Sys.LoHiOrder_s == "Hi/Lo" ? std::to_string(p) + "/" + std::to_string(p + c.step)
                                                                 : std::to_string(p + c.step) + "/" + std::to_string(p);
            Prints(x1 + 50, Y - c.labelOffset, label, 0);
        }
        // The profile.
        const double xa = x1 + 900, xt = x1 + s.PanelWidth - 700;
        // Has to come ahead of the skip for a missing front, or the later columns would have no
        // scale. The values span PanelWidth - 1800 = 1100 twips: with lo 0.01 and hi 0.06, sx is
        // 22000 and off is 220, so lo lands on xa and hi on xa + 1100. Equal ends give 0 and a
        // vertical profile.
        if (n == 1) {
            sx = hi == lo ? 0 : (s.PanelWidth - 1800) / (hi - lo);
            off = advection ? 0 : sx * lo;
        }
        if (!front) continue;
        target.SetDrawWidth(2);
        if (advection) {
            // Advection is shifted by the size of lo so that negative values stay right of xa:
            // with lo -2 and hi 3, sx is 220 and the zero line lies 440 twips from xa.
            const double x0 = std::fabs(lo) * sx + xa;
            target.SetDrawWidth(width);
            Lines(x0, rowTop, x0, rowBottom, 7, 0);
            if (n == 1) Lines(std::fabs(lo) * sx + kCompositeX, rowTop, std::fabs(lo) * sx + kCompositeX, rowBottom, 7, 0);
            target.SetDrawWidth(2);
        }
        double px = 0, py = 0, pxc = 0;
        for (long r = 1; r <= t.ManualCount; ++r) {
            const std::vector<double>& row = t.ManualLayers[static_cast<std::size_t>(r)];
            const double v = row[col];
            std::string text;
            long textColour = 0;
            if (param == "Shear") {
                // The conversion touches the text alone; the plotted position keeps the stored
                // value.
                text = vb::Format(Cfg.WindUnits_s == "KNOTS" ? v : v * 0.514444, "##0.0");
            } else if (advection) {
                text = vb::Format(v, "0.00");
                if (v > 0) text = "+" + text;
                else if (v == 0) text = " " + text;
                textColour = v > 0 ? 4 : v < 0 ? 1 : 0;
            } else {
                text = vb::Format(v, "0.000");
            }
            const double vv = advection ? v + std::fabs(lo) : v;
            const double x = vv * sx + xa - off, xc = vv * sx + kCompositeX - off;
            const double y = yOf((row[BottomP] + row[TopP]) / 2);
            if (r > 1) {
                Lines(x, y, px, py, c.colour, 0);
                Lines(xc, y, pxc, py, c.colour, 0);
            }
            Prints(xt, y - 100, text, textColour);
            px = x, py = y, pxc = xc;
        }
        // The front symbol beside the interval's panel.
        const double cx = panel.Left + panel.Width / 2 + 1450, cy = panel.Top + panel.Height / 2 + 100;
        // Image has to be this interval's again. The run waits until the profile loop has finished
        // with ManualLayers.
        Analyse(c.interval, kManualFrontImageMsg);
        const FrontImageResult res = t.Image;
        const double theta = res.jj;
        double theta2 = theta + 180;
        if (theta2 > 360) theta2 -= 360;
        const bool warm = res.ii == 1;
        const long colour = warm ? 12 : 9;
        auto wrap = [](double a) { return a > 360 ? a - 360 : a; };
        const double a1 = wrap(theta + 90) / DegPerRad, a2 = wrap(theta2 + 90) / DegPerRad;
        FrontPanelsState::Shape& line = s.Line1[n - 1];
        line = {cx + 500 * std::cos(a1), cy + 500 * std::sin(a1), cx + 500 * std::cos(a2), cy + 500 * std::sin(a2), colour,
                true};
        Lines(line.x1, line.y1, line.x2, line.y2, colour, 0);
        // This message turns PreFrontSymbols into a query: it takes the front's two ends from
        // ScratchDir and ScratchDir2 and puts N or S in Side_s. Side_s is emptied first because
        // PreFrontSymbols can return without an answer, and the front is then drawn as not north.
        Words.MSG = kManualFrontMsg;
        FrontSymbols.ScratchDir = theta;
        FrontSymbols.ScratchDir2 = theta2;
        FrontSymbols.Side_s.clear();
        int16_t row = static_cast<int16_t>(res.kk);
        PreFrontSymbols(row);
        Words.MSG.clear();
        const bool north = FrontSymbols.Side_s == "N";
        // Bearings follow the wind convention: 0 plots straight down from the centre and 90 to the
        // left, matching the ends of the front line above. A negative distance goes the opposite
        // way.
        auto polar = [&](double bearing, double d) {
            if (d == 0) return std::pair<double, double>{cx, cy};
            const double b = wrap(bearing + 180) / DegPerRad;
            return std::pair<double, double>{cx + d * std::sin(b), cy - d * std::cos(b)};
        };
        target.SetDrawWidth(4);
        if (warm) {
            // With theta 60 and side N, theta2 is 240, tt is 60, start is 390 - 360 = 30 and end
            // is 210. Both angles lie on the front line, so the half circles rest on it.
            const double tt = theta2 > 180 ? theta2 - 180 : theta2;
            double start = (north ? 90 : 270) - tt + 360;
            if (start > 360) start -= 360;
            double end = start - 180;
            if (end < 0) end += 360;
            const auto P = polar(theta, 3);
            float one = 1;
            for (const float radius : {40.0f, 80.0f})
                Circles(P.first, P.second, colour, radius, 0, one, static_cast<float>(start / DegPerRad),
                        static_cast<float>(end / DegPerRad));
        } else {
            const auto P0 = polar(theta, 1.5);
            // Two nested triangles, the larger with its tip about 120 twips out and its base 60
            // twips to either side of the centre. Theta 60 on side N gives apex 150, which plots
            // up and to the left.
            for (const double f : {0.8, 0.4}) {
                const double apex = wrap(theta + ((!north && theta >= 180) || (north && theta < 180) ? 90 : 270));
                const auto Q = polar(apex, 150 * f);
                const std::pair<double, double> A{P0.first + Q.first - cx, P0.second + Q.second - cy};
                const auto B1 = polar(theta, 75 * f), B2 = polar(theta, -75 * f);
                Lines(A.first, A.second, Q.first, Q.second, colour, 0);
                Lines(A.first, A.second, B1.first, B1.second, colour, 0);
                Lines(A.first, A.second, B2.first, B2.second, colour, 0);
            }
        }
        target.SetDrawWidth(width);
    }
    if (Flood.ScreenPointer) Flood.ScreenPointer(0);
}

}  // namespace velt
