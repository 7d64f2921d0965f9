// The real model file of the shared test data: 154 edition-2 messages with 181 products on a
// 93 x 65 Lambert grid, 2004-12-08 12Z + 24 h. A scan run, then a generation run at four
// points in the middle of the grid. The expected figures were decoded by hand from the
// file's sections.
#include <gtest/gtest.h>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "formats/GribDriver.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "formats/tests/GribFixtures.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt::grib {
namespace {

using GribRealFile = test::GribTest;

TEST_F(GribRealFile, ScanAndGenerationRuns) {
    VELT_REQUIRE_SAMPLE(path, "grib/eta_2004120812_f24.grb");
    Paths.DriveFileName = path;
    Paths.DataFileName = "eta_2004120812_f24.grb";
    Snd.VELTNAME.clear();
    Words.MSG.clear();
    GRIDdecoder();
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_EQ(Grib.GRIBstatus_s, "");
    EXPECT_EQ(Paths.DataFileName, "eta_2004120812_f24.grb");
    EXPECT_EQ(Grib.GRIBedition, 2);
    EXPECT_EQ(Grib.GRIBcount, 154);
    ASSERT_EQ(Grib.DTGcount, 1);
    EXPECT_EQ(Grids.DTGlist.ubound(), 1);
    EXPECT_EQ(Grids.DTGlist(1), "2004-12-09 12:00:00 Z");
    ASSERT_EQ(Grib.NLevels, 23);
    for (long L = 5; L <= 23; ++L) EXPECT_EQ(Grib.LevelList(L), 100 + 50 * (L - 5)) << L;
    const auto& h = Grids.Grid5D;
    EXPECT_EQ(h(0, 0, 0, 0, 0).value(), 14595);
    EXPECT_EQ(h(0, 0, 1, 0, 0).value(), 30);
    EXPECT_EQ(h(0, 0, 0, 1, 0).value(), 23);
    EXPECT_EQ(h(1, 0, 0, 0, 6).value(), 93);
    EXPECT_EQ(h(1, 0, 0, 0, 5).value(), 65);
    EXPECT_FLOAT_EQ(static_cast<float>(h(0, 0, 0, 0, 3).value()), 12.19f);
    EXPECT_FLOAT_EQ(static_cast<float>(h(0, 0, 0, 0, 4).value()), -133.459f);
    EXPECT_FLOAT_EQ(static_cast<float>(h(0, 0, 0, 0, 2).value()), -95.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(h(0, 0, 0, 0, 1).value()), 25.0f);
    EXPECT_EQ(h(0, 0, 0, 0, 5).value(), 81271);
    EXPECT_EQ(h(0, 0, 0, 0, 6).value(), 81271);
    EXPECT_EQ(h(0, 1, 0, 0, 1).value(), 1);
    EXPECT_EQ(h(0, 1, 0, 0, 2).value(), 1);
    EXPECT_EQ(h(0, 0, 0, 0, 7).value(), 1);
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 1), 12.19, 1e-5);
    EXPECT_NEAR(Grids.LatLon3D(1, 1, 2), -133.459, 1e-5);
    long present = 0;
    for (long j = 1; j <= 65; ++j)
        for (long i = 1; i <= 93; ++i) present += Grids.BitMap2D(i, j);
    EXPECT_EQ(present, 93 * 65);

    // The map's generation run.
    Grids.GridPick.redim(4, 2);
    const int picks[4][2] = {{47, 33}, {48, 33}, {47, 34}, {48, 34}};
    for (int k = 1; k <= 4; ++k) {
        Grids.GridPick(k, 1) = static_cast<float>(picks[k - 1][0]);
        Grids.GridPick(k, 2) = static_cast<float>(picks[k - 1][1]);
    }
    Grids.Grid5D(0, 1, 1, 1, 1) = 1.0;
    Words.MSG = "generating";
    GRIDdecoder();
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_EQ(Grib.GRIBstatus_s, "");
    auto at = [](int p, int s, int q) {
        const auto& v = Grids.FieldData3D(p, s, q);
        return v ? *v : -99999.0;
    };
    struct Value {
        int slot, quantity;
        double value, within;
    };
    const Value values[] = {
        {13, 3, -24.15, 0.5}, {13, 5, -21, 0.5}, {13, 6, 7, 0.5}, {13, 2, 5508, 0.5}, {13, 4, 48, 0.5},
        {0, 1, 90890, 5},     {0, 3, 0.85, 0.5}, {0, 4, 67, 0.5}, {0, 5, -5, 0.5},    {0, 6, 1, 0.5},
        {0, 0, 840, 0.5},
    };
    for (const Value& v : values)
        EXPECT_NEAR(at(1, v.slot, v.quantity), v.value, v.within) << v.slot << "," << v.quantity;
}

}  // namespace
}  // namespace velt::grib

