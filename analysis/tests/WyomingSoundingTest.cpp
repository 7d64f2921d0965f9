// A real radiosonde sounding through the whole analysis run, compared with the values its
// archive computed from the same levels.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

// One row of the archive's listing; NaN where the column is blank.
struct Row {
    double pres, hght, temp, dwpt, mixr, drct, sknt, thta;
};

double Field(const std::string& line, std::size_t col) {
    // Eleven columns of seven characters.
    if (line.size() < (col + 1) * 7) return std::nan("");
    const std::string f = line.substr(col * 7, 7);
    if (f.find_first_not_of(' ') == std::string::npos) return std::nan("");
    return std::stod(f);
}

std::vector<Row> ReadListing(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::vector<Row> rows;
    int dashes = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("-----", 0) == 0) {
            ++dashes;
            continue;
        }
        if (dashes < 2 || line.empty()) continue;
        rows.push_back({Field(line, 0), Field(line, 1), Field(line, 2), Field(line, 3), Field(line, 5), Field(line, 6),
                        Field(line, 7), Field(line, 8)});
    }
    return rows;
}

class WyomingSoundingTest : public test::PipelineTest {
protected:
    std::vector<Row> levels;  // the rows that became pressure levels, in order

    // Rows below ground (no temperature) are left out; every row with a wind is a wind level at
    // its height above the station.
    void LoadListing(const std::vector<Row>& rows) {
        std::vector<test::PLevel> p;
        std::vector<test::WLevel> w;
        double station = std::nan("");
        for (const Row& r : rows) {
            if (std::isnan(r.temp)) continue;
            if (std::isnan(station)) station = r.hght;
            levels.push_back(r);
            p.push_back({static_cast<float>(r.pres), static_cast<float>(r.temp),
                         std::isnan(r.dwpt) ? 999.9f : static_cast<float>(r.dwpt)});
            if (!std::isnan(r.drct))
                w.push_back({r.hght - station, static_cast<int16_t>(r.drct == 0 ? 360 : r.drct), static_cast<float>(r.sknt)});
        }
        SetSounding(p, w, static_cast<float>(station), "RAW");
    }
};

TEST_F(WyomingSoundingTest, ThetaMixingRatioAndHeightsMatchTheArchive) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    LoadListing(ReadListing(path));
    ASSERT_GT(Snd.PresLvl, 60);

    VeltCalc(0);

    ASSERT_NE(Words.MSG, "QC-ERROR");
    ASSERT_EQ(Words.ErrorMSG, "");
    ASSERT_EQ(Paths.DataFileName, "TEST.RAW");
    EXPECT_EQ(prompts.asked().size(), 0u);
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const Row& r = levels[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE("level " + std::to_string(i) + " at " + std::to_string(r.pres) + " mb");
        EXPECT_NEAR(Analysis.Theta(i), r.thta, 0.2);
        // The archive prints two decimals of g/kg: below 0.5 g/kg its own rounding passes 2 %.
        EXPECT_NEAR(Analysis.MixRatio(i) * 1000, r.mixr, std::max(0.02 * r.mixr, 0.006));
        if (r.pres >= 300) {
            EXPECT_NEAR(Analysis.LvlHgt(i), r.hght / 0.3048, 100);
        }
    }
    // Every level and wind of the listing is in the merged list, and the lookups read it back.
    EXPECT_GE(Analysis.AllLvl, Snd.PresLvl);
    EXPECT_EQ(GetTEMP(500, quantity::Temperature, 0), -11.1);
    EXPECT_NEAR(GetHeight(500), 5770 / 0.3048, 100);
    EXPECT_EQ(Analysis.T500, -11.1f);
    EXPECT_EQ(Analysis.Dir500, 260);
    EXPECT_EQ(Analysis.Spd500, 48.0f);
}

}  // namespace
}  // namespace velt
