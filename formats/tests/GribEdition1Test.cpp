// The grid description of edition-1 messages: plain latitude/longitude and Lambert grids,
// the signed angles and their wrap, the increments derived from the corners, the scanning
// modes and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include "core/RuntimeError.h"
#include "formats/GribEdition1.h"
#include "formats/GridArrays.h"
#include "formats/GribState.h"
#include "formats/tests/GribFixtures.h"

namespace velt::grib {
namespace {

using test::Be;
using test::GribTest;

// Builds a 42-octet grid description for GRIB1GDS. The constructor writes the section length and
// 255 in octet 5, the value for no vertical coordinates; octets a test does not set stay 0. put
// and angle return the object itself, so a grid is written as one chain.
struct Gds {
    std::string bytes = std::string(42, '\0');
    Gds() { put(1, 42, 3).put(5, 255, 1); }
    // Octets count from 1 as in the GRIB tables, hence octet - 1 as the string index. A later put
    // on the same octet overwrites the earlier one, which is how the cases alter a finished grid.
    Gds& put(long octet, uint64_t value, int count) {
        bytes.replace(static_cast<std::size_t>(octet - 1), static_cast<std::size_t>(count), Be(value, count));
        return *this;
    }
    Gds& angle(long octet, long thousandths) {
        // Angles are sign and magnitude, not two's complement: the top bit of the three octets
        // marks a negative value, so -90000 becomes 0x15F90 | 0x800000 = 0x815F90.
        const uint64_t m = static_cast<uint64_t>(thousandths < 0 ? -thousandths : thousandths);
        return put(octet, thousandths < 0 ? m | 0x800000 : m, 3);
    }
};

// 361 x 181 points from 90 N 0 E to 90 S 359 E by 1 degree, rows from the north.
Gds Global() {
    Gds g;
    g.put(6, 0, 1).put(7, 361, 2).put(9, 181, 2).angle(11, 90000).angle(14, 0);
    // Octets 18 and 21 hold the last corner; its longitude 359 is expected back as 359 - 360 = -1.
    // Scan mode 0 means columns run east and rows run south.
    g.angle(18, -90000).angle(21, 359000).put(24, 1000, 2).put(26, 1000, 2).put(28, 0x00, 1);
    return g;
}

// The model's Lambert grid as an edition-1 description.
Gds Lambert() {
    Gds g;
    g.put(6, 3, 1).put(7, 93, 2).put(9, 65, 2).angle(11, 12190).angle(14, 226541).put(17, 0x08, 1);
    // Equal angles in octets 29 and 32 make the cone tangent; the secant case makes them differ
    // and is refused. Mode 0x40 turns the rows northward. The longitudes 226.541 and 265 are
    // expected as -133.459 and -95.
    g.angle(18, 265000).put(21, 81271, 3).put(24, 81271, 3).put(28, 0x40, 1).angle(29, 25000).angle(32, 25000);
    return g;
}

using GribGridDescription = GribTest;

TEST_F(GribGridDescription, GridsAndRefusals) {
    const std::string kContact = "\r\n\r\nContact NIV for assistance.";
    auto change = [](Gds g, const std::function<void(Gds&)>& f) {
        f(g);
        return g;
    };
    // An empty text means the grid must be accepted; otherwise it is the message expected before
    // the contact line. check runs either way, so cases with nothing more to test carry an empty
    // function.
    struct Case {
        const char* what;
        Gds gds;
        std::string text;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"the global grid", Global(), "",
         [] {
             EXPECT_EQ(Grib.GridType_s, "Plain Grid");
             EXPECT_EQ(Grib.gLons, 361);
             EXPECT_EQ(Grib.gLats, 181);
             EXPECT_EQ(Grib.gLat1, 90.0f);
             EXPECT_EQ(Grib.gLon1, 0.0f);
             EXPECT_EQ(Grib.gLat2, -90.0f);
             EXPECT_EQ(Grib.gLon2, -1.0f);
             EXPECT_EQ(Grib.Dx, 1.0f);
             EXPECT_EQ(Grib.Dy, 1.0f);
             EXPECT_EQ(Grib.IScan, 1);
             EXPECT_EQ(Grib.JScan, -1);
             EXPECT_EQ(Grib.ScanDir_s, "x-axis");
             EXPECT_EQ(Grib.GridDone, -1);
         }},
        {"no increments given", change(Global(), [](Gds& g) { g.put(24, 0xFFFF, 2).put(26, 0xFFFF, 2); }), "",
         [] {
             // 0xFFFF in the increment octets means not given, so they come from the corners: 180
             // degrees over 180 row steps is 1, while the wrapped longitudes 0 and -1 lie one
             // degree apart over 360 column steps.
             EXPECT_EQ(Grib.Dy, 1.0f);
             EXPECT_EQ(Grib.Dx, static_cast<float>(1.0 / 360));
         }},
        {"a single row without increments",
         change(Global(), [](Gds& g) { g.put(9, 1, 2).put(24, 0xFFFF, 2).put(26, 0xFFFF, 2); }), "",
         [] {
             EXPECT_EQ(Grib.Dy, 0.0f);
             EXPECT_EQ(Grib.Dx, static_cast<float>(1.0 / 360));
         }},
        {"signed longitudes", change(Global(), [](Gds& g) { g.angle(14, -200000).angle(21, -200000); }), "",
         [] {
             // The two corners are held to different results for the same input: -200 becomes 160
             // in gLon1 and stays -200 in gLon2.
             EXPECT_EQ(Grib.gLon1, 160.0f);
             EXPECT_EQ(Grib.gLon2, -200.0f);
         }},
        {"vertical coordinates 33", change(Global(), [](Gds& g) { g.put(5, 33, 1); }), "", [] {}},
        {"the Lambert grid", Lambert(), "",
         [] {
             EXPECT_EQ(Grib.GridType_s, "Lambert Conformal");
             EXPECT_FLOAT_EQ(Grib.gLon1, -133.459f);
             EXPECT_FLOAT_EQ(Grib.gLat1, 12.19f);
             EXPECT_EQ(Grib.LoV, -95.0f);
             EXPECT_EQ(Grib.Dx, 81271.0f);
             EXPECT_EQ(Grib.Dy, 81271.0f);
             EXPECT_EQ(Grib.Latin1, 25.0f);
             EXPECT_EQ(Grib.IScan, 1);
             EXPECT_EQ(Grib.JScan, 1);
             // Octet 17 is 0x08: that bit says the wind components follow the grid, and the clear
             // 0x80 bit says the earth is a sphere.
             EXPECT_EQ(Grib.UVshift, -1);
             EXPECT_EQ(Grib.Oblate, 0);
         }},
        {"Lambert, a secant cone", change(Lambert(), [](Gds& g) { g.angle(29, 30000).angle(32, 60000); }),
         "Grid contains a 2-point tangent Lambert cone.", [] {}},
        {"rows not consecutive", change(Global(), [](Gds& g) { g.put(28, 0x20, 1); }),
         "File contains an unknown Grid Scan Mode.", [] {}},
        {"vertical coordinates given", change(Global(), [](Gds& g) { g.put(4, 10, 1); }),
         "File contains an unknown NV/PV indicator.", [] {}},
        {"vertical coordinates 0", change(Global(), [](Gds& g) { g.put(5, 0, 1); }),
         "File contains an unknown NV/PV indicator.", [] {}},
        {"a polar stereographic description", change(Global(), [](Gds& g) { g.put(6, 5, 1); }),
         "File contains an unknown Grid type.", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        prompts.clear();
        Grib.GRIBfile_s = "model.grb";
        // The leading x puts the section at string index 1, which shows that SecPtr is an offset
        // counted from 0. An accepted section moves it by 42 to 43; a refused one leaves it at 1.
        Grib.Bytes = "x" + c.gds.bytes + "7777";
        Grib.SecPtr = 1;
        GRIB1GDS();
        if (c.text.empty()) {
            EXPECT_EQ(Grib.GRIBstatus_s, "");
            EXPECT_TRUE(Texts().empty());
            EXPECT_EQ(Grib.SecPtr, 43);
        } else {
            EXPECT_EQ(Grib.GRIBstatus_s, "error");
            EXPECT_EQ(Texts(), std::vector<std::string>{c.text + kContact});
            EXPECT_EQ(Grib.SecPtr, 1);
            // GridDone is set after a refusal too, so it does not tell the two outcomes apart;
            // GRIBstatus_s does.
            EXPECT_EQ(Grib.GridDone, -1);
        }
        c.check();
    }
}

// Each case sets one condition to -1, the reader's value for true, and that one must be enough to
// leave the grid fields untouched. SecPtr still has to move past the section to 43.
TEST_F(GribGridDescription, ReadOncePerScanRun) {
    struct Case {
        const char* what;
        int16_t dtgScan, skip, done, gen;
    };
    const Case cases[] = {
        {"DTG pass", -1, 0, 0, 0},
        {"field passed over", 0, -1, 0, 0},
        {"already read", 0, 0, -1, 0},
        {"generation run", 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        Grib.Bytes = "x" + Global().bytes + "7777";
        Grib.SecPtr = 1;
        Grib.DTGscan = c.dtgScan;
        Grib.SkipField = c.skip;
        Grib.GridDone = c.done;
        Grib.Gen = c.gen;
        GRIB1GDS();
        EXPECT_EQ(Grib.gLons, 0);
        EXPECT_EQ(Grib.GridType_s, "");
        EXPECT_EQ(Grib.SecPtr, 43);
    }
}

}  // namespace
}  // namespace velt::grib

namespace velt::grib {
namespace {

using test::Be;
using test::GribTest;

// Section 1 of an edition-1 message: table 2, grid 211 with a grid description, temperature
// at 500 hPa, 2019-01-12 12:00 + 6 h, D = 1.
struct Pds {
    std::string bytes = std::string(28, '\0');
    Pds() {
        // Octet 8 is 0x80: a grid description follows and no bit map, which LabelsAndTimes reads
        // back as GDSflag -1 and BMSflag 0. Octets 18 and 19 give the forecast time as 6 units of
        // one hour, so 12:00 becomes 18:00.
        put(1, 28, 3).put(4, 2, 1).put(5, 7, 1).put(7, 211, 1).put(8, 0x80, 1).put(9, 11, 1).put(10, 100, 1);
        put(11, 500, 2).put(13, 19, 1).put(14, 1, 1).put(15, 12, 1).put(16, 12, 1).put(18, 1, 1).put(19, 6, 1);
        // Octet 25 is the century and octet 13 the year within it, counted 1 to 100: (21 - 1) *
        // 100 + 19 = 2019, and century 20 with year 100 is 2000.
        put(25, 21, 1).put(27, 1, 2);
    }
    Pds& put(long octet, uint64_t value, int count) {
        bytes.replace(static_cast<std::size_t>(octet - 1), static_cast<std::size_t>(count), Be(value, count));
        return *this;
    }
};

// Octets 5 to 7 hold the total length, 8 + 28 + 4 = 40. The product section announces a grid
// description, but none is written, as these tests read no further than GRIB1PDS.
std::string Message(const Pds& p, int edition = 1) {
    return "GRIB" + Be(8 + 28 + 4, 3) + Be(static_cast<uint64_t>(edition), 1) + p.bytes + "7777";
}

// Runs GRIB1PDS as if on the third message of a file: iGRIBseg is 3 and the arrays kept per
// message are sized to match, so labels are expected at index 3 and the mixed-edition text names
// item #3.
class GribProductOne : public GribTest {
protected:
    void SetUp() override {
        GribTest::SetUp();
        Fresh();
    }
    // Restores the global state between cases of one test. It leaves the recorded prompts alone,
    // so callers that check them also call prompts.clear().
    void Fresh() {
        Grib = ReaderState{};
        Grids = GridStore{};
        Grib.GRIBfile_s = "model.grb";
        Grib.GRIBedition = 1;
        Grib.iGRIBseg = 3;
        Grib.ParamName.redim(3);
        Grib.LevelName.redim(3);
        Grib.LevelValue.redim(3);
        Grib.FieldDTG_s.redim(3);
        Grids.DTGlist.redim(100);
    }
    // Does not call Fresh, so what one message leaves behind, such as MapNumber or DTGcount, is
    // there for the next, and several tests depend on that. GRIBstart counts from 1, while SecPtr
    // ends at 36, the offset from 0 just behind the product section.
    void Read(const Pds& p, int edition = 1) {
        Grib.Bytes = Message(p, edition);
        Grib.GRIBstart = 1;
        GRIB1PDS();
    }
};

TEST_F(GribProductOne, LabelsAndTimes) {
    auto with = [](const std::function<void(Pds&)>& f) {
        Pds p;
        f(p);
        return p;
    };
    struct Case {
        const char* what;
        Pds pds;
        std::string param, level;
        int32_t value;
        int16_t skip;
        std::string time;
    };
    // From 12:00, 90 minutes gives 13:30. With indicator 10, octets 19 and 20 are one number,
    // 0x0102 = 258 minutes = 4 h 18 min, giving 16:18. A skip of -1 means the field is passed over
    // without an error. An unknown level type loses its value, while the surface level keeps the
    // 500 from octets 11 and 12.
    const Case cases[] = {
        {"temperature at 500 hPa", Pds{}, "Temperature K", "hPa", 500, 0, "2019-01-12 18:00:00 Z"},
        {"ECMWF 2 m temperature at the surface", with([](Pds& p) { p.put(4, 128, 1).put(9, 167, 1).put(10, 1, 1); }),
         "Temperature K", "surface lvl", 500, 0, "2019-01-12 18:00:00 Z"},
        {"table 255 is ECMWF's", with([](Pds& p) { p.put(4, 255, 1).put(9, 157, 1); }), "RH %", "hPa", 500, 0,
         "2019-01-12 18:00:00 Z"},
        {"wind speed is labelled and passed over", with([](Pds& p) { p.put(9, 32, 1); }), "Wind speed m/s", "hPa", 500,
         -1, "2019-01-12 18:00:00 Z"},
        {"parameter 39 keeps its level", with([](Pds& p) { p.put(9, 39, 1); }), "", "hPa", 500, -1,
         "2019-01-12 18:00:00 Z"},
        {"mean sea level holds 0", with([](Pds& p) { p.put(9, 2, 1).put(10, 102, 1); }), "Pressure Pa MSL", "MSL", 0, 0,
         "2019-01-12 18:00:00 Z"},
        {"an unknown level type", with([](Pds& p) { p.put(10, 8, 1); }), "Temperature K", "", 0, -1,
         "2019-01-12 18:00:00 Z"},
        {"the year 2000", with([](Pds& p) { p.put(25, 20, 1).put(13, 100, 1); }), "Temperature K", "hPa", 500, 0,
         "2000-01-12 18:00:00 Z"},
        {"one day", with([](Pds& p) { p.put(18, 2, 1).put(19, 1, 1); }), "Temperature K", "hPa", 500, 0,
         "2019-01-13 12:00:00 Z"},
        {"minutes", with([](Pds& p) { p.put(18, 0, 1).put(19, 90, 1); }), "Temperature K", "hPa", 500, 0,
         "2019-01-12 13:30:00 Z"},
        {"indicator 10 reads P1 from two octets", with([](Pds& p) { p.put(18, 0, 1).put(19, 0x0102, 2).put(21, 10, 1); }),
         "Temperature K", "hPa", 500, 0, "2019-01-12 16:18:00 Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        prompts.clear();
        Read(c.pds);
        EXPECT_EQ(Grib.GRIBstatus_s, "");
        EXPECT_TRUE(Texts().empty());
        EXPECT_EQ(Grib.ParamName(3), c.param);
        EXPECT_EQ(Grib.LevelName(3), c.level);
        EXPECT_EQ(Grib.LevelValue(3), c.value);
        EXPECT_EQ(Grib.SkipField, c.skip);
        EXPECT_EQ(Grib.FieldDTG_s(3), c.time);  // a data pass
        EXPECT_EQ(Grib.DecScaleD, 1);
        EXPECT_EQ(Grib.SecPtr, 8 + 28);
        EXPECT_EQ(Grib.GDSflag, -1);
        EXPECT_EQ(Grib.BMSflag, 0);
    }
}

// No Fresh comes between the three reads, so AGL2m has to be checked while still false, before the
// last one sets it. SfcTempSeg takes the message number, 3, from iGRIBseg.
TEST_F(GribProductOne, SurfaceTemperatureAndTwoMetres) {
    Pds sfc;
    sfc.put(4, 128, 1).put(9, 167, 1).put(10, 1, 1);
    Read(sfc);
    EXPECT_EQ(Grib.SfcTempSeg, 3);
    EXPECT_FALSE(Grib.AGL2m);
    Pds tenMetres;
    // Same level type as the 2 m field but a height of 10, which shows that the type alone does
    // not set AGL2m.
    tenMetres.put(9, 33, 1).put(10, 105, 1).put(11, 10, 2);
    Read(tenMetres);
    EXPECT_FALSE(Grib.AGL2m);
    Pds twoMetres;
    twoMetres.put(9, 39, 1).put(10, 105, 1).put(11, 2, 2);  // also for a field passed over
    Read(twoMetres);
    EXPECT_TRUE(Grib.AGL2m);
    EXPECT_EQ(Grib.LevelName(3), "AGL m");
}

TEST_F(GribProductOne, Refusals) {
    const std::string kContact = "\r\n\r\nContact NIV for assistance.";
    auto with = [](const std::function<void(Pds&)>& f) {
        Pds p;
        f(p);
        return p;
    };
    struct Case {
        const char* what;
        Pds pds;
        std::string text;
    };
    const Case cases[] = {
        {"table 132", with([](Pds& p) { p.put(4, 132, 1); }), "File contains Parameter Table #132 data."},
        {"table 134", with([](Pds& p) { p.put(4, 134, 1); }), "File contains Parameter Table #134 data."},
        {"grid 5", with([](Pds& p) { p.put(7, 5, 1); }), "File contains an unknown Grid map type: No. 5"},
        {"unit 3", with([](Pds& p) { p.put(18, 3, 1); }), "File contains an unknown GRIB time interval."},
        {"indicator 5", with([](Pds& p) { p.put(21, 5, 1); }), "File contains an unknown TimeRange value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        prompts.clear();
        Read(c.pds);
        EXPECT_EQ(Grib.GRIBstatus_s, "error");
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text + kContact});
        EXPECT_EQ(Titles(), std::vector<std::string>{"model.grb  [problem]"});
    }
    // All messages share the grid of the first.
    Fresh();
    prompts.clear();
    Read(Pds{});
    // The refusal below needs 211 remembered from this message, which is why there is no Fresh
    // between the two reads.
    ASSERT_EQ(Grib.MapNumber, 211);
    Read(with([](Pds& p) { p.put(7, 212, 1); }));
    EXPECT_EQ(Texts(), std::vector<std::string>{"File contains 2 different Map Numbers: No. 212 and 211" + kContact});
}

TEST_F(GribProductOne, MixedEditions) {
    Read(Pds{}, 2);
    EXPECT_EQ(Grib.GRIBstatus_s, "error");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "The file begins with Version-1, but MESSAGE (data item) #3 contains Version-2.\r\n\r\nAll data items "
              "(MESSAGEs) must be the same version.");
    EXPECT_EQ(prompts.asked()[0].title, "This file contains mixed GRIB Version data.");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Information);
    // A generation run does not check it.
    Fresh();
    prompts.clear();
    // Must follow Fresh, since assigning a new ReaderState would drop it.
    Grib.Gen = -1;
    Read(Pds{}, 2);
    EXPECT_EQ(Grib.GRIBstatus_s, "");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(GribProductOne, ValidTimesOfTheDtgPass) {
    Grib.DTGscan = -1;
    // The second 6 repeats a listed time and must not add an entry, so four messages give three.
    // The list keeps the order of reading and not of time: 18:00, then 12:00, then 00:00 of the
    // next day.
    const int hours[] = {6, 6, 0, 12};
    for (int h : hours) {
        Pds p;
        p.put(19, static_cast<uint64_t>(h), 1);
        Read(p);
    }
    EXPECT_EQ(Grib.DTGcount, 3);
    EXPECT_EQ(Grids.DTGlist(1), "2019-01-12 18:00:00 Z");
    EXPECT_EQ(Grids.DTGlist(2), "2019-01-12 12:00:00 Z");
    EXPECT_EQ(Grids.DTGlist(3), "2019-01-13 00:00:00 Z");
    EXPECT_EQ(Grib.FieldDTG_s(3), "");  // listed, not stored per message
    // More than 32,767 forecast minutes cannot be held.
    Pds far;
    // 23 days are 23 * 1440 = 33,120 minutes, past the signed 16-bit limit; 22 days, 31,680, would
    // be within it. Error 6 is the Visual Basic number for overflow.
    far.put(18, 2, 1).put(19, 23, 1);
    try {
        Read(far);
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

}  // namespace
}  // namespace velt::grib

namespace velt::grib {
namespace {

using test::Be;
using test::GribTest;

using Cells = std::map<std::tuple<int, int, int>, double>;

// Collects the cells that hold a value, keyed by pick, level slot and quantity. Index 0 is
// included because slot 0 and quantity 0 are in use, and a stray write to pick 0 shows up as an
// extra cell.
Cells FilledCells() {
    Cells out;
    for (int p = 0; p <= 4; ++p)
        for (int s = 0; s <= Grids.FieldData3D.ubound(2); ++s)
            for (int q = 0; q <= 10; ++q)
                if (const auto& v = Grids.FieldData3D(p, s, q)) out[{p, s, q}] = *v;
    return out;
}

// A binary data section: flags, E, R in IBM form, 8 bits a value, and the four values 1 to 4.
std::string Bds(uint64_t flags = 0, int64_t E = 0, uint32_t ibmR = 0x42FA0000 /* 250 */) {
    // Sign and magnitude again, here in two octets: -100 becomes 100 | 0x8000 = 0x8064.
    const uint64_t e = static_cast<uint64_t>(E < 0 ? -E : E) | (E < 0 ? 0x8000 : 0);
    // The parts add up to the length given, 3 + 1 + 2 + 4 + 1 + 4 = 15. In IBM form 0x42 scales by
    // 16 squared and 0xFA0000 is the fraction 250 / 256, so R is 250 and the packed values stand
    // for 251 to 254.
    return Be(15, 3) + Be(flags, 1) + Be(e, 2) + Be(ibmR, 4) + Be(8, 1) + std::string("\x01\x02\x03\x04", 4);
}

// A 3 x 2 grid whose points (2,1) and (2,2) hold no value; the four others picked; the times
// T1 < T2 < T3 with T3 chosen; level 500 hPa in slot 5.
class GribDataOne : public GribTest {
protected:
    void SetUp() override {
        GribTest::SetUp();
        Fresh();
    }
    void Fresh() {
        Grib = ReaderState{};
        Grids = GridStore{};
        Grib.GRIBfile_s = "model.grb";
        Grib.gLons = 3;
        Grib.gLats = 2;
        Grib.iGRIBseg = 1;
        Grib.ParamName.redim(1);
        Grib.LevelName.redim(1);
        Grib.LevelValue.redim(1);
        Grib.FieldDTG_s.redim(1);
        Grib.LevelList.redim(500);
        Grib.LevelList(5) = 500;
        Grib.NLevels = 5;
        Grids.BitMap2D.redim(3, 2);
        // Only columns 1 and 3 are set, so the four packed values go to (1,1), (3,1), (1,2) and
        // (3,2) in turn. The picks below follow the same order, and pick k therefore gets 250 + k.
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 3; i += 2) Grids.BitMap2D(i, j) = 1;
        Grids.GridPick.redim(4, 2);
        const int picks[4][2] = {{1, 1}, {3, 1}, {1, 2}, {3, 2}};
        for (int k = 1; k <= 4; ++k) {
            Grids.GridPick(k, 1) = static_cast<float>(picks[k - 1][0]);
            Grids.GridPick(k, 2) = static_cast<float>(picks[k - 1][1]);
        }
        Grids.DTGlist.redim(100);
        Grids.DTGlist(1) = "2019-01-12 00:00:00 Z";
        Grids.DTGlist(2) = "2019-01-12 06:00:00 Z";
        Grids.DTGlist(3) = "2019-01-12 12:00:00 Z";
        Grib.DTGcount = 3;
        Grids.Grid5D.redim({1, 1, 1, 1, 1});
        Grids.Grid5D(0, 1, 1, 1, 1) = 3.0;
        Grids.FieldData3D.redim({4, 5, 10});
        // Values are stored in a generation run; ScanPassesFindLevelSlots sets this back to 0 to
        // show that nothing is stored otherwise.
        Grib.Gen = -1;
    }
    // Writes the labels straight into the state, where GRIB1PDS would have left them, so GRIB1BDS
    // is tested on its own.
    void Read(const std::string& param, const std::string& level, int32_t value, const std::string& time,
              const std::string& section = Bds()) {
        Grib.ParamName(1) = param;
        Grib.LevelName(1) = level;
        Grib.LevelValue(1) = value;
        Grib.FieldDTG_s(1) = time;
        Grib.Bytes = "x" + section + "7777";
        Grib.SecPtr = 1;
        GRIB1BDS();
    }
};

TEST_F(GribDataOne, GenerationRunByTimeAndLevel) {
    const std::string T1 = "2019-01-12 00:00:00 Z", T2 = "2019-01-12 06:00:00 Z", T3 = "2019-01-12 12:00:00 Z";
    struct Case {
        const char* what;
        std::string param, level;
        int32_t value;
        std::string time;
        bool sfcTemp, twoMetres;
        Cells cells;
    };
    // Starting from 251, temperatures drop by 273.15 to Celsius, wind components change sign and
    // heights stay as they are. Wind at 80 m and the surface temperature go to level slot 0, the
    // latter only without a 2 m field. Terrain comes from the first time, not the chosen one. The
    // freezing level writes 0 to quantity 1 beside its height in quantity 2. No cells means the
    // field is passed over, which still moves SecPtr to 16.
    const Case cases[] = {
        {"temperature at 500 hPa of the chosen time", "Temperature K", "hPa", 500, T3, false, false,
         {{{1, 5, 3}, 251 - 273.15}, {{2, 5, 3}, 252 - 273.15}, {{3, 5, 3}, 253 - 273.15}, {{4, 5, 3}, 254 - 273.15}}},
        {"V at 500 hPa", "Vwnd m/s", "hPa", 500, T3, false, false,
         {{{1, 5, 6}, -251}, {{2, 5, 6}, -252}, {{3, 5, 6}, -253}, {{4, 5, 6}, -254}}},
        {"the terrain of the first time", "Geopotential height Gpm", "surface lvl", 0, T1, false, false,
         {{{1, 0, 0}, 251}, {{2, 0, 0}, 252}, {{3, 0, 0}, 253}, {{4, 0, 0}, 254}}},
        {"other fields of the first time", "Temperature K", "hPa", 500, T1, false, false, {}},
        {"fields of a time in between", "Geopotential height Gpm", "surface lvl", 0, T2, false, false, {}},
        {"U at 80 m goes to the surface slot", "Uwnd m/s", "AGL m", 80, T3, false, false,
         {{{1, 0, 5}, -251}, {{2, 0, 5}, -252}, {{3, 0, 5}, -253}, {{4, 0, 5}, -254}}},
        {"the surface temperature without a 2 m field", "Temperature K", "surface lvl", 0, T3, true, false,
         {{{1, 0, 3}, 251 - 273.15}, {{2, 0, 3}, 252 - 273.15}, {{3, 0, 3}, 253 - 273.15}, {{4, 0, 3}, 254 - 273.15}}},
        {"the surface temperature beside a 2 m field", "Temperature K", "surface lvl", 0, T3, true, true, {}},
        {"the freezing level's height clears its pressure", "Geopotential height Gpm", "0-deg isotherm lvl", 3000, T3,
         false, false,
         {{{1, 1, 1}, 0}, {{2, 1, 1}, 0}, {{3, 1, 1}, 0}, {{4, 1, 1}, 0}, {{1, 1, 2}, 251}, {{2, 1, 2}, 252},
          {{3, 1, 2}, 253}, {{4, 1, 2}, 254}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.sfcTemp) Grib.SfcTempSeg = 1;
        Grib.AGL2m = c.twoMetres;
        Read(c.param, c.level, c.value, c.time);
        EXPECT_EQ(Grib.GRIBstatus_s, "");
        EXPECT_EQ(Grib.SecPtr, 16);
        const Cells got = FilledCells();
        // Comparing the counts first catches cells written where none are expected, as the loop
        // looks only at the expected ones. The count check inside it keeps at() from throwing.
        ASSERT_EQ(got.size(), c.cells.size());
        for (const auto& [key, v] : c.cells) {
            ASSERT_TRUE(got.count(key)) << std::get<0>(key) << "," << std::get<1>(key) << "," << std::get<2>(key);
            EXPECT_NEAR(got.at(key), v, 1e-4);
        }
    }
}

TEST_F(GribDataOne, PackingChecks) {
    const std::string kContact = "\r\n\r\nContact NIV for assistance.";
    struct Case {
        const char* what;
        std::string section;
        std::string text;
    };
    // -100 and -101 sit on either side of the lowest accepted scale. Flags 0x80 and 0x20 belong to
    // the upper four bits and are refused, while 0x0F fills the lower four and must be accepted.
    const Case cases[] = {
        {"E -100", Bds(0, -100), ""},
        {"the last four flag bits are not used", Bds(0x0F), ""},
        {"E -101", Bds(0, -101), "Binary Data contains an unknown Scale factor."},
        {"spherical harmonics", Bds(0x80), "Binary Data contains an unknown format."},
        {"integer data", Bds(0x20), "Binary Data contains an unknown format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        prompts.clear();
        Read("Temperature K", "hPa", 500, "2019-01-12 12:00:00 Z", c.section);
        if (c.text.empty()) {
            EXPECT_EQ(Grib.GRIBstatus_s, "");
            EXPECT_EQ(Grib.SecPtr, 16);
        } else {
            EXPECT_EQ(Grib.GRIBstatus_s, "error");
            EXPECT_EQ(Texts(), std::vector<std::string>{c.text + kContact});
            EXPECT_EQ(Grib.SecPtr, 1);
        }
    }
}

// The DTG pass and a data pass only find the level slot; nothing is read.
TEST_F(GribDataOne, ScanPassesFindLevelSlots) {
    // 850 is not in the list, whose last used slot is 5, so either pass must add it as slot 6.
    // SecPtr still reaches 16: the section is stepped over although none of its values is stored.
    for (int16_t dtg : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(dtg);
        Fresh();
        Grib.Gen = 0;
        Grib.DTGscan = dtg;
        Read("Temperature K", "hPa", 850, "2019-01-12 12:00:00 Z");
        EXPECT_EQ(Grib.LevelIdx, 6);
        EXPECT_EQ(Grib.NLevels, 6);
        EXPECT_EQ(Grib.SecPtr, 16);
        EXPECT_TRUE(FilledCells().empty());
    }
}

}  // namespace
}  // namespace velt::grib
