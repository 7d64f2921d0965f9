#include "analysis/IcingTexts.h"

#include <cmath>

#include "analysis/LayerHelpers.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"

namespace velt {

namespace {

constexpr const char* kTrace = "TRC ";
constexpr const char* kLight = "LGT ";
constexpr const char* kModerate = "MDT ";
constexpr const char* kSevere = "SVR ";
constexpr const char* kIntensities[] = {"", kTrace, kLight, kModerate, kSevere};

// Intensity category of an icing amount. The thresholds are single-precision values compared
// with the single-precision amount, so 0.69 itself is moderate rime and 0.08 light clear icing.
int16_t RimeCategory(float v) {
    if (v <= 0.11f) return 1;
    if (v < 0.69f) return 2;
    if (v <= 1.33f) return 3;
    return 4;
}
int16_t ClearCategory(float v) {
    if (v < 0.08f) return 1;
    if (v < 0.5f) return 2;
    if (v <= 1.0f) return 3;
    return 4;
}

// Rotor blades ice less than wings in warm cloud: the intensity lowered by the temperature.
std::string Lowered(const std::string& intensity, float T) {
    const int band = T > -5 ? 0 : (T > -10 ? 1 : 2);
    if (intensity == kLight) return band == 0 ? kTrace : kLight;
    if (intensity == kModerate) return band == 0 ? kTrace : (band == 1 ? kLight : kModerate);
    if (intensity == kSevere) return band == 0 ? kLight : (band == 1 ? kModerate : kSevere);
    return kTrace;
}

// Probability (percent) of stratiform icing: a fourth-degree fit in the dew-point spread (A) times
// one in the temperature below zero (B), each evaluated in double precision and kept as a
// single-precision value.
std::string Probability(float T, float Td) {
    const double x = static_cast<float>(T - Td);
    const double y = std::fabs(T);
    float A = static_cast<float>(102.611 - 3.679596 * x - 7.541679 * x * x + 1.346856 * x * x * x -
                                 0.06551114 * x * x * x * x);
    if (A > 100) A = 100;
    if (A < 1) A = 1;
    float B = static_cast<float>(16.31553 + 30.24699 * y - 3.426163 * y * y + 0.1281068 * y * y * y -
                                 0.001593885 * y * y * y * y);
    if (B > 99) B = 99;
    if (B < 1) B = 1;
    return vb::CStr(vb::CInt(B * A / 100.0f)) + "%";
}

}  // namespace

IcingTexts Ice(long n) {
    const auto& a = Analysis;
    IcingTexts r;
    const float v = Pgm.IceType == 0 ? a.IceLvl(n) : a.IceUSAF(n);
    if (Pgm.IceType == 2) {
        r.Value = v < -999 ? 0.0f : v;
        return r;
    }
    const float T = a.AllTMP(n), Td = a.AllDPT(n);
    if (v < -999) {
        r.IceTypeText = "BASE:" + vb::CStr(BasePres(v)) + " mb";
    } else {
        r.Value = std::fabs(v);
        r.IceTypeText = v < 0 ? "Clear  " : "Rime  ";
        if (r.Value > 0) r.Category = v < 0 ? ClearCategory(r.Value) : RimeCategory(r.Value);
        r.IceIntensityText = kIntensities[r.Category];
    }
    r.Lowered = Lowered(r.IceIntensityText, T);
    if (v > -999) r.IceProbText = Probability(T, Td);
    return r;
}

IcingTexts IceVELT(long n) {
    IcingTexts r;
    const int16_t c = vb::CInt(Analysis.IceLvl(n));
    if (c == 0) return r;
    const std::string digits = vb::CStr(c);
    r.Intensity = static_cast<int16_t>(vb::Val(vb::Left(digits, 1)));
    r.Type = static_cast<int16_t>(vb::Val(vb::Right(digits, 1)));
    if (r.Intensity >= 1 && r.Intensity <= 3) r.IceIntensityText = kIntensities[r.Intensity];
    static const char* const types[] = {"", "Rime  ", "Clear  ", "Mixed  "};
    if (r.Type >= 1 && r.Type <= 3) r.IceTypeText = types[r.Type];
    return r;
}

}  // namespace velt
