// The section window's gradient loads and its "Gradient Editor" command, as the program wires
// them.
#include <gtest/gtest.h>

#include <string>

#include "app/ui/GradientLinks.h"
#include "core/ProgramState.h"
#include "diagram/Gradients.h"
#include "diagram/tests/GradientFixture.h"
#include "platform/Prompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionColorize.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionMenus.h"

namespace velt::test {
namespace {

TEST(GradientLinksTest, TheSectionLoadsItsGradientsFromTheLibraryAndItsMenuOpensTheEditor) {
    GradientFolder folder;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    InstallGradientLinks();
    XStore = {};
    XStore.XGradient_s(3) = "P_ Default";
    SectionGradient g;
    g.ColorTable.fill(7);
    XAnalysisLinks.ColorBarSet(g, "thermo", 3);
    EXPECT_EQ(g.ColorTable[0], 16711936);
    EXPECT_EQ(g.ColorTable[1000], 255);

    // A live section's missing gradient waits for nobody.
    XStore.XGradient_s(4) = "Gone";
    XAnal.AutoRunX = true;
    XAnalysisLinks.ColorBarSet(g, "thermo", 4);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(Words.StoredError.find("'Gone.grx'"), std::string::npos);

    // The menu command opens the editor for the library alone.
    int shown = 0;
    ShowGradientEditor = [&shown] {
        ++shown;
        EXPECT_TRUE(GradientCall.F_s.empty());
    };
    GradientCall.F_s = "left over.grx";
    section::mnuEditor_Click();
    EXPECT_EQ(shown, 1);

    ShowGradientEditor = nullptr;
    XMenu = {};
    XAnalysisLinks = {};
    XAnal = {};
    XStore = {};
    Words = {};
    GradientCall = {};
}

}  // namespace
}  // namespace velt::test
