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
#include "diagram/Transforms.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr int kHourglass = 11;
constexpr double kX0 = 3225, kX2 = 4825;
constexpr double kCapturedOffset = 1700;
enum RowY {
    kPressureRow = 1345, kHeightRow = 1495, kCapeRow = 1795, kLapseRow = 1945, kWaterRow = 2095,
    kShearRow = 2245, kMeanWindRow = 2395, kMeanTempRow = 2545, kMeanDpdRow = 2845
};
constexpr double kMissingTemp = 999.9;

MenuModel& Menus() { return MainView.Menus; }

const char* const kDisabledWhileOpen[] = {
    "mnuNew", "mnuOpen", "mnuSaveAs", "mnuPrint", "mnuDownload", "mnuAutoLoad", "mnuTimer", "mnuDataDump",
    "mnuEdit", "mnuZoom", "mnuRestore", "mnuCompares", "mnuLoop", "mnuAlerts", "mnuSevere", "mnuClouds",
    "mnuHodograph", "mnuHodogram", "mnuHodoFront", "mnuWave", "mnuCross", "mnuSoaring", "mnuGE", "mnuMerge",
    "mnuForecast", "mnuGram"};

void Disable(const char* n) {
    if (Menus().has(n)) Menus().Disable(n);
}

// Right-aligned in `width` characters.
std::string Pad(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}
std::string Whole(double v) { return vb::CStr(static_cast<long>(vb::CLng(v))); }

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
}

// The y of the lowest and highest data level.
void DataEdges() {
    LayerAnalyzerState& a = LayerAnalyzer;
    const bool msl = Cfg.HeightMode_s == "MSL";
    if (Snd.PresLvl > 0) {
        a.SurfaceY = Skew(std::min<double>(Layout.BottomMB, Snd.PRS(1)), "");
        a.DataTopY = Skew(Snd.PRS(Snd.PresLvl), "");
    } else {
        a.SurfaceY = Scaler(Snd.HGT(1) + (msl ? Snd.ElevM : 0), "METER", "");
        a.DataTopY = Scaler(Snd.HGT(Snd.WindLvl) + (msl ? Snd.ElevM : 0), "METER", "");
    }
}

// The layer as the rows read it.
struct Layer {
    long Pa = 0, Pb = 0;          // whole mb at the two bars
    double Ha = 0, Hb = 0;        // metres above ground
    double Ma = 0, Mb = 0;        // shown heights, metres
    double Fa = 0, Fb = 0;        // shown heights, feet
};

Layer ReadLayer() {
    const LayerAnalyzerState& s = LayerAnalyzer;
    Layer l;
    const long surface = Snd.PresLvl > 0 ? static_cast<long>(std::floor(Snd.PRS(1))) : 1013;
    l.Pa = std::min<long>(vb::CLng(UnSkew(s.LayerEdgeY0)), surface);
    l.Pb = std::min<long>(vb::CLng(UnSkew(s.LayerEdgeY1)), surface);
    auto metres = [](long p) {
        const int32_t ft = GetHeight(static_cast<double>(p));
        return ft == kNoHeight ? 0.0 : ft * 0.3048;
    };
    const double ha = metres(l.Pa), hb = metres(l.Pb);
    l.Ha = vb::CLng(ha - Snd.ElevM);
    l.Hb = vb::CLng(hb - Snd.ElevM);
    const bool agl = DisplayOpts.LayerHeightRef == "AGL:";
    l.Ma = vb::CLng(agl ? ha - Snd.ElevM : ha);
    l.Mb = vb::CLng(agl ? hb - Snd.ElevM : hb);
    l.Fa = vb::CLng(l.Ma / 0.3048);
    l.Fb = vb::CLng(l.Mb / 0.3048);
    return l;
}

