#pragma once
// The Texas section opened in the section window: the per-user folder in the test's folder,
// writable settings, the section's windows registered, and every window closed afterwards.

#include <QApplication>

#include "core/ProgramState.h"
#include "platform/Forms.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/tests/TexasSection.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {

class TexasSectionWindowTest : public TexasSectionTest {
protected:
    void SetUp() override {
        TexasSectionTest::SetUp();
        Paths.DriveUser = dir.path() + "/";
        // The settings dump the window writes stays in the test's folder too.
        Paths.DriveAllUsers = dir.path() + "/";
        Paths.SettingsWritable = -1;
        RegisterSectionWindows();
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        XAnal = {};
        XForm = {};
        TexasSectionTest::TearDown();
    }
};

}  // namespace velt::test
