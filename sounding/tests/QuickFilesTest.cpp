/*
 * Exercises the quick snapshots, the multiple-save warning and the removal of duplicate levels,
 * all of which work on the global Snd. Snapshot tests fill Snd, save it, change or blank it and
 * load it again, so what is found afterwards can be traced to the file. Duplicate tests build
 * numbered levels, run a checker and read the columns up to the new level count. The small
 * builders below turn ordinary vectors into the 1-based arrays that Snd uses.
 */
#include <gtest/gtest.h>

#include "core/Vb.h"
#include "sounding/Coordinates.h"
#include "sounding/QuickFiles.h"
#include "sounding/tests/SoundingFileTest.h"

using namespace velt;
using velt::test::Levels;
using velt::test::ReadAll;
namespace answer = platform::answer;

namespace {

class QuickFilesTest : public test::SoundingFileTest {};

// Needs at least as many temperatures as pressures. The dew point is set 5 below the temperature,
// which gives the 15 beside 20 in the snapshot row checked later.
void Pressures(std::vector<float> prs, std::vector<float> tmp) {
    const long n = static_cast<long>(prs.size());
    Snd.PresLvl = static_cast<int16_t>(n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.PRS(i) = prs[i - 1];
        Snd.TMP(i) = tmp[i - 1];
        Snd.DPT(i) = tmp[i - 1] - 5;
    }
}

// Direction and speed encode the level number: level 5 has direction 50 and speed 5, so a test can
// tell which of two equal heights survived.
void Winds(std::vector<double> hgt) {
    const long m = static_cast<long>(hgt.size());
    Snd.WindLvl = static_cast<int16_t>(m);
    Snd.HGT.redim(m);
    Snd.DIR.redim(m);
    Snd.SPD.redim(m);
    for (long i = 1; i <= m; ++i) {
        Snd.HGT(i) = hgt[i - 1];
        Snd.DIR(i) = static_cast<int16_t>(i * 10);
        Snd.SPD(i) = static_cast<float>(i);
    }
}

vb::Array<float> Column(std::vector<float> values) {
    // The array is 1-based, hence the shift by one in the loop.
    vb::Array<float> a(static_cast<long>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) a(static_cast<long>(i) + 1) = values[i];
    return a;
}

}  // namespace

// ---- Snapshots ---------------------------------------------------------------------------

