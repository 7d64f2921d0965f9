/*
 * Runs a soaring calculation on the shared Soar record and draws its results over the sounding
 * diagram. SoarCalc fixes the sequence: the thermal first, then the fill and the lines, the lift
 * and trigger figures, the chart, and last the box that prints the numbers. Some routines borrow
 * shared state, such as the level arrays or the trigger height, and put it back before they end,
 * because later steps read the same fields. CCLmark and CloudColumn are not part of that sequence
 * and rely on the results of an earlier calculation.
 */
#include "diagram/SoaringDrawing.h"

#include <cmath>

#include "analysis/CloudLayers.h"
#include "analysis/CloudScheme.h"
#include "analysis/EngineState.h"
#include "analysis/Soaring.h"
#include "core/DecimalFormat.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::soaring {

namespace {

// Subtracted in both dry-adiabat formulas, the thermal's and the trigger's, so the two lines stay
// comparable.
constexpr double kK16 = 273.16;
constexpr long kThermalColour = 12, kDewColour = 3, kVirtualColour = 13, kFillCode = 78;

bool On(int16_t flag) { return flag != 0; }
bool WhiteScreen() { return Pgm.ScreenColor == 15; }
long TextColor() { return Draw.ForeColorNum; }
long PaperColor() { return Draw.BackColorNum; }
long DimColor() { return Draw.ShadeColor2; }

double ThermalT(double p) { return Soar.ThermTheta / std::pow(1000.0 / p, 0.2856) - kK16; }
// x of a temperature at p: skew-T or the straight temperature axis.
double X(double T, double p) { return Cfg.DiagramType == 1 ? TempSkew(T, p) : temp(T); }
// x by TempSkew on every diagram but the emagram.
double XnotEmagram(double T, double p) { return Cfg.DiagramType != 0 ? TempSkew(T, p) : temp(T); }
double Y(double p) { return Skew(p, ""); }

void ThickWidth() { PenWidth(1 + Pgm.ThickLines, 4 * Pgm.ThickLines); }
void WidthBack() {
    if (Pgm.ThickLines > 1) PenWidth(2, 1);
}

// The level arrays as the saved sounding had them, for as long as this lives.
class OriginalLevels {
public:
    OriginalLevels() : n_(Snd.PresLvl) {
        for (long i = 1; i <= n_; ++i) {
            p_.push_back(Snd.PRS(i));
            t_.push_back(Snd.TMP(i));
            d_.push_back(Snd.DPT(i));
        }
        // The arrays are not resized here, so they must already have room for OrigLvls entries.
        // When the saved sounding is the shorter one, rebuilt values remain beyond its end, but
        // PresLvl keeps loops from reaching them.
        Snd.PresLvl = Soar.OrigLvls;
        for (long i = 1; i <= Soar.OrigLvls; ++i) {
            Snd.PRS(i) = Soar.OrigPRS(i);
            Snd.TMP(i) = Soar.OrigTMP(i);
            Snd.DPT(i) = Soar.OrigDPT(i);
        }
    }
    ~OriginalLevels() {
        Snd.PresLvl = static_cast<int16_t>(n_);
        for (long i = 1; i <= n_; ++i) {
            Snd.PRS(i) = p_[static_cast<std::size_t>(i - 1)];
            Snd.TMP(i) = t_[static_cast<std::size_t>(i - 1)];
            Snd.DPT(i) = d_[static_cast<std::size_t>(i - 1)];
        }
    }
    OriginalLevels(const OriginalLevels&) = delete;
    OriginalLevels& operator=(const OriginalLevels&) = delete;

private:
    long n_;
    std::vector<float> p_, t_, d_;
};

void Fill(double x1, double y1, double x2, double y2, long colour) {
    platform::Surface& s = DrawTarget();
    const int style = s.FillStyle();
    s.SetFillStyle(Printing() ? platform::fillstyle::Transparent : platform::fillstyle::Solid);
    Lines(x1, y1, x2, y2, colour, 2);
    s.SetFillStyle(style);
}

}  // namespace

long SoundingColour() { return WhiteScreen() ? 4 : 14; }
long TriggerColour() { return WhiteScreen() ? 9 : 10; }
long CCLColour() { return WhiteScreen() ? 1 : 11; }

