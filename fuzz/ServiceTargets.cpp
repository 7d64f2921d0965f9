// The service listings: University of Wyoming text and saved pages, Iowa State University CSV,
// NCDC upper-air standard records, the WSI product and the composite profile text.
#include "decoders/ServiceDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(wyoming) { ListedText("University of Wyoming", bytes, LoadUWYO); }

VELT_FUZZ_TARGET(iowa) {
    HandFile("fuzz.csv", bytes);
    CascadeFormat("Iowa State University");
}

VELT_FUZZ_TARGET(ncdc) { ListedText("NCDC UA Standard", bytes, LoadNCDCstandard); }

VELT_FUZZ_TARGET(wsi) { ListedText("WSI", bytes, LoadWSI); }

VELT_FUZZ_TARGET(composite) {
    ListedText("Composite", bytes, LoadWDT);
    // A radiometer's composite file: the whole file is its one sounding, without a listing.
    Snd = {};
    Index = {};
    HandFile("fuzz.txt", bytes);
    SingleSounding("Radiometric/Composite", LoadWDT);
}

}  // namespace velt::fuzz
