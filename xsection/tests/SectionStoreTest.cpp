#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/Adiabats.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionPlacement.h"
#include "xsection/SectionState.h"
#include "xsection/SectionStore.h"

namespace velt {
namespace {

// A small section in memory: four soundings with room for a few levels of every kind.
class SectionStoreTest : public ::testing::Test {
public:  // the table's set-up functions fill the section through the fixture
    void SetUp() override {
        XData = {};
        Section = {};
        Section.iSetX = 4;
        XData.MaxPTLvlX = 8;
        XData.MaxWindLvlX = 8;
        XData.MaxAllLvlX = 8;
        XData.MaxCapeRowsX = 1100;
        XData.MaxShearRowsX = 8;
        SizeSectionArrays();
        axis = {};
        axis.Geometry = SectionGraphXset(300);
        options = {};
        request = {};
        request.XInterval.assign(165, 0.0f);
    }
    void TearDown() override {
        XData = {};
        Section = {};
    }
    // One pressure level in sounding s.
    void Level(int s, int k, float p, float t, float dew) {
        XData.PTLvlX(s) = int16_t(std::max<int>(XData.PTLvlX(s), k));
        XData.PRSx(s, k) = p;
        XData.TMPx(s, k) = t;
        XData.DPTx(s, k) = dew;
    }
    void Wind(int s, int k, double heightM, float dir, float knots) {
        XData.WindLvlX(s) = int16_t(std::max<int>(XData.WindLvlX(s), k));
        XData.HGTx(s, k) = heightM;
        XData.DIRx(s, k) = dir;
        XData.SPDx(s, k) = knots;
    }
    struct Stored {
        std::vector<std::pair<int, float>> cells;  // (row, value) of every row that holds a value
        std::string msg;
        bool found = false;
        int topRow = 100000;
    };
    Stored Run(SectionStore& store, int s) {
        Stored out;
        // A value no road stores, so that a stored -999 shows.
        constexpr float kUntouched = -12345.0f;
        std::vector<float> column(size_t(axis.Geometry.GraphHeight) + 101, kUntouched);
        out.found = store.StoreData(s, column, out.msg, out.topRow);
        for (int r = 0; r < int(column.size()); ++r)
            if (column[size_t(r)] != kUntouched) out.cells.emplace_back(r, column[size_t(r)]);
        return out;
    }
    int PressureRow(double p) const { return PlotRow(SectionSkew(p, axis), axis.Geometry); }

