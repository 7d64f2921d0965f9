#pragma once
// What the start-up tests share: a scratch machine with a program folder holding the shipped
// files, per-user, all-users, configuration and home folders named by the environment as the
// program reads them, every group of start-up state reset, and strict scripted prompts.

#include <gtest/gtest.h>

#include <string>

#include "app/startup/WorkingFolders.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"

namespace velt::test {

// Every group the start-up sets, back to its first state.
void ResetStartup();

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string prog(const std::string& name = {}) const { return root() + "/prog/" + name; }
    std::string user(const std::string& name = {}) const { return root() + "/user/" + name; }
    std::string all(const std::string& name = {}) const { return root() + "/all/" + name; }
    std::string conf(const std::string& name = {}) const { return root() + "/conf/" + name; }
    std::string home(const std::string& name = {}) const { return root() + "/home/" + name; }
    const std::string& root() const { return dir.path(); }
    // The folders as the environment names them.
    FolderPlaces places() const;
    // Writes a file (bytes as given) below the scratch folder; returns its path.
    std::string write(const std::string& relative, const std::string& bytes) const { return dir.write(relative, bytes); }

    TempDir dir;
    platform::ScriptedPrompts prompts;

private:
    platform::ScopedPrompts scope_{prompts};
    std::string oldEnv_[5];
    bool hadEnv_[5] = {};
};

}  // namespace velt::test
