#pragma once
// The core hooks that the current sounding answers, installed by each program at start-up:
// the error reporter names the current sounding and, after an unexpected error, saves and
// drops it; the hodograph settings keep the sounding's storm-motion mode; the system
// configuration takes over the folder of a binary source handed to the load.

namespace velt {

void InstallSoundingCoreHooks();

}  // namespace velt