double CapeOf(const Layer& l) {
    const AnalysisResults& a = Analysis;
    if (l.Pa == l.Pb || a.CAPEplus == 0 || !a.CAPEmb.allocated()) return 0;
    double pos = 0, neg = 0;
    const long step = l.Pa >= l.Pb ? -1 : 1;
    for (long p = l.Pa;; p += step) {
        if (p >= 0 && p <= a.CAPEmb.ubound()) {
            const double e = a.CAPEmb(p);
            (e >= 0 ? pos : neg) += e;
        }
        if (p == l.Pb) break;
    }
    const std::string& mode = DisplayOpts.LayerCapeMode;
    return mode == "CAPE total" ? pos + neg : mode == "CAPE+ only" ? pos : neg;
}

// The means of temperature and dew-point depression over every whole millibar of the layer.
struct Means {
    double temp = 0, dpd = 0;
    long tempCount = 0, dpdCount = 0;
};
Means MeansOf(const Layer& l) {
    Means m;
    const long step = l.Pa >= l.Pb ? -1 : 1;
    for (long p = l.Pa;; p += step) {
        const double t = GetTEMP(static_cast<double>(p), 1, 0);
        const double d = GetTEMP(static_cast<double>(p), 2, 0);
        if (t < 9999) {
            m.temp += t;
            ++m.tempCount;
            if (d < kMissingTemp) {
                m.dpd += t - d;
                ++m.dpdCount;
            }
        }
        if (p == l.Pb) break;
    }
    return m;
}

double WaterOf(const Layer& l) {
    const AnalysisResults& a = Analysis;
    const double bottom = std::max(l.Pa, l.Pb), top = std::min(l.Pa, l.Pb);
    double sum = 0;
    if (a.AllPRS.allocated() && a.Water.allocated()) {
        for (long k = 1; k <= a.AllLvl && k <= a.AllPRS.ubound() && k <= a.Water.ubound(); ++k) {
            const double p = a.AllPRS(k);
            if (p == 0) continue;
            if (p < top) break;
            if (p <= bottom) sum += a.Water(k);
        }
    }
    if (sum == 0) {
        const double v = GetTEMP(vb::CLng((bottom + top) / 2), 10, 0);
        if (v != kMissingTemp) sum = v;
    }
    return DisplayOpts.LayerPwUnit == "cm" ? sum * 2.54 : sum;
}

void Row(double x, RowY y, const std::string& text) { Prints(x, y, text, Draw.ForeColorNum); }

// The rows of one column (pass 1 the live one, 2 the captured one).
void ValueRows(int pass) {
    const DisplayOptionsFile& o = DisplayOpts;
    const bool captured = pass == 2;
    const double x = kX0 + 85 + (captured ? kCapturedOffset : 0);
    const std::string pad = captured ? "" : "   ";
    const Layer l = ReadLayer();
    const bool levels = Snd.PresLvl > 0;
    Row(x + (captured ? 20 : 0), kPressureRow,
        std::string(captured ? "" : "Prs:") + Pad(Whole(l.Pa), 7) + Pad(Whole(l.Pb), 7) +
            Pad(Whole(std::abs(l.Pa - l.Pb)), 7) + " mb");
    const bool metres = o.LayerHeightUnit == " m ";
    const double a = metres ? l.Ma : l.Fa, b = metres ? l.Mb : l.Fb;
    Row(x + (captured ? 20 : 0), kHeightRow,
        (captured ? std::string() : o.LayerHeightRef) + Pad(Whole(a), 7) + Pad(Whole(b), 7) +
            Pad(Whole(std::abs(a - b)), 7) + o.LayerHeightUnit);
    const double rowX = x + (captured ? 50 : 0);
    Row(rowX, kCapeRow,
        o.LayerCapeMode + ": " + (levels ? vb::Format(CapeOf(l), "#####0") + " J/kg" : std::string("--")) + pad);
    // The lapse rate: the lower temperature minus the upper over the depth (warming upward is
    // negative), in the unit chosen.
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
        lapse = vb::Format(rate, "0.0") + " \xB0" + o.LayerLapseUnit;
    }
    Row(rowX, kLapseRow, "Lapse Rate: " + lapse + pad);
    Row(rowX, kWaterRow,
        "     Water: " + (levels ? vb::Format(WaterOf(l), "0.00") + " " + o.LayerPwUnit : std::string("--")) + pad);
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
    std::string mean = " --          ";
    if (count > 0 && v != 999) {
        const WindVector w = UV(u, v);
        double s = w.spd;
        if (o.LayerSpeedUnit2 == "m/s") s *= 0.514444;
        const long d = s == 0 ? 0 : vb::CLng(static_cast<double>(w.dir));
        mean = vb::Str(d) + "/" + vb::Format(s, "###0.0") + " " + o.LayerSpeedUnit2;
    }
    Row(rowX, kMeanWindRow, " Mean Wind:" + mean + pad);
    const Means m = MeansOf(l);
    auto temp = [](double c, const std::string& unit) { return unit == "F" ? TempCF(c) : c; };
    Row(rowX, kMeanTempRow,
        " Mean Temp: " +
            (m.tempCount ? vb::Format(temp(m.temp / m.tempCount, o.LayerTempUnit2), "##0.0") + " \xB0" + o.LayerTempUnit2
                         : std::string("--      ")) +
            pad);
    // A depression converts by its size: 9/5 of it, without the offset of a temperature.
    Row(rowX, kMeanDpdRow,
        "  Mean DPD: " +
            (m.dpdCount ? vb::Format(o.LayerTempUnit == "F" ? 1.8 * m.dpd / m.dpdCount : m.dpd / m.dpdCount, "##0.0") +
                              " \xB0" + o.LayerTempUnit
                        : std::string("--      ")) +
            pad);
}

