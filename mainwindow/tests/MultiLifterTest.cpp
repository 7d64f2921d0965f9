// The lifting options window on the real OUN sounding (Norman, 22 May 2011 12Z, surface 966 mb,
// top 100 mb): its entry checks, the parcel table, and the lifts of the whole sounding and of a
// layer with their figures worked out by hand from the listing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/Moisture.h"
#include "analysis/SoundingLift.h"
#include "core/MakerAddresses.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/PlotLayers.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/RecordingPrintDevice.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/MultiLifterWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/PrintDevice.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

TEST(ParcelRowTest, FieldsStandInTheirColumnsAndEmptyValuesAreBlank) {
    const struct {
        const char* what;
        double vgp, ehi, el, brn;
        const char* row;
    } cases[] = {
        // MVV = sqrt(2 x 1234) = 49.7, shown 50.
        {"every value", 0.123, 1.5, 5000, 25, " 966   1234   -56  0.123   1.5   50   25"},
        {"nothing above 0", 0, -1, 5000, 0, " 966   1234   -56       " "      " "   50" "     "},
        {"no equilibrium level", 0.123, 1.5, -999, 25, " 966   1234   -56  0.123   1.5" "        " "   25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParcelRow(966, 1234, -56, c.vgp, c.ehi, c.el, c.brn), c.row);
    }
    EXPECT_EQ(std::string(kParcelHeading).size(), ParcelRow(966, 1234, -56, 0.123, 1.5, 1, 25).size());
    // A CAPE wider than its column is a fault of the row, not a shifted table.
    EXPECT_THROW(ParcelRow(966, 123456, 0, 0, 0, 0, 0), vb::RuntimeError);
}

// A small sounding of pressure, temperature and dew point (mb, deg C), one wind level per level.
void Fixture(const std::vector<std::array<float, 3>>& levels) {
    Snd = {};
    const long n = static_cast<long>(levels.size());
    Snd.PresLvl = static_cast<int16_t>(n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.PRS(i) = levels[i - 1][0];
        Snd.TMP(i) = levels[i - 1][1];
        Snd.DPT(i) = levels[i - 1][2];
    }
}

TEST(LayerLiftTest, ALevelNearTheTopOfAWidenedLayerNeverReachesZeroPressure) {
    const struct {
        int bottom, top, increment;
    } layers[] = {{1000, -50, 300}, {700, -350, 300}};
    for (const auto& l : layers) {
        SCOPED_TRACE(l.top);
        Fixture({{1010, 20, 10}, {900, 12, 5}, {700, 2, -10}, {300, -40, -50}, {50, -60, -80}, {5, -50, -90},
                 {1.2f, -40, -95}});
        Modes.LiftedSoundingFlag = -1;
        LiftRequest q;
        q.layer = true;
        q.layerBottom = l.bottom;
        q.layerTop = l.top;
        q.increment = l.increment;
        RunLift(q, {});
        for (long i = 1; i <= Snd.PresLvl; ++i) EXPECT_GE(Snd.PRS(i), 1.0f) << i;
        EXPECT_EQ(Snd.PresLvl, 7);
        Modes.LiftedSoundingFlag = 0;
    }
    Snd = {};
}

// A dry level of a layer lift keeps its potential temperature, step after step, up and down:
// each 1-mb step converts back to deg C with the offset its potential temperature was formed
// with (273.16), where the 273.15 of the parcel integrations would warm it 0.01 deg C a step,
// 0.6 deg C over these sixty steps.
TEST(LayerLiftTest, ADryLevelMovedStepByStepKeepsItsPotentialTemperature) {
    // The potential temperature of the program's dry adiabats, on their own offset.
    auto theta = [](double p, double t) { return (t + 273.16) * std::pow(1000 / p, 0.2856); };
    for (const int increment : {60, -60}) {
        SCOPED_TRACE(increment);
        Fixture({{1010, 20, 10}, {900, 12, 5}, {700, 2, -25}, {500, -15, -40}, {300, -40, -60}});
        Modes.LiftedSoundingFlag = -1;
        LiftRequest q;
        q.layer = true;
        q.layerBottom = 1000;
        q.layerTop = 400;
        q.increment = increment;
        const double before = theta(700, 2);
        const LiftOutcome out = RunLift(q, {});
        EXPECT_EQ(out.steps, 60);
        // The level moved its full share (about a millibar a step) and stayed dry.
        EXPECT_NEAR(700 - Snd.PRS(3), increment, 12);
        EXPECT_LT(Snd.DPT(3), Snd.TMP(3));
        // The temperature is rounded to a tenth: its potential temperature to 0.06 K.
        EXPECT_NEAR(theta(Snd.PRS(3), Snd.TMP(3)), before, 0.06);
        Modes.LiftedSoundingFlag = 0;
    }
    Snd = {};
}

using RecordingPrinter = test::RecordingPrintDevice;

class MultiLifterTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // Every test lifts the real Norman sounding.
        VELT_SKIP_WITHOUT_REAL_DATA();
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveP, Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        InstallMultiLifter();
        ToolForm = InitialControls();
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded("MultiLifter")) platform::Forms::Unload("MultiLifter");
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Words = {};
        Load = {};
        Modes = {};
        LiftWindow = {};
        MainWin = {};
        Sys = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        Pgm.DefaultDiagram_s = "Main";
    }
    SoundingWindow& OpenOun() {
        sample = test::RealSample("wyoming/OUN_2011052212.txt");
        EXPECT_FALSE(sample.empty()) << test::kRealDataSkipped;
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({sample});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        EXPECT_EQ(Snd.PRS(1), 966.0f) << Words.StoredError;
        EXPECT_EQ(Snd.PRS(Snd.PresLvl), 100.0f);
        prompts.clear();
        return w;
    }
    // The window loaded without being modal, on a tab.
    MultiLifter& Window(int tab) {
        Sys.MultiLifterTab = static_cast<int16_t>(tab);
        auto& m = platform::Forms::Load<MultiLifter>("MultiLifter");
        platform::Forms::Show("MultiLifter");
        QApplication::processEvents();
        return m;
    }
    static long Level(float p) {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        ADD_FAILURE() << "no level at " << p;
        return 1;
    }
    // The one message box asked since the last clear, as "title: text".
    std::string Asked() {
        std::string out;
        for (const auto& q : prompts.asked()) out += q.title + ": " + q.text + "\n";
        prompts.clear();
        return out;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    std::string sample;
};

