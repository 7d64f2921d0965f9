/*
 * Builds small soundings in the global state, runs a preparation such as ExportCATprep, and checks
 * the worst hazard category that IntervalData finds for a height interval. A preparation turns the
 * level texts, icing codes or temperatures in Analysis into HazardExport.ExportCategory, and
 * IntervalData reads that array, so a test prepares, or fills the array itself, before it asks.
 * The inputs and results live in the shared Snd, Analysis, Pgm, HazardExport and Log, which the
 * fixture clears between tests. The last test follows the trace log that these calls leave behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/HazardIntervals.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

using namespace velt;

namespace {

class HazardIntervalsTest : public ::testing::Test {
protected:
    // Runs whether the test passed or failed, so that changed globals do not reach the next test
    // in the same program.
    void TearDown() override { Reset(); }
    static void Reset() {
        Snd = {};
        Analysis = {};
        Pgm = {};
        HazardExport = {};
        Log = {};
    }
    // n levels, each both a pressure level and a merged level, at the heights given (feet MSL).
    static void Levels(const std::vector<double>& heights) {
        // Starting from cleared globals lets a test call this in a loop: the texts and categories
        // of the previous case are gone.
        Reset();
        const long n = static_cast<long>(heights.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Analysis.AllLvl = n;
        Snd.HT.redim(n);
        Analysis.LvlHgt.redim(n);
        Analysis.PTtoAll.redim(n);
        Analysis.AllTMP.redim(n);
        Analysis.AllDPT.redim(n);
        Analysis.CATcat_s.redim(n);
        Analysis.WAVEcat_s.redim(n);
        Analysis.BOLTcat_s.redim(n);
        // The arrays are filled from index 1 while the vector starts at 0, hence i - 1. PTtoAll
        // maps each pressure level to the merged level of the same number; the icing test replaces
        // this with a reversed mapping.
        for (long i = 1; i <= n; ++i) {
            Snd.HT(i) = heights[static_cast<std::size_t>(i - 1)];
            Analysis.LvlHgt(i) = static_cast<int32_t>(heights[static_cast<std::size_t>(i - 1)]);
            Analysis.PTtoAll(i) = static_cast<int16_t>(i);
        }
    }
    // Copies the categories into a plain vector, level 1 first, so that a whole result fits in one
    // comparison. An upper bound of 0 gives an empty vector.
    static std::vector<float> Categories() {
        std::vector<float> c;
        for (long i = 1; i <= HazardExport.ExportCategory.ubound(); ++i) c.push_back(HazardExport.ExportCategory(i));
        return c;
    }
};

// The interval from 1500 to 2000 ft holds neither level, so the answer comes from the levels at
// 1000 and 3000 ft. MDT is 3 and SVR is 5, so the first case gives 5; an empty text on either side
// gives 0, even next to SVR.
TEST_F(HazardIntervalsTest, AnIntervalWithoutLevelsTakesItsNeighboursOnlyWhenBothCarryTheHazard) {
    struct Case {
        const char *below, *above;
        int worst;
    } cases[] = {{"MDT", "SVR", 5}, {"", "SVR", 0}, {"SVR", "", 0}, {"S-X", "LGT", 6}};
    for (const auto& c : cases) {
        Levels({1000, 3000});
        Analysis.CATcat_s(1) = c.below;
        Analysis.CATcat_s(2) = c.above;
        ExportCATprep();
        EXPECT_EQ(IntervalData("CAT", 1500, 500, "F", "MSL"), c.worst) << c.below << " / " << c.above;
    }
    // Nothing above the interval: nothing to take.
    EXPECT_EQ(IntervalData("CAT", 3500, 500, "F", "MSL"), 0);
}

TEST_F(HazardIntervalsTest, BothEndsOfTheIntervalCountInFeetAboveSeaLevel) {
    // A 1000 m station: 500 to 750 m above ground is 4921 to 5741 ft above sea level.
    Levels({4920, 4921, 5741, 5742});
    Snd.ElevM = 1000;
    Snd.ElevF = 3281;
    // The outer two levels lie one foot beyond the limits and carry XTR, category 7. A limit moved
    // outward by a foot would give 7, and a top moved inward would lose the 3 of MDT.
    Analysis.CATcat_s(1) = "XTR";
    Analysis.CATcat_s(2) = "L-M";
    Analysis.CATcat_s(3) = "MDT";
    Analysis.CATcat_s(4) = "XTR";
    ExportCATprep();
    EXPECT_EQ(IntervalData("CAT", 500, 250, "M", "AGL"), 3);
    EXPECT_EQ(IntervalData("CAT", 1500, 250, "M", "MSL"), 3);
    // In feet above ground the elevation in feet is added.
    EXPECT_EQ(IntervalData("CAT", 1640, 820, "F", "AGL"), 3);
    // In the line above, 1640 + 3281 = 4921 ft is the base. One foot more moves the interval to
    // 4922 to 5742 ft, which takes in the upper XTR level.
    EXPECT_EQ(IntervalData("CAT", 1641, 820, "F", "AGL"), 7);
}

TEST_F(HazardIntervalsTest, PreparationsTurnTheLevelTextsIntoCategories) {
    Levels({1000, 2000, 3000, 4000, 5000});
    // The empty text is known and gives 0. The words "moderate" and "?" are not on the scale: the
    // first repeats the 1 of LGT, the second the 4 of M-S.
    const char* cat[] = {"LGT", "moderate", "", "M-S", "?"};
    const char* wave[] = {"LIGHT", "LT-MD", "MD-SV", "SEVERE", "MDT"};
    for (long i = 1; i <= 5; ++i) {
        Analysis.CATcat_s(i) = cat[i - 1];
        Analysis.WAVEcat_s(i) = wave[i - 1];
    }
    ExportCATprep();
    // A text the scale does not know keeps the category of the level below.
    EXPECT_EQ(Categories(), (std::vector<float>{1, 1, 0, 4, 4}));
    // The wave scale has its own texts and steps: MDT, worth 3 for CAT, gives 0 here. The result
    // replaces the CAT categories in the same array, where the fifth level held 4.
    ExportWAVEprep();
    EXPECT_EQ(Categories(), (std::vector<float>{1, 3, 5, 7, 0}));

    // Carburettor icing: a missing dew point gives no class.
    const float t[] = {10, 10, 20, -5, 15};
    const float td[] = {9, 999.9f, 19, -6, 14};
    for (long i = 1; i <= 5; ++i) Analysis.AllTMP(i) = t[i - 1], Analysis.AllDPT(i) = td[i - 1];
    ExportCBIprep();
    const auto cbi = Categories();
    EXPECT_EQ(cbi[1], 0);
    EXPECT_GT(cbi[0], 0);
    // The class of each temperature pair is left open; the check only holds it to 0 or one of the
    // four odd steps.
    for (float c : cbi) EXPECT_TRUE(c == 0 || c == 1 || c == 3 || c == 5 || c == 7) << c;
}

TEST_F(HazardIntervalsTest, LightningNeedsChargedCloudNearFreezingClearOfTheGround) {
    Levels({3500, 3500, 3499, 3500, 3500, 3500});
    Snd.ElevF = 500;
    struct Level {
        const char* cloud;
        float t;
    } levels[] = {{"CU-BKN", -9}, {"CU-BKN", -8}, {"CB", 8}, {"ST-OVC", 0}, {"SC", 8.5f}, {"AC-SCT", 7.9f}};
    // With the ground at 500 ft, the levels at 3500 ft lie exactly 3000 ft above it, which is
    // enough. There CU-BKN gives 0 at -9 and 7 at -8, so the cold limit itself counts. ST-OVC at 0
    // degrees fails on its cloud alone.
    for (long i = 1; i <= 6; ++i) {
        Analysis.BOLTcat_s(i) = levels[i - 1].cloud;
        Analysis.AllTMP(i) = levels[i - 1].t;
    }
    ExportBOLTprep();
    // The third level lies 2999 ft above the ground.
    EXPECT_EQ(Categories(), (std::vector<float>{0, 7, 0, 0, 0, 7}));
    EXPECT_EQ(IntervalData("BOLT", 3000, 500, "F", "MSL"), 7);
}

TEST_F(HazardIntervalsTest, TheIcingPreparationSpreadsTheAfgwcIntensities) {
    Levels({1000, 2000, 3000, 4000});
    Pgm.IceType = 2;
    Analysis.IceLvl.redim(4);
    // Pressure level i is carried by merged level 5 - i.
    const float codes[] = {0, 11, 22, 33};
    for (long i = 1; i <= 4; ++i) {
        // Code 33 on pressure level 4 lands on merged level 1 as category 5 and Mixed, 22 on level
        // 2 as 3 and Clear, 11 on level 3 as 1 and Rime. Without the PTtoAll lookup the expected
        // vectors would come out reversed.
        Analysis.IceLvl(i) = codes[i - 1];
        Analysis.PTtoAll(i) = static_cast<int16_t>(5 - i);
    }
    ExportICEprep();
    EXPECT_EQ(Categories(), (std::vector<float>{5, 3, 1, 0}));
    std::vector<std::string> types;
    for (long i = 1; i <= 4; ++i) types.push_back(HazardExport.ExportIceType(i));
    EXPECT_EQ(types, (std::vector<std::string>{"Mixed", "Clear", "Rime", ""}));
}

TEST_F(HazardIntervalsTest, IcingReportsTheTypeOfTheLevelThatDecided) {
    Levels({1000, 2000, 3000, 6000});
    // Filled by hand instead of by ExportICEprep, so that the test decides which category goes
    // with which type.
    HazardExport.ExportCategory.redim(4);
    HazardExport.ExportIceType.redim(4);
    const float c[] = {1, 5, 5, 3};
    const char* type[] = {"Rime", "Clear", "Mixed", "Rime"};
    for (long i = 1; i <= 4; ++i) HazardExport.ExportCategory(i) = c[i - 1], HazardExport.ExportIceType(i) = type[i - 1];
    // Three levels lie inside, and two of them share the worst category, 5. The lower one names
    // the type, so it is Clear and not Mixed.
    EXPECT_EQ(IntervalData("ICE", 1000, 2000, "F", "MSL"), 5);
    EXPECT_EQ(HazardExport.IceTypeText, "Clear");
    // No level inside: the level above names the type.
    EXPECT_EQ(IntervalData("ICE", 4000, 1000, "F", "MSL"), 5);
    EXPECT_EQ(HazardExport.IceTypeText, "Rime");
    // A request without a result also clears the type, so the Rime of the previous one does not
    // linger.
    EXPECT_EQ(IntervalData("ICE", 7000, 1000, "F", "MSL"), 0);
    EXPECT_EQ(HazardExport.IceTypeText, "");
}

TEST_F(HazardIntervalsTest, WithoutAnalysisLevelsEveryKindGivesZero) {
    Levels({1000, 2000});
    Analysis.CATcat_s(1) = "SVR";
    Analysis.BOLTcat_s(1) = "CB";
    // The texts stay loaded; the level count alone makes the results zero.
    Analysis.AllLvl = 0;
    struct Kind {
        const char* kind;
        void (*prepare)();
    } kinds[] = {{"CAT", ExportCATprep}, {"WAVE", ExportWAVEprep}, {"ICE", ExportICEprep},
                 {"CBI", ExportCBIprep}, {"BOLT", ExportBOLTprep}};
    for (const auto& k : kinds) {
        k.prepare();
        for (float c : Categories()) EXPECT_EQ(c, 0) << k.kind;
        for (long z = 0; z < 5000; z += 500) EXPECT_EQ(IntervalData(k.kind, z, 500, "F", "MSL"), 0) << k.kind << z;
    }
    // With the count restored, CAT finds the SVR at 1000 ft, while a kind that IntervalData does
    // not know still gives 0 over the same interval.
    Analysis.AllLvl = 2;
    ExportCATprep();
    EXPECT_EQ(IntervalData("LLWS", 500, 1000, "F", "MSL"), 0);
    EXPECT_EQ(IntervalData("CAT", 500, 1000, "F", "MSL"), 5);
}

}  // namespace

namespace {

TEST_F(HazardIntervalsTest, TheLogFollowsTheIntervalRequests) {
    Levels({1000, 2000, 3000});
    test::TempDir dir;
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    ExportCATprep();
    IntervalData("CAT", 1000, 500, "F", "MSL");
    IntervalData("BOLT", 1000, 500, "F", "MSL");
    IntervalData("LLWS", 1000, 500, "F", "MSL");
    const std::string log = test::ReadAll(dir.file("veltlog.txt"));
    std::size_t at = 0;
    // Each search starts behind the previous match, so the lines must appear in this order, but
    // others may stand between them.
    for (const char* line : {"VELT:ExportCATprep:100  Alllvl = 3\r\n", "VELT:IntervalData:100\r\n",
                             "VELT:IntervalData:202  ij = 3\r\n", "VELT:IntervalData:100\r\n",
                             "VELT:IntervalData:400\r\n", "VELT:IntervalData:100\r\n", "VELT:IntervalData:400\r\n",
                             "VELT:IntervalData:500\r\n"}) {
        at = log.find(line, at);
        // Stops at the first line not found; going on would add to npos, which wraps round and
        // restarts the search near the front.
        ASSERT_NE(at, std::string::npos) << line << " in\n" << log;
        at += std::string(line).size();
    }
}

}  // namespace
