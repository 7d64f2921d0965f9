// Batch lines run by the real program without a display, with fresh settings folders: what each
// line writes, what it says of what it did not make, and the status it ends with.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/support/ImmediateRunSettings.h"
#include "app/tests/support/ProgramRun.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/tests/WindOnlyFiles.h"
#include "formats/tests/BufrFixtures.h"

namespace fs = std::filesystem;

namespace {

using VeltRun = velt::test::ProgramRun;
using velt::test::FilesIn;
using velt::test::Has;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The pixels of a picture that are clearly coloured (not grey, black or white).
int ColouredPixels(const std::string& file) {
    const QImage picture(QString::fromStdString(file));
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int high = std::max({c.red(), c.green(), c.blue()}), low = std::min({c.red(), c.green(), c.blue()});
            if (high - low > 80) ++n;
        }
    return n;
}

// The pixels of the title band (the picture's top rows, right of the multi-sounding counter)
// that differ clearly between two pictures of one size.
int TitleBandDifferences(const std::string& a, const std::string& b) {
    const QImage one(QString::fromStdString(a)), two(QString::fromStdString(b));
    if (one.isNull() || one.size() != two.size()) return -1;
    int n = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = one.width() / 5; x < one.width() * 3 / 4; ++x)
            if (std::abs(qGray(one.pixel(x, y)) - qGray(two.pixel(x, y))) > 100) ++n;
    return n;
}

// A BUFR TEMP of the WMO sequence 309052 with three levels, launched at `hour` on 20 May 2023;
// with `localSection`, behind a section 2 of another originator's (the decoder warns and reads on).
std::string BufrTemp(int hour, bool localSection = false) {
    velt::bufr::test::Encoder e(std::string(VELT_SOURCE_DIR) + "/share");
    velt::bufr::test::Values v;
    v.numbers = {{"001001", {72}},        {"001002", {999}},      {"004001", {2023}},
                 {"004002", {5}},         {"004003", {20}},       {"004004", {static_cast<double>(hour)}},
                 {"004005", {0}},         {"004006", {0}},        {"005001", {35.18}},
                 {"006001", {-97.44}},    {"007030", {357}},      {"031002", {3}},
                 {"007004", {97000, 85000, 70000}},               {"010009", {357, 1500, 3100}},
                 {"005015", {0, 0.01, 0.02}},                     {"006015", {0, 0.01, 0.02}},
                 {"012101", {300.15, 290.15, 280.15}},            {"012103", {290.15, 283.15, 270.15}},
                 {"011001", {180, 200, 230}},                     {"011002", {5, 10, 15}},
                 {"031001", {0}}};
    e.Subset({"309052"}, v);
    velt::bufr::test::MessageSpec m;
    m.centre = 7;
    m.localSection = localSection;
    m.descriptors = {"309052"};
    m.data = e.Data();
    return velt::bufr::test::Message(m);
}

class BatchRoadTest : public velt::test::ProgramRunTest {
protected:
    void SetUp() override {
        ProgramRunTest::SetUp();
        fs::create_directories(path("elsewhere"));
    }

    void ClearPictures() const {
        for (const std::string& f : FilesIn(pictures())) fs::remove(pictures() + f);
    }

    // One run of the program on `line`, from `workingFolder` (the scratch folder by default).
    VeltRun Velt(const std::string& line, const std::string& workingFolder = {}) {
        return ProgramRunTest::Velt({QString::fromStdString(line)}, 120000, {}, workingFolder);
    }
};

// A VELT/CSV sounding with one user column named `column`, its speed column titled `speed`.
std::string IceCsv(const std::string& column, const std::string& speed) {
    return "VELT/CSV,  test\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 357, m\r\nMISSING, -999\r\nEXTRA#1, " + column +
           ", g/kg\r\nVELT/DATA\r\nPRES, TEMP, TD, WIND, " + speed + ", GPM, " + column +
           "\r\n1000, 20, 10, 180, 10, 357, 0.1\r\n850, 10, 5, 200, 20, 1857, 0.2\r\n700, 0, -5, 220, 30, 3357, "
           "0.3\r\n500, -15, -25, 250, 40, 6000, 0.4\r\n";
}

