// The Forecast window offscreen over the real main window, opened by Forecast > "Forecast
// Sounding Profile" on the Norman sounding of 22 May 2011 12Z: its steps and limits, the
// single-station rules on the real levels, the boxes and their messages, closing, Save, the
// auto-save options and the forecast time series, and a window opened again on a kept
// forecast.

#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "analysis/ForecastRules.h"
#include "analysis/Mixing.h"
#include "analysis/UpwindForecast.h"
#include "core/InputPrompt.h"
#include "core/ItemFile.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/ForecastCommand.h"
#include "mainwindow/ForecastStep.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/ForecastWindow.h"
#include "mainwindow/ForecastMap.h"
#include "mainwindow/ui/ForecastMapWindow.h"
#include "diagram/tests/ControlImage.h"
#include <QPlainTextEdit>
#include <tuple>
#include "tools/text/ui/NotePadWindow.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "core/settings/ProgramPreferences.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/tests/support/QtTestSupport.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Scripted prompts that also keep the name each save dialog proposed.
class FilePrompts : public platform::ScriptedPrompts {
public:
    std::vector<platform::FileDialogRequest> saves;
    std::optional<std::string> SaveFile(const platform::FileDialogRequest& r) override {
        saves.push_back(r);
        return ScriptedPrompts::SaveFile(r);
    }
};

struct Level {
    float P, T, Td;
    bool operator==(const Level&) const = default;
};
void PrintTo(const Level& l, std::ostream* os) { *os << l.P << " mb " << l.T << "/" << l.Td; }

std::vector<Level> Levels() {
    std::vector<Level> v;
    for (long i = 1; i <= Snd.PresLvl; ++i) v.push_back({Snd.PRS(i), Snd.TMP(i), Snd.DPT(i)});
    return v;
}

float TempAt(float p) {
    for (long i = 1; i <= Snd.PresLvl; ++i)
        if (Snd.PRS(i) == p) return Snd.TMP(i);
    ADD_FAILURE() << "no level at " << p;
    return 0;
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string line;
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

class ForecastWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // Every test starts from a real sounding.
        VELT_SKIP_WITHOUT_REAL_DATA();
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        Paths.DriveForecast = dir.path() + "/forecast/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        fs::create_directories(Paths.DriveForecast);
        RegisterSoundingWindow();
    }
    void TearDown() override {
        for (const char* f : {"ForecastAutoSave", kForecastForm, kToolbarForm})
            if (platform::Forms::IsLoaded(f)) platform::Forms::Unload(f);
        CloseSoundingWindow();
        // The Analyze toolbar a test installed goes with it, or a later replay opens its window.
        ToolbarWindow = keptToolbar;
        AnalyzeToolbar = keptAnalyze;
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Display = {};
        MainWin = {};
        Sys = {};
        Cfg = {};
        Hodo = {};
        Fcst = {};
        FcstForm = {};
        FcstClock = {};
        Forecasting = {};
        Mixing.ForecastMixDepth = 0;
        Upwind = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    // The Analyze toolbar's hooks as the test found them.
    ToolbarWindowHooks keptToolbar = ToolbarWindow;
    AnalyzeToolbarHooks keptAnalyze = AnalyzeToolbar;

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

    // Runs `body` once the form is shown (modally, from inside its loop). The timer is the
    // test's: one whose form never showed goes with the test, not into the next one.
    void WhenShown(const char* form, std::function<void(platform::Form&)> body) {
        auto* timer = new QTimer(&timers);
        timer->setInterval(10);
        auto waits = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, form, body, waits] {
            platform::Form* f = platform::Forms::Find(form);
            if (!f || !f->isVisible()) return;
            // Shown and activated: the activation sets the window's state, which the body reads.
            if (!f->isActiveWindow() && ++*waits < 50) return;
            timer->stop();
            timer->deleteLater();
            body(*f);
        });
        timer->start();
    }

    // The forecast command on the main window, `body` run in the open window, which Esc closes.
    void Forecasting_(SoundingWindow* main, std::function<void(ForecastWindow&)> body) {
        bool ran = false;
        WhenShown(kForecastForm, [&](platform::Form& f) {
            ran = true;
            auto& w = dynamic_cast<ForecastWindow&>(f);
            body(w);
            int esc = 27;
            w.Form_KeyUp(esc, 0);
        });
        platform::FindMenuItem(main, "mnuFrcstSounding")->trigger();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(platform::Forms::IsLoaded(kForecastForm));
    }

    long Beeps() const {
        return std::count(services.requests.begin(), services.requests.end(), std::string("Beep"));
    }

    test::TempDir dir;
    FilePrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    // The owner of the test's timers (WhenShown), gone first at its end.
    QObject timers;
};

