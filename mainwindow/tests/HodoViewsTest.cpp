// The main window's wind views on a small sounding and the recording screen, driven through
// their menu commands: the Hodograph on a sounding without winds, the 3-D hodogram's bottom
// pressure, the Frontal Analysis after the filter question was settled, its second click, its
// row, order and invert buttons, and the turning of the 3-D hodogram by its panel and by Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "analysis/HodoGeometry.h"
#include "analysis/ThermalWindFronts.h"
#include "diagram/DiagramLayers.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HodoFront.h"
#include "diagram/Hodogram3D.h"
#include "diagram/tests/HodographFixture.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/FrontButtons.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/HodogramTurns.h"
#include "mainwindow/HodographView.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/KeyCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Services.h"

namespace velt {
namespace {

using test::SmallWinds;

const std::vector<std::vector<double>> kWinds{{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6500, 270, 35}};

// Frontal layers as the thermal-wind analysis leaves them: place, bottom and top pressure,
// gradient, warm advection.
struct FrontRow {
    double place, bottom, top, gradient;
    bool warm;
};
void FillFrontTable(const std::vector<FrontRow>& rows) {
    FrontLayers.FrontLayerCount = static_cast<int16_t>(rows.size());
    FrontLayers.Rows.assign(rows.size() + 1, std::vector<double>(12, 0.0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<double>& r = FrontLayers.Rows[i + 1];
        r[0] = rows[i].place;
        r[4] = rows[i].bottom;
        r[5] = rows[i].top;
        r[8] = rows[i].gradient;
        r[11] = rows[i].warm ? 1 : -1;
    }
}

class HodoViewsTest : public test::HodographTest {
protected:
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    std::vector<std::string> ran;

    void SetUp() override {
        test::HodographTest::SetUp();
        MainView.Menus = MenuModel();
        MainWin = {};
        Hot = {};
        FrontPanel = {};
        FrontButtons = {};
        Hodo3DState = {};
        InstallHodographView();
        MainView.RunCommand = [this](const std::string& n) {
            ran.push_back(n);
            if (n == "mnuSounding") {
                DisplaysCheck("");
                MainView.Menus.Check("mnuSounding");
                Layout.HodoShown = Layout.HodogramShown = 0;
            } else if (auto c = MainMenuCommands.find(n); c != MainMenuCommands.end() && c->second) {
                c->second();
            }
        };
        StandardLayout();
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.15;
        Screen.ws = 1;
    }
    void TearDown() override {
        MainView = {};
        MainWin = {};
        Hot = {};
        FrontPanel = {};
        FrontButtons = {};
        Hodo3DState = {};
        Timer3 = {};
        test::HodographTest::TearDown();
    }
    void Winds(const std::vector<std::vector<double>>& winds) {
        SmallWinds(winds);
        VeltCalc(0);
        Words.MSG.clear();
    }
    // The frontal view over the table given (the analysis of the view fills it).
    void FrontalView(const std::vector<FrontRow>& rows) {
        Winds(kWinds);
        FrontAnalysis.ManualHodoFront = [rows] { FillFrontTable(rows); };
        MainMenuCommands["mnuHodoFront"]();
    }
    // The lines the highlight draws: the pen that takes away what it draws twice.
    std::vector<std::string> Highlights() const {
        std::vector<std::string> out;
        for (const std::string& c : test::CallsOf(screen, "Line"))
            if (c.find("mode=10") != std::string::npos) out.push_back(c.substr(0, c.find(" c=")));
        return out;
    }
};

// The program's own frontal analysis installed for one test, the stand-ins put back after it.
struct RealFrontAnalysis {
    FrontAnalysisHooks analysis = FrontAnalysis;
    FrontViewHooks view = FrontView;
    std::function<void()> restore = DiagramLayers.RestoreHodoWinds;
    RealFrontAnalysis() { InstallFrontAnalysis(); }
    ~RealFrontAnalysis() {
        FrontAnalysis = analysis;
        FrontView = view;
        DiagramLayers.RestoreHodoWinds = restore;
        ThermalWind = {};
    }
};

const std::vector<FrontRow> kFronts{{1, 850, 700, 0.05, true}, {2, 700, 500, 0.06, false}, {3, 500, 400, 0.2, true}};

// The frontal view's hodograph is the trace of the analysis's level set (the winds at the
// interval's pressures), not of the sounding's own levels.
TEST_F(HodoViewsTest, TheFrontalHodographDrawsTheLevelSet) {
    Winds(kWinds);
    // The real analysis for this test; the other tests keep their stand-ins.
    const RealFrontAnalysis real;
    screen.clearCalls();
    // The small sounding has no layer above the gradient threshold: the view says so.
    prompts.answer(platform::answer::OK);
    MainMenuCommands["mnuHodoFront"]();
    const ThermalWindState& t = ThermalWind;
    ASSERT_GT(t.TWLvlCount, 2);
    const HodoGeometryState& g = HodoGeo;
    auto point = [&](double dir, double spd) {
        const HodoXY o = HodoOffsets(dir, spd);
        return std::to_string(static_cast<long>(g.HodoOriginX + vb::RoundEven(o.x))) + " " +
               std::to_string(static_cast<long>(g.HodoOriginY - vb::RoundEven(o.y)));
    };
    const std::vector<std::string> lines = test::CallsOf(screen, "Line");
    auto drawn = [&](const std::string& a, const std::string& b) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind("Line " + a + " " + b + " ", 0) == 0; });
    };
    for (long i = 2; i <= t.TWLvlCount; ++i)
        EXPECT_TRUE(drawn(point(t.TWLvlDir(i - 1), t.TWLvlSpd(i - 1)), point(t.TWLvlDir(i), t.TWLvlSpd(i)))) << "segment " << i;
    // The sounding's own 1000 m to 3000 m segment is no part of it.
    EXPECT_FALSE(drawn(point(220, 25), point(250, 40)));
}

