// Whole merge cycles: two VELT/CSV multi-sounding input files decoded by the batch road into
// work files, merged in time, joined into the multi-sounding file and uploaded to a real FTP
// server on 127.0.0.1 through the transfer window (offscreen). The scripted prompts fail a test
// on any box: inside a cycle nobody answers boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "analysis/tests/AdiabatTablesFixture.h"
#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "automation/batch/BatchState.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/ui/BatchWindowsInstall.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/LoadCsv.h"
#include "merge/MergeCycle.h"
#include "output/encoders/EncodeCSV.h"
#include "merge/MergeState.h"
#include "merge/MergeTime.h"
#include "merge/tests/support/MergeInputFiles.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Runs MergeCycle on input files written into temporary folders and checks the work files, the
// merged singles, the multi-sounding file, the uploads and the way a fatal problem ends the run.
// The fixture resets the program's globals, points Paths and MergeSet at its folders and hands the
// cycle a Host that records what it is told. Inputs must be in place before the cycle starts, and
// for uploads the FTP server must be running before its logon is saved, because the logon contains
// the server's port. The temperature and wind inputs differ in times, elevation and wind
// direction, so a merged value shows which one it came from. The last test checks the name
// matching behind the purge on its own.
const std::string kFtpUser = "muser";
const std::string kFtpPass = "Mrg-ftp-5521";

// Takes the sounding times, the station elevation in metres, the temperature at the lowest level
// and one wind direction, and leaves the file text to the shared builder.
std::string InputFile(const std::vector<std::string>& times, double elev, float t0, int16_t dir) {
    return test::MergeInputFile(times, elev, t0, dir);
}

// A directory iterator promises no order, so the names are sorted before they are compared with a
// fixed list. Capitals sort before small letters, which puts "notes.txt" after the VELT files.
// Subfolders are left out.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Stands in for the merge window. It keeps the last percentage per panel and all status texts, and
// really shows the transfer window, because the upload runs through it. EndProgram only sets a
// flag, so the test process lives on and can check it.
struct Host : MergeHost {
    std::map<int, int> flood;
    std::vector<std::string> statuses;
    bool enabled = true, ended = false;
    int transfers = 0;
    void SetFlood(int panel, int percent) override { flood[panel] = percent; }
    void EnableMergeControls(bool on) override { enabled = on; }
    void StatusText(const std::string& text) override { statuses.push_back(text); }
    void ShowTransferWindow() override {
        ++transfers;
        platform::Forms::Show("FTPing", true);
    }
    void EndProgram() override { ended = true; }
};

