// Whole runs of the real merge utility offscreen: a program folder of its own (the executable,
// the shipped files and the main program's hand-over file), per-user and configuration
// folders named by the environment, and a stand-in main program that records how it was
// started.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <thread>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/tests/AdiabatTablesFixture.h"
#include "core/tests/support/TestSupport.h"
#include "merge/tests/support/MergeInputFiles.h"
#include "platform/ProgramLink.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

struct CorvelRun {
    // Stays -1 for a run that was killed or crashed, so a test expecting 0 fails on both.
    int exitCode = -1;
    std::string out, err;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CorvelProgramTest : public test::AdiabatTablesFixture {
protected:
    void SetUp() override {
        // This process and the programs it starts share one runtime folder: the links meet there.
        keptRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        for (const char* sub : {"prog", "user", "conf", "home", "run", "temp", "wind", "single", "multi"})
            fs::create_directories(path(sub));
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN", "click_menu.wav", "ding.wav"})
            fs::copy_file(std::string(VELT_SOURCE_DIR) + "/share/" + f, prog(f));
        std::error_code ec;
        // A hard link gives the executable a place of its own in the scratch folder without
        // copying it; it cannot cross file systems, so a copy is the fallback.
        fs::create_hard_link(std::string(VELT_BIN_DIR) + "/corvel", prog("corvel"), ec);
        if (ec) fs::copy_file(std::string(VELT_BIN_DIR) + "/corvel", prog("corvel"));
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(path("run")));
    }
    void TearDown() override {
        // The link was made in the scratch runtime folder, so it goes before the old folder is put
        // back.
        mainWindow.reset();
        // qgetenv gives an empty value for a variable that was not set, so the state before is
        // restored by unsetting it.
        if (keptRuntime_.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", keptRuntime_);
    }

    // The result ends with a slash: callers append file names directly, and the settings files
    // store folders in this form.
    std::string path(const std::string& sub) const { return dir.path() + "/" + sub + "/"; }
    std::string prog(const std::string& name = {}) const { return path("prog") + name; }

    void HandOver(const std::string& configs, const std::string& mainFolder) {
        dir.write("prog/CorvelSet.sys", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"" + configs +
                                            "\",\"0\",\"CHM\",\"" + mainFolder + "\"\r\n");
    }
    // Corvel.sys with the scratch folders; `line7` and `line11` as written.
    void MergeSettings(const std::string& line7, const std::string& line11, int interval = 5) {
        std::string text = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n";
        text += "\"" + path("temp") + "\",\"" + path("wind") + "\",\"*.*\",\"*.*\"\r\n";
        text += "\"" + path("single") + "\",\"VELT_@Y@M@D_@H@N.CSV\",99\r\n";
        text += "\"" + path("multi") + "\",\"VELTS_@Y@M@D_@H@N.CSV\",99\r\n";
        text += std::to_string(interval) + ",-1,-1,-1\r\n" + line7 + "\r\n0,0\r\n0,0,0,0,0\r\n\"\",\"*.*\",\"\",\"\",\"\"\r\n";
        if (!line11.empty()) text += line11 + "\r\n";
        dir.write("prog/Corvel.sys", text);
    }
    void Inputs(const std::vector<std::string>& temps, const std::vector<std::string>& winds) {
        // An empty list writes no temperature file; one from an earlier call stays.
        if (!temps.empty()) dir.write("temp/radiometer.csv", test::MergeInputFile(temps, 357, 20, 270));
        dir.write("wind/profiler.csv", test::MergeInputFile(winds, 300, 20, 90));
    }
    // A stand-in main program: it writes each of its arguments on a line of its own.
    void StandInMainProgram() {
        // One argument gives one line, so a folder name with blanks cannot look like two
        // arguments.
        dir.write("prog/velt", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + path("run") +
                                   "velt-arguments.txt\"\n");
        fs::permissions(prog("velt"), fs::perms::owner_all, fs::perm_options::add);
    }

    // A stand-in main window registered as "VELT": it closes when asked, and the program is
    // gone once its answer is sent.
    void OpenMainWindow() {
        mainWindow = std::make_unique<platform::ProgramLink>("VELT", [this] {
            ++closeRequests;
            // The link is running this callback, so it is not destroyed here; a zero timer ends it
            // once the callback has returned and the answer has gone out.
            QTimer::singleShot(0, [this] { mainWindow.reset(); });
            return true;
        });
        ASSERT_TRUE(mainWindow->registered());
    }

    // Runs corvel; window events of this process go on meanwhile (the stand-in's link).
    CorvelRun Corvel(const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Variables of the calling session that could change the run are taken out before the
        // scratch folders are named.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "VELT_STAY_OPEN"}) env.remove(name);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(path("home")));
        env.insert("VELT_USER_DIR", QString::fromStdString(path("user")));
        env.insert("VELT_ALLUSERS_DIR", QString::fromStdString(Tables()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(path("run")));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(dir.path()));
        p.start(QString::fromStdString(prog("corvel")), arguments);
        CorvelRun r;
        // Waits in slices of 20 ms with events in between. During one long wait the link in this
        // process could not answer when corvel asks the main window to close. The limit of 120000
        // ms is 6000 slices.
        for (int waited = 0; waited < 120000 && !p.waitForFinished(20); waited += 20)
            QCoreApplication::processEvents();
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
            // ADD_FAILURE marks the test as failed but goes on, so the caller still gets a result,
            // with exit code -1.
            ADD_FAILURE() << "corvel did not end by itself";
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
    std::vector<std::string> FilesIn(const std::string& sub) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path(sub))) names.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting makes the lists comparable and puts names that
        // differ in their time in time order.
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir dir;
    QByteArray keptRuntime_;
    std::unique_ptr<platform::ProgramLink> mainWindow;
    int closeRequests = 0;
};

