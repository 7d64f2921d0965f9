#include "mainwindow/HodographView.h"

#include <string>

#include "analysis/HodoGeometry.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoIcons.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoRoutines.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/Hodogram3D.h"
#include "diagram/LayerUtilities.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/FrontButtons.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/SoundingTitle.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }

// The wind column of the three views: the height line and the barbs.
constexpr double kWindBoxX = 5710, kWindX = 6120;
// The 3-D hodogram's bottom pressure when heights are shown above sea level.
constexpr float kHodogramBottomMB = 1025;

void Run(const char* item) {
    if (MainView.RunCommand) MainView.RunCommand(item);
}

bool Inside(double x, double y, double left, double top, double right, double bottom) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

// The filter first where the sounding is dense. An empty word is no filter: a filtered
// sounding, the "Never again" answer and a question already asked this month leave MSG empty,
// and the view opens on the sounding as it is.
void FilterFirst() {
    Words.MSG.clear();
    FilterTest();
    if (Words.MSG == "filter") mnuFilter_Click();
}

void UnZoomFirst() {
    const MenuModel& m = MainView.Menus;
    if (m.has("mnuUnZoom") && m.at("mnuUnZoom").visible) Run("mnuUnZoom");
}

// The view words every wind view sets.
void WindView(const char* kind) {
    MainWindowState& w = MainWin;
    HodoViewState& v = HodoView;
    v.HeightLineX = kWindBoxX;
    v.WindBarbX = kWindX;
    v.HodoView_s = kind;
    w.HodoView_s = kind;
    Hodo.HodoType_s = kind;
    v.HodoDisplay = -1;
    Display.HodoView = -1;
    HodoWork.WindFirstShown = 1;
    HodoWork.WindLastShown = Snd.WindLvl;
}

void Redraw() {
    HodoRedraw();
    PublishHodoRegions();
}

// The user's logo belongs to the sounding diagram; the next build of the diagram shows it again.
void HideLogo() {
    if (DiagramLayers.PlaceLogo) DiagramLayers.PlaceLogo(false, 0, 0);
}

}  // namespace

// The view that follows the 3-D hodogram measures the screen again.
void LeaveHodogram() {
    MainWindowState& w = MainWin;
    if (!w.Hodogram3DOn) return;
    w.Hodogram3DOn = 0;
    if (MainView.ResolutionFind) MainView.ResolutionFind();
}

void PublishHodoRegions() {
    const HodoViewState& v = HodoView;
    HotLayoutValues& L = Hot.Layout;
    L.GRSRLeft = v.RelButtonLeft;
    L.GRSRTop = v.RelButtonTop;
    L.GRSRRight = v.RelButtonRight;
    L.GRSRBottom = v.RelButtonBottom;
    L.HodoBoxLeft = HodoGeo.HodoBoxLeft;
    L.HodoBoxRight = HodoGeo.HodoBoxRight;
    L.HodoBoxBottom = HodoGeo.HodoBoxBottom;
    // Scroll UP, Scroll DN, Page UP, Page DN, INVERT (the table keeps INVERT in its third slot).
    const int slots[5] = {0, 1, 3, 4, 2};
    for (int k = 0; k < 5; ++k) {
        L.TableButtonX[k] = HodoWork.TableButtonCorners[slots[k]][0];
        L.TableButtonY[k] = HodoWork.TableButtonCorners[slots[k]][1];
    }
    const HodoIconPlaces& icons = HodoIcons;
    L.HodoExpandLeft = icons.ExpandLeft;
    L.HodoExpandRight = icons.ExpandRight;
    L.HodoSwitchLeft = icons.FrontLeft;
    L.HodoSwitchRight = icons.FrontRight;
    L.HodoSideTop = icons.IconRectTop;
    L.HodoSideBottom = icons.IconRectBottom;
    const bool manual = Snd.StormMode == "MANUAL" && On(Cfg.PlotStormMotion) && !On(v.HodoFrontMode);
    L.StormMarkX = manual ? StormReset.StormResetX : 0;
    L.StormMarkY = manual ? StormReset.StormResetY : 0;
    const Hodogram3DState& s = Hodo3DState;
    L.Hodo3DLeft = s.Hodo3DTitleX;
    L.Hodo3DTop = s.Hodo3DTitleY;
    auto corner = [](RotationButton b, int& x, int& y) {
        const RotationPanelPlace p = RotationPanelBox(b);
        x = vb::CInt(p.left);
        y = vb::CInt(p.top);
    };
    corner(RotationButton::Up, L.RotUpX, L.RotUpY);
    corner(RotationButton::Down, L.RotDownX, L.RotDownY);
    corner(RotationButton::Left, L.RotLeftX, L.RotLeftY);
    corner(RotationButton::Right, L.RotRightX, L.RotRightY);
    const RotationPanelPlace a = RotationPanelBox(RotationButton::Auto);
    L.AutoRotLeft = vb::CInt(a.left);
    L.AutoRotRight = vb::CInt(a.right);
    L.AutoRotTop = vb::CInt(a.top);
    L.AutoRotBottom = vb::CInt(a.bottom);
    L.RotAspect = HodoGeo.HodoAspect;
}

