/*
 * Checks the data selection dialog without opening a real window: the tests put text into the
 * fields of InputCrossData, call its click methods and read the outcome from the shared
 * SelectionRule. Refusals go through the scripted prompts, so a test queues an answer before each
 * message it expects. The last test leaves the dialog aside and checks how SelectByRule and
 * ParseChoice turn a rule or typed text into sounding numbers.
 */
#include <gtest/gtest.h>

#include "platform/Prompts.h"
#include "sounding/SoundingIndex.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionState.h"
#include "xsection/SelectionOptions.h"

namespace velt {
namespace {

class SelectionOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Index = {};
        Section = {};
        // Set after Index is cleared and before Form_Load, which shows this count in the caption
        // and in Text4.
        Index.NumVelts = 25;
        window.Form_Load();
    }
    void TearDown() override {
        // An answer still queued here means that an expected message never came up.
        EXPECT_FALSE(prompts.pending());
        Index = {};
        Section = {};
        SelectionRule = {};
    }
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
    InputCrossData window;
};

TEST_F(SelectionOptionsTest, TheWindowOpensOnEverySoundingFromTheFirst) {
    EXPECT_EQ(window.Caption, "Data Selection Options.    Available soundings = 25");
    EXPECT_TRUE(window.Every);
    EXPECT_TRUE(window.EveryEnabled);
    EXPECT_FALSE(window.RangeEnabled);
    EXPECT_EQ(window.Text4, "25");
    ASSERT_TRUE(window.Command1_Click());
    EXPECT_EQ(SelectionRule.A_s, "every");
    EXPECT_EQ(SelectionRule.ri1, 1);
    EXPECT_EQ(SelectionRule.ri2, 1);
}

// In a range the end must lie above the start: 5 to 5 and 7 to 3 fail on box 4, while 1 to 40
// passes although only 25 soundings exist.
TEST_F(SelectionOptionsTest, ValuesOutsideTheRangeAreRefusedWithTheFocusOnTheBoxThatFailed) {
    struct Case {
        bool every;
        const char *a, *b;
        int focus;  // 0: accepted
    } cases[] = {
        {true, "25", "1", 1},  {true, "1", "25", 2}, {true, "1", "30", 0}, {true, "+3", "2", 0},
        {true, "", "2", 1},    {true, "1", "0", 2},  {false, "5", "5", 4}, {false, "7", "3", 4},
        {false, "1", "1", 4},  {false, "1", "40", 0}, {false, "-2", "9", 3},
        // Past the largest whole number a sounding number holds: refused like any other.
        {true, "1", "40000", 2}, {false, "40000", "3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.every ? "every " : "range ") + c.a + " " + c.b);
        // Drops the messages of the case before, so that index 0 below is this case's own message.
        prompts.clear();
        window.Form_Load();
        if (!c.every) window.SSOption2_Click();
        (c.every ? window.Text1 : window.Text3) = c.a;
        (c.every ? window.Text2 : window.Text4) = c.b;
        if (c.focus) prompts.answer(1);
        EXPECT_EQ(window.Command1_Click(), c.focus == 0);
        if (c.focus) {
            EXPECT_EQ(window.Focus, c.focus);
            EXPECT_EQ(prompts.messages().at(0), "The allowed range is from 1 to 25.");
            EXPECT_EQ(prompts.asked().at(0).title, "Data entry error");
        } else {
            EXPECT_EQ(SelectionRule.A_s, c.every ? "every" : "range");
        }
    }
}

TEST_F(SelectionOptionsTest, OnlyWholeNumbersLeaveABox) {
    window.Text1 = "12a";
    prompts.answer(1);
    EXPECT_FALSE(window.Validate(1));
    EXPECT_EQ(prompts.messages().at(0), "Only integer values are allowed.");
    EXPECT_EQ(window.Focus, 1);
    window.Text2 = "+3";
    EXPECT_TRUE(window.Validate(2));
    window.Command2_Click();
    EXPECT_EQ(SelectionRule.A_s, "");
}

// For "every" the numbers are step, start, sounding count and room left: step 3 from 2 among 10
// gives 2, 5 and 8. A range is cut at the count. ParseChoice keeps the typed order.
TEST(FileListRuleTest, TheRulesPickTheirSoundingsUpToTheRoomLeft) {
    EXPECT_EQ(SelectByRule("every", 1, 1, 5, 100), (std::vector<long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(SelectByRule("every", 3, 2, 10, 100), (std::vector<long>{2, 5, 8}));
    EXPECT_EQ(SelectByRule("range", 4, 40, 6, 100), (std::vector<long>{4, 5, 6}));
    EXPECT_EQ(SelectByRule("every", 1, 1, 50, 3), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(ParseChoice("3, 1,2", 5), (std::vector<long>{3, 1, 2}));
    EXPECT_EQ(ParseChoice("4-6 1", 6), (std::vector<long>{4, 5, 6, 1}));
    EXPECT_TRUE(ParseChoice("7", 6).empty());
    EXPECT_TRUE(ParseChoice("two", 6).empty());
}

}  // namespace
}  // namespace velt
