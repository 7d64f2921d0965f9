// The analyses' option windows on the real main window (offscreen): what each box and button
// leaves in the settings, in the settings files and in the opener's change report.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "analysis/BatteryNeighbours.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "tools/options/ui/AnalysisOptionWindows.h"
#include "tools/options/ui/FogsWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class AnalysisOptionWindowsTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveP + "help", Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        RegisterAnalysisOptionWindows();
    }
    void TearDown() override {
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Load = {};
        MainWin = {};
        FileCmd = {};
        FogLayers = {};
        CommandWindows.Dialogs.clear();
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        Pgm.DefaultDiagram_s = "Main";
    }
    // The main window with the OUN sounding analysed.
    SoundingWindow& OpenSounding(const std::string& sample) {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({sample});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        return w;
    }
    // Runs the main window's menu item; `inside` runs once the modal window `form` shows.
    template <class T>
    void WhileShown(SoundingWindow& w, const char* item, const char* form, const std::function<void(T&)>& inside) {
        bool seen = false;
        std::function<void()> look = [&] {
            auto* f = dynamic_cast<T*>(platform::Forms::Find(form));
            if (!f || !f->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*f);
        };
        QTimer::singleShot(10, look);
        QAction* a = platform::FindMenuItem(&w, item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(platform::Forms::IsLoaded(form));
    }
    static void Type(QLineEdit* box, const std::string& text) {
        box->setText(platform::ToQString(text));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    long Analyses() const { return std::count(RunTrace.Calls.begin(), RunTrace.Calls.end(), "Fogs"); }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(AnalysisOptionWindowsTest, FogLayerBoxesClampWithABeepAndTheCloseBoxKeepsTheEditsOutOfTheFile) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    SaveFogs();
    const std::string file = settings::ConfigFile(".FOG");
    const std::string stored = test::ReadAll(file);
    RunTrace = {};
    RunTrace.On = true;
    WhileShown<Fogs>(w, "mnuFogLayer", "Fogs", [&](Fogs& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), " Fog Layer:  Detection & Display Options");
        EXPECT_EQ(f.pos(), QPoint(kFogsLeft / 15, kFogsTop / 15));
        EXPECT_EQ(f.Text25->text(), "95");
        EXPECT_EQ(f.Text1->text(), "1000");
        EXPECT_EQ(f.Text2->text(), "10");
        struct Case {
            QLineEdit* box;
            const char* typed;
            const char* shown;
            const int16_t* global;
            bool beep, message;
        };
        const Case cases[] = {
            {f.Text25, "79", "80", &FogLayers.FogRHThreshold, true, true},
            {f.Text25, "120", "120", &FogLayers.FogRHThreshold, false, false},
            {f.Text25, "fog", "80", &FogLayers.FogRHThreshold, true, true},
            {f.Text2, "51", "50", &FogLayers.FogMaxBase, true, false},
            {f.Text2, "-5", "0", &FogLayers.FogMaxBase, true, false},
            {f.Text2, "0", "0", &FogLayers.FogMaxBase, false, false},
            {f.Text1, "5", "10", &FogLayers.FogMaxHeight, true, false},
            {f.Text1, "12.5m", "12", &FogLayers.FogMaxHeight, false, false},
            // Beyond the 16-bit range: the nearest end of it, then the limits.
            {f.Text1, "99999", "32767", &FogLayers.FogMaxHeight, false, false},
            {f.Text2, "-99999", "0", &FogLayers.FogMaxBase, true, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box->objectName().toStdString()) + " " + c.typed);
            services.requests.clear();
            prompts.clear();
            if (c.message) prompts.answer(platform::answer::OK);
            Type(c.box, c.typed);
            EXPECT_EQ(c.box->text().toStdString(), c.shown);
            EXPECT_EQ(*c.global, std::stoi(c.shown));
            EXPECT_EQ(services.requests, c.beep ? std::vector<std::string>{"Beep"} : std::vector<std::string>{});
            if (c.message) {
                ASSERT_EQ(prompts.asked().size(), 1u);
                EXPECT_EQ(prompts.asked()[0].text, "Minimum value is 80%.");
                EXPECT_EQ(prompts.asked()[0].title, "Value is too small");
            } else {
                EXPECT_TRUE(prompts.asked().empty());
            }
        }
        // A cancelled colour dialog, started from the current colour, changes nothing.
        FogLayers.FogLineColor(2) = platform::RGB(1, 2, 3);
        prompts.answerColor(std::nullopt);
        f.SSCommand1[1]->click();
        EXPECT_EQ(FogLayers.FogLineColor(2), platform::RGB(1, 2, 3));
        prompts.answerColor(platform::RGB(9, 8, 7));
        f.SSCommand2[2]->click();
        EXPECT_EQ(FogLayers.FogFillColor(3), platform::RGB(9, 8, 7));
        EXPECT_EQ(f.SSPanel2[2]->styleSheet().toStdString(), "background-color: #090807;");
        // Reset Fog Colors: the defaults in memory, the file untouched.
        f.SSCommand3->click();
        f.close();
    });
    const FogLayerSettings defaults;
    EXPECT_EQ(FogLayers.FogLineColor, defaults.FogLineColor);
    EXPECT_EQ(FogLayers.FogFillColor, defaults.FogFillColor);
    EXPECT_EQ(FogLayers.FogMaxBase, 0);
    EXPECT_EQ(test::ReadAll(file), stored);
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);
    EXPECT_EQ(Analyses(), 0);
    RunTrace = {};
}

TEST_F(AnalysisOptionWindowsTest, FogLayerSaveWithoutAnEditWritesTheFileAndTheMainWindowAnalysesAgain) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = OpenSounding(sample);
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
    const std::string file = settings::ConfigFile(".FOG");
    fs::remove(file);
    RunTrace = {};
    RunTrace.On = true;
    WhileShown<Fogs>(w, "mnuFogLayer", "Fogs", [&](Fogs& f) {
        EXPECT_TRUE(f.SSCommand4->isEnabled());
        f.SSCommand4->click();
    });
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GE(Analyses(), 1);
    // The opener took the change report back.
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);
    RunTrace = {};
}

}  // namespace
}  // namespace velt
