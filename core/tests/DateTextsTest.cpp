// The date, time and text helpers that listings, exports and the batch runs share.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/DateTexts.h"
#include "core/DecimalFormat.h"
#include "core/PadText.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

TEST(DateTexts, HelpersGiveTheirDocumentedTexts) {
    struct Case {
        const char* what;
        std::function<std::string()> got;
        const char* expected;
    } cases[] = {
        {"DayOfYear leap year end", [] { return std::to_string(DayOfYear("2016-12-31")); }, "366"},
        {"DayOfYear 1 March", [] { return std::to_string(DayOfYear("2018-03-01 12:00:00")); }, "60"},
        {"DayOfYear 1 January", [] { return std::to_string(DayOfYear("2019-01-01")); }, "1"},
        {"DecimalFormat 2 decimals", [] { return DecimalFormat(3.14159, 8, 2); }, "    3.14"},
        {"DecimalFormat 0 decimals", [] { return DecimalFormat(3.14159, 8, 0); }, "       3"},
        {"PadText right", [] { return PadText("abc", 5); }, "  abc"},
        {"PadText left", [] { return PadText("abc", -5); }, "abc  "},
        {"PadText too long", [] { return PadText("abc", 2); }, "abc"},
        {"DateTextDashes", [] { return DateTextDashes("20181201_123456"); }, "2018-12-01 12:34:56"},
        {"TextToDateTime rolls over", [] { return DateToText(TextToDateTime("2018-12-31 23:59:60")); },
         "2019-01-01 00:00:00"},
        {"TextToDateTime month 13", [] { return DateToText(TextToDateTime("2018-13-01 25:00:00")); },
         "2019-01-02 01:00:00"},
        {"TextToDate", [] { return DateToText(TextToDate("2018/12/01_07:05:09")); }, "2018-12-01 07:05:09"},
        {"DTGfromText", [] { return DTGfromText("20181201", "12.5 UTC"); }, "DTG: 2018-12-01 12:30:00"},
        {"DTGfromText seconds", [] { return DTGfromText("20181201", "0.0125 h"); }, "DTG: 2018-12-01 00:00:45"},
        {"ScreenDateText", [] { return ScreenDateText("DTG: 2018-12-01 12:00:00", 7); }, " (Sat) 1 Dec 7:00 PM"},
        {"ScreenDateText morning", [] { return ScreenDateText("2018-12-01 05:09:00", 7); }, " (Sat) 1 Dec 12:09 PM"},
        {"DecimalCount 2.25", [] { return std::to_string(DecimalCount(2.25f)); }, "2"},
        {"DecimalCount 0.5", [] { return std::to_string(DecimalCount(0.5f)); }, "1"},
        {"DecimalCount 100", [] { return std::to_string(DecimalCount(100.0f)); }, "0"},
        {"TimeToSeconds", [] { return std::to_string(TimeToSeconds("23:59:58")); }, "86398"},
        {"TimeToSeconds minutes and seconds", [] { return std::to_string(TimeToSeconds("00:12:34")); }, "754"},
        {"TimeOfDayText pads", [] { return TimeOfDayText("9:5:7"); }, "09:05:07"},
        {"TimeOfDayText without seconds", [] { return TimeOfDayText(" 11:30 "); }, "11:30:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got(), c.expected) << c.what;
}

TEST(DateTexts, DateTextCheckAndTheDtgParts) {
    struct Check {
        const char* text;
        int16_t verdict;
    } checks[] = {
        {"2018-12-01 24:00:00", 0}, {"2018-12-01 12:00:00", 0}, {"2018-13-01 12:00:00", 1},
        {"1969-12-31 12:00:00", 1}, {"2018/12/01 12:00:00", 1}, {"2018-12-01 12:60:00", 1},
        {"2018-12-32 12:00:00", 1}, {"2101-01-01 00:00:00", 1},
    };
    for (const Check& c : checks) EXPECT_EQ(DateTextCheck(c.text), c.verdict) << c.text;
    EXPECT_EQ(test::ErrorOf([] { DateTextCheck("2018-1x-01 12:00:00"); }), vb::err::TypeMismatch);

    TextToDateTime("2018-12-31 23:59:60");
    EXPECT_EQ(DTG.DTGyear, 2019);
    EXPECT_EQ(DTG.DTGmonth, 1);
    EXPECT_EQ(DTG.DTGday, 1);
    EXPECT_EQ(DTG.DTGhour, 0);
    EXPECT_EQ(DTG.DTGsecond, 0);
    DTG.DTGminute = 7;
    EXPECT_EQ(DTGtext(), "2019-01-01 00:07:00");
    EXPECT_EQ(DateToText(DTG.DTGdate), "2019-01-01 00:07:00");
}

TEST(DateTexts, TextsThatAreNoDatesAreTypeErrors) {
    for (const char* bad : {"Now", "2018-02-30", "20x8-01-01"})
        EXPECT_EQ(test::ErrorOf([&] { DayOfYear(bad); }), vb::err::TypeMismatch) << bad;
    EXPECT_EQ(test::ErrorOf([] { TextToDate("2018-12-01 25:00:00"); }), vb::err::TypeMismatch);
    EXPECT_EQ(test::ErrorOf([] { TextToDate("2018-12-01"); }), vb::err::TypeMismatch);
    EXPECT_EQ(test::ErrorOf([] { TextToDateTime("2018-12-01 1a:00:00"); }), vb::err::TypeMismatch);
    EXPECT_EQ(test::ErrorOf([] { TimeToSeconds("12:3x:00"); }), vb::err::TypeMismatch);
    for (const char* bad : {"", "12", "24:00:00", "12:60", "1:2:3:4", "12:5a", "123:00"})
        EXPECT_EQ(test::ErrorOf([&] { TimeOfDayText(bad); }), vb::err::TypeMismatch) << bad;
    const int today = DayOfYear("now");
    EXPECT_GE(today, 1);
    EXPECT_LE(today, 366);
}

}  // namespace
}  // namespace velt
