// The PAOS and MeteoSwiss decoders on small listings written from their column layouts: the
// header rules, the level rules (repeated and missing levels, winds, elevation) and the
// date-time texts.

#include <gtest/gtest.h>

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

class ListingDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        WriteStationList(dir);
        InstallRawFinders();
        InstallNationalDecoders();
    }
};

// ---- PAOS ------------------------------------------------------------------------------------

std::string Num(const char* format, double v) {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// A PAOS level line: pressure in 5-8, height ending at 15, temperature in 16-20, dew point in
// 22-26 (blank: missing), direction in 43-45 (blank: no wind), speed in 47-49.
std::string PaosLevel(const std::string& lead, double p, double h, double t, const char* td, const char* dir, int spd) {
    return Columns({{1, lead},
                    {5, Num("%4.0f", p)},
                    {10, Num("%6.0f", h)},
                    {16, Num("%5.1f", t)},
                    {22, td},
                    {43, dir},
                    {47, Num("%3.0f", spd)}});
}

std::vector<std::string> PaosHeader(const std::string& date) {
    return {"PAOS sounding listing", "Date: " + date, "Station: Miramar test site  ", "WMO Index: 72293",
            Columns({{1, "Latitude:"}, {11, "  32.85"}}), Columns({{1, "Longitude:"}, {11, "-117.11"}}),
            "LEV PRES  HGHT  TEMP  DEWP", "    mb     m     C     C"};
}

TEST_F(ListingDecodersTest, PaosLevelsWindsAndHeader) {
    std::vector<std::string> lines = PaosHeader("1200Z 01 Dec 18");
    const std::vector<std::string> data = {
        PaosLevel("SFC ", 1000, 0, 15, " 10.0", "180", 5),   // at sea level: no wind
        PaosLevel("  1 ", 925, 760, 10, "     ", "200", 10),  // no dew point: missing, not its neighbours' mean
        PaosLevel("  2 ", 850, 1500, 5, "  0.0", "  0", 15),  // calm direction stored as 360
        PaosLevel("  3 ", 850, 1510, 5, " -1.0", "210", 16),  // repeated: withdrawn with its wind
        PaosLevel("  4 ", 9999, 2000, 0, " -5.0", "220", 20), // no pressure: a wind only
        "  Press return to continue",
        PaosLevel("  5 ", 700, 3000, -5, "     ", "230", 25),  // two missing dew points stay missing
        PaosLevel("  6 ", 600, 4200, -12, "     ", "   ", 0),
        PaosLevel("  7 ", 500, 5500, -20, "-30.0", "240", 30),
        "",
        PaosLevel("  8 ", 400, 7000, -30, "-40.0", "250", 35),
    };
    lines.insert(lines.end(), data.begin(), data.end());
    Hand("paos.txt", Join(lines));
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "PAOS");
    EXPECT_EQ(Snd.VELTINFO, "Miramar test site -72293 - 1200Z 01 Dec 18");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-12-01 12:00:00");
    EXPECT_EQ(Snd.WMO_s, "72293");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 32.85);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 117.11);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_FLOAT_EQ(Snd.ElevM, 0);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    // Not every wind came with its level: the writers write the merged levels, not line by line.
    EXPECT_EQ(Snd.CSVLevelSource, 1);

    struct Level {
        float p, t, td;
    };
    const Level want[] = {{1000, 15, 10}, {925, 10, kMissingDewPoint}, {850, 5, 0}, {700, -5, kMissingDewPoint}, {600, -12, kMissingDewPoint},
                          {500, -20, -30}};
    ASSERT_EQ(Snd.PresLvl, 6);
    for (long k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(Snd.PRS(k), want[k - 1].p);
        EXPECT_FLOAT_EQ(Snd.TMP(k), want[k - 1].t);
        EXPECT_FLOAT_EQ(Snd.DPT(k), want[k - 1].td);
    }
    struct Wind {
        double h;
        int dir;
        float spd;
    };
    const Wind winds[] = {{760, 200, 10}, {1500, 360, 15}, {2000, 220, 20}, {3000, 230, 25}, {5500, 240, 30}};
    ASSERT_EQ(Snd.WindLvl, 5);
    for (long k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Snd.HGT(k), winds[k - 1].h);
        EXPECT_EQ(Snd.DIR(k), winds[k - 1].dir);
        EXPECT_FLOAT_EQ(Snd.SPD(k), winds[k - 1].spd);
    }
    EXPECT_EQ(Snd.PresLvlX, 0);  // the winds are not the pressure levels' own
}

TEST_F(ListingDecodersTest, PaosWithoutWmoLineAndWithCommonLevels) {
    // The "Latitude" line and the one after it give the position; a date in the other form
    // gives no date-time; every level has its wind, so the winds are the levels' own.
    const std::vector<std::string> lines = {
        "Date: 2018-12-01 12:00",
        "Station: Harbour",
        Columns({{1, "Latitude:"}, {11, " -33.50"}}),
        Columns({{1, "Longitude:"}, {11, " 151.20"}}),
        "LEV PRES  HGHT  TEMP  DEWP",
        "    mb     m     C     C",
        PaosLevel("SFC ", 1010, 6, 20, " 15.0", "100", 4),
        PaosLevel("  1 ", 900, 1000, 12, "  8.0", "120", 9),
        "TRP the tropopause follows",
        PaosLevel("  2 ", 800, 2000, 4, "  1.0", "130", 12),
    };
    Hand("paos.txt", Join(lines));
    DataFinders();
    EXPECT_DOUBLE_EQ(Snd.LatDM, 33.5);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 151.2);
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_EQ(Snd.WMO_s, "");
    EXPECT_EQ(Snd.VELTINFO, "Harbour 2018-12-01 12:00");
    EXPECT_EQ(Snd.SoundingDTG2, "");
    EXPECT_FLOAT_EQ(Snd.ElevM, 6);
    ASSERT_EQ(Snd.PresLvl, 2);  // the "TRP" line ends the data
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.HGT(2), 994);
    ASSERT_EQ(Snd.PresLvlX, 2);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(2), 900);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(2), 120);
}

