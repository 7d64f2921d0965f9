// The Soundingram's settings files on a fresh configuration folder: the display options, the
// fixed x-axis ranges and the curve styles, their names, defaults, fallbacks and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SoundingramSettings.h"
#include "soundingram/GramBatch.h"
#include "xsection/BatchImageSettings.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

using GramSettingsTest = GramTest;

TEST_F(GramSettingsTest, AMissingOptionsFileGivesTheDefaultsAndIsWritten) {
    // These three fields start away from their defaults on purpose: with the file missing, the
    // checks below pass only if GetSoundingG overwrites what was in memory as well as writing the
    // file.
    Cfg.WindShafts = 0;
    Cfg.MBLimit = 300;
    Gram.GramPanels = 3;
    std::string name;
    GetSoundingG(name);
    const std::vector<std::string> file = lines("VELT0.SDG");
    ASSERT_EQ(file.size(), 12u);  // no analyses: no item lines
    EXPECT_EQ(file[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(file[2], "2000,1000,1700,500");
    EXPECT_EQ(file[3], "1,1,#FALSE#,\"KNOTS\"");
    EXPECT_EQ(file[4], "1,#TRUE#,#TRUE#,100");
    EXPECT_EQ(file[5], "\"mb\",\"mb\",#TRUE#,\"MSL\"");
    EXPECT_EQ(file[9], "\"nbar\",\"feet\",1000");
    // The left and right axes of panel three, a flag, then seven empty items that still write
    // their commas, so the line keeps ten items.
    EXPECT_EQ(file[10], "\"mb\",\"mb\",#FALSE#,,,,,,,");
    EXPECT_EQ(file[11], "0,0,0");
    EXPECT_EQ(Gram.GramSoundings, 1);
    EXPECT_EQ(Gram.GramPanels, 1);
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 100);
    EXPECT_EQ(Gram.GramHeightMode_s, "MSL");
    for (const std::string* axis : {&Gram.GramLeft1_s, &Gram.GramRight1_s, &Gram.GramLeft2_s, &Gram.GramRight2_s,
                                    &Gram.GramLeft3_s, &Gram.GramRight3_s})
        EXPECT_EQ(*axis, "mb");
    EXPECT_EQ(Cfg.WindShafts, -1);
}

TEST_F(GramSettingsTest, OptionsAndSelectionReadBackAsSaved) {
    Gram.GramSoundings = -1;
    Gram.GramPanels = 3;
    Gram.GramTempUnit_s = "F";
    Gram.ShearDepth = 500;
    Gram.GramDifference = -1;
    Cfg.MBLimit = 250;
    Cfg.OzoneUnits_s = "mPa";
    Gram.GramItemCount(1) = 2;
    Gram.GramItems(1, 1) = 5;
    Gram.GramItems(1, 2) = 102;
    Gram.GramItemCount(3) = 1;
    Gram.GramItems(3, 1) = 35;
    std::string name;
    SaveSoundingG(name);
    // Clearing both groups leaves the file as the one source for the values checked below. Cfg has
    // to go too, because MBLimit and OzoneUnits_s are saved with the Gram options but live there.
    Gram = {};
    Cfg = {};
    GetSoundingG(name);
    EXPECT_EQ(Gram.GramSoundings, -1);
    EXPECT_EQ(Gram.GramPanels, 3);
    EXPECT_EQ(Gram.GramTempUnit_s, "F");
    EXPECT_EQ(Gram.ShearDepth, 500);
    EXPECT_EQ(Gram.GramDifference, -1);
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 250);
    EXPECT_EQ(Cfg.OzoneUnits_s, "mPa");
    EXPECT_EQ(Gram.GramItemCount(1), 2);
    // Panel two was given no items. Its zero count must hold its place, or the single item of
    // panel three would be read into the wrong panel.
    EXPECT_EQ(Gram.GramItemCount(2), 0);
    EXPECT_EQ(Gram.GramItemCount(3), 1);
    EXPECT_EQ(Gram.GramItems(1, 1), 5);
    EXPECT_EQ(Gram.GramItems(1, 2), 102);
    EXPECT_EQ(Gram.GramItems(3, 1), 35);
    // The item array comes back at its full width, not cut down to the two items in use.
    EXPECT_EQ(Gram.GramItems.ubound(2), kGramMaxItems);
}

TEST_F(GramSettingsTest, EmptyPanelThreeAxesReadAsMillibars) {
    Gram.GramLeft3_s = "km";
    Gram.GramRight3_s = "";
    std::string name;
    SaveSoundingG(name);
    // Saving does not tidy the axes: the empty string goes into the file as it stands, and the
    // replacement by mb happens on reading.
    EXPECT_EQ(lines("VELT0.SDG")[10], "\"km\",\"\",#FALSE#,,,,,,,");
    Gram = {};
    GetSoundingG(name);
    // The left axis was written as km, yet it falls back together with the empty right one.
    EXPECT_EQ(Gram.GramLeft3_s, "mb");
    EXPECT_EQ(Gram.GramRight3_s, "mb");
}

