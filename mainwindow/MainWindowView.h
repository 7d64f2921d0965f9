#pragma once
// The main window as its commands see it: the live menu state and caption, and the few things
// only the window itself can do (apply them, show itself, tell whether it is minimised, run one
// of its menu commands). The window installs the functions when it loads and empties them when
// it unloads; an empty one means there is no main window in this run.

#include <functional>
#include <map>
#include <string>

#include "mainwindow/MenuTree.h"

namespace velt {

struct MainWindowView {
    MenuModel Menus;
    std::string Caption = " VELT";
    std::function<void()> Apply;                     // copies Menus and Caption onto the window
    std::function<void()> ShowAndFocus;              // shows the window, gives it the focus, refreshes it
    std::function<bool()> Minimised;
    std::function<void(const std::string&)> RunCommand;  // the Click of a menu item by name
    std::function<void()> ResolutionFind;            // the start window's screen measurement
    // Reads the user's logo picture (Cfg.LogoFile_s) into the window's Image2 again.
    std::function<void()> LoadLogo;
    // After the screen was measured again: the stretch of the window's present size, as a resize
    // to it sets it (the measurement's is the screen's own), and at a normal size its font ratio.
    std::function<void()> FitToWindowSize;
    // Removes the work files of the per-user folder at the end of the program (installed by the
    // program's start-up, which owns the list of work files).
    std::function<void()> SecurityChecker;
    // Ends the program after the window's close road has saved everything and removed the work
    // files (installed by the program; empty in a test, where the window only closes).
    std::function<void()> EndProgram;
    // The unattended work of a command line that its first window does (a time-section, lidar or
    // Soundingram batch) is over, done or not, before it ends the program when its settings ask
    // for that: the program says then what the run wrote (installed by the program where there
    // is a display; empty in a test). `shown`: the window shows something the batch made (a
    // section, a scan, a Soundingram), which stays for the user; `endsProgram`: the batch's
    // settings end the program next.
    std::function<void(bool shown, bool endsProgram)> BatchOver;
    // Above 0 while such a batch (a Soundingram or lidar batch; the section window keeps a mark
    // of its own) is at work, also inside the event loop of a window it waits for (an upload):
    // a run that reports at its end waits for the batch to be over.
    int BatchesAtWork = 0;
};
inline MainWindowView MainView;

// Counts a batch of the first window as at work for as long as it lives.
struct BatchAtWork {
    BatchAtWork() { ++MainView.BatchesAtWork; }
    ~BatchAtWork() { --MainView.BatchesAtWork; }
    BatchAtWork(const BatchAtWork&) = delete;
    BatchAtWork& operator=(const BatchAtWork&) = delete;
};

// Menu commands that other parts of the program provide, by item name ("mnuListings"): a
// feature installs its command here and the main window runs it when the item is chosen. The
// window's own commands (File > Open, Refresh, Restore, ...) come first. In the program every
// item the user can reach has one; an item without one (a run that did not install the feature,
// as a test may) answers with NotInThisVersion.
inline std::map<std::string, std::function<void()>> MainMenuCommands;

// The unattended runs the main window starts, installed by the batch road: a batch command
// line when the window loads, the Batch & Timer processing of START-TIMER at its first
// activation. The program installs both with its batch windows; without them (a test) the
// window answers with NotInThisVersion.
struct BatchEntrySet {
    std::function<void()> CommandLineBatch;
    std::function<void()> StartTimer;
};
inline BatchEntrySet BatchEntry;

// The caption and menu refresh (SoundingTitle.h) applied: menus and caption, the screen
// title, the Mix DALR caption and the title-area controls drawn, the window updated.
void SoundingTitle();

// The answer of a command whose window or feature is not installed in this run: it says so
// through the prompts, naming the menu item as the user saw it.
void NotInThisVersion(const std::string& what);

}  // namespace velt
