/*
 * Converts the position held in Snd between packed numbers, text parts and decimal degrees.
 * Reading runs from SplitPacked through DegDec to MinSec, which rewrites the same text parts that
 * DegDec has just read. Writing joins those parts again in PackedOf, so they must be current
 * before a packed number is built from them.
 */
#include "sounding/Coordinates.h"

#include <cmath>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Numbers in the system's own form: the decimal sign is a comma where the system says so.
std::string SystemNumberText(float x) {
    std::string s = vb::CStr(x);
    if (System.DecimalComma) s = vb::Replace(s, ".", ",");
    return s;
}

// Val stops at a comma, so "45,0734" would give 45 without the exchange.
double SystemNumberValue(std::string s) {
    if (System.DecimalComma) s = vb::Replace(s, ",", ".");
    return vb::Val(s);
}

// "5" is five tens: a single digit of minutes or seconds gets a "0" after it.
std::string TwoDigits(std::string s) { return s.size() == 1 ? s + "0" : s; }

// Cuts the number's text by position instead of calculating: in "45.0734" the separator is
// character 3, so minutes start at 4 and seconds at 6.
void SplitPacked(float packed, std::array<std::string, 3>& parts) {
    parts = {"0", "00", "00"};
    std::string s = vb::Trim(SystemNumberText(packed));
    long k = vb::Len(s);
    long q = vb::InStr(s, ",");
    if (q == 0) q = vb::InStr(s, ".");
    // A whole number gets a separator as its last character, so both length tests below fail and
    // minutes and seconds stay "00".
    if (q == 0) {
        s += ".";
        k += 1;
        q = k;
    }
    parts[0] = vb::Left(s, q - 1);
    if (k > q) parts[1] = TwoDigits(vb::Mid(s, q + 1, 2));
    if (k > q + 2) parts[2] = TwoDigits(vb::Mid(s, q + 3, 2));
}

// Any other selector raises here, which lets DegDec and MinSec treat "not latitude" as longitude.
std::array<std::string, 3>& PartsOf(int16_t which) {
    if (which == kLatitude) return Snd.LatText;
    if (which == kLongitude) return Snd.LonText;
    vb::Raise(vb::err::InvalidCall, "coordinate " + std::to_string(which));
}

float PackedOf(const std::array<std::string, 3>& parts) {
    std::string sep = System.DecimalComma ? "," : ".";
    // MinSec pads short degrees with blanks, which must go before the number is read: " 7", "05",
    // "09" becomes 7.0509. Minutes and seconds need two characters each, or the digits shift.
    std::string joined = vb::Replace(parts[0] + sep + parts[1] + parts[2], " ", "");
    return static_cast<float>(SystemNumberValue(joined));
}

}  // namespace

void ParseLatLon() {
    SplitPacked(Snd.Latitude, Snd.LatText);
    SplitPacked(Snd.Longitude, Snd.LonText);
    DegDec(kLatitude);
    DegDec(kLongitude);
}

void DegDec(int16_t which) {
    const auto& parts = PartsOf(which);
    double v = vb::Val(parts[0]) + (vb::Val(parts[1]) + vb::Val(parts[2]) / 60.0) / 60.0;
    if (which == kLatitude) {
        Snd.LatDM = v;
        Snd.LatDMS = MinSec(which, v);
    } else {
        Snd.LonDM = v;
        Snd.LonDMS = MinSec(which, v);
    }
}

std::string MinSec(int16_t which, double value) {
    auto& parts = PartsOf(which);
    // The fraction is cut to millionths of a degree before it becomes minutes (0.00006 is
    // 60 / 1,000,000), and the minutes are a 32-bit value: the seconds inherit its rounding.
    double d = vb::Int(value);
    float minutes = static_cast<float>(vb::Int((value - d) * 1000000.0) * 0.00006);
    double m = vb::Int(minutes);
    float fraction = minutes - static_cast<float>(m);
    double s = vb::RoundEven(vb::Int(static_cast<double>(fraction) * 1000000.0) * 0.00006);
    // Seconds carry before minutes because the first carry can cause the second: 9.99999 degrees
    // gives 59 minutes 60 seconds, then 60 minutes, then 10 degrees exactly.
    if (s == 60) {
        m += 1;
        s = 0;
    }
    if (m == 60) {
        d += 1;
        m = 0;
    }
    std::string degrees = vb::Trim(vb::CStr(d));
    long width = which == kLatitude ? 2 : 3;
    if (vb::Len(degrees) < width) degrees = vb::Space(width - vb::Len(degrees)) + degrees;
    parts = {degrees, Spacer(static_cast<int16_t>(m), 2), Spacer(static_cast<int16_t>(s), 2)};
    return parts[0] + "\xB0" + parts[1] + "'" + parts[2] + "\"";
}

bool HemisphereKnown(std::string_view hem) {
    const std::string h = vb::Trim(hem);
    return !h.empty() && h != "?";
}

void ParseUnLatLon() {
    Snd.Latitude = PackedOf(Snd.LatText);
    Snd.Longitude = PackedOf(Snd.LonText);
}

namespace {

// Seconds are lost in the rounding: 40.51 has 30.6 minutes, which become 31 and give 40.31.
float ConvertCoord(double decimalDegrees) {
    const double a = std::abs(decimalDegrees);
    const double degrees = vb::Fix(a);
    const double minutes = vb::RoundEven((a - degrees) * 60);
    return static_cast<float>(degrees + minutes / 100);
}

}  // namespace

void ConvertCoord2() {
    Snd.Latitude = ConvertCoord(Snd.LatDM);
    Snd.Longitude = ConvertCoord(Snd.LonDM);
}

std::string Spacer(int16_t number, int16_t width) {
    std::string s = vb::CStr(number);
    if (vb::Len(s) < width) s = vb::String(width - vb::Len(s), '0') + s;
    return s;
}

std::string Spacex(std::string_view value, long width) {
    std::string s = vb::LTrim(value);
    if (vb::Len(s) < width) s = vb::Space(width - vb::Len(s)) + s;
    return s;
}

std::string Spacex(double value, long width) { return Spacex(vb::CStr(value), width); }
std::string Spacex(float value, long width) { return Spacex(vb::CStr(value), width); }

}  // namespace velt
