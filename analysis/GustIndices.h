#pragma once
// Convective gusts and downburst potential: the T1 and T2 gusts with the T1 gust direction,
// the microburst-day and dry-microburst potential indices, the wet-microburst severity index,
// the WINDEX and the strongest wind of the profile. Results in velt::Analysis.

namespace velt {

// GustT2calc, then GustT1calc, then the T1 gust's share of the low-level mean wind and its
// direction.
void GustTcalcs();
void GustT2calc();
void GustT1calc();
void MDPIcalc();
void DMPIcalc();
void WMSIcalc();
void WindEX();
void MaxWindX();

}  // namespace velt
