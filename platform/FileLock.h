#pragma once
// A lock on a file that a process holds for as long as it keeps the object: taken at once or
// not at all (never waited for), and let go by the system however the process ends, so that a
// program that crashed never blocks the next one. Many may hold the shared lock together; the
// exclusive one is held by one alone, with no shared one beside it. The last holder to let go
// removes the file, and a holder whose file was removed meanwhile takes the lock again on the
// file that is there now, so two holders never lock two different files of one name.

#include <string>

namespace platform {

class FileLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Outcome {
        Held,           // this process holds the lock
        HeldByAnother,  // another holds it in a way that leaves no room for this one
        Unavailable,    // the file cannot be made or locked (a folder that cannot be written, a file
                        // system without locks): nothing is known of other holders
    };

    FileLock(const std::string& path, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Outcome outcome() const { return outcome_; }
    bool held() const { return outcome_ == Outcome::Held; }
    bool heldByAnother() const { return outcome_ == Outcome::HeldByAnother; }
    // Why the lock is unavailable, in the system's words.
    const std::string& why() const { return why_; }

private:
    std::string path_;
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
    std::string why_;
};

}  // namespace platform
