#include "mainwindow/FileCommands.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>
#include <sstream>

#include "analysis/AlertCheck.h"
#include "analysis/EngineState.h"
#include "analysis/MaxTempForecast.h"
#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoState.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/MainWindowState.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/FrontButtons.h"
#include "mainwindow/LayerAnalyzer.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/RecentFiles.h"
#include "mainwindow/Sequencer.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/OutputFileNames.h"
#include "sounding/EncoderFlags.h"
#include "sounding/ImageSave.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace st = platform::style;

namespace {

MenuModel& Menus() { return MainView.Menus; }
bool Checked(const char* item) { return MainView.Menus.has(item) && MainView.Menus.Checked(item); }
std::string Caption(const char* item) {
    return MainView.Menus.has(item) ? MainView.Menus.at(item).caption : std::string(item);
}
bool SoundingLoaded() { return !Snd.VELTNAME.empty(); }
std::string Crlf2() { return std::string(vb::CrLf2); }

void Run(const char* item) {
    if (MainView.RunCommand) MainView.RunCommand(item);
}

// A window of another part: the installed one, or the notice that it is not there yet.
bool Window(const std::function<void()>& window, const std::string& caption) {
    if (window) {
        window();
        return true;
    }
    NotInThisVersion(caption);
    return false;
}

// The window's short notice: the text and the title go through the shared words it reads.
void Notice(const std::string& text, const std::string& title) {
    Words.MSG = text;
    Words.MsgTitle = title;
    InfoBoxx();
}

void HodoRedraw() {
    if (CommandWindows.HodoRedraw) {
        CommandWindows.HodoRedraw();
        return;
    }
    if (Checked("mnuHodograph")) Run("mnuHodograph");
    else if (Checked("mnuHodogram")) Run("mnuHodogram");
    else if (Checked("mnuHodoFront")) Run("mnuHodoFront");
}

// The frontal analysis's front lines on the hodograph: drawn again over themselves in the
// not-XOR pen they disappear; drawn in the copy pen they are back.
constexpr int kNotXorPen = 10, kCopyPen = 13;
bool FrontLinesShown() { return MainWin.FrontLinesShown != 0; }
void DrawFrontLines(bool erase) {
    if (!FrontAnalysis.PreFront) return;
    platform::Surface& s = DrawTarget();
    if (erase) {
        s.SetDrawMode(kNotXorPen);
        Words.OtherMSG = "preFront";
    }
    int16_t pick = HodoFront.FrontLayerPick;
    FrontAnalysis.PreFront(pick);
    if (erase) Words.OtherMSG.clear();
    s.SetDrawMode(kCopyPen);
}
// After a change of the frontal analysis's view: its front lines (and their listing) again.
void RedrawFrontLines(bool listing) {
    if (!FrontLinesShown() || !MainWin.HodoFrontMode) return;
    DrawFrontLines(false);
    if (listing) FrontListing(HodoFront.FrontLayerPick);
}

// The sounding the editors saved for plotting, loaded and analysed.
void EditorReload(bool windLevelsCount) {
    FileCmd.ReplotNeeded = 0;
    Display.BosX = 0;
    Words.LoadType_s = "EDITORS";
    // The editor saved the file under VELTNAME in DriveD: it is loaded without the open dialog.
    if (!Snd.VELTNAME.empty()) Start.LoadQueue = Snd.VELTNAME;
    MainWin.PresetFile = -1;
    DataAccess();
    FileCmd.ToolboxRebuild = -1;
    if (SoundingLoaded() && (Snd.PresLvl > 0 || (windLevelsCount && Snd.WindLvl > 0))) {
        std::string name = kInteractiveFile;
        SaveRAWquick(name);
        LoadOld();
    }
    if (Checked("mnuHodograph") || Checked("mnuHodogram")) HodoRedraw();
}

// After an editor: the side panels again over the sounding.
void AfterEditor() {
    if (FileCmd.ReplotNeeded) EditorReload(true);
    else FileCmd.ToolboxRebuild = 0;
    if ((Checked("mnuSounding") || MainWin.WxModeOn) && !Modes.TimerMode && !MainWin.DataErrorGiveUp &&
        SoundingLoaded())
        ReplayAnalyses();
}

// The re-analysis and redraw after an option dialog changed what the analysis uses.
void Reanalyse() {
    FileCmd.OptionsChanged = 0;
    if (SoundingLoaded()) PlaceProcessPanel();
    {
        const platform::BusyPointer busy;
        if (ReFitData) ReFitData();
        VeltCalc(0);
        Grapher(false);
        CursorSetup();
        HideProcessPanel();
    }
    SoundingTitle();
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name a sounding read from a binary file is offered under: the data file's stem with the
// ending of the format written, so that the binary file is never proposed for replacing by
// another format's text.
std::string BinarySourceSaveName(const std::string& ending) {
    const std::string& name = Load.SourceFileName;
    const std::size_t dot = name.find_last_of('.');
    return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + "." + ending;
}

// The editor's Save As without an editor: the text of the selected sounding, as it was read,
// under a name the user chooses.
void SaveSourceText() {
    platform::FileDialogRequest request;
    request.title = "Save As";
    request.filter = "*.*|*.*|*.txt|*.txt|*.dat|*.dat|*.csv|*.csv";
    request.initialFolder = Paths.DriveD;
    request.fileName = Snd.VELTNAME;
    const auto chosen = platform::CurrentPrompts().SaveFile(request);
    if (!chosen || chosen->empty()) {
        Words.MSG = "Cancel";
        return;
    }
    const std::string source = Paths.DriveUser + std::string(kRetrieveFileName);
    std::error_code ec;
    std::filesystem::copy_file(source, *chosen, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        platform::CurrentPrompts().MsgBox("The sounding could not be saved to the file: '" + *chosen + "'",
                                          st::Exclamation, "Data save problem");
        Words.MSG = "Cancel";
        return;
    }
    Paths.DriveD = FolderOf(*chosen);
    Snd.VELTNAME = NameOf(*chosen);
    Paths.DataFileName = *chosen;
    Paths.DriveFileName = *chosen;
    ForgetBinarySource();
    Words.MSG.clear();
    MakeRecentFiles(*chosen);
}

}  // namespace

// ---- Edit menu ------------------------------------------------------------------------------------

void EditSourceData() {
    MainWindowState& w = MainWin;
    WHATSUB("mnuEditData");
    const std::string keptFolder = Paths.DriveD, keptName = Snd.VELTNAME, keptPath = Paths.DriveD + Snd.VELTNAME;
    // An encoder hands its text to the editor while its window is open; the sounding it was
    // made from stays loaded.
    const EncoderRunFlags& e = Encoders;
    const bool encoder = e.WMOPending || e.CSVPending || e.BUFKITPending || e.GSDPending || e.STANAGPending;
    const bool preview = e.WMOPending ? e.WMOPreview != 0 : Sys.PreviewBeforeSave != 0;
    const bool binary = !Load.SourceFileName.empty();
    bool cancelled = false;
    if (encoder && !preview) {
        // Saved at once, through the editor's Save As, without showing the editor.
        if (!Window(CommandWindows.NotePadSaveAs, Caption("mnuEditData"))) Words.MSG = "Cancel";
        cancelled = Words.MSG == "Cancel";
    } else {
        if (binary) Paths.DriveD = Paths.DriveUser;
        if (!Window(CommandWindows.NotePad, Caption("mnuEditData"))) Words.MSG = "CancelNotePad";
        cancelled = Words.MSG == "CancelNotePad";
        if (binary) {
            Snd.VELTNAME = "DecodedBINARYfile.txt";
            Paths.DriveD = Paths.DriveUser;
        }
        if (cancelled || !encoder) Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
    }
    if (encoder && !cancelled) {
        FileCmd.ReplotNeeded = 0;
        Paths.DriveD = keptFolder;
        Snd.VELTNAME = keptName;
        Paths.DriveFileName = keptPath;
    }
    Words.MSG.clear();
    if (Paths.DriveFileName != keptPath) {
        w.NewSoundingUnsaved = 0;
        w.SoundingAltered = 0;
    }
    if (!w.FusionMode) {
        // The diagram's title names the file the sounding is in now, as the caption does.
        if (Paths.DriveFileName != keptPath)
            w.OverlayTitle = (binary ? Load.SourceFileName : Snd.VELTNAME) + " / " + RemoveBlankExtras_s(Snd.VELTINFO);
        AfterEditor();
        MainView.Caption = (binary ? Load.SourceFileName : Snd.VELTNAME) + "  --  " + RemoveBlankExtras_s(Snd.VELTINFO);
        SoundingTitle();
        CursorSetup();
        RedrawFrontLines(false);
    }
}

void EditEntireSourceFile() {
    Words.MSG = "EntireFile";
    EditSourceData();
}

void EditDecodedData() {
    MainWindowState& w = MainWin;
    WHATSUB("mnuEditFile");
    const std::string keptFolder = Paths.DriveD;
    if (!SoundingLoaded()) {
        ForgetBinarySource();
        ClearData();
        w.ZoomLevel = 0;
        for (auto* stack : {&w.ZoomTempMin, &w.ZoomTempMax, &w.ZoomMBlimit, &w.ZoomLBase}) stack->assign(1, std::nullopt);
    }
    const bool binary = !Load.SourceFileName.empty();
    const std::string keptName = Snd.VELTNAME, keptDrive = Paths.DriveD;
    if (binary) {
        Snd.VELTNAME = Load.SourceFileName;
        Paths.DriveD = Load.SourceDrive;
    }
    Window(CommandWindows.NoteRaw, Caption("mnuEditFile"));
    if (binary) {
        Snd.VELTNAME = keptName;
        Paths.DriveD = keptDrive;
    }
    if (FileCmd.ReplotNeeded) {
        EditorReload(true);
        if ((Checked("mnuSounding") || w.WxModeOn) && !Modes.TimerMode && !w.DataErrorGiveUp && SoundingLoaded())
            ReplayAnalyses();
    } else {
        FileCmd.ToolboxRebuild = 0;
    }
    SoundingTitle();
    CursorSetup();
    RedrawFrontLines(false);
    (void)keptFolder;
}

void EditStationFile() {
    Words.MSG = "VELT.STN";
    Window(CommandWindows.NotePad, Caption("mnuEditStation"));
    Words.MSG.clear();
    if (CommandWindows.CheckStations) CommandWindows.CheckStations();
}

void EditMountainFile() {
    WHATSUB("mnuEditMountain");
    if (!vb::FileExists(vb::ResolvePath(Paths.DriveP + "VELT.MTN"))) {
        platform::CurrentPrompts().MsgBox("The VELT.MTN data file could not be found." + Crlf2() +
                                              "Be sure it is located in program directory ...  " +
                                              Paths.DriveAllUsers + Crlf2() + "Or contact NIV for assistance.",
                                          st::Exclamation, "Mountain file error");
        return;
    }
    if (!Paths.ServerPC)
        platform::CurrentPrompts().MsgBox(
            "You do not have Administrative authority necessary to edit the Mountain parameter file.  You will be "
            "able to view it, but not change it." +
                Crlf2() +
                "To get this authority, close VELT, and then right-click on the VELT desktop icon, and then select "
                "'Run as administrator'." +
                Crlf2() + "Or ... you can edit the VELT.MTN file with any Text editor, such as " + std::string(TextEditorName) + ".",
            st::Information, "Authority limitation");
    Words.MSG = "VELT.MTN";
    Window(CommandWindows.NotePad, Caption("mnuEditMountain"));
    Words.MSG.clear();
    SoundingTitle();
    // The local-mountain options of the mountain-wave analysis are offered once the file has
    // been opened here; the path file keeps that for the next start.
    PathSys.MountainFileEdited = -1;
    SaveSys();
}

void ClearScreen() {
    MainWindowState& w = MainWin;
    WHATSUB("mnuClearScreen");
    HodoAnalOFF();
    PosiLineExit();
    if (w.SoundingAltered) {
        Words.MSG.clear();
        SaveAlteredSounding();
        if (Words.MSG == "Cancel") return;
    }
    Words.MSG = "Erasing";
    if (CommandWindows.UnloadNoteRaw) CommandWindows.UnloadNoteRaw();
    Words.ErrorFlag = 0;
    Menus().Hide("mnuBeep");
    ClearData();
    w.ReadoutsOn = -1;
    Snd.VELTNAME.clear();
    Snd.VELTINFO.clear();
    Paths.DataFileName.clear();
    if (!Load.SourceDrive.empty()) Paths.DriveD = Load.SourceDrive;
    ForgetBinarySource();
    Index.NumVelts = 0;
    Display.BosX = 0;
    // The analyses go with the sounding, so the toolbar's buttons are off again.
    EraseBoxes(0);
    Modes.Zoomed = 0;
    Layout.BottomMB = 1050;
    // A sounding typed in after a clear starts at the surface with heights above ground,
    // whatever order or reference the last edited sounding was shown in.
    RawEd.PTGridOrder = 1;
    RawEd.WindGridOrder = 1;
    RawEd.EditorHeightRef_s = "AGL";
    w.OverlaysLeft = 5;
    w.AskForFile = 0;
    w.NewSoundingUnsaved = 0;
    w.SoundingAltered = 0;
    w.CompareFirst = 0;
    Modes.CompareMode = 0;
    PlotState.CompareFirst = PlotState.CompareSecond = 0;
    Words.MSG.clear();
    Grapher(false);
    Menus().Check("mnuAutoLoad", false);
    // Cleared in a weather display (or in the sequence of one), the window stays in it, with its
    // words and its item: the next sounding opened is drawn as that display draws it.
    const std::pair<const char*, const char*> weatherItems[] = {
        {"Severe", "mnuSevereWx"}, {"Winter", "mnuWinter"}, {"Fire", "mnuFire"}, {"Tropical", "mnuTropical"}};
    const std::pair<const char*, const char*>* weather = nullptr;
    for (const std::string* word : {&Display.DisplayMode_s, &Display.DisplayModeSeq_s})
        for (const auto& entry : weatherItems)
            if (w.WxModeOn && !weather && *word == entry.first) weather = &entry;
    DisplaysCheck("");
    if (weather) {
        SetWeatherDisplayWords(weather->first);
        Menus().Check(weather->second);
    } else {
        Menus().Check("mnuSounding");
    }
    w.ReadoutsOn = -1;
    CursorSetup();
    FileCmd.ToolboxRebuild = -1;
    Load.FileFormat = "RAW";
    Snd.DataForm_s.clear();
    SoundingTitle();
    MainView.Caption = " VELT";
    if (MainView.Apply) MainView.Apply();
    // Analyses that come back with every sounding are listed again for the next one.
    // (A file whose switch is off lists nothing.)
    Display.BosX = 0;
    if (Sys.AutoAnalysisLoad) ResetBosX("");
}

void NewRawSounding() {
    ClearScreen();
    if (SoundingLoaded()) return;  // the save question was cancelled
    EditDecodedData();
}

void NewSourceSounding() {
    ClearScreen();
    if (SoundingLoaded()) return;
    EditSourceData();
}

// ---- Options menu ---------------------------------------------------------------------------------

void OptionDialog(const std::string& dialog, const std::string& caption, bool reanalyse) {
    FileCmd.OptionsChanged = 0;
    auto it = CommandWindows.Dialogs.find(dialog);
    Window(it == CommandWindows.Dialogs.end() ? std::function<void()>() : it->second, caption);
    if (reanalyse && FileCmd.OptionsChanged) Reanalyse();
    FileCmd.OptionsChanged = 0;
}

void DiagramOptionsCommand() {
    MainWindowState& w = MainWin;
    // A long listing of a file's soundings gives the windows their turn; the options wait for it.
    if (Load.ListingInProgress == -1) return;
    // The Analyze toolbar open now comes back after the diagram options. The menu is reached
    // by a click on this window, and the toolbar, a palette, closed itself when this window took
    // the activation: it was open all the same.
    const bool toolbarOpen = (ToolbarWindow.Visible && ToolbarWindow.Visible()) || Tool.ToolbarClosed == -1;
    FileCmd.ToolbarActive = toolbarOpen ? -1 : 0;
    if (Words.MSG == "HodoWide" || HodoView.HodoSequenceMode || Checked("mnuHodograph") || w.HodoFrontMode) {
        if (Words.MSG == "HodoWide") Words.MSG.clear();
        Words.MSG = "SMtab";
        // The front lines go while the options may change the hodograph under them.
        if (FrontLinesShown()) {
            DrawFrontLines(true);
            if (w.HodoFrontMode) FrontListing(HodoFront.FrontLayerPick);
        }
        Window(CommandWindows.Hodogram, "Hodograph Options . . .");
        if (Words.MSG == "SMtab") Words.MSG.clear();
        RedrawFrontLines(true);
        if (HodoView.HodoSequenceMode) {
            if (CommandWindows.SequencerNotice) CommandWindows.SequencerNotice();
            if (CommandWindows.SequencerBox) CommandWindows.SequencerBox();
        }
        DrawTarget().SetDrawMode(kCopyPen);
    } else if (Checked("mnuHodogram")) {
        Words.MSG = "SMtab";
        Window(CommandWindows.Hodogram3D, "3-D Hodogram Options");
        if (Words.MSG == "SMtab") Words.MSG.clear();
    } else if (CommandWindows.DiagramVisible && CommandWindows.DiagramVisible()) {
        if (CommandWindows.HideDiagram) CommandWindows.HideDiagram();
    } else if (w.OverlaysLeft == 5 && !w.CompareFirst && !Modes.CompareMode) {
        if (w.LayerAnalyzerOn) SliceVisNo();
        Window(CommandWindows.Diagram, "Sounding Diagram Options ");
        if (!Modes.ScanMode && !Display.SequencerOn) {
            // The readout labels are drawn once on the diagram the dialog may have changed,
            // whether or not the readouts are on.
            const int16_t readouts = w.ReadoutsOn;
            w.ReadoutsOn = -1;
            CursorDataLabels();
            CursorGridLabels();
            w.ReadoutsOn = readouts;
            if (w.LayerAnalyzerOn) w.ReturnedFrom = "Diagram";
            if (SoundingLoaded() && Index.NumVelts > 0) {
                for (auto* stack : {&w.ZoomTempMin, &w.ZoomTempMax, &w.ZoomMBlimit, &w.ZoomLBase})
                    if (stack->empty()) stack->assign(1, std::nullopt);
                w.ZoomTempMin[0] = Cfg.TempMin;
                w.ZoomTempMax[0] = Cfg.TempMax;
                w.ZoomMBlimit[0] = Cfg.MBLimit;
                w.ZoomLBase[0] = Layout.MBbase;
            }
            if (FileCmd.ToolbarActive) {
                ShowToolbarForMain();
                if (w.LayerAnalyzerOn) SliceVisNo();
            }
        }
    }
    Readout.CursorLineShown = 0;
    w.HasFocus = -1;
    // A manual thermal-wind interval is asked for again on the hodograph the options changed.
    if (Hodo.ThermalWindMode_s == "Manual" && w.HodoFrontMode) SSCommand20_Click();
}

void ProgramOptionsCommand() {
    MainWindowState& w = MainWin;
    LogCheck("Sounding:mnuProgram:100");
    if (Modes.ScanMode) {
        platform::CurrentPrompts().MsgBox("You must first enter the single sounding display mode," + Crlf2() +
                                              "because changes will require recreation of scanner data.",
                                          st::Information, "Configuration Requirement");
        return;
    }
    LogCheck("Sounding:mnuProgram:101");
    PosiLineExit();
    if (CommandWindows.HideDiagram) CommandWindows.HideDiagram();
    LogCheck("Sounding:mnuProgram:110");
    FileCmd.OptionsChanged = 0;
    if (Words.MSG == "Tool") FileCmd.ConfigTab = FileCmd.ToolbarTab;
    Words.MSG = "Sounding";
    // The normal pointer comes back when this command is done, whichever way it ends.
    struct DefaultPointerAfter {
        ~DefaultPointerAfter() { platform::SetProgramPointer(platform::kDefaultPointer); }
    } pointerBack;
    Window(CommandWindows.Config, Caption("mnuProgram"));
    if (Words.MSG == "Sounding") Words.MSG.clear();
    LogCheck("Sounding:mnuProgram:200");
    if (Display.SequencerOn) return;
    const std::string& first = Pgm.DefaultDiagram_s;
    if (first == "Severe" || first == "Winter" || first == "Fire" || first == "Tropical") Display.DisplayMode_s = first;
    if (w.LayerAnalyzerOn) w.ReturnedFrom = "Config";
    if (!FileCmd.OptionsChanged) {
        RedrawFrontLines(false);
        return;
    }
    FileCmd.OptionsChanged = 0;
    if (SoundingLoaded()) PlaceProcessPanel();
    platform::SetProgramPointer(platform::kBusyPointer);
    if (Checked("mnuHodogram")) GetHodo3D();
    if (Checked("mnuHodograph") || Checked("mnuHodoFront")) {
        GetHodo("");
        HideProcessPanel();
        LoadRAWquick(kInteractiveFile);
        Engine.RecalcMode = 10;
        VeltCalc(0);
        HodoRedraw();
        RedrawFrontLines(false);
        return;
    }
    if (ReFitData) ReFitData();
    if (MainView.LoadLogo) MainView.LoadLogo();
    if (SoundingLoaded()) VeltCalc(0);
    Grapher(false);
    HideProcessPanel();
    // The icing legend may stand elsewhere or be of another kind now: no item of it is under
    // the pointer until the pointer moves again.
    Hot.Words.IceHot = 0;
    if (SoundingLoaded()) ReplayAnalyses();
    SoundingTitle();
    CursorSetup();
}

// ---- Print, image, clipboard ----------------------------------------------------------------------

bool HodoViewChecked() { return Checked("mnuHodograph") || Checked("mnuHodogram") || Checked("mnuHodoFront"); }

void PrintImage() {
    MainWindowState& w = MainWin;
    WHATSUB("mnuPrint");
    Words.MSG = "Sounding";
    if (Checked("mnuHodograph")) Words.MSG = "Hodograph";
    if (Checked("mnuHodoFront")) Words.MSG = "Hodofront";
    if (Checked("mnuHodogram")) Words.MSG = "Hodograph";
    // The printout redraws the hodograph; the picked front layer is put back for the screen.
    const int16_t keptPick = HodoFront.FrontLayerPick;
    // A comparison on the diagram prints as one.
    if (w.CompareFirst || Modes.CompareMode == -1) Words.MSG = "Compare";
    if (w.OverlaysLeft < 5) Words.MSG = "Overlay";
    if (w.LayerAnalyzerOn) {
        Words.MSG = "LayerAnalyzer";
        if (CommandWindows.LayerAnalyzerPrint) CommandWindows.LayerAnalyzerPrint();
    }
    // A hodograph view prints, and is drawn again after the print, at the top the window shows:
    // a top stepped in the hodograph options but not applied stays pending, as it was.
    const float pendingTop = Cfg.MBLimit;
    const bool shownTop = HodoViewChecked() && HodoView.ShownTopMB > 0;
    if (shownTop) Cfg.MBLimit = HodoView.ShownTopMB;
    // The hodograph prints draw on a frame 300 shorter; the screen's frame comes back after.
    const int16_t keptResolution = Pgm.Resolution, keptTop = Layout.DiagTop, keptHeight = Layout.DiagHeight,
                  keptBottom = Layout.DiagBottom;
    const float keptX = w.XRatio, keptY = w.YRatio;
    Pgm.Resolution = 800;
    // The page's frame starts lower; its scale keeps the bottom where the screen's has it, so
    // that a view the print draws on this frame (the hodograph views) reaches the same bottom
    // pressure: the surface and its winds stay on the page whatever the top pressure.
    Layout.DiagHeight = static_cast<int16_t>(Layout.DiagHeight - (250 - Layout.DiagTop));
    Layout.DiagTop = 250;
    const bool batch = AlertResults.BatchRun != 0;
    try {
        if (CommandWindows.PrintPlot) CommandWindows.PrintPlot(batch);
        else NotInThisVersion(Caption("mnuPrint"));
        if (w.LayerAnalyzerOn && CommandWindows.LayerAnalyzerRedraw) CommandWindows.LayerAnalyzerRedraw();
    } catch (...) {
        Pgm.Resolution = keptResolution;
        Layout.DiagTop = keptTop;
        Layout.DiagHeight = keptHeight;
        Layout.DiagBottom = keptBottom;
        if (shownTop) Cfg.MBLimit = pendingTop;
        throw;
    }
    Pgm.Resolution = keptResolution;
    Layout.DiagTop = keptTop;
    Layout.DiagHeight = keptHeight;
    Layout.DiagBottom = keptBottom;
    w.XRatio = keptX;
    w.YRatio = keptY;
    w.HasFocus = -1;
    CursorSetup();
    if (w.CursorLocked) {
        // The print run redrew the window: the lock marker goes back at its point.
        Words.MSG = "EXIT";
        DrawArrow(Readout.LockX / Screen.ws, Readout.LockY);
    }
    Layout.DiagTop = 120;
    if (HodoViewChecked()) {
        HodoRedraw();
        if (w.HodoFrontMode) {
            HodoFront.FrontLayerPick = keptPick;
            if (FrontAnalysis.FrontDraw) FrontAnalysis.FrontDraw(keptPick);
            FrontListing(keptPick);
        }
        // The redraw cleared the window: the titles go back on it, as the view's menu item left
        // them; the word the print left stays.
        const std::string word = Words.MSG;
        SoundingTitle();
        Words.MSG = word;
    }
    if (shownTop) Cfg.MBLimit = pendingTop;
}

std::string ProposedImageName() {
    if (!FileCmd.PresetImageName.empty()) return FileCmd.PresetImageName;
    // A sounding decoded from a binary file is named after that file, not the work file it was
    // read from.
    const std::string& file = Load.SourceFileName.empty() ? Snd.VELTNAME : Load.SourceFileName;
    std::string name = file.substr(0, file.find('.'));
    if (AlertResults.BatchRun) {
        // ".." and "/" never reach a file name: the dot is no file-name character either.
        name = FileCharsOnly(name + "_" + Snd.VELTINFO);
    }
    for (char& c : name)
        if (c == ' ') c = '_';
    if (MainWin.Timer) {
        if (Sys.BatchMode_s == "Manual") {
            name = Sys.BatchName_s;
            if (Sys.IncrementFileName) name += std::to_string(++FileCmd.BatchImageNumber);
        } else if (Sys.BatchMode_s == "Manual/Tokens") {
            name = DTGandICAOcreator(Sys.BatchImageMask_s);
        }
    }
    return name;
}

std::string FileNamePart(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127 || c == '/' || c == '\\' || c == ':') c = '_';
    for (std::size_t at = out.find(".."); at != std::string::npos; at = out.find("..", at)) out.replace(at, 2, "__");
    return out;
}

