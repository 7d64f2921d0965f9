#pragma once
// Validators of what users type into the option dialogs: numbers, whole numbers and file
// names.

#include <cstdint>
#include <string>
#include <string_view>

namespace velt {

// True when every character is "+", "-", a digit or the decimal sign ("," where the system
// writes a decimal comma, else "."); signs are not counted or placed. An empty text is good.
bool NumberCheck(std::string_view text);
// The form callers use: the text in MSG, which becomes "Good" or "Bad".
void NumberCheck();

// One character allowed in a file name: the blank, ! # $ % & ( ) - < > @ _ { | } ~, digits
// and ASCII letters. "." and every code above 126 are not.
bool FileCharCheck(char c);

// The text with every character FileCharCheck refuses as one blank: a letter a file name
// spells in UTF-8 ("ü" in "Zürich") is one character, whatever its bytes.
std::string FileCharsOnly(std::string_view text);

// -1 when every character of `name` but "." is allowed, else 0, and then the
// first bad character is named in a warning unless `quiet` is set. An empty name gives 0.
int16_t FileNameCheck(std::string_view name, int16_t quiet);

struct IntegerCheckResult {
    int16_t test = 0;   // 0 a whole number with at most one leading sign, 1 otherwise
    int16_t test1 = 0;  // 1 when the text starts with a sign
};
// An empty text passes; a lone sign does not.
IntegerCheckResult IntegerCheck(std::string_view text);

}  // namespace velt
