#include "mainwindow/LayerAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/ProfileLookups.h"
#include "analysis/ShearIndices.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLookups.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/PlotLayers.h"
#include "diagram/SequencePlot.h"
#include "diagram/Transforms.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HodographView.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/LayerProfiles.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr int kHourglass = 11;
constexpr double kCapturedOffset = 1700;
constexpr double kPanelRight = 6500;  // the right edge of the grey panel behind the table
enum RowY {
    kPressureRow = 1345, kHeightRow = 1495, kCapeRow = 1795, kLapseRow = 1945, kWaterRow = 2095,
    kShearRow = 2245, kMeanWindRow = 2395, kMeanTempRow = 2545, kMeanThetaRow = 2695, kMeanDpdRow = 2845,
    kMeanRhRow = 2995, kMeanRiRow = 3145
};

MenuModel& Menus() { return MainView.Menus; }

bool Printing() { return Draw.PrintFlag != 0; }
// The panel's left and right edge: further left on paper.
double X0() { return Printing() ? 3100 : 3225; }
double X2() { return Printing() ? 4700 : 4825; }

const char* const kDisabledWhileOpen[] = {
    "mnuNew", "mnuOpen", "mnuSaveAs", "mnuPrint", "mnuDownload", "mnuAutoLoad", "mnuTimer", "mnuDataDump",
    "mnuEdit", "mnuZoom", "mnuRestore", "mnuCompares", "mnuLoop", "mnuAlerts", "mnuSevere", "mnuClouds",
    "mnuHodograph", "mnuHodogram", "mnuHodoFront", "mnuWave", "mnuCross", "mnuSoaring", "mnuGE", "mnuMerge",
    "mnuForecast", "mnuGram"};

void Disable(const char* n) {
    if (Menus().has(n)) Menus().Disable(n);
}

std::string Whole(double v) { return vb::CStr(static_cast<long>(vb::CLng(v))); }
std::string Column(double v) { return Spacex(Whole(v), 7); }

// The widest rows: the pressure and height rows of the live column with their prefix and unit,
// and the wind rows of the captured column (a direction, a speed and its unit; no prefix, no
// pad).
constexpr int kLiveRowChars = 28;
constexpr int kCapturedRowChars = 25;

// Whether a text of the current font, printed at x, ends left of right.
bool EndsBefore(double x, const std::string& text, double right) {
    return x + DrawTarget().TextWidth(text) * Screen.ws <= right;
}
bool EndsBefore(double x, int n, double right) {
    return EndsBefore(x, std::string(static_cast<std::size_t>(n), '0'), right);
}

// The rows' fixed-pitch font: the size class's own, or a smaller one where the window is too
// small for the widest rows to stay inside their frames, left of the unit buttons (the fonts
// shrink less than the panel with the window). Set as the current font.
void RowFont() {
    if (Printing()) {
        Fontz(Fonts.FontCourier6);  // the page has room at every window size
        return;
    }
    const double x = X0() + 85;
    const platform::Font* const sizes[] = {&Fonts.FontCourier6, &Fonts.FontCourier5, &Fonts.FontCourier4,
                                           &Fonts.FontCourier3};
    for (const platform::Font* f : sizes) {
        Fontz(*f);
        if (EndsBefore(x, kLiveRowChars, X2() - 10) &&
            EndsBefore(x + kCapturedOffset + 50, kCapturedRowChars, X0() + 3115))
            return;
    }
}

// The hint under the panel, in its own type where that ends inside the panel and the window;
// a larger type than the window was laid out for (the user's font adjustment, a small screen)
// takes a smaller one, and where even the smallest would not end inside, the hint starts
// further left.
void LockHint() {
    const std::string hint = "Press the CTRL key to lock the layer while moving a scroll button.";
    const platform::Surface& s = DrawTarget();
    const double right = std::min(kPanelRight, (s.ScaleLeft() + s.ScaleWidth()) * Screen.ws) - 50;
    double x = 3100;
    for (const platform::Font* f : {&Fonts.FontArial6Bold, &Fonts.FontArial5Bold, &Fonts.FontArial4Bold,
                                    &Fonts.FontArial3Bold}) {
        Fontz(*f);
        if (EndsBefore(x, hint, right)) break;
    }
    x = std::max(0.0, std::min(x, right - DrawTarget().TextWidth(hint) * Screen.ws));
    Prints(x, 4500, hint, Pgm.ScreenColor == 15 ? 1 : 14);
}

// The pointer readouts' live flags, as the stored switches say.
void FollowCursorSwitches() {
    Cursor.CursorGridOn = Sys.CursorGrid;
    Cursor.CursorDataOn = Cursor.CursorDataFlag = Sys.CursorData;
}

void SetAside() {
    LayerAnalyzerState& a = LayerAnalyzer;
    a.DiagramType = Cfg.DiagramType;
    a.DryAdiabats = Cfg.DryAdiabats;
    a.SatAdiabats = Cfg.SatAdiabats;
    a.MixRatioLines = Cfg.MixRatioLines;
    a.CursorGrid = Sys.CursorGrid;
    a.CursorData = Sys.CursorData;
    a.PlotHodo = Cfg.PlotHodo;
    a.StabilityBars = Cfg.StabilityBars;
    a.AnalysesBox = Cfg.AnalysesBox;
    a.SettingsSaved = -1;
}

void ZeroSettings() {
    Cfg.DiagramType = 0;
    Cfg.DryAdiabats = Cfg.SatAdiabats = Cfg.MixRatioLines = 0;
    Sys.CursorGrid = Sys.CursorData = 0;
    Cfg.PlotHodo = Cfg.StabilityBars = Cfg.AnalysesBox = 0;
    // The readouts follow their switches: no redraw of the window puts their boxes over the
    // emagram while the analyzer shows.
    FollowCursorSwitches();
}

