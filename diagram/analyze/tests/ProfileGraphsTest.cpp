// The profile graphs of the Soundingram column, the wind and shear graphs, the low-level shear
// and contrail columns and the refractivity graph, drawn on a recording diagram surface: axis
// labels and scale, the title block, the box and its ground block, the printer, the buttons'
// lists, the ducts and the column bars.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "app/HookWiring.h"
#include "diagram/Graph.h"
#include "diagram/tests/ControlImage.h"
#include "platform/ImageSurface.h"
#include "core/ScreenMetrics.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLayers.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoState.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

using test::LineCall;
using test::LineCalls;
using test::PrintCall;
using test::PrintCalls;

// Colours are packed as red + 256 * green + 65536 * blue, so this one is 16711680. That is more
// digits than the recording keeps, which is why InColour compares through Recorded and not
// directly.
constexpr long kCurveRgb = 255L * 65536;  // blue

// Base fixture. Tests hand a profile to DISPLAYwide, or press a button, and then read back what
// was recorded on the inherited screen. Input and settings travel through global state (Words,
// Tool, ToolReplay, Cfg, Snd, Analysis), so SetUp puts the parts it relies on into a known state
// and TearDown undoes the hooks and replay state.
class ProfileGraphsTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        StandardLayout();
        SetFonts();
        SetDefaultStyles();
        // These overrides have to follow StandardLayout so that the numbers used below hold: the
        // box runs from 5400 to 6300, which is 900 wide, and a full column bar is 310 wide.
        Layout.ColumnWidth = 310;
        Layout.ToolLeft = 5400;
        Layout.ToolRight = 6300;
        Layout.SurfaceY = 4300;
        Tool = {};
        ToolForm = InitialControls();
        ToolForm.Width = 3660;
        ToolReplay = {};
        ToolReplay.ColumnX = ColumnStart();
        // Slot 3 is given a distinctive blue and width 2, and igTool = 3 makes it the style
        // DISPLAYwide draws with. Curve() finds the profile by this colour, and the printer test
        // expects four times this width.
        Styles.ProfileColor(3) = kCurveRgb;
        Styles.ProfileWidth(3) = 2;
        Tool.igTool = 3;
        Pgm.ThickLines = 1;
        // The real hooks must be copied before any is replaced. The ProfileAxis replacement below
        // calls wired.ProfileAxis; if the copy were taken afterwards, it would hold the
        // replacement itself and the call would recurse without end.
        wired = ToolbarHosts;
        ToolbarHosts.Grapher = [this] { ++redraws; };
        ToolbarHosts.EnableMenu = [](const std::string&, bool) {};
        ToolbarHosts.PosiLineExit = [] {};
        // The profiles the renderer was handed, and the real scale computed from them.
        ToolbarHosts.ProfileAxis = [this](const vb::Array<float>& v, const vb::Array<double>& p, double l, double r) {
            // The arrays are kept before the real scale is computed, so tests can check the data a
            // button prepared separately from the lines drawn from it. They hold whatever the
            // latest call passed in.
            values = v;
            pressures = p;
            return wired.ProfileAxis(v, p, l, r);
        };
        // The toolbar gets a recorder of its own, so a button's colour swatch is not mixed up with
        // the lines and boxes recorded on the diagram's screen.
        ToolbarWindow.Surface = [this]() -> platform::Surface* { return &toolbar; };
    }
    // The hooks are globals whose lambdas capture this fixture, or locals of a test in the case of
    // FrontAnalysis. They must be put back here, or a later test would call into objects that no
    // longer exist.
    void TearDown() override {
        ToolbarHosts = wired;
        ToolbarWindow.Surface = nullptr;
        FrontAnalysis = {};
        FrontLayers = {};
        HodoView = {};
        Tool = {};
        ToolReplay = {};
        DiagramTest::TearDown();
    }
    // Draws one profile directly, without a button. The vb arrays count from 1, hence the i + 1.
    // The title is not an argument of DISPLAYwide but is passed in Words.MSG, which the drawing
    // may replace, as the "No CAPE" test shows. Mode "duct" adds the bands in Tool.DuctLayers and
    // their legend.
    static void DrawProfile(const std::vector<float>& v, const std::vector<double>& p, const std::string& title,
                     const std::string& mode = "") {
        vb::Array<float> vs;
        vb::Array<double> ps;
        vs.redim(static_cast<long>(v.size()));
        ps.redim(static_cast<long>(p.size()));
        for (std::size_t i = 0; i < v.size(); ++i) vs(static_cast<long>(i + 1)) = v[i];
        for (std::size_t i = 0; i < p.size(); ++i) ps(static_cast<long>(i + 1)) = p[i];
        Words.MSG = title;
        DISPLAYwide(mode, vs, ps);
    }
    // Picks texts by their exact vertical position, in the order they were printed. The rows the
    // tests use are DiagBottom + 40 for the axis labels and DiagBottom + 150 for the title block,
    // so equality on a double works only while the drawing code uses these same offsets.
    std::vector<std::string> TextsAt(double y) const {
        std::vector<std::string> out;
        for (const PrintCall& c : PrintCalls(screen))
            if (c.y == y) out.push_back(c.text);
        return out;
    }
    std::vector<std::string> Labels() const { return TextsAt(Layout.DiagBottom + 40); }
    // A colour as the recording keeps it (six digits).
    static long Recorded(long rgb) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(rgb)))); }
    // The shape must match exactly: the default empty string selects plain lines only, so boxes
    // drawn in the same colour are left out unless "FilledBox" is asked for.
    std::vector<LineCall> InColour(long rgb, const std::string& shape = "") const {
        std::vector<LineCall> out;
        for (const LineCall& l : LineCalls(screen))
            if (l.colour == Recorded(rgb) && l.shape == shape) out.push_back(l);
        return out;
    }
    // Outside a drag the first entry is the short line sample of the title block and the curve's
    // segments come after it. Tests that count segments must drop or allow for that entry.
    std::vector<LineCall> Curve() const { return InColour(kCurveRgb); }

    int redraws = 0;
    ToolbarHostHooks wired;
    platform::RecordingSurface toolbar;
    vb::Array<float> values;
    vb::Array<double> pressures;
    platform::ScriptedPrompts prompts;
    // Must stay declared after prompts. Members are built in order and destroyed in reverse, so
    // the scripted prompts exist for as long as this object refers to them.
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(ProfileGraphsTest, AxisLabelsOfSmallRangesStartingAtZero) {
    struct Case {
        float high;
        std::vector<std::string> labels;
    };
    // The two ranges need different label formats. Up to 0.05 the step is .01 and zero is written
    // with two decimals; up to 0.008 the step is .002, zero is a bare "0" and the last label,
    // .010, lies beyond the largest value.
    for (const Case& c : {Case{0.05f, {".00", ".01", ".02", ".03", ".04", ".05"}},
                          Case{0.008f, {"0", ".002", ".004", ".006", ".008", ".010"}}}) {
        SCOPED_TRACE(c.high);
        screen.clearCalls();
        DrawProfile({0, c.high / 2, c.high}, {1000, 700, 400}, "Test (x)");
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(TextsAt(Layout.DiagBottom + 150), std::vector<std::string>{"Test (x)"});
        EXPECT_EQ(ToolReplay.WideGraphDrawn, -1);
    }
}

