/*
 * Paints a section's grid as coloured cells and draws the colour bar with its labels. Colorize
 * leads: it settles the value range through FillRange, colours the cells with FillColorCode, then
 * has DrawBar and BarLabels draw the legend; in WindOnly mode it draws the legend alone. The
 * SectionColorFill passed in carries the input, the optional callbacks and the results, and its
 * gradient may be changed on the way. Before painting, the grid goes to a work file that
 * ReadQuickColor can load again. DefaultColorBarSet or SectionColorBarSet can fill the gradient,
 * which has to be ready before Colorize runs.
 */
#include "xsection/SectionColorize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DateTexts.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Gradients.h"
#include "platform/Prompts.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionIntervals.h"

namespace velt {
namespace {

namespace st = platform::style;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Round(double v) { return vb::RoundEven(v); }

bool OneOf(std::string_view gx, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), gx) != codes.end();
}

void Check(const std::string& text) { LogCheck("CrossSection/Colorize:" + text); }

// The callbacks are optional, and calling an empty std::function would throw.
void Call(const std::function<void()>& f) {
    if (f) f();
}

// The lists are static, so the returned pointer stays valid. nullptr sends BarLabels on to numeric
// labels.
const std::vector<std::string_view>* CategoryBarLabels(std::string_view gx) {
    static const std::vector<std::string_view> cat = {"None", "LGT", "L-M", "MDT", "M-S", "SVR", "S-X", "XTR"};
    static const std::vector<std::string_view> wave = {"None", "LGT", "L-M", "M-S", "SVR"};
    static const std::vector<std::string_view> llws = {"None", "LGT", "MDT", "STR", "SVR"};
    static const std::vector<std::string_view> ice = {"None", "TRC", "LGT", "MDT", "SVR"};
    static const std::vector<std::string_view> clds = {"Clear", "FEW", "SCT", "BKN", "OVC"};
    static const std::vector<std::string_view> inv = {"Sub.", "Frnt"};
    static const std::vector<std::string_view> frnt = {"Cold", "Warm"};
    if (gx == "CAT" || gx == "HiCAT") return &cat;
    if (gx == "WAVE") return &wave;
    if (gx == "LLWS") return &llws;
    if (gx == "ICE" || gx == "CBI") return &ice;
    if (gx == "CLDS") return &clds;
    if (gx == "INV") return &inv;
    if (gx == "FRNT") return &frnt;
    return nullptr;
}

int LabelCountOf(const SectionColorFill& f) {
    const std::string_view gx = f.GX_s;
    if (OneOf(gx, {"TMP", "DVAL", "PT", "EPT", "EPTice", "dEPT", "WET", "DPD", "RHw", "RHi", "MIX", "PW", "LWC",
                   "DEN", "WND", "XWND", "UWND", "VWND", "WWND", "WAVE", "LLWS", "ICE", "CBI", "REFN", "REFK", "CLDS",
                   "Liquid Water", "Vapor Density", "Abs. Humidity", "Absolute Humidity"}))
        return 5;
    // Extra quantities get five labels as well. An empty name is passed over so that it cannot
    // match an empty GX_s.
    for (const std::string& name : f.ExtraNames)
        if (!name.empty() && name == gx) return 5;
    if (gx == "FRNT" || gx == "INV") return 2;
    return 8;
}

// A bar value in its shortest decimal text of up to 15 digits, without a zero before the point.
std::string LogLabelText(double w) {
    char buf[64];
    // Fifteen digits hide the error of repeated adding: 0.1 added three times prints as 0.3 and
    // becomes ".3". BarLabels compares this text with its skip lists, so both must keep the same
    // form.
    std::snprintf(buf, sizeof buf, "%.15g", w);
    std::string s = buf;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return s;
}

// y grows downwards, so y1 is the top edge and y2 the bottom.
struct Bar {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool vertical = false;
};

