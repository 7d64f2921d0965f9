// The comparison of two soundings and the overlay of up to five on one diagram, with the
// parcel slots that the Lift command traces afterwards.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/HeightAxes.h"
#include "diagram/PlotLayers.h"
#include "diagram/WindProfile.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/ScreenPointer.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {

namespace {

namespace fs = std::filesystem;

// Value 12 reappears as a literal in PrintTitleLines and PrintComparison, so the screen and the
// page change together only if those are changed as well.
constexpr long kFirstColour = 12;      // light red: the first (or base) sounding
constexpr long kMaxParcelTable = 1500;  // whole millibars of a stored parcel table
constexpr const char* kOverlayLog = "Sounding:mnuOverlay:";

MenuModel& Menus() { return MainView.Menus; }

std::string UserFile(const std::string& name) { return Paths.DriveUser + name; }

void SaveQuick(const char* name) {
    std::string n = name;
    SaveRAWquick(n);
}

void LabelFont() { Fontz(Fonts.FontArial8Bold); }

// An unattended comparison puts VELTINFO first and cuts VELTNAME at its first dot, so "a.b.txt"
// becomes "a"; without a dot, find gives npos and substr keeps the whole name.
std::string LabelText(const std::string& number) {
    if (Comparing.SpecialWord_s == "compare")
        return number + Snd.VELTINFO + " / " + Snd.VELTNAME.substr(0, Snd.VELTNAME.find('.'));
    return number + Snd.VELTNAME + " // " + Snd.VELTINFO;
}

void AnalysisBox() {
    if (DiagramLayers.ThermoData) DiagramLayers.ThermoData("");
}

void Yield() {
    if (DiagramLayers.YieldToEvents) DiagramLayers.YieldToEvents();
}

// A sounding of the comparison or overlay drawn over the picture: PlotSounding runs with
// CompareMode at 0 and every trace (and, while PlotState.CompareFirst is set, the winds) in
// the colour given.
void PlotInColour(long colour) {
    const int16_t mode = Modes.CompareMode;
    Modes.CompareMode = 0;
    PlotSounding(colour, -1, "", 1, 0);
    Modes.CompareMode = mode;
}

// The settings a comparison or overlay switches off while it draws, and their values before.
struct KeptOptions {
    int16_t StabilityBars = Cfg.StabilityBars, AnalysesBox = Cfg.AnalysesBox, WindPlotsBox = Cfg.WindPlotsBox;
    std::string HodoLocation = Cfg.HodoLocation_s;
    int16_t AutoMBSelect = Cfg.AutoMBSelect;
    std::string StormMode = Snd.StormMode;
    int16_t CursorData = Sys.CursorData, CursorGrid = Sys.CursorGrid;
};

// The names of the sounding shown, kept across the load of another one.
struct KeptNames {
    std::string VELTNAME = Snd.VELTNAME, DriveD = Paths.DriveD, VELTINFO = Snd.VELTINFO;
    long NumVelts = Index.NumVelts;
    // The binary source of the sounding shown: the load of the other one forgets it.
    std::string SourceKind = Load.SourceKind, SourceFileName = Load.SourceFileName, SourceDrive = Load.SourceDrive;
    void PutBack() const {
        Snd.VELTNAME = VELTNAME;
        Paths.DriveD = DriveD;
        Snd.VELTINFO = VELTINFO;
        Index.NumVelts = NumVelts;
        Load.SourceKind = SourceKind;
        Load.SourceFileName = SourceFileName;
        Load.SourceDrive = SourceDrive;
    }
};

// Copies a 1-based array into a vector whose element 0 is filler, so that index i means the same
// in both. An upper bound of 1050 with limit 1500 gives 1051 elements. An unallocated array gives
// an empty vector.
void StoreVector(std::vector<float>& to, const vb::Array<float>& from, long limit) {
    to.clear();
    if (!from.allocated()) return;
    const long n = std::min(from.ubound(), limit);
    to.assign(1, 0.0f);
    for (long i = 1; i <= n; ++i) to.push_back(from(i));
}

// The array gets the size asked for even when the vector is shorter, and copying stops at the
// lesser of the two. With 1051 stored elements and size 986, elements 1 to 986 are copied.
void RestoreVector(vb::Array<float>& to, const std::vector<float>& from, long size) {
    to.redim(size);
    for (long i = 1; i <= size && i < static_cast<long>(from.size()); ++i) to(i) = from[static_cast<std::size_t>(i)];
}

}  // namespace

