// Precipitable water, the precipitation decision and types, and the warm cloud depth.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/PrecipType.h"
#include "analysis/Precipitation.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

// Checks the precipitation code in two ways. Some tests call one function on hand-set input:
// PrecipTypeOf with two numbers, or Precipitating and WarmCloudDepth on fields written straight
// into the shared Snd and Analysis. The others load a sounding, run VeltCalc(0) and read the
// results from that same shared state. These stop unless Words.MSG differs from "QC-ERROR", so
// that a rejected sounding is not judged by its results.
class PrecipitationTest : public test::PipelineTest {
protected:
    static const std::vector<test::WLevel>& Winds() {
        static const std::vector<test::WLevel> w = {{0, 180, 10}, {800, 200, 15}, {2500, 240, 30}, {6000, 260, 40}};
        return w;
    }
};

// The flags do not rule each other out: 1305 with 1520 sets both snow and rain, and 1285 with 1545
// sets all but rain. The first two pairs must set none.
TEST_F(PrecipitationTest, TheThicknessBoxesAreExclusive) {
    struct Case {
        double a, b;
        int16_t snow, rain, pellets, freezing;
    } cases[] = {
        {1260, 1520, 0, 0, 0, 0}, {1290, 1510, 0, 0, 0, 0}, {1305, 1520, 1, 1, 0, 0}, {1285, 1545, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        const PrecipFlags f = PrecipTypeOf(c.a, c.b);
        EXPECT_EQ(f.snow, c.snow);
        EXPECT_EQ(f.rain, c.rain);
        EXPECT_EQ(f.icePellets, c.pellets);
        EXPECT_EQ(f.freezingRain, c.freezing);
    }
}

// A cold column whose thicknesses allow snow and rain; cut below 700 mb it allows nothing.
TEST_F(PrecipitationTest, ASoundingEndingBelow700mbAllowsNoType) {
    const std::vector<test::PLevel> column = {{1000, 4, -30},  {925, 1, -30},   {850, -2, -30}, {775, -5.5f, -35},
                                              {700, -9, -40},  {500, -25, -50}, {300, -45, -60}};
    SetSounding(column, Winds(), 100);
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const PrecipFlags whole = PrecipType();
    // The full column must set both flags first, or the zero expected of the cut column would
    // prove nothing about the cut.
    ASSERT_EQ(whole.snow + whole.rain, 2);
    // Keeps the first four levels, 1000 to 775 mb, so the values below 700 mb are the same in both
    // runs and just the top differs.
    SetSounding({column.begin(), column.begin() + 4}, Winds(), 100);
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const PrecipFlags cut = PrecipType();
    EXPECT_EQ(cut.snow + cut.rain + cut.icePellets + cut.freezingRain, 0);
}

// NO wins even over a CB layer, and YES needs no layer at all. AUTO depends on the types: two ST
// layers give NO, one NS beside an ST is enough for YES, and an empty list gives NO.
TEST_F(PrecipitationTest, TheDecisionFollowsTheModeAndTheLayers) {
    struct Case {
        const char* mode;
        std::vector<std::string> types;
        const char* result;
    } cases[] = {
        {"NO", {"CB"}, "NO"},        {"AUTO", {"ST", "ST"}, "NO"}, {"AUTO", {"ST", "NS"}, "YES"},
        {"AUTO", {"CB"}, "YES"},     {"YES", {}, "YES"},           {"AUTO", {}, "NO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.types.size()));
        Snd.PrecipMode = c.mode;
        // A value that no case expects, so a call that leaves the result unwritten fails instead
        // of passing on the answer of the case before.
        Snd.PrecipResult = "maybe";
        Snd.CloudCount = static_cast<int16_t>(c.types.size());
        Snd.CloudType.redim(Snd.CloudCount);
        // CloudType counts from 1 and the vector from 0, hence k - 1.
        for (long k = 1; k <= Snd.CloudCount; ++k) Snd.CloudType(k) = c.types[static_cast<std::size_t>(k - 1)];
        Precipitating();
        EXPECT_EQ(Snd.PrecipResult, c.result);
    }
}

// Entered cumulonimbus: the analysis run makes the decision where the icing starts. (With the
// cloud and precipitation scheme on, its layers replace entered ones.)
TEST_F(PrecipitationTest, TheAnalysisRunDecidesOnEnteredLayers) {
    SetPlainSounding();
    Pgm.VICAPSmode = 0;
    Snd.CloudMode = "MANUAL";
    Snd.CloudCount = 1;
    Snd.CloudType.redim(1);
    Snd.CloudAmount.redim(1);
    Snd.CloudBase.redim(1);
    Snd.CloudTop.redim(1);
    Snd.CloudType(1) = "CB";
    Snd.CloudAmount(1) = "BKN";
    Snd.CloudBase(1) = 3000;
    Snd.CloudTop(1) = 30000;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    // Precipitating is not called here, so the YES has to come out of the VeltCalc run.
    EXPECT_EQ(Snd.PrecipResult, "YES");
}

TEST_F(PrecipitationTest, EachLayersWaterSitsAtItsTopLevelAndAddsUpToTheTotal) {
    // Winds between the pressure levels make merged levels that carry no pressure level.
    SetPlainSounding();
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const auto& a = Analysis;
    ASSERT_GT(a.AllLvl, Snd.PresLvl);
    double sum = 0;
    for (long k = 1; k <= a.AllLvl; ++k) {
        const long i = a.AllToPT(k);
        // Below 2 are the lowest pressure level, which has no layer beneath it, and the merged
        // levels without a pressure level.
        if (i < 2) {
            EXPECT_EQ(a.Water(k), 0) << k;
        }
        sum += a.Water(k);
    }
    // Element 0 holds the total, which is why the loop above starts at 1.
    EXPECT_NEAR(sum, a.Water(0), 1e-5);
    EXPECT_GT(a.Water(0), 0.3);
    for (long i = 2; i <= Snd.PresLvl; ++i) {
        EXPECT_GT(a.Water(a.PTtoAll(i)), 0) << i;
        // WaterCM is indexed by pressure level but Water by merged level, so PTtoAll has to
        // translate. The factor 2.54 turns inches into centimetres.
        EXPECT_FLOAT_EQ(a.WaterCM(i), a.Water(a.PTtoAll(i)) * 2.54f) << i;
    }

    // One level encloses no layer, so the total and the amounts left by the first run must all be
    // zero.
    SetSounding({{1000, 10, 5}}, Winds(), 100);
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    for (long k = 0; k <= a.Water.ubound(); ++k) EXPECT_EQ(a.Water(k), 0) << k;
}

// Levels 1000-700 mb at 300, 1800, 3300, 6300, 8000 and 10000 ft; the parcel reaches 0 deg C
// at 900 mb (3300 ft) and its LCL lies at 6300 ft.
TEST_F(PrecipitationTest, TheWarmCloudDepthRunsFromTheLclToTheParcelsFreezingLevel) {
    // The expected 0.9 is in kilometres: 6300 and 3300 ft lie 3000 ft apart, which is 914 m. 9999
    // is the result when the freezing level, the LCL or the parcel's freezing is lacking.
    struct Case {
        const char* name;
        float surface;   // mb
        long start;      // the parcel's start, whole mb: no parcel temperature above it
        float frzgPrs;
        int32_t lcl;
        bool freezes;
        float wcd;
    } cases[] = {
        {"from the surface", 1000, 1000, 900, 6300, true, 0.9f},
        {"a surface of 980.6 mb, lifted from 980", 980.6f, 980, 900, 6300, true, 0.9f},
        {"a parcel lifted from 950 mb", 1000, 950, 900, 6300, true, 0.9f},
        {"no freezing level", 1000, 1000, 0, 6300, true, 9999},
        {"no LCL", 1000, 1000, 900, 0, true, 9999},
        {"a parcel that never freezes", 1000, 1000, 900, 6300, false, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const float P[] = {c.surface, 950, 900, 850, 800, 700};
        const int32_t Z[] = {300, 1800, 3300, 6300, 8000, 10000};
        Snd.PresLvl = 6;
        Snd.PRS.redim(6);
        Analysis.LvlHgt.redim(6);
        for (long i = 1; i <= 6; ++i) {
            Snd.PRS(i) = P[i - 1];
            Analysis.LvlHgt(i) = Z[i - 1];
        }
        auto& a = Analysis;
        a.AllLvl = 6;
        a.FrzgPrs = c.frzgPrs;
        a.LCLhgt = c.lcl;
        a.CAPEstartPrs = static_cast<int16_t>(c.start);
        // ParcelTmb is indexed by whole mb, so its size follows the surface pressure: 980.6 rounds
        // to 981 and gives an upper bound of 982.
        a.ParcelTmb.redim(vb::CInt(c.surface) + 1);
        // The freezing parcel falls from 10 degrees at 1000 mb through 0 at 900 to -20 at 700; the
        // other stays at 5 throughout. Entries above the start pressure are not filled.
        for (long p = 700; p <= c.start; ++p) a.ParcelTmb(p) = c.freezes ? 0.1f * static_cast<float>(p - 900) : 5;
        WarmCloudDepth();
        // The comparison is exact, so the depth must come out rounded to one decimal; 0.914 would
        // fail.
        EXPECT_EQ(a.WCD, c.wcd);
    }
}

}  // namespace
}  // namespace velt