void DrawBar(SectionColorFill& f, const Bar& b) {
    const SectionGradient& g = f.Gradient;
    const int fore = f.DiagramForeColor;
    // Colours run from the bottom up in a vertical bar and from left to right in a flat one, in
    // strips one unit wide. With x1 = 1000, x2 = 5000 and 100 colours, span is 4001 and x = 3000
    // gets colour 50. Table colours are passed negated, as in FillColorCode.
    if (b.vertical) {
        Lines(b.x1 - 10, b.y1 - 150, b.x2 + 320, b.y2, f.DiagramBackColor, 2);
        const double span = std::fabs(Round(b.y1 - b.y2) + 1);
        for (double y = b.y2 - 1; y >= b.y1 + 1; --y) {
            const int idx = int(Round(std::fabs(b.y2 - y) * g.ColorCount / span));
            Lines(b.x1, y, b.x2, y + 1, -g.ColorTable[size_t(std::clamp(idx, 0, 1000))], 2);
        }
    } else {
        const double span = Round(b.x2 - b.x1) + 1;
        for (double x = b.x1 + 1; x <= b.x2 - 1; ++x) {
            const int idx = int(Round(std::fabs(b.x1 - x) * g.ColorCount / span));
            Lines(x, b.y1, x + 1, b.y1 + 100, -g.ColorTable[size_t(std::clamp(idx, 0, 1000))], 2);
        }
    }
    Lines(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y1 - 1, fore, 0);
    // Linex takes just an end point and carries on from the line before, so the calls that make
    // the frame must keep their order.
    Linex(b.x2 + 1, b.y2 + 1, fore);
    Linex(b.x1 - 1, b.y2 + 1, fore);
    Linex(b.x1 - 1, b.y1 - 1, fore);
    // The strip for the labels is cleared here, so DrawBar must run before BarLabels.
    if (b.vertical)
        Lines(b.x2 + 20, b.y1 - 70, b.x2 + 250, b.y2 + 70, f.DiagramBackColor, 2);
    else
        Lines(b.x1 - 150, b.y2 + 10, b.x2 + 150, f.Area.GraphTop - 10, f.DiagramBackColor, 2);
    const double perCol = f.Area.base / f.Area.iMax;
    f.BarTitleX = int(Round(b.x1 + (b.x2 - b.x1 + perCol) / 2));
    f.BarTitleY = int(Round(b.y1 - PrintSizer("x").Height - 70));
    f.BarDrawn = true;
    TransY();
}

std::string NumericPattern(const SectionColorFill& f, float step, float range) {
    // A manual scale takes its decimals from the step. Otherwise the width of the range decides:
    // 30 gives whole numbers, 12 one decimal and 3 two.
    if (f.Gradient.ScaleAdjust == 1) {
        switch (DecimalCount(step)) {
        case 0: return "###0";
        case 1: return "##0.0";
        case 2: return "#0.00";
        case 3: return "0.000";
        default: return "0.0000";
        }
    }
    if (range >= 20) return "###0";
    if (range <= 0.1f) return "####.000";
    if (range > 5) return "###0.0";
    return "###0.00";
}

