// The main window's displays of many soundings and its hand-overs, on the recording screen:
// the hodograph sequence's traces, the sequencer's profile shifts, the composite merge's list
// of merged files, the time-series hand-over to the merge utility, and the switches to the
// Soundingram and the Custom View.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "core/settings/DisplayOptions.h"
#include "diagram/DiagramLayers.h"
#include "diagram/HodoSequence.h"
#include "diagram/HodoState.h"
#include "core/Vb.h"
#include "diagram/PlotLayers.h"
#include "diagram/SequencePlot.h"
#include "diagram/tests/HodographFixture.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/WindowSwitch.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

struct TraceLine {
    long colour;
    int width;
    bool operator==(const TraceLine&) const = default;
};

class SequenceDisplaysTest : public test::HodographTest {
protected:
    void SetUp() override {
        test::HodographTest::SetUp();
        Reset();
        Draw.MainWindowSurface = &screen;
        MainView.RunCommand = [this](const std::string& n) { commands.push_back(n); };
        // The window's step: the sounding the step lands on read back from its sequence file.
        DiagramLayers.SequenceSounding = [this](int key) {
            steps.push_back(key);
            long& n = Index.SoundingNum;
            if (key == 37 && --n < 1) n = Index.NumVelts;
            if (key == 39 && ++n > Index.NumVelts) n = 1;
            ReadSequenceFile(n);
        };
    }
    void TearDown() override {
        Reset();
        test::HodographTest::TearDown();
    }
    void Reset() {
        MainWin = {};
        MainView.Menus = MenuModel();
        MainView.RunCommand = nullptr;
        Hot = {};
        Sequencing = {};
        HodoSeq = {};
        DisplayOpts = {};
        MergeWindows = {};
        Switching = {};
        SwitchWindows = {};
        ToolWindows.Supplemental = nullptr;
        Modes = {};
        Index = {};
    }
    // Soundings 1..n, each with three winds at 0, 500 and 1000 m, written as sequence files.
    void SequenceFiles(long n) {
        for (long k = 1; k <= n; ++k) {
            test::SmallWinds({{0, 180.0 + k, 10.0 + k}, {500, 200, 20.0 + k}, {1000, 220, 30.0 + k}});
            Analysis.LvlHgt.redim(Snd.PresLvl);
            for (long i = 1; i <= Snd.PresLvl; ++i) Analysis.LvlHgt(i) = static_cast<int32_t>(1000 * i);
            Snd.VELTNAME = "SEQ" + std::to_string(k);
            WriteSequenceFile(k);
        }
        Index.NumVelts = n;
    }
    // The trace passes of the stack in drawing order: the lines of the lowest height band
    // (red in the intensity of the pass) with their widths, consecutive repeats joined.
    std::vector<TraceLine> Passes(const std::set<long>& colours) const {
        std::vector<TraceLine> out;
        for (const std::string& c : test::CallsOf(screen, "Line")) {
            double colour = 0, width = 0;
            const std::size_t at = c.find(" c="), w = c.find(" w=");
            if (at == std::string::npos || w == std::string::npos) continue;
            std::sscanf(c.c_str() + at, " c=%lf", &colour);
            std::sscanf(c.c_str() + w, " w=%lf", &width);
            const TraceLine t{static_cast<long>(colour), static_cast<int>(width)};
            if (!colours.count(t.colour)) continue;
            if (out.empty() || !(out.back() == t)) out.push_back(t);
        }
        return out;
    }

    std::vector<std::string> commands;
    std::vector<int> steps;
};