    SectionAxis axis;
    StoreOptions options;
    StoreRequest request;
};

// The storing figures: what one level stores, whether it counts as data, and the extremes.
TEST_F(SectionStoreTest, StoringFigures) {
    struct Case {
        const char* name;
        const char* gx;
        int code;
        std::function<void(SectionStoreTest&)> setup;
        std::vector<float> stored;  // the values stored, top row first
        bool found;
        float minX = NAN;           // the smallest value after storing, when checked
    } cases[] = {
        {"precipitable water in cm", "PW", 17,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 850, 10, 5);
             XData.PWx(1, 1) = 1.2f;
             t.options.PWUnit_s = "cm";
             t.request.IntervalX = 0.25f;
             t.request.XInterval[17] = 0.25f;
         },
         {3.048f}, true, 0.25f},
        {"relative humidity in percent, minimum the interval", "RHw", 6,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 850, 10, 5);
             XData.RHx(1, 1) = 0.5f;
             t.request.IntervalX = 10;
             t.request.XInterval[6] = 10;
         },
         {50}, true, 10},
        {"relative humidity under its threshold is kept but is no data", "RHw", 6,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 850, 10, 5);
             XData.RHx(1, 1) = 0.05f;
             t.request.IntervalX = 10;
             t.request.XInterval[6] = 10;
         },
         {5}, false, 10},
        {"dew-point depression in deg F", "DPD", 5,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 850, 5, 0);
             t.options.Units.TempUnit_s = "F";
         },
         {9}, true, 0},
        {"dew point in deg F", "DEW", 48,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 850, 5, 0);
             t.options.Units.TempUnit_s = "F";
         },
         {32}, true, 32},
        {"a missing dew point stays out of the minimum", "DEW", 48,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 850, 5, -12);
             t.Level(1, 2, 700, -5, 999.9f);
         },
         {-999, -12}, true, -12},
        {"potential vorticity damped near the ground", "PVU", 156,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 900, 5, 0);
             t.Level(1, 2, 880, 4, 0);
             XData.PVUx(1, 1) = 2;
             XData.PVUx(1, 2) = 5;
             t.options.Units.PVUDamp = true;
         },
         {0.5f, 0}, true, 0},
        {"east wind component of a west wind", "UWND", 15,
         [](SectionStoreTest& t) { t.Wind(1, 1, 1000, 270, 10); },
         {10}, true, 10},
        {"cross-wind component across the reference direction", "XWND", 14,
         [](SectionStoreTest& t) {
             t.Wind(1, 1, 1000, 270, 20);
             t.options.CrossWindDir = 360;
         },
         {0}, true, NAN},
        {"wind speed in m/s", "WND", 13,
         [](SectionStoreTest& t) {
             t.Wind(1, 1, 1000, 270, 10);
             t.options.WindUnit_s = "M/S";
         },
         {5.14444f}, true, 5.14444f},
        {"a 1000-mb height of 800 ft is no level", "1000mb", 39,
         [](SectionStoreTest&) { XData.StdHgtX(1, 1) = 800; },
         {}, false, 999},
        {"inhibition keeps the negative part of the integrand", "CAPE-", 46,
         [](SectionStoreTest&) {
             XData.CAPEx(1, 0) = 1000;
             for (int p = 1; p <= 1000; ++p) XData.CAPEx(1, p) = p >= 900 ? -2.0f : p >= 500 ? 3.0f : 0.0f;
         },
         {}, true, -2},
        {"ozone from nbar to mPa", "Ozone", 44,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 850, 5, 0);
             XData.OZONEx(1, 1) = 40;
             XData.OzoneUnitX(1) = "nbar";
             t.options.XOzoneUnit_s = "mPa";
         },
         {4}, true, 4},
        {"a third user column of pressure levels", "O3x", 163,
         [](SectionStoreTest& t) {
             t.Level(1, 1, 850, 5, 0);
             XData.ExtraName(3) = "O3x";
             XData.ExtraSet(3) = "P";
             XData.ExtraX3(1, 1) = 7.5;
         },
         {7.5f}, true, 7.5f},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(*this);
        request.GX_s = c.gx;
        request.ParamCode = c.code;
        SectionStore store(XData, request, axis, options);
        const Stored got = Run(store, 1);
        EXPECT_EQ(got.found, c.found);
        if (std::string(c.gx) == "CAPE-") {
            // Every millibar from the top down to 1000 mb is stored; none above 0.
            ASSERT_EQ(got.cells.size(), 1000u - 100u + 1u);
            for (const auto& [row, v] : got.cells) EXPECT_LE(v, 0.0f);
            EXPECT_EQ(got.cells.back().second, -2.0f);
            EXPECT_EQ(store.Extremes().MaxX, 0.0f);
        } else {
            ASSERT_EQ(got.cells.size(), c.stored.size());
            for (size_t i = 0; i < c.stored.size(); ++i) EXPECT_NEAR(got.cells[i].second, c.stored[i], 1e-4) << i;
        }
        if (!std::isnan(c.minX)) {
            EXPECT_NEAR(store.Extremes().MinX, c.minX, 1e-4);
        }
    }
}

// The thermal index is the environment less a parcel lifted dry from the lowest level; with the
// boost a negative index counts 1.1 times.
TEST_F(SectionStoreTest, ThermalIndexAgainstADryParcel) {
    Level(1, 1, 1000, 20, 10);
    Level(1, 2, 700, -15, -20);
    XData.PTx(1, 1) = 293.15f;
    const double parcel = LiftDry(293.15f, 700);  // about -8.4 deg C: the environment is colder
    request = {"Thermal Index", 160, 0, std::vector<float>(165, 0.0f)};
    for (bool boost : {false, true}) {
        SCOPED_TRACE(boost);
        options.ThermalBoost = boost;
        SectionStore store(XData, request, axis, options);
        const Stored got = Run(store, 1);
        ASSERT_EQ(got.cells.size(), 2u);
        EXPECT_NEAR(got.cells[0].second, (-15 - parcel) * (boost ? 1.1 : 1.0), 1e-4);
        EXPECT_NEAR(got.cells[1].second, 20 - LiftDry(293.15f, 1000), 1e-4);
    }
}