void BarLabels(SectionColorFill& f, const Bar& b, float low, float high) {
    const std::string_view gx = f.GX_s;
    if (OneOf(gx, {"LIGHT", "TRAIL", "DUCT", "FOG"})) return;
    const SectionGradient& g = f.Gradient;
    const SectionDrawArea& a = f.Area;
    int count = LabelCountOf(f);
    // A limited PVU range gets about one label per unit, so 0 to 6 has 7. A range of 2 or less has
    // 5, which makes half units for 0 to 2.
    if (gx == "PVU" && f.PVULimit) {
        f.MaxK = float(Round(f.MaxK));
        const float d = f.MaxK - f.MinK;
        count = d <= 2 ? 5 : d == 3 ? 4 : int(Round(d + 1));
    }
    float step;
    // A manual linear scale sets its own count: 0 to 50 by 10 gives 6 labels. Otherwise the count
    // is given and the step follows: 0 to 70 with 8 labels gives steps of 10.
    if (g.ScaleAdjust == 1 && g.LogScale == 0) {
        count = int(Round((g.ScaleMax - g.ScaleMin) / g.ScaleInterval + 1));
        step = g.ScaleInterval;
    } else {
        step = (high - low) / float(count - 1);
    }
    // An interval much wider than the scale, such as 30 on a range of 10, rounds to a single
    // label, and the spacing below would then divide by zero.
    if (count < 2) return;
    const double x0 = Round(a.GraphLeft + 499), x1 = Round(a.GraphLeft + a.base - 499);
    const double perCol = a.base / a.iMax;
    const double s = (x1 + perCol - x0) / (count - 1);
    // Positions start at index 1. They are worked out along the flat bar even for a vertical one,
    // where place turns them into a fraction of its height.
    f.BarLabelX.assign(size_t(count) + 1, 0);
    for (int n = 1; n <= count; ++n) f.BarLabelX[size_t(n)] = int(Round((n - 1) * s + x0));
    f.BarLabelY = a.GraphTop - 185;
    Fontz(platform::Font{"Arial", 8});
    const int fore = f.DiagramForeColor;
    auto place = [&](int k, int loop, const std::string& text) {
        if (!b.vertical) {
            CenterText(text, int16_t(f.BarLabelX[size_t(k)]), int16_t(f.BarLabelY), fore);
            return;
        }
        const double x = Round(b.x2 + 16) + 25;
        const double fr = (f.BarLabelX[size_t(k)] - x0) / (x1 - x0);
        double y = (b.y2 + 1) - fr * ((b.y2 + 1) - (b.y1 - 1) - 20);
        if (loop == count - 1) y += 25;
        Prints(x, y - 50, text, fore);
    };
    if (const auto* words = CategoryBarLabels(gx); words && OneOf(gx, {"FRNT", "INV", "CAT", "HiCAT", "WAVE", "LLWS",
                                                                        "CLDS", "ICE", "CBI"})) {
        // The loop stops at the shorter of the label count and the word list, so it cannot read
        // past the words.
        for (int k = 1; k <= count && size_t(k) <= words->size(); ++k) place(k, k, std::string((*words)[size_t(k - 1)]));
        return;
    }
    if (g.LogScale != 1) {
        const std::string pattern = NumericPattern(f, step, high - low);
        for (int k = 1; k <= count; ++k) {
            float v = low + float(k - 1) * step;
            // Omega labels change sign to go with FillColorCode, which reverses the colours. In a
            // range of -8 to 8 a cell of 4 takes the colour a quarter of the way along the bar,
            // where the value is -4 and the label therefore reads 4.
            if (gx == "Omega") v = -v;
            place(k, k - 1, vb::Format(v, pattern));
            // The unit is written once, with the first label, above a vertical bar. Without
            // GetNames it is an empty text.
            if (k == 1 && b.vertical) {
                const std::string unit = f.GetNames ? f.GetNames(f.ParamIndex).second : std::string();
                f.TextHeightX = PrintSizer("x").Height;
                f.BarUnitText = unit;
                Prints(Round(b.x2 + 16) + 25 - 150, a.GraphTop - 1.2 * f.TextHeightX, unit, fore);
            }
        }
        return;
    }
    // On a log scale a value lies at log(mult * w) / log(steps) of the bar's length, with the same
    // mult and steps as in ColorIndex. For ScaleMin .01, ScaleMax 10 and dec 2, mult is 100 and
    // steps 1000, so 1 lies at two thirds and 10 at the end.
    const int dec = DecimalCount(g.ScaleMin);
    const double mult = std::pow(10.0, dec);
    const double steps = double(g.ScaleMax) * mult - mult * g.ScaleMin + 1;
    const int top = g.ScaleMax == 1 ? 1 : 0;
    static const std::vector<std::string> skipFew = {"9", "7", ".9", ".7", ".09", ".07", ".009", ".007", ".0009", ".0007"};
    static const std::vector<std::string> skipMany = {"9",   "8",   "6",   "4",   ".9",   ".8",   ".6",
                                                      ".4",  ".09", ".08", ".06", ".04",  ".009", ".008",
                                                      ".006", ".004", ".0009", ".0008", ".0006", ".0004"};
    static const std::vector<std::string> decades = {"10", "1", ".1", ".01", ".001", ".0001"};
    auto in = [](const std::vector<std::string>& v, const std::string& t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    // One pass of e covers a decade in equal steps: e = 2 runs from .01 to .1. With ScaleMax 1 the
    // passes end at e = 1, whose last value is 1; otherwise e = 0 adds 1 to 10.
    for (int e = dec; e >= top; --e) {
        double w = 0;
        for (int n = 1; n <= 10; ++n) {
            w += 1 / std::pow(10.0, e);
            const double fr = std::log(mult * w) / std::log(steps);
            const std::string text = LogLabelText(w);
            bool shown;
            // Ticks are drawn for every step, but the texts thin out as room shrinks. Several
            // panels keep the powers of ten, two or three decades drop the 7s and 9s, and four or
            // more drop the 4s, 6s, 8s and 9s.
            if (f.SectionPanels > 1) {
                shown = (n == 10 && e == 1) || in(decades, text);
            } else if (dec - top == 1 || dec - top == 2) {
                shown = !in(skipFew, text);
            } else if (dec - top >= 3) {
                shown = !in(skipMany, text);
            } else {
                shown = true;
            }
            if (b.vertical) {
                const double yt = Round(b.y2) - fr * Round(b.y2 - b.y1);
                Lines(Round(b.x2), yt, Round(b.x2) + 20, yt, 0, 0);
                if (shown) Prints(Round(b.x2) + 30, yt - 50, text, 0);
            } else {
                const double xt = fr * Round(b.x2 - b.x1) + Round(b.x1);
                Lines(xt, Round(b.y2), xt, Round(b.y2) + 20, 0, 0);
                if (shown) CenterText(text, int16_t(xt), int16_t(f.BarLabelY), 0);
            }
        }
    }
}

void WriteQuickColor(const SectionColorFill& f) {
    // The order written here is the file's format: name, four range values, two sizes, then the
    // grid with j running fastest. ReadQuickColor reads in the same order, so the two must change
    // together. f.Grid must be set.
    const SectionGrid& g = *f.Grid;
    std::string out = "\"" + f.GX_s + "\"," + WorkFileNumber(f.MaxK) + "," + WorkFileNumber(f.MinK) + "," +
                      WorkFileNumber(f.MaxC) + "," + WorkFileNumber(f.MinC) + "\r\n";
    out += std::to_string(g.iMax()) + "," + std::to_string(g.jMax()) + "\r\n";
    out.reserve(out.size() + size_t(g.iMax()) * size_t(g.jMax()) * 12);
    for (int i = 1; i <= g.iMax(); ++i)
        for (int j = 1; j <= g.jMax(); ++j) {
            out += WorkFileNumber(g(i, j));
            out += "\r\n";
        }
    vb::WriteFileAtomic(QuickColorPath(), out);
}

}  // namespace

