// The first window of a start as the program chooses it from its command line and settings,
// opened as the program opens it, and what it leaves the main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>
#include <utility>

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
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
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

    // File > Open of `file` at its sounding `pick`, Auto-Load, and the next start (below).
    void AutoLoadAndStartAgain(const std::string& file, long pick);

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

// The auto-load record of the system settings as the next start reads it: its line of
// VELT0.SYS, written now.
std::string StoredAutoLoadLine() {
    const bool writable = std::exchange(Paths.SettingsWritable, int16_t{-1});
    SaveSystem();
    Paths.SettingsWritable = writable ? -1 : 0;
    const std::string sys = test::ReadAll(Paths.DriveConfigs + "VELT0.SYS");
    std::size_t at = 0;
    for (int n = 1; n < 14 && at != std::string::npos; ++n) at = sys.find("\r\n", at) + 2;
    return sys.substr(at, sys.find("\r\n", at) - at);
}

// A start with a file of one folder while the settings keep another data folder; the main
// window shows it, Displays > Cross-Sections, File > Open of a saved section there, and F6 back:
// the main window shows the same sounding, read from its own folder, and the auto-load entry
// stays as the user left it. The next start with that file loads it, also where the settings
// keep an auto-load entry of the main window.
TEST_F(FirstWindowTest, BackFromASectionTheStartsSoundingReturnsAndTheAutoLoadEntryStaysTheUsers) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string file = dir.path() + "/data/OUN_2011052212.txt";
    fs::copy_file(oun, file);
    test::MadeDataset d;
    for (int k = 1; k <= 3; ++k)
        d.segments.push_back(test::MadeSegment("s" + std::to_string(k) + ".csv", "info " + std::to_string(k),
                                               30 + 0.5 * k, 97, 3 + k % 3, 2));
    dir.write("sections/xs1", test::DatasetText(d));
    Snd = {};
    Index = {};
    Sys = {};
    Sys.AutoType = "Sounding";
    Paths.DriveX = dir.path() + "/sections/";
    // The data folder the settings keep, as the start-up read it.
    Paths.SavedDriveD = Paths.DriveD;
    const std::string entry = StoredAutoLoadLine();
    Start.CommandLine = file;
    ParseCommandLine();
    Paths.DriveD = Start.CommandLineFolder;
    TakeAutoload();
    ASSERT_EQ(ChooseFirstWindow(), FirstWindow::Sounding);
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    const long levels = Snd.PresLvl;
    const float lowest = Snd.TMP(1);

    platform::FindMenuItem(&main, "mnuCross")->trigger();
    QApplication::processEvents();
    auto* section = dynamic_cast<CrossSectionForm*>(platform::Forms::Find(kSectionFormName));
    ASSERT_NE(section, nullptr);
    prompts.answerFiles({dir.path() + "/sections/xs1"});
    platform::FindMenuItem(section, "mnuOpenSection")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Words.DataSet_s, "xs1");
    // File > Properties... over the section, its window closed again.
    bool propertiesShown = false;
    QTimer::singleShot(0, [&propertiesShown] {
        if (QWidget* shown = QApplication::activeModalWidget()) {
            propertiesShown = true;
            shown->close();
        }
    });
    platform::FindMenuItem(section, "mnuProperty")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(propertiesShown);
    ASSERT_EQ(Words.DataSet_s, "xs1");
    prompts.clear();
    platform::FindMenuItem(section, "mnuXSounding")->trigger();
    QApplication::processEvents();
    for (const auto& m : prompts.messages()) ADD_FAILURE() << m;
    ASSERT_TRUE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    EXPECT_EQ(Snd.PresLvl, levels);
    EXPECT_FLOAT_EQ(Snd.TMP(1), lowest);
    EXPECT_EQ(StoredAutoLoadLine(), entry);
    CloseSoundingWindow();
    platform::Forms::UnloadAll(platform::unloadmode::FormCode);
    QApplication::processEvents();

    // The next start with the file, the settings keeping an auto-load entry of the main window.
    Snd = {};
    Start = {};
    MainWin = {};
    Sys.Autoload = "xs1";
    Sys.AutoDrive = dir.path() + "/sections/";
    Sys.AutoType = "Sounding";
    Paths.DriveD = dir.path() + "/elsewhere/";
    Start.CommandLine = file;
    ParseCommandLine();
    Sys.AutoType = "Sounding";
    Paths.DriveD = Start.CommandLineFolder;
    TakeAutoload();
    ASSERT_EQ(ChooseFirstWindow(), FirstWindow::Sounding);
    prompts.clear();
    platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    for (const auto& m : prompts.messages()) ADD_FAILURE() << m;
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    EXPECT_EQ(Snd.PresLvl, levels);
}

