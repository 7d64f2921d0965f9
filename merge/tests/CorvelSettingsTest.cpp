// The merge utility's settings files and the rules of its window that need no window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/WindSpeedBar.h"
#include "merge/CorvelRules.h"
#include "merge/CorvelSettings.h"
#include "merge/MergeState.h"
#include "merge/SpeedInfo.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Writes settings files into a temporary program folder and configuration folder, runs the merge
// utility's readers on them, and compares the globals, the files left behind and any scripted
// message boxes. The readers work through shared globals (Paths, MergeSet, MergeVersionCode, Pgm,
// WindBarScale), so the fixture fills them before a test, and a test clears a structure between
// save and load to prove that the values came from the file. Missing, shortened, damaged and
// complete files take different roads: defaults, partial repair, a ".bad" copy or a plain read.
// The last tests call pure functions for patterns, file masks, countdown, schedule and result
// text, without the fixture.
std::string Marker() { return "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n"; }

// The lines of a file, without their line ends.
std::vector<std::string> Lines(const std::string& path) {
    // Text after the last "\r\n" is dropped: "a\r\nb" gives one line, "a". A line count in these
    // tests therefore also proves that the final line was ended.
    std::vector<std::string> out;
    const std::string text = test::ReadAll(path);
    for (std::size_t at = 0, nl; (nl = text.find("\r\n", at)) != std::string::npos; at = nl + 2)
        out.push_back(text.substr(at, nl - at));
    return out;
}

class CorvelSettingsTest : public ::testing::Test {
protected:
    // The folder paths end in "/" because file names are appended to them directly. The version
    // code matches the second line that Marker writes.
    void SetUp() override {
        fs::create_directories(dir.file("prog"));
        fs::create_directories(dir.file("conf"));
        Paths = {};
        Paths.DriveP = dir.file("prog") + "/";
        Paths.DriveConfigs = dir.file("conf") + "/";
        MergeSet = {};
        MergeVersionCode = "6946";
    }
    // The globals outlive the fixture, so values left here would leak into whichever test runs
    // next in the process.
    void TearDown() override {
        MergeSet = {};
        Paths = {};
        MergeVersionCode.clear();
        WindBarScale = {};
    }
    // Writes the two marker lines and one data line. Its four fields are the configuration folder,
    // the text that arrives in Paths.CFGnum_s, the one that arrives in Pgm.HelpType, and the
    // program folder, which must equal Paths.DriveP.
    void HandOver(const std::string& configs, const std::string& mainFolder) {
        dir.write("prog/CorvelSet.sys", Marker() + "\"" + configs + "\",\"0\",\"CHM\",\"" + mainFolder + "\"\r\n");
    }
    // Tests that damage the file write it as "prog/Corvel.sys", so the constant has to name that
    // same file.
    std::string Settings() const { return Paths.DriveP + kMergeSettingsFile; }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Holds a reference to prompts, so it must be declared after it: members are destroyed in
    // reverse order, and the redirection ends while prompts still exists.
    platform::ScopedPrompts scoped{prompts};
};