// The Lift Sounding tab's instructions stand on two lines, the second sentence under the first.
TEST_F(MultiLifterTest, TheLiftSoundingInstructionsStandOnTwoLines) {
    OpenOun();
    MultiLifter& m = Window(0);
    m.SSTab1->tabBar()->setCurrentIndex(2);
    QApplication::processEvents();
    ASSERT_TRUE(m.Label3->isVisible());
    const QFontMetrics fm(m.Label3->font());
    const QRect laid = fm.boundingRect(QRect(0, 0, m.Label3->width(), 10000), m.Label3->alignment() | Qt::TextWordWrap,
                                       m.Label3->text());
    EXPECT_GE(laid.height(), 2 * fm.lineSpacing()) << m.Label3->text().toStdString();
    EXPECT_GE(m.Label3->height(), laid.height());
    EXPECT_TRUE(m.Label3->text().startsWith("Enter pressure increment to lift the current sounding.\n"));
}

TEST_F(MultiLifterTest, LayerEntriesAreCheckedInTheirOrder) {
    OpenOun();
    const struct {
        const char *b1, *b2, *by;
        const char* refused;  // empty: the layer passes
        int bottom, top;
    } cases[] = {
        {"", "700", "50", "", 700, -350},  // an empty bound counts as 0: a layer from 700 to 0
        {"", "", "50", "Layer values must be different values.", 0, 0},
        {"850", "700", "0", "You forgot to enter a pressure lift value.", 0, 0},
        {"850", "700", "80", "Lift value is too great for defined layer.\r\n\r\nExpand layer or decrease lift amount.", 0,
         0},
        {"850", "700", "75", "", 850, 625},
        {"700", "850", "-50", "", 925, 700},
        {"950", "800", "-10", "", 966, 800},  // the widening stops at the 966-mb surface
        {"850", "250", "10", "Layer values must be between the surface and 300 mb", 0, 0},
        {"990", "700", "10", "Layer values must be between sounding limits.", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.b1) + " " + c.b2 + " " + c.by);
        const LayerLiftCheck r = CheckLayerLift(c.b1, c.b2, c.by, "mb");
        EXPECT_EQ(r.message, c.refused);
        if (*c.refused) continue;
        EXPECT_EQ(r.bottom, c.bottom);
        EXPECT_EQ(r.top, c.top);
    }
    // A sounding that ends at 400 mb makes 400 the upper limit.
    Snd.PresLvl = static_cast<int16_t>(Level(400.0f));
    EXPECT_EQ(CheckLayerLift("850", "350", "10", "mb").message, "Layer values must be between sounding limits.");
    EXPECT_EQ(CheckLayerLift("850", "400", "10", "mb").message, "");
}

