// Alert, notes and test mail against an SMTP sink (aiosmtpd) on 127.0.0.1: the message as the
// server receives it, the recipients, authentication and how the connection is secured.
#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>

#include "analysis/AlertCheck.h"
#include "automation/internet/EmailSending.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/internet/tests/MailSupport.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "platform/PasswordStore.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

const std::string kUser = "alertuser";
// Also searched for in the status text of a failed mail, where it must not appear.
const std::string kPass = "Tst-smtp-5521";
const std::string kRuler(75, '-');

// Fills up with spaces to n characters; a longer string stays whole, as max keeps resize from
// cutting it.
std::string Pad(std::string s, std::size_t n) {
    s.resize(std::max(s.size(), n), ' ');
    return s;
}

// A rule line as the editor writes it.
std::string RuleLine(const std::string& entry, const std::string& threshold) {
    // The entry fills columns 1 to 52, the threshold starts at 53, and "Any" stands at 75 to 77
    // (67 plus 7 spaces come before it). An entry over 52 characters would push the threshold out
    // of its column.
    return Pad(Pad(Pad(entry, 52) + threshold, 67) + "       Any", 90);
}

// Gives a test its own folders and a sink that is not yet started. The settings, sounding and
// alert values are globals shared by the tests of the program, so they are reset before a test,
// and most of them again after it.
class MailTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths = {};
        for (const char* d : {"cfg", "user", "sink"}) fs::create_directories(dir.file(d));
        Paths.DriveConfigs = dir.file("cfg") + "/";
        Paths.DriveUser = dir.file("user") + "/";
        Paths.DriveP = dir.path() + "/";
        Words = {};
        Net = {};
        Eml = {};
        EmailTested = 0;
        Mail = {};
        MailLimit = {};
        // Set after the reset of MailLimit, which would otherwise wipe it out.
        MailLimit.ConnectTimeoutSeconds = 5;
        AlertResults = {};
        Analysis = {};
        Pgm.AlertCount = 0;
        Pgm.AlertRules.redim(0);
        Snd.VELTNAME = "OUN2011052212.RAW";
        Snd.VELTINFO = "72357 OUN Norman  22 May 2011 12Z";
    }
    void TearDown() override {
        Eml = {};
        Mail = {};
        MailLimit = {};
        AlertResults = {};
        Analysis = {};
        Pgm.AlertCount = 0;
        Pgm.AlertRules.redim(0);
    }

    // The stored settings of a mail to the sink.
    void StoreSettings(bool login, const std::string& to = "first@example.com; second@example.com") {
        // The sink must be running before this is called, since its port is 0 until then. Eml is
        // emptied after the save, so the mail can arrive only if sending reads the stored settings
        // back. A port number up to 65535 fits a float exactly.
        Eml.Server = "127.0.0.1";
        Eml.Port = static_cast<float>(sink.port());
        Eml.From = "velt@example.com";
        Eml.To = to;
        // Flags in these settings are numbers: -1 is on, 0 is off.
        Eml.Login = login ? -1 : 0;
        Eml.UserName = kUser;
        Eml.Password = kPass;
        SaveEmails();
        Eml = {};
    }
    std::string SinkFolder() const { return dir.file("sink"); }

    // Members are destroyed in reverse order, so the server is stopped before the folder it writes
    // to goes.
    test::TempDir dir;
    test::LoopbackServer sink;
};

