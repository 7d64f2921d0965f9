// The FTP transfer window, the logon window and the start-up list against pyftpdlib on
// 127.0.0.1 (no TLS: the logon is offered TLS and goes on in clear when the server has none).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "automation/internet/DownloadSites.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/internet/ui/DownloadForm.h"
#include "automation/internet/ui/FTPform.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Test logon values, never defaults of the program.
const std::string kUser = "tuser";
const std::string kPass = "Tst-ftp-4417";

class FtpTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        Paths = {};
        for (const char* d : {"cfg", "user", "data", "ftp/pub", "out", "local"}) fs::create_directories(dir.file(d));
        Paths.DriveConfigs = dir.file("cfg") + "/";
        Paths.DriveUser = dir.file("user") + "/";
        Paths.DriveD = dir.file("data") + "/";
        Paths.DriveP = dir.path() + "/";
        Words = {};
        Modes = {};
        Net = {};
        Dwn = {};
        NetLimits = {};
        RegisterInternetWindows();
        dir.write("ftp/pub/data.txt", "sounding data\r\nline 2\r\n");
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Log = {};
        NetLimits = {};
    }
    void StartServer(int bytesPerSecond = 0) { ASSERT_TRUE(ftp.StartFtp(dir.file("ftp"), kUser, kPass, bytesPerSecond)); }
    void Logon(const std::string& kind, const std::string& host, const std::string& user, const std::string& password) {
        Net.FTPkind = kind;
        Net.FTPhost = host;
        Net.FTPuser = user;
        Net.FTPpassword = password;
        SaveFTP();
        Net.FTPhost = Net.FTPuser = Net.FTPpassword = "";
    }
    // Shows the transfer window as every caller does; false when it did not close by itself.
    bool RunFtping() {
        bool closed = true;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            closed = false;
            platform::Forms::Unload("FTPing");
        });
        guard.start(30000);
        platform::Forms::Show("FTPing", true);
        return closed;
    }
    std::string Received() { return test::ReadAll(dir.file("ftp/received.log")); }
    // The server notes a received file after it has answered the transfer, so the last note
    // may come a moment after the upload ended: the log once it holds `files` names (or what it
    // holds after five seconds).
    std::string ReceivedFiles(long files) {
        std::string log;
        for (int wait = 0; wait < 100; ++wait) {
            log = Received();
            if (std::count(log.begin(), log.end(), '\n') >= files) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return log;
    }
    std::string Host() { return "127.0.0.1:" + std::to_string(ftp.port()); }

    test::TempDir dir;
    test::LoopbackServer ftp;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(FtpTransfer, UploadsOneFileAndAMergesList) {
    StartServer();
    Logon("BTimage", Host(), kUser, kPass);
    // A name that would change an address or a command if it were not encoded.
    const std::string local = dir.write("local/diagram #1?.png", "PNG bytes");
    Net.F_s = local;
    Net.FTPkind = "BTimage";
    Net.ModeMSG = "Upload";
    ASSERT_TRUE(RunFtping());
    EXPECT_EQ(test::ReadAll(dir.file("ftp/diagram #1?.png")), "PNG bytes");
    EXPECT_EQ(Net.FTPkind, "complete");
    EXPECT_EQ(Net.ModeMSG, "");

    Logon("Merges", Host(), kUser, kPass);
    Net.MetAlerts = {"", dir.write("local/c.txt", "3"), dir.write("local/a.txt", "1"), dir.write("local/b.txt", "2")};
    Net.FTPkind = "Merges";
    Net.ModeMSG = "Upload";
    ASSERT_TRUE(RunFtping());
    EXPECT_EQ(ReceivedFiles(4), "diagram #1?.png\nc.txt\na.txt\nb.txt\n");
    EXPECT_TRUE(Net.MetAlerts.empty());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(FtpTransfer, RefusedLogonAndBlankHost) {
    StartServer();
    Logon("BTdata", Host(), kUser, "wrong-" + kPass);
    Net.F_s = dir.write("local/x.txt", "x");
    Net.FTPkind = "BTdata";
    Net.ModeMSG = "Upload";
    prompts.answer(platform::answer::OK);
    ASSERT_TRUE(RunFtping());
    ASSERT_EQ(prompts.asked().size(), 1u);
    const std::string& text = prompts.asked()[0].text;
    EXPECT_EQ(prompts.asked()[0].title, "FTP Logon Problem");
    EXPECT_EQ(text.rfind("File upload aborted.  The following logon parameters may be in error and should be verified:", 0), 0u);
    EXPECT_NE(text.find("Host = " + Host()), std::string::npos);
    EXPECT_NE(text.find("User Name = " + kUser), std::string::npos);
    EXPECT_EQ(text.find(kPass), std::string::npos);
    EXPECT_NE(Net.FTPkind, "complete");

    // A kind without logon: the question, answered Cancel, sends nothing and says nothing more.
    prompts.clear();
    prompts.answer(platform::answer::Cancel);
    Net.F_s = dir.file("local/x.txt");
    Net.FTPkind = "BTexport";
    Net.ModeMSG = "Upload";
    ASSERT_TRUE(RunFtping());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Incomplete FTP data");
    EXPECT_EQ(Received(), "");
}

TEST_F(FtpTransfer, AnUploadWithoutLogonInARunNobodyWatchesAsksNothing) {
    // No logon file for the kind: with nobody there the question must not be asked (the
    // scripted prompts fail on it), the upload is abandoned and its text kept.
    struct Case {
        const char* run;
        int16_t RunModes::*flag;
    } cases[] = {{"timer", &RunModes::TimerActive},
                 {"batch", &RunModes::BatchActive},
                 {"quiet batch step", &RunModes::TimerMode},
                 {"merge", &RunModes::MergeMode}};
    StartServer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        Modes = {};
        Modes.*c.flag = -1;
        Words = {};
        prompts.clear();
        Net.F_s = dir.write("local/x.txt", "x");
        Net.FTPkind = "BTexport";
        Net.ModeMSG = "Upload";
        ASSERT_TRUE(RunFtping());
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(Words.StoredError,
                  "Incomplete FTP data: Host and/or User Name must be non-blank.\r\n\r\nDo you want to specify FTP "
                  "Logon information?");
        EXPECT_NE(Net.FTPkind, "complete");
        EXPECT_FALSE(platform::Forms::IsLoaded("FTPform"));
    }
    EXPECT_EQ(Received(), "");
}

TEST_F(FtpTransfer, ALogonGoesOverTlsWhenOfferedAndNeverFallsBackToClear) {
    // A server that offers TLS with a certificate nobody vouches for: the logon must not be
    // sent in clear instead, so the upload fails and nothing arrives.
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                              "-keyout", QString::fromStdString(dir.file("key.pem")), "-out",
                              QString::fromStdString(dir.file("cert.pem"))});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0);
    ASSERT_TRUE(ftp.StartFtpWithTls(dir.file("ftp"), kUser, kPass, dir.file("cert.pem"), dir.file("key.pem")));
    Logon("BTimage", Host(), kUser, kPass);
    Net.F_s = dir.write("local/x.txt", "x");
    Net.FTPkind = "BTimage";
    Net.ModeMSG = "Upload";
    prompts.answer(platform::answer::OK);
    ASSERT_TRUE(RunFtping());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "FTP Logon Problem");
    EXPECT_EQ(Received(), "");
    EXPECT_FALSE(vb::FileExists(dir.file("ftp/x.txt")));
    EXPECT_NE(Net.FTPkind, "complete");
}

