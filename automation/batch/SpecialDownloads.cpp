#include "automation/batch/SpecialDownloads.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "analysis/VeltCalc.h"
#include "automation/batch/BatchDataFiles.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/batch/SequencerEntries.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "diagram/Graph.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowView.h"
#include "output/export/ClassicReports.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ImageSave.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

void Check(const std::string& step) { LogCheck("TimerCode:SpecialProcessor:" + step); }

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

void MainCommand(const std::string& name) { Need(MainView.RunCommand, "MainView.RunCommand", name); }

void Upload(const std::string& path) {
    if (!path.empty()) UploadBatchFile("BTimage", path);
}

// The end of a run: a one-time timer run, or a START-TIMER run that ends after its batch, ends
// the program.
void EndOfRun() {
    if (Sys.StartMode_s == "Timer" && !Sys.Continuous) {
        SetDownloadTimerActive(false);
        Need(BatchWindows.ExitProgram, "BatchWindows.ExitProgram");
        Check("700");
    } else if (Batch.BatchLaunchTF && Sys.ExitAfterBatch) {
        Need(BatchWindows.ExitProgram, "BatchWindows.ExitProgram");
    }
    Check("900");
}

// One run's working values.
struct Run {
    std::string alt;   // DriveAllUsersAlt
    std::string stem;  // the date stem of the current sounding
    std::string file;  // the input file's name, for the run's report
    bool error = false;
    // The slots (1 to 6) whose work file holds a sounding of this run: a slot whose sounding
    // was refused holds none, and its images are not made.
    std::array<bool, 7> loaded{};

    // The load step: a slot's work file read and analysed.
    void LoadSlot(const std::string& s) {
        Paths.DriveFileName = alt + s + ".txt";
        Words.MSG.clear();
        LoadRAW("");
        VeltCalc(0);
        if (Words.MSG == word::QcError) {
            error = true;
            SpecialRun.Error = "error";
        }
    }
    // The draw step.
    void DrawSlot() {
        if (error) return;
        Graph("");
        SoundingTitle();
        if (BatchWindows.RefreshMainWindow) BatchWindows.RefreshMainWindow();
        stem = SpecialDateStem(Snd.VELTINFO);
    }
    void SaveImage(const std::string& name) {
        FileCmd.PresetImageName = name;
        FileCmd.LastImagePath.clear();
        MainCommand("mnuSave");
        Net.F_s = FileCmd.LastImagePath;
        // Each image is named in the run's report, or why it is missing.
        if (Net.F_s.empty())
            RunOutputs.DidNotWrite("No image " + name + " was written for " + file + ": " +
                                   UnattendedSaveFailure(Sys.DownloadPixDrive_s));
        else
            RunOutputs.Wrote(Net.F_s);
        if (Sys.FTPSavedImage) Upload(Net.F_s);
    }
    void LastSlot() {
        for (int type = 1; type <= 2; ++type) {
            Snd.VELTNAME = "Current.txt";
            Cfg.DiagramType = static_cast<int16_t>(type);
            LoadSlot("Current");
            if (error) return;
            DrawSlot();
            SaveImage(std::string(type == 1 ? "skewt_" : "tephi_") + stem + "00hr");
        }
        if (Sys.DownloadDumpOptionTF) {
            Words.OtherMSG.clear();
            Index.NumVelts = 1;
            const std::string keptFolder = Paths.DriveD, keptName = Snd.VELTNAME;
            Paths.DriveD = alt;
            Snd.VELTNAME = stem + "00hr";
            // A reason kept of a refused sounding is not the export's.
            Words.StoredError.clear();
            const std::size_t before = RunOutputs.NotWritten.size();
            DumpRun.ExportPath.clear();
            ExportAndDump();
            NoteDataExport(before, file);
            Paths.DriveD = keptFolder;
            Snd.VELTNAME = keptName;
            if (Sys.FTPSavedFile2) Upload(Net.F_s);
        }
    }
    void CompareSlot(int k) {
        const SpecialSlot& slot = kSpecialSlots[k - 1];
        for (int type = 1; type <= 2 && !error; ++type) {
            Cfg.DiagramType = static_cast<int16_t>(type);
            Index.NumVelts = 0;
            Snd.VELTNAME = "Current.txt";
            LoadSlot("Current");
            if (error) return;
            Comparing.SpecialPriorFile_s = std::string(slot.stem) + ".txt";
            const std::string keptFolder = Paths.DriveD;
            Paths.DriveD = alt;
            Cfg.MBLimit = 250;  // the comparisons look at the troposphere only; it stays there
            MainCommand("mnuCompare");
            Paths.DriveD = keptFolder;
            if (BatchWindows.RefreshMainWindow) BatchWindows.RefreshMainWindow();
            SaveImage(std::string(type == 1 ? "skewt_" : "tephi_") + stem + slot.label);
        }
    }
};

}  // namespace

