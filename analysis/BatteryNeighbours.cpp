#include "analysis/BatteryNeighbours.h"

#include "analysis/EngineState.h"
#include "analysis/WetBulb.h"
#include "sounding/AnalysisState.h"

namespace velt {

void TraceCall(std::string_view name) {
    if (RunTrace.On) RunTrace.Calls.emplace_back(name);
}

// An entry that records its call and computes nothing yet.
#define VELT_PENDING(name) \
    void name() { TraceCall(#name); }

float LevelSearchCalc() {
    TraceCall("LevelSearchCalc");
    return -999;
}
void Tropo(int16_t) { TraceCall("Tropo"); }
void TropoLevels(float) { TraceCall("TropoLevels"); }
VELT_PENDING(CloudFind)
VELT_PENDING(CloudFinding)
VELT_PENDING(LWCScalc)
VELT_PENDING(HainesCalc)
VELT_PENDING(Precip)
VELT_PENDING(Inversion)
VELT_PENDING(VentIndexCalc)
VELT_PENDING(Turbulence)
VELT_PENDING(HiTurb)
VELT_PENDING(HeightConvertCalc)
VELT_PENDING(Fogs)
VELT_PENDING(WindChiller)
VELT_PENDING(HeatIndex)
VELT_PENDING(Contrails)
VELT_PENDING(CloudCoverCalc)
VELT_PENDING(FogCalc)
VELT_PENDING(MRiCalc)
VELT_PENDING(FogIndexes)
VELT_PENDING(GOEShmi)
VELT_PENDING(WarmCloudDepth)
VELT_PENDING(Chandler)
VELT_PENDING(FireDangerIndex)
VELT_PENDING(FireWeatherIndex)
VELT_PENDING(OzoneMeanCalc)
VELT_PENDING(CloudCoverScan)
VELT_PENDING(MeanLayerCalc)
VELT_PENDING(FogGone)
VELT_PENDING(IcingUSAF)
VELT_PENDING(IcingVELT)
VELT_PENDING(SmithFeddesCalc)

void CloudPrecipAnalysis() {
    TraceCall("CloudPrecipAnalysis");
    // The parcel searches, the downdraft CAPE and the 850-mb wet-bulb value read the wet-bulb
    // temperatures the scheme leaves.
    WetBulb();
}
VELT_PENDING(StartMetar)

void ClearAnalyses() {
    TraceCall("ClearAnalyses");
    auto& a = Analysis;
    a.CAPEplus = 0;
    a.CINval = 0;
    a.LCLprs = 0;
    a.LFCprs = 0;
    a.ELhgt = -999;
    a.LIval = 99999;
    a.CAPval = 0;
    a.EHI = 0;
    a.BRN = 0;
    a.MixHgt = -999;
    Engine.DCAPEhold = 0;
}

VELT_PENDING(Totals)
VELT_PENDING(TQcalc)
VELT_PENDING(MeanSFC750)
VELT_PENDING(DeltaTeCalc)
VELT_PENDING(TransportWind)
VELT_PENDING(FroudeCalc)
VELT_PENDING(ShearLayer)
VELT_PENDING(KO)
VELT_PENDING(Boydens)
VELT_PENDING(DCIcalc)
VELT_PENDING(MaxWindX)
VELT_PENDING(EffectiveSRH)
VELT_PENDING(LR700500calc)
void HelicityCalc(float, float) { TraceCall("HelicityCalc"); }
void ShearCalc(double, double, int16_t&, float&, int16_t) { TraceCall("ShearCalc"); }
VELT_PENDING(WindEX)
VELT_PENDING(WMSIcalc)
VELT_PENDING(CravenCalc)
VELT_PENDING(BRNnbr)
VELT_PENDING(VGPcalc)
VELT_PENDING(ULII)
VELT_PENDING(DMPIcalc)
VELT_PENDING(SHIPcalc)
VELT_PENDING(MDPIcalc)
VELT_PENDING(Hail)
VELT_PENDING(RatioCalc)
VELT_PENDING(MesoBetaCalc)
void SCPcalc(float&) { TraceCall("SCPcalc"); }
void STPcalc(float&, float&) { TraceCall("STPcalc"); }
VELT_PENDING(TSTMindex)
void Bunkers(float&, float&) { TraceCall("Bunkers"); }
void MeanWind(float, float, float&, float&) { TraceCall("MeanWind"); }
VELT_PENDING(GustTcalcs)
VELT_PENDING(KIndex)
VELT_PENDING(HumidityIndex)
VELT_PENDING(Thompson)
VELT_PENDING(Sweat)
VELT_PENDING(Showalter)
VELT_PENDING(Jefferson)
void LLJet(float, float) { TraceCall("LLJet"); }
VELT_PENDING(LLstability)
VELT_PENDING(WaterSpoutCalc)
VELT_PENDING(WaterSpoutSWIcalc)
VELT_PENDING(WaterSpoutKeyWestCalc)
VELT_PENDING(RPMcalc)
VELT_PENDING(PotVortCalc)

VELT_PENDING(ManualStormMotion)
VELT_PENDING(CriticalAngleWinds)

#undef VELT_PENDING

}  // namespace velt
