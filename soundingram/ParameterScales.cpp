/*
 * Turns the current analysis's values into a horizontal axis and draws it, in two passes chosen by
 * GramNow.CurPass. The scaling pass reduces the values to a minimum and a maximum, picks tick
 * intervals, widens the ends to whole steps and stores them. The drawing pass takes those ends, or
 * manual ones, picks the intervals afresh and draws. Both run SetInterval before ScaleStep, which
 * divides the width by the step SetInterval left in GramNow. That state describes one analysis at
 * a time, so valid ends must be in place before drawing.
 */
#include "soundingram/ParameterScales.h"

#include <algorithm>
#include <string>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "soundingram/GramState.h"

namespace velt::gram {

namespace {

constexpr int kGridGrey = 20;

// The bound is exclusive and the last matching row wins, so rows must stand in rising order of
// above. In one panel a range of exactly 10 matches no row and keeps the default 1 and 0.1; a
// range of 60 passes 10, 20 and 50 and ends with 10 and 2.
struct Steps {
    long above;
    double major, minor;
};
// The tick intervals by the rounded range: every row whose bound the range exceeds overrides
// the ones before it.
constexpr Steps kOnePanel[] = {{10, 1, 0.5},     {20, 5, 1},       {50, 10, 2},       {100, 20, 5},
                               {300, 50, 10},    {500, 100, 25},   {2000, 500, 100},  {5000, 1000, 250}};
constexpr Steps kTwoPanels[] = {{10, 2, 0.5},     {20, 5, 1},        {50, 10, 5},       {100, 20, 10},
                                {200, 50, 25},    {300, 100, 25},    {400, 100, 50},    {500, 200, 50},
                                {1000, 250, 50},  {2000, 500, 250},  {5000, 1000, 500}, {8000, 2000, 1000}};
// Narrower panels need wider steps: a range of 60 gets a major step of 20 here, but 10 in the
// other two tables.
constexpr Steps kThreePanels[] = {{6, 2, 0.5},      {25, 10, 2},       {50, 20, 5},       {100, 25, 5},
                                  {200, 50, 25},    {300, 100, 25},    {400, 100, 50},    {500, 200, 50},
                                  {2000, 500, 250}, {5000, 1000, 500}, {8000, 2000, 1000}};

bool Active() { return Modes.SoundingramMode != 0; }
long LineColor() { return Draw.ForeColorNum; }

// Integer quotient of two numbers made whole first, as the original's "\" gives it.
long Quotient(double a, double b) {
    // CLng rounds halves to even, so a step of 0.5 becomes 0 and raises the error, which GridGData
    // catches. The division itself cuts toward zero.
    const long d = vb::CLng(b);
    if (d == 0) vb::Raise(vb::err::DivisionByZero, "scale step");
    return vb::CLng(a) / d;
}

// Sets the steps and may also move the ends through mx and mn, so callers must go on with the
// changed values. The ends are settled first, then the table is applied, then the exceptions by
// name override it.
void SetInterval(double& mx, double& mn, bool drawing) {
    SoundingramState& g = GramNow;
    g.MajorStep = 1;
    g.MinorStep = 0.1;
    const std::string& name = g.CurItemName;
    if (name.rfind("RH", 0) == 0) mn = 0;
    // An Omega range that rounds to 0 or 1 gets a fixed end: 0.2 to 0.6 becomes -1 to 0.6, while
    // -0.4 to 0 becomes -0.4 to 1.
    if (name == "Omega" && vb::CLng(mx - mn) <= 1) {
        if (mx != 0) mn = -1;
        else mx = 1;
    }
    if (name == "LW" && mx == 0) mx = 0.01;
    if (mx == mn) mx += 1;
    const double exact = mx - mn;
    const long R = vb::CLng(exact);
    const int panels = Gram.GramPanels;
    auto apply = [&](const auto& table) {
        for (const Steps& s : table)
            if (R > s.above) g.MajorStep = s.major, g.MinorStep = s.minor;
    };
    if (panels <= 1) apply(kOnePanel);
    else if (panels == 2) apply(kTwoPanels);
    else apply(kThreePanels);

    // The rounded R cannot tell 0.05 from 0.4, so LW in two or three panels goes by the exact
    // range: 0.05 gives a major step of 0.01, 0.6 gives 0.1 and 1.4 gives 0.5. In one panel LW
    // takes 0.01 at any range.
    if (panels <= 1) {
        if (name == "LW" || (Gram.GramSoundings == -1 && exact < 0.1)) g.MajorStep = 0.01, g.MinorStep = 0.001;
    } else if (name == "LW") {
        const double smallest = panels == 2 ? 0.001 : 0.005;
        if (exact > 0 && exact < 0.1) g.MajorStep = 0.01, g.MinorStep = smallest;
        else if (exact <= 1) g.MajorStep = 0.1, g.MinorStep = 0.01;
        else g.MajorStep = 0.5, g.MinorStep = 0.1;
    } else if (panels >= 3 && name.empty() && R == 0 && exact > 0 && exact < 0.1) {
        g.MajorStep = 0.01, g.MinorStep = 0.005;
    }
    // Directions are drawn on the full circle, whatever the data covers. The scaling pass hands in
    // false, so the ends it stores still follow the data.
    if (drawing && (name == "DIR" || (name == "Speed" && g.CurIsDirection == -1))) {
        g.MajorStep = 90;
        g.MinorStep = 22.5;
        mn = 0;
        mx = 360;
    }
}

// Rounds the range to a whole number of major steps and spreads it over the width. For 0 to 10
// with steps 5 and 1 and a width of 1000: two intervals, three major ticks 500 apart, XScale 100
// and MinorCount 10.
void ScaleStep(double mn, double mx, double width) {
    SoundingramState& g = GramNow;
    double span = mx - mn;
    if (span == 0) span = mx;
    if (span == 0) span = 1;
    long n = vb::CLng(span / g.MajorStep);
    span = n * g.MajorStep;
    // A single interval would give ticks at the two ends alone, so the step is cut to a tenth: 0
    // to 1 by 1 becomes ten intervals of 0.1 and eleven ticks. A second call then finds ten
    // intervals and leaves the step as it is.
    if (n == 1) {
        g.MajorStep /= 10;
        n = vb::CLng(span / g.MajorStep);
    }
    g.MajorCount = n + 1;
    g.MajorSpacing = vb::Div(width * g.MajorStep, span);
    g.XScale = vb::Div(width, span);
    g.MinorCount = vb::CLng(span / g.MinorStep);
    if (Active()) {
        g.GramXScale = g.XScale;
    } else {
        if (Screen.ws <= 1.3 && g.MajorStep <= 0.001) {
            // Ten intervals of 0.001 become five of 0.002, hence six ticks at double spacing.
            g.MajorStep = 0.002;
            g.MajorCount = 6;
            g.MajorSpacing *= 2;
            g.MinorStep = 0;
        }
        g.Side.XScale = g.XScale;
        g.Side.MinorStep = g.MinorStep;
        g.Side.MinorCount = g.MinorCount;
        g.Side.MajorStep = g.MajorStep;
    }
}

// The ends extended to whole steps: the first step at or above the maximum counted up from
// -1000 steps, the first at or below the minimum counted down from +1000 steps (by hundredths
// of a step below 1). The ends are single-precision data scaled in single precision: 0.05 held
// as a 32-bit value is five hundredths, not a little more, and keeps its axis end.
void Extend(double& mx, double& mn) {
    const double step = GramNow.MajorStep;
    const double k = step < 1 ? 100 : 1;
    const double s = step * k;
    const double high = static_cast<float>(mx * k), low = static_cast<float>(mn * k);
    bool found = false;
    double v = -1000 * s;
    // Step 5 takes a maximum of 17 up to 20 and a minimum of 3 down to 0. Step 0.1 is counted as
    // 10 hundredths, so 0.234 is compared as 23.4, stops at 30 and comes back as 0.3.
    for (int i = 0; i < 2000 && !found; ++i) {
        v += s;
        if (v >= high) found = true;
    }
    // A maximum beyond 1000 steps is not reached by the loop and is worked out by division: with
    // step 1, 1013.4 gives 1014.
    if (found) mx = v / k;
    else mx = (mx > 0 ? Quotient(mx + step, step) : Quotient(mx, step)) * step;
    found = false;
    v = 1000 * s;
    for (int i = 0; i < 2000 && !found; ++i) {
        v -= s;
        if (v <= low) found = true;
    }
    if (found) mn = v / k;
    else mn = (mn >= 0 ? Quotient(mn, step) : Quotient(mn - step, step)) * step;
}

void ScalingPass() {
    SoundingramState& g = GramNow;
    double mx = -999, mn = 999;
    for (long i = 1; i <= g.GramValues.ubound(); ++i) {
        const float v = g.GramValues(i);
        if (v > kGramMissing && g.GramLevels(i) >= Cfg.MBLimit) {
            mx = std::max<double>(mx, v);
            mn = std::min<double>(mn, v);
        }
    }
    const long id = g.CurItemId;
    const auto& fixed = GramScale;
    // Fixed ends replace the data's when a single sounding is shown and the flag for this id is 0.
    // They still pass through SetInterval and Extend: in one panel, 0 to 17 gets step 5 and ends
    // at 20.
    if (Active() && Gram.GramSoundings == 1 && fixed.GramAutoScale.allocated() && id >= 0 &&
        id <= fixed.GramAutoScale.ubound() && fixed.GramAutoScale(id) == 0) {
        mn = fixed.GramFixedScale(0, id);
        mx = fixed.GramFixedScale(1, id);
    }
    const bool outside = !Active();
    const int16_t width = Layout.DiagWidth;
    if (outside) {
        Gram.GramPanels = 3;
        Layout.DiagWidth = static_cast<int16_t>(vb::CInt(g.SideBoxRight - g.SideBoxLeft));
        g.CurItemName = Words.OtherMSG == "LW"      ? "LW"
                        : Words.OtherMSG == "Omega" ? "Omega"
                        : Words.MSG.rfind("RH", 0) == 0 ? "RH"
                                                        : "";
        Words.OtherMSG.clear();
    }
    // Puts DiagWidth back on every way out, also when a run-time error leaves the pass halfway.
    struct Restore {
        bool on;
        int16_t w;
        ~Restore() {
            if (on) Layout.DiagWidth = w;
        }
    } restore{outside, width};
    SetInterval(mx, mn, false);
    Extend(mx, mn);
    if (!outside) {
        g.GramXMin = static_cast<float>(mn);
        g.GramXMax = static_cast<float>(mx);
    } else {
        // Set after Extend, so a wind direction keeps exactly 0 to 360 with its own steps.
        if (Words.MSG.rfind("Wind Di", 0) == 0) {
            mn = 0;
            mx = 360;
            g.MajorStep = 90;
            g.MinorStep = 45;
        }
        g.Side.min = mn;
        g.Side.max = mx;
    }
    ScaleStep(mn, mx, Layout.DiagWidth);
}

std::string TickLabel(double value) {
    const SoundingramState& g = GramNow;
    // The masks serve axes that start at 0, and the last one that fits wins: with a maximum of
    // 0.05 the tick at 0.02 reads ".02".
    if (g.GramXMin != 0) return vb::Trim(vb::Str(value));
    std::string mask;
    if (g.GramXMax <= 1) mask = "0.0";
    if (g.GramXMax <= 0.1) mask = ".00";
    if (g.GramXMax <= 0.01) mask = ".000";
    return mask.empty() ? vb::Trim(vb::Str(value)) : vb::Format(value, mask);
}

void DrawingPass() {
    SoundingramState& g = GramNow;
    const SoundingramSettings& o = Gram;
    if (g.ManualXMax > kNoManualScale) {
        g.GramXMax = g.ManualXMax;
        g.GramXMin = g.ManualXMin;
    }
    double mx = g.GramXMax, mn = g.GramXMin;
    SetInterval(mx, mn, true);
    g.GramXMax = static_cast<float>(mx);
    g.GramXMin = static_cast<float>(mn);
    // Sets the scale even if the empty title ends the pass below. It is run again once DiagWidth
    // holds this panel's own width.
    ScaleStep(mn, mx, Layout.DiagWidth);
    if (o.GramSoundings == -1) {
        g.CurPanel = 1;
        g.CurSlot = 1;
        g.CurCode = o.GramItems(1, 1);
        g.CurItemTitle = g.A_s;
        g.CurItemName = Words.MSG;
    }
    if (g.CurItemTitle.empty()) return;
    ColorSet(kGridGrey);
    if (o.GramPanels >= 2) {
        Layout.DiagLeft = static_cast<int16_t>(vb::CInt(g.PanelLeft(g.CurPanel)));
        Layout.DiagWidth = static_cast<int16_t>(vb::CInt(g.PanelWidth(g.CurPanel)));
    } else {
        Layout.DiagLeft = static_cast<int16_t>(vb::CInt(g.BoxLeft));
        Layout.DiagWidth = static_cast<int16_t>(vb::CInt(g.BoxWidth));
    }
    ScaleStep(mn, mx, Layout.DiagWidth);

    const double left = Layout.DiagLeft, top = Layout.DiagTop, bottom = Layout.DiagBottom;
    const double dy = Modes.CustomViewMode ? 80 : 0;
    const bool first = g.CurSlot == 1 || g.CurDifference != 0;
    const bool sharing = (g.CurSlot == 2 && g.CurShare2 == -1 && !g.CurDifference) || (g.CurSlot == 3 && g.CurShare3 == -1);
    // The option places #2, and #3 takes the opposite side: with "bottom", #2 goes on the extra
    // line and #3 on top. #3 also goes on top when #2 shares the first axis and leaves that edge
    // free.
    const bool topByOptions = (o.GramAxis2Place_s == "top" && g.CurSlot == 2) ||
                              (o.GramAxis2Place_s == "bottom" && g.CurSlot == 3) || (g.CurSlot == 3 && g.CurShare2 == -1);
    const bool topPlaced = !first && (topByOptions || o.GramSoundings > 2);
    const double extraY = bottom + 400 + dy;
    if (!sharing) {
        bool extraUsed = false;
        for (long i = 1; i <= g.MinorCount; ++i) {
            const double x = left + (i - 1) * g.MinorStep * g.XScale;
            if (first) Lines(x, bottom, x, bottom - 35, LineColor(), 0);
            else if (topPlaced) Lines(x, top, x, top + 35, LineColor(), 0);
            else Lines(x, extraY, x, extraY - 35, LineColor(), 0), extraUsed = true;
        }
        for (long i = 1; i <= g.MajorCount; ++i) {
            const double x = left + (i - 1) * g.MajorSpacing;
            const std::string label = TickLabel(g.GramXMin + (i - 1) * g.MajorStep);
            // Centres the label by taking 20 units as half a character: "250" starts 60 to the
            // left of its tick.
            const double lx = x - 20.0 * static_cast<double>(label.size());
            if (first) {
                if (o.GramVGrid == -1) Lines(x, top, x, bottom, kGridGrey, 0);
                Lines(x, bottom, x, bottom - 60, LineColor(), 0);
                Prints(lx, bottom + 40, label, LineColor());
            } else if (topPlaced) {
                Lines(x, top, x, top + 60, LineColor(), 0);
                if (i != 1 && i != g.MajorCount) Prints(lx, top - 120, label, LineColor());
            } else {
                Lines(x, extraY, x, extraY - 60, LineColor(), 0);
                Prints(lx, extraY + 50, label, LineColor());
                extraUsed = true;
            }
        }
        if (extraUsed) Lines(left, extraY, left + Layout.DiagWidth, extraY, LineColor(), 0);
    }

    // The title and its place.
    g.TitleX = vb::CLng(left + Layout.DiagWidth / 2.0);
    if (o.GramSoundings > 1 && o.GramCompare == 2) g.TitleX -= 150;
    // Titles of analyses that share the first axis stack below it in rows of 150; one with its own
    // axis below the panel goes under that axis, at 570 against 400. CurAxisTop records that a
    // title stands above the panel.
    if (first) g.TitleY = vb::CLng(bottom + 150);
    else if (g.CurSlot == 2 && g.CurShare2 == -1) g.TitleY = vb::CLng(bottom + 300);
    else if (g.CurSlot == 3 && g.CurShare3 == -1) g.TitleY = vb::CLng(bottom + 450);
    else if (topByOptions) g.TitleY = vb::CLng(top - 250), g.CurAxisTop = -1;
    else g.TitleY = vb::CLng(bottom + 570);
    // y grows downward, so this moves the titles below the box by the same 80 as the extra axis
    // and leaves those above it.
    if (Modes.CustomViewMode && g.TitleY > bottom) g.TitleY += 80;

    const std::string title = g.CurDifference ? g.CurItemName : g.CurItemTitle;
    const bool velt = o.GramPanels == 2 && o.GramCompare == 2;
    if (o.GramSoundings == -1 || o.GramSoundings == 1 || g.CurSlot == 1 || velt || g.CurDifference) {
        const int16_t leftEdge =
            CenterText(title, static_cast<int16_t>(g.TitleX), static_cast<int16_t>(g.TitleY), LineColor());
        if (title.rfind("...", 0) == 0) {
            // The mark of a difference curve at the title's left end.
            const double h = PrintSizer(title).Height;
            const double y = g.TitleY + 0.75 * h;
            const double x0 = leftEdge - 100.0;
            PenWidth(2, 2);
            Lines(x0, y, x0 + 80, y, LineColor(), 0);
            // Linex is given an end point alone and continues from the tip of the shaft just
            // drawn, so nothing may be drawn between the two.
            Linex(x0 + 60, y - 20, LineColor());
            Lines(x0 + 80, y, x0 + 60, y + 20, LineColor(), 0);
            PenWidth(g.LineWidthAdd + 1, 1);
        }
    }
    // The sample's colour depends on the parameter code alone, so it could not tell several
    // soundings in one box apart.
    const bool severalInOne = o.GramSoundings > 1 && (o.GramPanels == 1 || o.GramCompare == 1);
    if (!title.empty() && !severalInOne) {
        const int w = Styles.ProfileWidth(g.CurCode);
        PenWidth(o.GramSoundings == -1 ? 4 : w + g.LineWidthAdd, 4 * w);
        const TextSize t = PrintSizer(title);
        double x = g.TitleX + (t.Width / 2 + 30) * (Printing() ? 1 : Screen.ws);
        double y = g.TitleY + t.Height / 2;
        Lines(x, y, x + 300, y, -static_cast<long>(Styles.ProfileColor(g.CurCode)), 0);
        PenWidth(g.LineWidthAdd + 1, 1);
    }
}

}  // namespace

void GridGData(int16_t mode) {
    SoundingramState& g = GramNow;
    if (mode == 1) {
        g.CurPass = 1;
        g.CurAxisTop = 0;
    }
    // The scanner overrides mode 1 as well: 999 is not 1, so the call goes to DrawingPass.
    if (Gram.GramSoundings == -1) {
        g.CurPass = 999;
        mode = 0;
    }
    try {
        if (g.CurPass == 1) ScalingPass();
        else DrawingPass();
    } catch (const vb::RuntimeError&) {
        // Nothing is reported; what was drawn stays.
    }
}

}  // namespace velt::gram
