/*
 * Writes small VELT.MTN lists into a test directory and checks how Mountain, MountainLocal and
 * LoadRAWmountain turn them into mountain values. Calls communicate through globals: Snd.WMO_s
 * selects the record, Snd.MtnData and Snd.MtnFlag receive the result, and Words.MSG carries a mode
 * or an outcome. MountainLocal looks for station 00000 in the same list, with a question or
 * silently. LoadRAWmountain works on the mountain lines of a RAW file instead. Prompts are
 * answered from a script, so an answer has to be queued before a call that asks.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "sounding/MountainParameters.h"
#include "sounding/tests/SoundingFileTest.h"

using namespace velt;
using velt::test::Fixture;
namespace answer = platform::answer;

namespace {

// The 17 free header items after the title.
std::string FreeHeader(const std::string& last) {
    std::string s;
    // The loop runs from 2 to 17 and gives 16 items; the caller's text is the seventeenth, so a
    // test can choose the item that comes last.
    for (int i = 2; i <= 17; ++i) s += "\"column " + std::to_string(i) + "\"\r\n";
    return s + "\"" + last + "\"\r\n";
}

// A record holds the station, then height, half-width and axis of the first mountain, the
// distance, and the same three values for the second. Station 99999 closes the list. Station 72365
// has distance 20 and therefore two mountains, 72357 has distance 0 and one.
const std::string kEnglishList = "\"VELT MOUNTAIN PARAMETERS\"\r\n" + FreeHeader("free text") +
                                 "72357,1500,10.5,45,0,0,0,0\r\n"
                                 "72365,4000,8,170,20,3000,6.5,160\r\n"
                                 "99999,0,0,0,0,0,0,0\r\n";

// The newer header: NOTE:, two free items, a "loaded" item with three more, the unit item, the
// rule. Units at characters 10 to 13 of the unit item.
std::string NewerList(const std::string& units, const std::string& rule, const std::string& records) {
    // The text before the units is nine characters long, so the units start at character 10. Both
    // "metres" and "metric" put "metr" into characters 10 to 13. Keep the two blanks after the
    // equals sign, or the units shift.
    return "\"VELT MOUNTAIN PARAMETERS\"\r\n" + FreeHeader("NOTE: read the manual") +
           "\"free\",\"free\"\r\n\"loaded from survey\",\"a\",\"b\"\r\n\"Units =  " + units + "\"\r\n\"" + rule + "\"\r\n" +
           records;
}

class MountainTest : public test::SoundingFileTest {
protected:
    void SetUp() override {
        SoundingFileTest::SetUp();
        // Set after the base SetUp. The trailing slash belongs to the value, and the error text is
        // expected to end with this same folder.
        Paths.DriveP = dir.path() + "/";
    }
    void List(const std::string& text) { dir.write("VELT.MTN", text); }
};

}  // namespace

// MtnFlag(1) is the number of mountains, 2 here because the distance is 20, and MtnFlag(2) is 1
// when a record was found. The wanted record is the second one, so the search has to step over
// 72357 first.
TEST_F(MountainTest, AStationIsFoundInAnEnglishList) {
    List(kEnglishList);
    Snd.WMO_s = "72365";
    Snd.MtnFlag(1) = 0;
    Mountain();
    EXPECT_EQ(Snd.MtnFlag(1), 2);
    EXPECT_EQ(Snd.MtnFlag(2), 1);
    EXPECT_TRUE(Snd.MtnData == (MountainData{4000, 8, 170, 20, 3000, 6.5f, 160}));
    EXPECT_EQ(Words.OtherMSG, "English");
    EXPECT_EQ(Words.MSG, "");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(MountainTest, MetricValuesAreHeldInFeetAndNauticalMiles) {
    // A distance of 0 means one mountain, whatever the second group holds.
    List(NewerList("metres", "=====", "72357,1000,10,45,0,500,3,90\r\n99999,0,0,0,0,0,0,0\r\n"));
    LogOn();
    Snd.WMO_s = "72357";
    Mountain();
    EXPECT_EQ(Snd.MtnFlag(1), 1);
    EXPECT_EQ(Snd.MtnFlag(2), 1);
    // 1000 m / 0.3048 = 3280.84, held as 3281, and 500 m gives 1640. The half-width is 10 km /
    // 1.852 = 5.3996 nautical miles and stays a fraction. The second height is converted too,
    // although the count is 1.
    EXPECT_EQ(Snd.MtnData.Height1, 3281);
    EXPECT_NEAR(Snd.MtnData.HalfWidth1, 5.4, 0.001);
    EXPECT_EQ(Snd.MtnData.Axis1, 45);
    EXPECT_EQ(Snd.MtnData.Height2, 1640);
    EXPECT_EQ(Words.OtherMSG, "Metric");
    EXPECT_NE(LogText().find("LoadSave:Mountain:500  A$ = ====="), std::string::npos);
    EXPECT_NE(LogText().find("LoadSave:Mountain:800  test = 72357"), std::string::npos);
}

TEST_F(MountainTest, NothingFoundLeavesTheBlockEmptyWithoutAWord) {
    struct Case {
        const char* what;
        std::string station;
        bool writeList;
    };
    // An unlisted station, an absent file and an empty station number are ordinary situations, so
    // all three must end with no prompt, unlike a damaged list.
    for (const Case& c : {Case{"station not listed", "10035", true}, Case{"no list", "72357", false},
                          Case{"no station number", "", true}}) {
        SCOPED_TRACE(c.what);
        // The first case leaves its list on disk, so the second has to delete it to be a real "no
        // list" case.
        if (c.writeList) List(kEnglishList);
        else std::remove(dir.file("VELT.MTN").c_str());
        Snd.WMO_s = c.station;
        // Leftovers of an earlier sounding. Without them the zeros checked below would not prove
        // that Mountain clears the block before it gives up.
        Snd.MtnData.Height1 = 99;
        Snd.MtnFlag(2) = 1;
        Mountain();
        EXPECT_EQ(Snd.MtnFlag(2), 0);
        EXPECT_EQ(Snd.MtnData.Height1, 0);
        EXPECT_TRUE(prompts.asked().empty());
    }
}

TEST_F(MountainTest, ADamagedListIsReportedWithWhereItLies) {
    struct Case {
        const char* what;
        std::string list;
        const char* title;
        const char* problem;
    };
    const char* kReload =
        "Reload original file from the distribution CD, or correct the problem, or contact NIV for assistance.";
    // Station 10035 is in none of these lists, so the search has to read on until it meets the
    // fault. The first three share a title and the reload advice; a changed rule line in the newer
    // header has its own title and text.
    const Case cases[] = {
        {"not a mountain list", "\"SOMETHING ELSE\"\r\n" + FreeHeader("x") + "99999,0,0,0,0,0,0,0\r\n",
         "VELT Mountain file problem", kReload},
        {"no closing record", "\"VELT MOUNTAIN\"\r\n" + FreeHeader("x") + "72357,1500,10.5,45,0,0,0,0\r\n",
         "VELT Mountain file problem", kReload},
        {"a short record", "\"VELT MOUNTAIN\"\r\n" + FreeHeader("x") + "72357,1500,10.5\r\n",
         "VELT Mountain file problem", kReload},
        {"the rule is missing", NewerList("feet", "-----", "99999,0,0,0,0,0,0,0\r\n"), "Mountain data file problem",
         "The format has been altered.  Contact NIV for assistance."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        List(c.list);
        // Forgets the prompt of the previous case, so that the count of one below belongs to this
        // case alone.
        prompts.clear();
        prompts.answer(answer::OK);
        Snd.WMO_s = "10035";
        Mountain();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, c.title);
        EXPECT_EQ(prompts.asked()[0].text, "There is a problem with the VELT.MTN mountain parameter file.  " +
                                               std::string(c.problem) + "\r\n\r\nThe VELT.MTN file is located here > " +
                                               "\r\n\r\n" + Paths.DriveP);
        EXPECT_EQ(Snd.MtnFlag(2), 0);
    }
}

// ---- The local mountain ------------------------------------------------------------------

TEST_F(MountainTest, TheLocalMountainIsAppliedSilentlyAndNotTwice) {
    // Station 00000 marks the local mountain. The title is shorter than in the other lists and is
    // still accepted.
    List("\"VELT MOUNTAIN\"\r\n" + FreeHeader("x") + "00000,2500,6,200,0,0,0,0\r\n99999,0,0,0,0,0,0,0\r\n");
    Snd.WMO_s = "72357";
    MountainLocal("auto");
    EXPECT_EQ(Words.MSG, "yes");
    // The flag is -1 once the local mountain is in force, and the second call below depends on it:
    // it reports that the values are already loaded instead of asking again, and still answers
    // "yes".
    EXPECT_EQ(Snd.LocalMountainFlag, -1);
    EXPECT_EQ(Snd.WMO_s, "00000");
    EXPECT_EQ(Snd.MtnData.Height1, 2500);
    EXPECT_TRUE(prompts.asked().empty());

    prompts.answer(answer::OK);
    MountainLocal("");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Local Mountain");
    EXPECT_EQ(prompts.asked()[0].text,
              "Your Local Mountain parameters are already loaded.\r\n\r\nReload your sounding data file to restore "
              "original values.");
    EXPECT_EQ(Words.MSG, "yes");
}

TEST_F(MountainTest, WithoutALocalRecordTheSoundingKeepsItsOwnMountain) {
    List(kEnglishList);
    Snd.WMO_s = "72357";
    Mountain();
    // The reference for the restore: MountainLocal searches for 00000, finds nothing in this list,
    // and must leave the station number, the values and the found flag as they were.
    const MountainData own = Snd.MtnData;
    prompts.answer(answer::OK);
    MountainLocal("");
    EXPECT_EQ(Words.MSG, "none");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_TRUE(Snd.MtnData == own);
    EXPECT_EQ(Snd.MtnFlag(2), 1);
    EXPECT_EQ(Snd.LocalMountainFlag, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "VELT Local Mountain");

    MountainLocal("auto");  // silent
    EXPECT_EQ(Words.MSG, "none");
    EXPECT_EQ(prompts.asked().size(), 1u);
}

TEST_F(MountainTest, TheQuestionShowsTheValuesInTheUnitsTheyAreHeldIn) {
    // A metric list: the values are shown after conversion, so they are labelled in feet and
    // nautical miles.
    List(NewerList("metric", "=====", "00000,1000,10,45,18.52,600,2,50\r\n99999,0,0,0,0,0,0,0\r\n"));
    Snd.WMO_s = "72357";
    Snd.MtnFlag(1) = 1;
    Snd.MtnData.Height1 = 777;
    // The order matters. "Yes" sets LocalMountainFlag to -1, after which a further call would only
    // say that the parameters are loaded, so "No" has to come first.
    for (int reply : {answer::No, answer::Yes}) {
        prompts.clear();
        prompts.answer(reply);
        // The station number is 00000 after either answer, so it is set again for the second pass.
        Snd.WMO_s = "72357";
        MountainLocal("");
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "Local Mountain");
        // The converted values: 600 m is 1968.5 ft, shown as 1969, and 2 km is 1.079914 nm. The
        // distance is not part of the question, but 18.52 is not 0, so MtnFlag(1) becomes 2 after
        // "Yes".
        EXPECT_EQ(prompts.asked()[0].text,
                  "The following Local Mountain parameters were found ...\r\n\r\n"
                  "Height_1 = 3281 ft      Mid-Width_1 = 5.399568 nm      Axis_1 = 45\xB0\r\n\r\n"
                  "Height_2 = 1969 ft      Mid-Width_2 = 1.079914 nm      Axis_2 = 50\xB0\r\n\r\n"
                  "Do you want to apply these parameters?");
        EXPECT_EQ(Snd.WMO_s, "00000");
        if (reply == answer::No) {
            EXPECT_EQ(Words.MSG, "no");
            // Refusing puts back the 777 and the count of 1 from before the call, yet MtnFlag(2)
            // ends as 0.
            EXPECT_EQ(Snd.MtnData.Height1, 777);
            EXPECT_EQ(Snd.MtnFlag(1), 1);
            EXPECT_EQ(Snd.MtnFlag(2), 0);
            EXPECT_EQ(Snd.LocalMountainFlag, 0);
        } else {
            EXPECT_EQ(Words.MSG, "yes");
            EXPECT_EQ(Snd.MtnFlag(1), 2);
            EXPECT_EQ(Snd.LocalMountainFlag, -1);
        }
    }
}

// ---- Mountain lines of a RAW file ----------------------------------------------------------

TEST_F(MountainTest, TheMountainLinesOfARawFileAreComparedOrTaken) {
    Paths.DriveFileName = Fixture("raw/current.raw");
    LoadRAW("");
    const MountainData fromLoad = Snd.MtnData;

    // Words.MSG is input and output at once: "detect" asks for a comparison and is overwritten
    // with "yes" for a difference or "no" for none. It must therefore be set again before the next
    // call.
    Words.MSG = "detect";
    LoadRAWmountain();
    EXPECT_EQ(Words.MSG, "no");
    Snd.MtnData.Axis2 = 91;
    Words.MSG = "detect";
    LoadRAWmountain();
    EXPECT_EQ(Words.MSG, "yes");

    Snd.MtnData = {};
    Snd.MtnFlag(1) = 0;
    Snd.MtnFlag(2) = 0;
    // An empty word selects taking the values instead of comparing them. The block was blanked
    // first, so a match with fromLoad proves they came from the file.
    Words.MSG.clear();
    LoadRAWmountain();
    EXPECT_EQ(Snd.LoadResult, "");
    EXPECT_TRUE(Snd.MtnData == fromLoad);
    EXPECT_EQ(Snd.MtnFlag(1), 2);
    EXPECT_EQ(Snd.MtnFlag(2), 1);

    // A file without mountain lines: "no" at once, and nothing taken.
    Paths.DriveFileName = Fixture("raw/v6800.raw");
    Words.MSG = "detect";
    LoadRAWmountain();
    EXPECT_EQ(Words.MSG, "no");
    Words.MSG.clear();
    LoadRAWmountain();
    // The count is reset although the values stay, so MtnData alone does not tell whether the file
    // had mountain lines.
    EXPECT_EQ(Snd.MtnFlag(1), 0);
    EXPECT_TRUE(Snd.MtnData == fromLoad);

    prompts.answer(answer::OK);
    Paths.DriveFileName = Fixture("raw/broken_mountain.raw");
    LoadRAWmountain();
    EXPECT_EQ(Snd.LoadResult, "ERROR");
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Data file is corrupt, incomplete, or has incorrect format."}));
}
