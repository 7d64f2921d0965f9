// The hazard column on the recording surface: the sky box and sun, the cloud puffs, and each
// hazard symbol against its threshold, on a small made-up sounding whose level heights are
// whole thousands of feet (station at sea level).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "core/settings/HazardSettings.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HazardColumn.h"
#include "diagram/HeightAxes.h"
#include "diagram/LayerBands.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Colors.h"

namespace velt {
namespace {

// Draws the hazard column, either whole through PlotHazards or one symbol at a time through
// routines such as PlotBolt and PlotPrecip, and reads the result back from the text of the
// recorded calls. The inputs are globals: SetUp gives them a known state, Clouds fills the cloud
// layers, and a test then sets the few Analysis or Haz values its symbol depends on. Symbols also
// add a word to HazardColumn.HazardLegend. PlotHazards empties that list itself, but the single
// routines append to it, so tests that compare the list between direct calls clear it.
struct CircleCall {
    double x = 0, y = 0, r = 0;
    long colour = 0;
    double start = 0, end = 0;
    int fill = 0;
};

// Turns each recorded Circle call back into numbers, in drawing order. The format has to match the
// recorder's text exactly: sscanf stops at the first mismatch, and the fields after it keep their
// 0 without an error here. Colour and fill are read as doubles and then cast; the aspect is read
// just to get to the fill.
std::vector<CircleCall> Circles(const platform::RecordingSurface& s) {
    std::vector<CircleCall> out;
    for (const std::string& c : test::CallsOf(s, "Circle")) {
        CircleCall k;
        double colour = 0, aspect = 0, fill = 0;
        std::sscanf(c.c_str(), "Circle %lf %lf r=%lf c=%lf arc=%lf..%lf aspect=%lf fill=%lf", &k.x, &k.y, &k.r, &colour,
                    &k.start, &k.end, &aspect, &fill);
        k.colour = static_cast<long>(colour);
        k.fill = static_cast<int>(fill);
        out.push_back(k);
    }
    return out;
}

// Sends a colour through the recorder's own number formatting and back, so that it compares equal
// to a colour parsed from a recorded call.
long Recorded(long rgb) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(rgb)))); }
long Qb(int n) { return Recorded(platform::QBColor(n)); }

constexpr double kLeft = 4600, kRight = 6400;  // the column, 1800 wide

class HazardColumnTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
        Cfg.DiagramType = 1;
        // One pixel is ten page units in both directions.
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.1f;
        // These structs are globals shared between tests, so hooks, legend words and thresholds
        // from an earlier test have to go before the drawing starts.
        Bands = {};
        HazardColumn = {};
        ToolReplay = {};
        AnalyzeToolbar = {};
        Haz = {};
        SetFonts();
        // Pressures in mb with their heights in feet. Tests lean on these pairs, for example 850
        // mb at 5000 ft, and AllLvl below has to agree with the six levels.
        SmallSounding({1000, 850, 700, 500, 300, 200}, {0, 5000, 10000, 18000, 30000, 39000});
        Analysis.AllLvl = 6;
        Snd.ElevF = 0;
        Snd.ElevM = 0;
        Layout.ToolLeft = static_cast<int16_t>(kLeft);
        Layout.ToolRight = static_cast<int16_t>(kRight);
        Layout.SurfaceY = Layout.DiagBottom;
        Cfg.ShadeGroundBlock = -1;
        // A fixed seed for each layer makes the puff bulges repeat from run to run.
        HazardColumn.PuffSeed = [](int layer) { return static_cast<uint32_t>(100 + layer); };
    }
    // Resets the same structs again, so that the PuffSeed and cmdBolt hooks set by a test do not
    // outlive it.
    void TearDown() override {
        Bands = {};
        HazardColumn = {};
        ToolReplay = {};
        AnalyzeToolbar = {};
        Haz = {};
        test::DiagramTest::TearDown();
    }

    // Replaces the cloud layers with the given {cover, base, top} entries, heights in feet, all of
    // one type. The sounding arrays are filled from index 1 while the list counts from 0, so layer
    // 1 is layers[0]. An empty list still gets arrays of size 1, and CloudCount then holds the
    // true count, 0.
    static void Clouds(const std::vector<std::tuple<std::string, int32_t, int32_t>>& layers, const std::string& type = "SC") {
        const long n = static_cast<long>(layers.size());
        Snd.CloudCount = static_cast<int16_t>(n);
        Snd.CloudAmount.redim(std::max(n, 1L));
        Snd.CloudType.redim(std::max(n, 1L));
        Snd.CloudBase.redim(std::max(n, 1L));
        Snd.CloudTop.redim(std::max(n, 1L));
        for (long i = 1; i <= n; ++i) {
            const auto& [amount, base, top] = layers[static_cast<std::size_t>(i - 1)];
            Snd.CloudAmount(i) = amount;
            Snd.CloudType(i) = type;
            Snd.CloudBase(i) = base;
            Snd.CloudTop(i) = top;
        }
    }
    static double FeetY(double feet) { return HeightScaler(feet, "FEET", "").y; }

    // The charge layer the lightning analysis will leave, between two pressures.
    void ChargeLayer(double bottomPrs, double topPrs) {
        // Nothing is stored until the drawing code calls the hook. The pressures are captured by
        // value because this method has returned by then, and Skew runs at that moment, with the
        // layout then in force.
        AnalyzeToolbar.cmdBolt = [=] {
            ToolReplay.LtngBasePrs = static_cast<float>(bottomPrs);
            ToolReplay.LtngTopPrs = static_cast<float>(topPrs);
            ToolReplay.LtngBaseY = Skew(bottomPrs, "");
            ToolReplay.LtngTopY = Skew(topPrs, "");
        };
    }
    // GetPRESS takes metres: 8500 ft becomes 2590.8 m.
    static double PrsAtFeet(double feet) { return GetPRESS(feet * 0.3048); }

    // Boxes come back too, since a LineCall also carries its shape. The colour must be in recorded
    // form, as Recorded and Qb return it; black is 0 either way.
    std::vector<test::LineCall> LinesIn(long colour) const {
        std::vector<test::LineCall> out;
        for (const auto& l : test::LineCalls(screen))
            if (l.colour == colour) out.push_back(l);
        return out;
    }
    // The slanted or upright streaks of the precipitation (black, not level).
    std::vector<test::LineCall> Streaks() const {
        // The samples in the legend match this filter as well, so a test that draws the legend has
        // to drop those below the diagram.
        std::vector<test::LineCall> out;
        for (const auto& l : LinesIn(0))
            if (l.y1 != l.y2) out.push_back(l);
        return out;
    }
    std::vector<test::PrintCall> PrintsOf(const std::string& text) const {
        std::vector<test::PrintCall> out;
        for (const auto& p : test::PrintCalls(screen))
            if (p.text == text) out.push_back(p);
        return out;
    }
};

