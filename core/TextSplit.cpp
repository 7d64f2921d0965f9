/*
 * Cuts or alters short texts by searching for separator characters, returning new strings that do
 * not refer to the caller's buffer.
 */
#include "core/TextSplit.h"

namespace velt {

std::string TextBeforeAt(std::string_view text) {
    std::size_t at = text.find('@');
    if (at == std::string_view::npos) return {};
    return std::string(text.substr(0, at));
}

std::string DotToComma(std::string_view text) {
    std::string s(text);
    std::size_t dot = s.find('.');
    if (dot != std::string::npos) s[dot] = ',';
    return s;
}

SplitPathResult SplitPath(std::string_view path) {
    std::size_t cut = path.find_last_of("/\\");
    // Without a separator the whole text is the name, so "x.dat" gives an empty folder.
    if (cut == std::string_view::npos) return {{}, std::string(path)};
    return {std::string(path.substr(0, cut + 1)), std::string(path.substr(cut + 1))};
}

std::vector<std::string> SplitLines(std::string_view text, long maxLines) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size() && (maxLines < 0 || static_cast<long>(lines.size()) < maxLines)) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        lines.emplace_back(text.substr(pos, end - pos));
        // Steps onto the LF of a CR LF pair so that the pair ends one line: "a\r\n\nb" gives "a",
        // "" and "b".
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        pos = end + 1;
    }
    return lines;
}

}  // namespace velt
