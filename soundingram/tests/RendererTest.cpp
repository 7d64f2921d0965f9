// The renderer on cached fixture soundings, on a recording surface: what each mode draws,
// the shared and identical scales, the no-data notices, the side box, and the wind levels of
// each compared sounding on its own surface.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DrawState.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "platform/RecordingSurface.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/Renderer.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

class RendererTest : public GramTest {
protected:
    void SetUp() override {
        GramTest::SetUp();
        screen.Scale(0, 0, 6440, 4800);
        Draw = {};
        Draw.DrawSurface = &screen;
        SetFonts();
        SetDefaultStyles();
        Layout.MBbase = 1013;
        Gram.GramAutoTop = 0;
        GramTool = {};
        gram::GramRenderer = {};
    }
    void TearDown() override {
        Draw = {};
        GramTool = {};
        gram::GramRenderer = {};
        GramTest::TearDown();
    }
    // Slot n: the small sounding with its temperatures shifted and its surface moved.
    void Cache(int16_t n, float shift, float surface = 1000) {
        SmallSounding(5);
        for (long i = 1; i <= 5; ++i) Snd.TMP(i) += shift;
        Snd.PRS(1) = surface;
        Analysis.AllPRS(1) = surface;
        Modes.SoundingramMode = -1;
        LoadSounding(n);
    }
    void Choose(int16_t panel, std::vector<int16_t> codes) {
        Gram.GramItemCount(panel) = static_cast<int16_t>(codes.size());
        for (std::size_t i = 0; i < codes.size(); ++i) Gram.GramItems(panel, static_cast<long>(i + 1)) = codes[i];
    }
    long Curves(long colour) const {
        long n = 0;
        const std::string c = " c=" + std::to_string(colour) + " ";
        for (const auto& line : screen.calls()) n += line.rfind("Line", 0) == 0 && line.find(c) != std::string::npos && line.find(" w=2 ") != std::string::npos;
        return n;
    }
    platform::RecordingSurface screen;
};

TEST_F(RendererTest, NothingHeldDrawsNothingAndNothingChosenDrawsTheEmptyPanels) {
    Words.MSG = "before";
    gram::BossGPlot(0);
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_EQ(Words.MSG, "before");

    Cache(1, 0);
    GramNow.GramLoaded = 1;
    int titles = 0;
    gram::GramRenderer.Titles = [&] { ++titles; };
    gram::BossGPlot(0);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(titles, 1);
    EXPECT_FALSE(screen.calls().empty());
}

TEST_F(RendererTest, ComparedSoundingsShareOneScale) {
    Cache(1, 0);
    Cache(2, -20);
    Cache(3, 15);
    GramNow.GramLoaded = 3;
    Gram.GramSoundings = 3;
    Choose(1, {1, 1, 1});  // the toolbar repeats the parameter, one item per sounding
    gram::BossGPlot(0);
    // The temperatures of the three: -20..12, -40..-8 and -5..27, each scaled by 5; one scale
    // over all.
    EXPECT_EQ(GramTool.ToolSharedMin, -40);
    EXPECT_EQ(GramTool.ToolSharedMax, 30);
    EXPECT_EQ(GramNow.GramXMin, -40);
    EXPECT_EQ(GramNow.GramXMax, 30);
    EXPECT_EQ(Curves(255), 4);       // sounding 1 in red
    EXPECT_EQ(Curves(16711680), 0);  // (logged to 6 digits: blue is 1.67117e+07)
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Gram.GramConsolidate, -1);
}

TEST_F(RendererTest, OneSoundingsItemsOfOneUnitWordShareTheScale) {
    Cache(1, 0);
    GramNow.GramLoaded = 1;
    Choose(1, {17, 15});  // dew point and wet-bulb temperature: both in deg C
    gram::BossGPlot(0);
    // Dew point -22..10 scaled to -25..10, wet bulb -21..11 to -25..15: the shared ends of both.
    EXPECT_EQ(GramTool.ToolSharedMin, -25);
    EXPECT_EQ(GramTool.ToolSharedMax, 15);
    EXPECT_EQ(GramNow.GramXMin, -25);
    EXPECT_EQ(GramNow.GramXMax, 15);
}

