// Unattended runs through the real main window (offscreen): the real GTS bulletin file read in
// place, outputs in scratch folders, a real FTP server, an SMTP sink and python3 -m http.server
// on 127.0.0.1. The scripted prompts fail a test on any box it did not expect.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/tests/AdiabatTablesFixture.h"
#include "analysis/AlertCheck.h"
#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "automation/batch/BatchCommand.h"
#include "automation/batch/BatchDataFiles.h"
#include "automation/batch/BatchProcessor.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/batch/RunDriver.h"
#include "automation/batch/SequencerEntries.h"
#include "automation/batch/SpecialDownloads.h"
#include "automation/batch/ViewStubs.h"
#include "automation/internet/EmailSending.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/internet/tests/MailSupport.h"
#include "automation/ui/BatchWindowsInstall.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/settings/BatchSnapshot.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DiagramLayers.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/QtImageFiles.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// FtpLogon stores this pair for the program, and the tests start the loopback server with the same
// one; an upload arrives only while the two agree.
const std::string kFtpUser = "tuser";
const std::string kFtpPass = "Tst-ftp-8830";

// Lists the plain files of a folder, sorted, because a directory walk has no fixed order and the
// tests compare whole lists. A missing folder gives an empty list. The file's extension is
// upper-cased before it is compared, so a filter must be passed in upper case with its dot, as
// ".JPG".
std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension = "") {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const std::string n = e.path().filename().string();
        if (extension.empty() || vb::UCase(e.path().extension().string()) == extension) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The first line of each sounding's block in a GSD file.
const std::string kGsdBlockStart = " sounding valid at:";

// Counts matches that do not overlap, since each search resumes behind the whole match: "aa" is
// found twice in "aaaa". The text sought must not be empty, or the position would stop advancing.
long Count(const std::string& text, const std::string& what) {
    long n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Runs the main window and the batch processor on a scratch folder tree. SetUp gives each kind of
// output its own folder, so a test learns what a run made by listing folders. The program's state
// is global, which is why it is reset on both sides of a test. Prompts and services are replaced
// by the members at the end; an empty list of asked prompts is how a test shows that the run put
// up no box.
class BatchRunTest : public test::AdiabatTablesFixture {
protected:
    static void SetUpTestSuite() {
        // This lasts for the suite's set-up at most: the first Reset rebuilds Paths and carries
        // over nothing but DriveAllUsers.
        Paths.ServerPC = -1;
        AdiabatTablesFixture::SetUpTestSuite();
    }
    void SetUp() override {
        // Has to come first, because it wipes Paths, Sys and Start, which the lines below fill.
        Reset();
        for (const char* d : {"program", "user", "data", "pix", "csv", "gsd", "wmo", "alt", "ftp", "download"})
            fs::create_directories(dir.file(d));
        Paths.DriveP = dir.file("program") + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.file("user") + "/";
        Paths.DriveD = dir.file("data") + "/";
        // DriveP is a new, empty folder, so the data files that belong to the program are copied
        // in from the build's folder before a window is loaded.
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        Pgm.ScreenColor = 15;
        Pgm.DefaultDiagram_s = "Main";
        Start.PrinterName = "Printer";
        Sys.DownloadPixDrive_s = Folder("pix");
        Sys.CSVEncodeFolder = Folder("csv");
        Sys.GSDEncodeFolder = Folder("gsd");
        Sys.WMOEncodeFolder = Folder("wmo");
        Sys.DriveBatchData = Folder("download");
        Sys.BeepAfterBatch = 0;
        Sys.ExitAfterBatch = 0;
        PathSys.DriveAllUsersManual = Folder("alt");
        // Registering makes the window loadable by name and no more. OpenWindow loads it, so a
        // test can still write files, store logons or set a command line before the window starts.
        platform::Forms::Register<SoundingWindow>("Sounding");
        RegisterBatchWindows();
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded("Sounding")) {
            Words.OtherMSG.clear();
            Words.MSG = "Fusion";
            platform::Forms::Unload("Sounding");
        }
        // The windows are unloaded and their pending events handled before Reset, since they work
        // on the global state that Reset wipes.
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        Reset();
    }
    // Puts the shared state back to its defaults. It is static and free of the fixture's folders,
    // so SetUp must point the paths at the scratch tree again after each call.
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Display = {};
        MainWin = {};
        FileCmd = {};
        AlertResults = {};
        Sys = {};
        Proc = {};
        Screen = {};
        Refs = {};
        Batch = {};
        TimerForm = {};
        MergeInput = {};
        ViewStubs = {};
        DumpRequests = {};
        Net = {};
        Eml = {};
        PathSys = {};
        BatchEntry = {};
        RunOutputs = {};
        // Pgm is not rebuilt as a whole: of its members, the alert count and the alert rules are
        // emptied here.
        Pgm.AlertCount = 0;
        Pgm.AlertRules.redim(0);
        // The tables' folder comes from the suite's set-up and not from a single test, so it is
        // held while Paths is rebuilt and then put back.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    std::string Folder(const char* name) const { return dir.file(name) + "/"; }
    // Loading the window also runs a waiting command line, so Start.CommandLine must be set before
    // this call. Handling the events afterwards lets the shown window settle before the test goes
    // on.
    SoundingWindow& OpenWindow() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    // The logon of an upload kind, for the FTP server of the test.
    void FtpLogon(const std::string& kind) {
        Net.FTPkind = kind;
        Net.FTPhost = "127.0.0.1:" + std::to_string(ftp.port());
        Net.FTPuser = kFtpUser;
        Net.FTPpassword = kFtpPass;
        SaveFTP();
        // With the members in memory emptied, a later upload depends on the logon that SaveFTP
        // stored under its kind.
        Net = {};
    }
    // The server writes its log on its own side, so a line may appear after the run has returned.
    // The log is read up to 100 times, 50 ms apart, about five seconds in all, until it holds the
    // wanted number of lines. When the time is up the text is returned as it stands, and the
    // caller's comparison fails with it.
    std::string Received(long files) {
        std::string log;
        for (int wait = 0; wait < 100; ++wait) {
            log = test::ReadAll(dir.file("ftp/received.log"));
            if (Count(log, "\n") >= files) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return log;
    }
    // A run from the window's start button: "Now", the input named for its kind.
    void RunNow(const std::string& file) {
        // Sets the start mode and the one local file, nothing else: what is displayed, selected,
        // encoded and uploaded is whatever the test has put into Sys before the call.
        Sys.StartMode_s = "Now";
        Sys.DownloadLocation_s = "PC";
        Sys.DownloadNamePC_s = file;
        StartUpCode();
    }
    // A file of several small VELT/CSV soundings, one per (station, time).
    // With numberedWinds the k-th sounding's winds blow at 10 k knots.
    std::string CsvSoundings(const std::string& name, const std::vector<std::pair<std::string, std::string>>& soundings,
                             bool numberedWinds = false, float verticalWind = 0) {
        // The using declaration makes the inherited static SetSounding callable from here; no
        // fixture object is created.
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        std::string text;
        float k = 0;
        for (const auto& [station, when] : soundings) {
            ++k;
            // The winds have two levels. With numberedWinds the third sounding has 30 knots at
            // both, so one speed tells which sounding was read; without it each sounding has 10
            // knots at the first level and 20 at the second.
            const float a = numberedWinds ? 10 * k : 10, b = numberedWinds ? 10 * k : 20;
            Builder::SetSounding({{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}},
                                 {{0, 180, a}, {1000, 200, b}}, 300, "RAW");
            if (verticalWind != 0) {
                // A profiler's vertical wind at each wind level (k times the given speed at the top).
                Snd.WindWFlag = -1;
                Snd.VVEL.redim(Snd.WindLvl);
                for (long i = 1; i <= Snd.WindLvl; ++i) Snd.VVEL(i) = verticalWind * static_cast<float>(i) * k;
            }
            Snd.StationID = station;
            Snd.WMO_s.clear();  // no station number: the file's identifier stays
            // An empty time: a sounding that carries no date-time.
            Snd.SoundingDTG2 = when.empty() ? std::string() : "DTG: " + when;
            Snd.VELTINFO = station + " test sounding" + (when.empty() ? std::string() : " DTG: " + when);
            Snd.VELTNAME = name;
            // The global Snd serves as the workbench: each round fills it, analyses it and then
            // encodes it. The analysis goes before the encoder, which writes from the same global
            // sounding.
            VeltCalc(0);
            EncodeCSV writer;
            std::string one;
            writer.EncodeCSVheader(one, "", "", "", "");
            writer.EncodeCSVdata(one, "", "");
            text += one + "\r\n";
        }
        // Emptied so that a run must read its soundings from the file and cannot find the last one
        // built still in memory.
        ClearData();
        Snd = {};
        return dir.write("data/" + name, text);
    }

    test::TempDir dir;
    test::LoopbackServer ftp;
    // The order of these members matters. Each scoped object refers to the one declared above it,
    // and members are destroyed in reverse order, so a replacement is withdrawn before the object
    // it points to is gone.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    platform::QtImageFiles images;
    platform::ScopedImageFiles scopedImages{images};
};

// One station out of a large file must give one step, one picture and one upload. The picture is
// checked by the three bytes that open a JPEG, by Qt being able to load it, and by the copy on the
// server having the same bytes.
TEST_F(BatchRunTest, TheLastSoundingOfAStationIsSavedAsOneJpegAndUploaded) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    ASSERT_TRUE(ftp.StartFtp(dir.file("ftp"), kFtpUser, kFtpPass));
    // The logon is stored under the kind of the upload: BTimage for pictures here, BTdata for
    // encoded files in the next test.
    FtpLogon("BTimage");
    OpenWindow();
    Sys.DownloadDisplay_s = "Sounding";
    Sys.DownloadDisplayOption_s = "File";
    Sys.DownloadFileType_s = "JPG";
    Sys.MultipleSoundingsOption_s = "Last";
    // Turns on the choice by station, so "Last" means the last sounding of 74004 and not the last
    // one of the file.
    Sys.WMOnumOption = -1;
    Sys.DownloadWMO = 74004;
    Sys.FTPSavedImage = -1;
    RunNow(gts);

    EXPECT_EQ(Snd.VELTINFO.rfind("74004", 0), 0u) << Snd.VELTINFO << " / " << Words.StoredError;
    EXPECT_EQ(Batch.SoundingsStepped, 1);
    const std::vector<std::string> jpgs = FilesIn(dir.file("pix"), ".JPG");
    ASSERT_EQ(jpgs.size(), 1u);
    const std::string image = test::ReadAll(dir.file("pix/" + jpgs[0]));
    ASSERT_GT(image.size(), 3u);
    EXPECT_EQ(image.substr(0, 3), std::string("\xFF\xD8\xFF"));
    EXPECT_FALSE(QImage(QString::fromStdString(dir.file("pix/" + jpgs[0]))).isNull());
    EXPECT_EQ(Received(1), jpgs[0] + "\n");
    EXPECT_EQ(test::ReadAll(dir.file("ftp/" + jpgs[0])), image);
    // A one-time run from the window: the program goes on, nothing says "Batch Completed".
    EXPECT_EQ(Batch.CompletionShown, 0);
    EXPECT_EQ(Modes.TimerActive, 0);
    EXPECT_EQ(Modes.TimerMode, 0);
    EXPECT_TRUE(platform::Forms::IsLoaded("Sounding"));

    // A station the file does not hold: its first sounding.
    const std::string firstListed = vb::Left(vb::LTrim(Index.SoundingList(1)), 5);
    Sys.DownloadWMO = 1;
    Sys.FTPSavedImage = 0;
    RunNow(gts);
    // Batch is not cleared between the two runs, so a 1 here also shows that a run starts its own
    // count. Within one run the files add up, as in the 2 + 5 of EscStopsOnlyTheFileItCameIn.
    EXPECT_EQ(Batch.SoundingsStepped, 1);
    EXPECT_EQ(Index.SoundingNum, 1);
    EXPECT_EQ(Snd.VELTINFO.rfind(firstListed, 0), 0u) << Snd.VELTINFO;
    EXPECT_TRUE(prompts.asked().empty());
}

// Pictures are made one for each sounding while the CSV output is collected in one file, so both
// counts must equal the soundings stepped less those skipped. The upload has to wait for the last
// sounding, because the collected file is complete only then; its bytes are compared with the
// local file.
TEST_F(BatchRunTest, AllSoundingsGiveOneImageEachAndOneConsolidatedCsvFile) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    ASSERT_TRUE(ftp.StartFtp(dir.file("ftp"), kFtpUser, kFtpPass));
    FtpLogon("BTdata");
    OpenWindow();
    Sys.DownloadDisplay_s = "Sounding";
    Sys.DownloadDisplayOption_s = "File";
    Sys.DownloadFileType_s = "JPG";
    // Numbered names: two bulletins of one station would share an automatic name.
    Sys.BatchMode_s = "Manual";
    Sys.BatchName_s = "gts_";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.DownloadEncodeCSV_TF = -1;
    Sys.SeparateFiles = 0;
    Sys.FTPSavedFiles = -1;
    RunNow(gts);

    ASSERT_GT(Index.NumVelts, 20);
    EXPECT_EQ(Batch.SoundingsStepped, Index.NumVelts);
    // A sounding of the bulletins that does not decode has no outputs; every other one has.
    const long processed = Batch.SoundingsStepped - Batch.SoundingsSkipped;
    EXPECT_GT(processed, 20);
    EXPECT_EQ(static_cast<long>(FilesIn(dir.file("pix"), ".JPG").size()), processed);
    // One CSV file, named as the first sounding's, holding every processed sounding in order.
    const std::vector<std::string> csv = FilesIn(dir.file("csv"));
    ASSERT_EQ(csv.size(), 1u);
    const std::string text = test::ReadAll(dir.file("csv/" + csv[0]));
    EXPECT_EQ(Count(text, "VELT/CSV,"), processed);
    // Walks the tags of the CSV file and the listing side by side. For each tag, listed moves on
    // to the next entry whose first five characters, the station, occur in the tag's line, which
    // passes over entries that gave no output. It does not move back, so a block out of order
    // drives it beyond NumVelts and fails the check.
    long listed = 0;
    for (std::size_t tag = text.find("VELT/CSV,"); tag != std::string::npos; tag = text.find("VELT/CSV,", tag + 1)) {
        const std::string tagLine = text.substr(tag, text.find('\r', tag) - tag);
        const long before = listed;
        // The step sits in the condition, so the body stays empty. The bound is tested before
        // SoundingList is read, which keeps the index within the listing.
        while (++listed <= Index.NumVelts && tagLine.find(vb::Left(vb::LTrim(Index.SoundingList(listed)), 5)) == std::string::npos) {
        }
        EXPECT_LE(listed, Index.NumVelts) << "out of order after sounding " << before << ": " << tagLine;
    }
    EXPECT_TRUE(FilesIn(dir.file("alt")).empty());
    // The finished file is the one upload.
    EXPECT_EQ(Received(1), csv[0] + "\n");
    EXPECT_EQ(test::ReadAll(dir.file("ftp/" + csv[0])), text);
    EXPECT_TRUE(prompts.asked().empty());
}

