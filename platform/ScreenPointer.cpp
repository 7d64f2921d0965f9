/*
 * Keeps the pointer number last asked for and forwards each request to the installed display
 * function, if any; installing one does not replay the kept number.
 */
#include "platform/ScreenPointer.h"

#include <utility>

namespace platform {

namespace {
int g_pointer = kDefaultPointer;
PointerDisplay& Display() {
    static PointerDisplay display;
    return display;
}
}  // namespace

void SetProgramPointer(int p) {
    g_pointer = p;
    if (Display()) Display()(p);
}

int ProgramPointer() { return g_pointer; }

PointerDisplay SetPointerDisplay(PointerDisplay display) {
    PointerDisplay previous = std::move(Display());
    Display() = std::move(display);
    return previous;
}

}  // namespace platform
