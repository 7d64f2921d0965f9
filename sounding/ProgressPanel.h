#pragma once
// The progress panel shown over the window that started a load: the file name, the
// sounding's information line, the detected data type and a stage text such as "Unpacking
// datafile . . .". Loaders put the stage text into ProgressText and call StatusUpdate;
// StatusScreen makes the panel visible. Unattended and embedded runs leave it alone.
//
// The panel itself is a window's business: a window that carries one implements
// ProgressListener and is installed in Progress.ProgressForm by the program.

#include <cstdint>
#include <string>

namespace velt {

// What a window with a progress panel (ProcessPanel and its labels) does when told.
// Each call repaints at once, so the texts appear while a load runs without yielding.
class ProgressListener {
public:
    virtual ~ProgressListener() = default;
    // ProcessPanel at its place (top 400 twips) and visible, ProcessLabel2 = the file name,
    // ProcessSSPanel1 and ProcessSSPanel3 visible.
    virtual void ShowPanel(const std::string& fileName) = 0;
    virtual void SetInfoText(const std::string& text) = 0;      // ProcessLabel3
    virtual void SetTypeText(const std::string& text) = 0;      // ProcessSSPanel1
    virtual void SetProgressText(const std::string& text) = 0;  // ProcessSSPanel3
    virtual void RefreshPanel() = 0;                            // ProcessPanel
    // ProcessSSPanel1 spread over the window (top 200, left 200, 10300 by 1300 twips) with
    // the lock-up notice as its caption.
    virtual void ShowLockText(const std::string& text) = 0;
    // ProcessSSPanel1 back in its place inside the panel (top 1080, left 1320, 1355 by 255
    // twips), as it stands before a load.
    virtual void PlaceTypePanel() = 0;
    virtual void HidePanel() = 0;
    // Fore colour of the window, a number of the 16-colour palette (12 light red).
    virtual void SetForeColor(int colorNumber) = 0;
    // The flood of ProcessSSPanel3: with type 1 a bar filled to percent (0 to 100), with 0 none.
    virtual void ShowFlood(int floodType, double percent) = 0;
    // The colour of that bar: an RGB number (red in the low byte).
    virtual void SetFloodColor(long /*rgb*/) {}
    // ProcessLabel6 (line 1) and ProcessLabel7 (line 2): what a long analysis search is doing
    // and how to configure it; empty lines take no room.
    virtual void SetSearchLine(int /*line*/, const std::string& /*text*/) {}
    // Whether ProcessPanel is on the screen.
    virtual bool PanelShown() const { return false; }
};

struct ProgressPanelState {
    std::string ProgressText;  // stage text of the load
    std::string LockText;      // the lock-up notice, shown while MSG is "lock"
    // The window whose panel shows progress: the main sounding window unless a caller swaps
    // another in. Nothing is shown while none is installed.
    ProgressListener* ProgressForm = nullptr;
    ProgressListener* SectionBuilderForm = nullptr;  // the cross-section builder window, while open
    ProgressListener* CustomViewForm = nullptr;      // the Custom View window
    // Work during which the panel stays as it is; each owner sets its flag (-1) while it runs.
    int16_t SectionRereading = 0;      // the cross-section builder re-reads its sources
    int16_t HodoRefreshing = 0;        // the main window refreshes its hodograph
    int16_t MiniSoundingPlotting = 0;  // the section window plots its mini sounding
    int16_t ListingIndexLoading = 0;   // the listings window loads the index
    // -1 while the panel stays hidden (a scan over a multi-sounding file): StatusUpdate then
    // shows nothing. A load outside the scan clears it.
    int16_t StatusHidden = 0;
};
inline ProgressPanelState Progress;

// Shows the panel of ProgressForm with the data file name.
void StatusScreen();
// Writes the information line, the data type and the stage text into the panel.
void StatusUpdate();
// Puts the type field of ProgressForm's panel back in its place; never fails.
void PlaceProcessPanel();
// Hides the panel of ProgressForm (the error reporter on file errors); never fails.
void HideProcessPanel();
// Sets the fore colour of ProgressForm (the data check marks a failure with 12); never fails.
void SetProgressForeColor(int colorNumber);
// Shows the flood of ProgressForm's ProcessSSPanel3 (type 1: filled to percent; 0: none); never
// fails.
void ShowProgressFlood(int floodType, double percent);

}  // namespace velt
