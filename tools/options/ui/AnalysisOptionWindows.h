#pragma once
// The option windows of the analyses (fog layers, ...) registered with the forms registry and
// installed as the main window's option dialogs under their names.

namespace velt {

void RegisterAnalysisOptionWindows();

}  // namespace velt