// Two encoders with opposite habits run over the same soundings: the coded output makes a file for
// each one, beginning with TTAA, and the GSD output adds a block for each to a single file. Files
// and blocks must therefore come to the same number.
TEST_F(BatchRunTest, AllTheBulletinsGiveOneTempFileEachAndOneGsdFileOfAsManyBlocks) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenWindow();
    Sys.DownloadDisplay_s = "None";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.DownloadEncodeWMO_TF = -1;
    Sys.DownloadEncodeGSD_TF = -1;
    RunNow(gts);

    ASSERT_GT(Index.NumVelts, 20);
    EXPECT_EQ(Batch.SoundingsStepped, Index.NumVelts);
    const long processed = Batch.SoundingsStepped - Batch.SoundingsSkipped;
    EXPECT_GT(processed, 20);
    const std::vector<std::string> temps = FilesIn(dir.file("wmo"));
    EXPECT_EQ(static_cast<long>(temps.size()), processed);
    for (const std::string& t : temps) EXPECT_EQ(test::ReadAll(dir.file("wmo/" + t)).rfind("TTAA", 0), 0u) << t;
    const std::vector<std::string> gsd = FilesIn(dir.file("gsd"));
    ASSERT_EQ(gsd.size(), 1u);
    EXPECT_EQ(Count(test::ReadAll(dir.file("gsd/" + gsd[0])), kGsdBlockStart), processed);
    EXPECT_TRUE(FilesIn(dir.file("alt")).empty());
    EXPECT_TRUE(prompts.asked().empty());
}