void SaveImageToFile() {
    WHATSUB("mnuSave");
    // The picture is the whole client area, the area right of the diagram (a wide analysis
    // box, the 3-D hodogram) included.
    const std::string name = ProposedImageName();
    if (!MainWin.BatchSaveOnLoad) LogCheck("Sounding:mnuSave:100");
    if (CommandWindows.Picture) {
        Draw.ImageSaveMode = -1;
        try {
            FileCmd.LastImagePath = SaveImageBMPorJPG(*CommandWindows.Picture, name);
        } catch (...) {
            Draw.ImageSaveMode = 0;
            throw;
        }
        Draw.ImageSaveMode = 0;
    } else {
        NotInThisVersion(Caption("mnuSave"));
    }
    LogCheck("Sounding:mnuSave:999");
}

void CopyImageToClipboard() {
    const float kept = Screen.ws;
    if (Cfg.AnalysesBoxWide && !MainWin.LayerAnalyzerOn && !HodoViewChecked()) Screen.ws = 1;
    try {
        if (CommandWindows.CopyToClipboard) CommandWindows.CopyToClipboard();
        else NotInThisVersion(Caption("mnuCopy"));
    } catch (...) {
        Screen.ws = kept;
        throw;
    }
    Screen.ws = kept;
    if (CommandWindows.CopyToClipboard) Notice("Image has been saved to your ClipBoard", "VELT");
}

