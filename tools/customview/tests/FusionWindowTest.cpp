// The Custom View window offscreen: its start-up from each opener, its layout pass, its
// sounding panels drawn from a real sounding, its open road and its close; its stepping and
// loops, panel clicks, arranging, pointer frame, real-time button and time options.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/MountainWaveResults.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "app/ui/CustomViewLinks.h"
#include "automation/batch/BatchWindows.h"
#include "core/settings/HodographSettings.h"
#include "mainwindow/DataDisplaySelector.h"
#include "decoders/ArchiveDecoders.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Monitors.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DrawText.h"
#include "diagram/HodoState.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/WaveDiagram.h"
#include "diagram/tests/ControlImage.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/ui/MountainsDialog.h"
#include "mainwindow/RecentFiles.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/AircraftSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FilePickers.h"
#include "sounding/FloodBars.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ui/SoundingramForm.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionInteraction.h"
#include "tools/customview/ui/FusionTimeDialog.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/customview/tests/FusionFixture.h"
#include "tools/options/ui/TitleEditorWindow.h"
#include "tools/text/ThicknessReport.h"
#include "tools/maps/GridFinders.h"
#include "tools/maps/GridMapState.h"
#include "tools/maps/ui/WorldMapWindow.h"
#include "tools/text/ui/ReportWindows.h"
#include "xsection/CreateSection.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveSearch.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/LiveSectionState.h"
#include "xsection/CrxFile.h"
#include "xsection/SectionAnalysisSetup.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDates.h"
#include "xsection/LiveTimeLabels.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/ui/AppendSoundingsForm.h"
#include "xsection/SectionWindowWords.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// A form that stands for a window that hands over to the Custom View.
class Opener : public platform::Form {
public:
    explicit Opener(const std::string& name) : platform::Form(name) {}
    void Form_Unload(int&) override { wordAtUnload = Words.MSG; }
    static inline std::string wordAtUnload;
};

using test::Lines;

class FusionWindowTest : public test::FusionFixture {
protected:
    // The layout file of view 0 with the given panels (kind, left, top, width, height) and the
    // auto-load entry of line 3.
    // texts: the panel texts from the first on.
    std::string WriteLayout(const std::vector<std::vector<std::string>>& panels, const std::string& line3 = "\"\",\"\",\"\",\"\"",
                            const std::vector<std::string>& texts = {}) {
        return dir.write("VELT0_CV0.FUS", test::LayoutText(panels, line3, texts));
    }
    // A RAW file of the given levels in the data folder, nothing left loaded.
    std::string SmallRaw(const std::string& name, const std::vector<test::PLevel>& p) {
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        Builder::SetSounding(p, {{0, 180, 10}, {1000, 200, 20}}, 300, "RAW");
        Snd.VELTINFO = "Small test sounding";
        fs::create_directories(dir.file("data"));
        const std::string path = dir.file("data/" + name);
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = dir.file("data") + "/";
        return path;
    }
    static QImage ClientShot(Fusion& w) { return w.Client->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(FusionWindowTest, FirstStartMakesAOnePanelSoundingView) {
    platform::Forms::Register("VELTWIN", [] { return new Opener("VELTWIN"); });
    platform::Forms::Load("VELTWIN");
    Fusion& w = Open("from veltwin");
    EXPECT_FALSE(platform::Forms::IsLoaded("VELTWIN"));
    EXPECT_EQ(w.windowTitle().toStdString(), "VELT Custom View ");
    EXPECT_EQ(w.Label3->text().toStdString(), " 0  of  0");
    EXPECT_EQ(w.findChild<QLabel*>("lblNotice"), nullptr);
    // The initialization message at the first activation, once.
    w.Form_Activate();
    w.Form_Activate();
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Custom View initialization message"});

    const std::string layout = test::ReadAll(dir.file("VELT0_CV0.FUS"));
    const std::vector<std::string> lines = Lines(layout);
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(lines[3], "#TRUE#,#TRUE#,#FALSE#,#FALSE#,\"\",\"\",\"\",0,0,0");
    EXPECT_EQ(lines[43], "\"Sounding\"");
    EXPECT_EQ(lines[44], "4000,1000");
    EXPECT_EQ(lines[45], "8000,6000");
    EXPECT_EQ(test::ReadAll(dir.file("FusionTempFile.txt")), layout);
    const std::vector<std::string> dtg = Lines(test::ReadAll(dir.file("VELT0.DTG")));
    ASSERT_EQ(dtg.size(), 22u);
    EXPECT_EQ(std::vector<std::string>(dtg.begin() + 2, dtg.begin() + 7),
              (std::vector<std::string>{"1", "1", "0", "\"0\"", "\"UTC\""}));
    EXPECT_EQ(dtg[21], "-999");
    const std::vector<std::string> fuv = Lines(test::ReadAll(dir.file("VELT0.FUV")));
    ASSERT_EQ(fuv.size(), 23u);
    EXPECT_EQ(fuv[2], "0,0");
    EXPECT_EQ(fuv[3], "\"Default\"");
    EXPECT_EQ(test::ReadAll(dir.file("ToolG.dat")), "0,0,0,0,0,0,0,0\r\n");

    // One empty skew-T from 267 to 800 px across and 67 to 467 px down.
    const QRect panel = w.Picture1[0]->geometry();
    EXPECT_EQ(panel, QRect(267, 67, 533, 400));
    EXPECT_EQ(w.Client->width(), 1280);
    for (int i = 1; i <= 19; ++i) EXPECT_FALSE(w.Picture1[i]->isVisible()) << i;
    const QImage shot = ClientShot(w);
    EXPECT_TRUE(test::MatchesControlImage(shot, "customview-first-start", shot.width() * shot.height() / 400));
}

TEST_F(FusionWindowTest, TwoSoundingPanelsOfARealSounding) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    // Panel 1's own configuration copy a skew-T, panel 2's an emagram.
    Modes.CustomViewMode = -1;
    Modes.CustomViewSuffix = "CV0";
    Cfg = {};
    Cfg.DiagramType = 1;
    SaveConfig("1");
    Cfg.DiagramType = 0;
    SaveConfig("2");
    Cfg = {};
    Modes = {};
    WriteLayout({{"Sounding", "1500", "1500", "9000", "6750"},
                 {"Sounding", "10650", "1500", "6750", "6750"},
                 {"-", "1500", "8400", "3000", "1500"}},
                "\"OUN_2011052212.txt\",\"" + folder + "\",\"Fusion\",\"\"");
    Fusion& w = Open("from veltwin");
    ASSERT_FALSE(Snd.VELTNAME.empty());
    EXPECT_TRUE(w.mnuAutoLoad->isChecked());
    EXPECT_EQ(w.windowTitle().toStdString().rfind("VELT Custom View  -- Sounding file:  OUN_2011052212.txt - ", 0), 0u)
        << w.windowTitle().toStdString();
    const QImage shot = ClientShot(w);
    EXPECT_EQ(QColor(shot.pixel(200, 610)), QColor(192, 192, 192));
    for (int i = 3; i <= 19; ++i) EXPECT_FALSE(w.Picture1[i]->isVisible()) << i;
    EXPECT_EQ(test::ReadAll(dir.file("ToolG.dat")),
              "1,0," + std::to_string(Snd.PresLvl) + "," + std::to_string(Snd.WindLvl) + ",0,0," +
                  std::to_string(Analysis.AllLvl) + ",0\r\n");
    EXPECT_GT(Snd.PresLvl, 0);
    EXPECT_TRUE(test::MatchesControlImage(shot, "customview-oun-two-panels", shot.width() * shot.height() / 400));
    // A second render draws the same screen.
    w.Fuser();
    EXPECT_EQ(test::DifferingPixels(ClientShot(w), shot), 0);
}

TEST_F(FusionWindowTest, LayoutPassPlacesNumbersAndHidesPanels) {
    WriteLayout({{"Sounding", "0", "0", "0", "0"}, {"Sounding", "0", "0", "0", "0"}, {"Sounding", "0", "0", "0", "0"}});
    Fusion& w = Open("from Timer");
    // Never placed: lefts 500, 2500 and 4500, top 100, 1500 x 1500 twips.
    struct Case {
        int panel;
        float left;
        QRect pixels;
    };
    for (const Case& c : {Case{0, 500, {33, 7, 100, 100}}, Case{1, 2500, {167, 7, 100, 100}},
                          Case{2, 4500, {300, 7, 100, 100}}}) {
        SCOPED_TRACE(c.panel);
        EXPECT_EQ(CVLayout.PanelPlace(c.panel, 1), c.left);
        EXPECT_EQ(CVLayout.PanelPlace(c.panel, 2), 100);
        EXPECT_EQ(CVLayout.PanelSize(c.panel, 1), 1500);
        EXPECT_EQ(CVLayout.PanelSize(c.panel, 2), 1500);
        EXPECT_EQ(w.Picture1[c.panel]->geometry(), c.pixels);
    }

    // A panel too near the edge is pushed to 50 twips, which the next save writes.
    CVLayout.PanelMax = 3;
    CVLayout.PanelDisplay.redimPreserve(3);
    CVLayout.PanelPlace.redimPreserve(3, 2);
    CVLayout.PanelSize.redimPreserve(3, 2);
    CVLayout.PanelDisplay(0) = "Text Box";
    CVLayout.PanelDisplay(1) = "Time Display";
    CVLayout.PanelDisplay(2) = "Text Box";
    CVLayout.PanelDisplay(3) = "Sounding";
    CVLayout.PanelPlace(3, 1) = -20;
    CVLayout.PanelPlace(3, 2) = 30;
    CVLayout.PanelSize(3, 1) = 3000;
    CVLayout.PanelSize(3, 2) = 3000;
    w.ViewPanels(-1);
    EXPECT_EQ(w.Picture1[3]->pos(), QPoint(3, 3));
    EXPECT_EQ(FusionWin.TextIndex(0), 1);
    EXPECT_EQ(FusionWin.TextIndex(1), 2);
    EXPECT_EQ(FusionWin.TextIndex(2), 3);
    for (int i = 0; i <= 19; ++i) EXPECT_EQ(w.Picture1[i]->isVisible(), i <= 3) << i;
    w.SaveChanges();
    EXPECT_EQ(Lines(test::ReadAll(dir.file("VELT0_CV0.FUS")))[53], "50,50");
    // Nothing loaded: the tooltip names the kind.
    EXPECT_EQ(w.Picture1[3]->toolTip().toStdString(), " Sounding ");
}

TEST_F(FusionWindowTest, AnUnknownKindLeavesThatPanelEmptyAndTheWindowOpen) {
    WriteLayout({{"Skew-T", "1500", "1500", "3000", "3000"}, {"Sounding", "6000", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Fusion Panel Error"});
    EXPECT_NE(prompts.asked()[0].text.find("PL Index = 0"), std::string::npos);
    EXPECT_NE(prompts.asked()[0].text.find("PL Display = Skew-T"), std::string::npos);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(platform::Forms::IsLoaded(kFusionFormName));
    const QImage shot = ClientShot(w);
    const QRect empty = w.Picture1[0]->geometry();
    EXPECT_EQ(QColor(shot.pixel(empty.center())), QColor(192, 192, 192));
}

TEST_F(FusionWindowTest, FontRatioOfAPanelFollowsTheReferenceSize) {
    WriteLayout({{"Sounding", "1500", "1500", "9600", "3840"}});
    Fusion& w = Open("from Timer");
    FusionWin.RefWidth = 19200;
    FusionWin.RefHeight = 15360;
    w.PanelFontScale(0);
    EXPECT_NEAR(Screen.FontRatio, 0.4193, 5e-5);
    CVLayout.PanelDisplay(0) = "Cross-Section";
    w.PanelFontScale(0);
    EXPECT_NEAR(Screen.FontRatio, 0.3913, 5e-5);
}

TEST_F(FusionWindowTest, OpenRoadChecksThePanels) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Cross-Section", "1500", "1500", "3000", "3000"}, {"-", "6000", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    w.mnuOpen->trigger();
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Panel Requirement"});
    EXPECT_TRUE(Snd.VELTNAME.empty());
    // The batch processor loads without a panel check.
    prompts.clear();
    Paths.DriveD = fs::path(oun).parent_path().string() + "/";
    Start.LoadQueue = "OUN_2011052212.txt";
    Words.MSG = "from Timer";
    w.mnuOpen_Click();
    EXPECT_TRUE(MsgTitles().empty());
    EXPECT_FALSE(Snd.VELTNAME.empty());

    // A sounding and a section panel: told, and loaded.
    platform::Forms::Unload(kFusionFormName);
    Snd = {};
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}, {"Cross-Section", "6000", "1500", "3000", "3000"}});
    Fusion& v = Open("from Timer");
    prompts.clear();
    Start.LoadQueue = "OUN_2011052212.txt";
    v.mnuOpen->trigger();
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Panel Information"});
    EXPECT_FALSE(Snd.VELTNAME.empty());
}

TEST_F(FusionWindowTest, TimerHandOverDrawsWithoutTheNameAndPutsItBack) {
    Snd.VELTNAME = "KEPT.RAW";
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    EXPECT_EQ(w.Picture1[0]->toolTip().toStdString(), " Sounding ");
    EXPECT_EQ(Snd.VELTNAME, "KEPT.RAW");
}

// A batch open draws nothing, but a time-height panel of the view starts again from the
// sounding just opened.
TEST_F(FusionWindowTest, ABatchOpenStartsTheTimeHeightPanelFromTheNewSounding) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}, {"Soundingram", "5000", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    ASSERT_TRUE(FusionWin.HasSoundingram);
    const std::string cache = SoundingramCacheFile(1);
    std::remove(cache.c_str());
    Paths.DriveD = fs::path(oun).parent_path().string() + "/";
    Start.LoadQueue = fs::path(oun).filename().string();
    Words.MSG = "from Timer";
    w.mnuOpen_Click();
    ASSERT_EQ(Snd.VELTNAME.rfind("OUN_2011052212", 0), 0u) << Snd.VELTNAME;
    ASSERT_TRUE(vb::FileExists(cache));
    EXPECT_NE(test::ReadAll(cache).find(Snd.VELTNAME), std::string::npos);
}

TEST_F(FusionWindowTest, FromTheMainWindowItTakesOver) {
    platform::Forms::Register("Sounding", [] { return new Opener("Sounding"); });
    platform::Forms::Load("Sounding");
    Pgm.AutoDirUpdate = 0;
    Open("from Sounding");
    EXPECT_FALSE(platform::Forms::IsLoaded("Sounding"));
    EXPECT_EQ(Opener::wordAtUnload, "Fusion");
    EXPECT_EQ(Pgm.AutoDirUpdate, -1);
}

TEST_F(FusionWindowTest, TabAndTheSequenceLabelAskForTheListing) {
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    int key = 9;
    w.Form_KeyPress(key);
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().kind, "OpenFiles");
    prompts.clear();
    w.Label3_MouseDown(2);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Sounding listing access option");
    EXPECT_NE(prompts.asked()[0].text.find("access sounding listing"), std::string::npos);

    FusionWin.SectionView = -1;
    prompts.clear();
    key = 9;
    w.Form_KeyPress(key);
    EXPECT_TRUE(prompts.asked().empty());
    w.Label3_MouseDown(2);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("view list of soundings"), std::string::npos);
}

// Tab over a loaded multi-sounding file lists its soundings: the one chosen there is shown and
// no file is asked for.
TEST_F(FusionWindowTest, TabListsTheSoundingsOfTheLoadedFile) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    Paths.DriveD = fs::path(igra).parent_path().string() + "/";
    Start.LoadQueue = "AUM00011035_first3.txt";
    Words.MSG = "from Timer";
    prompts.answerText("1");
    w.mnuOpen_Click();
    ASSERT_EQ(Index.NumVelts, 3);
    const std::string first = Snd.VELTINFO;

    prompts.clear();
    prompts.answerText("3");
    int key = 9;
    w.Form_KeyPress(key);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "InputBox");
    EXPECT_EQ(prompts.asked()[0].text.rfind("Datafile contains 3 soundings.", 0), 0u) << prompts.asked()[0].text;
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_NE(Snd.VELTINFO, first);
    EXPECT_EQ(FusionWin.SoundingListRequest, 0);
}

TEST_F(FusionWindowTest, ClosingAsksForChangedPanelsUnlessTheBatchClosesIt) {
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    {
        Open("from Timer");
        const std::string before = test::ReadAll(dir.file("VELT0_CV0.FUS"));
        CVLayout.PanelPlace(0, 1) = 2000;
        CVLayout.LayoutChanged = -1;
        Words.OtherMSG = "unloader";
        platform::Forms::Unload(kFusionFormName);
        Words.OtherMSG.clear();
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(test::ReadAll(dir.file("VELT0_CV0.FUS")), before);
        EXPECT_FALSE(fs::exists(dir.file("VELT0.SYS")));
        EXPECT_EQ(programEnds, 0);
    }
    {
        Open("from Timer");
        CVLayout.PanelPlace(0, 1) = 2000;
        CVLayout.LayoutChanged = -1;
        prompts.answer(platform::answer::Yes);
        platform::Forms::Unload(kFusionFormName);
        EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Custom View"});
        EXPECT_EQ(prompts.asked()[0].text, "Save panel changes?");
        EXPECT_EQ(Lines(test::ReadAll(dir.file("VELT0_CV0.FUS")))[44], "2000,1500");
        EXPECT_TRUE(fs::exists(dir.file("VELT0.SYS")));
        EXPECT_TRUE(fs::exists(dir.file("VELT0.PGM")));
        EXPECT_EQ(programEnds, 1);
    }
}

TEST_F(FusionWindowTest, ABadSoundingIsReportedAsTheBatchOrThePersonNeedsIt) {
    const std::vector<test::PLevel> bad = {{1000, 20, 10}, {925, 15, 5}, {925, 14, 4}, {700, 0, -10}};
    const std::string raw = SmallRaw("BAD.RAW", bad);
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    // Interactively the data-error options are offered; each answer as its button says.
    struct Case {
        const char* what;
        std::string answer;  // the choice typed into the options prompt
        bool closed;         // the prompt closed without a choice
    };
    for (const Case& c : {Case{"closed by its close box", "", true}, Case{"cancel", "3", false}}) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        programEnds = 0;
        Paths.DriveD = dir.file("data") + "/";
        Start.LoadQueue = "BAD.RAW";
        prompts.answer(platform::answer::OK);
        if (c.closed)
            prompts.answerText(std::nullopt);
        else
            prompts.answerText(c.answer);
        w.mnuOpen_Click();
        EXPECT_TRUE(Snd.VELTNAME.empty());
        EXPECT_EQ(programEnds, 0);
        EXPECT_TRUE(platform::Forms::IsLoaded(kFusionFormName));
        bool reported = false;
        for (const auto& q : prompts.asked()) reported = reported || q.text == "QC error test = 0";
        EXPECT_EQ(reported, c.closed);
    }
    // The dew-point fix: analysed again, and asked again while the data stay bad.
    prompts.clear();
    Start.LoadQueue = "BAD.RAW";
    Paths.DriveD = dir.file("data") + "/";
    prompts.answer(platform::answer::OK).answerText("4").answer(platform::answer::OK).answerText("3");
    w.mnuOpen_Click();
    EXPECT_EQ(Modes.TdAutoFix, -1);
    long options = 0;
    for (const auto& q : prompts.asked()) options += q.kind == "InputBox";
    EXPECT_EQ(options, 2);
    EXPECT_TRUE(Snd.VELTNAME.empty());
    Modes.TdAutoFix = 0;

    // The batch processor: no dialog, BadSounding for its log.
    Modes.TimerMode = -1;
    prompts.clear();
    Start.LoadQueue = "BAD.RAW";
    Words.MSG = "from Timer";
    w.mnuOpen_Click();
    EXPECT_EQ(Words.MSG, "BadSounding");
    for (const auto& q : prompts.asked()) EXPECT_NE(q.kind, "InputBox") << q.text;
}

