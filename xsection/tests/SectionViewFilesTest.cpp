// The section window's files: the view and system settings, the interval store and the list
// of recent datasets, each in a scratch configuration and user folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "core/settings/SystemConfig.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Splits at each LF and drops one CR before it, so a CR LF file compares as plain text. The LF
// that ends the last line adds no empty entry: a file of 22 ended lines gives 22 strings. A file
// that cannot be opened gives an empty list, so callers that index the result must know the file
// is there. Which line ends the program really wrote cannot be seen here; the raw bytes have to be
// counted for that.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// Replaces the whole file and ends every line with CR LF, the last one too. The binary mode keeps
// the library from translating these ends on any platform.
void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

// Line n (1-based) of a file replaced.
void SetLine(const std::string& path, int n, const std::string& text) {
    // The file is read whole and written back whole, so the other lines keep their text. A file
    // that is too short ends only this helper, because a fatal assertion returns from the function
    // it stands in; the test that called it runs on with the file unchanged.
    std::vector<std::string> lines = Lines(path);
    ASSERT_GE(static_cast<int>(lines.size()), n);
    lines[n - 1] = text;
    WriteLines(path, lines);
}

// Puts every folder the settings code writes to inside a temporary directory and resets the
// program's global state before each test. Those globals outlive a test, so a new one that this
// code reads should be reset in SetUp as well, or the result will depend on the order of the
// tests.
class SectionFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveX = dir.path() + "/data/";
        Paths.DrivePix = dir.path() + "/pix/";
        // The support files come from the source tree and not from the scratch folder, as
        // CrossSectionItems.txt is looked up under this path when the interval store is read.
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
        // This number becomes part of the file names the tests look for: VELT0.XXX, VELT0.XXS,
        // XIntervals0.Dat and VELT0Batch.XXX.
        Paths.CFGnum_s = "0";
        // The flags of this state use -1 for true and 0 for false. In the view file the same
        // values often stand as #TRUE# and #FALSE#.
        Paths.SettingsWritable = -1;
        XWin = {};
        XView = {};
        XSys = {};
        XStore = {};
        Words = {};
        Modes = {};
        Pgm.RecentFilesSection = 1;
    }
    std::string cfg(const std::string& name) const { return dir.file(name); }
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Declared after the prompts it refers to, so it is destroyed before them and never outlives
    // the object it was given.
    platform::ScopedPrompts scoped{prompts};
};

// ---- View and system files ------------------------------------------------------------------

