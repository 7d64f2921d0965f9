// The real GTS bulletins opened through File > Open of the main window (offscreen): the
// station chosen from the listing becomes the window's sounding.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/LookupTables.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Chooses the listing entry whose line holds `wanted`, and keeps what was offered.
struct StationChooser : SoundingSelector {
    std::string wanted;
    std::vector<std::string> offered;
    SelectorAnswer ChooseSounding(const std::string&) override {
        long chosen = 0;
        for (long i = 1; i <= Index.NumVelts; ++i) {
            offered.push_back(Index.SoundingList(i));
            if (chosen == 0 && Index.SoundingList(i).find(wanted) != std::string::npos) chosen = i;
        }
        return {chosen, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

class CodedWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/";
        RegisterSoundingWindow();
    }
    void TearDown() override {
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Display = {};
        MainWin = {};
        Log = {};
        Proc = {};
        Screen = {};
        Refs = {};
        Coded = {};
        ClearCodedParts();
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    StationChooser chooser;
    ScopedSelector selector{chooser};
};

TEST_F(CodedWindowTest, FileOpenOfTheRealBulletinsShowsTheChosenStation) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    chooser.wanted = "74004";
    prompts.answerFiles({path});
    QAction* open = platform::FindMenuItem(&w, "mnuOpen");
    ASSERT_NE(open, nullptr);
    open->trigger();

    ASSERT_EQ(Snd.VELTNAME, fs::path(path).filename().string()) << Words.StoredError;
    long entries = 0;
    for (const auto& l : chooser.offered) entries += l.find("74004") != std::string::npos;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(Snd.VELTINFO.rfind("74004 - 1Y7 - YUMA PRV GRND &, AZ", 0), 0u) << Snd.VELTINFO;
    EXPECT_NE(MainView.Caption.find("74004 - 1Y7"), std::string::npos) << MainView.Caption;
    ASSERT_GT(Snd.PresLvl, 40);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1002);
    EXPECT_NEAR(Snd.TMP(1), 25.6, 1e-4);
    EXPECT_NEAR(Snd.DPT(1), -3.4, 1e-4);
}

}  // namespace
}  // namespace velt
