#pragma once
// What the error reporter needs of the layers above core/, installed by app/ at start-up (see
// Hooks.h): the sounding it names and drops, and the load's progress panel.

#include <string>

#include "core/Hooks.h"

namespace velt {

struct CoreHookSet {
    // ---- The error reporter -----------------------------------------------------------------
    // The information line of the current sounding (VELTINFO), named by the messages of 62
    // and 2224.
    Hook<std::string()> SoundingInfo{"CoreHooks.SoundingInfo"};
    // Soundings in the listed file (NumVelts) and the current one (SoundingNum): 2224 names
    // the problem profile of a file of several.
    Hook<long()> SoundingCount{"CoreHooks.SoundingCount"};
    Hook<long()> SoundingNumber{"CoreHooks.SoundingNumber"};
    // An unexpected error: the sounding as it stands goes to recover.raw in the user folder,
    // then the sounding is dropped (its name emptied, ClearData).
    Hook<void()> SaveRecovery{"CoreHooks.SaveRecovery"};
    Hook<void()> DropSounding{"CoreHooks.DropSounding"};
    // A file error hides the load's progress panel (HideProcessPanel); never fails.
    Hook<void()> HideProcessPanel{"CoreHooks.HideProcessPanel"};
};
inline CoreHookSet CoreHooks;

}  // namespace velt
