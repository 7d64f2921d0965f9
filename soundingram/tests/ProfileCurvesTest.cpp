// The profile curves on a recording surface: which segments are drawn, in which colour and
// width by the display mode, the ground alignment of compared soundings and the clips.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/DrawState.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "platform/Colors.h"
#include "platform/RecordingSurface.h"
#include "soundingram/ProfileCurves.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

// Checks gram::PlotGData by the lines it logs. Profile puts levels and values into GramNow, Drawn
// clears the log and draws, and Segments parses the Line calls into end points, colour and width.
// SetUp fixes the scale so that positions can be worked by hand: x is the left edge plus (value -
// GramXMin) * XScale, and y comes from Skew. Display mode, styles and offsets reach the drawing
// through globals, so each test sets what it depends on before it draws.
struct Segment {
    double x1, y1, x2, y2;
    double colour;  // logged to 6 significant digits
    long width;
};

// A landscape printer whose page is a recording surface, so printed lines can be read back in the
// same way as those on the screen.
class RecordingPage : public PrinterTarget {
public:
    platform::Surface& Page() override { return page; }
    int Orientation() const override { return kLandscape; }
    platform::RecordingSurface page;
};

class ProfileCurvesTest : public GramTest {
protected:
    void SetUp() override {
        GramTest::SetUp();
        for (platform::RecordingSurface* s : {&screen, &printer.page}) s->Scale(0, 0, 6440, 4800);
        Draw = {};
        Draw.DrawSurface = &screen;
        Layout.DiagTop = 800;
        Layout.DiagHeight = 3300;
        Layout.DiagBottom = 4100;
        Layout.MBbase = 1000;
        Cfg.MBLimit = 100;
        Modes.SoundingramMode = -1;
        GramNow.BoxLeft = 1500;
        GramNow.PanelLeft(2) = 3800;
        GramNow.GramXMin = -60;
        GramNow.GramXMax = 40;
        GramNow.XScale = 44;  // 4400 units for 100 deg C
        GramNow.CurCode = 1;
        GramNow.CurSlot = 1;
        GramNow.CurPanel = 1;
        GramNow.CurVertical_s = "Prs";
        SetDefaultStyles();
        // Set after the default styles, so that the width of 3 stands.
        Styles.ProfileWidth(1) = 3;
        GramTool = {};
    }
    // Draw may point to the screen and the printer, both members of this fixture, so it is cleared
    // before they go.
    void TearDown() override {
        Draw = {};
        GramTool = {};
        GramTest::TearDown();
    }
    // Each pair is a level and its value; the vector counts from 0, the arrays from 1.
    static void Profile(const std::vector<std::pair<double, float>>& points) {
        const long n = static_cast<long>(points.size());
        GramNow.GramValues.redim(n);
        GramNow.GramLevels.redim(n);
        for (long i = 1; i <= n; ++i) {
            GramNow.GramLevels(i) = points[static_cast<std::size_t>(i - 1)].first;
            GramNow.GramValues(i) = points[static_cast<std::size_t>(i - 1)].second;
        }
    }
    static std::vector<Segment> Segments(const platform::RecordingSurface& s) {
        static const std::regex line(R"re(^Line (\S+) (\S+) (\S+) (\S+) c=(\S+) w=(\S+).*$)re");
        std::vector<Segment> out;
        for (const auto& c : s.calls()) {
            std::smatch m;
            if (std::regex_match(c, m, line))
                out.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5]),
                               std::stol(m[6])});
        }
        return out;
    }
    std::vector<Segment> Drawn(int16_t highlight = 0) {
        screen.clearCalls();
        // Code 0 and an empty name serve here because in this mode the analysis is taken from
        // GramNow.
        gram::PlotGData(highlight, 0, "");
        return Segments(screen);
    }
    platform::RecordingSurface screen;
    RecordingPage printer;
};

TEST_F(ProfileCurvesTest, MissingAndOutOfRangeSegmentsAreDroppedWhole) {
    // Eight points make seven possible segments. One bad point costs the two segments that touch
    // it: the missing value at 800 mb and the 45 at 500 mb, beyond the scale end of 40, leave
    // three. Nothing is cut at the edge or bridged across the gap.
    Profile({{1000, 20}, {900, 10}, {800, kGramMissing}, {700, 0}, {600, -10}, {500, 45}, {400, -30}, {300, -40}});
    const std::vector<Segment> s = Drawn();
    // 1000-900, 700-600, 300-400; 900-800 and 800-700 (missing), 600-500 and 500-400 (45 beyond 40) not.
    ASSERT_EQ(s.size(), 3u);
    // A value of 20 lies 80 above the scale's start of -60, so 80 * 44 = 3520 units right of the
    // box edge.
    EXPECT_NEAR(s[0].x1, 1500 + 80 * 44, 0.01);
    EXPECT_NEAR(s[0].y1, Skew(1000, "nullStable"), 0.01);
    EXPECT_NEAR(s[1].y1, Skew(700, "nullStable"), 0.01);
    EXPECT_NEAR(s[2].x2, 1500 + 20 * 44, 0.01);
    EXPECT_EQ(s[0].colour, 255);
    EXPECT_EQ(s[0].width, 3);
    // The width goes back to 1 at the end.
    EXPECT_EQ(screen.DrawWidth(), 1);
}

