// The aviation columns of the toolbar drawn on a recording diagram surface from made-up levels:
// the icing polygons in device pixels, their colours, labels and readout, the lightning, cloud
// and mountain-wave columns, and the Frontal Layer switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/FrontResults.h"
#include "diagram/HodoFront.h"
#include "diagram/HazardColumn.h"
#include "core/settings/HazardSettings.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/WaveTrace.h"
#include "analysis/MountainWaveResults.h"
#include "analysis/WindLayers.h"
#include "analysis/WaveSettings.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "core/settings/HodographSettings.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

using test::PrintCalls;
using test::Texts;

// Corners are compared as whole device pixels. Expected values go through At, so they are rounded
// the same way as the recorded ones and need no tolerance.
struct Pixel {
    int x, y;
    bool operator==(const Pixel&) const = default;
};
// Lets a failed comparison print readable coordinates.
std::ostream& operator<<(std::ostream& o, const Pixel& p) { return o << "(" << p.x << "," << p.y << ")"; }

// One polygon read back from the recording. Its colour carries the recording's rounding, so
// compare it with Colour or Recorded and not with a raw RGB value.
struct Shape {
    long colour = 0;
    std::vector<Pixel> points;
};

// The columns work on global state, so this fixture puts the globals they use into a known state
// before each test and clears them afterwards. The lightning and cloud fixtures build on its
// levels and on its reading of the recording.
class AviationColumnsTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        StandardLayout();
        // The expected offsets in the tests rest on this width: a quarter is 77.5, a half 155, and
        // two thirds about 206.7.
        Layout.ColumnWidth = 310;
        Tool = {};
        // No thermal-wind front search of another test's sounding.
        FrontLayers = {};
        ToolForm = InitialControls();
        ToolReplay = {};
        // Has to follow the reset of ToolReplay, which would wipe it.
        ToolReplay.ColumnX = ColumnStart();
        Hot.Words.IceLegendOn = Hot.Words.IceHot = 0;
        // The copy is taken before the first hook is replaced. Tests may then overwrite further
        // hooks, such as Grapher or FrontOptions, and TearDown brings them all back.
        wired = ToolbarHosts;
        ToolbarHosts.EnableMenu = [](const std::string&, bool) {};
    }
    void TearDown() override {
        ToolbarHosts = wired;
        Tool = {};
        ToolReplay = {};
        Hot.Words.IceLegendOn = Hot.Words.IceHot = 0;
        Waves = {};
        WaveCfg = {};
        FrontLayers = {};
        // The base fixture is closed last, in the reverse order of SetUp.
        DiagramTest::TearDown();
    }
    // Merged levels of the pressures, temperatures and icing values given; the sounding's own
    // surface at 1000 mb unless told.
    static void Levels(const std::vector<float>& prs, const std::vector<float>& tmp, const std::vector<float>& ice,
                       float surface = 1000) {
        // Fills the raw sounding first; the merged arrays are then overwritten below. A test that
        // needs its own raw heights or elevation must set them after calling Levels.
        SmallSounding({surface, 850, 700, 500, 300}, {361, 4780, 9880, 18290, 30070});
        const long n = static_cast<long>(prs.size());
        Analysis.AllLvl = static_cast<int32_t>(n);
        for (auto* a : {&Analysis.AllPRS, &Analysis.AllTMP, &Analysis.AllDPT, &Analysis.IceLvl, &Analysis.IceUSAF})
            a->redim(n);
        for (long i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            Analysis.AllPRS(i) = prs[k];
            // A short temperature list repeats its last value, so {-5} puts every level at -5. The
            // list must hold at least one value, while the icing list needs one for each pressure.
            Analysis.AllTMP(i) = tmp[k < tmp.size() ? k : tmp.size() - 1];
            Analysis.AllDPT(i) = Analysis.AllTMP(i) - 1;
            // Both icing arrays get the same numbers, so one list serves whichever method
            // Pgm.IceType selects.
            Analysis.IceLvl(i) = Analysis.IceUSAF(i) = ice[k];
        }
    }
    // Rebuilds the polygons from the recorded call texts: the colour follows "c=", and the corners
    // come after it as "x,y" pairs in drawing order.
    std::vector<Shape> Polygons() const {
        std::vector<Shape> out;
        for (const std::string& c : test::CallsOf(screen, "Polygon")) {
            std::istringstream in(c.substr(c.find("c=") + 2));
            Shape s;
            // Read as a floating-point number because a large colour can be recorded with an
            // exponent; white, 16777215, becomes 1.67772e+07 at six digits.
            double colour = 0;
            in >> colour;
            s.colour = static_cast<long>(colour);
            std::string pair;
            while (in >> pair) {
                Pixel p{};
                std::sscanf(pair.c_str(), "%d,%d", &p.x, &p.y);
                s.points.push_back(p);
            }
            out.push_back(s);
        }
        return out;
    }
    // A diagram point in the recording's device pixels.
    Pixel At(double x, double y) const { return {screen.ToPixelX(x / Screen.ws), screen.ToPixelY(y)}; }
    static double X() { return ToolReplay.ColumnX; }
    // Takes a pressure to its y on the diagram. Values grow downwards, so Y(850) + 23 lies below
    // the 850 level and Y(800) - 1 just above the 800 level.
    static double Y(double p) { return Skew(p, ""); }
    // A colour number as the recording writes it (six significant digits).
    static long Recorded(long rgb) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(rgb)))); }
    // Resolves a colour number to RGB and rounds it as the recording does, so that both sides of a
    // comparison lose the same digits.
    static long Colour(long c) { return Recorded(ResolveColor(c)); }

    ToolbarHostHooks wired;  // the program's wiring, put back after each test
    platform::ScriptedPrompts prompts;
    // Declared after prompts because it is built from it; being destroyed in reverse order, it
    // also lets go of prompts before they disappear.
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(AviationColumnsTest, AUsafBaseMarkerOpensOneRimeLayerWhoseEdgeStepsWithTheClass) {
    Pgm.IceType = 1;
    // The level at 900 carries the base marker and adds no corner of its own. The values above it,
    // 0.1, 0.5 and 1.5, reach a quarter, a half and the full width.
    Levels({900, 840, 800, 750, 700}, {-5}, {-999.085f, 0.1f, 0.5f, 1.5f, 0});
    AnalysisClick("cmdICE");
    ASSERT_EQ(OnFlag(6), 1);
    const auto shapes = Polygons();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].colour, Colour(10));
    // The right edge is listed from the bottom up, then the left side downwards. The base corner
    // lies at 850, between the marked level and the first iced one.
    const std::vector<Pixel> expected = {At(X() + 77.5, Y(840)), At(X() + 155, Y(800)), At(X() + 310, Y(750)),
                                         At(X(), Y(750)), At(X(), Y(850))};
    EXPECT_EQ(shapes[0].points, expected);
    const auto texts = Texts(screen);
    for (const char* t : {"Rime", "Clear", "Ice"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    // The readout's hot spot is live while the column is on.
    EXPECT_EQ(Hot.Words.IceLegendOn, 1);
}

TEST_F(AviationColumnsTest, ASignChangeClosesTheRimeLayerAndStartsTheClearOneJustAboveTheLevel) {
    Pgm.IceType = 0;
    // A positive value is rime and a negative one is clear ice, with the size setting the width:
    // 0.5 and 0.3 both reach half the column. The 0 at 700 ends the second layer at 750.
    Levels({850, 800, 750, 700}, {-5}, {0.5f, 0.5f, -0.3f, 0});
    cmdICE_Click();
    const auto shapes = Polygons();
    ASSERT_EQ(shapes.size(), 2u);
    // The layer starts at the lowest merged level, so nothing below it can set the base, which is
    // placed 23 units down. The surface at 1000 is too far away to cut that short.
    const double half = X() + 155, base = Y(850) + 23;
    EXPECT_EQ(shapes[0].colour, Colour(10));
    EXPECT_EQ(shapes[0].points, (std::vector<Pixel>{At(half, Y(850)), At(half, Y(800)), At(X(), Y(800)), At(X(), base)}));
    EXPECT_EQ(shapes[1].colour, Colour(9));
    // The one-unit gap keeps the clear layer from sharing an edge with the rime layer that closes
    // at 800.
    const double start = Y(800) - 1;
    EXPECT_EQ(shapes[1].points, (std::vector<Pixel>{At(X(), start), At(half, start), At(half, Y(750)), At(X(), Y(750)),
                                                    At(X(), start)}));
}

TEST_F(AviationColumnsTest, AfgwcCodesGiveThirdsOfTheColumnAndThreeLabelLines) {
    Pgm.IceType = 2;
    Pgm.ScreenColor = 15;
    // The codes give rime, mixed and clear ice at one, two and three thirds of the column: 103.3,
    // 206.7 and 310 units. Each change of type starts a new polygon.
    Levels({850, 800, 750, 700}, {-5}, {11, 22, 33, 0});
    cmdICE_Click();
    const auto shapes = Polygons();
    ASSERT_EQ(shapes.size(), 3u);
    const long colours[] = {Colour(10), Colour(9), Recorded(platform::RGB(240, 140, 190))};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shapes[k].colour, colours[k]);
        // The level's own point: the second of a layer started at a change of type.
        const Pixel edge = shapes[k].points[k == 0 ? 0 : 2];
        // Only the x is compared, so the y handed to At can be anything.
        EXPECT_EQ(edge.x, At(X() + 310.0 * (k + 1) / 3, 0).x);
    }
    std::vector<std::string> left;
    std::vector<double> ys;
    for (const auto& p : PrintCalls(screen))
        if (p.x == X() + 20) {
            // The labels are picked out by their exact x, which leaves out other text on the
            // screen. Their order and their growing y then show that they stand one below another.
            left.push_back(p.text);
            ys.push_back(p.y);
        }
    EXPECT_EQ(left, (std::vector<std::string>{"Rime", "Mixed", "Clear"}));
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_LT(ys[0], ys[1]);
    EXPECT_LT(ys[1], ys[2]);
    // AFGWC has no readout.
    for (const auto& t : Texts(screen)) EXPECT_EQ(t.find("Precipitating"), std::string::npos);
}

