// velt-setup: what the first run of an administrator does, made by the installation, so that
// every user's first start of an installed copy (whose program folder only the administrator
// may write) finds what it needs:
//   - the path file VELT.SYS in the program folder, naming the all-users folder as chosen by
//     hand (each user keeps a per-user folder of his own);
//   - the all-users folder, which every user may write (like the machine's shared folder), with
//     AllUsers.txt naming it, the write-test file every user may open, and the reference-curve
//     tables VELT.WET and VELT.SAT.
//
//   velt-setup PROGRAM-FOLDER ALL-USERS-FOLDER [RECORDED-ALL-USERS-FOLDER]
//
// The third argument is the all-users folder as the installed program will see it, when the
// files are staged elsewhere first (DESTDIR); it defaults to the second.

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "app/startup/WorkingFolders.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/PathFile.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "velt-setup: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velt;
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: velt-setup PROGRAM-FOLDER ALL-USERS-FOLDER [RECORDED-ALL-USERS-FOLDER]\n");
        return 2;
    }
    const std::string program = FolderName(argv[1]);
    const std::string allUsers = FolderName(argv[2]);
    const std::string recorded = FolderName(argc == 4 ? argv[3] : argv[2]);
    try {
        Paths.DriveP = program;
        Paths.ServerPC = -1;  // the installation may write the program folder
        Paths.SettingsWritable = -1;

        // The all-users folder: every user may add files; the sticky bit keeps each user's own.
        std::error_code ec;
        fs::create_directories(allUsers, ec);
        if (ec || ::chmod(allUsers.c_str(), 01777) != 0) return Fail("cannot make the all-users folder " + allUsers);
        vb::ItemWriter record;
        record.printLine(recorded);
        record.save(allUsers + kAllUsersFile);
        // Every run opens test.txt there for output: one that every user may open.
        const std::string test = allUsers + "test.txt";
        if (!vb::FileExists(test)) vb::WriteFileAtomic(test, "");
        if (::chmod(test.c_str(), 0666) != 0) return Fail("cannot open " + test + " to every user");

        // The path file: kept as it is where it exists (titles of the configurations), with the
        // all-users folder chosen by hand.
        GetSys();
        PathSys.WorkingFlag = -1;
        PathSys.DriveAllUsersManual = recorded;
        SaveSys();
        if (!vb::FileExists(program + std::string(kPathFile))) return Fail("cannot write the path file in " + program);

        Paths.DriveAllUsers = allUsers;
        MakeWETFile();
        MakeSATFile();
        for (std::string_view table : {kWetTableName, kSatTableName})
            ::chmod((allUsers + std::string(table)).c_str(), 0644);
    } catch (const vb::RuntimeError& e) {
        return Fail(std::string("error ") + std::to_string(e.number()) + ": " + e.what());
    }
    std::printf("velt-setup: program folder %s, all-users folder %s\n", program.c_str(), recorded.c_str());
    return 0;
}
