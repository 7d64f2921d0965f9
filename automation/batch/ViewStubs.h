#pragma once
// The Custom View as the batch processor meets it where the window is not there: a run of the
// batch road without the program's windows (its own tests, the bench). Each request is
// recorded, in order, and nothing is drawn or saved (F$ stays empty after a save). The program
// itself serves these requests with the Custom View window, whose entries stand whatever the
// order of the installs: the recorders only fill entries that nothing has filled.

#include <string>
#include <vector>

namespace velt {

struct ViewStubState {
    std::vector<std::string> calls;  // "Fusion.mnuOpen_Click", "Fusion.Titles", ...
    bool customViewLoaded = false;
};
inline ViewStubState ViewStubs;

// Fills the Custom View members of BatchWindows that are still empty with the recorders.
void InstallViewStubs();

}  // namespace velt