// Each case gets past the checks of the cases before it and fails at the next one, so exactly one
// box is expected per case. The last path differs from the real program folder only in letter case
// ("PROG" for "prog") and is still refused.
TEST_F(CorvelSettingsTest, TheHandOverFileIsCheckedInItsOrder) {
    struct Case {
        const char* what;
        std::string file;  // "" no file
        std::string text;  // the box's text begins so
        std::string title;
    };
    const std::string prog = dir.file("prog") + "/";
    const std::string conf = dir.file("conf") + "/";
    const std::vector<Case> cases = {
        {"missing", "", "Merge Error 104.   Contact NIV for assistance.  ", "Corvel Path Error"},
        {"unreadable", Marker() + "\"" + conf + "\",\"0\"\r\n", "Merge Error 105.", "VELT Initialization Problem"},
        {"configuration gone", Marker() + "\"" + dir.file("gone") + "/\",\"0\",\"CHM\",\"" + prog + "\"\r\n",
         "Merge Error 101.   Contact NIV for assistance.", "Corvel Path Error"},
        {"another program folder", Marker() + "\"" + conf + "\",\"0\",\"CHM\",\"" + dir.file("PROG") + "/\"\r\n",
         "Merge Error 102.", "Corvel Path Conflict"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the "missing" case could find a file, and a later case could read its
        // predecessor's.
        fs::remove(dir.file("prog/CorvelSet.sys"));
        if (!c.file.empty()) dir.write("prog/CorvelSet.sys", c.file);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        EXPECT_FALSE(GetMergeSet().ok);
        ASSERT_EQ(prompts.asked().size(), 1u);
        // rfind with position 0 can match only at the start, so this is a prefix test; the full
        // text also holds paths that change with each run.
        EXPECT_EQ(prompts.asked()[0].text.rfind(c.text, 0), 0u) << prompts.asked()[0].text;
        EXPECT_EQ(prompts.asked()[0].title, c.title);
        EXPECT_TRUE(MergeSet.TempWorkFolder.empty());
    }
    // prompts still holds the box of the last case in the table, the path conflict. These two
    // checks depend on that case staying last.
    EXPECT_NE(prompts.asked()[0].text.find("Both paths must be identical."), std::string::npos);
    EXPECT_NE(prompts.asked()[0].text.find("The Corvel path = " + prog), std::string::npos);
}

TEST_F(CorvelSettingsTest, AGoodHandOverFileSetsTheConfigurationAndTheWorkFolders) {
    const std::string conf = dir.file("conf") + "/";
    // The file must be written while DriveP still ends in "/". Once the slash is cut off, the two
    // folders are equal only if GetMergeSet restores it before comparing.
    HandOver(conf, Paths.DriveP);
    Paths.DriveP.pop_back();  // the trailing "/" is added first
    const MergeSetOutcome out = GetMergeSet();
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Paths.DriveConfigs, conf);
    EXPECT_EQ(Paths.CFGnum_s, "0");
    EXPECT_EQ(Pgm.HelpType, "CHM");
    EXPECT_EQ(MergeVersionCode, "6946");
    EXPECT_EQ(MergeSet.TempWorkFolder, conf + "Merger1/");
    EXPECT_EQ(MergeSet.WindWorkFolder, conf + "Merger2/");
    EXPECT_EQ(MergeSet.CoupletWorkFolder, conf + "Merger3/");
}

TEST_F(CorvelSettingsTest, AMissingSettingsFileIsWrittenWithTheDefaults) {
    MergeSet.FTPSingles = -1;
    EXPECT_FALSE(GetMergeSettings());
    const std::vector<std::string> lines = Lines(Settings());
    // Two marker lines and nine data lines. The indexes below count from 0, so lines[2] is the
    // third line.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "\"6946\"");
    EXPECT_EQ(lines[2], "\"\",\"\",\"*.*\",\"*.*\"");
    EXPECT_EQ(lines[3], "\"\",\"VELT_@Y@M@D_@H@N.CSV\",24");
    EXPECT_EQ(lines[5], "5,-1,-1,-1");
    EXPECT_EQ(lines[6], "0,1,0,-1,-1");
    // The upload switches are not part of the defaults.
    EXPECT_EQ(lines[7], "-1,0");
    EXPECT_EQ(lines[8], "0,0,0,0,0");
    EXPECT_EQ(lines[9], "\"\",\"*.*\",\"\",\"\",\"\"");
    EXPECT_EQ(lines[10], "0,0,0,0,0");
}

TEST_F(CorvelSettingsTest, ACompleteFileReadsBackWithTheBeepOnAndAnEmptyUpperAirPatternAsAll) {
    MergeSettingsDefaults();
    MergeSet.AutoMergePath1_s = "/data/temp/";
    MergeSet.MergeInterval = 7;
    MergeSet.TimerMinutes = 30;
    MergeSet.CoupletOption = -1;
    // Saved as 0 but expected back as -1: reading turns the beep on whatever the file holds. The
    // pattern cleared next likewise comes back as "*.*" and not as empty text.
    MergeSet.BeepFlag = 0;
    MergeSet.UpperAirPattern.clear();
    SaveMergeSettings();
    MergeSet = {};
    EXPECT_TRUE(GetMergeSettings());
    EXPECT_EQ(MergeSet.AutoMergePath1_s, "/data/temp/");
    EXPECT_EQ(MergeSet.MergeInterval, 7);
    EXPECT_EQ(MergeSet.TimerMinutes, 30);
    EXPECT_EQ(MergeSet.CoupletOption, -1);
    EXPECT_EQ(MergeSet.BeepFlag, -1);
    EXPECT_EQ(MergeSet.UpperAirPattern, "*.*");
}

