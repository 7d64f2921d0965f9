// The fog table text: the header alone without pressure levels, the columns of the values by
// their range, the value formats, the special predictors and the two indexes.
#include <gtest/gtest.h>

#include "core/ItemFile.h"
#include "core/settings/FogTables.h"
#include "output/listings/FogListing.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/tests/ModelSoundingSupport.h"

namespace velt::test {
namespace {

using FogListingTest = ListingTest;

FogPredictorRow Predictor(const std::string& name, float range, float value, int16_t weight = 5) {
    FogPredictorRow r;
    for (int t = 1; t <= 2; ++t) {
        r.name[t] = name;
        r.weight[t] = weight;
        r.value[t] = value;
        r.range[t] = range;
        r.percent[t] = 40;
    }
    return r;
}

FogListingData Sample() {
    FogListingData d;
    d.predictors = {Predictor("RH% (Mean: Sfc to 3000 ft)", 1, 87.25f), Predictor("Cloud Cover (4ths)", 2, 3),
                    Predictor("MRi: Modified Richardson Index (UPS) *", 3, 0.025f),
                    Predictor("Fog Threat *", 2, 1.5f, 0), Predictor("Surface Wind Speed (kt)", 1, kFogMissing)};
    d.special[0].name = "Hours: Local Time";
    d.special[1].name = "Monthly Seasonal Affects";
    d.special[2].name = "Surface Wind Direction";
    for (auto& s : d.special) s.weight = {0, 3, 3};
    d.special[0].category = {0, 4, 4};
    d.special[0].percent = {0, 60, 60};
    d.special[1].category = {0, 0, 0};
    d.special[2].category = {0, 7, 7};
    d.special[2].percent = {0, 30, 30};
    d.radiat = 42;
    d.advect = 7;
    return d;
}

TEST_F(FogListingTest, WithoutPressureLevelsOnlyTheHeader) {
    const auto lines = TextLines(FogTableText(Sample(), 0));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(lines[0].find("Radiation Fog (Fog~Radiat)"), 55u);
}

TEST_F(FogListingTest, PredictorValuesStandUnderTheirRange) {
    const auto lines = TextLines(FogTableText(Sample(), 5));
    ASSERT_EQ(lines.size(), 5u + 5 + 4 + 3 + 3);
    // Positions count from 1: a value at position n starts at index n - 1.
    struct Case {
        std::size_t line;
        std::size_t radiationAt, advectionAt;
        std::string text, percent;
    };
    const Case cases[] = {
        {5, 60, 105, "87.3", "40"},  // range 1, "0.0"
        {6, 68, 113, "3", "40"},     // range 2, whole quarters
        {7, 76, 121, ".025", "40"},  // range 3, three decimals without the zero
        {8, 68, 113, "1.5", "-"},    // weight 0
    };
    for (const Case& c : cases) {
        const std::string& l = lines[c.line];
        EXPECT_EQ(l.substr(c.radiationAt - 1, c.text.size()), c.text) << l;
        EXPECT_EQ(l.substr(c.advectionAt - 1, c.text.size()), c.text) << l;
        EXPECT_EQ(l.substr(0, 2), "  ");
        EXPECT_EQ(l.size(), 132u) << l;
        EXPECT_EQ(l.substr(87 - c.percent.size(), c.percent.size()), c.percent) << l;
        EXPECT_EQ(l.substr(132 - c.percent.size()), c.percent) << l;
    }
    EXPECT_EQ(lines[7].find('*'), std::string::npos);
    EXPECT_EQ(lines[7].substr(53, 2), "5 ");
    EXPECT_EQ(lines[9].substr(55, 15), "            n/a");
    EXPECT_EQ(lines[9].back(), '-');
}

TEST_F(FogListingTest, SpecialPredictorsAndTheIndexes) {
    FogListingData d = Sample();
    auto lines = TextLines(FogTableText(d, 5));
    const std::string hours = lines[14];
    const std::string radiation = "3" + std::string(8, ' ') + " 04 Hours local" + std::string(8, ' ') + "60";
    const std::string advection =
        std::string(11, ' ') + "3" + std::string(7, ' ') + "  04 Hours local" + std::string(8, ' ') + "60";
    EXPECT_EQ(hours.substr(53), radiation + advection);
    EXPECT_EQ(lines[15].substr(53, 18), "3" + std::string(8, ' ') + "      n/a");
    EXPECT_EQ(lines[15].back(), '-');
    EXPECT_NE(lines[16].find("Surface wind: SSW"), std::string::npos);
    EXPECT_EQ(lines[18], std::string(83, ' ') + "=====" + std::string(40, ' ') + "=====");
    EXPECT_EQ(lines[19], std::string(84, ' ') + "42%" + std::string(42, ' ') + "7%");
    // A two-digit weight moves the advection block's percentage one place to the right.
    d.special[0].weight = {0, 10, 3};
    lines = TextLines(FogTableText(d, 5));
    EXPECT_EQ(lines[14].size(), hours.size() + 1);
    // A known month is named.
    d.special[1].category = {0, 2, 2};
    d.special[1].percent = {0, 50, 50};
    lines = TextLines(FogTableText(d, 5));
    EXPECT_NE(lines[15].find("   Month: Feb"), std::string::npos);
}

TEST_F(FogListingTest, TheTabsFileFromTheTables) {
    LoadNorman();
    GetTableFog(-1);
    GetTableFog(2);
    // The special predictors are named and chosen by the tables' section titles.
    FogTbl.FogSectionTitle(1) = "Surface Wind Direction";
    FogTbl.FogSectionTitle(3) = "Hours: Local Time";
    FogTbl.FogWindDirWeight(2, 0) = 4;
    const std::string text = LoadFogTable();
    EXPECT_EQ(vb::ReadFileBytes(user.file("FogTable.Dat")), text);
    const auto lines = TextLines(text);
    ASSERT_EQ(lines.size(), 5u + static_cast<std::size_t>(FogTbl.FogPredictorCount) + 4 + 3 + 3);
    for (std::size_t k = 5; k < 5u + static_cast<std::size_t>(FogTbl.FogPredictorCount); ++k) {
        EXPECT_NE(lines[k].find("n/a"), std::string::npos) << lines[k];
        EXPECT_EQ(lines[k].back(), '-');
    }
    const std::size_t special = 5u + static_cast<std::size_t>(FogTbl.FogPredictorCount) + 4;
    EXPECT_EQ(lines[special].substr(0, 24), "  Surface Wind Direction");
    EXPECT_EQ(lines[special].substr(53, 1), "4");
    EXPECT_EQ(lines[special + 2].substr(0, 19), "  Hours: Local Time");
    FogTbl = {};
}

TEST_F(FogListingTest, TheTabShowsWhatTheAnalysisScored) {
    GetTableFog(-1);
    GetTableFog(2);
    FogTbl.FogWindDirWeight(2, 0) = 4;  // the radiation table weighs the surface wind direction
    LoadNorman();                       // surface 22.2/21.0 deg C, wind 180 deg 7 kt
    const auto lines = TextLines(LoadFogTable());
    const auto lineOf = [&](const std::string& key) -> std::string {
        for (long j = 1; j <= FogTbl.FogPredictorCount; ++j)
            if (FogTbl.FogPredictorName(2, j).find(key) != std::string::npos) return lines.at(4 + j);
        return "";
    };
    // Worked by hand from the default thresholds. T-Td 1.2 falls below R = 2: High, 66.7 +
    // 33.3 x 0.8 / 2 = 80 in both tables. The 7 kt wind lies in the radiation band 5..8 past its
    // middle (88.9, High) and in the advection table's middle range 6..9 (44.4, Mid).
    struct Case {
        std::string key, value;
        std::size_t radiationAt, advectionAt;
        std::string radiationPct, advectionPct;
    };
    const Case cases[] = {
        {"T-Td", "1.2", 76, 121, "80", "80"},
        {"Surface Wind Speed", "7.0", 76, 113, "89", "44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string l = lineOf(c.key);
        ASSERT_EQ(l.size(), 132u) << l;
        EXPECT_EQ(l.substr(c.radiationAt - 1, c.value.size()), c.value) << l;
        EXPECT_EQ(l.substr(c.advectionAt - 1, c.value.size()), c.value) << l;
        EXPECT_EQ(l.substr(87 - c.radiationPct.size(), c.radiationPct.size()), c.radiationPct) << l;
        EXPECT_EQ(l.substr(132 - c.advectionPct.size()), c.advectionPct) << l;
    }
    // The wind's sector 7 (180 to 209 deg) scores 10 x 8 tenths where it is weighed.
    const std::size_t special = 5u + static_cast<std::size_t>(FogTbl.FogPredictorCount) + 4;
    const std::string wind = lines.at(special + 2);
    ASSERT_EQ(wind.substr(0, 24), "  Surface Wind Direction") << wind;
    EXPECT_EQ(wind.substr(53), "4" + std::string(8, ' ') + "Surface wind: SSW" + std::string(6, ' ') + "80" +
                                   std::string(11, ' ') + "0" + std::string(7, ' ') + "Surface wind: SSW" +
                                   std::string(8, ' ') + "-");
    FogTbl = {};
}

}  // namespace
}  // namespace velt::test