double MslOffset() { return Cfg.HeightMode_s == "MSL" ? Snd.ElevM : 0; }

// The y of the lowest and highest data level.
void DataEdges() {
    LayerAnalyzerState& a = LayerAnalyzer;
    if (Snd.PresLvl > 0) {
        a.SurfaceY = Skew(std::min<double>(Layout.BottomMB, Snd.PRS(1)), "");
        a.DataTopY = Skew(Snd.PRS(Snd.PresLvl), "");
    } else {
        a.SurfaceY = Scaler(Snd.HGT(1) + MslOffset(), "METER", "");
        a.DataTopY = Scaler(Snd.HGT(Snd.WindLvl) + MslOffset(), "METER", "");
    }
}

// The y of a height (metres above ground) on the diagram's height scale.
double YOfHeight(double aboveGround) { return HeightScaler(aboveGround + MslOffset(), "METER", "skip").y; }

// Drawing on the screen only, with the XOR pen, until the scope ends.
class ScreenXor {
public:
    ScreenXor() {
        if (LayerWindow.AutoRedraw) LayerWindow.AutoRedraw(false);
        DrawTarget().SetDrawMode(platform::drawmode::XorPen);
    }
    ~ScreenXor() {
        DrawTarget().SetDrawMode(platform::drawmode::CopyPen);
        if (LayerWindow.AutoRedraw) LayerWindow.AutoRedraw(true);
    }
    ScreenXor(const ScreenXor&) = delete;
    ScreenXor& operator=(const ScreenXor&) = delete;
};

// The layer as the rows read it.
struct Layer {
    long Pa = 0, Pb = 0;      // whole mb at the two bars
    bool heights = false;     // both heights found
    double Ha = 0, Hb = 0;    // metres above ground
    double Ma = 0, Mb = 0;    // shown heights, metres
    double Fa = 0, Fb = 0;    // shown heights, feet
};

Layer ReadLayer() {
    const LayerAnalyzerState& s = LayerAnalyzer;
    Layer l;
    const long surface = Snd.PresLvl > 0 ? static_cast<long>(vb::Int(Snd.PRS(1))) : 1013;
    l.Pa = std::min<long>(vb::CLng(UnSkew(s.ReadY0)), surface);
    l.Pb = std::min<long>(vb::CLng(UnSkew(s.ReadY1)), surface);
    double ha = 0, hb = 0;
    l.heights = LayerHeightAt(s.ReadY0, false, ha) && LayerHeightAt(s.ReadY1, false, hb);
    if (!l.heights) return l;
    l.Ha = vb::CLng(ha - Snd.ElevM);
    l.Hb = vb::CLng(hb - Snd.ElevM);
    const bool agl = DisplayOpts.LayerHeightRef == "AGL:";
    l.Ma = vb::CLng(agl ? ha - Snd.ElevM : ha);
    l.Mb = vb::CLng(agl ? hb - Snd.ElevM : hb);
    l.Fa = vb::CLng((agl ? ha - Snd.ElevM : ha) / 0.3048);
    l.Fb = vb::CLng((agl ? hb - Snd.ElevM : hb) / 0.3048);
    return l;
}

double CapeOf(const Layer& l) {
    const AnalysisResults& a = Analysis;
    if (l.Pa == l.Pb || a.CAPEplus == 0 || !a.CAPEmb.allocated()) return 0;
    double pos = 0, neg = 0;
    const long step = l.Pa >= l.Pb ? -1 : 1;
    for (long p = l.Pa;; p += step) {
        if (p >= a.CAPEmb.lbound() && p <= a.CAPEmb.ubound()) {
            const double e = a.CAPEmb(p);
            (e >= 0 ? pos : neg) += e;
        }
        if (p == l.Pb) break;
    }
    const std::string& mode = DisplayOpts.LayerCapeMode;
    return mode == "CAPE total" ? pos + neg : mode == "CAPE+ only" ? pos : neg;
}

void Row(double x, double y, const std::string& text) { Prints(x, y, text, Draw.ForeColorNum); }

// The mean of a one-millibar profile over the layer in `mask`, or `missing`.
std::string MeanText(const vb::Array<float>& profile, const Layer& l, double (*convert)(double), const char* mask,
                     const std::string& missing) {
    const ProfileSum m = SumProfile(profile, l.Pa, l.Pb);
    if (m.count == 0) return missing;
    const double mean = m.sum / m.count;
    return vb::Format(convert ? convert(mean) : mean, mask);
}

double AsF(double c) { return TempCF(c); }
// A depression is a difference of temperatures: it converts by its size, without the offset.
double DepressionF(double c) { return 1.8 * c; }

