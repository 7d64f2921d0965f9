#include <gtest/gtest.h>

#include <filesystem>

#include "core/Vb.h"
#include "sounding/SoundingListing.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

class SoundingListingTest : public LoadTest {
protected:
    void List(std::vector<std::string> lines) {
        Index.NumVelts = static_cast<long>(lines.size());
        Index.SoundingList.redim(Index.NumVelts);
        for (long i = 1; i <= Index.NumVelts; ++i) Index.SoundingList(i) = lines[static_cast<std::size_t>(i - 1)];
    }
};

}  // namespace

TEST_F(SoundingListingTest, TheIndexFileKeepsListingLinesWithCommasWhole) {
    Paths.DriveD = "/data/";
    Snd.VELTNAME = "multi.txt";
    Load.FileFormat = "CODED";
    Snd.DataForm_s = "CODED";
    List({"TTAA 55001 72357, OUN", "PPBB 55000 72357"});
    WriteIndexFile();
    EXPECT_EQ(ReadAll(dir.file("DATM.LST")),
              "\"/data/\",\"multi.txt\",2,\"CODED\",2,\"CODED\",\"\"\r\n\"TTAA 55001 72357, OUN\"\r\n\"PPBB 55000 72357\"\r\n");
    Index = {};
    Paths.DriveD.clear();
    Snd.VELTNAME.clear();
    ASSERT_TRUE(ReadIndexFile());
    EXPECT_EQ(Paths.DriveD, "/data/");
    EXPECT_EQ(Snd.VELTNAME, "multi.txt");
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Index.SoundingList(1), "TTAA 55001 72357, OUN");
}

TEST_F(SoundingListingTest, TypeNumbersFollowTheFormatWords) {
    struct Case {
        std::string word;
        int number;
    };
    for (const Case& c : std::vector<Case>{{"CODED", 2},
                                           {"BUFKIT SREF", 7},
                                           {"University of Wyoming", 14},
                                           {"Ombrix (Radiometric)", 34},
                                           {"HALO/Stare", 35},
                                           {"Iowa State University", 42},
                                           {"RAW", 0}})
        EXPECT_EQ(DataTypeNumber(c.word), c.number) << c.word;
}

TEST_F(SoundingListingTest, UnattendedRunsTakeTheFirstOrLastSoundingAndTheUserChoosesOtherwise) {
    Modes.DownloadMode = -1;
    Snd.DataForm_s = "Composite";
    List({"one", "two", "three"});
    Sys.MultipleSoundingsOption_s = "Last";
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), "three\r\n");
    Sys.MultipleSoundingsOption_s = "First";
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 1);

    Modes.DownloadMode = 0;
    selector.soundings.push_back({2, false});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 2);
    selector.soundings.push_back({0, false});
    Words.LoadType_s = "BOSS";
    EXPECT_EQ(ListDATA(), kChoiceCancelled);
    EXPECT_EQ(Words.LoadType_s, "");
    selector.soundings.push_back({0, true});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Words.OtherMSG, "MultiSelect");
}

TEST_F(SoundingListingTest, TheSelectorOfPromptsTakesANumberInRange) {
    platform::ScriptedPrompts typed;
    platform::ScopedPrompts scope(typed);
    PromptSelector chooser;
    List({"one", "two", "three"});
    typed.answerText("2").answerText("7").answerText(std::nullopt).answerText("Mode B").answerText("1");
    EXPECT_EQ(chooser.ChooseSounding("file.txt").soundingNum, 2);
    EXPECT_EQ(chooser.ChooseSounding("file.txt").soundingNum, 0);
    EXPECT_EQ(chooser.ChooseSounding("file.txt").soundingNum, 0);
    EXPECT_EQ(chooser.ChooseScanMode("file.txt", {"Mode A", "Mode B"}), "Mode B");
    EXPECT_EQ(chooser.ChooseScanMode("file.txt", {"Mode A", "Mode B"}), "Mode A");
}

TEST_F(SoundingListingTest, LoadingAgainOffersTheListedFileWithoutReadingItAnew) {
    // The index of a listed VSF file, as the previous load left it.
    Paths.DriveD = dir.path() + "/";
    Snd.VELTNAME = "gone.vsf";
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "CARDS 6300";  // the index entry alone is taken
    List({"first", "second"});
    WriteIndexFile();
    selector.soundings.push_back({2, false});
    LoadData();
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Paths.DataFileName, "gone.vsf");
    EXPECT_TRUE(prompts.asked().empty());  // no open dialog
}

TEST_F(SoundingListingTest, ARadiometerFileWithoutRecordsIsReportedAndItsHeadGoesToTheLogFolder) {
    LogOn();
    const std::string logFolder = dir.path() + "/log/";
    std::filesystem::create_directories(logFolder);
    Log.DriveLog = logFolder;
    Paths.DriveP = dir.path() + "/program/";
    const std::string text = "Record,Date/Time,50\r\nRec,Tamb,Rh,Pres,Tir\r\n0,01/01/24,99,1,2\r\n";
    Load.TextArray.redim(1, 500);
    Load.TextArray(1) = "Record,Date/Time,50";
    Load.TextArray(2) = "Rec,Tamb,Rh,Pres,Tir";
    Paths.DataFileName = "radiometer.csv";
    prompts.answer(1);
    EXPECT_EQ(ListRadiometerFile(text, 2, false, false, ""), RadiometerListing::NothingEnd);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"RDX data problem #444"}));
    EXPECT_EQ(Paths.DataFileName, "");
    const std::string log = ReadAll(logFolder + "veltlog.txt");
    EXPECT_NE(log.find("Filename$ radiometer.csv"), std::string::npos);
    EXPECT_NE(log.find("Rec,Tamb,Rh,Pres,Tir"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Paths.DriveP + "veltlog.txt"));

    // Asked for by the section window: no box, the load just returns.
    prompts.clear();
    EXPECT_EQ(ListRadiometerFile(text, 2, false, false, "for x-Section"), RadiometerListing::NothingQuiet);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(SoundingListingTest, RadiometerRecordsAreListedByTheirKind) {
    Paths.DataFileName = "radiometer.csv";
    Load.TextArray.redim(1, 500);
    Load.TextArray(2) = "Rec,Tamb,Rh,Pres,Tir";
    const std::string csv = "Record,Date/Time,50\r\nRec,Tamb,Rh,Pres,Tir\r\n1,01/01/24 00:00,11,a\r\n2,01/01/24 00:05,21,b\r\n"
                            "3,01/01/24 00:10,11,c\r\n";
    EXPECT_EQ(ListRadiometerFile(csv, 2, false, false, ""), RadiometerListing::Records);
    EXPECT_EQ(Load.FileFormat, "RadioCSV");
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Index.SoundingList(2), "3,01/01/24 00:10,11,c");
    EXPECT_EQ(ReadAll(dir.file("RDXscans.txt")), "0\r\n");

    Load.TextArray(2) = "Date/Time  Tamb Tir Pres P(mb)";
    const std::string txt = "head\r\nDate/Time  Tamb Tir Pres P(mb)\r\nT01/01/24,01/01/24 00:00:00,data\r\nx\r\n"
                            "T02/01/24,01/02/24 00:00:00,more\r\n";
    EXPECT_EQ(ListRadiometerFile(txt, 2, false, false, ""), RadiometerListing::Records);
    EXPECT_EQ(Load.FileFormat, "RadioTXT");
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Snd.DataForm_s, "Radiometric");
}