TEST_F(ListingDecodersTest, PaosWithoutDataOrWithAMissingPositionLine) {
    // No "SFC " line: nothing decoded, nothing finished.
    Hand("paos.txt", Join({"Date: 1200Z 01 Dec 18", "Station: X", "LEV PRES  HGHT", "    mb     m ", "  1  900"}));
    DataFinders();
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 1);

    // A "WMO" line at the end of the file: the position lines are missing.
    Hand("paos.txt", Join({"x", "LEV PRES  HGHT", "    mb     m ", "WMO Index: 72293", "Latitude:  32.85"}));
    try {
        LoadPAOS();
        FAIL() << "the missing longitude line is not reported";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::InputPastEnd);
    }
}

// ---- MeteoSwiss ------------------------------------------------------------------------------

// A MeteoSwiss level line: pressure in 2-6, height in 10-14, temperature in 18-22, dew point in
// 25-30, direction in 35-37, speed in 43-45.
std::string SwissLevel(double p, double h, double t, double td, int dir, int spd) {
    return Columns({{2, Num("%5.1f", p)},
                    {10, Num("%5.0f", h)},
                    {18, Num("%5.1f", t)},
                    {25, Num("%6.1f", td)},
                    {35, Num("%3.0f", dir)},
                    {43, Num("%3.0f", spd)}});
}

std::vector<std::string> Swiss(const std::string& station, const std::vector<std::string>& levels) {
    std::vector<std::string> lines = {"MeteoSwiss aerological station " + station, "Sounding - 01.12.2018  12Z",
                                      "  Pressure  Height  Temp  Dewp  Dir  Speed", std::string(44, '-')};
    lines.insert(lines.end(), levels.begin(), levels.end());
    return lines;
}

TEST_F(ListingDecodersTest, MeteoSwissLevelsWindsAndHeader) {
    const std::vector<std::string> levels = {
        SwissLevel(966, 491, 5, 2, 999, 0),               // no wind: its height is the base all the same
        SwissLevel(950, 630, 9999.9, 9999.9, 200, 10),    // no temperature: the wind stays
        SwissLevel(940, 720, 3, 9999.9, 0, 12),           // no dew point; calm stored as 360
        SwissLevel(940, 725, 2, 1, 220, 13),              // same pressure: no second level
        SwissLevel(900, 725, 0, -1, 230, 15),             // same height: no second wind
        SwissLevel(850, 1550, -3, -8, 240, 20),
        "",                                               // the end of the data
        SwissLevel(800, 2000, -6, -9, 250, 25),
    };
    Hand("swiss.txt", Join(Swiss("Payerne (6610 ) Payerne VD", levels)));
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "MeteoSwiss");
    EXPECT_EQ(Snd.WMO_s, "06610");
    EXPECT_EQ(Snd.VELTINFO, "Payerne VD,  Sounding - 01.12.2018  12Z");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-12-01 12:00:00");
    EXPECT_FLOAT_EQ(Snd.ElevM, 491);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    const float p[] = {966, 940, 900, 850};
    ASSERT_EQ(Snd.PresLvl, 4);
    for (long k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(Snd.PRS(k), p[k - 1]) << k;
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    struct Wind {
        double h;
        int dir;
    };
    const Wind winds[] = {{139, 200}, {229, 360}, {234, 220}, {1059, 240}};
    ASSERT_EQ(Snd.WindLvl, 4);
    for (long k = 1; k <= 4; ++k) {
        EXPECT_EQ(Snd.HGT(k), winds[k - 1].h) << k;
        EXPECT_EQ(Snd.DIR(k), winds[k - 1].dir) << k;
    }
}

TEST_F(ListingDecodersTest, MeteoSwissListedStationAndFilesWithoutData) {
    // A listed station keeps its own elevation; the heights stay above the first wind level.
    Hand("swiss.txt", Join(Swiss("Norman (72357) Norman OK", {SwissLevel(966, 400, 5, 2, 180, 5), SwissLevel(850, 1500, 0, -5, 200, 10)})));
    DataFinders();
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.StationID, "OUN");
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.HGT(2), 1100);

    // No "----------" line: no level, the caller's information line stays.
    ClearData();
    Snd.VELTINFO = "as listed";
    Hand("swiss.txt", Join({"MeteoSwiss (06610) Payerne", "Pressure", SwissLevel(966, 400, 5, 2, 180, 5)}));
    DataFinders();
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "as listed");
    EXPECT_EQ(Snd.CSVLevelSource, 1);

    // A station number that is no number reaches the load's error handling.
    Hand("swiss.txt", Join(Swiss("Payerne (06x10) Payerne", {SwissLevel(966, 400, 5, 2, 180, 5)})));
    try {
        LoadMeteoSwiss();
        FAIL() << "the station number is not checked";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::TypeMismatch);
    }
}

}  // namespace
}  // namespace velt::test
