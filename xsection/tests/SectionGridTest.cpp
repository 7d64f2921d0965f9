#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xsection/SectionGrid.h"
#include "xsection/SectionParameters.h"

namespace velt {
namespace {

// The table's per-pass extra runs are what the schedule gives each gridded code word (range
// and top runs switched off, no final runs).
TEST(SectionParameterTableTest, ExtraSmoothingMatchesSchedule) {
    for (int n = 1; n <= 164; ++n) {
        const SectionParameter* p = FindSectionParameter(n);
        if (p == nullptr || p->WordIsSetting || p->Range == ParamRange::None) continue;
        SCOPED_TRACE(std::string(p->Word));
        SmoothingInputs in{p->Word, 1, 0, 0, 300, 1};
        int extra = SmootherRuns(in);
        if (p->Word == "CAT" || p->Word == "WAVE") extra -= 2;  // first pass and high top
        EXPECT_EQ(extra, p->ExtraSmoothing);
    }
}

// ---- Column filling -------------------------------------------------------------------

std::vector<float> Column(int rows) { return std::vector<float>(size_t(rows) + 101, kNoValue); }

TEST(SectionInterpolateTest, GapFigures) {
    struct Case {
        const char* name;
        bool log;
        const char* gx;
        float upper, lower, expected;
    } cases[] = {
        {"linear", false, "TMP", 10, 20, 15.0f},
        {"logarithmic", true, "TMP", 10, 20, 15.02475f},
        {"wind component, zero above, linear", false, "UWND", 0, 5, 5.0f},
        {"wind component, zero below, logarithmic", true, "VWND", 5, 0, 5.0f},
        {"speed keeps its zero", false, "WND", 0, 5, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto col = Column(200);
        col[100] = c.upper;
        col[102] = c.lower;
        InterpolateColumn(col, 200, {"", c.gx, c.log});
        EXPECT_NEAR(col[101], c.expected, 1e-4);
        if (c.log) {
            EXPECT_EQ(col[50], kNoValue);  // no end fill in the logarithmic method
            EXPECT_EQ(col[150], kNoValue);
        } else {
            EXPECT_EQ(col[1], c.upper);
            EXPECT_EQ(col[200], c.lower);
        }
    }
}

TEST(SectionInterpolateTest, EndsAndSingleValue) {
    auto col = Column(50);
    col[20] = 7;
    InterpolateColumn(col, 50, {"", "TMP", false});
    for (int r = 1; r <= 50; ++r) ASSERT_EQ(col[size_t(r)], 7.0f) << r;

    // In "Temp" mode the top is the straight line through the two highest values.
    auto t = Column(50);
    t[10] = 20;
    t[20] = 10;
    InterpolateColumn(t, 50, {"Temp", "", false});
    EXPECT_NEAR(t[1], 29.0f, 1e-4);
    EXPECT_NEAR(t[5], 25.0f, 1e-4);
    EXPECT_EQ(t[50], 10.0f);

    auto empty = Column(50);
    InterpolateColumn(empty, 50, {"", "TMP", false});
    for (int r = 1; r <= 50; ++r) ASSERT_EQ(empty[size_t(r)], kNoValue);
}

// A millibar column of dew points, 999.9 above 300 mb (rows 1..299): they stay 999.9, the
// gaps below are interpolated and an inner 999.9 is filled like a gap.
TEST(SectionInterpolateTest, TempModeKeepsMissingDewPointsAbove) {
    const int rows = 1000;
    auto col = Column(rows);
    for (int r = 1; r < 300; ++r) col[size_t(r)] = kMissingDew;
    col[300] = -40;
    col[500] = kMissingDew;
    col[700] = -10;
    col[1000] = 10;
    InterpolateColumn(col, rows, {"Temp", "", false});
    for (int r = 1; r < 300; ++r) ASSERT_EQ(col[size_t(r)], kMissingDew) << r;
    EXPECT_NEAR(col[400], -32.5f, 1e-3);
    EXPECT_NEAR(col[500], -25.0f, 1e-3);
    EXPECT_NEAR(col[850], 0.0f, 1e-3);
}

// ---- Grid steps -----------------------------------------------------------------------

TEST(SectionGridStepsTest, ColumnPairWeights) {
    SectionGrid g(30, 3);
    const std::vector<int> colX{0, 10, 20};
    for (int j = 1; j <= 3; ++j) g(10, j) = 0, g(20, j) = 11;
    g(20, 3) = kNoValue;
    InterpolateBetweenColumns(g, colX, 2);
    EXPECT_NEAR(g(11, 1), 0.75f, 1e-5);
    EXPECT_NEAR(g(19, 1), 8.75f, 1e-5);
    for (int i = 11; i <= 19; ++i) EXPECT_LT(g(i, 2), 11.0f);
    // With one end missing the cells between are left for the fill, not a made-up 0.
    for (int i = 11; i <= 19; ++i) EXPECT_EQ(g(i, 3), kNoValue) << i;
    // Equal or decreasing columns join nothing.
    SectionGrid h(30, 1, 5.0f);
    h(20, 1) = 1;
    h(10, 1) = 9;
    InterpolateBetweenColumns(h, {0, 20, 10}, 2);
    EXPECT_EQ(h(15, 1), 5.0f);
}

TEST(SectionGridStepsTest, FillTakesRightThenLeftIncludingLastColumn) {
    SectionGrid g(6, 2, kNoValue);
    g(3, 1) = 4;
    g(5, 1) = 8;
    FillMissingCells(g);
    const float row1[] = {4, 4, 4, 8, 8, 8};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(g(i, 1), row1[i - 1]) << i;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(g(i, 2), kNoValue) << i;  // a row without data
}

TEST(SectionGridStepsTest, ConstantRowsSurviveBlendingAndSmoothing) {
    SectionGrid g(12, 9, 3.5f);
    BlendEdges(g);
    SmoothRightEdge(g);
    for (int n = 0; n < 7; ++n) Smoother(g);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 9; ++j) ASSERT_NEAR(g(i, j), 3.5f, 1e-5) << i << "," << j;

    SectionGrid e(8, 1);
    for (int i = 1; i <= 8; ++i) e(i, 1) = float(i);
    BlendEdges(e);
    EXPECT_NEAR(e(2, 1), (10 * 3 + 2 + 20 * 4 + 30 * 5) / 61.0, 1e-5);
    EXPECT_NEAR(e(1, 1), (10 * e(2, 1) + 1 + 20 * 3 + 30 * 4) / 61.0, 1e-5);  // uses the new (2)
    EXPECT_NEAR(e(7, 1), (10 * 6 + 7 + 20 * 5 + 30 * 4) / 61.0, 1e-5);
}

TEST(SectionGridStepsTest, SmootherSpikeAndLastRow) {
    SectionGrid g(11, 11);
    g(6, 6) = 33;
    for (int i = 1; i <= 11; ++i) g(i, 11) = float(i);
    Smoother(g);
    EXPECT_NEAR(g(6, 6), 5, 1e-5);
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj)
            if (di || dj) {
                EXPECT_NEAR(g(6 + di, 6 + dj), 3, 1e-5);
            }
    for (auto [di, dj] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) EXPECT_NEAR(g(6 + di, 6 + dj), 1, 1e-5);
    EXPECT_NEAR(g(8, 8), 0, 1e-6);
    for (int n = 0; n < 5; ++n) Smoother(g);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(g(i, 11), float(i)) << i;
}

TEST(SectionGridStepsTest, PassSchedule) {
    struct Case {
        const char* gx;
        int passes;
        float range, top;
        int soundings;
        int runs;
    } cases[] = {
        {"CAT", 1, 10, 300, 30, 4},  {"TMP", 2, 40, 500, 60, 6}, {"LLWS", 3, 20, 700, 80, 3},
        {"LLWS", 3, 10, 700, 80, 0}, {"TMP", 0, 40, 500, 80, 3}, {"TMP", 1, 10, 400, 49, 1},
        {"TMP", 1, 10, 400, 50, 2},  {"CAT", 5, 20, 100, 10, 21}, {"RHw", 2, 0, 300, 10, 2},
        {"DUCT", 2, 40, 500, 60, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gx) + " " + std::to_string(c.passes));
        EXPECT_EQ(SmootherRuns({c.gx, c.passes, c.range, 0, c.top, c.soundings}), c.runs);
    }
    EXPECT_EQ(SmootherRuns({"DUCT", 2, 40, 0, 500, 60, true, false}), 0);
    EXPECT_EQ(SmootherRuns({"DUCT", 2, 40, 0, 500, 60, true, true}), 6);
}

