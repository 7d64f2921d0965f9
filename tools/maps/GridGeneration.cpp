#include "tools/maps/GridGeneration.h"

#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "formats/GribDriver.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfRead.h"
#include "formats/NetCdfState.h"
#include "formats/NetCdfUnpack.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "tools/maps/GridFinders.h"
#include "tools/maps/GridMapState.h"
#include "tools/maps/GridSounding.h"
#include "xsection/SectionWindowWords.h"

namespace velt::gridmap {

namespace {

// The date-time group of the list's text: its index from 1 and its text.
void ChooseDTG(const std::string& listedDTG) {
    GridMapState& v = GridMap;
    const std::string wanted = vb::Trim(listedDTG);
    const long count = Grids.DTGlist.allocated() ? Grids.DTGlist.ubound() : 0;
    long k = 0;
    for (long i = 1; i <= count && i <= v.DTGCount; ++i) {
        if (Grids.DTGlist(i) == wanted) {
            k = i;
            break;
        }
    }
    if (k == 0) k = 1;
    GridRoad.SelectedDTGText = count >= 1 ? Grids.DTGlist(k) : std::string();
    v.SelectedDTG = static_cast<int16_t>(k);
    Grids.Grid5D(0, 1, 1, 1, 1) = static_cast<double>(k);
}

}  // namespace

bool GenerateAtCursor(const std::string& listedDTG, bool reselecting) {
    WHATSUB("GenerateAtCursor");
    GridMapState& v = GridMap;
    FindGridPoints();
    if (Words.ErrorMSG == kGridError) return false;
    ChooseDTG(listedDTG);
    Words.MSG = "generating";
    if (v.GridFileType == ".CDF") {
        UnpackNetData();
    } else {
        grib::GRIDdecoder();
    }
    Snd.LatDM = v.CursorLat;
    Snd.LonDM = v.CursorLon;
    if (Words.ErrorMSG == kGridError) {
        if (GridMapWindow.ProgressCleared) GridMapWindow.ProgressCleared();
        return false;
    }
    Generator();
    Grids.GridPick.erase();
    if (Words.ErrorMSG == kDataError) {
        if (GridMapWindow.GaugeCleared) GridMapWindow.GaugeCleared();
        DecoderNotice(
            "This could be due to an unexpected data format or new parameter.  Please send file to NIV for assistance.",
            platform::style::OKOnly + platform::style::Exclamation, "Data processing problem");
        return false;
    }
    v.LastLat = v.CursorLat;
    v.LastLon = v.CursorLon;
    if (!reselecting) v.PriorLocationText = v.CursorText;
    if (!v.TimeSeriesDone) Words.MSG = "NewGRIB";
    return true;
}

void OpenGridMap() {
    const bool unattended = DecoderUnattended();
    if (unattended || MapUnseen) {
        // The map would wait for a click that nobody can make. A run nobody attends keeps the
        // reason for its report, as it keeps a reader's refusal.
        DecoderNotice("A grid point of " + Paths.DataFileName + " must be chosen on the grid map, in a window: " +
                          (unattended ? "a run nobody attends makes no sounding from the grid."
                                      : "without a display no sounding is made from the grid."),
                      platform::style::OKOnly + platform::style::Exclamation, "Grid map");
        Words.MSG.clear();
        Paths.DataFileName.clear();
        return;
    }
    if (!GridMapShow.ShowModal) throw HookMissing("GridMapShow.ShowModal");
    GridMapShow.ShowModal();
}

bool OpenGridMapForSounding() {
    OpenGridMap();
    return XWin.FromGridMap != 0;
}

bool SoundingFromDecodedGrid() {
    // The binary source of the sounding shown names the grid still decoded; a file opened since
    // (an ordinary one, or a BUFR file) has replaced it.
    const std::string& kind = GridRoad.GridKind_s;
    if (GridRoad.LastGridFile.empty() || Load.SourceFileName != GridRoad.LastGridFile || Load.SourceKind != kind)
        return false;
    return kind == form::Grib || kind == form::NetCdf;
}

GridReturn ReturnToGridSource(const std::string& caller) {
    const std::string file = GridRoad.LastGridFile, folder = GridRoad.LastGridFolder;
    // A file opened since (an ordinary one, or a decoded BUFR file) is no grid sounding.
    if (!SoundingFromDecodedGrid()) return GridReturn::None;
    const bool grib = GridRoad.GridKind_s == form::Grib;
    // A netCDF file of one place has no map to go back to: the open dialog starts in its folder.
    if (!grib && NetCdf.SingleFlag) {
        if (!folder.empty()) Paths.DriveD = folder;
        return GridReturn::None;
    }
    Words.MSG.clear();
    if (grib) {
        GridRoad.MapCaller = caller;
        // The map names the grid file, not the decoded work file now current.
        Paths.DataFileName = file;
        OpenGridMap();
    } else {
        Paths.DriveFileName = folder + file;
        Words.OtherMSG = "ReturnEntry";
        netCDFdecoderBINARY();
    }
    if (XWin.FromGridMap) return GridReturn::Transect;
    if (Paths.DataFileName.empty()) {
        if (!folder.empty()) Paths.DriveD = folder;
        Snd.VELTNAME.clear();
    }
    return GridReturn::Done;
}

void AfterGridFailure() {
    if (Words.ErrorMSG.empty()) return;
    if (!GridRoad.LastGridFolder.empty()) Paths.DriveD = GridRoad.LastGridFolder;
    GridRoad.LastGridFolder.clear();
    XWin.FromGridMap = 0;
}

}  // namespace velt::gridmap
