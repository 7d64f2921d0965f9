// The Winter display on a recording surface: the precipitation-type chart's point, the
// thickness table's markers and unit, the thermogram's scales, bands and humidity curve, and
// the precipitation-potential dial.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/ThicknessTable.h"
#include "diagram/tests/DrawFixture.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/WinterPanels.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

using test::CallsOf;

// Colours as the recording surface writes them (six significant digits).
using test::Rec;

struct LineCall {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string colour;
    int width = 0;
    bool filled = false;
};
struct CircleCall {
    double x = 0, y = 0, r = 0, start = 0, end = 0;
    int fill = 0;
    std::string colour;
};

// The word after `key` in a recorded call.
std::string Field(const std::string& call, const std::string& key) {
    const auto at = call.find(" " + key);
    if (at == std::string::npos) return {};
    const auto from = at + 1 + key.size();
    return call.substr(from, call.find(' ', from) - from);
}

class WinterTest : public test::DrawTest {
protected:
    void SetUp() override {
        test::DrawTest::SetUp();
        Reset();
        Pgm.VICAPSmode = 0;
        Layout.DiagTop = 300;
        Layout.DiagBottom = 4500;
    }
    void TearDown() override {
        Reset();
        test::DrawTest::TearDown();
    }
    static void Reset() {
        Analysis = {};
        DisplayOpts = {};
        WeatherPanels = {};
        WinterPanels = {};
        ThicknessTable = {};
        Words = {};
        Modes = {};
    }

    // Six levels 1 km apart from a station at sea level, 1000 to 500 mb, each with its
    // temperature and a relative humidity of one half; the analysis has run.
    void Profile(std::vector<float> temps) {
        const long n = static_cast<long>(temps.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Snd.DPT.redim(n);
        Analysis.LvlHgt.redim(n);
        Analysis.RHpct.redim(n);
        for (long i = 1; i <= n; ++i) {
            Snd.PRS(i) = static_cast<float>(1100 - 100 * i);
            Snd.TMP(i) = temps[static_cast<std::size_t>(i - 1)];
            Snd.DPT(i) = Snd.TMP(i) - 10;
            Analysis.LvlHgt(i) = static_cast<int32_t>(std::lround((i - 1) * 1000 / 0.3048));
            Analysis.RHpct(i) = 0.5f;
        }
        Analysis.AllLvl = static_cast<int32_t>(n);
        Snd.ElevF = Snd.ElevM = 0;
        Snd.VELTNAME = "WINTER.RAW";
    }

    std::vector<LineCall> Lines(bool filledOnly = false) const {
        std::vector<LineCall> out;
        for (const std::string& c : CallsOf(screen, "Line")) {
            LineCall l;
            if (std::sscanf(c.c_str(), "Line %lf %lf %lf %lf", &l.x1, &l.y1, &l.x2, &l.y2) != 4) continue;
            l.colour = Field(c, "c=");
            l.width = std::atoi(Field(c, "w=").c_str());
            l.filled = c.find("FilledBox") != std::string::npos;
            if (!filledOnly || l.filled) out.push_back(l);
        }
        return out;
    }
    std::vector<CircleCall> Circles() const {
        std::vector<CircleCall> out;
        for (const std::string& c : CallsOf(screen, "Circle")) {
            CircleCall k;
            if (std::sscanf(c.c_str(), "Circle %lf %lf r=%lf", &k.x, &k.y, &k.r) != 3) continue;
            k.colour = Field(c, "c=");
            const std::string arc = Field(c, "arc=");
            const auto dots = arc.find("..");
            k.start = std::atof(arc.substr(0, dots).c_str());
            k.end = std::atof(arc.substr(dots + 2).c_str());
            k.fill = std::atoi(Field(c, "fill=").c_str());
            out.push_back(k);
        }
        return out;
    }
    // Where a text was printed; x -1 when it was not.
    std::pair<double, double> At(const std::string& text) const {
        for (const std::string& c : CallsOf(screen, "Print")) {
            const std::string head = "Print \"" + text + "\" at ";
            if (c.rfind(head, 0) != 0) continue;
            double x = 0, y = 0;
            std::sscanf(c.c_str() + head.size(), "%lf %lf", &x, &y);
            return {x, y};
        }
        return {-1, -1};
    }
    bool Printed(const std::string& text) const { return At(text).first != -1; }
    // The texts printed left of x and above y, in order.
    std::vector<std::string> TextsLeftOf(double x, double y) const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf(screen, "Print")) {
            const auto q = c.find("\" at ");
            double px = 0, py = 0;
            if (q == std::string::npos || std::sscanf(c.c_str() + q + 5, "%lf %lf", &px, &py) != 2) continue;
            if (px < x && py < y) out.push_back(c.substr(7, q - 7));
        }
        return out;
    }
    // The texts printed at x.
    std::vector<std::string> TextsAt(double x) const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf(screen, "Print")) {
            const auto q = c.find("\" at ");
            if (q == std::string::npos || std::atof(c.c_str() + q + 5) != x) continue;
            out.push_back(c.substr(7, q - 7));
        }
        return out;
    }
};

