#pragma once
// The section window's analyses on the open dataset: before each analysis the driver is given
// the soundings as the last drawing placed them (their drawing x, grid columns and the ground
// under every column), the plot of the panel, the options and the interval store, and the
// dataset's own storing (StoreData) as its column loader.

#include <cstdint>

namespace velt {

// Fills the analysis driver's section variables from the open dataset and the last drawing.
void PrepareSectionAnalysis();
// The analysis of parameter `code` on the drawn section, in the place the chosen-analyses list
// gives it (the window's BossXPlot runs the list through this).
void AnalyseSectionParameter(int16_t code);
// Every analysis of the window's list drawn again over the section from its work files
// (MSG "ReDrawNow", OtherMSG "Redraw Analyses").
void RedrawChosenAnalyses();
// Installs the column loader and the drawing hooks of the analysis driver, and the colouring
// of the winds by speed; Remove takes them away again.
void InstallSectionAnalysis();
void RemoveSectionAnalysis();

}  // namespace velt
