#include "app/ui/FirstWindows.h"

#include <QApplication>
#include <QTimer>
#include <utility>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "formats/ui/LidarWindow.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "diagram/WaveDiagram.h"
#include "output/export/AdvancedExport.h"
#include "output/ui/ExportListForm.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/BatchLoadOptions.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/ui/SoundingMini.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "core/ItemFile.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/MainWindowState.h"
#include "soundingram/GramBatch.h"
#include "xsection/BatchImageSettings.h"
#include "automation/internet/InternetState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ui/SoundingramForm.h"
#include "soundingram/ui/SoundingramBatchForm.h"
#include "tools/printing/ui/QtPrintDevice.h"

namespace velt {

void InstallProgramEnd() {
    MainView.EndProgram = [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); }); };
}

void EndWhenLeftWithoutWindow(platform::Form& first) {
    QObject::connect(&first, &QObject::destroyed, qApp, [] {
        // A first window that handed over to another window of the program (any of them: the
        // main window, the section, Soundingram, Custom View, lidar or mountain-wave window)
        // leaves the run going; the window that takes over shows before the first one goes.
        for (const std::string& name : platform::Forms::LoadedNames())
            if (platform::Form* window = platform::Forms::Find(name); window && window->isWindow() && window->isVisible())
                return;
        if (MainView.EndProgram) MainView.EndProgram();
    });
}

void InstallSoundingramWindow() {
    RegisterSoundingram();
    GramCalls.BatchTimer = [] { platform::Forms::Show("DownloadTimerForm"); };
    // A call of the window loads it when it is not open, as a call of a form does.
    auto window = [] { return &platform::Forms::Load<Soundingram>(kGramFormName); };
    // The Soundingram display of a batch run shows each sounding the run steps to: a window
    // already open takes the new sounding as its load took the first.
    BatchWindows.ShowSoundingram = [] {
        auto* open = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
        if (!open || !open->isVisible()) {
            platform::Forms::Show(kGramFormName);
            // The run saves the picture before the event loop turns again: the window draws it
            // now at the size it opened with, as it draws the run's later pictures.
            if (auto* shown = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName)))
                shown->RedrawQueuedResize();
            return;
        }
        open->StartSoundingram();
        open->picture()->update();
    };
    BatchWindows.SoundingramPrint = [window] { window()->mnuPrint_Click(); };
    BatchWindows.SoundingramSave = [window] { Net.F_s = window()->mnuSave_Click(); };
    BatchWindows.SoundingramTitles = [window] { window()->Titles(); };
    InstallSoundingramBatch();
}