// A reader's notice after which the reading goes on (a user-column name cut to its field) lets
// the batch line make its picture; the notice is said on the error output.
TEST_F(BatchRoadTest, AReadersNoticeIsNoRefusal) {
    std::ofstream(data("ice.csv"), std::ios::binary) << IceCsv("Ice water content", "SPEED");
    ClearPictures();
    const VeltRun r = Velt(data("ice.csv") + ",SOUNDING/F");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(FilesIn(pictures()).size(), 1u) << r.out << r.err;
    EXPECT_TRUE(Has(r.err, "notice: Too long Extra Name 'Ice water content' can only be 15 characters long")) << r.err;
    EXPECT_FALSE(Has(r.err, "no sounding was loaded")) << r.err;
}

// A BUFR or netCDF file is read through the work file its decoder writes in the per-user folder,
// also when the batch steps to a sounding of a file of several: the sounding is drawn and saved,
// and its picture carries the name of the file the user gave, never the work file's. A BUFR file the decoder
// refuses says why and ends non-zero, with nothing written; one it only warns about is drawn and
// saved, the warning said.
TEST_F(BatchRoadTest, BinaryFilesAreReadThroughTheirWorkFileAndNamedAfterTheGivenFile) {
    std::ofstream(data("oun.bufr"), std::ios::binary) << BufrTemp(12);
    std::ofstream(data("two.bufr"), std::ios::binary) << BufrTemp(0) << BufrTemp(12);
    std::ofstream(data("local.bufr"), std::ios::binary) << BufrTemp(12, true);
    // The first sounding of two.bufr alone, under the same name: the title its picture must have.
    std::ofstream(path("elsewhere") + "two.bufr", std::ios::binary) << BufrTemp(0);
    VELT_REQUIRE_SAMPLE(arm, "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf");
    VELT_REQUIRE_SAMPLE(refused, "bufr/temp_small.bufr");
    struct Case {
        std::string line;
        int status;
        std::string picturePrefix;  // of every picture written
        std::size_t pictures;
        std::vector<std::string> said;  // on the error output
    };
    const Case cases[] = {
        {data("oun.bufr") + ",SOUNDING/F", 0, "oun_", 1, {}},
        // A file of two soundings: the first, as the settings of a first start choose.
        {data("two.bufr") + ",SOUNDING/F", 0, "two_____DTG__2023-05-20_00_00_00", 1, {}},
        {path("elsewhere") + "two.bufr,SOUNDING/F", 0, "two_____DTG__2023-05-20_00_00_00", 1, {}},
        {arm + ",SOUNDING/F", 0, "sgpsondewnpnC1_", 1, {}},
        {data("local.bufr") + ",SOUNDING/F", 0, "local_", 1, {"Section #2 contains unknown binary coded data"}},
        {refused + ",SOUNDING/F", 4, "", 0, {"Table C data Operand 222000 is not defined", "was not loaded"}},
    };
    fs::create_directories(path("kept"));
    std::size_t index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClearPictures();
        const VeltRun r = Velt(c.line);
        EXPECT_EQ(r.exitCode, c.status) << r.out << r.err;
        const std::vector<std::string> written = FilesIn(pictures());
        EXPECT_EQ(written.size(), c.pictures) << r.out << r.err;
        for (const std::string& f : written) {
            EXPECT_EQ(f.rfind(c.picturePrefix, 0), 0u) << f;
            EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + f)) << r.out;
            fs::copy_file(pictures() + f, path("kept") + std::to_string(index) + ".jpg");
        }
        ++index;
        for (const std::string& said : c.said) EXPECT_TRUE(Has(r.err, said)) << r.err;
        EXPECT_FALSE(Has(r.out, "DecodedBINARYfile")) << r.out;
        EXPECT_FALSE(Has(r.err, "does not exist")) << r.err;
        EXPECT_FALSE(Has(r.out + r.err, "asks for none")) << r.out << r.err;
    }
    // The sounding the batch stepped to in the file of two is titled as the same sounding alone.
    const int differences = TitleBandDifferences(path("kept") + "1.jpg", path("kept") + "2.jpg");
    EXPECT_GE(differences, 0) << "two pictures of one size";
    EXPECT_LT(differences, 40);
}

