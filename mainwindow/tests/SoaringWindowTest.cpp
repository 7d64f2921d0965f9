// The Soaring window offscreen over the real main window: the Soaring command opens it, a
// calculation rebuilds the Norman sounding, closing puts everything back; the input checks with
// their messages; the buttons a failed calculation leaves; the video address.

#include <gtest/gtest.h>

#include "analysis/CloudLayers.h"
#include "tools/printing/tests/PrintDialogDriver.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <functional>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <set>
#include <utility>
#include <vector>

#include "analysis/Soaring.h"
#include "sounding/AnalysisState.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagramLayout.h"
#include "core/ScreenMetrics.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/DrawState.h"
#include "mainwindow/Readouts.h"
#include "diagram/AnalysisBox.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/DiagramLayers.h"
#include "diagram/SoaringDrawing.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoaringWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "mainwindow/ui/WindowOutput.h"
#include "platform/Forms.h"
#include "platform/tests/support/QtTestSupport.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
namespace so = soaring;

class SoaringWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // The tests start from a real sounding; a fixture below that needs none says so.
        if (readsRealFiles) {
            VELT_SKIP_WITHOUT_REAL_DATA();
        }
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        RegisterSoundingWindow();
        // The Analyze toolbar, whose cloud button the Clouds column is.
        keptToolbar = ToolbarWindow;
        InstallToolSkewT();
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded("Soaring")) platform::Forms::Unload("Soaring");
        if (platform::Forms::IsLoaded("ToolSkewT")) platform::Forms::Unload("ToolSkewT");
        ToolbarWindow = keptToolbar;
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        MainWin = {};
        Soar = {};
        Sys = {};
        Cfg = {};
        ToolCmd = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    bool readsRealFiles = true;

    // The main window with the Norman sounding opened through File > Open.
    SoundingWindow* OpenNorman() {
        const std::string sample = test::RealSample("wyoming/OUN_2011052212.txt");
        test::LoadWyomingListing(sample);
        Snd.VELTINFO = "72357 OUN Norman 2011052212";
        const std::string raw = Paths.DriveD + "OUN_2011052212.RAW";
        SaveRAW(raw, 0, 0, 0, 0, 0);
        ClearData();
        Snd = {};
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({raw});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        EXPECT_EQ(Snd.PresLvl, 70) << Words.StoredError;
        return &w;
    }

    // Runs the Soaring command from the main window's menu; `act` runs once its modal window is
    // up and closes it. False when the window never came up.
    bool SoaringCommand(SoundingWindow* main, const std::function<void(Soaring*)>& act) {
        bool ran = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* s = qobject_cast<Soaring*>(platform::Forms::Find("Soaring"));
            if (ran || !s || !s->isVisible()) return;
            ran = true;
            poll.stop();
            act(s);
        });
        poll.start();
        platform::FindMenuItem(main, "mnuSoaring")->trigger();
        return ran;
    }

    // The Soaring window loaded as the Soaring command prepares it, without its modal loop.
    Soaring& LoadSoaring(long soundings = 1) {
        Modes.SoaringActive = -1;
        ToolCmd.test1 = soundings;
        Index.NumVelts = 1;
        return platform::Forms::Load<Soaring>("Soaring");
    }

    static void Enter(QLineEdit* box, const std::string& text, void (Soaring::*check)(), Soaring& s) {
        box->setText(QString::fromStdString(text));
        (s.*check)();
    }

    ToolbarWindowHooks keptToolbar;
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(SoaringWindowTest, TheSoaringCommandCalculatesTheNormanThermalAndClosingPutsItBack) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    Cfg.DiagramType = 2;
    const int16_t keptBox = Cfg.AnalysesBox;
    prompts.answer(1);  // the notice of the report's text window
    const bool ran = SoaringCommand(main, [&](Soaring* s) {
        // The window forces the skew-T and the dry CAPE base while it is open.
        EXPECT_EQ(Cfg.DiagramType, 1);
        EXPECT_EQ(Pgm.CAPETempBase, 1);
        EXPECT_EQ(s->Text1->text().toStdString(), "22.2");
        EXPECT_EQ(s->Text2->text().toStdString(), "21");
        EXPECT_EQ(s->Text4->text().toStdString(), "");
        EXPECT_EQ(platform::ShownCaption(s->SSOption3->text().toStdString()), " RPe & MPi  Average");
        EXPECT_FALSE(s->SSCommand9[0]->isEnabled());
        EXPECT_FALSE(s->SSCommand9[1]->isEnabled());
        Enter(s->Text1, "30.0", &Soaring::Text1_LostFocus, *s);
        s->cmdCalc->click();
        EXPECT_FALSE(ProgressBoxShown(*main)) << "the searches' progress outlived the calculation";
        EXPECT_EQ(Soar.TopPrs, 884);
        EXPECT_EQ(Soar.TopLvl, 9);
        EXPECT_EQ(Snd.PresLvl, 71);
        EXPECT_EQ(so::DataBoxLines()[1], " Sfc Temp: 30\xB0" "C Dewpoint: 21\xB0" "C");
        EXPECT_TRUE(s->SSCommand[8]->isEnabled());
        EXPECT_TRUE(s->cmdClouds->isEnabled());
        // The report to soaring.txt.
        s->SSCommand[8]->click();
        std::ifstream in(Paths.DriveUser + "soaring.txt", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.rfind(std::string(35, '*') + "\r\n*****  VELT Soaring Guidance  *****\r\n", 0), 0u);
        EXPECT_EQ(text.substr(text.size() - 3), ")\r\n");
        int key = 27;
        s->Form_KeyPress(key);
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(platform::Forms::IsLoaded("Soaring"));
    EXPECT_EQ(Snd.PresLvl, 70);
    EXPECT_EQ(Snd.TMP(1), 22.2f);
    EXPECT_EQ(Modes.SoaringActive, 0);
    EXPECT_EQ(Cfg.AnalysesBox, keptBox);
}

// A forecast maximum right of the temperature axis slides the axis right by whole tens, its
// range kept, until the maximum stands inside the diagram at the surface; one ten less would
// leave it outside. The sample sounding opened from the program folder, the forecast typed in
// the Air-Temp box and Calculate clicked.
TEST_F(SoaringWindowTest, CalculateSlidesTheTemperatureAxisByTensUntilTheMaximumFits) {
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({Paths.DriveP + "SAMPLE.RAW"});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_GT(Snd.PresLvl, 0) << Words.StoredError;
    for (const char* typed : {"45", "50", "70"}) {
        SCOPED_TRACE(typed);
        bool ran = false;
        float before[2] = {0, 0}, after[2] = {0, 0};
        double range[2] = {0, 0};
        // The skewed x of the forecast maximum at the surface with the axis starting at `min`.
        double surface = 0;
        auto x = [&](float min) {
            return Layout.DiagLeft + (vb::Val(typed) - min) * Layout.TempScaleX + 11885 - 3934 * std::log10(surface);
        };
        double right = 0, atEnd = 0, oneLess = 0;
        prompts.answer(1);  // the warning of a maximum that rises above the sounding, should it come
        ran = SoaringCommand(&w, [&](Soaring* s) {
            before[0] = Cfg.TempMin, before[1] = Cfg.TempMax;
            range[0] = Layout.TempRange;
            surface = Snd.PRS(1);
            right = Layout.DiagLeft + Layout.DiagWidth;
            Enter(s->Text1, typed, &Soaring::Text1_LostFocus, *s);
            s->cmdCalc->click();
            after[0] = Cfg.TempMin, after[1] = Cfg.TempMax;
            range[1] = Layout.TempRange;
            atEnd = x(after[0]);
            oneLess = x(after[0] - 10);
            int key = 27;
            s->Form_KeyPress(key);
        });
        prompts.clear();
        ASSERT_TRUE(ran);
        EXPECT_GT(after[0], before[0]) << "the axis did not slide";
        EXPECT_FLOAT_EQ(after[1] - after[0], before[1] - before[0]) << "the axis widened";
        EXPECT_DOUBLE_EQ(range[1], range[0]) << "the diagram was drawn over another range";
        EXPECT_EQ(std::fmod(after[0] - before[0], 10.0f), 0.0f);
        EXPECT_LE(atEnd, right) << after[0] << " ... " << after[1];
        EXPECT_GT(oneLess, right) << "slid further than the maximum needs";
    }
}

// The readout rows the main window shows, as text: the Parcel Data box and the analysis box.
std::vector<std::string> ShownRows() {
    platform::RecordingSurface rows(2000, 2000);
    platform::Surface* kept = std::exchange(Draw.DrawSurface, &rows);
    CursorDataLabels();
    ThermoData("");
    Draw.DrawSurface = kept;
    std::vector<std::string> texts;
    for (const std::string& c : rows.calls())
        if (c.rfind("Print \"", 0) == 0) texts.push_back(c.substr(7, c.rfind("\" at ") - 7));
    return texts;
}

bool Shows(const std::vector<std::string>& rows, const std::string& text) {
    return std::find(rows.begin(), rows.end(), text) != rows.end();
}

// A new user's two settings files disagree on the settings both hold: the diagram
// configuration says "MSL", the hodograph file read after it "AGL". And a calculation leaves
// the CCL of the soaring thermal in the analysis. Leaving the Soaring window keeps the heights
// and the readout rows the user saw before it.
TEST_F(SoaringWindowTest, TheSoaringRoadLeavesTheHeightsAndReadoutsAsTheUserSawThem) {
    GetConfig("");
    GetHodo("");
    ASSERT_EQ(Cfg.HeightMode_s, "AGL");
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    const DiagramConfig before = Cfg;
    const std::vector<std::string> rowsBefore = ShownRows();
    ASSERT_TRUE(Shows(rowsBefore, "(AGL)"));
    ASSERT_FALSE(Shows(rowsBefore, "(MSL)"));
    // The CCL of the lower layer's mean mixing ratio; the soaring thermal's, from the surface
    // dew point, lies at 405 m.
    ASSERT_TRUE(Shows(rowsBefore, "  CCL Hgt:  1774 m AGL"));
    prompts.answer(1);  // the notice of the report's text window
    const bool closed = SoaringCommand(main, [&](Soaring* s) {
        s->cmdCalc->click();
        s->SSCommand[8]->click();
        test::PressKey(*s, Qt::Key_Escape, QString(QChar(27)));
    });
    ASSERT_TRUE(closed);
    EXPECT_EQ(Cfg.HeightMode_s, "AGL");
    EXPECT_EQ(Cfg.HodoDepthTop, before.HodoDepthTop);
    EXPECT_EQ(Cfg.HodoMaxWind, before.HodoMaxWind);
    EXPECT_EQ(ShownRows(), rowsBefore);
    // Nor does a switch of display, which reads the configuration back too.
    platform::FindMenuItem(main, "mnuSounding")->trigger();
    EXPECT_EQ(Cfg.HeightMode_s, "AGL");
    EXPECT_EQ(ShownRows(), rowsBefore);
}

// The Soaring diagram is drawn at the screen's stretch; a maximised main window that drew its
// diagram across its whole width gets that width back when the Soaring window is closed.
TEST_F(SoaringWindowTest, AMaximisedDiagramComesBackAtItsOwnStretch) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    main->showMaximized();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_TRUE(main->isMaximized());
    const float keptSaved = Screen.wsSaved;
    Screen.wsSaved = 1.2f;  // a wide screen's own stretch
    const float before = Screen.ws;
    ASSERT_NE(before, Screen.wsSaved);
    const bool closed = SoaringCommand(main, [&](Soaring* s) {
        EXPECT_EQ(Screen.ws, Screen.wsSaved) << "the Soaring diagram takes the screen's stretch";
        test::PressKey(*s, Qt::Key_Escape, QString(QChar(27)));
    });
    ASSERT_TRUE(closed);
    EXPECT_EQ(Screen.ws, before);
    Screen.wsSaved = keptSaved;
}

