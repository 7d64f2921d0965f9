// The analysis layout files (main diagram, wide skew-T, Custom View panels and their section
// files) in a scratch user folder, and the replay of the listed analyses after a redraw.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/RuntimeError.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/HazardColumn.h"
#include "diagram/LayerBands.h"
#include "diagram/WindSymbol.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

// Reads through the one-based index and stops at BosX, so entries left behind the count by an
// earlier, longer list are not seen.
std::vector<int> Listed() {
    std::vector<int> out;
    for (int i = 1; i <= Display.BosX; ++i) out.push_back(Display.ActiveList(i));
    return out;
}

// Fills the shared list directly, without a file and without touching the overlay switches. Count
// and codes belong together: entries past the new count keep their old values.
void List(const std::vector<int>& codes) {
    Display.BosX = static_cast<int16_t>(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) Display.ActiveList(static_cast<long>(i) + 1) = static_cast<int16_t>(codes[i]);
}

// The layout code works on program-wide objects, so the fixture resets them on both sides of each
// test. Otherwise a wide skew-T switch or a panel count left by one test would change which file
// or list the next one gets.
class AnalysisLayoutTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        Bands = {};
        WindColumn = {};
        SectionAnalyses = {};
        ToolReplay = {};
        AnalyzeToolbar = {};
        HazardColumn = {};
    }
    void TearDown() override {
        Bands = {};
        WindColumn = {};
        SectionAnalyses = {};
        ToolReplay = {};
        // ReplayTest puts a handler here that captures the fixture, so it has to be dropped before
        // the fixture is destroyed.
        AnalyzeToolbar = {};
        HazardColumn = {};
        test::DiagramTest::TearDown();
    }
    std::string UserFile(const std::string& name) const { return scratch.file(name); }
    // Raw bytes, so that the comparisons also cover the CR LF line ends.
    std::string Bytes(const std::string& name) const { return vb::ReadFileBytes(UserFile(name)); }
};

TEST_F(AnalysisLayoutTest, MissingMainFileIsCreatedEmpty) {
    // The switch and two codes are set beforehand, so the zero and the empty list below must come
    // from the call itself.
    Sys.AutoAnalysisLoad = -1;
    List({4, 5});
    ResetBosX("");
    EXPECT_EQ(Bytes("VELTanalysis.dat"), "#FALSE#\r\n0\r\n");
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_EQ(Sys.AutoAnalysisLoad, 0);
}

TEST_F(AnalysisLayoutTest, SwitchedOffMainFileGivesNoListAndKeepsItsCodes) {
    // Code 17 is in the file on purpose: a switched-off list must not turn on InversionOn either.
    const std::string bytes = "#FALSE#\r\n2\r\n17\r\n6\r\n";
    scratch.write("VELTanalysis.dat", bytes);
    ResetBosX("");
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Display.InversionOn, 0);
    EXPECT_EQ(Bytes("VELTanalysis.dat"), bytes);
}

// Each file as found, and the list it gives; nothing: the file is unreadable and replaced.
TEST_F(AnalysisLayoutTest, MainFileCases) {
    // The codes themselves are complete here, so the count of 101 is the reason for the refusal
    // and not a short file.
    std::string hundredAndOne = "#TRUE#\r\n101\r\n";
    for (int c = 1; c <= 101; ++c) hundredAndOne += std::to_string(c) + "\r\n";
    // The first row has count 6 with codes 4, 0, 17, 4, 9, 17. The zero and the repeats are
    // dropped and the order of first appearance is kept, which leaves 4, 17, 9. Negative codes are
    // kept at this stage; the replay is what passes over them.
    const std::vector<std::pair<std::string, std::optional<std::vector<int>>>> cases = {
        {"#TRUE#\r\n6\r\n4\r\n0\r\n17\r\n4\r\n9\r\n17\r\n", std::vector<int>{4, 17, 9}},
        {"#TRUE#\r\n2\r\n75\r\n-3\r\n", std::vector<int>{75, -3}},
        {"#TRUE#\n1\n20\n", std::vector<int>{20}},  // line ends of another system
        {"#TRUE#\r\n0\r\n", std::vector<int>{}},
        {"#TRUE#\r\n4\r\n4\r\n5\r\n", std::nullopt},  // fewer codes than the count
        {"#TRUE#\r\nabc\r\n", std::nullopt},
        {"", std::nullopt},
        {hundredAndOne, std::nullopt},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes.substr(0, 40));
        scratch.write("VELTanalysis.dat", bytes);
        // Switched on before each read, so that the rows without 17 show it being cleared and not
        // merely left alone.
        Display.InversionOn = 1;
        ResetBosX("");
        if (expected) {
            EXPECT_EQ(Listed(), *expected);
            EXPECT_EQ(Sys.AutoAnalysisLoad, -1);
            // An accepted file is not rewritten, even where the list in memory came out shorter
            // than the file or the line ends differ.
            EXPECT_EQ(Bytes("VELTanalysis.dat"), bytes);
            EXPECT_EQ(Display.InversionOn, std::find(expected->begin(), expected->end(), 17) != expected->end() ? 1 : 0);
        } else {
            EXPECT_TRUE(Listed().empty());
            EXPECT_EQ(Sys.AutoAnalysisLoad, 0);
            EXPECT_EQ(Bytes("VELTanalysis.dat"), "#FALSE#\r\n0\r\n");
            EXPECT_EQ(Display.InversionOn, 0);
        }
    }
}

