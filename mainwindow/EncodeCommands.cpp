/*
 * Connects the encode and export menu items to encoder windows that other parts supply as function
 * slots. A command goes from its entry in MainMenuCommands through its own checks to ShowWith,
 * which sets the pointers around the modal call, or calls its slot or the raw data editor
 * directly. Commands that may leave another sounding current hold a ShownSounding from before the
 * window opens and call GiveBack after it closes. The slots are read when a command runs, not when
 * it is installed, so a window may be put in its slot after InstallEncodeCommands.
 */
#include "mainwindow/EncodeCommands.h"

#include <map>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace st = platform::style;

namespace {

// Falls back to the item's own name, so the notice for an absent window still has text when the
// menu lacks the item.
std::string Caption(const char* item) {
    return MainView.Menus.has(item) ? MainView.Menus.at(item).caption : std::string(item);
}

// A window shown modally with the main window's pointer set meanwhile; false without a window.
bool ShowWith(int pointer, const std::function<void()>& show, const std::string& caption) {
    if (!show) {
        NotInThisVersion(caption);
        return false;
    }
    // Pointer 0 leaves the main window's pointer alone; the program-wide pointer is reset in
    // either case.
    if (pointer) SetMainWindowPointer(pointer);
    show();
    if (pointer) SetMainWindowPointer(platform::kDefaultPointer);
    platform::SetProgramPointer(platform::kDefaultPointer);
    return true;
}

}  // namespace

void SetMainWindowPointer(int pointer) {
    // Kept even while no window has installed Show, so the state can still be read.
    MainPointer.Pointer = pointer;
    if (MainPointer.Show) MainPointer.Show(pointer);
}

void ReferenceFolderRule() {
    if (vb::UCase(Snd.VELTNAME) == "REFERENCE.DAT") Refs.DriveRef = Paths.DriveD;
}

void EncodeWithWindow(int16_t& mark, const std::function<void()>& show, const std::string& caption) {
    // Tested before the mark is raised, so a missing window leaves the caller's mark as it was.
    if (!show) {
        NotInThisVersion(caption);
        return;
    }
    const ShownSounding shown;
    mark = -1;
    ShowWith(kNoDropPointer, show, caption);
    // Lowered before GiveBack, so a reload there no longer sees the encoder as open.
    mark = 0;
    shown.GiveBack();
    ReferenceFolderRule();
}

void EncodeWithWindow(const std::function<void()>& show, const std::string& caption) {
    int16_t open = 0;
    EncodeWithWindow(open, show, caption);
}

void EncodeGSD() {
    if (Snd.PresLvl == 0) {
        platform::CurrentPrompts().MsgBox("Sounding does not contain pressure data." + std::string(vb::CrLf2) +
                                              "Try encoding into the CSV format.",
                                          st::OKOnly + st::Exclamation, "Data limitation");
        return;
    }
    EncodeWithWindow(EncoderWindows.EncodeGSD, Caption("mnuGSD"));
}

void EncodeRAW() {
    if (Index.NumVelts > 1) {
        const std::string text = "VELT's RAW Encoder only permits one sounding per datafile." + std::string(vb::CrLf2) +
                                 "Use the CSV Encoder to process multiple soundings per datafile." +
                                 std::string(vb::CrLf2) + "Click OK to continue.";
        if (platform::CurrentPrompts().MsgBox(text, st::OKCancel, "Single sounding RAW format limitation") ==
            platform::answer::Cancel)
            return;
    }
    // The raw data editor does the encoding here. Whatever it or a reload does to the count, a
    // file of 5 soundings still counts 5 afterwards.
    const long kept = Index.NumVelts;
    EditDecodedData();
    Index.NumVelts = kept;
    ReferenceFolderRule();
}

void ExportSoundingData() {
    Words.OtherMSG = "Sounding Menu Entry";
    // A stop request left by an earlier export must not count for this one.
    EncoderOpen.StopLoop = 0;
    // File > Open runs no weather-alert check while the export reloads soundings. The session
    // skip is the flag for it: every load of another sounding clears the loop skip.
    const int16_t kept = MainWin.SkipAlertsSession;
    MainWin.SkipAlertsSession = -1;
    if (EncoderWindows.ExportAndDump) EncoderWindows.ExportAndDump();
    else NotInThisVersion(Caption("mnuDataDump"));
    // Puts back the earlier value rather than 0: a session skip already at -1 stays on.
    MainWin.SkipAlertsSession = kept;
}

void InstallEncodeCommands() {
    std::map<std::string, std::function<void()>> c;
    c["mnuRAW"] = [] { EncodeRAW(); };
    c["mnuGSD"] = [] { EncodeGSD(); };
    c["mnuBUFKIT"] = [] { EncodeWithWindow(EncoderWindows.EncodeBUFKIT, Caption("mnuBUFKIT")); };
    c["mnuBUFR"] = [] {
        if (!EncoderWindows.BUFRform) return NotInThisVersion(Caption("mnuBUFR"));
        const ShownSounding shown;
        EncoderWindows.BUFRform();
        shown.GiveBack();
    };
    // netCDF and STANAG: the hourglass over the main window (the STANAG window raises its own mark).
    c["mnuCDF"] = [] {
        const ShownSounding shown;
        ShowWith(platform::kBusyPointer, EncoderWindows.EncodeNetCDF, Caption("mnuCDF"));
        shown.GiveBack();
    };
    // Unlike netCDF, nothing is given back here after the window closes.
    c["mnuNATO"] = [] { ShowWith(platform::kBusyPointer, EncoderWindows.EncodeSTANAG, Caption("mnuNATO")); };
    c["mnuReader"] = [] {
        // The window's next focus event comes from the placeholder closing: it is skipped.
        MainWin.SkipFocusToolbar = -1;
        ShowWith(kNoDropPointer, EncoderWindows.EncodeVSF, Caption("mnuReader"));
    };
    c["mnuDataDump"] = [] { ExportSoundingData(); };
    // emplace ignores names already present, so a second call changes nothing.
    for (auto& [name, command] : c) MainMenuCommands.emplace(name, std::move(command));
}

}  // namespace velt
