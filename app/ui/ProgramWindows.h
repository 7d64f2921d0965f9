#pragma once
// The program's windows behind the hooks of their openers, as `velt` sets them up before the
// start-up runs: every window registered with the form registry, every opener's hook filled.

#include <functional>

namespace velt {

// headless: no one sees the windows (no display, or the offscreen platform), so the windows
// that only a person could answer are not installed and their questions go to the prompts.
// unattended: whether the run is one nobody attends (a batch command, the timer, ...), asked
// by the windows whose messages close by themselves in such a run.
void InstallProgramWindows(bool headless, const std::function<bool()>& unattended);

}  // namespace velt
