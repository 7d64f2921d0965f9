// A live section's links as the program installs them: the transfer window sends the image
// with the logon kept for section images, to a real FTP server on 127.0.0.1; a cycle whose
// newest sounding meets the alert rule mails the alert to a real SMTP sink on 127.0.0.1; a
// radiometer section reads the scans of its newest level-2 file with the program's scan decoder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "analysis/AlertCheck.h"
#include "app/ui/SectionNotices.h"
#include "automation/internet/AlertWindowSettings.h"
#include "automation/internet/EmailSending.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/internet/tests/MailSupport.h"
#include "automation/internet/ui/DownloadForm.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveSearch.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

// Test logon values, never defaults of the program.
const std::string kUser = "rtuser";
const std::string kPass = "Tst-live-5521";

// An FTP server on 127.0.0.1 serving `root`, kept as the logon of section images.
bool StartImagesFtp(LoopbackServer& ftp, const std::string& root) {
    if (!ftp.StartFtp(root, kUser, kPass)) return false;
    Net.FTPkind = "XXimage";
    Net.FTPhost = "127.0.0.1:" + std::to_string(ftp.port());
    Net.FTPuser = kUser;
    Net.FTPpassword = kPass;
    SaveFTP();
    Net = {};
    return true;
}

TEST(LiveSectionLinks, TheImageGoesUpWithTheSectionImagesLogon) {
    TempDir dir;
    for (const char* d : {"cfg", "user", "ftp", "img"}) fs::create_directories(dir.file(d));
    Paths = {};
    Paths.DriveConfigs = dir.file("cfg") + "/";
    Paths.DriveUser = dir.file("user") + "/";
    Paths.DriveP = dir.path() + "/";
    Net = {};
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts(prompts);
    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    RegisterInternetWindows();
    LoopbackServer ftp;
    ASSERT_TRUE(StartImagesFtp(ftp, dir.file("ftp")));

    InstallSectionNotices([] { return false; });
    ASSERT_TRUE(LiveCycleUi.UploadImage);
    const std::string image = dir.write("img/rt_1.PNG", "PNG bytes");
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { platform::Forms::Unload("FTPing"); });
    guard.start(30000);
    LiveCycleUi.UploadImage(image);
    EXPECT_TRUE(guard.isActive()) << "the transfer window closed by itself";
    EXPECT_EQ(ReadAll(dir.file("ftp/rt_1.PNG")), "PNG bytes");
    EXPECT_EQ(Net.FTPkind, "complete");
    platform::Forms::UnloadAll(platform::unloadmode::FormCode);
    QApplication::processEvents();
    LiveCycleUi = {};
    LiveAlerts = {};
    Net = {};
    Paths = {};
}

// The options window's FTP Settings and Alert Editor buttons open those windows modally, the
// FTP settings with the kind of section images.
TEST(LiveSectionLinks, FtpSettingsAndAlertEditorOpenModally) {
    TempDir dir;
    for (const char* d : {"cfg", "user"}) fs::create_directories(dir.file(d));
    Paths = {};
    Paths.DriveConfigs = dir.file("cfg") + "/";
    Paths.DriveUser = dir.file("user") + "/";
    Paths.DriveP = dir.path() + "/";
    Paths.DriveAllUsers = dir.file("user") + "/";
    Net = {};
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts(prompts);
    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    RegisterInternetWindows();
    InstallSectionNotices([] { return false; });
    struct Row {
        const char* form;
        std::function<void()> show;
    };
    const Row rows[] = {{"FTPform", LiveCycleUi.ShowFTPSettings}, {"WeatherAlertEditor", LiveCycleUi.ShowAlertEditor}};
    for (const Row& r : rows) {
        ASSERT_TRUE(r.show) << r.form;
        bool open = false;
        std::string kind;
        QTimer::singleShot(0, [&] {
            open = platform::Forms::IsLoaded(r.form);
            kind = Net.FTPkind;
            platform::Forms::Unload(r.form);
        });
        r.show();
        EXPECT_TRUE(open) << r.form;
        if (std::string(r.form) == "FTPform") {
            EXPECT_EQ(kind, "XXimage");
        }
    }
    platform::Forms::UnloadAll(platform::unloadmode::FormCode);
    QApplication::processEvents();
    LiveCycleUi = {};
    LiveAlerts = {};
    Net = {};
    Paths = {};
}

