// The main window's encode, export, forecast and tool-window commands on the recording screen,
// with the other parts' windows stood in for by recording functions: what each command asks,
// the marks and counts the windows see while they are open, and what is left afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/ForecastCommand.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Prompts.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

// A fixture for commands that work on program-wide objects instead of arguments. A test builds a
// sounding with Small(), hangs a function on a window hook, queues the answers, then calls the
// command. The hook runs while the command is still in progress, so marks that the command takes
// back on return can be read only from inside it.
class CommandsTest : public test::DiagramTest {
protected:
    platform::ScriptedPrompts prompts;
    // Declared after `prompts`, because members are built in the order of declaration and this one
    // takes a reference to it; on destruction it goes first, while the scripted prompts still
    // exist.
    platform::ScopedPrompts scoped{prompts};

    void SetUp() override {
        DiagramTest::SetUp();
        // Cleared before StandardLayout(), so that whatever the layout puts in place is not wiped
        // again.
        Reset();
        StandardLayout();
    }
    void TearDown() override {
        // Many hooks capture locals of the test body by reference. They are dropped here, before a
        // later test could run a command that calls one whose variables are gone.
        Reset();
        DiagramTest::TearDown();
    }
    static void Reset() {
        EncoderWindows = {};
        EncoderOpen = {};
        MainPointer = {};
        ToolWindows = {};
        ToolCmd = {};
        Forecasting = {};
        ForecastHodo = nullptr;
        CommandWindows = {};
        MainWin = {};
        FileCmd = {};
        // The menus alone are replaced; other members of MainView, such as ResolutionFind, stay as
        // they are, so a test that sets one takes it back itself.
        MainView.Menus = MenuModel();
        Modes = {};
        Load = {};
        Cfg = {};
        DisplayModes = {};
    }
    // A small analysed sounding in the data folder `folder`.
    void Small(float surfaceT = 20) {
        Snd = {};
        const std::vector<float> p = {1000, 925, 850, 700, 500, 400, 300, 250, 200};
        const long n = static_cast<long>(p.size());
        // The count and the upper bound of the arrays both come from the list, so a level added to
        // `p` needs no other change.
        Snd.PresLvl = static_cast<int16_t>(n);
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(n);
        for (long i = 1; i <= n; ++i) {
            Snd.PRS(i) = p[static_cast<std::size_t>(i - 1)];
            // The temperature falls 0.07 degrees for each mb above 1000 mb: with a surface of 20
            // it is 9.5 at 850 mb and -36 at 200 mb. The dew point stays 6 degrees lower at each
            // level.
            Snd.TMP(i) = surfaceT - 0.07f * (1000 - Snd.PRS(i));
            Snd.DPT(i) = Snd.TMP(i) - 6;
        }
        Snd.WindLvl = 4;
        Snd.HGT.redim(4);
        Snd.DIR.redim(4);
        Snd.SPD.redim(4);
        for (long i = 1; i <= 4; ++i) {
            // Four wind levels at 0, 1500, 3000 and 4500, turning from 210 to 240 degrees while
            // the speed grows from 10 to 40.
            Snd.HGT(i) = 1500.0 * static_cast<double>(i - 1);
            Snd.DIR(i) = static_cast<int16_t>(200 + 10 * i);
            Snd.SPD(i) = static_cast<float>(10 * i);
        }
        Snd.ElevM = 100;
        Snd.ElevF = static_cast<float>(100 / 0.3048);
        Snd.LatDM = 45;
        Snd.LonDM = 90;
        Snd.LatHem = "N";
        Snd.LonHem = "W";
        Snd.VELTNAME = "SMALL.RAW";
        Snd.DataForm_s = "RAW";
        Load.FileFormat = "RAW";
        Paths.DataFileName = "SMALL.RAW";
        Paths.DriveD = scratch.path() + "/data/";
        VeltCalc(0);
        // A failed ASSERT leaves only this helper, not the test that called it. The message is
        // emptied afterwards, so a test starts without one from the analysis.
        ASSERT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
        Words.MSG.clear();
    }
};

// ---- Encode and export -----------------------------------------------------------------------------

