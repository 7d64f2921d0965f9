// The CAPE listing: its work file and grid on hand-made soundings with a hand-set energy
// profile, and on the Norman sounding.
#include <gtest/gtest.h>

#include "core/ItemFile.h"
#include "output/listings/CapeListing.h"
#include "output/listings/IntervalLevels.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/tests/ModelSoundingSupport.h"

namespace velt::test {
namespace {

using CapeListingTest = ListingTest;

// A parcel with 2 J/kg in every millibar from 700 mb up, nothing below.
void SetEnergy(float surface) {
    Analysis.CAPEmb.redim(static_cast<long>(surface) + 1);
    for (long k = 0; k <= Analysis.CAPEmb.ubound(); ++k) Analysis.CAPEmb(k) = k <= 700 ? 2.0f : 0.0f;
    Analysis.CAPEplus = 1400;
}

void Table(int16_t kind, int16_t step) {
    List.IntervalMode = kind;
    List.IntervalStep = step;
    List.IntervalLevelCount = CountIntervalLevels(kind, step);
}

TEST_F(CapeListingTest, ByPressureTheFileHoldsEveryLevelFromTheSurface) {
    SetAnalysedSounding({{1013.2f, 20, 10, 0}, {500, -10, -30, 18000}, {98.5f, -60, 999.9f, 53000}});
    SetEnergy(1013.2f);
    List.PressureFormat = "0.0";
    Table(intervalkind::Pressure, 50);
    ASSERT_EQ(List.IntervalLevelCount, 20);
    ASSERT_TRUE(ComputeCapeFile({}));
    EXPECT_FALSE(vb::FileExists(CapeTempFile()));
    const auto lines = TextLines(vb::ReadFileBytes(CapeFile()));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0].rfind("1,0,0,1013.2,0,0", 0), 0u) << lines[0];
    const auto rows = ReadCapeFile();
    ASSERT_EQ(rows.size(), 20u);
    // 700 mb is level 8 (the surface, 1000, 950, ..., 700): its layer holds 749 ... 700.
    EXPECT_FLOAT_EQ(rows[7].pres, 700);
    EXPECT_FLOAT_EQ(rows[7].layer, 2);
    EXPECT_FLOAT_EQ(rows[8].layer, 100);
    EXPECT_FLOAT_EQ(rows.back().total, 1202);  // 700 ... 100 mb

    ListGrid g;
    FillCapeGrid(g, rows, intervalkind::Pressure, 50);
    ASSERT_EQ(g.Rows, 23);
    ASSERT_EQ(g.Cols, 9);
    EXPECT_EQ(g.Text(0, 2) + g.Text(1, 2), "CAPE(layer)");
    EXPECT_EQ(g.Text(1, 1), "(mb)");
    EXPECT_EQ(g.Text(2, 1), "\xAF\xAF\xAF\xAF\xAF");
    EXPECT_EQ(g.Text(2, 4), "     ");
    EXPECT_EQ(g.ColWidth[0], 1000);
    EXPECT_EQ(g.ColWidth[1], 800);
    EXPECT_EQ(g.ColWidth[8], 200);
    EXPECT_EQ(g.Text(3, 0), "1");
    EXPECT_EQ(g.Text(3, 1), "1013.2");
    EXPECT_EQ(g.Text(11, 1), "650.0");
    EXPECT_EQ(g.Text(11, 2), "100.0");
    EXPECT_EQ(g.Text(11, 3), "102");  // 2 + 100, "####0"
    EXPECT_EQ(g.Text(22, 3), "1202");
    EXPECT_EQ(List.LevelNum, 20);

    // Inverted: level 1 in the last row.
    List.ListInvert = -1;
    FillCapeGrid(g, rows, intervalkind::Pressure, 50);
    EXPECT_EQ(g.Text(22, 0), "1");
    EXPECT_EQ(g.Text(3, 0), "20");
    EXPECT_EQ(g.Text(3, 1), "100.0");

    // A parcel without positive CAPE: 0 in both columns, the levels as before.
    List.ListInvert = 0;
    Analysis.CAPEplus = 0;
    FillCapeGrid(g, rows, intervalkind::Pressure, 50);
    for (long r = 3; r < 23; ++r) {
        EXPECT_EQ(g.Text(r, 2), "0.0") << r;
        EXPECT_EQ(g.Text(r, 3), "0") << r;
    }
    EXPECT_EQ(g.Text(11, 1), "650.0");
}

TEST_F(CapeListingTest, HeightStepsTheirDecimalsAndLevelsAboveTheSounding) {
    SetAnalysedSounding({{1000, 20, 10, 0}, {700, 0, -5, 10000}, {500, -20, -30, 18000}});
    SetEnergy(1000);
    List.PressureFormat = "0";
    struct Case {
        int16_t step;
        std::string layer;  // the layer CAPE of level 2 as a text of its mask
    };
    for (const Case& c : {Case{5, "0.00"}, Case{50, "0.0"}, Case{250, "0"}}) {
        Table(intervalkind::MetresAGL, c.step);
        ASSERT_TRUE(ComputeCapeFile({})) << c.step;
        ListGrid g;
        FillCapeGrid(g, ReadCapeFile(), intervalkind::MetresAGL, c.step);
        EXPECT_EQ(g.Text(4, 2), c.layer) << c.step;
        EXPECT_EQ(g.Text(2, 4), "\xAF\xAF\xAF\xAF\xAF");
        EXPECT_EQ(g.Text(4, 4), vb::CStr(static_cast<long>(c.step)));
    }
    // Above the highest pressure: no pressure, the sums of the level below kept.
    Table(intervalkind::FeetMSL, 4000);
    List.IntervalLevelCount = 7;  // 0, 4000, ..., 24000 ft
    ASSERT_TRUE(ComputeCapeFile({}));
    const auto rows = ReadCapeFile();
    ListGrid g;
    FillCapeGrid(g, rows, intervalkind::FeetMSL, 4000);
    EXPECT_EQ(g.Text(9, 7), "24000");
    EXPECT_EQ(g.Text(9, 1), "");
    EXPECT_FLOAT_EQ(rows[6].total, rows[4].total);
    EXPECT_EQ(g.Text(2, 7), "\xAF\xAF\xAF\xAF\xAF");
}

TEST_F(CapeListingTest, TheNormanParcelSumsToItsCape) {
    LoadNorman();
    ASSERT_GT(Analysis.CAPEplus, 0);
    Table(intervalkind::Pressure, 1);
    ASSERT_TRUE(ComputeCapeFile({}));
    const auto rows = ReadCapeFile();
    ASSERT_EQ(static_cast<long>(rows.size()), List.IntervalLevelCount);
    // Every millibar from the one below the surface's to the top is summed once.
    double sum = 0;
    for (long k = 100; k < vb::CLng(Snd.PRS(1)); ++k) sum += Analysis.CAPEmb(k);
    EXPECT_NE(sum, 0);
    EXPECT_NEAR(rows.back().total, sum, 0.5);
}

}  // namespace
}  // namespace velt::test
