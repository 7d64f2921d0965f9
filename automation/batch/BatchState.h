#pragma once
// The state of the unattended runs: the Batch & Timer window's own fields that outlive the
// window (the merge patterns, the schedule), the words of one batch run, and the merge-input
// mode in which the merge utility runs the batch processor over its inputs.
//
// The batch and timer settings themselves are the system configuration's (Sys, VELT<cfg>.SYS)
// under its record names: the file location DownloadLocation_s, the start mode StartMode_s,
// the sounding choice MultipleSoundingsOption_s, the station option WMOnumOption, the prints
// PrintSource and PrintDecoded, the save folder of downloads DriveBatchData, the beeping
// Beeping, the repeat Continuous, download only DownloadOnly, the current-time start
// CurrentTimeFlag, the image numbering IncrementFileName, the special downloads
// SpecialOptions, the uploads FTPSavedImage (images), FTPSavedFiles (data files), FTPSavedFile1
// (merge file) and FTPSavedFile2 (export), the alert mail EmailOnAlert, the end of a command
// line run ExitAfterBatch and its beep BeepAfterBatch. SeparateFiles is the negation of the
// consolidated CSV option. "A timer or batch run is active" is Modes.TimerActive, "outputs are
// being produced" Modes.BatchActive.

#include <cstdint>
#include <string>

#include "core/VbArray.h"
#include "core/VbDate.h"

namespace velt {

// The Batch & Timer window's fields: the two merge search patterns (VELT<cfg>.DTF) and the
// minute schedule. Timer1Enabled mirrors the window's one-second timer.
struct DownloadTimerFormState {
    std::string SearchPattern1 = "*.*";
    std::string SearchPattern2 = "*.*";
    int16_t StartTime = 0;             // minute of the day of the next start, 0 to 1440
    int16_t DownloadTimeInterval = 0;  // minutes between starts
    int16_t LastDownloadTime = 0;      // minute of the day of the last start with data
    int16_t Timer1Enabled = 0;
    // The netCDF box of the export tab; not kept in any settings file, so every opening of
    // the window starts with it off.
    int16_t DownloadEncodeNetCDF_TF = 0;
};
inline DownloadTimerFormState TimerForm;

// The words of the run in progress.
struct BatchRunState {
    int16_t BeepCount = 0;       // 1 while the completion beeping runs
    int16_t MergeLoadTF = 0;     // a merge only loads its sources
    int16_t AutoMergeRunTF = 0;  // the two-path merge runs: no per-sounding data files
    int16_t CompositeRunTF = 0;  // the two-path merge hands its composite over for display
    int16_t BatchLaunchTF = 0;   // the program was started with START-TIMER
    int16_t BatchNoteTF = 0;     // the "no display option" note is on the diagram
    std::string CustomBatchKind_s;     // "SoundData" or "CrossData"
    std::string DownloadSselection_s;  // full path of the input file (fills @FILENAME)
    std::string DownloadFilename_s;    // the location text last entered in the window
    vb::Date DataFileDate = 0;         // last-modified time of the input file
    // A run nobody watches: started by the minute timer, by START-TIMER or from the command
    // line. Its message boxes go to the quiet-mode reporter (see BatchNotice).
    int16_t TimerTickRun = 0;
    // What the last run did, for the completion and the tests: the soundings stepped through and
    // whether the completion message was shown.
    long SoundingsStepped = 0;
    long SoundingsSkipped = 0;  // of them, those that did not load or analyse: no outputs
    int16_t CompletionShown = 0;
    // -1 while a saved sounding listing stands for the file being processed; a new batch line
    // clears it, so its file is listed afresh.
    int16_t SoundingListSaved = 0;
};
inline BatchRunState Batch;

// The merge utility's use of the batch processor: it turns its temperature (path 1) and wind
// (path 2) inputs into CSV work files and lists them with their times.
struct MergeInputState {
    int16_t MergeUtilityTF = 0;
    int16_t MergeInputPath = 0;  // 1 temperature, 2 wind
    // The CSV work files of each input with their times; row r (from 1) of the original table
    // is File(r) and Minutes(r), its cell (0, 0) is count.
    struct MergeList {
        long count = 0;
        vb::Array<std::string> File{0L};
        vb::Array<double> Minutes{0L};  // whole minutes since 2000-01-01 00:00
        void redim(long rows) {
            count = 0;
            File.redim(rows);
            Minutes.redim(rows);
        }
    };
    MergeList TempMergeList, WindMergeList;
    // One value per wind sounding; index 0 is where the profiler readers leave the value of the
    // sounding just read.
    vb::Array<float> WindSoundingTag{0L};
    int16_t MergeCoupletsTF = 0;   // keep soundings of equal time
    int16_t ElevDiffMergeTF = 0;   // correct wind heights for the elevation difference
    int16_t TempStationElev = 0;   // metres: station of the temperature sounding being merged
    std::string CSVheaderCreated;  // "created: yyyy/mm/dd hh:nn:ss"
    std::string CSVheaderFrom;     // "from: " + the sounding's name
    int ProgressPercent = 0;       // the merge window's progress panel
    std::string TempLabel = "Initialize Temp Soundings";
    std::string WindLabel = "Initialize Wind Soundings";
};
inline MergeInputState MergeInput;

// Sets the "timer or batch run active" flag and the main window's copy of it.
void SetDownloadTimerActive(bool on);

// The folder in which consolidated data files are assembled: the all-users folder chosen in
// the path file when it exists, else the all-users folder.
std::string DriveAllUsersAlt();

// True for a run nobody watches (see BatchRunState::TimerTickRun).
bool UnattendedBatchRun();

// A message box of the batch road: shown in a run started from the window, kept for the log
// in a run nobody watches (StoredError, ErrorFlag and the diagnostic log). Returns the answer
// (OK when nobody was asked).
int BatchNotice(const std::string& text, int style, const std::string& title);

}  // namespace velt
