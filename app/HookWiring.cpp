#include "app/HookWiring.h"

#include <string>

#include "analysis/AlertCheck.h"
#include "analysis/AnalysisHooks.h"
#include "analysis/VeltCalc.h"
#include "app/startup/ProgramConstants.h"
#include "app/startup/StationList.h"
#include "app/startup/WorkFiles.h"
#include "automation/internet/InternetState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/Monitors.h"
#include "core/ScreenMetrics.h"
#include "core/settings/BatchSnapshot.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/FontPalette.h"
#include "core/CoreHooks.h"
#include "core/DiagnosticLog.h"
#include "core/RuntimeError.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/CodedInstall.h"
#include "decoders/NationalDecoders.h"
#include "decoders/RadiometerDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/LoadCsv.h"
#include "decoders/ModelDecoders.h"
#include "decoders/DecoderFind.h"
#include "decoders/ServiceDecoders.h"
#include "diagram/AnalysisBox.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HazardColumn.h"
#include "diagram/HodoPlot.h"
#include "diagram/LayerBands.h"
#include "diagram/LevelLines.h"
#include "diagram/TraceLines.h"
#include "diagram/WindComponents.h"
#include "mainwindow/HodographView.h"
#include "diagram/Graph.h"
#include "diagram/ProgressText.h"
#include "diagram/StabilityBar.h"
#include "diagram/WindSpeedBar.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ToolCommands.h"
#include "core/DiagramLayout.h"
#include "output/export/AdvancedExport.h"
#include "output/listings/LevelFinder.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/LiveAppend.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionSoundingViews.h"
#include "formats/BufrReader.h"
#include "formats/GribDriver.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfRead.h"
#include "formats/HaloLidar.h"
#include "formats/LidarDisplay.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/BatchLoadOptions.h"
#include "xsection/SectionWindowFlow.h"
#include "formats/NetCdfState.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "core/settings/HodographSettings.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/MergeCommands.h"
#include "tools/diagram/DiagramOptionRules.h"
#include "sounding/CoreHookInstall.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingHooks.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ParameterScales.h"
#include "tools/maps/GridGeneration.h"
#include "tools/maps/GridSounding.h"
#include "tools/maps/StationMap.h"

