// The fixed-column readers on a field left blank: a small file of each layout, opened as File >
// Open opens it, then opened again with one field of one of its level lines blanked. A blank
// field is no value: the line loses what that field carried (its pressure level, its dew point,
// its wind) and nothing of it turns up as a 0 the file never gave.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/ModelDecoders.h"
#include "decoders/NationalDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/SondeFileDecoders.h"
#include "decoders/VaisalaDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

std::string Num(const char* format, double v) {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}
std::string Right(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// One field of a layout's line, and what blanking it takes from the sounding: the change of the
// pressure-level count, of the wind levels and of the winds given by pressure; with `dew` the
// line's pressure level keeps its place with its dew point missing.
struct Field {
    const char* name;
    long start, count;
    int pressureLevels, windLevels, pressureWinds;
    bool dew = false;
};

// A file of one layout, the line whose fields are blanked (0-based) and that line's pressure.
struct Layout {
    std::string name, fileName;
    std::vector<std::string> lines;
    long line;
    float pressure;
    std::vector<Field> fields;
};

// ---- The layouts -----------------------------------------------------------------------------

// Pressure 5-8, height 10-15, temperature 16-20, dew point 22-26, direction 43-45, speed 47-49.
std::string PaosLevel(const std::string& lead, double p, double h, double t, double td, int dir, int spd) {
    return Columns({{1, lead},
                    {5, Num("%4.0f", p)},
                    {10, Num("%6.0f", h)},
                    {16, Num("%5.1f", t)},
                    {22, Num("%5.1f", td)},
                    {43, Num("%3.0f", dir)},
                    {47, Num("%3.0f", spd)}});
}

Layout Paos() {
    return {"PAOS",
            "paos.txt",
            {"PAOS sounding listing", "Date: 1200Z 01 Dec 18", "Station: Miramar test site  ", "WMO Index: 72293",
             Columns({{1, "Latitude:"}, {11, "  32.85"}}), Columns({{1, "Longitude:"}, {11, "-117.11"}}),
             "LEV PRES  HGHT  TEMP  DEWP", "    mb     m     C     C", PaosLevel("SFC ", 1000, 100, 15, 10, 180, 5),
             PaosLevel("  1 ", 925, 760, 10, 5, 200, 10), PaosLevel("  2 ", 850, 1500, 5, 0, 210, 15),
             PaosLevel("  3 ", 700, 3000, -5, -10, 230, 25)},
            10,
            850,
            {{"pressure", 5, 4, -1, 0, -4},
             {"temperature", 16, 5, -1, 0, -4},
             {"temperature and dew point", 16, 11, -1, 0, -4},
             {"speed", 47, 3, 0, -1, -4}}};
}

// Pressure 2-6, height 10-14, temperature 18-22, dew point 25-30, direction 35-37, speed 43-45.
std::string SwissLevel(double p, double h, double t, double td, int dir, int spd) {
    return Columns({{2, Num("%5.1f", p)},
                    {10, Num("%5.0f", h)},
                    {18, Num("%5.1f", t)},
                    {25, Num("%6.1f", td)},
                    {35, Num("%3.0f", dir)},
                    {43, Num("%3.0f", spd)}});
}

Layout MeteoSwiss() {
    return {"MeteoSwiss",
            "swiss.txt",
            {"MeteoSwiss aerological station Payerne (6610 ) Payerne VD", "Sounding - 01.12.2018  12Z",
             "  Pressure  Height  Temp  Dewp  Dir  Speed", std::string(44, '-'), SwissLevel(950, 630, 9, 5, 200, 10),
             SwissLevel(900, 1000, 5, 1, 230, 15), SwissLevel(850, 1550, -3, -8, 240, 20)},
            5,
            900,
            {{"pressure", 2, 5, -1, 0, 0},
             {"temperature", 18, 5, -1, 0, 0},
             {"dew point", 25, 6, 0, 0, 0, true},
             {"direction", 35, 3, 0, -1, 0},
             {"speed", 43, 3, 0, -1, 0},
             {"height", 10, 5, 0, -1, 0}}};
}

// Station 72357 at 357 m; pressure 56-61, height 65-70, temperature 74-78, depression 88-91,
// speed 94-98 (m/s), direction 101-103.
std::string NcdcRecord(const std::string& p, const std::string& h, const std::string& t, const std::string& dpd,
                       const std::string& spd, const std::string& dir) {
    return Columns({{1, "72357"}, {9, "35.18"}, {14, "N"}, {17, " 97.44"}, {23, "W"}, {24, "   357"}, {32, "1999  01 15 12"},
                    {56, Right(p, 6)}, {65, Right(h, 6)}, {74, Right(t, 5)}, {88, Right(dpd, 4)}, {94, Right(spd, 5)},
                    {101, Right(dir, 3)}});
}

Layout Ncdc() {
    return {"NCDC UA Standard",
            "ncdc.txt",
            {"   WMO     LAT     LON   ELEV     DATE   TIME            PRESS   HEIGHT   TEMP          DPD   SPD   DIR",
             "NUMBER     DEG     DEG    (M)   YYYY  MM DD HH             (MB)      (M)   (C)          (C) (M/S) (DEG)",
             NcdcRecord("970.0", "357", "20.0", "2.0", "3.0", "180"), NcdcRecord("850.0", "1500", "12.4", "3.2", "10.0", "270"),
             NcdcRecord("700.0", "3000", "2.0", "5.0", "7.0", "250")},
            3,
            850,
            {{"temperature", 74, 5, -1, 0, 0},
             {"depression", 88, 4, 0, 0, 0, true},
             {"speed", 94, 5, 0, -1, 0},
             {"direction", 101, 3, 0, -1, 0},
             {"height", 65, 6, 0, -1, 0}}};
}

// Records of 36 characters: pressure (tenths of mb) 6-10, height 11-16, temperature (tenths)
// 17-20, humidity 21-23, direction 24-26, speed (m/s) 27-29.
std::string Cards6200(const char* p, const char* h, const char* t, const char* rh, const char* dir, const char* spd) {
    char r[64];
    std::snprintf(r, sizeof r, "00001%5s%6s%4s%3s%3s%3s0000000", p, h, t, rh, dir, spd);
    return r;
}

Layout Cards6200() {
    return {"CARDS 6200",
            "one.c62",
            {"01 722933285N11712W2023063012003", Cards6200("10130", "000137", "0150", "050", "000", "010"),
             Cards6200("09500", "000600", "0120", "060", "200", "005"), Cards6200("09000", "001000", "0100", "050", "220", "007")},
            2,
            950,
            {{"pressure", 6, 5, -1, 1, -1},
             {"temperature", 17, 4, -1, 0, -1},
             {"humidity", 21, 3, 0, 0, 0, true}}};
}

// A header of 108 characters, then records of 56: pressure (Pa) 7-12, height 13-19, temperature
// (tenths) 20-24, depression 29-31, direction 32-34, speed (tenths of m/s) 35-38.
std::string Cards6300(const char* p, const char* h, const char* t, const char* dep, const char* dir, const char* spd) {
    char r[80];
    std::snprintf(r, sizeof r, "000001%6s%7s%5s0000%3s%3s%4s%18s", p, h, t, dep, dir, spd, "");
    return r;
}

Layout Cards6300() {
    char header[128];
    std::snprintf(header, sizeof header, "#722930ABCDEFGHI3285000N11712000W0137020230630%02d%57s%03d", 12, "", 3);
    return {"CARDS 6300",
            "one.c63",
            {header, Cards6300("101300", "0000137", "+0150", "020", "000", "0100"),
             Cards6300("095000", "0000600", "+0120", "030", "200", "0050"),
             Cards6300("090000", "0001000", "+0100", "040", "220", "0070")},
            2,
            950,
            {{"pressure", 7, 6, -1, 1, -1},
             {"temperature", 20, 5, -1, 0, -1},
             {"depression", 29, 3, 0, 0, 0, true}}};
}

// Temperature 9-14, dew point 16-21, pressure 26-32, height 41-46, direction 63-65, speed 68-71.
std::string PhysicalLine(const char* time, double t, double td, double p, double h, int dir, int spd) {
    return Columns({{1, time}, {9, Num("%6.1f", t)}, {16, Num("%6.1f", td)}, {26, Num("%7.1f", p)}, {41, Num("%6.0f", h)},
                    {63, Num("%3.0f", dir)}, {68, Num("%4.0f", spd)}});
}

Layout InterMet() {
    return {"InterMet physical values",
            "imet.txt",
            {"PHYSICAL VALUES        15/06/2012 14:05:09 GMT", "LOCATION: 39.12 N  104.51 W", "STATION No.: 72469",
             "STATION NAME: DENVER", "", "Time   Temp  DewP.   Press       Height               Dir  Speed",
             "mm:ss   degC  degC     hPa            m               deg    kt",
             "------------------------------------------------------------------------",
             PhysicalLine("00:00", 20.5, 5, 836, 1612, 0, 5), PhysicalLine("00:10", 19.8, 4.5, 830, 1680, 90, 8),
             PhysicalLine("00:20", 19.2, 4, 825, 1750, 100, 10), "End of report"},
            9,
            830,
            {{"pressure", 26, 7, -1, -1, 0},
             {"temperature", 9, 6, -1, 0, 0},
             {"dew point", 16, 6, 0, 0, 0, true},
             {"direction", 63, 3, 0, -1, 0},
             {"speed", 68, 4, 0, -1, 0}}};
}

// The "SPOT TIME VALUES" table without positions: pressure 10-16, temperature 25-31, humidity
// 41-46, height 56-62, speed 71-75 (m/s), direction 88-90.
std::string SpotLine(double p, double t, double rh, double h, double spd, int dir) {
    return Columns({{1, "  0:00"}, {10, Num("%7.1f", p)}, {25, Num("%7.1f", t)}, {41, Num("%6.1f", rh)}, {56, Num("%7.0f", h)},
                    {71, Num("%5.1f", spd)}, {88, Num("%3.0f", dir)}});
}

Layout SpotTime() {
    return {"InterMet spot time values",
            "spot.txt",
            {"SPOT TIME VALUES", "================", "DATA FOR SOUNDING \"DENVER TEST\"", "Launched: 6/5/2012 3:04:05 PM",
             "Station Name: ABCD", "WMO Num: 72469", "Latitude: 39 07' 12\" N   Longitude: 104 30' 36\" W",
             "Altitude: 1612 m",
             "Time      Pres          Temp            RelHum         Height         Speed            Dir",
             "min        hPa          C               %              m              m/s              deg",
             std::string(90, '-'), SpotLine(836, 20, 50, 1612, 5, 10), SpotLine(830, 19.5, 55, 1680, 6, 90),
             SpotLine(820, 18.5, 65, 1800, 8, 110)},
            12,
            830,
            {{"pressure", 10, 7, -1, -1, -1},
             {"humidity", 41, 6, 0, 0, 0, true},
             {"speed", 71, 5, 0, -1, -3},
             {"direction", 88, 3, 0, -1, -3}}};
}

Layout Rts() {
    const std::vector<std::string> lines = SplitLines(ReadAll(Fixture("radiosonde/sippican_rtso.txt")));
    // Line 13: 700 mb, 5.0 deg C.
    return {"Sippican RTSO", "rtso.txt", lines, 12, 700,
            {{"pressure", 9, 6, -1, -1, 0}, {"temperature", 16, 5, -1, -1, 0}}};
}

// The fixtures of the research tables, each blanked on one of its level lines.
Layout Class() {
    // Line 24: 930 mb, 14.0 / 4.0 deg C, 8 m/s from 240 deg at 700 m.
    return {"CLASS", "class.txt", SplitLines(ReadAll(Fixture("radiosonde/class.txt"))), 23, 930,
            {{"pressure", 8, 6, -1, -1, 0},
             {"temperature", 15, 5, -1, -1, 0},
             {"dew point", 21, 5, 0, 0, 0, true},
             {"speed", 47, 5, 0, -1, 0},
             {"direction", 53, 5, 0, -1, 0},
             {"altitude", 94, 7, 0, -1, 1}}};
}

Layout Task() {
    // Line 11: 980 mb, 18.0 deg C, 6 m/s from the north at 1660 m; its first "." in column 5,
    // so its columns stand one to the right of the layout's. (Its GPS position is found by
    // counting the line's decimal points, so a line whose direction or speed is blank is no
    // table line at all.)
    return {"TASK", "task.txt", SplitLines(ReadAll(Fixture("radiosonde/task.txt"))), 10, 980,
            {{"pressure", 8, 7, -1, -1, 0}, {"temperature", 16, 5, -1, -1, 0}, {"altitude", 68, 7, 0, -1, 1}}};
}

Layout Shuttle() {
    // Line 7: 998.00 mb, 18.0 / 14.0 deg C, 15 kt from the north at 500 ft.
    return {"NASA Space Shuttle", "shuttle.txt", SplitLines(ReadAll(Fixture("radiosonde/nasa_shuttle.txt"))), 6, 998,
            {{"temperature", 23, 5, -1, 0, 0},
             {"dew point", 29, 5, 0, 0, 0, true},
             {"pressure", 35, 7, -1, 0, 0},
             {"direction", 8, 3, 0, -1, 0}}};
}

// A grid-point data line: six blanks, then from the type digit pressure (tenths) 2-8, height
// 10-15, temperature 18-22 and dew point 25-29 (tenths), direction 32-36, speed 39-43.
std::string GridLine(int type, long p, long h, long t, long d, long dir, long spd) {
    return "      " + Columns({{1, std::to_string(type)}, {2, Right(std::to_string(p), 7)}, {10, Right(std::to_string(h), 6)},
                                {18, Right(std::to_string(t), 5)}, {25, Right(std::to_string(d), 5)},
                                {32, Right(std::to_string(dir), 5)}, {39, Right(std::to_string(spd), 5)}});
}

Layout Ruc() {
    return {"RUC grid point",
            "ruc.txt",
            {"RUC 3 h forecast valid for grid point 3.2 nm / 10 deg from DEN:", "RUC         12     30      JUN    2023",
             "   CAPE      0    CIN      0  Helic  99999     PW     10",
             "      " + Columns({{1, "1"}, {4, "23062"}, {9, "72469"}, {16, " 39.77"}, {24, "104.87"}, {32, " 1611"}, {38, "99999"}}),
             "      " + Columns({{1, "2"}, {4, "99999"}, {25, "    7"}}), "      " + Columns({{1, "3"}, {42, "kt"}}),
             GridLine(9, 8350, 1611, 200, 100, 230, 4), GridLine(4, 8000, 1941, -57, -137, 240, 9),
             GridLine(4, 7000, 3100, -100, -150, 250, 30)},
            7,
            800,
            // The type digit stands in column 7 of the file's line.
            {{"temperature", 24, 5, -1, 1, -1}, {"dew point", 31, 5, 0, 0, 0, true}}};
}

// Altitude 1-6 (ft), pressure 7-13, direction 17-19, speed 20-23, temperature 30-35, dew point
// 36-41.
std::string AltitudeRow(const char* alt, const char* p, const char* dir, const char* spd, const char* t, const char* d) {
    return Columns({{1, Right(alt, 6)}, {7, Right(p, 7)}, {17, Right(dir, 3)}, {20, Right(spd, 4)}, {30, Right(t, 6)}, {36, Right(d, 6)}});
}

Layout PressureAltitude() {
    return {"Pressure_Alt table",
            "alt.txt",
            {"NOAA/NCEP model sounding", "   Alt Pressure_Alt  Wind       Temp   Dewpt", "  (ft)   (mb)   (deg) (kt)     (C)    (C)",
             "------", AltitudeRow("1148", "965.0", "150", "23", "27.8", "23.8"),
             AltitudeRow("2600", "925.0", "160", "12", "24.0", "20.0"), AltitudeRow("4800", "850.0", "180", "50", "21.0", "14.0")},
            5,
            925,
            {{"temperature", 30, 6, -1, 0, 0},
             {"dew point", 36, 6, 0, 0, 0, true},
             {"altitude", 1, 6, 0, -1, 0},
             {"direction", 17, 3, 0, -1, 0},
             {"speed", 20, 4, 0, -1, 0}}};
}

// The 62-character text listing: each field right-aligned to end at its column (height 16,
// pressure 25, temperature 34, humidity 43, direction 52, speed 61); the humidity is read from
// columns 41-43.
std::string TextLine(const char* h, const char* p, const char* t, const char* rh, const char* dir, const char* spd) {
    std::string line(62, ' ');
    for (const auto& [end, text] : std::vector<std::pair<std::size_t, std::string>>{
             {16, h}, {25, p}, {34, t}, {43, rh}, {52, dir}, {61, spd}})
        line.replace(end - text.size(), text.size(), text);
    return line;
}

Layout VaisalaText() {
    return {"Vaisala text listing",
            "text.txt",
            {TextLine("300", "1013.2", "15.0", "50", "0", "5.144"), TextLine("400", "1000.0", "14.0", "60", "10", "5.0"),
             TextLine("600", "970.0", "11.0", "40", "30", "7.0")},
            1,
            1000,
            {{"humidity", 41, 3, 0, 0, 0, true}}};
}

class BlankFieldsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        WriteStationList(dir);
        InstallRawFinders();
        InstallNationalDecoders();
        InstallArchiveDecoders();
        InstallServiceDecoders();
        InstallResearchDecoders();
        InstallRadiosondeDecoders();
        InstallSondeFileDecoders();
        InstallModelDecoders();
        InstallVaisalaDecoders();
    }
    struct Counts {
        long pressureLevels, windLevels, pressureWinds;
    };
    // File > Open of the lines; a box the open shows gets its default answer.
    Counts Open(const std::string& name, const std::vector<std::string>& lines) {
        platform::ScriptedPrompts answers(false);
        platform::ScopedPrompts scope(answers);
        Snd = {};
        Index = {};
        answers.answerFiles({dir.write(name, Join(lines))});
        VeltLoad();
        EXPECT_FALSE(Paths.DataFileName.empty()) << name;
        return {Snd.PresLvl, Snd.WindLvl, Snd.PresLvlX};
    }
};

