// The Analyze toolbar as a real window (offscreen) over the main window: opened by "&Analyze",
// its buttons and layout, its keys, and the analyses it keeps for the next run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/WindLayers.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "app/HookWiring.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/HodoFront.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "diagram/tests/DrawFixture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/PressDispatch.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "tools/diagram/DiagramOptionRules.h"
#include "tools/text/ui/ReportWindows.h"
#include "xsection/SectionIntervals.h"
#include "xsection/tests/IntervalDialogDriver.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class ToolbarWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = user() + "/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = data() + "/";
        fs::create_directories(user());
        fs::create_directories(data());
        // The drawing tests of this program reset the diagram's layers: wired again here.
        InstallHooks();
        RegisterSoundingWindow();
        InstallToolSkewT();
        CommandWindows.Config = [this] { optionsTabs.push_back(FileCmd.ConfigTab); };
    }
    void TearDown() override {
        platform::Forms::Unload(kToolbarForm);
        CloseSoundingWindow();
        CommandWindows.Config = nullptr;
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Display = {};
        MainWin = {};
        Sys.AutoAnalysisLoad = 0;
        ToolReplay = {};
        Tool = {};
        Proc = {};
        Screen = {};
        Refs = {};
        FileCmd = {};
        System = {};
        // The thermal-wind front search of an analysed sounding.
        FrontLayers = {};
        Cfg.AnalysesBoxBoth = 0;
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    std::string user() const { return dir.path() + "/user"; }
    std::string data() const { return dir.path() + "/data"; }
    SoundingWindow& OpenMain() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    void OpenFile(SoundingWindow& w, const std::string& path) {
        prompts.answerFiles({path});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        QApplication::processEvents();
    }
    std::string SmallRaw(const std::string& name) {
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        Builder::SetSounding({{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}, {300, -40, -50}},
                             {{0, 180, 10}, {1000, 200, 20}, {3000, 240, 40}}, 300, "RAW");
        Snd.VELTINFO = "Small test sounding";
        const std::string path = data() + "/" + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data() + "/";
        return path;
    }
    // The Wyoming listing of Norman, 22 May 2011 12Z, as a RAW file in the data folder.
    std::string WyomingRaw(const std::string& sample) {
        test::LoadWyomingListing(sample);
        Snd.VELTINFO = "72357 OUN Norman 2011052212";
        const std::string path = data() + "/OUN_2011052212.RAW";
        SaveRAW(path, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data() + "/";
        return path;
    }
    ToolSkewT* Toolbar() { return dynamic_cast<ToolSkewT*>(platform::Forms::Find(kToolbarForm)); }
    QPushButton* Button(const char* name) {
        ToolSkewT* t = Toolbar();
        return t ? t->findChild<QPushButton*>(name) : nullptr;
    }
    std::vector<std::string> ListFile() {
        std::vector<std::string> lines;
        std::string text = test::ReadAll(user() + "/VELTanalysis.dat"), line;
        for (char c : text) {
            if (c == '\r') continue;
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return lines;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    std::vector<int> optionsTabs;
};

int Px(double twips) { return static_cast<int>(twips / 15 + 0.5); }

TEST_F(ToolbarWindowTest, AnalyzeOpensTheToolbarWithItsButtonsInTheOneColumnLayout) {
    SoundingWindow& w = OpenMain();
    OpenFile(w, SmallRaw("SMALL.RAW"));
    ASSERT_EQ(Snd.VELTNAME, "SMALL.RAW") << Words.StoredError;
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    EXPECT_EQ(Toolbar()->windowTitle().toStdString(), "Analyze . . .");
    struct Expect {
        const char* name;
        const char* caption;
        double top;
    };
    for (const Expect& e : {Expect{"cmdSigLvl", "Significant Levels", 10}, Expect{"cmdTrail", "Contrails", 3610},
                            Expect{"cmdInversion", "Inversions", 3960}, Expect{"cmdTropo", "Tropopause", 4910},
                            Expect{"cmdWetBulb", "WetBulb Profile", 5860}, Expect{"cmdWind", "Wind Speed", 6810},
                            Expect{"cmdOzone", "No Ozone", 8310}, Expect{"cmdAUTO", "Auto-Load: OFF", 8660},
                            Expect{"cmdCAT", "Shear CAT  (FAA)", 1210}}) {
        SCOPED_TRACE(e.name);
        QPushButton* b = Button(e.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text().toStdString(), e.caption);
        EXPECT_EQ(ToolForm(e.name).Top, e.top);
        EXPECT_EQ(b->geometry().y(), Px(e.top));
    }
    EXPECT_EQ(ToolForm.Height, 9420);
    EXPECT_EQ(ToolForm.Width, 1860);
    // Opened for the first time, it sits just under the main window's menu bar.
    EXPECT_EQ(ToolForm.Top, 1200);
    EXPECT_EQ(ToolForm.Left, 30);
    EXPECT_EQ(Toolbar()->pos(), QPoint(Px(30), Px(1200)));
    EXPECT_FALSE(Button("cmdRICE")->isVisible());
    ToolSkewT_Activate();
    EXPECT_FALSE(MainView.Menus.at("mnuAnalyze").enabled);

    System.DecimalComma = -1;
    ToolSkewT_Load();
    EXPECT_EQ(ToolForm.Height, 9480);
}

TEST_F(ToolbarWindowTest, TheWideAnalysesBoxAddsTheSoundingramColumn) {
    Cfg.AnalysesBoxBoth = -1;
    ToolSkewT_Load();
    EXPECT_EQ(ToolForm.Width, 3660);
    EXPECT_EQ(ToolForm("cmdSigLvl").Top, 240);
    EXPECT_EQ(ToolForm("cmd2Extra3").Top, 9340);
    EXPECT_EQ(ToolForm("cmdAUTO").Top, 9690);
    EXPECT_EQ(ToolForm.Height, 10450);
    EXPECT_FALSE(ToolForm("cmdWind").Enabled);
}

TEST_F(ToolbarWindowTest, FunctionKeysCloseTheToolbarAndReachTheMainWindow) {
    SoundingWindow& w = OpenMain();
    OpenFile(w, SmallRaw("SMALL.RAW"));
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    int key = 120;  // F9
    Toolbar()->Form_KeyDown(key, 0);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(Toolbar(), nullptr);
    EXPECT_EQ(Words.MSG, "ToolBar");
    w.Form_Activate();
    QApplication::processEvents();
    EXPECT_EQ(optionsTabs.size(), 1u);
    EXPECT_TRUE(Tool.ToolKeys.empty());

    // A right click on CAT opens the Program Options on "Algorithm Options" (tab 1).
    platform::FindMenuItem(&w, "mnuAnalyze")->setEnabled(true);
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    AnalysisMouseDown("cmdCAT", 2);
    ASSERT_EQ(optionsTabs.size(), 2u);
    EXPECT_EQ(optionsTabs[1], 1);
    platform::Forms::Unload(kToolbarForm);
    QApplication::processEvents();

    platform::FindMenuItem(&w, "mnuAnalyze")->setEnabled(true);
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    key = 115;  // F4
    Toolbar()->Form_KeyDown(key, 0);
    QApplication::processEvents();
    EXPECT_EQ(Toolbar(), nullptr);
    EXPECT_EQ(Tool.WindowSwitch, -1);
}

TEST_F(ToolbarWindowTest, AutoLoadKeepsTheColumnsForTheNextRun) {
    const std::string raw = SmallRaw("SMALL.RAW");
    {
        SoundingWindow& w = OpenMain();
        OpenFile(w, raw);
        platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
        QApplication::processEvents();
        ASSERT_NE(Toolbar(), nullptr);
        Button("cmdAUTO")->click();
        EXPECT_EQ(Button("cmdAUTO")->text().toStdString(), "Auto-Load: ON");
        for (const char* b : {"cmdCAT", "cmdThermal", "cmdHiTurb"}) Button(b)->click();
        EXPECT_EQ(ToolForm("cmdCAT").Width, 1560);
        int esc = 27;
        Toolbar()->Form_KeyPress(esc);
        QApplication::processEvents();
        EXPECT_EQ(Toolbar(), nullptr);
        EXPECT_EQ(ListFile(), (std::vector<std::string>{"#TRUE#", "3", "4", "18", "19"}));
        CloseSoundingWindow();
    }
    // A new run on the same user folder and sounding draws the three columns again.
    const auto newRun = [&] {
        Display = {};
        ToolReplay = {};
        Tool = {};
        Sys.AutoAnalysisLoad = 0;
        SoundingWindow& w = OpenMain();
        OpenFile(w, raw);
        return &w;
    };
    newRun();
    ASSERT_EQ(Display.BosX, 3);
    EXPECT_EQ(ToolReplay.ColumnX, Layout.DiagLeft + 635);
    CloseSoundingWindow();

    // Switching the thermal column off redraws with the high-level column in second place.
    {
        SoundingWindow* w = newRun();
        platform::FindMenuItem(w, "mnuAnalyze")->trigger();
        QApplication::processEvents();
        ASSERT_NE(Toolbar(), nullptr);
        Button("cmdThermal")->click();
        EXPECT_EQ(Display.BosX, 2);
        EXPECT_EQ(ToolReplay.ColumnX, Layout.DiagLeft + 320);
        int esc = 27;
        Toolbar()->Form_KeyPress(esc);
        QApplication::processEvents();
        EXPECT_EQ(ListFile(), (std::vector<std::string>{"#TRUE#", "2", "4", "19"}));
        CloseSoundingWindow();
    }

    // With the switch off in the file nothing comes back.
    std::ofstream(user() + "/VELTanalysis.dat", std::ios::binary) << "#FALSE#\r\n2\r\n4\r\n19\r\n";
    newRun();
    EXPECT_EQ(Display.BosX, 0);
    EXPECT_LT(ToolReplay.ColumnX, Layout.DiagLeft);
}

TEST_F(ToolbarWindowTest, HighCatRightClickWritesTheTableAndShowsIt) {
    // The table is shown in the program's report window.
    const MainCommandWindows keptWindows = CommandWindows;
    RegisterReportWindows();
    Start.PrinterName = "Printer";
    SoundingWindow& w = OpenMain();
    OpenFile(w, SmallRaw("SMALL.RAW"));
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    Analysis.HiTurbFlag = -1;
    // The table of an earlier analysis; this small sounding rates no layer of its own.
    std::ofstream(user() + "/HighTurb.Doc", std::ios::binary) << "HIGH-LEVEL TURBULENCE\r\n";
    std::string caption, text;
    QTimer::singleShot(0, [&] {
        platform::Form* notes = platform::Forms::Find("Notes");
        ASSERT_NE(notes, nullptr);
        caption = notes->windowTitle().toStdString();
        text = notes->findChild<QPlainTextEdit*>("Text1")->toPlainText().toStdString();
        notes->Unload();
    });
    AnalysisMouseDown("cmdHiTurb", 2);
    EXPECT_EQ(caption, "High Turbulence Data");
    std::string file = test::ReadAll(user() + "/HighTurb.Doc");
    file.erase(std::remove(file.begin(), file.end(), '\r'), file.end());
    EXPECT_EQ(text, file);
    EXPECT_EQ(Tool.RebuildOnActivate, 0);
    CommandWindows = keptWindows;
}

// A right press on the tool strip while a toolbar profile is shown opens the toolbar; a plain
// press on the diagram puts it away again.
// The right button pressed on a profile button of the toolbar, the interval dialog answered by
// `act` while it is open.
void RightPressWithDialog(QPushButton* b, std::function<void(IntervalSetForm&)> act) {
    ASSERT_NE(b, nullptr);
    test::OnIntervalDialog(std::move(act));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(b, &press);
    QApplication::processEvents();
}

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(test::ReadAll(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(ToolbarWindowTest, ProfileRightPressKeepsTheChosenColourAndWidthForTheNextRun) {
    const ProfileStyles keptStyles = Styles;
    InstallIntervalSet();
    SoundingWindow& w = OpenMain();
    OpenFile(w, SmallRaw("SMALL.RAW"));
    Cfg.AnalysesBoxBoth = -1;
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    Button("cmdCAT")->click();
    ASSERT_EQ(Display.BosX, 1);
    const std::string styles = StyleFile(-1, "");
    const int16_t widthBefore = Styles.ProfileWidth(3);
    ASSERT_NE(widthBefore, 3);

    std::string title, thicknessCaption;
    prompts.answerColor(16711680);
    RightPressWithDialog(Button("cmd2Theta"), [&](IntervalSetForm& f) {
        title = f.windowTitle().toStdString();
        thicknessCaption = test::Control<QPushButton>(f, "Command4")->text().toStdString();
        EXPECT_FALSE(test::Control<QComboBox>(f, "Combo1")->isVisible());
        test::Press(f, "Command4");
        test::Control<QRadioButton>(f, "SSOption6")->click();
        test::Press(f, "Command3");
        test::Press(f, "Command1");
    });
    EXPECT_EQ(title, " Potential Temperature (Theta)  analysis");
    EXPECT_EQ(thicknessCaption, "Change Line Thickness");
    EXPECT_EQ(Styles.ProfileColor(3), 16711680);
    EXPECT_EQ(Styles.ProfileWidth(3), 3);
    EXPECT_EQ(Tool.OptionsBusy, 0);
    EXPECT_EQ(MainWin.SkipFocusToolbar, -1);
    EXPECT_TRUE(Toolbar() && Toolbar()->isVisible());
    // The listed analysis was cleared and drawn again.
    EXPECT_EQ(OnFlag(4), 1);
    EXPECT_EQ(Display.BosX, 1);
    std::vector<std::string> lines = Lines(styles);
    ASSERT_GT(lines.size(), static_cast<size_t>(6 + kGramStyleCodes + 3));
    EXPECT_EQ(lines[8], "16711680");
    EXPECT_EQ(lines[6 + kGramStyleCodes + 2], "3");

    // Cancel hands back what the dialog was given: the file stays as it was.
    const std::string kept = test::ReadAll(styles);
    prompts.answerColor(255);
    RightPressWithDialog(Button("cmd2Theta"), [](IntervalSetForm& f) {
        test::Press(f, "Command3");
        test::Press(f, "Command2");
    });
    EXPECT_EQ(Styles.ProfileColor(3), 16711680);
    EXPECT_EQ(test::ReadAll(styles), kept);

    // The next run reads them from the style file.
    Styles = {};
    GetGIntervals(-1, "");
    EXPECT_EQ(Styles.ProfileColor(3), 16711680);
    EXPECT_EQ(Styles.ProfileWidth(3), 3);
    Styles = keptStyles;
}

// The ozone unit chosen in the profile dialog is saved with the diagram configuration, whether or
// not an analysis is on the diagram to draw again.
TEST_F(ToolbarWindowTest, OzoneUnitChosenInTheProfileDialogRebuildsAndIsSaved) {
    InstallIntervalSet();
    SoundingWindow& w = OpenMain();
    OpenFile(w, SmallRaw("SMALL.RAW"));
    Cfg.AnalysesBoxBoth = -1;
    Cfg.OzoneUnits_s = "nbar";
    XStore.OzoneUnit_s = "ppb";
    Snd.OzoneFlag = -1;  // the ozone button is live only with an ozone column
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    Button("cmdCAT")->click();
    ASSERT_EQ(Display.BosX, 1);
    bool nbarShown = false;
    RightPressWithDialog(Button("cmd2Ozone"), [&](IntervalSetForm& f) {
        nbarShown = test::Control<QRadioButton>(f, "SSOption7")->isChecked();
        test::Control<QRadioButton>(f, "SSOption8")->click();
        test::Press(f, "Command1");
    });
    EXPECT_TRUE(nbarShown);
    EXPECT_EQ(Cfg.OzoneUnits_s, "mPa");
    // The section keeps its own unit.
    EXPECT_EQ(XStore.OzoneUnit_s, "ppb");
    EXPECT_NE(test::ReadAll(ConfigFileName("")).find("mPa"), std::string::npos);
    EXPECT_EQ(OnFlag(4), 1);
    // Chosen with no analysis on the diagram, the unit is kept for the next start all the same.
    Button("cmdCAT")->click();
    ASSERT_EQ(Display.BosX, 0);
    RightPressWithDialog(Button("cmd2Ozone"), [&](IntervalSetForm& f) {
        test::Control<QRadioButton>(f, "SSOption12")->click();
        test::Press(f, "Command1");
    });
    EXPECT_EQ(Cfg.OzoneUnits_s, "ppb");
    EXPECT_NE(test::ReadAll(ConfigFileName("")).find("\"ppb\""), std::string::npos);
    XStore = {};
}

TEST_F(ToolbarWindowTest, PressesOnTheDiagramOpenAndHideTheToolbar) {
    SoundingWindow& w = OpenMain();
    OpenFile(w, SmallRaw("SMALL.RAW"));
    ASSERT_EQ(Snd.VELTNAME, "SMALL.RAW") << Words.StoredError;
    const double y = (Layout.DiagTop + Layout.DiagBottom) / 2.0;
    Hot.Flags.HotToolStrip = -1;
    ToolReplay.WideGraphDrawn = -1;  // the strip shows profile panels
    SoundingMouseDown(2, 0, (Layout.DiagLeft + 50) / Screen.ws, y);
    QApplication::processEvents();
    ToolReplay.WideGraphDrawn = 0;
    ASSERT_NE(Toolbar(), nullptr);
    EXPECT_TRUE(Toolbar()->isVisible());
    Hot.Flags = {};  // no region under the pointer; the installed hooks stay
    SoundingMouseDown(1, 0, (Layout.DiagLeft + 1000) / Screen.ws, y);
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr) << "hidden, not unloaded";
    EXPECT_FALSE(Toolbar()->isVisible());
}

// The inversions of the Norman sounding with the default thresholds, found by hand from its
// levels: 896 to 890 mb (frontal), 886 to 873.3 mb and 582 to 571 mb (subsidence).
// The bundled sample has fewer wind levels than pressure levels: its strongest wind is far down
// the merged levels yet well within its wind levels. Neither it nor Norman opened after it is a
// wind problem.
TEST_F(ToolbarWindowTest, SignificantLevelsOfGoodSoundingsAskNothing) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string norman = WyomingRaw(sample);
    const DiagramConfig kept = Cfg;
    Cfg.MBLimit = 100;
    Cfg.WindPlotsBox = -1;
    SoundingWindow& w = OpenMain();
    for (const std::string& file : {std::string(VELT_BIN_DIR) + "/SAMPLE.RAW", norman}) {
        SCOPED_TRACE(file);
        prompts.clear();
        OpenFile(w, file);
        ASSERT_GT(Snd.WindLvl, 0) << Words.StoredError;
        if (!Toolbar()) platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
        QApplication::processEvents();
        ASSERT_NE(Toolbar(), nullptr);
        if (Tool.FormOn[1] == 1) Button("cmdSigLvl")->click();  // off, then on again for this sounding
        Button("cmdSigLvl")->click();
        QApplication::processEvents();
        EXPECT_EQ(Tool.FormOn[1], 1);
        for (const auto& asked : prompts.asked()) EXPECT_NE(asked.title, "Wind data problem");
        EXPECT_EQ(Words.StoredError.find("wind problem"), std::string::npos) << Words.StoredError;
    }
    Cfg = kept;
}

TEST_F(ToolbarWindowTest, InversionBandsOnTheNormanSoundingComeAndGoWithTheButton) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenMain();
    OpenFile(w, WyomingRaw(sample));
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    ASSERT_NE(Draw.MainWindowSurface, nullptr);
    const long band = 200 + 255 * 256L + 170 * 65536L;  // palette colour 50
    const auto rowHasBand = [&](double mb) {
        const platform::Surface& s = *Draw.MainWindowSurface;
        const double y = Skew(mb, "");
        for (double x = Layout.DiagLeft + 600; x <= 5100; x += 20)
            if (s.Point(x / Screen.ws, y) == band) return true;
        return false;
    };
    Button("cmdInversion")->click();
    EXPECT_EQ(Display.InversionOn, 1);
    EXPECT_TRUE(prompts.asked().size() == 1) << "only the open dialog: the sounding has inversions";
    for (double mb : {893.0, 880.0, 576.0}) EXPECT_TRUE(rowHasBand(mb)) << mb;
    EXPECT_FALSE(rowHasBand(700));
    Button("cmdInversion")->click();
    EXPECT_EQ(Display.InversionOn, 0);
    for (double mb : {893.0, 880.0, 576.0}) EXPECT_FALSE(rowHasBand(mb)) << mb;
}

// The thermal-wind search groups layers on every sounding with winds; only a group whose
// gradient passes the threshold is a front. The program's own sample has none (the Frontal
// Analysis calls it "No Fronts Found"): the button says so and stays off. Norman has one, and
// its band is drawn across the diagram between the layer's pressures, and goes with the button.
TEST_F(ToolbarWindowTest, TheFrontalLayerSwitchesOnOnlyForASoundingWithFronts) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string norman = WyomingRaw(sample);
    SoundingWindow& w = OpenMain();
    struct Case {
        std::string file;
        bool fronts;
    };
    for (const Case& c : {Case{std::string(VELT_BIN_DIR) + "/SAMPLE.RAW", false}, Case{norman, true}}) {
        SCOPED_TRACE(c.file);
        OpenFile(w, c.file);
        ASSERT_GT(Snd.WindLvl, 1) << Words.StoredError;
        if (!Toolbar()) platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
        QApplication::processEvents();
        ASSERT_NE(Toolbar(), nullptr);
        // Each file's search has found layer groups, fronts or not.
        EXPECT_GT(FrontLayers.FrontLayerCount, 0);
        ASSERT_NE(Draw.MainWindowSurface, nullptr);
        // The row halfway through the picked layer, across the band's reach.
        const auto row = [&] {
            const double y = Skew((HodoFront.FrontPres1 + HodoFront.FrontPres2) / 2.0, "");
            std::vector<long> colours;
            for (double x = Layout.DiagLeft + 700; x <= 4900; x += 100)
                colours.push_back(Draw.MainWindowSurface->Point(x / Screen.ws, y));
            return colours;
        };
        prompts.clear();
        if (!c.fronts) prompts.answer(platform::answer::OK);
        Button("cmdFront")->click();
        QApplication::processEvents();
        if (!c.fronts) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, "No fronts found");
            EXPECT_EQ(Display.FrontOn, 0);
            continue;
        }
        EXPECT_TRUE(prompts.asked().empty());
        ASSERT_EQ(Display.FrontOn, 1);
        ASSERT_GT(HodoFront.FrontPres2, HodoFront.FrontPres1);
        // The band's colour along most of the row (the diagram's lines cross it), a colour the
        // row does not show without it.
        const std::vector<long> on = row();
        long band = on.front();
        for (long colour : on)
            if (std::count(on.begin(), on.end(), colour) > std::count(on.begin(), on.end(), band)) band = colour;
        EXPECT_GT(2 * std::count(on.begin(), on.end(), band), static_cast<long>(on.size()));
        Button("cmdFront")->click();
        QApplication::processEvents();
        EXPECT_EQ(Display.FrontOn, 0);
        const std::vector<long> off = row();
        EXPECT_EQ(std::count(off.begin(), off.end(), band), 0);
    }
}

