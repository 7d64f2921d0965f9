/*
 * Works out and prints what the diagram shows at the pointer: pressure, heights, temperature and
 * derived values in the Diagram Data box, the nearest sounding and wind level in the Parcel Data
 * box, and a short caption in a floating label. A pointer position is turned back into pressure
 * and temperature by the inverse diagram transforms, and screen y is matched against
 * PlotState.LevelY to find the levels around it. Labels and values are separate routines; the
 * labels fill the box body, so they have to run before the values. Picked levels, heights and the
 * locked point are kept in the shared Readout state, where later steps such as the curve choice
 * and the locked reprint find them. Guards at the head of the routines leave the screen alone in
 * modes that use that space for something else.
 */
#include "mainwindow/Readouts.h"

#include <cmath>
#include <cstdlib>

#include "analysis/Moisture.h"
#include "analysis/StandardAtmosphere.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/TimerPanel.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt {

namespace {

// Metres in a foot. The level and wind heights of Analysis are in feet, so multiplying gives
// metres and dividing metres by it gives feet.
constexpr double kFeet = 0.3048;
constexpr double kKnotToMs = 0.514444;
// Unit texts of the value column: a blank, the degree sign, the letter and three blanks.
constexpr const char* kDegC = " \xB0" "C   ";
constexpr const char* kDegF = " \xB0" "F   ";
constexpr const char* kDegK = " \xB0" "K   ";
// The trailing blanks matter in these texts too: a short text printed over a longer old value has
// to cover its end.
constexpr const char* kMissingText = " m      ";
constexpr const char* kUnusableText = " -      ";
constexpr const char* kDash = "-        ";

bool WhiteScreen() { return Pgm.ScreenColor == 15; }
long ForeColorNo() { return Draw.ForeColorNum; }
long BackColor() { return Draw.BackColorNum; }
long FaintColor() { return WhiteScreen() ? 7 : 8; }
long StdLabelColorNo() { return WhiteScreen() ? 8 : 7; }
// A menu name that is not registered counts as unchecked, so Checked is asked only for names that
// exist.
bool MenuChecked(const char* name) { return MainView.Menus.has(name) && MainView.Menus.Checked(name); }
bool Tephigram() { return Cfg.DiagramType == 2; }
bool Emagram() { return Cfg.DiagramType == 0; }

// The title bar's colour: the light blue-grey custom colour on white paper, else green or blue.
long TitleColor(long darkColor) {
    if (!WhiteScreen()) return darkColor;
    // The custom colour has to be set up before its number is handed out for drawing.
    ColorSet(54);
    return 54;
}

// Large readout font while the window is maximised, else the medium one.
const platform::Font& ValueFont() {
    // Maximized is a callback that may be unset; the medium font is used then.
    return Readout.Maximized && Readout.Maximized() ? Fonts.FontCourier6 : Fonts.FontCourier5;
}
// The boxes' labels: as the values on the screen; on the printer the small font in portrait
// and the large one otherwise.
const platform::Font& LabelFont() {
    if (Printing()) return Draw.Printer && Draw.Printer->Orientation() == kPortrait ? Fonts.FontCourier4 : Fonts.FontCourier6;
    return ValueFont();
}

void ScreenPen() {
    // Only the screen pen is changed; a print keeps the width it already has.
    if (!Printing()) DrawTarget().SetDrawWidth(static_cast<int>(Pgm.ThickLines) + 1);
}

void FillStyleTransparentOnBack() {
    platform::Surface& s = DrawTarget();
    s.SetFillColor(ResolveColor(BackColor()));
    s.SetFillStyle(platform::fillstyle::Transparent);
}

// Guards the two label routines share.
bool LabelsHeld() {
    // When any of these holds, both label routines return before drawing, so whatever is on the
    // screen in the boxes' place stays.
    const MainWindowState& w = MainWin;
    return w.HodoFrontMode || MenuChecked("mnuHodogram") || Display.WxDisplay || Modes.ScanMode || Modes.CompareMode ||
           !w.LoopKey.empty() || !w.ReadoutsOn || Readout.XSectionHandover || w.SequencerView;
}

// A line on the drawing target in copy-pen mode; the previous mode is put back.
void CopyPenLine(double x1, double y1, double x2, double y2, long color) {
    platform::Surface& s = DrawTarget();
    const int mode = s.DrawMode();
    s.SetDrawMode(platform::drawmode::CopyPen);
    Lines(x1, y1, x2, y2, color, 0);
    s.SetDrawMode(mode);
}

// Rounds to a whole number before grouping, so 1234.6 gives "1,235".
std::string Thousands(double v) { return vb::Format(vb::CLng(v), "###,##0"); }

// The pressure and temperature under the pointer on the tephigram: undo the turn, read the
// temperature from x and the potential temperature from y, and find their pressure.
struct TephiPoint {
    double T = 0;
    double p = 0;
};
TephiPoint TephiAt(double x, double y) {
    const DiagramPoint u = Untransform(x, y);
    TephiPoint r;
    // The temperature comes first because the pressure search needs it together with the potential
    // temperature.
    r.T = UnTemp(u.x);
    r.p = UnThetaFind(r.T, UnTephiSkew(u.y));
    return r;
}

// Brackets y between two levels of LevelY from the bottom up: (1, 2) at or below the first
// level, (PresLvl - 1, PresLvl) above the last, else the first pair around y. Nothing found:
// a = 0.
struct LevelPair {
    long a = 0, b = 0;
};
// Screen y grows downwards, so LevelY falls from level 1 to the top level. With LevelY 9000, 7000,
// 4000, a y of 6000 gives (2, 3), 9500 gives (1, 2) and 3000 gives (2, 3). The last two lie
// outside their pair, which lets HeightBetween extrapolate. At least two levels are needed; the
// callers test PresLvl first.
LevelPair BracketLevels(double y) {
    const auto& Y = PlotState.LevelY;
    const long n = Snd.PresLvl;
    if (y >= Y(1)) return {1, 2};
    if (y < Y(n)) return {n - 1, n};
    for (long i = 2; i <= n; ++i)
        if (Y(i - 1) >= y && y >= Y(i)) return {i - 1, i};
    return {};
}

// Height above mean sea level (m) of y between the two levels of the pair, by screen y.
double HeightBetween(const LevelPair& pr, double y) {
    const auto& Y = PlotState.LevelY;
    const double dY = static_cast<double>(Y(pr.b)) - Y(pr.a);
    // Two levels on practically the same screen row would divide by zero; f = 0 then gives the
    // height of the lower level.
    const double f = std::fabs(dY) < 0.0001 ? 0 : (y - Y(pr.a)) / dY;
    const double ha = Analysis.LvlHgt(pr.a), hb = Analysis.LvlHgt(pr.b);
    return (ha + f * (hb - ha)) * kFeet;
}

// Wet-bulb potential temperature (deg C) of the wet adiabat with equivalent potential
// temperature thetaE (K): a fit in three ranges of thetaE.
double WetAdiabatValue(double thetaE) {
    double A, B, C, D;
    if (thetaE > 385) {
        A = 140.575257, B = -570.814661, C = 3659.85217, D = -3586450.72;
    } else if (thetaE >= 255) {
        A = 2029.50239, B = -15274.7327, C = 292047.294, D = -28521439.3;
    } else {
        A = -604.18072, B = 6675.22561, C = -203660.226, D = 11575648.0;
    }
    return A + B / std::log(thetaE) + C / thetaE + D / (thetaE * thetaE);
}

}  // namespace

