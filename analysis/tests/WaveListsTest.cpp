// The wave diagram options' arrows and unit change, the wave list's lines and Waves.Doc, and the
// head of the downrange listing, on small fixtures of wave results.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/DownrangeListing.h"
#include "analysis/MountainWaveResults.h"
#include "analysis/WaveList.h"
#include "analysis/WaveOptions.h"
#include "analysis/WaveSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

// Checks numbers and texts made from wave results against exact expected values. The first two
// tests pass plain values to the arrow and unit functions. The others use WaveFixture, which fills
// the global Analysis, Snd and Waves; there Levels must size the arrays before Wave writes a
// level. The list functions then take level numbers from CollectWaves and read the rest from those
// globals, so a change of one column's width shows up as a failed text comparison.
TEST(WaveOptionSteps, TheArrowsStepTheUpperLimitAndTheLength) {
    // The up arrow makes the top's number smaller, through 100, 50, 10, 5 and 1, and stays at 1;
    // the down arrow stops at 850. The length's step grows with the length: 5 from 45 to 50, 10
    // from 50 to 60, 50 from 290 to 340, 100 from 400 down to 300. It stays within 5 and 900, so
    // 880 goes to 900 and not beyond.
    struct Case {
        int16_t (*arrow)(int16_t);
        int16_t from, to;
    } cases[] = {
        {WaveTopUpArrow, 100, 50}, {WaveTopUpArrow, 50, 10},     {WaveTopUpArrow, 10, 5},
        {WaveTopUpArrow, 5, 1},    {WaveTopUpArrow, 1, 1},       {WaveTopUpArrow, 30, 1},
        {WaveTopDownArrow, 800, 850}, {WaveTopDownArrow, 850, 850}, {WaveTopDownArrow, 1, 5},
        {WaveTopDownArrow, 5, 10}, {WaveTopDownArrow, 10, 50},   {WaveTopDownArrow, 50, 100},
        {WaveRangeUpArrow, 45, 50}, {WaveRangeUpArrow, 50, 60},  {WaveRangeUpArrow, 95, 105},
        {WaveRangeUpArrow, 290, 340}, {WaveRangeUpArrow, 880, 900}, {WaveRangeUpArrow, 900, 900},
        {WaveRangeDownArrow, 5, 5}, {WaveRangeDownArrow, 55, 45}, {WaveRangeDownArrow, 110, 60},
        {WaveRangeDownArrow, 50, 45}, {WaveRangeDownArrow, 400, 300},
    };
    for (const Case& c : cases) EXPECT_EQ(c.arrow(c.from), c.to) << c.from;
}

TEST(WaveOptionSteps, OnlyALengthInNauticalMilesIsConverted) {
    // Two steps are covered: the conversion, made only from "nm", and the rounding down, made in
    // either case. 100 nm is 185 km and gives 150, while 47 mi to km is not converted and still
    // drops to 45.
    struct Case {
        int16_t range;
        const char *from, *to;
        int16_t result;
    } cases[] = {
        {100, "nm", "km", 150},  // 185 down to a multiple of 50
        {150, "km", "nm", 150},
        {75, "nm", "mi", 50},    // 86
        {20, "nm", "km", 35},    // 37 down to a multiple of 5
        {200, "nm", "km", 300},  // 371 down to a multiple of 100
        {47, "mi", "km", 45},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertRangeUnits(c.range, c.from, c.to), c.result) << c.range << c.from << c.to;
}

// SetUp puts the globals back to their defaults, and TearDown does the same so that no later test
// in the program inherits these levels. Level numbers count from 1, as in the arrays themselves.
class WaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Analysis = {};
        Snd = {};
        Waves = {};
        WaveCfg = {};
        Sys = {};
        Pgm = {};
    }
    void TearDown() override { SetUp(); }
    // Level `i` of n merged levels gets a wave.
    static void Levels(long n) {
        Analysis.AllLvl = static_cast<int32_t>(n);
        auto& a = Analysis;
        // Resizing comes before any call of Wave, which writes by index without checking that the
        // level exists.
        for (auto* f : {&a.AllPRS, &a.LvlDir, &a.LvlSpd, &a.LvlLSP, &a.WaveLenLvl, &a.WaveAmpLvl, &a.WaveVVLvl})
            f->redim(n);
        a.WAVEcat_s.redim(n);
        Snd.HT.redim(n);
        // Gives the second mountain's arrays in Waves their elements; a test that writes
        // WAVEcat2_s(2) after Levels relies on it.
        DimensionMountain2();
    }
    // Values go in as feet, millibars, degrees, knots, nautical miles for length and amplitude,
    // and feet per minute for the vertical speed. The line functions convert from these units, so
    // fixtures must keep to them whatever unit a test displays.
    static void Wave(long i, double ft, float mb, float dir, float kts, float lsp, float len, const char* cat, float amp,
                     float vv) {
        auto& a = Analysis;
        Snd.HT(i) = ft;
        a.AllPRS(i) = mb;
        a.LvlDir(i) = dir;
        a.LvlSpd(i) = kts;
        a.LvlLSP(i) = lsp;
        a.WaveLenLvl(i) = len;
        a.WAVEcat_s(i) = cat;
        a.WaveAmpLvl(i) = amp;
        a.WaveVVLvl(i) = vv;
    }
};