// Its surface potential temperature is the lowest of the sounding: no superadiabatic layer.
TEST_F(ToolbarWindowTest, TheNormanSoundingHasNoThermalTurbulence) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenMain();
    OpenFile(w, WyomingRaw(sample));
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    EXPECT_EQ(Analysis.ThermTopPrs, 9999);
    platform::RecordingSurface recording;
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &recording;
    ToolReplay.ColumnX = ColumnStart();
    cmdThermal_Click();
    Draw.DrawSurface = kept;
    std::vector<std::string> texts;
    for (const std::string& c : recording.calls())
        if (c.rfind("Print ", 0) == 0) texts.push_back(c.substr(c.find('"') + 1, c.rfind('"') - c.find('"') - 1));
    EXPECT_EQ(texts, (std::vector<std::string>{"NO", "Thrml"}));
}

// Carburettor icing on the Norman sounding, worked out by hand from its temperatures and dew
// points: category 3 from the surface (966 mb) up to 850 mb, 2 at 846 mb, 1 at 813.8 mb and
// none from 802 mb up: one layer.
TEST_F(ToolbarWindowTest, TheNormanCarburettorIcingIsOneLayerSteppingDownToAQuarter) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenMain();
    OpenFile(w, WyomingRaw(sample));
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    // The hazard column's lightning call is the toolbar's.
    EXPECT_TRUE(static_cast<bool>(AnalyzeToolbar.cmdBolt));
    platform::RecordingSurface recording;
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &recording;
    ToolReplay.ColumnX = ColumnStart();
    Button("cmdCBI")->click();
    QApplication::processEvents();
    Draw.DrawSurface = kept;
    EXPECT_EQ(Display.BosX, 1);
    const double x = ToolReplay.ColumnX, width = Layout.ColumnWidth;
    const auto at = [&](double px, double mb) {
        return std::to_string(recording.ToPixelX(px / Screen.ws)) + "," +
               std::to_string(recording.ToPixelY(Skew(mb, "")));
    };
    std::vector<std::string> polygons;
    for (const std::string& c : recording.calls())
        if (c.rfind("Polygon ", 0) == 0) polygons.push_back(c);
    ASSERT_EQ(polygons.size(), 1u);
    std::vector<std::string> points;
    {
        std::istringstream in(polygons[0]);
        std::string word;
        in >> word >> word;  // "Polygon c=..."
        EXPECT_EQ(word, "c=" + test::Rec(static_cast<double>(ResolveColor(3))));
        while (in >> word) points.push_back(word);
    }
    ASSERT_GE(points.size(), 5u);
    EXPECT_EQ(points.front(), at(x + width * 3 / 4, 966));
    const std::size_t n = points.size();
    EXPECT_EQ(points[n - 5], at(x + width * 3 / 4, 850));
    EXPECT_EQ(points[n - 4], at(x + width / 2, 846));
    EXPECT_EQ(points[n - 3], at(x + width / 4, 813.8));
    EXPECT_EQ(points[n - 2], at(x, 813.8));
    EXPECT_EQ(points[n - 1], at(x, 966));  // from the surface
    std::vector<std::string> texts;
    for (const std::string& c : recording.calls())
        if (c.rfind("Print ", 0) == 0) {
            texts.push_back(c.substr(c.find('"') + 1, c.rfind('"') - c.find('"') - 1));
            EXPECT_NE(c.find("c=" + test::Rec(static_cast<double>(ResolveColor(1)))), std::string::npos) << c;
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"Carb", "Ice"}));
}

