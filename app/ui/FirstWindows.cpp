#include "app/ui/FirstWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <utility>

#include "app/startup/WorkFiles.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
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
#include "automation/internet/InternetState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ui/SoundingramForm.h"
#include "platform/QtText.h"

namespace velt {

namespace {

// What the window would have done with what the start handed it.
std::string Notice(const std::string& what) {
    std::string text = "The " + what + " is not part of this version of VELT yet.";
    if (!Start.LoadQueue.empty())
        text += "\n\nThe file named at the start was not loaded:\n   " + Paths.DriveD + Start.LoadQueue;
    if (!Paths.DriveFileName.empty() && Start.BatchSectionFile == -1)
        text += "\n\nThe file named on the command line was not opened:\n   " + Paths.DriveFileName;
    if (Words.MSG == "Auto Timer") text += "\n\nThe Batch & Timer processing was not started.";
    if (!Start.CommandLine.empty()) text += "\n\nThe batch command was not run:\n   " + Start.CommandLine;
    return text;
}

}  // namespace

FirstWindowPlaceholder::FirstWindowPlaceholder(const std::string& name, const std::string& what)
    : platform::Form(name), what_(what) {
    setWindowTitle(QString::fromLatin1(ProgramTitle.data(), static_cast<int>(ProgramTitle.size())) + " - " +
                   platform::ToQString(what));
    resize(960, 720);
}

void FirstWindowPlaceholder::Form_Load() {
    WHATFORM(name());
    auto* label = new QLabel(platform::ToQString(Notice(what_)), this);
    label->setObjectName("lblNotice");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setCentralWidget(label);
    platform::Forms::Unload("VELTWIN");
}

void FirstWindowPlaceholder::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    WHATFORM(name());
    SecurityChecker();
}

void InstallProgramEnd() {
    MainView.EndProgram = [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); }); };
}

void RegisterFirstWindows() {
    struct Window {
        const char* name;
        const char* what;
    };
    for (const Window& w : {Window{"Sounding", "sounding diagram window"},
                            Window{"CrossSection", "cross-section window"}}) {
        const std::string name = w.name, what = w.what;
        platform::Forms::Register(name, [name, what] { return new FirstWindowPlaceholder(name, what); });
    }
}

void InstallSoundingramWindow() {
    RegisterSoundingram();
    GramCalls.BatchTimer = [] { platform::Forms::Show("DownloadTimerForm"); };
    // A call of the window loads it when it is not open, as a call of a form does.
    auto window = [] { return &platform::Forms::Load<Soundingram>(kGramFormName); };
    BatchWindows.ShowSoundingram = [] { platform::Forms::Show(kGramFormName); };
    BatchWindows.SoundingramPrint = [window] { window()->mnuPrint_Click(); };
    BatchWindows.SoundingramSave = [window] { Net.F_s = window()->mnuSave_Click(); };
    BatchWindows.SoundingramTitles = [window] { window()->Titles(); };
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
        WriteHiddenExport();
    };
}

void InstallLidarScanWindow() {
    RegisterLidarWindow();
    ToolWindows.VADRHI = [] { platform::Forms::Show(kLidarWindowName); };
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