TEST_F(FtpTransfer, UploadCutAtTheSecondTick) {
    // 50 KB a second: a 32 MB file, more than the system's socket buffers hold, keeps bytes
    // moving for minutes.
    StartServer(50000);
    Logon("BTimage", Host(), kUser, kPass);
    NetLimits.UploadTickMs = 400;
    // A sparse file: 32 MB to send, next to nothing on the disk.
    Net.F_s = dir.write("local/big.bin", "");
    fs::resize_file(Net.F_s, 32 << 20);
    Net.FTPkind = "BTimage";
    Net.ModeMSG = "Upload";
    ASSERT_TRUE(RunFtping());
    EXPECT_FALSE(platform::Forms::IsLoaded("FTPing"));
    EXPECT_NE(Net.FTPkind, "complete");
    EXPECT_TRUE(prompts.asked().empty());  // no message on the time-out
}

// In a run nobody watches each upload is named in the run's report, or said failed with why:
// a refused logon, a logon that names no host, a transfer cut at the second tick. No box is
// shown, whatever the run's modes.
TEST_F(FtpTransfer, InARunNobodyWatchesEachUploadIsNamedOrSaidFailedWithoutABox) {
    StartServer(50000);
    const std::string small = dir.write("local/small.txt", "x");
    const std::string big = dir.write("local/big.bin", "");
    fs::resize_file(big, 32 << 20);
    const struct {
        const char* what;
        std::string password;  // empty: no logon at all
        std::string file;
        std::string sent;  // the report's line of a sent file
        std::string failed;  // the report's line of a failed one
        int tickMs = 60000;  // the transfer window's timer
    } cases[] = {
        {"taken", kPass, small, "the run uploaded " + small + " to " + Host(), ""},
        {"refused logon", "wrong-" + kPass, small, "", "The upload of " + small + " to " + Host() + " failed: Access denied: 530"},
        {"no logon", "", small, "", "The upload of " + small + " failed: its FTP logon names no host or no user name (BTimage)"},
        {"cut at the second tick", kPass, big, "",
         "The upload of " + big + " to " + Host() + " failed: it had not ended 0.8 seconds after it began, and was cancelled",
         400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StartupState keptStart = Start;
        Start.Unattended = true;
        RunOutputs = {};
        prompts.clear();
        Net.FTPkind = "BTimage";
        fs::remove(FtpLogonFile());
        if (!c.password.empty()) Logon("BTimage", Host(), kUser, c.password);
        NetLimits.UploadTickMs = c.tickMs;
        Net.F_s = c.file;
        Net.FTPkind = "BTimage";
        Net.ModeMSG = "Upload";
        ASSERT_TRUE(RunFtping());
        Start = keptStart;
        EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].title;
        EXPECT_EQ(RunOutputs.Sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
        EXPECT_EQ(RunOutputs.NotWritten,
                  c.failed.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.failed});
    }
    RunOutputs = {};
}