namespace velt {

namespace {

// A live radiometer section reads each scan of the newest level-2 file with the scan decoder,
// from the lines the live search's listing kept. A timed cycle has nobody to answer a box: the
// decoder runs without its data checks, and whatever way a scan fails, it ends as the refusal
// the section expects (MSG "RDX_error") with no ErrorMSG left to stop the cycle.
void InstallLiveScanDecoder() {
    LiveScans.LoadRadiometricScans = [] {
        struct Quiet {
            int16_t kept = Modes.NoDataChecks;
            Quiet() { Modes.NoDataChecks = -1; }
            ~Quiet() { Modes.NoDataChecks = kept; }
        };
        bool failed = false;
        {
            Quiet quiet;
            try {
                LoadRadiometricScans();
            } catch (const vb::RuntimeError& e) {
                // A record too short for its heights: this scan is refused, the others still read.
                LogWrite("LiveScans:LoadRadiometricScans  scan " + vb::CStr(Index.SoundingNum) + ": " + e.what());
                failed = true;
            }
        }
        if (failed || Words.ErrorMSG == "error" || Words.MSG == "RDX_error") {
            Words.ErrorMSG.clear();
            Words.MSG = "RDX_error";
        }
    };
}

// The load's common end tells the analysis that the load is over; the raw data files the load
// does not know go to the recognition cascade of the decoders; a long listing greys the main
// window's top menus while it runs; the refit before a new analysis goes to the decoders.
void InstallLoadHooks() {
    // A new sounding also ends the Soundingram's keeping of the soundings it held.
    SoundingHooks.ForgetShortenedRun = [] {
        ForgetShortenedRun();
        GramWin.GramKeepData = 0;
    };
    InstallRawFinders();
    InstallArchiveDecoders();
    InstallNationalDecoders();
    LoadHooks.MenusOff = MenusOff;
    LoadHooks.MenusOn = MenusOn;
    InstallCsvReader();
    bufr::InstallBufrReader();
    // GRIB files are scanned into the grid matrix; the map then has the reader fetch its points.
    grib::InstallGribReader();
    InstallServiceDecoders();
    InstallBulletinDecoders();
    InstallRadiosondeDecoders();
    InstallLiveScanDecoder();
    // netCDF and HDF5 files are read through their dump utilities; the grid map owns where a
    // netCDF read goes on, and a new GRIB grid of the main window opens it too.
    InstallNetCdfReaders();
    GridMapHooks.Generator = gridmap::Generator;
    GridMapHooks.ShowGridMap = gridmap::OpenGridMap;
    CommandWindows.WorldMap = gridmap::OpenGridMapForSounding;
    // The create-section dialog's Add on a GRIB file: a sounding made on the map names the grid
    // file as its source.
    XDialogLinks.GridMap = [] {
        GridRoad.MapCaller = "CrossSectionX";
        gridmap::OpenGridMap();
        if (Words.MSG != "NewGRIB" || Paths.DataFileName.empty()) return false;
        Load.SourceKind = GridRoad.GridKind_s;
        Load.SourceFileName = GridRoad.LastGridFile;
        Load.SourceDrive = GridRoad.LastGridFolder;
        return true;
    };
    CommandWindows.ReturnToGridSource = [] { return static_cast<int>(gridmap::ReturnToGridSource()); };
    // HALO lidar files, recognised after the raw-data tests by their header and body.
    InstallHaloReaders();
    // The lidar window's end of the run, the program options' redraw request and the section
    // window's take-over.
    LidarLinks.EndProgram = [] {
        // A DOPPLER command line is one run: the system settings go back to what the file held
        // before it.
        PutBackStoredSystemSettings();
        if (MainView.SecurityChecker) MainView.SecurityChecker();
        if (MainView.EndProgram) MainView.EndProgram();
    };
    LidarLinks.TakeRedrawRequest = [] { return std::exchange(FileCmd.OptionsChanged, int16_t{0}) == -1; };
    LidarLinks.TakeWindowSwitch = [] { return std::exchange(XWin.WindowSwitch, int16_t{0}) == -1; };
    // The lidar batch saves its pictures as the section batch does.
    SectionBatchImage = [] {
        GetBatchImage(kTimeSectionBatch);
        const BatchImageState& b = BatchImage;
        LidarBatchImage l;
        l.Type = b.BatchImageType;
        l.Folder = b.BatchImageFolder;
        if (!b.BatchImageName.empty()) l.Name = b.BatchImageName;
        l.Upload = b.BatchImageUpload != 0;
        return l;
    };
    InstallResearchDecoders();
    InstallModelDecoders();
    // The choice of a sounding on the station map: the road without a display, unless the
    // program's windows, installed before the start-up wires its hooks, put the map window there.
    if (!LoadHooks.WorldLoad) InstallStationMap();
    // Before a new analysis the sounding is fitted to its source again: the formats that leave
    // a quick-reload copy get their decoded levels back.
    ReFitData = RefitArchiveSounding;
}

// The long analysis searches show their progress on the diagram; the interactive mixing has
// the diagram rebuilt.
void InstallAnalysisHooks() {
    AnalysisHooks.ProgressShown = DiagramProgressShown;
    AnalysisHooks.ProgressBox = DrawProgressBox;
    AnalysisHooks.InflowProgress = DrawInflowProgress;
    AnalysisHooks.ProgressOver = ClearDiagramProgress;
    AnalysisHooks.RebuildDiagram = RebuildDiagram;
}

// The main window removes the work files when the program ends; the start-up owns their list.
void InstallMainWindowHooks() {
    InstallHodographView();
    InstallFrontAnalysis();
    MainView.SecurityChecker = SecurityChecker;
    // The station list is checked again after the user edited it.
    CommandWindows.CheckStations = CheckVELTstn;
    // Screen Reset measures the screen again, as the start window did.
    MainView.ResolutionFind = [] {
        ResolutionFind();
        if (MainView.FitToWindowSize) MainView.FitToWindowSize();
        SetFonts();
    };
    // The open command counts the alert rules the new sounding meets.
    Alerts.AlertCheck = [] {
        AlertCheck();
        return static_cast<int>(AlertResults.AlertsMet);
    };
    // The composite merge reads the section window's system settings before the create dialog
    // places itself, and writes them back after a merge.
    MergeWindows.GetCrossSectionSys = GetCrossSectionSys;
    MergeWindows.SaveCrossSectionSys = SaveCrossSectionSys;
}

// The bands, level lines and wind profiles the build draws from the analysis results.
void InstallDerivedLayers() {
    DiagramLayers.Overlap = Overlap;
    DiagramLayers.PlotInversions = [](int pass) {
        float rightEnd = 0;
        PlotInversions(static_cast<int16_t>(pass), rightEnd);
    };
    DiagramLayers.PlotFrontLayer = [](int pass) { PlotFrontLayer(static_cast<int16_t>(pass)); };
    DiagramLayers.PlotFogs = [](int pass) { PlotFogs(static_cast<int16_t>(pass)); };
    DiagramLayers.PlotTropoLines = PlotTropoLines;
    DiagramLayers.PlotFreezingLine = PlotFreezingLine;
    DiagramLayers.PlotMixingLevel = [](int which) { PlotMixingLevel(static_cast<int16_t>(which)); };
    DiagramLayers.PlotHeightCorrLine = PlotHeightCorrLine;
    DiagramLayers.PlotContrailLine = PlotContrailLine;
    DiagramLayers.VwindPlot = [](double halfWidth) {
        int16_t base = 0;
        VwindPlot(halfWidth, base);
    };
    DiagramLayers.VwindProfiles = [](double left, double right) {
        int16_t centre = 0;
        VwindProfiles(left, right, centre);
        return static_cast<double>(centre);
    };
    DiagramLayers.WindLegendPix = WindLegendPix;
    // The tool strip's wall width, the hazard column and the replay of the listed analyses.
    DiagramLayers.WallToolCalc = WallToolCalc;
    DiagramLayers.PlotHazards = [] {
        float waveRight = 0;
        PlotHazards(waveRight);
    };
    DiagramLayers.BossPlot = BossPlot;
}

// The layers the diagram draws of its own beside the frame.
void InstallDiagramLayers() {
    DiagramLayers.StabilityBar4 = StabilityBar4;
    DiagramLayers.ThermoData = ThermoData;
    StabilityBarSettings.WindSpeedBar = WindSpeedBar;
    DiagramLayers.HodoPlot = HodoPlot;
    DiagramLayers.HodoSideBoxes = HodoSideBoxes;
    InstallDerivedLayers();
}

// The Analyze toolbar's three hosts: the main window, the cross-section's wide skew-T and a
// Custom View panel. The Custom View's entries are installed with its window, before the
// start-up runs this: they are kept, and only a run without the view gets ones that do nothing.
void InstallToolbarHosts() {
    ToolbarHosts.Grapher = [] { Grapher(false); };
    ToolbarHosts.WideSkewTplot = [](int mode) {
        if (XInputLinks.WideSkewTplot) XInputLinks.WideSkewTplot(mode);
    };
    if (!ToolbarHosts.ViewSounding.installed()) ToolbarHosts.ViewSounding = [](int) {};
    ToolbarHosts.MainProgramOptions = [] {
        FileCmd.ToolbarTab = Tool.OptionsTab;
        ProgramOptionsCommand();
    };
    ToolbarHosts.SectionProgramOptions = [] { section::mnuProgram_Click(); };
    if (!ToolbarHosts.FusionProgramOptions.installed()) ToolbarHosts.FusionProgramOptions = [] {};
    ToolbarHosts.EnableMenu = [](const std::string& item, bool on) {
        MainView.Menus.Enable(item, on);
        if (MainView.Apply) MainView.Apply();
    };
    ToolbarHosts.MenuChecked = [](const std::string& item) {
        return MainView.Menus.has(item) && MainView.Menus.Checked(item);
    };
    ToolbarHosts.HodoPlot = [] { HodoPlot(""); };
    ToolbarHosts.OptionWindow = [](const std::string& form) {
        FileCmd.OptionsChanged = 0;
        const auto it = CommandWindows.Dialogs.find(form);
        if (form == "Diagram") {
            // The toolbar's right clicks ask for the tab of its traces.
            if (Tool.OptionsPage > 0) DiagramWin.DiagramLastTab = Tool.OptionsPage;
            if (!CommandWindows.Diagram) {
                NotInThisVersion("Sounding Diagram Options ");
                return false;
            }
            CommandWindows.Diagram();
        } else if (it != CommandWindows.Dialogs.end() && it->second) {
            it->second();
        } else {
            NotInThisVersion(form);
            return false;
        }
        const bool changed = FileCmd.OptionsChanged == -1;
        FileCmd.OptionsChanged = 0;
        return changed;
    };
    // The profile style dialog is the section's interval dialog in its "Meteo" mode. That
    // dialog keeps its ozone choice in the section's store, which is lent to it meanwhile; the
    // choice counts only when the dialog reports a change (Cancel and Esc leave it).
    ToolbarHosts.IntervalSet = [](ProfileStyleWords& p) {
        IntervalDialogWords w;
        w.Name = p.Name;
        w.Unit = "Meteo";
        w.Color = p.Color;
        w.Thickness = p.Width;
        // The main window swallows the focus event that the dialog's closing brings.
        if (Tool.SkipNextGotFocus) MainWin.SkipFocusToolbar = -1;
        const std::string sectionOzone = XStore.OzoneUnit_s;
        XStore.OzoneUnit_s = p.OzoneUnit;
        XIntervalSet(w);
        if (w.ChangeMark > 0) p.OzoneUnit = XStore.OzoneUnit_s;
        XStore.OzoneUnit_s = sectionOzone;
        if (Words.MSG == "Cancel") Words.MSG.clear();
        p.Color = w.Color;
        p.Width = w.Thickness;
        p.ChangeMark = w.ChangeMark;
    };
    // The profile graphs of the toolbar take their axis from the Soundingram's scaling pass,
    // which works on the Soundingram's own profile lists: those and its settings are lent
    // for the call and given back, so an open Soundingram keeps its display.
    ToolbarHosts.ProfileAxis = [](const vb::Array<float>& values, const vb::Array<double>& pressures, double left,
                                  double right) {
        const SoundingramState keptState = GramNow;
        const SoundingramSettings keptSettings = Gram;
        const int16_t keptMode = Modes.SoundingramMode;
        SoundingramState& g = GramNow;
        g.GramValues = values;
        g.GramLevels = pressures;
        g.SideBoxLeft = left;
        g.SideBoxRight = right;
        Modes.SoundingramMode = 0;
        if (Gram.GramSoundings == -1) Gram.GramSoundings = 1;  // the scanner's pass would draw
        gram::GridGData(1);
        ProfileScale s;
        s.XScale = static_cast<float>(g.Side.XScale);
        s.Min = static_cast<float>(g.Side.min);
        s.Max = static_cast<float>(g.Side.max);
        s.MinorCount = static_cast<float>(g.Side.MinorCount);
        s.MinorStep = static_cast<float>(g.Side.MinorStep);
        s.MinorXScale = s.XScale;
        s.MajorCount = static_cast<float>(g.MajorCount);
        s.MajorSpacing = static_cast<float>(g.MajorSpacing);
        s.MajorStep = static_cast<float>(g.Side.MajorStep);
        GramNow = keptState;
        Gram = keptSettings;
        Modes.SoundingramMode = keptMode;
        return s;
    };
    ToolbarHosts.Duct = [](long a, long b, const std::string& mode) { return Duct(a, b, mode); };
    ToolbarHosts.PosiLineExit = [] { PosiLineExit(); };
    ToolbarHosts.Notes = [] {
        if (!CommandWindows.Notes) throw HookMissing("CommandWindows.Notes");
        CommandWindows.Notes();
    };
    // The icing readout under the main window's diagram: the toolbar draws it, the main
    // window's pointer tracking and click make it a hot spot.
    ToolbarHosts.SetIceReadoutOn = [](int16_t on) { Hot.Words.IceLegendOn = on; };
    ToolbarHosts.IceReadoutHover = [] { return Hot.Words.IceHot; };
    Hot.Words.HotIce = [] { HotIce(Hot.Words.A_s, Hot.Words.IceHot); };
    ToolbarHosts.FrontOptions = [] {
        const int16_t kept = MainWin.HodoFrontMode;
        MainWin.HodoFrontMode = -1;
        Hodo.HodoOptionsTab = 5;
        if (CommandWindows.Hodogram) {
            CommandWindows.Hodogram();
        } else {
            NotInThisVersion("Hodogram");
        }
        MainWin.HodoFrontMode = kept;
    };
    // The toolbar's procedures that the landed windows call.
    CompareWindows.RedrawAnalyses = RedrawAnalyses;
    // The Lift command draws each compared parcel with the toolbar's parcel trace.
    CompareWindows.Trace = Trace;
    ToolWindows.EraseBoxes = [] { EraseBoxes(0); };
    ToolWindows.SigLevels = SigLevels;
    Readout.ShowToolbar = ShowToolbarAfterRelease;
    // The wide skew-T's "Analyze_Sounding": the toolbar modal over the cross-section window.
    XViewLinks.ToolSkewT = [] {
        Tool.ToolbarTop = XViews.ToolTop;
        Tool.ToolbarLeft = XViews.ToolLeft;
        if (ToolbarWindow.Unload) ToolbarWindow.Unload();
        Tool.RebuildOnActivate = -1;
        Tool.HostNotSounding = Tool.HostCrossSection = -1;
        Layout.ColumnWidth = 700;
        if (!ToolbarWindow.Show) throw HookMissing("ToolbarWindow.Show");
        ToolbarWindow.Show(true);
        Tool.HostNotSounding = Tool.HostCrossSection = 0;
    };
}

// A time-height batch export with its upload option: the transfer window sends the file with
// the logon settings of kind "BatchXXdata".
void InstallExportUpload() {
    xport::ExportUpload.UploadExport = [](const std::string& path) {
        Net.FTPkind = "BatchXXdata";
        Net.ModeMSG = "Upload";
        Net.F_s = path;
        platform::Forms::Show("FTPing", true);
    };
}

// The Time-Height Diagram Batch-Load Options window's FTP logon and export settings.
void InstallBatchLoadWindows() {
    BatchLoadWindows.FtpSettings = [](const std::string& kind) {
        Net.FTPkind = kind;
        platform::Forms::Show("FTPform", true);
    };
    BatchLoadWindows.ExportSettings = [] {
        // The time-height batch keeps export settings of its own.
        xport::XW.ExportFileInfix = "X";
        struct Restore {
            ~Restore() { xport::XW.ExportFileInfix.clear(); }
        } restore;
        platform::Forms::Show("ExportList", true);
    };
    BatchLoadWindows.UploadImage = [](const std::string& path) {
        Net.FTPkind = "BatchXXimage";
        Net.ModeMSG = "Upload";
        Net.F_s = path;
        platform::Forms::Show("FTPing", true);
    };
}

}  // namespace

void InstallHooks() {
    InstallExportUpload();
    InstallBatchLoadWindows();
    InstallSoundingCoreHooks();
    InstallLoadHooks();
    InstallAnalysisHooks();
    InstallCodedDecoding();
    InstallMainWindowHooks();
    InstallDiagramLayers();
    InstallToolbarHosts();
}

}  // namespace velt
