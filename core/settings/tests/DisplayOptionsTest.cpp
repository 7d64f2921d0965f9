// The display options file VELT<cfg>.SOU: created with its defaults, a file of the older
// layout without its Tropical lines, the repairs after a read, the two resets, and no write
// while the configuration folder may not be written.

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/tests/SettingsTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

class DisplayOptionsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        DisplayOpts = {};
    }
    void TearDown() override {
        DisplayOpts = {};
        SettingsTest::TearDown();
    }
    std::string path() const { return cfg("VELT0.SOU"); }
    std::vector<std::string> lines() const { return Lines(ReadAll(path())); }
};

TEST_F(DisplayOptionsTest, AFirstStartWritesTheDefaults) {
    GetSounding();
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 24u);
    EXPECT_EQ(l[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(l[1], "\"6946\"");
    EXPECT_EQ(l[2], "\"AGL:\",\" ft\",\"kts\",\"kts\",\"C/km\",\"CAPE total\"");
    EXPECT_EQ(l[3], "\"C\",\"C\",\"cm\"");
    EXPECT_EQ(l[4], "#FALSE#,#FALSE#");
    EXPECT_EQ(l[5], "4,10,1500,10,1500,#FALSE#,#FALSE#,\"\",\"\",\"\"");
    EXPECT_EQ(l[6], "1,1,1,1,1,1");   // row 0
    EXPECT_EQ(l[7], "2,1,1,1,1,1");   // row 1: the fire-weather group counts twice
    EXPECT_EQ(l[8], "1,2,1,1,1,1");   // row 2: so does the dispersion group
    EXPECT_EQ(l[16], "1000,2000,\"C\",\"0+360\",0,0,#FALSE#,#FALSE#,\"\",\"\"");
    EXPECT_EQ(l[17], "2,1,2,1,1");    // Tropical row 0: tornado and flooding twice
    EXPECT_EQ(l[22], "1,1,1,1,1");
    EXPECT_EQ(l[23], "1000,2000,\"C\",0,0,#FALSE#,#FALSE#,\"\",\"\"");
    // Reading what was written changes nothing.
    const std::string written = ReadAll(path());
    DisplayOpts = {};
    GetSounding();
    EXPECT_EQ(ReadAll(path()), written);
}

TEST_F(DisplayOptionsTest, AFileWithoutItsTropicalLinesKeepsTheRestAndGainsTheDefaults) {
    GetSounding();
    DisplayOpts.LayerHeightRef = "MSL:";
    DisplayOpts.ThermogramKm = 7;
    DisplayOpts.HodoSeqBoxX = 40;
    DisplayOpts.FireWt(9) = 5;
    DisplayOpts.FireAQUnit = "F";
    DisplayOpts.TropicTornadoWt(3) = 9;
    SaveSounding();
    dir.write("cfg/VELT0.SOU", FirstLines(ReadAll(path()), 17));

    DisplayOpts = {};
    GetSounding();
    EXPECT_EQ(DisplayOpts.LayerHeightRef, "MSL:");
    EXPECT_EQ(DisplayOpts.ThermogramKm, 7);
    EXPECT_EQ(DisplayOpts.HodoSeqBoxX, 40);
    EXPECT_EQ(DisplayOpts.FireWt(9), 5);
    EXPECT_EQ(DisplayOpts.FireAQUnit, "F");
    EXPECT_EQ(DisplayOpts.TropicTornadoWt(3), 1);
    EXPECT_EQ(DisplayOpts.TropicTornadoWt(0), 2);
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 24u);
    EXPECT_EQ(l[2].substr(0, 6), "\"MSL:\"");
    EXPECT_EQ(l[17], "2,1,2,1,1");
    EXPECT_FALSE(vb::FileExists(path() + ".bad"));
}

