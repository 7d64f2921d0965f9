// The complete listing: its blocks on the Norman sounding and on a wind-only sounding.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/LevelArrays.h"
#include "output/listings/CompleteListing.h"
#include "output/listings/tests/ListingTestSupport.h"

namespace velt::test {
namespace {

// The blocks of the text: each a list of lines, the closing blank line left out. Fails the test
// when a block does not end with the one-blank line.
std::vector<std::vector<std::string>> Blocks(const std::string& text) {
    std::vector<std::vector<std::string>> blocks(1);
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        if (end == std::string::npos) break;
        const std::string line = text.substr(from, end - from);
        from = end + 2;
        EXPECT_FALSE(line.empty());
        if (line == " ") {
            blocks.emplace_back();
        } else {
            blocks.back().push_back(line);
        }
    }
    EXPECT_TRUE(blocks.back().empty()) << "the last block ends without the blank line";
    blocks.pop_back();
    return blocks;
}

using CompleteListingTest = ListingTest;

TEST_F(CompleteListingTest, BlocksOfTheNormanSounding) {
    LoadNorman();
    const CompleteText c = LoadComplete();
    EXPECT_EQ(c.text, ReadAll(user.file("Complete.Dat")));
    EXPECT_EQ(c.label, std::to_string(Analysis.AllLvl) + "  Levels ");
    EXPECT_EQ(ReadAll(user.file("Levels.txt")), std::to_string(Analysis.AllLvl) + "\r\n");
    const auto blocks = Blocks(c.text);
    ASSERT_EQ(static_cast<long>(blocks.size()), Analysis.AllLvl);

    const long k = LevelAt(850);
    const std::vector<std::string>& b850 = blocks.at(k - 1);
    EXPECT_NE(b850[0].find(" / 850.0 mb  210/37 kts / T(C) 22.0  Td 6.0  T-Td 16.0  Tv "), std::string::npos)
        << b850[0];
    EXPECT_EQ(b850[0].rfind(" " + vb::Format(k, "###") + ":  ", 0), 0u) << b850[0];
    EXPECT_NE(b850[0].find(" (m-AGL) / "), std::string::npos);
    EXPECT_NE(b850[0].find(" / PT "), std::string::npos);
    EXPECT_NE(b850[0].find(" / Parcel "), std::string::npos);
    EXPECT_EQ(b850[1].rfind("      ", 0), 0u);
    EXPECT_NE(b850[1].find(" gB / "), std::string::npos);
    EXPECT_NE(b850[1].find("  D-Value:"), std::string::npos);
    EXPECT_NE(b850[1].find("Refr(N/K) "), std::string::npos);
    // The humidity line of a level with a dew point.
    bool humidity = false;
    for (const std::string& line : b850) humidity = humidity || line.rfind("      RH ", 0) == 0;
    EXPECT_TRUE(humidity);

    // The top level: line 2 starts with 30 blanks; the surface is never a trapping layer.
    const std::vector<std::string>& top = blocks.back();
    EXPECT_EQ(top[1].substr(0, 30), std::string(30, ' '));
    EXPECT_EQ(blocks.front()[1].find("(trap)"), std::string::npos);
}

TEST_F(CompleteListingTest, StandardLevelsInvertedAndInFahrenheit) {
    LoadNorman();
    List.StandardLevelsOnly = -1;
    List.ListInvert = -1;
    List.ListTempUnit = "(F)";
    const CompleteText c = LoadComplete();
    EXPECT_EQ(c.label, "11  Levels ");
    EXPECT_EQ(ReadAll(user.file("Levels.txt")), "11\r\n");
    const auto blocks = Blocks(c.text);
    ASSERT_EQ(blocks.size(), 11u);
    EXPECT_EQ(blocks.front()[0].rfind(" 11:  ", 0), 0u) << blocks.front()[0];
    EXPECT_NE(blocks.front()[0].find(" / 100.0 mb  "), std::string::npos);
    EXPECT_EQ(blocks.back()[0].rfind(" 1:  ", 0), 0u) << blocks.back()[0];
    EXPECT_NE(blocks.back()[0].find(" / 966.0 mb  "), std::string::npos);
    const std::string& l850 = blocks.at(8)[0];
    EXPECT_NE(l850.find(" / T(F) 71.6  Td 42.8  T-Td 28.8  Tv "), std::string::npos) << l850;
    EXPECT_NE(l850.find(std::string(" ") + '\xB0' + "F"), std::string::npos);
    bool inches = false;
    for (const std::string& line : blocks.at(8)) inches = inches || line.find(" in, LWC{ad}: ") != std::string::npos;
    EXPECT_TRUE(inches);
}

// The remarks of a level: turbulence, shear, wind shear and the thermal top (line 3), the
// trapping mark, and the omega column (line 6), set on the 850 mb level of the Norman sounding.
TEST_F(CompleteListingTest, RemarksTrappingAndOptionalColumnsOfALevel) {
    LoadNorman();
    const long k = LevelAt(850);
    Analysis.CATcat_s(k) = "MDT";
    Analysis.RiLvl(k) = 1;
    Analysis.ShearSecLvl(k) = 0.0123f;
    Analysis.ShearLvl(k) = 3.7f;
    Analysis.LLWScat_s(k) = "LLWS";
    Analysis.ThermTopPrs = 700;
    Analysis.AllRefracN(k) = Analysis.AllRefracN(k - 1) - 100;  // a fall of 100 N over 240 m
    Snd.OmegaFlag = -1;
    Analysis.AllOMEGA.redim(Analysis.AllLvl);
    Analysis.AllOMEGA(k) = 1.25f;
    const auto blocks = Blocks(LoadComplete().text);
    const std::vector<std::string>& b = blocks.at(k - 1);
    ASSERT_GE(b.size(), 4u);
    EXPECT_EQ(b[1].substr(b[1].size() - 6), "(trap)") << b[1];
    EXPECT_EQ(b[2], "      CAT: MDT  Probability:  92% // Shr: 0.0123/sec, 3.7 kts/1000ft  LLWS: LLWS  Thermal: YES");
    EXPECT_EQ(b.back(), "      Omega: 1.25 microbars/sec");
    // Above the thermal top nothing is remarked.
    for (const std::string& line : blocks.at(LevelAt(500) - 1)) EXPECT_EQ(line.find("Thermal"), std::string::npos);
}

// Three merged levels that carry only winds, without any pressure level.
TEST_F(CompleteListingTest, AWindOnlySoundingHasNoTemperatureOrMoistureLines) {
    Snd.PresLvl = 0;
    Analysis.AllLvl = 3;
    SetCalcArrays(3);
    Snd.HT.redim(3);
    const float dir[] = {360, 200, 250}, spd[] = {0, 25, 40};
    for (long i = 1; i <= 3; ++i) {
        Snd.HT(i) = 1000.0 * i;
        Analysis.LvlDir(i) = dir[i - 1];
        Analysis.LvlSpd(i) = spd[i - 1];
        Analysis.ContrailLvl(i) = 999.9f;
    }
    Snd.ElevF = 1000;
    const CompleteText c = LoadComplete();
    const auto blocks = Blocks(c.text);
    ASSERT_EQ(blocks.size(), 3u);
    for (const auto& b : blocks) {
        EXPECT_EQ(b.size(), 2u);  // line 1 and line 2 only
        EXPECT_EQ(b[0].find(" / T"), std::string::npos) << b[0];
        EXPECT_EQ(b[0].find("no Td"), std::string::npos) << b[0];
        EXPECT_EQ(b[1].find("D-Value"), std::string::npos) << b[1];
    }
    // A calm reported as 360 at 0 knots is listed as 0/0.
    EXPECT_NE(blocks[0][0].find("  0/0 kts"), std::string::npos) << blocks[0][0];
    EXPECT_NE(blocks[2][0].find("250/40 kts"), std::string::npos) << blocks[2][0];
    EXPECT_EQ(blocks[0][0].rfind(" 1:  0 (m-AGL) / ", 0), 0u) << blocks[0][0];
}

}  // namespace
}  // namespace velt::test
