/*
 * Chooses the diagram's pressure top and temperature range, then draws the background curves, the
 * scales, the isobars, the ground and the two traces. The steps talk through shared state:
 * SetMBLevel leaves the top in Cfg.MBLimit, AutoTetmp reads it while fitting Cfg.TempMin and
 * Cfg.TempMax and turns the range into the Layout scale factors, and the drawing routines place
 * their points with these. A new top therefore has to be set before the range is fitted, and both
 * before anything is drawn. Coordinates grow downward, so DiagTop is smaller than DiagBottom.
 * Later drawing covers earlier drawing, and PlotTemps relies on this: it lets curves run over the
 * edges and wipes the margins afterwards with boxes in the background colour.
 */
#include "diagram/PlotLayers.h"
#include "diagram/TemperatureAxis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/LookupTables.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/Qnh.h"
#include "core/DiagramDisplay.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/CustomLines.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/GreySounding.h"
#include "diagram/Grids.h"
#include "diagram/HeightAxes.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Tephigram.h"
#include "diagram/TraceClip.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

// Colour arguments in this code come in two kinds: a positive number is a palette entry, such as
// these, and a negative one is an RGB value with its sign changed, as for the user's own curve and
// trace colours.
constexpr int kGridGrey = 20;
constexpr int kLightGreyPalette = 7;
constexpr int kDryCustom = 16, kSatCustom = 17, kMixCustom = 18;
constexpr int kBrown = 6;
// Turns degrees Celsius into kelvin for the dry adiabats and the tephigram's reference isentrope.
// The temperature scale in kelvin has its own figure, 273.15.
constexpr double kOffset = 273.16;
// The size PlotScaleLines gives PlotState.IsobarY before drawing. RecordIsobar raises an error
// beyond it instead of writing past the array.
constexpr int kMaxIsobars = 500;

// Flags are 16-bit numbers in which -1 stands for true. This test takes any value but 0 as on,
// while the comparisons with -1 found elsewhere here accept -1 alone.
bool On(int16_t flag) { return flag != 0; }
bool SkewT() { return Cfg.DiagramType == 1; }
bool Tephigram() { return Cfg.DiagramType == 2; }
// An empty name stands for no sounding. AutoTetmp uses this the other way round and clears the
// name of a sounding it can't measure.
bool Loaded() { return !Snd.VELTNAME.empty(); }

void PenStyle(int style) { DrawTarget().SetDrawStyle(style); }
void NormalPen() { PenWidth(Pgm.ThickLines + 1, 1); }

// ---- Ranges -------------------------------------------------------------------------------

}  // namespace

// Has to run after each change of TempMin or TempMax, since the positions on the temperature axis
// come from these factors and not from the limits. A range of -30 to 30 gives 60 degrees, 7 ticks
// and a sixtieth of the plot's width for each degree. The range is a divisor, so the two limits
// must differ.
void ScaleFactors() {
    Layout.TempRange = Cfg.TempMax - Cfg.TempMin;
    Layout.TempTicks = Layout.TempRange / 10 + 1;
    Layout.TempScaleX10 = static_cast<float>(vb::Div(Layout.DiagWidth * 10, Layout.TempRange));
    Layout.TempScaleX = static_cast<float>(vb::Div(Layout.DiagWidth, Layout.TempRange));
}

