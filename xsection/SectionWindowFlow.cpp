#include "xsection/SectionCompare.h"
#include "xsection/SectionCursorDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionWindowFlow.h"

#include <cmath>

#include "xsection/LiveCycle.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionSoundingViews.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/DateTexts.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/BatchSnapshot.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowSwitch.h"
#include "platform/Prompts.h"
#include "platform/Colors.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/OutputFileNames.h"
#include "sounding/SoundingIndex.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/BatchLoadOptions.h"
#include "xsection/CreateSection.h"
#include "xsection/CrxFile.h"
#include "xsection/DatasetExport.h"
#include "xsection/FileXInfo.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionPanels.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr const char* kSaveFilter =
    "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|*.06z|"
    "*.12z|*.12z|*.18z|*.18z";
// The oldest datasets the cut-out and the builder's editing take.
constexpr std::string_view kCutOutVersion = "6200";
constexpr std::string_view kEditVersion = "6315";

void GraphX(const std::string& word = {}) {
    if (XForm.GraphX) XForm.GraphX(word);
}
void Titles() {
    if (XForm.Titles) XForm.Titles();
}
void LoadMultiPanels(bool keep) {
    if (XForm.LoadMultiPanels) XForm.LoadMultiPanels(keep);
}
void Unload(const std::string& name) {
    if (XForm.UnloadWindow) XForm.UnloadWindow(name);
}
// A chooser given a text: the entry of that text is the one chosen, none for another text.
void ShowComboText(PanelCombo& combo, const std::string& text) {
    const auto at = std::find(combo.List.begin(), combo.List.end(), text);
    combo.ListIndex = text.empty() || at == combo.List.end() ? -1 : int(at - combo.List.begin());
    combo.Text = text;
}
void ApplyPanelControls() {
    if (XPanelForm.Apply) XPanelForm.Apply();
}
void ShowStop(const std::string& caption) {
    if (XForm.ShowStop) XForm.ShowStop(caption);
}
void Pointer(int p) { platform::SetProgramPointer(p); }

// The list emptied: the toolbar's buttons are off with it.
void ClearAnalysisList() { xtool::EraseXBoxes(); }

// A resize redraw of a section with several panels keeps what each panel shows and draws it
// again afterwards. A compare section is left out: its panels are drawn each from its own
// dataset by the redraw itself.
bool KeepsPanelsOnResize() { return XWin.ResizingTF && XView.SectionPanels > 1; }

// The open dataset's version text (H1's stamp).
const std::string& DataSetVersion() { return XData.XVersion; }

// Reads the count and codes of an active-analysis file (RTXauto.txt, BatchXauto<cfg>.txt);
// returns the reader after them.
void ReadActiveList(vb::ItemReader& r) {
    const int16_t n = r.readInteger();
    SectionAnalyses.BosXC = 0;
    for (int k = 1; k <= n; ++k) {
        const int16_t code = r.readInteger();
        if (k <= kAnalysisListSize) {
            SectionAnalyses.BosXCodes(k) = code;
            SectionAnalyses.BosXC = static_cast<int16_t>(k);
        }
    }
}

// The Open command reopens the dataset that the auto-load word names. A command that names its
// dataset there for the Open gives the user's auto-load entry, which the next start loads, back
// once the Open has read it: that entry changes only by the Auto-Load commands.
struct UsersAutoLoad {
    std::string autoload = Sys.Autoload, drive = Sys.AutoDrive, type = Sys.AutoType;
    void PutBack() const {
        Sys.Autoload = autoload;
        Sys.AutoDrive = drive;
        Sys.AutoType = type;
    }
};

}  // namespace

