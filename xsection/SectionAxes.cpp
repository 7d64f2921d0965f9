/*
 * Draws the vertical scales beside a section panel in pressure, metres, feet or kilometres with
 * feet, together with their grid lines, and builds the fonts the section prints with. SideSetUp
 * turns Words.MSG and the wind and wall options into a Side, from which the tick and label helpers
 * take their positions; the combined scale does without it and stands right of the panel. The
 * scales read the panel's edges from XDraw, so GraphTop, GraphBottom and the text font have to be
 * set before one is called. SectionSideAxis does this for a single panel and draws both sides.
 * Step ladders and hiding rules thin the levels by top pressure and panel count.
 */
#include "xsection/SectionAxes.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "analysis/StandardAtmosphere.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

long Fore() { return Draw.ForeColorNum; }
long GridColor() { return Draw.ShadeColor; }
long Back() { return Draw.BackColorNum; }

// Any word other than "left" counts as the right side, so a caller has to set Words.MSG just
// before it draws a scale.
bool Left() { return Words.MSG == "left"; }

// The side set-up shared by the pressure and the two height scales.
struct Side {
    int d = 1;       // +1 left, -1 right
    // Subtracted from GraphLeft, which is why the right side carries a negative offset: -(base +
    // 100) puts the axis 100 beyond the panel's right edge.
    double o = 100;  // axis offset from GraphLeft
    // The unit captions use this one, so they keep clear of the panel even when merging has moved
    // the axis onto its edge.
    double o0 = 100; // the offset before the walls were merged
    double g = 100;  // label gap
    double xa = 0;   // x of the axis line
    bool merged = false;
};

// On the left, plotted winds push the axis from 100 to 300 units away from the panel, and the
// labels move with it. Merging then sets offset and gap to 0 whatever the winds asked for, so xa
// falls exactly on the panel edge.
Side SideSetUp() {
    const SectionRenderState& x = XDraw;
    Side s;
    const bool left = Left();
    const bool winds = x.MaxWindSpeed > 0 && XOpts.PlotWindsTF == -1 && !Words.DataSet_s.empty();
    s.d = left ? 1 : -1;
    s.o = left ? (winds ? 300 : 100) : -(x.base + 100);
    s.g = (left && winds) ? 300 : 100;
    s.o0 = s.o;
    if (XOpts.MergeYAxesTF) {
        s.merged = true;
        s.o = left ? 0 : -x.base;
        s.g = 0;
    }
    s.xa = x.GraphLeft - s.o;
    return s;
}

// Needs the label font selected already; the labels and captions are placed by TextHeightX, so
// each scale measures again before it prints.
void MeasureX() { XDraw.TextHeightX = vb::CInt(PrintSizer("x").Height); }

// A label centred on its tick: right-aligned left of the graph, or starting right of it.
void SideLabel(const Side& s, double y, const std::string& text, double rightGap) {
    // Left labels end at GraphLeft - 60 - g: 160 from the panel normally, 360 with winds, 60 with
    // merged walls. The rightGap argument counts on the right side only.
    const SectionRenderState& x = XDraw;
    const double ly = y - x.TextHeightX / 2.0;
    if (s.d == 1)
        PrintRightShift(vb::CInt(x.GraphLeft - 60 - s.g), vb::CInt(ly), text, Fore());
    else
        Prints(x.GraphLeft + x.base + rightGap + s.g, ly, text, Fore());
}

// A tick on the axis line: outward by `outside`, or, with merged walls, into the strip between
// the walls by `merged`.
void SideTick(const Side& s, double y, int outside, int merged) {
    // With separate walls a left axis at GraphLeft - 100 and a tick of 60 end at GraphLeft - 40,
    // toward the panel. With merged walls the axis is the panel edge itself, and the sign turns so
    // that the tick points away from the plot.
    if (s.merged)
        Lines(s.xa, y, s.xa - merged * s.d, y, Fore(), 0);
    else
        Lines(s.xa, y, s.xa + outside * s.d, y, Fore(), 0);
}

// A grid line across the panel at y.
void GridLine(double y) { Lines(XDraw.GraphLeft, y, XDraw.GraphLeft + XDraw.base, y, GridColor(), 0); }

