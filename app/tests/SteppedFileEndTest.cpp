// A batch line that steps through every sounding of its file (the Batch & Timer options' "All")
// and draws some of them ends speaking of the file: how many soundings loaded and how many were
// refused, the pictures it wrote, the refused sounding named with its reason; never that no
// sounding was loaded from the file, which the last refused one left in the main window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/support/ProgramRun.h"
#include "core/CoreHooks.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"

namespace {

using velt::test::FilesIn;
using velt::test::Has;

// A CARDS 6300 sounding of the given day: four level records, the first with the surface
// temperature given in tenths of a degree.
std::vector<std::string> Cards6300Sounding(int day, const char* surfaceTemperature) {
    auto record = [](const char* p, const char* h, const char* t, const char* dir, const char* spd) {
        char r[80];
        std::snprintf(r, sizeof r, "000001%6s%7s%5s0000030%3s%4s%18s", p, h, t, dir, spd, "");
        return std::string(r);
    };
    char header[128];
    std::snprintf(header, sizeof header, "#722930ABCDEFGHI3285000N11712000W01370202306%02d%02d%57s%03d", day, 12, "", 4);
    return {header, record("096600", "0000137", surfaceTemperature, "180", "0036"),
            record("085000", "0001500", "+0080", "210", "0190"), record("070000", "0003100", "-0020", "240", "0250"),
            record("050000", "0005800", "-0150", "260", "0300")};
}

class SteppedFileEndTest : public velt::test::ProgramRunTest {};

TEST_F(SteppedFileEndTest, AFileWhoseLastSoundingIsRefusedEndsWithWhatItsSoundingsGave) {
    // The stored options step through all soundings of a file.
    velt::Paths.DriveConfigs = conf();
    velt::Paths.DriveAllUsers = path("all");
    velt::Sys = {};
    velt::Sys.MultipleSoundingsOption_s = "All";
    velt::CoreHooks.TakeHandOverFolder = [] { return std::string(); };  // no binary hand-over here
    velt::SaveSystem();
    velt::CoreHooks = {};
    velt::Paths = {};
    velt::Sys = {};
    std::string text;
    for (const auto& s : {Cards6300Sounding(28, "+0150"), Cards6300Sounding(29, "+0160"), Cards6300Sounding(30, "+1500")})
        for (const std::string& line : s) text += line + "\r\n";
    std::ofstream(data("three.c63"), std::ios::binary) << text;

    const velt::test::ProgramRun r = Velt({QString::fromStdString(data("three.c63") + ",SOUNDING/F")});
    // A sounding asked for was not drawn: the status of an output not made.
    EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
    const std::vector<std::string> pictures = FilesIn(this->pictures());
    ASSERT_EQ(pictures.size(), 2u) << r.out << r.err;
    for (const std::string& p : pictures) EXPECT_TRUE(Has(r.out, "the run wrote " + this->pictures() + p)) << r.out;
    EXPECT_FALSE(Has(r.err, "no sounding was loaded")) << r.err;
    EXPECT_TRUE(Has(r.err, "velt: of the 3 soundings of " + data("three.c63") + ", 2 loaded and 1 was refused")) << r.err;
    // The run's last line names the refused sounding and why.
    const std::size_t at = r.err.rfind("velt: ");
    ASSERT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.substr(at, r.err.find('\n', at) - at),
              "velt: No outputs were made of sounding 3 of three.c63: Temperature is greater than 100 degrees C.");
}

}  // namespace
