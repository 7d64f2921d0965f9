#include "tools/options/ui/AnalysisOptionWindows.h"

#include "tools/options/ui/FogsWindow.h"

namespace velt {

void RegisterAnalysisOptionWindows() {
    RegisterFogsWindow();
}

}  // namespace velt
