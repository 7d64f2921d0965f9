// The section analyses' notices in the self-closing message window, offscreen: the text shows
// and the window goes by itself after its seconds; an unattended run shows no window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <string>

#include "app/ui/SectionNotices.h"
#include "automation/internet/ui/Messages.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "xsection/SectionAnalysis.h"

namespace velt::test {
namespace {

// Fixture that looks at the message window from inside the event loop. A shown notice holds its
// caller until the window is gone, so a test cannot inspect it after the call; a timer copies the
// labels into `seen` while the window is up, and the test compares the copy afterwards.
class SectionNoticesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Windows go first, then the events they leave behind, and the globals last. The final reset
    // also drops pointers such as Draw.DrawSurface, whose target was local to the test body and is
    // already gone.
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        XAnal = {};
        XAnalysisLinks = {};
        Words = {};
        Draw = {};
        Paths = {};
    }
    // What the message window shows once it is up; `close` ends it there.
    struct Seen {
        bool shown = false;
        std::string text, footer;
    };
    void Watch(bool close) {
        poll.setInterval(10);
        // A tick that finds no such window, or one not yet visible, just waits for the next;
        // dynamic_cast passes a null through.
        QObject::connect(&poll, &QTimer::timeout, [this, close] {
            auto* m = dynamic_cast<Messages*>(platform::Forms::Find("Messages"));
            if (!m || !m->isVisible()) return;
            poll.stop();
            seen.shown = true;
            seen.text = m->Label1->text().toStdString();
            seen.footer = m->Label2->text().toStdString();
            // Unloading comes last because the labels read above belong to the window.
            if (close) m->Unload();
        });
        poll.start();
    }
    Seen seen;
    QTimer poll;
    platform::ScriptedPrompts prompts;
    // Declared after `prompts`, so it is destroyed before the object it refers to.
    platform::ScopedPrompts scope{prompts};
};

TEST_F(SectionNoticesTest, TheNoticeShowsItsTextAndClosesItselfAfterItsSeconds) {
    InstallSectionNotices(nullptr);
    ASSERT_TRUE(XAnalysisLinks.ShowMessages);
    // Polling must be running before the notice starts, since the next call returns only when the
    // window has closed.
    Watch(false);
    QElapsedTimer clock;
    clock.start();
    XAnalysisLinks.ShowMessages("", "No Temperature data found.", 0.3);
    // 0.3 seconds is 300 ms; the bound of 250 leaves some slack for the timer.
    EXPECT_GE(clock.elapsed(), 250) << "the window stays for its seconds";
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "No Temperature data found.");
    EXPECT_FALSE(platform::Forms::IsLoaded("Messages")) << "nobody closed it: it went by itself";
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(SectionNoticesTest, AnAnalysisWithoutDataShowsItsThreeSecondNotice) {
    InstallSectionNotices(nullptr);
    TempDir dir;
    Paths.DriveUser = dir.path() + "/";
    Screen.ws = 1;
    platform::RecordingSurface surface;
    Draw.DrawSurface = &surface;
    XAnal.iSetX = 3;
    // Index 0 is a filler: the three soundings sit at 1 to 3, with 600, 3300 and 6000.
    XAnal.SndX = {0, 600, 3300, 6000};
    // Soundings that pass the data checks; no column loader, so nothing is stored.
    XAnalysisLinks.CheckedSoundings = [] {
        CheckedSounding k;
        k.PTLvl = 3;
        k.WindLvl = 3;
        k.PRS = {0, 1000, 500, 100};
        k.DPT = {0, 10, -10, -40};
        k.LIQW = k.VDEN = {0, 1, 1, 1};
        return std::vector<CheckedSounding>(3, k);
    };
    // Closing at first sight spares the test the full three seconds.
    Watch(true);
    RunSectionAnalysis(1);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "No Temperature data found.");
    EXPECT_EQ(seen.footer, "Message will disappear after 3 seconds.");
    EXPECT_EQ(XAnal.BosXC, 0) << "the analysis is taken off the list";
    EXPECT_EQ(Draw.DrawSurface, &surface) << "the section is the drawing surface again";
}

TEST_F(SectionNoticesTest, AnUnattendedRunKeepsTheTextInsteadOfShowingTheWindow) {
    InstallSectionNotices([] { return true; });
    // Should a window come up after all, the watcher records it and closes it, so the test fails
    // below instead of waiting.
    Watch(true);
    XAnalysisLinks.ShowMessages("", "No Temperature data found.", 0.3);
    QApplication::processEvents();
    EXPECT_FALSE(seen.shown);
    EXPECT_FALSE(platform::Forms::IsLoaded("Messages"));
    EXPECT_EQ(Words.StoredError, "No Temperature data found.");
}

}  // namespace
}  // namespace velt::test
