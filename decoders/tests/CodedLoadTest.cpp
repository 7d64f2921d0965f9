#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/CodedBlanks.h"
#include "decoders/CodedHeaders.h"
#include "decoders/CodedInstall.h"
#include "decoders/CodedMerge.h"
#include "decoders/CodedRetriever.h"
#include "platform/SystemInfo.h"
#include "sounding/CodedParts.h"
#include "sounding/tests/LoadTestSupport.h"

namespace velt::test {
namespace {

// Chooses the listing entry whose line holds `wanted`, and keeps what was offered.
struct StationChooser : SoundingSelector {
    std::string wanted;
    std::vector<std::string> offered;
    SelectorAnswer ChooseSounding(const std::string&) override {
        long chosen = 0;
        for (long i = 1; i <= Index.NumVelts; ++i) {
            offered.push_back(Index.SoundingList(i));
            if (chosen == 0 && Index.SoundingList(i).find(wanted) != std::string::npos) chosen = i;
        }
        return {chosen, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

class CodedLoadTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        Coded = {};
        ClearCodedParts();
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
        InstallCodedDecoding();
    }
    void TearDown() override {
        LoadTest::TearDown();
        Coded = {};
    }
    long LevelAt(float p) const {
        for (long i = 1; i <= Snd.PresLvl; ++i)
            if (std::abs(Snd.PRS(i) - p) < 0.01f) return i;
        return 0;
    }
    long StandardWindAt(float p) const {
        for (long i = 1; i <= Snd.PresLvlX; ++i)
            if (Snd.PWindPRS(i) == p) return i;
        return 0;
    }
    StationChooser chooser;
};

TEST_F(CodedLoadTest, TheRealBulletinsListStation74004OnceAndDecodeItsSounding) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    ScopedSelector scope{chooser};
    chooser.wanted = "74004";
    prompts.answerFiles({path});  // the open dialog, as File > Open asks it
    VeltLoad();

    // One entry for the station although its parts arrive in three bulletins.
    long entries = 0;
    std::string line;
    for (const auto& l : chooser.offered)
        if (l.find("74004") != std::string::npos) ++entries, line = l;
    EXPECT_EQ(entries, 1);
    const std::string field = "74004 - 1Y7 - YUMA PRV GRND &, AZ";
    EXPECT_EQ(line, field + std::string(48 - field.size(), ' ') + "TTAA 55221 74004 99002 25679");
    EXPECT_GT(chooser.offered.size(), 20u);

    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), line + "\r\n");  // the chosen listing line
    // The chosen part first, then the others of the same station, day and hour.
    const std::vector<std::string> retrieved = SplitLines(ReadAll(dir.file("retrieve.dat")));
    std::vector<std::string> starts;
    for (const auto& l : retrieved)
        if (l.size() >= 4 && l[0] != ' ') starts.push_back(l.substr(0, 16));
    EXPECT_EQ(starts, (std::vector<std::string>{"TTAA 55221 74004", "TTBB 55228 74004", "TTCC 55227 74004",
                                                "TTDD 5522/ 74004"}));

