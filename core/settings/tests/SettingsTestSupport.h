#pragma once
// What the settings tests share: a fixture with an empty configuration folder, a writable
// program folder and an all-users folder, every settings group reset; and a table of the
// settings files with their readers, writers and item lists, so that behaviour every file
// shares is tested once over all of them.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/settings/SettingsFile.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"

namespace velt::test {

// Every settings group back to its initial state, the modes and words cleared.
void ResetAllSettings();

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string cfg(const std::string& name) const { return dir.path() + "/cfg/" + name; }
    std::string prog(const std::string& name) const { return dir.path() + "/prog/" + name; }
    std::string all(const std::string& name) const { return dir.path() + "/all/" + name; }
    // A new existing folder below the scratch folder, ending in "/".
    std::string folder(const std::string& name) const;

    TempDir dir;
    platform::ScriptedPrompts prompts;

private:
    platform::ScopedPrompts scope_{prompts};
};

// One settings file as the generic tests see it.
struct SettingsFileCase {
    std::string name;                          // for messages
    std::function<std::string()> path;         // where the file lies
    std::function<settings::Items()> layout;   // every item of the file, fresh
    std::function<void()> read;
    std::function<void()> save;
    // Fields that the reader sets itself whatever the file holds (after-read repairs).
    std::function<std::set<const void*>()> fixed;
    std::string version;  // expected line 2
    int lines;            // lines of a complete file
    std::function<void()> prepare = [] {};  // gives a file of variable length something to hold
};
const std::vector<SettingsFileCase>& SettingsFileCases();

// The address of the field an item binds (nullptr for a layout item).
const void* SlotAddress(const settings::Item& it);
// Current values of every bound item, in order.
std::vector<settings::Value> Snapshot(const settings::Items& items);
// Gives every bound item a value other than its current one that the reader keeps: flags
// flip, numbers grow, texts grow, paths become existing folders below `root`.
void ChangeEveryField(const settings::Items& items, const std::set<const void*>& fixed, const std::string& root);

// A settings file: the marker line, the version line, then the given lines, each ending CR LF.
std::string SettingsText(const std::string& version, const std::vector<std::string>& lines);

// The file's lines (without their CR LF).
std::vector<std::string> Lines(const std::string& bytes);
// The first n lines of a file, each with its CR LF.
std::string FirstLines(const std::string& bytes, int n);

}  // namespace velt::test