// A GSD file named as the run names its GSD output ("VELT_GSD_" with its date and time) in the
// folder the outputs go to: the run reads it and writes both outputs, the GSD file under the next
// number, and the input keeps its own bytes.
TEST_F(BatchRunTest, AnInputNamedAsItsOutputIsReadNotReplaced) {
    VELT_REQUIRE_SAMPLE(gsd, "gsd/NKX_obs_2023063012.txt");
    const std::string original = test::ReadAll(gsd);
    const std::string input = dir.write("gsd/VELT_GSD_20230630_1200.TXT", original);
    OpenWindow();
    Sys.DownloadDisplay_s = "None";
    Sys.DownloadEncodeCSV_TF = -1;
    Sys.DownloadEncodeGSD_TF = -1;
    // Sends both outputs into the folder that holds the input. The plain GSD name is taken there,
    // so that output gets _0002, while the CSV name is free and needs no number.
    Sys.CSVEncodeFolder = Sys.GSDEncodeFolder;
    RunNow(input);

    // The comparison is made inside EXPECT_TRUE so that a mismatch prints the short message and
    // not two whole files.
    EXPECT_TRUE(test::ReadAll(input) == original) << "the input was rewritten";
    // FilesIn sorts by character code, and a dot comes before an underscore, so the input precedes
    // its numbered sibling.
    EXPECT_EQ(FilesIn(dir.file("gsd")), (std::vector<std::string>{"VELT_GSD_20230630_1200.TXT",
                                                                 "VELT_GSD_20230630_1200_0002.TXT",
                                                                 "VELT_NKX_20230630_1200.CSV"}));
    EXPECT_EQ(test::ReadAll(dir.file("gsd/VELT_GSD_20230630_1200_0002.TXT")).rfind("RAOB sounding valid at:", 0), 0u);
    // The list of written files must carry the name really used, with its number, and not the name
    // the mask first gave.
    EXPECT_NE(std::find(RunOutputs.Written.begin(), RunOutputs.Written.end(),
                        dir.file("gsd/VELT_GSD_20230630_1200_0002.TXT")),
              RunOutputs.Written.end());
    EXPECT_EQ(RunOutputs.NotWritten, std::vector<std::string>{});
    EXPECT_TRUE(FilesIn(dir.file("alt")).empty());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(BatchRunTest, EscFinishesTheConsolidatedFilesOfTheSoundingsDone) {
    OpenWindow();
    const std::string file = CsvSoundings("five.csv", {{"KAAA", "2018-12-01 00:00:00"},
                                                       {"KAAA", "2018-12-01 03:00:00"},
                                                       {"KAAA", "2018-12-01 06:00:00"},
                                                       {"KAAA", "2018-12-01 09:00:00"},
                                                       {"KAAA", "2018-12-01 12:00:00"}});
    Sys.DownloadDisplay_s = "None";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.DownloadEncodeCSV_TF = -1;
    Sys.SeparateFiles = 0;
    Sys.DownloadEncodeGSD_TF = -1;
    // Esc pressed while the third sounding is due.
    long turns = 0;
    const auto loop = BatchWindows.DoEvents;
    // The kept event turn runs first and the escape is set after it, so the turn cannot wipe it.
    // The run takes a turn before each sounding: turns 1 and 2 let two soundings through, and the
    // third stops the run before the third sounding is stepped.
    BatchWindows.DoEvents = [&] {
        loop();
        if (++turns == 3) Words.MSG = "escape";
    };
    RunNow(file);
    EXPECT_EQ(Batch.SoundingsStepped, 2);
    const std::vector<std::string> csv = FilesIn(dir.file("csv"));
    ASSERT_EQ(csv.size(), 1u);
    EXPECT_EQ(Count(test::ReadAll(dir.file("csv/" + csv[0])), "VELT/CSV,"), 2);
    const std::vector<std::string> gsd = FilesIn(dir.file("gsd"));
    ASSERT_EQ(gsd.size(), 1u);
    EXPECT_EQ(Count(test::ReadAll(dir.file("gsd/" + gsd[0])), kGsdBlockStart), 2);
    // Nothing is left half-made in the all-users work folder.
    EXPECT_TRUE(FilesIn(dir.file("alt")).empty());
    EXPECT_TRUE(prompts.asked().empty());
}

// Finishing a collected file must not hang on the last sounding being encoded: here the last one
// fails, and the file still has to leave the work folder with the two good soundings in it.
TEST_F(BatchRunTest, AConsolidatedFileReachesItsFolderWhenTheLastSoundingHasNoOutputs) {
    OpenWindow();
    const std::string file = CsvSoundings("bad_last.csv", {{"KAAA", "2018-12-01 00:00:00"},
                                                            {"KBBB", "2018-12-01 03:00:00"},
                                                            {"KCCC", "2018-12-01 06:00:00"}});
    // The last sounding keeps one level of data: it cannot be analysed.
    std::string text = test::ReadAll(file);
    std::size_t third = text.find("VELT/CSV,");
    // Starts from the first tag and moves on twice, each time searching one character past the
    // last hit, which ends at the tag of the third sounding.
    for (int i = 0; i < 2; ++i) third = text.find("VELT/CSV,", third + 1);
    const std::size_t columns = text.find("VELT/DATA", third);
    const std::size_t firstLevel = text.find('\r', text.find('\n', columns) + 1);
    // Keeps the text up to the end of the second line after the VELT/DATA line and drops the rest.
    // The cut takes the line's carriage return with it, so the line feed is added again to close
    // the line.
    text = text.substr(0, text.find('\r', firstLevel + 1) + 1) + "\n";
    dir.write("data/bad_last.csv", text);
    Sys.DownloadDisplay_s = "None";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.DownloadEncodeCSV_TF = -1;
    Sys.SeparateFiles = 0;
    RunNow(file);
    // The failing sounding counts as stepped as well, so the step count is 3 while the file holds
    // 2 blocks.
    EXPECT_EQ(Batch.SoundingsStepped, 3);
    const std::vector<std::string> csv = FilesIn(dir.file("csv"));
    ASSERT_EQ(csv.size(), 1u);
    EXPECT_EQ(Count(test::ReadAll(dir.file("csv/" + csv[0])), "VELT/CSV,"), 2);
    EXPECT_TRUE(FilesIn(dir.file("alt")).empty());
    EXPECT_TRUE(prompts.asked().empty());
}

// A display whose drawing of the sounding fails (a run-time error in a layer, reported quietly
// by the trap around it) is no picture of it: the sounding makes none of its outputs, and the
// run names it with the error.
TEST_F(BatchRunTest, ASoundingWhoseDrawingFailsMakesNoOutputs) {
    OpenWindow();
    const std::string file = CsvSoundings("one.csv", {{"KAAA", "2018-12-01 00:00:00"}});
    // The analyses box is drawn inside the box's own procedure, the wall tool by the build itself.
    // Each fails once the window has shown the opened sounding as it stands (the events of the
    // sounding's first turn are over): where the display the run saves draws it.
    std::function<void(const std::string&)>& box = DiagramLayers.ThermoData;
    std::function<void()>& wall = DiagramLayers.WallToolCalc;
    // box and wall are references to the hooks themselves, so assigning to them installs a failing
    // layer; these copies hold the real layers for putting back.
    const auto keptBox = box;
    const auto keptWall = wall;
    const auto keptEvents = BatchWindows.DoEvents;
    bool shown = false;
    BatchWindows.DoEvents = [&] {
        keptEvents();
        shown = true;
    };
    // The two cases differ in where the error is raised: inside a procedure with its own trap, and
    // in the build of the diagram. Either way the run has to learn that the picture is incomplete.
    const struct {
        const char* how;
        std::function<void()> install;
    } cases[] = {
        {"analyses box", [&] { box = [&](const std::string&) { if (shown) vb::Raise(6); }; }},
        {"build", [&] { wall = [&] { if (shown) vb::Raise(6); }; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Pictures, output lists, counts and the stored error are cleared for each case, so that a
        // pass cannot rest on what the case before left behind.
        for (const std::string& f : FilesIn(dir.file("pix"))) fs::remove(dir.file("pix/" + f));
        RunOutputs = {};
        Batch = {};
        Words.StoredError.clear();
        shown = false;
        c.install();
        Sys.DownloadDisplay_s = "Sounding";
        Sys.DownloadDisplayOption_s = "File";
        Sys.DownloadFileType_s = "JPG";
        RunNow(file);
        // The real layers go back before the checks, because an ASSERT that fails leaves the test
        // function at once.
        box = keptBox;
        wall = keptWall;
        shown = false;
        EXPECT_TRUE(FilesIn(dir.file("pix")).empty());
        EXPECT_TRUE(RunOutputs.Written.empty());
        EXPECT_EQ(Batch.SoundingsSkipped, 1);
        ASSERT_EQ(RunOutputs.NotWritten.size(), 1u);
        const std::string& why = RunOutputs.NotWritten[0];
        EXPECT_EQ(why.rfind("No outputs were made of one.csv: Unexpected error from ", 0), 0u) << why;
        // The text " error = 6" is ten characters long. What stands between the start and this end
        // differs with the layer that failed, so it is not compared.
        EXPECT_EQ(why.substr(why.size() - 10), " error = 6") << why;
        EXPECT_TRUE(prompts.asked().empty());
    }
    BatchWindows.DoEvents = keptEvents;
}

// A display that could not place the sounding on its diagram drops it as it draws (the main
// diagram's scale measured on levels it cannot measure): its picture would be the empty diagram,
// so none is made, and the run names the sounding with why.
TEST_F(BatchRunTest, ASoundingItsDisplayDroppedMakesNoPicture) {
    OpenWindow();
    const std::string file = CsvSoundings("one.csv", {{"KAAA", "2018-12-01 00:00:00"}});
    std::function<void()>& wall = DiagramLayers.WallToolCalc;
    const auto keptWall = wall;
    // What the diagram does with a sounding it cannot measure: it is no longer there. The open
    // draws the sounding as it stands; the display the run saves draws it once the run steps to it.
    wall = [&] {
        keptWall();
        // An emptied VELTNAME is what marks the sounding as gone. The step count is still 0 while
        // the file is being opened, so that first drawing keeps the sounding and the later one,
        // made for the picture, loses it.
        if (Batch.SoundingsStepped > 0) Snd.VELTNAME.clear();
    };
    RunOutputs = {};
    Batch = {};
    Words.StoredError.clear();
    Sys.DownloadDisplay_s = "Sounding";
    Sys.DownloadDisplayOption_s = "File";
    Sys.DownloadFileType_s = "JPG";
    RunNow(file);
    wall = keptWall;
    EXPECT_TRUE(FilesIn(dir.file("pix")).empty());
    EXPECT_TRUE(RunOutputs.Written.empty());
    EXPECT_EQ(Batch.SoundingsSkipped, 1);
    ASSERT_EQ(RunOutputs.NotWritten.size(), 1u);
    // Nothing was raised here, so the reason names the levels and no error number; the two kinds
    // of failed drawing stay distinguishable in the run's report.
    EXPECT_EQ(RunOutputs.NotWritten[0], "No outputs were made of one.csv: its diagram could not be drawn from its levels");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(BatchRunTest, RepeatedDtgsStopSeparateCsvFilesWithoutABoxInARunNobodyWatches) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenWindow();
    // The same run is started from three origins. A timer run has TimerTickRun at -1, a
    // command-line run has text in Start.CommandLine, and a window run has neither. Somebody
    // watches the last one only, so a single OK is queued for it and the other two must end
    // without a question.
    struct Case {
        const char* origin;
        bool watched;
    } cases[] = {{"timer", false}, {"command line", false}, {"window", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        for (const std::string& f : FilesIn(dir.file("csv"))) fs::remove(dir.file("csv/" + f));
        Words = {};
        Batch = {};
        prompts.clear();
        Sys.DownloadDisplay_s = "None";
        Sys.MultipleSoundingsOption_s = "All";
        Sys.DownloadEncodeCSV_TF = -1;
        Sys.SeparateFiles = -1;
        Sys.DownloadLocation_s = "PC";
        Batch.DownloadFilename_s = gts;
        if (c.watched) prompts.answer(platform::answer::OK);
        // The date-time of each sounding stepped through: the loop's event turn comes before the
        // next sounding is loaded.
        std::vector<std::string> dtgs;
        const auto loop = BatchWindows.DoEvents;
        // Each turn notes the date of the sounding still in memory, the one just finished. The
        // condition leaves out turns before the first sounding. The last sounding has no turn
        // after it, so its date is added once the run is over, which makes one entry for each
        // sounding stepped.
        BatchWindows.DoEvents = [&] {
            loop();
            if (Modes.BatchActive && Batch.SoundingsStepped > 0) dtgs.push_back(SoundingDateText());
        };
        // The run is entered through DownloadTimerData and not through StartUpCode, so the test
        // sets the timer, the download mode and the marks of the origin itself, and takes the mode
        // and the line back afterwards.
        SetDownloadTimerActive(true);
        Modes.DownloadMode = -1;
        if (std::string(c.origin) == "timer") {
            Sys.StartMode_s = "Timer";
            Batch.TimerTickRun = -1;
        } else {
            Sys.StartMode_s = "Now";
            if (std::string(c.origin) == "command line") Start.CommandLine = gts;
        }
        DownloadTimerData();
        Modes.DownloadMode = 0;
        Start.CommandLine.clear();

        BatchWindows.DoEvents = loop;
        dtgs.push_back(SoundingDateText());

        // A stop on repeated dates shows in three ways: the data file name becomes "error", no
        // completion is announced, and fewer soundings are stepped than the file lists.
        EXPECT_EQ(Paths.DataFileName, "error");
        EXPECT_EQ(Batch.CompletionShown, 0);
        EXPECT_LT(Batch.SoundingsStepped, Index.NumVelts);
        // It stopped at the first two soundings in a row with one date-time, after the second's file.
        ASSERT_EQ(static_cast<long>(dtgs.size()), Batch.SoundingsStepped);
        ASSERT_GE(dtgs.size(), 2u);
        EXPECT_FALSE(dtgs.back().empty());
        // The last two dates must be equal and all earlier neighbours different, so the stop came
        // at the first repeat. For the dates A, B, C, C the loop compares B with A and C with B;
        // its bound of i + 1 leaves out the final pair, which is the repeat itself.
        EXPECT_EQ(dtgs[dtgs.size() - 1], dtgs[dtgs.size() - 2]);
        for (std::size_t i = 1; i + 1 < dtgs.size(); ++i) EXPECT_NE(dtgs[i], dtgs[i - 1]) << i;
        EXPECT_FALSE(FilesIn(dir.file("csv")).empty());
        if (c.watched) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, kDuplicateDtgTitle);
        } else {
            EXPECT_TRUE(prompts.asked().empty());
            EXPECT_EQ(Words.StoredError.rfind(std::string(kDuplicateDtgTitle) + ": This file: ", 0), 0u)
                << Words.StoredError;
            EXPECT_NE(Words.StoredError.find("contains at least 2 profiles with the follow DTG..."), std::string::npos);
            EXPECT_EQ(Words.ErrorFlag, -1);
        }
    }
}

// Three empty dates are equal as texts, so a bare comparison would stop the run at the second
// sounding. An empty date has to count as unknown and not as a repeat.
TEST_F(BatchRunTest, SoundingsWithoutADateTimeAreNoRepeatsOfEachOther) {
    OpenWindow();
    const std::string file = CsvSoundings("undated.csv", {{"KAAA", ""}, {"KBBB", ""}, {"KCCC", ""}});
    Sys.DownloadDisplay_s = "None";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.DownloadEncodeCSV_TF = -1;
    Sys.SeparateFiles = -1;
    // The mask uses the station alone, so the three names differ although no sounding has a date
    // to put into them.
    Sys.CSVFileMask_s = "VELT_@ICAO.CSV";
    RunNow(file);
    EXPECT_EQ(Batch.SoundingsStepped, 3);
    EXPECT_EQ(FilesIn(dir.file("csv")), (std::vector<std::string>{"VELT_KAAA.CSV", "VELT_KBBB.CSV", "VELT_KCCC.CSV"}));
    EXPECT_NE(Paths.DataFileName, "error");
    EXPECT_TRUE(Words.StoredError.empty()) << Words.StoredError;
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(BatchRunTest, CodedSoundingsOfOneStationGiveFilesNamedByTheirOwnDayAndHour) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    // Station 74004's parts A and B of 05/22Z from the real bulletins, and the same message
    // dated 06/00Z.
    std::string message;
    bool in = false;
    int ends = 0;
    // Copies from the TTBB line of 74004 through the second line that ends in "=", the sign that
    // closes a coded message, so two messages are taken. The test for an empty line has to come
    // before back(), which needs at least one character.
    for (const std::string& line : SplitLines(test::ReadAll(gts))) {
        if (!in && line.rfind("TTBB 55228 74004", 0) == 0) in = true;
        if (!in) continue;
        message += line + "\r\n";
        if (!line.empty() && line.back() == '=' && ++ends == 2) break;
    }
    ASSERT_EQ(ends, 2);
    std::string later = message;
    // In the group 55221 the first two digits are the day plus 50, the mark for winds in knots,
    // and the next two are the hour: 55 - 50 = 5 and 22, so 05/22Z. With 56 and 00 the copy reads
    // 06/00Z. The station is part of the search text so that no other group is changed, and a
    // group that is absent would make replace throw.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"55228 74004", "56008 74004"},
                                   {"55221 74004", "56001 74004"}})
        later.replace(later.find(from), from.size(), to);
    const std::string file = dir.write("data/two74004.txt", message + later);
    OpenWindow();
    struct Case {
        const char *wmoMask, *csvMask;
        std::vector<std::string> wmo, csv;
    };
    // The clock would give both soundings one name; the masks without a time are numbered.
    const std::string ym = vb::FormatDate(vb::Now(), "yyyymm");
    // A coded message carries a day and an hour but no month or year, so these come from the clock
    // in the expected names. In the first row the two soundings differ by their own times, 05_2200
    // and 06_0000. In the second row the names would collide, and the later file of each kind gets
    // _0002.
    const Case cases[] = {
        {"WMO_@ICAO_@Y@M@D_@H@N.TXT", "VELT_@ICAO_@D@H.CSV",
         {"WMO_1Y7_" + ym + "05_2200.TXT", "WMO_1Y7_" + ym + "06_0000.TXT"}, {"VELT_1Y7_0522.CSV", "VELT_1Y7_0600.CSV"}},
        {"WMO_@ICAO.TXT", "VELT_@ICAO.CSV", {"WMO_1Y7.TXT", "WMO_1Y7_0002.TXT"}, {"VELT_1Y7.CSV", "VELT_1Y7_0002.CSV"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wmoMask);
        for (const char* folder : {"wmo", "csv"})
            for (const std::string& f : FilesIn(dir.file(folder))) fs::remove(dir.file(std::string(folder) + "/" + f));
        Sys.DownloadDisplay_s = "None";
        Sys.MultipleSoundingsOption_s = "All";
        Sys.DownloadEncodeWMO_TF = -1;
        Sys.DownloadEncodeCSV_TF = -1;
        Sys.SeparateFiles = -1;
        Sys.WMOFileMask_s = c.wmoMask;
        Sys.CSVFileMask_s = c.csvMask;
        RunNow(file);
        ASSERT_EQ(Index.NumVelts, 2);
        EXPECT_EQ(Batch.SoundingsStepped, 2);
        EXPECT_NE(Paths.DataFileName, "error");
        ASSERT_EQ(FilesIn(dir.file("wmo")), c.wmo);
        // Four letters, two blanks and five digits make the 11 characters compared. They tie each
        // file name to the message inside it, which the list of names alone would not show.
        EXPECT_EQ(test::ReadAll(dir.file("wmo/" + c.wmo[0])).substr(0, 11), "TTAA  55221");
        EXPECT_EQ(test::ReadAll(dir.file("wmo/" + c.wmo[1])).substr(0, 11), "TTAA  56001");
        EXPECT_EQ(FilesIn(dir.file("csv")), c.csv);
        EXPECT_TRUE(prompts.asked().empty());
    }
}

TEST_F(BatchRunTest, TheListingFilterOrdersTheCodedListingByRegionOrBlock) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenWindow();
    Sys.DownloadDisplay_s = "None";
    Sys.MultipleSoundingsOption_s = "First";
    // Reads the listing back from the index file the run wrote. Seven header entries come first,
    // the third of them the number of listing lines that follow.
    auto indexLines = [&] {
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + "DATM.LST");
        std::vector<std::string> header;
        for (int k = 0; k < 7; ++k) header.push_back(in.readString());
        std::vector<std::string> lines;
        for (long i = 0; i < std::stol(header[2]); ++i) lines.push_back(in.readString());
        return lines;
    };
    RunNow(gts);
    const std::vector<std::string> whole = indexLines();
    ASSERT_GT(whole.size(), 20u);
    // The block is the first two digits of the station number, 74 for 74004.
    auto block = [](const std::string& line) { return line.substr(0, 2); };
    // The expected order: the lines of each group in file order, the groups in turn.
    auto grouped = [&](const std::vector<std::vector<std::string>>& groups) {
        std::vector<std::string> lines;
        for (const auto& g : groups)
            for (const std::string& line : whole)
                if (std::find(g.begin(), g.end(), block(line)) != g.end()) lines.push_back(line);
        return lines;
    };
    struct Case {
        std::string by, include;
        std::vector<std::string> blocks;
        std::vector<std::string> kept;
    };
    // In the second case 74 comes before 72 because the filter names it first: the order of the
    // groups follows the filter and not the file. Excluding leaves one group, which keeps the
    // order of the file.
    const std::vector<Case> cases = {
        // Asia, then North and South America, then the South-West Pacific.
        {"Regions", "Include", {}, grouped({{"42", "43"}, {"70", "71", "72", "73", "74"}, {"91"}})},
        {"Blocks", "Include", {"74", "72"}, grouped({{"74"}, {"72"}})},
        {"Blocks", "Exclude", {"42", "43"}, grouped({{"70", "71", "72", "73", "74", "91"}})},
    };
    ASSERT_EQ(cases[0].kept.size(), whole.size());  // every line is of those blocks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by + " " + c.include);
        Sys.FilterListingOn = -1;
        Sys.FilterGroupMode_s = c.by;
        Sys.FilterInclude_s = c.include;
        // All 16 entries are written, the unused ones as empty texts, so that no block of the case
        // before remains in the filter.
        for (long b = 0; b <= 15; ++b) Sys.FilterBlock(b) = b < static_cast<long>(c.blocks.size()) ? c.blocks[b] : "";
        RunNow(gts);
        // The file on disk and the listing in memory are checked separately, because the filter
        // must give both the same order.
        EXPECT_EQ(indexLines(), c.kept);
        ASSERT_EQ(Index.NumVelts, static_cast<long>(c.kept.size()));
        EXPECT_EQ(Index.SoundingList(1), c.kept.front());
        EXPECT_EQ(Index.SoundingList(Index.NumVelts), c.kept.back());
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(BatchRunTest, AlertMailFollowsTheAlertPolicy) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    test::LoopbackServer sink;
    fs::create_directories(dir.file("sink"));
    ASSERT_TRUE(sink.StartSmtpSink(dir.file("sink")));
    // Builds a rule in fixed columns: the name is padded to 52 characters, the threshold fills the
    // columns up to 67, and the rest is padded to 90. Changing one width shifts what follows it.
    auto rule = [](const std::string& threshold) {
        std::string s = "Max Wind   - Maximum wind speed";
        s.resize(52, ' ');
        s += threshold;
        s.resize(67, ' ');
        s += "       Any";
        s.resize(90, ' ');
        return s;
    };
    // With "Any" one rule that is met is enough for a mail. With "All" the second rule asks for
    // 900 knots, which the sounding does not reach, so the first rule being met must not send one.
    struct Case {
        const char* policy;
        std::vector<std::string> rules;
        bool mailed;
    } cases[] = {
        {"Any", {rule(">= 15 kts")}, true},
        {"All", {rule(">= 15 kts"), rule(">= 900 kts")}, false},
    };
    OpenWindow();
    long mails = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy);
        Eml = {};
        Eml.Server = "127.0.0.1";
        Eml.Port = static_cast<float>(sink.port());
        Eml.From = "velt@example.com";
        Eml.To = "forecaster@example.com";
        SaveEmails();
        Pgm.AlertCount = static_cast<int16_t>(c.rules.size());
        Pgm.AlertRules.redim(Pgm.AlertCount);
        for (long i = 1; i <= Pgm.AlertCount; ++i) Pgm.AlertRules(i) = c.rules[static_cast<std::size_t>(i - 1)];
        Pgm.AlertStations_s = c.policy;
        Pgm.AlertOption1 = -1;
        Sys.EmailOnAlert = -1;
        Sys.DownloadDisplay_s = "None";
        Sys.MultipleSoundingsOption_s = "Last";
        Sys.WMOnumOption = -1;
        Sys.DownloadWMO = 74004;
        RunNow(gts);
        EXPECT_EQ(Batch.SoundingsStepped, 1);
        if (c.mailed) {
            ++mails;
            EXPECT_FALSE(test::ReadStoredMail(dir.file("sink"), static_cast<int>(mails)).raw.empty());
        }
        // mails is the number of messages due so far, and the slot after it must be empty. The
        // first case finds message 1 and an empty slot 2; the second leaves mails at 1 and looks
        // at slot 2 again, where an unwanted mail would be.
        EXPECT_TRUE(test::ReadStoredMail(dir.file("sink"), static_cast<int>(mails) + 1).raw.empty());
    }
    const test::StoredMail m = test::ReadStoredMail(dir.file("sink"), 1);
    ASSERT_FALSE(m.raw.empty());
    EXPECT_NE(m.body().find("Maximum wind speed"), std::string::npos) << m.body();
    EXPECT_TRUE(prompts.asked().empty());
}

