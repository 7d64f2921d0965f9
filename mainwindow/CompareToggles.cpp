#include <functional>
#include <map>
#include <string>

#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/HeightAxes.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/TraceLines.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/ScreenPointer.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

MenuModel& Menus() { return MainView.Menus; }
void Apply() {
    if (MainView.Apply) MainView.Apply();
}

// The Analyze toolbar draws its analyses again; without the toolbar the listed analyses are
// replayed over the new picture.
void RedrawAnalyses() {
    if (CompareWindows.RedrawAnalyses) {
        CompareWindows.RedrawAnalyses();
    } else {
        ReplayAnalyses();
    }
}
void GotFocus() {
    if (CompareWindows.GotFocus) CompareWindows.GotFocus();
}

// The full redraw after a layer was switched off or a reference curve switched: the picture
// is built again from the items' checks.
void Redraw(bool hourglass, bool analysesAlways) {
    if (hourglass) SetMainWindowPointer(platform::kBusyPointer);
    Grapher(false);
    SetMainWindowPointer(platform::kDefaultPointer);
    if (analysesAlways || Display.BosX > 0) RedrawAnalyses();
    Apply();
    GotFocus();
}

// A line layer: switched off, the diagram is drawn again without it; switched on, only the
// layer is drawn over the picture now shown, and Refresh is offered to clean it up.
void LineToggle(const char* item, int16_t& tick, void (*draw)(), bool hourglass) {
    if (Menus().Checked(item)) {
        Menus().Check(item, false);
        tick = 0;
        Redraw(hourglass, false);
        return;
    }
    Menus().Check(item);
    tick = -1;
    Menus().Enable("mnuRefreshed");
    Apply();
    draw();
}

}  // namespace

void PressureHeightToggle() {
    WHATSUB("mnuPrsHgt");
    LineToggle("mnuPrsHgt", Display.mnuPrsHgt, PlotPrsHgt, false);
}

void HeightCorrectionToggle() {
    WHATSUB("mnuHeightCorr");
    LineToggle("mnuHeightCorr", Display.mnuHeightCorr, PlotHeightCorrLine, true);
}

void ContrailToggle() {
    WHATSUB("mnuContrail");
    LineToggle("mnuContrail", Display.mnuContrail, PlotContrailLine, true);
}

void IsaSoundingToggle() {
    WHATSUB("mnuICAO");
    // The standard atmosphere is drawn without the ISA line's level marks.
    const int16_t marks = Cfg.ICAOEvery;
    Cfg.ICAOEvery = 0;
    const bool on = !Menus().Checked("mnuICAO");
    Menus().Check("mnuICAO", on);
    Display.mnuICAO = on ? -1 : 0;
    Redraw(true, true);
    Cfg.ICAOEvery = marks;
}

void ReferenceSoundingToggle() {
    WHATSUB("mnuReference");
    const bool levels = Refs.RefPT.allocated() && Refs.RefPT(0, 0) > 0;
    if (!levels) {
        platform::MessageBoxRequest r;
        r.title = kReferenceMissingTitle;
        r.text =
            "You must first create the 'reference.dat' file before it can be displayed.  "
            "First load and plot the sounding profile you want to be used as the 'reference' sounding.  "
            "Then use the FILE menu's 'Save Sounding As' option to save the sounding data with the "
            "'reference.dat' filename.";
        r.style = platform::style::OKOnly + platform::style::Information + platform::style::HelpButton;
        r.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
        r.helpContext = kReferenceHelpTopic;
        platform::CurrentPrompts().MsgBox(r);
        return;
    }
    const bool on = !Menus().Checked("mnuReference");
    Menus().Check("mnuReference", on);
    Display.mnuReference = on ? -1 : 0;
    MainWin.RefWindsOn = Display.mnuReference;
    Display.ReferenceWinds = Display.mnuReference;
    Redraw(true, true);
}

}  // namespace velt

namespace velt {

void InstallCompareCommands() {
    const std::map<std::string, std::function<void()>> c{
        {"mnuPrsHgt", PressureHeightToggle}, {"mnuHeightCorr", HeightCorrectionToggle},
        {"mnuContrail", ContrailToggle},     {"mnuICAO", IsaSoundingToggle},
        {"mnuReference", ReferenceSoundingToggle}, {"mnuCompare", CompareSounding},
        {"mnuOverlay", OverlaySounding},     {"mnuLift", LiftCommand},
    };
    for (const auto& [name, command] : c) MainMenuCommands.emplace(name, command);
}

}  // namespace velt
