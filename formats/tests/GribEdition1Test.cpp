// The grid description of edition-1 messages: plain latitude/longitude and Lambert grids,
// the signed angles and their wrap, the increments derived from the corners, the scanning
// modes and the refusals.
#include <gtest/gtest.h>

#include <functional>

#include "formats/GribEdition1.h"
#include "formats/GribState.h"
#include "formats/tests/GribFixtures.h"

namespace velt::grib {
namespace {

using test::Be;
using test::GribTest;

struct Gds {
    std::string bytes = std::string(42, '\0');
    Gds() { put(1, 42, 3).put(5, 255, 1); }
    Gds& put(long octet, uint64_t value, int count) {
        bytes.replace(static_cast<std::size_t>(octet - 1), static_cast<std::size_t>(count), Be(value, count));
        return *this;
    }
    Gds& angle(long octet, long thousandths) {
        const uint64_t m = static_cast<uint64_t>(thousandths < 0 ? -thousandths : thousandths);
        return put(octet, thousandths < 0 ? m | 0x800000 : m, 3);
    }
};

// 361 x 181 points from 90 N 0 E to 90 S 359 E by 1 degree, rows from the north.
Gds Global() {
    Gds g;
    g.put(6, 0, 1).put(7, 361, 2).put(9, 181, 2).angle(11, 90000).angle(14, 0);
    g.angle(18, -90000).angle(21, 359000).put(24, 1000, 2).put(26, 1000, 2).put(28, 0x00, 1);
    return g;
}

// The model's Lambert grid as an edition-1 description.
Gds Lambert() {
    Gds g;
    g.put(6, 3, 1).put(7, 93, 2).put(9, 65, 2).angle(11, 12190).angle(14, 226541).put(17, 0x08, 1);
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
            EXPECT_EQ(Grib.GridDone, -1);
        }
        c.check();
    }
}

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
