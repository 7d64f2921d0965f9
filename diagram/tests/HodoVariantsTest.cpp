// The places and variants of the hodograph on a small sounding and the recording screen: the
// box of each view and inset, the Custom View panel with its own work file, the set-up of the
// 3-D hodogram (its drift sums, scale, origin and grid), the layer of a sounding of too few
// pressure levels, and what the panel redraw leaves around the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "diagram/DrawColors.h"
#include "diagram/HodoFrame.h"
#include "diagram/StormMotionBox.h"
#include "diagram/WindSymbol.h"
#include "diagram/tests/HodographFixture.h"

namespace velt {
namespace {

using test::HodographTest;
using test::SmallWinds;

const std::vector<std::vector<double>> kWinds{{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6500, 270, 35}};

bool Printed(const platform::RecordingSurface& s, const std::string& part) {
    const std::vector<std::string> texts = test::Texts(s);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class HodoVariantsTest : public HodographTest {
protected:
    void SetUp() override {
        HodographTest::SetUp();
        StandardLayout();
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.15;
        Screen.ws = 1;
    }
    // The panel of the Hodograph view drawn alone.
    void Panel() {
        HodoView.HodoPanel = HodoView.HodoDisplay = -1;
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = Snd.WindLvl;
        HodoPlot("");
    }
    void View() {
        Display.HodoView = -1;
        HodoView.HodoDisplay = -1;
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = Snd.WindLvl;
        HodoRedraw();
    }
};

TEST_F(HodoVariantsTest, EachViewAndInsetPlacesItsBox) {
    struct Case {
        const char* name;
        std::function<void()> set;
        double left, top, width;
        bool wide, right;
    };
    // Aspect 0.75: the bottom lies three quarters of the width below the top. The diagram spans
    // 1300..5270 from 120 down.
    const Case cases[] = {
        {"panel", [] { HodoView.HodoPanel = HodoView.HodoDisplay = -1; }, 2200, 500, 3000, false, false},
        {"expanded panel",
         [] { HodoView.HodoPanel = HodoView.HodoDisplay = HodoView.HodoExpandedNow = -1; }, 1200, 250, 3900, false,
         false},
        {"expanded only while the view is on",
         [] { HodoView.HodoPanel = HodoView.HodoExpandedNow = -1; }, 2200, 500, 3000, false, false},
        {"Custom View panel with the wind scale",
         [] {
             HodoView.HodoPanel = HodoView.HodoDisplay = HodoView.HodoExpandedNow = HodoView.FusionMode = -1;
             Hodo.HodoWindScale = -1;
         },
         100, 250, 5000, false, false},
        {"Custom View panel without it",
         [] {
             HodoView.HodoPanel = HodoView.HodoDisplay = HodoView.HodoExpandedNow = HodoView.FusionMode = -1;
             Hodo.HodoWindScale = 0;
         },
         100, 250, 6100, false, false},
        {"left inset", [] { Cfg.HodoLocation_s = "Left"; }, 1315, 135, 1500, false, false},
        {"left inset of the wide diagram",
         [] { Cfg.HodoLocation_s = "Left", WindColumn.WideSkewT = -1; }, 1315, 135, 3000, false, false},
        {"right inset", [] { Cfg.HodoLocation_s = "Right"; }, 5270 - 1515, 135, 1500, false, true},
        {"right inset of a compared skew-T with the height scale",
         [] {
             Cfg.HodoLocation_s = "Right", Cfg.DiagramType = 1;
             HodoView.CompareFlag = Cfg.HeightScale = -1;
         },
         5270 - 1515 - 175, 135, 1500, false, true},
        {"the same on a tephigram",
         [] {
             Cfg.HodoLocation_s = "Right", Cfg.DiagramType = 2;
             HodoView.CompareFlag = Cfg.HeightScale = -1;
         },
         5270 - 1515, 135, 1500, false, true},
        {"wide inset", [] { Cfg.HodoLocation_s = "Wide"; }, 5270 + 1250, 120, 2000, true, false},
        {"wide inset of the cross-section's sounding",
         [] { Cfg.HodoLocation_s = "Wide", Display.SoundingOpener_s = "xsection 2"; }, 5270 + 1250, 120, 2000, false,
         false},
        {"beside the wind profiles",
         [] { Cfg.HodoLocation_s = "Left", HodoView.UVWdisplay = -1; }, 1300 + 3970 - 1300, 120, 2000, false, false},
        {"the wind profiles leave the 3-D hodogram alone",
         [] { Cfg.HodoLocation_s = "Left", HodoView.UVWdisplay = -1, HodoView.HodoView_s = "Hodogram"; }, 1315, 135,
         1500, false, false},
    };
    for (const Case& c : cases) {
        HodoView = {};
        Hodo = {};
        Display = {};
        WindColumn.WideSkewT = 0;
        Cfg.DiagramType = 1;
        Cfg.HeightScale = 0;
        c.set();
        const HodoBoxPlace b = HodoBoxLayout(0.75);
        EXPECT_EQ(b.left, c.left) << c.name;
        EXPECT_EQ(b.top, c.top) << c.name;
        EXPECT_EQ(b.right, c.left + c.width) << c.name;
        EXPECT_EQ(b.bottom, c.top + 0.75 * c.width) << c.name;
        EXPECT_EQ(b.wide, c.wide) << c.name;
        EXPECT_EQ(b.rightInset, c.right) << c.name;
        // A unit across longer than a unit down (a window wider than the page, drawn without the
        // wide-screen stretch): the square box keeps the height of a page of its own shape and
        // gets narrower, a right-hand inset keeping its right edge, so that the texts under it
        // stay in the window.
        if (HodoView.UVWdisplay) continue;
        const HodoBoxPlace wide = HodoBoxLayout(1.25);
        EXPECT_EQ(wide.top, c.top) << c.name;
        EXPECT_DOUBLE_EQ(wide.bottom, c.top + c.width) << c.name;
        EXPECT_DOUBLE_EQ(wide.right - wide.left, c.width / 1.25) << c.name;
        EXPECT_DOUBLE_EQ(c.right ? wide.right : wide.left, c.right ? c.left + c.width : c.left) << c.name;
    }
    WindColumn.WideSkewT = 0;
}

TEST_F(HodoVariantsTest, ACustomViewPanelKeepsItsGeometryInItsOwnFile) {
    SmallWinds(kWinds);
    VeltCalc(0);
    HodoView.FusionMode = HodoView.HodoExpandedNow = -1;
    HodoView.FusionPanel_s = "3";
    Hodo.HodoWindScale = -1;
    Panel();
    const std::string own = Paths.DriveUser + "HodoData3.Dat";
    ASSERT_TRUE(std::filesystem::exists(own));
    EXPECT_FALSE(std::filesystem::exists(Paths.DriveUser + "HodoData.Dat"));
    EXPECT_EQ(HodoGeo.HodoBoxLeft, 100);
    EXPECT_EQ(HodoGeo.HodoBoxRight, 5100);
    // 40 kt: the rings of 10 kt.
    EXPECT_EQ(HodoGeo.HodoMaxSpeed, 40);
    EXPECT_EQ(test::ReadAll(own).substr(0, test::ReadAll(own).find('\r')), HodoDataLine());
    // The panel of the main window prints the station elevation; the Custom View's does not.
    EXPECT_FALSE(Printed(screen, "Stn Elev: "));
    HodoView = {};
    screen.clearCalls();
    Panel();
    EXPECT_TRUE(Printed(screen, "Stn Elev: "));
}

TEST_F(HodoVariantsTest, WithoutWindsOnlyTheCustomViewLaysOutItsBox) {
    SmallWinds({});
    for (const int16_t fusion : {int16_t{0}, int16_t{-1}}) {
        HodoView = {};
        HodoGeo = {};
        HodoView.FusionMode = HodoView.HodoExpandedNow = fusion;
        screen.clearCalls();
        Panel();
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        const bool box = std::any_of(lines.begin(), lines.end(), [](const test::LineCall& l) {
            return l.shape == "Box" && l.x1 == 100 && l.y1 == 250;
        });
        EXPECT_EQ(box, fusion != 0) << fusion;
        if (fusion == 0) {
            EXPECT_TRUE(lines.empty());
        }
        EXPECT_EQ(HodoGeo.HodoBoxLeft, fusion ? 100 : 0);
        EXPECT_TRUE(test::Texts(screen).empty()) << fusion;
    }
}

TEST_F(HodoVariantsTest, TheThreeDHodogramSumsTheWindOrTheDriftOfEachLayer) {
    // East 10 kt at the ground and at 1000 m, then 10 kt from the north at 2000 m.
    const std::vector<std::vector<double>> winds{{0, 270, 10}, {1000, 270, 10}, {2000, 360, 10}};
    // A balloon rising at 5 m/s takes 200 s through 1000 m: 10 kt carry it 1028.888 m.
    const double drift = 200 * 10 * 0.514444;
    struct Case {
        const char* scale;
        int16_t manual;
        double u, v;
    };
    const Case cases[] = {
        {"kt", 0, 20, 10},
        {"kt", -1, 20, 10},  // the fixed scale belongs to the 2-D hodograph
        {"km", 0, drift / 1000, drift / 1000},
        {"mi", 0, drift * 0.0006213, drift * 0.0006213},
    };
    for (const Case& c : cases) {
        SmallWinds(winds);
        HodoView.HodoView_s = "Hodogram";
        Hodo3D.Hodo3DScale_s = c.scale;
        Cfg.HodoManualScale = c.manual;
        Cfg.WindUnits_s = "M/S";  // not applied to the drift
        HodoLoadWinds();
        HodoDepth();
        EXPECT_NEAR(HodoGeo.HodoMaxAbsU, c.u, 1e-4) << c.scale;
        EXPECT_NEAR(HodoGeo.HodoMaxAbsV, c.v, 1e-4) << c.scale;
    }
    Hodo3D = {};
}

TEST_F(HodoVariantsTest, TheThreeDSetUpScalesMovesTheOriginAndHandsOverToTheHodogram) {
    SmallWinds({{0, 270, 10}, {1000, 270, 10}, {2000, 360, 10}});
    VeltCalc(0);
    Words.MSG.clear();
    Hodo3D.Hodo3DScale_s = "kt";
    HodoView.HodoView_s = "Hodogram";
    auto count = [&](const char* text) {
        const std::vector<std::string> t = test::Texts(screen);
        return std::count(t.begin(), t.end(), std::string(text));
    };
    Panel();
    // U 20, V 10 kt: 22.4 kt rounds up to 25 in steps of 5, over the 1800 units of the base.
    EXPECT_EQ(HodoGeo.HodoMaxSpeed, 25);
    EXPECT_EQ(HodoGeo.HodoRingStep, 5);
    EXPECT_EQ(HodoGeo.HodoRadius3D, 1800);
    EXPECT_EQ(HodoGeo.HodoRingScale, 360);
    EXPECT_EQ(HodoGeo.HodoOriginX, 2200 + 1500 - 400);
    EXPECT_EQ(HodoGeo.HodoOriginY, 2400);
    // The hodogram is drawn at once, from the pen at the moved centre.
    EXPECT_EQ(count("HODOGRAM"), 1);
    EXPECT_EQ(HodoGeo.HodoCenterX, 2200 + 1500 - 400);
    // The work file keeps the 2-D hodograph's geometry only.
    EXPECT_FALSE(std::filesystem::exists(Paths.DriveUser + "HodoData.Dat"));
    // The view adds its rotation panel; the 2-D hodograph has none.
    screen.clearCalls();
    View();
    EXPECT_EQ(count("HODOGRAM"), 1);
    EXPECT_EQ(count("Auto-Rotation"), 1);
    HodoView.HodoView_s = "Hodograph";
    screen.clearCalls();
    View();
    EXPECT_EQ(count("Auto-Rotation"), 0);
    Hodo3D = {};
}

TEST_F(HodoVariantsTest, TheThreeDGridLabelsItsRingsOrDrawsItsDistanceScale) {
    HodoView.HodoView_s = "Hodogram";
    HodoView.HodoPanel = -1;
    HodoGeo.HodoCenterX = HodoGeo.HodoCenterY = 2000;
    HodoGeo.HodoRadius3D = 1000;
    HodoGeo.HodoMaxSpeed = 20;
    HodoGeo.HodoRingStep = 5;
    HodoGeo.HodoCircleAspect = 1;
    Layout.DiagBottom = 4000;
    struct Case {
        const char* scale;
        std::vector<std::string> labels;
    };
    // Four rings of 250 units; the three inner ones are labelled.
    for (const Case& c : {Case{"km", {" 5", " 10", " 15"}}, Case{"kt", {" 5", " 5", " 5"}}}) {
        Hodo3D.Hodo3DScale_s = c.scale;
        screen.clearCalls();
        HodoFrame();
        EXPECT_EQ(test::Texts(screen), c.labels) << c.scale;
        EXPECT_EQ(test::CallsOf(screen, "Circle").size(), 6u) << c.scale;  // 0..1000 and the last again
    }
    // Seen from above: the distance scale and its unit instead of the rings, once.
    for (const char* scale : {"km", "mi"}) {
        Hodo3D.Hodo3DScale_s = scale;
        HodoFrameFlags.Hodo3DScaleBar = -1;
        screen.clearCalls();
        HodoFrame();
        EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());
        const std::vector<std::string> texts = test::Texts(screen);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), std::string(scale) == "km" ? "Kilometers" : "   Miles");
        EXPECT_EQ(HodoFrameFlags.Hodo3DScaleBar, 0);
    }
    // "top": one ring of the full radius; "bottom": the filled base disc under the rings.
    Words.MSG = "top";
    screen.clearCalls();
    HodoFrame();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(HodoGeo.HodoRingSpacing, 1000);
    Words.MSG = "bottom";
    screen.clearCalls();
    HodoFrame();
    EXPECT_EQ(Words.MSG, "");
    const std::vector<std::string> circles = test::CallsOf(screen, "Circle");
    ASSERT_FALSE(circles.empty());
    EXPECT_NE(circles.front().find(" r=1000 "), std::string::npos) << circles.front();
    Hodo3D = {};
}