// Marks the value that is being dragged in the Parcel Data box, red on white paper and light red
// otherwise.
long HiliteColorNo() { return WhiteScreen() ? 4 : 12; }

// The lower the pressure, the more decimals are kept, so that thin upper air still shows a change:
// 850.4 gives "850", 12.34 gives "12.3", 0.5 gives "0.50" and 0.005 gives "0.0050".
std::string ReadoutPressureText(double p) {
    if (p < 0.01) return vb::Format(p, "0.0000");
    if (p < 0.1) return vb::Format(p, "0.000");
    if (p < 1) return vb::Format(p, "0.00");
    if (p < 50) return vb::Format(p, "0.0");
    return vb::Format(vb::CInt(p), "0");
}

void CursorGridLabels() {
    WHATSUB("Sounding:CursorGridLabels");
    if (LabelsHeld() || MainWin.OverlaysLeft < 5) return;
    const double X0 = GridBoxLeft + 10;
    double Y0 = GridBoxTop;
    ScreenPen();
    if (!Cursor.CursorGridOn) return;
    FillStyleTransparentOnBack();
    Fontz(LabelFont());
    // The Parcel Data box is 100 taller when there is a vertical wind row, and this box moves down
    // by the same amount. CursorGridData adds the same 100, and the two must stay equal or the
    // values leave their labels.
    if (Snd.WindWFlag) Y0 += 100;
    const long fore = ForeColorNo();
    // The order of these boxes counts: each fill covers what is inside it, old values included, so
    // the outlines of the title and the body are drawn after their fills.
    Lines(X0, Y0, X0 + 960, Y0 + 1300, fore, 1);
    Lines(X0, Y0, X0 + 960, Y0 + 150, TitleColor(2), 2);
    Lines(X0, Y0, X0 + 960, Y0 + 150, fore, 1);
    Lines(X0, Y0 + 150, X0 + 960, Y0 + 1300, BackColor(), 2);
    Lines(X0, Y0 + 150, X0 + 960, Y0 + 1300, fore, 1);
    const double X = X0 + 40;
    const double s = Printing() ? 50 : 25;
    TransY();
    Prints(X + 100 + s, Y0 + 10 + s / 2, "Diagram Data", fore);
    TransN();
    const struct {
        int y;
        const char* text;
        // These offsets are shared by hand with CursorGridData. The rows at 775 and 875 have no
        // label because they repeat the temperature in Fahrenheit and kelvin, and the "(MSL)" and
        // "(AGL)" rows carry the same heights in feet.
        long color;
    } rows[] = {{175, "Pres:", fore}, {275, " Hgt:", fore}, {375, "(MSL)", 5},  {475, " Hgt:", fore},
                {575, "(AGL)", 5},    {675, "Temp:", fore}, {975, "DryA:", fore}, {1075, "WetA:", fore},
                {1175, "MixR:", fore}};
    for (const auto& r : rows) Prints(X, Y0 + r.y, r.text, r.color);
}

