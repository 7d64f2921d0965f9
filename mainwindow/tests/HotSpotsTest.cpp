// The region test as one table of pointer positions and the states they meet, the modes that
// freeze it, the hover highlights, and the help texts of the regions.

#include <gtest/gtest.h>

#include "diagram/HodoFront.h"
#include "core/DrawState.h"
#include "core/DiagramLayout.h"
#include "platform/RecordingSurface.h"

#include <functional>
#include <string>
#include <vector>

#include "core/ScreenMetrics.h"
#include "core/settings/PathFile.h"
#include "core/settings/SystemConfig.h"
#include "diagram/tests/DiagramFixture.h"
#include "diagram/AnalysisBox.h"
#include "diagram/weather/WinterPanels.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/TitleArea.h"

namespace velt {
namespace {

// Sets up program-wide state, calls HotSpots with a pointer position or HotInfo directly, and
// reads the outcome from Hot.Flags, Hot.InfoBox and the recorded pointer. HotSpots sets flags and
// pointer from the position, and HotInfo turns a flag into a help text and its place. The fixture
// fills the shared globals before a test and empties them after it, since a leftover mode, menu
// check or visible help would change the next result. Tests that loop over rows repeat the resets
// they need, because SetUp runs once per test and not once per row.
class HotSpotsTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        MainWin = {};
        MainWin.ReadoutsOn = -1;
        MainView.Menus = MenuModel();
        Readout = {};
        Cursor = {};
        Hot = {};
        PathSys = {};
        StandardLayout();
        // These edges are written after StandardLayout so that they hold whatever it put there.
        // The stability bar row points at x 5350, just inside 5400, and the wind column row at
        // 6100, past 6000.
        Layout.StabilityBarRight = 5400;
        Layout.WindPlotX = 6000;
        Layout.SurfaceY = 4300;
        // The hook must be installed after Hot = {}, which would drop it. It captures this
        // fixture, and the count lets a test tell "set again to the same pointer" from "not
        // touched".
        Hot.SetPointer = [this](int p, const std::string& file) {
            pointer = p;
            cursorFile = file;
            ++pointerSets;
        };
    }
    void TearDown() override {
        BoxResults = {};
        HodoFront = {};
        // -999 is the missing value of this index: the help text then prints N/A instead of a
        // number.
        Analysis.ULIIidx = -999;
        // Also drops the SetPointer hook, which would otherwise keep pointing at a fixture that no
        // longer exists.
        Hot = {};
        MainWin = {};
        // A view checked here (the hodogram) would silence the readouts of the tests after.
        MainView.Menus = MenuModel();
        Readout = {};
        Cursor = {};
        // The base class goes last, mirroring SetUp, where it goes first.
        DiagramTest::TearDown();
    }
    // Writes into Hot.Layout, so in the table it has to run after that struct is emptied. The
    // point 1500, 3100 of the label rows lies inside this rectangle.
    static void PlaceFrontLabel() {
        Hot.Layout.FrontLabelLeft = 1000, Hot.Layout.FrontLabelRight = 2000;
        Hot.Layout.FrontLabelTop = 3000, Hot.Layout.FrontLabelBottom = 3200;
    }
    static void PlaceToolStrip() {
        Layout.ToolLeft = 7000, Layout.ToolRight = 7500;
    }
    // Gives only a name and the two level counts, with no level arrays, which is enough for the
    // region test. Three pressure levels and two winds are the usual case; the rows with 2, 2 and
    // 3, 1 fall one short of what a scanner help or the hodograph inset needs.
    static void Loaded(int16_t presLvl, int16_t windLvl) {
        Snd.VELTNAME = "A.RAW";
        Snd.PresLvl = presLvl;
        Snd.WindLvl = windLvl;
    }
    int pointer = -1;
    std::string cursorFile;
    int pointerSets = 0;
};

