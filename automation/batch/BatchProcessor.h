#pragma once
// The batch processor: every unattended run ends here with its input in DataFileName (or, for
// an "All" folder search, in DownloadFiles.txt). For each input file it opens the file through
// the main window's File > Open road, chooses the soundings (first, last, all, or the one of a
// WMO station), and for each selects the display, prints, saves the diagram image, checks the
// alerts and mails, writes the encoded data files and renders the Custom View, uploading each
// result by FTP; once per file it writes the data export; at the end it restores the display,
// ends one-time runs, beeps and says "Batch Completed ... ".
//
// Until the soundings' outputs begin a run-time error leaves the processor to its caller; from
// the display selection on a failing step is skipped and the next one runs.

#include <string>
#include <vector>

namespace velt {

inline constexpr const char* kBatchCompleted = "Batch Completed ... ";

void DownloadTimerProcessor();

// The displays a run shows each sounding in (DownloadDisplay_s besides "None"): the main
// window's, the Soundingram and the Custom View.
const std::vector<std::string>& TimerDisplays();

// The progress notice of the batch prints on the current window (SSPanel3), 700 units right of
// and 1100 below the diagram frame's corner.
void InfoPanel(const std::string& text);

}  // namespace velt
