#pragma once
// What the main window puts out of itself: its picture for image files and the clipboard, and
// its printouts. InstallWindowOutput hands these to the File commands (mainwindow/FileCommands.h)
// when the window is made; RemoveWindowOutput takes them back when it goes.

#include <string>

namespace velt {

class SoundingWindow;

// "Print to file": while not empty, printouts are written to this PDF file instead of going to
// the printer chosen in the print dialog.
inline std::string PrintToFile;

void InstallWindowOutput(SoundingWindow& window);
void RemoveWindowOutput();

}  // namespace velt
