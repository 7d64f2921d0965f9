#pragma once
// Auto-Update This Cross-Section: the open dataset rebuilt from the present contents of the
// source files it records. A distance section of one coded bulletin takes each station's
// sounding from the bulletin as it is now (a station no longer in it keeps its place as an
// empty sounding); a section of different files re-reads each file; a time section of one
// model file takes the file's leading soundings. The dataset file is rewritten only at the end
// of a successful run, then reloaded and redrawn.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// The confirmation window's name.
inline constexpr const char* kUpdateDialogName = "CrossSectionUpdate";

struct SectionUpdateState {
    int16_t UpdateRunning = 0;   // -1 while the command runs
    int16_t AutoUpdateFlag = 0;  // -1 for the whole run of the command
    long NewCount = 0;           // soundings renewed by the distance and different-files updates
    // UpdatePanel with its caption Label1(0) and the progress SSPanel1 (0..100); twips.
    bool PanelVisible = false;
    int PanelLeft = 0, PanelTop = 0;
    std::string PanelCaption;
    int Progress = 0;
    long BarColor = 0xFF0000;  // the bar's RGB number (red in the low byte): blue, red while a search runs
};
inline SectionUpdateState XUpdate;

// The window's side: the confirmation shown modally (leaves MSG "Update", "Cancel" or empty
// and OtherMSG "NoShow" after any click of its box) and the repaint of UpdatePanel.
struct SectionUpdateLinks {
    std::function<void()> CrossSectionUpdate;
    std::function<void()> RepaintPanel;
};
inline SectionUpdateLinks XUpdateLinks;

// The File menu command (Ctrl+A).
void mnuUpdateSection_Click();
// The three updates, by the section's base and sources.
void UpdateDistance();
void UpdateDataset();
void UpdateIime();

// The information line of a sounding that could not be read: cut before the first "at"
// (case-sensitive), the whole line when it has none.
std::string PlaceholderInfo(const std::string& info);

}  // namespace velt