// An alert rule line as the alert editor writes it (90 columns).
std::string AlertLine(const std::string& name, const std::string& desc, const std::string& threshold) {
    auto pad = [](std::string t, std::size_t n) {
        t.resize(std::max(t.size(), n), ' ');
        return t;
    };
    return pad(pad(pad(name, 10) + " - " + desc, 52) + threshold, 67) + pad("       Any", 23);
}

// A live section of copies of the Norman sounding (10:17 and 10:29 on 2007-08-25, the last two
// hours before 11:30 plotted), updated by one timed cycle with e-mail alerts on.
class LiveSectionAlertMail : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        // Every cycle appends the real Norman sounding.
        sample = RealSample("wyoming/OUN_2011052212.txt");
        VELT_SKIP_WITHOUT_SAMPLE(!sample.empty(), "wyoming/OUN_2011052212.txt");
        Live = {};
        XView = {};
        Net = {};
        Eml = {};
        Mail = {};
        MailLimit = {};
        MailLimit.ConnectTimeoutSeconds = 5;
        AlertResults = {};
        Pgm = {};
        for (const char* d : {"cfg", "user", "sink", "data"}) fs::create_directories(dir.file(d));
        Paths.DriveConfigs = dir.file("cfg") + "/";
        Paths.DriveUser = dir.file("user") + "/";
        Live.RTstopShown = -1;
        Live.SectionRT = "RT";
        Modes.RealTimeMode = -1;
        Section.Method = "TIME";
        XView.AppendMask_s = "YYYYMMDD#HHNN####";
        XView.AppendFolder_s = dir.file("data");
        XView.DateBase = 2;
        XView.PlotLastHours = 2;
        XView.UpdateSeconds = 5;
        Live.BaseTime = vb::DateSerial(2007, 8, 25) + vb::TimeSerial(11, 30, 0);
        const vb::Date clock = vb::DateSerial(2026, 3, 1) + vb::TimeSerial(9, 0, 0);
        LiveClock.Local = [clock] { return clock; };
        LiveCycleUi.Hold = [](double) {};
        Words.DataSet_s = "live.crx";
        dir.write("live.crx", EmptyTimeSectionHeader(XView.AppendFolder_s, clock));
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        LiveClock = {};
        LiveCycleUi = {};
        LiveAlerts = {};
        Live = {};
        XView = {};
        Net = {};
        Eml = {};
        Mail = {};
        MailLimit = {};
        AlertResults = {};
        Pgm = {};
        LiveSectionAlerts = -1;
        SectionTest::TearDown();
    }
    void Copy(const std::string& name) const {
        fs::copy_file(sample, XView.AppendFolder_s + "/" + name, fs::copy_options::overwrite_existing);
    }

    std::string sample;
    LoopbackServer sink;
    platform::RecordingServices services;
    platform::ScopedServices servicesScope{services};
};

