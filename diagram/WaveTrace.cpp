// The mountain-wave trace of an analysis column and the peak search.

#include "diagram/WaveTrace.h"

#include <algorithm>
#include <string>

#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

float LevelY(long i) {
    double p = Analysis.AllPRS(i);
    if (Cfg.DiagramType == 2) p = HeightCompress(p);
    return Skew(p, "");
}

bool Shown(long i, bool toolbar) {
    if (!(Analysis.AllPRS(i) > 0)) return false;
    return !toolbar || Analysis.AllPRS(i) >= Cfg.MBLimit;
}

// The next level in direction step that has a pressure; 0 when none.
long Neighbour(long i, long step) {
    for (long j = i + step; j >= 1 && j <= Analysis.AllLvl; j += step)
        if (Analysis.AllPRS(j) > 0) return j;
    return 0;
}

// The level's box; false when it lies wholly outside the plot.
bool DrawLevel(long i, long color) {
    float intensity = Analysis.WaveIdxLvl(i);
    if (!(intensity > 0)) return false;
    if (intensity > 4) intensity = 4;
    const double y = LevelY(i);
    const long below = Neighbour(i, -1), above = Neighbour(i, 1);
    double base = below ? (y + LevelY(below)) / 2 : y;
    double top = above ? (y + LevelY(above)) / 2 : y;
    if (top < Layout.DiagTop + 4) top = Layout.DiagTop + 4;
    if (base > Layout.DiagBottom) base = Layout.DiagBottom;
    if (top >= base) return top < Layout.DiagBottom;
    const double x = ToolReplay.ColumnX;
    Lines(x, top, x + Layout.ColumnWidth * intensity / 4, base, color, 2);
    return true;
}

}  // namespace

void WaveTracePlot(int mode, long color) {
    const bool toolbar = Proc.WhatSub == "ToolSkewT";
    bool drawn = false;
    const long n = Analysis.WaveIdxLvl.allocated() ? std::min<long>(Analysis.AllLvl, Analysis.WaveIdxLvl.ubound()) : 0;
    if (WaveTrace.PeakWaveOnly == -1 && Words.MSG != "AllWave") {
        const long i = WaveTrace.SingleLevel;
        if (i >= 1 && i <= n && Shown(i, toolbar)) drawn = DrawLevel(i, 12);
    } else {
        for (long i = 1; i <= n; ++i)
            if (Shown(i, toolbar) && Analysis.WaveIdxLvl(i) > 0) drawn = DrawLevel(i, color) || drawn;
    }
    if (mode == 0 && (!Modes.DragEdit || Modes.ForecastMode)) {
        TransN();
        const double x = ToolReplay.ColumnX, h = PrintSizer("x").Height, top = Layout.DiagTop;
        if (drawn) {
            Prints(x + 45, top + 10, "WAVE", color);
            if (Snd.MtnFlag(2) == 0) Prints(x + 65, top + 10 + h, "max", color);
        } else {
            Prints(x + 90, top + 10, "NO", color);
            Prints(x + 45, top + 10 + h, "WAVE", color);
        }
    }
    TransY();
    Words.MSG.clear();
}

void PeakWave() {
    WaveTrace.PeakWaveLevel = 0;
    if (!Analysis.WaveAmpLvl.allocated()) return;
    float largest = 0;
    const long n = std::min<long>(Analysis.AllLvl, Analysis.WaveAmpLvl.ubound());
    for (long i = 1; i <= n; ++i)
        if (Analysis.WaveAmpLvl(i) > largest) {
            largest = Analysis.WaveAmpLvl(i);
            WaveTrace.PeakWaveLevel = i;
        }
}

}  // namespace velt
