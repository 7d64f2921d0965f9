/*
 * Turns wind data of the current sounding into marks, discs and text placed in the coordinates of
 * the hodograph box. The kilometre marks interpolate between neighbouring wind levels, the anvil
 * discs scale a speed by the ring radius over the largest speed, and the shear table combines
 * stored bulk shears with turning shears computed on the spot. All of them take the box from
 * HodoGeo, and the discs its scale and centre too, so the hodograph must be laid out before they
 * run.
 */
#include "diagram/HodoOverlays.h"

#include <algorithm>
#include <string>

#include "analysis/HodoGeometry.h"
#include "analysis/WindLayers.h"
#include "analysis/WindLookups.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }
constexpr long kRed = 12;
// Storm-type radii of the anvil circles, knots.
constexpr double kClassicRadiusKt = 58, kHeavyRainRadiusKt = 35;
// The disc colours: a light grey and a light blue of the colour table.
constexpr double kClassicColour = 52, kHeavyRainColour = 31;

// Points on the edge count as inside. Y grows downward, so the top is the smaller value.
bool InsideFrame(double x, double y) {
    const HodoGeometryState& g = HodoGeo;
    return g.HodoBoxLeft <= x && x <= g.HodoBoxRight && g.HodoBoxTop <= y && y <= g.HodoBoxBottom;
}

}  // namespace

// The mark is interpolated along the straight line between the two plotted wind points, so it sits
// on the drawn trace. Interpolating direction and speed instead would put it on a curve beside it.
void HodoKmMarks(int16_t radius, double firstM, double lastM, const char* mode) {
    WHATSUB("HodoKmMarks");
    const HodoViewState& v = HodoView;
    const bool mini = std::string(mode) == "mini";
    const double f = mini ? 1.5 : 1;
    // The mini call skips these view tests, so its caller decides whether marks are wanted.
    if (!mini) {
        if (!On(v.HodoDisplay) && !On(v.HodoFrontMode)) return;
        if (On(v.HodoFrontMode) && !On(Hodo.FrontLabels)) return;
    }
    Fontz(On(v.FusionMode) ? FontLabelCV : FontRingLabel);
    TransY();
    const long n = Snd.WindLvl;
    for (double h = firstM; h <= lastM; h += 1000) {
        long j = 0;
        // Both ends are inclusive and the first match wins, so a height equal to a level is taken
        // at the upper end of the layer below it. If no layer holds the height, j stays 0 and the
        // mark is skipped.
        for (long k = 1; k <= n - 1; ++k)
            if (Snd.HGT(k) <= h && h <= Snd.HGT(k + 1)) {
                j = k;
                break;
            }
        if (j == 0) continue;
        const HodoXY p1 = HodoWindXY(Snd.DIR(j), Snd.SPD(j)), p2 = HodoWindXY(Snd.DIR(j + 1), Snd.SPD(j + 1));
        const double span = Snd.HGT(j + 1) - Snd.HGT(j);
        double x = 0, y = 0;
        // For levels at 800 and 1300 m, the 1000 m mark lies at 200 / 500 = 0.4 of the way. Two
        // levels of equal height use 0, which avoids a division by zero.
        FindMidPoint(p1.x, p1.y, p2.x, p2.y, span > 0 ? (h - Snd.HGT(j)) / span : 0, x, y);
        if (!InsideFrame(x, y)) continue;
        float aspect = HodoGeo.HodoCircleAspect;
        Circles(x, y, kRed, radius, 1, aspect);
        if (h > 0) Prints(x + 40 / f, y - 100 / f, vb::Format(h / 1000, "#0"), kRed);
    }
}

void AnvilCircles() {
    WHATSUB("AnvilCircles");
    if (!On(Hodo.PlotAnvilCircles) || Snd.PresLvl <= 0) return;
    HodoGeometryState& g = HodoGeo;
    // The ring radius in drawing units that stands for HodoMaxSpeed: a spacing of 100 with 7 rings
    // on the wider side gives 700.
    const double R = vb::CInt(static_cast<double>(g.HodoRingSpacing) * std::max(g.HodoRingsRight, g.HodoRingsLeft));
    double dir = 0, spd = 0;
    const std::string& sr = Analysis.SRWind911_s;
    if (!sr.empty()) {
        // The text is direction, slash, speed: "240/35" gives 240 and 35. Without a slash the
        // whole text is the direction and the speed is 0, which puts the discs on the hodograph's
        // centre.
        const std::size_t slash = sr.find('/');
        dir = vb::Val(sr.substr(0, slash));
        spd = slash == std::string::npos ? 0 : vb::Val(sr.substr(slash + 1));
    } else {
        if (Analysis.TropoLvl == 0) return;
        int16_t d = 0;
        float s = 0;
        double height = 0;
        GetWIND(vb::CInt(Snd.PRS(Analysis.TropoLvl)), 0, d, s, height, "");
        // The winds end below the tropopause: there is no anvil wind to centre the discs on.
        if (d == kNoWindDir || s == kNoWindSpd) return;
        dir = d;
        spd = s;
    }
    if (g.HodoMaxSpeed <= 0) return;
    // HodoMaxSpeed is held in the chosen wind unit while these speeds are in knots, so they are
    // converted before being scaled by it.
    const double unit = Cfg.WindUnits_s == "M/S" ? kHodoKnotsToMs : 1;
    // A wind is named by where it comes from, and its vector points the other way: 240 becomes
    // 420, then 60 degrees.
    double a = dir + 180;
    if (a > 360) a -= 360;
    a /= kHodoDegPerRad;
    // With R at 700 and a maximum of 70 kt, a 35 kt wind is 350 units long.
    const double length = spd * R / g.HodoMaxSpeed * unit;
    const double x = g.HodoCenterX + vb::CInt(length * std::sin(a));
    const double y = g.HodoCenterY - vb::CInt(g.HodoAspect * length * std::cos(a));
    float aspect = g.HodoCircleAspect;
    // The larger disc goes first; drawn second, it would lie over the smaller one around the same
    // centre.
    ColorSet(kClassicColour);
    Circles(x, y, static_cast<long>(kClassicColour), static_cast<float>(kClassicRadiusKt * unit * R / g.HodoMaxSpeed),
            0, aspect);
    ColorSet(kHeavyRainColour);
    Circles(x, y, static_cast<long>(kHeavyRainColour),
            static_cast<float>(kHeavyRainRadiusKt * unit * R / g.HodoMaxSpeed), 0, aspect);
}

