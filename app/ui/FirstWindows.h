#pragma once
// The first working windows' wiring that the start needs beyond their own registration: the
// lidar scan, Soundingram and mountain-wave windows behind their openers, the time-section
// batch's export, the end of the program and the closing of every other window.

#include <string>

#include "platform/Forms.h"

namespace velt {

// The lidar scan window: registered as the first window of the lidar display and put behind
// the main window's Doppler command.
void InstallLidarScanWindow();

// The Soundingram window: registered, its Batch & Timer item, and the batch processor's calls
// of it (after the batch windows are installed).
void InstallSoundingramWindow();
// The Soundingram batch run's fetches and upload, the Batch & Timer window's batch analysis
// options of the Soundingram and the main window's batch save folder and type.
void InstallSoundingramBatch();
// The mountain-wave window behind the main window's Mountain Wave command and the print dialog.
void InstallMountainWaveWindow();
// The data export step of a time-section batch: the export window loaded hidden on the
// time-height batch's export configuration, with the batch image settings' choices.
void InstallSectionBatchExport();

// The main window's close road ends the program once it has saved everything (its Exit, its
// close box), whichever window opened first: the event loop is left when the window is gone.
void InstallProgramEnd();
// The first window handing over to another top-level window leaves the run going; going
// without one ends the program (MainView.EndProgram).
void EndWhenLeftWithoutWindow(platform::Form& first);

// Closes every open window but the two named (either may be empty) and the Batch & Timer
// window; OtherMSG says "unloader" while each closes.
void UnloadAllForms(const std::string& keep1, const std::string& keep2);

}  // namespace velt
