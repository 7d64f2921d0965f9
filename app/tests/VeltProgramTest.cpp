// Whole runs of the real program on a machine without a display: a program folder of its own
// (the executable and the shipped files), and per-user, all-users, configuration and home
// folders named by the environment.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <QProcessEnvironment>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/CoreHooks.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "app/tests/support/HotProfile.h"
#include "app/tests/support/ImmediateRunSettings.h"
#include "app/tests/support/ProgramRun.h"
#include "core/tests/support/TestSupport.h"
#include "platform/FileLock.h"

namespace fs = std::filesystem;

namespace {

using velt::test::FilesIn;

struct VeltRun {
    int exitCode = -1;
    std::string out, err;
};

class VeltProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sub : {"user", "all", "conf", "home", "run", "data"}) fs::create_directories(path(sub));
        fs::copy(std::string(VELT_SOURCE_DIR) + "/share", prog(), fs::copy_options::recursive);
        std::error_code ec;
        fs::create_hard_link(std::string(VELT_BIN_DIR) + "/velt", prog("velt"), ec);
        if (ec) fs::copy_file(std::string(VELT_BIN_DIR) + "/velt", prog("velt"));
    }

    std::string path(const std::string& sub) const { return dir.path() + "/" + sub + "/"; }
    std::string prog(const std::string& name = {}) const { return path("prog") + name; }
    std::string user(const std::string& name = {}) const { return path("user") + name; }
    std::string all(const std::string& name = {}) const { return path("all") + name; }
    std::string conf(const std::string& name = {}) const { return path("conf") + name; }
    std::string data(const std::string& name = {}) const { return path("data") + name; }

    // `extra` sets variables of the run's environment; a null value takes one away.
    VeltRun Velt(const QStringList& arguments, const std::vector<std::pair<QString, QString>>& extra = {},
                 const std::string& workingFolder = {}, int waitMs = 120000) {
        QProcess p;
        p.setProcessEnvironment(Environment(extra));
        p.setWorkingDirectory(QString::fromStdString(workingFolder.empty() ? dir.path() : workingFolder));
        p.start(QString::fromStdString(prog("velt")), arguments);
        VeltRun r;
        if (!p.waitForFinished(waitMs)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "velt did not end by itself within " << waitMs / 1000 << " s";
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }

    // The environment of a run: no display, the test's folders; `extra` as for Velt.
    QProcessEnvironment Environment(const std::vector<std::pair<QString, QString>>& extra = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "VELT_STAY_OPEN"})
            env.remove(name);
        env.insert("HOME", QString::fromStdString(path("home")));
        env.insert("VELT_USER_DIR", QString::fromStdString(user()));
        env.insert("VELT_ALLUSERS_DIR", QString::fromStdString(all()));
        env.insert("VELT_CONFIG_DIR", QString::fromStdString(conf()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(path("run")));
        for (const auto& [name, value] : extra) {
            if (value.isNull()) env.remove(name);
            else env.insert(name, value);
        }
        return env;
    }

    velt::test::TempDir dir;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST_F(VeltProgramTest, AFirstStartSetsUpTheFoldersTheSettingsAndTheTables) {
    const VeltRun r = Velt({});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "velt: no display; the Sounding window was started offscreen and closed."));
    EXPECT_TRUE(Has(r.out, "velt: settings in " + conf())) << r.out;
    EXPECT_TRUE(Has(r.out, "velt: work files in " + user()));
    for (const char* f : {"VELT0.PGM", "VELT0.SNX", "VELT0.HAZ", "VELT0.CFG", "VELT0.HOD", "VELT0.H3D", "VELT0.MTO",
                          "VELT0.SYS", "VELT0.TBL", "VELT0fog1.FBL", "VELT0fog2.FBL", "VELT0.RAW", "VELT0.THM",
                          "VELT0.VAR", "VELT0.FOG", "Gradients/P_ Default.grd"})
        EXPECT_TRUE(fs::exists(conf(f))) << f;
    for (const char* f : {"VELT.WET", "VELT.SAT", "AllUsers.txt", "VELT.SET"}) EXPECT_TRUE(fs::exists(all(f))) << f;
    for (const char* f : {"VELT.SYS", "CorvelSet.sys"}) EXPECT_TRUE(fs::exists(prog(f))) << f;
    for (const std::string& d : {user("ForecastData"), path("home") + "Pictures", path("home") + "VELT Exports"})
        EXPECT_TRUE(fs::is_directory(d)) << d;
    EXPECT_EQ(velt::test::ReadAll(all("VELT.WET")).rfind("40\r\n", 0), 0u);
    EXPECT_EQ(velt::test::ReadAll(all("VELT.SAT")).rfind("32\r\n", 0), 0u);
}

