// The caption and menu refresh as one table of state words and the caption and items they give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/PathFile.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/MenuTree.h"
#include "mainwindow/SoundingTitle.h"
#include "mainwindow/TitleArea.h"
#include "platform/RecordingSurface.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

// The baseline of the table: one sounding with pressure and wind levels, a printer and no mode
// switched on. OverlaysLeft is not set here, so rows that leave it alone run with the default of
// TitleInputs.
TitleInputs Loaded() {
    TitleInputs in;
    in.VELTNAME = "OUN.RAW";
    in.VELTINFO = "72357 OUN Norman";
    in.PresLvl = 40;
    in.WindLvl = 30;
    in.AllLvl = 60;
    in.NumVelts = 1;
    in.PrinterName = "Printer";
    in.IsaTableEmpty = false;
    return in;
}

// One row of the table. A null set, marks or check is skipped, so a row states just what differs
// from Loaded(). With an empty caption the loop makes no comparison with the table, and check
// carries the row's expectations.
struct Case {
    const char* name;
    std::function<void(TitleInputs&)> set;
    std::function<void(MenuModel&)> marks;  // check marks the display commands left
    std::string caption;                    // empty: the caption is not changed
    std::function<void(const MenuModel&, const TitleOutcome&)> check;
};

TEST(SoundingTitle, CaptionAndMenusFollowTheStateWords) {
    const std::vector<Case> cases = {
        {"no sounding", [](TitleInputs& in) { in = TitleInputs{}; }, nullptr, " VELT",
         [](const MenuModel& m, const TitleOutcome& out) {
             EXPECT_FALSE(m.at("mnuUnZoom").visible);
             EXPECT_FALSE(m.at("mnuFilter").enabled);
             for (const char* n : {"mnuHodograph", "mnuSaveAs", "mnuEncode", "mnuOverlay", "mnuZoom", "mnuWave"})
                 EXPECT_FALSE(m.at(n).enabled) << n;
             EXPECT_TRUE(m.at("mnuOpen").enabled);
             EXPECT_EQ(out.MSG, "");
         }},
        {"a sounding", nullptr, nullptr, " VELT  -  OUN.RAW   ...   72357 OUN Norman",
         [](const MenuModel& m, const TitleOutcome&) {
             EXPECT_TRUE(m.at("mnuFilter").enabled);
             EXPECT_FALSE(m.at("mnuRestore").visible);
             EXPECT_EQ(m.at("mnuEditFile").caption, "Edit &DeCoded Data");
             EXPECT_FALSE(m.at("mnuRefreshed").enabled);  // nothing to refresh
             EXPECT_FALSE(m.at("mnuScanner").enabled);    // one sounding: no title-area controls
         }},
        {"no information line", [](TitleInputs& in) { in.VELTINFO.clear(); }, nullptr, " VELT  -  OUN.RAW", nullptr},
        {"a decoded binary file", [](TitleInputs& in) { in.BinaryFileName = "temp.bufr"; }, nullptr,
         " VELT  -  temp.bufr   ...   72357 OUN Norman", nullptr},
        {"overlays left 5", nullptr, nullptr, " VELT  -  OUN.RAW   ...   72357 OUN Norman",
         [](const MenuModel& m, const TitleOutcome&) {
             // The number in brackets is one less than OverlaysLeft: the default 5 reads 4 more
             // and 2 reads 1 more. At 1 the bracket goes and the item is disabled.
             EXPECT_EQ(m.at("mnuOverlay").caption, "Overlay &Multiple Soundings  ( 4 more )");
             EXPECT_TRUE(m.at("mnuOverlay").enabled);
         }},
        {"overlays left 2", [](TitleInputs& in) { in.OverlaysLeft = 2, in.OverlayMode = true; }, nullptr,
         " VELT  -  Sounding Overlays",
         [](const MenuModel& m, const TitleOutcome&) {
             EXPECT_EQ(m.at("mnuOverlay").caption, "Overlay &Multiple Soundings  ( 1 more )");
         }},
        {"overlays left 1", [](TitleInputs& in) { in.OverlaysLeft = 1, in.OverlayMode = true; }, nullptr,
         " VELT  -  Sounding Overlays",
         [](const MenuModel& m, const TitleOutcome&) {
             // The two blanks that stood before the bracket remain, so the comparison must keep
             // them.
             EXPECT_EQ(m.at("mnuOverlay").caption, "Overlay &Multiple Soundings  ");
             EXPECT_FALSE(m.at("mnuOverlay").enabled);
             EXPECT_TRUE(m.at("mnuLift").visible);
             EXPECT_FALSE(m.at("mnuOpen").enabled);
         }},
        {"comparison", [](TitleInputs& in) { in.CompareMode = true; }, nullptr, " VELT  -  Sounding Comparison",
         [](const MenuModel& m, const TitleOutcome& out) {
             // Comparison disables the Open item but leaves its File menu enabled, so the menu
             // itself can still be opened.
             EXPECT_FALSE(m.at("mnuOpen").enabled);
             EXPECT_TRUE(m.at("mnuFile").enabled);
             EXPECT_FALSE(out.drawTitleArea);
         }},
        {"timer", [](TitleInputs& in) { in.Timer = true; }, nullptr, " VELT",
         [](const MenuModel& m, const TitleOutcome&) {
             EXPECT_TRUE(m.at("mnuTimerOff").visible);
             // The timer hides these menus rather than disabling them, hence the test of visible
             // and not of enabled.
             for (const char* n : {"mnuFile", "mnuDisplay", "mnuHelp", "mnuEdit", "mnuZoom"})
                 EXPECT_FALSE(m.at(n).visible) << n;
         }},
        {"no printer", [](TitleInputs& in) { in.PrinterName = "none"; }, nullptr, "",
         [](const MenuModel& m, const TitleOutcome&) {
             EXPECT_FALSE(m.at("mnuPrint").enabled);
             EXPECT_FALSE(m.at("mnuPrintData").enabled);
         }},
        {"altered without a source", [](TitleInputs& in) { in.SoundingAltered = in.NoRestoreSource = true; }, nullptr,
         "",
         [](const MenuModel& m, const TitleOutcome&) {
             // Restore is shown because the sounding was altered, yet disabled because there is no
             // source to restore from. The next row alters a sounding without NoRestoreSource and
             // finds the item enabled.
             EXPECT_TRUE(m.at("mnuRestore").visible);
             EXPECT_FALSE(m.at("mnuRestore").enabled);
             EXPECT_EQ(m.at("mnuEditFile").caption, "Edit &Altered Data");
             EXPECT_FALSE(m.at("mnuFilter").enabled);
         }},
        {"altered multi-sounding file",
         [](TitleInputs& in) { in.SoundingAltered = true, in.NumVelts = 12; }, nullptr, "",
         [](const MenuModel& m, const TitleOutcome& out) {
             EXPECT_TRUE(m.at("mnuRestore").enabled);
             // With 12 soundings the scanner is enabled, whereas the plain row with NumVelts at 1
             // finds it disabled.
             EXPECT_TRUE(m.at("mnuScanner").enabled);
             EXPECT_TRUE(m.at("mnuSequencer").enabled);
             EXPECT_EQ(out.MSG, "restoremode");
         }},
        {"a VSF file of several soundings", [](TitleInputs& in) { in.DataForm_s = "Ombrix VSF", in.NumVelts = 3; },
         nullptr, "",
         [](const MenuModel& m, const TitleOutcome&) {
             EXPECT_FALSE(m.at("mnuEditData").enabled);
             EXPECT_FALSE(m.at("mnuEditSource").enabled);
         }},
        {"one wind level", [](TitleInputs& in) { in.WindLvl = 1; }, nullptr, "",
         [](const MenuModel& m, const TitleOutcome&) {
             // One wind level gives a single point, and a hodograph needs at least two to draw a
             // line.
             for (const char* n : {"mnuHodograph", "mnuHodogram", "mnuHodoFront", "mnuForecast"})
                 EXPECT_FALSE(m.at(n).enabled) << n;
         }},
        {"height grid", [](TitleInputs& in) { in.YGridUnits_s = "M"; }, nullptr, "",
         [](const MenuModel& m, const TitleOutcome&) {
             EXPECT_FALSE(m.at("mnuPrsHgt").enabled);
             EXPECT_FALSE(m.at("mnuHeightCorr").enabled);
             EXPECT_TRUE(m.at("mnuContrail").enabled);
         }},
        {"loop", [](TitleInputs& in) { in.LoopKey = "39"; }, nullptr, " VELT - OUN.RAW   ...   72357 OUN Norman",
         [](const MenuModel& m, const TitleOutcome&) { EXPECT_TRUE(m.at("mnuStopLoop").visible); }},
        {"hodograph view", nullptr, [](MenuModel& m) { m.Check("mnuHodograph"); }, "",
         [](const MenuModel& m, const TitleOutcome&) {
             for (const char* n : {"mnuAnalyze", "mnuMerge", "mnuRefreshed", "mnuZoom"})
                 EXPECT_FALSE(m.at(n).visible) << n;
             EXPECT_TRUE(m.at("mnuCompares").visible);
         }},
        {"screen title", nullptr, [](MenuModel& m) { m.Check("mnuSounding"); }, "",
         [](const MenuModel&, const TitleOutcome& out) {
             EXPECT_TRUE(out.drawScreenTitle);
             EXPECT_TRUE(out.drawTitleArea);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TitleInputs in = Loaded();
        // Set before the row's own changes, so that a row can still override it or replace the
        // inputs altogether.
        in.SoundingTitleOpt = true;
        if (c.set) c.set(in);
        MenuModel m;
        if (c.marks) c.marks(m);
        const TitleOutcome out = ComputeSoundingTitle(in, m);
        if (!c.caption.empty()) {
            // Must come before the dereference below, since reading an empty optional is
            // undefined. A failure here leaves the test function, so later rows do not run.
            ASSERT_TRUE(out.caption.has_value());
            EXPECT_EQ(*out.caption, c.caption);
        }
        if (c.check) c.check(m, out);
        // The refresh keeps no state of its own: a second call changes nothing.
        MenuModel again = m;
        // Starts from the menus the first call left, check marks included. A caption that grew by
        // a second bracket, or a mark that toggled, would show up as a difference.
        const TitleOutcome out2 = ComputeSoundingTitle(in, again);
        EXPECT_EQ(again, m);
        EXPECT_EQ(out2.caption, out.caption);
    }
}

TEST(SoundingTitle, HeldRefreshesChangeNothingAndTheLayerAnalyzerOnlyRefresh) {
    TitleInputs in = Loaded();
    MenuModel m;
    // Disabled beforehand so that the Enable expected further down is a real change; on an item
    // already enabled that comparison would prove nothing.
    m.Disable("mnuRefreshed");
    const MenuModel before = m;
    in.TitleHold = true;
    EXPECT_FALSE(ComputeSoundingTitle(in, m).caption.has_value());
    EXPECT_EQ(m, before);

    // The hold has to be lifted first, because a held refresh returns without touching the menus
    // and would hide the effect of the layer analyzer.
    in.TitleHold = false;
    in.LayerAnalyzerOn = true;
    in.BosX = 2;
    ComputeSoundingTitle(in, m);
    // Built from the copy taken at the start, so equality means that mnuRefreshed is the one
    // difference.
    MenuModel expected = before;
    expected.Enable("mnuRefreshed");
    EXPECT_EQ(m, expected);

    in.LayerAnalyzerOn = false;
    in.EmbeddedDiagram = true;
    ComputeSoundingTitle(in, m);
    EXPECT_FALSE(m.at("mnuFile").visible);
    EXPECT_FALSE(m.at("mnuHelp").visible);
}

// In a menu caption a single ampersand marks the access key and a doubled one prints as an
// ampersand. The leading and trailing blanks are compared too, so trimming a caption breaks this
// test.
TEST(MenuTree, CaptionsKeepTheirMarksAndBlanks) {
    MenuModel m;
    EXPECT_EQ(m.at("mnuNewRaw").caption, "Clear && Open Data Editor (for structured entry)");
    EXPECT_EQ(m.at("mnuBeep").caption, "  Turn_Beeper_OFF  ");
    EXPECT_EQ(m.at("mnuEditSource").caption, "Edit &Entire Source File ");
    EXPECT_EQ(m.at("mnuDashEncode").caption, "-");
    // Every name stands once.
    EXPECT_EQ(m.items().size(), MainMenuTree().size());
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// The offset moves the full date and not just the hour: 12:00 less 13 hours is 23:00 on the 21st,
// so the weekday turns from Sun to Sat. 22:30 on 31 December plus 3 hours gives 1:30 on 1 January.
// The "DTG: " prefix may be absent, and a text without a valid date gives an empty result.
TEST(ScreenTitle, LocalTimeTextAddsTheOffsetToTheSoundingsTime) {
    const struct {
        const char* dtg;
        int hours;
        const char* text;
    } cases[] = {
        {"DTG: 2011-05-22 12:00:00", 0, " (Sun) 22 May 12:00 PM"},
        {"DTG: 2011-05-22 12:00:00", -5, " (Sun) 22 May 7:00 AM"},
        {"DTG: 2011-05-22 12:00:00", -13, " (Sat) 21 May 11:00 PM"},  // the day before
        {"DTG: 2011-12-31 22:30:00", 3, " (Sun) 1 Jan 1:30 AM"},      // into the next year
        {"2011-05-22 00:05:00", 0, " (Sun) 22 May 12:05 AM"},          // midnight reads 12 AM
        {"", 0, ""},
        {"DTG: ", 0, ""},
        {"DTG: 2011-13-40 99:00:00", 0, ""},  // no such date: no text rather than a wrong one
    };
    for (const auto& c : cases) EXPECT_EQ(LocalTimeText(c.dtg, c.hours), c.text) << c.dtg << " " << c.hours;
}

// The refresh writes the configuration's title on the window's picture (when the path file
// shows it), except in the comparison and overlay modes.
TEST(SoundingTitle, TheConfigurationTitleGoesOnThePictureUnlessComparingOrOverlaying) {
    // The number shown is one above the stored one: CFGnum_s "3" picks ConfigTitle(3) and prints
    // as #4.
    const std::string title = "VELT Config #4: Field trials";
    // Hides the Case of the caption table within this test. shown and compare are state words with
    // -1 for on and 0 for off; overlaysLeft is 5 with no overlay drawn and 4 after the first.
    struct Case {
        const char* what;
        int16_t shown, compare, overlaysLeft;
        bool drawn;
    };
    for (const Case& c : {Case{"normal", -1, 0, 5, true}, Case{"title not shown", 0, 0, 5, false},
                          Case{"comparison", -1, -1, 5, false}, Case{"overlays", -1, 0, 4, false}}) {
        SCOPED_TRACE(c.what);
        platform::RecordingSurface picture(644, 480, 15);
        // The shared state is rebuilt on each pass, as SoundingTitle() takes no arguments and
        // reads it from these globals. Each reset must precede the assignments to the same object,
        // or it would wipe them.
        Draw = {};
        Draw.DrawSurface = Draw.MainWindowSurface = &picture;
        PathSys = {};
        PathSys.ShowConfigTitle = c.shown;
        PathSys.ConfigTitle(3) = "Field trials";
        Paths.CFGnum_s = "3";
        Snd = {};
        MainWin = {};
        MainWin.OverlaysLeft = c.overlaysLeft;
        Modes = {};
        Modes.CompareMode = c.compare;
        SoundingTitle();
        bool drawn = false;
        // The title is searched for within the recorded call, which also holds the position and
        // colour. An earlier hit is kept, whatever is drawn after it.
        for (const std::string& call : picture.calls()) drawn = drawn || call.find(title) != std::string::npos;
        EXPECT_EQ(drawn, c.drawn);
    }
    // The surface pointers still hold the address of the last picture, which ended with its loop
    // pass, so they must be cleared before other code draws. The rest is reset because these
    // globals outlive the test.
    Draw = {};
    PathSys = {};
    Paths = {};
    MainWin = {};
    Modes = {};
    MainView.Menus = MenuModel();
}

}  // namespace
}  // namespace velt
