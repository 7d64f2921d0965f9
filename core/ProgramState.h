#pragma once
// Program-wide words, modes and folders that every part reads. Each group is a plain struct
// with one instance; one assignment (`Words = {}`) resets a group, so tests start clean.
// The owners of these groups add their members here as they need them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// The version code written as line 2 of every settings file and after "VELT" in RAW files.
inline constexpr std::string_view VersionCode = "6946";
inline constexpr std::string_view ProgramTitle = "VELT 6.9";
// The system the program runs on, as the About box names it ("VELT 6.9 for Linux").
inline constexpr std::string_view PlatformName = "Linux";
// The text editor the messages send the user to: the program's own (the Edit menu's "Edit
// Entire Source File" shows a data file in it), since no other one can be counted on.
inline constexpr std::string_view TextEditorName = "VELT's text editor";

// What an unattended run wrote (full paths, in order), what else it made that leaves the
// machine (each upload, alert mail and print handed on, said as a line of the report, in
// order), what it was asked for but did not write, send or print (each with why), what its
// settings asked it not to write, and the files it was given that it could not read (each with
// why): the run names them when it ends, and ends with a status that says whether it could read
// its input and make all it was asked for. A reason given twice (the same settings for each of
// several inputs) is named once; a failure that came again is named once too, with the
// soundings of the file it came for ("(soundings 11 to 40)") or, where its inputs held one
// sounding each, how many times it came ("(3 times)").
struct RunOutputRecord {
    std::vector<std::string> Written;
    std::vector<std::string> Sent;
    std::vector<std::string> NotWritten;
    std::vector<std::string> NotAskedFor;
    std::vector<std::string> NotRead;
    void Wrote(const std::string& path) { Written.push_back(path); }
    // "the run uploaded <file> to <host>", "the run mailed its alert to <address>", ...
    void Handed(const std::string& line) { Sent.push_back(line); }
    void DidNotWrite(const std::string& why);
    void NotAsked(const std::string& why) { Once(NotAskedFor, why); }
    void CouldNotRead(const std::string& why) { Once(NotRead, why); }

private:
    static void Once(std::vector<std::string>& list, const std::string& why) {
        for (const std::string& known : list)
            if (known == why) return;
        list.push_back(why);
    }
    // Each failure of NotWritten as it was given: the line it stands as now, how many times it
    // came and the soundings (of a file of several) it came for.
    struct Repeats {
        std::string shown;
        long times = 0;
        std::vector<long> soundings;
    };
    std::map<std::string, Repeats> repeats_;
};
inline RunOutputRecord RunOutputs;

// Outcome words that a routine leaves for its caller, and the message cells.
struct OutcomeWords {
    std::string MSG;          // message text or outcome ("QC-ERROR", "Cancel", ...)
    std::string OtherMSG;     // second word ("MultiSelect", "exporter", "Activate")
    std::string LoadType_s;   // who calls the load: "FORECAST", "ORIGINAL", "VELTCROS", "BOSS", ...
    std::string DataSet_s;    // the dataset a section or merge run works on (named in the log)
    std::string MsgTitle;     // title a caller sets for a notice
    std::string MsgStyle;     // message-box style number as text ("48", "16", "36", "49")
    int MsgAnswer = 0;        // answer of the last box: 1 OK, 2 Cancel, 6 Yes, 7 No
    std::string StoredError;  // text kept instead of a box in the quiet modes
    int16_t ErrorFlag = 0;    // -1 once an error was stored quietly
    std::string ErrorMSG;     // short marker of a data check ("T/Td", "Error")
    std::string AbortMSG;     // "AbortProcess" when the user stops a multi-sounding run
    int Answer = 0;           // answer cell of the analysis engine's boxes
};
inline OutcomeWords Words;

// Outcome words tested with equals, contains or begins-with: named once.
namespace word {
inline constexpr std::string_view QcError = "QC-ERROR";
inline constexpr std::string_view QcCancel = "QC-CANCEL";
inline constexpr std::string_view QcProblem = "QC-PROBLEM";
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view Boss = "BOSS";
}  // namespace word