// The tool window shows every control whole at the default font, and the keyboard's Esc and
// the window's close box close it as the window's own Esc does.
TEST_F(ForecastWindowTest, TheToolWindowFitsItsControlsAndEscOrTheCloseBoxClosesIt) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    struct Case {
        const char* how;
        std::function<void(ForecastWindow&)> close;
    } cases[] = {
        {"Esc",
         [](ForecastWindow& w) {
             QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(at, &press);
             QApplication::sendEvent(at, &release);
         }},
        {"close box", [](ForecastWindow& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        bool ran = false, stuck = false;
        // A window that stayed open is closed the window's own way, so that the test goes on;
        // the timer goes with the case.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&stuck] {
            auto* open = dynamic_cast<ForecastWindow*>(platform::Forms::Find(kForecastForm));
            if (!open) return;
            stuck = true;
            int esc = 27;
            open->Form_KeyUp(esc, 0);
        });
        WhenShown(kForecastForm, [&](platform::Form& f) {
            ran = true;
            auto& w = dynamic_cast<ForecastWindow&>(f);
            EXPECT_EQ(test::ControlsThatDoNotFit(w), std::vector<std::string>{}) << c.how;
            c.close(w);
            rescue.start(1000);
        });
        platform::FindMenuItem(main, "mnuFrcstSounding")->trigger();
        EXPECT_TRUE(ran) << c.how;
        EXPECT_FALSE(stuck) << c.how << " left the window open";
        EXPECT_FALSE(platform::Forms::IsLoaded(kForecastForm)) << c.how;
    }
}

TEST_F(ForecastWindowTest, TheStepsStopAtTheirLimitsAndHourZeroIsTheSoundingAsLoaded) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    const std::vector<Level> loaded = Levels();
    Sys.ForecastMode_s = "Multi";
    Sys.ForecastHodoTop = -300;
    Sys.ForecastHodoLeft = 450;
    Forecasting_(main, [&](ForecastWindow& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), " Forecast . . .");
        EXPECT_EQ(Display.SurfaceName_s, kForecastSurface);
        // A stored multi-station mode on a one-sounding file opens as a single station.
        EXPECT_EQ(Sys.ForecastMode_s, "Single");
        EXPECT_TRUE(w.SSOption1->isChecked());
        EXPECT_FALSE(w.SSOption2->isEnabled());
        EXPECT_EQ(w.Label1->text().toStdString(), "0");
        EXPECT_EQ(w.Label6->text().toStdString(), "Advection rate: 50%");
        EXPECT_EQ(w.Label7->text(), QString::fromUtf8("Surface Temp change (\u00B0C/hr)"));
        EXPECT_EQ(w.Label12->text().toStdString(), "mb/hour");
        EXPECT_EQ(w.Text1->text().toStdString(), "0");  // the bottom limit while no mixing depth is set

        // Six single hours give the sounding of one six-hour step.
        for (int k = 0; k < 6; ++k) w.SSCommand[2]->click();
        EXPECT_EQ(w.Label1->text().toStdString(), "+6");
        const std::vector<Level> sixOnes = Levels();
        EXPECT_NE(sixOnes, loaded);
        w.SSCommand[5]->click();
        EXPECT_EQ(Levels(), loaded);
        EXPECT_EQ(MainWin.SoundingAltered, 0);
        w.SSCommand[1]->click();
        EXPECT_EQ(Levels(), sixOnes);
        EXPECT_EQ(MainWin.SoundingAltered, -1);
        EXPECT_EQ(Forecasting.ForecastShown, -1);
        // Back to hour 0 with the step buttons: the sounding as loaded.
        w.SSCommand[3]->click();
        EXPECT_EQ(w.Label1->text().toStdString(), "0");
        EXPECT_EQ(Levels(), loaded);
        w.SSCommand[4]->click();
        EXPECT_EQ(w.Label1->text().toStdString(), "-1");

        // The limits of 99 hours only beep (the boundary layer alone, without changes, keeps
        // the sounding as it is at any hour).
        ASSERT_TRUE(w.SSCheck1->isChecked());
        ASSERT_FALSE(w.SSCheck2->isChecked());
        w.SSCheck2->click();
        w.SSCheck1->click();
        EXPECT_EQ(Sys.ForecastMainLayer, 0);
        EXPECT_EQ(Sys.ForecastBoundaryLayer, -1);
        EXPECT_TRUE(w.Text3->isEnabled());  // the sounding has a surface dew point
        FcstClock.ForecastHour = 96;
        w.SSCommand[1]->click();
        EXPECT_EQ(FcstClock.ForecastHour, 96);
        EXPECT_EQ(Beeps(), 1);
        FcstClock.ForecastHour = 98;
        w.SSCommand[2]->click();
        EXPECT_EQ(FcstClock.ForecastHour, 99);
        EXPECT_EQ(w.Label1->text().toStdString(), "+99");
        w.SSCommand[2]->click();
        EXPECT_EQ(FcstClock.ForecastHour, 99);
        EXPECT_EQ(Beeps(), 2);
        FcstClock.ForecastHour = -96;
        w.SSCommand[3]->click();
        EXPECT_EQ(FcstClock.ForecastHour, -96);
        EXPECT_EQ(Beeps(), 3);

        // Without either layer option there is nothing to step.
        for (int n = 1; n <= 4; ++n) EXPECT_TRUE(w.SSCommand[n]->isEnabled()) << n;
        w.SSCheck2->click();
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(w.SSCommand[n]->isEnabled()) << n;
    });
    // Closing kept the place (the top moved up to 10) and wrote the .HOD settings.
    EXPECT_EQ(Sys.ForecastHodoTop, 10);
    EXPECT_EQ(Sys.ForecastHodoLeft, 450);
    EXPECT_TRUE(fs::exists(settings::ConfigFile(".HOD")));
    EXPECT_EQ(Display.SurfaceName_s, "sounding");
}

