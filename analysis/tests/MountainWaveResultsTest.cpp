// The predominant wave and the presence of waves on made-up wave results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/MountainWaveResults.h"
#include "sounding/AnalysisState.h"

namespace velt::test {
namespace {

void Lengths(const std::vector<float>& len) {
    Analysis = {};
    Analysis.AllLvl = static_cast<int32_t>(len.size());
    Analysis.WaveLenLvl.redim(Analysis.AllLvl);
    Analysis.WAVEcat_s.redim(Analysis.AllLvl);
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        Analysis.WaveLenLvl(i) = len[static_cast<std::size_t>(i - 1)];
        if (Analysis.WaveLenLvl(i) > 0) Analysis.WAVEcat_s(i) = "LIGHT";
    }
}

TEST(MountainWaveResultsTest, ThePeakIsTheLongestWaveTheLowestOnTies) {
    struct Case {
        std::vector<float> len;
        int16_t level, number;
        int16_t present;
    };
    const std::vector<Case> cases = {
        {{0, 5, 8, 8, 3}, 3, 2, -1},
        {{0, 0, 0}, 0, 0, 0},
        {{9, 0, 4, 12}, 4, 3, -1},
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Lengths(c.len);
        Waves = {};
        Waves.WaveLevel = Waves.WaveNumber = 7;
        PeakWave();
        CheckWavesPresent();
        EXPECT_EQ(Waves.WaveLevel, c.level) << c.len.size();
        EXPECT_EQ(Waves.WaveNumber, c.number) << c.len.size();
        EXPECT_EQ(Waves.WavesPresent, c.present) << c.len.size();
    }
    Analysis = {};
    Waves = {};
}

}  // namespace
}  // namespace velt::test
