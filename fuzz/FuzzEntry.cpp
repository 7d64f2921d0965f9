// The entry of one fuzz program: the target named by VELT_FUZZ_TARGET_NAME, for libFuzzer or
// for the plain driver (PlainDriver.cpp) where libFuzzer is not available.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const velt::fuzz::Target target = [] {
        const velt::fuzz::Target t = velt::fuzz::FindTarget(VELT_FUZZ_TARGET_NAME);
        if (!t) {
            std::fprintf(stderr, "no fuzz target named %s\n", VELT_FUZZ_TARGET_NAME);
            std::abort();
        }
        return t;
    }();
    velt::fuzz::Run(target, data, size);
    return 0;
}
