#pragma once
// The hazard column: a narrow strip of the diagram between ToolLeft and ToolRight, from the
// diagram's top down to the ground line, that shows the sky of the loaded sounding as a
// picture (sky-blue background, a sun when there are no cloud layers, each cloud layer as one
// or two clusters of grey puffs at its heights) and, over it, the hazard symbols: lightning
// bolts, fog, microburst, precipitation, hail, low-level wind shear and gust, with their
// legend below the diagram.
//
// Coordinates are diagram units with y growing downward; x goes through the primitives, which
// divide it by the screen's ws. Nothing keeps its drawing: every call draws the column anew.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt {

struct HazardColumnState {
    // The legend words the symbols appended, in order ("Rain", "Drizzle", "ZR", "Snow", "IP",
    // "Fog", "Hail", "LLWS", "Gust", "Burst"), and the legend row now drawn (1 or 2).
    std::vector<std::string> HazardLegend;
    int16_t LegendRow = 1;
    // -1 once the microburst symbol is drawn in this column; the precipitation then falls in
    // the centre band.
    int16_t MicroburstDrawn = 0;
    // The seed of the puff bulges of cloud layer n (1 upward). Empty: the clock, so that two
    // drawings of one sounding differ in their bulges and nothing else.
    std::function<uint32_t(int layer)> PuffSeed;
};
inline HazardColumnState HazardColumn;

// The column of the loaded sounding. waveRight goes unchanged to PlotInversions in the
// mountain-wave variant (Bands.WaveHazards on), which draws the inversions, fog, precipitation
// and hail only and no legend. No pressure levels: nothing is drawn. A cloud layer of another
// type than the eight cloud types ends the drawing there (no symbols follow).
void PlotHazards(float& waveRight);

// The symbols, each drawn only when the analysis reaches its hazard threshold; each but the
// bolts appends its legend word.
void PlotBolt();
void PlotFogSymbol();
void PlotMicroburst();
void PlotPrecip();
void PlotHail();
void PlotLLWS();
void PlotGust();
// The legend below the diagram: six entries a row, each a small sample and its name.
void PlotHazardLegend();

// The cover class of a cover word: "FEW" 1, "SCT" 2, "BKN" 3, "OVC" 4, any other word 0.
int CoverClass(const std::string& amount);

}  // namespace velt