// After the Soaring window the diagram is the sounding display again: a resize of the main
// window replays the Analyze toolbar's analyses, as before the window.
TEST_F(SoaringWindowTest, AfterSoaringAResizeReplaysTheToolbarAnalysesAgain) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    const bool closed = SoaringCommand(main, [&](Soaring* s) {
        int key = 27;
        s->Form_KeyPress(key);
    });
    ASSERT_TRUE(closed);
    QApplication::processEvents();
    const auto keptReplay = DiagramLayers.BossPlot;
    int replays = 0;
    DiagramLayers.BossPlot = [&] {
        ++replays;
        if (keptReplay) keptReplay();
    };
    main->resize(main->width() - 40, main->height() - 30);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_GE(replays, 1);
    DiagramLayers.BossPlot = keptReplay;
}

TEST_F(SoaringWindowTest, InputChecksRefuseWithTheirMessages) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Soaring& s = LoadSoaring();
    struct Case {
        const char* units;
        QLineEdit* Soaring::*box;
        void (Soaring::*check)();
        const char* entry;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {"F", &Soaring::Text1, &Soaring::Text1_LostFocus, "212", "Max temperature is too high."},
        {"F", &Soaring::Text1, &Soaring::Text1_LostFocus, "158", ""},
        {"C", &Soaring::Text1, &Soaring::Text1_LostFocus, "20", "Temperature must be greater than the original Surface temperature."},
        {"C", &Soaring::Text2, &Soaring::Text2_LostFocus, "22.2", ""},
        {"C", &Soaring::Text2, &Soaring::Text2_LostFocus, "22.3", "Dewpoint must be less than Surface temperature."},
        {"C", &Soaring::Text2, &Soaring::Text2_LostFocus, "-100", "Dewpoint temperature is too low."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + c.entry);
        Cfg.TempUnits_s = c.units;
        s.Text1->setText(Cfg.TempUnits_s == "F" ? "72.0" : "22.2");
        Soar.OrigTemp = 22.2f;
        const std::size_t before = prompts.asked().size();
        if (*c.message) prompts.answer(1);
        Enter(s.*c.box, c.entry, c.check, s);
        if (*c.message) {
            ASSERT_EQ(prompts.asked().size(), before + 1);
            EXPECT_EQ(prompts.asked().back().text, c.message);
            EXPECT_EQ(prompts.asked().back().title, "Warning");
        } else {
            EXPECT_EQ(prompts.asked().size(), before);
        }
    }
    // A refused maximum leaves the sounding's own surface temperature as the forecast.
    Cfg.TempUnits_s = "C";
    prompts.answer(1);
    Enter(s.Text1, "80", &Soaring::Text1_LostFocus, s);
    EXPECT_EQ(s.Text1->text().toStdString(), "22.2");
    EXPECT_FLOAT_EQ(Soar.FcstTemp, 22.2f);
    // The dew-point check takes the last air temperature as the reference of the air check.
    Enter(s.Text1, "25", &Soaring::Text1_LostFocus, s);
    Enter(s.Text2, "20", &Soaring::Text2_LostFocus, s);
    EXPECT_FLOAT_EQ(Soar.OrigTemp, 25.0f);
    prompts.answer(1);
    Enter(s.Text1, "24", &Soaring::Text1_LostFocus, s);
    EXPECT_EQ(prompts.asked().back().text, "Temperature must be greater than the original Surface temperature.");
    // A "-" dew point reads as 0.
    Enter(s.Text2, "-", &Soaring::Text2_LostFocus, s);
    EXPECT_EQ(s.Text2->text().toStdString(), "0");
    EXPECT_EQ(Soar.FcstDew, 0.0f);
    // The trigger height in metres: 914.4 m is 3000 ft and shows as 914.
    Sys.SoarHgtMode = "Meters";
    Enter(s.Text3, "914.4", &Soaring::Text3_LostFocus, s);
    EXPECT_EQ(Sys.TriggerHgt, 3000.0f);
    EXPECT_EQ(s.Text3->text().toStdString(), "914");
}

