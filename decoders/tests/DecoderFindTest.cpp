// The recognition cascade as a table: one small head per test of the cascade, and the edge
// cases where a count, a line position or the order decides.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "decoders/DecoderFind.h"
#include "decoders/DecoderState.h"

using namespace velt;

namespace {

using Head = std::vector<std::string>;

// A head with the given lines at their numbers, empty lines between.
Head At(std::vector<std::pair<long, std::string>> lines) {
    Head h;
    for (auto& [n, text] : lines) {
        // Grows the head but never shrinks it, so the pairs may come in any order; resizing
        // without the test would cut off later lines already placed.
        if (static_cast<long>(h.size()) < n) h.resize(static_cast<std::size_t>(n));
        // The parameter is taken by value, so its texts can be moved out without touching the
        // caller's data.
        h[static_cast<std::size_t>(n - 1)] = std::move(text);
    }
    return h;
}

// For lines whose length decides, such as the 41 and 80 characters that part tests 5 and 6. The
// string constructor takes the count first, the reverse of this function's order.
std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// An aggregate filled by position, so a new member in the middle shifts the values of the rows
// below. The text in what is printed with a failure and is the only pointer to the row that
// failed.
struct Row {
    std::string what;
    Head head;
    int number;             // the test that takes the file, 0 for none
    std::string dataType;   // its data type
    // Rows give a name only where the name takes part in the choice, as for tests 54 to 56, whose
    // heads alone say very little. The names there are written in both lower and upper case.
    std::string fileName = "data.txt";
};

}  // namespace