// Rows: levels above the section's top are not stored, a level below the plot goes to the
// last row, and a wind profile far below the plot is lifted to end in the last row.
TEST_F(SectionStoreTest, RowsAtTheTopAndBottomOfThePlot) {
    axis.TopPressure = 300;
    Level(1, 1, 1100, 30, 20);  // below the plot's 1050 mb
    Level(1, 2, 500, -10, -20);
    Level(1, 3, 250, -40, -50);  // above the top
    request = {"TMP", 1, 0, std::vector<float>(165, 0.0f)};
    SectionStore store(XData, request, axis, options);
    const Stored got = Run(store, 1);
    ASSERT_EQ(got.cells.size(), 2u);
    EXPECT_EQ(got.cells[0].first, PressureRow(500));
    EXPECT_EQ(got.cells[1].first, std::min(PressureRow(1100), axis.Geometry.GraphHeight + 100));
    EXPECT_EQ(got.topRow, PressureRow(500));

    // A sounding whose first pressure level is above the top stores nothing, yet has data.
    Level(2, 1, 250, -40, -50);
    const Stored high = Run(store, 2);
    EXPECT_TRUE(high.cells.empty());
    EXPECT_TRUE(high.found);

    // Winds: the bottom level 400 rows below the plot bottom moves to the last row, and the
    // levels above it move with it.
    axis.BottomPressure = 700;  // a plot ending some 3 km up
    request = {"WND", 13, 0, std::vector<float>(165, 0.0f)};
    Wind(3, 1, 0, 180, 10);
    Wind(3, 2, 3000, 180, 20);
    SectionStore winds(XData, request, axis, options);
    const Stored lifted = Run(winds, 3);
    const int r1 = PlotRow(SectionScaler(0, "METER", axis), axis.Geometry);
    const int r2 = PlotRow(SectionScaler(3000, "METER", axis), axis.Geometry);
    const int shift = r1 - (axis.Geometry.GraphHeight + 100);
    ASSERT_GT(shift, 0);
    ASSERT_EQ(lifted.cells.size(), 2u);
    EXPECT_EQ(lifted.cells[1], std::make_pair(axis.Geometry.GraphHeight + 100, 10.0f));
    EXPECT_EQ(lifted.cells[0], std::make_pair(r2 - shift, 20.0f));
    // A sounding without winds stores nothing and empties the word.
    std::string msg = "Above top";
    std::vector<float> column(size_t(axis.Geometry.GraphHeight) + 101, kNoValue);
    int top = 0;
    EXPECT_FALSE(winds.StoreData(4, column, msg, top));
    EXPECT_EQ(msg, "");
}

// Level lines: 100 in the row of the level, the top row and extremes 100; a level above the
// plot top says "Above top" and lands in row 0 (pressure lines) or row 1 (parcel levels).
TEST_F(SectionStoreTest, LevelLinesMarkTheirRow) {
    axis.TopPressure = 500;
    XData.StdHgtX(1, 3) = 4800;   // 850 mb
    XData.StdHgtX(2, 12) = 53000; // 100 mb: above a 500-mb top
    XData.CCLprsX(1) = 800;
    XData.CCLprsX(2) = 400;
    struct Case {
        const char* gx;
        int code, sounding;
        std::string msg;
        int row;
    } cases[] = {
        {"850mb", 37, 1, "OneLiner", PlotRow(SectionScaler(4800, "FEET", axis), axis.Geometry)},
        {"100mb", 28, 2, "Above top", 0},
        {"CCL", 41, 1, "OneLiner", PressureRow(800)},
        {"CCL", 41, 2, "Above top", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gx) + " in sounding " + std::to_string(c.sounding));
        request = {c.gx, c.code, 0, std::vector<float>(165, 0.0f)};
        SectionStore store(XData, request, axis, options);
        const Stored got = Run(store, c.sounding);
        EXPECT_TRUE(got.found);
        EXPECT_EQ(got.msg, c.msg);
        ASSERT_EQ(got.cells.size(), 1u);
        EXPECT_EQ(got.cells[0], std::make_pair(c.row, kLevelMark));
        EXPECT_EQ(got.topRow, 1);
        EXPECT_EQ(store.Extremes().MaxX, kLevelMark);
        EXPECT_EQ(store.Extremes().MinX, kLevelMark);
    }
}

