#include "app/ui/GradientLinks.h"

#include <string>
#include <string_view>

#include "diagram/Gradients.h"
#include "tools/gradients/ui/GradientEditorWindow.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionColorize.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionMenus.h"

namespace velt {

void InstallGradientLinks() {
    XAnalysisLinks.ColorBarSet = [](SectionGradient& g, std::string_view kind, int paramCode) {
        SectionColorBarSet(g, kind, paramCode, XAnal.AutoRunX);
    };
    // The first load of a compare panel colours its winds: WindColors.
    XCompareLinks.ColorBarSet = [](const std::string& word, int file) {
        SectionGradientItems();
        ColorBarSet(word, static_cast<int16_t>(file), XAnal.AutoRunX);
    };
    // The gradient editor, and the section menu's "Gradient Editor", which opens the library.
    RegisterGradientEditor();
    XMenu.GradientEditor = [] {
        GradientCall = {};
        ShowGradientEditor();
    };
}

}  // namespace velt
