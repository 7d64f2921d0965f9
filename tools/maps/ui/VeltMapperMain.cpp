// velt-mapper, the maintainer's map image generator (built beside velt, not installed): for each
// region code given, the station map draws that region from the map data of the program folder
// (MapData and MapList.txt) and writes its image cache pair "Velt_WMOmap_" + code + ".bmp" and
// ".txt" there.
//
//   velt-mapper <program folder> <region code>...
#include <QApplication>

#include <cstdio>
#include <string>

#include "core/ProgramState.h"
#include "platform/Forms.h"
#include "tools/maps/StationLookup.h"
#include "tools/maps/ui/StationMapWindow.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velt-mapper <program folder> <region code>...\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/') folder += '/';
    velt::Paths.DriveP = folder;
    velt::Paths.SettingsWritable = 0;
    int failed = 0;
    for (int k = 2; k < argc; ++k) {
        const std::string code = argv[k];
        if (!velt::stationmap::RegionFor(code)) {
            std::fprintf(stderr, "velt-mapper: no region %s\n", code.c_str());
            failed = 1;
            continue;
        }
        velt::WorldLoad w;
        w.settings.RegionCode = code;
        w.mnuMapper_Click();
    }
    return failed;
}
