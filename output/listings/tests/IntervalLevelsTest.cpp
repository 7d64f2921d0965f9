// The interval levels: their count and values on hand-made soundings and on the Norman
// sounding, the work files, the grid and the typed step.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ItemFile.h"
#include "core/RuntimeError.h"
#include "output/listings/IntervalLevels.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/tests/ModelSoundingSupport.h"

namespace velt::test {
namespace {

using IntervalLevelsTest = ListingTest;

// A table of kind and step over the levels: the levels 1..count computed in order.
std::vector<IntervalLevel> Levels(int16_t kind, int16_t step, bool cape = false,
                                  const vb::Array<float>* capeByMb = nullptr) {
    List.IntervalMode = kind;
    List.IntervalStep = step;
    List.IntervalForCape = cape ? -1 : 0;
    List.IntervalLevelCount = CountIntervalLevels(kind, step);
    Lvl = {};
    std::vector<IntervalLevel> out;
    for (long n = 1; n <= List.IntervalLevelCount; ++n) {
        List.LevelNum = n;
        MakeIntervalLevel(capeByMb);
        out.push_back(Lvl);
    }
    return out;
}

TEST_F(IntervalLevelsTest, PressureLevelsFromTheSurfaceToTheTop) {
    struct Case {
        float surface, top;
        std::vector<float> expected;  // level 2 onward, when checked; the count from the list
        long count;
    };
    const Case cases[] = {
        {1013.2f, 98.5f, {1000, 950, 900}, 20},  // the surface, then 1000 ... 100
        {1000.0f, 98.5f, {950, 900}, 19},        // the surface is not listed twice
        {1000.0f, 100.0f, {950}, 19},            // the top itself is the last level
    };
    for (const Case& c : cases) {
        SetAnalysedSounding({{c.surface, 20, 10, 1000}, {500, -10, -30, 18000}, {c.top, -60, 999.9f, 53000}});
        const auto lv = Levels(intervalkind::Pressure, 50);
        ASSERT_EQ(static_cast<long>(lv.size()), c.count) << c.surface << " " << c.top;
        EXPECT_FLOAT_EQ(lv[0].LevelPres, c.surface);
        for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_FLOAT_EQ(lv[k + 1].LevelPres, c.expected[k]);
        EXPECT_FLOAT_EQ(lv.back().LevelPres, 100);
    }
}

TEST_F(IntervalLevelsTest, HeightKindsPlaceTheLevels) {
    SetAnalysedSounding({{850, 20, 10, 5413}, {700, 8, 0, 10000}, {300, -40, -50, 30000}});
    Snd.ElevM = 1650;
    auto lv = Levels(intervalkind::MetresMSL, 500);
    EXPECT_DOUBLE_EQ(lv[0].x, 5413);
    EXPECT_NEAR(lv[1].x * 0.3048, 2000, 1e-3);
    EXPECT_NEAR(lv[2].x * 0.3048, 2500, 1e-3);
    EXPECT_NEAR(lv[1].y, lv[1].x - 5413, 1e-3);

    lv = Levels(intervalkind::MetresAGL, 250);
    for (std::size_t n = 1; n < 5; ++n) {
        EXPECT_NEAR(lv[n].y, n * 250 / 0.3048, 1e-2);
        EXPECT_NEAR(lv[n].x, lv[n].y + 5413, 1e-2);
    }
    // Above the highest level with a pressure no pressure is found.
    lv = Levels(intervalkind::FeetAGL, 1000);
    EXPECT_EQ(static_cast<long>(lv.size()), (30000 - 5413) / 1000 + 1);
    EXPECT_GT(lv[5].LevelPres, 300);
    EXPECT_LT(lv[5].LevelPres, 850);
    lv = Levels(intervalkind::FeetMSL, 1000);
    EXPECT_DOUBLE_EQ(lv[1].x, 5000 + 1000);  // Int(5413 / 1000) x 1000 + 1 x 1000
    EXPECT_DOUBLE_EQ(lv[1].y, 6000 - 5413);
}

TEST_F(IntervalLevelsTest, InterpolatedValues) {
    // Winds 350 below and 10 above; a level without a dew point above 700 mb.
    SetAnalysedSounding({{1000, 20, 10, 0, 340, 10},
                         {850, 10, 5, 5000, 350, 20},
                         {700, 0, 999.9f, 10000, 10, 40},
                         {500, -20, -30, 18000, 20, 50}});
    const auto lv = Levels(intervalkind::FeetAGL, 2500);
    // 7,500 ft lies halfway between 5,000 and 10,000 ft.
    EXPECT_NEAR(lv[3].LevelDir, 360, 1e-3);
    EXPECT_NEAR(lv[3].LevelSpd, 30, 1e-3);
    EXPECT_FLOAT_EQ(lv[3].LevelDewpt, 999.9f);
    EXPECT_NE(lv[1].LevelDewpt, 999.9f);
    // The pressure is log-linear in height: the geometric mean of the brackets.
    EXPECT_NEAR(lv[3].LevelPres, std::sqrt(850.0 * 700.0), 0.05);
    EXPECT_GT(lv[3].LevelTemp, 0);
    EXPECT_LT(lv[3].LevelTemp, 10);
}

TEST_F(IntervalLevelsTest, LayerCapeSumsTheSlices) {
    SetAnalysedSounding({{1000, 20, 10, 0}, {500, -20, -30, 18000}});
    vb::Array<float> cape(0L, 1001L);
    for (long k = 0; k <= 1001; ++k) cape(k) = k >= 700 ? 2.0f : 0.0f;
    const auto lv = Levels(intervalkind::Pressure, 50, true, &cape);
    ASSERT_EQ(lv.size(), 11u);
    EXPECT_FLOAT_EQ(lv[0].LayerCape, 0);
    EXPECT_FLOAT_EQ(lv[1].LayerCape, 100);  // 999 down to 950: 50 slices of 2
    EXPECT_FLOAT_EQ(lv[6].LayerCape, 100);  // 749 down to 700
    EXPECT_FLOAT_EQ(lv[7].LayerCape, 0);    // 699 down to 650
    EXPECT_EQ(lv[7].CapeMark, 650);
    EXPECT_FLOAT_EQ(lv.back().TotalCape, 600);
}

TEST_F(IntervalLevelsTest, NormanByPressureThroughTheFileAndTheGrid) {
    LoadNorman();
    List.IntervalMode = intervalkind::Pressure;
    List.IntervalStep = 50;
    List.IntervalForCape = 0;
    List.IntervalLevelCount = CountIntervalLevels(intervalkind::Pressure, 50);
    ASSERT_EQ(List.IntervalLevelCount, 19);
    long seen = 0;
    ASSERT_TRUE(ComputeIntervalFile([&](long n) { return ++seen == n; }));
    EXPECT_EQ(seen, 19);
    EXPECT_FALSE(vb::FileExists(IntervalTempFile()));
    const auto rows = ReadIntervalFile();
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].level, 1);
    EXPECT_FLOAT_EQ(rows[0].pres, 966);
    EXPECT_FLOAT_EQ(rows[1].pres, 950);
    EXPECT_FLOAT_EQ(rows[18].pres, 100);

