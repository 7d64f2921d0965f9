// The main window's loop over the soundings of a coded bulletin file, opened through File >
// Open and stepped through for real on a recording surface: a sounding that cannot be decoded
// or that looks corrupted stops the loop or not as the Skiploop setting says. Then the ways
// through a file of soundings: the step with wrap-around, the control row, the loop's end, the
// scroll box and the counter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/ClassicIndices.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/CodedInstall.h"
#include "diagram/tests/DiagramFixture.h"
#include "core/DrawState.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/TemperatureAxis.h"
#include "diagram/Transforms.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/Scanner.h"
#include "core/ItemFile.h"
#include "core/DiagramLayout.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SevereTable.h"
#include "sounding/AnalysisState.h"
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
        keptWindow_ = SequencerWindow;
        SequencerWindow = {};
        Coded = {};
        ClearCodedParts();
        Pgm.Skiploop = 0;
        InstallCodedDecoding();
    }
    void TearDown() override {
        MainWin = {};
        Sequencing = {};
        SequencerWindow = {};
        Coded = {};
        Pgm = {};
        // The window's hooks as the program had them: a test's own capture its "this" and must
        // not outlive it.
        SequencerWindow = keptWindow_;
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

    SequencerWindowHooks keptWindow_;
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

// A file of `count` soundings, the k-th with a surface temperature of 10 + k deg C.
class SoundingNavigationTest : public SoundingLoopTest {
protected:
    void SetUp() override {
        SoundingLoopTest::SetUp();
        Hot = {};
        Pgm.MovieTime = 0;
        SequencerWindow.Refresh = [this] { shown.push_back(Index.SoundingNum); };
    }
    void TearDown() override {
        Hot = {};
        SoundingLoopTest::TearDown();
    }
    void OpenFile(int count) {
        std::string text;
        for (int k = 1; k <= count; ++k)
            text += "VELT/CSV,  sounding " + std::to_string(k) +
                    "\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nVELT/DATA\r\n"
                    "1000, " + std::to_string(10 + k) + ", 5, 180, 10, 357\r\n850, 5, 0, 200, 20, 1857\r\n"
                    "700, 0, -5, 220, 30, 3357\r\n500, -15, -25, 250, 40, 6000\r\n";
        prompts.answerFiles({scratch.write("soundings.csv", text)});
        ScopedSelector scope{selector};
        OpenSounding();
        ASSERT_EQ(Index.NumVelts, count);
        ASSERT_EQ(Index.SoundingNum, 1);
        prompts.clear();
    }
    // The sounding the diagram shows, by its surface temperature.
    static long Shown() { return static_cast<long>(Snd.TMP(1)) - 10; }
    // A press and a release of the control row (y inside the row).
    static void Click(double down, double up) {
        ScrollSoundings(false, down, 250);
        ScrollSoundings(true, up, 250);
    }
    std::vector<long> shown;
};

TEST_F(SoundingNavigationTest, StepsWrapAroundAtBothEnds) {
    OpenFile(5);
    Index.SoundingNum = 4;
    SequenceSounding(kStepForward);
    EXPECT_EQ(Shown(), 5);
    SequenceSounding(kStepForward);
    EXPECT_EQ(Index.SoundingNum, 1);
    EXPECT_EQ(Shown(), 1);
    SequenceSounding(kStepBack);
    EXPECT_EQ(Index.SoundingNum, 5);
    EXPECT_EQ(Shown(), 5);
}

// A sounding that fails to load while errors are kept quietly (a loop that skips warnings):
// the diagram is drawn empty instead of showing the last sounding, the diagram's top comes
// back, and the next step loads the next sounding.
TEST_F(SoundingNavigationTest, ASoundingThatFailsToLoadQuietlyLeavesAnEmptyDiagram) {
    // Sounding 2 holds no level.
    std::string text;
    for (int k = 1; k <= 3; ++k)
        text += "VELT/CSV,  sounding " + std::to_string(k) +
                "\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nVELT/DATA\r\n" +
                (k == 2 ? std::string()
                        : "1000, " + std::to_string(10 + k) + ", 5, 180, 10, 357\r\n850, 5, 0, 200, 20, 1857\r\n"
                          "700, 0, -5, 220, 30, 3357\r\n500, -15, -25, 250, 40, 6000\r\n");
    prompts.answerFiles({scratch.write("soundings.csv", text)});
    {
        ScopedSelector scope{selector};
        OpenSounding();
    }
    ASSERT_EQ(Index.NumVelts, 3);
    prompts.clear();
    Modes.QuietMode = -1;
    Cfg.MBLimit = 200;
    SequenceSounding(kStepForward);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Words.ErrorFlag, -1) << Words.StoredError;
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 200);
    EXPECT_EQ(shown, std::vector<long>{2});
    SequenceSounding(kStepForward);
    EXPECT_EQ(Words.ErrorFlag, 0);
    EXPECT_EQ(Shown(), 3);
    Modes.QuietMode = 0;
}

