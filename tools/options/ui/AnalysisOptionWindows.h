#pragma once
// The option windows of the analyses (fog layers, fog index table, freezing line) and the small
// information windows (About, shortcuts), registered with the forms registry and installed in
// the openers of the main window and the section window under their names.

namespace velt {

void RegisterAnalysisOptionWindows();

}  // namespace velt