TEST_F(CommandsTest, GsdEncodingOfAWindOnlySoundingIsRefusedAndOpensNothing) {
    Small();
    // Emptied after the analysis has run on the full sounding; the four wind levels stay, which
    // makes it a sounding of winds alone.
    Snd.PresLvl = 0;
    int opened = 0;
    EncoderWindows.EncodeGSD = [&] { ++opened; };
    prompts.answer(platform::answer::OK);
    EncodeGSD();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Data limitation");
    EXPECT_EQ(prompts.asked()[0].text, "Sounding does not contain pressure data.\r\n\r\nTry encoding into the CSV format.");
    EXPECT_EQ(opened, 0);
}

TEST_F(CommandsTest, AnEncoderWindowIsShownUnderTheNoDropPointer) {
    Small();
    std::vector<int> pointers;
    MainPointer.Show = [&](int p) { pointers.push_back(p); };
    // Starts at a value that is neither pointer, so a window that was not opened would show up in
    // the check.
    int pointerInside = -1;
    EncoderWindows.EncodeBUFKIT = [&] { pointerInside = MainPointer.Pointer; };
    InstallEncodeCommands();
    MainMenuCommands["mnuBUFKIT"]();
    EXPECT_EQ(pointerInside, kNoDropPointer);
    // Two calls in this order: the no-drop pointer before the window, and 0 after it has closed.
    EXPECT_EQ(pointers, (std::vector<int>{kNoDropPointer, 0}));
}

TEST_F(CommandsTest, RawEncodingOfAMultiSoundingFileAsksFirstAndKeepsTheCount) {
    Small();
    Index.NumVelts = 12;
    int editors = 0;
    CommandWindows.NoteRaw = [&] {
        ++editors;
        Index.NumVelts = 1;  // the editor encodes the one sounding it shows
    };
    prompts.answer(platform::answer::Cancel);
    EncodeRAW();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Single sounding RAW format limitation");
    EXPECT_EQ(editors, 0);
    EXPECT_EQ(Index.NumVelts, 12);

    prompts.clear();
    prompts.answer(platform::answer::OK);
    EncodeRAW();
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(Index.NumVelts, 12);
}

TEST_F(CommandsTest, EncodingTheReferenceSoundingMovesTheReferenceFolder) {
    struct Case {
        std::string name;
        bool moves;
    };
    // The name is matched without regard to case, but the extension counts: "REFERENCE.DAT" moves
    // the folder to Paths.DriveD and "reference.raw" leaves it at "/program/".
    for (const Case& c : {Case{"reference.dat", true}, Case{"REFERENCE.DAT", true}, Case{"reference.raw", false}}) {
        SCOPED_TRACE(c.name);
        Small();
        Snd.VELTNAME = c.name;
        Refs.DriveRef = "/program/";
        // The window does nothing, so the move of the folder comes from the command and not from
        // the encoder.
        EncoderWindows.EncodeGSD = [] {};
        EncodeGSD();
        EXPECT_EQ(Refs.DriveRef, c.moves ? Paths.DriveD : std::string("/program/"));
    }
}

// ---- The forecast command ------------------------------------------------------------------------------

