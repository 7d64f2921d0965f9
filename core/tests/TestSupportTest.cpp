// The test support's own rules that protect other tests.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/tests/support/TestSupport.h"

using namespace velt::test;

namespace {

// Sets or clears an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

// A folder of real files that is here but lacks the one a test reads.
TEST(RealData, AMissingSampleFailsTheTestUnlessSkippedOnPurpose) {
    const std::string here = std::filesystem::temp_directory_path().string();
    ScopedEnv notRequired(kRequireRealDataVariable, nullptr);
    {
        ScopedEnv unset(kSkipRealDataVariable, nullptr);
        EXPECT_NONFATAL_FAILURE(RealSampleUnder(here, "no-such-folder/OUN.txt"), "VELT_SKIP_REAL_DATA=1");
        ScopedEnv zero(kSkipRealDataVariable, "0");
        EXPECT_NONFATAL_FAILURE(RealSampleUnder(here, "no-such-folder/OUN.txt"), "is missing");
    }
    ScopedEnv skip(kSkipRealDataVariable, "1");
    EXPECT_EQ(RealSampleUnder(here, "no-such-folder/OUN.txt"), "");
}

// A clone without the shared folder skips the real-data tests, unless CI asks for them.
TEST(RealData, AMissingFolderSkipsUnlessTheRealDataAreRequired) {
    const std::string nowhere = "/nonexistent/velt-shared-testdata";
    ScopedEnv unset(kSkipRealDataVariable, nullptr);
    {
        ScopedEnv notRequired(kRequireRealDataVariable, nullptr);
        EXPECT_TRUE(SkippingRealDataUnder(nowhere));
        EXPECT_EQ(RealSampleUnder(nowhere, "wyoming/OUN_2011052212.txt"), "");
    }
    ScopedEnv required(kRequireRealDataVariable, "1");
    EXPECT_FALSE(SkippingRealDataUnder(nowhere));
    EXPECT_NONFATAL_FAILURE(RealSampleUnder(nowhere, "wyoming/OUN_2011052212.txt"), "VELT_REQUIRE_REAL_DATA");
    ScopedEnv skip(kSkipRealDataVariable, "1");
    EXPECT_NONFATAL_FAILURE(RealSampleUnder(nowhere, "wyoming/OUN_2011052212.txt"), "is missing");
}

// The skip switch skips a sample that is here as well, so that a run with it stands for a clone
// without the folder; CI's demand for the real files wins over it.
TEST(RealData, TheSkipSwitchSkipsASampleThatIsHere) {
    TempDir folder;
    std::filesystem::create_directories(folder.file("wyoming"));
    std::ofstream(folder.file("wyoming/OUN.txt")) << "sounding";
    const std::string here = folder.file("wyoming/OUN.txt");
    struct Case {
        const char* skip;
        const char* require;
        bool skipped;
    };
    for (const Case& c : {Case{nullptr, nullptr, false}, Case{"0", nullptr, false}, Case{"1", nullptr, true},
                          Case{"1", "1", false}, Case{nullptr, "1", false}}) {
        ScopedEnv skip(kSkipRealDataVariable, c.skip);
        ScopedEnv require(kRequireRealDataVariable, c.require);
        SCOPED_TRACE(std::string("skip ") + (c.skip ? c.skip : "unset") + ", require " +
                     (c.require ? c.require : "unset"));
        EXPECT_EQ(SkippingRealDataUnder(folder.path()), c.skipped);
        EXPECT_EQ(RealSampleUnder(folder.path(), "wyoming/OUN.txt"), c.skipped ? "" : here);
    }
}
