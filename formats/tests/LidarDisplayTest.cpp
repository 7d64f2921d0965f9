// What the lidar scan window works out without drawing: its settings file, the recent scan
// list, the picture scales, colour ranges, axis and colour-bar labels and the RHI azimuths.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "formats/LidarDisplay.h"

namespace velt {
namespace {

// Each test starts from default globals and a temporary folder of its own. The functions under
// test take their folder, options and settings from Paths, Pgm and LidarSet rather than from
// arguments, so a value left over from one test would change the next.
class LidarDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths = {};
        Paths.DriveConfigs = Paths.DriveUser = dir.path() + "/";
        Pgm = {};
        LidarSet = {};
    }
    // Clears the globals again so that a later test in the same process does not find a path to
    // this test's temporary folder.
    void TearDown() override {
        Paths = {};
        Pgm = {};
        LidarSet = {};
    }
    // Cuts the text at each CR LF pair and drops whatever follows the last one: "a\r\nb\r\n" gives
    // a and b, but "a\r\nb" gives just a. A file with a missing final line end, or with bare LF
    // ends, therefore fails the line count.
    static std::vector<std::string> Lines(const std::string& bytes) {
        std::vector<std::string> out;
        std::size_t from = 0;
        for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
            out.push_back(bytes.substr(from, at - from));
        return out;
    }
    test::TempDir dir;
};

TEST_F(LidarDisplayTest, AMissingSettingsFileIsWrittenWithTheDefaultsAndReadsBackEqual) {
    GetLidarSettings();
    const std::vector<std::string> lines = Lines(test::ReadAll(dir.file("VELT0.DOP")));
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(lines[2], "\"P_ Doppler.grd\"");
    EXPECT_EQ(lines[3], "\"P_ Doppler.grd\"");
    EXPECT_EQ(lines[4], "\"P_ Backscatter-W.grd\"");
    EXPECT_EQ(lines[12], "\"Dopp\",\"Scan\",\"White\",\"KNOTS\",\"\",\"\"");
    // The first number of this row is the Doppler scale; the next test edits this row to change
    // it.
    EXPECT_EQ(lines[14], "10,0,0,0,0");
    EXPECT_EQ(lines[16], "#TRUE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#");

    // Changed values come back as written.
    LidarSet.VADbackColor = "Black";
    LidarSet.SpeedUnit = "M/S";
    LidarSet.AutoLoad2 = "RHI_1.hpl";
    LidarSet.DopplerScale = 40;
    // The comma checks that a quoted path is read back as one field instead of being split in two.
    LidarSet.MapImageFile = "/maps/area, north.jpg";
    // Flags hold -1 for on and 0 for off, and the checks below compare the number itself, so a
    // reader that returned 1 for true would fail.
    LidarSet.AutoRange = -1;
    LidarSet.MapImage = -1;
    LidarSet.RHIwindSpeed = -1;
    SaveLidarSettings();
    const LidarSettings written = LidarSet;
    // Empties the settings in memory, so the values checked below must have come from the file.
    LidarSet = {};
    GetLidarSettings();
    EXPECT_EQ(LidarSet.VADbackColor, "Black");
    EXPECT_EQ(LidarSet.SpeedUnit, "M/S");
    EXPECT_EQ(LidarSet.AutoLoad2, "RHI_1.hpl");
    EXPECT_EQ(LidarSet.DopplerScale, 40);
    EXPECT_EQ(LidarSet.MapImageFile, written.MapImageFile);
    EXPECT_EQ(LidarSet.AutoRange, -1);
    // Left at its default among flags set to -1, this one shows that the flags do not change
    // places on the way through the file.
    EXPECT_EQ(LidarSet.Synchronize, 0);
    EXPECT_EQ(LidarSet.MapImage, -1);
    EXPECT_EQ(LidarSet.RHIwindSpeed, -1);
    EXPECT_EQ(LidarSet.GradientFiles(4), "P_ Backscatter-B.grd");
}