    // Against a hand decoding of the message.
    ASSERT_EQ(Paths.DataFileName, SplitPath(path).name);
    EXPECT_EQ(Coded.MpsFlag, 0);  // date group 55221: knots
    EXPECT_EQ(Words.MSG.find("corrupted"), std::string::npos);
    struct Level {
        float p, t, td;
        int dir, spd;  // the standard-level wind, 0 0 when none
    } levels[] = {
        {1002, 25.6f, -3.4f, 115, 7}, {1000, 24.8f, -4.2f, 120, 6},  {925, 18.4f, -5.6f, 90, 10},
        {850, 13.4f, -7.6f, 175, 8},
        {500, -17.5f, -19.2f, 150, 18}, {100, -64.5f, -86.5f, 160, 15}, {995, 24.0f, -4.0f, 0, 0},
        {613, -6.5f, -14.5f, 0, 0},
        // The tropopause of part A, "88226 56364 12561", after 100 mb: its level and its wind.
        {226, -56.3f, -70.3f, 125, 61},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE(l.p);
        const long i = LevelAt(l.p);
        ASSERT_GT(i, 0);
        EXPECT_NEAR(Snd.TMP(i), l.t, 1e-4);
        EXPECT_NEAR(Snd.DPT(i), l.td, 1e-4);
        if (l.dir == 0) continue;
        const long w = StandardWindAt(l.p);
        ASSERT_GT(w, 0);
        EXPECT_EQ(Snd.PWindDIR(w), l.dir);
        EXPECT_EQ(Snd.PWindSPD(w), l.spd);
    }
    // The maximum wind after the tropopause, "77248 12575 42044": a wind level of its own.
    long maxWind = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i)
        if (Snd.HT(i) == 248.0) maxWind = i;
    ASSERT_GT(maxWind, 0);
    EXPECT_EQ(Snd.DIR(maxWind), 125);
    EXPECT_EQ(Snd.SPD(maxWind), 75);
    for (long i = 2; i <= Snd.PresLvl; ++i) EXPECT_GT(Snd.PRS(i - 1), Snd.PRS(i));
    EXPECT_EQ(Coded.ObsDay, 5);
    EXPECT_EQ(Coded.ObsHour, 22);
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

TEST_F(CodedLoadTest, ALandStationChosenAfterAShipIsStillLookedUp) {
    // The listing reads the ship's position; the land sounding chosen after it gets its own.
    const std::string path = dir.write("bulletin.txt",
                                       "UUAA ABCD 55121 99352 71405 99012 10000 27010 00100 10000 27010=\r\n"
                                       "TTAA 55121 72357 99972 24421 17010 00117 24421 17010=\r\n"
                                       "TTBB 55128 72357 00972 24421 11955 22219=\r\n");
    ScopedSelector scope{chooser};
    chooser.wanted = "72357";
    prompts.answerFiles({path});
    VeltLoad();
    ASSERT_EQ(chooser.offered.size(), 2u);
    EXPECT_EQ(chooser.offered[0].substr(0, 36), "00000 - ABCD - SHIP at 35.2N, 140.5W");
    EXPECT_EQ(Snd.VELTINFO.rfind("72357 - OUN - NORMAN/WESTHEIMER, OK ", 0), 0u) << Snd.VELTINFO;
    EXPECT_TRUE(Snd.VELTINFO.ends_with(" at 05/1200Z")) << Snd.VELTINFO;
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_NEAR(Snd.LatDM, 35.21, 1e-4);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Load.ShipFlag, 0);
    EXPECT_GT(Snd.PresLvl, 2);
}