// The rows of one column (pass 1 the live one, 2 the captured one).
void ValueRows(int pass) {
    const DisplayOptionsFile& o = DisplayOpts;
    LayerAnalyzerState& a = LayerAnalyzer;
    const bool captured = pass == 2;
    const double x = X0() + 85 + (captured ? kCapturedOffset : 0);
    const std::string pad = captured ? "" : Pgm.Resolution == 800 ? " " : "   ";
    const Layer l = ReadLayer();
    const bool levels = Snd.PresLvl > 0;
    const std::string deg = " \xB0";
    Row(x + (captured ? 20 : 0), kPressureRow,
        std::string(captured ? "" : "Prs:") + Column(l.Pa) + Column(l.Pb) + Column(std::abs(l.Pa - l.Pb)) + " " +
            Pgm.PressureUnits_s);
    if (!l.heights) {
        // No pair of levels around a bar: the other rows stay as they are.
        platform::CurrentServices().Beep();
        return;
    }
    const bool metres = o.LayerHeightUnit == " m ";
    const double ya = metres ? l.Ma : l.Fa, yb = metres ? l.Mb : l.Fb;
    a.LayerDepth = l.Ma - l.Mb;
    const double heightX = x + (captured ? 20 : 0);
    Row(heightX, kHeightRow,
        (captured ? std::string() : o.LayerHeightRef) + Column(ya) + Column(yb) + Column(std::abs(ya - yb)) +
            o.LayerHeightUnit);
    a.LockLabelX = heightX + 1000;
    a.LockLabelY = kHeightRow + 90;
    Prints(a.LockLabelX, a.LockLabelY, a.LayerLocked ? "locked" : "      ", 12);
    const double rowX = x + (captured ? 50 : 0);
    Row(rowX, kCapeRow,
        o.LayerCapeMode + ": " + (levels ? vb::Format(CapeOf(l), "#####0") + " J/kg" : std::string("--")) + pad);
    // The lapse rate: the lower temperature minus the upper over the depth (positive when the
    // air cools upward), in the unit chosen.
    std::string lapse = "--";
    if (levels) {
        double rate = 0;
        if (l.Pa != l.Pb) {
            double ta = GetTEMP(static_cast<double>(l.Pa), 1, 0), tb = GetTEMP(static_cast<double>(l.Pb), 1, 0);
            const bool f = o.LayerLapseUnit == "F/kft";
            if (f) ta = TempCF(ta), tb = TempCF(tb);
            const double depth = f ? std::abs((l.Fa - l.Fb) / 1000) : std::abs((l.Ma - l.Mb) / 1000);
            rate = depth == 0 ? 0 : (ta - tb) / depth;
            if (l.Pb > l.Pa) rate = -rate;
        }
        lapse = vb::Format(rate, "0.0") + deg + o.LayerLapseUnit;
    }
    Row(rowX, kLapseRow, "Lapse Rate: " + lapse + pad);
    const double water = LayerWater(l.Pa, l.Pb) * (o.LayerPwUnit == "cm" ? 2.54 : 1);
    Row(rowX, kWaterRow,
        "     Water: " + (levels ? vb::Format(water, "0.00") + " " + o.LayerPwUnit : std::string("--")) + pad);
    // Shear and mean wind over the layer, lower height first.
    const double lower = std::min(l.Ha, l.Hb), upper = std::max(l.Ha, l.Hb);
    int16_t dir = 0;
    float spd = 0;
    ShearCalc(lower, upper, dir, spd, static_cast<int16_t>(o.LayerSpeedUnit == "kts" ? 1 : 2));
    if (spd == 0) dir = 0;
    Row(rowX, kShearRow,
        "Wind Shear:" + (spd == 999 ? std::string(" --          ")
                                    : vb::Str(static_cast<long>(dir)) + "/" + vb::Format(spd, "###0.0") + " " +
                                          o.LayerSpeedUnit) +
            pad);
    int16_t count = 0;
    float u = 999, v = 999;
    MeanWind(upper / 1000, lower / 1000, count, u, v, "");
    // A layer without any wind level has no mean wind: its missing form.
    std::string mean = " --          ";
    if (count > 0 && v != 999) {
        const WindVector w = UV(u, v);
        double sp = w.spd;
        if (o.LayerSpeedUnit2 == "m/s") sp *= 0.514444;
        const long d = sp == 0 ? 0 : vb::CLng(static_cast<double>(w.dir));
        mean = vb::Str(d) + "/" + vb::Format(sp, "###0.0") + " " + o.LayerSpeedUnit2;
    }
    Row(rowX, kMeanWindRow, " Mean Wind:" + mean + pad);
    const SliceProfiles& p = Slices;
    const bool tempF = o.LayerTempUnit2 == "F", dpdF = o.LayerTempUnit == "F";
    const std::string temp = MeanText(p.TempProfile, l, tempF ? AsF : nullptr, "##0.0", "");
    Row(rowX, kMeanTempRow,
        " Mean Temp: " + (temp.empty() ? std::string("--      ") : temp + deg + o.LayerTempUnit2) + pad);
    const std::string theta = MeanText(p.ThetaProfile, l, nullptr, "0.0", "");
    Row(rowX - 50, kMeanThetaRow, " Mean Theta: " + (theta.empty() ? std::string("--      ") : theta + deg + "K") + pad);
    const std::string dpd = MeanText(p.DpdProfile, l, dpdF ? DepressionF : nullptr, "##0.0", "");
    Row(rowX, kMeanDpdRow,
        "  Mean DPD: " + (dpd.empty() ? std::string("--      ") : dpd + deg + o.LayerTempUnit) + pad);
    const std::string rh = MeanText(p.RhProfile, l, nullptr, "##0", "");
    Row(rowX, kMeanRhRow, "   Mean RH: " + (rh.empty() ? std::string("--     ") : rh + "%") + pad);
    std::string ri = "--    ";
    if (std::abs(l.Pa - l.Pb) > 1) {
        const float r = SliceRi(static_cast<float>(l.Pa), static_cast<float>(l.Pb));
        if (r > kNoLayerValue) ri = vb::Format(r, "##0.00");
    }
    Row(rowX, kMeanRiRow, "   Mean Ri: " + ri + pad);
}

// On paper every pass marks the layer beside the diagram.
void PrintedLayerMark() {
    if (!Printing()) return;
    const LayerAnalyzerState& a = LayerAnalyzer;
    const double x = Layout.DiagLeft + Layout.DiagFrameWidth;
    Lines(x + 10, a.LayerPrintY0, x + 125, a.LayerPrintY1, 14, 2);
}

