#pragma once
// Small text procedures the decoders, the load and the start-up use to pick fields out of
// fixed and free-format lines, and the month names. Positions count from 1; comparisons are
// exact unless a function says otherwise. None shows a message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velt {

// First position from `start` on (0 counts as 1; the start itself is examined) holding
// `wanted`; an empty `wanted` finds the next non-blank character, a blank the next blank.
// 0 when nothing matches, when the start lies beyond the text, or on any failure.
long FindNextCharacter(std::string_view text, double start, std::string_view wanted);
// First blank (mode 0) or non-blank (any other mode) after `start`; 0 past the end.
int16_t FindNextSpace(std::string_view text, int16_t start, int16_t mode);
// How often FindNextCharacter finds `wanted` from position 1 on.
int16_t FindCharacters(std::string_view text, std::string_view wanted);
// Position of the n-th occurrence after `start`; 0 when fewer follow; `start` for n <= 0.
long FindCharacterN(std::string_view text, std::string_view wanted, long n, long start);
// Positions whose single character equals `ch`; a `ch` of other than one character counts none.
int16_t NumberOfCharacters(std::string_view text, std::string_view ch);
// Whether `text` begins with `prefix`, and whether it holds `key` anywhere; exact, as the
// format tests compare.
inline bool BeginsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool Contains(std::string_view text, std::string_view key) { return text.find(key) != std::string_view::npos; }
// Runs of blanks become one blank.
std::string RemoveBlankExtras_s(std::string_view text);
// `insert` placed before `position` (1 in front, length + 1 at the end); error 5 outside.
std::string InsertCharacters(std::string_view text, long position, std::string_view insert);
// With an empty `monthText`: the three-letter English name of `month` ("" outside 1..12).
// Otherwise `month` becomes 1..12 when `monthText` is such a name in any case (else it is
// left alone), and the result is "".
std::string MonthTable_s(int16_t& month, std::string_view monthText);
// The month 1..12 whose abbreviated name in the user's locale matches `monthText` in any
// case; 0 when none does.
int16_t MonthConverter(std::string_view monthText);
// The whole number (halves to even) of a date or count field a reader took with Val; none when
// it is no 16-bit whole number: a field run on with digits or written with an exponent
// ("48E8") holds no date, and casting it would overflow.
std::optional<int16_t> FieldWhole(double value);
// The whole part (toward zero) of a height or count field a reader took with Val; none when it
// lies beyond a 32-bit whole number ("9E99"), which a cast would overflow.
std::optional<long> FieldFix(double value);

}  // namespace velt
