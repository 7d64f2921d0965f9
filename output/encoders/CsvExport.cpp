/*
 * Writes the current sounding to a CSV file and decides where it goes. ExportAndEncodeCSV settles
 * the folder, builds the name from the mask, collects header and data in Export.A_s, and lets
 * BatchExportPath make the final path before writing. Timer runs outside merge mode get a fallback
 * folder and numbered names, while merge mode uses the plain name.
 */
#include "output/encoders/CsvExport.h"

#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/Prompts.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace st = platform::style;

std::string BatchExportPath(const std::string& folder, const std::string& name) {
    // Folder and name are simply joined here, so the folder must already end with a slash.
    if (!Modes.TimerMode || Modes.MergeMode) return folder + name;
    return NumberedBatchPath(Export.BatchWritten, Paths.DriveFileName, Index.SoundingNum, folder, name);
}

namespace {

// The error code overloads report failure as false instead of throwing: a folder that cannot be
// examined is unusable, but a failed comparison with DriveP does not rule it out.
bool UsableFolder(const std::string& folder) {
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;
    return Paths.DriveP.empty() || !std::filesystem::equivalent(folder, Paths.DriveP, ec);
}

std::string WithSlash(std::string folder) {
    // An empty folder stays empty; adding a slash would turn it into the root directory.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string UnattendedExportFolder(const std::string& chosen) {
    if (UsableFolder(chosen)) return WithSlash(chosen);
    // Beside the file the user gave: a sounding decoded from a binary file is read from the
    // work folder, which is no place for outputs.
    const std::string& input = Load.SourceFileName.empty() ? Paths.DriveD : Load.SourceDrive;
    if (UsableFolder(input)) return WithSlash(input);
    return WithSlash(Paths.DriveUser);
}

void ExportAndEncodeCSV(const std::string& folder) {
    WHATSUB("ExportAndEncodeCSV");
    LogCheck("Sounding/ExportAndEncodeCSV:100");
    std::string target = folder.empty() ? Sys.CSVEncodeFolder : folder;
    if (!Modes.TimerMode && !Modes.MergeMode && !std::filesystem::is_directory(target)) {
        platform::CurrentPrompts().MsgBox("Path = " + target, st::Information, "Encoded file path does not exist");
        return;
    }
    // The fallback applies only to the default folder; one passed by the caller is used as given.
    if (Modes.TimerMode && !Modes.MergeMode && folder.empty()) target = UnattendedExportFolder(target);
    if (!target.empty() && target.back() != '/') target += '/';
    LogCheck("Sounding/ExportAndEncodeCSV:111  CSV_FN = " + Sys.CSVFileMask_s);
    const std::string name = DTGandICAOcreator(Sys.CSVFileMask_s);
    if (Modes.MergeMode) Snd.VELTINFO = name;
    Encoders.CSVPending = -1;
    Export.A_s.clear();
    EncodeCSV writer;
    // The header goes first because both writers append to the same text.
    writer.EncodeCSVheader(Export.A_s, Sys.CSVInfoLine1_s, Sys.CSVInfoLine2_s, "", "");
    writer.EncodeCSVdata(Export.A_s, "", "");
    const std::string path = BatchExportPath(target, name);
    try {
        // One print statement: the text and a line end.
        vb::WriteFileAtomic(path, Export.A_s + "\r\n");
    } catch (...) {
        Encoders.CSVPending = 0;
        throw;
    }
    Encoders.CSVPending = 0;
    // Cuts the folder off the final path so that a numbered name shows: with target "out/" the
    // text starts at character 5, and "out/a_0002.csv" gives "a_0002.csv".
    Words.MSG = vb::Mid(path, vb::Len(target) + 1);
    // Reached only after a successful write, so a failed one leaves the earlier path.
    Export.LastCsvPath = path;
}

}  // namespace velt