namespace {

// The one case in which AutoTetmp takes its scale factors from a range 10 degrees wider than the
// user's setting.
bool ManualSkewTWithoutGround() {
    return Cfg.TempGridScaling_s == "MANUAL" && SkewT() && !On(Cfg.ShadeGroundBlock);
}

// Rounds a pressure to a top edge at or above it on the diagram, that is, towards lower pressure.
// Between 10 and 800 it goes down to a multiple of 50, above 800 to a multiple of 10: 237 gives
// 200, 852 gives 850, and 300 stays 300. Below 10 the results are 5, 1 and 0.1.
float PlottingTop(float v) {
    if (v < 1) return 0.1f;
    if (v < 5) return 1;
    if (v < 10) return 5;
    const long whole = vb::CLng(v);
    if (v > 800) {
        const long n = whole / 10;
        return v > 10 * n ? static_cast<float>(10 * n) : v;
    }
    const long n = whole / 50;
    float r = v > 50 * n ? static_cast<float>(50 * n) : v;
    // Values from 10 to 49 come out of the rounding as 0, which has no place on a logarithmic
    // scale. They take 10 as their top.
    if (r < 50) r = 10;
    if (r > 1000) r = 1000;
    return r;
}

// The automatic fit of the temperature range to the loaded sounding, in steps of 10 degrees.
void AutomaticFit() {
    // A page of several soundings starts from the first of them, as the screen that shows them
    // does.
    const float surface = PlotState.FitAlso.empty() ? Snd.TMP(1) : PlotState.FitAlso.front().T;
    // Goes round a second time only when the skew-T has been given up for the emagram below. The
    // type is then no longer skew-T, so that test can't succeed again.
    while (true) {
        // Starts with the ten degrees around the surface temperature: for 23 the sum 2.3 + 0.5
        // rounds to 3, giving a range of 20 to 30. The passes below widen or shift it from there.
        Cfg.TempMax = static_cast<float>(10 * vb::RoundEven(surface / 10 + 0.5));
        Cfg.TempMin = Cfg.TempMax - 10;
        SoundingExtent e;
        // The bound of ten passes ends the search for a sounding that fits no range.
        for (int pass = 0; pass < 10; ++pass) {
            // Sizer measures the sounding in diagram units, so the factors must match the limits
            // just changed before it is asked again.
            ScaleFactors();
            e = Sizer();
            bool lowered = false, changed = false;
            // A point left of the plot lowers the cold end by 10 degrees, or by 20 when it lies
            // beyond the page's own zero, which saves a pass.
            if (e.minX < Layout.DiagLeft) {
                Cfg.TempMin -= 10;
                if (e.minX < 0) Cfg.TempMin -= 10;
                lowered = changed = true;
            }
            // When only the warm side sticks out, both limits rise and the range slides without
            // widening. When the cold side was lowered in the same pass, only the warm limit
            // rises, so that the range grows at both ends. The warm limit stops rising at 100.
            if (e.maxX > Layout.DiagLeft + Layout.DiagFrameWidth && Cfg.TempMax < 100) {
                Cfg.TempMax += 10;
                if (!lowered) Cfg.TempMin += 10;
                changed = true;
            }
            if (!changed) break;
        }
        // For a top of 50 mb or less, a skew-T that comes within 600 units of the right edge is
        // exchanged for an emagram if the user allows it. The isotherms lean differently there, so
        // the fit starts over from the surface temperature.
        if (Cfg.AutoHighAltEmagram == -1 && Cfg.MBLimit <= 50 && SkewT() &&
            e.maxX > Layout.DiagLeft + Layout.DiagFrameWidth - 600) {
            Cfg.DiagramType = 0;
            continue;
        }
        break;
    }
    // Gives the skew-T ten degrees more on the warm side. With a top of 100 mb or lower on the
    // diagram, the cold limit is raised too, and taken back if Sizer then reports a point left of
    // the plot.
    if (SkewT() && !Modes.ScanMode) {
        Cfg.TempMax += 10;
        if (Cfg.MBLimit >= 100) {
            Cfg.TempMin += 10;
            if (Sizer().minX < Layout.DiagLeft) Cfg.TempMin -= 10;
        }
    }
    // Equal limits would make the range 0, and ScaleFactors divides by it. The factors aren't
    // refreshed here: the caller runs ScaleFactors once these last changes are made.
    if (Cfg.TempMax == Cfg.TempMin) Cfg.TempMax += 10;
    if (On(Cfg.ThermoMain) && On(Cfg.ThermoFog) && On(Cfg.ThermoEurope) && Cfg.MBLimit > 300) Cfg.TempMax += 10;
    // The outer limits are applied last, because each of the steps above can still move an end of
    // the range.
    if (Cfg.TempMin < -130) Cfg.TempMin = -130;
    if (Cfg.TempMax > 100) Cfg.TempMax = 100;
}

// ---- Background curves ---------------------------------------------------------------------

// A curve through (pressure, temperature) points: one line to the second point, then on.
template <class Points>
void Curve(const Points& pts, long colour) {
    // The first point only sets the current position, with x divided by Screen.ws because it is
    // written to the surface directly. Each Linex then draws on from where the last one ended. An
    // empty list draws nothing.
    bool first = true;
    for (const auto& [P, T] : pts) {
        const DiagramPoint q = PlaceState(T, P, "nullStable");
        if (first) {
            DrawTarget().SetCurrentX(q.x / Screen.ws);
            DrawTarget().SetCurrentY(q.y);
            first = false;
        } else {
            Linex(q.x, q.y, colour);
        }
    }
}

// Pressure of column i in the saturation table: 1050, then 1000 to 500 in steps of 50, then steps
// of 25. Both formulas use 12 as the joint: column 12 is 500 and column 13 is 475.
float SatTablePressure(long i) {
    if (i == 1) return 1050;
    if (i <= 12) return static_cast<float>(1000 - 50 * (i - 2));
    return static_cast<float>(500 - 25 * (i - 12));
}
// The mixing-ratio table has its own spacing: 1050 first, then 1000, 900 and so on by hundreds. A
// curve read with the other table's function would be drawn at wrong pressures.
float MixTablePressure(long i) {
    if (i == 1) return 1050;
    return static_cast<float>(1000 - 100 * (i - 2));
}

// Row j of a table holds its number of points in column 0 and the temperatures from column 1 on.
// The pressures aren't stored; they follow from the column number through the function passed in.
std::vector<std::pair<float, float>> TableCurve(const vb::Array2<float>& t, long j, float (*pressure)(long)) {
    std::vector<std::pair<float, float>> pts;
    const long m = vb::CLng(t(j, 0));
    for (long i = 1; i <= m; ++i) pts.emplace_back(pressure(i), t(j, i));
    return pts;
}

// Draws the family of curves from the table and, if asked for, one heavier reference curve that is
// computed on the spot.
void SaturationAdiabats(long colour) {
    // The stored line style counts from 1 and the surface's styles from 0.
    PenStyle(Cfg.SatLineStyle - 1);
    if (Cfg.SatAdiabats != 0) {
        const long n = vb::CLng(Refs.SatTable(0, 0));
        ColorSet(kSatCustom);
        // The sign flips before the test, so the first curve meets -1: setting 1 draws curves 2,
        // 4, 6 and so on, setting 2 draws them all.
        int toggle = 1;
        for (long j = 1; j <= n; ++j) {
            toggle = -toggle;
            if ((toggle == 1 && Cfg.SatAdiabats == 1) || Cfg.SatAdiabats == 2)
                Curve(TableCurve(Refs.SatTable, j, SatTablePressure), colour);
        }
    }
    if (Cfg.SatRefPlot == -1) {
        // The reference curve is named by its temperature at 1000 mb. The equivalent potential
        // temperature of saturated air there stays the same along the curve and is what LiftSat
        // follows upward.
        const double thetaE = Moisture(1000, Cfg.SatRefVal).thetaE;
        // LiftSat is to work here without the analysis's lifted parcel level. The keeper has to be
        // made before the level is overwritten, while the value to hold is still there.
        KeepParcelLevel keep(static_cast<float>(vb::RoundEven(Engine.LPLindex)));
        Engine.LPLindex = kNoParcelLevel;
        PenWidth(2, 10);
        std::vector<std::pair<float, float>> pts;
        double previous = Cfg.SatRefVal;
        for (long i = 1; i <= static_cast<long>(kSatTablePressures.size()); ++i) {
            const float P = SatTablePressure(i);
            // LiftSat has no argument for a temperature, so one is handed over in Engine.x: the
            // reference value at 1050 and 1000 mb, then at each level the temperature just found
            // below it, which is close to the one sought.
            Engine.x = i <= 2 ? Cfg.SatRefVal : previous;
            const float T = LiftSat(thetaE, P);
            pts.emplace_back(P, T);
            previous = T;
        }
        Curve(pts, colour);
    }
}

// Built like the saturation curves but with another rule for thinning out, since the lines of low
// mixing ratio are all wanted.
void MixingRatioLines(long colour) {
    NormalPen();
    PenStyle(platform::drawstyle::Solid);
    PenStyle(Cfg.MixLineStyle - 1);
    if (Cfg.MixRatioLines != 0) {
        const long n = vb::CLng(Refs.MixTable(0, 0));
        ColorSet(kMixCustom);
        // Here the first curve meets +1 and is drawn. Below a mixing ratio of 6 the sign is put
        // back to +1 each time, so none of those is left out; after the last of them the sign
        // flips to -1, the next curve is skipped, and from there on every second one is drawn.
        int toggle = -1;
        for (long j = 1; j <= n; ++j) {
            toggle = -toggle;
            if (vb::RoundEven(Refs.MixTable(0, j)) < 6) toggle = 1;
            if ((toggle == 1 && Cfg.MixRatioLines == 1) || Cfg.MixRatioLines == 2)
                Curve(TableCurve(Refs.MixTable, j, MixTablePressure), colour);
        }
    }
    if (Cfg.MixRefPlot == -1) {
        PenWidth(2, 10);
        std::vector<std::pair<float, float>> pts;
        for (long i = 1; i <= static_cast<long>(kWetTablePressures.size()); ++i) {
            const float P = MixTablePressure(i);
            pts.emplace_back(P, LiftMix(Cfg.MixRefVal, P));
        }
        Curve(pts, colour);
    }
}

// Draws one adiabat in up to three stretches with finer steps higher up, where the logarithmic
// scale spreads the pressures: 25 mb up to 200, 10 mb up to 50, and 1 mb for a top of exactly 10.
// For a top of 100 it runs from 1050 to 200 by 25, then to 100 by 10.
void DryAdiabat(double k, long colour) {
    const double theta = k + kOffset;
    const float top = Cfg.MBLimit;
    const int16_t p1 = top >= 200 ? vb::CInt(top) : int16_t{200};
    ThetaPlot(theta, 1050, p1, 25, colour);
    if (top < 200) ThetaPlot(theta, 200, top > 50 ? vb::CInt(top) : int16_t{50}, 10, colour);
    if (top == 10) ThetaPlot(theta, 50, 10, 1, colour);
}

// Before Transform a line of constant potential temperature is level, so two end points are
// enough. It starts 3000 units left of the plot so that it still crosses the plot once it is
// turned. DryAdiabats wipes what sticks out on the left.
void TephiIsentrope(double theta, long colour) {
    const double y = TephiSkew(theta);
    const DiagramPoint a = Transform(Layout.DiagLeft - 3000, y);
    const DiagramPoint b = Transform(Layout.DiagLeft + Layout.DiagFrameWidth, y);
    Lines(a.x, a.y, b.x, b.y, colour, 0);
}

void DryAdiabats(long colour) {
    NormalPen();
    PenStyle(platform::drawstyle::Solid);
    PenStyle(Cfg.DryLineStyle - 1);
    if (!Tephigram()) {
        if (Cfg.DryAdiabats != 0) {
            // Every 10 degrees for setting 1 and every 5 otherwise, doubled for tops above 50 mb,
            // where many more adiabats cross the plot.
            double s = Cfg.DryAdiabats == 1 ? 10 : 5;
            if (Cfg.MBLimit < 50) s *= 2;
            // Adiabats much warmer than the right edge at the bottom still enter the plot higher
            // up, so the family runs on past TempMax, and further the higher the top. With a range
            // of -30 to 30 and a top of 100 it goes from -30 to 180.
            double e = 150;
            if (Cfg.MBLimit == 50) e = 180;
            if (Cfg.MBLimit == 10) e = 300;
            ColorSet(kDryCustom);
            const double last = vb::RoundEven(Cfg.TempMax) + e;
            for (double k = vb::RoundEven(Cfg.TempMin); k <= last; k += s) DryAdiabat(k, colour);
        }
        if (Cfg.DryRefPlot == -1) {
            ColorSet(kDryCustom);
            PenWidth(2, 10);
            DryAdiabat(vb::RoundEven(Cfg.DryRefVal), colour);
        }
        return;
    }
    ColorSet(kDryCustom);
    // Setting 2 draws the isentropes every 5 kelvin from 240 to 400; the loop after it draws the
    // tens for both settings.
    if (Cfg.DryAdiabats == 2)
        for (int theta = 240; theta <= 400; theta += 5) TephiIsentrope(theta, colour);
    if (Cfg.DryAdiabats > 0)
        for (int theta = 240; theta <= 400; theta += 10) TephiIsentrope(theta, colour);
    if (Cfg.DryRefPlot == -1) {
        ColorSet(kDryCustom);
        if (!Printing()) ScreenSurface().SetDrawWidth(2);
        TephiIsentrope(vb::Fix(Cfg.DryRefVal + kOffset), colour);
        if (!Printing()) ScreenSurface().SetDrawWidth(Pgm.ThickLines + 1);
    }
    // Wipes the strip left of the plot, into which the isentropes were drawn by their long start.
    Lines(0, 0, Layout.DiagLeft, Layout.DiagBottom + 30, Draw.BackColorNum, 2);
}

// Draws the three families in the user's colours or, on paper with dark lines wanted, in palette
// entries with the darker shade. Draw.Shade_s stays as it is left here, so later drawing sets or
// clears it for itself. The pen is put back to normal and solid before the labels, because the
// families change its width and style.
void ReferenceCurveFamilies() {
    long sat, mix, dry;
    if (Printing() && Sys.Darklines == -1) {
        Draw.Shade_s = "Darker";
        sat = kSatCustom;
        mix = kMixCustom;
        dry = kDryCustom;
    } else {
        Draw.Shade_s.clear();
        sat = -Cfg.SatColor;
        mix = -Cfg.WetColor;
        dry = -Cfg.DryColor;
    }
    SaturationAdiabats(sat);
    MixingRatioLines(mix);
    DryAdiabats(dry);
    NormalPen();
    PenStyle(platform::drawstyle::Solid);
    Labels();
}

// ---- Temperature scale ---------------------------------------------------------------------

std::string NumberText(double v) { return vb::CStr(static_cast<float>(v)); }

// In the Layer Analyzer the unit stands alone where the scale's last label would be (the unit
// labels blank that place): each label there is printed only once the next one is placed, so
// that the last is never printed, on paper no more than on the screen, where a blanked label
// still stands under the unit.
struct HeldLabel {
    // False means that nothing is waiting to be printed. The other members count only while this
    // is true.
    bool held = false;
    std::string text;
    int16_t centre = 0, y = 0;
};
// Lives on between calls, so TemperatureScale empties it at the start. This is also what drops the
// last label of a scale: nobody prints it, and the next scale must not find it.
HeldLabel heldLabel;

void PrintHeldLabel() {
    if (heldLabel.held) CenterText(heldLabel.text, heldLabel.centre, heldLabel.y, Draw.ForeColorNum);
    heldLabel = {};
}

// A label of the scale at x, unless it would run into the label before it (right edge
// lastRight), as the labels of a narrow diagram would: it is left out, and false says so.
bool ScaleLabel(double x, double v, double o, bool secondary, double& lastRight) {
    // Measured in the font now set, so the caller has to choose the font of the scale first. The
    // caller also starts lastRight at -1e9, which lets the first label through.
    const double width = PrintSizer(NumberText(v)).Width;
    // At least the width of one blank has to stay free between two labels. With a label 200 wide
    // at 1000 its left edge is 900; if the last one ended at 880 and a blank is 50 wide, 900 is
    // less than 930 and the label is left out. lastRight then stays unchanged, so the next label
    // is tested against the one really accepted.
    if (x - width / 2 < lastRight + PrintSizer(" ").Width) return false;
    const double previousRight = lastRight;
    lastRight = x + width / 2;
    const double y = Layout.DiagBottom + o;
    if (!secondary) {
        // The Layout fields keep the place and value of the latest label for the drawing of the
        // units, together with the right edge of the label before it.
        Layout.UnitLabelPrevRight = previousRight;
        if (On(Layout.LayerAnalyzerOn)) {
            PrintHeldLabel();
            heldLabel = {true, NumberText(v), vb::CInt(x), vb::CInt(y + 30)};
            // The label isn't printed yet, so its left edge is computed instead of being taken
            // from CenterText.
            Layout.UnitLabelX = CenteredLeft(heldLabel.text, heldLabel.centre);
        } else {
            Layout.UnitLabelX = CenterText(NumberText(v), vb::CInt(x), vb::CInt(y + 30), Draw.ForeColorNum);
        }
        Layout.UnitLabelValue = vb::CInt(v);
    } else {
        Layout.DualLabelX = CenterText(NumberText(v), vb::CInt(x), vb::CInt(y + 150), Draw.ShadeColor2);
        Layout.DualLabelValue = vb::CInt(v);
    }
    return true;
}

double ScaleRight() { return Layout.DiagLeft + Layout.DiagWidth; }

// The first of two compared soundings with the height scale shown leaves the last label out.
double EndTrim() { return PlotState.CompareFirst == -1 && Cfg.HeightScale == -1 ? 1 : 0; }

// An emagram isotherm at x: the vertical line (a long tick below the edge on the second
// scale) when lines are wanted, then the scale's tick.
void EmagramIsotherm(double x, bool secondary, bool line) {
    if (line) {
        if (secondary) {
            Lines(x, Layout.DiagBottom, x, Layout.DiagBottom + 150, kLightGreyPalette, 0);
        } else {
            Lines(x, Layout.DiagBottom, x, Layout.DiagTop, kGridGrey, 0);
        }
    }
    Lines(x, Layout.DiagBottom, x, Layout.DiagBottom + 30, kGridGrey, 0);
}

// Draws the isotherms and their labels from cold to warm. As the second scale it draws only longer
// ticks below the edge and prints its labels lower down and in another colour.
void CelsiusScale(double o, bool secondary) {
    const float top = Cfg.MBLimit;
    // Degrees by which the loop starts below TempMin. On a skew-T, isotherms whose foot lies left
    // of the plot lean into it higher up, and the more of them do so the higher the top is.
    double a = top < 100 ? 140 : 70;
    if (top < 10) a = 180;
    if (top < 0.1f) a = 0;
    double e = EndTrim();
    if (On(Display.SequencerOn) && Cfg.DiagramType == 0) e += 10;
    double s = 10;
    // A range of more than 200 degrees gets a line every 20 degrees and no extra ones on either
    // side.
    if (Cfg.TempMax - Cfg.TempMin > 200) {
        a = 0;
        e = 0;
        s = 20;
    }
    const bool sequence = On(Modes.SequenceBusy);
    double lastRight = -1e9;
    for (double t = Cfg.TempMin - a; t <= Cfg.TempMax - e; t += s) {
        double x;
        // An isotherm of the skew-T is straight, so its places at the bottom pressure and at the
        // top pressure are all it takes. Once a foot lies right of the plot the later ones do too,
        // and the loop ends. In a sequence only the labels are drawn.
        if (SkewT()) {
            const double xb = TempSkew(t, Layout.BottomMB), xt = TempSkew(t, top);
            if (xb > ScaleRight()) break;
            if (!sequence) {
                if (!secondary) {
                    Lines(xb, Layout.DiagBottom, xt, Layout.DiagTop, kGridGrey, 0);
                    Lines(xb, Layout.DiagBottom, xb, Layout.DiagBottom + 30, kGridGrey, 0);
                } else if (Layout.DiagLeft - 0.5 <= xb && xb <= ScaleRight()) {
                    Lines(xb, Layout.DiagBottom, xb, Layout.DiagBottom + 150, kLightGreyPalette, 0);
                }
            }
            x = xb;
        } else {
            x = temp(t);
            if (!sequence) EmagramIsotherm(x, secondary, On(Cfg.EmagramTempLines));
        }
        // Isotherms that start left of the plot are drawn but get no label, since their foot isn't
        // on the scale. The 10 units of slack keep the label of an isotherm that falls on the left
        // edge itself.
        if (Layout.DiagLeft - 10 < x && x <= ScaleRight() && ScaleLabel(x, t, o, secondary, lastRight))
            Layout.UnitLabelY = vb::CInt(Layout.DiagBottom + o + 30);
    }
}

void FahrenheitScale(double o, bool secondary) {
    const float top = Cfg.MBLimit;
    // The scale ends at the last multiple of 10 inside the range and starts at a multiple of 10
    // about 70 degrees Celsius below it. For -30 to 30 the upper end is 86, cut to 80, and the
    // lower is -148, rounded to -140; the span of 220 then takes a step of 20.
    const double f1 = vb::Int((Cfg.TempMax * 1.8 + 32) / 10) * 10;
    double f0 = (Cfg.TempMin - 70) * 9 / 5 + 32;
    f0 = 10 * vb::RoundEven(f0 / 10 + 0.5);
    double a = top < 100 ? 130 : 0;
    if (top < 10) a = 200;
    double s = f1 - f0 > 100 ? 20 : 10;
    if (Modes.MiniSoundingMode) s = 10;
    const double e = EndTrim();
    double lastRight = -1e9;
    for (double f = f0 - a; f <= f1 - e; f += s) {
        const double t = (f - 32) * 0.555556;
        double x;
        if (SkewT()) {
            const double xb = TempSkew(t, Layout.BottomMB), xt = TempSkew(t, top);
            if (!secondary) {
                Lines(xb, Layout.DiagBottom, xt, Layout.DiagTop, kGridGrey, 0);
                Lines(xb, Layout.DiagBottom, xb, Layout.DiagBottom + 30, kGridGrey, 0);
            } else if (Layout.DiagLeft <= xb && xb < ScaleRight()) {
                Lines(xb, Layout.DiagBottom, xb, Layout.DiagBottom + 150, kLightGreyPalette, 0);
            }
            x = xb;
        } else {
            x = temp(t);
            EmagramIsotherm(x, secondary, On(Cfg.EmagramTempLines) && x >= Layout.DiagLeft);
        }
        if (Layout.DiagLeft - 10 < x && x <= ScaleRight() && ScaleLabel(x, f, o, secondary, lastRight) && !secondary)
            Layout.UnitLabelY = vb::CInt(Layout.DiagBottom + o + 30);
    }
}

// Steps through round values in kelvin: 273.15 less 3.15 turns a cold limit of -30 into 240. That
// line belongs to -33.15 degrees and lies left of the plot, so it gets no label. Small errors from
// adding up the steps don't show, since NumberText goes through single precision.
void KelvinScale() {
    for (double k = Cfg.TempMin + 273.15 - 3.15; k <= Cfg.TempMax + 273.15 - 3.15; k += 10) {
        const double x = temp(k - 273.15);
        if (On(Cfg.EmagramTempLines) && x >= Layout.DiagLeft) Lines(x, Layout.DiagBottom, x, Layout.DiagTop, kGridGrey, 0);
        if (Layout.DiagLeft - 0.01 <= x && x <= ScaleRight()) {
            Layout.UnitLabelX = CenterText(NumberText(k), vb::CInt(x), vb::CInt(Layout.DiagBottom + 30), Draw.ForeColorNum);
            Layout.UnitLabelValue = vb::CInt(k);
            Layout.UnitLabelY = static_cast<int16_t>(Layout.DiagBottom + 30);
        }
    }
}

const platform::Font& ScaleFont() { return Modes.MiniSoundingMode ? FontArialC : FontArialF2; }

// The temperature scale with its isotherms, and the second scale in the other of Celsius and
// Fahrenheit below it.
void TemperatureScale(double o) {
    // Throws away a label still held from the scale drawn before, which would otherwise be printed
    // on this one.
    heldLabel = {};
    if (Cfg.TempUnits_s == "K") {
        KelvinScale();
        return;
    }
    // The second scale gives way when the METAR text is shown. It has a font of its own, so in
    // Fahrenheit, where it is drawn first, the normal font is set again before the main scale.
    const bool dual = On(Cfg.TempDualScale) && !On(Cfg.ShowMETAR);
    if (Cfg.TempUnits_s == "F") {
        if (dual) {
            Fontz(FontDual);
            CelsiusScale(o, true);
            Fontz(FontArialF2);
        }
        FahrenheitScale(o, false);
    } else if (Cfg.TempUnits_s == "C") {
        CelsiusScale(o, false);
        if (dual) {
            Fontz(FontDual);
            FahrenheitScale(o, true);
        }
    }
}

// ---- Isobars -------------------------------------------------------------------------------

struct IsobarRun {
    // What one call of PlotScaleLines carries from isobar to isobar through both passes, the high
    // decades and the standard levels.
    long count = 0;
    long colour = kGridGrey;
    bool windOnly = false;
    bool strip = false;  // the tephigram's strip beside the diagram
    // Upper edge of the last label printed. The large start value lies far below the diagram, so
    // the first label always counts as clear of it.
    double lastLabelY = 1e9;
};

// Keeps the y of each isobar in the order of drawing, counted from 1, because element 0 is
// reserved for the line colour. The check comes before the write.
void RecordIsobar(IsobarRun& run, double y) {
    ++run.count;
    if (run.count > kMaxIsobars) vb::Raise(vb::err::SubscriptOutOfRange, "isobar count");
    PlotState.IsobarY(run.count) = vb::CInt(y);
}

// On a diagram of winds only no line is drawn, but its y is still recorded, so the list is
// complete in either case.
void IsobarLine(IsobarRun& run, double y) {
    if (!run.windOnly) {
        if (run.strip) {
            Lines(Layout.ToolLeft, y, Layout.ToolRight, y, run.colour, 0);
        } else {
            Lines(Layout.DiagLeft, y, Layout.DiagLeft + Layout.DiagWidth, y, run.colour, 0);
        }
    }
    RecordIsobar(run, y);
}

void IsobarTick(double y) { Lines(Layout.DiagLeft - 30, y, Layout.DiagLeft, y, Draw.ForeColorNum, 0); }

void IsobarLabel(const std::string& text, double y) {
    if (text.empty()) return;
    PrintRightShift(vb::CInt(Layout.DiagLeft - 40), vb::CInt(y - PrintSizer(text).Height / 2), text, Draw.ForeColorNum);
}

// The decades of a diagram that reaches above 100 mb.
void HighAltitudeDecades(IsobarRun& run) {
    // Draws the isobars below 100 mb, decade by decade from the top of the atmosphere down, and
    // leaves in IsobarFloor and IsobarStep where and how StandardIsobars goes on. For a top of 5
    // it draws 5 to 10 by ones and 10 to 100 by tens and leaves 100; for a top of 300 it draws
    // nothing and leaves 300.
    const float top = Cfg.MBLimit;
    const bool mini = Modes.MiniSoundingMode;
    struct Decade {
        double first, step, end;  // pressures
        const char* mask;
        int upper;
    };
    const Decade decades[] = {{0.001, 0.001, 0.0095, ".000", 1}, {0.01, 0.01, 0.095, ".00", 1},
                              {0.1, 0.1, 0.95, ".0", 1},        {0, 1, 10, "", 10},
                              {0, 10, 100, "", 100}};
    bool drawnAny = false;
    for (int d = 0; d < 5; ++d) {
        const Decade& dec = decades[d];
        // A decade is skipped when the top doesn't reach into it. The floor then becomes the top
        // itself, so the first decade that is drawn from IsobarFloor starts at the top and not
        // above it.
        const double limit = d < 3 ? dec.first * 10 : dec.end;
        if (!(top < limit)) {
            PlotState.IsobarFloor = vb::CInt(top);
            continue;
        }
        const double start = d < 3 ? dec.first : PlotState.IsobarFloor;
        bool firstLine = true;
        // The first three decades end half a step past their last line; the others at it.
        const double last = d < 3 ? dec.end : dec.end + dec.step / 2;
        for (double p = start; p <= last; p += dec.step) {
            const double y = Skew(p, "");
            // Levels at or below the bottom edge are left out. That also uses up the mark for the
            // decade's first line, so no other line takes over its label.
            if (!(y < Layout.DiagBottom)) {
                firstLine = false;
                continue;
            }
            IsobarLine(run, y);
            bool labelled = false;
            std::string text = d < 3 ? vb::Format(p, dec.mask) : vb::CStr(vb::RoundEven(p));
            const long whole = vb::CLng(p);
            switch (d) {
                case 0:
                    labelled = std::abs(p - top) < 1e-6;
                    break;
                case 1:
                    labelled = std::abs(p - top) < 1e-6 || (top == 0.001f && std::abs(p - 0.01) < 1e-6);
                    break;
                case 2:
                    // With a top of 0.1 each line of this decade is labelled except 0.7 and 0.9,
                    // whose figures would crowd their neighbours. Only the text is emptied:
                    // IsobarLabel then prints nothing, but the tick is still drawn.
                    if (top == 0.1f) {
                        labelled = true;
                        if (std::abs(p - 0.7) < 1e-6 || std::abs(p - 0.9) < 1e-6) text.clear();
                    } else {
                        labelled = top <= 0.1f && std::abs(p - 0.1) < 1e-6;
                    }
                    break;
                default: {
                    const bool all = d == 3 ? (top == 5 || top == 1 || top == 0.1f)
                                            : (top == 50 || top == 10 || top == 5 || top == 1 || top == 0.1f);
                    labelled = all || (d == 3 ? (top <= 0.1f && whole == 1) : (top <= 0.01f && firstLine));
                    // The end of one decade is the start of the next, 10 for instance, and is
                    // drawn in both. Only the next one labels it, so the figures aren't printed
                    // twice.
                    if (whole == dec.end) labelled = false;
                    const long blankA = d == 3 ? 7 : 70, blankB = d == 3 ? 9 : 90;
                    if ((top == 0.1f || mini) && (whole == blankA || whole == blankB)) text.clear();
                }
            }
            firstLine = false;
            if (!labelled) continue;
            IsobarLabel(text, y);
            // The top edge itself gets its label but no tick.
            if (p > top) IsobarTick(y);
        }
        PlotState.IsobarFloor = static_cast<int16_t>(dec.upper);
        drawnAny = true;
    }
    // The step for the standard levels: 50 mb when the top is below the 600 mb level, where steps
    // of 100 would leave only a few lines, otherwise 100.
    PlotState.IsobarStep = top > 600 ? 50 : 100;
    if (drawnAny) PlotState.IsobarStep = 100;
}

// Draws the isobars from the bottom up to the floor left by HighAltitudeDecades. The upward order
// matters, because a label is tested only against the last one printed below it.
void StandardIsobars(IsobarRun& run) {
    const float top = Cfg.MBLimit;
    const double bottomY = Layout.DiagBottom;
    IsobarTick(bottomY);
    const double start = Modes.Zoomed ? Layout.BottomMB : 1000;
    if (!run.strip) {
        const double h = PrintSizer("1").Height;
        // The label of the diagram's bottom gives way to the 1000 mb label where the two would
        // stand over one another: the standard level keeps its figures.
        // In the mini picture's small type the figures take more of a label's height: there
        // the 1000 mb label needs a whole label's height above the bottom's.
        const double y1000 = Skew(1000, "");
        // The test comes down to the distance between the two lines: with labels 90 high, the
        // bottom's label is dropped when the 1000 mb line lies less than 60 above it, or less than
        // 90 in the mini picture.
        const double room = Modes.MiniSoundingMode ? h : h * 2 / 3;
        const bool yields = top >= 0.1f && !Modes.Zoomed && Layout.BottomMB > 1000 && 0 < y1000 && y1000 <= Layout.DiagBottom &&
                            y1000 - h / 2 > bottomY - h / 2 - room;
        if (yields) {
            // As no label was printed at the bottom, the last edge is put a whole label lower, and
            // the 1000 mb label passes the test for clearance.
            run.lastLabelY = bottomY + h;
        } else {
            IsobarLabel(vb::CStr(Layout.BottomMB), bottomY);
            run.lastLabelY = bottomY - h / 2;
        }
    }
    int floor = PlotState.IsobarFloor;
    // A floor ending in 50 gets its line after the pass, which runs in whole steps of 100
    // down to the next higher hundred. A top of 700 mb or more keeps its floor, and the line
    // 50 mb above it would lie above the diagram's top: it is not drawn.
    std::optional<int> extra;
    // For a floor of 150 the pass ends at 200 and 150 follows as the extra line. Steps of 100 from
    // 1000 would otherwise never meet it.
    if (floor % 100 == 50 && top > 50 && top < 700) {
        floor += 50;
        PlotState.IsobarFloor = static_cast<int16_t>(floor);
        if (floor - 50 >= top) extra = floor - 50;
    }
    int step = PlotState.IsobarStep;
    // A shallow diagram gets a line every 10 mb: with a top of 850 the pass from 1000 draws 16
    // lines.
    if (floor > 800 || floor > Layout.BottomMB - 100) step = 10;
    PlotState.IsobarStep = static_cast<int16_t>(step);

    // Levels that steps of 100 miss. They have to stand from high to low pressure, since the loop
    // below takes the first one it has reached.
    std::array<int, 4> mandatory{925, 850, 250, 150};
    std::array<bool, 4> done{};
    // Draws one isobar and, if there is room, its label and tick. A pressure outside the diagram
    // is passed over without being recorded.
    auto oneLine = [&](double p) {
        const double y = Skew(vb::Int(p), "");
        if (!(0 < y && y <= Layout.DiagBottom)) return;
        IsobarLine(run, y);
        std::string text = vb::CStr(vb::RoundEven(p));
        if (top < 100 && (top == 0.1f || Modes.MiniSoundingMode) && (p == 900 || p == 700)) text.clear();
        const double h = PrintSizer(vb::CStr(vb::RoundEven(p))).Height;
        double labelY = y - h / 2;
        // With y growing downward this moves the 925 label down and the 900 label up, so that both
        // find room although their lines lie close together.
        if (p == 925) labelY += 20;
        if (p == 900 && On(Cfg.AllTTAALines)) labelY -= 10;
        // The figures of a label fill about two thirds of its height from its baseline up: a label
        // clears the last one when it stands that far above it, or its figures touch the last's.
        const bool clears = labelY <= run.lastLabelY - h * 2 / 3 || (p == 100 && top <= 0.01f);
        if (!clears || run.strip) return;
        if (top >= 0.1f || (p == 100 && top <= 0.01f)) {
            if (!text.empty()) {
                PrintRightShift(vb::CInt(Layout.DiagLeft - 40), vb::CInt(labelY), text, Draw.ForeColorNum);
                run.lastLabelY = labelY;
            }
            if (top > 0.01f) IsobarTick(y);
        }
    };
    // The levels in between are slipped in before the step that passes them: at 900 the level 925
    // is drawn first, at 800 the level 850. This keeps the order from the bottom up. A level equal
    // to p is only ticked off, so that it isn't drawn twice.
    for (double p = start; p >= floor; p -= step) {
        if (On(Cfg.AllTTAALines)) {
            for (std::size_t m = 0; m < mandatory.size(); ++m) {
                if (done[m] || mandatory[m] < p) continue;
                done[m] = true;
                if (mandatory[m] != p) oneLine(mandatory[m]);
                break;
            }
        }
        oneLine(p);
    }
    if (extra) oneLine(*extra);
}

// ---- Traces --------------------------------------------------------------------------------

struct TraceDrawing {
    // Set for a picture of a sequence, in which the traces are scaled about a centre. A point 400
    // right of the centre is drawn 200 right of it at a scale of 0.5.
    bool sequence = false;
    double scale = 1;
    double cx = 0, cy = 0;
    int t = 1;  // trace width setting

