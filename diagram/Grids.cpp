/*
 * Draws the fine pressure and temperature lines, tabulates diagram y by height, and prints the
 * values on the reference lines. DenseGrids and Labels are separate entry points, and both draw
 * nothing for DiagramType 2. Labels must settle Grid.LabelLevel before it calls DryLabel, SatLabel
 * or MixLabel, because these derive their pressure from it. Each of the three finds the
 * temperature at which its line crosses that pressure, turns it into x, and drops the label when x
 * is too near or beyond the frame's sides. HeightTable leaves its result in Draw.HeightYTable and
 * marks it as usable or not in Layout.HeightTableOff.
 */
#include "diagram/Grids.h"

#include <algorithm>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;
constexpr double kMile = 1609.344;
constexpr long kHeightTableEnd = 50000;  // axis units
constexpr long kHeightTableStep = 100;
constexpr int kLightGrey = 26;
constexpr int kMiddleGrey = 20;
// Potential temperature of T (deg C) at p and back, with the primitives' 273.16 and kappa.
constexpr double kKappa = 0.2856;
constexpr double kOffset = 273.16;

bool On(int16_t flag) { return flag != 0; }

// x of a state on the skew-T, else on the emagram.
double PlaceX(double T, double p) { return Cfg.DiagramType == 1 ? TempSkew(T, p) : temp(T); }

// Entry i holds the y of height i * 100 in axis units, so entry 25 stands for 2500 ft on an axis
// in feet. While a ScrollKey is set, the table is marked off with -1 and its old entries stay as
// they were.
void HeightTable() {
    if (!Modes.ScrollKey.empty()) {
        Layout.HeightTableOff = -1;
        return;
    }
    Layout.HeightTableOff = 0;
    std::vector<float> ys;
    for (long h = 0; h <= kHeightTableEnd; h += kHeightTableStep) {
        double metres = static_cast<double>(h);
        if (Cfg.YGridUnits_s == "FT") {
            metres = h * kFoot;
        } else if (Cfg.YGridUnits_s != "MT") {
            metres = h * kMile;
        }
        const float y = static_cast<float>(HeightScaler(metres, "METER", "skip").y);
        ys.push_back(y);
        // The test follows the push, so the last entry lies just above the diagram's top and the
        // table spans the whole visible axis.
        if (y < Layout.DiagTop) break;
    }
    // redim takes the highest index, not the count: 251 heights give the indices 0 to 250.
    Draw.HeightYTable.redim(static_cast<long>(ys.size()) - 1);
    for (std::size_t i = 0; i < ys.size(); ++i) Draw.HeightYTable(static_cast<long>(i)) = ys[i];
}

// An isotherm is straight here, so two ends are enough. The pressures BottomMB and MBLimit must
// belong to DiagBottom and DiagTop, or the line gets the wrong slant.
void SkewedIsotherm(double T) {
    Lines(TempSkew(T, Layout.BottomMB), Layout.DiagBottom, TempSkew(T, Cfg.MBLimit), Layout.DiagTop, kLightGrey, 0);
}

void VerticalIsotherm(double T, double bottom) {
    const double x = temp(T);
    Lines(x, bottom, x, Layout.DiagTop, kLightGrey, 0);
}

// Shortest text of a label value: 0.1, 2.5, -20.
std::string LabelText(double v) { return vb::CStr(static_cast<float>(v)); }

// v is a potential temperature in deg C. Poisson's equation is solved for the temperature at p: v
// = 20 at 500 mb gives 293.16 / 2^0.2856, about 240.5 K.
void DryLabel(double v) {
    const double thetaK = v + kOffset;
    const double p = Cfg.MBLimit > 500 ? Grid.LabelLevel - 50 : Grid.LabelLevel;
    const double y = Skew(p, "");
    const double T = thetaK / vb::Pow(1000 / p, kKappa) - kOffset;
    const double x = Cfg.DiagramType == 1 ? TempSkew(T, p) : temp(T) + 30;
    // The margins are tested on the crossing point, before the text is moved left by d.
    if (!(Layout.DiagLeft + 10 < x && x < Layout.DiagLeft + Layout.DiagFrameWidth - 50)) return;
    double d = Cfg.MBLimit >= 400 ? 40 : 10;
    if (Cfg.MBLimit == 50 || Cfg.MBLimit == 10) d = 30;
    Prints(x - d, y, LabelText(v), -Cfg.DryColor);
}

