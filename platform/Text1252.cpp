/*
 * Converts between Windows-1252 and UTF-8 one character at a time and measures text that may mix
 * the two. Conversion goes through code points, with kHigh serving both directions. Utf8SequenceAt
 * decides what counts as a sequence for ShownUtf8 and the three character functions, which
 * therefore agree on where a character begins, while FromUtf8Keeping decodes by itself for
 * FromUtf8 and ShownFromUtf8.
 */
#include "platform/Text1252.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
// Code points of bytes 0x80..0x9F; the others equal their byte value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, enough for code points up to U+FFFF; the largest one ToUtf8 passes is
// 0x2122. The euro sign 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A result of '?' means either a real question mark or no match, so a caller that must tell them
// apart compares cp as well.
int ByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return '?';
}
}  // namespace

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : static_cast<char32_t>(c));
    }
    return out;
}

namespace {
// The length of the well-formed UTF-8 sequence of two to four bytes at s[i] (no overlong forms,
// no surrogates, nothing beyond U+10FFFF), or 0.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so neither
    // gets a length.
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    if (len == 0 || i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if (cc < (k == 1 ? lo : 0x80) || cc > (k == 1 ? hi : 0xBF)) return 0;
    }
    return len;
}
}  // namespace

std::string ShownUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t len = Utf8SequenceAt(s, i)) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out += ToUtf8(s.substr(i, 1));
            ++i;
        }
    }
    return out;
}

std::string LeftCharacters(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    // The minimum of 1 moves past a byte that starts no sequence; without it the loop would stand
    // still there.
    for (std::size_t n = 0; n < count && i < s.size(); ++n) i += std::max<std::size_t>(1, Utf8SequenceAt(s, i));
    return std::string(s.substr(0, i));
}

std::size_t CharacterCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) i += std::max<std::size_t>(1, Utf8SequenceAt(s, i));
    return n;
}

std::size_t CharacterStart(std::string_view s, std::size_t at) {
    // A sequence has at most four bytes, so its lead is at most three back. For "a€" and at = 3,
    // the byte at 2 starts nothing and the one at 1 starts three bytes, more than the distance 2,
    // so 1 is returned.
    for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
        const std::size_t lead = at - back;
        if (Utf8SequenceAt(s, lead) > back) return lead;
    }
    return at;
}

namespace {
std::string FromUtf8Keeping(std::string_view s, bool keepUnmapped) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        char32_t cp = 0;
        if (ok) {
            cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
            for (int k = 1; k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
                if ((cc & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        if (!ok) {
            // The byte passes unchanged and the scan resumes at the next one, so a broken sequence
            // loses no bytes.
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const int b = ByteFor(cp);
        if (keepUnmapped && b == '?' && cp != U'?') out.append(s.substr(i, static_cast<std::size_t>(len)));
        else out += static_cast<char>(b);
        i += static_cast<std::size_t>(len);
    }
    return out;
}
}  // namespace

std::string FromUtf8(std::string_view s) { return FromUtf8Keeping(s, false); }

std::string ShownFromUtf8(std::string_view s) { return FromUtf8Keeping(s, true); }

}  // namespace platform
