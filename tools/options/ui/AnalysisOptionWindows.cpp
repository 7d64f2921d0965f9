#include "tools/options/ui/AnalysisOptionWindows.h"

#include "tools/options/ui/FogTableWindow.h"
#include "tools/options/ui/FogsWindow.h"

namespace velt {

void RegisterAnalysisOptionWindows() {
    RegisterFogsWindow();
    RegisterFogTableWindow();
}

}  // namespace velt
