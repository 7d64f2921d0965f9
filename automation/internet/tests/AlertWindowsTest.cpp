// The e-mail configuration window against an SMTP sink, the alert editor and the alert window,
// as real widgets under the offscreen platform with scripted questions.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <fstream>
#include <filesystem>

#include "analysis/AlertCheck.h"
#include "automation/internet/AlertWindowSettings.h"
#include "automation/internet/EmailSending.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/internet/ui/AlertWindows.h"
#include "automation/internet/ui/EmailSender.h"
#include "automation/internet/ui/WeatherAlert.h"
#include "automation/internet/ui/WeatherAlertEditor.h"
#include "automation/internet/ui/WindowTop.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

const std::string kUser = "alertuser";
const std::string kPass = "Tst-smtp-9034";

std::string Pad(std::string s, std::size_t n) {
    s.resize(std::max(s.size(), n), ' ');
    return s;
}

// Runs the event loop for ms milliseconds.
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() or timeoutMs have passed; done() at the end.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs) Wait(20);
    return done();
}

// A left click on a row of a list, as the mouse gives it.
void ClickRow(QListWidget* list, int row) {
    QWidget* v = list->viewport();
    const QPointF at = list->visualItemRect(list->item(row)).center();
    const QPointF global = v->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &release);
}

// While a modal window runs: act on the form named once it shows (the timer polls for it).
template <class T>
void WhenShown(QTimer& timer, const char* name, std::function<void(T&)> act) {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&timer, name, act] {
        auto* f = dynamic_cast<T*>(platform::Forms::Find(name));
        if (!f || !f->isVisible()) return;
        timer.stop();
        act(*f);
    });
    timer.start();
}

class AlertWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Paths = {};
        for (const char* d : {"cfg", "user", "sink", "log"}) fs::create_directories(dir.file(d));
        Paths.DriveConfigs = dir.file("cfg") + "/";
        Paths.DriveUser = dir.file("user") + "/";
        Paths.DriveP = dir.path() + "/";
        // The editor saves the program settings, which writes their summary here.
        Paths.DriveAllUsers = dir.file("cfg") + "/";
        Words = {};
        Modes = {};
        Net = {};
        Eml = {};
        EmailTested = 0;
        Mail = {};
        MailLimit = {};
        MailLimit.ConnectTimeoutSeconds = 3;
        AlertWin = {};
        AlertResults = {};
        LiveSectionAlerts = -1;
        MainWin.SkipAlertsLoop = MainWin.SkipAlertsSession = 0;
        MainWin.LoopKey.clear();
        Index.NumVelts = 0;
        Pgm.AlertCount = 0;
        Pgm.AlertRules.redim(0);
        Pgm.AlertStations_s = "Any";
        Snd.VELTNAME.clear();
        Snd.VELTINFO.clear();
        RegisterAlertWindows();
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        Log = {};
        Pgm.AlertCount = 0;
        Pgm.AlertRules.redim(0);
        Eml = {};
        Mail = {};
        MailLimit = {};
    }
    template <class T>
    T& Open(const char* name) {
        T& f = platform::Forms::Load<T>(name);
        return f;
    }
    bool Beeped() const {
        return std::count(services.requests.begin(), services.requests.end(), "Beep") > 0;
    }
    long Plays(const std::string& sound) const {
        return std::count(services.requests.begin(), services.requests.end(),
                          "PlaySound " + Paths.DriveP + sound + ".wav");
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

// ---- E-mail configuration ----------------------------------------------------------------

TEST_F(AlertWindows, AGoodTestMailAllowsSavingAndThePasswordStaysProtected) {
    test::LoopbackServer sink;
    ASSERT_TRUE(sink.StartSmtpSink(dir.file("sink"), {"--auth", QString::fromStdString(kUser),
                                                     QString::fromStdString(kPass)}));
    Log.LogFlag = -1;
    Log.DriveLog = dir.file("log") + "/";
    // No settings file yet: the defaults are shown and written.
    auto& w = Open<EmailSender>("EmailSender");
    EXPECT_EQ(w.txtPort->text(), "25");
    EXPECT_EQ(w.txtSubject->text(), "VELT Weather Alert");
    EXPECT_TRUE(fs::exists(EmailSettingsFile()));
    EXPECT_FALSE(w.txtUserName->isVisibleTo(&w));
    w.txtServer->setText("  127.0.0.1 ");
    w.txtPort->setText(QString::number(sink.port()));
    w.ckLogin->setChecked(true);
    EXPECT_TRUE(w.txtUserName->isVisibleTo(&w));
    w.txtUserName->setText(QString::fromStdString(kUser));
    w.txtPassword->setText(QString::fromStdString(kPass));
    w.txtFrom->setText("velt@example.com");
    w.txtTo->setText("first@example.com; second@example.com");
    w.cmdSend->click();
    EXPECT_EQ(w.Label7->text(), "Test successful.") << Mail.Status;
    EXPECT_EQ(w.txtServer->text(), "127.0.0.1");
    EXPECT_EQ(EmailTested, -1);
    EXPECT_EQ(Plays("click_menu"), 1);
    EXPECT_EQ(Plays("ding"), 1);
    const std::vector<std::string> session = [&] {
        std::vector<std::string> out;
        std::ifstream in(dir.file("sink") + "/session.log");
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }();
    EXPECT_NE(std::find(session.begin(), session.end(), "AUTH PLAIN " + kUser + " ok clear"), session.end());
    // Changing only the subject keeps the test; saving writes the tested mark.
    w.txtSubject->setText("Storms");
    EXPECT_EQ(EmailTested, -1);
    // Entering a box selects from the caret to the end.
    w.txtSubject->setCursorPosition(2);
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(w.txtSubject, &in);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txtSubject->selectedText(), "orms");
    prompts.answer(platform::answer::OK);
    w.Command2->click();
    ASSERT_EQ(prompts.messages(), std::vector<std::string>{"Settings saved."});
    const std::string file = test::ReadAll(EmailSettingsFile());
    EXPECT_EQ(file.substr(0, file.find("\r\n", 55) + 2),
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n#TRUE#\r\n");
    EXPECT_NE(file.find("\"Storms\""), std::string::npos);
    EXPECT_EQ(file.find(kPass), std::string::npos);
    // The log follows the mail, without the user name or the password.
    const std::string log = test::ReadAll(dir.file("log") + "/veltlog.txt");
    EXPECT_NE(log.find("SendMail"), std::string::npos);
    EXPECT_EQ(log.find(kPass), std::string::npos);
    EXPECT_EQ(log.find(kUser), std::string::npos);
    // Editing the port voids the test.
    w.txtPort->setText("2525");
    EXPECT_EQ(EmailTested, 0);
}

TEST_F(AlertWindows, ATestWithNothingListeningFailsAndSavingIsRefused) {
    int closedPort = 0;
    {
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost, 0));
        closedPort = s.serverPort();
    }
    // A server that takes the connection and never answers: the time-out ends the wait.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    MailLimit.ConnectTimeoutSeconds = 1;
    auto& w = Open<EmailSender>("EmailSender");
    w.txtServer->setText("127.0.0.1");
    w.txtFrom->setText("velt@example.com");
    w.txtTo->setText("first@example.com");
    // A closed port, and port texts that are no port: nothing is sent.
    for (const QString& port : {QString::number(closedPort), QString::number(silent.serverPort()), QString("70000"),
                                QString("25x")}) {
        SCOPED_TRACE(port.toStdString());
        w.txtPort->setText(port);
        w.cmdSend->click();
        EXPECT_EQ(w.Label7->text(), "Email test failed.");
        EXPECT_EQ(EmailTested, 0);
    }
    prompts.answer(platform::answer::OK);
    w.Command2->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "Settings can only be saved after a good email test.\r\n\r\nSelect the 'Send test email' button.");
    EXPECT_EQ(test::ReadAll(EmailSettingsFile()).find("127.0.0.1"), std::string::npos);
}

TEST_F(AlertWindows, MissingFieldsStopTheTestBeforeSending) {
    auto& w = Open<EmailSender>("EmailSender");
    struct Case {
        const char *server, *from, *to, *message;
    };
    for (const Case& c : {Case{"", "a@example.com", "b@example.com", "SMTP (outgoing email) Server is blank."},
                          Case{"127.0.0.1", "", "b@example.com", "Sender Email is missing."},
                          Case{"127.0.0.1", "a@example.com", " ", "Recipient Email is missing."}}) {
        SCOPED_TRACE(c.message);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        w.txtServer->setText(c.server);
        w.txtFrom->setText(c.from);
        w.txtTo->setText(c.to);
        w.cmdSend->click();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "Email abort");
        EXPECT_EQ(prompts.asked()[0].text.rfind(c.message, 0), 0u);
        EXPECT_EQ(w.Label7->text(), "");
    }
}