TEST_F(GramSettingsTest, ADamagedOptionsFileFallsBackButKeepsTheWindUnit) {
    // The two heading lines are whole and the damage sits in the third, where text stands in place
    // of a number and the file then ends. The reader therefore fails part way through the values,
    // not at the heading.
    dir.write("VELT0.SDG", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n2000,1000,\"x\"\r\n");
    Cfg.WindUnits_s = "M/S";
    Gram.GramPanels = 3;
    // A count left over from an earlier selection. The fallback must clear it, or the panel would
    // claim four items that no file supplied.
    Gram.GramItemCount(1) = 4;
    std::string name;
    GetSoundingG(name);
    EXPECT_EQ(Gram.GramPanels, 1);
    EXPECT_EQ(Gram.GramItemCount(1), 0);
    EXPECT_EQ(Cfg.WindUnits_s, "M/S");
    // The unit kept in memory also goes into the rewritten file, so the next start reads M/S and
    // not the default KNOTS.
    EXPECT_EQ(lines("VELT0.SDG")[3], "1,1,#FALSE#,\"M/S\"");
    EXPECT_EQ(Cfg.WindShafts, -1);
}

TEST_F(GramSettingsTest, TheFileNameRule) {
    struct Case {
        std::string name;
        int16_t customView, autoRun, batch;
        std::string file;
    };
    // The order of precedence: a named panel in the Custom View wins even with both other flags
    // set; then AutoRun, which gives VELTauto0.SDG whether or not batch is set; batch alone
    // changes the extension to SG2.
    const Case cases[] = {
        {"", 0, 0, 0, "VELT0.SDG"},
        {"Panel2", -1, -1, -1, "VELTviewPanel2CV3.SDG"},
        {"Panel2", 0, 0, 0, "VELT0.SDG"},  // a panel name counts only in the Custom View
        {"", -1, 0, 0, "VELT0.SDG"},
        {"", 0, -1, -1, "VELTauto0.SDG"},
        {"", 0, 0, -1, "VELTauto0.SG2"},
    };
    // Set for all the cases, so the rows that expect VELT0.SDG also show that a suffix by itself
    // does not change the name.
    Modes.CustomViewSuffix = "CV3";
    for (const Case& c : cases) {
        Modes.CustomViewMode = c.customView;
        Gram.AutoRun = c.autoRun;
        Gram.GramBatchSettings = c.batch;
        EXPECT_EQ(SoundingramFile(c.name), at(c.file)) << c.file;
    }
    // The reader writes the file of the rule.
    Modes.CustomViewMode = 0;
    // GramBatchSettings is still -1 from the last case, so this runs the row where AutoRun and
    // batch are both set and expects the SDG name, not SG2.
    Gram.AutoRun = -1;
    std::string name;
    GetSoundingG(name);
    EXPECT_TRUE(vb::FileExists(at("VELTauto0.SDG")));
    EXPECT_FALSE(vb::FileExists(at("VELT0.SDG")));
}

