// The mountain-wave display's diagram and list settings files on a scratch configuration
// folder: the default lines, the all-or-nothing read of a damaged file, the panel file name and
// the program-wide wind settings the diagram file carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/WaveSettings.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/TextSplit.h"
#include "core/settings/DiagramConfig.h"
#include "core/tests/support/TestSupport.h"

namespace velt::test {
namespace {

// Loads and saves the wave settings in a temporary folder, then checks both the global settings
// and the text of the files. Paths.DriveConfigs points the load and save functions at that folder,
// and a load that finds no file there writes one with the defaults. The diagram file also carries
// the wind unit kept in Cfg, so its tests watch that global beside WaveCfg. Reset clears memory
// only and leaves the files, which matters to a test that loads more than once.
class WaveSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset() {
        WaveCfg = {};
        WaveListCfg = {};
        Cfg = {};
        Modes = {};
        Screen = {};
        Paths = {};
        // Set after Paths is cleared, which would otherwise wipe it. The slash at the end lets a
        // file name be joined on directly.
        Paths.DriveConfigs = dir.path() + "/";
    }
    std::vector<std::string> lines(const std::string& name) const { return SplitLines(ReadAll(dir.file(name))); }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }

    // GoogleTest builds a new fixture object for each test, so each test begins with a folder of
    // its own.
    TempDir dir;
};

const std::vector<std::string> kDefaultWav = {
    "\"mb\",\"km\",#TRUE#,#TRUE#,100",
    "#TRUE#,\"nm\",#TRUE#,0",
    "#TRUE#,\"KNOTS\",\"fpm\",#FALSE#",
    "\"ft\",\"feet\"",
    "#FALSE#,50,1",
    "0,0,0,\"MSL\",\"\",\"\",#FALSE#,#FALSE#,#FALSE#",
};

// Adds the two header lines and the line ends, so that a test file differs from a real one only in
// its body. The list file uses the same header.
std::string WavFile(const std::vector<std::string>& body) {
    std::string s = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n";
    for (const std::string& l : body) s += l + "\r\n";
    return s;
}