void PrintSourceData() { Window(CommandWindows.NotePadPrint, Caption("mnuPrintDataFile")); }

// ---- File menu -------------------------------------------------------------------------------------

void DownloadData() {
    Window(CommandWindows.DownloadForm, Caption("mnuDownload"));
    if (Paths.DataFileName.empty() || Words.MSG != "open sounding file") return;
    Words.MSG.clear();
    // The download window names a file of the data folder: its name only, never a path.
    const std::string name = NameOf(Paths.DataFileName);
    if (name.empty() || name == "." || name == "..") return;
    Start.LoadQueue = name;
    std::string full = Paths.DriveD + name;
    if (!vb::FileExists(vb::ResolvePath(full))) {
        Paths.DriveD = Paths.DriveP;
        full = Paths.DriveP + name;
        if (!vb::FileExists(vb::ResolvePath(full))) {
            Start.LoadQueue.clear();
            platform::CurrentPrompts().MsgBox("Path and/or Data problem", st::Information, "File problem");
            return;
        }
    }
    Paths.DriveFileName = full;
    Index.NumVelts = 0;
    MainWin.PresetFile = -1;
    OpenSounding();
}

void Properties() {
    const std::string form = Snd.DataForm_s, name = Snd.VELTNAME, folder = Paths.DriveD;
    if (!Load.SourceFileName.empty()) {
        Snd.DataForm_s = Load.SourceKind + "  (temporarily converted to the VELT/CSV) ";
        Snd.VELTNAME = Load.SourceFileName;
        Paths.DriveD = Load.SourceDrive;
    } else if (Paths.DataFileName.find('/') != std::string::npos) {
        Snd.VELTNAME = NameOf(Paths.DataFileName);
        Paths.DriveD = FolderOf(Paths.DataFileName);
    }
    Window(CommandWindows.FileInfo, Caption("mnuInfo"));
    Snd.DataForm_s = form;
    Snd.VELTNAME = name;
    Paths.DriveD = folder;
}

