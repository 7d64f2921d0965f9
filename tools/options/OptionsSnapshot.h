#pragma once
// The copy of the program options that Cancel of the Program Options window puts back. It
// holds the program preferences, the configuration words of the path file and the number of
// the configuration in use. A few settings that the tabs change are not put back: they keep
// their edited values after Cancel (see RestoreOptions).

#include <string>

#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"

namespace velt {

struct OptionsSnapshot {
    ProgramPreferences pgm;
    PathFileSettings path;
    std::string CFGnum_s;
    float FontRatio = 1;  // the font ratio in force
};

// Takes the copy. The shear layer (degrees and percent), the CAPE temperature base and the
// icing humidity are kept as whole numbers (halves to the even number), so Cancel returns
// them rounded.
OptionsSnapshot SnapshotOptions();

// Puts the copy back, except the settings that stay as edited: the humidity method, the four
// steering-layer bounds, the CAPE depth in km, the most-unstable parcel method, the turbulence
// from the local mountain, the sea-surface temperature and its unit, the user's font ratio and
// the manual working folder.
void RestoreOptions(const OptionsSnapshot& s);

// The start-up auto-load words (Sys.Autoload, AutoDrive, AutoType) after OK, when the start
// display differs from the one at opening, is the Custom View, or the lidar scans were the
// start-up type and are no longer.
void StartDisplayWords(const std::string& startDisplayAtOpen, const std::string& autoTypeAtOpen);

}  // namespace velt
