#pragma once
// The layers the section drawing puts on every panel: the wind profiles of the soundings with
// their notes under the section (PlotSectionWinds, SectionWindsPlotLabel), and the ground
// (Land) with the tables that tie the analysis grid to it: the grid column of each sounding
// and the grid row of the ground in each grid column. A Custom View panel keeps both tables in
// its terrain file "VELTland_" + panel + ".txt" of the configuration folder, from which the
// gridding reads them back when it recomputes an analysis of that panel.
//
// They draw through the drawing primitives with the section's scale in force (SectionScale).

#include <cstdint>
#include <string>
#include <vector>

namespace velt {

struct SectionLayerState {
    std::vector<int> ColX;        // 1..iSetX: grid column of each sounding (index 0 unused)
    std::vector<int> TerrainRow;  // 1..iMax: grid row of the ground; 10000 on a time-section
};
inline SectionLayerState XLand;

// The wind profile of every WindEvery-th sounding (from the first), then the notes.
void PlotSectionWinds();
// "Winds plotted in ..." or the graphic wind legend, and the notes of filtered winds.
void SectionWindsPlotLabel();

// The terrain of the panel and the grid tables XLand.ColX and XLand.TerrainRow.
void Land();

// The terrain file of a Custom View panel (XAnal.PanelNum_s): the header, the two counts, then
// ColX and TerrainRow one value a line; the analysis driver reads it back.
std::string LandFileName(const std::string& panel);
void WriteLandFile(const std::string& panel, const std::vector<int>& colX, const std::vector<int>& terrainRow);

// The value plot: the data values of one analysis (its name in Words.MSG) written at the
// levels of the soundings, columns at least 125 twips and values 55 twips apart. Remembered in
// PrintSourceParam and PrintSourceData so that the window can write them again.
struct SectionValuePlotState {
    std::string PrintSourceParam;  // PrintDataItem in the batch image settings file
    int16_t PrintSourceData = 0;   // PrintDataOn in the batch image settings file
};
inline SectionValuePlotState XValues;
void PrintCrossData();
// The text of level j of sounding i for analysis `name`, as the value plot writes it.
std::string SectionValueText(const std::string& name, int i, int j);

}  // namespace velt
