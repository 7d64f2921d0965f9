#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/settings/ProgramPreferences.h"
#include "analysis/DewPoint.h"
#include "analysis/StandardAtmosphere.h"
#include "core/Vb.h"
#include "decoders/LoadCsv.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CsvWriter.h"
#include "sounding/DataConsistency.h"
#include "sounding/EncoderFlags.h"

namespace velt::test {
namespace {

// A sounding text: the header lines, "VELT/DATA", then the data lines.
std::vector<std::string> Text(std::vector<std::string> header, const std::vector<std::string>& data) {
    header.push_back("VELT/DATA");
    header.insert(header.end(), data.begin(), data.end());
    return header;
}

const std::vector<std::string> kHeader = {"VELT/CSV,  Test sounding", "LAT,  35.18, N", "LON,  97.44, W",
                                          "ELEV,  357, m", "MISSING, -999"};

class LoadCsvTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Encoders = {};
        CsvRead = {};
        Pgm.SodarOption = 0;
        Index.NumVelts = 1;
    }
    void TearDown() override {
        Encoders = {};
        CsvRead = {};
        DecoderTest::TearDown();
    }
    // Reads `bytes` as the whole file.
    void ReadBytes(const std::string& bytes) {
        Paths.DriveFileName = dir.write("sounding.csv", bytes);
        Paths.DataFileName = Snd.VELTNAME = "sounding.csv";
        Index.NumVelts = 1;
        LoadCSV();
    }
    void Read(const std::vector<std::string>& lines) { ReadBytes(Join(lines)); }
    bool Loaded() const { return !Paths.DataFileName.empty(); }
};

TEST_F(LoadCsvTest, LineFeedsAloneReadLikeCrLfWithOrWithoutAFinalLineEnd) {
    const std::vector<std::string> lines =
        Text(kHeader, {"1000, 20.0, 10.0, 180, 10.0, 357", "850, 10.0, 5.0, 200, 20.0, 1857",
                       "700, 0.0, -5.0, 220, 30.0, 3357", "600, -8.0, -15.0, 230, 35.0, 4557",
                       "500, -20.0, -30.0, 240, 40.0, 5900"});
    std::string lf;
    for (const std::string& l : lines) lf += l + "\n";
    const std::string crlf = Join(lines);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Files from Linux tools often end their last line without a line end: its level stays.
    for (const Case& c : {Case{"CR LF", crlf}, Case{"CR LF, no final line end", crlf.substr(0, crlf.size() - 2)},
                          Case{"LF", lf}, Case{"LF, no final line end", lf.substr(0, lf.size() - 1)}}) {
        SCOPED_TRACE(c.name);
        Snd = {};
        ReadBytes(c.bytes);
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(Snd.PresLvl, 5);
        EXPECT_EQ(Snd.WindLvl, 5);
        EXPECT_FLOAT_EQ(Snd.PRS(5), 500);
        EXPECT_FLOAT_EQ(Snd.TMP(5), -20);
        EXPECT_EQ(Snd.DIR(5), 240);
        EXPECT_DOUBLE_EQ(Snd.HGT(5), 5900 - 357);
        EXPECT_DOUBLE_EQ(Snd.HGT(2), 1500);
        EXPECT_EQ(Snd.VELTINFO, "Test sounding");
    }
}

TEST_F(LoadCsvTest, BlankLinesStopTheLoadFromSeventeenInTwentyTextLines) {
    std::vector<std::string> data;
    for (int i = 0; i < 14; ++i) data.push_back(vb::CStr(1000 - 10 * i) + ", 10.0, 5.0, 180, 10.0, " + vb::CStr(400 + 100 * i));
    const std::vector<std::string> text = Text(kHeader, data);  // 20 lines
    ASSERT_EQ(text.size(), 20u);
    for (long blanks : {16L, 17L}) {
        SCOPED_TRACE(blanks);
        std::vector<std::string> lines = text;
        lines.insert(lines.end(), static_cast<std::size_t>(blanks), "");
        prompts.clear();
        if (blanks == 17) prompts.answer(1);
        Read(lines);
        EXPECT_EQ(Loaded(), blanks == 16);
        if (blanks == 17) {
            ASSERT_EQ(Titles(), std::vector<std::string>{"CSV Format Problem"});
            EXPECT_EQ(prompts.asked()[0].text.rfind("Data file contains blank data lines.", 0), 0u);
        }
    }
}

TEST_F(LoadCsvTest, TheMissingMarkerMayNotExceed32000) {
    for (const char* marker : {"-9999", "-99999"}) {
        SCOPED_TRACE(marker);
        prompts.clear();
        const bool bad = std::string(marker) == "-99999";
        if (bad) prompts.answer(1);
        Read(Text({"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W", std::string("MISSING, ") + marker},
                  {"1000, 20, 10, " + std::string(marker) + ", 10, 357", "850, 10, 5, 200, 20, 1857"}));
        EXPECT_EQ(Loaded(), !bad);
        if (bad) {
            EXPECT_EQ(Titles(), std::vector<std::string>{"Missing value problem"});
        } else {
            EXPECT_EQ(Snd.PresLvl, 2);
            EXPECT_EQ(Snd.WindLvl, 1);  // the first line's wind is missing
        }
    }
}

