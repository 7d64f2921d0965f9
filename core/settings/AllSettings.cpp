/*
 * Runs the readers of the settings files in a fixed order at start-up, and saves the three main
 * files together.
 */
#include "core/settings/AllSettings.h"

#include "core/ProgramState.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/FogTables.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/MaxTempOptions.h"
#include "core/settings/MergeHandOver.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SevereTable.h"
#include "core/settings/SnrValue.h"
#include "core/settings/SystemConfig.h"

namespace velt {

void ReadStartupSettings(bool commandLine) {
    GetProgram(0, commandLine);
    if (Paths.ServerPC == -1) SaveMergeSet();
    GetSNRvalue("");
    GetHazards("");
    GetConfig("");
    GetHodo("");
    GetHodo3D();
    GetMaxSfcTmpOpt();
    GetSystem();
    GetTable();
    GetTableFog(-1);
    GetTableFog(2);
    GetRawE();
    // Comes after GetProgram because it copies the CAPE and EHI depths from Pgm over those in the
    // file, and after GetConfig because a failed read sets Cfg.ThermoDisplayType, which GetConfig
    // would overwrite.
    GetThermo("");
    GetFogs();
}

void SaveMainSettings() {
    SaveProgram();
    SaveConfig("");
    SaveSystem();
}

}  // namespace velt
