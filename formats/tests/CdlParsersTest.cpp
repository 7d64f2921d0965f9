// The parsers of the header dump: dimensions and kinds, coordinate lists, times, and the
// variables and units the matcher finds, on dump texts written as ncdump writes them.
#include <gtest/gtest.h>

#include "core/DateTexts.h"
#include "formats/CdlParsers.h"
#include "formats/DumpText.h"
#include "formats/NetCdfAwips.h"
#include "formats/SigmaSpace.h"
#include "formats/tests/NetCdfTestSupport.h"

namespace velt {
namespace {

using test::NetCdfTest;

// `rest` lands directly below "variables:", so it can hold declarations and global attributes. The
// closing brace comes after it, and a test that needs a data section appends it behind the
// returned text.
std::string Header(const std::string& dimensions, const std::string& rest = "") {
    return "netcdf test {\ndimensions:\n" + dimensions + "variables:\n" + rest + "}\n";
}

using HeaderParser = NetCdfTest;

// The kinds of file the header decides, one after the other in one run: nothing of one read
// carries over into the next.
TEST_F(HeaderParser, CountsAndKindsOfTheHeader) {
    // Flags are -1 when set and 0 when not. The boxes are listed in the order they must appear,
    // and their number also decides how many answers are queued.
    struct Case {
        const char* what;
        std::string dump;
        int16_t times, levels, lats, lons;
        int16_t single, recNum, series;
        int16_t recStatus;  // CDFRecNum after the parse
        std::vector<std::string> boxes;
    };
    const std::string timeSeries = Header("\ttime = UNLIMITED ; // (12 currently)\n", "\tdouble btime(time) ;\n");
    // For an UNLIMITED dimension the count comes from the "(n currently)" remark, for a fixed one
    // from the number itself. A fixed time of 3000 with variables by time alone is one profile, so
    // 3000 becomes the level count and the times become 1. The record status drops from -999 to 0
    // in the two cases that end with the box about data dimensions; the unsupported time series
    // shows a box too but keeps -999. 40000 is above 32767, the largest 16-bit count, and leaves
    // all four counts at 0.
    const Case cases[] = {
        {"one unlimited record",
         Header("\ttime = UNLIMITED ; // (1 currently)\n\tlevel = 10 ;\n\tlat = 1 ;\n\tlon = 1 ;\n"), 1, 10, 1, 1, -1, 0, 0,
         -999, {}},
        {"a one-record sounding with mandatory levels",
         Header("\trecNum = UNLIMITED ; // (1 currently)\n\tmanLevel = 21 ;\n\tsigTLevel = 30 ;\n\tsigWLevel = 40 ;\n"), 1, 21,
         1, 1, -1, -1, 0, -999, {}},
        {"a fixed time of 3000 and variables by time alone", Header("\ttime = 3000 ;\n", "\tfloat pres(time) ;\n"), 1, 3000,
         1, 1, -1, 0, 0, -999, {}},
        {"a grid", Header("\ttime = UNLIMITED ; // (4 currently)\n\tlevel = 37 ;\n\tlat = 50 ;\n\tlon = 60 ;\n"), 4, 37, 50,
         60, 0, 0, 0, -999, {}},
        {"latitude and longitude dimensions count",
         Header("\ttime = 2 ;\n\tpressure = 5 ;\n\tlatitude = 3 ;\n\tlongitude = 4 ;\n"), 2, 5, 3, 4, 0, 0, 0, -999, {}},
        {"one time, levels, no coordinates", Header("\ttime = 1 ;\n\tlevel = 5 ;\n"), 1, 5, 0, 0, 0, 0, 0, 0,
         {"Insufficient number of netCDF map coordinates found.\r\n\r\nThere must be at least 2 Lat and 2 Lon grid points.",
          "Encountered error when reading data dimensions.\r\n\r\nTimes = 1\nLevels = 5\nLats = 0\nLons = 0\r\n\r\nSend "
          "datafile to NIV for evaluation."}},
        {"a time series not written by this system", timeSeries, 12, 0, 1, 1, 0, 0, -1, -999,
         {"VELT does not yet process this type of time-series netCDF data."}},
        {"a record count beyond 16 bits", Header("\ttime = UNLIMITED ; // (40000 currently)\n\tlevel = 3 ;\n"), 0, 0, 0, 0, 0,
         0, 0, 0,
         {"Encountered error when reading data dimensions.\r\n\r\nTimes = 0\nLevels = 0\nLats = 0\nLons = 0\r\n\r\nSend "
          "datafile to NIV for evaluation."}},
        {"no dimensions at all", "netcdf test {\nvariables:\n\tfloat t ;\n}\n", 0, 0, 0, 0, 0, 0, 0, -999, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages accumulate in the scripted prompts, so each case starts from an empty list and
        // compares only its own boxes.
        prompts.clear();
        for (std::size_t k = 0; k < c.boxes.size(); ++k) prompts.answer(platform::answer::OK);
        Dump(c.dump);
        InterrogateDimensions();
        const NetCdfModule& m = NetCdf;
        EXPECT_EQ(m.CDFTimes, c.times);
        EXPECT_EQ(m.CDFLevels, c.levels);
        EXPECT_EQ(m.CDFLats, c.lats);
        EXPECT_EQ(m.CDFLons, c.lons);
        EXPECT_EQ(m.SingleFlag, c.single);
        EXPECT_EQ(m.RecNumFlag, c.recNum);
        EXPECT_EQ(m.SeriesFlag, c.series);
        EXPECT_EQ(m.CDFRecNum, c.recStatus);
        EXPECT_EQ(prompts.messages(), c.boxes);
    }
}

// Position and date in the global attributes; a value with a type suffix is no number.
TEST_F(HeaderParser, GlobalAttributesGiveThePositionAndTheDate) {
    // MSL_alt serves as the level dimension of a single profile, hence 50 levels. The sign of a
    // coordinate moves into the hemisphere letter: -33.5 is stored as "S" with 33.5. The six date
    // attributes are joined and padded to two digits, so month 3 and day 1 read "03-01".
    Dump(Header("\tMSL_alt = 50 ;\n",
                "\tfloat t(MSL_alt) ;\n\n// global attributes:\n\t\t:lat = -33.5 ;\n\t\t:lon = 151.25 ;\n\t\t:year = 2020 "
                ";\n\t\t:month = 3 ;\n\t\t:day = 1 ;\n\t\t:hour = 12 ;\n\t\t:minute = 30 ;\n\t\t:second = 5 ;\n"));
    InterrogateDimensions();
    EXPECT_EQ(NetCdf.SingleFlag, -1);
    EXPECT_EQ(NetCdf.CDFLevels, 50);
    EXPECT_EQ(NetCdf.DateAttrFlag, -1);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 33.5);
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_EQ(Grids.DTGlist(1), "2020-03-01 12:30:05");
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2020-03-01 12:30:05");

    // The suffix in 40.5f makes the number unreadable, and the read ends with the box about
    // dimensions. The prompts are not cleared between the two headers, so a count of one message
    // also shows that the first header raised none. Only the start of the text is compared,
    // because the counts follow it.
    prompts.answer(platform::answer::OK);
    Dump(Header("", "\tfloat t ;\n\n// global attributes:\n\t\t:lat = 40.5f ;\n"));
    InterrogateDimensions();
    EXPECT_EQ(NetCdf.CDFRecNum, 0);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].rfind("Encountered error when reading data dimensions.", 0), 0u);
}

