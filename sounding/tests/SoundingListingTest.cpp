/*
 * Checks how a file holding several soundings is listed, chosen from and handed on to the load. A
 * test puts listing lines and program flags into the shared state groups, queues the selector's
 * answers and calls ListDATA, which settles the choice in Index.SoundingNum and Snd.VELTINFO and
 * writes DATM.LST and Header.Dat into the scratch folder. Its result tells how the listing ended:
 * 0 for a choice made, kChoiceCancelled, kListingKept when a section build takes the list,
 * kCodedWhole when coded data are read as one set. The radiometer listing, the index file's round
 * trip, type numbers, station matching and the prompt selector are tested beside it. The groups
 * outlive a call, so a test with several cases has to reset those its cases change before it lists
 * again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/DrawState.h"
#include "core/Vb.h"
#include "sounding/FloodBars.h"
#include "sounding/SoundingListing.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

class SoundingListingTest : public LoadTest {
protected:
    // Stands in for a reader's listing pass. The count and the list must agree, and the list
    // counts from 1 while the vector counts from 0. Since it fills Index, it has to come after any
    // reset of that group.
    void List(std::vector<std::string> lines) {
        Index.NumVelts = static_cast<long>(lines.size());
        Index.SoundingList.redim(Index.NumVelts);
        for (long i = 1; i <= Index.NumVelts; ++i) Index.SoundingList(i) = lines[static_cast<std::size_t>(i - 1)];
    }
};

}  // namespace

TEST_F(SoundingListingTest, TheIndexFileKeepsListingLinesWithCommasWhole) {
    // The data folder is not the scratch folder here, yet DATM.LST is looked for in the scratch
    // folder: the index goes to a folder of its own and only names the data folder in its first
    // field.
    Paths.DriveD = "/data/";
    Snd.VELTNAME = "multi.txt";
    Load.FileFormat = "CODED";
    Snd.DataForm_s = "CODED";
    List({"TTAA 55001 72357, OUN", "PPBB 55000 72357"});
    WriteIndexFile();
    // The first record holds the folder, file name, number of soundings, file format, type number
    // and data form. The first 2 counts the soundings and the second is the number for CODED. Each
    // listing line follows in quotes, so that the comma before OUN does not split it.
    EXPECT_EQ(ReadAll(dir.file("DATM.LST")),
              "\"/data/\",\"multi.txt\",2,\"CODED\",2,\"CODED\",\"\"\r\n\"TTAA 55001 72357, OUN\"\r\n\"PPBB 55000 72357\"\r\n");
    // The values that went into the file are wiped first, so what is found after reading can only
    // have come from DATM.LST.
    Index = {};
    Paths.DriveD.clear();
    Snd.VELTNAME.clear();
    ASSERT_TRUE(ReadIndexFile());
    EXPECT_EQ(Paths.DriveD, "/data/");
    EXPECT_EQ(Snd.VELTNAME, "multi.txt");
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Index.SoundingList(1), "TTAA 55001 72357, OUN");
    // A line holding quotes comes back as it was, too.
    List({"72357 \"OUN\", NORMAN"});
    WriteIndexFile();
    ASSERT_TRUE(ReadIndexFile());
    EXPECT_EQ(Index.SoundingList(1), "72357 \"OUN\", NORMAN");
}

TEST_F(SoundingListingTest, TypeNumbersFollowTheFormatWords) {
    struct Case {
        std::string word;
        int number;
    };
    // The number goes into the index file beside the word, so the pairs have to stay stable for an
    // index written earlier. RAW, which is a file format and not a data form, gives 0.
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
    // Flags follow the Basic convention of -1 for on and 0 for off. In a download run no answer is
    // queued for the selector, because the option alone decides: Last gives 3 of three, First
    // gives 1.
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
    // A queued answer holds the sounding number and the multiple-selection mark. Number 0 means a
    // cancelled choice without the mark, which also clears the load type, but a valid end with it,
    // reported through OtherMSG.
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
    // Takes the place of the fixture's prompts for this test. It is declared after the prompts it
    // refers to, so it is destroyed before them.
    platform::ScopedPrompts scope(typed);
    PromptSelector chooser;
    List({"one", "two", "three"});
    // The answers are used up in this order, one per call. 7 lies beyond the three listed
    // soundings and the empty answer is a cancelled box, so both give 0. A scan mode may be typed
    // by its name or by its number, 1 being Mode A.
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
    // No file of this name is put into the scratch folder, so the load can succeed only by working
    // from the index.
    Snd.VELTNAME = "gone.vsf";
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "CARDS 6300";
    List({"first", "second"});
    WriteIndexFile();
    // The archive's reader takes the chosen sounding from the file by its number.
    long readAt = 0;
    // The reader is registered under the data form set above, which is how the load finds it. It
    // notes the number at the moment it runs, which shows that the choice is settled before the
    // reader starts.
    RegisterReader("CARDS 6300", [&readAt] { readAt = Index.SoundingNum; });
    selector.soundings.push_back({2, false});
    LoadData();
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(readAt, 2);
    EXPECT_EQ(Paths.DataFileName, "gone.vsf");
    EXPECT_TRUE(prompts.asked().empty());  // no open dialog
}

TEST_F(SoundingListingTest, ARadiometerFileWithoutRecordsIsReportedAndItsHeadGoesToTheLogFolder) {
    LogOn();
    const std::string logFolder = dir.path() + "/log/";
    std::filesystem::create_directories(logFolder);
    // Must follow LogOn, which points the log at the scratch folder itself. With a folder apart
    // from the program's, the test can tell which of the two the log went to.
    Log.DriveLog = logFolder;
    Paths.DriveP = dir.path() + "/program/";
    // The only record is of kind 99 in its third column, which the listing does not take, so the
    // file counts as having no records although it has a data line.
    const std::string text = "Record,Date/Time,50\r\nRec,Tamb,Rh,Pres,Tir\r\n0,01/01/24,99,1,2\r\n";
    Load.TextArray.redim(1, 500);
    Load.TextArray(1) = "Record,Date/Time,50";
    Load.TextArray(2) = "Rec,Tamb,Rh,Pres,Tir";
    Paths.DataFileName = "radiometer.csv";
    prompts.answer(1);
    // One answer is queued for the one box expected. The file name is cleared along with the
    // failure, but the log still has it, so it must be logged before it is cleared.
    EXPECT_EQ(ListRadiometerFile(text, 2, false, false, ""), RadiometerListing::NothingEnd);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"RDX data problem #444"}));
    EXPECT_EQ(Paths.DataFileName, "");
    const std::string log = ReadAll(logFolder + "veltlog.txt");
    EXPECT_NE(log.find("Filename$ radiometer.csv"), std::string::npos);
    EXPECT_NE(log.find("Rec,Tamb,Rh,Pres,Tir"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Paths.DriveP + "veltlog.txt"));

    // Asked for by the section window: no box, the load just returns.
    prompts.clear();
    // The last argument alone makes the difference: the same text ends in a quiet result, and the
    // caller can tell from the result that no box was shown.
    EXPECT_EQ(ListRadiometerFile(text, 2, false, false, "for x-Section"), RadiometerListing::NothingQuiet);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(SoundingListingTest, RadiometerRecordsAreListedByTheirKind) {
    Paths.DataFileName = "radiometer.csv";
    Load.TextArray.redim(1, 500);
    Load.TextArray(2) = "Rec,Tamb,Rh,Pres,Tir";
    // The third column is the record's kind. Records 1 and 3 are of kind 11 and are listed, record
    // 2 of kind 21 is passed over, so the count is 2 and entry 2 is the record numbered 3.
    const std::string csv = "Record,Date/Time,50\r\nRec,Tamb,Rh,Pres,Tir\r\n1,01/01/24 00:00,11,a\r\n2,01/01/24 00:05,21,b\r\n"
                            "3,01/01/24 00:10,11,c\r\n";
    EXPECT_EQ(ListRadiometerFile(csv, 2, false, false, ""), RadiometerListing::Records);
    EXPECT_EQ(Load.FileFormat, "RadioCSV");
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Index.SoundingList(2), "3,01/01/24 00:10,11,c");
    EXPECT_EQ(ReadAll(dir.file("RDXscans.txt")), "0\r\n");

    // The file name still ends in csv, yet the text form is recognised: the format comes from the
    // contents and not from the extension.
    Load.TextArray(2) = "Date/Time  Tamb Tir Pres P(mb)";
    const std::string txt = "head\r\nDate/Time  Tamb Tir Pres P(mb)\r\nT01/01/24,01/01/24 00:00:00,data\r\nx\r\n"
                            "T02/01/24,01/02/24 00:00:00,more\r\n";
    // Only the two lines beginning with T are listed, the x line is skipped. Index is not reset
    // between the two calls, so a count of 2 and not 4 also shows that a new listing replaces the
    // old one.
    EXPECT_EQ(ListRadiometerFile(txt, 2, false, false, ""), RadiometerListing::Records);
    EXPECT_EQ(Load.FileFormat, "RadioTXT");
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Snd.DataForm_s, "Radiometric");
}

TEST_F(SoundingListingTest, ARadiometerFileGivesTheCodedSystemGroup) {
    Paths.DataFileName = "radiometer.csv";
    Load.TextArray.redim(1, 500);
    Load.TextArray(2) = "Rec,Tamb,Rh,Pres,Tir";
    // Emptied first, so the group found afterwards must have been set by the listing.
    Snd.SondeGroup_s.clear();
    const std::string csv = "Record,Date/Time,50\r\nRec,Tamb,Rh,Pres,Tir\r\n1,01/01/24 00:00,11,a\r\n";
    EXPECT_EQ(ListRadiometerFile(csv, 2, false, false, ""), RadiometerListing::Records);
    EXPECT_EQ(Snd.SondeGroup_s, "00400");
}

TEST_F(SoundingListingTest, TheChosenLineGoesToHeaderDatExceptDuringAComparison) {
    Paths.DriveD = "/data/";
    Snd.VELTNAME = "uwyo.txt";
    Snd.DataForm_s = "University of Wyoming";
    Load.FileFormat = "RAW";
    List({"72357 OUN 12Z", "72456 TOP 12Z", "72451 DDC 12Z"});
    selector.soundings.push_back({2, false});
    EXPECT_EQ(ListDATA(), 0);
    // 3 is the number of soundings listed and 14 the type number of the University of Wyoming
    // form. The index holds all the lines whatever is chosen, while Header.Dat holds the chosen
    // one alone.
    EXPECT_EQ(ReadAll(dir.file("DATM.LST")), "\"/data/\",\"uwyo.txt\",3,\"RAW\",14,\"University of Wyoming\",\"\"\r\n"
                                              "\"72357 OUN 12Z\"\r\n\"72456 TOP 12Z\"\r\n\"72451 DDC 12Z\"\r\n");
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), "72456 TOP 12Z\r\n");
    // The line a section run asks the next load to take is its own business.
    EXPECT_FALSE(std::filesystem::exists(dir.file("HeaderX.Dat")));
    EXPECT_EQ(Snd.VELTINFO, "72456 TOP 12Z");

    // A second sounding loaded for a comparison leaves the first one's files as they are.
    Modes.CompareMode = -1;
    selector.soundings.push_back({3, false});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), "72456 TOP 12Z\r\n");
    EXPECT_EQ(ReadAll(dir.file("Temp1")), "72451 DDC 12Z\r\n");
}

TEST_F(SoundingListingTest, TheAutomaticReloadTakesItsSoundingOnce) {
    struct Case {
        std::string name;
        std::function<void()> set;
        long chosen;  // 0: the selector is shown
    };
    const std::vector<Case> cases = {
        {"auto-load name with its sounding's line", [] { Sys.Autoload = "uwyo.txt.multiple.72451 DDC 12Z"; }, 3},
        {"hand-over of a section run",
         [&] {
             // The auto-load name asks for the first line while HeaderX.Dat names the second. The
             // expected 2 shows that the section's hand-over goes before the line kept in the
             // auto-load name.
             Sys.Autoload = "uwyo.txt.multiple.72357 OUN 12Z";
             Index.MultiFetch_s = "multi";
             Words.LoadType_s = "VELTmultiCROS";
             dir.write("HeaderX.Dat", "72456 TOP 12Z\r\n");
         },
         2},
        {"a sounding the file does not hold", [] { Sys.Autoload = "uwyo.txt.multiple.99999 XXX 00Z"; }, 0},
        {"no automatic reload", [] {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sys = {};
        Index = {};
        Words = {};
        Snd.VELTNAME = "uwyo.txt";
        Snd.DataForm_s = "University of Wyoming";
        List({"72357 OUN 12Z", "72456 TOP 12Z", "72451 DDC 12Z"});
        c.set();
        selector.offered.clear();
        // An answer is queued only where the selector should appear. One left over would be taken
        // by a later case and hide a wrong choice there.
        if (c.chosen == 0) selector.soundings.push_back({1, false});
        EXPECT_EQ(ListDATA(), 0);
        EXPECT_EQ(Index.SoundingNum, c.chosen == 0 ? 1 : c.chosen);
        EXPECT_EQ(selector.offered.size(), c.chosen == 0 ? 1u : 0u);
        EXPECT_EQ(Index.MultiFetch_s, "");
        // Once made, the reload is not made again: the next listing asks.
        if (c.chosen > 0) {
            // The first ListDATA offered nothing, so one entry in offered after this second call
            // proves that the automatic choice was used up by the first.
            selector.soundings.push_back({1, false});
            EXPECT_EQ(ListDATA(), 0);
            EXPECT_EQ(selector.offered.size(), 1u);
        }
    }

    // Coded data reload by the auto-load header, the segment's key in Header.Dat.
    Sys = {};
    Index = {};
    Snd.DataForm_s = "CODED";
    Sys.AutoloadHeader = "bulletin.txt";
    Index.ReuseHeader = -1;
    // The key has only the first five groups, 28 characters, while the listed line goes on with
    // 11955 22219. The match is therefore on the beginning of the line, and it has to pass over
    // entry 1, which shares the station 72357.
    dir.write("Header.Dat", "TTBB 55008 72357 00972 24421\r\n");
    List({"TTAA 55001 72357 99972 24421 17010 00117", "TTBB 55008 72357 00972 24421 11955 22219"});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 2);
}

TEST_F(SoundingListingTest, TheTimeSeriesRuleTakesTheFirstOrLastSoundingOfAFilesFirstListing) {
    Snd.VELTNAME = "bufkit.buf";
    Snd.DataForm_s = "BUFKIT";
    // No download run is on, so the rule works in attended loads too. It stands in for the
    // selector just once per file, and no answer is queued for that first listing.
    Pgm.TimeSeriesRule_s = "last";
    List({"one", "two", "three"});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 3);
    // The same file listed again: the user chooses.
    selector.soundings.push_back({1, false});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 1);
    // A format outside the rule is always offered.
    Snd.VELTNAME = "multi.csv";
    Snd.DataForm_s = "CSV";
    selector.soundings.push_back({2, false});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 2);
    // A new file name makes the rule count afresh, so no answer is queued here even though a
    // BUFKIT file was listed before.
    Snd.VELTNAME = "other.buf";
    Snd.DataForm_s = "BUFKIT";
    Pgm.TimeSeriesRule_s = "first";
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 1);
}

TEST_F(SoundingListingTest, TheBatchTakesTheStationItIsToldOf) {
    struct Case {
        std::string name, option, form;
        int16_t wmoOption;
        int32_t downloadWMO, batchWMO;
        long chosen;
        bool notice;
    };
    // The list below holds 72201, 72357 and 72456 in that order. With the WMO option on, 72357
    // gives 2 although Last would give 3. The batch station 72456 gives 3 although the option is
    // off and First is set. When 70273 is not found, the fallback is the first sounding, even
    // under Last.
    const std::vector<Case> cases = {
        {"the WMO rule wins over Last", "Last", "CODED", -1, 72357, 0, 2, false},
        {"without the WMO option, Last", "Last", "CODED", 0, 72357, 0, 3, false},
        {"a batch command's station, any format", "First", "University of Wyoming", 0, 72357, 72456, 3, false},
        {"a station the file lacks", "Last", "CODED", -1, 70273, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sys = {};
        Index = {};
        Words = {};
        Modes.DownloadMode = -1;
        Sys.MultipleSoundingsOption_s = c.option;
        Sys.WMOnumOption = c.wmoOption;
        Sys.DownloadWMO = c.downloadWMO;
        Index.BatchWMO = c.batchWMO;
        Snd.DataForm_s = c.form;
        List({"72201 - KEY - KEY WEST", "72357 - OUN - NORMAN", "72456 - TOP - TOPEKA"});
        // The run is unattended, so a missing station must neither stop it nor open a box: the
        // result is still 0 and the notice waits in StoredError.
        EXPECT_EQ(ListDATA(), 0);
        EXPECT_EQ(Index.SoundingNum, c.chosen);
        // The run goes on; what it could not find is kept for its log.
        EXPECT_EQ(Words.StoredError, c.notice ? "70273 could not be found...  The first sounding found will be processed."
                                              : "");
        // A batch line's station chooses for this run only: the stored station stays.
        EXPECT_EQ(Sys.DownloadWMO, c.downloadWMO);
    }
    EXPECT_TRUE(prompts.asked().empty());
}

// A coded station the station list lacks is listed as "Unknown Station": the batch choice knows
// it by the station group of its message, not by a date group of the same figures.
TEST(ListedStation, ByTheFirstFiveCharactersOrTheStationGroupOfAnUnknownStation) {
    // The name part is filled up to 48 characters, as is the dropsonde entry with its 16 blanks,
    // so the coded message begins at the same column in both.
    const std::string unknown = "99...   zzzz - Unknown Station" + std::string(18, ' ');
    struct Case {
        std::string entry, wanted;
        bool is;
    };
    // After the part letters comes the date group and then the station: in TTAA 10113 47418 the
    // station is 47418, and 10113 must not match. A station written ahead of the part letters
    // counts as well. A dropsonde has no station, so its 71405, a position group, never matches.
    const std::vector<Case> cases = {
        {"72357 - OUN - NORMAN", "72357", true},
        {"  72357 - OUN - NORMAN", "72357", true},
        {"72357 - OUN - NORMAN", "72358", false},
        {unknown + "TTAA  56001 10113 99012", "10113", true},
        {unknown + "TTAA  10113 47418 99012", "10113", false},
        {unknown + "TTAA  10113 47418 99012", "47418", true},
        {unknown + "PPBB  56000 47741 90012", "47741", true},
        {unknown + "10113 TTAA  56001 99012", "10113", true},
        {"99...   zzzz - Unknown Dropsonde" + std::string(16, ' ') + "XXAA  56001 99352 71405", "71405", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " / " + c.wanted);
        EXPECT_EQ(ListedStationIs(c.entry, c.wanted), c.is);
    }
}

TEST_F(SoundingListingTest, CodedListingLinesAreNormalisedAndMatchedWithTheirStations) {
    // The leading control character or blank is dropped and a short line is filled up with blanks,
    // while a longer one is not cut. An empty line gives back the second argument.
    EXPECT_EQ(NormaliseCodedLine("\x01TTAA 55001 72357"), "TTAA 55001 72357            ");
    EXPECT_EQ(NormaliseCodedLine(" TTAA 55001 72357 99972 24421 17010"), "TTAA 55001 72357 99972 24421 17010");
    EXPECT_EQ(NormaliseCodedLine("", "kept"), "kept");

    Snd.VELTNAME = "bulletin.txt";
    Snd.DataForm_s = "CODED";
    std::vector<std::string> calls;
    // The hooks take the place of the station lookup and the matching that follows it. Both write
    // into one list, so their order can be checked as well as their being called.
    CodedHooks.Locator = [&] {
        calls.push_back("Locator " + Index.CodedHeaders(1));
    };
    CodedHooks.LocatorEdit = [&] {
        calls.push_back("LocatorEdit");
        EXPECT_FALSE(Index.CodedHeaders.allocated());  // handed to the matching only
    };
    const std::string ttaa = "\x01TTAA 55001 72357 99972 24421 17010 00117 ///// ///// 92784 21601=";
    const std::string ttbb = " TTBB 55008 72357 00972 24421 11955 22219 22920 21000 33850 17618=";
    List({ttaa, ttbb});
    selector.soundings.push_back({2, false});
    EXPECT_EQ(ListDATA(), 0);
    // Without its leading control character the first message is 65 characters long, so the lookup
    // gets it whole. The selector below is offered just the first 28 characters, the five groups
    // that tell the parts apart.
    EXPECT_EQ(calls, (std::vector<std::string>{"Locator " + ttaa.substr(1, 65), "LocatorEdit"}));
    EXPECT_EQ(selector.offered.back(), (std::vector<std::string>{"TTAA 55001 72357 99972 24421", "TTBB 55008 72357 00972 24421"}));
    EXPECT_TRUE(std::filesystem::exists(dir.file("DATM.LST")));
    // The information line of a coded sounding is the beginning of its line.
    EXPECT_EQ(Snd.VELTINFO, "TTBB 55008 72357 00972 24421");

    // Consolidated into one report: the file is read as one set of messages, nothing is asked.
    CodedHooks.LocatorEdit = [] { Index.NumVelts = 1; };
    // List sets the count back to 2, and the hook then lowers it to 1 during the matching.
    // ListDATA therefore has to look at the count again after the hook instead of keeping the one
    // it started with.
    List({ttaa, ttbb});
    EXPECT_EQ(ListDATA(), kCodedWhole);
    // Every report will be plotted: the same.
    CodedHooks.LocatorEdit = {};
    Load.ListMode = "VELTPLOT";
    List({ttaa, ttbb});
    EXPECT_EQ(ListDATA(), kCodedWhole);

    // Parts of one report agree in their first 50 characters: offered as they are, no new index.
    Load.ListMode.clear();
    // The Locator hook is still installed and would add an entry if it ran, so an empty list
    // afterwards shows that the lookup was skipped.
    calls.clear();
    // The earlier listings left this file behind. It is removed so that its absence below can be
    // put down to this listing.
    std::filesystem::remove(dir.file("DATM.LST"));
    // The two lines first differ at character 56, the A and B of the part letters, so they agree
    // well past the 50 characters compared.
    List({"DATA 72357 OUN NORMAN/WESTHEIMER OK 22 MAY 2011 12Z  TTAA 55001 72357",
          "DATA 72357 OUN NORMAN/WESTHEIMER OK 22 MAY 2011 12Z  TTBB 55008 72357"});
    selector.soundings.push_back({1, false});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATM.LST")));
}

TEST_F(SoundingListingTest, TheChoiceTakesTheLineTheSelectorAnswered) {
    Paths.DriveD = dir.path() + "/";
    Snd.VELTNAME = "DecodedBINARYfile.txt";
    Snd.DataForm_s = "CSV";
    Load.SourceFileName = "x.bufr";
    Load.SourceDrive = "/bufr/";
    Draw.DrawScale = 0.5f;
    dir.write("HeaderX.Dat", "kept\r\n");
    List({"72357 OUN", "72201 KEY", "72456 TOP"});
    // The third value is the line as the selector showed it. The part from the bars on is a
    // display text and is cut off with the blank before it, leaving 72201 ... as header, although
    // entry 2 of the list reads 72201 KEY.
    selector.soundings.push_back({2, false, "72201 ... || (Sat) 6 Jun 12:00 AM"});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Index.SelectedHeader, "72201 ...");
    EXPECT_EQ(Snd.VELTINFO, "72201 ...");
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), "72201 ...\r\n");
    EXPECT_EQ(ReadAll(dir.file("HeaderX.Dat")), "kept\r\n");
    // The selector was offered the converted file's own name, at full scale; both come back.
    EXPECT_EQ(selector.names, (std::vector<std::string>{"x.bufr"}));
    EXPECT_EQ(selector.windows, (std::vector<std::string>{"FileList"}));
    EXPECT_EQ(selector.scales, (std::vector<float>{1.0f}));
    EXPECT_EQ(Snd.VELTNAME, "DecodedBINARYfile.txt");
    EXPECT_EQ(Draw.DrawScale, 0.5f);
    EXPECT_EQ(Index.SelectorWindow, "");
    // After a valid choice the data folder stays where the converted file lies, because the reader
    // still has to open that file there.
    EXPECT_EQ(Paths.DriveD, dir.path() + "/");

    // Nothing chosen: the converted file's folder is the data folder again.
    selector.soundings.push_back({0, false});
    EXPECT_EQ(ListDATA(), kChoiceCancelled);
    EXPECT_EQ(Paths.DriveD, "/bufr/");
}

TEST_F(SoundingListingTest, TheStationMapChoosesForCodedBulletinsAndStationCollections) {
    // The station map as the program installs it until it is drawn: the selector over it.
    std::vector<std::string> mapOffered;
    // The hook notes what the map would show and then asks the ordinary selector, so one queued
    // answer serves both ways of choosing. The window name it records is set before the hook is
    // called.
    LoadHooks.WorldLoad = [&](const std::string& name) {
        mapOffered.push_back(Index.SelectorWindow + " " + Index.MapSoundingList(2));
        return CurrentSelector().ChooseSounding(name);
    };
    struct Case {
        std::string name, form, preference;
        int16_t multiStation, ogimet;
        bool map;
    };
    // The map needs the MAP preference and, besides, either a coded bulletin that is not an Ogimet
    // page or a CSV file marked as a collection of stations. Everything else here goes to the
    // plain list.
    const std::vector<Case> cases = {
        {"a coded bulletin", "CODED", "MAP", 0, 0, true},
        {"a coded bulletin, the list preferred", "CODED", "LIST", 0, 0, false},
        {"an Ogimet page", "CODED", "MAP", 0, -1, false},
        {"a same-time CSV collection", "CSV", "MAP", -1, 0, true},
        {"a CSV time series", "CSV", "MAP", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mapOffered.clear();
        selector.windows.clear();
        // Has to come before the collection mark is set and the list is filled, since both live in
        // this group and would be wiped.
        Index = {};
        Load.OgimetPage = c.ogimet;
        Pgm.FileListMode_s = c.preference;
        Index.MultiStationList = c.multiStation;
        Snd.VELTNAME = "many.txt";
        Snd.DataForm_s = c.form;
        // Parts of one report, so that a coded listing is offered as it stands.
        const std::string report = "DATA 72357 OUN NORMAN/WESTHEIMER OK 22 MAY 2011 12Z  TT";
        List({report + "AA 55001 72357", report + "BB 55008 72357"});
        selector.soundings.push_back({2, false});
        EXPECT_EQ(ListDATA(), 0);
        EXPECT_EQ(Index.SoundingNum, 2);
        EXPECT_EQ(mapOffered, c.map ? std::vector<std::string>{"WorldLoad " + report + "BB 55008 72357"}
                                    : std::vector<std::string>{});
        EXPECT_EQ(selector.windows, (std::vector<std::string>{c.map ? "WorldLoad" : "FileList"}));
    }
}

TEST_F(SoundingListingTest, ASectionBeingBuiltTakesTheListingAlone) {
    Modes.SectionBuild = -1;
    Snd.VELTNAME = "uwyo.txt";
    Snd.DataForm_s = "University of Wyoming";
    Load.FileFormat = "RAW";
    List({"72357 OUN 12Z", "72456 TOP 12Z"});
    // No answer is queued: the section build needs the whole list, so the call ends before any
    // choice, with the index written and both entries still in memory.
    EXPECT_EQ(ListDATA(), kListingKept);
    EXPECT_TRUE(std::filesystem::exists(dir.file("DATM.LST")));
    EXPECT_TRUE(selector.offered.empty());
    EXPECT_EQ(Index.SoundingList.ubound(), 2);

    // Sources that the load lists itself go to the choice at once.
    std::filesystem::remove(dir.file("DATM.LST"));
    // The entry for BUFKIT turns the same build flag into an ordinary choice, and this way writes
    // no index, which is why the earlier DATM.LST was removed.
    Load.SectionTypes.redim(1, 1);
    Load.SectionTypes(1) = "BUFKIT";
    Snd.DataForm_s = "BUFKIT";
    selector.soundings.push_back({2, false});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATM.LST")));

    // A coded bulletin shows the build's step in the section window's panel.
    Load.SectionTypes(1) = "CODED";
    Snd.DataForm_s = "CODED";
    int shown = 0;
    // The step is copied when the panel is told of it, so the 20 checked below is the value at
    // that moment, whatever it becomes later.
    Flood.CrossSectionStepShown = [&] { shown = Flood.CrossSectionStep; };
    List({"TTAA 55001 72357 99972 24421", "TTAA 55001 72456 99972 24421"});
    EXPECT_EQ(ListDATA(), kListingKept);
    EXPECT_EQ(shown, 20);
    // The hook refers to the local variable shown, so it must be dropped before the test returns.
    Flood = {};
}

TEST_F(SoundingListingTest, ChoiceRulesKeepToTheirRuns) {
    struct Case {
        std::string name;
        std::function<void()> set;
        bool asked;
        long chosen;
    };
    const std::vector<Case> cases = {
        {"a batch run takes the last sounding", [] { Modes.DownloadMode = -1; }, false, 3},
        {"a batch run collecting section files lets the user choose",
         [] {
             Modes.DownloadMode = -1;
             Modes.CrossSectionFlag = -1;
         },
         true, 1},
        {"the time-series rule takes the last sounding", [] { Pgm.TimeSeriesRule_s = "last"; }, false, 3},
        {"the section builder's quick start chooses itself",
         [] {
             Pgm.TimeSeriesRule_s = "last";
             Modes.XSAutoBuild = -1;
         },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the download flag of the first two cases would still be on in the last two
        // and would decide in place of the time-series rule. The case's own settings must come
        // after it.
        Modes = {};
        Pgm = {};
        Index = {};
        Sys.MultipleSoundingsOption_s = "Last";
        Snd.VELTNAME = "bufkit.buf";
        Snd.DataForm_s = "BUFKIT";
        c.set();
        List({"one", "two", "three"});
        selector.offered.clear();
        if (c.asked) selector.soundings.push_back({1, false});
        EXPECT_EQ(ListDATA(), 0);
        EXPECT_EQ(Index.SoundingNum, c.chosen);
        EXPECT_EQ(selector.offered.size(), c.asked ? 1u : 0u);
    }
}

TEST_F(SoundingListingTest, AHeaderFileInTheRecordFormReloadsItsSounding) {
    Snd.DataForm_s = "CSV";
    Sys.Autoload = "multi.csv";
    // Here the line is in quotes and a folder record follows it. The reload must strip the quotes
    // and use the first record only to find entry 2, and the auto-load name needs no line of its
    // own.
    dir.write("Header.Dat", "\"72201 KEY 00Z\"\r\n\"/data/\"\r\n");
    List({"72357 OUN 00Z", "72201 KEY 00Z", "72456 TOP 00Z"});
    EXPECT_EQ(ListDATA(), 0);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_TRUE(selector.offered.empty());
}

TEST_F(SoundingListingTest, TheProgramsOwnFileAmongListedDataIsReadAsOneSounding) {
    Paths.DriveD = dir.path() + "/";
    Snd.VELTNAME = "own.txt";
    Snd.DataForm_s = "CODED";
    // The program's own header stands after an empty line, so a test of the first line alone would
    // miss it. The quotes keep the comma in the station name from shifting the fields behind it.
    dir.write("own.txt", "\r\nVELT6946,\"72357 - OUN - NORMAN, OK\",2,35.18,N,97.44,W,357,0\r\nTTAA 55001 72357 99972=\r\n");
    List({"TTAA 55001 72357 99972 24421", "TTBB 55008 72357 00972 24421"});
    // Two coded lines are listed, but the header in the file decides: the choice, the matching and
    // the index are all passed over.
    EXPECT_EQ(ListDATA(), kCodedWhole);
    EXPECT_EQ(Snd.VELTINFO, "72357 - OUN - NORMAN, OK");
    EXPECT_EQ(Snd.LatHem, "N");
    // The file has decimal degrees and the state holds degrees and minutes written as a decimal:
    // 0.18 of a degree is 10.8 minutes, so 35.18 becomes 35.11, and 0.44 is 26.4 minutes, so 97.44
    // becomes 97.26.
    EXPECT_FLOAT_EQ(Snd.Latitude, 35.11f);
    EXPECT_FLOAT_EQ(Snd.Longitude, 97.26f);
    // The height is turned from metres into whole feet: 357 times 3.2808 is about 1171.3, kept as
    // 1171.
    EXPECT_FLOAT_EQ(Snd.ElevF, 1171);
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATM.LST")));
    EXPECT_TRUE(selector.offered.empty());
}
