// The decoders of forecast texts and web model soundings, on small files written from their
// layouts: a forecast text opened through File > Open and stepped to its second time, and the
// decoders run directly for the rules of their tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "analysis/StandardAtmosphere.h"
#include "core/Vb.h"
#include "decoders/WebModelDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

class WebModelDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallWebModelDecoders();
    }
    // The decoder run directly on `text` as a file of one sounding.
    void Decode(void (*decoder)(), const std::string& text) {
        Paths.DriveFileName = dir.write("model.txt", text);
        Index.NumVelts = 1;
        decoder();
    }
    static std::string Retrieve() { return ReadAll(Paths.DriveUser + "retrieve.dat"); }
};

// ---- Forecast texts ---------------------------------------------------------------------

// A data row: pressure (decimal point in column 7), height (15), temperature (22), dew point
// (29), direction (37) and speed in m/s (44), as the forecast tables print them.
std::string Row(double p, double h, double t, double td, double dir, double spd) {
    char b[80];
    std::snprintf(b, sizeof b, "%8.1f%8.1f%7.1f%7.1f%8.1f%7.1f", p, h, t, td, dir, spd);
    return b;
}

// A forecast time: its title line (date keys and position), the table header and the rows.
std::vector<std::string> Time(const std::string& year, const std::string& day, const std::vector<std::string>& rows) {
    std::vector<std::string> lines = {" YR: " + year + " MON: 6 DAY: " + day + " HOUR:  6 LAT.:  39.87  LON.: -104.67",
                                      " PRESS HGT(MSL) TEMP  DEW PT  WND DIR  WND SPD",
                                      " HPA       M      C      C      DEG      M/S",
                                      " E = Estimated Surface Height", " --------------------------------------------"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

std::string ForecastFile(const std::vector<std::vector<std::string>>& times, const std::string& elevation = " elevation: 123 m") {
    std::vector<std::string> lines = {"Sounding for location: KDEN", " model: NAM", elevation};
    for (const auto& t : times) {
        lines.insert(lines.end(), t.begin(), t.end());
        lines.push_back("");
    }
    return Join(lines);
}

std::vector<std::string> StandardRows() {
    return {Row(1000, 130, 20, 15, 180, 5),
            Row(1000, 140, 19, 14, 180, 5),   // the same pressure: dropped
            Row(950, 600, 16, -999, 0, 10),   // -999 dew point; 10 m/s
            Row(900, 600, 14, 10, 200, 3),    // the height does not rise: told and dropped
            Row(850, 1500, 10, 5, 250, 0)};   // calm
}

TEST_F(WebModelDecodersTest, ForecastTextOfOneTime) {
    std::vector<std::string> rows = StandardRows();
    // "NaN" in the dew-point columns of a later row.
    std::string nan = Row(800, 2000, 5, 0, 270, 1);
    nan.replace(24, 6, "   NaN");
    rows.push_back(nan);
    prompts.answer(1);
    Decode(LoadFCST, ForecastFile({Time("11", "14", rows)}));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Height problem . . ."});
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Level # 3 is vertically inconsistent and will be skipped."});
    EXPECT_EQ(Snd.StationID, "KDEN");
    EXPECT_EQ(Snd.FcstStation_s, "KDEN,   ");
    EXPECT_EQ(Snd.VELTINFO, "KDEN,    YR: 11 MON: 6 DAY: 14 HOUR:  6 LAT.:  3");
    EXPECT_EQ(Snd.ElevM, 123);
    EXPECT_EQ(Snd.ElevF, 404);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.87);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.67);
    EXPECT_EQ(Snd.LonHem, "W");
    ASSERT_EQ(Snd.PresLvl, 4);
    ASSERT_EQ(Snd.WindLvl, 4);
    struct Level {
        float prs, tmp, dpt;
        int dir;
        float spd;
        double hgt;
    };
    const std::vector<Level> want = {{1000, 20, 15, 180, 10, 0},
                                     {950, 16, 999.9f, 360, 19, 470},
                                     {850, 10, 5, 360, 0, 1370},
                                     {800, 5, 999.9f, 270, 2, 1870}};
    for (long i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const Level& l = want[static_cast<std::size_t>(i - 1)];
        EXPECT_FLOAT_EQ(Snd.PRS(i), l.prs);
        EXPECT_FLOAT_EQ(Snd.TMP(i), l.tmp);
        EXPECT_FLOAT_EQ(Snd.DPT(i), l.dpt);
        EXPECT_EQ(Snd.DIR(i), l.dir);
        EXPECT_FLOAT_EQ(Snd.SPD(i), l.spd);
        EXPECT_EQ(Snd.HGT(i), l.hgt);
        EXPECT_FLOAT_EQ(Snd.PWindPRS(i), l.prs);
        EXPECT_FLOAT_EQ(Snd.PWindDIR(i), static_cast<float>(l.dir));
        EXPECT_FLOAT_EQ(Snd.PWindSPD(i), l.spd);
    }
    EXPECT_EQ(Snd.PresLvlX, 4);
    EXPECT_EQ(Snd.WindLvlBase, 4);
    EXPECT_EQ(Snd.HT.ubound(), 0);
    EXPECT_EQ(Snd.SndYear, 2011);
    EXPECT_EQ(Snd.SndMonth, 6);
    EXPECT_EQ(Snd.SndDay, 14);
    EXPECT_EQ(Snd.SndHour, 6);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-06-14 06:00:00");
    EXPECT_EQ(Snd.DataForm_s, "FCST");
    EXPECT_EQ(Load.FileFormat, "RAW");
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    // The decoded text: the place line, then every line after the two it reads itself.
    const std::string r = Retrieve();
    EXPECT_EQ(r.substr(0, 29), "\rSounding for location: KDEN\r");
    EXPECT_EQ(r.find("elevation"), std::string::npos);
    EXPECT_EQ(r.substr(r.size() - 2), "\r\n");
}