// The wind profiles of the Norman sounding in the wide Analyses box, switched on through the
// toolbar's Soundingram column. Its speeds run from 7 kt at the surface to 64 kt at 197 mb:
// ranges 57 kt and 29.3 m/s, label steps 20 and 10.
TEST_F(ToolbarWindowTest, TheNormanWindProfilesThroughTheSoundingramButtons) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const DiagramConfig kept = Cfg;
    Cfg.AnalysesBox = Cfg.AnalysesBoxBoth = Cfg.AnalysesBoxWide = -1;
    Cfg.AutoMBSelect = Cfg.AutoMBSelect2 = 0;
    Cfg.MBLimit = 150;
    Cfg.WindUnits_s = "KNOTS";
    // The wide Analyses Box is a wide screen's maximised window's: only there has its area room
    // for a graph (a 1600x1000 screen's stretch).
    Screen.ws = Screen.wsSaved = Screen.wsMeasured = 1.2f;
    SoundingWindow& w = OpenMain();
    w.showMaximized();
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    OpenFile(w, WyomingRaw(sample));
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    struct Drawn {
        std::vector<std::string> labels, titles;
        std::vector<std::string> lines;
    };
    const auto clicked = [&](const char* button) {
        platform::RecordingSurface recording;
        platform::Surface* keptSurface = Draw.DrawSurface;
        Draw.DrawSurface = &recording;
        Button(button)->click();
        QApplication::processEvents();
        Draw.DrawSurface = keptSurface;
        Drawn d;
        for (const std::string& c : recording.calls()) {
            if (c.rfind("Line ", 0) == 0) d.lines.push_back(c);
            if (c.rfind("Print ", 0) != 0) continue;
            const std::string text = c.substr(c.find('"') + 1, c.rfind('"') - c.find('"') - 1);
            if (c.find(" " + test::Rec(Layout.DiagBottom + 40.0) + " ") != std::string::npos) d.labels.push_back(text);
            if (c.find(" " + test::Rec(Layout.DiagBottom + 150.0) + " ") != std::string::npos) d.titles.push_back(text);
        }
        return d;
    };
    const Drawn knots = clicked("cmd2FF");
    EXPECT_EQ(OnFlag(39), 1);
    EXPECT_EQ(knots.labels, (std::vector<std::string>{"0", "20", "40", "60", "80"}));
    EXPECT_EQ(knots.titles, std::vector<std::string>{"Wind Speed (kts)"});

    clicked("cmd2FF");  // off
    EXPECT_EQ(OnFlag(39), 0);
    Cfg.WindUnits_s = "M/S";
    const Drawn mps = clicked("cmd2FF");
    EXPECT_EQ(mps.labels, (std::vector<std::string>{"0", "10", "20", "30", "40"}));
    EXPECT_EQ(mps.titles, std::vector<std::string>{"Wind Speed (m/s)"});
    // The 850-mb wind, 37 kt, lies at 19.03 m/s on the 0 to 40 axis.
    const double box = Layout.ToolRight - Layout.ToolLeft;
    const double y850 = Skew(GetPRESS(1454), "");
    bool found = false;
    for (const std::string& l : mps.lines) {
        double x1 = 0, y1 = 0;
        if (std::sscanf(l.c_str(), "Line %lf %lf", &x1, &y1) != 2 || std::fabs(y1 - y850) > 0.5) continue;
        found = true;
        EXPECT_NEAR(x1 * Screen.ws, Layout.ToolLeft + 19.03 * box / 40, 0.02 * box / 40 + 1) << l;
    }
    EXPECT_TRUE(found);

    clicked("cmd2FF");  // off again: the replacement redraws on the main window's picture
    const Drawn direction = clicked("cmd2DD");
    EXPECT_EQ(OnFlag(40), 1);
    EXPECT_EQ(direction.labels, (std::vector<std::string>{"0", "90", "180", "270", "360"}));
    EXPECT_EQ(direction.titles, std::vector<std::string>{"Wind Direction (\xB0)"});
    // The chart column's wind-shear and contrail columns answer their buttons with their columns.
    for (const auto& [button, code] : {std::pair{"cmdLLWS", 5}, std::pair{"cmdTrail", 8}}) {
        const Drawn column = clicked(button);
        EXPECT_EQ(OnFlag(code), 1) << button;
        EXPECT_FALSE(column.lines.empty()) << button;
    }
    EXPECT_TRUE(prompts.asked().size() == 1) << "only the open dialog";
    Cfg = kept;
}

