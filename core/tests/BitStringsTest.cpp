// Bit strings: bytes to bits, bits to numbers and characters, numbers to bits.

#include <gtest/gtest.h>

#include <string>

#include "core/BitStrings.h"
#include "core/ProgramState.h"

namespace velt {
namespace {

TEST(BitStringsTest, BytesBecomeEightBitsEachMostSignificantFirst) {
    EXPECT_EQ(BytesToBits(std::string("\x42\x00", 2)), "0100001000000000");
    EXPECT_EQ(BytesToBits("\xff"), "11111111");
    EXPECT_EQ(BytesToBits(""), "");
}

TEST(BitStringsTest, BitsToNumberTakesTheSliceAndReportsANonDigit) {
    struct Case {
        const char* bits;
        long start, length;
        double value;
        const char* error;
    } cases[] = {
        {"1 0000 0001", 0, 0, 257, ""},  // blanks removed, the whole text
        {"11110000", 1, 4, 15, ""},
        {"11110000", 5, 4, 0, ""},
        {"11110000", 7, 5, 0, ""},       // shorter where the text ends
        {"11110011", 7, 5, 3, ""},
        {"1111", 9, 2, 0, ""},           // past the end: empty
        {"101", 0, 4, 5, ""},            // a length without a start: the whole text
        {"", 0, 0, 0, ""},
        {"10a1", 0, 0, 0, "error"},
        {"11111111111111111111111111111111111111111111111111111", 0, 0, 9007199254740991.0, ""},  // 53 bits, exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        Words.ErrorMSG = "stale";
        EXPECT_EQ(BitsToNumber(c.bits, c.start, c.length), c.value);
        EXPECT_EQ(Words.ErrorMSG, c.error);
    }
}

TEST(BitStringsTest, NumberToBitsKeepsTheLowBitsAndWritesMissingForANegativeValue) {
    struct Case {
        double value;
        long width;
        const char* bits;
    } cases[] = {
        {5, 3, "101"}, {5, 2, "01"}, {300, 8, "00101100"}, {0, 4, "0000"}, {7, 0, ""}, {-1, 4, "1111"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberToBits(c.value, c.width), c.bits) << c.value << " in " << c.width;
}

TEST(BitStringsTest, BitsToCharsTakesWholeGroupsOfEight) {
    EXPECT_EQ(BitsToChars("0100000101000010111"), "AB");
    EXPECT_EQ(BitsToChars("xx00000101000010", 0, 0), std::string("\0B", 2));
    EXPECT_EQ(BitsToChars("1111" "01000001" "0100", 5, 8), "A");
}

}  // namespace
}  // namespace velt