// Quiet and unattended modes: flags hold -1 for on, 0 for off.
struct RunModes {
    int16_t TimerMode = 0;
    int16_t DownloadMode = 0;
    int16_t ScanMode = 0;
    int16_t RealTimeMode = 0;
    int16_t QuietMode = 0;
    int16_t MergeMode = 0;
    int16_t MultiFileRun = 0;
    int16_t ForecastMode = 0;
    int16_t NoDataChecks = 0;      // a caller builds a dataset from many soundings (no data checks)
    int16_t FilterRun = 0;         // the level filter is running
    // Callers that run the level filter quietly: the coded TEMP encoder, the CSV-type encoders
    // and the cross-section window making a sounding at a section position.
    int16_t EncodingWMO = 0;
    int16_t EncodingCSV = 0;
    int16_t SectionSounding = 0;
    int16_t TdAutoFix = 0;         // a dew point above the temperature is set to it silently
    int16_t AcceptLevelOrder = 0;  // the user chose to continue past a level-order error once
    int16_t ForecastRun = 0;       // the forecast-hodograph command is running
    int16_t TimerActive = 0;       // the Batch & Timer processing runs
    int16_t BatchActive = 0;       // a batch run is being processed
    int16_t OzoneMergeRun = 0;     // the ozone merge window is saving its result
    int16_t LidarWindowOpen = 0;   // the lidar scan window is in use (the file-loading steps call it LidarWindowMode)
    int16_t CustomViewMode = 0;    // a Custom View is being built or drawn
    int16_t CrossSectionFlag = 0;  // the cross-section window loads or plots soundings
    int16_t CrossXActive = 0;      // the cross-section builder window is open
    int16_t XSAutoBuild = 0;       // the cross-section builder adds files by itself
    int16_t MountainWaveMode = 0;  // the mountain-wave window draws
    int16_t SoundingramMode = 0;   // the Soundingram (or a Custom View panel of it) draws
    int16_t LidarMode = 0;         // the lidar scan window draws
    int16_t SoaringActive = 0;     // the soaring window is open (also spelled SoaringMode)
    int16_t TimeHeightMode = 0;    // the main window shows the time-height quick plot
    // The arrow-key code while the main window steps through the soundings of a file with the
    // arrow keys, empty otherwise: builds then skip clearing and the slow analyses.
    std::string ScrollKey;
    // Empty, -1 while a window steps through the listed soundings with SoundingNum preset, or
    // the key code of the main window's arrow-key scrolling.
    std::optional<int> SequenceState;
    // Windows whose diagrams keep settings files of their own: the view suffix ("CV0") of the
    // Custom View being built, and the Soundingram loading its soundings (its data folder is
    // not remembered).
    std::string CustomViewSuffix;
    int16_t GramLoading = 0;

    // Display and run flags the analysis run reads; each window sets its own before it asks
    // for an analysis or a build.
    int16_t DragEdit = 0;          // the sounding is being changed interactively
    int16_t CompareMode = 0;       // two soundings are compared
    int16_t OverlayMode = 0;       // soundings are overlaid
    int16_t Zoomed = 0;            // the diagram is zoomed
    int16_t XSoundingMode = 0;     // the cross-section window's sounding view
    int16_t MiniSoundingMode = 0;  // the cross-section window's mini sounding
    int16_t SectionBuild = 0;      // a cross-section is being built
    int16_t MultiSelectLoad = 0;   // several files picked in the open dialog are loaded
    int16_t SilentRun = 0;         // a section or time-height batch sounding is analysed
    int16_t EncoderRun = 0;        // an encoder loads soundings: merged levels are all it needs
    int16_t SequenceBusy = 0;      // the sequence plot draws: diagram builds do nothing
    int16_t GroundBlockOff = 0;    // the sounding has no ground level (profiler, tower, aircraft)
    int16_t LiftedSoundingFlag = 0;  // a lifted copy of the sounding is shown over the original
    int16_t BlankData = 0;         // the diagram build draws an empty diagram after a failed load
    int16_t MergeOneRun = 0;       // the merge utility runs one merge from its command line
    int16_t ExportRun = 0;         // the advanced export writes its file
    // Any mode in which the error reporter stores its text instead of showing a box.
    bool quiet() const { return TimerMode || DownloadMode || ScanMode || RealTimeMode || QuietMode; }
    // A run nobody watches (the quiet modes, the Batch & Timer processing, the merge runs): a
    // box that would wait for an answer goes to the quiet-mode reporter instead.
    bool unattended() const { return quiet() || TimerActive || BatchActive || MergeMode || MergeOneRun; }
};
inline RunModes Modes;

// Properties of the system the program runs on, found at start-up.
struct SystemTraits {
    // -1 when the system writes numbers with a decimal comma. This program always writes "."
    // on Linux, but the coordinate and number-entry code honours the flag.
    int16_t DecimalComma = 0;
};
inline SystemTraits System;

// The working folders (each ends with "/") and the file being worked on.
struct Folders {
    std::string DriveP;         // program folder: the executable's folder
    std::string DriveUser;      // per-user work files
    std::string DriveAllUsers;  // shared by every user of the computer
    std::string DriveConfigs;   // settings files of the chosen configuration
    std::string DriveD;         // data folder of the current file
    std::string DriveFileName;  // full path of the current file
    std::string DataFileName;   // its bare name; empty when no sounding is in memory
    std::string SavedDriveD;    // the data folder found at start-up, written back on save
    std::string DriveX;         // cross-section data
    std::string DriveDump;      // data-dump exports ("start" until chosen)
    std::string DrivePix;       // pictures ("start" until chosen)
    std::string DriveForecast;  // forecast soundings ("startup" until chosen)
    std::string CFGnum_s = "0"; // configuration suffix "0".."7"
    int16_t SettingsWritable = -1;  // the configuration folder accepted a test file
    int16_t ServerPC = -1;          // the program folder accepted a test file
};
inline Folders Paths;

}  // namespace velt