    void line(double x1, double y1, double x2, double y2, long colour) const {
        if (sequence) {
            x1 = cx + (x1 - cx) * scale;
            y1 = cy + (y1 - cy) * scale;
            x2 = cx + (x2 - cx) * scale;
            y2 = cy + (y2 - cy) * scale;
        }
        Lines(x1, y1, x2, y2, colour, 0);
    }
    void dot(double x, double y, long colour) const {
        float aspect = 0;
        if (On(Cfg.TTdCircles)) Circles(x, y, colour, static_cast<float>(9 * t + 6), 1, aspect);
        aspect = 0;
        Circles(x, y, colour, static_cast<float>(t + 6), 0, aspect);
    }
};

// The level points of the two traces.
struct LevelPoint {
    // D stays empty for a level without a dew point, and the trace code tests it before use. The
    // temperature point always exists.
    DiagramPoint T;
    std::optional<DiagramPoint> D;
};

LevelPoint LevelAt(long i) {
    LevelPoint p;
    const float P = Snd.PRS(i);
    p.T = PlaceState(Snd.TMP(i), P);
    if (Snd.DPT(i) != kMissingDewPoint) p.D = PlaceState(Snd.DPT(i), P);
    // On the emagram and the skew-T height depends on pressure alone, so both points of a level
    // must share one y. On the tephigram it depends on temperature too, and the dew point keeps
    // its own.
    if (!Tephigram() && p.D) p.D->y = p.T.y;
    return p;
}

}  // namespace

