#pragma once
// Batch.txt in the per-user folder: a snapshot of the batch and timer settings, written when
// a batch run starts from the command line, so that the run driver can put back what the
// batch keywords change once the run ends. Seven records of items (the settings files' item
// rules, without their two heading lines):
//   1  Autoload, AutoDrive, AutoType, AutoloadHeader
//   2  file location, start mode, timer active, print decoded data
//   3  print source data, display option, display
//   4  encode WMO, encode CSV, one consolidated file (not SeparateFiles)
//   5  data export, export file-name mode, e-mail on alerts
//   6  FTP of the saved image, of the saved data files, of the merge files, of the export file
//   7  encode GSD

#include <optional>
#include <string>
#include <string_view>

namespace velt {

inline constexpr std::string_view kBatchSnapshotFile = "Batch.txt";

// Writes the snapshot. When it cannot be written the user is told that the Batch & Timer
// properties must be set again, and the result is false.
bool WriteBatchSnapshot();

// Reads the snapshot back, record by record, into the settings it holds. A missing or damaged
// file is the item reader's run-time error (53, 13, 62), raised to the caller; what was read
// before the failure stays.
void ReadBatchSnapshot();

// A SOUNDINGRAM command line is one run that nobody attends: the stored system settings file is
// kept byte for byte before the start-up reads it (the read saves what it repaired, such as a
// folder found missing and replaced by the program folder), and put back when the run ends, so
// that later starts read and write where they did before it.
struct KeptSystemSettingsState {
    std::optional<std::string> Bytes;  // none: no file to keep, or nothing kept yet
};
inline KeptSystemSettingsState KeptSystemSettings;

// Keeps the configuration's system settings file as it is now (nothing when there is none).
void KeepStoredSystemSettings();
// Writes the kept file back and forgets it; false when nothing was kept or it could not be
// written (the caller then saves the settings as they are).
bool PutBackStoredSystemSettings();

}  // namespace velt
