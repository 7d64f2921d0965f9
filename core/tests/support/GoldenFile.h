#pragma once
// A text the program writes, compared line by line with the copy kept under testdata/ (a golden
// file): a road made faster must write what it wrote before, byte for byte. A change meant to
// change the text renews the file, after checking the differences, with VELT_RENEW_GOLDEN=1 in
// the test's environment (which rewrites it in the source tree).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/tests/support/TestSupport.h"

namespace velt::test {

inline std::vector<std::string> GoldenLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

// `now` against testdata/<relative>; the first differing lines are named.
inline void ExpectGolden(const std::string& now, const std::string& relative) {
    const std::string path = Fixture(relative);
    const char* renew = std::getenv("VELT_RENEW_GOLDEN");
    if (renew != nullptr && std::string(renew) == "1") {
        std::ofstream(path, std::ios::binary) << now;
        GTEST_SKIP() << "golden file renewed: " << path;
    }
    const std::string kept = ReadAll(path);
    ASSERT_FALSE(kept.empty()) << "no golden file at " << path;
    if (kept == now) return;
    const std::vector<std::string> want = GoldenLines(kept), got = GoldenLines(now);
    long shown = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < 20; ++i) {
        const std::string w = i < want.size() ? want[i] : "(no line)", g = i < got.size() ? got[i] : "(no line)";
        if (w == g) continue;
        ++shown;
        ADD_FAILURE() << relative << " line " << i + 1 << "\n  kept: " << w << "\n  now:  " << g;
    }
    ADD_FAILURE() << "the text differs from " << path << " (" << got.size() << " lines, " << want.size()
                  << " kept); renew it with VELT_RENEW_GOLDEN=1 only for a meant change";
}

}  // namespace velt::test
