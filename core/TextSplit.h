#pragma once
// Small text services: the part of an address before "@", the decimal point as a comma, and
// a path cut into its folder and its name.

#include <string>
#include <string_view>
#include <vector>

namespace velt {

// The text before the first "@"; empty when there is none or it is the first character.
std::string TextBeforeAt(std::string_view text);
// The text with its first "." replaced by ",".
std::string DotToComma(std::string_view text);

struct SplitPathResult {
    std::string folder;  // up to and including the last separator; empty when there is none
    std::string name;    // the rest
};
// Separators are "/" and, in paths read from files written on Windows, "\".
SplitPathResult SplitPath(std::string_view path);

// The lines of a text as the program's line reader gives them: each ends at CR LF, CR or LF;
// a line end at the very end gives no further empty line. With maxLines >= 0 at most that many.
std::vector<std::string> SplitLines(std::string_view text, long maxLines = -1);

}  // namespace velt