TEST_F(CommandsTest, AForecastDropsTheLastOptionalColumnAndRestoreBringsBackTheSoundingBeforeIt) {
    Small();
    // Restore without a forecast would take this copy instead.
    Small(30);
    std::string interactive = "Interactive.dat";
    // The quick file now holds a surface of 30 while the sounding built next has 20. The two
    // differ so that the last check can tell which of them Restore brought back.
    SaveRAWquick(interactive);
    Small();
    // Two optional columns are filled, ozone and the second extra one. Both are dropped by the
    // forecast, yet one question is asked, and it names the extra column, "Radon".
    Snd.OzoneFlag = -1;
    Snd.OZONE.redim(Snd.PresLvl);
    Snd.ExtraName(2) = "Radon";
    Snd.ExtraSet(2) = "P";
    const float surfaceT = Snd.TMP(1);

    // Cancel leaves everything as it was.
    prompts.answer(platform::answer::Cancel);
    int windows = 0;
    ForecastHodo = [&] {
        ++windows;
        // Read while the command waits for the window. Marks are -1 for on and 0 for off, and both
        // this name and the mark are back to "sounding" and 0 after the return.
        EXPECT_EQ(Display.SurfaceName_s, "forecasthodo");
        EXPECT_EQ(Modes.ForecastRun, -1);
        for (long i = 1; i <= Snd.PresLvl; ++i) Snd.TMP(i) += 3;
        MainWin.SoundingAltered = -1;
    };
    mnuFrcstSounding_Click();
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.ExtraName(2), "Radon");

    // The user had chosen the thermal-wind interval by hand: the forecast window opens with it
    // chosen automatically.
    Hodo.ThermalWindMode_s = "Manual";
    std::string intervalMode;
    ForecastHodo = [&, inner = ForecastHodo] {
        intervalMode = Hodo.ThermalWindMode_s;
        inner();
    };
    prompts.clear();
    prompts.answer(platform::answer::OK);
    mnuFrcstSounding_Click();
    EXPECT_EQ(intervalMode, "Automatic");
    EXPECT_EQ(Hodo.ThermalWindMode_s, "Automatic");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Radon  -  data limitation");
    EXPECT_EQ(prompts.asked()[0].text,
              "VELT's forecast process does not forecast 'Radon' data.\r\n\r\nPress Ok to continue, or Cancel to exit "
              "this function.");
    // One window in all: the cancelled round opened none.
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(Snd.OzoneFlag, 0);
    EXPECT_EQ(Snd.ExtraName(2), "");
    EXPECT_EQ(Display.SurfaceName_s, "sounding");
    EXPECT_EQ(Modes.ForecastRun, 0);
    // The forecast profile is the current sounding, in the RAW form.
    EXPECT_FLOAT_EQ(Snd.TMP(1), surfaceT + 3);
    EXPECT_EQ(Snd.DataForm_s, "RAW");
    EXPECT_TRUE(std::filesystem::exists(Paths.DriveUser + kForecastedFile));

    RestoreCommand();
    EXPECT_FLOAT_EQ(Snd.TMP(1), surfaceT);
    EXPECT_EQ(Forecasting.ForecastShown, 0);
}

TEST_F(CommandsTest, AForecastKeepsTheCodedPartTablesAndLeavesTheOptionsAsTheyWere) {
    Small();
    Load.FileFormat = "CODED";
    ClearPartLists();
    // The arrays are larger than or equal to their counts, and the text sits at different places:
    // three slots with one used, and two slots with the second filled. Both the groups and the
    // counts must survive.
    Coded.TTAAgroups.redim(3);
    Coded.TTAAgroups(1) = "TTAA";
    Coded.TTAAcount = 1;
    Coded.PPDDgroups.redim(2);
    Coded.PPDDgroups(2) = "PPDD";
    Coded.PPDDcount = 2;
    Cfg.ShowSoundingTitle = -1;
    Cfg.AutoMBSelect = -1;
    ForecastHodo = [] { ClearPartLists(); };  // closed without a forecast
    // The sounding is fitted again from its coded parts, which hold no level here: the analysis
    // says so, naming the file (the sounding has no information line).
    prompts.answer(platform::answer::OK);
    mnuFrcstSounding_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    // `rfind(text, 0) == 0` is true only when the message begins with the text; what follows the
    // file name is left open.
    EXPECT_EQ(prompts.asked()[0].text.rfind("Insufficient data found for SMALL.RAW", 0), 0u) << prompts.asked()[0].text;
    EXPECT_EQ(Coded.TTAAcount, 1);
    EXPECT_EQ(Coded.TTAAgroups(1), "TTAA");
    EXPECT_EQ(Coded.PPDDcount, 2);
    EXPECT_EQ(Coded.PPDDgroups(2), "PPDD");
    EXPECT_EQ(Cfg.ShowSoundingTitle, -1);
    EXPECT_EQ(Cfg.AutoMBSelect, -1);
    EXPECT_EQ(Forecasting.ForecastShown, 0);
    EXPECT_EQ(Load.FileFormat, "CODED");
}

