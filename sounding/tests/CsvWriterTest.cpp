/*
 * Checks the file that SaveCSVTextFile writes from the current sounding and the merged levels, and
 * how GetDrivePath takes over the answer of the save dialog. The writer gets its input from
 * globals: Words.MSG is the title, Snd the station data, Analysis the levels and
 * Paths.DriveFileName the target, so all must be set before the call. Results are compared as
 * whole files, which also fixes line ends and number formats.
 */
#include <gtest/gtest.h>

#include "sounding/CsvWriter.h"
#include "sounding/tests/SoundingFileTest.h"

using namespace velt;
using velt::test::Fixture;
using velt::test::ReadAll;

namespace {

class CsvWriterTest : public test::SoundingFileTest {
protected:
    struct Level {
        float prs, tmp, dpt, dir, spd;
        double ht;  // feet above mean sea level
    };
    // Fills the merged arrays as the writer expects them: the same index means the same level
    // throughout, although heights lie in Snd and the other values in Analysis. AllLvl must match
    // the array sizes.
    static void MergedLevels(const std::vector<Level>& levels) {
        const long n = static_cast<long>(levels.size());
        Analysis.AllLvl = static_cast<int32_t>(n);
        for (auto* a : {&Analysis.AllPRS, &Analysis.AllTMP, &Analysis.AllDPT, &Analysis.LvlDir, &Analysis.LvlSpd})
            a->redim(n);
        Snd.HT.redim(n);
        for (long i = 1; i <= n; ++i) {
            // The vector counts from 0, the program's arrays from 1.
            const Level& l = levels[static_cast<std::size_t>(i - 1)];
            Analysis.AllPRS(i) = l.prs;
            Analysis.AllTMP(i) = l.tmp;
            Analysis.AllDPT(i) = l.dpt;
            Analysis.LvlDir(i) = l.dir;
            Analysis.LvlSpd(i) = l.spd;
            Snd.HT(i) = l.ht;
        }
    }
};

}  // namespace

TEST_F(CsvWriterTest, MissingDewPointsAndMetrePerSecondWindsMatchTheCheckedFile) {
    Words.MSG = "OUN forecast 2011052212";
    Snd.LatDM = 35 + 10 / 60.0 + 49 / 3600.0;
    Snd.LatHem = "N";
    Snd.LonDM = 97 + 26 / 60.0 + 21 / 3600.0;
    Snd.LonHem = "W";
    Snd.ElevM = 357;
    Snd.WMO_s = "72357";
    // The next test leaves this at 0 and gets "kts" in its WIND line.
    Snd.WindUnitMS = 1;
    // Pressure levels without wind (dir 0), a wind level without pressure (prs 0), missing dew
    // points (999.9), and values whose tenths round on their decimal digits (925.35, -25.15).
    MergedLevels({
        {972, 24.4f, 21.25f, 170, 12, 1171},
        {925.35f, 21.05f, kMissingDewPoint, 0, 0, 2749},
        {0, 0, 0, 185.4f, 25, 3000},
        {850, 17.6f, kMissingDewPoint, 210, 40, 5000},
        {700, -8.25f, -25.15f, 360, 20, 10000},
    });
    Paths.DriveFileName = dir.file("forecast.csv");
    SaveCSVTextFile();
    EXPECT_EQ(ReadAll(Paths.DriveFileName), ReadAll(Fixture("csv/missing_dew_ms.csv")));
}

TEST_F(CsvWriterTest, KnotsAndNoStationNumber) {
    // MSG is input here, not a result: it becomes the quoted title on the first line.
    Words.MSG = "plain";
    Snd.LatHem = "S";
    Snd.LonHem = "E";
    // 1000 feet are 304.8 m, written as 305. WMO_s is left unset, and the expected text has no
    // station number line.
    MergedLevels({{1000, 10, 5, 90, 15.5f, 1000}});
    Paths.DriveFileName = dir.file("plain.csv");
    SaveCSVTextFile();
    EXPECT_EQ(ReadAll(Paths.DriveFileName),
              "\"VELT/CSV\",\"plain\"\r\n\"LAT\",0,\"S\"\r\n\"LON\",0,\"E\"\r\n\"ELEV\",0,\"M\"\r\n"
              "\"WIND\",\"kts\"\r\n\"GPM\",\"MSL\"\r\n\"MISSING\",-999\r\n\"VELT/DATA\"\r\n"
              "1000,10,5,90,15.5,305\r\n");
}

TEST_F(CsvWriterTest, TheSaveDialogKeepsTheFolderTheUserChose) {
    Paths.DriveD = "/home/forecaster/data.2011/";  // a dot in the data folder changes nothing
    std::string folder = "/home/forecaster/exports/";
    std::string name = "OUN.csv";
    // The chosen file differs from the offer in both folder and name, so each result below must
    // come from the answer.
    prompts.answerFiles({"/home/forecaster/other/OUN forecast.csv"});
    GetDrivePath(folder, name);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Paths.DriveFileName, "/home/forecaster/other/OUN forecast.csv");
    // Both arguments are in and out: they bring the suggestion and return the choice, the folder
    // with its closing slash.
    EXPECT_EQ(folder, "/home/forecaster/other/");
    EXPECT_EQ(name, "OUN forecast.csv");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
    EXPECT_EQ(prompts.asked()[0].title, "*.*|*.*|*.txt|*.txt|*.dat|*.dat|*.doc|*.doc");  // the filter

    prompts.answerFiles({});  // cancelled
    GetDrivePath(folder, name);
    // Cancelling is reported only through MSG; folder and path keep the earlier choice, so a
    // caller must test MSG before writing.
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(folder, "/home/forecaster/other/");
    EXPECT_EQ(Paths.DriveFileName, "/home/forecaster/other/OUN forecast.csv");
}