TEST_F(WebModelDecodersTest, ForecastTextYearsAndElevations) {
    struct Case {
        std::string year, elevation;
        int16_t wantYear;
        float wantElev;
    };
    for (const Case& c : {Case{"11", " elevation: 123 m", 2011, 123}, Case{"95", " elevation: 123 m", 1995, 123},
                          Case{"40", " elevation: 123 m", 2040, 123}, Case{"2019", " no height here", 2019, 130}}) {
        SCOPED_TRACE(c.year + c.elevation);
        Decode(LoadFCST, ForecastFile({Time(c.year, "14", {Row(1000, 130, 20, 15, 180, 5), Row(900, 1000, 15, 10, 190, 6)})},
                                      c.elevation));
        EXPECT_EQ(Snd.SndYear, c.wantYear);
        EXPECT_EQ(Snd.ElevM, c.wantElev);
        EXPECT_EQ(Snd.HGT(2), 870);
    }
    // A year too long for its field: the levels load without a date.
    Snd.SndYear = 0;
    Snd.DataForm_s.clear();
    Decode(LoadFCST, ForecastFile({Time("88888888811", "14", {Row(1000, 130, 20, 15, 180, 5), Row(900, 1000, 15, 10, 190, 6)})}));
    EXPECT_EQ(Snd.DataForm_s, "FCST");
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.SndYear, 0);
    EXPECT_EQ(Snd.SoundingDTG2, "");
}

// The first data line fixes the columns of every later line, whatever that line's own layout.
TEST_F(WebModelDecodersTest, ForecastColumnsComeFromTheFirstDataLine) {
    // The pressure's point in column 9: later pressures are read from columns 5-10.
    std::vector<std::string> rows = {"  " + Row(1000, 130, 20, 15, 180, 5), "  " + Row(900, 1000, 15, 10, 190, 6)};
    rows[1].replace(4, 6, "   850");  // no decimal point of its own
    Decode(LoadFCST, ForecastFile({Time("19", "14", rows)}));
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 850);
    EXPECT_FLOAT_EQ(Snd.TMP(2), 15);

    // Exactly two decimal points in the first data line: no line gives a level.
    Decode(LoadFCST, ForecastFile({Time("19", "14", {"  1000.0   130.0  20  15  180  5", "   900.0  1000.0  15  10  190  6"})}));
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

// A fault before the table is counted leaves nothing decoded, not the counts of the sounding
// read before over emptied arrays.
TEST_F(WebModelDecodersTest, ForecastFaultLeavesNoLevels) {
    for (const std::string& file :
         {ForecastFile({Time("19", "14", {"  1000.0   130.0  20.0  15  180  5", Row(900, 1000, 15, 10, 190, 6)})}),
          ForecastFile({Time("19", "14", {Row(1000, 130, 20, 15, 180, 5)})}, " elevation: 123")}) {
        Snd.PresLvl = 5;
        Snd.WindLvl = 5;
        Snd.DataForm_s = "BUFKIT";
        Decode(LoadFCST, file);
        EXPECT_EQ(Snd.PresLvl, 0);
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_EQ(Snd.DataForm_s, "BUFKIT");
    }
}

