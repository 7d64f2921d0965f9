/*
 * Connects the core hooks to the sounding state; the lambdas read the globals when called, so one
 * installation keeps answering for the current sounding.
 */
#include "sounding/CoreHookInstall.h"

#include "core/CoreHooks.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {

void InstallSoundingCoreHooks() {
    CoreHooks.SoundingInfo = [] { return Snd.VELTINFO; };
    CoreHooks.SoundingCount = [] { return Index.NumVelts; };
    CoreHooks.SoundingNumber = [] { return Index.SoundingNum; };
    CoreHooks.SaveRecovery = SaveRecoveryRAW;
    // ClearData keeps the name, so it is emptied separately.
    CoreHooks.DropSounding = [] {
        Snd.VELTNAME.clear();
        ClearData();
    };
    CoreHooks.HideProcessPanel = HideProcessPanel;
    CoreHooks.StormMode = []() -> std::string& { return Snd.StormMode; };
    // Hands the folder over once: clearing LoadedName makes the next call return an empty text.
    CoreHooks.TakeHandOverFolder = [] {
        if (Load.LoadedFolder.empty() || Load.LoadedName.empty()) return std::string();
        Load.LoadedName.clear();
        return Load.LoadedFolder;
    };
}

}  // namespace velt
