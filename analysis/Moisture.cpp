#include "analysis/Moisture.h"

#include <algorithm>
#include <cmath>

#include "analysis/Constants.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"

namespace velt {

namespace {

// Base-10 logarithm through the 32-bit ln 10; an argument that is not positive counts as 1e-11.
double Log10(double v) { return std::log(v > 0 ? v : 1e-11) / static_cast<double>(Ln10); }
double Pow10(double v) { return std::exp(static_cast<double>(Ln10) * v); }

// The exponent is capped at the 32-bit value of 709.7827, which still lies just past
// ln(DBL_MAX): a capped exponent overflows (error 6) rather than giving infinity.
constexpr float kMaxExponent = 709.7827f;

bool OverIce() { return Pgm.SatVaporPres_s == "Ice"; }

}  // namespace

double VaporOver(double T, bool ice) {
    float Tk = vb::CSng(T + 273.16);
    if (Tk < 0) Tk = 0;
    double s;
    if (ice && T <= 0) {
        // Ice: log10 e = -9.09685 (T0/T - 1) - 3.56654 log10(T0/T) + 0.87682 (1 - T/T0) + log10 6.1114
        double r = 0;
        double first = -9.09685;
        if (Tk > 0) {
            r = 273.16 / Tk;
            first = -9.09685 * (r - 1);
        }
        s = first - 3.56654 * Log10(r) + 0.87682 * (1 - Tk / 273.16) + 0.78614;
    } else {
        float X = Tk < 1 ? 1.0f : static_cast<float>(1 - 273.16 / Tk);
        double g = Tk / 273.16;
        double t = std::min(-8.2969 * (g - 1), 300.0);
        float powX = static_cast<float>(Pow10(4.76955 * X) - 1);
        s = 10.79574 * X - 5.028 * Log10(g) + 1.50475e-4 * (1 - Pow10(t)) + 0.42873e-3 * powX + 0.78614;
    }
    float y = vb::CSng(static_cast<double>(Ln10) * s);
    if (y > kMaxExponent) y = kMaxExponent;
    return vb::Exp(y);
}

double Vapor(double T) { return VaporOver(T, OverIce()); }

namespace {

// The dry-adiabat factor of theta at P (P not 0); raises as the power or the quotient does.
double DryFactor(double P) { return vb::Pow(vb::Div(1000, P), 0.2856); }

// Moisture with the vapour-pressure branch given and the dry-adiabat factor asked of `factor`
// only where Moisture computes it.
template <class Factor>
MoistureResult MoistureWith(double P, double T, bool ice, const Factor& factor) {
    MoistureResult r;
    try {
        float Tk = vb::CSng(T + 273.16);
        r.e = VaporOver(T, ice);
        r.w = P - r.e == 0 ? 0.0 : vb::Checked(0.62198 * r.e / (P - r.e));
        // Equivalent potential temperature: theta exp(L w / (cp T)), L/cp = 2651.899 K.
        double z = vb::Div(-2651.899 * r.w, Tk);
        double E = std::fabs(z) > 80 ? 0.0 : std::exp(z);
        r.theta = P == 0 ? Tk : Tk * factor();
        r.thetaE = E == 0 ? 0.0 : vb::Checked(r.theta / E);
    } catch (const vb::RuntimeError&) {
        r.thetaE = kMoistureFailed;
    }
    return r;
}

}  // namespace

MoistureResult Moisture(double P, double T) {
    return MoistureWith(P, T, OverIce(), [P] { return DryFactor(P); });
}

ThetaEAtPressure::ThetaEAtPressure(double P) : P_(P), ice_(OverIce()) {
    if (P == 0) return;
    try {
        factor_ = DryFactor(P);
    } catch (const vb::RuntimeError&) {
        factorFailed_ = true;  // every Moisture at this pressure fails
    }
}

double ThetaEAtPressure::operator()(double T) const {
    if (factorFailed_) return kMoistureFailed;
    return MoistureWith(P_, T, ice_, [this] { return factor_; }).thetaE;
}

float SpecificHumidity(double P, double T) {
    try {
        double es = Vapor(T);
        double d = P - 0.37802 * es;
        return d == 0 ? 0.0f : vb::CSng(0.62198 * es / d);
    } catch (const vb::RuntimeError&) {
        return -999.0f;
    }
}

}  // namespace velt
