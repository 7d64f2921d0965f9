// The self-closing message window: its font, countdown and timer by the display time, and a
// timer run that keeps a message without seconds instead of stopping at a window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>

#include "automation/internet/InternetState.h"
#include "automation/internet/ui/Messages.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Forms.h"

namespace velt {
namespace {

class MessagesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Forms::Register<Messages>("Messages");
        Modes = {};
        Words = {};
        // A timer run's message goes to the log file.
        Log = {};
        Log.DriveLog = dir.path() + "/";
    }
    void TearDown() override {
        platform::Forms::Unload("Messages");
        Modes = {};
        Words = {};
        Log = {};
    }
    test::TempDir dir;
    // Shows the message; `inside` runs once the window shows and then closes it.
    bool WhileShown(double seconds, const std::function<void(Messages&)>& inside) {
        bool seen = false;
        // Polled by a timer of this call, which stops with it: a message that never showed
        // leaves nothing behind that looks for it in a later test.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* m = dynamic_cast<Messages*>(platform::Forms::Find("Messages"));
            if (!m || !m->isVisible()) return;
            poll.stop();
            seen = true;
            inside(*m);
            m->Unload();
        });
        poll.start();
        ShowMessages(" Internet problem", "Error 550: no such file", seconds);
        return seen;
    }
};

TEST_F(MessagesWindowTest, TheDisplayTimeSetsTheFontTheCountdownAndTheTimer) {
    struct Case {
        double seconds;
        int points;
        const char* footer;
        int interval;  // 0: no timer
    };
    const Case cases[] = {
        {-15, 16, "Message will disappear after 15 seconds.", 15000},
        {5, 20, "Message will disappear after 5 seconds.", 5000},
        {0, 20, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_TRUE(WhileShown(c.seconds, [&](Messages& m) {
            EXPECT_EQ(m.windowTitle().toStdString(), " Internet problem");
            EXPECT_EQ(m.Label1->text().toStdString(), "Error 550: no such file");
            EXPECT_EQ(m.Label1->font().pointSize(), c.points);
            EXPECT_EQ(m.Label1->font().family().toStdString(), "Arial");
            EXPECT_EQ(m.Label2->isVisible() ? m.Label2->text().toStdString() : std::string(), c.footer);
            EXPECT_EQ(m.Timer1.isActive(), c.interval > 0);
            if (c.interval > 0) {
                EXPECT_EQ(m.Timer1.interval(), c.interval);
            }
        }));
    }
}

TEST_F(MessagesWindowTest, ATimerRunKeepsAMessageWithoutSecondsInsteadOfWaitingAtTheWindow) {
    Modes.TimerMode = -1;
    bool opened = false;
    // The test's own timer, gone with the test: a shot left pending would close the message of
    // the test after this one.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Only reached when a window waits: close it so that the test ends.
        opened = platform::Forms::IsLoaded("Messages");
        platform::Forms::Unload("Messages");
    });
    closer.start(200);
    ShowMessages(" Internet problem", "Error 550: no such file", 0);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(Words.StoredError, "Internet problem: Error 550: no such file");

    // A message with seconds still shows and closes itself.
    bool shown = false;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] { shown = platform::Forms::IsLoaded("Messages"); });
    look.start(10);
    ShowMessages("", "Batch Completed ... 12:00", 0.2);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(platform::Forms::IsLoaded("Messages"));
}

}  // namespace
}  // namespace velt
