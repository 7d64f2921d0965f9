#pragma once
// The merge utility's own wiring of the hooks that lower layers own: the error reporter, the
// settings files, the load road with every decoder, the analysis and the diagram layers its
// shared code draws. The main program's windows are not part of it.

namespace velt {

void InstallCorvelHooks();

}  // namespace velt