// The pixels of a rectangle that differ clearly between two pictures; -1 when either is not
// there or the rectangle is not inside both.
int DifferencesIn(const std::string& a, const std::string& b, const QRect& where) {
    const QImage one(QString::fromStdString(a)), two(QString::fromStdString(b));
    if (one.isNull() || two.isNull() || !one.rect().contains(where) || !two.rect().contains(where)) return -1;
    int n = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            if (std::abs(qGray(one.pixel(x, y)) - qGray(two.pixel(x, y))) > 60) ++n;
    return n;
}

// The Custom View picture of a BUFR file shows the view as it is drawn, without the gauge its
// read filled: where the gauge stands (the view's top left corner) it is as the picture of a
// text sounding is there.
TEST_F(BatchRoadTest, TheCustomViewPictureOfABufrFileHasNoGaugeLeftOnIt) {
    std::ofstream(data("oun.bufr"), std::ios::binary) << BufrTemp(12);
    std::ofstream(data("oun.csv"), std::ios::binary) << IceCsv("Ice", "SPEED");
    std::vector<std::string> pictures;
    for (const char* file : {"oun.csv", "oun.bufr"}) {
        SCOPED_TRACE(file);
        ClearPictures();
        const VeltRun r = Velt(data(file) + ",CUSTOM/F");
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::vector<std::string> written = FilesIn(this->pictures());
        ASSERT_EQ(written.size(), 1u) << r.out << r.err;
        fs::copy_file(this->pictures() + written[0], path("elsewhere") + file + ".jpg");
        pictures.push_back(path("elsewhere") + file + ".jpg");
    }
    // The gauge: 4000 by 300 twips, 400 from the left and 600 from the top of the view.
    const int differences = DifferencesIn(pictures[0], pictures[1], QRect(26, 40, 267, 20));
    EXPECT_GE(differences, 0) << "both pictures hold the gauge's place";
    EXPECT_LT(differences, 20);
}

// A batch line whose file or sounding cannot give what it asks for says why: a grid needs a
// point chosen on its map, in a window; a coded TEMP needs two temperature levels.
TEST_F(BatchRoadTest, ARefusedBatchLineSaysWhy) {
    VELT_REQUIRE_SAMPLE(grib, "grib/eta_2004120812_f24.grb");
    std::ofstream(data("one.csv"), std::ios::binary)
        << "\"VELT/CSV\",\"OUN one temperature\"\r\n\"LAT\",35.18,\"N\"\r\n\"LON\",97.44,\"W\"\r\n"
           "\"ELEV\",357,\"M\"\r\n\"WMO\",\"72357\"\r\n\"WIND\",\"m/s\"\r\n\"GPM\",\"MSL\"\r\n"
           "\"MISSING\",-999\r\n\"VELT/DATA\"\r\n972,24.4,21.2,170,6.2,357\r\n-999,-999,-999,185,12.9,914\r\n"
           "-999,-999,-999,210,20.6,1524\r\n-999,-999,-999,360,10.3,3048\r\n";
    const struct {
        std::string line, why;
    } cases[] = {
        {grib + ",SOUNDING/F", "A grid point of eta_2004120812_f24.grb must be chosen on the grid map, in a window"},
        {data("one.csv") + ",ENCODE",
         "No coded TEMP file was written for one.csv: the sounding has too few temperature levels"},
        // A check that refuses without a box when nobody attends still gives its reason.
        {data("nospeed.csv") + ",SOUNDING/F", "Data column:  SPEED or VV  is missing."},
    };
    std::ofstream(data("nospeed.csv"), std::ios::binary) << IceCsv("Ice", "SPD");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const VeltRun r = Velt(c.line);
        EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, c.why)) << r.err;
        EXPECT_FALSE(Has(r.err, "Subscript out of range")) << r.err;
        EXPECT_TRUE(FilesIn(pictures()).empty());
    }
}

