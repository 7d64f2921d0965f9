/*
 * Works out the main window's caption, title message and menu state from a snapshot of the
 * program's flags. GatherTitleInputs takes the snapshot from the globals; ComputeSoundingTitle
 * works from that and the MenuModel it changes, and returns texts and drawing requests in a
 * TitleOutcome for the caller to carry out. The menu is built in layers: entries are hidden, shown
 * and enabled broadly, then taken away again for particular states. Later statements override
 * earlier ones, so their order is part of the result. Early returns leave the remaining entries as
 * they stand.
 */
#include "mainwindow/SoundingTitle.h"

#include <initializer_list>

#include "core/DrawState.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/MainWindowState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

using Names = std::initializer_list<const char*>;

void DisableAll(MenuModel& m, Names names) {
    for (const char* n : names) m.Disable(n);
}
void HideAll(MenuModel& m, Names names) {
    for (const char* n : names) m.Hide(n);
}
void EnableAll(MenuModel& m, Names names) {
    for (const char* n : names) m.Enable(n);
}

// Scan mode disables the full list; the sequencer view spares mnuDisplay and mnuListings. An entry
// added here therefore affects both views.
constexpr Names kScannerList = {"mnuAutoLoad", "mnuPrintData", "mnuDataDump", "mnuPrint",    "mnuSaveAs",
                                "mnuEncode",   "mnuDownload",  "mnuTimer",    "mnuInfo",     "mnuEdit",
                                "mnuAnalyze",  "mnuSNR",       "mnuDisplay",  "mnuListings", "mnuMerge",
                                "mnuForecast", "mnuZoom",      "mnuCompares", "mnuAlerts",   "mnuClouds"};

}  // namespace

// The binary file's name takes precedence over VELTNAME. Name "A" with info "B" gives "A   ...
// B"; with empty info the separator is left out too.
std::string TitleNameInfo(const TitleInputs& in) {
    const std::string& name = in.BinaryFileName.empty() ? in.VELTNAME : in.BinaryFileName;
    return name + (in.VELTINFO.empty() ? std::string() : "   ...   " + in.VELTINFO);
}