// The stored values are chosen to differ from what the line sets: Severe against Sounding, Print
// against File, URL against PC, Timer against Now. A setting that is not put back after the run
// therefore shows.
TEST_F(BatchRunTest, ACommandLineRunPutsTheStoredSettingsBack) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    // The stored settings before the run, and the snapshot the start-up writes of them.
    Sys.DownloadDisplay_s = "Severe";
    Sys.DownloadDisplayOption_s = "Print";
    Sys.DownloadLocation_s = "URL";
    Sys.StartMode_s = "Timer";
    Sys.PrintSource = -1;
    Sys.DownloadEncodeCSV_TF = 0;
    Sys.DownloadDumpFileMode_s = "appendDate";
    Sys.FTPSavedFile1 = -1;
    Sys.Autoload = "kept.raw";
    Pgm.Skiploop = 0;
    // The snapshot has to be written before the line changes the settings, since it records what
    // must be restored.
    ASSERT_TRUE(WriteBatchSnapshot());
    const SystemConfig before = Sys;
    // Removed so that its presence at the end proves that the run wrote the file again.
    fs::remove(Paths.DriveConfigs + "VELT0.SYS");
    Start.CommandLine = gts + ",ENCODE,SOUNDING/F";
    OpenWindow();  // the window's load runs the line

    EXPECT_TRUE(Start.CommandLine.empty());
    // The line did its work: the station's coded file and the diagram image.
    EXPECT_EQ(FilesIn(dir.file("wmo")).size(), 1u);
    EXPECT_EQ(FilesIn(dir.file("pix"), ".JPG").size(), 1u);
    // Every setting of the snapshot is as it was, and so is the system settings file.
    EXPECT_EQ(Sys.DownloadDisplay_s, before.DownloadDisplay_s);
    EXPECT_EQ(Sys.DownloadDisplayOption_s, before.DownloadDisplayOption_s);
    EXPECT_EQ(Sys.DownloadLocation_s, before.DownloadLocation_s);
    EXPECT_EQ(Sys.StartMode_s, before.StartMode_s);
    EXPECT_EQ(Sys.PrintSource, before.PrintSource);
    EXPECT_EQ(Sys.PrintDecoded, before.PrintDecoded);
    EXPECT_EQ(Sys.DownloadEncodeWMO_TF, before.DownloadEncodeWMO_TF);
    EXPECT_EQ(Sys.DownloadEncodeCSV_TF, before.DownloadEncodeCSV_TF);
    EXPECT_EQ(Sys.SeparateFiles, before.SeparateFiles);
    EXPECT_EQ(Sys.DownloadDumpOptionTF, before.DownloadDumpOptionTF);
    EXPECT_EQ(Sys.DownloadDumpFileMode_s, before.DownloadDumpFileMode_s);
    EXPECT_EQ(Sys.EmailOnAlert, before.EmailOnAlert);
    EXPECT_EQ(Sys.FTPSavedImage, before.FTPSavedImage);
    EXPECT_EQ(Sys.FTPSavedFiles, before.FTPSavedFiles);
    EXPECT_EQ(Sys.FTPSavedFile1, before.FTPSavedFile1);
    EXPECT_EQ(Sys.FTPSavedFile2, before.FTPSavedFile2);
    EXPECT_EQ(Sys.DownloadEncodeGSD_TF, before.DownloadEncodeGSD_TF);
    EXPECT_EQ(Sys.Autoload, before.Autoload);
    EXPECT_EQ(Pgm.Skiploop, 0);
    ASSERT_TRUE(fs::exists(Paths.DriveConfigs + "VELT0.SYS"));
    const SystemConfig inMemory = Sys;
    // Emptying the settings first means that the values checked next can have come from the file
    // alone.
    Sys = {};
    GetSystem();
    EXPECT_EQ(Sys.DownloadDisplay_s, "Severe");
    EXPECT_EQ(Sys.DownloadDisplayOption_s, "Print");
    EXPECT_EQ(Sys.StartMode_s, "Timer");
    EXPECT_EQ(Sys.DownloadEncodeWMO_TF, inMemory.DownloadEncodeWMO_TF);
    EXPECT_TRUE(prompts.asked().empty());
}