TEST_F(HodoVariantsTest, TooFewPressureLevelsStartTheLayerAtTheGround) {
    struct Case {
        const char* mode;
        long top;
    };
    // 100 mb is 16,180 m of the standard atmosphere, to the hundred.
    for (const Case& c : {Case{"All", 16200}, Case{"Limit", 3000}}) {
        SmallWinds(kWinds);
        Snd.PresLvl = 2;
        Cfg.MBLimit = 100;
        Cfg.HodoDepthMode_s = c.mode;
        Cfg.HodoDepthBase = 1;
        Cfg.HodoDepthTop = 3;
        HodoGeo.HodoLayerBottom = 700;  // left by an earlier drawing
        HodoLoadWinds();
        HodoDepth();
        EXPECT_EQ(HodoGeo.HodoLayerBottom, 0) << c.mode;
        EXPECT_EQ(HodoGeo.HodoLayerTop, c.top) << c.mode;
    }
}

TEST_F(HodoVariantsTest, ThePanelRedrawPlacesItsSwitchAndLeavesTheWindsAndTheFrameAsTheyWere) {
    SmallWinds(kWinds);
    VeltCalc(0);
    Words.MSG.clear();
    Snd.StormMotion = "240/20";
    struct Case {
        int16_t expanded;
        int16_t left, top;
    };
    for (const Case c : {Case{0, 1830, 550}, Case{-1, 400, 1250}}) {
        HodoView.HodoExpandedNow = c.expanded;
        Words.MSG = "HODOentry";
        HodoView.Hodo3DAzimuth = 30;
        HodoView.Hodo3DTilt = 15;
        View();
        EXPECT_EQ(HodoView.RelButtonLeft, c.left);
        EXPECT_EQ(HodoView.RelButtonTop, c.top);
        EXPECT_EQ(HodoView.RelButtonRight, c.left + 240);
        EXPECT_EQ(HodoView.RelButtonBottom, c.top + 160);
        EXPECT_EQ(Words.MSG, "");
        EXPECT_EQ(HodoView.Hodo3DAzimuth, 0);
        EXPECT_EQ(HodoView.Hodo3DTilt, 0);
    }
    HodoView.HodoExpandedNow = 0;

    // Storm-relative winds: the column shows them in colour 5 (white screen), the sounding
    // keeps its own.
    const vb::Array<int16_t> dir = Snd.DIR;
    const vb::Array<float> spd = Snd.SPD;
    const long magenta = static_cast<long>(std::stod(test::Rec(static_cast<double>(ResolveColor(5)))));
    // The barbs of the wind column right of its height line (x 5710).
    auto magentaLines = [&] {
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        return std::count_if(lines.begin(), lines.end(),
                             [&](const test::LineCall& l) { return l.colour == magenta && l.x1 > 5710; });
    };
    screen.clearCalls();
    View();
    EXPECT_EQ(magentaLines(), 0);
    HodoView.StormRelativeView = -1;
    screen.clearCalls();
    View();
    EXPECT_GT(magentaLines(), 0);
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        EXPECT_EQ(Snd.DIR(i), dir(i)) << i;
        EXPECT_EQ(Snd.SPD(i), spd(i)) << i;
    }
    HodoView.StormRelativeView = 0;

    // On the printer the column ends 200 units higher; the frame's bottom is back afterwards.
    const int16_t bottom = Layout.DiagBottom;
    test::RecordingPrinter printer(kLandscape);
    StartPrinting(printer);
    View();
    Draw.PrintFlag = 0;
    Draw.Printer = nullptr;
    EXPECT_EQ(Layout.DiagBottom, bottom);
    const std::vector<test::LineCall> printed = test::LineCalls(printer.page);
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const test::LineCall& l) {
        return l.x1 == 5710 && l.x2 == 5710 && l.y2 == bottom - 200;
    }));
}