TEST_F(AlertWindows, ResetShowsTheSavedSettingsAgain) {
    Eml.Server = "smtp.example.com";
    Eml.Port = 0;  // written as 0, read as 25
    SaveEmails();
    EmailTested = -1;
    auto& w = Open<EmailSender>("EmailSender");
    EXPECT_EQ(w.txtPort->text(), "25");
    EXPECT_EQ(EmailTested, 0);  // the file was written untested
    w.txtServer->setText("other.example.com");
    w.txtTo->setText("x@example.com");
    w.cmdReset->click();
    EXPECT_EQ(w.txtServer->text(), "smtp.example.com");
    EXPECT_EQ(w.txtTo->text(), "");
    EXPECT_EQ(EmailTested, 0);
}

// Filling the boxes from the file is no edit: a tested configuration with SSL and Login on
// stays tested when the window opens.
TEST_F(AlertWindows, OpeningKeepsTheTestedMark) {
    Eml.Server = "smtp.example.com";
    Eml.SSL = Eml.Login = -1;
    Eml.UserName = kUser;
    EmailTested = -1;
    SaveEmails();
    EmailTested = 0;
    auto& w = Open<EmailSender>("EmailSender");
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_TRUE(w.txtUserName->isVisibleTo(&w));
    EXPECT_EQ(EmailTested, -1);
    w.Check1->setChecked(false);
    EXPECT_EQ(EmailTested, 0);
}

// ---- Alert editor ------------------------------------------------------------------------

// The editor selects the whole text of its own boxes only: the mail window it opens keeps its
// own rule (from the caret to the end), and so does every other window.
TEST_F(AlertWindows, TheEditorsWholeTextSelectionStaysInItsOwnBoxes) {
    auto& e = Open<WeatherAlertEditor>("WeatherAlertEditor");
    auto& w = Open<EmailSender>("EmailSender");
    auto enter = [](QLineEdit* b, const QString& text) {
        b->setText(text);
        b->setCursorPosition(2);
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(b, &in);
        QCoreApplication::processEvents();
        return b->selectedText().toStdString();
    };
    EXPECT_EQ(enter(w.txtSubject, "Storms"), "orms");
    EXPECT_EQ(enter(e.Text2, "1500"), "1500");
}

