#include "analysis/BatteryNeighbours.h"

namespace velt {

void TraceCall(std::string_view name) {
    if (RunTrace.On) RunTrace.Calls.emplace_back(name);
}

// An entry that records its call and computes nothing yet.
#define VELT_PENDING(name) \
    void name() { TraceCall(#name); }

VELT_PENDING(CloudCoverScan)
VELT_PENDING(MeanLayerCalc)

VELT_PENDING(StartMetar)


#undef VELT_PENDING

}  // namespace velt
