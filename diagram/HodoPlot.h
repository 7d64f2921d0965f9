#pragma once
// The hodograph of the loaded sounding: the wind vector of every wind level plotted from a
// common origin and joined tip to tip in a polar diagram of speed rings, in each place it is
// shown (the inset on the sounding diagram, the main window's full panel, a Custom View panel,
// the 3-D hodogram's set-up). It lays out the box, fixes the scale and origin, draws the grid,
// trace, vectors, labels, storm-motion box and data table, and keeps its geometry in the work
// file HodoData.Dat so that a loop over soundings can keep one scale.

#include <optional>
#include <string>

namespace velt {

// Where the hodograph's box lies for the current view and layout: the main window's panel
// (standard, expanded, Custom View), or the inset of the diagram at the left, at the right or
// beside it ("Wide"), or beside the wind profiles; corners in drawing units, the height taken
// with `aspect` vertical units per horizontal unit.
struct HodoBoxPlace {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool wide = false, rightInset = false;
};
HodoBoxPlace HodoBoxLayout(double aspect);
// Lays out the hodograph's frame for the current view and layout (the panel, or the inset beside
// the diagram, also where the hodograph itself is not drawn, as in the sequence and the
// scanner): its corners in HodoGeo and in the diagram's display state.
void HodoSideBoxes();

// "mini" for the diagram builder's inset, any other text for an ordinary call.
void HodoPlot(const std::string& mode);
// The plotted layer (HodoLayerBottom, HodoLayerTop), HodoMBLimit and the largest wind speed.
void HodoDepth();
// The working winds from the current sounding (unless HodoKeepOriginal), the storm motion.
void HodoLoadWinds();
// The working winds from a compare work file (its name in `file`, in the user folder).
void HodoLoadCompare(const std::string& file);

// The work file of the geometry: "HodoData.Dat", or "HodoData" + panel + ".Dat" in a Custom
// View panel, in the user folder.
std::string HodoDataFile();
// The 17 numbers of the geometry as one line (point decimals, no blanks), and back.
std::string HodoDataLine();
void ReadHodoData();

// The extra vectors from the origin, each by its own switch: the Corfidi upshear (colour 3)
// and downshear (9) vectors, the storm-layer mean wind (6) and, with the Bunkers method and
// the storm motion plotted, the two half-kilometre layer winds (7). colour: all of them in one
// colour instead (the background's to take them away).
void HodoExtraVectors(std::optional<long> colour = std::nullopt);

// The main window's hodograph views: the whole window redrawn around the panel.
void HodoRedraw();
// A printed wind view's frame made `by` units shorter from below, its pressure scale squeezed
// into it in proportion: the wind column still reaches as low as on the screen.
void ShortenPrintedFrame(int by);
// The column beside a hodograph view as its whole redraw draws it: the wind barbs (storm
// relative in that view), the height labels and the pressure scale, with the hodograph's top
// pressure; and the height line with its reference word.
void HodoSideColumn();
void HodoHeightLine();
// The height labels and the pressure scale of the column beside a hodograph view, drawn over
// what stands there, with the hodograph's top pressure.
void HodoSideScales();


}  // namespace velt
