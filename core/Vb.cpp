#include "core/Vb.h"
#include "core/VbRoundText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace vb {

// ---- Whole numbers ----------------------------------------------------------------------

double RoundEven(double x) {
    if (!std::isfinite(x)) return x;
    double f = std::floor(x);
    double d = x - f;
    if (d > 0.5) return f + 1.0;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

int16_t CInt(double x) {
    double r = RoundEven(x);
    if (!(r >= -32768.0 && r <= 32767.0)) Raise(err::Overflow, "CInt");
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    double r = RoundEven(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(err::Overflow, "CLng");
    return static_cast<int32_t>(r);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }
int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// ---- Decimal digits of a value ----------------------------------------------------------
namespace {

// value = (neg ? -1 : 1) * 0.d1d2d3... * 10^pointPos; digits has no leading or trailing zeros;
// zero has no digits.
struct Decimal {
    bool neg = false;
    std::string digits;
    int pointPos = 0;
};

Decimal ToDecimal(double x, int significant) {
    Decimal d;
    if (x == 0.0 || !std::isfinite(x)) return d;
    d.neg = x < 0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    d.pointPos = exp + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Round to `decimals` places; halfEven picks the rounding of halves.
void RoundDecimal(Decimal& d, int decimals, bool halfEven) {
    int keep = d.pointPos + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    bool up;
    char next = d.digits[static_cast<std::size_t>(keep)];
    if (next > '5') {
        up = true;
    } else if (next < '5') {
        up = false;
    } else {
        bool exactHalf = static_cast<int>(d.digits.size()) == keep + 1;
        if (!halfEven || !exactHalf) {
            up = true;
        } else {
            int prev = keep > 0 ? d.digits[static_cast<std::size_t>(keep - 1)] - '0' : 0;
            up = prev % 2 == 1;
        }
    }
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            d.digits[static_cast<std::size_t>(i)]++;
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.pointPos++;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

std::string IntegerDigits(const Decimal& d) {
    std::string s;
    for (int i = 0; i < d.pointPos; ++i)
        s.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
    return s;
}

std::string FractionDigits(const Decimal& d) {
    std::string s;
    for (int i = std::min(d.pointPos, 0); i < 0; ++i) s.push_back('0');
    for (int i = std::max(d.pointPos, 0); i < static_cast<int>(d.digits.size()); ++i)
        s.push_back(d.digits[static_cast<std::size_t>(i)]);
    return s;
}

double FromDecimal(const Decimal& d) {
    if (d.digits.empty()) return 0.0;
    std::string s = (d.neg ? "-0." : "0.") + d.digits + "e" + std::to_string(d.pointPos);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Plain decimal text (leading zero, no exponent) of a rounded decimal.
std::string PlainText(const Decimal& d) {
    if (d.digits.empty()) return "0";
    std::string ip = IntegerDigits(d);
    std::string fp = FractionDigits(d);
    std::string s = d.neg ? "-" : "";
    s += ip.empty() ? "0" : ip;
    if (!fp.empty()) s += "." + fp;
    return s;
}

// The runtime's own number text: no leading zero, exponent outside 1E-05 .. 10^significant.
std::string RuntimeText(double x, int significant) {
    Decimal d = ToDecimal(x, significant);
    if (d.digits.empty()) return "0";
    int e = d.pointPos - 1;  // scientific exponent
    std::string s = d.neg ? "-" : "";
    if (e <= -5 || e >= significant) {
        s += d.digits.substr(0, 1);
        if (d.digits.size() > 1) s += "." + d.digits.substr(1);
        char eb[16];
        int ae = std::abs(e);
        std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', ae);
        return s + eb;
    }
    s += IntegerDigits(d);
    std::string fp = FractionDigits(d);
    if (!fp.empty()) s += "." + fp;
    return s;
}

}  // namespace

namespace {

// The powers of ten that are exact doubles.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double RoundByText(double x, int digits) {
    if (!std::isfinite(x)) return x;
    if (digits == 0) return RoundEven(x);
    Decimal d = ToDecimal(x, 15);
    RoundDecimal(d, digits, true);
    return FromDecimal(d);
}

// The text path rounds the 15-digit decimal of |x| (within 5e-15 of |x| relative) at `digits`
// places and reads the digits back, which gives the correctly rounded N / 10^digits. Scaled,
// s = |x| 10^digits is within a further 1.2e-16 relative, so wherever s lies more than 2e-14 s
// from a half the text path's N is s rounded to nearest, and N / 10^digits (both exact) is the
// same correctly rounded quotient. Only values close to a half, or too large for 15 digits to
// hold their decimals, take the text path.
double Round(double x, int digits) {
    if (digits < 1 || digits > 22 || !std::isfinite(x)) return RoundByText(x, digits);
    const double scale = kPow10[digits];
    const double s = std::fabs(x) * scale;
    if (!(s < 1e14)) return RoundByText(x, digits);
    const double whole = std::floor(s);
    const double frac = s - whole;
    if (std::fabs(frac - 0.5) <= s * 2e-14) return RoundByText(x, digits);
    const double n = frac > 0.5 ? whole + 1 : whole;
    if (n == 0) return 0.0;  // the text path has no digits left: a positive zero
    const double r = n / scale;
    return x < 0 ? -r : r;
}

// ---- Checked arithmetic -----------------------------------------------------------------

namespace detail {

void RaiseOverflow(const char* what) { Raise(err::Overflow, what); }
void RaiseDivision(double a) { Raise(a == 0.0 ? err::Overflow : err::DivisionByZero); }
void RaiseLog(double x) { Raise(err::InvalidCall, "Log of " + CStr(x)); }
void RaiseSqr(double x) { Raise(err::InvalidCall, "Sqr of " + CStr(x)); }
void RaisePower(double a, double b) {
    if (a < 0.0 && b != std::floor(b)) Raise(err::InvalidCall, "power");
    Raise(err::DivisionByZero, "power");
}

}  // namespace detail

// ---- Numbers as text --------------------------------------------------------------------

std::string CStr(double x) { return RuntimeText(x, 15); }
std::string CStr(float x) { return RuntimeText(static_cast<double>(x), 7); }
std::string CStr(long long x) { return std::to_string(x); }
std::string CStr(int x) { return std::to_string(x); }
std::string CStr(long x) { return std::to_string(x); }
std::string CStr(int16_t x) { return std::to_string(x); }

namespace {
std::string WithBlank(std::string s) { return s[0] == '-' ? s : " " + s; }
}  // namespace

std::string Str(double x) { return WithBlank(CStr(x)); }
std::string Str(float x) { return WithBlank(CStr(x)); }
std::string Str(int x) { return WithBlank(CStr(x)); }
std::string Str(long x) { return WithBlank(CStr(x)); }
std::string Str(long long x) { return WithBlank(CStr(x)); }
std::string Str(int16_t x) { return WithBlank(CStr(x)); }

std::string FileNumber(double x) { return PlainText(ToDecimal(x, 15)); }
std::string FileNumber(float x) { return PlainText(ToDecimal(static_cast<double>(x), 7)); }
std::string FileNumber(long long x) { return std::to_string(x); }

namespace {

// One section of a number mask, split around its decimal point.
struct MaskSection {
    std::string intPart;   // before the point, literals included
    std::string fracPart;  // after the point
    bool hasPoint = false;
    bool thousands = false;
    bool percent = false;
};

// Split a mask into sections at ";" outside quotes and escapes, turning quoted and escaped
// characters into literal markers (\x01 followed by the character).
std::vector<std::string> SplitSections(std::string_view mask) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        if (c == ';') {
            out.emplace_back();
        } else if (c == '\\' && i + 1 < mask.size()) {
            out.back() += '\x01';
            out.back() += mask[++i];
        } else if (c == '"') {
            std::size_t j = mask.find('"', i + 1);
            if (j == std::string_view::npos) j = mask.size();
            for (std::size_t k = i + 1; k < j; ++k) {
                out.back() += '\x01';
                out.back() += mask[k];
            }
            i = j;
        } else {
            out.back() += c;
        }
    }
    return out;
}

bool IsHolder(const std::string& s, std::size_t i) {
    return (s[i] == '0' || s[i] == '#') && (i == 0 || s[i - 1] != '\x01');
}

MaskSection ParseSection(const std::string& s) {
    MaskSection m;
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == '\x01') {
            m.intPart += s.substr(i, 2);
            ++i;
            continue;
        }
        if (s[i] == '.') {
            m.hasPoint = true;
            ++i;
            break;
        }
        if (s[i] == '%') m.percent = true;
        m.intPart += s[i];
    }
    for (; i < s.size(); ++i) {
        if (s[i] == '%' && (i == 0 || s[i - 1] != '\x01')) m.percent = true;
        m.fracPart += s[i];
    }
    // A comma between digit placeholders asks for thousands separators.
    std::string cleaned;
    for (std::size_t k = 0; k < m.intPart.size(); ++k) {
        char c = m.intPart[k];
        if (c == '\x01') {
            cleaned += m.intPart.substr(k, 2);
            ++k;
            continue;
        }
        if (c == ',') {
            m.thousands = true;
            continue;
        }
        cleaned += c;
    }
    m.intPart = cleaned;
    return m;
}

std::string Literal(const std::string& s, std::size_t& i) {
    if (s[i] == '\x01') return std::string(1, s[++i]);
    return std::string(1, s[i]);
}

std::string RenderSection(const MaskSection& m, double value, int significant) {
    int fracHolders = 0, fracMin = 0;
    for (std::size_t i = 0; i < m.fracPart.size(); ++i) {
        if (m.fracPart[i] == '\x01') {
            ++i;
            continue;
        }
        if (m.fracPart[i] == '0' || m.fracPart[i] == '#') {
            ++fracHolders;
            if (m.fracPart[i] == '0') fracMin = fracHolders;
        }
    }
    int intHolders = 0, intZeros = 0;
    for (std::size_t i = 0; i < m.intPart.size(); ++i) {
        if (m.intPart[i] == '\x01') {
            ++i;
            continue;
        }
        if (IsHolder(m.intPart, i)) {
            ++intHolders;
            if (m.intPart[i] == '0') ++intZeros;
        }
    }
    Decimal d = ToDecimal(m.percent ? value * 100.0 : value, significant);
    RoundDecimal(d, fracHolders, false);
    std::string ip = IntegerDigits(d);
    std::string fp = FractionDigits(d);
    while (static_cast<int>(ip.size()) < intZeros) ip.insert(ip.begin(), '0');
    if (m.thousands && ip.size() > 3) {
        std::string g;
        int n = static_cast<int>(ip.size());
        for (int k = 0; k < n; ++k) {
            g += ip[static_cast<std::size_t>(k)];
            if ((n - k - 1) % 3 == 0 && k != n - 1) g += ',';
        }
        ip = g;
    }
    while (static_cast<int>(fp.size()) < fracMin) fp += '0';

    std::string out;
    // Integer digits fill the placeholders from the right; the leftmost takes any excess.
    int pos = 0;
    int ipLen = static_cast<int>(ip.size());
    for (std::size_t i = 0; i < m.intPart.size(); ++i) {
        if (m.intPart[i] != '\x01' && IsHolder(m.intPart, i)) {
            int slot = pos++;
            int digitIndex = ipLen - (intHolders - slot);
            if (slot == 0) {
                if (digitIndex >= 0) out += ip.substr(0, static_cast<std::size_t>(digitIndex + 1));
            } else if (digitIndex >= 0) {
                out += ip[static_cast<std::size_t>(digitIndex)];
            }
        } else {
            out += Literal(m.intPart, i);
        }
    }
    if (intHolders == 0 && !ip.empty() && ip != "0") out += ip;
    if (m.hasPoint) {
        out += '.';
        int k = 0;
        for (std::size_t i = 0; i < m.fracPart.size(); ++i) {
            if (m.fracPart[i] != '\x01' && (m.fracPart[i] == '0' || m.fracPart[i] == '#')) {
                if (k < static_cast<int>(fp.size())) out += fp[static_cast<std::size_t>(k)];
                ++k;
            } else {
                out += Literal(m.fracPart, i);
            }
        }
    }
    return out;
}

std::string NamedMask(std::string_view mask) {
    std::string u = UCase(mask);
    if (u == "FIXED") return "0.00";
    if (u == "STANDARD") return "#,##0.00";
    if (u == "PERCENT") return "0.00%";
    return std::string(mask);
}

std::string FormatNumber(double x, std::string_view maskIn, int significant) {
    if (maskIn.empty() || UCase(maskIn) == "GENERAL NUMBER") return RuntimeText(x, significant);
    std::string mask = NamedMask(maskIn);
    std::vector<std::string> sections = SplitSections(mask);
    bool neg = x < 0;
    // The zero section applies to a value that is zero as written.
    if (sections.size() >= 3 && !sections[2].empty() && ToDecimal(x, significant).digits.empty())
        return RenderSection(ParseSection(sections[2]), 0.0, significant);
    if (neg && sections.size() >= 2 && !sections[1].empty())
        return RenderSection(ParseSection(sections[1]), -x, significant);
    std::string body = RenderSection(ParseSection(sections[0]), std::fabs(x), significant);
    return neg ? "-" + body : body;
}

}  // namespace

std::string Format(double x, std::string_view mask) { return FormatNumber(x, mask, 15); }
std::string Format(float x, std::string_view mask) { return FormatNumber(static_cast<double>(x), mask, 7); }

namespace {

// The text writes |x| to `significant` digits, a change of at most half a unit in its last digit:
// below |x| 10^(1 - significant) / 2, or `slack` s / 2 scaled by 10^decimals to s. Wherever the
// computed s (within 1.2e-16 s) lies more than slack s from a half, the written value rounds to
// the same whole N as s does, and the text's N / 10^decimals, read back correctly rounded, is the
// quotient of two exact doubles; a zero N is written "0.00" after a "-" exactly when x is below
// zero, and reads back as a zero of that sign. Large values (slack s past a half) and values near
// a half take the text.
// The 32-bit value's text to 7 digits, rounded to `decimals` places, read back: its 7 digits are
// the whole N7 nearest x 10^k (halves to even, as the text is written), exact in 64 bits while
// k <= 12; the places drop from N7 away from zero when the first dropped digit is 5 or more, as
// the mask rounds; the text read back is N / 10^decimals. False where that does not hold.
bool RoundFloatAsWritten(double x, int decimals, double& out) {
    const double a = std::fabs(x);
    if (!(a > 0) || !std::isfinite(a) || decimals > 22) return false;
    int k = 6 - static_cast<int>(std::floor(std::log10(a)));
    for (int tries = 0; tries < 3; ++tries) {
        if (k < 0 || k > 12) return false;
        const double M = a * kPow10[k];
        if (M < 1e6) ++k;
        else if (M >= 1e7) --k;
        else break;
    }
    if (k < 0 || k > 12) return false;
    const double M = a * kPow10[k];
    if (!(M >= 1e6 && M < 1e7)) return false;
    double n7 = std::floor(M);
    const double frac = M - n7;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(n7, 2.0) != 0)) n7 += 1;
    double n;
    if (k <= decimals) {
        n = n7 * kPow10[decimals - k];
        if (!(n < 9007199254740992.0)) return false;
    } else {
        const int drop = k - decimals;
        if (drop > 8) {
            n = 0;  // all seven digits lie beyond the places, the first of them more than one away
        } else {
            const double unit = kPow10[drop];
            const double q = std::floor(n7 / unit);
            const double r = n7 - q * unit;
            n = r >= 5 * kPow10[drop - 1] ? q + 1 : q;
        }
    }
    out = x < 0 ? -(n / kPow10[decimals]) : n / kPow10[decimals];
    return true;
}

