/*
 * Feeds coded TEMP and PILOT text to LoadCODED and checks how it is cut into the group lists of
 * Coded, where a part's tag is stored along with its groups. LoadCODED takes the message as a
 * string or, in one test, as a file whose first line already waits in Load.c_s. Beside the lists
 * it leaves platform flags in Snd and a result or notice in Words, which the tests read straight
 * after the load. These are shared globals, so the table tests call Reset before a case and set
 * flags only after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "decoders/CodedPartReader.h"
#include "decoders/tests/CodedTestSupport.h"
#include "sounding/TextHelpers.h"

namespace velt::test {
namespace {

using CodedPartReaderTest = CodedTest;

// The lists are 1-based and the length is passed in, because the number of filled entries is kept
// in a separate counter of Coded. A smaller count gives just the beginning, as in the check of the
// first three TTDD groups.
std::vector<std::string> Groups(const vb::Array<std::string>& list, long count) {
    std::vector<std::string> out;
    for (long i = 1; i <= count; ++i) out.push_back(list(i));
    return out;
}
std::vector<std::string> TTAA() { return Groups(Coded.TTAAgroups, Coded.TTAAcount); }

// Lines first..last (1-based) of a text file, joined by line feeds.
std::string LinesOf(const std::string& path, long first, long last) {
    // at() throws when the file has fewer lines than asked for, so a shortened sample stops the
    // test instead of yielding a partial message. Line n is element n - 1.
    const std::vector<std::string> all = SplitLines(ReadAll(path));
    std::string out;
    for (long n = first; n <= last; ++n) out += all.at(static_cast<std::size_t>(n - 1)) + "\n";
    return out;
}

TEST_F(CodedPartReaderTest, TheFirstBulletinOfTheRealFileFillsTheTemperatureParts) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string message = LinesOf(path, 4, 15);
    // Guards the chosen line range: if the sample's lines shift, the test stops here rather than
    // at a puzzling group count.
    ASSERT_TRUE(BeginsWith(message, "TTBB 55228 74004"));
    ASSERT_TRUE(LoadCODED(message));
    // A tag and 10 groups on each first line, 11 on each full continuation line, 10 on each
    // last line; "/////=" and "13011=" are cut to five characters and end their parts.
    ASSERT_EQ(Coded.TTBBcount, 76);
    // The twelve lines split into seven for TTBB and five for TTAA: 11 + 5 * 11 + 10 = 76 and 11 +
    // 3 * 11 + 10 = 54, the leading 11 being the tag plus 10 groups.
    ASSERT_EQ(Coded.TTAAcount, 54);
    const auto bb = Groups(Coded.TTBBgroups, 76);
    EXPECT_EQ(std::vector<std::string>(bb.begin(), bb.begin() + 4), (std::vector<std::string>{"TTBB ", "55228", "74004", "00002"}));
    EXPECT_EQ(std::vector<std::string>(bb.end() - 2, bb.end()), (std::vector<std::string>{"41414", "/////"}));
    const auto aa = TTAA();
    EXPECT_EQ(std::vector<std::string>(aa.begin(), aa.begin() + 4), (std::vector<std::string>{"TTAA ", "55221", "74004", "99002"}));
    EXPECT_EQ(std::vector<std::string>(aa.end() - 2, aa.end()), (std::vector<std::string>{"10509", "13011"}));
    for (long c : {Coded.PPAAcount, Coded.PPBBcount, Coded.TTCCcount, Coded.TTDDcount, Coded.PPCCcount, Coded.PPDDcount}) EXPECT_EQ(c, 0);
    EXPECT_EQ(Snd.DataForm_s, "CODED");
    EXPECT_EQ(Snd.MovingPlatform, 0);
    EXPECT_EQ(Snd.DropsondeFlag, 0);
    EXPECT_NE(Words.MSG, "NoTAorTB");

    // With the station's C and D parts of a later bulletin behind it.
    ASSERT_TRUE(LoadCODED(message + LinesOf(path, 52, 55)));
    // No Reset stands between the two loads, so the unchanged 76 and 54 also show that a load
    // starts the lists afresh instead of adding to them.
    EXPECT_EQ(Coded.TTBBcount, 76);
    EXPECT_EQ(Coded.TTAAcount, 54);
    EXPECT_EQ(Coded.TTDDcount, 20);
    EXPECT_EQ(Coded.TTCCcount, 15);
    EXPECT_EQ(Groups(Coded.TTDDgroups, 3), (std::vector<std::string>{"TTDD ", "5522/", "74004"}));
    EXPECT_EQ(Coded.TTCCgroups(15), "82133");
}

TEST_F(CodedPartReaderTest, PartStartsAndGroupCuts) {
    // The place of '=' decides whether the last group survives. At a line's end 27010= is cut to
    // five characters, so 27010 is stored and the part ends. With more text behind it on the line,
    // the six-character run ends the part and 27010 is lost, which leaves five items.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> ttaa;
        long ttbb = 0;
    } cases[] = {
        {"a bare tag line starts the part and is stored with its blank",
         "TTAA\n55121 72357 99012 10000 27010 00100=",
         {"TTAA ", "55121", "72357", "99012", "10000", "27010", "00100"}},
        {"a tag run on by a letter is no part start",
         "TTAAB TTAA 11111 22222 33333 44444 55555=\nTTAA 55121 72357 99012 10000 27010=",
         {"TTAA ", "55121", "72357", "99012", "10000", "27010"}},
        {"a second message of the same part is ignored",
         "TTAA 55121 72357 99012 10000 27010=\nTTAA 56121 72357 99013 11111 22222=",
         {"TTAA ", "55121", "72357", "99012", "10000", "27010"}},
        {"a number before the tag is kept and the group at position 4 removed",
         "72357 TTAA 55121 72357 99012 10000 27010=",
         {"72357", "TTAA ", "55121", "99012", "10000", "27010"}},
        {"a run longer than five is stored whole inside a line, cut to five at its end",
         "TTAA 55121 72357 1234567 99012 1234567\n10000 27010=",
         {"TTAA ", "55121", "72357", "1234567", "99012", "12345", "10000", "27010"}},
        {"runs of fewer than four characters are passed over",
         "TTAA 55121 72357 NIL 99012 51 10000 27010=",
         {"TTAA ", "55121", "72357", "99012", "10000", "27010"}},
        {"a group and '=' cut as one run end the part unstored",
         "TTAA 55121 72357 99012 10000 27010= 51515 10164",
         {"TTAA ", "55121", "72357", "99012", "10000"}},
        {"a blank and '=' after a group end the part with the group stored",
         "TTAA 55121 72357 99012 10000 27010 =\nTTBB 55128 72357 00012 10000 11975 08000=",
         {"TTAA ", "55121", "72357", "99012", "10000", "27010"},
         7},
        {"a continuation line holding another part's tag ends the part",
         "TTAA 55121 72357 99012 10000 27010\n TTBB 55128 72357 00012 10000 11975 08000=",
         {"TTAA ", "55121", "72357", "99012", "10000", "27010"},
         7},
        {"a line of the part that begins with a longer word is skipped with the line after it",
         "TTAA 55121 72357 99012 10000 27010\nSTATION 72357\n 11111 22222=\nTTBB 55128 72357 00012 10000 11975 08000=",
         {"TTAA ", "55121", "72357", "99012", "10000", "27010"},
         7},
        {"one leading quote and one line break of a web page are removed",
         "TTAA 55121 72357 99012\n\"<br>10000 27010=",
         {"TTAA ", "55121", "72357", "99012", "10000", "27010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        LoadCODED(c.text);
        EXPECT_EQ(TTAA(), c.ttaa);
        // Where a TTBB message follows, 7 is its tag plus six groups, so the end of TTAA did not
        // swallow the next part.
        EXPECT_EQ(Coded.TTBBcount, c.ttbb);
        EXPECT_EQ(Snd.DataForm_s, "CODED");
    }
}

TEST_F(CodedPartReaderTest, FamiliesFillTheLandListsAndMarkMovingPlatforms) {
    struct Case {
        std::string text;
        // Preset to a value the load has to change: -1 must become 0 for the ship, land and PILOT
        // rows. The XXAA row starts and ends at 1.
        int16_t dropFlagBefore;
        int16_t moving, drop;
        // The counts include the tag and a ship's call sign: UUAA ABCD 55121 99352 71405 99012
        // 10000 27010 makes 8.
        long ttaa, ppbb;
    } cases[] = {
        {"UUAA ABCD 55121 99352 71405 99012 10000 27010=", -1, -1, 0, 8, 0},
        {"IIAA WXYZ 55121 99950 11405 11111 01234 99012 10000 27010=", -1, -1, 0, 10, 0},
        {"XXAA 55121 99352 71405 11111 99012 10000 27010=", 1, -1, 1, 8, 0},
        {"PPBB 55120 72357 90012 27010 27015 27020=", -1, 0, 0, 0, 7},
        // A ship tag after a land part is not taken.
        {"TTAA 55121 72357 99012 10000 27010=\nUUBB ABCD 55121 99352 71405 00012 10000=", -1, 0, 0, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reset();
        Snd.DropsondeFlag = c.dropFlagBefore;
        LoadCODED(c.text);
        EXPECT_EQ(Coded.TTAAcount, c.ttaa);
        EXPECT_EQ(Coded.PPBBcount, c.ppbb);
        EXPECT_EQ(Coded.TTBBcount, 0);
        EXPECT_EQ(Snd.MovingPlatform, c.moving);
        EXPECT_EQ(Snd.DropsondeFlag, c.drop);
    }
}

TEST_F(CodedPartReaderTest, DPartsWithoutTheirBPartsAreEmptied) {
    // The text has no B part, so both D lists end at zero although their messages are well filled.
    // The TTAA behind them is still read whole, the tag plus five groups.
    LoadCODED("TTDD 5512/ 72357 11975 52563=\nPPDD 5512/ 72357 95567 27015 26520 25530=\nTTAA 55121 72357 99012 10000 27010=");
    EXPECT_EQ(Coded.TTDDcount, 0);
    EXPECT_EQ(Coded.PPDDcount, 0);
    EXPECT_EQ(Coded.TTAAcount, 6);
}

TEST_F(CodedPartReaderTest, AShortMessageAnswersNoTAorTBAndNobodyWaitsInUnattendedRuns) {
    const std::string shortMessage = "TTAA 55121 72357=\nNNNN";
    const std::string text = "Insufficient TTAA/TTBB/PPAA data, or non-standard format.";
    // Interactive: the user is told.
    Paths.DataFileName = "short.txt";
    // The reply has to be queued before the load, because the notice is asked for inside
    // LoadCODED.
    prompts.answer(1);
    LoadCODED(shortMessage);
    EXPECT_EQ(Coded.TTAAcount, 3);
    EXPECT_EQ(Words.MSG, "NoTAorTB");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "NOTE   . . .   short.txt  has insufficient TTAA or TTBB or PPAA data,\r\n\r\n"
                                     "or, this file contains a data format not recognized by VELT.");
    EXPECT_EQ(prompts.asked()[0].title, "Insufficient Data");

    // Timer, batch, scan and merge runs keep the text (a strict prompt would throw).
    for (auto* mode : {&Modes.TimerMode, &Modes.BatchActive, &Modes.ScanMode, &Modes.MergeMode}) {
        Reset();
        *mode = -1;
        // LoadCODED consults the mode flag itself to choose between showing and storing the
        // notice, so the flag must be set by now.
        LoadCODED(shortMessage);
        EXPECT_EQ(Words.MSG, "NoTAorTB");
        EXPECT_EQ(Words.StoredError, text);
        EXPECT_EQ(Words.ErrorFlag, -1);
    }
    // The main window's loop that skips such files goes on quietly.
    Reset();
    Coded.LoopRun = -1;
    Pgm.Skiploop = -1;
    LoadCODED("no coded message in this line at all\nNNNN");
    EXPECT_EQ(Words.MSG, "NoTAorTB");
    // Still the one notice of the interactive load above: neither the unattended modes nor the
    // skipping loop added another, and Reset does not clear this record.
    EXPECT_EQ(prompts.messages().size(), 1u);
}

TEST_F(CodedPartReaderTest, FaultsAfterTheFirstContinuationKeepTheGroupsStoredSoFar) {
    // At 40001 characters the run alone carries the position past 32767, the top of a 16-bit
    // integer. It is stored whole because it lies inside a line, and the reading stops before
    // 27010.
    const std::string longRun = "1" + std::string(40000, '2');
    // The walk past position 32767 of a continuation line ends the reading quietly.
    LoadCODED("TTAA 55121 72357 99012\n10000 " + longRun + " 27010=");
    EXPECT_EQ(TTAA(), (std::vector<std::string>{"TTAA ", "55121", "72357", "99012", "10000", longRun}));
    // On the first line the fault is the caller's.
    Reset();
    // Error 6 is Visual Basic's overflow. The same run on the first line lets it out of LoadCODED,
    // so a caller must be ready to handle it.
    EXPECT_EQ(ErrorOf([&] { LoadCODED("TTAA 55121 72357 " + longRun + " 99012 10000 27010="); }), 6);
}

TEST_F(CodedPartReaderTest, LineFeedsInTheFirstLineAreLineEnds) {
    // The file holds just what follows the first line, which the caller has already read into
    // Load.c_s. TTAA therefore comes from that string and TTBB from the file, within one load.
    CodedLineFile file = CodedLines("TTBB 55128 72357 00012 10000 11975 08000=");
    Load.c_s = "TTAA 55121 72357 99012\n10000 27010=";
    LoadCODED(file);
    EXPECT_EQ(TTAA(), (std::vector<std::string>{"TTAA ", "55121", "72357", "99012", "10000", "27010"}));
    EXPECT_EQ(Coded.TTBBcount, 7);
}

}  // namespace
}  // namespace velt::test
