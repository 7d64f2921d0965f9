// The predominant wave and the presence of waves on made-up wave results.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(MountainWaveResultsTest, TheTopFollowsTheCrestOfTheWave) {
    struct Case {
        double crest;
        int16_t top;
    };
    for (const Case& c : std::vector<Case>{{7999, 700}, {8000, 600}, {23999, 300}, {35000, 100}, {74999, 5},
                                           {75000, 1}, {90000, 1}})
        EXPECT_EQ(WaveTopForCrest(c.crest), c.top) << c.crest;
}

TEST(MountainWaveResultsTest, TheDistanceAxisCoversTheWaveInWholeIntervals) {
    struct Case {
        const char* name;
        double wave, half;
        bool two;
        int16_t range;
        bool autoRange;
        int16_t expectRange, interval;
        long intervals;
    };
    const std::vector<Case> cases = {
        {"2.5 wavelengths of 10 nm", 10, 5, false, 0, true, 30, 5, 6},
        {"a user range of 150", 10, 5, false, 150, false, 150, 50, 3},
        {"1.5 half-widths when wider than the wave", 2, 8, false, 0, true, 15, 5, 3},
        {"3 wavelengths with two mountains", 10, 5, true, 0, true, 35, 5, 7},
        {"a user range of 400", 10, 5, false, 400, false, 400, 100, 4},
    };
    for (const Case& c : cases) {
        const WaveRangeAxis a = WaveDistanceAxis(c.wave, c.half, c.two, c.range, c.autoRange);
        EXPECT_EQ(a.range, c.expectRange) << c.name;
        EXPECT_EQ(a.interval, c.interval) << c.name;
        EXPECT_EQ(a.intervals, c.intervals) << c.name;
    }
}

TEST(MountainWaveResultsTest, TheDecayReachesItsShareAtTheWavelengthInTheDisplayUnit) {
    // 50 % at wavelength 1: one wavelength downstream (in km) the amplitude is half.
    const double waveKm = WavelengthToUnits(10, "km");
    EXPECT_NEAR(waveKm, 18.5324, 0.0001);
    EXPECT_NEAR(std::exp(waveKm * WaveDecayK(true, 50, 1, waveKm)), 0.5, 1e-12);
    EXPECT_NEAR(std::exp(3 * waveKm * WaveDecayK(true, 50, 3, waveKm)), 0.5, 1e-12);
    EXPECT_EQ(WaveDecayK(true, 100, 1, waveKm), 0);
    EXPECT_EQ(WaveDecayK(false, 50, 1, waveKm), 0);
    // A 5 nm half-width is 9.26 km and 5.75 statute miles on the axis.
    EXPECT_NEAR(NmToUnits(5, "km"), 9.26, 1e-9);
    EXPECT_NEAR(NmToUnits(5, "mi"), 5.7539, 1e-9);
    EXPECT_EQ(NmToUnits(5, "nm"), 5);
}

}  // namespace
}  // namespace velt::test