TEST_F(AviationColumnsTest, ASingleIcingLevelReachesTwentyThreeUnitsDownOrToTheSurface) {
    struct Case {
        const char* what;
        float surface;
        double base;
    };
    // The base is the nearer of the two bounds. With the surface at 852, just under the level at
    // 850, it stops there instead of going the whole 23 units down.
    for (const Case& c : {Case{"surface far below", 1000, Y(850) + 23}, Case{"surface just below", 852, Y(852)}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        // Clearing the switches and moving back to the first column makes each pass a first click;
        // a column still marked as on would not be drawn afresh.
        Tool.FormOn = {};
        ToolReplay.ColumnX = ColumnStart();
        Pgm.IceType = 0;
        Levels({900, 850, 800}, {-5}, {0, 0.5f, 0}, c.surface);
        cmdICE_Click();
        const auto shapes = Polygons();
        ASSERT_EQ(shapes.size(), 1u);
        // A single level gives a triangle: the tip at half width, the left edge at the level, and
        // the base.
        ASSERT_EQ(shapes[0].points.size(), 3u);
        EXPECT_EQ(shapes[0].points[0], At(X() + 155, Y(850)));
        EXPECT_EQ(shapes[0].points[2], At(X(), c.base));
    }
}

// Decided: the point list grows with the layer, so no level is lost however deep it is.
TEST_F(AviationColumnsTest, FifteenHundredIcingLevelsMakeOneWholePolygon) {
    Pgm.IceType = 0;
    std::vector<float> prs, ice;
    // Steps of 0.5 from 1000 end at 250.5 for the last of the 1500 levels.
    for (int i = 0; i < 1500; ++i) {
        prs.push_back(1000 - 0.5f * i);
        ice.push_back(0.5f);
    }
    Levels(prs, {-5}, ice);
    cmdICE_Click();
    const auto shapes = Polygons();
    ASSERT_EQ(shapes.size(), 1u);
    // One corner for each of the 1500 levels plus the two on the left side. Index 1499 is
    // therefore the topmost level on the right edge.
    EXPECT_EQ(shapes[0].points.size(), 1502u);
    EXPECT_EQ(shapes[0].points[1499], At(X() + 155, Y(prs.back())));
}

TEST_F(AviationColumnsTest, DuringAnInteractiveEditTheLayersAreLightYellowAndMagentaWithoutLabels) {
    Pgm.IceType = 0;
    Modes.DragEdit = -1;
    // The same levels as in the sign-change test, so the two polygons are known already; what
    // differs during an edit is their colours, 13 and 14, and the missing labels.
    Levels({850, 800, 750, 700}, {-5}, {0.5f, 0.5f, -0.3f, 0});
    cmdICE_Click();
    const auto shapes = Polygons();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].colour, Colour(13));
    EXPECT_EQ(shapes[1].colour, Colour(14));
    for (const auto& t : Texts(screen))
        for (const char* label : {"Rime", "Clear", "Ice", "NO"}) EXPECT_NE(t, label);
}