void SounderRed(bool colorfill) {
    auto& s = Soar;
    // Starting from 0 lets the function run twice in one calculation without doubling the energy;
    // the second walk arrives at the same sum.
    s.BLenergy = 0;
    ThickWidth();
    const double P1 = Snd.PRS(1);
    auto envX = [](double p) {
        const double Te = Analysis.EnvTmb(vb::CLng(p));
        return X(Te, p);
    };
    double xT = X(ThermalT(P1), P1), xE = envX(P1), y = Y(P1);
    const double xT0 = xT, xE0 = xE, y0 = y;
    // Whole 1-mb steps from the surface pressure, so the walk can stop just short of TopPrs: from
    // 1000.4 down to a top of 900 the last step is at 900.4.
    for (double p = P1 - 1; p >= s.TopPrs; p -= 1) {
        const double nxT = X(ThermalT(p), p), nxE = envX(p), ny = Y(p);
        Lines(xT, y, nxT, ny, kThermalColour, 0);
        s.BLenergy += static_cast<float>(BLenergyStep(p + 1));
        if (colorfill) {
            ColorSet(kFillCode);
            if (vb::Fix(y - ny) > 2) {
                // One row per drawing unit between the two steps, each from the sounding to the
                // thermal, their ends interpolated between the steps.
                for (double r = ny + 1; r <= y; r += 1) {
                    // f is 1 at the lower step and 0 at the upper one, as y grows downward. With y
                    // = 3010 and ny = 3000, row 3005 gets f = 0.5 and ends halfway between the
                    // steps. Starting at ny + 1 leaves row ny to the next step.
                    const double f = (r - ny) / (y - ny);
                    Lines(nxE + (xE - nxE) * f, r, nxT + (xT - nxT) * f, r, kFillCode, 0);
                }
            } else {
                Lines(nxE, ny, nxT, ny, kFillCode, 0);
                Linex(xT, y, kFillCode);
                Linex(xE, y, kFillCode);
                Linex(nxE, ny, kFillCode);
            }
            // The thermal's own segment stays on top of the band.
            Lines(xT, y, nxT, ny, kThermalColour, 0);
        }
        xT = nxT, xE = nxE, y = ny;
    }
    if (s.FcstDew != s.OrigDew) {
        // The loop ends at the first level above the thermal's top. A segment needs a dew point at
        // both ends, so one missing value leaves a gap of two segments.
        for (long i = 2; i <= Snd.PresLvl && Snd.PRS(i) >= s.TopPrs; ++i) {
            if (Snd.DPT(i - 1) == kMissingDewPoint || Snd.DPT(i) == kMissingDewPoint) continue;
            Lines(XnotEmagram(Snd.DPT(i - 1), Snd.PRS(i - 1)), Y(Snd.PRS(i - 1)), XnotEmagram(Snd.DPT(i), Snd.PRS(i)),
                  Y(Snd.PRS(i)), kDewColour, 0);
        }
    }
    WidthBack();
    long ground = TextColor();
    if (On(Cfg.ShadeGroundBlock)) {
        ground = WhiteScreen() ? 39 : 40;
        ColorSet(ground);
    }
    Lines(xT0, y0, xE0, y0, ground, 0);
    float aspect = 1;
    Circles(xT0, y0, kThermalColour, 10, platform::fillstyle::Transparent, aspect);
    Words.MSG.clear();
}

void PlotOriginalSounding() {
    // This has to be a named object: an unnamed one would be destroyed at the end of its own
    // statement, and the rebuilt levels would be back before PlotSounding ran.
    const OriginalLevels original;
    PlotSounding(SoundingColour(), -1, "NO", 1, 0);
}

void PlotVirtualTrace() {
    if (Pgm.CAPETempBase != 2) return;
    const auto& s = Soar;
    for (long i = 1; i <= s.OrigLvls - 1; ++i) {
        if (s.OrigDPT(i) == kMissingDewPoint || s.OrigDPT(i + 1) == kMissingDewPoint) continue;
        // The test is on the upper end, so a segment that would cross the pressure limit is
        // dropped whole, not clipped.
        if (s.OrigPRS(i + 1) < Cfg.MBLimit) continue;
        Lines(XnotEmagram(s.OrigVirt(i) - 273.15, s.OrigPRS(i)), Y(s.OrigPRS(i)),
              XnotEmagram(s.OrigVirt(i + 1) - 273.15, s.OrigPRS(i + 1)), Y(s.OrigPRS(i + 1)), kVirtualColour, 0);
    }
}