TEST_F(FusionWindowTest, AutoLoadThisDataKeepsTheProgramsOwnEntry) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    Paths.DriveD = folder;
    Start.LoadQueue = "OUN_2011052212.txt";
    Words.MSG = "from Timer";
    w.mnuOpen_Click();
    ASSERT_FALSE(Snd.VELTNAME.empty());
    Sys.Autoload = "OWN.RAW";
    Sys.AutoDrive = "/own/";
    Sys.AutoType = "Sounding";
    SaveSystem();
    const std::string system = test::ReadAll(dir.file("VELT0.SYS"));

    struct Case {
        const char* what;
        std::string form, defaultWindow, title;
    };
    for (const Case& c : {Case{"radiometric data", "Radiometric", "Fusion", "Function is not available"},
                          Case{"not the start window", "WYOMING", "Main", "Configuration notice"},
                          Case{"activated", "WYOMING", "Fusion", "Auto-Load activated"},
                          Case{"clicked again", "WYOMING", "Fusion", "Auto-Load deactivated"}}) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        Snd.DataForm_s = c.form;
        Pgm.DefaultDiagram_s = c.defaultWindow;
        w.mnuAutoLoad->trigger();
        EXPECT_EQ(MsgTitles(), std::vector<std::string>{c.title});
        if (c.title == "Auto-Load activated") {
            EXPECT_TRUE(w.mnuAutoLoad->isChecked());
            const std::vector<std::string> lines = Lines(test::ReadAll(dir.file("VELT0_CV0.FUS")));
            EXPECT_EQ(lines[2].rfind("\"" + Snd.VELTNAME + "\",\"" + folder + "\",\"Fusion\"", 0), 0u) << lines[2];
            EXPECT_EQ(Sys.Autoload, "OWN.RAW");
            EXPECT_EQ(Sys.AutoType, "Sounding");
        }
        if (c.title == "Configuration notice") {
            // Refused: the program's own auto-load is left as it was.
            EXPECT_EQ(Sys.Autoload, "OWN.RAW");
            EXPECT_EQ(Sys.AutoDrive, "/own/");
            EXPECT_EQ(Sys.AutoType, "Sounding");
            EXPECT_FALSE(w.mnuAutoLoad->isChecked());
        }
        if (c.title == "Auto-Load deactivated") {
            EXPECT_FALSE(w.mnuAutoLoad->isChecked());
        }
        Sys.AutoType = "Sounding";
        Sys.Autoload = "OWN.RAW";
        Sys.AutoDrive = "/own/";
    }
    EXPECT_EQ(test::ReadAll(dir.file("VELT0.SYS")), system);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(FusionWindowTest, ACancelledOpenKeepsTheMultiSoundingIndex) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    Paths.DriveD = fs::path(igra).parent_path().string() + "/";
    Start.LoadQueue = "AUM00011035_first3.txt";
    Words.MSG = "from Timer";
    prompts.answerText("1");  // the first of the file's soundings
    w.mnuOpen_Click();
    ASSERT_EQ(Index.NumVelts, 3);
    const std::string index = test::ReadAll(dir.file("DATM.LST"));
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO;
    ASSERT_FALSE(name.empty());

    // The listing and the open dialog cancelled: the file shown stays, and so does its index.
    prompts.clear();
    prompts.answerText(std::nullopt).answerFiles({});
    w.mnuOpen->trigger();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().kind, "OpenFiles");
    EXPECT_EQ(test::ReadAll(dir.file("DATM.LST")), index);
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_EQ(Index.NumVelts, 3);

    // Another file is shown instead.
    prompts.clear();
    prompts.answerText(std::nullopt).answerFiles({oun});
    w.mnuOpen->trigger();
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Snd.VELTNAME.rfind("OUN_2011052212", 0), 0u) << Snd.VELTNAME;
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(FusionWindowTest, ANewViewFromTheSectionWindowIsASectionView) {
    platform::Forms::Register("CrossSection", [] { return new Opener("CrossSection"); });
    platform::Forms::Load("CrossSection");
    Snd.PresLvl = 12;
    Fusion& w = Open("from CrossSection");
    EXPECT_FALSE(platform::Forms::IsLoaded("CrossSection"));
    EXPECT_EQ(Opener::wordAtUnload, "Fusion");
    EXPECT_EQ(CVLayout.PanelDisplay(0), "Cross-Section");
    EXPECT_EQ(Lines(test::ReadAll(dir.file("VELT0_CV0.FUS")))[43], "\"Cross-Section\"");
    EXPECT_EQ(FusionWin.SectionView, -1);
    EXPECT_EQ(Snd.PresLvl, 0);  // the sounding of the section window is not the view's
    EXPECT_EQ(w.windowTitle().toStdString(), "VELT Custom View ");
}

TEST_F(FusionWindowTest, TheBatchProcessorDrivesTheViewThroughItsEntries) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    BatchWindowSet& b = BatchWindows;
    Words.MSG = "from Timer";
    b.LoadCustomView();
    ASSERT_TRUE(b.CustomViewLoaded());
    Paths.DriveD = fs::path(oun).parent_path().string() + "/";
    Start.LoadQueue = "OUN_2011052212.txt";
    Words.MSG = "from Timer";
    b.FusionOpen();
    ASSERT_FALSE(Snd.VELTNAME.empty());
    b.Fuser();
    b.FusionTitles();
    EXPECT_EQ(FusionWindow()->windowTitle().toStdString().rfind("VELT Custom View  -- Sounding file:  ", 0), 0u);
    EXPECT_EQ(test::ReadAll(dir.file("ToolG.dat")).substr(0, 4), "1,0,");
    Words.OtherMSG = "unloader";
    b.UnloadCustomView();
    Words.OtherMSG.clear();
    EXPECT_FALSE(b.CustomViewLoaded());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(Modes.CustomViewMode, 0);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(FusionWindowTest, TitlesFollowWhatIsLoadedAndWhatRuns) {
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    struct Case {
        const char* what;
        std::string name, info;
        long soundings;
        int16_t altered, section, timer;
        std::string caption, decodedCaption;
        bool editEntire, editSource, fileShown;
    };
    const std::vector<Case> cases = {
        {"nothing loaded", "", "", 0, 0, 0, 0, "VELT Custom View ", "Edit &DeCoded Data", false, false, true},
        {"a file of two soundings", "TWO.TXT", "OUN 12Z", 2, 0, 0, 0,
         "VELT Custom View  -- Sounding file:  TWO.TXT - OUN 12Z", "Edit &DeCoded Data", true, true, true},
        {"one sounding, altered", "ONE.RAW", "", 1, -1, 0, 0, "VELT Custom View  -- Sounding file:  ONE.RAW",
         "Edit &Altered Data", false, false, true},
        {"a section view without a dataset", "", "", 0, 0, -1, 0, "VELT Custom View ", "Edit &DeCoded Data", false,
         false, true},
        {"the batch timer runs", "ONE.RAW", "", 1, 0, 0, -1, "VELT Custom View  -- Sounding file:  ONE.RAW",
         "Edit &DeCoded Data", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd.VELTNAME = c.name;
        Snd.VELTINFO = c.info;
        Index.NumVelts = c.soundings;
        MainWin.SoundingAltered = c.altered;
        FusionWin.SectionView = c.section;
        Modes.TimerActive = c.timer;
        w.mnuAutoLoad->setChecked(true);
        w.Titles();
        EXPECT_EQ(w.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(platform::Caption(w.mnuEditDecoded), c.decodedCaption);
        EXPECT_EQ(w.mnuEditEntire->isEnabled(), c.editEntire);
        EXPECT_EQ(w.mnuEditSource->isEnabled(), c.editSource);
        EXPECT_EQ(w.mnuFile->menuAction()->isVisible(), c.fileShown);
        EXPECT_EQ(w.mnuTimerOff->isVisible(), !c.fileShown);
        EXPECT_EQ(w.mnuAutoLoad->isChecked(), c.soundings > 0 && !c.section);
    }
    Modes.TimerActive = 0;
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(FusionWindowTest, AMissingAutoLoadFileIsReportedOnceAndRemovedFromTheView) {
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}},
                "\"GONE.TXT.multiple.72357 OUN\",\"" + dir.path() + "/\",\"Fusion\",\"\"");
    Open("from veltwin");
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"File not found"});
    EXPECT_EQ(prompts.asked()[0].text,
              "The following Auto-Load file can not be found:\r\n\r\n" + dir.path() + "/GONE.TXT");
    EXPECT_EQ(Start.AutoloadSounding, "72357 OUN");
    EXPECT_TRUE(Start.LoadQueue.empty());
    EXPECT_EQ(Lines(test::ReadAll(dir.file("VELT0_CV0.FUS")))[2], "\"\",\"" + dir.path() + "/\",\"Fusion\",\"\"");
    EXPECT_EQ(FusionWindow()->windowTitle().toStdString(), "VELT Custom View ");
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

void ResetGrids() {
    grib::Grib = {};
    Grids = {};
    GridRoad = {};
    GridMap = {};
    XWin = {};
}

// Runs `act` on the grid map once it is shown (inside its modal loop).
void WhenTheMapShows(std::function<void(WorldMap&)> act) {
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* map = dynamic_cast<WorldMap*>(platform::Forms::Find("WorldMap"));
        if (!map || !map->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*map);
    });
    poll->start(10);
}

// A click on the map at the grid point of column 47, row 33 (about 40.61 N, 100.55 W).
void ClickGridPoint(WorldMap& map) {
    GridMap.CursorLat = static_cast<float>(Grids.LatLon3D(47, 33, 1));
    GridMap.CursorLon = static_cast<float>(Grids.LatLon3D(47, 33, 2));
    GridMap.AwaitMouseDown = 0;
    gridmap::FindGridPoints();
    map.Picture2_MouseUp(1, 0, 0);
}

TEST_F(FusionWindowTest, AGribFileShowsTheGridMapAndTheClickedPlaceFillsThePanel) {
    VELT_REQUIRE_SAMPLE(grb, "grib/eta_2004120812_f24.grb");
    ResetGrids();
    InstallWorldMap();
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    const QImage before = w.Picture1[0]->surface().image().copy();
    std::string caption, caller;
    WhenTheMapShows([&](WorldMap& map) {
        caption = map.windowTitle().toStdString();
        caller = GridRoad.MapCaller;
        ClickGridPoint(map);
    });
    prompts.clear();
    Paths.DriveD = fs::path(grb).parent_path().string() + "/";
    Start.LoadQueue = fs::path(grb).filename().string();
    w.mnuOpen_Click();
    EXPECT_EQ(caption, " VELT GRIB Map for:  eta_2004120812_f24.grb");
    EXPECT_EQ(caller, "Fusion");
    EXPECT_FALSE(platform::Forms::IsLoaded("WorldMap"));
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.VELTNAME, "DecodedBINARYfile.txt");
    ASSERT_GE(Snd.PresLvl, 10);
    EXPECT_NEAR(Snd.PRS(1), 908.9, 0.05);
    EXPECT_GT(test::DifferingPixels(w.Picture1[0]->surface().image(), before), 1000);
    EXPECT_EQ(w.windowTitle().toStdString().rfind("VELT Custom View  -- Sounding file:  ", 0), 0u);

    // The title names the grid file, not the work file the sounding was decoded into.
    EXPECT_EQ(MainWin.OverlayTitle.rfind("eta_2004120812_f24.grb  --  ", 0), 0u) << MainWin.OverlayTitle;

    // Back to the grid the sounding came from: the map opens again without a file being
    // asked for, and the place clicked there fills the panel.
    Snd.PresLvl = 0;
    bool shownAgain = false;
    WhenTheMapShows([&](WorldMap& map) {
        shownAgain = true;
        ClickGridPoint(map);
    });
    prompts.clear();
    w.mnuOpen_Click();
    EXPECT_TRUE(shownAgain);
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_GE(Snd.PresLvl, 10);
    EXPECT_NEAR(Snd.PRS(1), 908.9, 0.05);

    // The map closed without a choice: the open dialog follows, and a file opened there is no
    // grid sounding, so the next open asks for a file, not for the map.
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WhenTheMapShows([&](WorldMap& map) {
        shownAgain = true;
        map.Unload();
    });
    prompts.clear();
    prompts.answerFiles({oun});
    shownAgain = false;
    w.mnuOpen_Click();
    EXPECT_TRUE(shownAgain);
    EXPECT_EQ(Snd.VELTNAME.rfind("OUN_2011052212", 0), 0u) << Snd.VELTNAME;
    prompts.clear();
    prompts.answerFiles({});
    shownAgain = false;
    w.mnuOpen_Click();
    EXPECT_FALSE(shownAgain);
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().kind, "OpenFiles");
    ResetGrids();
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(FusionWindowTest, AFailedLoadLeavesTheEmptyDiagram) {
    const std::string good = SmallRaw("GOOD.RAW", {{1000, 20, 10}, {925, 15, 5}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}});
    const std::string bytes = test::ReadAll(good);
    dir.write("data/CUT.RAW", bytes.substr(0, bytes.size() / 3));
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    const QImage empty = w.Picture1[0]->surface().image().copy();
    Paths.DriveD = dir.file("data") + "/";
    Start.LoadQueue = "GOOD.RAW";
    Words.MSG = "from Timer";
    w.mnuOpen_Click();
    ASSERT_FALSE(Snd.VELTNAME.empty());
    w.Fuser();
    const QImage shown = w.Picture1[0]->surface().image().copy();
    ASSERT_GT(test::DifferingPixels(shown, empty), 1000);

    // The batch processor's open draws nothing itself: the cut file's failure leaves no trace
    // of the sounding before it.
    prompts.clear();
    prompts.answer(platform::answer::OK);
    Paths.DriveD = dir.file("data") + "/";
    Start.LoadQueue = "CUT.RAW";
    Words.MSG = "from Timer";
    w.mnuOpen_Click();
    EXPECT_TRUE(Snd.VELTNAME.empty());
    EXPECT_EQ(Snd.PresLvl, 0);
    // The panel holds the empty diagram, drawn afresh in the program's own fonts.
    EXPECT_GT(test::DifferingPixels(w.Picture1[0]->surface().image(), shown), 10000);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST_F(FusionWindowTest, AnOpenedFileNamesTheTitleAndTopsTheRecentFiles) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    Pgm.RecentFilesMain = -1;
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    prompts.clear();
    prompts.answerFiles({oun});
    MainWin.HodoView_s = "Hodogram";
    w.mnuOpen->trigger();
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    EXPECT_EQ(MainWin.HodoView_s, "Hodograph") << "the main window shows the new sounding's plain hodograph";
    EXPECT_EQ(MainWin.OverlayTitle, "OUN_2011052212.txt  --  " + RemoveBlankExtras_s(Snd.VELTINFO));
    EXPECT_EQ(MainWin.OverlayTitle.find("   "), std::string::npos);
    // The view keeps its own list of sounding files; the main window's stays as it was.
    EXPECT_EQ(w.RecentFilePath(1), folder + "OUN_2011052212.txt");
    EXPECT_EQ(w.RecentFilePath(2), "");
    EXPECT_TRUE(GetRecentFiles().empty());
    EXPECT_EQ(Paths.DataFileName, folder + "OUN_2011052212.txt");

    // A cancelled choice keeps the sounding and adds nothing to the list.
    prompts.clear();
    prompts.answerFiles({});
    w.mnuOpen->trigger();
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    EXPECT_EQ(w.RecentFilePath(1), folder + "OUN_2011052212.txt");
    EXPECT_EQ(w.RecentFilePath(2), "");
}

TEST_F(FusionWindowTest, AnAircraftProfileAsksForItsGroundLevelUnlessNobodyWatches) {
    // An aircraft listing: fixed columns of pressure altitude, pressure, T, Td, direction, speed.
    dir.write("data/ACARS.TXT", "\r\nDEN ascent flight 1234\r\n P_alt   mb    T    Td     dir  kt\r\n"
                                "    ft   mb    C     C     deg  kt\r\n------------------------------------\r\n"
                                "  5000  850  15.0  10.0    270   20\r\n"
                                " 10000  700   5.0  -5.0    280   30\r\n"
                                " 20000  460 -20.0 -30.0    290   40\r\n"
                                " 25000  400 -30.0 -40.0    310   50\r\n");
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    int asked = 0;
    const auto kept = CommandWindows.Dialogs["ACARSform"];
    CommandWindows.Dialogs["ACARSform"] = [&] {
        ++asked;
        AircraftSurface.SurfaceAdded = -1;
    };
    struct Case {
        const char* what;
        int16_t timerActive;
        int asked;
        int16_t altered;
    };
    for (const Case& c : {Case{"a person opens it", 0, 1, -1}, Case{"the batch timer runs", -1, 0, 0}}) {
        SCOPED_TRACE(c.what);
        asked = 0;
        MainWin.SoundingAltered = 0;
        Modes.TimerActive = c.timerActive;
        Paths.DriveD = dir.file("data") + "/";
        Start.LoadQueue = "ACARS.TXT";
        Words.MSG = "from Timer";
        w.mnuOpen_Click();
        ASSERT_EQ(Snd.DataForm_s, "ACARS");
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(MainWin.SoundingAltered, c.altered);
    }
    Modes.TimerActive = 0;
    CommandWindows.Dialogs["ACARSform"] = kept;
}


// ---- The panel kinds ---------------------------------------------------------------------------

// The screen of ten panel kinds around a sounding panel, in twips.
const std::vector<std::vector<std::string>> kTenKinds = {
    {"Sounding", "100", "100", "6400", "4800"},          {"Hodograph", "6600", "100", "4800", "4800"},
    {"Storm Category", "11500", "100", "3900", "2100"},  {"Fire Danger", "11500", "2300", "2400", "900"},
    {"Air Comfort", "14000", "2300", "3750", "2250"},    {"Sounding Title", "100", "5000", "10000", "400"},
    {"Parameter List", "100", "5500", "3600", "7000"},   {"Text Box", "3800", "5500", "4000", "800"},
    {"Time Display", "3800", "6400", "4000", "800"},     {"Thickness Table", "8000", "5500", "5500", "4000"}};

QDateTime FixedClock() { return QDateTime(QDate(2026, 12, 20), QTime(14, 5, 9)); }

// Pixels of the panel in the shot that are not the background.
long InkPixels(const QImage& shot, const QRect& r) {
    const QRgb back = shot.pixel(r.left() + 2, r.bottom() - 2);
    long n = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        for (int x = r.left() + 1; x < r.right(); ++x) n += shot.pixel(x, y) != back;
    return n;
}