TEST_F(HazardColumnTest, NoPressureLevelsDrawNothing) {
    // The sounding still has its six levels; the zero count alone must stop the drawing, even
    // before the sky box.
    Snd.PresLvl = 0;
    Clouds({{"OVC", 3000, 6000}});
    float waveRight = 0;
    PlotHazards(waveRight);
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(HazardColumnTest, ClearSkyIsTheSkyBoxAndASun) {
    // A leftover word shows that PlotHazards empties the list, as a clear sky adds none.
    HazardColumn.HazardLegend = {"Fog"};
    float waveRight = 0;
    PlotHazards(waveRight);
    const auto sky = LinesIn(Recorded(platform::RGB(100, 160, 255)));
    ASSERT_EQ(sky.size(), 1u);
    EXPECT_EQ(sky[0].shape, "FilledBox");
    EXPECT_EQ(LinesIn(Qb(14)).size(), 4u);
    const auto discs = Circles(screen);
    ASSERT_EQ(discs.size(), 2u);
    // The smaller disc is drawn second and so lies on top of the larger one.
    EXPECT_EQ(discs[0].r, 250);
    EXPECT_EQ(discs[1].r, 150);
    EXPECT_EQ(discs[1].colour, Qb(14));
    // 4600 + 0.85 * 1800 = 6130.
    EXPECT_DOUBLE_EQ(discs[1].x, kLeft + 0.85 * (kRight - kLeft));
    EXPECT_TRUE(test::PrintCalls(screen).empty());
    EXPECT_TRUE(HazardColumn.HazardLegend.empty());

    // In the mountain-wave window the long left ray is left out.
    screen.clearCalls();
    Modes.MountainWaveMode = -1;
    PlotHazards(waveRight);
    EXPECT_EQ(LinesIn(Qb(14)).size(), 3u);
}

// Overcast is one band across the strip; the other covers two clusters, left and right.
TEST_F(HazardColumnTest, CoverDecidesTheClusters) {
    const std::vector<std::pair<std::string, int>> cases = {{"FEW", 2}, {"SCT", 2}, {"BKN", 2}, {"OVC", 1}};
    for (const auto& [cover, clusters] : cases) {
        SCOPED_TRACE(cover);
        screen.clearCalls();
        Clouds({{cover, 3000, 5000}});
        float waveRight = 0;
        PlotHazards(waveRight);
        // The largest discs of the lowest row.
        std::vector<CircleCall> discs = Circles(screen);
        // y grows downwards, so the lowest row of the largest discs has the greatest y.
        double rMax = 0, yMax = 0;
        for (const auto& d : discs) rMax = std::max(rMax, d.r);
        for (const auto& d : discs)
            if (d.r == rMax) yMax = std::max(yMax, d.y);
        std::vector<double> xs;
        for (const auto& d : discs)
            if (d.r == rMax && d.y == yMax) xs.push_back(d.x);
        std::sort(xs.begin(), xs.end());
        ASSERT_FALSE(xs.empty());
        // Neighbours in a cluster stand at most 0.65 of a disc's diameter apart, with 1 unit of
        // slack. For a radius of 50 that is 0.65 * 100 + 1 = 66, and a wider gap starts a new
        // group.
        int groups = 1;
        for (std::size_t i = 1; i < xs.size(); ++i)
            if (xs[i] - xs[i - 1] > 0.65 * 2 * rMax + 1) ++groups;
        EXPECT_EQ(groups, clusters);
        // These bounds hold for the disc centres; the rims may reach further.
        EXPECT_GE(xs.front(), kLeft);
        EXPECT_LE(xs.back(), kRight);
    }
}

// A layer touching a denser layer above it grows one row, and its puffs reach up to the upper
// layer's top, never beyond it.
TEST_F(HazardColumnTest, ALayerUnderADenserOneMergesIntoIt) {
    // OVC is denser than SCT and must trigger the merge; FEW is thinner and must not.
    for (const std::string upper : {"OVC", "FEW"}) {
        SCOPED_TRACE(upper);
        screen.clearCalls();
        Clouds({{"SCT", 3000, 5000}, {upper, 5000, 9000}});
        float waveRight = 0;
        PlotHazards(waveRight);
        // The first layer's puffs are drawn before the second layer's first puff.
        const auto discs = Circles(screen);
        // Where the first puff of the second layer stands, used to tell the two layers apart: 4600
        // + 54 + 75 = 4729 for OVC and 4600 + 396 + 75 = 5071 for FEW.
        const double P2 = 150, second = upper == "OVC" ? kLeft + 0.03 * (kRight - kLeft) + P2 / 2
                                                       : kLeft + 0.22 * (kRight - kLeft) + P2 / 2;
        std::set<double> rows;
        bool reached = false;
        for (const auto& d : discs) {
            // Once a disc stands at that place, this one and all later ones are skipped. The small
            // tolerance allows for rounding in the recorded text.
            reached = reached || std::fabs(d.x - second) < 0.01;
            if (reached || d.r != 50) continue;
            rows.insert(d.y);
            // d.y - d.r is the disc's top edge, and a smaller y is higher up.
            EXPECT_GE(d.y - d.r, FeetY(9000) - 0.01);
        }
        // If the marker puff were missed, discs of both layers would be counted and the row count
        // below would mean nothing.
        EXPECT_TRUE(reached);
        EXPECT_EQ(rows.size(), upper == "OVC" ? 3u : 2u);
    }
}

// A layer of another cloud type ends the drawing there, symbols included; a layer of another
// cover word is left out and the rest is drawn as without it.
TEST_F(HazardColumnTest, LayersThatCannotBeDrawn) {
    // High enough for a microburst under the overcast deck, so an empty legend shows that the
    // symbols were skipped and not just below their threshold.
    Analysis.WMSI = 80;
    // The same seed for every layer: the upper deck is layer 1 when alone and layer 2 behind the
    // skipped one, and a seed that followed the layer number would change its bulges.
    HazardColumn.PuffSeed = [](int) { return 5u; };
    // Returns a copy of the calls, so the first result survives the clearCalls of the next
    // drawing.
    auto draw = [&](const std::vector<std::tuple<std::string, int32_t, int32_t>>& layers, const std::string& type) {
        screen.clearCalls();
        Clouds(layers, type);
        float waveRight = 0;
        PlotHazards(waveRight);
        return screen.calls();
    };
    // Case matters: "sc" counts as another type than "SC", and further down "ovc" as another cover
    // word than "OVC".
    draw({{"OVC", 3000, 5000}, {"BKN", 8000, 12000}}, "sc");
    EXPECT_TRUE(Circles(screen).empty());
    EXPECT_TRUE(HazardColumn.HazardLegend.empty());

    const auto alone = draw({{"OVC", 8000, 12000}}, "SC");
    const auto withOther = draw({{"ovc", 3000, 5000}, {"OVC", 8000, 12000}}, "SC");
    EXPECT_EQ(withOther, alone);
    EXPECT_EQ(HazardColumn.HazardLegend, std::vector<std::string>{"Burst"});
}

// The full column calls the symbols in order and ends with the legend; the mountain-wave
// diagram's column draws fog, precipitation and hail only, with no legend, on its bottom edge.
TEST_F(HazardColumnTest, FullAndMountainWaveSymbolSets) {
    Clouds({{"OVC", 3000, 8000}});
    Analysis.WMSI = 80;
    Analysis.PrecipTypeText = "RA";
    // A surface away from the bottom edge tells the two modes apart: the full column leaves it at
    // 4300, while the wave column sets it to DiagBottom.
    Layout.SurfaceY = 4300;
    float waveRight = 0;
    PlotHazards(waveRight);
    EXPECT_EQ(HazardColumn.HazardLegend, (std::vector<std::string>{"Burst", "Rain"}));
    EXPECT_EQ(PrintsOf("Microburst").size(), 1u);
    EXPECT_EQ(Layout.SurfaceY, 4300);
    // Under the microburst the rain falls upright in the centre band, 200 above the ground.
    int streaks = 0;
    for (const auto& l : Streaks()) {
        if (l.y1 >= Layout.DiagBottom) continue;  // the legend's samples
        ++streaks;
        EXPECT_LE(l.x2 - l.x1, 5);  // no slant; every other streak starts 5 left of its foot
        // The centre band for the streak feet runs from 5255 to 5725.
        EXPECT_GE(l.x2, kLeft + 655);
        EXPECT_LE(l.x2, kRight - 725 + 50);
        EXPECT_EQ(l.y2, 4300 - 200);
    }
    // Without this the checks in the loop would also pass when no rain was drawn.
    EXPECT_GT(streaks, 0);

    screen.clearCalls();
    Bands.WaveHazards = -1;
    PlotHazards(waveRight);
    EXPECT_EQ(HazardColumn.HazardLegend, std::vector<std::string>{"Rain"});
    // The word is still collected in the list, but no legend is printed. WMSI is still 80 here, so
    // the missing "Burst" comes from the mode and not from the threshold.
    EXPECT_TRUE(PrintsOf("Rain").empty());
    EXPECT_EQ(Layout.SurfaceY, Layout.DiagBottom);
}

// The lightning symbol: two flood-filled bolts when the charge layer is deep enough and
// overlaps a cloud body of at least the least cover.
TEST_F(HazardColumnTest, BoltsNeedADeepChargeLayerInACloudBody) {
    struct Case {
        const char* name;
        std::vector<std::tuple<std::string, int32_t, int32_t>> clouds;
        double bottom, top;  // charge layer, mb
        int16_t depth;
        size_t fills;
    };
    // The depth is compared in mb: 600 - 570 = 30 passes a setting of 25 and fails 40. Layers that
    // share a height join into one body, so the charge layer from 8500 ft meets the joined body up
    // to 9000 ft. With FEW on top the body ends at 5000 ft and misses it. Touching is not enough:
    // 850 mb is exactly the 5000 ft cloud top.
    const std::vector<Case> cases = {
        {"two joined BKN layers", {{"BKN", 3000, 5000}, {"BKN", 5000, 9000}}, PrsAtFeet(8500), PrsAtFeet(12000), 25, 2},
        {"inside an OVC layer", {{"OVC", 8000, 20000}}, 600, 570, 25, 2},
        {"too shallow", {{"OVC", 8000, 20000}}, 600, 570, 40, 0},
        {"bottom on the cloud top", {{"BKN", 3000, 5000}}, 850, 700, 25, 0},
        {"a FEW layer ends the body", {{"BKN", 3000, 5000}, {"FEW", 5000, 9000}}, PrsAtFeet(8500), PrsAtFeet(12000), 25, 0},
        {"a ground-based body", {{"BKN", 0, 5000}, {"BKN", 5000, 9000}}, PrsAtFeet(2000), PrsAtFeet(4000), 25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.clearCalls();
        Clouds(c.clouds);
        ChargeLayer(c.bottom, c.top);
        Haz.HazLightningDepth = c.depth;
        PlotBolt();
        // Each bolt takes one fill, so 2 stands for both bolts and 0 for none.
        EXPECT_EQ(test::CallsOf(screen, "FloodFill").size(), c.fills);
    }
}

// The bolt's size follows the charge layer's height on the diagram.
TEST_F(HazardColumnTest, BoltSizeFollowsTheChargeLayer) {
    // A deck this deep contains every charge layer below, so the cloud condition plays no part.
    Clouds({{"OVC", 1000, 30000}});
    // The heights are 75 units times a scale of 1, 2 or 2.5, for charge layers 10, 30 and 200 mb
    // deep.
    const std::vector<std::pair<std::pair<double, double>, double>> cases = {
        {{600, 590}, 75}, {{600, 570}, 150}, {{700, 500}, 187.5}};
    for (const auto& [layer, height] : cases) {
        screen.clearCalls();
        ChargeLayer(layer.first, layer.second);
        // Low enough to let the 10 mb layer through.
        Haz.HazLightningDepth = 5;
        PlotBolt();
        const auto outline = LinesIn(Qb(0));
        ASSERT_FALSE(outline.empty());
        // The span is taken over the outlines of both bolts together, so it equals one bolt's
        // height only if the two stand level.
        double top = 1e9, bottom = -1e9;
        for (const auto& l : outline) {
            top = std::min({top, l.y1, l.y2});
            bottom = std::max({bottom, l.y1, l.y2});
        }
        EXPECT_NEAR(bottom - top, height, 1e-6);
    }
}

// The printer has no flood fill: each bolt is a yellow polygon under its black outline.
TEST_F(HazardColumnTest, PrintedBoltsAreFilledPolygons) {
    test::RecordingPrinter printer;
    // From here on drawing goes to the printer's page, which is why the screen must stay empty at
    // the end.
    StartPrinting(printer);
    Clouds({{"OVC", 8000, 20000}});
    ChargeLayer(600, 570);
    PlotBolt();
    const auto polygons = test::CallsOf(printer.page, "Polygon");
    ASSERT_EQ(polygons.size(), 2u);
    // rfind with position 0 tests the start of the text, and the blank after the colour keeps a
    // longer number from matching.
    for (const auto& p : polygons) EXPECT_EQ(p.rfind("Polygon c=" + test::Rec(platform::QBColor(14)) + " ", 0), 0u);
    EXPECT_TRUE(test::CallsOf(printer.page, "FloodFill").empty());
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(HazardColumnTest, PrecipitationWords) {
    struct Case {
        const char* word;
        std::vector<std::tuple<std::string, int32_t, int32_t>> clouds;
        std::vector<std::string> legend;
    };
    // The doubled minus drops freezing rain altogether but leaves plain rain in, and a combined
    // word such as RASN gives an entry for each kind. ZR comes before Rain in the legend.
    const std::vector<Case> cases = {
        {"FZRA", {{"OVC", 3000, 6000}}, {"ZR"}},
        {"RA FZRA", {{"OVC", 3000, 6000}}, {"ZR", "Rain"}},
        {"DZ", {{"OVC", 3000, 6000}}, {"Drizzle"}},
        {"FZRA--", {{"OVC", 3000, 6000}}, {}},
        {"RA--", {{"OVC", 3000, 6000}}, {"Rain"}},
        {"RASN", {{"OVC", 3000, 6000}}, {"Rain", "Snow"}},
        {"-SN", {{"BKN", 8000, 12000}}, {"Snow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        screen.clearCalls();
        // PlotPrecip appends its words, so those of the previous case have to go first.
        HazardColumn.HazardLegend.clear();
        Clouds(c.clouds);
        Analysis.PrecipTypeText = c.word;
        PlotPrecip();
        EXPECT_EQ(HazardColumn.HazardLegend, c.legend);
        const auto streaks = Streaks();
        const auto marks = PrintsOf("^");
        const std::string word = c.word;
        if (word == "FZRA") {
            ASSERT_FALSE(streaks.empty());
            EXPECT_EQ(marks.size(), streaks.size());  // every streak has its freezing mark
            // Marks and streaks pair up by index. Each mark stands 75 - 95 = -20 from the streak's
            // foot, that is 20 to its left.
            for (std::size_t k = 0; k < marks.size(); ++k) EXPECT_DOUBLE_EQ(marks[k].x, streaks[k].x2 + 75 - 95);
        } else if (word == "RA FZRA") {
            ASSERT_FALSE(streaks.empty());
            // Rounded up, because the first streak gets a mark: five streaks give (5 + 1) / 2 = 3
            // marks. The second mark therefore belongs to the third streak, index 2.
            EXPECT_EQ(marks.size(), (streaks.size() + 1) / 2);  // the first, third, fifth ...
            EXPECT_DOUBLE_EQ(marks[1].x, streaks[2].x2 + 75 - 95);
        } else if (word == "DZ") {
            ASSERT_GE(streaks.size(), 2u);
            EXPECT_DOUBLE_EQ(streaks[1].x2 - streaks[0].x2, 150);  // light
            EXPECT_TRUE(marks.empty());
        } else if (word == "FZRA--") {
            EXPECT_TRUE(streaks.empty());
            EXPECT_TRUE(test::PrintCalls(screen).empty());
        } else if (word == "-SN") {
            EXPECT_TRUE(streaks.empty());
            const auto flakes = PrintsOf("*");
            ASSERT_FALSE(flakes.empty());
            // The sets sort the positions and merge repeats, so the second element is the next row
            // down or the next column to the right.
            std::set<double> rowY, firstRowX;
            for (const auto& f : flakes)
                if (f.x == kLeft + 225) rowY.insert(f.y);
            for (const auto& f : flakes)
                if (f.y == flakes.front().y) firstRowX.insert(f.x);
            ASSERT_GE(rowY.size(), 2u);
            // Rows are 300 apart and columns 150. The last column may stand no further right than
            // 6400 - 275 + 25 = 6150.
            EXPECT_NEAR(*std::next(rowY.begin()) - *rowY.begin(), 300, 0.01);
            ASSERT_GE(firstRowX.size(), 2u);
            EXPECT_DOUBLE_EQ(*firstRowX.begin(), kLeft + 225);
            EXPECT_NEAR(*std::next(firstRowX.begin()) - *firstRowX.begin(), 150, 0.01);
            EXPECT_LE(*firstRowX.rbegin(), kRight - 275 + 25);
        }
    }
}

TEST_F(HazardColumnTest, PrecipitationFallsFromTheDeepOvercastDeck) {
    // The lower deck is 1000 ft thick and the upper one 4000 ft; the rain must start at the base
    // of the thicker one.
    Clouds({{"OVC", 2000, 3000}, {"OVC", 6000, 10000}});
    Analysis.PrecipTypeText = "RA";
    PlotPrecip();
    const auto streaks = Streaks();
    ASSERT_FALSE(streaks.empty());
    EXPECT_NEAR(streaks[0].y1, FeetY(6000), 0.01);

    // An overcast deck far up and no broken one: the rain starts at the ground.
    screen.clearCalls();
    Clouds({{"OVC", 25000, 28000}});
    PlotPrecip();
    // The larger y is the lower place, so the start is kept at least 10 units below the top edge.
    EXPECT_NEAR(Streaks()[0].y1, std::max(FeetY(0), Layout.DiagTop + 10.0), 0.01);
}

TEST_F(HazardColumnTest, FogRowsAgainstTheThresholds) {
    auto& fog = Analysis.FogLayerTable;
    // One fog layer, in row 1, between 950 and 1000 mb.
    fog.redim(1, 4);
    fog(0, 0) = 1;
    fog(1, 1) = 950;
    fog(1, 4) = 1000;
    // Either fog value is enough by itself: 60 draws the symbol in both positions, while 40 and 45
    // together do not.
    const std::vector<std::tuple<float, float, bool>> cases = {{40, 60, true}, {60, 40, true}, {40, 45, false}};
    for (const auto& [radiation, advection, drawn] : cases) {
        screen.clearCalls();
        HazardColumn.HazardLegend.clear();
        Analysis.FogRadiat = radiation;
        Analysis.FogAdvect = advection;
        PlotFogSymbol();
        EXPECT_EQ(!PrintsOf("~").empty(), drawn);
        EXPECT_EQ(HazardColumn.HazardLegend == std::vector<std::string>{"Fog"}, drawn);
    }
}

TEST_F(HazardColumnTest, HailAgainstTheFreezingLevel) {
    Clouds({{"OVC", 5000, 25000}});
    // The other hail inputs stay fixed, so the freezing level's pressure alone decides the cases
    // below.
    Analysis.HailVal = 1;
    Analysis.CAPEplus = 2000;
    Analysis.CloudDepthRatio = 0.35f;
    const std::vector<std::pair<float, bool>> cases = {{600, false}, {650, true}, {530, false}, {710, false}};
    for (const auto& [frzg, drawn] : cases) {
        screen.clearCalls();
        Analysis.FrzgPrs = frzg;
        PlotHail();
        bool stones = false;
        // Radius and colour together pick out the hailstones from other discs.
        for (const auto& d : Circles(screen)) stones = stones || (d.r == 30 && d.colour == Qb(11));
        EXPECT_EQ(stones, drawn) << frzg;
    }
    // Broken decks only: no hail.
    screen.clearCalls();
    Clouds({{"BKN", 5000, 25000}});
    PlotHail();
    EXPECT_TRUE(Circles(screen).empty());
}

TEST_F(HazardColumnTest, MicroburstUnderTheFirstQualifyingDeck) {
    Analysis.WMSI = 60;
    Clouds({{"BKN", 4000, 6000}, {"OVC", 8000, 12000}});
    PlotMicroburst();
    EXPECT_EQ(HazardColumn.MicroburstDrawn, -1);
    EXPECT_EQ(HazardColumn.HazardLegend, std::vector<std::string>{"Burst"});
    const double cx = kLeft + (kRight - kLeft) / 2;
    const auto blue = LinesIn(Qb(1));
    ASSERT_FALSE(blue.empty());
    EXPECT_DOUBLE_EQ(blue[0].x1, cx);
    // The BKN deck at 4000 ft is passed over and the OVC base at 8000 ft is used. The shaft starts
    // 50 below that base, but no lower than 550 above the surface; min picks the higher place
    // because y grows downwards.
    EXPECT_NEAR(blue[0].y1, std::min(50.0 + Skew(GetPRESS(8000 * 0.3048), ""), Layout.SurfaceY - 550.0), 0.01);

    // No overcast or broken deck below 20,000 ft: nothing, and the mark stays clear.
    screen.clearCalls();
    HazardColumn.HazardLegend.clear();
    // SCT has the wrong cover, and the overcast base at 22,000 ft is too high. MicroburstDrawn is
    // still -1 from the first half, so PlotMicroburst has to clear it itself.
    Clouds({{"SCT", 4000, 6000}, {"OVC", 22000, 26000}});
    PlotMicroburst();
    EXPECT_EQ(HazardColumn.MicroburstDrawn, 0);
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_TRUE(HazardColumn.HazardLegend.empty());
}

TEST_F(HazardColumnTest, WindShearAgainstTheCategorySetting) {
    // Makes index 4 the last level, in place of the six set in SetUp.
    Analysis.AllLvl = 4;
    Analysis.LLWScat_s.redim(4);
    // Under "Strong", STRNG and SEVER draw the symbol and MODRT does not. A setting that is not a
    // known category still draws for LIGHT, but not for a word that is no category either.
    const std::vector<std::tuple<std::string, std::vector<std::string>, bool>> cases = {
        {"Strong", {"MODRT", "LIGHT", "MODRT", "SEVER"}, false},  // the last level is never examined
        {"Strong", {"MODRT", "STRNG", "", ""}, true},
        {"Strong", {"", "", "SEVER", ""}, true},
        {"none of the four", {"", "LIGHT", "", ""}, true},
        {"none of the four", {"", "calm", "", ""}, false},
    };
    for (const auto& [setting, levels, drawn] : cases) {
        screen.clearCalls();
        Haz.HazLLWS_s = setting;
        for (long i = 1; i <= 4; ++i) Analysis.LLWScat_s(i) = levels[static_cast<std::size_t>(i - 1)];
        PlotLLWS();
        EXPECT_EQ(!LinesIn(Recorded(platform::RGB(220, 0, 0))).empty(), drawn);
    }
}

TEST_F(HazardColumnTest, GustPrintsTheTransportSpeed) {
    Snd.WindLvl = 2;
    Snd.SPD.redim(2);
    Snd.SPD(1) = 10;
    // Printed without decimals: 35.4 becomes "35", and it appears twice.
    Analysis.TransportSpdM = 35.4f;
    PlotGust();
    EXPECT_EQ(PrintsOf("35").size(), 2u);
    EXPECT_EQ(HazardColumn.HazardLegend, std::vector<std::string>{"Gust"});

    screen.clearCalls();
    Snd.SPD(1) = 0;  // a calm surface wind draws no gust
    PlotGust();
    EXPECT_TRUE(screen.calls().empty());
}

// Where each legend entry's name stands: a short legend starts further right, six make a
// row, the seventh begins a second row 110 lower.
TEST_F(HazardColumnTest, LegendRows) {
    const double y1 = Layout.DiagBottom + 50;
    struct Case {
        std::vector<std::string> words;
        double firstX;
    };
    // Up to six entries start at 50 + 170 * (6 - count) from the column's left edge: one entry at
    // 50 + 850 = 900, six at 50. Eight entries start left of the column, at -290.
    const std::vector<Case> cases = {
        {{"Fog"}, kLeft + 900},
        {{"Fog", "Hail", "LLWS", "Gust", "Rain", "Snow"}, kLeft + 50},
        {{"Fog", "Hail", "LLWS", "Gust", "Rain", "Snow", "Drizzle", "Burst"}, kLeft - 290},
    };
    for (const Case& c : cases) {
        screen.clearCalls();
        HazardColumn.HazardLegend = c.words;
        // PlotHazardLegend moves this on to 2 when it wraps, so it has to go back to 1 for each
        // case.
        HazardColumn.LegendRow = 1;
        PlotHazardLegend();
        const auto fog = PrintsOf("Fog");
        ASSERT_EQ(fog.size(), 1u);
        EXPECT_DOUBLE_EQ(fog[0].x, c.firstX + 90);
        EXPECT_DOUBLE_EQ(fog[0].y, y1);
        if (c.words.size() == 8) {
            const auto drizzle = PrintsOf("Drizzle");
            ASSERT_EQ(drizzle.size(), 1u);
            // The second row starts at the column's first place, 50, and not at the shifted start
            // of the first row.
            EXPECT_DOUBLE_EQ(drizzle[0].x, kLeft + 50 + 90);
            EXPECT_DOUBLE_EQ(drizzle[0].y, y1 + 110);
            EXPECT_EQ(HazardColumn.LegendRow, 2);
        }
    }
}

// A short legend whose row would run into the height scale's word standing right of the column
// on its line (a narrow column) starts further left, no further than the column's first place;
// with the word far enough right it starts where a short legend starts.
TEST_F(HazardColumnTest, AShortLegendEndsBeforeTheHeightWordBesideIt) {
    struct Case {
        std::vector<std::string> words;
        double wordLeft;
        const char* last;
        double firstPrintX;  // 0: any place in the column that keeps the row clear of the word
    };
    // A lone "Fog" would normally start at 5500 with its name at 5590, right up against a word at
    // 5600, so it has to move left. In the first case the word is far off and "Burst" keeps its
    // place: 4650 + 680 + 130 = 5460.
    const std::vector<Case> cases = {
        {{"Burst", "Hail"}, kRight + 2000, "Hail", kLeft + 50 + 170 * 4 + 130},
        {{"Burst", "Hail"}, kLeft + 1500, "Hail", 0},
        {{"Fog"}, kLeft + 1000, "Fog", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.size() == 1 ? "one entry" : "two entries, word at " + std::to_string(c.wordLeft));
        screen.clearCalls();
        Layout.HeightWordLeft = c.wordLeft;
        Layout.HeightWordRight = c.wordLeft + 250;
        HazardColumn.HazardLegend = c.words;
        HazardColumn.LegendRow = 1;
        PlotHazardLegend();
        const auto first = test::PrintCalls(screen);
        ASSERT_FALSE(first.empty());
        const auto last = PrintsOf(c.last);
        ASSERT_EQ(last.size(), 1u);
        // The width has to be measured in the legend's font, so it is selected before PrintSizer
        // runs.
        Fontz(Fonts.FontArial3);
        const double end = last[0].x + PrintSizer(c.last).Width;
        EXPECT_LT(end, c.wordLeft) << c.last << " ends at " << end << ", the word starts at " << c.wordLeft;
        if (c.firstPrintX > 0) {
            EXPECT_DOUBLE_EQ(first[0].x, c.firstPrintX);
        }
        EXPECT_GE(first[0].x, kLeft + 50) << "the legend starts left of the column";
    }
}

TEST_F(HazardColumnTest, LegendNamesAndSpacing) {
    // "Sleet?" is not a known entry: no name is printed for it, yet it still counts towards the
    // length that sets the start.
    HazardColumn.HazardLegend = {"IP", "ZR", "Burst", "Sleet?", "Fog"};
    PlotHazardLegend();
    std::vector<std::string> names;
    // Texts of one or two characters are the sample marks beside the names, not names.
    for (const auto& p : test::PrintCalls(screen))
        if (p.text.size() > 2) names.push_back(p.text);
    EXPECT_EQ(names, (std::vector<std::string>{"IP/Sleet", "Frz-Rain", "Microburst", "Fog"}));
    Fontz(Fonts.FontArial3);
    // Five words, the unknown one included, give 50 + 170 * (6 - 5).
    const double x0 = kLeft + 50 + 170;
    // Each entry begins 200 after the width of the previous name.
    const double x1 = x0 + PrintSizer("IP/Sleet").Width + 200;
    const double x2 = x1 + PrintSizer("Frz-Rain").Width + 200;
    // The gap before a name depends on its sample: 70 for sleet, 100 for freezing rain and 130 for
    // the microburst.
    EXPECT_DOUBLE_EQ(PrintsOf("IP/Sleet")[0].x, x0 + 70);
    EXPECT_DOUBLE_EQ(PrintsOf("Frz-Rain")[0].x, x1 + 100);
    EXPECT_DOUBLE_EQ(PrintsOf("Microburst")[0].x, x2 + 130);
}

}  // namespace
}  // namespace velt