// Runs the whole cascade on every row, not just the one test meant, so a row also fails when an
// earlier test takes its head. That is how the order is checked: a new test that is too generous
// shows up in the rows of the later ones. Test 44 has no hit here; its layout has a test of its
// own below.
TEST(DecoderFindTable, EveryTestTakesItsOwnHeadInCascadeOrder) {
    // Shared by two rows: as it stands it is taken by test 59, and with one more bar in front, 13
    // in all, by none.
    const std::string bars = "a|b|c|d|e|f|g|h|i|j|k|l|m 10:20:30";  // 12 bars, 2 colons
    const std::vector<Row> rows = {
        {"MeteoSwiss", {"MeteoSwiss station 06610", "Pressure hPa"}, 1, "MeteoSwiss"},
        {"Ogimet", {"###", "# Query made at 2020"}, 2, "Ogimet"},
        {"DRWP", At({{2, "PROFILE/S 1"}, {4, "PROFILER D"}, {8, "  ALT"}, {9, " GEOM"}}), 3, "DRWP"},
        {"AMP", At({{4, "Date&Time 2020"}, {5, "PRF 1"}}), 4, "AMP"},
        {"CASIC", {"WNDHOBS 1", "", "HOBS 2", Repeat('x', 41)}, 5, "CASIC"},
        {"BIRM", {"WNDROBS 1", "", "ROBS 2", Repeat('x', 80)}, 6, "BIRM"},
        {"Tephis", {"GEM,regional,model,2020"}, 7, "Tephis"},
        {"Mitsubishi", At({{10, "Time"}, {11, "HHMM"}, {12, "QC  flag"}}), 8, "Mitsubishi"},
        {"RemTech", At({{2, "BL# 1"}, {5, "SPU1"}, {8, "FE11"}}), 9, "RemTech"},
        {"Lockheed Martin temperature", {"Time Pressure Temperature Dew Point"}, 10, "Lockheed Martin"},
        {"Lockheed Martin wind", {"x", "Time Wind Speed Direction Height"}, 10, "Lockheed Martin"},
        {"Canadian", {"CYEG (UA) valid 12:00"}, 11, "Canadian"},
        {"TLP", {"Temp 12 UTC"}, 12, "TLP"},
        {"Iowa State University", {"station,validUTC,levelcode", "a,b,c,d,e,f,g,h,i,j,k"}, 13, "Iowa State University"},
        {"Sodar CSV", {"date,time,ws10"}, 14, "Sodar/ASC/CSV"},
        {"Halo", {"2500 m", "1.5 2.5"}, 15, "Halo-Wind-Profile"},
        {"NSHARP from BUFR", {"OBS BUFRUA LAT=1 LON=2", "PRESSURE"}, 16, "NSHARP2"},
        {"Sodar table", {"FROM TO", "", "COMPONENT ZENITH"}, 17, "Sodar/ASC/TBL"},
        {"LAP", {"CDF Type: 1 Program: x Version: 2"}, 18, "LAP"},
        {"SkyProbe", {"Date Time Speed(mph)"}, 19, "SkyProbe"},
        {"Decoder1", {"x", "Flight Information:", "Launch Date: 1"}, 20, "Decoder1"},
        {"Catalonia", {"Time AscRate Hgt/MSL Pressure Dewp  Dir Speed RH"}, 21, "Catalonia"},
        {"Meteomodem", {"Temps HumTemp"}, 22, "Meteomodem"},
        {"GTS1", At({{3, "GTS1"}, {6, "ZCZC SECOND"}}), 23, "GTS1"},
        {"BOM", {"[Header]", "aifstime=2020"}, 24, "BOM"},
        {"Meteociel", {"Altitude Pression Vent"}, 25, "Meteociel"},
        {"NUCAPS", {"OBS NUCAPS 1", "PRESSURE"}, 26, "NUCAPS"},
        {"ACARS", At({{7, " P_alt    mb  T"}}), 27, "ACARS"},
        {"NOAA READY", At({{2, "DATE/TIME: 1"}, {4, "PRESS HGT"}, {5, "HPA"}}), 28, "NOAAREADY"},
        {"IGRA", {"#" + Repeat('x', 30), "2" + Repeat(' ', 35)}, 29, "IGRA"},
        {"KMA", {"47090#aaaaaaaaaaaa#abc="}, 30, "KMA"},
        {"SkySonde text", {"NOAA/GMD SkySonde"}, 31, "SkySonde Txt"},
        {"SkySonde CSV", {"NOAA/GMD balloon flight"}, 32, "SkySonde CSV"},
        {"Pisharoty", {"; Date 1", "; Release 2"}, 33, "Pisharoty"},
        {"NEXRAD", {"SDUS34 KOUN", "", "NVWTLX"}, 34, "NEXRAD VWP"},
        {"PAOS", {"x", "LEV PRES  HGHT", "    mb     m  C"}, 35, "PAOS"},
        {"HD", {"   time[sec]  prs[hpa] lat[deg]"}, 36, "HD"},
        {"MAPS/RUC", {"x", "Pressure_Alt", " (ft)   (mb)"}, 37, "NOAA/NCEP MAPS/RUC"},
        {"ECMWF winds", {"ECMWF Deterministic", "", "", "PRES"}, 38, "ECMWF Winds"},
        {"InterMet", {"PHYSICAL VALUES", "LOCATION: x"}, 39, "InterMet"},
        {"InterMet2", {"xxxxxxxxxxxTime", Repeat('y', 13) + " s ", "---"}, 40, "InterMet2"},
        {"InterMet spot time", {"SPOT TIME VALUES", "======"}, 41, "IMET SpotTime"},
        {"InterMet HD", At({{1, "Station Name"}, {10, "Sonde 1"}}), 42, "IMET HD"},
        {"InterMet log", {Repeat('.', 15) + "F"}, 43, "InterMet"},
        {"InterMet SLW", {"iMet Radiosonde", "", "", "date [d-m-y]"}, 45, "InterMet_SLW"},
        {"GRAW", {"Groundstation Position Data:", "Longitude [deg]"}, 46, "GRAW"},
        {"GRAW table", {"Time [sec] P [h Pa] U [%]"}, 47, "GRAW_ProfileDataTable"},
        {"Komoline", {"SONDE TYPE", "SONDE ID."}, 48, "Komoline/KEPL"},
        {"Sippican RSTO", {"Flight ID: Date: Release Point: Sonde Serial Number Surface Data:"}, 49, "Sippican RSTO"},
        {"Sippican DGPS", {"Flight Identifier: Date: Radiosonde Type: Station Position Flight Segment:"}, 50, "Sippican DGPS"},
        {"ACTA", {Repeat('-', 42) + " Station=1"}, 51, "ACTA"},
        {"Lidar", {"wd(deg) ws(m/s) w(m/s)"}, 52, "Lidar"},
        {"Tower", {"Level #1", "Date,Time"}, 53, "Tower"},
        {"Leosphere XY", {"X-Wind"}, 54, "Leosphere/DBS_Winds_XY", "site_wls100s-48_wind_recon.csv"},
        {"Leosphere DS", {"Horizontal Wind"}, 55, "Leosphere/DBS_Winds_DS", "WLS100S-48_WIND_RECON.csv"},
        {"Leosphere radial", {"x"}, 56, "Leosphere/LOS/CSV_Winds", "wls100s-10_radial_wind_data.csv"},
        {"Leosphere", {"HeaderSize=10", "ID System=1", "ID Client=2"}, 57, "Leosphere"},
        {"Meisei RS-06", {"0.10", "0.20", "0.30"}, 58, "Meisei RS-06"},
        {"Meisei SNJ", {bars}, 59, "Meisei SNJ"},
        {"Meisei CSV", At({{7, "ObsTime SondeN FCnt"}}), 60, "Meisei CSV"},
        {"German", {"ZEIT DRUCK"}, 61, "German"},
        {"NCAR/4DWX", {"i,j= 1 lat,long= 2", "SFALT"}, 62, "NCAR/4DWX Virtual Sounding"},
        {"TASK/CLASS launch", {"Project ID: x", "Launch Site Type/Site ID: y", "Launch Location z"}, 63, "TASK"},
        {"TASK/CLASS release", {"Project ID: x", "Release Site Type/Site ID: y", "Release Location z"}, 63, "TASK"},
        {"AVAPS", {"AVAPS-T01 STA", "AVAPS-T01 COM"}, 64, "AVAPS"},
        {"PTU/Ozone", At({{30, "Press Alt Temp RH O3 Dir Spd"}}), 65, "PTU/Ozone"},
        {"Space shuttle", {"ALT  DIR   SPD  SHR  TEMP  ABHUM"}, 66, "SH4/NASA Space Shuttle"},
        {"NASA wind profiler", {"UTC Date,UTC Time,Altitude", "5/12/2016,1:20:30,100"}, 67, "NASA wind profiler"},
        {"ENSCI", {"EN-SCI", "Radiosonde", "Ozonesonde"}, 68, "ENSCI"},
        {"TwisterData", {"Text Sounding", "PRES\tHGHT"}, 69, "TwisterData"},
        {"CLIMAT TEMP", {"CLIMAT TEMP 1234"}, 70, "CLIMAT TEMP"},
        {"CLIMAT surface layer", {"S u r f a c e   l a y e r   C L I M A T", "ObsPoint 1"}, 71, "CLIMAT Sfc Lyr"},
        {"Scintec", {"#", "# file info", "#"}, 72, "Scintec"},
        {"SHARP", {" OAX", "LEVEL", "", "SFCLVL"}, 73, "SHARP"},
        {"NSHARP", {"%TITLE%", "", "%RAW%"}, 74, "NSHARP"},
        {"AWIPS", {"SNDTYPE=x", " PRESSURE"}, 75, "AWIPS"},

        // Edge cases: exact counts, line positions, order.
        {"MeteoSwiss with Pressure twice", {"MeteoSwiss", "Pressure", "Pressure"}, 0, ""},
        {"MeteoSwiss in lower case", {"meteoswiss", "Pressure"}, 0, ""},
        {"DRWP marker on line 11", At({{11, "PROFILE/S"}, {13, "PROFILER D"}, {17, "  ALT"}, {18, " GEOM"}}), 0, ""},
        {"WNDROBS with a 41-character line 4", {"WNDROBS", "", "ROBS", Repeat('x', 41)}, 5, "CASIC"},
        {"WNDROBS with a 76-character line 4", {"WNDROBS", "", "ROBS", Repeat('x', 76)}, 6, "BIRM"},
        {"WNDROBS with a 50-character line 4", {"WNDROBS", "", "ROBS", Repeat('x', 50)}, 0, ""},
        {"Lockheed line without Temperature", {"Time Pressure Dew Point"}, 0, ""},
        {"Lockheed wind line without Direction", {"Time Wind Speed Height"}, 0, ""},
        {"Canadian line with two colons", {"CYEG (UA) valid 12:00:00"}, 0, ""},
        {"Canadian keys beyond character 70", {Repeat('x', 70) + "(UA) valid 12:00"}, 0, ""},
        {"IGRA version 1 line of 36", {"#" + Repeat('x', 30), "1" + Repeat(' ', 35)}, 29, "IGRA"},
        {"IGRA data line of 40", {"#" + Repeat('x', 30), "1" + Repeat(' ', 39)}, 0, ""},
        {"SkySonde flight line taken by the text type", {"NOAA/GMD balloon flight SkySonde"}, 31, "SkySonde Txt"},
        {"[Header] with a trailing blank", {"[Header] ", "aifstime"}, 0, ""},
        {"MAPS/RUC pair on lines 11-12", At({{11, "Pressure_Alt"}, {12, " (ft)   (mb)"}}), 37, "NOAA/NCEP MAPS/RUC"},
        {"MAPS/RUC pair on lines 12-13", At({{12, "Pressure_Alt"}, {13, " (ft)   (mb)"}}), 0, ""},
        {"MAPS/RUC key on line 1", {"Pressure_Alt", " (ft)   (mb)"}, 0, ""},
        {"InterMet with PHYSICAL VALUES twice", {"PHYSICAL VALUES", "LOCATION:", "PHYSICAL VALUES"}, 0, ""},
        {"InterMet ozone without the person's name set", {"A. Person", "", "", "", "", "", "", "Radiosonde number"}, 0, ""},
        {"Leosphere with an azimuth line", {"HeaderSize=10", "ID System=1", "ID Client=2", "Azimuth Angle"}, 0, ""},
        {"Meisei SNJ with 13 bars", {"|" + bars}, 0, ""},
        {"ENSCI with Radiosonde before EN-SCI", {"Radiosonde", "EN-SCI", "Ozonesonde"}, 0, ""},
        {"ENSCI with EN-SCI twice", {"EN-SCI", "Radiosonde", "EN-SCI", "Ozonesonde"}, 68, "ENSCI"},
        {"TwisterData with blanks", {"Text Sounding", "PRES  HGHT"}, 0, ""},
        {"no test", {"just some text", "and more"}, 0, ""},
        {"empty file", {}, 0, ""},
    };
    const auto& table = FinderTable();
    // An assertion that ends the test, because the rows below index the table by test number. A
    // test added to the cascade changes this count and needs its own row.
    ASSERT_EQ(table.size(), 75u);
    // Entry k must carry number k + 1; the lookup of the data type by number - 1 further down
    // rests on this.
    for (std::size_t k = 0; k < table.size(); ++k) EXPECT_EQ(table[k].number, static_cast<int>(k + 1)) << "the table is out of order";
    for (const Row& r : rows) {
        const FinderMatch m = FindFormat(FileHeadView(r.head, r.fileName));
        // Goes on after a miss, so one run reports all the rows that a change in the cascade has
        // moved.
        EXPECT_EQ(m.number, r.number) << r.what;
        // With number 0 the index would wrap round to a huge value, and with a wrong number the
        // data type would only report the same miss twice.
        if (r.number > 0 && m.number == r.number) {
            EXPECT_EQ(table[static_cast<std::size_t>(m.number - 1)].dataType, r.dataType) << r.what;
        }
    }
}