TEST_F(SectionFilesTest, FreshConfigurationWritesBothFilesWithTheirDefaults) {
    GetCrossSection("");
    GetCrossSectionSys();
    const std::string bytes = test::ReadAll(cfg("VELT0.XXX"));
    const std::vector<std::string> view = Lines(cfg("VELT0.XXX"));
    ASSERT_EQ(view.size(), 22u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 22) << "CR LF line ends";
    EXPECT_EQ(view[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(view[1], "\"6946\"");
    EXPECT_EQ(view[2], "100,\"mb\",\"km\",\"MSL\",#TRUE#,#TRUE#");
    EXPECT_EQ(view[6], "8,1,\"small\",1");
    EXPECT_EQ(view[10], "2000,2500,\"" + Paths.DriveX + "\",\"\"");
    EXPECT_EQ(view[11], "24,0,1,60,0");
    EXPECT_EQ(view[12], "\"None\",\"" + Paths.DrivePix + "\",\"Image\",\"overwrite\",\"YYYY-MM-DD HH:NN:SS\"");
    EXPECT_EQ(view[14], "0,0,60,0");
    EXPECT_EQ(view[17], "0,0,\"Down\",\"\",#FALSE#,#FALSE#");
    EXPECT_EQ(view[20], "0,0,\"Manual\",\"VELT_@Y@M@D_@H@N\",#TRUE#,#TRUE#,#FALSE#,#FALSE#");
    EXPECT_EQ(view[21], "0,0,\"\",\"\",#TRUE#,#TRUE#,#FALSE#,#FALSE#");
    // The seconds part is held to 59 when the interval is computed.
    EXPECT_EQ(XView.UpdateSeconds, 59);
    EXPECT_EQ(XView.SectionPanels, 1);
    EXPECT_EQ(Lines(cfg("VELT0.XXS")),
              (std::vector<std::string>{"\"This is a VELT system file -- Do Not Alter.\"", "\"6946\"", "1500,2000",
                                        "2500,1500", "1400,#FALSE#"}));

    // What was written reads back as it stands.
    XView.TopPressure = 250;
    XView.LogoPlace_s = "Up";
    XView.WindColor = -1;
    SaveCrossSection("");
    // Clearing the memory between the save and the read is what makes this a test of the file:
    // without it the three values would still be there even if nothing had been written.
    XView = {};
    GetCrossSection("");
    EXPECT_EQ(XView.TopPressure, 250);
    EXPECT_EQ(XView.LogoPlace_s, "Up");
    EXPECT_EQ(XView.WindColor, -1);
    XSys.ToolbarWidth = 2715;
    XSys.ZoomNoticeOff = -1;
    SaveCrossSectionSys();
    XSys = {};
    GetCrossSectionSys();
    EXPECT_EQ(XSys.ToolbarWidth, 2715);
    EXPECT_EQ(XSys.ZoomNoticeOff, -1);
}

TEST_F(SectionFilesTest, APanelCountNoWindowShowsReplacesTheFileWithDefaults) {
    GetCrossSection("");
    SetLine(cfg("VELT0.XXX"), 3, "500,\"km\",\"km\",\"AGL\",#FALSE#,#FALSE#");
    SetLine(cfg("VELT0.XXX"), 7, "0,5,\"large\",2");
    GetCrossSection("");
    EXPECT_EQ(XView.TopPressure, 100);
    EXPECT_EQ(XView.SectionPanels, 1);
    EXPECT_EQ(XView.LeftScale_s, "mb");
    EXPECT_EQ(Lines(cfg("VELT0.XXX"))[6], "8,1,\"small\",1");
    EXPECT_EQ(Lines(cfg("VELT0.XXX"))[2], "100,\"mb\",\"km\",\"MSL\",#TRUE#,#TRUE#");
}

TEST_F(SectionFilesTest, UpdateIntervalFromTheFile) {
    struct Case {
        const char* version;
        const char* line12;
        const char* line15;
        int32_t seconds;
    } cases[] = {
        // Files before 6422 hold only the seconds; the seconds part is held to 59.
        {"6400", "24,0,1,45,0", "0,0,60,0", 45},
        {"6400", "24,0,1,600,0", "0,0,60,0", 59},
        {"6946", "24,0,1,60,0", "0,2,30,0", 150},
        // Nine hours and more: 32400 + 600 seconds fit the interval's 32 bits.
        {"6946", "24,0,1,60,0", "9,10,0,0", 33000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.line12 + " / " + c.line15);
        XView = {};
        // The first pass needs this read to create the file that SetLine then edits. Later passes
        // find the file of the pass before, which is why every line that matters is set again.
        GetCrossSection("");
        SetLine(cfg("VELT0.XXX"), 2, std::string("\"") + c.version + "\"");
        // None of these values is a default, so finding them after the read shows that the file
        // was accepted and not replaced, even with the older version number.
        SetLine(cfg("VELT0.XXX"), 3, "300,\"km\",\"ft\",\"AGL\",#FALSE#,#TRUE#");
        SetLine(cfg("VELT0.XXX"), 12, c.line12);
        SetLine(cfg("VELT0.XXX"), 15, c.line15);
        GetCrossSection("");
        EXPECT_EQ(XView.UpdateSeconds, c.seconds);
        // The user's other settings stay.
        EXPECT_EQ(XView.TopPressure, 300);
        EXPECT_EQ(XView.LeftScale_s, "km");
        EXPECT_EQ(Lines(cfg("VELT0.XXX"))[2], "300,\"km\",\"ft\",\"AGL\",#FALSE#,#TRUE#");
    }
}

// A batch of time sections has its own view file. A custom view panel is named by panel and view
// together, so panel 3 of CV1 gives VELTview3CV1.XXX, while an empty panel falls back to the
// ordinary file even in that mode. Compare mode adds X and the side, 1 or 2.
TEST_F(SectionFilesTest, ViewFileNamesAndCompareMode) {
    XWin.TimeSectionBatch = -1;
    EXPECT_EQ(SectionViewFileName(""), cfg("VELTauto0.XXX"));
    XWin.TimeSectionBatch = 0;
    XWin.FusionMode = -1;
    XWin.FusionView_s = "CV1";
    EXPECT_EQ(SectionViewFileName("3"), cfg("VELTview3CV1.XXX"));
    EXPECT_EQ(SectionViewFileName(""), cfg("VELT0.XXX"));
    XWin.FusionMode = 0;

    for (int16_t panel : {1, 2}) {
        XWin.CompareX = panel;
        XView = {};
        GetCrossSection("");
        const std::string file = cfg("VELT0X" + std::to_string(panel) + ".XXX");
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(XView.SectionPanels, 2);
        EXPECT_EQ(XView.CursorDataX, 0);
        EXPECT_EQ(XView.DistType, 0);
        EXPECT_EQ(Lines(file)[6], "8,2,\"small\",1");
        // A compare file holding one panel is read, and written, with two.
        SetLine(file, 7, "8,1,\"small\",1");
        GetCrossSection("");
        EXPECT_EQ(XView.SectionPanels, 2);
        // The rule of two panels also holds when saving: a 1 set in memory still reaches the file
        // as 2, so the two compare files cannot drift to a single panel.
        XView.SectionPanels = 1;
        SaveCrossSection("");
        EXPECT_EQ(Lines(file)[6], "8,2,\"small\",1");
    }
    // Neither asking for a name nor working in compare mode creates the ordinary view file, so the
    // user's normal view is not touched by a comparison.
    EXPECT_FALSE(fs::exists(cfg("VELT0.XXX")));
}

TEST_F(SectionFilesTest, CustomViewPanelKeepsTheLiveSectionSettings) {
    XWin.FusionMode = -1;
    XWin.FusionView_s = "CV1";
    // The file has to exist before its lines can be replaced; this read creates it with the
    // defaults.
    GetCrossSection("5");
    SetLine(cfg("VELTview5CV1.XXX"), 11, "1,2,\"/elsewhere/\",\"YYMMDD\"");
    SetLine(cfg("VELTview5CV1.XXX"), 16, "\"UTC\",#TRUE#,#FALSE#,#FALSE#,#FALSE#");
    XView.AppendFolder_s = "/kept/";
    XView.TimeZone_s = "Local";
    GetCrossSection("5");
    EXPECT_EQ(XView.AppendFolder_s, "/kept/");
    EXPECT_EQ(XView.TimeZone_s, "Local");
    EXPECT_EQ(XView.FusionToolTF, -1);
    EXPECT_EQ(XView.SectionPanels, 1);
}

TEST_F(SectionFilesTest, ALogoThatIsGoneReadsEmpty) {
    GetCrossSection("");
    const std::string logo = dir.write("logo.jpg", "x");
    // The same line is tried with a path that does not exist and with one that does. Only the
    // missing name is emptied. The logo switch stays on in both cases, so code that draws the logo
    // has to expect a switch that is on and a name that is empty.
    for (const auto& [file, expected] : {std::pair{dir.file("gone.jpg"), std::string()}, std::pair{logo, logo}}) {
        SetLine(cfg("VELT0.XXX"), 18, "0,0,\"Down\",\"" + file + "\",#TRUE#,#FALSE#");
        GetCrossSection("");
        EXPECT_EQ(XView.LogoFile_s, expected);
        EXPECT_EQ(XView.LogoTF, -1);
    }
}

// Without the right to write, the three reads must still fill memory with the defaults, since the
// windows need usable values. Only the files are left out, and the scratch folder stays empty.
TEST_F(SectionFilesTest, NothingIsWrittenWhileTheConfigurationMayNotBeWritten) {
    Paths.SettingsWritable = 0;
    GetCrossSection("");
    GetCrossSectionSys();
    CrossSection_GetXIntervals("");
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_EQ(XView.TopPressure, 100);
    EXPECT_EQ(XSys.ToolbarWidth, 1400);
    EXPECT_EQ(XStore.XInterval(1), 5);
}

// ---- Interval store ---------------------------------------------------------------------------

TEST_F(SectionFilesTest, FreshIntervalFileHoldsTheDefaults) {
    CrossSection_GetXIntervals("");
    const std::vector<std::string> lines = Lines(cfg("XIntervals0.Dat"));
    ASSERT_EQ(lines.size(), 1138u);
    EXPECT_EQ(XStore.XInterval(1), 5);
    EXPECT_EQ(XStore.XColor(1), 255);
    EXPECT_EQ(XStore.XStyle(1), 2);
    EXPECT_EQ(XStore.XThickness(1), 1);
    EXPECT_EQ(XStore.XGradient_s(1), "P_ Default");
    // Colours are packed as red + 256 * green + 65536 * blue: 64 + 0 + 65536 * 128 = 8388672. By
    // the same rule the 255 of code 1 is pure red.
    EXPECT_EQ(XStore.XColor(2), 8388672);  // 64, 0, 128
    EXPECT_EQ(XStore.XInterval(8), 0.001f);
    EXPECT_EQ(XStore.XThickness(53), 3);
    EXPECT_EQ(XStore.XInterval(142), 0) << "codes 142-149 have no default interval";
    EXPECT_EQ(XStore.knum, 164);
    EXPECT_EQ(XStore.LastMeteoSlot, 141);
    EXPECT_EQ(lines[2], "#FALSE#,#FALSE#,0,0,\"\",\"\",\"N\",#TRUE#,#TRUE#,#FALSE#");
    EXPECT_EQ(lines[3], "5");
    EXPECT_EQ(lines[659], "\"P_ Wind Barbs\"");
    EXPECT_EQ(lines[824], "#TRUE#,#FALSE#,\"nbar\"");
    EXPECT_EQ(lines[825], "360");
    // A fatal assertion stops at the first wrong line and names it; otherwise one shifted block
    // would report a hundred failures.
    for (int n = 939; n <= 1038; ++n) ASSERT_EQ(lines[n - 1], "0") << n;
    for (int n = 1039; n <= 1138; ++n) ASSERT_EQ(lines[n - 1], "#TRUE#") << n;

    // The numbers written read back as they were.
    XStore = {};
    CrossSection_GetXIntervals("");
    // The comparison is exact on purpose: the text written for a number must carry enough digits
    // to give the same float again.
    EXPECT_EQ(XStore.XInterval(8), 0.001f);
    EXPECT_EQ(XStore.XInterval(46), 0.5f);
    EXPECT_EQ(XStore.XColor(43), 39 + 256 * 184 + 65536 * 112);
}

TEST_F(SectionFilesTest, ReadRepairs) {
    CrossSection_GetXIntervals("");
    const std::string file = cfg("XIntervals0.Dat");
    SetLine(file, 331 + 40, "0");        // style of code 40
    SetLine(file, 495 + 40, "0");        // thickness of code 40
    // Code 155 goes the other way from code 160: here a name that is present is cleared, while
    // there an empty name is filled in.
    SetLine(file, 660 + 155, "\"P_ Fog\"");
    SetLine(file, 660 + 160, "\"\"");
    SetLine(file, 3 + 161, "0");         // interval of code 161
    SetLine(file, 825, "#TRUE#,#FALSE#,\"\"");
    SetLine(file, 826, "0");
    // The seventh field is the refractivity unit, emptied here so that the read has to put N back.
    SetLine(file, 3, "#FALSE#,#FALSE#,0,0,\"\",\"\",\"\",#TRUE#,#TRUE#,#FALSE#");
    SetLine(file, 4, "7");               // a user's interval for code 1 stays
    CrossSection_GetXIntervals("");
    EXPECT_EQ(XStore.XStyle(40), 1);
    EXPECT_EQ(XStore.XThickness(40), 1);
    EXPECT_EQ(XStore.XGradient_s(155), "");
    EXPECT_EQ(XStore.XGradient_s(160), "P_ Thermal Index");
    EXPECT_EQ(XStore.XInterval(161), 2);
    EXPECT_EQ(XStore.OzoneUnit_s, "nbar");
    EXPECT_EQ(XStore.CrossWindDirection, 360);
    EXPECT_EQ(XStore.RefractivityUnit_s, "N");
    EXPECT_EQ(XStore.XInterval(1), 7);
    // A successful read leaves the file as it was.
    EXPECT_EQ(Lines(file)[3], "7");
}

// A gradient name that starts with the byte B6 is not repaired alone: the whole file counts as
// damaged. The old file is copied aside with .bad added, the defaults are laid over what was read,
// and the result is written under the usual name.
TEST_F(SectionFilesTest, AnUnfinishedGradientNameBringsBackTheDefaults) {
    CrossSection_GetXIntervals("");
    const std::string file = cfg("XIntervals0.Dat");
    SetLine(file, 4, "7");                          // code 1's interval
    // With no default to overwrite it, the 9 shows that the defaults are laid over the values read
    // and not over a cleared store.
    SetLine(file, 3 + 142, "9");                    // code 142: no default
    SetLine(file, 660 + 20, "\"\xB6 half written\"");
    CrossSection_GetXIntervals("");
    EXPECT_EQ(XStore.XInterval(1), 5);
    EXPECT_EQ(XStore.XInterval(142), 9) << "what the defaults leave unset keeps what was read";
    EXPECT_EQ(XStore.XGradient_s(20), "P_ Turbulence");
    EXPECT_EQ(Lines(file)[3], "5");
    EXPECT_EQ(Lines(file)[679], "\"P_ Turbulence\"");
    // The user's file is kept beside the new one.
    EXPECT_EQ(Lines(file + ".bad")[3], "7");
}

// The panel argument counts only while the custom view mode is on, giving XIntervals2CV4.Dat. With
// the mode off the same argument 2 is ignored and the ordinary file is used.
TEST_F(SectionFilesTest, CustomViewPanelsHaveTheirOwnIntervalFile) {
    XWin.FusionMode = -1;
    XWin.FusionView_s = "CV4";
    CrossSection_GetXIntervals("2");
    EXPECT_TRUE(fs::exists(cfg("XIntervals2CV4.Dat")));
    EXPECT_FALSE(fs::exists(cfg("XIntervals0.Dat")));
    XWin.FusionMode = 0;
    CrossSection_GetXIntervals("2");
    EXPECT_TRUE(fs::exists(cfg("XIntervals0.Dat")));
}

TEST_F(SectionFilesTest, ItemsFileOfAnotherSizeEndsTheProgramBeforeTheStoreIsTouched) {
    Paths.DriveP = dir.path() + "/prog/";
    fs::create_directories(Paths.DriveP);
    // The file announces 164 items but holds just one. The unnamed stream is closed at the end of
    // this statement, so the text is on disk before the read below.
    std::ofstream(Paths.DriveP + "CrossSectionItems.txt") << "164\r\n0,\"\"\r\n";
    // A marker that no default would give for code 1. Finding 42 after the halt shows that the
    // check comes before the first write to the store.
    XStore.XInterval(1) = 42;
    prompts.answer(platform::answer::OK);
    EXPECT_THROW(CrossSection_GetXIntervals(""), ProgramHalt);
    EXPECT_EQ(XStore.XInterval(1), 42);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Configuration file problem");
    EXPECT_EQ(prompts.asked()[0].text,
              "CrossSectionItems.txt contains insufficient information.\r\n\r\nContact NIV for assistance.");
    EXPECT_FALSE(fs::exists(cfg("XIntervals0.Dat")));

    // In a time-section batch nobody reads the box: its text is kept for the log, and the
    // program still ends.
    prompts.clear();
    // The box is not shown in this mode, so no answer is scripted. The halt is the same; the text
    // goes to StoredError and ErrorFlag is set.
    XWin.TimeSectionBatch = -1;
    EXPECT_THROW(CrossSection_GetXIntervals(""), ProgramHalt);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_NE(Words.StoredError.find("CrossSectionItems.txt contains insufficient information."), std::string::npos);

    // A support file that is missing skips the check: the start-up has named it already.
    prompts.clear();
    fs::remove(Paths.DriveP + "CrossSectionItems.txt");
    CrossSection_GetXIntervals("");
    EXPECT_EQ(XStore.XInterval(1), 5);
    EXPECT_TRUE(prompts.asked().empty());
}

// ---- Recent datasets ------------------------------------------------------------------------

class RecentSectionsTest : public SectionFilesTest {
protected:
    // Sets the state that opening a dataset leaves behind and then updates the list. The same full
    // path is given for removal, which keeps a dataset opened twice from standing in the list
    // twice. The file itself need not exist: entries are not checked when they are added.
    void Open(const std::string& name) {
        Paths.DriveX = dir.path() + "/data/";
        Words.DataSet_s = name;
        XRecent.RemovePath = Paths.DriveX + name;
        MakeRecentFilesx();
    }
    std::vector<std::string> Entries() {
        std::vector<std::string> out;
        for (const std::string& l : Lines(RecentSectionsFile())) out.push_back(l);
        return out;
    }
    // Entries are compared as raw lines, so the expected path carries the quotation marks it has
    // in the file.
    std::string Q(const std::string& name) { return "\"" + dir.path() + "/data/" + name + "\""; }
};

TEST_F(RecentSectionsTest, OpeningMovesTheDatasetToTheTopAndKeepsFive) {
    for (const char* n : {"a.crx", "b.crx", "c.crx"}) Open(n);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Q("c.crx"), Q("b.crx"), Q("a.crx")}));
    Open("a.crx");  // entry 3
    EXPECT_EQ(Entries(), (std::vector<std::string>{Q("a.crx"), Q("c.crx"), Q("b.crx")}));
    // Captions count from 1, matching the number in their text.
    EXPECT_EQ(XRecent.Caption[1], " 1.  " + dir.path() + "/data/a.crx");
    EXPECT_TRUE(XRecent.Visible[0]);
    EXPECT_FALSE(XRecent.Visible[4]);
    // Starting from a, c, b, the three new names push in from the top: f, e, d, a, c. The entry b
    // is sixth and drops out.
    for (const char* n : {"d.crx", "e.crx", "f.crx"}) Open(n);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Q("f.crx"), Q("e.crx"), Q("d.crx"), Q("a.crx"), Q("c.crx")}));
    // No dataset open: the list is written again as it is.
    Words.DataSet_s.clear();
    // Both the name and the path to remove have to be empty here; a path left over from the last
    // Open would name f.crx for removal.
    XRecent.RemovePath.clear();
    MakeRecentFilesx();
    EXPECT_EQ(Entries().size(), 5u);
}