// Picks the pressure at the top edge from the highest level of the sounding. It leaves the top as
// it is while zoomed, for overlays and comparisons, which have to fit the diagram already there,
// and while a lifted sounding or a scan is shown.
void SetMBLevel() {
    WHATSUB("SetMBLevel");
    if (Modes.Zoomed || Words.MSG == "Overlay" || Words.MSG == "Compare") return;
    if (Pgm.LoopNoReScaling == -1 && !Modes.ScrollKey.empty()) return;
    if (Modes.LiftedSoundingFlag || Modes.ScanMode) return;
    // The tephigram has a fixed top of 100 mb whatever the sounding holds.
    if (Tephigram()) {
        Cfg.MBLimit = 100;
        PlotState.SavedMBlimit = Cfg.MBLimit;
        return;
    }
    float v;
    if (Snd.PresLvl < 2) {
        if (Snd.WindLvl <= 0) {
            v = 100;
        } else {
            // The pressure is read from Engine.ScratchPres, where Scaler leaves it, so the call
            // has to come first. The detour through text rounds to a tenth before rounding to a
            // whole number.
            Scaler(Snd.HGT(Snd.WindLvl) + Snd.ElevM, "METER", "P");
            v = static_cast<float>(vb::RoundEven(vb::Val(vb::Format(Engine.ScratchPres, "###0.0"))));
            if (v < 0.1f) v = 0.1f;
        }
    } else if (On(Layout.WindOnlyDiagram) && Snd.WindLvl > 0) {
        // The top merged level, or the profile's pressure at the highest wind.
        v = Analysis.AllLvl > 0 ? Analysis.AllPRS(Analysis.AllLvl) : 0;
        if (v == 0) v = static_cast<float>(GetPRESS(Snd.HGT(Snd.WindLvl) + Snd.ElevM));
    } else {
        v = Snd.PRS(Snd.PresLvl);
    }
    // A top equal to the bottom would leave a diagram without height. The search goes down by
    // hundreds from 1000 until it is clear of the bottom: with both at 700 it passes 900, 800 and
    // 700 and stops at 600. If it falls below 100 it takes 1.
    if (v == Layout.BottomMB) {
        v = 1000;
        while (v >= Layout.BottomMB) {
            v -= 100;
            if (v < 100) {
                v = 1;
                break;
            }
        }
    }
    if (Snd.WindLvl > 0) {
        // A top far from the highest wind goes one step higher: the top is compared with the
        // diagram y of the standard-atmosphere pressure at the highest wind, and lowered by one
        // mb, which makes the rounding below take the next higher plotting value.
        const double windY = Scaler(Snd.HGT(Snd.WindLvl) - Snd.ElevM, "METER", "");
        // One millibar is enough to change the result: 200 would stay 200, but 199 is rounded to
        // 150 by PlottingTop.
        if (v - windY > (v >= 100 ? 25 : 10)) v -= 1;
    }
    Cfg.MBLimit = PlottingTop(v);
    PlotState.SavedMBlimit = Cfg.MBLimit;
}