using DataParser = NetCdfTest;

// A grid's coordinate lists over several lines, longitudes beyond 180, the level list.
TEST_F(DataParser, CoordinateListsOfAGrid) {
    // The data parser relies on counts and array sizes that are already in place, so the test sets
    // them by hand. LatLon3D is indexed by longitude, latitude and then kind, where 1 is the
    // latitude and 2 the longitude. CDFRecNum starts at -999 because a failed read sets it to 0.
    NetCdf.CDFLats = 3;
    NetCdf.CDFLons = 4;
    NetCdf.CDFLevels = 3;
    NetCdf.CDFRecNum = -999;
    Grids.Grid5D.redim({1, 1, 1, 1, 6});
    Grids.LatLon3D.redim({4, 3, 2});
    // The lists break in the middle and leave blanks at the line ends, so a value may have to be
    // picked up from the next line before the semicolon closes the list.
    Dump(Header("\tlat = 3 ;\n") + "data:\n\n lat = 45, \n    40.12, \n    35 ;\n\n lon = 0, 90, 180, 270 ;\n\n pressure = "
                                   "1000, 850,\n    500 ;\n}\n");
    InterrogateData();
    EXPECT_EQ(NetCdf.CDFRecNum, -999);
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_FLOAT_EQ(NetCdf.FirstLat, 45);
    EXPECT_DOUBLE_EQ(Grids.LatLon3D(3, 2, 1), 40.12);
    EXPECT_DOUBLE_EQ(Grids.Grid5D(1, 0, 0, 0, 3).value(), 35);
    EXPECT_DOUBLE_EQ(Grids.Grid5D(0, 1, 0, 0, 2).value(), -1);  // north to south
    // Longitudes above 180 are turned by a full circle, 270 - 360 = -90, while 180 itself stays.
    // Rows 1 and 3 are checked because the same longitudes are repeated for each latitude.
    EXPECT_DOUBLE_EQ(Grids.LatLon3D(4, 1, 2), -90);
    EXPECT_DOUBLE_EQ(Grids.LatLon3D(3, 3, 2), 180);
    EXPECT_DOUBLE_EQ(Grids.Grid5D(1, 0, 0, 0, 4).value(), -90);
    EXPECT_DOUBLE_EQ(Grids.Grid5D(0, 1, 0, 0, 1).value(), -1);  // -90 against 0
    // The level list goes to two places, the sounding's pressures and the grid's, and one entry of
    // each is checked.
    EXPECT_FLOAT_EQ(Snd.PRS(3), 500);
    EXPECT_FLOAT_EQ(Grids.GridPrs(2), 850);
}