// The entry opened last stands first, so here.crx is number 1 and gone.crx number 2. Choosing an
// entry sets the folder, the dataset name and the message word before the callback opens it. For a
// missing file the callback is not run: one message appears, the entry leaves the file and its
// caption is emptied.
TEST_F(RecentSectionsTest, AnEntryWhoseFileHasGoneIsReportedAndRemoved) {
    fs::create_directories(dir.path() + "/data");
    dir.write("data/here.crx", "x");
    Open("gone.crx");
    Open("here.crx");
    GetRecentFilesx();
    bool opened = false;
    mnuRecentFile_Click(1, [&] { opened = true; });
    EXPECT_TRUE(opened);
    EXPECT_EQ(Words.MSG, "recentfile");
    EXPECT_EQ(Words.DataSet_s, "here.crx");
    EXPECT_EQ(Paths.DriveX, dir.path() + "/data/");
    opened = false;
    Words.MSG.clear();
    prompts.answer(platform::answer::OK);
    mnuRecentFile_Click(2, [&] { opened = true; });
    EXPECT_FALSE(opened);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, dir.path() + "/data/gone.crx does not exist.");
    EXPECT_EQ(Entries(), (std::vector<std::string>{Q("here.crx")}));
    EXPECT_EQ(XRecent.Caption[2], "");
}

