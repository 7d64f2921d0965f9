// What an unattended run did not make is said once per failure: a failure that comes again for
// several soundings of one file names them, one that comes again where each input holds one
// sounding says how many times it came.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreHooks.h"
#include "core/ProgramState.h"

namespace velt {
namespace {

class RunOutputsTest : public ::testing::Test {
protected:
    void SetUp() override { RunOutputs = {}; }
    void TearDown() override {
        RunOutputs = {};
        CoreHooks = kept;
    }
    // The run is at sounding `n` of a file of `count`.
    void AtSounding(long n, long count) {
        CoreHooks.SoundingCount = [count] { return count; };
        CoreHooks.SoundingNumber = [n] { return n; };
    }
    CoreHookSet kept = CoreHooks;
};

TEST_F(RunOutputsTest, AFailureThatComesAgainNamesItsSoundingsOrHowOften) {
    const std::string why = "No diagram picture was written for f.txt: the disk is full";
    struct Case {
        const char* what;
        long count;                  // soundings of the file; 0: no sounding layer to ask
        std::vector<long> soundings;  // the sounding at each time the failure came
        std::string said;
    } cases[] = {
        {"once", 40, {11}, why},
        {"soundings 11 to 40", 40, {}, why + " (soundings 11 to 40)"},
        {"runs and single ones", 9, {2, 5, 7, 8, 9}, why + " (soundings 2, 5 and 7 to 9)"},
        {"one sounding again", 3, {2, 2}, why},
        {"files of one sounding each", 1, {1, 1, 1}, why + " (3 times)"},
        {"no sounding layer", 0, {0, 0}, why + " (2 times)"},
    };
    for (long n = 11; n <= 40; ++n) cases[1].soundings.push_back(n);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOutputs = {};
        RunOutputs.DidNotWrite("Another failure before it");
        for (long n : c.soundings) {
            if (c.count > 0) AtSounding(n, c.count);
            else CoreHooks = kept;
            RunOutputs.DidNotWrite(why);
        }
        EXPECT_EQ(RunOutputs.NotWritten, (std::vector<std::string>{"Another failure before it", c.said}));
    }
    // A list emptied since starts the count again.
    RunOutputs.NotWritten.clear();
    RunOutputs.DidNotWrite(why);
    EXPECT_EQ(RunOutputs.NotWritten, std::vector<std::string>{why});
}

}  // namespace
}  // namespace velt
