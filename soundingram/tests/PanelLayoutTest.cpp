// The panel layout on a recording surface: the worked layouts with their wind columns, the
// automatic top, and what each call draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DrawState.h"
#include "diagram/FontPalette.h"
#include "platform/RecordingSurface.h"
#include "soundingram/PanelLayout.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

// Runs gram::GraphBox against a recording surface and checks what it leaves behind. Each test
// fills the shared Gram, GramNow, Layout, Cfg and Snd globals, makes a box pass, then compares the
// geometry written back to them or the calls logged by the surface. Boxes empties the log before
// it draws, so Outlines counts the frames of the latest pass alone. SetUp runs the base fixture
// first and then puts this file's own settings over it.
class PanelLayoutTest : public GramTest {
protected:
    void SetUp() override {
        GramTest::SetUp();
        screen.Scale(0, 0, 6440, 4800);
        Draw = {};
        Draw.DrawSurface = &screen;
        SetFonts();
        SetDefaultStyles();
        Gram.GramAutoTop = 0;
        Layout.MBbase = 1013;
        Modes.SoundingramMode = -1;
    }
    // The surface is a member of the fixture, so the global pointer to it is dropped here, before
    // the surface is destroyed.
    void TearDown() override {
        Draw = {};
        GramTest::TearDown();
    }
    void Boxes() {
        gram::GraphBoxCall c;
        c.name = "BoxesOnly";
        screen.clearCalls();
        gram::GraphBox(c);
    }
    long Outlines() const {
        long n = 0;
        // The two searches joined by && give 0 or 1, which is added to the count. rfind with
        // position 0 matches at the start of the call, so the call must begin with "Line " and
        // also mention " Box ".
        for (const auto& c : screen.calls()) n += c.rfind("Line ", 0) == 0 && c.find(" Box ") != std::string::npos;
        return n;
    }
    platform::RecordingSurface screen;
};

