// The comparison of two hodographs in the main window's hodograph view: the loaded sounding's
// hodograph, winds and storm-motion marks in light red, a second sounding's in light blue,
// each with its title and its own storm-motion box. The picture stays until Refresh.
#include "analysis/HodoGeometry.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/PlotLayers.h"
#include "diagram/StormMotionBox.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/ScreenPointer.h"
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

constexpr long kFirst = 12;   // light red
constexpr long kSecond = 9;   // light blue

void Box(double x1, double y1, double x2, double y2) { Lines(x1, y1, x2, y2, Draw.BackColorNum, 2); }

// The wind plot beside the panel, up to the hodograph's top pressure, in the hodograph view's
// own wind column (the second plot beside it): the diagram's layout may have put its column
// elsewhere, far right with the wide Analyses Box.
void WindPlot(long colour, float wholeTop) {
    Cfg.MBLimit = Hodo.HodoMBLimit;
    const double keptX = WindColumn.WindX;
    WindColumn.WindX = HodoView.WindBarbX;
    PlotWinds(colour, 0);
    WindColumn.WindX = keptX;
    Cfg.MBLimit = wholeTop;
}

}  // namespace

void CompareHodos() {
    WHATSUB("CompareHodos");
    CompareState& c = Comparing;
    MainWindowState& w = MainWin;
    // The top is kept as a whole number (halves to the even one) and comes back so.
    const float m = static_cast<float>(vb::CInt(Cfg.MBLimit));
    const bool multi = Index.NumVelts >= 2;
    if (multi) {
        KeepForRefresh();
        KeepLineTable();
    }
    if (w.OverlaysLeft != 5) return;

    SetMainWindowPointer(platform::kBusyPointer);
    if (w.Hodogram3DOn) {
        w.Hodogram3DOn = 0;
        HodoRedraw();
    }
    const std::string keptName = Snd.VELTNAME, keptDrive = Paths.DriveD, keptInfo = Snd.VELTINFO;
    const long keptCount = Index.NumVelts;
    const std::string keptBinKind = Load.SourceKind, keptBinFile = Load.SourceFileName, keptBinDrive = Load.SourceDrive;
    const int16_t bars = Cfg.StabilityBars, box = Cfg.AnalysesBox, winds = Cfg.WindPlotsBox;
    const std::string location = Cfg.HodoLocation_s, storm = Snd.StormMode;
    const int16_t autoTop = Cfg.AutoMBSelect;
    Cfg.StabilityBars = Cfg.AnalysesBox = Cfg.WindPlotsBox = 0;
    Cfg.HodoLocation_s = "Right";
    Cfg.AutoMBSelect = 0;
    Snd.StormMode = "AUTO";
    HodoView.CompareFlag = -1;  // the points keep the colour they are given

    // The first sounding.
    float fraction = 0;
    int16_t vanish = 0;
    HodoPoints(kFirst, 0, 0, fraction, vanish);
    WindPlot(kFirst, m);
    HodoStormMarks(kFirst);
    const HodoGeometryState& g = HodoGeo;
    Box(0, 0, g.HodoBoxRight + 50, g.HodoBoxTop - 10);
    Box(0, 0, g.HodoBoxLeft - 10, 4650);
    Box(0, g.HodoBoxBottom + 10, g.HodoBoxRight + 50, 4680);
    // What the hodograph display drew beside its hodograph can reach further right than these
    // margins, up to the pressure scale (its method line and legend, the cursor box): the strip
    // up to the scale's line goes too. The scales are drawn again over it and over the first
    // wind plot, in their own type, as the display draws them over its plot: the strip takes the
    // edge of the heights' heading, and the first plot stands over the heights' labels.
    {
        const platform::Font font = ScreenSurface().Font();
        Box(g.HodoBoxRight + 50, 0, HodoPressureScaleX(), 4680);
        HodoSideScales();
        Fontz(font);
    }
    Prints(100, 50, "#1 - " + Snd.VELTNAME + " // " + Snd.VELTINFO, kFirst);
    StormMotionBox(1);
    std::string indexText;
    if (multi) indexText = IndexFileText();

    // The second sounding, chosen by the user.
    Words.LoadType_s.clear();
    Index.NumVelts = 0;
    Modes.CompareMode = -1;
    VeltLoad();
    Modes.CompareMode = 0;
    const bool chosen = !Paths.DataFileName.empty();
    if (chosen) {
        VeltCalc(0);
        std::string second = kCompareSecondFile;
        SaveRAWquick(second);
        HodoStormMarks(kSecond);
        Modes.CompareMode = -1;
        HodoView.CompareFlag = -1;
        HodoView.HodoFrontMode = -1;
        HodoPlot("");
        Modes.CompareMode = 0;
        PlotState.CompareSecond = HodoView.CompareSecond = -1;
        WindPlot(kSecond, m);
        Modes.CompareMode = -1;
        PlotState.CompareSecond = HodoView.CompareSecond = 0;
        Prints(100, 200, "#2 - " + Snd.VELTNAME + " // " + Snd.VELTINFO, kSecond);
        // The frontal mark stays for as long as the comparison is shown (no cursor read-outs or
        // marks over the still picture), but the box would draw nothing under it: the second
        // sounding's column, storm vector and arrow are drawn without it.
        HodoView.HodoFrontMode = 0;
        StormMotionBox(2);
        HodoView.HodoFrontMode = -1;
        Box(g.HodoBoxRight - 100, g.HodoBoxTop, g.HodoBoxRight, g.HodoBoxTop + 100);
        ScreenSurface().SetDrawWidth(2);
        Lines(g.HodoBoxLeft, g.HodoBoxTop, g.HodoBoxRight, g.HodoBoxTop, Draw.ForeColorNum, 0);
        Linex(g.HodoBoxRight, g.HodoBoxBottom, Draw.ForeColorNum);
        ScreenSurface().SetDrawWidth(Pgm.ThickLines + 1);
        c.ComparisonShown = -1;
    }

    Snd.VELTNAME = keptName;
    Paths.DriveD = keptDrive;
    Snd.VELTINFO = keptInfo;
    Index.NumVelts = keptCount;
    SetMainWindowPointer(platform::kDefaultPointer);
    Cfg.StabilityBars = bars;
    Cfg.AnalysesBox = box;
    Cfg.WindPlotsBox = winds;
    Cfg.HodoLocation_s = location;
    Cfg.AutoMBSelect = autoTop;
    Snd.StormMode = storm;
    Load.SourceKind = keptBinKind;
    Load.SourceFileName = keptBinFile;
    Load.SourceDrive = keptBinDrive;
    Cfg.MBLimit = m;
    if (keptCount > 1) PutMultiFileBack(keptCount, indexText);
    if (!chosen) {
        // The first sounding comes back read again, as after a comparison of diagrams: the load
        // that asked for the second one listed its file into an emptied sounding. Its hodograph
        // is drawn alone: there is no second one to draw beside it.
        HodoView.CompareFlag = 0;
        Modes.CompareMode = -1;
        RefreshCommand();
        Modes.CompareMode = 0;
        return;
    }
    HideProcessPanel();
    SoundingTitle();
    CompareItemsOff();
    MenuModel& menus = MainView.Menus;
    for (const char* n : {"mnuPrint", "mnuNew", "mnuDownload", "mnuTimer"})
        if (menus.has(n)) menus.Disable(n);
    if (MainView.Apply) MainView.Apply();
    Words.LoadType_s.clear();
    HodoView.CompareFlag = 0;
}

}  // namespace velt
