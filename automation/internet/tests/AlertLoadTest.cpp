// An interactive load through the main window's Open command raises the alert window when the
// loaded sounding meets the rules; the session skip keeps later loads quiet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "analysis/AlertCheck.h"
#include "analysis/LookupTables.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "automation/internet/AlertWindowSettings.h"
#include "automation/internet/ui/AlertWindows.h"
#include "automation/internet/ui/WeatherAlert.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Fills with blanks up to n characters and never cuts: a text already longer than n comes back
// unchanged.
std::string Pad(std::string s, std::size_t n) {
    s.resize(std::max(s.size(), n), ' ');
    return s;
}

// Runs the real main window on temporary folders with scripted answers. The program state is
// global and outlives a test, so whatever a test or SetUp changes there has to be put back in
// TearDown.
class AlertLoad : public ::testing::Test {
protected:
    void SetUp() override {
        Paths.DriveAllUsers = dir.file("tables") + "/";
        Paths.ServerPC = -1;
        fs::create_directories(dir.file("tables"));
        MakeWETFile();
        MakeSATFile();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.file("user") + "/";
        Paths.DriveD = dir.file("data") + "/";
        fs::create_directories(dir.file("user"));
        fs::create_directories(dir.file("data"));
        Pgm.ScreenColor = 15;
        Start.PrinterName = "Printer";
        platform::Forms::Register<SoundingWindow>("Sounding");
        RegisterAlertWindows();
        // The hook through which a load reaches the alert window; TearDown takes it away again.
        Alerts.ShowAlertWindow = ShowAlertWindow;
        AlertWin = {};
    }
    void TearDown() override {
        // The window is unloaded while the state it works on still stands; the resets follow
        // below.
        if (platform::Forms::IsLoaded("Sounding")) {
            Words.OtherMSG.clear();
            Words.MSG = "Fusion";  // hand over: no save question, no shutdown files
            platform::Forms::Unload("Sounding");
        }
        // Events left over from the unload run before the globals they might read are cleared.
        QApplication::processEvents();
        Alerts.ShowAlertWindow = nullptr;
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        MainWin = {};
        Log = {};
        Pgm.AlertCount = 0;
        Pgm.AlertRules.redim(0);
        AlertResults = {};
        Paths = {};
    }
    // A small RAW sounding whose winds reach 20 kt.
    std::string SmallRaw(const std::string& name, const std::string& info) {
        // The using line makes the inherited helper callable from this fixture, which does not
        // derive from PipelineTest.
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        // The last wind entry, {1000, 200, 20}, carries the 20 kt that the rules of both tests are
        // measured against.
        Builder::SetSounding({{1000, 20, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}},
                             {{0, 180, 10}, {1000, 200, 20}}, 300, "RAW");
        Snd.VELTINFO = info;
        const std::string path = dir.file("data") + "/" + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        // Once saved, the sounding is wiped from memory, so a test sees it again only if the Open
        // command really reads the file.
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        return path;
    }

    test::TempDir dir;
    // The scoped members refer to the objects declared just before them; members are destroyed in
    // reverse order, so each scope ends before its object does.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(AlertLoad, ALoadMeetingTheRulesShowsTheAlertWindowUntilTheSessionIsSkipped) {
    const std::string first = SmallRaw("FIRST.RAW", "Alert test sounding one");
    const std::string second = SmallRaw("SECOND.RAW", "Alert test sounding two");
    Pgm.AlertCount = 1;
    Pgm.AlertRules.redim(1);
    // A rule is a fixed-column line of 90 characters: the 31 characters of the name are padded to
    // 52, so the threshold starts at column 53; the layer field starts at column 68, and its seven
    // blanks put "Any" at column 75. The sounding's 20 kt meets ">= 15 kts".
    Pgm.AlertRules(1) = Pad(Pad(Pad("Max Wind   - Maximum wind speed", 52) + ">= 15 kts", 67) + "       Any", 90);
    Pgm.AlertsOn = -1;
    Pgm.AlertStations_s = "Any";
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();