// Restore after a step puts back all of the sounding the step changed: its levels, its winds
// and its date-time (the step's level filter had dropped it, and the maximum temperature then
// took the clock's hour for the sounding's).
TEST_F(ForecastWindowTest, RestoreAfterAStepPutsBackTheLevelsTheWindsAndTheTime) {
    const std::string text = Paths.DriveD + "OUN_2011052212.txt";
    fs::copy_file(test::RealSample("wyoming/OUN_2011052212.txt"), text);
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({text});
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 12:00:00");
    const CurrentSounding loaded = Snd;
    auto winds = [](const CurrentSounding& s) {
        std::vector<std::tuple<double, int, float>> v;
        for (long i = 1; i <= s.WindLvl; ++i) v.emplace_back(s.HGT(i), s.DIR(i), s.SPD(i));
        return v;
    };
    Forecasting_(&main, [&](ForecastWindow& w) {
        w.SSCommand[1]->click();
        ASSERT_EQ(w.Label1->text().toStdString(), "+6");
        EXPECT_NE(Levels(), (std::vector<Level>{}));
        w.SSCommand[5]->click();
        EXPECT_EQ(w.Label1->text().toStdString(), "0");
        EXPECT_EQ(Snd.SoundingDTG2, loaded.SoundingDTG2);
        EXPECT_EQ(Snd.SoundingDTG, loaded.SoundingDTG);
        EXPECT_EQ(Snd.SndHour, loaded.SndHour);
        EXPECT_EQ(Snd.PresLvl, loaded.PresLvl);
        std::vector<Level> before;
        for (long i = 1; i <= loaded.PresLvl; ++i) before.push_back({loaded.PRS(i), loaded.TMP(i), loaded.DPT(i)});
        EXPECT_EQ(Levels(), before);
        EXPECT_EQ(winds(Snd), winds(loaded));
    });
}

TEST_F(ForecastWindowTest, ClosingWritesTheSettingsEvenWithoutAForecast) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    Hodo.ForecastSmoothing = 3;
    Forecasting_(main, [](ForecastWindow& w) {
        EXPECT_EQ(w.Combo1->currentText().toStdString(), "High");
        w.Combo1->setCurrentIndex(1);
        w.move(200, 300);
    });
    EXPECT_EQ(Sys.ForecastHodoLeft, 3000);
    EXPECT_EQ(Sys.ForecastHodoTop, 4500);
    Hodo = {};
    GetHodo("");
    EXPECT_EQ(Hodo.ForecastSmoothing, 1);
    EXPECT_EQ(MainWin.SoundingAltered, 0);
}

// The surface falls 5 mb an hour: at +6 it is 966 - 30 = 936 mb with its own temperature and
// dew point, and every level of at least 935 mb above it is gone (953.0 and 936.9).
TEST_F(ForecastWindowTest, TheSurfacePressureFallRemovesTheLevelsItPasses) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Snd.PRS(2), 953.0f);
    Forecasting_(main, [](ForecastWindow& w) {
        w.SSCheck1->click();
        w.SSCheck2->click();
        w.Combo1->setCurrentIndex(0);
        w.Text2->setText("-5");
        EXPECT_EQ(Fcst.FcstPresChange, -5.0f);
        w.SSCommand[1]->click();
        EXPECT_EQ(Snd.PRS(1), 936.0f);
        EXPECT_EQ(Snd.TMP(1), 22.2f);
        EXPECT_EQ(Snd.DPT(1), 21.0f);
        EXPECT_EQ(Snd.PRS(2), 925.0f);
    });
    // The main window keeps the forecast sounding.
    EXPECT_EQ(Snd.PRS(1), 936.0f);
    EXPECT_EQ(Snd.DataForm_s, "RAW");
}

