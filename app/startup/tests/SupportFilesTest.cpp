/*
 * Checks the start-up steps that look over the files in the program folder and write the gradient
 * presets into the configuration folder. Each test damages or removes files in its scratch copy,
 * queues one answer for each question it expects, runs the check and compares what was asked. The
 * outcomes differ in weight: a missing support file halts the program, while map, mountain, BUFR
 * and preset troubles only ask and let the call return. GradientFiler also depends on
 * Paths.SettingsWritable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup/SupportFiles.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "formats/BufrState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/MountainParameters.h"

namespace fs = std::filesystem;

namespace velt {
namespace {

using test::StartupTest;

class SupportFilesTest : public StartupTest {
protected:
    // The base SetUp must run first: it resets Paths, which would wipe the two values set here. -1
    // stands for yes and 0 for no.
    void SetUp() override {
        StartupTest::SetUp();
        Paths.DriveConfigs = conf();
        Paths.SettingsWritable = -1;
    }
    // The name is what follows the colon in the preset's title, with any space kept. "Preset
    // Gradient 1: Grey" therefore gives "P_ Grey.grd", and "P1:First" gives "P_First.grd".
    std::string Preset(const std::string& name) { return conf("Gradients/P_" + name + ".grd"); }
};

TEST_F(SupportFilesTest, TheShippedProgramFolderPassesEveryCheckQuietly) {
    SupportFileCheck();
    MapDataCheck();
    BufrTableCheck();
    MountainFileCheck();
    GradientFiler();
    EXPECT_TRUE(prompts.asked().empty());
    // The full WMO tables: well over a thousand elements and hundreds of sequences.
    EXPECT_GT(bufr::Tables.NumTableB, 1000);
    EXPECT_GT(bufr::Tables.NumTableD, 500);
    EXPECT_EQ(test::ReadAll(Preset(" Default")).rfind("VELT GRD File V-6946: Default\r\n", 0), 0u);

    // The mountain list is read to its end without a problem; it names no station yet.
    Snd.WMO_s = "72357";
    Mountain();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.MtnFlag(2), 0);
    // ResetStartup does not name Snd, so the station number set above is cleared here.
    Snd = {};
}

TEST_F(SupportFilesTest, OnlyTheFirstMissingSupportFileIsNamed) {
    // Two files are gone but one answer is queued: the check must halt at VELT.ICE before it
    // reports VELT.SWI.
    fs::remove(prog("VELT.ICE"));
    fs::remove(prog("VELT.SWI"));
    prompts.answer(platform::answer::OK);
    EXPECT_THROW(SupportFileCheck(), ProgramHalt);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "VELT  program  halted.");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Critical);
    // prog() ends in a slash, which the message leaves out before its full stop, hence the
    // shortened string.
    EXPECT_EQ(prompts.asked()[0].text.rfind("Program support file  VELT.ICE  could not be found in  " +
                                                prog().substr(0, prog().size() - 1) + ".\r\n\r\n",
                                            0),
              0u);
}

TEST_F(SupportFilesTest, BufrTablesAreCountedAndDamagedLinesNamed) {
    // Table B: lines shorter than 10 characters are not counted; once entries have begun a
    // line of 2 or more characters needs exactly four commas.
    write("prog/BUFR_B.tbl",
          "Table B heading one\r\nTable B heading two\r\n001001,NUMERIC,0,0,7\r\nabc\r\n\r\n"
          "001002,NUMERIC,0,0,10,extra\r\n001011,CCITT IA5,0,0,72\r\n");
    // One entry counts here: the two headings do not, and "short", with 5 characters, is passed
    // over without a question.
    write("prog/BUFR_D.tbl", "heading one\r\nheading two\r\n301001,2,001001 001002 \r\nshort\r\n");
    write("prog/BUFR_C_1.tbl", "first, heading\r\nsecond, heading\r\n7,NCEP\r\n98,ECMWF, Reading\r\n");
    // One answer each for "abc", for the entry with five commas and for the ECMWF line with two.
    // The commas in the headings of the C table raise no question.
    for (int k = 0; k < 3; ++k) prompts.answer(platform::answer::OK);
    BufrTableCheck();
    // The entry with five commas is warned about and still counted, so 001001, 001002 and 001011
    // make 3.
    EXPECT_EQ(bufr::Tables.NumTableB, 3);
    EXPECT_EQ(bufr::Tables.NumTableD, 1);
    const auto asked = prompts.asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].title, "BUFR decoder warning ...");  // "abc"
    EXPECT_EQ(asked[1].title, "BUFR decoder warning ...");  // five commas
    EXPECT_EQ(asked[2].title, "Problem with BUFR Table:   " + prog("BUFR_C_1.tbl") + "      ");
    EXPECT_EQ(asked[2].text, "There can only be one comma (,) in the following line ...\r\n\r\n98,ECMWF, Reading");

    // A missing table is named and counts 0.
    fs::remove(prog("BUFR_D.tbl"));
    // Tables B and C are made sound again, so that the missing D table is the only cause of a
    // question.
    write("prog/BUFR_B.tbl", "Table B heading one\r\nTable B heading two\r\n001001,NUMERIC,0,0,7\r\n");
    write("prog/BUFR_C_1.tbl", "heading\r\nheading\r\n7,NCEP\r\n");
    prompts.clear();
    prompts.answer(platform::answer::OK);
    BufrTableCheck();
    EXPECT_EQ(bufr::Tables.NumTableB, 1);
    EXPECT_EQ(bufr::Tables.NumTableD, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "BUFR Table problem");
    EXPECT_NE(prompts.asked()[0].text.find("BUFR support file  BUFR_D.tbl  could not be found"), std::string::npos);
}

TEST_F(SupportFilesTest, MountainListAndMapDataOnlyWarn) {
    write("prog/VELT.MTN", "\"SOMETHING ELSE\"\r\n");
    fs::remove_all(prog("MapData"));
    fs::remove(prog("MapList.txt"));
    // In order: the mountain file with a wrong first line, the map folder, the map list, and the
    // mountain file once it is removed. A halt in any of them would throw and fail the test.
    for (int k = 0; k < 4; ++k) prompts.answer(platform::answer::OK);
    MountainFileCheck();
    MapDataCheck();
    fs::remove(prog("VELT.MTN"));
    MountainFileCheck();
    const auto asked = prompts.asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].title, "VELT Mountain File problem");
    EXPECT_EQ(asked[0].text.rfind("Your VELT.MTN file is corrupted.\r\n\r\nIt is located here > " + prog(), 0), 0u);
    EXPECT_EQ(asked[1].title, "Gridded map data is missing");
    EXPECT_EQ(asked[2].title, "Gridded map reference data file is missing");
    EXPECT_EQ(asked[3].text.rfind("Program file VELT.MTN could not be found.", 0), 0u);
    EXPECT_NE(asked[3].text.find("This may cause unexpected program problems."), std::string::npos);
}

TEST_F(SupportFilesTest, PresetsOfTheOlderFormGetTheExtendedHeader) {
    // The older form has no version in its first line and eight numbers in the preset's header
    // record. The rewritten file carries the version and a ninth number, 0, while the two stop
    // lines are copied unchanged.
    write("prog/GradientPresets.grd",
          "Old presets\r\n1\r\n\"Preset Gradient 1: Grey\"\r\n2,1,5,0,0,0,0,1\r\n"
          "0,0.5,0.5,0,0,0,0.5,0.5,0.5,0\r\n0.5,0.5,1,0.5,0.5,0.5,1,1,1,0\r\n");
    GradientFiler();
    EXPECT_EQ(test::ReadAll(Preset(" Grey")), "VELT GRD File V-6946: Grey\r\n2,1,5,0,0,0,0,1,0\r\n"
                                              "0,0.5,0.5,0,0,0,0.5,0.5,0.5,0\r\n0.5,0.5,1,0.5,0.5,0.5,1,1,1,0\r\n");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(SupportFilesTest, APresetWithTooManyStopsFailsBothPasses) {
    // The first number of a header record is the count of stop lines: 1 for First, which has one.
    // The 11 of the second preset is refused, so no stop lines need to follow it.
    std::string pack = "VELT GRD File V-6946\r\n2\r\n\"P1:First\"\r\n1,0,10,0,0,0,0,0,0\r\n0,0.5,1,0,0,0,1,1,1,0\r\n"
                       "\"P2:Eleven\"\r\n11,0,10,0,0,0,0,0,0\r\n";
    write("prog/GradientPresets.grd", pack);
    // The first failure brings the warning and the second pass over the same file brings the
    // problem report, so two answers are needed.
    prompts.answer(platform::answer::OK).answer(platform::answer::OK);
    GradientFiler();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, "Bad Preset Gradients File Warning");
    EXPECT_EQ(prompts.asked()[1].title, "Bad Preset Gradients File Problem");
    const std::string& text = prompts.asked()[1].text;
    // The report places the fault: preset 2 of 2, with its stop count of 11 and its name.
    for (const char* part : {"Presets:2\r", "i:2\r", "kk:11\r", "itq:1\r", "Preset b$: Eleven\r",
                                    "Contact NIV for assistance."})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_TRUE(fs::exists(Preset("First")));  // the presets before it were written
}

TEST_F(SupportFilesTest, APresetNameMayNotLeadOutOfTheGradientFolder) {
    // Counted from the Gradients folder, two steps up lead to the scratch root and one step to the
    // configuration folder, so both places are looked at below.
    write("prog/GradientPresets.grd", "V-6946\r\n1\r\n\"P1:../../escape\"\r\n0,0,10,0,0,0,0,0,0\r\n");
    prompts.answer(platform::answer::OK).answer(platform::answer::OK);
    GradientFiler();
    EXPECT_EQ(prompts.asked().size(), 2u);
    EXPECT_FALSE(fs::exists(root() + "/escape.grd"));
    EXPECT_FALSE(fs::exists(conf("escape.grd")));
}

TEST_F(SupportFilesTest, GradientsAreNotWrittenWhileSettingsMayNotBe) {
    Paths.SettingsWritable = 0;
    // Removed before the first call to show that with SettingsWritable at 0 even a missing file
    // goes unreported. The same absence is reported once the value is -1.
    fs::remove(prog("CrossSectionItems.txt"));
    GradientFiler();
    EXPECT_FALSE(fs::exists(conf("Gradients")));
    EXPECT_TRUE(prompts.asked().empty());

    Paths.SettingsWritable = -1;
    prompts.answer(platform::answer::OK);
    GradientFiler();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Missing system file");
    EXPECT_EQ(prompts.asked()[0].text, prog("CrossSectionItems.txt") + " is missing.\r\n\r\nContact NIV for assistance.");
}

TEST_F(SupportFilesTest, ScreensNarrowerThan800PixelsWarn) {
    ResolutionWarning(800);
    EXPECT_TRUE(prompts.asked().empty());
    // Queued only after the call with 800, which must need no answer; 799 is the first width that
    // warns.
    prompts.answer(platform::answer::OK);
    ResolutionWarning(799);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Inadequate Screen Resolution");
}

}  // namespace
}  // namespace velt