TEST_F(ProfileCurvesTest, ColourAndWidthByTheDisplayMode) {
    Profile({{1000, 0}, {900, -5}});
    struct Case {
        const char* what;
        int16_t soundings, panels, compare, slot, highlight, difference;
        int widthAdd;
        long colour, width;
    };
    // The same slot 2 is drawn in its own colour when soundings share a panel, but in 255, the
    // colour of the first, when each has a panel to itself. In the scanner the curves are grey and
    // 3 wide, and the highlighted one goes to 255 and 5 wide.
    const Case cases[] = {
        {"one sounding", 1, 1, 1, 1, 0, 0, 0, 255, 3},
        {"sounding 2 of three in one panel", 3, 1, 1, 2, 0, 0, 1, 16711680, 3},
        {"two soundings, one panel each", 2, 2, 2, 2, 0, 0, 0, 255, 2},
        {"the scanner", -1, 1, 1, 1, 0, 0, 0, platform::RGB(128, 128, 128), 3},
        {"the scanner's highlighted sounding", -1, 1, 1, 1, -1, 0, 0, 255, 5},
        {"the difference curve", 2, 2, 1, 1, 0, -1, 0, 0, 2},
    };
    GramNow.WindowSurface = &screen;  // the window's picture is the surface drawn on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gram.GramSoundings = c.soundings;
        Gram.GramPanels = c.panels;
        Gram.GramCompare = c.compare;
        GramNow.CurSlot = c.slot;
        GramNow.CurDifference = c.difference;
        GramNow.LineWidthAdd = c.widthAdd;
        // Each case starts from width 1, so a width from the case before can't carry over.
        screen.SetDrawWidth(1);
        const std::vector<Segment> s = Drawn(c.highlight);
        ASSERT_EQ(s.size(), 1u);
        // The tolerance follows the colour because the log keeps six digits: 16711680 is logged as
        // 1.67117e+07, off by 20, within the 167 allowed. For colour 0 the match must be exact.
        EXPECT_NEAR(s[0].colour, c.colour, 1e-5 * c.colour);
        EXPECT_EQ(s[0].width, c.width);
    }
}

TEST_F(ProfileCurvesTest, OnThePrinterAWidthOfTwoIsDrawnEight) {
    Profile({{1000, 0}, {900, -5}});
    Styles.ProfileWidth(1) = 2;
    Draw.PrintFlag = -1;
    Draw.Printer = &printer;
    // Called directly, since Drawn clears and reads the screen while these lines go to the
    // printer's page.
    gram::PlotGData(0, 0, "");
    const std::vector<Segment> s = Segments(printer.page);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].width, 8);
}

TEST_F(ProfileCurvesTest, GroundAlignmentOfComparedSoundingsOnAHeightAxis) {
    Gram.GramSoundings = 2;
    Gram.GramLeft1_s = "km";
    Profile({{900, 0}, {800, -5}});
    const double y900 = Skew(900, "nullStable");
    struct Case {
        std::string mode;
        double firstY;
    };
    // AGL moves the lowest point, 900 mb, down to the bottom of the box at 4100; MSL leaves it at
    // the height of its pressure.
    for (const Case& c : {Case{"AGL", 4100}, Case{"MSL", y900}}) {
        SCOPED_TRACE(c.mode);
        Gram.GramHeightMode_s = c.mode;
        // Reset for each mode, so that the offset of the curve before is not taken over.
        GramTool.DiffOffset = -999;
        const std::vector<Segment> s = Drawn();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_NEAR(s[0].y1, c.firstY, 0.01);
    }
    // The difference curve keeps the offset of the first curve drawn.
    Gram.GramHeightMode_s = "AGL";
    GramTool.DiffOffset = 100;
    GramNow.CurDifference = -1;
    const std::vector<Segment> difference = Drawn();
    ASSERT_EQ(difference.size(), 1u);
    // The held offset of 100 is subtracted, which moves the curve up, as y grows downwards. An
    // alignment of its own would have put this point at 4100.
    EXPECT_NEAR(difference[0].y1, y900 - 100, 0.01);
}

TEST_F(ProfileCurvesTest, ClipsAtTheTopLimit) {
    Cfg.MBLimit = 300;
    Profile({{500, 0}, {400, -5}, {300, -10}, {200, -20}});
    // Of three segments the one from 300 to 200 mb is dropped; the one that ends exactly on the
    // limit is still drawn.
    EXPECT_EQ(Drawn().size(), 2u);  // nothing above 300 mb
    // The CAPE profile against whole millibars: segments whose level is above the top not drawn.
    GramNow.CurCode = 43;
    GramNow.CurVertical_s = "Cape";
    Profile({{500, 10}, {400, 20}, {300, 30}, {299, 30}, {250, 35}});
    // Four segments, three drawn: the one from 300 to 299 mb still counts by its lower level, the
    // one from 299 to 250 does not.
    EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(ProfileCurvesTest, OutsideTheSoundingramTheCallerNamesTheAnalysis) {
    Modes.SoundingramMode = 0;
    // Differs from the box edge of 1500, so the x found below tells which left edge was used: 700
    // + 60 * 44 = 3340.
    Layout.DiagLeft = 700;
    Profile({{1000, 0}, {900, -5}});
    screen.clearCalls();
    // Here the code and name are passed in, and the call stores them in GramNow as the current
    // analysis.
    gram::PlotGData(0, 17, "DEW");
    EXPECT_EQ(GramNow.CurCode, 17);
    EXPECT_EQ(GramNow.CurItemName, "DEW");
    const std::vector<Segment> s = Segments(screen);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].x1, 700 + 60 * 44, 0.01);  // the side box keeps its own left edge
    EXPECT_NEAR(s[0].colour, 3395631, 50);
}

}  // namespace
}  // namespace velt::test