void LayoutPass() {
    const double ws = Screen.ws;
    const double x0 = X0(), x2 = X2();
    platform::Surface& s = DrawTarget();
    const char* const methods[] = {"LOWER_100 ", "SURFACE DATA", "BEST_LEVEL", "USER_LEVEL"};
    const int lpl = std::clamp<int>(Pgm.LPLmode, 0, 3);
    const std::string method = std::string(methods[lpl]) + (lpl == 0 ? Pgm.PressureUnits_s : "");
    const std::string title[] = {"VELT Layer Analyzer for:  " + Snd.VELTNAME, Snd.VELTINFO,
                                 "Parcel Lift Method = " + method + " -- " + "Using the " +
                                     (Pgm.CAPETempBase == 1 ? "Dry Bulb" : "Virtual") + " temperature profile."};
    // The title's font: as the rows', a smaller one where the title would pass its frame.
    for (const platform::Font* f : {&Fonts.FontArial6Bold, &Fonts.FontArial5Bold, &Fonts.FontArial4Bold,
                                    &Fonts.FontArial3Bold}) {
        Fontz(*f);
        if (Printing() || std::all_of(std::begin(title), std::end(title), [&](const std::string& t) {
                return (x0 - 50) + s.TextWidth(t) * ws <= x0 + 3080;
            }))
            break;
    }
    // On paper the title ends inside the page.
    FitPrintedTypeToPage({std::begin(title), std::end(title)}, x0 - 50);
    if (Printing()) {
        s.SetFillColor(0xFFFFFF);  // colour 15
        s.SetFillStyle(platform::fillstyle::Transparent);
    } else {
        const double barRight = LayerWindow.Bar1Right ? LayerWindow.Bar1Right() : (x0 - 300) / ws;
        Lines(ws * (barRight + 10 / ws), Layout.DiagTop - 130, kPanelRight, Layout.DiagBottom + 140, 8, 2);
        Lines(x0 - 120, 200, x0 + 3100, 730, Draw.ForeColorNum, 1);
        Lines(x0 - 105, 210, x0 + 3090, 715, Draw.ForeColorNum, 1);
    }
    Prints(x0 - 50, 250, title[0], Draw.ForeColorNum);
    Prints(x0 - 50, 380, title[1], Draw.ForeColorNum);
    Prints(x0 - 50, 550, title[2], Draw.ForeColorNum);
    if (!Printing()) {
        ColorSet(67);
        Lines(x0 - 120, 880, x2 + 120, 3420, 67, 2);
        Lines(x0 - 120, 880, x2 + 120, 3420, 8, 1);
        Lines(x0, 1000, x2, 3300, Draw.ForeColorNum, 1);
    }
    RowFont();
    const double x1 = x0 + 35;
    const bool kept = s.FontTransparent();
    s.SetFontTransparent(false);
    Prints(x1, 1100, "          1      2   Layer", Draw.ForeColorNum);
    Prints(x1, 1195, "         ---    ---  -----", Draw.ForeColorNum);
    Lines(x1 - 15, 1700, x2 - 10, 1700, 7, 0);
    s.SetFontTransparent(true);
    Prints(x1 + 500, 890, "Active Data", 0);
    // The pressure row, as the value pass writes it.
    const Layer l = ReadLayer();
    s.SetFontTransparent(false);
    Row(x0 + 85, kPressureRow,
        "Prs:" + Column(l.Pa) + Column(l.Pb) + Column(std::abs(l.Pa - l.Pb)) + " " + Pgm.PressureUnits_s);
    s.SetFontTransparent(kept);
    // The buttons beside their rows.
    if (!LayerWindow.PlaceButton || Printing()) return;
    const double left = (x0 + 85 - 175) / ws, right = (x0 + 85 + 1540) / ws;
    const std::pair<const char*, RowY> leftButtons[] = {{"SSCommand1", kHeightRow}, {"SSCommand5", kCapeRow}};
    const std::pair<const char*, RowY> rightButtons[] = {
        {"SSCommand2", kHeightRow},    {"SSCommand4", kLapseRow},     {"SSCommand7", kWaterRow},
        {"SSCommand3", kShearRow},     {"SSCommand11", kMeanWindRow}, {"SSCommand12", kMeanTempRow},
        {"SSCommand6", kMeanDpdRow}};
    for (const auto& [name, y] : leftButtons) LayerWindow.PlaceButton(name, left, y + 10, 0);
    for (const auto& [name, y] : rightButtons) LayerWindow.PlaceButton(name, right, y + 10, 0);
    // The row of captioned buttons: each a gap right of the one before, as wide as its caption
    // at this window size; a row that would leave the grey panel is narrowed to fit it, first
    // to the captions' own widths, then with smaller captions.
    const double x8 = (x0 + 85 + 150) / ws;
    const char* const row[] = {"SSCommand8", "SSCommand9", "SSCommand10", "SSCommand21"};
    const double gaps[] = {0, 150 / ws, 300 / ws, 100 / ws};
    double widths[4] = {};
    double end = x8, gapSum = 0;
    for (int i = 0; i < 4; ++i) {
        const double at = end + gaps[i];
        end = LayerWindow.PlaceButton(row[i], at, 3845, 0);
        widths[i] = end - at;
        gapSum += gaps[i];
    }
    const double panelRight = (kPanelRight - 60) / ws;
    if (end > panelRight) {
        // First each button only as wide as its caption.
        end = x8;
        for (int i = 0; i < 4; ++i) {
            const double at = end + gaps[i];
            end = LayerWindow.PlaceButton(row[i], at, 3845, -1);
            widths[i] = end - at;
        }
    }
    if (end > panelRight && end > x8 + gapSum) {
        const double narrowing = std::max(0.0, panelRight - x8 - gapSum) / (end - x8 - gapSum);
        end = x8;
        for (int i = 0; i < 4; ++i) end = LayerWindow.PlaceButton(row[i], end + gaps[i], 3845, widths[i] * narrowing);
    }
    LayerWindow.PlaceButton("SSCommand13", x8, 4195, 0);
}

