// The GSD decoder: the real radiosonde file through the open road, and small soundings written
// from the line-type layout for the kinds and rules the real file does not reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

constexpr int M = 99999;  // the format's missing value

// A data line: line type, pressure (tenths of mb), height (m), temperature and dew point
// (tenths of deg C), direction, speed.
std::string Data(int type, int p, int h, int t, int td, int dir, int spd) {
    char line[96];
    std::snprintf(line, sizeof line, "%7d%7d%7d%7d%7d%7d%7d   1102    359      0", type, p, h, t, td, dir, spd);
    return line;
}

struct Header {
    std::string title = "RAOB sounding valid at:";
    std::string date = "   RAOB     12     30    JUN   2023";
    std::vector<std::string> extra;  // lines between the date line and the station line
    int elevation = 137;
    long count = M;  // lines of the sounding with its four identification lines
    std::string unit = "kt";
    std::string station;  // the station line; empty: NKX's
};

std::vector<std::string> Sounding(const Header& h, const std::vector<std::string>& data) {
    char station[96], check[96], id[96];
    std::snprintf(station, sizeof station, "      1  99999  72293 32.85N117.12W%7d      0", h.elevation);
    std::snprintf(check, sizeof check, "      2  99999  99999  99999%7ld  99999  99999", h.count);
    std::snprintf(id, sizeof id, "      3           NKX                99999     %s", h.unit.c_str());
    std::vector<std::string> lines = {h.title, h.date};
    lines.insert(lines.end(), h.extra.begin(), h.extra.end());
    lines.insert(lines.end(), {h.station.empty() ? std::string(station) : h.station, check, id});
    lines.insert(lines.end(), data.begin(), data.end());
    return lines;
}

class GsdDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        saved = Pgm;
        Pgm.GSDDataAdjust = 0;
    }
    void TearDown() override {
        Pgm = saved;
        DecoderTest::TearDown();
    }
    // The lines as the page scan leaves them in the line buffer; soundings start at `starts`.
    void Buffer(const std::vector<std::string>& lines, std::vector<long> starts = {1}) {
        Load.StoredLines.redim(static_cast<long>(lines.size()));
        Load.StoredLineCount = static_cast<long>(lines.size());
        for (long i = 1; i <= Load.StoredLineCount; ++i) Load.StoredLines(i) = lines[static_cast<std::size_t>(i - 1)];
        Load.SoundingStartLines.redim(static_cast<long>(starts.size()));
        for (std::size_t n = 0; n < starts.size(); ++n) Load.SoundingStartLines(static_cast<long>(n) + 1) = starts[n];
        Index.NumVelts = static_cast<long>(starts.size());
        Index.SoundingNum = 1;
    }
    long LevelOf(float p) const {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        return 0;
    }
    ProgramPreferences saved;
};

