#pragma once
// What the sounding layer needs of the layers above it, installed by app/ at start-up (see
// core/Hooks.h).

#include "core/Hooks.h"

namespace velt {

struct SoundingHookSet {
    // The common end of every load: a shortened analysis run a window asked for does not
    // outlive the load (the analysis's ForgetShortenedRun).
    Hook<void()> ForgetShortenedRun{"SoundingHooks.ForgetShortenedRun"};
};
inline SoundingHookSet SoundingHooks;

}  // namespace velt
