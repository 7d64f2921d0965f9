#include "automation/batch/BatchProcessor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/AlertCheck.h"
#include "automation/batch/BatchDataFiles.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/batch/SequencerEntries.h"
#include "automation/internet/EmailSending.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/TimerPanel.h"
#include "output/encoders/CsvExport.h"
#include "output/export/ClassicReports.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "platform/SystemInfo.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ImageSave.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {

namespace {

constexpr int kHourglass = 11;
constexpr int kDefaultPointer = 0;

void Checkpoint(const std::string& step) { LogCheck("TimerCode:DownloadTimerProcessor:" + step); }

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool DisplayIs(std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (Sys.DownloadDisplay_s == w) return true;
    return false;
}

// The main window's menu command of that name, as the user's choice of it would run it.
void MainCommand(const std::string& name) { Need(MainView.RunCommand, "MainView.RunCommand", name); }

// The names of DownloadFiles.txt, from index 1.
std::vector<std::string> ListedInputFiles() {
    vb::ItemReader r = vb::ItemReader::FromFile(Paths.DriveUser + kDownloadFilesList);
    const long count = r.readLong();
    std::vector<std::string> names(1);
    for (long i = 0; i < count; ++i) names.push_back(r.readString());
    return names;
}

// The first-or-last or station choice of the file just opened.
void ChooseSoundings(long& first, long& last) {
    const long n = std::max(1L, Index.NumVelts);
    first = 1;
    if (Sys.MultipleSoundingsOption_s != "All" || Index.BatchWMO > 0) {
        last = 1;
        if (Sys.MultipleSoundingsOption_s == "Last") first = last = n;
        const bool coded = Snd.DataForm_s == "CODED";
        if ((coded && Sys.WMOnumOption) || Index.BatchWMO > 0) {
            // A batch line's station group chooses for this run only: the stored station stays.
            const long wmo = Index.BatchWMO > 0 ? Index.BatchWMO : Sys.DownloadWMO;
            const std::string wanted = vb::Format(wmo, "00000");
            long found = 0;
            // A file of one sounding has nothing to choose from: its reader may have listed nothing.
            if (Index.NumVelts > 1)
                for (long i = 1; i <= Index.NumVelts && found == 0; ++i)
                    if (ListedStationIs(Index.SoundingList(i), wanted)) found = i;
            Index.SoundingNum = found > 0 ? found : 1;
            first = last = Index.SoundingNum;
        }
    } else {
        last = n;
    }
}

// Whether anything is to be done per sounding.
bool StepsPerSounding() {
    const std::string& option = Sys.DownloadDisplayOption_s;
    const std::vector<std::string>& shown = TimerDisplays();
    return std::find(shown.begin(), shown.end(), Sys.DownloadDisplay_s) != shown.end() ||
           Sys.PrintSource || Sys.PrintDecoded || option == "Print" || (option == "File" && !DisplayIs({"None"})) ||
           ((Sys.DownloadEncodeWMO_TF || Sys.DownloadEncodeCSV_TF || Sys.DownloadEncodeGSD_TF) && !Batch.MergeLoadTF) ||
           (Pgm.AlertCount > 0 && Pgm.AlertOption1 && Sys.EmailOnAlert);
}

// The display the settings choose, through the main window's command; true when one was chosen.
bool SelectDisplay() {
    static const std::pair<const char*, const char*> commands[] = {
        {"Sounding", "mnuSounding"}, {"Hodograph", "mnuHodograph"}, {"Severe", "mnuSevereWx"},
        {"Winter", "mnuWinter"},     {"Fire", "mnuFire"},           {"Tropical", "mnuTropical"}};
    for (const auto& [word, item] : commands) {
        if (Sys.DownloadDisplay_s != word) continue;
        MainCommand(item);
        return true;
    }
    if (Sys.DownloadDisplay_s != "Soundingram") return false;
    Words.MSG = "Soundingram";
    // The main window's close writes the settings back with the data folder found at start-up:
    // the file's next sounding is still read from the file's own folder.
    const std::string inputFolder = Paths.DriveD;
    Need(BatchWindows.UnloadMainWindow, "BatchWindows.UnloadMainWindow");
    Paths.DriveD = inputFolder;
    Start.SoundingShown = 0;
    Need(BatchWindows.ShowSoundingram, "BatchWindows.ShowSoundingram");
    return true;
}

// The main window's state as it was before the run maximised it; the Soundingram display
// unloaded that window, and there is none to give it back to.
void PutMainWindowStateBack(int state) {
    if (Need(BatchWindows.MainWindowLoaded, "BatchWindows.MainWindowLoaded"))
        Need(BatchWindows.SetMainWindowState, "BatchWindows.SetMainWindowState", state);
}

void Hourglass() { Need(BatchWindows.MousePointer, "BatchWindows.MousePointer", kHourglass); }

// A print step that failed is named with why; one that found no printer has said so itself.
void NotePrint(bool ran, const std::string& what) {
    if (!ran) RunOutputs.DidNotWrite("The " + what + " of " + GivenFileName() + " was not printed: " + LastSkipReason());
}

// Whether the run makes anything of a sounding beyond showing it: a picture, a print, a coded
// file, the data export of its file.
bool OutputsPerSounding() {
    const std::string& option = Sys.DownloadDisplayOption_s;
    return (!DisplayIs({"None"}) && (option == "File" || option == "Print")) || Sys.PrintSource || Sys.PrintDecoded ||
           Sys.DownloadEncodeWMO_TF || Sys.DownloadEncodeCSV_TF || Sys.DownloadEncodeGSD_TF || Sys.DownloadDumpOptionTF;
}

// A sounding or a file that could not be read or analysed makes none of the outputs asked of
// it: said with the reason the quiet run kept, so the run does not end as if all were written.
void NoteNotRead(const std::string& which, const std::string& file) {
    if (!OutputsPerSounding() || Batch.MergeLoadTF || MergeInput.MergeUtilityTF || Batch.AutoMergeRunTF) return;
    const std::string why = Words.StoredError.empty() ? "it could not be read" : Words.StoredError;
    RunOutputs.DidNotWrite("No outputs were made of " + which + file + ": " + why);
}

// `given` names the file where its open left no name of its own (a Custom View open that the
// file's reader refused).
void NoteSkippedSounding(long k, const std::string& given) {
    NoteNotRead(Index.NumVelts > 1 ? "sounding" + vb::Str(k) + " of " : std::string(),
                GivenFileName().empty() ? given : GivenFileName());
}

// A sounding the load or the data check refused stays in memory half analysed: every drawing
// until the next sounding (the window's own redraws, the completion's diagram) draws the empty
// diagram instead of reading analyses that were never made.
void SetRefusedSoundingAside() { Modes.BlankData = -1; }

// Why a sounding its display dropped while drawing it makes no outputs.
constexpr const char* kNotDrawn = "its diagram could not be drawn from its levels";

// What the input file was when the run opened it. Each next sounding of a file is read again
// from the file by its number; a file rewritten since (a download that replaced it, a file cut
// short) holds other soundings under those numbers, or none.
struct OpenedInput {
    std::string path, shown;
    std::optional<platform::FileStamp> stamp;
    // Whether the file still is what the run opened.
    bool Unchanged() const { return !stamp || platform::FileStampOf(path) == stamp; }
};

// Sounding k of the file, and every one after it the run chose, are not read from the changed
// file: said once, as outputs not made.
void NoteChangedInput(const OpenedInput& input, long k, long last) {
    std::string why =
        "Sounding" + vb::Str(k) + " of " + input.shown + " could not be read: the file changed during the run";
    if (last > k) why += " (soundings" + vb::Str(k) + " to" + vb::Str(last) + " were left out)";
    RunOutputs.DidNotWrite(why);
    if (Sys.DownloadDumpOptionTF)
        RunOutputs.DidNotWrite("The data export of " + input.shown + " was not made: the file changed during the run");
}

// The end of a run over a folder's files names, beside each file's own reason, the files that
// made nothing, so that a long list's gaps are seen at once.
void NoteFilesLeftOut(const std::vector<std::string>& names, long count) {
    if (names.empty() || count < 2 || !OutputsPerSounding()) return;
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    RunOutputs.DidNotWrite(vb::Trim(vb::Str(static_cast<long>(names.size()))) + " of the" + vb::Str(count) +
                           " files found in " + WithSlash(Sys.DownloadNamePCpath_s) + " (" + Sys.WildCardMask_s +
                           ") made no outputs: " + list);
}

void AlertMail() {
    AlertCheck();
    if (!AlertPolicyMet()) return;
    Need(BatchWindows.UnloadAlertWindow, "BatchWindows.UnloadAlertWindow");
    EmailSending(true, "", "", "");
}

}  // namespace

