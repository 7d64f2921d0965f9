#pragma once
// Downdraft CAPE: a saturated parcel at the wet-bulb temperature of a source level in the lowest
// DCAPEdepth km descends along its saturated adiabat to the surface; where it is colder than
// the environment its energy is the downdraft CAPE (DCAPE), where warmer the downdraft CIN
// (DCIN), both J/kg, weighted by the density of each source. DCAPEmode_s chooses the sources:
// "fast" the coldest wet-bulb level, "best" the coldest and the warmest combined, "slow" every
// level of the layer descending from its top.

#include <cstdint>

namespace velt {

// Computes DCAPE, DCIN and DCAPEtrace in the first parcel pass of an analysis, unless the
// listings' index comparison holds the full analysis's values (DCAPEhold). Needs the
// per-millibar environment of the pass (PreCAPE).
void DCAPEcalc();
// The same for a quick rerun: the results of the last computation come back while everything
// they were computed from (levels, wet-bulb temperatures, densities, the pass's environment,
// the parcel's start, the settings) is as it was then; otherwise they are computed again.
void KeptDCAPE();

// The "best" combination of the coldest source's result, rounded to whole J/kg (cape, cin), with
// the warmest source's: a warm result below a quarter of the cold one is not believed and 90 % of
// the cold one stands; otherwise the two are averaged.
struct DowndraftEnergy {
    float DCAPE = 0, DCIN = 0;
};
DowndraftEnergy BestOfTwoSources(int32_t cape, int32_t cin, DowndraftEnergy warmest);

}  // namespace velt
