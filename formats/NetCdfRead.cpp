/*
 * Reads a binary netCDF file through the text that ncdump writes of it. netCDFdecoderBINARY resets
 * what an earlier read left, has InterrogateBinaryCDF dump the header and InterpretHeaderDump
 * parse it, then either unpacks a single profile at once or hands the file to the grid map. The
 * steps share the NetCdf, Grids and Snd globals. Failure travels through them as an emptied
 * VELTNAME, which the decoder tests once after the header work.
 */
#include "formats/NetCdfRead.h"

#include "core/DiagnosticLog.h"
#include "core/FolderAccess.h"
#include "core/OutsidePrograms.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/CdlParsers.h"
#include "formats/ClassicHeader.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfLevels.h"
#include "formats/NetCdfState.h"
#include "formats/NetCdfUnpack.h"
#include "formats/SigmaSpace.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

namespace st = platform::style;

// More grid points than this are refused before any array is sized for them.
constexpr double kMostGridPoints = 10'000'000;

// The emptied name is the only failure signal of the header steps, so a step that gives up must
// come through here before it returns.
void Fail() { Snd.VELTNAME.clear(); }

// The header dump: ncdump -c of the data file into CDF_Shell_Main.txt, tried twice.
bool HeaderDump() {
    const std::vector<std::string> arguments = {"-c", Paths.DriveFileName};
    RunDumpUtility(NetCdf.NcdumpPath, arguments, kMainDumpFile);
    // A run stopped at its bound would be stopped there again.
    if (Outside.test == 0 && !Outside.stoppedAtBound) RunDumpUtility(NetCdf.NcdumpPath, arguments, kMainDumpFile);
    if (Outside.test != 0) return true;
    CdfBox("The netCDF extraction processor #1 failed." + std::string(vb::CrLf2) + "Send datafile to NIV for assistance.",
           st::Critical, "netCDF process problem");
    return false;
}

// The read's words for a file that is not what its header says.
void CorruptedFileBox() {
    CdfBox("File: " + Paths.DriveFileName + std::string(vb::CrLf2) +
               "This file is probably corrupted.  View file using an ASCII text editor to find the problem or "
               "send the file to NIV for analysis.",
           st::Exclamation, "netCDF file problem");
}

// Turns the parsed counts and kind flags into cells of Grid5D, used here as a small header record
// rather than a data grid, and sizes LatLon3D for two coordinates at each point. It needs the
// counts InterrogateDimensions found. When both flags are set, VeltSeries overwrites Satellite in
// the shared kind cell.
void HeaderCells() {
    const NetCdfModule& m = NetCdf;
    GridStore& g = Grids;
    g.Grid5D.redim({1, 1, 1, 1, 6});
    g.Grid5D(1, 0, 0, 0, 5) = m.CDFLats;
    g.Grid5D(1, 0, 0, 0, 6) = m.CDFLons;
    g.Grid5D(0, 0, 0, 1, 0) = m.CDFLevels;
    g.Grid5D(0, 0, 1, 0, 0) = 0.0;
    g.Grid5D(0, 0, 0, 0, 5) = 1.0;
    g.Grid5D(0, 0, 0, 0, 6) = 1.0;
    g.Grid5D(0, 0, 0, 1, 1) = m.SingleFlag ? gridkind::Single : gridkind::Matrix;
    if (m.SatelliteFlag) g.Grid5D(1, 1, 1, 1, 4) = gridkind::Satellite;
    if (m.VeltSeriesFlag) g.Grid5D(1, 1, 1, 1, 4) = gridkind::VeltSeries;
    g.LatLon3D.redim({m.CDFLons, m.CDFLats, 2});
}

}  // namespace

void InterrogateBinaryCDF() {
    WHATSUB("InterrogateBinaryCDF");
    NetCdfModule& m = NetCdf;
    m.NcdumpPath = DumpUtility(kNcdump);
    if (m.NcdumpPath.empty()) return Fail();
    StatusUpdate();
    // A record count that promises more than the file holds is damage: the dump would make up
    // the missing records until the memory ran out.
    if (PromisesMoreRecordsThanItHolds(Paths.DriveFileName)) {
        CorruptedFileBox();
        return Fail();
    }
    StatusUpdate();
    if (!HeaderDump()) return Fail();
    // An empty dump is blamed on the data file only when the folder test returns -1.
    if (WorkFileLength(kMainDumpFile) == 0 && FolderWriteTest(Paths.DriveUser, "Computer folder problem") == -1)
        CorruptedFileBox();
    InterpretHeaderDump();
}

