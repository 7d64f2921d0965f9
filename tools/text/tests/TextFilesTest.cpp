// The station list as the editor saves it and as the converter rewrites it, the thickness
// report of a real sounding, and the data-type descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/tests/support/TestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "tools/text/FileTyper.h"
#include "tools/text/StationLists.h"
#include "tools/text/ThicknessReport.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Splits at CR LF alone, so a bare LF stays inside its line and a test sees it. Empty lines
// between others are kept, but a line end that closes the text adds no empty element:
// "a\r\n\r\nb\r\n" gives "a", "", "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            // A last line without a line end still counts.
            out.push_back(text.substr(at));
            break;
        }
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

TEST(StationListSave, KeepsTheFirstEmptyLineAndStopsAfter99999) {
    test::TempDir dir;
    const std::string folder = dir.path() + "/";
    dir.write("VELT.STN", "old\r\n");
    // Of the two empty lines the first survives and the second goes. The 3 behind the end line is
    // dropped.
    SaveStationListFile(folder, "1\r\n\r\n2\r\n\r\n99999\r\n3");
    EXPECT_EQ(Lines(test::ReadAll(folder + "VELT.STN")), (std::vector<std::string>{"1", "", "2", "99999"}));
    // The work file holds the text as typed, with both empty lines, the 3 and a closing line end.
    // The filtering shows in VELT.STN alone.
    EXPECT_EQ(test::ReadAll(folder + "TEMP.STN"), "1\r\n\r\n2\r\n\r\n99999\r\n3\r\n");
    // The number is read after leading blanks, as the original's Val does.

    SaveStationListFile(folder, "1\n  99999  end\n2");
    // Text with bare LF ends is split as well, and the end line keeps its leading blanks and the
    // words after the number.
    EXPECT_EQ(Lines(test::ReadAll(folder + "VELT.STN")), (std::vector<std::string>{"1", "  99999  end"}));
}

TEST(StationListSave, AFailedWriteLeavesTheOldListByteForByte) {
    test::TempDir dir;
    const std::string folder = dir.path() + "/";
    const std::string old = "old list\r\n72357 OUN\r\n99999\r\n";
    dir.write("VELT.STN", old);
    int written = 0;
    // The counter is captured by reference so that it lasts from one call to the next: line "1" is
    // appended, line "2" raises 61. The failure thus comes when part of the list has already been
    // built.
    const StationLineWriter failing = [&written](std::string& file, std::string_view line) {
        if (++written > 1) vb::Raise(61);  // disk full after the first line
        AppendStationLine(file, line);
    };
    EXPECT_EQ(test::ErrorOf([&] { SaveStationListFile(folder, "1\r\n2\r\n99999", failing); }), 61);
    EXPECT_EQ(test::ReadAll(folder + "VELT.STN"), old);

    // A program folder the program cannot write: nothing is written and the error is raised.
    // (A folder in place of the work file stands for it, which holds for every user.)
    fs::remove(folder + "TEMP.STN");
    fs::create_directory(folder + "TEMP.STN");
    // Any error number will do here; the old list staying whole is what counts.
    EXPECT_NE(test::ErrorOf([&] { SaveStationListFile(folder, "1\r\n99999"); }), 0);
    EXPECT_EQ(test::ReadAll(folder + "VELT.STN"), old);
}

// An old list: nine header lines (line 5 as the older editor wrote it), stations with the
// packed coordinates in columns 53-57 and 64-69, the end line and one line after it.
std::string StationLine(const std::string& lat, const std::string& lon) {
    // The padding to 52 characters puts the latitude at offset 52. Its 5 characters and the 6 of "
    // N    " then put the longitude at offset 63, which is column 64.
    std::string line = "72357 OUN Norman";
    line.resize(52, ' ');
    std::string l = lat, g = lon;
    // Right-aligns the value: "5.5" becomes "  5.5". The latitude may have at most 5 characters
    // and the longitude 6, because the unsigned subtraction would wrap round for a longer one.
    l.insert(0, 5 - l.size(), ' ');
    g.insert(0, 6 - g.size(), ' ');
    line += l + " N    " + g + " W  357";
    return line;
}
std::string OldList(const std::vector<std::string>& stations) {
    std::string t;
    for (int i = 1; i <= 9; ++i) t += (i == 5 ? std::string("Edited by Quenlor 2.1") : "header " + std::to_string(i)) + "\r\n";
    for (const auto& s : stations) t += s + "\r\n";
    return t + "99999\r\n" + "after the end\r\n";
}

