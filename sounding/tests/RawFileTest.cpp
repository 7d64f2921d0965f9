/*
 * Exercises loading and saving of the RAW text format and its older 5x form, all through the one
 * global sounding Snd. A test loads a stored file or fills Snd by hand, saves it into the test's
 * own folder, clears Snd and loads the result, so that a value found afterwards came through the
 * file. Message boxes are scripted: the answer is queued before the call that raises the box, and
 * the recorded questions are checked after it. Paths, save format and log are shared globals as
 * well, so the order of filling, saving, clearing and loading inside a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ErrorReporter.h"
#include "core/Vb.h"
#include "sounding/Coordinates.h"
#include "sounding/RawFile.h"
#include "sounding/tests/SoundingFileTest.h"

using namespace velt;
using velt::test::Fixture;
using velt::test::Levels;
using velt::test::ReadAll;
namespace answer = platform::answer;

namespace {

// Adds short calls for loading and saving to the shared fixture. Both work on Snd and hand nothing
// back, so a test reads the outcome from Snd.LoadResult, the recorded prompts or the file on disk.
class RawFileTest : public test::SoundingFileTest {
protected:
    // LoadRAW takes its path from the global Paths.DriveFileName, not from an argument, and the
    // warning texts quote that same global. The empty option is the ordinary load, which resets
    // the sounding first; "NO" loads over what is there.
    void Load(const std::string& path, const std::string& option = "") {
        Paths.DriveFileName = path;
        LoadRAW(option);
    }
    // The five flags decide which optional columns are written, whatever Snd itself says. Passing
    // the sounding's own flags keeps the file in step with memory; tests that pass zeros leave the
    // ozone column out even though FillLevels turned its flag on.
    void SaveWithOwnFlags(const std::string& path) {
        SaveRAW(path, Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag);
    }
    // A sounding of `n` pressure and `m` wind levels with an ozone column and a user column of
    // each level set.
    static void FillLevels(long n, long m) {
        // Both counts are stored in 16 bits, so n and m must fit there. They have to agree with
        // the array sizes set just below, because the counts tell later code how far to read.
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.WindLvl = static_cast<int16_t>(m);
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.OZONE}) a->redim(n);
        Snd.HGT.redim(m);
        Snd.DIR.redim(m);
        Snd.SPD.redim(m);
        for (long i = 1; i <= n; ++i) {
            // Level 1 gets 990, 19 and 9, level 2 gets 980, 18 and 8. Pressure falls with each
            // level and the dew point stays 10 below the temperature.
            Snd.PRS(i) = 1000.0f - static_cast<float>(i) * 10;
            Snd.TMP(i) = 20.0f - static_cast<float>(i);
            Snd.DPT(i) = 10.0f - static_cast<float>(i);
            Snd.OZONE(i) = static_cast<float>(i);
        }
        for (long i = 1; i <= m; ++i) {
            // Heights start at 0 and rise by 100, so no level lies below the ground, where the
            // loader would drop it with a message. Whole numbers and halves are exact in a float,
            // which lets the tests compare with EXPECT_EQ.
            Snd.HGT(i) = static_cast<double>(i - 1) * 100;
            Snd.DIR(i) = static_cast<int16_t>(i);
            Snd.SPD(i) = static_cast<float>(i) / 2;
        }
        // Flags use -1 for set and 0 for clear.
        Snd.OzoneFlag = -1;
        Snd.ExtraName(1) = "P COLUMN";
        Snd.ExtraSet(1) = "P";
        // Copied after the loop has filled the ozone column, so value i of this "P" column is i.
        // The "W" column below is sized by m instead, and a test with n and m unequal notices when
        // the two lengths are mixed up.
        Snd.ExtraData(1) = Snd.OZONE;
        Snd.ExtraName(2) = "W COLUMN";
        Snd.ExtraSet(2) = "W";
        Snd.ExtraData(2).redim(m);
        for (long i = 1; i <= m; ++i) Snd.ExtraData(2)(i) = static_cast<float>(i) * 3;
    }
};

}  // namespace

// ---- Every layout the reader accepts -----------------------------------------------------

TEST_F(RawFileTest, TheOldestLayoutHasThreeColumnFlagsAndNoLaterFields) {
    // A leftover from an earlier sounding, planted so that the empty value expected below proves
    // the reset.
    Snd.WMO_s = "72357";
    Load(Fixture("raw/oldest.raw"));
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.VELTINFO, "OLD STATION 1995");
    EXPECT_EQ(Snd.WMO_s, "");  // a fresh load resets what the file does not carry
    EXPECT_EQ(Snd.DataForm_s, "RAW");
    // The position is packed as degrees, minutes and seconds: 45.0734 means 45 07 34. LatDM holds
    // the same place in decimal degrees, about 45.1261, so the two must not be used for each
    // other.
    EXPECT_FLOAT_EQ(Snd.Latitude, 45.0734f);
    EXPECT_NEAR(Snd.LatDM, 45 + 7 / 60.0 + 34 / 3600.0, 1e-9);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.ElevM, 287);
    // Feet are derived from the metres in the file: 287 / 0.3048 is about 941.6.
    EXPECT_NEAR(Snd.ElevF, 287 / 0.3048, 1e-3);
    EXPECT_EQ(Snd.LaunchHeight, 0);
    EXPECT_EQ(Snd.LaunchHeightFlag, 0);
    EXPECT_EQ(Snd.CloudMode, "MANUAL");
    EXPECT_EQ(Snd.PrecipMode, "NO");  // leading blanks removed
    EXPECT_EQ(Snd.StormMode, "AUTO");
    // Flags 1 and #TRUE# are set; the layout has no omega or vertical-wind flag.
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.LiquidWaterFlag, 0);
    EXPECT_EQ(Snd.VaporDensityFlag, -1);
    EXPECT_EQ(Snd.OmegaFlag, 0);
    EXPECT_EQ(Snd.WindWFlag, 0);
    EXPECT_EQ(Levels(Snd.PRS, Snd.PresLvl), (std::vector<float>{1000, 850, 700}));
    EXPECT_EQ(Levels(Snd.DPT, Snd.PresLvl), (std::vector<float>{15.2f, 5.5f, -3.4f}));
    EXPECT_EQ(Levels(Snd.HGT, Snd.WindLvl), (std::vector<double>{0, 500.3}));
    EXPECT_EQ(Levels(Snd.DIR, Snd.WindLvl), (std::vector<int16_t>{360, 270}));  // 0 is held as 360
    EXPECT_EQ(Snd.CloudCount, 1);
    EXPECT_EQ(Snd.CloudBase(1), 3000);  // the 5x series holds feet
    EXPECT_EQ(Snd.CloudTop(1), 25000);
    EXPECT_EQ(Snd.CloudAmount(1), "BKN");
    EXPECT_EQ(Snd.MtnFlag(1), 1);
    EXPECT_EQ(Snd.MtnFlag(2), 1);
    EXPECT_EQ(Snd.MtnData.Height1, 1500);
    EXPECT_FLOAT_EQ(Snd.MtnData.HalfWidth1, 10.5f);
    EXPECT_EQ(Snd.MtnData.Axis1, 45);
    EXPECT_EQ(Levels(Snd.OZONE, 3), (std::vector<float>{1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(Levels(Snd.VDEN, 3), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    // A copy of the file stays in the user folder for the windows that re-read it.
    EXPECT_EQ(ReadAll(dir.file("retrieve.dat")), ReadAll(Fixture("raw/oldest.raw")));
}

TEST_F(RawFileTest, A6200FileHasALaunchHeightAndAnIgnoredTenthItem) {
    Load(Fixture("raw/v6200.raw"));  // CR line ends
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_EQ(Snd.LatHem, "S");
    // An unknown elevation is held as this flag together with 0 metres, so 0 alone does not tell
    // sea level from missing.
    EXPECT_EQ(Snd.ElevUnknown, 1);
    EXPECT_EQ(Snd.ElevM, 0);
    EXPECT_EQ(Snd.LaunchHeight, 10);
    // The flag follows the height: 10 sets it to -1 here, while the height of 0 in the oldest
    // layout leaves it 0.
    EXPECT_EQ(Snd.LaunchHeightFlag, -1);
    EXPECT_EQ(Snd.PrecipMode, "YES");
    EXPECT_EQ(Snd.StormMode, "AUTO");
    EXPECT_EQ(Snd.LiquidWaterFlag, -1);
    EXPECT_EQ(Snd.OmegaFlag, -1);
    EXPECT_EQ(Snd.WindWFlag, -1);
    EXPECT_EQ(Snd.OzoneFlag, 0);
    EXPECT_EQ(Levels(Snd.VVEL, 3), (std::vector<float>{0.5f, -0.3f, 0.2f}));
    EXPECT_EQ(Levels(Snd.SPD, 3), (std::vector<float>{10, 20, 30}));
    // LIQW and OMEGA are checked over two levels, SPD and VVEL over three. Items are read one
    // after another, so a block read with the wrong count would shift everything behind it.
    EXPECT_EQ(Levels(Snd.LIQW, 2), (std::vector<float>{0.7f, 0.8f}));
    EXPECT_EQ(Levels(Snd.OMEGA, 2), (std::vector<float>{-2, -3}));
}

TEST_F(RawFileTest, A6800FileHasNineUserColumnTextsAndNoOzoneUnit) {
    // Set before the load because this layout has no such item. Unlike WMO_s, which a fresh load
    // empties, the ozone unit outlives the reset and keeps the earlier choice.
    Snd.OzoneUnitName = "ppmv";
    Load(Fixture("raw/v6800.raw"));
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_EQ(Snd.StormMode, "AUTO");  // "SOMETIMES" is not a mode
    EXPECT_EQ(Snd.StormMotion, "");
    EXPECT_EQ(Snd.OzoneUnitName, "ppmv");
    EXPECT_EQ(Snd.ExtraName(3), "SNOW");
    EXPECT_EQ(Snd.ExtraSet(2), "W");
    EXPECT_EQ(Snd.ExtraUnit(1), "m2/s2");
    EXPECT_EQ(Levels(Snd.ExtraData(1), 3), (std::vector<float>{1, 2, 3}));
    // Column 2 belongs to the wind levels, of which two are checked, while columns 1 and 3 have
    // three values. The set letter decides how many values are read for a column.
    EXPECT_EQ(Levels(Snd.ExtraData(2), 2), (std::vector<float>{10, 20}));
    EXPECT_EQ(Levels(Snd.ExtraData(3), 3), (std::vector<float>{7, 8, 9}));
}

// Comparing whole files covers number formats, quoting, line ends and the order of the blocks at
// once. A change to any of them in the writer shows up here, even one the reader would accept.
TEST_F(RawFileTest, TheCurrentLayoutLoadsAndIsWrittenBackByteForByte) {
    Load(Fixture("raw/current.raw"));
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");
    EXPECT_EQ(Snd.StormMode, "MANUAL");
    EXPECT_EQ(Snd.StormMotion, "240/35");
    EXPECT_EQ(Snd.MtnFlag(1), 2);
    EXPECT_FLOAT_EQ(Snd.MtnData.Distance, 20.5f);
    EXPECT_EQ(Snd.MtnData.Height2, 3000);
    EXPECT_EQ(Snd.MtnData.Axis2, 90);
    // A missing dew point is held as a marker value in the column itself, so code that calculates
    // with DPT has to test for it first.
    EXPECT_EQ(Snd.DPT(3), kMissingDewPoint);
    EXPECT_EQ(Levels(Snd.OMEGA, 4), (std::vector<float>{-0.5f, -1, 0.25f, 2}));
    EXPECT_EQ(Levels(Snd.ExtraData(2), 4), (std::vector<float>{10, 20, 30, 40}));

    // Nothing in Snd is touched between load and save, so a difference in the bytes comes from the
    // reader or the writer.
    SaveWithOwnFlags(dir.file("again.raw"));
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(ReadAll(dir.file("again.raw")), ReadAll(Fixture("raw/current.raw")));
}

TEST_F(RawFileTest, ASoundingRoundTripsFieldForField) {
    FillLevels(5, 4);
    Snd.VELTINFO = "ROUND TRIP";
    Snd.Latitude = 51.2834f;
    Snd.Longitude = 0.0536f;
    Snd.LatHem = "N";
    Snd.LonHem = "W";
    // Has to run after the position fields are set and before the copy is taken, because the LatDM
    // of that copy is compared with the loaded one.
    ParseLatLon();
    // Between 123 and 124 the even one wins, so 124 is read back. The same rule takes 344.5 down
    // to 344 in the 5x test.
    Snd.ElevM = 123.5f;  // whole metres in the file, halves to even
    Snd.LaunchHeight = 30;
    Snd.LiquidWaterFlag = -1;
    // Gives the column one value for each of the five pressure levels. A liquid-water column that
    // is flagged but never filled makes the save fail, unlike the short VVEL below.
    Snd.LIQW = Snd.OZONE;
    Snd.WindWFlag = -1;
    Snd.VVEL.redim(2);  // shorter than the wind levels: extended with zeros
    Snd.VVEL(1) = 1.5f;
    Snd.HGT(3) = 234.56;  // one decimal in the file
    Snd.CloudMode = "MANUAL";
    // Both heights are whole hundreds of feet, so they survive the rounding of the cloud lines
    // unchanged.
    test::SetClouds({{"NS", "OVC", 1200, 8000}});
    Snd.PrecipMode = "YES";
    Snd.StormMode = "MANUAL";
    Snd.StormMotion = "250/30";
    Snd.MtnFlag(1) = 1;
    Snd.MtnData.Height1 = 4000;
    Snd.MtnData.HalfWidth1 = 7.25f;
    Snd.MtnData.Axis1 = 170;
    Snd.OzoneUnitName = "ppb";
    Snd.ExtraUnit(2) = "K";
    // Taken before the save and the clearing, as the only record of what went in. The fields that
    // the file rounds or extends are compared with literal values instead of with this copy.
    const CurrentSounding before = Snd;

    SaveWithOwnFlags(dir.file("trip.raw"));
    // Without this, a field the reader forgot could still hold its old value and pass.
    Snd = {};
    Load(dir.file("trip.raw"));
    ASSERT_EQ(Snd.LoadResult, "");

    EXPECT_EQ(Snd.VELTINFO, before.VELTINFO);
    EXPECT_EQ(Snd.PresLvl, 5);
    EXPECT_EQ(Snd.WindLvl, 4);
    EXPECT_FLOAT_EQ(Snd.Latitude, before.Latitude);
    EXPECT_FLOAT_EQ(Snd.Longitude, before.Longitude);
    EXPECT_NEAR(Snd.LatDM, before.LatDM, 1e-9);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.ElevM, 124);
    EXPECT_EQ(Snd.LaunchHeight, 30);
    EXPECT_EQ(Snd.LaunchHeightFlag, -1);
    // Pointers to members let one loop compare the five columns held on pressure levels.
    for (auto array : {&CurrentSounding::PRS, &CurrentSounding::TMP, &CurrentSounding::DPT, &CurrentSounding::OZONE,
                       &CurrentSounding::LIQW})
        EXPECT_EQ(Levels(Snd.*array, 5), Levels(before.*array, 5));
    // 234.56 was written as 234.6. The other heights have no decimals to lose.
    EXPECT_EQ(Levels(Snd.HGT, 4), (std::vector<double>{0, 100, 234.6, 300}));
    EXPECT_EQ(Levels(Snd.DIR, 4), Levels(before.DIR, 4));
    EXPECT_EQ(Levels(Snd.SPD, 4), Levels(before.SPD, 4));
    EXPECT_EQ(Levels(Snd.VVEL, 4), (std::vector<float>{1.5f, 0, 0, 0}));
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.LiquidWaterFlag, -1);
    EXPECT_EQ(Snd.VaporDensityFlag, 0);
    EXPECT_EQ(Snd.WindWFlag, -1);
    EXPECT_EQ(Snd.CloudMode, "MANUAL");
    EXPECT_EQ(Snd.CloudType(1), "NS");
    EXPECT_EQ(Snd.CloudAmount(1), "OVC");
    EXPECT_EQ(Snd.CloudBase(1), 1200);
    EXPECT_EQ(Snd.CloudTop(1), 8000);
    EXPECT_EQ(Snd.PrecipMode, "YES");
    EXPECT_EQ(Snd.StormMode, "MANUAL");
    EXPECT_EQ(Snd.StormMotion, "250/30");
    EXPECT_EQ(Snd.MtnFlag(1), 1);
    // The test sets only the first flag, yet the second comes back as 1 too, just as it does from
    // the oldest layout.
    EXPECT_EQ(Snd.MtnFlag(2), 1);
    EXPECT_TRUE(Snd.MtnData == before.MtnData);
    EXPECT_EQ(Snd.OzoneUnitName, "ppb");
    // Column 3 was never filled. It is compared as well, to show that an unused column comes back
    // as it was and takes nothing from its neighbours.
    for (long c = 1; c <= 3; ++c) {
        EXPECT_EQ(Snd.ExtraName(c), before.ExtraName(c));
        EXPECT_EQ(Snd.ExtraSet(c), before.ExtraSet(c));
        EXPECT_EQ(Snd.ExtraUnit(c), before.ExtraUnit(c));
    }
    EXPECT_EQ(Levels(Snd.ExtraData(1), 5), Levels(before.ExtraData(1), 5));
    EXPECT_EQ(Levels(Snd.ExtraData(2), 4), Levels(before.ExtraData(2), 4));
}

TEST_F(RawFileTest, TextsHoldingQuotesRoundTrip) {
    // The information line, the storm motion and the user-column texts are free texts: a
    // quote in one must not end it early and make the file unreadable.
    FillLevels(3, 3);
    // The text ends in a quote, which therefore stands right next to the closing quote of the
    // item, and it has a quoted word in its middle. The column unit set below is a single quote
    // and nothing else.
    Snd.VELTINFO = "RIDGE \"A\" 12\"";
    Snd.StormMode = "MANUAL";
    Snd.StormMotion = "250/30 \"est\"";
    Snd.ExtraName(1) = "O3 \"raw\"";
    Snd.ExtraUnit(2) = "\"";
    const CurrentSounding before = Snd;
    SaveWithOwnFlags(dir.file("quotes.raw"));
    Snd = {};
    Load(dir.file("quotes.raw"));
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.VELTINFO, before.VELTINFO);
    // The level counts follow the information text on the first line, so a text that ended early
    // would spoil them before any level is read.
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.StormMotion, before.StormMotion);
    EXPECT_EQ(Snd.ExtraName(1), before.ExtraName(1));
    EXPECT_EQ(Snd.ExtraUnit(2), before.ExtraUnit(2));
    EXPECT_EQ(Levels(Snd.ExtraData(2), 3), Levels(before.ExtraData(2), 3));
}

TEST_F(RawFileTest, AMissingElevationIsWrittenAsMinus999AndReadBackAsMissing) {
    FillLevels(2, 1);
    Snd.ElevUnknown = 1;
    SaveRAW(dir.file("noelev.raw"), 0, 0, 0, 0, 0);
    // The elevation is the fifth item of its line and the launch height the last, hence -999
    // followed by 0 and the line end.
    EXPECT_NE(ReadAll(dir.file("noelev.raw")).find(",-999,0\r\n"), std::string::npos);
    Snd = {};
    // A value other than 0, so that the 0 expected below must be the work of the load.
    Snd.ElevM = 55;
    Load(dir.file("noelev.raw"));
    EXPECT_EQ(Snd.ElevUnknown, 1);
    EXPECT_EQ(Snd.ElevM, 0);
}

// ---- The writer's limits and rounding ----------------------------------------------------

TEST_F(RawFileTest, ADosSaveWrites48LevelsOfEachSetAndTheNextSaveWritesAll) {
    // Both sets have 60 levels, 12 more than a DOS save writes.
    FillLevels(60, 60);
    test::SetClouds(std::vector<test::CloudLayer>(50));  // cloud lines are not limited
    const std::string path = dir.file("dos.raw");

    RawSave.SaveFormat = "DOS";
    SaveWithOwnFlags(path);
    // The DOS format holds for one save: the writer sets it back itself, and a later save is
    // complete again unless the caller asks anew.
    EXPECT_EQ(RawSave.SaveFormat, "Windows");
    // The first line already carries the reduced counts 48 and 48. The reader relies on them, so
    // the counts and the number of lines written have to be cut together.
    EXPECT_EQ(ReadAll(path).substr(0, 44), "\"VELT6946\",\"\",1,48,48\r\n0,\"\",0,\"\",0,0\r\n\"AUTO\"");
    Snd = {};
    Load(path);
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_EQ(Snd.PresLvl, 48);
    EXPECT_EQ(Snd.WindLvl, 48);
    EXPECT_EQ(Snd.CloudCount, 50);
    // The columns are sized to the count in the file, so nothing is left of levels 49 to 60.
    EXPECT_EQ(Snd.OZONE.ubound(), 48);
    EXPECT_EQ(Snd.OZONE(48), 48);
    EXPECT_EQ(Snd.ExtraData(1).ubound(), 48);
    EXPECT_EQ(Snd.ExtraData(2).ubound(), 48);
    // Level 48 of the wind column holds 48 * 3 = 144, which shows that the levels kept are the
    // first 48.
    EXPECT_EQ(Snd.ExtraData(2)(48), 144);

    // Filled again because the load above left only 48 levels in Snd; saving that would not show
    // whether the limit is gone.
    FillLevels(60, 60);
    SaveWithOwnFlags(path);
    Snd = {};
    Load(path);
    EXPECT_EQ(Snd.PresLvl, 60);
    EXPECT_EQ(Snd.WindLvl, 60);
    EXPECT_EQ(Snd.ExtraData(2)(60), 180);
}

TEST_F(RawFileTest, CloudHeightsAreWholeHundredsOfFeetHalvesToEven) {
    FillLevels(2, 1);
    // 1250 is 12.5 hundreds and goes to 12, 1350 is 13.5 and goes to 14. 9949 and 9951 lie on
    // either side of a half and round to 99 and 100 in the usual way.
    test::SetClouds({{"CU", "", 1250, 1350}, {"AC", "", 9949, 9951}});
    SaveRAW(dir.file("clouds.raw"), 0, 0, 0, 0, 0);
    const std::string text = ReadAll(dir.file("clouds.raw"));
    EXPECT_NE(text.find("\"CU\",12,\"\",14\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"AC\",99,\"\",100\r\n"), std::string::npos) << text;
    Snd = {};
    Load(dir.file("clouds.raw"));
    // Reading multiplies by 100, so 1250 comes back as 1200 and 1350 as 1400. The format loses the
    // last two digits for good.
    EXPECT_EQ(Snd.CloudBase(1), 1200);
    EXPECT_EQ(Snd.CloudTop(1), 1400);
}

TEST_F(RawFileTest, AnEmptyPathSavesUnderTheSoundingsNameInTheDataFolder) {
    FillLevels(2, 1);
    Snd.VELTNAME = "OUN.RAW";
    // The writer has to put the separator in. Joined without it, folder and name would run
    // together and the file would land outside the folder.
    Paths.DriveD = dir.path();  // without its "/"
    SaveRAW("", 0, 0, 0, 0, 0);
    EXPECT_TRUE(vb::FileExists(dir.file("OUN.RAW")));
}

TEST_F(RawFileTest, AFailedSaveLeavesThePreviousFileAsItWas) {
    FillLevels(3, 2);
    const std::string path = dir.file("keep.raw");
    SaveRAW(path, 0, 0, 0, 0, 0);
    const std::string previous = ReadAll(path);
    // Guards the comparison below, which would also hold for two empty texts if the first save had
    // written nothing.
    ASSERT_FALSE(previous.empty());

    // The liquid-water block is asked for but the column was never filled: the save fails
    // while the file is being put together, before anything reaches the disk.
    prompts.answer(answer::OK);
    SaveRAW(path, 0, -1, 0, 0, 0);
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Error saving raw data"}));
    EXPECT_EQ(prompts.asked()[0].title, "Data save problem");
    EXPECT_EQ(ReadAll(path), previous);

    // A folder that does not exist fails the same way.
    prompts.answer(answer::OK);
    // The messages add up over the test, so the second failure makes two.
    SaveRAW(dir.file("no/such/folder.raw"), 0, 0, 0, 0, 0);
    EXPECT_EQ(prompts.messages().size(), 2u);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) left.push_back(e.path().filename());
    // The list also shows that the missing folder was not created on the way.
    EXPECT_EQ(left, (std::vector<std::string>{"keep.raw"}));  // no temporary file left behind
}

// ---- Wind levels below the ground --------------------------------------------------------

TEST_F(RawFileTest, AWindLevelBelowTheGroundIsDroppedAndItsColumnsStayAligned) {
    prompts.answer(answer::OK);
    Load(Fixture("raw/below_ground.raw"));
    ASSERT_EQ(Snd.LoadResult, "");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Wind height error");
    EXPECT_EQ(prompts.asked()[0].text,
              "Level # 2 = -5 meters.\r\n\r\nThis wind level will not be used for this sounding.");
    // The file has four wind levels. Levels 3 and 4 move up by one in each wind column, so VVEL
    // reads 0.1, 0.3, 0.4, and index i still means the same height everywhere.
    EXPECT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Levels(Snd.HGT, 3), (std::vector<double>{0, 1000, 2000}));
    EXPECT_EQ(Levels(Snd.DIR, 3), (std::vector<int16_t>{200, 220, 230}));
    EXPECT_EQ(Levels(Snd.VVEL, 3), (std::vector<float>{0.1f, 0.3f, 0.4f}));
    // The user column of the wind levels loses the same level, not its last value.
    EXPECT_EQ(Snd.ExtraData(1).ubound(), 3);
    EXPECT_EQ(Levels(Snd.ExtraData(1), 3), (std::vector<float>{1.1f, 3.3f, 4.4f}));
}

// ---- Loading over the current sounding ---------------------------------------------------

TEST_F(RawFileTest, TheOptionNoLoadsOverTheSoundingWithoutResetOrProgress) {
    Snd.WMO_s = "72357";
    Snd.StationID = "OUN";
    Load(Fixture("raw/current.raw"), "NO");
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.StationID, "OUN");
    EXPECT_EQ(Snd.PresLvl, 4);
    // With "NO" the progress panel gets no call at all, which suits a load made on behalf of other
    // code.
    EXPECT_TRUE(panel.calls.empty());

    Paths.DataFileName = "current.raw";
    Load(Fixture("raw/current.raw"));
    EXPECT_EQ(Snd.WMO_s, "");
    // The ordinary load empties the station number and passes the sounding's information line to
    // the panel exactly once.
    EXPECT_EQ(panel.count("info 72357 OUN Norman 2011052212"), 1);
}

// ---- Damaged files -----------------------------------------------------------------------

TEST_F(RawFileTest, ADamagedFileIsARawFormatProblem) {
    const std::string good = ReadAll(Fixture("raw/current.raw"));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Apart from the empty file, the cases are cut or changed from one good file, so a single
    // defect is tested at a time. The count of -4 is a readable number and fails for another
    // reason than the quoted 972, but the user gets the same report.
    const Case cases[] = {
        {"ends early", good.substr(0, good.size() / 2)},
        {"text where a number belongs", vb::Replace(good, "972,24.4", "\"972\",24.4")},
        {"negative level count", vb::Replace(good, "2011052212\",1,4,4", "2011052212\",1,-4,4")},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round expects exactly one question, so those of the round before have to go.
        prompts.clear();
        LogOn();
        // A successful load sets this to "RAW". Another type is planted here to show that a failed
        // load leaves the earlier type in force.
        Snd.DataForm_s = "WYOMING";
        prompts.answer(answer::OK);
        Load(dir.write("bad.raw", c.bytes));
        EXPECT_EQ(Snd.LoadResult, "ERROR");
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "Warning ...  " + Paths.DriveFileName +
                                               "\rhas a RAW Data format problem.\r\n\r\n"
                                               "Please e-mail this data file to NIV for assistance.");
        EXPECT_EQ(Words.MSG, prompts.asked()[0].text);
        EXPECT_EQ(Snd.DataForm_s, "WYOMING");
        // The copy for the other windows is made only of a file that loaded, so they do not
        // re-read a damaged one.
        EXPECT_FALSE(vb::FileExists(dir.file("retrieve.dat")));
        EXPECT_NE(LogText().find("LoadSave:LoadRAW:999"), std::string::npos);
    }
}

TEST_F(RawFileTest, BrokenMountainLinesAreNamedBeforeTheFormatProblem) {
    Snd.VELTNAME = "BROKEN.RAW";
    // Two boxes follow each other: the first names the mountain lines, the second is the general
    // format warning. Each one needs its own answer.
    prompts.answer(answer::OK).answer(answer::OK);
    Load(Fixture("raw/broken_mountain.raw"));
    EXPECT_EQ(Snd.LoadResult, "ERROR");
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, "BROKEN.RAW");
    EXPECT_EQ(prompts.asked()[0].text,
              "Data file has missing or corrupt Mountain data.\r\n\r\nUse a Text editor to correct problem.");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Information);
    EXPECT_EQ(prompts.asked()[1].text.substr(0, 13), "Warning ...  ");
    // What was read before the mountain lines stays.
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.TMP(2), 10);
}

TEST_F(RawFileTest, ACopyThatCannotBeMadeWarnsButTheLoadStands) {
    LogOn();
    // This folder is never created, so the load itself succeeds and only the copy to retrieve.dat
    // fails.
    Paths.DriveUser = dir.file("gone") + "/";
    prompts.answer(answer::OK);
    Load(Fixture("raw/current.raw"));
    EXPECT_EQ(Snd.LoadResult, "");
    EXPECT_EQ(Snd.PresLvl, 4);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "File management problem");
    EXPECT_EQ(prompts.asked()[0].text, "VELT was not able to create a temporary file to this path ... \r\n\r\n    " +
                                           Paths.DriveUser + "retrieve.dat\r\n\r\nContact NIV if problem continues.");
    const std::string log = LogText();
    EXPECT_NE(log.find("LoadSave:LoadRAW:801   DriveFileName = " + Paths.DriveFileName), std::string::npos);
    EXPECT_NE(log.find("LoadSave:LoadRAW:802   DriveUser = " + Paths.DriveUser), std::string::npos);
    EXPECT_LT(log.find("LoadSave:LoadRAW:998"), log.find("LoadSave:LoadRAW:900"));
}

// ---- Recovery after an unexpected error ----------------------------------------------------

TEST_F(RawFileTest, AnUnexpectedErrorKeepsTheSoundingInRecoverRawBeforeTheReset) {
    LogOn();
    Load(Fixture("raw/current.raw"));
    // Differs from the stored file, so finding 22.5 later shows that the recovery file was written
    // from memory and not copied from the original.
    Snd.TMP(2) = 22.5f;  // an edit not yet saved
    prompts.answer(answer::OK);
    try {
        WHATSUB("EditLevel");
        vb::Raise(vb::err::TypeMismatch);
    } catch (...) {
        // Errors takes no argument, so it is called inside the handler, while the exception is
        // still the current one. The routine name in its message comes from WHATSUB, and 13 is the
        // number of the type mismatch.
        Errors();
    }
    // The message and the reset are as they always were.
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Unexpected error from EditLevel error = 13"}));
    // The reset has emptied the sounding by now, so the recovery file must have been written
    // before it.
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Proc.WhatSub, "EditLevel");
    const std::string recovery = dir.file("recover.raw");
    EXPECT_NE(LogText().find("recover.raw = " + recovery), std::string::npos);

    Load(recovery);
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.TMP(2), 22.5f);
    EXPECT_EQ(Snd.StormMotion, "240/35");
    EXPECT_EQ(Levels(Snd.ExtraData(2), 4), (std::vector<float>{10, 20, 30, 40}));

    // An empty sounding leaves the last recovery file alone.
    const std::string kept = ReadAll(recovery);
    // Leaves no levels to keep. Without that check a second error would replace the useful
    // recovery file with an empty one.
    ClearData();
    prompts.answer(answer::OK);
    try {
        vb::Raise(vb::err::InvalidCall);
    } catch (...) {
        Errors();
    }
    EXPECT_EQ(ReadAll(recovery), kept);
}

// ---- The older 5x-series layout ------------------------------------------------------------

TEST_F(RawFileTest, The5xLayoutIsWrittenRecordByRecordAndReadBack) {
    FillLevels(3, 3);
    // FillLevels has set up ozone and two user columns. They are switched off again, which leaves
    // the plain pressure and wind columns for this layout.
    Snd.ExtraName(1).clear();
    Snd.ExtraName(2).clear();
    Snd.OzoneFlag = 0;
    // This layout keeps both decimals, where the RAW writer would round the height to one.
    Snd.HGT(2) = 117.25;
    Snd.VELTINFO = "OUN 5x";
    // The packed position is made from the decimal degrees: 0.1833333 * 60 is 11 minutes, giving
    // 35.11, and 0.4333333 * 60 is 26, giving 97.26.
    Snd.LatDM = 35.1833333;  // 35 11 00
    Snd.LatHem = "N";
    Snd.LonDM = 97.4333333;  // 97 26 00
    Snd.LonHem = "W";
    Snd.ElevM = 344.5f;  // halves to even
    Snd.CloudMode = "MANUAL";
    Snd.PrecipMode = "AUTO";
    Snd.CloudCount = 1;
    // The four cloud arrays are sized by hand and must match CloudCount, which sets how many cloud
    // lines are written.
    Snd.CloudType.redim(1);
    Snd.CloudAmount.redim(1);
    Snd.CloudBase.redim(1);
    Snd.CloudTop.redim(1);
    Snd.CloudType(1) = "CU";
    Snd.CloudAmount(1) = "SCT";
    // Not a whole hundred, on purpose: heights are written here in feet as they stand, while the
    // RAW writer would turn 2550 into 26 hundreds.
    Snd.CloudBase(1) = 2550;
    Snd.CloudTop(1) = 8000;
    Paths.DriveD = dir.path();
    Snd.VELTNAME = "oun5x.dat";
    SaveRAW5x();
    const std::string text = ReadAll(dir.file("oun5x.dat"));
    // A reverse search limited to position 0 succeeds only when the text begins with these lines.
    EXPECT_EQ(text.rfind("\"VELT 6.9\",\"OUN 5x\",1,3,3\r\n"
                         "35.11,\"N\",97.26,\"W\",344\r\n"
                         "\"MANUAL\",1,\"AUTO\",0,0,\"\",\"\"\r\n"
                         "990,19,9\r\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\r\n117.25,2,1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"CU\",2550,\"SCT\",8000\r\n"), std::string::npos) << text;

    const CurrentSounding saved = Snd;
    Snd = {};
    Load(dir.file("oun5x.dat"));
    // These checks stop the test on a wrong count, because the loop below would otherwise index
    // levels that were not loaded.
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    for (long i = 1; i <= 3; ++i) {
        EXPECT_EQ(Snd.PRS(i), saved.PRS(i));
        EXPECT_EQ(Snd.TMP(i), saved.TMP(i));
        EXPECT_EQ(Snd.DPT(i), saved.DPT(i));
        EXPECT_DOUBLE_EQ(Snd.HGT(i), saved.HGT(i));
        EXPECT_EQ(Snd.DIR(i), saved.DIR(i));
        EXPECT_EQ(Snd.SPD(i), saved.SPD(i));
    }
    EXPECT_EQ(Snd.VELTINFO, "OUN 5x");
    EXPECT_EQ(Snd.ElevM, 344);
    // The cloud heights come back in feet as they were written.
    ASSERT_EQ(Snd.CloudCount, saved.CloudCount);
    for (long i = 1; i <= Snd.CloudCount; ++i) {
        EXPECT_EQ(Snd.CloudBase(i), saved.CloudBase(i));
        EXPECT_EQ(Snd.CloudTop(i), saved.CloudTop(i));
    }

    // The load has replaced the sounding, so the saved one is put back. Its elevation is still
    // 344.5, yet the flag alone makes the writer put -999.
    Snd = saved;
    Snd.ElevUnknown = 1;
    SaveRAW5x();
    EXPECT_NE(ReadAll(dir.file("oun5x.dat")).find("\"W\",-999\r\n"), std::string::npos);
}