TitleOutcome ComputeSoundingTitle(const TitleInputs& in, MenuModel& m) {
    TitleOutcome out;
    // 2-3. Windows and runs that hold the refresh; the Layer Analyzer owns the window.
    if (in.IntervalSetOpen || in.TitleHold || in.SoaringMode) {
        // No menu entry has been touched yet and no text set; returnedEarly tells the caller so.
        out.returnedEarly = true;
        return out;
    }
    if (in.LayerAnalyzerOn) {
        // The Layer Analyzer keeps the menu as it is, except that a BosX above 0 makes Refresh
        // available.
        if (in.BosX > 0) m.Enable("mnuRefreshed");
        out.returnedEarly = true;
        return out;
    }
    // 4-5. The reduced menu bar.
    HideAll(m, {"mnuFile", "mnuEdit", "mnuAddTemp", "mnuAddWind", "mnuEditMountain", "mnuDisplay", "mnuScale",
                "mnuCompares", "mnuOptions", "mnuListings", "mnuAnalyze", "mnuSNR", "mnuMerge", "mnuForecast",
                "mnuRefreshed", "mnuRestore", "mnuZoom", "mnuLift", "mnuHelp", "mnuTimerOff"});
    // Stands after the hiding, so an embedded diagram ends with the reduced bar and gets no
    // caption.
    if (in.EmbeddedDiagram) {
        out.returnedEarly = true;
        return out;
    }
    // 6-8.
    const std::string nameInfo = TitleNameInfo(in);
    // A non-empty LoopKey means that a loop is running. Its menu offers Stop Loop in place of the
    // normal entries, and the function leaves before the enabling below.
    const bool loop = !in.LoopKey.empty();
    if (loop) {
        m.Show("mnuStopLoop");
        out.caption = " VELT - " + nameInfo;
    } else {
        for (const char* n : {"mnuFile", "mnuEdit", "mnuDisplay", "mnuScale", "mnuCompares", "mnuOptions",
                              "mnuListings", "mnuAnalyze"})
            m.Show(n);
        if (in.SNRdata) m.Show("mnuSNR");
        for (const char* n : {"mnuMerge", "mnuRefreshed", "mnuZoom", "mnuHelp"}) m.Show(n);
        m.Hide("mnuStopLoop");
    }
    // Name "A" without info gives "  -  A" here, and the caption built near the end becomes " VELT
    // -  A".
    out.MSG = "  -  " + nameInfo;
    // 9. Screen title and METAR report.
    if (!in.VELTNAME.empty() && (m.Checked("mnuSounding") || in.WxDisplay || m.Checked("mnuSequencer")) &&
        !in.CompareMode && !in.OverlayMode) {
        out.drawScreenTitle = in.SoundingTitleOpt;
        out.drawMetar = in.METARreportOpt;
    }
    // 10.
    if (loop || in.ScrollDragging) return out;
    // 11-14.
    EnableAll(m, {"mnuFile", "mnuNew", "mnuOpen", "mnuDownload", "mnuTimer", "mnuDataDump", "mnuEncode"});
    m.Show("mnuWMO");
    m.Show("mnuCSV");
    EnableAll(m, {"mnuSaveAs", "mnuInfo", "mnuAutoLoad"});
    m.Show("mnuAutoLoad");
    EnableAll(m, {"mnuPrintDataFile", "mnuDisplay", "mnuScale", "mnuCompares", "mnuCompare"});
    // The count offered is one less than OverlaysLeft: 5 gives 4 more. At 1 the caption carries no
    // count and the entry is disabled.
    std::string overlay = "Overlay &Multiple Soundings  ";
    if (in.OverlaysLeft > 1) overlay += "(" + vb::Str(in.OverlaysLeft - 1) + " more )";
    m["mnuOverlay"].caption = overlay;
    m.Enable("mnuOverlay", in.OverlaysLeft > 1);
    EnableAll(m, {"mnuHeightCorr", "mnuPrsHgt", "mnuContrail", "mnuPrint", "mnuPrintData", "mnuEdit",
                  "mnuSupplemental", "mnuAnalyze"});
    if (in.SNRdata) m.Enable("mnuSNR");
    EnableAll(m, {"mnuMerge", "mnuGram", "mnuRefreshed", "mnuListings", "mnuOptions", "mnuClouds", "mnuSoaring",
                  "mnuGE", "mnuSevereWx", "mnuWinter", "mnuFire", "mnuHodograph", "mnuHodogram", "mnuHodoFront",
                  "mnuHelp"});
    m.Show("mnuReaderDash");
    m.Show("mnuReader");
    m.Enable("mnuReader");
    EnableAll(m, {"mnuMerge", "mnuZoom", "mnuAddTemp", "mnuAddWind"});
    for (const char* n : {"mnuDashAdd", "mnuAddTemp", "mnuAddWind"}) m.Show(n);
    m.Show("mnuForecast");
    // A forecast needs at least two pressure levels. This is a first setting; the branches below
    // can still disable the entry.
    m.Enable("mnuForecast", in.PresLvl > 1);
    m.Enable("mnuCross");
    m.Show("mnuGram");
    m.Enable("mnuWave");
    m.Enable("mnuEditMountain");
    m.Show("mnuEditMountain");
    m.Enable("mnuReference");
    m.Enable("mnuICAO", !in.IsaTableEmpty);
    // The option windows the scanner and the frontal view grey while they are shown come back
    // with the display that follows them.
    EnableAll(m, {"mnuLoop", "mnuAlerts", "mnuSevere"});

    // Five left means that no overlay has been added, which covers the normal display and the
    // comparison. The block for fewer than five stands at the end.
    if (in.OverlaysLeft >= 5) {
        // 15.1-15.3.
        if (in.YGridUnits_s != "MB") DisableAll(m, {"mnuPrsHgt", "mnuHeightCorr"});
        // The comparison returns here with its own caption, so the title area and configuration
        // printing are not requested and the later layers are skipped.
        if (in.CompareMode) {
            DisableAll(m, {"mnuOpen", "mnuEncode", "mnuCompare", "mnuOverlay", "mnuICAO", "mnuReference",
                           "mnuSaveAs", "mnuInfo", "mnuAutoLoad", "mnuPrintData", "mnuDataDump", "mnuEdit",
                           "mnuSupplemental", "mnuDisplay", "mnuAnalyze", "mnuSNR", "mnuMerge", "mnuForecast",
                           "mnuListings", "mnuOptions", "mnuPrsHgt", "mnuHeightCorr", "mnuContrail",
                           "mnuSoaring", "mnuGE", "mnuZoom"});
            out.caption = " VELT  -  Sounding Comparison";
            return out;
        }
        // 15.4 No sounding.
        if (in.VELTNAME.empty()) {
            // With MSG empty the caption built below is plain " VELT". There is no return, so the
            // remaining layers still apply.
            out.MSG.clear();
            DisableAll(m, {"mnuHodograph", "mnuHodogram", "mnuHodoFront", "mnuCompare", "mnuSaveAs", "mnuEncode",
                           "mnuSupplemental", "mnuInfo", "mnuAnalyze", "mnuSNR", "mnuForecast", "mnuRefreshed",
                           "mnuListings", "mnuScale", "mnuOverlay", "mnuPrintData", "mnuHeightCorr", "mnuPrsHgt",
                           "mnuContrail", "mnuClouds", "mnuSoaring", "mnuGE", "mnuZoom"});
            m.Hide("mnuUnZoom");
            m.Disable("mnuWave");
        }
        // 15.5 Altered data.
        if (in.SoundingAltered) {
            // Altered data can be restored but not compared, overlaid, filtered or edited at the
            // source. The NoRestoreSource test comes last because it withdraws the Restore entry
            // enabled here.
            m.Show("mnuRestore");
            m.Enable("mnuRestore");
            DisableAll(m, {"mnuAutoLoad", "mnuPrintDataFile", "mnuInfo", "mnuEditData", "mnuDownload", "mnuTimer",
                           "mnuEditSource", "mnuSupplemental", "mnuCompare", "mnuOverlay", "mnuFilter",
                           "mnuAddTemp", "mnuAddWind", "mnuForecast"});
            m["mnuEditFile"].caption = "Edit &Altered Data";
            out.redrawMix = in.MixShown;
            if (in.NoRestoreSource) m.Disable("mnuRestore");
        } else {
            m.Hide("mnuRestore");
            m["mnuEditFile"].caption = "Edit &DeCoded Data";
            // The DataForm_s prefix test that follows can disable both source entries again, so it
            // has to stay after this branch.
            m.Enable("mnuEditData");
            m.Enable("mnuEditSource", in.NumVelts > 1);
        }
        // 15.6 VSF data.
        if (in.DataForm_s.rfind("Ombrix", 0) == 0) DisableAll(m, {"mnuEditData", "mnuEditSource"});
        // 15.7-15.12.
        if (!in.CompareMode && !in.OverlayMode && in.BosX == 0) m.Disable("mnuRefreshed");
        if (in.WindEditMode || in.WindDrag) {
            DisableAll(m, {"mnuEdit", "mnuListings", "mnuAnalyze", "mnuSNR", "mnuMerge", "mnuForecast", "mnuSoaring",
                           "mnuGE", "mnuOptions", "mnuCompares", "mnuZoom"});
            // Wind edit mode also blocks the File menu; a wind drag alone leaves it enabled.
            if (in.WindEditMode) m.Disable("mnuFile");
        }
        // Hodographs need at least two wind levels. With fewer, a file of exactly one sounding
        // loses the forecast too, overriding the PresLvl test above.
        if (in.WindLvl < 2) {
            DisableAll(m, {"mnuHodograph", "mnuHodogram", "mnuHodoFront"});
            if (in.NumVelts == 1) m.Disable("mnuForecast");
        }
        // Has to follow the BosX test, which may just have disabled this entry: a locked cursor
        // keeps Refresh available even with BosX at 0.
        if (in.CursorLocked) m.Enable("mnuRefreshed");
        if (in.PresLvl == 0)
            DisableAll(m, {"mnuSoaring", "mnuGE", "mnuZoom", "mnuHeightCorr", "mnuPrsHgt", "mnuContrail"});
        m.Enable("mnuQuick", in.AllLvl > 1 && in.NumVelts > 1);
        // 15.13-15.15 Hodograph views.
        if (m.Checked("mnuHodograph") || m.Checked("mnuHodoFront") || m.Checked("mnuHodogram")) {
            m.Hide("mnuAnalyze");
            if (in.SNRdata) m.Show("mnuSNR");
            HideAll(m, {"mnuMerge", "mnuForecast", "mnuDashAdd", "mnuAddTemp", "mnuAddWind", "mnuEditMountain",
                        "mnuRefreshed", "mnuZoom"});
            m.Disable("mnuClouds");
            // The plain hodograph loses the Compares menu when expanded; the other two hodograph
            // views lose it in either size, through the next test.
            if (in.HodoExpanded) m.Hide("mnuCompares");
        }
        if (m.Checked("mnuHodoFront") || m.Checked("mnuHodogram")) m.Hide("mnuCompares");
        if (m.Checked("mnuHodoFront")) {
            m.Hide("mnuRestore");
            // Brings back the Forecast menu that the hodograph block above has just hidden, so it
            // must come after that block.
            m.Show("mnuForecast");
        }
        // 15.16-15.17.
        for (const char* n : {"mnuDashCross", "mnuCross", "mnuQuick", "mnuDashWave", "mnuWave", "mnuDashVAD", "mnuVAD"})
            m.Show(n);
        // Comes after the altered-data and frontal branches, so a lifted layer shows Restore even
        // where they hid or disabled it. The BosX test is repeated because a locked cursor may
        // have enabled Refresh in between.
        if (in.LayerLifted) {
            m.Show("mnuRestore");
            m.Enable("mnuRestore");
            if (in.BosX == 0) m.Disable("mnuRefreshed");
        }
        // 15.18-15.23.
        if (in.HodoFrontMode)
            DisableAll(m, {"mnuSaveAs", "mnuDownload", "mnuTimer", "mnuInfo", "mnuAutoLoad", "mnuPrintData",
                           "mnuDataDump", "mnuEdit", "mnuListings", "mnuLoop", "mnuAlerts", "mnuSevere", "mnuClouds",
                           "mnuScale", "mnuHodogram", "mnuWave", "mnuCross", "mnuSoaring", "mnuGE"});
        if (in.Timer) {
            // Clearing MSG reduces the caption to " VELT" while the timer runs, and mnuTimerOff is
            // the entry shown for ending it.
            out.MSG.clear();
            HideAll(m, {"mnuFile", "mnuEdit", "mnuAnalyze", "mnuSNR", "mnuDisplay", "mnuListings", "mnuRefreshed",
                        "mnuMerge", "mnuForecast", "mnuZoom", "mnuCompares", "mnuOptions", "mnuHelp"});
            m.Show("mnuTimerOff");
        }
        if (in.ScanMode)
            for (const char* n : kScannerList) m.Disable(n);
        // The names are compared as std::string because comparing the const char pointers would
        // compare addresses, not text.
        if (in.SequencerView)
            for (const char* n : kScannerList)
                if (std::string(n) != "mnuDisplay" && std::string(n) != "mnuListings") m.Disable(n);
        if (in.UVWdisplay) {
            DisableAll(m, {"mnuAnalyze", "mnuMerge", "mnuForecast", "mnuZoom", "mnuCompares", "mnuSevereWx",
                           "mnuWinter", "mnuFire", "mnuScale", "mnuWave", "mnuSoaring", "mnuGE"});
            // Enabled after the lists above, so this display overrides a scanner or wind-edit
            // disable of mnuSNR.
            m.Enable("mnuSNR");
        }
        if (in.PrinterName == "none") DisableAll(m, {"mnuPrint", "mnuPrintData"});
        // 15.24-15.28.
        m.Disable("mnuFilter");
        // The filter is off unless a named sounding is shown that is neither filtered nor altered.
        if (!in.VELTNAME.empty() && !in.FilteredFlag && !in.SoundingAltered) m.Enable("mnuFilter");
        // Built at this point because MSG may have been cleared above and is about to be replaced
        // by a mode word that must not reach the caption.
        out.caption = " VELT" + out.MSG;
        // Both entries start disabled and come back for a file with more than one sounding,
        // outside the frontal, overlay and hodogram views.
        DisableAll(m, {"mnuScanner", "mnuSequencer"});
        if (!in.HodoFrontMode && !in.OverlayMode) {
            out.drawTitleArea = true;
            // The title area's multi-sounding controls make the scanner and sequencer available.
            if (in.NumVelts > 1 && in.HodoView_s != "Hodogram") {
                m.Enable("mnuScanner");
                m.Enable("mnuSequencer");
                out.MSG = in.SoundingAltered ? "restoremode" : "";
            }
        }
        out.printConfig = true;
    }
    // The inputs do not change in between, so exactly one of the two OverlaysLeft blocks runs.
    // mnuOverlay is not in this list: its state from above stands, which lets further overlays be
    // added until OverlaysLeft is 1.
    if (in.OverlaysLeft < 5) {
        DisableAll(m, {"mnuOpen", "mnuSaveAs", "mnuEncode", "mnuInfo", "mnuAutoLoad", "mnuEdit", "mnuSupplemental",
                       "mnuDisplay", "mnuCompare", "mnuICAO", "mnuReference", "mnuHeightCorr", "mnuPrsHgt",
                       "mnuContrail", "mnuPrintData", "mnuAnalyze", "mnuSNR", "mnuMerge", "mnuForecast",
                       "mnuOptions", "mnuListings", "mnuZoom", "mnuSoaring", "mnuGE"});
        out.caption = " VELT  -  Sounding Overlays";
        m.Show("mnuLift");
    }
    return out;
}

