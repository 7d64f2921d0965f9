/*
 * Checks how a page of text is cut into coded messages or classified as a model listing, data
 * lines or plain text. Some tests call CodedSegments and compare the list it returns; others go
 * through ScanBulletin, VeltLoad or LoadData and read the outcome from the globals Load, Index and
 * Snd. Because those globals outlive a call, a test that scans twice resets them or compares only
 * what the second scan sets. Scripted answers and selections are queued before the call that
 * consumes them.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "sounding/BulletinScan.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

// Thirteen part lines and one line of groups that yield five segments. Other tests count on that
// number and on the first line being the bulletin heading, so a change here also changes what they
// expect.
const std::string kTempBulletin =
    "UMUS72 KAWN 060000\r\n"
    "TTAA 55001 72357 99972 24421 17010 00117 ///// ///// 92784 21601=\r\n"
    "TTBB 55008 72357 00972 24421 11955 22219 22920 21000 33850 17618=\r\n"
    // The same message again in a repeated bulletin.
    "TTAA 55001 72357 99972 24421 17010 00117 ///// ///// 92784 21601=\r\n"
    "TTAA 55001 72456 NIL=\r\n"           // a NIL report
    "TTAA 5500\r\n"                       // a fragment of 15 characters or fewer
    "TTAA 55001 72201\r\n"                // a short part line whose groups follow on the next line
    " 99012 24421 17010 00117 ///// ///// 92784 21601 19015=\r\n"
    "PPBB 55000 72357 90012 17010 19015 21016 90346 22018 23020=\r\n"
    "TTAA 55001 72501 99012 24421 17010 00117 NIL 92784 21601 19015=\r\n"  // long, but NIL
    "TTAA 55001 72501 99012 24421 17010 00117 NIL 92784 21601 19015 again=\r\n"
    "UUAA 5501/ 99231 70788 11357 99012 24421 17010=\r\n"
    "NNNN\r\n";

}  // namespace

TEST(BulletinScan, ATempBulletinListsEachMessageOnceWithoutNilReportsOrFragments) {
    // The capacity of 10000 is far above the content, so every line missing from the result was
    // left out by a rule. The short 72201 line is listed as it stands: the groups after it only
    // prove that it is a real message and are not appended.
    const std::vector<std::string> segments = CodedSegments(SplitLines(kTempBulletin), 10000);
    EXPECT_EQ(segments, (std::vector<std::string>{
                            "TTAA 55001 72357 99972 24421 17010 00117 ///// ///// 92784 21601=",
                            "TTBB 55008 72357 00972 24421 11955 22219 22920 21000 33850 17618=",
                            "TTAA 55001 72201",
                            "PPBB 55000 72357 90012 17010 19015 21016 90346 22018 23020=",
                            "UUAA 5501/ 99231 70788 11357 99012 24421 17010=",
                        }));
}

// Each case gives the lines of a page and the segments expected from them; an empty second list
// means that nothing may be listed.
TEST(BulletinScan, PartLinesAreCutByLengthPositionAndTheirFollowUp) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> kept;
    };
    // 42 characters with no part header, so it counts as a follow-up line. The one that fails in
    // the table has 29.
    const std::string groups = " 99012 24421 17010 00117 ///// ///// 92784";
    // The length cases come in pairs around each limit: 15, 20 and 25 characters are still
    // rejected, while 16, 21 and 26 are kept. In the ZCZC line the part header starts at character
    // 17. The dropped NIL report has 38 characters; the one of 42 shares its first 25 characters
    // with the next line, which is therefore taken for a repeat. The last line has 21 characters,
    // enough for a TT part but too few for an II part.
    const std::vector<Case> cases = {
        // Minimum lengths: 15 characters, 20 for ship parts, 25 for mobile parts.
        {{"TTAA 55001 7235", groups}, {}},
        {{"TTAA 55001 72357", groups}, {"TTAA 55001 72357"}},
        {{"UUAA 5501/ 99231 707", groups}, {}},
        {{"UUAA 5501/ 99231 7078", groups}, {"UUAA 5501/ 99231 7078"}},
        {{"IIAA 5501/ 99231 70788 11", groups}, {}},
        {{"IIAA 5501/ 99231 70788 113", groups}, {"IIAA 5501/ 99231 70788 113"}},
        // A part header beyond character 15 is no message start.
        {{"ZCZC 123 456 78 TTAA 55001 72357 99972 24421 17010 00117"}, {}},
        // The follow-up line must be longer than 30 characters; an empty line is passed over.
        {{"TTAA 55001 72357", " 99012 24421 17010 00117 ////"}, {}},
        {{"TTAA 55001 72357", "", groups}, {"TTAA 55001 72357"}},
        // A follow-up line with its own part header takes the place of the short one.
        {{"TTAA 55001 72357", "TTBB 55008 72357 00972 24421 11955 22219"}, {"TTBB 55008 72357 00972 24421 11955 22219"}},
        // A NIL report of up to 39 characters is dropped at once; a longer one keeps its key.
        {{"TTAA 55001 72357 NIL 12345 12345 1234=", "TTAA 55001 72357 99972 24421 17010 00117"},
         {"TTAA 55001 72357 99972 24421 17010 00117"}},
        {{"TTAA 55001 72357 99972 24421 NIL 00117 ///", "TTAA 55001 72357 99972 24421 17010 00117"}, {}},
        // Several pairs on a line: the last pair in the fixed order decides (here II, 25 characters).
        {{"TTAA IIAA 55001 72357", groups}, {}},
    };
    // The first line of a case names it in a failure message, so a case needs at least one line.
    for (const Case& c : cases) EXPECT_EQ(CodedSegments(c.lines, 10000), c.kept) << c.lines.front();
}

TEST(BulletinScan, TheListStopsAtItsCapacityWithANotice) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    // Queued ahead, as the notice is raised inside the scan and takes its answer from the script.
    prompts.answer(1);
    std::vector<std::string> lines;
    // The station numbers run from 72350 to 72354, so no line is a repeat and only the capacity
    // can shorten the list. Two lines are left over, yet a single notice is expected.
    for (int i = 0; i < 5; ++i) lines.push_back("TTAA 55001 7235" + std::to_string(i) + " 99972 24421 17010 00117 /////");
    EXPECT_EQ(CodedSegments(lines, 3).size(), 3u);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Limit of 3 sounding segments has been reached");
    EXPECT_EQ(prompts.asked()[0].text, "Contact NIV to increase this file limit.");
}

// Adds nothing to LoadTest; it gives the tests below its temporary folder, scripted prompts and
// selector under a name of their own.
class PageScanTest : public LoadTest {};

TEST_F(PageScanTest, ABulletinBecomesACodedIndexWithAnEmptyEntryAfterIt) {
    const BulletinScan page = ScanBulletin(kTempBulletin, 10000);
    EXPECT_EQ(page.kind, PageKind::Segments);
    EXPECT_EQ(Load.FileFormat, "CODED");
    EXPECT_EQ(Index.NumVelts, 5);
    EXPECT_EQ(Load.SameTimeSet, -1);
    EXPECT_EQ(Index.SoundingList(3), "TTAA 55001 72201");
    // The list is counted from 1 and reaches one past NumVelts: five messages, upper bound 6, with
    // the sixth entry empty.
    EXPECT_EQ(Index.SoundingList.ubound(), 6);
    EXPECT_EQ(Index.SoundingList(6), "");
}

TEST_F(PageScanTest, MarkerLinesClassifyModelListings) {
    struct Case {
        std::string text;
        PageKind kind;
        long soundings;
        std::string model;
    };
    // Only marker lines count as soundings: the first page has three lines but two that begin with
    // 254, hence 2. The same "sounding valid at:" wording gives Fsl after VELT and Gsd with a
    // model name after RAOB, so the leading word decides.
    const std::vector<Case> cases = {
        {"    254     12     30    JUN   2023\r\n      1  99999  72293\r\n    254     00      1    JUL   2023\r\n",
         PageKind::Fsl, 2, ""},
        {"VELT sounding valid at:\r\n   VELT     12\r\n", PageKind::Fsl, 1, ""},
        {"NAM analysis valid for grid point 12 nm / 45 deg from KDEN:\r\n   NAM     12\r\n"
         "NAM 6 hr forecast valid for grid point 12 nm / 45 deg from KDEN:\r\n   NAM     18\r\n",
         PageKind::Gsd, 2, "NAM"},
        {"RAOB sounding valid at:\r\n   RAOB     12     30    JUN   2023\r\n", PageKind::Gsd, 1, "RAOB"},
        {"MAPS 40km analysis valid for grid point 3.2 nm / 10 deg from DEN:\r\n", PageKind::Maps, 1, ""},
        {"RUC 20km valid for grid point 3.2 nm / 10 deg from DEN:\r\n", PageKind::Ruc, 1, ""},
        // A first line that marks nothing makes the page plain text, whatever follows.
        {"Hello\r\n    254     12     30    JUN   2023\r\n", PageKind::Plain, 0, ""},
    };
    for (const Case& c : cases) {
        // Without the reset, a model name set by the NAM or RAOB page could still be there when a
        // later page expects none.
        Load = {};
        const BulletinScan page = ScanBulletin(c.text, 10000);
        EXPECT_EQ(page.kind, c.kind) << c.text;
        // A plain page has no sounding count to compare, so the 0 in its row is never checked.
        // Index is not reset between cases either.
        if (c.kind != PageKind::Plain) {
            EXPECT_EQ(Index.NumVelts, c.soundings) << c.text;
        }
        EXPECT_EQ(Load.ModelName_s, c.model) << c.text;
    }
}

TEST_F(PageScanTest, APageMixingKindsListsEverySoundingItCounts) {
    // A "DATA" line inside a model listing: the page stays a listing of its last kind.
    const BulletinScan page = ScanBulletin(
        "RUC 20km valid for grid point 3.2 nm / 10 deg from DEN:\r\ndata 1\r\nTTAA 55001 72357 99972 24421\r\n", 100);
    // The RUC line and the data line each count, which makes two. The RUC sounding has an empty
    // entry, so the entries stay in step with the count and "data 1" is number 2. The lower-case
    // keyword is recognised too.
    EXPECT_EQ(page.kind, PageKind::DataLines);
    ASSERT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Index.SoundingList(1), "");
    EXPECT_EQ(Index.SoundingList(2), "data 1");
}

TEST_F(PageScanTest, DataKeywordLinesListTheirCodedParts) {
    const BulletinScan page =
        ScanBulletin("DATA 72357 OUN\r\nTTAA 55001 72357 99972 24421\r\nDATA 72456 TOP\r\nPPBB 55000 72456 90012\r\n", 100);
    EXPECT_EQ(page.kind, PageKind::DataLines);
    EXPECT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Index.SoundingList(1), "DATA 72357 OUN");
    // A coded part is joined to its DATA line with a comma and a space. The first entry stays its
    // DATA line alone, although a TTAA line follows it.
    EXPECT_EQ(Index.SoundingList(2), "DATA 72456 TOP, PPBB 55000 72456 90012");
    EXPECT_EQ(Load.FileFormat, "CODED");
}

TEST_F(PageScanTest, APlainPageGathersItsItemsOrIsTakenAsCodedText) {
    BulletinScan page = ScanBulletin("See http://example.org/data, for the soundings\r\nline two\r\nline three\r\n", 100);
    EXPECT_EQ(page.kind, PageKind::Plain);
    EXPECT_FALSE(page.codedItems);
    // Only the first line is gathered: its comma has become a space, and two spaces end the text.
    // Lines two and three do not appear.
    EXPECT_EQ(Snd.VELTINFO, "See http://example.org/data  for the soundings  ");
    EXPECT_EQ(Load.FileFormat, "PLAIN");

    // A coded part named past the part positions the segment scan takes.
    page = ScanBulletin("Soundings of today\r\n\r\n\r\n\r\nsome more text, TTAA yy\r\n", 100);
    // TTAA starts at character 17 of the fifth line, beyond the 15 at which a segment may start,
    // so it yields no segment but still marks the page as coded. The text gathered by the scan
    // before must be gone.
    EXPECT_TRUE(page.codedItems);
    EXPECT_EQ(Snd.VELTINFO, "");
    EXPECT_EQ(Load.FileFormat, "CODED");
}

TEST_F(PageScanTest, TheRealGtsBulletinsListEveryDistinctMessageOnce) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    const std::vector<std::string> lines = SplitLines(ReadAll(path));
    const std::vector<std::string> segments = CodedSegments(lines, 10000);
    long headerLines = 0;
    // Counts the lines that carry a part header, each comparison adding 0 or 1. This is the upper
    // bound for the number of segments.
    for (const auto& l : lines) headerLines += !PartLetters(l).empty();
    EXPECT_GT(segments.size(), 50u);
    EXPECT_LT(static_cast<long>(segments.size()), headerLines);  // repeats and NIL reports are left out
    std::set<std::string> keys;
    long repeated = 0;
    for (const auto& s : segments) {
        EXPECT_EQ(s.find("NIL"), std::string::npos) << s;
        EXPECT_LE(vb::InStr(s, PartLetters(s)), 15) << s;
        // The first 25 characters are the key that tells messages apart; insert reports false when
        // the key is already in the set, which means a message was listed twice.
        EXPECT_TRUE(keys.insert(s.substr(0, 25)).second) << "listed twice: " << s;
        repeated += s.rfind("TTAA 56001 72210", 0) == 0;
    }
    EXPECT_EQ(repeated, 1);  // the file carries this message twice
}

TEST_F(PageScanTest, ModelSoundingsKeepTheirLinesFromTheFirstSoundingOn) {
    const std::string page =
        "Soundings for Denver\r\n"  // before the first sounding: not kept
        "NAM analysis valid for grid point 12 nm / 45 deg from KDEN:\r\n"
        "NAM          12     22      May    2011\r\n"
        "      1  23062  72469  39.77-104.87   1611  99999\r\n"
        "\r\n"
        "NAM 6 hr forecast valid for grid point 12 nm / 45 deg from KDEN:\r\n"
        "NAM          18     22      May    2011\r\n"
        "      1  23062  72469  39.77-104.87   1611  99999\r\n";
    // The first line marks nothing: the page is text; from the second on it is a model listing.
    BulletinScan scan = ScanBulletin(page.substr(page.find("NAM")), 100);
    // The text handed over starts at the first NAM, so the title line is already cut off and seven
    // of the eight lines remain.
    EXPECT_EQ(scan.kind, PageKind::Gsd);
    ASSERT_EQ(Index.NumVelts, 2);
    // An entry is the heading line with hour, day, month and year added from the line below it.
    EXPECT_EQ(Index.SoundingList(1), "NAM analysis valid for grid point 12 nm / 45 deg from KDEN: 12Z, 22 May 2011");
    EXPECT_EQ(Index.SoundingList(2), "NAM 6 hr forecast valid for grid point 12 nm / 45 deg from KDEN: 18Z, 22 May 2011");
    EXPECT_EQ(Load.StoredLineCount, 7);
    EXPECT_EQ(Load.StoredLines(1), "NAM analysis valid for grid point 12 nm / 45 deg from KDEN:");
    EXPECT_EQ(Load.SoundingStartLines(1), 1);
    // Heading, time line, station line and blank line take positions 1 to 4, so the second
    // sounding starts at 5. The blank line has to be stored as well, or the start positions would
    // shift.
    EXPECT_EQ(Load.SoundingStartLines(2), 5);
    EXPECT_EQ(Load.StoredLines(5), "NAM 6 hr forecast valid for grid point 12 nm / 45 deg from KDEN:");
}

TEST_F(PageScanTest, TheRealGsdRadiosondeListsAsOneSoundingWithItsLine) {
    VELT_REQUIRE_SAMPLE(path, "gsd/NKX_obs_2023063012.txt");
    const std::string text = ReadAll(path);
    const BulletinScan scan = ScanBulletin(text, 10000);
    EXPECT_EQ(scan.kind, PageKind::Gsd);
    ASSERT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Index.SoundingList(1), "RAOB sounding valid at: 12Z, 30 JUN 2023");
    // Every line of the file is kept for its reader.
    EXPECT_EQ(Load.StoredLineCount, static_cast<long>(SplitLines(text).size()));
    EXPECT_EQ(Load.SoundingStartLines(1), 1);
    EXPECT_EQ(Load.StoredLines(3), "      1  99999  72293 32.85N117.12W    137      0");
}

TEST_F(PageScanTest, FslAndRucPagesAreListedFromTheirHeaderLines) {
    // The station names expected below occur nowhere in the page text, so the station list must
    // exist before the load.
    WriteStationList(dir);
    const std::string fsl =
        "    254     12     30      JUN    2023\r\n"
        "      1  23062  72357  35.21N 97.45W    357  99999\r\n"
        "      2   2500   3300    300    300  99999      3\r\n"
        "      3        OUN                99999     kt\r\n"
        "      9  10090    134    176    126    300     10\r\n"
        "    254      0      1      JUL    2023\r\n"
        "      1  23062  72293  32.85N117.11W    128  99999\r\n"
        "      2   2500   3300    300    300  99999      3\r\n"
        "      3        NKX                99999     kt\r\n";
    prompts.answerFiles({dir.write("fsl.txt", fsl)}).answer(1);
    // Picks the second sounding offered. The test registers no reader, and the load ends in the
    // notice checked below, but the listing has been offered by then.
    selector.soundings.push_back({2, false});
    VeltLoad();
    EXPECT_EQ(Snd.DataForm_s, "FSL");
    // Hour 0 is shown as 00Z, and the one-digit day is padded with a space to the width of a
    // two-digit one.
    EXPECT_EQ(selector.offered.at(0),
              (std::vector<std::string>{"72357 - OUN - NORMAN/WESTHEIMER, OK - 12Z  30 JUN 2023",
                                        "72293 - NKX - SAN DIEGO/MIRAMAR, CA - 00Z   1 JUL 2023"}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Data format not available"}));

    // Clears the titles of the first load, so that the empty list expected after the second one
    // speaks for that load alone. The selector is not cleared, which is why its second listing is
    // at(1).
    prompts.clear();
    const std::string ruc =
        "RUC  analysis valid for grid point 3.2 nm / 10 deg from DEN:\r\n"
        "RUC         12     30      JUN    2023\r\n"
        "  1000  120\r\n"
        "RUC 3 h forecast valid for grid point 3.2 nm / 10 deg from DEN:\r\n"
        "RUC         15     30      JUN    2023\r\n";
    Index = {};
    prompts.answerFiles({dir.write("ruc.txt", ruc)}).answer(1);
    selector.soundings.push_back({0, false});  // cancelled: nothing read, nothing refused
    VeltLoad();
    // An analysis without an hour gets "00 h" put into its heading, while "3 h forecast" stays as
    // written.
    EXPECT_EQ(selector.offered.at(1),
              (std::vector<std::string>{"RUC  00 h analysis valid for grid point 3.2 nm / 10 deg from DEN: 12Z,  30 JUN 2023",
                                        "RUC 3 h forecast valid for grid point 3.2 nm / 10 deg from DEN: 15Z,  30 JUN 2023"}));
    EXPECT_TRUE(Titles().empty());
    prompts.clear();  // the answer queued for a refusal was not needed
}

TEST_F(PageScanTest, ABulletinConsolidatedIntoOneReportIsReadAsOneSetOfMessages) {
    std::vector<std::string> read;
    // The reader holds a reference to the local list, so it must not be called once this test has
    // ended.
    RegisterReader("CODED", [&] { read.push_back(Load.c_s); });
    // Stands in for the step that merges messages: the five segments of the bulletin become one
    // report. With a count of 1 no selector is offered, and the reader runs once.
    CodedHooks.LocatorEdit = [] { Index.NumVelts = 1; };
    prompts.answerFiles({dir.write("bulletin.txt", kTempBulletin)});
    LoadData();
    // The first item of the file, not a listing line.
    EXPECT_EQ(read, (std::vector<std::string>{"UMUS72 KAWN 060000"}));
    EXPECT_TRUE(selector.offered.empty());
    EXPECT_EQ(Load.FileFormat, "CODED");
}
