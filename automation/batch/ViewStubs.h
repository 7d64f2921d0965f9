#pragma once
// The Custom View and the Soundingram as the batch processor meets them until those windows
// are part of the program: each request is recorded, in order, and nothing is drawn, printed
// or saved (F$ stays empty after a save).

#include <string>
#include <vector>

namespace velt {

struct ViewStubState {
    std::vector<std::string> calls;  // "Fusion.mnuOpen_Click", "Soundingram.Show", ...
    bool customViewLoaded = false;
};
inline ViewStubState ViewStubs;

// Fills the Custom View and Soundingram members of BatchWindows with the recorders.
void InstallViewStubs();

}  // namespace velt