TEST_F(ProfileGraphsTest, NoCapeShowsOnlyItsTitleAndSample) {
    // Both energies are zero while the profile handed over is not. The "No CAPE" outcome therefore
    // depends on these two fields together with the CAPE title, not on the values 10, 20 and 30.
    Analysis.CAPEplus = 0;
    Analysis.CINval = 0;
    DrawProfile({10, 20, 30}, {1000, 700, 400}, "CAPE (J/kg)");
    EXPECT_EQ(Words.MSG, "No CAPE");
    EXPECT_TRUE(Labels().empty());
    const auto sample = Curve();
    ASSERT_EQ(sample.size(), 1u);
    EXPECT_DOUBLE_EQ(sample[0].x2 - sample[0].x1, 300);
    EXPECT_EQ(sample[0].y1, sample[0].y2);
    EXPECT_EQ(screen.DrawWidth(), Pgm.ThickLines + 1);
    std::vector<std::string> texts;
    for (const PrintCall& c : PrintCalls(screen)) texts.push_back(c.text);
    EXPECT_EQ(texts, std::vector<std::string>{"No CAPE"});
}

TEST_F(ProfileGraphsTest, TheCurveEndsAtTheLastSegmentInsideThePlot) {
    // With the top at 300 mb the segments 1000-700 and 700-500 remain. The segment from 500 to 250
    // would cross the limit and is dropped whole, not clipped, so the curve ends at 500 mb.
    Cfg.MBLimit = 300;
    DrawProfile({1, 2, 3, 4, 5}, {1000, 700, 500, 250, 200}, "Test (x)");
    auto curve = Curve();
    ASSERT_FALSE(curve.empty());
    curve.erase(curve.begin());  // the line sample under the box
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_NEAR(curve[1].y2, Skew(500, ""), 0.01);
    // A gap at a missing value, an end at a zero pressure.
    screen.clearCalls();
    Cfg.MBLimit = 100;
    // The -999 at 900 mb removes both segments that touch it, and the zero pressure ends the
    // curve, so the valid point at 500 mb after it is not drawn. Only 800 to 700 mb is left.
    DrawProfile({1, -999, 3, 4, 5, 6}, {1000, 900, 800, 700, 0, 500}, "Test (x)");
    curve = Curve();
    ASSERT_FALSE(curve.empty());
    curve.erase(curve.begin());
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_NEAR(curve[0].y1, Skew(800, ""), 0.01);
}

// Background 15 gives the tan block and background 0 the brown one; the SigmaSpace form gives none
// even though shading is switched on. The block spans from the surface's y down to the bottom of
// the diagram, and filtering on y1 == SurfaceY keeps other filled boxes out of the count.
TEST_F(ProfileGraphsTest, TheGroundBlockFollowsTheBackgroundAndIsLeftOutForSigmaSpaceData) {
    struct Case {
        double screenColor;
        const char* form;
        long ground;  // RGB, 0: none
    };
    const long tan = 230 + 220 * 256L + 160 * 65536L, brown = 60 + 50 * 256L + 40 * 65536L;
    for (const Case& c : {Case{15, "", tan}, Case{0, "", brown}, Case{15, "SigmaSpace", 0}}) {
        SCOPED_TRACE(c.form + std::to_string(c.screenColor));
        screen.clearCalls();
        Pgm.ScreenColor = c.screenColor;
        Snd.DataForm_s = c.form;
        Snd.PresLvl = 3;
        Cfg.ShadeGroundBlock = -1;
        DrawProfile({1, 2, 3}, {1000, 700, 400}, "Test (x)");
        std::vector<LineCall> blocks;
        for (const LineCall& l : LineCalls(screen))
            if (l.shape == "FilledBox" && l.y1 == Layout.SurfaceY) blocks.push_back(l);
        if (c.ground == 0) {
            EXPECT_TRUE(blocks.empty());
            continue;
        }
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].colour, Recorded(c.ground));
        EXPECT_EQ(blocks[0].x1, Layout.ToolLeft);
        EXPECT_EQ(blocks[0].y2, Layout.DiagBottom);
    }
}