TEST_F(BlankFieldsTest, ABlankFieldGivesNoValue) {
    for (const Layout& l : {Paos(), MeteoSwiss(), Ncdc(), Cards6200(), Cards6300(), InterMet(), SpotTime(), Rts(), Class(), Task(),
                            Shuttle(), Ruc(), PressureAltitude(), VaisalaText()}) {
        SCOPED_TRACE(l.name);
        const Counts whole = Open(l.fileName, l.lines);
        long at = 0;
        for (long k = 1; k <= Snd.PresLvl && at == 0; ++k)
            if (Snd.PRS(k) == l.pressure) at = k;
        ASSERT_GT(at, 0) << "the line's own pressure level, before any field is blanked";
        const bool dew = Snd.DPT(at) != kMissingDewPoint;
        for (const Field& f : l.fields) {
            SCOPED_TRACE(f.name);
            std::vector<std::string> lines = l.lines;
            std::string& line = lines[static_cast<std::size_t>(l.line)];
            const std::string field = vb::Mid(line, f.start, f.count);
            ASSERT_FALSE(vb::Trim(field).empty()) << "the field holds a value in the whole file";
            line.replace(static_cast<std::size_t>(f.start - 1), field.size(), std::string(field.size(), ' '));
            const Counts c = Open(l.fileName, lines);
            EXPECT_EQ(c.pressureLevels - whole.pressureLevels, f.pressureLevels);
            EXPECT_EQ(c.windLevels - whole.windLevels, f.windLevels);
            EXPECT_EQ(c.pressureWinds - whole.pressureWinds, f.pressureWinds);
            long there = 0;
            for (long k = 1; k <= Snd.PresLvl; ++k) {
                EXPECT_GT(Snd.PRS(k), 0) << "a level at 0 mb";
                if (Snd.PRS(k) == l.pressure) there = k;
            }
            if (f.pressureLevels < 0) {
                EXPECT_EQ(there, 0) << "the line still gives a pressure level";
            } else {
                ASSERT_GT(there, 0);
                if (f.dew) {
                    EXPECT_TRUE(dew) << "the line's dew point, before it is blanked";
                }
                EXPECT_EQ(Snd.DPT(there) != kMissingDewPoint, dew && !f.dew);
            }
        }
    }
}

// A listing whose lines each give both levels has its winds laid on its pressure levels; when a
// line gives its wind only and another its pressure level only, the counts agree by chance and
// the winds stay winds by height.
TEST_F(BlankFieldsTest, AWindWithoutItsTemperatureIsNotLaidOnAnotherLinesLevel) {
    Layout l = Paos();
    Open(l.fileName, l.lines);
    ASSERT_EQ(Snd.PresLvl, 4);
    ASSERT_EQ(Snd.PresLvlX, 4);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(3), 850);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(3), 210);
    // The surface at sea level (no wind there) and 850 hPa without its temperature.
    l.lines[8] = PaosLevel("SFC ", 1000, 0, 15, 10, 180, 5);
    l.lines[10].replace(15, 5, std::string(5, ' '));
    Open(l.fileName, l.lines);
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.PresLvlX, 0);
    EXPECT_EQ(Snd.HGT(2), 1500);
    EXPECT_EQ(Snd.DIR(2), 210);
}

}  // namespace
}  // namespace velt::test
