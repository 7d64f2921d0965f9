// The Canadian listing decoder on small listings written from its layout: header fields, level
// lines and their winds, the end of the sounding, the surface wind, and files with bare line
// feeds, which are read as they stand and never rewritten.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/NationalDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {
namespace {

// A level line: pressure, height, temperature and depression, with a wind (ten commas) or
// without (nine commas).
std::string L(double p, int h, double t, double dep, int dir = -999, int spd = 0) {
    char line[128];
    if (dir == -999)
        std::snprintf(line, sizeof line, "%.1f,%d,0,0,%.1f,%.1f,0,0,0,0", p, h, t, dep);
    else
        std::snprintf(line, sizeof line, "%.1f,%d,0,0,%.1f,%.1f,0,0,%d,%d,x", p, h, t, dep, dir, spd);
    return line;
}

const std::string kHeader = "71119,STONY PLAIN AB (UA),valid,2019-01-01 12:00Z";
const std::vector<std::string> kTitles = {"PRES,HGHT,x,x,TEMP,DD,x,x,DIR,SPD", "hPa,m", "----"};

std::string Canadian(const std::string& header, const std::vector<std::string>& levels, const char* end = "\r\n") {
    std::string text = header + end;
    for (const auto& l : kTitles) text += l + end;
    for (const auto& l : levels) text += l + end;
    return text;
}

class CanadianDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        WriteStationList(dir);
        InstallRawFinders();
        InstallNationalDecoders();
    }
};

TEST_F(CanadianDecoderTest, LevelsWindsAndTheEstimatedSurfaceWind) {
    const std::vector<std::string> levels = {
        L(950, 700, 10, 2),             // the station: no wind
        L(925, 1000, 8, 3, 250, 10),    // 300 m above the station
        L(900, 1300, 6, 4, 270, 20),    // 600 m
        L(900, 1400, 5, 5, 280, 25),    // the same pressure again: its wind stays
        L(850, 1800, 2, 5, -1, 30),     // direction -1: no wind
        L(800, 2300, -1, 6, 0, 35),     // calm stored as 360
        "CYEG,EDMONTON (UA),valid,2019-01-02 00:00Z,next sounding",
        L(700, 3000, -8, 7, 290, 40),   // of the next sounding: not read
    };
    Hand("cyeg.txt", Canadian(kHeader, levels));
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "Canadian");
    EXPECT_EQ(Snd.WMO_s, "71119");
    EXPECT_EQ(Snd.VELTINFO, "STONY PLAIN AB (UA) - valid 2019-01-01 12:00Z");
    EXPECT_FLOAT_EQ(Snd.ElevM, 700);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    const float p[] = {950, 925, 900, 850, 800};
    ASSERT_EQ(Snd.PresLvl, 5);
    for (long k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(Snd.PRS(k), p[k - 1]) << k;
    EXPECT_FLOAT_EQ(Snd.DPT(1), 8);
    EXPECT_FLOAT_EQ(Snd.TMP(3), 6);  // the first 900 hPa line
    struct Wind {
        double h;
        int dir;
        float spd;
    };
    // The surface wind: 10 - (20 - 10) x 1 / 2 = 5 kt (not above half of 10), 2 x 250 - 270.
    const Wind winds[] = {{0, 230, 5}, {300, 250, 10}, {600, 270, 20}, {700, 280, 25}, {1600, 360, 35}};
    ASSERT_EQ(Snd.WindLvl, 5);
    for (long k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Snd.HGT(k), winds[k - 1].h);
        EXPECT_EQ(Snd.DIR(k), winds[k - 1].dir);
        EXPECT_FLOAT_EQ(Snd.SPD(k), winds[k - 1].spd);
    }
}

TEST_F(CanadianDecoderTest, TheSurfaceWindByTheTwoLowestWinds) {
    struct Case {
        const char* what;
        int dir2, spd2, dir3, spd3;
        long windLvl;
        int dir1;
        float spd1;
    };
    const Case cases[] = {
        {"faster below: half of the lowest", 250, 20, 270, 10, 3, 230, 10},
        {"an extrapolation below zero: half of the lowest", 10, 10, 350, 40, 3, 30, 5},
        {"a direction beyond north wraps", 350, 10, 330, 10, 3, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearData();
        Hand("c.txt", Canadian(kHeader, {L(950, 700, 10, 2), L(925, 1000, 8, 3, c.dir2, c.spd2), L(900, 1300, 6, 4, c.dir3, c.spd3)}));
        LoadCanadian();
        ASSERT_EQ(Snd.WindLvl, c.windLvl);
        EXPECT_EQ(Snd.HGT(1), 0);
        EXPECT_EQ(Snd.DIR(1), c.dir1);
        EXPECT_FLOAT_EQ(Snd.SPD(1), c.spd1);
    }
    // A single wind above the ground gives no estimate.
    ClearData();
    Hand("c.txt", Canadian(kHeader, {L(950, 700, 10, 2), L(925, 1000, 8, 3, 250, 10), L(900, 1300, 6, 4)}));
    LoadCanadian();
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.HGT(1), 300);
}

