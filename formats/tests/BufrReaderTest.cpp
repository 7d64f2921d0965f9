// Whole decodings of small BUFR files written for these tests: the accepted and refused
// messages, section 1 of both editions, section 3, table updates, several subsets, the
// compressed forms, the run-time errors of damaged files, and the faults of stale values from
// an earlier file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/BufrReader.h"
#include "formats/BufrState.h"
#include "formats/BufrTables.h"
#include "formats/tests/BufrTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt::bufr::test {
namespace {

namespace fs = std::filesystem;
using velt::test::ErrorOf;
using velt::test::ReadAll;

const std::vector<std::string> kTempDescriptors = {"301001", "301021", "101000", "031001", "303014"};

// A TEMP of two levels (1000 and 850 hPa) of station 72 001 at 50 N 10 E.
MessageSpec Temp(const Encoder& shipped, int edition = 3, int centre = 98, double lat = 50, double lon = 10) {
    Encoder e = shipped;
    Values v;
    v.numbers = {{"001001", {72}},          {"001002", {1}},          {"005001", {lat}},
                 {"006001", {lon}},         {"031001", {2}},          {"007004", {100000, 85000}},
                 {"012001", {293.2, 283.2}}, {"012003", {283.2, 273.2}}, {"011001", {0, 270}},
                 {"011002", {5, 10}}};
    e.Subset(kTempDescriptors, v);
    MessageSpec m;
    m.edition = edition;
    m.centre = centre;
    m.descriptors = kTempDescriptors;
    m.data = e.Data();
    return m;
}

MessageSpec WithCategory(MessageSpec m, int category, int subCategory = 0) {
    m.category = category;
    m.subCategory = subCategory;
    return m;
}

// The 309066 sequence (compressed) of three levels at 35.18 N 97.44 W: 1000, 900 and 800 hPa,
// directions 400 (none), 270 and 500 (none).
MessageSpec Consolidated(const Encoder& shipped, double lat = 35.18, double lon = -97.44) {
    Encoder e = shipped;
    SubsetValues v = {{"001001", {72, 72, 72}},   {"001002", {357, 357, 357}},   {"004001", {2023, 2023, 2023}},
                      {"004002", {6, 6, 6}},      {"004003", {30, 30, 30}},      {"004004", {12, 12, 12}},
                      {"004005", {0, 0, 0}},      {"004006", {0, 0, 0}},         {"005001", {lat, lat, lat}},   {"006001", {lon, lon, lon}},
                      {"007007", {357, 357, 357}}, {"007004", {100000, 90000, 80000}}, {"012101", {293.15, 288.15, 283.15}},
                      {"012103", {283.15, 278.15, 273.15}}, {"010009", {110, 1000, 1950}}, {"011002", {5, 10, 15}},
                      {"011001", {400, 270, 500}}};
    e.Compressed({"309066"}, 3, v);
    MessageSpec m;
    m.descriptors = {"309066"};
    m.subsets = 3;
    m.compressed = true;
    m.data = e.Data();
    return m;
}

class BufrReaderTest : public BufrTest {
protected:
    // One subset of `list` with the values `v`, written as a file and decoded: the decoded text.
    std::string DecodeSubset(const std::vector<std::string>& list, Values v) {
        Encoder e = encoder();
        e.Subset(list, v);
        MessageSpec m;
        m.descriptors = list;
        m.data = e.Data();
        Decode(Message(m));
        EXPECT_EQ(Words.MSG, "good");
        return Decoded();
    }
};

TEST_F(BufrReaderTest, ATwoLevelTempBecomesOneSoundingOfTwoLines) {
    Decode(Message(Temp(encoder())));
    EXPECT_EQ(Words.MSG, "good");
    EXPECT_TRUE(prompts.asked().empty());
    const std::string text = Decoded();
    const auto lines = DataLines(text);
    ASSERT_EQ(lines.size(), 1u) << text;
    ASSERT_EQ(lines[0].size(), 2u);
    ExpectLevel(lines[0][0], {1000, 20.05, 10.05, 360, 9.72, -999});
    ExpectLevel(lines[0][1], {850, 10.05, 0.05, 270, 19.44, -999});
    EXPECT_EQ(text.rfind("VELT/CSV/BUFR,", 0), 0u);
    EXPECT_EQ(HeaderValue(text, 1, "WMO"), "72001");
    EXPECT_EQ(HeaderValue(text, 1, "LAT"), "50.00, N");
    EXPECT_EQ(HeaderValue(text, 1, "LON"), "10.00, E");
    EXPECT_EQ(HeaderValue(text, 1, "WIND"), "kts");
    EXPECT_EQ(HeaderValue(text, 1, "DTG"), "");  // the fixture has no date
    EXPECT_EQ(HeaderValue(text, 1, "INFO:1"), "Data Center: European Centre for Medium-Range Weather Forecasts");
    EXPECT_EQ(Bufr.SoundingFound, 2);
    // The per-level cloud fractions of the run are not left for the next sounding's writer.
    EXPECT_FALSE(Analysis.AllCLOUD.allocated());
    // The listing names each descriptor of the expanded list of section 3.
    const std::string listing = ReadAll(user(kListingFile));
    EXPECT_EQ(listing, "\"" + data("fixture.bufr") +
                           "\"\r\n\"--------------------------------\"\r\n\"Table-D entries are not listed. \"\r\n"
                           "\"--------------------------------\"\r\n\" \"\r\n\"001001\"\r\n\"001002\"\r\n\"005001\"\r\n"
                           "\"006001\"\r\n\"101000  Replication factor\"\r\n\"031001\"\r\n\"007004\"\r\n\"008001\"\r\n"
                           "\"010003\"\r\n\"012001\"\r\n\"012003\"\r\n\"011001\"\r\n\"011002\"\r\n");
}

TEST_F(BufrReaderTest, DataCategoriesAreAcceptedOrRefused) {
    const Encoder e = encoder();
    const MessageSpec temp = Temp(e);
    struct Case {
        const char* name;
        std::vector<MessageSpec> messages;
        std::string first;  // the first box, "" for none
        const char* msg;
    } cases[] = {
        {"a surface message between two soundings",
         {temp, WithCategory(temp, 0), temp},
         "This file only contains Surface data (land or sea).\r\n\r\nVELT will only decode vertical sounding data.",
         "error"},
        {"a category of other data", {WithCategory(temp, 5)},
         "This file does not contain vertical sounding data.\r\n\r\nCocntact NIV for assistance.", "error"},
        {"a category no table update defined", {WithCategory(temp, 20)},
         "Table A data descriptor 20 is not defined.\r\n\r\nThis file contains proprietary decoding information as "
         "generated by the data source.\r\n\r\nTherefore, VELT is not able to process this data.",
         "error"},
        {"satellite soundings", {WithCategory(temp, 3)}, "", "good"},
        {"edition 4, category 13 of sub-category 255", {WithCategory(Temp(e, 4), 13, 255)}, "", "good"},
        {"a section 2 of another origin", {[&] {
             MessageSpec m = temp;
             m.localSection = true;
             return m;
         }()},
         "Section #2 contains unknown binary coded data.\r\n\r\nThe originator of this datafile must provide NIV\r"
         "data format and decode information for processing.",
         "good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        Words.MSG.clear();
        std::string file;
        for (const MessageSpec& m : c.messages) file += Message(m);
        Decode(file);
        EXPECT_EQ(Words.MSG, c.msg);
        if (c.first.empty()) {
            EXPECT_TRUE(prompts.asked().empty()) << Texts().front();
        } else {
            ASSERT_FALSE(prompts.asked().empty());
            EXPECT_EQ(Texts().front(), c.first);
        }
    }
}

TEST_F(BufrReaderTest, AnUnattendedRunShowsNoBoxAndKeepsTheTextForItsLog) {
    for (int16_t RunModes::*mode : {&RunModes::TimerMode, &RunModes::BatchActive, &RunModes::MergeMode}) {
        prompts.clear();
        Words = {};
        Modes = {};
        Modes.*mode = -1;
        const MessageSpec temp = Temp(encoder());
        Decode(Message(temp) + Message(WithCategory(temp, 0)));
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(Words.ErrorFlag, -1);
        EXPECT_EQ(Words.StoredError,
                  "This file only contains Surface data (land or sea).\r\n\r\nVELT will only decode vertical sounding data.");
        EXPECT_EQ(Words.MSG, "error");
    }
}

// A file refused for a reason of its own, with no sounding before it: a person sees that
// reason's box and then the general one; a run nobody watches keeps both texts, the file's
// reason first, for its report.
TEST_F(BufrReaderTest, ARefusalsOwnReasonComesBeforeTheGeneralOne) {
    const std::string general =
        "This BUFR file had no or non-standard sounding data.\r\n\r\nPlease send sample file to NIV for evaluation.";
    MessageSpec undefinedSequence;
    undefinedSequence.descriptors = {"309250"};
    undefinedSequence.data = std::string(4, '\0');
    MessageSpec undefinedElement;
    undefinedElement.descriptors = {"012101", "048255"};
    undefinedElement.data = std::string(4, '\0');
    const struct {
        const char* name;
        MessageSpec message;
        std::string reason;
    } cases[] = {
        {"category 4", WithCategory(Temp(encoder()), 4),
         "This file does not contain vertical sounding data.\r\n\r\nCocntact NIV for assistance."},
        {"surface data", WithCategory(Temp(encoder()), 0),
         "This file only contains Surface data (land or sea).\r\n\r\nVELT will only decode vertical sounding data."},
        {"a sequence table D lacks", undefinedSequence,
         "Table D data descriptor 309250 is not defined.\r\n\r\nSend data file to NIV for assistance."},
        {"an element table B lacks", undefinedElement,
         "Table B data descriptor 048255 is not defined.\r\n\r\nSend data file to NIV for assistance."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        Words = {};
        Modes = {};
        Decode(Message(c.message));
        EXPECT_EQ(Words.MSG, "error");
        EXPECT_EQ(Texts(), (std::vector<std::string>{c.reason, general}));

        prompts.clear();
        Words = {};
        Modes.BatchActive = -1;
        Decode(Message(c.message));
        Modes = {};
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(Words.StoredError, c.reason + "\r\n\r\n" + general);
        EXPECT_EQ(Words.ErrorFlag, -1);
    }
}

TEST_F(BufrReaderTest, BothEditionsOfSectionOneGiveTheSameCentre) {
    const Encoder e = encoder();
    for (const auto& order : {std::vector<int>{3, 4}, std::vector<int>{4, 3}}) {
        SCOPED_TRACE(order.front());
        Decode(Message(Temp(e, order[0], 7)) + Message(Temp(e, order[1], 7)));
        ASSERT_EQ(Words.MSG, "good");
        for (long n : {1, 2})
            EXPECT_EQ(HeaderValue(Decoded(), n, "INFO:1"), "Data Center: US National Weather Service - NCEP (WMC)");
    }
}

TEST_F(BufrReaderTest, SectionThreeHoldsItsLengthLessSevenOverTwoDescriptors) {
    struct Case {
        std::vector<std::string> descriptors;
        int padding;
        long length, count;
    } cases[] = {{{"012101"}, 0, 9, 1}, {{"012101", "012103", "007004"}, 0, 13, 3}, {{"012101", "012103", "007004"}, 1, 14, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        MessageSpec m;
        m.descriptors = c.descriptors;
        m.section3Padding = c.padding;
        m.data = std::string(8, '\0');
        dir.write("data/s3.bufr", Message(m));
        Bufr = {};
        LoadTableB();
        LoadTableD();
        Bufr.BufrFile_s = data("s3.bufr");
        FindMessages();
        StartMessage(1);
        ReadSection1();
        ReadSection2();
        const long s = Bufr.FilePos;
        ReadSection3();
        EXPECT_EQ(Bufr.FilePos - s, c.length);
        EXPECT_EQ(Bufr.DecodeSec3Sets_s.ubound(), c.count);
    }
}

TEST_F(BufrReaderTest, ADescriptorMissingFromTableBStopsBeforeAnyDataAreRead) {
    MessageSpec m;
    m.descriptors = {"012101", "048255"};
    m.data = std::string(4, '\0');
    Decode(Message(m));
    EXPECT_EQ(Words.MSG, "error");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(Texts().front(), "Table B data descriptor 048255 is not defined.\r\n\r\nSend data file to NIV for assistance.");
    EXPECT_EQ(Titles().front(), "BUFR decoder problem ...");
    EXPECT_EQ(Bufr.InSection4, 0);
}

TEST_F(BufrReaderTest, ASequenceDefinedTwiceExpandsWithItsLastRow) {
    std::ofstream(prog(kTableD), std::ios::app | std::ios::binary) << "301021,1,005001 \r\n";
    CountTables();
    Encoder e = encoder();
    Values v;
    v.numbers = {{"005001", {50}}};
    e.Subset({"005001"}, v);
    MessageSpec m;
    m.descriptors = {"301021"};
    m.data = e.Data();
    Decode(Message(m));
    const std::string listing = ReadAll(user(kListingFile));
    EXPECT_NE(listing.find("\"005001\""), std::string::npos);
    EXPECT_EQ(listing.find("006001"), std::string::npos) << listing;
}

TEST_F(BufrReaderTest, TableUpdatesChangeTheLaterMessagesOfTheFileOnly) {
    const Encoder shipped = encoder();
    // Sequence 301021 redefined as latitude alone.
    Encoder u = shipped;
    Values update;
    update.texts = {{"000010", {"3"}}, {"000011", {"01"}}, {"000012", {"021"}}, {"000030", {"005001"}}};
    update.numbers = {{"031001", {1}}};
    u.Subset({"300010"}, update);
    MessageSpec table;
    table.category = 11;
    table.descriptors = {"300010"};
    table.data = u.Data();
    Encoder s = shipped;
    Values lat;
    lat.numbers = {{"005001", {50}}};
    s.Subset({"005001"}, lat);
    MessageSpec after;
    after.descriptors = {"301021"};
    after.data = s.Data();
    const int rows = Tables.NumTableD;
    Decode(Message(table) + Message(after));
    EXPECT_EQ(Bufr.BUFRerror_s, "error");  // no sounding: only the box that says so
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "This BUFR file had no or non-standard sounding data.\r\n\r\nPlease send sample file to NIV for evaluation."}));
    const std::string listing = ReadAll(user(kListingFile));
    EXPECT_NE(listing.find("\"005001\""), std::string::npos);
    EXPECT_EQ(listing.find("006001"), std::string::npos) << listing;
    EXPECT_EQ(Tables.NumTableD, rows);  // forgotten at the end of the run

    // A unit (000015) straight after the descriptor (000012) is refused.
    Encoder w = shipped;
    Values wrong;
    wrong.texts = {{"000010", {"0"}}, {"000011", {"12"}}, {"000012", {"345"}}, {"000015", {"K"}}};
    w.Subset({"300003", "000015"}, wrong);
    table.descriptors = {"300003", "000015"};
    table.data = w.Data();
    prompts.clear();
    Decode(Message(table));
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(Texts().front(), "Table-B update error in PutTableData for 000015\r\n\r\nSend this data file to NIV for assistance.");
    EXPECT_EQ(Words.MSG, "error");
}

// The level group of the high-resolution TEMP sequences (207001 007004 207000): the operator
// lifts the pressure's scale to 0, so the value read is in Pa; the levels are written in hPa as
// the compressed forms write them, to the hundredth the file carries. The non-coordinate
// pressure 010004 the same way; without the operator the value is hPa to the tenth already.
TEST_F(BufrReaderTest, PressuresUnderTheScaleOperatorAreWrittenInHectopascals) {
    struct Case {
        const char* pressure;
        bool lifted;
        std::vector<std::string> written;
    };
    const Case cases[] = {{"007004", true, {"940.51", "850.00", "500.00"}},
                          {"010004", true, {"940.51", "850.00", "500.00"}},
                          {"007004", false, {"940.5", "850.0", "500.0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pressure) + (c.lifted ? " under 207001" : ""));
        std::vector<std::string> group = {c.pressure, "012101", "012103"};
        if (c.lifted) group = {"207001", c.pressure, "207000", "012101", "012103"};
        std::vector<std::string> list = {"001001", "001002", "1" + vb::Format(static_cast<int>(group.size()), "00") + "000",
                                         "031001"};
        list.insert(list.end(), group.begin(), group.end());
        Values v;
        v.numbers = {{"001001", {72}},
                     {"001002", {327}},
                     {"031001", {3}},
                     {c.pressure, {94051, 85000, 50000}},
                     {"012101", {288.15, 280.15, 260.15}},
                     {"012103", {283.15, 270.15, 240.15}}};
        const std::string text = DecodeSubset(list, v);
        const auto lines = DataLines(text);
        ASSERT_EQ(lines.size(), 1u) << text;
        ASSERT_EQ(lines[0].size(), 3u) << text;
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(Fields(lines[0][k])[0], c.written[k]) << k;
        ExpectLevel(lines[0][1], {850, 7, -3});
    }
}

// A station identifier filled with NULs (as one real file has it) is no name: neither the
// sounding's information line nor its listing begins with control characters; control
// characters inside a name count as blanks.
TEST_F(BufrReaderTest, ControlCharactersOfATextElementAreBlanks) {
    struct Case {
        std::string name;
        const char* info;  // the text after the tag of the first header line
    };
    const Case cases[] = {{std::string(9, '\0'), ""}, {"OUN" + std::string(6, '\0'), "OUN"}, {"NOR\x01MAN\t\r ", "NOR MAN"}};
    const std::vector<std::string> list = {"001011", "301001", "301021", "101000", "031001", "303014"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        Values v;
        v.texts = {{"001011", {c.name}}};
        v.numbers = {{"001001", {72}},           {"001002", {1}},          {"005001", {50}},
                     {"006001", {10}},           {"031001", {2}},          {"007004", {100000, 85000}},
                     {"012001", {293.2, 283.2}}, {"012003", {283.2, 273.2}}, {"011001", {0, 270}},
                     {"011002", {5, 10}}};
        const std::string text = DecodeSubset(list, v);
        const std::string first = text.substr(0, text.find('\r'));
        EXPECT_EQ(first, "VELT/CSV/BUFR,  " + std::string(c.info));
        for (char ch : text) {
            if (ch == '\r' || ch == '\n') continue;
            EXPECT_GE(static_cast<unsigned char>(ch), 32u) << text;
        }
        ASSERT_EQ(DataLines(text).size(), 1u) << text;
    }
}

TEST_F(BufrReaderTest, TwoSubsetsGiveTwoSoundingsEachWithItsOwnLines) {
    Encoder e = encoder();
    for (double station : {1, 2}) {
        Values v;
        v.numbers = {{"001001", {72}},          {"001002", {station}},      {"005001", {50}},
                     {"006001", {10}},          {"031001", {2}},            {"007004", {100000, 85000}},
                     {"012001", {293.2, 283.2}}, {"012003", {283.2, 273.2}}, {"011001", {90, 180}},
                     {"011002", {5, station * 10}}};
        e.Subset(kTempDescriptors, v);
    }
    MessageSpec m;
    m.descriptors = kTempDescriptors;
    m.subsets = 2;
    m.data = e.Data();
    Decode(Message(m));
    ASSERT_EQ(Words.MSG, "good");
    const std::string text = Decoded();
    const auto lines = DataLines(text);
    ASSERT_EQ(lines.size(), 2u) << text;
    EXPECT_EQ(HeaderValue(text, 1, "WMO"), "72001");
    EXPECT_EQ(HeaderValue(text, 2, "WMO"), "72002");
    for (std::size_t n = 0; n < 2; ++n) {
        ASSERT_EQ(lines[n].size(), 2u);
        EXPECT_EQ(Fields(lines[n][1])[4], n == 0 ? "19.4" : "38.9");
    }
}

TEST_F(BufrReaderTest, TheConsolidatedFormWritesOneHeaderAndALinePerSubsetInMetresPerSecond) {
    Words.MSG = "before";
    Decode(Message(Consolidated(encoder())));
    // The levels written are the sounding data found: the run ends without a box, and MSG is
    // left as it was for the load to read the file.
    EXPECT_TRUE(prompts.asked().empty()) << Texts().front();
    EXPECT_EQ(Words.MSG, "before");
    EXPECT_EQ(Bufr.SoundingFound, 3);
    const std::string text = Decoded();
    const auto lines = DataLines(text);
    ASSERT_EQ(lines.size(), 1u) << text;
    ASSERT_EQ(lines[0].size(), 3u) << text;
    EXPECT_EQ(HeaderValue(text, 1, "WIND"), "m/s");
    EXPECT_NE(text.find("(Consolidated)"), std::string::npos);
    EXPECT_EQ(HeaderValue(text, 1, "DTG"), "2023-06-30 12:00:00");
    // A direction above 360 repeats the level below; the first level has none below it.
    EXPECT_EQ(Fields(lines[0][0]), (std::vector<std::string>{"1000.00", "20.0", "10.0", "-999", "-999", "110"}));
    EXPECT_EQ(Fields(lines[0][1]), (std::vector<std::string>{"900.00", "15.0", "5.0", "270", "10.0", "1000"}));
    EXPECT_EQ(Fields(lines[0][2]), (std::vector<std::string>{"800.00", "10.0", "0.0", "270", "10.0", "1950"}));
}

TEST_F(BufrReaderTest, ValuesOfAnEarlierFileDoNotReachTheNextOne) {
    const Encoder e = encoder();
    // A centre that the table does not list (or 255) after one that it lists.
    Decode(Message(Temp(e, 3, 98)));
    Decode(Message(Temp(e, 3, 255)));
    ASSERT_EQ(Words.MSG, "good");
    EXPECT_EQ(HeaderValue(Decoded(), 1, "INFO:1"), "Originating Center is not identified");

    // A data category that a table update of the file defined names the sounding; the next
    // file, without one, names its centre.
    Encoder u = e;
    Values entry;
    entry.texts = {{"000001", {"101"}}, {"000002", {"Local soundings"}}, {"000003", {""}}};
    u.Subset({"000001", "000002", "000003"}, entry);
    MessageSpec table;
    table.category = 11;
    table.descriptors = {"000001", "000002", "000003"};
    table.data = u.Data();
    Decode(Message(table) + Message(WithCategory(Temp(e), 101)));
    ASSERT_EQ(Words.MSG, "good") << (prompts.asked().empty() ? "" : Texts().front());
    EXPECT_EQ(HeaderValue(Decoded(), 1, "INFO:1"), "101Local soundings");
    Decode(Message(Temp(e, 3, 98)));
    EXPECT_EQ(HeaderValue(Decoded(), 1, "INFO:1"), "Data Center: European Centre for Medium-Range Weather Forecasts");

    // A compressed message keeps its own position after a file at another one.
    Decode(Message(Temp(e, 3, 98, 10, 20)));
    Decode(Message(Consolidated(e, 35.18, -97.44)));
    EXPECT_EQ(HeaderValue(Decoded(), 1, "LAT"), "35.18, N");
    EXPECT_EQ(HeaderValue(Decoded(), 1, "LON"), "97.44, W");

    // A 1-second file writes no sounding: it ends as a file without sounding data, and the
    // work file of the file before is gone.
    Decode(Message(Temp(e)));
    ASSERT_FALSE(Decoded().empty());
    prompts.clear();
    Words.MSG.clear();
    Encoder s = e;
    s.Compressed({"309064"}, 2, {{"007007", {100, 100}}, {"010009", {200, 300}}});
    MessageSpec second;
    second.descriptors = {"309064"};
    second.subsets = 2;
    second.compressed = true;
    second.data = s.Data();
    Decode(Message(second));
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "This BUFR file had no or non-standard sounding data.\r\n\r\nPlease send sample file to NIV for evaluation."}));
    EXPECT_FALSE(fs::exists(user(kDecodedFile)));
}