TEST_F(LiveSectionAlertMail, ACycleThatRaisesAWarningMailsTheAlertToTheServer) {
    ASSERT_FALSE(sample.empty()) << "wyoming/OUN_2011052212.txt";
    ASSERT_TRUE(sink.StartSmtpSink(dir.file("sink")));
    Eml.Server = "127.0.0.1";
    Eml.Port = static_cast<float>(sink.port());
    Eml.From = "velt@example.com";
    Eml.To = "forecaster@example.com";
    Eml.Subject = "Live alert";
    SaveEmails();
    Eml = {};

    // Two rules of three met: "Any" raises the alert.
    Pgm.AlertCount = 3;
    Pgm.AlertRules.redim(3);
    Pgm.AlertRules(1) = AlertLine("CAPE total", "Total CAPE", ">= 0 J/kg");
    Pgm.AlertRules(2) = AlertLine("Lifted", "Lifted Index (LI)", "<= 50");
    Pgm.AlertRules(3) = AlertLine("Max Wind", "Maximum wind speed", ">= 500 kts");
    Pgm.AlertStations_s = "Any";
    Pgm.AlertOption1 = -1;
    Pgm.AlertsOn = -1;
    Live.RTwarnings = -1;
    InstallSectionNotices([] { return true; });

    Copy("20070825_1017.txt");
    Copy("20070825_1029.txt");
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 2) << Words.StoredError;
    ASSERT_EQ(AlertResults.AlertsMet, 2);

    const StoredMail m = ReadStoredMail(dir.file("sink"), 1);
    ASSERT_FALSE(m.raw.empty()) << Mail.Status;
    EXPECT_EQ(m.envelope, (std::vector<std::string>{"velt@example.com", "forecaster@example.com"}));
    EXPECT_EQ(m.headers("To"), std::vector<std::string>{"forecaster@example.com"});
    // The subject names the newest sounding's file.
    EXPECT_EQ(m.headers("Subject"), std::vector<std::string>{"Live alert for 20070825_1029.txt"});
    const std::string body = m.body();
    const std::string ruler(75, '-');
    // Outside a batch run the alerts met are listed as their rule lines, as the alert window
    // shows them.
    const std::string expected = "20070825_1029.txt   ::   " + XData.InfoX(2) + "\r\n" + ruler + "\r\n" +
                                 "The following alerts met or exceeded threshold criteria . . .\r\n" + ruler +
                                 "\r\n\r\n" + Pgm.AlertRules(1) + "\r\n\r\n" + Pgm.AlertRules(2) + "\r\n\r\n" +
                                 ruler + "\r\nSent from the VELT Program's automated weather alert system.\r\n" +
                                 NetAddresses.ProductSite;
    // The server may end the data with a line end of its own.
    EXPECT_EQ(body.substr(0, expected.size()), expected);
    // The window of the timed cycle stands open without holding the cycle.
    EXPECT_TRUE(platform::Forms::IsLoaded("WeatherAlert"));
    EXPECT_EQ(Live.RTbusy, 0);

    // The same newest sounding again: no second mail.
    CrossSection_WxWarningProcessor();
    EXPECT_TRUE(ReadStoredMail(dir.file("sink"), 2).raw.empty());

    // With the window still open the next cycle runs: a newer sounding (of another day) mails
    // its alert, and the open window comes to the front instead of a second one.
    const platform::Form* open = platform::Forms::Find("WeatherAlert");
    std::string text = ReadAll(sample);
    text.replace(text.find("22 May"), 6, "23 May");
    dir.write("data/20070825_1041.txt", text);
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 3) << Words.StoredError;
    const StoredMail second = ReadStoredMail(dir.file("sink"), 2);
    ASSERT_FALSE(second.raw.empty()) << Mail.Status;
    EXPECT_EQ(second.headers("Subject"), std::vector<std::string>{"Live alert for 20070825_1041.txt"});
    EXPECT_EQ(platform::Forms::Find("WeatherAlert"), open);
    EXPECT_EQ(Live.RTbusy, 0);
}

// Cycles with uploads on: each new diagram's image, named in sequence, reaches the FTP server.
TEST_F(LiveSectionAlertMail, CyclesUploadTheirImagesToTheServer) {
    ASSERT_FALSE(sample.empty()) << "wyoming/OUN_2011052212.txt";
    for (const char* d : {"ftp", "img"}) fs::create_directories(dir.file(d));
    RegisterInternetWindows();
    LoopbackServer ftp;
    ASSERT_TRUE(StartImagesFtp(ftp, dir.file("ftp")));
    InstallSectionNotices([] { return true; });
    XView.AppendImageType_s = "PNG";
    XView.AppendImageFolder_s = dir.file("img") + "/";
    XView.ImageNaming_s = "Manual";
    XView.AppendImageMode_s = "sequence";
    XView.AppendImageName_s = "rt";
    XView.FTPImageXTF = -1;
    LiveCycleUi.SaveImage = [](const std::string& path) {
        std::ofstream(path, std::ios::binary) << "image of " << Section.iSetX;
        return true;
    };
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { platform::Forms::Unload("FTPing"); });
    guard.start(60000);
    Copy("20070825_1017.txt");
    Copy("20070825_1029.txt");
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 2) << Words.StoredError;
    Copy("20070825_1041.txt");
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 3) << Words.StoredError;
    EXPECT_TRUE(guard.isActive()) << "the transfer window closed by itself";
    EXPECT_EQ(ReadAll(dir.file("ftp/rt_1.PNG")), "image of 2");
    EXPECT_EQ(ReadAll(dir.file("ftp/rt_2.PNG")), "image of 3");
    EXPECT_EQ(ReadAll(dir.file("ftp/rt_2.PNG")), ReadAll(dir.file("img/rt_2.PNG")));
}

// A radiometer file of record-typed scans ("*_lv2.csv"): the heights once, then for each scan its
// GPS, surface, profile (401 to 404) and integrated records in the scan mode "Zenith".
struct RadiometerScans {
    static constexpr int kHeights = 10;
    struct Scan {
        int minute;               // after 10:00 on 2007-08-25
        bool badSurface = false;       // a surface record whose type field is not "201"
        int profileValues = kHeights;  // values of the temperature record
    };
    std::vector<Scan> scans;

