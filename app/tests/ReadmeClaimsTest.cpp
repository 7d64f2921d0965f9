// The README says what the program does today: every reader its "Reading soundings" paragraph
// names is one the program has installed once it has started.
#include <gtest/gtest.h>

#include <string>

#include "app/startup/StartupSequence.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/StartupState.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/DecoderContract.h"
#include "sounding/FormatRecognition.h"

namespace velt {
namespace {

// The paragraph of the README's "What works today" that begins with the text given, up to the
// next paragraph.
std::string ReadmeParagraph(const std::string& start) {
    const std::string readme = test::ReadAll(std::string(VELT_SOURCE_DIR) + "/README.md");
    const std::size_t at = readme.find("- " + start);
    if (at == std::string::npos) return {};
    const std::size_t end = readme.find("\n- ", at + 2);
    return readme.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

class ReadmeClaimsTest : public test::StartupTest {};

TEST_F(ReadmeClaimsTest, EveryFormatTheReadmeSaysIsReadHasItsReader) {
    const std::string reading = ReadmeParagraph("Reading soundings:");
    ASSERT_FALSE(reading.empty()) << "the README has no \"Reading soundings:\" paragraph";
    StartHost host;
    Start.CommandLine.clear();
    RunStartup(host);
    // How the paragraph names a format, and the format word its reader is registered under.
    const struct {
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
    for (const auto& f : formats)
        if (reading.find(f.named) != std::string::npos) {
            EXPECT_NE(FindReader(f.reader), nullptr) << "the README says " << f.named << " files are read";
        }
    // The radiosonde files the recognition cascade hands to a decoder by its name.
    const struct {
        const char* named;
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

}  // namespace
}  // namespace velt
