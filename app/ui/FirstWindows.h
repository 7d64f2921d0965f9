#pragma once
// The first working windows the start can open: the main sounding window, the Soundingram,
// the cross-section, the Custom View and the lidar-scan windows. Until each window is built
// it is a named top-level window that says so: it opens, takes over from the start window,
// and cleans up the work files when it closes, as the real one will.

#include <string>

#include "platform/Forms.h"

namespace velt {

class FirstWindowPlaceholder : public platform::Form {
    Q_OBJECT
public:
    // name: the window's name; what: what the window is, for its caption and text.
    FirstWindowPlaceholder(const std::string& name, const std::string& what);

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    std::string what_;
};

// Registers the first windows with the form registry (a window registered already under a
// name keeps its registration only if registered later; call this first).
void RegisterFirstWindows();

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

// Closes every open window but the two named (either may be empty) and the Batch & Timer
// window; OtherMSG says "unloader" while each closes.
void UnloadAllForms(const std::string& keep1, const std::string& keep2);

}  // namespace velt
