// The hazard scores of the Fire/AQ display and its gauges, the thermal gauge and the Tropical
// gauges, drawn on a recording surface in drawing units.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/ClassicIndices.h"
#include "core/DiagramLayout.h"
#include "core/settings/DisplayOptions.h"
#include "diagram/tests/DrawFixture.h"
#include "diagram/weather/HazardScores.h"
#include "diagram/weather/WeatherPanels.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

using test::CallsOf;

// The weights as the settings default them: 1 but the fire danger index and ventilation, 2.
void DefaultWeights() {
    auto& o = DisplayOpts;
    for (auto* w : {&o.FireWt, &o.DispersionWt, &o.OzoneWt, &o.WindWt, &o.TropicTornadoWt, &o.TropicSpoutWt,
                    &o.TropicFloodWt}) {
        // Bounds are 0 to 9, so the loop below fills ten weights, and the fixtures may address any
        // component in that range.
        w->redim(9);
        for (long i = 0; i <= 9; ++i) (*w)(i) = 1;
    }
    o.FireWt(1) = 2;
    o.DispersionWt(2) = 2;
    // The first tornado and flood weights are 2 as well. The 2 to 1 for the tornado decides the 50
    // % expected of its gauge; the flood gauge has a single value, so its weight does not change
    // the result.
    o.TropicTornadoWt(0) = 2;
    o.TropicFloodWt(0) = 2;
}

// A sounding of `levels` pressure and `winds` wind levels, the surface at `t` deg C with a
// wind of `speed` kt from `dir`.
void Sounding(int levels, int winds, float t = 15, float speed = 10, int16_t dir = 270) {
    Snd.PresLvl = static_cast<int16_t>(levels);
    Snd.WindLvl = static_cast<int16_t>(winds);
    // At least one element is kept even for 0 levels, because the surface values below are stored
    // at index 1 in any case. A test for missing data therefore relies on the counts PresLvl and
    // WindLvl, not on empty arrays.
    Snd.TMP.redim(std::max(levels, 1));
    Snd.SPD.redim(std::max(winds, 1));
    Snd.DIR.redim(std::max(winds, 1));
    Snd.TMP(1) = t;
    Snd.SPD(1) = speed;
    Snd.DIR(1) = dir;
}

// Runs the score functions without any drawing. Their input is the global sounding, analysis and
// options, so these are reset before and after a test, and a test may change them freely.
class HazardScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Snd = {};
        Analysis = {};
        DisplayOpts = {};
        // Must follow the reset of DisplayOpts, which would wipe the weights again.
        DefaultWeights();
        Sounding(10, 10);
    }
    void TearDown() override {
        Snd = {};
        Analysis = {};
        DisplayOpts = {};
    }
    // Only component `keep` of the index weighted.
    static void Only(vb::Array<int16_t>& w, long keep) {
        // With a single weight of 1 the weighted mean is that component's own mapped value, so a
        // test can check one map without the others.
        for (long i = 0; i <= 9; ++i) w(i) = i == keep ? 1 : 0;
    }
};

