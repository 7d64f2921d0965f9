/*
 * Checks how a file's content is turned into a FormatKind, a dataForm name and a few format
 * details. Content comes in two ways: RecogniseFile takes a path, for real samples and for files
 * made by tools, while Recognise takes a string built in the test. The first matching test decides
 * the format, so many rows set a match beside a near miss that must fall to another format or to
 * Page. The tests here empty the global RawFinders while they run, because installed recognisers
 * could change the result.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/TextSplit.h"
#include "sounding/FormatRecognition.h"
#include "sounding/VsfFile.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

// Passes the same content twice: the whole bytes, where binary markers are sought, and the split
// lines, which the text tests read.
Recognition Recognise(const std::string& bytes) {
    return RecogniseFormat(bytes, SplitLines(bytes, 500));
}

// A binary message: the start word at `start` (from 1), "7777" at `end` (from 1), zeros around.
std::string Message(std::size_t length, const std::string& word, std::size_t start, std::size_t end) {
    // Positions count from 1, so 1 is taken off for the string index. The replaced stretch is as
    // long as the word put in, so the length stays as asked while the end word fits: 900 bytes
    // with the end at 897 puts "7777" in the last four. A start beyond the length would make
    // replace throw.
    std::string b(length, '\0');
    b.replace(start - 1, word.size(), word);
    b.replace(end - 1, 4, "7777");
    return b;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    // The last line gets its line end too, so a text never stops in the middle of a line.
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// These tests look at the load's own tests and at its identification of the raw formats by
// their first lines, which stands in while no raw recogniser is installed.
struct WithoutRawFinders {
    // Takes the installed recognisers out and leaves an empty set in one step. The destructor puts
    // them back even when a skip or a failed ASSERT leaves the test early, so later tests see the
    // usual set.
    RawRecognisers kept = std::exchange(RawFinders, RawRecognisers{});
    ~WithoutRawFinders() { RawFinders = kept; }
};

}  // namespace

TEST(FormatRecognition, RealSamplesAreRecognisedAsTheirFormats) {
    const WithoutRawFinders standIn;
    struct Case {
        std::string sample;
        FormatKind kind;
        std::string dataForm;
    };
    const std::vector<Case> cases = {
        {"wyoming/OUN_2011052212.txt", FormatKind::TextFormat, "University of Wyoming"},
        {"bufkit/rap_oun.buf", FormatKind::TextFormat, "BUFKIT"},
        {"igra2/AUM00011035_first3.txt", FormatKind::RawFormat, "IGRA"},
        {"sharp/14061619.OAX", FormatKind::RawFormat, "NSHARP"},
        {"vaisala/vaisala_mw41_edt_20200218_2219.txt", FormatKind::RawFormat, "Vaisala MW"},
        {"bufr/temp_small.bufr", FormatKind::Bufr, "BUFR"},
        {"grib/eta_2004120812_f24.grb", FormatKind::Grib, "GRIB"},
        {"netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf", FormatKind::NetCdfBinary, "netCDF"},
        // Pages: the bulletin scan names them.
        {"gsd/NKX_obs_2023063012.txt", FormatKind::Page, ""},
        {"temp/gts_TEMP_PILOT_part1.txt", FormatKind::Page, ""},
    };
    for (const Case& c : cases) {
        const std::string path = RealSample(c.sample);
        // An empty path skips the rest of the test, not just this row.
        if (path.empty()) GTEST_SKIP() << ::velt::test::kRealDataSkipped;
        const Recognition r = RecogniseFile(path);
        EXPECT_EQ(r.kind, c.kind) << c.sample;
        EXPECT_EQ(r.dataForm, c.dataForm) << c.sample;
    }
}

TEST(FormatRecognition, FilesMadeByTheBinaryFormatToolsAreRecognised) {
    const WithoutRawFinders standIn;
    TempDir dir;
    // One text description feeds both ncgen rows, so the two netCDF files hold the same data and
    // differ in their container alone.
    const std::string cdl = dir.write("t.cdl", "netcdf t {\ndimensions:\n level = 3 ;\nvariables:\n float pres(level) ;\n"
                                               "data:\n pres = 1000, 850, 700 ;\n}\n");
    struct Case {
        std::vector<std::string> command;
        std::string output;
        FormatKind kind;
    };
    const std::vector<Case> cases = {
        {{"bufr_copy", "/usr/share/eccodes/samples/BUFR4.tmpl", dir.file("a.bufr")}, "a.bufr", FormatKind::Bufr},
        {{"grib_set", "-s", "centre=98", "/usr/share/eccodes/samples/GRIB2.tmpl", dir.file("a.grib2")}, "a.grib2",
         FormatKind::Grib},
        {{"ncgen", "-k", "classic", "-o", dir.file("classic.nc"), cdl}, "classic.nc", FormatKind::NetCdfBinary},
        // A netCDF-4 file is an HDF5 file: the cascade takes it for the HDF5 lidar reader.
        {{"ncgen", "-k", "nc4", "-o", dir.file("four.nc"), cdl}, "four.nc", FormatKind::Hdf5},
    };
    for (const Case& c : cases) {
        // A tool that is not installed skips the test. A tool that runs and fails is an error,
        // because there would be no output worth recognising.
        const int status = RunTool(c.command);
        if (status == kToolMissing) GTEST_SKIP() << c.command.front() << " is not installed";
        ASSERT_EQ(status, 0) << c.command.front();
        EXPECT_EQ(RecogniseFile(dir.file(c.output)).kind, c.kind) << c.output;
    }
}

TEST(FormatRecognition, BufrAndGribMarkersAreSoughtWithinTheirReach) {
    const WithoutRawFinders standIn;
    struct Case {
        std::string bytes;
        FormatKind kind;
        const char* what;
    };
    // The start limit is tried on both sides: 890 and 891 for 900 bytes, 90 and 91 for 5000. In
    // these four rows the end word closes the message, so the start alone decides. In the GRIB
    // rows the end word moves instead: 1000 - 800 = 200 is within reach, 1000 - 799 = 201 is not.
    // The last row swaps ten zeros for ten characters, so its "7777" stays in place.
    const std::vector<Case> cases = {
        {Message(900, "BUFR", 890, 897), FormatKind::Bufr, "900 bytes: start sought up to 890"},
        {Message(900, "BUFR", 891, 897), FormatKind::Page, "900 bytes: 891 is too far"},
        {Message(5000, "BUFR", 90, 4997), FormatKind::Bufr, "5000 bytes: start sought up to 90"},
        {Message(5000, "BUFR", 91, 4997), FormatKind::Page, "5000 bytes: 91 is too far"},
        {Message(1000, "GRIB", 1, 800), FormatKind::Grib, "end marker 200 bytes before the end"},
        {Message(1000, "GRIB", 1, 799), FormatKind::Page, "end marker further back"},
        // Binary tests come first: a BUFR file with a VELT/CSV line is BUFR.
        {Message(300, "BUFR", 1, 297).replace(20, 10, "\r\nVELT/CSV"), FormatKind::Bufr, "BUFR with VELT/CSV"},
    };
    for (const Case& c : cases) EXPECT_EQ(Recognise(c.bytes).kind, c.kind) << c.what;
}

TEST(FormatRecognition, TheCascadeTakesEachFileByItsFirstMatchingTest) {
    const WithoutRawFinders standIn;
    struct Case {
        std::string text;
        FormatKind kind;
        std::string dataForm;
    };
    const std::string wyomingHeader = "   PRES   HGHT   TEMP   DWPT   RELH   MIXR";
    const std::string wyomingUnits = "    hPa     m      C      C      %    g/kg";
    // Fixed columns: CARDS 6200 has a digit at 1, N or S at 13, E or W at 19, digits after them;
    // CARDS 6300 begins with "#" and has N or S at 24, E or W at 33.
    std::string cards6200(40, ' ');
    // An index is one less than its column: [12] is column 13 and [18] is column 19.
    cards6200[0] = '7';
    cards6200[12] = 'N';
    cards6200[13] = '3';
    cards6200[18] = 'W';
    cards6200[19] = '1';
    std::string cards6300(40, ' ');
    cards6300[0] = '#';
    cards6300[23] = 'S';
    cards6300[32] = 'E';
    const std::vector<Case> cases = {
        {std::string(kVsfMagic) + std::string(20, '\0'), FormatKind::Vsf, ""},
        {"\x89HDF\r\n\x1a\n", FormatKind::Hdf5, "SigmaSpace"},
        {"CDF Type: something\r\n", FormatKind::Page, ""},
        {Lines({"x", "VELT CROSS-SECTION DATASET FILE"}), FormatKind::CrossSectionDataset, ""},
        {Lines({"VELT 6.9  01-02-2024", "", "Data Format Information/Header ..."}), FormatKind::DataDump,
         "VELT Data Dump File"},
        {Lines({"netcdf sonde {", "dimensions:"}), FormatKind::NetCdfText, "netCDF"},
        {Lines({"x", "temperature profile", "12.5", "10:00", "", "", "", "", " HT  T"}), FormatKind::TextFormat, "DeTect"},
        // The profiler's position line in whole hundredths of a degree; two numbers, four, or a
        // number with a letter are no position.
        {Lines({"x", "temperature profile", "3977 -10487 1611", "10:00", "", "", "", "", " HT  T"}), FormatKind::TextFormat,
         "DeTect"},
        {Lines({"x", "wind profile", "3977 -10487", "10:00", "", "", "", "", " HT  T"}), FormatKind::Page, ""},
        {Lines({"x", "wind profile", "3977 -10487 1611 2", "10:00", "", "", "", "", " HT  T"}), FormatKind::Page, ""},
        {Lines({"x", "wind profile", "3977N -10487 1611", "10:00", "", "", "", "", " HT  T"}), FormatKind::Page, ""},
        // Three whole numbers on line 3 of another format keep it that format.
        {Lines({"x   WMO     LAT", "  NUMBER     DEG", "72357 3977 -10487", "12:00", "", "", "", "", " HT  T"}),
         FormatKind::TextFormat, "NCDC UA Standard"},
        {Lines({"RASS rev 3 data"}), FormatKind::TextFormat, "DeTect"},
        {Lines({"VELT RASS rev 3 data"}), FormatKind::NativeBad, ""},  // not a profiler: its own tag
        {Lines({"Record,Date/Time,50", "Rec,Tamb,Rh,Pres,Tir"}), FormatKind::Radiometer, "Radiometric"},
        {Lines({"  PRESS  HGT", "  HPA  M", "E = Estimated Surface Height"}), FormatKind::TextFormat, "FCST"},
        {Lines({"x", "VELT/CSV"}), FormatKind::TextFormat, "CSV"},
        {Lines({"SNPARM = PRES;TMPC;HGHT"}), FormatKind::TextFormat, "BUFKIT"},
        {Lines({"KDEN Station ID: 72469 Lat: 39.8", "Model Run: 12Z 01 Jan 2024", "", "  0h  3h  6h"}),
         FormatKind::TextFormat, "Wxcaster"},
        {Lines({"KDEN Station ID: 72469", "Model Run: 12Z", "", "none"}), FormatKind::Page, ""},
        {Lines({"title", wyomingHeader, wyomingUnits}), FormatKind::TextFormat, "University of Wyoming"},
        {Lines({wyomingHeader, wyomingUnits}), FormatKind::Page, ""},  // the pair is sought from line 2
        {Lines({"ua,Station Number,Date", "ua,94610,2024"}), FormatKind::TextFormat, "BOM-II"},
        {Lines({"VELTS 3", "DataLevel,Height,VaporDensity"}), FormatKind::TextFormat, "Composite"},
        {Lines({"x", "DataLevel,Height,VaporDensity"}), FormatKind::TextFormat, "Radiometric/Composite"},
        {Lines({cards6200.substr(0, 31) + "x"}), FormatKind::TextFormat, "CARDS 6200"},
        {Lines({cards6200.substr(0, 29) + "x"}), FormatKind::Page, ""},  // exactly 30 characters: too short
        {Lines({cards6300}), FormatKind::TextFormat, "CARDS 6300"},
        {Lines({cards6300.substr(0, 29)}), FormatKind::Page, ""},
        {Lines({"x   WMO     LAT", "  NUMBER     DEG"}), FormatKind::TextFormat, "NCDC UA Standard"},
        {Lines({" 01 JAN 2024 12Z  VELT DATA"}), FormatKind::TextFormat, "WXBRIEF"},
        {Lines({"UPPER AIR DATA FOR: KDEN"}), FormatKind::TextFormat, "WSI"},
        {Lines({"%TITLE%", " OAX 140616/1900", "", "   LEVEL", "", "%RAW%"}), FormatKind::RawFormat, "NSHARP"},
        {Lines({"\"VELT6946\",\"72357 OUN\",1,4,4"}), FormatKind::NativeRaw, ""},
        {Lines({"\"VELT6946\",\"TTAA file\",2"}), FormatKind::NativeCoded, ""},
        {Lines({"\"VELT6946\",\"odd\",7"}), FormatKind::NativeBad, ""},
        {Lines({"VELT sounding valid at:"}), FormatKind::Page, ""},
    };
    for (const Case& c : cases) {
        const Recognition r = Recognise(c.text);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        // The name is compared even where it should be empty, so a kind that has no format name
        // must not bring one along.
        EXPECT_EQ(r.dataForm, c.dataForm) << c.text;
    }
    EXPECT_EQ(Recognise(Lines({"x", "temperature profile", "12.5", "10:00", "", "", "", "", " HT  T"})).deTectKind,
              "asd/temp");
    // The flag is negative in sense: -1 for a parameter list without CFRL, 0 for a list that names
    // it.
    EXPECT_EQ(Recognise(Lines({"SNPARM = PRES;TMPC;HGHT"})).bufkitNoCloudFrac, -1);
    EXPECT_EQ(Recognise(Lines({"SNPARM = PRES;TMPC;CFRL"})).bufkitNoCloudFrac, 0);
}