TEST_F(FusionWindowTest, TenPanelKindsOfARealSoundingAndOfNothing) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    FusionLinks.ClockNow = FixedClock;
    WriteLayout(kTenKinds, "\"OUN_2011052212.txt\",\"" + folder + "\",\"Fusion\",\"\"", {"Norman 12Z"});
    Fusion& w = Open("from veltwin");
    ASSERT_FALSE(Snd.VELTNAME.empty());
    EXPECT_EQ(w.ClockText(), "14:05:09 UTC");
    // The fire nomogram in 1200 x 450 units: 2 twips a unit.
    w.NomogramPanel(3);
    EXPECT_EQ(Draw.DrawSurface, &w.Picture1[3]->surface());
    EXPECT_DOUBLE_EQ(Draw.DrawSurface->ScaleWidth(), 1200);
    EXPECT_DOUBLE_EQ(Draw.DrawSurface->ScaleHeight(), 450);
    EXPECT_EQ(w.Picture1[3]->width() * Screen.TwipsX / 1200, 2);
    // The thickness panel shows the short table of this sounding.
    EXPECT_EQ(test::ReadAll(dir.file("Thickness.Dat")), ThicknessReportText(true));
    // The title is the name and the information line, sized by its length.
    const std::string title = Snd.VELTNAME + " - " + Snd.VELTINFO;
    w.SoundingTitlePanel(5);
    const double a = 10000.0 / (title.size() * 1000.0), b = 2;
    EXPECT_NEAR(Screen.FontRatio, 0.4 * std::sqrt(a * a + b * b), 1e-4);
    w.Fuser();
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(w.Picture1[i]->Label1->isVisible()) << i;
    const QImage shot = ClientShot(w);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_GT(InkPixels(shot, w.Picture1[i]->geometry()), 20) << CVLayout.PanelDisplay(i);
    EXPECT_TRUE(test::MatchesControlImage(shot, "customview-oun-ten-kinds", shot.width() * shot.height() / 400));

    // Nothing loaded: captions, boxes and the routines' own empty nomograms.
    ClearData();
    Snd = {};
    Words.DataSet_s.clear();
    w.Fuser();
    struct Case {
        int panel;
        const char* caption;  // empty: none shown
        bool box;
    };
    const QImage empty = ClientShot(w);
    for (const Case& c : {Case{1, "Hodograph", true}, Case{2, "Storm Category", true}, Case{3, "", false},
                          Case{4, "Air Comfort", false}, Case{6, "Parameters", true},
                          Case{9, "Thickness Table", true}}) {
        SCOPED_TRACE(c.panel);
        const FusionPicture* p = w.Picture1[c.panel];
        EXPECT_EQ(p->Label1->isVisible(), *c.caption != 0);
        if (*c.caption) {
            EXPECT_EQ(p->Label1->text().toStdString(), c.caption);
        }
        const QRect r = p->geometry();
        const QRgb corner = empty.pixel(r.left(), r.top() + r.height() / 2);
        EXPECT_EQ(corner != empty.pixel(r.left() + 3, r.top() + r.height() / 2), c.box);
    }
    // The fire routine draws its empty gauge.
    EXPECT_GT(InkPixels(empty, w.Picture1[3]->geometry()), 20);
    EXPECT_TRUE(test::MatchesControlImage(empty, "customview-ten-kinds-empty", empty.width() * empty.height() / 400));
    FusionLinks.ClockNow = nullptr;
}

TEST_F(FusionWindowTest, SizesAndTextsOfTheDisplayPanels) {
    WriteLayout({{"Storm Character", "100", "100", "3000", "3000"},
                 {"Sounding Title", "100", "3200", "10000", "400"},
                 {"Text Box", "100", "3700", "4000", "300"},
                 {"Image Box", "4200", "100", "3000", "3000"},
                 {"Parameter List", "7300", "100", "3600", "7000"},
                 {"Time Display", "11000", "100", "4000", "800"}},
                "\"\",\"\",\"\",\"\"", {" "});
    Fusion& w = Open("from Timer");
    // A nomogram scales its text against its own reference and puts the window's back.
    FusionWin.RefWidth = 19200;
    FusionWin.RefHeight = 14400;
    float refW = 0, refH = 0;
    w.onNomogramScale = [&](float a, float b) { refW = a, refH = b; };
    w.NomogramPanel(0);
    EXPECT_FLOAT_EQ(refW, 3500);
    EXPECT_NEAR(refH, 2608.7, 0.05);
    EXPECT_EQ(FusionWin.RefWidth, 19200);
    EXPECT_EQ(FusionWin.RefHeight, 14400);
    EXPECT_EQ(w.Picture1[0]->Label1->text().toStdString(), "Storm Character");

    // A 20-character title in 10000 x 400 twips.
    Snd.VELTNAME = "OUN.txt";
    Snd.VELTINFO = "0123456789";
    w.SoundingTitlePanel(1);
    EXPECT_NEAR(Screen.FontRatio, 0.8246, 5e-5);
    Snd = {};

    // One blank shows the invitation; a centred text taller than its panel grows it.
    const auto ink = [&](int panel) { return InkPixels(ClientShot(w), w.Picture1[panel]->geometry()); };
    struct Grow {
        const char* what;
        int16_t centred, arrange;
        bool grows;
    };
    for (const Grow& g : {Grow{"left-aligned", 0, 0, false}, Grow{"in Arrange mode", -1, -1, false},
                          Grow{"centred", -1, 0, true}}) {
        SCOPED_TRACE(g.what);
        CVLayout.PanelText(1) = "Tall";
        CVLayout.PanelSize(2, 2) = 300;
        CVLayout.LayoutChanged = 0;
        CVLayout.TextCentered = g.centred;
        FusionWin.ArrangeMode = g.arrange;
        w.Picture1[2]->resize(w.Picture1[2]->width(), 20);
        w.TextBoxPanel(2);
        const TextSize size = PrintSizer("Tall");
        ASSERT_GT(size.Height, 300);
        EXPECT_EQ(CVLayout.LayoutChanged != 0, g.grows);
        EXPECT_NEAR(CVLayout.PanelSize(2, 2), g.grows ? size.Height : 300, 1e-3);
        EXPECT_EQ(w.Picture1[2]->height(), g.grows ? std::lround(size.Height / 15) : 20);
    }
    FusionWin.ArrangeMode = 0;
    CVLayout.PanelText(1) = " ";
    CVLayout.PanelSize(2, 2) = 300;
    w.TextBoxPanel(2);
    const TextSize invite = PrintSizer("Click to edit text.");
    EXPECT_NEAR(Screen.FontRatio,
                0.4 * std::sqrt(std::pow(4000.0 / (19 * 100), 2) + std::pow(CVLayout.PanelSize(2, 2) / 200.0, 2)), 1e-4);
    EXPECT_GT(invite.Width, 0);
    EXPECT_GT(ink(2), 0);

    // A picture that is gone invites a click; a real one is shown at the corner.
    CVLayout.PanelImage(1) = dir.file("gone.png");
    w.ImageBoxPanel(3);
    EXPECT_FALSE(w.Picture1[3]->Image1->isVisible());
    EXPECT_GT(ink(3), 0);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(platform::ToQString(dir.file("red.png"))));
    CVLayout.PanelImage(1) = dir.file("red.png");
    w.ImageBoxPanel(3);
    EXPECT_TRUE(w.Picture1[3]->Image1->isVisible());
    EXPECT_EQ(w.Picture1[3]->Image1->pos(), QPoint(0, 0));
    EXPECT_EQ(QColor(ClientShot(w).pixel(w.Picture1[3]->geometry().topLeft() + QPoint(5, 5))), QColor(Qt::red));

    // The classic list against 3600 x 38 lines; a custom list of only "Column2" is empty.
    long listW = 0, listH = 0;
    w.onParamListScale = [&](float a, float b) { listW = std::lround(a), listH = std::lround(b); };
    Cfg.ThermoDisplayType = 1;
    SaveConfig("5");
    w.ParamListPanel(4);
    EXPECT_EQ(listW, 3600);
    EXPECT_EQ(listH, 7486);
    Cfg.ThermoDisplayType = 2;
    SaveConfig("5");
    ThermoBox.ThermoItems.redim(1);
    ThermoBox.ThermoItems(1) = "Column2";
    ThermoBox.ThermoItemOption.redim(1);
    ThermoBox.ThermoItemParam.redim(1);
    SaveThermo("5");
    listH = 0;
    const std::size_t asked = prompts.asked().size();
    w.ParamListPanel(4);
    ASSERT_EQ(prompts.asked().size(), asked + 1);
    EXPECT_EQ(prompts.asked().back().title, "No parameters were selected");
    EXPECT_EQ(prompts.asked().back().text, "This paenl will therefore display the Classic view.");
    EXPECT_EQ(listH, 7486);
    GetConfig("5");
    EXPECT_EQ(Cfg.ThermoDisplayType, 1);
    EXPECT_EQ(w.Picture1[4]->Label1->text().toStdString(), "Parameters");

    // No custom list at all: the custom list editor opens first. Closed with nothing chosen, it
    // says so once and the panel shows the classic list.
    Cfg.ThermoDisplayType = 2;
    SaveConfig("5");
    ThermoBox.ThermoItems.redim(0);
    ThermoBox.ThermoItemOption.redim(0);
    ThermoBox.ThermoItemParam.redim(0);
    SaveThermo("5");
    const auto edited = std::make_shared<bool>(false);
    QTimer::singleShot(0, [edited] {
        *edited = platform::Forms::IsLoaded("ThermoList");
        ThermoSelector.SaveOnUnload = true;
        ThermoSelector.cat.Column1Count = 0;
        ThermoSelector.cat.Column2Count = 0;
        platform::Forms::Unload("ThermoList");
    });
    listH = 0;
    const std::size_t before = prompts.asked().size();
    w.ParamListPanel(4);
    EXPECT_TRUE(*edited);
    ASSERT_EQ(prompts.asked().size(), before + 1);
    EXPECT_EQ(prompts.asked().back().title, "No parameters were selected");
    EXPECT_EQ(listH, 7486);
    GetConfig("5");
    EXPECT_EQ(Cfg.ThermoDisplayType, 1);
    // A run that nobody watches opens no editor: the message and the classic list.
    Cfg.ThermoDisplayType = 2;
    SaveConfig("5");
    ThermoBox.ThermoItems.redim(0);
    SaveThermo("5");
    Modes.BatchActive = -1;
    listH = 0;
    w.ParamListPanel(4);
    Modes.BatchActive = 0;
    EXPECT_FALSE(platform::Forms::IsLoaded("ThermoList"));
    ASSERT_EQ(prompts.asked().size(), before + 2);
    EXPECT_EQ(prompts.asked().back().text, "This paenl will therefore display the Classic view.");
    EXPECT_EQ(listH, 7486);
    w.onNomogramScale = nullptr;
    w.onParamListScale = nullptr;
}

TEST_F(FusionWindowTest, TheClockText) {
    WriteLayout({{"Time Display", "100", "100", "4000", "800"}, {"-", "100", "1000", "4000", "800"}});
    Fusion& w = Open("from Timer");
    FusionLinks.ClockNow = FixedClock;
    struct Case {
        double seconds, hours24, utc;
        const char* offset;
        const char* extension;
        const char* shown;
    };
    for (const Case& c : {Case{1, 1, 0, "0", "UTC", "14:05:09 UTC"}, Case{1, 0, 0, "0", "UTC", "02:05:09 PM UTC"},
                          Case{0, 1, 0, "0", "UTC", "14:05 UTC"}, Case{1, 1, -1, "-5", "UTC", "09:05:09 UTC"},
                          Case{1, 1, -1, "+11", "", "01:05:09"}, Case{1, 1, 0, "0", "", "14:05:09"}}) {
        SCOPED_TRACE(c.shown);
        Views.TimeDisplay(1) = ClockItem{false, c.seconds, {}};
        Views.TimeDisplay(2) = ClockItem{false, c.hours24, {}};
        Views.TimeDisplay(3) = ClockItem{false, c.utc, {}};
        Views.TimeDisplay(4) = ClockItem{true, 0, c.offset};
        Views.TimeDisplay(5) = ClockItem{true, 0, c.extension};
        EXPECT_EQ(w.ClockText(), c.shown);
    }
    // The one-second tick draws the clock again and keeps the panel tag.
    FusionWin.PanelTag = "7";
    w.Picture1[0]->surface().Cls();
    w.Timer1_Timer();
    EXPECT_EQ(FusionWin.PanelTag, "7");
    EXPECT_GT(InkPixels(ClientShot(w), w.Picture1[0]->geometry()), 20);
    FusionLinks.ClockNow = nullptr;
}

// The mountain-wave panel draws the wave diagram of the loaded sounding into itself.
TEST_F(FusionWindowTest, AMountainWavePanelDrawsTheWaveDiagram) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    WriteLayout({{"Mountain-Wave", "100", "100", "9000", "7000"}},
                "\"OUN_2011052212.txt\",\"" + folder + "\",\"Fusion\",\"\"");
    Fusion& w = Open("from veltwin");
    ASSERT_GT(Snd.PresLvl, 1);
    const long drawn = InkPixels(ClientShot(w), w.Picture1[0]->geometry());
    const auto starter = FusionLinks.WaveStarter;
    FusionLinks.WaveStarter = nullptr;
    w.MountainWavePanel(0);
    const long empty = InkPixels(ClientShot(w), w.Picture1[0]->geometry());
    // An all-waves choice left by the wave list does not carry into the panel's drawing: the
    // panel shows the predominant wave.
    Waves.AllWaveMode = -1;
    int16_t drawnWith = -1;
    FusionLinks.WaveStarter = [&drawnWith] { drawnWith = Waves.AllWaveMode; };
    w.MountainWavePanel(0);
    FusionLinks.WaveStarter = starter;
    EXPECT_EQ(drawnWith, 0);
    EXPECT_GT(drawn, empty + 5000);
    EXPECT_EQ(Modes.MountainWaveMode, 0);
}

// A mountain edit while the Custom View is the display redraws the panel it was asked from, with
// the new mountain, even when the last drawing was another panel's.
TEST_F(FusionWindowTest, AMountainEditRedrawsTheCurrentMountainWavePanel) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    WriteLayout({{"Mountain-Wave", "100", "100", "9000", "7000"}, {"Hodograph", "9300", "100", "5000", "5000"}},
                "\"OUN_2011052212.txt\",\"" + folder + "\",\"Fusion\",\"\"");
    Fusion& w = Open("from veltwin");
    ASSERT_GT(Snd.PresLvl, 1);
    // The hodograph panel drew last.
    w.HodographPanel(1);
    QApplication::processEvents();
    ASSERT_EQ(Draw.DrawSurface, &w.Picture1[1]->surface());
    const auto panel = [&w](int i) { return ClientShot(w).copy(w.Picture1[i]->geometry()); };
    const QImage waveBefore = panel(0), hodoBefore = panel(1);

    // The panel menu made the wave panel the current one; a given 9000 ft mountain.
    FusionWin.FusionPanel = 0;
    Sys.MountainHeightUnits_s = "feet";
    Sys.MountainDistUnits_s = "nm";
    Snd.MtnFlag(1) = 1;
    Snd.MtnFlag(2) = 1;
    RegisterMountains();
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* m = dynamic_cast<Mountains*>(platform::Forms::Find(kMountainsForm));
        if (!m) return;
        shown = true;
        const char* texts[8] = {"", "9000", "5", "0", "8000", "4", "90", "0"};
        for (int i = 1; i <= 7; ++i) m->Text[i]->setText(texts[i]);
        m->SSCommand1->click();
    });
    // As the panel's own drawer: the wave mode and the diagram's lowest pressure around the call.
    Modes.MountainWaveMode = -1;
    Layout.MBbase = 1050;
    MountainEdits("");
    Modes.MountainWaveMode = 0;
    QApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_EQ(Snd.MtnData.Height1, 9000);
    EXPECT_EQ(Waves.RecalcWaves, 0);
    EXPECT_EQ(Draw.DrawSurface, &w.Picture1[0]->surface());
    EXPECT_EQ(panel(1), hodoBefore);
    // Mountain 1 is filled green: the 9000 ft ridge 5 nm wide covers far more of the panel than
    // the default 1000 m peak half a unit wide did.
    const platform::RgbParts g = platform::SplitRgb(platform::QBColor(2));
    const auto green = [&g](const QImage& im) {
        long n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) == qRgb(g.r, g.g, g.b);
        return n;
    };
    const long before = green(waveBefore), after = green(panel(0));
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 3 * before);
}

TEST_F(FusionWindowTest, HodographAndMountainWaveLowerLimits) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    WriteLayout({{"Hodograph", "100", "100", "6000", "6000"}, {"Mountain-Wave", "6200", "100", "6000", "6000"}},
                "\"OUN_2011052212.txt\",\"" + folder + "\",\"Fusion\",\"\"");
    float waveBase = 0;
    int16_t waveMode = 0;
    FusionLinks.WaveStarter = [&] { waveBase = Layout.MBbase, waveMode = Modes.MountainWaveMode; };
    Fusion& w = Open("from veltwin");
    ASSERT_GT(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(waveBase, 1050);
    EXPECT_EQ(waveMode, -1);
    EXPECT_EQ(Modes.MountainWaveMode, 0);
    EXPECT_EQ(FusionWin.BusyFlag, 0);
    EXPECT_GT(InkPixels(ClientShot(w), w.Picture1[0]->geometry()), 200);
    for (const char* mode : {"AGL", "MSL"}) {
        SCOPED_TRACE(mode);
        Layout.MBbase = 1234;
        // The mode is one of the panel's own hodograph settings.
        GetHodo("1");
        Cfg.HeightMode_s = mode;
        SaveHodo("1");
        Cfg.HeightMode_s = "none";
        w.HodographPanel(0);
        EXPECT_FLOAT_EQ(Layout.MBbase, std::string(mode) == "AGL" ? Snd.PRS(1) : 1234.0F);
        EXPECT_EQ(HodoView.HodoPanel, 0);
        EXPECT_EQ(HodoView.HodoDisplay, 0);
    }
    FusionLinks.WaveStarter = nullptr;
}


TEST_F(FusionWindowTest, ASoundingramPanelDrawsTheSoundingInItsPanel) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    WriteLayout({{"Soundingram", "100", "100", "9000", "6000"}, {"Sounding", "9300", "100", "6000", "6000"}},
                "\"OUN_2011052212.txt\",\"" + folder + "\",\"Fusion\",\"\"");
    Fusion& w = Open("from veltwin");
    ASSERT_FALSE(Snd.VELTNAME.empty());
    const auto* gram = platform::Forms::Find(kGramFormName);
    // The auto-load at the start derived the profiles before the first layout pass.
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{});
    ASSERT_NE(gram, nullptr);
    EXPECT_FALSE(gram->isVisible());
    EXPECT_EQ(Modes.SoundingramMode, 0);
    EXPECT_EQ(GramWin.GramKeepData, -1);
    EXPECT_EQ(GramNow.GramLoaded, 1);
    EXPECT_FALSE(w.Picture1[0]->Label1->isVisible());
    const QImage shot = ClientShot(w);
    EXPECT_GT(InkPixels(shot, w.Picture1[0]->geometry()), 500);
    Layout.MBbase = 1234;
    w.SoundingramPanel(0);
    EXPECT_FLOAT_EQ(Layout.MBbase, Snd.PRS(1));
    // Drawn again, the same picture.
    w.Fuser();
    EXPECT_EQ(test::DifferingPixels(ClientShot(w), shot), 0);
    // Nothing loaded: the soundingram's own empty panels.
    ClearData();
    Snd = {};
    w.Fuser();
    EXPECT_GT(InkPixels(ClientShot(w), w.Picture1[0]->geometry()), 100);
    // The hidden soundingram closes with the view.
    Words.OtherMSG = "unloader";
    platform::Forms::Unload(kFusionFormName);
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramFormName));
}