TEST(StationListConverter, DegreesAndMinutesBecomeDecimalDegrees) {
    struct Case {
        const char *lat, *lon, *newLat, *newLon;
    };
    // The digits after the point are minutes, read from the left: 45.30 is 45 + 30/60 = 45.50, and
    // 5.5 means 50 minutes, so 5 + 50/60 = 5.83. A third digit is tenths of a minute: 97.153 is 97
    // + 15.3/60 = 97.255, written 97.26. Results are padded on the left to the full 5 or 6
    // columns.
    const Case cases[] = {
        {"45.30", "122.45", "45.50", "122.75"},
        {"5.5", "5.5", " 5.83", "  5.83"},
        {"45.0", "45", "45.00", " 45.00"},
        {"40.15", "97.153", "40.25", " 97.26"},
    };
    // German writes a decimal comma, so a conversion that followed the locale would misread the
    // point or write a comma into the list.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        test::ScopedLocale scoped(locale);
        ASSERT_TRUE(scoped.ok()) << locale;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.lat + " " + c.lon);
            test::TempDir dir;
            const std::string old = OldList({StationLine(c.lat, c.lon)});
            dir.write("VELT.STN", old);
            const StationConversion r = ConvertStationList(dir.path() + "/");
            ASSERT_TRUE(r.converted) << r.problem;
            EXPECT_EQ(test::ReadAll(dir.file("VELTSTN.BAK")), old);
            const auto lines = Lines(test::ReadAll(dir.file("VELT.STN")));
            // Nine header lines, one station and the end line make 11; the line after 99999 is not
            // carried over.
            ASSERT_EQ(lines.size(), 11u);
            EXPECT_EQ(lines[4], kDecimalDegreesHeader);
            EXPECT_EQ(lines[3], "header 4");
            EXPECT_EQ(lines[9].substr(52, 5), c.newLat);
            EXPECT_EQ(lines[9].substr(63, 6), c.newLon);
            // Every other column stays.
            std::string expected = StationLine(c.lat, c.lon);
            // The new values are exactly as wide as the old fields, so the replacements shift
            // nothing behind them.
            expected.replace(52, 5, c.newLat);
            expected.replace(63, 6, c.newLon);
            EXPECT_EQ(lines[9], expected);
            EXPECT_EQ(lines[10], "99999");
        }
    }
}

TEST(StationListConverter, AListItCannotConvertIsRefusedAndLeftAlone) {
    // The first station could be converted; the second ends before the coordinate columns, and
    // that one line is enough to refuse the whole list.
    const std::string shortLine = OldList({StationLine("45.30", "122.45"), "72358 short line"});
    std::string noEnd = OldList({StationLine("45.30", "122.45")});
    // Cuts off the end line and what follows it. No header or station text contains 99999, so the
    // first match is the end line.
    noEnd = noEnd.substr(0, noEnd.find("99999"));
    for (const std::string& old : {shortLine, noEnd}) {
        test::TempDir dir;
        dir.write("VELT.STN", old);
        const StationConversion r = ConvertStationList(dir.path() + "/");
        EXPECT_FALSE(r.converted);
        EXPECT_NE(r.problem.find("VELT.STN has not been changed."), std::string::npos);
        EXPECT_EQ(test::ReadAll(dir.file("VELT.STN")), old);
        // A refusal leaves no backup behind either.
        EXPECT_FALSE(fs::exists(dir.file("VELTSTN.BAK")));
    }
}

class ThicknessReportTest : public test::WyomingListingTest {
protected:
    test::TempDir user;
    void SetUp() override {
        // This override replaces the base version, so the base set-up runs only because it is
        // called here.
        WyomingListingTest::SetUp();
        // File names are appended directly to this path, hence the closing slash.
        Paths.DriveUser = user.path() + "/";
    }
};

