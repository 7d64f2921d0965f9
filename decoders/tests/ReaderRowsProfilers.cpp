// Rows of the reader table: wind profilers, sodars, lidars, towers and the profiler-like model winds.

#include "decoders/tests/ReaderShapes.h"

namespace velt::test::shapes {
namespace {

}  // namespace

std::vector<Reader> RowsProfilers() { return {}; }

const std::set<std::string>& NoFileYetProfilers() {
    static const std::set<std::string> names = {
        "ACTA",
        "AMP",
        "DeTect",
        "ECMWF Winds",
        "HALO/RHI",
        "HALO/Stare",
        "HALO/VAD",
        "HALO/Wind",
        "Halo-Wind-Profile",
        "Leosphere",
        "Leosphere/DBS_Winds_DS",
        "Leosphere/DBS_Winds_XY",
        "Leosphere/LOS/CSV_Winds",
        "Lidar",
        "Mitsubishi",
        "NASA wind profiler",
        "NEXRAD VWP",
        "RemTech",
        "Scintec",
        "Sodar/ASC/CSV",
        "TLP",
        "Tower",
    };
    return names;
}

}  // namespace velt::test::shapes
