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

// A real sample file under the shared test data ("wyoming/OUN_2011052212.txt"), which the
// project's CI lays beside the clone as ../shared/testdata. The path is empty when the test is to
// skip, and the caller ends the test there (VELT_REQUIRE_SAMPLE in the test's body, or in a
// fixture's SetUp, or VELT_SKIP_WITHOUT_SAMPLE after a helper that asked):
// - VELT_REQUIRE_REAL_DATA set (CI): a missing sample, or a missing folder, fails the test;
// - VELT_SKIP_REAL_DATA set: a developer skips the tests that read real data on purpose, even
//   where the folder and its files are here, as a clone without them does;
// - otherwise a clone without the folder skips them, and a folder that lacks one of the samples
//   fails the test (the sample was lost).
// Every skip says kRealDataSkipped, which make test counts into one line.
inline constexpr const char* kSkipRealDataVariable = "VELT_SKIP_REAL_DATA";
inline constexpr const char* kRequireRealDataVariable = "VELT_REQUIRE_REAL_DATA";
inline constexpr const char* kRealDataSkipped = "the real sample files are not here";
// A file that the first ask for the real data (with or without them) creates: scripts/run-whole
// runs a program once more without the real files only when its tests asked for them.
inline constexpr const char* kRealDataAskedVariable = "VELT_REAL_DATA_ASKED";
std::string RealSample(const std::string& relative);
// The same under another folder of real data.
std::string RealSampleUnder(const std::string& folder, const std::string& relative);
// Whether the tests that read real data skip (see RealSample).
bool SkippingRealData();
bool SkippingRealDataUnder(const std::string& folder);
// One of our own fixtures under testdata/.
std::string Fixture(const std::string& relative);
std::string ReadAll(const std::string& path);

// The run-time error number that f raises; 0 when it raises none.
int ErrorOf(const std::function<void()>& f);

}  // namespace velt::test

// Skip the current test when a real sample file is missing (a failure unless skipping is allowed,
// see RealSample).
#define VELT_REQUIRE_SAMPLE(var, rel)                                                     \
    const std::string var = ::velt::test::RealSample(rel);                                \
    if (var.empty()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": " << (rel)
// The same for a test whose helper loads the sample: ok is false when it could not.
#define VELT_SKIP_WITHOUT_SAMPLE(ok, rel) \
    if (!(ok)) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": " << (rel)
// In the SetUp of a fixture whose every test reads real files: the whole test skips when they are
// skipped.
#define VELT_SKIP_WITHOUT_REAL_DATA() \
    if (::velt::test::SkippingRealData()) GTEST_SKIP() << ::velt::test::kRealDataSkipped
