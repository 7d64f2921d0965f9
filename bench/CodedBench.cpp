// Consolidating the listing of a day's GTS file: thousands of part lines, most of them parts
// and repeats of fewer soundings.
#include <benchmark/benchmark.h>

#include <utility>

#include <string>

#include "decoders/CodedLocator.h"
#include "sounding/CodedParts.h"
#include "sounding/SoundingIndex.h"

namespace {

// n entries: for every station a TTAA, TTBB, PPBB and a repeated TTAA in a later bulletin.
void FillListing(long n) {
    using namespace velt;
    static const char* kParts[] = {"TTAA", "TTBB", "PPBB", "TTAA"};
    Index.NumVelts = n;
    Index.SoundingList.redim(n);
    Coded.PartHeaders.redim(n);
    Coded.StationGroups.redim(n);
    Coded.DayHourKeys.redim(n);
    for (long i = 1; i <= n; ++i) {
        const long station = 10000 + (i - 1) / 4;
        Index.SoundingList(i) = "entry " + std::to_string(i);
        Coded.PartHeaders(i) = kParts[(i - 1) % 4];
        Coded.StationGroups(i) = std::to_string(station);
        Coded.DayHourKeys(i) = "5600";
    }
}

void BM_LocatorEdit(benchmark::State& state) {
    const long n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        FillListing(n);
        state.ResumeTiming();
        velt::LocatorEdit();
        benchmark::DoNotOptimize(std::as_const(velt::Index.NumVelts));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LocatorEdit)->Arg(400)->Arg(4000)->Arg(20000);

}  // namespace