// Takes three rules through AlertCheck and EmailSending and compares the mail as the sink stored
// it, from headers and envelope to the text of the body.
TEST_F(MailTest, ABatchAlertMailListsTheRulesMetBetweenTheRulers) {
    ASSERT_TRUE(sink.StartSmtpSink(SinkFolder()));
    StoreSettings(false);
    // Chosen so that the three rules below are met: 2500 >= 1500, -7 <= -5 and 36.5 >= 30. The
    // second one covers a threshold that is met from below.
    Analysis.CAPEplus = 2500;
    Analysis.LIval = -7;
    Analysis.KI = 36.5f;
    Pgm.AlertCount = 3;
    Pgm.AlertRules.redim(3);
    // The rules are numbered from 1, so redim(3) gives places 1 to 3.
    Pgm.AlertRules(1) = RuleLine("CAPE total - Total CAPE", ">= 1500 J/kg");
    Pgm.AlertRules(2) = RuleLine("Lifted     - Lifted Index (LI)", "<= -5 ");
    Pgm.AlertRules(3) = RuleLine("K-Index    - K-Index", ">= 30 ");
    AlertResults.BatchRun = -1;
    AlertCheck();
    ASSERT_EQ(AlertResults.AlertsMet, 3);
    // With text, subject and report left empty, the mail is the alert, with the subject and body
    // checked below.
    EmailSending(true, "", "", "");

    // Read without waiting, so the sink must have stored the message by the time EmailSending
    // returns.
    const test::StoredMail m = test::ReadStoredMail(SinkFolder(), 1);
    ASSERT_FALSE(m.raw.empty()) << Mail.Status;
    EXPECT_EQ(m.headers("Subject"), std::vector<std::string>{"VELT Weather Alert for OUN2011052212.RAW"});
    EXPECT_EQ(m.headers("Importance"), std::vector<std::string>{"high"});
    EXPECT_EQ(m.headers("Priority"), std::vector<std::string>{"urgent"});
    // The setting separates addresses with "; ", the header with ", ", and the envelope holds them
    // one by one.
    EXPECT_EQ(m.headers("To"), std::vector<std::string>{"first@example.com, second@example.com"});
    EXPECT_EQ(m.envelope,
              (std::vector<std::string>{"velt@example.com", "first@example.com", "second@example.com"}));
    // A rule met shows the name before the dash, the description in parentheses and the value. The
    // padding in "Lifted     - " is gone, and the unit appears for CAPE alone, the one rule that
    // states it.
    const std::string expected = "OUN2011052212.RAW   ::   72357 OUN Norman  22 May 2011 12Z\r\n" + kRuler + "\r\n" +
                                 "The following alerts met or exceeded threshold criteria . . .\r\n" + kRuler +
                                 "\r\n\r\n" + "CAPE total  (Total CAPE)  = 2500 J/kg\r\n\r\n" +
                                 "Lifted  (Lifted Index (LI))  = -7\r\n\r\n" + "K-Index  (K-Index)  = 36.5\r\n\r\n" +
                                 kRuler + "\r\n" + "Sent from the VELT Program's automated weather alert system.\r\n" +
                                 NetAddresses.ProductSite;
    // The server may end the data with a line end of its own.
    EXPECT_EQ(m.body().substr(0, expected.size()), expected);
    EXPECT_EQ(Words.MSG, expected);
    // Without Login no authentication is made.
    for (const auto& line : test::SessionLog(SinkFolder())) EXPECT_EQ(line.rfind("AUTH", 0), std::string::npos);
}

// Calls AlertMailBody directly, so no server is needed. With no rules met, one empty line is left
// between the second ruler and the closing one.
TEST_F(MailTest, AnAlertListWithoutLinesStillHasItsFrame) {
    AlertResults = {};
    Mail = {};
    const std::string body = AlertMailBody();
    EXPECT_EQ(body, "OUN2011052212.RAW   ::   72357 OUN Norman  22 May 2011 12Z\r\n" + kRuler + "\r\n" +
                        "The following alerts met or exceeded threshold criteria . . .\r\n" + kRuler + "\r\n\r\n" +
                        kRuler + "\r\nSent from the VELT Program's automated weather alert system.\r\n" +
                        NetAddresses.ProductSite);
}

TEST_F(MailTest, ANotesMailKeepsItsTextAndCarriesTheReport) {
    ASSERT_TRUE(sink.StartSmtpSink(SinkFolder()));
    StoreSettings(false, "pilot@example.com");
    // The user folder was made in SetUp; the path returned is handed on as the attachment.
    const std::string report = dir.write("user/SoaringGuidanceReport.txt", "Thermals to 6500 ft\r\nBase 7200 ft\r\n");
    const std::string text = "Soaring guidance for OUN2011052212.RAW\r\nSee the attached report.";
    EmailSending(true, text, "Soaring Forecast", report);

    const test::StoredMail m = test::ReadStoredMail(SinkFolder(), 1);
    ASSERT_FALSE(m.raw.empty()) << Mail.Status;
    // The sounding's name is added to the subject passed in: "Soaring Forecast" becomes "Soaring
    // Forecast for OUN2011052212.RAW".
    EXPECT_EQ(m.headers("Subject"), std::vector<std::string>{"Soaring Forecast for OUN2011052212.RAW"});
    // Searched for in the raw message, because the text shares the body with the attachment.
    EXPECT_NE(m.raw.find(text + "\r\n"), std::string::npos);
    EXPECT_NE(m.raw.find("filename=\"SoaringGuidanceReport.txt\""), std::string::npos);
    // The report is 35 bytes long, which gives 48 base64 characters. That fits on one encoded
    // line, so a plain search finds it without allowing for line breaks.
    const std::string encoded =
        QByteArray("Thermals to 6500 ft\r\nBase 7200 ft\r\n").toBase64().toStdString();
    EXPECT_NE(m.raw.find(encoded), std::string::npos);
}