TEST_F(HodoVariantsTest, TheCustomViewShowsTheWindColumnOnlyWithItsScale) {
    SmallWinds(kWinds);
    VeltCalc(0);
    Words.MSG.clear();
    Cfg.HeightMode_s = "AGL";
    HodoView.FusionMode = HodoView.HodoExpandedNow = -1;
    HodoView.FusionPanel_s = "1";
    for (const int16_t scale : {int16_t{0}, int16_t{-1}}) {
        Hodo.HodoWindScale = scale;
        screen.clearCalls();
        View();
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        const bool heightLine = std::any_of(lines.begin(), lines.end(), [](const test::LineCall& l) {
            return l.x1 == 5710 && l.x2 == 5710;
        });
        EXPECT_EQ(heightLine, scale != 0) << scale;
        EXPECT_EQ(Printed(screen, "AGL"), scale != 0) << scale;
    }
}

TEST_F(HodoVariantsTest, TheLabelsOfThePanelByView) {
    SmallWinds(kWinds);
    VeltCalc(0);
    Words.MSG.clear();
    // A vertical wind: "UP" in red, "DN" in 1 on white paper and in colour 77 on a dark screen.
    Snd.WindWFlag = -1;
    Snd.VVEL.redim(Snd.WindLvl);
    for (const double colour : {15.0, 0.0}) {
        Pgm.ScreenColor = colour;
        ReverseColors();
        screen.clearCalls();
        Panel();
        const std::vector<test::PrintCall> prints = test::PrintCalls(screen);
        const auto dn = std::find_if(prints.begin(), prints.end(), [](const test::PrintCall& p) { return p.text == "DN"; });
        ASSERT_NE(dn, prints.end()) << colour;
        long want = 0;
        if (colour == 15) {
            want = ResolveColor(1);
        } else {
            ColorSet(77);
            want = ResolveColor(77);
        }
        EXPECT_EQ(dn->colour, static_cast<long>(std::stod(test::Rec(static_cast<double>(want))))) << colour;
    }
    Pgm.ScreenColor = 15;
    ReverseColors();
    // The Frontal Analysis view's layer reaches 50 mb above its frontal top (250 mb here).
    Snd.WindWFlag = 0;
    HodoView = {};
    HodoView.HodoFrontMode = -1;
    screen.clearCalls();
    View();
    EXPECT_TRUE(Printed(screen, "Sfc - 300 mb")) << ::testing::PrintToString(test::Texts(screen));
}