TEST_F(AviationColumnsTest, TheReadoutShowsTheDecidingInputOfTheMethod) {
    Pgm.ScreenColor = 15;
    Pgm.IcingRH = 85;
    Snd.PrecipResult = "YES";
    struct Case {
        int method, hover;
        std::vector<std::string> texts;
    };
    // Method 1 depends on humidity and a frontal zone, method 0 on precipitation, and method 2
    // shows nothing. Hover 0 stands for the whole readout, while 1 and 2 ask for one item alone.
    const std::vector<Case> cases = {
        {1, 0, {"Icing Threshold: 85% RH", "Frontal zone: NO"}},
        {1, 1, {"Icing Threshold: 85% RH"}},
        {1, 2, {"Frontal zone: NO"}},
        {0, 0, {"Precipitating: YES"}},
        {2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method * 10 + c.hover);
        screen.clearCalls();
        Pgm.IceType = static_cast<int16_t>(c.method);
        // "set" writes the complete readout; an empty command with an item number redraws just
        // that item.
        HotIce(c.hover == 0 ? "set" : "", c.hover);
        EXPECT_EQ(Texts(screen), c.texts);
    }
    // The highlighted item, as the main window's pointer over it asks: light blue, underlined
    // in its own colour on the main window.
    screen.clearCalls();
    Pgm.IceType = 1;
    // The hook takes no arguments and is steered through shared state: an empty A_s and IceHot at
    // 1 ask for the first item, like the second case above.
    Hot.Words.A_s.clear();
    Hot.Words.IceHot = 1;
    // Stops the test here if the hook was not set, before it is called.
    ASSERT_TRUE(static_cast<bool>(Hot.Words.HotIce));
    Hot.Words.HotIce();
    const auto prints = PrintCalls(screen);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].colour, Colour(9));
    bool underlined = false;
    // The underline is recognised by its place: a plain line, without a box shape, at 240 units
    // below the diagram and ending 1200 units from its left edge.
    for (const auto& l : test::LineCalls(screen))
        if (l.shape.empty() && l.y1 == Layout.DiagBottom + 240 && l.x2 == Layout.DiagLeft + 1200)
            underlined = l.colour == Colour(9);
    EXPECT_TRUE(underlined);
}

TEST_F(AviationColumnsTest, RotorLayersTakeTheLoweredIntensityAndStandAtUncompressedPressures) {
    struct Case {
        float t;
        double width;
    };
    // The same light rime value of 0.5 is used for both temperatures. At -12 it keeps the half
    // width, 155, while at -3 it drops to a quarter, 77.5.
    for (const Case& c : {Case{-12, 155}, Case{-3, 77.5}}) {
        SCOPED_TRACE(c.t);
        screen.clearCalls();
        Tool.FormOn = {};
        ToolReplay.ColumnX = ColumnStart();
        Pgm.IceType = 0;
        Levels({750, 700, 650}, {c.t}, {0, 0.5f, 0});  // light rime
        cmdRICE_Click();
        const auto shapes = Polygons();
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].colour, Colour(2));
        EXPECT_EQ(shapes[0].points[0], At(X() + c.width, Y(700)));
    }
    // On the tephigram the rotor column keeps the plain pressures, the structural one squeezes.
    Cfg.DiagramType = 2;
    Cfg.TephigramWarning = 0;
    // The only difference between the two passes is the column clicked: 400 goes into Skew
    // directly for the rotor column and through HeightCompress for the structural one.
    for (const bool rotor : {true, false}) {
        SCOPED_TRACE(rotor);
        screen.clearCalls();
        Tool.FormOn = {};
        ToolReplay.ColumnX = ColumnStart();
        Levels({450, 400, 350}, {-12}, {0, 0.5f, 0});
        rotor ? cmdRICE_Click() : cmdICE_Click();
        const auto shapes = Polygons();
        ASSERT_EQ(shapes.size(), 1u);
        // This part is about height alone, so just the y is compared and x is given as 0.
        EXPECT_EQ(shapes[0].points[0].y, At(0, Skew(rotor ? 400 : HeightCompress(400), "")).y);
    }
}

TEST_F(AviationColumnsTest, TheAfgwcRotorColumnIsAFrameOnly) {
    Pgm.IceType = 2;
    // These codes would give polygons in the structural column. Here the click still switches code
    // 21 on, but neither a layer nor a label is drawn.
    Levels({850, 800, 750}, {-12}, {11, 22, 0});
    cmdRICE_Click();
    EXPECT_EQ(OnFlag(21), 1);
    EXPECT_TRUE(Polygons().empty());
    EXPECT_TRUE(Texts(screen).empty());
}

// ---- Lightning ----------------------------------------------------------------------------

class LightningColumnTest : public AviationColumnsTest {
protected:
    // Merged levels: pressure, temperature, feet above the station, cloud text.
    struct Level {
        float p, t;
        double feet;
        const char* cloud;
    };
    static void Bolt(const std::vector<Level>& levels) {
        std::vector<float> prs, tmp, ice;
        for (const Level& l : levels) {
            prs.push_back(l.p);
            tmp.push_back(l.t);
            ice.push_back(0);
        }
        // Levels comes first because it loads a sounding of its own; the elevation, heights and
        // cloud texts set below must replace what that leaves behind.
        Levels(prs, tmp, ice);
        Snd.ElevF = 1000;
        const long n = static_cast<long>(levels.size());
        Snd.HT.redim(n);
        Analysis.BOLTcat_s.redim(n);
        for (long i = 1; i <= n; ++i) {
            // Snd.HT holds heights above sea level, so the elevation is added: 2000 ft above the
            // station is stored as 3000.
            Snd.HT(i) = levels[static_cast<std::size_t>(i - 1)].feet + Snd.ElevF;
            Analysis.BOLTcat_s(i) = levels[static_cast<std::size_t>(i - 1)].cloud;
        }
    }
    static std::vector<Level> ThreeCumulusLevels() {
        // Of these levels 850, 800 and 750 qualify. The one at 900 is too warm and too low, 700 is
        // too cold at -12, and 650 has no cloud.
        return {{900, 10, 2000, "CU-BKN"}, {850, -2, 4000, "CU-BKN"}, {800, -5, 6500, "CU-BKN"},
                {750, -7, 9000, "CU-BKN"}, {700, -12, 11000, "CU-BKN"}, {650, -15, 13000, ""}};
    }
};

