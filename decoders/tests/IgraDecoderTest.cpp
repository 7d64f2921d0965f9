// The IGRA decoder: the real version-2 station file through the open road, and small files in
// both record versions for the rules the real file does not reach.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/VeltCalc.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderListings.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

const std::string kShare = std::string(VELT_SOURCE_DIR) + "/share/";

// A version-2 data line: level types, pressure (Pa), height, temperature and depression
// (tenths of deg C), direction and speed (tenths of m/s); -9999 for a missing value.
std::string V2(const char* types, int p, int h, int t, int dpd, int dir, int spd) {
    char line[64];
    std::snprintf(line, sizeof line, "%.2s -9999 %6d %5d %5d -9999 %5d %5d %5d ", types, p, h, t, dpd, dir, spd);
    return line;
}

// A version-1 data line (36 characters).
std::string V1(const char* types, int p, int h, int t, int dpd, int dir, int spd) {
    char line[64];
    std::snprintf(line, sizeof line, "%.2s%6d %5d %5d %5d%5d%5d", types, p, h, t, dpd, dir, spd);
    return line;
}

class IgraDecoderTest : public DecoderTest {
protected:
    // The lines as the IGRA listing leaves them in the line buffer, one sounding per "#" line.
    void Buffer(int version, const std::vector<std::string>& lines) {
        Recogniser.IGRAVersion = static_cast<int16_t>(version);
        Load.StoredLines.redim(static_cast<long>(lines.size()));
        Load.StoredLineCount = static_cast<long>(lines.size());
        Load.SoundingStartLines.redim(static_cast<long>(lines.size()));
        Index.NumVelts = 0;
        for (long i = 1; i <= Load.StoredLineCount; ++i) {
            Load.StoredLines(i) = lines[static_cast<std::size_t>(i - 1)];
            if (BeginsWith(Load.StoredLines(i), "#")) Load.SoundingStartLines(++Index.NumVelts) = i;
        }
        Index.SoundingNum = 1;
    }
    std::vector<std::string> Retrieved() const { return SplitLines(ReadAll(dir.path() + "/retrieve.dat")); }
};

// Header lines of stations that are in the test's station list (72293, 128 m) and not (99001).
const std::string kKnown = "#USM00072293 2023 06 30 12 1102  123 ncdc-gts ncdc-gts  328500 -1171200";
const std::string kUnknown = "#XXM00099001 2023 06 30 12 1102  123 ncdc-gts ncdc-gts  328500 -1171200";

// The listing lines of the real file's three soundings, with and without the station in the
// list; the sounding on display keeps its station header while the file is listed.
TEST_F(IgraDecoderTest, TheRealStationFileListsItsSoundingsWithTheirStationHeaders) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    std::vector<std::string> headers;
    for (const std::string& line : SplitLines(ReadAll(igra)))
        if (BeginsWith(line, "#")) headers.push_back(line);
    ASSERT_EQ(headers.size(), 3u);
    Snd.WMO_s = "72357";
    Snd.VELTINFO = "on display";
    Snd.SoundingDTG = Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
    Snd.ElevM = 357;
    Snd.ElevUnknown = 0;

    Paths.DriveP = kShare;
    const std::string station = "11035 -  - WIEN/HOHE WARTE, OS    ";
    const std::vector<std::string> dtg = {"DTG: 2015-01-23 12:00:00", "DTG: 2015-01-24 00:00:00",
                                          "DTG: 2015-01-24 12:00:00"};
    for (std::size_t k = 0; k < headers.size(); ++k) {
        const ListedHeader h = IGRAinfo(headers[k], 2);
        EXPECT_EQ(h.line, station + dtg[k]);
        EXPECT_EQ(h.WMO_s, "11035");
        EXPECT_EQ(h.SoundingDTG2, dtg[k]);
        EXPECT_FLOAT_EQ(h.ElevM, 200);
        EXPECT_EQ(h.ElevUnknown, 0);
    }
    // The shipped list without its record of the station.
    std::string list;
    for (const std::string& line : SplitLines(ReadAll(kShare + "VELT.STN")))
        if (!BeginsWith(line, "11035,")) list += line + "\r\n";
    dir.write("VELT.STN", list);
    Paths.DriveP = dir.path() + "/";
    const ListedHeader unknown = IGRAinfo(headers[0], 2);
    EXPECT_EQ(unknown.line, "11035 - ---- - Unknown station      DTG: 2015-01-23 12:00:00");
    EXPECT_EQ(unknown.ElevUnknown, 1);
    EXPECT_FLOAT_EQ(unknown.ElevM, -999);

    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.VELTINFO, "on display");
    EXPECT_EQ(Snd.SoundingDTG, "DTG: 2011-05-22 12:00:00");
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    EXPECT_EQ(Snd.ElevUnknown, 0);

    // The decoder applies them: the station of the list, at its position.
    Paths.DriveP = kShare;
    IGRAinfo(headers[0], 2).apply();
    EXPECT_EQ(Snd.WMO_s, "11035");
    EXPECT_EQ(Snd.SoundingDTG2, dtg[0]);
    EXPECT_FLOAT_EQ(Snd.ElevM, 200);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 48.25);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 16.36);
    EXPECT_EQ(Snd.LonHem, "E");
}