TEST_F(WaveSettingsTest, AnEmptyFolderGetsBothFilesWithTheDefaultLines) {
    WaveConfigLoad("");
    WaveListConfigLoad();
    const std::vector<std::string> wav = lines("VELT0.WAV");
    ASSERT_EQ(wav.size(), 8u);
    EXPECT_EQ(wav[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(wav[1], "\"6946\"");
    for (size_t i = 0; i < kDefaultWav.size(); ++i) EXPECT_EQ(wav[i + 2], kDefaultWav[i]) << "line " << i + 3;
    const std::vector<std::string> wvs = lines("VELT0.WVS");
    ASSERT_EQ(wvs.size(), 6u);
    EXPECT_EQ(wvs[2], "1500,2000");
    EXPECT_EQ(wvs[3], "\"ft\",\"kts\",\"fpm\",\"nm\"");
    EXPECT_EQ(wvs[4], "#FALSE#");
    EXPECT_EQ(wvs[5], "2000,1000");
}

// 250.5 is the telling case: rounding half up would give 251, half to even gives 250.
TEST_F(WaveSettingsTest, TheTopDefaultsToTheDiagramLimitRoundedHalfToEven) {
    for (auto [limit, top] : {std::pair{250.5f, 250}, {251.5f, 252}, {99.4f, 99}}) {
        Reset();
        // The load of the case before wrote its own top into the file; left there, it would be
        // read back and the new limit ignored.
        std::filesystem::remove(dir.file("VELT0.WAV"));
        Cfg.MBLimit = limit;
        WaveConfigLoad("");
        EXPECT_EQ(WaveCfg.WaveTopPress, top) << limit;
    }
}

TEST_F(WaveSettingsTest, ValuesReadBackAsWritten) {
    // Wide is kept only on a screen wider than 4:3, so with the default ratio the flag saved here
    // would not come back as -1.
    Screen.ws = 1.25f;
    WaveCfg.WaveLeftScale_s = "ft";
    WaveCfg.WaveGridLines(1) = 0;
    WaveCfg.WaveTopPress = 300;
    WaveCfg.WaveDistUnit_s = "km";
    WaveCfg.WaveRange = 150;
    WaveCfg.WaveDecay = -1;
    WaveCfg.WaveDecayPct = 30;
    WaveCfg.WaveDecayAt = 4;
    WaveCfg.WaveHgtRef_s = "AGL";
    WaveCfg.WaveWide = -1;
    Cfg.WindUnits_s = "M/S";
    WaveListCfg.OptionsTop = 4321;
    WaveListCfg.ListHgtUnit_s = " m";
    WaveListCfg.ListInvert = -1;
    WaveConfigSave("");
    WaveListConfigSave();
    // Without this clearing, the checks would pass on the values still in memory even if the load
    // read nothing.
    WaveCfg = {};
    WaveListCfg = {};
    Cfg = {};
    WaveConfigLoad("");
    WaveListConfigLoad();
    EXPECT_EQ(WaveCfg.WaveLeftScale_s, "ft");
    EXPECT_EQ(WaveCfg.WaveGridLines(0), -1);
    EXPECT_EQ(WaveCfg.WaveGridLines(1), 0);
    EXPECT_EQ(WaveCfg.WaveTopPress, 300);
    EXPECT_EQ(WaveCfg.WaveDistUnit_s, "km");
    EXPECT_EQ(WaveCfg.WaveRange, 150);
    EXPECT_EQ(WaveCfg.WaveDecayPct, 30);
    EXPECT_EQ(WaveCfg.WaveDecayAt, 4);
    EXPECT_EQ(WaveCfg.WaveHgtRef_s, "AGL");
    EXPECT_EQ(WaveCfg.WaveWide, -1);
    EXPECT_EQ(Cfg.WindUnits_s, "M/S");
    EXPECT_EQ(WaveListCfg.OptionsTop, 4321);
    EXPECT_EQ(WaveListCfg.ListHgtUnit_s, " m");
    EXPECT_EQ(WaveListCfg.ListInvert, -1);
}

// Damaged files lose every value of the file, the program-wide wind unit with them, and are
// rewritten with the defaults; the readable special cases keep the rest of the file.
TEST_F(WaveSettingsTest, DamagedAndSpecialDiagramFiles) {
    struct Case {
        const char* name;
        std::vector<std::string> body;
        float ws;
        bool defaults;
        const char* hgtRef;
        int16_t wide;
    };
    // Five of the six body lines. Those that remain are readable and hold "ft", 300 and "M/S",
    // none of them a default, so the test can tell that they are dropped as well.
    std::vector<std::string> cut(kDefaultWav.begin(), kDefaultWav.begin() + 5);
    cut[0] = "\"ft\",\"km\",#TRUE#,#TRUE#,300";
    cut[2] = "#TRUE#,\"M/S\",\"fpm\",#FALSE#";
    std::vector<std::string> badType = kDefaultWav;
    // A text where the top pressure belongs. The two fields before it are readable, yet they must
    // not survive.
    badType[0] = "\"ft\",\"km\",#TRUE#,#TRUE#,\"high\"";
    badType[2] = "#TRUE#,\"M/S\",\"fpm\",#FALSE#";
    std::vector<std::string> emptyRef = kDefaultWav;
    emptyRef[0] = "\"ft\",\"km\",#TRUE#,#TRUE#,300";
    // An empty height reference is read as "MSL" and does not count as damage, so "ft" and 300
    // from the same file stay. The line also asks for wide, which the last two cases grant or
    // refuse by the screen ratio.
    emptyRef[5] = "0,0,0,\"\",\"\",\"\",#TRUE#,#FALSE#,#FALSE#";
    const std::vector<Case> cases = {
        {"cut after line 7", cut, 1.25f, true, "MSL", 0},
        {"a text for the top", badType, 1.25f, true, "MSL", 0},
        {"an empty height reference", emptyRef, 1.25f, false, "MSL", -1},
        {"wide on a 4:3 screen", emptyRef, 1.0f, false, "MSL", 0},
    };
    for (const Case& c : cases) {
        Reset();
        Screen.ws = c.ws;
        // A limit of 200 sets the default top apart from the 300 in the files.
        Cfg.MBLimit = 200;
        // Starts from "M/S", so "KNOTS" afterwards can only come from the defaults being applied.
        Cfg.WindUnits_s = "M/S";
        dir.write("VELT0.WAV", WavFile(c.body));
        WaveConfigLoad("");
        EXPECT_EQ(WaveCfg.WaveHgtRef_s, c.hgtRef) << c.name;
        EXPECT_EQ(WaveCfg.WaveWide, c.wide) << c.name;
        if (c.defaults) {
            EXPECT_EQ(WaveCfg.WaveLeftScale_s, "mb") << c.name;
            EXPECT_EQ(WaveCfg.WaveTopPress, 200) << c.name;
            EXPECT_EQ(Cfg.WindUnits_s, "KNOTS") << c.name;
            const std::vector<std::string> now = lines("VELT0.WAV");
            ASSERT_EQ(now.size(), 8u) << c.name;
            EXPECT_EQ(now[2], "\"mb\",\"km\",#TRUE#,#TRUE#,200") << c.name;
            EXPECT_EQ(now[7], kDefaultWav[5]) << c.name;
        } else {
            EXPECT_EQ(WaveCfg.WaveLeftScale_s, "ft") << c.name;
            EXPECT_EQ(WaveCfg.WaveTopPress, 300) << c.name;
        }
    }
}

// Two body lines where the list file has four. The 900 in the first is readable but gives way to
// the default 1500, and the file is written again in full.
TEST_F(WaveSettingsTest, AShortListFileLosesItsValues) {
    dir.write("VELT0.WVS", WavFile({"900,800", "\" m\",\"m/s\",\"m/s\",\"km\""}));
    WaveListConfigLoad();
    EXPECT_EQ(WaveListCfg.OptionsTop, 1500);
    EXPECT_EQ(WaveListCfg.ListHgtUnit_s, "ft");
    EXPECT_EQ(lines("VELT0.WVS").size(), 6u);
}

// The panel number enters the file name only while CustomViewMode is on. An empty panel gives the
// plain name even then.
TEST_F(WaveSettingsTest, APanelHasItsOwnFileOnlyInTheCustomView) {
    Paths.CFGnum_s = "3";
    WaveConfigLoad("2");
    EXPECT_TRUE(exists("VELT3.WAV"));
    EXPECT_FALSE(exists("VELTview2_3.WAV"));
    // Removed so that the check after the next load can show that the panel's load does not create
    // the plain file.
    std::filesystem::remove(dir.file("VELT3.WAV"));
    Modes.CustomViewMode = -1;
    WaveConfigLoad("2");
    EXPECT_TRUE(exists("VELTview2_3.WAV"));
    EXPECT_FALSE(exists("VELT3.WAV"));
    WaveConfigLoad("");
    EXPECT_TRUE(exists("VELT3.WAV"));
}

// The defaults still reach memory, turning "M/S" into "KNOTS", but a missing file stays missing.
TEST_F(WaveSettingsTest, NothingIsWrittenWhileSettingsAreReadOnly) {
    Paths.SettingsWritable = 0;
    Cfg.WindUnits_s = "M/S";
    WaveConfigLoad("");
    WaveListConfigLoad();
    EXPECT_EQ(Cfg.WindUnits_s, "KNOTS");
    EXPECT_FALSE(exists("VELT0.WAV"));
    EXPECT_FALSE(exists("VELT0.WVS"));
}

}  // namespace
}  // namespace velt::test