class MergeCycleTest : public test::AdiabatTablesFixture {
protected:
    void SetUp() override {
        // Suites run earlier in the same process may have left state in the globals, so they are
        // cleared before anything is set. Called later, this would wipe the paths and settings
        // below.
        Reset();
        for (const char* d : {"program", "user", "temp", "wind", "single", "multi", "ftp"})
            fs::create_directories(dir.file(d));
        Paths.DriveP = dir.file("program") + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.file("user") + "/";
        // The cycle looks for these reference files in the program folder. copy_file throws if one
        // is absent from the build folder, so the test then fails here and not inside the cycle.
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        Modes.MergeMode = -1;
        RegisterBatchWindows();
        // Must follow the assignment of Paths.DriveConfigs, which it receives, and the reset of
        // MergeSet, which would empty the work folders again.
        SetMergeWorkFolders(Paths.DriveConfigs);
        MergeSet.AutoMergePath1_s = dir.file("temp") + "/";
        MergeSet.AutoMergePath2_s = dir.file("wind") + "/";
        MergeSet.SinglePath = dir.file("single") + "/";
        MergeSet.MultiPath = dir.file("multi") + "/";
        // Five minutes between merged soundings: inputs that overlap from 10:00 to 10:20 give
        // 10:00, 10:05, 10:10, 10:15 and 10:20.
        MergeSet.MergeInterval = 5;
        MergeSet.BothOnly = -1;
        MergeSet.TimeInterpolation = -1;
    }
    // Windows are unloaded and waiting Qt events delivered before the globals are cleared, so that
    // no leftover window or event works on emptied state or reaches into the next test.
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Analysis = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Sys = {};
        Batch = {};
        MergeInput = {};
        MergeSet = {};
        MergeRun = {};
        CsvRead = {};
        Net = {};
        // DriveAllUsers is the one path carried over the reset. SetUp does not assign it again, so
        // clearing it would lose the folder for the rest of the test.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    // The wind file runs to 10:24 but the temperature file ends at 10:20, which sets the last
    // merged time. Only 10:00 is in both files, so the other merged times need interpolation in at
    // least one of them.
    void WriteInputs() {
        dir.write("temp/radiometer.csv", InputFile({"10:00", "10:10", "10:20"}, 357, 20, 270));
        dir.write("wind/profiler.csv", InputFile({"10:00", "10:12", "10:24"}, 300, 20, 90));
    }
    // SaveFTP stores what Net holds under the given kind. Net is emptied afterwards, so the cycle
    // has to load the logon itself and cannot succeed on values left in memory.
    void FtpLogon(const std::string& kind) {
        Net.FTPkind = kind;
        Net.FTPhost = "127.0.0.1:" + std::to_string(ftp.port());
        Net.FTPuser = kFtpUser;
        Net.FTPpassword = kFtpPass;
        SaveFTP();
        Net = {};
    }
    // Polls the server's log, since its last entries may come after the cycle has returned. It
    // waits at most 100 * 50 ms, about 5 seconds, rereading the whole log each time, and counts a
    // name only once its line end is written. On a timeout it returns the names found so far, so
    // callers must check the count.
    std::vector<std::string> Received(std::size_t files) {
        std::vector<std::string> lines;
        for (int wait = 0; wait < 100 && lines.size() < files; ++wait) {
            lines.clear();
            const std::string log = test::ReadAll(dir.file("ftp/received.log"));
            for (std::size_t at = 0, nl; (nl = log.find('\n', at)) != std::string::npos; at = nl + 1)
                lines.push_back(log.substr(at, nl - at));
            if (lines.size() < files) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return lines;
    }
    // Sets the file's last write time back by the given hours, so a purge by age can be tested
    // without waiting.
    static void Age(const std::string& path, std::chrono::hours by) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - by);
    }

    test::TempDir dir;
    test::LoopbackServer ftp;
    platform::ScriptedPrompts prompts;
    // Refers to prompts and so must come after it; in reverse destruction the redirection is gone
    // before prompts is.
    platform::ScopedPrompts scoped{prompts};
    Host host;
};

