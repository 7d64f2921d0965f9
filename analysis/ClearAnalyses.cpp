#include "analysis/ClearAnalyses.h"

#include "analysis/BatteryNeighbours.h"
#include "analysis/EngineState.h"
#include "core/Procedure.h"
#include "sounding/AnalysisState.h"

namespace velt {

void ClearAnalyses() {
    WHATSUB("ClearAnalyses");
    TraceCall("ClearAnalyses");
    auto& a = Analysis;
    // 0: no value, no level. The wet-bulb zero is left alone: the cloud scheme finds it before
    // the battery starts, and the wet-bulb pass sets both its values whenever it runs.
    a.BRN = a.CAPEplus = a.CINval = a.CAPExkm = a.DCAPE = a.CCLprs = a.LCLprs = a.LFCprs = 0;
    a.FrzgPrs = a.CravenIdx = a.EHI = a.HailVal = a.NCAPE = a.SCP = a.ShearVSpd = a.VGP = 0;
    a.T2Gust = a.WindEXval = a.ShearVDir = 0;
    if (!a.Water.allocated()) a.Water.redim(0);
    a.Water(0) = 0;
    Engine.DCAPEhold = 0;
    // A dry-burst gust belongs to the sounding whose upper-level index made it.
    a.DryBurstGust = 0;
    // -999: not computed.
    a.BoydenIdx = a.CAPval = a.MeanDPD = a.MeanRH = a.MixPrs = a.SumTT = a.SWEATval = a.TI = a.TT = -999;
    a.HumIdx = a.SHIP = a.STP = a.VTP = a.ULIIidx = a.ThetaWsfc900 = a.WSpout2 = a.LLstab = -999;
    a.DMPI = a.FroudeNo = -999;
    a.FogFSI = a.FogThreat = a.FogPoint = a.FogDisTmp = a.WindChill = a.THI = -999;
    // The fire indices are left uncomputed by a sounding of winds alone; -999 is also what
    // they hold when a dew point is missing, so every display shows them as missing.
    a.ChandlerIdx = a.FireDangerIdx = a.FireWeatherIdx = -999;
    a.cclELhgt = a.ELhgt = a.MixHgt = a.WMSI = -999;
    a.HMIval = a.WSpout1 = a.WSpout3 = a.DMPgust = a.HeatBurst = -999;
    // 9999: not computed.
    a.CT = a.VT = a.DCI = a.DeltaEPT = a.KI = a.KOval = a.LR700500 = a.SI = a.TSTMseverity = a.TQ = 9999;
    a.JI = a.LFCxLCL = 9999;
    a.LIval = 99999;
    a.SRH3km = 99999;
    a.CritAngle = -999;
    // The METAR-style line of an earlier sounding; its weather group is rebuilt with it.
    a.MetarText.clear();
    a.MetarFogText.clear();
}

}  // namespace velt
