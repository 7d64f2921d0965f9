#include <gtest/gtest.h>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/Monitors.h"
#include "core/ScreenMetrics.h"
#include "core/settings/PathFile.h"
#include "core/ProgramState.h"
#include "core/ItemFile.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"

using namespace velt;

TEST(DiagnosticLog, NumberedLinesAndRewriteAfter19999) {
    test::TempDir dir;
    Log = {};
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    Log.LogLine = 32000;  // a start from the command line begins a fresh file
    LogCheck("VELTWIN/Load:225");
    LogCheck("LoadSave:LoadRAW:801   DriveFileName = x.raw");
    EXPECT_EQ(test::ReadAll(dir.file("veltlog.txt")),
              "VELT Ver: 6946Cycle: 1 xx999\r\n 1 VELTWIN/Load:225\r\n 2 LoadSave:LoadRAW:801   DriveFileName = x.raw\r\n");
    for (int i = 3; i <= 20000; ++i) LogWrite("step");
    EXPECT_EQ(test::ReadAll(dir.file("veltlog.txt")), "VELT Ver: 6946Cycle: 2 xx999\r\n 1 step\r\n");
    Log = {};
}

TEST(DiagnosticLog, AnUnwritableFolderSwitchesTheLogOff) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    prompts.answer(platform::answer::OK);
    Log = {};
    Log.LogFlag = -1;
    Log.DriveLog = "/nonexistent-velt-folder/";
    Log.LogLine = 32000;
    LogCheck("VELTWIN/Load:100");
    EXPECT_EQ(Log.LogFlag, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Logfile creation error");
    LogCheck("not written, and no second box");
    EXPECT_EQ(prompts.asked().size(), 1u);
    Log = {};
}

TEST(DiagnosticLog, LoginsAndPasswordsNeverReachTheFile) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"FTP:Upload:100  ftp://velt:s3cret@ftp.example.org/up/a.csv", "FTP:Upload:100  ftp://*****@ftp.example.org/up/a.csv"},
        {"Download:Get:200 https://me:pw@data.example.org", "Download:Get:200 https://*****@data.example.org"},
        {"SMTP:Send:300 relay velt:pw@mail.example.org:25", "SMTP:Send:300 relay *****@mail.example.org:25"},
        {"FTP:Logon:100   FTPpassword$ = s3cret words", "FTP:Logon:100   FTPpassword$ = *****"},
        {"SMTP:Send:110  SMTPuser = forecaster", "SMTP:Send:110  SMTPuser = *****"},
        {"Setup:Logon:5 LoginName=me  Pwd = x", "Setup:Logon:5 LoginName=*****"},
        {"FTP:Logon:120  Folder = /up  FTPpwd = x", "FTP:Logon:120  Folder = /up  FTPpwd = *****"},
        // Folders, plain mail addresses and file masks stay readable.
        {"start.DriveP = /opt/velt/", "start.DriveP = /opt/velt/"},
        {"DriveUser = /home/user/.local/share/VELT/", "DriveUser = /home/user/.local/share/VELT/"},
        {"DriveAllUsers = /var/lib/VELT/", "DriveAllUsers = /var/lib/VELT/"},
        {"Mail:To:100  alerts@example.org", "Mail:To:100  alerts@example.org"},
        {"Batch:Mask:1  VELT_@ICAO_@Y@M@D", "Batch:Mask:1  VELT_@ICAO_@Y@M@D"},
        {"LoadSave:LoadRAW:801   DriveFileName = x.raw", "LoadSave:LoadRAW:801   DriveFileName = x.raw"},
        {"FTP:Logon:130  FTPpassword$ = ", "FTP:Logon:130  FTPpassword$ = "},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskSecrets(c.in), c.out) << c.in;

    test::TempDir dir;
    Log = {};
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    LogCheck("FTP:Logon:100   FTPpassword$ = s3cret");
    LogCheck("FTP:Upload:100  ftp://velt:s3cret@ftp.example.org/");
    const std::string file = test::ReadAll(dir.file("veltlog.txt"));
    EXPECT_EQ(file.find("s3cret"), std::string::npos) << file;
    EXPECT_NE(file.find(" 2 FTP:Upload:100  ftp://*****@ftp.example.org/"), std::string::npos) << file;
    Log = {};
}

