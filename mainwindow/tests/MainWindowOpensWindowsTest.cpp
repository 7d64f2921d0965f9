// The main window's commands that open the windows of other parts, with those windows
// registered as the program registers them: the item or press shows the window, and the main
// window carries on after it closed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/ThermalWindFronts.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/AnalysisReplay.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/PressDispatch.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/WindowSwitch.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "output/ui/EncodeVSFForm.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "tools/options/ui/LoopWindow.h"
#include "xsection/SectionViewFiles.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class MainWindowOpensWindowsTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = data();
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(data());
        RegisterSoundingWindow();
    }
    void TearDown() override {
        MergeWindows.CrossSectionX = nullptr;
        ToolWindows.Supplemental = nullptr;
        CloseSoundingWindow();
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Display = {};
        MainWin = {};
        Hot = {};
        Readout = {};
        Sys.AutoAnalysisLoad = 0;
        CommandWindows = {};
        EncoderWindows = {};
        MainPointer = {};
        DataErrorWindow = nullptr;
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    std::string data() const { return dir.path() + "/data/"; }

    SoundingWindow& Open() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    // A small RAW file of the given pressure levels in the data folder.
    std::string SmallRaw(const std::string& name, const std::vector<test::PLevel>& p) {
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        Builder::SetSounding(p, {{0, 180, 10}, {1000, 200, 20}}, 300, "RAW");
        Snd.VELTINFO = "Small test sounding";
        const std::string path = data() + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data();
        return path;
    }

    // Runs `command` and records the modal form it shows: its name and caption, and what `look`
    // saw meanwhile; the form is then closed as its close box closes it.
    struct Shown {
        std::string name, caption;
    };
    Shown WhileModal(const std::function<void()>& command, const std::function<void()>& look = {}) {
        Shown seen;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<platform::Form*>(QApplication::activeModalWidget());
            if (!form) return;
            seen = {form->name(), form->windowTitle().toStdString()};
            if (look) look();
            form->close();
        });
        command();
        QApplication::processEvents();
        return seen;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// File > Encode > "Ombrix Encoder": its window, modal, with the no-drop pointer over the main
// window meanwhile and the normal one after it.
TEST_F(MainWindowOpensWindowsTest, TheOmbrixEncoderItemShowsItsWindow) {
    RegisterVsfEncoderWindow();
    SoundingWindow& w = Open();
    QAction* item = platform::FindMenuItem(&w, "mnuReader");
    ASSERT_NE(item, nullptr);
    item->setEnabled(true);
    int pointer = -1;
    const Shown seen = WhileModal([&] { item->trigger(); }, [&] { pointer = MainPointer.Pointer; });
    EXPECT_EQ(seen.name, kOmbrixEncoderName);
    EXPECT_EQ(seen.caption, "Ombrix Encoder");
    EXPECT_EQ(pointer, kNoDropPointer);
    EXPECT_EQ(MainPointer.Pointer, platform::kDefaultPointer);
    EXPECT_TRUE(prompts.asked().empty());
    platform::Forms::Unload(kOmbrixEncoderName);
}

// A right press on the title of a file of several soundings opens the Loop Options; with the
// sounding changed it explains instead that Restore brings the looping back.
TEST_F(MainWindowOpensWindowsTest, ARightPressOnTheTitleOfAListedFileOpensTheLoopOptions) {
    RegisterLoopWindow();
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    Index.NumVelts = 2;
    const double x = Layout.DiagLeft + 1500, y = 100;
    Readout.MouseX = x;
    Hot.Flags.HotTitle = 1;
    const std::size_t asked = prompts.asked().size();
    const Shown seen = WhileModal([&] { SoundingMouseDown(2, 0, x / Screen.ws, y); });
    EXPECT_EQ(seen.name, "MovieLoop");
    EXPECT_EQ(seen.caption, " Sounding Loop Options");
    EXPECT_EQ(Hot.Flags.HotTitle, 0);
    EXPECT_EQ(prompts.asked().size(), asked);
    platform::Forms::Unload("MovieLoop");
}

// A right press on the analyses strip without the toolbar's profile panels: the Hazards
// Display Options with the cloud analyses on, else the note that they must be on.
TEST_F(MainWindowOpensWindowsTest, ARightPressOnTheAnalysesStripOffersTheHazardsDisplay) {
    const std::string raw = SmallRaw("ONE.RAW", {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    int hazards = 0;
    const auto kept = CommandWindows.Dialogs["HazardsOptions"];
    CommandWindows.Dialogs["HazardsOptions"] = [&] { ++hazards; };
    const double x = Layout.DiagLeft + 1500, y = (Layout.DiagTop + Layout.DiagBottom) / 2.0;
    ToolReplay.WideGraphDrawn = 0;
    for (const bool vicaps : {true, false}) {
        Pgm.VICAPSmode = vicaps ? -1 : 0;
        if (!vicaps) prompts.answer(platform::answer::OK);
        Hot.Flags.HotToolStrip = 1;
        Readout.MouseX = x;
        SoundingMouseDown(2, 0, x / Screen.ws, y);
        EXPECT_EQ(hazards, 1) << vicaps;
    }
    EXPECT_EQ(prompts.asked().back().title, "Hazards display activation needed");
    CommandWindows.Dialogs["HazardsOptions"] = kept;
    Pgm.VICAPSmode = 0;
}

// The data-error options' "DeCoded Data Editor": the raw data editor opens on the faulty
// sounding, and the data it saved are loaded and shown.
TEST_F(MainWindowOpensWindowsTest, TheDecodedEditorOfTheDataErrorOptionsLoadsTheEditedData) {
    const std::string good = SmallRaw("GOOD.RAW", {{1000, 20, 10}, {925, 15, 5}, {850, 10, 0}, {700, 0, -10}});
    const std::string bad = SmallRaw("BAD.RAW", {{1000, 20, 10}, {925, 15, 5}, {925, 14, 4}, {700, 0, -10}});
    SoundingWindow& w = Open();
    std::vector<int> answers = {2};
    DataErrorWindow = [&] {
        if (answers.empty()) return 3;
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    };
    int edited = 0;
    std::string editedName;
    CommandWindows.NoteRaw = [&] {
        ++edited;
        editedName = Snd.VELTNAME;
        // The user corrects the repeated level and saves.
        fs::copy_file(good, bad, fs::copy_options::overwrite_existing);
        FileCmd.ReplotNeeded = -1;
    };
    // The load reports the inconsistent pressures first.
    prompts.answerFiles({bad}).answer(platform::answer::OK);
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(editedName, "BAD.RAW");
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Snd.VELTNAME, "BAD.RAW");
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.PRS(3), 850);
    EXPECT_EQ(MainWin.DataErrorGiveUp, 0);
}