// A sounding of winds only, of each family that gives one: opened, and on a batch line, it is
// drawn and its picture saved without the run-time error a first level it lacks would raise.
TEST_F(BatchRoadTest, ASoundingOfWindsOnlyIsDrawnWithoutAnError) {
    for (const velt::test::WindOnlyFile& f : velt::test::WindOnlyFiles()) {
        std::ofstream(data(f.name), std::ios::binary) << f.text;
        for (const std::string& line : {data(f.name), data(f.name) + ",SOUNDING/F"}) {
            SCOPED_TRACE(line);
            ClearPictures();
            fs::remove(user("Sounding.png"));
            const VeltRun r = Velt(line);
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_FALSE(Has(r.out + r.err, "Source contains bad data")) << r.out << r.err;
            EXPECT_FALSE(Has(r.out + r.err, "no sounding was loaded")) << r.out << r.err;
            const bool batch = line.back() == 'F';
            EXPECT_EQ(FilesIn(pictures()).size(), batch ? 1u : 0u) << r.out << r.err;
            if (!batch) {
                EXPECT_TRUE(Has(r.out, "its diagram was written to " + user("Sounding.png"))) << r.out;
            }
        }
    }
}

// ENCODE over a sounding of winds only: its PILOT part B codes its own winds at the fixed
// heights up to its top; one whose winds reach no height the part reports writes no file,
// says why and ends non-zero.
TEST_F(BatchRoadTest, EncodeOverASoundingOfWindsOnlyCodesItsWindsOrSaysWhyNot) {
    std::string ecmwf;
    for (const velt::test::WindOnlyFile& f : velt::test::WindOnlyFiles())
        if (f.name == "ecmwf.txt") ecmwf = f.text;
    ASSERT_FALSE(ecmwf.empty());
    std::ofstream(data("ecmwf.txt"), std::ios::binary) << ecmwf;
    // A profiler whose gates run from 50 to 200 m above the ground: under the 1000-ft row.
    std::ofstream(data("low.txt"), std::ios::binary)
        << "PROFILE/S  WIND\r\nfile\r\nPROFILER DATA\r\nStation ABC\r\n1230   05 Mar 2019\r\nmore\r\n"
           "  ALT   DIR    SPD\r\n GEOM  DEG   M/S\r\n  (M)\r\n    50  10  10.0 1234    0.5 99\r\n"
           "   200  90   5.0 1234    0.5 99\r\nTERMINATED\r\n    99 999  99.0       0.0\r\n";

    VeltRun r = Velt(data("ecmwf.txt") + ",ENCODE");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    std::string coded;
    for (const std::string& f : FilesIn(data()))
        if (f.rfind("WMO_", 0) == 0) coded = velt::test::ReadAll(data(f));
    // The station at 2000 ft: the surface with its own wind, no row below the station, the
    // winds between the table's columns up to 16000 ft, under its 500 hPa column (about
    // 18300 ft); the groups after the date group.
    const std::size_t at = coded.find("PPBB  ");
    ASSERT_NE(at, std::string::npos) << coded;
    std::string groups = coded.substr(at + 12);
    for (char& c : groups)
        if (c == '\r' || c == '\n') c = ' ';
    std::string single;
    for (char c : groups)
        if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
    EXPECT_EQ(single, "00000 90034 27045 32012 24017 90678 18522 19024 19526 909// 19528 91246 21535 22540 23545= ")
        << coded;

    r = Velt(data("low.txt") + ",ENCODE");
    EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
    EXPECT_TRUE(Has(r.err, "No coded TEMP file was written for low.txt: the sounding has no temperature levels, and "
                           "none of its winds stands at the surface or at a height the PILOT parts report, up to its top"))
        << r.err;
    std::size_t written = 0;
    for (const std::string& f : FilesIn(data())) written += f.rfind("WMO_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(written, 1u) << "the first run's message only";
}

// ENCODE and EXPORT over a BUFR file with the encoder's folder not chosen (a first start): the
// coded TEMP lies beside the BUFR file, not in the per-user work folder the sounding was read
// from, and the export is named after the BUFR file.
TEST_F(BatchRoadTest, EncodeAndExportOverABufrFileWriteUnderItsNameBesideIt) {
    std::ofstream(data("oun.bufr"), std::ios::binary) << BufrTemp(12);
    // Three temperatures chosen for the export, as its window saves the selection.
    std::string selection = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n3\r\n";
    for (const char* level : {"850", "700", "500"})
        selection += std::string("\"TT\",\"") + level + " mb Temperature\",\"" + level + " T\",\"C\",\"\",\".1\",\"\"\r\n";
    for (int i = 0; i < 10; ++i) selection += "0\r\n";
    std::ofstream(path("conf") + "VELT0.EXL", std::ios::binary) << selection;
    const VeltRun r = Velt(data("oun.bufr") + ",ENCODE,EXPORT");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(FilesIn(data()), (std::vector<std::string>{"WMO_20230520_1200.TXT", "oun.bufr"})) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "the run wrote " + data("WMO_20230520_1200.TXT"))) << r.out;
    for (const std::string& f : FilesIn(user())) EXPECT_NE(f.rfind("WMO_", 0), 0u) << f << " in the work folder";
    const std::string exports = path("home") + "VELT Exports/";
    EXPECT_EQ(FilesIn(exports), std::vector<std::string>{"oun_data.csv"}) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "the run wrote " + exports + "oun_data.csv")) << r.out;
}