TEST_F(HazardScoreTest, ComponentMapsAndTheirBlends) {
    auto& a = Analysis;
    auto& o = DisplayOpts;
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<HazardResult()> score;
        float expected;
    };
    // The two ozone cases lie on either side of a break in the map: the larger value scores
    // slightly lower, 34.2105 against 34.4444. The ozone cases also set OzoneFlag to -1, the state
    // in which the sounding carries ozone data.
    const Case cases[] = {
        {"Chandler 60", [&] { Only(o.FireWt, 0), a.ChandlerIdx = 60; }, FireScore, 28},
        {"Chandler 100", [&] { Only(o.FireWt, 0), a.ChandlerIdx = 100; }, FireScore, 82.2222f},
        {"Chandler 150", [&] { Only(o.FireWt, 0), a.ChandlerIdx = 150; }, FireScore, 100},
        {"ventilation 150", [&] { Only(o.DispersionWt, 2), a.VentIndexVal = 150; }, PollutionScore, 91.6667f},
        {"calm surface wind", [&] { Only(o.DispersionWt, 1), Snd.SPD(1) = 0; }, PollutionScore, 100},
        {"cap strength 3", [&] { Only(o.DispersionWt, 0), a.CAPval = 3; }, PollutionScore, 58.3333f},
        {"surface ozone 0.075", [&] { Only(o.OzoneWt, 0), Snd.OzoneFlag = -1, a.OzoneSfc = 0.075f; }, OzoneScore, 34.4444f},
        {"surface ozone 0.076", [&] { Only(o.OzoneWt, 0), Snd.OzoneFlag = -1, a.OzoneSfc = 0.076f; }, OzoneScore, 34.2105f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for every case, so that neither the weights nor the input of the case before
        // it leak into this one.
        SetUp();
        c.set();
        EXPECT_NEAR(c.score().Score, c.expected, 0.001);
    }
    SetUp();
    Only(o.OzoneWt, 0);
    Snd.OzoneFlag = -1;
    a.OzoneSfc = 0.075f;
    EXPECT_EQ(OzoneScore().Category, "Unhealthy for S.G.");
}

TEST_F(HazardScoreTest, FireDangerIsTheWeightedMeanWithItsCategoryAndMarker) {
    auto& a = Analysis;
    a.ChandlerIdx = 60;      // 28
    a.FireDangerIdx = 50;    // weight 2
    a.HainesIndex = 4;       // 60
    a.Haines_s = "Low";
    a.FireWeatherIdx = 40;
    HazardResult r = FireScore();
    // (28 + 2 * 50 + 60 + 40) / 5 = 45.6. The marker offset is ten units per percent, hence 456.
    EXPECT_NEAR(r.Score, 45.6, 1e-4);
    EXPECT_EQ(r.WeightSum, 5);
    EXPECT_EQ(r.Category, "High");
    EXPECT_EQ(r.MarkerOffset, 456);
    // Without winds only the Chandler and Haines components count.
    Snd.WindLvl = 0;
    r = FireScore();
    // The fire danger index (weight 2) and the fire weather index (weight 1) drop out of the sum
    // as well as out of the score: (28 + 60) / 2 = 44.
    EXPECT_EQ(r.WeightSum, 2);
    EXPECT_NEAR(r.Score, 44, 1e-4);
    // Category bounds: 20 is still "Low".
    Sounding(10, 10);
    // With component 1 alone weighted, the score equals FireDangerIdx, so the bound can be tested
    // directly. The wind levels had to be restored first, since this component is dropped without
    // them.
    for (auto [value, word] : {std::pair{20.0f, "Low"}, {20.01f, "Moderate"}}) {
        Only(DisplayOpts.FireWt, 1);
        a.FireDangerIdx = value;
        EXPECT_EQ(FireScore().Category, word) << value;
    }
    // No component with data: no score and no category.
    Analysis = {};
    Snd.PresLvl = 0;
    r = FireScore();
    // Component 1 is still the one weighted, from the loop above, so a sum of 0 shows that it was
    // left out for lack of data.
    EXPECT_EQ(r.WeightSum, 0);
    EXPECT_EQ(r.Category, "No data");
}

