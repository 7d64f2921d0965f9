/*
 * Gives each BUFR test a clean program state and a temporary prog/user/data tree, runs the reader
 * on it, and takes the resulting text apart. The reader works on globals, so SetUp resets them,
 * copies the tables and points Paths at the folders before the table check runs. Decode goes
 * through a file and DecodeBUFR, while Walk puts packed bits straight into Bufr and calls
 * DecodeSec4Data. The free functions at the end work on the text alone and touch none of that
 * state.
 */
#include "formats/tests/BufrTestSupport.h"

#include <filesystem>

#include "app/startup/SupportFiles.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "formats/BufrReader.h"
#include "formats/BufrState.h"
#include "formats/BufrTables.h"
#include "formats/BufrUnpack.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt::bufr::test {

namespace fs = std::filesystem;

namespace {

// Tables and Paths are not reset here: SetUp and TearDown assign Paths themselves, and TearDown
// clears Tables.
void ResetState() {
    Bufr = {};
    Assembly = {};
    Words = {};
    Modes = {};
    Snd = {};
    Analysis = {};
    Load = {};
    Pgm = {};
}

std::string Share() { return std::string(VELT_SOURCE_DIR) + "/share/"; }

}  // namespace

void BufrTest::SetUp() {
    ResetState();
    for (const char* folder : {"prog", "user", "data"}) fs::create_directories(dir.path() + "/" + folder);
    for (const char* table : {kTableB, kTableD, kTableC1}) fs::copy_file(Share() + table, prog(table));
    Paths = {};
    Paths.DriveP = prog();
    Paths.DriveUser = user();
    Paths.DriveD = data();
    CountTables();
}

void BufrTest::TearDown() {
    ResetState();
    Tables = {};
    Paths = {};
}

void BufrTest::CountTables() {
    BufrTableCheck();
    // Boxes raised by the table check are dropped, so that Texts and Titles begin with those of
    // the decoding under test.
    prompts.clear();
}

void BufrTest::Decode(const std::string& bytes, const std::string& name) {
    dir.write("data/" + name, bytes);
    Paths.DriveFileName = data(name);
    Paths.DataFileName = name;
    DecodeBUFR();
}

std::vector<std::string> BufrTest::Texts() const {
    std::vector<std::string> texts;
    for (const auto& q : prompts.asked()) texts.push_back(q.text);
    return texts;
}

std::vector<std::string> BufrTest::Titles() const {
    std::vector<std::string> titles;
    for (const auto& q : prompts.asked()) titles.push_back(q.title);
    return titles;
}

std::string BufrTest::Decoded() const {
    const std::string path = user(kDecodedFile);
    return fs::exists(path) ? velt::test::ReadAll(path) : std::string();
}

void BufrTest::Walk(const std::vector<std::string>& descriptors, const std::string& bits, long passes) {
    StartDecoding();
    LoadTableB();
    LoadTableD();
    // Rounded up to whole bytes, first bit highest: "101" becomes the single byte 0xA0, and 9 bits
    // take 2 bytes whose last 7 bits stay zero.
    std::string bytes((bits.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i] == '1') bytes[i / 8] = static_cast<char>(bytes[i / 8] | (0x80 >> (i % 8)));
    ReaderState& b = Bufr;
    b.Bytes = bytes;
    b.MessageEnd = static_cast<long>(bytes.size());
    // FilePos counts bytes from 1 and BitPos counts bits from 0, so this is the first bit of the
    // data, and MessageEnd equals the position of the last byte.
    b.FilePos = 1;
    b.BitPos = 0;
    b.DecodeSec3Sets_s.redim(static_cast<long>(descriptors.size()));
    for (std::size_t i = 0; i < descriptors.size(); ++i) b.DecodeSec3Sets_s(static_cast<long>(i + 1)) = descriptors[i];
    DecodeSec4Data(1, static_cast<long>(descriptors.size()), passes);
}

Encoder BufrTest::encoder() const { return Encoder(Share()); }

std::vector<std::vector<std::string>> DataLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    std::vector<std::vector<std::string>> soundings;
    // columns is set by VELT/DATA and skips exactly one line, the column names. inData falls at
    // the next VELT/CSV, which keeps the header lines of a following sounding out of its data.
    bool inData = false, columns = false;
    for (const std::string& l : lines) {
        if (l.rfind("VELT/CSV", 0) == 0) {
            soundings.emplace_back();
            inData = false;
        } else if (l == "VELT/DATA") {
            inData = true;
            columns = true;
        } else if (columns) {
            columns = false;
        } else if (inData && !soundings.empty()) {
            soundings.back().push_back(l);
        }
    }
    return soundings;
}

// The comma belongs to the match, so a key does not match a longer one that begins with it. The
// rest of the line is returned whole, as in "58.47, N"; a missing key or sounding gives "".
std::string HeaderValue(const std::string& text, long n, const std::string& key) {
    long sounding = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.rfind("VELT/CSV", 0) == 0) ++sounding;
        if (sounding == n && line.rfind(key + ",", 0) == 0) return vb::Trim(line.substr(key.size() + 1));
    }
    return {};
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string f;
    // The added comma closes the last field. Empty fields at the end are then dropped and inner
    // ones kept: "a,,b,," gives "a", "", "b".
    for (char c : line + ",") {
        if (c == ',') {
            fields.push_back(vb::Trim(f));
            f.clear();
        } else {
            f += c;
        }
    }
    while (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

void ExpectLevel(const std::string& line, const std::vector<double>& values) {
    SCOPED_TRACE(line);
    const std::vector<std::string> f = Fields(line);
    ASSERT_GE(f.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A missing value is compared as text, so "-999.0" would fail here although it is
        // numerically equal.
        if (values[i] == -999) {
            EXPECT_EQ(f[i], "-999") << "field " << i + 1;
        } else {
            EXPECT_NEAR(vb::Val(f[i]), values[i], 0.051) << "field " << i + 1;
        }
    }
}

}  // namespace velt::bufr::test