void HodographViewCommand() {
    WHATSUB("Sounding:mnuHodograph_Click");
    MainWindowState& w = MainWin;
    if (Snd.VELTNAME.empty()) return;
    if (Snd.WindLvl == 0) {
        Run("mnuSounding");
        if (!w.LoopKey.empty()) MainView.Menus.Check("mnuHodograph");
        return;
    }
    FilterFirst();
    HodoAnalOFF();
    LeaveHodogram();
    HodoViewState& v = HodoView;
    v.StormRelativeView = 0;
    Words.MSG = "HODOentry";
    DisplaysCheck("");
    MainView.Menus.Check("mnuHodograph");
    UnZoomFirst();
    Cfg.MBLimitSaved = Cfg.MBLimit;
    if (Cfg.HeightMode_s == "AGL" && Snd.PresLvl > 0) Layout.MBbase = Snd.PRS(1);
    HideLogo();
    WindView("Hodograph");
    Layout.HodoShown = -1;
    Layout.HodogramShown = 0;
    v.HodoFrontMode = 0;
    // The settings file sets the storm mode "AUTO" at every read; the sounding's own mode stays,
    // so that a storm motion the user just made manual survives the redraw of the view.
    const std::string stormMode = Snd.StormMode;
    GetHodo("");
    if (!stormMode.empty()) Snd.StormMode = stormMode;
    w.HodoExpanded = Hodo.HodoExpanded;
    v.HodoExpandedNow = Hodo.HodoExpanded;
    Words.MSG = "HODOentry";
    Redraw();
    ManualStormMark();
    PublishHodoRegions();
    // Compare items that mean nothing over a hodograph.
    for (const char* n : {"mnuOverlay", "mnuDashCompare", "mnuICAO", "mnuReference", "mnuCorrection", "mnuPrsHgt",
                          "mnuHeightCorr", "mnuContrail"})
        if (MainView.Menus.has(n)) MainView.Menus.Hide(n);
    SoundingTitle();
}

void HodogramViewCommand() {
    WHATSUB("Sounding:mnuHodogram_Click");
    MainWindowState& w = MainWin;
    if (Snd.VELTNAME.empty()) return;
    if (Snd.WindLvl == 0) {
        Run("mnuSounding");
        return;
    }
    FilterFirst();
    HodoAnalOFF();
    HodoViewState& v = HodoView;
    v.StormRelativeView = 0;
    const float top = vb::CInt(Cfg.MBLimit);
    Words.MSG = "HODOentry";
    DisplaysCheck("");
    MainView.Menus.Check("mnuHodogram");
    UnZoomFirst();
    Screen.ws = 1;
    DisplayModes.ScaleChanged = -1;  // the next display measures the screen again
    Cfg.MBLimit = Cfg.MBLimitSaved = top;
    w.Hodogram3DOn = -1;
    Layout.HodogramShown = -1;
    Layout.HodoShown = 0;
    // The view's own bottom pressure and ground shading; the display reset puts them back.
    w.Kept3DView = -1;
    w.Kept3DBottomMB = vb::CInt(Layout.MBbase);
    w.Kept3DShadeGround = Cfg.ShadeGroundBlock;
    Layout.MBbase = Cfg.HeightMode_s == "AGL" && Snd.PresLvl > 0 ? Snd.PRS(1) : kHodogramBottomMB;
    Cfg.ShadeGroundBlock = -1;
    WindView("Hodogram");
    v.HodoFrontMode = 0;
    v.WindPlotBlack = -1;
    Words.MSG = "HODOentry";
    Redraw();
    SoundingTitle();
    SetMainWindowPointer(0);
}