TEST_F(RecentSectionsTest, ALongerListShowsItsFirstFiveAndTheOptionOffTouchesNothing) {
    std::ofstream out(RecentSectionsFile(), std::ios::binary);
    for (int i = 1; i <= 7; ++i) out << "\"/d/s" << i << ".crx\"\r\n";
    // Closed by hand because the stream lives to the end of the test, and its buffered lines might
    // not be on disk when the list is read next.
    out.close();
    GetRecentFilesx();
    EXPECT_EQ(XRecent.Caption[5], " 5.  /d/s5.crx");
    // With the option off neither adding nor reading does anything: x.crx is not added, no entry
    // becomes visible, and all seven lines stay. Their number also shows that the earlier read,
    // which displays five, did not shorten the file.
    Pgm.RecentFilesSection = 0;
    XRecent = {};
    Open("x.crx");
    GetRecentFilesx();
    EXPECT_FALSE(XRecent.Visible[0]);
    EXPECT_EQ(Entries().size(), 7u);
}


// ---- Batch image settings -------------------------------------------------------------------

class BatchImageFileTest : public SectionFilesTest {
protected:
    void SetUp() override {
        // The base part has to run first, because it points the paths at the scratch folder and
        // resets the window state.
        SectionFilesTest::SetUp();
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveD);
        BatchImage = {};
        XTitles = {};
        XValues = {};
    }
    // These three globals are not reset by the base fixture, so they are cleared afterwards as
    // well, to keep batch values out of tests that use only the base.
    void TearDown() override {
        BatchImage = {};
        XTitles = {};
        XValues = {};
    }
    std::vector<std::string> Written() const {
        const std::vector<std::string> all = Lines(cfg("VELT0Batch.XXX"));
        return all.size() > 2 ? std::vector<std::string>(all.begin() + 2, all.end()) : all;
    }
    // The five records after the two heading lines. The export folder is the data folder set in
    // SetUp; the temporary directory is a base member and so already exists when this text is
    // built.
    const std::vector<std::string> defaults{"\"None\",\"\",\"Batch Image\",0", "0,0",
                                            "0,0,0,0,\"Last\",\"" + dir.path() + "/data/\"",
                                            "0,0,0,0,\"Manual\",\"VELT_@Y@M@D_@H@N\"", "\"\""};
};

