#pragma once
// The routines of the other analyses that the index battery calls at fixed places: the
// stability and wind indices, the cloud, icing, turbulence, fog and fire analyses, the cloud and
// precipitation-type scheme, the analysis box's reset and the storm-motion helpers. Until each
// analysis is built, its entry here only records that it was called (in RunTrace) and leaves
// every value it would compute as it was; the analysis that takes over an entry replaces its
// body and keeps its name and its place in the battery.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// The order in which the battery called its steps, kept while On (tests and the diagnostic
// tools read it).
struct RunTraceState {
    bool On = false;
    std::vector<std::string> Calls;
};
inline RunTraceState RunTrace;

void TraceCall(std::string_view name);

// ---- Clouds, icing, turbulence, fog and fire weather ---------------------------------------
// Start pressure (mb) for the tropopause search, or -999 for none.
float LevelSearchCalc();
void Tropo(int16_t startPrs);
void TropoLevels(float secondTropopausePrs);
void CloudFind();
void CloudFinding();
void LWCScalc();
void HainesCalc();
void Precip();
void Inversion();
void VentIndexCalc();
void Turbulence();
void HiTurb();
void HeightConvertCalc();
void Fogs();
void WindChiller();
void HeatIndex();
void Contrails();
void CloudCoverCalc();
void FogCalc();
void MRiCalc();
void FogIndexes();
void GOEShmi();
void WarmCloudDepth();
void Chandler();
void FireDangerIndex();
void FireWeatherIndex();
void OzoneMeanCalc();
void CloudCoverScan();
void MeanLayerCalc();
void FogGone();
void IcingUSAF();
void IcingVELT();
void SmithFeddesCalc();

// ---- Cloud and precipitation-type scheme ----------------------------------------------------
// Until the scheme is built its entry fills the wet-bulb temperatures, which the battery
// leaves to the scheme while it is switched on.
void CloudPrecipAnalysis();
void StartMetar();

// ---- Analysis box -------------------------------------------------------------------------------
// Resets the parcel and index values the battery refills and lets the next analysis compute the
// downdraft CAPE again.
void ClearAnalyses();

// ---- Stability indices and wind analyses ---------------------------------------------------------
void Totals();
void TQcalc();
void MeanSFC750();
void DeltaTeCalc();
void TransportWind();
void FroudeCalc();
void ShearLayer();
void KO();
void Boydens();
void DCIcalc();
void MaxWindX();
void EffectiveSRH();
void LR700500calc();
// The helicity of the layer from base to top (mb); 0 and 0 reset and compute the standard layers.
void HelicityCalc(float basePrs, float topPrs);
// Bulk shear between two heights (metres above ground): direction and magnitude (knots) out.
void ShearCalc(double baseM, double topM, int16_t& dir, float& magnitude, int16_t mode);
void WindEX();
void WMSIcalc();
void CravenCalc();
void BRNnbr();
void VGPcalc();
void ULII();
void DMPIcalc();
void SHIPcalc();
void MDPIcalc();
void Hail();
void RatioCalc();
void MesoBetaCalc();
void SCPcalc(float& effectiveShear);
void STPcalc(float& effectiveBaseM, float& effectiveShear);
void TSTMindex();
// Storm-motion components (knots, towards east and north).
void Bunkers(float& u, float& v);
// Mean-wind components over the layer from base to top (km above ground).
void MeanWind(float topKm, float baseKm, float& u, float& v);
void GustTcalcs();
void KIndex();
void HumidityIndex();
void Thompson();
void Sweat();
void Showalter();
void Jefferson();
void LLJet(float bottomKm, float topKm);
void LLstability();
void WaterSpoutCalc();
void WaterSpoutSWIcalc();
void WaterSpoutKeyWestCalc();
void RPMcalc();
void PotVortCalc();

// ---- Hodograph and storm motion ----------------------------------------------------------------
void ManualStormMotion();
void CriticalAngleWinds();

}  // namespace velt
