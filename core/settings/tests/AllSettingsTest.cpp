// Behaviour every settings file shares, tested over all of them: creation with defaults from
// an empty folder, the round trip of every field, the locale, the rights to write, cut files.

#include <filesystem>

#include "core/ProgramState.h"
#include "core/settings/AllSettings.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/PathFile.h"
#include "core/settings/SettingsDump.h"
#include "core/settings/SevereTable.h"
#include "core/settings/SystemConfig.h"
#include "core/settings/tests/SettingsTestSupport.h"

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

namespace {

const std::string kMarkerLine = "\"This is a VELT system file -- Do Not Alter.\"";

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Index of the first value that differs, or -1.
long FirstDifference(const std::vector<settings::Value>& a, const std::vector<settings::Value>& b) {
    if (a.size() != b.size()) return static_cast<long>(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return -1;
}

class AllSettings : public SettingsTest {
protected:
    // Every file of the table read once from the empty folder: each is created with defaults.
    void ReadAllFromEmptyFolder() {
        GetSys();
        ReadStartupSettings(false);
    }

    // The file read, every field changed, the file saved; returns the changed values.
    std::vector<settings::Value> ChangeAndSave(const SettingsFileCase& c) {
        ResetAllSettings();
        c.read();
        c.prepare();
        const auto before = Snapshot(c.layout());
        ChangeEveryField(c.layout(), c.fixed(), dir.path() + "/folders");
        const auto changed = Snapshot(c.layout());
        // Every field but the fixed ones really changed, or the round trip proves little.
        std::size_t k = 0;
        for (const settings::Item& it : c.layout()) {
            if (!SlotAddress(it)) continue;
            if (!c.fixed().count(SlotAddress(it))) {
                EXPECT_NE(before[k], changed[k]) << "item " << k;
            }
            ++k;
        }
        c.save();
        return changed;
    }
};

TEST_F(AllSettings, StartUpCreatesEveryFileWithItsDefaults) {
    ReadAllFromEmptyFolder();
    for (const SettingsFileCase& c : SettingsFileCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(vb::FileExists(c.path()));
        std::vector<std::string> lines = Lines(ReadAll(c.path()));
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
        EXPECT_EQ(lines[0], kMarkerLine);
        EXPECT_EQ(lines[1], "\"" + c.version + "\"");
    }
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.HAZ")))[2], "\"BKN\",25,35,0.2,1000,\"Strong\"");
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.HAZ")))[3], "50,50,750,20,50,50");

    // The severe table: 52 parameter rows between the header and the colours, the superscript
    // two of "m²/s²" as the single Windows-1252 byte 0xB2.
    std::vector<std::string> tbl = Lines(ReadAll(cfg("VELT0.TBL")));
    EXPECT_EQ(tbl[2], "5000,11000,0,0,\"0+360\",\"0+360\",\"0+360\",\"0+360\",0");
    EXPECT_EQ(tbl[3], "\" 200 mb Spd\",0,\"200 mb Wind Speed (kt)\",1,55,85");
    EXPECT_EQ(tbl[12], "\"  BRN Shear\",0,\"BRN Shear (m\xB2/s\xB2)\",1,8,13");
    EXPECT_EQ(tbl[54], "\"       WMSI\",1,\"WMSI - Wet Microburst Severity Index\",1,10,80");
    EXPECT_EQ(tbl[55], "#FALSE#,#FALSE#,#FALSE#");
    EXPECT_EQ(tbl[56], "255,12452030,16711680");

    EXPECT_EQ(Lines(ReadAll(prog("CorvelSet.sys"))),
              (std::vector<std::string>{kMarkerLine, "\"6946\"",
                                        "\"" + Paths.DriveConfigs + "\",\"0\",\"CHM\",\"" + Paths.DriveP + "\""}));
    std::vector<std::string> dump = Lines(ReadAll(all("VELT.SET")));
    ASSERT_GT(dump.size(), 3u);
    EXPECT_EQ(dump[0], "\"Current VELT configuration settings\"");
    EXPECT_EQ(dump[1], "\"Version = \",\"6946\"");
    EXPECT_TRUE(prompts.asked().empty());
    // Nothing was damaged, so nothing was kept aside.
    for (const std::string& f : FilesIn(Paths.DriveConfigs)) EXPECT_EQ(f.find(".bad"), std::string::npos) << f;
}

TEST_F(AllSettings, EveryFieldOfEveryFileSurvivesAWriteAndARead) {
    ReadAllFromEmptyFolder();
    for (const SettingsFileCase& c : SettingsFileCases()) {
        SCOPED_TRACE(c.name);
        const auto changed = ChangeAndSave(c);
        const std::string written = ReadAll(c.path());

        ResetAllSettings();
        c.read();
        EXPECT_EQ(FirstDifference(Snapshot(c.layout()), changed), -1);
        // Reading a file the program wrote rewrites nothing and keeps nothing aside.
        EXPECT_EQ(ReadAll(c.path()), written);
        EXPECT_FALSE(vb::FileExists(c.path() + ".bad"));
    }
}

TEST_F(AllSettings, ACommaLocaleWritesTheSameFilesAndReadsThemBack) {
    ReadAllFromEmptyFolder();
    for (const SettingsFileCase& c : SettingsFileCases()) {
        SCOPED_TRACE(c.name);
        const auto changed = ChangeAndSave(c);
        const std::string inC = ReadAll(c.path());
        {
            ScopedLocale german("de_DE.UTF-8");
            ASSERT_TRUE(german.ok()) << "the de_DE.UTF-8 locale is not installed";
            c.save();
            EXPECT_EQ(ReadAll(c.path()), inC);
            ResetAllSettings();
            c.read();
            EXPECT_EQ(FirstDifference(Snapshot(c.layout()), changed), -1);
        }
    }
}

TEST_F(AllSettings, WithoutRightsNothingIsCreatedOrChanged) {
    // The configuration folder may not be written: its files stay as they are, damaged or not.
    Paths.SettingsWritable = 0;
    const std::string damaged = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"BKN\",25\r\n";
    dir.write("cfg/VELT0.HAZ", damaged);
    ReadAllFromEmptyFolder();
    SaveMainSettings();
    EXPECT_EQ(FilesIn(Paths.DriveConfigs), std::vector<std::string>{"VELT0.HAZ"});
    EXPECT_EQ(ReadAll(cfg("VELT0.HAZ")), damaged);
    EXPECT_EQ(Haz, HazardSettings{});
    EXPECT_EQ(Svr.SvrWxName(10), "BRN Shear (m\xB2/s\xB2)");  // the defaults are in memory
    // The program folder's files follow the program folder's right.
    EXPECT_EQ(FilesIn(Paths.DriveP), (std::vector<std::string>{"CorvelSet.sys", "VELT.SYS"}));
    // The savers of the main files return before their dump; the dump itself asks only for
    // the program folder's right.
    EXPECT_TRUE(FilesIn(Paths.DriveAllUsers).empty());
    Configurations();
    EXPECT_EQ(FilesIn(Paths.DriveAllUsers), std::vector<std::string>{"VELT.SET"});

    // The program folder may not be written: no path file, hand-over file or dump, even though
    // the dump lies in the all-users folder.
    fs::remove_all(Paths.DriveP);
    fs::remove_all(Paths.DriveAllUsers);
    fs::remove_all(Paths.DriveConfigs);
    for (const std::string& f : {Paths.DriveP, Paths.DriveAllUsers, Paths.DriveConfigs}) fs::create_directories(f);
    ResetAllSettings();
    Paths.SettingsWritable = -1;
    Paths.ServerPC = 0;
    ReadAllFromEmptyFolder();
    SaveMainSettings();
    EXPECT_TRUE(FilesIn(Paths.DriveP).empty());
    EXPECT_TRUE(FilesIn(Paths.DriveAllUsers).empty());
    EXPECT_EQ(FilesIn(Paths.DriveConfigs).size(), SettingsFileCases().size() - 1);  // all but VELT.SYS
}

// A file cut short: every field takes its default, values read before the cut too; the cut
// file is kept beside the new one. (The files that keep what they read have their own tests.)
TEST_F(AllSettings, ACutFileFallsBackToDefaultsAndIsKeptAsBad) {
    struct Cut {
        const char* name;
        int keepLines;
        // Fields without a default that a file cut after them leaves as they were read.
        std::set<const void*> mayKeep = {};
    };
    const Cut cuts[] = {
        {"program preferences", 20},  // an older file ending after record 20
        {"SNR value", 2},
        {"severe table", 33, {&Svr.SevereTop, &Svr.SevereLeft}},  // ends after the 30th parameter
        {"fog table 1", 50},
        {"fog table 2", 94},
        {"hazards", 3},
        {"fog layers", 5},  // only two colour lines
        {"diagram configuration", 24},
        {"system configuration", 40, {&Sys.AutoloadHeader}},
        {"path file", 10},
        {"hodograph", 9},
        {"3-D hodograph", 2},
        {"ventilation index", 6},
        {"raw-data editor", 8},
        {"maximum temperature", 20},
    };
    ReadAllFromEmptyFolder();
    for (const Cut& cut : cuts) {
        const SettingsFileCase* found = nullptr;
        for (const SettingsFileCase& c : SettingsFileCases())
            if (c.name == cut.name) found = &c;
        ASSERT_NE(found, nullptr) << cut.name;
        const SettingsFileCase& c = *found;
        SCOPED_TRACE(c.name);

        ResetAllSettings();
        fs::remove(c.path());
        c.read();
        const auto defaults = Snapshot(c.layout());
        ChangeEveryField(c.layout(), c.fixed(), dir.path() + "/folders");
        c.save();
        const std::string cutBytes = FirstLines(ReadAll(c.path()), cut.keepLines);
        dir.write(fs::relative(c.path(), dir.path()).string(), cutBytes);

        ResetAllSettings();
        c.read();
        auto after = Snapshot(c.layout());
        std::size_t k = 0;
        for (const settings::Item& it : c.layout()) {
            if (!SlotAddress(it)) continue;
            if (cut.mayKeep.count(SlotAddress(it))) after[k] = defaults[k];
            ++k;
        }
        EXPECT_EQ(FirstDifference(after, defaults), -1);
        EXPECT_EQ(ReadAll(c.path() + ".bad"), cutBytes);
        EXPECT_EQ(static_cast<int>(Lines(ReadAll(c.path())).size()), c.lines);
    }
}

}  // namespace
