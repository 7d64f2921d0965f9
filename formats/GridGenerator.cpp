/*
 * Carries a decoded profile back into the program as a file: the current sounding is encoded as
 * text, written to the work file, and the path variables are pointed at it before LoadData runs.
 */
#include "formats/GridGenerator.h"

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "output/encoders/EncodeCSV.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

void GenerateNetCdfSounding() {
    WHATSUB("Generator");
    LogCheck("WorldMap:Generator:100");
    Snd.WMO_s.clear();
    Words.MSG.clear();
    EncodeCSV csv;
    std::string header, data;
    csv.EncodeCSVheader(header, GridRoad.SelectedDTGText, "", "VELT/CSV/netCDF", "");
    Snd.CSVLevelSource = 2;
    csv.EncodeCSVdata(data, "", "");
    WriteWorkFile(kDecodedFile, header + data + "\r\n");
    // Must come before DataFileName is overwritten below, or the source file's name would be lost.
    // Once LastGridFile is set, later calls leave it and DriveD alone.
    if (GridRoad.LastGridFile.empty()) {
        GridRoad.LastGridFolder = Paths.DriveD;
        GridRoad.LastGridFile = Paths.DataFileName;
        Paths.DriveD = Paths.DriveUser;
    }
    Snd.VELTNAME = kDecodedFile;
    Paths.DataFileName = Snd.VELTNAME;
    Paths.DriveFileName = Paths.DriveUser + kDecodedFile;
    // On this path the work file and paths are ready, but DataForm_s and LoadType_s keep their
    // values.
    if (XWin.FromGridMap) return;
    LogCheck("WorldMap:Generator:900");
    Snd.DataForm_s = std::string(form::NetCdf);
    Words.LoadType_s.clear();
    LoadData();
    LogCheck("WorldMap:Generator:999");
}

}  // namespace velt
