/*
 * Checks how a list of soundings is sorted, filtered and captioned for choosing one, and what of
 * it is stored in the index file DATM.LST. List puts the lines into the global Index and starts
 * the listing; MakeList then builds the shown items and the map from shown position to sounding
 * number, while FilterData narrows the list. Sort and filter settings are read from the global
 * Sys, so a test sets them before either call. The data type decides whether the shown order is
 * also the stored one.
 */
#include "sounding/SelectorListing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingListing.h"
#include "sounding/tests/LoadTestSupport.h"
#include "sounding/tests/SoundingFileTest.h"

namespace velt::test {
namespace {

// Sys and Selector outlive a test, so they are cleared on both sides of it. A sort mode or filter
// left behind would change the order in the next test.
class SelectorListingTest : public SoundingFileTest {
protected:
    void SetUp() override {
        SoundingFileTest::SetUp();
        Sys = {};
        Selector = {};
        // The captions begin with this name.
        Snd.VELTNAME = "bulletins.txt";
    }
    void TearDown() override {
        Sys = {};
        Selector = {};
        SoundingFileTest::TearDown();
    }
    // Puts a listing in place as if it had just been read. It can be called several times in one
    // test, and the cases do so because MakeList may rewrite the stored lines and their order.
    void List(const std::string& form, const std::vector<std::string>& lines) {
        Snd.DataForm_s = form;
        Index.NumVelts = static_cast<long>(lines.size());
        Index.SoundingList.redim(Index.NumVelts);
        for (long i = 1; i <= Index.NumVelts; ++i) Index.SoundingList(i) = lines[static_cast<std::size_t>(i - 1)];
        // Comes last, when type, count and lines are all in place.
        StartSelectorListing();
    }
    // The sounding numbers in the order the list shows them.
    static std::vector<long> Shown() {
        std::vector<long> order;
        // Entry i of the map is the number of the sounding shown at position i. The result {2, 1}
        // means that the second line is shown first.
        for (long i = 1; i <= Index.NumVelts; ++i) order.push_back(Selector.ListIndexMap(i));
        return order;
    }
    // The listing lines of DATM.LST after its header line.
    std::vector<std::string> IndexFileLines() const {
        vb::ItemReader in = vb::ItemReader::FromFile(dir.file("DATM.LST"));
        std::vector<std::string> header;
        // Seven header items come before the lines, and the third of them is the number of lines
        // that follow. All seven must be read to reach the first line.
        for (int k = 0; k < 7; ++k) header.push_back(in.readString());
        std::vector<std::string> lines;
        const long n = std::stol(header[2]);
        for (long i = 0; i < n; ++i) lines.push_back(in.readString());
        // Lines beyond the count in the header would be left over here, so the count and the
        // content are checked against each other.
        EXPECT_TRUE(in.atEndOfItems());
        return lines;
    }
};

// Coded listing lines: WMO at 1, ICAO at 9, the station at 16.
const std::vector<std::string> kCoded = {
    Columns({{1, "72357"}, {9, "KOUN"}, {16, "Norman"}}),
    Columns({{1, "42182"}, {9, "VIDP"}, {16, "Delhi"}}),
    Columns({{1, "99..."}, {9, "zzzz"}, {16, "Unknown Station"}}),
    Columns({{1, "72451"}, {9, "KDDC"}, {16, "Dodge City"}}),
    Columns({{1, "72451"}, {9, "KDDC"}, {16, "Amarillo"}}),
};

TEST_F(SelectorListingTest, AColumnSortOrdersByItsKeyAndTheColumnsAfterIt) {
    struct Case {
        int sortMode, softFlip;
        std::vector<long> shown;
    };
    const std::vector<Case> cases = {
        {1, 1, {2, 1, 4, 5, 3}},   // equal WMO numbers keep their listing order
        {1, -1, {3, 4, 5, 1, 2}},
        {2, 1, {5, 4, 1, 2, 3}},   // the same ICAO code: the station name after it decides
        {3, 1, {5, 2, 4, 1, 3}},   // "Unknown Station" after every named station
        {3, -1, {3, 1, 4, 2, 5}},  // and first in descending order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sortMode) + " " + std::to_string(c.softFlip));
        // Listed afresh for each case, because MakeList stores a coded listing in its sorted order
        // and the next case would start from that.
        List("CODED", kCoded);
        Sys.SortMode = static_cast<int16_t>(c.sortMode);
        Sys.SoftFlip = static_cast<int16_t>(c.softFlip);
        MakeList(0);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(SoundingAt(1), 1);  // stored in the shown order: the position is the number
        ASSERT_EQ(Selector.ShownItems.size(), kCoded.size());
        // A shown item is the line with one blank in front. The items count from 0 and the
        // sounding numbers from 1, hence the subtraction.
        EXPECT_EQ(Selector.ShownItems[0], " " + kCoded[static_cast<std::size_t>(c.shown[0] - 1)]);
        // A coded listing is stored in the shown order.
        std::vector<std::string> stored;
        for (long n : c.shown) stored.push_back(kCoded[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(IndexFileLines(), stored);
    }
}

TEST_F(SelectorListingTest, TheOrderClassFollowsTheDataType) {
    struct Case {
        std::string form;
        int16_t stations;
        ListOrder order;
    };
    // CSV stands here twice: with one station it keeps the file's order, with several it is sorted
    // by columns. For the other types the class is checked with the station flag at 0.
    const std::vector<Case> cases = {
        {"IGRA", 0, ListOrder::WholeLine},      {"BOM-II", 0, ListOrder::FileOrder},
        {"CSV", 0, ListOrder::FileOrder},       {"CSV", -1, ListOrder::ColumnSort},
        {"CARDS 6300", 0, ListOrder::FileOrder}, {"BUFKIT SREF", 0, ListOrder::ColumnSort},
        {"FCST", 0, ListOrder::FileOrder},      {"TLP", 0, ListOrder::ColumnSort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Index.MultiStationList = c.stations;
        List(c.form, {"b", "a"});
        EXPECT_EQ(ListOrderClass(), c.order);
    }
    // An FSL listing is sorted by columns only when its stations differ.
    List("FSL", {"72357 a", "72357 b"});
    EXPECT_EQ(ListOrderClass(), ListOrder::FileOrder);
    List("FSL", {"72357 a", "72451 b"});
    EXPECT_EQ(ListOrderClass(), ListOrder::ColumnSort);
}

TEST_F(SelectorListingTest, AWholeLineListingIsShownSortedButKeepsTheFileOrderItsReaderCountsWhileABomListingKeepsFileOrder) {
    List("IGRA", {"#AUM 2015 03", "#AUM 2015 01", "#AUM 2015 02"});
    MakeList(0);
    EXPECT_EQ(Selector.ShownItems, (std::vector<std::string>{"     #AUM 2015 01", "     #AUM 2015 02", "     #AUM 2015 03"}));
    // The reader finds sounding n by its place in the file: the index keeps that order, and
    // each shown position names its own line's number.
    EXPECT_EQ(IndexFileLines(), (std::vector<std::string>{"#AUM 2015 03", "#AUM 2015 01", "#AUM 2015 02"}));
    EXPECT_EQ((std::vector<long>{SoundingAt(1), SoundingAt(2), SoundingAt(3)}), (std::vector<long>{2, 3, 1}));
    // A second choice from the index read back shows the same order with the same numbers.
    ASSERT_TRUE(ReadIndexFile());
    StartSelectorListing();
    MakeList(0);
    EXPECT_EQ(Selector.ShownItems[0], "     #AUM 2015 01");
    EXPECT_EQ(SoundingAt(1), 2);

    List("BOM-II", {"b", "a"});
    // A sort mode is set to show that it has no effect on a type that keeps the file order.
    Sys.SortMode = 3;
    MakeList(0);
    EXPECT_EQ(IndexFileLines(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(SelectorListingTest, ADatedLineIsShownWithItsLocalDateOnceAndBufkitKeepsItsStoredOrder) {
    // The listing text has its date from column 49 on. The appendix is built from it: 1 December
    // 2018 was a Saturday, and 12:00 in the 24-hour form is 12:00 PM.
    const std::string dated = Columns({{1, "72357"}, {9, "KOUN"}, {16, "Norman"}, {49, "DTG: 2018-12-01 12:00:00"}});
    List("CODED", {dated});
    MakeList(0);
    const std::string shown = " " + dated + " || (Sat) 1 Dec 12:00 PM";
    EXPECT_EQ(Selector.ShownItems, std::vector<std::string>{shown});
    EXPECT_EQ(Snd.SoundingDTG2, "2018-12-01 12:00:00");
    MakeList(0);  // the stored line now carries the appendix: nothing more is added
    EXPECT_EQ(Selector.ShownItems, std::vector<std::string>{shown});
    // The stored line takes over the appendix but not the leading blank, which belongs to the
    // display.
    EXPECT_EQ(Index.SoundingList(1), vb::LTrim(shown));

    // A BUFKIT listing is shown sorted, but its stored order stays the file's.
    const std::string a = "723570 - OUN  -  00       DTG: 2018-12-19 04:00:00";
    const std::string b = "723570 - OUN  -  01       DTG: 2018-12-19 05:00:00";
    List("BUFKIT", {a, b});
    Sys.SortMode = 4;
    // Descending, so that hour 01 is shown before hour 00 and the shown order differs from the
    // file's. Otherwise the check of the stored order would prove nothing.
    Sys.SoftFlip = -1;
    MakeList(0);
    EXPECT_EQ(Shown(), (std::vector<long>{2, 1}));
    EXPECT_EQ(IndexFileLines(), (std::vector<std::string>{a, b}));
    List("BUFKIT SREF", {a});
    MakeList(0);
    // This type keeps its line without the local date, although the line has one to convert.
    EXPECT_EQ(Selector.ShownItems, std::vector<std::string>{" " + a});
}

TEST_F(SelectorListingTest, AVsfListingNeverRewritesTheIndexFile) {
    // Not a valid index, just a text that any rewrite would destroy.
    dir.write("DATM.LST", "kept");
    Snd.VSFLoaded = -1;
    List("IGRA", {"b", "a"});
    MakeList(0);
    EXPECT_EQ(ReadAll(dir.file("DATM.LST")), "kept");
}

TEST_F(SelectorListingTest, CaptionsAndHeadersFollowTheType) {
    struct Case {
        std::string form, scanMode, caption, panel, station;
        bool buttons;
    };
    const std::vector<Case> cases = {
        {"BUFKIT", "", "  bulletins.txt contains 2 BUFKIT soundings.", "", "Hour", true},
        {"IGRA", "", "  bulletins.txt contains 2 IGRA soundings.", "IGRA sounding data.", "Station Name/Location", false},
        {"FCST", "", "  bulletins.txt contains 2 FCST soundings.", "NOAA Forecast sounding data.", "Station Name/Location", false},
        {"Radiometric", "Zenith", "  bulletins.txt contains 2 Radiometric soundings.   Scan Mode = Zenith",
         "Radiometric sounding data... Zenith", "Station Name/Location", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The scan mode is kept in a global and shows only in the radiometric caption and panel
        // text. The other cases set it to empty.
        Load.RadioScanDataType_s = c.scanMode;
        List(c.form, {"a", "b"});
        EXPECT_EQ(ShowCount(), c.caption);
        const SelectorHeaders h = SetHeaders();
        EXPECT_EQ(h.columnButtons, c.buttons);
        EXPECT_EQ(h.panelText, c.panel);
        EXPECT_EQ(h.station, c.station);
    }
}

// Lines of many regions: Africa, Asia (two ranges), North America, a ship, an unknown
// station, the South-West Pacific part of block 48, and a line without a station number.
const std::vector<std::string> kWorld = {
    "72357 KOUN", "61234 GOOY", "48650 WMKK", "43003 VABB", "00000 SHIP", "99... zzzz", "abcde ????", "42182 VIDP",
};

TEST_F(SelectorListingTest, TheFilterKeepsRegionsInTableOrderAndBlocksInEntryOrder) {
    struct Case {
        std::string by, include;
        std::vector<int> regions;
        std::vector<std::string> blocks;
        std::vector<std::string> kept;
    };
    // With all nine regions chosen the lines are grouped by region: 61234, then both Asian lines
    // in listing order, then 72357. The line "abcde" belongs to no region and drops out, yet
    // excluding blocks keeps it. The entry "7" does not bring in 72357 a second time.
    const std::vector<Case> cases = {
        {"Regions", "Include", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {},
         {"61234 GOOY", "43003 VABB", "42182 VIDP", "72357 KOUN", "48650 WMKK", "00000 SHIP", "99... zzzz"}},
        {"Regions", "Include", {8}, {}, {"00000 SHIP"}},
        {"Regions", "Include", {3}, {}, {}},
        {"Blocks", "Include", {}, {"72", "7", "42", "123"}, {"72357 KOUN", "42182 VIDP"}},
        {"Blocks", "Exclude", {}, {"42", "43"},
         {"72357 KOUN", "61234 GOOY", "48650 WMKK", "00000 SHIP", "99... zzzz", "abcde ????"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by + " " + c.include + " " + std::to_string(c.kept.size()));
        List("CODED", kWorld);
        // The complete list and its count are kept apart from the filtered one. The caption still
        // needs the total of 8 after FilterData has replaced the current list.
        Index.SoundingListAll = Index.SoundingList;
        Selector.NumVeltsAll = Index.NumVelts;
        Sys.FilterListingOn = -1;
        Sys.FilterGroupMode_s = c.by;
        Sys.FilterInclude_s = c.include;
        // Sys carries over from case to case, so all regions are switched off before the chosen
        // ones are set to -1.
        for (long r = 1; r <= 9; ++r) Sys.FilterRegion(r) = 0;
        for (int r : c.regions) Sys.FilterRegion(r) = -1;
        // Block entries count from 0, the regions above from 1.
        for (std::size_t b = 0; b < c.blocks.size(); ++b) Sys.FilterBlock(static_cast<long>(b)) = c.blocks[b];
        FilterData(1);
        std::vector<std::string> kept;
        for (long i = 1; i <= Index.NumVelts; ++i) kept.push_back(Index.SoundingList(i));
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(IndexFileLines(), c.kept);
        // An empty result is a valid outcome and is marked with -1; the index file is then written
        // with no lines.
        EXPECT_EQ(Selector.ZeroMode, c.kept.empty() ? -1 : 0);
        EXPECT_EQ(ShowCount(), "  bulletins.txt contains 8 CODED soundings.  (" + std::to_string(c.kept.size()) +
                                   " filtered soundings)");
    }
}

TEST_F(SelectorListingTest, BlockEntriesAreDigitsOrEmpty) {
    struct Case {
        std::string typed;
        bool valid;
        std::string stored;
    };
    // A single digit is padded, "7" becoming "07", and blanks alone count as an empty entry. A
    // blank before a digit is refused, while three digits are taken as they are.
    const std::vector<Case> cases = {
        {"7", true, "07"}, {"74", true, "74"}, {"  ", true, ""}, {" ", true, ""}, {"", true, ""},
        {"7a", false, "x"}, {" 7", false, "x"}, {"123", true, "123"},
    };
    for (const Case& c : cases) {
        // The marker shows that a refused entry leaves the stored block untouched.
        std::string stored = "x";
        EXPECT_EQ(ValidBlockEntry(c.typed, stored), c.valid) << c.typed;
        EXPECT_EQ(stored, c.stored) << c.typed;
    }
}

TEST_F(SelectorListingTest, ScanModeWarningsOfARunNobodyWatchesGoToItsLogAndTheRunGoesOn) {
    // Builds records whose fourth item, after the one holding 401, is the scan mode.
    auto records = [](const std::vector<std::string>& modes) {
        std::vector<std::string> head;
        for (const std::string& m : modes) head.push_back("1,01/02/20 10:00:00,401," + m + ",x");
        return head;
    };
    // With the timer mode on, nobody is there to answer a box, so the warning goes to
    // Words.StoredError and the call returns. An unanswered box would hold up the run.
    Modes.TimerMode = -1;
    Load.RadioScanDataType_s = "kept";
    RadioScanTypes(records({"Zenith", "Angle\t15"}));
    EXPECT_NE(Words.StoredError.find("Angle\t15"), std::string::npos);
    EXPECT_EQ(Load.RadioScanDataType_s, "kept");  // no scan mode chosen
    Words.StoredError.clear();
    // A preselected mode is now asked for, but "Azimuth" is not among the records. The warning is
    // stored and the first mode found, "Zenith", is used so that the batch can continue.
    Pgm.RDXPreselectScanFlag = -1;
    Pgm.RDXPreselectScanmode_s = "Azimuth";
    RadioScanTypes(records({"Zenith", "Angle 15"}));
    EXPECT_NE(Words.StoredError.find("Press Ok to see list of available scan modes."), std::string::npos);
    EXPECT_EQ(Load.RadioScanDataType_s, "Zenith");  // the batch choice: the first mode
    EXPECT_TRUE(prompts.asked().empty());

    // An interactive load shows the box.
    Modes.TimerMode = 0;
    prompts.answer(1);
    RadioScanTypes(records({"Zenith", "Angle\t15"}));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Scan Mode Error");
}

}  // namespace
}  // namespace velt::test
