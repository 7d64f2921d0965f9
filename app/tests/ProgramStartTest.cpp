// The two programs start and end on a machine without a display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/tests/support/ProgramRun.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "core/tests/support/TestSupport.h"

namespace {
// Without `runtimeFolder` the start has no XDG_RUNTIME_DIR, as under cron or a bare script: Qt
// falls back to a folder of its own, and its notice of that stays off the error output.
void ExpectStartsHeadless(const QString& program, const QString& said, bool runtimeFolder = true) {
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
    if (runtimeFolder) env.insert("XDG_RUNTIME_DIR", root);
    else env.remove("XDG_RUNTIME_DIR");
    p.setProcessEnvironment(env);
    p.start(folder + "/" + program, {});
    ASSERT_TRUE(p.waitForFinished(60000)) << program.toStdString() << " did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    const std::string err = p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << err;
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardOutput()).contains(said));
    // The error output holds the program's own lines only.
    EXPECT_EQ(err.find("QStandardPaths"), std::string::npos) << err;
    EXPECT_EQ(err.find("This plugin does not support"), std::string::npos) << err;
}
}  // namespace

TEST(ProgramStart, BothProgramsStartOffscreenWithoutADisplay) {
    ExpectStartsHeadless("velt", "velt: no display");
    ExpectStartsHeadless("corvel", "corvel: no display");
    ExpectStartsHeadless("velt", "velt: no display", false);
    ExpectStartsHeadless("corvel", "corvel: no display", false);
}

namespace {

using velt::test::Has;

class ProgramStartRuns : public velt::test::ProgramRunTest {};

// A port of 127.0.0.1 that nothing listens on.
int ClosedPort() {
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
    return s.serverPort();
}

// The downloads of an FTP list that cannot reach their server: nobody can close a window
// there, so the list goes on to its end and the run names each address that failed.
TEST_F(ProgramStartRuns, AnFtpListWhoseDownloadsFailEndsAndNamesThem) {
    const int closed = ClosedPort();
    ASSERT_NE(closed, 0);
    const std::string served = dir.path() + "/served";
    std::filesystem::create_directories(served);
    std::ofstream(served + "/good.txt", std::ios::binary) << "sounding text\r\n";
    velt::test::LoopbackServer http;
    ASSERT_TRUE(http.StartHttpServer(served));
    const std::string port = std::to_string(closed);
    const std::string list = data("list.txt");
    std::ofstream(list, std::ios::binary)
        << "startftp\r\n"
        << "http://127.0.0.1:" << port << "/x.txt|anonymous|Pw-4417|TEXT|" << data() << "\r\n"
        << http.base("http") << "/good.txt|anonymous|Pw-4417|TEXT|" << data() << "\r\n"
        << "ftp://127.0.0.1:" << port << "/pub/y.txt|tuser|Pw-4417|TEXT|" << data() << "\r\n"
        << "endftp\r\n";
    const velt::test::ProgramRun r = Velt({QString::fromStdString("FTP," + list)}, 30000);
    EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
    EXPECT_TRUE(Has(r.err, "2 of the 3 entries of the FTP list were not transferred:")) << r.err;
    EXPECT_TRUE(Has(r.err, "   http://127.0.0.1:" + port + "/x.txt  (")) << r.err;
    EXPECT_TRUE(Has(r.err, "   ftp://127.0.0.1:" + port + "/pub/y.txt  (")) << r.err;
    EXPECT_FALSE(Has(r.err, "/good.txt")) << r.err;
    EXPECT_FALSE(Has(r.out + r.err, "Pw-4417"));
    // The entry between the two failures was transferred.
    EXPECT_TRUE(std::filesystem::exists(data("good.txt"))) << r.err;
    EXPECT_FALSE(std::filesystem::exists(data("x.txt")));
}

// The first-window word (AutoType) the configuration's system file keeps: the third item of
// its start-up record.
std::string StoredFirstWindow(const std::string& sysFile) {
    std::istringstream in(velt::test::ReadAll(sysFile));
    std::string line;
    for (int n = 1; n <= 14 && std::getline(in, line); ++n) {
    }
    // "autoload","folder","AutoType",filter
    std::string items[3];
    std::size_t at = 0;
    for (std::string& item : items) {
        const std::size_t open = line.find('"', at), close = line.find('"', open + 1);
        if (open == std::string::npos || close == std::string::npos) return "(unreadable: " + line + ")";
        item = line.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    return items[2];
}

// One SOUNDINGRAM command line is one run: the next starts are as before it, a plain start in
// the main window and a TIME-SECTION command in the section window.
TEST_F(ProgramStartRuns, ASoundingramRunLeavesTheFirstWindowOfLaterStartsAsItWas) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    std::filesystem::copy_file(igra, data("igra.txt"));
    const velt::test::ProgramRun gram = Velt({"SOUNDINGRAM"});
    EXPECT_TRUE(Has(gram.out, "the Soundingram window was started offscreen")) << gram.out << gram.err;
    EXPECT_EQ(StoredFirstWindow(conf("VELT0.SYS")), "Sounding");
    const velt::test::ProgramRun section = Velt({QString::fromStdString("TIME-SECTION," + data("igra.txt"))});
    EXPECT_EQ(section.exitCode, 0) << section.out << section.err;
    EXPECT_TRUE(Has(section.out, "the CrossSection window was started offscreen")) << section.out << section.err;
    const velt::test::ProgramRun plain = Velt({});
    EXPECT_TRUE(Has(plain.out, "the Sounding window was started offscreen")) << plain.out << plain.err;
    EXPECT_EQ(StoredFirstWindow(conf("VELT0.SYS")), "Sounding");
}

// A SOUNDINGRAM command line moves no stored setting: the folders later starts read and write
// (the data, save and section folders among them) stay those of the start before it.
TEST_F(ProgramStartRuns, ASoundingramRunLeavesTheStoredSettingsAsTheyWere) {
    ASSERT_EQ(Velt({}).exitCode, 0);
    const std::string stored = velt::test::ReadAll(conf("VELT0.SYS"));
    const velt::test::ProgramRun gram = Velt({"SOUNDINGRAM"});
    EXPECT_EQ(gram.exitCode, 4) << gram.out << gram.err;
    EXPECT_EQ(velt::test::ReadAll(conf("VELT0.SYS")), stored);
}

// The third folder of the system settings' folder line: the section folder.
std::string StoredSectionFolder(const std::string& sys) {
    std::istringstream in(sys);
    std::string line;
    for (int n = 1; n <= 3 && std::getline(in, line); ++n) {
    }
    const std::size_t third = line.rfind(",\"");
    if (third == std::string::npos) return "(unreadable: " + line + ")";
    return line.substr(third + 2, line.rfind('"') - third - 2);
}

// A TIME-SECTION or DOPPLER command line moves no stored setting either. The section file,
// named without its folder, is the working folder's, and the section's dataset goes into the
// stored section folder, made when a first start left it unmade.
TEST_F(ProgramStartRuns, SectionAndLidarRunsLeaveTheStoredSettingsAndTheDatasetGoesToTheSectionFolder) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    std::filesystem::copy_file(igra, data("AUM00011035_first3.txt"));
    std::filesystem::copy_file(std::string(VELT_SOURCE_DIR) + "/testdata/lidar/vad.hpl",
                               data("VAD_46_20181031_001500.hpl"));
    ASSERT_EQ(Velt({}).exitCode, 0);
    const std::string stored = velt::test::ReadAll(conf("VELT0.SYS"));
    const std::string sections = StoredSectionFolder(stored);
    ASSERT_EQ(sections, prog("crosdata/"));
    const velt::test::ProgramRun section = Velt({"TIME-SECTION,AUM00011035_first3.txt"}, 120000, {}, data());
    EXPECT_EQ(section.exitCode, 0) << section.out << section.err;
    EXPECT_EQ(velt::test::ReadAll(conf("VELT0.SYS")), stored);
    const std::string dataset = "VELT_TimeSection_AUM00011035_first3.txt";
    EXPECT_TRUE(std::filesystem::exists(sections + dataset)) << section.out << section.err;
    EXPECT_FALSE(std::filesystem::exists(prog(dataset)));
    EXPECT_FALSE(std::filesystem::exists(data(dataset)));
    const velt::test::ProgramRun lidar = Velt({"DOPPLER,VAD_46_20181031_001500.hpl"}, 120000, {}, data());
    EXPECT_EQ(lidar.exitCode, 0) << lidar.out << lidar.err;
    EXPECT_EQ(velt::test::ReadAll(conf("VELT0.SYS")), stored);
}

