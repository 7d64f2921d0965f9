// The SHARP family's texts, each read straight from the file as the cascade calls its decoder
// (one sounding a file); the older file with the key the cascade builds from its first line.
#include "core/Vb.h"
#include "decoders/SharpDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(sharp) {
    HandFile("fuzz.txt", bytes);
    Snd.DataForm_s = "SHARP";
    std::string key = "K" + vb::Right(Load.TextArray(1), 3);
    Trapped([&key] { LoadSHARP(key); });
}

VELT_FUZZ_TARGET(nsharp) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("NSHARP", LoadSHARP_N);
}

VELT_FUZZ_TARGET(nsharp2) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("NSHARP2", LoadSHARP_N2);
}

}  // namespace velt::fuzz