// Two files of five soundings go through one run, and the escape arrives during the first. It must
// end that file and be used up there; if it stayed in Words.MSG, it would stop the second file as
// well.
TEST_F(BatchRunTest, EscStopsOnlyTheFileItCameIn) {
    OpenWindow();
    const std::vector<std::pair<std::string, std::string>> five = {
        {"KAAA", "2018-12-01 00:00:00"}, {"KAAA", "2018-12-01 03:00:00"}, {"KAAA", "2018-12-01 06:00:00"},
        {"KAAA", "2018-12-01 09:00:00"}, {"KAAA", "2018-12-01 12:00:00"}};
    CsvSoundings("a_first.csv", five);
    CsvSoundings("b_second.csv", five);
    Sys.DownloadLocation_s = "PCpath";
    Sys.DownloadNamePCpath_s = Folder("data");
    // The path, the type "All" and the mask together make the run take both files; "All" in the
    // next setting but one is about the soundings within each.
    Sys.DownloadTypeMode_s = "All";
    Sys.WildCardMask_s = "*.csv";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.DownloadDisplay_s = "Sounding";
    Sys.DownloadDisplayOption_s = "File";
    Sys.BatchMode_s = "Manual";
    Sys.BatchName_s = "esc_";
    // Esc pressed while the third sounding of the first file is due.
    long turns = 0;
    const auto loop = BatchWindows.DoEvents;
    BatchWindows.DoEvents = [&] {
        loop();
        // The condition holds on the third turn and not again, so the second file runs without an
        // escape: 2 soundings from the first file and 5 from the second make the 7 pictures.
        if (++turns == 3) Words.MSG = "escape";
    };
    Sys.StartMode_s = "Now";
    StartUpCode();
    EXPECT_EQ(Batch.SoundingsStepped, 2 + 5);
    EXPECT_EQ(FilesIn(dir.file("pix"), ".JPG").size(), 7u);
    EXPECT_EQ(Snd.VELTNAME, "b_second.csv");
    EXPECT_TRUE(prompts.asked().empty());
}