TEST_F(CorvelProgramTest, HandOverProblemsEndTheProgramWithTheirNumberedErrors) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string text;
    };
    // The order matters: the first case needs a program folder into which no hand-over file has
    // been written, and the later ones write it.
    const std::vector<Case> cases = {
        {"no hand-over file", [] {}, "Merge Error 104."},
        {"another program folder", [&] { HandOver(path("conf"), path("elsewhere")); }, "Both paths must be identical."},
        {"no configuration folder", [&] { HandOver(path("gone"), prog()); }, "Merge Error 101."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const CorvelRun r = Corvel({});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(Has(r.err, c.text)) << r.err;
        // The program stops before it writes settings, so a refused start leaves none behind.
        EXPECT_FALSE(fs::exists(prog("Corvel.sys")));
    }
}

TEST_F(CorvelProgramTest, AGoodHandOverOpensTheWindowAndWritesTheDefaultSettings) {
    HandOver(path("conf"), prog());
    const CorvelRun r = Corvel({});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "the window's caption: \"  Corvel Utility\"")) << r.out;
    const std::string settings = test::ReadAll(prog("Corvel.sys"));
    EXPECT_TRUE(Has(settings, "\r\n5,-1,-1,-1\r\n0,1,0,-1,-1\r\n")) << settings;
    EXPECT_TRUE(fs::exists(path("conf") + "Corvel.PGM"));
}

TEST_F(CorvelProgramTest, SettingsWithoutTheirLastLineKeepTheirFoldersAfterARestart) {
    HandOver(path("conf"), prog());
    // Ten lines only. The run must keep the folders read from them and add an eleventh line of
    // zeros, instead of falling back to the defaults.
    MergeSettings("0,1,0,-1,-1", "");
    ASSERT_EQ(Corvel({}).exitCode, 0);
    const std::string settings = test::ReadAll(prog("Corvel.sys"));
    EXPECT_TRUE(Has(settings, "\"" + path("temp") + "\",\"" + path("wind") + "\"")) << settings;
    EXPECT_TRUE(Has(settings, "\"" + path("single") + "\"")) << settings;
    EXPECT_TRUE(Has(settings, "\r\n0,0,0,0,0\r\n\"\",\"*.*\",\"\",\"\",\"\"\r\n0,0,0,0,0\r\n")) << settings;
}

