/*
 * Text helpers for parsing fields: searching and counting characters, squeezing blanks, inserting
 * text, translating month names and narrowing numbers. Positions are 1-based as in Visual Basic,
 * and 0 means not found. FindNextCharacter is the base search; FindCharacters and FindCharacterN
 * call it repeatedly, each time resuming one past the last hit. Results narrowed through
 * Position16 raise an overflow error beyond 32767, whereas FieldWhole and FieldFix answer an
 * out-of-range value with an empty optional.
 */
#include "sounding/TextHelpers.h"

#include <langinfo.h>

#include <array>
#include <cstring>

#include "core/Procedure.h"
#include "core/Vb.h"
#include "platform/Text1252.h"

namespace velt {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Positions and counts of these procedures are 16-bit: a longer text overflows (error 6).
int16_t Position16(long p) { return vb::CInt(static_cast<double>(p)); }

}  // namespace

// An empty `wanted` finds the next character that is not a blank. Only one character is compared
// at a time, so a longer `wanted` never matches. A start of 0 counts as 1, a negative one gives 0,
// and a start too large for CLng ends in the handler and also gives 0.
long FindNextCharacter(std::string_view text, double start, std::string_view wanted) {
    WHATSUB("FindNextCharacter");
    try {
        long from = vb::CLng(start);
        if (from == 0) from = 1;
        if (from < 1) return 0;
        for (long i = from; i <= vb::Len(text); ++i) {
            std::string_view c = text.substr(static_cast<std::size_t>(i - 1), 1);
            if ((wanted.empty() && c != " ") || (wanted == " " && c == " ") || c == wanted) return i;
        }
    } catch (const vb::RuntimeError&) {
    }
    return 0;
}

// The search begins after `start`. Mode 0 seeks a blank, any other mode a non-blank: in "AB  C"
// with start 2 and mode 1, positions 3 and 4 are passed over and 5 is returned.
int16_t FindNextSpace(std::string_view text, int16_t start, int16_t mode) {
    WHATSUB("FindNextSpace");
    for (long i = static_cast<long>(start) + 1; i <= vb::Len(text); ++i) {
        if (i < 1) continue;
        bool blank = text[static_cast<std::size_t>(i - 1)] == ' ';
        if (mode == 0 ? blank : !blank) return Position16(i);
    }
    return 0;
}

// Shares the rule for an empty `wanted`, so "A B" then counts 2, its non-blank characters.
int16_t FindCharacters(std::string_view text, std::string_view wanted) {
    WHATSUB("FindCharacters");
    long count = 0;
    for (long p = FindNextCharacter(text, 1, wanted); p > 0; p = FindNextCharacter(text, p + 1, wanted)) ++count;
    return Position16(count);
}

// `start` itself is not examined, so 0 searches from the first character: the second "," of
// "a,b,c" is found at 2, then 4. With n of 0 or less, `start` comes back unchanged.
long FindCharacterN(std::string_view text, std::string_view wanted, long n, long start) {
    WHATSUB("FindCharacterN");
    if (n <= 0) return start;
    long p = start;
    for (long found = 0; found < n; ++found) {
        p = FindNextCharacter(text, static_cast<double>(p) + 1, wanted);
        if (p == 0) return 0;
    }
    return p;
}

// Unlike FindCharacters, an empty `ch` counts nothing here.
int16_t NumberOfCharacters(std::string_view text, std::string_view ch) {
    WHATSUB("NumberOfCharacters");
    if (ch.size() != 1) return 0;
    long count = 0;
    for (char c : text)
        if (c == ch[0]) ++count;
    return Position16(count);
}

std::string RemoveBlankExtras_s(std::string_view text) {
    WHATSUB("RemoveBlankExtras");
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && !out.empty() && out.back() == ' ') {
            // Called only for its overflow error; the result is dropped. The size of `out` is the
            // position of the blank already kept.
            Position16(static_cast<long>(out.size()));  // the pair's position is a 16-bit number
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string InsertCharacters(std::string_view text, long position, std::string_view insert) {
    WHATSUB("InsertCharacters");
    // Len + 1 is allowed and appends; position 3 in "ABCD" with "-" gives "AB-CD".
    if (position < 1 || position > vb::Len(text) + 1) vb::Raise(vb::err::InvalidCall, "insert position");
    std::string out(text.substr(0, static_cast<std::size_t>(position - 1)));
    out += insert;
    out += text.substr(static_cast<std::size_t>(position - 1));
    return out;
}

// Works in two directions: with empty `monthText` it returns the name for `month`, or "" outside 1
// to 12. Otherwise it sets `month` and returns ""; an unknown name leaves `month` as it was.
std::string MonthTable_s(int16_t& month, std::string_view monthText) {
    WHATSUB("MonthTable");
    if (monthText.empty()) return month >= 1 && month <= 12 ? std::string(kMonths[static_cast<std::size_t>(month - 1)]) : "";
    std::string upper = vb::UCase(monthText);
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (upper == vb::UCase(kMonths[i])) month = static_cast<int16_t>(i + 1);
    return "";
}

int16_t MonthConverter(std::string_view monthText) {
    WHATSUB("MonthConverter");
    static const nl_item kAbbreviated[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                             ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    // The locale's names come in its own code set; the program's texts are Windows-1252.
    const char* codeset = nl_langinfo(CODESET);
    // Decided before the loop, because later nl_langinfo calls may overwrite the string `codeset`
    // points to.
    bool utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    std::string upper = vb::UCase(monthText);
    for (int i = 0; i < 12; ++i) {
        const char* name = nl_langinfo(kAbbreviated[i]);
        if (!name) continue;
        std::string local = utf8 ? platform::FromUtf8(name) : std::string(name);
        if (upper == vb::UCase(local)) return static_cast<int16_t>(i + 1);
    }
    return 0;
}

std::optional<int16_t> FieldWhole(double value) {
    // CInt rounds halves to even, so -32768.5 still fits as -32768, while 32767.5 would become
    // 32768 and overflow. NaN fails the test.
    if (!(value >= -32768.5 && value < 32767.5)) return std::nullopt;
    return vb::CInt(value);
}

std::optional<long> FieldFix(double value) {
    // The cast cuts toward zero, so the bounds lie one whole number outside the 32-bit range and
    // are excluded: 2147483647.9 passes and gives 2147483647.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::nullopt;
    return static_cast<long>(value);
}

}  // namespace velt