TEST(SectionGridStepsTest, LevelLineJoining) {
    const std::vector<int> colX{0, 1, 5, 9, 13};
    struct Case {
        const char* gx;
        std::vector<int> marks;  // grid row of the mark per sounding, 0 = none
        bool drawn, box;
    } cases[] = {
        {"CCL", {4, 0, 6, 10}, true, false},
        {"CCL", {4, 0, 0, 0}, false, true},
        {"500mb", {4, 0, 0, 0}, false, false},
        {"LFC", {3, 3, 3, 3}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gx);
        SectionGrid g(13, 12, kNoValue);
        for (int s = 1; s <= 4; ++s)
            if (c.marks[size_t(s - 1)]) g(colX[size_t(s)], c.marks[size_t(s - 1)]) = kLevelMark;
        const LevelLineResult r = JoinLevelLines(g, colX, 4, c.gx);
        EXPECT_EQ(r.Drawn, c.drawn);
        EXPECT_EQ(r.InsufficientBox, c.box);
        if (c.marks == std::vector<int>{4, 0, 6, 10}) {
            for (int i = 2; i <= 8; ++i)  // nothing between soundings 1, 2 and 3
                for (int j = 1; j <= 12; ++j) EXPECT_NE(g(i, j), kLevelMark) << i << "," << j;
            EXPECT_EQ(g(10, 7), kLevelMark);
            EXPECT_EQ(g(11, 8), kLevelMark);
            EXPECT_EQ(g(12, 9), kLevelMark);
        }
    }
    EXPECT_EQ(InsufficientTitle("CCL"), "Insufficient CCL data");
}

