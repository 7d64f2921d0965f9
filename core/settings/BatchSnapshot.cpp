/*
 * Carries settings across a batch run in two separate ways. WriteBatchSnapshot and
 * ReadBatchSnapshot pass chosen fields of Sys and the timer flag through a text file; its items
 * carry no names, so both functions must list them in the same order. KeepStoredSystemSettings and
 * PutBackStoredSystemSettings hold the whole system settings file as bytes in memory, without
 * looking at its contents.
 */
#include "core/settings/BatchSnapshot.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/SettingsFile.h"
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
        // The records are built in memory first; the file is touched only here.
        w.save(Paths.DriveUser + std::string(kBatchSnapshotFile));
        return true;
    } catch (const vb::RuntimeError&) {
        platform::CurrentPrompts().MsgBox("Batch & Timer properties must be reset due to new configuration options.",
                                          platform::style::Information, "Batch & Timer properties");
        return false;
    }
}

void ReadBatchSnapshot() {
    SystemConfig& s = Sys;
    vb::ItemReader r = vb::ItemReader::FromFile(Paths.DriveUser + std::string(kBatchSnapshotFile));
    // Flags are -1 for True and 0 for False. Another non-zero value is written as True and so
    // comes back as -1.
    auto flag = [&r] { return static_cast<int16_t>(r.readBoolean() ? -1 : 0); };
    s.Autoload = r.readString();
    s.AutoDrive = r.readString();
    s.AutoType = r.readString();
    s.AutoloadHeader = r.readString();
    s.DownloadLocation_s = r.readString();
    s.StartMode_s = r.readString();
    Modes.TimerActive = flag();
    s.PrintDecoded = flag();
    s.PrintSource = flag();
    s.DownloadDisplayOption_s = r.readString();
    s.DownloadDisplay_s = r.readString();
    s.DownloadEncodeWMO_TF = flag();
    s.DownloadEncodeCSV_TF = flag();
    // The file holds the opposite sense: SeparateFiles 0 is written as True, and True comes back
    // as 0.
    s.SeparateFiles = flag() ? 0 : -1;
    s.DownloadDumpOptionTF = flag();
    s.DownloadDumpFileMode_s = r.readString();
    s.EmailOnAlert = flag();
    s.FTPSavedImage = flag();
    s.FTPSavedFiles = flag();
    s.FTPSavedFile1 = flag();
    s.FTPSavedFile2 = flag();
    s.DownloadEncodeGSD_TF = flag();
}

void KeepStoredSystemSettings() {
    // Cleared first, so that an earlier copy does not survive when the file cannot be opened now.
    KeptSystemSettings = {};
    std::ifstream in(vb::ResolvePath(settings::ConfigFile(".SYS")), std::ios::binary);
    // An empty file is kept as an empty text, which differs from none and is written back as an
    // empty file.
    if (in) KeptSystemSettings.Bytes = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PutBackStoredSystemSettings() {
    // Takes the copy out before any check, so it is gone even if writing is not allowed or fails,
    // and a second call returns false.
    const std::optional<std::string> bytes = std::exchange(KeptSystemSettings.Bytes, std::nullopt);
    if (!bytes || !settings::MayWrite(settings::Folder::Config)) return false;
    try {
        vb::WriteFileAtomic(settings::ConfigFile(".SYS"), *bytes);
    } catch (const vb::RuntimeError&) {
        return false;
    }
    return true;
}

}  // namespace velt
