#pragma once
// CrossSectionX.SaveDataSet: the dataset file made from the builder's work files. The name is
// asked with Save As (the dialog's own save), given by the caller, or the default name; the
// three header records are written, the segments joined behind them in list order and, in a
// time section, each sounding's value of the hour column put into its record A. MSG is
// "PlotNewX" after the save and "Cancel" when nothing was saved (the earlier file, if any,
// is then as it was).

#include <string>

namespace velt {

// "Created:  " + today as yyyy-mm-dd + two blanks + the time of day hh:mm:ss.
std::string CreatedText();

void SaveDataSet(std::string& QuickHeader);

}  // namespace velt
