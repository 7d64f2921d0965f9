// The precipitation intensity and type of the cloud scheme on seeded 100-ft grids.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/CloudScheme.h"
#include "analysis/tests/CloudSchemeTestSupport.h"

namespace velt {
namespace {

class PrecipSchemeTest : public test::CloudSchemeTest {
protected:
    // A grid of levels 0..n at t deg C (wet bulb the same), humidity rh, depression dd, the
    // depression not falling anywhere, nothing clouded, no main moist layer.
    static void Column(long n, float t, float rh, float dd) {
        Grid(n, t, dd, 5, rh);
        CloudRun.GridTw.redim(kGridLvlMax);
        CloudRun.GridDDTrend.redim(kGridLvlMax);
        CloudRun.GridDDTrend.fill(1);
        for (long i = 0; i <= n; ++i) CloudRun.GridTw(i) = t;
        Analysis.Ceiling = 1000;
        Analysis.PrecipIntensity = " ";
    }
    static void Temp(long from, long to, float t) {
        for (long i = from; i <= to; ++i) Analysis.GridT(i) = CloudRun.GridTw(i) = t;
    }
    static void Humid(long from, long to, float rh) {
        for (long i = from; i <= to; ++i) Analysis.GridRH(i) = rh;
    }
    // Precipitation from a top at level 150 whose eleven highest levels are at `top` deg C.
    static void FromTop(float top) {
        Column(160, -25, 50, 5);
        Humid(0, 150, 95);
        Temp(140, 150, top);
    }
};

TEST_F(PrecipSchemeTest, IntensityMarkFromTheMeasures) {
    struct Case {
        PrecipMeasures m;
        const char* mark;
    };
    const Case cases[] = {
        {{450, 12, 0, 0, 3.8, 0}, "+"},
        {{500, 12, 0, 0, 3.8, 0}, "++"},
        {{449, 12, 0, 0, 3.8, 0}, " "},
        {{200, 10, 5, 0, 0, 0}, " "},
        {{10, 0, 0, 0, 0, 100}, "-"},
        {{10, 0, 0, 0, 0, 10}, ""},
        {{10.5, 0, 0, 0, 0, 11}, "--"},
        {{0, 0, 0, 4.1, 0, 0}, "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m.P) + " " + c.mark);
        EXPECT_EQ(PrecipMark(c.m), c.mark);
    }
}

TEST_F(PrecipSchemeTest, IntensityFromTheGrid) {
    struct Case {
        const char* what;
        std::function<void()> seed;
        const char* mark;
    };
    const Case cases[] = {
        {"dry everywhere, whatever the moist layer", [] { CloudRun.MoistLayerTab(0, 0) = 300; }, ""},
        {"saturated aloft above a humid layer at the ground",
         [] {
             Humid(11, 199, 100);
             DD(11, 199, 0);
             Humid(0, 10, 96);
         },
         "++"},
        {"the same saturated layer reaching the station does not count as a stretch",
         [] {
             Humid(11, 199, 100);
             DD(0, 199, 0);
             Humid(0, 10, 96);
         },
         " "},
        {"dry levels above an overcast base lower the index by 2",
         [] {
             Humid(101, 299, 100);
             DD(101, 299, 0);
         },
         "++"},
        {"below the lowest overcast level by 10",
         [] {
             Humid(101, 299, 100);
             DD(101, 299, 0);
             Analysis.GridCover(101) = 4;
         },
         " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Column(300, 10, 40, 10);
        Humid(0, 300, 50);
        c.seed();
        PrecipStrength();
        EXPECT_EQ(Analysis.PrecipIntensity, c.mark);
    }
}

TEST_F(PrecipSchemeTest, TypeWordsWithTheIntensityMark) {
    struct Case {
        const char *lower, *upper;
        bool twoLayer;
        const char* I;
        const char* text;
    };
    const Case cases[] = {
        {"SN", "", false, " ", "-SN"},     {"RA", "", false, "++", "+RA"},   {"FZRA", "", false, "-", "FZDZ"},
        {"PL", "", false, "-", "PL"},      {"SN", "", false, "+", "SN"},     {"RA", "", false, "--", "----RA"},
        {"RA", "", false, "", ""},         {"SN", "PL", true, "-", "-SNPL"}, {"SN", "SN", true, "-", "-SN"},
        {"FZRA", "SN", true, " ", "-FZRA -SN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lower) + "/" + c.upper + " '" + c.I + "'");
        PrecipWords w{c.lower, c.upper, c.twoLayer};
        EXPECT_EQ(PrecipMarkedText(w, c.I), c.text);
    }
}

TEST_F(PrecipSchemeTest, StartingPhaseFromTheMeanWetBulbOfTheTop) {
    struct Case {
        const char* what;
        std::function<void()> seed;
        const char* lower;
        float idx;
    };
    // A ground barely above freezing and no refreezing on the way down: the simple decision,
    // whose dial direction (phase + 1) x 90 shows the phase reaching the ground.
    const Case cases[] = {
        {"-12 deg C: half frozen",
         [] {
             Temp(0, 160, -11.2f);
             Temp(150, 160, -20);
         },
         "RASN", 45},
        {"colder than -20 deg C: frozen", [] { Temp(0, 160, -25); }, "SN", 0},
        {"fully frozen, four levels at +3 deg C: liquid",
         [] {
             Temp(0, 139, 0);
             Temp(136, 139, 3);
         },
         "RA", 90},
        {"fully frozen, three levels at +3 deg C", [] {
             Temp(0, 139, 0);
             Temp(137, 139, 3);
         },
         "RA", 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Column(160, -25, 50, 5);
        Humid(0, 150, 95);
        c.seed();
        Temp(0, 0, 0.001f);
        PrecipTypes();
        EXPECT_EQ(Analysis.PrecipTypeLower, c.lower);
        EXPECT_NEAR(Analysis.PrecipTypeIdx, c.idx, 0.05);
    }
    // Warmer than -4 deg C at the top: liquid from the start.
    Column(160, -3, 95, 5);
    Temp(0, 0, 0.001f);
    PrecipTypes();
    EXPECT_EQ(Analysis.PrecipTypeLower, "RA");
}

// Below a melting layer each level at -5 deg C colder than the one above refreezes by 0.035:
// the thirteenth passes 0.45 and sets the pellet signal.
TEST_F(PrecipSchemeTest, RefreezingBelowAWarmLayerSetsThePelletSignal) {
    struct Case {
        long levels;
        float T0, Tw0;
        const char* lower;
        float mix;
    };
    const Case cases[] = {
        {12, -5, -5, "FZRA -PL", -999},
        {13, -5, -5, "PL -FZRA", -999},
        {13, 1, -1, "PL -RA", 0.5f},
        {13, 1.8f, -0.2f, "RA -PL", 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " " + c.lower);
        FromTop(-25);
        Temp(121, 139, 3);
        const long last = 120 - c.levels + 1;
        for (long i = 120; i >= last; --i) Temp(i, i, -5 - 0.001f * static_cast<float>(120 - i));
        Temp(0, last - 1, Analysis.GridT(last));
        Analysis.GridT(0) = c.T0;
        CloudRun.GridTw(0) = c.Tw0;
        PrecipTypes();
        EXPECT_EQ(Analysis.PrecipTypeLower, c.lower);
        EXPECT_FLOAT_EQ(Analysis.PrecipTypeMix, c.mix);
        if (c.mix > 0) {
            EXPECT_NEAR(Analysis.PrecipTypeIdx, 90 + 180 * c.mix, 1e-3);
        }
    }
}

// A dry layer under frozen precipitation: evaporating it all restarts from the cloud below
// (here liquid from a -3 deg C top, freezing at the ground); a negligible one is passed over.
TEST_F(PrecipSchemeTest, DryLayerUnderThePrecipitation) {
    struct Case {
        float dd;  // depression of the 40 dry levels
        const char* lower;
    };
    for (const Case& c : {Case{13, "FZRA"}, Case{2.9f, "SN"}}) {
        SCOPED_TRACE(c.dd);
        FromTop(-25);
        Temp(100, 139, -10);
        Humid(100, 139, 50);
        DD(100, 139, c.dd);
        Temp(0, 99, -3);
        PrecipTypes();
        EXPECT_EQ(Analysis.PrecipTypeLower, c.lower);
    }
}

TEST_F(PrecipSchemeTest, NoTypeWithoutTopOrIntensityOrUnderAHighCeiling) {
    struct Case {
        const char* what;
        std::function<void()> seed;
    };
    const Case cases[] = {
        {"a ceiling above 18,000 ft", [] { Analysis.Ceiling = 18100; }},
        {"no top at or above level 10", [] { Humid(0, 160, 50); }},
        {"no intensity", [] { Analysis.PrecipIntensity.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FromTop(-25);
        c.seed();
        PrecipTypes();
        EXPECT_EQ(Analysis.PrecipTypeText, "");
        EXPECT_EQ(Analysis.PrecipTypeIdx, -999);
    }
}

// The grid stopped at level 150 by the top of the data holds the missing marker there; the
// starting phase and the warm total take the level below instead.
TEST_F(PrecipSchemeTest, TheStopMarkerAtTheTopOfTheGridIsNotATemperature) {
    // Levels 140-149 colder than -20 deg C under overcast at 150: fully frozen, snow.
    Column(150, -25, 95, 5);
    Analysis.GridT(150) = 9999;
    Analysis.GridCover(150) = 4;
    PrecipTypes();
    EXPECT_EQ(Analysis.PrecipTypeLower, "SN");
    // A warm level 149 melts a little and adds its own temperature to the warm total, which
    // then stays too small for ice pellets: refrozen snow with a little freezing rain.
    Column(150, -25, 95, 5);
    Analysis.GridT(150) = 9999;
    Analysis.GridCover(150) = 4;
    Temp(149, 149, 0.5f);
    for (long i = 148; i >= 0; --i) Temp(i, i, -20 - 0.2f * static_cast<float>(148 - i));
    PrecipTypes();
    EXPECT_EQ(Analysis.PrecipTypeLower, "SN -FZRA");
    EXPECT_FLOAT_EQ(Analysis.PrecipTypeMix, 0.2f);
}

}  // namespace
}  // namespace velt