TEST_F(BufrReaderTest, AGroupHandedUpAtTheEndOfAMessageIsNotTakenByTheNext) {
    // Section 3 of the first message ends with a delayed replication and its count: the group
    // it hands up lies beyond the message.
    MessageSpec first;
    first.descriptors = {"012101", "101000", "031001"};
    Encoder f = encoder();
    f.Bits(29315, 16);
    f.Bits(3, 8);
    first.data = f.Data();
    Decode(Message(first) + Message(Temp(encoder())));
    ASSERT_EQ(Words.MSG, "good");
    const auto lines = DataLines(Decoded());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(HeaderValue(Decoded(), 1, "WMO"), "72001");
}

TEST_F(BufrReaderTest, TheLevelWindsOfSequence309070AreMarkedForTheCsvReaderOfTheSameFileOnly) {
    MessageSpec m;
    m.descriptors = {"309070"};
    m.data = std::string(2, '\0');
    ErrorOf([&] { Decode(Message(m)); });  // the data are cut short: only section 3 matters
    EXPECT_EQ(Load.BufrLevelWinds, -1);
    Decode(Message(Temp(encoder())));
    EXPECT_EQ(Load.BufrLevelWinds, 0);
    Load.BufrLevelWinds = -1;
    ClearData();
    EXPECT_EQ(Load.BufrLevelWinds, 0);
}

