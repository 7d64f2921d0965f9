#pragma once
// Single pressure levels marked on the diagram by the graphic analyses: the freezing level (or
// every freezing level found), the tropopauses and the mixing level with the boundary-layer
// tops of the methods switched on. Each mark is a line across the plot and a small filled
// triangle at the plot's left edge pointing at the level; on the tephigram the line is the
// level's isobar. With OtherMSG "points only" (the pass after the traces) the emagram and the
// skew-T get only the triangles and labels.

#include <cstdint>

namespace velt {

// The freezing level FrzgPrs, or with FreezingLevels_s other than "one" every level of
// Analysis.FrzgList in list order, up to the first that lies above the plot's top edge.
void PlotFreezingLine(long color);

// The tropopause at level index `level` of PRS (0: none).
void PlotTropoLine(int16_t level, long color);
// The three tropopauses TropoLvl, TropoLvl2 and TropoLvl3.
void PlotTropoLines(long color);

// The mixing level MixPrs in colour 62 and, unless PBLOnlyOne, the tops of the boundary-layer
// methods shown, labelled "[PBL:" + name + "]"; labels of tops closer than 0.8 text heights
// stand side by side. The argument is not used.
void PlotMixingLevel(int16_t which);

}  // namespace velt
