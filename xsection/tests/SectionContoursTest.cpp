// The contouring of a section grid, the drawing of one isoline and its labels, on a recording
// surface, with the point files written to the test's folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DrawColors.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionLabels.h"

namespace velt::test {
namespace {

constexpr long kRed = 0x0000FF;  // R + 256 G + 65536 B

class ContourTest : public ::testing::Test {
protected:
    void SetUp() override {
        Draw = {};
        Screen.ws = 1;
        Draw.DrawSurface = &surface;
        Paths.DriveUser = dir.path() + "/";
        XBusy = {};
    }
    void TearDown() override {
        Draw = {};
        Paths = {};
        XBusy = {};
    }
    // A contouring of grid g on a plot of its own size, nothing in the ground, data from row 1.
    static SectionContouring Contouring(const SectionGrid& g, std::string gx = "TMP") {
        SectionContouring c;
        c.Area.iMax = c.Area.iMaxPanel = g.iMax();
        c.Area.jMax = g.jMax();
        c.Opt.GridResolution = g.iMax();
        c.Grid = &g;
        c.GX_s = std::move(gx);
        c.ParamCode = 1;
        c.Intervals.ParamColor[1] = kRed;
        c.LandRow.assign(size_t(g.iMax()) + 1, 10000);
        c.TopRow = 1;
        c.EmbeddedLabels = false;
        return c;
    }
    // The header records of "Quick2" + code + ".dat": value and kind of each line.
    std::vector<std::pair<float, std::string>> StoredLines(const std::string& gx) const {
        std::vector<std::pair<float, std::string>> out;
        for (const StoredIsoline& l : ReadPointFiles(gx)) out.emplace_back(l.Value, l.Kind);
        return out;
    }
    std::vector<std::string> Calls(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& s : surface.calls())
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }
    // The texts printed (non-empty), in order.
    std::vector<std::string> Printed() const {
        std::vector<std::string> out;
        for (const std::string& s : Calls("Print \"")) {
            const size_t end = s.find('"', 7);
            if (end > 7) out.push_back(s.substr(7, end - 7));
        }
        return out;
    }

