// Drawing routines the toolbar's analyses share: the compact line graph across the Analyses
// box, the bar extent of a merged level between its wind levels, and the Auto-Load check mark.

#include <cmath>

#include "analysis/ProfileLookups.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void LineGraph(const vb::Array<float>& values, const vb::Array<double>& pressures, int j, long k, double boxLeft,
               double boxRight, double ytop) {
    const long kolor = k;
    if (k > 15) ColorSet(std::floor(static_cast<double>(k)));
    const double W = boxRight - boxLeft;
    float largest = -999, smallest = 999;
    for (int n = 1; n <= j; ++n) {
        if (values(n) > largest) largest = values(n);
        if (values(n) < smallest) smallest = values(n);
    }
    const double range = largest - smallest;
    if (range == 0) return;
    const std::string& kind = Words.MSG;
    const bool yGiven = kind == "Wind" || kind == "Shear";
    const bool stops = kind == "Theta" || kind == "RH" || kind == "OZ";
    const auto xOffset = [&](int n) { return (1 - (largest - values(n)) / range) * W; };
    const auto yOf = [&](int n) { return yGiven ? pressures(n) : static_cast<double>(Skew(pressures(n), "")); };
    for (int i = 2; i <= j; ++i) {
        const double y1 = yOf(i - 1), y2 = yOf(i);
        if (!(y2 < ytop)) Lines(boxLeft + xOffset(i - 1), y1, boxLeft + xOffset(i), y2, kolor, 0);
        if (stops && (i >= j || pressures(i + 1) < Cfg.MBLimit)) break;
    }
}

namespace {

float BandY(int level) {
    // The level's height as whole feet, in metres, as a pressure on this diagram.
    const double metres = std::trunc(Snd.HT(level)) * 0.3048;
    double p = GetPRESS(metres);
    if (Cfg.DiagramType == 2) p = HeightCompress(p);
    return Skew(p, "");
}

bool HasWind(int level) { return Analysis.LvlDir(level) > 0; }

}  // namespace

void LevelBand(int level) {
    // A level below 1 would be the shared counter's level; every caller here passes its own.
    const int b = level;
    int bottom = b;
    if (!HasWind(b)) {
        // With no wind at or below the level the band starts at the level itself.
        for (int n = b - 1; n >= 1; --n) {
            if (HasWind(n)) {
                bottom = n;
                break;
            }
        }
    }
    Tool.BarBaseY = BandY(bottom);
    int top = b + 1;
    if (top <= Analysis.AllLvl && Analysis.LvlDir(top) == 0) {
        for (int n = b + 2; n <= Analysis.AllLvl; ++n) {
            if (HasWind(n)) {
                top = n;
                break;
            }
        }
    }
    if (top > Analysis.AllLvl) top = Analysis.AllLvl;
    Tool.BarTopY = BandY(top);
}

void AutoCheckMark() {
    platform::Surface* s = ToolSurface();
    if (!s) return;
    const double x0 = ToolForm.Width - 500, y0 = ToolForm("cmdAUTO").Top;
    const long rgb = ResolveColor(Draw.ForeColorNum);
    s->SetDrawWidth(2);
    s->Line(x0 + 230, y0 + 150, x0 + 280, y0 + 270, rgb);
    s->Line(x0 + 280, y0 + 270, x0 + 360, y0 + 40, rgb);
    s->SetDrawWidth(1);
}

}  // namespace velt
