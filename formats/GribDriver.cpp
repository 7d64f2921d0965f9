/*
 * Drives the read of a GRIB file as a scan run or a generation run, chosen by Words.MSG. A scan
 * run starts from a fresh ReaderState, while a generation run relies on what an earlier scan left
 * in Grib and Grids. GRIBscan comes first in both, and the edition then decides the road: a scan
 * run passes over an edition-1 file twice, first for times and levels and then for the grid, and
 * over an edition-2 file once. Readers report refusal through Grib.GRIBstatus_s, and a failed run
 * ends in CleanUp.
 */
#include "formats/GribDriver.h"

#include <string>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "formats/GribEdition1.h"
#include "formats/GribEdition2.h"
#include "formats/GribMatrix.h"
#include "formats/GribState.h"
#include "formats/GribUnpack.h"
#include "formats/GridArrays.h"
#include "platform/Prompts.h"
#include "sounding/FloodBars.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"

namespace velt::grib {

namespace {

bool Failed() { return Grib.GRIBstatus_s == "error"; }

// Makes room for index n without ever shrinking the array, and keeps what is already stored when
// it grows.
template <class T>
void Hold(vb::Array<T>& a, long n) {
    if (!a.allocated()) {
        a.redim(n);
    } else if (a.ubound() < n) {
        a.redimPreserve(n);
    }
}

// After every failure and at the end of every run but an edition-1 generation run.
void CleanUp() {
    ReaderState& g = Grib;
    g.Bytes.clear();
    g.MessageEnd = 0;
    if (Failed()) {
        // The caller opens no map.
        Paths.DataFileName.clear();
        Load.LoadedForm_s.clear();
    }
    // Cuts the list, which starts with room for 100 times, to the number found.
    if (Grids.DTGlist.allocated()) Grids.DTGlist.redimPreserve(g.DTGcount);
}

void StartScanRun() {
    const std::string file = Paths.DriveFileName;
    // Everything remembered from an earlier file goes here, including the map number and the
    // GridDone mark; left standing, they would make GRIB1PDS refuse a file with another map and
    // GRIB1GDS ignore its grid.
    Grib = ReaderState{};
    ReaderState& g = Grib;
    g.GRIBfile_s = file;
    // A new grid: the map's generator records it as the source of what it generates.
    GridRoad.GridKind_s = std::string(form::Grib);
    GridRoad.LastGridFile.clear();
    GridRoad.LastGridFolder.clear();
    Grids.FieldData3D.erase();
    Grids.BitMap2D.erase();
    Grids.LatLon3D.erase();
    Grids.Grid5D.erase();
    g.DTGscan = -1;
    // Slots 0 to 3 are the fixed levels that GRIB1BDS assigns itself: surface, freezing level,
    // maximum wind and tropopause.
    g.NLevels = 4;
    g.LevelList.redim(500);
    Grids.DTGlist.redim(100);
    SetProcessLabel("Finding number of DTG data fields");
    g.GRIBoffset.redim(kMaxMessages);
}

void StartGenerationRun() {
    ReaderState& g = Grib;
    g.Gen = -1;
    // The request is used up here, so the next call is a scan run unless the map sets MSG again.
    Words.MSG.clear();
    g.DTGscan = 0;
    // Flags use -1 for true. With both set, the edition-1 pass leaves the grid and the point mask
    // of the scan run alone.
    g.GridReady = -1;
    g.BitMapDone = -1;
    g.NLevels = static_cast<int16_t>(Grids.Grid5D(0, 0, 0, 1, 0).value());
    Grids.FieldData3D.redim({4, g.NLevels, 10});
}

// The start of a pass: the flood bar of the main window in a scan run, the map's panel back to 0
// in a generation run.
void ResetProgress() {
    Grib.FloodPct = 0;
    if (Grib.Gen == -1) {
        SetFloodPercent(Flood.GridMapBar, 0);
    } else {
        SetFloodType(FrontFloodBar(), 1);
    }
}

std::string Flag(int16_t v) { return v ? "True" : "False"; }

// One pass over an edition-1 file; false when a reader refused.
bool Edition1Pass() {
    ReaderState& g = Grib;
    // Sized in the first pass only; the second pass and a generation run fill or read the same
    // arrays by message number.
    if (g.DTGscan == -1) {
        g.ParamName.redim(g.GRIBcount);
        g.LevelName.redim(g.GRIBcount);
        g.FieldDTG_s.redim(g.GRIBcount);
        g.LevelValue.redim(g.GRIBcount);
    }
    for (long m = 1; m <= g.GRIBcount; ++m) {
        g.GRIBstatus_s.clear();
        // GRIB1PDS only ever sets this flag, so it has to be cleared for each message or one
        // skipped field would skip all that follow.
        g.SkipField = 0;
        g.iGRIBseg = static_cast<int32_t>(m);
        EnterMessage(m);
        // The section readers must run in file order, since each starts at Grib.SecPtr, where the
        // one before it stopped.
        GRIB1PDS();
        if (Failed()) return false;
        if (g.GDSflag == -1) {
            GRIB1GDS();
            if (Failed()) return false;
            // Waits for the second pass and a field that is not skipped, because only then has
            // GRIB1GDS stored the geometry.
            if (g.DTGscan == 0 && g.SkipField == 0 && g.GridReady == 0) Edition1GridSetUp();
        }
        if (g.BMSflag == -1) {
            GRIB1BMS();
            if (Failed()) return false;
        } else if (g.DTGscan == 0 && g.BitMapDone == 0 && g.GridReady == -1) {
            Edition1PointMask();
        }
        LogCheck("GRIBformat:GRIDdecoder:300,  DTGscan=" + Flag(g.DTGscan) + ",  Gen=" + Flag(g.Gen) +
                 ",  iGRIBseg=" + std::to_string(m));
        // Left out of the first pass, where GRIB1PDS has not yet filled FieldDTG_s.
        if (g.DTGscan == 0 && g.Gen == 0)
            SetProcessLabel("Scanning field #" + vb::Str(m) + ":  " + g.FieldDTG_s(m) + " - " + g.ParamName(m) +
                            " - " + g.LevelName(m) + " Level:" + vb::Str(static_cast<long>(g.LevelValue(m))));
        ShowMessageProgress();
        GRIB1BDS();
        if (Failed()) return false;
        GRIB1End();
        if (Failed()) return false;
    }
    return true;
}

// The loop runs at most twice in a scan run: the first pass turns DTGscan from -1 to 0 and goes
// round, the second returns. A generation run enters with DTGscan 0 and leaves after one pass.
void Edition1Run() {
    ReaderState& g = Grib;
    for (;;) {
        if (!Edition1Pass()) return CleanUp();
        g.Bytes.clear();
        if (g.Gen == -1) return;  // the map's generation run keeps everything as it is
        if (g.DTGscan == -1) {
            g.DTGscan = 0;
            ResetProgress();
            // Bytes was emptied after the first pass, so the scan is repeated before any octet is
            // read again.
            GRIBscan();
            if (Failed()) return CleanUp();
            continue;
        }
        if (g.GridReady == 0) {
            DecoderNotice("GRIB file contains bad or insufficient data.",
                          platform::style::OKOnly + platform::style::Information, Paths.DataFileName);
            // Set by hand so that CleanUp treats this as a failure and clears the file name and
            // loaded form.
            g.GRIBstatus_s = "error";
            return CleanUp();
        }
        WriteGridHeader();
        return CleanUp();
    }
}

void Edition2Run() {
    ReaderState& g = Grib;
    Hold(g.FieldDTG_s, g.GRIBcount);
    g.FloodPct = 0;
    // A generation run takes its levels back from Grid5D instead of listing them again; the count
    // came from there in StartGenerationRun.
    if (g.Gen == -1) {
        g.LevelList.redim(g.NLevels);
        for (long L = 1; L <= g.NLevels; ++L)
            g.LevelList(L) = static_cast<int16_t>(Grids.Grid5D(0, 0, 0, L, 1).value());
    }
    for (long m = 1; m <= g.GRIBcount; ++m) {
        g.iGRIBseg = static_cast<int32_t>(m);
        EnterMessage(m);
        ShowMessageProgress();
        GRIB2Ident();
        if (Failed()) return CleanUp();
        Grib2Section2();
        if (Failed()) return CleanUp();
        Hold(g.ParamName, m);
        Hold(g.LevelName, m);
        Hold(g.LevelValue, m);
        Grib2Section3();
        if (Failed()) return CleanUp();
        // An edition-2 message may repeat sections 4 to 7 for several fields on the same grid, so
        // the loop goes round while another section 4 follows.
        do {
            Grib2Section4();
            if (Failed()) return CleanUp();
            Grib2Section5();
            if (Failed()) return CleanUp();
            // Not tested in between: a refused bit map is followed by the refusals of the two
            // readers after it.
            Grib2Section6();
            Grib2Section7();
            Grib2EndCheck();
        } while (g.NextSection == 4);
    }
    // Failures of the last sections 6 and 7 are not tested inside the loop, so the status is
    // checked again before the grid is set up.
    if (g.DTGscan == -1 && !Failed()) Edition2GridSetUp();
    CleanUp();
}

}  // namespace

void GRIDdecoder() {
    WHATSUB("GRIDdecoder");
    if (Words.MSG != "generating") {
        StartScanRun();
    } else {
        StartGenerationRun();
    }
    ResetProgress();
    GRIBscan();
    if (Failed()) return CleanUp();
    if (Grib.GRIBedition == 2) return Edition2Run();
    Edition1Run();
}

void InstallGribReader() { RegisterReader("GRIB", GRIDdecoder); }

}  // namespace velt::grib
