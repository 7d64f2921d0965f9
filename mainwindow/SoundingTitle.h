#pragma once
// The caption and menu refresh of the main window: one function from the state words to the
// caption and the menu state, applied to the window afterwards. It changes no state word and
// no check mark; each call recomputes everything, so two calls in a row give the same result.

#include <optional>
#include <string>

#include "mainwindow/MenuTree.h"

namespace velt {

// The state words the refresh reads.
struct TitleInputs {
    bool IntervalSetOpen = false, TitleHold = false, SoaringMode = false;
    bool LayerAnalyzerOn = false;
    int BosX = 0;
    bool EmbeddedDiagram = false;
    std::string VELTNAME, VELTINFO, BinaryFileName, LoopKey;
    bool SNRdata = false, WxDisplay = false, CompareMode = false, OverlayMode = false;
    int OverlaysLeft = 5;
    bool SoundingTitleOpt = false, METARreportOpt = false;
    bool ScrollDragging = false;
    int PresLvl = 0, WindLvl = 0;
    long AllLvl = 0, NumVelts = 0;
    std::string DataForm_s, YGridUnits_s = "MB";
    bool SoundingAltered = false, NoRestoreSource = false, MixShown = false, FilteredFlag = false;
    bool WindEditMode = false, WindDrag = false, CursorLocked = false, HodoExpanded = false;
    bool LayerLifted = false, HodoFrontMode = false, Timer = false, ScanMode = false;
    bool SequencerView = false, UVWdisplay = false;
    std::string PrinterName;
    bool IsaTableEmpty = true;
    std::string HodoView_s = "Hodograph";
};

// What the refresh leaves besides the menu state.
struct TitleOutcome {
    bool returnedEarly = false;          // steps 2, 3 or 5: nothing after them ran
    std::optional<std::string> caption;  // the new caption; none: the caption stays
    std::string MSG;                     // the caption suffix (or empty)
    bool drawScreenTitle = false;        // ScreenTitler runs
    bool drawMetar = false;              // the METAR report runs
    bool redrawMix = false;              // the Mix DALR caption is drawn again
    bool drawTitleArea = false;          // the title-area controls are drawn (last stage)
    bool printConfig = false;
};

// The caption of the normal case: " VELT" + "  -  " + name + information, as the refresh
// builds it (name: the binary source's when there is one).
std::string TitleNameInfo(const TitleInputs& in);

// Applies the refresh to `menus` (which holds the check marks the display commands keep).
TitleOutcome ComputeSoundingTitle(const TitleInputs& in, MenuModel& menus);

// The inputs as the program holds them now.
TitleInputs GatherTitleInputs();

}  // namespace velt