// The axis line itself, which the section's other layers find in XDraw.AxisX.
void AxisLine(const Side& s) {
    XDraw.AxisX = float(s.xa);
    Lines(s.xa, XDraw.GraphTop, s.xa, XDraw.GraphBottom, Fore(), 0);
}

// The height mode (AGL or MSL) under the last panel's scale: left of the axis by `leftShift` on
// the left side, beside the graph on the right side of a tall enough picture.
void HeightModeLabel(const Side& s, double leftShift) {
    const SectionRenderState& x = XDraw;
    if (s.d == 1)
        Prints(s.xa - leftShift, x.GraphBottom - 50, x.DrawHeightMode, Fore());
    else if (x.GraphBottom > 4000)
        Prints(x.GraphLeft + x.base + 150, x.GraphBottom + 50, x.DrawHeightMode, Fore());
}

// A height in thousands (kilometres, thousands of feet) or as it is.
std::string HeightText(long h, bool thousands) { return thousands ? vb::Str(float(h / 1000.0)) : vb::Str(h); }

// Heights through the standard atmosphere, with the time-section shifts: AGL puts the ground on
// the bottom edge, MSL the station's elevation.
struct HeightPlacer {
    std::string unit;
    double shift = 0;
    explicit HeightPlacer(std::string u) : unit(std::move(u)) {
        // Outside time sections the shift stays 0. It is worked out once from GraphBottom, so a
        // placer must be made after the panel's edges are set and not be kept for another panel.
        if (Section.Method != section::Time) return;
        const double y0 = SectionHeightY(0, unit.c_str());
        shift = XDraw.GraphBottom - y0;
        // Worked case: height 0 at y 5000, the station at 4900, GraphBottom 5200. AGL shifts by
        // 200 and puts 0 on the bottom edge; MSL adds 100, so the station lands on 5200 and height
        // 0 at 5300, where the loops skip it.
        if (XDraw.DrawHeightMode == "MSL") shift += y0 - SectionHeightY(Snd.ElevM, "METER");
    }
    double y(double h) const { return SectionHeightY(h, unit.c_str()) + shift; }
};

// --- Pressure levels -------------------------------------------------------------------------

bool Is(float top, double v) { return top == static_cast<float>(v); }

bool InSet(int k, std::initializer_list<int> set) {
    for (int v : set)
        if (v == k) return true;
    return false;
}

// Ranges R1..R8: R1-R3 use the digit k of k x 0.001, 0.01, 0.1; R4 and R5 the whole number,
// R6 and R7 k of k x 10, R8 the level in mb.
bool Hidden(int range, int k, int panels, float top) {
    // A hidden level loses its tick and grid line as well as its label, because PressureAxis skips
    // it altogether. Example: two panels with the top at 10 mb hide 70 and 90 in range 7 and keep
    // 50, 60 and 80. The last return of each case serves four or more panels.
    switch (range) {
    case 1:
    case 2:
    case 3:
        if (panels == 1) return range == 3 && top > 0.01f && InSet(k, {7, 9});
        if (panels == 2) return InSet(k, {4, 6, 8, 9});
        if (panels == 3) return InSet(k, {4, 6, 7, 8, 9});
        return InSet(k, {3, 4, 6, 7, 8, 9});
    case 4:
        if (panels == 1) return false;
        // Is rounds the constant to float first; the float top would never equal the double 0.1.
        if (panels == 2) return Is(top, 0.1) && k == 4;
        if (panels == 3) return k == 4;
        return InSet(k, {3, 4});
    case 5:
        if (panels == 1) return Is(top, 0.1) && InSet(k, {7, 9});
        if (panels == 2) return InSet(k, {6, 8, 9});
        if (panels == 3) {
            if (top <= 1) return InSet(k, {6, 7, 8, 9});
            return Is(top, 5) && InSet(k, {6, 8, 9});
        }
        return InSet(k, {6, 7, 8, 9});
    case 6:
        if (panels == 1) return false;
        if (panels == 2) return top < 1 && k == 4;
        if (panels == 3) return top <= 5 && k == 4;
        if (top <= 5) return InSet(k, {3, 4});
        return Is(top, 10) && k == 4;
    case 7:
        if (panels == 1) return Is(top, 0.1) && InSet(k, {7, 9});
        if (panels == 2) {
            if (top <= 1 || Is(top, 5)) return InSet(k, {6, 8, 9});
            return Is(top, 10) && InSet(k, {7, 9});
        }
        if (panels == 3) {
            if (top <= 1) return InSet(k, {6, 7, 8, 9});
            if (Is(top, 5) || Is(top, 10)) return InSet(k, {6, 8, 9});
            return Is(top, 50) && k == 9;
        }
        if (top <= 10) return InSet(k, {6, 7, 8, 9});
        return Is(top, 50) && InSet(k, {6, 8, 9});
    default: {
        // Only whole hundreds can be hidden. 1000 mb gives h = 10, which is in none of the sets,
        // so it stays at every panel count.
        if (k % 100 != 0) return false;
        const int h = k / 100;
        if (panels == 1) return Is(top, 0.1) && InSet(h, {7, 9});
        if (panels == 2) {
            if (Is(top, 0.1)) return InSet(h, {4, 6, 8, 9});
            if (top <= 5) return InSet(h, {6, 8, 9});
            // Reached only for tops above 5 mb: up to 10 mb the 900 level goes, and 700 goes too
            // when the top is exactly 10.
            if (top <= 10 && h == 9) return true;
            return Is(top, 10) && h == 7;
        }
        if (panels == 3) {
            if (top <= 1) return InSet(h, {4, 6, 7, 8, 9});
            if (Is(top, 5)) return InSet(h, {4, 6, 8, 9});
            return Is(top, 10) && InSet(h, {6, 8, 9});
        }
        if (top <= 5) return InSet(h, {3, 4, 6, 7, 8, 9});
        if (Is(top, 10)) return InSet(h, {4, 6, 7, 8, 9});
        return Is(top, 50) && InSet(h, {4, 6, 8, 9});
    }
    }
}

