#pragma once
// The Layer Analyzer: the sounding on a narrow emagram, two scroll bars right of it that mark
// the bottom and top of a layer, and a panel that lists the layer's pressures and heights,
// its parcel energy, lapse rate, precipitable water, bulk shear, mean wind, mean temperature
// and mean dew-point depression, with a unit switch beside each row, a capture column, and the
// buttons Capture, Reset, Plot Significant Levels, Help and Video. The unit words are kept in
// the display options file (core/settings/DisplayOptions.h).
//
// Positions are the window's drawing units; the scroll bars' values are diagram y values.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// What only the window can do for the analyzer; installed by the main window.
struct LayerWindowHooks {
    // Shows or hides the analyzer's buttons and both scroll bars.
    std::function<void(bool shown)> Visible;
    // Places scroll bar i (left, top and height in window units, the range of its value).
    std::function<void(int i, double left, double top, double height, double minimum, double maximum)> PlaceBar;
    std::function<double(int i)> BarValue;
    std::function<void(int i, double value)> SetBarValue;
    // The right edge of scroll bar 1 (its left plus its width), window units.
    std::function<double()> Bar1Right;
    // Places a button by name (left, top and width in window units; a width of 0 leaves a
    // captioned button at its natural width, one below 0 makes it just wide enough for its
    // caption, and a narrower one takes a smaller caption); returns its right edge, window units.
    std::function<double(const std::string& name, double left, double top, double width)> PlaceButton;
    std::function<void(const std::string& name, bool enabled)> EnableButton;
    std::function<void()> FocusBar0;
    // Automatic redraw off (false) while the table is redrawn in place, on again after.
    std::function<void(bool on)> AutoRedraw;
};
inline LayerWindowHooks LayerWindow;

// The analyzer's state. Flags hold -1/0; y values are diagram y (growing downwards).
struct LayerAnalyzerState {
    int16_t LayerCaptured = 0;   // the captured column is drawn (the printout reads it)
    int16_t LayerLocked = 0;     // CTRL holds the layer's depth while a bar moves
    int16_t LockShown = 0;       // "locked" is on the screen
    int16_t SigLevelsShown = 0;  // the significant levels are labelled until the next reset
    int16_t SettingsSaved = 0;   // the display settings are set aside
    double LayerY0 = 0, LayerY1 = 0;  // the two bars' values
    double ReadY0 = 0, ReadY1 = 0;    // the y the rows read (a bar set back to the ground reads SurfaceY)
    double PrevY0 = 0, PrevY1 = 0;    // the layer of the highlight on the screen
    double SurfaceY = 0, DataTopY = 0;  // the lowest and highest y a bar may take
    int16_t Clamped0 = 0, Clamped1 = 0; // a bar was set back to the ground, until the next highlight
    // 0 before the first highlight of an opening; 1 before and 2 after each highlight.
    int16_t LayerDrawCount = 0;
    int16_t ScrollGuard = 0;            // -1 while the analyzer sets a bar itself
    long PanelLeftX = 0, PanelRightX = 0;  // the panel strip between the bars (window units)
    double LockLabelX = 0, LockLabelY = 0;
    double LayerDepth = 0;  // shown height of bar 1's layer edge minus bar 2's, whole metres
    double LayerPrintY0 = 0, LayerPrintY1 = 0;  // the layer handed to the printout
    // The same layer as the pressures (mb) the screen shows at the bars and at the rows' y: a
    // page draws the diagram on its own scale, where the screen's y are other pressures.
    double PrintBarP0 = 0, PrintBarP1 = 0, PrintReadP0 = 0, PrintReadP1 = 0;
    int16_t LayerHanded = 0;  // -1 from the hand-over until the printout took the layer
    int16_t SavedBosX = 0;
    float SavedStretch = 0;      // the diagram's stretch before the analyzer took the screen's
    // The display settings set aside while the analyzer is shown.
    int16_t DiagramType = 1, DryAdiabats = 1, SatAdiabats = 1, MixRatioLines = 1, CursorGrid = -1,
            CursorData = -1, PlotHodo = -1, StabilityBars = -1, AnalysesBox = -1;
};
inline LayerAnalyzerState LayerAnalyzer;

// The address of the analyzer's tutorial video (opened only as an http or https address).
std::string LayerAnalyzerVideoAddress();

// Displays > Layer Analyzer (mnuScale): opens the analyzer.
void mnuScale_Click();
// Closes it (every display switch runs it while the analyzer is on).
void UndoScaling();
// The panel: pass 0 the frame, title, headings and button places; 1 the live column; 2 the
// captured column.
void SliceData(int pass);
// The layer the screen shows handed to the next printout, and the panel drawn on that printout
// (its passes 0, 1 and, with a captured column, 2) for that layer placed on the page's scale.
void HandLayerToPrintout();
void PrintLayerPanel();
// A scroll bar moved: its value taken (held between the ground and the data top, its partner
// carried along while CTRL is held) and the highlight and live column drawn again.
void ScrollLayer(int bar);
// The layer highlight across the diagram and the panel, drawn with the XOR pen on the screen
// only (the one before erased by drawing it again), then the live column.
void Scrolled();
// The height (metres above sea level) at a diagram y, between the plotted levels around it;
// false when no pair of levels is found. `lock` uses the levels only.
bool LayerHeightAt(double y, bool lock, double& metres);

// The events of the two scroll bars (index 0 and 1). A dragged thumb raises Change on every
// step as well, so the bars need no Scroll event of their own.
void VScroll1_Change(int bar);
// Shift state 2 is CTRL: the layer is locked while it is held.
void VScroll1_KeyDown(int bar, int shift);
void VScroll1_KeyUp(int bar);
void VScroll1_LostFocus(int bar);

// The analyzer's buttons and both scroll bars shown or hidden.
void SliceVisYes();
void SliceVisNo();

// Prints the diagram with the panel at once (no print dialog).
void PrintLayerAnalyzer();

// The buttons beside the panel, by name ("SSCommand1" ... "SSCommand21").
void LayerAnalyzerButton(const std::string& name);
// The next word of a unit switch: the first of the pair from anything but it, else the second;
// the CAPE mode steps through its three words.
std::string NextUnitWord(const std::string& word, const std::string& first, const std::string& second);
std::string NextCapeMode(const std::string& word);

// Puts mnuScale into MainMenuCommands, and the print command's hand-over of the layer and its
// redraw after printing into the File commands' hooks.
void InstallLayerAnalyzer();

}  // namespace velt
