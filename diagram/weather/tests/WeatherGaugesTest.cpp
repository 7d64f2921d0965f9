// The hazard scores of the Fire/AQ display and its gauges, the thermal gauge and the Tropical
// gauges, drawn on a recording surface in drawing units.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
        w->redim(9);
        for (long i = 0; i <= 9; ++i) (*w)(i) = 1;
    }
    o.FireWt(1) = 2;
    o.DispersionWt(2) = 2;
    o.TropicTornadoWt(0) = 2;
    o.TropicFloodWt(0) = 2;
}

// A sounding of `levels` pressure and `winds` wind levels, the surface at `t` deg C with a
// wind of `speed` kt from `dir`.
void Sounding(int levels, int winds, float t = 15, float speed = 10, int16_t dir = 270) {
    Snd.PresLvl = static_cast<int16_t>(levels);
    Snd.WindLvl = static_cast<int16_t>(winds);
    Snd.TMP.redim(std::max(levels, 1));
    Snd.SPD.redim(std::max(winds, 1));
    Snd.DIR.redim(std::max(winds, 1));
    Snd.TMP(1) = t;
    Snd.SPD(1) = speed;
    Snd.DIR(1) = dir;
}

class HazardScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Snd = {};
        Analysis = {};
        DisplayOpts = {};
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
    EXPECT_NEAR(r.Score, 45.6, 1e-4);
    EXPECT_EQ(r.WeightSum, 5);
    EXPECT_EQ(r.Category, "High");
    EXPECT_EQ(r.MarkerOffset, 456);
    // Without winds only the Chandler and Haines components count.
    Snd.WindLvl = 0;
    r = FireScore();
    EXPECT_EQ(r.WeightSum, 2);
    EXPECT_NEAR(r.Score, 44, 1e-4);
    // Category bounds: 20 is still "Low".
    Sounding(10, 10);
    for (auto [value, word] : {std::pair{20.0f, "Low"}, {20.01f, "Moderate"}}) {
        Only(DisplayOpts.FireWt, 1);
        a.FireDangerIdx = value;
        EXPECT_EQ(FireScore().Category, word) << value;
    }
    // No component with data: no score and no category.
    Analysis = {};
    Snd.PresLvl = 0;
    r = FireScore();
    EXPECT_EQ(r.WeightSum, 0);
    EXPECT_EQ(r.Category, "No data");
}

TEST_F(HazardScoreTest, TheDustThreatFiltersTheSurfaceWindByItsSector) {
    struct Case {
        const char* range;
        double d;
        bool passes;
    };
    for (const Case& c : {Case{"200+90", 250, true}, Case{"200+90", 300, false}, Case{"300+120", 300, true},
                          Case{"300+120", 360, true}, Case{"300+120", 60, true}, Case{"300+120", 61, false},
                          Case{"300+120", 299, false}, Case{"0+360", 123, true}, Case{"--", 5, true}}) {
        EXPECT_EQ(DirectionPasses(c.range, c.d), c.passes) << c.range << " " << c.d;
    }
    // 30 kt outside the sector, shear 15 kt, stability -15 K: 0, 50 and 0.
    auto& a = Analysis;
    DisplayOpts.WindDirRange = "200+90";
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
    a.CAPval = -999;
    EXPECT_EQ(PollutionScore().WeightSum, 0);
    a.CAPval = 3;
    EXPECT_EQ(PollutionScore().WeightSum, 1);
}

// ---- The gauges ------------------------------------------------------------------------------

class GaugeTest : public test::DrawTest {
protected:
    void SetUp() override {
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
        for (const std::string& c : CallsOf(screen, "Print")) out.push_back(c.substr(7, c.find("\" at") - 7));
        return out;
    }
    bool Printed(const std::string& text) const {
        const auto t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // The vertical markers of pen width `width`: their x.
    std::vector<double> Markers(int width) const {
        std::vector<double> xs;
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
    const auto& top = WeatherPanels.FireSlots.PanelTop;
    EXPECT_EQ(std::vector<int>(top, top + 6), (std::vector<int>{800, 1400, 2000, 2600, 3200, 3800}));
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
    FireAQ("Ozone");
    EXPECT_TRUE(Printed("No ozone data"));
}

TEST_F(GaugeTest, MarkersStandAtTheIndexAndTheFogProbabilities) {
    WeatherPanels.FusionMode = -1;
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
    EXPECT_EQ(Markers(5), (std::vector<double>{400, 900}));
    EXPECT_TRUE(Printed("Advection Fog"));
    // A missing index: "No data" and no marker.
    Analysis.FireDangerIdx = -999;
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
        if (c.marker >= 0) EXPECT_EQ(Markers(3), std::vector<double>{c.marker});
    }
    // Between 10 and 20 the full display draws nothing but the blanking.
    WeatherPanels.FusionMode = 0;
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
    EXPECT_FALSE(CallsOf(screen, "Line 100 3900 1100 3975").empty());
}

TEST_F(GaugeTest, TropicalGaugesBlendTheirTwoValues) {
    WeatherLinks.SvrWx = [](const std::string& word) { EXPECT_EQ(word, "StormCat"); };
    auto& a = Analysis;
    a.TornadoTC = 40;
    a.TCTPunc = 70;
    a.WSpout1Pct = 30;
    a.WSpout3 = -999;
    a.FloodIdx = 35;
    TropicalWx();
    for (const char* t : {"TC Tornado", "Waterspout", "Flooding", "50 %", "15 %", "35 %"}) EXPECT_TRUE(Printed(t)) << t;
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
    EXPECT_EQ(Markers(7).size(), 2u);
    WeatherLinks.SvrWx = nullptr;
}

}  // namespace
}  // namespace velt