TEST_F(GramSettingsTest, TheDefaultStylesFile) {
    GetGIntervals(0, "");
    const std::vector<std::string> file = lines("GIntervals0.Dat");
    // Six leading lines, then three blocks of 199 lines, one line for each code from 1 to 199: 6 +
    // 3 * 199 = 603. The colour of code c is at file[c + 5], so code 3 is at file[8].
    ASSERT_EQ(file.size(), 603u);
    EXPECT_EQ(file[2], "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(file[3], "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
    EXPECT_EQ(file[5], "255,16711680,39680,16512");
    EXPECT_EQ(file[6], "255");
    EXPECT_EQ(file[7], "255");
    EXPECT_EQ(file[8], "8388672");  // code 3, potential temperature
    // The second block holds the widths, file[205] to file[403]; the third runs from file[404] to
    // the end.
    for (std::size_t k = 205; k < 404; ++k) EXPECT_EQ(file[k], "2") << k + 1;
    for (std::size_t k = 404; k < 603; ++k) EXPECT_EQ(file[k], "0") << k + 1;
    EXPECT_EQ(Styles.ProfileColor(102), 255);
    EXPECT_EQ(Styles.ProfileColor(168), 0);  // absolute humidity, third row
    EXPECT_EQ(Styles.ProfileColor(9 + 101), 16711680);
    EXPECT_EQ(Styles.GramColor(4), 16512);
}

TEST_F(GramSettingsTest, AStylesFileCutShortGivesTheDefaultsButKeepsCodesWithoutOne) {
    SetDefaultStyles();
    Styles.ProfileColor(3) = 777;
    Styles.ProfileColor(100) = 4242;  // no parameter uses code 100
    Styles.ProfileWidth(3) = 5;
    SaveGIntervals(0, "");
    std::string cut;
    const std::vector<std::string> file = lines("GIntervals0.Dat");
    // 300 lines keep all the colours (up to file[204]) but only the first 95 widths. The saved
    // colour 777 is thus intact in the cut file.
    for (std::size_t k = 0; k < 300; ++k) cut += file[k] + "\r\n";
    dir.write("GIntervals0.Dat", cut);
    GetGIntervals(0, "");
    // An incomplete file is dropped as a whole: code 3 returns to its default colour although its
    // line could be read. Code 100 has no default to be set to, so 4242 survives.
    EXPECT_EQ(Styles.ProfileColor(3), 8388672);
    EXPECT_EQ(Styles.ProfileWidth(3), 2);
    EXPECT_EQ(Styles.ProfileColor(100), 4242);
    EXPECT_EQ(lines("GIntervals0.Dat").size(), 603u);

    // Read whole, a saved style stays.
    Styles.ProfileColor(3) = 777;
    SaveGIntervals(0, "");
    Styles = {};
    GetGIntervals(0, "");
    EXPECT_EQ(Styles.ProfileColor(3), 777);
}

TEST_F(GramSettingsTest, TheStyleFileNames) {
    struct Case {
        int16_t wide, customView;
        std::string file;
    };
    // A panel name enters the file name only when the style is wide and the Custom View is on. Any
    // nonzero wide counts, here both 1 and -1.
    const Case cases[] = {{0, 0, "GIntervals0.Dat"},
                          {0, -1, "GIntervals0.Dat"},
                          {1, 0, "GIntervalsWide0.Dat"},
                          {-1, -1, "GIntervalsWideP2_0.Dat"}};
    for (const Case& c : cases) {
        Modes.CustomViewMode = c.customView;
        EXPECT_EQ(StyleFile(c.wide, "P2"), at(c.file)) << c.file;
    }
    // The fallback writes the panel's own file under the Custom View.
    Modes.CustomViewMode = -1;
    GetGIntervals(1, "P2");
    EXPECT_TRUE(vb::FileExists(at("GIntervalsWideP2_0.Dat")));
}

TEST_F(GramSettingsTest, TheScalingFile) {
    GetGScaling();
    std::vector<std::string> file = lines("Gscaling0.Dat");
    // Three leading lines and one for each of the 99 codes, so code 7 is at file[9]. Each line
    // holds the automatic flag and the two ends of the fixed range.
    ASSERT_EQ(file.size(), 102u);
    EXPECT_EQ(file[2], "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(file[3], "#TRUE#,0,0");
    EXPECT_EQ(GramScale.GramScaleCount, 99);
    GramScale.GramAutoScale(7) = 0;
    GramScale.GramFixedScale(0, 7) = -5;
    GramScale.GramFixedScale(1, 7) = 40.5;
    SaveGScaling();
    // Emptied so that code 7 must come from the file; code 8, left untouched, shows that its
    // neighbour keeps the automatic flag, -1 for #TRUE#.
    GramScale = {};
    GetGScaling();
    EXPECT_EQ(GramScale.GramAutoScale(7), 0);
    EXPECT_EQ(GramScale.GramFixedScale(0, 7), -5);
    EXPECT_EQ(GramScale.GramFixedScale(1, 7), 40.5);
    EXPECT_EQ(GramScale.GramAutoScale(8), -1);
    // Erasing frees both arrays, so GetGScaling has to run again before a scale is read.
    EraseGScaling();
    EXPECT_FALSE(GramScale.GramAutoScale.allocated());
    EXPECT_FALSE(GramScale.GramFixedScale.allocated());
}

TEST_F(GramSettingsTest, NothingIsWrittenWhereSettingsMayNotBeWritten) {
    Paths.SettingsWritable = 0;
    std::string name;
    // Readers are tried as well as savers, because a reader that finds no file normally writes the
    // defaults itself.
    GetSoundingG(name);
    SaveSoundingG(name);
    GetGScaling();
    GetGIntervals(0, "");
    SaveGIntervals(1, "");
    EXPECT_FALSE(vb::FileExists(at("VELT0.SDG")));
    EXPECT_FALSE(vb::FileExists(at("Gscaling0.Dat")));
    EXPECT_FALSE(vb::FileExists(at("GIntervals0.Dat")));
    EXPECT_FALSE(vb::FileExists(at("GIntervalsWide0.Dat")));
    // The defaults are in force all the same.
    EXPECT_EQ(Styles.ProfileColor(1), 255);
    EXPECT_EQ(GramScale.GramAutoScale(99), -1);
    // A Custom View panel does not write the scaling file either.
    Paths.SettingsWritable = -1;
    // The styles file behaves differently: GetGIntervals does write a panel's own file under the
    // Custom View.
    Modes.CustomViewMode = -1;
    GetGScaling();
    EXPECT_FALSE(vb::FileExists(at("Gscaling0.Dat")));
}

// The batch-load settings: a first start writes the twelve lines of defaults; a file read back
// gives what was saved; a damaged file is replaced by the defaults; a folder that may not be
// written gets no file.
TEST_F(GramSettingsTest, TheBatchLoadFileIsWrittenWithItsDefaultsAndReadsBackAsSaved) {
    // ResetGram does not cover these two groups, so this test clears them itself, here and again
    // at its end, to keep its values out of other tests.
    GramBatch = {};
    BatchImage = {};
    // Both folders must be set before the read, since the defaults copy them: DriveD into both
    // locations, DrivePix into the image folder.
    Paths.DriveD = "/data/";
    Paths.DrivePix = "/pictures/";
    gram::GetSoundingramBatch();
    const std::vector<std::string> file = lines("VELT0.SGB");
    ASSERT_EQ(file.size(), 12u);
    EXPECT_EQ(file[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(file[1], "\"6946\"");
    EXPECT_EQ(file[2], "\"PCpath\",\"PCpath\",0");
    EXPECT_EQ(file[4], "\"/data/\",\"/data/\",\"\",\"\"");
    EXPECT_EQ(file[5], "\"\",\"\",\"*.*\",\"*.*\"");
    EXPECT_EQ(file[6], "\"Last\",\"Last\"");
    EXPECT_EQ(file[8], "\"Soundingram_Batch_Image\",\"VELT_@ICAO_@Y@M@D_@H@N\"");
    EXPECT_EQ(file[9], "\"None\",\"/pictures/\",\"Automatic\"");
    EXPECT_EQ(file[10], "0,0,0");
    EXPECT_EQ(file[11], ",,,,,,,,,");

    // Filled by position, so a change in the order of GramLocation's fields would put these texts
    // in the wrong places. The values differ from one another so that a swap shows up in the
    // checks.
    GramBatch.Location(1) = {"PC", "a.txt", "/p/", "http://h/x", "/s/", "/e/a.txt", "AUM*.txt", "First", -1, 72357};
    GramBatch.Location(2).GramSource_s = "URL";
    GramBatch.GramCompare2 = -1;
    GramBatch.GramFTPImage = -1;
    BatchImage.BatchImageType = "PNG";
    BatchImage.BatchImageName = "Mine";
    BatchImage.BatchExit = -1;
    gram::SaveSoundingramBatch();
    GramBatch = {};
    BatchImage = {};
    gram::GetSoundingramBatch();
    const GramLocation& a = GramBatch.Location(1);
    EXPECT_EQ(a.GramSource_s, "PC");
    EXPECT_EQ(a.GramEntry_s, "/e/a.txt");
    EXPECT_EQ(a.GramPattern_s, "AUM*.txt");
    EXPECT_EQ(a.GramPick_s, "First");
    EXPECT_EQ(a.GramUseWMO, -1);
    EXPECT_EQ(a.GramWMO, 72357);
    EXPECT_EQ(GramBatch.Location(2).GramSource_s, "URL");
    EXPECT_EQ(GramBatch.GramCompare2, -1);
    EXPECT_EQ(GramBatch.GramFTPImage, -1);
    EXPECT_EQ(BatchImage.BatchImageType, "PNG");
    EXPECT_EQ(BatchImage.BatchImageName, "Mine");
    EXPECT_EQ(BatchImage.BatchExit, -1);

    // A file cut short: the defaults, written anew.
    dir.write("VELT0.SGB", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"PC\"\r\n");
    gram::GetSoundingramBatch();
    EXPECT_EQ(GramBatch.Location(1).GramSource_s, "PCpath");
    EXPECT_EQ(BatchImage.BatchImageType, "None");
    EXPECT_EQ(lines("VELT0.SGB").size(), 12u);

    // The fallback above has just written a full file. It has to be removed, or the check that
    // none is written would find the old one.
    std::remove(at("VELT0.SGB").c_str());
    Paths.SettingsWritable = 0;
    gram::GetSoundingramBatch();
    EXPECT_FALSE(vb::FileExists(at("VELT0.SGB")));
    EXPECT_EQ(GramBatch.Location(2).GramSource_s, "PCpath");
    GramBatch = {};
    BatchImage = {};
}

}  // namespace
}  // namespace velt::test
