/*
 * Converts pressures, temperatures and potential temperatures to surface coordinates and back.
 * PlaceState chains the single conversions for the configured diagram type, and Sizer uses them to
 * measure how far left and right the soundings reach. All of them read Layout and Cfg at the
 * moment of the call, so scale, edges, MBbase and MBLimit must be set first, and points placed
 * under different limits do not belong together. Many steps narrow to single precision, so a
 * conversion followed by its inverse returns the start only approximately.
 */
#include "diagram/Transforms.h"

#include <algorithm>
#include <cmath>

#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DiagramRange.h"
#include "diagram/PlotLayers.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

double Log10(double v) { return vb::Log(v) / static_cast<double>(Ln10); }

// Tephigram turn: cos and sin of 43 degrees; the cross-section view uses a flatter pair.
constexpr double kTurnCos = 0.7313537, kTurnSin = 0.6819984;
// The squares of this pair add up to about 0.82, so besides turning by some 42 degrees it shrinks
// lengths to about 0.91.
constexpr double kSectionCos = 0.67, kSectionSin = 0.61;

// GetHeight's answer for a pressure outside the profile.
constexpr float kNoHeightFeet = -999;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerMile = 1609.344;

}  // namespace

float Skew(double P, std::string_view mode) {
    WHATSUB("Skew");
    if (mode.empty() && Layout.HeightTableOff) {
        // Placement by the height of P on the grid's height table; a pressure the profile gives
        // no height takes the log-pressure mapping.
        if (const std::optional<float> y = SkewHeight(static_cast<float>(GetHeight(P)))) return *y;
    }
    const double lnTop = vb::Log(Cfg.MBLimit);
    // With MBLimit 100 and MBbase 1000, 500 mb gives f = ln 5 / ln 10 = 0.699, about 70 percent of
    // the way down. Nothing is clamped: a pressure below MBLimit lands above DiagTop.
    const float f = static_cast<float>(vb::Div(vb::Log(P) - lnTop, vb::Log(Layout.MBbase) - lnTop));
    return static_cast<float>(Layout.DiagHeight * f + Layout.DiagTop);
}

std::optional<float> SkewHeight(float h) {
    WHATSUB("Skew");
    if (h == kNoHeightFeet) return std::nullopt;
    // The table counts from the ground, so the station's elevation goes off first: 3281 ft at a
    // 200 m station is about 800 m, or 2625 ft with "FT".
    float above = static_cast<float>(h * kMetresPerFoot - Snd.ElevM);
    if (Cfg.YGridUnits_s == "FT") above = static_cast<float>(above / kMetresPerFoot);
    if (Cfg.YGridUnits_s == "MI") above = static_cast<float>(above / kMetresPerMile);
    return HeightTableY(above);
}

float UnSkew(double y) {
    WHATSUB("UnSkew");
    if (Layout.DiagHeight == 0) return 0;
    const float f = static_cast<float>((y - Layout.DiagTop) / Layout.DiagHeight);
    const float lnTop = static_cast<float>(vb::Log(Cfg.MBLimit));
    return vb::CSng(vb::Exp(lnTop + (vb::Log(Layout.MBbase) - lnTop) * f));
}

float Scaler(double height, std::string_view unit, std::string_view mode) {
    WHATSUB("Scaler");
    const double P = StandardPressure(height, unit);
    if (mode == "P") return static_cast<float>(P);
    // The non-empty word keeps Skew off its height branch, and the test on MBbase keeps a
    // logarithm of zero or less from raising an error.
    if (Layout.MBbase > 0) return Skew(P, "nullStable");
    return 0;
}

float UnScaler(double y, std::string_view unit) {
    WHATSUB("UnScaler");
    const float P = UnSkew(vb::CSng(y));
    Engine.ScratchPres = P;
    const float h = vb::CSng(GPM(P, 0));
    if (unit == "FEET") return vb::CSng(h / kMetresPerFoot);
    if (unit == "METER") return h;
    return vb::CSng(h / kMetresPerMile);
}

double temp(double T) {
    WHATSUB("temp");
    return Layout.DiagLeft + (T - Cfg.TempMin) * Layout.TempScaleX;
}

double UnTemp(double x) {
    WHATSUB("UnTemp");
    return vb::Div(x - Layout.DiagLeft, Layout.TempScaleX) + Cfg.TempMin;
}

// The skew offset depends on pressure alone: +83 at 1000 mb and +4017 at 100 mb (scan view
// +585 and +3185).
float TempSkew(double T, double P) {
    WHATSUB("TempSkew");
    const float x = vb::CSng(temp(T));
    // The offset is in fixed surface units and does not follow DiagHeight or TempScaleX, so
    // resizing the diagram changes the slope of the isotherms.
    const double lp = Log10(P);
    if (Modes.ScanMode) return vb::CSng(x + 8385 - 2600 * lp);
    return vb::CSng(x + 11885 - 3934 * lp);
}

float UnTempSkew(double x, double P) {
    WHATSUB("UnTempSkew");
    // Takes off the same 11885 and 3934 that TempSkew adds; the two must change together.
    const float bracket = vb::CSng((x - Layout.DiagLeft) - 11885 + 3934 * Log10(P));
    return vb::CSng(vb::Div(bracket, Layout.TempScaleX) + Cfg.TempMin);
}

double ThetaFind(double T, double P) {
    WHATSUB("ThetaFind");
    const float Tk = vb::CSng(T + 273.16);
    // For 0 deg C at 500 mb the power is 0.820, which gives 273.16 / 0.820, about 333 K.
    return vb::Div(Tk, vb::Pow(P / 1000, 0.2856));
}