void FrontalViewCommand() {
    WHATSUB("Sounding:mnuHodoFront_Click");
    MainWindowState& w = MainWin;
    if (Snd.VELTNAME.empty()) return;
    if (MainView.Menus.Checked("mnuHodoFront")) HodographViewCommand();
    FilterFirst();
    if (Snd.WindLvl == 0) {
        HodoAnalButtonsOFF();
        Run("mnuSounding");
        return;
    }
    LeaveHodogram();
    Words.MSG = "HODOentry";
    DisplaysCheck("");
    MainView.Menus.Check("mnuHodograph");
    // A manual interval chosen before comes back with its control.
    const bool manualBefore = !On(HodoFront.FrontAutoPick);
    UnZoomFirst();
    HodoViewState& v = HodoView;
    WindView("Hodograph");
    w.FrontLinesShown = 0;
    Layout.HodoShown = -1;
    Layout.HodogramShown = 0;
    Cfg.MBLimit = 250;
    auto frontMode = [&] {
        w.HodoFrontMode = -1;
        v.HodoFrontMode = -1;
        v.HodoDisplay = -1;
        w.HodoExpanded = 0;
        v.HodoExpandedNow = 0;
        v.StormRelativeView = 0;
    };
    frontMode();
    HideLogo();
    Hodo.HodoExpanded = 0;
    FrontButtons.FrontWind_s = "Thermal";
    Words.MSG = "HODOentry";
    HodoRedraw();
    ManualStormMark();
    // The other display items go; the front view's own words stay.
    Words.MSG = "HODOentry";
    DisplaysCheck("NoConfig");
    frontMode();
    Layout.HodoShown = -1;
    MainView.Menus.Check("mnuHodoFront");
    PublishHodoRegions();
    SoundingTitle();
    if (Hodo.ThermalWindMode_s == "Manual" && manualBefore) SSCommand20_Click();
    if (HodoFront.FrontsFound == 0)
        platform::CurrentPrompts().MsgBox(
            "Try selecting the 'Automatic' button at upper-left of screen.\r\n\r\n"
            "Otherwise, you need to change frontal configuration options.   Press F8\r\n\r\n"
            "and click the 'Frontal Analyses & Thermal Wind Configuration Options' tab.",
            platform::style::OKOnly + platform::style::Exclamation, "No Fronts Found");
}

bool OnHodoSizeIcon(double x, double y) {
    const double cx = HodoIcons.HodoIconX, cy = HodoIcons.HodoIconY;
    return cx > 0 && !On(FrontSymbols.HodoFrontOn) && !On(HodoView.HodoSequenceMode) &&
           Inside(x, y, cx - 50, cy - 50, cx + 50, cy + 50);
}

bool HodographClick(double x, double y) {
    HodoViewState& v = HodoView;
    if (!MainView.Menus.Checked("mnuHodograph")) return false;
    if (Inside(x, y, v.RelButtonLeft, v.RelButtonTop, v.RelButtonRight, v.RelButtonBottom)) {
        v.StormRelativeView = v.StormRelativeView ? 0 : -1;
        Redraw();
        SoundingTitle();
        return true;
    }
    // The size icon in the frame's top right corner (where the last drawing put it): the
    // hodograph switches between its standard and its expanded size for this view; the size the
    // Hodograph Options save stays as it is.
    if (OnHodoSizeIcon(x, y)) {
        const int16_t expanded = On(v.HodoExpandedNow) ? 0 : -1;
        MainWin.HodoExpanded = expanded;
        v.HodoExpandedNow = expanded;
        Words.MSG = "HODOentry";
        Redraw();
        // The expanded hodograph has no room for the Compare menu.
        SoundingTitle();
        return true;
    }
    const int16_t codes[5] = {102, 101, 0, 104, 103};  // Scroll UP, Scroll DN, INVERT, Page UP, Page DN
    const double widths[5] = {400, 400, 400, 430, 430};
    for (int k = 0; k < 5; ++k) {
        const double bx = HodoWork.TableButtonCorners[k][0], by = HodoWork.TableButtonCorners[k][1];
        if (bx == 0 && by == 0) continue;
        if (!Inside(x, y, bx, by, bx + widths[k], by + 140)) continue;
        if (k == 2) Sys.HodoInvert = Sys.HodoInvert ? 0 : -1;
        int16_t code = codes[k];
        Words.MSG = "ScrollPage";
        HodoDataTable(code);
        Words.MSG.clear();
        return true;
    }
    return false;
}

void InstallHodographView() {
    MainMenuCommands["mnuHodograph"] = HodographViewCommand;
    MainMenuCommands["mnuHodogram"] = HodogramViewCommand;
    MainMenuCommands["mnuHodoFront"] = FrontalViewCommand;
    CommandWindows.HodoRedraw = [] {
        const MenuModel& m = MainView.Menus;
        if (m.Checked("mnuHodograph") || m.Checked("mnuHodogram") || m.Checked("mnuHodoFront")) Redraw();
    };
    InstallFrontButtons();
    Readout.HodoCursorText = [](double x, double y) {
        if (MainView.Menus.Checked("mnuHodograph"))
            HodoCursorText(static_cast<float>(x), static_cast<float>(y));
    };
}

}  // namespace velt