void CursorDataLabels() {
    WHATSUB("Sounding:CursorDataLabels");
    if (LabelsHeld() || Readout.ParcelBoxHold) return;
    const double X0 = GridBoxLeft + 10;
    const double Y0 = DataBoxTop;
    Fontz(Fonts.FontCourier4);
    ScreenPen();
    // With the box switched off, or with overlays on the diagram, its area is painted over with
    // the background instead. During a drag even that is left out.
    if (!Cursor.CursorDataOn || MainWin.OverlaysLeft != 5) {
        if (!Readout.InteractiveEdit) Lines(X0, Y0, X0 + 1005, Y0 + 1825, BackColor(), 2);
        return;
    }
    FillStyleTransparentOnBack();
    Fontz(LabelFont());
    // One more row of 100 for the vertical wind.
    const double H = Snd.WindWFlag ? 1900 : 1800;
    const long fore = ForeColorNo();
    Lines(X0, Y0, X0 + 1005, Y0 + H, fore, 1);
    Lines(X0, Y0, X0 + 1005, Y0 + 150, TitleColor(1), 2);
    Lines(X0, Y0 + 150, X0 + 1005, Y0 + H, BackColor(), 2);
    Lines(X0, Y0, X0 + 1005, Y0 + H, fore, 1);
    Lines(X0, Y0 + 150, X0 + 1005, Y0 + 150, fore, 0);
    const double X = X0 + 40;
    DrawTarget().SetFillStyle(platform::fillstyle::Solid);
    TransY();
    const double s = Printing() ? 50 : 25;
    Prints(X + 130 + s, Y0 + 15 + s / 2, "Parcel Data", fore);
    const bool dragging = Readout.InteractiveEdit != 0;
    const std::string heightMode = "(" + Cfg.HeightMode_s + ")";
    Prints(X, Y0 + 175, "Pres:", fore);
    Prints(X, Y0 + 275, " Hgt:", fore);
    Prints(X, Y0 + 375, heightMode, fore);
    Prints(X, Y0 + 475, "\xB1" "Std:", StdLabelColorNo());
    // The label of the curve being dragged is printed in the background colour and so disappears,
    // while CursorDataVelt prints its value highlighted.
    Prints(X, Y0 + 575, "Temp:", dragging && Readout.CursorCurve_s == "TT" ? BackColor() : fore);
    Prints(X, Y0 + 675, "  Td:", dragging && Readout.CursorCurve_s == "TD" ? BackColor() : fore);
    Prints(X, Y0 + 775, "T-Td:", fore);
    Prints(X, Y0 + 875, "  RH:", fore);
    Prints(X, Y0 + 975, "  PT:", fore);
    Prints(X, Y0 + 1075, " ePT:", fore);
    Lines(X - 40, Y0 + 1200, X - 40 + 1005, Y0 + 1200, FaintColor(), 0);
    Prints(X, Y0 + 1225, "L.R.:", fore);
    Prints(X, Y0 + 1325, "Tmax:", fore);
    Lines(X - 40, Y0 + 1450, X - 40 + 1005, Y0 + 1450, FaintColor(), 0);
    Prints(X, Y0 + 1475, "Wind:", fore);
    if (Snd.WindWFlag) Prints(X, Y0 + 1575, "Vwnd:", fore);
    // J is the last wind row, so the two height rows follow directly: at 1575 and 1675 without
    // vertical wind, at 1675 and 1775 with it. CursorDataVelt counts its rows the same way.
    const double J = Snd.WindWFlag ? 1575 : 1475;
    Prints(X, Y0 + J + 100, " Hgt:", fore);
    Prints(X, Y0 + J + 200, heightMode, 8);
}

void CursorSetup() {
    WHATSUB("Sounding:CursorSetup");
    const MainWindowState& w = MainWin;
    if (Readout.SoundingramSwitch || MenuChecked("mnuHodograph") || MenuChecked("mnuHodoFront") || Modes.ScanMode ||
        w.ScrollDragging || !w.LoopKey.empty() || w.TitleHold || Modes.OverlayMode || Modes.CompareMode ||
        w.SequencerView)
        return;
    // Set before the lock is tested, so the cursor counts as active even while the values are
    // locked and the labels are not redrawn.
    Readout.CursorActive = -1;
    if (w.CursorLocked) return;
    if (Cursor.CursorGridOn) CursorGridLabels();
    if (Cursor.CursorDataOn && w.OverlaysLeft == 5 && !Snd.VELTNAME.empty()) CursorDataLabels();
}

void DrawArrow(double x, double y) {
    WHATSUB("Sounding:DrawArrow");
    MainWindowState& w = MainWin;
    platform::Surface& s = DrawTarget();
    // The fill settings belong to the shared drawing surface, so they are kept here and put back
    // before any of the returns below.
    const int keptStyle = s.FillStyle();
    const long keptFill = s.FillColor();
    const bool printing = Printing();
    // A filled shaft and head pointing away from the point; the arc paints over the head's
    // outline where the shaft leaves it. On paper all of it is black.
    const long outline = printing ? ResolveColor(0) : ResolveColor(Draw.ForeColorNum);
    const long fill = printing ? ResolveColor(0) : ResolveColor(Draw.BackColorNum);
    s.SetFillStyle(platform::fillstyle::Solid);
    s.SetFillColor(fill);
    s.Circle(x, y, 170, outline, -5.03, -5.22);
    s.Circle(x, y, 110, outline, -4.7, -5.525);
    s.Circle(x, y, 110, fill, 5.05, 5.2);
    s.SetFillStyle(keptStyle);
    s.SetFillColor(keptFill);
    if (printing) return;
    // PrintLockedReadouts puts "EXIT" into the message to have the arrow redrawn on the screen
    // without the question. It is cleared here so that it serves one call only.
    if (Words.MSG == "EXIT") {
        Words.MSG.clear();
        return;
    }
    // Without a visible readout there is nothing to lock, so no question is asked.
    if (!((Cursor.CursorDataOn && w.OverlaysLeft == 5) || Cursor.CursorGridOn)) return;
    Words.MSG = "Do you want to Lock the Diagram Data display values?";
    const int answer = platform::CurrentPrompts().MsgBox(Words.MSG, platform::style::YesNo + platform::style::Question,
                                                         "Mouse Cursor");
    if (answer == platform::answer::Yes) {
        w.CursorLocked = -1;
        // The point stored here is the one PrintLockedReadouts later uses to print the values
        // again.
        Readout.LockX = static_cast<float>(x * Screen.ws);
        Readout.LockY = static_cast<float>(y);
    } else {
        w.CursorLocked = 0;
    }
}