namespace velt::grib {
namespace {

using GribDriverRefusals = test::GribTest;

// An edition-1 message without a grid description: section 1 (flags 0) and a data section.
std::string GridlessMessage() {
    using test::Be;
    std::string pds(28, '\0');
    auto put = [&](long octet, uint64_t value, int count) {
        pds.replace(static_cast<std::size_t>(octet - 1), static_cast<std::size_t>(count), Be(value, count));
    };
    put(1, 28, 3), put(4, 2, 1), put(7, 255, 1), put(9, 11, 1), put(10, 100, 1), put(11, 500, 2);
    put(13, 19, 1), put(14, 1, 1), put(15, 12, 1), put(18, 1, 1), put(25, 21, 1);
    const std::string bds = Be(12, 3) + Be(0, 1) + Be(0, 2) + Be(0, 4) + Be(0, 1) + Be(0, 1);
    const std::string body = pds + bds + "7777";
    return "GRIB" + Be(8 + body.size(), 3) + Be(1, 1) + body;
}

TEST_F(GribDriverRefusals, FailedScanOpensNoMap) {
    struct Case {
        const char* what;
        std::string file;
        std::string text, title;  // title "" : the file's path + "  [problem]"
    };
    const Case cases[] = {
        {"oceanographic products", test::Grib2Message(10, test::Section1()),
         "This GRIB data does not contain Sounding data,\r\n\r\nbut instead contains Oceanographic products.", ""},
        {"no grid description", GridlessMessage() + GridlessMessage(), "GRIB file contains bad or insufficient data.",
         "fixture.grb"},
    };
    for (bool timer : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (timer ? " in a timer run" : ""));
            prompts.clear();
            Words = {};
            Modes = {};
            Modes.TimerActive = timer ? -1 : 0;
            Paths.DriveFileName = UseFile(c.file);
            Paths.DataFileName = "fixture.grb";
            Load.LoadedForm_s = "GRIB";
            GRIDdecoder();
            EXPECT_EQ(Grib.GRIBstatus_s, "error");
            EXPECT_EQ(Paths.DataFileName, "");
            EXPECT_EQ(Load.LoadedForm_s, "");
            if (timer) {
                EXPECT_TRUE(prompts.asked().empty());
                EXPECT_EQ(Words.StoredError, c.text);
                EXPECT_EQ(Words.ErrorFlag, -1);
            } else {
                ASSERT_EQ(prompts.asked().size(), 1u);
                EXPECT_EQ(prompts.asked()[0].text, c.text);
                EXPECT_EQ(prompts.asked()[0].title, c.title.empty() ? Paths.DriveFileName + "  [problem]" : c.title);
            }
        }
    }
}

}  // namespace
}  // namespace velt::grib

namespace velt::grib {
namespace {

// The real model file with a change made to every section of one number of every message:
// `patch` receives the file's bytes and the 0-based position of the section's first octet.
std::string PatchedModelFile(const std::string& path, int number, void (*patch)(std::string&, std::size_t)) {
    std::string bytes = vb::ReadFileBytes(path);
    auto octets = [&](std::size_t at, int count) {
        std::size_t v = 0;
        for (int k = 0; k < count; ++k) v = v * 256 + static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
        return v;
    };
    for (std::size_t m = bytes.find("GRIB"); m != std::string::npos; m = bytes.find("GRIB", m + 1)) {
        const std::size_t end = m + octets(m + 8, 8);
        for (std::size_t s = m + 16; s + 4 < end && bytes.compare(s, 4, "7777") != 0; s += octets(s, 4))
            if (octets(s + 4, 1) == static_cast<std::size_t>(number)) patch(bytes, s);
        m = end - 1;
    }
    return bytes;
}

using GribDriverRealRefusals = test::GribTest;

// Every product packed with JPEG 2000 (template 5.40): the scan run stops at the first product
// with the JPEG 2000 box and opens no map; so does one packed with complex packing (5.2).
TEST_F(GribDriverRealRefusals, ProductsOfAnotherPackingAreRefusedByTheScan) {
    VELT_REQUIRE_SAMPLE(path, "grib/eta_2004120812_f24.grb");
    struct Case {
        void (*packing)(std::string&, std::size_t);
        const char* title;
    };
    const Case cases[] = {{[](std::string& b, std::size_t s) { b[s + 10] = 40; }, "Data contains JPEG2000 data compression"},
                          {[](std::string& b, std::size_t s) { b[s + 10] = 2; }, "eta_other.grb  [problem]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Grib = ReaderState{};
        Words = {};
        prompts.clear();
        Paths.DriveFileName = UseFile(PatchedModelFile(path, 5, c.packing), "eta_other.grb");
        Paths.DataFileName = "eta_other.grb";
        Load.LoadedForm_s = "GRIB";
        GRIDdecoder();
        EXPECT_EQ(Grib.GRIBstatus_s, "error");
        EXPECT_EQ(Words.ErrorMSG, "");
        const std::vector<std::string> titles = Titles();
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_TRUE(titles[0].ends_with(c.title)) << titles[0];
        EXPECT_EQ(Paths.DataFileName, "");
        EXPECT_EQ(Load.LoadedForm_s, "");
    }
}

// A bit map indicator other than 255 in every section 6: the driver does not test the status
// after the bit map, so the data section and the end check refuse too, then the run stops at
// the next message's identification and opens no map.
TEST_F(GribDriverRealRefusals, BitMapRefusalIsFollowedByTwoMoreBoxes) {
    VELT_REQUIRE_SAMPLE(path, "grib/eta_2004120812_f24.grb");
    const std::string file = PatchedModelFile(path, 6, [](std::string& b, std::size_t s) { b[s + 5] = 0; });
    Paths.DriveFileName = UseFile(file, "eta_bitmap.grb");
    Paths.DataFileName = "eta_bitmap.grb";
    Load.LoadedForm_s = "GRIB";
    GRIDdecoder();
    const std::string contact = "\r\n\r\nContact NIV for assistance.";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"There is an unknown GRIB-2 bitmap indicator." + contact,
                                                 "There is a GRIB-2, Section 7 format problem." + contact,
                                                 "There is an unexpected internal GRIB-2 data loop." + contact}));
    EXPECT_EQ(Grib.GRIBstatus_s, "error");
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Load.LoadedForm_s, "");
    EXPECT_FALSE(Grids.Grid5D.allocated());
}

}  // namespace
}  // namespace velt::grib