TEST_F(VeltProgramTest, Config3UsesTheConfigurationSuffix2) {
    const VeltRun r = Velt({"config3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(conf("VELT2.PGM")));
    EXPECT_TRUE(fs::exists(conf("VELT2.SYS")));
    EXPECT_FALSE(fs::exists(conf("VELT0.PGM")));
}

TEST_F(VeltProgramTest, Config9ShowsTheCommandLineErrorAndEnds) {
    const VeltRun r = Velt({"config9"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(Has(r.err, "velt: VELT Command line error\nThe 'config#' entry contains an error.\n\nconfig9\n\n"
                           "The '#' value can only be 1 - 8."))
        << r.err;
    EXPECT_FALSE(Has(r.out, "window was started"));
    EXPECT_TRUE(fs::is_empty(conf()));
}

TEST_F(VeltProgramTest, TheLogRecordsTheStartUp) {
    const VeltRun r = Velt({"/LOG"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(r.err, "velt: The VELT Log file has been initiated."));
    const std::string log = velt::test::ReadAll(prog("veltlog.txt"));
    EXPECT_EQ(log.rfind("VELT Ver: 6946Cycle: 1 xx999\r\n", 0), 0u);
    for (const char* mark : {" VELTWIN:FolderUserName:100\r\n", "VELTWIN/Load:111", "VELTWIN/Load:250",
                             "VELT Version: 6946", "VELTWIN/Load:555", "VELT:SecurityChecker:100  from Sounding",
                             "VELT:SecurityChecker:999"})
        EXPECT_TRUE(Has(log, mark)) << mark;
}

TEST_F(VeltProgramTest, AnFtpListWithoutItsStartWordEndsWithoutAWindow) {
    const std::string list = data("ftp_list.txt");
    std::FILE* f = std::fopen(list.c_str(), "wb");
    std::fputs("ftp://data.example.com/x.txt|user|secret|TEXT|/tmp\r\nendftp\r\n", f);
    std::fclose(f);
    const VeltRun r = Velt({QString::fromStdString("FTP," + list)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(Has(r.out, "window was started"));
    EXPECT_FALSE(Has(r.out + r.err, "secret"));
    EXPECT_TRUE(fs::exists(all("AllUsers.txt")));   // the folders are set up
    EXPECT_FALSE(fs::exists(conf("VELT0.PGM")));    // but no settings are read
}

TEST_F(VeltProgramTest, AnFtpListThatCannotBeReadEndsWithTheHaltedCode) {
    const VeltRun r = Velt({QString::fromStdString("FTP," + data("no_such_list.txt"))});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_TRUE(Has(r.err, "The FTP list file could not be read")) << r.err;
}

TEST_F(VeltProgramTest, MessagesShowFileNamesAsTheFileSystemHasThem) {
    // A name the file system holds in UTF-8, also with characters Windows-1252 lacks.
    const std::string folder = data("Zürich – été");
    fs::create_directories(folder);
    const std::string list = folder + "/Z\u00FCrich_\u6771\u4EAC.txt";
    const VeltRun r = Velt({QString::fromStdString("FTP," + list)});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Has(r.err, "The FTP list file could not be read:\n\n" + list + "\n")) << r.err;
    EXPECT_FALSE(Has(r.err, "Ã")) << r.err;
    // The file part of a command line may hold no blank: the message repeats it as given.
    const VeltRun blanks = Velt({QString::fromStdString(folder + "/Zürich – été.raw")});
    EXPECT_EQ(blanks.exitCode, 2);
    EXPECT_TRUE(Has(blanks.err, folder + "/Zürich – été.raw")) << blanks.err;
}

TEST_F(VeltProgramTest, AtExitExactlyTheWorkFilesGo) {
    const char* userWork[] = {"DATM.LST",     "DATMreturn.LST",  "retrieve.dat", "Forecasted.dat", "HodoData.dat",
                              "HodoText.dat", "Interactive.dat", "VELTFILE.dat", "VELTFILEX.dat"};
    auto touch = [](const std::string& p) {
        fs::create_directories(fs::path(p).parent_path());
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::fputs("x", f);
        std::fclose(f);
        return p;
    };
    std::vector<std::string> gone, kept;
    for (const char* f : userWork) gone.push_back(touch(user(f)));
    for (const char* f : {"MainListing.txt", "InRangE.txt", "InRangX.txt"})
        gone.push_back(touch(user("ForecastHodoFilesVELT/") + f));
    gone.push_back(touch(data("MiniVELT")));
    for (const std::string& f : {user("Header.Dat"), user("HeaderX.Dat"), user("ForecastHodoFilesVELT/other.txt"),
                                 data("OUN_2011052212.raw"), data("MiniVELT.txt"), prog("MiniVELT")})
        kept.push_back(touch(f));
    // The data folder of the run is the folder of the file named on the command line. The file
    // holds no sounding, so the run ends with the status that says nothing was loaded.
    const VeltRun r = Velt({QString::fromStdString(data("OUN_2011052212.raw"))});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    for (const auto& f : gone) EXPECT_FALSE(fs::exists(f)) << f;
    for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
}

TEST_F(VeltProgramTest, APasswordNobodyCanTypeEndsTheStart) {
    // A first run writes the path file, which asks for the password at every start.
    ASSERT_EQ(Velt({}).exitCode, 0);
    std::FILE* f = std::fopen(prog("VELT.ABC").c_str(), "wb");
    std::fputs("PBKDF2-HMAC-SHA256\r\n600000\r\n00112233445566778899aabbccddeeff\r\n"
               "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\r\n",
               f);
    std::fclose(f);
    const VeltRun r = Velt({});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Has(r.err, "velt: Please enter the Password")) << r.err;
    EXPECT_FALSE(Has(r.out, "window was started"));
}

}  // namespace

namespace {

// START-TIMER on a machine without a display: the minute timer starts the run in the minute it
// was started, the newest bulletin file of the folder gives one JPEG of station 74004, and the
// one-time run ends the program by itself.
TEST_F(VeltProgramTest, StartTimerRunsOnceAtTheCurrentMinuteAndEnds) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string folder = gts.substr(0, gts.rfind('/') + 1);
    // The settings of the run, written as the program writes them.
    velt::Paths.DriveConfigs = conf();
    velt::Paths.DriveAllUsers = all();
    velt::Sys = {};
    velt::Sys.StartMode_s = "Timer";
    velt::Sys.CurrentTimeFlag = -1;
    velt::Sys.DownloadHours = 0;
    velt::Sys.DownloadMinutes = 1;
    velt::Sys.Continuous = 0;
    velt::Sys.DownloadLocation_s = "PCpath";
    velt::Sys.DownloadNamePCpath_s = folder;
    velt::Sys.WildCardMask_s = "gts*";
    velt::Sys.DownloadTypeMode_s = "Recent";
    velt::Sys.MultipleSoundingsOption_s = "Last";
    velt::Sys.WMOnumOption = -1;
    velt::Sys.DownloadWMO = 74004;
    velt::Sys.DownloadDisplay_s = "Sounding";
    velt::Sys.DownloadDisplayOption_s = "File";
    velt::Sys.DownloadFileType_s = "JPG";
    velt::Sys.BeepAfterBatch = 0;
    velt::CoreHooks.TakeHandOverFolder = [] { return std::string(); };  // no binary hand-over here
    velt::SaveSystem();
    velt::CoreHooks = {};
    velt::Paths = {};
    velt::Sys = {};
    // The run starts only while the minute is the start minute: begin early in a minute.
    while (std::time(nullptr) % 60 >= 50) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const VeltRun r = Velt({"START-TIMER"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // The first start sets the pictures folder up in the home folder.
    const std::string pictures = path("home") + "Pictures/";
    std::vector<std::string> jpegs;
    for (const auto& e : fs::directory_iterator(pictures)) jpegs.push_back(e.path().filename().string());
    ASSERT_EQ(jpegs.size(), 1u) << r.out << r.err;
    EXPECT_NE(jpegs[0].find("74004"), std::string::npos) << jpegs[0];
    EXPECT_EQ(velt::test::ReadAll(pictures + jpegs[0]).substr(0, 3), std::string("\xFF\xD8\xFF"));
    // The run names what it wrote, as a batch line does.
    EXPECT_TRUE(Has(r.out, "velt: the run wrote " + pictures + jpegs[0] + "\n")) << r.out << r.err;
}

TEST_F(VeltProgramTest, ATimeSectionCommandBuildsTheSectionOfTheNewestFileSavesItsPictureAndEnds) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    // Two matching files: the older one must not be taken.
    fs::copy_file(igra, data("sec0.txt"));
    fs::copy_file(igra, data("sec1.txt"));
    fs::last_write_time(data("sec0.txt"), fs::last_write_time(data("sec1.txt")) - std::chrono::hours(2));
    // The batch's analysis list: temperatures, no panels.
    std::string list = "1\r\n1\r\n";
    for (int p = 1; p <= 4; ++p) list += "0,#FALSE#,0,\"\",\"\"\r\n";
    fs::create_directories(user());
    std::ofstream(user("BatchXauto0.txt"), std::ios::binary) << list;
    // The batch image settings: a JPG named after the dataset in the pictures folder.
    const std::string pictures = path("home") + "Pictures/";
    std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
        << "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"JPG\",\"" << pictures
        << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,-1,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    const VeltRun r = Velt({QString::fromStdString("TIME-SECTION," + data("sec*.txt"))});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    std::vector<std::string> jpegs;
    for (const auto& e : fs::directory_iterator(pictures)) jpegs.push_back(e.path().filename().string());
    ASSERT_EQ(jpegs, std::vector<std::string>{"VELT_TimeSection_sec1.JPG"}) << r.out << r.err;
    EXPECT_EQ(velt::test::ReadAll(pictures + jpegs[0]).substr(0, 3), std::string("\xFF\xD8\xFF"));
    EXPECT_TRUE(fs::exists(conf("VELTauto0.XXX"))) << "the batch keeps its own view settings";
    // The listed analysis was colour-filled, as the batch's view settings ask by default: the
    // filled grid is kept for the redraws, and no isolines were drawn over it.
    ASSERT_TRUE(fs::exists(user("QuickColor.dat"))) << r.out << r.err;
    EXPECT_EQ(velt::test::ReadAll(user("QuickColor.dat")).rfind("\"TMP\",", 0), 0u);
    EXPECT_FALSE(fs::exists(user("Quick1TMP.dat")));

    // A file that is not there: the message goes to the log, nobody is asked, the run ends
    // with the status of a file it could not read.
    const VeltRun missing = Velt({QString::fromStdString("TIME-SECTION," + data("gone.txt") + ",PPI/LOG")});
    EXPECT_EQ(missing.exitCode, 3) << missing.out << missing.err;
    const std::string log = velt::test::ReadAll(prog("veltlog.txt"));
    EXPECT_TRUE(Has(log, "Time-Section Batch Problem: VELT was not able to find the following Path\\Filename ...")) << log;
    EXPECT_TRUE(Has(log, data("gone.txt")));
}

// The stored settings of a batch-line run, written as the program writes them.
void StoreBatchSettings(const std::string& conf, const std::string& all, const std::string& wmo, const std::string& csv,
                        bool csvOn) {
    velt::Paths.DriveConfigs = conf;
    velt::Paths.DriveAllUsers = all;
    velt::Sys = {};
    velt::Sys.ExitAfterBatch = -1;
    velt::Sys.BeepAfterBatch = 0;
    velt::Sys.WMOEncodeFolder = wmo;
    velt::Sys.CSVEncodeFolder = csv;
    velt::Sys.DownloadEncodeCSV_TF = csvOn ? -1 : 0;
    velt::Sys.DownloadFileType_s = "JPG";
    velt::CoreHooks.TakeHandOverFolder = [] { return std::string(); };
    velt::SaveSystem();
    velt::CoreHooks = {};
    velt::Paths = {};
    velt::Sys = {};
}

TEST_F(VeltProgramTest, ATimeSectionCommandWithTheExportOnWritesTheDataOfEverySoundingAndEnds) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::copy_file(igra, data("sec.txt"));
    std::string list = "0\r\n";
    for (int p = 1; p <= 4; ++p) list += "0,#FALSE#,0,\"\",\"\"\r\n";
    std::ofstream(user("BatchXauto0.txt"), std::ios::binary) << list;
    // No picture; the export of all soundings into a folder of its own.
    const std::string exports = path("export");
    fs::create_directories(exports);
    std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
        << "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"None\",\"\",\"Batch Image\",0\r\n0,-1\r\n"
        << "0,0,-1,0,\"All\",\"" << exports << "\"\r\n0,0,-1,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    // The time-height batch's own parameter selection; the interactive one must not be read.
    const std::string selection = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n3\r\n"
                                  "\"  \",\" Record #\",\"#\",\"\",\"\",\"\",\"\"\r\n"
                                  "\"TX\",\" Sounding WMO Number\",\"WMO\",\"\",\"\",\"\",\"\"\r\n"
                                  "\"TX\",\" Date/Time (UTC)\",\"UTC\",\"\",\"\",\"\",\"\"\r\n"
                                  "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    std::ofstream(conf("VELTX0.EXL"), std::ios::binary) << selection;
    const VeltRun r = Velt({QString::fromStdString("TIME-SECTION," + data("sec.txt"))});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    ASSERT_EQ(FilesIn(exports), std::vector<std::string>{"sec_data.csv"}) << r.out << r.err;
    std::string text = velt::test::ReadAll(exports + "sec_data.csv");
    std::erase(text, '\r');
    EXPECT_EQ(text,
              "\"#\",\"WMO\",\"UTC\"\n1,\"11035\",\" 2015-01-23 12:00:00 \"\n2,\"11035\",\" 2015-01-24 00:00:00 \"\n"
              "3,\"11035\",\" 2015-01-24 12:00:00 \"\n");
    EXPECT_FALSE(fs::exists(conf("VELT0.EXL")));
}

// A netCDF file is read from the sounding diagram, not by the section window: a TIME-SECTION
// command over one says so, builds no section and writes no picture (an empty section under an
// empty name is no product), whatever the picture settings, and ends as for a file it could not
// read.
TEST_F(VeltProgramTest, ATimeSectionCommandOverANetCdfFileEndsWithoutAPicture) {
    VELT_REQUIRE_SAMPLE(arm, "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf");
    const std::string pictures = path("home") + "Pictures/";
    for (const bool jpg : {false, true}) {
        SCOPED_TRACE(jpg ? "JPG pictures" : "first-start settings");
        if (jpg)
            std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
                << "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"JPG\",\"" << pictures
                << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,-1,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n"
                   "\"\"\r\n";
        const VeltRun r = Velt({QString::fromStdString("TIME-SECTION," + arm)});
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, "Please access netCDF data from the Sounding diagram display")) << r.err;
        EXPECT_TRUE(Has(r.err, "No time section was built from " + arm)) << r.err;
        EXPECT_FALSE(Has(r.out, "the run wrote")) << r.out;
        EXPECT_TRUE(FilesIn(pictures).empty()) << r.out << r.err;
    }
    // A section whose picture name comes out blank (a name of tokens that is a blank) writes no
    // picture named ".JPG", and says why.
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::copy_file(igra, data("sec.txt"));
    std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
        << "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"JPG\",\"" << pictures
        << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,-1,0,\"Manual/Tokens\",\" \"\r\n\"\"\r\n";
    const VeltRun blank = Velt({QString::fromStdString("TIME-SECTION," + data("sec.txt"))});
    EXPECT_EQ(blank.exitCode, 4) << blank.out << blank.err;
    EXPECT_TRUE(Has(blank.err, "No time-section picture was written: the time-section batch settings give it no name"))
        << blank.out << blank.err;
    EXPECT_TRUE(FilesIn(pictures).empty()) << blank.out << blank.err;
}

TEST_F(VeltProgramTest, ABatchLineEncodesTheChosenStationSavesItsDiagramAndEnds) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string wmo = data("wmo/"), csv = data("csv/"), pictures = path("home") + "Pictures/";
    fs::create_directories(wmo);
    fs::create_directories(csv);
    const QString line = QString::fromStdString(gts + "(74004),ENCODE,SOUNDING/F");

    // The coded TEMP file alone.
    StoreBatchSettings(conf(), all(), wmo, csv, false);
    const VeltRun plain = Velt({line});
    EXPECT_EQ(plain.exitCode, 0) << plain.out << plain.err;
    const std::vector<std::string> temps = FilesIn(wmo);
    ASSERT_EQ(temps.size(), 1u) << plain.out << plain.err;
    EXPECT_EQ(temps[0].rfind("WMO_", 0), 0u) << temps[0];
    EXPECT_EQ(temps[0].substr(temps[0].size() - 4), ".TXT");
    const std::string temp = velt::test::ReadAll(wmo + temps[0]);
    EXPECT_TRUE(Has(temp, "TTAA")) << temp;
    EXPECT_TRUE(Has(temp, "74004")) << temp;
    const std::vector<std::string> images = FilesIn(pictures);
    ASSERT_EQ(images.size(), 1u) << plain.out << plain.err;
    EXPECT_FALSE(QImage(QString::fromStdString(pictures + images[0])).isNull()) << images[0];
    EXPECT_TRUE(FilesIn(csv).empty());
    fs::remove(wmo + temps[0]);

    // With the stored CSV option on as well: the same coded TEMP file, and a CSV file of the
    // whole sounding, as the run without ENCODE writes it, and the stored options unchanged.
    StoreBatchSettings(conf(), all(), wmo, csv, true);
    EXPECT_EQ(Velt({}).exitCode, 0) << "a plain start fills in the folders first";
    const std::string stored = velt::test::ReadAll(conf("VELT0.SYS"));
    // This run's exit-time leak check trips over a dynamic-TLS slot that a module loaded and
    // unloaded during the run leaves behind (the sanitizer's tracer crashes, signal 11): the
    // leak check stays off for this one run; the in-process batch tests keep it on.
    const VeltRun both = Velt({line}, {{"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0"}});
    EXPECT_EQ(both.exitCode, 0) << both.out << both.err;
    ASSERT_EQ(FilesIn(wmo), temps) << both.out << both.err;
    EXPECT_EQ(velt::test::ReadAll(wmo + temps[0]), temp);
    const std::vector<std::string> csvs = FilesIn(csv);
    ASSERT_EQ(csvs.size(), 1u) << both.out << both.err;
    const std::string encodedCsv = velt::test::ReadAll(csv + csvs[0]);
    EXPECT_EQ(velt::test::ReadAll(conf("VELT0.SYS")), stored) << "a batch line never changes the stored options";
    fs::remove(csv + csvs[0]);
    const VeltRun csvOnly = Velt({QString::fromStdString(gts + "(74004),SOUNDING")});
    EXPECT_EQ(csvOnly.exitCode, 0) << csvOnly.out << csvOnly.err;
    ASSERT_EQ(FilesIn(csv), csvs);
    EXPECT_EQ(velt::test::ReadAll(csv + csvs[0]), encodedCsv) << "the CSV file is not thinned by the coded TEMP rules";
}

// A batch EXPORT writes the parameters chosen for the export; with none chosen (a first start)
// it says so, writes no file and ends with a status that says it wrote less than asked.
TEST_F(VeltProgramTest, ABatchExportWritesTheChosenParametersAndWithNoneSaysSo) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("OUN_2011052212.txt"));
    const std::string exports = path("home") + "VELT Exports/";
    // A first start: nothing chosen.
    const VeltRun none = Velt({"OUN_2011052212.txt,EXPORT"}, {}, data());
    EXPECT_EQ(none.exitCode, 4) << none.out << none.err;
    EXPECT_TRUE(FilesIn(exports).empty()) << none.out << none.err;
    EXPECT_TRUE(Has(none.err, "No parameters are selected for the export")) << none.err;
    // Three temperatures chosen, as the export window saves its selection.
    std::string selection = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n3\r\n";
    for (const char* level : {"850", "700", "500"})
        selection += std::string("\"TT\",\"") + level + " mb Temperature\",\"" + level + " T\",\"C\",\"\",\".1\",\"\"\r\n";
    for (int i = 0; i < 10; ++i) selection += "0\r\n";
    std::ofstream(conf("VELT0.EXL"), std::ios::binary) << selection;
    const VeltRun three = Velt({"OUN_2011052212.txt,EXPORT"}, {}, data());
    EXPECT_EQ(three.exitCode, 0) << three.out << three.err;
    ASSERT_EQ(FilesIn(exports), std::vector<std::string>{"OUN_2011052212_data.csv"}) << three.out << three.err;
    EXPECT_TRUE(Has(three.out, "the run wrote " + exports + "OUN_2011052212_data.csv")) << three.out;
    std::vector<std::string> lines;
    std::istringstream text(velt::test::ReadAll(exports + "OUN_2011052212_data.csv"));
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && line != "\r") lines.push_back(line.back() == '\r' ? line.substr(0, line.size() - 1) : line);
    ASSERT_EQ(lines.size(), 2u) << velt::test::ReadAll(exports + "OUN_2011052212_data.csv");
    EXPECT_EQ(lines[0], "\"850 T\",\"700 T\",\"500 T\"");
    std::vector<double> values;
    std::istringstream row(lines[1]);
    for (std::string v; std::getline(row, v, ',');) values.push_back(std::stod(v));
    ASSERT_EQ(values.size(), 3u) << lines[1];
    EXPECT_NEAR(values[0], 22.0, 0.05);
    EXPECT_NEAR(values[1], 7.6, 0.05);
    EXPECT_NEAR(values[2], -11.1, 0.05);
    // The export folder gone: the file could not be written, and the run does not say it was.
    fs::remove_all(exports);
    const VeltRun gone = Velt({"OUN_2011052212.txt,EXPORT"}, {}, data());
    EXPECT_EQ(gone.exitCode, 4) << gone.out << gone.err;
    EXPECT_FALSE(Has(gone.out, "the run wrote " + exports)) << gone.out;
    EXPECT_TRUE(Has(gone.err, "not able to create the export file")) << gone.err;
}