// The frontal view's data table lists the whole level set, each row at the level's own pressure
// of the analysis, in the text colour.
TEST_F(HodoViewsTest, TheFrontalTableListsEveryLevelOfTheSetAtItsPressure) {
    Winds(kWinds);
    const RealFrontAnalysis real;
    screen.clearCalls();
    // The small sounding has no layer above the gradient threshold: the view says so.
    prompts.answer(platform::answer::OK);
    MainMenuCommands["mnuHodoFront"]();
    const ThermalWindState& t = ThermalWind;
    ASSERT_GT(t.TWLvlCount, static_cast<int16_t>(kWinds.size()));
    const std::vector<test::PrintCall> prints = test::PrintCalls(screen);
    const auto header = std::find_if(prints.begin(), prints.end(),
                                     [](const test::PrintCall& p) { return p.text.rfind(" PRES    HEIGHT", 0) == 0; });
    ASSERT_NE(header, prints.end());
    // The rows of the first full draw stand below the header, one a line down, at the table's
    // left edge (the thermal winds between them are indented past the wind column; the shown
    // layer's rows drawn again later start over at the top).
    std::vector<test::PrintCall> rows;
    for (const test::PrintCall& p : prints) {
        if (p.x != 100 || p.y <= 760 || p.y >= 3800 || p.text.find(" / ") == std::string::npos ||
            p.text.find_first_not_of(' ') >= 10)
            continue;
        if (!rows.empty() && p.y <= rows.back().y) break;
        rows.push_back(p);
    }
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(t.TWLvlCount));
    for (long i = 1; i <= t.TWLvlCount; ++i) {
        // The lowest level first.
        const test::PrintCall& row = rows[static_cast<std::size_t>(i - 1)];
        std::string pressure = vb::Format(t.TWLvlPres(i), "####0.0");
        pressure.insert(0, pressure.size() < 6 ? 6 - pressure.size() : 0, ' ');
        EXPECT_EQ(row.text.substr(0, pressure.size()), pressure) << "level " << i << ": " << row.text;
        EXPECT_EQ(row.colour, header->colour) << "level " << i;
    }
}