std::string SpecialDateStem(const std::string& info) {
    const std::string t = vb::Right(info, 19);
    if (t.size() < 19) return {};
    return t.substr(0, 4) + t.substr(5, 2) + t.substr(8, 2) + "_" + t.substr(11, 2) + t.substr(14, 2) + "-";
}

void SpecialProcessor() {
    // 1.
    WHATSUB("SpecialProcessor");
    SpecialRun = {};
    const std::string& kind = Sys.DownloadLocation_s;
    Check("100  DownloadType$ = " + kind);
    // 2.
    if (kind == "PC") {
        Batch.DownloadFilename_s = Sys.DownloadNamePC_s;
        Check("101  " + Batch.DownloadFilename_s);
        if (!Exists(Batch.DownloadFilename_s)) {
            BatchNotice(Batch.DownloadFilename_s + " does not exist.", platform::style::Exclamation, "Data File Problem");
            // A START-TIMER run ends on it, as a run that made less than it was asked for.
            if (Batch.BatchLaunchTF)
                RunOutputs.DidNotWrite("Data File Problem: " + Batch.DownloadFilename_s + " does not exist.");
            // A run started now with nothing to read ends as its run would have (nobody is there
            // to close it); a timer waits for its next time.
            if (Sys.StartMode_s == "Now") EndOfRun();
            return;
        }
    }
    // 3.
    Check("105");
    if (kind == "PCpath") {
        const std::string folder = WithSlash(Sys.DownloadNamePCpath_s);
        Check("110  " + folder);
        const std::string newest = GetMostRecentFile(Sys.DownloadNamePCpath_s, Sys.WildCardMask_s);
        if (newest.empty()) {
            if (Sys.StartMode_s == "Now") {
                BatchNotice(folder + "  . . .  is empty.", platform::style::Information, "No data found");
                if (Batch.BatchLaunchTF) RunOutputs.DidNotWrite("No data found: " + folder + "  . . .  is empty.");
            }
            // A run started now with nothing to read ends as its run would have (nobody is there
            // to close it); a timer waits for its next time.
            if (Sys.StartMode_s == "Now") EndOfRun();
            return;
        }
        Batch.DownloadFilename_s = folder + newest;
    }
    // 4.
    const std::string& file = Batch.DownloadFilename_s;
    Check("120  " + file);
    const long slash = vb::InStrRev(file, "/");
    Paths.DriveFileName = file;
    Paths.DriveD = vb::Left(file, slash);
    const std::string fileName = vb::Mid(file, slash + 1);
    Snd.VELTNAME = fileName;
    // 5. The file listed, then 6. its soundings from the newest back.
    Modes.TimerMode = -1;
    Index.NumVelts = 1;
    Check("200");
    Start.LoadQueue = fileName;
    Index.NumVelts = 0;
    Index.SoundingNum = 1;
    {
        const int16_t kept = Modes.MultiFileRun;
        Modes.MultiFileRun = -1;
        OpenSounding();
        Modes.MultiFileRun = kept;
    }
    Check("201");
    const long total = Paths.DataFileName.empty() ? 0 : std::max<long>(Index.NumVelts, 1);
    Run run;
    run.alt = DriveAllUsersAlt();
    run.file = fileName;
    if (total == 0)
        RunOutputs.DidNotWrite("No outputs were made of " + fileName + ": " +
                               (Words.StoredError.empty() ? std::string("it could not be read") : Words.StoredError));
    // Each sounding from the newest back takes the next slot, refused or not: a sounding's slot
    // is its time before the newest one, which a refused sounding does not hand on to an older
    // one. The refused soundings are said once the slots are known.
    struct Refused {
        long sounding, position;
        std::string why;
    };
    std::vector<Refused> refused;
    long counted = 0;
    for (long n = total; n >= 1; --n) {
        Snd.VELTNAME = fileName;
        Paths.DriveD = vb::Left(file, slash);
        Index.NumVelts = total;
        Index.SoundingNum = n - 1;
        BatchNextSounding();
        ++counted;
        const long k = std::min<long>(counted, 6);
        if (Paths.DataFileName.empty() || Words.ErrorFlag != 0) {
            refused.push_back({n, counted, Words.StoredError.empty() ? "it could not be read" : Words.StoredError});
            continue;
        }
        if (counted == 1) run.stem = SpecialDateStem(Snd.VELTINFO);
        const SpecialSlot& slot = kSpecialSlots[k - 1];
        Snd.VELTNAME = slot.name;
        SaveRAW(run.alt + slot.stem + ".txt", 0, 0, 0, 0, 0);
        run.loaded[static_cast<std::size_t>(k)] = true;
    }
    for (const Refused& r : refused) {
        std::string what;
        if (r.position == 1) {
            what = " (the current sounding, which every image of the run shows)";
        } else if (run.loaded[1] && !run.loaded[static_cast<std::size_t>(std::min<long>(r.position, 6))]) {
            const std::string label = kSpecialSlots[std::min<long>(r.position, 6) - 1].label;
            what = " (the images of its time slot, skewt_" + run.stem + label + " and tephi_" + run.stem + label + ")";
        }
        RunOutputs.DidNotWrite("No outputs were made of sounding" + vb::Str(r.sounding) + " of " + fileName + what +
                               ": " + r.why);
    }
    // 7.
    const int16_t keptType = Cfg.DiagramType;
    Modes.BatchActive = -1;
    Modes.DownloadMode = -1;
    const long slots = std::min<long>(counted, 6);
    Index.NumVelts = 1;
    // 8.
    for (int k = 1; k <= slots && !run.error; ++k) {
        // Every image shows the current sounding: without it there is none to make.
        if (!run.loaded[1]) break;
        if (!run.loaded[static_cast<std::size_t>(k)]) continue;
        if (k == 1) {
            Comparing.SpecialWord_s = "last";
            run.LastSlot();
        } else {
            Comparing.SpecialWord_s = "compare";
            run.CompareSlot(k);
        }
    }
    if (run.error) {
        if (Sys.StartMode_s == "Now")
            BatchNotice(Snd.VELTNAME + " ... contains errors.", platform::style::Information, "Processing error");
        RunOutputs.DidNotWrite("The images of " + fileName + " were not all made: " + Snd.VELTNAME +
                               " ... contains errors.");
        Cfg.DiagramType = 1;
        if (BatchWindows.HideInfoPanel) BatchWindows.HideInfoPanel();
        MainCommand("mnuClearScreen");
    }
    // 9.
    Check("500");
    if (!run.error && slots >= 1 && run.loaded[1]) {
        MainCommand("mnuClearScreen");
        Comparing.SpecialWord_s = "last";
        Snd.VELTNAME = "Current.txt";
        Cfg.DiagramType = 1;
        run.LoadSlot("Current");
        run.DrawSlot();
        SoundingTitle();
    }
    // 10.
    Check("600");
    FileCmd.PresetImageName.clear();
    Comparing.SpecialWord_s.clear();
    Comparing.SpecialPriorFile_s.clear();
    Cfg.DiagramType = keptType;
    Index.NumVelts = total;
    Modes.BatchActive = 0;
    Modes.DownloadMode = 0;
    // 11.
    EndOfRun();
}

}  // namespace velt