// A line end within a header value would start a new header, here a Bcc with a further recipient.
// The subject must join both parts into one line, and the envelope must hold no one but the stored
// recipient.
TEST_F(MailTest, ALineEndInTheSoundingNameAddsNoHeader) {
    ASSERT_TRUE(sink.StartSmtpSink(SinkFolder()));
    StoreSettings(false, "first@example.com");
    // A bare LF, which headers() also takes as a line end, so an added Bcc line would be found
    // below.
    Snd.VELTNAME = "ODD.RAW\nBcc: hidden@example.com";
    EmailSending(true, "", "", "");
    const test::StoredMail m = test::ReadStoredMail(SinkFolder(), 1);
    ASSERT_FALSE(m.raw.empty()) << Mail.Status;
    EXPECT_EQ(m.headers("Subject"), std::vector<std::string>{"VELT Weather Alert for ODD.RAWBcc: hidden@example.com"});
    EXPECT_TRUE(m.headers("Bcc").empty());
    EXPECT_EQ(m.envelope, (std::vector<std::string>{"velt@example.com", "first@example.com"}));
    // The body names the sounding as it stands (its line end sent as CR LF, as every body line).
    EXPECT_NE(m.body().find("ODD.RAW\r\nBcc: hidden@example.com   ::   "), std::string::npos);
}

TEST_F(MailTest, LoginAuthenticatesOnlyWhenTicked) {
    // One server takes both mails, so the pass with login stores message 1 and the pass without it
    // message 2.
    ASSERT_TRUE(sink.StartSmtpSink(SinkFolder(), {"--auth", QString::fromStdString(kUser), QString::fromStdString(kPass)}));
    for (bool login : {true, false}) {
        SCOPED_TRACE(login);
        // Clears the log between the passes; otherwise the logon of the first would be counted in
        // the second. Removing a file that does not exist is no error.
        fs::remove(SinkFolder() + "/session.log");
        StoreSettings(login);
        EmailSending(true, "", "", "");
        std::vector<std::string> auth;
        for (const auto& line : test::SessionLog(SinkFolder()))
            if (line.rfind("AUTH", 0) == 0) auth.push_back(line);
        if (login) {
            ASSERT_EQ(auth.size(), 1u) << Mail.Status;
            EXPECT_NE(auth[0].find(" " + kUser + " ok"), std::string::npos) << auth[0];
        } else {
            EXPECT_TRUE(auth.empty());
        }
    }
    // The second message arrived although no logon was made for it.
    EXPECT_FALSE(test::ReadStoredMail(SinkFolder(), 2).raw.empty());
}

