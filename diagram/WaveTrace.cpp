// The mountain-wave trace and the wave diagram's pressure scale.

#include "diagram/WaveTrace.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/MountainWaveResults.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WaveSettings.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFootMetre = 0.3048;

// The level's pressure; a level without one takes the sounding's pressure at its height.
double LevelPressure(long i) {
    const float p = Analysis.AllPRS(i);
    if (p != 0) return p;
    return GetPRESS(Analysis.LvlHgt(i) * kFootMetre);
}

// The wave diagram's own scale while it draws its trace; the sounding diagram's otherwise (also
// for the toolbar's highlight, which turns the wave mode on only to pick the single level).
bool OnWaveDiagram = false;

double DiagramY(double p) {
    if (OnWaveDiagram) return WaveLogPHeight(p);
    if (Cfg.DiagramType == 2) p = HeightCompress(p);
    return Skew(p, "");
}

// One trace: the vertex list of the run in progress, drawn and filled run by run.
class Trace {
public:
    explicit Trace(long color) : color_(color), x0_(ToolReplay.ColumnX) {}

    bool drawn() const { return drawn_; }
    bool inRun() const { return inRun_; }

    // Returns false when the trace stops here.
    bool level(double p, double y, double x, int upperLimit) {
        if (!inRun_) {
            double y0 = std::min<double>(y + 40, Layout.DiagBottom);
            if (y < Layout.DiagTop || !(p > upperLimit)) return false;
            Lines(x0_, y0, x, y, color_, 0);
            append(x0_, y0);
            firstY_ = y0;
            drawn_ = inRun_ = true;
        } else {
            Lines(curX_, curY_, x, y, color_, 0);
            append(curX_, curY_);
        }
        curX_ = x;
        curY_ = y;
        return true;
    }

    void close(double p, int upperLimit) {
        const double endY = p > upperLimit ? curY_ - 40 : Layout.DiagTop;
        Lines(curX_, curY_, x0_, endY, color_, 0);
        append(curX_, curY_);
        Lines(x0_, endY, x0_, firstY_, color_, 0);
        append(x0_, endY);
        FillPolygon(static_cast<int16_t>(count_), color_, DrawTarget());
        idle();
    }

    // Leaves the run without a fill (a level below the bottom of the scale).
    void idle() {
        count_ = 0;
        inRun_ = false;
    }

private:
    void append(double x, double y) {
        platform::Surface& s = DrawTarget();
        // A long run grows the list rather than overrunning it.
        if (count_ + 1 > Draw.PolyPoints.ubound()) Draw.PolyPoints.redimPreserve(std::max<long>(count_ + 64, 1000));
        Draw.PolyPoints(++count_) = {s.ToPixelX(x / Screen.ws), s.ToPixelY(y)};
    }

    long color_;
    double x0_;
    double curX_ = 0, curY_ = 0, firstY_ = 0;
    long count_ = 0;
    bool drawn_ = false, inRun_ = false;
};

void Labels(long color, bool drawn) {
    const double x = ToolReplay.ColumnX, top = Layout.DiagTop;
    const double h = PrintSizer("x").Height;
    if (!drawn && WaveCfg.WaveWide) return;
    TransN();
    if (drawn) {
        Prints(x + 45, top + 10, "WAVE", color);
        if (Snd.MtnFlag(2) == 0) Prints(x + 65, top + 1.1 * h, "max", color);
    } else {
        Prints(x + 90, top + 10, "NO", color);
        Prints(x + 45, top + 1.1 * h, "WAVE", color);
    }
    TransY();
}

}  // namespace

void WaveTracePlot(int mode, int upperLimit, long level) {
    const auto& a = Analysis;
    long color = Draw.ColorNumber, first = 1, last = a.AllLvl;
    // The shown wave alone, traced over the column that the trace of every level has labelled.
    const bool oneWave = Modes.MountainWaveMode && Words.MSG != "AllWave";
    if (Modes.MountainWaveMode) {
        if (Words.MSG == "AllWave") {
            color = 44;
            Draw.ColorNumber = 44;
            ColorSet(44);
        } else {
            color = 12;
            first = last = level;
        }
    }
    const long n = a.WaveIdxLvl.allocated() ? std::min<long>(a.AllLvl, a.WaveIdxLvl.ubound()) : 0;
    first = std::max<long>(first, 1);
    last = std::min(last, n);
    Draw.PolyPoints.redim(1000);
    Trace trace(color);
    for (long i = first; i <= last; ++i) {
        const double p = LevelPressure(i);
        if (a.WaveIdxLvl(i) > 0 && p >= upperLimit) {
            const double y = std::min<double>(DiagramY(p), Layout.DiagBottom);
            const double w = std::min(a.WaveIdxLvl(i), 4.0f);
            const double x = ToolReplay.ColumnX + w * Layout.ColumnWidth / 4;
            if (!trace.level(p, y, x, upperLimit)) break;
            if (i == last) trace.close(p, upperLimit);
        } else {
            if (a.AllPRS(i) > Layout.MBbase) trace.idle();
            if (trace.inRun()) trace.close(p, upperLimit);
        }
    }
    // Where the shown wave's own trace draws nothing, the column keeps its label: a "NO WAVE"
    // would be written over the "WAVE" of a column that has waves.
    if (mode != 2 && !(Modes.DragEdit && !Modes.ForecastMode) && !(oneWave && !trace.drawn()))
        Labels(color, trace.drawn());
    Words.MSG.clear();
    Draw.PolyPoints.erase();
}

void WaveTraceOnGraph() {
    Draw.ColorNumber = 44;
    ColorSet(44);
    ToolReplay.ColumnX = vb::CInt(Layout.DiagLeft);
    OnWaveDiagram = true;
    try {
        WaveTracePlot(0, WaveCfg.WaveTopPress, Waves.WaveLevel);
    } catch (...) {
        OnWaveDiagram = false;
        throw;
    }
    OnWaveDiagram = false;
}

double WaveLogPHeight(double p) {
    const double top = std::log(static_cast<double>(WaveCfg.WaveTopPress));
    return Layout.DiagTop + Layout.DiagHeight * (std::log(p) - top) / (std::log(static_cast<double>(Layout.MBbase)) - top);
}

}  // namespace velt
