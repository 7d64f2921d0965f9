#pragma once
// The title of the configuration in use, written at the lower left of a display.

#include <string>

namespace velt {

// Writes "VELT Config #n: title" (and " (note) " when note is not empty) on the drawing
// target when the title is shown (ShowConfigTitle), on the printer only when it is printed too
// (PrintConfigTitle): in Arial 3 at y 4690, or in a Custom View panel in Arial 4 with the fonts
// rebuilt at a font ratio of 1, 1500 twips above the bottom of the screen. The font ratio is
// the caller's again afterwards.
void PrintConfig(const std::string& note);

}  // namespace velt
