// The Custom View's own files: the layout file with its undo copy, the clock options and the
// view list, read back as the window reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "xsection/SectionMeteogram.h"

namespace velt {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(bytes.substr(start));
            break;
        }
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// The code under test works on global state, so each test starts from reset globals and a
// temporary folder of its own. Configuration and user files land side by side in that folder.
class CustomViewFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Paths = {};
        // The slash is needed because file names are simply appended to the folder, as
        // FusionUndoFile does.
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveUser = dir.path() + "/";
        Modes = {};
        Words = {};
        Views = {};
        CVLayout = {};
    }
    // With the globals reset, the configuration number and the view are both 0, which gives this
    // name.
    std::string Layout0() const { return dir.file("VELT0_CV0.FUS"); }
    // A layout file of the given panels (kind, left, top, width, height) with line 43's counts.
    std::string WriteLayout(const std::string& counts, const std::vector<std::string>& panels,
                            const std::string& name = "VELT0_CV0.FUS") const {
        std::string b = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"\",\"\",\"\",\"\"\r\n";
        b += "#TRUE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"\",\"\",0,0,0\r\n";
        // Nineteen panel texts and nineteen panel images, all empty.
        for (int k = 0; k < 38; ++k) b += "\"\"\r\n";
        b += counts + "\r\n";
        for (const std::string& p : panels) b += p + "\r\n";
        // Returns the path of the written file, so a test can read the same bytes back for
        // comparison.
        return dir.write(name, b);
    }
    test::TempDir dir;
    // Must be declared before the scope object that refers to it: members are built in this order
    // and destroyed in reverse, so the prompts outlive their use.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(CustomViewFiles, FreshViewGetsTheDefaultLayoutWrittenAndItsUndoCopy) {
    GetFusion("");
    const std::string bytes = test::ReadAll(Layout0());
    const std::vector<std::string> lines = Lines(bytes);
    // 43 fixed lines and three for the single panel.
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(lines[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(lines[1], "\"6946\"");
    EXPECT_EQ(lines[2], "\"\",\"\",\"\",\"\"");
    EXPECT_EQ(lines[3], "#TRUE#,#TRUE#,#FALSE#,#FALSE#,\"\",\"\",\"\",0,0,0");
    // Highest panel index 0, then one diagram, no nomogram and no display.
    EXPECT_EQ(lines[42], "0,1,0,0");
    EXPECT_EQ(lines[43], "\"initialize\"");
    EXPECT_EQ(lines[44], "4000,1000");
    EXPECT_EQ(lines[45], "8000,6000");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(test::ReadAll(dir.file("FusionTempFile.txt")), bytes);
    EXPECT_EQ(CVLayout.ShowInitMessage, -1);
    // A missing file is an ordinary start, so no box may appear.
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(CustomViewFiles, DamagedLayoutsGiveTheDefaultAndAreKeptAsBad) {
    struct Case {
        const char* what;
        std::string counts;
        std::vector<std::string> panels;
    };
    // The first case passes the range check and fails when the first kind word is read; the other
    // two fail on the count itself, one on each side of 0 to 19.
    const std::vector<Case> cases = {
        {"first count 2, file ends after line 43", "2,3,0,0", {}},
        {"first count -1", "-1,0,0,0", {}},
        {"first count 25", "25,26,0,0", {"\"Sounding\"", "1,1", "1,1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damaged = test::ReadAll(WriteLayout(c.counts, c.panels));
        CVLayout = {};
        // A value that neither the constructor nor the cases produce, so the 0 expected below must
        // come from the fallback.
        CVLayout.PanelMax = 5;
        GetFusion("");
        EXPECT_EQ(CVLayout.PanelMax, 0);
        EXPECT_EQ(CVLayout.PanelDisplay(0), "initialize");
        EXPECT_EQ(CVLayout.ShowInitMessage, -1);
        EXPECT_EQ(Lines(test::ReadAll(Layout0())).size(), 46u);
        // The loop reuses one file name, so this also shows that a later damaged file replaces the
        // ".bad" copy of the case before.
        EXPECT_EQ(test::ReadAll(Layout0() + ".bad"), damaged);
    }
}

TEST_F(CustomViewFiles, TextsWithCommasAndQuotesSurviveASaveAndTheNextRead) {
    CVLayout.PanelMax = 1;
    CVLayout.DiagramCount = 1;
    CVLayout.DisplayCount = 1;
    // Setting PanelMax does not size the arrays; they must reach index 1 before the assignments
    // below and before the save.
    CVLayout.PanelDisplay.redim(1);
    CVLayout.PanelPlace.redim(1, 2);
    CVLayout.PanelSize.redim(1, 2);
    CVLayout.PanelDisplay(0) = "Sounding";
    CVLayout.PanelDisplay(1) = "Text Box";
    CVLayout.PanelPlace(1, 1) = 1234.5f;
    CVLayout.PanelSize(1, 2) = 50;
    CVLayout.PanelText(1) = "Norman, OK \"12Z\" run";
    CVLayout.PanelImage(2) = "/tmp/a,b.png";
    // Differs from the default of -1, so the 0 found after the reset can have come from the file
    // alone.
    CVLayout.TextCentered = 0;
    SaveFusion("");
    // Clears what was set above, so the checks below see just what the read brought back.
    CVLayout = {};
    GetFusion("");
    EXPECT_EQ(CVLayout.PanelText(1), "Norman, OK \"12Z\" run");
    EXPECT_EQ(CVLayout.PanelImage(2), "/tmp/a,b.png");
    EXPECT_EQ(CVLayout.PanelMax, 1);
    EXPECT_EQ(CVLayout.PanelDisplay(1), "Text Box");
    EXPECT_FLOAT_EQ(CVLayout.PanelPlace(1, 1), 1234.5f);
    EXPECT_EQ(CVLayout.TextCentered, 0);
    EXPECT_EQ(CVLayout.ImageStretch, -1);
    EXPECT_EQ(CVLayout.ShowInitMessage, 0);
    // Panel 0 takes indexes 43 to 45 and panel 1 takes 46 to 48, so 47 is the Left and Top line of
    // panel 1.
    EXPECT_EQ(Lines(test::ReadAll(Layout0()))[47], "1234.5,0");
}

TEST_F(CustomViewFiles, WorkingCopyIsWrittenButTheUndoCopyFollowsTheLayoutFile) {
    GetFusion("");  // the default layout, and the undo copy of it
    const std::string saved = test::ReadAll(Layout0());
    CVLayout.PanelDisplay(0) = "Hodograph";
    // Writes the ".FVS" file; the ".FUS" file still holds "initialize", and that is what the undo
    // copy must go on matching.
    SaveFusion("configs");
    EXPECT_EQ(Lines(test::ReadAll(dir.file("VELT0_CV0.FVS")))[43], "\"Hodograph\"");
    EXPECT_EQ(test::ReadAll(dir.file("FusionTempFile.txt")), saved);
    CVLayout = {};
    // Reads the working copy back, so the edit survives the reset although the layout file does
    // not have it.
    GetFusion("changed");
    EXPECT_EQ(CVLayout.PanelDisplay(0), "Hodograph");
}

TEST_F(CustomViewFiles, ReadingAnotherViewsLayoutMakesItTheUndoCopy) {
    const std::string view3 = WriteLayout("0,1,0,0", {"\"Hodograph\"", "100,200", "3000,2000"}, "VELT0_CV3.FUS");
    // Leaves view 0's default as the undo copy, so the match with view 3 at the end proves that
    // the second read replaced it.
    GetFusion("");  // view 0: a fresh default, saved
    Views.CurrentView = 3;
    GetFusion("");
    EXPECT_EQ(CVLayout.PanelDisplay(0), "Hodograph");
    EXPECT_EQ(test::ReadAll(dir.file("FusionTempFile.txt")), test::ReadAll(view3));
}

TEST_F(CustomViewFiles, UnknownKindIsReportedOnceAndTheProgramGoesOn) {
    // The first count is the highest index, so 2 announces three panels: unknown, known, unknown.
    WriteLayout("2,1,0,2", {"\"Skew-T\"", "1,1", "1,1", "\"Text Box\"", "1,1", "1,1", "\"Hodo\"", "1,1", "1,1"});
    prompts.answer(platform::answer::OK);
    GetFusion("");
    // Two panels are unknown, yet a single box is allowed for the whole read.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Fusion Panel Error");
    EXPECT_EQ(prompts.asked()[0].text, "PL Index = 0\r\n\r\nPL Display = Skew-T\r\n\r\nContact NIV for assistance.");
    EXPECT_EQ(CVLayout.PanelDisplay(0), "-");
    EXPECT_EQ(CVLayout.PanelDisplay(1), "Text Box");
    EXPECT_EQ(CVLayout.PanelDisplay(2), "-");
    // Blanked panels keep their places, so the indexes of the others do not shift.
    EXPECT_EQ(CVLayout.PanelMax, 2);

    // Nobody watches a batch run: the text is stored, no box waits.
    prompts.clear();
    // Makes the run count as unattended. The file still holds "Skew-T", because the first read
    // replaced the word in memory only, so the second read meets it again.
    Modes.TimerMode = -1;
    GetFusion("");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(Words.StoredError.find("PL Display = Skew-T"), std::string::npos);
}

TEST_F(CustomViewFiles, PanelFontRatioScalesBySizeAndShape) {
    struct Case {
        const char* kind;
        float expected;
    };
    for (const Case& c : {Case{"Sounding", 0.4193f}, Case{"Cross-Section", 0.3913f}, Case{"Meteogram", 0.3913f},
                          Case{"Hodograph", 0.4193f}}) {
        SCOPED_TRACE(c.kind);
        // w = 9600 / 19200 = 0.5 and h = 3840 / 15360 = 0.25, so the root is 0.5590. Times 0.75
        // that is 0.4193. For the section kinds d = |1 - 2| = 1 lowers the factor to 0.70, which
        // gives 0.3913.
        EXPECT_NEAR(PanelFontRatio(9600, 3840, 19200, 15360, c.kind), c.expected, 5e-5);
    }
}

TEST_F(CustomViewFiles, ClockOptionsDefaultsAndTextItemsKeptAsTexts) {
    GetDTG();
    const std::vector<std::string> lines = Lines(test::ReadAll(dir.file("VELT0.DTG")));
    // The marker, the version code and twenty items, so item n stands at index n + 1.
    ASSERT_EQ(lines.size(), 22u);
    const std::vector<std::string> expected = {"1", "1", "0", "\"0\"", "\"UTC\""};
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(lines[2 + k], expected[k]) << k;
    for (std::size_t k = 7; k < 22; ++k) EXPECT_EQ(lines[k], "-999") << k;

    std::string file = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n0\r\n1\r\n1\r\n\"+5\"\r\n\"Z\"\r\n";
    // Items 6 to 20, with item 8 set apart from the -999 around it to show that the positions are
    // kept.
    for (int k = 6; k <= 20; ++k) file += (k == 8 ? "1200" : "-999") + std::string("\r\n");
    dir.write("VELT0.DTG", file);
    GetDTG();
    // The comparison covers all three fields: a text item carries the number 0, not the -999 a new
    // ClockItem starts with.
    EXPECT_EQ(Views.TimeDisplay(4), (ClockItem{true, 0, "+5"}));
    EXPECT_EQ(Views.TimeDisplay(8).number, 1200);
    EXPECT_EQ(Views.TimeDisplay(1).number, 0);
    SaveDTG();
    // Unchanged options must be written back byte for byte, with "+5" still quoted and its sign
    // kept.
    EXPECT_EQ(test::ReadAll(dir.file("VELT0.DTG")), file);

    // A short file keeps what was read and takes the defaults where they apply.
    dir.write("VELT0.DTG", "\"x\"\r\n\"6946\"\r\n0\r\n0\r\n");
    GetDTG();
    EXPECT_EQ(Views.TimeDisplay(1).number, 1);
    EXPECT_EQ(Views.TimeDisplay(5).text, "UTC");
    EXPECT_EQ(Views.TimeDisplay(12).number, -999);
    EXPECT_EQ(Lines(test::ReadAll(dir.file("VELT0.DTG"))).size(), 22u);
}

TEST_F(CustomViewFiles, ViewListStartsWithTheDefaultView) {
    GetViewers();
    std::vector<std::string> lines = Lines(test::ReadAll(dir.file("VELT0.FUV")));
    // The marker, the version code, the line with the two view numbers and twenty descriptions, so
    // description n stands at index n + 3.
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[2], "0,0");
    EXPECT_EQ(lines[3], "\"Default\"");
    for (std::size_t k = 4; k < 23; ++k) EXPECT_EQ(lines[k], "\"\"") << k;
    EXPECT_EQ(Modes.CustomViewSuffix, "CV0");

    // Default view 4, stored current view 7: the read must start with 4 and drop the 7, and the
    // suffix must follow as "CV4".
    lines[2] = "4,7";
    // Description 2, with a comma inside the quotes that must not split the item.
    lines[5] = "\"Storm, view\"";
    std::string file;
    for (const std::string& l : lines) file += l + "\r\n";
    dir.write("VELT0.FUV", file);
    GetViewers();
    EXPECT_EQ(Views.DefaultView, 4);
    EXPECT_EQ(Views.CurrentView, 4);
    EXPECT_EQ(Views.ViewDescriptions(2), "Storm, view");
    EXPECT_EQ(Modes.CustomViewSuffix, "CV4");
}

TEST_F(CustomViewFiles, ToolGLine) {
    // The levels passed here must not reach the file, since no sounding is loaded.
    WriteToolG(false, 40, 30, 300);
    EXPECT_EQ(test::ReadAll(dir.file("ToolG.dat")), "0,0,0,0,0,0,0,0\r\n");
    WriteToolG(true, 40, 30, 300);
    EXPECT_EQ(test::ReadAll(dir.file("ToolG.dat")), "1,0,40,30,0,0,300,0\r\n");
}


TEST_F(CustomViewFiles, MeteogramOptionsOfEachPanelAndView) {
    Modes.CustomViewSuffix = "CV0";
    XMeteo = {};
    // Differs from the default, so the equality check after GetMGM fails if the old options are
    // left standing.
    MeteoOptions.ProjectionOn = true;
    // A new panel: the defaults, written at once.
    GetMGM("3");
    EXPECT_EQ(MeteoOptions, MeteogramOptions{});
    // The scale mode and the grid lines live in XMeteo, outside MeteogramOptions, so the equality
    // above does not cover them.
    EXPECT_EQ(XMeteo.MeteoScaleMode_s, "Stack");
    EXPECT_EQ(XMeteo.MeteoGridLines, -1);
    // Panel tag "3" followed by the view suffix "CV0".
    const std::string written = test::ReadAll(dir.file("VELT3CV0.MGM"));
    const std::vector<std::string> lines = Lines(written);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{"2000,2000", "\"Stack\",#TRUE#,#TRUE#", "0",
                                        "#TRUE#,#FALSE#,\"YYYY-MM-DD HH:NN:SS\"", "#FALSE#,2,#TRUE#,20",
                                        "1,#TRUE#,15", "0,0,0,0,0", "\"\",\"\",\"\",\"\",\"\"",
                                        "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#"}));
    // Values read back; an empty scale mode reads as "Stack" and the file stays; a file cut
    // after line 8 reads.
    const std::string head = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n1500,2500\r\n";
    const std::string rest = "#FALSE#,#FALSE#\r\n2\r\n#FALSE#,#TRUE#,\"DD-MM-YYYY HH:NN:SS\"\r\n"
                             "#TRUE#,3,#FALSE#,30\r\n2,#FALSE#,45\r\n";
    for (const char* mode : {"\"\"", "\"Only2\""}) {
        SCOPED_TRACE(mode);
        const std::string bytes = head + mode + "," + rest;
        dir.write("VELT1CV3.MGM", bytes);
        // The suffix is part of the file name, so it must be set before GetMGM to reach the "CV3"
        // file.
        Modes.CustomViewSuffix = "CV3";
        GetMGM("1");
        EXPECT_EQ(XMeteo.MeteoScaleMode_s, std::string(mode) == "\"\"" ? "Stack" : "Only2");
        EXPECT_EQ(XMeteo.MeteoGridLines, 0);
        EXPECT_EQ(MeteoOptions.MeteoDialogTop, 1500);
        EXPECT_EQ(MeteoOptions.MeteoDialogLeft, 2500);
        EXPECT_FALSE(MeteoOptions.DataLines);
        EXPECT_EQ(MeteoOptions.LabelOption, 2);
        EXPECT_EQ(MeteoOptions.DTGFormat, "DD-MM-YYYY HH:NN:SS");
        EXPECT_TRUE(MeteoOptions.ProjectionOn);
        EXPECT_EQ(MeteoOptions.ProjectionHours, 3);
        EXPECT_FALSE(MeteoOptions.ProjectionByHours);
        EXPECT_EQ(MeteoOptions.ProjectionPercent, 30);
        EXPECT_EQ(MeteoOptions.ProjectionDegree, 2);
        EXPECT_FALSE(MeteoOptions.ProjectionDamping);
        EXPECT_EQ(MeteoOptions.LookbackMinutes, 45);
        // A file that reads well is left alone: the empty scale mode becomes "Stack" in memory but
        // stays empty on disk, and the short file is not filled up to eleven lines.
        EXPECT_EQ(test::ReadAll(dir.file("VELT1CV3.MGM")), bytes);
    }
    // A damaged file gives the defaults and is rewritten.
    dir.write("VELT2CV3.MGM", head + "\"Stack\",7\r\n");
    GetMGM("2");
    EXPECT_EQ(MeteoOptions, MeteogramOptions{});
    // Equal to the file written for panel 3 in view 0, because the contents name neither the panel
    // nor the view.
    EXPECT_EQ(test::ReadAll(dir.file("VELT2CV3.MGM")), written);
}

}  // namespace
}  // namespace velt