// The batch EXPORT in the Standard export mode lists the sounding of a one-sounding file, with
// its levels and its data form, and says it wrote the report.
TEST_F(VeltProgramTest, ABatchStandardExportListsTheSoundingOfAOneSoundingFile) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("OUN_2011052212.txt"));
    ASSERT_EQ(Velt({}).exitCode, 0);
    std::string pgm = velt::test::ReadAll(conf("VELT0.PGM"));
    const std::size_t mode = pgm.find(",\"Advanced\",");
    ASSERT_NE(mode, std::string::npos) << "the export mode of Program Options";
    pgm.replace(mode, 12, ",\"Standard\",");
    std::ofstream(conf("VELT0.PGM"), std::ios::binary) << pgm;
    const std::string exports = path("home") + "VELT Exports/";
    const VeltRun r = Velt({"OUN_2011052212.txt,EXPORT"}, {}, data());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    ASSERT_EQ(FilesIn(exports), std::vector<std::string>{"OUN_2011052212_data.txt"}) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "the run wrote " + exports + "OUN_2011052212_data.txt")) << r.out;
    const std::string report = velt::test::ReadAll(exports + "OUN_2011052212_data.txt");
    EXPECT_TRUE(Has(report, "\"DATA TYPE = University of Wyoming Format\"\r\n")) << report.substr(0, 600);
    EXPECT_TRUE(Has(report, "\"NUMBER OF SOUNDINGS LISTED = \",1\r\n")) << report.substr(0, 600);
    std::size_t blocks = 0;
    for (std::size_t at = report.find("\"SOUNDING = \""); at != std::string::npos;
         at = report.find("\"SOUNDING = \"", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 1u) << report.substr(0, 600);
    EXPECT_TRUE(Has(report, "\"SOUNDING = \",\"72357 OUN Norman Observations at 12Z 22 May 2011\"\r\n"));
    EXPECT_TRUE(Has(report, "\"DATA LEVELS = \",70\r\n")) << report.substr(0, 900);
}