// Sets the temperature range and the scale factors for the sounding now loaded. An overlay or
// comparison returns at once, so that it keeps the axis of the diagram it is drawn on.
void AutoTetmp() {
    WHATSUB("AutoTetmp");
    if (Words.MSG == "Compare" || Words.MSG == "Overlay" || Modes.OverlayMode) return;
    if (Display.ForecastOverlay == -1) return;
    // Zooming or stepping through a loop without rescaling keeps the limits, but the factors are
    // computed again, since the plot's width also enters into them.
    if (Modes.Zoomed || (Pgm.LoopNoReScaling == -1 && !Modes.ScrollKey.empty())) {
        ScaleFactors();
        return;
    }
    if (Modes.LiftedSoundingFlag) return;
    // Taken before the widening below, so that the user's own limit can be put back.
    const float remembered = vb::CInt(Cfg.TempMax);
    const bool widened = ManualSkewTWithoutGround();
    if (widened) Cfg.TempMax += 10;
    // The order counts: the factors are taken from the widened range first, then the limit goes
    // back. For a setting of 30 the scale is that of a range up to 40, while Cfg.TempMax reads 30
    // again. Widening happens only with manual scaling, which never reaches AutomaticFit, so a
    // fitted limit can't be overwritten here.
    auto finish = [&] {
        ScaleFactors();
        if (widened) Cfg.TempMax = remembered;
    };
    if (Tephigram()) {
        Cfg.TempMin = -40;
        Cfg.TempMax = 70;
        finish();
        return;
    }
    // Deals with the cases that need no measuring and says so with true: no sounding, manual
    // scaling or a scan. Without a sounding automatic scaling falls back to -30 to 30, while other
    // settings keep their limits.
    auto fixedCases = [&] {
        if (!Loaded() || Snd.PresLvl <= 0) {
            if (Cfg.TempGridScaling_s == "AUTO") {
                Cfg.TempMin = -30;
                Cfg.TempMax = 30;
            }
            finish();
            return true;
        }
        if (Cfg.TempGridScaling_s == "MANUAL" || Modes.ScanMode) {
            finish();
            return true;
        }
        return false;
    };
    try {
        if (fixedCases()) return;
        AutomaticFit();
        finish();
    } catch (const vb::RuntimeError&) {
        // A sounding that cannot be measured is treated as absent.
        Snd.VELTNAME.clear();
        // The name was just cleared, so the first branch is certain to be taken and ends with
        // finish. The factors then fit the limits even after a failed fit, which may have stopped
        // halfway through changing them.
        fixedCases();
    }
}

