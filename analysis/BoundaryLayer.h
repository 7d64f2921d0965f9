#pragma once
// Depth of the mixed (planetary boundary) layer by up to four methods, switched on by the
// Program Options: Holzworth/parcel (PBLHolzworth: the mixing height the run found first),
// Heffter/theta (PBLHeffter), Stull/theta-v (PBLStull) and specific humidity (PBLQ). Their mean
// becomes the mixing height MixHgt (whole feet above mean sea level, -999 none), MixPrs and
// MixTmp; each method's own level is kept in MixPrsPBL/MixHgtPBL (index 1..4, 0 the mean).

namespace velt {

void PBLcalc();

}  // namespace velt
