// The two programs start and end on a machine without a display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {
// Without these variables the program finds no display and gets no platform name from outside, so
// it has to cope by itself.
void ExpectStartsHeadless(const QString& program, const QString& said) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(QString(VELT_BIN_DIR) + "/" + program, {});
    // A failed ASSERT leaves only this helper, so the second program is still tried. The limit of
    // one minute keeps a hanging program from blocking the run.
    ASSERT_TRUE(p.waitForFinished(60000)) << program.toStdString() << " did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardOutput()).contains(said));
}
}  // namespace

TEST(ProgramStart, BothProgramsStartOffscreenWithoutADisplay) {
    ExpectStartsHeadless("velt", "velt: no display");
    ExpectStartsHeadless("corvel", "corvel: no display");
}
