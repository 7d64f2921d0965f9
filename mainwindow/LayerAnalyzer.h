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
    // Places a button by name (left and top in window units).
    std::function<void(const std::string& name, double left, double top)> PlaceButton;
    std::function<void(const std::string& name, bool enabled)> EnableButton;
    std::function<void()> FocusBar0;
    // Automatic redraw off (false) while the table is redrawn in place, on again after.
    std::function<void(bool on)> AutoRedraw;
};
inline LayerWindowHooks LayerWindow;

// The analyzer's state. Flags hold -1/0.
struct LayerAnalyzerState {
    int16_t LayerCaptured = 0;   // the captured column is drawn (the printout reads it)
    int16_t LayerLocked = 0;     // CTRL holds the layer's depth while a bar moves
    int16_t SigLevelsShown = 0;  // the significant levels are labelled until the next reset
    int16_t SettingsSaved = 0;   // the display settings are set aside
    double LayerEdgeY0 = 0, LayerEdgeY1 = 0;  // y of the two boundaries (the bars' values)
    double SurfaceY = 0, DataTopY = 0;        // the lowest and highest y a bar may take
    int16_t SavedBosX = 0;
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
// A scroll bar moved: its value taken and the live column drawn again.
void ScrollLayer(int bar);

// The buttons beside the panel, by name ("SSCommand1" ... "SSCommand21").
void LayerAnalyzerButton(const std::string& name);
// The next word of a unit switch: the first of the pair from anything but it, else the second;
// the CAPE mode steps through its three words.
std::string NextUnitWord(const std::string& word, const std::string& first, const std::string& second);
std::string NextCapeMode(const std::string& word);

// Puts mnuScale into MainMenuCommands and UndoScaling where the display switches run it.
void InstallLayerAnalyzer();

}  // namespace velt
