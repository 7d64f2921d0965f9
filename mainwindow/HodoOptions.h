#pragma once
// What the Hodograph Options dialog does besides showing its controls: the state its openers
// and the Custom View read, the rules of its entries (the millibar spin ladder, the checks and
// corrections of its text boxes, the manual storm-motion entry), the captions it composes from
// the settings, the undo snapshot, and the flows behind Apply, Undo and Save as Default with
// the redraw they ask for. The window itself (mainwindow/ui/HodogramDialog) only shows and
// writes controls; every setting lives where its settings file keeps it.

#include <cstdint>
#include <optional>
#include <string>

namespace velt {

struct HodoOptionsState {
    int16_t ViewPanelMode = 0;  // the dialog edits one Custom View panel's settings
    std::string ViewPanelName;  // that panel
    int16_t ApplyPressed = 0;   // Apply was pressed for the panel
    int16_t StormChanged = 0;   // a storm-motion choice changed: the panel's sounding is analysed again
    int16_t FrontDrawn = 0;     // the redraw of Apply ran the frontal highlight
};
inline HodoOptionsState HodoOptions;

// The upper millibar limit's spin button: up 1 -> 5 -> 10 -> 50, then +50 to 850 at most;
// down 50 -> 10 -> 5 -> 1, else -50, 1 at least.
float MBlimitStepUp(float mb);
float MBlimitStepDown(float mb);

// The check a frontal text box (Text2 to Text6) makes before the focus may leave it: the range
// first ("Data range error"), then every character ("Data error"). Empty: accepted.
struct FrontEntryRefusal {
    std::string title, text;
};
std::optional<FrontEntryRefusal> CheckFrontEntry(int box, const std::string& text);
// Stores an accepted frontal entry into its setting (Text4 and Text6 as whole numbers).
void StoreFrontEntry(int box, const std::string& text);
// True when the text's value differs from the box's setting (an edit marks the dialog changed).
bool FrontEntryDiffers(int box, const std::string& text);

// Text7, the axes' maximum: a whole number from 1 to 300.
int16_t StoreMaxSpeed(const std::string& text);
// Text8 and Text13, the custom range's base and top (km above ground), kept apart by 1 km.
float StoreDepthBase(const std::string& text);
float StoreDepthTop(const std::string& text);
// A number as the boxes show it: its shortest decimal text.
std::string ShortNumber(double value);

// The manual storm motion "direction/speed" as the box shows it: the speed in m/s in the m/s
// display (a text without "/" is all speed).
std::string StormMotionShown();
// The unit text after the format label: " (kts)" or " (m/s)".
std::string StormUnitText();
// The typed storm motion, trimmed. A valid entry (direction 1..360, speed 1..99 in the unit
// typed) is stored in knots and true is returned; an invalid one changes nothing.
bool ParseStormEntry(const std::string& text);

// The captions the refresh composes.
std::string TraditionalCaption();
std::string BunkersCaption();
std::string LeftMoverCaption();
std::string WindLayerCaption();
std::string HeightsCaption();
// The interval option a ThermalWindInterval marks: 25, 50, 75, 101 the visible ones, 100 the
// hidden one; 0 none.
int MarkedInterval();

// The undo snapshot, taken when the dialog loads; Undo puts it back.
void HodoSnapshot();
void HodoRestore();

// The redraw of Apply: the hodograph panel and, in the frontal view, the highlight of the
// picked segment.
void GraphitHodo();
// Apply: the top pressure of the winds, the working winds back, the sounding analysed again and
// the view redrawn. For a Custom View panel it only asks the panel to redraw (and saves). The
// answer: whether the dialog closes (a manual interval picked in the frontal view).
bool ApplyHodoSettings();
// Save as Default: the hodograph settings file, and the configuration file with the sounding
// diagram's own top pressure (the hodograph's is kept as a whole number).
void SaveHodoDefaults();

// The help topic and the video file of a tab (no video for the special displays).
int HodoOptionsHelpTopic(int tab);
std::string HodoOptionsVideo(int tab);
// The address of a video: the maker's page, "videos/" and the file.
std::string VideoAddress(const std::string& base, const std::string& file);
// Opens a video address through the web-address service (http and https only); a refused or
// failed address is said so.
void OpenVideo(const std::string& address);

}  // namespace velt