TEST_F(LightningColumnTest, ThreeQualifyingLevelsGiveOneBandEndingHalfwayToTheFailingLevel) {
    Bolt(ThreeCumulusLevels());
    AnalysisClick("cmdBolt");
    std::vector<test::LineCall> slabs;
    for (const auto& l : test::LineCalls(screen))
        if (l.shape == "FilledBox") slabs.push_back(l);
    // One slab for each qualifying level: 850 to 800, 800 to 750, and 750 to the midpoint towards
    // 700. The midpoint is taken between the two y values, not between the pressures.
    ASSERT_EQ(slabs.size(), 3u);
    EXPECT_NEAR(slabs[0].y2, Y(850), 0.01);
    EXPECT_NEAR(slabs[0].y1, Y(800), 0.01);
    EXPECT_NEAR(slabs[2].y1, (Y(750) + Y(700)) / 2, 0.01);
    for (const auto& s : slabs) {
        // The band is inset by 5 units on both sides of the 310 wide column.
        EXPECT_DOUBLE_EQ(s.x1, X() + 5);
        EXPECT_DOUBLE_EQ(s.x2, X() + 305);
        EXPECT_EQ(s.colour, Colour(22));
    }
    EXPECT_EQ(Texts(screen), (std::vector<std::string>{"LTNG"}));
}

TEST_F(LightningColumnTest, TheCalculatingModeLeavesTheLayerAndTouchesNothingElse) {
    Bolt(ThreeCumulusLevels());
    const double x = ToolReplay.ColumnX;
    for (const char* mode : {"hazard column", "soaring window"}) {
        SCOPED_TRACE(mode);
        // Results of the previous mode are wiped, so that the second pass cannot succeed on values
        // left by the first. The column position is put back because the reset clears it too.
        ToolReplay = {};
        ToolReplay.ColumnX = x;
        (std::string(mode) == "hazard column" ? ToolReplay.HazardPass : Modes.SoaringActive) = -1;
        screen.clearCalls();
        AnalysisClick("cmdBolt");
        EXPECT_FLOAT_EQ(ToolReplay.LtngBasePrs, 850);
        // The top pressure is the mean of the last passing and first failing level, 725. The top y
        // is averaged separately from the two y values, so it need not be the y of 725.
        EXPECT_FLOAT_EQ(ToolReplay.LtngTopPrs, (750.0f + 700.0f) / 2);
        EXPECT_NEAR(ToolReplay.LtngBaseY, Y(850), 0.01);
        EXPECT_NEAR(ToolReplay.LtngTopY, (Y(750) + Y(700)) / 2, 0.01);
        // A calculation must leave no trace on the toolbar or diagram: the switch, the list of
        // analyses, the column position and the screen all stay as they were.
        EXPECT_EQ(OnFlag(9), 0);
        EXPECT_EQ(Display.BosX, 0);
        EXPECT_EQ(ToolReplay.ColumnX, x);
        EXPECT_TRUE(screen.calls().empty());
        Modes.SoaringActive = 0;
    }
    // Nothing found: the four results are 0.
    Bolt({{900, 10, 2000, ""}, {850, -2, 4000, "ST-OVC"}, {800, -5, 6500, ""}});
    ToolReplay.HazardPass = -1;
    // Values other than 0 are planted first, so the zeros below show that the click really writes
    // its results when it finds nothing.
    ToolReplay.LtngBasePrs = ToolReplay.LtngTopPrs = 5;
    ToolReplay.LtngBaseY = ToolReplay.LtngTopY = 5;
    cmdBolt_Click();
    EXPECT_EQ(ToolReplay.LtngBasePrs + ToolReplay.LtngTopPrs, 0);
    EXPECT_EQ(ToolReplay.LtngBaseY + ToolReplay.LtngTopY, 0);
}

TEST_F(LightningColumnTest, TheLevelTestNeedsConvectiveCloudNearFreezingWellAboveTheStation) {
    struct Case {
        const char* cloud;
        float t;
        double feet;
        bool passes;
    };
    // The height bound includes 3000 ft, and 2999 fails. A temperature of 8 passes while -8.5 does
    // not. Stratus and an empty text fail even where temperature and height would do.
    const std::vector<Case> cases = {
        {"SC-BKN", 0, 2999, false}, {"SC-BKN", 0, 3000, true},  {"SC-BKN", -8.5f, 3000, false},
        {"SC-BKN", 8, 3000, true},  {"ST-OVC", 0, 5000, false}, {"", 0, 5000, false},
        {"CB-SCT", -5, 9000, true}, {"AC-FEW", -1, 12000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cloud) + " " + std::to_string(c.t) + " " + std::to_string(c.feet));
        // A profile of one level is enough, since the level test is called directly with index 1.
        Bolt({{700, c.t, c.feet, c.cloud}});
        EXPECT_EQ(LightningLevel(1), c.passes);
    }
}

TEST_F(LightningColumnTest, ButtonsWithoutOptionsNameThemselves) {
    for (const auto& [button, title] :
         {std::pair{"cmdBolt", "VELT Lightning"}, std::pair{"cmdCBI", "Carburetor Icing"}}) {
        SCOPED_TRACE(button);
        prompts.clear();
        // The answer has to be queued before the click, because the message box takes it while the
        // click is running.
        prompts.answer(platform::answer::OK);
        AnalysisMouseDown(button, 2);
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, title);
    }
}