TEST_F(AlertWindows, TheEditorBuildsTheRuleLine) {
    MainWin.SkipAlertsSession = -1;
    Index.NumVelts = 3;
    auto& e = Open<WeatherAlertEditor>("WeatherAlertEditor");
    EXPECT_EQ(MainWin.SkipAlertsSession, 0);
    EXPECT_EQ(MainWin.SkipAlertsLoop, -1);
    EXPECT_EQ(e.Combo1->count(), 33);
    EXPECT_FALSE(e.SSCommand4->isEnabled());
    // The layer boxes are put away while " Any" is ticked, and the box says so from the start.
    EXPECT_TRUE(e.SSCheck1->isChecked());
    EXPECT_TRUE(e.Text2->isHidden());
    EXPECT_TRUE(e.Text3->isHidden());
    e.SSCommand1->click();
    e.Combo1->setCurrentIndex(2);  // CAPE total
    e.Combo1_Click();
    EXPECT_EQ(e.Text1->text(), "1500");
    EXPECT_EQ(e.Label4->text(), ">=");
    EXPECT_EQ(e.Label3->text(), "J/kg");
    EXPECT_FALSE(e.SSCheck1->isEnabled());
    e.SSCommand4->click();
    ASSERT_EQ(Pgm.AlertCount, 1);
    const std::string expected = Pad(Pad(Pad("CAPE total - Total CAPE", 52) + ">= 1500 J/kg", 67) + "       Any", 90);
    EXPECT_EQ(Pgm.AlertRules(1), expected);
    EXPECT_EQ(Pgm.AlertRules(1).size(), 90u);
    ASSERT_EQ(e.List1->count(), 1);
    EXPECT_EQ(e.List1->item(0)->text().toStdString(), expected);

    // A layered rule whose bottom equals its top is refused.
    e.SSCommand1->click();
    e.Combo1->setCurrentIndex(17);  // Max Wind
    e.Combo1_Click();
    ASSERT_TRUE(e.SSCheck1->isEnabled());
    e.SSCheck1->click();
    EXPECT_TRUE(e.Text2->isVisibleTo(&e));
    e.Text2->setText("1000");
    e.Text3->setText("1000");
    prompts.answer(platform::answer::OK);
    e.SSCommand4->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Layer values are inconsistent.");
    EXPECT_EQ(prompts.asked()[0].title, "Data error");
    EXPECT_EQ(Pgm.AlertCount, 1);
    EXPECT_TRUE(e.SSCommand4->isEnabled());  // still entering
    // Layer boxes take whole numbers up to 150000; the threshold takes decimals.
    e.Text3->setText("150000");
    e.Text3->setText("150001");
    EXPECT_EQ(e.Text3->text(), "150000");
    EXPECT_TRUE(Beeped());
    e.Text2->setText("1.5");
    EXPECT_EQ(e.Text2->text(), "1000");
    e.Text2->setText("-");  // a sign alone waits for its number
    EXPECT_EQ(e.Text2->text(), "-");
    EXPECT_EQ(e.BottomText, "1000");
    e.Text1->setText("1.5");
    EXPECT_EQ(e.Text1->text(), "1.5");
    e.Text1->setText("60");
    e.Text1->setText("");  // an emptied box keeps the last threshold
    e.SSCommand4->click();
    ASSERT_EQ(Pgm.AlertCount, 2);
    EXPECT_EQ(Pgm.AlertRules(2),
              Pad(Pad(Pad("Max Wind   - Maximum wind speed", 52) + ">= 60 kts", 67) + "  1000 to 150000 ft,AGL", 90));
    EXPECT_EQ(Pgm.AlertRules(2).size(), 90u);

    // A second rule on CAPE: both CAPE rules stand highlighted, the wind rule does not.
    e.SSCommand1->click();
    e.Combo1->setCurrentIndex(2);
    e.Combo1_Click();
    e.Text1->setText("2500");
    e.SSCommand4->click();
    ASSERT_EQ(e.List1->count(), 3);
    EXPECT_TRUE(e.List1->item(0)->isSelected());
    EXPECT_FALSE(e.List1->item(1)->isSelected());
    EXPECT_TRUE(e.List1->item(2)->isSelected());
}

// Switching an alert type on explains when it works; filling the boxes at opening does not.
// The heading's words stand over the fields of the rule lines: the rules are in the fixed-pitch
// type so that their columns line up, the heading is in the window's own type.
TEST_F(AlertWindows, TheHeadingStandsOverTheColumnsOfTheRules) {
    auto& e = Open<WeatherAlertEditor>("WeatherAlertEditor");
    e.show();
    e.SSCommand1->click();
    e.SSCommand4->click();
    ASSERT_EQ(e.List1->count(), 1);
    const QString heading = e.Label1->text(), rule = e.List1->item(0)->text();
    const QFontMetrics headingType(e.Label1->font()), ruleType(e.List1->font());
    const int headingLeft = e.Label1->mapTo(&e, e.Label1->contentsRect().topLeft()).x();
    const int ruleLeft = e.List1->viewport()->mapTo(&e, e.List1->visualItemRect(e.List1->item(0)).topLeft()).x();
    const int room = 3 * ruleType.horizontalAdvance('0');
    // The threshold field begins at column 53; "Any" of the layer field stands at column 75.
    for (const auto& [word, column] : {std::pair{"Threshold", 52}, std::pair{"Layer", 74}}) {
        const int over = headingLeft + headingType.horizontalAdvance(heading.left(heading.indexOf(word)));
        const int field = ruleLeft + ruleType.horizontalAdvance(rule.left(column));
        EXPECT_NEAR(over, field, room) << word;
        EXPECT_LE(over + headingType.horizontalAdvance(word), e.Label1->mapTo(&e, QPoint(e.Label1->width(), 0)).x()) << word;
    }
}