TEST_F(LidarDisplayTest, ASmallScaleReadsAsTenAndADamagedFileAsTheDefaults) {
    GetLidarSettings();
    std::string bytes = test::ReadAll(dir.file("VELT0.DOP"));
    // The line ends on both sides make the search match a whole row, not the tail of a longer one.
    const std::string ten = "\r\n10,0,0,0,0\r\n";
    ASSERT_NE(bytes.find(ten), std::string::npos);
    // The edit is made on a copy; bytes must stay the intact default file for the last comparison
    // of this test.
    dir.write("VELT0.DOP", std::string(bytes).replace(bytes.find(ten), ten.size(), "\r\n5,0,0,0,0\r\n"));
    GetLidarSettings();
    EXPECT_EQ(LidarSet.DopplerScale, 10);

    dir.write("VELT0.DOP", bytes.substr(0, bytes.size() / 2));
    // Set in memory first, so that White below proves the defaults replaced the old values.
    // Reading the half file also writes it anew, byte for byte as at the start.
    LidarSet.VADbackColor = "Black";
    GetLidarSettings();
    EXPECT_EQ(LidarSet.VADbackColor, "White");
    EXPECT_EQ(test::ReadAll(dir.file("VELT0.DOP")), bytes);
}

TEST_F(LidarDisplayTest, NothingIsWrittenWhileTheSettingsFolderIsReadOnly) {
    Paths.SettingsWritable = 0;
    GetLidarSettings();
    EXPECT_FALSE(std::filesystem::exists(dir.file("VELT0.DOP")));
    // The defaults still reach memory although no file could be written.
    EXPECT_EQ(LidarSet.GradientFiles(1), "P_ Doppler.grd");
}

TEST_F(LidarDisplayTest, TheRecentListKeepsTenScansNewestFirst) {
    Pgm.RecentFilesLidar = 1;
    MakeRecentFilesV("/scans/a.hpl", false);
    MakeRecentFilesV("/scans/b.hpl", false);
    // The second argument is false to add and true to remove. Adding a again moves it to the front
    // instead of listing it twice.
    EXPECT_EQ(MakeRecentFilesV("/scans/a.hpl", false), (std::vector<std::string>{"/scans/a.hpl", "/scans/b.hpl"}));
    // Ten more scans make twelve in all, so b and a drop off the end and s1 becomes the oldest.
    for (int i = 1; i <= 10; ++i) MakeRecentFilesV("/scans/s" + std::to_string(i) + ".hpl", false);
    const std::vector<std::string> list = GetRecentFilesV();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), "/scans/s10.hpl");
    EXPECT_EQ(list.back(), "/scans/s1.hpl");
    // A path holding a comma comes back whole; a removed entry is gone.
    MakeRecentFilesV("/scans/x, y.hpl", false);
    EXPECT_EQ(GetRecentFilesV().front(), "/scans/x, y.hpl");
    MakeRecentFilesV("/scans/x, y.hpl", true);
    EXPECT_EQ(GetRecentFilesV().front(), "/scans/s10.hpl");
    // The scan list follows its own option, not the sounding list's: with the scan option off
    // it stays as it is, with only the sounding option off it still takes a new scan.
    Pgm.RecentFilesLidar = 0;
    EXPECT_TRUE(MakeRecentFilesV("/scans/z.hpl", false).empty());
    EXPECT_TRUE(GetRecentFilesV().empty());
    Pgm.RecentFilesLidar = 1;
    // Stops the test on an empty list, since front() on an empty vector is undefined. With s10
    // still first, z was not stored while the option was off.
    ASSERT_FALSE(GetRecentFilesV().empty());
    EXPECT_EQ(GetRecentFilesV().front(), "/scans/s10.hpl");
    Pgm.RecentFilesMain = 0;
    MakeRecentFilesV("/scans/w.hpl", false);
    ASSERT_FALSE(GetRecentFilesV().empty());
    EXPECT_EQ(GetRecentFilesV().front(), "/scans/w.hpl");
}

