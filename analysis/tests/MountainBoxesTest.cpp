/*
 * Checks the conversion of mountain data between text boxes and a stored block kept in feet and
 * nautical miles. Texts go through ReadMountainBoxes, which converts, rounds and range-checks them
 * and reports the first box it rejects; FillMountainBoxes takes a stored block back to texts in
 * the chosen units. The box numbers 1 to 7 tie the read result, the texts and the hints together.
 * The calls take their units as arguments, so the tests need no shared state.
 */
#include "analysis/MountainBoxes.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

// Element 0 stays blank so that the array index equals the box number: 1 to 3 for the first
// mountain, 4 to 6 for the second, 7 for the distance. `failed` uses the same numbers, with 0 for
// an accepted set.
MountainBoxTexts Boxes(const char* h1, const char* w1, const char* a1, const char* h2 = "0", const char* w2 = "0",
                       const char* a2 = "0", const char* d = "0") {
    return {"", h1, w1, a1, h2, w2, a2, d};
}

// Conversions and ranges of one value at a time; the other boxes hold valid values.
TEST(MountainBoxes, ReadingConvertsToFeetAndNauticalMilesAndChecksTheRanges) {
    // Heights must be checked before they are narrowed to int16_t: 70000 would wrap to 4464 and
    // pass as a valid height. The distance is rounded to whole nautical miles, so 3 km (1.62 nm)
    // is stored as 2 and 1 km (0.54 nm) as 1.
    struct Case {
        MountainBoxTexts boxes;
        int mountains;
        const char *heightUnit, *distUnit;
        int failed;
        int16_t height1;
        float halfWidth1;
        float distance;
    } cases[] = {
        {Boxes("31", "5", "0"), 1, "meters", "nm", 0, 102, 5, 0},       // 31 m is 101.7 ft
        {Boxes("9760", "5", "0"), 1, "meters", "nm", 1, 0, 0, 0},       // 32021 ft
        {Boxes("9000", "0.05", "0"), 1, "feet", "nm", 2, 0, 0, 0},
        {Boxes("9000", "50", "0"), 1, "feet", "nm", 0, 9000, 50, 0},
        {Boxes("9000", "0.2", "0"), 1, "feet", "mi", 0, 9000, 0.2f, 0}, // 0.1736782 to one decimal
        {Boxes("9000", "5", "361"), 1, "feet", "nm", 3, 0, 0, 0},
        {Boxes("9000", "5", "360"), 1, "feet", "nm", 0, 9000, 5, 0},
        {Boxes("99", "5", "0"), 1, "feet", "nm", 1, 0, 0, 0},
        {Boxes("32000", "5", "0"), 1, "feet", "nm", 0, 32000, 5, 0},
        {Boxes("70000", "5", "0"), 1, "feet", "nm", 1, 0, 0, 0},        // beyond 16 bits
        {Boxes("20000", "5", "0"), 1, "meters", "nm", 1, 0, 0, 0},      // 65617 ft
        {Boxes("9000", "5", "0", "8000", "4", "90", "3"), 2, "feet", "km", 0, 9000, 2.7f, 2},  // 1.62 nm
        {Boxes("9000", "5", "0", "8000", "4", "90", "1"), 2, "feet", "km", 0, 9000, 2.7f, 1},
        {Boxes("9000", "5", "0", "8000", "4", "90", "0"), 2, "feet", "nm", 7, 0, 0, 0},
        {Boxes("9000", "5", "0", "8000", "4", "90", "501"), 2, "feet", "nm", 7, 0, 0, 0},
        {Boxes("9000", "5", "0", "50", "4", "90", "10"), 2, "feet", "nm", 4, 0, 0, 0},
        {Boxes("9000", "5", "0", "8000", "0", "90", "10"), 2, "feet", "nm", 5, 0, 0, 0},
        {Boxes("9000", "5", "0", "8000", "4", "-1", "10"), 2, "feet", "nm", 6, 0, 0, 0},
        // One mountain: the second mountain and the distance are not checked, but stored.
        {Boxes("9000", "5", "0", "50", "0", "999", "0"), 1, "feet", "nm", 0, 9000, 5, 0},
    };
    for (const Case& c : cases) {
        const MountainBoxRead r = ReadMountainBoxes(c.boxes, c.mountains, c.heightUnit, c.distUnit);
        const std::string what = c.boxes[1] + " " + c.boxes[2] + " " + c.boxes[3] + " " + c.boxes[7] + " " + c.distUnit;
        EXPECT_EQ(r.failed, c.failed) << what;
        // A rejected row promises only the box number; the zeros in its value columns are fillers.
        if (c.failed) continue;
        EXPECT_EQ(r.values.Height1, c.height1) << what;
        EXPECT_FLOAT_EQ(r.values.HalfWidth1, c.halfWidth1) << what;
        EXPECT_FLOAT_EQ(r.values.Distance, c.distance) << what;
    }
    const MountainBoxRead one = ReadMountainBoxes(Boxes("9000", "5", "0", "50", "0", "999", "7"), 1, "feet", "nm");
    EXPECT_EQ(one.values.Height2, 50);
    EXPECT_EQ(one.values.Axis2, 999);
    EXPECT_FLOAT_EQ(one.values.Distance, 7);
}

TEST(MountainBoxes, TheBoxesShowTheStoredBlockInTheDisplayUnits) {
    // The block's order differs from the boxes': the distance, 3, is the fourth member but appears
    // in box 7, after the second mountain's values.
    const MountainData m{9000, 10, 45, 3, 8000, 2.5f, 90};
    const MountainBoxTexts nm = FillMountainBoxes(m, "feet", "nm");
    EXPECT_EQ(nm[1], "9000");
    EXPECT_EQ(nm[2], "10");
    EXPECT_EQ(nm[3], "45");
    EXPECT_EQ(nm[5], "2.5");
    EXPECT_EQ(nm[7], "3");
    const MountainBoxTexts km = FillMountainBoxes(m, "meters", "km");
    EXPECT_EQ(km[1], "2743");  // 2743.2 m
    EXPECT_EQ(km[2], "18.5");
    EXPECT_EQ(km[7], "5.6");
    EXPECT_EQ(FillMountainBoxes(m, "feet", "mi")[2], "11.5");
    EXPECT_EQ(MountainUnitsLine("feet", "nm"), "  (feet)             (nm)               (deg) ");
    EXPECT_EQ(MountainUnitsLine("meters", "km"), " (meters)            (km)              (deg) ");
}

TEST(MountainBoxes, OnlyAHeightBelowTheStationIsWarned) {
    EXPECT_EQ(StationElevationWarning(300, 345, "meters"),
              "Mountain height must be greater than the 345 m sounding station elevation.");
    EXPECT_EQ(StationElevationWarning(1000, 1132, "feet"),
              "Mountain height must be greater than the 1132 ft sounding station elevation.");
    EXPECT_EQ(StationElevationWarning(345, 345, "meters"), "");
    // Zero gives no warning although it lies below the station, unlike 300 in the first check.
    EXPECT_EQ(StationElevationWarning(0, 345, "meters"), "");
    EXPECT_EQ(MountainBoxHint(7, "feet", "km"), "Enter the distance between mountain ridges.\rDistance range:  2 - 900 km.");
}

}  // namespace
}  // namespace velt
