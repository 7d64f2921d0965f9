// The Batch & Timer settings of an immediate START-TIMER run, written as the program writes them,
// for tests that start the real program on them.
#pragma once

#include <functional>
#include <string>

#include "core/CoreHooks.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"

namespace velt::test {

// The run takes the newest file matching `pattern` at `where` ("PCpath": a folder; "PC": a file),
// shows it in `display` and does with it what `option` says ("File": saves it as a JPEG).
// `more` changes further settings before they are written, and may write other settings files
// of the configuration.
inline void WriteImmediateRunSettings(const std::string& configs, const std::string& allUsers,
                                      const std::string& kind, const std::string& where,
                                      const std::string& pattern, const std::string& display,
                                      const std::string& option = "File",
                                      const std::function<void()>& more = {}) {
    Paths.DriveConfigs = configs;
    Paths.DriveAllUsers = allUsers;
    Sys = {};
    Sys.StartMode_s = "Now";
    Sys.Continuous = 0;
    Sys.DownloadLocation_s = kind;
    Sys.DownloadNamePC_s = kind == "PC" ? where : std::string();
    Sys.DownloadNamePCpath_s = kind == "PCpath" ? where : std::string();
    Sys.WildCardMask_s = pattern;
    Sys.DownloadTypeMode_s = "Recent";
    Sys.DownloadDisplay_s = display;
    Sys.DownloadDisplayOption_s = option;
    Sys.DownloadFileType_s = "JPG";
    Sys.BeepAfterBatch = 0;
    CoreHooks.TakeHandOverFolder = [] { return std::string(); };  // no binary hand-over here
    if (more) more();
    SaveSystem();
    CoreHooks = {};
    Paths = {};
    Sys = {};
}

}  // namespace velt::test