// Takes the inputs in one place, so a new condition in ComputeSoundingTitle needs its field filled
// here as well.
TitleInputs GatherTitleInputs() {
    TitleInputs in;
    const MainWindowState& w = MainWin;
    in.IntervalSetOpen = w.IntervalSetOpen;
    in.TitleHold = w.TitleHold;
    in.SoaringMode = w.SoaringMode;
    in.LayerAnalyzerOn = w.LayerAnalyzerOn;
    in.BosX = Display.BosX;
    in.EmbeddedDiagram = w.EmbeddedDiagram;
    in.VELTNAME = Snd.VELTNAME;
    in.VELTINFO = Snd.VELTINFO;
    in.BinaryFileName = Load.SourceFileName;
    in.LoopKey = w.LoopKey;
    in.SNRdata = w.SNRdata;
    in.WxDisplay = Display.WxDisplay;
    in.CompareMode = Modes.CompareMode;
    in.OverlayMode = Modes.OverlayMode;
    in.OverlaysLeft = w.OverlaysLeft;
    // The option counts as on when it holds exactly -1; another non-zero value reads as off.
    in.SoundingTitleOpt = Cfg.ShowSoundingTitle == -1;
    in.METARreportOpt = Cfg.ShowMETAR == -1;
    in.ScrollDragging = w.ScrollDragging;
    in.PresLvl = Snd.PresLvl;
    in.WindLvl = Snd.WindLvl;
    in.AllLvl = Analysis.AllLvl;
    in.NumVelts = Index.NumVelts;
    in.DataForm_s = Snd.DataForm_s;
    in.YGridUnits_s = Cfg.YGridUnits_s;
    in.SoundingAltered = w.SoundingAltered;
    in.NoRestoreSource = w.NoRestoreSource;
    in.MixShown = w.MixShown;
    in.FilteredFlag = Display.FilteredFlag;
    in.WindEditMode = w.WindEditMode;
    in.WindDrag = w.WindDrag;
    in.CursorLocked = w.CursorLocked;
    in.HodoExpanded = w.HodoExpanded;
    in.LayerLifted = w.LayerLifted;
    in.HodoFrontMode = w.HodoFrontMode;
    in.Timer = w.Timer;
    in.ScanMode = Modes.ScanMode;
    in.SequencerView = w.SequencerView;
    in.UVWdisplay = w.UVWdisplay;
    in.PrinterName = Start.PrinterName;
    // The allocation test must come first, since the short circuit keeps the element from being
    // read in an unallocated table. A first element of 0 also counts as empty and disables
    // mnuICAO.
    in.IsaTableEmpty = !Refs.ISATable.allocated() || Refs.ISATable(0, 0) == 0;
    in.HodoView_s = w.HodoView_s;
    return in;
}

}  // namespace velt
