#pragma once
// Facts about the machine and its clock, and file times (POSIX, no Qt).

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace platform {

// Milliseconds on a clock that only moves forward (since an unspecified start, typically the
// boot); differences of two readings are elapsed times.
std::int64_t TickCount();
// The local time's offset from UTC in minutes at the given moment (now by default):
// +60 in Central European winter time, -300 in US Eastern winter time.
int UtcOffsetMinutes(std::optional<std::time_t> at = std::nullopt);
// Login name of the user running the program ("" when unknown).
std::string UserName();
// Host name of the computer ("" when unknown).
std::string ComputerName();
// Last modification time of a file, seconds since 1970-01-01 UTC; nothing when the file
// cannot be read.
std::optional<std::time_t> FileModifiedTime(const std::string& path);
// What tells one version of a file from the next: its modification time to the nanosecond and
// its size, and which file of the file system the name stands for (another file moved over it
// is another file, whatever its time). Nothing when the file cannot be read.
struct FileStamp {
    std::time_t seconds = 0;
    long nanoseconds = 0;
    std::uintmax_t size = 0;
    std::uintmax_t device = 0, inode = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> FileStampOf(const std::string& path);
// Sets the modification time (the access time too); false when the file cannot be changed.
bool SetFileModifiedTime(const std::string& path, std::time_t when);

}  // namespace platform
