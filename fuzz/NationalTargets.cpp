// The national weather-service files: KMA records, PAOS, MeteoSwiss and Canadian listings and
// both Bureau of Meteorology layouts.
#include "decoders/NationalDecoders.h"
#include "fuzz/FuzzHarness.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(kma) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("KMA");
}

VELT_FUZZ_TARGET(paos) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("PAOS", LoadPAOS);
}

VELT_FUZZ_TARGET(meteoswiss) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("MeteoSwiss", LoadMeteoSwiss);
}

VELT_FUZZ_TARGET(canadian) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Canadian", LoadCanadian);
}

VELT_FUZZ_TARGET(bom) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("BOM", LoadBOM);
}

VELT_FUZZ_TARGET(bom2) { ListedText("BOM-II", bytes, LoadBOMII); }

}  // namespace velt::fuzz