// A row of one latitude ends on its own line: the longitudes after it are still read.
TEST_F(DataParser, AListOfOneValueEndsOnItsLine) {
    NetCdf.CDFLats = 1;
    NetCdf.CDFLons = 2;
    Grids.Grid5D.redim({1, 1, 1, 1, 6});
    Grids.LatLon3D.redim({2, 1, 2});
    Dump("dimensions:\nvariables:\ndata:\n\n lat = 40 ;\n\n lon = 10, 20 ;\n}\n");
    InterrogateData();
    EXPECT_TRUE(prompts.messages().empty());
    // The single latitude is repeated for each longitude, so it is also found at the second one.
    EXPECT_DOUBLE_EQ(Grids.LatLon3D(2, 1, 1), 40);
    EXPECT_DOUBLE_EQ(Grids.LatLon3D(2, 1, 2), 20);
}

// One bad value stops the whole read: 40 is fine, 41x is not, and the result is one box and
// CDFRecNum moving from -999 to 0.
TEST_F(DataParser, AValueThatIsNoNumberGivesUpTheRead) {
    NetCdf.CDFLats = 2;
    NetCdf.CDFLons = 1;
    NetCdf.CDFRecNum = -999;
    Grids.Grid5D.redim({1, 1, 1, 1, 6});
    Grids.LatLon3D.redim({1, 2, 2});
    prompts.answer(platform::answer::OK);
    Dump("dimensions:\nvariables:\ndata:\n\n lat = 40, 41x ;\n}\n");
    InterrogateData();
    EXPECT_EQ(NetCdf.CDFRecNum, 0);
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"Encountered error when reading array data.\r\n\r\nSend datafile to NIV for evaluation."});
}

