#pragma once
// Where a lifted parcel starts: the mean lower-layer parcel built as the synthetic level 0 of
// the sounding arrays (Lower100) and the most unstable parcel of the lowest SearchDepth mb
// (Best). Which parcel a pass lifts is the battery's choice (Pgm.LPLmode).

namespace velt {

// The height-weighted mean temperature and dew point of the lowest CCLMeanLayer mb as level 0
// (PRS(0) the middle of the layer), the layer's mean mixing ratio (Analysis.MeanMixRat) and the
// surface dew point of that mixing ratio (MeanMixDewPt). LPLindex becomes -1 when no mean-layer
// parcel can be formed (no surface dew point, a single level, no dew point below the top).
void Lower100();

// Level 0 back to the mean lower-layer parcel of the last Lower100 (nothing before the first).
void LowerLayerParcelToLevelZero();

// The most unstable parcel: the level of highest wet-bulb potential temperature (sets
// Engine.LPLindex), or, with BestParcelMethod 1, the whole millibar of largest CAPE found by
// lifting a parcel from each (the analysis run re-entered once per millibar); that parcel is
// left in level 0 and LPLindex and LPLmode are left as found.
void Best();

}  // namespace velt
