// The window-state file and the scale values of a resize.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/tests/support/TestSupport.h"
#include "mainwindow/WindowGeometry.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// A window state other than 0 writes nothing and returns false. Reading returns the number of
// values handed over and deletes the file, so a second read returns -1 without calling the
// callback.
TEST(WindowStateFile, WrittenInTheNormalStateOnlyAndReadOnce) {
    test::TempDir dir;
    const std::string folder = dir.path() + "/";
    EXPECT_FALSE(WriteWindowStateFile(folder, 2, 0, 0, 1, 1, 1));
    EXPECT_FALSE(fs::exists(dir.file(kWindowStateFile)));

    ASSERT_TRUE(WriteWindowStateFile(folder, 0, 1200, 900, 12000, 9000, 0.75f));
    EXPECT_EQ(test::ReadAll(dir.file(kWindowStateFile)), "0,1200,900,12000,9000,0.75\r\n");
    std::map<int, double> got;
    EXPECT_EQ(ReadWindowStateFile(folder, [&](int f, double v) { got[f] = v; }), 6);
    EXPECT_EQ(got, (std::map<int, double>{{0, 0}, {1, 1200}, {2, 900}, {3, 12000}, {4, 9000}, {5, 0.75}}));
    EXPECT_FALSE(fs::exists(dir.file(kWindowStateFile)));
    EXPECT_EQ(ReadWindowStateFile(folder, [](int, double) { FAIL(); }), -1);
}

// Values ahead of the bad one are still handed over, so a caller can get a partial restore:
// "0,1200,x,5,5,1" gives fields 0 and 1 and then stops, though the later numbers are readable. An
// empty file returns 0, unlike a missing one, which returns -1.
TEST(WindowStateFile, ADamagedFileEndsAtTheFirstBadValueAndIsDeleted) {
    struct Case {
        const char* text;
        int applied;
    };
    for (const Case& c : {Case{"0,1200,900\r\n", 3}, Case{"0,1200,x,5,5,1\r\n", 2}, Case{"", 0},
                          Case{"0\r\n100\r\n200\r\n300\r\n400\r\n1\r\n", 6},
                          // Numbers that no window can take stop the restore like a text.
                          Case{"0,nan,900,12000,9000,1\r\n", 1}, Case{"0,1200,inf,12000,9000,1\r\n", 2},
                          Case{"0,1200,900,1e300,9000,1\r\n", 3}, Case{"0,1200,900,12000,-9000,1\r\n", 4},
                          Case{"0,1200,900,12000,9000,-inf\r\n", 5}, Case{"0,1200,900,12000,9000,0\r\n", 5},
                          Case{"7,1200,900,12000,9000,1\r\n", 0}, Case{"-nan\r\n", 0},
                          Case{"2,-1e7,1e7,0,1e7,100\r\n", 6}}) {
        SCOPED_TRACE(c.text);
        test::TempDir dir;
        dir.write(kWindowStateFile, c.text);
        int calls = 0;
        // The callback compares the field number with a running count, so fields must arrive as 0,
        // 1, 2 and so on without a gap.
        EXPECT_EQ(ReadWindowStateFile(dir.path() + "/", [&](int f, double) { EXPECT_EQ(f, calls++); }), c.applied);
        EXPECT_EQ(calls, c.applied);
        EXPECT_FALSE(fs::exists(dir.file(kWindowStateFile)));
    }
}

TEST(ResizeScale, RatiosAndFontRatio) {
    // A 1288 x 960 pixel surface at 15 twips a pixel.
    const DrawRatios r = DrawingRatios(1288 * 15.0, 960 * 15.0, 15, 15);
    EXPECT_FLOAT_EQ(r.x, 0.2f);
    EXPECT_FLOAT_EQ(r.y, 0.2f);

    float stretch = 1.4f;
    // With "Right" at an unchanged size the ratio is 0.5 * 4/3, about 0.667, and the stretch
    // passed by reference is set back to 1. "Wide" gives 0.4 * 1.2 = 0.48 and leaves the stretch
    // at 1.4.
    EXPECT_FLOAT_EQ(NormalResizeFontRatio(10000, 8000, 10000, 8000, "Right", 1, stretch), 0.5f * (1 + 1.0f / 3));
    EXPECT_FLOAT_EQ(stretch, 1);
    stretch = 1.4f;
    EXPECT_FLOAT_EQ(NormalResizeFontRatio(10000, 8000, 10000, 8000, "Wide", 1, stretch), 0.4f * (1 + 1.0f / 5));
    EXPECT_FLOAT_EQ(stretch, 1.4f);
    // "Right" on a surface twice as wide as the reference takes the 0.4 and 1/5 form seen for
    // "Wide": 0.4 * 2.2 = 0.88.
    EXPECT_FLOAT_EQ(NormalResizeFontRatio(20000, 8000, 10000, 8000, "Right", 2, stretch), 0.4f * (2 + 1.0f / 5));
}

}  // namespace
}  // namespace velt
