#pragma once
// The characteristic levels of the lifted parcel: lifting condensation level, lifted index,
// convective condensation level, level of free convection, cap strength, the equilibrium
// levels of the CCL and LFC parcels, their virtual-temperature forms from the CAPE profiles,
// and the LFC-LCL distance. The parcel starts at pressure level Engine.LPLindex (0 the
// synthetic level of the mean-layer or trial parcel); results go to velt::Analysis with the
// no-level markers documented there. None traps errors: an arithmetic failure reaches the
// analysis run's trap (except inside the CCL's own refinement).

namespace velt {

// LCL of the parcel: LCLprs, LCLtemp, LCLhgt (feet above mean sea level). A parcel dew point
// above its temperature is lowered to the temperature in the sounding itself (the stored
// value), so that the parcel starts saturated rather than supersaturated.
void LCL();
// Lifted index at 500 mb (LIval, 99999 for none) and the parcel's theta-e (ParcelThetaE).
void LI();
// CCL of the parcel's mixing ratio, or of the lower layer's mean mixing ratio from the surface
// while LPLindex is -1: CCLprs, CCLtemp, CCLhgt (feet above ground).
void CCL();
// LFC from the parcel's theta-e against the environment's saturated theta-e (of the virtual
// temperatures in the virtual setting): LFCprs, LFCtemp, LFChgt.
void LFC();
// The largest amount by which the environment is warmer than the parcel below the LFC.
void Cap();
// Equilibrium level: of the CCL parcel (mode 1: cclELprs, cclELtemp, cclELhgt) or of the LFC
// parcel (any other mode: ELprs, ELtemp, ELhgt). Records ELtop when the parcel is still
// buoyant at the top.
void EL(int mode);
// LFC and EL from the per-millibar parcel and environment virtual temperatures of CAPE.
void LFCvirt();
void ELvirt();
// LFCxLCL: metres between LFC and LCL, 9999 without both.
void LFCxLCLcalc();

}  // namespace velt
