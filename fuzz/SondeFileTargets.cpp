// The InterMet, PTU/ozone and SkySonde files: each decoder on the bytes as the data file, as the
// cascade calls it once it has recognised the format; the SkySonde decoders also as the load
// reads a file again by its data type.
#include "decoders/SondeFileDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/FormatRecognition.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(imet) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("InterMet", LoadIMET);
}

VELT_FUZZ_TARGET(imet2) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("InterMet2", LoadIMET2);
}

VELT_FUZZ_TARGET(imetspottime) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("IMET SpotTime", LoadIMET_SpotTime);
}

VELT_FUZZ_TARGET(imethd) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("IMET HD", LoadIMET_HD);
}

VELT_FUZZ_TARGET(imetlog) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("InterMet", LoadIMET_LOG);
}

VELT_FUZZ_TARGET(imetozone) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("InterMet_Ozone", LoadIMET_Ozone);
}

VELT_FUZZ_TARGET(imetslw) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("InterMet_SLW", LoadIMET_SLW);
}

VELT_FUZZ_TARGET(ptuozone) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("PTU/Ozone", LoadPTU_OZONE);
}

VELT_FUZZ_TARGET(skysondetxt) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("SkySonde Txt", LoadSkySondeTXT);
    HandFile("fuzz.txt", bytes);
    Trapped([] { ReadChosenSounding(); });
}

VELT_FUZZ_TARGET(skysondecsv) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("SkySonde CSV", LoadSkySondeCSV);
    HandFile("fuzz.txt", bytes);
    Trapped([] { ReadChosenSounding(); });
}

}  // namespace velt::fuzz