TEST_F(LoadCsvTest, WindUnitsAndComponents) {
    struct Case {
        std::vector<std::string> header;  // after VELT/CSV
        std::string column;               // the column line ("" for none)
        std::string wind;                 // the two wind fields
        int16_t dir;
        float spd;
    };
    const std::vector<Case> cases = {
        {{"WIND, m/s"}, "", "250, 10", 250, 19.4f},
        // 0 with a speed is a wind from the north; 0 with none, or no speed, is calm.
        {{}, "", "0, 12", 360, 12},
        {{"WIND, m/s"}, "", "0, 10", 360, 19.4f},
        {{}, "", "0, 0", 360, 0},
        {{}, "", "270, 0", 360, 0},
        // The same in mils: north (0 or 6400 mils) is 360 degrees after the conversion; a calm
        // has no direction of its own and its 360 is converted as if it were mils.
        {{"WIND, kts mils"}, "", "0, 12", 360, 12},
        {{"WIND, kts mils"}, "", "6400, 12", 360, 12},
        {{"WIND, kts mils"}, "", "4800, 30", 270, 30},
        {{"WIND, kts mils"}, "", "0, 0", 20, 0},
        {{}, "PRES, TEMP, TD, UU, VV, GPM", "10, 0", 270, 10},
        // Components without a column line point the same way.
        {{"WIND, U/V"}, "", "10, 0", 270, 10},
        {{"WIND, U/V"}, "", "0, -10", 360, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wind + " " + c.column);
        std::vector<std::string> header = {"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W"};
        header.insert(header.end(), c.header.begin(), c.header.end());
        std::vector<std::string> data;
        if (!c.column.empty()) data.push_back(c.column);
        data.push_back("1000, 20, 10, " + c.wind + ", 0");
        data.push_back("850, 10, 5, 200, 20, 1500");
        Read(Text(header, data));
        ASSERT_TRUE(Loaded());
        ASSERT_GE(Snd.WindLvl, 1);
        EXPECT_EQ(Snd.DIR(1), c.dir);
        EXPECT_FLOAT_EQ(Snd.SPD(1), c.spd);
    }
}

TEST_F(LoadCsvTest, KelvinWithHumidityGivesTheDewPointAtTheCelsiusTemperature) {
    Read(Text({"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W", "TEMPERATURE, K", "MOISTURE, RH"},
              {"1000, 300, 50, 180, 10, 0", "850, 290, 50, 200, 20, 1500"}));
    ASSERT_TRUE(Loaded());
    EXPECT_FLOAT_EQ(Snd.TMP(1), static_cast<float>(300 - 273.15));
    const float expected = DewPointCalc(1000, 300 - 273.15, 50, 0, "RH");
    EXPECT_NEAR(Snd.DPT(1), expected, 1e-3);
    EXPECT_LT(Snd.DPT(1), Snd.TMP(1));
    EXPECT_GT(Snd.DPT(1), 10);
}

TEST_F(LoadCsvTest, HeightsAloneGetThePressuresOfTheirOwnLayers) {
    // Listed from the top down: the pressures still go up from the lowest level.
    Read(Text({"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W", "GPM, AGL"},
              {"-999, -5.0, -10.0, -999, -999, 2000", "-999, 25.0, 20.0, -999, -999, 1000", "-999, 35.0, 25.0, -999, -999, 0"}));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Snd.LvlCount3, 3);
    ASSERT_EQ(Snd.PresLvl, 3);
    // The ground at the standard pressure of 0 m; each level above at the pressure its layer's
    // depth gives over the layer's mean virtual temperature (Magnus vapour, R/g = 29.29 m/K),
    // far from the standard atmosphere's 898.7 and 794.9 hPa in this hot air.
    auto virtualT = [](double p, double t, double td) {
        const double e = 6.112 * std::exp(17.67 * td / (td + 243.5)), w = 0.622 * e / (p - e);
        return (t + 273.15) * (1 + w / 0.622) / (1 + w);
    };
    auto above = [&](double p, double t, double td, double t2, double td2) {
        double q = p;
        for (int k = 0; k < 3; ++k) q = p * std::exp(-1000 / (29.29 * (virtualT(p, t, td) + virtualT(q, t2, td2)) / 2));
        return q;
    };
    EXPECT_NEAR(Snd.PRS(1), 1013.25, 1e-3);
    const double p2 = above(1013.25, 35, 25, 25, 20);
    EXPECT_NEAR(Snd.PRS(2), p2, 0.05);
    EXPECT_NEAR(Snd.PRS(3), above(p2, 25, 20, -5, -10), 0.05);
    EXPECT_GT(Snd.PRS(2) - 898.7, 3);
    EXPECT_FLOAT_EQ(Snd.TMP(3), -5);
}