// v names the adiabat by its temperature at 1000 mb. Its theta-e there is the quantity LiftSat
// follows up to p, which gives the temperature where the label belongs.
void SatLabel(double v) {
    const double p = Cfg.MBLimit >= 100 ? Grid.LabelLevel + 50 : 550;
    const double thetaE = Moisture(1000, v).thetaE;
    double T;
    {
        KeepParcelLevel keep;
        Engine.LPLindex = kNoParcelLevel;
        Engine.x = v;
        T = LiftSat(thetaE, p);
    }
    const double y = Skew(p, "");
    const double x = Cfg.DiagramType == 1 ? TempSkew(T, p) : temp(T) + 30;
    if (!(Layout.DiagLeft + 100 < x && x < Layout.DiagLeft + Layout.DiagFrameWidth - 100)) return;
    Prints(x, y, LabelText(v), -Cfg.SatColor);
}

// The label sits low in the diagram, 300 mb below LabelLevel but no lower than 940 mb: level 500
// gives 800, level 700 gives 940.
void MixLabel(double w) {
    double p = Cfg.MBLimit >= 100 ? std::min(Grid.LabelLevel + 300, 940) : 700;
    // Keeps the label clear of the ground of a loaded sounding. With PRS(1) = 950, p = 940 fails
    // the 50 mb margin and becomes 875; with PRS(1) = 1013 it stays at 940.
    if (!Snd.VELTNAME.empty() && Snd.PresLvl > 0 && p + 50 > Snd.PRS(1)) p = Snd.PRS(1) - 75;
    const double y = Skew(p, "");
    const double T = LiftMix(w, p);
    const double x = PlaceX(T, p);
    double d = 0;
    if (Cfg.DiagramType == 0) {
        if (Cfg.MBLimit < 300) d = 30;
        if (Cfg.MBLimit < 50) d = 50;
    } else if (Cfg.MBLimit < 100) {
        d = -25;
    }
    const double xl = x - 50 + d;
    if (!(Layout.DiagLeft + 10 < xl && xl < Layout.DiagLeft + Layout.DiagFrameWidth - 30)) return;
    Prints(xl, y, LabelText(w), -Cfg.WetColor);
}

}  // namespace

void DenseGrids() {
    WHATSUB("DenseGrids");
    if (Cfg.DiagramType == 2) return;
    // This comes before both interval tests, so the table is built even when no fine lines are
    // wanted.
    if (Cfg.YGridUnits_s != "MB" && Cfg.YGridUnits_s != "MI" && Cfg.HeightMode_s == "AGL") HeightTable();
    if (Printing()) DrawTarget().SetDrawWidth(1);

    if (Cfg.MBLimit >= 10 && Cfg.YGridInterval != 100) {
        Grid.CursorGridColor = 7;
        const int colour = Draw.ShadeColor == 7 ? kLightGrey : kMiddleGrey;
        ColorSet(colour);
        if (Cfg.YGridUnits_s == "MB") {
            // Starts one step below the top line: a limit of 100 mb gives 110, 120 and so on to
            // 1040.
            for (double P = Cfg.MBLimit + 10; P <= 1040; P += 10) {
                const double y = Skew(vb::Int(P), "");
                Lines(Layout.DiagLeft, y, Layout.DiagLeft + Layout.DiagFrameWidth, y, colour, 0);
            }
        } else {
            Draw.ColorNumber = colour;
            DrawHgtLines();
        }
    }
    if (Cfg.TempGridInterval == 10) return;

    ColorSet(kLightGrey);
    const bool skewT = Cfg.DiagramType == 1;
    const bool vertical = On(Cfg.EmagramTempLines);
    if (Cfg.TempUnits_s == "C") {
        // Skewed isotherms that start far left of the frame lean into it higher up, so the loop
        // begins 70 degrees below TempMin, or 140 for tops above 100 mb.
        for (double T = Cfg.TempMin - (Cfg.MBLimit < 100 ? 140 : 70); T <= Cfg.TempMax; T += 1) {
            if (skewT) {
                SkewedIsotherm(T);
            } else if (vertical) {
                VerticalIsotherm(T, Layout.DiagBottom);
            }
        }
    } else if (Cfg.TempUnits_s == "K") {
        if (!vertical) return;
        // The 3.15 puts the lines on whole kelvins: T = 10 is drawn at 6.85 deg C, which is 280 K.
        // The extra degrees at both ends make up for the shift.
        for (double T = Cfg.TempMin - 10; T <= Cfg.TempMax + 5; T += 1) VerticalIsotherm(T - 3.15, Layout.DiagBottom);
    } else if (Cfg.TempUnits_s == "F") {
        // Both ends become multiples of ten, the upper rounded down and the lower up: TempMax 45
        // is 113 F and gives 110, TempMin -40 less 70 is -166 F and gives -160.
        const double fMax = 10 * vb::Int((Cfg.TempMax * 1.8 + 32) / 10);
        const double fMin = 10 * vb::RoundEven(((Cfg.TempMin - 70) * 9 / 5 + 32) / 10 + 0.5);
        const double k = Cfg.MBLimit < 100 ? 130 : 0;
        for (double F = fMin - k; F <= fMax; F += 1) {
            const double T = (F - 32) * 0.555556;
            if (skewT) {
                SkewedIsotherm(T);
            } else if (vertical) {
                VerticalIsotherm(T, Layout.DiagBottom + 3);
            }
        }
    }
}

