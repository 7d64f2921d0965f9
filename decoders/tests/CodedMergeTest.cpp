#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/ProgramPreferences.h"
#include "decoders/CodedBlanks.h"
#include "decoders/CodedHeaders.h"
#include "decoders/CodedMerge.h"
#include "decoders/CodedRetriever.h"
#include "decoders/tests/CodedTestSupport.h"
#include "sounding/LevelSort.h"

namespace velt::test {
namespace {

using CodedMergeTest = CodedTest;

// The pressure level of pressure p, or 0 when there is none.
long LevelAt(float p) {
    for (long i = 1; i <= Snd.PresLvl; ++i)
        if (std::abs(Snd.PRS(i) - p) < 0.01f) return i;
    return 0;
}

TEST_F(CodedMergeTest, PartAHeaderGroupsAndTheSurfaceCheck) {
    struct Case {
        std::string name, message;
        float elevM;
        int16_t failed;
        float wantElevM;
        int16_t month, year, dateFlag;
    } cases[] = {
        {"surface far below the station", "TTAA 55121 72000 99550 10000 27010 00100 10000 27010=", 100, -1, 100, 0, 0, 0},
        {"81818 gives the elevation", "TTAA 55121 72000 81818 90050 99012 10000 27010 00100 10000 27010=", 100, 0, -50,
         0, 0, 0},
        {"91919 of this century", "TTAA 55121 72000 91919 07/19 99012 10000 27010=", 0, 0, 0, 7, 2019, -1},
        {"91919 of the last", "TTAA 55121 72000 91919 07/85 99012 10000 27010=", 0, 0, 0, 7, 1985, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Modes.TimerMode = -1;  // the rejection is stored, not shown
        ASSERT_TRUE(LoadCODED(c.message));
        Snd.ElevM = c.elevM;
        MergeCode();
        EXPECT_EQ(Load.MergeFailed, c.failed);
        EXPECT_EQ(Snd.ElevM, c.wantElevM);
        EXPECT_EQ(Coded.ObsMonth, c.month);
        EXPECT_EQ(Coded.ObsYear, c.year);
        EXPECT_EQ(Coded.ObsDateFlag, c.dateFlag);
        if (c.failed == -1) {
            EXPECT_EQ(Words.StoredError, "Reported TTAA surface pressure is 550 mb");
        } else {
            EXPECT_GT(LevelAt(1012), 0);  // 99012 is 1012 mb, taken without the check
        }
    }
}

TEST_F(CodedMergeTest, UpperPartsAddTheirLevels) {
    // TEMP part D: 97.5 mb, -52.5 deg C, depression code 63 (13 degrees). The D parts are read
    // only behind B parts; these hold no level.
    Modes.TimerMode = -1;
    ASSERT_TRUE(LoadCODED("TTBB 5512/ 72000=\r\nPPBB 5512/ 72000=\r\nTTDD 5512/ 72000 11975 52563=\r\n"
                          "PPDD 5512/ 72000 95567 27015 26520 25530="));
    Modes.TimerMode = 0;
    Snd.ElevF = 500;
    MergeCode();
    const long d = LevelAt(97.5f);
    ASSERT_GT(d, 0);
    EXPECT_FLOAT_EQ(Snd.TMP(d), -52.5f);
    EXPECT_FLOAT_EQ(Snd.DPT(d), -65.5f);
    // PILOT part D: 55000, 56000 and 57000 ft less the 500 ft of the station, in metres.
    ASSERT_EQ(Snd.WindLvl, 3);
    const double want[] = {16611.6, 16916.4, 17221.2};
    for (long i = 1; i <= 3; ++i) EXPECT_NEAR(Snd.HGT(i), want[i - 1], 1e-6);
    EXPECT_EQ(Snd.DIR(1), 270);
    EXPECT_EQ(Snd.SPD(1), 15);
    EXPECT_EQ(Snd.HT(1), 0);  // a wind by altitude carries no pressure
}

TEST_F(CodedMergeTest, BlankWindGroupsAreFilledFromTheLastWindLevel) {
    // Date group 55127: winds reported up to 700 mb only.
    ASSERT_TRUE(LoadCODED(
        "TTAA 55127 72000 99012 10000 27010 00100 10000 27010 92750 08000 27015 85480 04000 27020\r\n"
        " 70010 00000 27025 50570 15000 40700 24000 30920 35000 25040 42000 20190 51000 15360 56000\r\n"
        " 10600 62000 88200 60000 77999="));
    const long before = Coded.TTAAcount;
    CheckBlanks();
    EXPECT_EQ(Coded.LastWindA, 70);
    EXPECT_EQ(Coded.TTAAcount, before + 7);  // 500 to 100 mb
    for (long i = 4; i + 2 <= Coded.TTAAcount; i += 3) {
        const std::string level = Coded.TTAAgroups(i);
        if (vb::Left(level, 2) == "88") break;
        const std::string code = vb::Left(level, 2);
        const bool aloft = code == "50" || code == "40" || code == "30" || code == "25" || code == "20" ||
                           code == "15" || code == "10";
        EXPECT_EQ(Coded.TTAAgroups(i + 2) == "/////", aloft) << level;
    }
    MergeCode();
    EXPECT_EQ(Snd.PresLvl, 12);  // the surface and eleven standard levels; the tropopause ends part A
    EXPECT_EQ(Snd.PresLvlX, 5);  // winds at the surface and 1000 to 700 mb
    EXPECT_GT(LevelAt(200), 0);
}

TEST_F(CodedMergeTest, SortDataDropsEmptyLevelsAndOrdersThem) {
    Snd.PresLvl = 4;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(4);
    const float p[] = {850, 0, 1000, 925}, t[] = {10, 99, 20, 15};
    for (long i = 1; i <= 4; ++i) {
        Snd.PRS(i) = p[i - 1];
        Snd.TMP(i) = t[i - 1];
        Snd.DPT(i) = t[i - 1] - 1;
    }
    Snd.WindLvl = 3;
    Snd.HGT.redim(3);
    Snd.DIR.redim(3);
    Snd.SPD.redim(3);
    Snd.HT.redim(3);
    const double h[] = {3000, 0, 1500};
    const int16_t d[] = {250, 360, 0};
    for (long i = 1; i <= 3; ++i) {
        Snd.HGT(i) = h[i - 1];
        Snd.DIR(i) = d[i - 1];
        Snd.HT(i) = 100 * i;
    }
    SortData("yes");
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.PRS(1), 1000);
    EXPECT_EQ(Snd.PRS(2), 925);
    EXPECT_EQ(Snd.PRS(3), 850);
    EXPECT_EQ(Snd.TMP(1), 20);
    EXPECT_EQ(Snd.TMP(3), 10);
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.HGT(2), 3000);
    EXPECT_EQ(Snd.HT(1), 200);  // the pressure moved with its wind level
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(CodedMergeTest, CorruptedGroupsWarnOnceOrOnlyStoreInTimerMode) {
    Paths.DataFileName = "BULLETIN.TXT";
    ASSERT_TRUE(LoadCODED("TTAA 55121 72000 99012 10000 27010 1234A 10000 27010=\r\nTTBB 55128 72000 00012 1000B="));
    Contaminate();
    EXPECT_EQ(Words.MSG,
              "BULLETIN.TXT may contain corrupted TTAA data.\r\n\r\nResulting informatin may not be "
              "accurate.\r\n\r\nSuspect data item is ... 1234A");
    Words = {};
    Modes.TimerMode = -1;
    Words.MSG = "kept";
    Contaminate();
    EXPECT_EQ(Words.StoredError, "Corrupted data file.");
    EXPECT_EQ(Words.MSG, "kept");
    // During a loop the warning is shown unless Skiploop passes over it; a pass nobody watches
    // (the sequence and scan preparations) keeps it.
    Modes.TimerMode = 0;
    Coded.LoopRun = -1;
    struct Pass {
        int16_t skip, scan;
        bool box;
    };
    for (const Pass p : {Pass{0, 0, true}, Pass{-1, 0, false}, Pass{0, -1, false}}) {
        Words = {};
        prompts.clear();
        Pgm.Skiploop = p.skip;
        Modes.ScanMode = p.scan;
        if (p.box) prompts.answer(platform::answer::OK);
        Contaminate();
        ASSERT_EQ(prompts.asked().size(), p.box ? 1u : 0u);
        if (p.box) {
            EXPECT_EQ(prompts.asked()[0].title, "Warning . . .");
        }
        EXPECT_EQ(Words.StoredError, p.scan ? Words.MSG : std::string());
    }
    Coded.LoopRun = 0;
    Pgm.Skiploop = 0;
    Modes.ScanMode = 0;
    // Lower-case letters and the identifier and date groups are no corruption.
    Words = {};
    ASSERT_TRUE(LoadCODED("TTAA 5512a 72000 99012 10000 27010="));
    Contaminate();
    EXPECT_EQ(Words.MSG, "");
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

TEST_F(CodedMergeTest, PilotPartsAndTheWindSectionOfTempPartB) {
    struct Wind {
        double hgt;  // metres above the station, for winds by altitude
        double ht;   // the pressure of a wind by pressure, 0 for one by altitude
        int dir, spd;
    };
    struct Case {
        std::string name, message;
        std::vector<Wind> winds;
    } cases[] = {
        {"PILOT part B by altitude, 90/12 first",
         "PPBB 55120 72000 90/12 27010 27015 27020 90346 22018 23020 24025=",
         {{304.8, 0, 270, 15}, {609.6, 0, 270, 20}, {914.4, 0, 220, 18}, {1219.2, 0, 230, 20}, {1828.8, 0, 240, 25}}},
        {"PILOT part A by pressure",
         "PPAA 55120 72000 44385 27010 28015 29020 77250 27620 30030=",
         {{0, 850, 270, 10}, {0, 700, 280, 15}, {0, 500, 290, 20}, {0, 250, 275, 120}}},
        {"PILOT part C", "PPCC 5512/ 72000 44370 27015 26520 25030=",
         {{0, 70, 270, 15}, {0, 50, 265, 20}, {0, 30, 250, 30}}},
        {"TEMP part B winds after 21212",
         "TTBB 55128 72000 00012 24421 11987 22219 21212 00012 27010 11850 28020=",
         {{0, 1012, 270, 10}, {0, 850, 280, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Modes.TimerMode = -1;  // a part C alone is too short a message: its notice is kept
        ASSERT_TRUE(LoadCODED(c.message));
        Modes.TimerMode = 0;
        MergeCode();
        ASSERT_EQ(Snd.WindLvl, static_cast<long>(c.winds.size()));
        for (long i = 1; i <= Snd.WindLvl; ++i) {
            const Wind& w = c.winds[static_cast<std::size_t>(i - 1)];
            SCOPED_TRACE(i);
            EXPECT_EQ(Snd.HT(i), w.ht);
            if (w.ht == 0) {
                EXPECT_NEAR(Snd.HGT(i), w.hgt, 1e-6);
            }
            EXPECT_EQ(Snd.DIR(i), w.dir);
            EXPECT_EQ(Snd.SPD(i), w.spd);
        }
    }
    // Part B of the TEMP: 00012 is 1012 mb; once 987 mb was stored, no later level gets 1000.
    Reset();
    ASSERT_TRUE(LoadCODED("TTBB 55128 72000 00012 24421 11987 22219 22850 10010 33095 56363="));
    MergeCode();
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.PRS(1), 1012);
    EXPECT_EQ(Snd.PRS(2), 987);
    EXPECT_EQ(Snd.PRS(4), 95);
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

TEST_F(CodedMergeTest, FullListsAndLongSoundings) {
    // Part A at its capacity: an insertion keeps 300 groups and drops the last one.
    std::string message = "TTAA 55127 72000 99012 10000 27010 00100 10000 27010 92750 08000 27015 85480 04000 27020"
                          " 70010 00000 27025 50570 15000 40700 24000";
    long groups = 22;
    for (; groups < 300; ++groups) message += " 31313";
    ASSERT_TRUE(LoadCODED(message + "="));
    ASSERT_EQ(Coded.TTAAcount, 300);
    CheckBlanks();
    EXPECT_EQ(Coded.TTAAcount, 300);
    EXPECT_EQ(Coded.TTAAgroups(21), "/////");  // the 500 mb level lacked its wind
    EXPECT_EQ(Coded.TTAAgroups(22), "40700");
    // The levels above the last one given are not searched again among the groups below it:
    // the surface temperature 10000 keeps its place and the 1000 mb level its groups.
    EXPECT_EQ(Coded.TTAAgroups(5), "10000");
    EXPECT_EQ(Coded.TTAAgroups(7), "00100");
    EXPECT_EQ(Coded.TTAAgroups(9), "27010");
    // The level arrays grow past the size of the lists when the parts give more levels.
    MergeCoded();
    for (long i = 1; i <= 350; ++i) coded::AddWindLevel(i, 270, 10, 0);
    EXPECT_EQ(Snd.WindLvl, 350);
    EXPECT_EQ(Snd.HGT(350), 350);
}

}  // namespace
}  // namespace velt::test