// ENCODE on a first start, from the file's own folder: the coded file lies beside the input,
// under the sounding's identifier, with its own station number; a second run does the same, and
// nothing goes into the program folder.
TEST_F(VeltProgramTest, ABatchEncodeWritesBesideTheInputWithTheSoundingsOwnStation) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("oun.txt"));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const VeltRun r = Velt({"oun.txt,ENCODE,SOUNDING/F"}, {}, data());
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        ASSERT_EQ(FilesIn(data()), (std::vector<std::string>{"WMO_OUN_20110522_1200.TXT", "oun.txt"})) << r.out << r.err;
        const std::string temp = velt::test::ReadAll(data("WMO_OUN_20110522_1200.TXT"));
        EXPECT_EQ(temp.rfind("TTAA ", 0), 0u) << temp.substr(0, 40);
        EXPECT_TRUE(Has(temp.substr(0, 30), " 72121 72357 ")) << temp.substr(0, 40);
        // The run names what it wrote: the coded file and the diagram's picture.
        EXPECT_TRUE(Has(r.out, "the run wrote " + data("WMO_OUN_20110522_1200.TXT"))) << r.out;
        EXPECT_TRUE(Has(r.out, "the run wrote " + path("home") + "Pictures/oun")) << r.out;
        for (const std::string& f : FilesIn(prog())) EXPECT_NE(f.rfind("WMO_", 0), 0u) << f << " in the program folder";
        fs::remove(data("WMO_OUN_20110522_1200.TXT"));
    }
}