double RoundAsWritten(double x, int decimals, int significant, double slack) {
    if (decimals >= 0 && decimals <= 22 && std::isfinite(x)) {
        const double scale = kPow10[decimals];
        const double s = std::fabs(x) * scale;
        const double whole = std::floor(s);
        const double frac = s - whole;
        if (std::fabs(frac - 0.5) > s * slack) {
            const double n = frac > 0.5 ? whole + 1 : whole;
            if (n != 0) return x < 0 ? -(n / scale) : n / scale;
            return x < 0 ? -0.0 : 0.0;
        }
        // Near a half: a 32-bit value's seven digits, without the text.
        double out;
        if (significant == 7 && static_cast<double>(static_cast<float>(x)) == x && RoundFloatAsWritten(x, decimals, out))
            return out;
    }
    const std::string mask = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    return Val(FormatNumber(x, mask, significant));
}

}  // namespace

double RoundAsFormatted(double x, int decimals) { return RoundAsWritten(x, decimals, 15, 2e-14); }
double RoundAsFormatted(float x, int decimals) { return RoundAsWritten(static_cast<double>(x), decimals, 7, 1e-6); }

double Val(std::string_view s) {
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n') t += c;  // a carriage return ends the number
    if (t.size() >= 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o')) {
        bool hex = t[1] == 'H' || t[1] == 'h';
        std::size_t i = 2;
        unsigned long long v = 0;
        std::size_t n = 0;
        for (; i < t.size(); ++i, ++n) {
            char c = t[i];
            int dgt;
            if (c >= '0' && c <= '9') dgt = c - '0';
            else if (hex && c >= 'A' && c <= 'F') dgt = c - 'A' + 10;
            else if (hex && c >= 'a' && c <= 'f') dgt = c - 'a' + 10;
            else break;
            if (!hex && dgt > 7) break;
            v = v * (hex ? 16 : 8) + static_cast<unsigned>(dgt);
        }
        // Up to four hex digits are a 16-bit value, up to eight a 32-bit one.
        if (hex && n <= 4) return static_cast<int16_t>(static_cast<uint16_t>(v));
        if (hex && n <= 8) return static_cast<int32_t>(static_cast<uint32_t>(v));
        return static_cast<double>(v);
    }
    std::size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) num += t[i++];
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { num += t[i++]; digits = true; }
    if (i < t.size() && t[i] == '.') {
        num += t[i++];
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { num += t[i++]; digits = true; }
    }
    if (!digits) return 0.0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) ex += t[j++];
        bool expDigits = false;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') { ex += t[j++]; expDigits = true; }
        if (expDigits) num += ex;
    }
    if (num[0] == '+') num.erase(0, 1);
    double v = 0.0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range) Raise(err::Overflow, "Val");
    return v;
}