void PrintLockedReadouts(bool marker) {
    const MainWindowState& w = MainWin;
    if (!w.CursorLocked) return;
    const double x = Readout.LockX, y = Readout.LockY + 50;
    if (Cursor.CursorGridOn) {
        // Labels first: they fill the box body and would wipe values printed before them.
        CursorGridLabels();
        CursorGridData(x, y);
    }
    if (Cursor.CursorDataOn && w.OverlaysLeft == 5 && !Snd.VELTNAME.empty()) {
        CursorDataLabels();
        CursorDataVelt(x, y);
    }
    if (!marker) return;
    Words.MSG = "EXIT";
    DrawArrow(x, y);
}

void CursorGridData(double x, double y) {
    WHATSUB("Sounding:CursorGridData");
    const MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    // A batch run lets events in while it draws its pictures: no readout goes into them.
    if (w.HodoFrontMode || r.LiftBusy || w.DataErrorGiveUp || MenuChecked("mnuHodogram") || Modes.CompareMode ||
        w.EmbeddedDiagram || w.OverlaysLeft < 5 || !w.LoopKey.empty() || TimerPanel.TimerProcessing ||
        w.SequencerView)
        return;
    // With the side marker on and no drag under way, x gives no temperature, so the temperature
    // rows and everything derived from them are left out. On the tephigram the pressure needs x as
    // well and is left out too.
    const bool side = !r.InteractiveEdit && r.SideMarker == 1;
    const double valueX = Printing() ? 400 : 350;
    const double Y0 = GridBoxTop + (Snd.WindWFlag ? 100 : 0);
    TransN();
    Fontz(ValueFont());
    const bool uvw = w.UVWdisplay != 0;
    double p = 0, T = 0;
    if (Tephigram() && !uvw) {
        // Pressure on the tephigram depends on both x and y; on the other diagrams y alone gives
        // it, and the temperature follows further down.
        const TephiPoint t = TephiAt(x, y);
        T = t.T;
        p = t.p;
    } else if (!Tephigram()) {
        p = UnSkew(y);
    }
    // With the box switched off the routine still runs, because the heights, pressure and
    // temperature it stores are kept up to date; its texts are printed in the background colour.
    const long color = Cursor.CursorGridOn ? ForeColorNo() : BackColor();
    const bool wx = Display.WxDisplay != 0;
    if (!(side && Tephigram()) && !wx) {
        // On the tephigram of the wind-component display no pressure comes from the pointer.
        const std::string text = Tephigram() && uvw ? std::string("--") : ReadoutPressureText(p);
        Prints(valueX, Y0 + 175, text + " " + Pgm.PressureUnits_s + "  ", color);
    }
    try {
        // The level positions are filled on first need. A count of zero marks the list as not
        // built, so whoever changes the levels or the scale has to reset it to have this run
        // again.
        if (PlotState.LevelYCount == 0 && Snd.PresLvl > 0) {
            PlotState.LevelY.redim(Snd.PresLvl);
            PlotState.LevelYCount = Snd.PresLvl;
            for (long i = 1; i <= Snd.PresLvl; ++i) PlotState.LevelY(i) = vb::CLng(Skew(Snd.PRS(i), ""));
        }
        // The last height is the fallback when there is no usable sounding and y is not positive.
        double h = r.LastHeightM;
        if (!Snd.VELTNAME.empty() && Snd.PresLvl >= 2) {
            const LevelPair pr = BracketLevels(y);
            if (pr.a == 0) {
                if (Modes.Zoomed && r.ZoomError) r.ZoomError();
                return;
            }
            h = HeightBetween(pr, y);
        } else if (y > 0) {
            h = UnScaler(y, "METER");
        }
        r.LastHeightM = h;
        // The height above ground is stored as a whole number, the one above sea level with its
        // fraction.
        r.CursorHgtAGL = vb::CLng(h - Snd.ElevM);
        r.CursorHgtMSL = h;
        if (!wx) {
            Prints(valueX, Y0 + 275, Thousands(h) + " m  ", color);
            Prints(valueX, Y0 + 375, Thousands(h / kFeet) + " ft  ", color);
            Prints(valueX, Y0 + 475, Thousands(h - Snd.ElevM) + " m  ", color);
            Prints(valueX, Y0 + 575, Thousands((h - Snd.ElevM) / kFeet) + " ft  ", color);
        }
        if (!side && !uvw) {
            if (Emagram()) T = UnTemp(x);
            else if (!Tephigram()) T = UnTempSkew(x, p);
            // Rounds to a tenth of a degree, as 12.34 to 123 and then 12.3, so that the Celsius,
            // Fahrenheit and kelvin rows agree with each other.
            const double Tr = vb::CLng(T * 10) / 10.0;
            // Pressure and temperature are stored as rounded for display, and before the return
            // below, so they are current even when the box is hidden.
            r.CursorPres = static_cast<float>(vb::Val(vb::Format(p, "####0")));
            r.CursorTemp = static_cast<float>(vb::Val(vb::Format(Tr, "####0.0")));
            if (!Cursor.CursorGridOn || wx) return;
            Prints(valueX, Y0 + 675, vb::Format(Tr, "###0.0") + " \xB0" "C ", color);
            Prints(valueX, Y0 + 775, vb::Format(TempCF(Tr), "###0.0") + " \xB0" "F ", color);
            Prints(valueX, Y0 + 875, vb::Format(Tr + 273.15, "###0.0") + " \xB0" "K ", color);
            if (Cfg.VerticalMode_s != "KM") {
                // These starting values lie outside the ranges tested below, so at a pressure of
                // 10 or less all three rows show a dash without any special case.
                double theta = 999, wMix = 0, thetaE = 0;
                if (p > 10) {
                    // The unrounded temperature goes in here, so the derived rows do not inherit
                    // the rounding of the row above.
                    const MoistureResult m = Moisture(p, T);
                    theta = m.theta;
                    wMix = m.w;
                    thetaE = m.thetaE;
                }
                // The tephigram shows the dry adiabat in kelvin and the other diagrams in deg C,
                // so 303.15 reads 303.2 or 30.0 by diagram type.
                if (theta > 475)
                    Prints(valueX, Y0 + 975, kDash, FaintColor());
                else if (Tephigram())
                    Prints(valueX, Y0 + 975, vb::Format(theta, "###0.0") + " \xB0" "K ", color);
                else
                    Prints(valueX, Y0 + 975, vb::Format(theta - 273.15, "###0.0") + " \xB0" "C ", color);
                if (thetaE < 10 || thetaE > 1369143)
                    Prints(valueX, Y0 + 1075, kDash, FaintColor());
                else
                    Prints(valueX, Y0 + 1075, vb::Format(WetAdiabatValue(thetaE), "###0.0") + " \xB0" "C ", color);
                // From kg/kg to g/kg: 0.0123 becomes 12.3. Zero and values above 100 show a dash.
                const double mix = wMix * 1000;
                if (mix > 100 || mix <= 0)
                    Prints(valueX, Y0 + 1175, kDash, FaintColor());
                else
                    Prints(valueX, Y0 + 1175, vb::Format(mix, "###0.0") + " g/kg ", color);
            }
        }
        // Drawn last, so that it lies over the blank ends of the value texts.
        if (!wx) CopyPenLine(980, Y0 + 150, 980, Y0 + 1000, ForeColorNo());
    } catch (const vb::RuntimeError&) {
        // A missing level entry ends the readout quietly; what was printed stays.
    }
}