TEST(SequenceFileKey, AFileWrittenAgainWithinTheSameSecondGetsANewKey) {
    test::TempDir dir;
    const std::string path = dir.write("multi.txt", "sounding one\r\n");
    // Every write below is stamped at one second; only the fraction and the size differ.
    auto stamp = [&](long nanoseconds) {
        const struct timespec times[2] = {{1700000000, nanoseconds}, {1700000000, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    stamp(100);
    const std::string first = FileKey(path);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.rfind(path, 0), 0u);
    EXPECT_EQ(FileKey(path), first);  // nothing changed: the prepared scan is still good

    dir.write("multi.txt", "sounding two\r\n");  // the same size, later in the same second
    stamp(900);
    const std::string second = FileKey(path);
    EXPECT_NE(second, first);

    dir.write("multi.txt", "sounding three\r\n");  // another size at the very same moment
    stamp(900);
    EXPECT_NE(FileKey(path), second);

    EXPECT_EQ(FileKey(dir.file("gone.txt")), "");
}

TEST_F(SequenceDisplaysTest, TheHodographStackFadesAndThinsTowardTheBack) {
    SequenceFiles(12);
    struct Case {
        long front;
        std::vector<long> brightness;
    } cases[] = {
        {1, {75, 95, 115, 135, 155, 175, 195, 215, 235, 255}},
        {9, {195, 215, 235, 255}},  // near the end of the file: only the soundings left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        Index.SoundingNum = c.front;
        ReadSequenceFile(c.front);
        screen.clearCalls();
        steps.clear();
        SequencerNotice();
        std::vector<TraceLine> expected;
        std::set<long> colours;
        int outer = 22 - 2 * static_cast<int>(c.brightness.size());
        for (long b : c.brightness) {
            outer += 2;
            // A wide dark outline (a tenth of the intensity), then the bright trace inside it.
            const long dark = static_cast<long>(vb::CLng(static_cast<double>(b) / 10));
            expected.push_back({dark, outer});
            expected.push_back({b, std::max(outer - 4, 1)});
            colours.insert(dark);
            colours.insert(b);
        }
        EXPECT_EQ(Passes(colours), expected);
        EXPECT_EQ(expected.back(), (TraceLine{255, 18}));
        EXPECT_EQ(expected[expected.size() - 2], (TraceLine{26, 22}));
        // A single step ends by opening the front sounding again.
        EXPECT_EQ(steps, std::vector<int>{37});
        EXPECT_EQ(Index.SoundingNum, c.front);
        EXPECT_EQ(HodoSeq.SequenceShown, -1);
        EXPECT_EQ(Hodo.HodoLineWidth, 2);  // the setting back
    }
}

// The user's logo, placed by the sequence diagram, is taken away when the hodograph stack is drawn.
TEST_F(SequenceDisplaysTest, TheHodographSequencerHidesTheLogo) {
    SequenceFiles(2);
    Index.SoundingNum = 1;
    ReadSequenceFile(1);
    std::vector<bool> placed;
    DiagramLayers.PlaceLogo = [&](bool shown, double, double) { placed.push_back(shown); };
    SequencerNotice();
    DiagramLayers.PlaceLogo = nullptr;
    ASSERT_FALSE(placed.empty());
    EXPECT_FALSE(placed.back());
}

// The hodograph sequence draws its frame left of the diagram's edge; the title line starts
// over that frame, on a cleared strip of its own.
TEST_F(SequenceDisplaysTest, TheHodographSequencersTitleStartsOverItsFrame) {
    SequenceFiles(2);
    Index.SoundingNum = 1;
    ReadSequenceFile(1);
    MainView.Menus.Check("mnuSequencer");  // as the Sounding Sequencer command leaves it
    screen.clearCalls();
    SequencerNotice();
    const double frameLeft = HodoWork.HodoSeqBox[0];
    ASSERT_NE(frameLeft, 0);
    ASSERT_NE(vb::CLng(frameLeft), vb::CLng(MainWin.TitleX));
    std::vector<double> titles;
    for (const std::string& c : test::CallsOf(screen, "Print")) {
        double x = 0;
        const std::size_t at = c.find("\" at ");
        if (c.rfind("Print \"VELT:  ", 0) == 0 && at != std::string::npos && std::sscanf(c.c_str() + at, "\" at %lf", &x) == 1)
            titles.push_back(x);
    }
    ASSERT_FALSE(titles.empty());
    for (double x : titles) EXPECT_NEAR(x, frameLeft, 1);
}

// A sounding without winds: its sequence file holds the first line and one line a pressure
// level, nothing more, and reads back without winds.
TEST_F(SequenceDisplaysTest, ASoundingWithoutWindsWritesItsPressureLinesOnly) {
    SequenceFiles(1);
    Snd.WindLvl = 0;
    WriteSequenceFile(1);
    const std::string text = test::ReadAll(SequenceFileName(1));
    long lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 1 + Snd.PresLvl);
    const int16_t levels = Snd.PresLvl;
    ReadSequenceFile(1);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.PresLvl, levels);
}