TEST_F(CorvelSettingsTest, AFileWithoutItsLastLineKeepsWhatItHeld) {
    MergeSettingsDefaults();
    MergeSet.AutoMergePath1_s = "/data/temp/";
    MergeSet.SinglePath = "/data/single/";
    MergeSet.FTPMulti = -1;
    MergeSet.ElevDiffOption = -1;
    SaveMergeSettings();
    const std::string whole = test::ReadAll(Settings());
    // An older build wrote ten lines.
    dir.write("prog/Corvel.sys", whole.substr(0, whole.rfind("\r\n", whole.size() - 3) + 2));
    MergeSet = {};
    // False means that the file was not complete, not that its values were lost: the ten lines
    // present are still taken over.
    EXPECT_FALSE(GetMergeSettings());
    EXPECT_EQ(MergeSet.AutoMergePath1_s, "/data/temp/");
    EXPECT_EQ(MergeSet.SinglePath, "/data/single/");
    EXPECT_EQ(MergeSet.FTPMulti, -1);
    EXPECT_EQ(MergeSet.ElevDiffOption, 0);  // line 11 took its default
    EXPECT_FALSE(fs::exists(Settings() + ".bad"));
    // The file is complete again.
    EXPECT_EQ(Lines(Settings()).size(), 11u);
    MergeSet = {};
    EXPECT_TRUE(GetMergeSettings());
    EXPECT_EQ(MergeSet.SinglePath, "/data/single/");
}

TEST_F(CorvelSettingsTest, AFileDamagedElsewhereIsKeptAsBadAndReplacedByTheDefaults) {
    MergeSettingsDefaults();
    MergeSet.AutoMergePath1_s = "/data/temp/";
    SaveMergeSettings();
    std::string text = test::ReadAll(Settings());
    // The 5 opens the sixth line. Quoted text in its place leaves the number of lines right but
    // makes a numeric field unreadable, so the repair for a short file does not apply.
    const std::size_t at = text.find("5,-1,-1,-1");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 1, "\"five\"");
    dir.write("prog/Corvel.sys", text);
    MergeSet = {};
    EXPECT_FALSE(GetMergeSettings());
    EXPECT_EQ(test::ReadAll(Settings() + ".bad"), text);
    // The path stood on an undamaged line and is given up all the same: after such damage every
    // setting checked here has its default, and the old content lives on only in the ".bad" copy.
    EXPECT_EQ(MergeSet.AutoMergePath1_s, "");
    EXPECT_EQ(MergeSet.MergeInterval, 5);
    EXPECT_EQ(Lines(Settings())[2], "\"\",\"\",\"*.*\",\"*.*\"");
}

TEST_F(CorvelSettingsTest, AMissingPreferencesCopyIsWrittenWithItsDefaults) {
    Pgm = {};
    // "Tiny" is neither the default nor in the file. The first call must replace it with the
    // default, the second with the value read from the file just written.
    Pgm.FontSize_s = "Tiny";
    EXPECT_FALSE(GetProgramMerge());
    EXPECT_EQ(Pgm.FontSize_s, "Large");
    const std::vector<std::string> lines = Lines(Paths.DriveConfigs + kMergePreferencesFile);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2].substr(0, 10), "1,\"Large\",");
    Pgm.FontSize_s = "Tiny";
    EXPECT_TRUE(GetProgramMerge());
    EXPECT_EQ(Pgm.FontSize_s, "Large");
    // TearDown does not reset Pgm, so the test does it here.
    Pgm = {};
}

TEST_F(CorvelSettingsTest, AMissingSpeedFileIsCreatedWithTheThresholdAndTheFlagOff) {
    // SetUp cleared Paths, and the speed file's name carries this text: "0" leads to VELT0.SPD. It
    // has to be set before GetSpeedInfo runs.
    Paths.CFGnum_s = "0";
    WindBarScale.Threshold = 250;
    WindBarScale.CustomFlag = -1;
    GetSpeedInfo();
    EXPECT_EQ(WindBarScale.Threshold, 100);
    EXPECT_EQ(WindBarScale.CustomFlag, 0);
    const std::vector<std::string> lines = Lines(Paths.DriveConfigs + "VELT0.SPD");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "100,0");
    EXPECT_EQ(lines[3], ",,,,,");
    WindBarScale.Threshold = 180;
    WindBarScale.CustomFlag = -1;
    SaveSpeedInfo();
    // Clearing between save and load makes the next read prove that 180 and -1 came from the file.
    WindBarScale = {};
    GetSpeedInfo();
    EXPECT_EQ(WindBarScale.Threshold, 180);
    EXPECT_EQ(WindBarScale.CustomFlag, -1);
}

