// The sounding recorded for the next start, and the recent-file list.

#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/RecentFiles.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

// Each test fills the global sounding, index and load state, calls AutoLoadCode or the recent-file
// functions, and reads the result back from the settings, the main window's state, the menu marks
// and the files in a temporary user folder. The functions share their state through globals, so
// the fixture empties these before and after every test. The menu mark is part of that state: a
// call made while "mnuAutoLoad" is checked switches the entry off instead of recording it, so
// tests that loop over cases start each one with a fresh menu model.
class AutoLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Snd = {};
        Index = {};
        Sys = {};
        MainWin = {};
        Load = {};
        MainView.Menus = MenuModel();
        Pgm = {};
        Paths = {};
        // The user folder is the temporary directory, so Header.Dat, retrieve.dat and the
        // recent-file list can be read back through `dir`. The slash is needed because file names
        // are appended directly.
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveD = "/data/";
    }
    void TearDown() override {
        Snd = {};
        Index = {};
        Sys = {};
        MainWin = {};
        Load = {};
        Paths = {};
        Words = {};
    }
    test::TempDir dir;
};

TEST_F(AutoLoadTest, ChosenTwiceItSwitchesOffAgain) {
    Snd.VELTNAME = "OUN.RAW";
    Snd.VELTINFO = "72357 OUN Norman";
    Snd.DataForm_s = "RAW";
    AutoLoadCode("");
    EXPECT_EQ(Sys.Autoload, "OUN.RAW");
    EXPECT_EQ(Sys.AutoDrive, "/data/");
    EXPECT_EQ(Sys.AutoType, "Sounding");
    EXPECT_TRUE(MainView.Menus.Checked("mnuAutoLoad"));
    EXPECT_EQ(Words.MSG, "This sounding will be automicatlly displayed next time VELT is activated.");
    // The sounding is unchanged; the mark left by the first call turns this one into the removal.
    AutoLoadCode("");
    EXPECT_EQ(Sys.Autoload, "");
    EXPECT_FALSE(MainView.Menus.Checked("mnuAutoLoad"));
    EXPECT_EQ(Words.MSG, "No sounding will be automicatlly displayed next time VELT is activated.");
}

TEST_F(AutoLoadTest, TheEntryKeepsTheSoundingsNameAndFolderAlsoForABinarySource) {
    Snd.VELTNAME = "OUN.RAW";
    Snd.DataForm_s = "RAW";
    // With a source file named, the settings entry takes "OUN.bufr", while MainWin keeps the
    // sounding's own name and data folder.
    Load.SourceFileName = "OUN.bufr";
    Load.SourceDrive = "/bin/";
    AutoLoadCode("");
    EXPECT_EQ(Sys.Autoload, "OUN.bufr");
    EXPECT_EQ(MainWin.AutoLoadName, "OUN.RAW");
    EXPECT_EQ(MainWin.AutoLoadDrive, "/data/");
    EXPECT_EQ(Snd.VELTNAME, "OUN.RAW");
}

TEST_F(AutoLoadTest, ASoundingOfAMultiSoundingFileIsNamedByItsPlaceOrItsLine) {
    struct Case {
        const char* form;
        std::string expected;
    };
    // The first two forms use the place in the file, padded to five digits, so 7 gives "00007";
    // IGRA uses the text of VELTINFO instead.
    for (const Case& c : {Case{"CSV", "MANY.CSV.multiple.00007"}, Case{"Ombrix VSF", "MANY.CSV.multiple.00007"},
                          Case{"IGRA", "MANY.CSV.multiple.Station 7"}}) {
        SCOPED_TRACE(c.form);
        MainView.Menus = MenuModel();
        Snd.VELTNAME = "MANY.CSV";
        Snd.VELTINFO = "Station 7";
        Snd.DataForm_s = c.form;
        // A count above one brings in the ".multiple." part; the next test's file with a count of
        // 1 is recorded under its plain name.
        Index.NumVelts = 12;
        Index.SoundingNum = 7;
        AutoLoadCode("");
        EXPECT_EQ(Sys.Autoload, c.expected);
    }
}