TEST_F(ThicknessReportTest, TheNormanSoundingBelow1000mb) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    LoadListing(test::ReadListing(path));
    // The first level is at 966 mb, so the 1000 mb surface of the first layer lies below the
    // sounding. Another first level would make the figures below meaningless, so the test stops
    // here.
    ASSERT_FLOAT_EQ(Snd.PRS(1), 966.0f);
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const auto lines = Lines(test::ReadAll(WriteThicknessReport(false)));
    ASSERT_EQ(lines.size(), 13u) << test::ReadAll(Paths.DriveUser + "Thickness.Dat");
    EXPECT_EQ(lines[0], " ");
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(lines[1].rfind("Thickness:   1000 mb - 500 mb  = ", 0), 0u) << lines[1];
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[i].find("C/km"), std::string::npos) << lines[i];
    for (int i = 4; i <= 7; ++i) {
        EXPECT_EQ(lines[i].rfind(std::string(12, ' '), 0), 0u) << lines[i];
        EXPECT_NE(lines[i].find(" C/km"), std::string::npos) << lines[i];
    }
    // 850-700 lines its " mb -" up under the 1000-500 line's.
    EXPECT_EQ(lines[5].find(" mb -"), lines[1].find(" mb -")) << lines[5];
    // Thirteen blanks stand for "Thickness:" and its three blanks, and one more pads 850 to the
    // width of 1000.
    EXPECT_EQ(lines[5].rfind(std::string(13, ' ') + " 850 mb - 700 mb  = ", 0), 0u) << lines[5];
    // The listing puts 850 mb at 1454 m and 700 mb at 3096 m, 22.0 and 7.6 C: 1642 m and a
    // rate of (7.6 - 22.0) / 1.642 = -8.8 C/km; the four-digit feet get the extra blank.
    EXPECT_EQ(lines[5].substr(lines[5].find("=")), "=  1642 m,    5388 ft,  -8.8 C/km") << lines[5];
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], std::string(15, ' ') + "For those layers with missing temperatures,");
    EXPECT_EQ(lines[12], std::string(15, ' ') + "an estimate and should be used with caution.");

    const auto other = Lines(ThicknessReportText(true));
    // The other form has a heading and the seven layers, without the closing note about missing
    // temperatures.
    ASSERT_EQ(other.size(), 8u);
    EXPECT_EQ(other[0], "Thickness data:");
    // The match must begin at index 1; the character before it is left open.
    EXPECT_EQ(other[1].rfind("1000 mb - 500 mb  = ", 1), 1u) << other[1];
    EXPECT_EQ(other[7].find("For those"), std::string::npos);
}

TEST_F(ThicknessReportTest, ASoundingWithoutLayers) {
    // A single level gives no pair of pressures to span a layer, so one message takes the place of
    // the table.
    Snd.PresLvl = 1;
    Snd.PRS.redim(1);
    Snd.PRS(1) = 1000;
    EXPECT_EQ(ThicknessReportText(false), " \r\nNO Thickness Layers\r\n");
}

TEST(FileTyperTable, LongDescriptions) {
    struct Case {
        const char* word;
        int16_t dropsonde;
        int16_t ogimet;
        const char* fsl;
        const char* description;
    };
    // The flags matter for CODED: dropsonde 1 gives the aircraft text unless the Ogimet flag is
    // set too, which then wins. FSL adds its format in brackets, and RAW comes back as the bare
    // word.
    const Case cases[] = {
        {"UWYO", -1, 0, "", "UWYO - University of Wyoming"},
        {"CODED", 0, 0, "", "CODED - Standard WMO"},
        {"CODED", 1, 0, "", "Aircraft Dropsonde"},
        {"CODED", 1, -1, "", "Ogimet"},
        {"FSL", -1, 0, "old", "FSL (old)"},
        {"FCST", -1, 0, "", "NOAA Forecast Sounding"},
        {"RAW", -1, 0, "", "RAW"},
    };
    for (const Case& c : cases) {
        // FileTyper takes just the word and finds the rest in these globals, so they are emptied
        // before a row sets its own values.
        Snd = {};
        Load = {};
        Snd.DropsondeFlag = c.dropsonde;
        Load.OgimetPage = c.ogimet;
        Load.FSLformat_s = c.fsl;
        EXPECT_EQ(FileTyper(c.word), c.description) << c.word;
    }
    // The globals outlive the test, so the last row's flags are cleared for whatever runs next.
    Snd = {};
    Load = {};
}

}  // namespace
}  // namespace velt