TEST_F(LidarDisplayTest, PictureScales) {
    struct Case {
        double range;
        int16_t scale;
        const char* unit;
    };
    // The halves are the telling cases: 450 gives 400 but 7500 gives 8000, each going to the even
    // step.
    for (const Case& c : {Case{7500, 8000, "m"}, Case{450, 400, "m"}, Case{30000, 31, "km"}, Case{870, 900, "m"}}) {
        SCOPED_TRACE(c.range);
        const VadScale v = ScaleForVAD(true, c.range);
        EXPECT_EQ(v.scale, c.scale);
        EXPECT_EQ(v.unit, c.unit);
    }
    // With false as the first argument the range does not count: 7500 would otherwise give 8000.
    EXPECT_EQ(ScaleForVAD(false, 7500).scale, 6000);
    EXPECT_EQ(ScaleForRHI(true, 870), 900);
    EXPECT_EQ(ScaleForRHI(true, 7600), 8000);
    EXPECT_EQ(ScaleForRHI(false, 7600), 6000);
}

TEST_F(LidarDisplayTest, ColourRanges) {
    // Indices run from 1 up to the bounds. The largest value sits in the very last cell, so a
    // search that stops one row or column short misses it.
    auto scan = [](float largest) {
        vb::Array2<float> v(2, 3);
        v(1, 1) = -3;
        v(2, 3) = largest;
        return v;
    };
    struct Case {
        float largest;
        bool doppler, autoRange;
        int16_t half;
    };
    // The size counts without its sign, so -52 gives 60. Between 11.4 and 11.6 the Doppler range
    // steps from 10 to 20. With the automatic range off, the 30 passed in is used whatever the
    // scan holds.
    for (const Case& c : {Case{11.4f, true, true, 10}, Case{11.6f, true, true, 20}, Case{-52, true, true, 60},
                          Case{11.6f, true, false, 30}, Case{-5.6f, false, true, 6}}) {
        SCOPED_TRACE(c.largest);
        EXPECT_EQ(ColourHalfRange(scan(c.largest), 2, 3, c.doppler, c.autoRange, 30), c.half);
    }
    // The span from -half to +half is spread over 0 to 1000, so 0 falls at 500 and -10 at 0; 25
    // lies beyond the range and is held at 1000. A half-range of 0 leaves no span to divide by and
    // needs its own answer.
    EXPECT_EQ(ColourIndex(0, 10, 1000), 500);
    EXPECT_EQ(ColourIndex(25, 10, 1000), 1000);
    EXPECT_EQ(ColourIndex(-10, 10, 1000), 0);
    // All backscatter values rounding to 0: the middle of the table.
    EXPECT_EQ(ColourIndex(0.2, 0, 1000), 500);
}

TEST_F(LidarDisplayTest, RhiAzimuthPairs) {
    struct Case {
        int16_t a, az1, az2;
    };
    // The two azimuths are 180 degrees apart, and the first is the one below or at 180: 270 gives
    // 90 and 270. The second wraps at 360, so 180 is paired with 0.
    for (const Case& c : {Case{270, 90, 270}, Case{45, 45, 225}, Case{180, 180, 0}, Case{0, 0, 180}}) {
        SCOPED_TRACE(c.a);
        const AzimuthPair p = RHIAzimuthPair(c.a);
        EXPECT_EQ(p.az1, c.az1);
        EXPECT_EQ(p.az2, c.az2);
    }
}