// Which flag is set, read from the whole flag group.
std::string FlagSet() {
    const HotRegionFlags& f = Hot.Flags;
    // Only these flags are looked at. Others, such as HotFireRow or HotGRSR, are not in the list,
    // so "none" says nothing about them and tests check them by name.
    const std::pair<const char*, int16_t> flags[] = {
        {"HotScanner", f.HotScanner},   {"HotSequencer", f.HotSequencer},     {"HotHodoInset", f.HotHodoInset},
        {"HotWindColumn", f.HotWindColumn}, {"HotTitle", f.HotTitle},         {"HotDataBox", f.HotDataBox},
        {"HotGridBox", f.HotGridBox},   {"HotAnalysisBox", f.HotAnalysisBox}, {"HotStabilityBars", f.HotStabilityBars},
        {"HotSurface", f.HotSurface},   {"HotConfigLabel", f.HotConfigLabel}, {"HotFrontLabel", f.HotFrontLabel},
        {"HotScrollBox", f.HotScrollBox},   {"HotToolStrip", f.HotToolStrip}};
    std::string out;
    // Names are joined with commas in table order, so two regions lit at once give something like
    // "HotTitle,HotDataBox" and fail the comparison with a single name.
    for (const auto& [name, v] : flags)
        if (v) out += (out.empty() ? "" : ",") + std::string(name);
    return out.empty() ? "none" : out;
}

