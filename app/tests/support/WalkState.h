#pragma once
// The program's state set back between the items of a walk over its windows: every item starts
// from a fresh first start in the walk's scratch folders, with the program folder the walk laid
// out and a stand-in printer.

#include <filesystem>
#include <string>

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"

namespace velt::test {

// `program` and `scratch` are folders without their last "/".
inline void ResetWalkState(const std::string& program, const std::string& scratch) {
    namespace fs = std::filesystem;
    ClearData();
    Snd = {};
    Index = {};
    Words = {};
    Modes = {};
    Start = {};
    Load = {};
    Display = {};
    Layout = {};
    MainWin = {};
    FileCmd = {};
    Hot = {};
    Cfg = {};
    ToolReplay = {};
    Proc = {};
    Screen = {};
    Refs = {};
    Section = {};
    XWin = {};
    GramNow = {};
    GramWin = {};
    Gram = {};
    Pgm = {};
    const std::string tables = Paths.DriveAllUsers;
    Paths = {};
    Paths.DriveAllUsers = tables;
    Paths.ServerPC = -1;
    Paths.DriveP = program + "/";
    // The log of what does not work out (a video that does not open) in the program folder.
    Log = {};
    Log.DriveLog = Paths.DriveP;
    Paths.DriveUser = Paths.DriveConfigs = scratch + "/user/";
    Paths.DriveD = scratch + "/data/";
    Paths.DriveX = scratch + "/sections/";
    Paths.DrivePix = scratch + "/pix/";
    for (const std::string& f : {Paths.DriveUser, Paths.DriveD, Paths.DriveX, Paths.DrivePix}) fs::create_directories(f);
    // The placement a closed window left is for the next start of the program, not for the next
    // item: each opens its windows at their first size.
    fs::remove(Paths.DriveUser + "WindowState.txt");
    // The settings files stay as they are: no item's choice carries over to the next.
    Paths.SettingsWritable = 0;
    Pgm.ScreenColor = 15;
    Start.PrinterName = "Printer";
}

}  // namespace velt::test
