#pragma once
// The whole thermodynamic diagram (emagram, skew-T or tephigram) of the current sounding in
// one call: the layout of the diagram area and the columns beside it (left in Layout for the
// plot layers, readouts and analyses drawn afterwards), the background, the sounding with its
// winds and derived lines, the analyses strip, the hodograph inset, the analyses box, the
// weather display and the titles. It draws once into the current surface (the main window's
// picture, the caller's picture in the mini-sounding and section views, or the printer while
// PrintFlag is set) and keeps no paint loop.

#include <string>

namespace velt {

// The base geometry of the screen layout.
inline constexpr int kDiagHeightBase = 4380;
inline constexpr int kDiagTopScreen = 120;
inline constexpr int kDiagTopPrinter = 170;
inline constexpr int kDiagLeftBase = 1300;
inline constexpr int kDiagWidthBase = 3970;

// Builds the diagram. Mode_s "seq" stops after the background, columns and surface line, for
// the sequence plot to draw its soundings on. Nothing happens while the sequence plot draws.
// A run-time error ends the build and reaches the caller; the settings the build forces for
// the wind-only display (ShadeGroundBlock, AutoMBSelect2) are put back however it ends.
void Graph(const std::string& Mode_s);

// The diagram rebuilt after the sounding changed under it (the interactive mixing): Graph and
// the side profile panels over it (BossPlot), PlottingBusy on while they draw.
void RebuildDiagram();

}  // namespace velt
