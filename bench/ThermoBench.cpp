// The moisture primitives run for every level, every whole millibar of each CAPE integration
// and every point of the reference curves.
#include <benchmark/benchmark.h>

#include <utility>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"

static void BM_Vapor(benchmark::State& state) {
    double T = -60;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velt::Vapor(T));
        T = T > 40 ? -60 : T + 0.37;
    }
}
BENCHMARK(BM_Vapor);

static void BM_Moisture(benchmark::State& state) {
    double P = 1050, T = 30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velt::Moisture(P, T));
        P = P < 110 ? 1050 : P - 1;
        T = T < -70 ? 30 : T - 0.1;
    }
}
BENCHMARK(BM_Moisture);

// One parcel ascent: the saturated adiabat of a 20 deg C wet-bulb parcel from 1000 to 100 mb
// in whole millibars, each step starting from the last, as the CAPE integration does.
static void BM_LiftSatAscent(benchmark::State& state) {
    const double thetaE = velt::Moisture(1000, 20).thetaE;
    velt::Engine.LPLindex = velt::kNoParcelLevel;
    for (auto _ : state) {
        velt::Engine.x = 20;
        for (int P = 1000; P >= 100; --P) velt::Engine.x = velt::LiftSat(thetaE, P);
        benchmark::DoNotOptimize(std::as_const(velt::Engine.x));
    }
    state.SetItemsProcessed(state.iterations() * 901);
}
BENCHMARK(BM_LiftSatAscent);
