// The BUFR writer's sounding message for 1,000 soundings of 100 merged levels each, already in
// memory (one analysed sounding written as every subset): the element lookups, the scaling and
// the bit writer that gathers the fields as bit text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/ProgramState.h"
#include "formats/BufrTables.h"
#include "formats/BufrWriter.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace {

namespace bufr = velt::bufr;

void BM_BufrSoundingMessage(benchmark::State& state) {
    constexpr long kLevels = 100, kSoundings = 1000;
    velt::Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    bufr::LoadTableB();
    velt::Snd = {};
    velt::Snd.VELTINFO = "72357 OUN Norman, Oklahoma";
    velt::Snd.LatDM = 35.18;
    velt::Snd.LatHem = "N";
    velt::Snd.LonDM = 97.44;
    velt::Snd.LonHem = "W";
    velt::Snd.ElevM = 357;
    velt::Snd.PresLvl = static_cast<int16_t>(kLevels);
    velt::Index = {};
    auto& a = velt::Analysis;
    a = {};
    a.AllLvl = kLevels;
    for (auto* v : {&a.AllPRS, &a.AllTMP, &a.AllDPT, &a.LvlDir, &a.LvlSpd}) v->redim(kLevels);
    velt::Snd.HT.redim(kLevels);
    for (long k = 1; k <= kLevels; ++k) {
        a.AllPRS(k) = static_cast<float>(1000 - 9 * k);
        a.AllTMP(k) = static_cast<float>(25 - 0.7 * k);
        a.AllDPT(k) = k % 10 == 0 ? 999.9f : static_cast<float>(15 - 0.8 * k);
        a.LvlDir(k) = static_cast<float>(k % 36 * 10);
        a.LvlSpd(k) = static_cast<float>(5 + k % 40);
        velt::Snd.HT(k) = 1171 + 300.0 * k;
    }
    for (auto _ : state) {
        bufr::Writer = {};
        bufr::Writer.EncodeFrom = 1;
        bufr::Writer.EncodeTo = kSoundings;
        bufr::Writer.MessageNum = 3;
        bufr::PutSection3();
        bufr::PutSection4();
        benchmark::DoNotOptimize(bufr::Writer.Out.Bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * kSoundings * kLevels);
}
BENCHMARK(BM_BufrSoundingMessage)->Unit(benchmark::kMillisecond);

}  // namespace