const std::vector<std::string>& TimerDisplays() {
    static const std::vector<std::string> displays = {"Sounding", "Hodograph", "Severe",      "Winter",
                                                      "Fire",     "Tropical",  "Soundingram", "Custom"};
    return displays;
}

void InfoPanel(const std::string& text) {
    Need(BatchWindows.ShowInfoPanel, "BatchWindows.ShowInfoPanel", text, Layout.DiagLeft + 700.0,
         static_cast<double>(Layout.DiagTop) + 1100.0);
}

void DownloadTimerProcessor() {
    WHATSUB("DownloadTimerProcessor");
    Checkpoint("100");
    struct Working {
        int16_t kept = std::exchange(TimerPanel.TimerProcessing, int16_t{-1});
        ~Working() { TimerPanel.TimerProcessing = kept; }
    } working;
    Batch.SoundingsStepped = 0;
    Batch.SoundingsSkipped = 0;
    Batch.CompletionShown = 0;
    // A repeated picture name is numbered within one run only: a timer's next run saves its
    // pictures under their names again.
    LastImageSave.BatchPictures = {};
    const int16_t keptBatchRun = AlertResults.BatchRun;
    // The windows the run drives work without dialogs while it works (the Soundingram prints at
    // once instead of opening its Print dialog); a Soundingram batch that started the run keeps
    // its own mark.
    const int16_t keptAutoProcessing = Hot.Words.AutoProcessing;
    // A run-time error that leaves the run does not leave its quiet modes on behind it.
    struct LeftByError {
        int16_t keptBatchRun, keptAutoProcessing;
        bool done = false;
        ~LeftByError() {
            if (done) return;
            Modes.TimerMode = 0;
            Modes.BatchActive = 0;
            Batch.BatchNoteTF = 0;
            AlertResults.BatchRun = keptBatchRun;
            Hot.Words.AutoProcessing = keptAutoProcessing;
        }
    } leftByError{keptBatchRun, keptAutoProcessing};
    auto endRun = [&] {
        // H.6
        Checkpoint("190");
        leftByError.done = true;
        Modes.TimerMode = 0;
        Batch.BatchNoteTF = 0;
        AlertResults.BatchRun = keptBatchRun;
        Hot.Words.AutoProcessing = keptAutoProcessing;
        Checkpoint("191");
    };
    const bool mergeInput = MergeInput.MergeUtilityTF != 0;
    // A.
    std::vector<std::string> listed;
    long count = 1;
    if (Sys.DownloadLocation_s == "PCpath" && Sys.DownloadTypeMode_s == "All") {
        listed = ListedInputFiles();
        count = static_cast<long>(listed.size()) - 1;
    }
    Index.SoundingNum = 1;
    Modes.TimerMode = -1;
    AlertResults.BatchRun = -1;
    Hot.Words.AutoProcessing = -1;

    bool displayChosen = false;
    bool stepped = false;
    // The files of a folder's list that gave nothing the run could make anything of.
    std::vector<std::string> leftOut;
    for (long fileIndex = 1; fileIndex <= count; ++fileIndex) {
        // B.
        const bool custom = Sys.DownloadDisplay_s == "Custom";
        if (count > 1) {
            Paths.DataFileName = WithSlash(Sys.DownloadNamePCpath_s) + listed[static_cast<std::size_t>(fileIndex)];
            const long slash = vb::InStrRev(Paths.DataFileName, "/");
            Paths.DriveD = vb::Left(Paths.DataFileName, slash);
            Start.LoadQueue = vb::Mid(Paths.DataFileName, slash + 1);
            Batch.DownloadSselection_s = Paths.DataFileName;
        }
        Batch.DataFileDate = FileDateTime(Paths.DataFileName);
        FileNames.DownloadedSourceFile = Batch.DownloadSselection_s;
        Index.NumVelts = 0;
        Snd.VELTNAME.clear();
        Words.ErrorFlag = 0;
        // Why a file of a folder's list gave nothing is its own reason, not the one before's.
        if (fileIndex > 1) Words.StoredError.clear();
        // The file as the run was given it, for the report of a Custom View open that loaded
        // nothing.
        const std::string givenName = vb::Mid(Paths.DataFileName, vb::InStrRev(Paths.DataFileName, "/") + 1);
        OpenedInput input{vb::ResolvePath(Paths.DataFileName), Paths.DataFileName, std::nullopt};
        input.stamp = platform::FileStampOf(input.path);
        if (!DisplayIs({"Soundingram"}) && !custom && !Batch.MergeLoadTF && !mergeInput) {
            Graph("");
            if (DisplayIs({"None"}) && Sys.StartMode_s == "Now") {
                Fontz(platform::Font{});
                Prints(Layout.DiagLeft + 100, Layout.DiagTop + 500,
                       "Note: no Batch & Timer 'Diagram' display/save/print option was selected.", Draw.ForeColorNum);
                Batch.BatchNoteTF = -1;
            }
        }
        Checkpoint("110");
        if (custom) {
            // The main window's close writes the settings back with the data folder found at
            // start-up, and the view's load reads its own: the view opens the input from the
            // input's folder.
            const std::string inputFolder = Paths.DriveD;
            // A run the view's batch menus did not start (START-TIMER, the main window's Batch &
            // Timer) goes over sounding files: the view opens each of them.
            if (Batch.CustomBatchKind_s.empty()) Batch.CustomBatchKind_s = "SoundData";
            Words.MSG = "Timer";
            Need(BatchWindows.UnloadMainWindow, "BatchWindows.UnloadMainWindow");
            Paths.DriveD = inputFolder;
            Words.MSG = "from Timer";
            Need(BatchWindows.LoadCustomView, "BatchWindows.LoadCustomView");
            Paths.DriveD = inputFolder;
            Words.MSG = "from Timer";
            if (Batch.CustomBatchKind_s != "SoundData") {
                Paths.DriveFileName = Paths.DriveD + Start.LoadQueue;
                continue;
            }
            Need(BatchWindows.FusionOpen, "BatchWindows.FusionOpen");
            // A file no reader took leaves the view as empty as it came: the file is refused as
            // the main window's open refuses it, and no picture is made of the empty view.
            if (Snd.VELTNAME.empty()) Words.ErrorFlag = -1;
        } else {
            if (!DisplayIs({"Soundingram"}) && !mergeInput) {
                Words.OtherMSG = "unloader";
                Need(BatchWindows.UnloadCustomView, "BatchWindows.UnloadCustomView");
                Words.OtherMSG.clear();
                Words.MSG = "from Timer";
                if (!Need(BatchWindows.MainWindowLoaded, "BatchWindows.MainWindowLoaded"))
                    Need(BatchWindows.LoadMainWindow, "BatchWindows.LoadMainWindow");
            }
            const std::string input = Paths.DataFileName;
            const std::string inputFolder = Paths.DriveD;
            OpenSounding();
            // The first sounding of a file of several was refused: the open dropped the file's
            // name with it, but the file's other soundings are still to be read, each by its
            // number, and the refused one is said where the loop reads it again.
            if (Paths.DataFileName.empty() && Index.NumVelts > 1 && !Batch.MergeLoadTF && !mergeInput) {
                Paths.DataFileName = input;
                Paths.DriveD = inputFolder;
                Snd.VELTNAME = givenName;
                Words.ErrorFlag = -1;
            }
            // One file of a folder's list that opens to nothing stops only itself: it is said,
            // and the run goes on with the next file.
            if (Paths.DataFileName.empty() && count > 1 && !Batch.MergeLoadTF && !mergeInput) {
                SetRefusedSoundingAside();
                NoteNotRead("", givenName);
                leftOut.push_back(givenName);
                Words.MSG.clear();
                Checkpoint("150");
                continue;
            }
            if (Paths.DataFileName.empty()) {
                Paths.DataFileName = "error";
                SetRefusedSoundingAside();
                // A batch line's end names the file it could not load itself.
                if (Start.CommandLine.empty()) NoteNotRead("", vb::Mid(input, vb::InStrRev(input, "/") + 1));
                // A program started for a one-time run has nothing left to wait for.
                if (Batch.BatchLaunchTF && (Sys.StartMode_s == "Now" || !Sys.Continuous)) {
                    SetDownloadTimerActive(false);
                    ResumeNext("156", [] { Need(BatchWindows.UnloadTimerWindow, "BatchWindows.UnloadTimerWindow"); });
                    Need(BatchWindows.ExitProgram, "BatchWindows.ExitProgram");
                }
                endRun();
                return;
            }
        }
        // The name the file's soundings are read again under.
        const std::string listedName = Snd.VELTNAME;
        // The file's sounding was refused: the run's turns of the event loop redraw the window.
        const bool openRefused = Words.ErrorFlag != 0;
        if (openRefused) SetRefusedSoundingAside();
        Words.MSG.clear();
        // The coded listing filter.
        if (Snd.DataForm_s == "CODED" && Sys.FilterListingOn && Index.NumVelts > 1)
            Need(BatchWindows.FilterData, "BatchWindows.FilterData", 1);
        Modes.BatchActive = -1;

        // C.
        long first = 1, last = 1;
        ChooseSoundings(first, last);
        // D.
        bool escaped = false, inputChanged = false;
        long steppedHere = 0, skippedHere = 0;
        if (StepsPerSounding()) {
            Checkpoint("120");
            // E.
            Checkpoint("130");
            int16_t savedBox = 0;
            const bool boxDisplay = !DisplayIs({"None", "Custom", "Hodograph"});
            if (boxDisplay && Sys.AutoAnalysisLoad) {
                ResetBosX("");
                if (!Sys.AutoAnalysisLoad) Display.BosX = 0;
                savedBox = Display.BosX;
                Display.BosX = 0;
            }
            bool maximised = false;
            int keptState = 0;
            // The Soundingram display unloaded the main window for the folder's first file: the
            // next files' pictures are the Soundingram's, of a window of its own.
            if (Sys.DownloadDisplayOption_s == "File" && !DisplayIs({"None", "Custom"}) &&
                Need(BatchWindows.MainWindowLoaded, "BatchWindows.MainWindowLoaded")) {
                keptState = Need(BatchWindows.MainWindowState, "BatchWindows.MainWindowState");
                if (keptState != kWindowMaximized) {
                    Need(BatchWindows.SetMainWindowState, "BatchWindows.SetMainWindowState",
                         kWindowMaximized);
                    maximised = true;
                }
            }
            if (mergeInput) PrepareMergeInput();
            DataFileRun run;
            // A sounding of the file that makes no outputs: counted, set aside and named.
            const auto skipSounding = [&](long k) {
                ++Batch.SoundingsSkipped;
                ++skippedHere;
                SetRefusedSoundingAside();
                NoteSkippedSounding(k, givenName);
            };
            // F.
            for (long k = first; k <= last; ++k) {
                displayChosen = false;
                if (!DisplayIs({"None", "Custom"}) && !mergeInput)
                    Need(BatchWindows.RefreshMainWindow, "BatchWindows.RefreshMainWindow");
                Words.MSG.clear();
                Need(BatchWindows.DoEvents, "BatchWindows.DoEvents");
                if (Words.MSG == "escape") {
                    if (mergeInput) return;
                    escaped = true;
                    break;
                }
                stepped = true;
                ++Batch.SoundingsStepped;
                ++steppedHere;
                Index.SoundingNum = k - 1;
                if (boxDisplay && !Snd.VELTNAME.empty() && Sys.AutoAnalysisLoad) Display.BosX = savedBox;
                if (Index.NumVelts > 1) {
                    // A sounding read again from a file decoded into a work file comes from that
                    // work file, which the run wrote itself.
                    const bool fromInput = Load.SourceFileName.empty();
                    bool changed = fromInput && !input.Unchanged();
                    if (!changed) {
                        if (custom && !Batch.MergeLoadTF)
                            Need(BatchWindows.SequenceFusion, "BatchWindows.SequenceFusion");
                        else {
                            // A drawing of a refused sounding without levels drops its name
                            // with it: the next one is still read from the file.
                            if (Snd.VELTNAME.empty()) Snd.VELTNAME = listedName;
                            BatchNextSounding();
                        }
                        // The file changed while the sounding was read.
                        changed = fromInput && !input.Unchanged();
                    }
                    if (changed) {
                        ++Batch.SoundingsSkipped;
                        ++skippedHere;
                        SetRefusedSoundingAside();
                        NoteChangedInput(input, k, last);
                        inputChanged = true;
                        // What the changed file gave is said above; the word its load left is
                        // not the run's, whose completion (and a one-time run's end) follows.
                        if (Words.MSG == "BadSounding") Words.MSG.clear();
                        break;
                    }
                } else {
                    Index.SoundingNum = k;
                }
                if (Batch.MergeLoadTF) {
                    Modes.BatchActive = 0;
                    endRun();
                    return;
                }
                if (Words.ErrorFlag) {
                    skipSounding(k);
                    // The refusal is said here, as the file's first sounding's is after the
                    // open: the word the load left for it must not skip the completion when
                    // this was the file's last sounding, or a one-time run would never end.
                    if (Words.MSG == "BadSounding") Words.MSG.clear();
                }
                if (!Words.ErrorFlag && !custom) {
                    Checkpoint("131");
                    // From here on a failing step is skipped and the next one runs.
                    Checkpoint("131-A");
                    bool drawn = true;
                    if (!mergeInput) {
                        Checkpoint("131-B  DownloadDisplay= " + Sys.DownloadDisplay_s);
                        const std::string keptReason = Words.StoredError;
                        drawn = ResumeNext("131-B", [&] {
                            displayChosen = SelectDisplay();
                            if (!DisplayIs({"None", "Soundingram"}))
                                Need(BatchWindows.RefreshMainWindow, "BatchWindows.RefreshMainWindow");
                        });
                        // A display whose drawing failed (its step stopped, or a layer reported
                        // its run-time error as a quiet run does) shows no picture of the
                        // sounding: none of its outputs is made.
                        if (!drawn && Words.StoredError == keptReason) Words.StoredError = LastSkipReason();
                        if (Words.ErrorFlag) drawn = false;
                        // A display that could not place the sounding on its diagram dropped it:
                        // what it shows is the empty diagram, no picture of the sounding.
                        if (drawn && Snd.VELTNAME.empty() && !DisplayIs({"None"})) {
                            drawn = false;
                            if (Words.StoredError == keptReason) Words.StoredError = kNotDrawn;
                        }
                        if (!drawn) {
                            skipSounding(k);
                        }
                    }
                    if (drawn) {
                        Checkpoint("131-C");
                        const bool gram = DisplayIs({"Soundingram"});
                        if (Sys.PrintSource) {
                            const bool ran = ResumeNext("131-D", [] {
                                Hourglass();
                                InfoPanel("Printing Source Data . . .");
                                MainCommand("mnuPrintDataFile");
                            });
                            NotePrint(ran, "source data");
                            Checkpoint("131-D");
                        }
                        if (Sys.PrintDecoded) {
                            const bool ran = ResumeNext("131-E", [] {
                                Hourglass();
                                InfoPanel("Printing Decoded Data . . .");
                                MainCommand("PrintDeCodedData");
                            });
                            NotePrint(ran, "decoded data");
                            Checkpoint("131-E");
                        }
                        if (Sys.DownloadDisplayOption_s == "Print") {
                            const bool ran = ResumeNext("131-F", [&] {
                                Hourglass();
                                InfoPanel("Printing Sounding Diagram . . .");
                                if (gram)
                                    Need(BatchWindows.SoundingramPrint, "BatchWindows.SoundingramPrint");
                                else
                                    MainCommand("mnuPrint");
                            });
                            NotePrint(ran, "diagram");
                            Checkpoint("131-F");
                        }
                        if (!mergeInput) {
                            ResumeNext("131-G", [] {
                                Need(BatchWindows.HideInfoPanel, "BatchWindows.HideInfoPanel");
                                Need(BatchWindows.RefreshMainWindow, "BatchWindows.RefreshMainWindow");
                            });
                            Checkpoint("131-G");
                        }
                        if (Sys.DownloadDisplayOption_s == "File" && !DisplayIs({"None"}) && !mergeInput) {
                            Checkpoint("132");
                            bool saved = false;
                            const bool ran = ResumeNext("132", [&] {
                                Hourglass();
                                FileCmd.LastImagePath.clear();
                                if (gram) {
                                    Need(BatchWindows.SoundingramSave, "BatchWindows.SoundingramSave");
                                } else {
                                    MainCommand("mnuSave");
                                    Net.F_s = FileCmd.LastImagePath;
                                }
                                Need(BatchWindows.MousePointer, "BatchWindows.MousePointer", kDefaultPointer);
                                saved = !Net.F_s.empty();
                            });
                            if (!mergeInput)
                                NoteOutput(ran, "diagram picture", saved ? Net.F_s : "",
                                           UnattendedSaveFailure(Sys.DownloadPixDrive_s));
                            Checkpoint("133  VELTinfo= " + Snd.VELTINFO);
                            if (saved && Sys.FTPSavedImage) {
                                Checkpoint("134");
                                ResumeNext("134", [] { UploadBatchFile("BTimage", Net.F_s); });
                                Checkpoint("135");
                            }
                        }
                        if (Pgm.AlertCount > 0 && Pgm.AlertOption1 && Sys.EmailOnAlert) ResumeNext("alert", AlertMail);
                        WriteBatchDataFiles(k, first, last, run);
                        if (run.stopped) {
                            Modes.BatchActive = 0;
                            if (maximised) PutMainWindowStateBack(keptState);
                            endRun();
                            return;
                        }
                    }
                }
                Checkpoint("139  #" + vb::Str(k));
                // A refused sounding gets no Custom View picture either.
                if (custom && !Words.ErrorFlag) {
                    bool saving = false, drawFailed = false;
                    const bool ran = ResumeNext("custom", [&] {
                        if (Need(BatchWindows.CustomViewLoaded, "BatchWindows.CustomViewLoaded")) {
                            Screen.ws = 1;
                            Need(BatchWindows.Fuser, "BatchWindows.Fuser");
                            // A view whose drawing reported a run-time error is no picture of
                            // the sounding.
                            drawFailed = Words.ErrorFlag != 0;
                            if (drawFailed) return;
                            if (Sys.DownloadDisplayOption_s == "File") {
                                saving = true;
                                Net.F_s.clear();
                                Need(BatchWindows.FusionSaveImage, "BatchWindows.FusionSaveImage");
                                if (Sys.FTPSavedImage && !Net.F_s.empty()) UploadBatchFile("BTimage", Net.F_s);
                            }
                        } else {
                            Need(BatchWindows.OpenCustomView, "BatchWindows.OpenCustomView");
                        }
                    });
                    if (drawFailed) {
                        skipSounding(k);
                    } else if ((saving || !ran) && Sys.DownloadDisplayOption_s == "File") {
                        NoteOutput(ran, "Custom View picture", ran ? Net.F_s : "",
                                   UnattendedSaveFailure(Sys.DownloadPixDrive_s));
                    }
                    // The alert mail goes with whatever display the run shows.
                    if (!drawFailed && Pgm.AlertCount > 0 && Pgm.AlertOption1 && Sys.EmailOnAlert)
                        ResumeNext("alert", AlertMail);
                }
            }
            // Esc ends the file's soundings, not what they wrote: the consolidated files of the
            // soundings done so far are finished as after the last one.
            if (!mergeInput) FinishBatchDataFiles(run);
            // Every image of the file was saved from the maximised window; it gets its state back
            // after the file's last sounding.
            Checkpoint("400");
            if (maximised && !custom) ResumeNext("400", [&] { PutMainWindowStateBack(keptState); });
            Checkpoint("140  #" + vb::Str(last));
            if (mergeInput) {
                FinishMergeInput();
                return;
            }
            ResumeNext("140", [] { Need(BatchWindows.HideInfoPanel, "BatchWindows.HideInfoPanel"); });
        }
        // G. Once per file. A file whose every sounding was refused has nothing to export.
        const bool fileRefused = steppedHere > 0 ? skippedHere == steppedHere : openRefused && Index.NumVelts <= 1;
        if (fileRefused && steppedHere == 0) NoteSkippedSounding(1, givenName);
        if (fileRefused) leftOut.push_back(givenName);
        if (!escaped && !inputChanged && Sys.DownloadDumpOptionTF && !custom && !fileRefused) {
            ResumeNext("dump", [] {
                Words.OtherMSG.clear();
                const bool gram = Sys.DownloadDisplay_s == "Soundingram";
                if (gram) Display.SurfaceName_s = "soundingram";
                const std::size_t before = RunOutputs.NotWritten.size();
                DumpRun.ExportPath.clear();
                ExportAndDump();
                NoteDataExport(before, GivenFileName());
                if (Sys.FTPSavedFile2 && !Net.F_s.empty()) UploadBatchFile("BTexport", Net.F_s);
            });
        }
        if (DisplayIs({"None"})) Modes.DragEdit = 0;
        Checkpoint("150");
    }

    NoteFilesLeftOut(leftOut, count);
    // H.
    if (Words.MSG != "BadSounding") {
        const bool custom = Sys.DownloadDisplay_s == "Custom";
        ResumeNext("155", [&] {
            if ((!DisplayIs({"Hodograph"}) && !custom && !Batch.CompositeRunTF && !(stepped && displayChosen)) ||
                (Pgm.DCAPEmode_s == "slow" && Sys.DownloadDumpOptionTF && !custom)) {
                Graph("");
                CursorSetup();
            }
            if (!DisplayIs({"Soundingram"}) && !custom) {
                MainView.Caption = " VELT  -  " + Snd.VELTNAME + "   ...   " + Snd.VELTINFO;
                if (MainView.Apply) MainView.Apply();
            }
        });
        Modes.BatchActive = 0;
        bool toEnd = false;
        if (Sys.StartMode_s == "Now" || !Sys.Continuous) {
            Checkpoint("155");
            Checkpoint("156");
            SetDownloadTimerActive(false);
            ResumeNext("156", [] { Need(BatchWindows.UnloadTimerWindow, "BatchWindows.UnloadTimerWindow"); });
            if (Sys.StartMode_s == "Now") {
                if (Sys.DownloadEncodeWMO_TF) Paths.DriveD = WithSlash(Sys.WMOEncodeFolder);
                if (Sys.DownloadEncodeCSV_TF) Paths.DriveD = WithSlash(Sys.CSVEncodeFolder);
                if (Sys.DownloadEncodeGSD_TF) Paths.DriveD = WithSlash(Sys.GSDEncodeFolder);
            }
            ResumeNext("titles", [&] {
                if (DisplayIs({"Soundingram"}))
                    Need(BatchWindows.SoundingramTitles, "BatchWindows.SoundingramTitles");
                else if (custom)
                    Need(BatchWindows.FusionTitles, "BatchWindows.FusionTitles");
                else
                    SoundingTitle();
            });
            if (Sys.BeepAfterBatch && !Sys.Continuous) {
                platform::CurrentServices().PlaySound(Paths.DriveP + "complete.wav", true);
                Checkpoint("157");
            }
            if (Batch.BatchLaunchTF) Need(BatchWindows.ExitProgram, "BatchWindows.ExitProgram");
            toEnd = true;
        }
        if (!toEnd) {
            Checkpoint("160");
            if (Sys.Beeping) {
                Batch.BeepCount = 1;
                Checkpoint("161");
                Need(BatchWindows.ShowBeepItem, "BatchWindows.ShowBeepItem");
                Checkpoint("162");
            }
            if (Start.CommandLine.empty()) {
                Need(BatchWindows.DoEvents, "BatchWindows.DoEvents");
                Checkpoint("180  VELTinfo=" + Snd.VELTINFO);
                if (Sys.BeepAfterBatch) platform::CurrentServices().PlaySound(Paths.DriveP + "complete.wav", true);
                Checkpoint("181");
                const double seconds = Sys.Continuous ? 5 : 0;
                const std::string text = std::string(kBatchCompleted) + vb::FormatDate(vb::Now(), "hh:nn:ss");
                Checkpoint("184");
                Batch.CompletionShown = -1;
                Need(BatchWindows.ShowMessages, "BatchWindows.ShowMessages", text, seconds);
                Checkpoint("185");
            } else {
                Checkpoint("170");
                Need(BatchWindows.ExitProgram, "BatchWindows.ExitProgram");
            }
        }
    }
    endRun();
}

}  // namespace velt
