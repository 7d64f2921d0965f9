#include "formats/tests/GribFixtures.h"

#include "core/ProgramState.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"

namespace velt::grib::test {

std::string Be(uint64_t value, int count) {
    std::string out(static_cast<std::size_t>(count), '\0');
    for (int k = count - 1; k >= 0; --k) {
        out[static_cast<std::size_t>(k)] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return out;
}

std::string Grib1Message(long length, long declared) {
    std::string m = "GRIB" + Be(static_cast<uint64_t>(declared >= 0 ? declared : length), 3) + std::string(1, '\1');
    m += std::string(static_cast<std::size_t>(length - 12), '\0');
    return m + "7777";
}

std::string Section1(const Ident& id) {
    std::string s = Be(21, 4) + Be(static_cast<uint64_t>(id.sectionNumber), 1);
    s += Be(7, 2) + Be(0, 2);                                  // centre, sub-centre
    s += Be(static_cast<uint64_t>(id.master), 1) + Be(1, 1);   // master and local tables
    s += Be(1, 1);                                             // significance of the time
    s += Be(static_cast<uint64_t>(id.year), 2) + Be(static_cast<uint64_t>(id.month), 1) +
         Be(static_cast<uint64_t>(id.day), 1) + Be(static_cast<uint64_t>(id.hour), 1) +
         Be(static_cast<uint64_t>(id.minute), 1) + Be(static_cast<uint64_t>(id.second), 1);
    s += Be(0, 1) + Be(static_cast<uint64_t>(id.dataType), 1);  // production status, type
    return s;
}

std::string Grib2Message(int discipline, const std::string& body) {
    const uint64_t length = 16 + body.size() + 4;
    return "GRIB" + Be(0, 2) + Be(static_cast<uint64_t>(discipline), 1) + Be(2, 1) + Be(length, 8) + body + "7777";
}

void GribTest::SetUp() {
    Grib = ReaderState{};
    Grids = GridStore{};
    Words = {};
    Modes = {};
}

void GribTest::TearDown() {
    Grib = ReaderState{};
    Grids = GridStore{};
    Modes = {};
}

std::string GribTest::UseFile(const std::string& bytes, const std::string& name) {
    Grib.GRIBfile_s = dir.write(name, bytes);
    return Grib.GRIBfile_s;
}

std::vector<std::string> GribTest::Texts() const { return prompts.messages(); }

std::vector<std::string> GribTest::Titles() const {
    std::vector<std::string> out;
    for (const auto& q : prompts.asked())
        if (q.kind == "MsgBox") out.push_back(q.title);
    return out;
}

}  // namespace velt::grib::test