// ---- The precipitation-type chart ---------------------------------------------------------------

TEST_F(WinterTest, TheChartPlacesTheThicknessPairOrMovesItBesideTheEdge) {
    struct Case {
        long thick850700, thick1000850;
        double x, yFromBottom;  // y = B - yFromBottom; NAN: above the top (T - 46)
        int fill;               // 0 filled dot, 1 hollow circle
    };
    const double kAbove = NAN;
    const Case cases[] = {
        {1545, 1300, 775, 524.444, 0},
        {1505, 1300, 214, 524.444, 1},  // no gap on the left side
        {1582, 1300, 1330, 524.444, 0}, // within the radius of the right frame
        {1545, 1400, 775, kAbove, 1},
        {1642, 1418, 1346, kAbove, 1},  // both above the chart: the top right corner
        {0, 0, 214, -46, 1},            // no layers: outside the lower left corner
    };
    Snd.PresLvl = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thick850700);
        ThicknessTable.Thick850700 = c.thick850700;
        ThicknessTable.Thick1000850 = c.thick1000850;
        screen.clearCalls();
        PrecipTypeChart(2300, WinterColourSet(), false);
        const WinterRect& b = WinterPanels.PrecipBox;
        ASSERT_EQ(b.top, 2300);
        ASSERT_EQ(b.bottom, 3480);
        const auto dots = Circles();
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_NEAR(dots[0].x, c.x, 0.01);
        EXPECT_NEAR(dots[0].y, std::isnan(c.yFromBottom) ? b.top - 46 : b.bottom - c.yFromBottom, 0.01);
        EXPECT_EQ(dots[0].r, 36);
        EXPECT_EQ(dots[0].fill, c.fill);
        EXPECT_EQ(dots[0].colour, Rec(platform::RGB(255, 0, 0)));  // palette 12, light red, on white
    }
    // Two levels or fewer: no point.
    Snd.PresLvl = 2;
    screen.clearCalls();
    PrecipTypeChart(2300, WinterColourSet(), false);
    EXPECT_TRUE(Circles().empty());
    EXPECT_TRUE(Printed("Units: meters of thickness"));
    EXPECT_EQ(TextsLeftOf(250, 3480), (std::vector<std::string>{" 1260", " 1280", " 1300", " 1320", " 1340"}));
}

// ---- The Winter display ----------------------------------------------------------------------