void Listings() {
    if (Snd.DataForm_s == "SigmaSpace") {
        platform::CurrentPrompts().MsgBox("Listings can not display Aerosol data", st::OKOnly, "Data limitation");
        return;
    }
    if (!SoundingLoaded() || (Analysis.AllLvl <= 0 && Snd.WindLvl <= 0)) {
        platform::CurrentServices().Beep();
        Words.MSG = "Data listings are only available after a sounding is plotted.";
        platform::CurrentPrompts().MsgBox(Words.MSG, st::Exclamation, "No Data");
        return;
    }
    if (!Load.SourceFileName.empty()) Paths.DataFileName = Load.SourceFileName;
    const std::string kept = Paths.DriveFileName;
    Window(CommandWindows.ListVelt, Caption("mnuListings"));
    Paths.DriveFileName = kept;
}

void AutoLoadThisSounding() {
    const std::string& form = Snd.DataForm_s;
    for (const char* refused : {"German", "Radiometric", "ACTA", "Lidar", "Composite", "Leosphere", "Tower"}) {
        if (form == refused) {
            platform::CurrentPrompts().MsgBox(form + " data can not be auto-loaded in this way.", st::OKOnly,
                                              "Function is not available");
            return;
        }
    }
    const std::string keptOther = Words.OtherMSG;
    MainWin.CrossSectionVisited = 0;
    AutoLoadCode("");
    if (Pgm.DefaultDiagram_s == "XSection" || Pgm.DefaultDiagram_s == "Soundingram" ||
        Pgm.DefaultDiagram_s == "Fusion")
        Pgm.DefaultDiagram_s = "Main";
    if (MainView.Apply) MainView.Apply();
    if (keptOther != "DUMP") {
        // Titled with the sounding that will come back ("VELT" when none will).
        Notice(Words.MSG, Load.c_s);
    }
}

