// The Vaisala sounding-system files: the Vaisala recogniser on the bytes as the head of the data
// file (it runs the reader of whatever kind it recognises), and each decoder on the bytes as
// the data file, as the recogniser calls it.
#include "decoders/DecoderFind.h"
#include "decoders/VaisalaDecoders.h"
#include "fuzz/FuzzHarness.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(vaisalafinder) {
    HandFile("fuzz.txt", bytes);
    Trapped(VaisalaFinder);
}

VELT_FUZZ_TARGET(vaisalamw) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala MW", LoadVaisalaMW);
}

VELT_FUZZ_TARGET(vaisalars41sg) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala RS41SG", LoadVaisalaRS41SG);
}

VELT_FUZZ_TARGET(vaisalars41) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala RS41", LoadVaisalaRS41);
}

VELT_FUZZ_TARGET(vaisalaedt) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala EDT", LoadVaisalaEDT);
}

}  // namespace velt::fuzz
