// The multi-station forecast's limits strip on the recording surface: the legends, the marks
// of the layers without upwind soundings and of those past their data, and the notice that
// comes once after a forward step that leaves every layer marked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/UpwindForecast.h"
#include "diagram/ForecastLimits.h"
#include "diagram/tests/DrawFixture.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

std::string Colour(int code) { return " c=" + test::Rec(static_cast<double>(platform::QBColor(code))) + " "; }

class ForecastLimitsTest : public test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        Screen.ws = 1;
        Upwind = {};
        Layout.DiagLeft = 700;
        Layout.DiagWidth = 5000;
        Layout.DiagTop = 300;
        Layout.DiagHeight = 4000;
        Layout.DiagBottom = 4300;
        Layout.MBbase = 1050;
        Cfg.MBLimit = 100;
    }
    void TearDown() override {
        Upwind = {};
        DrawTest::TearDown();
    }
    // Layers 1..n; `upwind` the layers that have an upwind sounding, `past` those past their data.
    static void Layers(long n, const std::vector<long>& upwind, const std::vector<long>& past) {
        Upwind.NumLayers = static_cast<int16_t>(n);
        Upwind.LayerUpwind.assign(static_cast<std::size_t>(n) + 1, {});
        Upwind.LayerNoData.redim(n);
        for (long L : upwind) Upwind.LayerUpwind[static_cast<std::size_t>(L)] = {"72363 - AMA  "};
        for (long L : past) Upwind.LayerNoData(L) = 1;
    }
    // The filled boxes drawn on the strip (x from 5650 to 5700), after the clearing one.
    std::vector<std::string> StripMarks() const {
        std::vector<std::string> marks;
        for (const std::string& c : test::CallsOf(screen, "Line"))
            if (c.rfind("Line 5650 ", 0) == 0 && c.find("FilledBox") != std::string::npos) marks.push_back(c);
        if (!marks.empty()) marks.erase(marks.begin());
        return marks;
    }
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(ForecastLimitsTest, LayersAreMarkedByWhatTheirForecastLacks) {
    struct Case {
        const char* name;
        long layers;
        std::vector<long> upwind, past;
        std::vector<int> colours;  // of the marks, in drawing order
    };
    const std::vector<Case> cases{
        {"no layers: legends and the empty strip", 0, {}, {}, {}},
        {"one without upwind soundings, one past its data", 3, {2, 3}, {2}, {14, 13}},
        {"none marked", 2, {1, 2}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.clearCalls();
        Layers(c.layers, c.upwind, c.past);
        int16_t shown = 0;
        DrawForecastLimits(false, shown);
        const std::vector<std::string> marks = StripMarks();
        ASSERT_EQ(marks.size(), c.colours.size());
        for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_NE(marks[i].find(Colour(c.colours[i])), std::string::npos) << marks[i];
        const auto prints = test::CallsOf(screen, "Print");
        ASSERT_EQ(prints.size(), 2u);
        EXPECT_NE(prints[0].find("No available upwind data."), std::string::npos);
        EXPECT_NE(prints[1].find("Forecast data threshold exceeded."), std::string::npos);
        // The strip is outlined last.
        const std::string last = test::CallsOf(screen, "Line").back();
        EXPECT_EQ(last.rfind("Line 5650 300 5700 4300", 0), 0u) << last;
        EXPECT_NE(last.find(" Box "), std::string::npos) << last;
        EXPECT_EQ(shown, 0);
    }
    // A layer above the diagram top is squeezed against the frame.
    Cfg.MBLimit = 400;
    Layout.MBbase = 1050;
    screen.clearCalls();
    Layers(12, {}, {});
    int16_t shown = -1;
    DrawForecastLimits(false, shown);
    const std::string top = StripMarks().back();
    EXPECT_EQ(top.rfind("Line 5650 300 5700 300 ", 0), 0u) << top;
}

TEST_F(ForecastLimitsTest, TheMaxHourNoticeComesOnceAndOnlyAfterAStepUp) {
    Layers(2, {1}, {1});
    int16_t shown = 0;
    DrawForecastLimits(false, shown);  // every layer marked, but not after a forward step
    EXPECT_TRUE(prompts.asked().empty());
    prompts.answer(1);
    DrawForecastLimits(true, shown);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Max forecast hour reached");
    EXPECT_EQ(prompts.asked()[0].text, "Further forecasts will extend beyond available data.");
    EXPECT_EQ(shown, -1);
    DrawForecastLimits(true, shown);
    EXPECT_EQ(prompts.asked().size(), 1u);
}

}  // namespace
}  // namespace velt