// With a top at or below 0.01 mb only the powers of ten keep their text: 0.001, 0.01, 0.1, 1, 10,
// 100 and 1000. Ranges 5 and 7 start at 5 and 50 and hold no such level, so they show bare ticks
// there. Ranges 1 and 2 label just their first level at any top.
bool Labelled(int range, double p, float top) {
    const bool tiny = top <= 0.01f;
    switch (range) {
    case 1: return std::fabs(p - 0.001) < 1e-9;
    case 2: return std::fabs(p - 0.01) < 1e-9;
    case 3: return !tiny || std::fabs(p - 0.1) < 1e-9;
    case 4: return !tiny || p == 1;
    case 5: return !tiny;
    case 6: return !tiny || p == 10;
    case 7: return !tiny;
    default: return !tiny || p == 100 || p == 1000;
    }
}

std::string LevelText(int range, double p) {
    if (range == 1) return vb::Format(p, ".000");
    if (range == 2) return vb::Format(p, ".00");
    if (range == 3) return vb::Format(p, ".0");
    return vb::CStr(vb::CLng(p));
}

}  // namespace

// --- Fonts -------------------------------------------------------------------------------------

void SetSectionFonts() {
    static const std::string kClasses[] = {"Tiny", "Small", "Medium", "Large", "Huge"};
    // An unrecognised size word leaves index 3, the same as "Large".
    int c = 3;
    for (int i = 0; i < 5; ++i)
        if (Pgm.FontSize_s == kClasses[i]) c = i;
    const double f = Screen.FontRatio > 0 ? Screen.FontRatio : 1;
    auto make = [&](const char* face, int tiny, bool bold) {
        platform::Font font;
        font.name = face;
        font.size = (tiny + c) * f;
        // The sizes below are those of the "Tiny" class and each class adds one: a base of 6 gives
        // 8 for "Medium", before the screen's font ratio.
        font.bold = bold;
        return font;
    };
    SectionFontSet& s = XFonts;
    s.PrintTextFont = make("Arial", 5, false);
    s.SectionTextFont = make("Arial", 6, false);
    s.SectionTitleFont = make("Arial", 7, false);
    s.SectionHeadFont = make("Arial", 9, false);
    s.PanelTitleFont = make("Arial", 8, false);
    s.SectionTinyFont = make("Arial", 4, false);
    s.SectionMiniFont = make("Arial", 3, false);
    s.SectionBoldFont = make("Arial", 6, true);
    s.SectionBoldSmallFont = make("Arial", 5, true);
    s.SectionBoldLargeFont = make("Arial", 8, true);
    s.SectionCourierFont = make("Courier New", 9, false);
}

