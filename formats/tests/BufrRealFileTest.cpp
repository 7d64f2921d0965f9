// The real TEMP file of the shared test data: seven edition-3 messages of centre 98. Its TEMP
// sequence, unpacked message by message, against what bufr_dump (Debian's libeccodes-tools)
// prints for the same message; the whole file, whose quality operator 222000 this reader does
// not define, refused with the listing of its first message.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "formats/BufrReader.h"
#include "formats/BufrState.h"
#include "formats/BufrTables.h"
#include "formats/tests/BufrTestSupport.h"
#include "sounding/CurrentSounding.h"

namespace velt::bufr::test {
namespace {

namespace fs = std::filesystem;
using velt::test::ReadAll;

constexpr double kMissingValue = -999;

// The output of a command (stdout), "" when it cannot run.
std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
    return out;
}

// What bufr_dump -p prints for message m: every "key=value" line, keyed elements by their rank
// ("#3#pressure").
std::map<std::string, std::string> Dump(const std::string& path, long m) {
    std::map<std::string, std::string> keys;
    const std::string out = Output("bufr_dump -p -w count=" + std::to_string(m) + " '" + path + "' 2>/dev/null");
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos && line.find("->") == std::string::npos)
            keys.emplace(vb::Trim(line.substr(0, eq)), vb::Trim(line.substr(eq + 1)));
    }
    return keys;
}

double Number(const std::map<std::string, std::string>& keys, const std::string& key) {
    const auto it = keys.find(key);
    if (it == keys.end() || it->second == "MISSING") return kMissingValue;
    return vb::Val(vb::Replace(vb::Replace(it->second, "{", ""), "}", ""));
}

class BufrRealFileTest : public BufrTest {};

TEST_F(BufrRealFileTest, TheTempSequenceOfEachMessageEqualsTheDumpOfItsTool) {
    VELT_REQUIRE_SAMPLE(path, "bufr/temp_small.bufr");
    ASSERT_FALSE(Output("command -v bufr_dump").empty()) << "bufr_dump of libeccodes-tools is not installed";
    Paths.DriveFileName = path;
    Paths.DataFileName = "temp_small.bufr";
    StartDecoding();
    LoadTableB();
    LoadTableD();
    Bufr.BufrFile_s = path;
    FindMessages();
    ASSERT_EQ(Bufr.NumMessages, 7);
    const long levels[] = {24, 25, 114, 48, 77, 70, 45};
    for (long m = 1; m <= 7; ++m) {
        SCOPED_TRACE("message " + std::to_string(m));
        const auto dump = Dump(path, m);
        ASSERT_EQ(Number(dump, "delayedDescriptorReplicationFactor"), levels[m - 1]);
        // Sections 1 to 3 as the reader reads them, then the TEMP sequence alone.
        Bufr.DecodedText_s.clear();
        StartMessage(m);
        ReadSection1();
        ReadSection2();
        ReadSection3();
        ASSERT_EQ(Bufr.BUFRerror_s, "");
        ASSERT_EQ(Bufr.DecodeSec3Sets_s(1), "309007");
        Bufr.DecodeSec3Sets_s.redim(1);
        Bufr.DecodeSec3Sets_s(1) = "309007";
        ReadSection4();
        ASSERT_EQ(Bufr.BUFRerror_s, "");
        EXPECT_EQ(Bufr.SoundingFound, levels[m - 1]);
        // Every level of the dump that has a temperature or a wind is a data line; the CSV
        // writer leaves out a level with neither (1000 hPa below a high station, a level of
        // geopotential alone).
        std::vector<long> written;
        for (long i = 1; i <= levels[m - 1]; ++i) {
            const std::string rank = "#" + std::to_string(i) + "#";
            if (Number(dump, rank + "airTemperature") != kMissingValue || Number(dump, rank + "windDirection") != kMissingValue)
                written.push_back(i);
        }
        const std::string text = Bufr.DecodedText_s;
        const auto lines = DataLines(text);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].size(), written.size());
        EXPECT_EQ(HeaderValue(text, 1, "WMO"), vb::Replace(dump.at("ident"), "\"", ""));
        EXPECT_EQ(HeaderValue(text, 1, "DTG"), "2008-12-08 12:00:00");
        const double lat = Number(dump, "latitude"), lon = Number(dump, "longitude");
        EXPECT_EQ(HeaderValue(text, 1, "LAT"), vb::Format(std::fabs(lat), "0.00") + (lat >= 0 ? ", N" : ", S"));
        EXPECT_EQ(HeaderValue(text, 1, "LON"), vb::Format(std::fabs(lon), "0.00") + (lon >= 0 ? ", E" : ", W"));
        EXPECT_EQ(HeaderValue(text, 1, "ELEV"), vb::CStr(static_cast<long>(Number(dump, "heightOfStation"))) + ", m");
        for (std::size_t line = 0; line < written.size(); ++line) {
            const std::string rank = "#" + std::to_string(written[line]) + "#";
            auto kelvin = [&](const char* key) {
                const double k = Number(dump, rank + key);
                return k == kMissingValue ? k : k - 273.15;
            };
            double dir = Number(dump, rank + "windDirection");
            if (dir == 0) dir = 360;
            double speed = Number(dump, rank + "windSpeed");
            if (speed != kMissingValue) speed /= 0.514444;
            // The geopotential of the level is not a height: the height column stays missing.
            ExpectLevel(lines[0][line],
                        {Number(dump, rank + "pressure") / 100, kelvin("airTemperature"), kelvin("dewpointTemperature"),
                         dir, speed, kMissingValue});
        }
    }
}

