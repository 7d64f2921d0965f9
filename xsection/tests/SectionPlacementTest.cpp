#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/Ozone.h"
#include "xsection/SectionPlacement.h"

namespace velt {
namespace {

// The axis runs from the top pressure at the top edge to the bottom pressure at the bottom
// edge, logarithmically; heights go through the standard atmosphere.
TEST(SectionPlacementTest, PressuresAndHeightsOnTheAxis) {
    SectionAxis a;
    a.Geometry = SectionGraphXset(300);
    a.Geometry.GraphTop = 200;
    EXPECT_DOUBLE_EQ(SectionSkew(100, a), 200);
    EXPECT_NEAR(SectionSkew(1050, a), 200 + 3700, 1e-9);
    // Halfway in ln p between 100 and 1050 mb.
    EXPECT_NEAR(SectionSkew(std::sqrt(100.0 * 1050.0), a), 200 + 1850, 1e-6);
    EXPECT_NEAR(SectionScaler(0, "METER", a), SectionSkew(1013.25, a), 1e-3);
    EXPECT_NEAR(SectionScaler(10000, "FEET", a), SectionScaler(3048, "METER", a), 1e-3);
    EXPECT_EQ(PlotRow(200, a.Geometry), 1);
    EXPECT_EQ(PlotRow(200.5, a.Geometry), 1);  // a half goes to the even neighbour
    EXPECT_EQ(PlotRow(201.5, a.Geometry), 3);
    EXPECT_EQ(SectionBottomPressure(false, 971), 1050);
    EXPECT_EQ(SectionBottomPressure(true, 971.4f), 971);
}

TEST(SectionPlacementTest, SoundingPositionsAcrossThePlot) {
    const SectionGeometry g = SectionGraphXset(300);
    struct Case {
        const char* name;
        std::vector<float> axis;
        bool time, reverse;
        PositionsOutcome outcome;
        std::vector<float> x;
    } cases[] = {
        {"distance", {0, 0, 100, 300}, false, false, PositionsOutcome::Ok, {600, 2400, 6000}},
        {"time", {0, 60, 90, 180}, true, false, PositionsOutcome::Ok, {600, 1950, 6000}},
        {"reverse time, latest first", {0, 0, -3, -6}, true, true, PositionsOutcome::Ok, {600, 3300, 6000}},
        {"decreasing times", {0, 0, 60, 30}, true, false, PositionsOutcome::Decreasing, {}},
        {"no span", {0, 0, 0, 0}, false, false, PositionsOutcome::NoSpan, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundingPositions p = PlaceSoundings(c.axis, 3, c.time, c.reverse, g);
        EXPECT_EQ(p.Outcome, c.outcome);
        for (size_t j = 0; j < c.x.size(); ++j) EXPECT_NEAR(p.PosX[j + 1], c.x[j], 1e-3) << j + 1;
    }
}

// The grid column of each sounding and the ground row of each column.
TEST(SectionPlacementTest, LandGridColumnsAndGround) {
    SectionAxis a;
    a.Geometry = SectionGraphXset(300);
    const std::vector<float> posX = {0, 600, 3300, 6000};
    const std::vector<float> elev = {0, 0, 1000, 500};
    const TerrainTables d = LandGrid(posX, elev, 3, false, a);
    EXPECT_EQ(d.ColX, (std::vector<int>{0, 1, 151, 300}));  // the right edge is column 301, kept to 300
    // Rows count from the top of the plot.
    const double top = a.Geometry.GraphTop;
    auto row = [&](double m) {
        return int(std::nearbyint((SectionScaler(m, "METER", a) - top) * a.Geometry.RowsPerTwip));
    };
    EXPECT_EQ(d.TerrainRow[1], row(0));
    EXPECT_EQ(d.TerrainRow[151], row(1000));  // a column shared by two legs: the later leg
    EXPECT_EQ(d.TerrainRow[300], row(500));
    EXPECT_LT(d.TerrainRow[151], d.TerrainRow[1]);  // higher ground, a higher row
    EXPECT_LT(d.TerrainRow[151], d.TerrainRow[300]);
    for (int c = 2; c < 151; ++c) EXPECT_LE(d.TerrainRow[c], d.TerrainRow[c - 1]) << c;  // rising leg
    for (int c = 152; c <= 300; ++c) EXPECT_GE(d.TerrainRow[c], d.TerrainRow[c - 1]) << c;  // falling leg
    // Halfway along the first leg: the ground y is halfway between the stations' y.
    const double mid = (SectionScaler(0, "METER", a) + SectionScaler(1000, "METER", a)) / 2;
    EXPECT_EQ(d.TerrainRow[76], int(std::nearbyint((mid - top) * a.Geometry.RowsPerTwip)));

    const TerrainTables t = LandGrid(posX, elev, 3, true, a);
    EXPECT_EQ(t.ColX, d.ColX);
    for (int c = 1; c <= 300; ++c) EXPECT_EQ(t.TerrainRow[c], 10000) << c;
}

// 1 mPa is 10 nbar, and a partial pressure of 1 nbar at p mb is a mixing ratio of 1000 / p ppb,
// so the same amount gives the same ppb whichever unit it came in.
TEST(SectionPlacementTest, OzoneUnits) {
    struct Case {
        const char *from, *to;
        float value, expected;
    } cases[] = {
        {"nbar", "mPa", 40, 4},     {"mPa", "nbar", 4, 40},   {"nbar", "ppb", 40, 80},
        {"mPa", "ppb", 4, 80},      {"ppb", "mPa", 80, 4},    {"ppb", "nbar", 80, 40},
        {"nbar", "nbar", 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        EXPECT_NEAR(OzoneUnits(c.value, 500, c.from, c.to), c.expected, 1e-4);
    }
}

}  // namespace
}  // namespace velt
