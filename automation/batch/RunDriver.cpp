/*
 * Starts one unattended run. StartUpCode prepares the start time, the input name and the mode
 * flags, then calls DownloadProcessor, which either arms the minute timer or runs one input
 * routine straight away, depending on the start mode. The two share their state through the global
 * settings and mode flags, and flags raised for the length of a call are put back by small local
 * objects when their scope ends. BatchModeCheck only opens the window and starts no run.
 */
#include "automation/batch/RunDriver.h"

#include <string>

#include "automation/batch/AutoMerge.h"
#include "automation/batch/BatchConfig.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/batch/SpecialDownloads.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/BatchSnapshot.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

void Checkpoint(const std::string& step) { LogCheck("DownloadTimerForm:DownloadProcessor:" + step); }

}  // namespace

void DownloadProcessor() {
    WHATSUB("DownloadProcessor");
    Checkpoint("100");
    // With timer mode off nothing is scheduled or run, but the command line step at the end still
    // happens.
    if (Modes.TimerActive) {
        Checkpoint("200");
        const int16_t keptSkiploop = Pgm.Skiploop;
        Pgm.Skiploop = -1;
        // The destructor restores Skiploop when the enclosing block ends, also when a run throws,
        // and before the settings are read back below.
        struct PutBack {
            int16_t kept;
            ~PutBack() { Pgm.Skiploop = kept; }
        } putBack{keptSkiploop};
        DownloadTimerFormState& t = TimerForm;
        // The interval is kept in minutes: 1 hour and 30 minutes give 90.
        t.DownloadTimeInterval = static_cast<int16_t>(Sys.DownloadHours * 60 + Sys.DownloadMinutes);
        t.LastDownloadTime = 0;
        if (Sys.StartMode_s == "Timer") {
            t.StartTime = Sys.DownloadTimeBase;
            Checkpoint("300");
            // Armed last, because a tick works from the start time and interval set above.
            t.Timer1Enabled = -1;
            Checkpoint("400");
        } else if (Sys.StartMode_s == "Now") {
            Checkpoint("500");
            Modes.DownloadMode = -1;
            struct QuietOff {
                ~QuietOff() { Modes.DownloadMode = 0; }
            } quietOff;
            // The order decides: URL input wins over the special option, and the special option
            // wins over a merge.
            if (Sys.DownloadLocation_s == "URL") {
                DownloadTimerDataURL();
            } else if (Sys.SpecialOptions) {
                SpecialProcessor();
                Need(BatchWindows.UnloadTimerWindow, "BatchWindows.UnloadTimerWindow");
                SoundingTitle();
            } else if (!(Sys.DownloadTypeMode_s == "AutoMerge" && Sys.DownloadLocation_s == "PCpath")) {
                DownloadTimerData();
            } else {
                // A merge cannot be drawn in Custom View, so the display setting itself is
                // changed, not just this run's view.
                if (Sys.DownloadDisplay_s == "Custom") {
                    BatchNotice("The Auto Merge function does not work in Custom View." + std::string(vb::CrLf2) +
                                    "The display with be changed to the Sounding diagram.",
                                platform::style::Information, "Auto Merge Screen Change");
                    Sys.DownloadDisplay_s = "Sounding";
                    MainWin.FusionMode = 0;
                }
                AutoMergeCode();
            }
        }
    }
    // A batch command line leaves the stored settings as they were before it.
    if (!Start.CommandLine.empty()) {
        // Cleared first, so a later call does not read the snapshot again. The snapshot must be
        // read before saving, or the batch keywords would be stored.
        Start.CommandLine.clear();
        ReadBatchSnapshot();
        SaveSystem();
    }
    Checkpoint("999");
}

void StartUpCode() {
    WHATSUB("StartUpCode");
    if (Sys.CurrentTimeFlag) {
        const vb::Date now = vb::Now();
        // The time is passed as four digits, so 14:30 becomes "1430".
        Need(BatchWindows.EnterStartTime, "BatchWindows.EnterStartTime", vb::FormatDate(now, "hhnn"));
        // The box reads "0000" as "no time set" and keeps the previous start; the current time
        // is meant all the same.
        if (vb::Hour(now) == 0 && vb::Minute(now) == 0) Sys.DownloadTimeBase = 0;
    }
    SetDownloadTimerActive(true);
    Need(BatchWindows.TimerWindowMode, "BatchWindows.TimerWindowMode");
    const std::string& kind = Sys.DownloadLocation_s;
    // Any kind other than "PC" and "PCpath" takes the URL name.
    Batch.DownloadFilename_s = kind == "PC"       ? Sys.DownloadNamePC_s
                               : kind == "PCpath" ? Sys.DownloadNamePCpath_s
                                                  : Sys.DownloadNameURL_s;
    Modes.TimerMode = -1;
    Batch.AutoMergeRunTF = 0;
    // Declared before the call so that TimerMode drops to 0 however DownloadProcessor ends.
    struct TimerModeOff {
        ~TimerModeOff() { Modes.TimerMode = 0; }
    } off;
    DownloadProcessor();
}

void BatchModeCheck() {
    FileCmd.BatchImageNumber = 0;
    // The window's load reads the merge patterns after the system settings.
    GetBatchConfig();
    Need(BatchWindows.ShowTimerWindow, "BatchWindows.ShowTimerWindow");
}

}  // namespace velt