TEST_F(MergeCycleTest, TwoInputFilesGiveFiveSinglesAndTheirMultiSoundingFile) {
    WriteInputs();
    // Old outputs: the purge with age 0 takes what the single mask can have written, nothing else.
    dir.write("single/notes.txt", "the user's own notes\r\n");
    dir.write("single/VELT_20181130_2300.CSV", "an old merge\r\n");
    Age(dir.file("single/notes.txt"), std::chrono::hours(48));
    Age(dir.file("single/VELT_20181130_2300.CSV"), std::chrono::hours(48));
    // With an age of 0 and both files 48 hours old, age cannot save either one. Only the name
    // decides: the old merge fits the single mask and goes, the notes stay.
    MergeSet.PurgeHoursSingle = 0;
    MergeCycle(host);
    ASSERT_EQ(Words.ErrorMSG, "");
    EXPECT_FALSE(host.ended);
    EXPECT_TRUE(prompts.asked().empty());

    EXPECT_EQ(FilesIn(MergeSet.TempWorkFolder),
              (std::vector<std::string>{"2018-12-01 10-00-00.CSV", "2018-12-01 10-10-00.CSV", "2018-12-01 10-20-00.CSV"}));
    const std::vector<std::string> winds = FilesIn(MergeSet.WindWorkFolder);
    // 10:12 is a time of the wind input alone, so this work file shows that the wind soundings
    // were decoded into their own folder.
    EXPECT_EQ(std::count(winds.begin(), winds.end(), "2018-12-01 10-12-00.CSV"), 1);
    EXPECT_EQ(MergeInput.TempMergeList.count, 3);
    EXPECT_EQ(MergeInput.WindMergeList.count, 3);
    EXPECT_EQ(MergeRun.TempElevation, 357);
    EXPECT_EQ(host.flood[3], 100);
    EXPECT_EQ(host.flood[4], 100);

    const std::vector<std::string> expected = {"VELT_20181201_1000.CSV", "VELT_20181201_1005.CSV",
                                               "VELT_20181201_1010.CSV", "VELT_20181201_1015.CSV",
                                               "VELT_20181201_1020.CSV"};
    EXPECT_EQ(FilesIn(MergeSet.SinglePath), (std::vector<std::string>{"VELT_20181201_1000.CSV", "VELT_20181201_1005.CSV",
                                                                      "VELT_20181201_1010.CSV", "VELT_20181201_1015.CSV",
                                                                      "VELT_20181201_1020.CSV", "notes.txt"}));
    ASSERT_EQ(MergeRun.NumMerged, 5);
    std::string joined;
    for (long i = 1; i <= 5; ++i) {
        const std::string& name = MergeRun.MergedNames(i);
        // MergedNames counts from 1 and the expected list from 0, hence i - 1. The loop also joins
        // the singles in merge order for the comparison with the multi-sounding file.
        EXPECT_EQ(name, expected[static_cast<std::size_t>(i - 1)]);
        joined += vb::ReadFileBytes(MergeSet.SinglePath + name);
    }
    // The 10:05 file is taken because neither input has a sounding at that time, so its content
    // must be interpolated.
    const std::string single = vb::ReadFileBytes(MergeSet.SinglePath + expected[1]);
    const std::size_t info1 = single.find("INFO:1");
    ASSERT_NE(info1, std::string::npos);
    // Cuts out the one line from "INFO:1" to its line end, so that a date standing elsewhere in
    // the file cannot satisfy the check.
    const std::string line = single.substr(info1, single.find("\r\n", info1) - info1);
    EXPECT_NE(line.find("VELT:DTG: 2018-12-01 10:05:00"), std::string::npos) << line;
    // Read back: the temperature station's elevation (the wind station lies at 300 m), the
    // temperatures, and the wind input's winds (the temperature input's blow from 270).
    LoadWorkFile(MergeSet.SinglePath, expected[1]);
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    EXPECT_NEAR(Snd.TMP(1), 20, 0.05);
    ASSERT_GE(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.DIR(1), 90);

    ASSERT_FALSE(MergeRun.MultiFile.empty());
    EXPECT_EQ(fs::path(MergeRun.MultiFile).parent_path(), fs::path(dir.file("multi")));
    EXPECT_EQ(vb::Left(fs::path(MergeRun.MultiFile).filename().string(), 6), "VELTS_");
    // The multi-sounding file is the singles byte for byte, in order, followed by one extra line
    // end.
    EXPECT_EQ(vb::ReadFileBytes(MergeRun.MultiFile), joined + "\r\n");
    // The reset left both upload switches at 0, so the transfer window must not have been opened.
    EXPECT_EQ(host.transfers, 0);
}