TEST(CorvelRules, SearchPatternsAndMasks) {
    struct Case {
        std::string text;
        bool single;  // a mask (single or multi); otherwise a search pattern
        bool isMask;
        std::string refusal;
    };
    // An empty refusal means accepted. Tokens count in either letter case, and only a mask for
    // single files needs them: "MERGED.CSV" passes as a multi mask. "VELT/@Y@M@D@H@N" has its
    // tokens, so the slash alone causes the refusal.
    const std::vector<Case> cases = {
        {"a*b*c*d", false, false, "No more than 2 asterisks (*) are allowed."},
        {"abc", false, false, "You must use at least one asterisk (*)"},
        {"*.csv", false, false, ""},
        {"rad*2018*.csv", false, false, ""},
        {"VELT_@Y@M@D_@H.CSV", true, true, "The @N token is missing."},
        {"VELT_@y@m@d_@h@n.csv", true, true, ""},
        {"VELT_@M@D_@H@N.CSV", true, true, "The @Y token is missing."},
        {"MERGED.CSV", false, true, ""},
        {"MERGED*.CSV", false, true, "The  *  character can not be used in the filename."},
        {"VELT/@Y@M@D@H@N", true, true, "The  /  character can not be used in the filename."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Refusal r = c.isMask ? CheckFileMask(c.text, c.single) : CheckSearchPattern(c.text);
        EXPECT_EQ(r.text, c.refusal);
    }
    // The "?" stands at index 3. After the cut the caret is put there, just before the "*", so
    // typing goes on where the character was removed.
    std::string typed = "rad?*.csv";
    long caret = 0;
    const Refusal q = CutQuestionMark(typed, caret);
    EXPECT_EQ(typed, "rad*.csv");
    EXPECT_EQ(caret, 3);
    EXPECT_EQ(q.title, "Wildcard character error");
    EXPECT_EQ(q.text.rfind("? is not a valid mask character.", 0), 0u);
}

TEST(CorvelRules, CountdownScheduleAndCommandLine) {
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
    EXPECT_EQ(CountdownText(3725), "Next Merge: 01:02:05");
    EXPECT_EQ(CountdownText(59), "Next Merge: 00:00:59");

    // A 10-minute period; the first cycle starts at the first tick and takes 12 minutes.
    MergeSchedule s;
    // The period is in minutes and the ticks in seconds. The cycle begun at 1000 is due again at
    // 1600, so tick 1001 leaves 599. The next tick comes at 1721, starts one cycle and becomes the
    // new CycleStart; time missed since 1600 is not made up, so 1722 starts nothing.
    s.MergePeriod = 10;
    EXPECT_TRUE(s.Tick(1000));
    EXPECT_FALSE(s.Tick(1001));
    EXPECT_EQ(s.Remaining(), 599);
    EXPECT_TRUE(s.Tick(1000 + 12 * 60 + 1));  // the first tick after the long cycle
    EXPECT_DOUBLE_EQ(s.CycleStart, 1000 + 12 * 60 + 1);
    EXPECT_FALSE(s.Tick(1000 + 12 * 60 + 2));
    // A period of 0 runs at once.
    MergeSchedule once;
    EXPECT_TRUE(once.Tick(5));

    // The word is found anywhere in the command line and in any letter case, but its hyphen is
    // required.
    for (const char* line : {"START-TIMER", "  start-timer ", "/x Start-Timer now"}) EXPECT_TRUE(StartsTimer(line)) << line;
    EXPECT_FALSE(StartsTimer("START TIMER"));
}

// In these cases a culprit is named only when the first argument is 0 and the third is false; the
// second then decides, 3 giving temperature and 0 wind. In the result text the data mode line is
// left out when the mode is empty, unless the extrapolation note is shown: then it appears with
// nothing after the colon.
TEST(CorvelRules, CulpritAndResultLine) {
    EXPECT_EQ(MergeCulprit(0, 3, false), "Temperature data.");
    EXPECT_EQ(MergeCulprit(0, 0, false), "Wind data.");
    EXPECT_EQ(MergeCulprit(0, 3, true), "");
    EXPECT_EQ(MergeCulprit(3, 3, false), "");
    EXPECT_EQ(MergeResultText(12, false, ""), "Merged soundings processed: 12");
    EXPECT_EQ(MergeResultText(5, false, "Zenith"), "Merged soundings processed: 5\rUsing data mode: Zenith");
    EXPECT_EQ(MergeResultText(5, true, ""),
              "Merged soundings processed: 5\rNote: Some surface temperatures were extrapolated.\rUsing data mode: ");
}

}  // namespace
}  // namespace velt