// File > Open of a file of two forecast times, the second chosen: read from the line after its
// title, the first time's levels untouched; the height box kept for the report in a timer run.
TEST_F(WebModelDecodersTest, ForecastTextListedAndSecondTimeChosen) {
    std::vector<std::string> first = {Row(1000, 130, 20, 15, 180, 5), Row(900, 1000, 15, 10, 190, 6)};
    std::vector<std::string> second = {Row(990, 200, 22, 16, 90, 4), Row(980, 200, 21, 15, 95, 4),
                                       Row(900, 900, 17, 11, 100, 7)};
    for (int k = 0; k < 30; ++k) second.push_back("");
    const std::string path = dir.write("fcst.txt", ForecastFile({Time("19", "14", first), Time("19", "15", second)}));
    Modes.TimerActive = -1;
    prompts.answerFiles({path});
    selector.soundings.push_back({2, false});
    VeltLoad();
    Modes.TimerActive = 0;
    ASSERT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Snd.DataForm_s, "FCST");
    EXPECT_EQ(DecoderWarnings.Texts,
              std::vector<std::string>{"Height problem . . . Level # 2 is vertically inconsistent and will be skipped."});
    EXPECT_EQ(Words.ErrorFlag, 0);
    // The title line was read by the listing: the listing line stands, with its date, and the
    // position comes from the title line.
    EXPECT_EQ(Snd.VELTINFO, "KDEN,   DTG: 2019-06-15 06:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-06-15 06:00:00");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.87);
    EXPECT_EQ(Snd.LonHem, "W");
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 990);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 900);
    EXPECT_EQ(Snd.HGT(2), 700);
    EXPECT_EQ(Snd.ElevM, 200);  // the place line's elevation is not part of a later time
    EXPECT_EQ(Retrieve().substr(0, 23), " YR: 19 MON: 6 DAY: 15 ");

    // Stepping back to the first time of the listed file.
    Index.SoundingNum = 1;
    Snd.VELTINFO = Index.SoundingList(1);
    ASSERT_TRUE(ReadChosenSounding());
    EXPECT_EQ(Snd.DataForm_s, "FCST");
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000);
    EXPECT_EQ(Snd.HGT(2), 870);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-06-14 06:00:00");
}

// ---- NOAA READY texts -------------------------------------------------------------------

// A READY row: as the forecast rows, with a wider temperature and dew point.
std::string ReadyRow(double p, double h, double t, double td, double dir, double spd) {
    char b[80];
    std::snprintf(b, sizeof b, "%8.1f%8.1f%7.2f%8.2f%7.1f%7.1f", p, h, t, td, dir, spd);
    return b;
}