// "View Hodo Sequencer" on a sounding without winds: the notice, and the display stays.
TEST_F(SequenceDisplaysTest, TheHodographSequencerRefusesASoundingWithoutWinds) {
    SequenceFiles(2);
    Index.SoundingNum = 1;
    ReadSequenceFile(1);
    Snd.WindLvl = 0;
    const std::string height = Cfg.HeightMode_s;
    prompts.answer(platform::answer::OK);
    screen.clearCalls();
    SequencerNotice();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "This sounding has no wind data.");
    EXPECT_EQ(prompts.asked()[0].title, "Sequencer notice");
    EXPECT_EQ(Sequencing.HodoSequencer, 0);
    EXPECT_EQ(HodoSeq.SequenceShown, 0);
    EXPECT_EQ(Cfg.HeightMode_s, height);
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(SequenceDisplaysTest, TheProfileShiftsStopShortOfTheSurfaceValues) {
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    struct Case {
        bool left;
        float surfaceT, surfaceTd;
        bool accepted;
    } cases[] = {
        {true, 10, -20, true},    // -40 + 20 is not above -20
        {true, 10, -21, false},   // the dew point would come within 10 degrees of the edge
        {false, 30, -20, true},   // 40 - 10 equals the surface temperature
        {false, 31, -20, false},
    };
    StandardLayout();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.surfaceTd) + " " + std::to_string(c.surfaceT));
        SequenceFiles(1);
        Snd.TMP(1) = c.surfaceT;
        Snd.DPT(1) = c.surfaceTd;
        WriteSequenceFile(1);
        Index.SoundingNum = 1;
        Cfg.TempMin = -40;
        Cfg.TempMax = 40;
        MainWin.SequencerView = -1;
        Hot.Flags = {};
        (c.left ? Hot.Flags.HotProfilesLeft : Hot.Flags.HotProfilesRight) = -1;
        services.requests.clear();
        EXPECT_TRUE(SequencerPress(1, 0, 0));
        const float shift = c.accepted ? (c.left ? 10.0f : -10.0f) : 0.0f;
        EXPECT_EQ(Cfg.TempMin, -40 + shift);
        EXPECT_EQ(Cfg.TempMax, 40 + shift);
        const bool thump = !services.requests.empty() && services.requests[0] == "PlaySound " + Paths.DriveP + "thump.wav";
        EXPECT_EQ(thump, !c.accepted);
    }
    // The right button explains the control instead.
    Hot.Flags = {};
    Hot.Flags.HotProfilesLeft = -1;
    prompts.answer(platform::answer::OK);
    EXPECT_TRUE(SequencerPress(2, 0, 0));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Adjust profiles left.");
    EXPECT_EQ(prompts.asked()[0].title, "Sounding Sequencer");
}

TEST_F(SequenceDisplaysTest, TheVanishingPlaneHandlesFollowThePointerInsideThePlot) {
    StandardLayout();
    SequenceFiles(3);
    Index.SoundingNum = 1;
    ReadSequenceFile(1);
    MainWin.SequencerView = -1;
    const double top = Layout.DiagTop, bottom = Layout.DiagBottom;
    struct Case {
        bool sizeHandle;
        double pressY, dragY;  // the drag's y beyond the plot is clamped one unit inside
        int16_t size, height;
    } cases[] = {
        {true, bottom - (bottom - top) / 2, top - 500, 99, 1500},    // to the top: the largest plane
        {true, bottom - (bottom - top) / 4, bottom + 500, 1, 1500},  // to the bottom: the smallest
        {false, bottom - 300, bottom - 600, 10, 600},                // the height above the bottom edge
        {false, bottom - 300, bottom + 500, 10, 1},                  // below the plot: just above its edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragY);
        DisplayOpts.SeqBoxX = 10;
        DisplayOpts.SeqBoxRise = 1500;
        Hot.Flags = {};
        (c.sizeHandle ? Hot.Flags.HotPlaneSize : Hot.Flags.HotPlaneHeight) = -1;
        EXPECT_TRUE(SequencerPress(1, 0, c.pressY));
        EXPECT_EQ(MainWin.ScrollDragging, -1);
        EXPECT_TRUE(SequencerDragMove(0, c.dragY));
        EXPECT_TRUE(SequencerRelease());
        EXPECT_EQ(MainWin.ScrollDragging, 0);
        EXPECT_EQ(DisplayOpts.SeqBoxX, c.size);
        EXPECT_EQ(DisplayOpts.SeqBoxRise, c.height);
        EXPECT_EQ(Hot.Flags.HotPlaneSize, 0);  // the release clears the control flags
        EXPECT_FALSE(SequencerDragMove(0, top + 100));
    }
    // A right press explains the handle and starts no drag.
    Hot.Flags = {};
    Hot.Flags.HotPlaneSize = -1;
    prompts.answer(platform::answer::OK);
    EXPECT_TRUE(SequencerPress(2, 0, top + 100));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Adjust the size of the vanishing plane.");
    EXPECT_EQ(MainWin.ScrollDragging, 0);
    EXPECT_EQ(DisplayOpts.SeqBoxX, 10);
}