TEST_F(ForecastWindowTest, TheBoxesRefuseWhatIsOutOfRangeWithTheirMessages) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    Forecasting_(main, [this](ForecastWindow& w) {
        struct Case {
            QLineEdit* ForecastWindow::*box;
            bool (ForecastWindow::*check)();
            const char* entry;
            const char* message;  // empty: accepted
            const char* title;
        };
        const Case cases[] = {
            {&ForecastWindow::Text1, &ForecastWindow::Text1_Validate, "0", "", ""},
            {&ForecastWindow::Text1, &ForecastWindow::Text1_Validate, "5000", "", ""},
            {&ForecastWindow::Text1, &ForecastWindow::Text1_Validate, "-1", "Range is 0 to 5000 meters, AGL.",
             "Data range error"},
            {&ForecastWindow::Text1, &ForecastWindow::Text1_Validate, "5001", "Range is 0 to 5000 meters, AGL.",
             "Data range error"},
            {&ForecastWindow::Text1, &ForecastWindow::Text1_Validate, "12a", "Invalid data", ""},
            {&ForecastWindow::Text7, &ForecastWindow::Text7_Validate, "5001", "Range is 0 to 5000 meters, AGL.",
             "Data range error"},
            {&ForecastWindow::Text2, &ForecastWindow::Text2_Validate, "-1.5", "", ""},
            {&ForecastWindow::Text2, &ForecastWindow::Text2_Validate, "x", "Invalid data", ""},
            {&ForecastWindow::Text5, &ForecastWindow::Text5_Validate, "1500", "", ""},
            {&ForecastWindow::Text5, &ForecastWindow::Text5_Validate, "15", "Range is 20 to 2000 km.",
             "Data range error"},
            {&ForecastWindow::Text5, &ForecastWindow::Text5_Validate, "abc", "Invalid data", ""},
            {&ForecastWindow::Text6, &ForecastWindow::Text6_Validate, "50", "", ""},
            {&ForecastWindow::Text6, &ForecastWindow::Text6_Validate, "50%", "Only integer values are allowed.",
             "Data error"},
            {&ForecastWindow::Text6, &ForecastWindow::Text6_Validate, "0", "Range is 1% to 100%", "Data range error"},
            {&ForecastWindow::Text6, &ForecastWindow::Text6_Validate, "101", "Range is 1% to 100%",
             "Data range error"},
            {&ForecastWindow::Text6, &ForecastWindow::Text6_Validate, "", "Range is 1% to 100%", "Data range error"},
        };
        for (const Case& c : cases) {
            prompts.clear();
            if (*c.message) prompts.answer(platform::answer::OK);
            (w.*c.box)->setText(QString::fromLatin1(c.entry));
            EXPECT_EQ((w.*c.check)(), !*c.message) << c.entry;
            if (*c.message) {
                ASSERT_EQ(prompts.asked().size(), 1u) << c.entry;
                EXPECT_EQ(prompts.asked()[0].text, c.message) << c.entry;
                EXPECT_EQ(prompts.asked()[0].title, c.title) << c.entry;
            } else {
                EXPECT_TRUE(prompts.asked().empty()) << c.entry;
            }
        }
        // The boxes store as they change.
        w.Text1->setText("1200");
        EXPECT_EQ(Mixing.ForecastMixDepth, 1200);
        w.Text7->setText("300");
        EXPECT_EQ(Hodo.ForecastBottomLimit, 300);
        // A new range holds the steps back until a search has run.
        w.Text5->setText("800");
        EXPECT_EQ(Sys.ForecastRangeKm, 800);
        EXPECT_EQ(FcstForm.SearchPending, -1);
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(w.SSCommand[n]->isEnabled()) << n;
        EXPECT_EQ(w.SSCommand[9]->text().toStdString(), "Search for soundings");
        // "Thermal wind advections" wants a layer option.
        w.SSCheck1->click();
        prompts.clear();
        prompts.answer(platform::answer::OK);
        w.SSCheck4->click();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "Single-Station layer options are turned off");
        EXPECT_EQ(prompts.asked()[0].text, "The Main-Layer and/or Boundary-Layer options must be checked.");
        EXPECT_FALSE(w.SSCheck4->isChecked());
        EXPECT_EQ(FcstForm.ThermalToo, 0);
    });
}

TEST_F(ForecastWindowTest, SaveProposesTheForecastNameAndAnEmptyDescriptionSavesNothing) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    const std::string file = Paths.DriveForecast + "picked/OUN_Forecast.RAW";
    fs::create_directories(Paths.DriveForecast + "picked");
    const std::string folder = Paths.DriveForecast;
    Forecasting_(main, [&](ForecastWindow& w) {
        w.SSCommand[1]->click();
        prompts.answerFiles({file}).answerText(std::optional<std::string>{});
        w.SSCommand[8]->click();
        ASSERT_EQ(prompts.saves.size(), 1u);
        EXPECT_EQ(prompts.saves[0].fileName, "OUN_2011052212_Forecast.RAW");
        EXPECT_EQ(prompts.saves[0].initialFolder, folder);
        EXPECT_FALSE(fs::exists(file));
        // The folder chosen is the one proposed next.
        EXPECT_EQ(Paths.DriveForecast, fs::path(file).parent_path().string() + "/");
        EXPECT_EQ(Words.OtherMSG, "Activate");
        const std::string description(60, 'd');
        prompts.answerFiles({file}).answerText(description);
        w.SSCommand[8]->click();
        ASSERT_TRUE(fs::exists(file));
        const std::vector<std::string> lines = Lines(file);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(std::string(54, 'd')), std::string::npos);
        EXPECT_EQ(lines[0].find(std::string(55, 'd')), std::string::npos);
        // The description is asked through the program's input prompt, in its forecast layout.
        InputRequest asked;
        InputWindow() = [&](const InputRequest& r) {
            asked = r;
            return std::optional<std::string>("typed description");
        };
        const std::string second = fs::path(file).parent_path().string() + "/second.RAW";
        prompts.answerFiles({second});
        w.SSCommand[8]->click();
        InputWindow() = nullptr;
        EXPECT_EQ(asked.caption, "Edit optional sounding description");
        EXPECT_EQ(asked.OtherMSG, "Forecasted");
        ASSERT_TRUE(fs::exists(second));
        EXPECT_NE(Lines(second).at(0).find("typed description"), std::string::npos);
        EXPECT_EQ(Words.OtherMSG, "Activate");
    });
}

