#pragma once
// The section window's input hooks installed on its widgets: the pressure box beside the
// rubber band, the entry box of the x-axis title with its help label, the window's pointer,
// the menus the entry disables, and the commands the keys and buttons reach.

namespace velt {

class CrossSectionForm;

void InstallSectionInput(CrossSectionForm& form);
void RemoveSectionInput();

}  // namespace velt