TEST_F(ProfileGraphsTest, OnThePrinterThereIsNoOutlineAndTheCurveIsFourTimesAsWide) {
    // Once printing has started the drawing goes to the printer's page, so the calls are read from
    // there and not from screen.
    test::RecordingPrinter printer(kLandscape);
    StartPrinting(printer);
    DrawProfile({1, 2, 3}, {1000, 700, 400}, "Test (x)");
    const auto lines = test::CallsOf(printer.page, "Line");
    int curve = 0;
    for (const std::string& l : lines) {
        // The blanks around "Box" matter: they match an outline only, while "FilledBox" does not
        // contain " Box " and stays allowed.
        EXPECT_EQ(l.find(" Box "), std::string::npos) << l;
        if (l.find("c=" + test::Rec(static_cast<double>(kCurveRgb)) + " ") != std::string::npos) {
            ++curve;
            // Width 2 from the style times four gives the 8 expected here, for the sample as well
            // as for the curve.
            EXPECT_NE(l.find(" w=8 "), std::string::npos) << l;
        }
    }
    EXPECT_EQ(curve, 3);  // two segments and the sample
}

TEST_F(ProfileGraphsTest, DuctBandsAndTheDuctingLegend) {
    // The layer is given in vertical drawing coordinates, upper edge first, and is drawn as it
    // stands. Across the box the bands are inset, here from 5415 to 6290, unlike those of the
    // cmdTrap graph, which fill the full width.
    Tool.DuctLayers = {{1000, 1400}};
    DrawProfile({300, 250, 200}, {1000, 700, 400}, "Refrac: N-units", "duct");
    const long pink = 255 + 140 * 256L + 140 * 65536L;
    const auto bands = InColour(pink, "FilledBox");
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].x1, Layout.ToolLeft + 15);
    EXPECT_EQ(bands[0].x2, Layout.ToolRight - 10);
    EXPECT_EQ(bands[0].y1, 1000);
    EXPECT_EQ(bands[0].y2, 1400);
    EXPECT_EQ(InColour(pink).size(), 1u);  // the second sample
    const auto title = TextsAt(Layout.DiagBottom + 150);
    EXPECT_EQ(title, (std::vector<std::string>{"Refrac: N-units", "Ducting:  "}));
}

// Mended: the first graph of a program run drawn inside a loop that keeps its scale took the
// empty cache and put every point on the box's left edge, without labels.
TEST_F(ProfileGraphsTest, TheFirstGraphOfALoopComputesItsScaleAndLaterOnesKeepIt) {
    // Both settings together make a loop that keeps its scale. The first graph has nothing to
    // keep, so it must compute a scale from its own data, 10 to 50.
    Pgm.LoopNoReScaling = -1;
    HodoView.LoopRun_s = "MultiFile";
    DrawProfile({10, 30, 50}, {1000, 700, 400}, "Test (x)");
    const auto first = Labels();
    EXPECT_EQ(first, (std::vector<std::string>{"10", "20", "30", "40", "50"}));
    const auto curve = Curve();  // the sample, then the two segments
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_GT(curve[2].x2 - curve[1].x1, 0.5 * (Layout.ToolRight - Layout.ToolLeft));
    screen.clearCalls();
    // Values ten times as large would get labels from 100 to 500 on a scale of their own.
    // Unchanged labels prove that the first graph's scale was used again.
    DrawProfile({100, 300, 500}, {1000, 700, 400}, "Test (x)");
    EXPECT_EQ(Labels(), first);
}

// The Norman skew-T in the wide layout with its wind-speed profile in the Analyses box, held
// against its reviewed control image (diagram/tests/README.md).
TEST_F(ProfileGraphsTest, TheNormanWindProfileMatchesItsControlImage) {
    VELT_REQUIRE_SAMPLE(listing, "wyoming/OUN_2011052212.txt");
    // InstallHooks wires the program's own hosts, so the replacements for Grapher and EnableMenu
    // have to come after it or they would be overwritten.
    InstallHooks();  // the build's layers and the toolbar's hosts, as the program wires them
    ToolbarHosts.Grapher = [] {};
    ToolbarHosts.EnableMenu = [](const std::string&, bool) {};
    ToolbarWindow.Surface = nullptr;
    auto image = std::make_unique<platform::ImageSurface>(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = image.get();
    // The wide strip needs the stretch of a maximised window on a wide screen.
    Screen.ws = Screen.WidthRatio = 4.0f / 3;
    Cfg = {};
    Cfg.PlotHodo = 0;
    Cfg.AnalysesBox = Cfg.AnalysesBoxBoth = Cfg.AnalysesBoxWide = -1;
    Cfg.AutoMBSelect = Cfg.AutoMBSelect2 = 0;
    Cfg.MBLimit = 150;
    SetDefaultStyles();
    test::LoadWyomingListing(listing);
    Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
    Snd.VELTNAME = Paths.DataFileName = "OUN_2011052212.RAW";
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    Graph("");
    // Clears the slot SetUp selected, so the style of the profile comes from the button pressed
    // and not from the test's blue slot 3.
    Tool.igTool = 0;
    AnalysisClick("cmd2FF");
    EXPECT_EQ(Display.ActiveList(1), 39);
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "toolbar-profile-norman", 20));
    // The image is a local of this test while both pointers are global, so they are cleared before
    // it is freed.
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
}

