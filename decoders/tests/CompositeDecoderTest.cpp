// The composite profile decoder on small files written from the layout: one sounding through
// the open road, the blocks of a file of several, and the quiet end on a line it cannot read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// Fourteen names, and Data() gives its fourteen fields in the same order; a column added here
// needs its field there, since a line with too few fields ends the decoding.
const std::string kColumns =
    "Record,Height,Pressure,Temperature,Dewpoint,RH,Theta,ThetaE,Mixing,LiquidWater,VaporDensity,Direction,Speed,DataLevel";

// A data line: height, pressure, temperature and dew point (K), liquid water, vapour density,
// direction and speed.
std::string Data(const std::string& h, const std::string& p, const std::string& t, const std::string& td,
                 const std::string& dir, const std::string& spd) {
    // The fields not passed in are fixed. Of these the tests look at liquid water (0.02) through
    // its flag and at vapour density (4.5) through its flag and VDEN(1).
    return "1," + h + "," + p + "," + t + "," + td + ",50,300,310,5,0.02,4.5," + dir + "," + spd + ",0";
}

class CompositeDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallServiceDecoders();
    }
    // After a load retrieve.dat holds the lines of the sounding that was taken, so comparing it
    // with the input shows where a block was cut.
    std::string Retrieved() const { return ReadAll(dir.path() + "/retrieve.dat"); }
    // Goes round the recognition and the choice of a sounding: it sets by hand the state LoadWDT
    // reads, then calls it. Snd is not cleared here, so a second call in one test starts from what
    // the first one left.
    void Decode(const std::vector<std::string>& lines, long numVelts = 1, long chosen = 1,
                const std::vector<std::string>& listed = {}) {
        Paths.DriveFileName = dir.write("wdt.txt", Join(lines));
        Snd.VELTNAME = "wdt.txt";
        Index.NumVelts = static_cast<int16_t>(numVelts);
        Index.SoundingNum = chosen;
        Index.SoundingList.redim(static_cast<long>(listed.size()));
        // The vector counts from 0 and SoundingList from 1, hence the shift; with nothing listed
        // the loop does not run.
        for (std::size_t i = 0; i < listed.size(); ++i) Index.SoundingList(static_cast<long>(i) + 1) = listed[i];
        LoadWDT();
    }
};

TEST_F(CompositeDecoderTest, OneSoundingOpensWithHeightsAboveItsFirstLevel) {
    InstallRawFinders();
    const std::vector<std::string> lines = {
        "VELTS,Norman,2011-05-22T12:00:00,Composite profile",
        kColumns,
        "",
        Data("250", "980.04", "273.15", "270.0", "0", "10"),
        Data("1250", "870.06", "250.04", "240.0", "-999", "15"),
        Data("2250", "780.0", "245.0", "235.0", "200", "-999"),
        Data("3250", "700.0", "240.0", "230.0", "210", "25"),
        "", "", "", "", "", "",  // the listing looks for headers above the last ten lines
    };
    prompts.answerFiles({dir.write("wdt.txt", Join(lines))});
    VeltLoad();
    // The streamed message is evaluated only when the check fails, so messages()[0] is not reached
    // on an empty list.
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.DataForm_s, "Composite");
    ASSERT_EQ(Snd.PresLvl, 4);
    // Values come out in tenths and kelvin as Celsius: 980.04 gives 980.0, 870.06 gives 870.1, and
    // 250.04 - 273.15 = -23.11 gives -23.1.
    EXPECT_FLOAT_EQ(Snd.PRS(1), 980.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 0.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), -3.1f);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 870.1f);
    EXPECT_FLOAT_EQ(Snd.TMP(2), -23.1f);
    EXPECT_EQ(Snd.LiquidWaterFlag, -1);
    EXPECT_EQ(Snd.VaporDensityFlag, -1);
    EXPECT_FLOAT_EQ(Snd.VDEN(1), 4.5f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 250);
    // Only the wind is dropped where direction or speed is -999, so four pressure levels leave two
    // winds. Their heights count from the first level, 3250 - 250 = 3000, and direction 0 is
    // stored as 360.
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_DOUBLE_EQ(Snd.HGT(2), 3000);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 12:00:00");
    EXPECT_EQ(Snd.VELTINFO, "Composite profile / DTG: 2011-05-22 12:00:00");
    EXPECT_EQ(Retrieved(), Join(lines));
}

TEST_F(CompositeDecoderTest, TheChosenBlockEndsAtTheNextHeader) {
    const std::vector<std::string> headers = {"VELTS,Norman,2011-05-22T00:00:00,first,extra",
                                              "VELTS,Norman,2011-05-22T12:00:00,second,extra",
                                              "VELTS,Norman,2011-05-23T00:00:00,third"};
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < headers.size(); ++k) {
        lines.push_back(headers[k]);
        lines.push_back(kColumns);
        // The first pressure tells the blocks apart: 950, 940 and 930 for k = 0, 1 and 2.
        lines.push_back(Data("300", std::to_string(950 - 10 * k), "280.0", "270.0", "90", "5"));
        lines.push_back(Data("800", "900.0", "275.0", "265.0", "100", "6"));
    }
    Decode(lines, 3, 2, headers);
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 940.0f);
    EXPECT_EQ(Snd.VELTINFO, "second / DTG: 2011-05-22 12:00:00");
    // Each block is four lines long, so the second one is lines[4] to lines[7], its own header
    // included and the third header left out.
    EXPECT_EQ(Retrieved(), Join({lines[4], lines[5], lines[6], lines[7]}));
    // The third header has no comma after its third field: the text after its last comma.
    Decode(lines, 3, 3, headers);
    EXPECT_EQ(Snd.VELTINFO, "third / DTG: 2011-05-23 00:00:00");
}

TEST_F(CompositeDecoderTest, ALoneHeaderWithoutTheTagTakesItsTimeAfterTheFirstComma) {
    Decode({"Norman 2011,2011-05-22T06:30:00,Profile", kColumns, Data("100", "1000.0", "290.0", "280.0", "0", "0")});
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 06:30:00");
    EXPECT_EQ(Snd.VELTINFO, "Profile / DTG: 2011-05-22 06:30:00");
}

TEST_F(CompositeDecoderTest, ALineThatCannotBeReadEndsTheDecodingQuietly) {
    Snd.SoundingDTG2 = "kept";
    // The pressure "x" stops the reading at the second level. The first level stays, the good
    // third line is not reached, and the date is neither stored nor added to the information line.
    Decode({"VELTS,Norman,2011-05-22T12:00:00,info", kColumns, Data("250", "980.0", "280.0", "270.0", "180", "10"),
            Data("1250", "x", "270.0", "260.0", "190", "12"), Data("2250", "800.0", "260.0", "250.0", "200", "14")});
    EXPECT_EQ(Snd.PresLvl, 1);
    EXPECT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.VELTINFO, "info");
    EXPECT_EQ(Snd.SoundingDTG2, "kept");
    EXPECT_TRUE(prompts.asked().empty());
    // A short line, and nothing read at all: the information line is the file's name.
    Decode({"VELTS,Norman,2011-05-22T12:00:00,info", kColumns, "1,250,980.0"});
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "wdt.txt");
    Decode({});
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "wdt.txt");
}

}  // namespace
}  // namespace velt::test