TEST_F(HazardScoreTest, TheDustThreatFiltersTheSurfaceWindByItsSector) {
    struct Case {
        const char* range;
        double d;
        bool passes;
    };
    // A range is a start and a width, clockwise, with both ends inside: "300+120" runs from 300
    // through north to 60, so 60 passes while 61 and 299 do not. "--" sets no limit.
    for (const Case& c : {Case{"200+90", 250, true}, Case{"200+90", 300, false}, Case{"300+120", 300, true},
                          Case{"300+120", 360, true}, Case{"300+120", 60, true}, Case{"300+120", 61, false},
                          Case{"300+120", 299, false}, Case{"0+360", 123, true}, Case{"--", 5, true}}) {
        EXPECT_EQ(DirectionPasses(c.range, c.d), c.passes) << c.range << " " << c.d;
    }
    // 30 kt outside the sector, shear 15 kt, stability -15 K: 0, 50 and 0.
    auto& a = Analysis;
    DisplayOpts.WindDirRange = "200+90";
    // The sector is 200 to 290, so a wind from 300 scores 0 yet keeps its weight. The shear is LLJ
    // less the surface speed, 45 - 30 = 15. The mean is (0 + 50 + 0) / 3 = 16.6667.
    Sounding(10, 10, 15, 30, 300);
    a.LLJ = 45;
    a.LLstab = -15;
    const HazardResult r = DustScore();
    EXPECT_EQ(r.WeightSum, 3);
    EXPECT_NEAR(r.Score, 16.6667, 1e-3);
    EXPECT_EQ(r.Category, "Low");
    // Without winds only the stability counts.
    Snd.WindLvl = 0;
    EXPECT_EQ(DustScore().WeightSum, 1);
    // There are still no wind levels, so CAPval is the one pollution component that can count:
    // -999 marks it missing and leaves a sum of 0, a real value brings the sum to 1.
    a.CAPval = -999;
    EXPECT_EQ(PollutionScore().WeightSum, 0);
    a.CAPval = 3;
    EXPECT_EQ(PollutionScore().WeightSum, 1);
}

// ---- The gauges ------------------------------------------------------------------------------

