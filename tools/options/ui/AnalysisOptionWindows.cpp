/*
 * Gathers the ten registration calls for the option and information windows into one function, so
 * a caller makes a single call for the whole group. A window added to the group needs its include
 * here and its call in the list.
 */
#include "tools/options/ui/AnalysisOptionWindows.h"

#include "tools/options/ui/FireAQWindow.h"
#include "tools/options/ui/FogTableWindow.h"
#include "tools/options/ui/FogsWindow.h"
#include "tools/options/ui/FreezingOptionsWindow.h"
#include "tools/options/ui/HazardsWindow.h"
#include "tools/options/ui/InfoWindows.h"
#include "tools/options/ui/LoopWindow.h"
#include "tools/options/ui/MaxTempWindow.h"
#include "tools/options/ui/TitleEditorWindow.h"
#include "tools/options/ui/TropicWindow.h"

namespace velt {

void RegisterAnalysisOptionWindows() {
    RegisterFogsWindow();
    RegisterFogTableWindow();
    RegisterFreezingOptionsWindow();
    RegisterInfoWindows();
    RegisterLoopWindow();
    RegisterHazardsWindow();
    RegisterMaxTempWindow();
    RegisterFireAQWindow();
    RegisterTropicWindow();
    RegisterTitleEditorWindow();
}

}  // namespace velt