// InterrogateDimensions comes first because its counts and flags size the arrays and choose the
// branch below. The early returns all go through Fail, while an oversized grid raises an error
// instead.
void InterpretHeaderDump() {
    NetCdfModule& m = NetCdf;
    InterrogateDimensions();
    if (m.CDFRecNum == 0) return Fail();
    // The limit applies to the product: 3000 by 3000 points pass, 4000 by 3000 raise the error
    // before HeaderCells sizes LatLon3D.
    if (static_cast<double>(m.CDFLats) * m.CDFLons > kMostGridPoints) vb::Raise(7, "grid of netCDF points");
    HeaderCells();
    if (m.CDFLevels == 0) return Fail();

    if (m.CDFLats > 0 && m.CDFLons > 0) {
        bool parsed = false;
        if (m.SingleFlag) {
            for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Grids.GridPrs}) a->redim(m.CDFLevels);
            Snd.DIR.redim(m.CDFLevels);
            Snd.HGT.redim(m.CDFLevels);
            m.LvlTime.redim(m.CDFLevels);
        } else if (m.SeriesFlag) {
            if (m.VeltSeriesFlag == 0) return Fail();
            InterrogateData();
            parsed = true;
        } else {
            if (m.SatelliteFlag)
                UnpackStationPositions();
            else
                InterrogateData();
            parsed = true;
            Grids.BitMap2D.redim(m.CDFLons, m.CDFLats);
            for (long i = 1; i <= m.CDFLons; ++i)
                for (long j = 1; j <= m.CDFLats; ++j) Grids.BitMap2D(i, j) = 1;
        }
        // Parsing the data can also give the read up by setting the record count to 0, so the
        // count is tested a second time. A single profile has parsed nothing here and skips the
        // test.
        if (parsed && m.CDFRecNum == 0) return Fail();
        // The signature by which the map knows the grid again.
        const float sum = static_cast<float>(m.CDFLons + m.CDFLats) + m.FirstLat + m.FirstLon;
        // For example, 100 columns, 50 rows, a first point at 20, -110 and a name of 8 letters
        // give 150 + 20 - 110 + 8 = 68.
        Grids.Grid5D(0, 0, 0, 0, 0) = vb::RoundEven(sum) + static_cast<double>(vb::Len(Snd.VELTNAME));
    }

    if (m.DateAttrFlag == 0 && m.SatelliteFlag == 0 && m.RecNumFlag == 0) {
        InterrogateTime();
        if (Snd.LoadResult == "error") return Fail();
    }
    StatusUpdate();
    MatchNetVariables();
    if (Snd.LoadResult == "error") return Fail();
    if (m.SatelliteFlag) UnpackValidTime();
    StatusUpdate();
}

void netCDFdecoderBINARY() {
    WHATSUB("netCDFdecoderBINARY");
    NetCdfModule& m = NetCdf;
    Snd.PresLvl = Snd.WindLvl = Snd.PresLvlX = 0;
    m.Vars.TempVar.clear();
    m.Vars.HeightVar.clear();
    m.CDFWindow = MainWin.FusionMode ? "Fusion" : "Sounding";
    if (Words.OtherMSG != "ReturnEntry") {
        m.SkipHgtMsg = m.SkipElevMsg = m.SkipDewMsg = 0;
        // A new file: the map's generator records it as the source of what it generates.
        GridRoad.LastGridFile.clear();
        GridRoad.LastGridFolder.clear();
    }
    // Cleared once tested, so that the next read counts as a new file unless its caller sets the
    // word again.
    Words.OtherMSG.clear();
    Snd.SoundingDTG2.clear();

    InterrogateBinaryCDF();
    if (Snd.VELTNAME.empty()) {
        Paths.DataFileName.clear();
        return;
    }
    if (m.SingleFlag) {
        UnpackNetData();
        // Puts back the pointer that UnpackNetData set to 11 for a single profile.
        if (Flood.ScreenPointer) Flood.ScreenPointer(0);
        Words.MSG = "CDF";
        GridRoad.SelectedDTGText.clear();
        GridMapHooks.Generator();
    } else {
        Words.MSG = "CDF";
        GridRoad.MapCaller = "Sounding";
        GridMapHooks.ShowGridMap();
        // Coming back with FromGridMap set skips the closing assignments below, so the data form
        // and drawing surface stay as they are.
        if (XWin.FromGridMap) return;
    }
    GridRoad.GridKind_s = std::string(form::NetCdf);
    Snd.DataForm_s = std::string(form::NetCdf);
    Draw.DrawSurface = Draw.MainWindowSurface;
}

void InstallNetCdfReaders() {
    RegisterReader(std::string(form::NetCdf), netCDFdecoderBINARY);
    RegisterReader(std::string(form::SigmaSpace), LoadSigmaSpace);
}

}  // namespace velt