TEST_F(AlertWindows, TheAlertTypeSwitchesExplainThemselves) {
    Pgm.AlertsOn = -1;
    Pgm.AlertOption1 = -1;
    auto& e = Open<WeatherAlertEditor>("WeatherAlertEditor");
    EXPECT_TRUE(e.SSCheck2->isChecked());
    EXPECT_TRUE(e.SSCheck3->isChecked());
    EXPECT_TRUE(prompts.asked().empty());
    const std::string av =
        "These alerts are only produce during manual operation of VELT, and not during automated Batch/Timer "
        "functions.\r\n\r\nUse the Email Alerts option for notifications during automated Batch/Timer functions.";
    const std::string mail =
        "These alerts are only produce during automated Batch/Timer functions, and not during manual operation of "
        "VELT.\r\n\r\nUse the Audio/Visual Alerts option for notifications during manual program operations.";
    struct Case {
        const char* what;
        QCheckBox* box;
        long rules;
        std::vector<std::string> titles;
    };
    for (const Case& c : {Case{"audio/visual, no rules", e.SSCheck2, 0, {"Audio/Visual Alerts", "Add an Alert"}},
                          Case{"audio/visual with a rule", e.SSCheck2, 1, {"Audio/Visual Alerts"}},
                          Case{"e-mail", e.SSCheck3, 0, {"Email Alerts"}}}) {
        SCOPED_TRACE(c.what);
        Pgm.AlertCount = static_cast<int16_t>(c.rules);
        Pgm.AlertRules.redim(c.rules);
        prompts.clear();
        c.box->click();  // off: nothing to say
        EXPECT_TRUE(prompts.asked().empty());
        for (std::size_t i = 0; i < c.titles.size(); ++i) prompts.answer(platform::answer::OK);
        c.box->click();
        std::vector<std::string> titles;
        for (const auto& q : prompts.asked()) titles.push_back(q.title);
        EXPECT_EQ(titles, c.titles);
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked()[0].text, c.box == e.SSCheck2 ? av : mail);
    }
    EXPECT_EQ(Pgm.AlertsOn, -1);
    EXPECT_EQ(Pgm.AlertOption1, -1);
    e.SSCheck3->click();
    EXPECT_EQ(Pgm.AlertOption1, 0);
}

// The audio/visual test saves the settings and shows the alert window in its test mode with
// whatever the check found, the alert mode not applied.
TEST_F(AlertWindows, TheAudioVisualTestShowsWhatTheRulesFind) {
    const std::string cape = Pad(Pad(Pad("CAPE total - Total CAPE", 52) + ">= 1500 J/kg", 67) + "       Any", 90);
    const std::string li = Pad(Pad(Pad("Lifted     - Lifted Index (LI)", 52) + "<= -5 ", 67) + "       Any", 90);
    Pgm.AlertCount = 2;
    Pgm.AlertRules.redim(2);
    Pgm.AlertRules(1) = cape;
    Pgm.AlertRules(2) = li;
    Pgm.AlertStations_s = "All";
    Analysis = {};
    Analysis.CAPEplus = 2000;
    Analysis.LIval = 3;
    struct Seen {
        bool shown = false, testMode = false, sessionButton = true;
        QString line;
        std::vector<QString> listed;
    };
    auto during = [](QTimer& timer, Seen& seen) {
        WhenShown<WeatherAlert>(timer, "WeatherAlert", [&seen](WeatherAlert& a) {
            seen.shown = true;
            seen.testMode = a.TestMode;
            seen.sessionButton = a.Command2->isVisibleTo(&a);
            seen.line = a.Label1->text();
            for (int i = 0; i < a.List1->count(); ++i) seen.listed.push_back(a.List1->item(i)->text());
            a.Command1->click();
        });
    };
    auto& e = Open<WeatherAlertEditor>("WeatherAlertEditor");

    // No data file: nothing is checked.
    Seen none;
    QTimer first;
    during(first, none);
    e.SSCommand8->click();
    ASSERT_TRUE(none.shown);
    EXPECT_TRUE(none.testMode);
    EXPECT_FALSE(none.sessionButton);
    EXPECT_EQ(none.listed,
              std::vector<QString>{"No sounding has yet been loaded, but you can test the different sounds at the bottom."});
    EXPECT_NE(test::ReadAll(Paths.DriveConfigs + "VELT0.PGM").find("\"" + cape + "\""), std::string::npos);

    // A loaded sounding meeting one of the two rules under "All": the one is listed.
    Paths.DataFileName = Snd.VELTNAME = "OUN.RAW";
    Snd.VELTINFO = "72357 OUN Norman";
    Seen one;
    QTimer second;
    during(second, one);
    e.SSCommand8->click();
    ASSERT_TRUE(one.shown);
    EXPECT_EQ(one.line, "72357 OUN Norman");
    EXPECT_EQ(one.listed, std::vector<QString>{QString::fromStdString(cape)});
    EXPECT_FALSE(AlertPolicyMet());
    Analysis = {};
}

