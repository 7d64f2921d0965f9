#pragma once
// What the recognition of a file reads of it: its length, its first bytes and its last bytes.
// The tests look at a few bytes at the start and the end and at the first 500 lines, so a
// file is never read whole before its format is known; the reader of its format reads the
// rest.

#include <cstdint>
#include <string>

namespace velt {

// At least this much of the head is read (the program's own files are told by their first
// items), and never more than kSampleMaxBytes, however long the lines are.
inline constexpr std::size_t kSampleMinBytes = 65536;
inline constexpr std::size_t kSampleMaxBytes = 4u << 20;
// The binary messages' end marker is sought in the last 200 bytes and the 4 bytes after its
// earliest place; the tail holds more than enough of them.
inline constexpr std::size_t kSampleTailBytes = 256;

struct FileSample {
    std::uintmax_t size = 0;  // the file's length in bytes
    std::string head;         // its first bytes: up to `lines` line ends, at least kSampleMinBytes
    std::string tail;         // its last bytes (the whole file when it is shorter)
    bool whole() const { return head.size() == size; }
};

// Reads the sample of the file at `path` (a missing or unreadable file raises its run-time
// error, as reading it whole would).
FileSample ReadFileSample(const std::string& path, long lines);

// A sample made from text already in memory (the whole of it).
FileSample SampleOf(std::string text);

}  // namespace velt
