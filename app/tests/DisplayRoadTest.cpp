// The real program where a person sees the screen: an X screen of the test's own with a window
// manager on it, the boxes the program shows looked for by their titles and answered with the
// keyboard as a user answers them. A batch line refused for its form shows its warning box and
// waits for OK; the section window a TIME-SECTION run leaves for the user shows its messages in
// boxes once the run's work is done, not on the error output.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/support/ProgramRun.h"
#include "app/tests/support/WindowManagerScreen.h"
#include "core/tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using velt::test::Has;

class DisplayRoadTest : public velt::test::ProgramRunTest {
protected:
    void SetUp() override {
        if (const std::string missing = velt::test::MissingWindowManagerTools(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so no road with a display is tried "
                         << "(scripts/install-deps installs it)";
        ProgramRunTest::SetUp();
        screen_ = std::make_unique<velt::test::WindowManagerScreen>(1600, 1000, path("screen"));
        ASSERT_EQ(screen_->failure(), "");
    }
    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
        screen_.reset();
    }

    // The program started on the screen with its arguments.
    void Start(const QStringList& arguments, const std::string& workingFolder = {}) {
        // The system libraries' own leaks of a program on a screen are left out of its end, as in
        // the test programs themselves.
        const char* given = std::getenv("LSAN_OPTIONS");
        const std::string lsan = std::string(given && *given ? std::string(given) + ":" : "") + "suppressions=" +
                                 VELT_SOURCE_DIR + "/cmake/lsan.supp:print_suppressions=0";
        Launch(program_, arguments,
               {{"QT_QPA_PLATFORM", "xcb"},
                {"DISPLAY", QString::fromStdString(screen_->display())},
                {"LSAN_OPTIONS", QString::fromStdString(lsan)}},
               workingFolder);
        ASSERT_TRUE(program_.waitForStarted(20000));
    }

    // xdotool on the screen; what it printed.
    std::string Xdotool(const QStringList& arguments) const {
        QProcess x;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(screen_->display()));
        x.setProcessEnvironment(env);
        x.start("xdotool", arguments);
        x.waitForFinished(20000);
        return x.readAllStandardOutput().toStdString();
    }

    // The window of that title on the screen, looked for until it is there (at most `seconds`);
    // empty when it did not come or the program ended first.
    std::string WaitForWindow(const std::string& title, int seconds = 90) {
        for (int i = 0; i < seconds * 4; ++i) {
            const std::string found = Xdotool({"search", "--name", QString::fromStdString(title)});
            if (!found.empty()) return found.substr(0, found.find('\n'));
            if (program_.state() == QProcess::NotRunning) return {};
            program_.waitForFinished(250);
        }
        return {};
    }

    // A key pressed in that window, as a user presses it there.
    void Press(const std::string& window, const char* key) {
        Xdotool({"windowactivate", "--sync", QString::fromStdString(window), "key", key});
    }

    // The program's end: its exit status (-1 when it did not end within `seconds`), what it printed.
    velt::test::ProgramRun End(int seconds = 60) {
        velt::test::ProgramRun r;
        program_.waitForFinished(seconds * 1000);
        if (program_.state() == QProcess::NotRunning)
            r.exitCode = program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
        r.out = program_.readAllStandardOutput().toStdString();
        r.err = program_.readAllStandardError().toStdString();
        return r;
    }

    QProcess program_;
    std::unique_ptr<velt::test::WindowManagerScreen> screen_;
};

// A batch line refused for its form (a parenthetical station group that is not five digits, a
// folder, a search pattern) is a command-line error: its warning box titled "Batch command
// error" is shown, the run waits until OK is pressed, then ends with status 2 and the same line on
// the error output.
TEST_F(DisplayRoadTest, ABatchLineRefusedForItsFormShowsItsBoxAndWaitsForOk) {
    std::ofstream(data("a.txt"), std::ios::binary) << "not looked at\r\n";
    const struct {
        std::string line, said;
    } cases[] = {
        {data("a.txt") + "(1234),SOUNDING/F", "Detected problem with a parenthetical WMO number."},
        {data() + ",SOUNDING/F", "A batch line takes one named file, not a folder or a search pattern."},
        {data("*.txt") + ",SOUNDING/F", "A batch line takes one named file, not a folder or a search pattern."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Start({QString::fromStdString(c.line)});
        const std::string box = WaitForWindow("Batch command error");
        if (box.empty()) {
            const velt::test::ProgramRun r = End();
            FAIL() << "no box; the run ended with " << r.exitCode << ": " << r.err;
        }
        // It waits for the user.
        EXPECT_FALSE(program_.waitForFinished(1000));
        Press(box, "Return");
        const velt::test::ProgramRun r = End();
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, "Batch command error: " + c.said)) << r.err;
        EXPECT_TRUE(Has(r.err, "the batch line was not run")) << r.err;
    }
}

// Once a TIME-SECTION run's batch is done and its section window stays for the user, the window's
// questions and messages are the user's: the Batch-Load Configuration Options' Save (Ctrl+B, then
// Enter on its Save button) shows "Batch Load Settings Saved" in its box, as in a window the user
// opened, and not on the error output.
TEST_F(DisplayRoadTest, TheSectionWindowATimeSectionRunLeavesShowsItsMessagesInBoxes) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::copy_file(igra, data("sec.txt"));
    Start({"TIME-SECTION,sec.txt"}, data());
    // The batch's own notice (no picture is asked for by fresh settings) comes first.
    const std::string notice = WaitForWindow("Time-Section Batch");
    ASSERT_FALSE(notice.empty()) << End().err;
    Press(notice, "Return");
    const std::string section = WaitForWindow("VELT Cross-Section for");
    ASSERT_FALSE(section.empty());
    Press(section, "ctrl+b");
    const std::string options = WaitForWindow("Batch-Load Options");
    ASSERT_FALSE(options.empty());
    Press(options, "Return");
    const std::string saved = WaitForWindow("Batch Load Settings Saved", 20);
    EXPECT_FALSE(saved.empty()) << "the message was not shown in a box";
    if (!saved.empty()) Press(saved, "Return");
    program_.kill();
    const velt::test::ProgramRun r = End();
    EXPECT_FALSE(Has(r.err, "Batch Load Settings Saved")) << r.err;
}

}  // namespace
