/*
 * Checks typed text byte by byte against fixed sets of ASCII characters, without converting it to
 * a number or touching the disk. FileCharCheck holds the file-name set that both FileCharsOnly,
 * which replaces, and FileNameCheck, which refuses, rely on.
 */
#include "core/InputChecks.h"

#include <algorithm>
#include <string>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "platform/Text1252.h"

namespace velt {

bool NumberCheck(std::string_view text) {
    // With a decimal comma "1,5" passes and "1.5" fails; otherwise the reverse.
    const char decimalSign = System.DecimalComma ? ',' : '.';
    for (char c : text)
        if (!(c == '+' || c == '-' || (c >= '0' && c <= '9') || c == decimalSign)) return false;
    return true;
}

// The check finishes reading MSG before the verdict overwrites it.
void NumberCheck() { Words.MSG = NumberCheck(Words.MSG) ? "Good" : "Bad"; }

bool FileCharCheck(char c) {
    // Through unsigned char, UTF-8 bytes become codes from 128 up, never negative, and match
    // nothing below.
    const int code = static_cast<unsigned char>(c);
    if (code >= '0' && code <= '9') return true;
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) return true;
    return std::string_view(" !#$%&()-<>@_{|}~").find(static_cast<char>(code)) != std::string_view::npos;
}

std::string FileCharsOnly(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        // At least one byte is taken each round, so the loop always ends.
        const std::size_t bytes = std::max<std::size_t>(platform::LeftCharacters(text, 1).size(), 1);
        // "Zürich" becomes "Z rich". A dot becomes a blank too, though FileNameCheck accepts it.
        out += bytes == 1 && FileCharCheck(text[0]) ? text[0] : ' ';
        text.remove_prefix(bytes);
    }
    return out;
}

int16_t FileNameCheck(std::string_view name, int16_t quiet) {
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '.' || FileCharCheck(c)) continue;
        // A letter written in UTF-8 is named whole, not by its first byte.
        if (!quiet)
            platform::CurrentPrompts().MsgBox("Filename contains one or more non-standard characters." +
                                                  std::string(vb::CrLf2) + "Remove this character:  " +
                                                  platform::LeftCharacters(name.substr(i), 1),
                                              platform::style::Exclamation, "Please use another name");
        return 0;
    }
    return -1;
}

// "-12" gives test 0 and test1 1; "1-2" gives test 1 and test1 0, since a sign counts only in
// first place.
IntegerCheckResult IntegerCheck(std::string_view text) {
    IntegerCheckResult r;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') continue;
        if ((c == '+' || c == '-') && i == 0)
            r.test1 = 1;
        else
            r.test = 1;
    }
    if (text.size() == 1 && r.test1 == 1) r.test = 1;
    return r;
}

}  // namespace velt
