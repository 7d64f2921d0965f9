/*
 * Keeps the run flag and its window copy in step, picks the folder for assembled data files, and
 * sends batch messages either to a message box or to the log.
 */
#include "automation/batch/BatchState.h"

#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/PathFile.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"

namespace velt {

void SetDownloadTimerActive(bool on) {
    // -1 is the true value of these flags.
    Modes.TimerActive = on ? -1 : 0;
    MainWin.Timer = Modes.TimerActive;
}

std::string DriveAllUsersAlt() {
    std::string folder = PathSys.DriveAllUsersManual;
    std::error_code ec;
    // An error while testing the chosen folder counts as "does not exist". When both folders are
    // empty the result stays empty, not "/".
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) folder = Paths.DriveAllUsers;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool UnattendedBatchRun() {
    return Batch.TimerTickRun || Batch.BatchLaunchTF || !Start.CommandLine.empty();
}

int BatchNotice(const std::string& text, int style, const std::string& title) {
    if (UnattendedBatchRun()) {
        Words.StoredError = title + ": " + text;
        Words.ErrorFlag = -1;
        LogCheck("TimerCode:BatchNotice  " + Words.StoredError);
        return platform::answer::OK;
    }
    return platform::CurrentPrompts().MsgBox(text, style, title);
}

}  // namespace velt
