// Batch lines run by the real program without a display, with fresh settings folders: what each
// line writes, what it says of what it did not make, and the status it ends with.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/support/ProgramRun.h"
#include "core/tests/support/TestSupport.h"
#include "formats/tests/BufrFixtures.h"

namespace fs = std::filesystem;

namespace {

using VeltRun = velt::test::ProgramRun;
using velt::test::Has;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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

// A BUFR TEMP of the WMO sequence 309052 with three levels, launched at `hour` on 20 May 2023.
std::string BufrTemp(int hour) {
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

// A BUFR or netCDF file is read through the work file its decoder writes in the per-user folder,
// also when the batch steps to a sounding of a file of several: the sounding is drawn and saved,
// and its picture carries the name of the file the user gave, never the work file's. A BUFR file the decoder
// refuses says why and ends non-zero, with nothing written.
TEST_F(BatchRoadTest, BinaryFilesAreReadThroughTheirWorkFileAndNamedAfterTheGivenFile) {
    std::ofstream(data("oun.bufr"), std::ios::binary) << BufrTemp(12);
    std::ofstream(data("two.bufr"), std::ios::binary) << BufrTemp(0) << BufrTemp(12);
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
        {arm + ",SOUNDING/F", 0, "sgpsondewnpnC1_", 1, {}},
        {refused + ",SOUNDING/F", 4, "", 0, {"Table C data Operand 222000 is not defined", "was not loaded"}},
    };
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
        }
        for (const std::string& said : c.said) EXPECT_TRUE(Has(r.err, said)) << r.err;
        EXPECT_FALSE(Has(r.out, "DecodedBINARYfile")) << r.out;
        EXPECT_FALSE(Has(r.err, "does not exist")) << r.err;
        EXPECT_FALSE(Has(r.out + r.err, "asks for none")) << r.out << r.err;
    }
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

}  // namespace