// A bulk shear of 999, fewer than two wind levels or a zero depth give "--", and the depth test
// also guards the division. For example, 40 kt over 6 km is about 20.6 m/s, shown as "3.4".
std::string ShearBulkText(float bulkKt, double depthKm) {
    if (bulkKt == 999 || Snd.WindLvl < 2 || depthKm == 0) return "--";
    return vb::Trim(vb::Format(bulkKt * kHodoKnotsToMs / depthKm, "##0.0"));
}

void ShearTable() {
    WHATSUB("ShearTable");
    const HodoViewState& v = HodoView;
    const HodoGeometryState& g = HodoGeo;
    if (!On(Hodo.ShowShear) || On(v.HodoFrontMode)) return;
    const bool panel = On(v.FusionMode);
    if (!On(v.MiniSoundingMode) && !panel && !(On(Layout.HodoShown) && v.HodoView_s == "Hodograph")) return;
    const bool portrait = Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait;
    Fontz(portrait ? FontFixedSmall : FontFixed);
    const long text = Draw.ForeColorNum;
    double x = g.HodoBoxRight, titleShift = 0, titleAt = 1100, headAt = 1350, ruleEnd = 450;
    // In a panel the whole table moves left by the measured width of its heading, so that it ends
    // at the box edge.
    if (panel) {
        x = g.HodoBoxRight - PrintSizer("Layer Depth Bulk Positive  ").Width;
        titleShift = PrintSizer("Layer ").Width;
        titleAt = headAt = ruleEnd = 0;
    }
    // A quick redraw skips the headings and their rules but still writes the rows.
    if (!HodoQuickRedraw()) {
        double y = g.HodoBoxBottom - 600;
        Prints(x - titleAt + titleShift, y, "Shear: /10\xB3/s", text);
        y += 100;
        Lines(x - titleAt, y, x - ruleEnd, y, text, 0);
        y += 40;
        Prints(x - headAt, y, "Layer Depth Bulk Positive", text);
        y += 100;
        if (!panel) {
            double start = x - headAt;
            for (double length : {250, 250, 200, 400}) {
                Lines(start, y, start + length, y, text, 0);
                start += length + 50;
            }
        }
        TransY();
    }
    // Entry 0 is a filler, so an item's number serves directly as the index.
    const float depths[4] = {0, Pgm.ShearLayer1, Pgm.ShearLayer2, Pgm.ShearLayer3};
    const float bulks[4] = {0, Analysis.ShearLyr1, Analysis.ShearLyr2, Analysis.ShearLyr3};
    double y = g.HodoBoxBottom - 400;
    const vb::Array<std::string>& items = ThermoBox.ThermoItems;
    for (long i = 1; i <= items.ubound(); ++i) {
        const std::string& item = items(i);
        int n = 0;
        if (item == "Shear1 xkm") n = 1;
        else if (item == "Shear2 xkm") n = 2;
        else if (item == "Shear3 xkm") n = 3;
        if (n == 0) continue;
        // Only shear items move y, so the rows stay closely spaced whatever else the analysis box
        // lists.
        y += 80;
        const double depth = depths[n];
        const std::string bulk = ShearBulkText(bulks[n], depth);
        std::string depthText = "  " + vb::Str(depth) + "km  ";
        if (bulk != "--" && vb::Val(bulk) < 10) depthText += " ";
        const std::string label = On(Modes.CompareMode) ? std::string() : vb::Str(n) + depthText;
        const double turning = depth > 0 ? TurningShear(0, depth).positive * kHodoKnotsToMs / depth : 0;
        std::string positive = vb::Trim(vb::Format(turning, "##0.0"));
        // Padding in front keeps the column right-aligned: "4.2" gets four blanks.
        if (positive.size() < 7) positive.insert(0, 7 - positive.size(), ' ');
        Prints(panel ? x + 100 : g.HodoBoxRight - 1250, y, label + bulk + positive, text);
    }
}

}  // namespace velt
