#pragma once
// What the weather displays' panels share while they draw: the standard colours of texts and
// blanking, the pen of the content, the two pen rules (the screen's pen, the printer keeping
// its own; or the printer's pen of 1), whole drawing units, and a weight of a blend.

#include <cmath>
#include <cstdint>

#include "core/DrawState.h"
#include "core/VbArray.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"

namespace velt::weather {

inline long Fore() { return Draw.ForeColorNum; }
inline long Back() { return Draw.BackColorNum; }
inline int ContentPen() { return Pgm.ThickLines + 1; }
// Pen widths set on the screen; the printer keeps its own.
inline void ScreenPen(int width) {
    if (!Printing()) ScreenSurface().SetDrawWidth(width);
}
// Pen widths set on the screen, the printer drawing with a pen of 1.
inline void PrinterPenOne(int width) { PenWidth(width, 1); }
inline int16_t Whole(double v) { return static_cast<int16_t>(std::lround(v)); }
// Element i of a weight row; 0 for a row not read or too short.
inline int16_t Weight(const vb::Array<int16_t>& w, long i) { return w.allocated() && i <= w.ubound() ? w(i) : int16_t{0}; }

}  // namespace velt::weather
