/*
 * Scans C++ text character by character, without a real parser, and keeps no state between calls.
 * ProgramSources yields paths relative to the source folder, so a caller joins them to that folder
 * before ReadText. CodeOnly strips the text, and SkipSpace and Closing then walk the result by
 * index. Positions in stripped code do not match those in the file.
 */
#include "app/tests/support/SourceScan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velt::test {

namespace fs = std::filesystem;

// The cast matters: isalnum is undefined for a negative char, which a UTF-8 byte can be.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigitChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string CodeOnly(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            const std::size_t end = s.find('\n', i);
            i = end == std::string::npos ? s.size() : end;
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
            out += ' ';
        } else if (s.compare(i, 2, "R\"") == 0 && (i == 0 || !IsWordChar(s[i - 1]))) {
            const std::size_t open = s.find('(', i + 2);
            // A raw string ends only at its own delimiter, so R"x(a)"b)x" runs on to )x".
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = open == std::string::npos ? std::string::npos : s.find(close, open);
            i = end == std::string::npos ? s.size() : end + close.size();
            out += "\"\"";
        } else if (s[i] == '"' || (s[i] == '\'' && !(i > 0 && IsDigitChar(s[i - 1])))) {
            // (a quote after a digit separates the digits of a number)
            const char quote = s[i];
            // A backslash skips two characters, so an escaped quote does not end the literal; a
            // line end does.
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != quote && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            i = j + 1;
            out += "\"\"";
        } else {
            out += s[i++];
        }
    }
    return out;
}

std::size_t SkipSpace(const std::string& c, std::size_t i) {
    while (i < c.size() && std::isspace(static_cast<unsigned char>(c[i]))) ++i;
    return i;
}

std::size_t Closing(const std::string& c, std::size_t i) {
    // Only brackets of the same kind are counted: for (a(b)c) from 0, depth goes 1, 2, 1, 0 and
    // the result is 6.
    const char open = c[i], close = open == '(' ? ')' : open == '[' ? ']' : open == '<' ? '>' : '}';
    int depth = 0;
    for (std::size_t j = i; j < c.size(); ++j) {
        if (c[j] == open) ++depth;
        if (c[j] == close && --depth == 0) return j;
    }
    return std::string::npos;
}

std::string ReadText(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ProgramSources(bool platform) {
    const fs::path root = VELT_SOURCE_DIR;
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (name == "build" || name == "tests" || name == "bench" || name == "fuzz" || name[0] == '.' ||
                (!platform && name == "platform"))
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext == ".cpp" || ext == ".h") files.push_back(fs::relative(it->path(), root).generic_string());
    }
    // Directory iteration has no specified order; sorting makes the list repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace velt::test
