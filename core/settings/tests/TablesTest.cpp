// The severe-weather parameter table (.TBL) and the fog predictor tables (.FBL).

#include <algorithm>

#include "core/ProgramState.h"
#include "core/settings/FogTables.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SevereTable.h"
#include "core/settings/tests/SettingsTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

using SevereTableFile = SettingsTest;

// The default table as its file rows, with every weight set to `weight`.
std::vector<std::string> ParameterRows(int weight, bool withHeatBurst) {
    // Has side effects: it fills Svr and writes VELT0.TBL. A caller therefore writes its own file
    // and sets its own fields after this call, not before.
    GetTable();  // the defaults, as the program writes them
    SaveTable();
    const std::vector<std::string> l = Lines(ReadAll(Paths.DriveConfigs + "VELT0.TBL"));
    std::vector<std::string> rows;
    for (int i = 1; i <= kSevereParameters; ++i) {
        // Leaving out row 21 gives the 51 rows of a file that does not know Heat Burst.
        if (!withHeatBurst && i == 21) continue;
        // Row 1 stands at index 3, after marker, version and header.
        const std::string& row = l[2 + i];
        // label, scan, name, weight, low, high: replace the weight
        std::size_t high = row.rfind(','), low = row.rfind(',', high - 1), w = row.rfind(',', low - 1);
        // The commas are sought from the right because names may contain some, as in "CAPE 0-3 km,
        // AGL". The kept parts run up to the comma before the weight and on from the comma after
        // it, so a row ending in 1,600,900 with weight 3 ends in 3,600,900.
        rows.push_back(row.substr(0, w + 1) + std::to_string(weight) + row.substr(low));
    }
    return rows;
}

TEST_F(SevereTableFile, TheDefaultTable) {
    GetTable();
    // A copy, because Svr is emptied further down and the reloaded table is compared with this
    // one.
    const SevereTable t = Svr;
    // Counting starts at element 1, since the parameters are numbered from 1.
    EXPECT_EQ(std::count(t.SvrWxScan.begin() + 1, t.SvrWxScan.end(), 1), 33);
    EXPECT_EQ(t.SvrWxName(12), "CAPE 0-3 km, AGL");
    EXPECT_EQ(t.SvrWxName(16), "DCAPE 6.0 km, AGL");
    EXPECT_EQ(t.SvrWxName(18), "EHI - Energy Helicity Index: 0-2 km, AGL");
    EXPECT_EQ(t.SvrWxLabel(49), " Waterspout1");  // the one label of twelve characters
    // Element 0 is no parameter: it holds the two numbers that open the file's header line.
    EXPECT_EQ(t.SvrWxLow(0), 5000);
    EXPECT_EQ(t.SvrWxHigh(0), 11000);
    EXPECT_EQ(t.SvrColorMod, 0xBE00BE);
    EXPECT_EQ(t.DirRange850_s, "0+360");
    // A second load reads the file back unchanged and does not write it.
    const std::string written = ReadAll(cfg("VELT0.TBL"));
    Svr = {};
    GetTable();
    EXPECT_EQ(Svr, t);
    EXPECT_EQ(ReadAll(cfg("VELT0.TBL")), written);
}

// The names of rows 12, 16 and 18 are built from the preferences. The DCAPE depth is shown with
// one decimal, so 6 gives "6.0", while the other two appear as whole numbers.
TEST_F(SevereTableFile, TheDepthNamesFollowThePreferences) {
    Pgm.CAPEdepth = 2;
    Pgm.DCAPEdepth = 6;
    Pgm.EHIdepth = 3;
    GetTable();
    EXPECT_EQ(Svr.SvrWxName(12), "CAPE 0-2 km, AGL");
    EXPECT_EQ(Svr.SvrWxName(16), "DCAPE 6.0 km, AGL");
    EXPECT_EQ(Svr.SvrWxName(18), "EHI - Energy Helicity Index: 0-3 km, AGL");
    // A file built with other depths gets names built from the current ones.
    Pgm.CAPEdepth = 4;
    Pgm.DCAPEdepth = 1.5f;
    // The file written by the first call still carries the old names, so this read shows that the
    // preferences outrank the stored text.
    GetTable();
    EXPECT_EQ(Svr.SvrWxName(12), "CAPE 0-4 km, AGL");
    EXPECT_EQ(Svr.SvrWxName(16), "DCAPE 1.5 km, AGL");
}