TEST_F(WinterTest, TheTableShowsMetresMarksTheChartsRowsAndGivesTheUnitBack) {
    Profile({5, 2, -1, -4, -8, -12});
    Cfg.ThermoUnits_s = "F";
    Winter();
    EXPECT_EQ(Cfg.ThermoUnits_s, "F");
    const WinterRect& t = WinterPanels.TableBox;
    EXPECT_EQ(t.top, 300 + 3550);
    EXPECT_EQ(t.bottom, 4500);
    const auto marks = TextsAt(85);
    EXPECT_EQ(marks, (std::vector<std::string>{">", ">"}));
    EXPECT_EQ(At(">").second, t.top + 265);
    EXPECT_TRUE(Printed("Thickness Table"));
    // The rows read in metres (about 1500 m, some 4900 ft); the chart got the table's metres:
    // a 1000-850 mb layer of about 1500 m lies above the chart.
    EXPECT_NEAR(ThicknessTable.Thick850700, 1515, 10);
    const auto dots = Circles();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].y, WinterPanels.PrecipBox.top - 46);
    EXPECT_EQ(dots[0].fill, 1);
    EXPECT_EQ(WinterPanels.ThermoBox.top, 900);
    EXPECT_EQ(WinterPanels.PrecipBox.top, 2300);
}

TEST_F(WinterTest, TheUsersUnitComesBackWhenTheTableStepFails) {
    // A profile shorter than its level count fails inside the table; the failure's box has no
    // answer, so it travels out of the display.
    Profile({5, 2, -1});
    Snd.PresLvl = 6;
    Cfg.ThermoUnits_s = "F";
    WeatherPanels.FusionMode = -1;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    EXPECT_ANY_THROW(Winter("PrecipType"));
    EXPECT_EQ(Cfg.ThermoUnits_s, "F");
}

TEST_F(WinterTest, TheCustomViewWordsAreExact) {
    Profile({5, 2, -1, -4, -8, -12});
    WeatherPanels.FusionMode = -1;
    Winter("thermogram");
    EXPECT_TRUE(screen.calls().empty());
    Winter("Thermogram");
    EXPECT_EQ(WinterPanels.ThermoBox.top, 100);
    EXPECT_EQ(WinterPanels.PrecipBox.top, 0);
    EXPECT_FALSE(Printed("Thickness Table"));
    screen.clearCalls();
    Winter("PrecipType");
    EXPECT_EQ(WinterPanels.PrecipBox.top, 150);
    EXPECT_EQ(WinterPanels.TableBox.top, 300 + 3550);
    EXPECT_TRUE(Printed("Precip Type"));
    EXPECT_EQ(At("Precip Type").second, 150 + 70);
    // Outside the Custom View any word draws the whole display.
    WeatherPanels.FusionMode = 0;
    WinterPanels = {};
    Winter("Thermogram");
    EXPECT_EQ(WinterPanels.PrecipBox.top, 2300);
}

// ---- The thermogram ----------------------------------------------------------------------------

