// velt-mapper, the maintainer's map-data tool (built beside velt, not installed). Without a
// region code it shows the window WorldMapper:
//
//   velt-mapper [map-source folder [raw map-data folder [map picture file]]]
//
// (defaults "MapSource", "MapRaw" and "WorldMapper.bmp" in the per-user folder; the installed
// map data are those of the program folder beside it). Given region codes, for each
// region code given, the station map draws that region from the map data of the program folder
// (MapData and MapList.txt) and writes its image cache pair "Velt_WMOmap_" + code + ".bmp" and
// ".txt" there.
//
//   velt-mapper <program folder> <region code>...
//
// and the coastline converters of the map data's sources, on their fixed files:
//
//   velt-mapper Russia [map-source folder]      (as/Russia1.txt to as/Russia33.txt)
//   velt-mapper SouthPole [raw map-data folder] (an/heardisland.txt to an/heardisland.dat)
//
// The folders default to "MapSource" and "MapRaw" in the per-user folder. The map index and the
// binary coastline file:
//
//   velt-mapper MapList <program folder>                       (MapData/*.dat to MapList.txt)
//   velt-mapper MakeBinary <map-source folder> <program folder> (na/*.txt to VELTgeo2.dat)
#include <QApplication>

#include <cstdio>
#include <string>

#include "core/ErrorReporter.h"
#include "core/ProgramFolders.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "tools/maps/CoastConverters.h"
#include "tools/maps/MapDataMaker.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "tools/maps/StationLookup.h"
#include "tools/maps/ui/MapperWindow.h"
#include "tools/maps/ui/StationMapWindow.h"

#include <QCoreApplication>

namespace {

int Convert(const std::string& command, std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    try {
        if (command == "Russia") velt::stationmap::MapperRussia(folder);
        else velt::stationmap::MapperSouthPole(folder);
        return 0;
    } catch (const vb::RuntimeError& e) {
        // What was written before the failure stays in the output file.
        std::fprintf(stderr, "velt-mapper: %s: run-time error %d: %s\n", command.c_str(), e.number(), e.what());
        return 1;
    }
}

}  // namespace

static std::string Folder(std::string f) {
    if (!f.empty() && f.back() != '/') f += '/';
    return f;
}

int main(int argc, char** argv) {
    const std::string first = argc >= 2 ? argv[1] : "";
    if ((first == "MapList" && argc == 3) || (first == "MakeBinary" && argc == 4)) {
        try {
            if (first == "MapList") velt::stationmap::MakeMapList(Folder(argv[2]));
            else velt::stationmap::MakeBinary(Folder(argv[2]) + "na/", Folder(argv[3]) + "VELTgeo2.dat");
            return 0;
        } catch (const vb::RuntimeError& e) {
            std::fprintf(stderr, "velt-mapper: %s: run-time error %d: %s\n", first.c_str(), e.number(), e.what());
            return 1;
        }
    }
    if (argc >= 2 && (std::string(argv[1]) == "Russia" || std::string(argv[1]) == "SouthPole")) {
        const std::string command = argv[1];
        const std::string user = velt::EnvironmentFolderPlaces().user;
        return Convert(command, argc >= 3 ? argv[2] : user + (command == "Russia" ? "MapSource" : "MapRaw"));
    }
    if (argc < 3 || !velt::stationmap::RegionFor(argv[2])) {
        platform::Application app(argc, argv);
        // What the mapper window's handlers let out is reported where their event ends.
        platform::SetEventFailureHandler(velt::ReportEventFailure);
        const std::string user = velt::EnvironmentFolderPlaces().user;
        velt::Paths.DriveP = velt::ProgramFolderOf(Folder(QCoreApplication::applicationDirPath().toStdString()));
        velt::WorldMapper w;
        w.MapSourceFolder = Folder(argc >= 2 ? argv[1] : user + "MapSource");
        w.RawMapFolder = Folder(argc >= 3 ? argv[2] : user + "MapRaw");
        w.MapPictureFile = argc >= 4 ? argv[3] : user + "WorldMapper.bmp";
        w.Form_Load();
        w.show();
        return app.exec();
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