// Three draws in a row. The first fixes the scale, with 10 on the left edge and 50 on the right.
// The drag's first redraw repeats the labels of that scale without ticks, and the later redraws
// add only the curve, so the values 20 to 60 are placed on the old scale.
TEST_F(ProfileGraphsTest, DuringADragTheAxisStaysAndOnlyTheCurveFollows) {
    DrawProfile({10, 30, 50}, {1000, 700, 400}, "Test (x)");
    const auto labels = Labels();
    const auto ticks = [this] {
        long n = 0;
        // A tick is recognised as a line that starts on the bottom edge and rises by 35 or 60.
        for (const LineCall& l : LineCalls(screen))
            if (l.y1 == Layout.DiagBottom && (l.y2 == Layout.DiagBottom - 35 || l.y2 == Layout.DiagBottom - 60)) ++n;
        return n;
    };
    EXPECT_GT(ticks(), 0);
    Modes.DragEdit = -1;
    ToolReplay.EditFirstRedraw = -1;  // the drag's first redraw: the axis without ticks
    screen.clearCalls();
    DrawProfile({20, 40, 60}, {1000, 700, 400}, "Test (x)");
    EXPECT_EQ(Labels(), labels);
    EXPECT_EQ(ticks(), 0);
    ToolReplay.EditFirstRedraw = 0;  // the later moves: the curve alone, on the kept scale
    screen.clearCalls();
    DrawProfile({20, 40, 60}, {1000, 700, 400}, "Test (x)");
    // Reset before the assertions below, because a failing ASSERT leaves the test at once and
    // would otherwise leave the global drag flag set.
    Modes.DragEdit = 0;
    EXPECT_TRUE(Labels().empty());
    const auto curve = Curve();
    ASSERT_EQ(curve.size(), 2u);
    // The kept scale spreads 40 units over a width of 900, which is 22.5 per unit. The first
    // value, 20, therefore starts at 5400 + 10 * 22.5 = 5625; on a scale of its own it would sit
    // on the left edge.
    const double perUnit = (Layout.ToolRight - Layout.ToolLeft) / 40.0;
    EXPECT_NEAR(curve[0].x1, Layout.ToolLeft + 10 * perUnit, 0.01);
}

// ---- The buttons ---------------------------------------------------------------------------

class ProfileButtonsTest : public ProfileGraphsTest {
protected:
    void SetUp() override {
        ProfileGraphsTest::SetUp();
        LoadSample();
        // The layout is set again after loading, with the box edges once more after
        // StandardLayout. Clearing the calls keeps anything recorded during loading out of the
        // tests' counts.
        StandardLayout();
        Layout.ToolLeft = 5400;
        Layout.ToolRight = 6300;
        screen.clearCalls();
    }
    // Counts the entries instead of stopping at the first, so a code listed twice would show up as
    // 2. Only positions 1 to BosX of the list are in use.
    long Listed(int code) const {
        long n = 0;
        for (long i = 1; i <= Display.BosX; ++i)
            if (Display.ActiveList(i) == code) ++n;
        return n;
    }
};

TEST_F(ProfileButtonsTest, ThetaSwitchesOnWithItsSwatchAndOffAgain) {
    AnalysisClick("cmd2Theta");
    EXPECT_EQ(OnFlag(30), 1);
    EXPECT_EQ(Display.BosX, 1);
    EXPECT_EQ(Display.ActiveList(1), 30);
    EXPECT_EQ(ToolForm("cmd2Theta").Width, 1560);
    const auto swatch = test::CallsOf(toolbar, "Line");
    ASSERT_EQ(swatch.size(), 1u);
    // rfind with start position 0 tests for a prefix: the swatch must begin at x = 3390.
    EXPECT_EQ(swatch[0].rfind("Line 3390 ", 0), 0u) << swatch[0];
    EXPECT_NE(swatch[0].find("FilledBox"), std::string::npos);
    EXPECT_EQ(TextsAt(Layout.DiagBottom + 150), std::vector<std::string>{"Theta (\xB0K)"});
    // Every pressure level from the surface to the top pressure.
    long levels = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i)
        if (Snd.PRS(i) >= Cfg.MBLimit) ++levels;
    EXPECT_EQ(pressures(levels), Snd.PRS(levels));
    // The array may be longer than the levels used. The entry after the last one must then be
    // zero, since a zero pressure is what ends the curve in DISPLAYwide.
    if (levels < pressures.ubound()) {
        EXPECT_EQ(pressures(levels + 1), 0);
    }

    AnalysisClick("cmd2Theta");
    EXPECT_EQ(OnFlag(30), 0);
    EXPECT_EQ(Display.BosX, 0);
}

TEST_F(ProfileButtonsTest, ASecondButtonReplacesTheProfileShown) {
    AnalysisClick("cmd2Theta");
    screen.clearCalls();
    AnalysisClick("cmd2RH");
    // The box is filled with the background before the new title is written.
    long fill = -1, title = -1;
    const auto& calls = screen.calls();
    for (long n = 0; n < static_cast<long>(calls.size()); ++n) {
        // The background fill starts 5 to the left of the box, at 5400 - 5 = 5395. The loop keeps
        // the first fill but the last title, and the title has to come later or the fill would
        // paint over it.
        if (fill < 0 && calls[n].rfind("Line 5395 120 ", 0) == 0) fill = n;
        if (calls[n].find("\"RHw(%)\"") != std::string::npos) title = n;
    }
    EXPECT_GE(fill, 0);
    EXPECT_GT(title, fill);
    EXPECT_EQ(OnFlag(30), 0);
    EXPECT_EQ(OnFlag(36), 1);
    EXPECT_EQ(Listed(30), 0);
    EXPECT_EQ(Listed(36), 1);
    EXPECT_EQ(Tool.ShownProfile, 36);
    // The box cleared, then only the humidity graph, in percent.
    const std::vector<std::string> titles = TextsAt(Layout.DiagBottom + 150);
    EXPECT_EQ(titles, std::vector<std::string>{"RHw(%)"});
    // Starting from 0 leaves the -999 gaps out of the maximum. The bounds tell percent from a
    // fraction, which would peak near 1, and leave a little room above 100.
    float top = 0;
    for (long i = 1; i <= values.ubound(); ++i) top = std::max(top, values(i));
    EXPECT_GT(top, 50);
    EXPECT_LE(top, 110);
}

