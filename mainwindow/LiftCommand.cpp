// Lift: the parcel of every compared or overlaid sounding traced over the diagram, each in its
// own colour, from the parcel slots the comparison and the overlay kept.
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

constexpr int kParcelTab = 2;  // "Parcel Lift & CAPE" of the Program Options

// The palette colour of sounding i's parcel; a sixth keeps the fifth's.
int SlotColour(std::size_t i, bool comparison) {
    switch (i) {
        case 1: return 12;
        case 2: return comparison ? 1 : 9;
        case 3: return 2;
        case 4: return 13;
        default: return 0;
    }
}

void TraceParcel() {
    if (CompareWindows.Trace) {
        CompareWindows.Trace(1, Layout.DiagTop);
    } else {
        Trace(1, Layout.DiagTop);
    }
}

}  // namespace

void LiftCommand() {
    WHATSUB("mnuLift");
    if (Pgm.CAPETempBase == 2) {
        platform::CurrentPrompts().MsgBox(
            "Parcel lifting for these profiles can not be performed with the 'Virtual Correction' temperature "
            "base.\r\n\r\nSelect the 'Dry Bulb' mode as seen in the Temperature Base options panel . . . then "
            "Compare again.",
            platform::style::Information, kVirtualLiftTitle);
        FileCmd.ConfigTab = kParcelTab;
        Words.MSG = "Sounding";
        if (CommandWindows.Config) {
            CommandWindows.Config();
        } else {
            NotInThisVersion("Program Options");
        }
        RefreshCommand();
        return;
    }
    const int32_t keptColour = Cfg.ParcelColor;
    const float keptBase = Pgm.CAPETempBase;
    Pgm.CAPETempBase = 1;
    const bool comparison = Modes.CompareMode != 0;
    const std::size_t count = comparison ? 2 : static_cast<std::size_t>(6 - MainWin.OverlaysLeft);
    for (std::size_t i = 1; i <= count && i < Comparing.CompareStore.size(); ++i) {
        RestoreParcelSlot(i);
        Cfg.ParcelColor = static_cast<int32_t>(platform::QBColor(SlotColour(i, comparison)));
        TraceParcel();
    }
    MainView.Menus.Hide("mnuLift");
    if (MainView.Apply) MainView.Apply();
    Cfg.ParcelColor = keptColour;
    Pgm.CAPETempBase = keptBase;
}

}  // namespace velt
