#include "analysis/BatteryNeighbours.h"

namespace velt {

void TraceCall(std::string_view name) {
    if (RunTrace.On) RunTrace.Calls.emplace_back(name);
}

// An entry that records its call and computes nothing yet.
#define VELT_PENDING(name) \
    void name() { TraceCall(#name); }

VELT_PENDING(HainesCalc)
VELT_PENDING(VentIndexCalc)
VELT_PENDING(Fogs)
VELT_PENDING(WindChiller)
VELT_PENDING(HeatIndex)
VELT_PENDING(FogCalc)
VELT_PENDING(MRiCalc)
VELT_PENDING(FogIndexes)
VELT_PENDING(GOEShmi)
VELT_PENDING(Chandler)
VELT_PENDING(FireDangerIndex)
VELT_PENDING(FireWeatherIndex)
VELT_PENDING(OzoneMeanCalc)
VELT_PENDING(CloudCoverScan)
VELT_PENDING(MeanLayerCalc)
VELT_PENDING(FogGone)

VELT_PENDING(StartMetar)


#undef VELT_PENDING

}  // namespace velt