namespace {

// A temperature in the unit of TempUnits_s, with its unit text.
std::string TempText(double T) {
    if (Cfg.TempUnits_s == "F") return vb::Format(TempCF(T), "###0.0") + kDegF;
    if (Cfg.TempUnits_s == "K") return vb::Format(T + 273.15, "###0.0") + kDegK;
    return vb::Format(T, "###0.0") + kDegC;
}
// Takes kelvin, unlike TempText; any unit other than "K" is shown as deg C.
std::string PTText(double thetaK) {
    if (Cfg.PTunits == "K") return vb::Format(thetaK, "##0.0") + kDegK;
    return vb::Format(thetaK - 273.15, "##0.0") + kDegC;
}

// A wind speed in knots as the Parcel Data box shows it, with a "+" for a rising vertical wind.
std::string SpeedText(double knots, bool signedSpeed) {
    const bool kts = Cfg.WindUnits_s == "KNOTS";
    const std::string tail = kts ? "" : " ";
    if (knots == 0) return "calm" + tail;
    std::string v = kts ? vb::Format(knots, "##0") : vb::Format(knots * kKnotToMs, "##0.0");
    v = vb::Trim(v);
    if (signedSpeed && knots > 0) v = "+" + v;
    return v + " " + (kts ? "kts" : "m/s") + tail;
}

// The nearer of two bracketing entries of a y list from the bottom up; 0 when y lies in no
// bracket. upper tells whether the upper entry of the pair was chosen.
struct Nearest {
    long k = 0;
    double distance = 0;
    bool upper = false;
};
template <class Array>
Nearest NearestOf(const Array& Y, long n, double y) {
    for (long i = 2; i <= n; ++i) {
        if (Y(i - 1) >= y && y >= Y(i)) {
            const double dLow = std::fabs(y - Y(i - 1)), dUp = std::fabs(y - Y(i));
            if (dUp <= dLow) return {i, dUp, true};
            return {i - 1, dLow, false};
        }
    }
    return {};
}

// A long listing lets the window's events run while the file is still being read: the levels
// in memory then belong to the sounding being replaced, and the mouse handlers would pick them.
bool LoadingNow() { return Load.ListingInProgress == -1; }

}  // namespace