TEST_F(MultiLifterTest, ParcelsAreAddedUpToNineAndEraseGivesTheTableBack) {
    OpenOun();
    MultiLifter& m = Window(0);
    EXPECT_EQ(m.windowTitle().toStdString(), "VELT Lifting Options . . .");
    EXPECT_EQ(m.SSOption1->text().toStdString(), " Default:  Surface:  966 mb");
    EXPECT_TRUE(m.SSOption1->isChecked());
    EXPECT_FALSE(m.SSCommand2->isEnabled());
    m.SSCommand4->click();
    EXPECT_EQ(services.requests,
              std::vector<std::string>{"OpenWebAddress " + std::string(MakerVideoPage) + "ParcelLiftingOptions.mp4"});

    // Erase with no parcel only resets the table and the options.
    m.SSCommand2->setEnabled(true);
    m.SSCommand2->click();
    EXPECT_EQ(LiftWindow.LiftCount, 0);
    EXPECT_EQ(m.cmdPlot->text().toStdString(), "Plot");

    m.SSOption2->click();
    EXPECT_EQ(Pgm.LPLmode, 3);
    const struct {
        const char* typed;
        const char* refused;
    } typed[] = {{"100", "Please try again: Pressure value is out of range.\n"},
                 {"", "Please try again: Pressure value is out of range.\n"},
                 {"1000", "Please try again: Pressure value is out of range.\n"},
                 {"966", ""}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        m.Text1->setText(t.typed);
        if (*t.refused) prompts.answer(platform::answer::OK);
        m.cmdPlot->click();
        EXPECT_EQ(Asked(), t.refused);
    }
    ASSERT_EQ(LiftWindow.LiftCount, 1);
    EXPECT_EQ(m.ParcelRows[0], kParcelHeading);
    EXPECT_EQ(m.ParcelRows[1].substr(0, 4), " 966");
    EXPECT_TRUE(m.SSCommand2->isEnabled());

    m.SSOption1->click();
    for (int n = 2; n <= 9; ++n) m.cmdPlot->click();
    EXPECT_EQ(Asked(), "");
    EXPECT_EQ(LiftWindow.LiftCount, 9);
    // The default parcel is the 966-mb surface parcel: its rows name it as their origin.
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(m.ParcelRows[k].substr(0, 4), " 966") << m.ParcelRows[k];
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(m.ParcelRows[k].size(), std::string(kParcelHeading).size()) << k;
    EXPECT_FALSE(m.cmdPlot->isEnabled());
    EXPECT_EQ(m.cmdPlot->text().toStdString(), "Max Limit");
    EXPECT_EQ(m.Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    m.SSCommand2->click();
    EXPECT_EQ(LiftWindow.LiftCount, 0);
    EXPECT_TRUE(m.cmdPlot->isEnabled());
    EXPECT_EQ(m.cmdPlot->text().toStdString(), "Plot");
    EXPECT_EQ(Pgm.LPLmode, 1);
}

TEST_F(MultiLifterTest, OpeningAfterAGivenPressureParcelShowsTheEarlierDefault) {
    OpenOun();
    Pgm.LPLmode = 2;
    {
        MultiLifter& m = Window(0);
        EXPECT_EQ(m.SSOption1->text().toStdString().substr(0, 23), " Default:  Best Level: ");
        m.SSOption2->click();
        m.Text1->setText("900");
        m.cmdPlot->click();
        EXPECT_EQ(Asked(), "");
        platform::Forms::Unload("MultiLifter");
    }
    // Closing leaves the typed parcel in force until the next opening.
    EXPECT_EQ(Pgm.LPLmode, 3);
    MultiLifter& m = Window(0);
    EXPECT_EQ(Pgm.LPLmode, 2);
    EXPECT_EQ(m.SSOption1->text().toStdString().substr(0, 23), " Default:  Best Level: ");
}

TEST_F(MultiLifterTest, AWholeSoundingLiftMovesEveryLevelByItsShare) {
    OpenOun();
    const long at250 = Level(250.0f), at925 = Level(925.0f), at850 = Level(850.0f);
    const double thetaE925 = Moisture(925, 20.4).thetaE;
    const int16_t winds = Snd.WindLvl;
    const double wind2 = Snd.HGT(2);
    MultiLifter& m = Window(2);
    EXPECT_TRUE(m.SSCheck4->isChecked());  // compression is ticked at every opening
    m.SSCheck3->setChecked(false);
    Sys.MultiLifterAnimate = 0;

    m.Text2->setText("0");
    prompts.answer(platform::answer::OK);
    m.cmdPlot->click();
    EXPECT_EQ(Asked(), "Sorry: You forgot to enter a pressure value.\n");

    m.Text2->setText("100");
    m.cmdPlot->click();
    EXPECT_EQ(Asked(), "");
    EXPECT_EQ(Modes.LiftedSoundingFlag, -1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 866.0f);
    EXPECT_NEAR(Snd.PRS(at250), 250 - 100 * 250 / 966.0, 0.01);  // 224.1
    // The saturated 925-mb level followed its moist adiabat and is still saturated.
    EXPECT_EQ(Snd.TMP(at925), Snd.DPT(at925));
    EXPECT_NEAR(Moisture(Snd.PRS(at925), Snd.TMP(at925)).thetaE, thetaE925, 0.6);
    EXPECT_LT(Snd.TMP(at850), 22.0f);
    EXPECT_EQ(Snd.WindLvl, winds);
    EXPECT_EQ(Snd.HGT(2), wind2);
    // The station follows the surface to 866 mb, about 1292 m in the listing's heights.
    EXPECT_NEAR(Snd.ElevM, 1292, 10);
    EXPECT_EQ(PlotState.OrigLvl, 70);
    EXPECT_EQ(PlotState.OrigPRS(1), 966.0f);
    EXPECT_TRUE(m.SSCommand2->isEnabled());

    // The lifted sounding was written as the work file and reads back as it stands.
    const CurrentSounding lifted = Snd;
    LoadRAWquick(kLiftedSoundingFile);
    ASSERT_EQ(Snd.PresLvl, lifted.PresLvl);
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        EXPECT_NEAR(Snd.PRS(i), lifted.PRS(i), 1e-3) << i;
        EXPECT_EQ(Snd.TMP(i), lifted.TMP(i)) << i;
        EXPECT_EQ(Snd.DPT(i), lifted.DPT(i)) << i;
    }
    // Restore after a drag brings the lift's result back.
    Snd.TMP(5) += 5;
    MainWin.DragEdited = -1;
    RestoreCommand();
    EXPECT_EQ(Snd.TMP(5), lifted.TMP(5));
    EXPECT_EQ(Modes.LiftedSoundingFlag, 0);

    // Without compression every level moves by 100 mb; the 100-mb top would reach 0 and is cut.
    RestoreCommand();
    ASSERT_EQ(Snd.PRS(1), 966.0f);
    m.SSCheck4->click();
    EXPECT_EQ(Sys.MultiLifterCompression, 0);
    m.cmdPlot->click();
    EXPECT_EQ(Snd.PresLvl, 69);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 866.0f);
    EXPECT_FLOAT_EQ(Snd.PRS(at250), 150.0f);
    // The winds above the surface rose; the surface wind stayed.
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_GT(Snd.HGT(2), wind2);

    // Plot erases the last lift first, and Erase puts the sounding as it was.
    m.Text2->setText("50");
    m.cmdPlot->click();
    EXPECT_FLOAT_EQ(Snd.PRS(1), 916.0f);
    m.SSCommand2->click();
    EXPECT_EQ(Modes.LiftedSoundingFlag, 0);
    EXPECT_EQ(Snd.PresLvl, 70);
    EXPECT_EQ(Snd.PRS(1), 966.0f);
    EXPECT_EQ(Snd.PRS(at250), 250.0f);
    EXPECT_EQ(Snd.WindLvl, winds);
}

