#include <gtest/gtest.h>

#include "platform/Prompts.h"

using namespace platform;

TEST(ScriptedPrompts, AnswersFromTheQueueAndRecordsTheQuestions) {
    ScriptedPrompts p;
    p.answer(answer::No).answerText("42");
    EXPECT_EQ(p.MsgBox("Save changes?", style::YesNoCancel + style::Question, "VELT"), 7);
    EXPECT_EQ(p.InputBox("Height?", "VELT", "0"), std::optional<std::string>("42"));
    ASSERT_EQ(p.asked().size(), 2u);
    EXPECT_EQ(p.asked()[0].text, "Save changes?");
    // 35 is 3 for the Yes/No/Cancel buttons plus 32 for the question icon.
    EXPECT_EQ(p.asked()[0].style, 35);
    EXPECT_FALSE(p.pending());
}

TEST(ScriptedPrompts, AnUnexpectedQuestionNamesItsText) {
    ScriptedPrompts p;
    try {
        p.MsgBox("Data file is corrupt.", style::Critical, "VELT");
        FAIL() << "no exception";
    } catch (const UnexpectedPrompt& e) {
        EXPECT_NE(std::string(e.what()).find("Data file is corrupt."), std::string::npos);
    }
    ScriptedPrompts q;
    // A queued file answer does not serve a message box; the mismatch throws.
    q.answerFiles({"/data/a.raw"});
    EXPECT_THROW(q.MsgBox("a box where a file dialog was expected"), UnexpectedPrompt);
}

TEST(ScriptedPrompts, UnattendedRunsGetTheDefaultButton) {
    ScriptedPrompts p(false);
    // Adding 256 or 512 moves the default to the second or third button: 4 + 256 gives No (7), 3 +
    // 512 gives Cancel (2).
    struct Case { int style; int answer; } cases[] = {
        {0, 1}, {1, 1}, {4, 6}, {4 + 256, 7}, {3 + 512, 2}, {49, 1}, {36, 6}, {2, 3},
    };
    for (auto c : cases) EXPECT_EQ(p.MsgBox("x", c.style), c.answer) << c.style;
    EXPECT_TRUE(p.OpenFiles({}).empty());
    EXPECT_FALSE(p.BrowseFolder("Where?", "/").has_value());
}

TEST(ScriptedPrompts, ScopedInstallRestoresThePrevious) {
    ScriptedPrompts a, b;
    {
        ScopedPrompts sa(a);
        EXPECT_EQ(&CurrentPrompts(), &a);
        {
            ScopedPrompts sb(b);
            EXPECT_EQ(&CurrentPrompts(), &b);
        }
        EXPECT_EQ(&CurrentPrompts(), &a);
    }
    EXPECT_NE(&CurrentPrompts(), &a);
}