void Labels() {
    WHATSUB("Labels");
    if (Modes.MiniSoundingMode || Cfg.DiagramType == 2) return;
    Fontz(Fonts.FontArial4);
    TransN();

    const float top = Cfg.MBLimit;
    // The tests run upward and the last one that holds wins: a top of 100 mb ends at 500, a top of
    // 250 at 600.
    int level = 100;
    if (top == 50) level = 200;
    if (top > 50) level = 500;
    if (top > 100) level = 600;
    if (top > 300) level = 700;
    if (top > 500) level = 800;
    if (top > 700) level = 900;
    // A diagram with a high base moves the labels up by the same amount: MBbase 850 turns 700 into
    // 650.
    if (Layout.MBbase < 900) level = vb::CInt(level - (900 - Layout.MBbase));
    Grid.LabelLevel = static_cast<int16_t>(level);

    if (Cfg.DryAdiabats != 0 && On(Cfg.DryLabel)) {
        const double s = top >= 50 ? 10 : 20;
        for (double v = Cfg.TempMin; v <= Cfg.TempMax + 300; v += s) DryLabel(v);
    }
    if (On(Cfg.DryRefLabel) && On(Cfg.DryRefPlot)) DryLabel(Cfg.DryRefVal);

    if (Cfg.SatAdiabats != 0 && On(Cfg.SatLabel)) {
        // Column 0 of row 0 holds the number of curves, and columns 1 to n hold their values.
        const long n = vb::CLng(Refs.SatTable(0, 0));
        for (long c = 1; c <= n; ++c) {
            const float v = Refs.SatTable(0, c);
            // Labels multiples of five above -30 only: 10 passes, 12 and -30 do not.
            if (v > -30 && vb::Int(v / 5) * 5 == v) SatLabel(v);
        }
    }
    if (On(Cfg.SatRefLabel) && On(Cfg.SatRefPlot)) SatLabel(Cfg.SatRefVal);
    DrawTarget().SetDrawStyle(platform::drawstyle::Solid);

    Fontz(FontArialDItalic);
    if (Cfg.MixRatioLines != 0 && On(Cfg.WetLabel)) {
        int g = 1;
        const long n = vb::CLng(Refs.MixTable(0, 0));
        for (long c = 1; c <= n; ++c) {
            const float w = Refs.MixTable(0, c);
            if (w > 5) g = -g;
            if (g == 1) MixLabel(w);
        }
    }
    if (On(Cfg.MixRefLabel) && On(Cfg.MixRefPlot)) MixLabel(Cfg.MixRefVal);
    DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
}

}  // namespace velt
