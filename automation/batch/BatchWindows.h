#pragma once
// What the batch road needs of the windows: the main window's life, panel, pointer, state and
// exit; the modal transfer, download and message windows; one turn of the event loop; the
// Custom View and the Soundingram. The window program installs them: the main window's, the
// modal windows' and the timer's in automation/ui, the Custom View's and the Soundingram's
// with those windows (app/ui); a call of one that is not installed throws HookMissing naming
// it, so forgotten wiring shows at once.
//
// The main window's display commands, prints and image save are its menu commands, run by name
// through MainView.RunCommand.

#include <functional>
#include <string>
#include <utility>

#include "automation/batch/MinuteTimer.h"
#include "core/Hooks.h"

namespace velt {

// The window states MainWindowState reports and SetMainWindowState takes.
inline constexpr int kWindowNormal = 0, kWindowMinimized = 1, kWindowMaximized = 2;

struct BatchWindowSet {
    // ---- Event loop ----------------------------------------------------------------------
    std::function<void()> DoEvents;

    // ---- The main window `Sounding` (MainWindowRef in a normal run) ----------------------
    std::function<bool()> MainWindowLoaded;
    std::function<void()> LoadMainWindow;    // loaded and shown; MSG is the caller's hand-over word
    std::function<void()> UnloadMainWindow;  // a hand-over: nothing is saved, the program goes on
    std::function<void()> RefreshMainWindow; // repainted as it stands
    std::function<int()> MainWindowState;    // kWindowNormal, kWindowMinimized, kWindowMaximized
    std::function<void(int)> SetMainWindowState;
    std::function<void(int)> MousePointer;   // of the current top-level window
    // SSPanel3 of the current top-level window: placed (twips of its diagram), captioned,
    // shown; and hidden again.
    std::function<void(const std::string& text, double left, double top)> ShowInfoPanel;
    std::function<void()> HideInfoPanel;
    std::function<void()> ShowBeepItem;      // its mnuBeep item made visible
    std::function<void()> ExitProgram;       // its mnuExit_Click: the program ends (once the run returns)
    std::function<void()> SaveMainWindowState;  // the window-state file written

    // ---- Modal windows -------------------------------------------------------------------
    std::function<void()> UploadFile;        // FTPing with ModeMSG "Upload": sends Net.F_s
    std::function<void()> DownloadWindow;    // DownloadForm while TimerActive: fetches the address
    std::function<void()> CloseDownloadWindow;
    // Messages: the self-closing message window with its text; 0 seconds: no self-closing.
    std::function<void(const std::string& text, double seconds)> ShowMessages;
    std::function<void()> UnloadAlertWindow; // WeatherAlert
    std::function<void()> UnloadTimerWindow; // the Batch & Timer window
    std::function<void()> ShowTimerWindow;   // shown (not modal), back to normal when minimised
    // The minute timer's windows: every window closed but the main window, the Custom View
    // (while it is the display) and the Batch & Timer window; the 60-second notice (modal; its
    // word, "cancel timer" when the user cancelled); the clock and schedule shown.
    std::function<void()> UnloadOtherWindows;
    std::function<std::string()> ShowDownloadNotice;
    std::function<void(const TimerDisplayTexts&)> TimerDisplay;
    // The start of timer mode in the Batch & Timer window: the time of day (HHMM) typed into its
    // start-time box and taken as leaving the box takes it; the window captioned as the timer
    // and minimised.
    std::function<void(const std::string& hhnn)> EnterStartTime;
    std::function<void()> TimerWindowMode;
    // The program ends at once, without unloading its windows or saving settings.
    std::function<void()> EndProgramNow;
    // Closes the forecast hodograph window, and with "forecastmap" the forecast map too.
    std::function<void(const std::string& activeWindow)> CloseForecastWindows;
    // The sounding selector's listing filter applied to SoundingList (FileList.FilterData).
    std::function<void(int)> FilterData;

    // ---- The Custom View `Fusion` ----------------------------------------------------------
    std::function<bool()> CustomViewLoaded;
    std::function<void()> LoadCustomView;     // MSG "from Timer"
    std::function<void()> UnloadCustomView;   // OtherMSG "unloader"
    std::function<void()> FusionOpen;         // Fusion.mnuOpen_Click of DataFileName
    std::function<void()> SequenceFusion;     // sounding SoundingNum + 1
    std::function<void()> Fuser;              // every panel rendered
    std::function<void()> FusionSaveImage;    // Fusion.mnuSaveImage_Click; its path in Net.F_s
    std::function<void()> FusionTitles;
    std::function<void()> OpenCustomView;     // Sounding.mnuCustom_Click

    // ---- The Soundingram ------------------------------------------------------------------
    std::function<void()> ShowSoundingram;
    std::function<void()> SoundingramPrint;
    std::function<void()> SoundingramSave;    // its path in Net.F_s
    std::function<void()> SoundingramTitles;
    // Soundingram.GetSoundingG with the batch-query flag: whether saved toolbar analysis
    // options exist. SaveSoundingG keeps the window's batch analysis options.
    std::function<bool()> SoundingramSavedOptions;
    std::function<void()> SoundingramSaveOptions;

    // ---- The Batch & Timer window's configuration windows ------------------------------------
    std::function<void()> AdvancedExportWindow;  // shown modally; Index.NumVelts is -1 meanwhile
    std::function<void()> ClassicExportWindow;   // shown modally; Index.NumVelts is 0 meanwhile
    std::function<void()> NetCdfEncoderWindow;   // the netCDF encoder's options, modal

    // ---- The command line ---------------------------------------------------------------------
    // A batch line refused for its form, where a person sees the screen: its warning box, shown
    // until OK is pressed. Empty where nobody sees one (the run's report says the refusal).
    std::function<void(const std::string& text, int style, const std::string& title)> CommandLineErrorBox;
};
inline BatchWindowSet BatchWindows;

// Runs the named member of BatchWindows; HookMissing when it is empty.
template <typename F, typename... Args>
decltype(auto) Need(const F& f, const char* name, Args&&... args) {
    if (!f) throw HookMissing(name);
    return f(std::forward<Args>(args)...);
}

}  // namespace velt