// The frost-point curve starts at the lowest level whose dew point is at or below freezing
// (813.8 mb, -1.7 deg C): the segment from 846 mb, 3.8 deg C, is not drawn.
TEST_F(ToolbarWindowTest, NormanFrostAndWetBulbCurvesComeAndGoWithTheirButtons) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenMain();
    OpenFile(w, WyomingRaw(sample));
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    ASSERT_NE(Draw.MainWindowSurface, nullptr);
    ASSERT_EQ(Cfg.DiagramType, 1);
    const platform::Surface& s = *Draw.MainWindowSurface;
    // Whether a row of the diagram (one device pixel tall) holds the colour.
    const auto rowHas = [&](double y, long rgb) {
        for (double x = Layout.DiagLeft; x <= Layout.DiagLeft + Layout.DiagWidth; x += 5)
            if (s.Point(x / Screen.ws, y) == rgb) return true;
        return false;
    };
    const long frost = Cfg.FrostPointColor, wet = Cfg.WetBulbColor;
    ASSERT_EQ(frost, 52 + 168 * 256L + 237 * 65536L);
    ASSERT_EQ(wet, 62 + 205 * 256L + 20 * 65536L);
    const double top = Skew(Cfg.MBLimit, ""), y8138 = Skew(813.8, ""), y820 = Skew(820, "");

    Button("cmdFrost")->click();
    EXPECT_EQ(OnFlag(25), 1);
    bool above = false, below = false;
    for (double y = top + 15; y < y8138 - 15; y += 15) above = above || rowHas(y, frost);
    for (double y = y820 + 15; y < Layout.DiagTop + Layout.DiagHeight; y += 15) below = below || rowHas(y, frost);
    EXPECT_TRUE(above);
    EXPECT_FALSE(below) << "the segment from 846 mb starts above freezing";
    Button("cmdFrost")->click();
    EXPECT_EQ(OnFlag(25), 0);
    for (double y = top + 15; y < y8138 - 15; y += 15) ASSERT_FALSE(rowHas(y, frost)) << y;

    Button("cmdWetBulb")->click();
    EXPECT_EQ(Display.WetBulbOn, 1);
    for (double mb : {900.0, 700.0, 500.0}) EXPECT_TRUE(rowHas(Skew(mb, ""), wet)) << mb;
    Button("cmdWetBulb")->click();
    EXPECT_EQ(Display.WetBulbOn, 0);
    for (double mb : {900.0, 700.0, 500.0}) EXPECT_FALSE(rowHas(Skew(mb, ""), wet)) << mb;
}