// The hazard column's bolt stands on the charge layer the lightning column leaves.
TEST_F(LightningColumnTest, TheHazardColumnDrawsItsBoltFromTheLightningLayer) {
    Bolt(ThreeCumulusLevels());
    // One overcast cumulus layer from 0 to 40000 ft stays the same in both cases. Only the cloud
    // texts of the merged levels change, so the bolt depends on the lightning result and not on
    // the cloud layer.
    Snd.CloudCount = 1;
    for (auto* a : {&Snd.CloudAmount, &Snd.CloudType}) a->redim(1);
    Snd.CloudBase.redim(1);
    Snd.CloudTop.redim(1);
    Snd.CloudAmount(1) = "OVC";
    Snd.CloudType(1) = "CU";
    Snd.CloudBase(1) = 0;
    Snd.CloudTop(1) = 40000;
    Haz = {};
    Haz.HazLightningDepth = 5;
    Layout.SurfaceY = Layout.DiagBottom;
    // The hazard column reaches the lightning analysis through this hook, so it has to be wired
    // before PlotBolt. It is cleared at the end because the fixture does not reset it.
    AnalyzeToolbar.cmdBolt = cmdBolt_Click;
    struct Case {
        const char* what;
        const char* cloud;
        bool bolt;
    };
    for (const Case& c : {Case{"cumulus", "CU-OVC", true}, Case{"stratus", "ST-OVC", false}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        for (long i = 1; i <= Analysis.AllLvl; ++i)
            if (!Analysis.BOLTcat_s(i).empty()) Analysis.BOLTcat_s(i) = c.cloud;
        // Switches the lightning click to calculating, so that it hands over its layer instead of
        // drawing a column of its own.
        ToolReplay.HazardPass = -1;
        PlotBolt();
        ToolReplay.HazardPass = 0;
        EXPECT_EQ(ToolReplay.LtngBasePrs, c.bolt ? 850 : 0);
        // The flood fill belongs to the bolt, so its absence shows that no bolt was drawn.
        EXPECT_EQ(test::CallsOf(screen, "FloodFill").empty(), !c.bolt);
    }
    AnalyzeToolbar.cmdBolt = nullptr;
}

// ---- Cloud layers ---------------------------------------------------------------------------

class CloudColumnTest : public AviationColumnsTest {
protected:
    struct Layer {
        const char* amount;
        int32_t base, top;  // feet above ground
        const char* type;
    };
    static void Clouds(const std::vector<Layer>& layers) {
        Levels({1000, 850, 700}, {10}, {0, 0, 0});
        // Equal to the first height of the raw sounding, so that heights above ground are counted
        // from the sounding's surface.
        Snd.ElevF = 361;
        Snd.CloudCount = static_cast<int16_t>(layers.size());
        const long n = static_cast<long>(layers.size());
        Snd.CloudAmount.redim(n);
        Snd.CloudType.redim(n);
        Snd.CloudBase.redim(n);
        Snd.CloudTop.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Layer& l = layers[static_cast<std::size_t>(i - 1)];
            Snd.CloudAmount(i) = l.amount;
            Snd.CloudType(i) = l.type;
            Snd.CloudBase(i) = l.base;
            Snd.CloudTop(i) = l.top;
        }
    }
    // Keeps the filled boxes alone, so frames and plain lines do not count as cloud bars.
    std::vector<test::LineCall> Bars() {
        std::vector<test::LineCall> out;
        for (const auto& l : test::LineCalls(screen))
            if (l.shape == "FilledBox") out.push_back(l);
        return out;
    }
    // Lets a test click the same button again as if for the first time, with a clean recording and
    // the first column free.
    void Again() {
        screen.clearCalls();
        Tool.FormOn = {};
        ToolReplay.ColumnX = ColumnStart();
    }
};

TEST_F(CloudColumnTest, CoverGivesTheBarWidthAndBothHeightModesPlaceItAlike) {
    // Cover sets the width in quarters of the column: FEW 77.5, SCT 155, BKN 232.5 and OVC the
    // full 310.
    const std::vector<Layer> layers = {{"FEW", 1000, 2000, "CU"},
                                       {"SCT", 4000, 5000, "SC"},
                                       {"BKN", 8000, 9000, "AC"},
                                       {"OVC", 12000, 14000, "NS"}};
    std::vector<std::vector<test::LineCall>> byMode;
    for (const char* mode : {"AGL", "MSL"}) {
        SCOPED_TRACE(mode);
        Again();
        // Layers are stored above ground in both modes. If the elevation were added twice or left
        // out in one of them, the y values compared at the end would differ.
        Cfg.HeightMode_s = mode;
        Clouds(layers);
        AnalysisClick("cmdCloud");
        const auto bars = Bars();
        ASSERT_EQ(bars.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(bars[k].x1, X());
            EXPECT_NEAR(bars[k].x2 - bars[k].x1, 77.5 * (k + 1), 0.01);
            EXPECT_EQ(bars[k].colour, Colour(8));
        }
        byMode.push_back(bars);
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(byMode[0][k].y1, byMode[1][k].y1);
        EXPECT_DOUBLE_EQ(byMode[0][k].y2, byMode[1][k].y2);
    }
}

TEST_F(CloudColumnTest, AThinLayerIsDrawnTenUnitsTallAboutItsTop) {
    Cfg.HeightMode_s = "AGL";
    Clouds({{"BKN", 5000, 5030, "SC"}});
    // Heights above ground: the scaler adds the station elevation itself.
    const double t = HeightScaler(5030, "FEET", "").y, b = HeightScaler(5000, "FEET", "").y;
    // Checks the premise before the click: the 30 ft layer must come out thinner than 5 units for
    // the minimum height to apply, but not flat.
    ASSERT_LT(std::fabs(t - b), 5);
    ASSERT_GT(std::fabs(t - b), 1);
    AnalysisClick("cmdCloud");
    const auto bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    // The bar reaches 5 units to either side of the layer's top, not of its middle.
    EXPECT_NEAR(bars[0].y1, t - 5, 0.01);
    EXPECT_NEAR(bars[0].y2, t + 5, 0.01);
}

TEST_F(CloudColumnTest, ALayerAboveThePlotEndsThePassAndTheHeadingNamesTheSource) {
    Cfg.HeightMode_s = "AGL";
    Pgm.VICAPSmode = -1;
    Snd.CloudMode = "AUTO";
    // The first layer is far above the plot and ends the pass, so the second one is not drawn
    // either, although it would fit on the diagram.
    Clouds({{"SCT", 70000, 71000, "CI"}, {"BKN", 2000, 3000, "CU"}});
    AnalysisClick("cmdCloud");
    EXPECT_TRUE(Bars().empty());
    EXPECT_EQ(Texts(screen), (std::vector<std::string>{"NO", "Cloud", "(Vicaps)"}));

    Again();
    // The program mode is still -1 here, yet the heading changes: a manual cloud mode takes
    // precedence over the "(Vicaps)" note.
    Snd.CloudMode = "MANUAL";
    Clouds({{"BKN", 2000, 3000, "CU"}});
    AnalysisClick("cmdCloud");
    EXPECT_EQ(Bars().size(), 1u);
    EXPECT_EQ(Texts(screen), (std::vector<std::string>{"Cloud", "(Man.)"}));
}

