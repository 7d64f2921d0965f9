/*
 * Checks by table how single five-character groups become numbers: wind, temperature with dew
 * point, plain values and section markers.
 */
#include <gtest/gtest.h>

#include "decoders/CodedValues.h"

namespace velt::coded {
namespace {

// 27620 splits into 276 and 20: the direction drops to 275 and the odd 1 adds a hundred, giving
// 120. With the factor, 20 m/s is 38.9 knots, rounded to 39.
TEST(CodedValues, WindGroups) {
    struct Case {
        const char* group;
        float factor;
        long dir, spd;
    } cases[] = {
        {"27620", 1.0f, 275, 120},       // hundreds of knots in the third digit
        {"27020", kMpsToKnots, 270, 39}, // metres per second
        {"27010", kMpsToKnots, 270, 19},
        {"11507", 1.0f, 115, 7},
        {"/////", 1.0f, 0, 0},
        {"00000", 1.0f, 0, 0},
    };
    for (const auto& c : cases) {
        const Wind w = DecodeWind(c.group, c.factor);
        EXPECT_EQ(w.dir, c.dir) << c.group;
        EXPECT_EQ(w.spd, c.spd) << c.group;
    }
}

// An odd tenths digit means below zero, so 123 is -12.3. In 25679 the depression is 79 - 50 = 29
// degrees, and 25.6 - 29 = -3.4.
TEST(CodedValues, TemperatureGroups) {
    struct Case {
        const char* group;
        float tmp, dpt;
    } cases[] = {
        {"25679", 25.6f, -3.4f},   // depression above 50: whole degrees
        {"52563", -52.5f, -65.5f},
        {"123//", -12.3f, 999.9f},
        {"24008", 24.0f, 23.2f},   // depression in tenths
    };
    for (const auto& c : cases) {
        const Temperature t = DecodeTemperature(c.group);
        EXPECT_NEAR(t.tmp, c.tmp, 1e-4) << c.group;
        EXPECT_NEAR(t.dpt, c.dpt, 1e-4) << c.group;
    }
}

TEST(CodedValues, ValuesAndMarkers) {
    EXPECT_EQ(Value("27/"), 27);
    // Slashes read as 0, so Value alone cannot tell a missing group from a zero.
    EXPECT_EQ(Value("/////"), 0);
    EXPECT_EQ(ValueAt("1E234", 1, 3), 1);  // a letter ends the digits, never an exponent
    EXPECT_TRUE(StrictMarker("21212"));
    EXPECT_TRUE(StrictMarker("00000"));
    EXPECT_TRUE(MarkerPattern("21232"));
    EXPECT_FALSE(StrictMarker("21232"));
    EXPECT_FALSE(MarkerPattern("88226"));
}

}  // namespace
}  // namespace velt::coded
