// The two Bureau of Meteorology layouts on small files written from them: the key=value file
// with its seven-field table, and the comma-separated "ua," rows with their column map.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/NationalDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

class BomDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        WriteStationList(dir);
        InstallRawFinders();
        InstallNationalDecoders();
        DecoderSubs::BOM2ColumnMap = {};
    }
};

// ---- The key=value layout --------------------------------------------------------------------

std::string BomFile(const std::string& levels, const std::string& table, const std::string& name = "stationname=\"PERTH AIRPORT\"") {
    return Join({"[Header]", "aifstime=\"201901011200\"", name, "stationnumber=72293", "levels=" + levels, "[Data]",
                 "Pres,Geop,Temp,Dewp,Dir,Speed,Other"}) +
           table;
}

const std::string kTable = "1000.0,100,25.0,10.0,0,5.0,1\r\n925.0,800,20.0,5.0,270,15.5,1\r\n850.0,1500,15.0\r\n0.0,280,20.0,1\r\n";

TEST_F(BomDecoderTest, TheKeyValueFileGivesLevelsWithTheirWinds) {
    Hand("bom.txt", BomFile("3", kTable));
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "BOM");
    EXPECT_EQ(Load.FileFormat, "RAW");
    EXPECT_EQ(Snd.VELTINFO, "PERTH AIRPORT - 201901011200");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-01 12:00:00");
    EXPECT_EQ(Snd.WMO_s, "72293");
    EXPECT_EQ(Snd.StationID, "NKX");
    EXPECT_FLOAT_EQ(Snd.ElevM, 128);
    EXPECT_FLOAT_EQ(Snd.Latitude, 32.51f);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.PresLvlX, Snd.PresLvl);
    EXPECT_EQ(Snd.WindLvl, 0);
    // The third record runs over a line end.
    EXPECT_FLOAT_EQ(Snd.PRS(3), 850);
    EXPECT_FLOAT_EQ(Snd.DPT(3), 0);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(3), 850);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(3), 280);
    // A direction of 0 with a speed is north; speeds as in the file.
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 360);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 5);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 15.5f);
}

