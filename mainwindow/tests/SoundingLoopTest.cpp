// The main window's loop over the soundings of a coded bulletin file, opened through File >
// Open and stepped through for real on a recording surface: a sounding that cannot be decoded
// or that looks corrupted stops the loop or not as the Skiploop setting says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/ProgramPreferences.h"
#include "decoders/CodedInstall.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Sequencer.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

struct FirstSounding : SoundingSelector {
    SelectorAnswer ChooseSounding(const std::string&) override { return {1, false}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

class SoundingLoopTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        StandardLayout();
        MainWin = {};
        MainView.Menus = MenuModel();
        Sequencing = {};
        SequencerWindow = {};
        Coded = {};
        ClearCodedParts();
        Pgm.Skiploop = 0;
        InstallCodedDecoding();
    }
    void TearDown() override {
        MainWin = {};
        Sequencing = {};
        Coded = {};
        Pgm = {};
        DiagramTest::TearDown();
    }
    // The bulletin file opened at its first sounding, as File > Open leaves it.
    void Open(const std::string& text) {
        prompts.answerFiles({scratch.write("bulletin.txt", text)});
        ScopedSelector scope{selector};
        OpenSounding();
        ASSERT_EQ(Index.NumVelts, 3);
        ASSERT_EQ(Index.SoundingNum, 1);
        prompts.clear();  // the open dialog
    }

    FirstSounding selector;
    platform::ScriptedPrompts prompts;  // any box not answered here fails the test
    platform::ScopedPrompts scopedPrompts{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

constexpr const char* kNorman = "TTAA 55121 72357 99972 24421 17010 00117 24421 17010 92752 20022 22015=\r\n";
constexpr const char* kSanDiego = "TTAA 55121 72293 99995 21050 27005 00120 20850 28010 92780 18450 29012=\r\n";

TEST_F(SoundingLoopTest, ALoopThatSkipsWarningsPassesOverATooShortMessageWithoutABox) {
    Open(std::string(kNorman) + "TTBB 55128 72249                     =\r\n" + kSanDiego);
    Pgm.Skiploop = -1;
    LoopSoundings(kStepForward);
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
    // The loop went on to the last sounding, which it shows, and is over.
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(Snd.WMO_s, "72293");
    EXPECT_EQ(Coded.LoopRun, 0);
    EXPECT_TRUE(MainWin.LoopKey.empty());
}

TEST_F(SoundingLoopTest, ALoopThatStopsForWarningsShowsTheCorruptionWarning) {
    Open(std::string(kNorman) + "TTAA 55121 72249 99995 2105A 27005 00120 20850 28010=\r\n" + kSanDiego);
    // Skiploop 0: the loop shows the warning of the suspect group, answered once, and goes on.
    prompts.answer(platform::answer::OK);
    LoopSoundings(kStepForward);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Warning . . .");
    EXPECT_NE(prompts.asked()[0].text.find("may contain corrupted TTAA data."), std::string::npos);
    EXPECT_NE(prompts.asked()[0].text.find("Suspect data item is ... 2105A"), std::string::npos);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(Coded.LoopRun, 0);
}

}  // namespace
}  // namespace velt