// Levels 1 and 3 have no wave and are left out, so the list is {2}. LongestWave returns the
// position in that list counted from 1, not the level: here 1, for level 2.
TEST_F(WaveFixture, AWaveLineHoldsItsFieldsInTheirColumns) {
    Levels(3);
    Wave(2, 10000, 700, 270, 40, 0.123f, 8.5f, "LT-MD", 0.05f, 600);
    const auto waves = CollectWaves();
    ASSERT_EQ(waves, std::vector<long>{2});
    ASSERT_EQ(LongestWave(waves), 1);
    const WaveListUnits u;
    EXPECT_EQ(BuildWaveLines(waves, 1, u, false)[0],
              "*  1   10000   700.0   270/ 40.0   0.123    8.50     LT-MD   0.05    600");
    EXPECT_EQ(WaveUnitsLine(u, "mb", false), "       ft,MSL    mb     deg/kts              nm               nm     fpm");
    EXPECT_EQ(WaveListSummary(1, 1, false, 0), "Total Waves = 1" + std::string(12, ' ') + "The predominant wave is # 1" +
                                                    std::string(12, ' ') + "Wave # 1 is currently plotted");
    EXPECT_EQ(WavePercentLine(1, 8.5, 8.5), "  Wave 1 is  100% of the predominant wavelength.");
    // A predominant wavelength of 0 gives an empty line, as there is nothing to take a percentage
    // of.
    EXPECT_EQ(WavePercentLine(1, 8.5, 0), "");
    // The other units: metres, m/s, kilometres.
    const WaveListUnits metric{" m", "m/s", "m/s", "km"};
    // 10000 ft is 3048 m, 40 kts is 20.6 m/s, 8.5 nm is 15.74 km, 0.05 nm is 0.09 km and 600 fpm
    // is 3.0 m/s. Pressure and direction stay as they are.
    EXPECT_EQ(WaveLine(1, 2, false, metric, false),
              "   1    3048   700.0   270/ 20.6   0.123   15.74     LT-MD   0.09    3.0");
}

// Missing and calm directions show nine blanks, 360.5 rounds to 360 and 360.6 to 361 (shown
// as 1); with two mountains the line carries mountain 2's columns.
TEST_F(WaveFixture, TheWindFieldAndTheSecondMountain) {
    Levels(4);
    Wave(1, 3000, 900, 999, 10, 0.1f, 5, "LIGHT", 0.01f, 100);
    Wave(2, 5000, 850, 360.6f, 10, 0.1f, 5, "LIGHT", 0.01f, 100);
    Wave(3, 7000, 800, 360.5f, 10, 0.1f, 5, "LIGHT", 0.01f, 100);
    Wave(4, 9000, 750, 0.0f, 0, 0.1f, 6, "LIGHT", 0.01f, 100);
    // Level 4's calm wind is looked up again at its pressure: with no wind levels none is found.
    const WaveListUnits u;
    // Characters 20 to 31 are the wind field: three blanks of spacing, then nine for direction,
    // slash and speed. A missing direction blanks the speed of 10 too.
    EXPECT_EQ(WaveLine(1, 1, false, u, false).substr(20, 12), std::string(12, ' '));
    EXPECT_EQ(WaveLine(2, 2, false, u, false).substr(20, 12), "     1/ 10.0");
    EXPECT_EQ(WaveLine(3, 3, false, u, false).substr(20, 12), "   360/ 10.0");
    // All four levels have a wave, so position and level agree; level 4 wins with a length of 6
    // against 5.
    EXPECT_EQ(LongestWave(CollectWaves()), 4);
    // Wave fills only the first mountain's results, so the second's are written directly.
    Waves.WAVEcat2_s(2) = "MD-SV";
    Waves.WAVEamplitude2(2) = 0.2f;
    Waves.WAVEvertical2(2) = 1200;
    const std::string line = WaveLine(2, 2, false, u, true);
    EXPECT_EQ(line.substr(line.size() - 23), "    MD-SV   0.20   1200");
    EXPECT_EQ(WaveUnitsLine(u, "hPa", true), WaveUnitsLine(u, "hPa", false) + std::string(13, ' ') + "nm     fpm");
}

