#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "core/tests/support/TestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/OutputFileNames.h"

using namespace velt;

namespace {

// 2026-03-04 07:08:09 on the computer's clock.
struct OutputFileNames : ::testing::Test {
    void SetUp() override {
        Snd = {};
        Load = {};
        FileNames = {};
        FileNames.Clock = [] { return vb::DateSerial(2026, 3, 4) + vb::TimeSerial(7, 8, 9); };
    }
    void TearDown() override {
        Snd = {};
        Load = {};
        FileNames = {};
    }
    static void Date(int y, int mo, int d, int h, int mi) {
        Snd.SndYear = static_cast<int16_t>(y), Snd.SndMonth = static_cast<int16_t>(mo);
        Snd.SndDay = static_cast<int16_t>(d), Snd.SndHour = static_cast<int16_t>(h);
        Snd.SndMinute = static_cast<int16_t>(mi);
    }
};

}  // namespace

TEST_F(OutputFileNames, MasksOfAKnownSounding) {
    struct Case {
        const char* station;
        int year;
        const char* source;
        const char* mask;
        const char* name;
    } cases[] = {
        {"KOUN", 2019, "", "WMO_@ICAO_@Y@M@D_@H@N.TXT", "WMO_KOUN_20190105_1200.TXT"},
        {"", 2019, "", "WMO_@ICAO_@Y@M@D_@H@N.TXT", "WMO_20190105_1200.TXT"},
        {"", 2019, "", "X_@ICAO", "X_"},
        {"KOUN", 7, "", "@Y", "2007"},
        {"KOUN", 1999, "", "@Y", "1999"},
        // Only the year token is found in small letters; each token once.
        {"KOUN", 2019, "", "@y@m@icao", "2019@m@icao"},
        {"KOUN", 2019, "", "@D@D_@Y@Y", "05@D_2019@Y"},
        {"KOUN", 2019, "", "@S", "00"},  // the stored second: 0 until a reader sets one
        {"KOUN", 2019, "C:\\in\\bulletin.20190105.txt", "@FILENAME", "bulletin.20190105"},
        {"KOUN", 2019, "/in/bulletin.20190105.txt", "@FILENAME.csv", "bulletin.20190105.csv"},
        {"KOUN", 2019, "/in/plain", "@FILENAME", "plain"},
        // Values from data never name another folder; the user's own mask stays as typed.
        {"../ETC", 2019, "", "WMO_@ICAO_@Y@M@D_@H@N.TXT", "WMO_.._ETC_20190105_1200.TXT"},
        {"..", 2019, "", "WMO_@ICAO_@Y@M@D_@H@N.TXT", "WMO___20190105_1200.TXT"},
        {"A\\B\tC", 2019, "", "@ICAO", "A_B_C"},
        {"KOUN", 2019, "/in/..", "@FILENAME", "_"},
        {"KOUN", 2019, "", "sub/@ICAO.TXT", "sub/KOUN.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Snd = {};
        Date(c.year, 1, 5, 12, 0);
        Snd.StationID = c.station;
        FileNames.DownloadedSourceFile = c.source;
        EXPECT_EQ(DTGandICAOcreator(c.mask), c.name);
        EXPECT_EQ(FileNames.F_s, c.name);
        EXPECT_EQ(FileNames.DayHour, "0512");
    }
}

TEST_F(OutputFileNames, TheClockFillsWhatTheSoundingLacks) {
    // Day known, minute not.
    Date(2019, 1, 5, 12, -1);
    EXPECT_EQ(DTGandICAOcreator("@Y@M@D_@H@N"), "20190105_1208");
    // Nothing known: the second is the stored one, the clock's only where a reader left it
    // unknown.
    Snd = {};
    EXPECT_EQ(DTGandICAOcreator("@Y@M@D_@H@N@S"), "20260304_070800");
    EXPECT_EQ(FileNames.DayHour, "0407");
    Snd.SndSecond = 42;
    EXPECT_EQ(DTGandICAOcreator("@N@S"), "0842");
    Snd.SndSecond = -1;
    EXPECT_EQ(DTGandICAOcreator("@N@S"), "0809");
    // The next sounding does not inherit the second of the one before.
    Snd.SndSecond = 42;
    ClearData();
    EXPECT_EQ(DTGandICAOcreator("@S"), "00");
    Snd = {};
    // The date text of a reader wins over the stored parts.
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:07:09";
    EXPECT_EQ(DTGandICAOcreator("@Y@M@D@H@N@S"), "20110522120709");
    Snd.SoundingDTG2 = "05/22/2011 12:07:09";
    EXPECT_EQ(DTGandICAOcreator("@Y@M@D@H@N@S"), "20110522120709");
}

// A coded date text whose year does not fit its 16-bit field raises the overflow, which the
// export reports, instead of naming the file with a wrapped year.
TEST_F(OutputFileNames, ACodedYearBeyondItsFieldRaisesTheOverflow) {
    Load.DecodedDTG_s = "12Z 05 Jan 9E99";
    EXPECT_EQ(velt::test::ErrorOf([] { DTGandICAOcreator("@Y"); }), vb::err::Overflow);
}

TEST_F(OutputFileNames, ACodedSoundingTakesItsDateFromItsDateText) {
    struct Case {
        const char* text;
        int16_t day;  // the stored day before the name is built
        const char* name;
        int16_t year, month;
    } cases[] = {
        {"12Z 05 Jan 2019", -1, "20190105_12", 2019, 1},
        {"12Z 05 jan 2019", -1, "20190105_12", 2019, 1},
        {"12Z 05 Xyz 2019", -1, "20190305_12", 2019, -1},  // no month of the twelve: the clock's
        {"12Z 05 Jan 2019", 7, "20260307_07", -1, -1},      // the day is known: text unused
        {"12Z 05 January 2019", -1, "20260304_07", -1, -1}, // not the 15-character form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Snd = {};
        Snd.SndDay = c.day;
        Load.DecodedDTG_s = c.text;
        EXPECT_EQ(DTGandICAOcreator("@Y@M@D_@H"), c.name);
        EXPECT_EQ(Snd.SndYear, c.year);
        EXPECT_EQ(Snd.SndMonth, c.month);
    }
    EXPECT_EQ(Snd.SndHour, -1);
    Snd = {};
    Load.DecodedDTG_s = "12Z 05 Jan 2019";
    DTGandICAOcreator("x");
    EXPECT_EQ((std::vector<int>{Snd.SndYear, Snd.SndMonth, Snd.SndDay, Snd.SndHour}), (std::vector<int>{2019, 1, 5, 12}));
    EXPECT_EQ(FileNames.DayHour, "0512");
}
