// The main window's own key handler leaves the arrows to an open menu, however the key reaches
// it: the folder's next file is not loaded under a menu or a popup.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/tests/PipelineTestSupport.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/KeyMouse.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Calls the main window's key handler directly with the Right arrow and checks whether the loaded
// sounding changes. The fixture points the program's paths at a scratch folder and resets the
// shared global state before and after the test. The test writes two sounding files, loads the
// first through the menu's open action, then sends the key with the Edit menu open, with a popup
// open, and with neither. Only the last case may move to another file.
class SoundingKeysTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // Must come before the paths are set, because it empties all of them except DriveAllUsers.
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = data();
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(data());
        RegisterSoundingWindow();
    }
    void TearDown() override {
        // An assertion that fails mid-case leaves its menu open, so the popup is closed here
        // before the window goes.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Display = {};
        MainWin = {};
        // Carried across the clearing of Paths, so the tables folder stays known after the reset.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    std::string data() const { return dir.path() + "/data/"; }
    std::string SmallRaw(const std::string& name, float warmer) {
        // The using-declaration makes SetSounding callable from here without an instance of that
        // fixture.
        struct Builder : test::PipelineTest {
            using test::PipelineTest::SetSounding;
        };
        // Only the surface temperature differs between files: 20 for a warmer of 0, 21 for 1.
        Builder::SetSounding({{1000, 20 + warmer, 10}, {850, 10, 0}, {700, 0, -10}, {500, -15, -30}},
                             {{0, 180, 10}, {1000, 200, 20}}, 300, "RAW");
        const std::string path = data() + name;
        SaveRAW(path, 0, 0, 0, 0, 0);
        // Saving works from the global sounding, so it is emptied again; the test then starts with
        // nothing loaded.
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        Paths.DriveD = data();
        return path;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(SoundingKeysTest, TheWindowsKeyHandlerLeavesTheArrowsToAnOpenMenu) {
    const std::string first = SmallRaw("a.raw", 0);
    // Gives the arrow a second file to step to; with a.raw alone the last case could not see a
    // change of name.
    SmallRaw("b.raw", 1);
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    // Queued before the trigger, since the open action asks for its file while it runs.
    prompts.answerFiles({first});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "a.raw");
    QMenu* edit = platform::FindMenuItem(&w, "mnuEdit")->menu();
    ASSERT_NE(edit, nullptr);
    // A popup of the window's own, as a right click over the diagram opens one.
    QMenu popup(&w);
    popup.addAction("Item");

    enum class Open { EditMenu, Popup, Nothing };
    const struct {
        const char* what;
        Open open;
        bool steps;
    } cases[] = {
        {"the Edit menu open", Open::EditMenu, false},
        {"a popup menu open over the diagram", Open::Popup, false},
        {"no menu open", Open::Nothing, true},
    };
    // The case without a menu shows that the key does step here, so the two unchanged names before
    // it mean something.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Snd.VELTNAME;
        if (c.open == Open::EditMenu) w.menuBar()->setActiveAction(edit->menuAction());
        if (c.open == Open::Popup) popup.popup(w.mapToGlobal(QPoint(100, 100)));
        QApplication::processEvents();
        // Without this check, a menu that failed to open would go unnoticed until the name
        // comparison.
        ASSERT_EQ(QApplication::activePopupWidget(),
                  c.open == Open::EditMenu ? edit : c.open == Open::Popup ? &popup : nullptr);
        int key = platform::key::Right;
        // Called directly, because Qt would hand a real key press to the open popup and the
        // handler's own check would not be reached.
        w.Form_KeyDown(key, 0);
        QApplication::processEvents();
        EXPECT_EQ(Snd.VELTNAME != before, c.steps) << before << " then " << Snd.VELTNAME;
        // Closed so that the next case starts with no popup active.
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(prompts.messages().empty());
}

}  // namespace
}  // namespace velt
