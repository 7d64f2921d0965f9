/*
 * Checks dates held as a count of days from 30 December 1899 with the time of day as the fraction,
 * which is why a date and a time are joined by adding them.
 */
#include <gtest/gtest.h>

#include "core/VbDate.h"

using namespace vb;

TEST(VbDate, SerialsAndParts) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0.0);
    EXPECT_EQ(DateSerial(1970, 1, 1), 25569.0);
    EXPECT_EQ(DateSerial(2011, 5, 22), 40685.0);
    // Parts out of range carry over: month 13 is the next January, and day 0 is the last day of
    // the month before.
    EXPECT_EQ(DateSerial(2024, 13, 1), DateSerial(2025, 1, 1));
    EXPECT_EQ(DateSerial(2024, 3, 0), DateSerial(2024, 2, 29));
    EXPECT_EQ(DateSerial(2024, 0, 1), DateSerial(2023, 12, 1));
    Date d = DateSerial(2011, 5, 22) + TimeSerial(12, 34, 56);
    EXPECT_EQ(Year(d), 2011);
    EXPECT_EQ(Month(d), 5);
    EXPECT_EQ(Day(d), 22);
    EXPECT_EQ(Hour(d), 12);
    EXPECT_EQ(Minute(d), 34);
    EXPECT_EQ(Second(d), 56);
    EXPECT_EQ(Weekday(d), 1);  // a Sunday
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
}

TEST(VbDate, Masks) {
    Date d = DateSerial(2011, 5, 22) + TimeSerial(3, 4, 5);
    EXPECT_EQ(FormatDate(d, "yyyy-mm-dd hh:nn:ss"), "2011-05-22 03:04:05");
    // "mm" means minutes after the hours and the month elsewhere.
    EXPECT_EQ(FormatDate(d, "mm/dd/yy hh:mm:ss"), "05/22/11 03:04:05");
    EXPECT_EQ(FormatDate(d, "hhnn"), "0304");
    EXPECT_EQ(FormatDate(d, "d mmm yyyy"), "22 May 2011");
    EXPECT_EQ(FormatDate(d, "dddd, mmmm d"), "Sunday, May 22");
}