TEST_F(IgraDecoderTest, TheRealStationFileDecodesEachOfItsThreeSoundings) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallRawFinders();
    InstallArchiveDecoders();
    Paths.DriveP = kShare;  // the shipped station list: 11035 at 200 m
    struct Level {
        float p, t, td;
    };
    struct Case {
        long chosen;  // 0: the first
        int presLvl, windLvl, levelWinds;  // winds between temperature levels, winds on them
        Level first, last;
        std::string dtg;
        std::size_t retrieved;
    };
    const Case cases[] = {
        {0, 39, 84, 20, {992.0f, 3.8f, 1.6f}, {7.6f, -51.1f, -77.1f}, "DTG: 2015-01-23 12:00:00", 124},
        {2, 44, 60, 20, {994.0f, 3.0f, -0.5f}, {0, 0, 0}, "DTG: 2015-01-24 00:00:00", 0},
        {3, 39, 65, 19, {0, 0, 0}, {0, 0, 0}, "DTG: 2015-01-24 12:00:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Index = {};
        prompts.clear();
        prompts.answerFiles({igra});
        selector.soundings.push_back({c.chosen == 0 ? 1 : c.chosen, false});
        VeltLoad();
        if (c.chosen == 0) {
            // Decoded again with no sounding chosen: the first.
            Index.SoundingNum = 0;
            LoadIGRA();
            EXPECT_EQ(Index.SoundingNum, 1);
        }
        EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
        EXPECT_EQ(Snd.WMO_s, "11035");
        EXPECT_EQ(Snd.SoundingDTG2, c.dtg);
        EXPECT_FLOAT_EQ(Snd.ElevM, 200);
        EXPECT_EQ(Snd.CSVLevelSource, 2);
        ASSERT_EQ(Snd.PresLvl, c.presLvl);
        ASSERT_EQ(Snd.WindLvl, c.windLvl);
        ASSERT_EQ(Snd.PresLvlX, c.levelWinds);
        if (c.first.p != 0) {
            EXPECT_FLOAT_EQ(Snd.PRS(1), c.first.p);
            EXPECT_NEAR(Snd.TMP(1), c.first.t, 1e-4);
            EXPECT_NEAR(Snd.DPT(1), c.first.td, 1e-4);
        }
        if (c.last.p != 0) {
            EXPECT_FLOAT_EQ(Snd.PRS(c.presLvl), c.last.p);
            EXPECT_NEAR(Snd.TMP(c.presLvl), c.last.t, 1e-4);
            EXPECT_NEAR(Snd.DPT(c.presLvl), c.last.td, 1e-4);
        }
        for (long k = 2; k <= Snd.PresLvl; ++k) EXPECT_GT(Snd.PRS(k - 1), Snd.PRS(k)) << k;
        for (long k = 2; k <= Snd.WindLvl; ++k) EXPECT_LE(Snd.HGT(k - 1), Snd.HGT(k)) << k;
        if (c.retrieved) {
            EXPECT_EQ(Retrieved().size(), c.retrieved);
        }
        if (c.chosen != 0) continue;
        EXPECT_FLOAT_EQ(Snd.ElevF, 656);
        // The surface line "21 -9999  99200B-9999    38B-9999    22   300    50": 5.0 m/s on
        // the surface; the next line's wind, 977 mb, the first wind level, above it.
        EXPECT_FLOAT_EQ(Snd.PWindPRS(1), 992);
        EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 300);
        EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 9.7f);
        EXPECT_EQ(Snd.HT(1), 977);
        EXPECT_EQ(Snd.HGT(1), vb::RoundEven(GPM(977, 0)) - vb::RoundEven(GPM(992, 0)));
        EXPECT_EQ(Snd.DIR(1), 300);
        EXPECT_FLOAT_EQ(Snd.SPD(1), 21.4f);
        auto level = [&](float p) {
            for (long k = 1; k <= Snd.PresLvl; ++k)
                if (Snd.PRS(k) == p) return k;
            return 0L;
        };
        const Level middle[] = {{925, 0.6f, 0.4f}, {850, -1.5f, -1.7f}, {500, -26.5f, -34.5f}};
        for (const Level& m : middle) {
            const long k = level(m.p);
            ASSERT_GT(k, 0) << m.p;
            EXPECT_NEAR(Snd.TMP(k), m.t, 1e-4) << m.p;
            EXPECT_NEAR(Snd.DPT(k), m.td, 1e-4) << m.p;
        }
        // The header and the 123 data lines of the sounding, as read.
        const std::vector<std::string> kept = Retrieved();
        EXPECT_EQ(kept.front(), "#AUM00011035 2015 01 23 12 1134  123 ncdc-gts           482333   163500");
        EXPECT_EQ(vb::RTrim(kept.back()), "20 -9999    760 -9999  -511B-9999   260   245   140");
    }
}

