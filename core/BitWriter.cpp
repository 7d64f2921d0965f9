/*
 * Gathers fields as bit text and moves each full group of eight into the byte string, so at most
 * seven bits wait between calls of PutBits. BitCount has to stay equal to the length of
 * BitBuffer_s.
 */
#include "core/BitWriter.h"

#include "core/BitStrings.h"

namespace velt {

void BitWriter::PutByte(int byte) { bytes_.push_back(static_cast<char>(static_cast<unsigned char>(byte & 0xFF))); }

void BitWriter::PutChars(std::string_view text) { bytes_.append(text); }

void BitWriter::PutBits(double value, long width, std::string_view kind, std::string_view text) {
    if (width <= 0) return;
    std::string bits;
    if (kind == "I") {
        bits = value == -999 ? std::string(static_cast<std::size_t>(width), '1') : NumberToBits(value, width);
    } else {
        bits = BytesToBits(text);
        bits.resize(static_cast<std::size_t>(width), '0');
    }
    BitBuffer_s += bits;
    BitCount += width;
    std::size_t used = 0;
    while (BitCount > 7) {
        int byte = 0;
        for (std::size_t i = 0; i < 8; ++i) byte = byte * 2 + (BitBuffer_s[used + i] == '1' ? 1 : 0);
        PutByte(byte);
        used += 8;
        BitCount -= 8;
    }
    BitBuffer_s.erase(0, used);
}

void BitWriter::FlushBits() {
    // With 3 bits waiting, a zero field of 5 completes the byte.
    if (BitCount > 0) PutBits(0, 8 - BitCount, "I");
    ClearBits();
}

// The bytes must already be written, since nothing is extended here. 300 in three bytes gives 0,
// 1, 44.
void BitWriter::PutNumberAt(long pos, long value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        bytes_[static_cast<std::size_t>(pos - 1 + i)] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
}

}  // namespace velt