// The runs that wrote nothing say why: the Soundingram batch without a folder chosen (the
// newest file of the working folder is no input of it), and the time-section batch whose
// picture type is "None" (as on a first start: the settings, not a fault).
TEST_F(VeltProgramTest, BatchDisplaysThatWriteNothingSayWhy) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::copy_file(igra, data("sec.txt"));
    std::ofstream(dir.file("newest.png"), std::ios::binary) << "not a sounding";
    const VeltRun section = Velt({QString::fromStdString("TIME-SECTION," + data("sec.txt"))});
    EXPECT_EQ(section.exitCode, 0) << section.out << section.err;
    EXPECT_TRUE(Has(section.out, "No time-section picture was written: the picture type of the time-section batch "
                                 "settings is \"None\""))
        << section.out << section.err;
    const VeltRun gram = Velt({"SOUNDINGRAM"});
    EXPECT_EQ(gram.exitCode, 4) << gram.out << gram.err;
    EXPECT_TRUE(Has(gram.err, "No Soundingram picture was written: No folder is chosen")) << gram.out << gram.err;
    EXPECT_FALSE(Has(gram.out + gram.err, "newest.png")) << gram.out << gram.err;
}

// A run nobody attends does not start beside another VELT of the same user (they would share
// the work files): it says so, touches nothing and ends with its own status.
TEST_F(VeltProgramTest, AnUnattendedRunBesideARunningVeltIsRefused) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::copy_file(oun, data("oun.txt"));
    fs::copy_file(igra, data("sec.txt"));
    fs::copy_file(std::string(VELT_SOURCE_DIR) + "/testdata/lidar/vad.hpl", data("VAD_46_20181031_001500.hpl"));
    std::ofstream(data("list.txt"), std::ios::binary) << "startftp\r\nendftp\r\n";
    const std::vector<std::string> inputs = FilesIn(data());
    {
        // What a VELT that a person started holds while it runs: the lock of its per-user folder.
        const platform::FileLock running(user("VELT.lock"), platform::FileLock::Mode::Shared);
        ASSERT_TRUE(running.held());
        for (const std::string& line : {std::string("oun.txt,ENCODE,SOUNDING/F"), "TIME-SECTION," + data("sec.txt"),
                                        "DOPPLER," + data("VAD_46_20181031_001500.hpl"), std::string("SOUNDINGRAM"),
                                        std::string("START-TIMER"), "FTP," + data("list.txt")}) {
            SCOPED_TRACE(line);
            const VeltRun r = Velt({QString::fromStdString(line)}, {}, data());
            EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
            EXPECT_TRUE(Has(r.err, "VELT is already running; this run was not started")) << r.err;
            EXPECT_EQ(FilesIn(data()), inputs);
            // Nothing in the work folder but the running one's lock.
            EXPECT_EQ(FilesIn(user()), std::vector<std::string>{"VELT.lock"});
            EXPECT_TRUE(FilesIn(path("home") + "Pictures").empty());
        }
    }
}

