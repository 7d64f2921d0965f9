#include "formats/ClassicHeader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace velt {

namespace {

// The header's list tags.
constexpr uint32_t kDimensionTag = 0x0A, kVariableTag = 0x0B, kAttributeTag = 0x0C;
// The record count of a file still being written as a stream: its length decides.
constexpr uint64_t kStreaming32 = 0xFFFFFFFFull;

// The header read from the file as far as it goes, big-endian numbers of 4 or 8 bytes.
class HeaderBytes {
public:
    HeaderBytes(std::ifstream& in, uint64_t length) : in_(in), length_(length) {}

    std::optional<uint64_t> number(int bytes) {
        unsigned char b[8];
        if (!take(b, static_cast<std::size_t>(bytes))) return std::nullopt;
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | b[i];
        return v;
    }
    // Passes over `count` bytes padded to a multiple of four.
    bool skipPadded(long double count) {
        const uint64_t rest = length_ - at_;
        if (count > static_cast<long double>(rest)) return false;
        const uint64_t padded = (static_cast<uint64_t>(count) + 3) / 4 * 4;
        if (padded > rest) return false;
        at_ += padded;
        in_.seekg(static_cast<std::streamoff>(at_));
        return static_cast<bool>(in_);
    }

private:
    bool take(unsigned char* to, std::size_t n) {
        if (n > length_ - at_) return false;
        in_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
        if (in_.gcount() != static_cast<std::streamsize>(n)) return false;
        at_ += n;
        return true;
    }
    std::ifstream& in_;
    uint64_t length_;
    uint64_t at_ = 0;
};

// Bytes of one value of an external type; 0 for a type no classic header names.
int TypeSize(uint64_t type) {
    switch (type) {
        case 1: case 2: case 7: return 1;   // byte, char, ubyte
        case 3: case 8: return 2;           // short, ushort
        case 4: case 5: case 9: return 4;   // int, float, uint
        case 6: case 10: case 11: return 8; // double, int64, uint64
        default: return 0;
    }
}

struct Reader {
    HeaderBytes& h;
    int count;   // bytes of a count (4, or 8 in the 64-bit data format)
    int offset;  // bytes of a data offset

    bool name() {
        const auto n = h.number(count);
        return n && h.skipPadded(static_cast<long double>(*n));
    }
    // An attribute list: its tag and count, then each attribute's name, type and values.
    bool attributes() {
        const auto tag = h.number(4), n = h.number(count);
        if (!tag || !n || (*tag != kAttributeTag && !(*tag == 0 && *n == 0))) return false;
        for (uint64_t i = 0; i < *n; ++i) {
            if (!name()) return false;
            const auto type = h.number(4), values = h.number(count);
            if (!type || !values || TypeSize(*type) == 0) return false;
            if (!h.skipPadded(static_cast<long double>(*values) * TypeSize(*type))) return false;
        }
        return true;
    }
};

// The file's length, and what its record count needs when its header is a classic one.
struct ClassicRecords {
    bool classic = false;  // the header was read to its end
    uint64_t records = 0;  // the record count the header promises
    uint64_t fileLength = 0;
    // The least length that many records need: where the first record variable begins, plus
    // every record but the last in full (a last record may be written in part).
    long double needed = 0;
};

ClassicRecords ReadClassicRecords(const std::string& path) {
    ClassicRecords r;
    std::error_code ec;
    const auto length = std::filesystem::file_size(path, ec);
    if (ec) return r;
    r.fileLength = length;
    std::ifstream in(path, std::ios::binary);
    if (!in) return r;
    HeaderBytes h(in, length);
    const auto magic = h.number(4);
    if (!magic || (*magic >> 8) != 0x434446) return r;  // "CDF"
    const uint64_t version = *magic & 0xFF;
    if (version != 1 && version != 2 && version != 5) return r;
    Reader read{h, version == 5 ? 8 : 4, version == 1 ? 4 : 8};

    const auto records = h.number(read.count);
    if (!records || (read.count == 4 && *records == kStreaming32)) return r;

    // The dimensions: their lengths, 0 for the record dimension.
    const auto dimTag = h.number(4), dims = h.number(read.count);
    if (!dimTag || !dims || (*dimTag != kDimensionTag && !(*dimTag == 0 && *dims == 0))) return r;
    // A dimension takes at least eight bytes of the header.
    if (*dims > length / 8) return r;
    std::vector<uint64_t> dimLength;
    for (uint64_t i = 0; i < *dims; ++i) {
        if (!read.name()) return r;
        const auto n = h.number(read.count);
        if (!n) return r;
        dimLength.push_back(*n);
    }
    if (!read.attributes()) return r;

    const auto varTag = h.number(4), vars = h.number(read.count);
    if (!varTag || !vars || (*varTag != kVariableTag && !(*varTag == 0 && *vars == 0))) return r;
    if (*vars > length / 8) return r;
    long double recordSize = 0;
    std::optional<uint64_t> firstRecord;
    for (uint64_t i = 0; i < *vars; ++i) {
        if (!read.name()) return r;
        const auto rank = h.number(read.count);
        if (!rank || *rank > length / 4) return r;
        bool record = false;
        long double values = 1;
        for (uint64_t d = 0; d < *rank; ++d) {
            const auto id = h.number(read.count);
            if (!id || *id >= dimLength.size()) return r;
            const uint64_t n = dimLength[static_cast<std::size_t>(*id)];
            if (d == 0 && n == 0)
                record = true;
            else
                values *= static_cast<long double>(n);
        }
        if (!read.attributes()) return r;
        const auto type = h.number(4), vsize = h.number(version == 5 ? 8 : 4), begin = h.number(read.offset);
        if (!type || !vsize || !begin || TypeSize(*type) == 0) return r;
        if (!record) continue;
        // Each record holds every record variable's values once; the padding between them is
        // left out, so that the need found is never more than a sound file holds.
        recordSize += values * TypeSize(*type);
        firstRecord = firstRecord ? std::min(*firstRecord, *begin) : *begin;
    }
    r.classic = true;
    r.records = *records;
    if (firstRecord && r.records > 0)
        r.needed = static_cast<long double>(*firstRecord) + static_cast<long double>(r.records - 1) * recordSize;
    return r;
}

}  // namespace

bool PromisesMoreRecordsThanItHolds(const std::string& path) {
    const ClassicRecords r = ReadClassicRecords(path);
    return r.classic && r.needed > static_cast<long double>(r.fileLength);
}

}  // namespace velt
