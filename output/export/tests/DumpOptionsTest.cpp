/*
 * Checks how the dump options are stored and how the hazard columns are counted. The fixture
 * redirects the configuration folder to a temporary directory, so SaveDumpOptions and
 * GetDumpOptions work on a VELT0.DDD of its own. The file tests change Dump, save or damage the
 * file, load it again and compare the whole struct or the exact bytes; the column test needs no
 * file and passes its own options.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/DumpOptions.h"

using namespace velt;

namespace {

// The eleven records written for default options, compared byte for byte, so line ends and quoting
// count too. The tenth record holds top, base and interval in that order, not base first.
const std::string kFreshFile =
    "\"This is a VELT system file -- Do Not Alter.\"\r\n"
    "\"6946\"\r\n"
    "1,1\r\n"
    "\"C\",\"KNOTS\",\"F\",\"MSL\"\r\n"
    "#FALSE#\r\n"
    "\"Textfile\"\r\n"
    "#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n"
    "#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n"
    "#FALSE#,#FALSE#,#FALSE#\r\n"
    "10,1,500\r\n"
    "1500,1500,#FALSE#,#FALSE#,\"\",\"\",0,0,0,0\r\n";

class DumpOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dump = {};
        Paths = {};
        Paths.DriveConfigs = dir.path() + "/";
        Paths.SettingsWritable = -1;
    }
    void TearDown() override {
        Dump = {};
        Paths = {};
    }
    std::string file() const { return dir.file("VELT0.DDD"); }
    test::TempDir dir;
};

TEST_F(DumpOptionsTest, AMissingOrDamagedFileGivesTheDefaultsAndTheFreshFile) {
    // Cuts off the last record only, leaving ten well-formed ones.
    const std::string tenRecords = kFreshFile.substr(0, kFreshFile.rfind("1500,1500"));
    // Puts quoted text where the tenth record needs a number. Nine good records come before it, so
    // this case shows that values already read are not kept when a later one fails.
    const std::string wrongKind = std::string(kFreshFile).replace(kFreshFile.find("10,1,500"), 8, "\"x\",1,500");
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
    } cases[] = {{"no file", nullptr}, {"ten records", tenRecords.c_str()}, {"text for a number", wrongKind.c_str()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(file().c_str());
        if (c.content) dir.write("VELT0.DDD", c.content);
        // Values that differ from the defaults, so that the comparison below fails if loading
        // leaves old options standing.
        Dump.DumpCount = 7;
        Dump.DumpTemp_s = "F";
        Dump.DumpData3 = 0;
        GetDumpOptions();
        EXPECT_EQ(Dump, DumpOptions{});
        EXPECT_EQ(vb::ReadFileBytes(file()), kFreshFile);
    }
}

// Nearly every field gets a value other than its default, so one that is not written, or is read
// into the wrong place, shows up in the comparison.
TEST_F(DumpOptionsTest, TheFileKeepsEveryOptionAndOnlyTheFirstTwoFieldsOfTheLastRecordAreRead) {
    Dump.DumpCount = -1;
    Dump.DumpFileOption = 2;
    Dump.DumpTemp_s = "F";
    Dump.DumpWind_s = "M/S";
    Dump.DumpHeight_s = "M";
    Dump.DumpHeightMode_s = "AGL";
    Dump.DumpSigned = -1;
    Dump.DumpFormat_s = "Spreadsheet";
    Dump.DumpData1 = 0;
    Dump.DumpData8 = 0;
    Dump.DumpIce = -1;
    Dump.DumpTop = 99;
    Dump.DumpBase = 0;
    Dump.DumpInterval = 50;
    Dump.DumpFormLeft = 20;
    Dump.DumpFormTop = 30;
    SaveDumpOptions();
    const std::string written = vb::ReadFileBytes(file());
    EXPECT_NE(written.find("\r\n99,0,50\r\n20,30,#FALSE#,#FALSE#,\"\",\"\",0,0,0,0\r\n"), std::string::npos) << written;

    // Dump is emptied after this copy, so what matches later must come from the file. The last
    // record is then cut after "20,30," and ends in one text field, which would stop the load if
    // the spare fields were read.
    const DumpOptions saved = Dump;
    Dump = {};
    // Whatever stands in the spare fields is not read.
    dir.write("VELT0.DDD", written.substr(0, written.rfind("#FALSE#,#FALSE#")) + "\"junk\"\r\n");
    GetDumpOptions();
    EXPECT_EQ(Dump, saved);
}

// Columns are the range in feet divided by the interval, times the hazards switched on: 1 to 10 by
// 500 is 9000 / 500 = 18, and two hazards make 36. With none chosen the count is 0, whatever the
// range.
TEST_F(DumpOptionsTest, TheHazardColumnsCountStepsOfTheRangeForEachHazardChosen) {
    struct Case {
        int16_t base, top, interval;
        int16_t cat, ice, bolt;
        // The wide case passes through 99,000 feet, more than the 16-bit fields can hold, before
        // it comes down to 1980 steps for each of three hazards.
        long columns;
    } cases[] = {
        {1, 10, 500, -1, -1, 0, 36},
        {0, 99, 50, -1, -1, -1, 5940},  // 99,000 feet in steps of 50
        {0, 99, 100, 0, 0, 0, 0},
        {5, 6, 250, 0, 0, -1, 4},
    };
    for (const auto& c : cases) {
        DumpOptions o;
        o.DumpBase = c.base;
        o.DumpTop = c.top;
        o.DumpInterval = c.interval;
        o.DumpCAT = c.cat;
        o.DumpIce = c.ice;
        o.DumpBolt = c.bolt;
        EXPECT_EQ(DumpColumnsNeeded(o), c.columns) << c.base << ".." << c.top << " by " << c.interval;
    }
}

}  // namespace