TEST_F(BomDecoderTest, TheLevelCountIsTheRecordsReadUpToTheDeclaredCount) {
    struct Case {
        std::string levels;
        long presLvl;
    };
    // A damaged count asks for no room the file does not fill.
    const Case cases[] = {{"3", 3}, {"2", 2}, {"5", 3}, {"2000000000", 3}, {"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        ClearData();
        Hand("bom.txt", BomFile(c.levels, kTable));
        DataFinders();
        EXPECT_EQ(Snd.PresLvl, c.presLvl);
        EXPECT_EQ(Snd.PresLvlX, c.presLvl);
        if (c.presLvl > 0) {
            EXPECT_EQ(Snd.PRS.ubound(), c.presLvl);
        }
    }
    // A record that cannot be read ends the table; a missing name key leaves no information line.
    ClearData();
    Hand("bom.txt", BomFile("3", "1000.0,100,25.0,10.0,0,5.0,1\r\n925.0,800,n/a,5.0,270,15.5,1\r\n", "name=\"x\""));
    DataFinders();
    EXPECT_EQ(Snd.PresLvl, 1);
    EXPECT_EQ(Snd.VELTINFO, "");
    EXPECT_EQ(Snd.SoundingDTG2, "");
}

// ---- The "ua," layout ------------------------------------------------------------------------

const std::string kTitle =
    "ua,Station Number,Station Name,Day/Month/Year Hour24:Minutes in DD/MM/YYYY HH24:MI format,Pressure in hPa,Air "
    "temperature in Degrees C,Dew point temperature in Degrees C,Wind direction in degrees,Wind speed in km/h,Geopotential "
    "height in gpm,#";

// A row in fixed widths; empty texts are blank fields.
std::string Row(const char* when, const char* p, const char* t, const char* td, const char* dir, const char* spd, const char* h,
                const char* station = "94610") {
    char line[200];
    std::snprintf(line, sizeof line, "ua,%8s,%-14s,%16s,%7s,%6s,%6s,%4s,%4s,%6s,#", station, "PERTH AIRPORT", when, p, t, td, dir, spd, h);
    return line;
}

class Bom2Test : public BomDecoderTest {
protected:
    // The file as the load hands over its chosen sounding.
    void Choose(const std::vector<std::string>& rows, long chosen, const std::vector<std::string>& titles) {
        std::vector<std::string> lines{kTitle};
        lines.insert(lines.end(), rows.begin(), rows.end());
        Hand("bom2.csv", Join(lines));
        Index.NumVelts = static_cast<long>(titles.size());
        Index.SoundingList.redim(Index.NumVelts);
        for (long i = 1; i <= Index.NumVelts; ++i) Index.SoundingList(i) = titles[static_cast<std::size_t>(i - 1)];
        Index.SoundingNum = chosen;
    }
};

TEST_F(Bom2Test, RowsOfTheChosenTimeBecomeLevels) {
    const std::vector<std::string> rows = {
        Row("04/03/2018 23:30", "1000.0", "20.0", "10.0", "90", "20", "50"),      // an earlier sounding
        Row("05/03/2018 23:30", "1005.0", "25.0", "10.0", "0", "37", "20"),       // calm: 360; 37 km/h
        Row("05/03/2018 23:30", "850.0", "15.0", "-9999", "270", "74", ""),       // no dew point; standard height
        Row("05/03/2018 23:30", "", "", "", "280", "90", "3000"),                 // a wind only
        Row("05/03/2018 23:30", "700.0", "5.0", "-20.0", "", "", "3100"),         // no wind
        Row("06/03/2018 00:00", "500.0", "-10.0", "-30.0", "290", "100", "5600"), // the next sounding
        Row("05/03/2018 23:30", "400.0", "-20.0", "-40.0", "300", "110", "7000"), // the same time again: not read
    };
    Choose(rows, 2, {"94610 - PERTH AIRPORT - 04/03/2018 23:30", "94610 - PERTH AIRPORT - 05/03/2018 23:30",
                     "94610 - PERTH AIRPORT - 06/03/2018 00:00"});
    Snd.DataForm_s = "BOM-II";
    LoadBOMII();
    EXPECT_EQ(Snd.VELTINFO, "94610 - PERTH AIRPORT - 05/03/2018 23:30");
    EXPECT_EQ(Snd.SoundingDTG, "05/03/2018 23:30");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-03-05 23:30:00");
    EXPECT_EQ(Snd.WMO_s, "94610");
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1005);
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    EXPECT_FLOAT_EQ(Snd.PRS(3), 700);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_FLOAT_EQ(Snd.ElevM, 20);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 20.0f);  // 37 km/h
    EXPECT_EQ(Snd.HGT(2), vb::RoundEven(GPM(850, 0)) - 20);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 39.9f);
    EXPECT_EQ(Snd.HGT(3), 2980);
    // The rows of the sounding, each ended by a carriage return.
    const std::string kept = ReadAll(dir.path() + "/retrieve.dat");
    EXPECT_EQ(kept, rows[1] + "\r" + rows[2] + "\r" + rows[3] + "\r" + rows[4] + "\r\r\n");
}

TEST_F(Bom2Test, OneSoundingWithoutWindsAndAFieldThatIsNoNumber) {
    Choose({Row("05/03/2018 23:30", "1005.0", "25.0", "-250", "", "", "20"), Row("05/03/2018 23:30", "850.0", "15.0", "5.0", "", "", "")}, 1,
           {"94610 - PERTH AIRPORT - 05/03/2018 23:30"});
    LoadBOMII();
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.DPT(1), kMissingDewPoint);
    EXPECT_EQ(Snd.WindLvl, 0);
    // The surface row's height is the station's, without a wind there too.
    EXPECT_FLOAT_EQ(Snd.ElevM, 20);
    EXPECT_EQ(Snd.ElevUnknown, 0);

    Choose({Row("05/03/2018 23:30", "1005.0", "warm", "5.0", "", "", "20")}, 1, {"94610 - PERTH AIRPORT - 05/03/2018 23:30"});
    try {
        LoadBOMII();
        FAIL() << "the temperature is not checked";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::TypeMismatch);
    }
}