using TimeParser = NetCdfTest;

// `dimension` is the whole declaration with its semicolon and remark, because the record count of
// an unlimited time stands in the remark. `values` may contain line breaks, as a long list in a
// dump does.
std::string TimeDump(const std::string& dimension, const std::string& units, const std::string& values) {
    return "netcdf t {\ndimensions:\n\t" + dimension + "\n\tlevel = 3 ;\nvariables:\n\tdouble time(time) ;\n\t\ttime:long_name = "
           "\"time\" ;\n\t\ttime:units = \"" + units + "\" ;\ndata:\n\n time = " + values + " ;\n}\n";
}

TEST_F(TimeParser, GridTimesAreHoursAfterTheBase) {
    struct Case {
        std::string dimension, units, values;
        std::vector<std::string> dtg;
    };
    // The cases vary the spelling of the base: a date alone, seconds written as 0.0, and a "T"
    // with a closing "Z". The last one shows that a fixed time dimension is accepted when it is 1;
    // a fixed 2 is refused in TimesItCannotPlaceAreAFailure.
    const Case cases[] = {
        {"time = UNLIMITED ; // (3 currently)", "hours since 2019-01-12", "0, 6,\n    12",
         {"2019-01-12 00:00:00", "2019-01-12 06:00:00", "2019-01-12 12:00:00"}},
        {"time = UNLIMITED ; // (2 currently)", "hours since 2019-01-12 00:00:0.0", "0, 6",
         {"2019-01-12 00:00:00", "2019-01-12 06:00:00"}},
        // A base with a time of day keeps its hour; "T" may stand between date and time.
        {"time = UNLIMITED ; // (1 currently)", "hours since 2019-01-12T06:30:00Z", "3",
         {"2019-01-12 09:00:00"}},
        {"time = 1 ;", "hours since 2019-01-12 00:00:00", "0", {"2019-01-12 00:00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Dump(TimeDump(c.dimension, c.units, c.values));
        InterrogateTime();
        EXPECT_EQ(Snd.LoadResult, "");
        // The upper bound must match exactly, since the first case leaves three times behind and
        // later ones have fewer. Being an ASSERT, it also keeps the loop below inside the array.
        ASSERT_EQ(Grids.DTGlist.ubound(), static_cast<long>(c.dtg.size()));
        for (std::size_t t = 0; t < c.dtg.size(); ++t) EXPECT_EQ(Grids.DTGlist(static_cast<long>(t) + 1), c.dtg[t]);
    }
    EXPECT_TRUE(prompts.messages().empty());
}

// With SingleFlag set, the three records are the levels of one profile and not three soundings.
// The first time dates the sounding: 100 s after midnight is 00:01:40. Each level then keeps its
// distance from that first time, 101 - 100 = 1 and 103 - 100 = 3. LvlTime is sized to the level
// count beforehand.
TEST_F(TimeParser, OneProfileTakesSecondsAndTheTimeOfEachLevel) {
    NetCdf.SingleFlag = -1;
    NetCdf.CDFLevels = 3;
    NetCdf.LvlTime.redim(3);
    Dump(TimeDump("time = UNLIMITED ; // (3 currently)", "seconds since 2019-01-01 00:00:00 0:00", "100, 101,\n    103"));
    InterrogateTime();
    EXPECT_EQ(Grids.DTGlist(1), "2019-01-01 00:01:40");
    EXPECT_EQ(Snd.VELTINFO, "2019-01-01 00:01:40");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-01 00:01:40");
    EXPECT_DOUBLE_EQ(NetCdf.LvlTime(2), 1);
    EXPECT_DOUBLE_EQ(NetCdf.LvlTime(3), 3);
    EXPECT_EQ(NetCdf.LvlTimeMode, 2);
}

TEST_F(TimeParser, TimesItCannotPlaceAreAFailure) {
    const std::string failure =
        "Encountered error when reading Time data.\r\n\r\nnetCDF decoder problem.\r\n\r\nSend datafile to NIV for evaluation.";
    // The four causes share one message, so the trace with the dump text is what tells them apart
    // when a case fails. The base 2019-13-45 has neither a valid month nor a valid day, and
    // 2000000000 would fit 32 bits but not 16.
    const std::string cases[] = {
        // a fixed time of more than one
        TimeDump("time = 2 ;", "hours since 2019-01-12", "0, 6"),
        // no "dimensions:" line
        "netcdf t {\nvariables:\n}\n",
        // a base that is no date
        TimeDump("time = UNLIMITED ; // (1 currently)", "hours since 2019-13-45", "0"),
        // a count beyond 16 bits
        TimeDump("time = UNLIMITED ; // (2000000000 currently)", "hours since 2019-01-12", "0"),
    };
    for (const std::string& dump : cases) {
        SCOPED_TRACE(dump);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        Dump(dump);
        InterrogateTime();
        EXPECT_EQ(Snd.LoadResult, "error");
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{failure});
    }
    // A time variable without units gives no date and no message.
    prompts.clear();
    // The loop leaves LoadResult at "error", so the empty result expected below also shows that an
    // earlier failure does not stick.
    Dump("netcdf t {\ndimensions:\n\ttime = UNLIMITED ; // (1 currently)\nvariables:\n\tdouble time(time) ;\ndata:\n time = 0 ;\n}\n");
    InterrogateTime();
    EXPECT_EQ(Snd.LoadResult, "");
    EXPECT_TRUE(prompts.messages().empty());
}

using Matcher = NetCdfTest;

// The "data:" line closes the declarations, because the matcher stops its scan there. The section
// itself stays empty: only names and attributes matter to these tests.
std::string Variables(const std::string& declarations) {
    return "netcdf m {\ndimensions:\n\tlevel = 3 ;\nvariables:\n" + declarations + "data:\n}\n";
}

// Each attribute brings its own " ;" and is written under the variable's name and a colon, as in
// "t:units". The variable depends on level alone.
std::string Variable(const std::string& type, const std::string& name, const std::vector<std::string>& attributes) {
    std::string text = "\t" + type + " " + name + "(level) ;\n";
    for (const std::string& a : attributes) text += "\t\t" + name + ":" + a + "\n";
    return text;
}

TEST_F(Matcher, NamesUnitsAndTheirPrecedence) {
    struct Case {
        const char* what;
        std::string declarations;
        std::string tempVar, tempUnit, moistKind, uWind, presAttr;
    };
    // These declarations are combined in different orders below, since the order in the header can
    // decide which name or unit is kept.
    const std::string t = Variable("float", "t", {"units = \"K\" ;"});
    const std::string tdry = Variable("float", "tdry", {"units = \"C\" ;"});
    const std::string tc = Variable("float", "tc", {"units = \"C\" ;"});
    const std::string temp = Variable("float", "temp", {"units = \"F\" ;"});
    const std::string rh = Variable("float", "rh", {"units = \"1\" ;"});
    const std::string td = Variable("float", "td", {"units = \"C\" ;"});
    const std::string wdir = Variable("float", "wdir", {"units = \"deg\" ;"});
    const std::string u = Variable("float", "u", {"units = \"m s-1\" ;"});
    // Name and unit are settled separately: after "t then tdry" the name is still t, but the unit
    // is the C of tdry. Dew point wins over relative humidity in either order. A wind direction
    // that comes before u keeps the U unit empty, while u alone turns "m s-1" into "m/s". Without
    // a units attribute, the unit is taken from the brackets in the long name. PresAttr holds the
    // prefix of the variable's attribute lines, "pres:".
    const Case cases[] = {
        {"tdry then t", tdry + t, "t", "K", "", "", ""},
        {"t then tdry", t + tdry, "t", "C", "", "", ""},
        {"tc then temp", tc + temp, "temp", "F", "", "", ""},
        {"rh then td", t + rh + td, "t", "K", "td", "", ""},
        {"td then rh", t + td + rh, "t", "K", "td", "", ""},
        {"u alone", t + u, "t", "K", "", "m/s", ""},
        {"wdir before u", t + wdir + u, "t", "K", "", "", ""},
        {"units from the description", Variable("float", "temperature", {"long_name = \"TEMPERATURE (K)\" ;"}),
         "temperature", "K", "", "", ""},
        {"a double pressure", t + Variable("double", "pres", {"units = \"hPa\" ;"}), "t", "K", "", "", "pres:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A header with a single level is refused (see HeadersItCannotUse), so each case sets
        // three before it runs the matcher.
        NetCdf.CDFLevels = 3;
        Dump(Variables(c.declarations));
        MatchNetVariables();
        const NetCdfVariables& v = NetCdf.Vars;
        EXPECT_EQ(Snd.LoadResult, "");
        EXPECT_EQ(v.TempVar, c.tempVar);
        EXPECT_EQ(v.TempUnit, c.tempUnit);
        EXPECT_EQ(v.MoistKind, c.moistKind);
        EXPECT_EQ(v.UWindUnit, c.uWind);
        EXPECT_EQ(v.PresAttr, c.presAttr);
    }
    EXPECT_TRUE(prompts.messages().empty());
}

// Pressures in Pa on a grid become mb; hPa, hectopascal and files of one profile stay.
TEST_F(Matcher, GridPressuresInPascalsBecomeMillibars) {
    struct Case {
        const char* units;
        int16_t single;
        float level1;
    };
    // Only Pa on a grid is divided, 100000 / 100 = 1000. The other rows keep the same 100000 to
    // show that the unit decides and not the size of the number; "hPa" and "hectopascal" both
    // contain the letters "pa", so a plain search for these would convert them wrongly.
    const Case cases[] = {{"Pa", 0, 1000}, {"hPa", 0, 100000}, {"hectopascal", 0, 100000}, {"Pa", -1, 100000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        NetCdf.CDFLevels = 3;
        NetCdf.SingleFlag = c.single;
        Snd.PRS.redim(3);
        Grids.GridPrs.redim(3);
        Snd.PRS(1) = 100000;
        Dump(Variables(Variable("float", "t", {"units = \"K\" ;"}) +
                       Variable("float", "pressure", {std::string("units = \"") + c.units + "\" ;"})));
        MatchNetVariables();
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.level1);
        EXPECT_EQ(NetCdf.Vars.PresAttr, "pressure:");
    }
}

// The packing of a variable; a missing value is read whole, exponent and type suffix too.
TEST_F(Matcher, ScaleOffsetAndMissingValue) {
    struct Case {
        const char* missing;
        float value;
    };
    // Float and short suffixes, an exponent and a quoted number must all give the plain value.
    // Reading that stopped at the "e" would turn 9.96921e+36f into 9.96921, and real data could no
    // longer be told from missing data.
    const Case cases[] = {{"-9999.f", -9999}, {"9.96921e+36f", 9.96921e+36f}, {"-999s", -999}, {"\"-99\"", -99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        NetCdf.CDFLevels = 3;
        Dump(Variables(Variable("short", "t",
                                {"units = \"K\" ;", "scale_factor = 0.01f ;", "add_offset = 273.15f ;",
                                 std::string("missing_value = ") + c.missing + " ;"})));
        MatchNetVariables();
        // Scale and offset are checked at double precision: 0.01 held as a float is off by about
        // 2e-10 and 273.15 by about 6e-6, and both would fail here. The missing value is compared
        // as a float.
        EXPECT_DOUBLE_EQ(NetCdf.Vars.TempScale, 0.01);
        EXPECT_NEAR(NetCdf.Vars.TempOffset, 273.15, 1e-9);
        EXPECT_FLOAT_EQ(NetCdf.Vars.TempMissing, c.value);
    }
}

TEST_F(Matcher, HeadersItCannotUse) {
    struct Case {
        const char* what;
        std::string declarations;
        int16_t levels;
        std::string message;
    };
    // The wind and terrain cases declare no temperature, yet their message is about the unit, so a
    // bad unit is reported before the lack of a temperature. The message quotes what was read:
    // "kt" appears in capitals, "yd" only by its first letter, and an absent temperature unit as
    // nothing after the colon.
    const Case cases[] = {
        {"no temperature", Variable("float", "pres", {"units = \"hPa\" ;"}), 3, "Insufficient Pres / Temp data."},
        {"one level", Variable("float", "t", {"units = \"K\" ;"}), 1, "Insufficient Pres / Temp data."},
        {"no temperature units", Variable("float", "t", {"long_name = \"air\" ;"}), 3, "Unknown temperature units: "},
        {"wind in knots", Variable("float", "u", {"units = \"kt\" ;"}), 3, "Unknown U-wind units: KT"},
        {"terrain in yards", Variable("float", "ter", {"description = \"ELEVATION (yd)\" ;", "units = \"yd\" ;",
                                                       "axis = \"Z\" ;"}),
         3, "Unknown Elevation factor: y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        NetCdf.CDFLevels = c.levels;
        Dump(Variables(c.declarations));
        MatchNetVariables();
        EXPECT_EQ(Snd.LoadResult, "error");
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{c.message});
        // The ASSERT protects the access to the first box below, which would be out of range if no
        // box had been shown.
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked()[0].title, "netCDF data problem");
    }
}

// A "data:" in a line the scan takes up ends it, even when a test handed the line back.
TEST_F(Matcher, TheDataSectionEndsTheScan) {
    NetCdf.CDFLevels = 3;
    // The td after "data:" is written as a full declaration with units, so a scan that ran on
    // would set MoistKind to "td", as the precedence cases do.
    Dump("netcdf m {\ndimensions:\n\tlevel = 3 ;\nvariables:\n\tfloat t(level) ;\n\t\tt:units = \"K\" ;\ndata:\n\tfloat "
         "td(level) ;\n\t\ttd:units = \"C\" ;\n}\n");
    MatchNetVariables();
    EXPECT_EQ(NetCdf.Vars.TempUnit, "K");
    EXPECT_EQ(NetCdf.Vars.MoistKind, "");
}

// The reading of the dump text: fields and numbers as the parsers take them.
TEST(DumpText, FieldsAndNumbers) {
    // Commas and line ends separate fields, and leading blanks are dropped. A quoted field keeps
    // its comma, and the rest up to the next comma is skipped, so the x never appears. An empty
    // line is one empty field, and the comma after "last" leaves another. Reading on at the end
    // raises error 62.
    DumpReader in("  time = 0, 6 ;\n\"a, b\" x, c\n\nlast,\n");
    const std::vector<std::string> fields = {"time = 0", "6 ;", "a, b", "c", "", "last", ""};
    for (const std::string& f : fields) EXPECT_EQ(in.field(), f);
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(test::ErrorOf([&] { in.field(); }), 62);

    // CDFValue needs the " ;" behind the number: without it "level = 37" gives 0, and a suffix
    // raises error 13. DumpNumber is lenient and takes the leading number, so "1.#QNAN" gives 1
    // and "_" gives 0; with its second argument true, text that is no number raises error 13.
    EXPECT_DOUBLE_EQ(CDFValue("level = 37 ;", 0), 37);
    EXPECT_DOUBLE_EQ(CDFValue(":lat = 40.25 ;", 1), 40.25);
    EXPECT_DOUBLE_EQ(CDFValue("level = 37", 0), 0);
    EXPECT_EQ(test::ErrorOf([] { CDFValue(":lat = 40.25f ;", 1); }), 13);
    EXPECT_DOUBLE_EQ(DumpNumber(" -9999.f"), -9999);
    EXPECT_DOUBLE_EQ(DumpNumber("1.#QNAN"), 1);
    EXPECT_DOUBLE_EQ(DumpNumber("_"), 0);
    EXPECT_EQ(test::ErrorOf([] { DumpNumber("N/A", true); }), 13);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// A data set of the HDF5 dump: values after the index prefix, over as many lines as it takes;
// the prefix's own commas are not values; at most 5000 values.
TEST(SigmaSpaceDataSet, ValuesAfterTheIndexPrefix) {
    // The second argument matches the commas inside the index prefix: 1 for "(0,0):" and 0 for
    // "(0):". The commas of the DATASPACE line, which stands before the values, must not count
    // either. The first set continues over a second prefixed line and still gives one list of
    // five.
    DumpReader two("      DATATYPE  H5T_IEEE_F64LE\n      DATASPACE  SIMPLE { ( 1, 5 ) / ( 1, 5 ) }\n      DATA {\n"
                   "      (0,0): 1.5, 2.25,\n      (0,2): 3, 4.125, 5\n      }\n");
    EXPECT_EQ(ReadDataSet(two, 1), (std::vector<double>{1.5, 2.25, 3, 4.125, 5}));
    DumpReader one("DATATYPE\nDATASPACE\nDATA {\n(0): 0.015, 0.045\n}\n");
    EXPECT_EQ(ReadDataSet(one, 0), (std::vector<double>{0.015, 0.045}));
    std::string many = "DATATYPE\nDATASPACE\nDATA {\n";
    // One value more than the limit of 5000, each on its own line with its own index, must raise
    // error 9. The last set shows that a value that is no number raises error 13 and is not read
    // as 0.
    for (int i = 0; i < 5001; ++i) many += "(" + std::to_string(i) + "): 1\n";
    DumpReader tooMany(many + "}\n");
    EXPECT_EQ(test::ErrorOf([&] { ReadDataSet(tooMany, 0); }), 9);
    DumpReader bad("DATATYPE\nDATASPACE\nDATA {\n(0): 1, x\n}\n");
    EXPECT_EQ(test::ErrorOf([&] { ReadDataSet(bad, 0); }), 13);
}

// A CDL text of a dump with its escapes: \x takes at most two hex digits, so that a long run of
// digits neither overflows nor swallows the letters after the byte.
TEST(CdlText, EscapesGiveTheirBytes) {
    // In "A\x42C" the C is itself a hex digit, yet the escape ends after two digits and gives "B".
    // Of the 40 f's, two form the byte 0xff and 38 remain as letters. \101 is octal, 64 + 1 = 65,
    // the letter A. The last text has one digit and no closing quote, so the end of the text must
    // end both.
    const struct {
        std::string quoted;  // after the opening quote
        std::string text;
    } cases[] = {
        {"OUN\"", "OUN"},
        {"A\\x42C\"", "ABC"},
        {"\\x414243\"", "A4243"},
        {"\\x" + std::string(40, 'f') + "\"", "\xff" + std::string(38, 'f')},
        {"\\101\\t\\\\\"", "A\t\\"},
        {"\\x4", "\x04"},
    };
    for (const auto& c : cases) {
        std::string out;
        const std::size_t end = ReadCdlText(c.quoted, 0, out);
        EXPECT_EQ(out, c.text) << c.quoted;
        // The returned position lies behind the closing quote, or at the end of the text when
        // there is none; here both equal the size.
        EXPECT_EQ(end, c.quoted.size()) << c.quoted;
    }
}

}  // namespace
}  // namespace velt