// The levels of sounding n of a version-2 file read from its columns (pressure 10-15 in Pa,
// temperature 23-27 and depression 35-39 in tenths, direction 41-45, speed 47-51 in tenths of
// m/s), independently of the decoder: the lines that give a pressure and a value.
struct IgraLine {
    float p;
    bool temperature;
    float t, td;
    bool wind;
    int dir;
    float knots;
};
std::vector<IgraLine> IgraColumns(const std::string& path, int n) {
    std::vector<IgraLine> lines;
    int sounding = 0;
    for (const std::string& l : SplitLines(ReadAll(path))) {
        if (BeginsWith(l, "#")) {
            ++sounding;
            continue;
        }
        if (sounding != n || l.size() < 51) continue;
        const int pa = std::stoi(l.substr(9, 6)), t = std::stoi(l.substr(22, 5)), dpd = std::stoi(l.substr(34, 5));
        const int dir = std::stoi(l.substr(40, 5)), spd = std::stoi(l.substr(46, 5));
        auto given = [](int v) { return v != -9999 && v != -8888; };
        if (!given(pa)) continue;
        IgraLine v{pa / 100.0f, given(t), t / 10.0f, 999.9f, given(dir) && given(spd), dir == 0 ? 360 : dir, 0};
        if (v.temperature && given(dpd)) v.td = v.t - dpd / 10.0f;
        if (v.wind) v.knots = static_cast<float>(spd / 10.0 / 0.514444);
        if (v.temperature || v.wind) lines.push_back(v);
    }
    return lines;
}

// Each of the three soundings of the real station file, analysed: in the merged levels every
// temperature line stands at its pressure with its own wind, and every wind between two
// temperature levels at its own pressure, in the file's order. The surface of sounding 1,
// "21 -9999  99200B-9999    38B-9999    22   300    50", has 300 deg at 5.0 m/s (9.7 kt).
TEST_F(IgraDecoderTest, TheMergedLevelsHoldEachLineOfTheFileAtItsPressure) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallRawFinders();
    InstallArchiveDecoders();
    Paths.DriveP = kShare;
    auto check = [&](int n) {
        Index = {};
        prompts.clear();
        prompts.answerFiles({igra});
        selector.soundings.push_back({n, false});
        VeltLoad();
        ASSERT_EQ(Snd.DataForm_s, "IGRA");
        VeltCalc(0);
        ASSERT_EQ(Words.ErrorMSG, "");
        const auto& a = Analysis;
        long k = 1;
        std::size_t between = 0;
        for (const IgraLine& l : IgraColumns(igra, n)) {
            SCOPED_TRACE(l.p);
            if (l.temperature) {
                while (k <= a.AllLvl && a.AllPRS(k) != l.p) ++k;
                ASSERT_LE(k, a.AllLvl) << "temperature level not found in order";
                EXPECT_NEAR(a.AllTMP(k), l.t, 1e-4);
                EXPECT_NEAR(a.AllDPT(k), l.td, 1e-4);
                if (l.wind) {
                    EXPECT_EQ(a.LvlDir(k), l.dir);
                    EXPECT_NEAR(a.LvlSpd(k), l.knots, 0.051);
                }
                ++k;
                continue;
            }
            ++between;
            while (k <= a.AllLvl && !(a.LvlDir(k) == l.dir && std::abs(a.LvlSpd(k) - l.knots) < 0.051)) ++k;
            ASSERT_LE(k, a.AllLvl) << "wind not found in order";
            const double p = a.AllPRS(k) > 0 ? a.AllPRS(k) : GetPRESS(Snd.HT(k) * 0.3048);
            EXPECT_NEAR(p, l.p, 0.1);
            ++k;
        }
        EXPECT_GT(between, 10u);
    };
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        check(n);
    }
}