TEST_F(AnalysisLayoutTest, ReadingSetsTheOverlaySwitchesOfTheListedCodes) {
    scratch.write("VELTanalysis.dat", "#TRUE#\r\n10\r\n2\r\n3\r\n10\r\n17\r\n23\r\n26\r\n27\r\n28\r\n29\r\n1\r\n");
    ResetBosX("");
    for (int16_t flag : {Display.LiftOn, Display.CAPEon, Display.WetBulbOn, Display.InversionOn, Display.FrontOn,
                         Display.FogOn, Display.TropoOn, Display.FreezeOn, Display.MixingOn})
        EXPECT_EQ(flag, 1);
    // The second file lists only code 1, which belongs to none of these nine switches. A read
    // therefore has to clear the switches of codes no longer listed as well as set the new ones.
    scratch.write("VELTanalysis.dat", "#TRUE#\r\n1\r\n1\r\n");
    ResetBosX("");
    for (int16_t flag : {Display.LiftOn, Display.CAPEon, Display.WetBulbOn, Display.InversionOn, Display.FrontOn,
                         Display.FogOn, Display.TropoOn, Display.FreezeOn, Display.MixingOn})
        EXPECT_EQ(flag, 0);
}

TEST_F(AnalysisLayoutTest, PanelAndWideSkewTFiles) {
    // The same #FALSE# line that empties the main list has no such effect in a panel file.
    scratch.write("VELT_3_analysis.dat", "#FALSE#\r\n2\r\n5\r\n6\r\n");
    ResetBosX("3");
    EXPECT_EQ(Listed(), (std::vector<int>{5, 6}));
    EXPECT_EQ(Sys.AutoAnalysisLoad, -1);  // a panel's list is always replayed

    // The wide skew-T has its own file whatever panel is named.
    WindColumn.WideSkewT = -1;
    List({21});
    SetBosX("3");
    EXPECT_EQ(Bytes("VELT_WideSkewT_analysis.dat"), "#TRUE#\r\n1\r\n21\r\n");
    EXPECT_EQ(Bytes("VELT_3_analysis.dat"), "#FALSE#\r\n2\r\n5\r\n6\r\n");
}

TEST_F(AnalysisLayoutTest, WrittenListReadsBackAndSetsTheWallWidth) {
    Sys.AutoAnalysisLoad = -1;
    List({6, 20, 17});
    SetBosX("");
    EXPECT_EQ(Bytes("VELTanalysis.dat"), "#TRUE#\r\n3\r\n6\r\n20\r\n17\r\n");
    // Emptied first, so the codes compared next can only have come from the file.
    List({});
    ResetBosX("");
    EXPECT_EQ(Listed(), (std::vector<int>{6, 20, 17}));
    WallToolCalc();
    // Each code that counts adds 315, so 630 means that two of the three listed codes take wall
    // space.
    EXPECT_EQ(Bands.WallWidth, 630);

    const std::vector<std::pair<std::vector<int>, int>> widths = {
        {{}, 0}, {{3, 10, 23}, 0}, {{4}, 315}, {{9, 18, 22}, 945}, {{23, 3}, 0}, {{8, 30, 60}, 315}};
    // Bands is not reset between rows: the 0 after 945 shows that the width is worked out afresh
    // and not added up.
    for (const auto& [codes, width] : widths) {
        List(codes);
        WallToolCalc();
        EXPECT_EQ(Bands.WallWidth, width);
    }
}

