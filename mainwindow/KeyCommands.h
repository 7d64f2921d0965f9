#pragma once
// The main window's keys and plain clicks: stepping through the files of the data folder with
// the arrows, the keyboard wind edit, Esc and Enter, "d", "D" and "W" for the diagram options,
// the hodograph data table's keys, and the click on the icing legend with its threshold
// questions. Key codes and key characters are the keyboard's (37-40 the arrows, 27 Esc).

#include <functional>

namespace velt {

// What only the window can do for the keys; installed by the window.
struct KeyWindowHooks {
    std::function<bool()> Minimised;
    std::function<void()> DiagramOptions;  // the Sounding Diagram Options window
};
inline KeyWindowHooks KeyWindow;

void SoundingKeyDown(int& keyCode, int shift);
void SoundingKeyPress(int& keyAscii);
void SoundingKeyUp(int keyCode, int shift);
// The click of the window: the icing legend's regions, the hodograph's storm-motion reset.
void SoundingClick();
// The double click in the left margin of a file of several soundings: the Scanner or the
// Sequencer over their regions.
void SoundingDblClick();
// Special Option: the test value asked for, 0 to 6 (an empty answer gives 0).
void SpecialOptionCommand();

}  // namespace velt