void CapturedFrame() {
    const double x0 = X0();
    platform::Surface& s = DrawTarget();
    const int mode = s.DrawMode();
    s.SetDrawMode(platform::drawmode::CopyPen);
    if (Printing()) {
        s.SetFillColor(0xFFFFFF);  // colour 15
        s.SetFillStyle(platform::fillstyle::Transparent);
    } else {
        ColorSet(36);
        Lines(x0 + 1750, 880, x0 + 3175, 3420, 36, 2);
        s.SetFillStyle(platform::fillstyle::Transparent);
    }
    Lines(x0 + 1750, 880, x0 + 3175, 3420, 8, 1);
    if (!Printing()) {
        Lines(x0 + 1800, 1005, x0 + 3125, 3295, Draw.BackColorNum, 2);
        Lines(x0 + 1800, 1005, x0 + 3125, 3295, 7, 1);
        Lines(x0 + 1800, 1700, x0 + 3125, 1700, 7, 0);
    }
    s.SetDrawMode(mode);
    RowFont();
    const double x1 = x0 + 35;
    Prints(x1 + 1860, 1100, "   1      2   Layer", Draw.ForeColorNum);
    Prints(x1 + 1860, 1195, "  ---    ---  -----", Draw.ForeColorNum);
    const bool kept = s.FontTransparent();
    s.SetFontTransparent(true);
    Prints(x1 + 2100, 890, "Captured Data", 0);
    s.SetFontTransparent(kept);
}

void Focus() {
    if (LayerWindow.FocusBar0) LayerWindow.FocusBar0();
}

// A unit switch: the word changed, the live column drawn again over itself on the screen.
void UnitSwitch(std::string& word, const std::string& next) {
    word = next;
    {
        ScreenXor xorPen;
        SliceData(1);
    }
    Focus();
}

void Capture() {
    LayerAnalyzerState& a = LayerAnalyzer;
    platform::Surface& s = DrawTarget();
    if (LayerWindow.AutoRedraw) LayerWindow.AutoRedraw(false);
    s.SetDrawMode(platform::drawmode::XorPen);
    SliceData(2);
    const double barRight = LayerWindow.Bar1Right ? LayerWindow.Bar1Right() : 0;
    const double ii = barRight * Screen.ws + 30, jj = ii + 50;
    s.SetDrawMode(platform::drawmode::CopyPen);
    s.SetFillStyle(platform::fillstyle::Solid);
    Lines(ii, Layout.DiagTop - 10, jj, Layout.DiagBottom + 10, 8, 2);
    ColorSet(36);
    Lines(ii, a.LayerY0, jj, a.LayerY1, 36, 2);
    s.SetFillStyle(platform::fillstyle::Transparent);
    Lines(ii, a.LayerY0, jj, a.LayerY1, 8, 1);
    if (LayerWindow.AutoRedraw) LayerWindow.AutoRedraw(true);
    a.LayerCaptured = -1;
    Focus();
}

void Reset() {
    LayerAnalyzerState& a = LayerAnalyzer;
    a.LayerCaptured = 0;
    a.LayerLocked = 0;
    RefreshCommand();
    Focus();
    a.SigLevelsShown = 0;
    if (LayerWindow.EnableButton) LayerWindow.EnableButton("SSCommand13", true);
}

// Sets a bar by the analyzer itself; the bar's own events stay quiet.
void SetBar(int i, double value) {
    LayerAnalyzerState& a = LayerAnalyzer;
    const int16_t kept = a.ScrollGuard;
    a.ScrollGuard = -1;
    if (LayerWindow.SetBarValue) LayerWindow.SetBarValue(i, value);
    a.ScrollGuard = kept;
}

// The highlight's two boxes (drawn with the XOR pen: a second drawing erases it).
void HighlightBoxes(double y0, double y1) {
    const LayerAnalyzerState& a = LayerAnalyzer;
    const double ws = Screen.ws;
    DrawTarget().SetFillStyle(platform::fillstyle::Solid);
    Lines(Layout.DiagLeft, y0, Layout.DiagLeft + Layout.DiagFrameWidth, y1, 1, 2);
    Lines(a.PanelLeftX * ws, y0, a.PanelRightX * ws, y1, 1, 2);
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
}

}  // namespace

std::string LayerAnalyzerVideoAddress() { return std::string(MakerVideoPage) + "LayerAnalyzer.mp4"; }

std::string NextUnitWord(const std::string& word, const std::string& first, const std::string& second) {
    return word == first ? second : first;
}

std::string NextCapeMode(const std::string& word) {
    if (word == "CAPE total") return "CAPE+ only";
    if (word == "CAPE+ only") return "       CIN";
    return "CAPE total";
}