TEST_F(BatchImageFileTest, AMissingOrCutFileGivesTheDefaultsAndIsWrittenNew) {
    GetBatchImage(kTimeSectionBatch);
    const std::vector<std::string> all = Lines(cfg("VELT0Batch.XXX"));
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(all[1], "\"6946\"");
    EXPECT_EQ(Written(), defaults);

    // Every setting saved, read back; then the file cut after record 6.
    BatchImage.BatchImageType = "PNG";
    BatchImage.BatchImageFolder = dir.path() + "/pix/";
    BatchImage.BatchImageUpload = -1;
    BatchImage.BatchBeep = -1;
    BatchImage.BatchExport = -1;
    BatchImage.BatchExportWhich = "All";
    BatchImage.BatchMode_s = "Manual/Tokens";
    XTitles.BatchTitle = -1;
    XValues.PrintSourceData = -1;
    XValues.PrintSourceParam = "Temperature";
    SaveBatchImage(kTimeSectionBatch);
    EXPECT_EQ(Written()[3], "0,0,-1,-1,\"Manual/Tokens\",\"VELT_@Y@M@D_@H@N\"");
    BatchImage = {};
    XTitles = {};
    XValues = {};
    // Needed for the read below to take the printed parameter from the file; outside such a batch
    // that one value is left as it is in memory.
    XWin.TimeSectionBatch = -1;
    GetBatchImage(kTimeSectionBatch);
    EXPECT_EQ(BatchImage.BatchImageType, "PNG");
    EXPECT_EQ(BatchImage.BatchImageUpload, -1);
    EXPECT_EQ(BatchImage.BatchBeep, -1);
    EXPECT_EQ(BatchImage.BatchExit, 0);
    EXPECT_EQ(BatchImage.BatchExport, -1);
    EXPECT_EQ(BatchImage.BatchExportWhich, "All");
    EXPECT_EQ(BatchImage.BatchMode_s, "Manual/Tokens");
    EXPECT_EQ(XTitles.BatchTitle, -1);
    EXPECT_EQ(XValues.PrintSourceData, -1);
    EXPECT_EQ(XValues.PrintSourceParam, "Temperature");

    std::vector<std::string> cut = Lines(cfg("VELT0Batch.XXX"));
    // Only the last of the seven lines goes, and the six before it are still good. Even so nothing
    // of them is kept: PNG becomes None, the beep is off again and the file is rewritten with the
    // defaults.
    cut.pop_back();
    WriteLines(cfg("VELT0Batch.XXX"), cut);
    GetBatchImage(kTimeSectionBatch);
    EXPECT_EQ(BatchImage.BatchImageType, "None");
    EXPECT_EQ(BatchImage.BatchBeep, 0);
    EXPECT_EQ(XTitles.BatchTitle, 0);
    EXPECT_EQ(XValues.PrintSourceParam, "");
    EXPECT_EQ(Written(), defaults);
}