TEST_F(SoundingNavigationTest, TheControlRowActsOnReleaseWithTheButtonPressed) {
    OpenFile(5);
    struct Case {
        double down, up;
        long from, to;
    } cases[] = {
        {300, 600, 3, 2},  // one back, wherever the button comes up
        {411, 411, 3, 3},  // between "<" and ">": no button
        {460, 100, 3, 4},  // one forward
        {60, 60, 3, 1},    // first
        {700, 700, 3, 5},  // last
        {300, 300, 1, 5},  // one back from the first wraps to the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.down) + " -> " + std::to_string(c.up));
        if (Index.SoundingNum != c.from) {
            Index.SoundingNum = c.from - 1;
            SequenceSounding(kStepForward);
        }
        Click(c.down, c.up);
        EXPECT_EQ(Index.SoundingNum, c.to);
        EXPECT_EQ(Shown(), c.to);
        for (bool pressed : Sequencing.Pressed) EXPECT_FALSE(pressed);
    }
}

// A pressed button is filled in red on a white screen and in light green on a black one,
// and acts once however often it is pressed before its release.
TEST_F(SoundingNavigationTest, APressedButtonShowsItsHighlight) {
    OpenFile(5);
    Index.SoundingNum = 3;
    auto colourOf = [this](long number) {
        screen.clearCalls();
        Lines(0, 0, 10, 10, number, 2);
        return test::LineCalls(screen).at(0).colour;
    };
    for (const auto& [screenColour, highlight] : {std::pair<int16_t, long>{15, 4}, {0, 10}}) {
        SCOPED_TRACE(screenColour);
        Pgm.ScreenColor = screenColour;
        const long expected = colourOf(highlight);
        screen.clearCalls();
        ScrollSoundings(false, 300, 250);
        ScrollSoundings(false, 300, 250);
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        ASSERT_EQ(lines.size(), 1u) << "a second press draws nothing";
        EXPECT_EQ(lines[0].shape, "FilledBox");
        EXPECT_EQ(lines[0].colour, expected);
        ScrollSoundings(true, 300, 250);
    }
    EXPECT_EQ(Index.SoundingNum, 1);  // one step back for each release
}

