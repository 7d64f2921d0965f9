/*
 * Holds the value rules behind a diagram options dialog, kept free of widgets. One half copies the
 * live settings in Cfg, Layout and FrontResults into a snapshot and writes them back for Undo,
 * with CopyValues serving both directions, so a restore needs a snapshot taken first. The other
 * half is plain functions that take the present value, or the text of a box, and return the next
 * or checked one. Those touch no shared state, so storing the result is left to the caller.
 */
#include "tools/diagram/DiagramOptionRules.h"

#include <cmath>
#include <tuple>

#include "core/DiagramLayout.h"
#include "core/Vb.h"
#include "diagram/FrontResults.h"

namespace velt {

namespace {

// The scalar settings of the copy, tab by tab. The pressure limits are handled apart (whole
// millibars); the potential-temperature unit, the wide analyses box and the stored upper limit
// are left out on purpose: Undo keeps the user's last choice of them.
constexpr auto kScalars = std::make_tuple(
    // Format
    &DiagramConfig::DiagramType, &DiagramConfig::AutoHighAltEmagram, &DiagramConfig::EmagramTempLines,
    &DiagramConfig::TephigramWarning, &DiagramConfig::AnalysesBox, &DiagramConfig::WindPlotsBox,
    &DiagramConfig::AllTTAALines, &DiagramConfig::ShadeGroundBlock, &DiagramConfig::SurfaceLine,
    &DiagramConfig::StabilityBars, &DiagramConfig::BarsMode_s, &DiagramConfig::HeightScale,
    &DiagramConfig::HeightScaleUnits_s, &DiagramConfig::HeightMode_s, &DiagramConfig::UVWmode,
    // Pressure and temperature
    &DiagramConfig::AutoMBSelect, &DiagramConfig::AutoMBSelect2, &DiagramConfig::YGridUnits_s,
    &DiagramConfig::YGridInterval, &DiagramConfig::TempUnits_s, &DiagramConfig::TempDualScale,
    &DiagramConfig::TempGridInterval, &DiagramConfig::TempGridScaling_s, &DiagramConfig::TempMin,
    &DiagramConfig::TempMax,
    // Adiabats
    &DiagramConfig::DryAdiabats, &DiagramConfig::SatAdiabats, &DiagramConfig::MixRatioLines,
    &DiagramConfig::DryColor, &DiagramConfig::SatColor, &DiagramConfig::WetColor, &DiagramConfig::DryLineStyle,
    &DiagramConfig::SatLineStyle, &DiagramConfig::MixLineStyle, &DiagramConfig::DryLabel, &DiagramConfig::SatLabel,
    &DiagramConfig::WetLabel, &DiagramConfig::DryRefVal, &DiagramConfig::SatRefVal, &DiagramConfig::MixRefVal,
    &DiagramConfig::DryRefPlot, &DiagramConfig::SatRefPlot, &DiagramConfig::MixRefPlot,
    &DiagramConfig::DryRefLabel, &DiagramConfig::SatRefLabel, &DiagramConfig::MixRefLabel,
    // Sounding data
    &DiagramConfig::TempTraceColor, &DiagramConfig::DewTraceColor, &DiagramConfig::ParcelColor,
    &DiagramConfig::WetBulbColor, &DiagramConfig::FrostPointColor, &DiagramConfig::VirtualTempColor,
    &DiagramConfig::TTdThickLines, &DiagramConfig::TdLines, &DiagramConfig::MissingTdMark, &DiagramConfig::TTdDots,
    &DiagramConfig::TTdCircles, &DiagramConfig::WindShafts, &DiagramConfig::WindDots,
    &DiagramConfig::WindDisplay_s, &DiagramConfig::WindUnits_s,
    // Analyses data
    &DiagramConfig::ThermoDisplayType, &DiagramConfig::ThermoMain, &DiagramConfig::ThermoEurope,
    &DiagramConfig::ThermoFog, &DiagramConfig::ThermoCAPE, &DiagramConfig::TransparentFont,
    &DiagramConfig::ThermoUnits_s, &DiagramConfig::ThermoRef_s,
    // Hodograph
    &DiagramConfig::PlotHodo, &DiagramConfig::PlotStormMotion, &DiagramConfig::PlotMeanWind,
    &DiagramConfig::HodoLocation_s, &DiagramConfig::HodoGridOrigin, &DiagramConfig::HodoDepthMode_s,
    &DiagramConfig::HodoDepthTop, &DiagramConfig::HodoDepthBase, &DiagramConfig::HodoDataDots,
    &DiagramConfig::HodoManualScale, &DiagramConfig::HodoMaxWind,
    // Displays
    &DiagramConfig::ShowSoundingTitle, &DiagramConfig::ShowMETAR, &DiagramConfig::CursorLine,
    &DiagramConfig::ScrollerBar, &DiagramConfig::UTCOffsetText, &DiagramConfig::ICAOLine, &DiagramConfig::ICAOEvery,
    &DiagramConfig::LogoImage, &DiagramConfig::LogoFile_s, &DiagramConfig::LogoPosition,
    // Reference lines
    &DiagramConfig::ThickHeightLines, &DiagramConfig::ThickTempLines);

// Copies the listed scalars and the reference-line elements each line uses: 1..9 for all
// lines, 1..3 for the units and reference of the height lines, 1..6 for what the temperature
// lines keep by their own number.
void CopyValues(const DiagramConfig& from, DiagramConfig& to) {
    // The fold runs one assignment for each member pointer in kScalars. A scalar added to that
    // list is therefore both saved and restored, while one missing from it keeps its live value
    // through an Undo.
    std::apply([&](auto... m) { ((to.*m = from.*m), ...); }, kScalars);
    for (int i = 1; i <= kCustomLines; ++i) {
        to.CustomLineStyle[i] = from.CustomLineStyle[i];
        to.CustomLineColor[i] = from.CustomLineColor[i];
        to.CustomLineValue[i] = from.CustomLineValue[i];
        to.CustomLineText[i] = from.CustomLineText[i];
        to.CustomLinePlot[i] = from.CustomLinePlot[i];
        to.CustomLineLabel[i] = from.CustomLineLabel[i];
    }
    for (int i = 1; i <= 3; ++i) {
        to.CustomLineUnits[i] = from.CustomLineUnits[i];
        to.CustomLineRef[i] = from.CustomLineRef[i];
    }
    for (int i = 1; i <= 6; ++i) {
        to.CustomTempUnits[i] = from.CustomTempUnits[i];
        to.CustomLineKind_s[i] = from.CustomLineKind_s[i];
        to.CustomTempLabel[i] = from.CustomTempLabel[i];
    }
}

}  // namespace

void SnapshotDiagram(DiagramSnapshot& s) {
    if (Cfg.MBLimit == 0) Cfg.MBLimit = 100;
    // Starting from a fresh DiagramConfig clears what an earlier snapshot left, so the fields
    // CopyValues skips hold defaults here and not live values.
    s.values = DiagramConfig();
    CopyValues(Cfg, s.values);
    // Rounding to whole millibars loses the fraction: a limit of 0.1 is stored as 0.
    s.MBlimit = vb::CInt(Cfg.MBLimit);
    s.MBbase = vb::CInt(Layout.MBbase);
    s.FrontDisplay = FrontResults.FrontDisplay[1];
    s.taken = true;
}

void RestoreDiagram(const DiagramSnapshot& s) {
    // Without this test a snapshot that was never filled would overwrite the live settings with
    // defaults.
    if (!s.taken) return;
    // A stored 0 stands for a limit that rounded away, and it comes back as 100. A limit of 0.1
    // before the snapshot is thus 100 after the restore.
    Cfg.MBLimit = s.MBlimit == 0 ? 100.0f : static_cast<float>(s.MBlimit);
    Layout.MBbase = static_cast<float>(s.MBbase);
    CopyValues(s.values, Cfg);
    FrontResults.FrontDisplay[1] = s.FrontDisplay;
}

// Fixed rungs lead from 0.001 to 50, then steps of 50 up to 650 and steps of 10 beyond: 600 gives
// 650, 650 gives 660. The rungs are matched by exact float equality, so the f suffixes matter; a
// value between rungs takes the last branch, as 3 gives 53.
float UpperLimitDown(float mb) {
    float v;
    if (mb == 0.001f) v = 0.01f;
    else if (mb == 0.01f) v = 0.1f;
    else if (mb == 0.1f) v = 1;
    else if (mb == 1) v = 5;
    else if (mb == 5) v = 10;
    else if (mb == 10) v = 50;
    else v = mb < 650 ? mb + 50 : mb + 10;
    return v > 1000 ? 1000 : v;
}

// Mirrors UpperLimitDown, with 650 itself on the coarse side: 660 gives 650, 650 gives 600, and 50
// drops to the rung 10.
float UpperLimitUp(float mb) {
    float v;
    if (mb == 50) v = 10;
    else if (mb == 10) v = 5;
    else if (mb == 5) v = 1;
    else if (mb == 1) v = 0.1f;
    else if (mb == 0.1f) v = 0.01f;
    else if (mb == 0.01f) v = 0.001f;
    else v = mb > 650 ? mb - 10 : mb - 50;
    // The floor also catches the top rung, which has no branch of its own: 0.001 - 50 is negative
    // and becomes 0.001 again.
    return v < 0.001f ? 0.001f : v;
}

BaseStep BaseDown(float base) {
    const double whole = vb::CInt(base);
    // Flooring first puts an uneven base back on the grid: 855 gives 860 and 780 gives 800. At
    // exactly 800 the step down is 10, while BaseUp takes 50 from there.
    double v = base >= 800 ? std::floor(whole / 10) * 10 + 10 : std::floor(whole / 50) * 50 + 50;
    if (v > 1100) return {1100, false};
    return {static_cast<float>(v), true};
}

BaseStep BaseUp(float base, float upperLimit) {
    const double whole = vb::CInt(base);
    double v = base > 800 ? std::floor(whole / 10) * 10 - 10 : std::floor(whole / 50) * 50 - 50;
    if (v < 100) v = 100;
    // The base must stay strictly greater than the upper limit. From 150 the step gives 100, which
    // stands with a limit of 50 but is refused with a limit of 100, and the old base is returned.
    if (v > upperLimit) return {static_cast<float>(v), true};
    return {base, false};
}

// The ends are tested for equality only, which keeps them in order while they lie a multiple of 10
// apart: a minimum of 30 under a maximum of 40 stays at 30.
float TempMinStep(float tmin, float tmax, bool up) {
    if (!up) return std::max(tmin - 10, -200.0f);
    const float v = std::min(tmin + 10, 40.0f);
    return v == tmax ? tmin : v;
}

float TempMaxStep(float tmin, float tmax, bool up) {
    if (up) return std::min(tmax + 10, 100.0f);
    const float v = std::max(tmax - 10, -90.0f);
    return v == tmin ? tmax : v;
}

// Multiply by the factor, then add the offset: 20 deg C shows as 68 for "F" and 293 for "K". Any
// other unit text leaves the value in Celsius.
double TempFactor(const std::string& units) { return units == "F" ? 1.8 : 1.0; }
double TempOffset(const std::string& units) { return units == "F" ? 32.0 : units == "K" ? 273.0 : 0.0; }

// Equal ends pass here, whereas HodoRangeBase moves the base when they are equal.
float HodoRangeTop(float top, float base) { return top < base ? base + 1 : top; }

float HodoRangeBase(float base, float top) {
    float v = base >= top ? top - 1 : base;
    // A top under 1 would push the base below ground: base 2 with top 0.5 gives -0.5, which
    // becomes 0.
    return v < 0 ? 0 : v;
}

int16_t HodoMaxWindFrom(const std::string& text) {
    const double v = vb::Round(vb::Val(text));
    // Text with no leading number reads as 0 and so ends up as 1. Both bounds are applied before
    // the cast, so a huge entry cannot overflow the 16-bit result.
    if (v <= 0) return 1;
    if (v > 300) return 300;
    return static_cast<int16_t>(v);
}

bool RefLineValue(const std::string& text, bool heightLine, int32_t& value) {
    const std::string t = vb::Trim(text);
    double v = 0;
    if (!t.empty()) {
        if (!vb::IsNumeric(t)) return false;
        v = vb::Val(t);
    }
    // The range is tested before rounding, so 100.4 is refused for a temperature line although it
    // would round to 100. On any refusal value is left untouched.
    if (v < -100 || v > (heightLine ? 150000 : 100)) return false;
    value = vb::CLng(v);
    return true;
}

bool HighlightValue(const std::string& text, int family, float& value) {
    // Indexed by family without a check, so the caller must pass 0, 1 or 2.
    static constexpr double kLow[] = {-100, -70, 0.01}, kHigh[] = {200, 100, 150};
    const std::string t = vb::Trim(text);
    double v = 0;
    if (!t.empty()) {
        if (!vb::IsNumeric(t)) return false;
        v = vb::Val(t);
    }
    // An empty box arrives here as 0, which the first two families accept but the mixing ratio
    // refuses, its lowest value being 0.01.
    if (v < kLow[family] || v > kHigh[family]) return false;
    value = static_cast<float>(v);
    return true;
}

}  // namespace velt