// A DeTect consensus wind file as the wind input: the input run dates every profile by the
// first profile's averaging minutes (whatever an earlier run left), and each wind row keeps the
// profile's lowest measured wind height.
TEST_F(MergeCycleTest, ProfilerWindInputTakesTheFirstConsensusMinutesAndLowestHeights) {
    // The temperature times start at 10:30 because the first profile's 30 minutes move the wind
    // times: 10:00, 10:12 and 10:24 become 10:30, 10:42 and 10:54. With unmoved times the two
    // inputs would not overlap.
    dir.write("temp/radiometer.csv", InputFile({"10:30", "10:40", "10:50"}, 357, 20, 270));
    std::string wind;
    // The later profiles state 15 minutes but must not use them: the second would then be dated
    // 10:27 and not 10:42.
    const char* minutes[] = {"30", "15", "15"};
    const char* times[] = {"10 00", "10 12", "10 24"};
    for (int p = 0; p < 3; ++p) {
        wind += "KBOU profiler\r\nWINDS rev 4.1\r\n35.20 -97.40 300\r\n18 12 01 " + std::string(times[p]) + " 00\r\n";
        wind += std::string(minutes[p]) + " minute consensus\r\n  HT   SPD   DIR  RAD  SNR\r\n";
        wind += "0.040    5.1  90  0.0   12\r\n0.100    5.1  90  0.0   12\r\n$\r\n";
    }
    dir.write("wind/profiler_CNS", wind);
    // A leftover from an earlier run. Were it used, the first work file would be dated 10:05.
    Load.DeTectMinutes = 5;
    MergeCycle(host);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(FilesIn(MergeSet.WindWorkFolder),
              (std::vector<std::string>{"2018-12-01 10-30-00.CSV", "2018-12-01 10-42-00.CSV", "2018-12-01 10-54-00.CSV"}));
    ASSERT_EQ(MergeInput.WindMergeList.count, 3);
    // The lowest row has 0.040 in the HT column, which arrives in the tag as 40.
    for (long i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(MergeInput.WindSoundingTag(i), 40) << i;
}

// A radiometer's scan file as the temperature input: the merged files name the scan mode of
// its profiles beside the data type.
TEST_F(MergeCycleTest, ARadiometerScanInputNamesItsScanModeInTheMergedFiles) {
    const int levels = 12;
    // Appends one value for each of the 12 levels, so the header row and all data rows have the
    // same number of columns. The function passed in gets the level counted from 1, which is why
    // the heights use c - 1 and run from 0.000 to 1.100.
    auto row = [&](const std::string& head, auto value) {
        std::string r = head;
        for (int c = 1; c <= levels; ++c) r += "," + value(c);
        return r + "\r\n";
    };
    std::string scan = "Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality\r\n"
                       "Record,Date/Time,30,GPS Status Quality\r\n" +
                       row("Record,Date/Time,400,LV2 Processor", [](int c) { return vb::Format((c - 1) * 0.1, "0.000"); });
    int record = 1;
    for (const char* time : {"10:00:00", "10:10:00", "10:20:00"}) {
        const std::string stamp = std::string("12/01/18 ") + time;
        // Each call uses up a record number, so the records run on through all three scans. It
        // must be called once per line and in file order.
        auto head = [&](const std::string& code) { return std::to_string(record++) + "," + stamp + "," + code; };
        // record is 1 only before the first call of head, so the GPS line is written once, at the
        // top of the first scan.
        if (record == 1) scan += head("31,GPS,3952.50,-10515.00,x,x,x,x,1600") + "\r\n";
        scan += head("201,290.0,50.0,1000.0,263.15,0.5") + "\r\n";
        // Falls by 0.8 per level, from 293.15 at the first to 284.35 at the twelfth.
        scan += row(head("401,Zenith"), [](int c) { return vb::Format(293.15 - 0.8 * (c - 1), "0.00"); });
        scan += row(head("402,Zenith"), [](int c) { return vb::Format(8.0 - 0.2 * c, "0.000"); });
        scan += row(head("403,Zenith"), [](int) { return std::string("0.000"); });
        scan += row(head("404,Zenith"), [](int) { return std::string("55.000"); });
        scan += head("301,1.25,0.10,-1,2,0") + "\r\n";
    }
    dir.write("temp/radiometer.csv", scan);
    dir.write("wind/profiler.csv", InputFile({"10:00", "10:12", "10:24"}, 300, 20, 90));
    MergeCycle(host);
    ASSERT_EQ(Words.ErrorMSG, "");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(MergeRun.TempDataForm, "Radiometric");
    EXPECT_EQ(MergeRun.TempDataMode, "Zenith");
    // MergedNames(1) is read next and needs at least one merged sounding, so the test stops here
    // if there is none.
    ASSERT_GE(MergeRun.NumMerged, 1);
    const std::string single = vb::ReadFileBytes(MergeSet.SinglePath + MergeRun.MergedNames(1));
    EXPECT_NE(single.find("Temperature data: Radiometric / Zenith"), std::string::npos) << single.substr(0, 400);
}

TEST_F(MergeCycleTest, TheSinglesAndTheMultiSoundingFileAreUploadedByKind) {
    WriteInputs();
    // The server has to run first, because FtpLogon writes its port into the host text. Both logon
    // kinds are then saved before the cycle starts.
    ASSERT_TRUE(ftp.StartFtp(dir.file("ftp"), kFtpUser, kFtpPass));
    FtpLogon("Merges");
    FtpLogon("Merge");
    MergeSet.FTPSingles = -1;
    MergeSet.FTPMulti = -1;
    MergeCycle(host);
    ASSERT_EQ(Words.ErrorMSG, "");
    // One transfer for each kind and not for each file: the five singles go together and the
    // multi-sounding file follows, which makes the six names expected below.
    EXPECT_EQ(host.transfers, 2);
    const std::vector<std::string> got = Received(6);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got, (std::vector<std::string>{"VELT_20181201_1000.CSV", "VELT_20181201_1005.CSV",
                                             "VELT_20181201_1010.CSV", "VELT_20181201_1015.CSV",
                                             "VELT_20181201_1020.CSV",
                                             fs::path(MergeRun.MultiFile).filename().string()}));
    EXPECT_EQ(vb::ReadFileBytes(dir.file("ftp/" + got[5])), vb::ReadFileBytes(MergeRun.MultiFile));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(MergeCycleTest, FatalInputProblemsEndTheProgramWithoutAWaitingBox) {
    struct Case {
        const char* what;
        std::string temp, wind;  // file names ("" none); the wind file holds `windText`
        bool oneSounding;
        std::string title;
    };
    // Each case breaks one condition. "same.csv" lies in two different folders, so the equal name
    // alone is the problem. In the last case only the temperature file is cut to one sounding; the
    // wind file still has two.
    const std::vector<Case> cases = {
        {"no temperature file", "", "profiler.csv", false, "Input file problem"},
        {"one name for both", "same.csv", "same.csv", false, "Data warning"},
        {"one sounding", "radiometer.csv", "profiler.csv", true, "Insufficient data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* d : {"temp", "wind"})
            for (const auto& e : fs::directory_iterator(dir.file(d))) fs::remove(e.path());
        if (!c.temp.empty())
            dir.write("temp/" + c.temp, InputFile(c.oneSounding ? std::vector<std::string>{"10:00"}
                                                                 : std::vector<std::string>{"10:00", "10:10"},
                                                  357, 20, 270));
        dir.write("wind/" + c.wind, InputFile({"10:00", "10:12"}, 300, 20, 90));
        // A fresh host and empty Words keep the previous case's ending, statuses and stored error
        // from passing for this one's.
        host = Host{};
        Words = {};
        MergeCycle(host);
        EXPECT_TRUE(host.ended);
        // Compares only as many characters as the title has, since the message text follows it.
        // The same title must also open the last status text, because no box may report the
        // problem.
        EXPECT_EQ(vb::Left(Words.StoredError, static_cast<long>(c.title.size())), c.title);
        ASSERT_FALSE(host.statuses.empty());
        EXPECT_EQ(vb::Left(host.statuses.back(), static_cast<long>(c.title.size())), c.title);
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_TRUE(FilesIn(MergeSet.SinglePath).empty());
    }
}

TEST(MergeOutputs, OnlyNamesTheMaskCanProduceArePurged) {
    struct Case {
        std::string name, mask;
        bool match;
    };
    for (const Case& c : {Case{"VELT_20181130_2300.CSV", "VELT_@Y@M@D_@H@N.CSV", true},
                          Case{"velt_20181130_2300.csv", "VELT_@Y@M@D_@H@N.CSV", true},
                          Case{"notes.txt", "VELT_@Y@M@D_@H@N.CSV", false},
                          Case{"VELT_20181130_2300.txt", "VELT_@Y@M@D_@H@N.CSV", false},
                          Case{"2018-12-01 10-00-00.CSV", "@Y-@M-@D @H-@N-@S.CSV", true},
                          Case{"2018-12-01_10-00-00.CSV", "@Y-@M-@D @H-@N-@S.CSV", false},
                          Case{"KOUN_201812011000.TXT", "@ICAO_@Y@M@D@H@N.TXT", true},
                          Case{"201812011000.TXT", "@ICAO_@Y@M@D@H@N.TXT", true},
                          Case{"merged.csv", "MERGED.CSV", true}, Case{"merged2.csv", "MERGED.CSV", false}}) {
        SCOPED_TRACE(c.name + " / " + c.mask);
        EXPECT_EQ(MaskCanProduce(c.name, c.mask), c.match);
    }
}

}  // namespace
}  // namespace velt