TEST_F(WebModelDecodersTest, NoaaReadyText) {
    const std::string file = Join({" NOAA Air Resources Laboratory", "DATE/TIME:230615 1230 LAT.:  40.50  LON.: -105.25", " (model GFS)",
                                   " PRESS HGT(MSL) TEMP  DEW PT  WND DIR  WND SPD", " HPA       M      C      C      DEG      M/S",
                                   " E = Estimated Surface Height", ReadyRow(850, 1500, 20.04, 10.06, 180, 5),
                                   ReadyRow(850, 1600, 19.96, -999, 190, 10), ReadyRow(700, 3100, 5.75, -5.25, 0, 0),
                                   ReadyRow(0, 0, 0, 0, 0, 0), ReadyRow(500, 5800, -10, -20, 270, 20)});
    Hand("ready.txt", file);
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "NOAAREADY");
    EXPECT_EQ(Snd.VELTINFO, "DATE/TIME:230615 1230 at LAT.:  40.50  LON.: -105.25");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-15 12:30:00");
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.LatDMS, MinSec(1, 40.5));
    EXPECT_EQ(Snd.LonDMS, MinSec(2, 105.25));
    EXPECT_EQ(Snd.ElevM, 1500);
    ASSERT_EQ(Snd.PresLvl, 3);  // the repeated pressure kept, the zero pressure ends the table
    const std::vector<float> tmp = {20.0f, 20.0f, 5.8f}, dpt = {10.1f, 999.9f, -5.3f};
    for (long i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(Snd.TMP(i), tmp[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_FLOAT_EQ(Snd.DPT(i), dpt[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_EQ(Snd.HGT(2), 100);
    EXPECT_EQ(Snd.DIR(3), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 19);
    EXPECT_FALSE(std::filesystem::exists(Paths.DriveUser + "retrieve.dat"));
}

// The date-time and the position on lines of their own: the information line is the
// date-time line, and the position still comes from its own line.
TEST_F(WebModelDecodersTest, NoaaReadyDateAndPositionOnSeparateLines) {
    const std::string file = Join({" NOAA Air Resources Laboratory", "DATE/TIME:230615 1230", " LAT.:  40.50  LON.: -105.25",
                                   " PRESS HGT(MSL) TEMP  DEW PT  WND DIR  WND SPD", " HPA       M      C      C      DEG      M/S",
                                   " E = Estimated Surface Height", ReadyRow(850, 1500, 20.04, 10.06, 180, 5),
                                   ReadyRow(700, 3100, 5.75, -5.25, 0, 0)});
    Hand("ready_split.txt", file);
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "NOAAREADY");
    EXPECT_EQ(Snd.VELTINFO, "DATE/TIME:230615 1230");
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 40.5);
    EXPECT_EQ(Snd.PresLvl, 2);
}

// ---- TwisterData ---------------------------------------------------------------------------

const std::string kTwisterTitle = "NAM Text Sounding | 12 UTC Sun 15 Mar 2024 | Lat: 40.00 | Lon: -105.00|";

std::string TwisterRow(const std::string& p, const std::string& h, const std::string& dir) {
    return p + "\t" + h + "\t20.0\t15.0\t70\t10\t" + dir + "\t25\t";
}

std::string TwisterFile(const std::vector<std::string>& rows, const std::string& title = kTwisterTitle) {
    std::vector<std::string> lines = {title, "PRES\tHGHT\tTEMP\tDWPT\tRELH\tMIXR\tDRCT\tSKNT\t"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return Join(lines);
}

TEST_F(WebModelDecodersTest, TwisterDataPage) {
    // A second table after the empty line is not read.
    const std::string file = TwisterFile({TwisterRow("1000.0", "150", "0.4"), TwisterRow("850.0", "1500", "0"),
                                          TwisterRow("700.0", "3100", "271.6"), "", "PRES\tHGHT",
                                          TwisterRow("500.0", "5600", "250")});
    Hand("twister.txt", file);
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "TwisterData");
    EXPECT_EQ(Snd.VELTINFO, "NAM Text Sounding DTG: 2024-03-15 12:00:00");
    EXPECT_EQ(Snd.SoundingDTG, "2024-03-15 12:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2024-03-15 12:00:00");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 40.0);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 105.0);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.ElevM, 150);
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.PresLvlX, 3);
    const std::vector<int> dir = {360, 360, 272};
    const std::vector<double> hgt = {0, 1350, 2950};
    for (long i = 1; i <= 3; ++i) {
        EXPECT_EQ(Snd.DIR(i), dir[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(Snd.HGT(i), hgt[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_FLOAT_EQ(Snd.SPD(i), 25) << i;
    }
    EXPECT_FLOAT_EQ(Snd.PRS(3), 700);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 15);
    EXPECT_EQ(Retrieve(), file);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
}

TEST_F(WebModelDecodersTest, TwisterDataLimitsAndBadPages) {
    std::vector<std::string> hundred;
    for (int k = 0; k < 100; ++k) hundred.push_back(TwisterRow(std::to_string(1000 - 5 * k), std::to_string(100 + 50 * k), "90"));
    std::vector<std::string> more = hundred;
    more.push_back(TwisterRow("400", "9000", "90"));
    struct Case {
        std::string name, file;
        int16_t levels;
    };
    for (const Case& c : {Case{"100 rows", TwisterFile(hundred), 100}, Case{"101 rows", TwisterFile(more), 0},
                          Case{"seven tabs", TwisterFile({"1000\t150\t20\t15\t70\t10\t90\t25"}), 0},
                          Case{"no UTC", TwisterFile({TwisterRow("1000", "150", "90")}, "NAM Text Sounding | 12 Z | Lat: 40 | Lon: -105|"), 0},
                          Case{"two bars", TwisterFile({TwisterRow("1000", "150", "90")}, "NAM Text Sounding | 12 UTC Sun 15 Mar 2024 Lat: 40 | Lon: -105"), 0},
                          Case{"not a number", TwisterFile({TwisterRow("1000", "1 50", "90")}), 0}}) {
        SCOPED_TRACE(c.name);
        Snd.PresLvl = Snd.WindLvl = 7;
        Decode(LoadTwisterData, c.file);
        EXPECT_EQ(Snd.PresLvl, c.levels);
        EXPECT_EQ(Snd.WindLvl, c.levels);
    }
}

// ---- Meteociel --------------------------------------------------------------------------------

std::string MeteocielFile(const std::string& runLine, const std::vector<std::string>& rows, const std::string& after) {
    std::vector<std::string> lines = {runLine, "Sondage\tGFS 12Z Paris", "Altitude Pression Temp Tw Tv Td Hum Vent"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back(after);
    lines.push_back("Fin");
    return Join(lines);
}

const std::vector<std::string> kMeteocielRows = {"12000 m 200 hPa -55.0 C -56.0 C -57.0 C -70.0 C 5 % 270 / 36 km/h",
                                                 "1500 m 850 hPa 10.0 C 9.0 C 8.0 C 12.0 C 80 % 0 / 18 km/h",
                                                 "150 m (Sol) 1000 hPa 20.0 C 17.0 C 18.5 C 15.0 C 80 % 180 / 10 km/h"};

TEST_F(WebModelDecodersTest, MeteocielPagesOfBothKinds) {
    struct Case {
        std::string name, runLine, after;
    };
    for (const Case& c : {Case{"forecast", "Station Run 12Z", "Niveaux"}, Case{"analysis", "Station Paris", ""}}) {
        SCOPED_TRACE(c.name);
        Hand("meteociel.txt", MeteocielFile(c.runLine, kMeteocielRows, c.after));
        DataFinders();
        EXPECT_EQ(Snd.DataForm_s, "Meteociel");
        EXPECT_EQ(Snd.VELTINFO, "GFS 12Z Paris");
        EXPECT_EQ(Snd.ElevM, 150);
        ASSERT_EQ(Snd.PresLvl, 3);
        ASSERT_EQ(Snd.WindLvl, 3);
        struct Level {
            float prs, tmp, dpt;
            int dir;
            float spd;
            double hgt;
        };
        const std::vector<Level> want = {{1000, 20, 15, 180, 10 * 0.539593f, 0},
                                         {850, 10, 10, 360, 18 * 0.539593f, 1350},
                                         {200, -55, -70, 270, 19.425348f, 11850}};
        for (long i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            const Level& l = want[static_cast<std::size_t>(i - 1)];
            EXPECT_FLOAT_EQ(Snd.PRS(i), l.prs);
            EXPECT_FLOAT_EQ(Snd.TMP(i), l.tmp);
            EXPECT_FLOAT_EQ(Snd.DPT(i), l.dpt);
            EXPECT_EQ(Snd.DIR(i), l.dir);
            EXPECT_FLOAT_EQ(Snd.SPD(i), l.spd);
            EXPECT_EQ(Snd.HGT(i), l.hgt);
        }
        EXPECT_EQ(Snd.PresLvlX, 3);
    }
}

TEST_F(WebModelDecodersTest, MeteocielPagesWithoutUsableLevels) {
    std::vector<std::string> noDirection = kMeteocielRows;
    noDirection[0] = "12000 m 200 hPa -55.0 C -56.0 C -57.0 C -70.0 C 5 % 36 km/h";
    // A field that does not convert in the second pass: the levels below it were never read.
    std::vector<std::string> badField = kMeteocielRows;
    badField[1] = "1500 m 850 hPa 1O.0 C 9.0 C 8.0 C 12.0 C 80 % 0 / 18 km/h";
    struct Case {
        std::string name;
        std::vector<std::string> rows;
        std::vector<std::string> titles;
    };
    for (const Case& c : {Case{"no direction", noDirection, {"Data problem"}}, Case{"bad field", badField, {}},
                          Case{"one level", {kMeteocielRows[2]}, {}}}) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        if (!c.titles.empty()) prompts.answer(1);
        Snd.VELTNAME = "METEOCIEL.TXT";
        Decode(LoadMeteociel, MeteocielFile("Station Run 12Z", c.rows, "Niveaux"));
        EXPECT_EQ(Titles(), c.titles);
        if (!c.titles.empty()) {
            EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Data does not contain Wind Direction values."});
        }
        EXPECT_EQ(Snd.PresLvl, 0);
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_EQ(Snd.VELTINFO, "METEOCIEL.TXT");
    }
}

// ---- Wxcaster ----------------------------------------------------------------------------

// A row: its 15-character label, then the columns of hours 36, 126 and 6.
std::string WxRow(const std::string& label, const std::string& h36, const std::string& h126, const std::string& h6) {
    char b[80];
    std::snprintf(b, sizeof b, "%-15s%7s%7s%7s", label.c_str(), h36.c_str(), h126.c_str(), h6.c_str());
    return b;
}

std::vector<std::string> WxBlock(const std::string& p, const std::string& gph, const std::string& t, const std::string& td) {
    return {WxRow(p + "mb GPH (m):", "1", "1", gph), WxRow(p + "mb TMP (C):", "1", "1", t), WxRow(p + "mb DPT (C):", "1", "1", td),
            WxRow(p + "mb RH (%):", "1", "1", "50"), WxRow(p + "mb DIR:", "1", "1", "0"), WxRow(p + "mb SPD (kt):", "1", "1", "30")};
}

std::string WxcasterFile(const std::string& stationLine) {
    std::vector<std::string> lines = {stationLine, "GFS Model Run: 18Z Mar 15, 2024", "Forecast table",
                                      WxRow("Fcst Time", "36hr", "126hr", "6hr"), WxRow("SFC PRS", "1000.0", "1000.0", "840.0"),
                                      WxRow("2M AGL TMP", "1.0", "1.0", "50.0"), WxRow("2M AGL DPT", "1.0", "1.0", "55.0"),
                                      WxRow("10M AGL DIR", "1", "1", "0"), WxRow("10M AGL SPD", "1", "1", "12")};
    for (const auto& block : {WxBlock("1000", "120", "25.0", "20.0"), WxBlock("850", "1600", "15.0", "10.0"),
                              WxBlock("800", "2000", "12.0", "14.0"), WxBlock("700", "3100", "5.0", "-5.0")})
        lines.insert(lines.end(), block.begin(), block.end());
    return Join(lines);
}

// File > Open of a Wxcaster table, hour 6 chosen, whose column comes after those of hours 36
// and 126.
TEST_F(WebModelDecodersTest, WxcasterHourChosenThroughTheLoad) {
    const std::string file = WxcasterFile("Station ID: KDEN Lat: 39.874 Long: -104.666 Elev: 1656");
    prompts.answerFiles({dir.write("wxcaster.txt", file)});
    selector.soundings.push_back({3, false});
    VeltLoad();
    ASSERT_EQ(Index.NumVelts, 3);
    EXPECT_EQ(Snd.DataForm_s, "Wxcaster");
    EXPECT_EQ(Snd.StationID, "KDEN");
    EXPECT_EQ(Snd.ElevM, 1656);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.87);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.67);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2024-03-16 00:00:00");
    EXPECT_EQ(Snd.VELTINFO, "KDEN - GFS Model  6hr - DTG: 2024-03-16 00:00:00");
    // The 1000 and 850 mb blocks lie under the ground.
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    const std::vector<float> prs = {840, 800, 700}, tmp = {10, 12, 5}, dpt = {10, 12, -5};
    const std::vector<double> hgt = {0, 344, 1444};
    for (long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto at = static_cast<std::size_t>(i - 1);
        EXPECT_FLOAT_EQ(Snd.PRS(i), prs[at]);
        EXPECT_FLOAT_EQ(Snd.TMP(i), tmp[at]);
        EXPECT_FLOAT_EQ(Snd.DPT(i), dpt[at]);
        EXPECT_EQ(Snd.HGT(i), hgt[at]);
    }
    EXPECT_EQ(Snd.DIR(1), 360);  // the surface's 0 degrees with 12 kt is a north wind, as aloft
    EXPECT_FLOAT_EQ(Snd.SPD(1), 12);
    EXPECT_EQ(Snd.DIR(2), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 30);
    EXPECT_EQ(Retrieve(), file);
}