// Draws from back to front: reference curves, a box over what they left below the plot, the
// ground, the scale, custom lines, and at last boxes over the other margins. A curve drawn after
// the last boxes would stay visible outside the plot.
void PlotTemps() {
    WHATSUB("PlotTemps");
    if (On(Display.DiagramView) && !Modes.MiniSoundingMode && !Modes.CustomViewMode) {
        if (On(Display.mnuICAO)) PlotICAO(false);
        if (On(Display.mnuReference)) PlotReference();
    }
    Fontz(ScaleFont());
    Layout.UnitLabelPrevRight = -1e9;
    // The tephigram is drawn in two passes, and the curves belong to the first. Drawing them again
    // would cover what has been put on top since.
    const bool secondTephiPass = Tephigram() && Layout.TephiDrawn == 1;
    // The box below the bottom edge wipes what the curves drew there; it is not needed where
    // no curves were drawn (a sequence, a top above 0.1 mb).
    bool wipeBelow = true;
    if (!secondTephiPass) {
        NormalPen();
        // A sequence gets no background curves. It only clears the strip under the plot, 500 deep,
        // so that the labels of the last picture don't show through the new ones.
        if (On(Modes.SequenceBusy)) {
            Lines(Layout.DiagLeft, Layout.DiagBottom, Layout.DiagLeft + Layout.DiagFrameWidth, Layout.DiagBottom + 500,
                  Draw.BackColorNum, 2);
            wipeBelow = false;
        } else if (Cfg.MBLimit >= 0.1f) {
            ReferenceCurveFamilies();
        } else {
            wipeBelow = false;
        }
    }
    if (wipeBelow) Lines(-500, Layout.DiagBottom, 10000, Layout.DiagBottom + 2000, Draw.BackColorNum, 2);
    if (Loaded() && (On(Cfg.SurfaceLine) || On(Cfg.ShadeGroundBlock))) SurfaceLinePlot(false);
    TransY();
    const double o = Printing() ? vb::CInt(5 * Pgm.FontAdjust) : 0;
    Fontz(ScaleFont());
    if (Printing() && Sys.Darklines == -1) Draw.Shade_s = "Darker";
    ColorSet(kGridGrey);
    if (!Tephigram()) TemperatureScale(o);
    if (Cfg.ICAOLine == -1) PlotICAO(false);
    if (Cfg.MBLimit >= 0.1f) {
        Draw.Shade_s.clear();
        PlotCustomLines("temp", "no");
    }
    const double L = Layout.DiagLeft, B = Layout.DiagBottom;
    const long back = Draw.BackColorNum;
    // Wipes the left margin. Beside the plot the box goes right up to the edge, but the deeper one
    // stops 300 short of it, because the first label of the temperature scale is centred on the
    // edge and reaches to its left.
    if (Tephigram()) {
        Lines(0, 0, L - 20, B + 30, back, 2);
    } else {
        Lines(0, 0, L, B + 30, back, 2);
        Lines(0, 0, L - 300, B + 300, back, 2);
    }
    Lines(L + Layout.DiagWidth, 0, 9500, B, back, 2);
    // Below the bottom edge the box starts 90 right of the plot, which leaves the right half of
    // the last temperature label standing.
    if (!Modes.MiniSoundingMode) Lines(L + Layout.DiagWidth + 90, B, 9500, B + 500, back, 2);
    Lines(0, -120, L + Layout.DiagFrameWidth, Layout.DiagTop, back, 2);
}

// Draws the isobars with their labels and records their places. The tephigram has its straight
// isobars only in the strip beside the diagram, and only when the first argument is -1.
void PlotScaleLines(int16_t wideStrip, float left) {
    WHATSUB("PlotScaleLines");
    // Sized for the largest number allowed and cut down to the isobars really drawn at the end.
    // Old entries mustn't survive, as the list is read by its length.
    PlotState.IsobarY.redim(kMaxIsobars);
    IsobarRun run;
    PrintUnits();
    Fontz(Modes.MiniSoundingMode ? FontArialC : FontArialF2);
    run.windOnly = On(Layout.WindOnlyDiagram);
    if (run.windOnly) {
        run.colour = Draw.ForeColorNum;
    } else {
        if (Printing() && Sys.Darklines == -1) Draw.Shade_s = "Darker";
        ColorSet(kGridGrey);
    }
    TransY();
    // Has to come before StandardIsobars, which starts from the floor and the step set here. It
    // runs for the tephigram too, whose top of 100 leaves it no decade to draw.
    HighAltitudeDecades(run);
    if (!Tephigram() || wideStrip == -1) {
        run.strip = Tephigram() && wideStrip == -1;
        StandardIsobars(run);
    }
    PlotState.IsobarY.redimPreserve(run.count);
    // Element 0 holds the line colour; the y values start at element 1.
    PlotState.IsobarY(0) = static_cast<int16_t>(run.colour);
    // Leaves the diagram's left edge at the value the caller passed in, whatever it was while
    // drawing.
    Layout.DiagLeft = left;
}

namespace {
void SurfaceLine(bool lineOnly);

// The y of the station-elevation, QNH and density-altitude lines (the first stands 125 above
// it, the last 100 below): a high station's ground lies level with the main window's Diagram
// Data box, which the window draws over the diagram afterwards, so the three lines go just
// under the box, or over it when the diagram has no room left below.
double SurfaceLabelsClearOfDataBox(double labelY) {
    if (Printing() || !On(Cursor.CursorGridOn) || Modes.CustomViewMode) return labelY;
    constexpr double kAbove = 125, kBelow = 200, kClearance = 25;
    const double top = kDiagramDataBoxTop + (On(Snd.WindWFlag) ? 100 : 0);
    const double bottom = top + kDiagramDataBoxHeight;
    // Nothing moves when the rows end more than 25 above the box or begin more than 25 below it.
    if (labelY + kBelow < top - kClearance || labelY - kAbove > bottom + kClearance) return labelY;
    // Puts the highest row, 125 above the returned y, 25 below the box, so the result is the box's
    // bottom plus 150. If the lowest row would then end more than 150 below the plot, the rows go
    // over the box, at its top less 225.
    const double under = bottom + kClearance + kAbove;
    if (under + kBelow <= Layout.DiagBottom + 150) return under;
    return top - kClearance - kBelow;
}
}  // namespace

void SurfaceLinePlot(bool lineOnly) {
    WHATSUB("SurfaceLinePlot");
    // The message does the same as the argument. It is used up here, and cleared whatever it said,
    // so that a later call isn't limited by it.
    if (Words.MSG == "line only") lineOnly = true;
    Words.MSG.clear();
    try {
        SurfaceLine(lineOnly);
    } catch (const vb::RuntimeError&) {
        WHATSUB("SurfaceLinePlot");
        Errors();
    }
}