// The other threshold forms: an amount with its unit, a category with a layer, a unit label
// beyond ASCII (kept single-byte in the line), a default written with a point.
TEST_F(AlertWindows, TheEditorWritesEachFormOfThreshold) {
    bool fogOptions = false;
    CommandWindows.Dialogs["Fogs"] = [&] { fogOptions = true; };
    auto& e = Open<WeatherAlertEditor>("WeatherAlertEditor");
    struct Case {
        const char* entry;
        std::function<void()> enter;
        std::string threshold, layer;
        bool options;  // "Configuration Options" offered
    };
    const std::vector<Case> cases = {
        {"Water      - Total Precipitable Water [TPW]", [&] { e.Combo4->setCurrentIndex(1); }, "2.0 centimeters",
         "       Any", false},
        {"LLWS       - Low Level Windshear",
         [&] {
             e.Combo2->setCurrentIndex(1);
             emit e.Combo2->activated(1);
             e.SSCheck1->click();
             e.Text2->setText("0");
             e.Text3->setText("3000");
             e.Combo3->setCurrentIndex(2);
         },
         "Moderate", "     0 to 3000 m,AGL", false},
        {"Delta ePT  - Wet Microburst Potential", [] {}, ">= 20 \xB0" "C", "       Any", false},
        {"VGP        - Vorticity Generation Parameter", [] {}, ">= .25 ", "       Any", false},
        {"Fog        - Fog layer", [] {}, "Wet", "       Any", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        e.SSCommand1->click();
        const int at = e.Combo1->findText(c.entry);
        ASSERT_GE(at, 0);
        e.Combo1->setCurrentIndex(at);
        e.Combo1_Click();
        EXPECT_EQ(e.SSCommand12->isVisibleTo(&e), c.options);
        c.enter();
        e.SSCommand4->click();
        ASSERT_GT(Pgm.AlertCount, 0);
        EXPECT_EQ(Pgm.AlertRules(Pgm.AlertCount), Pad(Pad(Pad(c.entry, 52) + c.threshold, 67) + c.layer, 90));
    }
    // The fog options open from the Fog rule.
    e.SSCommand1->click();
    e.Combo1->setCurrentIndex(e.Combo1->findText("Fog        - Fog layer"));
    e.Combo1_Click();
    e.SSCommand12->click();
    EXPECT_TRUE(fogOptions);
    e.SSCommand5->click();
    CommandWindows.Dialogs.erase("Fogs");
}

TEST_F(AlertWindows, TheEditorKeepsItsLeastHeightAndWritesItsPlaceOnClosing) {
    Pgm.AlertWinWidth = 3000;  // the record that holds the editor's height
    auto& e = Open<WeatherAlertEditor>("WeatherAlertEditor");
    EXPECT_EQ(e.HeightTwips, 4500);
    EXPECT_EQ(e.height(), 300);
    EXPECT_EQ(e.width(), 777);
    EXPECT_EQ(e.SSFrame2->geometry().top(), TwipsToPixels(4500 - 2315));
    EXPECT_EQ(e.Frame1->geometry().top(), TwipsToPixels(4500 - 2995));
    ASSERT_TRUE(e.Unload());
    EXPECT_EQ(Pgm.AlertWinWidth, 4500);
    EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELT0.PGM"));
}

TEST_F(AlertWindows, EditingAndDeletingActOnTheClickedRule) {
    const std::string dry30 = Pad(Pad(Pad("Dry Burst  - Dry Microburst Potential [ULII based]", 52) + "> 30 kts", 67) +
                                      "       Any", 90),
                      dry40 = Pad(Pad(Pad("Dry Burst  - Dry Microburst Potential [ULII based]", 52) + "> 40 kts", 67) +
                                      "       Any", 90);
    Pgm.AlertCount = 2;
    Pgm.AlertRules.redim(2);
    Pgm.AlertRules(1) = dry30;
    Pgm.AlertRules(2) = dry40;
    auto& e = Open<WeatherAlertEditor>("WeatherAlertEditor");
    // Editing a rule and cancelling changes nothing and rebuilds both lists.
    ClickRow(e.List1, 0);
    e.SSCommand7->click();
    EXPECT_EQ(e.Combo1->count(), 1);
    EXPECT_EQ(e.Combo2->currentText(), "> 30 kts");
    e.Combo2->setCurrentIndex(1);
    e.SSCommand5->click();
    EXPECT_EQ(Pgm.AlertCount, 2);
    EXPECT_EQ(Pgm.AlertRules(1), dry30);
    EXPECT_EQ(e.Combo1->count(), 33);
    EXPECT_EQ(e.List1->count(), 2);
    // Editing "> 40 kts" shows it, and saving it unchanged keeps it.
    ClickRow(e.List1, 1);
    e.SSCommand7->click();
    EXPECT_EQ(e.Combo1->count(), 1);
    EXPECT_EQ(e.Combo2->currentText(), "> 40 kts");
    e.SSCommand4->click();
    EXPECT_EQ(Pgm.AlertRules(2), dry40);
    EXPECT_EQ(e.Combo1->count(), 33);
    // Deleting the second of two rules on one parameter leaves the first.
    ClickRow(e.List1, 1);
    e.SSCommand2->click();
    ASSERT_EQ(Pgm.AlertCount, 1);
    EXPECT_EQ(Pgm.AlertRules(1), dry30);
    ASSERT_EQ(e.List1->count(), 1);
    EXPECT_EQ(e.Combo1->count(), 33);
    // Closing writes the rules to the program settings.
    e.SSOption1[1]->click();
    ASSERT_TRUE(e.Unload());
    EXPECT_EQ(AlertMode(), "All");
    EXPECT_NE(test::ReadAll(Paths.DriveConfigs + "VELT0.PGM").find("\"" + dry30 + "\""), std::string::npos);
}

// ---- Alert window ------------------------------------------------------------------------

void WriteAlt(const test::TempDir& dir, const std::string& line3, const std::string& line4) {
    dir.write("cfg/VELT0.ALT",
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n" + line3 + "\r\n" + line4 + "\r\n");
}

TEST_F(AlertWindows, OncePlaysTheSoundOnTheFirstStepAndKeepsFlashing) {
    WriteAlt(dir, "1500,2500,4935", "100,\"Bark\",\"once\"");
    Pgm.AlertCount = 1;
    Snd.VELTNAME = "OUN.RAW";
    Words.OtherMSG = "72357 OUN Norman";
    AlertResults.MetAlerts.redim(1);
    AlertResults.MetAlerts(1) = "the rule met";
    platform::Forms::Show("WeatherAlert", false);
    auto& w = platform::Forms::Load<WeatherAlert>("WeatherAlert");
    EXPECT_EQ(w.Label1->text(), "72357 OUN Norman");
    ASSERT_EQ(w.List1->count(), 1);
    EXPECT_EQ(w.windowTitle().toStdString(), "  Weather Alert Message for:   OUN.RAW");
    EXPECT_FALSE(w.Command6->isVisibleTo(&w));
    ASSERT_TRUE(WaitUntil([&] { return w.FlashSteps >= 1; }));
    EXPECT_EQ(Plays("Bark"), 1);
    EXPECT_EQ(w.Label1->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_EQ(w.FlashTimer->interval(), 500);
    // It goes on flashing in half-second steps; the sound stays played once.
    EXPECT_TRUE(WaitUntil([&] { return w.FlashSteps >= 4; }));
    EXPECT_TRUE(w.FlashTimer->isActive());
    EXPECT_EQ(Plays("Bark"), 1);
    // A click on the list stops it.
    ClickRow(w.List1, 0);
    EXPECT_TRUE(w.StopFlag);
    EXPECT_FALSE(w.FlashTimer->isActive());
    const int steps = w.FlashSteps;
    Wait(600);
    EXPECT_EQ(w.FlashSteps, steps);

    // "Alert Editor" opens the editor over the window, which lifts the session skip.
    Pgm.AlertRules.redim(1);
    Pgm.AlertRules(1) = Pad(Pad(Pad("CAPE total - Total CAPE", 52) + ">= 1500 J/kg", 67) + "       Any", 90);
    MainWin.SkipAlertsSession = -1;
    bool editor = false;
    QTimer watch;
    WhenShown<WeatherAlertEditor>(watch, "WeatherAlertEditor", [&editor](WeatherAlertEditor& ed) {
        editor = true;
        ed.SSCommand10->click();
    });
    w.Command4->click();
    EXPECT_TRUE(editor);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(MainWin.SkipAlertsSession, 0);
}

TEST_F(AlertWindows, WithoutASoundingTheWindowOffersTheSoundsAndDoesNotFlash) {
    WriteAlt(dir, "1500,2500,3000", "40,\"Moo\",\"continuous\"");
    Pgm.AlertCount = 2;
    Words.MSG = "AlertBoxSwitch";
    platform::Forms::Show("WeatherAlert", false);
    auto& w = platform::Forms::Load<WeatherAlert>("WeatherAlert");
    EXPECT_TRUE(w.TestMode);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_FALSE(w.Command2->isVisibleTo(&w));
    EXPECT_FALSE(w.Command4->isVisibleTo(&w));
    ASSERT_EQ(w.List1->count(), 1);
    EXPECT_EQ(w.List1->item(0)->text(),
              "No sounding has yet been loaded, but you can test the different sounds at the bottom.");
    EXPECT_TRUE(w.SoundPanel);
    EXPECT_EQ(w.HeightTwips, 6000);
    EXPECT_EQ(AlertWin.Sound, "Notify");
    EXPECT_EQ(w.Combo1->currentText(), "Notify");
    EXPECT_EQ(w.Combo1->count(), 25);
    EXPECT_EQ(w.Slider1->value(), 40);
    Wait(700);
    EXPECT_EQ(w.FlashSteps, 0);
    EXPECT_EQ(Plays("Notify"), 0);
    // The panel closes and opens by 1095 twips.
    w.Command5->click();
    EXPECT_EQ(w.HeightTwips, 6000 - 1095);
    EXPECT_FALSE(w.SoundPanel);
    w.Command5->click();
    EXPECT_EQ(w.HeightTwips, 6000);
}

TEST_F(AlertWindows, AStoredHeightBelowTheLeastIsRaisedAndTheSessionSkipHolds) {
    WriteAlt(dir, "1500,2500,3000", "100,\"Notify\",\"none\"");
    Pgm.AlertCount = 1;
    Snd.VELTNAME = "OUN.RAW";
    // While a sounding loop runs, the loop's buttons are offered; Stop Looping ends the loop.
    MainWin.LoopKey = "39";
    platform::Forms::Show("WeatherAlert", false);
    {
        auto& looping = platform::Forms::Load<WeatherAlert>("WeatherAlert");
        EXPECT_TRUE(looping.Command6->isVisibleTo(&looping));
        EXPECT_TRUE(looping.Command7->isVisibleTo(&looping));
        looping.Command6->click();
        EXPECT_TRUE(MainWin.LoopKey.empty());
        EXPECT_FALSE(platform::Forms::IsLoaded("WeatherAlert"));
    }
    platform::Forms::Show("WeatherAlert", false);
    auto& w = platform::Forms::Load<WeatherAlert>("WeatherAlert");
    EXPECT_EQ(w.HeightTwips, 4000);
    EXPECT_EQ(w.height(), 267);
    EXPECT_TRUE(WaitUntil([&] { return w.FlashSteps >= 2; }));
    EXPECT_EQ(Plays("Notify"), 0);  // "none": it flashes without sound
    prompts.answer(platform::answer::OK);
    w.Command2->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Alert reminder");
    EXPECT_EQ(MainWin.SkipAlertsSession, -1);
    EXPECT_EQ(LiveSectionAlerts, 0);
    EXPECT_FALSE(platform::Forms::IsLoaded("WeatherAlert"));
    // Closing recorded the window's settings.
    EXPECT_NE(test::ReadAll(Paths.DriveConfigs + "VELT0.ALT").find("100,\"Notify\",\"none\""), std::string::npos);
}

// Every sound the alert window and the mail window play is shipped in the program folder as a
// wave file.
TEST_F(AlertWindows, TheSoundsAreShipped) {
    std::vector<std::string> names(kAlertSounds.begin(), kAlertSounds.end());
    for (const char* n : {"ding", "blip", "thump", "click_menu"}) names.push_back(n);
    for (const auto& n : names) {
        const std::string bytes = test::ReadAll(std::string(VELT_BIN_DIR) + "/" + n + ".wav");
        ASSERT_GT(bytes.size(), 44u) << n;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << n;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << n;
    }
}

}  // namespace
}  // namespace velt