TEST_F(LoadCsvTest, HeightsAloneWithHumiditiesGetTheirDewPoints) {
    // Relative humidities of temperatures by height, with and without winds on their lines, in
    // deg C and in kelvin: each level's dew point, never the humidity itself.
    struct Case {
        const char* name;
        std::vector<std::string> header, data;
        double kelvin;
    };
    const std::vector<std::string> head = {"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W", "GPM, AGL", "MOISTURE, RH"};
    auto with = [&](const std::string& line) {
        std::vector<std::string> h = head;
        if (!line.empty()) h.push_back(line);
        return h;
    };
    const std::vector<Case> cases = {
        {"no winds", with(""), {"-999, 20.0, 50, -999, -999, 0", "-999, 15.0, 60, -999, -999, 1000", "-999, 10.0, -999, -999, -999, 2000"}, 0},
        {"winds, kelvin", with("TEMPERATURE, K"),
         {"-999, 293.15, 50, 180, 10, 0", "-999, 288.15, 60, 190, 12, 1000", "-999, 283.15, -999, 200, 14, 2000"}, 273.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd = {};
        prompts.clear();
        Read(Text(c.header, c.data));
        ASSERT_TRUE(Loaded());
        ASSERT_EQ(Snd.PresLvl, 3);
        EXPECT_TRUE(prompts.asked().empty());
        // The Magnus dew point of each humidity; the level without one keeps none.
        auto magnus = [](double t, double rh) {
            const double g = std::log(rh / 100) + 17.67 * t / (t + 243.5);
            return 243.5 * g / (17.67 - g);
        };
        EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
        EXPECT_NEAR(Snd.DPT(1), magnus(20, 50), 0.3);
        EXPECT_NEAR(Snd.DPT(2), magnus(15, 60), 0.3);
        EXPECT_FLOAT_EQ(Snd.DPT(3), 999.9f);
    }
}

TEST_F(LoadCsvTest, TooFewLevelsGiveTheMinimumDataMessageOrFlagAnEncoderRun) {
    const std::vector<std::string> text = Text(kHeader, {"1000, 20, 10, -999, -999, -999", "-999, -999, -999, 200, 20, 1500"});
    prompts.answer(1);
    Read(text);
    EXPECT_FALSE(Loaded());
    ASSERT_EQ(Titles(), std::vector<std::string>{"Minimum data problem"});
    const std::string& message = prompts.asked()[0].text;
    EXPECT_EQ(message.rfind("VELT found 1 levels of Pressure/Temperature data, and\rand found 1 levels of Height/Wind data.", 0), 0u);
    // While a CSV run loads, the sounding is flagged and nothing is said.
    prompts.clear();
    Encoders.CsvEncodeRun = -1;
    Read(text);
    EXPECT_EQ(Encoders.BadSoundingFlag, -1);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(LoadCsvTest, AQuoteStopsTheLoadAfterItsLineReachedTheRetrieveFile) {
    std::vector<std::string> lines = Text(kHeader, {"1000, 20, 10, 180, 10, 357", "950, 15, 8, 190, 12, 800",
                                                    "900, 12, 7, 195, 14, 1200", "850, 10, 5, 200, 20, 1857",
                                                    "800, 5, 0, 210, 25, 2300"});
    lines[9] = "850, 10, 5, 2\"00, 20, 1857";  // the tenth line
    prompts.answer(1);
    Read(lines);
    EXPECT_FALSE(Loaded());
    EXPECT_EQ(Titles(), std::vector<std::string>{"CSV Format Problem"});
    const std::string retrieve = ReadAll(dir.file("retrieve.dat"));
    EXPECT_EQ(std::count(retrieve.begin(), retrieve.end(), '\n'), 10);
    EXPECT_NE(retrieve.find("2\"00"), std::string::npos);
}

TEST_F(LoadCsvTest, KeywordErrorsAndHeaderChecks) {
    struct Case {
        std::string line;  // an extra header line
        std::string title;
        std::string begins;
    };
    const std::vector<Case> cases = {
        {"TEMPERATURE, F", "CSV data format error", "Temperature units be must be 'C' or 'K'"},
        {"DTG, 2011-05-22 12:00", "CSV data format error", "The DTG value must be in this format:"},
        {"SORT, maybe", "CSV data format error", "Problem is with your CSV file header information."},
        {"MISSING, abc", "Missing data indicator problem", "Your Missing data indicator is: abc"},
        {"SCALAR#1, FlightLVL, 5000, Feet, AGL", "SCALAR data format error", "The following header line should"},
        {"LAT, 35.18, X", "Lat/Lon coordinates error", "Missing or incorrect hemisphere designator."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        prompts.clear();
        prompts.answer(1);
        Read(Text({"VELT/CSV, x", "LON, 97.44, W", c.line, "LAT, 35.18, N"},
                  {"1000, 20, 10, 180, 10, 357", "850, 10, 5, 200, 20, 1857"}));
        EXPECT_FALSE(Loaded());
        ASSERT_EQ(Titles(), std::vector<std::string>{c.title});
        EXPECT_EQ(prompts.asked()[0].text.rfind(c.begins, 0), 0u) << prompts.asked()[0].text;
    }
    // In a batch run a bad hemisphere stops the load without a word.
    prompts.clear();
    Modes.BatchActive = -1;
    Read(Text({"VELT/CSV, x", "LAT, 35.18, X"}, {"1000, 20, 10, 180, 10, 357", "850, 10, 5, 200, 20, 1857"}));
    EXPECT_FALSE(Loaded());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(LoadCsvTest, TheColumnLineMustAgreeWithTheMoistureKeyword) {
    struct Case {
        std::string moisture, column;
        bool loads;
    };
    for (const Case& c : {Case{"", "PRES, TEMP, TD, WIND, SPEED, GPM", true},
                          Case{"", "PRES, TEMP, RH, WIND, SPEED, GPM", false},
                          Case{"MOISTURE, RH", "PRES, TEMP, rh, WIND, SPEED, GPM", false},
                          Case{"MOISTURE, RH", "PRES, TEMP, RH, WIND, SPEED, GPM", true}}) {
        SCOPED_TRACE(c.column);
        prompts.clear();
        if (!c.loads) prompts.answer(1);
        std::vector<std::string> header = kHeader;
        if (!c.moisture.empty()) header.push_back(c.moisture);
        Read(Text(header, {c.column, "1000, 20, 10, 180, 10, 357", "850, 10, 5, 200, 20, 1857"}));
        EXPECT_EQ(Loaded(), c.loads);
        if (!c.loads) {
            EXPECT_EQ(Titles(), std::vector<std::string>{"CSV Data Header Inconsistency"});
        }
    }
}

TEST_F(LoadCsvTest, TheColumnLineIsFoundPastTheLinesBeforeIt) {
    // Eight columns: read in the fixed six, the levels would run into each other.
    const std::string column = " PRES, TEMP, TD, WIND, SPEED, GPM, OZONE, OMEGA";
    const std::vector<std::string> data = {
        "1000, 25.0, 15.0, 180, 10, 357, 1.50, 0.2", "850, 15.0, 5.0, 200, 20, 1857, 2.50, -0.4",
        "700, 5.0, -10.0, 220, 30, 3357, 3.50, 0.6", "500, -15.0, -30.0, 240, 40, 5900, 4.50, -0.8"};
    struct Case {
        const char* name;
        std::vector<std::string> before;  // lines between "VELT/DATA" and the column line
    };
    for (const Case& c : {Case{"directly", {}}, Case{"an empty line and blanks", {"", "     "}},
                          Case{"a line of commas", {",,,,,,,,"}}, Case{"a word", {"Levels follow"}}}) {
        SCOPED_TRACE(c.name);
        Snd = {};
        std::vector<std::string> body = c.before;
        body.push_back(column);
        body.insert(body.end(), data.begin(), data.end());
        Read(Text(kHeader, body));
        ASSERT_TRUE(Loaded());
        EXPECT_TRUE(prompts.messages().empty());
        ASSERT_EQ(Snd.PresLvl, 4);
        ASSERT_EQ(Snd.WindLvl, 4);
        const float p[] = {1000, 850, 700, 500}, t[] = {25, 15, 5, -15}, ozone[] = {1.5f, 2.5f, 3.5f, 4.5f};
        const int16_t dirs[] = {180, 200, 220, 240};
        const double heights[] = {0, 1500, 3000, 5543};
        for (long i = 1; i <= 4; ++i) {
            EXPECT_FLOAT_EQ(Snd.PRS(i), p[i - 1]);
            EXPECT_FLOAT_EQ(Snd.TMP(i), t[i - 1]);
            EXPECT_EQ(Snd.DIR(i), dirs[i - 1]);
            EXPECT_DOUBLE_EQ(Snd.HGT(i), heights[i - 1]);
            EXPECT_FLOAT_EQ(Snd.OZONE(i), ozone[i - 1]);
        }
        EXPECT_FLOAT_EQ(Snd.OMEGA(4), -0.8f);
    }
}

TEST_F(LoadCsvTest, EqualPressuresAreReportedAndTheAnswerDecides) {
    struct Case {
        int16_t answer;
        long levels;
    };
    for (const Case c : {Case{1, 2}, Case{2, 3}}) {
        SCOPED_TRACE(c.answer);
        Helpers.DupeAnswer = c.answer;
        Read(Text(kHeader, {"1000, 20, 10, -999, -999, -999", "850, 10, 5, -999, -999, -999",
                            "850, 11, 6, -999, -999, -999"}));
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(Snd.PresLvl, c.levels);
        // The later of the two levels remains when they are removed.
        EXPECT_FLOAT_EQ(Snd.TMP(2), c.answer == 1 ? 11 : 10);
        const std::string report = ReadAll(dir.file("CSVerrors.txt"));
        const std::string zone = std::string(8, ' ');
        EXPECT_EQ(report,
                  "FILE: sounding.csv\r\n \r\nPressure/Temp data ...\r\n \r\n"
                  "Level#        Pressure      Temperature   Dewpoint\r\n"
                  "------        ------        ------        ------\r\n \r\n"
                  " 2             850           10            5\r\n"
                  " 3             850           11            6\r\n \r\n"
                  "Height/Wind data ...\r\n \r\n"
                  "Level#        Height        Wind          Speed\r\n"
                  "------        ------        ------        ------\r\n \r\n");
        EXPECT_EQ(CsvRead.test1, 1);
        EXPECT_EQ(CsvRead.DupeHeightCount, 0);
    }
}

TEST_F(LoadCsvTest, AHeightTemperatureWithImpossibleHumidityKeepsAMissingDewPoint) {
    // The second line gives a temperature by height; its humidity has no dew point.
    prompts.answer(1);  // the humidity's own warning
    Read(Text({"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W", "MOISTURE, RH", "GPM, AGL"},
              {"1000, 20, 50, 180, 10, 0", "-999, 15, 150, 190, 12, 500", "850, 10, 50, 200, 20, 1500"}));
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_FLOAT_EQ(Snd.TMP(2), 15);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Relative Humidity error"});
}

TEST_F(LoadCsvTest, UnsortedFilesDropARepeatedPressureLineAndKeepTheWindsBefore) {
    Read(Text({"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W", "SORT, NO", "GPM, AGL"},
              {"1000, 20, 10, 180, 10, 0", "900, 15, 8, 190, 15, 900", "850, 12, 7, -999, -999, -999",
               "850, 11, 6, -999, -999, -999", "700, 0, -5, 220, 30, 3000"}));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Snd.PresLvl, 4);
    EXPECT_FLOAT_EQ(Snd.TMP(3), 12);
    EXPECT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.DIR(2), 190);
    EXPECT_FALSE(vb::FileExists(dir.file("CSVerrors.txt")));
}

TEST_F(LoadCsvTest, KeywordsAreReadAsAStreamOfFields) {
    const std::vector<std::string> data = {"1000, 20, 10, 180, 10, 357", "850, 10, 5, 200, 20, 1857"};
    // The tag is compared as written, the end of the header in any case.
    Read({"velt/csv, lower", "LAT, 35.18, N", "LON, 97.44, W", "velt/data", data[0], data[1]});
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Snd.VELTINFO, "CSV datafile");
    EXPECT_EQ(Snd.PresLvl, 2);
    // A reference alone hands the next field back: the DTG keyword still counts, heights stay metres.
    Read(Text({"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W", "ELEV, 357, m", "GPM, MSL", "DTG, 2011-05-22 12:00:00"},
              data));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 12:00:00");
    EXPECT_DOUBLE_EQ(Snd.HGT(2), 1500);
    // Trailing commas go, down to the first four characters of a line.
    Read(Text({"VELT/CSV, x,,", "LAT, 35.18, N,,,,", "LON, 97.44, W", ",,,,,,"},
              {"1000, 20, 10, 180, 10, 357,,,,", "850, 10, 5, 200, 20, 1857,,,,"}));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Snd.WindLvl, 2);
    const std::string retrieve = ReadAll(dir.file("retrieve.dat"));
    EXPECT_NE(retrieve.find("\r\n,,,,\r\n"), std::string::npos);
    EXPECT_NE(retrieve.find("\r\n1000, 20, 10, 180, 10, 357\r\n"), std::string::npos);
    // Under a column line a spreadsheet's padding is no field, while a blank last field is one.
    for (const std::string& blank : {std::string("2000"), std::string("")}) {
        Read(Text({"VELT/CSV, x,,,,,,,,", "LAT, 35.18, N,,,,,,,", "LON, 97.44, W,,,,,,,", "ELEV, 357, m,,,,,,,"},
                  {" PRES, TEMP, TD, WIND, SPEED, GPM,,,", "1000, 20, 10, 180, 10, 357,,,", "850, 10, 5, 200, 20, " + blank + ",,,",
                   "700, 0, -5, 220, 30, 3100,,,"}));
        ASSERT_TRUE(Loaded()) << "height \"" << blank << "\"";
        EXPECT_EQ(Snd.PresLvl, 3) << "height \"" << blank << "\"";
        ASSERT_EQ(Snd.WindLvl, 3) << "height \"" << blank << "\"";
        EXPECT_EQ(Snd.DIR(Snd.WindLvl), 220) << "height \"" << blank << "\"";
        EXPECT_DOUBLE_EQ(Snd.TMP(3), 0) << "height \"" << blank << "\"";
    }
    // A latitude alone takes the next line's first field as its hemisphere.
    prompts.answer(1);
    Read(Text({"VELT/CSV, x", "LAT, 35.18", "LON, 97.44, W"}, data));
    EXPECT_FALSE(Loaded());
    EXPECT_EQ(Titles(), std::vector<std::string>{"Lat/Lon coordinates error"});
}

