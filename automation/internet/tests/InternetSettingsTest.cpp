#include <gtest/gtest.h>
#include <sys/stat.h>

#include "automation/internet/DownloadSites.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/PasswordStore.h"

namespace velt {
namespace {

// A test password, only ever typed by these tests.
const std::string kPass = "Tst-pw-7731";

class InternetSettings : public ::testing::Test {
protected:
    void SetUp() override {
        Paths = {};
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveUser = dir.path() + "/";
        Words = {};
        Modes = {};
        Net = {};
        Dwn = {};
    }
    std::string Header(const std::string& version) {
        return "\"This is a VELT system file -- Do Not Alter.\"\r\n\"" + version + "\"\r\n";
    }
    static int Mode(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    }
    test::TempDir dir;
};

TEST_F(InternetSettings, OlderSiteFilesByVersion) {
    // "6608": four lines per site, both mode words empty.
    dir.write("VELT.DWN", Header("6608") + "#FALSE#\r\n1\r\n\"A\"\r\n\"ftp://h/x\"\r\n\"u\"\r\n\"p\"\r\n");
    GetDownload();
    ASSERT_EQ(Dwn.count(), 1);
    EXPECT_EQ(Dwn.row(1).ftpMode, "");
    EXPECT_EQ(Dwn.row(1).httpMode, "");
    EXPECT_EQ(Dwn.FormHeight, kDownloadFormHeight);
    // "6617": layout lines, five per site; an empty FTP mode word becomes "File".
    dir.write("VELT.DWN", Header("6617") + "7000,1600,1700\r\n0,0,0,0,0\r\n\"\",\"\",\"\",\"\",\"\"\r\n" +
                              "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n#TRUE#\r\n1\r\n\"A\"\r\n\"ftp://h/x\"\r\n\"u\"\r\n" +
                              "\"p\"\r\n\"\"\r\n");
    GetDownload();
    ASSERT_EQ(Dwn.count(), 1);
    EXPECT_EQ(Dwn.row(1).ftpMode, "File");
    EXPECT_EQ(Dwn.row(1).httpMode, "");
    EXPECT_EQ(Dwn.FormHeight, 7000);
    EXPECT_EQ(Dwn.AskFileName, -1);
    // A current file: "binary" in lower case becomes "Text"; a count of 0 is an empty table.
    dir.write("VELT.DWN", Header("6946") + "0,1600,1700\r\n0,0,0,0,0\r\n\"\",\"\",\"\",\"\",\"\"\r\n" +
                              "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n#FALSE#\r\n1\r\n\"A\"\r\n\"http://h/x\"\r\n" +
                              "\"\"\r\n\"\"\r\n\"File\"\r\n\"binary\"\r\n");
    GetDownload();
    EXPECT_EQ(Dwn.row(1).httpMode, "Text");
    EXPECT_EQ(Dwn.FormHeight, kDownloadFormHeight);  // a layout value of 0: all three defaults
    EXPECT_EQ(Dwn.FrameTop, kDownloadFrameTop);
}

TEST_F(InternetSettings, DamagedOrMissingFileGivesTheBuiltInSites) {
    dir.write("VELT.DWN", Header("6946") + "oops\r\n");
    GetDownload();
    ASSERT_EQ(Dwn.count(), 2);
    EXPECT_EQ(Dwn.row(1).name, "UCAR/NCAR  (global)  (current only)");
    EXPECT_NE(Dwn.row(2).address.find("/weather/data1/upperair/@Y@M@D@H_upa.wmo"), std::string::npos);
    EXPECT_EQ(test::ReadAll(dir.file("VELT.DWN.bad")), Header("6946") + "oops\r\n");
    // The defaults were written back and read again as they were.
    Dwn = {};
    GetDownload();
    EXPECT_EQ(Dwn.count(), 2);
    EXPECT_EQ(Dwn.row(1).httpMode, "Text");
}

TEST_F(InternetSettings, NoWriteInATimerRunOrWithoutTheRight) {
    Dwn.sites = BuiltInSites();
    Modes.TimerActive = -1;
    SaveDownload();
    EXPECT_FALSE(vb::FileExists(dir.file("VELT.DWN")));
    Modes.TimerActive = 0;
    Paths.SettingsWritable = 0;
    SaveDownload();
    EXPECT_FALSE(vb::FileExists(dir.file("VELT.DWN")));
    Paths.SettingsWritable = -1;
    Words.MSG = "restore original";
    GetDownload();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_TRUE(vb::FileExists(dir.file("VELT.DWN")));
}

TEST_F(InternetSettings, SitePasswordsAreStoredProtectedAndNeverLogged) {
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    Dwn.sites = {{"Mine, with comma", "ftp://127.0.0.1/pub/x.txt", "me", kPass, "File", "Text"}};
    SaveDownload();
    Log = {};
    const std::string file = test::ReadAll(dir.file("VELT.DWN"));
    EXPECT_EQ(file.find(kPass), std::string::npos);
    EXPECT_NE(file.find(platform::kProtectedPrefix), std::string::npos);
    EXPECT_EQ(Mode(dir.file("VELT.DWN")), 0600);
    EXPECT_EQ(Mode(PasswordKeyFile()), 0600);
    EXPECT_NE(test::ReadAll(dir.file("veltlog.txt")).find("SaveDownload:300"), std::string::npos);
    EXPECT_EQ(test::ReadAll(dir.file("veltlog.txt")).find(kPass), std::string::npos);
    Dwn = {};
    GetDownload();
    ASSERT_EQ(Dwn.count(), 1);
    EXPECT_EQ(Dwn.row(1).password, kPass);
    EXPECT_EQ(Dwn.row(1).name, "Mine, with comma");
}

TEST_F(InternetSettings, LogonFilePerKindAndConfiguration) {
    // A kind without a file: empty logon, and a file with empty fields is left behind.
    Net.FTPkind = "BTimage";
    GetFTP();
    EXPECT_EQ(Net.FTPhost + Net.FTPuser + Net.FTPpassword, "");
    EXPECT_EQ(test::ReadAll(dir.file("VELT0BTimage.FTP")),
              Header("6946") + "\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\",\"\"\r\n");
    // A host with a comma survives; the password is never in the file.
    Net.FTPhost = "127.0.0.1:2121/up,load";
    Net.FTPuser = "user,1";
    Net.FTPpassword = kPass;
    SaveFTP();
    EXPECT_EQ(test::ReadAll(dir.file("VELT0BTimage.FTP")).find(kPass), std::string::npos);
    EXPECT_EQ(Mode(dir.file("VELT0BTimage.FTP")), 0600);
    Net = {};
    Net.FTPkind = "BTimage";
    GetFTP();
    EXPECT_EQ(Net.FTPhost, "127.0.0.1:2121/up,load");
    EXPECT_EQ(Net.FTPuser, "user,1");
    EXPECT_EQ(Net.FTPpassword, kPass);
    // Another configuration has a file of its own.
    Paths.CFGnum_s = "1";
    GetFTP();
    EXPECT_EQ(Net.FTPhost, "");
}

TEST_F(InternetSettings, AClearPasswordOfAnOlderFileIsReadAndRewrittenProtected) {
    dir.write("VELT0BTdata.FTP", Header("6900") + "\"host\",\"user\",\"" + kPass + "\"\r\n\"\",\"\",\"\",\"\",\"\"\r\n");
    Net.FTPkind = "BTdata";
    GetFTP();
    EXPECT_EQ(Net.FTPpassword, kPass);
    SaveFTP();
    EXPECT_EQ(test::ReadAll(dir.file("VELT0BTdata.FTP")).find(kPass), std::string::npos);
    // A protected text made under another user's key is not this user's: read as it stands.
    const std::string other = platform::ProtectPassword(kPass, dir.file("other.key"));
    EXPECT_EQ(platform::UnprotectPassword(other, PasswordKeyFile()), other);
    EXPECT_EQ(platform::UnprotectPassword(other, dir.file("other.key")), kPass);
}

}  // namespace
}  // namespace velt