// The whole pass on three soundings of a small layout, the middle one without any value:
// every cell lies between the smallest and largest stored value (no made-up 0, no -999 left),
// and the empty sounding's column takes the values to its right.
TEST(SectionGridPassTest, ThreeSoundingsOneEmpty) {
    SectionGeometry g = SectionGraphXset(30);
    g.GraphHeight = 300;
    g.RowsPerTwip = float(g.jMax) / g.GraphHeight;
    GriddingInputs in;
    in.Geometry = g;
    in.iSetX = 3;
    in.ColX = {0, 1, 14, 30};
    in.GX_s = "TMP";
    const float top[] = {0, 10, 0, 12}, bottom[] = {0, 20, 0, 30};
    in.LoadColumn = [&](int s, std::vector<float>& col, std::string&, int& topRow) {
        if (s == 2) return false;
        col[50] = top[s];
        col[280] = bottom[s];
        topRow = std::max(topRow, 50);
        return true;
    };
    const GriddingResult r = GridParameter(in, 0);
    ASSERT_TRUE(r.DataFound);
    EXPECT_EQ(r.TopRow, 6);
    for (int i = 1; i <= 30; ++i)
        for (int j = 1; j <= 30; ++j) {
            ASSERT_GE(r.Grid(i, j), 10.0f) << i << "," << j;
            ASSERT_LE(r.Grid(i, j), 30.0f) << i << "," << j;
        }
    EXPECT_EQ(r.Grid(14, 1), 12.0f);
    EXPECT_EQ(r.Grid(14, 30), 30.0f);
    EXPECT_EQ(r.Grid(8, 1), 12.0f);
    EXPECT_EQ(r.XMask(1, 1), 0.0f);  // no mask unless asked for

    // The mask covers each loaded sounding's span down to its lowest stored row (280 of 300,
    // grid row 28); the empty middle sounding covers nothing.
    in.CropTF = true;
    in.PosX = {0, 0, 2700, 5400};
    in.Geometry.base = 5400;
    const GriddingResult m = GridParameter(in, 0);
    EXPECT_EQ(m.XMask(1, 28), 1.0f);
    EXPECT_EQ(m.XMask(1, 29), 0.0f);
    EXPECT_EQ(m.XMask(7, 1), 1.0f);   // first span: 0 .. 1350 -> columns 1..7
    EXPECT_EQ(m.XMask(8, 1), 0.0f);   // the middle sounding's span
    EXPECT_EQ(m.XMask(30, 28), 1.0f);  // last span: 4050 .. 5400 -> columns 22..30
    EXPECT_EQ(m.XMask(22, 1), 1.0f);
    EXPECT_EQ(m.XMask(21, 1), 0.0f);

    in.LoadColumn = [](int, std::vector<float>&, std::string&, int&) { return false; };
    EXPECT_FALSE(GridParameter(in, 0).DataFound);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// A winter dew-point column with one missing level: the minimum is the smallest real dew
// point, not the -999 marker (which the amplitude restore would turn into a factor of ~999).
TEST(SectionExtremesTest, MissingValuesStayOutOfTheExtremes) {
    struct Level {
        float raw, x;
    };
    struct Case {
        const char* gx;
        std::vector<Level> levels;
        float maxX, minX;
    } cases[] = {
        {"DEW", {{-5, -5}, {kNoValue, kNoValue}, {-60, -60}}, -5, -60},
        {"DEW", {{kNoValue, kNoValue}}, -999, 999},
        {"DPD", {{5, 9}, {kNoValue, kNoValue}, {2, 3.6f}}, 9, 0},
        {"Ozone", {{kNoValue, kNoValue}, {40, 40}}, 40, 40},
        {"REFK", {{0, 0}, {300, 300}, {250, 250}}, 300, 250},
        {"TMP", {{kNoValue, kNoValue}, {10, 10}}, 10, -999},  // TMP has no missing judgement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gx);
        StoredExtremes e;
        for (const Level& l : c.levels) TakePressureLevelExtremes(c.gx, l.raw, l.x, e);
        EXPECT_FLOAT_EQ(e.MaxX, c.maxX);
        EXPECT_FLOAT_EQ(e.MinX, c.minX);
    }
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST(SectionStoreUnitsTest, PressureLevelConversions) {
    StoreUnits f;
    f.TempUnit_s = "F";
    StoreUnits theta;
    theta.ThetaUnit_s = "C";
    theta.GPMunits_s = "Feet";
    StoreUnits damp;
    damp.PVUDamp = true;
    struct Case {
        const char* gx;
        float x;
        const StoreUnits* units;
        float bottom, level, expected;
    } cases[] = {
        {"DPD", 5, &f, 1000, 900, 9},
        {"DEW", 0, &f, 1000, 900, 32},
        {"TMP", -40, &f, 1000, 900, -40},
        {"DEW", kNoValue, &f, 1000, 900, kNoValue},
        {"Thermal Index", -5, &f, 1000, 900, -9},
        {"PT", 300, &theta, 1000, 900, 26.85f},
        {"PT", kNoValue, &theta, 1000, 900, kNoValue},
        {"DVAL", 30.48f, &theta, 1000, 900, 100},
        {"PVU", 5, &damp, 1000, 980, 0.5f},
        {"PVU", 5, &damp, 1000, 500, 3},
        {"PVU", -2, &damp, 1000, 500, 0},
        {"PVU", 5, &f, 1000, 980, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gx) + " " + std::to_string(c.x));
        EXPECT_NEAR(ConvertPressureLevelValue(c.gx, c.x, *c.units, c.bottom, c.level), c.expected, 1e-3);
    }
}

}  // namespace
}  // namespace velt