// The Hodograph view's wind column carries the height scale on its line when the diagram
// options show one, wherever the diagram's own layout last put its height column.
TEST_F(HodoViewsTest, TheHodographsWindColumnCarriesTheHeightScale) {
    Winds(kWinds);
    for (const int16_t shown : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(shown);
        Cfg.HeightScale = shown;
        Cfg.HeightScaleUnits_s = "KM";
        SaveConfig("");
        Layout.HeightScaleX = 4200;
        screen.clearCalls();
        MainMenuCommands["mnuHodograph"]();
        ASSERT_TRUE(MainView.Menus.Checked("mnuHodograph"));
        const double x = HodoView.HeightLineX;
        const std::vector<test::PrintCall> prints = test::PrintCalls(screen);
        const bool heading = std::any_of(prints.begin(), prints.end(), [&](const test::PrintCall& p) {
            return p.text == "KM" && p.x < x && p.x > x - 400;
        });
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        const long ticks = std::count_if(lines.begin(), lines.end(), [&](const test::LineCall& l) {
            return l.x1 == x - 30 && l.x2 == x && l.y1 == l.y2;
        });
        EXPECT_EQ(heading, shown == -1);
        EXPECT_EQ(ticks > 3, shown == -1) << ticks;
        EXPECT_EQ(Layout.HeightScaleX, 4200);
        DisplaysCheck("NoConfig");
    }
}

TEST_F(HodoViewsTest, AHodographOfASoundingWithoutWindsIsTheSoundingDiagram) {
    Winds({});
    Snd.WindLvl = 0;
    MainView.Menus.Check("mnuSounding", false);
    MainMenuCommands["mnuHodograph"]();
    EXPECT_EQ(ran, std::vector<std::string>{"mnuSounding"});
    EXPECT_TRUE(MainView.Menus.Checked("mnuSounding"));
    EXPECT_FALSE(MainView.Menus.Checked("mnuHodograph"));
    EXPECT_EQ(Layout.HodoShown, 0);
}

TEST_F(HodoViewsTest, TheHodogramTakesItsOwnBottomPressureAndGivesItBack) {
    struct Case {
        const char* mode;
        float bottom;
    };
    Winds(kWinds);
    for (const Case& c : {Case{"MSL", 1025}, Case{"AGL", 1000}}) {
        // The display reset reads the diagram configuration: it holds the height mode.
        Cfg.HeightMode_s = c.mode;
        Cfg.ShadeGroundBlock = 0;
        SaveConfig("");
        Layout.MBbase = 1050;
        Cfg.MBLimit = 99.5f;
        MainMenuCommands["mnuHodogram"]();
        EXPECT_TRUE(MainView.Menus.Checked("mnuHodogram")) << c.mode;
        EXPECT_EQ(Layout.MBbase, c.bottom) << c.mode;
        EXPECT_EQ(Cfg.ShadeGroundBlock, -1);
        EXPECT_EQ(Cfg.MBLimit, 100) << "the top is a whole number, halves to even";
        EXPECT_EQ(MainWin.Hodogram3DOn, -1);
        // Drawn unstretched: the next display measures the screen again.
        EXPECT_EQ(Screen.ws, 1);
        EXPECT_EQ(DisplayModes.ScaleChanged, -1);
        DisplayModes = {};
        EXPECT_EQ(HodoView.Hodo3DTilt, 0);
        EXPECT_EQ(HodoView.Hodo3DAzimuth, 0);
        EXPECT_EQ(Hodo.HodoType_s, "Hodogram");
        // Leaving the view puts back what it changed.
        DisplaysCheck("NoConfig");
        EXPECT_EQ(Layout.MBbase, 1050) << c.mode;
        EXPECT_EQ(Cfg.ShadeGroundBlock, 0);
    }
}