void LayoutPass() {
    const double ws = Screen.ws;
    Fontz(Fonts.FontArial6Bold);
    const double barRight = LayerWindow.Bar1Right ? LayerWindow.Bar1Right() : (kX0 - 300) / ws;
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(ws * (barRight + 10 / ws), Layout.DiagTop - 130, 6500, Layout.DiagBottom + 140, 8, 2);
    Lines(kX0 - 120, 200, kX0 + 3100, 730, Draw.ForeColorNum, 1);
    Lines(kX0 - 105, 210, kX0 + 3090, 715, Draw.ForeColorNum, 1);
    Prints(kX0 - 50, 250, "VELT Layer Analyzer for:  " + Snd.VELTNAME, Draw.ForeColorNum);
    Prints(kX0 - 50, 380, Snd.VELTINFO, Draw.ForeColorNum);
    ColorSet(67);
    Lines(kX0 - 120, 880, kX2 + 120, 3420, 67, 2);
    Lines(kX0 - 120, 880, kX2 + 120, 3420, 8, 1);
    Lines(kX0, 1000, kX2, 3300, Draw.ForeColorNum, 1);
    Fontz(Fonts.FontCourier6);
    const double x1 = kX0 + 35;
    Prints(x1, 1100, "          1      2   Layer", Draw.ForeColorNum);
    Prints(x1, 1195, "         ---    ---  -----", Draw.ForeColorNum);
    Lines(x1 - 15, 1700, kX2 - 10, 1700, 7, 0);
    Prints(x1 + 500, 890, "Active Data", 0);
    // The buttons beside their rows.
    if (!LayerWindow.PlaceButton) return;
    const double left = (kX0 + 85 - 175) / ws, right = (kX0 + 85 + 1540) / ws;
    const std::pair<const char*, RowY> leftButtons[] = {{"SSCommand1", kHeightRow}, {"SSCommand5", kCapeRow}};
    const std::pair<const char*, RowY> rightButtons[] = {
        {"SSCommand2", kHeightRow},    {"SSCommand4", kLapseRow},     {"SSCommand7", kWaterRow},
        {"SSCommand3", kShearRow},     {"SSCommand11", kMeanWindRow}, {"SSCommand12", kMeanTempRow},
        {"SSCommand6", kMeanDpdRow}};
    for (const auto& [name, y] : leftButtons) LayerWindow.PlaceButton(name, left, y + 10);
    for (const auto& [name, y] : rightButtons) LayerWindow.PlaceButton(name, right, y + 10);
    const double x8 = (kX0 + 85 + 150) / ws;
    LayerWindow.PlaceButton("SSCommand8", x8, 3845);
    LayerWindow.PlaceButton("SSCommand9", x8 + 1250 / ws, 3845);
    LayerWindow.PlaceButton("SSCommand10", x8 + 2350 / ws, 3845);
    LayerWindow.PlaceButton("SSCommand21", x8 + 2850 / ws, 3845);
    LayerWindow.PlaceButton("SSCommand13", x8, 4195);
}

