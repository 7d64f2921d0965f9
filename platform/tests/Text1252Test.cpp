// The crossing between the program's Windows-1252 texts and the screen's UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "platform/Text1252.h"

using namespace platform;

TEST(Text1252, TheBytes80To9FAreTheWindowsCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x80, "\u20AC"}, {0x82, "\u201A"}, {0x83, "\u0192"}, {0x84, "\u201E"}, {0x85, "\u2026"}, {0x86, "\u2020"},
        {0x87, "\u2021"}, {0x88, "\u02C6"}, {0x89, "\u2030"}, {0x8A, "\u0160"}, {0x8B, "\u2039"}, {0x8C, "\u0152"},
        {0x8E, "\u017D"}, {0x91, "\u2018"}, {0x92, "\u2019"}, {0x93, "\u201C"}, {0x94, "\u201D"}, {0x95, "\u2022"},
        {0x96, "\u2013"}, {0x97, "\u2014"}, {0x98, "\u02DC"}, {0x99, "\u2122"}, {0x9A, "\u0161"}, {0x9B, "\u203A"},
        {0x9C, "\u0153"}, {0x9E, "\u017E"}, {0x9F, "\u0178"},
        // The five bytes Windows-1252 leaves unassigned keep their C1 control points.
        {0x81, "\u0081"}, {0x8D, "\u008D"}, {0x8F, "\u008F"}, {0x90, "\u0090"}, {0x9D, "\u009D"},
        // Above them the bytes are the Latin-1 characters.
        {0xA0, "\u00A0"}, {0xB0, "\u00B0"}, {0xE9, "\u00E9"}, {0xFC, "\u00FC"}, {0xFF, "\u00FF"},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(ToUtf8(byte), c.utf8);
        EXPECT_EQ(FromUtf8(c.utf8), byte);  // and back
    }
}

TEST(Text1252, CharactersWindows1252LacksBecomeAQuestionMark) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"Zürich – été", "Z\xFCrich \x96 \xE9t\xE9"},
        {"\u0394T = 5 \u00B0C", "?T = 5 \xB0" "C"},       // Greek capital delta
        {"\u6771\u4EAC.raw", "??.raw"},                   // two CJK characters
        {"\U0001F327 rain", "? rain"},                    // four bytes
        {"\xC3 cut", "\xC3 cut"},                         // malformed: the byte as it stands
    };
    for (const Case& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.bytes) << c.utf8;
}

TEST(Text1252, AShownMessageKeepsFileNamesAsTheFileSystemHasThem) {
    // Program text in Windows-1252 around a name in the file system's UTF-8.
    const std::string name = "/data/Zürich – été \u6771\u4EAC.raw";
    const std::string message = "File: " + name + "\r\n\x93quoted\x94 at 5 \xB0" "C";
    EXPECT_EQ(ShownUtf8(message), "File: " + name + "\r\n\u201Cquoted\u201D at 5 \u00B0C");
    // Bytes that only look like the start of a sequence convert as Windows-1252.
    EXPECT_EQ(ShownUtf8("\xC3 \xE9t\xE9 \xF0\x9F \xED\xA0\x80"), "\u00C3 \u00E9t\u00E9 \u00F0\u0178 \u00ED\u00A0\u20AC");
    EXPECT_EQ(ShownUtf8(""), "");
}

// A window's text handed to the printer keeps what Windows-1252 lacks as its UTF-8 bytes, which
// ShownUtf8 shows again, and what it has as its single bytes; a cut at a byte inside such a
// letter moves to the letter's start.
TEST(Text1252, AShownTextKeepsTheLettersTheCodePageLacks) {
    struct Case {
        const char* utf8;
        const char* bytes;
        const char* shown;  // as ShownUtf8 shows the bytes
    };
    const Case cases[] = {
        {"F\u00F6hn \u03A9mega", "F\xF6hn \xCE\xA9mega", "F\u00F6hn \u03A9mega"},  // omega: its two bytes
        {"\u00B15 \u00B0C \u2013 ?", "\xB1" "5 \xB0" "C \x96 ?", "\u00B15 \u00B0C \u2013 ?"},
        {"\U0001F327 rain", "\xF0\x9F\x8C\xA7 rain", "\U0001F327 rain"},
        {"\xC3 cut", "\xC3 cut", "\u00C3 cut"},  // malformed: the byte as it stands
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownFromUtf8(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(ShownUtf8(ShownFromUtf8(c.utf8)), c.shown) << c.utf8;
    }
    const std::string text = ShownFromUtf8("a \u03A9 \U0001F327");  // "a " then 2 bytes, " " then 4
    for (const auto& [at, start] : {std::pair<std::size_t, std::size_t>{0, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 5}, {6, 5},
                                    {8, 5}})
        EXPECT_EQ(CharacterStart(text, at), start) << at;
}
