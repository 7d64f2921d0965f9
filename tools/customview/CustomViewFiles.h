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

// The meteogram options of one Meteogram panel ("VELT" + panel tag + view tag + ".MGM" in the
// configuration folder): the dialog's place, the x-axis labels and the trend projection. The
// scale mode and the grid lines are the section meteogram's own (XMeteo).
struct MeteogramOptions {
    int32_t MeteoDialogTop = 2000, MeteoDialogLeft = 2000;
    bool DataLines = true;
    int16_t LabelOption = 0;  // 0 none, 1 file name, 2 WMO number, 3 ICAO identifier
    bool DTGLabelMode = true, DTGInfoLabels = false;
    std::string DTGFormat = "YYYY-MM-DD HH:NN:SS";
    bool ProjectionOn = false;
    int16_t ProjectionHours = 2;
    bool ProjectionByHours = true;
    int16_t ProjectionPercent = 20;
    int16_t ProjectionDegree = 1;  // 1 linear, 2 parabolic, 3 polynomial
    bool ProjectionDamping = true;
    int16_t LookbackMinutes = 15;
    bool operator==(const MeteogramOptions&) const = default;
};
inline MeteogramOptions MeteoOptions;

std::string MeteogramOptionsFile(const std::string& panelTag);
// Reads the panel's options (lines 9 to 11 are never read); an empty scale mode reads as
// "Stack". A file that cannot be read gives the defaults, written at once.
void GetMGM(const std::string& panelTag);
void SaveMGM(const std::string& panelTag);

// The geometry of a section panel as it was drawn ("Fusion_" + panel tag + view tag + ".FUZ" in
// the configuration folder, one line): the plot's left edge and width, its top and bottom, and
// the section's bottom and top pressures, so that the sounding marker can be drawn on the panel
// later without drawing it again.
std::string SectionGeometryFile(const std::string& panelTag);
void SaveSectionGeometry(const std::string& panelTag);
// Puts the six values back; a missing file raises "file not found" (53).
void GetSectionGeometry(const std::string& panelTag);

// ToolG.dat in the user folder: 1,0,PresLvl,WindLvl,0,0,AllLvl,0 with a sounding loaded,
// eight zeros without.
void WriteToolG(bool loaded, long presLvl, long windLvl, long allLvl);

}  // namespace velt
