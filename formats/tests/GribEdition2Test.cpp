// The sections of edition-2 messages after the identification: the grid definitions, the
// data representation with its JPEG 2000 box, the bit map and what follows the data section.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/VbDate.h"
#include "formats/GridArrays.h"
#include "formats/GribEdition2.h"
#include "formats/GribState.h"
#include "formats/GribUnpack.h"
#include "formats/tests/GribFixtures.h"

namespace velt::grib {
namespace {

using test::Be;
using test::GribTest;

// Builds sections of edition-2 messages octet by octet, hands each to the reader for its number
// and checks what is left behind. The section readers take no arguments: they work on the global
// Grib, with SecPtr as the position before the section. An accepted section moves SecPtr past
// itself, while a refused one sets GRIBstatus_s to "error", records a prompt and leaves SecPtr
// alone. Because this state outlives a call, tables of cases reset it before each case, and a few
// tests keep it to follow what builds up.
const std::string kContact = "\r\n\r\nContact NIV for assistance.";

// A section of `length` octets: its length in octets 1 to 4 and its number in octet 5.
struct Section {
    // Filled with zeros at first, so an octet that a test never puts reads as 0. The grids below
    // rely on this for the grid source in octet 6 and the optional list in octet 11, where another
    // value is refused.
    std::string bytes;
    Section(long length, int number) : bytes(static_cast<std::size_t>(length), '\0') {
        put(1, static_cast<uint64_t>(length), 4);
        put(5, static_cast<uint64_t>(number), 1);
    }
    // Octets count from 1, so octet 1 is index 0 of the string. A later put overwrites an earlier
    // one, which lets a case take a finished section and alter a single field, its length and
    // number included. Returning the section allows calls to be chained.
    Section& put(long octet, uint64_t value, int count) {
        bytes.replace(static_cast<std::size_t>(octet - 1), static_cast<std::size_t>(count), Be(value, count));
        return *this;
    }
    // Sign bit and magnitude.
    Section& putSigned(long octet, int64_t value, int count) {
        // The sign goes into the top bit of the field and the rest holds the plain magnitude,
        // unlike two's complement: -2 in two octets is 0x8002, not 0xFFFE, and -90000000 in four
        // is 0x855D4A80.
        const uint64_t magnitude = static_cast<uint64_t>(value < 0 ? -value : value);
        return put(octet, value < 0 ? magnitude | (uint64_t{1} << (8 * count - 1)) : magnitude, count);
    }
};

// The Lambert grid of the model file: 93 x 65 points, first point 12.19 N 226.541 E, LoV 265,
// 81.271 km, tangent at 25 N, rows towards +j, winds along the grid.
Section Lambert() {
    Section s(81, 3);
    s.put(13, 30, 2).put(15, 6, 1);
    s.put(31, 93, 4).put(35, 65, 4);
    // Angles are in millionths of a degree and lengths in thousandths of a metre: 226541000 is
    // 226.541 E and 81271000 is 81271 m. The 0x08 in octet 47 marks winds along the grid, which
    // the reader reports as UVshift -1.
    s.putSigned(39, 12190000, 4).putSigned(43, 226541000, 4).put(47, 0x08, 1);
    s.putSigned(48, 25000000, 4).putSigned(52, 265000000, 4);
    s.putSigned(56, 81271000, 4).putSigned(60, 81271000, 4).put(65, 0x40, 1);
    // Both standard parallels must be equal for a tangent cone. The secant case raises the second
    // by one millionth of a degree, and that is enough for a refusal.
    s.putSigned(66, 25000000, 4).putSigned(70, 25000000, 4);
    return s;
}

// A global grid of one degree: 361 x 181 points from 90 N 0 E to 90 S 360 E.
Section LatLon() {
    Section s(72, 3);
    s.put(13, 0, 2).put(15, 6, 1);
    // Both ends of the circle are grid points, 0 E and 360 E, hence 361 columns rather than 360;
    // the same holds for the poles and the 181 rows.
    s.put(31, 361, 4).put(35, 181, 4);
    s.putSigned(47, 90000000, 4).putSigned(51, 0, 4);
    s.putSigned(56, -90000000, 4).putSigned(60, 360000000, 4);
    // Steps of 1000000 millionths are one degree. Scan octet 0 means columns towards the east and
    // rows towards the south, matching the first point at 90 N, so IScan is 1 and JScan is -1.
    s.put(64, 1000000, 4).put(68, 1000000, 4).put(72, 0x00, 1);
    return s;
}

using GribSections2 = GribTest;

// Puts `bytes` after one byte of filler with SecPtr before them, so that octet k is at SecPtr + k.
void AtSection(const std::string& bytes) {
    // Positions count from 1, so with the filler at position 1 and SecPtr 1, the first octet is at
    // position 2. Only these three members are set: a caller must reset Grib before this call and
    // change the file name after it, or its settings are lost.
    Grib.Bytes = "x" + bytes + "7777";
    Grib.SecPtr = 1;
    Grib.GRIBfile_s = "eta.grb";
}

// Accepted grids are checked member by member, refused ones by their exact prompt. Nearly all the
// cases change one or a few fields of a good grid, so that a failure points to the field named in
// the case.
TEST_F(GribSections2, GridDefinitions) {
    struct Case {
        const char* what;
        Section section;
        std::string text;  // "" when accepted
        // Run for refused cases as well, since some members are set before the refusal: an
        // unexpected earth shape leaves Oblate at -1.
        std::function<void()> check;
    };
    auto change = [](Section s, const std::function<void(Section&)>& f) {
        f(s);
        return s;
    };
    // The two map types have different limits. Lambert takes the shapes 0, 1 and 6 and a radius
    // scale factor of 1, but not 2; for latitude/longitude, shape 0 and the factor 1 are already
    // refused.
    const Case cases[] = {
        {"the model's Lambert grid", Lambert(), "",
         [] {
             EXPECT_EQ(Grib.GridMapNumber, 30);
             EXPECT_EQ(Grib.gLons, 93);
             EXPECT_EQ(Grib.gLats, 65);
             EXPECT_FLOAT_EQ(Grib.gLat1, 12.19f);
             // Longitudes beyond 180 E come back as negative west longitudes: 226.541 - 360 =
             // -133.459 here, and 265 - 360 = -95 for LoV.
             EXPECT_FLOAT_EQ(Grib.gLon1, -133.459f);
             EXPECT_FLOAT_EQ(Grib.LoV, -95.0f);
             EXPECT_FLOAT_EQ(Grib.Dx, 81271.0f);
             EXPECT_FLOAT_EQ(Grib.Dy, 81271.0f);
             EXPECT_FLOAT_EQ(Grib.Latin1, 25.0f);
             EXPECT_EQ(Grib.IScan, 1);
             EXPECT_EQ(Grib.JScan, 1);
             EXPECT_EQ(Grib.UVshift, -1);
             EXPECT_EQ(Grib.Oblate, 0);
             EXPECT_EQ(Grib.EarthRadius, 6371229);
         }},
        {"Lambert, shape 1 taken as 6", change(Lambert(), [](Section& s) { s.put(15, 1, 1); }), "",
         [] { EXPECT_EQ(Grib.EarthRadius, 6371229); }},
        {"Lambert, shape 0", change(Lambert(), [](Section& s) { s.put(15, 0, 1); }), "",
         [] { EXPECT_EQ(Grib.EarthRadius, 6367470); }},
        {"Lambert, radius scale factor 1", change(Lambert(), [](Section& s) { s.put(16, 1, 1); }), "", [] {}},
        {"Lambert, shape 2", change(Lambert(), [](Section& s) { s.put(15, 2, 1); }),
         "GRIB-2 earth projection is unexpected.", [] { EXPECT_EQ(Grib.Oblate, -1); }},
        {"Lambert, shape 7", change(Lambert(), [](Section& s) { s.put(15, 7, 1); }),
         "GRIB-2 earth projection is unexpected.", [] {}},
        {"Lambert, radius scale factor 2", change(Lambert(), [](Section& s) { s.put(16, 2, 1); }),
         "Unknown GRIB-2 map scale factor.", [] {}},
        {"Lambert, a scaled radius", change(Lambert(), [](Section& s) { s.put(17, 6371229, 4); }),
         "Unknown GRIB-2 scaled map factor.", [] {}},
        {"Lambert, a secant cone", change(Lambert(), [](Section& s) { s.putSigned(70, 25000001, 4); }),
         "GRIB-2 grid contains a 2-point tangent Lambert cone.", [] {}},
        {"Lambert, points towards -i", change(Lambert(), [](Section& s) { s.put(65, 0xC0, 1); }), "",
         [] {
             // 0xC0 is the grid's own 0x40 with the top bit added. The top bit turns the direction
             // along a row, while 0x40 keeps the rows running towards +j, so only IScan changes
             // sign.
             EXPECT_EQ(Grib.IScan, -1);
             EXPECT_EQ(Grib.JScan, 1);
         }},
        {"latitude/longitude", LatLon(), "",
         [] {
             EXPECT_EQ(Grib.GridMapNumber, 0);
             EXPECT_EQ(Grib.gLons, 361);
             EXPECT_EQ(Grib.gLats, 181);
             EXPECT_FLOAT_EQ(Grib.gLat1, 90.0f);
             EXPECT_FLOAT_EQ(Grib.gLon1, 0.0f);
             EXPECT_FLOAT_EQ(Grib.gLat2, -90.0f);
             EXPECT_FLOAT_EQ(Grib.gLon2, 0.0f);  // 360 east is Greenwich
             EXPECT_FLOAT_EQ(Grib.Dx, 1.0f);
             EXPECT_FLOAT_EQ(Grib.Dy, 1.0f);
             EXPECT_EQ(Grib.IScan, 1);
             EXPECT_EQ(Grib.JScan, -1);
             EXPECT_EQ(Grib.UVshift, 0);
         }},
        {"Lo1 270 and Lo2 180, La1 south",
         change(LatLon(),
                [](Section& s) { s.putSigned(51, 270000000, 4).putSigned(60, 180000000, 4).putSigned(47, -12500000, 4); }),
         "",
         [] {
             // 270 E becomes 270 - 360 = -90, but 180 stays +180 and does not turn into -180: the
             // shift begins above 180.
             EXPECT_FLOAT_EQ(Grib.gLon1, -90.0f);
             EXPECT_FLOAT_EQ(Grib.gLon2, 180.0f);
             EXPECT_FLOAT_EQ(Grib.gLat1, -12.5f);
         }},
        {"latitude/longitude, shape 0", change(LatLon(), [](Section& s) { s.put(15, 0, 1); }),
         "GRIB-2 earth projection is oblate.", [] { EXPECT_EQ(Grib.Oblate, -1); }},
        {"latitude/longitude, radius scale factor 1", change(LatLon(), [](Section& s) { s.put(16, 1, 1); }),
         "Unknown GRIB-2 map scale factor.", [] {}},
        {"a polar stereographic grid", change(LatLon(), [](Section& s) { s.put(13, 20, 2); }),
         "File contains an unknown GRIB-2 map type.", [] {}},
        {"not section 3", change(LatLon(), [](Section& s) { s.put(5, 4, 1); }),
         "There is a GRIB-2, Section 3 format problem.", [] {}},
        {"a predefined grid", change(LatLon(), [](Section& s) { s.put(6, 1, 1); }),
         "This GRIB-2 data contains an unknown grid source.", [] {}},
        {"an optional list of numbers", change(LatLon(), [](Section& s) { s.put(11, 4, 1); }),
         "This GRIB-2 data contains unknown optional grid information.", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state for each case, since values decoded from the last grid would otherwise
        // satisfy checks that this grid should meet on its own.
        Grib = ReaderState{};
        prompts.clear();
        AtSection(c.section.bytes);
        Grib2Section3();
        if (c.text.empty()) {
            EXPECT_EQ(Grib.GRIBstatus_s, "");
            EXPECT_TRUE(Texts().empty());
            // The position moves by the whole section length: 1 + 81 = 82 after the Lambert grid
            // and 1 + 72 = 73 after the other.
            EXPECT_EQ(Grib.SecPtr, 1 + static_cast<long>(c.section.bytes.size()));
        } else {
            EXPECT_EQ(Grib.GRIBstatus_s, "error");
            EXPECT_EQ(Texts(), std::vector<std::string>{c.text + kContact});
            EXPECT_EQ(Titles(), std::vector<std::string>{"eta.grb  [problem]"});
            EXPECT_EQ(Grib.SecPtr, 1);
        }
        c.check();
    }
}

// A damaged section length, count of points or count of rows (four octets of ones) is more
// than a whole number can hold: the overflow error goes to the caller's trap instead of a
// wrapped count or section position.
TEST_F(GribSections2, ACountBeyondAWholeNumberOverflows) {
    for (long octet : {1L, 31L, 35L}) {
        SCOPED_TRACE(octet);
        Grib = ReaderState{};
        Section s = LatLon();
        // The field becomes 4294967295, above the 2147483647 that a signed 32-bit number can hold;
        // wrapped, it would read as -1.
        s.put(octet, 0xFFFFFFFFu, 4);
        AtSection(s.bytes);
        // FAIL leaves the whole test at once, so the octets after a failing one are not tried. An
        // exception of another type is not caught here and also fails the test.
        try {
            Grib2Section3();
            FAIL() << "no error; gLons " << Grib.gLons << ", gLats " << Grib.gLats;
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), vb::err::Overflow);
        }
    }
}

// Grib2Section2 goes by the number in octet 5. It refuses a section 2, and for any other number
// shown here it does nothing that can be seen, so it can be called when the optional section is
// absent.
TEST_F(GribSections2, LocalUseSectionRefused) {
    AtSection(Section(11, 2).bytes);
    Grib2Section2();
    EXPECT_EQ(Grib.GRIBstatus_s, "error");
    EXPECT_EQ(Texts(), std::vector<std::string>{"A GRIB Local User Section (#2) has been detected." + kContact});
    // The prompt and the error status of the first half are dropped, so that the checks below see
    // the second call alone.
    prompts.clear();
    Grib = ReaderState{};
    AtSection(Lambert().bytes);
    Grib2Section2();  // section 3 is left to its own reader
    EXPECT_EQ(Grib.GRIBstatus_s, "");
    EXPECT_EQ(Grib.SecPtr, 1);
    EXPECT_TRUE(Texts().empty());
}

// Simple packing: R 10.0 (IEEE 41 20 00 00), E -2, D 1, 12 bits; followed by a section 6
// whose length fills octets 22 and 23.
Section Packing(int representation = 0) {
    Section s(21, 5);
    // The packed form is value = (R + X * 2^E) / 10^D, with X the stored integer. With these
    // numbers, each step of X adds 0.25 before the division by 10.
    s.put(10, static_cast<uint64_t>(representation), 2).put(12, 0x41200000, 4);
    s.putSigned(16, -2, 2).putSigned(18, 1, 2).put(20, 12, 1);
    return s;
}

TEST_F(GribSections2, DataRepresentation) {
    struct Case {
        const char* what;
        Section section;
        // Its two high octets land on octets 22 and 23 counted from the start of section 5. 6
        // gives 0 and 0, 0x00FF0006 gives 0 and 255, and both pass. 0x01000006 puts 1 in octet 22
        // and 0x00050006 puts 5 in octet 23, and both are refused.
        uint64_t bitMapLength;  // the length of the section that follows
        std::string text;
    };
    auto change = [](Section s, const std::function<void(Section&)>& f) {
        f(s);
        return s;
    };
    const Case cases[] = {
        {"simple packing", Packing(), 6, ""},
        {"a bit map section of 255 x 65536 octets and more", Packing(), 0x00FF0006, ""},
        {"integer original values", change(Packing(), [](Section& s) { s.put(21, 1, 1); }), 6,
         "Detected an unknown JPEG2000 data field value."},
        {"a long bit map section read as a compression factor", Packing(), 0x01000006,
         "Found an unknown GRIB-2 data compression factor."},
        {"octet 23 neither 0 nor 255", Packing(), 0x00050006, "Found an unknown GRIB-2 target compression ratio."},
        {"not section 5", change(Packing(), [](Section& s) { s.put(5, 6, 1); }), 6,
         "There is a GRIB-2, Section 5 format problem."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        prompts.clear();
        // Six octets are really there, whatever length is then written into them. The mismatch
        // does no harm in this test, because Grib2Section5 stops at the start of this section and
        // no other reader is called.
        Section six(6, 6);
        six.put(1, c.bitMapLength, 4).put(6, 255, 1);
        AtSection(c.section.bytes + six.bytes);
        Grib2Section5();
        if (c.text.empty()) {
            EXPECT_EQ(Grib.GRIBstatus_s, "");
            EXPECT_EQ(Grib.SecPtr, 22);
            EXPECT_EQ(Grib.RefValue, 10.0f);
            EXPECT_EQ(Grib.BinScaleE, -2);
            EXPECT_EQ(Grib.DecScaleD, 1);
            EXPECT_EQ(Grib.GRIBnbits, 12);
            // ScaledValue gets the stored integer alone and takes R, E and D from Grib, so it
            // gives a meaningful result only after Grib2Section5 has filled them in. The
            // comparison is exact, without a tolerance.
            EXPECT_EQ(ScaledValue(8), 1.2f);  // (10 + 8 / 4) / 10
        } else {
            EXPECT_EQ(Grib.GRIBstatus_s, "error");
            EXPECT_EQ(Texts(), std::vector<std::string>{c.text + kContact});
            EXPECT_EQ(Grib.SecPtr, 1);
        }
    }
}

// Only simple packing is read. Another packing of a field the sounding uses is refused by the
// scan already (no map opens on a grid that cannot be read), JPEG 2000 with its own box; a
// refusal of a generation run, whatever its reason, leaves GridError, so that the map makes no
// sounding of what was read before it.
TEST_F(GribSections2, PackingsTheDataPassCannotReadAreRefusedInTheScan) {
    const std::string jpeg = "VELT does not process this format, since it requires\r\n\r\n"
                             "acquisition of very expensive 3rd-party software.\r\n\r\n"
                             "Request data source to use standard gridding formats.";
    // This text names the file without its folder, although GRIBfile_s is "/data/eta.grb"; the
    // prompt's title keeps the full path. Neither this text nor the JPEG 2000 one ends with the
    // contact line.
    const std::string complex = "eta.grb packs its GRIB-2 data with complex packing with spatial differencing (data "
                                "representation template 5.3), which VELT does not read.\r\n\r\nOnly simple packing "
                                "(template 5.0) can be read: repack the file with simple packing, or request it so from "
                                "the data source.";
    Section compressed = Packing();
    // Octet 22 lies just past the 21 bytes. std::string::replace accepts a position equal to the
    // size and appends there, so the section grows to 22 bytes while its length field still says
    // 21.
    compressed.put(22, 1, 1);  // octet 22 of a longer section: a compression factor
    struct Case {
        const char* what;
        Section section;
        bool generation;
        // With -1 the product is passed over and its packing is not tested: templates 40 and 3 are
        // then accepted and the section is stepped over like any other.
        int16_t skip;
        std::string text, title;  // text "" when accepted
    };
    const Case cases[] = {
        {"simple packing, scan", Packing(0), false, 0, "", ""},
        {"simple packing, generation", Packing(0), true, 0, "", ""},
        {"JPEG 2000, scan", Packing(40), false, 0, jpeg, "Data contains JPEG2000 data compression"},
        {"JPEG 2000, generation", Packing(40), true, 0, jpeg, "Data contains JPEG2000 data compression"},
        {"JPEG 2000 of a product passed over", Packing(40), false, -1, "", ""},
        {"complex packing, scan", Packing(3), false, 0, complex, "/data/eta.grb  [problem]"},
        {"complex packing, generation", Packing(3), true, 0, complex, "/data/eta.grb  [problem]"},
        {"complex packing of a product passed over", Packing(3), true, -1, "", ""},
        {"another refusal of a generation run", compressed, true, 0,
         "Found an unknown GRIB-2 data compression factor." + kContact, "/data/eta.grb  [problem]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        // ErrorMSG is kept in Words, not in Grib. Without this reset, the "GridError" of one
        // generation case would still be there in the next case, which may expect an empty text.
        Words = {};
        prompts.clear();
        AtSection(c.section.bytes + Section(6, 6).put(6, 255, 1).bytes);
        // Must come after AtSection, which sets the name to "eta.grb". The folder is needed to
        // tell the full path in the title from the bare name in the text.
        Grib.GRIBfile_s = "/data/eta.grb";
        // Flags use -1 for true and 0 for false. Each case is either a scan or a generation run,
        // so one of Gen and DTGscan is set and the other is not.
        Grib.Gen = c.generation ? -1 : 0;
        Grib.DTGscan = c.generation ? 0 : -1;
        Grib.SkipField = c.skip;
        Grib2Section5();
        if (c.text.empty()) {
            EXPECT_EQ(Grib.GRIBstatus_s, "");
            EXPECT_TRUE(Texts().empty());
            EXPECT_EQ(Grib.SecPtr, 22);
            EXPECT_EQ(Words.ErrorMSG, "");
            continue;
        }
        EXPECT_EQ(Grib.GRIBstatus_s, "error");
        // A refusal during the scan leaves ErrorMSG empty; in a generation run it must read
        // "GridError", for the general refusal with the contact line as well as for the two
        // packings.
        EXPECT_EQ(Words.ErrorMSG, c.generation ? "GridError" : "");
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(Titles(), std::vector<std::string>{c.title});
        EXPECT_EQ(Grib.SecPtr, 1);
    }
}

// A timer run keeps the JPEG 2000 text for its log and ends the decode the same way.
TEST_F(GribSections2, JpegPackingInATimerRun) {
    AtSection(Packing(40).bytes + Section(6, 6).put(6, 255, 1).bytes);
    Modes.TimerActive = -1;
    Grib.Gen = -1;
    Grib2Section5();
    // With TimerActive set, no prompt may be shown. The same refusal is found in StoredError and
    // ErrorFlag instead.
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Grib.GRIBstatus_s, "error");
    EXPECT_EQ(Words.ErrorMSG, "GridError");
    EXPECT_EQ(Words.ErrorFlag, -1);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(Words.StoredError.rfind("VELT does not process this format", 0), 0u);
}

TEST_F(GribSections2, BitMapIndicator) {
    struct Case {
        int number, indicator;
        int16_t skip;
        std::string text;
    };
    const Case cases[] = {
        {6, 255, 0, ""},
        {6, 0, 0, "There is an unknown GRIB-2 bitmap indicator."},
        {6, 254, 0, "There is an unknown GRIB-2 bitmap indicator."},
        {6, 0, -1, ""},  // a product passed over is not tested
        {7, 255, 0, "There is a GRIB-2, Section 6 format problem."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.indicator);
        Grib = ReaderState{};
        prompts.clear();
        AtSection(Section(6, c.number).put(6, static_cast<uint64_t>(c.indicator), 1).bytes);
        Grib.SkipField = c.skip;
        // Set beforehand so that the 0 checked below must come from the call. It is expected in
        // refused cases too, which means the flag is cleared whether or not the section is
        // accepted.
        Grib.BMSflag = -1;
        Grib2Section6();
        EXPECT_EQ(Grib.BMSflag, 0);
        EXPECT_EQ(Grib.GRIBstatus_s, c.text.empty() ? "" : "error");
        // An accepted section of six octets moves the position from 1 to 7.
        EXPECT_EQ(Grib.SecPtr, c.text.empty() ? 7 : 1);
        if (!c.text.empty()) {
            EXPECT_EQ(Texts(), std::vector<std::string>{c.text + kContact});
        }
    }
}

// Grib2EndCheck looks at what comes next and steps over the end mark alone: 1 + 4 = 5. A following
// section 4 is noted in NextSection and left in place for its own reader. A section 3 is noted as
// well, but refused.
TEST_F(GribSections2, WhatFollowsTheData) {
    struct Case {
        const char* what;
        std::string next;
        int nextSection;
        long secPtr;
        bool refused;
    };
    const Case cases[] = {
        {"the end section", "7777", 0, 5, false},
        {"another product", Section(34, 4).bytes, 4, 1, false},
        {"a repeated grid", Section(81, 3).bytes, 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        prompts.clear();
        AtSection(c.next);
        // 9 is not the expected result of any case, so a NextSection that the call failed to write
        // would show.
        Grib.NextSection = 9;
        Grib2EndCheck();
        EXPECT_EQ(Grib.NextSection, c.nextSection);
        EXPECT_EQ(Grib.SecPtr, c.secPtr);
        EXPECT_EQ(Grib.GRIBstatus_s, c.refused ? "error" : "");
        if (c.refused) {
            EXPECT_EQ(Texts(), std::vector<std::string>{"There is an unexpected internal GRIB-2 data loop." + kContact});
        }
    }
}

}  // namespace
}  // namespace velt::grib

namespace velt::grib {
namespace {

using test::GribTest;

// A product of template 4.0: temperature at 500 hPa, 24 h after the reference time.
struct Product {
    // Category 0 with number 0 is temperature, and unit 1 counts the forecast time in hours. Each
    // case changes just the members it is about and keeps these defaults for the rest.
    int templateNumber = 0, category = 0, number = 0, unit = 1;
    uint64_t hours = 24;
    // The level is `scaled` divided by ten to the power `scale`, in the unit of the surface type:
    // 25 with scale 1 is 2.5 m. For type 100 the 50000 is in pascals and the reader reports it as
    // 500 hPa.
    int surface = 100, scale = 0;
    uint64_t scaled = 50000;
    int coordinates = 0;
};

std::string ProductSection(const Product& p) {
    std::string s(34, '\0');
    auto put = [&](long octet, uint64_t value, int count) {
        s.replace(static_cast<std::size_t>(octet - 1), static_cast<std::size_t>(count), test::Be(value, count));
    };
    put(1, 34, 4);
    put(5, 4, 1);
    // Only the count of coordinate values is written, and no values follow; the length stays 34.
    // The case with a count of 2 is refused for the count itself.
    put(6, static_cast<uint64_t>(p.coordinates), 2);
    put(8, static_cast<uint64_t>(p.templateNumber), 2);
    put(10, static_cast<uint64_t>(p.category), 1);
    put(11, static_cast<uint64_t>(p.number), 1);
    put(12, 2, 1);
    put(18, static_cast<uint64_t>(p.unit), 1);
    put(19, p.hours, 4);
    put(23, static_cast<uint64_t>(p.surface), 1);
    put(24, static_cast<uint64_t>(p.scale), 1);
    put(25, p.scaled, 4);
    put(29, 255, 1);
    return s;
}

class GribProduct : public GribTest {
protected:
    void SetUp() override {
        GribTest::SetUp();
        Fresh();
    }
    void Fresh() {
        // The reset comes first because it replaces the arrays as well; sized before it, they
        // would be lost.
        Grib = ReaderState{};
        Grib.GRIBfile_s = "eta.grb";
        // Dates are counted in days, so the added 0.5 is twelve hours: the reference time is 12:00
        // on 8 December 2004.
        Grib.RefDTG = vb::DateSerial(2004, 12, 8) + 0.5;
        Grib.DTGscan = -1;
        // Puts the reader in the scanning pass, in which new valid times are added to DTGlist.
        Grib.iGRIBseg = 1;
        Grib.ParamName.redim(1);
        Grib.LevelName.redim(1);
        Grib.LevelValue.redim(1);
        Grib.FieldDTG_s.redim(1);
        Grids.DTGlist.redim(100);
    }
    // Does not call Fresh, so repeated reads share one DTGcount and one list of times. The tests
    // of valid times depend on that.
    void Read(const Product& p) {
        Grib.Bytes = "x" + ProductSection(p) + "7777";
        Grib.SecPtr = 1;
        Grib2Section4();
    }
};

TEST_F(GribProduct, ParameterLevelAndTime) {
    const std::string kContact = "\r\n\r\nContact NIV for assistance.";
    struct Case {
        const char* what;
        Product p;
        std::string text;  // the refusal, "" when accepted
        int16_t skip;
        std::string param, level;
        int32_t value;
    };
    auto with = [](auto change) {
        Product p;
        change(p);
        return p;
    };
    // Refused cases also show how far the reader came. A coordinate count or unknown template
    // stops it before a name is set; a forecast time in minutes or an unknown surface stops it
    // after the parameter, so that name is expected and the level is still empty. The products
    // passed over carry skip -1, with or without names.
    const Case cases[] = {
        {"temperature at 500 hPa", Product{}, "", 0, "Temperature K", "Pa", 500},
        {"geopotential height at 850 hPa", with([](Product& p) { p.category = 3, p.number = 5, p.scaled = 85000; }), "", 0,
         "Geopotential height Gpm", "Pa", 850},
        {"mean sea level pressure number 192", with([](Product& p) { p.category = 3, p.number = 192, p.surface = 101; }),
         "", -1, "Pressure MSL Pa", "", 0},
        {"U at 10 m", with([](Product& p) { p.category = 2, p.number = 2, p.surface = 103, p.scaled = 10; }), "", 0,
         "Uwnd m/s", "Height AGL m", 10},
        {"2.5 m rounds to even", with([](Product& p) { p.surface = 103, p.scale = 1, p.scaled = 25; }), "", 0,
         "Temperature K", "Height AGL m", 2},
        {"3.5 m rounds to even", with([](Product& p) { p.surface = 103, p.scale = 1, p.scaled = 35; }), "", 0,
         "Temperature K", "Height AGL m", 4},
        {"pressure at the surface", with([](Product& p) { p.category = 3, p.number = 0, p.surface = 1, p.scaled = 0; }), "",
         0, "Pressure Pa", "Surface", 0},
        {"temperature at the surface gives way to 2 m", with([](Product& p) { p.surface = 1, p.scaled = 0; }), "", -1,
         "Temperature K", "Surface", 0},
        {"the freezing level is passed over", with([](Product& p) { p.surface = 4, p.scaled = 0; }), "", -1,
         "Temperature K", "Zero Degree Isotherm", 0},
        {"a hybrid level is passed over", with([](Product& p) { p.surface = 105, p.scaled = 3; }), "", -1, "Temperature K",
         "", 0},
        {"template 4.8 is passed over", with([](Product& p) { p.templateNumber = 8; }), "", -1, "", "", 0},
        {"vertical velocity number 9 is passed over", with([](Product& p) { p.category = 2, p.number = 9; }), "", -1, "",
         "", 0},
        {"a category of its own keeps no name", with([](Product& p) { p.category = 20, p.number = 1; }), "", 0, "", "Pa",
         500},
        {"template 4.1", with([](Product& p) { p.templateNumber = 1; }),
         "FIle contains an unknown GRIB-2 template system.", 0, "", "", 0},
        {"temperature number 5", with([](Product& p) { p.number = 5; }), "File contains an unknown GRIB-2 TEMP type.", 0,
         "", "", 0},
        {"momentum number 6", with([](Product& p) { p.category = 2, p.number = 6; }),
         "File contains an unknown GRIB-2 TEMP type.", 0, "", "", 0},
        {"mass number 4", with([](Product& p) { p.category = 3, p.number = 4; }),
         "File contains an unknown GRIB-2 MASS type.", 0, "", "", 0},
        {"forecast time in minutes", with([](Product& p) { p.unit = 0; }),
         "File contains an unknown GRIB-2 time interval.", 0, "Temperature K", "", 0},
        {"surface type 8", with([](Product& p) { p.surface = 8; }), "File contains an unknown GRIB-2 fixed surface.", 0,
         "Temperature K", "", 0},
        {"coordinate values", with([](Product& p) { p.coordinates = 2; }),
         "File contains an unknown vertical coordinate system.", 0, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        prompts.clear();
        Read(c.p);
        // Checked before the branch on the text, so that the names left by a refused product are
        // tested too.
        EXPECT_EQ(Grib.ParamName(1), c.param);
        EXPECT_EQ(Grib.LevelName(1), c.level);
        EXPECT_EQ(Grib.LevelValue(1), c.value);
        if (!c.text.empty()) {
            EXPECT_EQ(Grib.GRIBstatus_s, "error");
            EXPECT_EQ(Texts(), std::vector<std::string>{c.text + kContact});
            EXPECT_EQ(Grib.SecPtr, 1);
            continue;
        }
        EXPECT_EQ(Grib.GRIBstatus_s, "");
        EXPECT_TRUE(Texts().empty());
        EXPECT_EQ(Grib.SkipField, c.skip);
        // 1 + 34. A product passed over moves the position just as a wanted one does, or the next
        // section would be read from the wrong place.
        EXPECT_EQ(Grib.SecPtr, 35);
    }
}

TEST_F(GribProduct, ValidTimesListed) {
    struct Step {
        uint64_t hours;
        std::string text;
        int16_t count;
    };
    // Times are listed in order of arrival, not sorted: 0 h comes after 24 h and takes place 2.
    // The repeated 24 h adds nothing, so the count stays at 1.
    const Step steps[] = {
        {24, "2004-12-09 12:00:00 Z", 1},
        {24, "2004-12-09 12:00:00 Z", 1},
        {0, "2004-12-08 12:00:00 Z", 2},
        {36, "2004-12-10 00:00:00 Z", 3},
    };
    for (const Step& s : steps) {
        Product p;
        p.hours = s.hours;
        Read(p);
        EXPECT_EQ(Grib.FieldDTG_s(1), s.text);
        EXPECT_EQ(Grib.DTGcount, s.count);
        // The entry at the current count is the time just read, even for the repeat, because that
        // repeat follows directly on the time it duplicates.
        EXPECT_EQ(Grids.DTGlist(s.count), s.text);
    }
    EXPECT_EQ(Grids.DTGlist(1), "2004-12-09 12:00:00 Z");
    // A later pass lists nothing more.
    Grib.DTGscan = 0;
    // With DTGscan 0 the product still gets its own valid time, reference plus 48 h, but the list
    // keeps its three entries.
    Product later;
    later.hours = 48;
    Read(later);
    EXPECT_EQ(Grib.FieldDTG_s(1), "2004-12-10 12:00:00 Z");
    EXPECT_EQ(Grib.DTGcount, 3);
}

TEST_F(GribProduct, HundredAndFirstValidTime) {
    Product p;
    // Hours 0 to 99 are all different and fill the 100 places sized in Fresh. Hour 100 is new as
    // well and needs place 101, which is past the bound and raises error 9, subscript out of
    // range.
    for (uint64_t h = 0; h < 100; ++h) {
        p.hours = h;
        Read(p);
    }
    EXPECT_EQ(Grib.DTGcount, 100);
    p.hours = 100;
    try {
        Read(p);
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

}  // namespace
}  // namespace velt::grib

namespace velt::grib {
namespace {

using test::GribTest;

using Cells = std::map<std::tuple<int, int, int>, double>;

// Collects the cells that hold a value, under the key (picked point, level slot, quantity). Cells
// never written are left out, so a test can prove both what was stored and that nothing else was.
// An array not yet allocated gives an empty map.
Cells Filled() {
    Cells out;
    if (!Grids.FieldData3D.allocated()) return out;
    for (int p = 0; p <= 4; ++p)
        for (int s = 0; s <= Grids.FieldData3D.ubound(2); ++s)
            for (int q = 0; q <= 10; ++q)
                if (const auto& v = Grids.FieldData3D(p, s, q)) out[{p, s, q}] = *v;
    return out;
}

// A 3 x 2 grid with every point present, the four points (1,1), (2,1), (1,2), (2,2) picked,
// and one valid time chosen.
class GribData : public GribTest {
protected:
    void SetUp() override {
        GribTest::SetUp();
        Fresh();
    }
    void Fresh() {
        // Grids is replaced too, which leaves FieldData3D unallocated until a test sizes it.
        Grib = ReaderState{};
        Grids = GridStore{};
        Grib.GRIBfile_s = "eta.grb";
        Grib.gLons = 3;
        Grib.gLats = 2;
        Grib.iGRIBseg = 1;
        Grib.ParamName.redim(1);
        Grib.LevelName.redim(1);
        Grib.LevelValue.redim(1);
        Grib.FieldDTG_s.redim(1);
        Grib.LevelList.redim(500);
        // New levels are numbered from the count upwards, so with 4 here the first pressure level
        // registered gets slot 5.
        Grib.NLevels = 4;
        Grids.BitMap2D.redim(3, 2);
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 3; ++i) Grids.BitMap2D(i, j) = 1;
        Grids.GridPick.redim(4, 2);
        // Pairs of column and row. Points are stored with the column running fastest, so the
        // values 9 to 14 give 9 and 10 for the first two picks and 12 and 13 for the others; 11
        // and 14, in column 3, are not picked.
        const int picks[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
        for (int k = 1; k <= 4; ++k) {
            Grids.GridPick(k, 1) = static_cast<float>(picks[k - 1][0]);
            Grids.GridPick(k, 2) = static_cast<float>(picks[k - 1][1]);
        }
        Grids.DTGlist.redim(100);
        Grids.DTGlist(1) = "2004-12-09 12:00:00 Z";
        Grib.DTGcount = 1;
        Grids.Grid5D.redim({1, 1, 1, 1, 1});
        Grids.Grid5D(0, 1, 1, 1, 1) = 1.0;
    }
    // Product `param` at `level` `value`, valid at `time`; eight-bit values 9 to 14 in the
    // order of the points, with reference value `R`.
    void Read(const std::string& param, const std::string& level, int32_t value, float R = 240,
              const std::string& time = "2004-12-09 12:00:00 Z", int number = 7) {
        // Sets by hand what the readers of sections 4 and 5 would have left in Grib, so that the
        // data section can be tested alone. With both scale factors at 0 a value is simply R plus
        // the stored byte: 240 + 9 = 249.
        Grib.ParamName(1) = param;
        Grib.LevelName(1) = level;
        Grib.LevelValue(1) = value;
        Grib.FieldDTG_s(1) = time;
        Grib.RefValue = R;
        Grib.BinScaleE = 0;
        Grib.DecScaleD = 0;
        Grib.GRIBnbits = 8;
        // Length 11 is the five octets of the heading plus six data bytes, and the position ends
        // at 1 + 11 = 12. The end mark is a literal of its own, because a hexadecimal escape takes
        // in every hex digit that follows it in the same literal.
        Grib.Bytes = "x" + test::Be(11, 4) + test::Be(static_cast<uint64_t>(number), 1) + "\x09\x0A\x0B\x0C\x0D\x0E" + "7777";
        Grib.SecPtr = 1;
        Grib2Section7();
    }
};

TEST_F(GribData, FirstPassRegistersLevels) {
    struct Step {
        std::string param, level;
        int32_t value;
        int16_t slot, levels;
    };
    const Step steps[] = {
        {"Temperature K", "Pa", 500, 5, 5},
        {"Temperature K", "Pa", 850, 6, 6},
        {"Uwnd m/s", "Pa", 500, 5, 6},
        {"Temperature K", "Height AGL m", 2, 0, 6},
        {"Uwnd m/s", "Height AGL m", 10, 0, 6},
        {"Uwnd m/s", "Height AGL m", 80, 0, 6},  // passed over: the slot of the last one stays
        {"Pressure Pa", "Surface", 0, 0, 6},
        {"Temperature K", "Pa", 100, 7, 7},
    };
    Grib.DTGscan = -1;
    // No reset between the steps: each relies on the levels registered before it. U at 500 hPa
    // finds slot 5 again, while the heights above ground and the surface use slot 0 and leave the
    // count alone.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.param + " " + s.level + " " + std::to_string(s.value));
        Read(s.param, s.level, s.value);
        EXPECT_EQ(Grib.LevelIdx, s.slot);
        EXPECT_EQ(Grib.NLevels, s.levels);
        EXPECT_EQ(Grib.SecPtr, 12);
    }
    // Slots keep the order in which levels arrived, not the order of pressure: 100 hPa comes last.
    EXPECT_EQ(Grib.LevelList(5), 500);
    EXPECT_EQ(Grib.LevelList(6), 850);
    EXPECT_EQ(Grib.LevelList(7), 100);
    // The scanning pass only registers levels; no data value is stored yet.
    EXPECT_TRUE(Filled().empty());
}

TEST_F(GribData, GenerationStoresTheFourPoints) {
    struct Case {
        const char* what;
        std::string param, level;
        int32_t value;
        float R;
        std::string time;
        Cells cells;
    };
    const std::string later = "2004-12-10 00:00:00 Z";
    // The third number of a key is the quantity: 2 height, 3 temperature, 5 U, 6 V; the terrain
    // height goes to 0 instead of 2. Kelvin become Celsius and winds change sign, so V with R -20
    // is -20 + 9 = -11 and is stored as 11. The last four cases must store nothing and still pass
    // without an error.
    const Case cases[] = {
        {"temperature at 500 hPa", "Temperature K", "Pa", 500, 240, "2004-12-09 12:00:00 Z",
         {{{1, 5, 3}, 249 - 273.15}, {{2, 5, 3}, 250 - 273.15}, {{3, 5, 3}, 252 - 273.15}, {{4, 5, 3}, 253 - 273.15}}},
        {"U at 10 m, sign reversed", "Uwnd m/s", "Height AGL m", 10, 0, "2004-12-09 12:00:00 Z",
         {{{1, 0, 5}, -9}, {{2, 0, 5}, -10}, {{3, 0, 5}, -12}, {{4, 0, 5}, -13}}},
        {"V at 500 hPa", "Vwnd m/s", "Pa", 500, -20, "2004-12-09 12:00:00 Z",
         {{{1, 5, 6}, 11}, {{2, 5, 6}, 10}, {{3, 5, 6}, 8}, {{4, 5, 6}, 7}}},
        {"the terrain", "Geopotential height Gpm", "Surface", 0, 830, "2004-12-09 12:00:00 Z",
         {{{1, 0, 0}, 839}, {{2, 0, 0}, 840}, {{3, 0, 0}, 842}, {{4, 0, 0}, 843}}},
        {"height at 500 hPa", "Geopotential height Gpm", "Pa", 500, 5500, "2004-12-09 12:00:00 Z",
         {{{1, 5, 2}, 5509}, {{2, 5, 2}, 5510}, {{3, 5, 2}, 5512}, {{4, 5, 2}, 5513}}},
        {"wind speed has no quantity", "Wind speed m/s", "Pa", 500, 0, "2004-12-09 12:00:00 Z", {}},
        {"no name", "", "Pa", 500, 0, "2004-12-09 12:00:00 Z", {}},
        {"80 m above ground", "Uwnd m/s", "Height AGL m", 80, 0, "2004-12-09 12:00:00 Z", {}},
        {"another valid time", "Temperature K", "Pa", 500, 240, later, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Stands for the outcome of the scan: 500 hPa known in slot 5. It must be set before
        // FieldData3D is sized, since the count gives that array its level dimension.
        Grib.LevelList(5) = 500;
        Grib.NLevels = 5;
        Grids.FieldData3D.redim({4, Grib.NLevels, 10});
        Grib.Gen = -1;
        Read(c.param, c.level, c.value, c.R, c.time);
        EXPECT_EQ(Grib.GRIBstatus_s, "");
        EXPECT_EQ(Grib.SecPtr, 12);
        const Cells got = Filled();
        // Equal sizes here and every expected key found below prove together that the two sets of
        // cells are the same. The check for the key also keeps at() from throwing on a missing
        // one.
        ASSERT_EQ(got.size(), c.cells.size());
        for (const auto& [key, v] : c.cells) {
            ASSERT_TRUE(got.count(key)) << std::get<0>(key) << "," << std::get<1>(key) << "," << std::get<2>(key);
            EXPECT_NEAR(got.at(key), v, 1e-9);
        }
    }
}

TEST_F(GribData, NotADataSection) {
    Grib.DTGscan = -1;
    // The bytes are those of a good data section except for the number 8 in octet 5, which alone
    // causes the refusal.
    Read("Temperature K", "Pa", 500, 240, "2004-12-09 12:00:00 Z", 8);
    EXPECT_EQ(Grib.GRIBstatus_s, "error");
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"There is a GRIB-2, Section 7 format problem.\r\n\r\nContact NIV for assistance."});
    EXPECT_EQ(Grib.SecPtr, 1);
}

// Level 0 gives slot 0 without being registered; other values get the next free slot once and the
// same slot again later.
TEST(GribLevels, SlotsAndTheirLimits) {
    Grib = ReaderState{};
    Grib.LevelList.redim(500);
    Grib.NLevels = 4;
    EXPECT_EQ(LevelSlot(0), 0);
    EXPECT_EQ(LevelSlot(500), 5);
    EXPECT_EQ(LevelSlot(850), 6);
    EXPECT_EQ(LevelSlot(500), 5);
    EXPECT_EQ(Grib.NLevels, 6);
    EXPECT_THROW(LevelSlot(40000), vb::RuntimeError);
    // Starts at 1000 to avoid 500 and 850, which have slots already. Each value is then new and
    // takes one slot, until all 500 places are used.
    for (int v = 1000; Grib.NLevels < 500; ++v) LevelSlot(v);
    try {
        LevelSlot(-1);
        // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and skip
        // the reset of Grib at its end. This test has no fixture to do that for it.
        ADD_FAILURE() << "a 501st slot";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    Grib = ReaderState{};
}

TEST(GribQuantities, CodesAndConversions) {
    struct Case {
        const char* label;
        int code;
        float value;
        double stored;
    };
    // Similar labels must not be confused: "Pressure Pa" is 1, but with MSL in either place it is
    // 7, and a dew point depression is not a dew point. Code 0 means no quantity, and the value is
    // then unchanged, so the depression of 5 K stays 5. Geopotential is divided by 9.806 to give a
    // height: 9806 becomes 1000.
    const Case cases[] = {
        {"Pressure Pa", 1, 90890, 90890},
        {"Geopotential height Gpm", 2, 5508, 5508},
        {"Geopotential m2/s2", 2, 9806, 1000},
        {"Temperature K", 3, 252.5f, 252.5 - 273.15},
        {"RH %", 4, 48, 48},
        {"Uwnd m/s", 5, 5, -5},
        {"Vwnd m/s", 6, -7, 7},
        {"Pressure Pa MSL", 7, 101325, 101325},
        {"Pressure MSL Pa", 7, 101325, 101325},
        {"DewPoint K", 8, 288.15f, 288.15f - 273.15},
        {"SH kg/kg", 9, 0.01f, 0.01f},
        {"Wind Direction deg", 10, 270, 270},
        {"Wind speed m/s", 0, 5, 5},
        {"DewPoint Depression K", 0, 5, 5},
        {"", 0, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(QuantityCode(c.label), c.code);
        // The tolerance is finer than float precision at these sizes. The dew point is therefore
        // expected as 288.15f - 273.15, with the rounding of the float kept, and not as a plain
        // 15.
        EXPECT_NEAR(StoredValue(c.label, c.value), c.stored, 1e-9);
    }
}

}  // namespace
}  // namespace velt::grib