TEST_F(DisplayOptionsTest, StoredValuesTheDisplaysCannotUseAreRepaired) {
    struct Case {
        const char* line6;  // line 6 as stored
        const char* line17;
        int16_t thermogram, seqX, seqRise, hodoX, hodoRise;
        const char* unit;
        const char* range;
    } cases[] = {
        {"0,10,1500,10,1500,#FALSE#,#FALSE#,\"\",\"\",\"\"", "1000,2000,\"C\",\"0+360\",0,0,#FALSE#,#FALSE#,\"\",\"\"",
         4, 10, 1500, 10, 1500, "C", "0+360"},
        {"7,0,-5,0,0,#FALSE#,#FALSE#,\"\",\"\",\"\"", "1000,2000,\"K\",\"0\",0,0,#FALSE#,#FALSE#,\"\",\"\"", 7, 10,
         1500, 10, 1500, "C", "0+360"},
        {"9,30,900,45,700,#FALSE#,#FALSE#,\"\",\"\",\"\"", "1000,2000,\"F\",\"\",0,0,#FALSE#,#FALSE#,\"\",\"\"", 9, 30,
         900, 45, 700, "F", "0+360"},
        {"4,10,1500,10,1500,#FALSE#,#FALSE#,\"\",\"\",\"\"", "1000,2000,\"C\",\"90+180\",0,0,#FALSE#,#FALSE#,\"\",\"\"",
         4, 10, 1500, 10, 1500, "C", "90+180"},
    };
    GetSounding();
    const std::vector<std::string> good = lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line6);
        std::vector<std::string> l(good.begin() + 2, good.end());
        l[3] = c.line6;
        l[14] = c.line17;
        dir.write("cfg/VELT0.SOU", SettingsText("6946", l));
        DisplayOpts = {};
        GetSounding();
        EXPECT_EQ(DisplayOpts.ThermogramKm, c.thermogram);
        EXPECT_EQ(DisplayOpts.SeqBoxX, c.seqX);
        EXPECT_EQ(DisplayOpts.SeqBoxRise, c.seqRise);
        EXPECT_EQ(DisplayOpts.HodoSeqBoxX, c.hodoX);
        EXPECT_EQ(DisplayOpts.HodoSeqBoxRise, c.hodoRise);
        EXPECT_EQ(DisplayOpts.FireAQUnit, c.unit);
        EXPECT_EQ(DisplayOpts.WindDirRange, c.range);
    }
}

TEST_F(DisplayOptionsTest, TheTwoResetsEachTouchTheirOwnPart) {
    GetSounding();
    DisplayOptionsFile& o = DisplayOpts;
    auto change = [] {
        o.LayerCapeMode = "       CIN";
        o.LayerPwUnit = "in";
        o.SeqBoxX = o.HodoSeqBoxX = 50;
        o.SeqBoxRise = o.HodoSeqBoxRise = 800;
        o.TropicHeatWt(4) = 6;
        o.FireWt(1) = 7;
        o.FireAQUnit = "F";
        o.FireAQTop = 5;
        o.WindDirRange = "90+180";
        o.TropicSpoutWt(2) = 8;
        o.TropicUnit = "F";
    };
    change();
    Words.MSG = "AQdefaults";
    GetSounding();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(o.SeqBoxX, 10);
    EXPECT_EQ(o.HodoSeqBoxRise, 1500);
    EXPECT_EQ(o.TropicHeatWt(4), 1);
    EXPECT_EQ(o.FireWt(1), 2);
    EXPECT_EQ(o.FireAQUnit, "C");
    EXPECT_EQ(o.FireAQTop, 1000);
    EXPECT_EQ(o.LayerCapeMode, "       CIN");
    EXPECT_EQ(o.LayerPwUnit, "in");
    EXPECT_EQ(o.WindDirRange, "90+180");
    EXPECT_EQ(o.TropicSpoutWt(2), 8);
    EXPECT_EQ(o.TropicUnit, "F");
    EXPECT_EQ(lines()[5].substr(0, 14), "4,10,1500,10,1");  // written at once

    change();
    Words.MSG = "TropicalDefaults";
    GetSounding();
    EXPECT_EQ(o.TropicSpoutWt(2), 1);
    EXPECT_EQ(o.TropicUnit, "C");
    EXPECT_EQ(o.TropicHeatWt(4), 6);
    EXPECT_EQ(o.FireWt(1), 7);
    EXPECT_EQ(o.SeqBoxX, 50);
}

TEST_F(DisplayOptionsTest, NothingIsWrittenWithoutTheRightOrBeforeTheFileWasRead) {
    // Before the first read the tables are empty: a save must not put defaults over the file.
    dir.write("cfg/VELT0.SOU", "user's file");
    SaveSounding();
    EXPECT_EQ(ReadAll(path()), "user's file");

    GetSounding();  // damaged: replaced, the old one kept aside
    EXPECT_EQ(ReadAll(path() + ".bad"), "user's file");
    const std::string before = ReadAll(path());
    Paths.SettingsWritable = 0;
    DisplayOpts.ThermogramKm = 8;
    SaveSounding();
    EXPECT_EQ(ReadAll(path()), before);
}

}  // namespace