void SelectSectionTextFont() { Fontz(Printing() ? XFonts.PrintTextFont : XFonts.SectionTextFont); }

// --- Pressure ----------------------------------------------------------------------------------

void PressureAxis() {
    SectionRenderState& x = XDraw;
    const Side s = SideSetUp();
    const float top = SectionView.TopPressure;
    const float bottom = x.BottomPressure;
    const int panels = SectionView.SectionPanels;
    // The grid-only pass draws grid lines and ticks but no text, axis line or caption.
    const bool gridOnly = x.GridOnlyPass != 0;
    const bool left = s.d == 1;
    if (!gridOnly) {
        TransY();
        MeasureX();
        Lines(s.xa, x.GraphTop, s.xa, x.GraphBottom, Fore(), 0);
        Prints(x.GraphLeft - s.o0 - 25, x.GraphTop - 1.5 * x.TextHeightX, Pgm.PressureUnits_s, Fore());
    }
    auto level = [&](double p, bool labelled, const std::string& text) {
        const double y = SectionY(p);
        // Only the left scale draws the grid, so a panel with a scale on both sides gets each line
        // once. The grid-only pass draws it even with the grid option off, though not for levels
        // under 5 mb.
        if (left && (XOpts.DrawGridTF || (gridOnly && p >= 5))) GridLine(y);
        SideTick(s, y, 60, 40);
        if (labelled && !gridOnly) SideLabel(s, y, text, 60);
    };
    struct Range {
        int id;
        double unit;
        int first, last;
        double considered;
    };
    static const Range kRanges[] = {{1, 0.001, 1, 9, 0.001}, {2, 0.01, 1, 9, 0.01}, {3, 0.1, 1, 9, 0.1},
                                    {4, 1, 1, 4, 1},         {5, 1, 5, 9, 5},        {6, 10, 1, 4, 10},
                                    {7, 10, 5, 9, 50}};
    for (const Range& r : kRanges) {
        // Each range's threshold is its own first level, so a range is taken whole or not at all:
        // a top of 10 brings in 10 to 40 and 50 to 90, a top of 20 only the latter. The cast
        // matters because 0.1f is slightly above the double 0.1 and would fail the test.
        if (!(top <= static_cast<float>(r.considered))) continue;
        for (int k = r.first; k <= r.last; ++k) {
            const double p = k * r.unit;
            if (r.id >= 5 && p < top) continue;
            if (Hidden(r.id, k, panels, top)) continue;
            level(p, Labelled(r.id, p, top), LevelText(r.id, p));
        }
    }
    int step = 100;
    if (top >= 700) step = 50;
    if (top >= 900) step = 20;
    // Comes last and overrides the steps above. A top of 950 over a bottom of 1050 spans exactly
    // 100 and keeps step 20; a top of 960 gets step 10.
    if (std::fabs(top - bottom) < 100) step = 10;
    const bool timeData = Section.Method == section::Time && !Words.DataSet_s.empty();
    // Starting from 100 whatever the top keeps the levels on round values; those outside the panel
    // are skipped.
    for (int p = 100; p <= 1050; p += step) {
        if (p < top || p > bottom) continue;
        // A time section with data ends its scale at the mean surface pressure, which may lie
        // above the panel's bottom edge.
        if (timeData && p > x.MeanSfcPress) continue;
        if (Hidden(8, p, panels, top)) continue;
        int drawn = p;
        // Thins the crowded lower end of small panels: three panels with a top of 100 and a bottom
        // of 1050 show 100 to 700, then 850 and 1000. The Hidden test comes first, so four panels
        // with a top of 50 lose 800 there and get no 850 either.
        if (panels >= 3 && top >= 50 && top <= 150) {
            if (p == 900) continue;
            if (p == 800 && bottom >= 850) drawn = 850;
        }
        level(drawn, Labelled(8, p, top), vb::CStr(drawn));
    }
    if (gridOnly) return;
    // Gives the top edge its own value, which matters for a top between the drawn levels, such as
    // 150 with step 100.
    if (top < 1000) SideLabel(s, SectionY(top), vb::CStr(top), 60);
    x.AxisX = float(s.xa);
    Lines(s.xa, x.GraphBottom, s.xa + 60 * s.d, x.GraphBottom, Fore(), 0);
    // The text is fixed and not read from BottomPressure, so it has to be kept in step with the
    // bottom used for distance sections.
    if (panels == 1 && top > 50 && Section.Method == section::Distance) SideLabel(s, x.GraphBottom, "1050", 60);
}

