#pragma once
// Reads of the cloud and precipitation scheme's 100-ft grid shared by its steps. The value
// arrays are read through their bounds checks (a level outside 0..GridLvl raises run-time
// error 9); the cover and flag arrays (0..1500) count a level beyond them as clear.

#include <algorithm>
#include <cstdint>

#include "analysis/CloudScheme.h"
#include "sounding/AnalysisState.h"

namespace velt::cloudgrid {

inline long N() { return Analysis.GridLvl; }
inline double D(long i) { return Analysis.GridDD(i); }
inline double SD(long i) { return Analysis.GridSatDep(i); }
inline double T(long i) { return Analysis.GridT(i); }
inline double RH(long i) { return Analysis.GridRH(i); }
inline bool InGrid(long i) { return i >= 0 && i <= N(); }
// A moist-layer flag; beyond the flag array it is not set.
inline bool Moist(long i) { return i >= 0 && i <= kGridLvlMax && CloudRun.GridMoist(i) != 0; }
inline int16_t Cloud(long i) { return i >= 0 && i <= kGridLvlMax ? Analysis.GridCloud(i) : int16_t{0}; }
inline int16_t Cover(long i) { return i >= 0 && i <= kGridLvlMax ? Analysis.GridCover(i) : int16_t{0}; }
inline void SetCloud(long from, long to, int16_t c) {
    for (long k = std::max(from, 0L); k <= std::min(to, kGridLvlMax); ++k) Analysis.GridCloud(k) = c;
}
inline void SetCover(long from, long to, int16_t c) {
    for (long k = std::max(from, 0L); k <= std::min(to, kGridLvlMax); ++k) Analysis.GridCover(k) = c;
}

}  // namespace velt::cloudgrid