// A file from before the Heat Burst parameter: four-character version below 6625, the short
// header, 51 rows. Row 21 is inserted; the file's rows move down one; it is written anew.
TEST_F(SevereTableFile, AFileFromBeforeHeatBurstGetsTheRowInserted) {
    std::vector<std::string> lines = {"4000,12000"};
    // Weight 3 marks the rows that come from the file, as the default weight is 1. That tells them
    // apart from the inserted row.
    std::vector<std::string> rows = ParameterRows(3, false);
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.insert(lines.end(), {"#TRUE#,#FALSE#,#FALSE#", "255,12452030,16711680"});
    dir.write("cfg/VELT0.TBL", SettingsText("6500", lines));
    // ParameterRows has left a full table in memory. Clearing it ensures that the values checked
    // below come from the file or from the conversion.
    Svr = {};
    // The short header has no place for these two settings, so memory decides: 77 is kept, while
    // an empty range is replaced by "0+360".
    Svr.SevereTop = 77;
    Svr.DirRange500_s = "";
    GetTable();
    EXPECT_EQ(Svr.SvrWxLabel(21), " Heat Burst");
    // Weight 1 instead of 3 shows that this row was inserted and not read.
    EXPECT_EQ(Svr.SvrWxWeight(21), 1);
    EXPECT_EQ(Svr.SvrWxScan(21), 1);
    EXPECT_EQ(Svr.SvrWxLow(21), 600);
    EXPECT_EQ(Svr.SvrWxHigh(21), 900);
    // The row that was number 21 in the file is now 22 and has kept its weight of 3.
    EXPECT_EQ(Svr.SvrWxLabel(22), "         HI");
    EXPECT_EQ(Svr.SvrWxWeight(22), 3);
    EXPECT_EQ(Svr.SvrWxWeight(20), 3);
    EXPECT_EQ(Svr.SvrWxLow(0), 4000);
    EXPECT_EQ(Svr.SvrWxHigh(0), 12000);
    EXPECT_EQ(Svr.SevereTop, 77);
    EXPECT_EQ(Svr.DirRange500_s, "0+360");
    EXPECT_EQ(Svr.SvrColorStrongOn, -1);
    // Carried over: the current layout, read again without change.
    std::vector<std::string> now = Lines(ReadAll(cfg("VELT0.TBL")));
    EXPECT_EQ(now.size(), 60u);
    EXPECT_EQ(now[1], "\"6946X\"");
    // The header has grown from two values to nine, with the kept 77 in third place.
    EXPECT_EQ(now[2], "4000,12000,77,0,\"0+360\",\"0+360\",\"0+360\",\"0+360\",0");
    const SevereTable read = Svr;
    GetTable();
    EXPECT_EQ(Svr, read);
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.TBL.bad")));
}

// At 6700 the file already contains the Heat Burst row, so all 52 rows are supplied. Weight 2 in
// row 21 shows that it was read from the file and that nothing moved down.
TEST_F(SevereTableFile, AFourCharacterVersionFrom6625OnHasTheShortHeaderOnly) {
    std::vector<std::string> lines = {"4000,12000"};
    std::vector<std::string> rows = ParameterRows(2, true);
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.insert(lines.end(), {"#FALSE#,#FALSE#,#FALSE#", "255,12452030,16711680"});
    dir.write("cfg/VELT0.TBL", SettingsText("6700", lines));
    GetTable();
    EXPECT_EQ(Svr.SvrWxWeight(21), 2);  // no insertion
    EXPECT_EQ(Svr.SvrWxLow(0), 4000);
}