TEST_F(Bom2Test, TheColumnMapByTitlesAndTheFirstDataRow) {
    using namespace DecoderSubs;
    auto measure = [&](const std::vector<std::string>& lines) {
        Paths.DriveFileName = dir.write("map.csv", Join(lines));
        GetBOM2Format();
        return BOM2ColumnMap;
    };
    // Station number, name and date titled in columns 1, 2 and 3; a row beginning with two
    // characters and a comma has its station number at character 4.
    Bom2Map m = measure({"ua,Station Number,Station Name,Day/Month/Year,Pressure in hPa", "ua,94610,PERTH,05/03/2018 23:30,1000.0"});
    EXPECT_EQ(m.BOM2Start[Bom2Station], 4);
    EXPECT_EQ(m.BOM2Length[Bom2Station], 5);
    EXPECT_EQ(m.BOM2Start[Bom2StationName], 10);
    EXPECT_EQ(m.BOM2Start[Bom2Date], 16);
    EXPECT_EQ(m.BOM2Length[Bom2Date], 16);
    // The last field of the row runs to its end.
    EXPECT_EQ(m.BOM2Start[Bom2Pressure], 33);
    EXPECT_EQ(m.BOM2Length[Bom2Pressure], 6);

    // A name in the rows that no title announces: every later field one further right.
    m = measure({"ua,Station Number,Day/Month/Year,Pressure in hPa", "ua,94610,PERTH,05/03/2018 23:30,1000.0"});
    EXPECT_EQ(m.BOM2Start[Bom2StationName], 10);
    EXPECT_EQ(m.BOM2Start[Bom2Date], 16);
    EXPECT_EQ(m.BOM2Start[Bom2Pressure], 33);

    // Titles in capitals are not recognised; the measures of an earlier file stay for the
    // fields this file does not title, and the station-name start is measured anew.
    m = measure({"ua,Stn,STATION NUMBER,Day/Mon,Station Name", "ua,x,12345,01/01/2020 00:00,X"});
    EXPECT_EQ(m.BOM2Start[Bom2Station], 4);
    EXPECT_EQ(m.BOM2Length[Bom2Station], 5);
    EXPECT_EQ(m.BOM2Start[Bom2Pressure], 33);
    EXPECT_EQ(m.BOM2Start[Bom2Date], 12);
    EXPECT_EQ(m.BOM2Length[Bom2Date], 16);
    EXPECT_EQ(m.BOM2Start[Bom2StationName], 29);

    // A key that matches twice keeps the later column.
    m = measure({"ua,Station Number,Pressure A,Pressure B", "ua,9,1,22"});
    EXPECT_EQ(m.BOM2Start[Bom2Pressure], 8);
    EXPECT_EQ(m.BOM2Length[Bom2Pressure], 2);

    // No title line: the reading runs past the end of the file.
    Paths.DriveFileName = dir.write("none.csv", Join({"Bureau of Meteorology", "no table"}));
    try {
        GetBOM2Format();
        FAIL() << "a file without its title line is not reported";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::InputPastEnd);
    }
}

TEST_F(Bom2Test, TheLoadRoadListsAndReadsTheFile) {
    Paths.DriveFileName = dir.write("bom2.txt", Join({kTitle, Row("05/03/2018 23:30", "1005.0", "25.0", "10.0", "90", "37", "20"),
                                                      Row("05/03/2018 23:30", "850.0", "15.0", "5.0", "100", "74", "1500")}));
    prompts.answerFiles({Paths.DriveFileName});
    VeltLoad();
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.DataForm_s, "BOM-II");
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-03-05 23:30:00");
}

}  // namespace
}  // namespace velt::test
