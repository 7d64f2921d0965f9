#pragma once
// CAPE and CIN of the lifted parcel, integrated on whole millibars: the environment per
// millibar (PreCAPE), the parcel and its positive and negative areas (CAPE), the maximum parcel
// level above the EL (CapeShoot), and a parcel level at any pressure (MultiLiftCalc). The
// settings are the Program Options' (CAPEBaseLevel_s "LFC" or the CCL, CAPETempBase 1 dry or 2
// virtual, CAPEInterval mb, CAPEdepth km); results go to velt::Analysis. Energies are J/kg,
// R = 287.04 J/(kg K) times the area between the parcel and environment temperatures in ln p.

namespace velt {

// Environment temperature (EnvTmb) and, with the virtual setting, virtual temperature (EnvTvmb)
// in deg C at every whole millibar from pressure level `lower` up to level `upper`, linear in
// ln p between the levels around it. The arrays must be sized to the surface pressure + 1.
void PreCAPE(long lower, long upper);

// Lifts the parcel of level LPLindex (dry adiabat to the LCL or CCL, saturated adiabat above),
// fills ParcelTmb and CAPEmb and the totals CAPEplus, CINval, CAPExkm, HailCAPE with their
// pressures. CAPE below 1 J/kg reports CAPE and CIN 0 and clears CAPEmb.
void CAPE();

// A parcel with at most 1 J/kg of CAPE under more than 1000 J/kg of CIN reports neither.
void ClearLoneCin();

// The maximum parcel level: where the parcel's negative area above CAPEtopPrs uses up its
// CAPE + CIN; MPLhgt (feet above ground) and CAPEtopPrs. MPLhgt 0 when CAPE + CIN is not
// positive. Above the top level the height is carried on from the top two levels.
void CapeShoot();

// Level 0 of the sounding arrays as the parcel at Engine.LiftPrs, read off the profile.
void MultiLiftCalc();

}  // namespace velt