// Both answers lead to the same default table and the same .bad copy. The answer only decides
// whether Words.MSG is set to "SevereWx".
TEST_F(SevereTableFile, FewerParametersThanTheProgramKnowsGiveTheUpdateNotice) {
    for (int answer : {platform::answer::Yes, platform::answer::No}) {
        std::vector<std::string> lines = {"4000,12000,0,0,\"\",\"\",\"\",\"\",0"};
        std::vector<std::string> rows = ParameterRows(5, true);
        // The list counts from 0, so element 9 is parameter 10. Its label "0" is what makes the
        // table look shorter than the program's own.
        rows[9] = "\"0\",0,\"\",0,0,0";  // the tenth label
        lines.insert(lines.end(), rows.begin(), rows.end());
        const std::string old = SettingsText("6946X", lines);
        dir.write("cfg/VELT0.TBL", old);
        Words = {};
        // The answer has to be queued first, because GetTable asks its question during the read.
        prompts.answer(answer);
        GetTable();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "Software Update Notice");
        EXPECT_EQ(prompts.asked()[0].style, platform::style::YesNo | platform::style::Information);
        EXPECT_EQ(Words.MSG, answer == platform::answer::Yes ? "SevereWx" : "");
        // The whole table, weights included, takes the defaults and is written; the user's
        // table stays beside it.
        EXPECT_EQ(Svr.SvrWxWeight(5), 1);
        EXPECT_EQ(Svr.SvrWxLow(0), 5000);
        EXPECT_EQ(Lines(ReadAll(cfg("VELT0.TBL"))).size(), 60u);
        EXPECT_EQ(ReadAll(cfg("VELT0.TBL.bad")), old);
        // Forgets the question already asked, so that the count of 1 holds again in the second
        // round.
        prompts.clear();
    }
}

// With "RestoreTable" in Words.MSG the defaults go into memory without the file being examined, so
// even unreadable contents stay in place and no .bad copy is made. The window position is not
// among the restored values: SevereTop keeps 55.
TEST_F(SevereTableFile, RestoreRequestTouchesNoFile) {
    dir.write("cfg/VELT0.TBL", "not a table");
    Svr.SevereTop = 55;
    Svr.SvrColorWeakOn = -1;
    Words.MSG = "RestoreTable";
    GetTable();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Svr.SvrColorWeakOn, 0);
    EXPECT_EQ(Svr.SevereTop, 55);
    EXPECT_EQ(Svr.SvrWxLabel(52), "       WMSI");
    EXPECT_EQ(ReadAll(cfg("VELT0.TBL")), "not a table");
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.TBL.bad")));
}

TEST_F(SevereTableFile, AVersionThatIsNoNumberGivesTheDefaults) {
    GetTable();
    Svr.SvrWxWeight(3) = 7;
    SaveTable();
    std::string bytes = ReadAll(cfg("VELT0.TBL"));
    // Seven characters are replaced: the five of 6946X and its two quotes. The rest of the file
    // stays intact, so the version alone causes the fallback from weight 7 to 1.
    bytes.replace(bytes.find("\"6946X\""), 7, "\"V69\"");
    dir.write("cfg/VELT0.TBL", bytes);
    GetTable();
    EXPECT_EQ(Svr.SvrWxWeight(3), 1);
    EXPECT_TRUE(vb::FileExists(cfg("VELT0.TBL.bad")));
}

using FogTableFile = SettingsTest;

// Collects the names in stored order, numbered from 1, so that a whole table can be compared at
// once.
std::vector<std::string> Labels(int16_t n) {
    std::vector<std::string> out;
    for (int i = 1; i <= kFogPredictors; ++i) out.push_back(FogTbl.FogPredictorName(n, i));
    return out;
}