TEST_F(HotSpotsTest, EachRegionSetsItsFlagAndPointer) {
    struct Case {
        const char* what;
        // Runs after the defaults of the loop are in place, so a row states only what differs from
        // them.
        std::function<void()> state;
        double x, y;
        const char* flag;
        // The number last passed to SetPointer. Rows that hit nothing expect 0, not the value left
        // by the row before, so a miss has to set the pointer too.
        int pointer;
        // Name of the cursor file without its folder, or "" for a pointer that needs none. In
        // these rows a file goes with pointer 99.
        const char* file;
        const char* help;  // caption of the help shown at once, "" for none
    };
    // Many rows come in pairs that differ in one condition at the same point. For example, x 5500
    // misses the classic analysis box, but hits it once WideSkewTMode is set.
    const std::vector<Case> cases = {
        {"scanner label", [] { Loaded(3, 2), Index.NumVelts = 2; }, 900, 250, "HotScanner", 0, "", "  Sounding Scanner "},
        {"scanner, two levels", [] { Loaded(2, 2), Index.NumVelts = 2; }, 900, 250, "HotScanner", 0, "", ""},
        {"scanner, altered", [] { Loaded(3, 2), Index.NumVelts = 2, MainWin.SoundingAltered = -1; }, 900, 250,
         "HotScanner", 0, "", ""},
        {"scanner, one sounding", [] { Loaded(3, 2), Index.NumVelts = 1; }, 900, 250, "none", 0, "", ""},
        {"wind column", [] { Loaded(3, 2); }, 6100, 3000, "HotWindColumn", 2, "", ""},
        {"wind column, compare first", [] { Loaded(3, 2), MainWin.OverlaysLeft = 4; }, 6100, 3000, "none", 0, "", ""},
        {"title of a file", [] { Loaded(3, 2), Index.NumVelts = 2; }, 400, 100, "HotTitle", 14, "", ""},
        {"title, frontal display", [] { Loaded(3, 2), Index.NumVelts = 2, MainWin.HodoFrontMode = -1; }, 400, 300,
         "HotTitle", 99, kHandArrowCursor, ""},
        {"parcel data title", [] { Loaded(3, 2); }, 100, 500, "HotDataBox", 14, "", ""},
        {"diagram data title", [] { Loaded(3, 2); }, 100, 2400, "HotGridBox", 14, "", ""},
        {"diagram data, box off", [] { Loaded(3, 2), Cursor.CursorGridOn = 0; }, 100, 2400, "none", 0, "", ""},
        {"classic analysis box", [] { Loaded(3, 2); }, 4500, 50, "HotAnalysisBox", 14, "", ""},
        {"classic box without its blocks", [] { Loaded(3, 2), Cfg.ThermoEurope = Cfg.ThermoCAPE = Cfg.ThermoFog = 0; },
         4500, 50, "none", 0, "", ""},
        {"stability bars", [] { Loaded(3, 2); }, 5350, 2000, "HotStabilityBars", 14, "", ""},
        {"surface label", [] { Loaded(3, 2); }, 500, 4350, "HotSurface", 14, "", ""},
        {"configuration label", [] { Loaded(3, 2); }, 500, 4700, "HotConfigLabel", 14, "", ""},
        {"hodograph inset", [] { Loaded(3, 2), Display.HodoBoxLeft = 3000, Display.HodoBoxTop = 300; }, 3500, 800,
         "HotHodoInset", 99, kExpandCursor, ""},
        {"inset with one wind", [] { Loaded(3, 1), Display.HodoBoxLeft = 3000, Display.HodoBoxTop = 300; }, 3500,
         800, "none", 0, "", ""},
        {"inset in the hodograph view",
         [] {
             // Same box and point as the "hodograph inset" row, so the menu check alone turns the
             // hit into a miss.
             Loaded(3, 2), Display.HodoBoxLeft = 3000, Display.HodoBoxTop = 300;
             MainView.Menus.Check("mnuHodograph");
         },
         3500, 800, "none", 0, "", ""},
        {"open diagram", [] { Loaded(3, 2); }, 3000, 2000, "none", 0, "", ""},
        {"frontal label never placed", [] { Loaded(3, 2), HodoFront.FrontLayerPick = 1; }, 0.5, 0.5, "none", 0, "", ""},
        // The label of the layer picked with the frontal layer buttons.
        {"frontal label of the picked layer", [] { Loaded(3, 2), PlaceFrontLabel(), HodoFront.FrontLayerPick = 1; },
         1500, 3100, "HotFrontLabel", 14, "", ""},
        {"frontal label, no layer picked", [] { Loaded(3, 2), PlaceFrontLabel(); }, 1500, 3100, "none", 0, "", ""},
        // The analyses strip follows the analyses-box option.
        {"analyses strip", [] { Loaded(3, 2), PlaceToolStrip(), Cfg.AnalysesBox = -1; }, 7200, 2000, "HotToolStrip",
         0, "", ""},
        {"analyses strip, box option off", [] { Loaded(3, 2), PlaceToolStrip(), Cfg.AnalysesBox = 0; }, 7200, 2000,
         "none", 0, "", ""},
        {"wide diagram: the box stretched", [] { Loaded(3, 2), Hot.Words.WideSkewTMode = -1; }, 5500, 50,
         "HotAnalysisBox", 14, "", ""},
        {"wide diagram: no scanner", [] { Loaded(3, 2), Index.NumVelts = 2, Hot.Words.WideSkewTMode = -1; }, 900, 250,
         "none", 0, "", ""},
        {"classic box unstretched", [] { Loaded(3, 2); }, 5500, 50, "none", 0, "", ""},
        {"custom box, first column", [] { Loaded(3, 2), Cfg.ThermoDisplayType = 2, BoxResults.BoxBottom1 = 1500; },
         4500, 1000, "HotAnalysisBox", 14, "", ""},
        {"custom box, below its column", [] { Loaded(3, 2), Cfg.ThermoDisplayType = 2, BoxResults.BoxBottom1 = 1500; },
         4500, 1600, "none", 0, "", ""},
        {"custom box, second column",
         [] {
             // The second column needs its own bottom and Column2Used as well as the column count.
             // The point at y 1000 is above the second bottom, 1200, so it hits.
             Loaded(3, 2), Cfg.ThermoDisplayType = 2, Cfg.ThermoColumns = 2;
             BoxResults.BoxBottom1 = 1500, BoxResults.BoxBottom2 = 1200, BoxResults.Column2Used = -1;
         },
         7000, 1000, "HotAnalysisBox", 14, "", ""},
        {"custom box, second column not in the list",
         [] {
             // Column2Used stays at its default here, and that alone makes the same point miss,
             // although the column count and both bottoms are set.
             Loaded(3, 2), Cfg.ThermoDisplayType = 2, Cfg.ThermoColumns = 2;
             BoxResults.BoxBottom1 = 1500, BoxResults.BoxBottom2 = 1200;
         },
         7000, 1000, "none", 0, "", ""},
    };
    // Everything a row may change is put back first, so the rows can be reordered or added to. A
    // new row that touches another global needs its reset here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        Index = {};
        MainWin = {};
        MainWin.ReadoutsOn = -1;
        // Without this, the hodograph row would leave its view checked and the diagram rows after
        // it would find nothing.
        MainView.Menus = MenuModel();
        Cursor = {};
        // One block is enough for the classic box to exist. The row without blocks also zeroes
        // ThermoCAPE and ThermoFog, which are not restored, so later classic rows rest on this
        // flag.
        Cfg.ThermoEurope = -1;
        Cfg.ThermoDisplayType = 1;
        Cfg.ThermoColumns = 1;
        BoxResults = {};
        Display.HodoBoxLeft = Display.HodoBoxTop = 0;
        Hot.Flags = {};
        Hot.InfoBox = {};
        Hot.Words = {};
        Hot.Layout = {};
        HodoFront = {};
        Cfg.AnalysesBox = -1;
        // Equal edges leave the analyses strip without width, so it can be hit only in rows that
        // call PlaceToolStrip.
        Layout.ToolLeft = Layout.ToolRight = 0;
        c.state();
        HotSpots(c.x, c.y, "");
        EXPECT_EQ(FlagSet(), c.flag);
        EXPECT_EQ(pointer, c.pointer);
        // The first character tells whether a file is expected; an empty name must leave the
        // cursor file empty, not equal to the bare folder.
        EXPECT_EQ(cursorFile, *c.file ? test::kShareDir + c.file : std::string());
        EXPECT_EQ(Hot.InfoBox.Visible, *c.help != 0);
        EXPECT_EQ(Hot.InfoBox.Caption, c.help);
    }
}

