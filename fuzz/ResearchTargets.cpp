// The research and archive sounding tables: each decoder on the bytes as the data file, as the
// cascade or the Vaisala recogniser calls it once it has recognised the format; the German
// table through its listing, and its reader again for the last sounding listed.
#include "decoders/ResearchDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/SoundingIndex.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(german) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("German");
    if (Index.NumVelts < 1) return;
    Index.SoundingNum = Index.NumVelts;
    Snd.DataForm_s = "German";
    Trapped([] { ReadChosenSounding(); });
}

VELT_FUZZ_TARGET(classfile) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("CLASS", LoadCLASS);
}

VELT_FUZZ_TARGET(task) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("TASK", LoadTASK);
}

VELT_FUZZ_TARGET(nasashuttle) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("SH4/NASA Space Shuttle", LoadNASAshuttle);
}

VELT_FUZZ_TARGET(hd) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("HD", LoadHD);
}

VELT_FUZZ_TARGET(vaisalaeol) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala EOL", LoadVaisalaEOL);
}

VELT_FUZZ_TARGET(vaisalawmo) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala WMO", LoadVaisalaWMO);
}

VELT_FUZZ_TARGET(vaisalagaus) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala GAUS", LoadVaisalaGAUS);
}

VELT_FUZZ_TARGET(vaisalaozone) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala Ozozne", LoadVaisalaOzone);
}

}  // namespace velt::fuzz