void PlotTriggerDALR() {
    const auto& s = Soar;
    // No trigger found yet (the trigger height above the saved sounding at the first
    // calculation): there is no adiabat to draw.
    if (s.TrigPrs <= 0) return;
    ThickWidth();
    const double P1 = Snd.PRS(1);
    auto at = [&](double p) { return X(s.TrigTheta / std::pow(1000.0 / p, 0.2856) - kK16, p); };
    double x = at(P1), y = Y(P1);
    for (double p = P1 - 1; p >= s.TrigPrs; p -= 1) {
        const double nx = at(p), ny = Y(p);
        Lines(x, y, nx, ny, TriggerColour(), 0);
        x = nx, y = ny;
    }
    WidthBack();
}

void SoaringLegend() {
    const auto& s = Soar;
    const bool dew = s.FcstDew != s.OrigDew;
    // The box grows upward by one 100-unit row when the dew point was modified, so its bottom edge
    // stays in place and the fourth row still fits.
    const double x0 = Layout.DiagLeft + 10, y0 = Layout.DiagBottom - 400 - (dew ? 100 : 0);
    platform::Surface& t = DrawTarget();
    const int style = t.FillStyle();
    t.SetFillStyle(platform::fillstyle::Transparent);
    Lines(x0, y0, Layout.DiagLeft + 1250, Layout.DiagBottom - 15, Printing() ? 15 : PaperColor(), 2);
    Lines(x0, y0, Layout.DiagLeft + 1250, Layout.DiagBottom - 15, TextColor(), 1);
    t.SetFillStyle(style);
    TransY();
    Fontz(Fonts.FontArial3);
    struct Row {
        const char* text;
        long colour;
    };
    std::vector<Row> rows = {{"Sounding", SoundingColour()}, {"Trigger DALR", TriggerColour()}, {"Max Temp DALR", kThermalColour}};
    if (dew) rows.push_back({"Modified Dewpoint", kDewColour});
    ThickWidth();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double dy = 100.0 * static_cast<double>(k);
        Prints(x0 + 325, y0 + 40 + dy, rows[k].text, rows[k].colour);
        Lines(x0 + 50, y0 + 90 + dy, x0 + 270, y0 + 90 + dy, rows[k].colour, 0);
    }
    WidthBack();
}

void TIchart() {
    auto& s = Soar;
    if (Pgm.ThickLines > 1) PenWidth(2, 1);
    // -999 means that no row has reached an index of -3 yet; the loop below replaces it once, at
    // the first row that does.
    s.TIminus3Hgt = -999;
    TransY();
    const long band = WhiteScreen() ? 33 : 44;
    platform::Surface& t = DrawTarget();
    const int style = t.FillStyle();
    Fontz(Fonts.FontArial3);
    if (!Printing()) Lines(58, 26, 1258, 4306, TextColor(), 2);
    Lines(50, 20, 1250, 4300, PaperColor(), 2);
    Lines(50, 20, 1250, 4300, TextColor(), 1);
    ColorSet(band);
    Lines(50, 20, 1250, 295, band, 2);
    Lines(50, 20, 1250, 295, TextColor(), 1);
    t.SetFillStyle(style);
    TransY();
    const std::string deg = "\xB0" + Cfg.TempUnits_s;
    const std::string unit = std::string(Sys.SoarHgtMode == "Feet" ? "ft" : " m") + "," + Cfg.HeightMode_s;
    Prints(130, 40, "Height", 0);
    Prints(130, 140, unit, 0);
    Prints(600, 40, "TI", 0);
    Prints(600, 140, deg, 0);
    Prints(830, 40, "Trigger", 0);
    Prints(830, 140, "  " + deg, 0);

    const int32_t keptTrigger = vb::CLng(Sys.TriggerHgt);
    const bool msl = Cfg.HeightMode_s == "MSL";
    // Heights above sea level already contain the station elevation, so the offset is 0 for them;
    // heights above ground need it added.
    const double f = HeightFactor(), off = msl ? 0 : StationInDisplayUnit();
    double vKept = 0, tiKept = 0, x = 0;
    int k = 4;
    for (const double v : TIchartRows().heights) {
        const auto ti = ThermalIndexAt(v, off, f);
        if (!ti) {
            platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
            break;
        }
        std::string h = vb::Format(v, "######");
        // The "######" format yields no digits for a height of 0.
        if (h.empty()) h = "0";
        const double tiR = TIreadBack(ti->TI);
        std::string tiText = vb::Format(tiR, "0.0");
        if (s.TIminus3Hgt == -999) {
            if (tiR > -3) {
                vKept = v;
                tiKept = tiR;
            } else {
                // Linear interpolation between the last row above -3 and this one. With -2 at 4000
                // and -4 at 5000 it gives 5000 + (4000 - 5000) / 2 * 1 = 4500. The divisor cannot
                // be 0, since tiKept is above -3 and tiR is not.
                s.TIminus3Hgt = static_cast<float>(vb::CLng(v + (vKept - v) / (tiKept - tiR) * (-3 - tiR)));
            }
        }
        // TriggerTemp takes its height from this setting, so each row lends it its own, in feet
        // above ground. A row of 1500 m above sea level at a station of 1000 ft becomes 4921 -
        // 1000 = 3921 ft.
        Sys.TriggerHgt = static_cast<float>((Meters() ? v / 0.3048 : v) - (msl ? Snd.ElevF : 0));
        Words.MSG = std::string(kTIdata);
        if (const auto trig = TriggerTemp()) x = *trig;
        Words.MSG.clear();
        const double shown = Cfg.TempUnits_s == "F" ? 9.0 / 5.0 * x + 32 : x;
        Prints(110, 80.0 * k, vb::Space(6 - static_cast<long>(h.size())) + h, TextColor());
        Prints(500, 80.0 * k, vb::Space(5 - static_cast<long>(tiText.size())) + tiText, TextColor());
        Prints(900, 80.0 * k, DecimalFormat(shown, 5, 1), TextColor());
        ++k;
    }
    Sys.TriggerHgt = static_cast<float>(keptTrigger);
    // The rows left their own trigger results behind. This run brings back those for the chosen
    // height, which the data box prints afterwards.
    TriggerTemp();
}

