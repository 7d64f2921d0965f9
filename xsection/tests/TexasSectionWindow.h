#pragma once
// The Texas section opened in the section window: the per-user folder in the test's folder,
// writable settings, the section's windows registered, and every window closed afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <optional>
#include <string>

#include "core/ProgramState.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/tests/TexasSection.h"
#include "xsection/ui/CrossSectionForm.h"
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
    // The Texas section written to the test's folder and opened in the window by its File >
    // Open; from here on every box is answered by `answers` (its default button unless queued).
    CrossSectionForm& OpenTexasWindow(const std::string& gts) {
        const std::string bytes = TexasBytes(gts);
        answering.emplace(answers);
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        w.show();
        QApplication::processEvents();
        dir.write("texas.crx", bytes);
        answers.answerFiles({dir.file("texas.crx")});
        mnuOpenSection_Click();
        EXPECT_EQ(Section.iSetX, 3) << ::testing::PrintToString(answers.messages());
        return w;
    }
    platform::ScriptedPrompts answers{false};
    std::optional<platform::ScopedPrompts> answering;
};

}  // namespace velt::test