TEST_F(BufrReaderTest, TheTempSequenceTakesItsPositionFromTheLaunchPointNotFromTheLevels) {
    Encoder e = encoder();
    Values v;
    v.numbers = {{"001001", {72}},        {"001002", {357}},        {"005001", {35.18}},   {"006001", {-97.44}},
                 {"031002", {2}},         {"007004", {97000, 85000}}, {"010009", {357, 1500}}, {"005015", {0, 0.02}},
                 {"006015", {0, 0.02}},   {"012101", {300.15, 290.15}}, {"012103", {290.15, 280.15}},
                 {"011001", {180, 200}},  {"011002", {5, 10}},     {"031001", {0}}};
    e.Subset({"309052"}, v);
    MessageSpec m;
    m.descriptors = {"309052"};
    m.data = e.Data();
    Decode(Message(m));
    ASSERT_EQ(Words.MSG, "good") << (prompts.asked().empty() ? "" : Texts().front());
    const std::string text = Decoded();
    EXPECT_EQ(HeaderValue(text, 1, "LAT"), "35.18, N");
    EXPECT_EQ(HeaderValue(text, 1, "LON"), "97.44, W");
    ASSERT_EQ(DataLines(text).size(), 1u);
    EXPECT_EQ(DataLines(text)[0].size(), 2u);
}

