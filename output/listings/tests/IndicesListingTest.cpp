// The three parcels side by side: the columns of hand-set results, and the Norman sounding's
// listing, computed once per analysis, with the user's parcel back in the analysis afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SevereTable.h"
#include "output/listings/IndicesListing.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/tests/ModelSoundingSupport.h"
#include "sounding/Coordinates.h"
#include "sounding/ProgressPanel.h"

namespace velt::test {
namespace {

class IndicesListingTest : public ListingTest {
protected:
    void SetUp() override {
        ListingTest::SetUp();
        Svr = {};
        Words.MSG = "RestoreTable";
        GetTable();  // the built-in table
        Words.MSG.clear();
    }
    void TearDown() override {
        Svr = {};
        ListingTest::TearDown();
    }
    // The three columns of the same results.
    static std::vector<std::string> Columns() {
        std::vector<std::string> t = IndicesTemplate();
        for (int pass = 1; pass <= 3; ++pass) AddIndicesColumn(t, pass);
        return t;
    }
};

TEST_F(IndicesListingTest, ColumnsOfHandSetResults) {
    SetAnalysedSounding({{966, 22, 20, 500}, {700, 8, 0, 10000}, {500, -10, -20, 19000}});
    Engine.LPLindex = 1;
    Cfg.ThermoUnits_s = "M";
    Cfg.ThermoRef_s = "MSL";
    Analysis.LIval = 99999;
    Analysis.LFCprs = 850;
    Analysis.LFChgt = 1000;  // feet above the 500-ft station
    Analysis.CravenIdx = 12345;
    Analysis.CAPEplus = 200;
    Analysis.NCAPE = 0.1f;
    const std::vector<std::string> t = Columns();
    const std::string p5(5, ' ');

    EXPECT_EQ(t[9], p5 + std::string(14, ' ') + Spacex("966", 13) + " mb " + Spacex("966", 12) + " mb " +
                        Spacex("966", 12) + " mb ");
    // LI of 99999: 0 with a blank marker in every column.
    EXPECT_EQ(t[17], p5 + "LI           " + Spacex("0", 15) + " " + Spacex("0", 15) + " " + Spacex("0", 15) + " ");
    // 1500 ft MSL in metres: 457.2, listed whole; the unit only after the last column.
    const std::string& lfc = t[28];
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(lfc.substr(18 + 16 * column, 15), Spacex("457", 15)) << lfc;
    EXPECT_EQ(lfc.substr(18 + 48), std::string(8, ' ') + "m,MSL") << lfc;
    // Craven only in the mean-layer column.
    EXPECT_EQ(t[25].substr(0, 18 + 30), p5 + "Craven 0-6km " + std::string(14, ' ') + "-" + std::string(14, ' ') + "-");
    EXPECT_EQ(t[25].substr(18 + 30, 15), Spacex("12345", 15));
    // Shortest plain form of the rounded value.
    EXPECT_EQ(t[15].substr(18, 15), Spacex("0.1", 15));
    // Marked rows (13-character labels, fields of 15 and the marker) and unmarked ones (12, 16)
    // end their columns together.
    EXPECT_EQ(t[12].size(), t[14].size());
    EXPECT_EQ(t[12].substr(t[12].size() - 4), "J/kg");
    EXPECT_EQ(t[21].substr(t[21].size() - 3), "m/s");
    EXPECT_EQ(t[21].substr(18 - 1, 16), Spacex("20", 16));  // the square root of 2 x 200
    for (long blank : {16, 22, 26, 31, 32}) EXPECT_EQ(t[static_cast<std::size_t>(blank)], "   ") << blank;
}

TEST_F(IndicesListingTest, IndexValueTexts) {
    struct Case {
        double value;
        const char* mask;
        const char* text;
    };
    const Case cases[] = {{0.1, "###0.00", "0.1"}, {-3, "###0.0", "-3"},  {2.5, "", "2"},       {3.5, "", "4"},
                          {-0.04, "0.0", "0"},     {0.0125, "0.000", "0.013"}, {457.2, "0", "457"}};
    for (const Case& c : cases) EXPECT_EQ(IndexValueText(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

TEST_F(IndicesListingTest, TheNormanListingIsComputedOncePerAnalysis) {
    LoadNorman();
    Pgm.LPLmode = 2;  // the user's parcel: the most unstable one
    VeltCalc(0);
    const float cape = Analysis.CAPEplus, li = Analysis.LIval, lfc = Analysis.LFCprs;
    const double parcel = Engine.LPLindex;
    const float dcape = Analysis.DCAPE;

    std::vector<std::string> shown;
    const std::string text = LoadIndices([&](const std::string& s) { shown.push_back(s); });
    EXPECT_EQ(text, vb::ReadFileBytes(user.file("Indices.Dat")));
    const std::vector<std::string> lines = TextLines(text);
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(27, ' ') + "Significant Indice & Parameter Comparisons");
    EXPECT_EQ(lines[33], std::string(27, ' ') + "  if they exist in the Severe Weather Parameter Table (F12).");
    // The surface parcel starts at the surface.
    EXPECT_EQ(lines[8].substr(19, 13), Spacex("966", 13));
    // The text shown as it grows: empty, then after each column.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.front(), "");
    EXPECT_EQ(shown.back(), text);

    // The user's parcel is back in the analysis, the downdraft CAPE as a whole number.
    EXPECT_EQ(Pgm.LPLmode, 2);
    EXPECT_EQ(Analysis.CAPEplus, cape);
    EXPECT_EQ(Analysis.LIval, li);
    EXPECT_EQ(Analysis.LFCprs, lfc);
    EXPECT_EQ(Engine.LPLindex, parcel);
    EXPECT_EQ(Analysis.DCAPE, static_cast<float>(vb::CLng(dcape)));
    EXPECT_EQ(Progress.ListingIndexLoading, 0);

    // Asked again for the same analysis the listing is the file as it stands.
    vb::WriteFileAtomic(user.file("Indices.Dat"), "kept\r\n");
    EXPECT_EQ(LoadIndices(), "kept\r\n");
    // A new analysis computes it again.
    VeltCalc(0);
    EXPECT_EQ(LoadIndices(), text);
}

// A failure while the parcels are lifted leaves the user's parcel in the analysis, the progress
// display on, and the listing to be computed again.
TEST_F(IndicesListingTest, AFailureDuringThePassesPutsTheUsersParcelBack) {
    LoadNorman();
    Pgm.LPLmode = 2;
    VeltCalc(0);
    const float cape = Analysis.CAPEplus, li = Analysis.LIval;
    int calls = 0;
    EXPECT_THROW(LoadIndices([&](const std::string&) {
                     if (++calls == 2) vb::Raise(vb::err::DiskFull, "Indices.Dat");
                 }),
                 vb::RuntimeError);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Pgm.LPLmode, 2);
    EXPECT_EQ(Analysis.CAPEplus, cape);
    EXPECT_EQ(Analysis.LIval, li);
    EXPECT_EQ(Progress.ListingIndexLoading, 0);
    vb::WriteFileAtomic(user.file("Indices.Dat"), "kept\r\n");
    EXPECT_EQ(TextLines(LoadIndices()).size(), 34u);
}

}  // namespace
}  // namespace velt::test
