// The summary listing on the Norman sounding and on hand-set levels: rows, units, formats,
// the standard-level filter, inverted order and the level-count file.
#include <gtest/gtest.h>

#include "analysis/LevelArrays.h"
#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "analysis/VeltCalc.h"
#include "output/listings/SummaryListing.h"
#include "output/listings/tests/ListingTestSupport.h"

namespace velt::test {
namespace {

class SummaryListingTest : public ListingTest {
protected:
    // The data row (from 3) whose pressure cell reads `p`; 0 when none.
    long RowOf(const std::string& p) const {
        for (long r = 3; r < grid.Rows; ++r)
            if (grid.Text(r, 2) == p) return r;
        return 0;
    }
    ListGrid grid;
};

TEST_F(SummaryListingTest, StandardLevelsOfTheNormanSounding) {
    LoadNorman();
    EXPECT_EQ(List.PressureFormat, "0.0");
    List.StandardLevelsOnly = -1;
    EXPECT_EQ(LoadSummary(grid), "11  Levels ");
    ASSERT_EQ(grid.Rows, 14);
    const char* pressures[] = {"966.0", "925.0", "850.0", "700.0", "500.0", "400.0",
                               "300.0", "250.0", "200.0", "150.0", "100.0"};
    for (long k = 0; k < 11; ++k) {
        EXPECT_EQ(grid.Text(3 + k, 2), pressures[k]);
        EXPECT_EQ(grid.Text(3 + k, 0), std::to_string(k + 1));
    }
    EXPECT_EQ(List.ListLevelCount, 11);
    EXPECT_EQ(ReadAll(user.file("Levels.txt")), "11\r\n");

    const long r850 = RowOf("850.0");
    EXPECT_EQ(grid.Text(r850, 3), "22.0");
    EXPECT_EQ(grid.Text(r850, 4), "6.0");
    EXPECT_EQ(grid.Text(r850, 6), "210");
    EXPECT_EQ(grid.Text(r850, 7), "/ 37");
    EXPECT_EQ(grid.Text(0, 6), "DD");
    EXPECT_EQ(grid.Text(1, 7), "/ kts)");

    // Inverted: the top first, the surface last and still number 1.
    List.ListInvert = -1;
    LoadSummary(grid);
    EXPECT_EQ(grid.Text(3, 2), "100.0");
    EXPECT_EQ(grid.Text(3, 0), "11");
    EXPECT_EQ(grid.Text(13, 2), "966.0");
    EXPECT_EQ(grid.Text(13, 0), "1");

    // Fahrenheit.
    List.ListTempUnit = "(F)";
    LoadSummary(grid);
    EXPECT_EQ(grid.Text(RowOf("850.0"), 3), "71.6");
    EXPECT_EQ(grid.Text(RowOf("850.0"), 4), "42.8");
    EXPECT_EQ(grid.Text(1, 3), "(F)");
}

TEST_F(SummaryListingTest, EveryLevelWithHeightUnitsAndWindFormats) {
    LoadNorman();
    EXPECT_EQ(LoadSummary(grid), std::to_string(Analysis.AllLvl) + "  Levels ");
    EXPECT_EQ(grid.Rows, Analysis.AllLvl + 3);
    EXPECT_EQ(grid.Text(3, 1), "0");  // the surface, metres above ground
    EXPECT_EQ(grid.Text(1, 1), "(m-AGL)");
    EXPECT_EQ(grid.Text(3, 2), "966.0");
    EXPECT_EQ(grid.RowHeight[2], 100);
    EXPECT_EQ(grid.ColWidth[8], 1);  // no vertical wind: the column is hidden
    EXPECT_EQ(grid.Text(0, 8), "");
    EXPECT_EQ(grid.Text(1, 8), "");
    EXPECT_EQ(grid.ColAlign[7], CellAlign::Left);
    EXPECT_EQ(grid.FixedAlign[0], CellAlign::Center);

    List.ListHeightUnit = listunit::MilesAGL;
    LoadSummary(grid);
    EXPECT_EQ(grid.Text(3, 1), "0.00");
    EXPECT_EQ(grid.Text(1, 1), "(mi-AGL)");
    List.ListHeightUnit = listunit::FeetMSL;
    LoadSummary(grid);
    EXPECT_EQ(grid.Text(3, 1), vb::Format(Snd.HT(1), "####0"));

    // A 20-knot wind from 270 degrees as U/V in m/s.
    const long k = LevelAt(850);
    Analysis.LvlDir(k) = 270;
    Analysis.LvlSpd(k) = 20;
    List.WindFormat = windformat::UVMs;
    LoadSummary(grid);
    EXPECT_EQ(grid.Text(k + 2, 6), "10.3");
    EXPECT_EQ(grid.Text(k + 2, 7), "/ 0.0");
    EXPECT_EQ(grid.Text(0, 6), " U");
    EXPECT_EQ(grid.Text(1, 6), "  (m");
    EXPECT_EQ(grid.Text(1, 7), "/s)");
    List.WindFormat = windformat::VectorMs;
    LoadSummary(grid);
    EXPECT_EQ(grid.Text(k + 2, 6), "270");
    EXPECT_EQ(grid.Text(k + 2, 7), "/ 10.3");
}

// Three hand-set merged levels: a level with a missing dew point at -40 C, a calm, and a level
// with a wind only.
TEST_F(SummaryListingTest, MissingDewPointCalmAndWindOnlyLevels) {
    Snd.PresLvl = 2;
    Snd.PRS.redim(2);
    Snd.PRS(1) = 1000;
    Snd.PRS(2) = 500;
    Analysis.AllLvl = 3;
    SetCalcArrays(3);
    Snd.HT.redim(3);
    Snd.HT(1) = 0;
    Snd.HT(2) = 10000;
    Snd.HT(3) = 18000;
    Analysis.AllPRS(1) = 1000;
    Analysis.AllTMP(1) = -40;
    Analysis.AllDPT(1) = 999.9f;
    Analysis.AllRH(1) = 0.5f;
    Analysis.LvlDir(1) = 0;
    Analysis.LvlSpd(1) = 0;
    Analysis.LvlDir(2) = 90;  // wind-only level
    Analysis.LvlSpd(2) = 15;
    Analysis.AllPRS(3) = 500;
    Analysis.AllTMP(3) = -20;
    Analysis.AllDPT(3) = -30;
    Analysis.AllRH(3) = 0.404f;
    Analysis.LvlDir(3) = -1;  // no wind
    List.PressureFormat = "0";
    List.ListTempUnit = "(F)";
    LoadSummary(grid);
    EXPECT_EQ(grid.Text(3, 3), "-40.0");
    EXPECT_EQ(grid.Text(3, 4), "m");
    EXPECT_EQ(grid.Text(3, 5), "");
    EXPECT_EQ(grid.Text(3, 6) + grid.Text(3, 7), " n/a ");
    EXPECT_EQ(grid.Text(4, 3), "");  // wind only: no temperature
    EXPECT_FALSE(grid.Text(4, 2).empty());
    EXPECT_EQ(grid.Text(4, 6), "90");
    EXPECT_EQ(grid.Text(4, 7), "/ 15");
    EXPECT_EQ(grid.Text(5, 5), "40");
    EXPECT_EQ(grid.Text(5, 6), "");
    EXPECT_EQ(grid.Text(5, 7), "");

    // Vertical wind and ozone columns, speeds with tenths.
    Snd.WindWFlag = -1;
    Snd.OzoneFlag = -1;
    Snd.DecimalSpeedFlag = -1;
    Snd.OzoneName = "Ozone";
    Snd.OzoneUnitName = "ppmv";
    Analysis.AllVVEL.redim(3);
    Analysis.AllVVEL(2) = 2.5f;
    Analysis.AllVVEL(3) = 9;
    Analysis.AllOZONE.redim(3);
    Analysis.AllOZONE(1) = 0.0412f;
    Analysis.AllOZONE(2) = 7;
    LoadSummary(grid);
    EXPECT_EQ(grid.ColWidth[8], 400);
    EXPECT_EQ(grid.Text(0, 8), " W ");
    EXPECT_EQ(grid.Text(1, 8), "(kts)");
    EXPECT_EQ(grid.Text(4, 7), "/ 15.0");
    EXPECT_EQ(grid.Text(4, 8), "2.5");
    EXPECT_EQ(grid.Text(5, 8), "");  // no wind, no vertical wind
    EXPECT_EQ(grid.Text(0, 13), "Ozone");
    EXPECT_EQ(grid.Text(1, 13), "ppmv  ");
    EXPECT_EQ(grid.Text(3, 13), "0.04  ");
    EXPECT_EQ(grid.Text(4, 13), "");  // a wind-only level has no ozone
    List.WindFormat = windformat::VectorMs;
    LoadSummary(grid);
    EXPECT_EQ(grid.Text(1, 8), "(m/s)");
    EXPECT_EQ(grid.Text(4, 8), "1.3");
}

// The icing column reads the icing of each level by the icing method.
TEST_F(SummaryListingTest, TheIcingColumnByMethod) {
    LoadNorman();
    const long i = LevelAt(500);
    ASSERT_GT(i, 0);
    struct Case {
        int16_t method;
        float usaf, lvl;
        const char* cell;
    } cases[] = {
        {2, 0, 21, "LGT  Rime  "},
        {2, 0, 33, "MDT  Mixed  "},
        {2, 0.7f, 0, ""},
        {1, 0.7f, 21, "MDT  Rime    "},
        {1, -0.3f, 0, "LGT  Clear    "},
        {0, 0, -0.05f, "TRC  Clear  "},
        {0, 0.3f, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.usaf) + " " + std::to_string(c.lvl));
        Pgm.IceType = c.method;
        Analysis.IceUSAF(i) = c.usaf;
        Analysis.IceLvl(i) = c.lvl;
        LoadSummary(grid);
        const long r = RowOf("500.0");
        ASSERT_GT(r, 0);
        EXPECT_EQ(grid.Text(r, 11), c.cell);
    }
}

// The Smith-Feddes curves shipped in the program folder on Norman's cloud layers, with an
// altostratus and a cumulonimbus layer entered above the freezing level (the cumulonimbus makes
// the layers precipitate): the warm stratus of the automatic layers ices nowhere, and two
// levels checked by hand show what the curves give.
//   577 mb, -3.7 deg C, 14130 ft above the station in the AS OVC layer 12000-16000 ft
//     (53.25 % up): curve 0.19355 - 0.00502 x 3.7 - 0.0000520 x 3.7^2 + 0.00000183 x 3.7^3
//     = 0.17436 g/m3; x (100 - 0.75 x 53.25 = 60.06 %) x 1 (OVC) x (exp(-0.0909 x 3.7)
//     - 0.0263 = 0.6881) = 0.0721, saturated theta-e rising from 582 mb: trace rime.
//   500 mb, -11.1 deg C, 17799 ft in the CB BKN layer 17000-24000 ft (11.4 % up, within the
//     lowest 23 %): curve 1.99830 - 0.06206 x 11.1 - 0.000307 x 11.1^2 + 0.0000214 x 11.1^3
//     = 1.30097 g/m3; x 225 % x 0.75 (BKN) x cos(11.1 x pi/80) (0.9065) = 1.9901, saturated
//     theta-e falling from 539 mb: severe clear icing.
TEST_F(SummaryListingTest, TheShippedIcingCurvesOnNormansCloudLayers) {
    LoadNorman();
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    Pgm.IceType = 0;
    Pgm.VICAPSmode = 0;  // the user's layers stand only while the cloud scheme is off
    auto& s = Snd;
    ASSERT_EQ(s.CloudCount, 2);
    std::vector<std::vector<std::string>> layers;
    for (long k = 1; k <= s.CloudCount; ++k)
        layers.push_back({s.CloudType(k), s.CloudAmount(k), std::to_string(s.CloudBase(k)), std::to_string(s.CloudTop(k))});
    EXPECT_EQ(layers[0][0] + layers[1][0], "STST");
    layers.push_back({"AS", "OVC", "12000", "16000"});
    layers.push_back({"CB", "BKN", "17000", "24000"});
    s.CloudCount = static_cast<int16_t>(layers.size());
    for (auto* a : {&s.CloudType, &s.CloudAmount}) a->redim(s.CloudCount);
    for (auto* a : {&s.CloudBase, &s.CloudTop}) a->redim(s.CloudCount);
    for (long k = 1; k <= s.CloudCount; ++k) {
        const auto& l = layers[static_cast<std::size_t>(k - 1)];
        s.CloudType(k) = l[0];
        s.CloudAmount(k) = l[1];
        s.CloudBase(k) = std::stoi(l[2]);
        s.CloudTop(k) = std::stoi(l[3]);
    }
    s.CloudMode = "MANUAL";
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.PrecipResult, "YES");
    LoadSummary(grid);
    struct Check {
        float P;
        const char* cloud;
        float ice;
        const char* cell;
    } checks[] = {
        {936.9f, "ST-BKN", 0, ""},  // 20.8 deg C: no icing above 0 deg C
        {577.0f, "AS-OVC", 0.07206f, "TRC  Rime  "},
        {500.0f, "CB-BKN", -1.99009f, "SVR  Clear  "},
        {327.3f, "", 0, ""},  // above both layers
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.P);
        const long i = LevelAt(c.P);
        ASSERT_GT(i, 0);
        EXPECT_EQ(Analysis.BOLTcat_s(i), c.cloud);
        EXPECT_NEAR(Analysis.IceLvl(i), c.ice, 0.00005);
        const long r = RowOf(vb::Format(c.P, "0.0"));
        ASSERT_GT(r, 0);
        EXPECT_EQ(grid.Text(r, 11), c.cell);
    }
}

}  // namespace
}  // namespace velt::test