TEST_F(BufrRealFileTest, MessageOneReadsLikeItsSoundingWasLaunched) {
    VELT_REQUIRE_SAMPLE(path, "bufr/temp_small.bufr");
    Paths.DriveFileName = path;
    StartDecoding();
    LoadTableB();
    LoadTableD();
    Bufr.BufrFile_s = path;
    FindMessages();
    StartMessage(1);
    ReadSection1();
    ReadSection2();
    ReadSection3();
    Bufr.DecodeSec3Sets_s.redim(1);
    Bufr.DecodeSec3Sets_s(1) = "309007";
    ReadSection4();
    const std::string text = Bufr.DecodedText_s;
    EXPECT_EQ(HeaderValue(text, 1, "WMO"), "71907");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2008-12-08 12:00:00");
    EXPECT_EQ(HeaderValue(text, 1, "LAT"), "58.47, N");
    EXPECT_EQ(HeaderValue(text, 1, "LON"), "78.08, W");
    EXPECT_EQ(HeaderValue(text, 1, "ELEV"), "26, m");
    const auto lines = DataLines(text);
    ASSERT_GE(lines.at(0).size(), 2u);
    // The surface without wind, then 1000 hPa with a calm written as 360 at 0 kt.
    ExpectLevel(lines[0][0], {1003, -14.85, -17.45, -999, -999, -999});
    ExpectLevel(lines[0][1], {1000, -13.45, -14.85, 360, 0, -999});
    EXPECT_EQ(Fields(lines[0][1])[3], "360");
}

TEST_F(BufrRealFileTest, TheWholeFileStopsAtTheQualityOperatorAfterTheTempSequence) {
    VELT_REQUIRE_SAMPLE(path, "bufr/temp_small.bufr");
    Paths.DriveFileName = path;
    Paths.DataFileName = "temp_small.bufr";
    DecodeBUFR();
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Section #2 contains unknown binary coded data.\r\n\r\nThe originator of this datafile must "
                           "provide NIV\rdata format and decode information for processing.",
                           "Table C data Operand 222000 is not defined.\r\n\r\nSend data file to NIV for assistance."}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"BUFR decoder warning ...", "BUFR decoder problem ..."}));
    EXPECT_FALSE(fs::exists(user(kDecodedFile)));
    std::string expected;
    for (const std::string& line : {path, std::string(32, '-'), std::string("Table-D entries are not listed. "),
                                   std::string(32, '-'), std::string(" "), std::string("101000  Replication factor"),
                                   std::string("031001"), std::string("222000  Table C factor"),
                                   std::string("101000  Replication factor"), std::string("031002"), std::string("031031"),
                                   std::string("001031"), std::string("001032"), std::string("101000  Replication factor"),
                                   std::string("031002"), std::string("033007")})
        expected += "\"" + line + "\"\r\n";
    EXPECT_EQ(ReadAll(user(kListingFile)), expected);
}

}  // namespace
}  // namespace velt::bufr::test
