#pragma once
// The start of the main program, from its command line to its first window: the command
// line, the folders, the support-file checks, every settings file of the configuration in
// its order, the station list, the generated tables, the start pause, the password, and the
// choice of the first window. What needs the start window (its panel, the pause, the screen)
// the window does through StartHost; everything else is here.

#include <string>

namespace platform {
class Surface;
}

namespace velt {

// The first working window of the run.
enum class FirstWindow { None, Sounding, Soundingram, CustomView, LidarScans, CrossSection };

// The window form names of the first windows.
const char* FirstWindowName(FirstWindow w);

// What the start window does for the start-up.
class StartHost {
public:
    virtual ~StartHost() = default;
    // The command line has been read: Start says what kind of run this is.
    virtual void CommandLineRead() {}
    virtual void ShowStartWindow() {}      // visible, with the hourglass pointer
    virtual void MinimiseStartWindow() {}  // a batch run keeps it out of the way
    virtual void Banner() {}               // lays out and shows the start panel
    virtual void HideStartPanel() {}
    virtual void ArrowPointer() {}
    // Waits until 3 seconds have passed or the user asked to go on; the events keep running.
    virtual void StartPause() {}
    // The station-list converter, for a list edited by the older station-list editor.
    virtual void ShowStationConverter() {}
    // MessagePix.GetSpeedInfo: the empty window MessagePix created, not shown.
    virtual void MessagePixGetSpeedInfo() {}
    virtual void ClearStartWindow() {}
    // A screen surface on which texts can be measured (the start window's), or none.
    virtual platform::Surface* TextSurface() { return nullptr; }
};

struct StartOutcome {
    FirstWindow window = FirstWindow::None;  // None: the program ends
    int exitCode = 0;
};

// Runs the whole start-up for the command line already in Start.CommandLine, with the program
// folder in Paths.DriveP. It begins by installing every hook of the lower layers. The start-up ends the program itself (command-line error, FTP run,
// folder or station-list problem, password cancelled, unknown first-window word); the
// outcome then names no window and gives the exit code.
StartOutcome RunStartup(StartHost& host);

// The first window by AutoType and the command line, with the hand-over word in MSG (step 34
// of the start-up). An unknown window word ends the program after its message (ProgramHalt).
FirstWindow ChooseFirstWindow();

// The auto-load file of the system configuration becomes the file the main window loads.
void TakeAutoload();

// PrinterName: the default printer's device name, "none" where there is no printer. Every start
// reads it, whichever window it opens first: the print commands are enabled by it.
void ReadDefaultPrinter();

// The log started from the command line (/LOG), in the program folder; `notice` tells the
// user where it is.
void StartCommandLineLog(bool notice);

}  // namespace velt
