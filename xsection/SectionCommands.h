#pragma once
// The properties of the open section dataset as the composite map's menu shows them, and what
// the section window shows of the section before it is drawn. The window installs what only it
// can do (show its modal windows, show the open section again) in XWindowLinks; its own menu
// runs the dataset commands of SectionWindowFlow.

#include <functional>
#include <string>

namespace velt {

struct SectionWindowLinks {
    std::function<void()> ShowCreateDialog;  // CrossSectionX, modal
    std::function<void()> ShowProperties;    // FileXInfo, modal
    std::function<void()> Redraw;            // the window shows the open section again
};
inline SectionWindowLinks XWindowLinks;

// "Proper&ties...": the dataset read again with every segment kept, its properties shown.
void PropertiesCommand();

// What the window shows of the open section until the section is drawn: its name, kind, size
// and the axis position of every sounding.
std::string SectionSummaryText();

}  // namespace velt
