/*
 * Draws one meteogram parameter per call as a curve with its tick axis and upright name, in a
 * strip of its own or in one shared by several parameters. GraphMeteo first settles the strip,
 * then scales the values, draws or records the curve, and last places ticks and name. Calls build
 * on each other: XDraw.MeteoCount picks the next strip and XMeteo.MeteoScaleRecord carries limits
 * or counts, so both have to start afresh for each diagram. "Consolidate" needs two rounds of
 * calls, one that measures and one that draws.
 */
#include "xsection/SectionMeteogram.h"

#include <algorithm>
#include <cmath>

#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Prompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"

namespace velt {
namespace {

constexpr float kNone = -32000;

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

double FontClassFactor() {
    const std::string& f = Pgm.FontSize_s;
    if (f == "Huge") return 1.1;
    if (f == "Medium") return 0.9;
    if (f == "Small") return 0.8;
    if (f == "Tiny") return 0.7;
    return 1;
}

std::string TickText(double t, double s) {
    // The exact comparisons hold because MeteogramTickStep returns these same literals. Other
    // steps go through vb::Str, whose leading space for a positive number is removed.
    if (s == 0.1) return vb::Format(t, "0.0");
    if (s == 0.01) return vb::Format(t, "0.00");
    std::string text = vb::Str(t);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

double MeteogramTickStep(double range, int n) {
    struct Row {
        double from, step, wide;
        int atN;
    };
    // Rows from the widest range down; a row covers from <= range < the row above.
    static constexpr Row kRows[] = {
        {1000, 1000, 2000, 4}, {500, 250, 500, 4},       {100, 50, 100, 4},        {50, 20, 50, 5},
        {20, 10, 20, 5},       {10, 5, 10, 5},           {5, 2, 5, 6},             {1, 1, 2, 6},
        {0.1f, 0.1, 1, 6},     {0.01f, 0.01, 0.1, 6},    {0.001f, 0.001, 0.01, 6},
    };
    if (range > 20000) return n >= 4 ? 10000 : 5000;
    // The first row that fits decides. A range of 30 lands in the row from 20: the step is 10 with
    // fewer than five strips and 20 with five or more, since low strips have less room for labels.
    for (const Row& r : kRows)
        if (range >= r.from) return n >= r.atN ? r.wide : r.step;
    // Ranges below the last row still get a positive step, which the division and the tick loop in
    // GraphMeteo rely on.
    return n >= 6 ? 0.001 : 0.0001;
}

void GraphMeteo() {
    WHATSUB("GraphMeteo");
    SectionRenderState& d = XDraw;
    SectionMeteogramState& m = XMeteo;
    const SectionAnalysisState& a = XAnal;
    const int code = a.ParamCode;
    const int index = a.MeteoIndex;
    std::string name = a.GX_s;
    const int n_snd = Section.iSetX;
    const std::string& mode = m.MeteoScaleMode_s;
    const bool consolidate = mode == "Consolidate", only2 = mode == "Only2";
    const long colour = code <= XStore.XColor.ubound() ? -long(XStore.XColor(code)) : 0;
    const bool projected = Modes.CustomViewMode && d.FusionPanel >= 0 && d.FusionPanel < int(m.ProjectionPanels.size()) &&
                           m.ProjectionPanels[size_t(d.FusionPanel)] != 0;
    const double W = projected ? m.FullGraphWidth : d.base;
    double R = d.GraphLeft + W;
    double top = d.GraphTop, bottom = d.GraphBottom;
    TransY();
    const bool shadow = XStore.MeteoShadow == 1;
    m.MeteoLabelColor = consolidate ? Draw.ForeColorNum : colour;
    const long back = Draw.BackColorNum;
    int n = 0;

    if (SectionView.SectionPanels > 1) {
        if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(true);
        const int panels = SectionView.SectionPanels;
        // The last panel is recognised by its top edge. It alone prints the sounding labels and
        // clears more room below itself.
        const bool last = d.GraphTop == d.PanelTop[size_t(std::min(panels, 4))];
        const int add = last ? 145 : 100;
        Lines(R + 3, top - 140, R + 100, bottom + 30, back, 2);
        Lines(R + 100, top - 140, R + 430, bottom + add, back, 2);
        if (last) SoundingLabels();
    } else {
        for (int k = 1; k <= XStore.MeteoIndexTF.ubound(); ++k)
            if (XStore.MeteoIndexTF(k) == -1) ++n;
        ++d.MeteoCount;
        // Both shared modes keep a single strip, so the call counter is held at 1 and each curve
        // lands in the same place.
        if (only2 || consolidate) {
            n = 1;
            d.MeteoCount = 1;
        }
        // A strip asked for with no parameter chosen takes the whole panel.
        n = std::max(n, 1);
        if (consolidate || d.MeteoCount == 1) {
            const int ta = Modes.CustomViewMode ? 230 : 150, tb = Modes.CustomViewMode ? 60 : 130;
            // With two curves allowed the margin is not cleared, because the second call would
            // wipe the axis labels of the first.
            if (!only2) {
                Lines(R + 3, top - ta, R + 370, bottom + 20, back, 2);
                Lines(R + 100, top, R + 435, bottom + tb, back, 2);
                if (Modes.CustomViewMode) Lines(R + 150, bottom + tb, R + 435, bottom + tb + 100, back, 2);
            }
            SoundingLabels();
        }
        // Neighbouring strips end up 200 units apart. With a graph from 1000 to 7000 and n = 3, H
        // is 2000 and the strips run 1000 to 2900, 3100 to 4900 and 5100 to 7000.
        const double H = double(d.GraphBottom - d.GraphTop) / n;
        top = (d.MeteoCount - 1) * H + d.GraphTop + (d.MeteoCount > 1 ? 100 : 0);
        if (n == 1) {
            bottom = top + H;
        } else {
            bottom = top + H - 100;
            if (d.MeteoCount > 1 && d.MeteoCount < n) bottom -= 100;
        }
    }

    // The data check.
    Words.MSG.clear();
    bool any = false;
    for (int i = 1; i <= n_snd; ++i)
        if (XData.MeteoX(i, index) != kNone) any = true;
    if (!any) Words.MSG = "nodata";
    const bool nodata = !any;
    const double mid = (bottom - top) / 2 + top;
    // ii and jj are the axis values at the top and bottom edge, dd is their difference, s the tick
    // step and span the strip's signed height.
    double ii = 0, jj = 0, s = 1, span = 0, dd = 0;
    bool leftAxis = false;

    if (!(nodata && Modes.CustomViewMode)) {
        Fontz(Printing() ? XFonts.PrintTextFont : XFonts.SectionTextFont);
        // 2.54 turns inches into centimetres. The limits are taken after the conversion, so axis
        // and curve share the unit.
        const double factor =
            (code == 66 || code == 115 || code == 127 || code == 128) && XView.WaterUnit_s == "cm" ? 2.54 : 1;
        std::vector<double> v(size_t(n_snd) + 1, kNone);
        double hi = -9999, lo = 9999;
        for (int i = 1; i <= n_snd; ++i) {
            const float stored = XData.MeteoX(i, index);
            if (stored == kNone || stored == -999 || nodata) continue;
            v[size_t(i)] = factor * stored;
            hi = std::max(hi, v[size_t(i)]);
            lo = std::min(lo, v[size_t(i)]);
        }
        bool degrees = false;
        if (name.find("LLWS") != std::string::npos) {
            lo = 0;
            hi = 100;
        } else if (EndsWith(name, "(deg)")) {
            lo = 0;
            hi = 360;
            degrees = true;
        }
        if (consolidate) {
            // Element 0 at 0 means the measuring round: a call only widens the common maximum in
            // element 1 and minimum in element 2, which therefore have to start very low and very
            // high. The drawing round reads them back, so the curves share one scale.
            if (m.MeteoScaleRecord[0] == 0) {
                m.MeteoScaleRecord[1] = std::max(m.MeteoScaleRecord[1], float(hi));
                m.MeteoScaleRecord[2] = std::min(m.MeteoScaleRecord[2], float(lo));
                return;
            }
            hi = m.MeteoScaleRecord[1];
            lo = m.MeteoScaleRecord[2];
            n = 1;
        } else if (only2) {
            // Here element 1 counts curves instead: the first takes the right axis, the second the
            // left, and further ones are reported and not drawn.
            m.MeteoScaleRecord[1] += 1;
            if (m.MeteoScaleRecord[1] == 2) {
                leftAxis = true;
            } else if (m.MeteoScaleRecord[1] > 2) {
                SectionDrawBox("Only 2 parameters are allowed to be plotted using current configuration options.  "
                               "The following parameter will be not plotted: " +
                                   name + std::string(vb::CrLf2) +
                                   "Either reduce the number of meteogram parameters, or change configuration with "
                                   "the Diagram Options panel.",
                               platform::style::Information | platform::style::OKOnly, "Meteogram data limit");
                return;
            }
        }
        const double hiRaw = hi;
        if (hi == lo) hi = lo + 1;
        const double range = std::fabs(hi - lo);
        const int strips = SectionView.SectionPanels > 1 ? 0 : n;
        s = degrees ? 90 : MeteogramTickStep(range, strips);
        // The limits move to tick multiples. With lo = 12, hi = 37 and s = 10, ii is 10 *
        // round(4.2) = 40 and jj is 10 * round(0.7) = 10. An exact multiple lands on a half, which
        // goes to the even neighbour: a hi of 40 stays 40, one of 30 becomes 40.
        ii = s * vb::RoundEven((s / 2 + hi) / s);
        jj = s * vb::RoundEven((lo - s / 2) / s);
        if (name.rfind("Rain", 0) == 0) {
            ii = 1;
            jj = 0;
        } else if (name.rfind("Quality", 0) == 0) {
            ii = hiRaw;
            jj = 0;
        }
        // y grows downward, so span is negative and climbs from the bottom edge. With top 1000,
        // bottom 3000, jj 10 and ii 40, place puts 25 at 3000 + 15 * -2000 / 30 = 2000.
        span = vb::RoundEven(top - bottom);
        dd = ii - jj;
        if (dd == 0 && range >= 1) {
            ii += 1;
            jj -= 1;
            dd = ii - jj;
        }
        // A dd of 0 would divide by zero, so the value is put on the bottom edge instead.
        auto place = [&](double value) { return dd == 0 ? bottom : bottom + (value - jj) * span / dd; };

        // The curve, with a wider shadow under it when asked.
        m.MeteoY.assign(size_t(n_snd) + 1, kNone);
        for (int i = 1; i <= n_snd; ++i)
            if (v[size_t(i)] != kNone) m.MeteoY[size_t(i)] = float(place(v[size_t(i)]));
        const int width = code <= XStore.XThickness.ubound() ? XStore.XThickness(code) : 1;
        XOpts.ContourThickness = int16_t(width);
        platform::Surface& t = DrawTarget();
        // Pass 0 is the shadow, four wider and in the foreground colour; it goes first so that the
        // curve lies on top of it.
        for (int pass = shadow ? 0 : 1; pass <= 1; ++pass) {
            const int extra = pass == 0 ? 4 : 0;
            const long c = pass == 0 ? long(Draw.ForeColorNum) : colour;
            t.SetDrawWidth(Printing() ? (width + extra) * 4 : width + extra + Pgm.ThickLines);
            t.SetDrawStyle(platform::drawstyle::Solid);
            int k = 0;
            if (d.MeteogramXmode) {
                // In this mode segments are recorded instead of drawn. The shadow takes a series
                // of its own, and the slot number stops at 25.
                k = std::min(++m.MeteoSeriesCount, 25);
                m.MeteoSeriesStyle[size_t(k)] = {0, c, width + extra};
                for (auto* seg : {&m.MeteoSegX0, &m.MeteoSegY0, &m.MeteoSegX1, &m.MeteoSegY1})
                    if ((*seg)[size_t(k)].size() < size_t(n_snd) + 2) (*seg)[size_t(k)].assign(size_t(n_snd) + 2, 0);
            }
            std::vector<double> ended(size_t(n_snd) + 1, kNone);
            for (int i = 2; i <= n_snd; ++i) {
                const float y0 = m.MeteoY[size_t(i - 1)], y1 = m.MeteoY[size_t(i)];
                if (y0 == kNone || y1 == kNone) continue;
                double y = y1;
                // Weights of 1, 2 and 1 soften a peak: a value at 200 between neighbours at 100
                // gives (400 + 100 + 100) / 4 = 150. The last sounding and a point before a gap
                // keep their own value.
                if (XStore.MeteoSmoothing != 0 && i < n_snd && m.MeteoY[size_t(i + 1)] != kNone)
                    y = (2.0 * y1 + y0 + m.MeteoY[size_t(i + 1)]) / 4;
                // A segment starts where the smoothed one before it ended; starting at the raw y0
                // would break the line.
                const double from = ended[size_t(i - 1)] != kNone ? ended[size_t(i - 1)] : y0;
                ended[size_t(i)] = y;
                if (d.MeteogramXmode) {
                    m.MeteoSegX0[size_t(k)][size_t(i)] = d.PosX(i - 1);
                    m.MeteoSegY0[size_t(k)][size_t(i)] = float(from);
                    m.MeteoSegX1[size_t(k)][size_t(i)] = d.PosX(i);
                    m.MeteoSegY1[size_t(k)][size_t(i)] = float(y);
                } else {
                    Lines(d.PosX(i - 1), from, d.PosX(i), y, c, 0);
                }
            }
            if (d.MeteogramXmode && n_snd >= 1) {
                // The end of the last segment is repeated as a start in slot n_snd + 1, which is
                // why the arrays hold n_snd + 2 elements.
                m.MeteoSegX0[size_t(k)][size_t(n_snd) + 1] = m.MeteoSegX1[size_t(k)][size_t(n_snd)];
                m.MeteoSegY0[size_t(k)][size_t(n_snd) + 1] = m.MeteoSegY1[size_t(k)][size_t(n_snd)];
            }
        }
        t.SetDrawWidth(Printing() ? 1 : Pgm.ThickLines + 1);
        Lines(R, top, R, bottom, Draw.ForeColorNum, 0);

        // Ticks and labels.
        if (!nodata && any) {
            // The slack of s / 1000 keeps the top tick when repeated addition of a step such as
            // 0.1 overshoots ii slightly.
            for (double tv = jj; tv <= ii + s / 1000; tv += s) {
                const double y = place(tv);
                const std::string text = TickText(tv, s);
                const TextSize size = PrintSizer(text);
                double h = size.Height / 2;
                if (y == d.GraphBottom) h *= 1.5;
                if (!leftAxis) {
                    Prints(R + 70, y - h, text, m.MeteoLabelColor);
                    Lines(R, y, R + 40, y, colour, 0);
                    if (d.MeteogramXmode && m.MeteoGridLines) Lines(d.GraphLeft, y, d.GraphLeft + W, y, 7, 0);
                } else {
                    Prints(d.GraphLeft - 50 - size.Width, y - h, text, colour);
                    R = d.GraphLeft;
                    Lines(d.GraphLeft, y, d.GraphLeft - 40, y, colour, 0);
                }
            }
        }
    }

    // The name, upright.
    double f = 21 * FontClassFactor();
    if (Modes.CustomViewMode) f = 21 * m.FontAdjustAuto * (100 - 8 * n) / 100;
    // With one panel this multiplies by the class factor again, with four by 0.3 less than that.
    // "Medium" and one panel give 21 * 0.9 * 0.9 = 17.01 outside the Custom View.
    f = f * (FontClassFactor() + 0.1 - SectionView.SectionPanels / 10.0);
    std::string legendName;
    if (consolidate) {
        legendName = name;
        name = m.ConsolidatedUnit;
    }
    const TextSize nameSize = PrintSizer(name);
    double nameX = leftAxis ? d.GraphLeft - 250 - nameSize.Height : R + 280;
    if (!leftAxis) {
        // A turned name takes a line of its type to the right of where it starts: it keeps that
        // room inside the picture's right edge.
        const platform::Surface& t = DrawTarget();
        const double perPixel = t.ScaleWidth() / std::max(1, t.PixelWidth()) * Screen.ws;
        nameX = std::min(nameX, (t.ScaleLeft() + t.ScaleWidth()) * Screen.ws - 1.25 * f * perPixel);
    }
    // Text turned by 90 degrees runs upward, so starting half its width below mid centres it on
    // the strip.
    Prints(nameX, mid + nameSize.Width / 2, name, m.MeteoLabelColor, 90, f);
    if (nodata) {
        Fontz(Printing() ? XFonts.SectionTinyFont : XFonts.PrintTextFont);
        const TextSize noSize = PrintSizer("no data");
        const double x = leftAxis ? d.GraphLeft - 200 : R + 50;
        Prints(x, mid + 1.25 * noSize.Width / 2, "no data", colour, 90, f);
    }
    // In the Custom View a parameter without data skips the scaling block and gets here in the
    // measuring round too; the test of element 0 keeps it from taking a legend line then. Element
    // 3 counts the lines.
    if (consolidate && d.MeteogramXmode && m.MeteoScaleRecord[0] != 0) {
        m.MeteoScaleRecord[3] += 1;
        Fontz(XFonts.SectionCourierFont);
        TransN();
        const double line = PrintSizer("x").Height;
        Prints(d.GraphLeft + 50, d.GraphTop + 50 + (m.MeteoScaleRecord[3] - 1) * line, legendName, colour);
    }
}

}  // namespace velt
