// The entry checks of the Batch & Timer options: the start time, the period, the search
// patterns, the WMO number, the token file name and the start button's checks.
#include <gtest/gtest.h>

#include "automation/batch/BatchState.h"
#include "automation/batch/TimerOptionsChecks.h"
#include "core/settings/SystemConfig.h"

namespace velt {
namespace {

// A check hands back an optional refusal, empty when the entry is accepted, and the start time
// check carries the minutes beside it as a second optional.
TEST(TimerOptionsChecks, StartTime) {
    struct Case {
        const char* text;
        bool refused;
        int minutes;  // -1: kept
    };
    // The digits are read as hhmm: 1430 gives 14 * 60 + 30 = 870, and 930 gives 9 * 60 + 30 = 570.
    // The minute part may exceed 59, so 1299 gives 12 * 60 + 99 = 819. Zero is accepted but yields
    // no minutes, which leaves the stored start time as it was.
    const Case cases[] = {
        {"1430", false, 870}, {"0000", false, -1}, {"0", false, -1},    {"2400", true, -1},
        {"2359", false, 1439}, {"1299", false, 819}, {"930", false, 570}, {"01430", true, -1},  // five characters
        {"14:3", true, -1},   {"", true, -1},        {"-1", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StartTimeEntry e = CheckStartTime(c.text);
        EXPECT_EQ(e.refused.has_value(), c.refused);
        if (e.refused) {
            EXPECT_EQ(e.refused->text, "Example time = 1430");
            EXPECT_EQ(e.refused->title, "Start time error ...");
        }
        // An empty optional reads as -1, so this one comparison covers both refused entries and
        // the accepted zero.
        EXPECT_EQ(e.minutes.value_or(-1), c.minutes);
    }
}

TEST(TimerOptionsChecks, PeriodHoursAndMinutes) {
    // Zero hours pass while zero minutes do not, so the shortest period that can be entered is one
    // minute.
    for (const char* ok : {"0", "99", "00", "12"}) EXPECT_FALSE(CheckHours(ok)) << ok;
    for (const char* bad : {"100", "-1", "", "x"}) EXPECT_TRUE(CheckHours(bad)) << bad;
    for (const char* ok : {"1", "59", "01"}) EXPECT_FALSE(CheckMinutes(ok)) << ok;
    for (const char* bad : {"0", "60", ""}) {
        auto r = CheckMinutes(bad);
        ASSERT_TRUE(r) << bad;
        EXPECT_EQ(r->text, "Values can only be between 1 and 59");
    }
}

TEST(TimerOptionsChecks, SearchPatterns) {
    // The position counts from 0: the "?" of "gts?*" stands at 3, and the asterisk after it moves
    // up into its place.
    TypedPattern p = CheckTypedPattern("gts?*");
    EXPECT_EQ(p.text, "gts*");
    EXPECT_EQ(p.removedAt, 3);
    ASSERT_TRUE(p.notice);
    EXPECT_EQ(p.notice->title, "Wildcard character error");
    EXPECT_FALSE(CheckTypedPattern("gts*").notice);

    auto three = CheckPatternAsterisks("*a*b*");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->text, "No more than 2 asterisks (*) are allowed.");
    // A pattern without an asterisk is refused just as one with three is.
    auto none = CheckPatternAsterisks("abc");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->title, "Search pattern error");
    EXPECT_FALSE(CheckPatternAsterisks("*a*"));
}

TEST(TimerOptionsChecks, WmoNumberAndTokenName) {
    // Both ends are excluded: 00000 reads as 0 and 99999 is refused, while 1 and 99998 pass.
    for (const char* bad : {"00000", "99999", "", "abc", "-5"}) {
        auto r = CheckWmoNumber(bad);
        ASSERT_TRUE(r) << bad;
        EXPECT_EQ(r->text, "The WMO number is out of range.");
    }
    for (const char* ok : {"12345", "1", "99998", "74004"}) EXPECT_FALSE(CheckWmoNumber(ok)) << ok;

    auto slash = CheckTokenName("VELT_@ICAO/x.JPG");
    ASSERT_TRUE(slash);
    EXPECT_EQ(slash->title, "Bad character found");
    EXPECT_EQ(slash->text, "The  /  character can not be used in the filename.");
    EXPECT_FALSE(CheckTokenName("VELT_@ICAO_@Y.JPG"));
    // Only the part from the last dot on is cut, so a dot inside the name survives.
    EXPECT_EQ(TokenNameOf("VELT_@Y.v2.JPG"), "VELT_@Y.v2");
    EXPECT_EQ(TokenNameOf("VELT_@Y"), "VELT_@Y");
}

TEST(TimerOptionsChecks, StartButton) {
    // CheckStart reads these globals besides its argument, and each step below builds on the
    // settings left by the one before.
    Sys = {};
    TimerForm = {};
    Sys.DownloadLocation_s = "PC";
    auto empty = CheckStart("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->box.title, "Incomplete data ...");
    EXPECT_FALSE(CheckStart("/data/a.txt"));

    Sys.DownloadLocation_s = "PCpath";
    Sys.DownloadTypeMode_s = "AutoMerge";
    Sys.AutoMergePath1_s = Sys.AutoMergePath2_s = "/data/";
    auto dup = CheckStart("");
    ASSERT_TRUE(dup);
    EXPECT_EQ(dup->box.title, "Duplicate data/search paths");
    // Equal paths are allowed once the patterns differ: the first is still empty, the second is
    // now "w*".
    TimerForm.SearchPattern2 = "w*";
    EXPECT_FALSE(CheckStart(""));

    Sys.DownloadTypeMode_s = "Recent";
    Sys.SpecialOptions = -1;
    Sys.DownloadLocation_s = "URL";
    auto url = CheckStart("http://x/");
    ASSERT_TRUE(url);
    // The flag asks the window to go back to its first tab, where the location is entered.
    EXPECT_TRUE(url->firstTab);
    EXPECT_EQ(url->box.title, "File Location error");

    // With the special options off the same address is no longer refused, so the slash in the
    // image name is what stops the start.
    Sys.SpecialOptions = 0;
    Sys.DownloadDisplayOption_s = "File";
    Sys.BatchName_s = "a/b";
    auto name = CheckStart("http://x/");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->box.text, "Your image filename must be corrected.");
    Sys = {};
    TimerForm = {};
}

}  // namespace
}  // namespace velt
