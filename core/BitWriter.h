#pragma once
// A byte writer with a bit buffer for binary files built in memory: whole bytes, characters one
// byte each, and fields of any width gathered as bit text (one "0" or "1" per bit, most
// significant first) and written out eight at a time. The BUFR writer builds its messages with
// it; the maps' binary data maker writes its files the same way. Positions count from 1 like
// the file positions of a binary write: FilePos is the last byte written, 0 before the first.

#include <string>
#include <string_view>

namespace velt {

class BitWriter {
public:
    // FilePos += 1, the byte at FilePos.
    void PutByte(int byte);
    // Every character as one byte.
    void PutChars(std::string_view text);
    // A field of `width` bits: kind "I" the whole number `value` (-999 the all-ones missing
    // pattern), any other kind the characters of `text` padded with zero bits to `width`.
    void PutBits(double value, long width, std::string_view kind, std::string_view text = {});
    // The bits left over (1 to 7) padded with zero bits and written as one byte.
    void FlushBits();
    // Starts an empty bit buffer (whatever a previous field left is dropped).
    void ClearBits() {
        BitBuffer_s.clear();
        BitCount = 0;
    }
    // Overwrites the `count` bytes from 1-based `pos` with `value`, most significant first.
    void PutNumberAt(long pos, long value, int count);

    long FilePos() const { return static_cast<long>(bytes_.size()); }
    const std::string& Bytes() const { return bytes_; }

    std::string BitBuffer_s;  // bits not yet written
    long BitCount = 0;

private:
    std::string bytes_;
};

}  // namespace velt