TEST_F(ProfileButtonsTest, OmegaWithoutOmegaDoesNothingAtAll) {
    Snd.OmegaFlag = 0;
    AnalysisClick("cmd2Omega");
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_EQ(OnFlag(45), 0);
    EXPECT_TRUE(toolbar.calls().empty());
    EXPECT_EQ(ToolForm("cmd2Omega").Width, InitialControls()("cmd2Omega").Width);
}

// CAPEmb is indexed by whole millibars and each entry is set to its own pressure, so a shifted
// index shows at once. The profile starts at the 100 mb limit, so entry k belongs to 99 + k mb:
// entry 51 is 150 mb and the 960 mb surface is entry 861.
TEST_F(ProfileButtonsTest, CapePerMillibarFromTheTopPressureDown) {
    Cfg.MBLimit = 100;
    // A nonzero value keeps the graph out of the "No CAPE" case.
    Analysis.CAPEplus = 500;
    const long surface = 960;
    Analysis.CAPEmb.redim(surface);
    for (long i = 1; i <= surface; ++i) Analysis.CAPEmb(i) = static_cast<float>(i);
    // Moves the sounding's top to 150 mb. The entries from 100 to 149 mb lie above it and must be
    // gaps, which are entries 1 to 50.
    Analysis.AllPRS(Analysis.AllLvl) = 150;
    AnalysisClick("cmd2Cape");
    ASSERT_GE(pressures.ubound(), surface - 99);
    EXPECT_EQ(pressures(1), 100);
    for (long k = 1; k <= 50; ++k) EXPECT_EQ(values(k), -999) << k;
    EXPECT_EQ(values(51), 150);
    EXPECT_EQ(pressures(surface - 99), surface);
    EXPECT_EQ(values(surface - 99), surface);
}

TEST_F(ProfileButtonsTest, AdvectionInFahrenheitFromTheThermalWindLayers) {
    Cfg.TempUnits_s = "F";
    // The advection button has code 60, but slot 68 is coloured here so that Curve() can find its
    // line.
    Styles.ProfileColor(68) = kCurveRgb;
    Hodo.FrontMinHeight = 1500;
    Hodo.ThermalWindInterval = 50;
    Hodo.ForecastBottomLimit = 300;
    double baseSeen = 0, intervalSeen = 0;
    int restored = 0;
    // Stands in for the layer analysis. It notes the settings in force during the call: the base
    // comes from ForecastBottomLimit, 300 instead of 1500, and the interval is halved from 50 to
    // 25. Both must be back at their old values after the click.
    FrontAnalysis.ManualHodoFront = [&] {
        baseSeen = Hodo.FrontMinHeight;
        intervalSeen = Hodo.ThermalWindInterval;
        EXPECT_EQ(Words.MSG, "Manual Hodo-Front Control");
        FrontLayers.FrontLayerCount = 2;
        // Rows are counted from 1, so two layers need three rows. Column 5 holds the pressure and
        // column 10 the advection per hour in Celsius.
        FrontLayers.Rows.assign(3, std::vector<double>(12, 0.0));
        FrontLayers.Rows[1][5] = 800;
        FrontLayers.Rows[1][10] = -2;
        FrontLayers.Rows[2][5] = 600;
        FrontLayers.Rows[2][10] = 1;
    };
    DiagramLayers.RestoreHodoWinds = [&] { ++restored; };
    AnalysisClick("cmd2Advect");
    EXPECT_EQ(baseSeen, 300);
    EXPECT_EQ(intervalSeen, 25);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(Hodo.FrontMinHeight, 1500);
    EXPECT_EQ(Hodo.ThermalWindInterval, 50);
    // A rate of change takes only the factor 1.8, without the offset of 32: -2 becomes -3.6 and 1
    // becomes 1.8.
    EXPECT_FLOAT_EQ(values(1), -3.6f);
    EXPECT_FLOAT_EQ(values(2), 1.8f);
    EXPECT_EQ(pressures(1), 800);
    // The literal is split because F is a hexadecimal digit: written together, the escape would
    // swallow it and no longer stand for the degree sign.
    EXPECT_EQ(TextsAt(Layout.DiagBottom + 150), std::vector<std::string>{"Thermal Wind Advection (\xB0" "F/hr)"});
    // During a drag the kept advection is drawn again without a new layer computation.
    FrontAnalysis.ManualHodoFront = [] { FAIL() << "no layer computation during a drag"; };
    // The redraw must put the kept -2 back over this 99. The kept table is in Celsius, so the
    // value checked below is -2 and not the converted -3.6.
    FrontLayers.Rows[1][10] = 99;  // the table as another analysis left it
    Modes.DragEdit = -1;
    ToolReplay.Replay = -1;
    // Together with the Replay flag this makes the click redraw the graph instead of toggling it,
    // which is why flag 60 is still on at the end.
    Words.MSG = "BOSS";
    screen.clearCalls();
    RunAnalysisClick(60);
    Modes.DragEdit = 0;
    ToolReplay.Replay = 0;
    EXPECT_EQ(FrontLayers.FrontLayerCount, 2);
    ASSERT_GE(FrontLayers.Rows.size(), 3u);
    EXPECT_EQ(FrontLayers.Rows[1][10], -2);
    EXPECT_EQ(FrontLayers.Rows[2][10], 1);
    EXPECT_EQ(Curve().size(), 1u);  // the segment; no title block and sample during the drag
    EXPECT_EQ(OnFlag(60), 1);
}