void CapturedFrame() {
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    ColorSet(36);
    Lines(kX0 + 1750, 880, kX0 + 3175, 3420, 36, 2);
    Lines(kX0 + 1750, 880, kX0 + 3175, 3420, 8, 1);
    Lines(kX0 + 1800, 1005, kX0 + 3125, 3295, Draw.BackColorNum, 2);
    Lines(kX0 + 1800, 1005, kX0 + 3125, 3295, 7, 1);
    Lines(kX0 + 1800, 1700, kX0 + 3125, 1700, 7, 0);
    Fontz(Fonts.FontCourier6);
    const double x1 = kX0 + 35;
    Prints(x1 + 1860, 1100, "   1      2   Layer", Draw.ForeColorNum);
    Prints(x1 + 1860, 1195, "  ---    ---  -----", Draw.ForeColorNum);
    Prints(x1 + 2100, 890, "Captured Data", 0);
}

void Focus() {
    if (LayerWindow.FocusBar0) LayerWindow.FocusBar0();
}

// A unit switch: the word changed, the live column drawn again over itself.
void UnitSwitch(std::string& word, const std::string& next) {
    word = next;
    platform::Surface& s = DrawTarget();
    if (LayerWindow.AutoRedraw) LayerWindow.AutoRedraw(false);
    s.SetDrawMode(platform::drawmode::XorPen);
    SliceData(1);
    s.SetDrawMode(platform::drawmode::CopyPen);
    if (LayerWindow.AutoRedraw) LayerWindow.AutoRedraw(true);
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
    Lines(ii, a.LayerEdgeY0, jj, a.LayerEdgeY1, 36, 2);
    s.SetFillStyle(platform::fillstyle::Transparent);
    Lines(ii, a.LayerEdgeY0, jj, a.LayerEdgeY1, 8, 1);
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

void mnuScale_Click() {
    WHATSUB("mnuScale");
    MainWindowState& w = MainWin;
    LayerAnalyzerState& a = LayerAnalyzer;
    if (w.LayerAnalyzerOn) return;
    HodoAnalOFF();
    if (Snd.PresLvl <= 1 && Snd.WindLvl <= 1) {
        platform::CurrentPrompts().MsgBox("More temperature or wind data is required.", platform::style::Exclamation,
                                          "Insufficient data");
        return;
    }
    SetMainWindowPointer(kHourglass);
    Words.MSG = "LayerAnalyzer";
    DisplaysCheck("");
    if (!a.SettingsSaved) SetAside();
    for (const char* n : kDisabledWhileOpen) Disable(n);
    w.LayerAnalyzerOn = -1;
    Layout.LayerAnalyzerOn = -1;
    a.LayerCaptured = 0;
    Menus().Check("mnuScale");
    ZeroSettings();
    HotSpots(0, 0, "ZeroOnly");
    a.SavedBosX = Display.BosX;
    Display.BosX = 0;
    if (ToolWindows.EraseBoxes) ToolWindows.EraseBoxes();
    Disable("mnuRefreshed");
    Screen.ws = Screen.wsSaved;
    Grapher(false);
    const double ws = Screen.ws;
    for (int i = 0; i < 2; ++i) {
        const double left = (Layout.DiagFrameWidth + Layout.DiagLeft + 1015 * i) / ws;
        const double top = Layout.DiagTop - 130;
        const double height = (Layout.DiagBottom - Layout.DiagTop) + top + 250;
        if (LayerWindow.PlaceBar) LayerWindow.PlaceBar(i, left, top, height, Layout.DiagTop, Layout.DiagBottom);
        const double b = top + height;
        Lines(ws * left, b, ws * left + 100 / ws, b + 120, Draw.ForeColorNum, 1);
        Prints(ws * left + 30 / ws, Layout.DiagBottom + 150, i == 0 ? "1" : "2", Draw.ForeColorNum);
    }
    DataEdges();
    a.LayerEdgeY0 = a.LayerEdgeY1 = a.SurfaceY;
    for (int i = 0; i < 2; ++i)
        if (LayerWindow.SetBarValue) LayerWindow.SetBarValue(i, a.SurfaceY);
    if (LayerWindow.Visible) LayerWindow.Visible(true);
    SliceData(0);
    SliceData(1);
    Focus();
    SetMainWindowPointer(0);
    Fontz(Fonts.FontArial6Bold);
    Prints(3100, 4500, "Press the CTRL key to lock the layer while moving a scroll button.",
           Pgm.ScreenColor == 15 ? 1 : 14);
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
    }
    for (const char* n : {"mnuFile", "mnuEdit", "mnuZoom", "mnuCompares", "mnuLoop", "mnuAlerts", "mnuSevere", "mnuClouds"})
        if (Menus().has(n)) Menus().Enable(n);
    MainWin.LayerAnalyzerOn = 0;
    Layout.LayerAnalyzerOn = 0;
    Display.BosX = a.SavedBosX;
    if (LayerWindow.Visible) LayerWindow.Visible(false);
}