    std::string text() const {
        auto values = [](const std::string& head, int count, auto value) {
            std::string s = head;
            for (int c = 1; c <= count; ++c) s += "," + value(c);
            return s;
        };
        std::string t = "Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality\r\n"
                        "Record,Date/Time,30,GPS Status Quality\r\n" +
                        values("Record,Date/Time,400,LV2 Processor", kHeights,
                               [](int c) { return vb::Format((c - 1) * 0.25, "0.000"); }) +
                        "\r\n";
        int record = 1;
        for (const Scan& s : scans) {
            const std::string stamp = "08/25/07 10:" + vb::Format(s.minute, "00") + ":00";
            auto line = [&](const std::string& rest) { t += std::to_string(record++) + "," + stamp + "," + rest + "\r\n"; };
            const double warm = s.minute * 0.1;
            line("31,GPS,3512.00,-9726.00,x,x,x,x,357");
            line(std::string(s.badSurface ? "201x" : "201") + ",290.0,50.0,965.0,263.15,0.0");
            line(values("401,Zenith", s.profileValues, [&](int c) { return vb::Format(300.15 + warm - 2.0 * (c - 1), "0.00"); }));
            line(values("402,Zenith", kHeights, [](int c) { return vb::Format(9.0 - 0.5 * c, "0.000"); }));
            line(values("403,Zenith", kHeights, [](int) { return std::string("0.000"); }));
            line(values("404,Zenith", kHeights, [](int) { return std::string("60.000"); }));
            line("301,1.80,0.00,-1,0,0");
        }
        return t;
    }
};

// A live radiometer section as the program wires it: the live search lists the newest level-2
// file of the append folder in the section's scan mode, and each scan is read into a sounding
// of the section by the radiometer decoder, without a box for a scan it cannot read.
class LiveRadiometerScans : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Live = {};
        XView = {};
        XView.AppendKind = 1;
        XView.AppendFolder_s = dir.file("data");
        fs::create_directories(XView.AppendFolder_s);
        Words.DataSet_s = "radio.crx";
        Load.RadioScanDataType_s = "Zenith";
        Pgm.RDXElevFlag = 0;  // the GPS elevation
    }
    void TearDown() override {
        Live = {};
        XView = {};
        SectionTest::TearDown();
    }
    // One cycle's work on the radiometer file: the search, then the scans.
    void Cycle() {
        CrossSection_AppendSearch();
        ASSERT_EQ(Words.ErrorMSG, "");
        CrossSection_AppendProcessorM();
    }
    static std::vector<std::string> Information() {
        std::vector<std::string> v;
        for (long i = 1; i <= Section.iSetX; ++i) v.push_back(XData.InfoX(i));
        return v;
    }
};

TEST_F(LiveRadiometerScans, TheScansOfTheNewestFileBecomeTheSectionsSoundings) {
    // Scan 3's surface record is damaged and scan 4's temperatures stop short: both are refused,
    // quietly, and the others still read.
    RadiometerScans file;
    file.scans = {{0}, {5}, {10, true}, {15, false, 4}, {20}};
    dir.write("data/SITE_20070825_lv2.csv", file.text());
    Cycle();
    EXPECT_EQ(Information(), (std::vector<std::string>{"Zenith  Date/Time: 08/25/07 10:00:00",
                                                        "Zenith  Date/Time: 08/25/07 10:05:00",
                                                        "Zenith  Date/Time: 08/25/07 10:20:00"}));
    EXPECT_EQ(Words.ErrorMSG, "");
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Modes.NoDataChecks, 0);
    EXPECT_TRUE(prompts.asked().empty());
    const std::string dataset = ReadAll(dir.file("radio.crx"));
    EXPECT_NE(dataset.find("Files included = 0003"), std::string::npos) << dataset.substr(0, 300);
    // The decoded levels, not a copy of one sounding: the scan's surface temperature.
    EXPECT_NE(dataset.find("Zenith  Date/Time: 08/25/07 10:20:00"), std::string::npos);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 29.0f);

    // Updating runs: the file grown by a scan adds that scan alone.
    Live.RTrunning = -1;
    file.scans.push_back({25});
    dir.write("data/SITE_20070825_lv2.csv", file.text());
    Cycle();
    ASSERT_EQ(Section.iSetX, 4);
    EXPECT_EQ(XData.InfoX(4), "Zenith  Date/Time: 08/25/07 10:25:00");
    EXPECT_NE(ReadAll(dir.file("radio.crx")).find("Files included = 0004"), std::string::npos);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace velt::test
