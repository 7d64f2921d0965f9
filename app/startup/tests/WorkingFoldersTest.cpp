#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/WorkingFolders.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/PathFile.h"
#include "core/settings/SystemConfig.h"

namespace fs = std::filesystem;

namespace velt {
namespace {

using test::StartupTest;

class WorkingFoldersTest : public StartupTest {
protected:
    std::string Recorded() { return test::ReadAll(all(kAllUsersFile)); }
    // A program folder that refuses every file: its name is taken by a plain file.
    void ReadOnlyProgramFolder() {
        write("prog-file", "x");
        Paths.DriveP = root() + "/prog-file/";
    }
    std::string Folder(const std::string& name) {
        fs::create_directories(root() + "/" + name);
        return root() + "/" + name + "/";
    }
};

TEST_F(WorkingFoldersTest, AFirstStartThatMayWriteTheProgramFolderSetsEverythingUp) {
    FolderUserName(places());
    EXPECT_EQ(Paths.DriveUser, user());
    EXPECT_EQ(Paths.DriveAllUsers, all());
    EXPECT_EQ(Paths.DriveConfigs, conf());
    EXPECT_EQ(Paths.ServerPC, -1);
    EXPECT_EQ(Paths.SettingsWritable, -1);
    EXPECT_TRUE(fs::exists(prog("VELT.SYS")));   // the path file is written at once
    EXPECT_FALSE(fs::exists(prog("test.sys")));  // the write test leaves nothing
    EXPECT_TRUE(fs::exists(all("test.txt")));    // the configuration write test leaves its empty file
    EXPECT_EQ(Recorded(), all() + "\r\n");
}

TEST_F(WorkingFoldersTest, FirstStartsAtTheSameMomentAllGoOn) {
    // Another start is halfway through its program-folder test: its file is neither taken for
    // this start's nor removed.
    write("prog/test.sys", "\"test\"\r\n");
    FolderUserName(places());
    EXPECT_EQ(Paths.ServerPC, -1);
    EXPECT_EQ(test::ReadAll(prog("test.sys")), "\"test\"\r\n");
    fs::remove(prog("test.sys"));

    // Rounds of six first starts released together, each before AllUsers.txt exists.
    constexpr int kStarts = 6, kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        fs::remove(all(kAllUsersFile));
        fs::remove(prog("VELT.SYS"));
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> starts;
        for (int k = 0; k < kStarts; ++k) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                char start;
                if (::read(go[0], &start, 1) != 1) ::_exit(3);
                try {
                    FolderUserName(places());
                } catch (...) {
                    ::_exit(2);  // the start stopped (or asked a question)
                }
                ::_exit(Paths.ServerPC == -1 && Paths.DriveAllUsers == all() ? 0 : 1);
            }
            starts.push_back(pid);
        }
        ::close(go[0]);
        ASSERT_EQ(::write(go[1], "gogogo", kStarts), kStarts);
        ::close(go[1]);
        for (const pid_t pid : starts) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status)) << "a start did not end";
            EXPECT_EQ(WEXITSTATUS(status), 0) << "a start stopped";
        }
        EXPECT_EQ(Recorded(), all() + "\r\n");
    }
    EXPECT_FALSE(fs::exists(prog("test.sys")));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(WorkingFoldersTest, TheAllUsersChoiceDecidesTheConfigurationFolder) {
    FolderPlaces p = places();
    p.config.clear();
    struct Case {
        const char* auf;  // nullptr: no velt.auf
        bool shared;
    } cases[] = {{nullptr, false}, {"\"Same\"", true}, {"\"Separate\"", false}, {"\"same\"", false}};
    for (const Case& c : cases) {
        fs::remove(prog("velt.auf"));
        if (c.auf) write("prog/velt.auf", std::string(c.auf) + "\r\n");
        FolderUserName(p);
        EXPECT_EQ(Paths.DriveConfigs, c.shared ? all() : user()) << (c.auf ? c.auf : "none");
    }
}

TEST_F(WorkingFoldersTest, WithoutMachineFoldersTheProgramFolderServes) {
    FolderUserName(FolderPlaces{});
    EXPECT_EQ(Paths.DriveUser, prog("System/"));
    EXPECT_TRUE(fs::is_directory(prog("System")));
    EXPECT_EQ(Paths.DriveAllUsers, prog());
    EXPECT_EQ(Paths.DriveConfigs, prog("System/"));
}

TEST_F(WorkingFoldersTest, FoldersChosenByHandWinWhileTheyExist) {
    const std::string manualUser = Folder("manual user"), manualAll = Folder("manual all");
    PathSys.WorkingFlag = -1;
    PathSys.DriveUserManual = manualUser;
    PathSys.DriveAllUsersManual = manualAll;
    FolderUserName(places());
    EXPECT_EQ(Paths.DriveUser, manualUser);
    EXPECT_EQ(Paths.DriveAllUsers, manualAll);

    // A hand-chosen user folder that is gone leaves the machine's.
    test::ResetStartup();
    Paths.DriveP = prog();
    PathSys.WorkingFlag = -1;
    PathSys.DriveUserManual = root() + "/gone/";
    FolderUserName(places());
    EXPECT_EQ(Paths.DriveUser, user());
}

