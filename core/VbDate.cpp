/*
 * Converts between day serials and calendar fields, and writes dates through a mask. DateSerial
 * goes through DaysFromCivil and the date readers through CivilFromDays; both of these count from
 * 1970, so kEpochOffset is added on the way in and taken off on the way out. The readers of date
 * and time parts share Split, so they agree on one rounding to whole seconds. FormatDate is built
 * on those readers, and no state is kept between calls.
 */
#include "core/VbDate.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <ctime>

namespace vb {

namespace {
// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, which puts a leap day last in the
    // counted year and spares the month formula a leap case.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 and February month 11. For 1 April the month part is (153 * 1 + 2) / 5 =
    // 31, the days of March before it.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// Inverse of DaysFromCivil. Day 0 becomes 719468: era 4, day 135080 of the era, year 369 of it,
// day 306 of that year, month index 10, hence 1 January; the last line then moves 1969 on to 1970.
void CivilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    // Division truncates towards zero, so 146096 is taken off first to round a negative day count
    // down to its era.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long yy = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

constexpr long kEpochOffset = 25569;  // days from 1899-12-30 to 1970-01-01

// Whole seconds of the day, rounded, with the day carried.
void Split(Date d, long& day, long& secs) {
    // Rounding down keeps the time of day positive for negative serials too: -1.25 is day -2 at
    // 18:00.
    day = static_cast<long>(std::floor(d));
    secs = std::lround((d - static_cast<double>(day)) * 86400.0);
    // A time less than half a second before midnight rounds to 86400. Without the carry,
    // 23:59:59.6 would read as hour 24 instead of 00:00:00 on the next day.
    if (secs >= 86400) {
        ++day;
        secs -= 86400;
    }
}

const char* const kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                               "August", "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}
}  // namespace

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int n[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is not checked and indexes the table directly, so it must be 1 to 12.
    return m == 2 && IsLeapYear(y) ? 29 : n[m - 1];
}

Date DateSerial(int year, int month, int day) {
    // Carries whole years out of the month, rounding down below month 1: month 14 gives year + 1
    // and February, month 0 gives year - 1 and December.
    long y = year + (month - 1 >= 0 ? (month - 1) / 12 : -((12 - month) / 12));
    int m = ((month - 1) % 12 + 12) % 12 + 1;
    // The day is added to the first of the month as a plain count, so DateSerial(2023, 3, 0) is 28
    // February 2023.
    long days = DaysFromCivil(y, static_cast<unsigned>(m), 1) + (day - 1);
    return static_cast<double>(days + kEpochOffset);
}

Date TimeSerial(int hour, int minute, int second) {
    // Parts out of range are not wrapped: hour 25 gives a little over 1, which carries into the
    // next day when added to a date.
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

namespace {
struct Civil {
    int y, m, d;
};
Civil CivilOf(Date d) {
    long day, secs;
    Split(d, day, secs);
    Civil c{};
    CivilFromDays(day - kEpochOffset, c.y, c.m, c.d);
    return c;
}
}  // namespace

int Year(Date d) { return CivilOf(d).y; }
int Month(Date d) { return CivilOf(d).m; }
int Day(Date d) { return CivilOf(d).d; }
namespace {
long SecondsOfDay(Date d) {
    long day, secs;
    Split(d, day, secs);
    return secs;
}
}  // namespace

int Hour(Date d) { return static_cast<int>(SecondsOfDay(d) / 3600); }
int Minute(Date d) { return static_cast<int>(SecondsOfDay(d) / 60 % 60); }
int Second(Date d) { return static_cast<int>(SecondsOfDay(d) % 60); }
// Serial 0 gives 6 + 1 = 7, Saturday. The added 7 keeps the remainder from going negative for
// earlier days.
int Weekday(Date d) {
    long day, s;
    Split(d, day, s);
    // 1899-12-30 was a Saturday.
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

Date NowUtc() {
    using namespace std::chrono;
    // Keeps the fraction of a second, whereas Now is built from whole seconds.
    double secs = duration<double>(system_clock::now().time_since_epoch()).count();
    return secs / 86400.0 + kEpochOffset;
}

Date Now() {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    return DateSerial(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) + TimeSerial(lt.tm_hour, lt.tm_min, lt.tm_sec);
}

std::string FormatDate(Date d, std::string_view mask) {
    std::string out;
    // Decides whether m or mm means minutes: set by an hour field, cleared by any other field. In
    // hh:mm the mm is minutes, in dd/mm the month.
    bool lastWasHour = false;
    auto run = [&](std::size_t i) {
        std::size_t j = i;
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(mask[i])));
        while (j < mask.size() && std::tolower(static_cast<unsigned char>(mask[j])) == c) ++j;
        return j - i;
    };
    for (std::size_t i = 0; i < mask.size();) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(mask[i])));
        std::size_t n = run(i);
        switch (c) {
        case 'y':
            out += n >= 4 ? std::to_string(Year(d)) : Two(Year(d) % 100);
            n = n >= 4 ? 4 : 2;
            lastWasHour = false;
            break;
        case 'm':
            // Three or more letters name the month even after an hour.
            if (lastWasHour && n <= 2) {
                out += n == 2 ? Two(Minute(d)) : std::to_string(Minute(d));
            } else if (n >= 4) {
                out += kMonths[Month(d) - 1];
                // Uses up four letters only, so a fifth starts a field of its own: mmmmm in
                // January gives January1.
                n = 4;
            } else if (n == 3) {
                out += std::string(kMonths[Month(d) - 1]).substr(0, 3);
            } else {
                out += n == 2 ? Two(Month(d)) : std::to_string(Month(d));
            }
            lastWasHour = false;
            break;
        case 'd':
            if (n >= 4) {
                out += kDays[Weekday(d) - 1];
                n = 4;
            } else if (n == 3) {
                out += std::string(kDays[Weekday(d) - 1]).substr(0, 3);
            } else {
                out += n == 2 ? Two(Day(d)) : std::to_string(Day(d));
            }
            lastWasHour = false;
            break;
        case 'h':
            n = std::min<std::size_t>(n, 2);
            out += n == 2 ? Two(Hour(d)) : std::to_string(Hour(d));
            lastWasHour = true;
            break;
        case 'n':
            n = std::min<std::size_t>(n, 2);
            out += n == 2 ? Two(Minute(d)) : std::to_string(Minute(d));
            lastWasHour = false;
            break;
        case 's':
            n = std::min<std::size_t>(n, 2);
            out += n == 2 ? Two(Second(d)) : std::to_string(Second(d));
            lastWasHour = false;
            break;
        default:
            // Copies the character in the mask's own case. Nothing quotes a letter, so a y, m, d,
            // h, n or s meant as text is still taken as a field.
            out += mask[i];
            n = 1;
            // A colon or blank keeps the hour in mind, so both h:mm and h mm show minutes; other
            // literals end it.
            if (mask[i] != ':' && mask[i] != ' ') lastWasHour = false;
            break;
        }
        i += n;
    }
    return out;
}

}  // namespace vb