void DefaultColorBarSet(SectionGradient& g, std::string_view, int) {
    g = SectionGradient{};
    // Blue, cyan, green, yellow, red at equal steps.
    static const int stops[5][3] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    for (int k = 0; k <= 1000; ++k) {
        // t counts in spans between two stops: k = 125 is halfway from blue to cyan, where green
        // is 127.5 and rounds to 128. The cap of 3 makes k = 1000 the end of the last span, since
        // a further span would read past stops.
        const double t = k / 250.0;
        const int s = std::min(3, int(t));
        const double u = t - s;
        int rgb[3];
        for (int n = 0; n < 3; ++n) rgb[n] = int(Round(stops[s][n] + (stops[s + 1][n] - stops[s][n]) * u));
        // Red is in the low byte, as in a VB colour, so 0, 128, 255 is stored as 16744448.
        g.ColorTable[size_t(k)] = rgb[0] + 256L * rgb[1] + 65536L * rgb[2];
    }
}

void SectionGradientItems() {
    auto& items = Gradient.GradientItems;
    // ubound is the last index and not a count, so the loops include it.
    const long last = XStore.XGradient_s.ubound();
    items.redim(last);
    for (long c = 0; c <= last; ++c) items(c) = XStore.XGradient_s(c);
}

void SectionColorBarSet(SectionGradient& g, std::string_view kind, int paramCode, bool unattended) {
    SectionGradientItems();
    // ColorBarSet works on the shared Gradient, so the result is copied into g at once and g keeps
    // it when Gradient next changes.
    ColorBarSet(kind, static_cast<int16_t>(paramCode), unattended);
    const GradientState& s = Gradient;
    g = SectionGradient{};
    for (long k = 0; k <= 1000; ++k) g.ColorTable[size_t(k)] = s.GradientColors(k);
    g.ColorCount = s.ColorCount;
    g.ScaleAdjust = s.ManualScale;
    g.ScaleMin = s.ScaleMin;
    g.ScaleMax = s.ScaleMax;
    g.ScaleInterval = s.ScaleInterval;
    g.AutoBalance = s.AutoBalance;
    g.LogScale = s.LogScale;
}

