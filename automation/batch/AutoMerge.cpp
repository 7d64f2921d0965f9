/*
 * Runs a two-path merge in which the stages hand data to each other through shared globals,
 * chiefly Snd for the loaded sounding and Sys for the search settings. AutoMergeCode searches each
 * path, saves what was loaded to a work file, then reads the files back to put one file's winds
 * onto the other's profile. The result is encoded, optionally uploaded, and sent through
 * DownloadTimerData once more from the output folder. Because each load replaces Snd, the order of
 * the steps decides which sounding is encoded.
 */
#include "automation/batch/AutoMerge.h"

#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "automation/batch/BatchDataFiles.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "mainwindow/Readouts.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeGSD.h"
#include "output/encoders/EncodeWmoRun.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt {

namespace {

// Turns "out" into "out/" and leaves "out/" alone. An empty folder stays empty, since a lone slash
// would name the root.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The winds of path 2 as the composite takes them.
struct Winds {
    long n = 0;
    std::vector<double> hgt;
    std::vector<int16_t> dir;
    std::vector<float> spd, vvel;
    bool vertical = false;
};

// Copies levels 1 to n of the 1-based Snd arrays into 0-based vectors, so the winds survive the
// next load. VVEL is read only when WindWFlag is set; otherwise zeros keep all four vectors the
// same length.
Winds TakeWinds() {
    Winds w;
    w.n = Snd.WindLvl;
    w.vertical = Snd.WindWFlag != 0;
    for (long i = 1; i <= w.n; ++i) {
        w.hgt.push_back(Snd.HGT(i));
        w.dir.push_back(Snd.DIR(i));
        w.spd.push_back(Snd.SPD(i));
        w.vvel.push_back(w.vertical ? Snd.VVEL(i) : 0.0f);
    }
    return w;
}

void ReadWork(const std::string& name) {
    Paths.DriveFileName = Paths.DriveUser + name;
    LoadRAW("NO");
}

// Overwrites the winds in Snd, leaving the rest of the sounding as loaded. If the arrays hold 60
// levels and w.n is 25, entries 26 to 60 keep their old values, and WindLvl is what excludes them.
void PutWinds(const Winds& w) {
    Snd.WindLvl = static_cast<int16_t>(w.n);
    // Room for the winds: never shrunk, the arrays may be longer than the levels.
    auto room = [&](auto& a) {
        if (!a.allocated() || a.ubound() < w.n) a.redimPreserve(w.n);
    };
    room(Snd.HGT);
    room(Snd.DIR);
    room(Snd.SPD);
    room(Snd.VVEL);
    for (long i = 1; i <= w.n; ++i) {
        Snd.HGT(i) = w.hgt[i - 1];
        Snd.DIR(i) = w.dir[i - 1];
        Snd.SPD(i) = w.spd[i - 1];
        Snd.VVEL(i) = w.vertical ? w.vvel[i - 1] : 0.0f;
    }
    // With no levels the flag is 0 even if the source had vertical velocity.
    Snd.WindWFlag = w.vertical && w.n > 0 ? -1 : 0;
}

}  // namespace