TEST_F(AnalysisLayoutTest, SectionFilesPerPanelAndView) {
    // The suffix follows the panel number in the file name, so panel 2 in this view uses
    // VELT_2CV1_Xanalysis.dat.
    Modes.CustomViewSuffix = "CV1";
    // A stale count, which the missing file has to bring down to 0. Section files start with the
    // count and have no switch line.
    SectionAnalyses.BosXC = 7;
    RessetBosXC("2");
    EXPECT_EQ(SectionAnalyses.BosXC, 0);
    EXPECT_EQ(Bytes("VELT_2CV1_Xanalysis.dat"), "0\r\n");

    // The same panel number in another view is another file; codes come back as they stand.
    Modes.CustomViewSuffix = "CV2";
    // Unlike the main list, the zero and the repeated 12 survive the read, so the count stays 4.
    scratch.write("VELT_2CV2_Xanalysis.dat", "4\r\n12\r\n0\r\n12\r\n3\r\n");
    RessetBosXC("2");
    ASSERT_EQ(SectionAnalyses.BosXC, 4);
    EXPECT_EQ((std::vector<int>{SectionAnalyses.BosXCodes(1), SectionAnalyses.BosXCodes(2), SectionAnalyses.BosXCodes(3),
                                SectionAnalyses.BosXCodes(4)}),
              (std::vector<int>{12, 0, 12, 3}));
    // Only the count is lowered; the write then takes the first two codes, 12 and 0, and drops the
    // rest.
    SectionAnalyses.BosXC = 2;
    SetBosXC("2");
    EXPECT_EQ(Bytes("VELT_2CV2_Xanalysis.dat"), "2\r\n12\r\n0\r\n");
    EXPECT_EQ(Bytes("VELT_2CV1_Xanalysis.dat"), "0\r\n");

    // A count larger than the codes that follow, a count that is no number, and 101 with no codes
    // at all: each is replaced by an empty file.
    for (const std::string bad : {"3\r\n1\r\n2\r\n", "x\r\n", "101\r\n"}) {
        scratch.write("VELT_2CV2_Xanalysis.dat", bad);
        RessetBosXC("2");
        EXPECT_EQ(SectionAnalyses.BosXC, 0);
        EXPECT_EQ(Bytes("VELT_2CV2_Xanalysis.dat"), "0\r\n");
    }
}

// ---- Replay ----------------------------------------------------------------------------------

