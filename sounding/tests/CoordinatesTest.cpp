/*
 * Checks that packed coordinates, whose decimals hold minutes and seconds, become text parts,
 * decimal degrees and degree strings, and that the parts lead back to the same packed number. The
 * functions share the global Snd, so order matters: ParseLatLon or MinSec leaves the text parts
 * that ParseUnLatLon then packs. The padding helpers at the end use no shared state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ProgramState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"

using namespace velt;

namespace {
class CoordinatesTest : public ::testing::Test {
protected:
    // Snd and System are globals that outlive a test; without the reset a DecimalComma of -1 would
    // reach the next one.
    void TearDown() override {
        Snd = {};
        System = {};
    }
};
using Parts = std::array<std::string, 3>;
}  // namespace

TEST_F(CoordinatesTest, PackedPositionsBecomeTextAndDecimalDegrees) {
    // The packed 45.0734 reads as 45 degrees, 07 minutes, 34 seconds, so latDM is 45 + (7 +
    // 34/60)/60 = 45.1261. Degrees are padded with blanks, to two places for latitude and three
    // for longitude; minutes and seconds are padded with zeros.
    struct Case {
        float packedLat, packedLon;
        Parts lat, lon;
        double latDM, lonDM;
        const char* latDMS;
        const char* lonDMS;
    } cases[] = {
        // 45.5 is 45 degrees 50 minutes, not 45 degrees 30.
        {45.5f, 5.15f, {"45", "50", "00"}, {"  5", "15", "00"}, 45.0 + 50.0 / 60, 5.25, "45\xB0" "50'00\"", "  5\xB0" "15'00\""},
        {45.0734f, 122.3015f, {"45", "07", "34"}, {"122", "30", "15"}, 45 + (7 + 34 / 60.0) / 60, 122 + (30 + 15 / 60.0) / 60,
         "45\xB0" "07'34\"", "122\xB0" "30'15\""},
        {45.0f, 0.0f, {"45", "00", "00"}, {"  0", "00", "00"}, 45.0, 0.0, "45\xB0" "00'00\"", "  0\xB0" "00'00\""},
        {0.3f, 89.0101f, {" 0", "30", "00"}, {" 89", "01", "01"}, 0.5, 89 + (1 + 1 / 60.0) / 60, " 0\xB0" "30'00\"",
         " 89\xB0" "01'01\""},
        {9.2356f, 179.5959f, {" 9", "23", "56"}, {"179", "59", "59"}, 9 + (23 + 56 / 60.0) / 60, 179 + (59 + 59 / 60.0) / 60,
         " 9\xB0" "23'56\"", "179\xB0" "59'59\""},
    };
    // The packed number is rebuilt from text, so both decimal comma settings must give the same
    // result.
    for (int16_t comma : {int16_t(0), int16_t(-1)}) {
        System.DecimalComma = comma;
        for (const auto& c : cases) {
            Snd.Latitude = c.packedLat;
            Snd.Longitude = c.packedLon;
            ParseLatLon();
            EXPECT_EQ(Snd.LatText, c.lat) << c.packedLat;
            EXPECT_EQ(Snd.LonText, c.lon) << c.packedLon;
            EXPECT_NEAR(Snd.LatDM, c.latDM, 1e-9) << c.packedLat;
            EXPECT_NEAR(Snd.LonDM, c.lonDM, 1e-9) << c.packedLon;
            EXPECT_EQ(Snd.LatDMS, c.latDMS) << c.packedLat;
            EXPECT_EQ(Snd.LonDMS, c.lonDMS) << c.packedLon;
            // Writers rebuild the packed numbers from the text parts: the same values.
            Snd.Latitude = Snd.Longitude = -1;
            // The -1 stored just before occurs in no case, so a call that wrote nothing would fail
            // the comparisons below.
            ParseUnLatLon();
            // Compared exactly, not with a tolerance: the parts 45, 07 and 34 must give the very
            // float of 45.0734f.
            EXPECT_EQ(Snd.Latitude, c.packedLat) << "comma " << comma;
            EXPECT_EQ(Snd.Longitude, c.packedLon) << "comma " << comma;
        }
    }
    // Packing leaves the decimal degrees of the last case alone: 9 + (23 + 56/60)/60 = 9.3989.
    EXPECT_NEAR(Snd.LatDM, 9.3989, 1e-4);
}

TEST_F(CoordinatesTest, SecondsAndMinutesCarryOver) {
    struct Case {
        int16_t which;
        double value;
        const char* text;
    } cases[] = {
        {kLatitude, 45 + 50.0 / 60, "45\xB0" "50'00\""},
        {kLongitude, 5.25, "  5\xB0" "15'00\""},
        // 59'59.6" rounds to 60 seconds, the minutes to 60: the next whole degree.
        {kLatitude, 10 + 59.0 / 60 + 59.6 / 3600, "11\xB0" "00'00\""},
        {kLongitude, 99 + 59.0 / 60 + 59.6 / 3600, "100\xB0" "00'00\""},
        // 20'59.7" shows as the next minute.
        {kLatitude, 45 + 20.0 / 60 + 59.7 / 3600, "45\xB0" "21'00\""},
        {kLatitude, 45 + 20.0 / 60 + 59.4 / 3600, "45\xB0" "20'59\""},
    };
    for (const auto& c : cases) EXPECT_EQ(MinSec(c.which, c.value), c.text) << c.value;
    // Called again for its side effect: the carried value must also land in Snd.LatText, or
    // ParseUnLatLon would pack 10 degrees instead of 11.
    MinSec(kLatitude, 10 + 59.0 / 60 + 59.6 / 3600);
    EXPECT_EQ(Snd.LatText, (Parts{"11", "00", "00"}));
    ParseUnLatLon();
    EXPECT_EQ(Snd.Latitude, 11.0f);
}

TEST_F(CoordinatesTest, FixedWidthNumberText) {
    EXPECT_EQ(Spacer(5, 2), "05");
    EXPECT_EQ(Spacer(0, 2), "00");
    EXPECT_EQ(Spacer(59, 2), "59");
    EXPECT_EQ(Spacer(7, 4), "0007");
    // The width is a minimum: a longer number is not cut.
    EXPECT_EQ(Spacer(123, 2), "123");
    EXPECT_EQ(Spacex("  12", 5), "   12");
    EXPECT_EQ(Spacex(3.5, 6), "   3.5");
    // The sign counts towards the width, and a whole float prints without decimals.
    EXPECT_EQ(Spacex(-40.0f, 4), " -40");
    EXPECT_EQ(Spacex("abcdef", 3), "abcdef");
}