TEST_F(SoundingNavigationTest, FirstAndLastWithTwoSoundings) {
    OpenFile(2);
    Click(100, 100);
    EXPECT_EQ(Shown(), 1);
    Click(720, 720);
    EXPECT_EQ(Shown(), 2);
    Click(100, 100);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(SoundingNavigationTest, AForwardLoopStopsAtTheLastSoundingOrGoesOnWithTheFirst) {
    OpenFile(5);
    // x 651 lies on both loop-forward and last: the buttons are tried in their order.
    Click(651, 651);
    EXPECT_EQ(shown, (std::vector<long>{2, 3, 4, 5}));
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(services.requests, std::vector<std::string>{"PlaySound " + Paths.DriveP + "click_menu.wav"});
    EXPECT_TRUE(MainWin.LoopKey.empty());

    // LoopForward: a pause of 500 ms at the end, then on with the first sounding.
    Sequencing.LoopForward = -1;
    services.requests.clear();
    shown.clear();
    // With a hold of 0 only the pause is waited for: Timer4 for 500 ms.
    std::vector<std::pair<int, int>> started;
    std::vector<int> waits;
    SequencerWindow.StartTimer = [&](int n, int ms) { started.emplace_back(n, ms); };
    SequencerWindow.WaitTimer = [&](int n) {
        waits.push_back(n);
        if (waits.size() == 2) Sequencing.LoopStop = 1;  // Stop Loop during the second pause
    };
    Index.SoundingNum = 1;
    Click(651, 651);
    EXPECT_EQ(waits, (std::vector<int>{4, 4}));
    EXPECT_EQ(std::count(started.begin(), started.end(), std::make_pair(4, 500)), 2);
    EXPECT_EQ(std::count(started.begin(), started.end(), std::make_pair(2, 0)), 9) << "Timer2 at each step";
    EXPECT_EQ(shown, (std::vector<long>{2, 3, 4, 5, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(services.requests.empty());
    SequencerWindow.StartTimer = nullptr;
    SequencerWindow.WaitTimer = nullptr;
}

// The hold of a loop step counts from the step's start: Timer2 is enabled as the step begins,
// so a step of 0.3 s is held 0.7 s more with a hold of 1 s, and one of 1.5 s not at all.
TEST_F(SoundingNavigationTest, ALoopHoldsEachStepFromItsStart) {
    OpenFile(3);
    Pgm.MovieTime = 1;
    long long clock = 0, due = -1;  // a stand-in for Timer2 on a clock of its own
    const std::vector<long long> takes = {300, 1500};
    SequencerWindow.Refresh = [&] {
        shown.push_back(Index.SoundingNum);
        clock += takes[std::min(shown.size(), takes.size()) - 1];
    };
    std::vector<int> intervals;
    SequencerWindow.StartTimer = [&](int n, int ms) {
        if (n != 2) return;
        intervals.push_back(ms);
        due = clock + ms;
    };
    std::vector<long long> waits;
    SequencerWindow.WaitTimer = [&](int n) {
        if (n != 2 || due <= clock) return;  // fired already
        waits.push_back(due - clock);
        clock = due;
    };
    Click(600, 600);
    EXPECT_EQ(shown, (std::vector<long>{2, 3}));
    EXPECT_EQ(intervals, (std::vector<int>{1000, 1000}));
    EXPECT_EQ(waits, std::vector<long long>{700});
    SequencerWindow.StartTimer = nullptr;
    SequencerWindow.WaitTimer = nullptr;
}

TEST_F(SoundingNavigationTest, TheScrollBoxSelectsTheSoundingUnderThePointer) {
    OpenFile(11);
    Layout.DiagFrameWidth = 5000;  // a step of 500 between soundings
    ScanBoxSetup();
    const MainWindowState& w = MainWin;
    ASSERT_EQ(w.ScrollRight - w.ScrollLeft, 5000);
    Hot.Flags.HotScrollBox = -1;
    Hot.Words.SequenceBoxOn = -1;
    struct Case {
        double x;
        long selected;
    } cases[] = {{740, 2}, {760, 3}, {740, 2}, {2000, 5}, {-500, 1}, {5400, 11}, {4740, 10}};
    ASSERT_TRUE(SequencerPress(1, w.ScrollLeft + 10, w.ScrollTop + 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_TRUE(SequencerDragMove(w.ScrollLeft + c.x, w.ScrollTop + 10));
        EXPECT_EQ(Index.SoundingNum, c.selected);
        EXPECT_EQ(Shown(), c.selected);
    }
    EXPECT_TRUE(SequencerRelease());
    EXPECT_EQ(Shown(), 10);
}

TEST_F(SoundingNavigationTest, ALongFileGetsAHundredTicksAndTheCounterIsCentredInItsBox) {
    const MainWindowState& w = MainWin;
    Index.NumVelts = 250;
    ScanBoxSetup();
    screen.clearCalls();
    ScanScrollBoxTicks();
    long ticks = 0;
    for (const std::string& c : screen.calls())
        if (c.rfind("Line ", 0) == 0) ++ticks;
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(w.ScrollRight - w.ScrollLeft, static_cast<int>(Layout.DiagFrameWidth));

    // The counter box of the title area: 50 to 775 wide, 125 high from 75.
    Sequencer.NumBoxLeft = 50;
    Sequencer.NumBoxRight = 775;
    Sequencer.NumBoxTop = 75;
    Sequencer.NumBoxHeight = 125;
    Index.NumVelts = 12;
    Index.SoundingNum = 3;
    screen.clearCalls();
    NumbersBox();
    EXPECT_EQ(Words.MSG, " 3 of 12");
    std::vector<std::string> printed;
    for (const std::string& c : screen.calls())
        if (c.rfind("Print ", 0) == 0) printed.push_back(c);
    ASSERT_EQ(printed.size(), 1u);
    // The halves 362.5 and 62.5 go to the even numbers: centred at 362, printed at 87.
    screen.clearCalls();
    CenterText("3 of 12", 362, 87, Draw.ForeColorNum);
    ASSERT_EQ(screen.calls().size(), 1u);
    EXPECT_EQ(printed[0], screen.calls()[0]);
}

// The scanner's common scale from a control file: its top ladder and the emagram's range.
class ScannerScaleTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        StandardLayout();
        Scanning = {};
    }
    void TearDown() override {
        Scanning = {};
        DiagramTest::TearDown();
    }
    // A control file with the given top, a surface at 1000 mb, and every level's warmest
    // temperature `warmest` and lowest dew point `driest` (none above 100 mb).
    static void Control(int top, float warmest, float driest) {
        vb::ItemWriter out;
        out.writeText("SCAN").writeText("").writeWhole(top).writeWhole(1000).endLine();
        for (int k = 1; k <= kScanLevels; ++k) {
            const bool high = k >= 10;
            out.writeSingle(high ? 999.0f : driest).writeSingle(high ? -999.0f : warmest).endLine();
        }
        out.save(ScanControlFileName());
    }
};

TEST_F(ScannerScaleTest, TheTopLadderAndTheEmagramRange) {
    struct Case {
        int top;
        float limit;
        int16_t type;  // the diagram type afterwards: a skew-T under 100 mb becomes an emagram
    } cases[] = {{87, 50, 0}, {3, 1, 0}, {7, 5, 0}, {850, 850, 1}, {120, 100, 1}, {1013, 1010, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        Cfg.AutoMBSelect = -1;
        Cfg.DiagramType = 1;
        Control(c.top, 20, -20);
        ScannerSizer();
        EXPECT_FLOAT_EQ(Cfg.MBLimit, c.limit);
        EXPECT_FLOAT_EQ(Cfg.MBLimitSaved, c.limit);
        EXPECT_EQ(Cfg.DiagramType, c.type);
        EXPECT_EQ(Words.MSG, "");
    }
    // The emagram's warm end is the next ten above the warmest temperature, halves to even:
    // 20 and 10 deg C both give 20; the cold end the ten below the driest dew point.
    for (float warmest : {20.0f, 10.0f}) {
        SCOPED_TRACE(warmest);
        Cfg.DiagramType = 0;
        Control(300, warmest, -23);
        ScannerSizer();
        EXPECT_FLOAT_EQ(Cfg.TempMax, 20);
        EXPECT_FLOAT_EQ(Cfg.TempMin, -30);
        EXPECT_FLOAT_EQ(Layout.TempRange, 50);
    }
}

// A skew-T on its automatic scale: a very dry 500 mb level left of the frame moves the cold end
// down ten at a time, the checks begun again at 800 mb after each change, until its dew point
// is inside the frame, and no further.
TEST_F(ScannerScaleTest, TheSkewTRangeTakesInADryLevelAloft) {
    Cfg.AutoMBSelect = -1;
    Cfg.DiagramType = 1;
    Cfg.TempGridScaling_s = "AUTO";
    vb::ItemWriter out;
    out.writeText("SCAN").writeText("").writeWhole(300).writeWhole(1000).endLine();
    for (int k = 1; k <= kScanLevels; ++k) {
        const bool high = k >= 7;  // 250 mb and above: nothing
        const float driest = k == 4 ? -120.0f : -23.0f, warmest = 20.0f - 8.0f * static_cast<float>(k - 1);
        out.writeSingle(high ? 999.0f : driest).writeSingle(high ? -999.0f : warmest).endLine();
    }
    out.save(ScanControlFileName());
    ScannerSizer();
    EXPECT_EQ(Cfg.DiagramType, 1);
    EXPECT_LE(Cfg.TempMin, -50);
    EXPECT_GE(TempSkew(-120, 500), Layout.DiagLeft);
    // Ten degrees warmer at the cold end would put that dew point outside again.
    Cfg.TempMin += 10;
    ScaleFactors();
    EXPECT_LT(TempSkew(-120, 500), Layout.DiagLeft);
    EXPECT_EQ(Words.MSG, "");
}

// The listing's compute-only run as the scanner makes it: it writes the records given
// (row, label, value) to Weather.Txt and empties MSG.
void ListRecords(std::vector<std::tuple<long, std::string, float>> records) {
    SevereChecklist.LoadWeather = [records] {
        vb::ItemWriter out;
        for (const auto& [row, label, value] : records) out.writeWhole(row).writeText(label).writeSingle(value).endLine();
        out.save(Paths.DriveUser + "Weather.Txt");
        Words.MSG.clear();
    };
}

// The parameter rows of a scan file over a small severe table, with the values of the weather
// listing: the value text, the bar's end and its zone (1 Weak from x 750, 2 Moderate from
// 1160, 3 Strong from 1570, 410 wide each).
TEST_F(ScannerScaleTest, TheParameterRowsOfAScanFile) {
    struct Case {
        const char* label;
        float low, high;  // the table's thresholds L and H
        float listed;     // the listing's value
        void (*set)();    // analysis values that the rule tests
        const char* text;
        double x;
        int16_t category;
    } cases[] = {
        {" CAPE", 1, 2, 1.5f, [] {}, "2", 1365, 2},  // on 0..4000
        {" CAPE", 1, 2, 1, [] {}, "1", 1160, 2},     // L itself is Moderate
        {" CAPE", 1, 2, 2, [] {}, "2", 1570, 2},     // and H too
        {"LI", 0, -4, 99999, [] {}, "--", 0, 0},
        {"CAP", 2, 1, -999, [] {}, "--", 0, 0},
        {" 700-500 LR", 6, 8, -7.2f, [] {}, "7.2", 1160 + 410 * 0.6, 2},
        {"WBZ", 8000, 12000, 3000, [] { Analysis.WBZprs = 0; }, "--", 0, 0},
        {"700 mb T-Td", 5, 10, 3, [] { Analysis.DPD700 = 999.9f; }, "--", 0, 0},
        {"700 mb T-Td", 5, 10, 3, [] { Analysis.DPD700 = 3; }, "3.0", 750 + 410 * 3.0 / 5, 1},
        {"  Showalter", 3, -3, 5, [] {}, "5.0", 750 + 410 * 5.0 / 7, 1},
        {"  Showalter", 3, -3, 0, [] {}, "0.0", 1365, 2},
        {"  Showalter", 3, -3, -5, [] {}, "-5.0", 1570 + 410 * 2.0 / 7, 3},
        // The scale's high end widened to 7500 to hold H 5000 with room.
        {" CAPE Total", 2500, 5000, 6000, [] {}, "6000", 1734, 3},
        {" CAPE Total", 2500, 5000, 9000, [] {}, "9000", 1970, 3},
        // A parameter without a rule shows its value and no bar.
        {"   Unknown", 1, 2, 12.6f, [] {}, "13", 0, 0},
    };
    Snd = {};
    Snd.PresLvl = 1;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(1);
    Snd.PRS(1) = 1000;
    Snd.VELTNAME = "SCAN.RAW";
    Svr.SvrWxNum = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.text);
        Analysis = {};
        c.set();
        ListRecords({{1, c.label, c.listed}});
        Svr.SvrWxLabel(1) = c.label;
        Svr.SvrWxLow(1) = c.low;
        Svr.SvrWxHigh(1) = c.high;
        const std::string file = ScanFileName(1);
        SaveRAWscanner(file);
        LoadRAWscanner(file);
        EXPECT_EQ(Scanning.ScanValue(1), c.text);
        EXPECT_NEAR(Scanning.ScanBarX(1), c.x, 0.01);
        EXPECT_EQ(Scanning.ScanBarCat(1), c.category);
    }
    SevereChecklist = {};
    Svr = {};
    Analysis = {};
}

// The listing leaves out the rows without weight and keys its records by the table row: each
// row takes its own record; a row without one keeps the table's label and has no value, and a
// Weather.Txt left from before is not read when no listing ran.
TEST_F(ScannerScaleTest, TheListingsRecordsGoToTheirTableRows) {
    Snd = {};
    Snd.PresLvl = 1;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(1);
    Snd.PRS(1) = 1000;
    Snd.VELTNAME = "SCAN.RAW";
    Svr.SvrWxNum = 5;
    const char* labels[] = {"", " CAPE Total", "        SCP", "      SWEAT", "        EHI", "   0-3 SRH"};
    for (long r = 1; r <= 5; ++r) {
        Svr.SvrWxLabel(r) = labels[r];
        Svr.SvrWxLow(r) = 1;
        Svr.SvrWxHigh(r) = 2;
    }
    // Two rows without weight (2 and 4): every later row keeps its own record.
    ListRecords({{1, " CAPE Total", 1500}, {3, "      SWEAT", 300}, {5, "   0-3 SRH", 250}});
    SaveRAWscanner(ScanFileName(1));
    LoadRAWscanner(ScanFileName(1));
    std::vector<std::string> values, shownLabels;
    for (long r = 1; r <= 5; ++r) {
        values.push_back(Scanning.ScanValue(r));
        shownLabels.push_back(Scanning.ScanLabel(r));
    }
    EXPECT_EQ(values, (std::vector<std::string>{"1500", "--", "300", "--", "250"}));
    EXPECT_EQ(shownLabels, (std::vector<std::string>(labels + 1, labels + 6)));
    EXPECT_EQ(Scanning.ScanBarCat(2), 0);
    EXPECT_EQ(Scanning.ScanBarX(4), 0);

    SevereChecklist = {};
    SaveRAWscanner(ScanFileName(1));
    LoadRAWscanner(ScanFileName(1));
    EXPECT_EQ(Scanning.ScanValue(1), "--");
    EXPECT_EQ(Scanning.ScanValue(3), "--");
    Svr = {};
}

// A sounding of wind levels only reads back from its scan file with one pressure level: the
// standard pressure of the station's elevation, to two decimals.
TEST_F(ScannerScaleTest, AWindOnlySoundingReadsBackWithOnePressureLevel) {
    Snd = {};
    Snd.VELTNAME = "PILOT.RAW";
    Snd.ElevM = 357;
    Snd.WindLvl = 3;
    Snd.HGT.redim(3);
    Snd.DIR.redim(3);
    Snd.SPD.redim(3);
    for (long i = 1; i <= 3; ++i) {
        Snd.HGT(i) = 357 + 1000.0 * static_cast<double>(i - 1);
        Snd.DIR(i) = static_cast<int16_t>(200 + 10 * i);
        Snd.SPD(i) = static_cast<float>(10 * i);
    }
    Svr.SvrWxNum = 0;
    SaveRAWscanner(ScanFileName(1));
    Snd = {};
    LoadRAWscanner(ScanFileName(1));
    EXPECT_EQ(Snd.PresLvl, 0);
    ASSERT_EQ(Snd.WindLvl, 3);
    ASSERT_GE(Snd.PRS.ubound(), 1);
    // 357 m in the standard atmosphere: 1013.25 x (1 - 0.0065 x 357 / 288.15)^5.2559.
    const double standard = 1013.25 * std::pow(1 - 0.0065 * 357 / 288.15, 5.2559);
    EXPECT_NEAR(Snd.PRS(1), standard, 0.02);
    EXPECT_FLOAT_EQ(Snd.PRS(1), static_cast<float>(std::round(Snd.PRS(1) * 100) / 100));
    EXPECT_EQ(Snd.DIR(3), 230);
    Svr = {};
}

// The underlay of two scanned soundings: their traces in the faded trace colours (each part
// times 1.7 on a white screen, a 0 counted as 60, at most 255; times 0.6 on a black one), the
// colours set back afterwards.
TEST_F(ScannerScaleTest, TheUnderlayFadesTheTraceColours) {
    Svr = {};
    Svr.SvrWxNum = 0;
    SevereChecklist = {};
    Index.NumVelts = 2;
    for (long n = 1; n <= 2; ++n) {
        SmallSounding({1000, 850, 700, 500}, {0, 4900, 9900, 18300});
        Snd.TMP(1) = 20.0f + static_cast<float>(n);
        SaveRAWscanner(ScanFileName(n));
    }
    Control(500, 22, -30);
    const long temp = platform::RGB(200, 0, 0), dew = platform::RGB(0, 100, 250);
    struct Case {
        int16_t screenColour;
        long fadedTemp, fadedDew;
    } cases[] = {
        {15, platform::RGB(255, 102, 102), platform::RGB(102, 170, 255)},
        {0, platform::RGB(120, 36, 36), platform::RGB(36, 60, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenColour);
        Pgm.ScreenColor = c.screenColour;
        Cfg.TempTraceColor = static_cast<int32_t>(temp);
        Cfg.DewTraceColor = static_cast<int32_t>(dew);
        screen.clearCalls();
        ScannerPlotAll();
        // The recording keeps six digits of a colour.
        auto drawn = [this](long colour) {
            for (const test::LineCall& l : test::LineCalls(screen))
                if (std::abs(l.colour - colour) <= 50) return true;
            return false;
        };
        EXPECT_TRUE(drawn(c.fadedTemp));
        EXPECT_TRUE(drawn(c.fadedDew));
        EXPECT_FALSE(drawn(temp));
        EXPECT_EQ(Cfg.TempTraceColor, temp);
        EXPECT_EQ(Cfg.DewTraceColor, dew);
    }
    Pgm = {};
}

}  // namespace
}  // namespace velt
