#pragma once
// The Displays commands that decide what the diagram area of the main window shows: the plain
// sounding diagram, the weather displays built on it (Severe, Winter, Fire/AQ, Tropical), the
// Sounding Scanner, the Sounding Sequencer, and the menu-bar item STOP LOOP that ends a running
// loop or scan. Each is a public command other parts run by name (the press cascade, the keys,
// the timer processor, the exports).

#include <cstdint>
#include <string>

namespace velt {

// The window's words of the display switches. Flags hold -1/0.
struct DisplayModeState {
    int16_t ScaleChanged = 0;  // a display forced the stretch to 1: the next switch measures again
    int16_t PlotHodoKept = 0;  // the diagram's hodograph inset as it was when the sequencer started
};
inline DisplayModeState DisplayModes;

// After a display forced the stretch to 1 (ScaleChanged): the screen is measured again, which
// gives the stretch and its saved copy back, and the word is cleared.
void MeasureScreenAgain();

// The words of one weather display (Severe, Winter, Fire, Tropical) that its command sets
// before drawing: the weather layout of the diagram, the sounding view, the mode words. The
// start into such a display sets the same, so that it draws as the command does.
void SetWeatherDisplayWords(const std::string& word);

void mnuSounding_Click();
void mnuSevereWx_Click();
void mnuWinter_Click();
void mnuTropical_Click();
void mnuFire_Click();
void mnuScanner_Click();
// The scanner's screen drawn again whole after the window changed its size: the underlay at the
// new size and the current sounding over it. Esc during the plotting pass, or a scan file that
// cannot be read, ends the scanner as at its start.
void ScannerResized();
void mnuSequencer_Click();
void mnuStopLoop_Click();

// Puts the commands into MainMenuCommands.
void InstallDisplayModes();

}  // namespace velt