TEST_F(GsdDecoderTest, TheRealRadiosondeFileLoadsWithItsStationLevelsAndWinds) {
    VELT_REQUIRE_SAMPLE(gsd, "gsd/NKX_obs_2023063012.txt");
    InstallArchiveDecoders();
    for (int adjust : {0, -1}) {
        SCOPED_TRACE(adjust);
        Pgm.GSDDataAdjust = static_cast<int16_t>(adjust);
        Index = {};
        prompts.clear();
        prompts.answerFiles({gsd});
        VeltLoad();
        EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
        EXPECT_EQ(Paths.DataFileName, "NKX_obs_2023063012.txt");
        EXPECT_EQ(Snd.StationID, "NKX");
        EXPECT_EQ(Snd.WMO_s, "72293");
        EXPECT_FLOAT_EQ(Snd.ElevM, 137);
        EXPECT_EQ(Snd.WindUnitMS, 0);
        EXPECT_DOUBLE_EQ(Snd.LatDM, 32.85);
        EXPECT_EQ(Snd.LatHem, "N");
        EXPECT_DOUBLE_EQ(Snd.LonDM, 117.12);
        EXPECT_EQ(Snd.LonHem, "W");
        EXPECT_EQ(Snd.VELTINFO, "RAOB sounding valid at: 12Z, 30 JUN 2023");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
        EXPECT_EQ(Snd.SndYear, 2023);
        EXPECT_EQ(Snd.SndMonth, 6);
        EXPECT_EQ(Snd.SndDay, 30);
        EXPECT_EQ(Snd.SndHour, 12);
        // Nothing lies below the station: the surface line "9 9970 137 160 138 355 3" stays as
        // the file gives it, with the adjustment on as with it off.
        ASSERT_EQ(Snd.PresLvl, 89);
        ASSERT_EQ(Snd.PresLvlX, 21);
        ASSERT_EQ(Snd.WindLvl, 141);
        EXPECT_FLOAT_EQ(Snd.PRS(1), 997.0f);
        EXPECT_FLOAT_EQ(Snd.TMP(1), 16.0f);
        EXPECT_FLOAT_EQ(Snd.DPT(1), 13.8f);
        EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 355.0f);
        EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 3.0f);
        struct Level {
            float p, t, td;
        };
        for (const Level& l : {Level{995.0f, 15.6f, 14.5f}, Level{850, 24.0f, -1.0f}, Level{700, 10.4f, -8.6f},
                               Level{500, -4.1f, -45.1f}, Level{7.3f, -38.9f, -79.9f}}) {
            const long k = LevelOf(l.p);
            ASSERT_GT(k, 0) << l.p;
            EXPECT_NEAR(Snd.TMP(k), l.t, 1e-4) << l.p;
            EXPECT_NEAR(Snd.DPT(k), l.td, 1e-4) << l.p;
        }
        EXPECT_EQ(LevelOf(7.3f), 89);
        // Combined levels 925 and 850 mb.
        EXPECT_FLOAT_EQ(Snd.PWindPRS(2), 925);
        EXPECT_FLOAT_EQ(Snd.PWindDIR(2), 15);
        EXPECT_FLOAT_EQ(Snd.PWindSPD(2), 3);
        EXPECT_FLOAT_EQ(Snd.PWindPRS(3), 850);
        EXPECT_FLOAT_EQ(Snd.PWindDIR(3), 350);
        EXPECT_FLOAT_EQ(Snd.PWindSPD(3), 14);
        // Wind-only levels: 977.5 mb at 305 m first; "6 8120 99999 99999 99999 60 10", the
        // first of the 71 lines whose height is missing, between the winds of 819.2 mb at
        // 1829 m and 790.8 mb at 2134 m; 7.6 mb, the last, under the 7.3 mb level at 33517 m.
        EXPECT_EQ(Snd.HGT(1), 168);
        EXPECT_EQ(Snd.DIR(1), 295);
        EXPECT_FLOAT_EQ(Snd.SPD(1), 1);
        long at812 = 0;
        for (long k = 1; k <= Snd.WindLvl && at812 == 0; ++k)
            if (Snd.DIR(k) == 60 && Snd.SPD(k) == 10) at812 = k;
        ASSERT_GT(at812, 1);
        EXPECT_EQ(Snd.HGT(at812 - 1), 1829 - 137);
        EXPECT_EQ(Snd.HGT(at812 + 1), 2134 - 137);
        EXPECT_EQ(Snd.DIR(141), 90);
        EXPECT_FLOAT_EQ(Snd.SPD(141), 37);
        EXPECT_GT(Snd.HGT(141), 32242 - 137);
        EXPECT_LT(Snd.HGT(141), 33517 - 137);
        for (long k = 2; k <= Snd.WindLvl; ++k) EXPECT_GT(Snd.HGT(k), Snd.HGT(k - 1)) << k;
        // The header lines and the 231 data lines as one record.
        const std::string kept = ReadAll(dir.path() + "/retrieve.dat");
        EXPECT_EQ(std::count(kept.begin(), kept.end(), '\r'), 5 + 231 + 1);
        EXPECT_TRUE(BeginsWith(kept, "RAOB sounding valid at:\r   RAOB     12")) << kept.substr(0, 40);
    }
}

TEST_F(GsdDecoderTest, ARadiometerSoundingOpensWithTheMinutesOfItsDateLine) {
    // The radiometer date line: the hour, day, month and year in their columns and the minutes
    // at the end.
    std::string date(44, ' ');
    date.replace(0, 5, "RADIO");
    date.replace(12, 2, "12");
    date.replace(19, 2, "30");
    date.replace(27, 3, "JUN");
    date.replace(34, 4, "2023");
    date.replace(42, 2, "05");
    Header h;
    h.title = "RADIO sounding valid at:";
    h.date = "   " + date;
    const std::vector<std::string> data = {Data(9, 9970, 137, 160, 138, 355, 3), Data(4, 9500, 600, 140, 120, 0, 8)};
    h.count = static_cast<long>(data.size()) + 4;
    std::string text;
    for (const std::string& line : Sounding(h, data)) text += line + "\r\n";
    InstallArchiveDecoders();
    prompts.answerFiles({dir.write("NKX_radio_2023063012.txt", text + "\r\n")});
    VeltLoad();
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.VELTINFO, "RADIO sounding valid at: 12Z, 30 JUN 2023   05 Minutes");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:05:00");
}

