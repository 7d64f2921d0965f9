/*
 * Checks LoadDUMP, which reads the file named in Paths.DriveFileName into the pressure and wind
 * arrays of Snd, and LockUp, which shows a notice in the progress panel. Index.NumVelts tells
 * whether a read succeeded: 1 after a good file, 0 after a bad or absent one. LockUp is steered by
 * Words.MSG and does nothing during embedded loads.
 */
#include <gtest/gtest.h>

#include "sounding/DataDump.h"
#include "sounding/tests/SoundingFileTest.h"

using namespace velt;
using velt::test::Fixture;
using velt::test::Levels;
using velt::test::ReadAll;

namespace {

class DataDumpTest : public test::SoundingFileTest {
protected:
    void Read(const std::string& path) {
        Paths.DriveFileName = path;
        LoadDUMP();
    }
};

}  // namespace

TEST_F(DataDumpTest, TheLastBlockRemainsWithItsPressureAndWindLevels) {
    Snd.WMO_s = "72357";  // not carried by a dump: stays
    // A count left by an earlier sounding; unlike the station number it must be reset to 0.
    Snd.PresLvlX = 4;
    Read(Fixture("dump/two_blocks.txt"));
    // Each block overwrites the one before, so a file of two still counts as one sounding.
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Snd.VELTINFO, "72357 OUN 2011052212");
    EXPECT_EQ(Snd.ElevM, 357);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.1803);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.PresLvlX, 0);
    // A row without temperature is a wind level only; one without direction a pressure level only.
    EXPECT_EQ(Levels(Snd.PRS, Snd.PresLvl), (std::vector<float>{972, 925, 850}));
    EXPECT_EQ(Levels(Snd.TMP, Snd.PresLvl), (std::vector<float>{24.4f, 21.2f, 17.6f}));
    // A missing dew point does not drop the level: 925 stays, with the marker value in its place.
    EXPECT_EQ(Levels(Snd.DPT, Snd.PresLvl), (std::vector<float>{21.3f, kMissingDewPoint, 10.1f}));
    // Wind levels have their own count and index; entry 2 here need not belong to entry 2 of the
    // pressures.
    EXPECT_EQ(Levels(Snd.HGT, Snd.WindLvl), (std::vector<double>{0, 450, 700}));
    EXPECT_EQ(Levels(Snd.DIR, Snd.WindLvl), (std::vector<int16_t>{170, 185, 200}));
    EXPECT_EQ(Levels(Snd.SPD, Snd.WindLvl), (std::vector<float>{12, 25, 30}));
    // The arrays are cut to the levels found.
    EXPECT_EQ(Snd.PRS.ubound(), 3);
    EXPECT_EQ(Snd.SPD.ubound(), 3);
}

TEST_F(DataDumpTest, FeetAboveSeaLevelFahrenheitAndMetresPerSecondAreConverted) {
    Read(Fixture("dump/feet_fahrenheit.txt"));
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Levels(Snd.HGT, Snd.WindLvl), (std::vector<double>{205, 814}));  // 305 - 100, 914 - 100
    EXPECT_EQ(Levels(Snd.TMP, Snd.PresLvl), (std::vector<float>{10, 5}));
    // The missing marker must come through unchanged, not converted from Fahrenheit like the real
    // value beside it.
    EXPECT_EQ(Levels(Snd.DPT, Snd.PresLvl), (std::vector<float>{kMissingDewPoint, 0}));
    // Speeds are stored in knots, rounded to tenths: 10 m/s is 19.4 and 20 m/s is 38.9.
    EXPECT_EQ(Levels(Snd.SPD, Snd.WindLvl), (std::vector<float>{19.4f, 38.9f}));
}

TEST_F(DataDumpTest, AMalformedRowStopsTheReadWithoutAMessage) {
    const std::string good = ReadAll(Fixture("dump/two_blocks.txt"));
    // Keeps the file up to the 900 row and puts a row with too few fields in its place.
    const std::string cut = good.substr(0, good.find("900,700")) + "900,700,-999\r\n";
    // Starts at 5 so that the 0 below must come from the failed read.
    Index.NumVelts = 5;
    Read(dir.write("cut.txt", cut));
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_TRUE(prompts.asked().empty());
    // A failed read does not empty the arrays, so NumVelts, not the level counts, tells whether
    // the data may be used.
    EXPECT_EQ(Snd.PresLvl, 2);  // the rows read so far stay
    EXPECT_EQ(Snd.WindLvl, 2);

    Read(dir.file("missing.txt"));
    // A file that does not exist ends the same way, with no exception reaching the caller.
    EXPECT_EQ(Index.NumVelts, 0);
}

// ---- The lock-up notice --------------------------------------------------------------------

TEST_F(DataDumpTest, TheLockUpNoticeGoesIntoTheProgressPanel) {
    // Logging must be on before the call, or the LockUp entry looked for below would not be
    // written.
    LogOn();
    Words.MSG = "lock";
    LockUp();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Progress.LockText.substr(0, 48), "If you can read this, then VELT has probably enc");
    EXPECT_NE(Progress.LockText.find("locked-up.\r\n\r\nClick on the 'x' in the upper-right corner to exit VELT.\r\n\r\n"
                                     "Avoid this problem by saving your datafile as a 'text-only' format file."),
              std::string::npos);
    EXPECT_EQ(panel.count("lock " + Progress.LockText), 1);
    EXPECT_NE(LogText().find("LoadSave:LockUp:100"), std::string::npos);
    EXPECT_TRUE(prompts.asked().empty());

    panel.calls.clear();
    // Only the word "lock" brings up the text; with another word the panel is just placed. MSG is
    // emptied in both cases.
    Words.MSG = "anything";
    LockUp();
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"place"}));
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(DataDumpTest, TheLockUpNoticeStaysOutOfEmbeddedLoads) {
    // The unary plus turns each lambda into a plain function pointer; without it the four would
    // have different types and the braced list could not be deduced.
    auto embedded = {+[] { Load.MultiLoadWord_s = "multi"; }, +[] { Modes.NoDataChecks = -1; },
                     +[] { Modes.GramLoading = -1; }, +[] { Modes.LidarWindowOpen = -1; }};
    for (auto set : embedded) {
        // Both are cleared so that each setting has to hold the notice back alone.
        Load = {};
        Modes = {};
        set();
        Words.MSG = "lock";
        LockUp();
        // MSG is left as it was, since the call returns before it would empty the word.
        EXPECT_EQ(Words.MSG, "lock");
        EXPECT_TRUE(panel.calls.empty());
    }
}