TEST_F(CloudColumnTest, CloudTypesStandBesideTheBarsOnlyWhileTheSoaringWindowIsOpen) {
    Cfg.HeightMode_s = "AGL";
    Snd.CloudMode = "MANUAL";
    // Both passes use the same two layers; the soaring mode is the only thing that changes between
    // them.
    for (const int16_t soaring : {int16_t{0}, int16_t{-1}}) {
        SCOPED_TRACE(soaring);
        Again();
        Modes.SoaringActive = soaring;
        Clouds({{"BKN", 2000, 3000, "CU"}, {"OVC", 8000, 12000, "NS"}});
        cmdCloud_Click();
        const auto texts = Texts(screen);
        const bool typed = std::find(texts.begin(), texts.end(), "CU") != texts.end() &&
                           std::find(texts.begin(), texts.end(), "NS") != texts.end();
        EXPECT_EQ(typed, soaring == -1);
    }
    // Put back by hand, because this fixture's TearDown does not touch the mode.
    Modes.SoaringActive = 0;
}

// ---- Mountain wave --------------------------------------------------------------------------

TEST_F(AviationColumnsTest, TheMountainCaptionWritesTheFirstMountainInTheDisplayUnits) {
    struct Case {
        const char* height;
        const char* dist;
        int16_t axis;
        std::string caption;
    };
    // Worked values: 5 / 0.868391 = 5.76, written as 5.8 mi; 5 / 0.539593 = 9.27, written as 9.3
    // km; 3000 ft * 0.3048 = 914.4, written as 914 m. Nautical miles pass unchanged.
    const std::vector<Case> cases = {
        {"feet", "mi", 0, "Mountain height = 3000 ft, half-width = 5.8 mi, ridge-axis = any angle."},
        {"feet", "km", 0, "Mountain height = 3000 ft, half-width = 9.3 km, ridge-axis = any angle."},
        {"feet", "nm", 270, "Mountain height = 3000 ft, half-width = 5 nm, ridge-axis = 270 degrees."},
        {"meters", "nm", 0, "Mountain height = 914 m, half-width = 5 nm, ridge-axis = any angle."},
    };
    Snd.MtnFlag(2) = 1;
    Snd.MtnData.Height1 = 3000;
    Snd.MtnData.HalfWidth1 = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Sys.MountainHeightUnits_s = c.height;
        Sys.MountainDistUnits_s = c.dist;
        Snd.MtnData.Axis1 = c.axis;
        EXPECT_EQ(MountainCaption(), c.caption);
    }
    // The mountain data is still loaded, which shows that the flag alone decides between the two
    // captions.
    Snd.MtnFlag(2) = 0;
    EXPECT_EQ(MountainCaption(), "Default mountain parameters used.");
    Sys = {};
}

// Merged levels with the wave intensities and wavelengths given (0: no wave).
void WaveLevels(const std::vector<float>& prs, const std::vector<float>& intensity,
                const std::vector<float>& length = {}) {
    // Only the length of prs is used here. The pressures themselves and the level count come from
    // Levels, which therefore has to be called as well.
    const long n = static_cast<long>(prs.size());
    Analysis.WaveIdxLvl.redim(n);
    Analysis.WaveLenLvl.redim(n);
    for (long i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        Analysis.WaveIdxLvl(i) = intensity[k];
        // Levels without a given length get 0, so a test about intensity alone can leave the list
        // out.
        Analysis.WaveLenLvl(i) = k < length.size() ? length[k] : 0;
    }
}

// Each run is a wedge from 40 units below its first level out to the intensities and back to
// 40 units above its last level (or to the top when a level above the limit ends it).
TEST_F(AviationColumnsTest, WaveRunsAreFilledWedgesOfTheIntensity) {
    struct Case {
        const char* name;
        std::vector<float> prs, intensity;
        int limit;
        std::vector<std::vector<std::pair<double, double>>> wedges;  // (x offset, y) per vertex
    };
    const double full = 310;
    auto y = [](double p) { return Y(p); };
    // Intensities count quarters of the column, up to 4. With the limit at 750 the level at 700 is
    // beyond it and the wedge closes at DiagTop. With the limit at 800 a run starting there draws
    // nothing, and the wave at 600 is not reached either.
    const std::vector<Case> cases = {
        {"one level in mid-profile", {900, 800, 700}, {0, 2, 0}, 100,
         {{{0, y(800) + 40}, {full / 2, y(800)}, {0, y(800) - 40}}}},
        {"an intensity of 7 is drawn as 4", {900, 800, 700}, {0, 7, 0}, 100,
         {{{0, y(800) + 40}, {full, y(800)}, {0, y(800) - 40}}}},
        {"two runs", {900, 800, 700, 600}, {1, 0, 3, 0}, 100,
         {{{0, y(900) + 40}, {full / 4, y(900)}, {0, y(900) - 40}},
          {{0, y(700) + 40}, {3 * full / 4, y(700)}, {0, y(700) - 40}}}},
        {"a run up to the last level", {900, 800}, {0, 2}, 100,
         {{{0, y(800) + 40}, {full / 2, y(800)}, {0, y(800) - 40}}}},
        {"a level above the limit closes at the top", {900, 800, 700}, {1, 2, 2}, 750,
         {{{0, y(900) + 40}, {full / 4, y(900)}, {full / 2, y(800)}, {0, Layout.DiagTop}}}},
        {"a run starting at the limit ends the trace", {900, 800, 700, 600}, {0, 2, 0, 3}, 800, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.clearCalls();
        Levels(c.prs, {0}, std::vector<float>(c.prs.size(), 0));
        WaveLevels(c.prs, c.intensity);
        Draw.ColorNumber = 44;
        ColorSet(44);
        WaveTracePlot(0, c.limit);
        const auto shapes = Polygons();
        ASSERT_EQ(shapes.size(), c.wedges.size());
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            std::vector<Pixel> expected;
            // The cases hold offsets from the column's left edge, which are turned into device
            // pixels only here.
            for (auto [dx, py] : c.wedges[k]) expected.push_back(At(X() + dx, py));
            EXPECT_EQ(shapes[k].points, expected) << "wedge " << k;
            EXPECT_EQ(shapes[k].colour, Colour(44));
        }
        EXPECT_EQ(Texts(screen), (c.wedges.empty() ? std::vector<std::string>{"NO", "WAVE"}
                                                   : std::vector<std::string>{"WAVE", "max"}));
        EXPECT_TRUE(Words.MSG.empty());
    }
}