// A server on 127.0.0.1 that takes a connection and never answers: an upload to it waits
// until the server goes away.
class SilentServer {
public:
    SilentServer() {
        listening_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (listening_ < 0 || bind(listening_, reinterpret_cast<sockaddr*>(&a), n) != 0 || listen(listening_, 4) != 0 ||
            getsockname(listening_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() { Close(); }
    int port() const { return port_; }
    // Whether a client has connected within ms.
    bool Connected(int ms) {
        if (taken_ >= 0) return true;
        pollfd p{listening_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        taken_ = accept(listening_, nullptr, nullptr);
        return taken_ >= 0;
    }
    void Close() {
        for (int* fd : {&taken_, &listening_})
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
    }

private:
    int listening_ = -1, taken_ = -1, port_ = 0;
};

// The settings of a batch line that uploads its picture to the FTP server at `port`: a first
// run waits there, at work, while the test starts others beside it.
void StoreUploadSettings(const std::string& conf, const std::string& user, const std::string& all, int port) {
    velt::Paths.DriveConfigs = conf;
    velt::Paths.DriveUser = user;
    velt::Paths.DriveAllUsers = all;
    velt::Net.FTPkind = "BTimage";
    velt::Net.FTPhost = "127.0.0.1:" + std::to_string(port);
    velt::Net.FTPuser = "tuser";
    velt::Net.FTPpassword = "Tst-ftp-5521";
    velt::SaveFTP();
    velt::Net = {};
    velt::Sys = {};
    velt::Sys.ExitAfterBatch = -1;
    velt::Sys.BeepAfterBatch = 0;
    velt::Sys.DownloadFileType_s = "JPG";
    velt::Sys.FTPSavedImage = -1;
    velt::CoreHooks.TakeHandOverFolder = [] { return std::string(); };
    velt::SaveSystem();
    velt::CoreHooks = {};
    velt::Sys = {};
    velt::Paths = {};
}

constexpr const char* kRefusedBeside =
    "velt: VELT is already running; this run was not started, since both would work in the same work files.";

// A batch line does its work inside the main window's load. Another batch line of the same user
// started while the first is at work (here: the first waits in the upload of its picture) is
// refused as beside any running VELT, also where one of the two was started without a runtime
// folder (as cron starts a run: its program link is then named in the temporary folder); the
// first goes on and ends by itself.
TEST_F(VeltProgramTest, ABatchLineStartedWhileAnotherWorksIsRefused) {
    fs::copy_file(prog("SAMPLE.RAW"), data("sample.raw"));
    fs::create_directories(path("tmp"));
    // No runtime folder: the temporary folder is the test's own, so nothing lands in the machine's.
    const std::vector<std::pair<QString, QString>> withRuntime, withoutRuntime = {
        {"XDG_RUNTIME_DIR", QString()}, {"TMPDIR", QString::fromStdString(path("tmp"))}};
    const struct {
        const char* name;
        const std::vector<std::pair<QString, QString>>& first;
        const std::vector<std::pair<QString, QString>>& second;
    } rows[] = {
        {"both with a runtime folder", withRuntime, withRuntime},
        {"the second without one", withRuntime, withoutRuntime},
        {"the first without one", withoutRuntime, withRuntime},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::string& f : FilesIn(path("home") + "Pictures")) fs::remove(path("home") + "Pictures/" + f);
        SilentServer ftp;
        ASSERT_GT(ftp.port(), 0);
        StoreUploadSettings(conf(), user(), all(), ftp.port());

        QProcess first;
        first.setProcessEnvironment(Environment(row.first));
        first.setWorkingDirectory(QString::fromStdString(data()));
        first.start(QString::fromStdString(prog("velt")), {"sample.raw,SOUNDING/F"});
        ASSERT_TRUE(first.waitForStarted(30000));
        // The first run is at work once its upload has reached the server (a deadline for a slow
        // start, not a timing check).
        bool working = false;
        for (int i = 0; i < 600 && !working && first.state() == QProcess::Running; ++i) {
            working = ftp.Connected(100);
            first.waitForFinished(0);
        }
        ASSERT_TRUE(working) << first.readAllStandardOutput().toStdString()
                             << first.readAllStandardError().toStdString();

        const VeltRun second = Velt({"sample.raw,SOUNDING/F"}, row.second, data(), 60000);
        EXPECT_EQ(second.exitCode, 5) << second.out << second.err;
        EXPECT_TRUE(Has(second.err, kRefusedBeside)) << second.out << second.err;
        EXPECT_FALSE(Has(second.out, "the run wrote")) << second.out;

        ftp.Close();
        ASSERT_TRUE(first.waitForFinished(120000)) << "the first run did not end";
        const std::string out = first.readAllStandardOutput().toStdString();
        EXPECT_TRUE(Has(out, "velt: the run wrote " + path("home") + "Pictures/sample")) << out;
        EXPECT_NE(first.exitCode(), 5) << out;
        // The runs leave no lock and no link behind.
        for (const std::string& f : FilesIn(path("tmp"))) EXPECT_EQ(f.rfind("velt", 0), std::string::npos) << f;
        EXPECT_TRUE(FilesIn(path("run")).empty());
        EXPECT_FALSE(fs::exists(user("VELT.lock")));
    }
}

// Ten batch lines of one user started at once: exactly one of them runs (it waits in the upload
// of its picture until the others have ended), the other nine are refused.
TEST_F(VeltProgramTest, OfTenBatchLinesStartedAtOnceExactlyOneRuns) {
    fs::copy_file(prog("SAMPLE.RAW"), data("sample.raw"));
    SilentServer ftp;
    ASSERT_GT(ftp.port(), 0);
    StoreUploadSettings(conf(), user(), all(), ftp.port());
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 10; ++i) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->setProcessEnvironment(Environment());
        runs.back()->setWorkingDirectory(QString::fromStdString(data()));
    }
    for (auto& run : runs) run->start(QString::fromStdString(prog("velt")), {"sample.raw,SOUNDING/F"});
    // The refused ones end at once; the one that runs is held at the server meanwhile (a
    // deadline for slow starts, not a timing check).
    auto ended = [&] {
        int n = 0;
        for (auto& run : runs) n += run->state() == QProcess::NotRunning ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 1200 && ended() < 9; ++i) {
        ftp.Connected(0);
        for (auto& run : runs) run->waitForFinished(10);
    }
    EXPECT_TRUE(ftp.Connected(30000)) << "no run reached its upload";
    ftp.Close();
    int refused = 0, ran = 0;
    for (auto& run : runs) {
        if (run->state() != QProcess::NotRunning && !run->waitForFinished(120000)) {
            run->kill();
            run->waitForFinished();
            ADD_FAILURE() << "a run did not end";
            continue;
        }
        const std::string out = run->readAllStandardOutput().toStdString();
        const std::string err = run->readAllStandardError().toStdString();
        if (run->exitCode() == 5) {
            ++refused;
            EXPECT_TRUE(Has(err, kRefusedBeside)) << err;
            EXPECT_FALSE(Has(out, "the run wrote")) << out;
        } else {
            ++ran;
            EXPECT_TRUE(Has(out, "velt: the run wrote " + path("home") + "Pictures/sample")) << out << err;
        }
    }
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(refused, 9);
    EXPECT_EQ(FilesIn(path("home") + "Pictures").size(), 1u);
}

// START-TIMER with the settings of a first start (start mode "Timer") says what it waits for
// and how to stop it, then waits.
TEST_F(VeltProgramTest, StartTimerSaysThatItWaitsForItsMinute) {
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.setWorkingDirectory(QString::fromStdString(dir.path()));
    p.start(QString::fromStdString(prog("velt")), {"START-TIMER"});
    std::string out;
    for (int waited = 0; waited < 120 && !Has(out, "\n"); ++waited) {
        p.waitForReadyRead(1000);
        out += p.readAllStandardOutput().toStdString();
        if (p.state() == QProcess::NotRunning) break;
    }
    const bool stillRunning = p.state() != QProcess::NotRunning;
    p.kill();
    p.waitForFinished();
    EXPECT_TRUE(stillRunning) << out << p.readAllStandardError().toStdString();
    EXPECT_TRUE(Has(out, "velt: the Batch & Timer run waits for its start minute")) << out;
    EXPECT_TRUE(Has(out, "Ctrl+C")) << out;
    EXPECT_TRUE(Has(out, "\"Immediate start\"")) << out;
}

TEST_F(VeltProgramTest, AMalformedStationGroupEndsTheBatchLineWithoutABox) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string odd = data("Files (x86)/");
    fs::create_directories(odd);
    fs::copy_file(gts, odd + "gts.txt");
    const std::string wmo = data("wmo/");
    fs::create_directories(wmo);
    StoreBatchSettings(conf(), all(), wmo, data(), false);
    // The run ends by itself (Velt fails the test otherwise), having asked nobody.
    const VeltRun r = Velt({QString::fromStdString(odd + "gts.txt(74004),ENCODE,SOUNDING/F"), "/LOG"});
    EXPECT_TRUE(FilesIn(wmo).empty()) << r.out << r.err;
    const std::string log = velt::test::ReadAll(prog("veltlog.txt"));
    EXPECT_TRUE(Has(log, "Batch command error: Detected problem with a parenthetical WMO number.\r\n\r\nProblem text =  " +
                             odd + "gts.txt"))
        << log;
}

