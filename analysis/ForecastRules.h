#pragma once
// The single-station forecast of a sounding: every rule adds the forecast hour times an hourly
// change to a value of the unforecast sounding, so the forecast for an hour never depends on
// the steps that led to it.
//   - the main layer (from the bottom limit up to 300 mb) is advected with the thermal-wind
//     temperature advection of each layer of the 25-mb per-layer analysis;
//   - the surface pressure, temperature and dew point change by their hourly rates, and the
//     lowest layer is mixed dry-adiabatically;
//   - the forecast profile is conditioned: levels closer than 5 mb thinned, lapse rates
//     steeper than the chosen smoothing allows evened out, and the dew-point spread of the
//     sounding as loaded kept where asked.
// The rules work on the current sounding; the forecast window keeps the copies they start from.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// One copy of the sounding's levels: pressure levels, wind levels, the format word and the
// elevation as a whole number of metres.
struct ForecastCopy {
    int16_t PresLvl = 0, WindLvl = 0;
    vb::Array<float> PRS, TMP, DPT, SPD;
    vb::Array<double> HGT;
    vb::Array<int16_t> DIR;
    int32_t ElevM = 0;
    std::string DataForm_s;

    // The current sounding copied in.
    void Take();
    // PRS, TMP and DPT re-dimensioned to PresLvl and filled from the copy, and the winds.
    void PutBack() const;
};

// Smoothing degrees and their lapse-rate limits, deg C per km.
namespace smoothing {
inline constexpr int16_t None = 0, Low = 1, Medium = 2, High = 3;
}
double LapseRateLimit(int16_t degree);

// Entries of the spread table that hold no spread.
inline constexpr float kNoSpreadTemp = -999.0f;   // no temperature at that pressure
inline constexpr float kNoSpreadDew = 999.9f;     // a temperature but no dew point
inline constexpr int kSpreadTableTop = 1100;      // whole mb, entries 0..1100

struct ForecastRulesState {
    // Hourly changes at the surface, in the display units; not kept between program runs.
    float FcstPresChange = 0, FcstTempChange = 0, FcstDewChange = 0;
    // The unforecast sounding every step starts from, and the copy whose surface values the
    // boundary-layer rules change.
    ForecastCopy BaseSounding, StartSounding;
    // T - Td of the sounding as loaded per whole mb (0..1100).
    vb::Array<float> SpreadTable;
    // The main-layer rule's temperatures after the 25-mb levels were added, before advection.
    vb::Array<float> PreAdvectionTmp;
};
inline ForecastRulesState Fcst;

// The per-layer thermal-wind analysis at the 25-mb interval from the forecast's bottom limit
// up, for the current sounding; the interval and the lower frontal limit read as before
// afterwards, and the sounding has its own winds.
void HodoFrontPass();

// Main-layer advection: the levels of BaseSounding with the 25-mb levels from 300 to 1000 mb
// added, and each level at or above the bottom limit in a layer of the per-layer table
// advected by ForecastHour times the layer's advection. Dew points stay.
void MainLayerAdvection();

// The surface pressure of StartSounding changed by ForecastHour hours (at most 1050 mb, above
// the top of the sounding); the levels the new surface passes are removed.
void SurfacePressureChange();

// The surface temperature and dew point of StartSounding changed by ForecastHour hours within
// their limits (with a beep), the surface potential temperature set, and the lowest layer mixed
// (MixDALR in its forecast mode). Returns the pressure of the top of the mixed layer, 0 when
// there is none.
float SurfaceChangeAndMixing();

// Pairs of adjacent levels closer than 5 mb lose their lower level.
void DropCloseLevels();

// Lapse rates above the degree's limit evened out (dew points moved too when `multi`), at
// most five sweeps; then every dew point capped at its temperature.
void SmoothLapseRates(int16_t degree, bool multi);

// Fills Fcst.SpreadTable from the current sounding.
void BuildSpreadTable();

// The single-station dew-point check: without `keepSpread` a dew point above its temperature
// is set to it; with it every level with a dew point at or below `limit` mb (rounded to a whole
// mb, at most 1100) takes its temperature less the kept spread, where one is kept.
void ForecastDewPoints(bool keepSpread, float limit);

}  // namespace velt