    ListGrid g;
    FillIntervalGrid(g, rows, intervalkind::Pressure);
    ASSERT_EQ(g.Rows, 22);
    ASSERT_EQ(g.Cols, 12);
    EXPECT_EQ(g.Text(0, 6), "DD");
    EXPECT_EQ(g.Text(1, 7), "/ kts)");
    EXPECT_EQ(g.Text(2, 5), "\xAF\xAF\xAF\xAF\xAF");
    EXPECT_EQ(g.Text(2, 1), "     ");
    // 850 mb is level 4: the surface, 950, 900, 850.
    EXPECT_EQ(g.Text(6, 0), "4");
    EXPECT_EQ(g.Text(6, 5), "850.0");
    EXPECT_EQ(g.Text(6, 3), "22.0");
    EXPECT_EQ(g.Text(6, 4), "6.0");
    EXPECT_EQ(g.Text(6, 6), "210");
    EXPECT_EQ(g.Text(6, 7), "/ 37");
    const long at850 = LevelAt(850);
    ASSERT_GT(at850, 0);
    EXPECT_EQ(g.Text(6, 10), vb::CStr(static_cast<long>(vb::RoundEven(Snd.HT(at850)))));

    // Inverted: the surface in the last row, the file unchanged.
    List.ListInvert = -1;
    FillIntervalGrid(g, ReadIntervalFile(), intervalkind::Pressure);
    EXPECT_EQ(g.Text(21, 0), "1");
    EXPECT_EQ(g.Text(21, 5), "966.0");
    EXPECT_EQ(g.Text(3, 0), "19");
    EXPECT_EQ(ReadIntervalFile()[0].level, 1);
}

TEST_F(IntervalLevelsTest, CancelKeepsThePreviousTable) {
    LoadNorman();
    List.IntervalMode = intervalkind::Pressure;
    List.IntervalStep = 100;
    List.IntervalLevelCount = CountIntervalLevels(intervalkind::Pressure, 100);
    ASSERT_TRUE(ComputeIntervalFile({}));
    const std::string before = vb::ReadFileBytes(IntervalFile());
    List.IntervalStep = 10;
    List.IntervalLevelCount = CountIntervalLevels(intervalkind::Pressure, 10);
    long last = 0;
    EXPECT_FALSE(ComputeIntervalFile([&](long n) {
        last = n;
        return n < 5;
    }));
    EXPECT_EQ(last, 5);
    EXPECT_EQ(vb::ReadFileBytes(IntervalFile()), before);
    EXPECT_EQ(ReadIntervalFile().size(), 10u);  // 966, 900, 800, ..., 100
}

