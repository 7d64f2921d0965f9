#include "app/startup/StartupSequence.h"

#include <fstream>

#include "analysis/LookupTables.h"
#include "app/HookWiring.h"
#include "tools/customview/CustomViewFiles.h"
#include "core/settings/BatchSnapshot.h"
#include "app/startup/CommandLine.h"
#include "app/startup/ProgramConstants.h"
#include "app/startup/StartPassword.h"
#include "app/startup/StationList.h"
#include "app/startup/SupportFiles.h"
#include "app/startup/WorkingFolders.h"
#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Monitors.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/FogTables.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/MaxTempOptions.h"
#include "core/settings/MergeHandOver.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SevereTable.h"
#include "core/settings/SnrValue.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/ReferenceCurves.h"
#include "platform/Printers.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

const std::string kCrLf2(vb::CrLf2);

// The tables are rebuilt by every run that may write them; a folder that refuses them leaves
// the earlier tables in use, which the user is told.
void MakeTables() {
    try {
        MakeWETFile();
        MakeSATFile();
    } catch (const vb::RuntimeError&) {
        LogCheck("VELTWIN/Load:270  tables not written");
        platform::CurrentPrompts().MsgBox("The reference-curve tables VELT.WET and VELT.SAT could not be written in" +
                                              kCrLf2 + "   " + Paths.DriveAllUsers + kCrLf2 +
                                              "The diagrams use the tables written earlier, if there are any.",
                                          platform::style::Exclamation, "VELT Initialization Problem");
    }
}

void ReadEmailReady() {
    Start.EmailReady = 0;
    const std::string path = vb::ResolvePath(Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + ".EML");
    if (!vb::FileExists(path)) return;
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(path);
        r.skipItem();
        r.skipItem();
        Start.EmailReady = r.readFlag();
    } catch (const vb::RuntimeError&) {
        Start.EmailReady = 0;
    }
}

// A start that nobody attends: a batch command line, START-TIMER, a Soundingram batch, an FTP
// list run.
bool UnattendedStart() {
    return !Start.CommandLine.empty() || Start.TimerStart == -1 || Start.SoundingramStart == -1 || Start.FtpRun ||
           Start.Minimised;
}

// The fifth line of the station list names the older station-list editor when that editor
// wrote the list.
bool StationListFromOldEditor() {
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + "VELT.STN"));
        std::string line;
        for (int k = 1; k <= 5; ++k) line = r.lineInput();
        return vb::InStr(line, "Edited by Quenlor") > 0;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

void ReadSettingsAndCheckFiles(StartHost& host, const FolderPlaces& places) {
    const bool commandLine = !Start.CommandLine.empty();
    LogCheck("VELTWIN/Load:111");
    GetProgram(0, commandLine);
    // The Custom View's list of views: every start begins with the default view.
    GetViewers();
    if (Paths.ServerPC == -1) SaveMergeSet();
    GetSNRvalue("");
    GetHazards("");
    LogCheck("VELTWIN/Load:222");
    LogCheck("VELTWIN/Load:225");
    AllUsersWriteTest();
    LogCheck("VELTWIN/Load:228");
    MountainFileCheck();
    LogCheck("VELTWIN/Load:230");
    CheckVELTstn();
    GetConfig("");
    host.MessagePixGetSpeedInfo();
    LogCheck("VELTWIN/Load:235");
    GetHodo("");
    GetHodo3D();
    LogCheck("VELTWIN/Load:238");
    GetMaxSfcTmpOpt();
    GetSystem();
    LogCheck("VELTWIN/Load:240");
    FOlderPix(places);
    FOlderDump(places);
    GradientFiler();
    FolderForecast();
    LogCheck("VELTWIN/Load:250");
    ResolutionFind();
    ResolutionWarning(Screen.Resolution);
    LogCheck("VELTWIN/Load:252");
    ReverseColors();
    GetTable();
    GetTableFog(-1);
    GetTableFog(2);
    LogCheck("VELTWIN/Load:255");
    ReadEmailReady();
    ChooseFontSize(host.TextSurface());
    GetRawE();
    GetThermo("");
    ClearData();
    MakeTables();
    GetFogs();
    // The reference curves before the first window, whichever it is: the section window's wide
    // skew-T and a Custom View draw their saturation adiabats from these tables too.
    Curves();
    host.ArrowPointer();
    Words.MSG.clear();
    Snd.VELTNAME.clear();
}

}  // namespace

const char* FirstWindowName(FirstWindow w) {
    switch (w) {
        case FirstWindow::Sounding: return "Sounding";
        case FirstWindow::Soundingram: return "Soundingram";
        case FirstWindow::CustomView: return "Fusion";
        case FirstWindow::LidarScans: return "VADRHI";
        case FirstWindow::CrossSection: return "CrossSection";
        case FirstWindow::None: break;
    }
    return "";
}

