// The frontal side of the hodograph on a small sounding: the front pass of the panel and of the
// diagram's inset picking layers from a hand-filled front-layer table, the notice when no layer
// is found, and the panel's grid redraw in each of its situations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/SystemConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/HodoFrame.h"
#include "diagram/tests/HodographFixture.h"

namespace velt {
namespace {

using test::HodographTest;
using test::SmallWinds;

// One row of the front-layer table: interval class, bottom and top pressure, temperature
// gradient (deg C per nautical mile), warm advection.
struct FrontRow {
    double cls, bottom, top, gradient;
    bool warm;
};

void FillFrontTable(const std::vector<FrontRow>& rows) {
    FrontLayers.FrontLayerCount = static_cast<int16_t>(rows.size());
    FrontLayers.Rows.assign(rows.size() + 1, std::vector<double>(12, 0.0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<double>& r = FrontLayers.Rows[i + 1];
        r[0] = rows[i].cls;
        r[4] = rows[i].bottom;
        r[5] = rows[i].top;
        r[8] = rows[i].gradient;
        r[11] = rows[i].warm ? 1 : -1;
    }
}

// A class beyond the list's three and a gradient below the 0.04 minimum are never listed.
const std::vector<FrontRow> kTable = {
    {1, 850, 700, 0.05, true},   // row 1
    {4, 700, 600, 0.30, true},   // row 2: class 4
    {2, 700, 500, 0.01, false},  // row 3: too weak
    {2, 600, 400, 0.06, false},  // row 4
    {3, 500, 300, 0.20, true},   // row 5
};

class HodoFrontTest : public HodographTest {
protected:
    void SetUp() override {
        HodographTest::SetUp();
        SmallWinds({{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6500, 270, 35}});
        VeltCalc(0);
        Words.MSG.clear();
        FrontAnalysis.ManualHodoFront = [this] {
            ++analysed;
            analysedAt = Cfg.MBLimit;
            FillFrontTable(table);
        };
        FrontAnalysis.FrontShading = [this] { ++shaded; };
    }

    // The Frontal Analysis view's panel.
    void FrontPanel() {
        HodoView.HodoDisplay = -1;
        HodoView.HodoFrontMode = -1;
        Display.HodoView = -1;
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = Snd.WindLvl;
        HodoRedraw();
    }

    std::vector<int16_t> Listed() const {
        std::vector<int16_t> out;
        for (long k = 1; k <= HodoFront.FrontCandidateCount; ++k) out.push_back(HodoFront.FrontCandidates(k));
        return out;
    }

    std::vector<FrontRow> table = kTable;
    int analysed = 0, shaded = 0;
    double analysedAt = 0;
};

TEST_F(HodoFrontTest, ThePanelListsTheStrongLayersOfTheFirstThreeClassesAndTakesThePickedOne) {
    struct Case {
        int16_t invert;
        int16_t interval;
        const char* order;
        std::vector<int16_t> listed;
        int16_t pick;
        const char* kind;
        int16_t top, bottom;
        const char* firstCaption;
    };
    const Case cases[] = {
        {0, 2, "Lo/Hi", {1, 4, 5}, 2, "Cold", 400, 600, " 850/700 "},
        {0, 0, "Lo/Hi", {1, 4, 5}, 1, "Warm", 700, 850, " 850/700 "},  // no interval yet: class 1
        {-1, 3, "Hi/Lo", {5, 4, 1}, 1, "Warm", 300, 500, "300 / 500"},
        {-1, 2, "Lo/Hi", {5, 4, 1}, 2, "Cold", 400, 600, " 500/300 "},
    };
    for (const Case& c : cases) {
        HodoFront = {};
        Sys.HodoAnalInvert = c.invert;
        Sys.LoHiOrder_s = c.order;
        HodoFront.ThermalInterval = c.interval;
        analysed = shaded = 0;
        Layout.HodoShown = -1;
        screen.clearCalls();
        FrontPanel();
        EXPECT_EQ(analysed, 1) << c.interval;
        EXPECT_EQ(shaded, 1) << c.interval;
        EXPECT_EQ(Listed(), c.listed) << c.invert;
        EXPECT_EQ(HodoFront.FrontLayerPick, c.pick) << c.invert << " " << c.interval;
        EXPECT_EQ(HodoFront.FrontKind_s, c.kind) << c.invert << " " << c.interval;
        EXPECT_EQ(HodoFront.FrontPres1, c.top) << c.invert << " " << c.interval;
        EXPECT_EQ(HodoFront.FrontPres2, c.bottom) << c.invert << " " << c.interval;
        EXPECT_EQ(HodoFront.FrontsFound, 3);
        ASSERT_EQ(HodoFront.FrontButtonCaptions.size(), 3u);
        EXPECT_EQ(HodoFront.FrontButtonCaptions[0], c.firstCaption) << c.invert << " " << c.order;
        // The front view draws its panel to 250 mb at most and says nothing of missing fronts.
        EXPECT_EQ(Hodo.HodoMBLimit, 250);
        EXPECT_FALSE(test::Texts(screen).empty());
        for (const std::string& t : test::Texts(screen)) EXPECT_EQ(t.find("No Fronts Found"), std::string::npos);
    }
}

TEST_F(HodoFrontTest, ALongTableFillsTheListWithItsFirstRows) {
    table = {{1, 900, 850, 0.1, true}, {1, 850, 800, 0.1, true}, {2, 800, 700, 0.1, false},
             {3, 700, 600, 0.1, true}, {3, 600, 500, 0.1, false}};
    HodoFront.ThermalInterval = 3;
    FrontPanel();
    EXPECT_EQ(Listed(), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(HodoFront.FrontLayerPick, 0);
    // No picked layer: no pressures to show.
    EXPECT_EQ(HodoFront.FrontPres1, 0);
    EXPECT_EQ(HodoFront.FrontPres2, 0);
}

TEST_F(HodoFrontTest, WithoutFrontLayersThePanelSaysSoBelowTheHodograph) {
    table = {{1, 850, 700, 0.01, true}};  // too weak to be listed
    HodoFront.FrontPres1 = 300;
    HodoFront.FrontPres2 = 500;
    Layout.HodoShown = -1;
    FrontPanel();
    EXPECT_EQ(HodoFront.FrontsFound, 0);
    EXPECT_EQ(HodoFront.FrontPres1, 0);
    EXPECT_EQ(HodoFront.FrontPres2, 0);
    const std::vector<test::PrintCall> prints = test::PrintCalls(screen);
    const auto notice = std::find_if(prints.begin(), prints.end(),
                                     [](const test::PrintCall& p) { return p.text == "No Fronts Found"; });
    ASSERT_NE(notice, prints.end());
    EXPECT_EQ(notice->x, 100);
    EXPECT_EQ(notice->y, 3900);
    EXPECT_EQ(notice->colour, ResolveColor(4));
    EXPECT_NE(std::find_if(prints.begin(), prints.end(),
                           [](const test::PrintCall& p) { return p.text == "press F8 to adjust the frontal and"; }),
              prints.end());

    // Outside the hodograph views there is no notice, only the listing's text.
    Layout.HodoShown = 0;
    screen.clearCalls();
    FrontListing(0);
    EXPECT_TRUE(test::Texts(screen).empty());
    EXPECT_EQ(HodoFront.FrontText, "No front found.");
}

TEST_F(HodoFrontTest, TheInsetAnalysesUpToItsFrontalTopAndPutsTheWindsBack) {
    struct Case {
        int16_t autoPick;
        int16_t expectedPick;
    };
    for (const Case c : {Case{-1, 2}, Case{0, 7}}) {
        StandardLayout();
        Cfg.MBLimit = 100;
        Cfg.MBLimitSaved = 100;
        HodoFront.ThermalInterval = 2;
        HodoFront.FrontAutoPick = c.autoPick;
        HodoFront.FrontLayerPick = 7;  // the window's own pick
        HodoView.HodoFrontMode = -1;
        int restored = 0, prefront = 0;
        int16_t prefrontPick = -1;
        DiagramLayers.RestoreHodoWinds = [&] { ++restored; };
        FrontAnalysis.PreFront = [&](int16_t& pick) {
            ++prefront;
            prefrontPick = pick;
        };
        analysed = shaded = 0;
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.15;
        Screen.ws = 1;
        Display.HodoInsetFlag = -1;  // the diagram builder's first pass: the analysis alone
        HodoPlot("mini");
        Display.HodoInsetFlag = 0;
        // The sounding reaches 200 mb: the frontal layer ends at 250 mb.
        EXPECT_EQ(HodoFront.FrontTopMB, 250);
        EXPECT_EQ(analysed, 1);
        EXPECT_EQ(analysedAt, 250);
        EXPECT_EQ(Cfg.MBLimit, 100) << "the diagram's top is back";
        EXPECT_EQ(HodoFront.FrontLayerPick, c.expectedPick) << c.autoPick;
        EXPECT_EQ(prefront, 1);
        EXPECT_EQ(prefrontPick, c.expectedPick);
        EXPECT_EQ(restored, 1);
        EXPECT_EQ(HodoView.HodoFrontMode, 0);
        EXPECT_EQ(shaded, 0) << "the analysis pass shades nothing";
        EXPECT_EQ(HodoView.HodoAnalysisOnly, 0);
    }
}

TEST_F(HodoFrontTest, ThePanelGridFollowsItsSituation) {
    struct Case {
        const char* name;
        int16_t forecast, sequence, wide, fusion;
        bool anvil, outline, points;
    };
    const Case cases[] = {
        {"panel", 0, 0, 0, 0, true, true, true},
        {"forecast", -1, 0, 0, 0, false, false, false},
        {"sequence", 0, -1, 0, 0, false, false, false},
        {"wide inset", 0, 0, -1, 0, true, false, false},
        {"custom view", 0, 0, 0, -1, true, true, false},
    };
    for (const Case& c : cases) {
        HodoView = {};
        HodoWork = {};
        HodoGeo = {};
        HodoGeo.HodoOriginX = HodoGeo.HodoCenterX = 2000;
        HodoGeo.HodoOriginY = HodoGeo.HodoCenterY = 2000;
        HodoGeo.HodoRadius = 1000;
        HodoGeo.HodoMaxSpeed = 40;
        HodoGeo.HodoRingStep = 10;
        HodoGeo.HodoRingSpacing = 250;
        HodoGeo.HodoRingsLeft = HodoGeo.HodoRingsRight = HodoGeo.HodoRingsUp = HodoGeo.HodoRingsDown = 4;
        HodoGeo.HodoBoxLeft = 900;
        HodoGeo.HodoBoxRight = 3100;
        HodoGeo.HodoBoxTop = 900;
        HodoGeo.HodoBoxBottom = 3100;
        HodoView.HodoPanel = c.wide ? 0 : -1;
        HodoView.HodoDisplay = c.wide ? 0 : -1;
        HodoView.HodoWide = c.wide;
        HodoView.HodoSequenceMode = c.sequence;
        HodoView.FusionMode = c.fusion;
        Display.ForecastSounding = c.forecast;
        Hodo.HodoGridType = 1;
        // The anvil circles lie under the grid: two filled discs around the 9-11 km wind.
        Hodo.PlotAnvilCircles = -1;
        Analysis.SRWind911_s = "270/20";
        screen.clearCalls();
        HodoFrontRedraw();
        const std::vector<std::string> circles = test::CallsOf(screen, "Circle");
        const auto filled = std::count_if(circles.begin(), circles.end(), [](const std::string& c) {
            return c.find("fill=0") != std::string::npos;
        });
        EXPECT_EQ(filled == 2, c.anvil) << c.name;
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        const bool outline = std::any_of(lines.begin(), lines.end(), [](const test::LineCall& l) {
            return l.shape == "Box" && l.x1 == 900 && l.y1 == 900 && l.x2 == 3100 && l.y2 == 3100;
        });
        EXPECT_EQ(outline, c.outline) << c.name;
        // The cross-hair is drawn everywhere but in the forecast display and the sequence loop
        // (whose ring labels only settle the radius).
        EXPECT_EQ(lines.empty(), c.forecast != 0 || c.sequence != 0) << c.name;
        const bool points = HodoWork.HodoPointX.size() > 0;
        EXPECT_EQ(points, c.points) << c.name;
        if (points) {
            // 25 kt from 220 deg lies north-east of the origin.
            EXPECT_GT(HodoWork.HodoPointX(2), 2000) << c.name;
            EXPECT_LT(HodoWork.HodoPointY(2), 2000) << c.name;
        }
    }
}

}  // namespace
}  // namespace velt