TEST_F(HotSpotsTest, TheHodographViewsHaveTheirOwnRegions) {
    Loaded(3, 2);
    Layout.HodoShown = -1;
    MainView.Menus.Check("mnuHodograph");
    HotLayoutValues& L = Hot.Layout;
    // Only one corner of the button is given. The tested point is 200 to the right of it and 100
    // below, so the button's extent does not come from these values.
    L.TableButtonX[0] = 3000, L.TableButtonY[0] = 3000;  // "Scroll UP"
    L.HodoExpandLeft = 5000, L.HodoExpandRight = 5400, L.HodoSwitchLeft = 5500, L.HodoSwitchRight = 5900;
    L.HodoSideTop = 100, L.HodoSideBottom = 300;
    L.GRSRLeft = 4000, L.GRSRRight = 4400, L.GRSRTop = 4000, L.GRSRBottom = 4200;
    // The stretch halves the horizontal help positions only: the expand box at 5000 gives 2500 and
    // the toggle at 4000 gives 2000, while the toggle's top of 3850 is not halved.
    Screen.ws = 2;
    const struct {
        const char* what;
        double x, y;
        // A pointer to member lets each row name its own flag, since these flags are not among
        // those FlagSet reads.
        int16_t HotRegionFlags::*flag;
        const char* file;
        const char* help;
        double left, top;
    } cases[] = {
        {"table button", 3200, 3100, &HotRegionFlags::HotTableScrollUp, kHandArrowCursor, "", 0, 0},
        {"expand box", 5200, 200, &HotRegionFlags::HotExpand, kExpandCursor, " Expand to full size sounding ", 2500, 0},
        {"switch box", 5700, 200, &HotRegionFlags::HotSwitch, kExpandCursor, " Switch to Frontal analyses/hodo display ",
         2750, 0},
        {"ground/storm-relative toggle", 4200, 4100, &HotRegionFlags::HotGRSR, kHandArrowCursor,
         " Toggle Ground-Relative && Storm-Relative Winds ", 2000, 3850},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // HotInfo leaves a visible help as it is, so the box is emptied to let each row show its
        // own text.
        Hot.InfoBox = {};
        HotSpots(c.x, c.y, "");
        EXPECT_EQ(Hot.Flags.*c.flag, 1);
        EXPECT_EQ(cursorFile, test::kShareDir + c.file);
        EXPECT_EQ(Hot.InfoBox.Caption, c.help);
        if (*c.help) {
            EXPECT_EQ(Hot.InfoBox.Left, c.left);
            EXPECT_EQ(Hot.InfoBox.Top, c.top);  // 100 - 220 is raised to 0
        }
    }
    // Nothing hit in the hodograph view: the help goes and the diagram's regions are not tested.
    HotSpots(100, DataBoxTop + 50, "");
    // The toggle row left its help showing, so this proves that a miss removes it.
    EXPECT_FALSE(Hot.InfoBox.Visible);
    EXPECT_EQ(Hot.Flags.HotDataBox, 0);
}

