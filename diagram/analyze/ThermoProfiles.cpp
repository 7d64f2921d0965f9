// The thermodynamic profiles of the toolbar: theta-e, relative humidity and ozone as line
// graphs across the Analyses box, and the virtual-temperature, wet-bulb and frost-point curves
// drawn in the diagram's own coordinates beside the temperature trace.

#include <string>

#include "analysis/DewPoint.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/ErrorReporter.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Hodogram3D.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr float kMissingDew = 999.9f;

std::string TopText() { return vb::Str(Cfg.MBLimit); }

// The first steps every toggle shares: the switch-off of a user's click (false: stop), and the
// listing of a user's click once the swatch is painted (false: nothing to draw).
bool SwitchedOff(int code) {
    int16_t& on = OnFlag(code);
    if (on == 1 && ToolReplay.Replay == 0) {
        on = 0;
        RemoveData(code, "");
        return true;
    }
    return false;
}

bool Listed(int code) {
    if (Words.OtherMSG == "BossExit") return false;
    if (Words.MSG != word::Boss) {
        if (OnFlag(code) == 1) return false;
        AppendAnalysis(code);
    }
    return true;
}

// The Analyses-box line graphs. Value and filter are read per merged level.
struct GraphKind {
    int code;
    const char* button;
    const char* title;
    const char* kind;
    long colour;       // the line's colour number
    long swatch;       // the swatch's colour number
    bool needsDew;
    float (*value)(long level);
};

void LineGraphClick(const GraphKind& g) {
    if (Snd.PresLvl < 2) return;
    if (Cfg.AnalysesBox == 0) {
        Words.MsgTitle = g.title;
        AnalysesBoxNotice();
        return;
    }
    if (g.code == 24 && Snd.OzoneFlag != -1) {
        platform::CurrentServices().PlaySound(Paths.DriveP + kThumpSound, true);
        return;
    }
    if (SwitchedOff(g.code)) return;
    const long n = Analysis.AllLvl;
    vb::Array<float> values;
    vb::Array<double> pressures;
    values.redim(n);
    pressures.redim(n);
    if (g.swatch >= 16) ColorSet(static_cast<double>(g.swatch));
    DrawSwatch(g.button, g.swatch);
    if (!Listed(g.code)) return;
    OnFlag(g.code) = 1;
    int j = 0;
    for (long i = 1; i <= n; ++i) {
        if (Analysis.AllPRS(i) < Cfg.MBLimit) continue;
        if (g.needsDew && !(Analysis.AllDPT(i) < kMissingDew)) continue;
        ++j;
        values(j) = g.value(i);
        pressures(j) = Analysis.AllPRS(i);
    }
    if (j > 1) {
        Words.MSG = g.kind;
        LineGraph(values, pressures, j, g.colour, Layout.ToolLeft, Layout.ToolRight, Layout.DiagTop);
    }
}

// The diagram curves: one segment per pair of sounding levels, ending where the upper end
// leaves the diagram on the cold side.
struct CurveKind {
    int code;
    const char* button;
    int32_t colour;  // RGB
    // Whether the segment from level i to i + 1 is left out; the temperature of level i, deg C.
    bool (*skip)(long i);
    double (*temperature)(long i);
};

void CurveClick(const CurveKind& c) {
    if (Snd.PresLvl < 2) return;
    if (SwitchedOff(c.code)) return;
    LongColorToRGB(c.colour);
    DrawSwatch(c.button, 16);
    if (!Listed(c.code)) return;
    PenWidth(Pgm.ThickLines + Cfg.TTdThickLines, 4 * Cfg.TTdThickLines);
    OnFlag(c.code) = 1;
    struct PenBack {
        ~PenBack() { PenWidth(Pgm.ThickLines + 1, 1); }
    } back;
    for (long i = 1; i <= Snd.PresLvl - 1; ++i) {
        if (c.skip(i) || Snd.PRS(i + 1) < Cfg.MBLimit) continue;
        const DiagramPoint a = PlaceState(c.temperature(i), Snd.PRS(i));
        const DiagramPoint b = PlaceState(c.temperature(i + 1), Snd.PRS(i + 1));
        if (b.x < Layout.DiagLeft) break;
        Lines(a.x, a.y, b.x, b.y, -static_cast<long>(c.colour), 0);
    }
}

bool DewMissing(long i) { return Snd.DPT(i) == kMissingDew || Snd.DPT(i + 1) == kMissingDew; }

}  // namespace

void cmdTheta_Click() {
    static const GraphKind g{15, "cmdTheta", "Equivalent Potential Temperature analysis", "Theta", 16, 16, true,
                             [](long i) { return Analysis.AllThetaE(i); }};
    LineGraphClick(g);
}

void cmdRH_Click() {
    static const GraphKind g{14, "cmdRH", "Relative Humidity analysis", "RH", 21, 21, true,
                             [](long i) { return Analysis.AllRH(i); }};
    LineGraphClick(g);
}

void cmdOzone_Click() {
    static const GraphKind g{24, "cmdOzone", "Ozone analysis", "OZ", 9, 9, false,
                             [](long i) { return Analysis.AllOZONE(i); }};
    LineGraphClick(g);
}

void cmdVirtual_Click() {
    LogCheck("ToolSkewT/cmdVirtual:100   L = " + TopText());
    CurveClick({11, "cmdVirtual", Cfg.VirtualTempColor, DewMissing,
                [](long i) { return static_cast<double>(Analysis.VirtTemp(i)) - 273.15; }});
}

void cmdWetBulb_Click() {
    CurveClick({10, "cmdWetBulb", Cfg.WetBulbColor,
                [](long i) { return DewMissing(i) || Analysis.WetBulbT(i + 1) == kMissingDew; },
                [](long i) { return static_cast<double>(Analysis.WetBulbT(i)); }});
}

void cmdFrost_Click() {
    // Only a segment whose lower level is at or below freezing: the frost point is the
    // saturation point over ice, which means nothing above 0 deg C.
    CurveClick({25, "cmdFrost", Cfg.FrostPointColor, [](long i) { return DewMissing(i) || Snd.DPT(i) > 0; },
                [](long i) { return static_cast<double>(FrostMaker(Snd.DPT(i))); }});
}

}  // namespace velt
