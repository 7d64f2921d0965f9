#pragma once
// The composition root's wiring: every hook that a lower layer owns (core/Hooks.h) gets the
// higher layer's function here. The start-up sequence calls InstallHooks() first of all, so
// nothing of the program runs with a hook missing.

namespace velt {

void InstallHooks();

}  // namespace velt