namespace {

// The token template over the computer's date and time, through the one name builder: the
// section's batch picture is named for the moment it is made, not for a sounding of it.
std::string TokensNow(const std::string& mask) {
    const CurrentSounding kept = Snd;
    const std::string keptText = Load.DecodedDTG_s;
    Snd.SndYear = Snd.SndMonth = Snd.SndDay = Snd.SndHour = Snd.SndMinute = -1;
    Snd.SoundingDTG2 = "DTG: " + vb::FormatDate(FileNames.Clock(), "yyyy-mm-dd hh:nn:ss");
    Load.DecodedDTG_s.clear();
    std::string name;
    try {
        name = DTGandICAOcreator(mask);
    } catch (...) {
        Snd = kept;
        Load.DecodedDTG_s = keptText;
        throw;
    }
    Snd = kept;
    Load.DecodedDTG_s = keptText;
    return name;
}

// The batch steps after the section is built; any run-time error of a step ends only that step.
template <class F>
void Step(F&& f) {
    try {
        f();
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (const ProgramHalt&) {
        throw;
    } catch (const HookMissing&) {
        throw;
    } catch (const std::exception& e) {
        LogCheck(std::string("CrossSection:Form_Activate: a batch step failed: ") + e.what());
    }
}

void ReadBatchAuto() {
    const std::string path = Paths.DriveUser + "BatchXauto" + Paths.CFGnum_s + ".txt";
    if (!vb::FileExists(vb::ResolvePath(path))) return;
    LogCheck("CrossSection:Form_Activate:900  F$ = " + path);
    LogCheck("CrossSection:Form_Activate:901");
    vb::ItemReader r = vb::ItemReader::FromFile(path);
    ReadActiveList(r);
    for (int p = 1; p <= 4; ++p) {
        XWin.PanelCode(p) = r.readInteger();
        XWin.OverlayTF(p) = r.readFlag();
        XWin.MeteoPos(p) = r.readInteger();
        XWin.PanelName_s(p) = r.readString();
        XWin.MeteoName_s(p) = r.readString();
    }
}

// The batch of a command line is over: the program is told before the batch ends it.
void BatchOver(bool commandLine, bool shown, bool endsProgram = false) {
    if (commandLine && MainView.BatchOver) MainView.BatchOver(shown, endsProgram);
}

void RunTimeSectionBatch(bool commandLine) {
    XWin.BatchDone = -1;
    // The file: a "*" in its name stands for the newest matching file of the folder.
    const std::string given = Paths.DriveFileName;
    const std::size_t slash = given.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : given.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? given : given.substr(slash + 1);
    if (name.find('*') != std::string::npos) {
        name = XForm.MostRecentFile ? XForm.MostRecentFile(folder, name) : std::string();
        Paths.DriveFileName = folder + name;
    }
    if (name.empty() || !vb::FileExists(vb::ResolvePath(Paths.DriveFileName))) {
        const std::string text =
            "VELT was not able to find the following Path\\Filename ..." + std::string(vb::CrLf2) + Paths.DriveFileName +
            std::string(vb::CrLf2) + "If the file in question does exist, then the problem is a user access system limitation issue.  " +
            "This is solved by either giving the user full Admin authority for the Path in question, or " +
            "by moving the sounding data to a separate folder outside the Programs folder.";
        SectionWindowBox(text, st::Information, "Time-Section Batch Problem");
        XWin.TimeSectionBatch = 0;
        XWin.QuickSectionTF = 0;
        BatchOver(commandLine, false);
        return;
    }
    LogCheck("CrossSection:Form_Activate:200");
    // Why the load refused the file, where it kept the reason instead of asking.
    Words.StoredError.clear();
    Section.LeftOutCount = 0;
    Section.AutoTimeSection = -1;
    Step([] { mnuNewSection_Click(); });
    Section.AutoTimeSection = 0;
    if (XWin.QuickSectionTF) {
        XWin.QuickDone = -1;
        XWin.QuickSectionTF = 0;
        XWin.TimeSectionBatch = 0;
        Titles();
        return;
    }
    // A file the section was not built from (a netCDF file, which the sounding diagram reads;
    // one that gave no sounding) is a file the run could not read: nothing of it is drawn or
    // saved, the reason stands where the load said it.
    if (Words.DataSet_s.empty() || Section.iSetX <= 0) {
        // Every sounding the file gave was refused: each is named with its reason, and no
        // dataset is left of them.
        const long refused = Section.LeftOutCount;
        const std::string why =
            refused > 0 ? (refused == 1 ? std::string("its one sounding was refused")
                                        : "every one of its" + vb::Str(refused) + " soundings was refused") +
                              ", so no dataset was saved"
            : Words.StoredError.empty() ? "the section window could not read it"
                                        : Words.StoredError;
        RunOutputs.CouldNotRead("No time section was built from " + Paths.DriveFileName + ": " + why +
                                "; no time-section picture was written.");
        XWin.TimeSectionBatch = 0;
        BatchOver(commandLine, false);
        return;
    }
    // The dataset the section was built into is one of the run's files.
    if (const std::string dataset = Paths.DriveX + Words.DataSet_s; vb::FileExists(vb::ResolvePath(dataset)))
        RunOutputs.Wrote(dataset);
    // From here the print and save commands take the batch settings.
    Modes.BatchActive = -1;
    LogCheck("CrossSection:Form_Activate:300");
    Step(ReadBatchAuto);
    LogCheck("CrossSection:Form_Activate:400");
    Step([] { GetBatchImage(kTimeSectionBatch); });
    const BatchImageState image = BatchImage;
    Step([] {
        if (XView.SectionPanels > 1) {
            ColorPanels();
        } else if (SectionAnalyses.BosXC > 0) {
            BossXPlot();
            if (XValues.PrintSourceData && !XValues.PrintSourceParam.empty()) {
                Words.MSG = XValues.PrintSourceParam;
                PrintCrossData();
                Words.MSG.clear();
            }
        }
    });
    Step([] {
        XWin.TitleText_s = Words.DataSet_s;
        Words.MSG = XTitles.BatchTitle ? "" : "NoTitle";
        Titles();
        Words.MSG.clear();
    });
    bool pictureSaved = false, unnamed = false;
    if (image.BatchImageType != "None") {
        Step([&] {
            const int16_t quiet = Modes.DownloadMode;
            Modes.DownloadMode = -1;
            const std::string stem = BatchImageStem(image.BatchMode_s, image.BatchImageName, image.ImageTokens);
            // A picture is never saved without a name.
            if (vb::Trim(stem).empty()) {
                unnamed = true;
                Modes.DownloadMode = quiet;
                return;
            }
            if (XView.SectionPanels > 1) Words.MSG = "hide";
            // No folder chosen yet: the pictures folder.
            std::string folder = image.BatchImageFolder.empty() ? Paths.DrivePix : image.BatchImageFolder;
            if (!folder.empty() && folder.back() != '/') folder += '/';
            const std::string path = folder + stem + "." + image.BatchImageType;
            // A pictures folder that is not there yet is made: the run's picture is its result.
            std::error_code ec;
            if (!folder.empty()) std::filesystem::create_directories(folder, ec);
            if (XForm.SaveImage && XForm.SaveImage(path)) {
                pictureSaved = true;
                RunOutputs.Wrote(path);
                Words.MSG = stem + "." + image.BatchImageType;
                Paths.DriveFileName = path;
                if (image.BatchImageUpload) {
                    if (!BatchLoadWindows.UploadImage) throw HookMissing("BatchLoadWindows.UploadImage");
                    BatchLoadWindows.UploadImage(path);
                }
            }
            Modes.DownloadMode = quiet;
        });
        if (unnamed)
            RunOutputs.DidNotWrite("No time-section picture was written: the time-section batch settings give it no "
                                   "name (the section window's File > Batch-Load Configuration Options).");
        else if (!pictureSaved)
            RunOutputs.DidNotWrite("No time-section picture was written: it could not be saved in " +
                                   (image.BatchImageFolder.empty() ? Paths.DrivePix : image.BatchImageFolder));
    } else {
        RunOutputs.NotAsked("No time-section picture was written: the picture type of the time-section batch "
                               "settings is \"None\" (the section window's File > Batch-Load Configuration Options).");
    }
    if (image.BatchExport) {
        Step([] {
            if (!BatchLoadWindows.BatchExport) throw HookMissing("BatchLoadWindows.BatchExport");
            BatchLoadWindows.BatchExport();
        });
    }
    Modes.BatchActive = 0;
    XWin.TimeSectionBatch = 0;
    if (image.BatchBeep) Step([] { platform::CurrentServices().PlaySound(Paths.DriveP + "complete.wav", true); });
    BatchOver(commandLine, true, image.BatchExit != 0);
    if (image.BatchExit && XForm.EndProgram) XForm.EndProgram();
}

void SplitChosen(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

void ClearAfterSave() {
    XWin.TitleText_s.clear();
    XWin.ZoomCount = 0;
    XDraw.CustomXTitle = 0;
    Live.AppendCount = 0;
    Modes.RealTimeMode = 0;
    ClearAnalysisList();
    Words.MSG.clear();
    Words.OtherMSG.clear();
    XWin.AutoLoadDone = 0;
    Sys.Autoload.clear();
}

// A copy of the open dataset's file; onto itself it leaves the file as it is.
void CopyDataset(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (std::filesystem::equivalent(from, to, ec)) return;
    vb::WriteFileAtomic(to, vb::ReadFileBytes(from));
}

}  // namespace


// ---- Start-up and close ------------------------------------------------------------------------

void CrossSection_FormLoad() {
    WHATFORM("CrossSection");
    LogCheck("CrossSection:Form_Load:100");
    Modes.RealTimeMode = 0;
    XWin.BatchDone = 0;
    CrossSection_LoadCode();
}

namespace {

// The main window's Time-Height Quick Plot: the window opens on the time section of every
// sounding of the file the main window showed, built unseen by the create dialog as soon as the
// window activates, as a quick section the user asked for. The section counters start again:
// the plot is a new section, whatever was open before.
void TakeQuickPlotRequest() {
    if (!Switching.QuickPlotMode) return;
    Section.QuickTimeHeight = -1;
    Section.iSetX = 0;
    XWin.QuickSectionTF = -1;
    Paths.DriveFileName = Switching.SectionDataFolder + Switching.SectionDataFile;
}

// The quick plot has run (or could not): the next cross-section opens as a plain one, and the
// main window draws its own diagram again.
void EndQuickPlot() {
    Section.QuickTimeHeight = 0;
    Switching.QuickPlotMode = 0;
}

}  // namespace

void CrossSection_LoadCode() {
    SectionView.PanelPathX.redim(2);
    SectionView.PanelDirX.redim(2);
    SectionView.PanelFileX.redim(2);
    SetMaxData();
    if (!XWin.FusionMode) XWin.BaseWidth = 0;
    if (Words.MSG == "FuseInitiate") return;
    bool fresh = false;
    if (Words.MSG == "from Sounding" || XWin.FromGridMap) {
        Words.MSG = "Cross-Section";
        XWin.WindowSwitch = -1;
        Unload("Sounding");
        Words.MSG.clear();
        fresh = true;
        TakeQuickPlotRequest();
        if (XWin.FromGridMap) {
            Unload("WorldMap");
            fresh = false;
        }
    } else if (Words.MSG == "from Fusion") {
        XWin.WindowSwitch = -1;
        Unload("Fusion");
        Sys.Autoload = Paths.DriveX + Words.DataSet_s;
        fresh = true;
    } else if (XWin.LidarWindowTF) {
        XWin.WindowSwitch = -1;
        Unload("VADRHI");
    }
    if (!XWin.FusionMode && XForm.Place) {
        Words.MSG = "sizing";
        XForm.Place(1000, 1000, 10000, 8000);
        if (Words.MSG == "sizing") Words.MSG.clear();
    }
    const bool returning = XWin.KeepSectionTF || XWin.ReturnToSectionTF;
    const UsersAutoLoad users;
    if (returning) {
        Sys.Autoload = XWin.ReturnDataSet_s;
        SectionAnalyses.BosXC = XWin.ReturnXCount;
        fresh = false;
        // The dataset left for the main window opens again without asking.
        XWin.AutoLoadDone = 0;
    }
    if (!XWin.FusionMode) Unload("VELTWIN");
    const std::string key = XWin.FusionMode ? XWin.FusionPanel_s : std::string();
    GetCrossSection(key);
    XWin.OpenHeightMode_s = XView.XHeightMode_s;
    GetCrossSectionSys();
    CrossSection_GetXIntervals(key);
    // The section window is the display that draws now: the main window's own placements
    // (heights on its diagram) stay off until it is shown again and takes the word back.
    if (!XWin.FusionMode) Display.SurfaceName_s = "xsection";
    Modes.NoDataChecks = -1;
    XWin.ReturnToSectionTF = 0;
    if (Sys.Autoload.empty() || fresh || XWin.TimeSectionBatch) {
        if (XWin.FusionMode) {
            CrossSection_Initialize();
        } else {
            const bool fromFusion = fresh && !Sys.Autoload.empty();
            Sys.Autoload.clear();
            ClearAnalysisList();
            Words.MSG.clear();
            Words.OtherMSG.clear();
            if (fromFusion) CrossSection_Initialize();
            else Words.DataSet_s.clear();
        }
        if (Words.OtherMSG != "error") {
            GraphX();
            Titles();
            LoadMultiPanels(false);
        }
    } else {
        mnuOpenSection_Click();
        // Back from the main window the analyses chosen before are drawn again.
        if (returning) {
            users.PutBack();
            SectionAnalyses.BosXC = XWin.ReturnXCount;
            if (XView.SectionPanels > 1) {
                LoadMultiPanels(false);
                ColorPanels();
            } else if (SectionAnalyses.BosXC > 0) {
                BossXPlot();
            }
        } else if (XView.SectionPanels > 1) {
            LoadMultiPanels(true);
        }
    }
    if (!XWin.FusionMode) GetRecentFilesx();
    Pointer(platform::kDefaultPointer);
    XWin.WindowSwitch = 0;
    if (XWin.FromGridMap) Sys.Autoload.clear();
    // A live section that starts updating by itself.
    if (Sys.AutoType == "XSectionRT" && !Sys.Autoload.empty() && XView.RealTimeAutoTF) {
        try {
            vb::ItemReader r = vb::ItemReader::FromFile(Paths.DriveUser + "RTXauto.txt");
            ReadActiveList(r);
        } catch (const vb::RuntimeError&) {
            ClearAnalysisList();
        }
        Live.RTstartTime = static_cast<long>(std::llround(LiveSecondsOfDay() + 1));
        if (XForm.StartRealTime) XForm.StartRealTime();
        XWin.RealTimeSectionTF = -1;
        XViews.RealTimeButtonTF = -1;
        Live.RTrunning = -1;
        Live.RTstopShown = -1;
        RTXcontrols();
        Titles();
        ShowStop("End Real-Time Updates");
    }
}

void CrossSection_Activate() {
    // The overlay boxes' captions would be black on a black screen: they take its text colour.
    XPanels.CheckForeColor = platform::QBColor(int(Draw.ForeColorNum));
    if (XPanelForm.Apply) XPanelForm.Apply();
    LogCheck("CrossSection:Form_Activate:100");
    XWin.QuickDone = 0;
    if (XWin.QuickSectionTF) XWin.TimeSectionBatch = -1;
    if (XWin.TimeSectionBatch && !XWin.BatchDone) {
        const bool quickPlot = Section.QuickTimeHeight != 0;
        const bool commandLine = !XWin.QuickSectionTF;
        const std::string keptError = Words.StoredError;
        try {
            RunTimeSectionBatch(commandLine);
        } catch (const vb::RuntimeError& e) {
            LogCheck("CrossSection:Form_Activate: " + std::string(e.what()));
            XWin.TimeSectionBatch = 0;
            Modes.BatchActive = 0;
            BatchOver(commandLine, true);
        } catch (...) {
            if (quickPlot) EndQuickPlot();
            throw;
        }
        if (quickPlot) {
            EndQuickPlot();
            // The build ran and made nothing: the user is told why instead of being left with
            // an empty window. The builder keeps its refusals unseen; the last one is the reason.
            if (XWin.QuickDone && Words.DataSet_s.empty()) {
                const std::string reason =
                    Words.StoredError != keptError && !Words.StoredError.empty()
                        ? Words.StoredError
                        : "Its soundings do not carry the dates and times a time-height diagram is drawn by.";
                SectionWindowBox("No time-height diagram could be made of " + Switching.SectionDataFile + "." +
                                     std::string(vb::CrLf2) + reason,
                                 st::Exclamation, "Time-Height Quick Plot");
            }
        }
    }
    Unload("CrossSectionX");
    // A quick section that gave no dataset leaves nothing to show here: the main window comes
    // back with its sounding.
    if (Words.DataSet_s.empty() && XWin.QuickDone) mnuXSounding_Click();
}

void CrossSection_QueryUnload() {
    LogCheck("CrossSection:Form_Q:Unload:100");
    if (!XWin.WindowSwitch) SaveCrossSectionSys();
    LogCheck("CrossSection:Form_Q:Unload:101");
}

bool CrossSection_Unload() {
    LogCheck("CrossSection:Form_Unload:100");
    const std::string& m = Words.MSG;
    if (m == "Fusion" || m == "TransferToSounding" || m == "TransferToAreaMapPlot") return false;
    if (XWin.WindowSwitch) return false;
    LogCheck("CrossSection:Form_Unload:101");
    // A TIME-SECTION command line is one run: the system settings go back to what the file held
    // before it, so that later starts read and write where they did.
    if (!PutBackStoredSystemSettings()) SaveSystem();
    LogCheck("CrossSection:Form_Unload:102");
    LogCheck("CrossSection:Form_Unload:103");
    if (XForm.ExitCleanUp) XForm.ExitCleanUp();
    LogCheck("CrossSection:Form_Unload:104");
    return true;
}

std::string BatchImageStem(const std::string& naming, const std::string& manualName, const std::string& tokens) {
    if (naming == "Manual") return manualName;
    if (naming == "Manual/Tokens") return TokensNow(tokens);
    const std::string& name = Words.DataSet_s;
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// ---- Redraw --------------------------------------------------------------------------------------

void mnuRefresh_Click() {
    if (XWin.SideWindowTF || XWin.FusionMode || XWin.TimeSectionBatch) return;
    LogCheck("CrossSection:mnuRefresh:100  DataSet$ = " + Words.DataSet_s);
    XWin.XRedrawBusy = -1;
    Pointer(platform::kBusyPointer);
    LogCheck("CrossSection:ColorBarClear:100");
    xtool::XTool.ReplotMode = 0;
    xtool::EraseXBoxes();
    xtool::XTool.XBoxesReset = -1;
    xtool::XTool.ColorFillLines = 0;
    Words.MSG.clear();
    Words.OtherMSG.clear();
    if (XWin.CompareX == 0) LoadMultiPanels(false);
    LogCheck("CrossSection:mnuRefresh:200");
    LogCheck("CrossSection:mnuRefresh:300");
    if (XWin.CompareX > 0) {
        for (int i = 1; i <= 2; ++i) {
            if (SectionView.PanelFileX(i).empty()) continue;
            XWin.CompareX = static_cast<int16_t>(i);
            // Each panel is drawn from its own dataset.
            XCompare.CompareLoaded = 0;
            CompareSetSwitch();
            GraphX(i == 1 ? "" : "null");
        }
    } else {
        GraphX();
    }
    LogCheck("CrossSection:mnuRefresh:400");
    TitleReprint();
    Pointer(platform::kDefaultPointer);
    XWin.XRedrawBusy = 0;
    LogCheck("CrossSection:mnuRefresh:500");
    // A zoomed view keeps the panel choices (Restore needs them), and so does the redraw of a
    // resize, which draws them again at the new size; the choosers show nothing until the
    // panels are drawn again.
    for (int p = 1; p <= 4; ++p) {
        PanelControlSet& c = XPanels.Panel[size_t(p)];
        for (PanelCombo* combo : {&c.Analysis, &c.Meteogram}) {
            combo->Text.clear();
            combo->ListIndex = -1;
        }
    }
    if (XWin.ZoomedTF || KeepsPanelsOnResize()) {
        ApplyPanelControls();
        return;
    }
    LogCheck("CrossSection:mnuRefresh:600");
    for (int p = 1; p <= 4; ++p) {
        XWin.PanelName_s(p).clear();
        XWin.PanelCode(p) = 0;
        XWin.MeteoPos(p) = 0;
        PanelControlSet& c = XPanels.Panel[size_t(p)];
        c.Config.Enabled = c.MeteoConfig.Enabled = c.Refresh.Enabled = false;
    }
    ApplyPanelControls();
    LogCheck("CrossSection:mnuRefresh:999");
}

void PlotNewDiagram() {
    Words.MSG.clear();
    CrossSection_Initialize();
    XRecent.RemovePath = Paths.DriveX + Words.DataSet_s;
    MakeRecentFilesx();
    ClearAnalysisList();
    Words.MSG.clear();
    Words.OtherMSG.clear();
    GraphX();
    Titles();
}

void mnuRestore_Click() {
    Section.iSetX = XWin.ZoomCount;
    XView.TopPressure = XWin.SavedTop;
    if (XWin.SavedTop > 0) SectionView.TopPressure = XWin.SavedTop;
    XView.AutoTopTF = XWin.SavedAutoTop;
    XWin.ZoomFirst = XWin.ZoomLast = XWin.ZoomCount = XWin.SavedTop = 0;
    XWin.SavedAutoTop = 0;
    XWin.ZoomedTF = 0;
    if (Words.MSG == "pre-restore") {
        Words.MSG.clear();
        return;
    }
    // The whole dataset is read again: a notice under the diagram says so meanwhile.
    if (Draw.DrawSurface) {
        const SectionRenderState& d = XDraw;
        if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(true);
        Lines(1, d.GraphBottom + 300, d.GraphLeft + d.base + 300, d.GraphBottom + 2000, Draw.BackColorNum, 2);
        Prints(2000, d.GraphBottom + 350, "Please standby as original diagram is being restored . . .", Draw.ForeColorNum);
        if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(false);
    }
    const std::string kept = Words.DataSet_s;
    Index.NumVelts = 0;
    for (int p = 1; p <= 4; ++p) XWin.PanelName_s(p).clear();
    Unload("SoundingSelector");
    Words.MSG = "recentfile";
    Words.DataSet_s = kept;
    mnuOpenSection_Click();
    if (XForm.ShowWindow) XForm.ShowWindow();
    // The analyses of the view before the zoom come back from the view kept at the zoom (the
    // open above empties the active list).
    PreZoomView& before = XInput.PreZoom;
    if (XView.SectionPanels > 1) {
        if (before.Taken) {
            for (int p = 1; p <= 4; ++p) {
                XWin.PanelCode(p) = before.PanelCode[size_t(p)];
                XWin.PanelPos(p) = before.PanelPos[size_t(p)];
                XWin.MeteoPos(p) = before.MeteoPos[size_t(p)];
                XWin.PanelName_s(p) = before.PanelName[size_t(p)];
                PanelControlSet& c = XPanels.Panel[size_t(p)];
                ShowComboText(c.Analysis, before.AnalysisText[size_t(p)]);
                ShowComboText(c.Meteogram, before.MeteoText[size_t(p)]);
                c.Meteogram.Enabled = before.MeteoEnabled[size_t(p)];
                c.Config.Enabled = before.ConfigEnabled[size_t(p)];
                c.MeteoConfig.Enabled = before.MeteoConfigEnabled[size_t(p)];
            }
        }
        if (XForm.SetPanelCombos) XForm.SetPanelCombos();
        ColorPanels();
    } else {
        if (before.Taken) {
            SectionAnalyses.BosXC = 0;
            for (const int16_t code : before.ActiveList) {
                if (SectionAnalyses.BosXC >= kAnalysisListSize) break;
                SectionAnalyses.BosXC++;
                SectionAnalyses.BosXCodes(SectionAnalyses.BosXC) = code;
            }
        }
        BossXPlot();
    }
    before = {};
    Titles();
    TitleReprint();
}

namespace {

// While a panel's parameter is drawn, that panel's "Overlay contours" decides whether its
// colour fill gets isolines too; no other drawing takes it over.
struct PanelOverlaySwitch {
    explicit PanelOverlaySwitch(int panel) { XAnal.OverlayContours = XWin.OverlayTF(panel) != 0; }
    ~PanelOverlaySwitch() { XAnal.OverlayContours = false; }
    PanelOverlaySwitch(const PanelOverlaySwitch&) = delete;
    PanelOverlaySwitch& operator=(const PanelOverlaySwitch&) = delete;
};

}  // namespace

void ColorPanels() {
    XWin.KeepSectionTF = 0;
    const int16_t keptCompare = XWin.CompareX;
    for (int p = 1; p <= XView.SectionPanels && p <= 4; ++p) {
        if (XWin.PanelCode(p) == 0) continue;
        // In compare mode each panel is analysed from its own dataset.
        if (XWin.CompareOn && p <= 2 && !SectionView.PanelFileX(p).empty()) {
            XWin.CompareX = int16_t(p);
            CompareSetSwitch();
        }
        XDraw.PanelX = int16_t(p);
        const PanelOverlaySwitch overlay(p);
        ParameterCodes(XWin.PanelCode(p));
    }
    // The stored meteogram choices drawn again over their panels.
    XPanels.MeteoLoopTF = -1;
    for (int p = 1; p <= XView.SectionPanels && p <= 4; ++p)
        if (XWin.MeteoPos(p) > 0) PanelMeteogram(MeteogramControlOf(p));
    XPanels.MeteoLoopTF = 0;
    XWin.CompareX = keptCompare;
    if (XForm.SetPanelCombos) XForm.SetPanelCombos();
}

void PanelBar(int16_t panel, int16_t code) {
    if (panel < 1 || panel > 4) return;
    XDraw.PanelX = panel;
    // The strip above the panel, where its title is printed, is cleared first.
    if (Draw.DrawSurface || Printing()) {
        const int y = XDraw.PanelTop[size_t(panel)];
        if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(true);
        Lines(XDraw.GraphLeft, y - 10, XDraw.GraphLeft + XDraw.base, y - 150, Draw.BackColorNum, 2);
        if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(false);
    }
    if (code != 0) {
        const PanelOverlaySwitch overlay(panel);
        ParameterCodes(code);
    } else {
        GraphX("null");
    }
}

void CrossSection_Resize(int state, float width, float height) {
    LogCheck("CrossSection:Resize:100");
    if (XWin.BuilderOpen) return;
    constexpr int kMinimised = 1, kNormal = 0;
    if (XWin.BaseWidth == 0) {
        XWin.BaseWidth = width;
        XWin.BaseHeight = height;
        XWin.SavedFontRatio = Screen.FontRatio;
        XWin.SavedWs = Screen.ws;
        XWin.SizedTF = -1;
    }
    if (Words.MSG == "sizing") {
        Words.MSG.clear();
        return;
    }
    XWin.XRedrawBusy = state == kMinimised ? -1 : 0;
    if (!XWin.RealTimeSectionTF && state != kMinimised) {
        const int16_t kept = SectionAnalyses.BosXC;
        if (state == kNormal) {
            LogCheck("CrossSection:Resize:200   Sizabling");
            Screen.ws = 1;
            Screen.FontRatio = 0.5f * (width / XWin.BaseWidth + (height / XWin.BaseHeight) / 3);
        } else if (XWin.SizedTF) {
            LogCheck("CrossSection:Resize:300   Maxing");
            Screen.FontRatio = XWin.SavedFontRatio;
            // The drawing divides x by ws: only the wide-screen and split-screen layouts widen
            // themselves by it. Any other layout keeps its 4:3 page across the whole window, or
            // the maximised window would keep its right part empty.
            Screen.ws = (XOpts.WidescreenTF || SectionView.WideSkewTOn) ? XWin.SavedWs : 1;
        }
        if (state == kNormal || XWin.SizedTF) {
            SetFonts();
            XWin.ResizingTF = -1;
            const bool panels = KeepsPanelsOnResize();
            mnuRefresh_Click();
            XWin.ResizingTF = 0;
            SectionAnalyses.BosXC = kept;
            BossXPlot();
            // Each panel's analysis and meteogram drawn again at the new size, shown in its
            // choosers: a resize changes no choice (nor the word kept for a hand-over to the
            // main window, which the panels' redraw clears).
            if (panels) {
                const int16_t keepSection = XWin.KeepSectionTF;
                ColorPanels();
                XWin.KeepSectionTF = keepSection;
            }
            Titles();
            XWin.SizedTF = state == kNormal ? -1 : 0;
        }
    }
    XWin.LastWindowState = state;
}

// ---- Dataset commands -------------------------------------------------------------------------

void mnuNewSection_Click() {
    WHATSUB("mnuNewSection_Click");
    const int16_t keptTop = static_cast<int16_t>(std::lround(XView.TopPressure));
    const std::string kept = Words.DataSet_s, keptFolder = Paths.DriveX;
    Words.DataSet_s.clear();
    Index.NumVelts = 0;
    XWin.CompareX = 0;
    XWin.CompareOn = 0;
    XWin.TitleText_s.clear();
    // A new section takes its own x-axis title, data type and live-update count.
    XDraw.CustomXTitle = 0;
    Snd.DataForm_s.clear();
    Load.DataFormX.clear();
    Live.AppendCount = 0;
    Modes.RealTimeMode = 0;
    LogCheck("CrossSection:mnuNew:100");
    if (!XWin.TimeSectionBatch) mnuRefresh_Click();
    const bool builder = !(XWin.TimeSectionBatch && Section.iSetX > 0);
    LogCheck("CrossSection:mnuNew:200  test =" + std::string(builder ? " 1" : " 0"));
    if (builder) {
        XWin.BuilderOpen = -1;
        if (Section.Hidden()) OpenCreateDialog();
        else if (XWindowLinks.ShowCreateDialog) XWindowLinks.ShowCreateDialog();
        SectionWindow.InfoBoxVisible = SectionWindow.ProgressVisible = false;
        if (SectionWindow.Show) SectionWindow.Show();
        XWin.BuilderOpen = 0;
    } else {
        Unload("CrossSectionX");
    }
    LogCheck("CrossSection:mnuNew:300  MSG = " + Words.MSG);
    LogCheck("CrossSection:mnuNew:400  DataSet = " + Words.DataSet_s);
    int16_t top = keptTop;
    if (Words.MSG == "blank screen") {
        XView.TopPressure = 100;
        top = 100;
        XWin.ZoomCount = 0;
        Words.DataSet_s.clear();
        Section.iSetX = 0;
        Words.MSG.clear();
        mnuRefresh_Click();
        ShowStop("");
    } else {
        if (Words.DataSet_s.empty()) {
            Words.DataSet_s = kept;
            Paths.DriveX = keptFolder;
        }
        if (!Words.DataSet_s.empty()) {
            Pointer(platform::kBusyPointer);
            CrossSection_Initialize();
            if (Section.StatusMSG == "error") {
                Section.StatusMSG.clear();
                Words.DataSet_s.clear();
                Section.iSetX = 0;
            }
        }
    }
    ClearAnalysisList();
    XView.TopPressure = top;
    Words.MSG.clear();
    Words.OtherMSG.clear();
    GraphX();
    Titles();
    if (!Words.DataSet_s.empty()) {
        // The dataset's own path goes first, so that it stands once, at the top.
        XRecent.RemovePath = Paths.DriveX + Words.DataSet_s;
        MakeRecentFilesx();
    }
    Pointer(platform::kDefaultPointer);
}

void mnuOpenSection_Click() {
    WHATSUB("mnuOpenSection_Click");
    if (XWin.CompareX > 0 && Words.MSG != "CompareMode") {
        platform::CurrentPrompts().MsgBox(
            "When using the Compare mode, you can only open dataset files using the Compare menu's 'Load "
            "Cross-Section Dataset' options." + std::string(vb::CrLf2) + "The COMPARE Menu dataset load options will be displayed next.",
            st::Information, "Compare mode");
        if (XCompareLinks.ShowCompareMenu) XCompareLinks.ShowCompareMenu();
        return;
    }
    if (Words.MSG == "CompareMode") Words.MSG.clear();
    Modes.RealTimeMode = 0;
    Live.AppendCount = 0;
    Live.ij = 0;
    ClearAnalysisList();
    if (XWin.FromPropertiesTF) XWin.FromPropertiesTF = 0;
    // A typed x-axis title belongs to the section it was typed for.
    XDraw.CustomXTitle = 0;
    if (Words.MSG == "recentfile") {
        Words.MSG.clear();
    } else if (Sys.Autoload.empty() || XWin.AutoLoadDone) {
        // A cancelled dialog names nothing: the dataset that was open is opened and drawn
        // again, as the analyses were cleared above.
        const std::string name = CrossSection_LoadXFile();
        if (!name.empty()) Words.DataSet_s = name;
    } else {
        std::string folder, name;
        SplitChosen(Sys.Autoload, folder, name);
        if (!folder.empty()) Paths.DriveX = folder;
        else if (!Sys.AutoDrive.empty() && Sys.Autoload.find('/') == std::string::npos && Paths.DriveX.empty())
            Paths.DriveX = Sys.AutoDrive;
        Words.DataSet_s = name;
        XWin.AutoLoadDone = -1;
        XWin.ZoomedTF = 0;
    }
    Pointer(platform::kBusyPointer);
    if (!Words.DataSet_s.empty()) {
        if (XWin.ZoomedTF) {
            Words.MSG = "pre-restore";
            mnuRestore_Click();
        }
        XWin.RealTimeSectionTF = 0;
        CrossSection_Initialize();
        if (Section.StatusMSG == "error") {
            Section.StatusMSG.clear();
            Words.DataSet_s.clear();
            Section.iSetX = 0;
        }
        if (Words.DataSet_s.empty()) {
            Sys.Autoload.clear();
        } else if (XWin.CompareX > 0) {
            XWin.TitleText_s = Words.DataSet_s;
        } else {
            XWin.TitleText_s = Section.Description_s.empty() ? Words.DataSet_s : Words.DataSet_s + " - " + Section.Description_s;
        }
        if (Section.iSetX < 2) {
            if (!Words.DataSet_s.empty())
                SectionWindowBox("Insufficient data found.", st::Information, Words.DataSet_s);
            Words.DataSet_s.clear();
            Section.iSetX = 0;
            XWin.TitleText_s.clear();
        }
    }
    if (XWin.StartWord_s != "Starter") {
        XRecent.RemovePath = Paths.DriveX + Words.DataSet_s;
        MakeRecentFilesx();
    }
    Words.MSG.clear();
    Words.OtherMSG.clear();
    for (int p = 1; p <= 4; ++p) XWin.PanelName_s(p).clear();
    // The skew-T beside the section starts again at the first sounding of this dataset, not
    // at the place (or the sounding) of the one open before.
    XInput.ShownSounding = 0;
    XInput.SoundingNum = 0;
    if (XWin.CompareX > 0) {
        Pointer(platform::kDefaultPointer);
        return;
    }
    XInput.ReloadSkewT = -1;
    GraphX();
    Titles();
    Pointer(platform::kDefaultPointer);
    if (Modes.RealTimeMode) {
        if (Words.DataSet_s.empty()) {
            Modes.RealTimeMode = 0;
            Titles();
            return;
        }
        ShowStop("Resume Real-Time Updates");
    } else {
        ShowStop("");
    }
}

std::string SoundingCountLine(const std::string& line, long count) {
    const long eq = vb::InStr(line, "=");
    if (eq == 0 || eq + 2 > static_cast<long>(line.size())) return line;
    std::string out = line;
    const std::string digits = vb::Format(count, "0000");
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t at = static_cast<std::size_t>(eq) + 1 + k;  // two after "=", 0-based
        if (at < out.size()) out[at] = digits[k];
        else out += digits[k];
    }
    return out;
}

std::string PresentStampLine(const std::string& line) {
    vb::ItemReader r(line);
    const std::string creator = r.readString();
    const std::string title = r.readString();
    vb::ItemWriter w;
    w.writeText(creator).writeText(title).writeText(std::string(kCrxStamp) + "/" + std::string(kCrxReservedCode));
    w.writeText(kCrxReservedItem);
    std::string out = w.bytes();
    return out;
}

void mnuSaveDataset_Click() {
    WHATSUB("mnuSaveDataset_Click");
    LogCheck("CrossSection/mnuSaveDataset:100");
    if (Words.DataSet_s.empty()) return;
    const bool cutOut = XWin.ZoomedTF != 0;
    if (cutOut && DataSetVersion() < kCutOutVersion) {
        const std::string& v = DataSetVersion();
        const std::string c = "VELT " + v.substr(0, 1) + "." + (v.size() > 1 ? v.substr(1, 1) : std::string());
        platform::CurrentPrompts().MsgBox(
            "This function is only avialble for diagrams created with programs VELT 6.2 and newer.", st::Information,
            c + " dataset");
        Pointer(platform::kDefaultPointer);
        return;
    }
    const std::string open = Paths.DriveX + Words.DataSet_s;
    std::string chosen;
    for (;;) {
        platform::FileDialogRequest request;
        request.title = "Save to New File";
        request.filter = kSaveFilter;
        request.filterIndex = 1;
        request.initialFolder = Paths.DriveX;
        request.fileName = cutOut ? "New " + Words.DataSet_s : Words.DataSet_s;
        request.overwritePrompt = true;
        const std::optional<std::string> answer = platform::CurrentPrompts().SaveFile(request);
        if (!answer || answer->empty()) {
            Pointer(platform::kDefaultPointer);
            return;
        }
        chosen = *answer;
        if (!cutOut || chosen != open) break;
        platform::CurrentPrompts().MsgBox("New file must have a different name.", st::Exclamation, "Duplicate file name");
    }
    std::string folder, name;
    SplitChosen(chosen, folder, name);
    try {
        if (!cutOut) {
            ClearAfterSave();
            CopyDataset(vb::ResolvePath(open), chosen);
            Paths.DriveX = folder;
            Words.DataSet_s = name;
            Paths.DriveFileName = chosen;
            Titles();
            return;
        }
        Pointer(platform::kBusyPointer);
        // The notice stands over the diagram while the cut-out is written.
        Words.MSG = "Preparing";
        Titles();
        Words.MSG.clear();
        vb::ItemReader in(vb::ReadFileBytes(vb::ResolvePath(open)));
        const std::string first = in.lineInput(), second = in.lineInput(), third = in.lineInput();
        const long n = Section.iSetX;
        vb::ItemWriter out;
        // The soundings are written in the present layout: the first line must say so, or a
        // reader would take them with the gates of the old stamp.
        out.printLine(PresentStampLine(first)).printLine(second).printLine(SoundingCountLine(third, n));
        LogCheck("CrossSection/mnuSaveDataset:500");
        SectionWindow.ProgressVisible = true;
        for (long i = 1; i <= n; ++i) {
            SectionWindow.ProgressValue = static_cast<int>(i * 100 / n);
            if (SectionWindow.Show) SectionWindow.Show();
            CrossSection_CreateDataFileX(i, out);
        }
        out.save(chosen);
        LogCheck("CrossSection/mnuSaveDataset:600");
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (const vb::RuntimeError&) {
        SectionWindow.ProgressVisible = false;
        if (SectionWindow.Show) SectionWindow.Show();
        Errors();
        Pointer(platform::kDefaultPointer);
        return;
    }
    SectionWindow.ProgressVisible = false;
    Words.MSG = "Loading";
    Titles();
    Words.MSG.clear();
    if (SectionWindow.Show) SectionWindow.Show();
    Paths.DriveX = folder;
    Words.DataSet_s = name;
    Paths.DriveFileName = chosen;
    ClearAfterSave();
    XWin.ZoomedTF = 0;
    const UsersAutoLoad users;
    Sys.Autoload = name;
    XWin.AutoLoadDone = 0;
    mnuOpenSection_Click();
    users.PutBack();
    Pointer(platform::kDefaultPointer);
}

void mnuProperty_Click() {
    WHATSUB("mnuProperty_Click");
    if (Modes.RealTimeMode) {
        platform::CurrentPrompts().MsgBox("Not available during Real-Time operations.", st::Information, "Properties");
        return;
    }
    if (Words.DataSet_s.empty()) return;
    Pointer(platform::kBusyPointer);
    const long numVelts = Index.NumVelts;
    XWin.PropertiesRun = -1;
    const int16_t keepEmpty = XData.KeepEmptyX;
    XData.KeepEmptyX = -1;
    CrossSection_Initialize();
    XData.KeepEmptyX = keepEmpty;
    // What the auto-load entry records while the properties run, for the Open that reopens the
    // dataset after them.
    const UsersAutoLoad users;
    Sys.Autoload = Words.DataSet_s;
    Sys.AutoDrive = Paths.DriveX;
    if (Section.StatusMSG != "error" && !Words.DataSet_s.empty()) {
        FillPropertiesTable();
        Index.NumVelts = Section.iSetX;
        Pointer(platform::kDefaultPointer);
        if (XWindowLinks.ShowProperties) XWindowLinks.ShowProperties();
        Index.NumVelts = numVelts;
        FileXInfo.PropertiesX.erase();
    }
    Section.StatusMSG.clear();
    XWin.FromPropertiesTF = -1;
    XWin.PropertiesRun = 0;
    XWin.AutoLoadDone = 0;
    mnuOpenSection_Click();
    users.PutBack();
    if (XView.SectionPanels > 1) LoadMultiPanels(false);
    Pointer(platform::kDefaultPointer);
}

void mnuEditFile_Click() {
    WHATSUB("mnuEditFile_Click");
    if (Words.DataSet_s.empty()) return;
    if (DataSetVersion() < kEditVersion) {
        platform::CurrentPrompts().MsgBox(
            Words.DataSet_s + " " + "was generated from an older version of VELT and can not be edited.",
            st::Exclamation, "Sorry ...");
        return;
    }
    const std::string kept = Words.DataSet_s, keptFolder = Paths.DriveX;
    Words.MSG.clear();
    XWin.BuilderOpen = -1;
    if (XWindowLinks.ShowCreateDialog) XWindowLinks.ShowCreateDialog();
    XWin.BuilderOpen = 0;
    Pointer(platform::kDefaultPointer);
    if (Words.MSG == "PlotNewX" && !Words.DataSet_s.empty()) {
        PlotNewDiagram();
        return;
    }
    // The builder works on the section's own words: closed without a save, the dataset that
    // was open is read again so that the window shows it as it was.
    Words.DataSet_s = kept;
    Paths.DriveX = keptFolder;
    Words.MSG.clear();
    CrossSection_Initialize();
    if (Section.StatusMSG == "error") {
        Section.StatusMSG.clear();
        Words.DataSet_s.clear();
        Section.iSetX = 0;
    }
    GraphX();
    Titles();
}

void mnuProcessed_Click() {
    WHATSUB("mnuProcessed_Click");
    if (Words.DataSet_s.empty()) return;
    XWin.XRedrawBusy = -1;
    XWin.DialogChangedTF = 0;
    Pointer(platform::kBusyPointer);
    // The editor works on the data file's words: the dataset is its file for the while.
    const std::string keptName = Snd.VELTNAME, keptInfo = Snd.VELTINFO, keptFolder = Paths.DriveD;
    Snd.VELTNAME = Words.DataSet_s;
    Snd.VELTINFO = Section.Description_s;
    Paths.DriveD = Paths.DriveX;
    Words.MSG = "EntireFile";
    try {
        if (XForm.NotePad) XForm.NotePad();
    } catch (...) {
        Snd.VELTNAME = keptName, Snd.VELTINFO = keptInfo, Paths.DriveD = keptFolder;
        XWin.XRedrawBusy = 0;
        throw;
    }
    // A Save As leaves the name (and the folder) the text was saved under.
    const std::string savedName = Snd.VELTNAME, savedFolder = Paths.DriveD;
    Snd.VELTNAME = keptName, Snd.VELTINFO = keptInfo, Paths.DriveD = keptFolder;
    if (Words.MSG == "EntireFile") Words.MSG.clear();
    if (XWin.DialogChangedTF) {
        XWin.TitleText_s.clear();
        if (!savedName.empty()) {
            Words.DataSet_s = savedName;
            if (!savedFolder.empty()) Paths.DriveX = savedFolder;
        }
        CrossSection_Initialize();
        GraphX();
        Titles();
        XRecent.RemovePath = Paths.DriveX + Words.DataSet_s;
        MakeRecentFilesx();
    }
    XWin.XRedrawBusy = 0;
    Pointer(platform::kDefaultPointer);
}

}  // namespace velt

namespace velt {
// The batch-load file of the configuration (BatchXauto<cfg>.txt) read into the active analyses
// and the four panels, as a time-section batch reads it.
void CrossSection_ReadBatchAuto() { ReadBatchAuto(); }
}  // namespace velt