TEST_F(LoadCsvTest, AnOzoneUnitOutsideTheThreeIsToldAndTheColumnReadInNbar) {
    prompts.answer(1);
    Read(Text({"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W", "OZONE, DU"},
              {"PRES, TEMP, TD, WIND, SPEED, GPM, OZONE", "1000, 20, 10, 180, 10, 357, 1.234",
               "850, 10, 5, 200, 20, 1857, -999"}));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Titles(), std::vector<std::string>{"Ozone data problem..."});
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "nbar");
    EXPECT_FLOAT_EQ(Snd.OZONE(1), 1.23f);
    EXPECT_FLOAT_EQ(Snd.OZONE(2), 0);
}

TEST_F(LoadCsvTest, AnOzoneColumnWithoutAUnitIsNbarWhateverTheSoundingBeforeUsed) {
    const std::vector<std::string> data = {"PRES, TEMP, TD, WIND, SPEED, GPM, OZONE", "1000, 20, 10, 180, 10, 357, 1.5",
                                           "850, 10, 5, 200, 20, 1857, 2.5"};
    struct Case {
        const char* before;  // the unit of the sounding read first
        const char* keyword;  // this sounding's OZONE line ("" for none)
        const char* unit;
    };
    for (const Case& c : {Case{"ppb", "", "nbar"}, Case{"mPa", "", "nbar"}, Case{"ppb", "OZONE, mPa", "mPa"}}) {
        SCOPED_TRACE(std::string(c.before) + " / " + c.keyword);
        Snd.OzoneUnitName = c.before;
        std::vector<std::string> header = {"VELT/CSV, x", "LAT, 35.18, N", "LON, 97.44, W"};
        if (*c.keyword) header.push_back(c.keyword);
        Read(Text(header, data));
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(Snd.OzoneFlag, -1);
        EXPECT_EQ(Snd.OzoneUnitName, c.unit);
        EXPECT_FLOAT_EQ(Snd.OZONE(2), 2.5f);
    }
}

