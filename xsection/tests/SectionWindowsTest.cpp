#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "core/ProgramState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "sounding/SoundingIndex.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/SectionState.h"
#include "xsection/ui/CrossSectionXForm.h"
#include "xsection/ui/SectionWindows.h"

namespace velt {
namespace {

class SectionWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        RegisterSectionWindows();
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        Words = {};
        Modes = {};
        Section = {};
        XDialog = {};
        SectionWindow = {};
        Index = {};
    }
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

TEST_F(SectionWindowsTest, TheMainWindowsCrossSectionCommandOpensTheCreateDialog) {
    ASSERT_TRUE(MainMenuCommands["mnuCross"]);
    std::string title;
    bool modal = false;
    // The dialog is modal: it is looked at, and left with Blank Diagram, from the event loop.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CrossSectionXForm*>(platform::Forms::Find(kCreateDialogName));
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        title = dialog->windowTitle().toStdString();
        modal = dialog->windowModality() != Qt::NonModal;
        dialog->SSOption4->click();
    });
    poll.start();
    MainMenuCommands["mnuCross"]();
    EXPECT_EQ(title, " Create a New Cross-Section");
    EXPECT_TRUE(modal);
    EXPECT_FALSE(platform::Forms::IsLoaded(kCreateDialogName));
    EXPECT_TRUE(platform::Forms::IsLoaded("CrossSection"));
    EXPECT_EQ(Section.SectionLimit, kSectionLimit);
}

TEST_F(SectionWindowsTest, TheDialogWindowShowsWhatItsProceduresSet) {
    auto& dialog = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    EXPECT_FALSE(dialog.cmdStart->isEnabled());
    EXPECT_TRUE(dialog.Frame1->isHidden());
    dialog.SSOption2->click();
    EXPECT_TRUE(dialog.cmdStart->isEnabled());
    EXPECT_EQ(dialog.cmdStart->text().toStdString(), "Click here for standard file loading.");
    EXPECT_EQ(dialog.Label4->text().toStdString(), "All soundings must have the same coordiantes.");
    dialog.cmdStart->click();
    EXPECT_FALSE(dialog.Frame1->isHidden());
    EXPECT_TRUE(dialog.cmdADD->isEnabled());
    EXPECT_FALSE(dialog.cmdSAVE->isEnabled());
    EXPECT_EQ(dialog.cmdSAVE->text().toStdString(), "Save && Plot Cross-Section");
    EXPECT_EQ(dialog.SSFrame1->title().toStdString(), "Diagram Type");
    dialog.cmdToggle->click();
    EXPECT_EQ(dialog.SSFrame2->title().toStdString(), "Days");
    // Typed hours reach the hour boxes of the rows they stand beside.
    XDialog.List1 = {"a", "b"};
    Section.iSetX = 2;
    XDialog.Text3Visible[0] = XDialog.Text3Visible[1] = true;
    dialog.Sync();
    ASSERT_NE(dialog.HourCell(1), nullptr);
    EXPECT_FALSE(dialog.HourCell(1)->isHidden());
    EXPECT_TRUE(dialog.HourCell(2)->isHidden());
    dialog.HourCell(1)->setText("12");
    emit dialog.HourCell(1)->textEdited("12");
    EXPECT_EQ(XDialog.Text3[1], "12");
    // The close box asks about the changed list; No closes.
    prompts.answer(7);
    dialog.Unload(platform::unloadmode::FormControlMenu);
    EXPECT_EQ(prompts.messages().back(), "Do you wish to save changes?");
    EXPECT_TRUE(XDialog.Unloaded);
}

TEST_F(SectionWindowsTest, TheSelectionOptionsWindowChecksItsBoxesOnOK) {
    Index.NumVelts = 25;
    auto& window = platform::Forms::Load<InputCrossDataForm>("InputCrossData");
    EXPECT_EQ(window.windowTitle().toStdString(), "Data Selection Options.    Available soundings = 25");
    EXPECT_EQ(window.Text4->text().toStdString(), "25");
    EXPECT_FALSE(window.Text3->isEnabled());
    window.Text1->setText("25");
    prompts.answer(1);
    window.Command1->click();
    EXPECT_TRUE(platform::Forms::IsLoaded("InputCrossData"));
    EXPECT_EQ(prompts.messages().at(0), "The allowed range is from 1 to 25.");
    window.SSOption2->click();
    EXPECT_TRUE(window.Text3->isEnabled());
    window.Text3->setText("5");
    window.Text4->setText("9");
    window.Command1->click();
    EXPECT_EQ(SelectionRule.A_s, "range");
    EXPECT_EQ(SelectionRule.ri1, 5);
    EXPECT_EQ(SelectionRule.ri2, 9);
}

}  // namespace
}  // namespace velt