// With Login on and SSL off the password goes only over TLS when the server offers STARTTLS;
// a certificate that does not verify fails the mail instead of going on in clear.
TEST_F(MailTest, ALoginTakesStartTlsWhenOfferedAndNeverFallsBackToClear) {
    test::TestCertificates certs;
    ASSERT_TRUE(test::MakeTestCertificates(dir.path(), certs));
    // Holds for the three parts below, so the result depends on the certificate the server shows
    // and not on a missing authority.
    MailLimit.CaFile = certs.caFile;
    {
        test::LoopbackServer tls;
        ASSERT_TRUE(tls.StartSmtpSink(SinkFolder(), {"--auth", QString::fromStdString(kUser),
                                                     QString::fromStdString(kPass), "--starttls",
                                                     QString::fromStdString(certs.certFile),
                                                     QString::fromStdString(certs.keyFile)}));
        // Set by hand because StoreSettings takes the port of the fixture's sink, which is not
        // started here. Eml is not emptied after saving, so the later parts change just the port
        // and set Login again.
        Eml.Server = "127.0.0.1";
        Eml.Port = static_cast<float>(tls.port());
        Eml.From = "velt@example.com";
        Eml.To = "first@example.com";
        Eml.Login = -1;
        Eml.UserName = kUser;
        Eml.Password = kPass;
        SaveEmails();
        EmailSending(true, "", "", "");
        ASSERT_FALSE(test::ReadStoredMail(SinkFolder(), 1).raw.empty()) << Mail.Status;
        const auto log = test::SessionLog(SinkFolder());
        // The log holds the commands in the order received, so the positions of the two lines show
        // whether the connection was secured before the logon.
        const auto starttls = std::find(log.begin(), log.end(), "STARTTLS");
        const auto auth = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("AUTH", 0) == 0; });
        // These two checks must end the test on a miss: the end iterator may not be dereferenced,
        // and its distance would mean nothing.
        ASSERT_NE(starttls, log.end());
        ASSERT_NE(auth, log.end());
        EXPECT_LT(starttls - log.begin(), auth - log.begin());
        EXPECT_NE(auth->find(" ok tls"), std::string::npos) << *auth;
    }
    {
        // A certificate no trusted authority signed: the mail fails and no logon is attempted.
        const std::string folder = dir.file("sink2");
        // A folder of its own starts again at message 1 with a separate log; in the first folder
        // message 1 already exists. The port file beside the folders is shared, and starting a
        // server replaces it.
        fs::create_directories(folder);
        test::LoopbackServer bad;
        ASSERT_TRUE(bad.StartSmtpSink(folder, {"--auth", QString::fromStdString(kUser), QString::fromStdString(kPass),
                                               "--starttls", QString::fromStdString(certs.selfSignedCert),
                                               QString::fromStdString(certs.selfSignedKey)}));
        Eml.Port = static_cast<float>(bad.port());
        Eml.Login = -1;
        SaveEmails();
        // Cleared first, so the text checked below comes from this attempt.
        Mail.Status.clear();
        EmailSending(true, "", "", "");
        EXPECT_TRUE(test::ReadStoredMail(folder, 1).raw.empty());
        // A result of 0 from rfind with position 0 means that the status begins with this text.
        EXPECT_EQ(Mail.Status.rfind("Mail Error: ", 0), 0u) << Mail.Status;
        EXPECT_EQ(Mail.Status.find(kPass), std::string::npos);
        for (const auto& line : test::SessionLog(folder)) EXPECT_EQ(line.rfind("AUTH", 0), std::string::npos);
    }
    {
        // A server without STARTTLS is reached in clear, with the logon.
        const std::string folder = dir.file("sink3");
        fs::create_directories(folder);
        test::LoopbackServer clear;
        ASSERT_TRUE(clear.StartSmtpSink(folder, {"--auth", QString::fromStdString(kUser), QString::fromStdString(kPass)}));
        Eml.Port = static_cast<float>(clear.port());
        Eml.Login = -1;
        SaveEmails();
        EmailSending(true, "", "", "");
        EXPECT_FALSE(test::ReadStoredMail(folder, 1).raw.empty()) << Mail.Status;
        const auto log = test::SessionLog(folder);
        // The whole line must match and occur once, which pins the method, the user, the result
        // and the unsecured connection together.
        EXPECT_EQ(std::count(log.begin(), log.end(), "AUTH PLAIN " + kUser + " ok clear"), 1) << Mail.Status;
    }
}