TEST_F(GsdDecoderTest, TheLineRulesOfTheFormat) {
    struct Case {
        const char* what;
        Header header;
        std::vector<std::string> data;
        int presLvl, windLvl, presLvlX;
        float elevation;
        float firstSpeed;  // of the first wind level, or of the first combined level without one
        double firstHeight;
        float firstDew;
    };
    Header acars;
    acars.title = "A: 12345 Secs 1688126400 U/D 1";
    Header notAcars = acars;
    notAcars.title = "A: 12345 Secs 1688126400";
    Header ms;
    ms.unit = "ms";
    Header model;
    model.title = "Op40 analysis valid for grid point 3.2 nm / 98 deg from NKX:";
    model.date = "Op40         12     30      JUN    2023";
    model.extra = {"   CAPE      0    CIN      0  Helic  99999     PW     20"};
    Header unknownElevation;
    unknownElevation.elevation = M;
    const Case cases[] = {
        {"same pressure twice: the first line only, wind too", {},
         {Data(9, 9970, 137, 160, 138, 355, 3), Data(5, 9970, 140, 150, 100, 10, 20), Data(6, 9500, 600, M, M, 270, 10)},
         1, 1, 1, 137, 10, 463, 13.8f},
        {"aircraft level with temperature but no wind adds nothing", acars,
         {Data(7, 2500, 10000, -400, -500, M, M), Data(7, 2400, 10200, -410, -510, 270, 40)}, 1, 0, 1, 137, 40, 0, -51},
        {"\"A: \" without \"U/D \" keeps a temperature without wind", notAcars,
         {Data(7, 2500, 10000, -400, -500, M, M), Data(7, 2400, 10200, -410, -510, 270, 40)}, 2, 0, 1, 137, 40, 0, -50},
        {"surface wind line sets the elevation", {}, {Data(9, 9970, 150, M, M, 200, 5), Data(6, 9500, 600, M, M, 210, 8)},
         0, 2, 0, 150, 5, 0, 0},
        {"tenths of m/s", ms, {Data(6, 9500, 600, M, M, 210, 100)}, 0, 1, 0, 137, 19, 463, 0},
        {"model layout: station line 4, check line 5", model,
         {Data(9, 9970, 137, 160, 138, 355, 3), Data(4, 9500, 600, 140, 120, 0, 8)}, 2, 0, 2, 137, 3, 0, 13.8f},
        {"elevation 99999 taken from the first data line", unknownElevation,
         {Data(6, 9500, 600, M, M, 210, 8), Data(6, 9400, 700, M, M, 220, 9)}, 0, 2, 0, 600, 8, 0, 0},
        // A wind line with a pressure and no height below the lowest or above the highest line
        // with both is left out: no height of the file brackets it.
        {"winds given by pressure beyond the lines with heights", {},
         {Data(9, 9970, 137, 160, 138, 355, 3), Data(6, 10100, M, M, M, 170, 5), Data(6, 9500, 600, M, M, 210, 8),
          Data(6, 3000, M, M, M, 250, 40)},
         1, 1, 1, 137, 8, 463, 13.8f},
        {"dew point above the temperature is the temperature", {}, {Data(5, 9950, 154, 156, 170, M, M)}, 1, 0, 0, 137,
         0, 0, 15.6f},
        {"a missing dew point stays missing", {}, {Data(5, 9950, 154, 156, M, M, M)}, 1, 0, 0, 137, 0, 0,
         kMissingDewPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Header h = c.header;
        h.count = static_cast<long>(c.data.size()) + 4;
        Buffer(Sounding(h, c.data));
        ClearData();
        LoadGSD();
        EXPECT_EQ(Snd.PresLvl, c.presLvl);
        EXPECT_EQ(Snd.WindLvl, c.windLvl);
        EXPECT_EQ(Snd.PresLvlX, c.presLvlX);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevation);
        if (Snd.WindLvl > 0) {
            EXPECT_FLOAT_EQ(Snd.SPD(1), c.firstSpeed);
            EXPECT_EQ(Snd.HGT(1), c.firstHeight);
        } else if (Snd.PresLvlX > 0) {
            EXPECT_FLOAT_EQ(Snd.PWindSPD(1), c.firstSpeed);
        }
        if (Snd.PresLvl > 0) {
            EXPECT_FLOAT_EQ(Snd.DPT(1), c.firstDew);
        }
        const bool noStation = h.title == acars.title;
        EXPECT_EQ(Snd.WMO_s, noStation ? "" : "72293");
        EXPECT_EQ(Snd.StationID, "NKX");
    }
}