TEST_F(WaveFixture, WavesDocHasItsTenLinesThenTheWaves) {
    // Blank lines hold one space, and each line ends in CR LF, the last one included.
    const std::string doc = WavesDocText("OUN.TXT", "info", "HEAD", "UNITS", {"w1", "w2"});
    EXPECT_EQ(doc, " \r\n \r\n    VELT:  Mountain Waves for ...\r\n \r\n    OUN.TXT   //   info\r\n \r\n \r\n"
                   "HEAD\r\nUNITS\r\n \r\nw1\r\nw2\r\n");
}

// One mountain (the default) and two given mountains, with the decay on.
TEST_F(WaveFixture, TheListingHeadNamesTheMountainsAndTheWave) {
    Levels(3);
    Wave(2, 10000, 700, 270, 40, 0.123f, 8.5f, "LT-MD", 0.05f, 600);
    Waves.WaveLevel = 2;
    Snd.VELTNAME = "OUN.TXT";
    Snd.VELTINFO = "info";
    Snd.ElevF = 1132;
    Snd.ElevM = 345;
    Snd.MtnData.Height1 = 4413;  // the default mountain's top, written by the wave window
    WaveListingHandOver h;
    h.InterfacePress = 700;
    h.Vv1 = 600;
    h.WaveLenNm = 8.5f;
    // The wave number is 2 pi over the wavelength, with 22/7 for pi.
    h.WaveK = 2 * (22.0 / 7.0) / 8.5;
    auto head = WaveListingHeader(h);
    ASSERT_EQ(head.size(), 11u);
    EXPECT_EQ(head[1], " VELT:  OUN.TXT  //  info");
    EXPECT_EQ(head[3], " Station Elevation: 1132 feet");
    // Height above ground is the top less the station: 4413 - 1132 = 3281. With metres below, 9000
    // ft is 2743 m, less 345 gives 2398.
    EXPECT_EQ(head[5], " Mountain Elevation: 4413 feet, MSL   3281 feet, AGL");
    EXPECT_EQ(head[6], " Mountain parameters set to default for maximum wave.");
    EXPECT_EQ(head[8], " Wave Interface Level ...    Pressure = 700 mb     Altitude = 10000 feet");
    EXPECT_EQ(head[10], " Wavelength: 8.50 nm     Amplitude: 304 ft     Maximum Vertical Velocity: 600 fpm");

    Snd.MtnFlag(1) = 2;
    Snd.MtnFlag(2) = 1;
    // Half-widths are in nautical miles: 5 shows as 9.3 km and 3 as 5.6 km. The separation on the
    // station line stays in nm even with km chosen.
    Snd.MtnData = {9000, 5, 0, 20, 8000, 3, 45};
    Sys.MountainHeightUnits_s = "meters";
    Sys.MountainDistUnits_s = "km";
    WaveCfg.WaveDecay = -1;
    WaveCfg.WaveVVUnit_s = "m/s";
    Waves.WAVEamplitude2(2) = 0.02f;
    h.SepDist = 20;
    h.Vv2 = 250;
    h.HarmonicDisp = 200;
    h.HarmonicVV = 800;
    // The same hand-over is used again, so pressure and wavelength carry on from the first
    // listing.
    head = WaveListingHeader(h);
    ASSERT_EQ(head.size(), 17u);
    EXPECT_EQ(head[3], " Station Elevation: 345 meters           Mountain separation: 20.0 nm");
    EXPECT_EQ(head[5], " Mtn #1 ... Elev: 2743 meters, MSL   2398 meters, AGL   Half-width: 9.3 km   Ridge Axis: any angle");
    EXPECT_EQ(head[6], " Mtn #2 ... Elev: 2438 meters, MSL   2093 meters, AGL   Half-width: 5.6 km   Ridge Axis: 45 degrees");
    EXPECT_EQ(head[8], " Wave Interface Level ...    Pressure = 700 mb     Altitude = 3048 meters");
    EXPECT_EQ(head[10], " Wave decay = 50% of original amplitude at wavelength # 1");
    EXPECT_EQ(head[12], " Wavelength: 8.50 nm");
    EXPECT_EQ(head[13], std::string(35, ' ') + "Mtn #1      Mtn #2      Harmonic");
    // Amplitudes are turned from nautical miles into feet, 0.02 giving 122. The harmonic's
    // displacement of 200 is shown doubled, as 400.
    EXPECT_EQ(head[15], std::string(20, ' ') + "Amplitude:      304 ft      122 ft      400 ft");
    EXPECT_EQ(head[16], "    Maximum Vertical Velocity:        3 m/s     1.3 m/s     4.1 m/s");
}

}  // namespace
}  // namespace velt
