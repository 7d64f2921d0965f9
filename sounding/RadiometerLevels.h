#pragma once
// What the radiometer decoders leave beside the levels of the current sounding: the height of
// each retrieval level and the scan mode of a scan file. Cleared with the sounding (ClearData).

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct RadiometerLevelState {
    // Whole metres above ground, 1..PresLvl (the files' kilometre heights times 1000).
    vb::Array<int16_t> RDXHeights;
    // The scan-mode name of the loaded scan-file sounding; "" when unknown.
    std::string RDXScanmode_s;
};
inline RadiometerLevelState RdxLevels;

}  // namespace velt