std::vector<std::string> DataBoxLines() {
    const auto& s = Soar;
    const bool f = Cfg.TempUnits_s == "F", m = Meters();
    const std::string u = "\xB0" + Cfg.TempUnits_s;
    const std::string hu = m ? " m" : " ft", su = Sys.SoarHgtMode != "Feet" ? "m" : "ft";
    auto T = [&](double c) { return f ? 9.0 / 5.0 * c + 32 : c; };
    // Only the number format and the label depend on the unit here; the lift values must already
    // be in it.
    auto lift = [&](double L) { return m ? vb::Format(L, "0.0") + " m/s" : vb::Format(L, "0") + " fpm"; };
    // The trigger height and the estimated altitude are held in feet and converted for display
    // only: 3000 ft is shown as 914 m.
    const double trigger = m ? vb::CLng(Sys.TriggerHgt * 0.3048) : Sys.TriggerHgt;
    const double alt = su == "m" ? vb::CLng(s.EstAltitude * 0.3048) : s.EstAltitude;
    return {
        " VELT Soaring Data              ",
        " Sfc Temp:" + vb::Str(vb::Round(T(s.FcstTemp), 1)) + u + " Dewpoint:" + vb::Str(vb::Round(T(s.FcstDew), 1)) + u,
        " Trigger*:" + vb::Str(trigger) + hu + ",AGL  " + vb::Format(T(s.TrigTemp), "0.0") + u,
        " Thermal Index (TI) Equation: " + s.TIeqName,
        " Estimated Altitude:" + vb::Str(alt) + " " + su + "," + Cfg.HeightMode_s,
        " Estimated Max Lift: " + lift(s.EstMaxLift),
        " Soaring Index Lift: " + lift(s.SIlift),
        " CCL-based Lift: " + (s.CCLlift == -1 ? std::string("n/a") : lift(s.CCLlift)),
        " Total Profile CAPE+: " + vb::Format(static_cast<double>(s.ProfileCAPE), "0") + " J/kg",
        " Boundary Layer Energy: " + vb::Format(s.BLenergy, "0") + " J/kg",
    };
}