TEST_F(IgraDecoderTest, WindsGetTheirHeightsByTheRulesOfTheirLevel) {
    WriteStationList(dir);
    const double g700 = vb::RoundEven(GPM(700, 0)), g1000 = vb::RoundEven(GPM(1000, 0));
    Buffer(2, {kKnown,
               V2("21", 100000, 128, 150, 20, 180, 100),    // surface: the first wind, at 0
               V2("10", 85000, 1500, 50, -9999, 0, 200),    // direction 0 is 360; no dew point
               V2("20", 70000, -9999, -9999, -9999, 270, 155),  // no temperature: a wind level only
               V2("30", -9999, 5128, -9999, -9999, 90, 50),  // no pressure: its height field
               V2("20", 60000, -9999, -9999, -9999, 45, -9999),  // no speed: no wind
               V2("20", 50000, -9999, -8888, 10, -8888, 30)});   // removed values: nothing
    LoadIGRA();
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 13.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    // The winds of the two temperature levels are theirs, each at its own pressure.
    ASSERT_EQ(Snd.PresLvlX, 2);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(1), 1000);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 180);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(2), 850);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(2), 360);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(2), 38.9f);  // 20.0 m/s
    // The others are wind levels: 700 mb counted from the surface's wind, the wind by height.
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.HGT(1), g700 - g1000);
    EXPECT_EQ(Snd.HT(1), 700);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 30.1f);
    EXPECT_EQ(Snd.HGT(2), 5000);
    EXPECT_EQ(Snd.HT(2), 0);
    EXPECT_EQ(Snd.WindLvlBase, 2);
    EXPECT_FLOAT_EQ(Snd.ElevF, 420);
    EXPECT_EQ(Retrieved().size(), 7u);
}

TEST_F(IgraDecoderTest, AnUnknownStationTakesItsElevationFromTheSurfacePressureOrLeavesHeightsAsRead) {
    WriteStationList(dir);
    // The surface line's pressure gives the elevation: its wind is the surface's, the next one
    // above it.
    Buffer(2, {kUnknown, V2("21", 95000, -9999, 100, 10, 200, 50), V2("30", -9999, 1540, -9999, -9999, 220, 60)});
    LoadIGRA();
    EXPECT_EQ(Snd.ElevM, vb::RoundEven(GPM(950, 0)));
    ASSERT_EQ(Snd.PresLvlX, 1);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(1), 950);
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.HGT(1), 1540 - Snd.ElevM);
    EXPECT_TRUE(Contains(Snd.VELTINFO, "Unknown station"));

    // No surface pressure: the elevation stays unknown and is not taken as -999 m.
    Buffer(2, {kUnknown, V2("30", -9999, 300, -9999, -9999, 200, 50), V2("20", 85000, -9999, -9999, -9999, 220, 60)});
    LoadIGRA();
    EXPECT_EQ(Snd.ElevUnknown, 1);
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.HGT(1), 300);
    EXPECT_EQ(Snd.HGT(2), vb::RoundEven(GPM(850, 0)));
}

TEST_F(IgraDecoderTest, VersionOneSoundingsAndTheChosenOneOfSeveral) {
    WriteStationList(dir);
    const std::string h1 = "#722932023063012 1102 ", h2 = "#722932023070100 1102 ";
    Buffer(1, {h1, V1("21", 100000, 128, 150, 20, 180, 100), V1("10", 85000, 1500, 50, 30, 200, 200), h2,
               V1("21", 99000, 128, 250, 40, 90, 20)});
    ASSERT_EQ(V1("10", 1, 1, 1, 1, 1, 1).size(), 36u);
    LoadIGRA();
    EXPECT_EQ(Snd.WMO_s, "72293");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 2.0f);
    EXPECT_EQ(Retrieved().size(), 3u);  // the sounding's own lines only

    Index.SoundingNum = 2;  // the last sounding runs to the file's last line
    LoadIGRA();
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-07-01 00:00:00");
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 990);
    ASSERT_EQ(Snd.PresLvlX, 1);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 3.9f);
}

TEST_F(IgraDecoderTest, AnUnreadableNumberEndsTheDecodingWithTheLevelsRead) {
    WriteStationList(dir);
    std::string bad = V2("20", 70000, -9999, 20, 10, 200, 100);
    bad.replace(24, 3, "x2y");  // the temperature field
    Buffer(2, {kKnown, V2("21", 100000, 128, 150, 20, 180, 100), V2("10", 85000, 1500, 50, 30, 200, 200), bad,
               V2("10", 50000, 5500, -200, 30, 250, 300)});
    LoadIGRA();
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.PresLvlX, 2);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
    EXPECT_EQ(Retrieved().size(), 4u);  // up to the line that failed

    // A sounding number beyond the listing decodes nothing and does not read outside it.
    Index.SoundingNum = 5;
    LoadIGRA();
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

}  // namespace
}  // namespace velt::test