TEST_F(ProfileButtonsTest, WindSpeedInTheChosenUnit) {
    struct Case {
        const char* unit;
        double factor;
        const char* title;
    };
    for (const Case& c : {Case{"M/S", 0.514444, "Wind Speed (m/s)"}, Case{"KNOTS", 1, "Wind Speed (kts)"}}) {
        SCOPED_TRACE(c.unit);
        screen.clearCalls();
        Cfg.WindUnits_s = c.unit;
        // The list, the on flags and the shown profile are cleared for each unit, because a second
        // press of the same button would switch the graph off instead of drawing it again.
        Display = {};
        Tool.FormOn = {};
        Tool.ShownProfile = 0;
        AnalysisClick("cmd2FF");
        // A direction below 1 marks a level without wind, so the comparison uses the first level
        // that has one. Speeds are stored in knots; 20 of them would be drawn as about 10.29 m/s.
        long i = 1;
        while (Snd.DIR(i) < 1) ++i;
        EXPECT_NEAR(values(i), Snd.SPD(i) * c.factor, 1e-4);
        EXPECT_EQ(TextsAt(Layout.DiagBottom + 150), std::vector<std::string>{c.title});
    }
}

// Button 2 opens the dialog and button 1 does not, so three presses give two titles. An extra
// parameter is named by the sounding itself, and the "(en)" setting is spelled out as
// "(Enthalpy)".
TEST_F(ProfileButtonsTest, TheRightButtonOpensTheStyleDialogUnderTheParameterName) {
    std::vector<std::string> titles;
    ToolbarHosts.IntervalSet = [&](ProfileStyleWords& w) { titles.push_back(w.Name); };
    Snd.ExtraName(3) = "Depolarization";
    Pgm.CloudWaterLWC_s = "(en)";
    AnalysisMouseDown("cmd2Extra3", 2);
    AnalysisMouseDown("cmd2LWC", 2);
    AnalysisMouseDown("cmd2LWC", 1);
    EXPECT_EQ(titles, (std::vector<std::string>{"Depolarization", "Cloud Water (Enthalpy)"}));
}

// ---- Ducting ------------------------------------------------------------------------------

// Between two usable levels 1 km apart N falls by `fall`; a middle level may miss its dew point.
struct DuctCase {
    const char* name;
    float fall;
    // Not used as a height itself: a negative value puts all three levels at height 0, and any
    // other value puts the top level exactly 1 km up.
    double upperFeet;
    bool middleMissing;
    int bands;
};
// The comparison with the threshold of 157 per km is strict: 158 gives a band and exactly 157 does
// not. Levels at one height give none however large the fall, since a layer without thickness has
// no rate per km.
const DuctCase kDucts[] = {
    {"faster than the threshold", 158, 0, false, 1},
    {"exactly the threshold", 157, 0, false, 0},
    {"at one height", 500, -1, false, 0},
    {"across a missing dew point", 158, 0, true, 1},
};

// The plain quotient, about 3280.84, may convert back to slightly less or more than 1. A hair
// below 1 km would turn a fall of 157 into a rate above 157 and break the exact-threshold case, so
// the value is moved one representable double at a time until the product is 1.
double OneKmInFeet() {
    // The feet whose conversion gives exactly one kilometre, as the duct test converts them.
    double feet = 1 / 0.0003048;
    while (feet * 0.0003048 < 1) feet = std::nextafter(feet, 10000.0);
    while (feet * 0.0003048 > 1) feet = std::nextafter(feet, 0.0);
    return feet;
}

TEST_F(ProfileGraphsTest, TrapShadesEveryLayerFallingFasterThanTheThreshold) {
    // Without the Analyses box the button would only show a message and draw nothing.
    Cfg.AnalysesBox = -1;
    Pgm.DuctingThreshold = 157;
    const long light_red = ResolveColor(12);
    for (const DuctCase& c : kDucts) {
        SCOPED_TRACE(c.name);
        screen.clearCalls();
        Display = {};
        Tool.FormOn = {};
        Snd.PresLvl = 3;
        Analysis.AllLvl = 3;
        Analysis.AllPRS.redim(3);
        Analysis.AllDPT.redim(3);
        Analysis.AllRefracN.redim(3);
        Snd.HT.redim(3);
        const double top = c.upperFeet < 0 ? 0 : OneKmInFeet();
        const double feet[] = {0, top / 2, top};
        const float prs[] = {1000, 950, 900};
        for (long i = 1; i <= 3; ++i) {
            Analysis.AllPRS(i) = prs[i - 1];
            // 999.9 marks a missing dew point, while 0 is a valid one. Either this marker or the
            // zero pressure set below takes level 2 out, so every case compares level 1 directly
            // with level 3.
            Analysis.AllDPT(i) = (i == 2 && c.middleMissing) ? 999.9f : 0;
            Snd.HT(i) = feet[i - 1];
        }
        // The middle level splits the fall evenly unless it is left out.
        Analysis.AllRefracN(1) = 400;
        Analysis.AllRefracN(2) = 400 - c.fall / 2;
        Analysis.AllRefracN(3) = 400 - c.fall;
        if (!c.middleMissing) {
            Analysis.AllPRS(2) = 0;  // only levels 1 and 3 are usable: a wind level between
        }
        AnalysisClick("cmdTrap");
        const auto bands = InColour(light_red, "FilledBox");
        ASSERT_EQ(static_cast<int>(bands.size()), c.bands);
        if (c.bands == 1) {
            EXPECT_EQ(bands[0].x1, Layout.ToolLeft);
            EXPECT_EQ(bands[0].x2, Layout.ToolRight);
            // The band covers the whole layer between the two usable levels, from 900 down to 1000
            // mb, although a level at 950 mb lies between them.
            EXPECT_NEAR(bands[0].y1, Skew(900, ""), 0.01);
            EXPECT_NEAR(bands[0].y2, Skew(1000, ""), 0.01);
        }
        EXPECT_EQ(Display.ActiveList(1), 16);
    }
}