TEST_F(WebModelDecodersTest, WxcasterElevationFromTheStationList) {
    WriteStationList(dir);
    Snd.VELTINFO = "Station ID: OUN  -  GFS Model Run:      6hr  -  2024-03-16 00:00:00";
    Paths.DataFileName = "wxcaster.txt";
    Decode(LoadWxcaster, WxcasterFile("Station ID: OUN Lat: 35.2 Long: -97.4"));
    EXPECT_EQ(Snd.ElevM, 357);
    EXPECT_EQ(Snd.PresLvl, 3);

    // An unlisted station: the user is told to add it; nothing is loaded.
    Snd.VELTINFO = "Station ID: KXYZ  -  GFS Model Run:      6hr  -  2024-03-16 00:00:00";
    prompts.answer(1);
    Decode(LoadWxcaster, WxcasterFile("Station ID: KXYZ Lat: 35.2 Long: -97.4"));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Wxcaster Elevation data missing"});
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{
                                      "The data file does not contain station Elevation.  Therefore, you must add  KXYZ  to "
                                      "the VELT.STN station locator file.\r\n\r\nUse VELT's  EDIT Menu, 'Edit Station Locator "
                                      "File' option."});
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Paths.DataFileName, "");
}

// ---- NCAR/4DWX virtual soundings ----------------------------------------------------------