TEST_F(LoadCsvTest, WindsByPressureStartAtTheGround) {
    Read(Text(kHeader, {"1000, 20, 10, 180, 10, -999", "850, 10, 5, 200, 20, -999", "700, 0, -5, 220, 30, -999"}));
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 0);
    EXPECT_DOUBLE_EQ(Snd.HGT(2), vb::RoundEven(GPM(850, 0)) - vb::RoundEven(GPM(1000, 0)));
    EXPECT_DOUBLE_EQ(Snd.HGT(3), vb::RoundEven(GPM(700, 0)) - vb::RoundEven(GPM(1000, 0)));
    // As many winds as temperature levels: the winds belong to the temperature levels.
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(2), 850);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(3), 220);
}

TEST_F(LoadCsvTest, APressureWindBetweenTwoGivenHeightsIsPlacedBetweenThem) {
    // A high-resolution radiosonde message whose second level lost its height: on the standard
    // atmosphere it would lie 130 m under the 760 m station, below both of its neighbours.
    const std::vector<std::string> header = {"VELT/CSV,  Radiosonde", "LAT,  48.25, N", "LON,  16.36, E",
                                             "ELEV,  760, m", "MISSING, -999"};
    Read(Text(header, {"940.51, 15.0, 10.0, 200, 2.0, 760", "939.99, 15.0, 10.0, 19, 1.9, -999",
                       "939.43, 14.9, 9.9, 25, 2.5, 770", "850, 8.0, 2.0, 240, 12.0, -999"}));
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(Snd.WindLvl, 4);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 0);
    // 10 m x ln(940.51 / 939.99) / ln(940.51 / 939.43) = 4.8 m above the first level.
    EXPECT_DOUBLE_EQ(Snd.HGT(2), 5);
    EXPECT_DOUBLE_EQ(Snd.HGT(3), 10);
    // Above the last given height nothing brackets it: the standard atmosphere stays.
    EXPECT_DOUBLE_EQ(Snd.HGT(4), vb::RoundEven(GPM(850, 0)) - 760);
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "OK");
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages().front();
}