TEST_F(ForecastWindowTest, TheTimeSeriesHoldsARecordForEveryHourShown) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    const std::string chosen = dir.path() + "/series/";
    fs::create_directories(chosen);
    const std::string path = chosen + "OUN_2011052212_Forecast.RAW";
    { std::ofstream(path) << "old"; }
    Forecasting_(main, [&](ForecastWindow& w) {
        // Modify picks a folder; an existing file and No keep the dialog open; Esc leaves the
        // switch off but keeps the folder.
        WhenShown("ForecastAutoSave", [&](platform::Form& f) {
            auto& d = dynamic_cast<ForecastAutoSave&>(f);
            EXPECT_EQ(d.Text1->text().toStdString(), "OUN_2011052212_Forecast.RAW");
            // A folder typed in the box and a cancelled browser: the typed folder, joined to
            // the file name by its separator.
            const std::string typed = dir.path() + "/typed";
            d.Text8->setText(QString::fromStdString(typed));
            prompts.answerFolder(std::nullopt);
            d.SSCommand2->click();
            EXPECT_EQ(Paths.DriveForecast, typed + "/");
            EXPECT_EQ(d.Text8->text().toStdString(), typed + "/");
            prompts.answerFolder(chosen);
            d.SSCommand2->click();
            EXPECT_EQ(d.Text8->text().toStdString(), chosen);
            prompts.answer(platform::answer::No);
            d.SSCommand1->click();
            QApplication::processEvents();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(prompts.asked().back().title, "File already exists");
            int esc = 27;
            d.Form_KeyUp(esc, 0);
        });
        w.SSCommand[7]->click();
        EXPECT_EQ(FcstForm.AutoSaveOn, 0);
        EXPECT_FALSE(FcstForm.test);
        EXPECT_EQ(Paths.DriveForecast, chosen);
        EXPECT_EQ(w.SSCommand[7]->text().toStdString(), "Auto-save OFF");

        // Yes replaces the file: on at hour 0, then two hours back and Restore.
        WhenShown("ForecastAutoSave", [&](platform::Form& f) {
            prompts.answer(platform::answer::Yes);
            dynamic_cast<ForecastAutoSave&>(f).SSCommand1->click();
        });
        w.SSCommand[7]->click();
        EXPECT_EQ(FcstForm.AutoSaveOn, -1);
        EXPECT_EQ(w.SSCommand[7]->text().toStdString(), "Auto-save ON");
        EXPECT_EQ(w.SSCommand[7]->toolTip().toStdString(), "Click to turn OFF");
        w.SSCommand[4]->click();
        w.SSCommand[4]->click();
        w.SSCommand[5]->click();
        // Off again, with a beep; the next step writes nothing.
        w.SSCommand[7]->click();
        EXPECT_EQ(Beeps(), 1);
        EXPECT_EQ(w.SSCommand[7]->text().toStdString(), "Auto-save OFF");
        w.SSCommand[2]->click();
    });
    const std::vector<std::string> lines = Lines(path);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "This is a VELT Forecast Time-Series CSV File.");
    EXPECT_EQ(lines[1].rfind(path, 0), 0u);
    std::vector<std::string> heads;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("VELT/CSV,", 0) == 0) {
            heads.push_back(lines[i]);
            ASSERT_LT(i + 5, lines.size());
            EXPECT_EQ(lines[i + 1], "LAT, 45.00, N");  // the listing's station
            EXPECT_EQ(lines[i + 3], "ELEV, 345, M");
            EXPECT_EQ(lines[i + 4], "VELT/DATA");
        }
    EXPECT_EQ(heads, (std::vector<std::string>{"VELT/CSV,0 hrs", "VELT/CSV,-1 hrs", "VELT/CSV,-2 hrs", "VELT/CSV,0 hrs"}));
}

// A forecast kept by the main window is the sounding a new window starts from, at hour 0: one
// more hour adds one hour of advection to it, not seven.
TEST_F(ForecastWindowTest, AWindowOpenedOnAKeptForecastStartsAtHourZero) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    const float loaded500 = TempAt(500);
    Forecasting_(main, [](ForecastWindow& w) { w.SSCommand[1]->click(); });
    const float kept500 = TempAt(500);
    const double sixHours = kept500 - loaded500;
    ASSERT_GT(std::abs(sixHours), 0.3) << "the Norman winds advect at 500 mb";
    Forecasting_(main, [&](ForecastWindow& w) {
        EXPECT_EQ(w.Label1->text().toStdString(), "0");
        EXPECT_EQ(TempAt(500), kept500);
        w.SSCommand[2]->click();
        EXPECT_EQ(w.Label1->text().toStdString(), "+1");
        EXPECT_NEAR(TempAt(500) - kept500, sixHours / 6, std::abs(sixHours) / 20);
    });
    // The main window's Restore brings back the sounding the last window started from.
    platform::FindMenuItem(main, "mnuRestore")->trigger();
    EXPECT_EQ(FcstClock.ForecastHour, 0);
    EXPECT_EQ(TempAt(500), kept500);
    EXPECT_EQ(Forecasting.ForecastShown, 0);
}

// The batch timer closes the window by its name while it runs modally, as it finds
// "forecasthodo" in SurfaceName$.
TEST_F(ForecastWindowTest, TheWindowClosedFromOutsideEndsTheForecastCommand) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    std::string seen;
    WhenShown(kForecastForm, [&](platform::Form& f) {
        dynamic_cast<ForecastWindow&>(f).SSCommand[2]->click();
        seen = Display.SurfaceName_s;
        platform::Forms::Unload(kForecastForm);
    });
    platform::FindMenuItem(main, "mnuFrcstSounding")->trigger();
    EXPECT_EQ(seen, "forecasthodo");
    EXPECT_FALSE(platform::Forms::IsLoaded(kForecastForm));
    EXPECT_EQ(Display.SurfaceName_s, "sounding");
    EXPECT_EQ(FcstClock.InteractiveCalc, 0);
    // The forecast of the hour shown is kept.
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    EXPECT_EQ(Forecasting.ForecastShown, -1);
}

