#pragma once
// The Custom View as the batch processor meets it until that window is part of the program:
// each request is recorded, in order, and nothing is drawn or saved (F$ stays empty after a
// save). The Soundingram's requests reach its window (installed by the program).

#include <string>
#include <vector>

namespace velt {

struct ViewStubState {
    std::vector<std::string> calls;  // "Fusion.mnuOpen_Click", "Fusion.Titles", ...
    bool customViewLoaded = false;
};
inline ViewStubState ViewStubs;

// Fills the Custom View members of BatchWindows with the recorders.
void InstallViewStubs();

}  // namespace velt