int ColorIndex(const SectionGradient& g, float v, float low, float high) {
    // Values outside the range take the colour at its nearer end. On a linear range of 0 to 50
    // with 100 colours, 20 gives 40 and 70 gives 100.
    const float w = v > high ? high : v < low ? low : v;
    double idx;
    if (g.LogScale == 1) {
        const int dec = DecimalCount(g.ScaleMin);
        const double mult = std::pow(10.0, dec);
        const double steps = double(g.ScaleMax) * mult - mult * g.ScaleMin + 1;
        idx = Round(std::fabs(g.ColorCount * (std::log(mult * low) - std::log(mult * w)) / std::log(steps)));
    } else {
        idx = Round(std::fabs(double(low) - w) * g.ColorCount / (double(high) - low));
    }
    // Written as a negation so that a result that is not a number also ends at ColorCount, since
    // converting it to int would be undefined.
    if (!(idx <= g.ColorCount)) idx = g.ColorCount;
    return int(std::max(0.0, idx));
}

long FillColorCode(const SectionColorFill& f, float v, float low, float high) {
    const SectionGradient& g = f.Gradient;
    const int idx = ColorIndex(g, v, low, high);
    const int at = f.GX_s == "Omega" ? g.ColorCount - idx : idx;
    // The index is held to the table's ends in case ColorCount goes beyond them.
    return -g.ColorTable[size_t(std::clamp(at, 0, 1000))];
}

std::pair<float, float> FillRange(SectionColorFill& f, float low, float high) {
    const std::string_view gx = f.GX_s;
    SectionGradient& g = f.Gradient;
    // Categories ignore a manual scale. The change stays in f.Gradient, so BarLabels later counts
    // its labels without that scale too.
    if (OneOf(gx, {"CAT", "HiCAT", "CLDS", "WAVE", "LLWS", "ICE", "CBI", "DUCT", "Bolt", "Contrails", "INV", "FRNT",
                   "FOG"}))
        g.ScaleAdjust = 0;
    if (g.ScaleAdjust == 1) {
        low = g.ScaleMin;
        high = g.ScaleMax;
    }
    Check("111  ScaleAdjust =" + vb::Str(g.ScaleAdjust));
    Check("112  MinK =" + vb::Str(low));
    Check("113  MaxK =" + vb::Str(high));
    // The fixed ranges end at the highest code, 780 for seven words and 480 for four, so that a
    // category's colour does not depend on the largest value present in the grid.
    if (gx == "CAT" || gx == "HiCAT") {
        low = 0;
        high = 780;
    } else if (OneOf(gx, {"WAVE", "LLWS", "ICE", "CBI", "CLDS"})) {
        low = 0;
        high = 480;
    }
    if (OneOf(gx, {"CAPE", "Omega", "XWND", "UWND", "VWND", "WWND", "SHR"}) || g.AutoBalance == 1) {
        // Balancing makes the range even about zero, so that zero falls in the middle of the
        // colours: -3 to 8 becomes -8 to 8. A low of -1000 or less is not balanced but raised to
        // 0.
        if (low > -1000 && g.AutoBalance == 1) {
            if (std::fabs(low) >= std::fabs(high))
                high = -low;
            else
                low = -high;
        } else if (low <= -1000) {
            low = 0;
        }
    }
    if (gx == "WND" && low == -1000) low = 0;
    Check("120  MinK =" + vb::Str(low));
    Check("121  MaxK =" + vb::Str(high));
    return {low, high};
}

