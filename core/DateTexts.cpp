/*
 * Reads, checks and writes the program's date-time texts. There are two ways in: TextToDate goes
 * through ReadDateTime, which refuses a field that is out of range, while TextToDateTime adds the
 * fields up and lets them roll over. Sums of a date and an offset go through AddSeconds, which
 * works in whole seconds so that fractions of a day cannot drift. TextToDateTime fills the shared
 * DTG parts, and DTGtext formats whatever they hold at that moment.
 */
#include "core/DateTexts.h"

#include <cmath>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Vb.h"

namespace velt {

namespace {

// A field of a fixed-place text as a whole number; error 13 when it is no number.
int Field(const std::string& text, long start, long length) {
    const std::string f = vb::Mid(text, start, length);
    return vb::CInt(vb::CDbl(f));
}

// A field that must be digits only (a calendar field of a date that is read, not computed).
int DigitField(const std::string& text, long start, long length) {
    const std::string f = vb::Mid(text, start, length);
    // A text that ends too early gives a shorter field, which is refused here instead of being
    // read as a smaller number. The error carries the whole text, not just the field.
    if (static_cast<long>(f.size()) != length) vb::Raise(vb::err::TypeMismatch, text);
    for (char c : f)
        if (c < '0' || c > '9') vb::Raise(vb::err::TypeMismatch, text);
    return std::stoi(f);
}

// A calendar date and a time of day read from their places; error 13 when out of range.
vb::Date ReadDateTime(const std::string& text, bool withTime) {
    const int y = DigitField(text, 1, 4), m = DigitField(text, 6, 2), d = DigitField(text, 9, 2);
    // The month is tested before DaysInMonth is asked, so that function only sees months 1 to 12.
    if (m < 1 || m > 12 || d < 1 || d > vb::DaysInMonth(y, m)) vb::Raise(vb::err::TypeMismatch, text);
    vb::Date at = vb::DateSerial(y, m, d);
    if (!withTime) return at;
    const int h = DigitField(text, 12, 2), n = DigitField(text, 15, 2);
    // Seconds are optional: a text of fewer than 19 characters counts as second 0.
    const int s = text.size() >= 19 ? DigitField(text, 18, 2) : 0;
    if (h > 23 || n > 59 || s > 59) vb::Raise(vb::err::TypeMismatch, text);
    return at + vb::TimeSerial(h, n, s);
}

// A date-time plus whole seconds, kept on whole seconds.
vb::Date AddSeconds(vb::Date at, long long seconds) {
    const double day = std::floor(at);
    long long total = std::llround((at - day) * 86400.0) + seconds;
    // Rounds down for negative totals, where plain division would round towards zero. One second
    // before midnight is total -1, which gives days -1 and leaves 86399, thus 23:59:59 of the day
    // before.
    long long days = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
    total -= days * 86400;
    return day + static_cast<double>(days) + static_cast<double>(total) / 86400.0;
}

std::string Two(int v) { return vb::Format(static_cast<long>(v), "00"); }

}  // namespace

int DayOfYear(const std::string& dateText) {
    const vb::Date day = dateText == "now" ? std::floor(vb::Now()) : ReadDateTime(dateText, false);
    const vb::Date first = vb::DateSerial(vb::Year(day), 1, 1);
    // The first of January has distance 0, hence the 1 added: 2019-03-01 is 59 days on and gives
    // 60.
    return static_cast<int>(std::lround(day - first)) + 1;
}

int DecimalCount(float value) {
    const std::string text = vb::Trim(vb::CStr(value));
    const long point = vb::InStr(text, ".");
    // In "2.25" the point is at position 2 of 4, which leaves 2.
    return point == 0 ? 0 : static_cast<int>(vb::Len(text) - point);
}

vb::Date TextToDate(const std::string& text) {
    if (text.size() < 17) vb::Raise(vb::err::TypeMismatch, text);
    return ReadDateTime(text, true);
}

vb::Date TextToDateTime(const std::string& text) {
    const int y = Field(text, 1, 4), m = Field(text, 6, 2), d = Field(text, 9, 2);
    const int h = Field(text, 12, 2), n = Field(text, 15, 2), s = Field(text, 18, 2);
    const vb::Date at = AddSeconds(vb::DateSerial(y, m, d), 3600LL * h + 60LL * n + s);
    // The parts come from the finished sum, not from the fields: "2019-12-31 23:59:60" leaves
    // 2020, 1, 1 and a time of zeros.
    DTG.DTGyear = static_cast<int16_t>(vb::Year(at));
    DTG.DTGmonth = static_cast<int16_t>(vb::Month(at));
    DTG.DTGday = static_cast<int16_t>(vb::Day(at));
    DTG.DTGhour = static_cast<int16_t>(vb::Hour(at));
    DTG.DTGminute = static_cast<int16_t>(vb::Minute(at));
    DTG.DTGsecond = static_cast<int16_t>(vb::Second(at));
    return at;
}

std::string DateToText(vb::Date d) { return vb::FormatDate(d, "yyyy-mm-dd hh:nn:ss"); }

std::string DateTextDashes(const std::string& compact) {
    return vb::Mid(compact, 1, 4) + "-" + vb::Mid(compact, 5, 2) + "-" + vb::Mid(compact, 7, 2) + " " +
           vb::Mid(compact, 10, 2) + ":" + vb::Mid(compact, 12, 2) + ":" + vb::Right(compact, 2);
}

std::string DTGtext() {
    const DtgParts& p = DTG;
    const std::string text = vb::Format(static_cast<long>(p.DTGyear), "0000") + "-" + Two(p.DTGmonth) + "-" +
                             Two(p.DTGday) + " " + Two(p.DTGhour) + ":" + Two(p.DTGminute) + ":" + Two(p.DTGsecond);
    DTG.DTGdate = vb::DateSerial(p.DTGyear, p.DTGmonth, p.DTGday) + vb::TimeSerial(p.DTGhour, p.DTGminute, p.DTGsecond);
    return text;
}

std::string DTGfromText(const std::string& date8, const std::string& hourText) {
    const long blank = vb::InStr(hourText, " ");
    // The hour text must carry a blank after its number.
    const double h = vb::Val(vb::Left(hourText, blank - 1));
    const double whole = vb::Int(h);
    // For "12.5 UTC" the fraction gives 1800 seconds, thus c = 30 and d = 0. A fraction just below
    // 1 can round up to 3600; AddSeconds then carries it into the next hour.
    const long s = vb::CLng((h - whole) * 3600.0);
    const long c = s / 60, d = s - 60 * c;
    // The added blank and zeros complete the 15-character compact form that DateTextDashes
    // expects.
    const vb::Date midnight = TextToDate(DateTextDashes(date8 + " 000000"));
    const vb::Date at = AddSeconds(midnight, static_cast<long long>(whole) * 3600 + c * 60LL + d);
    return "DTG: " + DateToText(at);
}

std::string ScreenDateText(const std::string& soundingDtg, int offsetHours) {
    // The offset is added before anything is formatted, so the weekday and the date follow when it
    // crosses midnight.
    const vb::Date at = AddSeconds(TextToDate(vb::Right(soundingDtg, 19)), 3600LL * offsetHours);
    const int hour = vb::Hour(at);
    // Hours 0 and 12 both show as 12; AM or PM is then decided from the 24-hour value.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return " (" + vb::FormatDate(at, "ddd") + ") " + vb::FormatDate(at, "d mmm") + " " + std::to_string(hour12) + ":" +
           vb::FormatDate(at, "nn") + (hour < 12 ? " AM" : " PM");
}

long TimeToSeconds(const std::string& text) {
    // The parts are not checked against a range: "99:00:00" gives 356400.
    return vb::CLng(3600.0 * vb::CDbl(vb::Mid(text, 1, 2)) + 60.0 * vb::CDbl(vb::Mid(text, 4, 2)) + vb::CDbl(vb::Right(text, 2)));
}

std::string TimeOfDayText(const std::string& text) {
    // The added colon closes the last part, so the loop finds each part by the colon after it. A
    // text that already ends in a colon gets an empty part and is refused.
    const std::string t = vb::Trim(text) + ":";
    std::vector<int> parts;
    for (std::size_t from = 0, colon; (colon = t.find(':', from)) != std::string::npos; from = colon + 1) {
        const std::string part = t.substr(from, colon - from);
        // With one or two digits assured, stoi below can neither fail nor overflow.
        if (part.empty() || part.size() > 2 || part.find_first_not_of("0123456789") != std::string::npos)
            vb::Raise(vb::err::TypeMismatch, text);
        parts.push_back(std::stoi(part));
    }
    // Hours and minutes alone get second 0, so "9:05" becomes "09:05:00".
    if (parts.size() == 2) parts.push_back(0);
    if (parts.size() != 3 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) vb::Raise(vb::err::TypeMismatch, text);
    return Two(parts[0]) + ":" + Two(parts[1]) + ":" + Two(parts[2]);
}

int16_t DateTextCheck(const std::string& text) {
    // A misplaced separator returns before any field is converted, so such a text gives 1 and not
    // error 13.
    if (vb::Mid(text, 5, 1) != "-" || vb::Mid(text, 8, 1) != "-" || vb::Mid(text, 11, 1) != " " ||
        vb::Mid(text, 14, 1) != ":" || vb::Mid(text, 17, 1) != ":")
        return 1;
    int16_t test = 0;
    auto range = [&](double v, double low, double high) {
        if (v < low || v > high) test = 1;
    };
    range(vb::CDbl(vb::Mid(text, 1, 4)), 1970, 2100);
    range(vb::CDbl(vb::Mid(text, 6, 2)), 1, 12);
    // The day is not compared with its month, so 2019-02-31 passes here although TextToDate raises
    // error 13 for it. The same holds for hour 24.
    range(vb::CDbl(vb::Mid(text, 9, 2)), 1, 31);
    range(vb::CDbl(vb::Mid(text, 12, 2)), 0, 24);
    range(vb::CDbl(vb::Mid(text, 15, 2)), 0, 59);
    range(vb::CDbl(vb::Right(text, 2)), 0, 59);
    return test;
}

}  // namespace velt