class GaugeTest : public test::DrawTest {
protected:
    void SetUp() override {
        // The base fixture goes first here and last in TearDown. Resetting WeatherPanels puts
        // FusionMode back to 0, so a test starts in the full display and must set -1 itself for
        // the Custom View.
        test::DrawTest::SetUp();
        Analysis = {};
        DisplayOpts = {};
        WeatherPanels = {};
        DefaultWeights();
        Sounding(10, 10, 15);
    }
    void TearDown() override {
        Analysis = {};
        DisplayOpts = {};
        WeatherPanels = {};
        test::DrawTest::TearDown();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        // A recorded call starts with Print, a space and a quote, seven characters, and the text
        // ends at the quote before "at".
        for (const std::string& c : CallsOf(screen, "Print")) out.push_back(c.substr(7, c.find("\" at") - 7));
        return out;
    }
    bool Printed(const std::string& text) const {
        // Compares whole texts, so "Fire Danger" does not match a title marked as "Fire Danger *".
        const auto t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // The vertical markers of pen width `width`: their x.
    std::vector<double> Markers(int width) const {
        std::vector<double> xs;
        // The spaces around the width keep 7 from matching 70. Boxes and slanted or horizontal
        // lines are skipped, and the result keeps the drawing order. Markers differ by pen: 7 for
        // hazard and tropical gauges, 5 for fog, 3 for the thermal gauge.
        const std::string w = " w=" + std::to_string(width) + " ";
        for (const std::string& c : CallsOf(screen, "Line")) {
            if (c.find(w) == std::string::npos || c.find("Box") != std::string::npos) continue;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (std::sscanf(c.c_str(), "Line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && x1 == x2) xs.push_back(x1);
        }
        return xs;
    }
};

TEST_F(GaugeTest, TheFireColumnPlacesItsGaugesAndMarksPartialData) {
    Snd.OzoneFlag = -1;
    FireAQ();
    // A reference to the array itself, so the later checks see the tops written by the following
    // FireAQ calls.
    const auto& top = WeatherPanels.FireSlots.PanelTop;
    EXPECT_EQ(std::vector<int>(top, top + 6), (std::vector<int>{800, 1400, 2000, 2600, 3200, 3800}));
    // Without ozone data the column closes up: the ozone slot holds 0 and fog moves up to 2600,
    // the thermal gauge to 3200. Two wind levels are few enough to mark the titles, and 25 deg C
    // at the surface selects the heat-stress gauge.
    Snd.OzoneFlag = 0;
    Sounding(10, 2, 25);
    Analysis.THI = 30;
    screen.clearCalls();
    FireAQ();
    EXPECT_EQ(std::vector<int>(top, top + 6), (std::vector<int>{800, 1400, 2000, 0, 2600, 3200}));
    for (const char* t : {"Fire Danger *", "Dust Storm Threat *", "Pollution Potential *", "Radiation Fog *", "Heat Stress",
                          "Fatigue possible", "* Indices are partially complete.",
                          "  Limited wind data avaialble for analysis."})
        EXPECT_TRUE(Printed(t)) << t;
    // In the Custom View one gauge stands at 150 and no title is marked.
    WeatherPanels.FusionMode = -1;
    screen.clearCalls();
    FireAQ("Pollution");
    EXPECT_EQ(std::vector<int>(top, top + 6), (std::vector<int>{0, 0, 150, 0, 0, 0}));
    EXPECT_TRUE(Printed("Pollution Potential"));
    EXPECT_FALSE(Printed("Fire Danger"));
    screen.clearCalls();
    // Asked for by name, the ozone gauge says that it has no data, where the full column leaves it
    // out.
    FireAQ("Ozone");
    EXPECT_TRUE(Printed("No ozone data"));
}

TEST_F(GaugeTest, MarkersStandAtTheIndexAndTheFogProbabilities) {
    WeatherPanels.FusionMode = -1;
    // The index alone carries weight, so 50 becomes the score and the marker stands at 100 + 500 =
    // 600.
    for (long i = 0; i <= 9; ++i) DisplayOpts.FireWt(i) = i == 1 ? 1 : 0;
    Analysis.FireDangerIdx = 50;
    FireAQ("Fire");
    EXPECT_EQ(Markers(7), std::vector<double>{600});
    EXPECT_TRUE(Printed("High"));
    // Fog 30 % and 80 %: the radiation marker above the middle line, the advection one below.
    Analysis.FogRadiat = 30;
    Analysis.FogAdvect = 80;
    screen.clearCalls();
    FireAQ("Fog");
    // 30 % is 100 + 300 and 80 % is 100 + 800; the radiation marker is drawn first.
    EXPECT_EQ(Markers(5), (std::vector<double>{400, 900}));
    EXPECT_TRUE(Printed("Advection Fog"));
    // A missing index: "No data" and no marker.
    Analysis.FireDangerIdx = -999;
    // The missing index was the one weighted component, so the weight sum is 0 and the gauge has
    // nothing to mark.
    screen.clearCalls();
    FireAQ("Fire");
    EXPECT_TRUE(Markers(7).empty());
    EXPECT_TRUE(Printed("No data"));
}

TEST_F(GaugeTest, TheThermalGaugeByTheSurfaceTemperature) {
    WeatherPanels.FusionMode = -1;
    struct Case {
        float surface, chill, thi;
        const char* unit;
        std::vector<std::string> texts;
        double marker;  // -1: no marker
    };
    // The degree sign and the unit letter are separate literals because C and F are hexadecimal
    // digits and would be read as part of the escape. A chill of -10 on the scale from -80 to 0
    // lies 70/80 along the bar: 100 + 875 = 975. The unit F changes the text to 14 but not the
    // marker. A THI of 65 is held at the scale's end, 60, and so stands at 1100.
    const Case cases[] = {
        {10, -10, -999, "C", {"Wind Chill", "-10 \xB0" "C", "-80", "0", "Frostbite time: 5 minutes or less"}, 975},
        {10, -10, -999, "F", {"14 \xB0" "F"}, 975},
        {10, 5, -999, "C", {"-70", "+10", "+20", "+40"}, -1},
        {10.5f, -999, -999, "C", {"Mild surface temperature"}, -1},
        {20, -999, 65, "C", {"Heat Stress", "60 \xB0" "C", "Heat stroke imminent", "+20", "+60", "140"}, 1100},
        {25, -999, 30, "C", {"Fatigue possible"}, -1},
        {25, -999, 35, "C", {"Heat exhaustion possible"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surface);
        Sounding(10, 10, c.surface);
        Analysis.WindChill = c.chill;
        Analysis.THI = c.thi;
        Analysis.FrostbiteTime = 5;
        DisplayOpts.FireAQUnit = c.unit;
        screen.clearCalls();
        FireAQ("Air");
        for (const std::string& t : c.texts) EXPECT_TRUE(Printed(t)) << t;
        // A marker of -1 skips the position check for that case.
        if (c.marker >= 0) {
            EXPECT_EQ(Markers(3), std::vector<double>{c.marker});
        }
    }
    // Between 10 and 20 the full display draws nothing but the blanking.
    WeatherPanels.FusionMode = 0;
    // At 15 deg C neither wind chill nor heat stress applies. In the Custom View such a
    // temperature gets the "Mild surface temperature" text instead.
    Sounding(10, 10, 15);
    screen.clearCalls();
    ThermalGauge(1, 800, "", "C");
    EXPECT_TRUE(Texts().empty());
    // Under the Severe display: top 3700, its bar 3900 to 3975.
    Sounding(10, 10, 25);
    Analysis.THI = 30;
    screen.clearCalls();
    FireAQ("HeatStress");
    EXPECT_EQ(WeatherPanels.FireSlots.PanelTop[kThermalGauge], 3700);
    // The whole coordinate string is the prefix searched for, so this finds the bar itself, 200
    // units below the gauge's top.
    EXPECT_FALSE(CallsOf(screen, "Line 100 3900 1100 3975").empty());
}

TEST_F(GaugeTest, TropicalGaugesBlendTheirTwoValues) {
    auto& a = Analysis;
    a.TornadoTC = 40;
    a.TCTPunc = 70;
    a.WSpout1Pct = 30;
    a.WSpout3 = -999;
    a.FloodIdx = 35;
    TropicalWx();
    for (const char* t : {"TC Tornado", "Waterspout", "Flooding", "50 %", "15 %", "35 %"}) EXPECT_TRUE(Printed(t)) << t;
    // Tornado: (2 * 40 + 70) / 3 = 50. Waterspout: the missing second value counts as 0 with its
    // weight kept, (30 + 0) / 2 = 15. Flooding has one value, 35. At ten units per percent from x
    // 100 these give 600, 250 and 450.
    EXPECT_EQ(Markers(7), (std::vector<double>{600, 250, 450}));
    const auto& top = WeatherPanels.TropicSlots.PanelTop;
    EXPECT_EQ(std::vector<int>(top, top + 5), (std::vector<int>{800, 1400, 2000, 2600, 3200}));
    // No weight: 0 % and no marker; too few levels: the titles are marked.
    DisplayOpts.TropicFloodWt(0) = 0;
    Sounding(1, 10);
    screen.clearCalls();
    TropicalWx();
    EXPECT_TRUE(Printed("Flooding *"));
    EXPECT_TRUE(Printed("0 %"));
    // The tornado and waterspout markers remain; the flood gauge lost its marker with its weight.
    EXPECT_EQ(Markers(7).size(), 2u);
    // Below the gauges the thunderstorm category panel at 2700 and the heat-stress gauge.
    EXPECT_EQ(WeatherPanels.CategoryBox.top, 2700);
    EXPECT_TRUE(Printed("Thunderstorm Category"));
    EXPECT_EQ(WeatherPanels.FireSlots.PanelTop[kThermalGauge], 3700);
}

// ---- The Severe panels -----------------------------------------------------------------------

class SevereTest : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        Layout.DiagTop = 500;
        // A sounding name has to be present: with an empty one the category panel shows its metric
        // as "--".
        Snd.VELTNAME = "oun.txt";
    }
    void TearDown() override {
        // The hook is global, so one installed by a test would otherwise still run in the tests
        // after it.
        SevereChecklist.LoadWeather = nullptr;
        GaugeTest::TearDown();
    }
    // The circles drawn: x, y, radius and the fill style (0 filled, 1 hollow).
    struct Mark {
        double x, y, r;
        int fill;
        // Centres are compared with a tolerance because the expected ones include rounded thirds
        // such as 333.333. Radius and fill are exact, as they tell a plotted dot from an
        // out-of-range circle.
        bool operator==(const Mark& o) const {
            return std::abs(x - o.x) < 0.01 && std::abs(y - o.y) < 0.01 && r == o.r && fill == o.fill;
        }
    };
    std::vector<Mark> Marks() const {
        std::vector<Mark> out;
        for (const std::string& c : CallsOf(screen, "Circle")) {
            Mark m{};
            if (std::sscanf(c.c_str(), "Circle %lf %lf r=%lf", &m.x, &m.y, &m.r) != 3) continue;
            m.fill = c.find("fill=1/") != std::string::npos ? 1 : 0;
            out.push_back(m);
        }
        return out;
    }
    // Draws the hail panel alone for one pair of values and returns its circles. The recorded
    // calls are cleared first, so that checks can follow each other within one test.
    std::vector<Mark> HailDot(float frzg, float ratio) {
        Analysis.FrzgPrs = frzg;
        Analysis.CloudDepthRatio = ratio;
        WeatherPanels.FusionMode = -1;
        screen.clearCalls();
        SvrWx("Hail");
        return Marks();
    }
};

TEST_F(SevereTest, TheHailDotAndItsOutOfRangeCircles) {
    const double L = 250, R = 1300, T = 50, B = 850;
    // 600 lies 60 of 150 units along the axis, which therefore runs from 540 to 690. A pressure
    // below it, 520, is held at the left edge as a solid dot, while 725 gets a hollow circle 25
    // units beyond the right edge. For the ratio, 0.6 is still a solid dot on the top edge; 0.61
    // and 0.04 become hollow circles above and below the frame.
    EXPECT_EQ(HailDot(520, 0.3f), (std::vector<Mark>{{L, B - 333.333, 36, 0}}));
    EXPECT_EQ(HailDot(600, 0.6f), (std::vector<Mark>{{L + 60 * 1050 / 150.0, T, 36, 0}}));
    EXPECT_EQ(HailDot(600, 0.04f), (std::vector<Mark>{{L + 420, B + 25, 30, 1}}));
    EXPECT_EQ(HailDot(600, 0.61f), (std::vector<Mark>{{L + 420, T - 25, 30, 1}}));
    EXPECT_EQ(HailDot(725, 0.3f), (std::vector<Mark>{{R + 25, B - 333.333, 30, 1}}));
    // In the Custom View the word draws that panel alone, and a word it does not know nothing.
    EXPECT_EQ(WeatherPanels.HailBox.top, 50);
    EXPECT_FALSE(Printed("Thunderstorm Category"));
    screen.clearCalls();
    SvrWx("Storm");
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(SevereTest, TheCategoryBarsShareThreeHundredUnitsAndTheMetricShowsOnlyWithTotals) {
    // Stands in for the loading step: it checks the word waiting in Words.MSG, supplies the totals
    // and clears the word.
    SevereChecklist.LoadWeather = [] {
        EXPECT_EQ(Words.MSG, "VORTEX");
        Analysis.SvrWeakTotal = 2;
        Analysis.SvrModerateTotal = 6;
        Analysis.SvrStrongTotal = 2;
        Analysis.VPM = 20;
        Words.MSG.clear();
    };
    WeatherPanels.FusionMode = -1;
    SvrWx("Category");
    const double yb = 50 + 600 - 200;
    std::vector<double> heights;
    for (const std::string& c : CallsOf(screen, "Line")) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Picks out the bars among the filled boxes by their common base, yb, and their width of
        // 250.
        if (c.find("FilledBox") != std::string::npos && std::sscanf(c.c_str(), "Line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 &&
            y2 == yb && x2 - x1 == 250)
            heights.push_back(y2 - y1);
    }
    // The totals 2, 6 and 2 sum to 10 and share 300 units: 60, 180 and 60.
    EXPECT_EQ(heights, (std::vector<double>{60, 180, 60}));
    EXPECT_TRUE(Printed("RPM = 20%"));
    // No metric for totals in no category, nor without a sounding: "--", and no bars.
    for (auto set : {std::function<void()>([] { Analysis.VPM = -999; }), std::function<void()>([] { Snd.VELTNAME.clear(); })}) {
        // The replacement hook reports empty totals and a missing VPM, so the first pass tests a
        // sounding without categories; the second also takes the sounding's name away.
        SevereChecklist.LoadWeather = [] {
            Analysis.SvrWeakTotal = Analysis.SvrModerateTotal = Analysis.SvrStrongTotal = 0;
            Analysis.VPM = -999;
            Words.MSG.clear();
        };
        set();
        screen.clearCalls();
        SvrWx("Category");
        EXPECT_TRUE(Printed("RPM = --%"));
    }
}

TEST_F(SevereTest, TheWholeDisplayAndTheStormCategoryWord) {
    SvrWx();
    // These tops hold for the DiagTop of 500 set by the fixture. From top to bottom the order is
    // hail, storm character, dry microburst, category.
    EXPECT_EQ(WeatherPanels.HailBox.top, 900);
    EXPECT_EQ(WeatherPanels.CategoryBox.top, 4500);
    EXPECT_EQ(WeatherPanels.CharacterBox.top, 2025);
    EXPECT_EQ(WeatherPanels.MicroBox.top, 3300);
    for (const char* t : {"NO HAIL", "Thunderstorm Category", "Storm Character", "Supercells", "Dry Microburst Potential"})
        EXPECT_TRUE(Printed(t)) << t;
    screen.clearCalls();
    // A warm surface and a THI are needed for the heat-stress gauge that follows the category
    // panel under this word.
    Sounding(10, 10, 25);
    Analysis.THI = 30;
    SvrWx("StormCat");
    EXPECT_EQ(WeatherPanels.CategoryBox.top, 2700);
    EXPECT_FALSE(Printed("NO HAIL"));
    EXPECT_FALSE(Printed("Storm Character"));
    EXPECT_TRUE(Printed("Heat Stress"));
}

TEST_F(SevereTest, TheStormCharacterAndDryMicroburstDots) {
    WeatherPanels.FusionMode = -1;
    // No winds: the shear counts as 0; CAPE above 5000 is drawn at 5000, on the top edge.
    Sounding(10, 0);
    Analysis.CAPEplus = 6000;
    SvrWx("Character");
    // Zero shear is the left edge, x 270. Too large a CAPE is held at the top edge, whereas a
    // negative one is dropped.
    EXPECT_EQ(Marks(), (std::vector<Mark>{{270, 50, 36, 0}}));
    // A negative CAPE is outside the frame: no mark.
    Analysis.CAPEplus = -10;
    screen.clearCalls();
    SvrWx("Character");
    EXPECT_TRUE(Marks().empty());
    // Dry microburst: ULII 12 with a 10 deg depression on the right edge; 35 on the top edge.
    Sounding(10, 10);
    // Sounding does not size PRS, so it is done here. Index 10 is the top level, matching the
    // level count of 10.
    Snd.PRS.redim(10);
    Snd.PRS(10) = 300;
    Analysis.ULIIidx = 12;
    Analysis.T700 = 5;
    Analysis.Td700 = -5;
    screen.clearCalls();
    SvrWx("DryMicro");
    // The depression is 5 - (-5) = 10 deg on a scale of 30 deg over 1000 units, up from the base
    // at 1050. A depression of 35 is held at 30, which gives y 50.
    EXPECT_EQ(Marks(), (std::vector<Mark>{{1280, 1050 - 10 * 1000 / 30.0, 36, 0}}));
    Analysis.Td700 = -30;
    screen.clearCalls();
    SvrWx("DryMicro");
    EXPECT_EQ(Marks(), (std::vector<Mark>{{1280, 50, 36, 0}}));
    // A sounding that stops at 750 mb: no dot.
    Snd.PRS(10) = 750;
    screen.clearCalls();
    SvrWx("DryMicro");
    EXPECT_TRUE(Marks().empty());
}

}  // namespace
}  // namespace velt