// The forecast empties the analysis list for its own run; afterwards the analyses the layout
// file lists for every sounding are listed and drawn again.
TEST_F(CommandsTest, AfterAForecastTheListedAnalysesComeBack) {
    Small();
    Display.ActiveList(1) = 6;
    Display.ActiveList(2) = 35;
    Display.BosX = 2;
    Sys.AutoAnalysisLoad = -1;
    SetBosX("");
    // The switch in memory is off, so that the refresh inside the forecast asks nothing.
    Sys.AutoAnalysisLoad = 0;
    ForecastHodo = [] {};  // closed without a forecast
    mnuFrcstSounding_Click();
    EXPECT_EQ(Display.BosX, 2);
    EXPECT_EQ(Display.ActiveList(1), 6);
    EXPECT_EQ(Display.ActiveList(2), 35);
    // Put back here because Reset() clears neither of the two.
    Display = {};
    Sys = {};
}

// Edits the user declines to save before the Mountain Wave screen do not go with the sounding:
// the screen starts from the sounding as it was loaded.
TEST_F(CommandsTest, AnEditDeclinedBeforeTheWaveScreenIsNotHandedOver) {
    Small(20);
    std::string quick = kInteractiveFile;
    // The quick file keeps the sounding as loaded, with a surface of 20, before the edit raises it
    // to 25. Answering No has to hand over the 20.
    SaveRAWquick(quick);
    for (long i = 1; i <= Snd.PresLvl; ++i) Snd.TMP(i) += 5;
    MainWin.SoundingAltered = -1;
    float handed = 0;
    ToolWindows.MountainWave = [&] { handed = Snd.TMP(1); };
    prompts.answer(platform::answer::No);
    mnuWave_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "DataFile:  SMALL.RAW");
    EXPECT_FLOAT_EQ(handed, 20);
}

// ---- Tool windows -------------------------------------------------------------------------------------------

TEST_F(CommandsTest, SoaringSeesTheFileCountInTest1WhileNumVeltsReadsOne) {
    Small();
    Index.NumVelts = 7;
    long seenCount = 0, seenNumVelts = 0;
    int16_t seenMode = 0;
    ToolWindows.Soaring = [&] {
        seenCount = ToolCmd.test1;
        seenNumVelts = Index.NumVelts;
        seenMode = Modes.SoaringActive;
    };
    mnuSoaring_Click();
    // The seven moves to `test1` for as long as the window is open, and NumVelts has it back on
    // return. No question is asked, because nothing is marked as altered.
    EXPECT_EQ(seenCount, 7);
    EXPECT_EQ(seenNumVelts, 1);
    EXPECT_EQ(seenMode, -1);
    EXPECT_EQ(Index.NumVelts, 7);
    EXPECT_EQ(Modes.SoaringActive, 0);
    EXPECT_TRUE(prompts.asked().empty());
}

// The Soaring and Mountain Wave screens are drawn at the screen's stretch: measured again after
// a display forced the stretch to 1; else Soaring puts the saved one back and the Wave screen
// keeps the one in use.
TEST_F(CommandsTest, SoaringAndMountainWaveDrawAtTheScreensStretch) {
    // Each case starts with 1 in use and 1.25 saved. With the mark set, a new measurement makes
    // both 1.5; with it clear, Soaring takes the saved 1.25 and the Wave screen stays at 1.0.
    const struct {
        const char* name;
        void (*command)();
        int16_t scaleChanged;
        int measured;
        float seen;
    } cases[] = {
        {"Soaring after the 3-D hodogram", mnuSoaring_Click, -1, 1, 1.5f},
        {"Soaring after a display that kept the saved stretch", mnuSoaring_Click, 0, 0, 1.25f},
        {"Mountain Wave after the 3-D hodogram", mnuWave_Click, -1, 1, 1.5f},
        {"Mountain Wave after a display that kept the stretch", mnuWave_Click, 0, 0, 1.0f},
    };
    const ScreenMetrics kept = Screen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Small();
        Screen.ws = 1;
        Screen.wsSaved = 1.25f;
        DisplayModes.ScaleChanged = c.scaleChanged;
        int measured = 0;
        MainView.ResolutionFind = [&] {
            ++measured;
            Screen.ws = Screen.wsSaved = 1.5f;  // this screen's own stretch
        };
        float seen = 0;
        ToolWindows.Soaring = ToolWindows.MountainWave = [&] { seen = Screen.ws; };
        c.command();
        EXPECT_EQ(measured, c.measured);
        // An exact comparison is right here: 1, 1.25 and 1.5 have exact float values and are only
        // copied.
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(DisplayModes.ScaleChanged, 0);
    }
    MainView.ResolutionFind = nullptr;
    ToolWindows.Soaring = ToolWindows.MountainWave = nullptr;
    Screen = kept;
}

