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
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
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
#include "sounding/LoadDriver.h"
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
    // The first matching line wins, but the loop runs on so that offered holds the full listing.
    // Without a match the answer is 0. Nothing is cleared here, so a second call would append its
    // lines to the first.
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

// Chooses sounding `n` and keeps what it saw: the window that asked and the lines offered.
struct NumberChooser : SoundingSelector {
    long n = 0;
    std::vector<std::string> windows;
    std::vector<std::string> offered;
    // Window names pile up over the calls, which lets a test count how often it was asked, while
    // offered keeps only the latest listing.
    SelectorAnswer ChooseSounding(const std::string&) override {
        windows.push_back(Index.SelectorWindow);
        offered.clear();
        for (long i = 1; i <= Index.NumVelts; ++i) offered.push_back(Index.SoundingList(i));
        return {n, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

// The fields of DATM.LST line 1 and the listing lines after it.
struct IndexFile {
    std::string folder, name, fileFormat, dataForm, dataFormX;
    long count = 0, type = 0;
    std::vector<std::string> lines;
};
// The items are read by position, so these calls must stay in the order of the file. Whatever
// follows the seven header items is taken as listing lines until the end.
IndexFile ReadIndex(const std::string& path) {
    vb::ItemReader in = vb::ItemReader::FromFile(path);
    IndexFile f;
    f.folder = in.readString();
    f.name = in.readString();
    f.count = in.readLong();
    f.fileFormat = in.readString();
    f.type = in.readLong();
    f.dataForm = in.readString();
    f.dataFormX = in.readString();
    while (!in.atEndOfItems()) f.lines.push_back(in.readString());
    return f;
}

class CodedWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // Reset has to run before the folders are set, since it replaces Paths and would wipe
        // them.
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
        // Paths is emptied as a whole, so the table folder is carried across by hand and outlives
        // the teardown of a test.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Declared after the object it refers to, as selector is after chooser. Members are destroyed
    // in reverse order, so the scoped objects go while their targets still exist; swapping the
    // declarations would break that.
    platform::ScopedPrompts scoped{prompts};
    StationChooser chooser;
    ScopedSelector selector{chooser};
};

TEST_F(CodedWindowTest, FileOpenOfTheRealBulletinsShowsTheChosenStation) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    // The wanted station and the file answer must both be in place before trigger(), because the
    // dialog, the listing and the choice run inside that call.
    chooser.wanted = "74004";
    prompts.answerFiles({path});
    QAction* open = platform::FindMenuItem(&w, "mnuOpen");
    ASSERT_NE(open, nullptr);
    open->trigger();

    ASSERT_EQ(Snd.VELTNAME, fs::path(path).filename().string()) << Words.StoredError;
    long entries = 0;
    // The comparison adds 0 or 1 per line. The sample gives this station's B and A parts near its
    // top and its C and D parts further down, yet they must be listed as one sounding.
    for (const auto& l : chooser.offered) entries += l.find("74004") != std::string::npos;
    EXPECT_EQ(entries, 1);
    // rfind with position 0 tests for a prefix: it returns 0 only if the text starts with the
    // station line.
    EXPECT_EQ(Snd.VELTINFO.rfind("74004 - 1Y7 - YUMA PRV GRND &, AZ", 0), 0u) << Snd.VELTINFO;
    EXPECT_NE(MainView.Caption.find("74004 - 1Y7"), std::string::npos) << MainView.Caption;
    ASSERT_GT(Snd.PresLvl, 40);
    // The surface group 99002 stands for 1002 mb, the thousand being left out of the code.
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1002);
    EXPECT_NEAR(Snd.TMP(1), 25.6, 1e-4);
    // The pair matches group 25679 of the temperature table in CodedValuesTest.cpp: 25.6 less a
    // depression of 29 degrees.
    EXPECT_NEAR(Snd.DPT(1), -3.4, 1e-4);
}

TEST_F(CodedWindowTest, TheListedBulletinsKeepTheirIndexFilesAndAreChosenOnTheStationMap) {
    VELT_REQUIRE_SAMPLE(sample, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string name = "gts_TEMP_PILOT_part1.txt";
    const std::string folder = dir.path() + "/data/";
    fs::create_directories(folder);
    fs::copy_file(sample, folder + name);
    // A marker text, so that the later comparison can tell whether opening the file wrote to
    // HeaderX.Dat.
    dir.write("HeaderX.Dat", "kept\r\n");
    NumberChooser third;
    third.n = 3;
    // Takes the place of the fixture's chooser for this test, so the station is picked by number
    // instead of by text.
    ScopedSelector chosen{third};
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({folder + name});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();

    // The station map (its listing, while the map is not drawn) chose the third sounding.
    ASSERT_EQ(Snd.VELTNAME, name) << Words.StoredError;
    EXPECT_EQ(third.windows, (std::vector<std::string>{"WorldLoad"}));
    // Has to be an ASSERT, because offered[2] is read further down.
    ASSERT_GE(third.offered.size(), 3u);
    EXPECT_EQ(Index.SoundingNum, 3);
    const IndexFile index = ReadIndex(dir.file("DATM.LST"));
    EXPECT_EQ(index.folder, folder);
    EXPECT_EQ(index.name, name);
    EXPECT_EQ(index.count, static_cast<long>(third.offered.size()));
    EXPECT_EQ(index.fileFormat, "CODED");
    EXPECT_EQ(index.type, 2);
    EXPECT_EQ(index.dataForm, "CODED");
    EXPECT_EQ(index.dataFormX, "");
    EXPECT_EQ(index.lines, third.offered);
    // Sounding 3 is element 2 of the zero-based vector. The header file holds that listing line
    // without its leading blanks, closed by CR LF.
    EXPECT_EQ(test::ReadAll(dir.file("Header.Dat")), vb::LTrim(third.offered[2]) + "\r\n");
    EXPECT_EQ(test::ReadAll(dir.file("HeaderX.Dat")), "kept\r\n");

    // The same file loaded while a section dataset is built: listed, nothing asked.
    fs::remove(dir.file("DATM.LST"));
    prompts.clear();
    third.windows.clear();
    // The build flag is what keeps the load silent: no prompt is queued and the chooser must not
    // be called, though the listing is still written. It is put back to 0 straight after, before
    // the checks.
    Modes.SectionBuild = -1;
    Index.NumVelts = 0;
    Words.LoadType_s = "BOSS";
    Paths.DriveD = folder;
    Snd.VELTNAME = name;
    VeltLoad();
    Modes.SectionBuild = 0;
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(third.windows.empty());
    EXPECT_EQ(ReadIndex(dir.file("DATM.LST")).lines, index.lines);

    // The file gone: the index brings back its folder, name and listing.
    fs::rename(folder + name, folder + "moved.txt");
    Index = {};
    Paths.DriveD = dir.path() + "/elsewhere/";
    Snd.VELTNAME.clear();
    EXPECT_EQ(ListDATA(true), 0);
    EXPECT_EQ(Paths.DriveD, folder);
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Index.NumVelts, index.count);
    // Checks the bound before the loop reads up to it. SoundingList counts from 1 and index.lines
    // from 0, hence the i - 1.
    ASSERT_EQ(Index.SoundingList.ubound(), index.count);
    for (long i = 1; i <= index.count; ++i) EXPECT_EQ(Index.SoundingList(i), index.lines[static_cast<std::size_t>(i - 1)]);
}

}  // namespace
}  // namespace velt
