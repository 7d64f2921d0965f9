/*
 * Drives the data dump options form through its buttons and step methods and checks that the
 * shared Dump options follow. The fixture starts from default options; a test that needs other
 * values writes them to Dump before it loads the form, then clicks and compares Dump, captions and
 * enabled states. Message boxes are answered from a script, and the teardown expects that no
 * answer is left waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "output/export/DumpOptions.h"
#include "output/ui/DataDumpOptionsForm.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

class DataDumpOptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dump = {};
        RegisterDataDumpOptionsWindow();
    }
    // The form goes first, then the script is checked, and Dump is reset last so that the next
    // test can't inherit edited options.
    void TearDown() override {
        platform::Forms::Unload("DataDumpOptions");
        EXPECT_FALSE(prompts.pending());
        Dump = {};
    }
    DataDumpOptionsForm& Open() { return platform::Forms::Load<DataDumpOptionsForm>("DataDumpOptions"); }
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

// Group 7 starts switched off and group 1 on. The spreadsheet format turns both boxes off and
// disables them, yet going back to text must restore each one's own earlier state: -1 for group 1,
// 0 for group 7.
TEST_F(DataDumpOptionsWindowTest, TheSpreadsheetSwitchKeepsGroupsOneAndSevenForTheTextFile) {
    Dump.DumpData7 = 0;
    auto& f = Open();
    EXPECT_FALSE(f.HazardFrame->findChild<QWidget*>("IntervalList")->isEnabled());
    f.optCSV->click();
    EXPECT_EQ(Dump.DumpFormat_s, "Spreadsheet");
    EXPECT_FALSE(f.SSCheck[1]->isChecked());
    EXPECT_FALSE(f.SSCheck[1]->isEnabled());
    EXPECT_FALSE(f.SSCheck[7]->isEnabled());
    EXPECT_EQ(Dump.DumpData1, 0);
    EXPECT_EQ(f.SSCheck[8]->text().toStdString(), " Tropopause level.");
    EXPECT_TRUE(f.IntervalList->isEnabled());
    f.optText->click();
    EXPECT_EQ(Dump.DumpData1, -1);
    EXPECT_EQ(Dump.DumpData7, 0);
    EXPECT_TRUE(f.SSCheck[1]->isChecked());
    EXPECT_EQ(f.SSCheck[8]->text().toStdString(), " Tropopause levels.");
}

TEST_F(DataDumpOptionsWindowTest, CancelPutsBackEveryOptionTheFormatIncluded) {
    // Copied before the form loads, so the comparison after Cancel covers the whole struct,
    // including fields that a format click changes indirectly.
    const DumpOptions before = Dump;
    auto& f = Open();
    f.optCSV->click();
    f.optF->click();
    f.optSigned->click();
    EXPECT_TRUE(f.SignNote->isVisibleTo(&f));
    f.SSCommand2->click();
    EXPECT_EQ(Dump, before);
}

TEST_F(DataDumpOptionsWindowTest, TheRangeStepsKeepTheBaseBelowTheTop) {
    struct Case {
        int16_t base, top;
        bool onBase;
        int step;
        int16_t newBase, newTop;
        // Also tells two kinds of refusal apart: a step that would make the limits meet (9 to 10)
        // warns, while a step past the end of the scale (99 up, 0 down) leaves the value without a
        // message.
        const char* warning;  // nullptr: none
    } cases[] = {
        {9, 10, true, 1, 9, 10, "The Base limit can not equal or exceed the Top limit"},
        {0, 1, false, -1, 0, 1, "The Top limit can not be less than or equal to the Base limit"},
        {0, 99, false, 1, 0, 99, nullptr},
        {0, 5, true, -1, 0, 5, nullptr},
        {3, 5, true, 1, 4, 5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + ".." + std::to_string(c.top));
        Dump.DumpBase = c.base;
        Dump.DumpTop = c.top;
        // Loaded after the limits are set, and unloaded at the end of the pass, so that each case
        // opens on its own pair.
        auto& f = Open();
        prompts.clear();
        if (c.warning) prompts.answer(1);
        c.onBase ? f.BaseStep(c.step) : f.TopStep(c.step);
        EXPECT_EQ(Dump.DumpBase, c.newBase);
        EXPECT_EQ(Dump.DumpTop, c.newTop);
        if (c.warning) {
            // Asserted rather than expected, because the lines below index the first question.
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked().at(0).text, c.warning);
            EXPECT_EQ(prompts.asked().at(0).title, "Inconsistent range limits");
        } else {
            EXPECT_TRUE(prompts.asked().empty());
        }
        platform::Forms::Unload("DataDumpOptions");
    }
}

TEST_F(DataDumpOptionsWindowTest, TheColumnCountFollowsTheHazardsAndTheInterval) {
    Dump.DumpBase = 1;
    Dump.DumpTop = 10;
    auto& f = Open();
    // The interval list is disabled under the text format, so the spreadsheet is chosen before the
    // hazards and the interval.
    f.optCSV->click();
    f.chkCAT->click();
    f.chkIce->click();
    // From 1 to 10 thousand feet is 9000 feet; in the default steps of 500 that makes 18 columns,
    // times two hazards. Steps of 50 give 180 columns each, hence 360 below.
    EXPECT_EQ(f.SSPanel3->text().toStdString(), "36");
    f.IntervalList->setCurrentIndex(3);
    EXPECT_EQ(Dump.DumpInterval, 50);
    EXPECT_EQ(f.SSPanel3->text().toStdString(), "360");
    f.optMeters->click();
    EXPECT_EQ(f.BaseUnit->text().toStdString(), "x1000 meters");
    EXPECT_EQ(f.IntervalUnit->text().toStdString(), "meters");
}

}  // namespace
}  // namespace velt
