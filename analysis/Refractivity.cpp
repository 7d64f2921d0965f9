#include "analysis/Refractivity.h"

#include <cmath>

#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

int16_t Refractivity(long i) {
    // Potential dew point: the temperature whose saturation mixing ratio at 1000 mb is the
    // level's mixing ratio, searched with a step that halves and turns at each overshoot.
    const double target = Analysis.MixRatio(i);
    double T = i == 1 ? Snd.DPT(1) : Engine.RefracDewPoint;
    double D = target - MixingRatioOf(1000, T);
    double step = 8;
    const double tolerance = target < 0.1 ? target / 10 : target / 100;
    for (int pass = 0; std::fabs(D) >= tolerance && pass < 1001; ++pass) {
        T += step;
        const double next = target - MixingRatioOf(1000, T);
        if (std::fabs(next) > std::fabs(D)) step *= -0.5;
        D = next;
        if (std::fabs(T) > 100) step = -step;
    }
    Engine.RefracDewPoint = T;

    // N = 77.6 / T (P + 4810 e / T) with P = 1000 mb and T the potential temperature.
    const double e = Vapor(T);
    const double theta = Analysis.Theta(i);
    const int16_t k = vb::CInt(vb::Div((vb::Div(e * 4810, theta) + 1000) * 77.6, theta));
    Analysis.RefracK(i) = k;
    return k;
}

}  // namespace velt