// A data row: height, temperature, humidity (%), speed (m/s), direction, pressure.
std::string VirtualRow(double h, double t, double rh, double spd, double dir, double p) {
    char b[80];
    std::snprintf(b, sizeof b, "%7.1f %7.1f %6.1f %6.1f %6.1f %7.1f", h, t, rh, spd, dir, p);
    return b;
}

std::vector<std::string> VirtualSounding(const std::string& hour, const std::vector<std::string>& rows) {
    std::vector<std::string> lines = {"2024-03-15_" + hour + "Z i,j=  10  20 lat,long= 40.020,-105.250 ", "SFALT, SFPRS,",
                                      " 1650  830.0", "   HGT    TEMP     RH    SPD    DIR    PRES"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("");
    return lines;
}

TEST_F(WebModelDecodersTest, VirtualSoundingsListedAndChosen) {
    std::vector<std::string> lines = VirtualSounding("12", {VirtualRow(10, 20, 50, 5, 180, 830), VirtualRow(0, 19, 50, 5, 180, 829),
                                                            VirtualRow(500, 15, 105, 10, 0, 780), VirtualRow(1500.4, 5, 50, 0, 270, 700)});
    const std::vector<std::string> second = VirtualSounding("13", {VirtualRow(10, 21, 40, 4, 90, 831), VirtualRow(600, 16, 40, 8, 100, 770)});
    lines.insert(lines.end(), second.begin(), second.end());
    Hand("virtual.txt", Join(lines));
    struct Case {
        long chosen;
        std::string info;
        std::vector<float> prs;
        std::vector<double> hgt;
        std::vector<std::string> titles;
    };
    for (const Case& c : {Case{1, "2024-03-15_12Z // Lat: 40.02N  Lon: 105.25W", {830, 780, 700}, {0, 500, 1500}, {"Height problem . . ."}},
                          Case{2, "2024-03-15_13Z // Lat: 40.02N  Lon: 105.25W", {831, 770}, {0, 600}, {}}}) {
        SCOPED_TRACE(c.chosen);
        prompts.clear();
        if (!c.titles.empty()) prompts.answer(1);
        selector.soundings.push_back({c.chosen, false});
        DataFinders();
        EXPECT_EQ(Index.NumVelts, 2);
        EXPECT_EQ(Snd.DataForm_s, "NCAR/4DWX Virtual Sounding");
        EXPECT_EQ(Titles(), c.titles);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2024-03-15 1" + std::to_string(c.chosen + 1) + ":00:00");
        EXPECT_EQ(Snd.ElevM, 1650);
        ASSERT_EQ(Snd.PresLvl, static_cast<int16_t>(c.prs.size()));
        ASSERT_EQ(Snd.WindLvl, Snd.PresLvl);
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            EXPECT_FLOAT_EQ(Snd.PRS(i), c.prs[static_cast<std::size_t>(i - 1)]) << i;
            EXPECT_EQ(Snd.HGT(i), c.hgt[static_cast<std::size_t>(i - 1)]) << i;
        }
        EXPECT_EQ(Snd.CSVLevelSource, 2);
    }
    // The first sounding's level 2: 105 % taken as 100 % (the dew point is the temperature),
    // 10 m/s as 19 kt, direction 0 as 360; a calm keeps its direction.
    selector.soundings.push_back({1, false});
    prompts.clear();
    prompts.answer(1);
    DataFinders();
    EXPECT_FLOAT_EQ(Snd.DPT(2), 15.0f);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 19);
    EXPECT_EQ(Snd.DIR(2), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(3), 0);
    EXPECT_EQ(Snd.DIR(3), 270);
    EXPECT_EQ(Retrieve().substr(0, 15), "2024-03-15_12Z ");

    // Another sounding of the listed file, as the load steps to it.
    Index.SoundingNum = 2;
    Snd.VELTINFO = Index.SoundingList(2);
    ASSERT_TRUE(ReadChosenSounding());
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 831);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2024-03-15 13:00:00");
}

