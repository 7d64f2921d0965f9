/*
 * Checks the Visual Basic functions that the program's arithmetic and text handling rest on, above
 * all where they differ from their C++ counterparts. Tables pair an input with its expected
 * result, and ErrorOf turns a raised runtime error into its number. Rounding differs by function,
 * so one cannot stand in for another: 16.5 becomes 16 through CInt but 17 through Format.
 */
#include <gtest/gtest.h>

#include "core/tests/support/TestSupport.h"

#include <cmath>

#include "core/Vb.h"

using namespace vb;

using velt::test::ErrorOf;

TEST(VbRounding, WholeNumbersRoundHalvesToEven) {
    struct Case { double in; int out; } cases[] = {
        {9000.5, 9000}, {7.5, 8}, {25.5, 26}, {16.5, 16}, {17.5, 18}, {12.5, 12}, {-2.5, -2},
        {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.4, 0}, {32767.4, 32767}, {-32768.0, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(RoundEven(1250.0 / 100.0), 12.0);  // a cloud base of 1250 ft is stored as 12
}

TEST(VbRounding, IntFloorsAndFixTruncates) {
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
    EXPECT_EQ(Int(2.9), 2.0);
    EXPECT_EQ(Fix(2.9), 2.0);
    // Round settles halves to the even digit at the given place: 2.345 goes down to 2.34, 2.355 up
    // to 2.36.
    EXPECT_EQ(Round(2.345, 2), 2.34);
    EXPECT_EQ(Round(2.355, 2), 2.36);
}

TEST(VbRounding, OutOfRangeWholeNumberIsOverflow) {
    // The range applies to the rounded value, so 32767.4 still fits as 32767 while 32767.5 does
    // not.
    EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), 6);  // rounds to 32768
    EXPECT_EQ(ErrorOf([] { CInt(-40000); }), 6);
    EXPECT_EQ(ErrorOf([] { CLng(3e9); }), 6);
    // NaN needs its own care: every ordered comparison with it is false, so a test for too small
    // or too large alone would let it through.
    EXPECT_EQ(ErrorOf([] { CInt(std::nan("")); }), 6);
    EXPECT_EQ(ErrorOf([] { CSng(1e300); }), 6);
}

