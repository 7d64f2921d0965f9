// The per-variable dumps read in their four modes, the keys that find a value's line, the
// conversions of the utility's texts, the map painted while a grid is read, and the failures.
#include <gtest/gtest.h>

#include <random>

#include "formats/NetCdfExtract.h"
#include "formats/tests/NetCdfTestSupport.h"
#include "sounding/TextHelpers.h"

namespace velt {
namespace {

class Extraction : public test::NetCdfTest {
protected:
    void SetUp() override {
        NetCdfTest::SetUp();
        NetCdf.ShellOutPath = dir.file("CDF_Shell_tmp.txt");
    }
    void Values(const std::string& body) const {
        dir.write("CDF_Shell_tmp.txt", "netcdf x {\ndimensions:\n\tlevel = 3 ;\nvariables:\n\tfloat t(level) ;\ndata:\n\n" + body +
                                           "}\n");
    }
};

// A one-profile column: the keys "(1)", "(2)", ... and the value after the "=" of the first line.
TEST_F(Extraction, ColumnOfOneProfile) {
    NetCdf.SingleFlag = -1;
    NetCdf.CDFLevels = 3;
    Values(" t = 12.5,   // t(1)\n    1.#QNAN,   // t(2)\n    1e+30;  // t(3)\n");
    EXPECT_FALSE(UnpackNetParameter(1, 1, 3, 1).has_value());
    EXPECT_FLOAT_EQ(Grids.CDFValues(1), 12.5f);
    EXPECT_FLOAT_EQ(Grids.CDFValues(2), -999);
    EXPECT_FLOAT_EQ(Grids.CDFValues(3), -999);
    EXPECT_EQ(NetCdf.CDFValueCount, 3);
    EXPECT_TRUE(prompts.messages().empty());
}

// The missing-value texts of the utility, in either number format.
TEST_F(Extraction, TheUtilitysMissingTextsAreMissing) {
    NetCdf.SingleFlag = -1;
    NetCdf.CDFLevels = 4;
    for (int16_t comma : {0, -1}) {
        System.DecimalComma = comma;
        Values(" t = -99999,   // t(1)\n    -1.#IND,   // t(2)\n    1.#QNAN,   // t(3)\n    FloatInf;  // t(4)\n");
        UnpackNetParameter(1, 1, 4, 1);
        for (long i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(Grids.CDFValues(i), -999) << i;
    }
    System.DecimalComma = 0;
}

// A grid of twelve times: the key of level 2 at time 1 also stands in the comment of level 2
// at time 12, but the column of time 1 is complete before that line comes.
TEST_F(Extraction, ColumnOfAGridTakesItsTimeOnly) {
    NetCdf.CDFLevels = 2;
    std::string body = " t =\n";
    for (int t = 1; t <= 12; ++t)
        for (int k = 1; k <= 2; ++k)
            for (int j = 1; j <= 2; ++j)
                for (int i = 1; i <= 2; ++i)
                    body += "    " + std::to_string(t * 1000 + k * 100 + j * 10 + i) + ",   // t(" + std::to_string(i) + "," +
                            std::to_string(j) + "," + std::to_string(k) + "," + std::to_string(t) + ")\n";
    Values(body);
    UnpackNetParameter(1, 2, 2, 1);
    EXPECT_FLOAT_EQ(Grids.CDFValues(1), 1121);
    EXPECT_FLOAT_EQ(Grids.CDFValues(2), 1221);
    UnpackNetParameter(2, 1, 2, 12);
    EXPECT_FLOAT_EQ(Grids.CDFValues(1), 12112);
    EXPECT_FLOAT_EQ(Grids.CDFValues(2), 12212);
}

TEST_F(Extraction, OneValueAndTheFirstValue) {
    struct Case {
        const char* body;
        int16_t level, decimals;
        float value;
    };
    const Case cases[] = {
        // the key on the variable's first line: the value after the "="
        {" t = 12.25,   // t(1,1,1)\n    -12.25;  // t(2,1,1)\n", 0, 1, 12.3f},
        {" t = 12.25,   // t(1,1,1)\n    -12.25;  // t(2,1,1)\n", 0, 2, 12.25f},
        {" t = 2.5,   // t(1,1,1)\n    -12.25;  // t(2,1,1)\n", -1, 0, 2.5f},
        {" t = 1.#QNAN,   // t(1,1,1)\n", -1, 0, 0},
        // one value alone: its line ends in ";" and its comment holds no comma
        {" t = 7.75 ;  // t(1)\n", -1, 0, 7.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        NetCdf.UnpackDecimals = c.decimals;
        Values(c.body);
        const auto v = UnpackNetParameter(1, 1, c.level, 1);
        ASSERT_TRUE(v.has_value());
        EXPECT_FLOAT_EQ(*v, c.value);
    }
    NetCdf.UnpackDecimals = 1;
    Values(" t = 12.25,   // t(1,1,1)\n    -12.25;  // t(2,1,1)\n");
    EXPECT_FLOAT_EQ(UnpackNetParameter(2, 1, 0, 1).value_or(0), -12.3f);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(Extraction, WholeListOfAOneIndexVariable) {
    NetCdf.CDFLats = 4;
    Values(" staLat = 40.123,   // staLat(1)\n    41,   // staLat(2)\n    42.5,   // staLat(3)\n    43;  // staLat(4)\n");
    EXPECT_FALSE(UnpackNetParameter(0, 0, 0, -999).has_value());
    EXPECT_FLOAT_EQ(Grids.CDFValues(1), 40.12f);
    EXPECT_FLOAT_EQ(Grids.CDFValues(4), 43);
    EXPECT_FLOAT_EQ(UnpackNetParameter(0, 0, 3, -999).value_or(0), 42.5f);
}

TEST_F(Extraction, FailuresWarnAndLeaveGridError) {
    struct Case {
        const char* what;
        std::string text;
        int16_t i1, level;
        std::string title;
    };
    Paths.DataFileName = "grid.nc";
    NetCdf.DumpTitle = "ncdump -v t -f fortran grid.nc";
    NetCdf.CDFLevels = 2;
    const Case cases[] = {
        {"no data line", "netcdf x {\n}\n", 1, 0, "Error unpacking data for grid.nc"},
        {"no value of the key", "data:\n t = 1,   // t(1,1,1)\n", 5, 0, "Error locating data for grid.nc"},
        {"a value that is no number", "data:\n t =\n  _,   // t(1,1,1,1)\n    _;  // t(1,1,2,1)\n", 1, 2,
         "ncdump -v t -f fortran grid.nc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        Words.ErrorMSG.clear();
        dir.write("CDF_Shell_tmp.txt", c.text);
        EXPECT_FALSE(UnpackNetParameter(c.i1, 1, c.level, 1).has_value());
        EXPECT_EQ(Words.ErrorMSG, "GridError");
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "Problem with " + NetCdf.ShellOutPath);
        EXPECT_EQ(prompts.asked()[0].title, c.title);
    }
}

// A grid's read paints the grid map again first; a single profile's and a station set's do not
// (they have no map open). Nothing else happens between the dump and its reading.
TEST_F(Extraction, TheMapIsPaintedBeforeAGridIsRead) {
    NetCdf.CDFLevels = 1;
    int painted = 0;
    NetCdfWindows.RepaintMap = [&] { ++painted; };
    for (const bool grid : {true, false}) {
        SCOPED_TRACE(grid);
        painted = 0;
        NetCdf.SingleFlag = grid ? 0 : -1;
        Values(grid ? " t =\n  1 ;  // t(1,1,1,1)\n" : " t =\n  1 ;  // t(1)\n");
        UnpackNetParameter(1, 1, 1, 1);
        EXPECT_EQ(painted, grid ? 1 : 0);
        EXPECT_FLOAT_EQ(Grids.CDFValues(1), 1);
    }
    NetCdfWindows.RepaintMap = nullptr;
}

// The level of a line is the first key t = 1, 2, ... that stands in it, whatever digits the
// other indices carry: compared with trying every key in turn.
TEST(ColumnLevel, IsTheFirstKeyThatStandsInTheLine) {
    std::mt19937 random(79);
    std::uniform_int_distribution<int> index(0, 130);
    const long levels = 120;
    for (int n = 0; n < 4000; ++n) {
        const int a = index(random), b = index(random), c = index(random), d = index(random);
        const std::string line = "    " + std::to_string(a) + ",   // t(" + std::to_string(b) + "," + std::to_string(c) + "," +
                                 std::to_string(d) + "," + std::to_string(a % 13) + ")";
        struct Key {
            std::string front, back;
        };
        for (const Key& k : {Key{"1,1,", ",1"}, Key{std::to_string(b) + "," + std::to_string(c) + ",", "," + std::to_string(a % 13)},
                             Key{"(", ")"}, Key{"(", "," + std::to_string(c)}, Key{"(", ",1)"}}) {
            long expected = 0;
            for (long t = 1; t <= levels && expected == 0; ++t)
                if (Contains(line, k.front + std::to_string(t) + k.back)) expected = t;
            ASSERT_EQ(ColumnLevel(line, k.front, k.back, levels), expected) << line << " " << k.front << "t" << k.back;
        }
    }
}

}  // namespace
}  // namespace velt