TEST_F(QuickFilesTest, ASnapshotBringsBackTheSoundingWithItsColumnsAndClouds) {
    Snd.VELTNAME = "OUN.RAW";
    // Longer than a snapshot keeps: 54 of the 60 characters come back.
    Snd.VELTINFO = std::string(60, 'I');
    Pressures({1000, 850, 700}, {20, 10, 0});
    Winds({0, 1234.56});
    Snd.OZONE = Column({1, 2, 3});
    Snd.OMEGA = Column({-1, -2, -3});
    Snd.OzoneFlag = -1;  // the snapshot carries the columns, not the flags
    Snd.Latitude = 35.1049f;
    Snd.LatHem = "N";
    Snd.Longitude = 97.2621f;
    Snd.LonHem = "W";
    ParseLatLon();
    // With the elevation marked unknown, the mark itself has to survive the round trip and ElevM
    // is expected to be 0.
    Snd.ElevUnknown = 1;
    Snd.LaunchHeight = 12;
    test::SetClouds({{"SC", "BKN", 1250, 3475}});
    Snd.StormMode = "MANUAL";
    Snd.StormMotion = "230/25";
    Snd.MtnFlag(1) = 2;
    Snd.MtnData = {3000, 5.5f, 120, 12.5f, 2000, 4.25f, 130};
    // Columns of set "P" have a value per pressure level, three here, and those of set "W" one per
    // wind level, two here. Slot 2 stays empty so that the test also shows the third column
    // returning to slot 3 rather than moving up.
    Snd.ExtraName(1) = "RH ICE";
    Snd.ExtraSet(1) = "P";
    Snd.ExtraData(1) = Column({90, 80, 70});
    Snd.ExtraName(3) = "SNR";
    Snd.ExtraSet(3) = "W";
    Snd.ExtraData(3) = Column({-10, -20});
    Snd.DataForm_s = "WYOMING";
    const CurrentSounding before = Snd;

    std::string name = "Interactive.dat";
    SaveRAWquick(name);
    const std::string text = ReadAll(dir.file("Interactive.dat"));
    EXPECT_EQ(text.substr(0, 27), "\"OUN.RAW\"\r\n\"6946\",\"IIIIIIII");
    // Cloud heights are written in hundreds: 1250 becomes 12.5 and 3475 becomes 34.75. Reading
    // must multiply them back, which the CloudBase and CloudTop checks below confirm.
    EXPECT_NE(text.find("\"SC\",12.5,\"BKN\",34.75\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1000,20,15,1,0,0,-1\r\n"), std::string::npos) << text;  // absent columns as 0

    // Blanked so that the values checked below must come from the file. The flag and the format
    // word get values that differ from the saved ones, to show that loading leaves them alone.
    Snd = {};
    Snd.OzoneFlag = 0;
    Snd.DataForm_s = "CSV";
    LoadRAWquick("Interactive.dat");
    ASSERT_EQ(Snd.LoadResult, "");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.VELTNAME, "OUN.RAW");
    EXPECT_EQ(Snd.VELTINFO, std::string(54, 'I'));
    EXPECT_EQ(Levels(Snd.PRS, 3), Levels(before.PRS, 3));
    EXPECT_EQ(Levels(Snd.OZONE, 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(Levels(Snd.LIQW, 3), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(Levels(Snd.OMEGA, 3), (std::vector<float>{-1, -2, -3}));
    EXPECT_EQ(Levels(Snd.HGT, 2), (std::vector<double>{0, 1234.56}));  // not rounded
    EXPECT_EQ(Snd.CloudBase(1), 1250);
    EXPECT_EQ(Snd.CloudTop(1), 3475);
    EXPECT_EQ(Snd.ElevUnknown, 1);
    EXPECT_EQ(Snd.ElevM, 0);
    EXPECT_EQ(Snd.LaunchHeightFlag, -1);
    // The longitude in its derived form must match what ParseLatLon worked out before saving.
    EXPECT_NEAR(Snd.LonDM, before.LonDM, 1e-9);
    EXPECT_EQ(Snd.StormMotion, "230/25");
    EXPECT_TRUE(Snd.MtnData == before.MtnData);
    EXPECT_EQ(Snd.MtnFlag(2), 1);
    EXPECT_EQ(Levels(Snd.ExtraData(1), 3), (std::vector<float>{90, 80, 70}));
    EXPECT_EQ(Levels(Snd.ExtraData(3), 2), (std::vector<float>{-10, -20}));
    // Neither the flags nor the format word come from a snapshot.
    EXPECT_EQ(Snd.OzoneFlag, 0);
    EXPECT_EQ(Snd.DataForm_s, "CSV");
}

TEST_F(QuickFilesTest, AnEmptyNameIsTheSoundingsOwnAndAKnownElevationClearsUnknown) {
    Snd.VELTNAME = "Compare 1.dat";
    Pressures({1000, 900}, {10, 5});
    Snd.ElevM = 250;
    // An empty name is replaced by VELTNAME in the caller's own variable, which is why a variable
    // is passed and then reused for loading.
    std::string name;
    SaveRAWquick(name);
    EXPECT_EQ(name, "Compare 1.dat");

    Snd.ElevUnknown = 1;  // the sounding the snapshot replaces had no elevation
    LoadRAWquick(name);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Snd.ElevM, 250);
    // 250 m / 0.3048 = 820.21 ft; the value in feet is filled in along with the one in metres.
    EXPECT_NEAR(Snd.ElevF, 250 / 0.3048, 1e-3);
}

TEST_F(QuickFilesTest, ASnapshotWithTooFewLevelsIsRefused) {
    Snd.VELTNAME = "one.dat";
    // A single level saves without complaint; the refusal comes on loading. The message names the
    // data file from Paths, not the snapshot.
    Pressures({1000}, {10});
    std::string name = "one.dat";
    SaveRAWquick(name);
    Paths.DataFileName = "OUN.RAW";
    prompts.answer(answer::OK);
    LoadRAWquick(name);
    EXPECT_EQ(Snd.LoadResult, "ERROR");
    EXPECT_EQ(Words.MSG, "OUN.RAW has insufficient Pressure/Temperature data levels.");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Insufficient Data");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Critical);
    EXPECT_EQ(Snd.PRS(1), 1000);  // what was read stays
}

TEST_F(QuickFilesTest, ADamagedSnapshotGoesToTheErrorReporter) {
    Pressures({1000, 900}, {10, 5});
    std::string name = "cut.dat";
    SaveRAWquick(name);
    const std::string whole = ReadAll(dir.file(name));
    // Dropping the last 12 characters leaves the start of the snapshot intact, so reading begins
    // normally and runs out of data near the end.
    dir.write(name, whole.substr(0, whole.size() - 12));
    prompts.answer(answer::OK);
    LoadRAWquick(name);
    EXPECT_EQ(Snd.LoadResult, "ERROR");
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Data file is corrupt, incomplete, or has incorrect format."}));
}

// ---- The multiple-save warning -------------------------------------------------------------

TEST_F(QuickFilesTest, TheMultipleSaveWarningCancelsOnNo) {
    Snd.VELTNAME = "TEMPS.TXT";
    Index.NumVelts = 12;
    const std::string text =
        "TEMPS.TXT contains 12 soundings.\r\n\r\nSaving this sounding with the current FileName will result in the "
        "loss of all other soundings.\r\n\r\nDo you still want to continue?";
    // Words.MSG reports the decision: "Cancel" after No, while after Yes it still holds the
    // question itself. A caller must therefore test for "Cancel" and not for an empty word.
    for (auto [reply, msg] : {std::pair{answer::No, std::string("Cancel")}, std::pair{answer::Yes, text}}) {
        prompts.clear();
        prompts.answer(reply);
        MultipleSave();
        EXPECT_EQ(Words.MSG, msg);
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, text);
        EXPECT_EQ(prompts.asked()[0].title, "Warning . . .");
        EXPECT_EQ(prompts.asked()[0].style, platform::style::YesNo | platform::style::Exclamation);
    }
}

