#pragma once
// Helpers shared by the tests: a scratch folder per test, the locations of the real sample
// files and our fixtures, and a scoped locale.

#include <functional>
#include <string>

namespace velt::test {

// A fresh folder removed at the end of the test; path() ends without "/".
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes bytes to a file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

// Sets LC_ALL (C library and C++ global locale) for its lifetime; ok() is false when the
// locale is not installed.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name);
    ~ScopedLocale();
    bool ok() const { return ok_; }

private:
    std::string old_;
    bool ok_ = false;
};

// A real sample file under the shared test data ("wyoming/OUN_2011052212.txt"). A missing
// sample fails the test (and gives an empty path, so the caller skips the rest), unless
// VELT_SKIP_REAL_DATA is set: a developer without the shared data skips those tests on purpose.
inline constexpr const char* kSkipRealDataVariable = "VELT_SKIP_REAL_DATA";
std::string RealSample(const std::string& relative);
bool SkippingRealData();
// One of our own fixtures under testdata/.
std::string Fixture(const std::string& relative);
std::string ReadAll(const std::string& path);

// The run-time error number that f raises; 0 when it raises none.
int ErrorOf(const std::function<void()>& f);

}  // namespace velt::test

// Skip the current test when a real sample file is missing (a failure unless skipping on purpose).
#define VELT_REQUIRE_SAMPLE(var, rel)                                                     \
    const std::string var = ::velt::test::RealSample(rel);                                \
    if (var.empty()) GTEST_SKIP() << "real sample " << (rel) << " is not available here"