// Without a display or an encoder there is no work for a single sounding, so the loop is not
// entered although "All" is chosen. The export belongs to the file as a whole and is asked for
// once, not three times.
TEST_F(BatchRunTest, NothingChosenMeansNoSoundingIsSteppedThroughButTheExport) {
    OpenWindow();
    const std::string file = CsvSoundings("three.csv", {{"KAAA", "2018-12-01 00:00:00"},
                                                         {"KBBB", "2018-12-01 00:00:00"},
                                                         {"KCCC", "2018-12-01 00:00:00"}});
    Sys.DownloadDisplay_s = "None";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.DownloadDumpOptionTF = -1;
    RunNow(file);
    EXPECT_EQ(Batch.SoundingsStepped, 0);
    EXPECT_EQ(DumpRequests.count, 1);
    EXPECT_TRUE(FilesIn(dir.file("csv")).empty());
    EXPECT_TRUE(FilesIn(dir.file("pix")).empty());
    EXPECT_TRUE(Net.F_s.empty());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(BatchRunTest, AnAddressWithDateTokensIsDownloadedAndProcessed) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The date tokens of the address stand for the UTC date, so the expected name is built from
    // UTC and not from local time. On 1 December 2018 it would be snd_20181201.csv.
    gmtime_r(&now, &utc);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d", &utc);
    const std::string name = std::string("snd_") + stamp + ".csv";
    fs::create_directories(dir.file("www"));
    const std::string local = CsvSoundings("source.csv", {{"KAAA", "2018-12-01 00:00:00"}});
    fs::copy_file(local, dir.file("www/" + name));
    // Held by pointer so that the server can be stopped in the middle of the test.
    auto http = std::make_unique<test::LoopbackServer>();
    ASSERT_TRUE(http->StartHttpServer(dir.file("www")));
    OpenWindow();
    Sys.DownloadLocation_s = "URL";
    Sys.DownloadNameURL_s = http->base("http") + "/snd_@YYY@M@D.csv";
    Sys.StartMode_s = "Now";
    Sys.DownloadDisplay_s = "None";
    Sys.DownloadEncodeCSV_TF = -1;
    // The downloaded copy takes the expanded name, and that name, not the address with its tokens,
    // is what the sounding reports as its file at the end of the run.
    Sys.SeparateFiles = -1;
    StartUpCode();
    EXPECT_NE(test::ReadAll(dir.file("download/" + name)).find("KAAA test sounding"), std::string::npos);
    EXPECT_EQ(Batch.SoundingsStepped, 1);
    EXPECT_EQ(FilesIn(dir.file("csv")).size(), 1u);
    EXPECT_EQ(Snd.VELTNAME, name);

    // Without the server the download fails and nothing is searched or processed.
    http.reset();
    Batch = {};
    for (const std::string& f : FilesIn(dir.file("csv"))) fs::remove(dir.file("csv/" + f));
    Paths.DataFileName = "untouched";
    StartUpCode();
    // The test leaves the copy fetched by the first run where it is, so a count of 0 also shows
    // that a failed download does not fall back on it.
    EXPECT_EQ(Batch.SoundingsStepped, 0);
    EXPECT_TRUE(FilesIn(dir.file("csv")).empty());
    EXPECT_EQ(Words.MSG, "Error");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(BatchRunTest, MergeInputListsOneRowForWindSoundingsOfOneTime) {
    OpenWindow();
    const std::string file = CsvSoundings("winds.csv", {{"KAAA", "2018-12-01 06:00:00"}, {"KBBB", "2018-12-01 06:00:00"}});
    Sys.CSVFileMask_s = "@Y-@M-@D_@H-@N-@S_@ICAO.CSV";
    Sys.DownloadEncodeCSV_TF = -1;
    Sys.DownloadDisplay_s = "None";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.StartMode_s = "Now";
    // Path 2 is the wind side of the merge, so the soundings end up in WindMergeList. The
    // processor is called directly, with the timer, the download mode, the folder and the queued
    // file name set by hand as the start of a run would leave them.
    MergeInput.MergeUtilityTF = -1;
    MergeInput.MergeInputPath = 2;
    SetDownloadTimerActive(true);
    Modes.DownloadMode = -1;
    Paths.DataFileName = file;
    Paths.DriveD = Folder("data");
    Start.LoadQueue = "winds.csv";
    DownloadTimerProcessor();
    Modes.DownloadMode = 0;
    const MergeInputState::MergeList& list = MergeInput.WindMergeList;
    // Both soundings are dated 06:00, and the later one, KBBB, holds the single row. Its time
    // counts whole days first: from 2000-01-01 to 2018-12-01 are 6909 days, and 6909 x 1440 + 360
    // gives 9949320 minutes.
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.File(1), "2018-12-01_06-00-00_KBBB.CSV");
    // Minutes since 2000-01-01 00:00.
    EXPECT_DOUBLE_EQ(list.Minutes(1), (vb::DateSerial(2018, 12, 1) - vb::DateSerial(2000, 1, 1)) * 1440 + 360);
    EXPECT_EQ(MergeInput.WindLabel, "Initializing 2 Wind Soundings");
    EXPECT_EQ(MergeInput.CSVheaderFrom, "from: winds.csv");
    EXPECT_EQ(Snd.SoundingDTG, "2018-12-01 06:00:00");
    // With couplets both stay.
    MergeInput.MergeCoupletsTF = -1;
    // The queue and the download mode are set again for the second call, since the first has
    // worked through the one and the test has cleared the other.
    Start.LoadQueue = "winds.csv";
    Modes.DownloadMode = -1;
    DownloadTimerProcessor();
    // Two rows, not the earlier row plus two: the second run does not add to the list of the
    // first.
    EXPECT_EQ(MergeInput.WindMergeList.count, 2);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// The two-path merge: path 1's newest file gives the profile and station of its last sounding,
// path 2's newest file the winds of its last; the composite goes through the batch processor.
TEST_F(BatchRunTest, TheCompositeTakesProfileAndWindsFromTheLastSoundingOfEachPath) {
    fs::create_directories(dir.file("data/t"));
    fs::create_directories(dir.file("data/w"));
    const std::string t = CsvSoundings("t.csv", {{"TMP1", "2018-12-01 08:00:00"}, {"TMP2", "2018-12-01 09:00:00"},
                                                 {"TMP3", "2018-12-01 10:00:00"}, {"TMP4", "2018-12-01 11:00:00"},
                                                 {"TMP5", "2018-12-01 12:00:00"}});
    // Numbered winds give the third sounding, WND3, 30 knots, while all soundings of t.csv blow at
    // 10 and 20. A speed of 30 in the composite can therefore come from nowhere but the last
    // sounding of path 2.
    const std::string w = CsvSoundings("w.csv", {{"WND1", "2018-12-01 10:00:00"}, {"WND2", "2018-12-01 11:00:00"},
                                                 {"WND3", "2018-12-01 12:00:00"}}, true);
    fs::rename(t, dir.file("data/t/t.csv"));
    fs::rename(w, dir.file("data/w/w.csv"));
    OpenWindow();
    Sys.StartMode_s = "Now";
    Sys.DownloadLocation_s = "PCpath";
    Sys.DownloadTypeMode_s = "AutoMerge";
    Sys.DownloadDisplay_s = "Sounding";
    Sys.AutoMergePath1_s = Folder("data/t");
    Sys.AutoMergePath2_s = Folder("data/w");
    // The merge has a pattern for each path, apart from the general mask set below.
    TimerForm.SearchPattern1 = TimerForm.SearchPattern2 = "*.csv";
    Sys.AutoMergeEncodeMode_s = "CSV";
    Sys.AutoMergeOption = 0;
    Sys.CSVInsertPaths = -1;
    // These lines and the mask, selection and path below are the user's own, with values the merge
    // cannot work with: "gts*" matches neither file, and "First" would pick TMP1 and WND1. The
    // merge must replace them for its searches and put them back afterwards.
    Sys.CSVInfoLine1_s = "own line 1";
    Sys.CSVInfoLine2_s = "own line 2";
    Sys.WildCardMask_s = "gts*";
    Sys.MultipleSoundingsOption_s = "First";
    Sys.DownloadNamePCpath_s = Folder("data");
    StartUpCode();

    const std::vector<std::string> csv = FilesIn(dir.file("csv"));
    ASSERT_EQ(csv.size(), 1u) << Words.StoredError;
    const std::string text = test::ReadAll(dir.file("csv/" + csv[0]));
    // With CSVInsertPaths on, the two information lines name the source of each half, as file
    // name, slashes and sounding title; that is why the user's own lines must not appear in the
    // file.
    EXPECT_NE(text.find("t.csv // TMP5 test sounding"), std::string::npos) << text;
    EXPECT_NE(text.find("w.csv // WND3 test sounding"), std::string::npos) << text;
    EXPECT_EQ(text.find("own line"), std::string::npos);
    // The composite as the batch processor left it.
    EXPECT_EQ(Snd.StationID, "TMP5");
    ASSERT_GE(Snd.WindLvl, 1);
    // Profile and winds are checked by different marks: the station tells that the profile is from
    // the last sounding of path 1, the speed that the winds are from path 2.
    EXPECT_FLOAT_EQ(Snd.SPD(1), 30);
    EXPECT_EQ(Snd.WindWFlag, 0);
    // Everything the inner searches changed is back.
    EXPECT_EQ(Sys.CSVInfoLine1_s, "own line 1");
    EXPECT_EQ(Sys.CSVInfoLine2_s, "own line 2");
    EXPECT_EQ(Sys.WildCardMask_s, "gts*");
    EXPECT_EQ(Sys.MultipleSoundingsOption_s, "First");
    EXPECT_EQ(Sys.DownloadNamePCpath_s, Folder("data"));
    // Both marks of a merge in progress must be off again, or a later ordinary run would start as
    // part of one.
    EXPECT_EQ(Batch.AutoMergeRunTF, 0);
    EXPECT_EQ(Batch.MergeLoadTF, 0);

    // Path 2 empty: path 1's profile without winds; both empty: nothing written.
    fs::remove(dir.file("data/w/w.csv"));
    // The earlier composite is removed before the next run, so that finding one file means the new
    // run wrote it.
    fs::remove(dir.file("csv/" + csv[0]));
    StartUpCode();
    ASSERT_EQ(FilesIn(dir.file("csv")).size(), 1u);
    EXPECT_EQ(Snd.StationID, "TMP5");
    // t.csv has winds of its own, but the composite takes winds from path 2 alone, so an empty
    // path 2 leaves no wind level.
    EXPECT_EQ(Snd.WindLvl, 0);
    // Path 2 with vertical winds: the composite keeps them and their flag.
    const std::string wv = CsvSoundings("wv.csv", {{"WND1", "2018-12-01 10:00:00"}, {"WND2", "2018-12-01 11:00:00"},
                                                   {"WND3", "2018-12-01 12:00:00"}}, true, 0.5f);
    fs::rename(wv, dir.file("data/w/wv.csv"));
    fs::remove(dir.file("csv/" + FilesIn(dir.file("csv"))[0]));
    StartUpCode();
    ASSERT_EQ(FilesIn(dir.file("csv")).size(), 1u) << Words.StoredError;
    EXPECT_EQ(Snd.StationID, "TMP5");
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.WindWFlag, -1);
    // The third sounding's: 0.5 x level x 3.
    EXPECT_FLOAT_EQ(Snd.VVEL(1), 1.5f);
    EXPECT_FLOAT_EQ(Snd.VVEL(2), 3.0f);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 30);
    fs::remove(dir.file("data/w/wv.csv"));

    // With the profile's file gone as well there is nothing to build a composite from; the run has
    // to end without a file and without a box.
    fs::remove(dir.file("data/t/t.csv"));
    fs::remove(dir.file("csv/" + FilesIn(dir.file("csv"))[0]));
    StartUpCode();
    EXPECT_TRUE(FilesIn(dir.file("csv")).empty());
    EXPECT_TRUE(prompts.asked().empty());
}

