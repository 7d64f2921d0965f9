/*
 * Checks the helpers for searching text, thinning blanks, inserting characters and converting
 * month names against fixed results. Positions count from 1, and a search that finds nothing
 * yields 0. Bad positions and lengths that overflow surface as vb::RuntimeError, and the tests
 * compare its number where the kind of error matters.
 */
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "core/tests/support/TestSupport.h"
#include "sounding/TextHelpers.h"

using namespace velt;

TEST(TextHelpers, FindingCharacters) {
    const std::string s = "  AB C";
    struct Case {
        double start;
        const char* wanted;
        long pos;
    } cases[] = {
        {1, "", 3}, {1, "C", 6}, {1, " ", 1}, {0, "", 3}, {3, "A", 3}, {4, " ", 5}, {7, "", 0}, {1, "X", 0}, {-2, "", 0},
        {2.6, "", 3},  // a start that is not whole is rounded first
    };
    for (const auto& c : cases) EXPECT_EQ(FindNextCharacter(s, c.start, c.wanted), c.pos) << c.start << " " << c.wanted;

    EXPECT_EQ(FindNextSpace("AB CD", 1, 0), 3);
    EXPECT_EQ(FindNextSpace("AB CD", 1, -1), 2);
    EXPECT_EQ(FindNextSpace("AB CD", 5, 0), 0);
    // The blank at the start position 2 plus the offset 1 would give 3, so the expected 4 rules
    // out that simple sum.
    EXPECT_EQ(FindNextSpace("A  D", 2, 1), 4);

    EXPECT_EQ(FindCharacterN("a,b,c", ",", 2, 0), 4);
    // The first comma is at 2 and the offset 2 moves the result to 4. Occurrence 0, tested below,
    // counts as position 0, so that the offset 3 alone is returned.
    EXPECT_EQ(FindCharacterN("a,b,c", ",", 1, 2), 4);
    EXPECT_EQ(FindCharacterN("a,b,c", ",", 3, 0), 0);
    EXPECT_EQ(FindCharacterN("a,b,c", ",", 0, 3), 3);

    EXPECT_EQ(FindCharacters("a,b,c", ","), 2);
    EXPECT_EQ(FindCharacters("a,b,c", ""), 5);
    EXPECT_EQ(FindCharacters(" a b ", " "), 3);

    EXPECT_EQ(NumberOfCharacters("a,b,,c", ","), 3);
    EXPECT_EQ(NumberOfCharacters("a,b,,c", ",,"), 0);
    EXPECT_EQ(NumberOfCharacters("a,b,,c", ""), 0);
}

TEST(TextHelpers, BlanksAndInsertion) {
    EXPECT_EQ(RemoveBlankExtras_s("  A    B "), " A B ");
    EXPECT_EQ(RemoveBlankExtras_s("A B"), "A B");
    EXPECT_EQ(RemoveBlankExtras_s(""), "");
    EXPECT_EQ(InsertCharacters("ABC", 2, "x"), "AxBC");
    EXPECT_EQ(InsertCharacters("ABC", 1, "x"), "xABC");
    EXPECT_EQ(InsertCharacters("ABC", 4, "x"), "ABCx");
    // Valid positions run from 1 to length + 1, so for three letters 0 and 5 are the nearest bad
    // ones on either side.
    for (long bad : {0L, 5L}) {
        try {
            InsertCharacters("ABC", bad, "x");
            ADD_FAILURE() << bad;
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), vb::err::InvalidCall);
        }
    }
    // Positions and counts are 16-bit: beyond them the caller's trap gets an overflow.
    const std::string longText = std::string(40000, 'x') + "  y";
    try {
        RemoveBlankExtras_s(longText);
        ADD_FAILURE() << "no overflow";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::Overflow);
    }
    EXPECT_THROW(NumberOfCharacters(std::string(40000, ','), ","), vb::RuntimeError);
}

TEST(TextHelpers, MonthNamesAndNumbers) {
    int16_t month = 2;
    EXPECT_EQ(MonthTable_s(month, ""), "Feb");
    month = 12;
    EXPECT_EQ(MonthTable_s(month, ""), "Dec");
    month = 13;
    EXPECT_EQ(MonthTable_s(month, ""), "");
    // Given a name, the call works in the other direction: it writes the number back into month,
    // whatever the case of the letters, and returns no text.
    month = 0;
    EXPECT_EQ(MonthTable_s(month, "feb"), "");
    EXPECT_EQ(month, 2);
    EXPECT_EQ(MonthTable_s(month, "February"), "");
    EXPECT_EQ(month, 2);
    EXPECT_EQ(MonthTable_s(month, "OCT"), "");
    EXPECT_EQ(month, 10);

    EXPECT_EQ(MonthConverter("Feb"), 2);
    EXPECT_EQ(MonthConverter("dec"), 12);
    EXPECT_EQ(MonthConverter("February"), 0);
    EXPECT_EQ(MonthConverter(""), 0);
}

TEST(TextHelpers, MonthConverterFollowsTheUsersLanguage) {
    test::ScopedLocale german("de_DE.UTF-8");
    // Installed locales differ between machines, so a missing one skips the test instead of
    // failing it.
    if (!german.ok()) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(MonthConverter("m\xE4r"), 3);  // "mär" in the program's Windows-1252 text
    EXPECT_EQ(MonthConverter("OKT"), 10);
    EXPECT_EQ(MonthConverter("Oct"), 0);
}