TEST_F(HodoViewsTest, TheFrontalAnalysisAndTheHodogramOpenWhenTheFilterQuestionWasSettled) {
    const struct {
        const char* name;
        int16_t filtered, ask;
    } cases[] = {
        {"already filtered", -1, 0},
        {"never asked again", 0, 13},
        {"asked this month", 0, static_cast<int16_t>(vb::Month(vb::Now()))},
    };
    for (const auto& c : cases) {
        MainView.Menus = MenuModel();
        MainWin = {};
        Display.FilteredFlag = c.filtered;
        Sys.FilterNoteMonth = c.ask;
        FrontalView(kFronts);
        EXPECT_TRUE(MainView.Menus.Checked("mnuHodoFront")) << c.name;
        EXPECT_FALSE(MainView.Menus.Checked("mnuSounding")) << c.name;
        EXPECT_EQ(MainWin.HodoFrontMode, -1) << c.name;
        EXPECT_EQ(HodoFront.FrontsFound, 3) << c.name;
        EXPECT_TRUE(FrontPanel.PanelVisible) << c.name;
        // The 3-D hodogram opens on the same sounding too.
        MainMenuCommands["mnuHodogram"]();
        EXPECT_TRUE(MainView.Menus.Checked("mnuHodogram")) << c.name;
        EXPECT_EQ(MainWin.Hodogram3DOn, -1) << c.name;
        DisplaysCheck("NoConfig");
    }
}

TEST_F(HodoViewsTest, ASecondFrontalClickPassesThroughThePlainHodograph) {
    FrontalView(kFronts);
    std::vector<std::string> shown;
    MainView.Apply = [&] {
        const MenuModel& m = MainView.Menus;
        shown.push_back(m.Checked("mnuHodoFront") ? "front" : m.Checked("mnuHodograph") ? "hodograph" : "other");
    };
    std::vector<bool> panel;
    FrontPanel.Apply = [&] { panel.push_back(FrontPanel.PanelVisible); };
    MainMenuCommands["mnuHodoFront"]();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "hodograph");
    EXPECT_EQ(shown.back(), "front");
    // The frontal panel went with the plain hodograph and came back with the analysis.
    ASSERT_GE(panel.size(), 2u);
    EXPECT_FALSE(panel.front());
    EXPECT_TRUE(panel.back());
    EXPECT_EQ(MainWin.HodoFrontMode, -1);
}

TEST_F(HodoViewsTest, WithoutFrontalLayersTheViewSaysSo) {
    prompts.answer(platform::answer::OK);
    FrontalView({{1, 850, 700, 0.001, true}});
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "No Fronts Found");
    EXPECT_EQ(prompts.asked()[0].text.rfind("Try selecting the 'Automatic' button at upper-left of screen.\r\n\r\n", 0), 0u);
    // The buttons that need a layer are disabled.
    EXPECT_FALSE(FrontPanel.Default.Enabled);
    EXPECT_FALSE(FrontPanel.Invert.Enabled);
    EXPECT_TRUE(FrontPanel.Automatic.Enabled);
}

TEST_F(HodoViewsTest, ARowButtonSelectsItsLayerAndTakesTheOldHighlightAway) {
    FrontalView(kFronts);
    // The view selected its picked row and highlighted it.
    ASSERT_EQ(HodoFront.FrontLayerPick, 1);
    EXPECT_EQ(FrontButtons.FrontHighlighted, -1);
    const std::vector<std::string> first = Highlights();
    ASSERT_EQ(first.size(), 1u);
    Cfg.MBLimit = 400;
    screen.clearCalls();
    SSCommand14_Click(1);
    EXPECT_EQ(Cfg.MBLimit, 250);
    EXPECT_EQ(HodoFront.FrontLayerPick, 2);
    EXPECT_EQ(FrontButtons.PrevFrontLayer, 2);
    EXPECT_EQ(HodoFront.FrontAutoPick, 0);
    EXPECT_EQ(FrontLayers.IntervalPicked, 2);
    const std::vector<std::string> second = Highlights();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], first[0]) << "the first row's highlight is drawn again, which takes it away";
    EXPECT_NE(second[1], first[0]);
    EXPECT_EQ(FrontButtons.FrontHighlighted, -1);
}

