#include "diagram/CustomLines.h"

#include "analysis/ProfileLookups.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/PlotLayers.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;
constexpr double kLabelGap = 250;  // from the label's right end to the plot's left edge
constexpr double kStub = 200;      // the stub left of the plot that leads to a label

bool On(int16_t flag) { return flag != 0; }

void PenStyle(int style) { DrawTarget().SetDrawStyle(style); }

double PlotRight() { return Layout.DiagLeft + Layout.DiagWidth; }

// The line's colour as a colour code (the settings hold RGB).
long LineColour(int16_t n) { return -static_cast<long>(Cfg.CustomLineColor(n)); }

// The label left of the plot, right-aligned kLabelGap from its edge and centred on y.
void LeftLabel(int16_t n, double y) {
    const std::string& text = Cfg.CustomLineText(n);
    const TextSize size = PrintSizer(text);
    Prints(Layout.DiagLeft - kLabelGap - size.Width, y - size.Height / 2, text, LineColour(n));
}

bool SoundingLoaded() { return !Snd.VELTNAME.empty() && PlotState.CompareFirst != -1 && Snd.PresLvl != 0; }

// The y of a custom height h (metres above ground): on the loaded profile, else by the
// standard atmosphere.
double HeightLineY(double h) {
    const bool agl = Cfg.HeightMode_s == "AGL";
    if (SoundingLoaded()) {
        double hh = h + Snd.ElevM;
        if (agl) hh -= Snd.ElevM;
        const double y = HeightScaler(hh, "METER", "").y;
        if (y != kNoHeightPlace) return vb::CLng(y);
    }
    double y = vb::CLng(Scaler(h, "METER", ""));
    if (agl) y -= WindProfile.ElevOffsetY;
    return y;
}

void HeightLines() {
    Fontz(Fonts.FontCourier5);
    if (On(Cfg.ThickHeightLines)) {
        Fontz(Fonts.FontCourier5Bold);
        PenWidth(2, 3);
    }
    for (int16_t n = 1; n <= 3; ++n) {
        if (!On(Cfg.CustomLinePlot(n))) continue;
        double h = Cfg.CustomLineValue(n);
        if (Cfg.CustomLineUnits(n) == "feet") h *= kFoot;
        if (Cfg.CustomLineRef(n) == "msl") h -= Snd.ElevM;
        const double y = HeightLineY(h);
        PenStyle(Cfg.CustomLineStyle(n) - 1);
        Lines(Layout.DiagLeft, y, PlotRight(), y, LineColour(n), 0);
        if (On(Cfg.CustomLineLabel(n))) {
            Lines(Layout.DiagLeft - kStub, y, Layout.DiagLeft, y, LineColour(n), 0);
            LeftLabel(n, y);
        }
        PenStyle(platform::drawstyle::Solid);
    }
}

// An isotherm's temperature in deg C: a Fahrenheit value converted and kept to one decimal.
double IsothermCelsius(int16_t n) {
    const std::string& unit = Cfg.CustomTempUnits(n - 3);
    const bool fahrenheit = Cfg.TempUnits_s == "C" ? unit != "C" : unit == "F";
    const double t = Cfg.CustomLineValue(n);
    if (!fahrenheit) return t;
    return vb::Val(vb::Format(TempFC(t), "##0.0"));
}

void Isotherm(int16_t n, const std::string& b_s) {
    const double t = IsothermCelsius(n);
    double topX, bottomX;
    if (Cfg.DiagramType == 1) {
        topX = TempSkew(t, Cfg.MBLimit);
        bottomX = TempSkew(t, Layout.BottomMB);
    } else {
        topX = bottomX = temp(t);
    }
    // The label pass labels only isotherms whose foot lies within the plot's width.
    if (b_s == "yes" && !(bottomX + 10 > Layout.DiagLeft && PlotRight() >= bottomX - 80)) return;
    PenStyle(Cfg.CustomLineStyle(n) - 1);
    if (b_s == "no") Lines(topX, Layout.DiagTop, bottomX, Layout.DiagBottom, LineColour(n), 0);
    if (b_s == "yes" && On(Cfg.CustomLineLabel(n))) {
        Lines(bottomX, Layout.DiagBottom, bottomX, Layout.DiagBottom + 30, LineColour(n), 0);
        // The freezing isotherm's label moves clear of the scale's own 0.
        double offset = t == 0 ? 40 : 0;
        if (Modes.MiniSoundingMode) offset -= 150;
        Prints(bottomX - 80 + offset, Layout.DiagBottom + 30, " " + Cfg.CustomLineText(n), LineColour(n));
    }
    PenStyle(platform::drawstyle::Solid);
}