// --- Heights -----------------------------------------------------------------------------------

namespace {

// One rung of a step ladder: the step for a top pressure below `top` (or at it, when inclusive).
struct Rung {
    float top;
    int step;
    bool inclusive = false;
};

// The step of the first rung the top pressure reaches; `last` above all of them.
int Climb(std::initializer_list<Rung> ladder, float top, int last) {
    // The first match wins, so rungs must be listed by rising pressure; a coarser rung placed
    // later would never be reached.
    for (const Rung& r : ladder)
        if (r.inclusive ? top <= r.top : top < r.top) return r.step;
    return last;
}

}  // namespace

int MetresStep(int panels, float top) {
    // For one panel a top of 100 fails the strict first rung and takes 2000 m from the inclusive
    // one at 150, as does 150 itself; 300 gives 1000 m, and 995 passes every rung and gives 20 m.
    if (panels <= 1)
        return Climb({{100, 5000}, {150, 2000, true}, {500, 1000}, {700, 500}, {800, 200}, {950, 100}, {995, 50}},
                     top, 20);
    if (panels <= 3)
        return Climb({{0.1f, 10000}, {100, 5000}, {150, 2000, true}, {500, 1000}, {750, 500}, {900, 200}, {980, 100}},
                     top, 50);
    return Climb({{10, 10000},
                  {200, 5000},
                  {500, 2000},
                  {600, 1000},
                  {800, 500},
                  {870, 250},
                  {900, 200},
                  {970, 100},
                  {980, 50},
                  {1000, 25}},
                 top, 10);
}

// Panel counts are grouped differently from the metre ladders: one and two share a ladder here,
// while there two and three do.
int FeetStep(int panels, float top) {
    if (panels <= 2)
        return Climb({{0.1f, 20000}, {50, 10000}, {500, 5000}, {700, 2000}, {950, 500}, {990, 200}}, top, 50);
    if (panels == 3)
        return Climb({{10, 25000},
                      {200, 10000},
                      {500, 5000},
                      {700, 2000},
                      {900, 1000},
                      {950, 500},
                      {980, 100},
                      {990, 25}},
                     top, 10);
    return Climb({{0.1f, 50000},
                  {10, 25000},
                  {50, 20000},
                  {300, 10000},
                  {500, 5000},
                  {750, 2000},
                  {850, 1000},
                  {970, 500},
                  {990, 200}},
                 top, 50);
}

void HeightAxisMeters(int16_t Lastloop) {
    SectionRenderState& x = XDraw;
    const Side s = SideSetUp();
    const float top = SectionView.TopPressure;
    const int panels = SectionView.SectionPanels;
    const bool gridOnly = x.GridOnlyPass != 0;
    const bool left = s.d == 1;
    MeasureX();
    // Taking nine tenths of the top pressure carries the loop somewhat past the panel's top; the
    // test on y drops what falls outside.
    const long upper = vb::CLng(GPM(0.9f * top, 0));
    const int step = MetresStep(panels, top);
    // The ladders give steps of at least 1000 m for these tops, so the kilometre labels come out
    // whole.
    const bool km = top < 500;  // labels in kilometres below 500 mb for every panel count
    const HeightPlacer place("METER");
    for (long h = 0; h <= upper; h += step) {
        const double y = place.y(double(h));
        // Skips instead of stopping, since the first heights may lie below the bottom edge while
        // later ones are inside. The 10 units keep ticks off the top edge.
        if (y < x.GraphTop + 10 || y > x.GraphBottom) continue;
        SideTick(s, y, h % 1000 == 0 ? 60 : 30, left ? 50 : 40);
        // Matters for the 25 m step alone: 25 and 75 get a bare tick, 50 and 100 a label and a
        // grid line as well.
        if (h % 10 != 0) continue;
        if (left && (XOpts.DrawGridTF || gridOnly)) GridLine(y);
        if (!gridOnly) SideLabel(s, y, HeightText(h, km), 50);
    }
    if (gridOnly) return;
    AxisLine(s);
    std::string unit = km ? "km" : " m";
    // With merged walls the height mode joins the unit caption, and the separate text under the
    // last panel is left out.
    if (s.merged) unit += ", " + x.DrawHeightMode;
    Prints(left ? x.GraphLeft - s.o0 - 200 : x.GraphLeft - s.o0, x.GraphTop - 1.3 * x.TextHeightX, unit, Fore());
    if (Lastloop != 0 && !s.merged) HeightModeLabel(s, 250);
}