// A failed calculation leaves no result of an earlier one to report, mark or cloud.
TEST_F(SoaringWindowTest, AfterTheTooHighWarningReportCCLAndCloudsAreDisabled) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Soaring& s = LoadSoaring();
    Enter(s.Text1, "30", &Soaring::Text1_LostFocus, s);
    s.cmdCalc->click();
    ASSERT_TRUE(s.SSCommand[8]->isEnabled());
    ASSERT_TRUE(s.cmdClouds->isEnabled());
    // The lowest ten levels alone: 45 degrees rise above them.
    Soar.OrigLvls = 10;
    Soar.FcstTemp = 45;
    prompts.answer(1);
    s.cmdCalc->click();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "Max temperature is too high.\r\n\r\nThis creates a DALR extending above the sounding.");
    EXPECT_FALSE(s.SSCommand[8]->isEnabled());
    EXPECT_FALSE(s.cmdCCL->isEnabled());
    EXPECT_FALSE(s.cmdClouds->isEnabled());
    EXPECT_TRUE(s.SSCommand[4]->isEnabled());
    EXPECT_TRUE(s.SSCommand[10]->isEnabled());
}

// The Clouds button finds the layers of the rebuilt sounding afresh: the lift calculation left
// the layer table cleared for its own pass, which in the manual cloud mode only derives covers.
TEST_F(SoaringWindowTest, TheCloudsButtonShowsTheLayersOfTheRebuiltSounding) {
    struct Kept {
        int16_t vicaps = Pgm.VICAPSmode;
        ~Kept() { Pgm.VICAPSmode = vicaps; }
    } kept;
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Pgm.VICAPSmode = 0;
    Snd.CloudMode = "MANUAL";
    Soaring& s = LoadSoaring();
    Enter(s.Text1, "30", &Soaring::Text1_LostFocus, s);
    Enter(s.Text2, "21", &Soaring::Text2_LostFocus, s);
    s.cmdCalc->click();
    ASSERT_TRUE(s.cmdClouds->isEnabled());
    s.cmdClouds->click();
    std::vector<std::string> shown;
    for (long k = 1; k <= Snd.CloudCount; ++k)
        shown.push_back(Snd.CloudAmount(k) + " " + std::to_string(Snd.CloudBase(k)) + "-" + std::to_string(Snd.CloudTop(k)));
    // What the automatic layer pass finds on the same rebuilt sounding.
    CloudFind();
    std::vector<std::string> found;
    for (long k = 1; k <= Snd.CloudCount; ++k)
        found.push_back(Snd.CloudAmount(k) + " " + std::to_string(Snd.CloudBase(k)) + "-" + std::to_string(Snd.CloudTop(k)));
    ASSERT_FALSE(found.empty()) << "the moistened Norman sounding has cloud layers";
    EXPECT_EQ(shown, found);
}

