#include "mainwindow/MergeCommands.h"

#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/OutsidePrograms.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/VbDate.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawText.h"
#include "diagram/Graph.h"
#include "mainwindow/DiagramZoom.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/WindowSwitch.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

void Call(const std::function<void()>& f) {
    if (f) f();
}

// The list the supplemental editor leaves: the number of files, then each file's name and
// information line; each printed on the diagram, 100 units apart.
void PrintMergedFiles() {
    const std::string path = vb::ResolvePath(Paths.DriveUser + kMergedFilesList);
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(path);
        const long count = in.readLong();
        for (long i = 1; i <= count; ++i) {
            const std::string name = in.readString();
            const std::string info = in.readString();
            Prints(Layout.DiagLeft + 50, Layout.DiagTop + 100 * i - 50, name + " / " + info, Draw.ForeColorNum);
        }
    } catch (const vb::RuntimeError&) {
        // A list that is missing or short prints what it holds.
    }
}

}  // namespace

void mnuMergeOne_Click() {
    MainWindowState& w = MainWin;
    WHATSUB("mnuMergeOne");
    LogCheck("Sounding:mnuMerge:100");
    const long keptCount = Index.NumVelts;
    const bool altered = w.SoundingAltered != 0;
    if (w.SoundingAltered) {
        SaveAlteredSounding();
        if (Words.MSG == "Cancel") return;
    }
    std::string interactive = kInteractiveFile;
    if (!Snd.VELTNAME.empty()) SaveRAWquick(interactive);
    const ShownSounding shown;
    Call(MergeWindows.GetCrossSectionSys);
    Modes.MergeMode = -1;
    Words.MSG.clear();
    Words.DataSet_s.clear();
    if (MergeWindows.CrossSectionX)
        MergeWindows.CrossSectionX();
    else
        NotInThisVersion("The cross-section dataset builder");
    if (Words.MSG != "PlotNewX") {
        Draw.DrawSurface = Draw.MainWindowSurface;
        Modes.MergeMode = 0;
        Index.NumVelts = keptCount;
        if (Snd.VELTNAME.empty() || Index.NumVelts < 1) {
            Snd.VELTNAME.clear();
            RefreshCommand();
        } else if (altered || !shown.GiveBack(true)) {
            // A sounding of a listed file comes back from the file itself, level for level: the
            // snapshot keeps seven digits of each value and the start of the information line.
            RestoreCommand();
        }
        return;
    }
    Modes.MergeMode = 0;
    Call(MergeWindows.SaveCrossSectionSys);
    Draw.DrawSurface = Draw.MainWindowSurface;
    Snd.VELTNAME = kMergedSoundingName;
    const vb::Date now = vb::Now();
    Snd.VELTINFO = "Created: " + vb::FormatDate(now, "yyyy-mm-dd") + " " + vb::FormatDate(now, "hh:nn:ss");
    // The diagram's own title names the composite, not the sounding shown before the merge.
    w.OverlayTitle = Snd.VELTNAME + " / " + RemoveBlankExtras_s(Snd.VELTINFO);
    Index.NumVelts = 1;
    FileCmd.ReplotNeeded = 0;
    std::string retrieve = "Retrieve.dat";
    SaveRAWquick(retrieve);
    w.SoundingAltered = -1;
    LoadOld();
    // Restore comes back to the merged sounding, not to the one shown before the merge.
    SaveRAWquick(interactive);
    VeltCalc(0);
    Grapher(false);
    ZoomBaseliner();
    Modes.MergeMode = -1;
    Words.MSG.clear();
    if (ToolWindows.Supplemental)
        ToolWindows.Supplemental();
    else
        NotInThisVersion("The supplemental-data editor");
    FileCmd.ReplotNeeded = 0;  // the merged sounding is analysed already
    if (Words.MSG == "printlist") PrintMergedFiles();
    Words.MSG.clear();
    w.NewSoundingUnsaved = -1;
    SoundingTitle();
    Modes.MergeMode = 0;
}

void mnuMergeMany_Click() {
    WHATSUB("mnuMergeMany");
    StartCompanionProgram("Corvel", "");
    // The merge utility works on its own; this program ends whether it started or not.
    if (MainView.RunCommand) MainView.RunCommand("mnuExit");
}

void mnuMergeOzone_Click() {
    WHATSUB("mnuMergeOzone");
    const std::string kept = Snd.VELTNAME;
    if (!MergeWindows.VaisalaOzoneMerge) {
        NotInThisVersion(MainView.Menus.at("mnuMergeOzone").caption);
        return;
    }
    MergeWindows.VaisalaOzoneMerge();
    if (!Snd.VELTNAME.empty()) {
        VeltCalc(0);
        Graph("");
        ReplayAnalyses();
    } else {
        SetMainWindowPointer(0);
        Snd.VELTNAME = kept;
    }
}

void InstallMergeCommands() {
    MainMenuCommands["mnuMergeOne"] = mnuMergeOne_Click;
    MainMenuCommands["mnuMergeMany"] = mnuMergeMany_Click;
    MainMenuCommands["mnuMergeOzone"] = mnuMergeOzone_Click;
}

}  // namespace velt