TEST_F(FtpTransfer, FileModeDownloadAndTheStartupList) {
    StartServer();
    // File mode, with the logon.
    Net.FTPhost = "ftp://" + Host() + "/pub/data.txt";
    Net.FTPuser = kUser;
    Net.FTPpassword = kPass;
    Net.DownloadType = "File";
    Net.F_s = dir.file("data") + "/";
    Net.FTPkind = "";
    Net.ModeMSG = "Download";
    ASSERT_TRUE(RunFtping());
    EXPECT_EQ(Net.FTPkind, "complete");
    EXPECT_EQ(Net.F_s, dir.file("data") + "/data.txt");
    EXPECT_EQ(test::ReadAll(Net.F_s), "sounding data\r\nline 2\r\n");
    EXPECT_EQ(Net.iL1, 23);

    // A line of the start-up list, in text mode (no logon is sent), into a folder given
    // without its separator.
    Paths.DataFileName.clear();
    EXPECT_EQ(RunListedDownload("ftp://" + Host() + "/pub/data.txt|" + kUser + "|" + kPass + "|text|" + dir.file("out")),
              "");
    EXPECT_EQ(test::ReadAll(dir.file("out/data.txt")), "sounding data\r\nline 2\r\n\r\n");
    EXPECT_EQ(Net.FTPkind, "complete");
    EXPECT_FALSE(platform::Forms::IsLoaded("DownloadForm"));

    // A text-mode address that cannot be read leaves the earlier file as it was, and says so
    // to the list's run instead of in a box nobody can answer.
    dir.write("out/gone.txt", "earlier file");
    const std::string why =
        RunListedDownload("ftp://" + Host() + "/pub/gone.txt|" + kUser + "|" + kPass + "|text|" + dir.file("out"));
    EXPECT_EQ(why, "FTP download: FTP error, download aborted.");
    EXPECT_EQ(test::ReadAll(dir.file("out/gone.txt")), "earlier file");
    EXPECT_EQ(Words.ErrorMSG, "error");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_FALSE(Net.ListedRun);
    EXPECT_FALSE(platform::Forms::IsLoaded("DownloadForm"));
}