bool LayerHeightAt(double y, bool lock, double& metres) {
    const PlotLayerState& p = PlotState;
    const long n = Snd.PresLvl;
    const bool plotted = n > 1 && p.LevelYCount >= n && p.LevelY.allocated() && p.LevelY.ubound() >= n &&
                         Analysis.LvlHgt.allocated() && Analysis.LvlHgt.ubound() >= n;
    if (plotted || lock) {
        if (!plotted) return false;
        long lower = 0, upper = 0;
        if (y >= p.LevelY(1)) {
            lower = 1, upper = 2;
        } else if (y < p.LevelY(n)) {
            lower = n - 1, upper = n;
        } else {
            for (long i = 2; i <= n && lower == 0; ++i)
                if (p.LevelY(i - 1) >= y && y >= p.LevelY(i)) lower = i - 1, upper = i;
        }
        if (lower == 0) return false;
        // The levels' y are kept whole while the ground's y is not: a y that comes out at the
        // lowest level's whole y, or below it, is the ground, not a few feet under it.
        if (lower == 1 && vb::CLng(y) >= p.LevelY(1)) {
            metres = Analysis.LvlHgt(1) * 0.3048;
            return true;
        }
        const double yl = p.LevelY(lower), yu = p.LevelY(upper);
        const double f = std::abs(yu - yl) < 0.0001 ? 0 : (y - yl) / (yu - yl);
        const double hl = Analysis.LvlHgt(lower), hu = Analysis.LvlHgt(upper);
        metres = (hl + f * (hu - hl)) * 0.3048;
        return true;
    }
    if (y <= 0) return false;
    metres = UnScaler(y, "METER") + (Cfg.HeightMode_s == "MSL" ? 0 : Snd.ElevM);
    return true;
}

void mnuScale_Click() {
    WHATSUB("mnuScale");
    MainWindowState& w = MainWin;
    LayerAnalyzerState& a = LayerAnalyzer;
    if (w.LayerAnalyzerOn) return;
    HodoAnalOFF();
    LeaveHodogram();
    if (Snd.PresLvl <= 1 && Snd.WindLvl <= 1) {
        platform::CurrentPrompts().MsgBox("More temperature or wind data is required.", platform::style::Exclamation,
                                          "Insufficient data");
        return;
    }
    SetMainWindowPointer(kHourglass);
    Words.MSG = "LayerAnalyzer";
    DisplaysCheck("");
    if (!a.SettingsSaved) {
        SetAside();
        SliceGenerateRH();
    }
    for (const char* n : kDisabledWhileOpen) Disable(n);
    w.LayerAnalyzerOn = -1;
    Layout.LayerAnalyzerOn = -1;
    a.LayerCaptured = 0;
    Menus().Check("mnuScale");
    if (Menus().has("mnuPrintLayer")) Menus().Show("mnuPrintLayer");
    ZeroSettings();
    a.Clamped0 = a.Clamped1 = 0;
    HotSpots(0, 0, "ZeroOnly");
    a.SavedBosX = Display.BosX;
    Display.BosX = 0;
    if (ToolWindows.EraseBoxes) ToolWindows.EraseBoxes();
    Disable("mnuRefreshed");
    // A reopening (refresh, return from the options) keeps the stretch the first opening found.
    if (a.SavedStretch <= 0) a.SavedStretch = Screen.ws;
    Screen.ws = Screen.wsSaved;
    a.LayerDrawCount = 0;
    Grapher(false);
    const double ws = Screen.ws;
    double lefts[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const double left = (Layout.DiagFrameWidth + Layout.DiagLeft + 1015 * i) / ws;
        const double top = Layout.DiagTop - 130;
        const double height = (Layout.DiagBottom - Layout.DiagTop) + top + 250;
        lefts[i] = left;
        if (LayerWindow.PlaceBar) LayerWindow.PlaceBar(i, left, top, height, Layout.DiagTop, Layout.DiagBottom);
        const double b = top + height;
        Lines(ws * left, b, ws * left + 100 / ws, b + 120, Draw.ForeColorNum, 1);
        Prints(ws * left + 30 / ws, Layout.DiagBottom + 150, i == 0 ? "1" : "2", Draw.ForeColorNum);
    }
    // Right of the second bar's left edge the pointer's floating label stays away.
    Readout.AnalyzerScrollLeft = static_cast<float>(ws * lefts[1]);
    DataEdges();
    a.LayerY0 = a.LayerY1 = a.ReadY0 = a.ReadY1 = a.SurfaceY;
    for (int i = 0; i < 2; ++i) SetBar(i, a.SurfaceY);
    constexpr double kBarWidth = 57;
    a.PanelLeftX = vb::CLng(kBarWidth + lefts[0] + 5);
    a.PanelRightX = vb::CLng(lefts[1] - 20);
    SliceVisYes();
    a.LayerDrawCount = 1;
    Scrolled();
    SliceData(0);
    SliceData(1);
    Focus();
    SetMainWindowPointer(0);
    LockHint();
    SoundingTitle();
}

void UndoScaling() {
    WHATSUB("UndoScaling");
    LayerAnalyzerState& a = LayerAnalyzer;
    if (a.SettingsSaved) {
        Cfg.DiagramType = a.DiagramType;
        Cfg.DryAdiabats = a.DryAdiabats;
        Cfg.SatAdiabats = a.SatAdiabats;
        Cfg.MixRatioLines = a.MixRatioLines;
        Sys.CursorGrid = a.CursorGrid;
        Sys.CursorData = a.CursorData;
        Cfg.PlotHodo = a.PlotHodo;
        Cfg.StabilityBars = a.StabilityBars;
        Cfg.AnalysesBox = a.AnalysesBox;
        a.SettingsSaved = 0;
        FollowCursorSwitches();
    }
    for (const char* n : {"mnuFile", "mnuEdit", "mnuZoom", "mnuCompares", "mnuLoop", "mnuAlerts", "mnuSevere", "mnuClouds"})
        if (Menus().has(n)) Menus().Enable(n);
    if (Draw.DrawSurface) Draw.DrawSurface->SetDrawMode(platform::drawmode::CopyPen);
    if (LayerWindow.AutoRedraw) LayerWindow.AutoRedraw(true);
    MainWin.LayerAnalyzerOn = 0;
    Layout.LayerAnalyzerOn = 0;
    if (Menus().has("mnuScale")) Menus().Check("mnuScale", false);
    if (Menus().has("mnuPrintLayer")) Menus().Hide("mnuPrintLayer");
    Display.BosX = a.SavedBosX;
    // The diagram comes back at the stretch its window drew it with before the analyzer.
    if (a.SavedStretch > 0) Screen.ws = a.SavedStretch;
    a.SavedStretch = 0;
    SliceVisNo();
    ReleaseSliceProfiles();
}