TEST_F(HotSpotsTest, FrozenModesChangeNeitherFlagsNorPointer) {
    Loaded(3, 2);
    Index.NumVelts = 2;
    HotSpots(900, 250, "");
    ASSERT_EQ(Hot.Flags.HotScanner, 1);
    // The count is compared, not the pointer value, because setting the same pointer again would
    // go unnoticed otherwise.
    const int sets = pointerSets;
    const std::vector<std::function<void(bool)>> modes = {
        [](bool on) { MainWin.LoopKey = on ? "39" : ""; },
        [](bool on) { Modes.CompareMode = on ? -1 : 0; },
        [](bool on) { Modes.OverlayMode = on ? -1 : 0; },
        [](bool on) { Hot.Words.ZoomMode = on ? -1 : 0; },
    };
    for (std::size_t i = 0; i < modes.size(); ++i) {
        modes[i](true);
        // Open diagram: in the table above this point lights nothing, so without the freeze the
        // scanner flag would be cleared and the pointer set.
        HotSpots(3000, 2000, "");
        EXPECT_EQ(Hot.Flags.HotScanner, 1) << i;
        EXPECT_EQ(pointerSets, sets) << i;
        // Switched off again so that each mode is shown to freeze the state on its own.
        modes[i](false);
    }
}

TEST_F(HotSpotsTest, ZeroOnlyClearsEveryFlagButTheScreenTitle) {
    Loaded(3, 2);
    Hot.Flags.HotGridBox = Hot.Flags.HotAnalysisBox = Hot.Flags.HotStabilityBars = 1;
    // Not covered by FlagSet, so one element of the row stands for the array and is checked
    // separately below.
    Hot.Flags.HotFireRow[3] = 1;
    MainWin.TitleHot = 1;
    Hot.SSCommand19Visible = -1;
    const int sets = pointerSets;
    // The text argument selects clearing alone: the flags go to 0, but no pointer is set, unlike
    // an ordinary move that hits nothing.
    HotSpots(0, 0, "ZeroOnly");
    EXPECT_EQ(FlagSet(), "none");
    EXPECT_EQ(Hot.Flags.HotFireRow[3], 0);
    EXPECT_EQ(MainWin.TitleHot, 1);
    EXPECT_EQ(Hot.SSCommand19Visible, 0);
    EXPECT_EQ(pointerSets, sets);
}

TEST_F(HotSpotsTest, TheMixCaptionLightsOnEveryMoveOverItAndGoesOutOnce) {
    Loaded(3, 2);
    MainWin.MixShown = -1;
    const double x = Layout.DiagLeft + 2600, y = Layout.DiagBottom + 100;
    // Returns the colours of the caption prints since the last call and then clears the recording,
    // so each check sees only its own moves.
    auto captions = [&] {
        std::vector<long> colours;
        for (const auto& p : test::PrintCalls(screen))
            if (p.text == kMixCaption) colours.push_back(p.colour);
        screen.clearCalls();
        return colours;
    };
    const long light = platform::QBColor(12), normal = platform::QBColor(4);
    HotSpots(x, y, "");
    HotSpots(x + 10, y, "");
    // Two moves over the caption print it twice in the light colour; there is no check for
    // "already lit".
    EXPECT_EQ(captions(), (std::vector<long>{light, light}));
    HotSpots(3000, 2000, "");
    HotSpots(3000, 2100, "");
    // Two moves away from it print the normal colour once, as MixHot is back to 0 after the first.
    EXPECT_EQ(captions(), (std::vector<long>{normal}));
    EXPECT_EQ(MainWin.MixHot, 0);
}

TEST_F(HotSpotsTest, TheIcingLegendIsRedrawnOnEveryMoveNearTheDiagramBottom) {
    Loaded(3, 2);
    std::vector<std::string> drawn;
    // Replaces the drawing with a log of the two words it would work from, written as A_s, a colon
    // and IceHot.
    Hot.Words.HotIce = [&] { drawn.push_back(Hot.Words.A_s + ":" + std::to_string(Hot.Words.IceHot)); };
    Hot.Words.IceLegendOn = 1;
    Pgm.IceType = 1;  // the legend shows the icing threshold: two items
    const double bottom = Layout.DiagBottom, left = Layout.DiagLeft;
    const struct {
        double x, y;
    } moves[] = {{3000, bottom - 400}, {left + 100, bottom + 100}, {left + 1600, bottom + 240}, {left + 100, bottom + 241},
                 {3000, 2000}};
    for (const auto& m : moves) HotSpots(m.x, m.y, "");
    // The strip's lower limit is inclusive: bottom + 240 still lights item 2, while bottom + 241
    // lights no item and gives "set:0".
    EXPECT_EQ(drawn, (std::vector<std::string>{"set:0", ":1", ":2", "set:0"}));
    // The fixture's own TearDown does not touch Pgm, so the value is put back here.
    Pgm.IceType = 0;
}