// The diagram options in between: the calculation and its marks come back unless the
// temperature unit changed, which shows the sounding's surface values in the new unit.
TEST_F(SoaringWindowTest, DiagramRepeatsTheCalculationOnlyInTheSameUnit) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Soaring& s = LoadSoaring();
    Enter(s.Text1, "30", &Soaring::Text1_LostFocus, s);
    s.cmdCalc->click();
    s.cmdClouds->click();
    ASSERT_TRUE(Soar.CloudsShown);
    std::string unitInDialog = "C";
    int shown = 0;
    CommandWindows.Diagram = [&] {
        ++shown;
        EXPECT_EQ(Snd.PresLvl, 70);  // the sounding as loaded while the options are open
        Cfg.TempUnits_s = unitInDialog;
    };
    s.SSCommand[6]->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Snd.PresLvl, 71);
    EXPECT_EQ(Soar.TopPrs, 884);
    EXPECT_TRUE(Soar.CloudsShown);
    EXPECT_EQ(s.Text1->text().toStdString(), "30.0");

    unitInDialog = "F";
    s.SSCommand[6]->click();
    EXPECT_EQ(Snd.PresLvl, 70);
    EXPECT_EQ(s.Text1->text().toStdString(), "72");  // 22.2 C
    EXPECT_EQ(s.Label3->text().toStdString(), "\u00b0F");
    CommandWindows.Diagram = nullptr;
}