TEST_F(WinterTest, TheThermogramScalesFollowItsHeight) {
    Profile({5, 2, -1, -4, -8, -12});
    struct Case {
        int km;
        int leftTicks;
        std::vector<std::string> right;
    };
    const Case cases[] = {
        {4, 17, {" 0", " 2", " 4", " 6", " 8", " 10", " 12"}},
        {3, 13, {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}},
        {1, 5, {" 0", " 1", " 2", " 3"}},
        {0, 5, {" 0", " 1", " 2", " 3"}},  // drawn as the nearest height the prompt offers
        {12, 37, {" 0", " 2", " 4", " 6", " 8", " 10", " 12", " 14", " 16", " 18", " 20", " 22", " 24", " 26", " 28"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.km);
        DisplayOpts.ThermogramKm = static_cast<int16_t>(c.km);
        screen.clearCalls();
        Thermogram(900);
        int ticks = 0;
        for (const LineCall& l : Lines())
            if (l.x1 == 295 && (l.x2 == 245 || l.x2 == 265) && l.y1 == l.y2) ++ticks;
        EXPECT_EQ(ticks, c.leftTicks);
        EXPECT_EQ(TextsAt(960), c.right);
    }
    DisplayOpts.ThermogramKm = 4;
    screen.clearCalls();
    Thermogram(900);
    EXPECT_EQ(TextsLeftOf(295, 1900), (std::vector<std::string>{" 0", " 1", " 2", " 3", " 4"}));
}

TEST_F(WinterTest, TheBandsSplitAtTheZeroCrossingsWithZeroCountedWarm) {
    const std::string warm = Rec(platform::RGB(255, 140, 140)), cold = Rec(platform::RGB(140, 140, 255));
    struct Band {
        bool warm;
        double fromKm, toKm;
    };
    struct Case {
        const char* name;
        std::vector<float> temps;
        std::vector<Band> bands;
    };
    const Case cases[] = {
        // 0 deg C at the surface is warm: one warm band up to the crossing at 1.5 km.
        {"surface at zero", {0, 1, -1, -3, -5, -7}, {{true, 0, 1.5}, {false, 1.5, 4}}},
        {"no crossing", {-5, -6, -7, -8, -9, -10}, {{false, 0, 4}}},
        {"crossing above the top", {9, 7, 5, 3, 1, -1}, {{true, 0, 4}}},
        // A crossing between the last two levels below the top ends the list there.
        {"crossing at the end", {5, 4}, {{true, 0, 0.55558}}},
        {"one level", {5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile(c.temps);
        if (c.temps.size() == 2) Snd.TMP(2) = -4;
        screen.clearCalls();
        Thermogram(900);
        std::vector<LineCall> fills;
        for (const LineCall& l : Lines(true))
            if (l.colour == warm || l.colour == cold) fills.push_back(l);
        ASSERT_EQ(fills.size(), c.bands.size());
        for (std::size_t i = 0; i < fills.size(); ++i) {
            const Band& b = c.bands[i];
            EXPECT_EQ(fills[i].colour, b.warm ? warm : cold);
            EXPECT_EQ(fills[i].x1, b.warm ? 600 : 300);
            EXPECT_EQ(fills[i].x2, b.warm ? 900 : 600);
            EXPECT_NEAR(fills[i].y1, 1900 - b.toKm * 250, 0.1);
            EXPECT_NEAR(fills[i].y2, 1900 - b.fromKm * 250, 0.1);
        }
    }
}

TEST_F(WinterTest, TheHumidityCurveEndsOnTheTopEdge) {
    Profile({5, 2, -1, -4, -8, -12});
    Thermogram(900);
    std::vector<LineCall> inner;
    for (const LineCall& l : Lines())
        if (l.colour == Rec(0x008000) && !l.filled) inner.push_back(l);  // palette 2, green
    // Levels 1 to 4 and the point at 4 km, each drawn over a wider light-green line.
    ASSERT_EQ(inner.size(), 4u);
    EXPECT_NEAR(inner.back().y2, 900, 0.5);
    EXPECT_EQ(inner.back().x2, 600);
    EXPECT_EQ(inner.front().y1, 1900);
}

TEST_F(WinterTest, AHeightThatCannotBeFoundStopsTheCurveAndTheDisplayGoesOn) {
    Profile({5, 2, -1, -4, -8, -12});
    Analysis.AllLvl = 0;  // no heights to look up
    platform::ScriptedPrompts prompts;
    prompts.answer(platform::answer::OK);
    {
        platform::ScopedPrompts scope(prompts);
        Winter();
    }
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Thermogram RH problem.");
    EXPECT_EQ(prompts.asked()[0].title, "VELT error");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Exclamation);
    for (const LineCall& l : Lines()) EXPECT_NE(l.colour, Rec(0x008000)) << "a humidity line";
    // The panel is closed and the rest of the display drawn.
    EXPECT_TRUE(Printed("Thickness Table"));
    // Unattended, the text is kept for the run's log instead.
    Modes.BatchActive = -1;
    prompts.clear();
    {
        platform::ScopedPrompts scope(prompts);
        Winter();
    }
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, "Thermogram RH problem.");
    EXPECT_EQ(Words.ErrorFlag, -1);
}

// ---- The dial ----------------------------------------------------------------------------------

TEST_F(WinterTest, TheDialDrawsItsWedgesAndIntensityWord) {
    Pgm.VICAPSmode = -1;
    Profile({5, 2, -1, -4, -8, -12});
    constexpr double kDeg = 3.14159265358979 / 180;
    struct Wedge {
        double middle;  // degrees anticlockwise from the right, as the surface measures
        double width;
    };
    struct Case {
        const char* text;
        float idx, mix;
        std::vector<Wedge> wedges;
        const char* word;  // "" none
        std::string colour;
    };
    const std::string green = Rec(platform::RGB(170, 240, 190)), pale = Rec(platform::RGB(240, 235, 230));
    const Case cases[] = {
        {"-SN", 360, -999, {{89, 90}}, "LGT", green},
        {"+FZRA", 180, -999, {{269, 90}}, "HVY", green},
        {"RA -PL", 270, 0.5f, {{179, 56}, {359, 56}}, "MDT", green},
        {"PL -RA", 270, 0.8f, {{179, 88}, {359, 22}}, "MDT", green},
        {"RA -PL", 90, -999, {{359, 90}}, "MDT", green},
        {"FZRA -SN", 200, 0.4f, {{89, 66}, {269, 44}}, "MDT", green},
        {"SN -FZRA", 300, -999, {{149, 90}}, "MDT", green},  // no share: one wedge at its direction
        {"DZ", 90, -999, {{359, 90}}, "LGT", green},
        {"--SN", 0, -999, {{89, 90}}, "", pale},
        {"", -999, -999, {}, "", green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.mix));
        Analysis.PrecipTypeText = c.text;
        Analysis.PrecipTypeIdx = c.idx;
        Analysis.PrecipTypeMix = c.mix;
        screen.clearCalls();
        Winter();
        std::vector<CircleCall> wedges;
        for (const CircleCall& k : Circles())
            if (k.start != 0 || k.end != 0) wedges.push_back(k);
        ASSERT_EQ(wedges.size(), c.wedges.size());
        for (std::size_t i = 0; i < wedges.size(); ++i) {
            const double from = -wedges[i].start / kDeg, to = -wedges[i].end / kDeg;
            double span = to - from;
            if (span <= 0) span += 360;
            double middle = std::fmod(from + span / 2, 360);
            EXPECT_NEAR(span, c.wedges[i].width, 1e-3);
            EXPECT_NEAR(middle, c.wedges[i].middle, 1e-3);
            EXPECT_EQ(wedges[i].r, 450);
            EXPECT_EQ(wedges[i].colour, c.colour);
            EXPECT_LT(wedges[i].start, 0);
            EXPECT_LT(wedges[i].end, 0);
        }
        for (const char* w : {"LGT", "MDT", "HVY"}) EXPECT_EQ(Printed(w), std::string(w) == c.word) << w;
        if (std::string(c.text).rfind("--", 0) == 0)
            EXPECT_EQ(At("Precip Potential"), std::make_pair(480.0, 1520.0));
        else
            EXPECT_FALSE(Printed("Precip Potential"));
        for (const char* t : {"SN", "RA", "PL", "FZRA"}) EXPECT_TRUE(Printed(t)) << t;
    }
    // The scheme's display: the dial's box, the chart and thermogram lower down, no table.
    EXPECT_EQ(WinterPanels.DialBox.left, 100);
    EXPECT_EQ(WinterPanels.DialBox.bottom, 1600);
    EXPECT_EQ(WinterPanels.PrecipBox.top, 300 + 1700);
    EXPECT_EQ(WinterPanels.ThermoBox.top, 300 + 3400);
    EXPECT_EQ(WinterPanels.TableBox.top, 300 + 1700 + 1180 + 130);
    EXPECT_FALSE(Printed("Thickness Table"));
}

}  // namespace
}  // namespace velt
