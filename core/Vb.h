#pragma once
// The numeric and text rules every part of the program shares, kept in one place:
// - "rounded to a whole number" (CInt, CLng, Round) rounds halves to the even neighbour;
// - number masks (Format) round halves away from zero, on the decimal digits of the value
//   (7 significant digits for a 32-bit value, 15 for a 64-bit one);
// - Int is floor, Fix truncation;
// - Str puts a blank before a non-negative number;
// - texts are byte strings (Windows-1252), positions are 1-based;
// - checked arithmetic raises the run-time errors 5, 6 and 11 where the old runtime did.
// Every number written or read here uses "." as the decimal sign whatever the locale.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/RuntimeError.h"

namespace vb {

// ---- Whole numbers ----------------------------------------------------------------------
// Half to even; error 6 when the result does not fit.
int16_t CInt(double x);
int32_t CLng(double x);
// Half to even, kept as a floating value (no range limit).
double RoundEven(double x);
// Round to `digits` decimals, halves to even on the decimal digits of the value.
double Round(double x, int digits = 0);
double Int(double x);  // floor
double Fix(double x);  // toward zero
// Sign: -1, 0 or 1.
int Sgn(double x);

// ---- Checked arithmetic -----------------------------------------------------------------
// Defined here so that the engine's inner loops pay a test, not a call; the raising itself is
// out of line.
namespace detail {
[[noreturn]] void RaiseOverflow(const char* what);
[[noreturn]] void RaiseDivision(double a);
[[noreturn]] void RaiseLog(double x);
[[noreturn]] void RaiseSqr(double x);
[[noreturn]] void RaisePower(double a, double b);
}  // namespace detail

// Error 6 for an infinite or undefined value (where the old runtime overflowed).
inline double Checked(double x) {
    if (!std::isfinite(x)) [[unlikely]]
        detail::RaiseOverflow("");
    return x;
}
// a / b: error 11 for x / 0, error 6 for 0 / 0 and for a result beyond the 64-bit range.
inline double Div(double a, double b) {
    if (b == 0.0) [[unlikely]]
        detail::RaiseDivision(a);
    return Checked(a / b);
}
// Natural logarithm: error 5 for x <= 0.
inline double Log(double x) {
    if (!(x > 0.0)) [[unlikely]]
        detail::RaiseLog(x);
    return std::log(x);
}
// e^x: error 6 when the result overflows.
inline double Exp(double x) { return Checked(std::exp(x)); }
// Square root: error 5 for x < 0.
inline double Sqr(double x) {
    if (x < 0.0) [[unlikely]]
        detail::RaiseSqr(x);
    return std::sqrt(x);
}
// a ^ b: error 5 for a negative base with a fractional power, error 6 on overflow.
inline double Pow(double a, double b) {
    if ((a < 0.0 && b != std::floor(b)) || (a == 0.0 && b < 0.0)) [[unlikely]]
        detail::RaisePower(a, b);
    return Checked(std::pow(a, b));
}
// To a 32-bit value: error 6 when out of range.
inline float CSng(double x) {
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max()) [[unlikely]]
        detail::RaiseOverflow("CSng");
    return static_cast<float>(x);
}

// ---- Numbers as text --------------------------------------------------------------------
// Str: blank before a non-negative number, "-" before a negative one, no leading zero
// before the point (" .5"), scientific form for very small or large values (" 1E-05").
std::string Str(double x);
std::string Str(float x);
std::string Str(int x);
std::string Str(long x);
std::string Str(long long x);
std::string Str(int16_t x);
// CStr: the same text without the leading blank.
std::string CStr(double x);
std::string CStr(float x);
std::string CStr(int x);
std::string CStr(long x);
std::string CStr(long long x);
std::string CStr(int16_t x);

// Format with a number mask: digit placeholders "0" (digit or zero) and "#" (digit or
// nothing), one ".", "," for thousands, other characters literal, and up to three sections
// split by ";" (positive; negative; zero). Halves round away from zero. A float is taken
// with its 7 significant digits, a double with 15.
std::string Format(double x, std::string_view mask);
std::string Format(float x, std::string_view mask);
inline std::string Format(int x, std::string_view mask) { return Format(static_cast<double>(x), mask); }
inline std::string Format(long x, std::string_view mask) { return Format(static_cast<double>(x), mask); }
inline std::string Format(int16_t x, std::string_view mask) { return Format(static_cast<double>(x), mask); }
// The number Val(Format(x, mask)) reads back for a plain mask of `decimals` places ("0", "0.0",
// "###0.00" ...): x written to 15 significant digits (7 for a 32-bit x), rounded there half away
// from zero. Computed on the binary value where no decimal half lies near; through the text only
// there.
double RoundAsFormatted(double x, int decimals);
double RoundAsFormatted(float x, int decimals);

// Val: the number at the start of a text; blanks, tabs and line feeds anywhere are skipped,
// "&H" and "&O" prefixes are read, reading stops at the first character that cannot belong
// to the number (a carriage return among them); no number gives 0.
double Val(std::string_view s);
// IsNumeric: the whole text (blanks around allowed) is one decimal number.
bool IsNumeric(std::string_view s);
// CDbl/CSng of a text: error 13 when the text is not a number.
double CDbl(std::string_view s);

// Numbers written into the program's files: "." always; a 32-bit value with up to 7
// significant digits, a 64-bit value with up to 15, in plain decimal notation.
std::string FileNumber(double x);
std::string FileNumber(float x);
std::string FileNumber(long long x);
inline std::string FileNumber(int x) { return FileNumber(static_cast<long long>(x)); }
inline std::string FileNumber(long x) { return FileNumber(static_cast<long long>(x)); }
inline std::string FileNumber(int16_t x) { return FileNumber(static_cast<long long>(x)); }

// ---- Texts (bytes, 1-based positions) ---------------------------------------------------
// Mid: from position start (>= 1, else error 5), at most len characters (len < 0: to the
// end). A start beyond the text gives "".
std::string Mid(std::string_view s, long start, long len = -1);
// Left/Right: n < 0 is error 5.
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
// InStr: 1-based position of find in s from start (>= 1, else error 5), 0 when not found.
// An empty find gives start when start <= Len(s), else 0.
long InStr(std::string_view s, std::string_view find);
long InStr(long start, std::string_view s, std::string_view find);
// InStrRev: last occurrence at or before start (-1 = the whole text).
long InStrRev(std::string_view s, std::string_view find, long start = -1);
long Len(std::string_view s);
// Trim removes blanks only (not tabs), as the program's texts expect.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// Case of Windows-1252 letters.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// Space(n), String(n, c).
std::string Space(long n);
std::string String(long n, char c);
// Replace every occurrence of find (non-empty) by with.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
// Asc/Chr on single bytes: Asc("") is error 5.
int Asc(std::string_view s);
std::string Chr(int code);

inline constexpr std::string_view CrLf = "\r\n";
inline constexpr std::string_view CrLf2 = "\r\n\r\n";

}  // namespace vb