// The whole pass over the store: a level line over four soundings whose second lacks the mark
// joins only soundings 3 and 4, and the box is due only when nothing is drawn.
TEST_F(SectionStoreTest, LevelLineAcrossFourSoundings) {
    GriddingInputs in;
    in.Geometry = axis.Geometry;
    in.iSetX = 4;
    in.ColX = {0, 10, 20, 30, 40};
    in.TerrainRow.assign(301, 10000);
    in.GX_s = "CCL";
    in.OneLiner = true;
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant == 0 ? "second lacks the mark" : "only the first has it");
        const int16_t marks[2][5] = {{0, 850, 0, 800, 750}, {0, 850, 0, 0, 0}};
        for (int s = 1; s <= 4; ++s) XData.CCLprsX(s) = marks[variant][s];
        request = {"CCL", 41, 0, std::vector<float>(165, 0.0f)};
        SectionStore store(XData, request, axis, options);
        store.Attach(in);
        const GriddingResult out = GridParameter(in, axis.Geometry.GraphHeight);
        auto marked = [&](int i) {
            for (int j = 1; j <= out.Grid.jMax(); ++j)
                if (out.Grid(i, j) == kLevelMark) return true;
            return false;
        };
        for (int i = 11; i <= 29; ++i) EXPECT_FALSE(marked(i)) << i;
        for (int i = 31; i <= 39; ++i) EXPECT_EQ(marked(i), variant == 0) << i;
        EXPECT_EQ(out.Line.InsufficientBox, variant == 1);
        EXPECT_TRUE(out.DataFound);
    }
}

// Merged levels, shear and the millibar road read their own arrays and stop at the plot top.
TEST_F(SectionStoreTest, MergedShearAndMillibarRoads) {
    XData.AllLvlX(1) = 3;
    XData.HTx(1, 1) = 1000;
    XData.HTx(1, 2) = 20000;
    XData.HTx(1, 3) = 80000;  // above a 100-mb top
    XData.CATx(1, 1) = 0;
    XData.CATx(1, 2) = 300;
    XData.CATx(1, 3) = 500;
    request = {"CAT", 19, 0, std::vector<float>(165, 0.0f)};
    {
        SectionStore store(XData, request, axis, options);
        const Stored got = Run(store, 1);
        ASSERT_EQ(got.cells.size(), 2u);
        EXPECT_EQ(got.cells[0].second, 300);
        EXPECT_EQ(got.cells[1].second, 0);
        EXPECT_TRUE(got.found);
    }
    XData.WindLvlX(1) = 1;
    XData.ElevXM(1) = 100;
    XData.ShearHgtX(1, 0) = 2;
    XData.ShearHgtX(1, 1) = 500;
    XData.ShearHgtX(1, 2) = 1500;
    XData.ShearX(1, 1) = 10;
    XData.ShearX(1, 2) = 20;
    options.WindUnit_s = "MPH";
    request = {"SHR", 51, 0, std::vector<float>(165, 0.0f)};
    {
        SectionStore store(XData, request, axis, options);
        const Stored got = Run(store, 1);
        ASSERT_EQ(got.cells.size(), 2u);
        EXPECT_EQ(got.cells[0].first, PlotRow(SectionScaler(1600, "METER", axis), axis.Geometry));
        EXPECT_NEAR(got.cells[0].second, 20 * 1.15155, 1e-4);
        EXPECT_NEAR(got.cells[1].second, 10 * 1.15155, 1e-4);
    }
    // Inversions: all zero is no data; a -50 somewhere is.
    XData.CAPEx(1, 0) = 1000;
    request = {"INV", 52, 0, std::vector<float>(165, 0.0f)};
    {
        SectionStore store(XData, request, axis, options);
        EXPECT_FALSE(Run(store, 1).found);
        XData.INVx(1, 950) = -50;
        EXPECT_TRUE(Run(store, 1).found);
        EXPECT_EQ(store.Extremes().MinX, -50);
    }
}

}  // namespace
}  // namespace velt
