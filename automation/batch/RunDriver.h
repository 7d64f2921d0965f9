#pragma once
// The start of one unattended run once timer mode is on: in start mode "Timer" the schedule is
// set up and the minute timer armed; in "Now" the input runs at once by its kind. After a run
// from a batch command line the settings snapshot Batch.txt is read back and the system
// settings are saved, so that the batch keywords do not outlive the run.

#include <functional>

namespace velt {

void DownloadProcessor();

// Enters timer mode and starts the run driver: the start time from the clock when the settings
// ask for it, the location text of the input kind, TimerMode on for the driver's call. (The
// Batch & Timer window's caption and minimising are the window's.)
void StartUpCode();

// Opens the Batch & Timer window (the main window's timer item and the Custom View's batch
// items): the image numbering starts again, the window is shown.
void BatchModeCheck();

}  // namespace velt