TEST_F(HotSpotsTest, TheThreeDHodogramViewClearsTheHelpOutsideItsControls) {
    Loaded(3, 2);
    Index.NumVelts = 2;
    Hot.InfoBox = {true, "old help", 1, 1};
    // This is mnuHodogram, the three-dimensional view; mnuHodograph, one letter apart, is a
    // different view with other regions.
    MainView.Menus.Check("mnuHodogram");
    Hot.Layout.Hodo3DLeft = Hot.Layout.Hodo3DTop = 3000;  // the hodogram's label strip
    // With two soundings and three levels this point would light the scanner label in the ordinary
    // diagram.
    HotSpots(900, 250, "");
    EXPECT_EQ(FlagSet(), "none");
    EXPECT_FALSE(Hot.InfoBox.Visible);
    EXPECT_EQ(Hot.InfoBox.Caption, "");
}

TEST_F(HotSpotsTest, HelpTextsArePlacedBesideTheirRegions) {
    Screen.ws = 2;
    // The depression is 5 - (-5) = 10 degrees C. In Fahrenheit it converts by size, 10 * 9 / 5 =
    // 18, without the offset of 32.
    Analysis.T700 = 5;
    Analysis.Td700 = -5;
    // HotInfo chooses its text by the flag that is set, so no pointer position is needed.
    Hot.Flags.HotDryMicro = 1;
    WeatherPanels.MicroBox = {1000, 2000, 300, 900};
    HotInfo(0);
    // The literal is split after \xB0 because a hex escape takes in every hex digit that follows,
    // and the C or F would become part of it.
    EXPECT_EQ(Hot.InfoBox.Caption, std::string(" Dry Microbust Potential Gust (DMP Gust)\r  700 mb T/Td Dep = "
                                               "10.0 \xB0" "C (18.0 \xB0" "F)\r  Upper Level Instability Index = N/A "));
    // Just right of the box: its right edge of 2000 is divided by the stretch of 2, giving 1000.
    // The top of 300 is taken over undivided.
    EXPECT_EQ(Hot.InfoBox.Left, 1050);
    EXPECT_EQ(Hot.InfoBox.Top, 300);
    // The index the analysis computed.
    Hot.InfoBox = {};
    Analysis.ULIIidx = 2.4f;
    HotInfo(0);
    EXPECT_NE(Hot.InfoBox.Caption.find("Upper Level Instability Index = 2.4 "), std::string::npos) << Hot.InfoBox.Caption;
    Analysis.ULIIidx = -999;
    // A help already showing stays.
    Hot.Flags = {};
    Hot.Flags.HotSurface = 1;
    HotInfo(0);
    EXPECT_NE(Hot.InfoBox.Caption.find("Dry Microbust"), std::string::npos);
    // The stability bars: placed from the click, not divided by the stretch.
    Hot.InfoBox = {};
    Hot.Flags = {};
    Hot.Flags.HotStabilityBars = 1;
    Layout.StabilityBarRight = 5400;
    HotInfo(1800);
    // With the stretch still 2, the left is 5400 - 2100 = 3300, and the top is the 1800 passed in
    // less 250, which is 1550.
    EXPECT_EQ(Hot.InfoBox.Left, 3300);
    EXPECT_EQ(Hot.InfoBox.Top, 1550);
    // rfind with position 0 matches at the very start only, so this is a prefix test.
    EXPECT_EQ(Hot.InfoBox.Caption.rfind("       Stability Bars\r     (lapse-rate dependent)", 0), 0u);
}

