#include "analysis/Hypsometric.h"

#include <cmath>

#include "analysis/Constants.h"
#include "analysis/Moisture.h"
#include "core/Vb.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;      // m
constexpr double kEpsilon = 0.62198;  // molecular weight ratio of water vapour to dry air
constexpr double kFeetPerKelvin = 221.266;

// Base-10 logarithm through the 32-bit ln 10, as every height of the analysis takes it.
double Log10(double v) { return vb::Log(v) / static_cast<double>(Ln10); }

// At most this many refinements of a moist level's pressure: its virtual temperature moves by
// thousandths of a kelvin for a change of a millibar, so two or three are enough.
constexpr int kRefinements = 8;

}  // namespace

float LevelMixingRatio(float P, double e) {
    const double w = kEpsilon * vb::Div(e, P - e);
    return static_cast<float>(w < 0 ? 0 : w);
}

float DryVirtualTemperature(float T) { return vb::CSng(T + 273.16); }

float MoistVirtualTemperature(float T, float w) {
    const float Tk = T + KelvinOffset;
    const double x = w;
    return vb::CSng(Tk * (1 + x / kEpsilon) / (1 + x));
}

double AirDensity(double P, double Tv) { return P / Tv * 0.348371; }

float LevelVirtualTemperature(float P, float T, float Td) {
    if (Td == kMissingDewPoint) return DryVirtualTemperature(T);
    return MoistVirtualTemperature(T, LevelMixingRatio(P, VaporOver(Td, false)));
}

double LayerThicknessFeet(float Pbelow, float P, float TvBelow, float Tv) {
    const double Tm = (static_cast<double>(TvBelow) + Tv) / 2;
    return kFeetPerKelvin * Tm * Log10(vb::Div(Pbelow, P));
}

MeasuredHeightColumn::MeasuredHeightColumn(float pressure, double height, float temperature, float dewPoint)
    : base_(height), p_(pressure), tv_(LevelVirtualTemperature(pressure, temperature, dewPoint)), roundedFt_(0) {}

float MeasuredHeightColumn::Above(double height, float temperature, float dewPoint) {
    const double want = (height - base_) / kFoot - static_cast<double>(roundedFt_);
    // The pressure whose layer is `want` feet thick over the mean of the two virtual
    // temperatures; a moist level's own virtual temperature depends on that pressure.
    auto pressureFor = [&](float tv) {
        const double Tm = (static_cast<double>(tv_) + tv) / 2;
        return static_cast<float>(p_ * std::exp(-want * static_cast<double>(Ln10) / (kFeetPerKelvin * Tm)));
    };
    float tv = LevelVirtualTemperature(p_, temperature, dewPoint);
    float p = pressureFor(tv);
    for (int k = 0; k < kRefinements && dewPoint != kMissingDewPoint; ++k) {
        tv = LevelVirtualTemperature(p, temperature, dewPoint);
        const float next = pressureFor(tv);
        if (next == p) break;
        p = next;
    }
    tv = LevelVirtualTemperature(p, temperature, dewPoint);
    roundedFt_ = vb::CLng(static_cast<double>(roundedFt_) + LayerThicknessFeet(p_, p, tv_, tv));
    p_ = p;
    tv_ = tv;
    return p;
}

}  // namespace velt
