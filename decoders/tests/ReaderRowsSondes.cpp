// Rows of the reader table: the radiosonde makers' files and the radiometer.

#include "decoders/tests/ReaderShapes.h"

namespace velt::test::shapes {
namespace {

}  // namespace

std::vector<Reader> RowsSondes() { return {}; }

const std::set<std::string>& NoFileYetSondes() {
    static const std::set<std::string> names = {
        "Catalonia",
        "Decoder1",
        "ENSCI",
        "GRAW_ProfileDataTable",
        "HD",
        "IMET HD",
        "IMET SpotTime",
        "InterMet",
        "InterMet2",
        "InterMet_Ozone",
        "InterMet_SLW",
        "Komoline/KEPL",
        "Lockheed Martin",
        "Meisei CSV",
        "Meisei RS-06",
        "Meisei SNJ",
        "Meteomodem",
        "Pisharoty",
        "PTU/Ozone",
        "Radiometric",
        "SH4/NASA Space Shuttle",
        "Sippican DGPS",
        "Sippican RSTO",
        "SkyProbe",
        "SkySonde Txt",
    };
    return names;
}

}  // namespace velt::test::shapes