TEST_F(HotSpotsTest, TheParcelGlossaryFollowsTheSounding) {
    for (const auto& [vwind, mode] : {std::pair<int16_t, const char*>{0, "MSL"}, {-1, "AGL"}}) {
        Hot.InfoBox = {};
        Hot.Flags = {};
        Hot.Flags.HotDataBox = 1;
        Snd.WindWFlag = vwind;
        Cfg.HeightMode_s = mode;
        HotInfo(0);
        const std::string& text = Hot.InfoBox.Caption;
        EXPECT_EQ(text.find(" Vwnd: vertical wind speed") != std::string::npos, vwind != 0);
        // The end of the text is built with the vertical wind line only when the sounding has that
        // column; the height mode appears twice, as the reference of the metres and as the name of
        // the feet line.
        const std::string tail = std::string(" Wind: direction/speed\r") + (vwind ? "  Vwnd: vertical wind speed\r" : "") +
                                 "   Hgt: meters, " + mode + "\r   " + mode + ": feet";
        // Stops the test before the unsigned subtraction below could wrap on a text shorter than
        // the expected tail.
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        EXPECT_EQ(text.rfind(" Pres: millibars\r   Hgt: meters, " + std::string(mode), 0), 0u);
    }
}

TEST_F(HotSpotsTest, AnEmbeddedPanelGetsItsTextBackAndNothingShows) {
    MainWin.EmbeddedDiagram = -1;
    // The field works both ways: it carries the panel's name in, and HotInfo overwrites it with
    // the help text.
    Hot.EmbeddedPanel_s = "Hail";
    Analysis.CloudDepthRatio = 0.456f;
    Analysis.FrzgPrs = 650;
    HotInfo(0);
    EXPECT_EQ(Hot.EmbeddedPanel_s, " Cloud depth ratio: 0.46\r  Freezing level: 650 mb  ");
    EXPECT_FALSE(Hot.InfoBox.Visible);
    // Nobody set this flag beforehand; HotInfo raised it from the panel's name.
    EXPECT_EQ(Hot.Flags.HotHail, 1);
}

TEST_F(HotSpotsTest, TheFrontLabelShowsTheLastFrontListing) {
    // The listing of a sounding without a front replaces the front of the one before.
    HodoFront.FrontText = "Front character: Anabatic Warm Front";
    platform::RecordingSurface display;
    display.Scale(0, 0, 6440, 4800);
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &display;
    Layout.HodoShown = -1;  // the frontal display, which prints its notice
    FrontListing(0);
    // The recording surface is local to this test, so the shared pointer must be restored before
    // it goes out of scope.
    Draw.DrawSurface = kept;
    // Set by hand, so the label's help is tested without placing the label or picking a layer.
    Hot.Flags.HotFrontLabel = 1;
    HotInfo(0);
    EXPECT_EQ(Hot.InfoBox.Caption, std::string("No front found.") + "\r" + std::string(45, '=') + "\r" +
                                       "See Frontal-Analysis Display for more details");
}

TEST_F(HotSpotsTest, TheWinterPanelsAreFoundWhereTheDisplayDrewThem) {
    // The display with the dial: the dial at the top, the chart, the units strip under it and
    // the thermogram lower down.
    WinterPanels.DialBox = {100, 1300, 400, 1600};
    // The order is left, right, top, bottom: the point 600, 3000 lies between 50 and 1300 across
    // and between 2000 and 3180 down.
    WinterPanels.PrecipBox = {50, 1300, 2000, 3180};
    WinterPanels.TableBox = {200, 1100, 3310, 3410};
    // The pairs are the other way round from PrecipBox and TableBox: the first spans the tested y
    // of 4000, the second the x of 600.
    WinterPanels.ThermoBox = {3700, 4700, 300, 900};
    MainView.Menus.Check("mnuWinter");
    struct Case {
        double x, y;
        const int16_t HotRegionFlags::*flag;
    };
    for (const Case& c : {Case{600, 1000, &HotRegionFlags::HotDonut}, Case{600, 3000, &HotRegionFlags::HotPrecipNomogram},
                          Case{600, 3350, &HotRegionFlags::HotThickness}, Case{600, 4000, &HotRegionFlags::HotThermogram}}) {
        SCOPED_TRACE(c.y);
        Snd = {};
        Loaded(3, 2);
        // Cleared for each point, so a flag left by the panel before cannot satisfy the check.
        Hot.Flags = {};
        HotSpots(c.x, c.y, "");
        EXPECT_EQ(Hot.Flags.*c.flag, 1);
    }
    // The fixture's TearDown resets the menus but not these boxes, so they are emptied here.
    WinterPanels = {};
}

}  // namespace
}  // namespace velt