void CursorDataVelt(double x, double y) {
    WHATSUB("Sounding:CursorDataVelt");
    const MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    if (w.HodoFrontMode || r.LiftBusy || MenuChecked("mnuHodogram") || Words.ErrorFlag || r.ParcelBoxHold ||
        Modes.CompareMode || !w.LoopKey.empty() || LoadingNow() || TimerPanel.TimerProcessing || Modes.ScanMode ||
        w.EmbeddedDiagram || w.SequencerView)
        return;
    try {
        const long primary = ForeColorNo(), secondary = FaintColor();
        // The colour also carries a result: primary means the pointer is close enough to count as
        // on a level, the faint colour means the nearest level is shown from further away.
        long color = primary;
        const double X = GridBoxLeft + 10 + 350 + (Printing() ? 50 : 0);
        // The rows below use the same offsets that CursorDataLabels counts from DataBoxTop, so the
        // two starting heights have to agree.
        const double Y0 = 450;
        TransN();
        Fontz(ValueFont());
        // Controls printing only; the nearest levels are still found and stored for other users
        // when the box is off.
        const bool shows = Cursor.CursorDataOn && !MenuChecked("mnuHodograph") && !MenuChecked("mnuHodoFront") &&
                           !Display.WxDisplay;
        const long n = Snd.PresLvl;
        if (n != 0 && !w.UVWdisplay) {
            long k = 0;
            bool upperOfPair = false;
            // A held level keeps the one tracked earlier, and neither CursorOnLevel nor
            // CursorLevel is touched.
            if (r.HoldLevel) {
                k = r.TrackedLevel;
            } else {
                r.CursorOnLevel = 0;
                if (PlotState.PlotCount == 0) return;
                // Distance within which an inner level counts as hit. The lowest and highest level
                // use 50 on all diagrams.
                const double snap = Tephigram() ? 75 : 50;
                const auto& Y = PlotState.LevelY;
                if (y >= Y(1)) {
                    k = 1;
                    if (std::fabs(y - Y(1)) > 50) color = secondary;
                } else if (y < Y(n)) {
                    k = n;
                    if (std::fabs(y - Y(n)) > 50) color = secondary;
                } else {
                    const Nearest near = NearestOf(Y, n, y);
                    if (near.k == 0) return;
                    k = near.k;
                    upperOfPair = near.upper;
                    if (near.distance > snap) color = secondary;
                    // During a drag the level nearest the pointer counts as hit at whatever
                    // distance, so the edit does not lose it.
                    if (r.InteractiveEdit) color = primary;
                }
                if (color == primary) r.CursorOnLevel = -1;
                for (long i = 1; i <= Analysis.AllLvl; ++i) {
                    // Finds the same level in the full level list by exact equality of pressure.
                    // Both numbers are stored only while TrackLevel is on; without a match the
                    // tracked ones stay as they were.
                    if (Analysis.AllPRS(i) == Snd.PRS(k)) {
                        if (r.TrackLevel) {
                            r.TrackedLevel = static_cast<int16_t>(k);
                            r.TrackedAllLevel = static_cast<int32_t>(i);
                        }
                        break;
                    }
                }
                r.CursorLevel = static_cast<int16_t>(k);
            }
            if (shows) {
                const float P = Snd.PRS(k);
                // A decimal appears only where the pressure has one: 850 gives "850" and 12.5
                // gives "12.5".
                const std::string pres = P != std::floor(P) ? vb::Format(P, "0.0") : vb::Format(vb::CInt(P), "0");
                Prints(X, Y0 + 175, pres + " " + Pgm.PressureUnits_s + "  ", color);
                double h = Analysis.LvlHgt(k);
                // The level height is in feet here, so the elevation in feet is the one to
                // subtract.
                if (Cfg.HeightMode_s == "AGL") h -= Snd.ElevF;
                Prints(X, Y0 + 275, vb::Format(vb::CLng(h * kFeet), "###,##0") + " m  ", color);
                Prints(X, Y0 + 375, vb::Format(vb::CLng(h), "###,##0") + " ft  ", color);
                // Departure from the standard height of this pressure, measured from sea level
                // whatever the height mode. A level at 1500 m with a standard height of 1457 m
                // shows "+43".
                double D = Analysis.LvlHgt(k) * kFeet - GPM(Snd.PRS(k), 0);
                const bool metres = Pgm.GPMunits_s == "Meters";
                if (!metres) D /= kFeet;
                Prints(X, Y0 + 475, vb::Format(D, D > 0 ? "+###,##0" : "###,##0") + (metres ? " m  " : " ft  "), color);
                const double T = Snd.TMP(k), Td = Snd.DPT(k);
                // 999.9 marks a missing dew point. The f suffix is needed, since 999.9 as a float
                // is not equal to 999.9 as a double.
                const bool tdMissing = Snd.DPT(k) == 999.9f;
                const bool dragging = r.InteractiveEdit != 0;
                Prints(X, Y0 + 575, TempText(T), dragging && r.CursorCurve_s == "TT" ? HiliteColorNo() : color);
                Prints(X, Y0 + 675, tdMissing ? std::string(kMissingText) : TempText(Td),
                       dragging && r.CursorCurve_s == "TD" ? HiliteColorNo() : color);
                if (tdMissing) {
                    Prints(X, Y0 + 775, kMissingText, color);
                    Prints(X, Y0 + 875, kMissingText, color);
                } else {
                    // The depression is the difference of the two values in the unit shown.
                    double dep = T - Td;
                    // Subtracting after the conversion drops the offset of 32: 20 and 10 deg C are
                    // 68 and 50 deg F, a depression of 18. In kelvin and deg C the difference is
                    // the same number.
                    if (Cfg.TempUnits_s == "F") dep = TempCF(T) - TempCF(Td);
                    const char* unit = Cfg.TempUnits_s == "F" ? kDegF : Cfg.TempUnits_s == "K" ? kDegK : kDegC;
                    Prints(X, Y0 + 775, vb::Format(dep, "###0.0") + unit, color);
                    Prints(X, Y0 + 875, vb::Format(Analysis.RHpct(k) * 100, "##0") + "%    ", color);
                }
                const float theta = Analysis.Theta(k), thetaE = Analysis.ThetaE(k);
                // Values above 999.9 cannot be used and show a dash; an equivalent potential
                // temperature of zero means it is missing.
                Prints(X, Y0 + 975, theta > 999.9f ? std::string(kUnusableText) : PTText(theta), color);
                Prints(X, Y0 + 1075,
                       thetaE == 0 ? std::string(kMissingText) : thetaE > 999.9f ? std::string(kUnusableText) : PTText(thetaE),
                       color);
                // The layer holding the pointer, or the nearest layer at the ends.
                const long lower = k == n || upperOfPair ? k - 1 : k;
                const long upper = lower + 1;
                const double dT = Snd.TMP(upper) - Snd.TMP(lower);
                const double dH = static_cast<double>(Analysis.LvlHgt(upper)) - Analysis.LvlHgt(lower);
                // 0.0003048 turns feet into kilometres, and the minus sign makes cooling with
                // height positive: 10 degrees colder over 5000 ft, or 1.524 km, gives 6.6. An
                // inversion comes out negative, and a layer without thickness gives 0.
                const double LR = dH == 0 ? 0 : -dT / (dH * 0.0003048);
                const std::string lapse = dragging ? std::string("-") : vb::Format(LR, "0.0") + " \xB0" "C/km   ";
                const double pc = Tephigram() ? TephiAt(x, y).p : static_cast<double>(vb::CInt(UnSkew(y)));
                // Outside the pressure range of the sounding there is no environment temperature
                // to read, so both rows are overprinted with blanks.
                const bool inside = Snd.PRS(n) <= pc && pc <= Snd.PRS(1);
                Prints(X, Y0 + 1225, inside ? lapse : std::string(10, ' '), primary);
                if (inside) {
                    const double Te = Analysis.EnvTmb(vb::CLng(pc)) + 273.15;
                    // Brings the environment air at the pointer dry-adiabatically down to the
                    // lowest level. From 10 deg C at 850 to a lowest level at 1000 gives about 23
                    // deg C. The ratio of the powers needs kelvin, hence the 273.15 on both sides.
                    const double Tmax = Te * std::pow(Snd.PRS(1) / pc, 0.2856) - 273.15;
                    Prints(X, Y0 + 1325, TempText(Tmax), primary);
                } else {
                    Prints(X, Y0 + 1325, std::string(9, ' '), primary);
                }
            }
        }
        // The wind level nearest the pointer.
        if ((Cfg.WindShafts || Cfg.WindDots) && Snd.WindLvl != 0 && Cfg.WindPlotsBox) {
            color = primary;
            const auto& WY = WindProfile.WindPlotY;
            const long m = Snd.WindLvl;
            long wl = 0;
            // A single entry has no pair to search, so it is taken at whatever distance.
            if (WY.ubound() == 1) {
                wl = 1;
            } else if (WY(1) > 0 && y >= WY(1)) {
                wl = 1;
                if (std::fabs(y - WY(1)) > 50) color = secondary;
            } else if (y < WY(m)) {
                wl = m;
                if (std::fabs(y - WY(m)) > 50) color = secondary;
            } else {
                const Nearest near = NearestOf(WY, m, y);
                if (near.k == 0) return;
                wl = near.k;
                if (near.distance > 50) color = secondary;
            }
            // Stored even when the pointer is far from the level; WindLevelHit tells whether it
            // was within 50.
            r.TrackedWindLevel = static_cast<int16_t>(wl);
            if (color == primary) r.WindLevelHit = -1;
            if (shows) {
                const std::string wipe(11, ' ');
                // Wind texts differ much in length, from "calm" to "270/45 kts", so the row is
                // blanked before printing.
                std::string wind = SpeedText(Snd.SPD(wl), false);
                if (Snd.SPD(wl) != 0) wind = vb::Trim(vb::Format(Snd.DIR(wl), "###0") + "/") + wind;
                Prints(X, Y0 + 1475, wipe, color);
                Prints(X, Y0 + 1475, wind, color);
                // The height rows start here and move down by one row when the vertical wind takes
                // this one.
                double row = Y0 + 1575;
                if (Snd.WindWFlag) {
                    Prints(X, row, wipe, color);
                    Prints(X, row, SpeedText(Snd.VVEL(wl), true), color);
                    row += 100;
                }
                double hw = Analysis.WindHgtMSL(wl);
                if (Cfg.HeightMode_s == "AGL") hw -= Snd.ElevF;
                Prints(X, row, vb::Format(vb::CLng(hw * kFeet), "###,##0") + " m   ", color);
                Prints(X, row + 100, vb::Format(vb::CLng(hw), "###,##0") + " ft  ", color);
            }
        }
        if (Cursor.CursorDataOn && !Display.WxDisplay) CopyPenLine(1025, Y0 + 150, 1025, Y0 + 1725, ForeColorNo());
    } catch (const vb::RuntimeError&) {
        // A missing array entry ends the readout quietly; the rows printed before stay.
    }
}

