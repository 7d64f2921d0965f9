// The benchmarks run the analysis and the loads as the program runs them: with the hooks that
// app/ installs at start-up.
#include <benchmark/benchmark.h>

#include "app/HookWiring.h"

int main(int argc, char** argv) {
    velt::InstallHooks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