// A Refresh sets the window up again; closing still gives back the user's own options.
TEST_F(SoaringWindowTest, ClosingAfterRefreshGivesBackTheUsersOwnDisplayOptions) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Pgm.CAPETempBase = 2;
    Cfg.ThermoMain = -1;
    Soaring& s = LoadSoaring();
    EXPECT_EQ(Pgm.CAPETempBase, 1);
    s.cmdCalc->click();
    s.SSCommand[4]->click();
    EXPECT_EQ(Snd.PresLvl, 70);
    EXPECT_EQ(Pgm.CAPETempBase, 1);
    platform::Forms::Unload("Soaring");
    EXPECT_EQ(Pgm.CAPETempBase, 2);
    EXPECT_EQ(Cfg.ThermoMain, -1);
    EXPECT_EQ(Modes.SoaringActive, 0);
}

// Print Graph puts the sounding back and the printing draws the calculation again on the page.
TEST_F(SoaringWindowTest, PrintGraphRedrawsTheSoaringAnalysisOnThePage) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Soaring& s = LoadSoaring();
    Enter(s.Text1, "30", &Soaring::Text1_LostFocus, s);
    s.cmdCalc->click();
    ASSERT_EQ(Snd.PresLvl, 71);
    test::InstallPdfPrinting(dir.path() + "/soaring.pdf");
    test::AnswerPrintDialog("Command1");
    s.SSCommand[5]->click();
    PrintToFile.clear();
    EXPECT_GT(fs::file_size(dir.path() + "/soaring.pdf"), 0u);
    EXPECT_FLOAT_EQ(Soar.PrintFcstTemp, 30.0f);
    // Restored for the print, rebuilt by the calculation drawn on the page.
    EXPECT_EQ(Snd.PresLvl, 71);
    EXPECT_EQ(Soar.TopPrs, 884);
}

