/*
 * Carries out the clicks on the controls beside the frontal display and redraws the result. The
 * handlers share HodoFront, whose FrontLayerPick is the selected row counted from 1 with 0 for
 * none, and FrontButtons, which holds the flags and the wind word. A row click updates the drawing
 * and listing for one layer. Automatic and Default set up the interval first, then restore the
 * hodograph winds and redraw the whole hodograph. InstallFrontButtons has to run before the side
 * panel can press a row through FrontPanel.RowClick.
 */
#include "mainwindow/FrontButtons.h"

#include <string>

#include "analysis/WindLayers.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoPlot.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/MainWindowView.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }
constexpr int kHourglass = 11;
constexpr int kRightButton = 2;

// Does nothing when no hook is installed, so the handlers can call it unconditionally.
void RestoreHodoWinds() {
    if (DiagramLayers.RestoreHodoWinds) DiagramLayers.RestoreHodoWinds();
}

void ApplyPanel() {
    if (FrontPanel.Apply) FrontPanel.Apply();
}

}  // namespace

// PreFront runs for the old layer before the selection changes and for the new one after it. While
// SSCommand15_Click rebuilds the table both calls are skipped, and only the selection, drawing and
// listing happen.
void SSCommand14_Click(int index) {
    WHATSUB("Sounding:SSCommand14_Click");
    HodoFrontState& f = HodoFront;
    FrontButtonState& b = FrontButtons;
    SetMainWindowPointer(kHourglass);
    Cfg.MBLimit = 250;
    f.FrontLayerPick = static_cast<int16_t>(index + 1);
    const bool drawing = !On(b.FrontTableRebuild);
    // Needs the previous row, so it must come before PrevFrontLayer is overwritten below.
    if (drawing && On(b.FrontHighlighted)) PreFront(b.PrevFrontLayer);
    SelectFrontLayer(f.FrontLayerPick);
    b.PrevFrontLayer = f.FrontLayerPick;
    if (drawing) {
        b.FrontSelecting = -1;
        PreFront(f.FrontLayerPick);
        b.FrontSelecting = 0;
    }
    Words.MSG = "NormalJump";
    FrontListing(f.FrontLayerPick);
    FrontDraw(f.FrontLayerPick);
    FrontListing(f.FrontLayerPick);
    // A clicked row is the user's own pick; Automatic and Default set this flag to -1 again.
    f.FrontAutoPick = 0;
    SetMainWindowPointer(0);
}

// Works on the caption text alone: "1000/850" becomes " 850/1000", and a second press gives
// "1000/850 ". Values below 1000 get one blank on the outer side to keep the width, and the trim
// removes the old blank so padding never piles up.
void SSCommand14_MouseDown(int button) {
    if (button != kRightButton) return;
    Sys.LoHiOrder_s = Sys.LoHiOrder_s == "Lo/Hi" ? "Hi/Lo" : "Lo/Hi";
    for (long k = 1; k <= HodoFront.FrontCandidateCount && k <= 4; ++k) {
        FrontButton& row = FrontPanel.Rows[k - 1];
        const std::string caption = vb::Trim(row.Caption);
        const std::size_t slash = caption.find('/');
        std::string left = caption.substr(0, slash);
        std::string right = slash == std::string::npos ? std::string() : caption.substr(slash + 1);
        if (vb::Val(left) < 1000) left += " ";
        if (vb::Val(right) < 1000) right = " " + right;
        row.Caption = right + "/" + left;
    }
    ApplyPanel();
}

// The pick is read before the rebuild, because a row click handled meanwhile would overwrite it.
// FrontTableRebuild stays -1 until the table and panel are done.
void SSCommand15_Click() {
    WHATSUB("Sounding:SSCommand15_Click");
    HodoFrontState& f = HodoFront;
    FrontButtonState& b = FrontButtons;
    const int16_t k = f.FrontLayerPick;
    b.FrontTableRebuild = -1;
    SetMainWindowPointer(kHourglass);
    Sys.HodoAnalInvert = On(Sys.HodoAnalInvert) ? 0 : -1;
    ListFrontLayers(false);
    FrontLayerTable();
    HodoPanelShow();
    b.FrontTableRebuild = 0;
    // The same layer stays selected under its new row number.
    const int16_t count = f.FrontCandidateCount;
    // Reversing the table mirrors the row numbers: with 4 layers, row 1 becomes 4 - 1 + 1 = 4. No
    // pick, or one outside the table, becomes 0.
    f.FrontLayerPick = k >= 1 && k <= count ? static_cast<int16_t>(count - k + 1) : 0;
    FrontDraw(f.FrontLayerPick);
    b.PrevFrontLayer = f.FrontLayerPick;
    FrontListing(f.FrontLayerPick);
    SetMainWindowPointer(0);
}