// EXPORT with no parameters chosen (a first start): the reason is said once, on the error
// output, and the run ends with the status of an output it did not write.
TEST_F(BatchRoadTest, AnExportWithNothingSelectedSaysItsReasonOnce) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("OUN_2011052212.txt"));
    const VeltRun r = Velt(data("OUN_2011052212.txt") + ",EXPORT");
    EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
    const std::string reason = "No parameters are selected for the export";
    EXPECT_EQ(Count(r.out + r.err, reason), 1u) << r.out << r.err;
    EXPECT_TRUE(Has(r.err, reason)) << r.err;
}

// CUSTOM/F opens the file of the batch line, wherever the program was started, and saves the
// Custom View's picture named after the file as the batch pictures are; CUSTOM/P shows it. A
// file that is not there is refused with its name, non-zero.
TEST_F(BatchRoadTest, TheCustomViewOpensTheBatchLinesFile) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("OUN_2011052212.txt"));
    const struct {
        std::string line, folder;
        int status;
        std::size_t pictures;
    } cases[] = {
        {data("OUN_2011052212.txt") + ",CUSTOM/F", path("elsewhere"), 0, 1},
        {"OUN_2011052212.txt,CUSTOM/F", data(), 0, 1},
        {data("OUN_2011052212.txt") + ",CUSTOM/P", path("elsewhere"), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ClearPictures();
        const VeltRun r = Velt(c.line, c.folder);
        EXPECT_EQ(r.exitCode, c.status) << r.out << r.err;
        EXPECT_FALSE(Has(r.out + r.err, "does not exist")) << r.out << r.err;
        const std::vector<std::string> written = FilesIn(pictures());
        ASSERT_EQ(written.size(), c.pictures) << r.out << r.err;
        for (const std::string& f : written) {
            EXPECT_EQ(f.rfind("OUN_2011052212_", 0), 0u) << f;
            EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + f)) << r.out;
            // The sounding is drawn (the diagram's coloured lines), not an empty section panel
            // of a view made for the run.
            EXPECT_GT(ColouredPixels(pictures() + f), 2000) << f;
        }
    }
    ClearPictures();
    const VeltRun missing = Velt(data("nosuch.txt") + ",CUSTOM/F");
    EXPECT_NE(missing.exitCode, 0) << missing.out << missing.err;
    EXPECT_TRUE(Has(missing.err, data("nosuch.txt"))) << missing.err;
    EXPECT_TRUE(FilesIn(pictures()).empty());
}