TEST_F(MultiLifterTest, DescentsStopAt1050MbAndLoweredLevelsDryOut) {
    OpenOun();
    const long at925 = Level(925.0f);
    MultiLifter& m = Window(2);
    Sys.MultiLifterAnimate = 0;
    const struct {
        float surface;
        int increment;
        float after;  // surface pressure
        bool halted;
        int16_t animate;
    } cases[] = {{1045, -10, 1050, true, 0}, {1050, -10, 1050, true, 0}, {966, 1, 965, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surface);
        Sys.MultiLifterAnimate = c.animate;
        RestoreCommand();
        Snd.PRS(1) = c.surface;
        m.Text2->setText(platform::ToQString(std::to_string(c.increment)));
        if (c.halted) prompts.answer(platform::answer::OK);
        m.cmdPlot->click();
        EXPECT_EQ(Asked(), c.halted ? "Lift process halted...: Descent has reached maximum allowed pressure value of 1050.\n"
                                    : "");
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.after);
        // An animated lift hides the window while it runs and shows it again at its end.
        EXPECT_TRUE(m.isVisible());
    }
    Sys.MultiLifterAnimate = 0;
    // A level lowered from saturation is no longer saturated.
    RestoreCommand();
    m.Text2->setText("-20");
    m.cmdPlot->click();
    EXPECT_GT(Snd.TMP(at925), Snd.DPT(at925));
    // Lowered without compression, the winds above the surface come down; none reaches it.
    RestoreCommand();
    const int16_t winds = Snd.WindLvl;
    const double wind2 = Snd.HGT(2);
    m.SSCheck4->click();
    m.Text2->setText("-20");
    m.cmdPlot->click();
    EXPECT_LE(Snd.WindLvl, winds);
    EXPECT_LT(Snd.HGT(2), wind2);
    for (long j = 2; j <= Snd.WindLvl; ++j) EXPECT_GT(Snd.HGT(j), Snd.HGT(j - 1)) << j;
    m.SSCheck4->click();
    // A missing dew point stays missing.
    RestoreCommand();
    Snd.DPT(at925) = kMissingDewPoint;
    m.Text2->setText("30");
    m.cmdPlot->click();
    EXPECT_EQ(Snd.DPT(at925), kMissingDewPoint);
    EXPECT_LT(Snd.TMP(at925), 20.4f);
}