bool IsNumeric(std::string_view s) {
    std::string t = Trim(s);
    while (!t.empty() && (t.back() == '\t')) t.pop_back();
    if (t.empty()) return false;
    std::size_t i = 0;
    if (t[i] == '-' || t[i] == '+') ++i;
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; digits = true; }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; digits = true; }
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        bool ed = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ed = true; }
        if (!ed) return false;
    }
    return i == t.size();
}

double CDbl(std::string_view s) {
    if (!IsNumeric(s)) Raise(err::TypeMismatch, std::string(s));
    return Val(s);
}

// ---- Texts ------------------------------------------------------------------------------

long Len(std::string_view s) { return static_cast<long>(s.size()); }

std::string Mid(std::string_view s, long start, long len) {
    if (start < 1) Raise(err::InvalidCall, "Mid start " + std::to_string(start));
    if (start > Len(s)) return {};
    std::size_t from = static_cast<std::size_t>(start - 1);
    if (len < 0) return std::string(s.substr(from));
    return std::string(s.substr(from, static_cast<std::size_t>(len)));
}

std::string Left(std::string_view s, long n) {
    if (n < 0) Raise(err::InvalidCall, "Left");
    return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, long n) {
    if (n < 0) Raise(err::InvalidCall, "Right");
    if (n >= Len(s)) return std::string(s);
    return std::string(s.substr(s.size() - static_cast<std::size_t>(n)));
}