class ReplayTest : public AnalysisLayoutTest {
protected:
    void SetUp() override {
        AnalysisLayoutTest::SetUp();
        StandardLayout();
        // BossPlot runs nothing while this name is empty, so every replay test needs it set.
        Snd.VELTNAME = "SMALL.RAW";
        Layout.ToolLeft = 5300;
        Layout.ToolRight = 6300;
        // The word is copied at the moment of the call, because BossPlot leaves Words.MSG empty
        // when it returns.
        AnalyzeToolbar.RunHandler = [this](int code) { runs.emplace_back(code, Words.MSG); };
    }
    // The wide analysis-box layout in which the hazard column is drawn after the replay.
    void WideLayout() {
        DiagramLayers.WindowMaximised = [] { return true; };
        Layout.WideBoxActive = -1;
        Cfg.AnalysesBox = -1;
        Cfg.AnalysesBoxWide = -1;
        Cfg.AnalysesBoxBoth = -1;
        Pgm.VICAPSmode = -1;
    }
    std::vector<int> Codes() const {
        std::vector<int> out;
        for (const auto& r : runs) out.push_back(r.first);
        return out;
    }
    // Recognises the column by its fill colour in the recorded drawing calls, so a changed colour
    // there has to be changed here too. The record grows from call to call; clear it before the
    // plot in question.
    bool HazardColumnDrawn() const {
        const std::string sky = " c=" + test::Rec(platform::RGB(100, 160, 255)) + " FilledBox";
        for (const std::string& c : screen.calls())
            if (c.find(sky) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<int, std::string>> runs;
};

TEST_F(ReplayTest, EachListedCodeRunsOnceWithTheCallerWord) {
    // Of the eight entries the second 4, the second 9, and 0, 61 and -3 are passed over, which
    // leaves 4, 9, 29. The list itself keeps all eight.
    List({4, 9, 4, 0, 61, -3, 9, 29});
    BossPlot();
    EXPECT_EQ(Codes(), (std::vector<int>{4, 9, 29}));
    for (const auto& r : runs) EXPECT_EQ(r.second, "BOSS");
    EXPECT_EQ(Display.BosX, 8);
    EXPECT_EQ(Words.MSG, "");

    runs.clear();
    Words.OtherMSG = "BossExit";
    ToolReplay.Replay = -1;
    BossPlot();
    // Stops here on a wrong count, since the loop below would pass unnoticed over an empty record.
    ASSERT_EQ(runs.size(), 3u);
    for (const auto& r : runs) EXPECT_EQ(r.second, "");
    EXPECT_EQ(ToolReplay.Replay, 0);
}

TEST_F(ReplayTest, NothingRunsWithoutASoundingOrWithAStoredError) {
    // Two separate causes: first no name and no error, then a name with the error flag set. The
    // runs add up over both calls, so one check at the end covers them.
    List({4});
    Snd.VELTNAME.clear();
    BossPlot();
    Snd.VELTNAME = "SMALL.RAW";
    Words.ErrorFlag = -1;
    BossPlot();
    EXPECT_TRUE(runs.empty());
}

// The profile panels stand only in the wide analysis box (the box shown and wide); a replayed
// panel takes the strip, so the hazard column is then left out.
TEST_F(ReplayTest, ProfilePanelsOnlyInTheWideBoxAndThenNoHazardColumn) {
    WideLayout();
    SmallSounding({1000, 850, 700, 500, 300}, {0, 5000, 10000, 18000, 30000});
    struct Case {
        int16_t box, wide, both;
        std::vector<int> runs;
        bool column;
    };
    const std::vector<Case> cases = {
        {-1, 0, 0, {4}, true},         // the strip is still wide from the build: the column alone
        {0, -1, 0, {4}, false},        // the wide setting without a box shown has no panels
        {-1, -1, -1, {31, 4}, false},  // a panel replayed: no column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.wide << " " << c.both);
        runs.clear();
        // Without this the column drawn in the first row would still be found in the later ones.
        screen.clearCalls();
        Cfg.AnalysesBox = c.box;
        Cfg.AnalysesBoxWide = c.wide;
        Cfg.AnalysesBoxBoth = c.both;
        List({31, 4});
        BossPlot();
        EXPECT_EQ(Codes(), c.runs);
        EXPECT_EQ(HazardColumnDrawn(), c.column);
        // The pass marker must be back at 0 whether or not the column was drawn.
        EXPECT_EQ(ToolReplay.HazardPass, 0);
    }
}

TEST_F(ReplayTest, APointDragSkipsTheParcelOverlays) {
    List({1, 2, 3, 4, 12});
    Modes.DragEdit = -1;
    Cfg.AnalysesBox = -1;
    Cfg.AnalysesBoxWide = 0;
    BossPlot();
    EXPECT_EQ(Codes(), (std::vector<int>{4, 12}));
    runs.clear();
    // Code 12 now drops out, while 1, 2 and 3 return because the drag is over.
    Cfg.AnalysesBoxWide = -1;  // the box analyses have no box in the wide layout
    Modes.DragEdit = 0;
    BossPlot();
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ReplayTest, SigmaSpaceDataOutsideTheWideLayoutIsToldOncePerCall) {
    platform::ScriptedPrompts prompts(false);
    platform::ScopedPrompts scope(prompts);
    Snd.DataForm_s = "SigmaSpace";
    // Two codes are listed but one message is expected, so the notice goes with the call and not
    // with each code.
    List({4, 5});
    Cfg.AnalysesBoxWide = 0;
    BossPlot();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, kWideModeTitle);
    // A result of 0 from rfind at position 0 means that the message begins with this text.
    EXPECT_EQ(prompts.messages()[0].rfind("SigmaSpace does not have conventional temperature or wind data", 0), 0u);
    BossPlot();
    EXPECT_EQ(prompts.asked().size(), 2u);
    Cfg.AnalysesBoxWide = -1;
    Cfg.AnalysesBox = -1;
    BossPlot();
    // The count runs over all calls: 1, then 2, and still 2 once the wide layout is on.
    EXPECT_EQ(prompts.asked().size(), 2u);
}

TEST_F(ReplayTest, AFailingHandlerLeavesTheListWhole) {
    scratch.write("VELTanalysis.dat", "#TRUE#\r\n3\r\n4\r\n5\r\n6\r\n");
    ResetBosX("");
    // Replaces the recording handler and fails on the second of three codes, so the replay breaks
    // off midway.
    AnalyzeToolbar.RunHandler = [](int code) {
        if (code == 5) vb::Raise(vb::err::DivisionByZero);
    };
    EXPECT_THROW(BossPlot(), vb::RuntimeError);
    EXPECT_EQ(Display.BosX, 3);
    EXPECT_EQ(Words.MSG, "");
    // Writing after the failure must give the same bytes, so a broken replay cannot cost the user
    // codes on disk.
    SetBosX("");
    EXPECT_EQ(Bytes("VELTanalysis.dat"), "#TRUE#\r\n3\r\n4\r\n5\r\n6\r\n");
}

}  // namespace
}  // namespace velt