void StartCommandLineLog(bool notice) {
    Start.CommandLine.clear();
    Log.LogFlag = -1;
    Log.DriveLog = Paths.DriveP;
    Log.LogLine = 32000;  // the first entry begins a new cycle under its header
    const std::string path = Log.DriveLog + std::string(kLogFileName);
    if (!std::ofstream(path, std::ios::binary | std::ios::trunc)) {
        platform::CurrentPrompts().MsgBox("Unable to start Log: " + Log.DriveLog, platform::style::Exclamation,
                                          "Non Admin User");
        return;
    }
    if (notice)
        platform::CurrentPrompts().MsgBox("Upon a program error, send the following file to NIV ..." + kCrLf2 + path,
                                          platform::style::Information, "The VELT Log file has been initiated.");
}

void TakeAutoload() {
    if (Sys.AutoDrive.empty()) Sys.Autoload.clear();
    if (!Start.CommandLine.empty() || Sys.Autoload.empty()) return;
    const std::string drive = FolderName(Sys.AutoDrive);
    // A file named on the command line is the one the main window loads, whatever the auto-load
    // entry names. The window of another start display (a saved section) opens its auto-load
    // from Autoload and AutoDrive itself; the named file waits for the main window there.
    if (!Start.LoadQueue.empty() && !Start.CommandLineFolder.empty()) {
        if (Sys.AutoType != "Sounding") Paths.DriveX = drive;
        return;
    }
    Start.LoadQueue = Sys.Autoload;
    if (Sys.AutoType != "Sounding") Paths.DriveX = drive;
    else Paths.DriveD = drive;
    const std::size_t multiple = Start.LoadQueue.find(".multiple.");
    if (multiple != std::string::npos) {
        Start.AutoloadSounding = Start.LoadQueue.substr(multiple + 10);
        Start.LoadQueue.resize(multiple);
    } else {
        Start.AutoloadSounding.clear();
    }
    if (!vb::FileExists(vb::ResolvePath(drive + Start.LoadQueue))) {
        platform::CurrentPrompts().MsgBox("VELT can not auto-load this file because it no longer exists:" + kCrLf2 +
                                              drive + Sys.Autoload,
                                          platform::style::Information, "Auto-Load problem");
        Start.LoadQueue.clear();
        Sys.Autoload.clear();
    }
}

void ReadDefaultPrinter() {
    const std::string name = platform::DefaultPrinterName();
    Start.PrinterName = name.empty() ? std::string("none") : name;
}

FirstWindow ChooseFirstWindow() {
    const std::string W = Start.TimerStart == -1 ? std::string("Sounding") : Sys.AutoType;
    const bool section = !Start.SectionFile.empty();
    const bool doppler = !Start.DopplerFile.empty();
    if (!section && !doppler && W == "Sounding") {
        Words.MSG = Start.TimerStart == -1 ? "Auto Timer" : "";
        return FirstWindow::Sounding;
    }
    // A section or lidar file named on the command line opens its own window, whatever start
    // display the settings keep.
    if (!section && !doppler && W == "Soundingram") {
        Start.SoundingShown = 0;
        Words.MSG = "veltwin";
        return FirstWindow::Soundingram;
    }
    if (!section && !doppler && W == "Fusion") {
        Start.SoundingShown = 0;
        Words.MSG = "from veltwin";
        return FirstWindow::CustomView;
    }
    if (!section && (W == "VADRHI" || doppler)) {
        if (doppler) {
            Paths.DriveFileName = Start.DopplerFile;
            Start.BatchSectionFile = -1;
        }
        return FirstWindow::LidarScans;
    }
    if (!section && W != "XSection" && W != "XSectionRT") {
        platform::CurrentPrompts().MsgBox("There is a problem with the below configuration file..." + kCrLf2 + "   " +
                                              Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + ".SYS" + kCrLf2 +
                                              "You must delete this file and then restart VELT.",
                                          platform::style::Exclamation, "VELT initialization problem");
        throw ProgramHalt(exitcode::Halted, "unknown first window " + W);
    }
    Start.SoundingShown = 0;
    if (W == "Sounding") Sys.Autoload.clear();
    if (section) {
        const std::string& file = Start.SectionFile;
        const std::size_t slash = file.rfind('/');
        Paths.DriveFileName = file;
        Paths.DriveD = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
        Paths.DataFileName = slash == std::string::npos ? file : file.substr(slash + 1);
        Start.BatchSectionFile = -1;
    }
    return FirstWindow::CrossSection;
}

