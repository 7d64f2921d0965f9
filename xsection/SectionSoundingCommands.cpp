/*
 * Turns the cursor's drawing x into a pair of neighbouring soundings with a fraction, and tests
 * shared section state before a command may run.
 */
#include "xsection/SectionSoundingCommands.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace velt {

CursorBracket BracketCursor(const vb::Array<float>& posX, int iSetX, double cursorX) {
    CursorBracket b;
    if (!posX.allocated() || posX.ubound() < iSetX) return b;
    for (int j = 2; j <= iSetX; ++j) {
        const double left = posX(j - 1), right = posX(j);
        // A cursor exactly on an inner sounding matches the earlier pair, normally with f = 1.
        if (std::min(left, right) <= cursorX && cursorX <= std::max(left, right)) {
            b.j = int16_t(j);
            // Descending 300 to 100 with the cursor at 250 gives -50 / -200 = 0.25.
            b.f = right == left ? 0 : (cursorX - left) / (right - left);
            return b;
        }
    }
    return b;
}

double SectionCursorX() {
    if (XSoundingCommands.CursorX) return XSoundingCommands.CursorX();
    return XDraw.GraphLeft + XDraw.base / 2.0;
}

bool SectionSoundingCommandsAvailable(int soundings) {
    // Even a request for 0 soundings needs one.
    return !Words.DataSet_s.empty() && Section.iSetX >= std::max(soundings, 1) && XDraw.SectionBusy == 0 && XDraw.CompareX == 0;
}

}  // namespace velt