void HeightAxisFeet(int16_t Lastloop) {
    SectionRenderState& x = XDraw;
    const Side s = SideSetUp();
    const float top = SectionView.TopPressure;
    const int panels = SectionView.SectionPanels;
    const bool gridOnly = x.GridOnlyPass != 0;
    const bool left = s.d == 1;
    MeasureX();
    const long upper = vb::CLng(1.1 * GPM(top, 0) / 0.3048);
    // Holds the height with its ten percent margin, not the exact panel top. HeightAxisKmFt reads
    // this field again for its foot loop.
    x.TopHeightFt = float(upper);
    // Below 700 mb every foot step is a multiple of 1000, so dividing the labels loses nothing.
    const bool thousands = top < 700;
    const int step = FeetStep(panels, top);
    const HeightPlacer place("FEET");
    for (long h = 0; h <= upper; h += step) {
        const double y = place.y(double(h));
        if (y < x.GraphTop + 10 || y > x.GraphBottom) continue;
        if (left && (XOpts.DrawGridTF || gridOnly)) GridLine(y);
        SideTick(s, y, 60, left ? 50 : 40);
        if (!gridOnly) SideLabel(s, y, HeightText(h, thousands), 50);
    }
    if (gridOnly) return;
    AxisLine(s);
    const double ux = x.GraphLeft - s.o0 - (left ? 130 : 0) + (s.merged ? 100 : 0);
    Prints(ux, x.GraphTop - 1.25 * x.TextHeightX, thousands ? "ft" : "feet", Fore());
    if (thousands) {
        Fontz(XFonts.SectionMiniFont);
        Prints(ux + 60, x.GraphTop - x.TextHeightX, "x1000", Fore());
        // The small font serves "x1000" alone; the height mode printed next needs the text font
        // back.
        SelectSectionTextFont();
    }
    if (Lastloop != 0) HeightModeLabel(s, 300);
}