double UnThetaFind(double T, double theta) {
    WHATSUB("UnThetaFind");
    const double s = Log10(vb::Div(theta, T + 273.16)) / 0.2856;
    return vb::Div(1000, vb::Exp(s * static_cast<double>(Ln10)));
}

float TephiSkew(double theta) {
    WHATSUB("TephiSkew");
    const float f = static_cast<float>((Log10(theta) - TephiLogTop) / (TephiLogBottom - TephiLogTop));
    // The 280 taken off here is added back in UnTephiSkew, so neither can change alone.
    return static_cast<float>(Layout.DiagHeight * f + Layout.DiagTop - 280);
}

double UnTephiSkew(double y) {
    WHATSUB("UnTephiSkew");
    const double s = TephiLogTop + vb::Div((y - Layout.DiagTop + 280) * (TephiLogBottom - TephiLogTop), Layout.DiagHeight);
    return vb::Exp(s * static_cast<double>(Ln10));
}

DiagramPoint Transform(double x, double y) {
    WHATSUB("Transform");
    const float dx = static_cast<float>(x - Layout.DiagLeft);
    const float dy = static_cast<float>(Layout.DiagBottom - y);
    // With y taken upward the point turns clockwise, so isotherms run up to the right and
    // lines of equal potential temperature up to the left.
    const double c = Layout.XSectionMode ? kSectionCos : kTurnCos;
    const double s = Layout.XSectionMode ? kSectionSin : kTurnSin;
    const double xr = c * dx + s * dy;
    const double yr = c * dy - s * dx;
    DiagramPoint p{xr + Layout.DiagLeft - 200, Layout.DiagBottom - yr};
    if (Modes.ScanMode) {
        p.x -= 170;
        p.y = p.y - 500 + x / 5;
    }
    if (Layout.XSectionMode) {
        p.x += 600;
        // Reads p.x after the shift by 600 above; swapping the two lines would move y by 60.
        p.y = p.y + 50 + 0.1 * (Layout.DiagLeft - p.x);
    }
    return p;
}

DiagramPoint Untransform(double x, double y) {
    WHATSUB("Untransform");
    // With dx and dy the offsets before the turn, a = c*dx + s*dy and b = c*dy - s*dx. Adding tan
    // * a to b cancels dx and leaves dy / c, so r is dy; q then solves the second equation for dx.
    const double a = x - Layout.DiagLeft + 200;
    const double b = Layout.DiagBottom - y;
    // 0.9325151 is tan 43 degrees; 1.367375 stands where 1 / cos 43 (1.3673275) belongs, which
    // leaves a round trip within about 0.2 units across the diagram.
    const double r = (b + 0.9325151 * a) / 1.367375;
    const double q = (kTurnCos * r - b) / kTurnSin;
    return {q + Layout.DiagLeft, Layout.DiagBottom - r};
}

DiagramPoint PlaceState(double T, double P, std::string_view skewMode) {
    // The skew mode has no effect on the tephigram, and a type other than 1 or 2 is placed as an
    // emagram.
    switch (Cfg.DiagramType) {
        case 1:
            return {TempSkew(T, P), Skew(P, skewMode)};
        case 2:
            return Transform(temp(T), TephiSkew(ThetaFind(T, P)));
        default:
            return {temp(T), Skew(P, skewMode)};
    }
}

double TempCF(double T) { return T * (9.0 / 5.0) + 32; }
double TempFC(double T) { return (T - 32) * (5.0 / 9.0); }

SoundingExtent Sizer() {
    WHATSUB("Sizer");
    SoundingExtent r;
    const bool skewT = Cfg.DiagramType == 1;
    auto place = [&](float T, float P) { return skewT ? TempSkew(T, P) : static_cast<float>(temp(T)); };
    long rightmost = 1;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const float P = Snd.PRS(i);
        if (P < Cfg.MBLimit) continue;
        const float x = place(Snd.TMP(i), P);
        if (x > r.maxX) {
            r.maxX = x;
            rightmost = i;
        }
        // A level without a dew point lets its temperature stand for the left edge, so the missing
        // marker is not measured as a temperature.
        if (Snd.DPT(i) == kMissingDewPoint) {
            if (x < r.minX) r.minX = x;
        } else {
            const float xd = place(Snd.DPT(i), P);
            if (xd < r.minX) r.minX = xd;
        }
    }
    // Levels with a height but no pressure are placed unskewed.
    for (long i = 1; i <= Snd.LvlCount3; ++i) {
        const float x = static_cast<float>(temp(Snd.TMP(i)));
        if (x > r.maxX) r.maxX = x;
        if (Snd.DPT(i) == kMissingDewPoint) {
            if (x < r.minX) r.minX = x;
        } else {
            const float xd = static_cast<float>(temp(Snd.DPT(i)));
            if (xd < r.minX) r.minX = xd;
        }
    }
    // The emagram keeps 2 degrees of room right of the warmest level.
    if (Cfg.DiagramType == 0 && Snd.PresLvl > 0) r.maxX = static_cast<float>(temp(Snd.TMP(rightmost) + 2));
    // The levels of the other soundings on the same page, measured alike.
    for (const PlotLayerState::FitLevel& l : PlotState.FitAlso) {
        if (l.P < Cfg.MBLimit) continue;
        // On the emagram the 2 degrees of room are added level by level here; minX is still
        // measured without them.
        const float x = Cfg.DiagramType == 0 ? static_cast<float>(temp(l.T + 2)) : place(l.T, l.P);
        r.maxX = std::max(r.maxX, x);
        r.minX = std::min(r.minX, l.Td == kMissingDewPoint ? place(l.T, l.P) : place(l.Td, l.P));
    }
    return r;
}

}  // namespace velt
