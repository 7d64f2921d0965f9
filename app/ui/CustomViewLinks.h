#pragma once
// The Custom View behind the hooks of the windows that reach it: the first window "Fusion",
// the analyses toolbar's redraw of a sounding panel, the section window's Custom View command
// and the batch processor's Custom View entries; and the program's exit clean-up and end for
// its close.

namespace velt {

// Call after RegisterBatchWindows.
void InstallCustomView();

}  // namespace velt