// ---- Help ---------------------------------------------------------------------------------------------

namespace {

struct DisplayHelp {
    int topic;
    const char* video;
};

// The first display that holds, in the order the table of the Help menu gives.
DisplayHelp CurrentDisplayHelp(bool forVideo) {
    if (Modes.ScanMode) return {1172, "ScannerDisplay.mp4"};
    if (Display.SequencerOn && !forVideo) return {1174, ""};
    if (Checked("mnuSevereWx")) return {1170, "SevereWeatherDiagram.mp4"};
    if (Checked("mnuWinter")) return {1781, "WinterWeatherDiagram.mp4"};
    if (Checked("mnuFire")) return {1175, "FireAQDiagram.mp4"};
    if (Checked("mnuScale")) return {1850, "LayerAnalyzer.mp4"};
    if (Checked("mnuHodoFront")) return {2040, "fronts.mp4"};
    if (Checked("mnuHodograph")) return {1210, "InteractiveHodograph.mp4"};
    if (Checked("mnuHodogram")) return {1220, "3DHodogram.mp4"};
    if (Display.SoundingView) return {1180, "InteractiveSounding.mp4"};
    return {1, ""};
}

// The forecast computes, analyses and mixes; the window then shows the afternoon profile.
void MaxTempCommand() {
    if (!MaxTempForecast()) return;
    MainWin.SoundingAltered = -1;
    CursorSetup();
    SoundingTitle();
    platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
}

}  // namespace