// The adjustment on: a first level at the station is the observed surface and stays; one 87 m
// under the station (1000 mb at 50 m, then 950 mb at 500 m) becomes the surface interpolated
// between the two, x = 363 / 450 of the way down: the temperature moved one fifth of that, the
// wind's speed and direction weighted alike (350 and 20 deg give 356, 6 deg from the lower).
TEST_F(GsdDecoderTest, OnlyALevelUnderTheStationIsMovedToTheSurface) {
    Pgm.GSDDataAdjust = -1;
    struct Case {
        const char* what;
        std::vector<std::string> data;
        float p, t, td, dir, spd;
    };
    const Case cases[] = {
        {"a surface line at the station", {Data(9, 9970, 137, 160, 138, 355, 3), Data(4, 9250, 772, 192, 122, 15, 3)},
         997, 16.0f, 13.8f, 355, 3},
        {"a level under the station", {Data(5, 10000, 50, 200, 150, 350, 10), Data(5, 9500, 500, 170, 120, 20, 20)},
         990, 17.484f, 14.42f, 356, 11.9333f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Header h;
        h.count = static_cast<long>(c.data.size()) + 4;
        Buffer(Sounding(h, c.data));
        ClearData();
        LoadGSD();
        ASSERT_EQ(Snd.PresLvl, 2);
        ASSERT_EQ(Snd.PresLvlX, 2);
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.p);
        EXPECT_NEAR(Snd.TMP(1), c.t, 1e-4);
        EXPECT_NEAR(Snd.DPT(1), c.td, 1e-4);
        EXPECT_FLOAT_EQ(Snd.PWindPRS(1), c.p);
        EXPECT_FLOAT_EQ(Snd.PWindDIR(1), c.dir);
        EXPECT_NEAR(Snd.PWindSPD(1), c.spd, 1e-4);
    }
}

TEST_F(GsdDecoderTest, AMissingCountReadsToTheNextTitleAndTheChosenSoundingIsDecoded) {
    const std::vector<std::string> one = Sounding({}, {Data(9, 9970, 137, 160, 138, 355, 3), Data(5, 9950, 154, 156, 145, M, M)});
    Header second;
    second.date = "   RAOB      0      1    JUL   2023";
    const std::vector<std::string> two = Sounding(second, {Data(9, 9980, 137, 170, 120, 10, 4)});
    std::vector<std::string> file = one;
    file.insert(file.end(), two.begin(), two.end());
    file.insert(file.end(), {"", ""});
    Buffer(file, {1, static_cast<long>(one.size()) + 1});
    LoadGSD();
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
    Index.SoundingNum = 2;  // ends at the empty line
    ClearData();
    LoadGSD();
    EXPECT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 998);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-07-01 00:00:00");
}

