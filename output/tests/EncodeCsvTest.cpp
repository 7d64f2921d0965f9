/*
 * Checks the text of the CSV writer character by character, then the file naming and the batch
 * export built around it. Most tests fill the global Snd through Sounding, change the fields they
 * are about, and call Encode, which returns the header and the data lines separately. Sounding has
 * to come first, since it clears the old data and sets its own information line, position and
 * level source. The fixture resets several globals but not Snd, Sys, Paths or Export, so tests
 * that use those set them up or restore them themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"

namespace velt {
namespace {

// One level as the tests list it. A temperature of -999 or a direction of 0 makes the writer treat
// that part of the level as missing.
struct Level {
    float p, t, td;
    int16_t dir;
    float spd;
    double hgt;  // metres above ground
};

// A sounding of its own levels only (written with level source 2).
void Sounding(const std::vector<Level>& levels) {
    // The fixture does not reset Snd, so user columns, scalars or ozone of an earlier test have to
    // go here; otherwise they would add lines and columns to the expected text.
    ClearData();
    const long n = static_cast<long>(levels.size());
    Snd.PresLvl = Snd.WindLvl = static_cast<int16_t>(n);
    Snd.PRS.redim(n);
    Snd.TMP.redim(n);
    Snd.DPT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.HGT.redim(n);
    for (long i = 1; i <= n; ++i) {
        // The sounding's arrays count from 1 and the vector from 0.
        const Level& l = levels[static_cast<std::size_t>(i - 1)];
        Snd.PRS(i) = l.p;
        Snd.TMP(i) = l.t;
        Snd.DPT(i) = l.td;
        Snd.DIR(i) = l.dir;
        Snd.SPD(i) = l.spd;
        Snd.HGT(i) = l.hgt;
    }
    Snd.VELTINFO = "72357 OUN Norman";
    Snd.LatDM = 35.18;
    Snd.LatHem = "N";
    Snd.LonDM = 97.44;
    Snd.LonHem = "W";
    // The writer adds this elevation to the heights above ground: 0 is written as 357 and 1500 as
    // 1857.
    Snd.ElevM = 357;
    Snd.CSVLevelSource = 2;
}

// Splits at each terminator and leaves it out. Text after the last terminator is dropped, so a
// test that cares about a trailing rest must check the length as well. The terminator must not be
// empty, or the search would never advance.
std::vector<std::string> Lines(const std::string& text, const std::string& end) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(end, from);
        if (at == std::string::npos) break;
        out.push_back(text.substr(from, at - from));
        from = at + end.size();
    }
    return out;
}

// The two parts are kept apart because their lines end differently: CR and LF in the header, a
// lone CR in the data.
struct Written {
    std::string header, data;
};
// One writer object produces the header and then the data, in the order in which they stand in a
// file. The two information texts are optional; the header has no INFO lines to compare unless a
// test passes them.
Written Encode(const std::string& info1 = {}, const std::string& info2 = {}) {
    EncodeCSV writer;
    Written w;
    writer.EncodeCSVheader(w.header, info1, info2, "", "");
    writer.EncodeCSVdata(w.data, "", "");
    return w;
}

// Finds the first header line that starts with the key. Leading blanks count, so " PRES" matches
// only the column line without extra blanks. A line that is absent gives "(none)", which lets a
// test expect its absence.
std::string HeaderLine(const Written& w, const std::string& key) {
    for (const std::string& l : Lines(w.header, "\r\n"))
        if (l.rfind(key, 0) == 0) return l;
    return "(none)";
}

// Resets the modes, settings and pending flags that could change what is written. Snd is left to
// Sounding.
class EncodeCsvTest : public ::testing::Test {
protected:
    void SetUp() override {
        Words = {};
        Modes = {};
        Encoders = {};
        Pgm = {};
        System = {};
    }
};

TEST_F(EncodeCsvTest, HeaderLinesHaveTheirKeyColumnsAndEndWithCrLf) {
    // The half in 1000.5 gives the whole pressure column one decimal, so 850 is written as 850.0.
    Sounding({{1000.5f, 20, 10, 180, 10, 0}, {850, 10, 5, 200, 20, 1500}});
    Snd.WMO_s = "72357";
    Snd.StationID = "OUN";
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
    const Written w = Encode("first line", "second");
    const std::vector<std::string> header = Lines(w.header, "\r\n");
    const std::vector<std::string> expected = {
        "VELT/CSV,  72357 OUN Norman",
        "INFO:1,    first line",
        "INFO:2,    second",
        "DTG,       2011-05-22 12:00:00",
        "LAT,         35.18, N",
        "LON,         97.44, W",
        "ELEV,          357, m",
        "WMO,         72357",
        "ICAO,          OUN",
        "MOISTURE,       TD",
        "WIND,          kts",
        "GPM,           MSL",
        "MISSING,      -999",
        "VELT/DATA",
        // One decimal in the pressures: two blanks before the titles.
        "   PRES,   TEMP,     TD,  WIND, SPEED,     GPM",
    };
    EXPECT_EQ(header, expected);
    // Lines drops whatever follows the last CR LF, so the comparison above would not notice it.
    // The total length, with two characters for each line end, shows that nothing follows the
    // column line.
    EXPECT_EQ(w.header.size(), [&] {
        std::size_t n = 0;
        for (const std::string& l : expected) n += l.size() + 2;
        return n;
    }());
    // Each data line ends with a lone CR; every value stands under its title.
    EXPECT_EQ(w.data,
              " 1000.5,   20.0,   10.0,   180,  10.0,     357\r"
              "  850.0,   10.0,    5.0,   200,  20.0,    1857\r");
    // A line feed would mark a header line, so none may appear among the data.
    EXPECT_EQ(w.data.find('\n'), std::string::npos);
}

TEST_F(EncodeCsvTest, PressureDecimalsChooseTheLayoutAndTheColumnPrefix) {
    struct Case {
        float p2;
        const char* prefix;
        const char* firstPressure;
    };
    // The second pressure needs 0, 1, 2 or 3 decimals, and the first, a whole 1000, must follow
    // it. The prefix grows by the point and the decimals: " 1000.00" has eight characters, as has
    // " PRES" with three more blanks. The fractions are exact in binary, so no rounding adds
    // digits.
    for (const Case c : {Case{850, "", " 1000"}, Case{850.5f, "  ", " 1000.0"}, Case{850.25f, "   ", " 1000.00"},
                         Case{850.125f, "    ", " 1000.000"}}) {
        SCOPED_TRACE(c.p2);
        Sounding({{1000, 20, 10, 180, 10, 0}, {c.p2, 10, 5, 200, 20, 1500}});
        const Written w = Encode();
        EXPECT_EQ(HeaderLine(w, c.prefix + std::string(" PRES")), c.prefix + std::string(" PRES,   TEMP,     TD,  WIND, SPEED,     GPM"));
        EXPECT_EQ(w.data.substr(0, w.data.find(',')), c.firstPressure);
    }
}

TEST_F(EncodeCsvTest, TheDtgLineNeedsTheFullDateAndTime) {
    // A full text has 24 characters, five for "DTG: " and 19 for the date and time. These have 23,
    // 25 and none, and with each of them the line is left out rather than written in part.
    for (const char* dtg : {"DTG: 2011-05-22 12:00:0", "DTG: 2011-05-22 12:00:000", ""}) {
        SCOPED_TRACE(dtg);
        Sounding({{1000, 20, 10, 180, 10, 0}, {850, 10, 5, 200, 20, 1500}});
        Snd.SoundingDTG2 = dtg;
        EXPECT_EQ(HeaderLine(Encode(), "DTG"), "(none)");
    }
}

// The file's line is cleaned and its hemispheres repaired; the sounding written from keeps its
// own (a GSD file written after the CSV file of the same run shows "NORMAN/WESTHEIMER, OK").
// A coordinate without its hemisphere is one the sounding does not know: it has no line.
TEST_F(EncodeCsvTest, TheInformationLineIsCleanedAndBadHemispheresRepairedInTheFileOnly) {
    struct Case {
        const char* info;
        const char* cleaned;
    };
    // Commas become blanks, so that the line stays a single field after its key. The comma and two
    // blanks of the first case give three blanks, which stay, while the run of five in the second
    // shrinks to one.
    for (const Case c : {Case{"A,  B", "A   B"}, Case{"A     B", "A B"}, Case{"A,B,C", "A B C"}}) {
        SCOPED_TRACE(c.info);
        Sounding({{1000, 20, 10, 180, 10, 0}, {850, 10, 5, 200, 20, 1500}});
        Snd.VELTINFO = c.info;
        // An unknown letter is written as N, but an empty hemisphere drops the whole line, as the
        // LON check below shows.
        Snd.LatHem = "X";
        Snd.LonHem = "";
        const Written w = Encode();
        EXPECT_EQ(HeaderLine(w, "VELT/CSV"), std::string("VELT/CSV,  ") + c.cleaned);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        EXPECT_EQ(HeaderLine(w, "LAT"), "LAT,         35.18, N");
        EXPECT_EQ(HeaderLine(w, "LON"), "(none)");
        EXPECT_EQ(Snd.LatHem, "X");
        EXPECT_EQ(Snd.LonHem, "");
    }
}

TEST_F(EncodeCsvTest, LevelsAtTheSameWholeMetreAndLevelsWithoutDataAreLeftOut) {
    // 0.4 m and 0.6 m above a 357 m station: 357 and 358 (halves to even: 357.5 -> 358).
    Sounding({{1000, 20, 10, 180, 10, 0},
              {999, 19, 9, 180, 10, 0.4},      // same whole metre as the level before: left out
              {998, -999, 9, 0, 10, 20},       // neither temperature nor wind: left out
              {990, 18, 999.9f, 0, 12, 100},  // calm direction: wind written missing
              {980, 17, 8, 190, 11, 200.5}});
    const Written w = Encode();
    // The second level lies at 357.4 m, which rounds to the 357 already written. The fourth has
    // direction 0, so its speed of 12 is written missing too, while its dew point of 999.9 passes
    // unchanged. The last lies at 557.5 m and becomes 558.
    EXPECT_EQ(w.data,
              " 1000,   20.0,   10.0,   180,  10.0,     357\r"
              "  990,   18.0,  999.9,  -999,  -999,     457\r"
              "  980,   17.0,    8.0,   190,  11.0,     558\r");
}

TEST_F(EncodeCsvTest, UserColumnsKeepTheirLayoutAndLongNamesWidenTheirField) {
    Sounding({{1000, 20, 10, 180, 10, 0}, {850, 10, 5, 200, 20, 1500}});
    Snd.ExtraName(1) = "SeventeenCharName";  // 17 characters: 7 more blanks after each comma
    Snd.ExtraUnit(1) = "g/kg";
    Snd.ExtraFormat(1) = "0.00";
    Snd.ExtraName(2) = "Short";
    Snd.ExtraUnit(2) = "K";
    Snd.ExtraFormat(2) = "0";
    for (long c = 1; c <= 2; ++c) {
        Snd.ExtraData(c).redim(2);
        // The formats apply to real values only: 1.5 becomes 1.50 in the first column and 2 in the
        // second, while -999 stays without decimals in both.
        Snd.ExtraData(c)(1) = 1.5f;
        Snd.ExtraData(c)(2) = -999;
    }
    const Written w = Encode();
    EXPECT_EQ(HeaderLine(w, "EXTRA#1"), "EXTRA#1, SeventeenCharName, g/kg");
    EXPECT_EQ(HeaderLine(w, "EXTRA#2"), "EXTRA#2, Short, K");
    EXPECT_EQ(HeaderLine(w, " PRES"), " PRES,   TEMP,     TD,  WIND, SPEED,     GPM, SeventeenCharName, Short");
    // The extra blanks for the long name follow its column's comma, which moves the second
    // column's values to the right.
    EXPECT_EQ(w.data,
              " 1000,   20.0,   10.0,   180,  10.0,     357,     1.50," + std::string(7, ' ') + "        2\r"
              "  850,   10.0,    5.0,   200,  20.0,    1857,     -999," + std::string(7, ' ') + "     -999\r");
}

TEST_F(EncodeCsvTest, ScalarAndOptionalColumnLines) {
    Sounding({{1000, 20, 10, 180, 10, 0}, {850, 10, 5, 200, 20, 1500}});
    Snd.ScalarName(1) = "FlightLVL";
    Snd.Scalar(1) = 5000;
    Snd.ScalarUnit(1) = "Feet AGL";
    // -1 is the flag's true value and turns on both the OZONE header line and the column.
    Snd.OzoneFlag = -1;
    Snd.OzoneUnitName = "mPa";
    Snd.OZONE.redim(2);
    Snd.OZONE(1) = 1.234f;
    Snd.OZONE(2) = -999;
    const Written w = Encode();
    const std::string scalar = HeaderLine(w, "SCALAR#1");
    EXPECT_EQ(scalar, "SCALAR#1, FlightLVL, 5000,  Feet AGL");
    // Three commas make four fields: key, name, value and unit. The blank inside "Feet AGL" does
    // not split the unit.
    EXPECT_EQ(std::count(scalar.begin(), scalar.end(), ','), 3);
    EXPECT_EQ(HeaderLine(w, "OZONE"), "OZONE,         mPa");
    EXPECT_EQ(HeaderLine(w, " PRES"), " PRES,   TEMP,     TD,  WIND, SPEED,     GPM, OZONE");
    // Ozone is written with two decimals, so 1.234 becomes 1.23, and a missing value stays a plain
    // -999.
    EXPECT_EQ(w.data,
              " 1000,   20.0,   10.0,   180,  10.0,     357,   1.23\r"
              "  850,   10.0,    5.0,   200,  20.0,    1857,   -999\r");
}

TEST_F(EncodeCsvTest, WithoutPressureLevelsAnExportWritesMissingPressures) {
    // Winds only, written as a winds-only profile (source 3) and as pending export text.
    Sounding({{1000, 20, 10, 180, 10, 0}, {850, 10, 5, 200, 20, 1500}});
    // Only the count is set to zero; the arrays still hold 1000 and 850 with their temperatures.
    // The expected -999 values show that the writer goes by the count and not by what the arrays
    // contain.
    Snd.PresLvl = 0;
    Snd.CSVLevelSource = 3;
    Analysis.AllLvl = 2;
    Encoders.CSVPending = -1;
    const Written w = Encode();
    EXPECT_NE(w.header.find("\r\n   PRES,"), std::string::npos);  // layout "0.0": two blanks
    EXPECT_EQ(w.data,
              "   -999,   -999,   -999,   180,  10.0,     357\r"
              "   -999,   -999,   -999,   200,  20.0,    1857\r");
}

TEST_F(EncodeCsvTest, AValueWiderThanItsFieldKeepsTheCommas) {
    Sounding({{1000, 20, 10, 180, 1234.5f, 0}, {850, 10, 5, 200, 20, 1500}});
    const Written w = Encode();
    // The speed needs one character more than its usual field, and the height gives up one of its
    // blanks. The line keeps its length and every comma, and the height still ends under its
    // title.
    EXPECT_EQ(w.data.substr(0, w.data.find('\r')), " 1000,   20.0,   10.0,   180, 1234.5,    357");
}

TEST_F(EncodeCsvTest, TheMaskTakesTheSoundingsTimeAndStation) {
    Snd = {};
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:07:09";
    struct Case {
        const char* station;
        const char* mask;
        const char* name;
    };
    // An empty station takes one underscore with it, leaving a single one before the date. In the
    // third mask @y works in lower case, while @icao and @s stay as typed. In a station, slashes,
    // backslashes and tabs become underscores, and a station of "." or ".." alone becomes one
    // underscore.
    for (const Case c : {Case{"OUN", "VELT_@ICAO_@Y@M@D_@H@N.CSV", "VELT_OUN_20110522_1207.CSV"},
                         Case{"", "VELT_@ICAO_@Y@M@D_@H@N.CSV", "VELT_20110522_1207.CSV"},
                         Case{"OUN", "x@icao@s@y.csv", "x@icao@s2011.csv"},
                         // An identifier from the file never leads out of the folder; the
                         // user's own template is kept as written.
                         Case{"../../x", "V_@ICAO.CSV", "V_.._.._x.CSV"}, Case{"..", "V_@ICAO.CSV", "V__.CSV"},
                         Case{".", "V_@ICAO.CSV", "V__.CSV"}, Case{"A\\B\tC", "V_@ICAO.CSV", "V_A_B_C.CSV"},
                         Case{"OUN", "sub/@ICAO.CSV", "sub/OUN.CSV"}}) {
        SCOPED_TRACE(c.mask);
        Snd.StationID = c.station;
        EXPECT_EQ(DTGandICAOcreator(c.mask), c.name);
        // Building the name also sets this field to the day and hour, 22 and 12, whatever the mask
        // contains.
        EXPECT_EQ(FileNames.DayHour, "2212");
    }
    FileNames.DownloadedSourceFile = "/data/in/OUN_2011052212.txt";
    // @FILENAME stands for the source file's name without its folder and extension.
    EXPECT_EQ(DTGandICAOcreator("@FILENAME.csv"), "OUN_2011052212.csv");
    Export = {};
}

TEST_F(EncodeCsvTest, TheBatchExportWritesOneFileOrReportsAMissingFolder) {
    test::TempDir dir;
    Sounding({{1000, 20, 10, 180, 10, 0}, {850, 10, 5, 200, 20, 1500}});
    Snd.StationID = "OUN";
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
    Sys.CSVFileMask_s = "VELT_@ICAO_@Y@M@D_@H@N.CSV";
    Sys.CSVInfoLine1_s = "batch";
    Sys.CSVEncodeFolder = dir.path() + "/";
    ExportAndEncodeCSV();
    EXPECT_EQ(Words.MSG, "VELT_OUN_20110522_1200.CSV");
    const std::string text = test::ReadAll(dir.file("VELT_OUN_20110522_1200.CSV"));
    EXPECT_EQ(text.rfind("VELT/CSV,  72357 OUN Norman\r\nINFO:1,    batch\r\n", 0), 0u);
    // The last data line keeps its own CR and the file then closes with CR LF, which makes ten
    // characters with the three blanks and the number.
    EXPECT_EQ(text.substr(text.size() - 10), "   1857\r\r\n");
    EXPECT_EQ(Encoders.CSVPending, 0);
    EXPECT_EQ(Export.LastCsvPath, dir.file("VELT_OUN_20110522_1200.CSV"));

    // A folder of the caller's own: the file goes there, and the path handed on is that one.
    std::filesystem::create_directory(dir.file("merged"));
    // The first export left a file of the same name here. Without removing it, the check that the
    // second export stays out of this folder could not pass.
    std::filesystem::remove(dir.file("VELT_OUN_20110522_1200.CSV"));
    // The folder is given without a closing slash, unlike the one in the settings, and the
    // resulting path must still have it.
    ExportAndEncodeCSV(dir.file("merged"));
    EXPECT_EQ(Words.MSG, "VELT_OUN_20110522_1200.CSV");
    EXPECT_EQ(Export.LastCsvPath, dir.file("merged/VELT_OUN_20110522_1200.CSV"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("merged/VELT_OUN_20110522_1200.CSV")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("VELT_OUN_20110522_1200.CSV")));

    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    prompts.answer(1);
    // Cleared so that the empty text expected below shows that a failed export reports no file
    // name, and not the name from the export before.
    Words.MSG.clear();
    Sys.CSVEncodeFolder = dir.file("missing/");
    ExportAndEncodeCSV();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Encoded file path does not exist");
    EXPECT_EQ(prompts.asked()[0].text, "Path = " + dir.file("missing/"));
    EXPECT_EQ(Words.MSG, "");
    // In a timer run nobody is asked: a folder that is not there, or the program folder (which
    // an installation keeps read-only), gives way to the sounding's data folder, else to the
    // per-user work folder.
    Modes.TimerMode = -1;
    // The loop points the program, user and data folders into the temporary directory, and the
    // fixture does not reset Paths, so the old values are put back at the end.
    const auto keptPaths = Paths;
    for (const char* sub : {"prog", "data", "user"}) std::filesystem::create_directory(dir.file(sub));
    const struct {
        const char* chosen;  // the CSV folder of the settings
        const char* data;    // the data folder
        const char* lands;
    } cases[] = {
        {"missing/", "data/", "data/"},
        {"prog/", "data/", "data/"},
        {"missing/", "prog/", "user/"},
        {"missing/", "gone/", "user/"},
        {"merged/", "data/", "merged/"},
    };
    // The chosen folder is tried first, then the data folder, then the user folder. In the third
    // row the data folder is itself the program folder and is passed over too; in the last, the
    // chosen folder exists and is kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen + std::string(" ") + c.data);
        Paths.DriveP = dir.file("prog/");
        Paths.DriveUser = dir.file("user/");
        Paths.DriveD = dir.file(c.data);
        Sys.CSVEncodeFolder = dir.file(c.chosen);
        ExportAndEncodeCSV();
        EXPECT_EQ(Export.LastCsvPath, dir.file(std::string(c.lands) + "VELT_OUN_20110522_1200.CSV"));
        EXPECT_TRUE(std::filesystem::exists(Export.LastCsvPath));
        EXPECT_FALSE(std::filesystem::exists(dir.file("prog/VELT_OUN_20110522_1200.CSV")));
        // The first two rows land in the same folder, so a file left from one would satisfy the
        // existence check of the next.
        std::filesystem::remove(Export.LastCsvPath);
    }
    Paths = keptPaths;
    Modes.TimerMode = 0;
    Export = {};
}

}  // namespace
}  // namespace velt
