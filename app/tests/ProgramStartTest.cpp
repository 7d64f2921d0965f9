// The two programs start and end on a machine without a display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "core/tests/support/TestSupport.h"

namespace {
void ExpectStartsHeadless(const QString& program, const QString& said) {
    // Their folders go to a scratch folder, never into a real home.
    velt::test::TempDir scratch;
    const QString root = QString::fromStdString(scratch.path());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("HOME", root);
    env.insert("VELT_USER_DIR", root + "/user");
    env.insert("VELT_ALLUSERS_DIR", root + "/all");
    env.insert("VELT_CONFIG_DIR", root + "/conf");
    env.insert("XDG_RUNTIME_DIR", root);
    p.setProcessEnvironment(env);
    p.start(QString(VELT_BIN_DIR) + "/" + program, {});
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