void Scrolled() {
    WHATSUB("Scrolled");
    LayerAnalyzerState& a = LayerAnalyzer;
    if (a.LayerDrawCount == 0) return;
    ScreenXor xorPen;
    if (a.LayerDrawCount == 2) {
        HighlightBoxes(a.PrevY0, a.PrevY1);
        a.LayerDrawCount = 1;
    }
    HighlightBoxes(a.LayerY0, a.LayerY1);
    a.ReadY0 = a.LayerY0;
    a.ReadY1 = a.LayerY1;
    if (a.Clamped0) {
        a.Clamped0 = 0;
        a.ReadY0 = a.SurfaceY;
    }
    if (a.Clamped1) {
        a.Clamped1 = 0;
        a.ReadY1 = a.SurfaceY;
    }
    SliceData(1);
    a.PrevY0 = a.LayerY0;
    a.PrevY1 = a.LayerY1;
    ++a.LayerDrawCount;
}

void SliceData(int pass) {
    WHATSUB("SliceData");
    if (pass == 0) {
        LayoutPass();
        PrintedLayerMark();
        return;
    }
    RowFont();
    platform::Surface& s = DrawTarget();
    const bool kept = s.FontTransparent();
    s.SetFontTransparent(false);
    if (pass == 2) CapturedFrame();
    RowFont();
    s.SetFontTransparent(false);
    ValueRows(pass);
    s.SetFontTransparent(kept);
    PrintedLayerMark();
}

void ScrollLayer(int bar) {
    WHATSUB("ScrollLayer");
    LayerAnalyzerState& a = LayerAnalyzer;
    if (!MainWin.LayerAnalyzerOn || !LayerWindow.BarValue) return;
    const double old0 = a.LayerY0;
    double& mine = bar == 0 ? a.LayerY0 : a.LayerY1;
    mine = LayerWindow.BarValue(bar);
    if (a.LayerDrawCount >= 1) {
        // A bar below the ground goes back to it and reads as the ground; one above the data
        // stops at the top. The bar holds whole values: the limits are taken as it holds them.
        if (mine > vb::CLng(a.SurfaceY)) {
            SetBar(bar, a.SurfaceY);
            mine = LayerWindow.BarValue(bar);
            (bar == 0 ? a.ReadY0 : a.ReadY1) = a.SurfaceY;
            (bar == 0 ? a.Clamped0 : a.Clamped1) = -1;
        } else if (mine < vb::CLng(a.DataTopY)) {
            SetBar(bar, a.DataTopY);
            mine = LayerWindow.BarValue(bar);
            (bar == 0 ? a.ReadY0 : a.ReadY1) = a.DataTopY;
        }
    }
    if (a.LayerLocked && !(bar == 1 && a.ScrollGuard)) {
        double h = 0;
        if (bar == 1) {
            if (!LayerHeightAt(a.LayerY1, true, h)) return;
            const double y = YOfHeight(h - Snd.ElevM + a.LayerDepth);
            a.LayerY0 = std::clamp(y, a.DataTopY, a.SurfaceY);
            SetBar(0, a.LayerY0);
        } else {
            if (!LayerHeightAt(a.LayerY0, true, h)) return;
            double y = YOfHeight(h - Snd.ElevM - a.LayerDepth);
            if (y > a.SurfaceY) {
                // The partner would go below the ground: this bar stays where it was.
                y = a.SurfaceY;
                a.LayerY0 = old0;
                SetBar(0, old0);
                platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
            }
            if (y < a.DataTopY) y = a.DataTopY;
            a.LayerY1 = y;
            SetBar(1, y);
        }
    }
    Disable("mnuAnalyze");
    Scrolled();
}

void VScroll1_Change(int bar) {
    if (MainWin.LayerAnalyzerOn && LayerAnalyzer.ScrollGuard != -1) ScrollLayer(bar);
}

void VScroll1_KeyDown(int, int shift) {
    LayerAnalyzerState& a = LayerAnalyzer;
    if (shift != 2) return;
    a.LayerLocked = -1;
    if (a.LockShown) return;
    ScreenXor screen;
    DrawTarget().SetDrawMode(platform::drawmode::CopyPen);
    RowFont();
    Prints(a.LockLabelX, a.LockLabelY, "locked", 12);
    a.LockShown = -1;
}

void VScroll1_KeyUp(int) {
    LayerAnalyzerState& a = LayerAnalyzer;
    a.LayerLocked = 0;
    ScreenXor screen;
    DrawTarget().SetDrawMode(platform::drawmode::CopyPen);
    RowFont();
    platform::Surface& s = DrawTarget();
    const bool kept = s.FontTransparent();
    s.SetFontTransparent(false);
    Prints(a.LockLabelX, a.LockLabelY, "      ", 12);
    s.SetFontTransparent(kept);
    a.LockShown = 0;
}

void VScroll1_LostFocus(int bar) {
    if (bar == 0 && Display.SequencerOn) PlotSequence();
}

void SliceVisYes() {
    if (LayerWindow.Visible) LayerWindow.Visible(true);
}

void SliceVisNo() {
    if (LayerWindow.Visible) LayerWindow.Visible(false);
}