// ---- Duplicate levels --------------------------------------------------------------------

TEST_F(QuickFilesTest, DuplicatePressuresKeepTheLaterLevelInTheEarlierPlace) {
    struct Case {
        std::vector<float> prs, tmp;
        std::vector<float> wantPrs, wantTmp;
    };
    // In the second case three levels at 925 collapse into one, and the temperature 14 of the last
    // of them remains. Runs at the start and at the end of the sounding are covered as well.
    const Case cases[] = {
        {{1000, 925, 925, 850}, {20, 15, 14, 10}, {1000, 925, 850}, {20, 14, 10}},
        {{1000, 925, 925, 925, 850}, {20, 16, 15, 14, 10}, {1000, 925, 850}, {20, 14, 10}},
        {{1000, 1000, 925}, {21, 20, 15}, {1000, 925}, {20, 15}},
        {{1000, 925, 1000}, {20, 15, 10}, {1000, 925, 1000}, {20, 15, 10}},  // not adjacent
        {{850, 850}, {1, 2}, {850}, {2}},
    };
    for (const Case& c : cases) {
        Pressures(c.prs, c.tmp);
        DupePressureChecker();
        // Read up to the reduced PresLvl, so the check covers the count as well as the values.
        EXPECT_EQ(Levels(Snd.PRS, Snd.PresLvl), c.wantPrs);
        EXPECT_EQ(Levels(Snd.TMP, Snd.PresLvl), c.wantTmp);
    }
}

