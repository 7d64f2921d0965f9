/*
 * SaveMergeSet builds the hand-over file in memory, a header and one record of four texts, then
 * saves it under Folder::Program instead of the configuration folder.
 */
#include "core/settings/MergeHandOver.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"

namespace velt {

void SaveMergeSet() {
    using namespace settings;
    WHATSUB("SaveMergeSet");
    vb::ItemWriter w;
    WriteHeader(w, VersionCode);
    w.writeText(Paths.DriveConfigs).writeText("0").writeText(Pgm.HelpType).writeText(Paths.DriveP).endLine();
    Save(Paths.DriveP + std::string(kMergeHandOverFile), w, Folder::Program);
}

}  // namespace velt
