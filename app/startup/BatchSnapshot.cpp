#include "app/startup/BatchSnapshot.h"

#include <string>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"

namespace velt {

bool WriteBatchSnapshot() {
    const SystemConfig& s = Sys;
    vb::ItemWriter w;
    w.writeText(s.Autoload).writeText(s.AutoDrive).writeText(s.AutoType).writeText(s.AutoloadHeader).endLine();
    w.writeText(s.DownloadLocation_s).writeText(s.StartMode_s).writeBool(Modes.TimerActive != 0)
        .writeBool(s.PrintDecoded != 0).endLine();
    w.writeBool(s.PrintSource != 0).writeText(s.DownloadDisplayOption_s).writeText(s.DownloadDisplay_s).endLine();
    w.writeBool(s.DownloadEncodeWMO_TF != 0).writeBool(s.DownloadEncodeCSV_TF != 0).writeBool(s.SeparateFiles == 0)
        .endLine();
    w.writeBool(s.DownloadDumpOptionTF != 0).writeText(s.DownloadDumpFileMode_s).writeBool(s.EmailOnAlert != 0)
        .endLine();
    w.writeBool(s.FTPSavedImage != 0).writeBool(s.FTPSavedFiles != 0).writeBool(s.FTPSavedFile1 != 0)
        .writeBool(s.FTPSavedFile2 != 0).endLine();
    w.writeBool(s.DownloadEncodeGSD_TF != 0).endLine();
    try {
        w.save(Paths.DriveUser + std::string(kBatchSnapshotFile));
        return true;
    } catch (const vb::RuntimeError&) {
        platform::CurrentPrompts().MsgBox("Batch & Timer properties must be reset due to new configuration options.",
                                          platform::style::Information, "Batch & Timer properties");
        return false;
    }
}

}  // namespace velt
