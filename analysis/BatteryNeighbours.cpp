#include "analysis/BatteryNeighbours.h"

#include "analysis/WetBulb.h"

namespace velt {

void TraceCall(std::string_view name) {
    if (RunTrace.On) RunTrace.Calls.emplace_back(name);
}

// An entry that records its call and computes nothing yet.
#define VELT_PENDING(name) \
    void name() { TraceCall(#name); }

VELT_PENDING(CloudCoverScan)
VELT_PENDING(MeanLayerCalc)

void CloudPrecipAnalysis() {
    TraceCall("CloudPrecipAnalysis");
    // The parcel searches, the downdraft CAPE and the 850-mb wet-bulb value read the wet-bulb
    // temperatures the scheme leaves.
    WetBulb();
}
VELT_PENDING(StartMetar)


#undef VELT_PENDING

}  // namespace velt