TEST_F(PanelLayoutTest, TheWorkedLayouts) {
    struct Case {
        const char* what;
        int16_t panels, soundings, compare, loaded;
        std::string right1;
        std::vector<double> lefts, rights;  // the box, or the panels
        std::vector<long> columns;
    };
    // Worked from the second layout of one sounding: panel 1 runs from 1300 to 3250 and panel 2
    // from 3850 to 5800, both 1950 wide with a gap of 600, and the wind column stands 300 to the
    // right at 6100. With compare 2 each panel has a column 300 beyond its own edge (3050 to 3350,
    // 5750 to 6050); with compare 1 both columns stand right of the last panel.
    const Case cases[] = {
        {"one panel, one sounding", 1, 1, 1, 1, "mb", {1500}, {5600}, {6200}},
        {"one panel, no right axis", 1, 1, 1, 1, "none", {1500}, {5500}, {6100}},
        {"two panels, one sounding", 2, 1, 1, 1, "mb", {1300, 3850}, {3250, 5800}, {6100}},
        {"two panels, two soundings, Velt mode", 2, 2, 2, 2, "mb", {1100, 3800}, {3050, 5750}, {3350, 6050}},
        {"two panels, two soundings, Data mode", 2, 2, 1, 2, "mb", {900, 3450}, {2850, 5400}, {5800, 6150}},
        {"three panels, one sounding", 3, 1, 1, 1, "mb", {1000, 3450, 5900}, {2950, 5400, 7850}, {8350}},
        {"one panel, three soundings", 1, 3, 1, 3, "mb", {1200}, {5000}, {5450, 5800, 6150}},
        {"the scanner", 1, -1, 1, 1, "mb", {1500}, {5900}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gram.GramPanels = c.panels;
        Gram.GramSoundings = c.soundings;
        Gram.GramCompare = c.compare;
        Gram.GramRight1_s = c.right1;
        Gram.GramWindPlots = -1;
        GramNow.GramLoaded = 0;  // the geometry; no columns drawn
        Boxes();
        // The loaded count comes back after the box pass and before WindColumns is asked, so
        // columns can be listed without having been drawn.
        GramNow.GramLoaded = c.loaded;
        GramNow.WindsPending = -1;
        const SoundingramState& g = GramNow;
        // A single panel is checked through BoxLeft and BoxWidth, several through the per-panel
        // arrays, which count from 1 while the expected vectors count from 0.
        if (c.panels == 1) {
            EXPECT_EQ(g.BoxLeft, c.lefts[0]);
            EXPECT_EQ(g.BoxLeft + g.BoxWidth, c.rights[0]);
        } else {
            for (int p = 1; p <= c.panels; ++p) {
                EXPECT_EQ(g.PanelLeft(p), c.lefts[static_cast<std::size_t>(p - 1)]) << p;
                EXPECT_EQ(g.PanelLeft(p) + g.PanelWidth(p), c.rights[static_cast<std::size_t>(p - 1)]) << p;
            }
        }
        EXPECT_EQ(Outlines(), c.panels);
        std::vector<long> columns;
        for (const gram::WindColumnPlace& w : gram::WindColumns()) columns.push_back(w.x);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(Layout.DiagTop, 720);
        EXPECT_EQ(Layout.DiagBottom, 4020);
        EXPECT_EQ(Layout.DiagLeft, static_cast<int16_t>(g.BoxLeft));  // left on the box
    }
}

TEST_F(PanelLayoutTest, TheAutomaticTop) {
    Gram.GramAutoTop = -1;
    GramNow.GramLoaded = 2;
    GramNow.SoundingTop(1) = 300;
    GramNow.SoundingTop(2) = 400;
    // Slot 3 lies beyond the two loaded soundings. If it were counted, its 200 mb would win over
    // 300 and give a higher top.
    GramNow.SoundingTop(3) = 200;
    Boxes();
    EXPECT_EQ(Cfg.MBLimit, 300);  // the chain stops at sounding 2; 300 is round already
    GramNow.SoundingTop(1) = 8;
    GramNow.SoundingTop(2) = 9;
    Boxes();
    EXPECT_EQ(Cfg.MBLimit, 5);  // 8 mb, then the round value
    // A surface below the limit: back to 100.
    Gram.GramAutoTop = 0;
    // A limit of 1000 mb lies below a surface of 850 mb, which leaves no pressure range to draw.
    Cfg.MBLimit = 1000;
    SmallSounding(2);
    Snd.PRS(1) = 850;
    Boxes();
    EXPECT_EQ(Cfg.MBLimit, 100);
}

TEST_F(PanelLayoutTest, TheScalingPassDrawsNothing) {
    SmallSounding(3);
    GramNow.GramLoaded = 1;
    Gram.GramWindPlots = -1;
    Gram.GramItemCount(1) = 1;
    GramNow.GramValues.redim(3);
    GramNow.GramLevels.redim(3);
    // The comma operator makes both assignments one loop body, so values and levels stay paired by
    // index.
    for (long i = 1; i <= 3; ++i) GramNow.GramValues(i) = Snd.TMP(i), GramNow.GramLevels(i) = Snd.PRS(i);
    gram::GraphBoxCall c;
    c.pass = 1;
    c.code = 1;
    c.item = 1;
    c.panel = 1;
    c.name = "TMP";
    c.title = "Temperature";
    c.vertical = "Prs";
    screen.clearCalls();
    gram::GraphBox(c);
    // A result of 0 would mean that the call starts with "Line"; npos, for no match, passes.
    for (const auto& call : screen.calls()) EXPECT_NE(call.rfind("Line", 0), 0u) << call;
    EXPECT_EQ(GramNow.GramXMin, -4);  // the scale was found: 12 to -4 by 1
    EXPECT_EQ(GramNow.GramXMax, 12);
}

}  // namespace
}  // namespace velt::test