TEST_F(ForecastWindowTest, TheToolbarHelpAndVideoButtons) {
    SoundingWindow* main = OpenNorman();
    ASSERT_FALSE(HasFailure());
    // The toolbar's window and hooks go with the test: a later redraw would load the window and
    // leave it.
    struct Kept {
        decltype(ToolbarWindow) window = ToolbarWindow;
        decltype(AnalyzeToolbar) toolbar = AnalyzeToolbar;
        ~Kept() {
            if (platform::Forms::IsLoaded(kToolbarForm)) platform::Forms::Unload(kToolbarForm);
            ToolbarWindow = window;
            AnalyzeToolbar = toolbar;
        }
    } kept;
    InstallToolSkewT();
    Pgm.MultiLift = -1;
    FcstSettings.VideoAddress = "https://videos.example.org/forecast.mp4";
    Forecasting_(main, [&](ForecastWindow& w) {
        EXPECT_EQ(FcstClock.InteractiveCalc, -1);
        EXPECT_FALSE(w.SSCommand[10]->isEnabled());
        bool shown = false;
        WhenShown(kToolbarForm, [&](platform::Form& t) {
            shown = true;
            // The toolbar runs without the interactive recompute and the multiple-parcel lift.
            EXPECT_EQ(FcstClock.InteractiveCalc, 0);
            EXPECT_EQ(Pgm.MultiLift, 0);
            Display.BosX = 1;
            t.Unload();
        });
        w.SSCommand[6]->click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(FcstClock.InteractiveCalc, -1);
        EXPECT_EQ(Pgm.MultiLift, -1);
        EXPECT_TRUE(w.SSCommand[10]->isEnabled());
        w.SSCommand[10]->click();
        EXPECT_EQ(Display.BosX, 0);
        EXPECT_FALSE(w.SSCommand[10]->isEnabled());

        services.requests.clear();
        w.SSCommand[12]->click();
        EXPECT_EQ(services.requests, (std::vector<std::string>{"OpenWebAddress https://videos.example.org/forecast.mp4"}));
    });
    FcstSettings = {};
}

// ---- The multi-station forecast on the real GTS bulletins -----------------------------------------

struct StationChooser : SoundingSelector {
    std::string wanted;
    long chosen = 0;
    SelectorAnswer ChooseSounding(const std::string&) override {
        for (long i = 1; i <= Index.NumVelts && chosen == 0; ++i)
            if (Index.SoundingList(i).find(wanted) != std::string::npos) chosen = i;
        return {chosen, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

struct Nearby {
    long number;
    std::string line;
    long km, bearing;
};
std::vector<Nearby> InRange(const std::string& path) {
    vb::ItemReader in{test::ReadAll(path)};
    std::vector<Nearby> v;
    while (!in.atEndOfItems()) {
        Nearby n;
        n.number = in.readLong();
        n.line = in.readString();
        n.km = in.readLong();
        n.bearing = in.readLong();
        v.push_back(n);
    }
    return v;
}

int Angle(int bearing, int dir) {
    const int d = ((bearing - dir) % 360 + 360) % 360;
    return d > 180 ? 360 - d : d;
}

// Fort Worth of the GTS bulletins, opened through File > Open.
SoundingWindow& OpenFortWorth(platform::ScriptedPrompts& prompts, const std::string& gts) {
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    StationChooser chooser;
    chooser.wanted = "72249";
    ScopedSelector scope(chooser);
    prompts.answerFiles({gts});
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    EXPECT_GT(chooser.chosen, 0);
    return main;
}

TEST_F(ForecastWindowTest, AMultiStationSearchWithoutUpwindSoundingsLeavesTheForecastClosed) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    SoundingWindow& main = OpenFortWorth(prompts, gts);
    ASSERT_GT(Snd.PresLvl, 10) << Words.StoredError;
    Sys.ForecastRangeKm = 20;  // no other station that near
    Forecasting_(&main, [&](ForecastWindow& w) {
        w.SSOption2->click();
        EXPECT_EQ(w.Label14->text().toStdString(), "Nearby soundings: 0");
        EXPECT_EQ(w.Label19->text().toStdString(), "Upwind soundings: 0");
        EXPECT_EQ(Beeps(), 1);
        for (int n : {1, 2, 9}) EXPECT_FALSE(w.SSCommand[n]->isEnabled()) << n;
    });
}

TEST_F(ForecastWindowTest, MultiStationSearchAndForecastOnTheGtsBulletinsAroundFortWorth) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    SoundingWindow& main = OpenFortWorth(prompts, gts);
    ASSERT_GT(Snd.PresLvl, 10) << Words.StoredError;
    ASSERT_EQ(Index.MultiStationFile, -1);
    Sys.ForecastRangeKm = 1000;
    const std::string folder = Paths.DriveUser + "ForecastHodoFilesVELT/";
    Forecasting_(&main, [&](ForecastWindow& w) {
        ASSERT_TRUE(w.SSOption2->isEnabled());
        w.SSOption2->click();
        EXPECT_EQ(Sys.ForecastMode_s, "Multi");
        EXPECT_EQ(FcstForm.SearchPending, 0);

        // The nearby soundings: one record per station with data, none for Fort Worth itself,
        // for Tampa beyond the range or for the stations whose every report is NIL.
        const std::vector<Nearby> nearby = InRange(folder + "InRangE.txt");
        std::vector<std::string> stations;
        for (const Nearby& n : nearby) stations.push_back(n.line.substr(0, 5));
        std::vector<std::string> sorted = stations;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"72233", "72250", "72251", "72261", "72265", "72340", "72363",
                                                    "72365", "72440"}));
        struct Place {
            const char* station;
            long km, bearing;
        };
        for (const Place& p : {Place{"72363", 485, 305}, Place{"72265", 468, 259}, Place{"72440", 605, 35}})
            for (const Nearby& n : nearby)
                if (n.line.substr(0, 5) == p.station) {
                    EXPECT_NEAR(n.km, p.km, 1) << p.station;
                    EXPECT_NEAR(n.bearing, p.bearing, 1) << p.station;
                }
        EXPECT_EQ(w.Label14->text().toStdString(), "Nearby soundings: 9");