TEST_F(LidarDisplayTest, AxisLabels) {
    // The label lists have one entry per tick, empty where the tick has no text; this keeps the
    // texts.
    auto labelled = [](const std::vector<std::string>& labels) {
        std::vector<std::string> out;
        for (const auto& l : labels)
            if (!l.empty()) out.push_back(l);
        return out;
    };
    // 900 m: N = 4.5, ticks to 800, all labelled; the last tick is not at the edge.
    EXPECT_EQ(VadAxisLabels(900, "m"), (std::vector<std::string>{"0", "200", "400", "600", "800"}));
    const std::vector<std::string> twoKm = VadAxisLabels(2000, "m");
    // Ticks every 100 m from 0 to 2000 make 21 entries, with text at every tenth.
    EXPECT_EQ(twoKm.size(), 21u);
    EXPECT_EQ(labelled(twoKm), (std::vector<std::string>{"0", "1000", "2000"}));
    EXPECT_EQ(labelled(VadAxisLabels(8, "km")), (std::vector<std::string>{"0", "2", "4", "6", "8"}));
    EXPECT_EQ(labelled(RhiAxisLabels(3000)), (std::vector<std::string>{"0", "1000", "2000", "3000"}));
    EXPECT_EQ(labelled(RhiAxisLabels(4000)), (std::vector<std::string>{"0", "2000", "4000"}));

    const ColourBarLabels d60 = ScanColourBarLabels(true, 60, "KNOTS");
    EXPECT_EQ(d60.labels, (std::vector<std::string>{"-60", "-45", "-30", "-15", "0", "15", "30", "45", "60"}));
    EXPECT_EQ(d60.unit, "kts");
    const ColourBarLabels back = ScanColourBarLabels(false, 60, "KNOTS");
    // The backscatter bar has fixed labels and its own unit; the 60 and KNOTS passed in have no
    // effect.
    EXPECT_EQ(back.labels, (std::vector<std::string>{"-8", "-7", "-6", "-5", "-4", "-3"}));
    EXPECT_EQ(back.unit, "/m/sr");
    // A half-range of 60 is labelled in quarters of 15, while 70 gets just its ends and the
    // middle.
    EXPECT_EQ(ScanColourBarLabels(true, 70, "M/S").labels, (std::vector<std::string>{"-70", "0", "70"}));
    EXPECT_EQ(ScanColourBarLabels(true, 10, "M/S").unit, "m/s");
}

TEST_F(LidarDisplayTest, BatchImageNames) {
    struct Case {
        const char* naming;
        const char* first;
        const char* name;
    };
    // Automatic cuts the last extension alone, so scan.v2.hpl keeps its .v2, and an empty file
    // name falls back to the given text. Manual/Tokens takes the name from the function passed in.
    // An unknown word such as Sometimes acts like Automatic.
    for (const Case& c : {Case{"Automatic", "VAD_46_20181031_001500.hpl", "VAD_46_20181031_001500"},
                          Case{"Automatic", "scan.v2.hpl", "scan.v2"}, Case{"Automatic", "scan", "scan"},
                          Case{"Automatic", "", "Batch Image"}, Case{"Manual", "VAD_1.hpl", "Batch Image"},
                          Case{"Manual/Tokens", "VAD_1.hpl", "VELT_201810310015"},
                          Case{"Sometimes", "VAD_1.hpl", "VAD_1"}}) {
        SCOPED_TRACE(std::string(c.naming) + " " + c.first);
        EXPECT_EQ(LidarBatchImageName(c.naming, c.first, "Batch Image", [] { return std::string("VELT_201810310015"); }),
                  c.name);
    }
}

TEST_F(LidarDisplayTest, TheWindColumnsHeightAxis) {
    // A 6000-m scan at 75 degrees: 58 steps of 100 m.
    const ColumnAxis vad = WindColumnAxis(6000, std::sin(75.0 / 57.29577951308232), 5800);
    // 6000 m times sin 75 is about 5796 m, or 57.96 steps, which must be rounded; cutting off
    // would give 57.
    EXPECT_EQ(vad.steps, 58);
    EXPECT_EQ(vad.kmLabels, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    // Labels count thousands of feet: 5796 m is about 19,000 feet, so 15 is the last multiple of
    // five that fits.
    EXPECT_EQ(vad.feetLabels, (std::vector<std::string>{"0", "5", "10", "15"}));
    // The scale divides the 5800 twips by the full 6000 m range, not by the 5796 m reached at 75
    // degrees.
    EXPECT_DOUBLE_EQ(vad.twipsPerMetre, 5800.0 / 6000.0);
    // A profile topped at 800 m stands on a 1000-m axis.
    const ColumnAxis dbs = WindColumnAxis(1000, 1, 5800);
    EXPECT_EQ(dbs.steps, 10);
    EXPECT_EQ(dbs.kmLabels, (std::vector<std::string>{"0", "1"}));
    // 40 m is 0.4 of a step and rounds to none, so callers must expect an axis with zero steps.
    EXPECT_EQ(WindColumnAxis(40, 1, 5800).steps, 0);
}

}  // namespace
}  // namespace velt
