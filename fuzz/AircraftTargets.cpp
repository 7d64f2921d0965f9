// The aircraft and satellite profiles read from the file (ACARS, NUCAPS, AWIPS), the NEXRAD VAD
// wind profile read whole with its station from the station list, and the LAP wind-profiler
// times from the line buffer: through its listing and through a line buffer made of the bytes.
#include <string>

#include "decoders/AircraftDecoders.h"
#include "fuzz/FuzzHarness.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(acars) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("ACARS", LoadACARS);
}

VELT_FUZZ_TARGET(nucaps) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("NUCAPS", LoadNUCAPS);
}

VELT_FUZZ_TARGET(awips) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("AWIPS", LoadNUCAPS);
}

VELT_FUZZ_TARGET(lap) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("LAP");
    FuzzedBuffer(bytes, LoadLAP);
}

VELT_FUZZ_TARGET(nexradvwp) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("NEXRAD VWP", LoadVWP);
}

}  // namespace velt::fuzz
