#pragma once
// The entry checks of the Batch & Timer options, as plain functions the window calls from its
// text boxes' validate and change events and its start button: each answers whether the entry
// stands and, when it does not, the message to show.

#include <cstdint>
#include <optional>
#include <string>

namespace velt {

// A refusal: the message box the window shows (text, title, style); the entry keeps the focus.
struct EntryRefusal {
    std::string text;
    std::string title;
    int style = 0;
};

// The start time box (HHMM). Refused: a value outside 0..2359, a text that is not a number,
// or one longer than four characters. Accepted: the new DownloadTimeBase, or nothing for 0
// ("0000" keeps the previous start time). Minutes above 59 are not refused (1299 gives 819).
struct StartTimeEntry {
    std::optional<EntryRefusal> refused;
    std::optional<int16_t> minutes;
};
StartTimeEntry CheckStartTime(const std::string& text);

// The period's hours (0..99) and minutes (1..59): the value rounded to a whole number.
std::optional<EntryRefusal> CheckHours(const std::string& text);
std::optional<EntryRefusal> CheckMinutes(const std::string& text);

// A typed search pattern: the position (from 0) of its first "?" and the notice, when it has one.
struct TypedPattern {
    std::string text;  // the text with that character removed
    long removedAt = -1;
    std::optional<EntryRefusal> notice;
};
TypedPattern CheckTypedPattern(const std::string& text);
// On leaving: at most two asterisks and at least one.
std::optional<EntryRefusal> CheckPatternAsterisks(const std::string& text);

// The WMO station number: a whole number from 1 to 99998; an empty or non-numeric entry is
// refused like an out-of-range one.
std::optional<EntryRefusal> CheckWmoNumber(const std::string& text);

// The token file name of "Manual/Tokens": every character but "." must be a file-name
// character. And the token name a typed text gives: the text before its last "." (a text
// without "." is the whole name).
std::optional<EntryRefusal> CheckTokenName(const std::string& text);
std::string TokenNameOf(const std::string& text);

// The start button's checks, in order, on the current settings and the window's location text;
// nothing when the run may start. `firstTab` is set when the window must show its first tab.
struct StartRefusal {
    EntryRefusal box;
    bool firstTab = false;
};
std::optional<StartRefusal> CheckStart(const std::string& locationText);

}  // namespace velt