void HeightAxisKmFt(int16_t Lastloop) {
    SectionRenderState& x = XDraw;
    const float top = SectionView.TopPressure;
    const int panels = SectionView.SectionPanels;
    double X = vb::CLng(x.GraphLeft + x.base + 200);
    if (panels == 1) X -= 25;
    x.AxisX = float(X);
    long kmUpper = 0;
    if (Cfg.YGridUnits_s == "MB") {
        x.TopHeightM = float(GPM(top, 0));
        x.TopHeightFt = float(x.TopHeightM / 0.3048);
        kmUpper = vb::CLng(x.TopHeightM);
    }
    MeasureX();
    int step;
    if (panels <= 1) {
        step = top < 100 ? 500 : 100;
        if (top < 5) step = 2000;
    } else if (panels == 2) {
        step = 500;
        if (top <= 10) step = 2000;
        if (top <= 5) step = 5000;
    } else {
        step = 2000;
        if (top <= 50) step = 5000;
        if (top <= 1) step = 10000;
    }
    // These tests overrule the panel-count choice above, and the last one that holds wins: a
    // single panel with a top of 650 goes from 100 to 500 m, at 750 it gets 200 and at 850 it gets
    // 100.
    if (top >= 600) step = 500;
    if (top >= 700) step = 200;
    if (top >= 800) step = 100;
    const double span = x.BottomPressure - top;
    const HeightPlacer metres("METER");
    for (long h = 0; h <= kmUpper; h += step) {
        const double y = metres.y(double(h));
        // Heights rise through the loop, so the first one above the panel ends it, while one below
        // the bottom edge is only passed over.
        if (y < x.GraphTop + 10) break;
        if (y > x.GraphBottom) continue;
        Lines(X, y, X - 30, y, Fore(), 0);
        const auto label = [&](const std::string& text) {
            PrintRightShift(vb::CInt(X - 80), vb::CInt(y - x.TextHeightX / 2.0), text, Fore());
        };
        if (h % 1000 == 0) {
            Lines(X, y, X - 70, y, Fore(), 0);
            label(vb::Str(h / 1000));
        } else if (span < 150 && y < x.GraphBottom && h % (span < 100 ? 100 : 200) == 0) {
            // Heights between whole kilometres are labelled only in shallow panels: with a span of
            // 120 mb 400 m gets text and 500 m does not; under 100 mb every multiple of 100 m
            // does.
            label(HeightText(h, true));
        }
    }
    const int feetStep = FeetStep(panels, top);
    const long ftUpper = vb::CLng(x.TopHeightFt);
    const HeightPlacer feet("FEET");
    for (long h = 0; h <= ftUpper; h += feetStep) {
        const double y = feet.y(double(h));
        if (y < x.GraphTop + 10) break;
        if (y > x.GraphBottom) continue;
        if (panels <= 2) Lines(X, y, X + 40, y, Fore(), 0);
        // Runs over the shorter tick, so 40 units remain visible only where the scale's top is
        // below 1000 ft.
        if (x.TopHeightFt >= 1000) Lines(X, y, X + 70, y, Fore(), 0);
        Prints(X + 70, y - x.TextHeightX / 2.0, HeightText(h, true), Fore());
    }
    Lines(X, x.GraphTop, X, x.GraphBottom, Fore(), 0);
    Prints(X - 150, x.GraphTop - 1.3 * x.TextHeightX, "km", Fore());
    Prints(X - 10, x.GraphTop - 1.3 * x.TextHeightX, "ft", Fore());
    Fontz(XFonts.SectionMiniFont);
    Prints(X + 45, x.GraphTop - x.TextHeightX, "x1000", Fore());
    if (Lastloop != 0) {
        Fontz(XFonts.SectionTextFont);
        if (x.GraphBottom >= 4001) Prints(X - 55, x.GraphBottom + 40, x.DrawHeightMode, Fore());
    }
}

namespace {
// A scale word other than these four draws nothing, which leaves that side without an axis.
void AxisByScale(const std::string& scale, int16_t lastloop) {
    if (scale == "mb") PressureAxis();
    else if (scale == "km") HeightAxisMeters(lastloop);
    else if (scale == "ft") HeightAxisFeet(lastloop);
    else if (scale == "km/ft") HeightAxisKmFt(lastloop);
}
}  // namespace

void SectionSideAxis(int16_t panel) {
    SectionRenderState& x = XDraw;
    // Panels 1 to 3 lend their edges to GraphTop and GraphBottom for the length of this call; any
    // other number draws with the current ones. Both are put back at the end because the section's
    // other drawing reads the same fields.
    const int keptTop = x.GraphTop, keptBottom = x.GraphBottom;
    if (panel >= 1 && panel <= 3) {
        x.GraphTop = x.PanelTop[size_t(panel)];
        x.GraphBottom = x.PanelBottom[size_t(panel)];
    }
    SectionScale scale;
    // Paints the background colour beside the panel's right edge, so it has to come before the
    // scales or it would cover the new right one.
    Lines(x.GraphLeft + x.base + 5, x.GraphTop - 60, x.GraphLeft + x.base + 400, x.GraphBottom + 40, Back(), 2);
    SelectSectionTextFont();
    Words.MSG = "left";
    // Passing 0 for the last-panel flag keeps the height mode text under the graph from being
    // printed here.
    AxisByScale(XOpts.LeftScale_s, 0);
    // Words.MSG is still "right" on return; code that needs the left side afterwards must set it
    // again.
    Words.MSG = "right";
    AxisByScale(XOpts.RightScale_s, 0);
    x.GraphTop = keptTop;
    x.GraphBottom = keptBottom;
}

}  // namespace velt
