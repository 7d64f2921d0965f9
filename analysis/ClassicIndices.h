#pragma once
// The single-number stability and moisture indices of the analysed sounding: the totals and the
// S index, K, SWEAT, Boyden, KO, Showalter, Jefferson, Thompson, TQ, the deep-convective index,
// the 700-500 mb lapse rate, the theta-e deficit, the thunderstorm severity, the humidity index,
// the upper-level instability index with its dry-microburst gusts, the severe-weather parameter
// metric and the cloud depth ratio. Each reads the mandatory-level values and the per-level
// arrays of the run and writes its result into velt::Analysis; a missing input gives the
// result's missing marker or leaves the result as ClearAnalyses set it.

#include <cstdint>
#include <functional>

namespace velt {

void Totals();
void KIndex();
void Sweat();
void Boydens();
void KO();
void Showalter();
void Jefferson();
// The Jefferson index of the 850 mb wet-bulb potential temperature thetaW (deg C) and the 500
// and 700 mb values, to the nearest whole number (halves to the even one).
int16_t JeffersonIndex(double thetaW, double T500, double T700, double Td700);
void Thompson();
void LR700500calc();
void TQcalc();
void DCIcalc();
void DeltaTeCalc();
void TSTMindex();
void HumidityIndex();
void ULII();
// The severe-weather parameter metric: the listings' severe-weather checklist run in its
// compute-only mode ("VORTEX" in MSG), which sets VPM. Skipped (VPM -999) for a sounding without
// a name and for a run started at the mandatory levels (RecalcMode 10).
void VPMcalc();

// The checklist's compute-only run, installed by a program that has the listings window (the
// listings sit above the analysis). A program without them (the merge utility) leaves it empty:
// the run is then an empty operation and VPM stays -999.
struct SevereChecklistLink {
    std::function<void()> LoadWeather;
};
inline SevereChecklistLink SevereChecklist;
// The checklist's compute-only run as the scanner and the Severe display mode call it: MSG
// "VORTEX", then the run, which rewrites Weather.Dat and Weather.Txt, sets VPM and the three
// category totals and empties MSG. False, with nothing done, in a program without the listings.
bool ComputeSevereChecklist();
void RatioCalc();

// True for the dew-point (and other humidity) missing marker 999.9, as float or double.
bool MissingDew(double v);
// True for the temperature missing marker 9999.
bool MissingTemp(double v);

}  // namespace velt
