// A live section's image upload as the program installs it: the transfer window sends the
// image with the logon kept for section images, to a real FTP server on 127.0.0.1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "app/ui/SectionNotices.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/internet/ui/DownloadForm.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "xsection/LiveCycle.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

// Test logon values, never defaults of the program.
const std::string kUser = "rtuser";
const std::string kPass = "Tst-live-5521";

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
    ASSERT_TRUE(ftp.StartFtp(dir.file("ftp"), kUser, kPass));
    Net.FTPkind = "XXimage";
    Net.FTPhost = "127.0.0.1:" + std::to_string(ftp.port());
    Net.FTPuser = kUser;
    Net.FTPpassword = kPass;
    SaveFTP();
    Net = {};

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

}  // namespace
}  // namespace velt::test