// The height knob: as tall as the plane, centred on its height; pushed inside the channel at
// either end it keeps its own place there and grows by 20.
TEST_F(SequenceDisplaysTest, TheHeightKnobStaysInsideItsChannel) {
    StandardLayout();  // frame 120 to 4500, the strip's second channel from x 5390
    const struct {
        const char* what;
        int16_t size, height;
        double top, bottom;
    } cases[] = {
        {"inside", 20, 2190, 2310 - 438, 2310 + 438},
        {"at the top", 50, 4280, 130, 130 + 2190 + 20},
        {"at the bottom", 50, 100, 4490 - 2190 - 20, 4490},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayOpts.SeqBoxX = c.size;
        DisplayOpts.SeqBoxRise = c.height;
        Hot.Flags = {};
        screen.clearCalls();
        BlackBox(0);
        std::vector<test::LineCall> knob;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.x1 == 5400 || l.x1 == 5403) knob.push_back(l);
        ASSERT_EQ(knob.size(), 2u);
        EXPECT_EQ(knob[0].shape, "FilledBox");
        EXPECT_DOUBLE_EQ(knob[0].y1, c.top);
        EXPECT_DOUBLE_EQ(knob[0].y2, c.bottom);
        // Its frame 4 below the top and 5 above the bottom.
        EXPECT_DOUBLE_EQ(knob[1].y1, c.top + 4);
        EXPECT_DOUBLE_EQ(knob[1].y2, c.bottom - 5);
    }
}

TEST_F(SequenceDisplaysTest, StopLoopEndsTheLoopAndKeepsWhatTheDisplayShows) {
    StandardLayout();
    for (const bool sequencer : {false, true}) {
        SCOPED_TRACE(sequencer);
        SequenceFiles(2);
        Index.SoundingNum = 1;
        ReadSequenceFile(1);
        MainWin = {};
        MainWin.SequencerView = sequencer ? -1 : 0;
        MainWin.LoopKey = "37";
        Sequencing.LoopStop = 0;
        screen.clearCalls();
        mnuStopLoop_Click();
        EXPECT_EQ(Sequencing.LoopStop, 1);
        EXPECT_EQ(MainWin.LoopKey, "");
        // The plain display keeps the sounding on screen as the copy a restore returns to; the
        // sequencer draws its stack again instead and keeps no copy.
        if (sequencer) {
            EXPECT_TRUE(MainWin.OldTMP.empty());
            EXPECT_FALSE(test::CallsOf(screen, "Line").empty());
        } else {
            ASSERT_EQ(MainWin.OldTMP.size(), static_cast<std::size_t>(Snd.PresLvl) + 1);
            EXPECT_EQ(MainWin.OldTMP[1], Snd.TMP(1));
            EXPECT_EQ(MainWin.OldTMP[Snd.PresLvl], Snd.TMP(Snd.PresLvl));
        }
    }
}

