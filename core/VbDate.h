#pragma once
// Dates as the program keeps them: a 64-bit serial of days since 30 December 1899, the
// fraction being the time of day (0.5 is noon). Date arithmetic is arithmetic on the serial.

#include <string>
#include <string_view>

namespace vb {

using Date = double;

// Month and day out of range roll over as the old runtime did (month 13 is January of the
// next year, day 0 the last day of the previous month).
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second);

int Year(Date d);
int Month(Date d);   // 1..12
int Day(Date d);     // 1..31
int Hour(Date d);    // 0..23
int Minute(Date d);  // 0..59
int Second(Date d);  // 0..59
int Weekday(Date d); // 1 Sunday .. 7 Saturday

// The local time now, and now in UTC.
Date Now();
Date NowUtc();

// Date masks: yyyy, yy, mm (month; minutes right after hh or h), m, dd, d, hh, h, nn, n,
// ss, s, mmm (Jan), mmmm (January), ddd (Sun); other characters are literal.
std::string FormatDate(Date d, std::string_view mask);

// Calendar helpers.
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

}  // namespace vb