TEST_F(CanadianDecoderTest, HeaderFormsAndTheStationList) {
    // A first field of another length: the number is the second field, the station the third;
    // a listed station gives its position, not its elevation.
    Hand("c.txt", Canadian("OUN,72357,NORMAN (UA),valid 2019-01-01 12:00Z",
                           {L(970, 380, 20, 2, 180, 10), L(850, 1500, 12, 4, 200, 20), L(700, 3100, 2, 6, 220, 30)}));
    DataFinders();
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.VELTINFO, "NORMAN (UA) - valid 2019-01-01 12:00Z");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.21);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_FLOAT_EQ(Snd.Latitude, 35.13f);
    EXPECT_EQ(Snd.LatLonFormat, "dec");
    EXPECT_FLOAT_EQ(Snd.ElevM, 380);
    EXPECT_EQ(Snd.HGT(1), 0);  // the lowest wind is at the station: no estimate

    // A level field that is no number reaches the load's error handling.
    Hand("c.txt", Canadian(kHeader, {L(970, 380, 20, 2), "850.0,1500,0,0,warm,4.0,0,0,0,0"}));
    try {
        LoadCanadian();
        FAIL() << "the temperature is not checked";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::TypeMismatch);
    }
}

TEST_F(CanadianDecoderTest, AnEmptyLevelFieldIsNoValueNeitherAFaultNorAZero) {
    // The second level's line with one of its read fields left empty: an empty depression must
    // not load a saturated level, nor an empty temperature a level at 0 C.
    const std::string intact = "850.0,1500,0,0,12.0,4.0,0,0,200,20,x";
    const Opened good = OpenWritten("c.txt", Canadian(kHeader, {L(970, 380, 20, 2, 180, 10), intact, L(700, 3100, 2, 6, 220, 30)}));
    ASSERT_EQ(good.boxes, std::vector<std::string>{});
    ASSERT_EQ(good.p.size(), 3u);
    // An empty field is no value: the line loses what it gave (its level without a pressure or
    // temperature, its dew point, its wind) and the file loads without a box.
    struct Case {
        const char* what;
        std::string line;
        std::size_t levels;
        bool dew, wind;
    };
    for (const Case& c : {Case{"pressure", ",1500,0,0,12.0,4.0,0,0,200,20,x", 2, false, true},
                          Case{"height", "850.0,,0,0,12.0,4.0,0,0,200,20,x", 3, true, false},
                          Case{"temperature", "850.0,1500,0,0,,4.0,0,0,200,20,x", 2, false, true},
                          Case{"depression", "850.0,1500,0,0,12.0, ,0,0,200,20,x", 3, false, true},
                          Case{"direction", "850.0,1500,0,0,12.0,4.0,0,0,,20,x", 3, true, false},
                          Case{"speed", "850.0,1500,0,0,12.0,4.0,0,0,200,,x", 3, true, false}}) {
        SCOPED_TRACE(c.what);
        const Opened o = OpenWritten("c.txt", Canadian(kHeader, {L(970, 380, 20, 2, 180, 10), c.line, L(700, 3100, 2, 6, 220, 30)}));
        EXPECT_EQ(o.boxes, std::vector<std::string>{});
        EXPECT_EQ(o.p.size(), c.levels);
        long at850 = 0;
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == 850) at850 = k;
        if (c.levels == 3) {
            ASSERT_GT(at850, 0);
            EXPECT_FLOAT_EQ(Snd.TMP(at850), 12);
            EXPECT_FLOAT_EQ(Snd.DPT(at850), c.dew ? 8.0f : kMissingDewPoint);
        }
        bool wind = false;
        for (long w = 1; w <= Snd.WindLvl; ++w) wind = wind || (Snd.DIR(w) == 200 && Snd.SPD(w) == 20);
        EXPECT_EQ(wind, c.wind);
    }
}

TEST_F(CanadianDecoderTest, BareLineFeedsAreReadWithoutRewritingTheFile) {
    const std::string text = Canadian(kHeader, {L(950, 700, 10, 2), L(925, 1000, 8, 3, 250, 10), L(900, 1300, 6, 4, 270, 20)}, "\n");
    Hand("lf.txt", text);
    // The source is read-only: nothing may write it.
    ASSERT_EQ(chmod(Paths.DriveFileName.c_str(), 0444), 0);
    DataFinders();
    EXPECT_EQ(ReadAll(Paths.DriveFileName), text);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.WindLvl, 3);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 5);

    // A file of one line keeps its text and gives no level.
    ClearData();
    const std::string one = kHeader;
    Hand("one.txt", one);
    DataFinders();
    EXPECT_EQ(ReadAll(Paths.DriveFileName), one);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 1);
}

}  // namespace
}  // namespace velt::test