void Colorize(SectionColorFill& f, std::string_view mode) {
    SectionProc("Colorize");
    const bool windOnly = mode == "WindOnly";
    const SectionDrawArea& a = f.Area;
    SectionGradient& g = f.Gradient;
    Check("100  GrdRez =" + vb::Str(a.iMax));
    Check("101  GrdSmo =" + vb::Str(f.GrdSmo));
    Check("102  WindOnly =" + std::string(mode));
    if (!f.CustomViewMode) Call(f.HideLogo);
    // The negated test also catches limits that are not numbers. Without the fallback to the range
    // of the data, FillRange would take over an empty or reversed scale.
    if (g.ScaleAdjust == 1 && !(g.ScaleMax > g.ScaleMin)) {
        AnalysisBox("There is something wrong with the Color Gradient associated with this parameter, which may result "
                    "in an abnormal analysis." + std::string(vb::CrLf2) +
                        "Right-click on the Toolbar's parameter button, and then click on the 'Change Gradient' button "
                        "to edit the Gradient." + std::string(vb::CrLf2) +
                        "Check to see if the 'Gradient Scaling' section is appropriate.",
                    st::OKOnly | st::Information, "Gradient problem", f.Unattended);
        g.ScaleAdjust = 0;
    }
    // The returns below call this first, as the logo would otherwise stay hidden.
    auto end = [&] {
        if (!f.CustomViewMode) Call(f.RestoreLogo);
    };
    const bool vertical = f.SectionPanels > 1 || f.ColorBarVertical || (windOnly && !f.ColorizeFirst);
    Bar b;
    b.vertical = vertical;
    if (vertical) {
        b.x1 = a.GraphLeft + a.base + 450 - (f.SectionPanels == 1 ? 70 : 0);
        b.x2 = b.x1 + 100;
        b.y1 = a.GraphTop;
        b.y2 = a.GraphBottom();
    } else {
        b.x1 = a.GraphLeft + 500;
        b.x2 = a.GraphLeft + a.base - 500;
        b.y1 = a.GraphTop - 300;
        b.y2 = b.y1 + 100;
    }
    float low, high;
    // WindOnly reads no grid and does not run FillRange: the bar spans the manual scale, or MinK
    // to MaxK as they stand.
    if (windOnly) {
        low = g.ScaleAdjust == 1 ? g.ScaleMin : f.MinK;
        high = g.ScaleAdjust == 1 ? g.ScaleMax : f.MaxK;
        if (low == high) {
            end();
            return;
        }
    } else {
        f.MaxK = f.MaxC;
        f.MinK = f.MinC;
        // Written before the test for an empty range, so the work file holds the present grid even
        // when nothing is painted.
        WriteQuickColor(f);
        Check("105  MinK =" + vb::Str(f.MinK));
        Check("106  MaxK =" + vb::Str(f.MaxK));
        Check("110  GX$ = " + f.GX_s);
        f.AnalysisHasData = true;
        low = f.MinK;
        high = f.MaxK;
        if (low == high) {
            end();
            return;
        }
        f.AnalysisDrawn = true;
        std::tie(low, high) = FillRange(f, low, high);
        // A range emptied by the adjustments draws no cell and no bar, like an empty one.
        if (low == high) {
            end();
            return;
        }
        // Switched off only after the last early return, so that the matching call with true below
        // is reached.
        if (f.PanelControls && f.SectionPanels > 1) f.PanelControls(false);
        // Colours are negated for drawing, which would turn an entry of -1 into the plain code 1,
        // so white takes its place.
        for (int k = 1; k <= 1000; ++k)
            if (g.ColorTable[size_t(k)] == -1) g.ColorTable[size_t(k)] = 0xFFFFFF;
        Check("200");
        if (!f.CustomViewMode) Call(f.Yield);
        Check("210  jMax =" + vb::Str(f.Grid->jMax()));
        Check("211  iMax =" + vb::Str(f.Grid->iMax()));
        Call(f.SplitCursor);
        PenWidth(1, 1);
        const SectionGrid& grid = *f.Grid;
        const int iMax = grid.iMax(), jMax = grid.jMax();
        const double perCol = a.base / a.iMax, perRow = double(a.GraphHeight) / a.jMax;
        long previous = 0;
        int rowCounter = 0;
        // A cell reaches one column and one row on from its grid point, so both loops stop one
        // short of the grid's size.
        for (int j = 1; j <= jMax - 1; ++j) {
            if (++rowCounter > 100) {
                rowCounter = 1;
                if (!f.CustomViewMode) Call(f.Yield);
            }
            for (int i = 1; i <= iMax - 1; ++i) {
                long code = FillColorCode(f, grid(i, j), low, high);
                const int ground = size_t(i) < f.TerrainRow.size() ? f.TerrainRow[size_t(i)] : 10000;
                // With a ground row of 20, rows up to 24 are filled, a little past the ground. A
                // column without a terrain entry uses 10000, so its rows are filled down to 10004.
                if (ground > j - 5) {
                    DrawPoint p = GridToDiagram(a, float(i), float(j));
                    // The last column repeats the colour to its left. The crop test follows, so
                    // that it holds for this column as well.
                    if (i == iMax - 1) code = previous;
                    // Masked cells and those below CutY are painted in the background colour, not
                    // skipped. A CutY of 0 means no cut.
                    if ((f.CropAnalyses && f.CropMask && (*f.CropMask)(i, j) == 1) || (f.CutY > 0 && p.y > f.CutY))
                        code = f.DiagramBackColor;
                    if (p.y >= a.GraphTop - 10) {
                        // A cell that would begin left of the graph is drawn from the graph's
                        // edge.
                        const double x = std::max<double>(p.x, Round(a.GraphLeft));
                        Lines(x, p.y, x + perCol, p.y + perRow, code, 2);
                    }
                }
                previous = code;
            }
            if (j == 1) Lines(a.GraphLeft, a.GraphTop, a.GraphLeft + a.base, a.GraphTop, f.DiagramForeColor, 0);
            Call(f.Refresh);
            Check("299  j =" + vb::Str(j));
        }
        PenWidth(f.ThickLines + 1, 1);
        Check("300");
        if (!f.CustomViewMode) Call(f.HideProgress);
        if (f.PanelControls && f.SectionPanels > 1) f.PanelControls(true);
        // Land and RedrawOverlays are called after the cells, so that whatever they draw lies on
        // top of the fill.
        Call(f.Land);
        Check("350");
        Call(f.RedrawOverlays);
    }
    DrawBar(f, b);
    BarLabels(f, b, low, high);
    end();
}

