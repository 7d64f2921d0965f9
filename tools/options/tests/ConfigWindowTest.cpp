// The Program Options window at its Parcel Lifting & CAPE tab: the rules between the CAPE base
// level, the temperature base and the lifted parcel, and what OK, Cancel and the close box
// leave in the settings, on the real window (offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>

#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/FileCommands.h"
#include "platform/Forms.h"
#include "tools/options/ParcelTab.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt {
namespace {

class ConfigWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pgm = {};
        FileCmd = {};
        Words = {};
        Paths = {};
        Paths.DriveConfigs = Paths.DriveUser = dir.path() + "/";
        RegisterOptionWindows();
    }
    void TearDown() override {
        platform::Forms::Unload("Config");
        CommandWindows = {};
        Pgm = {};
        FileCmd = {};
    }
    // Opens the window modally through the main window's entry and runs `inside` once it shows.
    void WhileShown(const std::function<void(Config&)>& inside) {
        bool seen = false;
        std::function<void()> look = [&] {
            auto* c = dynamic_cast<Config*>(platform::Forms::Find("Config"));
            if (!c || !c->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*c);
        };
        QTimer::singleShot(10, look);
        CommandWindows.Config();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(platform::Forms::IsLoaded("Config"));
    }
    test::TempDir dir;
};

TEST_F(ConfigWindowTest, TheRulesBetweenBaseLevelTemperatureBaseAndParcel) {
    struct Case {
        const char* what;
        int16_t lpl;
        std::string base;
        int16_t tempBase;
        std::function<void()> choose;
        std::string wantBase;
        int16_t wantLpl, wantMultiLift, wantDepth;
        bool cclEnabled;
    };
    const Case cases[] = {
        {"the CCL chosen with the most unstable parcel: surface parcel, no Multi-Lift, total depth", 2, "LFC", 1,
         [] { ChooseCapeBase(true); }, "CCL", 1, 0, 1, true},
        {"a stored CCL base takes the surface parcel", 0, "CCL", 1, [] {}, "CCL", 1, 0, 1, true},
        {"the virtual correction with the CCL: the LFC, and the CCL locked", 1, "CCL", 1, [] { ChooseTempBase(2); },
         "LFC", 1, -1, 3, false},
        {"the dry bulb again frees the CCL", 1, "LFC", 2, [] { ChooseTempBase(1); }, "LFC", 1, -1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pgm = {};
        Pgm.LPLmode = c.lpl;
        Pgm.CAPEBaseLevel_s = c.base;
        Pgm.CAPETempBase = c.tempBase;
        Pgm.MultiLift = -1;
        Pgm.CAPEDepthDisplay = 3;
        c.choose();
        const ParcelTabView v = FillParcelTab();
        EXPECT_EQ(Pgm.CAPEBaseLevel_s, c.wantBase);
        EXPECT_EQ(Pgm.LPLmode, c.wantLpl);
        EXPECT_EQ(Pgm.MultiLift, c.wantMultiLift);
        EXPECT_EQ(Pgm.CAPEDepthDisplay, c.wantDepth);
        EXPECT_EQ(v.cclEnabled, c.cclEnabled);
        EXPECT_EQ(v.lfc, c.wantBase == "LFC");
    }
}

TEST_F(ConfigWindowTest, OpenedAtTheParcelTabOkKeepsAndSavesTheChoiceAndAsksForANewAnalysis) {
    Pgm.CAPETempBase = 2;
    FileCmd.ConfigTab = kParcelTab;
    Words.MSG = "Sounding";
    WhileShown([](Config& c) {
        EXPECT_EQ(c.windowTitle().toStdString(), "VELT Program Configuration Options");
        EXPECT_EQ(c.SSTab1->currentIndex(), kParcelTab);
        EXPECT_TRUE(c.Capeopt2->isChecked());
        EXPECT_FALSE(c.CAPEbase2->isEnabled());
        c.Capeopt1->click();
        EXPECT_TRUE(c.CAPEbase2->isEnabled());
        c.Command1->click();
    });
    EXPECT_FLOAT_EQ(Pgm.CAPETempBase, 1);
    EXPECT_EQ(FileCmd.ReplotNeeded, -1);
    EXPECT_EQ(FileCmd.ConfigTab, kParcelTab);
    EXPECT_TRUE(Words.MSG.empty());
    // The choice is in the program preferences file.
    Pgm = {};
    Pgm.CAPETempBase = 2;
    GetProgram(0);
    EXPECT_FLOAT_EQ(Pgm.CAPETempBase, 1);
}

TEST_F(ConfigWindowTest, CancelAndTheCloseBoxPutTheTabsSettingsBack) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        Pgm = {};
        Pgm.CAPEBaseLevel_s = "CCL";
        Pgm.CAPETempBase = 1;
        FileCmd = {};
        // Opened at a tab this version does not fill: the parcel tab is shown.
        FileCmd.ConfigTab = 0;
        WhileShown([closeBox](Config& c) {
            EXPECT_EQ(c.SSTab1->currentIndex(), kParcelTab);
            EXPECT_TRUE(c.CAPEbase2->isChecked());
            c.Capeopt2->click();
            EXPECT_EQ(Pgm.CAPEBaseLevel_s, "LFC");
            if (closeBox) {
                c.close();
            } else {
                c.Command2->click();
            }
        });
        EXPECT_FLOAT_EQ(Pgm.CAPETempBase, 1);
        EXPECT_EQ(Pgm.CAPEBaseLevel_s, "CCL");
        EXPECT_EQ(FileCmd.ReplotNeeded, 0);
    }
}

}  // namespace
}  // namespace velt