TEST_F(ProfileGraphsTest, RefractivityProfileMarksItsDucts) {
    // Pressure levels 1000 to 800 mb, 1 km apart at the top; N falls 400 per km from 900 mb up,
    // across 850 mb without a dew point.
    SmallSounding({1000, 900, 850, 800}, {0, 3000, 4000, 6281});
    Analysis.AllLvl = 4;
    Analysis.RefracN.redim(4);
    // The top layer spans 3281 ft, about 1 km, so N drops from 300 to about -100 and the rate is
    // well above 157. Between 1000 and 900 mb it falls by 30 over 3000 ft, about 33 per km, which
    // is no duct. The 0 at level 3 has no dew point and must be skipped, so one duct reaches from
    // 900 to 800 mb.
    const float n[] = {330, 300, 0, 300 - 400 * 0.0003048f * 3281};
    for (long i = 1; i <= 4; ++i) Analysis.RefracN(i) = n[i - 1];
    Snd.DPT(3) = 999.9f;
    Pgm.DuctingThreshold = 157;
    Styles.ProfileColor(29) = kCurveRgb;
    Tool.RefracCaption = "Refrac: N-units";
    AnalysisClick("cmd2RefrN");
    ASSERT_EQ(Tool.DuctLayers.size(), 1u);
    EXPECT_NEAR(Tool.DuctLayers[0].upperY, Skew(800, "PRS"), 0.01);
    EXPECT_NEAR(Tool.DuctLayers[0].lowerY, Skew(900, "PRS"), 0.01);
    EXPECT_EQ(values(3), -999);  // the level without a dew point is a gap
    EXPECT_EQ(TextsAt(Layout.DiagBottom + 150), (std::vector<std::string>{"Refrac: N-units", "Ducting:  "}));
}

// ---- Columns and graphs ---------------------------------------------------------------------

class ChartColumnsTest : public ProfileGraphsTest {
protected:
    // Merged levels at pressures (mb) with winds everywhere.
    static void Merged(const std::vector<float>& prs) {
        const long n = static_cast<long>(prs.size());
        // Loads a sounding of five fixed levels first; the merged arrays and the heights are then
        // resized to the n levels a test asks for, so the two level counts may differ.
        SmallSounding({1000, 850, 700, 500, 300}, {361, 4780, 9880, 18290, 30070});
        Analysis.AllLvl = static_cast<int32_t>(n);
        for (auto* a : {&Analysis.AllPRS, &Analysis.AllTMP, &Analysis.ContrailLvl, &Analysis.LvlDir, &Analysis.LvlSpd,
                        &Analysis.ShearLvl})
            a->redim(n);
        Analysis.LLWScat_s.redim(n);
        Snd.HT.redim(n);
        for (long i = 1; i <= n; ++i) {
            Analysis.AllPRS(i) = prs[static_cast<std::size_t>(i - 1)];
            Analysis.AllTMP(i) = -20;
            // By default no level has a contrail threshold. The temperature of -20 is below 999.9
            // as a number, so the marker must be recognised as missing and not compared; a test
            // switches a level on by setting -15. Wind speeds and shears are left for the tests to
            // fill.
            Analysis.ContrailLvl(i) = 999.9f;
            Analysis.LvlDir(i) = 270;
            Snd.HT(i) = 1000.0 * i;
        }
    }
    std::vector<LineCall> Bars(long code) const { return InColour(ResolveColor(code), "FilledBox"); }
};