std::string QuickColorPath() { return Paths.DriveUser + "QuickColor.dat"; }

StoredColorFill ReadQuickColor(bool grid) {
    const std::string path = vb::ResolvePath(QuickColorPath());
    // Error 53 is VB's "File not found".
    if (!vb::FileExists(path)) vb::Raise(53, QuickColorPath());
    vb::ItemReader in = vb::ItemReader::FromFile(path);
    StoredColorFill s;
    s.GX_s = in.readString();
    s.MaxX = in.readSingle();
    s.MinX = in.readSingle();
    s.MaxC = in.readSingle();
    s.MinC = in.readSingle();
    // Without the grid, reading ends after the name and the four range values.
    if (!grid) return s;
    s.iMax = in.readLong();
    s.jMax = in.readLong();
    // The sizes come from the file, so they are tested before memory is taken for the grid.
    if (s.iMax < 1 || s.jMax < 1 || s.iMax > 20000 || s.jMax > 20000) vb::Raise(62, QuickColorPath());
    s.Grid = SectionGrid(s.iMax, s.jMax, 0.0f);
    for (int i = 1; i <= s.iMax; ++i)
        for (int j = 1; j <= s.jMax; ++j) s.Grid(i, j) = in.readSingle();
    return s;
}

}  // namespace velt