// The special downloads: the fixed image set of a three-sounding time series.
TEST_F(BatchRunTest, SpecialDownloadsMakeTheImagePairsOfTheSlotsPresent) {
    EXPECT_EQ(SpecialDateStem("KOUN test DTG: 2018-12-01 12:00:00"), "20181201_1200-");
    // The slots are not measured by the clock: three hourly soundings span two hours and still
    // fill 00hr, 01hr and 03hr. The 6-hour slot stays empty and makes neither a file nor a
    // picture. Three slots with a skewt and a tephi picture each give the six names below, all
    // with the date of the last sounding, 12:00.
    const std::string three = CsvSoundings("series.csv", {{"KOUN", "2018-12-01 10:00:00"}, {"KOUN", "2018-12-01 11:00:00"},
                                                          {"KOUN", "2018-12-01 12:00:00"}});
    OpenWindow();
    Sys.StartMode_s = "Now";
    Sys.DownloadLocation_s = "PC";
    Sys.DownloadNamePC_s = three;
    Sys.SpecialOptions = -1;
    Sys.DownloadFileType_s = "JPG";
    SpecialProcessor();
    EXPECT_EQ(FilesIn(dir.file("pix")),
              (std::vector<std::string>{"skewt_20181201_1200-00hr.JPG", "skewt_20181201_1200-01hr.JPG",
                                        "skewt_20181201_1200-03hr.JPG", "tephi_20181201_1200-00hr.JPG",
                                        "tephi_20181201_1200-01hr.JPG", "tephi_20181201_1200-03hr.JPG"}))
        << Words.StoredError;
    EXPECT_TRUE(fs::exists(dir.file("alt/3hr_prior.txt")));
    EXPECT_FALSE(fs::exists(dir.file("alt/6hr_prior.txt")));
    EXPECT_TRUE(prompts.asked().empty());

    // Eight soundings: the oldest slot holds the file's first sounding.
    std::vector<std::pair<std::string, std::string>> eight;
    // The first sounding alone has the station FRST, so finding that text in a slot's file tells
    // which sounding was put there. The hour stays at one digit, so the leading zero always gives
    // a valid time.
    for (int h = 1; h <= 8; ++h) eight.push_back({h == 1 ? "FRST" : "KOUN", "2018-12-02 0" + std::to_string(h) + ":00:00"});
    Sys.DownloadNamePC_s = CsvSoundings("eight.csv", eight);
    SpecialProcessor();
    EXPECT_NE(test::ReadAll(dir.file("alt/24hr_prior.txt")).find("FRST"), std::string::npos);

    // A missing file in a timer run: stored, nobody asked.
    Batch.TimerTickRun = -1;
    Sys.DownloadNamePC_s = dir.file("data/none.csv");
    // The file name leads nowhere, and with the timer mark set the same problem that could be a
    // box in a watched run has to end up as stored text.
    SpecialProcessor();
    EXPECT_EQ(Words.StoredError, "Data File Problem: " + dir.file("data/none.csv") + " does not exist.");
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace velt