TEST_F(SoaringWindowTest, OpeningPlacesTheWindowAndVideoAsksForTheMakersAddress) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Sys.SoaringTop = -300;
    Soaring& s = LoadSoaring(3);
    EXPECT_EQ(s.y(), 10);
    EXPECT_TRUE(s.SSCommand9[1]->isEnabled());
    EXPECT_EQ(s.Text4->text().toStdString(), std::to_string(Index.SoundingNum) + " of 3");
    platform::RecordingServices services;
    platform::ScopedServices keep(services);
    s.SSCommand[7]->click();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "OpenWebAddress https://www.example.com/velt/videos/SoaringDiagram.mp4");
}

// The scroll buttons step through the soundings of a forecast file and set the window up again.
TEST_F(SoaringWindowTest, TheNextButtonSetsTheWindowUpOnTheNextSounding) {
    const std::string sample = test::RealSample("bufkit/rap_oun.buf");
    const std::string file = Paths.DriveD + "rap_oun.buf";
    fs::copy_file(sample, file);
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({file});
    prompts.answerText("1");  // the first sounding of the file
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_GT(Index.NumVelts, 2) << Words.StoredError;
    const long count = Index.NumVelts;
    const long first = Index.SoundingNum;
    Soaring& s = LoadSoaring(count);
    EXPECT_EQ(s.Text4->text().toStdString(), std::to_string(first) + " of " + std::to_string(count));
    const std::string firstInfo = Snd.VELTINFO;
    s.SSCommand9[1]->click();
    EXPECT_EQ(Index.SoundingNum, first + 1);
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_NE(Snd.VELTINFO, firstInfo);
    EXPECT_EQ(s.Text4->text().toStdString(), std::to_string(first + 1) + " of " + std::to_string(count));
    EXPECT_EQ(Soar.OrigLvls, Snd.PresLvl);
    EXPECT_EQ(Soar.OrigTemp, Snd.TMP(1));
}

// The report's configuration window, without a sounding.
class SoaringConfigTest : public SoaringWindowTest {
protected:
    SoaringConfigTest() { readsRealFiles = false; }
};