// A saved layout whose second panel stands right of 800 pixels (12600 twips; the first start's
// one-panel layout ends at 12000): without a display the Custom View's picture holds every
// panel, and the second is drawn.
TEST_F(BatchRoadTest, TheCustomViewPictureHoldsItsWholeLayoutWithoutADisplay) {
    fs::copy_file(prog("SAMPLE.RAW"), data("sample.raw"));
    std::string layout = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"\",\"\",\"\",\"\"\r\n"
                         "#TRUE#,#TRUE#,#FALSE#,#FALSE#,\"\",\"\",\"\",0,0,0\r\n";
    for (int k = 0; k < 38; ++k) layout += "\"\"\r\n";  // no texts, no pictures
    layout += "1,2,0,0\r\n\"Sounding\"\r\n4000,1000\r\n8000,6000\r\n\"Sounding\"\r\n12600,1000\r\n5400,4000\r\n";
    std::ofstream(conf("VELT0_CV0.FUS"), std::ios::binary) << layout;
    const VeltRun r = Velt(data("sample.raw") + ",CUSTOM/F");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::vector<std::string> written = FilesIn(pictures());
    ASSERT_EQ(written.size(), 1u) << r.out << r.err;
    const QImage picture(QString::fromStdString(pictures() + written[0]));
    // 18000 twips across, 5000 down, at 15 twips to the pixel.
    ASSERT_GE(picture.width(), 1200) << written[0];
    ASSERT_GE(picture.height(), 333) << written[0];
    const QImage right = picture.copy(840, 0, 360, 333);
    int coloured = 0;
    for (int y = 0; y < right.height(); ++y)
        for (int x = 0; x < right.width(); ++x) {
            const QColor c = right.pixelColor(x, y);
            coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
        }
    EXPECT_GT(coloured, 500) << "the second panel's sounding";
}

// Prints asked of a batch line where no printer is set up: each says what was not printed and
// why, the run ends with the status of an output not made, and nothing is painted into a
// printer that never began (which would flood the error output).
TEST_F(BatchRoadTest, PrintsWithoutAPrinterSayWhatWasNotPrinted) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("OUN_2011052212.txt"));
    const struct {
        const char* keyword;
        const char* said;
    } cases[] = {
        {"SOUNDING/P", "The diagram was not printed: no printer is set up."},
        {"HODOGRAPH/P", "The diagram was not printed: no printer is set up."},
        {"SOURCE", "The source data was not printed: no printer is set up."},
        {"DECODED", "The decoded data was not printed: no printer is set up."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        const VeltRun r = Velt(data("OUN_2011052212.txt") + "," + c.keyword);
        EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, c.said)) << r.err;
        EXPECT_FALSE(Has(r.err, "QPainter")) << r.err.substr(0, 2000);
        EXPECT_LT(Count(r.err, "\n"), 20u) << r.err.substr(0, 2000);
    }
}

// A print queue the spooler still lists as the default but that takes no job (set not to accept
// jobs, stopped), and one that refuses the job once it is handed over: the print of a batch line
// is not made, what was not printed is said with the spooler's reason, and the run ends with the
// status of an output not made. A job the spooler takes (its printer then fails it) is named with
// the number the spooler gave it, and nothing more is said of it: the run ends as for a print
// made, where there is a display too.
TEST_F(BatchRoadTest, APrintTheSpoolerRefusesIsSaidAndOneItTakesIsNamedWithItsJob) {
    fs::copy_file(prog("SAMPLE.RAW"), data("sample.raw"));
    const struct {
        const char* state;
        bool display;
        int status;
        const char* said;  // on the error output when the print was not made, else on the standard output
    } cases[] = {
        {"rejecting", false, 4, "The diagram was not printed: the printer Office does not accept jobs."},
        {"stopped", false, 4, "The diagram was not printed: the printer Office is stopped (paused)."},
        {"refuses-jobs", false, 4,
         "The diagram was not printed: the printer Office refused the job (Destination \"Office\" is "
         "not accepting jobs)."},
        {"accepting", false, 0, "velt: the run handed the diagram of sample.raw to Office as job 41\n"},
        {"accepting", true, 0, "velt: the run handed the diagram of sample.raw to Office as job 41\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.display ? " where a display is" : ""));
        velt::test::LoopbackServer spooler;
        ASSERT_TRUE(spooler.StartSpooler(dir.path(), "Office", c.state));
        std::vector<std::pair<QString, QString>> env = {{"CUPS_SERVER", QString::fromStdString(spooler.address())}};
        if (c.display) env.insert(env.end(), {{"QT_QPA_PLATFORM", "offscreen"}, {"VELT_STAY_OPEN", "1"}});
        const VeltRun r = ProgramRunTest::Velt({QString::fromStdString(data("sample.raw") + ",SOUNDING/P")}, 120000, env);
        EXPECT_EQ(r.exitCode, c.status) << r.out << r.err;
        EXPECT_TRUE(Has(c.status == 0 ? r.out : r.err, c.said)) << r.out << r.err;
        EXPECT_FALSE(Has(r.out, "The run wrote no file")) << r.out;
        const std::string jobs = velt::test::ReadAll(dir.path() + "/spooler.port.jobs");
        if (c.status == 0) {
            // The spooler has the job's document; what its printer did with it is not the run's.
            EXPECT_EQ(jobs.rfind("41 ", 0), 0u) << jobs;
            EXPECT_FALSE(Has(r.err, "not printed")) << r.err;
        } else {
            EXPECT_EQ(jobs, "");
        }
        fs::remove(dir.path() + "/spooler.port.jobs");
    }
}

// A batch line takes one named file: a search pattern or a folder is refused as a command-line
// error that says where a folder and its pattern are set; nothing is loaded or written.
TEST_F(BatchRoadTest, AFolderOrPatternOnABatchLineIsRefusedWithWhereTheyAreSet) {
    fs::create_directories(data("three"));
    std::ofstream(data("three/a.txt")) << "x\r\n";
    for (const std::string& file : {data("three/*.txt"), data("three")}) {
        SCOPED_TRACE(file);
        const VeltRun r = Velt(file + ",SOUNDING/F");
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, "A batch line takes one named file, not a folder or a search pattern.")) << r.err;
        EXPECT_TRUE(Has(r.err, "Problem text =  " + file)) << r.err;
        EXPECT_TRUE(Has(r.err, "are set in the Batch & Timer settings")) << r.err;
        EXPECT_FALSE(Has(r.err, "does not exist")) << r.err;
        EXPECT_TRUE(FilesIn(pictures()).empty());
    }
}