        // The upwind soundings: Amarillo lies in the sector of the northwesterly layers, and
        // every upwind sounding of a layer lies inside that layer's sector.
        ASSERT_GT(Upwind.NumUpwind, 0);
        EXPECT_EQ(w.Label19->text().toStdString(), "Upwind soundings: " + std::to_string(Upwind.NumUpwind));
        bool amarillo = false;
        for (long k = 1; k <= Upwind.NumUpwind; ++k) amarillo |= Upwind.UpwindStn(k).substr(0, 5) == "72363";
        EXPECT_TRUE(amarillo);
        for (long L = 1; L <= Upwind.NumLayers; ++L)
            for (const std::string& id : Upwind.LayerUpwind[static_cast<std::size_t>(L)])
                for (long t = 2; t <= Upwind.NearbyCount + 1; ++t)
                    if (Upwind.NearbyStn(t) == id) {
                        const long r = Upwind.NearbyRng(t);
                        const int w10 = r < 250 ? 4 : r < 500 ? 3 : r < 750 ? 2 : 1;
                        EXPECT_LE(Angle(Upwind.NearbyBrg(t), Upwind.LayerWind(L, 1)), 25 * w10) << id << " layer " << L;
                    }

        // The printable table: sorted by identifier, nautical miles of 1.853 km, the marks.
        vb::ItemReader table{test::ReadAll(folder + "InRangX.txt")};
        EXPECT_EQ(table.readString().substr(0, 6), "Upwind");
        table.readString();
        std::vector<std::string> rows;
        while (!table.atEndOfItems()) rows.push_back(table.readString());
        ASSERT_EQ(rows.size(), 9u);
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].substr(7, 13), rows[i].substr(7, 13));
        for (const std::string& row : rows) {
            if (row.substr(7, 5) == "72363") {
                EXPECT_EQ(row.substr(0, 6), "   *  ");
                EXPECT_EQ(row.substr(row.size() - 6), "   262");
            }
            if (row.substr(7, 5) == "72265") {
                EXPECT_EQ(row.substr(row.size() - 6), "   253");
            }
        }

        // The forecast: forward steps are open; +6 hours advects; -6 hours from hour 3 is hour 0.
        EXPECT_TRUE(w.SSCommand[1]->isEnabled());
        EXPECT_TRUE(w.SSCommand[2]->isEnabled());
        const std::vector<Level> loaded = Levels();
        // The grids: the main sounding from its surface up, each upwind one with its range.
        EXPECT_EQ(Upwind.UpName(0), Upwind.MainListLine.substr(0, 13));
        EXPECT_EQ(Upwind.UpRange(0), 0);
        EXPECT_FLOAT_EQ(Upwind.UpPRS(0, 0), Snd.PRS(1));
        EXPECT_FLOAT_EQ(Upwind.UpTMP(0, 0), Snd.TMP(1));
        EXPECT_LT(Upwind.UpPRS(0, 10), Upwind.UpPRS(0, 1));
        for (long k = 1; k <= Upwind.NumUpwind; ++k)
            if (Upwind.UpName(k).substr(0, 5) == "72363") {
                EXPECT_NEAR(Upwind.UpRange(k), 485, 1);
            }
        w.SSCommand[1]->click();
        EXPECT_EQ(FcstClock.ForecastHour, 6);
        const std::vector<Level> advected = Levels();
        EXPECT_NE(advected, loaded);
        EXPECT_GT(Snd.PresLvl, 5);
        w.SSCommand[5]->click();
        EXPECT_EQ(Levels(), loaded);
        // With the single-station rules as well, the sounding the step leaves is still the
        // multi-station forecast (the single-station one is only drawn).
        ASSERT_TRUE(w.SSCheck1->isChecked() || w.SSCheck2->isChecked());
        w.SSCheck4->click();
        EXPECT_EQ(FcstForm.ThermalToo, -1);
        w.SSCommand[1]->click();
        EXPECT_EQ(Levels(), advected);
        EXPECT_EQ(MainWin.SoundingAltered, -1);
        w.SSCheck4->click();
        w.SSCommand[5]->click();
        for (int k = 0; k < 3; ++k) w.SSCommand[2]->click();
        EXPECT_EQ(FcstClock.ForecastHour, 3);
        w.SSCommand[3]->click();
        EXPECT_EQ(FcstClock.ForecastHour, 0);
        EXPECT_FALSE(w.SSCommand[3]->isEnabled());
        EXPECT_FALSE(w.SSCommand[4]->isEnabled());
        EXPECT_EQ(Levels(), loaded);
    });
    // The quick file of the main sounding is gone.
    EXPECT_FALSE(fs::exists(Paths.DriveUser + "ForecastMode"));
}

