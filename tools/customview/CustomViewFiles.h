#pragma once
// The Custom View's two files that belong to no single layout: the clock options of the Time
// Display panels ("VELT" + CFGnum$ + ".DTG": the marker, the version code and twenty items,
// one a line) and the view list ("VELT" + CFGnum$ + ".FUV": the marker, the version code, the
// default and the current view on one line, twenty view descriptions); and the ToolG.dat line
// that tells the soundingram toolbar what the render holds.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// One clock option: a bare number or a quoted text (the hours offset "+5" stays a text).
struct ClockItem {
    bool isText = false;
    double number = -999;
    std::string text;
    bool operator==(const ClockItem&) const = default;
};

struct CustomViews {
    vb::Array<ClockItem> TimeDisplay{20};  // items 1..20
    int16_t DefaultView = 0;
    int16_t CurrentView = 0;
    vb::Array<std::string> ViewDescriptions{19};  // items 0..19
};
inline CustomViews Views;

std::string ClockOptionsFile();
std::string ViewListFile();

// Reads the clock options; a missing or short file gives 1, 1, 0, "0", "UTC" for items 1 to 5
// and -999 for the dialog place (items read before the failure stay), written at once.
void GetDTG();
void SaveDTG();
// Reads the view list and starts with the default view (ViewTag "CV" + the view); a missing
// or unreadable file gives view 0 described "Default", written at once.
void GetViewers();
void SaveViewers();
// The view suffix of the per-panel files: "CV" + CurrentView.
std::string ViewTagOf(int16_t view);

// ToolG.dat in the user folder: 1,0,PresLvl,WindLvl,0,0,AllLvl,0 with a sounding loaded,
// eight zeros without.
void WriteToolG(bool loaded, long presLvl, long windLvl, long allLvl);

}  // namespace velt
