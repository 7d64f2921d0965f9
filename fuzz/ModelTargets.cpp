// The model soundings: each listed as the load lists it, then decoded for the first and the last
// sounding listed, as the choice leaves it (the listing line in VELTINFO).
#include "core/TextSplit.h"
#include "decoders/ModelDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"
#include "sounding/TextListings.h"

namespace velt::fuzz {

// Both layouts on each chosen sounding: the live sections always ask for the cloud fraction,
// whatever the file holds. The listing's word stands ("BUFKIT SREF" for ensemble members).
VELT_FUZZ_TARGET(bufkit) {
    HandFile("fuzz.buf", bytes);
    Snd.DataForm_s = "BUFKIT";
    const std::vector<std::string> head = SplitLines(bytes, kHeaderLines);
    Trapped([&] { ListTextFormat("BUFKIT", bytes, head); });
    const std::string word = Snd.DataForm_s;
    for (long n : ChosenSoundings()) {
        for (int16_t layout : {int16_t{0}, int16_t{-1}}) {
            Index.SoundingNum = n;
            Snd.DataForm_s = word;
            Snd.VELTINFO = Index.SoundingList(n);
            Trapped([layout] { LoadBUFKIT(layout); });
        }
    }
}

}  // namespace velt::fuzz