TEST_F(HodoViewsTest, TheRowButtonsSwapTheirOrderAndTheTableInvertsKeepingTheLayer) {
    FrontalView(kFronts);
    std::vector<std::string> captions;
    for (int i = 0; i < 3; ++i) captions.push_back(FrontPanel.Rows[i].Caption);
    EXPECT_EQ(captions[0], " 850/700 ");
    SSCommand14_MouseDown(1);  // the left button only selects
    EXPECT_EQ(Sys.LoHiOrder_s, "Lo/Hi");
    SSCommand14_MouseDown(2);
    EXPECT_EQ(Sys.LoHiOrder_s, "Hi/Lo");
    EXPECT_EQ(FrontPanel.Rows[0].Caption, " 700/850 ");
    SSCommand14_MouseDown(2);
    EXPECT_EQ(Sys.LoHiOrder_s, "Lo/Hi");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FrontPanel.Rows[i].Caption, captions[i]) << i;

    struct Case {
        int16_t pick;
    };
    for (const Case c : {Case{1}, Case{2}, Case{0}}) {
        if (c.pick > 0) SSCommand14_Click(c.pick - 1);
        else HodoFront.FrontLayerPick = 0;
        const int16_t layer = c.pick > 0 ? HodoFront.FrontCandidates(c.pick) : 0;
        const int16_t invert = Sys.HodoAnalInvert;
        SSCommand15_Click();
        EXPECT_NE(Sys.HodoAnalInvert, invert);
        if (c.pick > 0) {
            ASSERT_GT(HodoFront.FrontLayerPick, 0);
            EXPECT_EQ(HodoFront.FrontCandidates(HodoFront.FrontLayerPick), layer) << c.pick;
        } else {
            EXPECT_EQ(HodoFront.FrontLayerPick, 0);
        }
        EXPECT_EQ(FrontButtons.PrevFrontLayer, HodoFront.FrontLayerPick);
        EXPECT_EQ(FrontButtons.FrontTableRebuild, 0);
    }
}

// The 3-D hodogram's panel with a window loop that a test drives: the timer fires after its
// given number of turns, and the release (or a stop) arrives at the turn given.
class HodogramTurnsTest : public HodoViewsTest {
protected:
    bool timerOn = false;
    int turnsLeft = 0, turns = 0, releaseAt = 1;
    std::vector<bool> menusDuring;

    void SetUp() override {
        HodoViewsTest::SetUp();
        Winds(kWinds);
        MainMenuCommands["mnuHodogram"]();
        Timer3.Start = [this](int) { timerOn = true, turnsLeft = 2; };
        Timer3.Stop = [this] { timerOn = false; };
        Timer3.Enabled = [this] { return timerOn; };
        Timer3.DoEvents = [this] {
            ++turns;
            menusDuring.push_back(MainView.Menus.at("mnuFile").enabled);
            if (turns >= releaseAt) Hodo3DState.Hodo3DMouseHeld = 0, Hodo3DState.Hodo3DAutoOn = 0;
            if (timerOn && --turnsLeft <= 0) timerOn = false;
        };
    }
    static void Press(RotationButton b) {
        const RotationPanelPlace p = RotationPanelBox(b);
        Hodo3DState.Hodo3DMouseHeld = -1;
        Hodo3DAutoRotate((p.left + p.right) / 2, (p.top + p.bottom) / 2);
    }
};

