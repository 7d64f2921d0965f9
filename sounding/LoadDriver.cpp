#include "sounding/LoadDriver.h"

#include <string>
#include <utility>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/StationLookup.h"

namespace velt {

namespace {

// The caller's names, put back when the load leaves no sounding.
struct CallerCopies {
    std::string name, info, fileFormat;
    std::string sourceKind, sourceName, sourceDrive;  // the binary source of the sounding shown
};

bool Is(std::string_view word, std::initializer_list<std::string_view> words) {
    for (auto w : words)
        if (word == w) return true;
    return false;
}

// The next file of the queue (names in the data folder joined by "/"): the part before the
// first "/", all of it when there is none; the rest stays queued. The name keeps its case: it
// is the name the file is opened under.
std::string TakeQueuedFile() {
    const std::size_t slash = Start.LoadQueue.find('/');
    std::string next = Start.LoadQueue.substr(0, slash);
    Start.LoadQueue = slash == std::string::npos ? std::string() : Start.LoadQueue.substr(slash + 1);
    return next;
}

// After a failed load: no sounding, the empty diagram, no name.
void FailurePath(int number, bool runtimeError) {
    Load.MergeFailed = 0;
    if (!Sys.Autoload.empty()) {
        Sys.Autoload.clear();
        number = Modes.MultiFileRun ? progerr::NonStandardFormat : 53;
    }
    if (!Modes.MultiFileRun) {
        // A vanished file is reported by its number; so is an unexpected failure.
        if (runtimeError || !vb::FileExists(vb::ResolvePath(Paths.DriveD + Snd.VELTNAME))) {
            Errors(number);
            Snd.VELTNAME.clear();
        }
    } else if (Modes.TimerMode) {
        Words.ErrorFlag = -1;
    }
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    if (LoadHooks.EmptyDiagram) LoadHooks.EmptyDiagram(false);
    Load.RecalcNeeded = 0;
    Paths.DataFileName.clear();
    if (!Modes.MultiFileRun) Index.NumVelts = 0;
}

// Merges the coded parts just read into levels. False when the load ends without a sounding.
bool CodedFinish() {
    if (!CodedHooks.installed()) {
        RefuseFormat(std::string(form::Coded));
        return false;
    }
    CodedHooks.KnotsCheck();
    if (Snd.LatHem.empty() && Snd.ElevM == 0) {
        const bool moving = Load.ShipFlag == 1 || Load.MobileFlag == 1 || Snd.DropsondeFlag == 1;
        if (!moving && CodedHooks.GetWMO()) {
            Station();
            if (Words.MSG == "error") {
                Paths.DataFileName.clear();
                return false;
            }
        }
        if (Load.ShipFlag == 1) CodedHooks.ShipData();
        if (Load.MobileFlag == 1) CodedHooks.MobilData();
        if (Snd.DropsondeFlag == 1) CodedHooks.DropSondeData();
    }
    Progress.ProgressText = "Merging coded data into data levels . . .";
    StatusUpdate();
    if (Words.LoadType_s != "VELTCROS") Mountain();
    CodedHooks.CheckBlanks();
    CodedHooks.CheckBlanksX();
    CodedHooks.MergeCode();
    if (Load.MergeFailed == -1) {
        FailurePath(progerr::NonStandardFormat, false);
        return false;
    }
    if (Index.NumVelts == 1) {
        Load.c_s = Load.FirstLine_s;
        CodedHooks.Retriever();
    }
    return true;
}

// The information line ends with the decoded date and time.
void FinishInformationLine() {
    if (Paths.DataFileName.empty() || Load.DecodedDTG_s.empty()) return;
    std::string& info = Snd.VELTINFO;
    const std::size_t last = info.find_last_not_of(' ');
    if (last != std::string::npos) {
        info = info.substr(0, std::min(info.size(), last + 2));
        if (vb::InStr(info, "Unknown Station") == 0) {
            info += "  at " + Load.DecodedDTG_s;
            if (vb::Mid(Load.DecodedDTG_s, 3, 1) == "Z") Snd.DTGHour = vb::CInt(vb::Val(vb::Left(Load.DecodedDTG_s, 2)));
        }
    }
    if (Load.FileFormat == form::Coded && Load.CodedDTGOnly == -1) info = Load.DecodedDTG_s;
}

// A builder's load (a section or a composite) ends with the panel down, whatever it found or
// whoever takes the file next: the builder shows its own progress, and nothing it does next
// draws the main window, whose drawing would otherwise take the panel away. The Custom View
// and Soundingram loads keep it, as they do when a plain load finds nothing.
void EndBuilderLoad(bool builder) {
    if (builder && !Modes.CustomViewMode && !Modes.GramLoading) HideProcessPanel();
}

}  // namespace

void VeltLoad() {
    LogCheck("LoadSave:VeltLoad:100  from-F " + Proc.WhatForm);
    LogCheck("LoadSave:VeltLoad:101  from-S " + Proc.WhatSub);
    WHATSUB("VeltLoad");
    CallerCopies caller{Snd.VELTNAME,      Snd.VELTINFO,        Load.FileFormat,
                        Load.SourceKind, Load.SourceFileName, Load.SourceDrive};
    Snd.VELTINFO.clear();
    Snd.DataForm_s.clear();
    Load.DataFormX.clear();
    Load.RawForm_s.clear();
    Load.DecodedDTG_s.clear();
    Snd.MapSounding = 0;
    const std::string incoming = Words.LoadType_s;
    const bool forecast = incoming == "FORECAST";
    const bool multiCross = incoming == "VELTmultiCROS";
    const bool builder = Is(incoming, {"VELTCROS", "VELTmultiCROS"});
    std::string keptDriveD;
    bool finish = true;  // the coded finish and its like run (steps 5 and 6)

    try {
        if (!forecast) {
            Load.c_s.clear();
            if (multiCross) keptDriveD = std::exchange(Paths.DriveD, {});
            if (Is(incoming, {"ORIGINAL", "PLOTLOOP", "MAKE"})) {
                ClearData();
                LoadData();
                // A failed reload has nothing to finish.
                finish = !Paths.DataFileName.empty();
            } else {
                if (!Start.LoadQueue.empty() && incoming != "VELTCROS") {
                    Words.LoadType_s = "BOSS";
                    Snd.VELTNAME = TakeQueuedFile();
                }
                LoadData();
                if (Load.SrefMergePending == -1) {
                    Load.SrefMergePending = 0;
                    Words.LoadType_s = "BOSS";
                    LoadData();
                    Sys.Autoload.clear();
                    Load.SrefMergeOutput = 0;
                }
                if (Words.OtherMSG == "MultiSelect" || Paths.DataFileName.empty()) {
                    finish = false;
                } else {
                    const std::string& f = Snd.DataForm_s;
                    if (f == form::Grib || f == form::NetCdf || f == form::SigmaSpace) {
                        if (multiCross) Paths.DriveD = keptDriveD;
                        EndBuilderLoad(builder);
                        return;  // the grid map, the netCDF window or the lidar reader owns the file
                    }
                    if (incoming == "VELTCROS") Words.LoadType_s = "VELTCROS";
                    if (Load.QuickPlotRun) {
                        if (multiCross) Paths.DriveD = keptDriveD;
                        EndBuilderLoad(builder);
                        return;
                    }
                    if (!Snd.WMO_s.empty() && !Snd.StationID.empty() && Snd.ElevM == 0) Snd.ElevM = 0.01f;
                }
            }
            // The data folder comes back whatever the outcome.
            if (multiCross) Paths.DriveD = keptDriveD;
        }
        if (finish) {
            if (Load.FileFormat == form::Coded) {
                CodedFinish();
            } else if (Words.LoadType_s != "VELTCROS" && Is(Snd.DataForm_s, {"FSL", "WXBRIEF", "IGRA"})) {
                Mountain();
            }
        }
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (...) {
        if (multiCross) Paths.DriveD = keptDriveD;
        FailurePath(PendingErrorNumber(), true);
    }

    Proc.WhatSub = "VeltLoad";
    FinishInformationLine();

    if (builder) {
        Words.LoadType_s = "VELTCROS";
        EndBuilderLoad(builder);
        return;
    }
    if (Modes.GramLoading) {
        if (!Paths.DataFileName.empty()) return;
    }
    if (Paths.DataFileName.empty()) {
        Snd.VELTNAME = caller.name;
        Snd.VELTINFO = caller.info;
        Load.FileFormat = caller.fileFormat;
        Load.SourceKind = caller.sourceKind;
        Load.SourceFileName = caller.sourceName;
        Load.SourceDrive = caller.sourceDrive;
        if (!Modes.CustomViewMode && !Modes.GramLoading) HideProcessPanel();
    }
}

}  // namespace velt