TEST_F(VeltProgramTest, ADopplerCommandSavesAPictureOfEachScanAndEnds) {
    const std::string lidar = std::string(VELT_SOURCE_DIR) + "/testdata/lidar/";
    fs::copy_file(lidar + "vad.hpl", data("VAD_46_20181031_001500.hpl"));
    fs::copy_file(lidar + "rhi.hpl", data("RHI_46_20181031_002000.hpl"));
    // The lidar batch shares the section batch's image settings: JPG pictures.
    const std::string pictures = path("home") + "Pictures/";
    std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
        << "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"JPG\",\"" << pictures
        << "\",\"Batch Image\",0\r\n0,0\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,0,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    const VeltRun r =
        Velt({QString::fromStdString("DOPPLER," + data("VAD_46_20181031_001500.hpl") + "," + data("RHI_46_20181031_002000.hpl"))});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "the VADRHI window")) << r.out;
    std::vector<std::string> jpegs;
    for (const auto& e : fs::directory_iterator(pictures)) jpegs.push_back(e.path().filename().string());
    std::sort(jpegs.begin(), jpegs.end());
    EXPECT_EQ(jpegs, (std::vector<std::string>{"RHI_46_20181031_002000.JPG", "VAD_46_20181031_001500.JPG"})) << r.out << r.err;
    for (const std::string& j : jpegs) {
        EXPECT_EQ(velt::test::ReadAll(pictures + j).substr(0, 3), std::string("\xFF\xD8\xFF"));
        EXPECT_TRUE(Has(r.out, "velt: the run wrote " + pictures + j + "\n")) << r.out;
    }
    // The batch picture settings of a first start: picture type "None". Nothing is written,
    // and the run says why.
    fs::remove(conf("VELT0Batch.XXX"));
    for (const std::string& j : jpegs) fs::remove(pictures + j);
    const VeltRun none = Velt({QString::fromStdString("DOPPLER," + data("VAD_46_20181031_001500.hpl"))});
    EXPECT_EQ(none.exitCode, 0) << none.out << none.err;
    EXPECT_TRUE(fs::is_empty(pictures)) << none.out << none.err;
    EXPECT_TRUE(Has(none.out, "No lidar picture was written: the picture type of the batch picture settings")) << none.out;
    EXPECT_TRUE(Has(none.out, "is \"None\"")) << none.out;
    EXPECT_FALSE(Has(none.out, "the run wrote")) << none.out;
}

// The section and lidar commands over a file that is not there, or that holds no lidar scan:
// the run says which and why, makes no picture and ends with the status of a file it could
// not read.
TEST_F(VeltProgramTest, SectionAndLidarCommandsOverAFileTheyCannotReadSaySoAndEnd) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("OUN_2011052212.txt"));
    // Pictures asked for: a JPG of each scan.
    const std::string pictures = path("home") + "Pictures/";
    std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
        << "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"JPG\",\"" << pictures
        << "\",\"Batch Image\",0\r\n0,0\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,0,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    const struct {
        std::string line, said;
    } cases[] = {
        {"TIME-SECTION," + data("nosuch.buf"), "The file " + data("nosuch.buf") + " does not exist: no time section was built."},
        {"TIME-SECTION," + data("nosuch*.buf"), "No file matches " + data("nosuch*.buf")},
        {"DOPPLER," + data("nosuch.hpl"), "The scan file " + data("nosuch.hpl") + " does not exist: no picture was made of it."},
        {"DOPPLER," + data("OUN_2011052212.txt"), "The file " + data("OUN_2011052212.txt") + " holds no lidar scan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto started = std::chrono::steady_clock::now();
        const VeltRun r = Velt({QString::fromStdString(c.line)}, {}, {}, 60000);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(45));
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, "velt: " + c.said)) << r.err;
        EXPECT_FALSE(Has(r.out, "the run wrote")) << r.out;
        EXPECT_TRUE(FilesIn(pictures).empty()) << r.out << r.err;
    }
}

