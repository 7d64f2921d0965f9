// Forecast texts and web model soundings: each decoded as the load reaches it, the listed ones
// for the first and the last sounding listed.
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "decoders/WebModelDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(fcst) {
    HandFile("fuzz.txt", bytes);
    ListedText("FCST", bytes, LoadFCST);
}

VELT_FUZZ_TARGET(noaaready) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("NOAAREADY", LoadNOAAREADY);
}

VELT_FUZZ_TARGET(twisterdata) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("TwisterData", LoadTwisterData);
}

VELT_FUZZ_TARGET(meteociel) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Meteociel", LoadMeteociel);
}

// The station line without "Elev" looks the station up in the shipped VELT.STN.
VELT_FUZZ_TARGET(wxcaster) {
    HandFile("fuzz.txt", bytes);
    ListedText("Wxcaster", bytes, LoadWxcaster);
}

VELT_FUZZ_TARGET(ncar4dwx) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("NCAR/4DWX Virtual Sounding");
}

VELT_FUZZ_TARGET(ecmwfwinds) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("ECMWF Winds");
}

// The file is VELTNAME in the data folder.
VELT_FUZZ_TARGET(tephis) {
    HandFile("fuzz.txt", bytes);
    Paths.DriveD = SplitPath(Paths.DriveFileName).folder;
    CascadeFormat("Tephis");
}

}  // namespace velt::fuzz