TEST_F(MultiLifterTest, ALayerLiftMovesTheMiddleMostAndKeepsItsBoundsAndPotentialTemperature) {
    OpenOun();
    const long at700 = Level(700.0f), at850 = Level(850.0f), at400 = Level(400.0f), at300 = Level(300.0f);
    const double theta700 = Moisture(700, 7.6).theta;
    Modes.LiftedSoundingFlag = -1;
    LiftRequest q;
    q.layer = true;
    q.layerBottom = 1000;
    q.layerTop = 400;
    q.increment = 10;
    const auto winds = Snd.HGT;
    RunLift(q, {});
    EXPECT_NEAR(700 - Snd.PRS(at700), 10, 0.1);
    EXPECT_NEAR((850 - Snd.PRS(at850)) / 10, 0.71, 0.04);
    EXPECT_EQ(Snd.PRS(at400), 400.0f);
    EXPECT_EQ(Snd.PRS(at300), 300.0f);
    // With compression the wind heights stay.
    for (long j = 1; j <= Snd.WindLvl; ++j) EXPECT_EQ(Snd.HGT(j), winds(j)) << j;
    // Undamped, a hundred dry steps keep the level's potential temperature (to the rounding of
    // the temperature to tenths).
    RestoreCommand();
    q.increment = 100;
    RunLift(q, {});
    EXPECT_LT(Snd.PRS(at700), 610.0f);
    EXPECT_NEAR(Moisture(Snd.PRS(at700), Snd.TMP(at700)).theta, theta700, 0.07);
}