// Empty texts and a missing folder are mended one by one, unlike a cut file or a bad switch, which
// bring back all defaults. The type JPG therefore survives the first read. The export switch stays
// on too, with the data folder standing in for the one that is gone.
TEST_F(BatchImageFileTest, ReadingRepairsEmptyTextsAndAGoneExportFolder) {
    SaveBatchImage(kTimeSectionBatch);
    SetLine(cfg("VELT0Batch.XXX"), 3, "\"JPG\",\"\",\"\",0");
    SetLine(cfg("VELT0Batch.XXX"), 5, "0,0,-1,0,\"Last\",\"" + dir.path() + "/gone/\"");
    SetLine(cfg("VELT0Batch.XXX"), 6, "0,0,0,0,\"\",\"\"");
    SetLine(cfg("VELT0Batch.XXX"), 7, "\"Dew point\"");
    XValues.PrintSourceParam = "kept";
    GetBatchImage(kTimeSectionBatch);
    EXPECT_EQ(BatchImage.BatchImageType, "JPG");
    EXPECT_EQ(BatchImage.BatchImageName, "Batch Image");
    EXPECT_EQ(BatchImage.BatchMode_s, "Manual");
    EXPECT_EQ(BatchImage.ImageTokens, "VELT_@Y@M@D_@H@N");
    EXPECT_EQ(BatchImage.BatchExportFolder, Paths.DriveD);
    EXPECT_EQ(BatchImage.BatchExport, -1);
    // Outside a time-section batch the printed parameter is not the file's.
    EXPECT_EQ(XValues.PrintSourceParam, "kept");
    // The repairs stay in memory until the next save.
    EXPECT_EQ(Lines(cfg("VELT0Batch.XXX"))[4], "0,0,-1,0,\"Last\",\"" + dir.path() + "/gone/\"");
    XWin.TimeSectionBatch = -1;
    GetBatchImage(kTimeSectionBatch);
    EXPECT_EQ(XValues.PrintSourceParam, "Dew point");

    // A switch that is no number is damage: the defaults.
    SetLine(cfg("VELT0Batch.XXX"), 4, "\"yes\",0");
    GetBatchImage(kTimeSectionBatch);
    EXPECT_EQ(BatchImage.BatchImageType, "None");
    EXPECT_EQ(Written(), defaults);
}