namespace {
// The rows of the station lines at the left margin, and the smallest type they print in.
constexpr double kStationRowStep = 100, kSmallestStationType = 5;

// Draws the ground block, the line at the surface and the rows on the station, and returns early
// wherever the display wants fewer of them. Layout.SurfaceY is set along the way for other drawing
// to use.
void SurfaceLine(bool lineOnly) {
    // Winds whose first level is above the ground give no ground; a sounding of winds only
    // stands on the pressure the build gave its station.
    const bool elevatedWinds = Snd.WindLvl > 0 && Snd.HGT(1) != 0;
    if (elevatedWinds) return;
    if (Snd.PresLvl <= 0 && Snd.WindLvl <= 0) return;
    if (On(PlotState.CompareFirst) || Modes.ScanMode || On(PlotState.OverlayDrawing) || Modes.OverlayMode ||
        Modes.MiniSoundingMode || On(Layout.LayerAnalyzerOn))
        return;

    // A sounding of winds only has no first pressure level: no surface pressure, temperature or
    // dew point of its own. Its ground is the station's pressure the diagram build put in
    // element 1 (or, before a build, the standard atmosphere's at the elevation), and what the
    // labels would compute from a first level (the QNH, the density altitude) is not shown.
    const bool pressureLevels = Snd.PresLvl > 0;
    // Guards each access to element 1, which a sounding of winds only needn't have. The plain
    // pressure in ground takes its place then.
    const bool firstElement = pressureLevels || (Snd.PRS.allocated() && Snd.PRS.ubound() >= 1);
    const float ground = firstElement ? Snd.PRS(1) : Scaler(Snd.ElevM, "METER", "P");

    // A lifted layer is shown: the ground stays at the surface pressure as loaded.
    struct PutBack {
        bool kept;
        float value;
        ~PutBack() {
            if (kept) Snd.PRS(1) = value;
        }
    } putBack{firstElement, ground};
    if (firstElement && Modes.LiftedSoundingFlag && PlotState.OrigPRS.allocated() && PlotState.OrigPRS.ubound() >= 1)
        Snd.PRS(1) = PlotState.OrigPRS(1);
    const float surface = firstElement ? Snd.PRS(1) : ground;

    double labelY;
    if (Tephigram()) {
        // An isobar of the tephigram is curved, so one y can't describe it. The first call draws
        // it; the second asks only for its first segment, whose y places the labels. If there is
        // none they go to the bottom edge.
        const float P = surface;
        Draw.ColorNumber = 8;
        TephiPresPlot(P);
        const TephiIsobar first = TephiPresPlot(P, IsobarRequest::FirstSegmentOnly);
        labelY = first.firstY.value_or(Layout.DiagBottom);
        Layout.SurfaceY = static_cast<float>(Cfg.YGridUnits_s != "MB" ? Layout.DiagBottom : HeightScaler(0, "METER", "").y);
    } else {
        float P = surface;
        if (On(Snd.LaunchHeightFlag)) {
            // The launch height is metres above the station; the profile's pressure is looked
            // up at its height above sea level.
            const auto launch = static_cast<float>(GetPRESS(Snd.LaunchHeight + Snd.ElevM));
            // The smaller pressure is the higher place, so the launch can lift the ground line but
            // never push it below the surface level. The result also stays in element 0.
            P = std::min(launch, surface);
            if (firstElement) Snd.PRS(0) = P;
        }
        labelY = Skew(P, "");
        Layout.SurfaceY = static_cast<float>(labelY);
        // A surface below the diagram's bottom edge gives neither ground nor labels. SurfaceY is
        // already set by then.
        if (labelY > Layout.DiagBottom) return;
        if (!lineOnly && On(Cfg.ShadeGroundBlock)) {
            const int ground = Pgm.ScreenColor == 15 ? 39 : 40;
            ColorSet(ground);
            Lines(Layout.DiagLeft, Layout.SurfaceY, Layout.DiagLeft + Layout.DiagFrameWidth, Layout.DiagBottom, ground, 2);
        }
    }
    Fontz(FontArialF);
    const bool portrait = Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait;
    const double d = portrait ? 75 : 150;
    const double rightEnd = Tephigram() ? Layout.DiagLeft : Layout.DiagLeft + Layout.DiagWidth;
    if (Modes.CustomViewMode) return;
    const double lineStart = Layout.DiagLeft - (On(Display.WxDisplay) ? 5 : 350);
    if (!On(PlotState.MixingRun) && On(Cfg.ShadeGroundBlock)) Lines(lineStart, labelY, rightEnd, labelY, kBrown, 0);
    // The labels aren't drawn beside the weather display or for a lifted layer; the ground and its
    // line are already there.
    if (On(Display.WxDisplay) || Modes.LiftedSoundingFlag) return;

    // In soaring mode the tick stands at the bottom edge, and the upright line drawn next joins it
    // to the ground line. Otherwise both are at the same y and the upright has no length.
    const double tickY = Modes.SoaringActive ? Layout.DiagBottom : labelY;
    Lines(d + 20, tickY, Layout.DiagLeft - 350, tickY, kBrown, 0);
    Lines(Layout.DiagLeft - 350, labelY, Layout.DiagLeft - 350, tickY, kBrown, 0);
    if (Modes.SoaringActive) labelY = Layout.DiagBottom;
    const long textColour = Pgm.ScreenColor == 15 ? 1 : 7;
    const bool metric = Cfg.ThermoUnits_s == "M";
    const double elevation = metric ? Snd.ElevM : Snd.ElevF;
    // Moves only what is printed from here on. The ticks were drawn before and stay at the true
    // height of the ground.
    labelY = SurfaceLabelsClearOfDataBox(labelY);
    const std::string station = "Stn Elev:" + vb::Str(vb::CLng(elevation)) + (metric ? " m" : " ft");
    const std::string qnh = pressureLevels ? QNHcalc().text : std::string();
    const bool densityShown = pressureLevels && Snd.DPT(1) != kMissingDewPoint && Analysis.DensityAlt.allocated() &&
                              Analysis.DensityAlt.ubound() >= 1;
    std::string density;
    if (densityShown) {
        double da = Analysis.DensityAlt(1);
        // The density altitude is kept in feet: 1000 becomes 304.8 and is printed as 305 m.
        if (metric) da *= 0.3048;
        density = "DA: " + vb::Format(da, "#####0") + (metric ? " m" : " ft") + ", ISA";
    }
    // On paper the three lines end before the pressure scale's labels (right-aligned at 40 left
    // of the diagram), where the printer's type would run them into the "1000", and each keeps
    // to its own row: a line of the type, its leading included, no taller than the 100 between
    // the QNH and the density altitude, so that neither runs into the other and the elevation
    // 125 above ends over the tick to the ground.
    if (Printing()) {
        const double room = Layout.DiagLeft - 40 - PrintSizer("1000").Width - 40 - (d + 50);
        FitPrintedType({{station, room}, {qnh, room}, {density, room}});
        platform::Surface& page = DrawTarget();
        // Shrinks the type by a quarter point at a time until a line fits its row. The lower limit
        // on the size makes sure the loop ends even if the height never gets that small.
        while (page.TextHeight("Xg") > kStationRowStep && page.Font().size > kSmallestStationType)
            page.SetFontSize(page.Font().size - 0.25);
    }
    Prints(d + 50, labelY - 125, station, textColour);
    if (pressureLevels) Prints(d + 50, labelY, qnh, textColour);
    TransN();
    if (densityShown) Prints(d + 50, labelY + 100, density, textColour);
    if (Snd.ElevUnknown) {
        Lines(d - 140, labelY - 80, d + 20, labelY + 80, kBrown, 1);
        Prints(portrait ? d - 130 : d - 120, labelY - 60, "Est", 4);
    }
}
}  // namespace

