// The Custom View's meteogram panel: the meteogram of the loaded section dataset, one line per
// chosen section parameter across its soundings, and on a time-section the trend projection:
// the plot is narrowed, a shaded frame divided into hours fills its right part, and every line
// is carried on into it along a least-squares polynomial fitted to the latest soundings.

#include <algorithm>
#include <cmath>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Frame.h"
#include "core/ScreenMetrics.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/imaging/RegressionObject.h"
#include "xsection/LiveTimeLabels.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionAnalysisSetup.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// Colour numbers of the projection frame's fill: very light grey on a white diagram, very dark
// grey on any other.
constexpr double kLightFrame = 37, kDarkFrame = 43;

// The span of the loaded time-section in hours (0 for a time word that has no hours).
float SectionHours() {
    const int n = Section.iSetX;
    if (n < 2) return 0;
    const std::string& unit = XData.TimeMode;
    if (unit != "Hours" && unit != "Days" && unit != "Minutes") return 0;
    return static_cast<float>((XData.PosX(n) - XData.PosX(1)) * MinutesPerTimeUnit(unit) / 60.0);
}

// What a meteogram drawing changes of the section's shared drawing state, put back however the
// drawing ends. The projection scales the dataset's axis for a while: a failure in between would
// otherwise leave it scaled, and every later section panel, marker and section window would place
// the soundings at the wrong times.
class MeteogramScope {
public:
    MeteogramScope()
        : left_(XDraw.GraphLeft), width_(XDraw.base), span_(XDraw.SpanX), edge_(XDraw.EdgeRight), trend_(XOpts.TrendProjections), gridX_(XForm.GridX), ownAnalysis_(!XAnalysisLinks.GraphMeteo), keptTimeAxis_(XDrawHooks.ClearPanelTimeAxis) {
        XDraw.MeteogramXmode = -1;
        xtool::XTool.MeteogramXmode = -1;
        // Without the section window the panel runs the section's analyses itself.
        if (ownAnalysis_) {
            InstallSectionAnalysis();
            if (gridX_) XForm.GridX = gridX_;
        }
    }
    ~MeteogramScope() {
        XDraw.GraphLeft = left_;
        XDraw.base = width_;
        XDraw.SpanX = span_;
        XDraw.EdgeRight = edge_;
        if (axisKept_) XData.PosX = axis_;
        XDraw.MeteogramXmode = 0;
        xtool::XTool.MeteogramXmode = 0;
        XDrawHooks.ClearPanelTimeAxis = keptTimeAxis_;
        XOpts.TrendProjections = trend_;
        if (ownAnalysis_) RemoveSectionAnalysis();
        XForm.GridX = gridX_;
    }
    MeteogramScope(const MeteogramScope&) = delete;
    MeteogramScope& operator=(const MeteogramScope&) = delete;
    // The dataset's axis as it stands now, to be put back at the end.
    void KeepAxis() {
        axis_ = XData.PosX;
        axisKept_ = true;
    }
    const vb::Array<float>& Axis() const { return axis_; }

private:
    float left_, width_, span_;
    int edge_;
    int16_t trend_;
    vb::Array<float> axis_;
    bool axisKept_ = false;
    std::function<void(int16_t)> gridX_;
    bool ownAnalysis_;
    std::function<void()> keptTimeAxis_;
};

// The recorded tables emptied and sized for soundings 0..n + 1.
void ClearMeteogramTables(int n) {
    SectionMeteogramState& m = XMeteo;
    m.MeteoSeriesCount = 0;
    m.MeteoSeriesStyle = {};
    for (auto* seg : {&m.MeteoSegX0, &m.MeteoSegY0, &m.MeteoSegX1, &m.MeteoSegY1})
        for (auto& series : *seg) series.assign(size_t(std::max(n, 0)) + 2, 0);
}

}  // namespace

