#include "analysis/StandardAtmosphere.h"

#include <cmath>

#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "core/Procedure.h"
#include "core/Vb.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;       // m
constexpr double kMile = 1609.344;     // m, statute mile
constexpr double kExponent = 0.190261; // R L / g of the troposphere
constexpr double kScale = 44331;       // m: T0 / L

}  // namespace

double StandardPressure(double height, std::string_view unit) {
    WHATSUB("Scaler");  // the pressure mode of Scaler: the error reporter names it so
    float h = vb::CSng(height);
    if (unit == "FEET") {
        h = vb::CSng(h * kFoot);
    } else if (unit != "METER") {
        h = vb::CSng(h * kMile);
    }
    // Above 11000 m the stratosphere formula starts from 226.35 mb, not from the 226.32 mb
    // the troposphere formula gives there: heights just above 11000 m jump by 0.03 mb.
    double P;
    if (h > 11000) {
        P = 226.35 / std::exp((h - 11000) / 14600 * static_cast<double>(Ln10));
    } else {
        P = 1013.25 * vb::Exp(vb::Log(1 - h / kScale) / Ln10 / kExponent * Ln10);
    }
    Engine.ScratchPres = vb::CSng(P);
    return P;
}

double GPM(float P, float P0) {
    WHATSUB("GPM");
    if (P >= 0.00001f && P < 226) return 11000 + 14600 * (vb::Log(226.32 / P) / Ln10);
    const double base = P0 == 0 ? 1013.25 : P0;
    return (1 - vb::Pow(P / base, kExponent)) * kScale;
}

}  // namespace velt