void HandLayerToPrintout() {
    LayerAnalyzerState& a = LayerAnalyzer;
    a.LayerPrintY0 = a.LayerY0;
    a.LayerPrintY1 = a.LayerY1;
    a.PrintBarP0 = UnSkew(a.LayerY0);
    a.PrintBarP1 = UnSkew(a.LayerY1);
    a.PrintReadP0 = UnSkew(a.ReadY0);
    a.PrintReadP1 = UnSkew(a.ReadY1);
    a.LayerHanded = -1;
}

void PrintLayerPanel() {
    LayerAnalyzerState& a = LayerAnalyzer;
    // The page's frame is not the screen's (it stands 300 shorter): the rows read, and the mark
    // shows, the pressures the screen showed, each placed on the page's own scale.
    struct KeepScreenLayer {
        LayerAnalyzerState& a;
        double read0 = a.ReadY0, read1 = a.ReadY1, mark0 = a.LayerPrintY0, mark1 = a.LayerPrintY1;
        ~KeepScreenLayer() {
            a.ReadY0 = read0;
            a.ReadY1 = read1;
            a.LayerPrintY0 = mark0;
            a.LayerPrintY1 = mark1;
            a.LayerHanded = 0;
        }
    } keep{a};
    if (a.LayerHanded) {
        a.ReadY0 = Skew(a.PrintReadP0, "");
        a.ReadY1 = Skew(a.PrintReadP1, "");
        a.LayerPrintY0 = Skew(a.PrintBarP0, "");
        a.LayerPrintY1 = Skew(a.PrintBarP1, "");
    }
    SliceData(0);
    SliceData(1);
    if (a.LayerCaptured) SliceData(2);
}

void PrintLayerAnalyzer() {
    WHATSUB("PrintLayerAnalyzer");
    // The printout draws the traces with its own width; the user's stored width comes back
    // afterwards, whatever the print did.
    const int16_t keptWidth = Cfg.TTdThickLines;
    HandLayerToPrintout();
    // The page is drawn on a frame of its own; the screen's frame comes back after it, so that
    // the bars, the readouts and the next printout read the layer on the screen's scale.
    struct KeepScreenFrame {
        int16_t top = Layout.DiagTop, height = Layout.DiagHeight, bottom = Layout.DiagBottom;
        ~KeepScreenFrame() {
            Layout.DiagTop = top;
            Layout.DiagHeight = height;
            Layout.DiagBottom = bottom;
        }
    } keepFrame;
    Words.MSG = "LayerAnalyzer";
    try {
        RunPrintCommand();
    } catch (...) {
        Cfg.TTdThickLines = keptWidth;
        throw;
    }
    Cfg.TTdThickLines = keptWidth;
    if (Words.MSG == "error") Words.MSG.clear();
    Draw.PrintFlag = 0;
    SetMainWindowPointer(0);
}

void LayerAnalyzerButton(const std::string& name) {
    WHATSUB("LayerAnalyzerButton");
    DisplayOptionsFile& o = DisplayOpts;
    LayerAnalyzerState& a = LayerAnalyzer;
    if (name == "SSCommand1") return UnitSwitch(o.LayerHeightRef, NextUnitWord(o.LayerHeightRef, "AGL:", "MSL:"));
    if (name == "SSCommand2") return UnitSwitch(o.LayerHeightUnit, NextUnitWord(o.LayerHeightUnit, " ft", " m "));
    if (name == "SSCommand3") return UnitSwitch(o.LayerSpeedUnit, NextUnitWord(o.LayerSpeedUnit, "kts", "m/s"));
    if (name == "SSCommand4") return UnitSwitch(o.LayerLapseUnit, NextUnitWord(o.LayerLapseUnit, "C/km", "F/kft"));
    if (name == "SSCommand5") return UnitSwitch(o.LayerCapeMode, NextCapeMode(o.LayerCapeMode));
    if (name == "SSCommand6") return UnitSwitch(o.LayerTempUnit, NextUnitWord(o.LayerTempUnit, "C", "F"));
    if (name == "SSCommand7") return UnitSwitch(o.LayerPwUnit, NextUnitWord(o.LayerPwUnit, "cm", "in"));
    if (name == "SSCommand11") return UnitSwitch(o.LayerSpeedUnit2, NextUnitWord(o.LayerSpeedUnit2, "kts", "m/s"));
    if (name == "SSCommand12") return UnitSwitch(o.LayerTempUnit2, NextUnitWord(o.LayerTempUnit2, "C", "F"));
    if (name == "SSCommand8") return Capture();
    if (name == "SSCommand9") return Reset();
    if (name == "SSCommand13") {
        if (a.SigLevelsShown) return;
        Reset();
        a.SigLevelsShown = -1;
        if (ToolWindows.SigLevels)
            ToolWindows.SigLevels();
        else
            NotInThisVersion("The significant-level labels of the Analyze toolbar");
        if (LayerWindow.EnableButton) LayerWindow.EnableButton("SSCommand13", false);
        return;
    }
    if (name == "SSCommand10") {
        ShowHelp(1850);
        Focus();
        return;
    }
    if (name == "SSCommand21") {
        // The video page goes to the desktop's browser as a web address, never to the shell.
        platform::CurrentServices().OpenWebAddress(LayerAnalyzerVideoAddress());
        return;
    }
}

void InstallLayerAnalyzer() {
    MainMenuCommands["mnuScale"] = mnuScale_Click;
    // The direct printout of the diagram with the panel.
    MainMenuCommands["mnuPrintLayer"] = [] {
        if (MainWin.LayerAnalyzerOn) PrintLayerAnalyzer();
    };
    // The print command hands the layer to the printout, and afterwards reopens the analyzer
    // as its reset button does.
    CommandWindows.LayerAnalyzerPrint = [] { HandLayerToPrintout(); };
    CommandWindows.LayerAnalyzerRedraw = [] { LayerAnalyzerButton("SSCommand9"); };
}

}  // namespace velt
