/*
 * Runs text sounding files through the listing code and checks what the index holds afterwards.
 * Most tests write a file into the test directory, queue the answers for the open dialog, the
 * sounding selector and the message boxes, and then call VeltLoad. The results are read back from
 * the shared globals Index, Snd, Load and Paths. Because those globals and the queued answers
 * outlive a single load, a test that loads twice has to reset what the second load depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "core/ItemFile.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadRequest.h"
#include "sounding/TextListings.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

// Pads a file with identical data rows, so that a case can have the length it needs without
// spelling the rows out.
std::vector<std::string> Filler(int n, const std::string& line = "  850.0  1500   10.2") {
    return std::vector<std::string>(static_cast<std::size_t>(n), line);
}

// Joins two line lists, so that a case can mix literal lines with Filler rows. The left side is
// taken by value: it is extended and returned, and the caller's own list stays as it was.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string kWyomingHeader = "   PRES   HGHT   TEMP   DWPT   RELH   MIXR";
const std::string kWyomingUnits = "    hPa     m      C      C      %    g/kg";

// The number must have six digits: with the leading "12" it fills columns 1 to 8, and the position
// and time follow directly at column 9. The text there is listed as 35.23N 97.47W on 2018/12/19 at
// 04h, and the 350 at column 43 as the altitude.
std::string CardsLine(const std::string& number) {
    return Columns({{1, "12" + number}, {9, "3523N09747W2018121904045"}, {43, "   350"}});
}

class TextListingsTest : public LoadTest {
protected:
    void SetUp() override {
        // The base class has to be set up first, since the station list is written into its
        // directory. The NCDC case expects the station name NORMAN/WESTHEIMER, which its own file
        // text does not contain.
        LoadTest::SetUp();
        WriteStationList(dir);
    }
    // `text` will be the file chosen in the open dialog.
    void Choose(const std::string& name, const std::string& text) { prompts.answerFiles({dir.write(name, text)}); }
    // Copies the entries from 1 to NumVelts, so that a comparison with the expected lines checks
    // the count as well as the texts.
    std::vector<std::string> Listed() const {
        std::vector<std::string> lines;
        for (long i = 1; i <= Index.NumVelts; ++i) lines.push_back(Index.SoundingList(i));
        return lines;
    }
};

}  // namespace

TEST_F(TextListingsTest, EachFormatListsItsSoundingsBeforeItsMissingReaderIsNamed) {
    // One file text with the format name it must be recognised as and the index lines it must
    // produce.
    struct Case {
        std::string name, text, dataForm;
        std::vector<std::string> listed;
        long startLine = 0;  // the line at which the first sounding starts, 0: no line buffer kept
    };
    // The listed times are this run time plus the forecast hour: 18Z on March 15 plus 06h gives
    // 2024-03-16 00:00:00, and plus 18h gives 12:00:00 on the same day.
    const std::string run = "Model Run: 18Z Mar 15, 2024";
    const std::vector<Case> cases = {
        {"Wxcaster: one sounding per forecast hour",
         Join({"Station ID: KDEN  Lat: 39.87 Lon: -104.67", run, "levels",
               Columns({{1, "Fcst Hr"}, {16, "   06h "}, {23, "   12h "}, {30, "   18h "}})}),
         "Wxcaster",
         {"Station ID: KDEN   -  Model Run:     06h   -  2024-03-16 00:00:00",
          "Station ID: KDEN   -  Model Run:     12h   -  2024-03-16 06:00:00",
          "Station ID: KDEN   -  Model Run:     18h   -  2024-03-16 12:00:00"}},
        {"Wxcaster: a run year too large for a whole number reads as none",
         Join({"Station ID: KDEN  Lat: 39.87 Lon: -104.67", "Model Run: 18Z Mar 15, 48E8", "levels",
               Columns({{1, "Fcst Hr"}, {16, "   06h "}})}),
         "Wxcaster",
         {"Station ID: KDEN   -  Model Run:     06h   -  0-03-16 00:00:00"}},
        {"University of Wyoming: the title above the column header, or above a short line",
         Join(std::vector<std::string>{"72357 OUN Norman Observations at 12Z 22 May 2011", "", kWyomingHeader,
                                       kWyomingUnits} +
              Filler(3) +
              std::vector<std::string>{"72456 TOP Topeka Observations at 00Z 23 May 2011", std::string(40, '-'),
                                       kWyomingHeader, kWyomingUnits} +
              Filler(12)),
         "University of Wyoming",
         {"72357 OUN Norman Observations at 12Z 22 May 2011", "72456 TOP Topeka Observations at 00Z 23 May 2011"},
         1},
        {"BUFKIT ensemble members",
         Join({"sref_em_ctl", "SNPARM = PRES;TMPC;TMWC;DWPC;THTE;DRCT;SKNT;OMEG", "",
               "STID = KOUN STNM = 723570 TIME = 181219/0400", "SLAT = 35.23 SLON = -97.47 SELV = 350", "STIM = 0", "",
               "sref_em_n1", "SNPARM = PRES;TMPC;TMWC;DWPC;THTE;DRCT;SKNT;OMEG",
               "STID = KOUN STNM = 723570 TIME = 181219/0400", "SLAT = 35.23 SLON = -97.47 SELV = 350", "STIM = 0"}),
         "BUFKIT SREF",
         {"723570 - KOUN -  00      sref_em_ctl        DTG: 2018-12-19 04:00:00",
          "723570 - KOUN -  00      sref_em_n1         DTG: 2018-12-19 04:00:00"}},
        {"CARDS 6200 station lines", Join({CardsLine("723570"), "  1000  120", CardsLine("724510"), "  1000  120"}),
         "CARDS 6200",
         {"723570     35.23N  97.47W  Alt: 350 m.    2018/12/19  04h",
          "724510     35.23N  97.47W  Alt: 350 m.    2018/12/19  04h"}},
        {"CARDS 6300 station lines",
         Join({Columns({{1, "#723570"}, {17, "3523000N09747000W035002018121904"}}), "data",
               Columns({{1, "#724510"}, {17, "3904000N09562000W027002018121912"}}), "data"}),
         "CARDS 6300",
         {"723570     35.23N  97.47W  Alt: 350 m.    2018/12/19  04h",
          "724510     39.04N  95.62W  Alt: 270 m.    2018/12/19  12h"}},
        {"NCDC: the station line after each header pair, or before it when short",
         Join({"NCDC upper air", "   WMO     LAT    LON", "NUMBER     DEG    DEG",
               Columns({{1, "72357"}, {8, "35.21N 97.45W"}, {32, "20180519120000"}, {55, "x"}}), "data",
               Columns({{1, "72456 TOPEKA"}, {32, "20180520000000"}}), "   WMO     LAT    LON", "NUMBER     DEG    DEG",
               "short line", "data"}),
         "NCDC UA Standard",
         {"72357 - OUN - NORMAN/WESTHEIMER, OK    20180519120000",
          Columns({{1, "72456 TOPEKA"}, {32, "20180520000000"}}) + "    20180520000000"},
         2},
        {"WSI pages", Join({"UPPER AIR DATA FOR: KOUN NORMAN, 12Z 22 MAY 2011", "data", "UPPER AIR DATA FOR: KTOP TOPEKA, 00Z 23 MAY 2011"}),
         "WSI",
         {"    UPPER AIR DATA FOR: KOUN NORMAN,  12Z 22 MAY 2011", "    UPPER AIR DATA FOR: KTOP TOPEKA,  00Z 23 MAY 2011"}},
        {"WXBRIEF: each marked line once",
         Join({"briefing", Columns({{1, "72357 OUN"}, {12, "1200Z  VELT DATA"}}), "table",
               Columns({{1, "72456 TOP"}, {12, "1200Z  VELT DATA"}}), Columns({{1, "72357 OUN"}, {12, "1200Z  VELT DATA"}}),
               Columns({{1, "72451 DDC"}, {12, "0000Z  VELT DATA"}})}),
         "WXBRIEF",
         {Columns({{1, "72357 OUN"}, {12, "1200Z  VELT DATA"}}), Columns({{1, "72456 TOP"}, {12, "1200Z  VELT DATA"}}),
          Columns({{1, "72451 DDC"}, {12, "0000Z  VELT DATA"}})}},
        {"DeTect profiler blocks",
         Join(std::vector<std::string>{"Boulder", "temperature 60 min", "3977 -10487 1611.0", "2019-06-12 (163) 13:45:00",
                                       "a", "b", "c", "d", " HT  T"} +
              std::vector<std::string>{"Boulder", "temperature 60 min", "3977 -10487 1611.0", "2019-06-12 (163) 14:45:00"}),
         "DeTect",
         {"Boulder temperature 60 min  DTG: 2019-06-12 13:45:00", "Boulder temperature 60 min  DTG: 2019-06-12 14:45:00"},
         1},
        {"BOM-II: a new station starts a sounding",
         Join({"ua,Station Number,Day/Month/Year Hour24:Minutes,Pressure in hPa,#",
               "ua,   94610,01/06/2023 00:00,1000.0,#", "ua,   94610,01/06/2023 00:00, 900.0,#",
               "ua,   94610,01/06/2023 00:00,  8,#",  // not a data row: shorter than the first
               "ua,   94802,01/06/2023 00:00,1000.0,#"}),
         "BOM-II",
         {"   94610 - 01/06/2023 00:00", "   94802 - 01/06/2023 00:00"},
         2},
        {"BOM-II: a later ascent of the same station starts a sounding",
         Join({"ua,Station Number,Day/Month/Year Hour24:Minutes,Pressure in hPa,#",
               "ua,   94610,01/06/2023 00:00,1000.0,#", "ua,   94610,01/06/2023 00:00, 900.0,#",
               "ua,   94610,01/06/2023 12:00,1000.0,#", "ua,   94610,01/06/2023 12:00, 900.0,#"}),
         "BOM-II",
         {"   94610 - 01/06/2023 00:00", "   94610 - 01/06/2023 12:00"},
         2},
        {"Composite: every line naming the soundings",
         Join(std::vector<std::string>{"VELTS composite 1", "DataLevel,Temperature,VaporDensity", "1,2,3",
                                       "VELTS composite 2", "1,2,3"} +
              Filler(10)),
         "Composite",
         {"VELTS composite 1", "VELTS composite 2"},
         1},
        {"Forecast soundings",
         Join(std::vector<std::string>{"Sounding for location: KDEN Denver", "  PRESS   HGT", "  HPA     M",
                                       "  E = Estimated Surface Height",
                                       "  LAT.: 39.87 LON.: -104.67 YR: 19 MON: 6 DAY: 12 HOUR: 18"} +
              Filler(40)),
         "FCST",
         {"KDEN Denver,   DTG: 2019-06-12 18:00:00"},
         5},
    };
    // Each case is a full load from the open dialog to the message about the missing reader, so
    // nothing may carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // The index and load state are globals. Without the reset, entries or start lines of the
        // previous format could satisfy the checks of this one.
        Index = {};
        Load = {};
        // The selector's record is emptied too, because the check below counts its offers for this
        // case alone.
        selector.offered.clear();
        // One sounding goes to its reader at once, except for Wxcaster files.
        const bool offered = c.listed.size() > 1 || c.dataForm == "Wxcaster";
        // A reply is queued only when the selector will be shown; an unused one would be left over
        // for the next case. The forecast case, with a single sounding, is the one that goes
        // without.
        if (offered) selector.soundings.push_back({1, false});
        Choose("listing.txt", c.text);
        // Answers the one message box of the load, the notice that the data format is not
        // available.
        prompts.answer(1);
        VeltLoad();
        EXPECT_EQ(Snd.DataForm_s, c.dataForm);
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(selector.offered.size(), offered ? 1u : 0u);
        // Reading the chosen sounding waits for the format's reader.
        EXPECT_EQ(Titles(), (std::vector<std::string>{"Data format not available"}));
        // The file was listed but no sounding was read from it, so no data file may count as
        // loaded.
        EXPECT_EQ(Paths.DataFileName, "");
        if (c.startLine > 0) {
            // A fatal check, because the next line indexes the array and would be meaningless with
            // wrong bounds.
            ASSERT_EQ(Load.SoundingStartLines.ubound(), Index.NumVelts);
            EXPECT_EQ(Load.SoundingStartLines(1), c.startLine);
            // The line buffer keeps the whole file, not just the part belonging to the first
            // sounding.
            EXPECT_EQ(Load.StoredLineCount, static_cast<long>(SplitLines(c.text).size()));
        }
    }
}

TEST_F(TextListingsTest, TheRealBufkitFileIsReadByItsRegisteredReaderForTheChosenSounding) {
    VELT_REQUIRE_SAMPLE(path, "bufkit/rap_oun.buf");
    long read = 0;
    std::string info;
    // Stands in for the format's reader and notes what is already set when it is called: the
    // number of the chosen sounding and its info line. It holds references to the locals read and
    // info, so it is valid only while this test runs.
    RegisterReader("BUFKIT", [&] {
        read = Index.SoundingNum;
        info = Snd.VELTINFO;
        Snd.PresLvl = 1;
    });
    prompts.answerFiles({path});
    // Sounding 3 is the profile for hour 02, since the hours start at 00: 04:00 plus two hours
    // gives the 06:00 expected in its info line.
    selector.soundings.push_back({3, false});
    VeltLoad();
    EXPECT_EQ(Index.NumVelts, 22);
    EXPECT_EQ(read, 3);
    EXPECT_EQ(info, "723570 - OUN  -  02       DTG: 2018-12-19 06:00:00");
    // The first and the last profile's lines, from their STID, STIM and TIME lines.
    ASSERT_EQ(selector.offered.size(), 1u);
    // The 22 profiles are one hour apart, so the last has hour 21: 04:00 on December 19 plus 21
    // hours is 01:00 on December 20. The size is checked fatally before front() and back() are
    // used.
    ASSERT_EQ(selector.offered[0].size(), 22u);
    EXPECT_EQ(selector.offered[0].front(), "723570 - OUN  -  00       DTG: 2018-12-19 04:00:00");
    EXPECT_EQ(selector.offered[0].back(), "723570 - OUN  -  21       DTG: 2018-12-20 01:00:00");
    EXPECT_EQ(Paths.DataFileName, "rap_oun.buf");
    EXPECT_EQ(Load.BufkitNoCloudFrac, 0);  // the parameter line names CFRL
    EXPECT_TRUE(Titles().empty());

    // A chosen sounding without data: the index is cut and the open dialog offered again.
    RegisterReader("BUFKIT", [&] { Load.c_s = "NODATA"; });
    Index = {};  // File > Open sets the listed file aside
    // The first answer picks the file, the second closes the dialog that is offered again after
    // NODATA. Without the second the repeated dialog would have no scripted answer.
    prompts.answerFiles({path}).answerFiles({});
    selector.soundings.push_back({4, false});
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(prompts.asked().back().kind, "OpenFiles");
}

TEST_F(TextListingsTest, ACardsListingStopsAtItsLimitOrWhenTheUserPressesEsc) {
    // Esc during a long listing, confirmed: nothing is listed or loaded.
    std::vector<std::string> lines;
    for (int k = 0; k < 250; ++k) lines.push_back(CardsLine(std::to_string(700000 + k)));
    long turns = 0;
    // The hook plays the user: the listing calls it after every 100 soundings, and at the second
    // call it leaves the Esc request in Words.MSG, where the listing looks for it.
    LoadHooks.DoEvents = [&] {
        if (++turns == 2) Words.MSG = "EscapeKey";
    };
    Choose("cards.txt", Join(lines));
    prompts.answer(6);  // Yes: cancel the loading
    VeltLoad();
    EXPECT_EQ(turns, 2);  // after 100 and 200 soundings
    // The only box shown is the question whether to cancel, titled with the file name. No message
    // about a missing reader follows, because the load ends there.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"cards.txt"}));
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Load.ListingInProgress, 0);

    // A file of more soundings than the index holds keeps the first 32,000, with one warning.
    prompts.clear();
    // Removes the hook, so that the long listing below runs without the simulated key press.
    LoadHooks.DoEvents = {};
    lines.clear();
    // The loop includes 32000 and so writes 32,001 station lines, one more than the index takes.
    // The numbers run from 100000 to 132000 and keep the six digits that CardsLine needs.
    for (int k = 0; k <= 32000; ++k) lines.push_back(CardsLine(std::to_string(100000 + k)));
    selector.soundings.push_back({1, false});
    Choose("big.txt", Join(lines));
    // Two boxes need an answer here: the warning about the limit and then the notice that the
    // format has no reader.
    prompts.answer(1).answer(1);
    VeltLoad();
    EXPECT_EQ(Index.NumVelts, 32000);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Maximum sounding limit reached.", "Data format not available"}));
}

TEST_F(TextListingsTest, ACardsListingGreysTheMenusWhileItRuns) {
    std::vector<std::string> lines;
    // 150 soundings are enough to pass the mark of 100 at which the listing lets events through,
    // so the DoEvents hook runs once.
    for (int k = 0; k < 150; ++k) lines.push_back(CardsLine(std::to_string(700000 + k)));
    int off = 0, on = 0;
    // Starts as false and is set only inside the hook, so the test also fails if the listing never
    // lets events through.
    bool offDuringListing = false;
    LoadHooks.MenusOff = [&] { ++off; };
    LoadHooks.MenusOn = [&] { ++on; };
    LoadHooks.DoEvents = [&] { offDuringListing = off == 1 && on == 0; };
    // Calls the listing step directly, without dialog or selector, so that the counters see only
    // the menu changes made by the listing itself.
    EXPECT_EQ(ListTextFormat("CARDS 6200", Join(lines), {}), ListingResult::Listed);
    EXPECT_EQ(Index.NumVelts, 150);
    EXPECT_TRUE(offDuringListing);
    EXPECT_EQ(off, 1);
    EXPECT_EQ(on, 1);

    // A dataset built from many soundings leaves the menus alone.
    off = on = 0;
    // -1 is True in Visual Basic terms. The flag is a shared global and is put back to 0 at the
    // end; the checks in between are non-fatal, so that line is reached even when one of them
    // fails.
    Modes.NoDataChecks = -1;
    ListTextFormat("CARDS 6200", Join(lines), {});
    EXPECT_EQ(off, 0);
    EXPECT_EQ(on, 0);
    Modes.NoDataChecks = 0;
}

TEST_F(TextListingsTest, OneCompositeSoundingWithoutItsListingLineIsReadWhole) {
    // The title lacks the word VELTS that the listing lines of the Composite case have, so there
    // is nothing to list. The file then counts as one sounding and gets the form
    // "Radiometric/Composite" instead of "Composite".
    Choose("composite.txt", Join(std::vector<std::string>{"Radiometer composite", "DataLevel,Temperature,VaporDensity",
                                                          "1,2,3"} +
                                 Filler(12)));
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(Snd.DataForm_s, "Radiometric/Composite");
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_NE(prompts.messages().at(0).find("Radiometric/Composite data"), std::string::npos);
    // With a single sounding there is nothing to choose, so the selector stays closed.
    EXPECT_TRUE(selector.offered.empty());
}