std::vector<Fusion::HourLabel> Fusion::ProjectionHourLabels(double frameLeft, double step, double fullWidth, int hours,
                                                            const std::function<double(const std::string&)>& width) {
    std::vector<HourLabel> out;
    // The right edge that the next label must keep clear of; the first is measured on the full
    // width alone, as the labels always were.
    double edge = fullWidth + 1000;
    for (int h = hours; h >= 1; --h) {
        const std::string text = "+" + vb::Trim(vb::Str(h));
        const double w = width(text);
        const double left = frameLeft + step * h - w / 2;
        if (left < edge - w) {
            out.push_back({h, left, text});
            edge = left;
        }
    }
    return out;
}

float Fusion::ProjectionFrame(int panel, float fraction) {
    SectionRenderState& d = XDraw;
    FusionWindowState& f = FusionWin;
    const float data = 1 - fraction;
    XMeteo.FullGraphWidth = d.base;
    d.base = d.base * data;
    d.SpanX = d.base - d.GraphLeft;
    // The last sounding's line stands at the narrowed edge, not at the frame's right edge.
    d.EdgeRight = vb::CInt(d.GraphLeft + d.base);
    const float full = XMeteo.FullGraphWidth;
    f.ProjLeft[size_t(panel)] = d.GraphLeft;
    f.ProjDataWidth[size_t(panel)] = d.base;
    f.ProjFullWidth[size_t(panel)] = full;
    f.ProjTop[size_t(panel)] = static_cast<float>(d.GraphTop);
    f.ProjBottom[size_t(panel)] = static_cast<float>(d.GraphBottom);
    f.ProjStart[size_t(panel)] = d.base;
    const double frame = Pgm.ScreenColor == 15 ? kLightFrame : kDarkFrame;
    ColorSet(frame);
    const double x0 = d.GraphLeft + d.base, x1 = d.GraphLeft + full;
    Lines(x0, d.GraphTop, x1, d.GraphBottom, static_cast<long>(frame), 2);
    Lines(x0, d.GraphTop, x1, d.GraphBottom, 0, 1);
    Lines(x0, d.GraphTop, x1, d.GraphBottom, Draw.ForeColorNum, 1);
    Lines(x0, d.GraphTop, x0, d.GraphBottom, Draw.BackColorNum, 0);
    if (Draw.DrawSurface) {
        Draw.DrawSurface->SetFillStyle(platform::fillstyle::Solid);
        Draw.DrawSurface->SetFillColor(ResolveColor(Draw.BackColorNum));
    }
    return data;
}