namespace {

const char* ShownWindowName(FirstWindow w) {
    switch (w) {
        case FirstWindow::Soundingram: return "the Soundingram window";
        case FirstWindow::CustomView: return "the Custom View";
        case FirstWindow::LidarScans: return "the lidar scan window";
        case FirstWindow::CrossSection: return "the section window";
        case FirstWindow::Sounding:
        case FirstWindow::None: break;
    }
    return "the main window";
}

// What the command line asked of the main window (a file to show, a batch line to run) that a
// start into another window leaves undone: a run that ends there has not done it, and says so
// when it ends. The window is the start display of the settings (or the auto-load of a saved
// section); the main window still loads a named file when the user opens it.
void NoteWhatAnotherWindowLeaves(FirstWindow first) {
    if (first == FirstWindow::Sounding || first == FirstWindow::None) return;
    const std::string why = ": this start opens " + std::string(ShownWindowName(first)) +
                            " first, as the start display or auto-load of the settings (" + Paths.DriveConfigs +
                            "VELT" + Paths.CFGnum_s + ".SYS) says, and the main window was not opened.";
    if (!Start.CommandLineFolder.empty() && !Start.LoadQueue.empty()) {
        RunOutputs.DidNotWrite("The file " + Start.CommandLineFolder + Start.LoadQueue + " was not loaded" + why);
        return;
    }
    const bool batchLine = !Start.CommandLine.empty() && vb::UCase(vb::Trim(Start.CommandLine)) != "/LOG" &&
                           Start.SoundingramStart != -1 && Start.TimerStart != -1 && Start.SectionFile.empty() &&
                           Start.DopplerFile.empty();
    if (batchLine) RunOutputs.DidNotWrite("The batch line " + Start.CommandLine + " was not run" + why);
}

}  // namespace

StartOutcome RunStartup(StartHost& host) {
    // The lower layers call upward through their hooks from the first settings file on.
    InstallHooks();
    WHATFORM("VELTWIN");
    WHATSUB("VELTWIN");
    try {
        Start.TimerStart = 0;
        ParseCommandLine();
        host.CommandLineRead();
        Pgm.ScreenColor = 15;
        if (Start.CommandLine.empty()) host.ShowStartWindow();
        if (Start.Minimised) host.MinimiseStartWindow();
        if (vb::UCase(Start.CommandLine) == "/LOG") {
            StartCommandLineLog(!Start.LogSuffix);
        } else if (BatchLineLog) {
            const std::string line = Start.CommandLine;
            StartCommandLineLog(false);
            Start.CommandLine = line;
        }

        GetSys();
        if (Start.ConfigChoice) Paths.CFGnum_s = *Start.ConfigChoice;
        Initialize();
        Start.BannerFile = "VELT69.BMP";
        SupportFileCheck();
        MapDataCheck();
        BufrTableCheck();
        if (Start.CommandLine.empty()) host.Banner();

        const FolderPlaces places = EnvironmentFolderPlaces();
        FolderUserName(places);
        if (Start.FtpRun) {
            // A list whose entries were not all transferred did not write what it was asked for.
            const bool transferred = RunFtpQueue();
            host.ClearStartWindow();
            return {FirstWindow::None, transferred ? exitcode::Done : exitcode::NotWritten};
        }
        // The system settings file as it was before this run, which a SOUNDINGRAM, TIME-SECTION
        // or DOPPLER command line puts back at its end.
        if (Start.SoundingramStart == -1 || !Start.SectionFile.empty() || !Start.DopplerFile.empty())
            KeepStoredSystemSettings();
        ReadSettingsAndCheckFiles(host, places);
        // The system configuration brought back the data folder of the last run; a file named
        // on the command line is loaded from its own.
        if (!Start.LoadQueue.empty()) Paths.DriveD = Start.CommandLineFolder;

        TakeAutoload();
        const bool nothingToLoad = Start.SectionFile.empty() && Start.DopplerFile.empty() && Start.LoadQueue.empty();
        if (Start.CommandLine.empty() && nothingToLoad) {
            host.StartPause();
        } else if (!Start.CommandLine.empty()) {
            if (WriteBatchSnapshot()) Sys.AutoType = Start.SoundingramStart == -1 ? "Soundingram" : "Sounding";
        }

        if (StationListFromOldEditor()) {
            if (UnattendedStart()) {
                // Nobody is there to answer the converter: the list is used as it stands, and
                // the warning goes to the run's report and the log.
                const std::string warning = "WARNING ... VELT.STN has not been updated: Station coordinate values will be "
                                            "used incorrectly.  This message will reappear until conversion is complete.";
                Words.StoredError = warning;
                Words.ErrorFlag = -1;
                LogWrite(warning);
            } else {
                host.HideStartPanel();
                host.ShowStationConverter();
            }
        }
        LogCheck("VELT Version: " + std::string(VersionCode));
        Password();
        LogCheck("VELTWIN/Load:555");
        Analysis.Water.redim(0);
        ReadDefaultPrinter();
        const FirstWindow first = ChooseFirstWindow();
        NoteWhatAnotherWindowLeaves(first);
        return {first, exitcode::Done};
    } catch (const ProgramHalt& halt) {
        host.ClearStartWindow();
        return {FirstWindow::None, halt.exitCode};
    } catch (const vb::RuntimeError&) {
        // An error nothing on the way caught: told like every other, and the start ends.
        Errors();
        host.ClearStartWindow();
        return {FirstWindow::None, exitcode::Halted};
    }
}

}  // namespace velt
