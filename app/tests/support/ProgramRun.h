#pragma once
// Whole runs of the real main program without a display, one after the other on the same
// settings: a program folder of its own (the executable and the shipped files), and per-user,
// all-users, configuration and home folders named by the environment, all in the test's scratch
// folder.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/tests/support/TestSupport.h"

namespace velt::test {

struct ProgramRun {
    int exitCode = -1;  // -1: it crashed or was killed
    std::string out, err;
};

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* sub : {"user", "all", "conf", "home", "run", "data"}) fs::create_directories(path(sub));
        // A runtime folder is the user's own; the program link lives there (the lock of one run
        // at a time lives in the per-user folder).
        fs::permissions(path("run"), fs::perms::owner_all, fs::perm_options::replace);
        fs::copy(std::string(VELT_SOURCE_DIR) + "/share", prog(), fs::copy_options::recursive);
        std::error_code ec;
        fs::create_hard_link(std::string(VELT_BIN_DIR) + "/velt", prog("velt"), ec);
        if (ec) fs::copy_file(std::string(VELT_BIN_DIR) + "/velt", prog("velt"));
    }

    std::string path(const std::string& sub) const { return dir.path() + "/" + sub + "/"; }
    std::string prog(const std::string& name = {}) const { return path("prog") + name; }
    std::string user(const std::string& name = {}) const { return path("user") + name; }
    std::string conf(const std::string& name = {}) const { return path("conf") + name; }
    std::string data(const std::string& name = {}) const { return path("data") + name; }
    std::string pictures() const { return path("home") + "Pictures/"; }

    // The program with its arguments, from `workingFolder` (the scratch folder when empty); a run
    // that does not end by itself within waitMs is killed and fails the test. `inChild` runs in
    // the started process before the program (limits of its own).
    ProgramRun Velt(const QStringList& arguments, int waitMs = 120000,
                    const std::vector<std::pair<QString, QString>>& extra = {},
                    const std::string& workingFolder = {}, const std::function<void()>& inChild = {}) {
        QProcess p;
        if (inChild) p.setChildProcessModifier(inChild);
        Launch(p, arguments, extra, workingFolder);
        ProgramRun r;
        if (!p.waitForFinished(waitMs)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "velt did not end by itself within " << waitMs / 1000 << " s: "
                          << arguments.join(' ').toStdString();
        } else {
            r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        }
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }

    // The program started with its arguments, as Velt starts it, for a test that watches it run.
    void Launch(QProcess& p, const QStringList& arguments, const std::vector<std::pair<QString, QString>>& extra = {},
               const std::string& workingFolder = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "VELT_STAY_OPEN"})
            env.remove(name);
        env.insert("HOME", QString::fromStdString(path("home")));
        env.insert("VELT_USER_DIR", QString::fromStdString(user()));
        env.insert("VELT_ALLUSERS_DIR", QString::fromStdString(path("all")));
        env.insert("VELT_CONFIG_DIR", QString::fromStdString(conf()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(path("run")));
        for (const auto& [name, value] : extra) env.insert(name, value);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(workingFolder.empty() ? dir.path() : workingFolder));
        p.start(QString::fromStdString(prog("velt")), arguments);
    }

    TempDir dir;
};

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The names of the files in a folder, sorted; none when it is not there.
inline std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (std::filesystem::is_directory(folder))
        for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace velt::test
