// The two programs find each other by window title: a second velt finds the first, and
// corvel asks a running velt to close, which it does. Real executables, offscreen.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/tests/support/TestSupport.h"
#include "platform/ProgramLink.h"

using namespace platform;

namespace {
QProcessEnvironment Environment(const std::string& runtime) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
    // The programs run their whole start-up: keep every folder they make inside the scratch folder.
    const QString root = QString::fromStdString(runtime);
    env.insert("HOME", root);
    env.insert("VELT_USER_DIR", root + "/user");
    env.insert("VELT_ALLUSERS_DIR", root + "/all");
    env.insert("VELT_CONFIG_DIR", root + "/conf");
    env.remove("VELT_STAY_OPEN");
    env.remove("VELT_ASK_CLOSE");
    return env;
}

// Runs a program of the program folder to its end; its standard output.
std::string RunToEnd(const std::string& folder, const QString& program, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString(folder) + "/" + program, {});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return "<" + program.toStdString() + " did not end>";
    }
    return p.readAllStandardOutput().toStdString();
}
}  // namespace

TEST(ProgramLink, ASecondVeltFindsTheFirstAndCorvelAsksItToClose) {
    velt::test::TempDir runtime;
    // This test's programs meet in their own runtime folder, apart from any other VELT; the
    // folder the test program had comes back at the end, however the test ends.
    struct KeptRuntime {
        std::optional<std::string> value;
        KeptRuntime() {
            if (const char* v = std::getenv("XDG_RUNTIME_DIR")) value = v;
        }
        ~KeptRuntime() {
            if (value) setenv("XDG_RUNTIME_DIR", value->c_str(), 1);
            else unsetenv("XDG_RUNTIME_DIR");
        }
    } keptRuntime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    // The programs write their settings into their program folder: they run from a copy of it,
    // so that the build's stays as it was built.
    velt::test::TempDir copy;
    std::filesystem::copy(VELT_BIN_DIR, copy.path(), std::filesystem::copy_options::recursive);
    const std::string programs = copy.path();

    QProcess first;
    QProcessEnvironment stay = Environment(runtime.path());
    stay.insert("VELT_STAY_OPEN", "1");
    first.setProcessEnvironment(stay);
    first.start(QString::fromStdString(programs) + "/velt", {});
    ASSERT_TRUE(first.waitForStarted(30000));
    // Wait until it has registered its title (a deadline for a slow start, not a timing check).
    bool up = false;
    for (int i = 0; i < 600 && !up && first.state() == QProcess::Running; ++i) {
        up = ProgramLink::IsRunning("VELT", 100);
        if (!up) first.waitForFinished(100);
    }
    ASSERT_TRUE(up) << "velt did not register; it said: " << first.readAllStandardOutput().toStdString()
                    << first.readAllStandardError().toStdString();

    std::string second = RunToEnd(programs, "velt", Environment(runtime.path()));
    EXPECT_NE(second.find("velt: VELT is already running."), std::string::npos) << second;
    EXPECT_EQ(first.state(), QProcess::Running) << "the second velt must not end the first";

    QProcessEnvironment ask = Environment(runtime.path());
    ask.insert("VELT_ASK_CLOSE", "VELT");
    std::string corvel = RunToEnd(programs, "corvel", ask);
    EXPECT_NE(corvel.find("corvel: asked VELT to close: closed"), std::string::npos) << corvel;

    ASSERT_TRUE(first.waitForFinished(60000)) << "velt did not close";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_FALSE(ProgramLink::IsRunning("VELT", 500));
}
