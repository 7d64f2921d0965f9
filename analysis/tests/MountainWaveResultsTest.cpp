// The predominant wave and the presence of waves on made-up wave results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/MountainWaveResults.h"
#include "analysis/WaveSettings.h"
#include "sounding/CurrentSounding.h"
#include "sounding/AnalysisState.h"

namespace velt::test {
namespace {

// Rebuilds the global Analysis with one level per entry. A length of 0 means no wave at that
// level, so its category stays empty and the two fields agree.
void Lengths(const std::vector<float>& len) {
    Analysis = {};
    Analysis.AllLvl = static_cast<int32_t>(len.size());
    Analysis.WaveLenLvl.redim(Analysis.AllLvl);
    Analysis.WAVEcat_s.redim(Analysis.AllLvl);
    // The analysis arrays count from 1 and the vector from 0, so level 1 takes len[0]. An empty
    // vector skips the loop.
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
    // WaveNumber counts only the levels that have a wave, up to the chosen one. In {9, 0, 4, 12}
    // the longest is at level 4 but is the third wave, as level 2 is skipped.
    const std::vector<Case> cases = {
        {{0, 5, 8, 8, 3}, 3, 2, -1},
        {{0, 0, 0}, 0, 0, 0},
        {{9, 0, 4, 12}, 4, 3, -1},
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Lengths(c.len);
        Waves = {};
        // Starts from a stale 7 so that the rows without waves prove that PeakWave writes 0
        // instead of leaving the earlier result.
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
    // The pairs 7999/8000 and 74999/75000 straddle a step: a crest exactly on the limit already
    // takes the next, smaller top.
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
    // An automatic range goes to the next interval even from an exact multiple: 2.5 x 10 = 25
    // gives 30 and 3 x 10 = 30 gives 35, while 1.5 x 8 = 12 gives 15. A user range is kept, and
    // only its interval is chosen.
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
    // Wavelengths use about 1.85325 km per nm, whereas NmToUnits below uses 1.852, so swapping the
    // two helpers would break these tolerances.
    EXPECT_NEAR(waveKm, 18.5324, 0.0001);
    // The factor is negative and applies per display unit: ln(0.5) / 18.5324 is about -0.0374 per
    // km. Reaching the same half after three wavelengths needs a third of that.
    EXPECT_NEAR(std::exp(waveKm * WaveDecayK(true, 50, 1, waveKm)), 0.5, 1e-12);
    EXPECT_NEAR(std::exp(3 * waveKm * WaveDecayK(true, 50, 3, waveKm)), 0.5, 1e-12);
    EXPECT_EQ(WaveDecayK(true, 100, 1, waveKm), 0);
    EXPECT_EQ(WaveDecayK(false, 50, 1, waveKm), 0);
    // A 5 nm half-width is 9.26 km and 5.75 statute miles on the axis.
    EXPECT_NEAR(NmToUnits(5, "km"), 9.26, 1e-9);
    EXPECT_NEAR(NmToUnits(5, "mi"), 5.7539, 1e-9);
    EXPECT_EQ(NmToUnits(5, "nm"), 5);
}

// One mountain, a 10 nm wave drawn at 100 units per nm from x 2000, 1000 fpm at the level.
void OneMountainWave() {
    Snd = {};
    Snd.MtnFlag(1) = 1;
    WaveCfg = {};
    WaveDraw = {};
    WaveDraw.Crest1X = WaveDraw.Wave1X = 2000;
    WaveDraw.XPerUnit = 100;
    WaveDraw.WaveLenUnits = 10;
    // The wave number is 2 pi / wavelength with pi as 22/7, about 0.62857 per nm; it must match
    // WaveLenUnits above.
    WaveDraw.WaveNumD = 22.0 / 7.0 / 10 * 2;
    WaveDraw.VV1 = 1000;
}

TEST(MountainWaveResultsTest, TheReadoutGivesTheDistanceAndTheVerticalVelocity) {
    struct Case {
        const char* name;
        double pos;
        const char* unit;
        const char* distance;
        const char* velocity;
        double distanceX;
    };
    // A quarter wavelength: sin(2.5 x 2 x 22/7 / 10) = sin(1.5714) falls short of 1 by 1e-7.
    const std::vector<Case> cases = {
        {"at the crest", 2000, "fpm", "0.00 nm", "     0 fpm", 1750},
        {"a quarter wavelength downstream", 2250, "fpm", "2.50 nm", " -1000 fpm", 2000},
        {"in metres per second", 2250, "m/s", "2.50 nm", "  -5.1 m/s", 2000},
        {"three quarters: rising air", 2750, "m/s", "7.50 nm", "  +5.1 m/s", 2500},
        {"a longer distance text moves left", 3250, "fpm", "12.50 nm", " -1000 fpm", 2950},
    };
    for (const Case& c : cases) {
        OneMountainWave();
        WaveCfg.WaveVVUnit_s = c.unit;
        const WaveReadout r = WaveReadoutAt(c.pos);
        EXPECT_EQ(r.distance, c.distance) << c.name;
        EXPECT_EQ(r.velocity, c.velocity) << c.name;
        // The text starts 250 units left of the position, or 300 once the distance has two digits
        // before the point: 3250 gives 2950. The velocity text keeps its offset of 350.
        EXPECT_DOUBLE_EQ(r.distanceX, c.distanceX) << c.name;
        EXPECT_DOUBLE_EQ(r.velocityX, c.pos - 350) << c.name;
    }
    OneMountainWave();
    EXPECT_NEAR(WaveReadoutAt(2250).v, -1000, 1e-3);
    // Decay to 50 % at wavelength 1, counted from the crest: 1.25 wavelengths on, 0.5 ^ 1.25 of it.
    WaveCfg.WaveDecay = -1;
    // Position 3250 is 12.5 nm from the crest, the same phase as 2250, so only the decay changes
    // the result: 0.5 ^ 1.25 = 0.42, or about -420 fpm.
    EXPECT_NEAR(WaveReadoutAt(2250 + 1000).v, -1000 * std::pow(0.5, 1.25), 0.01);
    // In kilometres the same: the decay is counted in wavelengths of the axis's own unit.
    WaveCfg.WaveDistUnit_s = "km";
    // This is the 10 km wavelength in nautical miles, by the inverse of the factor that
    // WavelengthToUnits applies. It has to agree with WaveLenUnits, which is now read as
    // kilometres.
    WaveDraw.WaveLenNm = static_cast<float>(10 * 0.539593);
    EXPECT_NEAR(WaveReadoutAt(2250 + 1000).v, -1000 * std::pow(0.5, 1.25), 0.01);
    Snd = {};
    WaveCfg = {};
    WaveDraw = {};
}

TEST(MountainWaveResultsTest, BetweenTwoCrestsTheAirIsStillAndMountain2sDistanceIsBracketed) {
    OneMountainWave();
    Snd.MtnFlag(1) = 2;
    WaveDraw.SepUnits = 5;
    // The second crest must lie SepUnits x XPerUnit from the first: 2000 + 5 x 100.
    WaveDraw.Wave2X = 2500;
    WaveDraw.VV2 = 400;
    const WaveReadout between = WaveReadoutAt(2200);
    // Mountain 1's wave alone would give about -951 fpm here, 2 nm past its crest; the stretch
    // before the second crest is held at exactly 0.
    EXPECT_EQ(between.v, 0);
    EXPECT_EQ(between.distance, "2.00 nm (-3.00 nm)");
    EXPECT_DOUBLE_EQ(between.distanceX, 2200 - 250 - 400);
    // A quarter wavelength past mountain 2: its own sink plus mountain 1's at 7.5 nm (rising).
    const WaveReadout past = WaveReadoutAt(2750);
    EXPECT_NEAR(past.v, -400 + 1000, 0.01);  // pi taken as 22/7
    Snd = {};
    WaveDraw = {};
}

}  // namespace
}  // namespace velt::test
