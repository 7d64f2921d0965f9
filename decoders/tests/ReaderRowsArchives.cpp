// Rows of the reader table: archives, national services, bulletins, aircraft and model or web listings.

#include "decoders/tests/ReaderShapes.h"

namespace velt::test::shapes {
namespace {

}  // namespace

std::vector<Reader> RowsArchives() { return {}; }

const std::set<std::string>& NoFileYetArchives() {
    static const std::set<std::string> names = {
        "ACARS",
        "AWIPS",
        "BOM",
        "BUFKIT",
        "BUFKIT SREF",
        "CARDS 6200",
        "CARDS 6300",
        "CLIMAT Sfc Lyr",
        "Composite",
        "FCST",
        "FSL",
        "GSD",
        "IGRA",
        "LAP",
        "MAPS",
        "MeteoSwiss",
        "Meteociel",
        "NCAR/4DWX Virtual Sounding",
        "NCDC UA Standard",
        "NOAAREADY",
        "NSHARP",
        "NSHARP2",
        "NUCAPS",
        "PAOS",
        "SHARP",
        "TASK",
        "Tephis",
        "TwisterData",
        "WSI",
        "WXBRIEF",
        "Wxcaster",
    };
    return names;
}

}  // namespace velt::test::shapes