TEST_F(SoaringConfigTest, TheReportConfigurationKeepsOnlyALayerBottomFrom1To10000Feet) {
    InstallSoaringWindow();
    auto& c = platform::Forms::Load<SoaringConfig>("SoaringConfig");
    EXPECT_EQ(c.Text1->text().toStdString(), "1000");
    for (const char* bad : {"0", "10001", "abc", "12.5"}) {
        SCOPED_TRACE(bad);
        prompts.answer(1);
        c.Text1->setText(bad);
        c.Command1_Click();
        EXPECT_EQ(prompts.asked().back().text, "The bottom of the layer must be from 1 to 10000 feet, AGL.");
        EXPECT_TRUE(platform::Forms::IsLoaded("SoaringConfig"));
    }
    c.Text1->setText("2500");
    c.Command1_Click();
    EXPECT_EQ(Sys.SoaringLayerBottom, 2500);
    EXPECT_FALSE(platform::Forms::IsLoaded("SoaringConfig"));
}

// Each calculation starts from the sounding as loaded: the relative humidity and wet-bulb
// profiles that a calculation moves to make room for the thermal's top come back with the rest,
// so the cloud layers at one temperature do not depend on the calculations before.
TEST_F(SoaringWindowTest, ACalculationDoesNotDependOnTheOnesBefore) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Soaring& s = LoadSoaring();
    auto clouds = [&](const char* t) {
        Enter(s.Text1, t, &Soaring::Text1_LostFocus, s);
        s.cmdCalc->click();
        std::vector<std::string> layers;
        for (long k = 1; k <= Snd.CloudCount; ++k)
            layers.push_back(Snd.CloudType(k) + " " + Snd.CloudAmount(k) + " " + std::to_string(Snd.CloudBase(k)) + "-" +
                             std::to_string(Snd.CloudTop(k)));
        return layers;
    };
    const std::vector<std::string> first = clouds("30.0");
    const std::vector<std::string> warmer = clouds("25.0");
    EXPECT_NE(warmer, first);
    EXPECT_EQ(clouds("30.0"), first);
    EXPECT_EQ(clouds("25.0"), warmer);
}

// Clouds draws the analysis toolbar's cloud column beside the diagram: a bar for each layer the
// cloud scheme found on the rebuilt sounding, its cloud type beside it; "NO Cloud" without one.
TEST_F(SoaringWindowTest, CloudsDrawsTheLayersOfTheCloudSchemeInTheColumn) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Soaring& s = LoadSoaring();
    for (const char* t : {"25.0", "30.0"}) {
        SCOPED_TRACE(t);
        Enter(s.Text1, t, &Soaring::Text1_LostFocus, s);
        s.cmdCalc->click();
        ASSERT_TRUE(s.cmdClouds->isEnabled());
        if (std::string(t) == "25.0") {
            ASSERT_EQ(Snd.CloudCount, 2);
        }
        platform::Surface& screen = *Draw.DrawSurface;
        platform::RecordingSurface column;
        column.SetScaleLeft(screen.ScaleLeft());
        column.SetScaleTop(screen.ScaleTop());
        column.SetScaleWidth(screen.ScaleWidth());
        column.SetScaleHeight(screen.ScaleHeight());
        // The column's drawing, recorded: the height scale takes the main window's surface.
        platform::Surface* const window = Draw.MainWindowSurface;
        Draw.DrawSurface = Draw.MainWindowSurface = &column;
        s.cmdClouds->click();
        Draw.DrawSurface = &screen;
        Draw.MainWindowSurface = window;
        // The texts printed, and the column's bars (colour 8, grey 128,128,128) from its left
        // edge, 25 units left of its "Clouds" label.
        std::vector<std::string> texts;
        std::string bar;
        for (const std::string& c : column.calls()) {
            if (c.rfind("Print \"", 0) != 0) continue;
            texts.push_back(c.substr(7, c.find('"', 7) - 7));
            if (texts.back() == "Clouds") bar = "Line " + std::to_string(std::stol(c.substr(c.find(" at ") + 4)) - 25) + " ";
        }
        ASSERT_FALSE(bar.empty());
        long bars = 0;
        for (const std::string& c : column.calls())
            if (c.rfind(bar, 0) == 0 && c.find(" c=8.4215e+06 FilledBox") != std::string::npos) ++bars;
        const auto printed = [&](const std::string& text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        EXPECT_EQ(bars, Snd.CloudCount);
        for (long k = 1; k <= Snd.CloudCount; ++k) EXPECT_TRUE(printed(Snd.CloudType(k))) << Snd.CloudType(k);
        EXPECT_EQ(printed("NO"), Snd.CloudCount == 0);
        EXPECT_TRUE(printed("Cloud"));
        EXPECT_TRUE(printed("Clouds"));
        EXPECT_TRUE(Soar.CloudsShown);
        EXPECT_FALSE(s.cmdClouds->isEnabled());
    }
    // The scheme's layers at 25 deg C: low cumulus under stratus; none at 30 deg C.
    EXPECT_EQ(Snd.CloudCount, 0);
}