// Draws the temperature and dew-point traces level by level from the bottom up, then the winds. A
// sequence's picture takes the same path with scaled lines and returns after its winds.
void PlotSounding(long TraceColour, int16_t UseTraceColour, const std::string& WindFlag, float Scale, int16_t Focus) {
    WHATSUB("PlotSounding");
    LogCheck("VELT/PlotSounding:100");
    // Under a lifted layer the sounding as it was before the lift, in the background grey, when
    // the lifting window's "Display original sounding" is ticked (kept in the system settings).
    if (On(Modes.LiftedSoundingFlag) && On(Sys.MultiLifterOriginal)) PlotGreySounding(Pgm.ScreenColor == 15 ? 7 : 8);
    const bool windsWanted = WindFlag != "NO";
    long tColour, dColour;
    if (UseTraceColour != 0) {
        tColour = dColour = TraceColour;
    } else {
        tColour = -Cfg.TempTraceColor;
        dColour = -Cfg.DewTraceColor;
    }
    // Colour 15 wins over both choices above and paints the two traces alike.
    if (TraceColour == 15) tColour = dColour = 15;
    TraceDrawing draw;
    draw.t = Cfg.TTdThickLines;
    if (On(Modes.SequenceBusy)) {
        draw.sequence = true;
        draw.scale = Scale;
        // In a sequence the colour comes in as a negative number whose size is a brightness: -128
        // gives the dew point RGB(0, 128, 0) with the sign changed, so both traces fade together.
        tColour = TraceColour;
        dColour = -platform::RGB(0, static_cast<int>(-TraceColour), 0);
        // The point that stays in place when the picture is scaled: the middle of the frame,
        // raised above the bottom edge by Focus.
        draw.cx = vb::RoundEven(Layout.DiagLeft + Layout.DiagFrameWidth / 2);
        draw.cy = Layout.DiagBottom - Focus;
    }
    const long n = Snd.PresLvl;
    // One y for each pressure level, counted from 1. A fresh array holds zeros, which the sum at
    // the end depends on.
    PlotState.LevelY.redim(n);
    PlotState.LevelYCount = static_cast<int16_t>(n);
    if (!Modes.ScanMode) {
        Progress.ProgressText = "Loading sounding data arrays . . .";
        StatusUpdate();
    }
    ++PlotState.PlotCount;

    // From here to the end of the call (a sequence's stack keeps its own mark around it).
    std::optional<PlottingMark> busy;
    if (n > 0) {
        busy.emplace();
        PenWidth(draw.t + Pgm.ThickLines, 4 * draw.t);
        // One file of one sounding drawn on the main window: window events run every
        // hundredth of the levels (at every level where no interval was set).
        const bool oneSounding = Index.NumVelts == 1;
        long yieldEvery = 0;
        if (oneSounding && !Modes.MountainWaveMode && !Modes.SoundingramMode && !Printing() &&
            !On(Display.MultiLifting) && !Modes.NoDataChecks && !Modes.CustomViewMode) {
            HideProcessPanel();
            // 3000 levels give an interval of 30. Fewer than about a hundred are held at 1, so
            // that the interval is never 0 through rounding.
            yieldEvery = std::max<long>(1, vb::CLng(n / 100.0));
        }
        const bool yields = oneSounding && !Modes.MountainWaveMode && !Printing() && !On(Display.MultiLifting) &&
                            !Modes.NoDataChecks && !Modes.CustomViewMode && PlotState.DragState_s != "Isounding";
        long sinceYield = 0;
        LogCheck("VELT/PlotSounding:200");
        const bool dashed = Cfg.TdLines == 1;
        // Lengths of a dash and of a gap, growing with the trace width so that thick dashes don't
        // run together: 40 and 20 at width 1.
        const double D = 20.0 * (draw.t + 1), G = 10.0 * (draw.t + 1);
        // freshPhase says whether the next stretch of the dashed line begins with a dash,
        // gapMarked that the current run of levels without a dew point has been dealt with, and
        // previousDrawn that the last temperature segment was inside the plot.
        bool freshPhase = true, gapMarked = false, previousDrawn = false;
        LevelPoint prev = LevelAt(1);
        PlotState.LevelY(1) = vb::CLng(prev.T.y);
        // A single level still goes once through the loop, with itself as both ends, so that its
        // dots are drawn. The test on i below then keeps LevelY from being written past its end.
        const long last = n == 1 ? 2 : n;
        for (long i = 2; i <= last; ++i) {
            const LevelPoint cur = n == 1 ? prev : LevelAt(i);
            if (i <= n) PlotState.LevelY(i) = vb::CLng(cur.T.y);
            // Clipped here but drawn after the dew point, so the temperature trace lies on top
            // where the two meet.
            const TraceSegment ts = ClipToDiagram({prev.T.x, prev.T.y, cur.T.x, cur.T.y}, true);

            if (Cfg.TdLines != 0 && (!Tephigram() || previousDrawn)) {
                if (prev.D && cur.D) {
                    if (gapMarked) freshPhase = false;
                    const TraceSegment ds = ClipToDiagram({prev.D->x, prev.D->y, cur.D->x, cur.D->y}, !draw.sequence);
                    const bool insideY = Layout.DiagTop <= ds.y1 && ds.y1 <= Layout.DiagBottom &&
                                         Layout.DiagTop <= ds.y2 && ds.y2 <= Layout.DiagBottom;
                    const bool insideX = draw.sequence || (InsideDiagram(ds.x1, ds.y1) && InsideDiagram(ds.x2, ds.y2));
                    if (!dashed && insideY && insideX) {
                        draw.line(ds.x1, ds.y1, ds.x2, ds.y2, dColour);
                    } else if (dashed && ds.x1 != 0 && ds.y1 >= Layout.DiagTop && ds.y2 >= Layout.DiagTop) {
                        if (ds.y1 > Layout.DiagBottom || ds.y2 > Layout.DiagBottom) {
                            freshPhase = true;
                        } else {
                            const double dx = std::abs(ds.x2 - ds.x1), dy = ds.y2 - ds.y1;
                            const double S = std::sqrt(dx * dx + dy * dy);
                            // A stretch that opens with a dash has to be longer than a gap, any
                            // other longer than a dash. With segments of 30 at width 1, the first
                            // is drawn whole, the next is left blank, and so on: closely spaced
                            // levels take turns as dash and gap.
                            const bool pattern = freshPhase ? S > G : S > D;
                            if (pattern) {
                                // Counts the full pairs of dash and gap. A rest at least as long
                                // as a gap gets one more dash, drawn to the segment's very end:
                                // 100 units at width 1 hold one pair and a rest of 40, so dashes
                                // run from 0 to 40 and from 60 to 100. For 130 the rest is 10 and
                                // stays blank.
                                const long k = static_cast<long>(S / (D + G));
                                const bool more = S - static_cast<double>(k) * (D + G) >= G;
                                const long dashes = more ? k + 1 : k;
                                // dx has lost its sign, so the direction to the left or right is
                                // put back here. dy still has its own.
                                const double sign = ds.x2 - ds.x1 > 0 ? 1 : -1;
                                double run = 0, ax = ds.x1, ay = ds.y1;
                                for (long j = 1; j <= dashes; ++j) {
                                    run += D;
                                    double bx = ds.x1 + sign * dx * run / S, by = ds.y1 + dy * run / S;
                                    if (j == dashes && more) {
                                        bx = ds.x2;
                                        by = ds.y2;
                                    }
                                    // Each dash is tested by itself, so a segment that leaves the
                                    // plot still shows its dashes inside.
                                    if (InsideDiagram(ax, ay) && InsideDiagram(bx, by)) draw.line(ax, ay, bx, by, dColour);
                                    run += G;
                                    ax = ds.x1 + sign * dx * run / S;
                                    ay = ds.y1 + dy * run / S;
                                }
                            }
                            freshPhase = freshPhase ? !(S > G) : S > G;
                        }
                    }
                    if (On(Cfg.TTdDots)) {
                        if (InsideDiagram(prev.D->x, prev.T.y)) draw.dot(ds.x1, ds.y1, dColour);
                        if (InsideDiagram(cur.D->x, cur.T.y)) draw.dot(ds.x2, ds.y2, dColour);
                    }
                    PenStyle(platform::drawstyle::Solid);
                    gapMarked = false;
                } else if (!cur.D && !gapMarked && !draw.sequence && !Modes.LiftedSoundingFlag && !Modes.ScanMode) {
                    // Dots are otherwise drawn only for pairs of dew points, so one standing alone
                    // at the first level gets its dot here.
                    if (i == 2 && prev.D) draw.dot(prev.D->x, prev.D->y, dColour);
                    const DiagramPoint from = prev.D ? *prev.D : prev.T;
                    // Halfway between the last known dew point, or the temperature if there is
                    // none, and the current temperature, moved a little left and up. The mark is
                    // printed at most once for each run of levels without a dew point.
                    const double mx = (from.x + cur.T.x) / 2 - 200, my = (from.y + cur.T.y) / 2 - 100;
                    if (!(mx < Layout.DiagLeft + 10) && !(my < Layout.DiagTop + 10) && Words.MSG != "CAPE" &&
                        On(Cfg.MissingTdMark))
                        Prints(mx, my, "m", dColour);
                    gapMarked = true;
                }
            }

            // Read by the next round of the loop: on the tephigram a dew-point segment is drawn
            // only if the temperature segment before it was.
            previousDrawn = InsideDiagram(ts.x1, ts.y1) && InsideDiagram(ts.x2, ts.y2);
            if (previousDrawn) draw.line(ts.x1, ts.y1, ts.x2, ts.y2, tColour);
            if (On(Cfg.TTdDots)) {
                if (InsideDiagram(prev.T.x, prev.T.y)) draw.dot(prev.T.x, prev.T.y, tColour);
                if (InsideDiagram(cur.T.x, cur.T.y)) draw.dot(cur.T.x, cur.T.y, tColour);
            }
            prev = cur;
            // An interval of 0, left where none was set, makes this true at every level.
            if (++sinceYield >= yieldEvery) {
                sinceYield = 0;
                if (yields && DiagramLayers.YieldToEvents) {
                    DiagramLayers.YieldToEvents();
                    // Window events may draw with a width of their own, so the trace's width is
                    // set again before the next segment.
                    if (!Printing()) ScreenSurface().SetDrawWidth(draw.t + Pgm.ThickLines);
                }
            }
        }
        LogCheck("VELT/PlotSounding:800");
        if (draw.t > 1) PenWidth(Pgm.ThickLines + 1, 1);
        PlotState.LastPlotLevel = static_cast<int16_t>(last);
    }

    if (draw.sequence) {
        // A sequence shows its winds only while no scroll key is held, and skips the rest,
        // including the check for levels in view.
        if (windsWanted && Modes.ScrollKey.empty()) PlotWinds(Draw.ForeColorNum, 0);
        return;
    }
    if (Words.MSG != "CAPE" && Snd.WindLvl > 0) {
        if (!Modes.ScanMode) {
            Progress.ProgressText = "Plotting wind data . . .";
            StatusUpdate();
        }
        // Later lines overrule earlier ones: a comparison always takes the trace colour, and a
        // scan its light grey, or the foreground colour for the highlighted sounding.
        long windColour = On(PlotState.CompareFirst) || Overlays.OverlayFirst != 5 ? TraceColour : Draw.ForeColorNum;
        if (Modes.CompareMode) windColour = TraceColour;
        if (Modes.ScanMode) windColour = On(PlotState.ScanHighlight) ? Draw.ForeColorNum : kLightGreyPalette;
        if (!On(Display.MultiLifting) && windsWanted) {
            // The compared winds on a tephigram keep clear of the bottom labels.
            const int16_t height = Layout.DiagHeight;
            if (Modes.CompareMode == -1 && Tephigram()) Layout.DiagHeight = static_cast<int16_t>(height - 300);
            if (On(Display.ReferenceWinds)) PlotReferenceWinds();
            PlotWinds(windColour, 0);
            Layout.DiagHeight = height;
        }
    }
    LogCheck("VELT/PlotSounding:900");
    if (Printing()) DrawTarget().SetDrawWidth(1);
    // Levels that were never placed keep a y of 0. If the sum is 0 none came into view, and this
    // holds too for a sounding without pressure levels, whose loop doesn't run at all.
    long sum = 0;
    for (long i = 1; i <= n; ++i) sum += PlotState.LevelY(i);
    if (sum == 0) PlotState.NoLevelInView = -1;
}

}  // namespace velt