TEST_F(MultiLifterTest, TheCloseBoxAfterALayerPlotShowsTheWindowOnceMoreWithItsEntries) {
    OpenOun();
    Sys.MultiLifterAnimate2 = 0;
    Pgm.MultiLift = -1;
    int shown = 0;
    std::function<void()> look = [&] {
        auto* m = dynamic_cast<MultiLifter*>(platform::Forms::Find("MultiLifter"));
        if (!m || !m->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        ++shown;
        if (shown == 1) {
            m->SSTab1->setCurrentIndex(1);
            m->Text3->setText("850");
            m->Text4->setText("700");
            m->Text5->setText("20");
            // Enter in a layer box does not plot.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(m->Text3, &enter);
            EXPECT_EQ(Modes.LiftedSoundingFlag, 0);
            m->cmdPlot->click();
            EXPECT_EQ(Modes.LiftedSoundingFlag, -1);
            EXPECT_EQ(m->LayerTop, 625);
            m->close();
            QTimer::singleShot(10, look);
        } else {
            EXPECT_EQ(m->SSTab1->currentIndex(), 1);
            EXPECT_EQ(m->Text3->text().toStdString(), "850");
            EXPECT_EQ(m->Text5->text().toStdString(), "20");
            EXPECT_TRUE(m->SSCommand2->isEnabled());
            EXPECT_FALSE(m->cmdPlot->isEnabled());
            m->close();
        }
    };
    QTimer::singleShot(10, look);
    AnalysisClick("cmdLift");
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(platform::Forms::IsLoaded("MultiLifter"));

    // The place, tab and boxes go into the system settings file and come back from it.
    const SystemConfig kept = Sys;
    SaveSystem();
    Sys = {};
    GetSystem();
    EXPECT_EQ(Sys.MultiLifterTab, 1);
    EXPECT_EQ(Sys.MultiLifterTop, kept.MultiLifterTop);
    EXPECT_EQ(Sys.MultiLifterLeft, kept.MultiLifterLeft);
    EXPECT_EQ(Sys.MultiLifterAnimate2, 0);
    EXPECT_EQ(Sys.MultiLifterCompression, -1);
}

// The plain print of a lifted sounding whose original is shown: the sounding as loaded in grey
// (colour 7) under the lifted one in light red (colour 12), as the lift drew them; the lifted
// sounding stays the current one, a change dragged into it since included.
TEST_F(MultiLifterTest, ThePrintOfALiftedSoundingShowsTheOriginalUnderIt) {
    SoundingWindow& w = OpenOun();
    MultiLifter& m = Window(2);
    m.SSCheck3->setChecked(false);
    Sys.MultiLifterAnimate = 0;
    m.Text2->setText("100");
    m.cmdPlot->click();
    ASSERT_EQ(Modes.LiftedSoundingFlag, -1);
    ASSERT_FLOAT_EQ(Snd.PRS(1), 866.0f);
    Snd.TMP(5) += 5;  // as a drag on the diagram leaves it
    const CurrentSounding lifted = Snd;

    struct KeptPrinting {
        PrintHookSet hooks = PrintHooks;
        printing::PrintDevice* printer = nullptr;
        ~KeptPrinting() {
            PrintHooks = hooks;
            printing::SetPrinter(printer);
            AlertResults.BatchRun = 0;
        }
    } kept;
    RecordingPrinter printer;
    kept.printer = printing::SetPrinter(&printer);
    PrintHooks.ThePrintCommand = [] { printing::ThePrintCommand(); };
    AlertResults.BatchRun = -1;  // printed at once, without the dialog
    auto print = [&](bool original) {
        Sys.MultiLifterOriginal = original ? -1 : 0;
        printer.page.clearCalls();
        w.RunCommand("mnuPrint");
        std::map<std::string, long> lines;
        for (const std::string& c : printer.page.calls())
            if (c.rfind("Line ", 0) == 0) ++lines[c.substr(c.find(" c=") + 3, c.find(' ', c.find(" c=") + 1) - c.find(" c=") - 3)];
        return lines;
    };
    // The screen's redraw after a print marks the lifted sounding as changed, and from then on
    // the print also draws its reference copy in grey: the counts compare two later prints.
    print(false);
    const std::map<std::string, long> plain = print(false), over = print(true);
    const auto more = [&](const char* colour) {
        const auto count = [colour](const std::map<std::string, long>& m) {
            const auto it = m.find(colour);
            return it == m.end() ? 0L : it->second;
        };
        return count(over) - count(plain);
    };
    // Both traces of the 70 levels as loaded in grey, both of the lifted levels in light red.
    EXPECT_GE(more("1.26323e+07"), 2 * (70 - 1) - 10);
    EXPECT_GE(more("255"), 2 * (lifted.PresLvl - 1) - 10);
    EXPECT_EQ(Snd.PresLvl, lifted.PresLvl);
    EXPECT_EQ(Snd.PRS(1), lifted.PRS(1));
    EXPECT_EQ(Snd.TMP(5), lifted.TMP(5));
    EXPECT_EQ(Modes.LiftedSoundingFlag, -1);
}

}  // namespace
}  // namespace velt
