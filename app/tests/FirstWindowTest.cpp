// The first window of a start as the program chooses it from its command line and settings,
// opened as the program opens it, and what it leaves the main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "app/startup/CommandLine.h"
#include "app/startup/StartupSequence.h"
#include "app/ui/FirstWindows.h"
#include "app/ui/ProgramWindows.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class FirstWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Paths.ServerPC = -1;
        Paths.DriveP = dir.path() + "/prog/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/elsewhere/";
        Paths.DrivePix = dir.path() + "/pix/";
        for (const char* sub : {"prog", "user", "elsewhere", "pix", "data", "sections"})
            fs::create_directories(dir.path() + "/" + sub);
        fs::copy(std::string(VELT_SOURCE_DIR) + "/share", Paths.DriveP, fs::copy_options::recursive);
        Log = {};
        Log.DriveLog = Paths.DriveP;
        // The settings files stay as they are.
        Paths.SettingsWritable = 0;
        Pgm.ScreenColor = 15;
        Start = {};
        Start.PrinterName = "Printer";
        keptQuit_ = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(false);
        InstallProgramWindows(false, [] { return false; });
        MainView.EndProgram = [this] { ended = true; };
        platform::Forms::Register(kSectionFormName, [this] {
            auto* f = new CrossSectionForm();
            f->endProgram = [this] { ended = true; };
            return f;
        });
    }
    void TearDown() override {
        CloseSoundingWindow();
        Words.OtherMSG = "unloader";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Words = {};
        Start = {};
        Sys = {};
        MainWin = {};
        Section = {};
        XWin = {};
        Snd = {};
        MainView.EndProgram = nullptr;
        platform::Forms::Register<CrossSectionForm>(kSectionFormName);
        QApplication::setQuitOnLastWindowClosed(keptQuit_);
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
    bool ended = false;
    bool keptQuit_ = true;
};

// After File > Auto-Load This Cross-Section a start with a file named opens the saved section
// with its dataset, and the main window, opened from there, shows the named file.
TEST_F(FirstWindowTest, AnAutoLoadedSectionOpensWithItsDatasetAndTheNamedFileWaitsForTheMainWindow) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string file = dir.path() + "/data/OUN_2011052212.txt";
    fs::copy_file(oun, file);
    test::MadeDataset d;
    for (int k = 1; k <= 3; ++k)
        d.segments.push_back(test::MadeSegment("s" + std::to_string(k) + ".csv", "info " + std::to_string(k),
                                               30 + 0.5 * k, 97, 3 + k % 3, 2));
    dir.write("sections/three.crx", test::DatasetText(d));
    // What the section window's auto-load left in the system configuration.
    Sys.Autoload = "three.crx";
    Sys.AutoDrive = dir.path() + "/sections/";
    Sys.AutoType = "XSection";
    Start.CommandLine = file;
    ParseCommandLine();
    // The start-up reads the system configuration back over what the command line set.
    Sys.AutoType = "XSection";
    Paths.DriveD = Start.CommandLineFolder;
    TakeAutoload();
    ASSERT_EQ(ChooseFirstWindow(), FirstWindow::CrossSection);

    auto& section = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
    platform::Forms::Show(kSectionFormName);
    QApplication::processEvents();
    EXPECT_EQ(Words.DataSet_s, "three.crx");
    EXPECT_EQ(Section.iSetX, 3);
    for (const auto& m : prompts.messages()) ADD_FAILURE() << m;

    prompts.clear();
    platform::FindMenuItem(&section, "mnuXSounding")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    EXPECT_GT(Snd.PresLvl, 0);
    EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace velt