TEST_F(FusionWindowTest, EveryNomogramDrawsItsOwnDiagramOrItsCaption) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::string folder = fs::path(oun).parent_path().string() + "/";
    WriteLayout({{"Sounding", "100", "100", "3000", "3000"}, {"-", "3200", "100", "4200", "3600"}},
                "\"OUN_2011052212.txt\",\"" + folder + "\",\"Fusion\",\"\"");
    Fusion& w = Open("from veltwin");
    ASSERT_FALSE(Snd.VELTNAME.empty());
    const CurrentSounding loaded = Snd;
    struct Case {
        const char* kind;
        int w, h;
        const char* captionWithout;  // empty: the routine draws its own empty form
    };
    for (const Case& c : {Case{"Hail / No-Hail", 1400, 1100, ""}, Case{"Storm Character", 1400, 1300, "Storm Character"},
                          Case{"Dry Microburst Potential", 1400, 1250, ""},
                          Case{"Storm Category", 1300, 700, "Storm Category"},
                          Case{"Thermogram", 1250, 1250, "Thermogram"}, Case{"Precip Type", 1400, 1600, "Precip Type"},
                          Case{"Fire Danger", 1200, 450, ""}, Case{"Dust Storm Threat", 1200, 450, ""},
                          Case{"Pollution Potential", 1200, 450, ""}, Case{"Fog Probability", 1200, 450, ""},
                          Case{"Ozone Concentration", 1200, 450, ""}, Case{"Air Comfort", 1250, 750, "Air Comfort"}}) {
        SCOPED_TRACE(c.kind);
        CVLayout.PanelDisplay(1) = c.kind;
        for (bool withSounding : {true, false}) {
            SCOPED_TRACE(withSounding);
            Snd = withSounding ? loaded : CurrentSounding{};
            w.Picture1[1]->Label1->hide();
            w.NomogramPanel(1);
            EXPECT_EQ(Draw.DrawSurface, &w.Picture1[1]->surface());
            EXPECT_DOUBLE_EQ(Draw.DrawSurface->ScaleWidth(), c.w);
            EXPECT_DOUBLE_EQ(Draw.DrawSurface->ScaleHeight(), c.h);
            const bool caption = !withSounding && *c.captionWithout;
            EXPECT_EQ(w.Picture1[1]->Label1->isVisible(), caption);
            if (caption) EXPECT_EQ(w.Picture1[1]->Label1->text().toStdString(), c.captionWithout);
            else EXPECT_GT(InkPixels(ClientShot(w), w.Picture1[1]->geometry()), 50);
        }
    }
    Snd = loaded;
}


// The three Vienna soundings made into a time-section by the builder's unattended run, shown
// in two Cross-Section panels around a Sounding panel: each section panel leaves its plot
// geometry, the Sounding panel shows the section's first sounding, and the marker line of the
// current sounding inverts its column on both section panels.
TEST_F(FusionWindowTest, SectionPanelsOfARealTimeSectionMarkTheCurrentSounding) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallArchiveDecoders();
    fs::create_directories(dir.file("x"));
    fs::copy_file(igra, dir.file("x/vienna.txt"));
    Paths.DriveX = dir.file("x") + "/";
    Paths.DriveFileName = dir.file("x/vienna.txt");
    Section.AutoTimeSection = -1;
    OpenCreateDialog();
    Section.AutoTimeSection = 0;
    ASSERT_EQ(Section.iSetX, 3) << Words.StoredError;
    ASSERT_FALSE(Words.DataSet_s.empty()) << Words.StoredError;
    const std::string dataset = Words.DataSet_s;
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"},
                 {"Sounding", "7200", "100", "5000", "5000"},
                 {"Cross-Section", "100", "5200", "7000", "4000"}});
    Fusion& w = Open("from CrossSection");
    ASSERT_EQ(Words.DataSet_s, dataset);
    ASSERT_EQ(FusionWin.SectionView, -1);
    for (const char* name : {"Fusion_1CV0.FUZ", "Fusion_3CV0.FUZ"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = Lines(test::ReadAll(dir.file(name)));
        ASSERT_EQ(lines.size(), 1u);
        std::vector<double> v;
        std::stringstream split(lines[0]);
        for (std::string item; std::getline(split, item, ',');) v.push_back(vb::Val(item));
        ASSERT_EQ(v.size(), 6u) << lines[0];
    }
    EXPECT_EQ(w.Label3->text().toStdString(), " 1  of  3");
    EXPECT_EQ(Snd.VELTNAME, dataset);
    ASSERT_GT(Snd.PresLvl, 1);

    // The render marked sounding 1; step to 2: column 2 inverted, column 1 restored.
    ASSERT_EQ(FusionWin.HighlightedSounding, 1) << ::testing::PrintToString(prompts.messages());
    const auto column = [&](int panel, int k) {
        GetSectionGeometry(std::to_string(panel + 1));
        platform::ImageSurface& s = w.Picture1[panel]->surface();
        const QImage& img = s.image();
        const int x = static_cast<int>(std::lround(s.ToPixelXF(XDraw.PosX(k))));
        const int y = static_cast<int>(std::lround(s.ToPixelYF((XDraw.GraphTop + XDraw.GraphBottom) / 2.0)));
        return img.pixel(x, y);
    };
    w.HighlightSectionLine(1, "-1");  // the marker of 1 removed: the plain plots
    EXPECT_EQ(FusionWin.HighlightedSounding, -1);
    const std::vector<int> panels{0, 2};
    std::vector<QRgb> plain1, plain2;
    for (int p : panels) plain1.push_back(column(p, 1)), plain2.push_back(column(p, 2));
    w.HighlightSectionLine(1, "");
    for (std::size_t e = 0; e < panels.size(); ++e) EXPECT_NE(column(panels[e], 1), plain1[e]);
    w.HighlightSectionLine(2, "");
    EXPECT_EQ(FusionWin.HighlightedSounding, 2);
    for (std::size_t e = 0; e < panels.size(); ++e) {
        SCOPED_TRACE(panels[e]);
        EXPECT_NE(column(panels[e], 2), plain2[e]);
        EXPECT_EQ(column(panels[e], 1), plain1[e]);
    }
    const QImage marked = w.Picture1[0]->surface().image().copy();
    w.HighlightSectionLine(2, "");
    EXPECT_EQ(w.Picture1[0]->surface().image(), marked);
    w.HighlightSectionLine(2, "-1");
    EXPECT_EQ(FusionWin.HighlightedSounding, -1);
    for (std::size_t e = 0; e < panels.size(); ++e) EXPECT_EQ(column(panels[e], 2), plain2[e]);

    // The terrain of a section panel goes to that panel's own file.
    for (int panel : {0, 2}) {
        w.CrossSectionPanel(panel);
        Land();
        EXPECT_TRUE(fs::exists(dir.file("VELTland_" + std::to_string(panel + 1) + ".txt"))) << panel;
    }
    EXPECT_FALSE(fs::exists(dir.file("VELTland_.txt")));

    // Only section panels: no panel shows the current sounding, so no marker is drawn.
    platform::Forms::Unload(kFusionFormName);
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"}, {"Cross-Section", "100", "5200", "7000", "4000"}});
    Words.DataSet_s = dataset;
    Fusion& only = Open("from CrossSection");
    ASSERT_GT(InkPixels(ClientShot(only), only.Picture1[0]->geometry()), 200);
    const QImage before = only.Picture1[0]->surface().image().copy();
    only.HighlightSectionLine(2, "");
    EXPECT_EQ(only.Picture1[0]->surface().image(), before);
    EXPECT_EQ(FusionWin.HighlightedSounding, 0);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// A live section shown in the view: a timed cycle that appends the second copy of the Norman
// sounding redraws the view's panels (not the section window) without a sounding of the view's
// own, the stop of updating titles the view, and Terminate redraws the emptied view.
TEST_F(FusionWindowTest, ALiveSectionCycleRedrawsAndTitlesTheView) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Cross-Section", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    ASSERT_EQ(FusionWin.SectionView, -1);
    ASSERT_NE(Modes.CustomViewMode, 0);

    fs::create_directories(dir.file("data"));
    for (const char* name : {"20070825_1017.txt", "20070825_1029.txt"})
        fs::copy_file(oun, dir.file(std::string("data/") + name));
    const vb::Date now = vb::DateSerial(2026, 3, 1) + vb::TimeSerial(9, 0, 0);
    LiveClock.Local = [now] { return now; };
    Paths.DriveX = dir.path() + "/";
    XView.AppendFolder_s = dir.file("data");
    XView.AppendMask_s = "YYYYMMDD#HHNN####";
    XView.DateBase = 2;
    Live.BaseTime = vb::DateSerial(2007, 8, 25) + vb::TimeSerial(11, 30, 0);
    XView.PlotLastHours = 2;
    XView.UpdateSeconds = 60;
    XView.AppendImageType_s = "None";
    Words.DataSet_s = "live.crx";
    dir.write("live.crx", EmptyTimeSectionHeader(XView.AppendFolder_s, now));
    Section.Method = "TIME";
    Live.SectionRT = "RT";
    Live.RTstopShown = -1;
    Modes.RealTimeMode = -1;
    Snd.VELTNAME = "VIEW.TXT";
    FusionWin.Rendered = 0;

    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_EQ(FusionWin.Rendered, -1) << "the view's panels are drawn";
    EXPECT_EQ(Snd.VELTNAME, "");
    EXPECT_EQ(Live.RTrunning, -1);

    w.setWindowTitle("x");
    RTXstop();
    EXPECT_EQ(w.windowTitle().toStdString().rfind("VELT Custom View  -- Sectional file:  live.crx", 0), 0u)
        << w.windowTitle().toStdString();

    // Terminate in the options window: the view, not the section window, shows the empty display.
    FusionWin.Rendered = 0;
    LiveCycleUi.ShowOptions = [] { Words.MSG = "Terminate"; };
    Words.MSG.clear();
    CrossSectionRealTimer();
    EXPECT_EQ(Modes.RealTimeMode, 0);
    EXPECT_EQ(Words.DataSet_s, "");
    EXPECT_EQ(FusionWin.Rendered, -1);

    LiveClock = {};
    LiveCycleUi = {};
    Live = {};
    XView = {};
    Section = {};
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// Save Settings of the Real-Time Display Options window, opened over a section view, keeps the
// live settings in the view's own section settings file, not in the section window's.
TEST_F(FusionWindowTest, LiveSettingsOfASectionViewGoToTheViewsFile) {
    WriteLayout({{"Cross-Section", "1500", "1500", "6000", "4500"}});
    Open("from Timer");
    ASSERT_NE(Modes.CustomViewMode, 0);
    fs::create_directories(dir.file("data"));
    XView.AppendFolder_s = dir.file("data") + "/";
    XView.AppendMask_s = "YYYYMMDD#HHNN####";
    XView.PlotLastHours = 2;
    XView.DateBase = 1;
    XView.AppendImageType_s = "None";
    const std::string own = SectionViewFileName("0");
    const std::string sectionWindows = SectionViewFileName("");
    ASSERT_NE(own, sectionWindows);
    std::error_code ec;
    fs::remove(own, ec);
    fs::remove(sectionWindows, ec);

    InstallAppendSoundings();
    platform::Forms::Show(kAppendSoundingsForm);
    auto* f = platform::Forms::Find(kAppendSoundingsForm);
    ASSERT_NE(f, nullptr);
    auto* save = f->findChild<QPushButton*>("SSCommand5");
    ASSERT_NE(save, nullptr);
    f->findChild<QLineEdit*>("Text1")->setText(QString::fromStdString(dir.file("other") + "/"));
    ASSERT_TRUE(save->isEnabled());
    save->click();
    EXPECT_FALSE(save->isEnabled()) << "saved";
    EXPECT_TRUE(fs::exists(own));
    EXPECT_FALSE(fs::exists(sectionWindows));
    platform::Forms::Unload(kAppendSoundingsForm);
    LiveCycleUi = {};
    XView = {};
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// A relative base time that was never set, with the section in the view: the view's own notice
// follows the base-time error.
TEST_F(FusionWindowTest, AnUnsetBaseTimeInASectionViewEndsWithTheViewsNotice) {
    WriteLayout({{"Cross-Section", "1500", "1500", "6000", "4500"}});
    Open("from Timer");
    ASSERT_NE(Modes.CustomViewMode, 0);
    fs::create_directories(dir.file("data"));
    dir.write("data/20070825_1017.txt", "x");
    XView.AppendFolder_s = dir.file("data") + "/";
    XView.AppendMask_s = "YYYYMMDD#HHNN####";
    XView.DateBase = 2;
    XView.PlotLastHours = 2;
    Live.BaseTime = 0;
    Live.RTstopShown = -1;
    Words.DataSet_s = "live.crx";
    Paths.DriveX = dir.path() + "/";
    prompts.clear();
    CrossSection_AppendSearch();
    ASSERT_EQ(Words.ErrorMSG, "");
    CrossSection_AppendProcessorS();
    EXPECT_EQ(MsgTitles(), (std::vector<std::string>{"Base time error", "Timer end problem"}));
    Live = {};
    XView = {};
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// Chooses meteogram parameters of a Custom View panel in the panel's own interval file.
void ChooseMeteogramParameters(const std::string& panelTag, const std::vector<int>& indexes) {
    XWin.FusionMode = -1;
    XWin.FusionView_s = "CV0";
    CrossSection_GetXIntervals(panelTag);
    for (int k : indexes) XStore.MeteoIndexTF(k) = -1;
    CrossSection_SaveXIntervals(panelTag);
    XWin.FusionMode = 0;
    XWin.FusionView_s.clear();
}

// A Meteogram panel beside a Cross-Section and a Sounding panel on the real time-section.
TEST_F(FusionWindowTest, AMeteogramPanelOfARealTimeSection) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallArchiveDecoders();
    fs::create_directories(dir.file("x"));
    fs::copy_file(igra, dir.file("x/vienna.txt"));
    Paths.DriveX = dir.file("x") + "/";
    Paths.DriveFileName = dir.file("x/vienna.txt");
    Section.AutoTimeSection = -1;
    OpenCreateDialog();
    Section.AutoTimeSection = 0;
    ASSERT_EQ(Section.iSetX, 3) << Words.StoredError;
    const std::string dataset = Words.DataSet_s;
    ChooseMeteogramParameters("3", {36});
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"},
                 {"Sounding", "7200", "100", "5000", "5000"},
                 {"Meteogram", "100", "5200", "9000", "6000"}});
    Fusion& w = Open("from CrossSection");
    ASSERT_EQ(Words.DataSet_s, dataset);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
    // Both section panels leave their geometry; the meteogram panel its options.
    for (const char* name : {"Fusion_1CV0.FUZ", "Fusion_3CV0.FUZ"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = Lines(test::ReadAll(dir.file(name)));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), ','), 5) << lines[0];
    }
    const std::vector<std::string> options = Lines(test::ReadAll(dir.file("VELT3CV0.MGM")));
    ASSERT_EQ(options.size(), 11u);
    EXPECT_EQ(options[3], "\"Stack\",#TRUE#,#TRUE#");
    EXPECT_EQ(w.Label3->text().toStdString(), " 1  of  3");
    EXPECT_EQ(FusionWin.MeteogramPanelCount, 1);
    const QImage meteogram = w.Picture1[2]->surface().image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(test::MatchesControlImage(meteogram, "customview-aum-meteogram", meteogram.width() * meteogram.height() / 400));
    const QImage section = w.Picture1[0]->surface().image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(test::MatchesControlImage(section, "customview-aum-section", section.width() * section.height() / 400));
    {
        // The section panel's text, too, prints at the section's own size at the program's font
        // ratio: the pressure unit above the axis is the first ink left of the plot from the top.
        GetSectionGeometry("1");
        const platform::ImageSurface& s = w.Picture1[0]->surface();
        const int x1 = static_cast<int>(s.ToPixelXF(XDraw.GraphLeft - 110));
        const int y1 = static_cast<int>(s.ToPixelYF(XDraw.GraphTop));
        const QRgb back = section.pixel(section.width() - 2, section.height() - 2);
        int top = -1, bottom = -1;
        for (int y = 0; y < y1 && (top < 0 || bottom == y - 1); ++y)
            for (int x = 0; x < x1; ++x)
                if (section.pixel(x, y) != back) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
        ASSERT_GE(top, 0) << "no pressure unit above the axis";
        platform::Font text;
        text.name = "Arial";
        text.size = 9 * FusionWin.KeptFontRatio;
        const QString unit = QString::fromStdString(Pgm.PressureUnits_s);
        const int expected = QFontMetrics(s.ToQFont(text), &section).tightBoundingRect(unit).height();
        EXPECT_NEAR(bottom - top + 1, expected, 1) << "rows " << top << " to " << bottom;
    }
    {
        // The value labels print in the section's text font at its own size (9 points in the
        // "Large" class at the program's font ratio), not shrunk by the panel's text ratio: the
        // middle label "3" stands alone right of the value axis, clear of the upright name.
        GetSectionGeometry("3");
        const platform::ImageSurface& s = w.Picture1[2]->surface();
        const double right = XDraw.GraphLeft + XDraw.base, quarter = (XDraw.GraphBottom - XDraw.GraphTop) / 4.0;
        const int x0 = static_cast<int>(s.ToPixelXF(right + 50)), x1 = static_cast<int>(s.ToPixelXF(right + 230));
        const int y0 = static_cast<int>(s.ToPixelYF(XDraw.GraphTop + quarter)), y1 = static_cast<int>(s.ToPixelYF(XDraw.GraphBottom - quarter));
        const QRgb back = meteogram.pixel(meteogram.width() - 2, meteogram.height() - 2);
        int top = -1, bottom = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (meteogram.pixel(x, y) != back) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        ASSERT_GE(top, 0) << "no value label beside the axis";
        platform::Font label;
        label.name = "Arial";
        label.size = 9 * FusionWin.KeptFontRatio;
        const int expected = QFontMetrics(s.ToQFont(label), &meteogram).tightBoundingRect("3").height();
        EXPECT_NEAR(bottom - top + 1, expected, 1);
    }

    // The meteogram panel carries the marker of the current sounding as the section panel does.
    const auto column = [&](int panel, int k) {
        GetSectionGeometry(std::to_string(panel + 1));
        platform::ImageSurface& s = w.Picture1[panel]->surface();
        const int x = static_cast<int>(std::lround(s.ToPixelXF(XDraw.PosX(k))));
        const int y = static_cast<int>(std::lround(s.ToPixelYF(XDraw.GraphTop + 30)));
        return s.image().pixel(x, y);
    };
    ASSERT_EQ(FusionWin.HighlightedSounding, 1);
    w.HighlightSectionLine(1, "-1");
    const QRgb plain1 = column(2, 1), plain2 = column(2, 2);
    w.HighlightSectionLine(1, "");
    EXPECT_NE(column(2, 1), plain1);
    w.HighlightSectionLine(2, "");
    EXPECT_NE(column(2, 2), plain2);
    EXPECT_EQ(column(2, 1), plain1);
}

