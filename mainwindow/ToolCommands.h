#pragma once
// The commands of the main window that open another window of the program or run one of its
// services on the current sounding: the Severe Weather Table, supplemental data, the SNR
// threshold, the shortcut list, Soaring, Mountain Wave, the Doppler lidar display, the coded
// WMO encoder, the printout of the decoded data and the start and stop of Batch & Timer
// processing. Each prepares what the other window expects, opens it and afterwards brings the
// main window back into line.
//
// The windows belong to other parts; each installs itself in ToolWindows, and the program
// installs all of them. In a run without one (a test) its command answers with
// NotInThisVersion and goes on as if the user had closed it without a change.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

struct ToolWindowSet {
    std::function<void()> Severe;        // "Severe Weather Parameter Configuration Table", modal
    std::function<void()> Shortcuts;     // " Mouse & Keyboard Shortcuts", modal (MSG "Sounding")
    std::function<void()> ToolSNR;       // "SNR Display Threshold", modal
    std::function<void()> Soaring;       // " Soaring . . . ", modal; reads ToolCmd.test1
    std::function<void()> Supplemental;  // " Supplemental Sounding Data", modal
    std::function<void()> BatchModeCheck;      // opens "  Batch & Timer Processing Options"
    std::function<void()> UnloadTimerForm;     // closes that window
    std::function<void()> VADRHI;        // the lidar scan window, modeless
    std::function<void()> MountainWave;  // modeless; unloaded first when loaded
    std::function<void()> WMOformatter;  // " WMO Encoder", modal
    std::function<void()> PrintNoteRaw;  // the raw data editor loaded, its print command, unloaded
    std::function<void()> ScannerScreenRefresh;  // the Sounding Scanner redrawn
    std::function<void()> EraseBoxes;    // the side panels of the diagram removed
    std::function<void()> SigLevels;     // the significant levels labelled on the diagram
};
inline ToolWindowSet ToolWindows;

struct ToolCommandState {
    int16_t WindowMaximised = 0;  // the commands that take over the diagram maximised the window
    // The sounding count of the open file, handed to the Soaring window (which sees NumVelts 1).
    long test1 = 0;
};
inline ToolCommandState ToolCmd;

void mnuSevere_Click();
void mnuShortcut_Click();
void mnuSNR_Click();
void mnuSoaring_Click();
void mnuSupplemental_Click();
void mnuTimer_Click();
void mnuTimerOff_Click();
void mnuVAD_Click();
void mnuWave_Click();
void mnuWMO_Click();
void PrintDeCodedData_Click();

// Puts these commands into MainMenuCommands (a command another part installed stays).
void InstallToolCommands();

}  // namespace velt