// A coded TEMP whose parts B and D are both there (part D's levels and winds up to 5.3 mb, above
// 32 km), chosen by its station on the batch line: drawn and saved like any other.
TEST_F(BatchRoadTest, ACodedTempWithPartsBAndDIsDrawnForItsStation) {
    std::ofstream(data("bd.txt"), std::ios::binary)
        << "UKUS01 KOUN 051200\r\n"
           "TTAA 55121 72357 99970 26056 18010 00118 ///// ///// 92790 22656 19015\r\n"
           " 85526 18456 20020 70155 08656 22525 50585 09760 24030 40755 20560 25035\r\n"
           " 30963 34761 26040 25087 43561 26545 20245 53960 27050 15413 61160 27040\r\n"
           " 10668 68360 27030 88135 65960 27035 77999=\r\n"
           "TTBB 55120 72357 00970 26056 11900 22256 22850 18456 33700 08656\r\n"
           " 44500 09760 55300 34761 66200 53960 77150 61160 88100 68360\r\n"
           " 21212 00970 18010 11900 19012 22850 20020 33500 24030 44300 26040 55100 27030=\r\n"
           "TTDD 5512/ 72357 11906 67960 22700 66560 33500 63960 44300 59560\r\n"
           " 55200 55160 66100 51960 77070 49760 88053 47560\r\n"
           " 21212 11906 27030 22700 26025 33500 25020 44200 09010 55100 10015 66053 09020=\r\n";
    const VeltRun r = Velt(data("bd.txt") + "(72357),SOUNDING/F");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.out + r.err, "GPM")) << r.out << r.err;
    const std::vector<std::string> written = FilesIn(pictures());
    ASSERT_EQ(written.size(), 1u) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + written[0])) << r.out;
}