TEST_F(GsdDecoderTest, StationLinesWithoutLettersTakeAPositiveLongitudeAsWest) {
    struct Case {
        const char* what;
        std::string station;
        double lat, lon;
        const char *latHem, *lonHem;
    };
    const Case cases[] = {
        {"letters", "      1  99999  72293 32.85N117.12W    137      0", 32.85, 117.12, "N", "W"},
        {"letters east and south", "      1  99999  94767 33.95S151.18E      6      0", 33.95, 151.18, "S", "E"},
        {"a model line: positive is west", "      1  23000  72403  39.11  77.58     88  99999", 39.11, 77.58, "N", "W"},
        {"a negative longitude is east", "      1  23000  72469  39.78-104.87   1611  99999", 39.78, 104.87, "N", "E"},
        {"a negative latitude is south", "      1  23000  87576 -34.82  58.53     20  99999", 34.82, 58.53, "S", "W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Header h;
        h.station = c.station;
        h.count = 5;
        Buffer(Sounding(h, {Data(9, 9970, 137, 160, 138, 355, 3)}));
        ClearData();
        LoadGSD();
        EXPECT_DOUBLE_EQ(Snd.LatDM, c.lat);
        EXPECT_EQ(Snd.LatHem, c.latHem);
        EXPECT_DOUBLE_EQ(Snd.LonDM, c.lon);
        EXPECT_EQ(Snd.LonHem, c.lonHem);
    }
}

// The layout's 99999 is no value in the station line too: a station number of 99999 is no
// station (the station list's closing 99999 record at 0 N 0 E, 0 m, is nobody's), and a
// position of 99999 no position. Such a sounding stands where its own lines put it: its own
// position or none, its elevation from its station line or its first data line.
TEST_F(GsdDecoderTest, APlaceholderStationNumberOrPositionIsNone) {
    InstallArchiveDecoders();
    WriteStationList(dir);
    struct Case {
        const char* what;
        std::string station;
        std::string wmo;
        double lat, lon;
        const char *latHem, *lonHem;
        float elevation;
    };
    const Case cases[] = {
        {"a station of the list", "      1  99999  72293 32.85N117.12W    137      0", "72293", 32.85, 117.12, "N", "W", 137},
        {"no station number, a position of its own", "      1  99999  99999 32.85N117.12W    137      0", "", 32.85, 117.12, "N",
         "W", 137},
        {"a model line without a station number", "      1  23000  99999  35.18  97.44    345  99999", "", 35.18, 97.44, "N", "W", 345},
        {"no station number, no position, no elevation", "      1  99999  99999  99999  99999  99999  99999", "", 0, 0, "", "", 970},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Header h;
        h.station = c.station;
        h.count = 7;
        const std::vector<std::string> lines =
            Sounding(h, {Data(9, 9700, 970, 250, 150, 170, 10), Data(4, 9250, 1380, 210, 120, 190, 15), Data(4, 8500, 2100, 150, 50, 220, 25)});
        const Opened o = OpenWritten("gsd.txt", Join(lines));
        EXPECT_EQ(o.boxes, std::vector<std::string>{});
        ASSERT_EQ(o.name, "gsd.txt");
        EXPECT_EQ(Snd.WMO_s, c.wmo);
        EXPECT_DOUBLE_EQ(Snd.LatDM, c.lat);
        EXPECT_EQ(Snd.LatHem, c.latHem);
        EXPECT_DOUBLE_EQ(Snd.LonDM, c.lon);
        EXPECT_EQ(Snd.LonHem, c.lonHem);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevation);
        EXPECT_EQ(Snd.ElevUnknown, 0);
    }
}

TEST_F(GsdDecoderTest, ModelAnalysesOpenWithWestLongitudesAndTheirOwnDates) {
    struct Case {
        const char* file;
        const char* station;
        double lat, lon;
        float elevation;
        const char *caption, *dtg;
        int levels;
    };
    const Case cases[] = {
        {"gsd/NAM_IAD_2023022300.txt", "IAD", 39.11, 77.58, 88, " 00Z, 23 Feb 2023", "DTG: 2023-02-23 00:00:00", 9},
        {"gsd/GFS_ORD_2023030512.txt", "ORD", 41.96, 87.93, 205, " 12Z, 5 Mar 2023", "DTG: 2023-03-05 12:00:00", 8},
        {"gsd/Op40_SAN_2023063018.txt", "SAN", 32.73, 117.06, 9, " 18Z, 30 Jun 2023", "DTG: 2023-06-30 18:00:00", 9},
        {"gsd/RR1h_DEN_2024010106.txt", "DEN", 39.85, 104.66, 1640, " 6Z, 1 Jan 2024", "DTG: 2024-01-01 06:00:00", 6},
    };
    InstallArchiveDecoders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Index = {};
        prompts.clear();
        prompts.answerFiles({Fixture(c.file)});
        VeltLoad();
        EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
        ASSERT_FALSE(Paths.DataFileName.empty());
        EXPECT_EQ(Snd.DataForm_s, "GSD");
        EXPECT_EQ(Snd.StationID, c.station);
        EXPECT_DOUBLE_EQ(Snd.LatDM, c.lat);
        EXPECT_EQ(Snd.LatHem, "N");
        EXPECT_DOUBLE_EQ(Snd.LonDM, c.lon);
        EXPECT_EQ(Snd.LonHem, "W");
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevation);
        EXPECT_TRUE(Snd.VELTINFO.ends_with(c.caption)) << Snd.VELTINFO;
        EXPECT_EQ(Snd.SoundingDTG2, c.dtg);
        EXPECT_EQ(Snd.PresLvl, c.levels);
    }
}

