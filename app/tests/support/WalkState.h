#pragma once
// The program's state set back between the items of a walk over its windows: every item starts
// from a fresh first start in the walk's scratch folders, with the program folder the walk laid
// out and a stand-in printer.

#include <QApplication>
#include <QMenu>
#include <filesystem>
#include <string>

#include "app/startup/SupportFiles.h"
#include "app/ui/ProgramWindows.h"

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/FileCommands.h"
#include "platform/Forms.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"

namespace velt::test {

// `program` and `scratch` are folders without their last "/".
inline void ResetWalkState(const std::string& program, const std::string& scratch) {
    namespace fs = std::filesystem;
    ClearData();
    Snd = {};
    Index = {};
    Words = {};
    Modes = {};
    Start = {};
    Load = {};
    Display = {};
    Layout = {};
    MainWin = {};
    FileCmd = {};
    Hot = {};
    Cfg = {};
    ToolReplay = {};
    Proc = {};
    Screen = {};
    Refs = {};
    Section = {};
    XWin = {};
    GramNow = {};
    GramWin = {};
    Gram = {};
    Pgm = {};
    const std::string tables = Paths.DriveAllUsers;
    Paths = {};
    Paths.DriveAllUsers = tables;
    Paths.ServerPC = -1;
    Paths.DriveP = program + "/";
    // The log of what does not work out (a video that does not open) in the program folder.
    Log = {};
    Log.DriveLog = Paths.DriveP;
    Paths.DriveUser = Paths.DriveConfigs = scratch + "/user/";
    Paths.DriveD = scratch + "/data/";
    Paths.DriveX = scratch + "/sections/";
    Paths.DrivePix = scratch + "/pix/";
    for (const std::string& f : {Paths.DriveUser, Paths.DriveD, Paths.DriveX, Paths.DrivePix}) fs::create_directories(f);
    // The placement a closed window left is for the next start of the program, not for the next
    // item: each opens its windows at their first size.
    fs::remove(Paths.DriveUser + "WindowState.txt");
    // The settings files stay as they are: no item's choice carries over to the next.
    Paths.SettingsWritable = 0;
    Pgm.ScreenColor = 15;
    Start.PrinterName = "Printer";
}

// Lets the windows lay themselves out and draw: their queued redraws run.
inline void SettleWindows() {
    for (int k = 0; k < 6; ++k) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
// Every window of the program gone, as between the items of a walk: the main window without
// its shutdown, the others unloaded or closed.
inline void CloseProgramWindows() {
    for (int pass = 0; pass < 3; ++pass) {
        Words.OtherMSG.clear();
        Words.MSG = "Fusion";
        platform::Forms::Unload("Sounding");
        Words.OtherMSG = "unloader";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        Words.OtherMSG.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
        SettleWindows();
    }
    // A dialog that only its own Close unloads goes with the rest.
    for (const std::string& n : platform::Forms::LoadedNames())
        if (platform::Form* f = platform::Forms::Find(n)) f->deleteLater();
    SettleWindows();
    Words = {};
}

// A walk over the program's windows: the shipped files in a program folder of the suite's own
// (some commands write next to them), and each test from a fresh start with the preset
// gradients the start-up makes and the windows set up as where a person sees them (the runs
// nobody attends are not walked).
class ProgramWalkFixture : public SoundingWindowFixture {
protected:
    static void SetUpTestSuite() {
        SoundingWindowFixture::SetUpTestSuite();
        program_ = new TempDir;
        std::filesystem::copy(std::string(VELT_SOURCE_DIR) + "/share", program_->path(),
                              std::filesystem::copy_options::recursive);
    }
    static void TearDownTestSuite() {
        delete program_;
        program_ = nullptr;
        SoundingWindowFixture::TearDownTestSuite();
    }
    void SetUp() override {
        ResetState();
        Paths.SettingsWritable = -1;
        GradientFiler();
        Paths.SettingsWritable = 0;
        keptQuit_ = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(false);
        InstallProgramWindows(false, [] { return false; });
    }
    void TearDown() override { QApplication::setQuitOnLastWindowClosed(keptQuit_); }

    // The program's words as a fresh start has them, with the test's folders: each item of a
    // walk starts from there, not from the state the item before left.
    void ResetState() { ResetWalkState(program_->path(), dir.path()); }

    TempDir dir;

private:
    bool keptQuit_ = true;
    static inline TempDir* program_ = nullptr;
};

}  // namespace velt::test
