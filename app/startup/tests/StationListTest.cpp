/*
 * Runs the station list check against the shipped list, against small lists with one fault or
 * none, and with no list at all. Each small list is put together from a heading, station records
 * and a terminator, then written over VELT.STN in the scratch program folder. CheckVELTstn reports
 * in two ways, by a question to the user and through Words.MSG, and the tests compare both. A
 * missing list is the harder failure: it ends in ProgramHalt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup/StationList.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"

namespace fs = std::filesystem;

namespace velt {
namespace {

using test::StartupTest;

// Twelve items: the title, "2" to "10", the column line and the rule.
const std::string kHeading =
    "\"VELT STATION LISTING\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n\"8\"\r\n\"9\"\r\n\"10\"\r\n"
    "\"WMO  Ident  Name\"\r\n\"=====\"\r\n";
const std::string kJanMayen = "01001,\"ENJA\",\"JAN MAYEN\",\"NO\",9,70.93,N,8.66,W\r\n";
const std::string kOslo = "01384,\"ENGM\",\"OSLO/GARDERMOEN\",\"NO\",201,60.20,N,11.10,E\r\n";
// The number 99999 ends the list; the case without this record expects the end-of-file message.
const std::string kEnd = "99999,\"\",\"\",\"\",0,0.00,N,0.00,E\r\n";

// The three message openings end where the check appends the record at fault, so each case adds
// only its own tail.
const std::string kGeneral =
    "The  VELT.STN  Locator File contains one or more errors.\r\rFix or Replace this file from the Distribution "
    "Disk.\r\rNote: WMO numbers must be in numerical sequence.\r          Placement of commas and Lat/Lon decimals "
    "are critical.\r          Coordinates must be in decimal degree units.\r\rError is at or before ... ";
const std::string kQuadrant =
    "The  VELT.STN  Locator File has an error.\r\rThe LAT or LONG quadrant indicator is wrong.\rIt should be either N, "
    "S, E, or W\r\n\r\nError is at or before ... ";
const std::string kDecimals =
    "The  VELT.STN  Locator File has an error.\r\rThere are too many coordinate decimals.\rCheck and fix Lat/Lon data "
    "for the following...\r\n\r\nWMO Station = ";

class StationListTest : public StartupTest {};

TEST_F(StationListTest, TheShippedListIsSound) {
    CheckVELTstn();
    EXPECT_TRUE(prompts.asked().empty());
    // Tied to the shipped VELT.STN: adding or removing stations there means changing this number.
    EXPECT_EQ(Start.StationCount, 1491);
    EXPECT_TRUE(Words.MSG.empty());
}

// The tail for a number out of sequence holds the number as written, then its numeric value with a
// leading space when positive, then the name: 01001 gives "01001 -  1001  SECOND", while -1 gives
// "-1 - -1  MINUS". When one record has both a wrong letter and an extra point, the decimals
// message is the one expected. A list that breaks off names the last number read, as with 01384.
TEST_F(StationListTest, EachFaultGivesItsMessage) {
    struct Case {
        const char* what;
        std::string list;
        std::string message;  // empty: no message
    } cases[] = {
        {"sound", kHeading + kJanMayen + kOslo + kEnd, ""},
        {"first number 0", kHeading + "0,\"\",\"LOCAL\",\"\",0,1.00,N,1.00,E\r\n" + kEnd, ""},
        {"eleventh heading item", "\"VELT STATION LISTING\"\r\na,b,c,d,e,f,g,h,i,j\r\n\"====\"\r\n" + kJanMayen + kEnd,
         kGeneral + " - header lines"},
        {"duplicate number", kHeading + kJanMayen + "01001,\"ENXX\",\"SECOND\",\"NO\",9,70.00,N,8.00,W\r\n" + kEnd,
         kGeneral + "01001 -  1001  SECOND"},
        {"number -1", kHeading + "-1,\"\",\"MINUS\",\"\",0,1.00,N,1.00,E\r\n" + kEnd, kGeneral + "-1 - -1  MINUS"},
        {"latitude without a point", kHeading + "01001,\"ENJA\",\"JAN MAYEN\",\"NO\",9,35,N,8.66,W\r\n" + kEnd,
         kGeneral + "01001 - JAN MAYEN"},
        {"two points", kHeading + "01001,\"ENJA\",\"JAN MAYEN\",\"NO\",9,35.2.1,N,8.66,W\r\n" + kEnd,
         kDecimals + "01001"},
        {"lower-case letter", kHeading + "01001,\"ENJA\",\"JAN MAYEN\",\"NO\",9,70.93,n,8.66,W\r\n" + kEnd,
         kQuadrant + "01001 - JAN MAYEN"},
        {"wrong letter and two points", kHeading + "01001,\"ENJA\",\"JAN MAYEN\",\"NO\",9,70.93,X,8.6.6,W\r\n" + kEnd,
         kDecimals + "01001"},
        {"no terminator", kHeading + kJanMayen + kOslo, kGeneral + "01384 - end of file or a missing '99999' terminator."},
        {"cut in a record", kHeading + kJanMayen + "01384,\"ENGM\",\"OSLO\"\r\n",
         kGeneral + "01384 - end of file or a missing '99999' terminator."},
        {"number that is no number", kHeading + kJanMayen + "ABCDE,\"X\",\"Y\",\"Z\",0,1.0,N,1.0,E\r\n" + kEnd,
         kGeneral + "ABCDE - end of file or a missing '99999' terminator."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("prog/VELT.STN", c.list);
        // The cases share one fixture, so the questions and MSG of the case before must go, or the
        // count of one question and the empty MSG would not hold.
        prompts.clear();
        Words.MSG.clear();
        if (!c.message.empty()) prompts.answer(platform::answer::OK);
        CheckVELTstn();
        if (c.message.empty()) {
            EXPECT_TRUE(prompts.asked().empty());
            EXPECT_EQ(Words.MSG, "");
            continue;
        }
        // An assertion that stops the test, since the lines below index the first question.
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, c.message);
        EXPECT_EQ(prompts.asked()[0].title, "Warning ...");
        EXPECT_EQ(prompts.asked()[0].style, platform::style::Exclamation);
        EXPECT_EQ(Words.MSG, "error");
    }
}

TEST_F(StationListTest, AMissingListEndsTheProgram) {
    fs::remove(prog("VELT.STN"));
    prompts.answer(platform::answer::OK);
    EXPECT_THROW(CheckVELTstn(), ProgramHalt);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "VELT program halted.");
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the text and leaves the rest open.
    EXPECT_EQ(prompts.asked()[0].text.rfind("Program file VELT.STN could not be found.\r\n\r\nIt should be located in " +
                                                prog(),
                                            0),
              0u);
}

}  // namespace
}  // namespace velt