TEST_F(RendererTest, IdenticalScalingInTheTwoPanelVeltLayout) {
    Cache(1, 8);    // -12..20 deg C, scaled to -15..20
    Cache(2, -32);  // -52..-20, scaled to -55..-20
    GramNow.GramLoaded = 2;
    Gram.GramSoundings = 2;
    Gram.GramPanels = 2;
    Gram.GramCompare = 2;
    Gram.GramIdentical = -1;
    Choose(1, {1});
    Choose(2, {2});
    gram::BossGPlot(0);
    // Panel 2 (sounding 2) drawn on the ends of both.
    EXPECT_EQ(GramNow.GramXMin, -55);
    EXPECT_EQ(GramNow.GramXMax, 20);
}

TEST_F(RendererTest, NoDataNotices) {
    struct Case {
        int code;
        bool unattended;
        std::string title, text;
    };
    const Case cases[] = {
        {35, false, "Wind Shear", "No data found\r\n\r\nRight click on the Shear button and try reducing the shear depth."},
        {1, false, "Soundingram data limitation", "No data found for:  Temperature (\xB0" "C)"},
        {1, true, "Soundingram data limitation", "No data found for:  Temperature (\xB0" "C)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SmallSounding(1);  // one level: no shear layers
        Snd.PresLvl = c.code == 1 ? 0 : 1;
        Modes.SoundingramMode = -1;
        LoadSounding(1);
        RecallSounding(1);
        GramNow.GramLoaded = 1;
        Gram = {};
        Gram.GramAutoTop = 0;
        Choose(1, {static_cast<int16_t>(c.code)});
        Modes.QuietMode = c.unattended ? -1 : 0;
        prompts.clear();
        Words = {};
        if (!c.unattended) prompts.answer(1);
        gram::BossGPlot(0);
        EXPECT_EQ(Words.AbortMSG, "NoData");
        if (c.unattended) {
            EXPECT_TRUE(prompts.asked().empty());
            EXPECT_EQ(Words.StoredError, c.title + ": " + c.text);
            EXPECT_EQ(Words.ErrorFlag, -1);
        } else {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, c.title);
            EXPECT_EQ(prompts.asked()[0].text, c.text);
        }
        Modes.QuietMode = 0;
    }
}

TEST_F(RendererTest, OutsideTheSoundingramOnlyTheFirstAnalysisGoesToTheSideBox) {
    Cache(1, 0);
    RecallSounding(1);
    Modes.SoundingramMode = 0;
    GramNow.GramLoaded = 1;
    GramNow.SideBoxLeft = 5000;
    GramNow.SideBoxRight = 6000;
    Layout.DiagLeft = 700;
    Layout.DiagWidth = 4000;
    Choose(1, {1, 17});
    gram::BossGPlot(0);
    EXPECT_EQ(GramNow.CurCode, 1);  // the dew point never drawn
    EXPECT_EQ(Layout.DiagLeft, 700);
    EXPECT_EQ(Layout.DiagWidth, 4000);
    long lines = 0;
    for (const auto& c : screen.calls()) lines += c.rfind("Line", 0) == 0;
    EXPECT_EQ(lines, 4);  // the temperature's four segments
}

// Each compared sounding's winds stand on its own surface: the second sounding's surface is
// 20 mb lower, and its lowest wind level lies on its own first pressure level.
TEST_F(RendererTest, EachComparedSoundingsWindsStartOnItsOwnSurface) {
    Cache(1, 0, 1000);
    Cache(2, 0, 980);
    GramNow.GramLoaded = 2;
    Gram.GramSoundings = 2;
    Gram.GramCompare = 1;
    Choose(1, {9, 9});  // wind speed of both
    gram::BossGPlot(0);
    // The profile left is sounding 2's.
    EXPECT_NEAR(GramNow.GramLevels(1), Skew(980, "nullStable"), 1);
    // A wind-only sounding draws at its standard-atmosphere heights.
    SmallSounding(3);
    Snd.PresLvl = 0;
    Modes.SoundingramMode = -1;
    LoadSounding(1);
    GramNow.GramLoaded = 1;
    Gram.GramSoundings = 1;
    Gram.GramItemCount(1) = 1;
    RecallSounding(1);
    EXPECT_NO_THROW(gram::BossGPlot(0));
    EXPECT_EQ(GramNow.GramSurfaceOffset, 0);
    EXPECT_NEAR(GramNow.GramLevels(2), Scaler(300, "METER", ""), 1e-3);
}

}  // namespace
}  // namespace velt::test