TEST_F(HodogramTurnsTest, AShortClickTurnsOneDegreeAndAHeldButtonRepeats) {
    struct Case {
        RotationButton button;
        int release;
        int16_t azimuth, tilt;
    };
    const Case cases[] = {
        {RotationButton::Left, 1, 1, 0},   // sends "Right": the azimuth grows
        {RotationButton::Right, 1, 359, 0},
        {RotationButton::Up, 1, 0, 1},
        {RotationButton::Left, 8, 3, 0},   // held through three steps
    };
    for (const Case& c : cases) {
        HodoView.Hodo3DAzimuth = HodoView.Hodo3DTilt = 0;
        turns = 0;
        releaseAt = c.release;
        Press(c.button);
        EXPECT_EQ(HodoView.Hodo3DAzimuth, c.azimuth) << c.release;
        EXPECT_EQ(HodoView.Hodo3DTilt, c.tilt) << c.release;
        EXPECT_EQ(Words.MSG, "");
    }
    // Down at tilt 0 only thumps, as long as the button is held.
    services.requests.clear();
    turns = 0;
    releaseAt = 6;
    Press(RotationButton::Down);
    EXPECT_EQ(HodoView.Hodo3DTilt, 0);
    EXPECT_GE(std::count(services.requests.begin(), services.requests.end(), "PlaySound " + Paths.DriveP + "thump.wav"),
              2);
}

TEST_F(HodogramTurnsTest, TheCentreGoesBackToThePlanViewOrBeeps) {
    HodoView.Hodo3DAzimuth = 30;
    HodoView.Hodo3DTilt = 20;
    Press(RotationButton::Centre);
    EXPECT_EQ(HodoView.Hodo3DAzimuth, 0);
    EXPECT_EQ(HodoView.Hodo3DTilt, 0);
    services.requests.clear();
    Press(RotationButton::Centre);
    EXPECT_EQ(services.requests, std::vector<std::string>{"Beep"});
}

TEST_F(HodogramTurnsTest, AutoRotationRocksTheTiltAndGreysTheMenusWhileItRuns) {
    struct Case {
        int16_t tilt;
        const char* direction;
        int16_t tiltAfter;
        const char* directionAfter;
    };
    const Case cases[] = {{90, "up", 89, "down"}, {0, "down", 1, "up"}, {45, "", 46, "up"}};
    for (const Case& c : cases) {
        HodoView.Hodo3DTilt = c.tilt;
        HodoView.Hodo3DAzimuth = 0;
        Hodo3DState.Hodo3DTiltDir_s = c.direction;
        turns = 0;
        menusDuring.clear();
        releaseAt = 1;  // stopped (as by Esc) during the first wait
        Press(RotationButton::Auto);
        EXPECT_EQ(HodoView.Hodo3DTilt, c.tiltAfter) << c.tilt;
        EXPECT_EQ(Hodo3DState.Hodo3DTiltDir_s, c.directionAfter) << c.tilt;
        EXPECT_EQ(HodoView.Hodo3DAzimuth, 359);
        ASSERT_FALSE(menusDuring.empty());
        EXPECT_FALSE(menusDuring.front());
        EXPECT_FALSE(timerOn);
    }
    // A click on the button while the view turns stops it and gives the menus back.
    Hodo3DState.Hodo3DAutoOn = -1;
    MainView.Menus.Disable("mnuFile");
    Press(RotationButton::Auto);
    EXPECT_EQ(Hodo3DState.Hodo3DAutoOn, 0);
    EXPECT_TRUE(MainView.Menus.at("mnuFile").enabled);
}

TEST_F(HodogramTurnsTest, EscStopsTheTurningOrLeavesTheView) {
    Hodo3DState.Hodo3DAutoOn = -1;
    MainView.Menus.Disable("mnuOptions");
    timerOn = true;
    int esc = 27;
    SoundingKeyPress(esc);
    EXPECT_EQ(Hodo3DState.Hodo3DAutoOn, 0);
    EXPECT_FALSE(timerOn);
    EXPECT_TRUE(MainView.Menus.at("mnuOptions").enabled);
    EXPECT_TRUE(MainView.Menus.Checked("mnuHodogram"));
    ran.clear();
    SoundingKeyPress(esc);
    EXPECT_EQ(ran, std::vector<std::string>{"mnuSounding"});
    EXPECT_TRUE(MainView.Menus.Checked("mnuSounding"));
}

}  // namespace
}  // namespace velt
