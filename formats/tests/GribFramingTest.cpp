// The message search of GRIB files, the refusals of the first message and of the edition-2
// identification section, the end section of edition 1, and reads that would pass the end.
#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/VbDate.h"
#include "formats/GribState.h"
#include "formats/tests/GribFixtures.h"

namespace velt::grib {
namespace {

using test::Be;
using test::Grib1Message;
using test::Grib2Message;
using test::GribTest;
using test::Ident;
using test::Section1;

using GribScan = GribTest;

std::vector<long> Offsets() {
    std::vector<long> out;
    for (long m = 1; m <= Grib.GRIBcount; ++m) out.push_back(Grib.GRIBoffset(m));
    return out;
}

TEST_F(GribScan, FindsTheMessagesByTheirLengths) {
    const std::string heading = "TTAA00 KWBC 081200\r\r\n";  // a bulletin's heading before the first message
    const std::string filler(8, 'x');
    const std::string m1 = Grib1Message(40);
    const std::string m2 = Grib2Message(0, Section1());
    const std::string m2other = Grib2Message(10, Section1());
    struct Case {
        const char* what;
        std::string file;
        int edition;
        std::vector<long> offsets;
    };
    const Case cases[] = {
        {"three edition-1 messages with filler before and between them", heading + m1 + filler + m1 + filler + m1, 1,
         {22, 70, 118}},
        {"a tag within the last 10 bytes is no message", m1 + "xxGRIB1234", 1, {1}},
        // A zero length would find the same tag again and again; the search moves on instead.
        {"an edition-1 length of 0", Grib1Message(40, 0) + m1, 1, {1, 41}},
        {"an edition-1 length below its fixed sections", Grib1Message(40, 11) + m1, 1, {1, 41}},
        // Octets 5 to 7 of an edition-2 message are 0: its length stands in octets 9 to 16.
        {"edition-2 lengths from octets 9 to 16", m2 + filler + m2, 2, {1, 1 + long(m2.size()) + 8}},
        {"only the first message decides the discipline", m2 + m2other, 2, {1, 1 + long(m2.size())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        UseFile(c.file);
        Grib.DTGscan = -1;
        GRIBscan();
        EXPECT_EQ(Grib.GRIBstatus_s, "");
        EXPECT_EQ(Grib.GRIBedition, c.edition);
        EXPECT_EQ(Grib.GRIBstart, c.offsets.front());
        EXPECT_EQ(Offsets(), c.offsets);
        EXPECT_EQ(Grib.GRIBoffset.ubound(), static_cast<long>(c.offsets.size()));
    }
    EXPECT_TRUE(Texts().empty());
}

TEST_F(GribScan, RefusesFilesItCannotRead) {
    const std::string contact = "\r\n\r\nContact NIV for assistance.";
    std::string edition3 = Grib1Message(40);
    edition3[7] = 3;
    struct Case {
        const char* what;
        std::string file;
        std::string text;
    };
    const Case cases[] = {
        {"oceanographic products", Grib2Message(10, Section1()),
         "This GRIB data does not contain Sounding data,\r\n\r\nbut instead contains Oceanographic products."},
        {"a reserved discipline", Grib2Message(4, Section1()),
         "This GRIB data does not contain Sounding data,\r\n\r\nbut instead contains Reserved (unknown) products."},
        {"hydrological products", Grib2Message(1, Section1()),
         "This GRIB data does not contain Sounding data,\r\n\r\nbut instead contains Hydrological products."},
        {"edition 3", edition3, "File contains an unknown GRIB Edition number (#3)." + contact},
        {"no tag at all", std::string(200, 'x'), "No GRIB sounding data can be found in this file."},
        {"a tag only at the end", std::string(200, 'x') + "GRIB\1", "No GRIB sounding data can be found in this file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        prompts.clear();
        const std::string path = UseFile(c.file);
        Grib.DTGscan = -1;
        GRIBscan();
        EXPECT_EQ(Grib.GRIBstatus_s, "error");
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, c.text);
        EXPECT_EQ(prompts.asked()[0].title, path + "  [problem]");
        EXPECT_EQ(prompts.asked()[0].style, platform::style::Exclamation);
    }
}

// In a run nobody watches the refusal is kept for the batch log instead of waiting on a box.
TEST_F(GribScan, UnattendedRefusalIsStoredNotShown) {
    UseFile(Grib2Message(10, Section1()));
    Modes.TimerActive = -1;
    Grib.DTGscan = -1;
    GRIBscan();
    EXPECT_EQ(Grib.GRIBstatus_s, "error");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError,
              "This GRIB data does not contain Sounding data,\r\n\r\nbut instead contains Oceanographic products.");
    EXPECT_EQ(Words.ErrorFlag, -1);
}

TEST_F(GribScan, LaterPassKeepsTheMessageTable) {
    const std::string m1 = Grib1Message(40);
    UseFile("xx" + m1 + m1 + m1);
    Grib.DTGscan = -1;
    GRIBscan();
    ASSERT_EQ(Grib.GRIBcount, 3);
    UseFile("xxxx" + m1);  // the same name now holds one message, further on
    Grib.DTGscan = 0;
    Grib.GRIBedition = 1;
    GRIBscan();
    EXPECT_EQ(Grib.GRIBstart, 5);
    EXPECT_EQ(Grib.GRIBcount, 3);
    EXPECT_EQ(Offsets(), (std::vector<long>{3, 43, 83}));
}

// More messages than the table holds end the run with a subscript error for the caller's trap.
TEST_F(GribScan, MoreThanTwentyThousandMessages) {
    std::string file;
    const std::string m1 = Grib1Message(12);
    file.reserve(m1.size() * 20001);
    for (int k = 0; k < 20001; ++k) file += m1;
    UseFile(file);
    Grib.DTGscan = -1;
    try {
        GRIBscan();
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

using GribIdent = GribTest;

TEST_F(GribIdent, IdentificationSection) {
    const std::string contact = "\r\n\r\nContact NIV for assistance.";
    struct Case {
        const char* what;
        Ident id;
        std::string text;  // "" when accepted
        vb::Date ref;
    };
    auto with = [](auto change) {
        Ident id;
        id.year = 2019, id.month = 1, id.day = 12, id.hour = 6, id.minute = 30, id.second = 45;
        change(id);
        return id;
    };
    const vb::Date at0630 = vb::DateSerial(2019, 1, 12) + 6.5 / 24;
    const Case cases[] = {
        {"the seconds are dropped", with([](Ident&) {}), "", at0630},
        {"master tables 4", with([](Ident& i) { i.master = 4; }), "", at0630},
        {"type of data 3", with([](Ident& i) { i.dataType = 3; }), "", at0630},
        {"master tables 5", with([](Ident& i) { i.master = 5; }),
         "An unknown GRIB Master Table (#5) is used." + contact, 0},
        {"type of data 4", with([](Ident& i) { i.dataType = 4; }), "An unknown GRIB data type (#4) is used." + contact,
         at0630},
        {"section number 2", with([](Ident& i) { i.sectionNumber = 2; }),
         "Section 1 of this GRIB-2 message has a format problem.\r\n\r\nThis could be due to a file corruption "
         "problem." + contact,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grib = ReaderState{};
        prompts.clear();
        UseFile("abc" + Grib2Message(0, Section1(c.id)));
        Grib.DTGscan = -1;
        GRIBscan();
        ASSERT_EQ(Grib.GRIBstatus_s, "");
        EnterMessage(1);
        GRIB2Ident();
        if (c.text.empty()) {
            EXPECT_EQ(Grib.GRIBstatus_s, "");
            EXPECT_TRUE(Texts().empty());
            EXPECT_EQ(Grib.SecPtr, 4 + 15 + 21);  // on the base of the next section
        } else {
            EXPECT_EQ(Grib.GRIBstatus_s, "error");
            EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
            EXPECT_EQ(Grib.SecPtr, 4 + 15);
        }
        EXPECT_NEAR(Grib.RefDTG, c.ref, 1e-9);
        EXPECT_NEAR(Grib.ValidDTG, c.ref, 1e-9);
    }
}

TEST_F(GribIdent, EndSectionOfEditionOne) {
    struct Case {
        std::string tail;
        bool refused;
    };
    const Case cases[] = {{"7777", false}, {"7776", true}, {"0000", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        Grib = ReaderState{};
        prompts.clear();
        std::string m = Grib1Message(40);
        m.replace(36, 4, c.tail);
        UseFile(m);
        Grib.DTGscan = -1;
        GRIBscan();
        EnterMessage(1);
        Grib.SecPtr = 36;  // the end section begins at SecPtr + 1
        GRIB1End();
        EXPECT_EQ(Grib.GRIBstatus_s, c.refused ? "error" : "");
        EXPECT_EQ(Texts().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(Texts()[0], "GRIB-1 File contains an end-of-file error.\r\n\r\nContact NIV for assistance.");
        }
    }
}

// No read passes the end of the current message, nor of the file.
TEST_F(GribIdent, ReadsStayInsideTheMessage) {
    const std::string m = Grib2Message(0, Section1());
    UseFile(m + m);
    Grib.DTGscan = -1;
    GRIBscan();
    EnterMessage(1);
    EXPECT_EQ(Octets(static_cast<long>(m.size()) - 3, 4), static_cast<double>(0x37373737));
    for (long position : {static_cast<long>(m.size()) + 1, 0L}) {
        try {
            Octet(position);
            ADD_FAILURE() << "read at " << position;
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), 62);
        }
    }
    // A message that claims more bytes than the file holds ends at the file's end.
    std::string cut = m.substr(0, m.size() - 10);
    UseFile(cut);
    GRIBscan();
    EnterMessage(1);
    EXPECT_THROW(Octet(static_cast<long>(cut.size()) + 1), vb::RuntimeError);
}

TEST(GribSigned, SignBitAndMagnitude) {
    struct Case {
        std::string bytes;
        double value;
    };
    const Case cases[] = {{Be(0x8002, 2), -2}, {Be(0x0001, 2), 1}, {Be(0x8000, 2), 0}, {Be(0x812345, 3), -0x12345}};
    for (const Case& c : cases) {
        Grib = ReaderState{};
        Grib.Bytes = c.bytes;
        EXPECT_EQ(SignedOctets(1, static_cast<int>(c.bytes.size())), c.value);
    }
    Grib = ReaderState{};
}

}  // namespace
}  // namespace velt::grib
