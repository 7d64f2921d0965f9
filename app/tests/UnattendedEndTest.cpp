// Unattended runs of the real program without a display end by themselves: whatever their
// display did to the sounding, nobody is asked at the end whether to save it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/support/ImmediateRunSettings.h"
#include "app/tests/support/ProgramRun.h"
#include "core/tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using velt::test::FilesIn;
using velt::test::Has;

// The head of a Vaisala MW41 export and its first `levels` one-second records: a sounding dense
// enough for the high-density filter, small enough to draw at once.
void WriteDenseCut(const std::string& from, const std::string& to, int levels) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    int records = -1;
    while (std::getline(in, line) && records < levels) {
        out << line << '\n';
        if (records >= 0) ++records;
        // The records follow the two lines of column names and units.
        if (records < 0 && line.find("Elapsed time") != std::string::npos) {
            std::getline(in, line);
            out << line << '\n';
            records = 0;
        }
    }
}

class UnattendedEndTest : public velt::test::ProgramRunTest {};

// Every display keyword of a batch line over a dense sounding: the picture is written and the
// run ends with status 0, without the save question of a changed sounding.
TEST_F(UnattendedEndTest, EveryBatchDisplayOverADenseSoundingEndsWithItsPicture) {
    VELT_REQUIRE_SAMPLE(vaisala, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    WriteDenseCut(vaisala, data("dense.txt"), 400);
    for (const char* keyword : {"SOUNDING/F", "HODOGRAPH/F", "SEVERE/F", "WINTER/F", "CUSTOM/F"}) {
        SCOPED_TRACE(keyword);
        for (const std::string& f : FilesIn(pictures())) fs::remove(pictures() + f);
        const velt::test::ProgramRun r =
            Velt({QString::fromStdString("dense.txt," + std::string(keyword)), "/LOG"}, 60000, {}, data());
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_FALSE(Has(r.err, "Do you want to save changes")) << r.err;
        // Nobody asked for the level filter: the sounding stays as read to the end of the run.
        const std::string log = velt::test::ReadAll(prog("veltlog.txt"));
        EXPECT_FALSE(Has(log, "Sounding:mnuFilter:100")) << keyword;
        EXPECT_FALSE(Has(log, "the changed sounding was not saved")) << keyword;
        const std::vector<std::string> written = FilesIn(pictures());
        ASSERT_EQ(written.size(), 1u) << r.out << r.err;
        EXPECT_EQ(written[0].rfind("dense_", 0), 0u) << written[0];
        EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + written[0])) << r.out;
    }
    EXPECT_EQ(FilesIn(data()), std::vector<std::string>{"dense.txt"}) << "nothing was saved beside the input";
}

// START-TIMER with the immediate start and the Hodograph display over the same dense sounding:
// one picture, and the run ends without the save question.
TEST_F(UnattendedEndTest, AnImmediateTimerRunWithTheHodographDisplayEndsWithItsPicture) {
    VELT_REQUIRE_SAMPLE(vaisala, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    WriteDenseCut(vaisala, data("dense.txt"), 400);
    velt::test::WriteImmediateRunSettings(conf(), path("all"), "PCpath", data(), "dense*", "Hodograph");
    const velt::test::ProgramRun r = Velt({"START-TIMER", "/LOG"}, 60000, {}, data());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.err, "Do you want to save changes")) << r.err;
    EXPECT_FALSE(Has(velt::test::ReadAll(prog("veltlog.txt")), "Sounding:mnuFilter:100"));
    const std::vector<std::string> written = FilesIn(pictures());
    ASSERT_EQ(written.size(), 1u) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + written[0])) << r.out;
    EXPECT_EQ(FilesIn(data()), std::vector<std::string>{"dense.txt"}) << "nothing was saved beside the input";
}

}  // namespace