void SoaringDataBox() {
    const auto& s = Soar;
    const long colour = WhiteScreen() ? 0 : 7;
    const double right = Layout.DiagLeft + Layout.DiagWidth;
    TransN();
    Fontz(Fonts.FontCourier4);
    Fill(3375, Layout.DiagTop + 6, right - 6, Layout.DiagTop + 1180, PaperColor());
    Lines(3375, Layout.DiagTop + 6, right - 6, Layout.DiagTop + 1180, DimColor(), 1);
    const auto lines = DataBoxLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        Prints(3400, Layout.DiagTop + 12 + 115.0 * static_cast<double>(i), lines[i], colour);

    // The estimated-altitude bar, on the saved heights.
    double y = 0;
    {
        // HeightScaler works on the shared height table, so the saved heights are swapped in for
        // this one call. The count is capped by the table's size, and exactly the entries replaced
        // are put back.
        auto& a = Analysis;
        std::vector<int32_t> rebuilt;
        for (long i = 1; i <= s.OrigLvls && i <= a.LvlHgt.ubound(); ++i) {
            rebuilt.push_back(a.LvlHgt(i));
            a.LvlHgt(i) = s.OrigHgt(i);
        }
        // The altitude in the height reference of HeightMode_s, as the placing reads it; above
        // the diagram the bar runs to the top.
        const HeightPlace h = HeightScaler(s.EstAltitude, "FEET", "");
        y = h.y == kNoHeightPlace ? 0 : h.y;
        for (std::size_t i = 0; i < rebuilt.size(); ++i) a.LvlHgt(static_cast<long>(i) + 1) = rebuilt[i];
    }
    const double ys = Y(Snd.PRS(1));
    // The bar grows from the surface in 50 equal slices, which lets BarPause animate it. With ys =
    // 4000 and y = 1500 a slice is 50 high and the first covers 3950 to 4000.
    const double d = (ys - y) / 50;
    // Moves the bar clear of the stability columns when those are shown.
    const double k = On(Cfg.StabilityBars) ? 150 : 0;
    platform::Surface& t = DrawTarget();
    const int style = t.FillStyle();
    t.SetFillStyle(platform::fillstyle::Solid);
    for (int i = 1; i <= 50; ++i) {
        if (SoaringDraw.BarPause) SoaringDraw.BarPause();
        Lines(right + 30 + k, ys - d * i, right + 150 + k, ys - d * (i - 1), 12, 2);
    }
    t.SetFillStyle(style);
}

bool CCLmark() {
    auto& s = Soar;
    // Without a CCL pressure nothing is drawn, yet the function still reports success and sets
    // CCLshown. Only a point outside the frame returns false, and CCLshown then keeps its value.
    if (s.SoarCCLprs > 0) {
        const DiagramPoint pt = PlaceState(s.SoarCCLtemp, s.SoarCCLprs);
        if (pt.x < Layout.DiagLeft || pt.x > Layout.DiagLeft + Layout.DiagWidth || pt.y < Layout.DiagTop) return false;
        float aspect = 1;
        Circles(pt.x, pt.y, CCLColour(), 13, platform::fillstyle::Transparent, aspect);
        Lines(pt.x + 200, pt.y, pt.x, pt.y, CCLColour(), 0);
        Prints(pt.x + 225, pt.y - 70, "CCL", CCLColour());
    }
    s.CCLshown = true;
    return true;
}

void CloudColumn() {
    auto& s = Soar;
    // The column shows the layers of the rebuilt sounding, found afresh: the lift calculation
    // left the layer table cleared for its own cloud pass.
    if (Pgm.VICAPSmode != -1 || Pgm.CFRLmode == -1) CloudFind();
    else CloudPrecipAnalysis();
    // The message and the replay flag tell the panel to draw as a column at ColumnX, so both are
    // set before the hook and cleared right after it.
    Words.MSG = "BOSS";
    ToolReplay.Replay = -1;
    ToolReplay.ColumnX = vb::CLng(Layout.DiagLeft + Layout.DiagWidth - 2.0 * Layout.ColumnWidth);
    if (SoaringDraw.CloudPanel) SoaringDraw.CloudPanel();
    Words.MSG.clear();
    ToolReplay.Replay = 0;
    Prints(ToolReplay.ColumnX + 25, Layout.DiagTop + 1200, "Clouds", TextColor());
    // The box covers the upper right of the diagram, where the column also runs, so it is redrawn
    // last to stay readable. The "Clouds" label sits at 1200, just below the box's edge at 1180.
    SoaringDataBox();
    s.CloudsShown = true;
}

bool SoarCalc(float maxTemp) {
    auto& s = Soar;
    Thrml(maxTemp);
    // Leaving here means that nothing of the calculation has been drawn yet.
    if (s.ThermHgt == -1) {
        platform::CurrentPrompts().MsgBox("Max temperature is too high.\r\n\r\nThis creates a DALR extending above the sounding.",
                                          platform::style::Exclamation, "Warning");
        return false;
    }
    // The fill goes down first because it would hide the original sounding. The second call,
    // without fill, then lays the thermal's line back over that sounding.
    SounderRed(true);
    PlotOriginalSounding();
    SounderRed(false);
    PlotVirtualTrace();
    LiftEquation();
    TriggerTemp();
    // Needs the trigger potential temperature and pressure from the TriggerTemp call just before.
    PlotTriggerDALR();
    SoaringIndexLift();
    TIchart();
    CCLbasedLift();
    ProfileCAPEcalc();
    SoaringLegend();
    if (!On(Cfg.AnalysesBoxWide)) SoaringDataBox();
    return true;
}

}  // namespace velt::soaring
