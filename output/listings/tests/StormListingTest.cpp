// The storm table: its header and rows on the Norman sounding, the speed unit and the order,
// the storm-motion sentences of the methods, the parcel lines, and the storm motion and
// helicity of the analysis left as they were.
#include <gtest/gtest.h>

#include "core/ItemFile.h"
#include "output/listings/StormListing.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/tests/ModelSoundingSupport.h"

namespace velt::test {
namespace {

using StormListingTest = ListingTest;

TEST_F(StormListingTest, TheTableOfTheNormanSounding) {
    LoadNorman();
    const std::string text = LoadStormTable();
    EXPECT_EQ(text, vb::ReadFileBytes(user.file("Stormy.Dat")));
    const auto lines = TextLines(text);
    ASSERT_GE(lines.size(), 4u + 9 + 2 + 1 + 3);
    EXPECT_EQ(lines[2], "   m        kts       kts   |      /10\xB3/s       |         m\xB2/s\xB2         |         J/kg");
    EXPECT_EQ(lines[3], std::string(94, '-'));
    for (int n = 0; n < 9; ++n) {
        const std::string& row = lines[4 + n];
        EXPECT_GE(row.size(), 93u) << row;
        EXPECT_EQ(vb::Val(row.substr(0, 6)), kStormDepths[n]) << row;
        EXPECT_NE(row.find('.'), std::string::npos) << row;
    }
    EXPECT_EQ(lines[13], " ");
    EXPECT_EQ(lines[14], " ");
    EXPECT_EQ(lines[15].rfind("Storm Motion: " + Snd.StormMotion + " kt, using the Bunkers method", 0), 0u)
        << lines[15];
    // Seventy pressure levels: the parcel lines of the surface parcel.
    EXPECT_EQ(lines[lines.size() - 3], " ");
    EXPECT_EQ(lines[lines.size() - 2], "Parcel Lift Method: SURFACE DATA -- Using the standard Dry Bulb method.");
    EXPECT_EQ(lines.back(), "PARCEL = " + std::string(21, ' ') + " 966 mb  T: 22.2 C  Td: 21.0 C");
}

// The rows' helicity is of the storm motion the analysis chose, and the analysis keeps its
// storm motion and helicity after the table.
TEST_F(StormListingTest, TheAnalysisKeepsItsStormMotionAndHelicity) {
    LoadNorman();
    ASSERT_EQ(Pgm.StormMethod, 1);
    const std::string motion = Snd.StormMotion;
    const float srh3 = Analysis.SRH3km, srh1 = Analysis.SRH1km;
    ASSERT_FALSE(motion.empty());
    const auto lines = TextLines(LoadStormTable());
    EXPECT_EQ(Snd.StormMotion, motion);
    EXPECT_FLOAT_EQ(Analysis.SRH3km, srh3);
    EXPECT_FLOAT_EQ(Analysis.SRH1km, srh1);
    EXPECT_NE(lines[15].find("Storm Motion: " + motion + " kt"), std::string::npos) << lines[15];
    // The 3000 m layer's total helicity is the analysis's 0-3 km helicity of that motion.
    const std::string& row3000 = lines[4 + 5];
    EXPECT_NEAR(vb::Val(row3000.substr(62, 9)), srh3, 0.06) << row3000;
}

TEST_F(StormListingTest, UnitsOrderAndTheTooFewWinds) {
    LoadNorman();
    List.StormWindUnit = "m/s";
    List.StormInvert = -1;
    auto lines = TextLines(LoadStormTable());
    EXPECT_EQ(lines[2].substr(12, 3), "m/s");
    EXPECT_EQ(lines[2].substr(22, 3), "m/s");
    EXPECT_EQ(vb::Val(lines[4].substr(0, 6)), 6000);
    EXPECT_EQ(vb::Val(lines[12].substr(0, 6)), 500);
    const std::string ms = lines[12];
    List.StormWindUnit = "kts";
    lines = TextLines(LoadStormTable());
    const std::string kts = lines[12];
    // The speeds are knots times 0.514444, the shears the same in both units.
    EXPECT_NEAR(vb::Val(ms.substr(11, 5)), vb::Val(kts.substr(11, 5)) * 0.514444, 0.08);  // both rounded to tenths
    EXPECT_EQ(ms.substr(26), kts.substr(26));

    // One wind level: the four header lines and the notice.
    SetAnalysedSounding({{1000, 20, 10, 0, 270, 20}, {500, -20, -30, 18000}});
    lines = TextLines(LoadStormTable());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "Insufficient wind data");
}

TEST_F(StormListingTest, TheSentenceOfEachMethod) {
    // Winds to 7 km; one pressure level only, so no parcel lines.
    SetAnalysedSounding({{1000, 20, 10, 0, 200, 10}, {0, 0, 0, 10000, 240, 30}, {0, 0, 0, 23000, 260, 50}});
    Analysis.CAPEmb.redim(1000);
    Pgm.ShearSRLayerBot = 0;
    Pgm.ShearSRLayerTop = 6;
    Pgm.ShearSRLayerDeg = 30;
    Pgm.ShearSRLayerPct = 75;
    struct Case {
        int16_t method;
        std::string mode, motion;
        std::string tail;                // the end of the sentence
        std::vector<std::string> after;  // the lines after it
    };
    const Case cases[] = {
        {2, "AUTO", "", " kt, using the Traditional method with parameters:",
         {std::string(15, ' ') + "0-6 km layer, 30 degree offset & 75% steering speed."}},
        {3, "AUTO", "", " kt, using the ", {}},
        {2, "MANUAL", "250/40", "250/40 kt, using the manual entry method.", {}},
    };
    for (const Case& c : cases) {
        Pgm.StormMethod = c.method;
        Snd.StormMode = c.mode;
        Snd.StormMotion = c.motion;
        const auto lines = TextLines(LoadStormTable());
        ASSERT_EQ(lines.size(), 4u + 9 + 2 + 1 + c.after.size()) << c.method << c.mode;
        const std::string& sentence = lines[15];
        EXPECT_EQ(sentence.rfind("Storm Motion: ", 0), 0u) << sentence;
        ASSERT_GE(sentence.size(), c.tail.size());
        EXPECT_EQ(sentence.substr(sentence.size() - c.tail.size()), c.tail) << sentence;
        for (std::size_t k = 0; k < c.after.size(); ++k) EXPECT_EQ(lines[16 + k], c.after[k]);
    }

    // Winds too shallow for a storm motion, with the Bunkers method.
    Pgm.StormMethod = 1;
    Snd.StormMode = "AUTO";
    Analysis.StormMotionNA = -1;
    const auto lines = TextLines(LoadStormTable());
    ASSERT_EQ(lines.size(), 4u + 9 + 2 + 3);
    EXPECT_EQ(lines[15], "Storm Motion is not available because the wind layer is too shallow.");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "Bunkers method with 0-6km default layer.");
}

}  // namespace
}  // namespace velt::test