TEST_F(SequenceDisplaysTest, TheCompositeMergePrintsTheListOfMergedFiles) {
    SequenceFiles(1);
    Snd.VELTNAME = "BEFORE.RAW";
    Index.NumVelts = 4;
    MergeWindows.CrossSectionX = [] {
        test::SmallWinds({{0, 180, 10}, {1000, 200, 20}});
        Words.MSG = "PlotNewX";
    };
    ToolWindows.Supplemental = [] {
        EXPECT_EQ(Modes.MergeMode, -1);
        std::ofstream(Paths.DriveUser + kMergedFilesList, std::ios::binary)
            << "3\r\n\"A.RAW\",\"first\"\r\n\"B.RAW\",\"second\"\r\n\"C.RAW\",\"third\"\r\n";
        Words.MSG = "printlist";
    };
    screen.clearCalls();
    mnuMergeOne_Click();
    EXPECT_EQ(Snd.VELTNAME, kMergedSoundingName);
    EXPECT_EQ(Snd.VELTINFO.rfind("Created: ", 0), 0u);
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    EXPECT_EQ(MainWin.NewSoundingUnsaved, -1);
    EXPECT_EQ(Modes.MergeMode, 0);
    std::vector<test::PrintCall> listed;
    for (const test::PrintCall& p : test::PrintCalls(screen))
        if (p.text.find(" / ") != std::string::npos && p.text.find(".RAW") != std::string::npos) listed.push_back(p);
    ASSERT_EQ(listed.size(), 3u);
    const char* texts[] = {"A.RAW / first", "B.RAW / second", "C.RAW / third"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(listed[i].text, texts[i]);
        EXPECT_DOUBLE_EQ(listed[i].x, Layout.DiagLeft + 50);
        EXPECT_DOUBLE_EQ(listed[i].y, Layout.DiagTop + 50 + 100 * i);
    }
}

TEST_F(SequenceDisplaysTest, TheTimeSeriesMergeEndsTheProgramWhateverTheMergeUtilityDoes) {
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    struct Case {
        bool running;
        bool installed;
        const char* text;  // the start of the notice; "" for none
        const char* title;
        bool started;
    } cases[] = {
        {true, true, "Corvel is already running.", "Program Notice", false},
        {false, false, "The below program file can not be found:", "Missing program file", false},
        {false, true, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        services.requests.clear();
        services.runningTitles.clear();
        if (c.running) services.runningTitles.push_back("Corvel");
        const std::string program = Paths.DriveUser + "corvel";
        std::remove(program.c_str());
        if (c.installed) {
            std::ofstream(program) << "#!/bin/sh\n";
            ::chmod(program.c_str(), 0755);
        }
        Paths.DriveP = Paths.DriveUser;
        platform::ScriptedPrompts asked;
        platform::ScopedPrompts answering(asked);
        if (*c.text) asked.answer(platform::answer::OK);
        commands.clear();
        mnuMergeMany_Click();
        if (*c.text) {
            ASSERT_EQ(asked.asked().size(), 1u);
            EXPECT_EQ(asked.asked()[0].text.rfind(c.text, 0), 0u) << asked.asked()[0].text;
            EXPECT_EQ(asked.asked()[0].title, c.title);
        } else {
            EXPECT_TRUE(asked.asked().empty());
        }
        bool started = false;
        for (const std::string& r : services.requests) started = started || r == "StartProgram " + program;
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(commands, std::vector<std::string>{"mnuExit"});
    }
}

TEST_F(SequenceDisplaysTest, TheSwitchesHandOverThroughTheMessageWord) {
    std::vector<std::pair<std::string, std::string>> shown;
    SwitchWindows.Show = [&](const std::string& name) { shown.emplace_back(name, Words.MSG); };
    SequenceFiles(1);
    // A sounding still being drawn: nothing happens.
    PlotState.PlottingBusy = -1;
    mnuGram_Click();
    mnuCustom_Click();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(prompts.asked().empty());
    PlotState.PlottingBusy = 0;

    mnuGram_Click();
    mnuCustom_Click();
    MainWin.Timer = -1;
    mnuCustom_Click();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Soundingram", "from Sounding"}, {"Fusion", "from Sounding"}, {"Fusion", "from veltwin"}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(MainWin.SoundingramVisited, -1);
    EXPECT_EQ(test::ReadAll(Paths.DriveUser + "SoundingramHeader.Dat").rfind("\"SEQ1\"", 0), 0u);
    // The Soundingram waits for the timer to end.
    prompts.answer(platform::answer::OK);
    mnuGram_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "End the timer before proceeding.");
    EXPECT_EQ(shown.size(), 3u);
}

}  // namespace
}  // namespace velt
