/*
 * Finds the input file of a batch run and hands it to the batch processor, or reports that there
 * is none. A run from an Internet address downloads first and then takes the same road as a local
 * one. The path is settled in Paths.DataFileName and split into DriveD and LoadQueue; the outcome
 * goes back through Words.MSG and the run flags, since the run functions return nothing. Both
 * folder scans share one listing and one pattern test and read their mode from
 * Sys.DownloadTypeMode_s, so the mode must be set before they are called.
 */
#include "automation/batch/FileSearch.h"

#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "automation/batch/BatchProcessor.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/RuntimeError.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SystemInfo.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAnyFile = "*.*";

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The names of the folder's files in listing order: never a folder, ".", ".." or "MiniVELT".
std::vector<std::string> ListedFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    // A folder that cannot be opened gives an empty list, so callers see it as a folder without
    // files.
    if (ec) return names;
    for (const fs::directory_entry& e : it) {
        const std::string name = e.path().filename().string();
        if (name == "." || name == ".." || name == "MiniVELT") continue;
        std::error_code dirError;
        // When the type of an entry cannot be read, is_directory answers false and the entry stays
        // in the list as a file.
        if (e.is_directory(dirError)) continue;
        names.push_back(name);
    }
    return names;
}

bool Qualifies(const std::string& name, const std::string& pattern) {
    // An empty pattern accepts every name here, while PatternMatch alone would take it as the
    // whole name and match nothing listed.
    return pattern == kAnyFile || pattern.empty() || PatternMatch(name, pattern);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // Only a regular file counts. A bare folder path, which a search without a match leaves
    // behind, is therefore reported as missing.
    return !path.empty() && fs::is_regular_file(path, ec);
}

// The missing file on the diagram of the main window, from the frame's top-left corner.
void MissingFileNotice(const std::string& path) {
    const std::string first = path + " -- could not be found.";
    const int interval = Sys.DownloadHours * 60 + Sys.DownloadMinutes;
    // Str puts a blank before a positive number, so the text has none after "in": 1 hour and 30
    // minutes give "in 90 minutes".
    const std::string second = "VELT will try again in" + vb::Str(interval) + " minutes ...";
    // Without a drawing surface the notice goes to the log alone.
    if (Draw.DrawSurface) {
        TransY();
        Fontz(Fonts.FontArial8Bold);
        const double left = Layout.DiagLeft + 500, top = Layout.DiagTop + 1000;
        // The first line's paragraph break counts as four characters of the box's width.
        const double width = 50.0 * (static_cast<double>(first.size()) + 4) + 200;
        Lines(left, top, left + width, top + 750, 4, 2);
        Prints(left + 200, top + 200, first, Draw.ForeColorNum);
        Prints(left + 200, top + 400, second, Draw.ForeColorNum);
    }
    LogCheck("DownloadTimerForm:DownloadTimerData:200  " + first + "  " + second);
}

}  // namespace

bool PatternMatch(const std::string& fileName, const std::string& pattern) {
    if (pattern == kAnyFile) return true;
    const std::string name = vb::LCase(fileName), p = vb::LCase(pattern);
    // Positions count from 1, and 0 means that there is no asterisk.
    const long L = vb::Len(p), s = vb::InStr(p, "*"), e = vb::InStrRev(p, "*");
    // A pattern without an asterisk names one file.
    if (s == 0) return name == p;
    std::string head, middle, tail;
    // One asterisk leaves no middle. With two or more, "ab*cd*.txt" has L = 10, s = 3 and e = 6,
    // which gives the head "ab", the tail ".txt" and the middle "cd".
    if (s == e) {
        if (s > 1) head = vb::Left(p, s - 1);
        if (s < L) tail = vb::Right(p, L - s);
    } else {
        head = vb::Left(p, s - 1);
        tail = vb::Right(p, L - e);
        middle = vb::Mid(p, s + 1, e - s - 1);
    }
    const bool headOk = head.empty() || vb::Left(name, vb::Len(head)) == head;
    const bool tailOk = tail.empty() || (name.size() >= tail.size() && vb::Right(name, vb::Len(tail)) == tail);
    // s is the length of the head plus 1, so the search for the middle begins right behind the
    // head. The length test comes first so that InStr is not given a start beyond the end of the
    // name.
    const bool middleOk = middle.empty() || (s <= vb::Len(name) && vb::InStr(s, name, middle) > 0);
    return headOk && tailOk && middleOk;
}

