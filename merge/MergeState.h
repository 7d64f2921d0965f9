#pragma once
// The merge utility's settings as its window holds them, the state of one merge run, and the
// small interface through which a merge cycle shows its progress and asks the window for the
// few things only a window can do (the transfer window, the end of the program).
//
// The work-sounding lists are the batch processor's merge-input lists (MergeInput.TempMergeList
// and WindMergeList, automation/batch/BatchState.h): row r holds the work file's name and its
// time in whole minutes since 2000-01-01 00:00, the row count in `count`. The lowest wind
// height of each wind row is MergeInput.WindSoundingTag.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// The masks of the merge outputs and of the work files. A work file's name starts with the
// sounding's date-time (yyyy-mm-dd hh-nn-ss), which the lists and the couplets read back.
inline constexpr const char* kWorkFileMask = "@Y-@M-@D @H-@N-@S.CSV";
inline constexpr const char* kDefaultSingleMask = "VELT_@Y@M@D_@H@N.CSV";
inline constexpr const char* kDefaultMultiMask = "VELTS_@Y@M@D_@H@N.CSV";

// The copies of the nearest work soundings of a merge time.
inline constexpr const char* kMergeTempCopy = "MergeTemp.txt";
inline constexpr const char* kMergeWindCopy = "MergeWind.txt";

// Outcome texts of a run.
inline constexpr const char* kNoOverlap = "Temp and Wind time periods do not overlap.  Data was not merged.";
inline constexpr const char* kNothingMerged = "No merged sounding files have yet been created.";
inline constexpr const char* kNoCouplets = "No couplets found.";
inline constexpr const char* kCoordinatesProblem = "Coordinates problem";
inline constexpr const char* kNothingProcessed = "No soundings processed.\nPossible data problem.";

// The merge window's settings (Booleans -1 true, 0 false). Folders end with "/".
struct MergeSettings {
    std::string AutoMergePath1_s;  // temperature input folder
    std::string TempPattern = "*.*";
    std::string AutoMergePath2_s;  // wind input folder
    std::string WindPattern = "*.*";
    std::string AutoMergePathUA_s;
    std::string UpperAirPattern = "*.*";
    int16_t CoupletOption = 0;
    std::string SinglePath;
    std::string SingleMask = kDefaultSingleMask;
    int16_t PurgeHoursSingle = 99;  // 99 purges nothing, 0 everything older than now
    int16_t FTPSingles = 0;
    std::string MultiPath;
    std::string MultiMask = kDefaultMultiMask;
    int16_t PurgeHoursMulti = 99;
    int16_t FTPMulti = 0;
    int16_t MergeInterval = 10;  // minutes, 1 to 99
    int16_t BothOnly = 0;
    int16_t TimeInterpolation = 0;
    int16_t WindsToTempLevels = 0;
    int16_t ElevDiffOption = 0;
    int16_t TimerOn = 0;
    int16_t TimerHours = 0;
    int16_t TimerMinutes = 0;
    int16_t TimeSectionAfterMerge = 0;
    int16_t ExitAfterBatch = 0;
    int16_t BeepFlag = 0;
    // The work folders below the configuration folder.
    std::string TempWorkFolder;      // "Merger1/"
    std::string WindWorkFolder;      // "Merger2/"
    std::string CoupletWorkFolder;   // "Merger3/"
};
inline MergeSettings MergeSet;

// Sets the three work folders below the configuration folder.
void SetMergeWorkFolders(const std::string& configFolder);

// The merged temperature profile kept from the temperature step to the restore step.
struct SavedTempProfile {
    long count = 0;
    vb::Array<float> PRS, TMP, DPT, LIQW, VDEN;
    vb::Array<double> HGT;  // metres above the station
    vb::Array<float> Extra1, Extra2;
    int16_t LiquidWaterFlag = 0, VaporDensityFlag = 0;
    std::string LatHem, LonHem;
    double LatDM = 0, LonDM = 0;
};

// What one merge run leaves.
struct MergeRunState {
    long NumMerged = 0;
    vb::Array<std::string> MergedNames;  // 1..NumMerged; its upper bound is the room
    int16_t SingleMergeTime = 0;
    int16_t SurfaceAdded = 0;
    int16_t Extra1OnPressure = 0, Extra1OnWind = 0, Extra2OnPressure = 0, Extra2OnWind = 0;
    int16_t TempElevation = 0;  // metres
    std::string TempDataForm, TempDataMode, WindDataForm;
    std::string MultiFile;  // full path of the last multi-sounding file
    SavedTempProfile Saved;
};
inline MergeRunState MergeRun;

// The room of MergedNames: it starts at 2,000 names and grows by 500 when full.
inline constexpr long kMergedNamesRoom = 2000;
inline constexpr long kMergedNamesGrowth = 500;

// What a cycle needs of the merge window. Panels 1 to 4: "Initialize Temp Soundings",
// "Initialize Wind Soundings", "Create Individual Merged Soundings", "Create Multi-Sounding
// File".
class MergeHost {
public:
    virtual ~MergeHost() = default;
    virtual void SetFlood(int panel, int percent) = 0;
    virtual void EnableMergeControls(bool enabled) = 0;
    // A status text of the batch processor or of the cycle (also the text of a box kept quiet).
    virtual void StatusText(const std::string& text) = 0;
    // Shows the transfer window modally for the hand-over the cycle set in Net.
    virtual void ShowTransferWindow() = 0;
    // The window is cleared and the program ends once the cycle has returned.
    virtual void EndProgram() = 0;
    // True when a person started this cycle and watches it (no timer, no command line): the
    // cycle's fatal messages are then boxes for that person.
    virtual bool PersonWatches() const { return false; }
};

// The host of the cycle running now (null outside a cycle); MergeNow and the couplets report
// their progress to it.
inline MergeHost* CurrentMergeHost = nullptr;

// A box of a merge cycle. A cycle a person started shows it; nobody watches a timed or
// command-line cycle, so there the text goes through the batch road's quiet reporter
// (StoredError, ErrorFlag, the diagnostic log) and to the host's status line instead of waiting
// for an answer.
void MergeNotice(const std::string& text, int style, const std::string& title);

// The sounding time of a work-file name (its first 19 characters, yyyy-mm-dd hh-nn-ss) in
// whole minutes since 2000-01-01 00:00.
long WorkFileMinutes(const std::string& name);

// The date of a merge minute (minutes since 2000-01-01 00:00).
double MergeMinuteDate(long minute);

}  // namespace velt