TEST_F(GsdDecoderTest, ADamagedBlockIsRefusedAsAGsdDataProblem) {
    Header h;
    h.count = 10;  // promises six data lines, the file holds one
    const std::vector<std::string> cutShort = Sounding(h, {Data(9, 9970, 137, 160, 138, 355, 3)});
    std::string bad = Data(5, 9950, 154, 156, 145, M, M);
    bad.replace(25, 2, "x6");  // the temperature field
    h.count = 5;
    const std::vector<std::string> notANumber = Sounding(h, {bad});
    const std::vector<std::string> noIdentifier = {"RAOB sounding valid at:", "x", "1", "2", "4", "5", "6", "7", "8"};
    const std::vector<const std::vector<std::string>*> damaged = {&cutShort, &notANumber, &noIdentifier};
    for (const auto* lines : damaged) {
        SCOPED_TRACE(lines->back());
        for (int16_t quiet : {0, -1}) {
            prompts.clear();
            if (!quiet) prompts.answer(platform::answer::OK);
            Modes.QuietMode = quiet;
            Words.StoredError.clear();
            Paths.DataFileName = Snd.VELTNAME = "cut.txt";
            Buffer(*lines);
            ASSERT_EQ(ErrorOf([] { LoadGSD(); }), 0);
            EXPECT_EQ(Paths.DataFileName, "");
            EXPECT_EQ(Snd.VELTNAME, "");
            if (quiet) {
                EXPECT_TRUE(prompts.asked().empty());
                EXPECT_EQ(Words.StoredError, "cut.txt contains no or bad data.");
            } else {
                ASSERT_EQ(prompts.asked().size(), 1u);
                EXPECT_EQ(prompts.asked()[0].title, "GSD data problem");
                EXPECT_EQ(prompts.asked()[0].text, "cut.txt contains no or bad data.");
            }
        }
    }
    Modes.QuietMode = 0;

    // A file that ends inside its last data line: the fields the line lacks are blank, no value,
    // and the line gives what it holds (here no level, its temperature cut off).
    h.count = 6;
    std::vector<std::string> endsInALine = Sounding(h, {Data(9, 9970, 137, 160, 138, 355, 3)});
    endsInALine.push_back(Data(5, 9950, 154, 156, 145, M, M).substr(0, 16));
    prompts.clear();
    Paths.DataFileName = Snd.VELTNAME = "cut.txt";
    Buffer(endsInALine);
    ASSERT_EQ(ErrorOf([] { LoadGSD(); }), 0);
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 997);

    // Through File > Open: the format's message, not an unexpected error of the program.
    InstallArchiveDecoders();
    std::string text;
    for (const std::string& l : cutShort) text += l + "\n";
    text.pop_back();
    Index = {};
    prompts.clear();
    prompts.answerFiles({dir.write("cut.txt", text)});
    prompts.answer(platform::answer::OK);
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Titles(), std::vector<std::string>{"GSD data problem"});

    // A sounding the listing does not hold is the program's fault, not the file's.
    Buffer(cutShort);
    Index.SoundingNum = 3;
    EXPECT_EQ(ErrorOf([] { LoadGSD(); }), vb::err::SubscriptOutOfRange);
}

// A date line whose year reads 99999 (a fuzzer's find): the number does not fit the date's
// 16-bit field, so the load stops with the overflow and names the file; no sounding is kept.
TEST_F(GsdDecoderTest, ADateBeyondItsFieldIsRefusedNamingTheFile) {
    InstallArchiveDecoders();
    const std::string file = Fixture("gsd/date_overflow.txt");
    for (int16_t timer : {0, -1}) {
        SCOPED_TRACE(timer);
        Index = {};
        Words.StoredError.clear();
        prompts.clear();
        prompts.answerFiles({file});
        if (!timer) prompts.answer(platform::answer::OK);
        Modes.TimerMode = timer;
        VeltLoad();
        Modes.TimerMode = 0;
        const std::string text = "Unexpected error from MonthConverter error = 6\r\n\r\nFile: " + file;
        if (timer) {
            EXPECT_TRUE(prompts.messages().empty());
            EXPECT_EQ(Words.StoredError, text);
        } else {
            EXPECT_EQ(prompts.messages(), std::vector<std::string>{text});
        }
        EXPECT_EQ(Paths.DataFileName, "");
        EXPECT_EQ(Snd.PresLvl, 0);
    }
}

}  // namespace
}  // namespace velt::test