// Decides which curve the pointer is on at the tracked level, so that level has to be set before
// the call. The result is "TT", "TD" or an empty text for neither.
void CursorTTorTD(double x) {
    ReadoutState& r = Readout;
    // Without dew point lines on the diagram only the temperature curve can be meant.
    if (Cfg.TdLines == 0) {
        r.CursorCurve_s = "TT";
        return;
    }
    const long k = r.TrackedLevel;
    const double xT = PlaceState(Snd.TMP(k), Snd.PRS(k)).x;
    const double xTd = PlaceState(Snd.DPT(k), Snd.PRS(k)).x;
    const double dT = std::fabs(x - xT), dTd = std::fabs(x - xTd);
    // A tie goes to the temperature. Otherwise the nearer curve must be within 50: distances 30
    // and 80 give "TT", 60 and 80 give neither.
    if (dT == dTd) r.CursorCurve_s = "TT";
    else if (std::min(dT, dTd) > 50) r.CursorCurve_s.clear();
    else r.CursorCurve_s = dT < dTd ? "TT" : "TD";
}

void FloatingBoxer() {
    ReadoutState& r = Readout;
    WindowLabel& label = r.InfoInter;
    if (r.LiftBusy || MenuChecked("mnuHodogram") || MenuChecked("mnuHodograph")) return;
    if (MenuChecked("mnuScale") && r.MouseX > r.AnalyzerScrollLeft) return;
    if (!MainWin.LoopKey.empty()) return;
    // The label fields are only filled in here; the callback, if set, brings them to the window,
    // so it has to run after the last change.
    auto apply = [&] {
        if (r.ApplyLabels) r.ApplyLabels();
    };
    // The right side is not tested here: beyond it the label still shows pressure and heights and
    // only the temperature line is dropped.
    if (r.MouseX < Layout.DiagLeft || r.MouseY < Layout.DiagTop || r.MouseY > Layout.DiagBottom) {
        label.Visible = false;
        apply();
        return;
    }
    label.BackColor = platform::RGB(240, 255, 255);
    label.Visible = true;
    r.FloatBoxShown = -1;
    double p = 0, T = 0;
    if (Tephigram()) {
        const TephiPoint t = TephiAt(r.MouseX, r.MouseY);
        p = t.p;
        T = t.T;
    } else {
        p = UnSkew(r.MouseY);
    }
    std::string caption = (p >= 50 ? vb::Format(vb::CInt(p), "####") : vb::Format(p, "####.0")) + " " + Pgm.PressureUnits_s;
    // When no level pair is found the caption keeps just the pressure line.
    bool heightFound = true;
    double h = 0;
    if (!Snd.VELTNAME.empty() && Snd.PresLvl > 1) {
        const LevelPair pr = BracketLevels(r.MouseY);
        if (pr.a == 0) heightFound = false;
        else h = HeightBetween(pr, r.MouseY);
    } else {
        h = UnScaler(r.MouseY, "METER");
    }
    if (heightFound) {
        // The height comes in as metres in both cases and is turned into feet only for display.
        auto heightLine = [](double metres, const char* ref) {
            if (Cfg.ThermoUnits_s == "M") return vb::Format(vb::CLng(metres), "###,##0") + " m " + ref;
            return vb::Format(vb::CLng(metres / kFeet), "###,##0") + " ft " + ref;
        };
        caption += "\r" + heightLine(h, "MSL");
        if (!Modes.CompareMode && MainWin.OverlaysLeft == 5) caption += "\r" + heightLine(h - Snd.ElevM, "AGL");
        if (r.MouseX <= Layout.DiagLeft + Layout.DiagWidth) {
            if (Emagram()) T = UnTemp(r.MouseX);
            else if (!Tephigram()) T = UnTempSkew(r.MouseX, p);
            T = vb::CLng(T * 10) / 10.0;
            if (Cfg.TempUnits_s == "C") caption += "\r" + vb::Format(T, "###0.0") + " \xB0" "C";
            else if (Cfg.TempUnits_s == "F") caption += "\r" + vb::Format(TempCF(T), "###0.0") + " \xB0" "F";
            else caption += "\r" + vb::Format(T + 273.15, "###0.0") + " \xB0" "K";
        }
    }
    label.Caption = caption;
    // Near the lower edge the label goes up and further to the right of the pointer, so that it is
    // not pushed below the diagram.
    if (r.MouseY > Layout.DiagBottom - 250) {
        label.Left = (r.MouseX + 200) / Screen.ws;
        label.Top = r.MouseY - 200;
    } else {
        label.Left = (r.MouseX + 50) / Screen.ws;
        label.Top = r.MouseY + 120;
    }
    apply();
}

void PosiLineExit() {
    ReadoutState& r = Readout;
    // While the lidar window is open the line stays as it is.
    if (!r.CursorLineShown || Modes.LidarWindowOpen) return;
    platform::Surface& s = ScreenSurface();
    // Drawing the same line a second time with this pen restores the pixels under it. Position,
    // end and colour must therefore match the first drawing exactly.
    s.SetDrawMode(platform::drawmode::NotXorPen);
    Lines(Layout.DiagLeft - 20, r.CursorLineY, r.CursorLineEnd, r.CursorLineY, 8, 0);
    // Cleared at once, because another pass with this pen would make the line appear again.
    r.CursorLineShown = 0;
    s.SetDrawMode(platform::drawmode::CopyPen);
}

// Message and title are taken from Words, so the caller sets both first; the answer is left in
// Words as well.
void InfoBoxx() {
    WHATSUB("InfoBoxx");
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(Words.MSG, 0, Words.MsgTitle);
}

}  // namespace velt
