#pragma once
// Saturation vapour pressure, mixing ratio, potential and equivalent potential temperature:
// the formulas every parcel, curve and table of the program is built from. Temperatures in
// deg C, pressures and vapour pressures in mb, mixing ratios in kg/kg, potential
// temperatures in K. The kelvin offset here is 273.16, not 273.15.

namespace velt {

// Saturation vapour pressure (mb) at T (deg C), Goff-Gratch form. Over ice at or below 0 deg C
// when the preference SatVaporPres_s is "Ice", over water otherwise. Raises error 6 only where
// the exponential would overflow.
double Vapor(double T);
// The same with the branch chosen by the caller (ice applies at or below 0 deg C only).
double VaporOver(double T, bool ice);

// Outputs of Moisture. With T = the dew point, e and w are the actual vapour pressure and
// mixing ratio; with T = the temperature, the saturation values.
struct MoistureResult {
    double theta = 0;   // potential temperature, K
    double e = 0;       // vapour pressure at T, mb
    double w = 0;       // mixing ratio, kg/kg
    double thetaE = 0;  // equivalent potential temperature, K; kMoistureFailed after a failure
};
// thetaE after an arithmetic failure inside Moisture; the outputs computed before it stay.
inline constexpr double kMoistureFailed = 9999;

MoistureResult Moisture(double P, double T);

// Moisture(P, T).thetaE for many T at one pressure P, bit for bit: the dry-adiabat factor
// (1000/P)^0.2856 and the vapour-pressure branch are taken once, when made.
class ThetaEAtPressure {
public:
    explicit ThetaEAtPressure(double P);
    // The same at a whole millibar with the vapour-pressure branch given (ice: over ice at or
    // below 0 deg C), the dry-adiabat factor taken from a table of them.
    static ThetaEAtPressure AtMillibar(long p, bool ice);
    double operator()(double T) const;

    // Theta-e at T as operator() gives it, with its derivative d(theta-e)/dT (K/K) in closed
    // form and the vapour pressure at T (mb) with its derivative: what a Newton step of the
    // saturated adiabat needs, from one saturation vapour pressure. slope 0 after a failure.
    struct Sloped {
        double thetaE = 0, slope = 0;
        double e = 0, de = 0;
    };
    Sloped WithSlope(double T) const;
    double pressure() const { return P_; }
    double factor() const { return factor_; }

private:
    ThetaEAtPressure(double P, double factor, bool ice);
    double P_;
    double factor_ = 0;
    bool factorFailed_ = false;
    bool ice_;
};

// (1000/p)^0.2856, the dry-adiabat factor of theta, at whole millibar p >= 1, and p^0.2856 /
// 1000^0.2856 as (p/1000)^0.2856; both as the moisture formulas compute them, kept in tables.
double DryFactorAtMillibar(long p);
double DryAdiabatAtMillibar(long p);
// vb::Log(q / p) of whole millibars (p >= 1, q > 0), the ratios of neighbouring millibars kept in
// a table; the layer energies of the parcels take it at every step.
double LnRatioOfMillibars(long p, long q);

// Specific humidity (kg/kg) at P of air saturated at T (T the dew point gives the actual
// value); -999 after a failure.
float SpecificHumidity(double P, double T);
// The same from the saturation vapour pressure es (mb) at T that the caller has.
float SpecificHumidityOf(double P, double es);

// Moisture(P, T).w alone.
double MixingRatioOf(double P, double T);

// Moisture(P, T).theta, without its vapour pressure where that cannot change it.
double MoistureTheta(double P, double T);

}  // namespace velt