// A time-section of eleven hourly soundings (a 10-hour section) whose meteogram slot 1 rises by
// the same amount at every sounding, in a one-panel Meteogram view of the given options.
class MeteogramFixture : public FusionWindowTest {
protected:
    void SetUp() override {
        FusionWindowTest::SetUp();
        test::MadeDataset d;
        d.method = "TIME";
        d.direction = "FORWARD";
        d.timeUnits = "Hours";
        for (int i = 0; i <= 10; ++i) {
            CrxSegment s = test::MadeSegment("S" + std::to_string(i) + ".TXT", "Hour " + std::to_string(i), 48.2, 16.4);
            s.AxisValue = i;
            s.Meteo[1] = 5.0f + 1.5f * static_cast<float>(i);
            d.segments.push_back(s);
        }
        fs::create_directories(dir.file("x"));
        dir.write("x/HOURLY.CRX", test::DatasetText(d));
        Paths.DriveX = dir.file("x") + "/";
        ChooseMeteogramParameters("1", {1});
        WriteLayout({{"Meteogram", "100", "100", "9000", "6000"}});
    }
    // The options of panel 1 of view 0, then the view opened on the dataset.
    Fusion& DrawView(const std::function<void(MeteogramOptions&)>& set, const std::string& mode = "Stack") {
        Modes.CustomViewSuffix = "CV0";
        MeteoOptions = {};
        MeteoOptions.ProjectionOn = true;
        set(MeteoOptions);
        XMeteo.MeteoScaleMode_s = mode;
        XMeteo.MeteoGridLines = -1;
        SaveMGM("1");
        Words.DataSet_s = "HOURLY.CRX";
        return Open("from CrossSection");
    }
};

TEST_F(MeteogramFixture, TheProjectionFrameNarrowsThePlot) {
    struct Case {
        const char* name;
        bool byHours;
        int16_t hours, percent;
        double dataShare;
    };
    const Case cases[] = {
        {"2 hours of a 10-hour section", true, 2, 20, 10.0 / 12},
        {"20 percent", false, 2, 20, 0.8},
        {"35 percent", false, 3, 35, 0.65},
        {"one hour", false, 1, 20, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fusion& w = DrawView([&](MeteogramOptions& o) {
            o.ProjectionByHours = c.byHours;
            o.ProjectionHours = c.hours;
            o.ProjectionPercent = c.percent;
        });
        ASSERT_EQ(Section.iSetX, 11) << ::testing::PrintToString(prompts.messages());
        EXPECT_NE(XMeteo.ProjectionPanels[0], 0);
        const float full = FusionWin.ProjFullWidth[0];
        ASSERT_GT(full, 0);
        EXPECT_NEAR(FusionWin.ProjDataWidth[0] / full, c.dataShare, 1e-4);
        EXPECT_EQ(FusionWin.ProjStart[0], FusionWin.ProjDataWidth[0]);
        // The series end at the narrowed edge: the last sounding stands there.
        EXPECT_NEAR(XDraw.PosX(11) - FusionWin.ProjLeft[0], c.dataShare * full, 1.0);
        // The hour lines split the frame evenly; the right edge gets none.
        platform::ImageSurface& s = w.Picture1[0]->surface();
        const double frameLeft = FusionWin.ProjLeft[0] + FusionWin.ProjDataWidth[0];
        const double step = (FusionWin.ProjLeft[0] + full - frameLeft) / c.hours;
        const int y = static_cast<int>(std::lround(s.ToPixelYF(FusionWin.ProjBottom[0] - 40)));
        for (int h = 1; h < c.hours; ++h)
            EXPECT_EQ(s.image().pixel(static_cast<int>(std::lround(s.ToPixelXF(frameLeft + step * h))), y) & 0xFFFFFF,
                      static_cast<QRgb>(platform::QBColor(Draw.ShadeColor)) & 0xFFFFFF)
                << h;
        // Half-way between two hour lines the frame shows its very light grey.
        EXPECT_EQ(s.image().pixel(static_cast<int>(std::lround(s.ToPixelXF(frameLeft + step / 2))), y) & 0xFFFFFF, 0xF7F7F7u);
        // The geometry file keeps the full plot.
        GetSectionGeometry("1");
        EXPECT_FLOAT_EQ(XDraw.base, full);
        platform::Forms::Unload(kFusionFormName);
    }
}

TEST_F(MeteogramFixture, ALinearParameterIsCarriedOnAlongItsLine) {
    std::vector<std::pair<double, double>> points;
    const auto draw = [&](bool damping, int16_t degree) {
        points.clear();
        Fusion& w = DrawView([&](MeteogramOptions& o) {
            o.ProjectionDamping = damping;
            o.ProjectionDegree = degree;
            o.ProjectionHours = 2;
            // The lookback of the linear fit reaches two soundings back.
            o.LookbackMinutes = 2;
        });
        w.onProjectionPoint = [&](int k, double x, double y) {
            if (k == 1) points.emplace_back(x, y);
        };
        w.MeteogramPanel(0);
        w.onProjectionPoint = nullptr;
        platform::Forms::Unload(kFusionFormName);
    };
    // Undamped, the line of the last two soundings goes on from the last value.
    draw(false, 1);
    ASSERT_GT(points.size(), 100u);
    const double xa = XDraw.PosX(10), xb = XDraw.PosX(11);
    const double ya = XMeteo.MeteoY[10], yb = XMeteo.MeteoY[11];
    ASSERT_NE(ya, yb);
    const auto line = [&](double x) { return yb + (yb - ya) / (xb - xa) * (x - xb); };
    EXPECT_NEAR(points.front().first, std::round(xb) + 1, 1e-9);
    for (const auto& [x, y] : points) ASSERT_NEAR(y, line(x), 0.5) << x;
    const double undamped = points.back().second - yb;
    // Damping with degree 1 and 2 hours ends at 80 % of the undamped rise.
    draw(true, 1);
    ASSERT_FALSE(points.empty());
    const double damped = points.back().second - yb;
    EXPECT_NEAR(damped / undamped, 0.8, 0.01);
}

// Without a dataset the panel shows its plot frame, and the empty projection frame only when it
// is sized by percent.
TEST_F(MeteogramFixture, WithoutADatasetOnlyThePercentFrameShows) {
    for (bool byHours : {false, true}) {
        SCOPED_TRACE(byHours);
        FusionWin.ProjDataWidth = {};
        Modes.CustomViewSuffix = "CV0";
        MeteoOptions = {};
        MeteoOptions.ProjectionOn = true;
        MeteoOptions.ProjectionByHours = byHours;
        SaveMGM("1");
        Fusion& w = Open("from CrossSection");
        ASSERT_TRUE(Words.DataSet_s.empty());
        platform::ImageSurface& s = w.Picture1[0]->surface();
        const double x = XDraw.GraphLeft + 0.9 * XDraw.base;
        const QRgb inFrame = s.image().pixel(static_cast<int>(std::lround(s.ToPixelXF(x))),
                                             static_cast<int>(std::lround(s.ToPixelYF(XDraw.GraphBottom - 40))));
        if (byHours) {
            EXPECT_EQ(FusionWin.ProjDataWidth[0], 0);
            EXPECT_NE(inFrame & 0xFFFFFF, 0xF7F7F7u);
        } else {
            EXPECT_NEAR(FusionWin.ProjDataWidth[0], 0.8 * FusionWin.ProjFullWidth[0], 0.01);
            EXPECT_EQ(inFrame & 0xFFFFFF, 0xF7F7F7u);
        }
        platform::Forms::Unload(kFusionFormName);
    }
}

// The first date-time label option draws no time axis; the second labels the hours under the plot.
TEST_F(MeteogramFixture, TheTimeAxisFollowsTheLabelOption) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        Fusion& w = DrawView([&](MeteogramOptions& o) {
            o.ProjectionOn = false;
            o.DTGLabelMode = first;
        });
        ASSERT_EQ(Section.iSetX, 11);
        const QRect panel = w.Picture1[0]->geometry();
        platform::ImageSurface& s = w.Picture1[0]->surface();
        const int below = static_cast<int>(std::lround(s.ToPixelYF(XDraw.GraphBottom + 40)));
        const long ink = InkPixels(ClientShot(w), QRect(panel.left(), panel.top() + below, panel.width(), panel.height() - below));
        if (first) EXPECT_LT(ink, 10);
        else EXPECT_GT(ink, 50);
        platform::Forms::Unload(kFusionFormName);
    }
}

// A distance section gets no projection: the meteogram takes the full width.
TEST_F(MeteogramFixture, ADistanceSectionHasNoProjection) {
    test::MadeDataset d;
    for (int i = 0; i <= 3; ++i) {
        CrxSegment seg = test::MadeSegment("S" + std::to_string(i) + ".TXT", "Hour", 48.2 + 0.5 * i, 16.4);
        seg.AxisValue = 60.0 * i;
        d.segments.push_back(seg);
    }
    dir.write("x/HOURLY.CRX", test::DatasetText(d));
    XMeteo.ProjectionPanels[0] = -1;
    DrawView([](MeteogramOptions&) {});
    ASSERT_EQ(Section.iSetX, 4) << ::testing::PrintToString(prompts.messages());
    EXPECT_EQ(XMeteo.ProjectionPanels[0], 0);
    EXPECT_GT(XDraw.PosX(4), XDraw.GraphLeft + 0.95 * XDraw.base);
}

// The marker of the current sounding stands where each panel drew the sounding: on the full
// plot of a Cross-Section panel, on the narrowed plot of a Meteogram panel with a projection.
TEST_F(MeteogramFixture, TheMarkerFollowsEachPanelsPlot) {
    WriteLayout({{"Cross-Section", "100", "100", "9000", "6000"},
                 {"Sounding", "9200", "100", "5000", "5000"},
                 {"Meteogram", "100", "6200", "9000", "6000"}});
    ChooseMeteogramParameters("3", {1});
    Modes.CustomViewSuffix = "CV0";
    MeteoOptions = {};
    MeteoOptions.ProjectionOn = true;
    MeteoOptions.ProjectionByHours = false;
    MeteoOptions.ProjectionPercent = 40;
    XMeteo.MeteoScaleMode_s = "Stack";
    SaveMGM("3");
    Words.DataSet_s = "HOURLY.CRX";
    Fusion& w = Open("from CrossSection");
    ASSERT_EQ(Section.iSetX, 11) << ::testing::PrintToString(prompts.messages());
    ASSERT_NE(XMeteo.ProjectionPanels[2], 0);
    w.HighlightSectionLine(1, "-1");
    // Sounding 6 lies half-way along the data: at 1/2 of the full plot on the section panel, at
    // 1/2 of the remaining 60 % on the meteogram panel.
    const auto pixel = [&](int panel, double share) {
        GetSectionGeometry(std::to_string(panel + 1));
        platform::ImageSurface& s = w.Picture1[panel]->surface();
        const double x = vb::CInt(XDraw.GraphLeft) + share * XDraw.base;
        return s.image().pixel(static_cast<int>(std::lround(s.ToPixelXF(x))),
                               static_cast<int>(std::lround(s.ToPixelYF(XDraw.GraphTop + 30))));
    };
    const QRgb section = pixel(0, 0.5), sectionNarrowed = pixel(0, 0.3), meteogram = pixel(2, 0.3);
    w.HighlightSectionLine(6, "");
    EXPECT_NE(pixel(0, 0.5), section);
    EXPECT_EQ(pixel(0, 0.3), sectionNarrowed);
    EXPECT_NE(pixel(2, 0.3), meteogram);
}

// Hour labels placed from the right: a label that would reach into its right neighbour is left
// out, so a crowded frame shows every second or third hour.
TEST(ProjectionHourLabels, CrowdedLabelsAreSkipped) {
    struct Case {
        const char* name;
        double step;
        int hours;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"room for all", 400, 3, {3, 2, 1}},
        {"one hour", 400, 1, {1}},
        {"every second", 150, 6, {6, 4, 2}},
        {"every third", 90, 7, {7, 4, 1}},
    };
    const auto width = [](const std::string&) { return 200.0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame starts at 4800 of a plot 600 from the left and 5400 wide.
        const double frameLeft = 6000 - c.step * c.hours;
        std::vector<int> shown;
        for (const Fusion::HourLabel& l : Fusion::ProjectionHourLabels(frameLeft, c.step, 5400, c.hours, width)) {
            shown.push_back(l.hour);
            EXPECT_EQ(l.text, "+" + std::to_string(l.hour));
            EXPECT_DOUBLE_EQ(l.left, frameLeft + c.step * l.hour - 100);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// A degree beyond what the fit holds (a damaged options file) still gives a finite projection
// that starts at the last value.
TEST_F(MeteogramFixture, AnImpossibleDegreeStaysWithinTheFit) {
    std::vector<double> ys;
    Fusion& w = DrawView([](MeteogramOptions& o) { o.ProjectionDegree = 30; });
    w.onProjectionPoint = [&](int k, double, double y) {
        if (k == 1) ys.push_back(y);
    };
    w.MeteogramPanel(0);
    w.onProjectionPoint = nullptr;
    ASSERT_FALSE(ys.empty());
    for (double y : ys) ASSERT_TRUE(std::isfinite(y));
    EXPECT_NEAR(ys.front(), XMeteo.MeteoY[11], 200);
}

TEST_F(MeteogramFixture, ScaleModesRunTheMeteogramComputation) {
    struct Case {
        const char* mode;
        int runs;
    };
    for (const Case& c : {Case{"Stack", 1}, Case{"Only2", 1}, Case{"Consolidate", 2}}) {
        SCOPED_TRACE(c.mode);
        int runs = 0;
        XForm.GridX = [&](int16_t code) {
            ++runs;
            AnalyseSectionParameter(code);
        };
        DrawView([](MeteogramOptions&) {}, c.mode);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(XMeteo.MeteoScaleMode_s, "");
        platform::Forms::Unload(kFusionFormName);
        XForm.GridX = nullptr;
    }
}

// With the second or third date-time label option a radiometric section labels its time axis
// from the soundings' date-times, any other time-section by its hours; a date-time that cannot be
// read ends the panel after the labels, before the meteogram is computed.
TEST_F(MeteogramFixture, TheTimeLabelsOfARadiometricSectionAndTheirFailure) {
    struct Case {
        const char* name;
        const char* form;
        bool dated;
        bool labelledByDates;
        int runs;
    };
    const Case cases[] = {
        {"radiometric, dated soundings", "Radiometric/Composite", true, true, 1},
        {"radiometric, a sounding without a date", "Radiometric/Composite", false, false, 0},
        {"ordinary time-section without dates", "CSV", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MadeDataset d;
        d.method = "TIME";
        d.direction = "FORWARD";
        for (int i = 0; i <= 3; ++i) {
            // A composite's date-times stand in its soundings' names.
            const std::string name = "S" + std::to_string(i) + (c.dated ? " DTG: 2007-08-25 1" + std::to_string(i) + ":00:00" : ".TXT");
            CrxSegment seg = test::MadeSegment(name, "Hour " + std::to_string(i), 48.2, 16.4);
            seg.DataForm = c.form;
            seg.AxisValue = i;
            seg.Meteo[1] = 5.0f + static_cast<float>(i);
            d.segments.push_back(seg);
        }
        dir.write("x/HOURLY.CRX", test::DatasetText(d));
        TimeAxis = {};
        // Outside a live run: no name masks are left from a live cycle.
        Live = {};
        prompts.clear();
        int runs = 0;
        XForm.GridX = [&](int16_t code) {
            ++runs;
            AnalyseSectionParameter(code);
        };
        DrawView([](MeteogramOptions& o) { o.DTGLabelMode = false; });
        XForm.GridX = nullptr;
        ASSERT_EQ(Section.iSetX, 4);
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(TimeAxis.LeftDate, c.labelledByDates ? *ReadProfileDTG("2007-08-25 10:00:00") : vb::Date(0));
        // However the panel ended, the section's drawing state is its own again.
        EXPECT_EQ(XDraw.MeteogramXmode, 0);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(XData.PosX(i), static_cast<float>(i - 1)) << i;
        platform::Forms::Unload(kFusionFormName);
        Words.ErrorMSG.clear();
        Live = {};
    }
}

TEST_F(MeteogramFixture, AFailedComputationLeavesTheAxisAndThePlotAsTheyWere) {
    Fusion& w = DrawView([](MeteogramOptions&) {});
    const vb::Array<float> axis = XData.PosX;
    const SectionRenderState before = XDraw;
    XForm.GridX = [](int16_t) { vb::Raise(vb::err::DivisionByZero, "injected"); };
    EXPECT_THROW(w.MeteogramPanel(0), vb::RuntimeError);
    XForm.GridX = nullptr;
    for (int i = 1; i <= Section.iSetX; ++i) EXPECT_EQ(XData.PosX(i), axis(i)) << i;
    EXPECT_EQ(XDraw.GraphLeft, before.GraphLeft);
    EXPECT_EQ(XDraw.base, before.base);
    EXPECT_EQ(XDraw.SpanX, before.SpanX);
    EXPECT_EQ(XDraw.MeteogramXmode, 0);
}

// The panel sets the section's trend-projection switch from its own options while it draws and
// gives the section its own setting back afterwards, a failed drawing included.
TEST_F(MeteogramFixture, TheSectionsTrendSwitchIsItsOwnAgainAfterThePanel) {
    XOpts.TrendProjections = -1;
    Fusion& w = DrawView([](MeteogramOptions& o) { o.ProjectionOn = false; });
    ASSERT_EQ(Section.iSetX, 11);
    EXPECT_EQ(XOpts.TrendProjections, -1);
    XOpts.TrendProjections = 7;
    XForm.GridX = [](int16_t) { vb::Raise(vb::err::DivisionByZero, "injected"); };
    EXPECT_THROW(w.MeteogramPanel(0), vb::RuntimeError);
    XForm.GridX = nullptr;
    EXPECT_EQ(XOpts.TrendProjections, 7);
    XOpts.TrendProjections = 0;
}

}  // namespace
}  // namespace velt

// ---- Stepping, loops, clicks, arranging and the pointer ----------------------------------------

namespace velt {
namespace {

void Press(QWidget* w, Qt::MouseButton b, QPoint at = {2, 2}) {
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), b, b, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}
void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}
void MoveTo(QWidget* w, QPoint at) {
    QMouseEvent m(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &m);
}
std::vector<std::string> VisibleBarItems(Fusion& w) {
    std::vector<std::string> out;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible() && !a->isSeparator()) out.push_back(a->text().toStdString());
    return out;
}