    // While the alert window is up: its flashing line, then the session skip.
    std::string flashing;
    bool seen = false;
    int tries = 0;
    // Looks every 20 ms, at most 250 times, so for about 5 seconds; after that it gives up and
    // seen stays false.
    std::function<void()> look = [&] {
        auto* a = dynamic_cast<WeatherAlert*>(platform::Forms::Find("WeatherAlert"));
        if (!a || !a->isVisible()) {
            if (++tries < 250) QTimer::singleShot(20, look);
            return;
        }
        seen = true;
        flashing = a->Label1->text().toStdString();
        // The answer is queued before the click, because the click itself asks the question.
        prompts.answer(platform::answer::OK);  // "Alert reminder"
        a->Command2->click();
    };
    // Started before the load: trigger() returns only after the alert window has closed, so the
    // look has to run from the event loop inside it.
    QTimer::singleShot(20, look);
    prompts.answerFiles({first});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(flashing, "Alert test sounding one");
    EXPECT_EQ(MainWin.SkipAlertsSession, -1);
    EXPECT_FALSE(platform::Forms::IsLoaded("WeatherAlert"));

    // The next load meets the rule too, but raises nothing.
    seen = false;
    // The count is taken before the second load, so that one more question afterwards means no
    // reminder was asked.
    const auto asked = prompts.asked().size();
    prompts.answerFiles({second});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    QApplication::processEvents();
    // Shows that the second file was really loaded; without this, the missing alert would prove
    // nothing.
    EXPECT_EQ(Snd.VELTINFO, "Alert test sounding two");
    EXPECT_FALSE(platform::Forms::IsLoaded("WeatherAlert"));
    EXPECT_EQ(prompts.asked().size(), asked + 1);  // only the file question
}

// The export road reloads soundings through File > Open; none of them raises an alert, and
// the alerts are back once the export is over.
TEST_F(AlertLoad, TheExportRaisesNoAlertsWhileItReloads) {
    const std::string first = SmallRaw("FIRST.RAW", "Alert test sounding one");
    const std::string second = SmallRaw("SECOND.RAW", "Alert test sounding two");
    Pgm.AlertsOn = -1;
    Pgm.AlertStations_s = "Any";
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    // AlertCount is still 0 here, so this load raises no window, which nothing would close yet.
    // The rule is added only afterwards.
    prompts.answerFiles({first});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTINFO, "Alert test sounding one");

    Pgm.AlertCount = 1;
    Pgm.AlertRules.redim(1);
    Pgm.AlertRules(1) = Pad(Pad(Pad("Max Wind   - Maximum wind speed", 52) + ">= 15 kts", 67) + "       Any", 90);
    // Every alert window that comes up is counted and closed.
    int raised = 0;
    // A repeating timer, unlike the single look of the test above: it serves the export and the
    // last load alike. Closing each window also lets a wrongly raised alert show up as a count
    // instead of holding up the test.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* a = dynamic_cast<WeatherAlert*>(platform::Forms::Find("WeatherAlert"));
        if (a && a->isVisible()) {
            ++raised;
            a->Command1->click();
        }
    });
    watch.start();
    bool exported = false;
    // Takes the place of the export window and reloads through the Open command while the data
    // dump command is still running, which is when alerts must stay quiet.
    EncoderWindows.ExportAndDump = [&] {
        prompts.answerFiles({second});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        exported = true;
    };
    platform::FindMenuItem(&w, "mnuDataDump")->trigger();
    // The hook refers to locals of this test, so it must not outlive them.
    EncoderWindows.ExportAndDump = nullptr;
    // Without this, a hook that never ran would also leave raised at 0.
    ASSERT_TRUE(exported);
    EXPECT_EQ(Snd.VELTINFO, "Alert test sounding two");
    EXPECT_EQ(raised, 0);
    // A skip left at -1 after the export would silence the later loads too.
    EXPECT_EQ(MainWin.SkipAlertsSession, 0);

    // The next load of the same sounding raises its alert again.
    prompts.answerFiles({first});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    // The count going from 0 to 1 shows that the rule matches and the watch works, so the 0 above
    // came from the export.
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace velt