int DiagramHelpTopic() { return CurrentDisplayHelp(false).topic; }
std::string DiagramVideoFile() { return CurrentDisplayHelp(true).video; }

void DiagramHelp() { ShowHelp(static_cast<int16_t>(DiagramHelpTopic())); }

void DiagramVideo() {
    const std::string file = DiagramVideoFile();
    if (file.empty()) {
        platform::CurrentPrompts().MsgBox("Video is under construction.", st::OKOnly, "Video notice");
        return;
    }
    if (!platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + file))
        platform::CurrentPrompts().MsgBox("Your Internet/Web brower could not be accessed.", st::Information,
                                          "Web access problem");
}

void TurnBeeperOff() {
    Menus().Hide("mnuBeep");
    if (MainView.Apply) MainView.Apply();
}

// ---- Save Sounding As ---------------------------------------------------------------------------------

void SaveSoundingAs() {
    MainWindowState& w = MainWin;
    WHATSUB("SaveSoundingAs");
    const std::string keptFolder = Paths.DriveD;
    const bool binary = !Load.SourceFileName.empty();
    if (binary) {
        const std::string target = Words.OtherMSG == "Original Format" ? "VELT/CSV" : "VELT/RAW";
        if (platform::CurrentPrompts().MsgBox("This is a " + Load.SourceKind + " binary datafile." + Crlf2() +
                                                  "It will be saved in the " + target + " format.",
                                              st::OKCancel, "File format change notice . . .") ==
            platform::answer::Cancel) {
            Words.MSG = "Cancel";
            return;
        }
        FileCmd.SavedName = Snd.VELTNAME;
        FileCmd.SavedFolder = Paths.DriveD;
        Snd.VELTNAME = Load.SourceFileName;
        Paths.DriveD = Load.SourceDrive;
    }
    Words.MSG = "FromSoundingSaveAs";
    std::string quick = kInteractiveFile;
    SaveRAWquick(quick);
    if (binary) Snd.VELTNAME = BinarySourceSaveName(Words.OtherMSG == "Original Format" ? "csv" : "txt");
    if (Words.OtherMSG == "Original Format") {
        if (CommandWindows.NotePadSaveAs) CommandWindows.NotePadSaveAs();
        else SaveSourceText();
    } else {
        SaveAlteredSounding();
    }
    // The writers forget the binary source once the sounding is written to a file of its own:
    // that file is then the sounding shown. Not written, the work file stays it.
    if (binary && !Load.SourceFileName.empty()) {
        Snd.VELTNAME = FileCmd.SavedName;
        Paths.DriveD = keptFolder;
    } else if (binary && !Paths.DriveFileName.empty()) {
        Snd.VELTNAME = NameOf(Paths.DriveFileName);
        Paths.DriveD = FolderOf(Paths.DriveFileName);
    }
    Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
    if (Words.MSG == "Cancel") return;
    if (!w.EmbeddedDiagram && FileCmd.NoRedrawAfterSave != -1) {
        if (Checked("mnuHodograph")) Run("mnuHodograph");
        else if (Checked("mnuHodogram")) Run("mnuHodogram");
        else if (Checked("mnuHodoFront")) Run("mnuHodoFront");
        else Grapher(false);
        SoundingTitle();
    }
    FileCmd.AnalysesStale = -1;
}