// A file named for the main window at a start whose settings open another window first: the
// run that ends there says that it did not load the file. Where there is a display the window
// stays for the user, and the same line is said at once on the error output.
TEST_F(ProgramStartRuns, AFileNamedWhereAnotherWindowOpensFirstIsNotReportedAsShown) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    std::filesystem::copy_file(oun, data("OUN_2011052212.txt"));
    // A first start writes the settings; the start display then becomes the Soundingram, as the
    // Program Options write it.
    ASSERT_EQ(Velt({}).exitCode, 0);
    std::string sys = velt::test::ReadAll(conf("VELT0.SYS"));
    const std::string stored = "\"\",\"\",\"Sounding\",";
    const std::size_t word = sys.find(stored);
    ASSERT_NE(word, std::string::npos) << sys.substr(0, 400);
    sys.replace(word, stored.size(), "\"\",\"\",\"Soundingram\",");
    std::ofstream(conf("VELT0.SYS"), std::ios::binary) << sys;
    const velt::test::ProgramRun r = Velt({QString::fromStdString(data("OUN_2011052212.txt"))});
    EXPECT_NE(r.exitCode, 0) << r.out << r.err;
    const std::string said = "velt: The file " + data("OUN_2011052212.txt") +
                             " was not loaded: this start opens the Soundingram window first";
    const std::size_t at = r.err.find(said);
    ASSERT_NE(at, std::string::npos) << r.out << r.err;
    const std::string line = r.err.substr(at, r.err.find('\n', at) - at + 1);

    QProcess shown;
    Launch(shown, {QString::fromStdString(data("OUN_2011052212.txt"))},
          {{"QT_QPA_PLATFORM", "offscreen"}, {"VELT_STAY_OPEN", "1"}});
    std::string err;
    for (int waited = 0; waited < 120 && !Has(err, line) && shown.state() != QProcess::NotRunning; ++waited) {
        shown.waitForReadyRead(1000);
        err += shown.readAllStandardError().toStdString();
    }
    const bool stillOpen = shown.state() != QProcess::NotRunning;
    shown.kill();
    shown.waitForFinished();
    EXPECT_TRUE(stillOpen) << "the Soundingram window stays for the user";
    EXPECT_TRUE(Has(err, line)) << err;
}

}  // namespace
