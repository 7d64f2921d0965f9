#pragma once
// The program's date-time texts and the small text helpers that listings, exports and the
// batch runs share. The standard form is "yyyy-mm-dd hh:nn:ss" (19 characters, fields at
// 1-4, 6-7, 9-10, 12-13, 15-16 and 18-19, 24-hour clock); the compact form is yyyymmdd, one
// separator character and hhnnss (15 characters). A text that does not read as the number or
// the date it should hold is the type error 13, raised to the caller.

#include <cstdint>
#include <string>

#include "core/VbDate.h"

namespace velt {

// The parts of the last date-time that TextToDateTime converted (DTGyear .. DTGsecond), and
// the moment DTGtext last formatted (DTGdate).
struct DtgParts {
    int16_t DTGyear = 0, DTGmonth = 0, DTGday = 0, DTGhour = 0, DTGminute = 0, DTGsecond = 0;
    vb::Date DTGdate = 0;
};
inline DtgParts DTG;

// Day of the year, 1 to 366, of a text whose first ten characters are a date
// ("yyyy-mm-dd"; a time after it is ignored), or of today for "now" (lower case only).
int DayOfYear(const std::string& dateText);

// Characters after the decimal point of the number's shortest text (7 significant digits at
// most): 2.25 gives 2, 0.5 gives 1, 100 gives 0. In exponent form the exponent counts too.
int DecimalCount(float value);

// A standard-form text (any separator characters, at least 17 characters) read as a
// date-time. Error 13 when it does not hold a calendar date and time of day.
vb::Date TextToDate(const std::string& text);

// Year, month, day, hour, minute and second read from their fixed places of a standard-form
// text (each field a number, rounded to a whole one) and added up in that order, so that
// out-of-range parts roll over ("23:59:60" is the next midnight). The result's parts are
// left in DTG.
vb::Date TextToDateTime(const std::string& text);

// "yyyy-mm-dd hh:nn:ss".
std::string DateToText(vb::Date d);

// The compact form in the standard form: characters 1-4, 5-6 and 7-8 joined by "-", a blank,
// characters 10-11 and 12-13 and the last two joined by ":". Character 9 is skipped whatever
// it is.
std::string DateTextDashes(const std::string& compact);

// The parts in DTG as a standard-form text (year with four digits, the rest with two); also
// sets DTG.DTGdate to that moment.
std::string DTGtext();

// "DTG: " and the standard form of an eight-digit date (yyyymmdd) and an hour text that holds
// decimal hours followed by a blank ("12.5 UTC"): the whole hours, then the fraction to the
// nearest second.
std::string DTGfromText(const std::string& date8, const std::string& hourText);

// The short local-time text of the displays: " (Sat) 1 Dec 7:00 PM" for the last 19
// characters of a sounding's date-time text with `offsetHours` added.
std::string ScreenDateText(const std::string& soundingDtg, int offsetHours);

// The seconds of a clock text "hh:mm:ss": 3600 x characters 1-2 + 60 x characters 4-5 + the
// last two characters, each read as a number (error 13 when one is not).
long TimeToSeconds(const std::string& text);

// A time of day written as the data files write one ("9:05", "09:05:07", "9:5:7") in the
// standard form "hh:nn:ss". Error 13 for a text that is no time of day.
std::string TimeOfDayText(const std::string& text);

// 0 when the text is a valid standard-form date-time, 1 when it is not: the separators must
// stand in their places and every field in its range (year 1970-2100, month 1-12, day 1-31,
// hour 0-24, minute and second 0-59). A field that is no number is error 13.
int16_t DateTextCheck(const std::string& text);

}  // namespace velt
