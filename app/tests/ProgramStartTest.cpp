// The two programs start and end on a machine without a display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "core/tests/support/TestSupport.h"

namespace {
void ExpectStartsHeadless(const QString& program, const QString& said) {
    // Their folders go to a scratch folder, never into a real home.
    velt::test::TempDir scratch;
    const QString root = QString::fromStdString(scratch.path());
    QString folder = QString(VELT_BIN_DIR);
    if (program == "velt") {
        // The main program writes its settings and the merge hand-over into its program folder:
        // a copy of it, so that the build's stays as it was built.
        const std::string prog = scratch.path() + "/prog";
        std::filesystem::copy(VELT_BIN_DIR, prog, std::filesystem::copy_options::recursive);
        folder = QString::fromStdString(prog);
    }
    if (program == "corvel") {
        // The merge utility runs only beside the main program's hand-over file, which names the
        // configuration folder and the shared program folder: a program folder of its own.
        const std::string prog = scratch.path() + "/prog/";
        std::filesystem::create_directories(prog);
        std::filesystem::create_directories(scratch.path() + "/conf");
        std::error_code ec;
        std::filesystem::create_hard_link(std::string(VELT_BIN_DIR) + "/corvel", prog + "corvel", ec);
        if (ec) std::filesystem::copy_file(std::string(VELT_BIN_DIR) + "/corvel", prog + "corvel");
        scratch.write("prog/CorvelSet.sys", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"" +
                                                scratch.path() + "/conf/\",\"0\",\"CHM\",\"" + prog + "\"\r\n");
        folder = QString::fromStdString(prog);
    }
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
    p.start(folder + "/" + program, {});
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