TEST_F(HodoVariantsTest, TheTwoCompareBoxesShareOneTableAndStartFromTheMovedEdge) {
    SmallWinds(kWinds);
    VeltCalc(0);
    Words.MSG.clear();
    Snd.StormMotion = "250/25";
    Cfg.PlotStormMotion = -1;
    Pgm.StormMethod = 2;
    HodoView.HodoPanel = HodoView.HodoDisplay = -1;
    HodoGeo.HodoBoxLeft = 2200;
    HodoGeo.HodoBoxRight = 5200;
    HodoGeo.HodoBoxTop = 500;
    HodoGeo.HodoBoxBottom = 2750;
    screen.clearCalls();
    StormMotionBox(1);
    const int16_t moved = HodoGeo.HodoBoxLeft;
    StormMotionBox(2);
    // The first call moves the left edge 20 units left; the second starts from there.
    EXPECT_EQ(moved, 2180);
    EXPECT_EQ(HodoGeo.HodoBoxLeft, 2180);
    const std::vector<test::PrintCall> prints = test::PrintCalls(screen);
    auto at = [&](const std::string& text, double x, double y) {
        return std::find_if(prints.begin(), prints.end(), [&](const test::PrintCall& p) {
            return p.text == text && std::fabs(p.x - x) < 0.5 && std::fabs(p.y - y) < 0.5;
        });
    };
    auto rec = [](long c) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(ResolveColor(c))))); };
    const auto one = at("#1", 700, 500), two = at("#2", 1150, 500);
    ASSERT_NE(one, prints.end());
    ASSERT_NE(two, prints.end());
    EXPECT_EQ(one->colour, rec(12));
    EXPECT_EQ(two->colour, rec(9));
    // Each storm motion beside its sample arrow; the labels and units once, with the first.
    EXPECT_NE(at("250/25 kts ", moved + 500, 2750 + 300), prints.end());
    EXPECT_NE(at("250/25 kts ", moved + 2000, 2750 + 300), prints.end());
    EXPECT_NE(at("BRN Shear: ", 100, 700 + 3 * 120), prints.end());
    long labels = 0, first = 0, second = 0;
    for (const test::PrintCall& p : prints) {
        if (p.y < 700 || p.y > 700 + 12 * 120) continue;
        labels += p.x == 100;
        first += p.x == 700;
        second += p.x == 1150;
    }
    EXPECT_EQ(labels, 13);
    EXPECT_EQ(first, 13);
    EXPECT_EQ(second, 13);
    // A compare call ends after its table: no legend.
    EXPECT_TRUE(std::none_of(prints.begin(), prints.end(),
                             [](const test::PrintCall& p) { return p.text.rfind("Storm Vector", 0) == 0; }));
}