// One set of variables serves both kinds, but each kind has its own file, .XXX for time sections
// and .SDG for soundingrams. Whoever switches kind must read again, as memory holds whatever was
// set or read last.
TEST_F(BatchImageFileTest, TheKindsShareTheSettingsAndNothingIsWrittenWithoutTheRight) {
    BatchImage.BatchImageType = "GIF";
    SaveBatchImage(kSoundingramBatch);
    BatchImage.BatchImageType = "BMP";
    SaveBatchImage(kTimeSectionBatch);
    GetBatchImage(kSoundingramBatch);
    EXPECT_EQ(BatchImage.BatchImageType, "GIF");
    GetBatchImage(kTimeSectionBatch);
    EXPECT_EQ(BatchImage.BatchImageType, "BMP");

    const std::string before = test::ReadAll(cfg("VELT0Batch.XXX"));
    Paths.SettingsWritable = 0;
    BatchImage.BatchImageType = "TIF";
    SaveBatchImage(kTimeSectionBatch);
    EXPECT_EQ(test::ReadAll(cfg("VELT0Batch.XXX")), before);
    // With the file gone and no right to write, the read can only fall back to the defaults in
    // memory; BMP, still set from the time section, has to give way to None.
    fs::remove(cfg("VELT0Batch.SDG"));
    GetBatchImage(kSoundingramBatch);
    EXPECT_EQ(BatchImage.BatchImageType, "None");
    EXPECT_FALSE(fs::exists(cfg("VELT0Batch.SDG")));
}

// The batch file has a beep, exit, mode and file name mask of its own, which are read into
// BatchImage. The similar values in Sys are a separate set, and reading either kind must leave
// them alone.
TEST_F(BatchImageFileTest, ReadingNeverChangesTheBatchAndTimerChoices) {
    Sys.BeepAfterBatch = -1;
    Sys.ExitAfterBatch = -1;
    Sys.BatchMode_s = "Automatic";
    Sys.BatchImageMask_s = "MINE_@Y";
    GetBatchImage(kTimeSectionBatch);
    GetBatchImage(kSoundingramBatch);
    EXPECT_EQ(Sys.BeepAfterBatch, -1);
    EXPECT_EQ(Sys.ExitAfterBatch, -1);
    EXPECT_EQ(Sys.BatchMode_s, "Automatic");
    EXPECT_EQ(Sys.BatchImageMask_s, "MINE_@Y");
    // No fixture here resets Sys, so the test does it itself. The checks above are non-fatal, so
    // this line is reached even when one of them fails.
    Sys = {};
}

}  // namespace
}  // namespace velt