// Two soundings with no blank line between them: each is read as its own, the next one's
// header ends the first.
TEST_F(WebModelDecodersTest, VirtualSoundingsWithoutABlankLineBetween) {
    std::vector<std::string> lines = VirtualSounding("12", {VirtualRow(10, 20, 50, 5, 180, 830), VirtualRow(500, 15, 50, 10, 200, 780)});
    lines.pop_back();
    const std::vector<std::string> second = VirtualSounding("13", {VirtualRow(10, 21, 40, 4, 90, 831), VirtualRow(600, 16, 40, 8, 100, 770)});
    lines.insert(lines.end(), second.begin(), second.end());
    Hand("virtual.txt", Join(lines));
    struct Case {
        long chosen;
        std::vector<float> prs;
        std::vector<double> hgt;
    };
    for (const Case& c : {Case{1, {830, 780}, {0, 500}}, Case{2, {831, 770}, {0, 600}}}) {
        SCOPED_TRACE(c.chosen);
        prompts.clear();
        selector.soundings.push_back({c.chosen, false});
        DataFinders();
        EXPECT_EQ(Index.NumVelts, 2);
        EXPECT_EQ(Titles(), std::vector<std::string>{});
        const std::string hour = c.chosen == 1 ? "12" : "13";
        EXPECT_EQ(Snd.VELTINFO, "2024-03-15_" + hour + "Z // Lat: 40.02N  Lon: 105.25W");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2024-03-15 " + hour + ":00:00");
        ASSERT_EQ(Snd.PresLvl, static_cast<int16_t>(c.prs.size()));
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            EXPECT_FLOAT_EQ(Snd.PRS(i), c.prs[static_cast<std::size_t>(i - 1)]) << i;
            EXPECT_EQ(Snd.HGT(i), c.hgt[static_cast<std::size_t>(i - 1)]) << i;
        }
        // The kept text is the chosen sounding's alone.
        const std::string kept = Retrieve();
        EXPECT_EQ(kept.substr(0, 15), "2024-03-15_" + hour + "Z ");
        EXPECT_EQ(kept.find("lat,long=", kept.find("lat,long=") + 1), std::string::npos) << kept;
    }
}

