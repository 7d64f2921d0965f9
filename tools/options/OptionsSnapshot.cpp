/*
 * Copies the global option records into one value and later writes them back while a few edited
 * fields are carried across the write. Pgm, PathSys, Paths and Screen are the shared state, so the
 * copy has to be taken before the edits it is meant to undo. StartDisplayWords works apart from
 * the copy: it compares the present start display with two words its caller kept from the opening,
 * then rewrites the auto-load words in Sys.
 */
#include "tools/options/OptionsSnapshot.h"

#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"

namespace velt {

OptionsSnapshot SnapshotOptions() {
    OptionsSnapshot s{Pgm, PathSys, Paths.CFGnum_s, Screen.FontRatio};
    s.pgm.ShearSRLayerDeg = vb::CInt(s.pgm.ShearSRLayerDeg);
    s.pgm.ShearSRLayerPct = vb::CInt(s.pgm.ShearSRLayerPct);
    s.pgm.CAPETempBase = vb::CInt(s.pgm.CAPETempBase);
    s.pgm.IcingRH = vb::CInt(s.pgm.IcingRH);
    return s;
}

void RestoreOptions(const OptionsSnapshot& s) {
    // Taken before Pgm is overwritten; read after that assignment, these fields would already hold
    // the snapshot's values.
    const ProgramPreferences now = Pgm;
    const std::string manualWorking = PathSys.DriveUserManual;
    Pgm = s.pgm;
    Pgm.RHmethod = now.RHmethod;
    Pgm.SRTopTrad = now.SRTopTrad;
    Pgm.SRBotTrad = now.SRBotTrad;
    Pgm.SRTopBunkers = now.SRTopBunkers;
    Pgm.SRBotBunkers = now.SRBotBunkers;
    Pgm.CAPEdepth = now.CAPEdepth;
    Pgm.BestParcelMethod = now.BestParcelMethod;
    Pgm.MountainTurbulence = now.MountainTurbulence;
    Pgm.SST = now.SST;
    Pgm.SSTunits_s = now.SSTunits_s;
    Pgm.FontAdjustRatio = now.FontAdjustRatio;
    PathSys = s.path;
    PathSys.DriveUserManual = manualWorking;
    Paths.CFGnum_s = s.CFGnum_s;
    Screen.FontRatio = s.FontRatio;
}

// The start-up auto-load words after a change of the start display (or on leaving the lidar
// scans as start display).
void StartDisplayWords(const std::string& startDisplayAtOpen, const std::string& autoTypeAtOpen) {
    SystemConfig& s = Sys;
    const std::string& d = Pgm.DefaultDiagram_s;
    // Fusion counts as changed even when it was the start display at opening, so its auto-load
    // list is emptied at every call.
    const bool changed = d != startDisplayAtOpen || d == "Fusion";
    const bool dopplerLeft = autoTypeAtOpen == "VADRHI" && s.AutoType != "VADRHI";
    if (!changed && !dopplerLeft) return;
    auto begins = [&](const char* head) { return s.AutoType.rfind(head, 0) == 0; };
    if (d == "XSection") {
        if (!begins("XS")) {
            s.Autoload.clear();
            s.AutoDrive = Paths.DriveX;
            s.AutoType = "XSection";
        }
    } else if (d == "VADRHI") {
        // The lidar scans keep the words they have.
    } else if (d == "Soundingram") {
        s.Autoload.clear();
        s.AutoDrive = Paths.DriveD;
        s.AutoType = "Soundingram";
    } else if (d == "Fusion") {
        s.Autoload.clear();
        s.AutoType = "Fusion";
    } else if (dopplerLeft) {
        // Reached with a display such as Main: AutoType has already moved off VADRHI, so the list
        // goes and the drive and type stay.
        s.Autoload.clear();
    } else if (!begins("So")) {
        s.Autoload.clear();
        s.AutoDrive = Paths.DriveD;
        s.AutoType = "Sounding";
    }
}

}  // namespace velt