class FusionSequencingTest : public FusionWindowTest {
protected:
    void SetUp() override {
        FusionWindowTest::SetUp();
        platform::SetServices(&services);
        FusionMotion = {};
        FusionPopups = {};
    }
    void TearDown() override {
        FusionWindowTest::TearDown();
        platform::SetServices(nullptr);
        FusionPopups = {};
        CommandWindows.Dialogs.erase("MovieLoop");
    }
    // The three IGRA soundings opened in a view of one Sounding panel, sounding 1 shown.
    Fusion& OpenThreeSoundings(const std::string& path) {
        WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
        Fusion& w = Open("from Timer");
        Paths.DriveD = fs::path(path).parent_path().string() + "/";
        Start.LoadQueue = fs::path(path).filename().string();
        Words.MSG = "from Timer";
        prompts.answerText("1");
        w.mnuOpen_Click();
        prompts.clear();
        return w;
    }
    int Sounds(const std::string& wav) const {
        int n = 0;
        for (const auto& r : services.requests) n += r == "PlaySound " + Paths.DriveP + wav;
        return n;
    }
    platform::RecordingServices services;
};

// The three IGRA soundings made into a time section by the dataset builder's unattended saver,
// left loaded; the dataset's name.
std::string BuildThreeSoundingSection(test::TempDir& dir, const std::string& igra) {
    InstallArchiveDecoders();
    fs::create_directories(dir.file("x"));
    fs::copy_file(igra, dir.file("x/vienna.txt"), fs::copy_options::overwrite_existing);
    Paths.DriveX = dir.file("x") + "/";
    Paths.DriveFileName = dir.file("x/vienna.txt");
    Section.AutoTimeSection = -1;
    OpenCreateDialog();
    Section.AutoTimeSection = 0;
    return Words.DataSet_s;
}

TEST_F(FusionSequencingTest, TheBarButtonsAndTheKeysStepThroughTheSoundingsOfAFile) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    Fusion& w = OpenThreeSoundings(igra);
    ASSERT_EQ(Index.NumVelts, 3);
    ASSERT_EQ(Index.SoundingNum, 1);
    std::vector<std::string> info(4);
    info[1] = Snd.VELTINFO;
    struct Step {
        QPushButton* Fusion::*button;
        long from, to;
        const char* label;
    };
    const Step steps[] = {
        {&Fusion::Command5, 1, 2, " 2  of  3"}, {&Fusion::Command5, 2, 3, " 3  of  3"},
        {&Fusion::Command5, 3, 1, " 1  of  3"}, {&Fusion::Command3, 1, 3, " 3  of  3"},
        {&Fusion::Command3, 3, 2, " 2  of  3"}, {&Fusion::Command7, 2, 3, " 3  of  3"},
        {&Fusion::Command1, 3, 1, " 1  of  3"}, {&Fusion::Command7, 1, 3, " 3  of  3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.from) + " -> " + std::to_string(s.to));
        ASSERT_EQ(Index.SoundingNum, s.from);
        Press(w.*s.button, Qt::LeftButton);
        EXPECT_EQ(Index.SoundingNum, s.to);
        EXPECT_EQ(w.Label3->text().toStdString(), s.label);
        if (info[s.to].empty()) info[s.to] = Snd.VELTINFO;
        EXPECT_EQ(Snd.VELTINFO, info[s.to]) << "the sounding shown is the one numbered";
        if (w.*s.button == w.Command7) {
            EXPECT_EQ(FusionWin.FollowLatest, -1);
        }
        if (w.*s.button == w.Command1) {
            EXPECT_EQ(FusionWin.FollowLatest, 0);
        }
    }
    EXPECT_NE(info[1], info[2]);
    EXPECT_NE(info[2], info[3]);
    EXPECT_TRUE(prompts.asked().empty());

    // The keys on a panel: the Right arrow steps, another key changes nothing.
    Press(w.Command1, Qt::LeftButton);
    Key(w.Picture1[0], Qt::Key_Right);
    EXPECT_EQ(Index.SoundingNum, 2);
    Key(w.Picture1[0], Qt::Key_A, "a");
    Key(w.Picture1[0], Qt::Key_Up);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Snd.VELTINFO, info[2]);
    // No panel takes the focus: the keys the window itself gets are the panels' keys.
    Key(&w, Qt::Key_Right);
    EXPECT_EQ(Index.SoundingNum, 3);
    Key(&w, Qt::Key_Left);
    EXPECT_EQ(Index.SoundingNum, 2);
    Key(&w, Qt::Key_Down);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Snd.VELTINFO, info[2]);

    // The batch processor's step: SoundingNum k - 1 and its entry.
    Index.SoundingNum = 1;
    ASSERT_TRUE(BatchWindows.SequenceFusion);
    BatchWindows.SequenceFusion();
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Snd.VELTINFO, info[2]);
}

// A loop forward with no hold: it steps at once, holds at least 500 ms after the last sounding,
// goes on with the first, shows only the stop item of the menu bar, and Esc ends it with the
// current sounding shown again.
TEST_F(FusionSequencingTest, ALoopPausesAtTheEndAndEscStopsIt) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    Fusion& w = OpenThreeSoundings(igra);
    ASSERT_EQ(Index.NumVelts, 3);
    Pgm.MovieTime = 0;
    std::vector<std::pair<long, qint64>> seen;
    std::vector<std::string> barDuringLoop;
    QElapsedTimer clock;
    clock.start();
    bool escSent = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (seen.empty() || seen.back().first != Index.SoundingNum) seen.emplace_back(Index.SoundingNum, clock.elapsed());
        if (seen.size() == 2 && barDuringLoop.empty()) barDuringLoop = VisibleBarItems(w);
        if (clock.elapsed() > 20000) FusionMotion.LoopStop = 1;  // never left running
        if (seen.size() >= 5 && !escSent) {
            escSent = true;
            Key(&w, Qt::Key_Escape, QString(QChar(27)));
        }
    });
    poll.start();
    Press(w.Command6, Qt::LeftButton);
    EXPECT_EQ(FusionWin.LoopKey, "39");
    EXPECT_FALSE(w.SSCommand1[0]->isEnabled());
    QElapsedTimer guard;
    guard.start();
    while (!FusionWin.LoopKey.empty() && guard.elapsed() < 30000) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    poll.stop();
    ASSERT_TRUE(escSent);
    EXPECT_TRUE(FusionWin.LoopKey.empty());
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[0].first, 2);
    EXPECT_EQ(seen[1].first, 3);
    EXPECT_EQ(seen[2].first, 1);
    EXPECT_GE(seen[2].second - seen[1].second, 500) << "the pause after the last sounding";
    EXPECT_EQ(barDuringLoop, (std::vector<std::string>{">>>  STOP LOOP <<<       (or press ESC)"}));
    const long shown = Index.SoundingNum;
    EXPECT_EQ(w.Label3->text().toStdString(), vb::Str(shown) + "  of  3");
    EXPECT_TRUE(w.SSCommand1[0]->isEnabled());
    EXPECT_FALSE(w.mnuStopLoop->isVisible());
    EXPECT_TRUE(w.mnuArrange->isVisible());
}

// The pause button stops a loop; a right press on it (or on any other button without a loop)
// opens the loop options instead; a click on a panel during a loop only sounds.
TEST_F(FusionSequencingTest, ThePauseButtonAndARightPressDuringALoop) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    Fusion& w = OpenThreeSoundings(igra);
    int options = 0;
    CommandWindows.Dialogs["MovieLoop"] = [&] { ++options; };
    Press(w.Command4, Qt::RightButton);
    Press(w.Command5, Qt::RightButton);
    EXPECT_EQ(options, 2);
    EXPECT_EQ(Index.SoundingNum, 1) << "a right press does not step";

    Pgm.MovieTime = 0.05f;
    struct Stopper {
        const char* name;
        Qt::MouseButton button;
    };
    for (const Stopper s : {Stopper{"left", Qt::LeftButton}, Stopper{"right", Qt::RightButton}}) {
        SCOPED_TRACE(s.name);
        services.requests.clear();
        int steps = 0;
        QTimer poll;
        poll.setInterval(0);
        long last = Index.SoundingNum;
        bool stopped = false;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (clock.elapsed() > 20000) FusionMotion.LoopStop = 1;  // never left running
            if (Index.SoundingNum != last) ++steps, last = Index.SoundingNum;
            if (steps == 2 && !stopped) {
                w.PanelClick(0, 1, 0, 100, 100);
                stopped = true;
                Press(w.Command4, s.button);
            }
        });
        poll.start();
        Press(w.Command6, Qt::LeftButton);
        QElapsedTimer guard;
        guard.start();
        while (!FusionWin.LoopKey.empty() && guard.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        poll.stop();
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(FusionWin.LoopKey.empty());
        EXPECT_EQ(Sounds("click_menu.wav"), 1);
    }
    EXPECT_EQ(options, 2) << "no options during a loop";
    EXPECT_TRUE(prompts.asked().empty());
}

// Section stepping: the marker moves to the next column and the sounding panel shows that
// section sounding without a recount of the panels; Tab lists the section's soundings; a left
// click on the section panel makes the pointed sounding current, or, in a layout of section
// panels only, asks for a sounding panel and changes nothing.
TEST_F(FusionSequencingTest, SectionStepsTabAndTheSectionJump) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string dataset = BuildThreeSoundingSection(dir, igra);
    ASSERT_EQ(Section.iSetX, 3) << Words.StoredError;
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"}, {"Sounding", "7200", "100", "5000", "5000"}});
    Fusion& w = Open("from CrossSection");
    ASSERT_EQ(FusionWin.SectionView, -1);
    ASSERT_EQ(FusionWin.HighlightedSounding, 1);
    const int16_t panels = FusionWin.SectionPanelCount;
    const QImage first = w.Picture1[1]->surface().image().copy();
    const auto pressure = Snd.PRS(Snd.PresLvl);
    const QImage sectionBefore = w.Picture1[0]->surface().image().copy();
    Press(w.Command5, Qt::LeftButton);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(FusionWin.HighlightedSounding, 2) << "the marker on column 2";
    EXPECT_EQ(w.Label3->text().toStdString(), " 2  of  3");
    EXPECT_EQ(FusionWin.SectionPanelCount, panels) << "the panels are not counted again";
    EXPECT_NE(w.Picture1[1]->surface().image(), first) << "the sounding panel shows sounding 2";
    EXPECT_NE(Snd.PRS(Snd.PresLvl), pressure);
    {
        // Only the marker moved on the section panel: the analysis of the new sounding shows
        // its progress off the panels.
        GetSectionGeometry("1");
        const platform::ImageSurface& s = w.Picture1[0]->surface();
        const double c1 = s.ToPixelXF(XDraw.PosX(1)), c2 = s.ToPixelXF(XDraw.PosX(2));
        const QImage after = s.image();
        int elsewhere = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != sectionBefore.pixel(x, y) && std::abs(x - c1) > 3 && std::abs(x - c2) > 3)
                    ++elsewhere;
        EXPECT_EQ(elsewhere, 0);
    }

    // Tab: the listing of the section's soundings in the report window.
    RegisterReportWindows();
    std::string listed, caption;
    QTimer::singleShot(0, [&] {
        if (auto* n = platform::Forms::Find("Notes")) {
            caption = n->windowTitle().toStdString();
            if (auto* t = n->findChild<QPlainTextEdit*>()) listed = t->toPlainText().toStdString();
            n->hide();
        }
    });
    Key(&w, Qt::Key_Tab, "\t");
    EXPECT_EQ(caption, " " + dataset + " soundings");
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 3) << listed;

    // The section jump from the sounding the pointer points at.
    GetSectionGeometry("1");
    platform::ImageSurface& plot = w.Picture1[0]->surface();
    const QPoint onThird(static_cast<int>(std::lround(plot.ToPixelXF(XDraw.PosX(3)))),
                         static_cast<int>(std::lround(plot.ToPixelYF((XDraw.GraphTop + XDraw.GraphBottom) / 2.0))));
    const QImage unread = w.Picture1[0]->surface().image().copy();
    MoveTo(w.Picture1[0], onThird);
    EXPECT_EQ(XInput.PointedSounding, 3);
    EXPECT_NE(w.Picture1[0]->surface().image(), unread) << "the read-out of sounding 3 on the panel";
    // Between two columns the pointer points at no sounding; with the read-out switched off
    // the pointer leaves it alone.
    const int between = static_cast<int>(std::lround(plot.ToPixelXF((XDraw.PosX(1) + XDraw.PosX(2)) / 2.0)));
    MoveTo(w.Picture1[0], QPoint(between, onThird.y()));
    MoveTo(w.Picture1[0], QPoint(between + 1, onThird.y()));
    EXPECT_EQ(XInput.PointedSounding, 0);
    XOpts.CursorDataX = 0;
    MoveTo(w.Picture1[0], onThird);
    EXPECT_EQ(XInput.PointedSounding, 0);
    XOpts.CursorDataX = -1;
    MoveTo(w.Picture1[0], onThird);
    EXPECT_EQ(XInput.PointedSounding, 3);
    prompts.clear();
    w.PanelClick(0, 1, 0, 3000, 2000);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(FusionWin.HighlightedSounding, 3);
    EXPECT_EQ(w.Label3->text().toStdString(), " 3  of  3");
    EXPECT_EQ(XInput.PointedSounding, 0);
    EXPECT_TRUE(MsgTitles().empty()) << ::testing::PrintToString(MsgTitles());

    platform::Forms::Unload(kFusionFormName);
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"}});
    Words.DataSet_s = dataset;
    Fusion& only = Open("from CrossSection");
    const long before = Index.SoundingNum;
    prompts.clear();
    XInput.PointedSounding = 3;
    only.PanelClick(0, 1, 0, 3000, 2000);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Panel Requirement");
    EXPECT_EQ(prompts.asked()[0].text.rfind("Before more information can be displayed, you must use the PANEL menu to "
                                            "add the desired Sounding display image.",
                                            0),
              0u);
    EXPECT_EQ(Index.SoundingNum, before);
    XInput = {};
    Section = {};
}

// A left click on the bar's sounding label in a section view lists the soundings of the open
// section, by file name and information line, whatever sounding file was listed before.
TEST_F(FusionSequencingTest, TheSequenceLabelListsTheSoundingsOfTheSection) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    BuildThreeSoundingSection(dir, igra);
    ASSERT_EQ(Section.iSetX, 3) << Words.StoredError;
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"}, {"Sounding", "7200", "100", "5000", "5000"}});
    Fusion& w = Open("from CrossSection");
    ASSERT_EQ(FusionWin.SectionView, -1);
    std::string expected;
    for (long k = 1; k <= 3; ++k) {
        ASSERT_FALSE(XData.InfoX(k).empty()) << k;
        expected += "vienna.txt  //  " + XData.InfoX(k) + "\n";
    }
    RegisterReportWindows();
    std::string listed;
    QTimer::singleShot(0, [&] {
        if (auto* n = platform::Forms::Find("Notes")) {
            if (auto* t = n->findChild<QPlainTextEdit*>()) listed = t->toPlainText().toStdString();
            n->hide();
        }
    });
    Press(w.Label3, Qt::LeftButton);
    EXPECT_EQ(Words.MSG, "Fusion");
    EXPECT_EQ(listed.substr(0, expected.size()), expected) << listed;
}

// Where a click goes, by the panel's kind, the button and the place clicked.
TEST_F(FusionSequencingTest, ClickRulesOfThePanelKinds) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Sounding", "100", "100", "6440", "4800"},
                 {"Cross-Section", "6600", "100", "6440", "3000"},
                 {"Meteogram", "100", "5000", "6440", "3000"},
                 {"-", "6600", "3200", "2000", "1500"},
                 {"Fire Danger", "8800", "3200", "2000", "1500"},
                 {"Sounding Title", "6600", "5000", "3000", "800"}});
    Fusion& w = Open("from Timer");
    std::vector<std::string> ran;
    const auto record = [&](const char* name) { return [&ran, name] { ran.emplace_back(name); }; };
    FusionPopups.Diag = record("Diagram Options");
    FusionPopups.Tool = record("Analyses Toolbar");
    FusionPopups.Param = record("Parameter Selector");
    std::vector<std::string> popped;
    w.onPopup = [&](QMenu* m) { popped.push_back(m->title().toStdString()); };
    // The panel's classic box shows only its Main table and no hodograph inset stands right.
    Cfg = {};
    Cfg.ThermoDisplayType = 1;
    Cfg.ThermoMain = -1;
    Cfg.ThermoCAPE = 0;
    Cfg.ThermoFog = 0;
    Cfg.HodoLocation_s = "Left";
    SaveConfig("1");
    // The sounding the Sounding panel shows.
    Paths.DriveD = fs::path(oun).parent_path().string() + "/";
    Start.LoadQueue = fs::path(oun).filename().string();
    Words.MSG = "from Timer";
    w.mnuOpen_Click();
    ASSERT_FALSE(Snd.VELTNAME.empty());
    struct Click {
        int panel, button;
        double x, y;
        const char* opens;
    };
    const Click clicks[] = {
        {1, 2, 0.20 * 6440, 1000, "Diagram Options"},  {1, 2, 0.19 * 6440, 1000, "Analyses Toolbar"},
        {2, 2, 0.20 * 6440, 1000, "Diagram Options"},  {2, 2, 0.80 * 6440, 1000, "Diagram Options"},
        {2, 2, 0.81 * 6440, 1000, "Analyses Toolbar"}, {0, 2, 4500, 500, "Parameter Selector"},
        {0, 2, 4500, 1600, "Diagram Options"},         {0, 2, 1000, 500, "Analyses Toolbar"},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(std::to_string(c.panel) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        ran.clear();
        w.PanelClick(c.panel, c.button, 0, c.x, c.y);
        EXPECT_EQ(ran, (std::vector<std::string>{c.opens}));
    }
    w.PanelClick(2, 2, 0, 100, 1000);
    EXPECT_EQ(w.mnuPopupFusion_Tool->text().toStdString(), "Analyses Options") << "the meteogram's caption";
    EXPECT_TRUE(popped.empty());

    // An empty panel tells what to do (a press on the panel itself); a title panel has no
    // options.
    prompts.clear();
    Press(w.Picture1[3], Qt::LeftButton);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Custom display options ...");
    w.PanelClick(5, 1, 0, 100, 100);
    EXPECT_EQ(w.Picture1[5]->Label1->text().toStdString(), "Sounding Title panel has no configuration options");

    // Fire Danger without a sounding: a right click does nothing, a left click disables the
    // diagram options, which a later click on the Sounding panel enables again.
    Snd.VELTNAME.clear();
    ran.clear();
    w.PanelClick(4, 2, 0, 100, 100);
    EXPECT_TRUE(ran.empty());
    w.PanelClick(4, 1, 0, 100, 100);
    EXPECT_EQ(popped, (std::vector<std::string>{"Panel Options"}));
    EXPECT_FALSE(w.mnuPopupFusion_Diag->isEnabled());
    EXPECT_FALSE(w.mnuPopupFusion_Tool->isVisible());
    w.PanelClick(0, 1, 0, 100, 100);
    EXPECT_TRUE(w.mnuPopupFusion_Diag->isEnabled());
    EXPECT_TRUE(w.mnuPopupFusion_Diag->isVisible());
    EXPECT_FALSE(w.mnuPopupFusion_Tool->isEnabled()) << "no sounding";

    // An unwired command answers with the program's notice.
    FusionPopups = {};
    prompts.clear();
    w.mnuPopupFusion_Diag->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("Diagram Options"), std::string::npos);

    // In Arrange mode a click does nothing.
    prompts.clear();
    FusionWin.ArrangeMode = -1;
    w.PanelClick(3, 1, 0, 100, 100);
    EXPECT_TRUE(prompts.asked().empty());
    FusionWin.ArrangeMode = 0;
}