void AutoMergeCode() {
    // 1.
    WHATSUB("AutoMergeCode");
    const std::string keptMask = Sys.WildCardMask_s;
    const std::string keptMultiple = Sys.MultipleSoundingsOption_s;
    const std::string keptPath = Sys.DownloadNamePCpath_s;
    Sys.WildCardMask_s = "*.*";
    Sys.MultipleSoundingsOption_s = "Last";
    Batch.MergeLoadTF = -1;
    Batch.AutoMergeRunTF = -1;
    Modes.TimerMode = -1;
    Snd.SoundingDTG2.clear();
    // 2. Path 2 first, then path 1.
    int empties = 0;
    // Three entries let the path number, 1 or 2, be the index; entry 0 stays unused.
    std::string title[3];
    for (int path = 2; path >= 1; --path) {
        const std::string folder = path == 1 ? Sys.AutoMergePath1_s : Sys.AutoMergePath2_s;
        Sys.DownloadNamePCpath_s = folder;
        Batch.DownloadFilename_s = folder;
        Sys.WildCardMask_s = path == 1 ? TimerForm.SearchPattern1 : TimerForm.SearchPattern2;
        Sys.MultipleSoundingsOption_s = "Last";
        DownloadTimerData();
        // Without this clearing, a sounding loaded earlier, such as path 2's during path 1's pass,
        // would be saved under this path's name.
        if (Paths.DataFileName.empty()) {
            ++empties;
            Snd.VELTNAME.clear();
            Snd.VELTINFO.clear();
            ClearData();
        }
        SaveRAW(Paths.DriveUser + (path == 1 ? kAutoMergeFile1 : kAutoMergeFile2), Snd.OzoneFlag,
                Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag);
        title[path] = Snd.VELTNAME + " // " + Snd.VELTINFO;
        LogCheck("DownloadTimerForm:AutoMergeCode:" + std::to_string(path) + "  " + title[path]);
    }
    // 3.
    Batch.MergeLoadTF = 0;
    Modes.TimerMode = 0;
    // Restored before the composite pass, which therefore runs with the user's own choice and not
    // "Last".
    Sys.MultipleSoundingsOption_s = keptMultiple;
    // 4.
    if (empties == 2) {
        Snd.VELTNAME.clear();
        Graph("");
        if (Draw.DrawSurface) {
            Fontz(Fonts.FontArial8Bold);
            Prints(2500, 1900, "No data available", Draw.ForeColorNum);
        }
        LogCheck("DownloadTimerForm:AutoMergeCode:No data available");
    } else {
        // 5.
        if (!Sys.AutoMergeOption) {
            ReadWork(kAutoMergeFile2);
            // Must come between the two reads, because the second one replaces path 2's winds in
            // Snd.
            const Winds w = TakeWinds();
            ReadWork(kAutoMergeFile1);
            PutWinds(w);
            VeltCalc(0);
        }
        // 6.
        std::string outFolder;
        Net.F_s.clear();
        if (Sys.AutoMergeEncodeMode_s == "CSV") {
            // Kept because the path titles may take the place of the user's information lines
            // during the export.
            const std::string line1 = Sys.CSVInfoLine1_s, line2 = Sys.CSVInfoLine2_s;
            if (Sys.CSVInsertPaths) {
                Sys.CSVInfoLine1_s = title[1];
                Sys.CSVInfoLine2_s = title[2];
            }
            Snd.VELTINFO = "Composite Sounding";
            ExportAndEncodeCSV();
            Sys.CSVInfoLine1_s = line1;
            Sys.CSVInfoLine2_s = line2;
            Net.F_s = Export.LastCsvPath;
            outFolder = Sys.CSVEncodeFolder;
        } else if (Sys.AutoMergeEncodeMode_s == "WMO") {
            ExportAndEncodeWMO();
            Net.F_s = WmoExport.LastPath;
            outFolder = Sys.WMOEncodeFolder;
        } else if (Sys.AutoMergeEncodeMode_s == "GSD") {
            Modes.TimerMode = -1;
            Words.MSG.clear();
            ExportAndEncodeGSD();
            Modes.TimerMode = 0;
            // MSG was emptied before the export, so text here is taken as the name of the file
            // written.
            if (!Words.MSG.empty()) Net.F_s = WithSlash(Sys.GSDEncodeFolder) + Words.MSG;
            outFolder = Sys.GSDEncodeFolder;
        }
        if (Sys.FTPSavedFile1 && !Net.F_s.empty()) UploadBatchFile("BTdata2", Net.F_s);
        // 7. The composite through the batch processor: the newest file of the output folder.
        outFolder = WithSlash(outFolder);
        Sys.WildCardMask_s = "*.*";
        Sys.DownloadNamePCpath_s = outFolder;
        Modes.TimerMode = -1;
        Batch.CompositeRunTF = -1;
        DownloadTimerData();
        Modes.TimerMode = 0;
        Batch.CompositeRunTF = 0;
        Paths.DriveD = outFolder;
        CursorSetup();
        if (BatchWindows.MousePointer) BatchWindows.MousePointer(0);
    }
    // Reached from both branches, as the searches change folder and mask even when no data is
    // found.
    Sys.DownloadNamePCpath_s = keptPath;
    Sys.WildCardMask_s = keptMask;
    // 8.
    if (Sys.DownloadDisplay_s == "None") Snd.VELTNAME.clear();
    Batch.AutoMergeRunTF = 0;
}

}  // namespace velt