TEST_F(BufrReaderTest, DamagedFilesEndWithTheirRunTimeErrorsAndLeaveTheTablesAsCounted) {
    const Encoder e = encoder();
    const std::string temp = Message(Temp(e));
    const int b = Tables.NumTableB;
    // A table update that adds an element, then a message cut short.
    Encoder u = e;
    Values add;
    add.texts = {{"000010", {"0"}}, {"000011", {"48"}}, {"000012", {"200"}}, {"000013", {"TEST"}}, {"000015", {"K"}},
                 {"000016", {"+"}}, {"000017", {"0"}},  {"000018", {"+"}},   {"000019", {"0"}},    {"000020", {"8"}}};
    add.numbers = {{"031001", {1}}};
    u.Subset({"101000", "031001", "300004"}, add);
    MessageSpec table;
    table.category = 11;
    table.descriptors = {"101000", "031001", "300004"};
    table.data = u.Data();
    EXPECT_EQ(ErrorOf([&] { Decode(Message(table) + temp.substr(0, temp.size() - 30)); }), vb::err::InputPastEnd);
    EXPECT_EQ(Tables.NumTableB, b);
    prompts.clear();
    Decode(temp);
    EXPECT_EQ(Words.MSG, "good");

    // More than 20,000 messages.
    std::string many;
    for (long i = 0; i <= kMaxMessages; ++i) many += std::string("BUFR\0\0\x08\x03", 8);
    EXPECT_EQ(ErrorOf([&] { Decode(many + std::string(8, '\0')); }), vb::err::SubscriptOutOfRange);

    // A length of 0 moves the search past the tag: the message after it is found.
    dir.write("data/zero.bufr", std::string("BUFR\0\0\0\x03", 8) + temp);
    Bufr.BufrFile_s = data("zero.bufr");
    FindMessages();
    EXPECT_EQ(Bufr.NumMessages, 2);
    EXPECT_EQ(Bufr.MessageStart(2), 9);

    // No message at all.
    prompts.clear();
    Decode("no messages in here, only text 7777", "none.bufr");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(Titles().front(), data("none.bufr") + " error");
    EXPECT_EQ(Texts().front(), "Can not find any BUFR sounding data.");
    EXPECT_EQ(Words.MSG, "error");
}

}  // namespace
}  // namespace velt::bufr::test