TEST_F(LoadCsvTest, ASoundingOfAListedFileIsTakenFromTheStoredLines) {
    // Two soundings in the line buffer; the second is read up to the last stored line.
    const std::vector<std::string> lines = {
        "VELT/CSV,  first", "INFO:1,    VELT:DTG: 2011-05-22 00:00:00 more", "VELT/DATA", "1000, 20, 10, 180, 10, 357",
        "850, 10, 5, 200, 20, 1857", "VELT/CSV,  second", "INFO:1,    VELT:DTG: 2011-05-22 12:00:00 more",
        "VELT/DATA", "1000, 25, 12, 180, 10, 357", "850, 12, 6, 200, 20, 1857"};
    ClearLineBuffer();
    for (const std::string& l : lines) StoreLine(l, 100);
    StoreStartLine(1, 1);
    StoreStartLine(2, 6);
    for (const char* load : {"", "VELTmultiCROS"}) {
        SCOPED_TRACE(load);
        Snd = {};
        Index.NumVelts = 2;
        Index.SoundingNum = 2;
        Words.LoadType_s = load;
        Paths.DataFileName = Snd.VELTNAME = "two.csv";
        LoadCSV();
        ASSERT_TRUE(Loaded());
        EXPECT_FLOAT_EQ(Snd.TMP(1), 25);
        EXPECT_EQ(Snd.VELTINFO, std::string(load).empty() ? "second" : "DTG: 2011-05-22 12:00:00");
    }
}

TEST_F(LoadCsvTest, AForecastFileOfTheShortWriterReopens) {
    // The merged levels of an analysis, written in the short form with quoted texts.
    Analysis.AllLvl = 3;
    for (auto* a : {&Analysis.AllPRS, &Analysis.AllTMP, &Analysis.AllDPT, &Analysis.LvlDir, &Analysis.LvlSpd})
        a->redim(3);
    Snd.HT.redim(3);
    const float p[] = {1000, 850, 700}, t[] = {20, 10, 0}, d[] = {10, 999.9f, -10}, dirs[] = {180, 200, 220},
                s[] = {10, 20, 30};
    const double ht[] = {1171, 4921, 9843};
    for (long i = 1; i <= 3; ++i) {
        Analysis.AllPRS(i) = p[i - 1];
        Analysis.AllTMP(i) = t[i - 1];
        Analysis.AllDPT(i) = d[i - 1];
        Analysis.LvlDir(i) = dirs[i - 1];
        Analysis.LvlSpd(i) = s[i - 1];
        Snd.HT(i) = ht[i - 1];
    }
    Snd.LatDM = 35.18;
    Snd.LatHem = "N";
    Snd.LonDM = 97.44;
    Snd.LonHem = "W";
    Snd.ElevM = 357;
    Words.MSG = "Forecast, Norman";
    Paths.DriveFileName = dir.file("forecast.csv");
    SaveCSVTextFile();
    Snd = {};
    Analysis = {};
    Words = {};
    Paths.DataFileName = Snd.VELTNAME = "forecast.csv";
    LoadCSV();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Snd.VELTINFO, "Forecast  Norman");  // the writer made the comma a blank
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 850);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);  // written -999
    EXPECT_EQ(Snd.DIR(3), 220);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), vb::RoundEven(1171 * 0.3048) - 357);
}


// The standard atmosphere's pressure of a height above sea level (ICAO: 288.15 K at 1013.25 hPa,
// 6.5 K/km), and the pressure the hypsometric equation gives at `dz` metres above a level of
// pressure p over the layer's mean virtual temperature (Magnus vapour, R/g = 29.29 m/K).
double StandardPressure(double z) { return 1013.25 * std::pow(1 - 0.0065 * z / 288.15, 5.25588); }
double VirtualKelvin(double p, double t, double td) {
    if (td > 900) return t + 273.15;
    const double e = 6.112 * std::exp(17.67 * td / (td + 243.5)), w = 0.622 * e / (p - e);
    return (t + 273.15) * (1 + w / 0.622) / (1 + w);
}
double PressureAbove(double p, double dz, double t, double td, double t2, double td2) {
    double q = p;
    for (int k = 0; k < 4; ++k) q = p * std::exp(-dz / (29.29 * (VirtualKelvin(p, t, td) + VirtualKelvin(q, t2, td2)) / 2));
    return q;
}