TEST_F(AviationColumnsTest, TheWaveLabelsFollowTheMountainTheTraceAndTheMode) {
    struct Case {
        const char* name;
        std::vector<float> intensity;
        int16_t mtnFlag, wide, waveMode;
        int mode;
        std::vector<std::string> texts;
        std::size_t wedges;
    };
    // A given mountain drops "max" from the label, and a wide display drops the "NO WAVE" text. In
    // the highlight case every level has a wave, yet only the one asked for is drawn.
    const std::vector<Case> cases = {
        {"a given mountain: no max", {0, 2, 0}, 1, 0, 0, 0, {"WAVE"}, 1},
        {"no wave, wide display: no label", {0, 0, 0}, 0, -1, 0, 0, {}, 0},
        {"the highlight call draws the level alone in 12", {1, 2, 1}, 0, 0, -1, 2, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.clearCalls();
        Levels({900, 800, 700}, {0}, {0, 0, 0});
        WaveLevels({900, 800, 700}, c.intensity);
        Snd.MtnFlag(2) = c.mtnFlag;
        WaveCfg.WaveWide = c.wide;
        Modes.MountainWaveMode = c.waveMode;
        // Set to 44 in every case, so colour 12 in the highlight case must come from the wave
        // mode.
        Draw.ColorNumber = 44;
        WaveTracePlot(c.mode, 100, 2);
        // Reset directly after the call and before the checks, since a failed ASSERT leaves the
        // test at once.
        Modes.MountainWaveMode = 0;
        EXPECT_EQ(Texts(screen), c.texts);
        const auto shapes = Polygons();
        ASSERT_EQ(shapes.size(), c.wedges);
        if (c.waveMode) {
            EXPECT_EQ(shapes[0].colour, Colour(12));
            EXPECT_EQ(shapes[0].points, (std::vector<Pixel>{At(X(), Y(800) + 40), At(X() + 155, Y(800)),
                                                            At(X(), Y(800) - 40)}));
        }
    }
    Snd.MtnFlag(2) = 0;
    WaveCfg = {};
}

// The button traces every level in 44, then picks the longest wave and draws it alone in 12.
TEST_F(AviationColumnsTest, TheWaveButtonTracesAllLevelsThenTheLongestWaveInLightRed) {
    Levels({900, 800, 700, 600}, {0}, {0, 0, 0, 0});
    // The strongest wave, 6, is at 700, but the longest, 12, is at 600. The two are kept apart to
    // show that the length decides which level is highlighted.
    WaveLevels({900, 800, 700, 600}, {0, 1, 6, 2}, {0, 4, 9, 12});
    AnalysisClick("cmdWAVE");
    EXPECT_EQ(OnFlag(20), 1);
    const auto shapes = Polygons();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].colour, Colour(44));
    // One run covers the upper three levels. The intensity of 6 at 700 is held to the full width,
    // 310, while 1 and 2 give 77.5 and 155.
    EXPECT_EQ(shapes[0].points, (std::vector<Pixel>{At(X(), Y(800) + 40), At(X() + 77.5, Y(800)), At(X() + 310, Y(700)),
                                                    At(X() + 155, Y(600)), At(X(), Y(600) - 40)}));
    EXPECT_EQ(shapes[1].colour, Colour(12));
    EXPECT_EQ(shapes[1].points, (std::vector<Pixel>{At(X(), Y(600) + 40), At(X() + 155, Y(600)), At(X(), Y(600) - 40)}));
    // WaveLevel is the index of the level at 600, and WaveNumber matches the three levels that
    // have a wave.
    EXPECT_EQ(Waves.WaveLevel, 4);
    EXPECT_EQ(Waves.WaveNumber, 3);
    // The click sets this mode for its second trace and has to restore it.
    EXPECT_EQ(Modes.MountainWaveMode, 0);
    // The labels appear once, so the highlighting trace adds none. The caption comes last.
    EXPECT_EQ(Texts(screen), (std::vector<std::string>{"WAVE", "max", "Default mountain parameters used."}));
    EXPECT_TRUE(Words.MSG.empty());
}

TEST_F(AviationColumnsTest, TheWaveDiagramScaleRunsLogarithmicallyFromItsTopToTheSurface) {
    Layout.DiagTop = 1000;
    Layout.DiagHeight = 3500;
    Layout.MBbase = 1050;
    WaveCfg.WaveTopPress = 300;
    // The top pressure lies at DiagTop, 1000, and the base pressure at 1000 + 3500 = 4500.
    EXPECT_DOUBLE_EQ(WaveLogPHeight(300), 1000);
    EXPECT_NEAR(WaveLogPHeight(1050), 4500, 1e-9);
    // On a logarithmic scale the geometric mean of both ends lies halfway: 1000 + 3500 / 2 = 2750.
    // A linear scale would put it elsewhere.
    EXPECT_NEAR(WaveLogPHeight(std::sqrt(300.0 * 1050)), 2750, 1e-9);
    WaveCfg = {};
}

TEST_F(AviationColumnsTest, TheWaveRightClickOnASoundingWithAMountainNamesItsStation) {
    Levels({900, 800}, {0}, {0, 0});
    // Any height other than 0 counts as loaded data, so the click shows its notice and does not
    // ask for a mountain.
    Snd.MtnData.Height1 = 3000;
    // An empty station number is replaced by "00000", which the message must then show.
    Snd.WMO_s.clear();
    prompts.answer(platform::answer::OK);
    AnalysisMouseDown("cmdWAVE", 2);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "VELT");
    EXPECT_EQ(prompts.asked()[0].text,
              "Mountain data is already loaded for this sounding.\r\n\r\nIt can be found in the VELT.MTN file with WMO "
              "= 00000");
}

// ---- Frontal layer --------------------------------------------------------------------------

// A row of the thermal-wind search's layer table: its place among the groups and its gradient.
void FrontRow(long row, double place, double gradient) {
    // Rows are used from 1, as in the search, so row 0 stays blank. The table grows on demand with
    // 12 zeroed columns a row.
    if (FrontLayers.Rows.size() <= static_cast<std::size_t>(row))
        FrontLayers.Rows.resize(static_cast<std::size_t>(row) + 1, std::vector<double>(12, 0.0));
    FrontLayers.Rows[static_cast<std::size_t>(row)][0] = place;
    FrontLayers.Rows[static_cast<std::size_t>(row)][8] = gradient;
    // The count follows the highest row written, whatever order the rows are filled in.
    FrontLayers.FrontLayerCount = static_cast<int16_t>(std::max<long>(FrontLayers.FrontLayerCount, row));
}

