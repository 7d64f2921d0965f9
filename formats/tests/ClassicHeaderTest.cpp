// The record check of a classic netCDF header on headers written byte by byte: the one verdict
// it gives (more records promised than the file holds), and the damaged headers it leaves to the
// dump utility without reading past what is there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/tests/support/TestSupport.h"
#include "formats/ClassicHeader.h"

namespace velt {
namespace {

std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string Name(const std::string& n) { return Be32(static_cast<uint32_t>(n.size())) + n + std::string((4 - n.size() % 4) % 4, '\0'); }

// A classic file: dimensions time (the record dimension) and lat = 4, one record variable
// float t(time, lat) of 16 bytes a record, `held` records of data after the header, and
// `promised` as the header's record count.
struct Classic {
    uint32_t promised = 3, held = 3;
    uint32_t dimensions = 2, nameLength = 4, dimensionOfT = 1;

    std::string header() const {
        std::string h = "CDF\x01" + Be32(promised);
        h += Be32(0x0A) + Be32(dimensions) + Be32(nameLength) + "time" + Be32(0) + Name("lat") + Be32(4);
        h += Be32(0) + Be32(0);  // no global attributes
        h += Be32(0x0B) + Be32(1) + Name("t") + Be32(2) + Be32(0) + Be32(dimensionOfT) + Be32(0) + Be32(0);
        h += Be32(5) + Be32(16);
        return h + Be32(static_cast<uint32_t>(h.size() + 4));
    }
    std::string file() const { return header() + std::string(16u * held, '\x01'); }
};

TEST(ClassicHeader, OnlyMoreRecordsThanTheFileHoldsAreRefused) {
    test::TempDir dir;
    const auto make = [](auto change) {
        Classic c;
        change(c);
        return c.file();
    };
    const struct {
        const char* what;
        std::string bytes;
        bool refused;
    } cases[] = {
        {"every record held", make([](Classic&) {}), false},
        {"no record", make([](Classic& c) { c.promised = c.held = 0; }), false},
        {"a last record written in part", make([](Classic&) {}).substr(0, Classic{}.file().size() - 8), false},
        {"a record count of 0x7fffffff", make([](Classic& c) { c.promised = 0x7fffffff; }), true},
        {"one record more than held", make([](Classic& c) { c.promised = 5; }), true},
        {"a count of a stream still being written", make([](Classic& c) { c.promised = 0xFFFFFFFF; }), false},
        {"the header cut in its variables", Classic{}.header().substr(0, 60), false},
        {"a dimension count of 0x7fffffff", make([](Classic& c) { c.dimensions = 0x7fffffff; }), false},
        {"a name longer than the file", make([](Classic& c) { c.nameLength = 0xFFFFFFF0; }), false},
        {"a dimension id beyond the list", make([](Classic& c) { c.dimensionOfT = 7; }), false},
        {"no classic header", "\x89HDF\r\n\x1a\n" + std::string(100, '\0'), false},
        {"an empty file", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PromisesMoreRecordsThanItHolds(dir.write("f.nc", c.bytes)), c.refused);
    }
    EXPECT_FALSE(PromisesMoreRecordsThanItHolds(dir.file("absent.nc")));
}

}  // namespace
}  // namespace velt