// A sounding of temperatures by height alone stands on its station: its lowest level at the
// standard pressure of the station's height above sea level (1013.25 hPa only at sea level), each
// level above at the pressure its layer gives, whether the file's heights are above sea level or
// above the ground, its elevation in metres or feet.
TEST_F(LoadCsvTest, HeightsAloneStartAtTheStandardPressureOfTheStationsHeight) {
    struct Case {
        const char* name;
        std::vector<std::string> header;
        double elevation;                                  // metres above sea level
        std::vector<std::array<double, 3>> levels;         // height (as the file gives it), T, Td
    };
    const std::vector<Case> cases = {
        {"at sea level", {"ELEV, 0, M", "GPM, MSL"}, 0, {{0, 15, 5}, {1000, 8, 0}, {3000, -5, -12}}},
        {"1611 m, heights above sea level", {"ELEV, 1611, M", "GPM, MSL"}, 1611,
         {{1611, 20, 5}, {2500, 14, 2}, {4000, 5, -6}, {6000, -10, -20}, {9000, -30, -40}}},
        {"1611 m, heights above the ground", {"ELEV, 1611, M", "GPM, AGL"}, 1611,
         {{0, 20, 5}, {889, 14, 2}, {2389, 5, -6}, {4389, -10, -20}, {7389, -30, -40}}},
        {"345 m given in feet", {"ELEV, 1132, F", "GPM, MSL"}, 345,
         {{345, 25, 15}, {1500, 20, 10}, {3000, 10, 0}, {5500, -5, -15}, {9000, -25, -35}, {12000, -50, -60},
          {16500, -60, -70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd = {};
        prompts.clear();
        std::vector<std::string> header = {"VELT/CSV, Heights", "LAT, 40.0, N", "LON, 105.0, W", "MISSING, -999"};
        header.insert(header.end(), c.header.begin(), c.header.end());
        std::vector<std::string> data;
        for (const auto& l : c.levels)
            data.push_back("-999, " + vb::CStr(l[1]) + ", " + vb::CStr(l[2]) + ", -999, -999, " + vb::CStr(l[0]));
        Read(Text(header, data));
        ASSERT_TRUE(Loaded());
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_FLOAT_EQ(Snd.ElevM, static_cast<float>(c.elevation));
        ASSERT_EQ(Snd.PresLvl, static_cast<int16_t>(c.levels.size()));
        const bool agl = c.header[1] == "GPM, AGL";
        double p = StandardPressure(agl ? c.elevation + c.levels[0][0] : c.levels[0][0]);
        EXPECT_NEAR(Snd.PRS(1), p, 0.05);
        for (std::size_t k = 1; k < c.levels.size(); ++k) {
            const auto &below = c.levels[k - 1], &here = c.levels[k];
            p = PressureAbove(p, here[0] - below[0], below[1], below[2], here[1], here[2]);
            // Each layer's pressure to a few hundredths of a per cent of the file's own column.
            EXPECT_NEAR(Snd.PRS(static_cast<long>(k) + 1), p, 5e-4 * p) << "level " << k + 1;
        }
    }
}

// A file that gives its station's elevation keeps it when its WMO number is in the station list:
// the heights the file gives stay where it gives them. "ELEVATED", or no elevation, takes the
// list's.
TEST_F(LoadCsvTest, TheFilesOwnElevationWinsOverTheStationListsWhereItGivesOne) {
    WriteStationList(dir);
    const std::vector<std::string> data = {"1000, 20, 10, 180, 10, 345", "950, 17, 9, 190, 12, 462",
                                           "850, 10, 5, 200, 20, 1470", "700, 0, -5, 220, 30, 3100"};
    const double heights[] = {345, 462, 1470, 3100};
    struct Case {
        const char* elev;  // the ELEV line, or none
        float elevation;   // what the sounding stands on
        bool own;          // the file's own elevation: its heights stay as written
    };
    for (const Case& c : {Case{"ELEV, 345, M", 345, true}, Case{"ELEV, 1132, F", 345, true},
                          Case{"ELEV, ELEVATED", 357, false}, Case{"", 357, false}}) {
        SCOPED_TRACE(*c.elev ? c.elev : "no ELEV");
        Snd = {};
        std::vector<std::string> header = {"VELT/CSV, Norman", "LAT, 35.18, N", "LON, 97.44, W", "WMO, 72357",
                                           "MISSING, -999"};
        if (*c.elev) header.push_back(c.elev);
        Read(Text(header, data));
        ASSERT_TRUE(Loaded());
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevation);
        EXPECT_EQ(Snd.ElevUnknown, 0);
        EXPECT_EQ(Snd.StationID, "OUN");  // the rest of the station comes from the list
        if (!c.own) continue;
        EXPECT_FLOAT_EQ(Snd.ElevF, 1132);
        ASSERT_EQ(Snd.WindLvl, 4);
        for (long i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(Snd.HGT(i) + Snd.ElevM, heights[i - 1]) << i;
    }
}

// A file that gives no elevation of its own stands on its station's from the station list
// (72357, OUN, at 357 m), and its heights above sea level stand where it gives them, above that
// elevation, whether its lines are levels with their winds, winds by height alone or
// temperatures by height alone, its reference given or the default. Read before the list was,
// every height above sea level stood 357 m higher, and temperatures by heights above the ground
// started at sea level's pressure.
TEST_F(LoadCsvTest, HeightsAboveSeaLevelStandAtTheFilesHeightsOnTheListedElevation) {
    WriteStationList(dir);
    const double heights[] = {357, 800, 1500, 3100};
    struct Case {
        const char* name;
        const char* gpm;  // the GPM line, or none
        std::vector<std::string> data;
        bool alone;  // temperatures by height alone
    };
    const std::vector<Case> cases = {
        {"levels with winds", "GPM, MSL",
         {"970, 25, 15, 170, 10, 357", "925, 21, 12, 190, 15, 800", "850, 15, 5, 220, 25, 1500", "700, 4, -8, 250, 35, 3100"}, false},
        {"the default reference", "",
         {"970, 25, 15, 170, 10, 357", "925, 21, 12, 190, 15, 800", "850, 15, 5, 220, 25, 1500", "700, 4, -8, 250, 35, 3100"}, false},
        {"winds by height alone", "GPM, MSL, M",
         {"970, 25, 15, 170, 10, 357", "-999, -999, -999, 190, 15, 800", "-999, -999, -999, 220, 25, 1500", "700, 4, -8, 250, 35, 3100"},
         false},
        {"temperatures by height alone", "GPM, MSL",
         {"-999, 25, 15, 170, 10, 357", "-999, 21, 12, 190, 15, 800", "-999, 15, 5, 220, 25, 1500", "-999, 4, -8, 250, 35, 3100"}, true},
        {"temperatures by height above the ground alone", "GPM, AGL",
         {"-999, 25, 15, 170, 10, 0", "-999, 21, 12, 190, 15, 443", "-999, 15, 5, 220, 25, 1143", "-999, 4, -8, 250, 35, 2743"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd = {};
        prompts.clear();
        std::vector<std::string> header = {"VELT/CSV, Norman", "LAT, 35.18, N", "LON, 97.44, W", "WMO, 72357", "MISSING, -999"};
        if (*c.gpm) header.push_back(c.gpm);
        Read(Text(header, c.data));
        ASSERT_TRUE(Loaded());
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_FLOAT_EQ(Snd.ElevM, 357);
        EXPECT_FLOAT_EQ(Snd.ElevF, 1171);
        EXPECT_EQ(Snd.StationID, "OUN");
        ASSERT_EQ(Snd.WindLvl, 4);
        for (long i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(Snd.HGT(i) + Snd.ElevM, heights[i - 1]) << "wind " << i;
        // The lowest of the temperatures by height stands at the standard pressure of the
        // station's height, not of sea level's.
        if (c.alone) {
            EXPECT_NEAR(Snd.PRS(1), StandardPressure(357), 0.05);
        }
    }
    // A sounding launched above its station ("ELEVATED") starts at its lowest line's height
    // above the station, whether that line gives a wind or not.
    for (const bool wind : {true, false}) {
        SCOPED_TRACE(wind ? "elevated, a wind on the lowest line" : "elevated, no wind on the lowest line");
        Snd = {};
        const std::string lowest = wind ? "900, 20, 10, 180, 10, 1000" : "900, 20, 10, -999, -999, 1000";
        Read(Text({"VELT/CSV, Norman", "LAT, 35.18, N", "LON, 97.44, W", "WMO, 72357", "MISSING, -999", "ELEV, ELEVATED", "GPM, MSL"},
                  {lowest, "850, 15, 5, 200, 20, 1500", "700, 4, -8, 250, 35, 3100"}));
        ASSERT_TRUE(Loaded());
        EXPECT_FLOAT_EQ(Snd.ElevM, 357);
        EXPECT_EQ(Snd.LaunchHeight + Snd.ElevM, 1000);
        ASSERT_GE(Snd.WindLvl, 2);
        EXPECT_DOUBLE_EQ(Snd.HGT(Snd.WindLvl) + Snd.ElevM, 3100);
    }
}

// Two lines of a sounding by heights alone at one height are one level: the later line's stays
// (as of two equal levels), the user is told, and the sounding loads with a level per height.
TEST_F(LoadCsvTest, ARepeatedHeightOfHeightsAloneIsOneLevelWithANotice) {
    struct Case {
        const char* name;
        std::vector<std::string> data;
        std::vector<std::array<float, 2>> kept;  // T and Td of the levels from the ground up
        const char* notice;
        std::vector<int16_t> directions;  // of the winds kept, from the ground up
    };
    const std::vector<Case> cases = {
        {"at the ground",
         {"-999, 25.0, 15.0, -999, -999, 345", "-999, 24.0, 14.0, -999, -999, 345", "-999, 20.0, 10.0, -999, -999, 1500",
          "-999, 10.0, 0.0, -999, -999, 3000"},
         {{24, 14}, {20, 10}, {10, 0}},
         "345 m",
         {}},
        {"aloft, with winds",
         {"-999, 25.0, 15.0, 180, 10, 345", "-999, 20.0, 10.0, 200, 15, 1500", "-999, 19.0, 9.0, 210, 16, 1500",
          "-999, 10.0, 0.0, 230, 20, 3000"},
         {{25, 15}, {19, 9}, {10, 0}},
         "1500 m",
         {180, 210, 230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd = {};
        prompts.clear();
        prompts.answer(1);  // the notice
        Read(Text({"VELT/CSV, Heights", "LAT, 35.0, N", "LON, 97.0, W", "ELEV, 345, M", "GPM, MSL", "MISSING, -999"},
                  c.data));
        ASSERT_TRUE(Loaded());
        ASSERT_EQ(Titles(), std::vector<std::string>{"Repeated height"});
        EXPECT_NE(prompts.asked()[0].text.find(c.notice), std::string::npos) << prompts.asked()[0].text;
        ASSERT_EQ(Snd.PresLvl, static_cast<int16_t>(c.kept.size()));
        EXPECT_EQ(Snd.LvlCount3, Snd.PresLvl);
        EXPECT_NEAR(Snd.PRS(1), StandardPressure(345), 0.05);
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            EXPECT_FLOAT_EQ(Snd.TMP(i), c.kept[static_cast<std::size_t>(i - 1)][0]) << i;
            EXPECT_FLOAT_EQ(Snd.DPT(i), c.kept[static_cast<std::size_t>(i - 1)][1]) << i;
            if (i > 1) {
                EXPECT_LT(Snd.PRS(i), Snd.PRS(i - 1)) << i;
            }
        }
        ASSERT_EQ(Snd.WindLvl, static_cast<int16_t>(c.directions.size()));
        for (long i = 1; i <= Snd.WindLvl; ++i) EXPECT_EQ(Snd.DIR(i), c.directions[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_FALSE(vb::FileExists(dir.file("CSVerrors.txt")));
    }
}

}  // namespace
}  // namespace velt::test
