/*
 * Draws the switch icons of the hodograph displays from lines, circles and polylines. The expand,
 * front and hodograph icons follow one pattern: start from a default place, let the view flags
 * move it, store the rectangle through Record, then draw relative to x1, x2 and base. The front
 * and hodograph icons write the same left and right fields of HodoIcons, so the one drawn last
 * sets them. The size icon instead takes its place from the hodograph box in HodoGeo, which must
 * be laid out first, and stores its own centre.
 */
#include "diagram/HodoIcons.h"

#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/HodoState.h"
#include "analysis/HodoGeometry.h"
#include "core/DiagramLayout.h"
#include "diagram/FrontSymbols.h"
#include "platform/Colors.h"

namespace velt {

namespace {

// Any nonzero value counts as on, so flags set to 1 and flags set to -1 both pass.
bool On(int16_t flag) { return flag != 0; }
bool White() { return Pgm.ScreenColor == 15; }

constexpr long kBlack = 0, kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kRed = 12;

void Transparent() { DrawTarget().SetFillStyle(platform::fillstyle::Transparent); }

// A polyline through the points, from the first.
void Poly(std::initializer_list<std::pair<double, double>> points, long colour) {
    // The first two points are read without a check, so the list needs at least two. Linex carries
    // on from the end of the line before it. The path is not closed: three points give two
    // strokes.
    auto p = points.begin();
    const double x = p->first, y = p->second;
    ++p;
    Lines(x, y, p->first, p->second, colour, 0);
    for (++p; p != points.end(); ++p) Linex(p->first, p->second, colour);
}

// Three rings and the cross-hair through the icon's centre (x2 - 150, base + 150).
void RingsAndAxes(double x1, double x2, double base) {
    // The icon is 300 units wide and high, so the largest ring, 120, stays 30 units inside its
    // edges.
    const double cx = x2 - 150, cy = base + 150;
    float aspect = 1;
    for (float r : {40.0f, 80.0f, 120.0f}) Circles(cx, cy, kLightGrey, r, 1, aspect);
    Lines(x1, cy, x2, cy, kLightGrey, 0);
    Lines(cx, base, cx, base + 300, kLightGrey, 0);
}

// Both kinds of icon overwrite the same top and bottom, so the last one recorded sets them. A base
// of 120 gives the rows 220 to 420.
void Record(double x1, double x2, double base, bool expand) {
    HodoIconPlaces& p = HodoIcons;
    if (expand) {
        p.ExpandLeft = static_cast<int16_t>(x1);
        p.ExpandRight = static_cast<int16_t>(x2);
    } else {
        p.FrontLeft = static_cast<int16_t>(x1);
        p.FrontRight = static_cast<int16_t>(x2);
    }
    p.IconRectTop = static_cast<int16_t>(base + 100);
    p.IconRectBottom = static_cast<int16_t>(base + 300);
}

// Sets its own pen width first, because the front icon leaves the pen at 2 from its marks. Called
// last, so the frame lies over the ends of the lines.
void Frame300(double x1, double x2, double base) {
    PenWidth(Pgm.ThickLines + 1, 1);
    Lines(x1, base, x2, base + 300, kBlack, 1);
}

}  // namespace

void ExpandIcon() {
    if (Printing()) return;
    const HodoViewState& v = HodoView;
    const int16_t top = HodoIcons.IconTop;
    double x1 = 1400, x2 = 1700, base = top;
    // These tests run in rising priority, each overwriting the place chosen before it. With the
    // sequencer and the sequence mode both on, the icon ends at x 100 to 300, base 500.
    if (On(v.HodoExpandedNow) && !On(v.HodoFrontMode)) x1 = 150, x2 = 450, base = top + 700;
    if (On(Modes.ScanMode)) x1 = 1100, x2 = 1400, base = 60;
    const bool small = On(Display.SequencerOn);
    if (small) x1 = 800, x2 = 1000, base = 170;
    if (On(v.HodoSequenceMode)) x1 = 100, x2 = 300, base = 500;
    // Must follow the last change of place, or the stored rectangle would belong to a spot where
    // no icon stands.
    Record(x1, x2, base, true);
    Transparent();
    const long grid = White() ? kLightGrey : kDarkGrey;
    if (!small) {
        for (double dy : {100, 180, 250}) Lines(x1, base + dy, x2, base + dy, grid, 0);
        for (double dx : {75, 150, 225}) Lines(x1 + dx, base, x1 + dx, base + 300, grid, 0);
        Poly({{x1 + 200, base + 300}, {x1 + 100, base + 200}, {x1 + 125, base + 150}, {x1 + 80, base + 100},
              {x1 + 170, base}},
             kRed);
        Lines(x1, base, x2, base + 300, White() ? kBlack : kLightGrey, 1);
        return;
    }
    // The small icon repeats the large one at about two thirds: 100, 180 and 250 become 66, 120
    // and 165.
    for (double dy : {66, 120, 165}) Lines(x1, base + dy, x2, base + dy, grid, 0);
    for (double dx : {50, 110, 168}) Lines(x1 + dx, base, x1 + dx, base + 200, grid, 0);
    Poly({{x1 + 132, base + 200}, {x1 + 66, base + 132}, {x1 + 83, base + 100}, {x1 + 53, base + 66}, {x1 + 112, base}},
         kRed);
    Lines(x1, base, x2, base + 200, White() ? kBlack : kLightGrey, 1);
}

void FrontIcon() {
    if (Printing()) return;
    const int16_t top = HodoIcons.IconTop;
    double x1 = 1800, x2 = 2100, base = top;
    if (On(HodoView.HodoExpandedNow)) x1 = 600, x2 = 900, base = top + 700;
    Record(x1, x2, base, false);
    Transparent();
    RingsAndAxes(x1, x2, base);
    // The warm front: a red line with two wedges.
    PenWidth(2, 2);
    Lines(x1 + 150, base + 125, x2 - 25, base + 250, kRed, 0);
    PenWidth(3, 3);
    DrawTarget().SetFillColor(platform::QBColor(kRed));
    float aspect = 1;
    // Both wedges are centred on the red line, which falls at 45 degrees from (150, 125): 55
    // further along gives (205, 180), and 105 gives (255, 230).
    Circles(x1 + 205, base + 180, kRed, 18, 0, aspect, 2.1f, -1.5f);
    Circles(x1 + 255, base + 230, kRed, 18, 0, aspect, 2.1f, -1.5f);
    // The cold front: a blue line with two teeth.
    PenWidth(2, 2);
    Lines(x1 + 150, base + 125, x2 - 225, base + 275, kLightBlue, 0);
    DrawTarget().SetFillColor(platform::QBColor(kLightBlue));
    // The upper corners of the two teeth, set close to the blue line. The middle point of each
    // Poly is the tip, 11 to the right and 29 down.
    const double m1 = x1 + 135, n1 = base + 162, m2 = x1 + 105, n2 = base + 215;
    Poly({{m1, n1}, {m1 + 11, n1 + 29}, {m1 - 18, n1 + 40}}, kLightBlue);
    Circles(m1 - 5, n1 + 21, kLightBlue, 7, 1, aspect);
    Poly({{m2, n2}, {m2 + 11, n2 + 29}, {m2 - 12, n2 + 38}}, kLightBlue);
    Circles(m2 - 5, n2 + 25, kLightBlue, 5, 1, aspect);
    Frame300(x1, x2, base);
}

// Recorded in the front icon's fields, since the two share the default place of 1800 to 2100.
void HodoIcon() {
    if (Printing()) return;
    double x1 = 1800, x2 = 2100, base = HodoIcons.IconTop;
    if (On(Modes.ScanMode)) x1 = 1500, x2 = 1800, base = 60;
    Record(x1, x2, base, false);
    Transparent();
    RingsAndAxes(x1, x2, base);
    const double cx = x2 - 150, cy = base + 150;
    Poly({{cx - 5, cy - 13}, {cx - 10, cy - 35}, {cx + 5, cy - 50}, {cx + 60, cy - 20}, {cx + 95, cy + 15},
          {cx + 105, cy + 25}},
         kRed);
    Frame300(x1, x2, base);
}

void HodoSizeIcon() {
    const HodoViewState& v = HodoView;
    // Each early return leaves HodoIconX and HodoIconY as the last drawn icon set them.
    if (!On(Layout.HodoShown) || On(v.FusionMode)) return;
    if (On(Layout.HodogramShown) || Printing() || On(FrontSymbols.HodoFrontOn) || On(v.HodoSequenceMode)) return;
    const HodoGeometryState& g = HodoGeo;
    // Half the icon's side is 50, so its square fits exactly into the top right corner of the box.
    const double cx = g.HodoBoxRight - 50, cy = g.HodoBoxTop + 50;
    HodoIcons.HodoIconX = cx;
    HodoIcons.HodoIconY = static_cast<int16_t>(cy);
    const long colour = Draw.ForeColorNum;
    Transparent();
    Lines(cx - 50, cy - 50, cx + 50, cy + 50, colour, 1);
    // The signs choose one diagonal per pass. With sx 1 and sy -1 the outward arrow ends 30 right
    // of and 30 above the centre, since y grows downward.
    for (const double sx : {1.0, -1.0})
        for (const double sy : {1.0, -1.0}) {
            if (!On(v.HodoWide)) {
                // Outward: centre to (±30, ±30), the head running back toward the centre.
                const double tx = cx + 30 * sx, ty = cy + 30 * sy;
                Lines(cx, cy, tx, ty, colour, 0);
                Lines(tx, ty, tx - 25 * sx, ty, colour, 0);
                Lines(tx, ty, tx, ty - 25 * sy, colour, 0);
            } else {
                // Inward: from the box corner 40 along both axes, the head running back toward it.
                const double kx = cx + 50 * sx, ky = cy + 50 * sy, tx = cx + 10 * sx, ty = cy + 10 * sy;
                Lines(kx, ky, tx, ty, colour, 0);
                Lines(tx, ty, tx, ty + 27 * sy, colour, 0);
                Lines(tx, ty, tx + 27 * sx, ty, colour, 0);
            }
        }
}

}  // namespace velt