void SaveSoundingAsCommand() {
    if (Snd.DataForm_s == "Radiometric") {
        platform::CurrentPrompts().MsgBox(
            "This is a > " + Snd.DataForm_s + " < format sounding file." + Crlf2() +
                "Because of its unique data format structure, individual sounding profiles can not be easily "
                "separated from the file." +
                Crlf2() + "You must instead save this sounding using one of the VELT Program's 'Encode Sounding As...' options.",
            st::Exclamation + st::OKOnly, "Data format limitation");
        return;
    }
    if (Index.NumVelts > 1 &&
        platform::CurrentPrompts().MsgBox("This 'Save As' operation will only save the one sounding being viewed." +
                                              Crlf2() + "Press Ctrl-E (to Edit Entire Source File) to save the entire datafile.",
                                          st::OKCancel, "Multi-sounding datafile warning . . .") ==
            platform::answer::Cancel)
        return;
    Words.OtherMSG = MainWin.SoundingAltered ? "" : "Original Format";
    SaveSoundingAs();
    if (Display.BosX > 0) ReplayAnalyses();
    Words.OtherMSG.clear();
    // The saved sounding is the one shown: Restore no longer goes back behind the drag.
    MainWin.DragEdited = 0;
    Readout.CursorActive = -1;
    CursorSetup();
    if (Cfg.ShowMETAR == -1 && CommandWindows.METARdisplayer) CommandWindows.METARdisplayer();
    // The sounding saved as the reference sounding replaces the reference curves' data at once.
    if (vb::UCase(Snd.VELTNAME) == "REFERENCE.DAT" && Words.MSG != "Cancel") {
        Refs.DriveRef = Paths.DriveD;
        Refs.RefPT.redim(Snd.PresLvl, 3);
        Refs.RefWind.redim(Snd.WindLvl, 3);
        Refs.RefPT(0, 0) = Snd.PresLvl;
        for (long k = 1; k <= Snd.PresLvl; ++k) {
            Refs.RefPT(k, 1) = Snd.PRS(k);
            Refs.RefPT(k, 2) = Snd.TMP(k);
            Refs.RefPT(k, 3) = Snd.DPT(k);
        }
        Refs.RefWind(0, 0) = Snd.WindLvl;
        for (long k = 1; k <= Snd.WindLvl; ++k) {
            Refs.RefWind(k, 1) = static_cast<float>(Snd.HGT(k));
            Refs.RefWind(k, 2) = Snd.DIR(k);
            Refs.RefWind(k, 3) = Snd.SPD(k);
        }
        Refs.RefElev = Snd.ElevM;
    }
}

// ---- Saving an altered sounding ----------------------------------------------------------------------------

void SaveAlteredSounding() {
    MainWindowState& w = MainWin;
    WHATSUB("SaveAlteredSounding");
    const std::string keptFolder = Paths.DriveD;
    if (Words.MSG != "FromSoundingSaveAs") {
        std::string text = Words.OtherMSG == "Soundingram" || Words.OtherMSG == "Wave"
                               ? "Sounding data has been altered and must be\nsave before continuing to the " +
                                     Words.OtherMSG + " screen."
                               : std::string("Sounding data has been altered.");
        text += Crlf2() + "Do you want to save changes ?";
        Words.OtherMSG.clear();
        const int answer = platform::CurrentPrompts().MsgBox(text, st::YesNoCancel + st::Question,
                                                             "DataFile:  " + Paths.DataFileName);
        if (answer == platform::answer::Cancel) {
            Words.MSG = "Cancel";
            platform::SetProgramPointer(platform::kDefaultPointer);
            return;
        }
        if (answer == platform::answer::No) {
            Words.MSG = "No";
            w.SoundingAltered = 0;
            w.WindsEdited = 0;
            if (FileCmd.CompositeShown) ClearScreen();
            return;
        }
    }
    bool go = true;
    if (Load.FileFormat != "RAW" && !FileCmd.RawFormatChosen) {
        platform::MessageBoxRequest warning;
        const std::string& shown = Load.SourceFileName.empty() ? Snd.VELTNAME : Load.SourceFileName;
        warning.text = shown + " is currently in the " + Load.FileFormat + " sounding data format." + Crlf2() +
                       "This procedure will save the sounding data in VELT's indigenous RAW format." + Crlf2() +
                       "Select 'Yes' to continue, or choose the 'Encode' File menu for other format options.";
        warning.style = st::YesNo + st::Exclamation + st::HelpButton;
        warning.title = "Impending Format Change . . .";
        warning.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
        warning.helpContext = 1060;
        Words.MSG = warning.text;
        go = platform::CurrentPrompts().MsgBox(warning) == platform::answer::Yes;
    }
    std::string keptName = Snd.VELTNAME, keptBinName, keptBinFolder;
    const long keptCount = Index.NumVelts;
    if (go) {
        Words.MSG.clear();
        if (!Load.SourceFileName.empty()) {
            keptBinName = Snd.VELTNAME;
            keptBinFolder = Paths.DriveD;
        }
        platform::FileDialogRequest request;
        request.title = "Save As";
        request.filter =
            "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|*.06z|"
            "*.12z|*.12z|*.18z|*.18z";
        request.filterIndex = 1;
        request.initialFolder = Load.SourceFileName.empty() ? Paths.DriveD : Load.SourceDrive;
        request.fileName = Load.SourceFileName.empty() ? Snd.VELTNAME : BinarySourceSaveName("txt");
        request.overwritePrompt = true;
        const auto chosen = platform::CurrentPrompts().SaveFile(request);
        if (!chosen || chosen->empty()) {
            go = false;
        } else {
            Paths.DriveFileName = *chosen;
            Paths.DriveD = FolderOf(*chosen);
            Snd.VELTNAME = NameOf(*chosen);
            if (Index.NumVelts > 1) {
                MultipleSave();
                if (Words.MSG == "Cancel") {
                    Paths.DriveD = keptFolder;
                    Snd.VELTNAME = keptName;
                    go = false;
                } else {
                    Menus().Check("mnuAutoLoad", false);
                    Index.NumVelts = 1;
                }
            }
        }
    }
    if (go) {
        // The edits stay marked as unsaved until the file is really written.
        if (!SaveRAW("", Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag)) {
            Words.MSG = "Cancel";
            Paths.DriveD = keptFolder;
            Snd.VELTNAME = keptName;
            Index.NumVelts = keptCount;
            Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
            return;
        }
        Words.MSG.clear();
        w.SoundingAltered = 0;
        Load.FileFormat = "RAW";
        Snd.DataForm_s = "RAW";
        Words.OtherMSG = "saved";
        // Written under a name of its own, the sounding no longer comes from the binary file.
        // (Forgotten only now: a declined multi-sounding warning or a failed write keeps it.)
        ForgetBinarySource();
        return;
    }
    Words.MSG = "Cancel";
    if (!keptBinName.empty()) {
        Snd.VELTNAME = keptBinName;
        Paths.DriveD = keptFolder;
    }
    Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
}

