// The index tables between pressure levels and merged levels: a pressure level goes with the
// first merged level of equal pressure from the bottom, a merged level with the last pressure
// level sent to it; levels of winds only (pressure 0) and pressures the merge lost have none.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/LevelArrays.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

template <typename T>
std::vector<long> Values(const vb::Array<T>& a, long n) {
    std::vector<long> v;
    for (long i = 1; i <= n; ++i) v.push_back(a(i));
    return v;
}

TEST(IndexTables, FirstEqualMergedLevelFromTheBottomAndTheLastPressureLevelSentToIt) {
    Snd = {};
    Analysis = {};
    const std::vector<float> prs = {1000, 900, 900, 800, 700, -0.0f};
    const std::vector<float> all = {1000, 0, 900, 900, 800, 800, 0};
    Snd.PresLvl = static_cast<int16_t>(prs.size());
    Snd.PRS.redim(Snd.PresLvl);
    for (long i = 1; i <= Snd.PresLvl; ++i) Snd.PRS(i) = prs[static_cast<std::size_t>(i - 1)];
    Analysis.AllLvl = static_cast<int32_t>(all.size());
    Analysis.AllPRS.redim(Analysis.AllLvl);
    for (long j = 1; j <= Analysis.AllLvl; ++j) Analysis.AllPRS(j) = all[static_cast<std::size_t>(j - 1)];

    IndexTables();

    // 700 mb was lost; a pressure of -0 equals the first wind-only level (pressure 0).
    EXPECT_EQ(Values(Analysis.PTtoAll, Snd.PresLvl), (std::vector<long>{1, 3, 3, 5, 0, 2}));
    EXPECT_EQ(Values(Analysis.AllToPT, Analysis.AllLvl), (std::vector<long>{1, 6, 3, 0, 4, 0, 0}));
    Snd = {};
    Analysis = {};
}

}  // namespace
}  // namespace velt