TEST_F(ChartColumnsTest, AnIsolatedContrailLevelGetsHalfBarsUpAndDown) {
    Merged({1000, 850, 700, 500, 300});
    Analysis.ContrailLvl(3) = -15;  // -20 is colder
    AnalysisClick("cmdTrail");
    const auto bars = Bars(11);
    ASSERT_EQ(bars.size(), 2u);
    // A level with no contrail neighbour is drawn at half the column width, 155 of 310, and
    // reaches halfway to the next level on either side: first up to the midpoint with 500 mb, then
    // down to the midpoint with 850 mb.
    const double x = ToolReplay.ColumnX, half = x + Layout.ColumnWidth / 2.0;
    const float y2 = Skew(850, ""), y3 = Skew(700, ""), y4 = Skew(500, "");
    for (const LineCall& b : bars) EXPECT_NEAR(b.x2, half, 0.01);
    EXPECT_NEAR(bars[0].y1, (y3 + y4) / 2, 0.01);
    EXPECT_NEAR(bars[0].y2, y3, 0.01);
    EXPECT_NEAR(bars[1].y1, y3, 0.01);
    EXPECT_NEAR(bars[1].y2, (y2 + y3) / 2, 0.01);
    std::vector<std::string> texts;
    for (const PrintCall& p : PrintCalls(screen)) texts.push_back(p.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Con-", "Trail"}));
}

TEST_F(ChartColumnsTest, TheUpperOfTwoContrailLayersHasNoLowerCap) {
    Merged({1000, 850, 700, 500, 400, 300});
    for (long i : {2L, 4L, 5L}) Analysis.ContrailLvl(i) = -15;
    AnalysisClick("cmdTrail");
    const auto bars = Bars(11);
    // Level 2: half up and its cap; level 4: full to 5; level 5: half up.
    ASSERT_EQ(bars.size(), 4u);
    const double full = ToolReplay.ColumnX + Layout.ColumnWidth;
    EXPECT_NEAR(bars[2].x2, full, 0.01);
    EXPECT_NEAR(bars[2].y2, Skew(500, ""), 0.01);
    // The lower cap of a level starts at that level's own y, as the second bar of the isolated
    // level does, so no bar may start at 500 mb.
    for (const LineCall& b : bars) EXPECT_FALSE(std::fabs(b.y1 - Skew(500, "")) < 0.01) << "a cap below 500 mb";
}

TEST_F(ChartColumnsTest, LowLevelShearBarsGrowByQuarters) {
    struct Case {
        const char* category;
        double width;
    };
    // Each step of the category adds a quarter of the column: LIGHT is one quarter, 77.5, and
    // SEVER all four, 310.
    for (const Case& c : {Case{"SEVER", 310}, Case{"LIGHT", 310 / 4.0}}) {
        SCOPED_TRACE(c.category);
        screen.clearCalls();
        Display = {};
        Tool.FormOn = {};
        ToolReplay.ColumnX = ColumnStart();
        Merged({1000, 850, 700, 500});
        Analysis.LLWScat_s(2) = c.category;
        Analysis.LLWScat_s(4) = "SEVER";  // the top level is never drawn
        AnalysisClick("cmdLLWS");
        const auto bars = Bars(12);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(bars[0].x2 - bars[0].x1, c.width, 0.01);
        EXPECT_EQ(Display.ActiveList(1), 5);
    }
}

TEST_F(ChartColumnsTest, WithoutTheAnalysesBoxTheGraphsOnlyNoteIt) {
    Cfg.AnalysesBox = 0;
    Merged({1000, 850, 700, 500});
    Snd.PresLvl = 4;
    for (const auto& [button, title] : {std::pair{"cmdShear", "Wind Shear analysis"},
                                        std::pair{"cmdWind", "Wind Speed analysis"},
                                        std::pair{"cmdTrap", "Refractivity & Ducting analysis"}}) {
        SCOPED_TRACE(button);
        // An answer is queued before each press because the message asks for one. Comparing the
        // count before and after shows that each press asks exactly once.
        prompts.answer(platform::answer::OK);
        const std::size_t before = prompts.asked().size();
        AnalysisClick(button);
        ASSERT_EQ(prompts.asked().size(), before + 1);
        const platform::AskedQuestion& q = prompts.asked().back();
        EXPECT_EQ(q.title, title);
        EXPECT_EQ(q.text,
                  "The 'Analyses Box' option must be turn ON in order to analyse this data.\r\n\r\nDo this in the "
                  "Diagram Options, Tab 1 (Format) configuration screen.");
    }
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_TRUE(LineCalls(screen).empty());
}

TEST_F(ChartColumnsTest, WindAndShearLinesNeedTwoLevelsAndARange) {
    Cfg.AnalysesBox = -1;
    Merged({1000, 850, 700, 500});
    for (long i = 1; i <= 4; ++i) {
        // Direction 0 counts as no wind, so only level 2 is usable and one point makes no line.
        // The shear is 3 at every level, which leaves no range to scale. Both graphs are still
        // entered in the list, hence the count of 2.
        Analysis.LvlDir(i) = i == 2 ? 270 : 0;
        Analysis.LvlSpd(i) = 10.0f * i;
        Analysis.ShearLvl(i) = 3;
    }
    AnalysisClick("cmdWind");
    AnalysisClick("cmdShear");
    EXPECT_TRUE(LineCalls(screen).empty());
    EXPECT_EQ(Display.BosX, 2);
    // With winds at every level the speed line runs across the box, slowest on its left edge.
    for (long i = 1; i <= 4; ++i) Analysis.LvlDir(i) = 270;
    Words.MSG = "BOSS";
    // The graph is already switched on, so an ordinary press would turn it off; replaying redraws
    // it in place.
    ToolReplay.Replay = -1;
    cmdWind_Click();
    const auto line = InColour(ResolveColor(12));
    ASSERT_EQ(line.size(), 3u);
    EXPECT_NEAR(line[0].x1, Layout.ToolLeft, 0.01);
    EXPECT_NEAR(line[2].x2, Layout.ToolRight, 0.01);
    // The line is placed by height and not by the level's pressure: level 1 lies at 1000 ft, or
    // 304.8 m, which GetPRESS turns into the pressure to plot.
    EXPECT_NEAR(line[0].y1, Skew(GetPRESS(1000 * 0.3048), ""), 0.01);
}

TEST_F(ChartColumnsTest, RightButtonsOpenTheAlgorithmTabOrSayThereIsNoOption) {
    std::vector<int> tabs;
    // The tab is read inside the hook, so it must already be set when the options screen opens.
    ToolbarHosts.MainProgramOptions = [&] { tabs.push_back(Tool.OptionsTab); };
    for (const auto& [button, title] : {std::pair{"cmdLLWS", "LLWS"}, std::pair{"cmdWind", "VELT Wind Speed line graph"},
                                        std::pair{"cmdTrail", "VELT Contrails"}}) {
        SCOPED_TRACE(button);
        prompts.answer(platform::answer::OK);
        AnalysisMouseDown(button, 2);
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked().back().title, title);
        EXPECT_EQ(prompts.asked().back().text.rfind("This item does not have a configuration option.", 0), 0u);
    }
    AnalysisMouseDown("cmdShear", 2);
    AnalysisMouseDown("cmdTrap", 2);
    AnalysisMouseDown("cmdTrap", 1);
    // One entry each for the right presses on cmdShear and cmdTrap; the left press on cmdTrap adds
    // none.
    EXPECT_EQ(tabs, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace velt