TEST(VbFormat, MasksRoundHalvesAwayFromZero) {
    struct Case { double in; const char* mask; const char* out; } cases[] = {
        {-21.3749, "0.00", "-21.37"},
        {17.5, "0", "18"},
        {16.5, "0", "17"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.05, "0.0", "0.1"},
        {-0.05, "0.0", "-0.1"},
        {5.0, "##0.0", "5.0"},
        {1234.56, "###0.0", "1234.6"},
        {12345.6, "###0.0", "12345.6"},  // digits beyond the placeholders are kept
        {7.0, "00", "07"},
        {3.14159, "0.0000", "3.1416"},
        {0.5, "#.00", ".50"},
        {0.0, "#", ""},
        {0.123, ".000", ".123"},
        {5.0, "+0; -0", "+5"},
        {-5.0, "+0; -0", " -5"},
        {0.0, "+0; -0", "+0"},
        {1234567.0, "#,##0", "1,234,567"},
        {5.25, " 0.0", " 5.3"},
        {0.25, "0%", "25%"},
        {2.0, "0.######", "2."},
        {2.125, "0.######", "2.125"},
        {998.4999, "0", "998"},
        {-0.04, "0.0", "-0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.in, c.mask), c.out) << c.in << " with " << c.mask;
}

TEST(VbFormat, FloatsUseTheirSevenDigits) {
    // 2.675f is 2.67499995... in binary; as a 32-bit value it reads 2.675 and rounds up.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(999.9f, "0.0"), "999.9");
    EXPECT_EQ(Format(-21.3749f, "0.00"), "-21.37");
    EXPECT_EQ(Format(static_cast<int16_t>(42), "00000"), "00042");
}

// Str keeps a place for the sign, so numbers that are not negative begin with a blank; CStr adds
// none. A float is written with at most seven digits, which turns 12345678 into 1.234568E+07.
TEST(VbText, StrAndCStr) {
    struct Case { double in; const char* str; } cases[] = {
        {5, " 5"}, {-5, "-5"}, {0, " 0"}, {0.5, " .5"}, {-0.25, "-.25"}, {1013.25, " 1013.25"},
        {0.00001, " 1E-05"}, {0.0001, " .0001"}, {1e15, " 1E+15"}, {123456789012345.0, " 123456789012345"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.in), c.str) << c.in;
    EXPECT_EQ(Str(999.9f), " 999.9");
    EXPECT_EQ(Str(0.1f), " .1");
    EXPECT_EQ(Str(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(Str(static_cast<int16_t>(-3)), "-3");
    EXPECT_EQ(CStr(7), "7");
    EXPECT_EQ(CStr(2.5), "2.5");
}

// Val skips blanks, tabs and line feeds even between digits but stops at a carriage return: "1\n2"
// reads as 12, "1\r2" as 1. Four hex digits are a signed 16-bit value, so &HFFFF is -1.
TEST(VbText, ValReadsTheLeadingNumber) {
    struct Case { const char* in; double out; } cases[] = {
        {"  -5.5abc", -5.5}, {"", 0}, {"abc", 0}, {".5", 0.5}, {"1 2 3", 123}, {"1,234", 1},
        {"1e3", 1000}, {"2D2", 200}, {"&HFF", 255}, {"&HFFFF", -1}, {"&O17", 15}, {"+7", 7},
        {"12.5.6", 12.5}, {"1e", 1}, {"\t42\n", 42},
        {"1\r2", 1}, {"1\n2", 12}, {"\r5", 0}, {" 7\r\n", 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.out) << c.in;
    EXPECT_TRUE(IsNumeric(" 12.5 "));
    EXPECT_TRUE(IsNumeric("-1E-3"));
    EXPECT_FALSE(IsNumeric("12a"));
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("."));
    // Text that is no number raises an error here, where Val would quietly give 0.
    EXPECT_EQ(ErrorOf([] { CDbl("N/A"); }), 13);
}

// Positions count from 1, which leaves 0 free to mean not found. Reaching past the end gives empty
// text or 0, but a start of 0 or a negative length is error 5.
TEST(VbText, MidLeftRightInStrAtTheEnds) {
    EXPECT_EQ(Mid("ABCDE", 1, 2), "AB");
    EXPECT_EQ(Mid("ABCDE", 5, 3), "E");
    EXPECT_EQ(Mid("ABCDE", 6, 1), "");
    EXPECT_EQ(Mid("ABCDE", 3), "CDE");
    EXPECT_EQ(Mid("ABCDE", 2, 0), "");
    EXPECT_EQ(ErrorOf([] { Mid("ABC", 0, 1); }), 5);
    EXPECT_EQ(Left("ABC", 5), "ABC");
    EXPECT_EQ(Right("ABC", 2), "BC");
    EXPECT_EQ(Right("ABC", 9), "ABC");
    EXPECT_EQ(ErrorOf([] { Left("ABC", -1); }), 5);
    EXPECT_EQ(InStr("ABCABC", "C"), 3);
    EXPECT_EQ(InStr(4, "ABCABC", "C"), 6);
    EXPECT_EQ(InStr(7, "ABCABC", "C"), 0);
    EXPECT_EQ(InStr("ABC", "ABC"), 1);
    EXPECT_EQ(InStr("ABC", "D"), 0);
    EXPECT_EQ(InStr("ABC", ""), 1);
    EXPECT_EQ(InStr("", "A"), 0);
    EXPECT_EQ(ErrorOf([] { InStr(0, "ABC", "A"); }), 5);
    EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // blanks only
    // Case changes work on single bytes, E9 to C9, not on UTF-8 letters.
    EXPECT_EQ(UCase("abc\xe9"), "ABC\xc9");
    EXPECT_EQ(LCase("ABC\xc9"), "abc\xe9");
    EXPECT_EQ(Replace("a,b,,c", ",", ";"), "a;b;;c");
}

TEST(VbArithmetic, CheckedOperationsRaiseTheRuntimeErrors) {
    EXPECT_EQ(ErrorOf([] { Div(1, 0); }), 11);
    // Zero by zero is reported as overflow, not as division by zero.
    EXPECT_EQ(ErrorOf([] { Div(0, 0); }), 6);
    EXPECT_EQ(ErrorOf([] { Log(0); }), 5);
    EXPECT_EQ(ErrorOf([] { Log(-1); }), 5);
    EXPECT_EQ(ErrorOf([] { Sqr(-1); }), 5);
    EXPECT_EQ(ErrorOf([] { Exp(1000); }), 6);
    // A negative base needs a whole exponent, so the cube root of -8 fails although -2 to the
    // power 3 works.
    EXPECT_EQ(ErrorOf([] { Pow(-8, 1.0 / 3.0); }), 5);
    EXPECT_DOUBLE_EQ(Pow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(Div(7, 2), 3.5);
    EXPECT_EQ(ErrorDescription(13), "Type mismatch");
    EXPECT_EQ(ErrorDescription(62), "Input past end of file");
    EXPECT_EQ(ErrorDescription(9), "Subscript out of range");
}