TEST_F(FogTableFile, TheDefaultTablesAreSortedAndWeightedPerTable) {
    // The argument -1 loads table 1 as well, as the checks on table 1 and its file below show.
    GetTableFog(-1);
    GetTableFog(2);
    const std::vector<std::string> sorted = {
        "Cloud Cover (4ths)",      "FSI: Fog Stability Index *",  "Fog Threat *",
        "Lapse-rate (\xB0" "C/km) (Sfc to 3000 ft)", "MRi: Modified Richardson Index (UPS) *",
        "RH% (Mean: Sfc to 3000 ft)", "Surface Wind Speed (kt)", "T-Td (\xB0" "C at surface)",
        "Theta-E (\xB0" "C at 4000 ft)", "Total Precipitable Water (cm)"};
    EXPECT_EQ(Labels(1), sorted);
    EXPECT_EQ(Labels(2), sorted);
    auto weights = [](int16_t n) {
        std::vector<int16_t> w;
        for (int i = 1; i <= kFogPredictors; ++i) w.push_back(FogTbl.FogPredictorWeight(n, i));
        return w;
    };
    // The weights follow the sorted names. Position 2, the Fog Stability Index, is 0 in table 1
    // and 1 in table 2; the lapse rate at position 4 is 0 in both.
    EXPECT_EQ(weights(1), (std::vector<int16_t>{1, 0, 0, 0, 0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(weights(2), (std::vector<int16_t>{1, 1, 1, 0, 1, 1, 1, 1, 0, 1}));
    // Surface wind speed (row 7) and total precipitable water (row 10).
    EXPECT_EQ(FogTbl.FogThreshold1(1, 7), 6);
    EXPECT_EQ(FogTbl.FogThreshold2(1, 7), 9);
    EXPECT_EQ(FogTbl.FogThreshold1(2, 7), 5);
    EXPECT_EQ(FogTbl.FogThreshold2(2, 7), 8);
    EXPECT_EQ(FogTbl.FogThreshold1(1, 10), 1);
    EXPECT_EQ(FogTbl.FogThreshold2(1, 10), 2);
    // The first threshold may be the larger one, as 2 and 1 here, so code must not assume that the
    // pair ascends.
    EXPECT_EQ(FogTbl.FogThreshold1(2, 10), 2);
    EXPECT_EQ(FogTbl.FogThreshold2(2, 10), 1);
    EXPECT_EQ(FogTbl.FogMonthWeight(1, 10), 10);
    EXPECT_EQ(FogTbl.FogSectionTitle(2), "Monthly Seasonal Affects");
    EXPECT_TRUE(vb::FileExists(cfg("VELT0fog1.FBL")));
    EXPECT_TRUE(vb::FileExists(cfg("VELT0fog2.FBL")));
}

// Sorting belongs to building the defaults, not to reading. The swapped names are saved, memory is
// cleared, and the name moved to the front is still first after the read.
TEST_F(FogTableFile, AStoredOrderIsKept) {
    GetTableFog(-1);
    std::swap(FogTbl.FogPredictorName(1, 1), FogTbl.FogPredictorName(1, 10));
    SaveTableFog(1);
    FogTbl = {};
    GetTableFog(1);
    EXPECT_EQ(FogTbl.FogPredictorName(1, 1), "Total Precipitable Water (cm)");
}

TEST_F(FogTableFile, AChangedPredictorCountResetsTheTableAndTellsOnlyForTableOne) {
    GetTableFog(-1);
    GetTableFog(2);
    for (int16_t n : {1, 2}) {
        // A weight that neither table has by default, so a reset is visible afterwards.
        FogTbl.FogPredictorWeight(n, 2) = 9;
        SaveTableFog(n);
        std::string bytes = ReadAll(FogTableFileName(n));
        std::vector<std::string> lines = Lines(bytes);
        // The predictor count stands alone on this line. Checking it first makes sure that the
        // edit below changes the count and not some other value.
        ASSERT_EQ(lines[92], "10");
        lines[92] = "9";
        std::string changed;
        for (const std::string& l : lines) changed += l + "\r\n";
        dir.write("cfg/VELT0fog" + std::to_string(n) + ".FBL", changed);
        // Only table 1 is given an answer. Together with the single question counted at the end,
        // this shows that table 2 is reset without a message.
        if (n == 1) prompts.answer(platform::answer::OK);
        GetTableFog(n);
        EXPECT_EQ(FogTbl.FogPredictorWeight(n, 2), n == 1 ? 0 : 1) << n;  // FSI: off for advection fog
        EXPECT_EQ(Lines(ReadAll(FogTableFileName(n)))[92], "10");
    }
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Fog Predictor Reset");
}

// The file is saved with weight 5 before the request. Afterwards memory holds 1 and the file is
// unchanged, so the saved table can still be loaded again.
TEST_F(FogTableFile, RestoreInstallsTheDefaultsInMemoryOnly) {
    GetTableFog(-1);
    FogTbl.FogPredictorWeight(1, 1) = 5;
    SaveTableFog(1);
    const std::string saved = ReadAll(cfg("VELT0fog1.FBL"));
    Words.MSG = "RestoreTable";
    GetTableFog(1);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(FogTbl.FogPredictorWeight(1, 1), 1);
    EXPECT_EQ(ReadAll(cfg("VELT0fog1.FBL")), saved);
}

// Tables are asked for as 1, 2 or -1 in these tests; 0 produces an error message that the user has
// to acknowledge, hence the queued OK.
TEST_F(FogTableFile, TableZeroIsACallersMistake) {
    prompts.answer(platform::answer::OK);
    GetTableFog(0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "GetTableFog sub error");
    EXPECT_EQ(prompts.asked()[0].title, "VELTWIN problem");
}

}  // namespace