void KeepForRefresh() {
    std::error_code ec;
    fs::copy_file(UserFile(std::string(kRetrieveFileName)), UserFile(kRefreshFile),
                  fs::copy_options::overwrite_existing, ec);
    CompareState& c = Comparing;
    c.KeptNumVelts = Index.NumVelts;
    c.KeptSoundingNum = Index.SoundingNum;
    c.KeptVELTNAME = Snd.VELTNAME;
    c.KeptDriveD = Paths.DriveD;
    c.KeptVELTINFO = Snd.VELTINFO;
}

// Copies the file's line table, where there is one, so that PutMultiFileBack can return it after
// VeltLoad has read another file. When KeptLineTable is false, PutMultiFileBack leaves the line
// table, NumVelts and the scan type alone.
void KeepLineTable() {
    CompareState& c = Comparing;
    c.KeptLineTable = Load.StoredLines.allocated() && Load.StoredLineCount > 0;
    if (c.KeptLineTable) {
        c.KeptStoredLines = Load.StoredLines;
        c.KeptStoredLineCount = Load.StoredLineCount;
        c.KeptStartLines = Load.SoundingStartLines;
    }
    c.KeptRadioScan = Load.RadioScanDataType_s;
}

// Reads the index file in binary mode so that the same bytes can be written back. It has to run
// before VeltLoad; a file that cannot be opened gives an empty string.
std::string IndexFileText() {
    std::ifstream in(UserFile(std::string(kIndexFileName)), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Undoes what loading another file did to the multi-sounding state: the index file, the size of
// SoundingList and, if KeepLineTable found one, the line table.
void PutMultiFileBack(long keptNumVelts, const std::string& indexText) {
    const CompareState& c = Comparing;
    // Written aside first, so that a failed write never leaves half an index.
    const std::string path = UserFile(std::string(kIndexFileName)), part = path + ".part";
    {
        // The inner block ends the stream's life, which flushes and closes it before the rename
        // moves the file over the old index.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << indexText;
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    Index.SoundingList.redim(keptNumVelts);
    if (c.KeptLineTable) {
        Load.StoredLines = c.KeptStoredLines;
        Load.StoredLineCount = c.KeptStoredLineCount;
        Load.SoundingStartLines = c.KeptStartLines;
        Index.NumVelts = c.KeptNumVelts;
        Load.RadioScanDataType_s = c.KeptRadioScan;
    }
}

void CompareItemsOff() {
    MenuModel& m = Menus();
    for (const char* n : {"mnuICAO", "mnuReference", "mnuHeightCorr", "mnuPrsHgt", "mnuContrail"}) m.Check(n, false);
    // The diagram build draws these layers from its own copies of the checks.
    Display.mnuICAO = Display.mnuReference = Display.mnuHeightCorr = Display.mnuPrsHgt = Display.mnuContrail = 0;
    MainWin.RefWindsOn = Display.ReferenceWinds = 0;
    for (const char* n : {"mnuHeightCorr", "mnuPrsHgt", "mnuContrail"}) m.Disable(n);
}

// Condenses the current sounding and its analysis into slot n. Of the profile it keeps the
// surface, parcel and top levels. It reads Snd, Engine and Analysis, so it must run once the
// sounding has been calculated and before the next one is loaded.
void StoreParcelSlot(std::size_t n) {
    std::vector<ParcelSlot>& store = Comparing.CompareStore;
    if (store.size() <= n) store.resize(n + 1);
    ParcelSlot& s = store[n];
    const AnalysisResults& a = Analysis;
    s = {};
    s.levels = Snd.PresLvl;
    s.topPrs = Snd.PresLvl >= 1 ? Snd.PRS(Snd.PresLvl) : 0;
    if (Snd.PresLvl >= 1) {
        s.parcelLevel = Engine.LPLindex;
        const long k = static_cast<long>(Engine.LPLindex);
        // LPLindex is checked against 1..PresLvl before it serves as an index. Out of range, the
        // three parcel values keep their defaults, while the index itself is still stored.
        if (k >= 1 && k <= Snd.PresLvl) {
            s.parcelPrs = Snd.PRS(k);
            s.parcelTmp = Snd.TMP(k);
            s.parcelDpt = Snd.DPT(k);
        }
        s.sfcPrs = Snd.PRS(1);
        s.sfcTmp = Snd.TMP(1);
        s.sfcDpt = Snd.DPT(1);
        s.ConvTemp = a.ConvTemp;
    }
    s.LCLprs = a.LCLprs;
    s.LFCprs = a.LFCprs;
    s.CCLprs = a.CCLprs;
    s.ELprs = a.ELprs;
    s.cclELprs = a.cclELprs;
    s.MeanMixRat = a.MeanMixRat;
    s.LCLtemp = a.LCLtemp;
    s.CCLtemp = a.CCLtemp;
    s.MeanMixDewPt = a.MeanMixDewPt;
    s.CAPEplus = a.CAPEplus;
    s.maxParcelLevel = a.CAPEtopPrs;
    StoreVector(s.ParcelTmb, a.ParcelTmb, kMaxParcelTable);
    // The environment table is cut to the length of the parcel table, so ParcelTmb has to be
    // stored first. With 1001 elements there, filler included, the limit is 1000; with none, max
    // turns -1 into 0.
    StoreVector(s.EnvTmb, a.EnvTmb, std::max<long>(0, static_cast<long>(s.ParcelTmb.size()) - 1));
    StoreVector(s.Theta, a.Theta, a.Theta.allocated() ? a.Theta.ubound() : 0);
}

// Puts slot n back into Snd, Engine and Analysis. Values are written to the top, parcel and
// surface levels alone, so code running on a restored slot must not rely on the levels between.
// The at call throws for a slot beyond the store.
void RestoreParcelSlot(std::size_t n) {
    const ParcelSlot& s = Comparing.CompareStore.at(n);
    AnalysisResults& a = Analysis;
    Snd.PresLvl = static_cast<int16_t>(s.levels);
    Snd.PRS.redim(s.levels);
    Snd.TMP.redim(s.levels);
    Snd.DPT.redim(s.levels);
    if (s.levels >= 1) {
        Snd.PRS(s.levels) = s.topPrs;
        const long k = static_cast<long>(s.parcelLevel);
        if (k >= 1 && k <= s.levels) {
            Snd.PRS(k) = s.parcelPrs;
            Snd.TMP(k) = s.parcelTmp;
            Snd.DPT(k) = s.parcelDpt;
        }
        Snd.PRS(1) = s.sfcPrs;
        Snd.TMP(1) = s.sfcTmp;
        Snd.DPT(1) = s.sfcDpt;
    }
    Engine.LPLindex = s.parcelLevel;
    a.LCLprs = s.LCLprs;
    a.LFCprs = s.LFCprs;
    a.CCLprs = s.CCLprs;
    a.ELprs = s.ELprs;
    a.cclELprs = s.cclELprs;
    a.MeanMixRat = s.MeanMixRat;
    a.ConvTemp = s.ConvTemp;
    a.LCLtemp = s.LCLtemp;
    a.CCLtemp = s.CCLtemp;
    a.MeanMixDewPt = s.MeanMixDewPt;
    a.CAPEplus = s.CAPEplus;
    a.CAPEtopPrs = s.maxParcelLevel;
    // The two millibar tables are sized from the surface pressure, rounded and raised by one:
    // 985.3 gives 985, then 986. Theta is sized by the level count instead.
    const long millibars = static_cast<long>(vb::RoundEven(s.sfcPrs)) + 1;
    RestoreVector(a.ParcelTmb, s.ParcelTmb, millibars);
    RestoreVector(a.EnvTmb, s.EnvTmb, millibars);
    RestoreVector(a.Theta, s.Theta, s.levels);
}

// Draws the current sounding and a second one on one diagram, then puts settings and names back.
// On success CompareMode stays at -1, both parcel slots are filled, and both soundings remain in
// work files for PrintComparison. With a hodograph shown, CompareHodos does the job instead.
void CompareSounding() {
    WHATSUB("mnuCompare");
    CompareState& c = Comparing;
    if (Layout.HodoShown) {
        CompareHodos();
        return;
    }
    const bool multi = Index.NumVelts > 1;
    if (multi) {
        KeepForRefresh();
        KeepLineTable();
    }
    if (MainWin.OverlaysLeft != 5) return;
    const long secondColour = Pgm.ScreenColor == 15 ? 1 : 11;

    SetMainWindowPointer(platform::kBusyPointer);
    // Both objects read the globals as they are built, so they must come before the changes below.
    // Built any later, they would restore the switched-off values.
    const KeptNames names;
    const KeptOptions kept;
    Cfg.HodoLocation_s = "Right";
    Cfg.AutoMBSelect = 0;
    Snd.StormMode = "AUTO";
    Cfg.StabilityBars = Cfg.AnalysesBox = Cfg.WindPlotsBox = 0;
    Sys.CursorData = 0;
    CursorDataLabels();
    Sys.CursorGrid = 0;
    CursorGridLabels();

    Modes.CompareMode = -1;
    PlotState.CompareFirst = -1;
    if (!Load.SourceFileName.empty()) Paths.DriveD = Load.SourceDrive;
    // Slot 0 is unused: 1 is the first sounding and 2 the second. Slot 1 has to be filled before
    // the second sounding is loaded and calculated.
    c.CompareStore.assign(3, ParcelSlot{});
    StoreParcelSlot(1);

    // The first sounding over a fresh diagram.
    Grapher(false);
    PlotInColour(kFirstColour);
    AnalysisBox();
    LabelFont();
    if (c.CompareLabels == -1) Prints(Layout.DiagLeft, 40, LabelText("#1 - "), kFirstColour);
    // This file and the index text are both taken before VeltLoad, which brings in the other
    // sounding and can replace the index of a multi-sounding file.
    SaveQuick(kCompareFirstFile);
    std::string indexText;
    if (multi) indexText = IndexFileText();

    // The second sounding, chosen by the user (or named by the unattended comparison).
    PlotState.CompareSecond = -1;
    if (c.SpecialWord_s == "compare") {
        Snd.VELTNAME = c.SpecialPriorFile_s;
        Words.LoadType_s = "BOSS";
    } else {
        Words.LoadType_s.clear();
    }
    VeltLoad();
    const bool chosen = !Paths.DataFileName.empty();
    if (chosen) {
        VeltCalc(0);
        Yield();
        StoreParcelSlot(2);
        // On a height grid the second sounding is placed by its heights, through the grid's
        // height table; a grid drawn without one (heights above sea level) places it by pressure.
        const bool heightGrid = Cfg.YGridUnits_s != "MB" && Cfg.YGridUnits_s != "MI";
        const bool table = Cfg.HeightMode_s == "AGL" && Cfg.DiagramType != 2 && Draw.HeightYTable.allocated();
        // The flag is -1 during this one plot. With "MB" or "MI" as grid unit it stays 0; another
        // unit still needs AGL mode, a diagram type other than 2 and an allocated table.
        if (heightGrid && table) Layout.HeightTableOff = -1;
        PlotInColour(secondColour);
        Layout.HeightTableOff = 0;
        // Cleared after the second plot, so the second sounding's winds take secondColour too.
        // PrintComparison clears the flag before its second plot instead.
        PlotState.CompareFirst = 0;
        LabelFont();
        if (c.CompareLabels == -1) Prints(Layout.DiagLeft, 150, LabelText("#2 - "), secondColour);
        AnalysisBox();
        SaveQuick(kCompareSecondFile);
        if (Cfg.PlotHodo == -1 && DiagramLayers.HodoPlot) DiagramLayers.HodoPlot("");
    }

    // Everything kept goes back.
    PlotState.CompareSecond = 0;
    PlotState.CompareFirst = 0;
    names.PutBack();
    SetMainWindowPointer(platform::kDefaultPointer);
    Cfg.StabilityBars = kept.StabilityBars;
    Cfg.AnalysesBox = kept.AnalysesBox;
    Cfg.WindPlotsBox = kept.WindPlotsBox;
    Cfg.HodoLocation_s = kept.HodoLocation;
    Cfg.AutoMBSelect = kept.AutoMBSelect;
    Snd.StormMode = kept.StormMode;
    Sys.CursorData = kept.CursorData;
    Sys.CursorGrid = kept.CursorGrid;
    CursorGridLabels();
    CursorGridData(0, 0);
    if (names.NumVelts > 1) PutMultiFileBack(names.NumVelts, indexText);

    // With no second sounding, CompareMode is still -1 while RefreshCommand runs and is cleared
    // after it. On success it is left at -1, which ComputeSoundingTitle tests for its comparison
    // menu.
    if (!chosen) {
        RefreshCommand();
        Modes.CompareMode = 0;
        return;
    }
    HideProcessPanel();
    SoundingTitle();
    CompareItemsOff();
    // ComputeSoundingTitle hides mnuLift and its comparison branch returns without showing it, so
    // the entry is shown after the title refresh.
    Menus().Show("mnuLift");
    if (MainView.Apply) MainView.Apply();
    Words.LoadType_s.clear();
}

// Adds one sounding per call. From OverlaysLeft 5, the first call draws the base sounding as
// number 5 and loads the first overlay as number 4; later calls go down to 1. A cancelled load
// leaves the count as it was.
void OverlaySounding() {
    WHATSUB("mnuOverlay");
    CompareState& c = Comparing;
    MainWindowState& w = MainWin;
    LogCheck(std::string(kOverlayLog) + "100");
    const KeptNames names;
    if (!Load.SourceFileName.empty()) Paths.DriveD = Load.SourceDrive;
    const int16_t keptBars = Cfg.StabilityBars;
    Cfg.StabilityBars = 0;

    if (w.OverlaysLeft == 5) {
        if (Index.NumVelts > 1) {
            LogCheck(std::string(kOverlayLog) + "200  DriveUser = " + Paths.DriveUser);
            KeepForRefresh();
            LogCheck(std::string(kOverlayLog) + "201");
        }
        // The Thermo settings are off for the base drawing and come back below. KeptAnalysesBox
        // lives in CompareState, not in a local, because later calls skip this block yet still
        // restore AnalysesBox from it at the end.
        c.KeptThermoMain = Cfg.ThermoMain;
        c.KeptThermoCAPE = Cfg.ThermoCAPE;
        c.KeptThermoFog = Cfg.ThermoFog;
        Cfg.ThermoMain = Cfg.ThermoCAPE = Cfg.ThermoFog = 0;
        c.KeptAnalysesBox = Cfg.AnalysesBox;
        Cfg.AnalysesBox = 0;
        c.OverlayBase = -1;
        Words.MSG.clear();
        Display.BosX = 0;
        Modes.OverlayMode = -1;
        Grapher(false);
        PlotSounding(kFirstColour, -1, "", 1, 0);
        PlotWinds(kFirstColour, 0);
        Cfg.ThermoMain = c.KeptThermoMain;
        Cfg.ThermoCAPE = c.KeptThermoCAPE;
        Cfg.ThermoFog = c.KeptThermoFog;
        Overlays.OverlayTitles(5) = Snd.VELTNAME + " // " + Snd.VELTINFO;
        Overlays.OverlayFirst = 5;
        OverlayPrint();
        SaveQuick("Overlay5.dat");
        // The Diagram Data readout box is not wanted under overlaid soundings.
        Lines(10, GridBoxTop, GridBoxLeft + 980, GridBoxTop + 1250, Draw.BackColorNum, 2);
        // Six slots with 0 unused: the base goes to 1 and the overlays to 2 through 5.
        c.CompareStore.assign(6, ParcelSlot{});
        StoreParcelSlot(1);
    }
    SetMainWindowPointer(platform::kBusyPointer);

    std::string indexText;
    if (Index.NumVelts > 1) {
        LogCheck(std::string(kOverlayLog) + "300  DriveUser = " + Paths.DriveUser);
        indexText = IndexFileText();
        LogCheck(std::string(kOverlayLog) + "301");
        KeepLineTable();
    }

    Words.LoadType_s.clear();
    VeltLoad();
    bool chosen = !Paths.DataFileName.empty();
    if (chosen) {
        VeltCalc(0);
        // The name is tested again because an empty DataFileName after VeltCalc also counts as no
        // sounding chosen.
        chosen = !Paths.DataFileName.empty();
    }
    if (chosen) {
        Menus().Disable("mnuAnalyze");
        Menus().Disable("mnuPrintData");
        Menus().Enable("mnuRefreshed");
        HideProcessPanel();
        // Counted down once the sounding is loaded and calculated, as the new value selects its
        // title, colour, work file and parcel slot. At 4 the caption offers 3 more; at 1 the entry
        // is disabled.
        --w.OverlaysLeft;
        if (w.OverlaysLeft > 1) {
            Menus()["mnuOverlay"].caption =
                "Overlay Multiple Soundings (" + vb::Str(w.OverlaysLeft - 1) + " more )";
        } else {
            Menus().Disable("mnuOverlay");
        }
        Overlays.OverlayTitles(w.OverlaysLeft) = Snd.VELTNAME + " // " + Snd.VELTINFO;
        c.OverlayColorIndex = OverlayColor(w.OverlaysLeft);
        // Slots run opposite to the overlay numbers: overlay 4 goes to slot 2, overlay 1 to slot
        // 5.
        StoreParcelSlot(static_cast<std::size_t>(6 - w.OverlaysLeft));
        Overlays.OverlayFirst = w.OverlaysLeft;
        PlotState.OverlayDrawing = -1;
        PlotSounding(c.OverlayColorIndex, -1, "", 1, 0);
        PlotState.OverlayDrawing = 0;
        OverlayPrint();
        PrintUnits();
        SaveQuick(("Overlay" + std::to_string(w.OverlaysLeft) + ".dat").c_str());
    }

    names.PutBack();
    Cfg.StabilityBars = keptBars;
    Cfg.AnalysesBox = c.KeptAnalysesBox;
    HideProcessPanel();
    SoundingTitle();
    SetMainWindowPointer(platform::kDefaultPointer);
    // The index of the file shown is back before Refresh reads its sounding again from it.
    if (names.NumVelts > 1) {
        LogCheck(std::string(kOverlayLog) + "800");
        PutMultiFileBack(names.NumVelts, indexText);
        LogCheck(std::string(kOverlayLog) + "801");
    }
    // If no overlay was ever added, the bare base drawing gives way to a refresh. With earlier
    // overlays present, a cancelled load leaves the picture standing.
    if (!chosen && w.OverlaysLeft == 5) RefreshCommand();
    Words.LoadType_s.clear();
    c.OverlayColorIndex = -1;
    c.OverlayBase = 0;
}

// The levels of a comparison's work file, for the page's temperature range.
void AddFitLevels(const char* file) {
    // LoadRAWquick overwrites Snd, so the caller has to keep its own copy. Levels are appended to
    // FitAlso, which lets two calls in a row collect both soundings; putBack in PrintComparison
    // empties it.
    LoadRAWquick(file);
    for (long i = 1; i <= Snd.PresLvl; ++i) PlotState.FitAlso.push_back({Snd.PRS(i), Snd.TMP(i), Snd.DPT(i)});
}

// Both title lines after the diagram's left, in one type that keeps them on their rows above it
// and ends them before the height scale's "KM", which stands inside the diagram's right edge on
// the comparison (an opaque line over it would blank it).
void PrintTitleLines(const std::string& first, const std::string& second) {
    // The width is measured in FontArialD before the type changes; without a height scale nothing
    // is reserved. FitPrintedType gets both lines, so that one type suits the longer, and 110, the
    // distance between rows 40 and 150.
    Fontz(FontArialD);
    const double heading = Cfg.HeightScale != 0 ? PrintSizer("KM  ").Width : 0;
    Fontz(Fonts.FontCourier6);
    const double room = std::min(Layout.DiagWidth, Layout.DiagFrameWidth) - heading;
    FitPrintedType({{first, room}, {second, room}}, 110);
    Prints(Layout.DiagLeft, 40, first, 12);
    Prints(Layout.DiagLeft, 150, second, 1);
}

// Prints from the two work files that CompareSounding wrote, so it needs a finished comparison.
void PrintComparison() {
    WHATSUB("PrintComparison");
    const KeptNames names;
    const KeptOptions kept;
    const std::string keptFormat = Load.FileFormat, keptForm = Snd.DataForm_s;
    // The error return, the exception path and the normal end all go through this. The members of
    // kept that it leaves out, AutoMBSelect, StormMode and CursorGrid, are not changed in this
    // function.
    auto putBack = [&] {
        PlotState.FitAlso.clear();
        PlotState.CompareFirst = 0;
        PlotState.CompareSecond = 0;
        names.PutBack();
        Load.FileFormat = keptFormat;
        Snd.DataForm_s = keptForm;
        Cfg.StabilityBars = kept.StabilityBars;
        Cfg.AnalysesBox = kept.AnalysesBox;
        Cfg.WindPlotsBox = kept.WindPlotsBox;
        Cfg.HodoLocation_s = kept.HodoLocation;
        Sys.CursorData = kept.CursorData;
        Words.LoadType_s.clear();
    };
    Words.LoadType_s = "ORIGINAL";
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "RAW";
    Cfg.StabilityBars = Cfg.AnalysesBox = Cfg.WindPlotsBox = 0;
    Sys.CursorData = 0;
    Cfg.HodoLocation_s = "Right";
    PlotState.CompareFirst = -1;
    try {
        // The page's temperature range is fitted to both soundings: the screen's range is the
        // first one's, in which the second may not fit.
        {
            // The two fit loads overwrite Snd, so the sounding shown is copied first and put back
            // before Graph runs.
            const CurrentSounding shown = Snd;
            AddFitLevels(kCompareFirstFile);
            AddFitLevels(kCompareSecondFile);
            Snd = shown;
        }
        Graph("");
        if (Words.MSG == "error") {
            putBack();
            return;
        }
        LoadRAWquick(kCompareFirstFile);
        VeltCalc(0);
        PlotInColour(12);
        AnalysisBox();
        // The next LoadRAWquick replaces these names, so the first line is built now and held
        // until both lines can be fitted and printed together.
        const std::string first = "#1 - " + Snd.VELTNAME + " // " + Snd.VELTINFO;
        PlotState.CompareSecond = -1;
        LoadRAWquick(kCompareSecondFile);
        PrintTitleLines(first, "#2 - " + Snd.VELTNAME + " // " + Snd.VELTINFO);
        Fontz(Fonts.FontCourier5);
        VeltCalc(0);
        PlotState.CompareFirst = 0;
        PlotInColour(1);
        AnalysisBox();
        if (Cfg.PlotHodo == -1 && DiagramLayers.HodoPlot) DiagramLayers.HodoPlot("");
        PlotState.CompareSecond = 0;
        // Sounding #1 is the current one again.
        LoadRAWquick(kCompareFirstFile);
        VeltCalc(0);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
}

// Redraws the overlay picture from the numbered work files, base first as on the screen: with
// OverlaysLeft at 3 the loop reads 5, 4 and 3. Titles are refilled as the files load, so
// OverlayPrint comes after the loop.
void PrintOverlays() {
    WHATSUB("PrintOverlays");
    const KeptNames names;
    const int16_t main = Cfg.ThermoMain, cape = Cfg.ThermoCAPE, fog = Cfg.ThermoFog;
    const int16_t lowest = MainWin.OverlaysLeft;
    auto putBack = [&] {
        PlotState.OverlayDrawing = 0;
        names.PutBack();
        Cfg.ThermoMain = main;
        Cfg.ThermoCAPE = cape;
        Cfg.ThermoFog = fog;
    };
    Cfg.ThermoMain = Cfg.ThermoCAPE = Cfg.ThermoFog = 0;
    try {
        Graph("");
        // The diagram build puts the lowest slot back to 5.
        Overlays.OverlayFirst = lowest;
        if (Words.MSG == "error") {
            putBack();
            return;
        }
        for (int n = 5; n >= lowest; --n) {
            LoadRAWquick("Overlay" + std::to_string(n) + ".dat");
            Overlays.OverlayTitles(n) = Snd.VELTNAME + " // " + Snd.VELTINFO;
            PlotState.OverlayDrawing = -1;
            PlotSounding(OverlayColor(static_cast<int16_t>(n)), -1, "", 1, 0);
            PlotState.OverlayDrawing = 0;
        }
        OverlayPrint();
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
}

}  // namespace velt