TEST_F(ForecastWindowTest, TheNearbySoundingsMapOfFortWorthAndAManualUpwindChoice) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    SoundingWindow& main = OpenFortWorth(prompts, gts);
    ASSERT_GT(Snd.PresLvl, 10) << Words.StoredError;
    Sys.ForecastRangeKm = 1000;
    RegisterNotePad();
    Forecasting_(&main, [&](ForecastWindow& w) {
        w.SSOption2->click();
        ASSERT_GT(Upwind.NumUpwind, 0);
        ASSERT_GE(Upwind.NumLayers, 6);
        const auto automatic = Upwind.LayerUpwind;
        const long automaticCount = Upwind.NumUpwind;
        long amarillo = 0, midland = 0;
        for (long k = 2; k <= Upwind.NearbyCount + 1; ++k) {
            if (Upwind.NearbyStn(k).substr(0, 5) == "72363") amarillo = k;
            if (Upwind.NearbyStn(k).substr(0, 5) == "72265") midland = k;
        }
        ASSERT_GT(amarillo, 0);
        ASSERT_GT(midland, 0);
        w.SSCommand[1]->click();
        ASSERT_EQ(FcstClock.ForecastHour, 6);

        // First visit: the map as reviewed, the listing, and Amarillo for layers 1-3, Midland for 5-6.
        bool shown = false, listed = false;
        WhenShown(kForecastMapForm, [&](platform::Form& f) {
            shown = true;
            auto& m = dynamic_cast<ForecastMap&>(f);
            EXPECT_EQ(Display.SurfaceName_s, "forecastmap");
            EXPECT_EQ(m.windowTitle().toStdString(), " Soundings within 1000 km of " + NearbyMap.MainLabel);
            EXPECT_EQ(NearbyMap.MainLabel, Upwind.NearbyStn(1).substr(8, 5));
            EXPECT_FALSE(m.mnuRestore->isVisible());
            // A lost circle, label or barb is more than the budget.
            EXPECT_TRUE(test::MatchesControlImage(m.MapPicture().image(), "forecast-map-fort-worth", 30));
            WhenShown("NotePad", [&](platform::Form& pad) {
                listed = true;
                EXPECT_EQ(pad.windowTitle().toStdString(), " Nearby Soundings (with Automated {*} upwind selections)");
                auto* text = pad.findChild<QPlainTextEdit*>("Text2");
                ASSERT_NE(text, nullptr);
                EXPECT_TRUE(text->isReadOnly());
                EXPECT_TRUE(text->toPlainText().contains("   *   72363"));
                pad.close();
            });
            int space = ' ';
            m.Form_KeyPress(space);
            const auto drag = [&](long low, long high, long k) {
                const double t = NearbyMap.TwipsPerKm / 4;
                m.Form_MouseDown(1, 0, kMapBarbX, NearbyMap.LayerBarbY(low) + t);
                m.Form_MouseMove(1, 0, kMapBarbX - 600, NearbyMap.LayerBarbY(low) + t);
                m.Form_MouseMove(1, 0, kMapBarbX - 600, NearbyMap.LayerBarbY(high) - t);
                m.Form_MouseMove(1, 0, NearbyMap.X(k), NearbyMap.Y(k));
                m.Form_MouseUp(1, 0, NearbyMap.X(k), NearbyMap.Y(k));
            };
            drag(1, 3, amarillo);
            drag(5, 6, midland);
            int esc = 27;
            m.Form_KeyUp(esc, 0);
        });
        w.SSCommand[9]->click();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(listed);
        EXPECT_EQ(Display.SurfaceName_s, "forecasthodo");
        EXPECT_EQ(FcstForm.ManualUpwind, -1);
        EXPECT_EQ(FcstClock.ForecastHour, 0);
        ASSERT_GE(Upwind.NumUpwind, 2);
        EXPECT_EQ(Upwind.UpwindStn(1), Upwind.NearbyStn(amarillo));
        for (long L : {1, 2, 3}) EXPECT_EQ(Upwind.LayerUpwind[L], std::vector<std::string>{Upwind.NearbyStn(amarillo)});
        for (long L : {5, 6}) EXPECT_EQ(Upwind.LayerUpwind[L], std::vector<std::string>{Upwind.NearbyStn(midland)});
        EXPECT_EQ(Upwind.LayerUpwind[4], automatic[4]);
        EXPECT_EQ(w.Label19->text().toStdString(), "Upwind soundings: " + std::to_string(Upwind.NumUpwind));
        // The grids hold the picked soundings.
        EXPECT_EQ(Upwind.UpName(1).substr(0, 5), "72363");
        EXPECT_NEAR(Upwind.UpRange(1), 485, 1);

        // Second visit: Restore is offered; it brings back the search's choice.
        shown = false;
        WhenShown(kForecastMapForm, [&](platform::Form& f) {
            shown = true;
            auto& m = dynamic_cast<ForecastMap&>(f);
            EXPECT_TRUE(m.mnuRestore->isVisible());
            m.mnuRestore->trigger();
            m.close();
        });
        w.SSCommand[9]->click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(FcstForm.ManualUpwind, 0);
        EXPECT_EQ(Upwind.LayerUpwind, automatic);
        EXPECT_EQ(Upwind.NumUpwind, automaticCount);
        EXPECT_EQ(Draw.DrawSurface, Draw.MainWindowSurface);
    });
}

}  // namespace
}  // namespace velt