void SSCommand16_Click() {
    SetMainWindowPointer(kHourglass);
    FrontButtonState& b = FrontButtons;
    b.FrontWind_s = b.FrontWind_s == "Thermal" ? "Normal" : "Thermal";
    FrontDraw(HodoFront.FrontLayerPick);
    FrontListing(HodoFront.FrontLayerPick);
    SetMainWindowPointer(0);
}

void SSCommand17_Click() {
    WHATSUB("Sounding:SSCommand17_Click");
    SetMainWindowPointer(kHourglass);
    Hodo.ThermalWindMode_s = "Automatic";
    if (FrontAnalysis.FrontComposite) FrontAnalysis.FrontComposite();
    HodoFront.FrontAutoPick = -1;
    // The full redraw replaces the old highlight, so the next row click must not run PreFront for
    // it.
    FrontButtons.FrontHighlighted = 0;
    RestoreHodoWinds();
    SetMainWindowPointer(kHourglass);
    HodoRedraw();
    SetMainWindowPointer(0);
}

void SSCommand18_Click() {
    WHATSUB("Sounding:SSCommand18_Click");
    SetMainWindowPointer(kHourglass);
    FrontButtonState& b = FrontButtons;
    b.ManualFrontResult = 0;
    b.FrontHighlighted = 0;
    HodoFront.FrontAutoPick = -1;
    b.FrontWind_s = "Thermal";
    // The configured interval comes back with the settings file.
    GetHodo("");
    // Set after GetHodo, so this word stands whatever the settings load put there.
    Hodo.ThermalWindMode_s = "Default";
    RestoreHodoWinds();
    HodoRedraw();
    SetMainWindowPointer(0);
}

void SSCommand20_Click() {
    WHATSUB("Sounding:SSCommand20_Click");
    HodoFrontState& f = HodoFront;
    FrontButtonState& b = FrontButtons;
    if (!HodoFrontFormWindow) {
        NotInThisVersion("The Manual Hodo-Front Control");
        return;
    }
    // The modal window draws through the same global layout, surface name and stretch as the main
    // diagram. All of them are kept here and put back before anything is redrawn.
    const int16_t keptHeight = Layout.DiagHeight, keptTop = Layout.DiagTop;
    b.PrevFrontLayer = f.FrontLayerPick;
    b.ManualFrontOpen = -1;
    const std::string keptSurfaceName = Display.SurfaceName_s;
    Display.SurfaceName_s = "hodoform";
    const float keptStretch = Screen.ws;
    Screen.ws = 1;
    // Cleared before the window opens, so closing it without a choice reaches the default case and
    // not an earlier result.
    b.ManualFrontResult = 0;
    HodoFrontFormWindow();
    Screen.ws = keptStretch;
    Display.SurfaceName_s = keptSurfaceName;
    b.ManualFrontOpen = 0;
    f.FrontLayerPick = b.PrevFrontLayer;
    Layout.DiagHeight = keptHeight;
    Layout.DiagTop = keptTop;
    SetMainWindowPointer(kHourglass);
    b.FrontWind_s = "Thermal";
    switch (b.ManualFrontResult) {
    case 1:
        f.FrontAutoPick = -1;
        RestoreHodoWinds();
        HodoRedraw();
        // A row click leaves MBLimit at 250; the saved limit goes back before the sounding command
        // runs.
        Cfg.MBLimit = Cfg.MBLimitSaved;
        if (MainView.RunCommand) MainView.RunCommand("mnuSounding");
        SoundingTitle();
        break;
    case 2:
        f.FrontAutoPick = -1;
        f.FrontLayerPick = 0;
        RestoreHodoWinds();
        HodoRedraw();
        break;
    default:
        // Closed without a choice: the analysis again for the interval as it was.
        if (FrontAnalysis.ManualHodoFront) FrontAnalysis.ManualHodoFront();
        FrontDraw(f.FrontLayerPick);
        FrontListing(f.FrontLayerPick);
        break;
    }
    SetMainWindowPointer(0);
}

void InstallFrontButtons() { FrontPanel.RowClick = [](int i) { SSCommand14_Click(i); }; }

}  // namespace velt
