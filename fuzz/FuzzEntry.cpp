// The entry of the fuzz program, for libFuzzer or for the plain driver (PlainDriver.cpp) where
// libFuzzer is not available. One program holds every target; it runs the one its own name
// gives: fuzz_<target> is a link to it under that name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzHarness.h"

namespace {

velt::fuzz::Target g_target = nullptr;

// The target a program named .../fuzz_<target> runs.
std::string TargetOfProgram(const char* program) {
    std::string name = program ? program : "";
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::string prefix = "fuzz_";
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string name = *argc > 0 ? TargetOfProgram((*argv)[0]) : std::string();
    g_target = velt::fuzz::FindTarget(name);
    if (!g_target) {
        std::fprintf(stderr, "no fuzz target named \"%s\": run the program as fuzz_<target>\n", name.c_str());
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    velt::fuzz::Run(g_target, data, size);
    return 0;
}