// The right button of the curve buttons: the diagram options on their " Sounding  Data  " tab,
// which stand in as a question until that window is part of the program; then the freezing-line
// and fog switches, which the diagram build draws.
TEST_F(ToolbarWindowTest, RightPressesOpenTheCurveOptionsAndTheLevelSwitchesToggle) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenMain();
    OpenFile(w, WyomingRaw(sample));
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    const auto rightPress = [&](const char* name) {
        if (!Button(name)) {
            platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
            QApplication::processEvents();
        }
        QPushButton* b = Button(name);
        ASSERT_NE(b, nullptr) << name;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(b, &press);
        QApplication::processEvents();
    };
    // The diagram options window, as the program installs it, opened on the traces' tab.
    const auto keptDiagram = CommandWindows.Diagram;
    const DiagramWindowState keptDiagramWin = DiagramWin;
    std::vector<int16_t> shownOn;
    CommandWindows.Diagram = [&] { shownOn.push_back(DiagramWin.DiagramLastTab); };
    for (const char* button : {"cmdFrost", "cmdVirtual", "cmdWetBulb"}) {
        SCOPED_TRACE(button);
        prompts.clear();
        shownOn.clear();
        Tool.OptionsPage = 0;
        DiagramWin.DiagramLastTab = 1;
        rightPress(button);
        EXPECT_EQ(shownOn, std::vector<int16_t>{3});
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(Tool.OptionsPage, 3);
        EXPECT_EQ(Tool.RebuildOnActivate, 0);
    }
    CommandWindows.Diagram = keptDiagram;
    DiagramWin = keptDiagramWin;
    // The freezing-line and fog switches are drawn by the diagram build.
    if (!Button("cmdFreeze")) {
        platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
        QApplication::processEvents();
    }
    ASSERT_NE(Button("cmdFreeze"), nullptr);
    Button("cmdFreeze")->click();
    EXPECT_EQ(Display.FreezeOn, 1);
    Button("cmdFog")->click();
    EXPECT_EQ(Display.FogOn, 1);
    Button("cmdFreeze")->click();
    EXPECT_EQ(Display.FreezeOn, 0);
    EXPECT_EQ(ToolForm("cmdFreeze").Width, Tool.ButtonWidthBase - 100);
}

