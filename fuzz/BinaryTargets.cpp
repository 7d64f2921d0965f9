// The readers of binary message files: BUFR, with the shipped tables as the start-up counts
// them.
#include "app/startup/SupportFiles.h"
#include "formats/BufrReader.h"
#include "formats/BufrState.h"
#include "fuzz/FuzzHarness.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(bufr) {
    static const bool counted = [] {
        BufrTableCheck();
        return true;
    }();
    (void)counted;
    bufr::Bufr = {};
    bufr::Assembly = {};
    HandFile("fuzz.bufr", bytes);
    Trapped(bufr::DecodeBUFR);
}

}  // namespace velt::fuzz
