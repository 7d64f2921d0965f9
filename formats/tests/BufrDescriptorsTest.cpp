// The BUFR reader's tables, operators, bit-field reads, element conversions and the walk of a
// descriptor list (replications, sequences, associated fields, nesting), each over data bits
// held as the current message.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/BitStrings.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "formats/BufrDescriptors.h"
#include "formats/BufrReader.h"
#include "formats/BufrState.h"
#include "formats/BufrTables.h"
#include "formats/tests/BufrTestSupport.h"
#include "sounding/CurrentSounding.h"

namespace velt::bufr::test {
namespace {

using velt::test::ErrorOf;

std::string B(double value, long width) { return NumberToBits(value, width); }

class BufrDescriptorsTest : public BufrTest {
protected:
    void AppendTableD(const std::string& lines) {
        std::ofstream(prog(kTableD), std::ios::app | std::ios::binary) << lines;
        CountTables();
    }
};

TEST_F(BufrDescriptorsTest, TablesAreReadByTheirCountsAndSearchedFromTheirEnds) {
    // Two heading lines, 200 elements, an empty last line; 012101 twice (the first row is used).
    std::string b = "Table B heading\r\nDescriptor  Unit  Scale  Reference  Width\r\n012101,K,2,0,16\r\n";
    for (int i = 2; i <= 199; ++i) b += "0" + vb::Format(i, "05") + ",m,0,0,8\r\n";
    b += "012101,K,1,0,12\r\n\r\n";
    std::ofstream(prog(kTableB), std::ios::binary) << b;
    std::ofstream(prog(kTableD), std::ios::binary)
        << "Table D heading\r\nDescriptor  Members  Member list\r\n301021,2,005001 006001 \r\n301021,1,005001 \r\n";
    CountTables();
    EXPECT_EQ(Tables.NumTableB, 200);
    EXPECT_EQ(Tables.NumTableD, 2);
    LoadTableB();
    LoadTableD();
    EXPECT_EQ(Tables.TableB_s(200).Descriptor, "012101");
    GetTableB("012101");
    EXPECT_EQ(Bufr.ElemScale, 2);
    EXPECT_EQ(Bufr.ElemBits, 16);
    ExpandTableD("301021");
    EXPECT_EQ(Bufr.ExpandedSets_s, (std::vector<std::string>{"005001"}));
    EXPECT_EQ(CentreName(98).value_or(""), "European Centre for Medium-Range Weather Forecasts");
    EXPECT_EQ(CentreName(52).value_or(""), "National Hurricane Center - Miami");  // its comma made " -"
    EXPECT_FALSE(CentreName(3).has_value());
}

TEST_F(BufrDescriptorsTest, OperatorsChangeWidthScaleAndReferenceOfNumericElementsOnly) {
    LoadTableB();
    struct Case {
        const char* op;
        int width, scale;
        double factor;
    } cases[] = {{"201130", 2, 0, 1}, {"201000", 0, 0, 1}, {"202126", 0, -2, 1}, {"207003", 10, 3, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        Bufr = {};
        TableCOperator(c.op);
        EXPECT_EQ(Bufr.WidthChange, c.width);
        EXPECT_EQ(Bufr.ScaleChange, c.scale);
        EXPECT_EQ(Bufr.RefFactor, c.factor);
        EXPECT_EQ(Bufr.BUFRerror_s, "");
    }
    // After 207003: 007002 (m, scale -1, reference -40, 16 bits) and a character element.
    GetTableB("007002");
    EXPECT_EQ(Bufr.ElemRef, -40000);
    EXPECT_EQ(Bufr.ElemScale, 2);
    EXPECT_EQ(Bufr.ElemBits, 26);
    GetTableB("001011");
    EXPECT_EQ(Bufr.ElemBits, 72);
    EXPECT_EQ(Bufr.ElemScale, 0);
    GetTableB("048255");
    EXPECT_EQ(Bufr.BUFRerror_s, "error");
    EXPECT_EQ(Texts().back(), "Descriptor 048255 could not be found in Table-B.\r\n\r\nContact NIV for assistance.");

    struct Refused {
        const char* op;
        const char* text;
    } refused[] = {
        {"206001", ""},
        {"206002", "Table C data Operand 206002 was not expected.\r\n\r\nSend data file to NIV for assistance."},
        {"203010", "Table C data Operand 203010 is not defined.\r\n\r\nSend data file to NIV for assistance."},
        {"222000", "Table C data Operand 222000 is not defined.\r\n\r\nSend data file to NIV for assistance."},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.op);
        prompts.clear();
        Bufr = {};
        TableCOperator(r.op);
        EXPECT_EQ(Bufr.BUFRerror_s, *r.text ? "error" : "");
        EXPECT_EQ(Texts(), *r.text ? std::vector<std::string>{r.text} : std::vector<std::string>{});
        if (*r.text) {
            EXPECT_EQ(Titles().back(), "BUFR decoder problem ...");
        }
    }
}

TEST_F(BufrDescriptorsTest, AFieldIsReadFromTheBitPositionAndMovesPastIt) {
    ReaderState& b = Bufr;
    b.Bytes = std::string("\x03\xe8\x20", 3);
    b.MessageEnd = 3;
    b.FilePos = 1;
    b.BitPos = 6;
    EXPECT_EQ(ReadFileData(5, "I").number, 31);  // two bytes read: "11" and "111"
    EXPECT_EQ(b.AllOnes, -1);
    EXPECT_EQ(b.BitPos, 3);
    EXPECT_EQ(b.FilePos, 2);
    EXPECT_EQ(ReadFileData(8, "c").text, "A");  // the kind letter in either case
    EXPECT_EQ(b.AllOnes, 0);
    EXPECT_EQ(b.FilePos, 3);
    EXPECT_EQ(b.BitPos, 3);

    EXPECT_EQ(ReadFileData(0, "I").text, "");
    EXPECT_EQ(b.BUFRerror_s, "error");
    EXPECT_EQ(b.FilePos, 3);
    EXPECT_EQ(Texts().back(), "A zero bit length was passed to ReadFileData.\r\n\r\nSend this data file to NIV for assistance.");
    // Six bits are left in the message: seven are input past its end.
    EXPECT_EQ(ErrorOf([] { ReadFileData(7, "I"); }), vb::err::InputPastEnd);
}

TEST_F(BufrDescriptorsTest, FieldsReadEqualTheBitStringsOfTheSameBytes) {
    std::mt19937 random(77);
    std::string bytes;
    for (int i = 0; i < 16; ++i) bytes += static_cast<char>(random() & 0xff);
    const std::string bits = BytesToBits(bytes);
    for (int start = 0; start < 8; ++start)
        for (long width = 1; width <= 64; ++width) {
            ReaderState& b = Bufr;
            b.Bytes = bytes;
            b.MessageEnd = 16;
            b.FilePos = 2;
            b.BitPos = start;
            const double read = ReadFileData(width, "I").number;
            ASSERT_EQ(read, BitsToNumber(bits, 8 + start + 1, width)) << start << " " << width;
        }
}

TEST_F(BufrDescriptorsTest, ElementsAreConvertedByTheirScale) {
    struct Case {
        const char* d;
        double raw;
        long width;
        double value;
    } cases[] = {
        {"012101", 29315, 16, 293.15},  // scale 2 divides
        {"007004", 10000, 14, 1000},    // scale -1 divides too: Pa becomes hPa
        {"011001", 270, 9, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Walk({c.d}, B(c.raw, c.width));
        EXPECT_DOUBLE_EQ(Bufr.x, c.value);
    }
}

TEST_F(BufrDescriptorsTest, HeaderElementsOfTheAssembly) {
    struct Case {
        const char* name;
        std::vector<std::string> descriptors;
        std::string bits;
        std::function<void()> check;
    } cases[] = {
        {"block and station", {"001001", "001002"}, B(72, 7) + B(1, 10), [] { EXPECT_EQ(Snd.WMO_s, "72001"); }},
        {"a missing station keeps the number",
         {"001001", "001002", "001002"},
         B(72, 7) + B(1, 10) + B(1023, 10),
         [] {
             EXPECT_EQ(Snd.WMO_s, "72001");
             EXPECT_EQ(Assembly.WMOstation_s, "");
         }},
        {"a calm direction is 360", {"011001"}, B(0, 9), [] { EXPECT_EQ(Assembly.RecDir, 360); }},
        // Missing minute and second (all ones: 63) would move a 00 UTC launch to 01:04:03.
        {"missing time elements are none",
         {"004001", "004002", "004003", "004004", "004005", "004006"},
         B(2023, 12) + B(5, 4) + B(20, 6) + B(0, 5) + B(63, 6) + B(63, 6),
         [] {
             EXPECT_EQ(Assembly.BUFRday, 20);
             EXPECT_EQ(Assembly.BUFRhour, 0);
             EXPECT_EQ(Assembly.BUFRminute, 0);
             EXPECT_EQ(Assembly.BUFRsecond, 0);
         }},
        // 1000 m: raw 140 with the reference -40 and the scale -1 of 007002.
        {"height of the station", {"007002"}, B(140, 16), [] { EXPECT_EQ(Snd.ElevM, 1000); }},
        {"a missing height", {"007001"}, B(32767, 15), [] {
             EXPECT_EQ(Snd.ElevM, 0);
             EXPECT_EQ(Snd.ElevUnknown, 1);
         }},
        // The displacement of a level is not the station's position.
        {"latitude and displacements",
         {"005001", "006001", "005015", "006015"},
         B(35.18e5 + 9000000, 25) + B(-97.44e5 + 18000000, 26) + B(2000 + 9000000, 25) + B(2000 + 18000000, 26),
         [] {
             EXPECT_DOUBLE_EQ(Snd.LatDM, static_cast<float>(35.18));
             EXPECT_EQ(Snd.LatHem, "N");
             EXPECT_DOUBLE_EQ(Snd.LonDM, static_cast<float>(97.44));
             EXPECT_EQ(Snd.LonHem, "W");
         }},
        {"a site name", {"001015"}, BytesToBits("  Norman OK" + std::string(9, ' ')), [] {
             EXPECT_EQ(Assembly.SiteName_s, "Norman OK");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd = {};
        Assembly = {};
        Walk(c.descriptors, c.bits);
        EXPECT_EQ(Bufr.BUFRerror_s, "");
        c.check();
    }
}

TEST_F(BufrDescriptorsTest, ForecastSoundingsTakeTheirTimeFromTheFileNameAndTheirHumidityAsADewPoint) {
    // Local elements of a model's files: the forecast time (s) and the marker of the base time.
    std::ofstream(prog(kTableB), std::ios::app | std::ios::binary) << "004194,s,0,0,20\r\n063000,Numeric,0,0,8\r\n";
    CountTables();
    const std::vector<std::string> list = {"001015", "063000", "004194", "103000", "031001", "007004", "012101", "013001"};
    const std::string bits = BytesToBits("Norman" + std::string(14, ' ')) + B(0, 8) + B(21600, 20) + B(2, 8) +
                             B(10000, 14) + B(29315, 16) + B(1000, 14) + B(9000, 14) + B(28315, 16) + B(500, 14);
    struct Case {
        const char* file;
        const char* info;
    } cases[] = {
        {"gfs.2023063012", "Norman:  DTG: 2023-06-30 18:00:00"},  // base time yyyymmddhh + 6 hours
        {"gfs.20230630", "Norman:  Forecast hours: 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Snd = {};
        Paths.DataFileName = c.file;
        Walk(list, bits);
        ASSERT_EQ(Bufr.BUFRerror_s, "");
        EXPECT_EQ(vb::Left(Bufr.DecodedText_s, vb::InStr(Bufr.DecodedText_s, "\r") - 1), "VELT/CSV/BUFR,  " + std::string(c.info));
        const auto lines = DataLines(Bufr.DecodedText_s);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].size(), 2u);
        // 0.010 and 0.005 kg/kg at 1000 hPa, 20 deg C and 900 hPa, 10 deg C.
        EXPECT_NEAR(vb::Val(Fields(lines[0][0])[2]), 14.0, 0.3);
        EXPECT_NEAR(vb::Val(Fields(lines[0][1])[2]), 2.3, 0.4);
    }
}

TEST_F(BufrDescriptorsTest, AModelProfileCountsARepeatedPressureButDoesNotWriteIt) {
    // A profile of the sequence 309070 (its flag as section 3 sets it): the base pressure, then
    // three levels, the third at the pressure of the second.
    const std::string bits = B(10000, 14) + B(3, 8) + B(10000, 14) + B(29315, 16) + B(90, 9) + B(9000, 14) +
                             B(28315, 16) + B(180, 9) + B(9000, 14) + B(27315, 16) + B(270, 9);
    Bufr.Is309070 = -1;
    Assembly.PresList.redim(1000);
    Walk({"010004", "103000", "031001", "007004", "012101", "011001"}, bits);
    ASSERT_EQ(Bufr.BUFRerror_s, "");
    EXPECT_EQ(Bufr.SoundingFound, 3);
    const auto lines = DataLines(Bufr.DecodedText_s);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(Fields(lines[0][0])[0], "1000.0");
    EXPECT_EQ(Fields(lines[0][0])[5], "0");  // the first level stands at the station's elevation
    EXPECT_EQ(Fields(lines[0][1])[0], "900.0");
    EXPECT_EQ(Fields(lines[0][1])[3], "180");
}

TEST_F(BufrDescriptorsTest, WindComponentsGiveTheDirectionTheWindBlowsFrom) {
    // Two levels of pressure, temperature and components: a westerly of 10 m/s, then a
    // northerly of 5 m/s.
    const std::string bits = B(2, 8) + B(10000, 14) + B(29315, 16) + B(100 + 4096, 13) + B(4096, 13) + B(9000, 14) +
                             B(28315, 16) + B(4096, 13) + B(-50 + 4096, 13);
    Walk({"104000", "031001", "007004", "012101", "011003", "011004"}, bits);
    ASSERT_EQ(Bufr.BUFRerror_s, "");
    const auto lines = DataLines(Bufr.DecodedText_s);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(Fields(lines[0][0]), (std::vector<std::string>{"1000.0", "20.0", "-999", "270", "19.4", "-999"}));
    EXPECT_EQ(Fields(lines[0][1]), (std::vector<std::string>{"900.0", "10.0", "-999", "360", "9.7", "-999"}));
}

TEST_F(BufrDescriptorsTest, TheCloudFractionOfEachLevelIsWrittenInItsColumn) {
    // The writer's cloud column is the measured cloud of the sounding while the cloud scheme
    // does not make its own.
    Pgm.VICAPSmode = 0;
    const std::string bits = B(2, 8) + B(10000, 14) + B(29315, 16) + B(40, 7) + B(9000, 14) + B(28315, 16) + B(80, 7);
    Walk({"103000", "031001", "007004", "012101", "020010"}, bits);
    ASSERT_EQ(Bufr.BUFRerror_s, "");
    const std::string& text = Bufr.DecodedText_s;
    EXPECT_NE(text.find("CFRL,"), std::string::npos) << text;
    const auto lines = DataLines(text);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(Fields(lines[0][0]).back(), "40");
    EXPECT_EQ(Fields(lines[0][1]).back(), "80");
}

TEST_F(BufrDescriptorsTest, ReplicationsAndTheirRefusals) {
    AppendTableD("340001,2,101000 031001 \r\n340002,1,340002 \r\n");
    const std::string kSend = "\r\n\r\nSend this data file to NIV for assistance.";
    struct Case {
        const char* name;
        std::vector<std::string> descriptors;
        std::string bits;
        std::string refusal;   // "" for none
        long bitsRead;         // where the walk ended
        float elevation = 0;   // of the 007002 read after the group
    } cases[] = {
        // A count of 0 skips the group: the next element follows the count.
        {"count 0", {"101000", "031001", "012101", "007002"}, B(0, 8) + B(140, 16), "", 24, 1000},
        {"a list that ends inside a replication", {"101000"}, "", "This file's descriptor count is excessive." + kSend, 0},
        {"a count that is no count", {"101000", "012101"}, "", "This file has a replictor sequence error." + kSend, 0},
        {"an unknown kind of descriptor", {"412345"}, "", "Unexpected data descriptor encountered - 412345" + kSend, 0},
        // The sequence ends with the delayed replication: its group is the 012101 after it.
        {"a group handed up", {"340001", "012101"}, B(2, 8) + B(29315, 16) + B(28315, 16), "", 40},
        {"an associated field", {"204003", "012101", "031021"}, B(7, 3) + B(29315, 16) + B(1, 6), "", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        Bufr = {};
        Words.MSG.clear();
        Walk(c.descriptors, c.bits + std::string(8, '0'));
        EXPECT_EQ(Bufr.BUFRerror_s, c.refusal.empty() ? "" : "error");
        EXPECT_EQ(Texts(), c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
        EXPECT_EQ((Bufr.FilePos - 1) * 8 + Bufr.BitPos, c.bitsRead);
        EXPECT_EQ(Words.MSG, "");
        if (c.elevation) {
            EXPECT_EQ(Snd.ElevM, c.elevation);
        }
    }
    // A sequence that holds itself ends the run as a runaway recursion would.
    Bufr = {};
    EXPECT_EQ(ErrorOf([this] { Walk({"340002"}, std::string(16, '0')); }), vb::err::OutOfStackSpace);
}

}  // namespace
}  // namespace velt::bufr::test