// The CAPE button on the Norman sounding: the positive area between the parcel and the
// environment turns light red, the Lift Parcel button is taken over, and both go at the next
// click.
TEST_F(ToolbarWindowTest, NormanCapeShadingComesAndGoesWithItsButton) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenMain();
    OpenFile(w, WyomingRaw(sample));
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.RAW") << Words.StoredError;
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    ASSERT_NE(Toolbar(), nullptr);
    ASSERT_NE(Draw.MainWindowSurface, nullptr);
    ASSERT_GT(Analysis.CAPEplus, 0);
    const platform::Surface& s = *Draw.MainWindowSurface;
    const long red = ResolveColor(12);
    // Halfway between the environment and the parcel at p, on the trace's log-pressure scale.
    const auto inside = [&](long p) {
        const double x = (TempSkew(Analysis.EnvTmb(p), p) + TempSkew(Analysis.ParcelTmb(p), p)) / 2;
        return s.Point(x / Screen.ws, Skew(p, "nullStable"));
    };
    ASSERT_GT(Analysis.ParcelTmb(400), Analysis.EnvTmb(400) + 2);
    EXPECT_NE(inside(400), red);
    Button("cmdCAPE")->click();
    EXPECT_EQ(Display.CAPEon, 1);
    EXPECT_FALSE(Button("cmdLift")->isEnabled());
    for (long p : {600L, 500L, 400L, 300L}) EXPECT_EQ(inside(p), red) << p;
    Button("cmdCAPE")->click();
    EXPECT_EQ(Display.CAPEon, 0);
    EXPECT_TRUE(Button("cmdLift")->isEnabled());
    for (long p : {600L, 500L, 400L, 300L}) EXPECT_NE(inside(p), red) << p;
}

}  // namespace
}  // namespace velt
