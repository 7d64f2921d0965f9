/*
 * Logs step names in call order while tracing is on, never clearing them.
 */
#include "analysis/BatteryNeighbours.h"

namespace velt {

void TraceCall(std::string_view name) {
    if (RunTrace.On) RunTrace.Calls.emplace_back(name);
}

}  // namespace velt