TEST_F(WorkingFoldersTest, TheAllUsersFolderOfTheFirstRunIsKept) {
    // A run that may write the program folder takes the folder an earlier run recorded...
    const std::string earlier = Folder("earlier shared");
    write("all/AllUsers.txt", earlier + "\r\n");
    FolderUserName(places());
    EXPECT_EQ(Paths.DriveAllUsers, earlier);

    // ...unless the administrator's marker asks for a fresh choice.
    test::ResetStartup();
    Paths.DriveP = prog();
    write("prog/InitializeVELT.txt", "");
    FolderUserName(places());
    EXPECT_EQ(Paths.DriveAllUsers, all());
    EXPECT_FALSE(fs::exists(prog("InitializeVELT.txt")));
    EXPECT_EQ(Recorded(), all() + "\r\n");
}

TEST_F(WorkingFoldersTest, ARunThatMayNotWriteTheProgramFolderNeedsTheRecordedFolder) {
    ReadOnlyProgramFolder();
    prompts.answer(platform::answer::OK);
    try {
        FolderUserName(places());
        ADD_FAILURE() << "the start went on without AllUsers.txt";
    } catch (const ProgramHalt& h) {
        EXPECT_EQ(h.exitCode, exitcode::Halted);
    }
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Aministrative Authority Problem");
    EXPECT_EQ(prompts.asked()[0].text.rfind("The VELT Program is not being allowed to create a working file", 0), 0u);
    // It names the folder that refused the test file, not the all-users folder it could write.
    EXPECT_NE(prompts.asked()[0].text.find("\r\n\r\n" + Paths.DriveP + "\r\n\r\n"), std::string::npos)
        << prompts.asked()[0].text;
    EXPECT_EQ(prompts.asked()[0].text.find(all()), std::string::npos);
    EXPECT_EQ(Paths.ServerPC, 0);

    // With the folder an administrator's run recorded (a Windows-style path is read too).
    test::ResetStartup();
    prompts.clear();
    ReadOnlyProgramFolder();
    const std::string shared = Folder("shared");
    std::string windowsStyle = shared;
    for (char& c : windowsStyle)
        if (c == '/') c = '\\';
    write("all/AllUsers.txt", windowsStyle + "\r\n");
    FolderUserName(places());
    EXPECT_EQ(Paths.ServerPC, 0);
    EXPECT_EQ(Paths.DriveAllUsers, shared);
    EXPECT_EQ(Paths.SettingsWritable, -1);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(WorkingFoldersTest, FoldersOfFirstUse) {
    FolderUserName(places());
    Paths.DrivePix = "start";
    Paths.DriveDump = "start";
    Paths.DriveForecast = "startup";
    FOlderPix(places());
    FOlderDump(places());
    FolderForecast();
    EXPECT_EQ(Paths.DrivePix, home("Pictures/"));
    EXPECT_EQ(Sys.DownloadPixDrive_s, home("Pictures/"));
    EXPECT_EQ(Paths.DriveDump, home("VELT Exports/"));
    EXPECT_EQ(Paths.DriveForecast, user("ForecastData/"));
    for (const std::string& f : {home("Pictures"), home("VELT Exports"), user("ForecastData")})
        EXPECT_TRUE(fs::is_directory(f)) << f;
    EXPECT_FALSE(fs::exists(user("ForecastData/dumptestfile123.xyz")));
    EXPECT_TRUE(fs::exists(conf("VELT0.SYS")));  // the forecast folder is saved at once

    // Folders already chosen stay; without a home folder the program folder holds them.
    FolderPlaces homeless = places();
    homeless.home.clear();
    Paths.DrivePix = "start";
    Paths.DriveDump = "/chosen/exports/";
    FOlderPix(homeless);
    FOlderDump(homeless);
    EXPECT_EQ(Paths.DrivePix, prog("Pictures/"));
    EXPECT_EQ(Paths.DriveDump, "/chosen/exports/");
}

TEST_F(WorkingFoldersTest, TheEnvironmentNamesTheFolders) {
    FolderPlaces p = EnvironmentFolderPlaces();
    EXPECT_EQ(p.user, user());
    EXPECT_EQ(p.allUsers, all());
    EXPECT_EQ(p.config, conf());
    EXPECT_EQ(p.home, home());

    unsetenv("VELT_USER_DIR");
    unsetenv("VELT_CONFIG_DIR");
    EXPECT_EQ(EnvironmentFolderPlaces().user, home(".local/share/VELT/"));
    EXPECT_EQ(EnvironmentFolderPlaces().config, "");
    setenv("XDG_DATA_HOME", (root() + "/xdg").c_str(), 1);
    EXPECT_EQ(EnvironmentFolderPlaces().user, root() + "/xdg/VELT/");
}

}  // namespace
}  // namespace velt
