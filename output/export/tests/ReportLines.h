#pragma once
// The lines of a classic report and the fields of one line, read back as a spreadsheet would.

#include <string>
#include <utility>
#include <vector>

namespace velt::test {

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t p = 0, e; p < text.size(); p = e + 2) {
        e = text.find("\r\n", p);
        if (e == std::string::npos) e = text.size();
        lines.push_back(text.substr(p, e - p));
    }
    return lines;
}

// The fields of a report line; texts lose their quotes.
inline std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::string f;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) out.push_back(std::exchange(f, {}));
        else f += c;
    }
    out.push_back(f);
    return out;
}

}  // namespace velt::test
