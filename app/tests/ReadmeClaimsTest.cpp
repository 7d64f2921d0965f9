// The README says what the program does today: every reader its "Reading soundings" paragraph
// names is one the program has installed once it has started, its table of exit statuses is the
// program's, and every keyword its batch-line table names is one a batch line takes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/startup/StartupSequence.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "automation/batch/BatchCommand.h"
#include "automation/batch/BatchState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/DecoderContract.h"
#include "sounding/FormatRecognition.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

// The paragraph of the README's "What works today" that begins with the text given, up to the
// next paragraph.
std::string ReadmeParagraph(const std::string& start) {
    // The README is read from the source tree on each call. A missing paragraph comes back as an
    // empty string, which the calling test has to turn into a failure: with empty text no format
    // name would be found and each row would be passed over.
    const std::string readme = test::ReadAll(std::string(VELT_SOURCE_DIR) + "/README.md");
    const std::size_t at = readme.find("- " + start);
    if (at == std::string::npos) return {};
    // The search starts behind the paragraph's own "- ". When no further bullet follows, the text
    // runs to the end of the README.
    const std::size_t end = readme.find("\n- ", at + 2);
    return readme.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The README's section under the heading given ("### Exit statuses"), up to the next heading.
std::string ReadmeSection(const std::string& heading) {
    const std::string readme = test::ReadAll(std::string(VELT_SOURCE_DIR) + "/README.md");
    // The line breaks on both sides make the heading match as a whole line, so a longer heading
    // that begins with the same words is not taken. The section returned starts with the line
    // break before its heading.
    const std::size_t at = readme.find("\n" + heading + "\n");
    if (at == std::string::npos) return {};
    // Starting behind the heading line keeps "\n#" from matching the heading itself, which would
    // give an empty section. A deeper heading ends the section too, as only the first # is looked
    // at.
    const std::size_t end = readme.find("\n#", at + heading.size() + 2);
    return readme.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The first cell of every row of the tables in text, the heading rows and rules left out.
std::vector<std::string> FirstCells(const std::string& text) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    // A row counts when its line begins with a pipe and a space, so a rule written "|---" is
    // passed over. In "\n| 0 | done |" the row is found at 0, the cell starts at 3, " |" is found
    // at 4, and the cell is "0". The next search goes on from there and needs a line break, so the
    // later cells of the row are not collected.
    while ((at = text.find("\n| ", at)) != std::string::npos) {
        const std::size_t end = text.find(" |", at + 3);
        if (end == std::string::npos) break;
        cells.push_back(text.substr(at + 3, end - at - 3));
        at = end;
    }
    // The heading row has the same form as a data row, so it was collected first and is taken off
    // afterwards.
    if (!cells.empty()) cells.erase(cells.begin());  // the heading row
    return cells;
}

// The words written as code (between backticks) in text.
std::vector<std::string> CodeWords(const std::string& text) {
    std::vector<std::string> words;
    // Backticks are taken in pairs: in "`CSV`, `/F`" the first pair is at 0 and 4 and gives "CSV",
    // and the search goes on at 5, behind the closing one. Without that step the closing backtick
    // would open the next word. A last backtick without a partner ends the search.
    for (std::size_t at = text.find('`'); at != std::string::npos; at = text.find('`', at)) {
        const std::size_t end = text.find('`', at + 1);
        if (end == std::string::npos) break;
        words.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return words;
}

// This suite has a name of its own because GoogleTest does not let TEST and TEST_F share one; the
// plain tests below are in ReadmeClaims.
class ReadmeClaimsTest : public test::StartupTest {};

TEST_F(ReadmeClaimsTest, EveryFormatTheReadmeSaysIsReadHasItsReader) {
    const std::string reading = ReadmeParagraph("Reading soundings:");
    ASSERT_FALSE(reading.empty()) << "the README has no \"Reading soundings:\" paragraph";
    StartHost host;
    // The start is made without arguments, and it has to come before the lookups below, which ask
    // for what start-up installed.
    Start.CommandLine.clear();
    RunStartup(host);
    // How the paragraph names a format, and the format word its reader is registered under.
    const struct {
        // Searched for as plain text, case included, so a name of several words must stand on one
        // line of the README. One name may have several rows: "text exports" requires both
        // "Vaisala MW" and "Vaisala RS41SG".
        const char* named;
        const char* reader;
    } formats[] = {
        {"VELT/CSV", "CSV"},
        {"coded TEMP", "CODED"},
        {"Ogimet", "Ogimet"},
        {"CLIMAT TEMP", "CLIMAT TEMP"},
        {"GTS1", "GTS1"},
        {"University of Wyoming", "University of Wyoming"},
        {"Iowa State University", "Iowa State University"},
        {"NCDC", "NCDC UA Standard"},
        {"WSI", "WSI"},
        {"composite profiles", "Composite"},
        {"IGRA", "IGRA"},
        {"GSD", "GSD"},
        {"FSL", "FSL"},
        {"CARDS", "CARDS 6300"},
        {"KMA", "KMA"},
        {"PAOS", "PAOS"},
        {"MeteoSwiss", "MeteoSwiss"},
        {"Canadian", "Canadian"},
        {"Australian", "BOM"},
        {"BUFKIT", "BUFKIT"},
        {"BUFR", "BUFR"},
        {"WXBRIEF", "WXBRIEF"},
        {"netCDF", "netCDF"},
        {"MiniMPL", "SigmaSpace"},
        {"AED", "Vaisala AED"},
        {"MW41 XML", "Vaisala RS41"},
        {"text exports", "Vaisala MW"},
        {"text exports", "Vaisala RS41SG"},
        {"EDT listings", "Vaisala EDT"},
        {"EDT listings", "Vaisala EDT_GPS"},
        {"EDT listings", "Vaisala EDT2"},
        {"DigiCORA", "Vaisala Digicora"},
        {"RS92", "Vaisala RS92"},
        {"RS, RS92", "Vaisala RS"},
        {"UMQ", "Vaisala UMQ"},
        {"PTU, text", "Vaisala PTU"},
        {"text and Text92", "Vaisala/Text"},
        {"Text92", "Vaisala Text92"},
        {"EOL radiosonde", "Vaisala EOL"},
        {"WMO-style", "Vaisala WMO"},
        {"GAUS", "Vaisala GAUS"},
        {"SkySonde", "SkySonde Txt"},
        {"German", "German"},
        {"DeTect", "DeTect"},
        {"Mitsubishi", "Mitsubishi"},
        {"Remtech", "RemTech"},
        {"Scintec", "Scintec"},
        {"ASC", "Sodar/ASC/TBL"},
        {"microwave radiometers", "Radiometric"},
        {"GRIB", "GRIB"},
        {"RUC and MAPS", "MAPS"},
        {"forecast sounding", "FCST"},
        {"NOAA READY", "NOAAREADY"},
        {"TwisterData", "TwisterData"},
        {"Meteociel", "Meteociel"},
        {"Wxcaster", "Wxcaster"},
        {"NCAR/4DWX", "NCAR/4DWX Virtual Sounding"},
        {"ECMWF wind", "ECMWF Winds"},
        {"Tephis", "Tephis"},
        {"ACARS", "ACARS"},
        {"NUCAPS", "NUCAPS"},
        {"AWIPS", "AWIPS"},
        {"LAP and", "LAP"},
        {"NEXRAD VWP", "NEXRAD VWP"},
        {"DRWP", "DRWP"},
        {"NASA and AMP", "NASA wind profiler"},
        {"AMP radar", "AMP"},
        {"TLP", "TLP"},
        {"lidar text", "Lidar"},
        {"Leosphere", "Leosphere"},
        {"HALO", "Halo-Wind-Profile"},
        {"HALO Doppler-lidar", "HALO/VAD"},
        {"stare, PPI/VAD", "HALO/Stare"},
        {"ACTA", "ACTA"},
        {"tower files", "Tower"},
    };
    // A row whose name the paragraph does not hold is skipped, so a format newly added to the
    // README is checked only once it has a row. EXPECT lets one run report all the missing
    // readers.
    for (const auto& f : formats)
        if (reading.find(f.named) != std::string::npos) {
            EXPECT_NE(FindReader(f.reader), nullptr) << "the README says " << f.named << " files are read";
        }
    // The radiosonde files the recognition cascade hands to a decoder by its name.
    const struct {
        const char* named;
        // Looked up through HasDecoder, not FindReader, so the spelling must be that of the
        // decoder's registration; not all of them begin with "Load".
        const char* decoder;
    } decoders[] = {
        {"Sippican", "LoadSippicanRTSO"}, {"Lockheed Martin", "LoadLockheed"}, {"InterMet", "LoadIMET"},
        {"high-density", "LoadIMET_HD"},  {"ozonesonde", "LoadIMET_Ozone"},    {"SLW", "LoadIMET_SLW"},
        {"PTU/ozone", "LoadPTU_OZONE"},   {"Meisei", "LoadMeisei_CSV"},        {"GRAW", "LoadGRAW"},
        {"Meteomodem", "LoadMeteomodem"}, {"ENSCI", "LoadENSCI"},              {"Komoline", "LoadKomolineKEPL"},
        {"Pisharoty", "LoadPisharoty"},   {"SkyProbe", "LoadSkyProbe"},        {"Catalonia", "Catalonia"},
        {"flight reports", "Decoder1"},   {"CLASS", "LoadCLASS"},              {"TASK", "LoadTASK"},
        {"Space Shuttle", "LoadNASAshuttle"}, {"HD and", "LoadHD"}, {"SHARP,", "LoadSHARP"},
        {"NSHARP and", "LoadSHARP_N"}, {"NSHARP2", "LoadSHARP_N2"}, {"pressure-altitude", "LoadMAPsRUC"},
    };
    for (const auto& d : decoders)
        if (reading.find(d.named) != std::string::npos) {
            EXPECT_TRUE(HasDecoder(d.decoder)) << "the README says " << d.named << " files are read";
        }
}

TEST(ReadmeClaims, TheExitStatusesAreThoseTheProgramEndsWith) {
    const std::string section = ReadmeSection("### Exit statuses");
    ASSERT_FALSE(section.empty()) << "the README has no \"Exit statuses\" section";
    std::set<std::string> listed;
    // Cells are compared as text, so a status has to stand in its cell as the bare number.
    for (const std::string& cell : FirstCells(section)) listed.insert(cell);
    std::set<std::string> program;
    // This list is kept by hand: a new exit code must be added to it as well as to the README.
    // Comparing whole sets catches a status missing on either side.
    for (int code : {exitcode::Done, exitcode::Halted, exitcode::CommandLine, exitcode::NothingLoaded,
                     exitcode::NotWritten, exitcode::AlreadyRunning})
        program.insert(std::to_string(code));
    EXPECT_EQ(listed, program);
}

// Each keyword of the README's batch-line table changes what the run makes: one a batch line does
// not take would leave every option as a line without keywords leaves it.
TEST(ReadmeClaims, EveryBatchKeywordTheReadmeNamesIsOneABatchLineTakes) {
    const std::string section = ReadmeSection("### Batch lines");
    ASSERT_FALSE(section.empty()) << "the README has no \"Batch lines\" section";
    // What one parsed line leaves in the settings, held as copies so that the reset before the
    // next parse does not change it. A keyword counts as taken when at least one of these fields
    // differs from the plain line's.
    struct Options {
        std::string display, option;
        int encode, dump, source, decoded;
        bool operator==(const Options&) const = default;
    };
    // BossProcessing works on global state, so that state is reset before each line; otherwise one
    // keyword's options would still be set for the next. The results are left in place afterwards,
    // which lets the caller read Words.MSG.
    const auto parse = [](const std::string& line) {
        Sys = {};
        Batch = {};
        Index = {};
        Words = {};
        Modes.TimerActive = 0;
        Start.CommandLine = line;
        BossProcessing();
        Start.CommandLine.clear();
        Modes.TimerActive = 0;
        return Options{Sys.DownloadDisplay_s, Sys.DownloadDisplayOption_s, Sys.DownloadEncodeWMO_TF,
                       Sys.DownloadDumpOptionTF, Sys.PrintSource, Sys.PrintDecoded};
    };
    // The baseline uses the same file name as the lines below, so the keyword is the only
    // difference.
    const Options plain = parse("sounding.txt");
    std::set<std::string> named;
    for (const std::string& cell : FirstCells(section))
        for (const std::string& word : CodeWords(cell))
            if (word.front() != '/') named.insert(word);
    // With no keywords the loop below would check nothing and the test would pass.
    ASSERT_FALSE(named.empty()) << "the batch-line table names no keyword as code";
    for (const std::string& word : named) {
        SCOPED_TRACE(word);
        // For a keyword SOUNDING the line parsed is "sounding.txt,SOUNDING". This call must come
        // before the check of Words.MSG, which reads the message left by the same parse.
        EXPECT_FALSE(parse("sounding.txt," + word) == plain) << "a batch line passes over " << word;
        EXPECT_EQ(Words.MSG, "");
    }
    // The last parse leaves its results in globals that other tests in the same process share. The
    // command line and the timer flag were already reset inside parse.
    Sys = {};
    Batch = {};
    Index = {};
    Words = {};
}

}  // namespace
}  // namespace velt