// The report's wave block names the predominant wave, the level of the longest wavelength
// (Norman has no mountain of its own: the default one's, with its note), and its METAR line is
// the analysis's; the report goes to soaring.txt and to the text window.
TEST_F(SoaringWindowTest, TheReportNamesThePredominantWaveAndTheMetarLine) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Soaring& s = LoadSoaring();
    Enter(s.Text1, "30.0", &Soaring::Text1_LostFocus, s);
    s.cmdCalc->click();
    long peak = 0;
    float longest = 0;
    for (long i = 1; i <= std::min<long>(Analysis.AllLvl, Analysis.WaveLenLvl.ubound()); ++i)
        if (Analysis.WaveLenLvl(i) > longest) {
            longest = Analysis.WaveLenLvl(i);
            peak = i;
        }
    ASSERT_GT(peak, 0);
    ASSERT_EQ(Snd.MtnFlag(2), 0);
    ASSERT_EQ(Analysis.MetarText.rfind("METAR ", 0), 0u) << Analysis.MetarText;
    std::string shown;
    const auto notes = CommandWindows.Notes;
    CommandWindows.Notes = [&] { shown = Words.MSG + ":" + Soar.A_s; };
    s.SSCommand[8]->click();
    CommandWindows.Notes = notes;
    const std::string text = test::ReadAll(Paths.DriveUser + "soaring.txt");
    EXPECT_EQ(shown, "Soaring:" + text.substr(0, text.size() - 2));
    const std::size_t at = text.find("Primary mountain-wave is at: ");
    ASSERT_NE(at, std::string::npos);
    std::vector<std::string> lines;
    for (std::size_t from = at, end; lines.size() < 6; from = end + 2) {
        end = text.find("\r\n", from);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(text.substr(from, end - from));
    }
    EXPECT_EQ(lines[0], "Primary mountain-wave is at: " + std::to_string(std::lround(Snd.HT(peak) * 0.3048)) + " m," +
                            Cfg.HeightMode_s + "  (Note 1)");
    const auto ends = [](const std::string& line, const std::string& end) {
        return line.size() > end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
    };
    EXPECT_EQ(lines[1].rfind("-  Wave maximum lift................ ", 0), 0u);
    EXPECT_TRUE(ends(lines[1], " m/s")) << lines[1];
    EXPECT_EQ(lines[2].rfind("-  Wave maximum amplitude........... ", 0), 0u);
    EXPECT_TRUE(ends(lines[2], " meters")) << lines[2];
    ASSERT_FALSE(Analysis.WAVEcat_s(peak).empty());
    EXPECT_EQ(lines[3], "-  Wave turbulence intensity........ " + Analysis.WAVEcat_s(peak));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "METAR Report: " + Analysis.MetarText);
}

// A report that cannot be written to soaring.txt says so; the text window still shows it.
TEST_F(SoaringWindowTest, AReportThatCannotBeWrittenSaysSo) {
    OpenNorman();
    ASSERT_FALSE(HasFailure());
    Soaring& s = LoadSoaring();
    s.cmdCalc->click();
    fs::create_directories(Paths.DriveUser + "soaring.txt");  // a folder where the file goes
    std::string shown;
    const auto notes = CommandWindows.Notes;
    CommandWindows.Notes = [&] { shown = Soar.A_s; };
    prompts.clear();
    prompts.answer(platform::answer::OK);
    s.SSCommand[8]->click();
    CommandWindows.Notes = notes;
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find(Paths.DriveUser + "soaring.txt"), std::string::npos) << prompts.asked()[0].text;
    EXPECT_EQ(shown.rfind(std::string(35, '*'), 0), 0u);
}

}  // namespace
}  // namespace velt