// The SSL box: TLS from the start, the certificate verified.
TEST_F(MailTest, TheSslBoxConnectsWithTlsFromTheStart) {
    test::TestCertificates certs;
    ASSERT_TRUE(test::MakeTestCertificates(dir.path(), certs));
    // The sink is started without "--auth" and Login stays 0, so this test is about the connection
    // alone.
    ASSERT_TRUE(sink.StartSmtpSink(SinkFolder(), {"--tls", QString::fromStdString(certs.certFile),
                                                  QString::fromStdString(certs.keyFile)}));
    Eml.Server = "127.0.0.1";
    Eml.Port = static_cast<float>(sink.port());
    Eml.From = "velt@example.com";
    Eml.To = "first@example.com";
    Eml.SSL = -1;
    SaveEmails();
    EmailSending(true, "", "", "");
    EXPECT_FALSE(Mail.Status.empty());  // the test authority is not trusted yet
    EXPECT_TRUE(test::ReadStoredMail(SinkFolder(), 1).raw.empty());
    // The authority's file is the one thing changed between the two attempts; the settings are not
    // saved again. The first attempt stored nothing, so the second mail becomes message 1.
    MailLimit.CaFile = certs.caFile;
    Mail.Status.clear();
    EmailSending(true, "", "", "");
    EXPECT_EQ(Mail.Status, "");
    EXPECT_FALSE(test::ReadStoredMail(SinkFolder(), 1).raw.empty());
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// Tests the settings file itself, without a server. Both folder paths lead to the same temporary
// folder, where VELT0.EML is written and read.
class EmailSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths = {};
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveUser = dir.path() + "/";
        Eml = {};
        EmailTested = 0;
    }
    void TearDown() override { Eml = {}; }
    // Builds a settings file with a chosen tested mark, port and password. The fourth line holds
    // the server, sender, recipient and subject among empty fields; the first flag of the fifth is
    // Login, and the last line begins with the user name and password.
    static std::string File(const std::string& tested, const std::string& port, const std::string& password) {
        return "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n" + tested + "\r\n" +
               "\"smtp.example.com\",\"\",\"me@example.com\",\"you@example.com\",\"\",\"Alerts\"\r\n" +
               "#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n" + port + ",-999,-999,-999,-999\r\n\"me\",\"" + password +
               "\",\"\",\"\",\"\"\r\n";
    }
    // The mask leaves the permission bits, so the result can be compared with an octal mode such
    // as 0600, which is read and write for the owner alone.
    static int Mode(const std::string& path) {
        return static_cast<int>(fs::status(path).permissions() & fs::perms::mask);
    }
    test::TempDir dir;
};

TEST_F(EmailSettingsFileTest, ReadingKeepsWhatWasStoredAndRepairsThePort) {
    // A stored port of 0 is read as 25, and the marks #TRUE# become -1.
    dir.write("VELT0.EML", File("#TRUE#", "0", "Tst-legacy-8812"));
    GetEmails();
    EXPECT_EQ(Eml.Port, 25);
    EXPECT_EQ(EmailTested, -1);
    EXPECT_EQ(Eml.Server, "smtp.example.com");
    EXPECT_EQ(Eml.Subject, "Alerts");
    EXPECT_EQ(Eml.Login, -1);
    EXPECT_EQ(Eml.UserName, "me");
    // A clear password of an earlier version is taken as it stands and written protected.
    EXPECT_EQ(Eml.Password, "Tst-legacy-8812");
    SaveEmails();
    const std::string written = test::ReadAll(dir.file("VELT0.EML"));
    EXPECT_EQ(written.find("Tst-legacy-8812"), std::string::npos);
    EXPECT_NE(written.find(platform::kProtectedPrefix), std::string::npos);
    EXPECT_EQ(Mode(dir.file("VELT0.EML")), 0600);
    // Emptied so that the password can come only from the file, which shows that the protected
    // form is turned back into the original.
    Eml = {};
    GetEmails();
    EXPECT_EQ(Eml.Password, "Tst-legacy-8812");
    // The start-up learns the tested mark alone.
    EmailTested = 0;
    ReadEmailTested();
    EXPECT_EQ(EmailTested, -1);
}

TEST_F(EmailSettingsFileTest, AMissingOrDamagedFileGivesTheDefaultsAndIsWrittenAnew) {
    // No file exists yet, so this call has to supply the defaults and write them out, down to the
    // exact bytes compared below.
    GetEmails();
    EXPECT_EQ(Eml.Port, 25);
    EXPECT_EQ(Eml.Subject, "VELT Weather Alert");
    EXPECT_EQ(Eml.Server, "");
    EXPECT_EQ(EmailTested, 0);
    ASSERT_TRUE(fs::exists(dir.file("VELT0.EML")));
    EXPECT_EQ(test::ReadAll(dir.file("VELT0.EML")),
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n#FALSE#\r\n"
              "\"\",\"\",\"\",\"\",\"\",\"VELT Weather Alert\"\r\n#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n"
              "25,-999,-999,-999,-999\r\n\"\",\"\",\"\",\"\",\"\"\r\n");
    // A file cut short keeps its bytes as ".bad" and reads as the defaults, untested.
    const std::string damaged = File("#TRUE#", "587", "x").substr(0, 120);
    // Replaces the file of defaults that the first GetEmails wrote.
    dir.write("VELT0.EML", damaged);
    GetEmails();
    EXPECT_EQ(EmailTested, 0);
    EXPECT_EQ(Eml.Server, "");
    EXPECT_EQ(test::ReadAll(dir.file("VELT0.EML.bad")), damaged);
}

}  // namespace
}  // namespace velt
