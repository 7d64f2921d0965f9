#include "mainwindow/HodographView.h"

#include <string>

#include "analysis/HodoGeometry.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/SoundingTitle.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool Inside(double x, double y, double left, double top, double right, double bottom) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

// The regions the window's pointer and clicks test, as the panel left them.
void PublishRegions() {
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
}

void Redraw() {
    HodoRedraw();
    PublishRegions();
}

}  // namespace

void HodographViewCommand() {
    WHATSUB("Sounding:mnuHodograph_Click");
    if (Snd.VELTNAME.empty() || Snd.WindLvl == 0) return;
    DisplaysCheck("");
    MainView.Menus.Check("mnuHodograph");
    MainWindowState& w = MainWin;
    w.HodoView_s = "Hodograph";
    w.HodoExpanded = Hodo.HodoExpanded;
    Layout.HodoShown = -1;
    Layout.HodogramShown = 0;
    Display.HodoView = -1;
    HodoViewState& v = HodoView;
    v.HodoView_s = "Hodograph";
    v.HodoDisplay = -1;
    v.HodoFrontMode = 0;
    v.HodoExpandedNow = Hodo.HodoExpanded;
    HodoWork.WindFirstShown = 1;
    HodoWork.WindLastShown = Snd.WindLvl;
    Words.MSG = "HODOentry";
    Redraw();
    SoundingTitle();
}

bool HodographClick(double x, double y) {
    HodoViewState& v = HodoView;
    if (!MainView.Menus.Checked("mnuHodograph")) return false;
    if (Inside(x, y, v.RelButtonLeft, v.RelButtonTop, v.RelButtonRight, v.RelButtonBottom)) {
        v.StormRelativeView = v.StormRelativeView ? 0 : -1;
        Redraw();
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
    Readout.HodoCursorText = [](double x, double y) {
        if (MainView.Menus.Checked("mnuHodograph"))
            HodoCursorText(static_cast<float>(x), static_cast<float>(y));
    };
}

}  // namespace velt
