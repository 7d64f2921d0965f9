/*
 * Converts between bytes, numbers and texts of 0 and 1. Both readers pass their input through
 * Slice, which drops blanks before it counts positions, and BitsToChars sends each group of eight
 * through BitsToNumber.
 */
#include "core/BitStrings.h"

#include <cmath>

#include "core/ProgramState.h"

namespace velt {

namespace {

std::string WithoutBlanks(std::string_view bits) {
    std::string s;
    s.reserve(bits.size());
    for (char c : bits)
        if (c != ' ') s += c;
    return s;
}

// The slice rule of the readers: positions from 1, shorter at the end, empty beyond it.
std::string Slice(std::string_view bits, long start, long length) {
    std::string s = WithoutBlanks(bits);
    if (start < 1 || length < 1) return s;
    // substr throws when asked to start beyond the end, so this case is answered first.
    if (start > static_cast<long>(s.size())) return {};
    return s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

}  // namespace

std::string BytesToBits(std::string_view bytes) {
    std::string bits;
    bits.reserve(bytes.size() * 8);
    for (char c : bytes) {
        const unsigned code = static_cast<unsigned char>(c);
        for (int b = 7; b >= 0; --b) bits += (code >> b) & 1u ? '1' : '0';
    }
    return bits;
}

// The text "101" runs through 1, 2 and 5. Digits 2 to 9 are accepted as well.
double BitsToNumber(std::string_view bits, long start, long length) {
    Words.ErrorMSG.clear();
    const std::string s = Slice(bits, start, length);
    double value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            Words.ErrorMSG = "error";
            return 0;
        }
        // Each character counts its digit times 2 to the power of its place from the right.
        value = value * 2 + (c - '0');
    }
    return value;
}

std::string BitsToChars(std::string_view bits, long start, long length) {
    const std::string s = Slice(bits, start, length);
    std::string text;
    // Each conversion empties Words.ErrorMSG first, so after the loop it tells of the last group
    // only.
    for (std::size_t at = 0; at + 8 <= s.size(); at += 8)
        text += static_cast<char>(static_cast<unsigned char>(BitsToNumber(std::string_view(s).substr(at, 8))));
    return text;
}

std::string NumberToBits(double value, long width) {
    if (width <= 0) return {};
    std::string bits(static_cast<std::size_t>(width), '1');
    if (value < 0) return bits;
    double v = std::nearbyint(value);
    // Filled from the right: 5 in four bits gives 1, 0, 1, 0 backwards, thus "0101".
    for (long i = width - 1; i >= 0; --i) {
        bits[static_cast<std::size_t>(i)] = std::fmod(v, 2.0) != 0 ? '1' : '0';
        v = std::trunc(v / 2);
    }
    return bits;
}

}  // namespace velt
