#pragma once
// A batch command line: a data file, optionally with one five-character WMO station group in
// parentheses, then keywords after commas (EXPORT, ENCODE, DECODED, SOURCE, and the displays
// SOUNDING, HODOGRAPH, SEVERE, WINTER, CUSTOM with "/F" to save the image or "/P" to print it).
// The line sets the Batch & Timer options of one immediate run on that file; the run driver
// puts the stored options back when it ends (Batch.txt).

#include <string>
#include <utility>
#include <vector>

namespace velt {

// The display keywords of a batch line, each with the Batch & Timer display it chooses.
const std::vector<std::pair<std::string, std::string>>& BatchLineDisplays();

// Parses Start.CommandLine into the batch options. A malformed station group is refused with
// "Batch command error" and MSG "error"; no option changes then.
void BossProcessing();

// The main window's command-line batch: the parse, one run of the driver and the window state
// kept (unless the line was refused); then the program ends when the options say so.
void CommandLineBatch();

}  // namespace velt