TEST_F(CorvelProgramTest, ACommandLineRunEndsWithTheOutcomeOfItsCycle) {
    HandOver(path("conf"), prog());
    MergeSettings("0,1,0,-1,-1", "0,0,0,0,0");
    Inputs({"10:00", "10:10", "10:20"}, {"10:00", "10:12", "10:24"});
    // Written in small letters here and in capitals below: both start the cycle.
    CorvelRun r = Corvel({"start-timer"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Temperatures end at 10:20 and winds at 10:24, so the merge ends at 10:20: five times, 5
    // minutes apart.
    EXPECT_EQ(FilesIn("single"), (std::vector<std::string>{"VELT_20181201_1000.CSV", "VELT_20181201_1005.CSV",
                                                           "VELT_20181201_1010.CSV", "VELT_20181201_1015.CSV",
                                                           "VELT_20181201_1020.CSV"}));
    const std::vector<std::string> multi = FilesIn("multi");
    ASSERT_EQ(multi.size(), 1u);
    EXPECT_EQ(multi[0].substr(0, 6), "VELTS_");

    // Inputs that do not overlap in time: the cycle fails, and the exit status says so.
    Inputs({"07:00", "07:10"}, {"10:00", "10:12"});
    // Temperatures end at 07:10, almost three hours before the winds begin at 10:00.
    r = Corvel({"START-TIMER"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(Has(r.err, "Temp and Wind time periods do not overlap.")) << r.err;

    // No temperature file: the program ends, and says it failed.
    fs::remove(path("temp") + "radiometer.csv");
    r = Corvel({"START-TIMER"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(Has(r.err, "  contains no or incorrect data.")) << r.err;
}

TEST_F(CorvelProgramTest, TheTimeSectionGoesToTheMainProgramOnceItsWindowClosed) {
    HandOver(path("conf"), prog());
    MergeSettings("0,1,0,-1,-1", "-1,0,0,0,0");
    Inputs({"10:00", "10:10", "10:20"}, {"10:00", "10:12", "10:24"});
    StandInMainProgram();
    OpenMainWindow();
    const CorvelRun r = Corvel({"START-TIMER"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(closeRequests, 1);
    const std::vector<std::string> multi = FilesIn("multi");
    ASSERT_EQ(multi.size(), 1u);
    std::string args;
    for (int wait = 0; wait < 100 && args.empty(); ++wait) {
        args = test::ReadAll(path("run") + "velt-arguments.txt");
        if (args.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Command and path arrive as one argument, joined by a comma.
    EXPECT_EQ(args, "Time-Section," + path("multi") + multi[0] + "\n");
}

TEST_F(CorvelProgramTest, OneMergedSoundingClosesTheMainProgramButStartsNothing) {
    HandOver(path("conf"), prog());
    MergeSettings("0,1,0,-1,-1", "-1,0,0,0,0");
    // The two inputs overlap in one minute only.
    Inputs({"09:50", "10:00"}, {"10:00", "10:10"});
    StandInMainProgram();
    OpenMainWindow();
    const CorvelRun r = Corvel({"START-TIMER"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // One merged sounding is enough to have the main window closed, but not to start the main
    // program.
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(FilesIn("single"), std::vector<std::string>{"VELT_20181201_1000.CSV"});
    // Kept quietly (a box would have stopped the run until someone answered it).
    EXPECT_TRUE(Has(r.err, "corvel: Insufficient data: At least 2 merged soundings must be created before a "
                           "Time-Section diagram can be produced."))
        << r.err;
    EXPECT_FALSE(fs::exists(path("run") + "velt-arguments.txt"));
}

}  // namespace
}  // namespace velt