// ---- The commands by item name ---------------------------------------------------------------------------

void InstallFileCommands() {
    // A command another part installed under the same name stays.
    std::map<std::string, std::function<void()>> c;
    c["mnuEditData"] = [] { EditSourceData(); };
    c["mnuEditSource"] = [] { EditEntireSourceFile(); };
    c["mnuEditFile"] = [] { EditDecodedData(); };
    c["mnuEditStation"] = [] { EditStationFile(); };
    c["mnuEditMountain"] = [] { EditMountainFile(); };
    c["mnuClearScreen"] = [] { ClearScreen(); };
    c["mnuNewRaw"] = [] { NewRawSounding(); };
    c["mnuNewSource"] = [] { NewSourceSounding(); };

    c["mnuLoop"] = [] {
        OptionDialog("MovieLoop", Caption("mnuLoop"), false);
        // The window starts its next loop from a clean stop word (a loop stopped earlier left 1).
        Sequencing.LoopStop = 0;
    };
    c["mnuFrz"] = [] { OptionDialog("FreezingOptions", Caption("mnuFrz"), true); };
    c["mnuHazards"] = [] { OptionDialog("HazardsOptions", Caption("mnuHazards"), false); };
    c["mnuAlerts"] = [] { OptionDialog("WeatherAlertEditor", Caption("mnuAlerts"), false); };
    c["mnuFogLayer"] = [] { OptionDialog("Fogs", Caption("mnuFogLayer"), true); };
    c["mnuFog"] = [] { OptionDialog("FogTable", Caption("mnuFog"), true); };
    c["mnuClouds"] = [] { OptionDialog("Clouds", Caption("mnuClouds"), false); };
    c["mnuMTO"] = [] { OptionDialog("MaxTempOptions", Caption("mnuMTO"), false); };
    c["mnuPassword"] = [] { OptionDialog("Password", Caption("mnuPassword"), false); };
    c["mnuMaxTemp"] = [] { MaxTempCommand(); };
    c["mnuDiag"] = [] { DiagramOptionsCommand(); };
    c["mnuProgram"] = [] { ProgramOptionsCommand(); };

    c["mnuPrint"] = [] { PrintImage(); };
    c["mnuSave"] = [] { SaveImageToFile(); };
    c["mnuCopy"] = [] { CopyImageToClipboard(); };
    c["mnuPrintDataFile"] = [] { PrintSourceData(); };
    c["mnuDownload"] = [] { DownloadData(); };
    c["mnuInfo"] = [] { Properties(); };
    c["mnuListings"] = [] { Listings(); };
    c["mnuSaveAs"] = [] { SaveSoundingAsCommand(); };
    c["mnuFilter"] = [] { mnuFilter_Click(); };

    c["mnuAbout"] = [] { Window(CommandWindows.AboutVELT, "About  VELT"); };
    c["mnuMain"] = [] { ShowHelp(1); };
    c["mnuContents"] = [] { ShowHelp(0); };
    c["mnuCurrentHelp"] = [] { DiagramHelp(); };
    c["mnuDiagVideo"] = [] { DiagramVideo(); };
    c["mnuAddTemp"] = [] { ShowHelp(1340); };
    c["mnuAddWind"] = [] { ShowHelp(1350); };
    c["mnuTechSpt"] = [] { ShowHelp(1080); };
    c["mnuVELT"] = [] {
        Words.MSG = "Main";
        WebLogon();
    };
    c["mnuUpdates"] = [] {
        Words.MSG = "Update";
        WebLogon();
    };
    c["mnuVideos"] = [] {
        Words.MSG = "Videos";
        WebLogon();
    };
    c["mnuLog"] = [] {
        LogStart("Sounding", CurrentLogStartFacts());
    };
    c["mnuDiagFile"] = [] { ExportSetFile(); };
    c["mnuLocate"] = [] {
        Words.MSG = "Configs";
        if (CommandWindows.Notes) {
            CommandWindows.Notes();
        } else {
            platform::CurrentPrompts().MsgBox("The settings files of this configuration are kept in:" + Crlf2() +
                                                  "   " + Paths.DriveConfigs,
                                              st::Information, "Configuration Files Location");
        }
        Words.MSG.clear();
    };
    c["mnuBeep"] = [] { TurnBeeperOff(); };
    c["mnuDisplay"] = [] {};
    c["mnuFilters"] = [] {};
    for (auto& [name, command] : c) MainMenuCommands.emplace(name, std::move(command));
}

}  // namespace velt
