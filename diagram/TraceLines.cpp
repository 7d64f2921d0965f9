#include "diagram/TraceLines.h"

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kHeightCorrColour = 23;  // purple, RGB 210, 20, 210
constexpr long kContrailColour = 3;     // cyan
constexpr float kContrailBottom = 1000;  // mb: the line starts at or above it

// Draws one line with the trace width and puts the normal width back, also after a run-time
// error, which ends the line without a report.
void WithTraceWidth(void (*line)()) {
    try {
        PenWidth(Pgm.ThickLines + Cfg.TTdThickLines, Cfg.TTdThickLines * 4);
        line();
    } catch (const vb::RuntimeError&) {
    }
    try {
        PenWidth(Pgm.ThickLines + 1, 1);
    } catch (const vb::RuntimeError&) {
    }
}

void HeightCorrLine() {
    if (Cfg.YGridUnits_s != "MB") return;
    ColorSet(kHeightCorrColour);
    Draw.ColorNumber = kHeightCorrColour;
    const AnalysisResults& a = Analysis;
    for (long i = 2; i <= Snd.PresLvl; ++i) {
        if (Snd.PRS(i) < Cfg.MBLimit) return;
        // A level's "temperature" is minus its height in thousands of feet.
        const DiagramPoint p1 = PlaceState(-a.LvlHgt(i - 1) / 1000.0, Snd.PRS(i - 1));
        const DiagramPoint p2 = PlaceState(-a.LvlHgt(i) / 1000.0, Snd.PRS(i));
        if (p2.x < Layout.DiagLeft) return;
        Lines(p1.x, p1.y, p2.x, p2.y, kHeightCorrColour, 0);
    }
}

// A merged level that can carry the line: it has a pressure (a wind-only level has none) and
// a contrail temperature.
bool Carries(long k) {
    const AnalysisResults& a = Analysis;
    return a.AllPRS(k) > 0 && a.ContrailLvl(k) != kMissingDewPoint;
}

void ContrailLine() {
    Draw.ColorNumber = kContrailColour;
    const AnalysisResults& a = Analysis;
    long j = 0;
    for (long k = 1; k <= a.AllLvl && j == 0; ++k)
        if (Carries(k) && a.AllPRS(k) <= kContrailBottom) j = k;
    if (j == 0) return;
    for (long k = j + 1; k <= a.AllLvl; ++k) {
        if (!Carries(k) || a.AllPRS(k) >= kContrailBottom) continue;
        if (a.AllPRS(k) < Cfg.MBLimit) return;
        const DiagramPoint p1 = PlaceState(a.ContrailLvl(j), a.AllPRS(j));
        const DiagramPoint p2 = PlaceState(a.ContrailLvl(k), a.AllPRS(k));
        if (p1.x > Layout.DiagLeft && p2.x > Layout.DiagLeft) Lines(p1.x, p1.y, p2.x, p2.y, kContrailColour, 0);
        j = k;
    }
}

}  // namespace

DiagramPoint PlotPoints(float pressure, float temperature) {
    WHATSUB("PlotPoints");
    try {
        return PlaceState(temperature, pressure);
    } catch (const vb::RuntimeError&) {
        Errors();
        return {};
    }
}

void PlotHeightCorrLine() {
    WHATSUB("PlotHeightCorrLine");
    WithTraceWidth(HeightCorrLine);
}

void PlotContrailLine() {
    WHATSUB("PlotContrailLine");
    WithTraceWidth(ContrailLine);
}

}  // namespace velt
