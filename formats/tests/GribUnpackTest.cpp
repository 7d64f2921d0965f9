// The packed data of GRIB fields: the bit reader and its step-over, the two float forms of the
// reference value, the scaling of a packed value, the edition-1 bit map and the walk that reads
// only the target points.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/BitStrings.h"
#include "formats/GribState.h"
#include "formats/GribUnpack.h"
#include "formats/GridArrays.h"
#include "formats/tests/GribFixtures.h"

namespace velt::grib {
namespace {

using test::Be;
using test::GribTest;

// IBMfloat and BitsToSingle take their 32 bits as a string, so each test word passes through here
// first.
std::string Bits(uint64_t value) { return BytesToBits(Be(value, 4)); }

using GribPacked = GribTest;

TEST_F(GribPacked, NextValueAndItsStepOver) {
    struct Case {
        std::string bytes;
        int nbits, bitPos;
        double value;
        int bitPosAfter, advance;
    };
    // Bit positions count from 0 at the top of a byte. The sum bitPos + nbits, split by 8, gives
    // the bytes to advance and the new bit position: 3 + 17 = 20 is 2 bytes and bit 4, while 4 +
    // 12 = 16 ends on a boundary and leaves bit 0. That first case takes the low half of AB and
    // all of CD, 0xBCD.
    const Case cases[] = {
        {"\xAB\xCD", 12, 4, 0xBCD, 0, 2},
        {"\x42", 8, 0, 0x42, 0, 1},
        {"\x03\x80", 3, 6, 7, 1, 1},       // across a byte boundary
        {"\xFF\xFF\xFF", 17, 3, 0x1FFFF, 4, 2},
        {"", 0, 5, 0, 5, 0},               // no bits: nothing read, the value is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nbits);
        Grib = ReaderState{};
        // DataPtr counts bytes from 1, so the filler is byte 1 and the case's own bytes start at
        // 2.
        Grib.Bytes = "x" + c.bytes;
        Grib.DataPtr = 2;
        Grib.GRIBnbits = static_cast<int16_t>(c.nbits);
        Grib.GRIBbitPos = static_cast<int16_t>(c.bitPos);
        EXPECT_EQ(NextGRIBvalue(), c.value);
        EXPECT_EQ(Grib.GRIBbitPos, c.bitPosAfter);
        EXPECT_EQ(Grib.DataPtr, 2 + c.advance);
        // The step-over starts from the same place and must end where the read did; one bit off
        // would shift every value after it.
        Grib.DataPtr = 2;
        Grib.GRIBbitPos = static_cast<int16_t>(c.bitPos);
        SkipGRIBvalue();
        EXPECT_EQ(Grib.GRIBbitPos, c.bitPosAfter);
        EXPECT_EQ(Grib.DataPtr, 2 + c.advance);
    }
}

TEST(GribFloats, IbmAndIeeeSingle) {
    // The same 32 bits read both ways.
    struct Case {
        uint32_t word;
        float ibm, ieee;
    };
    // 0x42640000 as IBM: exponent 0x42 - 64 = 2 and fraction 0x640000 / 2^24 = 0.390625, so
    // 0.390625 * 16^2 = 100. As IEEE: exponent 132 - 127 = 5 and mantissa 1.78125, so 1.78125 * 32
    // = 57. The IBM reading of 0x007FFFFF, about 16^-64 / 2, is too small for a single and is
    // expected as 0.
    const Case cases[] = {
        {0x42640000, 100.0f, 57.0f},
        {0xC2640000, -100.0f, -57.0f},
        {0x00000000, 0.0f, 0.0f},
        {0x41100000, 1.0f, 9.0f},
        {0x41200000, 2.0f, 10.0f},
        {0xC0000000, 0.0f, -2.0f},
        {0x3F800000, 1.0f / 32, 1.0f},
        {0x007FFFFF, 0.0f, 0.0f},  // IEEE exponent field 0: zero whatever the fraction
        {0x3E200000, 1.0f / 2048, 0.15625f},
        {0x44A00000, 40960.0f, 1280.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IBMfloat(Bits(c.word)), c.ibm);
        EXPECT_EQ(BitsToSingle(Bits(c.word)), c.ieee);
    }
}

TEST_F(GribPacked, ScaledValues) {
    struct Case {
        float R;
        double E, D, x, value;
    };
    // The value is (R + x * 2^E) / 10^D: (2500 + 100 / 4) / 10 = 252.5. A negative D multiplies,
    // so 101325 becomes 1013250.
    const Case cases[] = {
        {2500, -2, 1, 100, 252.5},
        {10, -2, 1, 8, 1.2f},
        {0, 0, 0, 0, 0},
        {-5, 1, 0, 3, 1},
        {101325, 0, -1, 0, 1013250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Grib.RefValue = c.R;
        Grib.BinScaleE = c.E;
        Grib.DecScaleD = c.D;
        EXPECT_EQ(ScaledValue(c.x), static_cast<float>(c.value));
    }
}

// A 3 x 2 grid whose bit map byte B4 (1 0 1 1 0 1, then 2 padding bits) leaves points (2,1)
// and (2,2) without values.
std::string BitMapSection(uint64_t predefined = 0) { return Be(7, 3) + Be(2, 1) + Be(predefined, 2) + "\xB4"; }

void GridOf3By2() {
    Grib.gLons = 3;
    Grib.gLats = 2;
}

TEST_F(GribPacked, BitMapOfEditionOne) {
    GridOf3By2();
    Grib.Bytes = "x" + BitMapSection() + "7777";
    // Unlike DataPtr, SecPtr is the number of bytes before the section: 1 for the filler, and 1 +
    // 7 = 8 once the section is passed.
    Grib.SecPtr = 1;
    GRIB1BMS();
    ASSERT_EQ(Grib.GRIBstatus_s, "");
    const int expected[2][3] = {{1, 0, 1}, {1, 0, 1}};
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Grids.BitMap2D(i, j), expected[j - 1][i - 1]) << i << "," << j;
    EXPECT_EQ(Grib.BitMapDone, -1);
    EXPECT_EQ(Grib.SecPtr, 8);
}

TEST_F(GribPacked, BitMapReadOncePerRun) {
    struct Case {
        const char* what;
        int16_t dtgScan, skip, done, gen;
    };
    // Each case sets a single flag to -1, which alone must keep the map from being read. The
    // section's length still counts, or the next section would be looked for in the wrong place.
    const Case cases[] = {
        {"DTG pass", -1, 0, 0, 0},
        {"field passed over", 0, -1, 0, 0},
        {"already read", 0, 0, -1, 0},
        {"generation run", 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        // A map left allocated by an earlier case would spoil the allocation check below.
        Grids = GridStore{};
        GridOf3By2();
        Grib.Bytes = "x" + BitMapSection() + "7777";
        Grib.SecPtr = 1;
        Grib.DTGscan = c.dtgScan;
        Grib.SkipField = c.skip;
        Grib.BitMapDone = c.done;
        Grib.Gen = c.gen;
        GRIB1BMS();
        EXPECT_FALSE(Grids.BitMap2D.allocated());
        EXPECT_EQ(Grib.SecPtr, 8);  // stepped over
    }
}

TEST_F(GribPacked, PredefinedBitMapRefused) {
    GridOf3By2();
    // A nonzero number names a predefined map instead of one carried in the section. The reader
    // stops with an error and leaves SecPtr on the section.
    Grib.Bytes = "x" + BitMapSection(5) + "7777";
    Grib.GRIBfile_s = "model.grb";
    Grib.SecPtr = 1;
    GRIB1BMS();
    EXPECT_EQ(Grib.GRIBstatus_s, "error");
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Grid contains an unknown Bit Map definition.\r\n\r\nContact NIV for assistance."});
    EXPECT_EQ(Titles(), std::vector<std::string>{"model.grb  [problem]"});
    EXPECT_EQ(Grib.SecPtr, 1);
}

// With the bit map above and 8 bits a value, the four packed bytes belong to (1,1), (3,1),
// (1,2) and (3,2) in that order; a target point without a value gets none.
TEST_F(GribPacked, WalkReadsOnlyTheTargetPoints) {
    // A pick is (column, row) counted from 1, so {0, 0} matches no grid point. The keys of values
    // are GridPick rows: in the second case row 1 names a point without a value, and row 2 gets
    // the fourth packed byte, 0x28 = 40.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> picks;
        std::map<int, double> values;
    };
    const Case cases[] = {
        {"corners with values", {{1, 1}, {3, 1}, {1, 2}, {3, 2}}, {{1, 10}, {2, 20}, {3, 30}, {4, 40}}},
        {"a point without a value", {{2, 1}, {3, 2}, {0, 0}, {0, 0}}, {{2, 40}}},
        {"the first row naming a point wins", {{1, 2}, {1, 2}, {0, 0}, {0, 0}}, {{1, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        Grids = GridStore{};
        GridOf3By2();
        Grib.Bytes = "x" + BitMapSection();
        Grib.SecPtr = 1;
        // The walk needs the map in place first, to know which points have a packed value.
        GRIB1BMS();
        Grib.Bytes += std::string("\x0A\x14\x1E\x28", 4);
        // One filler byte and 7 section bytes come first, so the packed values start at byte 9.
        Grib.DataPtr = 9;
        Grib.GRIBbitPos = 0;
        Grib.GRIBnbits = 8;
        Grids.GridPick.redim(4, 2);
        for (int k = 1; k <= 4; ++k) {
            Grids.GridPick(k, 1) = static_cast<float>(c.picks[k - 1].first);
            Grids.GridPick(k, 2) = static_cast<float>(c.picks[k - 1].second);
        }
        std::map<int, double> got;
        WalkTargetPoints([&](int point, double x) { got[point] = x; });
        EXPECT_EQ(got, c.values);
        // Values of points nobody picked are stepped over too, so the end is 9 + 4 whatever the
        // picks.
        EXPECT_EQ(Grib.DataPtr, 13);  // past all four values
    }
}

}  // namespace
}  // namespace velt::grib