// With the month-year option of the program options the information line names the month and
// year of the data file, in the date-time form the options choose.
TEST_F(CodedLoadTest, TheInformationLineCarriesMonthAndYearInTheChosenForm) {
    const std::string path = dir.write("bulletin.txt",
                                       "TTAA 55121 72357 99972 24421 17010 00117 24421 17010=\r\n"
                                       "TTBB 55128 72357 00972 24421 11955 22219=\r\n");
    ASSERT_TRUE(platform::SetFileModifiedTime(path, 1300190400));  // mid-March 2011 in every zone
    const struct {
        int16_t format;
        std::string ending;
    } cases[] = {{1, " at 12Z 05 March 2011"}, {2, " at 11030512"}, {3, " at  2011030512"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Pgm.MonthYearOption = -1;
        Pgm.DTGformat = c.format;
        ScopedSelector scope{chooser};
        chooser.wanted = "72357";
        prompts.answerFiles({path});
        VeltLoad();
        EXPECT_TRUE(Snd.VELTINFO.ends_with(c.ending)) << Snd.VELTINFO;
    }
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

TEST_F(CodedLoadTest, ShipAndDropsondeReportsAreListedAndRetrievedWithTheirParts) {
    const std::string path = dir.write(
        "moving.txt",
        "UUAA ABCD 55121 99352 71405 11111 99012 10000 27010 00100 10000 27010=\r\n"
        "XXAA 55121 99352 71405 11111 99012 10000 27010 00100 10000 27010\r\n"
        "61616 AF302 0415A TEST OB 05\r\n62626 REL=\r\n"
        "UUBB ABCD 55128 99352 71405 11111 00012 10000 11950 08000=\r\n"
        "XXBB 55128 99352 71405 11111 00012 10000 11950 08000=\r\n"
        "TTAA 55121 72357 99972 24421 17010 00117 24421 17010=\r\n");
    struct Case {
        std::string wanted, field, first, info;
        long parts;
    } cases[] = {
        {"SHIP", "00000 - ABCD - SHIP at 35.2N, 140.5W", "UUAA ABCD", "SHIP - ABCD - 35.2N 140.5W", 2},
        {"Dropsonde", "00000 - **** - Dropsonde AF302 0415A TEST OB 05 at 35.2N, 140.5W - ", "XXAA 55121",
         "AF302 0415A TEST OB 05 at 35.2N, 140.5W ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        ClearData();
        Snd = {};
        Index = {};
        Load = {};
        chooser.offered.clear();
        ScopedSelector scope{chooser};
        chooser.wanted = c.wanted;
        prompts.answerFiles({path});
        VeltLoad();
        // UUBB gives way to UUAA; XXBB, with no 61616 line after it, lists as an unknown dropsonde.
        ASSERT_EQ(chooser.offered.size(), 4u);
        std::string line;
        for (const auto& l : chooser.offered)
            if (line.empty() && l.find(c.wanted) != std::string::npos) line = l;
        EXPECT_EQ(line.rfind(c.field, 0), 0u) << line;
        const std::vector<std::string> retrieved = SplitLines(ReadAll(dir.file("retrieve.dat")));
        long parts = 0;
        for (const auto& l : retrieved) parts += l.rfind("UU", 0) == 0 || l.rfind("XX", 0) == 0;
        EXPECT_EQ(parts, c.parts);
        ASSERT_FALSE(retrieved.empty());
        EXPECT_EQ(retrieved[0].rfind(c.first, 0), 0u) << retrieved[0];
        EXPECT_EQ(Snd.VELTINFO.rfind(c.info, 0), 0u) << Snd.VELTINFO;
        EXPECT_EQ(Snd.PRS(1), 1012);
        EXPECT_EQ(Snd.PWindDIR(1), 270);
    }
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

TEST_F(CodedLoadTest, EverySoundingOfTheRealBulletinsDecodes) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    ScopedSelector scope{chooser};
    chooser.wanted = "74004";
    prompts.answerFiles({path});
    VeltLoad();
    ASSERT_GT(chooser.offered.size(), 20u);
    // Each listed sounding retrieved, split, checked and merged as the load does it.
    Modes.QuietMode = -1;
    long withLevels = 0;
    std::vector<std::string> empty;
    for (const std::string& line : chooser.offered) {
        SCOPED_TRACE(line);
        ClearData();
        Load.c_s = line;
        ReadCodedFile();
        ASSERT_NE(Words.MSG, "NoTAorTB");
        KnotsCheck();
        CheckBlanks();
        CheckBlanksX();
        MergeCode();
        withLevels += Snd.PresLvl > 0 || Snd.WindLvl > 0;
        if (Snd.PresLvl == 0 && Snd.WindLvl == 0) empty.push_back(line.substr(0, 5));
        for (long i = 2; i <= Snd.PresLvl; ++i) EXPECT_GE(Snd.PRS(i - 1), Snd.PRS(i));
        for (long i = 2; i <= Snd.WindLvl; ++i) EXPECT_LE(Snd.HGT(i - 1), Snd.HGT(i));
    }
    // Only the message of 72233 holds no level (its parts carry a regional group alone); the
    // message that repeats its station number in front of TTAA (72293) decodes like the others.
    EXPECT_EQ(empty, std::vector<std::string>{"72233"});
    EXPECT_EQ(withLevels, static_cast<long>(chooser.offered.size()) - 1);
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

TEST_F(CodedLoadTest, GroupsWithLongDigitRunsAreReadByTheirFiveCharacters) {
    // A station group run on with digits and a twenty-digit elevation group: each is read by
    // the five characters a group has (under the sanitizers a longer read is a fault).
    struct Case {
        const char* text;
        float elevation;
    } cases[] = {
        {"TTAA 55121 723579999999999999999999999 99012 10000 27010=\r\n", 357},
        {"TTAA 55121 72357 99012 10000 27010 81818 01234567890123456789=\r\n", 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Snd = {};
        Index = {};
        Coded = {};
        ClearCodedParts();
        prompts.clear();
        prompts.answerFiles({dir.write("long.txt", c.text)});
        VeltLoad();
        EXPECT_EQ(Paths.DataFileName, "long.txt");
        EXPECT_EQ(Snd.WMO_s, "72357");
        ASSERT_GE(Snd.PresLvl, 1);
        EXPECT_FLOAT_EQ(Snd.PRS(1), 1012);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevation);
    }
}

TEST_F(CodedLoadTest, AnotherSoundingOfTheListedBulletinsIsDecodedAsItsStation) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    ScopedSelector scope{chooser};
    chooser.wanted = "74004";
    prompts.answerFiles({path});
    VeltLoad();
    ASSERT_EQ(Snd.WMO_s, "74004");
    ASSERT_GT(Index.NumVelts, 4);
    // Stepping on re-reads the listed file at the next sounding, as the main window's step
    // does (its run picks the sounding by number, not in the selector).
    for (long n : {2L, 3L, 4L}) {
        const std::string line = Index.SoundingList(n);
        SCOPED_TRACE(line);
        Index.SoundingNum = n;
        Words.MSG.clear();
        Modes.MultiFileRun = -1;
        VeltLoad();
        Modes.MultiFileRun = 0;
        EXPECT_NE(Words.MSG, "NoTAorTB");
        ASSERT_FALSE(Paths.DataFileName.empty());
        EXPECT_EQ(Index.SoundingNum, n);
        EXPECT_EQ(Snd.WMO_s, vb::CStr(vb::Val(line.substr(0, 5))));
        EXPECT_EQ(ReadAll(dir.file("Header.Dat")), vb::LTrim(line) + "\r\n");
    }
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// One station's parts A, B and D (significant levels from 90.6 up to 5.3 mb, winds to 5.3 mb),
// written from the code forms, with a bulletin heading above them.
const char* const kHeading = "UKUS01 KOUN 051200\r\n";
const char* const kPartA =
    "TTAA 55121 72357 99970 26056 18010 00118 ///// ///// 92790 22656 19015\r\n"
    " 85526 18456 20020 70155 08656 22525 50585 09760 24030 40755 20560 25035\r\n"
    " 30963 34761 26040 25087 43561 26545 20245 53960 27050 15413 61160 27040\r\n"
    " 10668 68360 27030 88135 65960 27035 77999=\r\n";
const char* const kPartB =
    "TTBB 55120 72357 00970 26056 11900 22256 22850 18456 33700 08656\r\n"
    " 44500 09760 55300 34761 66200 53960 77150 61160 88100 68360\r\n"
    " 21212 00970 18010 11900 19012 22850 20020 33500 24030 44300 26040 55100 27030=\r\n";
const char* const kPartD =
    "TTDD 5512/ 72357 11906 67960 22700 66560 33500 63960 44300 59560\r\n"
    " 55200 55160 66100 51960 77070 49760 88053 47560\r\n"
    " 21212 11906 27030 22700 26025 33500 25020 44200 09010 55100 10015 66053 09020=\r\n";

// Winds of part D lie above 32 km (7 mb and higher): their heights are whole metres beyond the
// 16-bit range, and the sounding loads with them.
TEST_F(CodedLoadTest, PartsBAndDTogetherLoadWithHeightsRisingToTheTop) {
    for (const std::string& parts : {std::string(kPartA) + kPartB + kPartD, std::string(kPartB) + kPartD}) {
        SCOPED_TRACE(parts.substr(0, 4));
        Snd = {};
        Index = {};
        Coded = {};
        ClearCodedParts();
        prompts.clear();
        prompts.answerFiles({dir.write("bd.txt", kHeading + parts)});
        VeltLoad();
        ASSERT_EQ(Paths.DataFileName, "bd.txt");
        EXPECT_EQ(Snd.WMO_s, "72357");
        EXPECT_GT(LevelAt(5.3f), 0);
        EXPECT_GT(LevelAt(90.6f), 0);
        // Wind levels by height: the pressures of those given by pressure fall as they rise,
        // up to the 5.3 mb wind near 35 km.
        ASSERT_GE(Snd.WindLvl, 7);
        EXPECT_FLOAT_EQ(Snd.HT(Snd.WindLvl), 5.3f);
        EXPECT_GT(Snd.HGT(Snd.WindLvl), 34000);
        float lastPressure = 2000;
        for (long i = 1; i <= Snd.WindLvl; ++i) {
            if (i > 1) {
                EXPECT_GT(Snd.HGT(i), Snd.HGT(i - 1)) << i;
            }
            if (Snd.HT(i) == 0) continue;
            EXPECT_LT(Snd.HT(i), lastPressure) << i;
            lastPressure = static_cast<float>(Snd.HT(i));
        }
    }
}

// A part tag alone on its line ("TTAA", its groups on the next lines) starts its part as the
// tag in front of the groups does: the standard levels of part A and their winds load.
TEST_F(CodedLoadTest, ABareTagLineStartsItsPart) {
    const std::string a = kPartA, bare = "TTAA\r\n" + a.substr(5), b = kPartB, bareB = "TTBB\r\n" + b.substr(5);
    const std::string other = "TTAA 55121 72201 99012 25056 18010 00118 24456 19015 92790 22656 19015=\r\n"
                              "TTBB 55128 72201 00012 25056 11900 22256=\r\n";
    struct Case {
        const char* name;
        std::string text;
        bool partB;
    };
    for (const Case& c : {Case{"groups on the tag's line", kHeading + a + kPartB, true},
                          Case{"bare tag", kHeading + bare + kPartB, true},
                          Case{"bare tag, line feeds alone", vb::Replace(kHeading + bare + kPartB, "\r\n", "\n"), true},
                          Case{"bare tag after another station", kHeading + other + bare + kPartB, true},
                          Case{"bare tag, part A alone", kHeading + bare, false},
                          Case{"bare part B after another station", kHeading + other + a + bareB, true}}) {
        SCOPED_TRACE(c.name);
        Snd = {};
        Index = {};
        Coded = {};
        ClearCodedParts();
        prompts.clear();
        chooser.offered.clear();
        ScopedSelector scope{chooser};
        chooser.wanted = "72357";
        prompts.answerFiles({dir.write("bare.txt", c.text)});
        VeltLoad();
        ASSERT_EQ(Paths.DataFileName, "bare.txt");
        EXPECT_EQ(Snd.WMO_s, "72357");
        const struct {
            float p, t;
            int dir, spd;
        } levels[] = {{925, 22.6f, 190, 15}, {850, 18.4f, 200, 20}, {700, 8.6f, 225, 25}, {500, -9.7f, 240, 30},
                      {100, -68.3f, 270, 30}};
        for (const auto& l : levels) {
            SCOPED_TRACE(l.p);
            const long i = LevelAt(l.p);
            ASSERT_GT(i, 0);
            EXPECT_NEAR(Snd.TMP(i), l.t, 1e-4);
            const long w = StandardWindAt(l.p);
            ASSERT_GT(w, 0);
            EXPECT_EQ(Snd.PWindDIR(w), l.dir);
            EXPECT_EQ(Snd.PWindSPD(w), l.spd);
        }
        // The significant levels of part B load as well, and the time comes from part A's date.
        EXPECT_EQ(LevelAt(900) > 0, c.partB);
        EXPECT_TRUE(Snd.VELTINFO.ends_with(" at 05/1200Z")) << Snd.VELTINFO;
    }
}

}  // namespace
}  // namespace velt::test