// The Soundingram batch line with the settings of configuration 2 (suffix "1"): the newest
// Vienna file of the sample folder, its last sounding, the temperature in panel 1, a PNG under
// a fixed name in a folder of its own, uploaded to an FTP server on 127.0.0.1; the run ends by
// itself. A pattern that matches nothing saves and uploads nothing and still ends.
TEST_F(VeltProgramTest, ASoundingramBatchLineSavesAndUploadsItsPictureAndEnds) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string folder = igra.substr(0, igra.rfind('/') + 1);
    const std::string images = path("images"), ftpRoot = path("ftp");
    fs::create_directories(images);
    fs::create_directories(ftpRoot);
    velt::test::LoopbackServer ftp;
    ASSERT_TRUE(ftp.StartFtp(ftpRoot, "tuser", "Tst-ftp-5521"));
    // The frozen analyses and the upload logon, written as the program writes them.
    velt::Paths.DriveConfigs = conf();
    velt::Paths.DriveUser = user();
    velt::Paths.CFGnum_s = "1";
    velt::Gram = {};
    velt::Gram.GramItemCount(1) = 1;
    velt::Gram.GramItems(1, 1) = 1;
    velt::Gram.GramBatchSettings = -1;
    std::string view;
    velt::SaveSoundingG(view);
    velt::Net.FTPkind = "SGimage";
    velt::Net.FTPhost = "127.0.0.1:" + std::to_string(ftp.port());
    velt::Net.FTPuser = "tuser";
    velt::Net.FTPpassword = "Tst-ftp-5521";
    velt::SaveFTP();
    velt::Net = {};
    velt::Gram = {};
    velt::Paths = {};
    const std::string header = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n";
    auto batchLoad = [&](const std::string& pattern) {
        std::ofstream(conf("VELT1.SGB"), std::ios::binary)
            << header << "\"PCpath\",\"PCpath\",0\r\n\"\",\"\",\"" << folder << "\",\"\"\r\n\"\",\"\",\"\",\"\"\r\n\"\",\"\",\""
            << pattern << "\",\"*.*\"\r\n\"Last\",\"Last\"\r\n0,0,0,0\r\n\"Soundingram_Batch_Image\",\"VELT_@ICAO_@Y@M@D_@H@N\"\r\n\"PNG\",\""
            << images << "\",\"Manual\"\r\n-1,0,-1\r\n,,,,,,,,,\r\n";
    };
    std::ofstream(conf("VELT1Batch.SDG"), std::ios::binary)
        << header << "\"PNG\",\"" << images << "\",\"Soundingram_Batch_Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n"
        << "0,0,0,0,\"Manual\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    batchLoad("AUM*.txt");
    VeltRun r = Velt({"SOUNDINGRAM,CONFIG2"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string png = images + "Soundingram_Batch_Image.PNG";
    QImage picture(QString::fromStdString(png));
    ASSERT_FALSE(picture.isNull()) << r.out << r.err << velt::test::ReadAll(user("veltlog.txt"));
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) red += (picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_GT(red, 100) << "the temperature curve";
    std::string received;
    for (int wait = 0; wait < 100 && received.empty(); ++wait) {
        if (fs::exists(ftpRoot + "Soundingram_Batch_Image.PNG")) received = velt::test::ReadAll(ftpRoot + "Soundingram_Batch_Image.PNG");
        if (received.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(received, velt::test::ReadAll(png)) << r.out << r.err;

    fs::remove(png);
    fs::remove(ftpRoot + "Soundingram_Batch_Image.PNG");
    // No file of the folder matches: no picture, and the run says why and ends so.
    batchLoad("XYZ*.txt");
    r = Velt({"SOUNDINGRAM,CONFIG2"});
    EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
    EXPECT_TRUE(Has(r.out + r.err, "matches the search pattern")) << r.out << r.err;
    EXPECT_TRUE(fs::is_empty(images));
    EXPECT_FALSE(fs::exists(ftpRoot + "Soundingram_Batch_Image.PNG"));
    EXPECT_FALSE(Has(r.out + r.err, "Soundingram_Batch_Image")) << r.out << r.err;
}

using velt::test::kHotProfile;

// Batch lines that load nothing say why, write no picture and end with the status of what
// failed: a file that is not there cannot be read (3); a file whose sounding is refused leaves
// the outputs the line asks for unmade (4). "Asks for none" is said only of a line that asks
// for no file.
TEST_F(VeltProgramTest, ABatchLineThatLoadsNothingSaysWhyAndWritesNoPicture) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("oun.txt"));
    std::ofstream(data("hot.txt"), std::ios::binary) << kHotProfile;
    const std::string pictures = path("home") + "Pictures/";
    const std::string none = "asks for none";
    const char* const hot = "Temperature is greater than 100 degrees C.";
    const struct {
        const char* line;
        int status;
        std::vector<std::string> said;  // on the error output
        const char* reason;             // said once
    } cases[] = {
        {"hot.txt,SOUNDING/F", 4, {"no sounding was loaded from hot.txt: Temperature is greater than 100 degrees C."}, hot},
        {"hot.txt,ENCODE", 4, {"no sounding was loaded from hot.txt: Temperature is greater than 100 degrees C."}, hot},
        {"nosuch.txt,SOUNDING/F", 3, {"the file nosuch.txt does not exist"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const VeltRun r = Velt({c.line}, {}, data());
        EXPECT_EQ(r.exitCode, c.status) << r.out << r.err;
        for (const std::string& said : c.said) EXPECT_TRUE(Has(r.err, said)) << r.err;
        // The reason once, not again in the line of the outputs not made.
        if (c.reason) {
            EXPECT_EQ(Count(r.err, c.reason), 1u) << r.err;
        }
        EXPECT_FALSE(Has(r.out + r.err, none)) << r.out << r.err;
        EXPECT_FALSE(Has(r.out, "its diagram was written")) << r.out;
        EXPECT_FALSE(Has(r.out, "the run wrote")) << r.out;
        EXPECT_FALSE(fs::exists(user("Sounding.png")));
        EXPECT_TRUE(FilesIn(pictures).empty()) << r.out << r.err;
        EXPECT_EQ(FilesIn(data()), (std::vector<std::string>{"hot.txt", "oun.txt"}));
    }
    // A line that shows the diagram and asks for no file: said so, and the run ends as asked.
    const VeltRun shown = Velt({"oun.txt,SOUNDING"}, {}, data());
    EXPECT_EQ(shown.exitCode, 0) << shown.out << shown.err;
    EXPECT_TRUE(Has(shown.out, "The run wrote no file: its batch line " + none)) << shown.out;
}

// A station group in parentheses that is not five digits: the line is refused for that reason,
// as a command-line error, and nothing is loaded.
TEST_F(VeltProgramTest, ABadStationGroupIsRefusedWithItsOwnReason) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    for (const char* group : {"(7220)", "(ABCDE)", "(722011)", "(1234X)"}) {
        SCOPED_TRACE(group);
        const std::string file = gts + group;
        const VeltRun r = Velt({QString::fromStdString(file + ",SOUNDING/F")});
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, "velt: Batch command error: Detected problem with a parenthetical WMO number.  "
                               "Problem text =  " + file + "\n"))
            << r.err;
        EXPECT_FALSE(Has(r.err, "no sounding was loaded from")) << r.err;
        EXPECT_FALSE(Has(r.out + r.err, "asks for none")) << r.out << r.err;
        EXPECT_TRUE(FilesIn(path("home") + "Pictures/").empty());
    }
}

// START-TIMER with the start mode "Now": the run goes over its input at once, names the picture
// it wrote and ends; over a file that is not there, or a folder whose pattern matches nothing,
// it says so and ends at once with the status of a run that wrote less than it was asked for, as
// it does where its settings name no file.
TEST_F(VeltProgramTest, StartTimerNowReportsItsRunAndEndsAlsoWithoutItsInput) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(oun, data("OUN_2011052212.txt"));
    const std::string pictures = path("home") + "Pictures/";
    auto store = [&](const std::string& kind, const std::string& where, const std::string& pattern) {
        velt::test::WriteImmediateRunSettings(conf(), all(), kind, where, pattern, "Sounding");
    };
    const struct {
        std::string kind, where, pattern;
        int status;
        std::vector<std::string> said;  // on the output (status 0) or the error output
    } cases[] = {
        {"PC", data("OUN_2011052212.txt"), "*.*", 0, {"velt: the run wrote " + pictures}},
        {"PCpath", data(), "OUN*", 0, {"velt: the run wrote " + pictures}},
        {"PC", data("nosuch.txt"), "*.*", 4, {"Check batch command or filename for accuracy.", data("nosuch.txt")}},
        // No file named at all: the notice says so instead of naming nothing.
        {"PC", "", "*.*", 4, {"No data file is set in the Batch & Timer options"}},
        {"PCpath", data(), "*.xyz", 4, {"Check batch command or filename for accuracy.", "WildCard search pattern = *.xyz"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.where + " " + c.pattern);
        for (const std::string& f : FilesIn(pictures)) fs::remove(pictures + f);
        store(c.kind, c.where, c.pattern);
        const auto started = std::chrono::steady_clock::now();
        const VeltRun r = Velt({"START-TIMER"}, {}, {}, 60000);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(45));
        EXPECT_EQ(r.exitCode, c.status) << r.out << r.err;
        for (const std::string& said : c.said) EXPECT_TRUE(Has(c.status == 0 ? r.out : r.err, said)) << r.out << r.err;
        const std::vector<std::string> written = FilesIn(pictures);
        EXPECT_EQ(written.size(), c.status == 0 ? 1u : 0u) << r.out << r.err;
        for (const std::string& f : written) EXPECT_TRUE(Has(r.out, "the run wrote " + pictures + f + "\n")) << r.out;
    }
}

}  // namespace