// A bulletin station that the station list lacks is chosen by its number as any other: the
// run draws that station's sounding, not the first of the file.
TEST_F(BatchRoadTest, ABulletinStationTheStationListLacksIsChosenByItsNumber) {
    std::ofstream(data("two.txt"), std::ios::binary)
        << "UKUS01 KOUN 051200\r\n"
           "TTAA 55121 72357 99970 26056 18010 00118 ///// ///// 92790 22656 19015\r\n"
           " 85526 18456 20020 70155 08656 22525 50585 09760 24030 77999=\r\n"
           "TTBB 55120 72357 00970 26056 11900 22256 22850 18456 33700 08656=\r\n"
           "TTAA 55121 10113 99012 05056 27010 00100 04456 27015 92780 01656 28020\r\n"
           " 85450 02456 29025 70040 12756 30030 50570 27760 31040 77999=\r\n"
           "TTBB 55120 10113 00012 05056 11950 03056 22850 02456 33700 12756=\r\n";
    const VeltRun r = Velt(data("two.txt") + "(10113),SOUNDING/F");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.out + r.err, "could not be found")) << r.out << r.err;
    // The station drawn is the one VELT.STN lacks.
    EXPECT_TRUE(Has(r.out + r.err, "Sounding not in VELT.STN file.")) << r.out << r.err;
    EXPECT_EQ(FilesIn(pictures()).size(), 1u) << r.out << r.err;
}

// The first line of `after` that is not the line of `before` at its place, with its number.
std::string FirstLineThatDiffers(const std::string& before, const std::string& after) {
    std::istringstream a(before), b(after);
    std::string one, two;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(a, one)), moreAfter = static_cast<bool>(std::getline(b, two));
        if (!more && !moreAfter) return "no line differs";
        if (one != two || more != moreAfter) return "line " + std::to_string(line) + " was " + one + ", is " + two;
    }
}

// A batch line leaves the diagram configuration as it found it: what its sounding did to the
// diagram (the ranges of its axes) is not kept, so the next line's picture of another file is
// the picture that file gets from the settings of a first start. So do a START-TIMER run and a
// start without a display that opens a file (no batch word): its close saves no diagram
// configuration either.
TEST_F(BatchRoadTest, ABatchLineLeavesTheDiagramConfigurationAsItFoundIt) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(igra, data("vienna.txt"));
    fs::copy_file(oun, data("oun.txt"));
    // The first Vienna sounding alone: the lines up to the header of the second.
    {
        std::ifstream in(igra, std::ios::binary);
        std::ofstream out(data("vie1.txt"), std::ios::binary);
        std::string line;
        int headers = 0;
        while (std::getline(in, line)) {
            if (line.rfind('#', 0) == 0 && ++headers == 2) break;
            out << line << '\n';
        }
    }
    // The settings of a first start.
    const VeltRun start = ProgramRunTest::Velt({});
    ASSERT_EQ(start.exitCode, 0) << start.out << start.err;
    const std::string config = velt::test::ReadAll(conf("VELT0.CFG"));
    ASSERT_FALSE(config.empty());
    const std::string kept = path("kept") + "oun.jpg";
    fs::create_directories(path("kept"));
    const struct {
        std::string line;
        std::string timerFile;  // START-TIMER "Now" over that file
        bool picture = true;    // one in the pictures folder
    } runs[] = {
        {data("oun.txt,SOUNDING/F"), ""},
        {data("vienna.txt,SOUNDING/F"), ""},
        {data("vie1.txt"), "", false},
        {data("oun.txt,SOUNDING/F"), ""},
        {"START-TIMER", "vienna.txt"},
        {"START-TIMER", "oun.txt"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.line + " " + run.timerFile);
        ClearPictures();
        if (!run.timerFile.empty())
            velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data(run.timerFile), "*.*", "Sounding");
        const VeltRun r = Velt(run.line);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::string after = velt::test::ReadAll(conf("VELT0.CFG"));
        EXPECT_TRUE(after == config) << "the diagram configuration was written: "
                                     << FirstLineThatDiffers(config, after);
        const std::vector<std::string> written = FilesIn(pictures());
        ASSERT_EQ(written.size(), run.picture ? 1u : 0u) << r.out << r.err;
        if (!run.picture) continue;
        if (!fs::exists(kept)) {
            fs::copy_file(pictures() + written[0], kept);
            continue;
        }
        if (written[0].rfind("oun", 0) != 0 || !run.timerFile.empty()) continue;
        // The same line after another file's: the same picture, pixel for pixel.
        const QImage first(QString::fromStdString(kept)), again(QString::fromStdString(pictures() + written[0]));
        ASSERT_EQ(first.size(), again.size());
        int differ = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) differ += first.pixel(x, y) != again.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0) << "the picture of oun.txt after the Vienna runs is not its picture from a first start";
    }
}

}  // namespace