// The composite merge: the section window's system settings are read before the dataset
// builder places itself and written back only after a merge was made.
TEST_F(MainWindowOpensWindowsTest, TheCompositeMergeKeepsTheSectionSystemSettings) {
    const std::vector<test::PLevel> levels = {{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}};
    const std::string raw = SmallRaw("ONE.RAW", levels);
    SoundingWindow& w = Open();
    prompts.answerFiles({raw});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "ONE.RAW");
    ToolWindows.Supplemental = [] {};
    for (const bool merged : {false, true}) {
        SCOPED_TRACE(merged ? "merged" : "closed without a merge");
        XSys = {};
        XSys.BuilderLeft = 1234;
        SaveCrossSectionSys();
        XSys = {};
        int16_t seen = 0;
        MergeWindows.CrossSectionX = [&] {
            seen = XSys.BuilderLeft;
            XSys.BuilderLeft = 4321;  // the builder was moved
            if (!merged) return;
            struct Builder : test::PipelineTest {
                using test::PipelineTest::SetSounding;
            };
            Builder::SetSounding(levels, {{0, 180, 10}, {1000, 200, 20}}, 300, "RAW");
            Words.MSG = "PlotNewX";
        };
        mnuMergeOne_Click();
        EXPECT_EQ(seen, 1234);
        XSys = {};
        GetCrossSectionSys();
        EXPECT_EQ(XSys.BuilderLeft, merged ? 4321 : 1234);
        if (merged) {
            EXPECT_EQ(Snd.VELTNAME, kMergedSoundingName);
        }
    }
    XSys = {};
}

// "SpecialTest" shows the normal wind components of the last frontal analysis over the diagram
// and hides them again; the menu bar's "Soaring" title has no command and asks nothing.
TEST_F(MainWindowOpensWindowsTest, TheSpecialTestItemTogglesTheNormalWindListing) {
    SoundingWindow& w = Open();
    ThermalWind.NormalWindText = "PRS  -  Vn\r\n\r\n1000 - 5.0\r 850 - -2.5\r";
    QAction* item = platform::FindMenuItem(&w, "mnuX");
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* box = w.findChild<QTextEdit*>("RichTextBox1");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->toPlainText().toStdString(), "PRS  -  Vn\n\n1000 - 5.0\n 850 - -2.5\n");
    // Left 200, 1000 wide and 2000 high, in twips.
    EXPECT_NEAR(box->x() * Screen.TwipsX, 200, Screen.TwipsX);
    EXPECT_NEAR(box->width() * Screen.TwipsX, 1000, Screen.TwipsX);
    EXPECT_NEAR(box->height() * Screen.TwipsY, 2000, Screen.TwipsY);
    item->trigger();
    EXPECT_FALSE(box->isVisible());
    platform::FindMenuItem(&w, "mnuSoar")->trigger();
    EXPECT_TRUE(prompts.asked().empty());
    ThermalWind = {};

    // Special Option asks for its test value; an emptied box gives 0.
    QAction* special = platform::FindMenuItem(&w, "mnuSpecialOption");
    ASSERT_NE(special, nullptr);
    prompts.answerText("4").answerText("");
    special->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Special Test Value Entry");
    EXPECT_EQ(prompts.asked()[0].text, "0 to 6");
    EXPECT_EQ(MainWin.SpecialTestValue, 4);
    special->trigger();
    EXPECT_EQ(prompts.asked().back().text, "0 to 6");
    EXPECT_EQ(MainWin.SpecialTestValue, 0);
}

// Displays > WorldMap shows the station map in every main window, also in one that a
// hand-over opened after the first was closed.
TEST_F(MainWindowOpensWindowsTest, TheStationMapItemWorksInAMainWindowOpenedAgain) {
    int shown = 0;
    WorldLoadWindow = [&] { ++shown; };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        SoundingWindow& w = Open();
        QAction* item = platform::FindMenuItem(&w, "mnuMAP");
        ASSERT_NE(item, nullptr);
        item->setEnabled(true);
        item->trigger();
        EXPECT_EQ(shown, round);
        // Closed as a hand-over closes it; the window is gone before the next one opens.
        CloseSoundingWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(prompts.asked().empty());
    WorldLoadWindow = nullptr;
}

}  // namespace
}  // namespace velt