TEST_F(WebModelDecodersTest, VirtualSoundingFaultLeavesNoLevels) {
    // A height that is no number.
    std::string bad = VirtualRow(500, 15, 50, 5, 90, 780);
    bad.replace(0, 7, "  5x0.0");
    const std::vector<std::string> lines = VirtualSounding("12", {VirtualRow(10, 20, 50, 5, 180, 830), bad});
    Snd.PresLvl = Snd.WindLvl = 9;
    Decode(LoadNCAR4DWX, Join(lines));
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

// ---- ECMWF wind tables ---------------------------------------------------------------------

std::string EcmwfFile(const std::string& columns) {
    return Join({"ECMWF Deterministic FOR: KDEN LAT= 39.87 LON= -104.67 ELE= 2000", "winds (deg/kt)", "",
                 "PRESS          " + columns, "Tue 12Z 05 Jun  27045 99999 00010      ",
                 "Tue 18Z 05 Jun  27045       00010 18020"});
}

TEST_F(WebModelDecodersTest, EcmwfWindTable) {
    Hand("ecmwf.txt", EcmwfFile("   SFC  1000   925   850"));
    selector.soundings.push_back({1, false});
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "ECMWF Winds");
    ASSERT_EQ(Index.NumVelts, 2);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string dtg = "DTG: " + std::to_string(local.tm_year + 1900) + "-06-05 12:00:00";
    EXPECT_EQ(Snd.SoundingDTG2, dtg);
    EXPECT_EQ(Snd.VELTINFO, "ECMWF for KDEN / Tue 12Z 05 Jun / " + dtg);
    EXPECT_EQ(Snd.ElevF, 2000);
    EXPECT_EQ(Snd.ElevM, 610);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.87);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.PresLvl, 0);
    // The surface lies near 942 hPa: the 1000 hPa column is under the ground; the 850 hPa cell
    // of this row is empty.
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.DIR(1), 270);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 45);
    EXPECT_EQ(Snd.HGT(2), vb::RoundEven(GPM(925, 0)) - 610);
    EXPECT_EQ(Snd.DIR(2), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 10);
    // Every line up to the chosen row, each ended by a line feed.
    EXPECT_EQ(Retrieve(), "ECMWF Deterministic FOR: KDEN LAT= 39.87 LON= -104.67 ELE= 2000\nwinds (deg/kt)\n\n"
                          "PRESS             SFC  1000   925   850\nTue 12Z 05 Jun  27045 99999 00010      \n\r\n");

    // The second row, chosen again through the reader, has the 850 hPa level too.
    Index.SoundingNum = 2;
    ASSERT_NE(FindReader("ECMWF Winds"), nullptr);
    (*FindReader("ECMWF Winds"))();
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.DIR(3), 180);
    EXPECT_FLOAT_EQ(Snd.SPD(3), 20);
    EXPECT_EQ(Snd.HGT(3), vb::RoundEven(GPM(850, 0)) - 610);

    // A pressure column that is no number, and a key that names no row: no winds, not the
    // count of the columns over empty levels.
    for (const auto& [columns, key] : {std::pair<std::string, std::string>{"   SFC  1000   9x5   850", "Tue 12Z 05 Jun"},
                                       {"   SFC  1000   925   850", "Wed 00Z 06 Jun"}}) {
        SCOPED_TRACE(key);
        Load.c_s = key;
        Decode(LoadECMWFwind, EcmwfFile(columns));
        EXPECT_EQ(Snd.WindLvl, 0);
    }
    EXPECT_EQ(Snd.VELTINFO, "ECMWF for KDEN / Wed 00Z 06 Jun");
}

// ---- Tephis --------------------------------------------------------------------------------

TEST_F(WebModelDecodersTest, TephisHourGatheredIntoLevels) {
    const std::string file = Join({"GEM,regional,model,run,2020061512,lat=45.50,lon=-73.60,end", "header two", "header three",
                                   "TT,1000,48,10.0", "ES,850,48,5.0", "TT,850,48,10.0", "GZ,1000,48,120.0", "GZ,850,48,152.3",
                                   "UV,850,48,20", "WD,850,48,0", "TT,700,3,1.0", "ES,1000,48,2.0", "XX,500,48,1.0"});
    Hand("tephis.csv", file);
    Paths.DriveD = dir.path() + "/";
    selector.soundings.push_back({17, false});
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "Tephis");
    EXPECT_EQ(Snd.VELTINFO, "GEM regional forecast:48 hours");
    // 1000 hPa gives no wind: only 850 hPa has one.
    ASSERT_EQ(Snd.PresLvl, 2);
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 850);
    // 1200 m and 1523 m: the station at the lowest, the heights above it.
    EXPECT_FLOAT_EQ(Snd.ElevM, 1200);
    EXPECT_EQ(Snd.HGT(1), 323);
    // The depression before its temperature still gives temperature less depression.
    EXPECT_FLOAT_EQ(Snd.DPT(1), 8.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 5.0f);
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 20);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 45.5);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.LatLonFormat, "dec");
    EXPECT_EQ(Load.FileFormat, "OTHER");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2020-06-17 12:00:00");
    EXPECT_EQ(Retrieve(), "GEM,regional,model,run,2020061512,lat=45.50,lon=-73.60,end\rheader two\rheader three\r"
                          "TT,1000,48,10.0\rES,850,48,5.0\rTT,850,48,10.0\rGZ,1000,48,120.0\rGZ,850,48,152.3\r"
                          "UV,850,48,20\rWD,850,48,0\rES,1000,48,2.0\r\r\n");

    // A run year written with an exponent, too large for a whole number: no date.
    Hand("tephis.csv", Join({"GEM,regional,model,run,48E8061512,lat=45.50,lon=-73.60,end", "header two", "header three",
                             "TT,1000,48,10.0"}));
    Snd.SoundingDTG2.clear();
    selector.soundings.push_back({17, false});
    DataFinders();
    EXPECT_EQ(Snd.PresLvl, 1);
    EXPECT_EQ(Snd.SoundingDTG2, "");
}

}  // namespace
}  // namespace velt::test