TEST_F(FtpTransfer, TheProgramRunsItsStartupListAndEnds) {
    StartServer();
    const std::string list = dir.write("list.txt", "startftp\r\nftp://" + Host() + "/pub/data.txt|" + kUser + "|" + kPass +
                                                       "|TEXT|" + dir.file("out") + "\r\nendftp\r\n");
    QProcess velt;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "VELT_STAY_OPEN"})
        env.remove(name);
    fs::create_directories(dir.file("home"));
    fs::create_directories(dir.file("all"));
    env.insert("HOME", QString::fromStdString(dir.file("home")));
    env.insert("VELT_USER_DIR", QString::fromStdString(dir.file("user")));
    env.insert("VELT_ALLUSERS_DIR", QString::fromStdString(dir.file("all")));
    env.insert("VELT_CONFIG_DIR", QString::fromStdString(dir.file("cfg")));
    // The program looks for another VELT of the user in its runtime folder: one of its own, so
    // that a VELT running elsewhere on the machine does not refuse the run.
    fs::create_directories(dir.file("run"));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.file("run")));
    velt.setProcessEnvironment(env);
    // The program writes its settings into its program folder: it runs from a copy of it.
    fs::copy(VELT_BIN_DIR, dir.file("prog"), fs::copy_options::recursive);
    velt.start(QString::fromStdString(dir.file("prog")) + "/velt", {QString::fromStdString("FTP," + list)});
    ASSERT_TRUE(velt.waitForFinished(90000));
    const std::string output = velt.readAllStandardOutput().toStdString() + velt.readAllStandardError().toStdString();
    EXPECT_EQ(velt.exitCode(), 0) << output;
    EXPECT_EQ(test::ReadAll(dir.file("out/data.txt")), "sounding data\r\nline 2\r\n\r\n");
    EXPECT_EQ(output.find(kPass), std::string::npos);
}

TEST_F(FtpTransfer, LogonWindowKeepsThePasswordOutOfFilesAndLog) {
    Log.LogFlag = -1;
    Log.DriveLog = dir.file("user") + "/";
    Net.FTPkind = "SGimage";
    auto& f = platform::Forms::Load<FTPform>("FTPform");
    EXPECT_EQ(f.Text1->text().toStdString(), "");
    EXPECT_EQ(f.Text3->echoMode(), QLineEdit::Password);
    f.Text1->setText("ftp.example.org,upload");
    f.Text2->setText(QString::fromStdString(kUser));
    f.Text3->setText(QString::fromStdString(kPass));
    f.Command1_Click();
    EXPECT_FALSE(platform::Forms::IsLoaded("FTPform"));
    // A site with the same password, saved by the download window.
    Dwn.sites = {{"Mine", "ftp://h/pub/x.txt", kUser, kPass, "File", "Text"}};
    SaveDownload();
    for (const std::string& file : {dir.file("cfg/VELT0SGimage.FTP"), dir.file("cfg/VELT.DWN"), dir.file("user/veltlog.txt")})
        EXPECT_EQ(test::ReadAll(file).find(kPass), std::string::npos) << file;
    Net = {};
    Net.FTPkind = "SGimage";
    GetFTP();
    EXPECT_EQ(Net.FTPhost, "ftp.example.org,upload");
    EXPECT_EQ(Net.FTPpassword, kPass);
}

}  // namespace
}  // namespace velt