// Right clicks on the other diagram and nomogram kinds and on a parameter list, with a
// sounding loaded.
TEST_F(FusionSequencingTest, RightClicksOfTheOtherKinds) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Hodograph", "100", "100", "3000", "3000"},
                 {"Mountain-Wave", "3200", "100", "3000", "3000"},
                 {"Soundingram", "6300", "100", "6440", "3000"},
                 {"Hail / No-Hail", "100", "3200", "3000", "3000"},
                 {"Parameter List", "3200", "3200", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    Paths.DriveD = fs::path(oun).parent_path().string() + "/";
    Start.LoadQueue = fs::path(oun).filename().string();
    Words.MSG = "from Timer";
    w.mnuOpen_Click();
    ASSERT_FALSE(Snd.VELTNAME.empty());
    std::vector<std::string> ran, popped;
    const auto record = [&](const char* name) { return [&ran, name] { ran.emplace_back(name); }; };
    FusionPopups.Diag = record("Diagram Options");
    FusionPopups.Tool = record("Analyses Toolbar");
    FusionPopups.EditCustom = record("Edit Custom List");
    w.onPopup = [&](QMenu* m) { popped.push_back(m->title().toStdString()); };
    // The parameter list's panel reads the custom box style from its own configuration.
    Cfg = {};
    Cfg.ThermoDisplayType = 2;
    SaveConfig("5");
    Cfg.ThermoDisplayType = 1;
    struct Click {
        int panel;
        double x;
        std::vector<std::string> ran, popped;
    };
    const Click clicks[] = {
        {0, 3000, {"Diagram Options"}, {}},
        {1, 3000, {"Diagram Options"}, {}},
        {2, 0.19 * 6440, {"Analyses Toolbar"}, {}},
        {2, 0.5 * 6440, {"Diagram Options"}, {}},
        {3, 3000, {}, {"Panel Options"}},
        {4, 3000, {"Edit Custom List"}, {}},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(std::to_string(c.panel) + " at " + std::to_string(c.x));
        ran.clear();
        popped.clear();
        w.PanelClick(c.panel, 2, 0, c.x, 1000);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(popped, c.popped);
    }
    w.PanelClick(3, 2, 0, 3000, 1000);
    EXPECT_FALSE(w.mnuPopupFusion_Diag->isVisible()) << "the first nomograms' menu has no diagram options";
    EXPECT_TRUE(w.mnuPopupFusion_List->isEnabled());
    // With the classic style the parameter list's right click opens nothing.
    Cfg.ThermoDisplayType = 1;
    SaveConfig("5");
    ran.clear();
    w.PanelClick(4, 2, 0, 3000, 1000);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(prompts.asked().empty());
}

// The editors of the text, image and clock panels.
TEST_F(FusionSequencingTest, TextImageAndTimePanelsOpenTheirEditors) {
    WriteLayout({{"Text Box", "100", "100", "3000", "1500"},
                 {"Image Box", "3300", "100", "3000", "1500"},
                 {"Time Display", "6600", "100", "3000", "1500"}},
                "\"\",\"\",\"\",\"\"", {"old text"});
    Fusion& w = Open("from Timer");
    ASSERT_EQ(CVLayout.PanelText(FusionWin.TextIndex(0)), "old text");
    // The program's text editor, in its Custom View form.
    RegisterTitleEditorWindow();
    std::string editorCaption, editorText;
    QTimer::singleShot(0, [&] {
        auto* e = dynamic_cast<ScreenTitleEditor*>(platform::Forms::Find("ScreenTitleEditor"));
        ASSERT_NE(e, nullptr);
        editorCaption = e->windowTitle().toStdString();
        editorText = e->Text1->text().toStdString();
        e->Text1->setText("new text");
        e->Unload(platform::unloadmode::FormCode);
    });
    w.PanelClick(0, 1, 0, 100, 100);
    EXPECT_EQ(editorCaption, "Text editor");
    EXPECT_EQ(editorText, "old text");
    EXPECT_EQ(CVLayout.PanelText(FusionWin.TextIndex(0)), "new text");
    EXPECT_EQ(CVLayout.LayoutChanged, -1);
    CommandWindows.Dialogs.erase("ScreenTitleEditor");
    // The same text again changes nothing.
    CVLayout.LayoutChanged = 0;
    CommandWindows.Dialogs["ScreenTitleEditor"] = [] { TitleText.b_s = TitleText.A_s; };
    w.PanelClick(0, 2, 0, 100, 100);
    EXPECT_EQ(CVLayout.LayoutChanged, 0);
    CommandWindows.Dialogs.erase("ScreenTitleEditor");

    CVLayout.LayoutChanged = 0;
    CVLayout.PanelImage(FusionWin.ImageIndex(1)) = "/pictures/old.png";
    prompts.answerFiles({});  // cancelled
    w.PanelClick(1, 2, 0, 100, 100);
    EXPECT_EQ(CVLayout.PanelImage(FusionWin.ImageIndex(1)), "/pictures/old.png");
    EXPECT_EQ(CVLayout.LayoutChanged, 0);

    fs::remove(dir.file("VELT0.DTG"));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (auto* t = platform::Forms::Find(kFusionTimeForm)) {
            shown = true;
            t->close();
        }
    });
    w.PanelClick(2, 1, 0, 100, 100);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fs::exists(dir.file("VELT0.DTG")));
}

QRgb Palette(int n) { return platform::ToQColor(platform::QBColor(n)).rgb(); }
QRgb BackdropAt(Fusion& w, double xTwips, double yTwips) {
    const QImage& img = w.Backdrop->surface().image();
    return img.pixel(static_cast<int>(std::lround(xTwips / 15)), static_cast<int>(std::lround(yTwips / 15)));
}

// Arranging: the handles, the choice between overlapping handles, the smallest size, the
// read-out, and what leaving the mode hands over to the layout.
TEST_F(FusionSequencingTest, ArrangingMovesAndResizesPanelsWithTheHandles) {
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}, {"Sounding", "4600", "4600", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    w.mnuArrange->trigger();
    ASSERT_EQ(FusionWin.ArrangeMode, -1);
    EXPECT_EQ(w.mnuArrange->text().toStdString(), "View");
    EXPECT_FALSE(w.mnuSaveChanges->isEnabled());
    EXPECT_EQ(BackdropAt(w, 1500 - 100, 1500 - 100), Palette(Draw.ForeColorNum)) << "the move handle is drawn";
    EXPECT_EQ(BackdropAt(w, 4500 + 100, 4500 + 100), Palette(Draw.ForeColorNum)) << "the resize handle";
    const auto bordered = [&](int panel) {
        auto* b = w.Picture1[panel]->findChild<QFrame*>("ArrangeBorder");
        return b && b->isVisible() && b->size() == w.Picture1[panel]->size();
    };
    EXPECT_TRUE(bordered(0));
    EXPECT_TRUE(bordered(1));

    struct Point {
        double x, y;
        int move, size;
    };
    const Point points[] = {
        {1500 + 150, 1500 + 150, 0, -1},  // the handle's edge counts
        {1500 - 150, 1500 + 151, -1, -1},
        {4500, 4500, 0 - 1, 0},
        {4550, 4550, -1, 0},  // panel 0's resize handle over panel 1's move handle: panel 0
        {4600 + 160, 4600 + 160, -1, -1},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        w.PanelFinder(p.x, p.y);
        EXPECT_EQ(FusionMotion.MovePanel, p.move);
        EXPECT_EQ(FusionMotion.SizePanel, p.size);
        EXPECT_EQ(FusionMotion.PointerShape, p.move >= 0 || p.size >= 0 ? 99 : 0);
    }
    // The pointer over the background reaches the finder; over a handle it is the hand arrow
    // of the program folder.
    MoveTo(w.Backdrop, QPoint(1500 / 15, 1500 / 15));
    EXPECT_EQ(FusionMotion.MovePanel, 0);
    EXPECT_EQ(w.Client->cursor().shape(), Qt::BitmapCursor);
    MoveTo(w.Backdrop, QPoint(12000 / 15, 9000 / 15));
    EXPECT_EQ(w.Client->cursor().shape(), Qt::ArrowCursor);
    // Without the cursor file the toolkit's pointing hand stands in.
    const std::string driveP = Paths.DriveP;
    Paths.DriveP = dir.file("nocursor") + "/";
    MoveTo(w.Backdrop, QPoint(1500 / 15, 1500 / 15));
    EXPECT_EQ(FusionMotion.PointerShape, 99);
    EXPECT_EQ(w.Client->cursor().shape(), Qt::PointingHandCursor);
    Paths.DriveP = driveP;

    // A resize to 50 x 50 twips.
    w.PanelFinder(4500, 4500);
    w.Client_MouseDown(1, 0, 4500, 4500);
    w.Client_MouseMove(1, 0, 1550, 1550);
    EXPECT_EQ(Sounds("thump.wav"), 1);
    EXPECT_EQ(w.Label4->text().toStdString(), " 50 x 50 ");
    // The size read-out stands under the pointer, most of it to its left.
    EXPECT_EQ(w.Label4->y(), std::lround((1550 + 150) / 15.0));
    EXPECT_LT(w.Label4->x(), std::lround(1550 / 15.0) - w.Label4->width() / 2);
    EXPECT_GT(w.Label4->x() + w.Label4->width(), std::lround(1550 / 15.0));
    w.Client_MouseUp(1, 0, 1550, 1550);
    EXPECT_EQ(CVLayout.PanelSize(0, 1), 200);
    EXPECT_EQ(CVLayout.PanelSize(0, 2), 200);
    EXPECT_EQ(FusionMotion.SizePanel, -1);

    // A move of panel 1, then leaving the mode.
    w.PanelFinder(4600, 4600);
    w.Client_MouseDown(1, 0, 4600, 4600);
    w.Client_MouseMove(1, 0, 6000, 5000);
    EXPECT_EQ(w.Label4->text().toStdString(), " 6000 x 5000 ");
    EXPECT_EQ(w.Label4->pos(), QPoint(6000 / 15, static_cast<int>(std::lround((5000 - 400) / 15.0))));
    EXPECT_EQ(w.Picture1[1]->pos(), QPoint(6000 / 15, static_cast<int>(std::lround(5000 / 15.0))));
    w.Client_MouseUp(1, 0, 6000, 5000);
    EXPECT_EQ(CVLayout.PanelPlace(1, 1), 6000);
    EXPECT_EQ(CVLayout.PanelPlace(1, 2), 5000);
    int esc = 27;
    w.Form_KeyPress(esc);
    EXPECT_EQ(FusionWin.ArrangeMode, 0) << "Esc leaves the mode";
    EXPECT_FALSE(bordered(0)) << "the normal border again";
    EXPECT_EQ(w.mnuArrange->text().toStdString(), "Arrange");
    EXPECT_TRUE(w.mnuSaveChanges->isEnabled());
    EXPECT_TRUE(w.mnuUndoChanges->isEnabled());
    EXPECT_EQ(CVLayout.LayoutChanged, -1);
    w.SaveChanges();
    const std::vector<std::string> lines = Lines(test::ReadAll(dir.file("VELT0_CV0.FUS")));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "6000,5000"), lines.end());

    // In and out without a change.
    w.mnuArrange->trigger();
    w.mnuArrange->trigger();
    EXPECT_FALSE(w.mnuSaveChanges->isEnabled());
    EXPECT_FALSE(w.mnuUndoChanges->isEnabled());
    EXPECT_EQ(CVLayout.LayoutChanged, 0);

    // Esc with a loop running stops the loop, not the arranging.
    w.mnuArrange->trigger();
    FusionWin.LoopKey = "39";
    esc = 27;
    w.Form_KeyPress(esc);
    EXPECT_TRUE(FusionWin.LoopKey.empty());
    EXPECT_EQ(FusionWin.ArrangeMode, -1);
}

// The pointer over the panels: the frame, the sequencer bar placed once, and nothing during a
// loop.
TEST_F(FusionSequencingTest, ThePointerFramesThePanelAndPlacesTheSequencerBarOnce) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}, {"Hodograph", "6000", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    Paths.DriveD = fs::path(igra).parent_path().string() + "/";
    Start.LoadQueue = fs::path(igra).filename().string();
    Words.MSG = "from Timer";
    prompts.answerText("1");
    w.mnuOpen_Click();
    ASSERT_EQ(Index.NumVelts, 3);
    const QRgb background = Palette(Draw.BackColorNum);
    MoveTo(w.Picture1[0], QPoint(20, 20));
    EXPECT_EQ(FusionWin.FramedPanel, 0);
    EXPECT_EQ(BackdropAt(w, 1500 - 15, 2500), Palette(7));
    ASSERT_TRUE(w.Picture2->isVisible());
    EXPECT_EQ(w.Picture2->pos(), w.Picture1[0]->pos());
    EXPECT_EQ(w.Label3->text().toStdString(), " 1  of  3");
    MoveTo(w.Picture1[1], QPoint(20, 20));
    EXPECT_EQ(FusionWin.FramedPanel, 1);
    EXPECT_EQ(BackdropAt(w, 1500 - 15, 2500), background) << "the old frame is gone";
    EXPECT_EQ(w.Picture2->pos(), w.Picture1[0]->pos()) << "placed once";
    w.Client_MouseMove(0, 0, 12000, 9000);
    EXPECT_EQ(FusionWin.FramedPanel, -1);
    EXPECT_EQ(BackdropAt(w, 6000 - 15, 2500), background);

    // During a loop the frame stays where it was.
    MoveTo(w.Picture1[0], QPoint(20, 20));
    FusionWin.LoopKey = "39";
    MoveTo(w.Picture1[1], QPoint(20, 20));
    EXPECT_EQ(FusionWin.FramedPanel, 0);
    FusionWin.LoopKey.clear();

    // One sounding: the bar never comes.
    Index.NumVelts = 1;
    FusionMotion.SequencerBarShown = 0;
    w.Picture2->hide();
    FusionWin.FramedPanel = -1;
    MoveTo(w.Picture1[1], QPoint(20, 20));
    EXPECT_EQ(FusionWin.FramedPanel, 1);
    EXPECT_FALSE(w.Picture2->isVisible());
}

TEST(FusionProjectionPercent, FromTheScrollBar) {
    struct Case {
        double value, maximum;
        int16_t percent;
    };
    for (const Case c : {Case{1000, 1000, 5}, Case{0, 1000, 90}, Case{500, 1000, 50}, Case{125, 1000, 88},
                         Case{975, 1000, 5}, Case{945, 1000, 6}, Case{3, 8, 62},
                         Case{0, 0, 90}}) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
        EXPECT_EQ(ProjectionPercentOf(c.value, c.maximum), c.percent);
    }
}

// The real-time button over a live time section in the view: a user's start runs a cycle and
// turns the button into the stop, the driver's refresh keeps the caption, the stop of an
// auto-loaded live section forgets it; a key press on the button is no click.
TEST_F(FusionSequencingTest, TheRealTimeButtonStartsRefreshesAndEndsALiveSection) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Cross-Section", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    ASSERT_EQ(FusionWin.SectionView, -1);
    fs::create_directories(dir.file("data"));
    for (const char* name : {"20070825_1017.txt", "20070825_1029.txt"})
        fs::copy_file(oun, dir.file(std::string("data/") + name));
    const vb::Date now = vb::DateSerial(2026, 3, 1) + vb::TimeSerial(9, 0, 0);
    LiveClock.Local = [now] { return now; };
    Paths.DriveX = dir.path() + "/";
    XView.AppendFolder_s = dir.file("data");
    XView.AppendMask_s = "YYYYMMDD#HHNN####";
    XView.DateBase = 2;
    Live.BaseTime = vb::DateSerial(2007, 8, 25) + vb::TimeSerial(11, 30, 0);
    XView.PlotLastHours = 2;
    XView.UpdateSeconds = 60;
    XView.AppendImageType_s = "None";
    SaveCrossSection("0");
    Words.DataSet_s = "live.crx";
    dir.write("live.crx", EmptyTimeSectionHeader(XView.AppendFolder_s, now));
    Section.Method = "TIME";
    Live.SectionRT = "RT";
    Live.RTstopShown = -1;
    Modes.RealTimeMode = -1;

    // A key press on the button.
    Words.MSG = "key press";
    w.Timer1->start();
    w.cmdStop_Click();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_TRUE(w.Timer1->isActive()) << "the clock keeps running";
    EXPECT_EQ(w.cmdStop->text().toStdString(), kStartUpdates);
    EXPECT_FALSE(w.Timer3->isActive());

    w.cmdStop->click();
    EXPECT_EQ(Section.iSetX, 2) << Words.StoredError << ::testing::PrintToString(prompts.messages());
    EXPECT_EQ(w.cmdStop->text().toStdString(), kEndUpdates);
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_EQ(FusionWin.RTXactive, -1);
    EXPECT_EQ(Live.RTrunning, -1);

    Words.MSG = "Timer Call";
    w.cmdStop_Click();
    EXPECT_EQ(w.cmdStop->text().toStdString(), kEndUpdates) << "a refresh keeps the caption";
    EXPECT_TRUE(w.Timer3->isActive());

    // The clock's tick leaves the countdown running; the countdown's tick after a cycle sets
    // the view up again with the current sounding.
    w.Timer1_Timer();
    EXPECT_TRUE(w.Timer3->isActive());
    ASSERT_EQ(Live.CustomViewRefresh, -1);
    w.Timer1->stop();
    w.Timer3_Timer();
    EXPECT_EQ(Live.CustomViewRefresh, 0);
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_EQ(w.Label3->text().toStdString(), vb::Str(Index.SoundingNum) + "  of  2");

    Sys.AutoType = "XSectionRT";
    fs::remove(SectionViewFileName("0"));
    w.cmdStop->click();
    EXPECT_EQ(w.cmdStop->text().toStdString(), kStartUpdates);
    EXPECT_EQ(Sys.AutoType, "");
    EXPECT_TRUE(fs::exists(SectionViewFileName("0")));
    EXPECT_EQ(Live.RTrunning, 0);
    w.TimersOn();
    EXPECT_FALSE(w.Timer3->isActive()) << "the countdown stays off after the stop";

    // The Real-Time item over a distance section: Cancel leaves the view as it was.
    Section.Method = "DISTANCE";
    prompts.clear();
    prompts.answer(platform::answer::Cancel);
    const long count = Section.iSetX;
    w.mnuRealTime->trigger();
    EXPECT_EQ(MsgTitles(), (std::vector<std::string>{"Real-Time Displays"}));
    EXPECT_EQ(prompts.asked()[0].text.rfind("The current diagram can not be used with the Real-Time module.", 0), 0u);
    EXPECT_EQ(Words.DataSet_s, "live.crx");
    EXPECT_EQ(Section.iSetX, count);
    LiveClock = {};
    Live = {};
    XView = {};
    Section = {};
}

