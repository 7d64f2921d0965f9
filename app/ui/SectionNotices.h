#pragma once
// The short notices of the section analyses ("No ... data found.") in the program's
// self-closing message window. A run nobody attends keeps the text in the quiet-mode store
// and the diagnostic log instead, so that no window waits for a user who is not there.

#include <functional>

namespace velt {

// unattended: whether the run is one nobody attends (empty: always attended).
void InstallSectionNotices(std::function<bool()> unattended);

}  // namespace velt