void TemperatureLines(const std::string& b_s) {
    Fontz(Fonts.FontArial5);
    if (On(Cfg.ThickTempLines)) {
        Fontz(Fonts.FontArial5Bold);
        PenWidth(2, 3);
    }
    for (int16_t n = 4; n <= 9; ++n) {
        if (!On(Cfg.CustomLinePlot(n))) continue;
        if (Cfg.CustomLineKind_s(n - 3) == "Hgt") {
            PlotCustomTempLines(n);
        } else {
            Isotherm(n, b_s);
        }
    }
}

// The height of the level (whole number, in the box's unit and reference) in a box at the
// plot's left edge below the line.
void HeightBox(int16_t n, double p, double y) {
    Fontz(Fonts.FontArial5);
    const double raw = GetHeight(p);
    double H = raw;
    if (Cfg.ThermoRef_s == "AGL") H -= Snd.ElevF;
    std::string unit = " ft, ";
    if (Cfg.ThermoUnits_s == "M") {
        H *= kFoot;
        unit = " m, ";
    }
    const std::string text = " " + vb::Trim(vb::Str(vb::Int(H))) + unit + Cfg.ThermoRef_s;
    const TextSize size = PrintSizer(text);
    const double x1 = Layout.DiagLeft + 10, x2 = Layout.DiagLeft + size.Width + 60, y2 = y + size.Height + 10;
    Lines(x1, y, x2, y2, Draw.BackColorNum, 2);
    if (Printing()) DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(x1, y, x2, y2, LineColour(n), 1);
    if (raw > kNoHeight) Prints(Layout.DiagLeft + 30, y + 5, text, LineColour(n));
}

void TemperatureLevelLine(int16_t n) {
    if (Snd.VELTNAME.empty() || Snd.PresLvl == 0) return;
    Fontz(Fonts.FontCourier5);
    double t = Cfg.CustomLineValue(n);
    if (Cfg.CustomTempUnits(n - 3) == "F") t = TempFC(t);
    const double p = GetPRESStmp(t, Snd.PRS(1));
    if (p == 0) return;
    const double y = Skew(p, "");
    const double stub = On(Cfg.CustomLineLabel(n)) ? kStub : 0;
    Lines(Layout.DiagLeft - stub, y, PlotRight(), y, LineColour(n), 0);
    if (y < Layout.DiagTop) return;
    if (On(Cfg.CustomLineLabel(n))) {
        TransY();
        LeftLabel(n, y);
    }
    if (On(Cfg.CustomTempLabel(n - 3))) HeightBox(n, p, y);
}

}  // namespace

void PlotCustomLines(const std::string& A_s, const std::string& b_s) {
    WHATSUB("PlotCustomLines");
    try {
        if (Cfg.DiagramType == 2) return;
        if (A_s == "temp") {
            TemperatureLines(b_s);
        } else {
            HeightLines();
        }
        if (Draw.DrawSurface) ScreenSurface().SetDrawWidth(Pgm.ThickLines + 1);
        if (Printing()) DrawTarget().SetDrawWidth(1);
    } catch (...) {
        Errors();
    }
}

void PlotCustomTempLines(int16_t n) {
    WHATSUB("PlotCustomTempLines");
    try {
        TemperatureLevelLine(n);
    } catch (...) {
        Errors();
    }
    Words.MSG.clear();
}

}  // namespace velt