vb::Date FileDateTime(const std::string& path) {
    const std::optional<std::time_t> t = platform::FileModifiedTime(path);
    if (!t) return 0;
    std::tm local{};
    localtime_r(&*t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. The date serial holds
    // whole days and the time serial the fraction of a day, so their sum is one date-time.
    return vb::DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           vb::TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

std::string GetMostRecentFile(const std::string& FilePath, const std::string& WildName) {
    WHATSUB("GetMostRecentFile");
    const std::string& mode = Sys.DownloadTypeMode_s;
    const bool all = mode == "All";
    LogCheck("DownloadTimerForm:GetMostRecentFile:101  FilePath$ = " + FilePath);
    const std::string folder = WithSlash(FilePath);
    std::vector<std::string> listed;
    std::string best;
    vb::Date bestTime = 0;
    for (const std::string& name : ListedFiles(folder)) {
        if (!Qualifies(name, WildName)) continue;
        // Mode "All" only gathers names and skips reading the file times, which matter just for
        // finding the newest.
        if (all) {
            listed.push_back(name);
            continue;
        }
        const vb::Date t = FileDateTime(folder + name);
        // The empty test lets the first match in whatever its time, even the 0 of an unreadable
        // one. The strict comparison then keeps the earlier file when times are equal.
        if (best.empty() || t > bestTime) {
            best = name;
            bestTime = t;
        }
    }
    if (!all) {
        if (best.empty()) Paths.DataFileName.clear();
        return best;
    }
    vb::ItemWriter w;
    // The list is saved even when nothing matched, with a count of 0, so that a reader does not
    // take the names of an earlier search for this one's.
    w.writeWhole(static_cast<long long>(listed.size())).endLine();
    for (const std::string& name : listed) w.writeText(name).endLine();
    w.save(Paths.DriveUser + kDownloadFilesList);
    return listed.empty() ? std::string() : listed.front();
}

std::string PurgeFiles(const std::string& folder, const std::string& pattern, vb::Date& cutoff) {
    WHATSUB("PurgeFiles");
    const std::string& mode = Sys.DownloadTypeMode_s;
    const std::string dir = WithSlash(folder);
    std::string best;
    vb::Date bestTime = 0;
    long count = 0;
    vb::ItemWriter list;
    // The names are collected before the loop starts, so deleting files in purge mode does not
    // disturb a directory listing still being read.
    for (const std::string& name : ListedFiles(dir)) {
        if (!Qualifies(name, pattern)) continue;
        if (mode == "Recent") {
            const vb::Date t = FileDateTime(dir + name);
            if (best.empty() || t > bestTime) {
                best = name;
                bestTime = t;
            }
        } else if (mode == "test") {
            ++count;
        } else if (mode == "purge") {
            // A file modified exactly at the cut-off stays. A file that cannot be removed is
            // passed over and the loop goes on. The cut-off is used in this mode alone and is not
            // changed.
            if (FileDateTime(dir + name) < cutoff) {
                std::error_code ec;
                fs::remove(dir + name, ec);
            }
        } else {
            list.writeText(name).endLine();
            ++count;
        }
    }
    if (mode == "Recent") {
        if (best.empty()) Paths.DataFileName.clear();
        return best;
    }
    if (mode == "test") return vb::Str(count);
    // A purge writes no list and, like the listing modes, returns an empty string.
    if (mode != "purge") list.save(Paths.DriveUser + kDownloadMergeFilesList);
    return {};
}

void StopBatchRun() {
    // TimerTick looks at this flag after its run and leaves the minute timer off when it is
    // cleared, so a stop from inside a run holds. The window is closed last, when the flags are
    // already down.
    SetDownloadTimerActive(false);
    Modes.BatchActive = 0;
    TimerForm.Timer1Enabled = 0;
    Need(BatchWindows.UnloadTimerWindow, "BatchWindows.UnloadTimerWindow");
}

void DownloadTimerData() {
    WHATSUB("DownloadTimerData");
    // 1.
    const std::string& active = Display.SurfaceName_s;
    if (active == "forecasthodo" || active == "forecastmap")
        Need(BatchWindows.CloseForecastWindows, "BatchWindows.CloseForecastWindows", active);
    // 2.
    const std::string& kind = Sys.DownloadLocation_s;
    // This is a reference, so each assignment to it below changes Paths.DataFileName itself.
    std::string& file = Paths.DataFileName;
    if (kind == "PC") {
        file = Batch.DownloadFilename_s;
    } else if (kind == "PCpath") {
        // When nothing matches, the path becomes the folder alone. Exists refuses that, and the
        // run takes the missing-file road.
        file = WithSlash(Sys.DownloadNamePCpath_s) + GetMostRecentFile(Sys.DownloadNamePCpath_s, Sys.WildCardMask_s);
    } else {
        // Other locations use the name already held in DataFileName and put the download folder in
        // front of it.
        file = WithSlash(Sys.DriveBatchData) + file;
    }
    Batch.DownloadSselection_s = file;
    // 3. A named file or folder that holds nothing for a run started by hand.
    const bool local = kind == "PC" || kind == "PCpath";
    // In start mode "Timer" a missing file does not end the schedule here: unless step 4 or a
    // merge load stops the run, it falls through to the notice at the end and a later start tries
    // again.
    if (!Batch.MergeLoadTF && local && !Exists(file) && Sys.StartMode_s != "Timer") {
        // Settings that name no file would give a notice naming nothing: it says that none is set.
        const bool noneSet = kind == "PC" ? vb::Trim(Batch.DownloadFilename_s).empty()
                                          : vb::Trim(Sys.DownloadNamePCpath_s).empty();
        std::string text =
            noneSet ? "Check batch command or filename for accuracy.  No data " +
                          std::string(kind == "PC" ? "file" : "folder") +
                          " is set in the Batch & Timer options (File > Batch & Timer Processing..., tab Timer Options, "
                          "File Location)."
                    : "Check batch command or filename for accuracy.  The following filename could not be found ..." +
                          std::string(vb::CrLf2) + file;
        if (kind == "PCpath") text += std::string(vb::CrLf2) + "WildCard search pattern = " + Sys.WildCardMask_s;
        BatchNotice(text, platform::style::Exclamation, "Data Processing Problem");
        StopBatchRun();
        // A START-TIMER run has nothing left to wait for: it ends, naming what it could not
        // find, as a run that wrote less than it was asked for.
        if (Batch.BatchLaunchTF) {
            RunOutputs.DidNotWrite("Data Processing Problem: " + text);
            Need(BatchWindows.ExitProgram, "BatchWindows.ExitProgram");
        }
        return;
    }
    // 4.
    if (Sys.DownloadOnly && !Batch.MergeLoadTF) {
        StopBatchRun();
        return;
    }
    // 5. A file named without its folder (a command line typed in the data folder) is the
    // working folder's: the data folder, where the exports go, is that folder, not an empty
    // one that would stand for the program folder.
    if (!file.empty() && file.front() != '/') {
        // With the working folder /data, "x/../b.csv" becomes "/data/b.csv". The name is tidied as
        // text only, and it stays as it was when the working folder cannot be read.
        std::error_code ec;
        const fs::path here = fs::current_path(ec);
        if (!ec) file = (here / file).lexically_normal().string();
    }
    // "/data/run/a.csv" has its last slash at 10, so DriveD becomes "/data/run/" with the slash
    // kept and LoadQueue "a.csv". Without a slash the position is 0, DriveD is empty and LoadQueue
    // holds the whole name.
    const long slash = vb::InStrRev(file, "/");
    Paths.DriveD = vb::Left(file, slash);
    Start.LoadQueue = vb::Mid(file, slash + 1);
    file = Paths.DriveD + Start.LoadQueue;
    // 6.
    if (Exists(file) || !Start.CommandLine.empty()) {
        LogCheck("DownloadTimerForm:DownloadTimerData:100");
        // A run-time error that leaves the processor before the soundings' outputs ends the run
        // here: it is reported (kept for the log in the quiet modes) and the driver goes on.
        try {
            DownloadTimerProcessor();
        } catch (const vb::RuntimeError&) {
            Errors();
        }
        return;
    }
    if (Batch.MergeLoadTF) {
        file.clear();
        StopBatchRun();
        return;
    }
    MissingFileNotice(file);
    platform::CurrentServices().PlaySound(Paths.DriveP + "notify.wav", true);
    // TimerTick compares MSG with this same constant to learn that the run had no data.
    Words.MSG = kNoFileFound;
}

void DownloadTimerDataURL() {
    WHATSUB("DownloadTimerDataURL");
    Need(BatchWindows.CloseDownloadWindow, "BatchWindows.CloseDownloadWindow");
    const std::string keptFolder = Paths.DriveD;
    Paths.DriveD = WithSlash(Sys.DriveBatchData);
    // The download window of a timer run fetches this address into this folder.
    Net.TimerSource = Sys.DownloadNameURL_s;
    Net.TimerFolder = Paths.DriveD;
    // Cleared first, so that an "Error" found afterwards can only come from this download.
    Words.MSG.clear();
    Need(BatchWindows.DownloadWindow, "BatchWindows.DownloadWindow");
    // The caller's folder is put back before the search, which sets DriveD anew from the path it
    // finds; after a failed download the old folder remains.
    Paths.DriveD = keptFolder;
    if (Words.MSG != "Error") DownloadTimerData();
}

}  // namespace velt