// An InterMet ozonesonde file is known by its layout: the launch date and time lines, the
// "Radiosonde number" line (on lines 8 to 12) and the "Time," column header after it. A person's
// name set in the recogniser is one more mark the header must carry.
TEST(DecoderFindTable, InterMetOzonesondeFilesAreKnownByTheirLayout) {
    const Head layout = {"Ozonesonde flight by A. Person", "Station: Boulder", "Launch Date = 15/06/2012",
                         "Launch Time = 14:05:09", "", "", "", "Radiosonde number 12345",
                         "     Time,    Press,   Temp,     RH,     Alt,   Wind, Wind Dir,    O3 P,"};
    const auto without = [&](std::size_t line) {
        Head h = layout;
        h[line - 1] = "Pump flow 28.5 s/100 ml";
        return h;
    };
    Head later = layout;
    // Five empty lines go in before the launch date, so the number moves from 8 to 13, one past
    // the last line allowed. Date, time and column header move along and keep their order.
    later.insert(later.begin() + 2, {"", "", "", "", ""});  // the number on line 13
    Head earlier = layout;
    earlier.erase(earlier.begin() + 4, earlier.begin() + 6);  // the number on line 6
    struct Case {
        const char* what;
        Head head;
        // Goes into the recogniser's state, not into the head; empty means that no name is asked
        // for.
        std::string person;
        int number;
    };
    const std::vector<Case> cases = {
        {"the layout, no name set", layout, "", 44},
        {"the layout with the name set", layout, "A. Person", 44},
        {"the layout crediting someone else", layout, "B. Other", 0},
        {"no launch date", without(3), "", 0},
        {"no launch time", without(4), "", 0},
        {"no column header", without(9), "", 0},
        {"the number on line 13", later, "", 0},
        {"the number on line 6", earlier, "", 0},
        {"the name and the number alone", {"Data: A. Person", "", "", "", "", "", "", "Radiosonde number 5"}, "A. Person", 0},
    };
    for (const Case& c : cases) {
        // Recogniser is shared by the whole program, so each case starts from its defaults and
        // sets only the name; otherwise state from the case before could decide the result.
        Recogniser = {};
        Recogniser.OzonePersonName = c.person;
        EXPECT_EQ(FindFormat(FileHeadView(c.head, "o3.txt")).number, c.number) << c.what;
    }
    // Leaves the defaults behind, so that the name from the last case does not reach tests that
    // run later in the same process.
    Recogniser = {};
}

// Each head is a variation on a row of the big table. The two SkySonde keys are taken by 31 when
// they share a line, and here they do not. The SPOT TIME pair gives 41 once and nothing when
// doubled. The three wind keys give 52 on one line, but here "wd(" comes a line later and the
// count starts again from it. The last head still gives 27 although its first line has one blank
// too few, because the second line is enough. The file name "a" keeps the tests on names out of
// it.
TEST(DecoderFindTable, LoopKindsCountAsTheirNotesSay) {
    // Per pass: keys on different lines do not add up.
    EXPECT_EQ(FindFormat(FileHeadView({"NOAA/GMD", "SkySonde"}, "a")).number, 0);
    // Accumulated: a key met on one line too many makes the total miss.
    EXPECT_EQ(FindFormat(FileHeadView({"SPOT TIME VALUES", "======", "SPOT TIME VALUES", "======"}, "a")).number, 0);
    // A check that sets the counter drops what was counted before it.
    EXPECT_EQ(FindFormat(FileHeadView({"ws( w(", "wd("}, "a")).number, 0);
    // ACARS: the counter is set, never reset between lines.
    EXPECT_EQ(FindFormat(FileHeadView({" P_alt   mb", " P_alt    mb"}, "a")).number, 27);
}