TEST(StormWindTextTest, WindTextsInTheDisplayUnit) {
    struct Case {
        const char* units;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"M/S", "250/25", "250/12.9"}, {"M/S", "250/35", "250/18"},  // 18.006 m/s: a whole value
        {"M/S", "", "---/-"},          {"M/S", "---/-", "---/-"},     // empty or calm: no numbers
        {"KNOTS", "250/25", "250/25"}, {"KNOTS", "", ""},             {"KNOTS", "---/-", "---/-"},
    };
    for (const Case& c : cases) {
        Cfg.WindUnits_s = c.units;
        EXPECT_EQ(StormWindText(c.text), c.shown) << c.units << " " << c.text;
    }
    Cfg = {};
}

TEST_F(HodoVariantsTest, TheTraceMarksItsFirstPointAndColoursVerticalMotion) {
    SmallWinds(kWinds);
    VeltCalc(0);
    Words.MSG.clear();
    Hodo.PlotHodoDots = -1;
    Snd.WindWFlag = -1;
    Snd.VVEL.redim(Snd.WindLvl);
    for (long i = 1; i <= Snd.WindLvl; ++i) Snd.VVEL(i) = i % 2 ? 1.0f : -1.0f;  // up, down, up, down
    struct Case {
        double screenColour;
        long down;
    };
    for (const Case c : {Case{15, 1}, Case{0, 9}}) {
        Pgm.ScreenColor = c.screenColour;
        ReverseColors();
        screen.clearCalls();
        Panel();
        // Dots: 10 at the first point of the trace, 5 at the others.
        std::vector<double> radii;
        for (const std::string& call : test::CallsOf(screen, "Circle")) {
            double x = 0, y = 0, r = 0;
            if (std::sscanf(call.c_str(), "Circle %lf %lf r=%lf", &x, &y, &r) == 3 && (r == 10 || r == 5)) radii.push_back(r);
        }
        ASSERT_EQ(radii.size(), 4u) << c.screenColour;
        EXPECT_EQ(radii, (std::vector<double>{10, 5, 5, 5})) << c.screenColour;
        // Each segment takes the colour of the level it reaches: red rising, the down colour sinking.
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        auto joined = [&](long level, long colour) {
            const HodoXY p = HodoWindXY(Snd.DIR(level - 1), Snd.SPD(level - 1)), q = HodoWindXY(Snd.DIR(level), Snd.SPD(level));
            const long rec = static_cast<long>(std::stod(test::Rec(static_cast<double>(ResolveColor(colour)))));
            return std::any_of(lines.begin(), lines.end(), [&](const test::LineCall& l) {
                return l.colour == rec && std::fabs(l.x1 - p.x) < 0.5 && std::fabs(l.y1 - p.y) < 0.5 &&
                       std::fabs(l.x2 - q.x) < 0.5 && std::fabs(l.y2 - q.y) < 0.5;
            });
        };
        EXPECT_TRUE(joined(2, c.down)) << c.screenColour;
        EXPECT_TRUE(joined(3, 12)) << c.screenColour;
        EXPECT_TRUE(joined(4, c.down)) << c.screenColour;
    }
    Pgm.ScreenColor = 15;
    ReverseColors();
}

}  // namespace
}  // namespace velt