void Fusion::MeteogramPanel(int panel) {
    FusionWindowState& f = FusionWin;
    SectionRenderState& d = XDraw;
    SectionMeteogramState& m = XMeteo;
    const MeteogramOptions& o = MeteoOptions;
    // 1. The read-out boxes of the main diagram exist only as its drawing: nothing to empty.
    //    PlotLeft, PlotWidth and PlotSpan (and the axis) come back however the drawing ends.
    MeteogramScope scope;
    // 2.
    PreparePanel(panel);
    // 3.
    PanelFontScale(panel);
    // The value and time labels; the name label beside them keeps its own size.
    SetPanelSectionFonts();
    if (!f.SectionView) Words.DataSet_s.clear();
    GetConfig(f.PanelTag);
    GetMGM(f.PanelTag);
    // 4. A panel shows one panel of the section, coloured, with its colour bar under it.
    SectionView.ColorizeTF = -1;
    XOpts.ColorbarVerticalTF = 0;
    SectionView.SectionPanels = 1;
    // With the projection on, the sounding lines are placed without being drawn until the plot
    // has been narrowed.
    XOpts.TrendProjections = o.ProjectionOn ? -1 : 0;
    d.FusionPanel = static_cast<int16_t>(panel);
    d.FusionSuffix = Modes.CustomViewSuffix;
    XWin.FusionPanel_s = f.PanelTag;
    XAnal.PanelNum_s = f.PanelTag;  // the panel's own terrain file
    XWin.FusionView_s = Modes.CustomViewSuffix;
    int16_t& projected = m.ProjectionPanels[size_t(panel)];
    XDrawHooks.ClearPanelTimeAxis = [&projected] { projected = 0; };
    // 5.
    CrossSection_Initialize();
    const bool timeSection = Section.Method == section::Time;
    d.BottomPressure = timeSection && !Words.DataSet_s.empty() && Section.iSetX > 0 ? XData.MaxSfcPrs : 1050.0f;
    // PanelFrame gives the panel its default scale, on which Frame lays the 6440 x 4800 page.
    PanelFrame();
    Frame();
    CrossSection_GraphXset();
    // 6. The geometry before the projection frame narrows the plot.
    SaveSectionGeometry(f.PanelTag);
    // 7.
    platform::Surface& t = *Draw.DrawSurface;
    t.SetFillColor(ResolveColor(Draw.BackColorNum));
    Lines(d.GraphLeft, d.GraphTop, d.GraphLeft + d.base, d.GraphBottom, Draw.ForeColorNum, 1);
    // 8.-9.
    if (Words.DataSet_s.empty()) {
        if (o.ProjectionOn && !o.ProjectionByHours) ProjectionFrame(panel, o.ProjectionPercent / 100.0f);
        return;
    }
    CrossSection_VerticalLines(1, "none");
    const int n = Section.iSetX;
    // 10.
    float data = 1;
    if (!timeSection) {
        projected = 0;
    } else {
        if (!o.DTGLabelMode) {
            if (XData.DTGsource == "name") {
                CrossSection_RealTimeLabels();
            } else {
                XOpts.DistType = 1;
                int labelY = 0;
                CrossSection_Disting(labelY);
            }
            if (Words.ErrorMSG == "error" || Words.MSG == "error" || Section.StatusMSG == "error") return;
        }
        const float hours = SectionHours();
        projected = o.ProjectionOn && hours != 0 ? -1 : 0;
        if (projected) {
            const float fraction = o.ProjectionByHours ? o.ProjectionHours / (hours + o.ProjectionHours)
                                                       : o.ProjectionPercent / 100.0f;
            data = ProjectionFrame(panel, fraction);
            scope.KeepAxis();
            for (int i = 2; i <= n; ++i) XData.PosX(i) *= data;
            CrossSection_VerticalLines(1, "");
        }
    }
    // 11.
    CrossSection_GetXIntervals(f.PanelTag);
    ClearMeteogramTables(n);
    // 12.
    const std::string mode = m.MeteoScaleMode_s;
    xtool::XTool.MeteogramLayout = mode;
    xtool::XTool.MeteogramUnits.clear();
    if (mode == "Only2") {
        m.MeteoScaleRecord = {0, 0, 0, 0};
    } else if (mode == "Consolidate") {
        m.MeteoScaleRecord = {0, -999, 999, 0};
        m.ConsolidatedUnit.clear();
        xtool::cmdMeteo_Click(false);
        // The shared axis is named by the unit the first pass found.
        m.ConsolidatedUnit = xtool::XTool.MeteogramUnits;
        m.MeteoScaleRecord[0] = 999;
        ClearMeteogramTables(n);
    }
    xtool::cmdMeteo_Click(false);
    const int count = std::min(m.MeteoSeriesCount, 25);
    // 13.
    const double full = projected ? m.FullGraphWidth : d.base;
    if (projected)
        Lines(d.GraphLeft - 500, d.GraphBottom + 10, d.GraphLeft + full + 500, d.GraphBottom + 5000,
              Draw.BackColorNum, 2);
    t.SetDrawStyle(platform::drawstyle::Solid);
    // 14. The hour axis of the projection frame.
    if (projected) {
        CrossSection_VerticalLines(1, "none");
        XData.PosX = scope.Axis();
        Lines(d.GraphLeft - 500, d.GraphBottom + 25, d.GraphLeft + full + 500, d.GraphBottom + 5000,
              Draw.BackColorNum, 2);
        XOpts.DistType = 1;
        int labelY = 0;
        CrossSection_Disting(labelY);
        if (o.DTGInfoLabels) labelY -= 100;
        Lines(d.GraphLeft, d.GraphTop, d.GraphLeft + full, d.GraphBottom, Draw.ForeColorNum, 1);
        Lines(d.GraphLeft + d.base, d.GraphTop, d.GraphLeft + d.base, d.GraphBottom, Draw.ShadeColor, 0);
        SelectSectionTextFont();
        const int hours = o.ProjectionHours;
        if (hours > 0) {
            const double step = (full - d.base) / hours;
            for (int h = hours - 1; h >= 1; --h) {
                const double x = d.GraphLeft + d.base + step * h;
                Lines(x, d.GraphTop, x, d.GraphBottom, Draw.ShadeColor, 0);
            }
            const auto width = [](const std::string& text) { return PrintSizer(text).Width; };
            for (const HourLabel& l : ProjectionHourLabels(d.GraphLeft + d.base, step, full, hours, width))
                Prints(l.left, labelY, l.text, Draw.ForeColorNum);
        }
    }
    // 15.
    for (int k = 1; k <= count; ++k) {
        const auto& style = m.MeteoSeriesStyle[size_t(k)];
        t.SetDrawWidth(static_cast<int>(style[2]));
        for (int i = 2; i <= n; ++i) {
            const float x1 = m.MeteoSegX0[size_t(k)][size_t(i)], y1 = m.MeteoSegY0[size_t(k)][size_t(i)];
            const float x2 = m.MeteoSegX1[size_t(k)][size_t(i)], y2 = m.MeteoSegY1[size_t(k)][size_t(i)];
            // A segment without values on both ends was never recorded.
            if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) continue;
            Lines(x1, y1, x2, y2, style[1], 0);
        }
    }
    // 16.
    if (projected) {
        Draw.DrawSurface = &Picture1[panel]->surface();
        platform::Surface& p = *Draw.DrawSurface;
        // The degree comes from the panel's options file: one the fit cannot hold (a damaged file)
        // is taken at the fit's limit instead of running past its tables.
        ProjectionDegree = std::clamp<int32_t>(o.ProjectionDegree, 0, RegressionObject::kMaxDegree);
        if (!f.Regression) f.Regression.emplace();
        RegressionObject& fit = *f.Regression;
        for (int k = 1; k <= count; ++k) {
            fit.Init();
            const long colour = m.MeteoSeriesStyle[size_t(k)][1];
            const float last = m.MeteoSegX1[1][size_t(n)];
            if (!(last > 0)) continue;
            d.base = last;
            double lookback;
            if (o.ProjectionDegree == 1) lookback = o.LookbackMinutes;
            else if (o.ProjectionDegree == 2) lookback = o.ProjectionHours * 60.0;
            else lookback = o.ProjectionHours * 60.0 * 1.5;
            // The stored axis values are compared as they stand, whatever their unit.
            int s = n;
            double span = 0;
            while (span < lookback && s > 1) {
                --s;
                span = XData.PosX(n) - XData.PosX(s);
            }
            if (s == n) s = n - 1;
            for (int j = s; j <= n + 1; ++j) fit.XYAdd(m.MeteoSegX0[size_t(k)][size_t(j)], m.MeteoSegY0[size_t(k)][size_t(j)]);
            const int x0 = vb::CInt(last);
            const double y0 = fit.RegVal(x0);
            p.SetCurrentX(last / Screen.ws);
            p.SetCurrentY(y0);
            const double offset = m.MeteoSegY0[size_t(k)][size_t(n) + 1] - y0;
            const double x1 = d.GraphLeft + vb::CInt(m.FullGraphWidth);
            // The last sounding already at the right edge: nothing is left to project into.
            if (x1 == x0) return;
            const double damping = o.ProjectionDegree * 0.1 * o.ProjectionHours / (x1 - x0);
            int steps = 0;
            for (double x = x0 + 1; x <= x1; ++x) {
                double v = fit.RegVal(x);
                if (o.ProjectionDamping) {
                    ++steps;
                    v = v + steps * damping * (y0 - v);
                }
                Linex(x, v + offset, colour);
                if (onProjectionPoint) onProjectionPoint(k, x, v + offset);
            }
        }
    }
    // 17.
    t.SetDrawWidth(Pgm.ThickLines + 1);
    m.MeteoScaleMode_s.clear();
    ClearMeteogramTables(0);
    m.MeteoScaleRecord = {0, -999, 999, 0};
    // 18. The scope puts the plot values back and clears the busy flag.
}

}  // namespace velt
