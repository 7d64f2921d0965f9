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

// The Goff-Gratch vapour pressure, and with `slope` also its derivative de/dT (mb/K) in closed
// form from the same powers of ten: the value is the one VaporOver gives, bit for bit (the
// 32-bit steps of the formula are held, the derivative ignores them).
template <bool WithSlope>
double VaporWith(double T, bool ice, double* slope) {
    float Tk = vb::CSng(T + 273.16);
    if (Tk < 0) Tk = 0;
    double s, ds = 0;
    if (ice && T <= 0) {
        // Ice: log10 e = -9.09685 (T0/T - 1) - 3.56654 log10(T0/T) + 0.87682 (1 - T/T0) + log10 6.1114
        double r = 0;
        double first = -9.09685;
        if (Tk > 0) {
            r = 273.16 / Tk;
            first = -9.09685 * (r - 1);
        }
        s = first - 3.56654 * Log10(r) + 0.87682 * (1 - Tk / 273.16) + 0.78614;
        if constexpr (WithSlope) {
            if (Tk > 0) {
                const double dr = -r / Tk;
                ds = -9.09685 * dr - 3.56654 * dr / (r * static_cast<double>(Ln10)) - 0.87682 / 273.16;
            }
        }
    } else {
        float X = Tk < 1 ? 1.0f : static_cast<float>(1 - 273.16 / Tk);
        double g = Tk / 273.16;
        const double tRaw = -8.2969 * (g - 1);
        double t = std::min(tRaw, 300.0);
        const double p10X = Pow10(4.76955 * X), p10t = Pow10(t);
        float powX = static_cast<float>(p10X - 1);
        s = 10.79574 * X - 5.028 * Log10(g) + 1.50475e-4 * (1 - p10t) + 0.42873e-3 * powX + 0.78614;
        if constexpr (WithSlope) {
            const double ln10 = static_cast<double>(Ln10);
            const double dX = Tk < 1 ? 0 : 273.16 / (static_cast<double>(Tk) * Tk);
            const double dt = tRaw < 300.0 ? -8.2969 / 273.16 : 0;
            ds = 10.79574 * dX - 5.028 / (static_cast<double>(Tk) * ln10) - 1.50475e-4 * ln10 * p10t * dt +
                 0.42873e-3 * ln10 * 4.76955 * p10X * dX;
        }
    }
    float y = vb::CSng(static_cast<double>(Ln10) * s);
    const bool capped = y > kMaxExponent;
    if (capped) y = kMaxExponent;
    const double e = vb::Exp(y);
    if constexpr (WithSlope) *slope = capped ? 0 : e * static_cast<double>(Ln10) * ds;
    return e;
}

double VaporOver(double T, bool ice) { return VaporWith<false>(T, ice, nullptr); }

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

namespace {

double DryAdiabatOf(long p) { return vb::Pow(static_cast<double>(p) / 1000.0, 0.2856); }

// The two dry-adiabat powers of the whole millibars a sounding reaches, each made when first
// asked for (neither power is ever 0, which marks one not made yet).
constexpr long kTabledMillibars = 1100;
double g_factors[kTabledMillibars + 1];
double g_adiabats[kTabledMillibars + 1];

}  // namespace

double DryFactorAtMillibar(long p) {
    if (p < 1 || p > kTabledMillibars) return DryFactor(static_cast<double>(p));
    double& v = g_factors[p];
    if (v == 0) v = DryFactor(static_cast<double>(p));
    return v;
}
double DryAdiabatAtMillibar(long p) {
    if (p < 1 || p > kTabledMillibars) return DryAdiabatOf(p);
    double& v = g_adiabats[p];
    if (v == 0) v = DryAdiabatOf(p);
    return v;
}

double LnRatioOfMillibars(long p, long q) {
    // ln(q / p) of two whole millibars next to each other, as vb::Log(q / p) gives it.
    static double up[kTabledMillibars + 2], down[kTabledMillibars + 2];
    const auto ln = [](long a, long b) { return vb::Log(static_cast<double>(a) / static_cast<double>(b)); };
    if (p >= 1 && p <= kTabledMillibars) {
        if (q == p + 1) return up[p] != 0 ? up[p] : (up[p] = ln(q, p));
        if (q == p - 1 && q >= 1) return down[p] != 0 ? down[p] : (down[p] = ln(q, p));
    }
    return ln(q, p);
}

ThetaEAtPressure::ThetaEAtPressure(double P, double factor, bool ice) : P_(P), factor_(factor), ice_(ice) {}

ThetaEAtPressure ThetaEAtPressure::AtMillibar(long p, bool ice) {
    if (p < 1) return ThetaEAtPressure(static_cast<double>(p));
    return ThetaEAtPressure(static_cast<double>(p), DryFactorAtMillibar(p), ice);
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

ThetaEAtPressure::Sloped ThetaEAtPressure::WithSlope(double T) const {
    // Moisture's steps for theta-e, each with its derivative: theta-e = Tk F exp(L w / (cp Tk)).
    Sloped r;
    if (factorFailed_ || P_ == 0) {
        r.thetaE = factorFailed_ ? kMoistureFailed : (*this)(T);
        return r;
    }
    try {
        const float Tk = vb::CSng(T + 273.16);
        double de = 0;
        const double e = VaporWith<true>(T, ice_, &de);
        const double d = P_ - e;
        const double w = d == 0 ? 0.0 : vb::Checked(0.62198 * e / d);
        const double dw = d == 0 ? 0.0 : 0.62198 * P_ * de / (d * d);
        const double z = vb::Div(-2651.899 * w, Tk);
        const double E = std::fabs(z) > 80 ? 0.0 : std::exp(z);
        const double theta = Tk * factor_;
        r.thetaE = E == 0 ? 0.0 : vb::Checked(theta / E);
        const double dz = -2651.899 * (dw / Tk - w / (static_cast<double>(Tk) * Tk));
        r.slope = r.thetaE * (1 / static_cast<double>(Tk) - dz);
        r.e = e;
        r.de = de;
    } catch (const vb::RuntimeError&) {
        r.thetaE = kMoistureFailed;
        r.slope = 0;
    }
    return r;
}

float SpecificHumidity(double P, double T) {
    try {
        return SpecificHumidityOf(P, Vapor(T));
    } catch (const vb::RuntimeError&) {
        return -999.0f;
    }
}

float SpecificHumidityOf(double P, double es) {
    try {
        double d = P - 0.37802 * es;
        return d == 0 ? 0.0f : vb::CSng(0.62198 * es / d);
    } catch (const vb::RuntimeError&) {
        return -999.0f;
    }
}

double MixingRatioOf(double P, double T) {
    // Moisture's mixing ratio is made before its theta and theta-e and stays as made (0 when
    // its vapour pressure or its quotient failed).
    try {
        const double e = VaporOver(T, OverIce());
        return P - e == 0 ? 0.0 : vb::Checked(0.62198 * e / (P - e));
    } catch (const vb::RuntimeError&) {
        return 0;
    }
}

double MoistureTheta(double P, double T) {
    // Moisture's theta is Tk (1000/P)^0.2856 once its vapour pressure, mixing ratio and exponent
    // are made, and none of them fails for a finite temperature below a million degrees with a
    // kelvin value other than 0; elsewhere Moisture itself says what it gives.
    if (std::isfinite(T) && std::fabs(T) < 1e6 && std::isfinite(P) && P > 0) {
        const float Tk = static_cast<float>(T + 273.16);
        if (Tk != 0) return Tk * DryFactor(P);
    }
    return Moisture(P, T).theta;
}

}  // namespace velt