TEST_F(QuickFilesTest, EveryColumnOfThePressureLevelsMovesWithItsLevel) {
    Pressures({1000, 925, 925, 850}, {20, 15, 14, 10});
    Snd.OZONE = Column({1, 2, 3, 4});
    Snd.OzoneFlag = -1;
    Snd.OMEGA = Column({-1, -2, -3, -4});
    Snd.CLOUDFRAC = Column({0, 50, 60, 100});
    Snd.ExtraName(2) = "RH ICE";
    Snd.ExtraSet(2) = "P";
    Snd.ExtraData(2) = Column({91, 92, 93, 94});
    Snd.ExtraName(1) = "WIND COLUMN";  // another level set: stays
    Snd.ExtraSet(1) = "W";
    // As long as the pressure columns on purpose: only the "W" in ExtraSet tells the checker to
    // leave it alone.
    Snd.ExtraData(1) = Column({5, 6, 7, 8});
    Snd.LIQW = Column({1, 2});  // too short to belong to these levels: stays

    DupeDataChecker();  // no coded wind heights: only the pressures
    EXPECT_EQ(Snd.PresLvl, 3);
    // Level 3 replaced level 2 and level 4 moved up, so the surviving values are those of levels
    // 1, 3 and 4. The other pressure columns must show the same pattern.
    EXPECT_EQ(Levels(Snd.OZONE, 3), (std::vector<float>{1, 3, 4}));
    EXPECT_EQ(Levels(Snd.OMEGA, 3), (std::vector<float>{-1, -3, -4}));
    EXPECT_EQ(Levels(Snd.CLOUDFRAC, 3), (std::vector<float>{0, 60, 100}));
    EXPECT_EQ(Levels(Snd.ExtraData(2), 3), (std::vector<float>{91, 93, 94}));
    EXPECT_EQ(Levels(Snd.ExtraData(1), 4), (std::vector<float>{5, 6, 7, 8}));
    EXPECT_EQ(Levels(Snd.LIQW, 2), (std::vector<float>{1, 2}));
}

TEST_F(QuickFilesTest, DuplicateWindHeightsMoveEveryWindColumn) {
    auto setUp = [] {
        // Heights 0 and 600 occur twice, so levels 2, 3 and 5 survive, and the columns checked
        // below are expected to hold the values of those levels.
        Winds({0, 0, 300, 600, 600});
        Snd.VVEL = Column({0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
        Snd.ExtraName(1) = "SIGW";
        Snd.ExtraSet(1) = "W";
        Snd.ExtraData(1) = Column({1, 2, 3, 4, 5});
        Snd.HT = vb::Array<double>(5);
        for (long i = 1; i <= 5; ++i) Snd.HT(i) = static_cast<double>(i * 1000);
    };

    // The trace line checked at the end of this step needs the log switched on before the checker
    // runs.
    LogOn();
    setUp();
    DupeHeightChecker();
    EXPECT_EQ(Levels(Snd.HGT, Snd.WindLvl), (std::vector<double>{0, 300, 600}));
    EXPECT_EQ(Levels(Snd.DIR, 3), (std::vector<int16_t>{20, 30, 50}));
    EXPECT_EQ(Levels(Snd.VVEL, 3), (std::vector<float>{0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(Levels(Snd.ExtraData(1), 3), (std::vector<float>{2, 3, 5}));
    // Had HT moved with the other columns, position 2 would now hold 3000.
    EXPECT_EQ(Snd.HT(2), 2000);  // the merged heights are not the height checker's
    EXPECT_NE(LogText().find("VELTMATH:DupeHeightChecker:100   HGT(k-1) = 0"), std::string::npos);

    // The coded-message merge keeps a height per wind level in HT: it moves too.
    setUp();
    DupeDataChecker();
    EXPECT_EQ(Snd.WindLvl, 5);  // not without coded wind heights
    // This flag is what makes DupeDataChecker look at the wind heights; the call before it left
    // all five levels in place.
    Snd.CodedWindHeights = 1;
    DupeDataChecker();
    EXPECT_EQ(Levels(Snd.HT, 3), (std::vector<double>{2000, 3000, 5000}));
    EXPECT_EQ(Levels(Snd.SPD, 3), (std::vector<float>{2, 3, 5}));

    // The cross-section window loads soundings as they are.
    setUp();
    // With this mode set the checker returns the five levels unmerged, duplicates included.
    Modes.CrossSectionFlag = -1;
    DupeHeightChecker();
    EXPECT_EQ(Snd.WindLvl, 5);
}
