#pragma once
// The source text editor and the text windows put behind the hooks of the windows that open
// them: the main window's KML writer, New, Open, recent list and auto-load mark, its progress
// panel, the reference file, the section window's processed file, the severe table's old
// listing, the start-up's station-list converter and the report window's e-mail.

#include <functional>

namespace velt {

// `unattended` says whether the run is one that nobody watches.
void InstallTextWindowLinks(std::function<bool()> unattended);

}  // namespace velt