// A work file that cannot be written is an error, not a cancelled computation.
TEST_F(IntervalLevelsTest, AWorkFileThatCannotBeWrittenRaisesAnError) {
    LoadNorman();
    List.IntervalMode = intervalkind::Pressure;
    List.IntervalStep = 100;
    List.IntervalLevelCount = CountIntervalLevels(intervalkind::Pressure, 100);
    Paths.DriveUser = user.file("no such folder") + "/";
    try {
        ComputeIntervalFile({});
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 75);
    }
}

TEST_F(IntervalLevelsTest, GridOfHeightsOutsideTheSoundingAndCalms) {
    SetAnalysedSounding({{1000, 20, 10, 0, 0, 0}, {850, 10, 999.9f, 5000, 270, 20}, {700, 0, -5, 10000, 280, 30}});
    List.IntervalMode = intervalkind::FeetMSL;
    List.IntervalStep = 4000;
    List.IntervalLevelCount = CountIntervalLevels(intervalkind::FeetMSL, 4000);
    ASSERT_EQ(List.IntervalLevelCount, 3);
    ASSERT_TRUE(ComputeIntervalFile({}));
    ListGrid g;
    g.Resize(10, 12);
    g.Text(5, 5) = "stale";
    FillIntervalGrid(g, ReadIntervalFile(), intervalkind::FeetMSL);
    EXPECT_EQ(g.Text(2, 10), "\xAF\xAF\xAF\xAF\xAF");
    EXPECT_EQ(g.Text(2, 5), "     ");
    // The surface is calm: three blanks, a dash and three blanks.
    EXPECT_EQ(g.Text(3, 6), "   ");
    EXPECT_EQ(g.Text(3, 7), "-    ");
    // 4,000 ft: below the first wind; 8,000 ft: the dew point is missing above 850 mb.
    EXPECT_EQ(g.Text(4, 4), "m");
    EXPECT_EQ(g.Text(4, 6), "   ");
    EXPECT_EQ(g.Text(5, 10), "8000");
    EXPECT_EQ(g.Text(5, 4), "m");
    EXPECT_EQ(g.Text(5, 6), "276");  // 270 + 0.6 x 10
    // Fahrenheit and m/s.
    List.ListTempUnit = "(F)";
    List.WindFormat = windformat::VectorMs;
    FillIntervalGrid(g, ReadIntervalFile(), intervalkind::FeetMSL);
    EXPECT_EQ(g.Text(3, 3), "68.0");
    EXPECT_EQ(g.Text(1, 7), "/ m/s)");
    EXPECT_EQ(g.Text(5, 7), "/ " + vb::Format(26.0 * 0.514444, "##0.0"));

    // A level above the highest pressure: only its number and heights.
    List.IntervalStep = 9000;
    List.IntervalLevelCount = 3;
    ASSERT_TRUE(ComputeIntervalFile({}));
    FillIntervalGrid(g, ReadIntervalFile(), intervalkind::FeetMSL);
    EXPECT_EQ(g.Text(5, 0), "3");
    EXPECT_EQ(g.Text(5, 10), "18000");
    for (int c : {3, 4, 5, 6, 7}) EXPECT_EQ(g.Text(5, c), "") << c;
}

TEST_F(IntervalLevelsTest, CountsAndTypedSteps) {
    SetAnalysedSounding({{1000, 20, 10, 1000}, {100, -60, -80, 66617}});  // 20 km above ground
    EXPECT_GT(CountIntervalLevels(intervalkind::MetresAGL, 1), kMaxIntervalLevels);
    EXPECT_EQ(CountIntervalLevels(intervalkind::MetresAGL, 1000), 21);

    struct Typed {
        const char* text;
        int16_t step;
    };
    for (const Typed& t : {Typed{"25", 25}, Typed{" 25.4 ", 25}, Typed{"1", 1}, Typed{"0", 0}, Typed{"0.9", 0},
                           Typed{"-5", 0}, Typed{"", 0}, Typed{"fifty", 0}, Typed{"32767", 32767},
                           Typed{"32768", 0}})
        EXPECT_EQ(TypedIntervalStep(t.text), t.step) << t.text;
    Pgm.PressureUnits_s = "hPa";
    EXPECT_EQ(StepDialogTitle(intervalkind::MetresAGL), "Enter New Meters - AGL Interval");
    EXPECT_EQ(StepDialogPrompt(intervalkind::Pressure), "hectopascals");
    Pgm.PressureUnits_s = "mb";
    EXPECT_EQ(StepDialogPrompt(intervalkind::Pressure), "millibars");
    EXPECT_EQ(StepDialogPrompt(intervalkind::FeetMSL), "feet");
}

}  // namespace
}  // namespace velt::test
