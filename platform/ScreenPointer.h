#pragma once
// The pointer over every window of the program as the logic asks for it: the hourglass while
// the program is busy, the default pointer afterwards (the pointer numbers of KeyMouse.h). The
// window program installs the function that shows it; until then only the number is kept, so
// tests and unattended runs can read what was asked.

#include <functional>

namespace platform {

inline constexpr int kDefaultPointer = 0;
inline constexpr int kBusyPointer = 11;  // the hourglass

// Asks for pointer p over every window.
void SetProgramPointer(int p);
// The pointer asked for last (kDefaultPointer before any).
int ProgramPointer();

using PointerDisplay = std::function<void(int)>;
// Installs the function that shows the pointer (an empty one shows nothing); returns the
// previous one.
PointerDisplay SetPointerDisplay(PointerDisplay display);

// The hourglass for the life of the object, the default pointer afterwards (also when the work
// under it throws).
class BusyPointer {
public:
    BusyPointer() { SetProgramPointer(kBusyPointer); }
    ~BusyPointer() { SetProgramPointer(kDefaultPointer); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

class ScopedPointerDisplay {
public:
    explicit ScopedPointerDisplay(PointerDisplay d) : previous_(SetPointerDisplay(std::move(d))) {}
    ~ScopedPointerDisplay() { SetPointerDisplay(std::move(previous_)); }
    ScopedPointerDisplay(const ScopedPointerDisplay&) = delete;
    ScopedPointerDisplay& operator=(const ScopedPointerDisplay&) = delete;

private:
    PointerDisplay previous_;
};

}  // namespace platform
