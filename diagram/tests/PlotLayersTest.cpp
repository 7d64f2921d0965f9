// The plot layers the diagram build draws itself: the ranges fitted to the sounding and the
// traces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Vb.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"

namespace velt {
namespace {

class PlotLayersTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
    }
};

TEST_F(PlotLayersTest, TheTopPressureIsTheSoundingsTopRoundedToAPlottingValue) {
    struct Case {
        float top;
        float expected;
    };
    for (const Case c : {Case{287, 250}, Case{830.5f, 830}, Case{846, 840}, Case{7, 5}, Case{3, 1}, Case{0.5f, 0.1f}}) {
        SmallSounding({1000, c.top}, {0, 30000});
        SetMBLevel();
        EXPECT_EQ(Cfg.MBLimit, c.expected) << c.top;
        EXPECT_EQ(PlotState.SavedMBlimit, c.expected);
    }
    // The wind-only display reaches the top merged level, which may carry only a wind.
    SmallSounding({1000, 900}, {0, 3200});
    Layout.WindOnlyDiagram = -1;
    Snd.WindLvl = 1;
    Snd.HGT.redim(1);
    Analysis.AllLvl = 3;
    Analysis.AllPRS.redim(3);
    Analysis.AllPRS(3) = 287;
    SetMBLevel();
    EXPECT_EQ(Cfg.MBLimit, 250);
    Layout.WindOnlyDiagram = 0;

    // The tephigram always reaches 100 mb; a zoomed diagram keeps its top.
    Cfg.DiagramType = 2;
    SetMBLevel();
    EXPECT_EQ(Cfg.MBLimit, 100);
    Modes.Zoomed = -1;
    Cfg.MBLimit = 300;
    SetMBLevel();
    EXPECT_EQ(Cfg.MBLimit, 300);
}

TEST_F(PlotLayersTest, TheAutomaticTemperatureRangeStartsFromTheSurfaceTemperature) {
    struct Case {
        float surface;
        float min, max;
    };
    // On the emagram the first range is 10 (surface / 10 + 0.5, halves to even) and 10 below
    // it; it moves right by 10 while the warmest level (with 2 degrees of room) does not fit.
    for (const Case c : {Case{23, 20, 30}, Case{25, 20, 30}, Case{10, 10, 20}, Case{30, 30, 40},
                         Case{20, 20, 30},  // starts 10..20 (2.5 -> 2), 22 does not fit
                         Case{0, 0, 10}}) {  // starts -10..0 (0.5 -> 0), 2 does not fit
        SmallSounding({1000, 950}, {0, 1500});
        Snd.TMP(1) = Snd.TMP(2) = c.surface;
        Snd.DPT(1) = Snd.DPT(2) = c.surface;
        Cfg.DiagramType = 0;
        AutoTetmp();
        EXPECT_EQ(Cfg.TempMin, c.min) << c.surface;
        EXPECT_EQ(Cfg.TempMax, c.max) << c.surface;
        EXPECT_FLOAT_EQ(Layout.TempScaleX, Layout.DiagWidth / (Cfg.TempMax - Cfg.TempMin));
    }
    // The tephigram's range is fixed.
    Cfg.DiagramType = 2;
    AutoTetmp();
    EXPECT_EQ(Cfg.TempMin, -40);
    EXPECT_EQ(Cfg.TempMax, 70);
}

TEST_F(PlotLayersTest, TracesLeaveGapsAtMissingDewPointsAndMarkThem) {
    SmallSounding({1000, 900, 800, 700}, {0, 3200, 6500, 10000});
    for (long i = 1; i <= 4; ++i) {
        Snd.TMP(i) = static_cast<float>(20 - 8 * i);
        Snd.DPT(i) = static_cast<float>(10 - 8 * i);
    }
    Snd.DPT(3) = 999.9f;
    Cfg.TdLines = 2;
    Cfg.TTdDots = 0;
    Cfg.TempTraceColor = 255;
    Cfg.DewTraceColor = 65280;
    PlotSounding(12, 0, "NO", 0, 0);
    long temperature = 0, dew = 0;
    for (const test::LineCall& l : test::LineCalls(screen)) {
        temperature += l.colour == 255 ? 1 : 0;
        dew += l.colour == 65280 ? 1 : 0;
    }
    EXPECT_EQ(temperature, 3);
    EXPECT_EQ(dew, 1);  // 1000-900 only: the missing 800 mb value takes both its segments
    EXPECT_EQ(test::Texts(screen), std::vector<std::string>{"m"});
    ASSERT_EQ(PlotState.LevelYCount, 4);
    EXPECT_EQ(PlotState.LevelY(2), vb::CLng(Skew(900, "")));
    EXPECT_EQ(PlotState.PlottingBusy, 0);
}

}  // namespace
}  // namespace velt