// Time Display Options: where it opens, the offset's limits and texts, and the dependent
// controls.
TEST_F(FusionSequencingTest, TimeDisplayOptions) {
    WriteLayout({{"Time Display", "1500", "1500", "3000", "1500"}});
    Fusion& w = Open("from Timer");
    ASSERT_EQ(Views.TimeDisplay(8).number, -999);
    const auto opened = [&](const std::function<void(FusionTime&)>& act) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* t = dynamic_cast<FusionTime*>(platform::Forms::Find(kFusionTimeForm));
            ASSERT_NE(t, nullptr);
            ran = true;
            act(*t);
            t->close();
        });
        ShowFusionTime(w);
        EXPECT_TRUE(ran);
    };
    opened([&](FusionTime& t) {
        EXPECT_EQ(t.pos(), QPoint(w.width() / 3, w.height() / 3));
        EXPECT_EQ(t.Label2->text().toStdString(), "0");
        EXPECT_FALSE(t.SpinButton1->isEnabled()) << "no offset outside UTC mode";
        t.Check3->click();
        EXPECT_TRUE(t.SpinButton1->isEnabled());
        for (int k = 0; k < 5; ++k) t.SpinUp->click();
        EXPECT_EQ(t.Label2->text().toStdString(), "+5");
        EXPECT_EQ(Views.TimeDisplay(4).text, "+5");
        for (int k = 0; k < 5; ++k) t.SpinDown->click();
        EXPECT_EQ(t.Label2->text().toStdString(), "0");
        for (int k = 0; k < 12; ++k) t.SpinDown->click();
        EXPECT_EQ(Sounds("thump.wav"), 0);
        t.SpinDown->click();
        EXPECT_EQ(Sounds("thump.wav"), 1);
        EXPECT_EQ(t.Label2->text().toStdString(), "-12");
        EXPECT_EQ(Views.TimeDisplay(4).text, "-12");
        // 24-hour off disables UTC mode and the offset and keeps them.
        t.Check2->click();
        EXPECT_FALSE(t.Check3->isEnabled());
        EXPECT_TRUE(t.Check3->isChecked());
        EXPECT_FALSE(t.SpinButton1->isEnabled());
        EXPECT_FALSE(t.Label2->isEnabled());
        EXPECT_EQ(Views.TimeDisplay(3).number, 1);
        EXPECT_EQ(Views.TimeDisplay(4).text, "-12");
        t.Text1->setText("Z");
        EXPECT_EQ(Views.TimeDisplay(5).text, "Z");
        t.move(200, 150);
    });
    EXPECT_EQ(Views.TimeDisplay(8).number, 200 * 15);
    EXPECT_EQ(Views.TimeDisplay(9).number, 150 * 15);
    opened([&](FusionTime& t) { EXPECT_EQ(t.pos(), QPoint(200, 150)); });
}

// The batch timer's item of the menu bar ends the timer and its window.
TEST_F(FusionSequencingTest, TheStopTimerItemEndsTheBatchTimer) {
    WriteLayout({{"Sounding", "1500", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    Modes.TimerActive = -1;
    w.Titles();
    ASSERT_TRUE(w.mnuTimerOff->isVisible());
    int unloaded = 0;
    ToolWindows.UnloadTimerForm = [&] { ++unloaded; };
    FusionWin.LoopKey = "39";
    w.mnuTimerOff->trigger();
    EXPECT_EQ(Modes.TimerActive, 0);
    EXPECT_EQ(unloaded, 1);
    EXPECT_TRUE(FusionWin.LoopKey.empty());
    EXPECT_FALSE(w.mnuTimerOff->isVisible());
    ToolWindows = {};
}

// A Meteogram panel that draws a projection shows its scroll bar when the pointer enters it; the
// bar's ends give 5 and 90 per cent, written to the panel's options, and the next move redraws
// the panel.
TEST_F(FusionSequencingTest, TheProjectionScrollBarOfAMeteogramPanel) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string dataset = BuildThreeSoundingSection(dir, igra);
    ASSERT_EQ(Section.iSetX, 3) << Words.StoredError;
    WriteLayout({{"Cross-Section", "100", "100", "6000", "4000"}, {"Meteogram", "6300", "100", "6000", "4000"}});
    Fusion& w = Open("from CrossSection");
    ASSERT_EQ(FusionWin.SectionView, -1);
    XMeteo.ProjectionPanels[1] = -1;
    FusionWin.ProjLeft[1] = 600;
    FusionWin.ProjFullWidth[1] = 4000;
    FusionWin.ProjBottom[1] = 3500;
    FusionWin.ProjStart[1] = 3000;
    std::vector<int> redrawn;
    FusionPointer.MeteogramPanel = [&](int panel) { redrawn.push_back(panel); };
    QScrollBar* bar = w.Picture1[1]->Scroll;
    MoveTo(w.Picture1[1], QPoint(30, 30));
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 4000);
    EXPECT_EQ(bar->value(), 3000);
    EXPECT_EQ(bar->x(), (600 - 100) / 15);
    EXPECT_EQ(bar->width(), (4000 + 200) / 15);
    const std::string options = MeteogramOptionsFile("2");
    struct End {
        int value;
        int16_t percent;
    };
    for (const End e : {End{4000, 5}, End{0, 90}}) {
        SCOPED_TRACE(e.value);
        fs::remove(options);
        MeteoOptions.ProjectionByHours = true;
        bar->setValue(e.value);
        EXPECT_EQ(MeteoOptions.ProjectionPercent, e.percent);
        EXPECT_FALSE(MeteoOptions.ProjectionByHours);
        EXPECT_EQ(FusionWin.ProjStart[1], e.value);
        EXPECT_TRUE(fs::exists(options));
    }
    EXPECT_TRUE(redrawn.empty()) << "not while the bar moves";
    MoveTo(w.Picture1[1], QPoint(31, 31));
    EXPECT_EQ(redrawn, (std::vector<int>{1}));
    EXPECT_EQ(FusionMotion.Scrolling, 0);
    EXPECT_TRUE(bar->isVisible()) << "placed again at the new start";
    EXPECT_EQ(bar->value(), 0);
    MoveTo(w.Picture1[1], QPoint(32, 32));
    EXPECT_EQ(redrawn.size(), 1u) << "moving within the panel draws nothing";

    // Off the panel the bar goes; without a projection it does not come back.
    w.Client_MouseMove(0, 0, 6200, 5000);
    EXPECT_FALSE(bar->isVisible());
    XMeteo.ProjectionPanels[1] = 0;
    MoveTo(w.Picture1[1], QPoint(30, 30));
    EXPECT_EQ(FusionWin.FramedPanel, 1);
    EXPECT_FALSE(bar->isVisible());
    FusionPointer = {};
    Section = {};
}

// The live section's appends show their progress and notice in the view's own controls, and
// the view's Real-Time item opens the Real-Time Display Options window.
TEST_F(FusionSequencingTest, LiveAppendsReportInTheViewAndItsRealTimeItemOpensTheOptions) {
    WriteLayout({{"Cross-Section", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    ASSERT_TRUE(LiveAppendUi.Progress);
    LiveAppendUi.Progress(true, 2, 5);
    EXPECT_TRUE(w.SSPanel3->isVisible());
    EXPECT_EQ(w.ProgressBar2->value(), 2);
    EXPECT_EQ(w.ProgressBar2->maximum(), 5);
    LiveAppendUi.Notice(true, "Processing data ...");
    EXPECT_EQ(w.Label2->text().toStdString(), "Processing data ...");
    EXPECT_TRUE(w.Label2->isVisible());
    LiveAppendUi.Progress(false, 0, 0);
    EXPECT_FALSE(w.SSPanel3->isVisible());
    XViewLinks.StopCaption(kEndUpdates);
    EXPECT_EQ(w.cmdStop->text().toStdString(), kEndUpdates);
    XViewLinks.Timer3(true);
    EXPECT_TRUE(w.Timer3->isActive());
    XViewLinks.Timer3(false);

    ASSERT_TRUE(LiveCycleUi.ShowOptions);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (auto* f = platform::Forms::Find(kAppendSoundingsForm)) {
            shown = f->isVisible();
            f->close();
        }
    });
    w.mnuRealTime->trigger();
    EXPECT_TRUE(shown);
    platform::Forms::Unload(kAppendSoundingsForm);
    LiveCycleUi = {};
    LiveAppendUi = {};
    XViewLinks = {};
    Live = {};
}

// A long read for the view (a netCDF file unpacked for it, a read while one of its panels is in
// front) fills the same gauge while it runs, and the gauge goes when the read has ended.
TEST_F(FusionSequencingTest, ALongReadFillsTheViewsGauge) {
    WriteLayout({{"Cross-Section", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    for (FloodBar* bar : {&Flood.CustomViewBar, &Flood.Bars[&w.Picture1[0]->surface()]}) {
        SetFloodType(*bar, 1);
        SetFloodPercent(*bar, 40);
        EXPECT_TRUE(w.SSPanel3->isVisible());
        EXPECT_EQ(w.ProgressBar2->value() * 100 / w.ProgressBar2->maximum(), 40);
        SetFloodType(*bar, 0);
        EXPECT_FALSE(w.SSPanel3->isVisible());
    }
    Flood.CustomViewBar = {};
}

// The three command buttons of the sequencer bar, and the Real-Time item without a section
// panel.
TEST_F(FusionSequencingTest, TheBarsCommandButtonsAndTheRealTimeItemOutsideASectionView) {
    WriteLayout({{"-", "1500", "1500", "3000", "3000"}, {"Sounding", "5000", "1500", "3000", "3000"}});
    Fusion& w = Open("from Timer");
    std::string loopWord = "unset";
    CommandWindows.Dialogs["MovieLoop"] = [&] { loopWord = Words.MSG; };
    w.SSCommand1[1]->click();
    EXPECT_EQ(loopWord, "");
    FusionWin.SectionView = -1;
    w.SSCommand1[1]->click();
    EXPECT_EQ(loopWord, "CrossSectionActive");
    FusionWin.SectionView = 0;
    Words.MSG.clear();

    // The options button: a left click at (1, 1) on the panel last under the pointer.
    MoveTo(w.Picture1[0], QPoint(10, 10));
    ASSERT_EQ(FusionMotion.HoverPanel, 0);
    prompts.clear();
    w.SSCommand1[2]->click();
    EXPECT_EQ(MsgTitles(), (std::vector<std::string>{"Custom display options ..."}));

    // The listing button asks for the file's listing as the sequence label does.
    prompts.clear();
    w.SSCommand1[0]->click();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().kind, "OpenFiles");

    prompts.clear();
    w.mnuRealTime->trigger();
    ASSERT_EQ(MsgTitles(), (std::vector<std::string>{"Panel Requirement"}));
    EXPECT_EQ(prompts.asked()[0].text.rfind("The current display does not include a Cross-Section panel.", 0), 0u);
}

// START with a new diagram from the Real-Time Display Options window, opened by the view's
// Real-Time item: the new time section is filled by one cycle over copies of a real sounding
// and drawn in the view, which shows no sounding of its own.
TEST_F(FusionSequencingTest, StartNewFromTheOptionsWindowFillsTheViewsSection) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Cross-Section", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    ASSERT_EQ(FusionWin.SectionView, -1);
    const std::string data = dir.path() + "/data/";
    fs::create_directories(data);
    for (int k = 0; k < 3; ++k) {
        const int m = 17 + 12 * k;
        fs::copy_file(oun, data + "20070825_" + vb::Format((10 + m / 60) * 100 + m % 60, "0000") + ".txt");
    }
    XView.PlotLastHours = 2;
    XView.PlotLastMinutes = 0;
    XView.AppendImageType_s = "None";
    XView.DateBase = 2;
    XView.AppendFolder_s = data;
    XView.AppendMask_s = "YYYYMMDD#HHNN####";
    SaveCrossSection("0");
    Modes.RealTimeMode = -1;
    Live.BaseDateText = "2007-08-25";
    Live.BaseTimeText = "1130";
    Snd.VELTNAME = "VIEW.TXT";
    FusionWin.Rendered = 0;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* f = platform::Forms::Find(kAppendSoundingsForm);
        ASSERT_NE(f, nullptr);
        ran = true;
        prompts.answerFiles({dir.file("live.crx")});
        f->findChild<QPushButton*>("SSCommand7")->click();
    });
    w.mnuRealTime->trigger();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(platform::Forms::IsLoaded(kAppendSoundingsForm));
    EXPECT_EQ(Words.DataSet_s, "live.crx") << ::testing::PrintToString(prompts.messages());
    EXPECT_EQ(Section.iSetX, 3) << ::testing::PrintToString(prompts.messages());
    EXPECT_EQ(FusionWin.Rendered, -1) << "the view drew the new section";
    EXPECT_EQ(Snd.VELTNAME, "");
    EXPECT_EQ(Live.RTrunning, -1);
    RTXstop();
    LiveCycleUi = {};
    LiveAppendUi = {};
    XViewLinks = {};
    Live = {};
    XView = {};
    Section = {};
}

// A live section without a date-time mask in the view: the notice, and the view's stop button
// stays where it is.
TEST_F(FusionSequencingTest, NoDateTimeMaskInTheViewKeepsItsStopButton) {
    WriteLayout({{"Cross-Section", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open("from Timer");
    w.cmdStop->show();
    XView.AppendMask_s.clear();
    Live.RTstopShown = -1;
    Words.DataSet_s = "live.crx";
    prompts.clear();
    GetMask(0);
    EXPECT_EQ(MsgTitles(), (std::vector<std::string>{"Real-time DTG mask is not available"}));
    EXPECT_EQ(Words.OtherMSG, "error");
    EXPECT_TRUE(w.cmdStop->isVisible());
    Words.OtherMSG.clear();
    Live = {};
    XView = {};
}

// A left click with nothing loaded: the pop-up menu trimmed by the panel's kind.
TEST_F(FusionSequencingTest, TheMenuOfALeftClickByKind) {
    struct Case {
        const char* kind;
        const char* menu;
        std::vector<std::string> hidden, disabled;
    };
    const std::vector<Case> cases = {
        {"Hodograph", "Panel Options", {"mnuPopupFusion_Tool", "mnuPopupFusion_Param"}, {"mnuPopupFusion_List"}},
        {"Soundingram", "Panel Options", {"mnuPopupFusion_Param", "mnuPopDash2", "mnuPopupFusion_List"},
         {"mnuPopupFusion_Tool"}},
        {"Mountain-Wave", "Panel Options", {}, {"mnuPopupFusion_Tool", "mnuPopupFusion_Param", "mnuPopupFusion_List"}},
        {"Meteogram", "Panel Options",
         {"mnuPopupFusion_Full", "mnuPopDash1", "mnuPopupFusion_Param", "mnuPopDash2", "mnuPopupFusion_List"},
         {"mnuPopupFusion_Tool"}},
        {"Cross-Section", "Panel Options", {"mnuPopupFusion_Param", "mnuPopDash2", "mnuPopupFusion_List"},
         {"mnuPopupFusion_Tool"}},
        {"Hail / No-Hail", "Panel Options",
         {"mnuPopupFusion_Diag", "mnuPopupFusion_Tool", "mnuPopupFusion_Param", "mnuPopDash2"},
         {"mnuPopupFusion_List"}},
        {"Parameter List", "ParamList", {}, {"mnuPopupFusionParam_Classic", "mnuPopupFusionParam_EditCustom"}},
    };
    std::string layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        platform::Forms::Unload(kFusionFormName);
        WriteLayout({{c.kind, "1500", "1500", "3000", "3000"}, {"Text Box", "5000", "1500", "2000", "1000"}});
        Fusion& w = Open("from Timer");
        Cfg.ThermoDisplayType = 1;
        QMenu* popped = nullptr;
        w.onPopup = [&](QMenu* m) { popped = m; };
        w.PanelClick(0, 1, 0, 100, 100);
        ASSERT_NE(popped, nullptr);
        EXPECT_EQ(popped->title().toStdString(), c.menu);
        std::vector<std::string> hidden, disabled;
        for (QAction* a : popped->actions()) {
            const std::string name = a->objectName().toStdString();
            if (name.empty()) continue;
            if (!a->isVisible()) hidden.push_back(name);
            // (A hidden action reads as disabled too.)
            if (a->isVisible() && !a->isEnabled() && !a->isSeparator()) disabled.push_back(name);
        }
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_EQ(disabled, c.disabled);
        if (std::string(c.kind) == "Mountain-Wave") {
            EXPECT_EQ(w.mnuPopupFusion_List->text().toStdString(), "Wave Listing");
            EXPECT_EQ(w.mnuPopupFusion_Tool->text().toStdString(), "Wave Selector");
            EXPECT_EQ(w.mnuPopupFusion_Param->text().toStdString(), "Mountains");
        }
    }
}

// A loop ended other than by its stop (here the Stop Timer item empties LoopKey) gives the bar
// its buttons and the menu bar its menus back.
TEST_F(FusionSequencingTest, ALoopEndedByTheTimerItemGivesTheBarAndMenusBack) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    Fusion& w = OpenThreeSoundings(igra);
    Pgm.MovieTime = 0;
    int steps = 0;
    long last = Index.SoundingNum;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (clock.elapsed() > 20000) FusionMotion.LoopStop = 1;  // never left running
        if (Index.SoundingNum != last) ++steps, last = Index.SoundingNum;
        if (steps == 2 && !FusionWin.LoopKey.empty()) w.mnuTimerOff_Click();
    });
    poll.start();
    Press(w.Command2, Qt::LeftButton);
    while (!FusionWin.LoopKey.empty() && FusionMotion.LoopStop != 1)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    poll.stop();
    EXPECT_LT(clock.elapsed(), 20000);
    for (QPushButton* b : w.SSCommand1) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(w.mnuStopLoop->isVisible());
    EXPECT_TRUE(w.mnuFile->menuAction()->isEnabled());
    EXPECT_TRUE(w.mnuArrange->isEnabled());
}

// A loop over a file whose second sounding has no level at all (its header stays, its data
// lines are gone) steps from 3 to 1 and ends by itself at 2, quietly, with the position text of
// the last sounding shown.
TEST_F(FusionSequencingTest, ALoopEndsOnASoundingWithoutLevels) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    std::istringstream in(test::ReadAll(igra));
    std::string bytes, line;
    int headers = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '#') ++headers;
        if (headers != 2 || line[0] == '#') bytes += line + "\n";
    }
    ASSERT_EQ(headers, 3);
    Fusion& w = OpenThreeSoundings(dir.write("AUM00011035_bad2.txt", bytes));
    ASSERT_EQ(Index.NumVelts, 3);
    Press(w.Command3, Qt::LeftButton);
    ASSERT_EQ(w.Label3->text().toStdString(), " 3  of  3");
    Pgm.MovieTime = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer guard;
    guard.setInterval(0);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (clock.elapsed() > 20000) FusionMotion.LoopStop = 1;  // never left running
    });
    guard.start();
    Press(w.Command6, Qt::LeftButton);
    while (!FusionWin.LoopKey.empty() && FusionMotion.LoopStop != 1)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    guard.stop();
    EXPECT_NE(FusionMotion.LoopStop, 1) << "the loop did not end by itself";
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_EQ(Words.StoredError, "Sounding must have at least 1 data level.");
    EXPECT_EQ(w.Label3->text().toStdString(), " 1  of  3");
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
    EXPECT_EQ(Modes.MultiFileRun, 0);
    for (QPushButton* b : w.SSCommand1) EXPECT_TRUE(b->isEnabled());
}

}  // namespace
}  // namespace velt
