#pragma once
// The section window's dataset commands: open a dataset, save the open one to a new file, its
// properties, and editing it in the create dialog. The window installs what only it can do
// (show its modal windows, show the open section again) in XWindowLinks and calls these from
// its menu.

#include <functional>
#include <string>

namespace velt {

struct SectionWindowLinks {
    std::function<void()> ShowCreateDialog;  // CrossSectionX, modal
    std::function<void()> ShowProperties;    // FileXInfo, modal
    std::function<void()> Redraw;            // the window shows the open section again
};
inline SectionWindowLinks XWindowLinks;

// Opens DataSet_s in DriveX (CrossSection.Initialize); a refused dataset leaves no section
// open (DataSet_s empty, iSetX 0).
void OpenSection();
// "&Open an Existing Cross-Section": the open dialog, then the chosen dataset opened.
void OpenSectionCommand();
// "Save to New File": the open section written from memory to a file of another name, which
// becomes the open dataset.
void SaveToNewFileCommand();
// "Proper&ties...": the dataset read again with every segment kept, its properties shown.
void PropertiesCommand();
// "&Cross-Section DataSet File": the open dataset edited in the create dialog, then opened
// again (the saved one when the dialog saved).
void EditDatasetCommand();

// What the window shows of the open section until the section is drawn: its name, kind, size
// and the axis position of every sounding.
std::string SectionSummaryText();

}  // namespace velt