long InStr(long start, std::string_view s, std::string_view find) {
    if (start < 1) Raise(err::InvalidCall, "InStr start " + std::to_string(start));
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    std::size_t p = s.find(find, static_cast<std::size_t>(start - 1));
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

long InStrRev(std::string_view s, std::string_view find, long start) {
    if (start == 0 || start < -1) Raise(err::InvalidCall, "InStrRev start");
    if (start == -1) start = Len(s);
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    if (static_cast<long>(find.size()) > start) return 0;
    std::size_t p = s.rfind(find, static_cast<std::size_t>(start) - find.size());
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

std::string LTrim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) {
    std::string r(s);
    for (char& ch : r) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') c -= 32;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 32;
        else if (c == 0x9A || c == 0x9C || c == 0x9E) c -= 16;
        else if (c == 0xFF) c = 0x9F;
        ch = static_cast<char>(c);
    }
    return r;
}

std::string LCase(std::string_view s) {
    std::string r(s);
    for (char& ch : r) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z') c += 32;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 32;
        else if (c == 0x8A || c == 0x8C || c == 0x8E) c += 16;
        else if (c == 0x9F) c = 0xFF;
        ch = static_cast<char>(c);
    }
    return r;
}

std::string Space(long n) { return String(n, ' '); }

std::string String(long n, char c) {
    if (n < 0) Raise(err::InvalidCall, "String");
    return std::string(static_cast<std::size_t>(n), c);
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty()) return std::string(s);
    std::string r;
    std::size_t i = 0;
    while (true) {
        std::size_t p = s.find(find, i);
        if (p == std::string_view::npos) break;
        r.append(s.substr(i, p - i));
        r.append(with);
        i = p + find.size();
    }
    r.append(s.substr(i));
    return r;
}

int Asc(std::string_view s) {
    if (s.empty()) Raise(err::InvalidCall, "Asc of an empty text");
    return static_cast<unsigned char>(s[0]);
}

std::string Chr(int code) {
    if (code < 0 || code > 255) Raise(err::InvalidCall, "Chr");
    return std::string(1, static_cast<char>(code));
}

}  // namespace vb
