#pragma once
// What the mountain-wave dialogs share: their places in twips (15 to the pixel) and the guard
// that hands a handler's run-time error to the error reporter.

#include <functional>

#include "core/ErrorReporter.h"
#include "core/Vb.h"

namespace velt::wavedialogs {

inline constexpr int kTwipsPerPixel = 15;
inline int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }
inline int Twips(int px) { return px * kTwipsPerPixel; }

inline void Guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

}  // namespace velt::wavedialogs