TEST_F(AviationColumnsTest, WithoutFrontsTheSwitchExplainsItselfExceptInAMultiFileRun) {
    Levels({900, 800}, {0}, {0, 0});
    // With fewer than two wind levels the click would return before it looked for fronts.
    Snd.WindLvl = 3;
    FrontResults = {};
    int redraws = 0;
    ToolbarHosts.Grapher = [&] { ++redraws; };
    // No layer at all, and layer groups of which none is a front: one below the gradient
    // threshold, one past it but of a place the frontal table never lists.
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> rows;  // place, gradient
    };
    // The gradient of 0.039 is just short of the 0.04 that passes in the next test. The 0.2 is
    // well past it, but its place, 4, keeps it off the list.
    const Case cases[] = {{"no layers", {}}, {"no fronts", {{1, 0.039}, {4, 0.2}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontLayers = {};
        for (std::size_t r = 0; r < c.rows.size(); ++r) FrontRow(static_cast<long>(r + 1), c.rows[r].first, c.rows[r].second);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        AnalysisClick("cmdFront");
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "No fronts found");
        EXPECT_EQ(prompts.asked()[0].text,
                  "Try changing frontal & thermal-wind configuration options,\rRight-click the Frontal Layer button to "
                  "alter configurations.\r\n\r\nIf in the Forecast mode, then you must first exit this mode.");
        EXPECT_EQ(Display.FrontOn, 0);
        EXPECT_EQ(Display.BosX, 0);
        EXPECT_EQ(redraws, 0);
    }

    prompts.clear();
    // The layers still hold the case without fronts, so the multi-file run is what lets the switch
    // go on without a message.
    Modes.MultiFileRun = -1;
    AnalysisClick("cmdFront");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Display.FrontOn, 1);
    EXPECT_EQ(Display.BosX, 1);
    EXPECT_EQ(Display.ActiveList(1), 23);
    EXPECT_EQ(FrontResults.FrontDisplay[1], -1);
    // Switching on redraws the analyses exactly once; the refused clicks above did not redraw at
    // all.
    EXPECT_EQ(redraws, 1);

    // On and outside a replay: off, whatever the front count.
    Modes.MultiFileRun = 0;
    // The search for fronts is made only when the switch is off, so a layer that is on can be
    // removed even with no front listed.
    AnalysisClick("cmdFront");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Display.FrontOn, 0);
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_EQ(FrontResults.FrontDisplay[1], 0);
    FrontResults = {};
}

// The button reads what the last thermal-wind front search left: the fronts among its layers
// (a layer the frontal table lists, its gradient at the threshold) and the kind of the one the
// hodograph picked, which colours the on-indicator.
TEST_F(AviationColumnsTest, TheFrontsOfTheLastSearchSwitchTheLayerOn) {
    Levels({900, 800}, {0}, {0, 0});
    Snd.WindLvl = 3;
    // The indicator is painted on the toolbar and not on the diagram, so it needs a recording of
    // its own.
    platform::RecordingSurface toolbar;
    ToolbarWindow.Surface = [&]() -> platform::Surface* { return &toolbar; };
    ToolbarHosts.Grapher = [] {};
    struct Case {
        const char* kind;
        long indicator;  // palette colour 29 for a cold front, 36 otherwise
    };
    for (const Case c : {Case{"Cold", platform::RGB(200, 200, 255)}, Case{"Warm", platform::RGB(255, 180, 180)}}) {
        SCOPED_TRACE(c.kind);
        FrontLayers = {};
        // The first row stays under the threshold and the second just meets it; one listed front
        // is enough to switch the layer on.
        FrontRow(1, 2, 0.01);
        FrontRow(2, 3, 0.04);
        HodoFront.FrontKind_s = c.kind;
        toolbar.clearCalls();
        AnalysisClick("cmdFront");
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(Display.FrontOn, 1);
        EXPECT_EQ(Display.ActiveList(1), 23);
        EXPECT_EQ(FrontResults.FrontDisplay[1], -1);
        const std::vector<test::LineCall> lines = test::LineCalls(toolbar);
        // The indicator is a filled box with an outline drawn over it in another colour, so the
        // filled one is looked up by its shape.
        const auto filled = std::find_if(lines.begin(), lines.end(), [](const test::LineCall& l) { return l.shape == "FilledBox"; });
        ASSERT_NE(filled, lines.end());
        // The recording writes colours with six significant digits.
        EXPECT_NEAR(filled->colour, c.indicator, 100);
        // Leaves the switch off, so that the next kind of front begins with a first click again.
        AnalysisClick("cmdFront");  // off again
        EXPECT_EQ(Display.FrontOn, 0);
    }
    // The hook refers to the local recording and must be removed before that goes out of scope.
    ToolbarWindow.Surface = nullptr;
    FrontLayers = {};
    HodoFront = {};
    FrontResults = {};
}

// Every analysis button of the window has its Click; the window's two other buttons have none.
TEST_F(AviationColumnsTest, EveryAnalysisButtonHasItsClick) {
    for (const auto& [name, button] : InitialControls().Buttons) {
        if (name == "cmdAUTO" || name == "SSCommand1") continue;
        EXPECT_TRUE(HasAnalysisClick(button.code)) << name;
    }
    // A button without a click is reported as a programming error instead of being ignored.
    EXPECT_THROW(AnalysisClick("SSCommand1"), std::logic_error);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(AviationColumnsTest, TheFrontRightClickOpensTheFrontalTabOrTellsTheForecastRules) {
    std::vector<std::string> shown;
    // Words.MSG is noted at the moment of the call, which shows that the click sets it before
    // opening the options.
    ToolbarHosts.FrontOptions = [&] { shown.push_back(Words.MSG); };
    Modes.ForecastMode = -1;
    prompts.answer(platform::answer::OK);
    AnalysisMouseDown("cmdFront", 2);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Front finding rules during Forecast mode ...");
    // In the forecast mode the click ends with its message and the options are not opened.
    EXPECT_TRUE(shown.empty());
    Modes.ForecastMode = 0;
    AnalysisMouseDown("cmdFront", 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"Tool"}));
    // The program's wiring: the hodograph options on tab 5 with the frontal view on meanwhile.
    int16_t modeShown = 0, tabShown = 0;
    const auto keptDialog = CommandWindows.Hodogram;
    // The values are read while the dialog would be open, because the frontal view is switched on
    // only for that time.
    CommandWindows.Hodogram = [&] {
        modeShown = MainWin.HodoFrontMode;
        tabShown = Hodo.HodoOptionsTab;
    };
    MainWin.HodoFrontMode = 0;
    // Called on the saved copy, since the hook in ToolbarHosts was replaced at the start of this
    // test.
    wired.FrontOptions();
    CommandWindows.Hodogram = keptDialog;
    EXPECT_EQ(modeShown, -1);
    EXPECT_EQ(tabShown, 5);
    // Once the dialog has returned, the frontal view must be back at its earlier value.
    EXPECT_EQ(MainWin.HodoFrontMode, 0);
}

}  // namespace
}  // namespace velt