TEST_F(CommandsTest, SoaringAfterAnEditAnsweredNoOffersRestore) {
    Small();
    MainWin.SoundingAltered = -1;
    // Hidden first, so that its being visible afterwards must be the command's doing.
    MainView.Menus.Hide("mnuRestore");
    ToolWindows.Soaring = [] {};
    prompts.answer(platform::answer::No);
    mnuSoaring_Click();
    EXPECT_TRUE(MainView.Menus.at("mnuRestore").visible);
    EXPECT_TRUE(MainView.Menus.at("mnuRestore").enabled);
}

TEST_F(CommandsTest, TheWmoEncoderWarnsOnlyForMultiSoundingFilesAndRunsWithItsMark) {
    for (long soundings : {1L, 4L}) {
        SCOPED_TRACE(soundings);
        Small();
        Index.NumVelts = soundings;
        prompts.clear();
        // An answer is queued only for the round that should ask; with one sounding the list of
        // questions has to stay empty.
        if (soundings > 1) prompts.answer(platform::answer::OK);
        int16_t mark = 0;
        ToolWindows.WMOformatter = [&] { mark = Modes.EncodingWMO; };
        mnuWMO_Click();
        EXPECT_EQ(prompts.asked().size(), soundings > 1 ? 1u : 0u);
        if (soundings > 1) {
            EXPECT_EQ(prompts.asked()[0].title, "Single sounding WMO format limitation");
        }
        EXPECT_EQ(mark, -1);
        EXPECT_EQ(Modes.EncodingWMO, 0);
        EXPECT_EQ(Index.NumVelts, soundings);
    }
}

TEST_F(CommandsTest, TheSevereTableAppliedUnderTheScannerRedrawsOnlyTheScanner) {
    Small();
    int scanner = 0;
    // Acts like a table that was applied: the window leaves the options-changed mark set, and the
    // command has to choose what to redraw and clear the mark.
    ToolWindows.Severe = [] { FileCmd.OptionsChanged = -1; };
    ToolWindows.ScannerScreenRefresh = [&] { ++scanner; };
    Modes.ScanMode = -1;
    Analysis.AllLvl = 0;  // a new analysis would fill it again
    const long runs = MainWin.GrapherRuns;
    mnuSevere_Click();
    EXPECT_EQ(scanner, 1);
    EXPECT_EQ(Analysis.AllLvl, 0);
    EXPECT_EQ(MainWin.GrapherRuns, runs);
    EXPECT_EQ(FileCmd.OptionsChanged, 0);
}

TEST_F(CommandsTest, TheLidarWindowKeepsOnlyAHaloFileName) {
    for (const char* form : {"HALO/VAD", "RAW"}) {
        SCOPED_TRACE(form);
        Small();
        Snd.DataForm_s = form;
        ToolWindows.VADRHI = [] {};
        mnuVAD_Click();
        // Turned into a string because `==` on two `const char*` would compare addresses instead
        // of the text.
        EXPECT_EQ(Snd.VELTNAME, std::string(form) == "HALO/VAD" ? "SMALL.RAW" : "");
    }
}

TEST_F(CommandsTest, PrintingTheDecodedDataRunsThePrintingEditor) {
    int printed = 0;
    ToolWindows.PrintNoteRaw = [&] { ++printed; };
    PrintDeCodedData_Click();
    EXPECT_EQ(printed, 1);
}

TEST_F(CommandsTest, StopTimerEndsTheTimerAndItsLoop) {
    MainWin.Timer = -1;
    MainWin.LoopKey = "39";
    int closed = 0;
    ToolWindows.UnloadTimerForm = [&] { ++closed; };
    mnuTimerOff_Click();
    // The command ends the timer in three places: its mark, the key that keeps the loop going, and
    // the form, which is closed once.
    EXPECT_EQ(MainWin.Timer, 0);
    EXPECT_EQ(MainWin.LoopKey, "");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace velt