void InstallSoundingramBatch() {
    GramCalls.MostRecentFile = [](const std::string& folder, const std::string& pattern) {
        const std::string mode = std::exchange(Sys.DownloadTypeMode_s, "Recent");
        std::string found = GetMostRecentFile(folder, pattern);
        Sys.DownloadTypeMode_s = mode;
        return found;
    };
    // The download window of a timer run fetches the address into the folder and leaves the
    // file's name in DataFileName ("Error" in MSG when nothing was saved).
    GramCalls.Download = [](const std::string& address, const std::string& folder) {
        const std::string keptFolder = Paths.DriveD;
        const int16_t keptActive = Modes.TimerActive;
        Paths.DriveD = folder;
        Net.TimerSource = address;
        Net.TimerFolder = folder;
        Paths.DataFileName.clear();
        Words.MSG.clear();
        Modes.TimerActive = -1;
        try {
            platform::Forms::Show("DownloadForm", true);
        } catch (...) {
            Modes.TimerActive = keptActive;
            Paths.DriveD = keptFolder;
            throw;
        }
        Modes.TimerActive = keptActive;
        Paths.DriveD = keptFolder;
        const bool failed = Words.MSG == "Error";
        Words.MSG.clear();
        return failed ? std::string() : Paths.DataFileName;
    };
    // The batch-load dialog's list of favourite addresses: the download window in its list
    // mode, which hands the chosen address back in C$.
    GramBatchWindows.UrlListing = [] {
        Net.C_s.clear();
        platform::Forms::Show("DownloadForm", true);
        return Net.C_s;
    };
    GramCalls.UploadImage = [](const std::string& path) {
        Net.FTPkind = "SGimage";
        Net.ModeMSG = "Upload";
        if (!path.empty()) Net.F_s = path;
        platform::Forms::Show("FTPing", true);
    };
    // The Batch & Timer window's question and save of the analyses frozen for batch runs
    // (VELTauto<cfg>.SG2). The question reads the file without changing the display's options.
    BatchWindows.SoundingramSavedOptions = [] {
        Gram.GramBatchSettings = -1;
        const std::string file = SoundingramFile("");
        Gram.GramBatchSettings = 0;
        if (!vb::FileExists(vb::ResolvePath(file))) return false;
        const SoundingramSettings keptGram = Gram;
        const DiagramConfig keptCfg = Cfg;
        bool any = false;
        try {
            Gram.GramBatchSettings = -1;
            std::string view;
            GetSoundingG(view);
            for (long p = 1; p <= 3; ++p) any = any || Gram.GramItemCount(p) > 0;
        } catch (...) {
            Gram = keptGram;
            Cfg = keptCfg;
            throw;
        }
        Gram = keptGram;
        Cfg = keptCfg;
        return any;
    };
    BatchWindows.SoundingramSaveOptions = [] {
        struct Lower {
            ~Lower() { Gram.GramBatchSettings = 0; }
        } lower;
        Gram.GramBatchSettings = -1;
        std::string view;
        SaveSoundingG(view);
    };
    // A batch save after a load takes the Soundingram batch's picture folder and type.
    GetSoundingramBatch = [] {
        const SoundingramBatchState keptBatch = GramBatch;
        const BatchImageState keptImage = BatchImage;
        gram::GetSoundingramBatch();
        SoundingramBatchSettings b{BatchImage.BatchImageFolder, BatchImage.BatchImageType};
        GramBatch = keptBatch;
        BatchImage = keptImage;
        return b;
    };
}

void InstallMountainWaveWindow() {
    RegisterMountainWave();
    WaveDialogs.MiniSounding = [] {
        CrossSection_MiniSoundingPlot();
        platform::Forms::Unload(kSoundingMiniName);
    };
}

void InstallSectionBatchExport() {
    BatchLoadWindows.BatchExport = [] {
        // The batch image settings just read choose the soundings, the folder and the upload.
        xport::XW.BatchExport = -1;
        xport::XW.BatchExportFolder = BatchImage.BatchExportFolder;
        xport::XW.BatchExportUpload = BatchImage.BatchExportUpload;
        xport::XW.BatchExportWhich = BatchImage.BatchExportWhich;
        xport::XW.ExportFileInfix = "X";
        // The soundings it opens are analysed, not drawn: the main window is not loaded, and
        // its diagram must not land on the section window's picture.
        struct Restore {
            platform::Surface* screen = std::exchange(Draw.DrawSurface, nullptr);
            platform::Surface* main = std::exchange(Draw.MainWindowSurface, nullptr);
            ~Restore() {
                Draw.DrawSurface = screen;
                Draw.MainWindowSurface = main;
                xport::XW.ExportFileInfix.clear();
                xport::XW.BatchExport = 0;
                xport::XW.BatchExportUpload = 0;
            }
        } restore;
        xport::XW.F_s.clear();
        WriteHiddenExport();
        if (!xport::XW.F_s.empty()) RunOutputs.Wrote(xport::XW.F_s);
    };
}

void InstallLidarScanWindow() {
    RegisterLidarWindow();
    ToolWindows.VADRHI = [] { platform::Forms::Show(kLidarWindowName); };
    LidarPrint.PrintImage = [](QWidget& window) { printing::PrintWindowPicture(window); };
}

void UnloadAllForms(const std::string& keep1, const std::string& keep2) {
    for (const std::string& name : platform::Forms::LoadedNames()) {
        if (name == keep1 || name == keep2 || name == "DownloadTimerForm") continue;
        Words.OtherMSG = "unloader";
        platform::Forms::Unload(name);
        Words.OtherMSG.clear();
    }
}

}  // namespace velt
