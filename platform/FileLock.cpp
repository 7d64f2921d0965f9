#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The descriptor still names the file that the path names now.
bool SameFile(int fd, const std::string& path) {
    struct stat open {}, named {};
    return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(const std::string& path, Mode mode) : path_(path) {
    const int how = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    // A holder that lets go removes the file; one that opened it just before takes the lock on a
    // file nobody will look at again, and tries once more on the new one.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Not handed to the programs this one starts: the lock ends with this process.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            why_ = std::strerror(errno);
            return;
        }
        if (flock(fd, how) != 0) {
            const int err = errno;
            ::close(fd);
            if (err == EWOULDBLOCK) {
                outcome_ = Outcome::HeldByAnother;
            } else {
                why_ = std::strerror(err);
            }
            return;
        }
        if (SameFile(fd, path)) {
            fd_ = fd;
            outcome_ = Outcome::Held;
            return;
        }
        ::close(fd);
    }
    why_ = "the lock file was replaced again and again";
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    // Only a holder with nobody beside it may remove the file: the exclusive lock tells. A shared
    // holder that does not get it lets go and leaves the file to the others.
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0 && SameFile(fd_, path_)) ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace platform