// Takes the sounding `pick` of a multi-sounding file; counts how often the user was asked.
struct PickSounding : SoundingSelector {
    explicit PickSounding(long n) : pick(n) {}
    long pick;
    int asked = 0;
    SelectorAnswer ChooseSounding(const std::string&) override {
        ++asked;
        return {pick, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

// Two soundings of one place as a user writes them: by hand, twelve hours apart with their
// dates, or as a spreadsheet saves them, with quoted header items and no dates. The second is
// 4 degrees warmer at every level.
std::string TwoSoundingCsv(bool spreadsheet) {
    std::string text;
    for (int n = 0; n < 2; ++n) {
        const std::string info = n == 0 ? "Morning ascent" : "Evening ascent";
        if (spreadsheet) {
            text += "\"VELT/CSV\",\"" + info + "\"\r\n";
        } else {
            text += "VELT/CSV,  " + info + "\r\n";
            text += std::string("DTG,        2019-06-") + (n == 0 ? "12 12" : "13 00") + ":00:00\r\n";
        }
        text += "LAT,  35.21, N\r\nLON,  97.45, W\r\nELEV,  100, M\r\nVELT/DATA\r\n";
        text += " PRES,   TEMP,     TD,  WIND, SPEED,     GPM, OZONE, OMEGA\r\n";
        const int pres[] = {1000, 925, 850, 700, 500, 400, 300};
        const int gpm[] = {100, 760, 1500, 3100, 5800, 7400, 9500};
        const double temp[] = {20, 16, 12, 4, -10, -20, -35};
        for (int k = 0; k < 7; ++k)
            text += std::to_string(pres[k]) + ", " + std::to_string(temp[k] + 4 * n) + ", " +
                    std::to_string(temp[k] + 4 * n - 8) + ", 220, 15, " + std::to_string(gpm[k]) + ", -999, -999\r\n";
    }
    return text;
}

// Opens `file` through File > Open, takes its sounding `pick` and chooses File > Auto-Load
// This Sounding; then the program ends with its settings written, and the next start reads
// them back and opens the main window on what they name. The user is asked nothing there:
// what is on screen is what was auto-loaded.
void FirstWindowTest::AutoLoadAndStartAgain(const std::string& file, long pick) {
    Snd = {};
    Index = {};
    Start = {};
    Sys = {};
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    {
        PickSounding chosen(pick);
        ScopedSelector scope(chosen);
        prompts.answerFiles({file});
        platform::FindMenuItem(&main, "mnuOpen")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(chosen.asked, 1);
    }
    ASSERT_EQ(Index.SoundingNum, pick);
    const std::string name = Snd.VELTNAME, shown = Snd.VELTINFO;
    const float lowest = Snd.TMP(1);
    prompts.clear();
    platform::FindMenuItem(&main, "mnuAutoLoad")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(MainView.Menus.Checked("mnuAutoLoad"));
    // The notice names the sounding that will come back.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, name + " / " + shown);
    EXPECT_EQ(prompts.asked()[0].text, "This sounding will be automicatlly displayed next time VELT is activated.");

    SaveSystem();
    CloseSoundingWindow();
    Snd = {};
    Index = {};
    Start = {};
    Sys = {};
    MainWin = {};
    GetSystem();
    TakeAutoload();
    ASSERT_EQ(ChooseFirstWindow(), FirstWindow::Sounding);
    prompts.clear();
    PickSounding asked(1);
    ScopedSelector scope(asked);
    platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    EXPECT_EQ(asked.asked, 0) << "the user was asked which sounding to show";
    for (const auto& m : prompts.messages()) ADD_FAILURE() << m;
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Index.SoundingNum, pick);
    EXPECT_EQ(Snd.VELTINFO, shown);
    EXPECT_FLOAT_EQ(Snd.TMP(1), lowest);
    CloseSoundingWindow();
    prompts.clear();
}

// File > Auto-Load This Sounding on a sounding of a multi-sounding file other than its first:
// the next start shows that sounding again, without asking which one.
TEST_F(FirstWindowTest, AutoLoadedSoundingComesBack) {
    Paths.SettingsWritable = -1;
    for (const bool spreadsheet : {false, true}) {
        SCOPED_TRACE(spreadsheet ? "quoted header items" : "written by hand");
        const std::string name = spreadsheet ? "sheet.csv" : "two.csv";
        dir.write("data/" + name, TwoSoundingCsv(spreadsheet));
        AutoLoadAndStartAgain(dir.path() + "/data/" + name, 2);
        EXPECT_FLOAT_EQ(Snd.TMP(1), 24.0F) << "the warmer second sounding";
    }
}

}  // namespace
}  // namespace velt
