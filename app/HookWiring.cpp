#include "app/HookWiring.h"

#include "core/CoreHooks.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

// The error reporter names the current sounding and, after an unexpected error, saves and
// drops it.
void InstallReporterHooks() {
    CoreHooks.SoundingInfo = [] { return Snd.VELTINFO; };
    CoreHooks.SoundingCount = [] { return Index.NumVelts; };
    CoreHooks.SoundingNumber = [] { return Index.SoundingNum; };
    CoreHooks.SaveRecovery = SaveRecoveryRAW;
    CoreHooks.DropSounding = [] {
        Snd.VELTNAME.clear();
        ClearData();
    };
    CoreHooks.HideProcessPanel = HideProcessPanel;
}

}  // namespace

void InstallHooks() { InstallReporterHooks(); }

}  // namespace velt
