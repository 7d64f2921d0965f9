// The parameter catalogue: the profile each code prepares, its units, missing points and
// vertical coordinates, and the titles.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "diagram/Transforms.h"
#include "soundingram/GramParameters.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

// Drives the catalogue through global state: a test sets the sounding, analysis and options, then
// reads the results from GramNow and Words. PrepareProfile turns a code into values, levels, a
// point count, a vertical word and a unit, while DescribeParameter supplies the title, short name
// and drawn mark. Both use what the globals hold at the call, so inputs come first and one code's
// results are read before the next code is prepared.
class GramParametersTest : public GramTest {
protected:
    void SetUp() override {
        GramTest::SetUp();
        SmallSounding(3);
        GramNow.Ucomp.redim(3);
        GramNow.Vcomp.redim(3);
        // A diagram to place wind levels on.
        Layout.DiagTop = 400;
        Layout.DiagHeight = 4000;
        Layout.MBbase = 1050;
        Cfg.MBLimit = 100;
    }
    // Fills the whole profile of the code and returns one point; the profile stays in GramNow, so
    // a caller can read its other points without preparing it again.
    float Point(int code, long i) {
        EXPECT_TRUE(PrepareProfile(code)) << code;
        return GramNow.GramValues(i);
    }
};

TEST_F(GramParametersTest, ValuesInDisplayUnits) {
    struct Case {
        const char* what;
        int code;
        std::function<void()> set;
        float expected;  // point 2
    };
    // Temperatures convert with the offset (20 * 1.8 + 32 = 68), a depression with the factor
    // alone (5 * 1.8 = 9), and 40 nbar of ozone is 4 mPa. The marker -999 has to come through
    // unconverted.
    const Case cases[] = {
        {"20 deg C in deg F", 1, [] { Snd.TMP(2) = 20; Gram.GramTempUnit_s = "F"; }, 68},
        {"a depression of 5 deg C in deg F", 19, [] { Snd.TMP(2) = 3; Snd.DPT(2) = -2; Gram.GramTempUnit_s = "F"; }, 9},
        {"no depression", 19, [] { Snd.DPT(2) = Snd.TMP(2); Gram.GramTempUnit_s = "F"; }, 0},
        {"300 K in deg C", 3, [] { Analysis.Theta(2) = 300; Gram.GramPTUnit_s = "C"; }, 26.85f},
        {"an equivalent potential temperature never computed", 5, [] { Analysis.ThetaE(2) = 0; }, -999},
        {"10 kt in m/s", 9, [] { Snd.SPD(2) = 10; Cfg.WindUnits_s = "M/S"; }, 5.14444f},
        {"a calm level's direction", 13, [] { Snd.SPD(2) = 0; }, -999},
        {"a calm level's speed", 9, [] { Snd.SPD(2) = 0; }, 0},
        {"relative humidity in per cent", 21, [] { Analysis.RHpct(2) = 0.85f; }, 85},
        {"mixing ratio in g/kg", 33, [] { Analysis.MixRatio(2) = 0.0123f; }, 12.3f},
        {"a u component in m/s", 25, [] { GramNow.Ucomp(2) = -10; Cfg.WindUnits_s = "M/S"; }, -5.14444f},
        {"ozone in the display unit", 11,
         [] {
             Snd.OZONE.redim(3);
             Snd.OZONE(2) = 40;
             Snd.OzoneUnitName = "nbar";
             Cfg.OzoneUnits_s = "mPa";
         },
         4},
        // A missing temperature stays missing in deg F (it used to be drawn as -1766.2).
        {"a missing temperature in deg F", 1, [] { Snd.TMP(2) = -999; Gram.GramTempUnit_s = "F"; }, -999},
        {"a missing relative humidity", 21, [] { Analysis.RHpct(2) = -999; }, -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The options go back to their defaults before set() runs, or the deg F of one case would
        // carry over into the next.
        Gram = {};
        Cfg.WindUnits_s = "KNOTS";
        c.set();
        EXPECT_NEAR(Point(c.code, 2), c.expected, 1e-4);
        // Puts back the sounding that set() altered, so a missing value or a calm level does not
        // reach the next case.
        SmallSounding(3);
        GramNow.Ucomp.redim(3);
    }
}

TEST_F(GramParametersTest, AMissingDewPointMissesEveryHumidityPoint) {
    Snd.DPT(2) = kMissingDewPoint;
    Snd.OZONE.redim(3);
    // A missing dew point has its own marker in the sounding, yet the profile must show -999, and
    // at that level alone.
    for (int code : {15, 17, 19, 21, 23, 29, 31, 33, 53, 55}) {
        EXPECT_EQ(Point(code, 2), -999) << code;
        // Reads the profile that Point has just prepared for the same code, so it must follow that
        // call.
        EXPECT_NE(GramNow.GramValues(1), -999) << code;
    }
    for (int code : {1, 3, 5, 7, 49, 57, 59, 67}) EXPECT_NE(Point(code, 2), -999) << code;
}

TEST_F(GramParametersTest, CountsVerticalWordsAndUnits) {
    Snd.ExtraName(1) = "Turb";
    Snd.ExtraUnit(1) = "m2/s3";
    Snd.ExtraSet(1) = "P";
    Snd.ExtraData(1).redim(3);
    Snd.ExtraName(2) = "Lidar";
    Snd.ExtraSet(2) = "W";
    Snd.ExtraData(2).redim(3);
    // Two shear layers against three sounding levels show that the shear codes take their count
    // from the shear data.
    Shear.ShearCount = 2;
    Shear.ShearHgt.redim(2);
    Shear.ShearHgt(1) = 152;
    Analysis.ShearLvl.redim(2);
    Analysis.CAPEmb.redim(1013);
    Analysis.AllPRS(3) = 0;
    // Height-based points have this offset subtracted from their drawing position; pressure levels
    // such as the 800 of code 61 do not.
    GramNow.GramSurfaceOffset = 25;
    struct Case {
        int code;
        long n;
        std::string vertical, unit;
    };
    // Codes of other panels are mixed in: 10 is 9 + 1 and 104 is 3 + 101, and each prepares the
    // profile of its base code.
    const Case cases[] = {
        {1, 3, "Prs", "C"},         {104, 3, "Prs", "K"},   {10, 3, "Hgt", "knots"},
        {23, 3, "Prs", "Kg/m^3"},   {39, 3, "Prs", "g/m^3 "}, {41, 3, "Prs", "Microbars/Second (-Up/+Down)"},
        {36, 2, "Hgt", "windshear"}, {43, 1013, "Cape", "J/kg"}, {46, 3, "Prs", "Ri"},
        {59, 3, "Prs", ""},          {61, 3, "Prs", "m2/s3"}, {63, 3, "Hgt", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PrepareProfile(c.code)) << c.code;
        EXPECT_EQ(GramNow.GramPoints, c.n) << c.code;
        EXPECT_EQ(GramNow.GramValues.ubound(), c.n) << c.code;
        EXPECT_EQ(GramNow.GramVertical_s, c.vertical) << c.code;
        EXPECT_EQ(GramNow.GramUnit_s, c.unit) << c.code;
    }
    // Where the points stand.
    PrepareProfile(61);
    EXPECT_EQ(GramNow.GramLevels(3), 800);
    PrepareProfile(63);
    EXPECT_DOUBLE_EQ(GramNow.GramLevels(3), Scaler(600, "METER", "") - 25.0);
    EXPECT_LT(GramNow.GramLevels(3), GramNow.GramLevels(1));  // higher up, nearer the top
    PrepareProfile(35);
    EXPECT_DOUBLE_EQ(GramNow.GramLevels(1), Scaler(152, "METER", "") - 25.0);
    PrepareProfile(43);
    EXPECT_EQ(GramNow.GramLevels(1013), 1013);
    PrepareProfile(45);
    EXPECT_EQ(GramNow.GramLevels(2), 900);
    EXPECT_EQ(GramNow.GramLevels(3), 0);  // the merged level's own pressure

    // An unknown code and a user column without a level set prepare nothing.
    Snd.ExtraName(3) = "Empty";
    // 69 lies past the last row, 101 and 103 leave 0 and 2 after taking off 101, neither an odd
    // base code, and 65 is user column 3, which has a name but no set.
    for (int code : {0, 69, 101, 103, 169, 65}) {
        EXPECT_FALSE(PrepareProfile(code)) << code;
        EXPECT_EQ(GramNow.GramPoints, 3) << code;
        EXPECT_EQ(GramNow.GramVertical_s, "Prs") << code;
    }
}

TEST_F(GramParametersTest, TitlesShortNamesAndTheDrawnMark) {
    struct Case {
        int code;
        std::string title, shortName;
    };
    Gram.GramTempUnit_s = "F";
    Cfg.WindUnits_s = "KNOTS";
    Snd.ExtraName(1) = "Turb";
    Snd.ExtraUnit(1) = "m2/s3";
    const Case cases[] = {
        {1, "Temperature (\xB0" "F)", "TMP"},
        {102, "Temperature (\xB0" "F)", "TMP"},
        {36, "Wind Shear (kts/1000 feet)", "Shear"},
        {13, "Wind Direction (\xB0)", "DIR"},
        {10, "Wind Speed (knots)", "Speed"},
        {23, "Density (Kg/m\xB3)", "DEN"},
        {47, "Scorer (1/km\xB2)", "LSp"},
        {61, "Turb (m2/s3)", "Turb"},
        {168, "Absolute Humidity (g/m\xB3)", "Abs-Hum"},
    };
    for (const Case& c : cases) {
        DescribeParameter(c.code, 3);
        EXPECT_EQ(GramNow.A_s, c.title) << c.code;
        EXPECT_EQ(Words.MSG, c.shortName) << c.code;
        EXPECT_EQ(GramNow.ParameterId, GramBaseCode(c.code)) << c.code;
        EXPECT_EQ(GramNow.DrawnMark(c.code), 1) << c.code;
    }
    // The mark belongs to the full code: 1 and 102 of this parameter were described above, yet its
    // panel-2 button stays unmarked.
    EXPECT_EQ(GramNow.DrawnMark(2), 0);
    Cfg.WindUnits_s = "M/S";
    Gram.ShearDepth = 300;
    Gram.ShearDepthUnit_s = " meters ";
    DescribeParameter(35, 10);
    EXPECT_EQ(GramNow.A_s, "Wind Shear (m/s/300 meters)");

    // Two points: no title, the short name and the mark as they were.
    Words.MSG = "before";
    // Three points were enough above; with two, only the parameter id still changes and the old
    // title is cleared.
    DescribeParameter(17, 2);
    EXPECT_EQ(GramNow.A_s, "");
    EXPECT_EQ(Words.MSG, "before");
    EXPECT_EQ(GramNow.ParameterId, 17);
    EXPECT_EQ(GramNow.DrawnMark(17), 0);
    // An unknown code keeps the parameter id.
    DescribeParameter(100, 10);
    EXPECT_EQ(GramNow.ParameterId, 17);
    EXPECT_EQ(GramNow.A_s, "");
}

TEST(GramCodes, TheThreeToolbarRowsOfAParameter) {
    // Base codes are odd, 1 to 67: 168 - 101 = 67 is one, 199 - 101 = 98 is not, and a code
    // without a row gives 0.
    const struct {
        int code, base;
    } cases[] = {{1, 1}, {2, 1}, {102, 1}, {67, 67}, {68, 67}, {168, 67}, {36, 35},
                 {0, 0}, {69, 0}, {101, 0}, {103, 0}, {169, 0}, {199, 0}};
    for (const auto& c : cases) EXPECT_EQ(GramBaseCode(c.code), c.base) << c.code;
}

}  // namespace
}  // namespace velt::test
