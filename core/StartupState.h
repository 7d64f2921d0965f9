#pragma once
// What the program's start leaves for the rest of the run: the command line and what it
// asked for, the file the first window loads, and the hand-over word to that window.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velt {

struct StartupState {
    // The command line, consumed step by step; what is left is a batch command for the main
    // window.
    std::string CommandLine;
    // The data file the main window loads first (command-line file or auto-load file).
    std::string LoadQueue;
    // The folder of a data file named on the command line; it is the data folder of the run
    // even though the system configuration, read later, holds another.
    std::string CommandLineFolder;
    int16_t TimerStart = 0;        // -1 after START-TIMER
    int16_t SoundingramStart = 0;  // -1 after SOUNDINGRAM
    std::string BatchRDXscan_s;    // radar scan type of a TIME-SECTION command
    int16_t BatchSectionFile = 0;  // -1 when a command named the file of the section or lidar window
    std::string SectionFile;       // the file of a TIME-SECTION command (a bare name: the working folder's)
    std::string DopplerFile;       // the file of a DOPPLER command, as typed
    bool LogSuffix = false;        // a trailing "/LOG" asked for the log without its notice
    // The configuration chosen on the command line ("0".."7"), applied once the path file
    // has been read.
    std::optional<std::string> ConfigChoice;
    // An FTP transfer run: the entries of the list file between "startftp" and "endftp".
    bool FtpRun = false;
    std::vector<std::string> FtpQueue;
    bool Minimised = false;  // the start window is minimised (a batch run)
    // The run is one nobody attends (a batch line, START-TIMER, SOUNDINGRAM, TIME-SECTION,
    // DOPPLER, an FTP list); known once the command line is read.
    bool Unattended = false;

    std::string AutoloadSounding;    // the part of the auto-load name after ".multiple."
    std::string PrinterName = "none";
    // The notice that no printer is set up has been given in this run (it is given once).
    bool NoPrinterNoticeGiven = false;
    int16_t EmailReady = 0;          // third item of the e-mail settings file
    int16_t SoundingShown = -1;      // the main window shows the sounding diagram
    int16_t StationCount = 0;        // station records counted by the last station-list check
    std::string BannerFile = "VELT69.BMP";
};
inline StartupState Start;

// The most entries an FTP list queues.
inline constexpr std::size_t kMaxFtpEntries = 5000;
// Characters of the auto-load file's header kept in AutoloadHeader.
inline constexpr int kAutoloadHeaderLen = 28;

// Thrown where the start-up ends the program (after its message); the start-up sequence
// catches it and hands the exit code to main.
class ProgramHalt : public std::runtime_error {
public:
    explicit ProgramHalt(int code, const std::string& why = "the program ends")
        : std::runtime_error(why), exitCode(code) {}
    int exitCode;
};

namespace exitcode {
inline constexpr int Done = 0;         // a run that ended as asked (an FTP run)
inline constexpr int Halted = 1;       // a problem the user was told about
inline constexpr int CommandLine = 2;  // a command-line error
inline constexpr int NothingLoaded = 3;  // a run without a display loaded no sounding from the file it was given
inline constexpr int NotWritten = 4;     // an unattended run did not write a file it was asked for
inline constexpr int AlreadyRunning = 5; // an unattended run refused: another VELT of this user runs
}  // namespace exitcode

}  // namespace velt
