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

VELT_FUZZ_TARGET(vaisalaedtgps) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala EDT_GPS", LoadVaisalaEDT_GPS);
}

VELT_FUZZ_TARGET(vaisalaedt2) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala EDT2", LoadVaisalaEDT2);
}

VELT_FUZZ_TARGET(vaisaladigicora) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala Digicora", LoadVaisalaDigicora);
}

// Both layouts of the RS listing on every input.
VELT_FUZZ_TARGET(vaisalars) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala RS", [] { LoadVaisalaRS(0); });
    SingleSounding("Vaisala RS", [] { LoadVaisalaRS(1); });
}

VELT_FUZZ_TARGET(vaisalars92) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala RS92", LoadVaisalaRS92);
}

// Both layouts of the text listing on every input.
VELT_FUZZ_TARGET(vaisalatext) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala/Text", [] { LoadVaisalaText(1); });
    SingleSounding("Vaisala/Text", [] { LoadVaisalaText(2); });
}

VELT_FUZZ_TARGET(vaisalatext92) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala Text92", LoadVaisalaText92);
}

VELT_FUZZ_TARGET(vaisalaumq) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala UMQ", LoadVaisalaUMQ);
}

VELT_FUZZ_TARGET(vaisalaptu) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala PTU", LoadVaisalaPTU);
}

}  // namespace velt::fuzz