TEST(DiagnosticLog, StartedFromTheMenuInAFolderTheUserPicks) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    test::TempDir dir;
    Log = {};
    Paths = {};
    Paths.DriveP = "/opt/velt/";
    Paths.DriveUser = "/home/u/.local/share/VELT/";
    Paths.DriveAllUsers = "/var/lib/VELT/";
    Paths.DriveConfigs = "/home/u/.config/VELT/";
    Paths.ServerPC = 0;

    // Cancel changes nothing.
    prompts.answerFolder(std::nullopt);
    LogStart("", {});
    EXPECT_EQ(Log.LogFlag, 0);

    LogStartFacts facts;
    facts.Resolution = 1920;
    facts.MonitorCount = 2;
    facts.ws = 1.25f;
    facts.PixelX = 15;
    facts.ScreenWidthTwips = 28800;
    facts.DefaultCFGnum_s = "0";
    prompts.answerFolder(dir.path() + "/").answer(platform::answer::OK);
    LogStart("", facts);
    EXPECT_EQ(Log.LogFlag, -1);
    EXPECT_EQ(test::ReadAll(dir.file("veltlog.txt")),
              "VELT Ver: 6946Cycle: 1 xx999\r\n"
              " 1 Customer Started - x2\r\n"
              " 2 start.DriveP = /opt/velt/\r\n"
              " 3 start.Screen Width = 1920\r\n"
              " 4 # Monitors = 2\r\n"
              " 5 ws = 1.25\r\n"
              " 6 PixelX = 15\r\n"
              " 7 Srn.Wdt = 28800\r\n"
              " 8 DriveUser = /home/u/.local/share/VELT/\r\n"
              " 9 DriveAllUsers = /var/lib/VELT/\r\n"
              " 10 DriveConfigs = /home/u/.config/VELT/\r\n"
              " 11 CFGnum$ =0\r\n"
              " 12 DefaultCFGnum$ =0\r\n"
              " 13 ServerPC = False\r\n");
    EXPECT_EQ(prompts.asked().back().title, "The VELT Diagnostic Log file has been initiated.");
    EXPECT_EQ(prompts.asked().back().text, "Upon a program error, stop VELT.\r\n\r\nSend the following file to NIV ...\r\n\r\n" +
                                               dir.path() + "/veltlog.txt");
    EXPECT_EQ(prompts.asked().back().style, 64);

    // A second start in the same run begins the next cycle.
    prompts.answerFolder(dir.path()).answer(platform::answer::OK);
    LogStart("Help menu", facts);
    EXPECT_EQ(test::ReadAll(dir.file("veltlog.txt")).rfind("VELT Ver: 6946Cycle: 2 xx999\r\n 1 Customer Started - Help menu\r\n", 0), 0u);
    Log = {};
    Paths = {};
}

TEST(DiagnosticLog, AMenuStartRecordsTheScreenAsItIsAndTheStartConfiguration) {
    struct TwoScreens : ScreenProvider {
        ScreenFacts Facts() const override {
            ScreenFacts f;
            f.monitors = 2;
            return f;
        }
    } two;
    ScreenProvider* previous = SetScreenProvider(&two);
    const ScreenMetrics keptScreen = Screen;
    const float keptPixel = Draw.PixPerUnitX;
    Screen.Resolution = 1600;
    Screen.TwipsX = 12;
    Screen.ws = 1.25f;
    Draw.PixPerUnitX = 0.5f;
    Paths = {};
    Paths.CFGnum_s = "4";       // the configuration in use
    PathSys.DefaultCFGnum_s = "2";  // the one the program starts with

    const LogStartFacts facts = CurrentLogStartFacts();
    EXPECT_EQ(facts.Resolution, 1600);
    EXPECT_EQ(facts.MonitorCount, 2);
    EXPECT_FLOAT_EQ(facts.ws, 1.25f);
    EXPECT_FLOAT_EQ(facts.PixelX, 0.5f);
    EXPECT_EQ(facts.ScreenWidthTwips, 19200);
    EXPECT_EQ(facts.DefaultCFGnum_s, "2");

    SetScreenProvider(previous);
    Screen = keptScreen;
    Draw.PixPerUnitX = keptPixel;
    Paths = {};
    PathSys = {};
}
