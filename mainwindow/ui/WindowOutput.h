#pragma once
// What the main window puts out of itself: its picture for image files and the clipboard, and
// its printouts. InstallWindowOutput hands these to the File commands (mainwindow/FileCommands.h)
// when the window is made; RemoveWindowOutput takes them back when it goes.

#include <string>

#include "core/PrintHooks.h"

namespace velt {

class SoundingWindow;

void InstallWindowOutput(SoundingWindow& window);
void RemoveWindowOutput();

}  // namespace velt