    platform::RecordingSurface surface{644, 480};
    TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

// A grid whose value grows along the section: isolines run straight down the columns.
SectionGrid ColumnRamp(int iMax, int jMax, float left, float right) {
    SectionGrid g(iMax, jMax);
    for (int i = 1; i <= iMax; ++i)
        for (int j = 1; j <= jMax; ++j) g(i, j) = left + (right - left) * float(i - 1) / float(iMax - 1);
    return g;
}

TEST(CategoryLabelsTest, CodesTakeTheWordsOfTheirFamilyAndOtherTextsStayAsTheyAre) {
    const struct {
        const char* kind;
        const char* text;
        const char* word;
    } cases[] = {
        {"CloudLabels", "300", " BKN "}, {"CloudLabels", "250", "250"},   {"CloudLabels", "0", "0"},
        {"CloudLabels", "300.0", " BKN "}, {"CloudLabels", " 300 ", " BKN "}, {"CATLabels", "700", " XTR "},
        {"HiCATLabels", "500", " SVR "}, {"INVLabels", "-50", " S "},     {"INVLabels", "50", " F "},
        {"FRNTLabels", "-50", " K "},    {"FRNTLabels", "50", " W "},     {"ICECBILabels", "100", " TRC "},
        {"LLWSLabels", "100", " LGT "},  {"TrailLabels", "200", "200"},   {"TrailLabels", "100", " CP "},
        {"FogLabels", "100", " FOG "},   {"cloudlabels", "300", "300"},   {"Nothing", "300", "300"},
    };
    for (const auto& c : cases) EXPECT_EQ(CategoryLabels(c.kind, c.text), c.word) << c.kind << " " << c.text;
    EXPECT_EQ(CategoryLabelKind("ICE"), "ICECBILabels");
    EXPECT_EQ(CategoryLabelKind("LIGHT"), "BoltLabels");
    EXPECT_EQ(CategoryLabelKind("TMP"), "");
}

TEST(LevelLineNameTest, PressureLevelsCarryTheUnitAndParcelLevelsTheirNames) {
    EXPECT_EQ(LevelLineName("500mb", "mb"), " 500 mb ");
    EXPECT_EQ(LevelLineName("1000mb", "hPa"), " 1000 hPa ");
    EXPECT_EQ(LevelLineName("MixHgt", "mb"), " Mixing-Height ");
    EXPECT_EQ(LevelLineName("CCL", "mb"), " CCL ");
    EXPECT_EQ(LevelLineName("TMP", "mb"), "");
    EXPECT_EQ(IsolineNumberText(10), "  10 ");
    EXPECT_EQ(IsolineNumberText(-5), " -5 ");
    EXPECT_EQ(IsolineNumberText(0.5f), "  .5 ");
}

TEST(IsolineDecimalsTest, SmallIntervalsRoundTheValues) {
    EXPECT_EQ(IsolineDecimals(5), 0);
    EXPECT_EQ(IsolineDecimals(0.5f), 1);
    EXPECT_EQ(IsolineDecimals(0.05f), 2);
    EXPECT_EQ(IsolineDecimals(0.005f), 3);
}

TEST_F(ContourTest, EachParameterIsContouredOverItsOwnValues) {
    const struct {
        const char* gx;
        float left, right;  // the grid ramps from left to right
        float minX, maxX, interval;
        std::vector<float> values;
    } cases[] = {
        // Inversions and fronts run at -50, 50, 150 ... whatever the interval.
        {"INV", -200, 200, -100, 200, 5, {-50, 50, 150}},
        {"CAT", 0, 800, 300, 400, 100, {100, 200, 300, 400, 500, 600, 700}},
        // CAPE is made symmetric about 0.
        {"CAPE", -3500, 3500, 0, 3000, 1000, {-3000, -2000, -1000, 0, 1000, 2000, 3000}},
        {"TMP", -20, 20, -7, 10, 5, {-7, -2, 3, 8}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.gx);
        const SectionGrid g = ColumnRamp(60, 30, k.left, k.right);
        SectionContouring c = Contouring(g, k.gx);
        c.MinX = k.minX;
        c.MaxX = k.maxX;
        c.IntervalX = k.interval;
        const int lines = FindPoints(c);
        std::vector<float> values;
        for (const auto& [v, kind] : StoredLines(k.gx)) {
            values.push_back(v);
            EXPECT_EQ(kind, "Line");
        }
        EXPECT_EQ(values, k.values);
        EXPECT_EQ(lines, int(values.size()));
        EXPECT_EQ(XBusy.BusyFlag, 0);
    }
}

TEST_F(ContourTest, AHundredthIntervalGivesValuesOfTwoDecimals) {
    const SectionGrid g = ColumnRamp(60, 30, 0, 1);
    SectionContouring c = Contouring(g);
    c.MinX = 0.1f;
    c.MaxX = 0.3f;
    c.IntervalX = 0.05f;
    FindPoints(c);
    std::vector<float> values;
    for (const auto& [v, kind] : StoredLines("TMP")) values.push_back(v);
    // Adding 0.05 in single precision drifts; the stored values are the two-decimal ones.
    EXPECT_EQ(values, (std::vector<float>{0.1f, 0.15f, 0.2f, 0.25f, 0.3f}));
}

// Values that never reach the top of the range would keep the window busy for ever: a range
// of more isoline values than a section shows apart is refused, and the values end where the
// next one is no greater (an interval below the rounding of its decimals).
TEST_F(ContourTest, ValuesThatCannotReachTheTopEndTheContouring) {
    const struct {
        const char* what;
        const char* gx;
        float left, right, minX, maxX, interval;
        bool drawn;
    } cases[] = {
        {"a damaged CAPE value", "CAPE", 0, 1e6f, 0, 1e6f, 5, false},
        {"values that stop growing in single precision", "TMP", 2.9e7f, 3e7f, 2.9e7f, 3e7f, 1, false},
        // 0 is drawn; 0.0001 rounds to three decimals as 0 again.
        {"an interval below the rounding", "TMP", -0.02f, 0.02f, 0, 0.02f, 0.0001f, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const SectionGrid g = ColumnRamp(60, 30, k.left, k.right);
        SectionContouring c = Contouring(g, k.gx);
        c.MinX = k.minX;
        c.MaxX = k.maxX;
        c.IntervalX = k.interval;
        int values = 0;
        // A contouring that does not end stops here (the window's events run once a value).
        c.DoEvents = [&values] {
            if (++values > 5000) throw std::runtime_error("the isoline values do not end");
        };
        EXPECT_NO_THROW(FindPoints(c));
        EXPECT_LE(values, kMostIsolineValues);
        EXPECT_EQ(XBusy.BusyFlag, 0);
        EXPECT_EQ(!ReadPointFiles(k.gx).empty(), k.drawn);
    }
}

TEST_F(ContourTest, OnlyChainsLongerThanTheirMinimumAreWrittenAndDrawn) {
    // A straight line down rows 2..jMax has jMax - 1 points: LineSpan jMax - 2.
    const struct {
        int jMax;
        int lines;
    } cases[] = {{17, 0}, {18, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.jMax);
        surface.clearCalls();
        const SectionGrid g = ColumnRamp(10, k.jMax, 1, 10);
        SectionContouring c = Contouring(g);
        c.TopRow = 2;
        c.MinX = c.MaxX = 5.5f;
        c.IntervalX = 1;
        EXPECT_EQ(FindPoints(c), k.lines);
        EXPECT_EQ(StoredLines("TMP").size(), size_t(k.lines));
        EXPECT_EQ(c.IsolineSeen, k.lines > 0);
    }
    // A level line: its marks in every column, more than 6 points needed.
    for (const auto& [iMax, lines] : {std::pair{6, 0}, std::pair{7, 1}}) {
        SCOPED_TRACE(iMax);
        SectionGrid g(iMax, 20, kNoValue);
        for (int i = 1; i <= iMax; ++i) g(i, 10) = kLevelMark;
        SectionContouring c = Contouring(g, "500mb");
        c.OneLiner = true;
        c.MinX = 0;
        c.MaxX = 0;
        c.IntervalX = 100;
        EXPECT_EQ(FindPoints(c), lines);
    }
}

TEST_F(ContourTest, AClosedCurveIsChainedRoundAndEndsWhereItBegan) {
    // A bump in the middle of the grid: the isoline around it touches no edge.
    SectionGrid g(60, 60);
    for (int i = 1; i <= 60; ++i)
        for (int j = 1; j <= 60; ++j) g(i, j) = float(100 - std::hypot(i - 30.0, j - 30.0));
    SectionContouring c = Contouring(g);
    c.MinX = c.MaxX = 88;
    c.IntervalX = 1;
    ASSERT_EQ(FindPoints(c), 1);
    const std::vector<StoredIsoline> lines = ReadPointFiles("TMP");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Kind, "Circle");
    ASSERT_GT(lines[0].Points.size(), 40u);
    // Every point lies on the circle of radius 12, one after the other, and the last is the first.
    for (size_t k = 0; k < lines[0].Points.size(); ++k) {
        const GridPoint p = lines[0].Points[k];
        EXPECT_NEAR(std::hypot(p.c - 30.0, p.r - 30.0), 12.0, 0.6);
        if (k > 0) {
            EXPECT_LT(std::hypot(p.c - lines[0].Points[k - 1].c, p.r - lines[0].Points[k - 1].r), 3.0);
        }
    }
    EXPECT_EQ(lines[0].Points.front().c, lines[0].Points.back().c);
    EXPECT_EQ(lines[0].Points.front().r, lines[0].Points.back().r);
}

TEST_F(ContourTest, PointFilesOfAUserColumnStayInTheUserFolder) {
    // A user column's name comes from the data files.
    const std::filesystem::path outside = std::filesystem::path(dir.path()) / "x.dat";
    std::filesystem::create_directories(std::filesystem::path(dir.path()) / "user");
    Paths.DriveUser = dir.path() + "/user/";
    const SectionGrid g = ColumnRamp(10, 20, 1, 10);
    SectionContouring c = Contouring(g, "../x");
    c.MinX = c.MaxX = 5.5f;
    c.IntervalX = 1;
    EXPECT_EQ(FindPoints(c), 1);
    EXPECT_EQ(PointFileWord("../x"), "___x");
    EXPECT_EQ(PointFileWord("Ozone ppb-1_2"), "Ozone ppb-1_2");
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/user/Quick1___x.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/user/Quick2___x.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/Quick1../x.dat"));
    EXPECT_FALSE(std::filesystem::exists(outside));
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(e.is_directory()) << e.path();  // nothing written beside the user folder
    // The redraw reads the same files back.
    EXPECT_EQ(ReadPointFiles("../x").size(), 1u);
}

// A horizontal line of n + 1 points across the middle of a 300 x 300 grid, as the redraw
// hands it to Isoline.
void HorizontalLine(SectionContouring& c, int first, int last, float row = 150) {
    c.XY.assign(size_t(last) + 1, GridPoint{});
    for (int k = first; k <= last; ++k) c.XY[size_t(k)] = {float(20 + 10 * (k - first)), row};
    c.SegStart = first;
    c.LineEnd = last;
    c.LineKind_s = "Line";
}

TEST_F(ContourTest, IsolineDrawsAGivenLineOnlyFromItsMinimumSpan) {
    const SectionGrid g(300, 300);
    const struct {
        bool levelLine;
        int span;
        bool drawn;
    } cases[] = {{false, 14, false}, {false, 15, true}, {true, 4, false}, {true, 5, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.span);
        surface.clearCalls();
        SectionContouring c = Contouring(g, k.levelLine ? "500mb" : "TMP");
        c.OneLiner = k.levelLine;
        HorizontalLine(c, 3, 3 + k.span);
        Isoline(c, 10);
        EXPECT_EQ(!Calls("Line ").empty(), k.drawn);
        EXPECT_EQ(c.LineDrawn, k.drawn ? 1 : 0);
    }
}

TEST_F(ContourTest, DashedAndDottedLinesBlankTheirSegmentsInTheBackground) {
    const SectionGrid g(300, 300);
    for (const auto& [style, blanks] : {std::pair<int, std::vector<int>>{2, {4, 8, 12, 16}},
                                        std::pair<int, std::vector<int>>{3, {2, 4, 6, 8, 10, 12, 14, 16}}}) {
        SCOPED_TRACE(style);
        surface.clearCalls();
        SectionContouring c = Contouring(g);
        c.Intervals.ParamStyle[1] = int16_t(style);
        HorizontalLine(c, 1, 17);
        Isoline(c, 10);
        const std::vector<std::string> lines = Calls("Line ");
        ASSERT_EQ(lines.size(), 16u);  // the first segment, then one per slot from the third
        std::vector<int> blank;
        for (size_t n = 0; n < lines.size(); ++n) {
            // The recording writes six digits: white reads 1.67772e+07.
            const double color = std::stod(lines[n].substr(lines[n].find(" c=") + 3));
            const bool white = std::fabs(color - 0xFFFFFF) < 100;
            const bool red = color == kRed;
            EXPECT_TRUE(white || red) << lines[n];
            if (white) blank.push_back(int(n) + 1);
        }
        EXPECT_EQ(blank, blanks);
    }
}

TEST_F(ContourTest, TheZeroLineOfTemperatureIsThickAndOthersAreNot) {
    const SectionGrid g(300, 300);
    for (const auto& [gx, width] : {std::pair{"TMP", 4}, std::pair{"MIX", 3}}) {
        SectionContouring c = Contouring(g, gx);
        c.Opt.ZeroThick = true;
        c.LineWidth = 2;
        c.Opt.BaseDrawWidth = 1;
        HorizontalLine(c, 1, 20);
        c.DrawLevel = 0;
        surface.clearCalls();
        Isoline(c, 0);
        const std::vector<std::string> lines = Calls("Line ");
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.front().find(" w=" + std::to_string(width)), std::string::npos) << gx << lines.front();
        EXPECT_EQ(surface.DrawWidth(), 2) << "the pen is put back";
    }
}

TEST_F(ContourTest, ALineIntoTheGroundIsDrawnAsTwoStretches) {
    const SectionGrid g(300, 300);
    SectionContouring c = Contouring(g);
    HorizontalLine(c, 1, 40);
    // Columns 120..160 are under ground at row 150: slots 11..15 dip into it.
    for (int col = 120; col <= 160; ++col) c.LandRow[size_t(col)] = 100;
    Isoline(c, 10);
    const std::vector<std::string> lines = Calls("Line ");
    ASSERT_FALSE(lines.empty());
    // No segment reaches into the ground columns.
    const float groundLeft = GridToDiagram(c.Area, 120, 150).x, groundRight = GridToDiagram(c.Area, 160, 150).x;
    for (const std::string& s : lines) {
        std::istringstream in(s.substr(5));
        double x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        EXPECT_FALSE(x2 > groundLeft + 1 && x2 < groundRight - 1) << s;
    }
    EXPECT_EQ(c.SegStart, 16);  // the second stretch starts after the last point in the ground
}

class LablerTest : public ContourTest {
protected:
    // A colour-filled single panel with small labels, a line from the left edge to the right
    // edge across row 150 of a 300 x 300 grid with `span` slots after its first.
    SectionContouring EdgeToEdge(int span, std::string gx = "TMP") {
        SectionContouring c = Contouring(grid, std::move(gx));
        c.Opt.ColorFill = true;
        c.Opt.LabelSize_s = "small";
        c.XY.assign(size_t(span) + 2, GridPoint{});
        for (int k = 1; k <= span + 1; ++k) c.XY[size_t(k)] = {1 + 299.0f * float(k - 1) / float(span), 150};
        c.LineStart = c.SegStart = 1;
        c.LineEnd = span + 1;
        c.LineKind_s = "Line";
        c.IsoLevel = 10;
        c.ii = 0;
        return c;
    }
    const SectionGrid grid{300, 300};
};

TEST_F(LablerTest, AnOrdinaryLineNeedsTwentyFiveSlotsForItsLabels) {
    for (const auto& [span, labels] : {std::pair{24, 0}, std::pair{25, 2}}) {
        SCOPED_TRACE(span);
        surface.clearCalls();
        SectionContouring c = EdgeToEdge(span);
        Labler(c);
        EXPECT_EQ(Printed(), std::vector<std::string>(size_t(labels), "  10 "));
        EXPECT_EQ(c.LabelSlots.AnyTaken(), labels > 0);
    }
}

TEST_F(LablerTest, NothingIsLabelledWithoutFillWithoutLabelsOrOnPanels) {
    for (int n = 0; n < 3; ++n) {
        SectionContouring c = EdgeToEdge(40);
        if (n == 0) c.Opt.ColorFill = false;
        if (n == 1) c.Opt.LabelSize_s = "none";
        if (n == 2) c.Opt.SectionPanels = 2;
        surface.clearCalls();
        Labler(c);
        EXPECT_TRUE(Printed().empty()) << n;
        EXPECT_FALSE(c.LabelSlots.AnyTaken()) << n;
    }
}

TEST_F(LablerTest, TextsOfLevelsWaterAndCategories) {
    const struct {
        const char* gx;
        float level;
        bool levelLine;
        std::vector<std::string> texts;
        long color;
    } cases[] = {
        {"500mb", 100, true, {" 500 mb "}, kRed},
        {"LWC", 0.25f, false, {"0.250 ", "0.250 "}, kRed},
        {"CLDS", 300, false, {" BKN ", " BKN "}, kRed},
        {"CLDS", 350, false, {"  350 ", "  350 "}, kRed},
        {"INV", -50, false, {" S ", " S "}, ResolveColor(2)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.gx);
        surface.clearCalls();
        SectionContouring c = EdgeToEdge(40, k.gx);
        c.OneLiner = k.levelLine;
        c.IsoLevel = k.level;
        Labler(c);
        EXPECT_EQ(Printed(), k.texts);
        for (const std::string& s : Calls("Print \"")) {
            if (s.find("\"\"") == std::string::npos) {
                EXPECT_NE(s.find(" c=" + std::to_string(k.color)), std::string::npos) << s;
            }
        }
    }
}

TEST_F(LablerTest, FractionLabelsCycleThroughTheirStretches) {
    // Both ends inside the grid and below the data top: the second label is a fraction label.
    const float expected[] = {0.4f, 0.5f, 0.6f, 0.3f, 0.4f};
    SectionContouring c = Contouring(grid);
    c.Opt.ColorFill = true;
    c.XY.assign(102, GridPoint{});
    for (int k = 1; k <= 101; ++k) c.XY[size_t(k)] = {10 + 2.5f * float(k), 150};
    c.TopRow = 1;
    c.LabelFraction = 0.3f;
    for (float f : expected) {
        surface.clearCalls();
        c.LineStart = c.SegStart = 1;
        c.LineEnd = 101;
        c.LineKind_s = "Line";
        c.ii = 0;
        c.IsoLevel = 10;
        c.LabelSlots.Clear();
        Labler(c);
        EXPECT_FLOAT_EQ(c.LabelFraction, f);
        const std::vector<std::string> prints = Calls("Print \"");
        ASSERT_EQ(prints.size(), 2u);
        const int slot = int(std::lround(100 * f)) + 1;
        const float x = GridToDiagram(c.Area, c.XY[size_t(slot)].c, 150).x - 75;
        std::istringstream in(prints[1].substr(prints[1].find(" at ") + 4));
        double px;
        in >> px;
        EXPECT_NEAR(px, x, 0.01) << f;
    }
}

TEST_F(LablerTest, ALabelBelowTheGroundIsNeitherDrawnNorMarked) {
    SectionContouring c = EdgeToEdge(40);
    std::fill(c.LandRow.begin(), c.LandRow.end(), 100);
    Labler(c);
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(c.LabelSlots.AnyTaken());
    // The parcel levels are drawn wherever they lie.
    SectionContouring l = EdgeToEdge(40, "LCL");
    l.OneLiner = true;
    std::fill(l.LandRow.begin(), l.LandRow.end(), 100);
    Labler(l);
    EXPECT_EQ(Printed(), std::vector<std::string>{" LCL "});
    EXPECT_FALSE(l.LabelSlots.AnyTaken());
}

TEST_F(LablerTest, CircleModeTriesTheSecondSlotOnceAndThenGivesUp) {
    SectionContouring c = EdgeToEdge(40);
    c.LineKind_s = "Circle";
    c.ii = 10;
    c.jj = 30;
    Labler(c);
    ASSERT_EQ(Printed().size(), 1u);
    // The same places again: both are taken now, nothing visible is drawn.
    surface.clearCalls();
    c.ii = 10;
    c.jj = 10;
    Labler(c);
    EXPECT_TRUE(Printed().empty());
    surface.clearCalls();
    c.ii = 0;
    Labler(c);
    EXPECT_TRUE(Calls("Print").empty());
}

}  // namespace
}  // namespace velt::test
