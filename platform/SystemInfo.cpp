/*
 * Stateless wrappers around POSIX and C++ clock calls: each call asks the system again, and a
 * failed lookup comes back as 0, an empty string, nullopt or false instead of an exception.
 */
#include "platform/SystemInfo.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace platform {

std::int64_t TickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int UtcOffsetMinutes(std::optional<std::time_t> at) {
    std::time_t t = at ? *at : std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff counts seconds east of UTC: 3600 gives 60, -18000 gives -300.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string UserName() {
    struct passwd pw{};
    struct passwd* found = nullptr;
    char buf[4096];
    // The name lies inside buf, so it is copied into the returned string before buf goes out of
    // scope.
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_name) return found->pw_name;
    if (const char* u = std::getenv("USER")) return u;
    return {};
}

std::string ComputerName() {
    char buf[256] = {};
    // The last byte of the zeroed buffer is held back, so a name cut to fit still ends in a zero.
    if (gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

std::optional<std::time_t> FileModifiedTime(const std::string& path) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_mtime;
}

std::optional<FileStamp> FileStampOf(const std::string& path) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_mtim.tv_sec, static_cast<long>(st.st_mtim.tv_nsec), static_cast<std::uintmax_t>(st.st_size),
                     static_cast<std::uintmax_t>(st.st_dev), static_cast<std::uintmax_t>(st.st_ino)};
}

bool SetFileModifiedTime(const std::string& path, std::time_t when) {
    struct timespec times[2];
    times[0].tv_sec = when;
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace platform
