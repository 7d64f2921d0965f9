// Rows of the reader table: the Vaisala family of sonde files.

#include "decoders/tests/ReaderShapes.h"

namespace velt::test::shapes {
namespace {

}  // namespace

std::vector<Reader> RowsVaisala() { return {}; }

const std::set<std::string>& NoFileYetVaisala() {
    static const std::set<std::string> names = {
        "Vaisala AED",
        "Vaisala Digicora",
        "Vaisala EDT",
        "Vaisala EDT2",
        "Vaisala EDT_GPS",
        "Vaisala EDTarchive",
        "Vaisala EOL",
        "Vaisala GAUS",
        "Vaisala MW",
        "Vaisala Ozozne",
        "Vaisala PTU",
        "Vaisala RS",
        "Vaisala RS41",
        "Vaisala RS41SG",
        "Vaisala RS92",
        "Vaisala Text92",
        "Vaisala UMQ",
        "Vaisala WMO",
        "Vaisala/Text",
    };
    return names;
}

}  // namespace velt::test::shapes
