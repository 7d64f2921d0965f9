// The options file VELT<cfg>.SYL: defaults for a missing or short file, the file written back,
// the folder that may not be written, and the 16-bit range of kept positions.
#include <gtest/gtest.h>

#include "core/ItemFile.h"
#include "output/listings/ListOptions.h"
#include "output/listings/tests/ListingTestSupport.h"

namespace velt::test {
namespace {

using ListOptionsTest = ListingTest;

const std::string kDefaultFile =
    "\"This is a VELT system file -- Do Not Alter.\"\r\n"
    "\"6946\"\r\n"
    "1200,1200,10500,6000\r\n"
    "0,#FALSE#,0\r\n"
    "\"(C)\",0\r\n"
    "0,50,0,50\r\n"
    "#FALSE#,\"kts\",#FALSE#\r\n";

TEST_F(ListOptionsTest, AMissingFileGivesTheDefaultsAndIsWritten) {
    // Values unlike the defaults, so the checks below fail if the read leaves a field untouched.
    List.ListTop = 5;
    List.WindFormat = 3;
    List.StormWindUnit = "m/s";
    ReadListOptions();
    EXPECT_EQ(List.ListTop, 1200);
    EXPECT_EQ(List.ListLeft, 1200);
    EXPECT_EQ(List.ListWidth, 10500);
    EXPECT_EQ(List.ListHeight, 6000);
    EXPECT_EQ(List.ListTab, 0);
    EXPECT_EQ(List.ListTempUnit, "(C)");
    EXPECT_EQ(List.WindFormat, 0);
    EXPECT_EQ(List.IntervalTabStep, 50);
    EXPECT_EQ(List.CapeTabStep, 50);
    EXPECT_EQ(List.StormWindUnit, "kts");
    EXPECT_EQ(ListOptionsFile(), config.file("VELT0.SYL"));
    EXPECT_EQ(ReadAll(config.file("VELT0.SYL")), kDefaultFile);
}

TEST_F(ListOptionsTest, KeptValuesComeBackAndAShortFileGivesEveryDefault) {
    List.ListTop = -300;
    List.ListTab = 6;
    List.ListInvert = -1;
    List.ListTempUnit = "(F)";
    List.WindFormat = 2;
    List.CapeTabStep = 25;
    List.StandardLevelsOnly = -1;
    List.StormWindUnit = "m/s";
    SaveListOptions();
    const std::string written = ReadAll(config.file("VELT0.SYL"));
    // A switch held as -1 is written as #TRUE#, and 0 as #FALSE#.
    EXPECT_NE(written.find("-300,1200,10500,6000\r\n0,#TRUE#,6\r\n\"(F)\",2\r\n0,50,0,25\r\n#TRUE#,\"m/s\",#FALSE#\r\n"),
              std::string::npos)
        << written;
    // Clears the state in memory so that the values checked next can only come from the file.
    List = {};
    ReadListOptions();
    EXPECT_EQ(List.ListTop, -300);
    EXPECT_EQ(List.ListTab, 6);
    EXPECT_EQ(List.ListInvert, -1);
    EXPECT_EQ(List.ListTempUnit, "(F)");
    EXPECT_EQ(List.CapeTabStep, 25);
    EXPECT_EQ(List.StandardLevelsOnly, -1);
    EXPECT_EQ(List.StormWindUnit, "m/s");

    // Without line 7 every field, also those of lines 3 to 6, takes its default.
    vb::WriteFileAtomic(config.file("VELT0.SYL"), written.substr(0, written.find("#TRUE#,\"m/s\"")));
    // List still holds the kept values here, so the read has to assign the defaults itself.
    ReadListOptions();
    EXPECT_EQ(List.ListTop, 1200);
    EXPECT_EQ(List.ListTab, 0);
    EXPECT_EQ(List.ListTempUnit, "(C)");
    EXPECT_EQ(List.CapeTabStep, 50);
    EXPECT_EQ(List.StandardLevelsOnly, 0);
    // The read also replaces the short file with a full default one.
    EXPECT_EQ(ReadAll(config.file("VELT0.SYL")), kDefaultFile);
}

TEST_F(ListOptionsTest, AFolderThatMayNotBeWrittenKeepsNoFile) {
    // Cleared before the read, because reading is what creates a missing file.
    Paths.SettingsWritable = 0;
    ReadListOptions();
    EXPECT_EQ(List.ListWidth, 10500);
    EXPECT_FALSE(vb::FileExists(config.file("VELT0.SYL")));
}

TEST_F(ListOptionsTest, KeptTwipsStayWithinTheSixteenBitRange) {
    EXPECT_EQ(KeptTwips(1234.5), 1234);
    EXPECT_EQ(KeptTwips(-10), -10);
    // Clamped, not wrapped: 40000 forced into 16 bits would turn into -25536 and move the window
    // off to the other side.
    EXPECT_EQ(KeptTwips(40000), 32767);
    EXPECT_EQ(KeptTwips(-40000), -32768);
}

}  // namespace
}  // namespace velt::test
