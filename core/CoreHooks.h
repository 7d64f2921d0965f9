#pragma once
// What the error reporter and the settings files need of the layers above core/, installed by
// app/ at start-up (see Hooks.h): the sounding the reporter names and drops, the load's
// progress panel, and the two settings items that belong to the sounding and the load.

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

    // ---- The settings files -----------------------------------------------------------------
    // The storm-motion mode of the current sounding (Snd.StormMode), an item of the
    // hodograph settings file.
    Hook<std::string&()> StormMode{"CoreHooks.StormMode"};
    // The folder of a binary source handed over to the load (Load.LoadedFolder) while the
    // hand-over is pending, else empty. Taking it ends the hand-over (Load.LoadedName is
    // emptied); the system configuration then saves that folder as the data folder.
    Hook<std::string()> TakeHandOverFolder{"CoreHooks.TakeHandOverFolder"};
};
inline CoreHookSet CoreHooks;

}  // namespace velt