// What the auto-load leaves in Header.Dat, by which the next listing of the file finds the
// sounding: the coded bulletins keep the listing line the retrieval wrote (their key is its
// end) and remember the retrieved text's first 28 characters; a few formats write their own
// line; a file of one sounding leaves the file as it was.
TEST_F(AutoLoadTest, HeaderDatKeepsWhatTheNextListingFindsTheSoundingBy) {
    const std::string listed = "TTAA 12121 72357 OUN Norman OK 2019-06-12 12Z          72357 12121 TTAA";
    const std::string retrieved = "TTAA 62121 72357 99970 27250 18005 00118, 21456\r\nTTBB 62120 72357\r\n";
    struct Case {
        const char* form;
        long count;
        std::string header, autoload, autoHeader;
    };
    // CODED leaves the listing line alone and keeps 28 characters of the retrieved text in
    // AutoloadHeader. The Iowa form cuts the same text at 24, which ends at "99970 2", and uses it
    // both in Header.Dat and in the entry.
    for (const Case& c : {
             Case{"CODED", 12, listed, "MANY.TXT.multiple.Norman 12Z", "TTAA 62121 72357 99970 27250"},
             Case{"Iowa State University", 12, "TTAA 62121 72357 99970 2", "MANY.TXT.multiple.TTAA 62121 72357 99970 2",
                  ""},
             Case{"University of Wyoming", 12, "Norman 12Z", "MANY.TXT.multiple.Norman 12Z", ""},
             Case{"RAW", 1, listed, "MANY.TXT", ""},
         }) {
        SCOPED_TRACE(c.form);
        MainView.Menus = MenuModel();
        // The CODED case fills this, and the cases after it expect it empty.
        Sys.AutoloadHeader.clear();
        // Written anew for each case, because some cases replace its line.
        dir.write("Header.Dat", listed + "\r\n");
        dir.write("retrieve.dat", retrieved);
        Snd.VELTNAME = "MANY.TXT";
        Snd.VELTINFO = "Norman 12Z";
        Snd.DataForm_s = c.form;
        Index.NumVelts = c.count;
        Index.SoundingNum = 3;
        AutoLoadCode("");
        EXPECT_EQ(test::ReadAll(dir.file("Header.Dat")), c.header + "\r\n");
        EXPECT_EQ(Sys.Autoload, c.autoload);
        EXPECT_EQ(Sys.AutoloadHeader, c.autoHeader);
    }
}

TEST_F(AutoLoadTest, TheRecentFileListKeepsTenDistinctPathsMostRecentFirst) {
    // Eleven distinct paths are one too many, so F1 drops off and F2 becomes the last.
    for (int i = 1; i <= 11; ++i) MakeRecentFiles("/data/F" + std::to_string(i) + ".RAW");
    std::vector<std::string> list = GetRecentFiles();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), "/data/F11.RAW");
    EXPECT_EQ(list.back(), "/data/F2.RAW");
    // F9 stood third behind F11 and F10. Moving it to the front pushes those two down one place
    // and leaves F8 at index 3.
    MakeRecentFiles("/data/F9.RAW");
    list = GetRecentFiles();
    EXPECT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], "/data/F9.RAW");
    EXPECT_EQ(list[3], "/data/F8.RAW");
    // Paths that differ in case are different entries; a removal closes the gap.
    MakeRecentFiles("/data/f9.raw");
    EXPECT_EQ(GetRecentFiles()[1], "/data/F9.RAW");
    // The second argument asks for removal instead of insertion.
    MakeRecentFiles("/data/f9.raw", true);
    EXPECT_EQ(GetRecentFiles()[0], "/data/F9.RAW");
    // On disk each path stands in quotes on its own line; rfind from position 0 tests only the
    // start of the text.
    EXPECT_EQ(test::ReadAll(dir.file(kRecentFileList)).rfind("\"/data/F9.RAW\"\r\n", 0), 0u);
    EXPECT_EQ(RecentFileCaption(3, "/data/X.RAW"), " 3.  /data/X.RAW");
    // With the option off nothing changes.
    Pgm.RecentFilesMain = 0;
    MakeRecentFiles("/data/NEW.RAW");
    Pgm.RecentFilesMain = 1;
    EXPECT_EQ(GetRecentFiles()[0], "/data/F9.RAW");
}

}  // namespace
}  // namespace velt