void SliceData(int pass) {
    WHATSUB("SliceData");
    if (pass == 0) {
        LayoutPass();
        return;
    }
    Fontz(Fonts.FontCourier6);
    platform::Surface& s = DrawTarget();
    const bool kept = s.FontTransparent();
    s.SetFontTransparent(false);
    if (pass == 2) CapturedFrame();
    Fontz(Fonts.FontCourier6);
    ValueRows(pass);
    s.SetFontTransparent(kept);
}

void ScrollLayer(int bar) {
    LayerAnalyzerState& a = LayerAnalyzer;
    if (!MainWin.LayerAnalyzerOn || !LayerWindow.BarValue) return;
    double y = LayerWindow.BarValue(bar);
    // A bar stops at the lowest and the highest data level.
    const double clamped = std::clamp(y, std::min(a.DataTopY, a.SurfaceY), std::max(a.DataTopY, a.SurfaceY));
    if (clamped != y && LayerWindow.SetBarValue) LayerWindow.SetBarValue(bar, clamped);
    y = clamped;
    double& mine = bar == 0 ? a.LayerEdgeY0 : a.LayerEdgeY1;
    double& other = bar == 0 ? a.LayerEdgeY1 : a.LayerEdgeY0;
    if (a.LayerLocked) {
        const double moved = other + (y - mine);
        if (moved >= std::min(a.DataTopY, a.SurfaceY) && moved <= std::max(a.DataTopY, a.SurfaceY)) {
            other = moved;
            if (LayerWindow.SetBarValue) LayerWindow.SetBarValue(bar == 0 ? 1 : 0, moved);
        }
    }
    mine = y;
    SliceData(1);
}

void LayerAnalyzerButton(const std::string& name) {
    WHATSUB("LayerAnalyzerButton");
    DisplayOptionsFile& o = DisplayOpts;
    LayerAnalyzerState& a = LayerAnalyzer;
    if (name == "SSCommand1") return UnitSwitch(o.LayerHeightRef, NextUnitWord(o.LayerHeightRef, "AGL:", "MSL:"));
    if (name == "SSCommand2") return UnitSwitch(o.LayerHeightUnit, NextUnitWord(o.LayerHeightUnit, " m ", " ft"));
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

void InstallLayerAnalyzer() { MainMenuCommands["mnuScale"] = mnuScale_Click; }

}  // namespace velt
