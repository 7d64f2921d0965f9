// The Program Options window, offscreen: its frame (opening tab, help panel, Help and Video,
// OK, Cancel and the keys, the lock, the merge utility's form), the rules between the CAPE base
// level, the temperature base and the lifted parcel, and the snapshot that Cancel puts back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/LookupTables.h"
#include "core/CoreHooks.h"
#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SevereTable.h"
#include "core/MakerAddresses.h"
#include "core/ScreenMetrics.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/PasswordFile.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "platform/tests/support/QtTestSupport.h"
#include "decoders/DecoderHelpers.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/RecentFiles.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "tools/options/AlgorithmTab.h"
#include "tools/options/DisplayPrefsTab.h"
#include "tools/options/OptionsSnapshot.h"
#include "tools/options/ParcelTab.h"
#include "platform/ScreenPointer.h"
#include "tools/options/tests/ConfigWindowDriver.h"
#include "tools/options/ui/ConfigWindow.h"
#include "tools/options/ui/PasswordWindow.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionWindowWords.h"

namespace velt {
namespace {

// The settings under test are program-wide objects, so a test prepares them, opens the window
// through CommandWindows, acts in a callback while the modal call is running, and reads the same
// objects once that call has returned. All files go to a temporary folder, message boxes get
// queued answers, and service requests such as beeps, sounds and web pages are recorded as text.
class ConfigWindowTest : public ::testing::Test {
protected:
    // Paths is cleared first and pointed at the temporary folder afterwards; the other way round
    // the folders would be lost. Objects not listed here, such as Modes, Cfg, Snd, Hodo, MainView
    // and XWin, keep their values between tests, so a test that changes one of them has to put it
    // back itself.
    void SetUp() override {
        Pgm = {};
        FileCmd = {};
        Words = {};
        Paths = {};
        Sys = {};
        PathSys = {};
        ConfigWin = {};
        StartPassword = {};
        // The closing slash is part of the value, because file names are appended to these folders
        // without a separator. With it, configuration 0 stores its preferences as VELT0.PGM
        // directly in the temporary folder, where the tests look for it.
        Paths.DriveConfigs = Paths.DriveUser = dir.path() + "/";
        // OK saves the settings, which also writes their summary into the all-users folder.
        Paths.DriveAllUsers = dir.path() + "/";
        CoreHooks.TakeHandOverFolder = [] { return std::string(); };
        // The hook hands out a reference, so the string has to outlive the call and is static. It
        // is therefore one string for the whole run: a mode written through CoreHooks.StormMode()
        // in one test is still there in the next.
        CoreHooks.StormMode = []() -> std::string& {
            static std::string mode;
            return mode;
        };
        // Comes after the resets and the hooks. The tests open the windows through CommandWindows
        // and ProgramOptionsAt, both of which TearDown empties, so the registration has to be
        // repeated for each test.
        RegisterOptionWindows();
    }
    // The windows go before the settings are cleared, because unloading the Config window writes
    // its place into Sys and clears ConfigWin.FromSounding. Unloaded after the resets, a window
    // still open would carry values of this test into the next one.
    void TearDown() override {
        platform::Forms::Unload("Config");
        platform::Forms::Unload("Password");
        CommandWindows = {};
        ProgramOptionsAt = {};
        CoreHooks = keptHooks;
        Screen = {};
        Pgm = {};
        FileCmd = {};
        PathSys = {};
        Sys = {};
        ConfigWin = {};
    }
    // The initializer runs when the fixture is constructed, thus before SetUp replaces two of the
    // hooks. TearDown can therefore hand back the hooks as they were before the test.
    CoreHookSet keptHooks = CoreHooks;

    // Opens the window modally through the main window's entry and runs `inside` once it shows.
    void WhileShown(const std::function<void(Config&)>& inside) {
        // The open command returns only when the modal window has closed, so `inside` must end by
        // leaving the window with OK, Cancel, a key or the close box. Expectations placed after
        // WhileShown then see the settings as that way of leaving left them, and the form must be
        // unloaded by then.
        EXPECT_TRUE(test::WhileConfigShown([] { CommandWindows.Config(); }, inside));
        EXPECT_FALSE(platform::Forms::IsLoaded("Config"));
    }
    // Stands for a user who types and then tabs away. setText by itself does not leave the box,
    // and the boxes check and store their value when they are left, so the focus-out event is sent
    // as well. It goes straight to the box, which need not really have the keyboard focus in an
    // offscreen run.
    static void Type(QLineEdit* box, const std::string& text) {
        box->setText(QString::fromStdString(text));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    // Sends only the press, and sends it to the given widget itself instead of the focused child.
    // sendEvent is synchronous, so whatever the key triggers, such as closing the window, has been
    // handled when this returns.
    static void Key(QWidget& w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &down);
    }
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Declared after the object it refers to. Members are built in this order and destroyed in
    // reverse, so the scope ends while the scripted prompts still exist; the services below follow
    // the same rule.
    platform::ScopedPrompts scopedPrompts{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

// Works on the rules without a window: a choice function edits Pgm, FillParcelTab applies the
// remaining corrections and returns the view, and both are compared. The second row makes no
// choice at all, so its change of parcel from 0 to 1 must come from FillParcelTab.
TEST_F(ConfigWindowTest, TheRulesBetweenBaseLevelTemperatureBaseAndParcel) {
    struct Case {
        const char* what;
        // The codes as the rows use them: parcel 1 is the surface and 2 the most unstable one,
        // temperature base 1 is the dry bulb and 2 the virtual correction, and depth 1 is the
        // total column.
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
        // Multi-Lift -1 and depth 3 differ from the 0 and 1 that the CCL forces. Rows that end
        // with the LFC expect -1 and 3 again, which shows that dropping the CCL leaves these two
        // settings alone.
        Pgm.MultiLift = -1;
        Pgm.CAPEDepthDisplay = 3;
        c.choose();
        // Has to run before the settings are read, because filling the tab also corrects stored
        // combinations that do not go together, not just the view it returns.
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
    // The window opens with the virtual correction chosen, which locks the CCL. Clicking the dry
    // bulb is then a real change, and it must free the CCL at once, before OK.
    Pgm.CAPETempBase = 2;
    FileCmd.ConfigTab = kParcelTab;
    // The word tells the window that it was opened from the sounding window. It is consumed by the
    // opening, so the test expects it to be empty afterwards.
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
    // Flags in these settings objects hold -1 for yes and 0 for no. This one asks for a new
    // analysis and is raised by OK; the test of Cancel, Esc, F9 and the close box expects it to
    // stay 0.
    EXPECT_EQ(FileCmd.OptionsChanged, -1);
    EXPECT_EQ(FileCmd.ConfigTab, kParcelTab);
    EXPECT_TRUE(Words.MSG.empty());
    // The choice is in the program preferences file.
    Pgm = {};
    // The memory gets a value other than the expected one before the file is read, so the 1 found
    // afterwards can only have come from the stored preferences.
    Pgm.CAPETempBase = 2;
    GetProgram(0);
    EXPECT_FLOAT_EQ(Pgm.CAPETempBase, 1);
}

// The options act on Pgm as soon as they are clicked. Cancel is the one way out in this table that
// restores the values taken at opening; the three others close the window with the edits still in
// memory, yet none of the four stores a file or asks for a new analysis.
TEST_F(ConfigWindowTest, CancelPutsTheOptionsBackEscF9AndTheCloseBoxLeaveTheEdits) {
    enum How { CancelButton, Esc, F9, CloseBox };
    struct Case {
        const char* what;
        How how;
        bool putBack;
    };
    const Case cases[] = {{"Cancel", CancelButton, true},
                          {"Esc", Esc, false},
                          {"F9", F9, false},
                          {"close box", CloseBox, false}};
    // Each row starts from fresh settings, because the rows without a restore leave the virtual
    // correction and the LFC in Pgm, and the next row has to open with the CCL checked.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Pgm = {};
        Pgm.CAPEBaseLevel_s = "CCL";
        Pgm.CAPETempBase = 1;
        FileCmd = {};
        FileCmd.ConfigTab = kParcelTab;
        WhileShown([&k](Config& c) {
            EXPECT_EQ(c.SSTab1->currentIndex(), kParcelTab);
            EXPECT_TRUE(c.CAPEbase2->isChecked());
            // One click makes two edits: the temperature base goes from 1 to 2, and the rule
            // against the CCL under the virtual correction turns the base level into the LFC.
            // Cancel therefore has to bring back 1 and CCL, while the other ways out leave 2 and
            // LFC.
            c.Capeopt2->click();
            EXPECT_EQ(Pgm.CAPEBaseLevel_s, "LFC");
            switch (k.how) {
            case CancelButton: c.Command2->click(); break;
            case Esc: Key(c, Qt::Key_Escape); break;
            case F9: Key(c, Qt::Key_F9); break;
            case CloseBox: c.close(); break;
            }
        });
        EXPECT_FLOAT_EQ(Pgm.CAPETempBase, k.putBack ? 1 : 2);
        EXPECT_EQ(Pgm.CAPEBaseLevel_s, k.putBack ? "CCL" : "LFC");
        EXPECT_EQ(FileCmd.OptionsChanged, 0);
        // Nothing was stored.
        EXPECT_FALSE(std::filesystem::exists(dir.file("VELT0.PGM")));
    }
}

// Both buttons depend on the tab on show: with the System Configuration tab open, Help asks for
// topic 1881 and Video for the systems tab's film. The requests are compared in the order of the
// two clicks.
TEST_F(ConfigWindowTest, TheFrameOpensInPlaceWithItsPromptAndGivesHelpAndVideoOfTheShownTab) {
    std::filesystem::create_directories(dir.file("help"));
    // A page for the topic is put into the help folder below the program folder, which is why
    // DriveP points at the temporary folder in this test.
    dir.write("help/1881.html", "<html></html>");
    Paths.DriveP = dir.path() + "/";
    FileCmd.ConfigTab = kSystemTab;
    Words.MSG = "Sounding";
    // The recording services show no page: the help notice follows the request.
    prompts.answer(1);
    WhileShown([&](Config& c) {
        EXPECT_EQ(c.windowTitle().toStdString(), "VELT Program Configuration Options");
        // The settings keep the window's place in twips, 15 to a pixel here. The expected 3000 and
        // 1500 twips therefore put the window at pixel 200, 100.
        EXPECT_EQ(c.x() * 15, 3000);
        EXPECT_EQ(c.y() * 15, 1500);
        EXPECT_EQ(ConfigWin.FromSounding, -1);
        EXPECT_EQ(c.INFO->text().toStdString(),
                  std::string(22, ' ') + "Click 'other' mouse button over options for information.");
        // A doubled ampersand in a Qt tab caption shows as one; a single ampersand would be taken
        // as the mark of an access key and would disappear from the caption.
        const char* captions[] = {"Display Preferences",  "Algorithm Options", "Parcel Lifting && CAPE",
                                  "System Configuration", "Dates && Fonts",    "Data Processing"};
        for (int t = 0; t < 6; ++t) EXPECT_EQ(c.SSTab1->tabText(t).toStdString(), captions[t]);
        EXPECT_EQ(c.SSTab1->currentIndex(), kSystemTab);
        c.Command3[0]->click();
        c.Command3[1]->click();
        // A press of any mouse button over an option writes its sentence.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(c.Capeopt1, &press);
        EXPECT_EQ(c.INFO->text().toStdString(),
                  " CAPE integration and related calculations will be performed with respect to the Dry Bulb "
                  "temperature profile.");
        // The window is moved before it is left, so the stored place must differ from the one it
        // opened at: 400 and 300 pixels times 15 give the 6000 and 4500 twips expected after the
        // unload.
        c.move(400, 300);
        Key(c, Qt::Key_Escape);
    });
    // (The help notice beeps between the two.)
    std::vector<std::string> asked = services.requests;
    std::erase(asked, "Beep");
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "ShowHelpTopic 1881",
                         "OpenWebAddress " + std::string(MakerVideoPage) + "ProgramOptionsSystemsTab.mp4"}));
    // Unload keeps the place in twips; the flag of the main window's opening is cleared.
    EXPECT_EQ(Sys.ConfigLeft, 6000);
    EXPECT_EQ(Sys.ConfigTop, 4500);
    EXPECT_EQ(ConfigWin.FromSounding, 0);
}

// Covers two things that the change of tab has to do: reach the requested tab even when the strip
// may already stand on it, and colour the help panel. With the section window working, tabs 1 and
// 2 show a dark red note about their parameters, while tab 4 keeps the grey panel.
TEST_F(ConfigWindowTest, TheOpeningTabAndWhatTheHelpPanelShowsOnIt) {
    struct Case {
        const char* what;
        int configTab;
        int16_t sectionWorking;
        int wantTab;
        bool darkRed;
    };
    const Case cases[] = {
        {"tab 0 is reached from tab 4", 0, 0, 0, false},
        {"tab 5 is reached from tab 0", 5, 0, 5, false},
        {"algorithms with the section window working", 1, -1, 1, true},
        {"parcel tab with the section window working", 2, -1, 2, true},
        {"dates with the section window working", 4, -1, 4, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        FileCmd.ConfigTab = static_cast<int16_t>(k.configTab);
        Modes.NoDataChecks = k.sectionWorking;
        // Set to a number that is no tab. A QTabWidget reports a change only when its index really
        // changes, so finding the wanted tab in LastTab proves that the change handler ran for
        // this opening and that the value is not a leftover of the row before.
        ConfigWin.LastTab = -1;
        WhileShown([&](Config& c) {
            EXPECT_EQ(c.SSTab1->currentIndex(), k.wantTab);
            // The strip went through another tab first, so the tab change ran for this one.
            EXPECT_EQ(ConfigWin.LastTab, k.wantTab);
            const QColor back = c.INFO->palette().color(QPalette::Window);
            EXPECT_EQ(back, k.darkRed ? QColor(128, 0, 0) : QColor(128, 128, 128));
            EXPECT_EQ(c.INFO->text().startsWith("   NOTE: These parameters are solely determined"), k.darkRed);
            c.Command2->click();
        });
    }
    Modes = {};
}

TEST_F(ConfigWindowTest, OkWithoutAnyMixingHeightMethodRefusesAndStoresNothing) {
    // The four mixing height methods are all switched off, the one combination that OK must not
    // accept. The window is opened on the parcel tab, so the jump to the algorithm tab, where the
    // methods are chosen, can be seen.
    Pgm.PBLHolzworth = Pgm.PBLHeffter = Pgm.PBLStull = Pgm.PBLQ = 0;
    FileCmd.ConfigTab = kParcelTab;
    prompts.answer(1);
    WhileShown([&](Config& c) {
        c.Capeopt2->click();
        c.Command1->click();
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(c.SSTab1->currentIndex(), kAlgorithmTab);
        // A refused OK leaves the window open, so the test has to close it itself; otherwise the
        // modal call would not return.
        Key(c, Qt::Key_Escape);
    });
    // An assertion, not an expectation, because the lines below index the first entry and must not
    // run on an empty list.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Mixing Height (PBL) selection problem ...");
    EXPECT_EQ(prompts.asked()[0].text,
              "One or all PBL methods must be selected before continuing.  If all are selected, then the result "
              "will be averaged.");
    // The folder holds no file whatsoever, so the check of the methods must come before the first
    // file is written. A partly stored configuration would show up here.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_EQ(FileCmd.OptionsChanged, 0);
}

TEST_F(ConfigWindowTest, ADecoderAskingForAnElevationOpensTheDataProcessingTab) {
    // A different tab is remembered than the one asked for. Ending on the data tab shows that the
    // argument of ProgramOptionsAt.Open wins over the remembered tab.
    FileCmd.ConfigTab = kParcelTab;
    int tab = -1;
    // The same waiting as in WhileConfigShown, written out because the window is opened here by
    // ProgramOptionsAt.Open. It asks again every 10 ms until the window is visible and Loading is
    // off; the timers fire inside the event loop of the modal window.
    std::function<void()> look = [&] {
        auto* c = dynamic_cast<Config*>(platform::Forms::Find("Config"));
        if (!c || !c->isVisible() || ConfigWin.Loading) {
            QTimer::singleShot(10, look);
            return;
        }
        tab = c->SSTab1->currentIndex();
        c->Command2->click();
    };
    QTimer::singleShot(10, look);
    // Checked before the call, since the entry exists only after the windows have been registered.
    ASSERT_TRUE(ProgramOptionsAt.Open);
    ProgramOptionsAt.Open(kDataTab);
    EXPECT_EQ(tab, kDataTab);
}

// The opening word decides whether OK is available. It is used up by the first opening, so the
// second one, without a word, must be an ordinary window again; a disabled OK that survived would
// leave the user unable to store anything.
TEST_F(ConfigWindowTest, OpenedForTheRadiometerScansOnlyCancelOrTheKeysLeave) {
    FileCmd.ConfigTab = kDataTab;
    Words.MSG = "RDXscans";
    WhileShown([](Config& c) {
        EXPECT_EQ(c.SSTab1->currentIndex(), kDataTab);
        EXPECT_FALSE(c.Command1->isEnabled());
        EXPECT_TRUE(Words.MSG.empty());
        c.Command2->click();
    });
    // The next opening has its OK again.
    WhileShown([](Config& c) {
        EXPECT_TRUE(c.Command1->isEnabled());
        c.Command2->click();
    });
}

// The lock needs both the protection flag and a password in force. The last opening keeps the flag
// at -1 and only drops the password, and the window must then show as usual.
TEST_F(ConfigWindowTest, TheProgramOptionsLockBeepsAndClosesWithoutStoring) {
    PathSys.ProtectProgramOptions = -1;
    StartPassword.PasswordSet = true;
    Pgm.CAPETempBase = 2;
    prompts.answer(1);
    // Called directly instead of through WhileShown: the window is refused before it shows,
    // whereas WhileShown expects it to appear and would leave its timer polling for it.
    CommandWindows.Config();
    EXPECT_FALSE(platform::Forms::IsLoaded("Config"));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "See your VELT Program manager for assistance.");
    EXPECT_EQ(prompts.asked()[0].title, "Restricted access");
    EXPECT_EQ(services.requests, std::vector<std::string>{"Beep"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    // Without a password the lock does not hold.
    StartPassword.PasswordSet = false;
    WhileShown([](Config& c) { c.Command2->click(); });
}

// In merge mode the window ignores the remembered tab and opens on Data Processing without a
// notice. The notice comes only when the user tries another tab, and the strip then returns to
// Data Processing.
TEST_F(ConfigWindowTest, InsideTheMergeUtilityOnlyDataProcessingOpens) {
    Modes.MergeMode = -1;
    FileCmd.ConfigTab = kParcelTab;
    prompts.answer(1);
    WhileShown([&](Config& c) {
        const char* captions[] = {"(display preferences)", "(algorithm options)", "(parcel lifting && cape)",
                                  "(system configuration)", "(dates && fonts)"};
        for (int t = 0; t < 5; ++t) EXPECT_EQ(c.SSTab1->tabText(t).toStdString(), captions[t]);
        EXPECT_EQ(c.SSTab1->currentIndex(), kDataTab);
        EXPECT_TRUE(prompts.asked().empty());
        // Changes the index as a click on the tab would. The handler has answered the notice and
        // gone back by the time this call returns, so the next line can check the tab at once.
        c.SSTab1->setCurrentIndex(kDisplayTab);
        EXPECT_EQ(c.SSTab1->currentIndex(), kDataTab);
        c.Command1->click();
    });
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Use the main VELT Program to access the other Program Configuration Options.");
    EXPECT_EQ(prompts.asked()[0].title, "Configuration Notice");
    // OK without a change writes nothing.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    Modes = {};
}

// Two ways of treating input are compared. Text26, Text31 and Text32 refuse bad input with a
// message, keep the old setting and leave the typed text in place. Text30 accepts everything and
// brings it into 0 to 100: 150 becomes 100, -10 becomes 0, 33.5 becomes 34 and abc becomes 0.
TEST_F(ConfigWindowTest, DataProcessingBoxesStoreOrRefuseAsTheyAreLeft) {
    struct Case {
        const char* box;
        std::string typed;
        std::string refusal;  // the message, or nothing
        int16_t stored;
        std::string shown;  // the box afterwards (empty: as typed)
    };
    const Case cases[] = {
        {"Text26", "12a", "Only integer values are allowed.", 7, ""},
        {"Text26", "-", "Only integer values are allowed.", 7, ""},
        {"Text31", "1200", "Range is 0 to 999", 7, ""},
        {"Text32", "-5", "Range is 0 to 999", 7, ""},
        {"Text26", "+15", "", 15, ""},
        {"Text31", "", "", 0, ""},
        {"Text32", "999", "", 999, ""},
        {"Text30", "150", "", 100, "100"},
        {"Text30", "100000", "", 100, "100"},
        {"Text30", "-10", "", 0, "0"},
        {"Text30", "33.5", "", 34, "34"},
        {"Text30", "abc", "", 0, "0"},
    };
    FileCmd.ConfigTab = kDataTab;
    // These flags switch on the options that the first three boxes belong to; with their options
    // off, Text31 and Text32 are hidden.
    Pgm.RDXElevFlag = Pgm.RDXOption = Pgm.SpecialOption1 = -1;
    WhileShown([&](Config& c) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.box) + " \"" + k.typed + "\"");
            // All four settings get the same 7 before each row. A refused entry then shows as an
            // untouched 7, and no row depends on what the row before stored.
            Pgm.RDXElevM = Pgm.RDXValue = Pgm.SpecialDataValue = Pgm.SurfaceWindPct = 7;
            auto* box = c.findChild<QLineEdit*>(k.box);
            ASSERT_NE(box, nullptr);
            // Drops the messages and any unused answer of the row before. An answer is queued only
            // for a row that expects a refusal, and the messages are compared exactly, so an
            // unexpected box also fails the row.
            prompts.clear();
            if (!k.refusal.empty()) prompts.answer(1);
            Type(box, k.typed);
            // Picks the setting that belongs to the box of the row; the last branch stands for
            // Text30.
            const int16_t stored = box == c.Text26   ? Pgm.RDXElevM
                                   : box == c.Text31 ? Pgm.RDXValue
                                   : box == c.Text32 ? Pgm.SpecialDataValue
                                                     : Pgm.SurfaceWindPct;
            EXPECT_EQ(stored, k.stored);
            EXPECT_EQ(prompts.messages(), k.refusal.empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{k.refusal});
            if (!k.shown.empty()) {
                EXPECT_EQ(box->text().toStdString(), k.shown);
            }
        }
        // The loop put 7 into every setting before its last row, so 999 is typed once more to have
        // a known value to store. Text30 needs no such step: its last row, abc, left 0, and these
        // two numbers are what the file must give back.
        Type(c.Text32, "999");
        c.Command1->click();
    });
    // The accepted values are in the program preferences file.
    Pgm = {};
    GetProgram(0);
    EXPECT_EQ(Pgm.SurfaceWindPct, 0);
    EXPECT_EQ(Pgm.SpecialDataValue, 999);
}

// The check boxes start from the default preferences, so the first click switches the sodar option
// off and the others switch theirs on. Each click must change the setting and show, hide or enable
// the dependent box at once, and Cancel must undo the settings.
TEST_F(ConfigWindowTest, DataProcessingChecksShowTheirBoxesAndTheGsdNoticeComesOnceForALoadedSounding) {
    FileCmd.ConfigTab = kDataTab;
    // The name of a loaded sounding is what makes the notice possible, because the adjustment
    // takes effect only when the data file is loaded again.
    Snd.VELTNAME = "OAX.RAW";
    // A single answer for two clicks on SSCheck19_0: the first moves the setting away from its
    // value at opening and brings the notice, the second returns to that value and must stay
    // silent.
    prompts.answer(1);
    WhileShown([&](Config& c) {
        EXPECT_TRUE(c.SSCheck14[2]->isChecked());
        EXPECT_TRUE(c.Text30->isEnabled());
        c.SSCheck14[2]->click();
        EXPECT_EQ(Pgm.SodarOption, 0);
        EXPECT_FALSE(c.Text30->isEnabled());
        EXPECT_TRUE(c.Text32->isHidden());
        EXPECT_FALSE(c.SSCheck23[1]->isEnabled());
        c.SSCheck23[0]->click();
        EXPECT_EQ(Pgm.SpecialOption1, -1);
        EXPECT_FALSE(c.Text32->isHidden());
        EXPECT_TRUE(c.SSCheck23[1]->isEnabled());
        c.SSCheck22->click();
        EXPECT_EQ(Pgm.RDXOption, -1);
        EXPECT_FALSE(c.Text31->isHidden());
        // Off and on again: the notice only for the change from the value at opening.
        c.SSCheck19_0->click();
        c.SSCheck19_0->click();
        EXPECT_EQ(Pgm.GSDDataAdjust, -1);
        c.Command2->click();
    });
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"The original sounding data file must be manually reloaded for these automatic "
                                       "adjustments to take affect."});
    // Cancel put the options back.
    EXPECT_EQ(Pgm.SodarOption, -1);
    EXPECT_EQ(Pgm.SpecialOption1, 0);
    EXPECT_EQ(Pgm.RDXOption, 0);
    Snd = {};
}

TEST_F(ConfigWindowTest, DatesAndFontsBoxesTheUtcBarAndTheFontClasses) {
    FileCmd.ConfigTab = kDatesTab;
    Pgm.FontSize_s = "Gigantic";
    // The flag works the other way round from the check box: 0 means the user's own ratio, so
    // SSCheck16 is checked and Text24 can be typed in; -1 means the automatic ratio.
    Pgm.FontAdjustAuto = 0;
    WhileShown([&](Config& c) {
        // A class that is none of the five shows the default.
        EXPECT_TRUE(c.SSOption20[1]->isChecked());
        EXPECT_TRUE(c.SSCheck16->isChecked());
        EXPECT_TRUE(c.Text24->isEnabled());
        struct Case {
            QLineEdit* box;
            std::string typed;
            bool refused;
            std::string shown;
        };
        // Text24 refuses values outside 0.5 to 2.0 and leaves the typed text standing, while
        // Text12 moves its value to the nearest bound without a message, so -1 becomes 0 and 5
        // becomes 3. The accepted rows leave 1.25, 3 and 1.5 behind for the checks after the loop.
        const Case cases[] = {
            {c.Text24, "2.5", true, "2.5"}, {c.Text24, "0.3", true, "0.3"}, {c.Text24, "1.25", false, "1.25"},
            {c.Text12, "-1", false, "0"},   {c.Text12, "5", false, "3"},    {c.Text21, "1.5", false, "1.5"},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(k.box->objectName().toStdString() + " " + k.typed);
            prompts.clear();
            if (k.refused) prompts.answer(1);
            Type(k.box, k.typed);
            EXPECT_EQ(prompts.messages(),
                      k.refused ? std::vector<std::string>{"Range is 0.5 to 2.0"} : std::vector<std::string>{});
            EXPECT_EQ(k.box->text().toStdString(), k.shown);
        }
        EXPECT_FLOAT_EQ(Pgm.FontAdjustRatio, 1.25f);
        // The accepted ratio is also put in force for the screen straight away. Cancel later
        // returns this one to 1 but leaves the stored FontAdjustRatio at 1.25.
        EXPECT_FLOAT_EQ(Screen.FontRatio, 1.25f);
        EXPECT_FLOAT_EQ(Pgm.FontAdjust, 3);
        EXPECT_FLOAT_EQ(Pgm.FontAdjustHodo, 1.5f);

        EXPECT_EQ(c.UtcValue->text().toStdString(), "+0");
        // The bar runs from +12 at its top to -12 at its bottom: the upper arrow raises the offset.
        struct Press {
            bool upper;
            int times;
            const char* label;
            int16_t offset;
        };
        // The presses add up from row to row. From 0, one press up gives 1 and two down give -1;
        // fourteen up would reach 13 and stop at 12, and thirty down would reach -18 and stop at
        // -12. Negative offsets are shown with a leading blank.
        for (const Press& p : {Press{true, 1, "+1", 1}, Press{false, 2, " -1", -1}, Press{true, 14, "+12", 12},
                               Press{false, 30, " -12", -12}}) {
            SCOPED_TRACE(p.label);
            for (int i = 0; i < p.times; ++i) test::PressArrow(*c.VScroll1, p.upper);
            EXPECT_EQ(c.UtcValue->text().toStdString(), p.label);
            EXPECT_EQ(Pgm.UTCoffset, p.offset);
        }

        // A font class switches the fine adjustment off.
        c.SSOption20[4]->click();
        EXPECT_EQ(Pgm.FontSize_s, "Tiny");
        EXPECT_EQ(Pgm.FontAdjustAuto, -1);
        EXPECT_FALSE(c.SSCheck16->isChecked());
        EXPECT_FALSE(c.Text24->isEnabled());
        c.SSOption12->click();
        EXPECT_EQ(Pgm.DTGformat, 3);
        c.Command2->click();
    });
    // Cancel: the class, the format, the offset and the ratio in force go back; the user's ratio stays.
    EXPECT_EQ(Pgm.FontSize_s, "Gigantic");
    EXPECT_EQ(Pgm.DTGformat, 1);
    EXPECT_EQ(Pgm.UTCoffset, 0);
    EXPECT_FLOAT_EQ(Screen.FontRatio, 1);
    EXPECT_FLOAT_EQ(Pgm.FontAdjustRatio, 1.25f);
}

// Most boxes correct a value that is out of range, some with a click sound, while Text13, Text22
// and Text23 refuse it with a message. The table checks the stored value, the text left in the
// box, the message and the sound together, since a box may be right in one and wrong in another.
TEST_F(ConfigWindowTest, DisplayAndAlgorithmBoxesBringTheirValuesIntoRangeOrRefuseThem) {
    struct Case {
        const char* box;
        std::string typed;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing; they read the program-wide settings after the box was left. Each widens its
        // setting to double, so integer and single precision settings fit one table.
        double (*stored)();
        double want;
        std::string shown;    // the box afterwards
        bool click;           // the click sound tells of a bound
        std::string refusal;  // the message of a refused value (the setting keeps its value)
    };
    auto ratio = [] { return double(Pgm.WindPlotRatio); };
    auto shear = [] { return double(Pgm.WindShearXLayerTop); };
    auto ducting = [] { return double(Pgm.DuctingThreshold); };
    auto ehi = [] { return double(Pgm.EHIdepth); };
    auto icing = [] { return Pgm.IcingRH; };
    auto roughness = [] { return double(Pgm.RoughnessLength); };
    auto thickness = [] { return double(Pgm.InversionThreshold); };
    auto segment = [] { return double(Pgm.InversionSegment); };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4 in Text14, 4.5 gives 4 and 5.5
    // gives 6 in Text15, and 250.5 stores 250 in Text22. Text22 also keeps the typed text on show,
    // whereas Text13 rewrites an accepted number with four decimals and Text23 with one.
    const Case cases[] = {
        {"Text14", "0", ratio, 1, "1", false, ""},
        {"Text14", "-5", ratio, 1, "1", false, ""},
        {"Text14", "", ratio, 1, "1", false, ""},
        {"Text14", "1500", ratio, 999, "999", false, ""},
        {"Text14", "2.5", ratio, 2, "2", false, ""},
        {"Text14", "3.5", ratio, 4, "4", false, ""},
        {"Text6", "12abc", [] { return double(Pgm.WindPlotRatioX); }, 12, "12", false, ""},
        {"Text15", "0.7", shear, 0.5, ".5", false, ""},
        {"Text15", "10", shear, 9, "9", true, ""},
        {"Text15", "0.2", shear, 0.5, ".5", true, ""},
        {"Text15", "4.5", shear, 4, "4", false, ""},
        {"Text15", "5.5", shear, 6, "6", false, ""},
        {"Text7", "5", ducting, 10, "10", false, ""},
        {"Text7", "1000", ducting, 900, "900", false, ""},
        {"Text10", "0", ehi, 1, "1", true, ""},
        {"Text10", "2.5", ehi, 2, "2", false, ""},
        {"Text10", "100000", ehi, 32767, "32767", false, ""},
        {"Text11", "-3", [] { return double(Pgm.VGPdepth); }, 1, "1", true, ""},
        {"Text29", "40", [] { return double(Pgm.PBLUpperLimit); }, 40, "40", false, ""},
        {"Text1", "0", icing, 1, "1", false, ""},
        {"Text1", "120", icing, 99, "99", false, ""},
        {"Text1", "50.5", icing, 50.5, "50.5", false, ""},
        {"Text19", "40", [] { return double(Pgm.ShearSRLayerPct); }, 50, "50", false, ""},
        {"Text18", "95", [] { return double(Pgm.ShearSRLayerDeg); }, 90, "90", false, ""},
        {"Text13", "3", roughness, 0.0002, "3", false, "Range is  0.0001 to 2.0"},
        {"Text13", "abc", roughness, 0.0002, "abc", false, "Range is  0.0001 to 2.0"},
        {"Text13", "0.5", roughness, 0.5, "0.5000", false, ""},
        {"Text13", "0.0001", roughness, 0.0001, "0.0001", false, ""},
        {"Text13", "2.0", roughness, 2, "2.0000", false, ""},
        {"Text22", "", thickness, 100, "", false, "Range is 1 to 999"},
        {"Text22", "1000", thickness, 100, "1000", false, "Range is 1 to 999"},
        {"Text22", "250.5", thickness, 250, "250.5", false, ""},
        {"Text23", "10", segment, 0.1, "10", false, "Range is 0.0 to 9.9"},
        {"Text23", "1x", segment, 0.1, "1x", false, "Range is 0.0 to 9.9"},
        {"Text23", "", segment, 0.1, "", false, "Range is 0.0 to 9.9"},
        {"Text23", "0", segment, 0, "0.0", false, ""},
        {"Text23", "3", segment, 3, "3.0", false, ""},
    };
    // The click sound is looked up in the program folder, so DriveP must be set for the recorded
    // request to name click_menu.wav in the temporary folder.
    Paths.DriveP = dir.path() + "/";
    // Text18 and Text19 are on show only with this storm method, and the table types into both.
    Pgm.StormMethod = 2;
    FileCmd.ConfigTab = kAlgorithmTab;
    WhileShown([&](Config& c) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.box) + " \"" + k.typed + "\"");
            // A fresh object supplies the default values of the three refusing boxes. They are put
            // back before each row, so a refused entry must leave 0.0002, 100 or 0.1 and not the
            // result of an accepted row above it.
            const ProgramPreferences defaults;
            Pgm.RoughnessLength = defaults.RoughnessLength;
            Pgm.InversionThreshold = defaults.InversionThreshold;
            Pgm.InversionSegment = defaults.InversionSegment;
            auto* box = c.findChild<QLineEdit*>(k.box);
            ASSERT_NE(box, nullptr);
            prompts.clear();
            services.requests.clear();
            if (!k.refusal.empty()) prompts.answer(1);
            Type(box, k.typed);
            // A tolerance is needed because several settings are single precision: 0.1 held as a
            // float and widened to double is off by about 1.5e-9, far below the limit of 1e-6 but
            // not equal.
            EXPECT_NEAR(k.stored(), k.want, 1e-6);
            EXPECT_EQ(box->text().toStdString(), k.shown);
            EXPECT_EQ(prompts.messages(),
                      k.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.refusal});
            EXPECT_EQ(services.requests, k.click ? std::vector<std::string>{"PlaySound " + dir.file("click_menu.wav")}
                                                 : std::vector<std::string>{});
        }
        // Typing into these boxes stores values but does not raise the change flag, not even after
        // all these rows.
        EXPECT_EQ(ConfigWin.Changed, 0);
        Key(c, Qt::Key_Escape);
    });
}

// Settings held in single precision open in their own digits, not widened to a double's.
TEST_F(ConfigWindowTest, SinglePrecisionSettingsOpenAsTheyWereTyped) {
    struct Case {
        float segment, degrees, percent;
        const char *segmentShown, *degreesShown, *percentShown;
    };
    // The values are chosen because they have no exact binary form. Widened to double, 2.3f is
    // about 2.29999995 and 33.3f about 33.2999992, and such digits must not appear in the boxes.
    const Case cases[] = {
        {0.1f, 30, 75, "0.1", "30", "75"},
        {2.3f, 33.3f, 62.7f, "2.3", "33.3", "62.7"},
        {0, 12.1f, 50.9f, "0.0", "12.1", "50.9"},
    };
    Paths.DriveP = dir.path() + "/";
    FileCmd.ConfigTab = kAlgorithmTab;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.segmentShown);
        Pgm.StormMethod = 2;  // the Traditional method shows the deviation and percentage boxes
        Pgm.InversionSegment = k.segment;
        Pgm.ShearSRLayerDeg = k.degrees;
        Pgm.ShearSRLayerPct = k.percent;
        // The window is opened again for each row, since the boxes take the settings over when the
        // window is filled.
        WhileShown([&](Config& c) {
            EXPECT_EQ(c.Text23->text().toStdString(), k.segmentShown);
            EXPECT_EQ(c.Text18->text().toStdString(), k.degreesShown);
            EXPECT_EQ(c.Text19->text().toStdString(), k.percentShown);
            Key(c, Qt::Key_Escape);
        });
    }
}

// The table calls the two layer functions directly, and the window part below then shows that the
// boxes use the same rules, that each storm method has its own layer, and that the edits of one
// method leave the other's layer alone.
TEST_F(ConfigWindowTest, TheSteeringLayerKeepsItsBottomBelowItsTopForEachMethod) {
    struct Case {
        bool top;
        const char* typed;
        // The other end of the layer as it is stored: the bottom when a top is typed, the top when
        // a bottom is typed.
        int16_t other;
        int16_t wantTop, wantBottom;
        bool beep;
    };
    // The top stays within 1 to 9 and above the bottom. A top of 12 over a bottom of 2 becomes 9.
    // A top of 9 on a bottom of 9 pushes the bottom to 8, and a top of 2 under a bottom of 4 is
    // raised to 5. A typed bottom gives way instead: 3 under a top of 3 becomes 2, and 7 under a
    // top of 9 becomes 6.
    const Case cases[] = {
        {true, "3", 0, 3, 0, false}, {true, "0", 0, 1, 0, false},  {true, "12", 2, 9, 2, false},
        {true, "9", 9, 9, 8, true},  {true, "2", 4, 5, 4, true},   {false, "3", 3, 3, 2, true},
        {false, "-2", 4, 4, 0, false}, {false, "7", 9, 9, 6, false}, {false, "0", 0, 1, 0, true},
        {false, "2.5", 6, 6, 2, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.top ? "top " : "bottom ") + k.typed);
        // These functions only return the layer and whether to beep; they take both ends as
        // arguments, so no window is needed for this part.
        const SteeringLayer s = k.top ? SteeringTopLeft(k.typed, k.other) : SteeringBottomLeft(k.typed, k.other);
        EXPECT_EQ(s.top, k.wantTop);
        EXPECT_EQ(s.bottom, k.wantBottom);
        EXPECT_EQ(s.beep, k.beep);
    }

    Pgm.StormMethod = 1;
    // The layer of the method that is not selected. It appears in the boxes after the switch to
    // method 2 and must still be 5 and 1 after OK, although the other layer has been edited in
    // between.
    Pgm.SRTopTrad = 5;
    Pgm.SRBotTrad = 1;
    FileCmd.ConfigTab = kAlgorithmTab;
    WhileShown([&](Config& c) {
        EXPECT_TRUE(c.SSOption24[1]->isChecked());
        EXPECT_FALSE(c.SSCheck24->isHidden());
        EXPECT_TRUE(c.Text18->isHidden());
        Type(c.Text5, "3");
        // With the top just set to 3, a bottom of 3 would leave a layer without thickness. It
        // becomes 2, with the single beep counted below.
        Type(c.Text20, "3");
        EXPECT_EQ(c.Text20->text().toStdString(), "2");
        EXPECT_EQ(std::count(services.requests.begin(), services.requests.end(), "Beep"), 1);
        EXPECT_EQ(Pgm.SRTopBunkers, 3);
        EXPECT_EQ(Pgm.SRBotBunkers, 2);
        // A pending change of the system configuration survives the refill of a method switch.
        ConfigWin.SystemChanged = -1;
        c.SSOption24[0]->click();
        EXPECT_EQ(ConfigWin.SystemChanged, -1);
        EXPECT_EQ(ConfigWin.Changed, -1);
        // (Without the system change the OK below stores only the program preferences.)
        ConfigWin.SystemChanged = 0;
        EXPECT_EQ(Pgm.StormMethod, 2);
        EXPECT_EQ(c.Text5->text().toStdString(), "5");
        EXPECT_EQ(c.Text20->text().toStdString(), "1");
        EXPECT_FALSE(c.Text18->isHidden());
        EXPECT_FALSE(c.Text19->isHidden());
        EXPECT_TRUE(c.SSCheck24->isHidden());
        EXPECT_EQ(c.Label13[3]->text().toStdString(), "degree angular deviation");
        c.SSOption24[1]->click();
        EXPECT_EQ(c.Text5->text().toStdString(), "3");
        EXPECT_EQ(c.Text20->text().toStdString(), "2");
        // ShearSRLayerTop holds the top in force for the selected method, so going back to this
        // method must bring its 3 in again after the 5 of the other one.
        EXPECT_EQ(Pgm.ShearSRLayerTop, 3);
        // The universal mean wind: its percentage of the MUEL on one line, the layer boxes gone.
        c.SSCheck24->click();
        EXPECT_EQ(Pgm.BunkersUniversalWind, -1);
        EXPECT_TRUE(c.Text5->isHidden());
        EXPECT_TRUE(c.Text19->isHidden());
        EXPECT_FALSE(c.Label13[5]->isHidden());
        EXPECT_FALSE(c.Text18->isHidden());
        // The same box now carries another quantity: the percentage of the level's height instead
        // of the angular deviation, as its label says. The default of 65 replaces the angle on
        // show.
        EXPECT_EQ(c.Text18->text().toStdString(), "65");
        EXPECT_EQ(c.Label13[3]->text().toStdString(), "% of the Most-Unstable CAPE EL (MUEL) height.");
        // The percentage ends at 90, so 95.5 stores 90; the file read after OK must give the same
        // number.
        Type(c.Text18, "95.5");
        EXPECT_EQ(Pgm.PercentOption, 90);
        c.Command1->click();
    });
    EXPECT_EQ(Pgm.SRTopTrad, 5);
    EXPECT_EQ(Pgm.SRBotTrad, 1);
    Pgm = {};
    GetProgram(0);
    EXPECT_EQ(Pgm.SRTopBunkers, 3);
    EXPECT_EQ(Pgm.SRBotBunkers, 2);
    EXPECT_EQ(Pgm.BunkersUniversalWind, -1);
    EXPECT_EQ(Pgm.PercentOption, 90);
}

// The Traditional cloud method takes the METAR report off the diagram, and OK keeps it off for
// the next start: the diagram configuration file holds that choice, and only it of what this
// session did to the diagram settings (a sounding's ranges of the axes stay out of it).
TEST_F(ConfigWindowTest, TheTraditionalCloudMethodKeepsTheMetarReportOffForTheNextStart) {
    Paths.SettingsWritable = -1;
    Cfg = {};
    Cfg.ShowMETAR = -1;
    // Writes a configuration file with the report switched on, as an earlier session would have
    // left it. OK has to change that one choice in this file.
    SaveConfig("");
    // A copy of what the file holds. The axis ranges in memory are changed right below, so the two
    // can be told apart when the file is read back.
    const DiagramConfig stored = Cfg;
    // What a sounding's drawing did to the settings in force.
    Cfg.TempMin = -90;
    Cfg.TempMax = 10;
    Pgm.VICAPSmode = -1;
    FileCmd.ConfigTab = kAlgorithmTab;
    WhileShown([&](Config& c) {
        c.SSOption23[1]->click();
        c.Command1->click();
    });
    EXPECT_EQ(Cfg.ShowMETAR, 0);
    // OK must not reload the stored ranges into memory either: the diagram on show keeps its -90,
    // while the file keeps the older value that is compared after GetConfig.
    EXPECT_EQ(Cfg.TempMin, -90) << "the settings in force stay";
    Cfg = {};
    GetConfig("");
    EXPECT_EQ(Cfg.ShowMETAR, 0);
    EXPECT_EQ(Cfg.TempMin, stored.TempMin);
    EXPECT_EQ(Cfg.TempMax, stored.TempMax);
    Cfg = {};
}

// Goes through both tabs in one opening, checks after each click what the window shows, and then
// reads the files to see that OK stored the lot. Several choices lock or free other controls, so
// the order of the clicks matters.
TEST_F(ConfigWindowTest, DisplayAndAlgorithmChoicesActAtOnceAndOkStoresThem) {
    // Choosing the Soundingram as start display takes this folder over as the start-up folder,
    // which is checked in the system file at the end. It need not exist, since only its name is
    // stored.
    Paths.DriveD = dir.path() + "/data/";
    Cfg.ShowMETAR = -1;
    Words.MSG = "Sounding";
    FileCmd.ConfigTab = kDisplayTab;
    WhileShown([&](Config& c) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(c.SSOption25[6], &press);
        EXPECT_EQ(c.INFO->text().toStdString(), " Gives the user complete control of diagram size and location.");
        QApplication::sendEvent(c.SSOption25[8], &press);
        EXPECT_EQ(c.INFO->text().toStdString(), " Provides Sub-Tropical & Tropical weather indices & displays.");
        EXPECT_EQ(c.SSFrame3->title(), QString::fromUtf8("\u00B1Std height difference"));
        EXPECT_EQ(c.Label43->text(), QString::fromUtf8("+\u00B0C/segment"));
        EXPECT_TRUE(c.SSOption25[0]->isChecked());
        EXPECT_FALSE(c.SSPanel1_1->isHidden());

        // The wind-plot interval is typed only without the automatic interval.
        EXPECT_FALSE(c.Text14->isEnabled());
        // The click switches the automatic interval off, which is what enables Text14. Typing the
        // 4 has to come after it.
        c.SSCheck12->click();
        EXPECT_TRUE(c.Text14->isEnabled());
        EXPECT_TRUE(c.Label28->isEnabled());
        Type(c.Text14, "4");
        // The feather side decides the hemisphere's use.
        c.FeatherOpt1->click();
        EXPECT_FALSE(c.SSFrame21_0->isEnabled());
        EXPECT_EQ(c.Line3->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        c.FeatherOpt3->click();
        EXPECT_TRUE(c.SSFrame21_0->isEnabled());
        c.FeatherOpt2->click();
        // The pressure unit also relabels the first choice of the QNH unit, so that option shows
        // the chosen unit and not a fixed text.
        c.PUopt2->click();
        EXPECT_EQ(c.QNHopt1->text().toStdString(), " hPa");
        c.QNHopt2->click();
        c.GPMopt2->click();
        c.SSCheck27->click();
        c.SSOption3->click();
        // Soundingram starts the program; the sounding window's menus follow.
        c.SSOption25[4]->click();
        EXPECT_TRUE(c.SSPanel1_1->isHidden());
        EXPECT_TRUE(MainView.Menus.Checked("mnuGram"));
        EXPECT_FALSE(MainView.Menus.Checked("mnuSounding"));
        EXPECT_EQ(Display.WxDisplay, -1);
        EXPECT_TRUE(Display.DisplayModeSeq_s.empty());

        c.SSTab1->setCurrentIndex(kAlgorithmTab);
        c.ICEopt2->click();
        EXPECT_FALSE(c.SSFrame39->isHidden());
        EXPECT_FALSE(c.Line9->isHidden());
        c.ICEopt3->click();
        EXPECT_TRUE(c.SSFrame39->isHidden());
        c.ICEopt2->click();
        EXPECT_FALSE(c.SSCheck13->isEnabled());
        c.SSOption23[1]->click();
        EXPECT_TRUE(c.SSCheck13->isEnabled());
        EXPECT_EQ(Cfg.ShowMETAR, 0);
        // Switched on again by hand to separate two effects: the Traditional method takes the
        // report off the diagram, but going back to the other method must leave ShowMETAR as it
        // finds it.
        Cfg.ShowMETAR = -1;
        c.SSOption23[0]->click();
        EXPECT_FALSE(c.SSCheck13->isEnabled());
        EXPECT_EQ(Cfg.ShowMETAR, -1);
        c.CATopt2->click();
        c.SSCheck2->click();
        EXPECT_TRUE(c.Text13->isEnabled());
        c.SSOption22[0]->click();
        c.SSCheck21[1]->click();
        c.cmdRHIopt2->click();
        c.SSCheck18->click();
        Type(c.Text15, "3");
        c.Command1->click();
    });
    EXPECT_EQ(FileCmd.OptionsChanged, -1);
    // The memory is cleared before the file is read, so the values below come from the file or,
    // for anything not stored, from the defaults.
    Pgm = {};
    GetProgram(0);
    EXPECT_EQ(Pgm.WindPlotRatio, 4);
    EXPECT_EQ(Pgm.WindPlotAutoFilterTF, 0);
    EXPECT_EQ(Pgm.Feathers, -1);
    EXPECT_EQ(Pgm.PressureUnits_s, "hPa");
    EXPECT_EQ(Pgm.QNH_s, "in Hg");
    EXPECT_EQ(Pgm.GPMunits_s, "Feet");
    EXPECT_EQ(Pgm.ThickLines, 1);
    EXPECT_EQ(Pgm.ScreenColor, 0);
    EXPECT_EQ(Pgm.DefaultDiagram_s, "Soundingram");
    EXPECT_EQ(Pgm.IceType, 1);
    EXPECT_EQ(Pgm.CATtype, 2);
    EXPECT_EQ(Pgm.IncludePBLTKE, -1);
    EXPECT_EQ(Pgm.CloudWaterLWC_s, "(en)");
    EXPECT_EQ(Pgm.PBLHeffter, -1);
    EXPECT_EQ(Pgm.RHmethod, "Frostpoint");
    EXPECT_EQ(Pgm.DesertMode, -1);
    EXPECT_FLOAT_EQ(Pgm.WindShearXLayerTop, 3);
    // The start-up words of the Soundingram are in the system file.
    Sys = {};
    GetSystem();
    EXPECT_EQ(Sys.AutoType, "Soundingram");
    EXPECT_EQ(Sys.Autoload, "");
    EXPECT_EQ(Sys.AutoDrive, dir.path() + "/data/");
    MainView = {};
    Display = {};
    Cfg = {};
}

// The first part checks which start display is marked at opening, the second that the notice about
// the Custom View comes with each OK after that choice and not once in a run.
TEST_F(ConfigWindowTest, TheStartDisplayShownAtOpeningAndTheCustomViewNoticeAtEveryChoice) {
    struct Open {
        const char* diagram;
        const char* autoType;
        int shown;
        bool ruleShown;
    };
    // The start-up type can overrule the stored diagram. With the type Fusion, the diagram Main
    // shows the Custom View at 6, but Severe is kept and shows at 1. The time-series panel is on
    // show for Severe and Fire and hidden for the others.
    const Open opens[] = {{"VADRHI", "VADRHI", 7, false}, {"Tropical", "Sounding", 8, false},
                          {"Fire", "Sounding", 3, true},  {"Main", "Fusion", 6, false},
                          {"Severe", "Fusion", 1, true}};
    for (const Open& k : opens) {
        SCOPED_TRACE(k.diagram);
        Pgm.DefaultDiagram_s = k.diagram;
        Sys.AutoType = k.autoType;
        WhileShown([&](Config& c) {
            EXPECT_TRUE(c.SSOption25[k.shown]->isChecked());
            EXPECT_EQ(!c.SSPanel1_1->isHidden(), k.ruleShown);
            c.Command2->click();
        });
    }
    const std::string notice =
        "The default Custom View display option will take affect the next time the VELT Program is activated.";
    Pgm = {};
    Sys = {};
    Sys.Autoload = "OAX.RAW";
    // On the second round Sys.AutoType is Fusion already, yet the click and OK must bring the
    // notice again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        prompts.clear();
        prompts.answer(1);
        WhileShown([&](Config& c) {
            c.SSOption25[kCustomViewDisplay]->click();
            c.Command1->click();
        });
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{notice});
        EXPECT_EQ(Sys.AutoType, "Fusion");
        EXPECT_EQ(Sys.Autoload, "");
    }
}

// Every start display clicked in turn: the time-series rule comes and goes with the sounding
// displays, and the window keeps its width and its tab its layout, so OK and Cancel and the
// frames beside the start displays stay under the pointer.
TEST_F(ConfigWindowTest, TheWindowKeepsItsLayoutWhateverStartDisplayIsClicked) {
    WhileShown([&](Config& c) {
        // Layout requests are posted events, and handling one can post the next, so the queue is
        // worked off several times before anything is measured. The same is done after each click.
        for (int k = 0; k < 3; ++k) QApplication::processEvents();
        // Measures in screen coordinates, so a shift of any parent shows as well. An unknown name
        // gives an empty rectangle.
        const auto place = [&c](const char* name) {
            const QWidget* w = c.findChild<QWidget*>(name);
            return w ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
        };
        const char* watched[] = {"SSFrame41", "SSFrame17(0)", "SSFrame17(1)"};
        std::vector<QRect> before;
        for (const char* name : watched) before.push_back(place(name));
        const int width = c.width();
        const QPoint ok = c.Command1->mapToGlobal(QPoint(0, 0));
        // The comparison is with the layout at opening, not with that of the display before, so a
        // small shift at each click cannot add up unnoticed.
        for (int i = 0; i < kStartDisplays; ++i) {
            SCOPED_TRACE(i);
            c.SSOption25[i]->click();
            for (int k = 0; k < 3; ++k) QApplication::processEvents();
            EXPECT_EQ(c.width(), width);
            EXPECT_EQ(c.Command1->mapToGlobal(QPoint(0, 0)), ok) << "OK moved";
            for (std::size_t k = 0; k < before.size(); ++k) EXPECT_EQ(place(watched[k]), before[k]) << watched[k];
        }
        c.Command2->click();
    });
}

TEST_F(ConfigWindowTest, TheDataFolderButtonsAndTheRecentFileListSwitchedOff) {
    Paths.DriveD = Paths.SavedDriveD = dir.path() + "/old/";
    Paths.DriveFileName = dir.path() + "/old/OAX.RAW";
    // Starts with one entry in the list file, so its removal can be seen when the option is
    // switched off and OK is pressed.
    dir.write("VELTFILE.LST", "\"" + Paths.DriveFileName + "\"\r\n");
    int applied = 0;
    MainView.Apply = [&] { ++applied; };
    // The answers are used in the order of the clicks: the sounding folder is cancelled, the
    // Doppler folder comes without a closing slash, and the cross-section folder comes with one.
    prompts.answerFolder(std::nullopt).answerFolder(dir.path() + "/lidar").answerFolder(dir.path() + "/x/");
    WhileShown([&](Config& c) {
        c.SSCommand1[0]->click();
        EXPECT_EQ(Paths.DriveD, dir.path() + "/old/");
        c.SSCommand1[2]->click();
        // The slash is added to the chosen folder, because file names are appended to it directly.
        // The third folder already ends in a slash and must not get a second one.
        EXPECT_EQ(Sys.LidarDataFolder, dir.path() + "/lidar/");
        EXPECT_EQ(c.Text8[2]->text().toStdString(), dir.path() + "/lidar/");
        c.SSCommand1[1]->click();
        EXPECT_EQ(Paths.DriveX, dir.path() + "/x/");
        // The folder buttons are no option change.
        EXPECT_EQ(ConfigWin.Changed, 0);
        c.SSCheck1[0]->click();
        EXPECT_EQ(Pgm.RecentFilesMain, 0);
        c.Command1->click();
    });
    ASSERT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.asked()[0].text, "Browse for Sounding Data Folder");
    EXPECT_EQ(prompts.asked()[1].text, "Browse for Doppler Data Folder");
    EXPECT_EQ(prompts.asked()[2].text, "Browse for Cross-Section DataSet Folder");
    EXPECT_FALSE(std::filesystem::exists(dir.file("VELTFILE.LST")));
    EXPECT_TRUE(GetRecentFiles().empty());
    // At least one refresh of the main window is required, without fixing the number, as several
    // steps may ask for one.
    EXPECT_GE(applied, 1);

    // Switched on again, the list starts with the file in memory.
    WhileShown([&](Config& c) {
        c.SSCheck1[0]->click();
        c.Command1->click();
    });
    EXPECT_EQ(GetRecentFiles(), std::vector<std::string>{Paths.DriveFileName});
    MainView = {};
}

TEST_F(ConfigWindowTest, TheVapourPressureChoiceRebuildsTheLookupTables) {
    Paths.DriveAllUsers = Paths.DriveP = dir.path() + "/";
    Paths.ServerPC = -1;
    // The curves read again after the tables.
    for (const char* f : {"VELT.IKO", "REFERENCE.DAT"})
        std::filesystem::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
    // Tables made with the default setting serve as the reference. The loop expects the water
    // choice to reproduce them byte for byte and the ice choice to differ from them.
    MakeSATFile();
    MakeWETFile();
    const std::string sat = vb::ReadFileBytes(dir.file("VELT.SAT"));
    const std::string wet = vb::ReadFileBytes(dir.file("VELT.WET"));
    FileCmd.ConfigTab = kAlgorithmTab;
    // The ice choice comes first because the program starts with water; in this order each click
    // is a real change. The second pass also shows that the rebuild goes all the way back to the
    // reference files.
    for (QRadioButton* Config::*choice : {&Config::VaporOpt1, &Config::VaporOpt2}) {
        WhileShown([&](Config& c) {
            (c.*choice)->click();
            // The click only marks the tables as out of date. They are rebuilt by OK, which is why
            // the files are compared after the window has closed.
            EXPECT_EQ(ConfigWin.TablesChanged, -1);
            c.Command1->click();
        });
        const bool ice = choice == &Config::VaporOpt1;
        SCOPED_TRACE(ice ? "water and ice" : "water only");
        EXPECT_EQ(Pgm.SatVaporPres_s, ice ? "Ice" : "Water");
        EXPECT_EQ(vb::ReadFileBytes(dir.file("VELT.SAT")) == sat, !ice);
        EXPECT_EQ(vb::ReadFileBytes(dir.file("VELT.WET")) == wet, !ice);
    }
}

// The same box can treat Enter and leaving differently. In Text3, 85 followed by Enter becomes 80
// with a click sound, but 85 stays when the box is merely left, and 120 becomes 99 there without a
// sound.
TEST_F(ConfigWindowTest, ParcelBoxesTakeTheirBoundsOnEnterOrWhenLeft) {
    struct Case {
        const char* box;
        std::string typed;
        bool enter;  // Enter pressed in the box, else the box is left
        double (*stored)();
        double want;
        std::string shown;
        bool click;
    };
    auto mean = [] { return double(Pgm.CCLMeanLayer); };
    auto search = [] { return double(Pgm.SearchDepth); };
    auto depth = [] { return double(Pgm.CAPEdepth); };
    auto dcape = [] { return double(Pgm.DCAPEdepth); };
    auto sst = [] { return double(Pgm.SST); };
    // Halves go to the even neighbour here as well: 2.5 gives 2 and 3.5 gives 4 in Text9, and
    // 250.5 gives 250 in Text2. Text28 shows one decimal, so 5 comes back as 5.0.
    const Case cases[] = {
        {"Text2", "0", true, mean, 1, "1", true},
        {"Text2", "750", true, mean, 500, "500", true},
        {"Text2", "100000", false, mean, 500, "500", false},
        {"Text2", "abc", false, mean, 1, "1", false},
        {"Text2", "250.5", true, mean, 250, "250", false},
        {"Text4", "5", true, search, 10, "10", true},
        {"Text4", "1200", false, search, 900, "900", false},
        {"Text9", "0", false, depth, 1, "1", true},
        {"Text9", "2.5", false, depth, 2, "2", false},
        {"Text9", "3.5", false, depth, 4, "4", false},
        {"Text9", "40", false, depth, 40, "40", false},
        {"Text9", "100000", false, depth, 32767, "32767", false},
        {"Text28", "0", false, dcape, 0.1, "0.1", true},
        {"Text28", "12", false, dcape, 9.9, "9.9", true},
        {"Text28", "5", false, dcape, 5, "5.0", false},
        {"Text3", "85", true, sst, 80, "80", true},
        {"Text3", "85", false, sst, 85, "85", false},
        {"Text3", "120", false, sst, 99, "99", false},
        {"Text3", "-3", false, sst, 0, "0", false},
    };
    Paths.DriveP = dir.path() + "/";
    FileCmd.ConfigTab = kParcelTab;
    WhileShown([&](Config& c) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.box) + " \"" + k.typed + (k.enter ? "\" Enter" : "\" left"));
            auto* box = c.findChild<QLineEdit*>(k.box);
            ASSERT_NE(box, nullptr);
            services.requests.clear();
            box->setText(QString::fromStdString(k.typed));
            if (k.enter) {
                // Enter is sent to the box itself and no focus-out follows, so only the handling
                // of the key is tested in these rows.
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box, &enter);
            } else {
                Type(box, k.typed);
            }
            EXPECT_NEAR(k.stored(), k.want, 1e-5);
            EXPECT_EQ(box->text().toStdString(), k.shown);
            EXPECT_EQ(services.requests, k.click ? std::vector<std::string>{"PlaySound " + dir.file("click_menu.wav")}
                                                 : std::vector<std::string>{});
        }
        Key(c, Qt::Key_Escape);
    });
}

// The rules between parcel, base level, depth and temperature base are followed here through the
// controls, in one chain of clicks where each step starts from the state the step before left.
// Cancel at the end restores only a part of what was changed.
TEST_F(ConfigWindowTest, ParcelChoicesKeepTheirRulesAndCancelPutsThemBack) {
    Pgm.LPLmode = 2;
    Pgm.MultiLift = -1;
    Pgm.CAPEDepthDisplay = 3;
    Pgm.DCAPEmode_s = "slow";
    Pgm.SST = 21.5f;
    Paths.DriveP = dir.path() + "/";
    FileCmd.ConfigTab = kParcelTab;
    const std::string mountain =
        "This option can only be used after 'Local Mountain' parameters are entered in the VELT.MTN configuration "
        "file.\r\n\r\nThese local mountain parameters (height, width, orientation) must be associated with WMO Number = "
        "00000.\r\n\r\nThis file is located here:\r\n\r\n" +
        dir.file("VELT.MTN");
    // Both answers are for the local mountain: the refusal at the first click and the warning at
    // the second, after the file counts as edited.
    prompts.answer(1).answer(1);
    WhileShown([&](Config& c) {
        EXPECT_TRUE(c.Liftopt2->isChecked());
        EXPECT_FALSE(c.Line2->isHidden());
        EXPECT_TRUE(c.Line1->isHidden());
        EXPECT_TRUE(c.SSOption1->isChecked());
        EXPECT_FALSE(c.SSCheck25->isEnabled());
        EXPECT_EQ(c.SSCheck8->text(), QString::fromUtf8(" Hail Region ( -10\u00B0C to -30\u00B0C ) display."));
        // The CCL lifts the surface parcel over the total column, without Multi-Lift.
        c.CAPEbase2->click();
        EXPECT_TRUE(c.Liftopt1->isChecked());
        EXPECT_EQ(Pgm.LPLmode, 1);
        EXPECT_EQ(Pgm.MultiLift, 0);
        EXPECT_FALSE(c.LiftOpt4->isChecked());
        EXPECT_FALSE(c.LiftOpt4->isEnabled());
        EXPECT_TRUE(c.CAPEdepth1->isChecked());
        EXPECT_FALSE(c.CAPEdepth2->isEnabled());
        EXPECT_FALSE(c.CAPEdepth3->isEnabled());
        // The mean layer gives the LFC back with its depth options.
        c.Liftopt3->click();
        EXPECT_EQ(Pgm.CAPEBaseLevel_s, "LFC");
        EXPECT_TRUE(c.CAPEdepth3->isEnabled());
        EXPECT_FALSE(c.Line1->isHidden());
        c.Liftopt1->click();
        // Goes back to the surface parcel and the CCL, so the virtual correction chosen next has a
        // CCL to replace.
        c.CAPEbase2->click();
        // The virtual correction takes the LFC and locks the CCL until the dry bulb.
        c.Capeopt2->click();
        EXPECT_EQ(Pgm.CAPEBaseLevel_s, "LFC");
        EXPECT_FALSE(c.CAPEbase2->isEnabled());
        c.Capeopt1->click();
        EXPECT_TRUE(c.CAPEbase2->isEnabled());
        // The unit button changes the unit, not the number.
        c.Command5->click();
        EXPECT_EQ(c.Command5->text(), QString::fromUtf8("\u00B0F"));
        EXPECT_EQ(Pgm.SSTunits_s, "F");
        // No conversion takes place: 21.5 degrees C becomes 21.5 degrees F. Whoever uses the value
        // has to read SSTunits_s with it.
        EXPECT_FLOAT_EQ(Pgm.SST, 21.5f);
        c.SSOption4->click();
        EXPECT_TRUE(c.SSCheck25->isEnabled());
        c.SSOption13[1]->click();
        // The local mountain needs the mountain file set up.
        c.SSCheck28->click();
        EXPECT_FALSE(c.SSCheck28->isChecked());
        EXPECT_EQ(Pgm.MountainTurbulence, 0);
        // A refused choice takes its check mark back and must not count as a change.
        EXPECT_EQ(ConfigWin.Changed, 0);
        PathSys.MountainFileEdited = -1;
        c.SSCheck28->click();
        EXPECT_EQ(Pgm.MountainTurbulence, -1);
        // The pressure unit of the layer boxes follows the Display Preferences.
        c.PUopt2->click();
        EXPECT_EQ(c.Label5->text().toStdString(), "hPa");
        EXPECT_EQ(c.Label6_1->text().toStdString(), "hPa");
        c.Command4[0]->click();
        c.Command4[1]->click();
        c.Command2->click();
    });
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, "Must first configure mountain data.");
    EXPECT_EQ(prompts.asked()[0].text, mountain);
    EXPECT_EQ(prompts.asked()[1].title, "Local Mountain data warning.");
    // Only the last two requests are compared, since the clicks before them may have recorded
    // other requests, such as beeps.
    const std::vector<std::string> videos(services.requests.end() - 2, services.requests.end());
    EXPECT_EQ(videos, (std::vector<std::string>{"OpenWebAddress " + std::string(MakerVideoPage) + "ParcelLiftingOptions.mp4",
                                                "OpenWebAddress " + std::string(MakerVideoPage) + "VirtualCorrection.mp4"}));
    // Cancel: the lifting choices go back; the unit, the most-unstable method and the mountain stay.
    EXPECT_EQ(Pgm.LPLmode, 2);
    EXPECT_EQ(Pgm.MultiLift, -1);
    EXPECT_EQ(Pgm.CAPEDepthDisplay, 3);
    EXPECT_EQ(Pgm.DCAPEmode_s, "slow");
    EXPECT_EQ(Pgm.SSTunits_s, "F");
    EXPECT_EQ(Pgm.BestParcelMethod, 1);
    EXPECT_EQ(Pgm.MountainTurbulence, -1);
}

// The settings files of configuration `cfg` as the landed writers write them, after `change`
// edited the values in memory.
void WriteConfiguration(const std::string& cfg, const std::function<void()>& change) {
    // The number becomes part of the file names: 2 gives VELT2.PGM, VELT2.HOD and so on. Paths,
    // Words and the settings in memory keep what is set here, so the caller has to reset them
    // before it writes a second configuration.
    Paths.CFGnum_s = cfg;
    Words.MSG = "RestoreTable";
    GetTable();
    GetSounding();
    // Runs after the table and the sounding settings have been read, because that reading would
    // overwrite edits made earlier, and before the first file is saved.
    change();
    SaveTable();
    SaveSounding();
    SaveConfig("");
    SaveProgram();
    SaveSystem();
    SaveThermo("");
    SaveRAWE();
    SaveHodo("");
    SaveFogs();
    SaveHazards();
}

// The danger in a switch is that OK writes the settings of the old configuration over the files of
// the new one. The six files of configuration 2 are therefore kept as bytes and compared after an
// OK that followed the switch.
TEST_F(ConfigWindowTest, AConfigurationSwitchRefillsFromItsFilesAndOkLeavesThemWhole) {
    Paths.DriveP = dir.path() + "/";
    // (The hodograph file keeps the storm mode in force; an empty mode reads back as "AUTO".)
    CoreHooks.StormMode() = "AUTO";
    // One odd value for each group of settings, so that after the switch each group can be told
    // from its defaults.
    WriteConfiguration("2", [] {
        Pgm.WindPlotRatio = 7;
        Hodo.HodoMBLimit = 200;
        FogLayers.FogRHThreshold = 88;
        Haz.HazGust = 50;
        DisplayOpts.ThermogramKm = 7;
        Svr.SvrWxWeight(1) = 9;
    });
    const char* six[] = {"VELT2.PGM", "VELT2.HOD", "VELT2.TBL", "VELT2.SOU", "VELT2.FOG", "VELT2.HAZ"};
    std::vector<std::string> before;
    for (const char* f : six) before.push_back(vb::ReadFileBytes(dir.file(f)));
    // Brings the memory back to defaults, so configuration 0 is written without the odd values of
    // configuration 2.
    Pgm = {};
    Hodo = {};
    FogLayers = {};
    Haz = {};
    DisplayOpts = {};
    WriteConfiguration("0", [] {});
    PathSys.ConfigTitle(2) = "Winter desk";
    FileCmd.ConfigTab = kSystemTab;

    prompts.answer(1);
    WhileShown([&](Config& c) {
        EXPECT_TRUE(c.SSOption6[0]->isChecked());
        EXPECT_EQ(c.Text14->text().toStdString(), "1");
        c.SSOption6[2]->click();
        EXPECT_EQ(Paths.CFGnum_s, "2");
        // The boxes are filled again from the files of the chosen configuration: the wind-plot
        // interval goes from 1 to the 7 written above, before OK.
        EXPECT_EQ(c.Text14->text().toStdString(), "7");
        EXPECT_EQ(ConfigWin.SystemChanged, -1);
        c.Command2->click();
    });
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "VELT configuration is now set to:  Winter desk");
    EXPECT_EQ(prompts.asked()[0].text, "All future program changes will be associated with this configuration option.");
    // Cancel has to take back the number of the configuration together with its settings. With
    // only one of the two restored, later changes would go into the wrong files.
    EXPECT_EQ(Paths.CFGnum_s, "0");
    EXPECT_EQ(PathSys.DefaultCFGnum_s, "0");
    EXPECT_EQ(Pgm.WindPlotRatio, 1);

    prompts.answer(1);
    WhileShown([&](Config& c) {
        c.SSOption6[2]->click();
        c.Command1->click();
    });
    EXPECT_TRUE(std::filesystem::exists(dir.file("VELT.SYS")));
    // OK writes the configuration just loaded, so each file must come out exactly as it was; one
    // setting left over from configuration 0 would change the bytes.
    for (std::size_t i = 0; i < std::size(six); ++i) {
        SCOPED_TRACE(six[i]);
        EXPECT_EQ(vb::ReadFileBytes(dir.file(six[i])), before[i]);
    }
    EXPECT_EQ(Paths.CFGnum_s, "2");
    EXPECT_EQ(Pgm.WindPlotRatio, 7);
    EXPECT_EQ(Hodo.HodoMBLimit, 200);
    EXPECT_EQ(FogLayers.FogRHThreshold, 88);
    EXPECT_EQ(Haz.HazGust, 50);
    EXPECT_EQ(DisplayOpts.ThermogramKm, 7);
    EXPECT_EQ(Svr.SvrWxWeight(1), 9);
    Hodo = {};
    FogLayers = {};
    Haz = {};
    DisplayOpts = {};
    Svr = {};
    Paths.CFGnum_s = "0";
}

TEST_F(ConfigWindowTest, TheFolderButtonsTestTheFolderWithoutTouchingAUsersFileAndTellOnce) {
    Paths.DriveP = dir.path() + "/";
    Paths.ServerPC = -1;
    PathSys.WorkingFlag = -1;
    PathSys.DriveAllUsersManual = dir.path() + "/old/";
    // This word in velt.auf makes the window open with SSCheck11 off. Together with WorkingFlag at
    // -1 it enables the buttons for folders chosen by hand.
    dir.write("velt.auf", "\"Same\"\r\n");
    std::filesystem::create_directories(dir.file("shared"));
    const std::string shared = dir.path() + "/shared/";
    // A file of the user's with an ordinary name stands in the folder to be tested. The writing
    // test must neither overwrite nor delete it, which is checked by its content at the end.
    const std::string mine = dir.write("shared/test.txt", "the user's own notes\r\n");
    FileCmd.ConfigTab = kSystemTab;
    prompts.answerFolder(shared).answer(1);                              // configuration folder, restart notice
    prompts.answerFolder(dir.path() + "/none/").answer(1);               // a folder that cannot be written
    prompts.answerFolder(shared).answer(1);                              // the same folder for the working files
    prompts.answer(1).answer(1);                                         // the per-user check twice
    WhileShown([&](Config& c) {
        EXPECT_FALSE(c.SSCheck11->isChecked());
        EXPECT_TRUE(c.SSCommand3[0]->isEnabled());
        EXPECT_EQ(c.SSCheck11->toolTip().toStdString(), Paths.DriveAllUsers);
        c.SSCommand3[0]->click();
        EXPECT_EQ(c.Text25[0]->text().toStdString(), shared);
        EXPECT_EQ(Paths.DriveAllUsers, shared);
        EXPECT_EQ(PathSys.DriveAllUsersManual, shared);
        // The chosen configuration folder is also recorded in a file inside that folder, with a
        // line end after the path.
        EXPECT_EQ(vb::ReadFileBytes(shared + "AllUsers.txt"), shared + "\r\n");
        EXPECT_EQ(ConfigWin.SystemChanged, -1);
        EXPECT_EQ(ConfigWin.Changed, 0);
        c.SSCommand3[1]->click();
        // A folder that cannot be written is turned down with a message: the setting stays empty
        // and so does its box.
        EXPECT_TRUE(PathSys.DriveUserManual.empty());
        EXPECT_TRUE(c.Text25[1]->text().isEmpty());
        c.SSCommand3[1]->click();
        // Choosing the configuration folder for the working files too brings a warning but is
        // accepted, and the folder takes effect in Paths at once.
        EXPECT_EQ(PathSys.DriveUserManual, shared);
        EXPECT_EQ(Paths.DriveUser, shared);
        c.SSCheck11->click();
        EXPECT_FALSE(c.SSCheck17->isEnabled());
        c.SSCheck11->click();
        EXPECT_TRUE(c.SSCheck17->isEnabled());
        // Without the folders chosen by hand the working folder is forgotten, the other stays.
        c.SSCheck17->click();
        EXPECT_EQ(PathSys.WorkingFlag, 0);
        EXPECT_TRUE(PathSys.DriveUserManual.empty());
        EXPECT_EQ(PathSys.DriveAllUsersManual, shared);
        EXPECT_FALSE(c.SSCommand3[0]->isEnabled());
        Key(c, Qt::Key_Escape);
    });
    ASSERT_TRUE(std::filesystem::exists(mine));
    EXPECT_EQ(vb::ReadFileBytes(mine), "the user's own notes\r\n");
    // Exactly two entries may be left in the folder, the user's test.txt and AllUsers.txt, so
    // whatever file the writing test creates must be gone again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), std::filesystem::directory_iterator()), 2);
    const std::string restart = "VELT must be restarted for any changes to take effect.";
    const std::string userRestart = "VELT must be restarted for this change to take effect.";
    EXPECT_EQ(prompts.messages(),
              (std::vector<std::string>{
                  restart,
                  "VELT was not able access the following path ...\r\n\r\n" + dir.path() +
                      "/none/\r\n\r\nTry manually creating and then deleting any file in this location to verify "
                      "your ability to acess this location.",
                  "Warning.  Use of the same Paths for Configuration and Working files can result in file name "
                  "conflicts and unpredictable program operation.",
                  userRestart, userRestart}));
    // The restart notice of the folders comes once in a run.
    PathSys.WorkingFlag = -1;
    prompts.clear();
    prompts.answerFolder(shared).answer(1);
    WhileShown([&](Config& c) {
        c.SSCommand3[1]->click();
        Key(c, Qt::Key_Escape);
    });
    // The same folder is chosen again in a second opening. The warning about shared paths comes
    // back, while the notice to restart, already given in this run, does not.
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Warning.  Use of the same Paths for Configuration and Working files can result in "
                                     "file name conflicts and unpredictable program operation.");
}

TEST_F(ConfigWindowTest, OkWritesThePerUserWordOnlyWhereTheProgramFolderMayBeWritten) {
    Paths.DriveP = dir.path() + "/";
    FileCmd.ConfigTab = kSystemTab;
    struct Case {
        int16_t programFolderWritable;
        std::string wantAuf;  // velt.auf afterwards (empty: none)
    };
    for (const Case& k : {Case{-1, "\"Same\"\r\n"}, Case{0, ""}}) {
        SCOPED_TRACE(k.programFolderWritable);
        // Removes the file of the row before; otherwise the second row would find it and could not
        // show that nothing was written.
        std::filesystem::remove(dir.file("velt.auf"));
        Paths.ServerPC = k.programFolderWritable;
        prompts.clear();
        if (k.programFolderWritable) prompts.answer(1);
        WhileShown([&](Config& c) {
            EXPECT_EQ(c.SSFrame37->isEnabled(), k.programFolderWritable != 0);
            EXPECT_EQ(c.SSCheck17->isEnabled(), false);
            // In the row without the right to write, the frame around the check box is disabled,
            // and click() does nothing on a disabled button. setChecked works there, as it sets
            // the state without a click, and no notice has to be answered.
            if (k.programFolderWritable)
                c.SSCheck11->click();
            else
                c.SSCheck11->setChecked(false);
            c.Command1->click();
        });
        EXPECT_EQ(std::filesystem::exists(dir.file("velt.auf")) ? vb::ReadFileBytes(dir.file("velt.auf")) : "", k.wantAuf);
    }
    // Shared settings with folders chosen by hand need both folders.
    Paths.ServerPC = -1;
    // The flag asks for folders chosen by hand, but no working folder has been given. OK must
    // refuse and stay open, hence the Esc that follows.
    PathSys.WorkingFlag = -1;
    Paths.DriveAllUsers = dir.path() + "/";
    dir.write("velt.auf", "\"Same\"\r\n");
    prompts.clear();
    prompts.answer(1);
    WhileShown([&](Config& c) {
        c.Command1->click();
        EXPECT_TRUE(c.isVisible());
        Key(c, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Both the Configuration and Working files folders must be specified."});
    EXPECT_EQ(prompts.asked()[0].title, "Missing folder data");
}

// OK shows the hourglass from its checks on while it stores and reads back the settings, and the
// normal pointer again when it closes, or when the folder check keeps the window open.
TEST_F(ConfigWindowTest, OkShowsTheHourglassWhileItStoresTheSettings) {
    // Tells whether a preferences file exists at this moment. Corvel.PGM has the same extension
    // but does not count as one.
    auto preferencesStored = [&] {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().extension() == ".PGM" && e.path().filename() != "Corvel.PGM") return true;
        return false;
    };
    std::vector<std::pair<int, bool>> shown;  // the pointer, and whether the preferences were stored then
    // Each change of the pointer is recorded with the state of the folder at that instant. The
    // pair busy and false, then default and true, shows that the hourglass comes before the first
    // store and goes only after it.
    const platform::ScopedPointerDisplay display([&](int p) { shown.emplace_back(p, preferencesStored()); });
    WhileShown([&](Config& c) { c.Command1->click(); });
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{platform::kBusyPointer, false}, {platform::kDefaultPointer, true}}));
    EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);

    // Refused by the folder check: the hourglass goes, the window stays.
    Paths.DriveP = dir.path() + "/";
    Paths.ServerPC = -1;
    PathSys.WorkingFlag = -1;
    dir.write("velt.auf", "\"Same\"\r\n");
    prompts.clear();
    prompts.answer(1);
    shown.clear();
    WhileShown([&](Config& c) {
        c.Command1->click();
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
        Key(c, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.asked().at(0).title, "Missing folder data");
    // front() and back() must not be called on an empty vector. Only the first and the last
    // pointer are compared, so changes around the message box do not matter.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().first, platform::kBusyPointer);
    EXPECT_EQ(shown.back().first, platform::kDefaultPointer);
}

TEST_F(ConfigWindowTest, TheSectionWindowsProgramOptionsOpenAtTheAskedTabAndAskForARedraw) {
    Words.MSG = "Tool";
    XMenuWords.ii = kAlgorithmTab;
    // Opens through the menu command of the section window instead of the main window's entry,
    // with the wanted tab handed over in XMenuWords.ii.
    EXPECT_TRUE(test::WhileConfigShown(section::mnuProgram_Click, [](Config& c) {
        EXPECT_EQ(c.SSTab1->currentIndex(), kAlgorithmTab);
        c.CATopt2->click();
        c.Command1->click();
    }));
    EXPECT_EQ(Pgm.CATtype, 2);
    // The change is reported to the section window, which has to redraw, and not to the sounding
    // window: OptionsChanged stays 0, although the same OK raises it when the main window opened
    // the options.
    EXPECT_EQ(XWin.DialogChangedTF, -1);
    EXPECT_EQ(FileCmd.OptionsChanged, 0);
    XMenu = {};
    XMenuWords = {};
    XWin = {};
}

TEST_F(ConfigWindowTest, OkMeasuresTheScreenFontRatioAgainOnlyForTheMaximisedMainWindow) {
    struct Case {
        const char* what;
        int16_t automatic, sectionSounding;
        int windowState;
        const char* hodoKind;
        bool measured;
    };
    // The first row meets every condition, and each of the others breaks exactly one: the
    // automatic ratio, no section sounding, the maximised state 2, or the hodograph kind. A row
    // that still measures thus names the condition that is not tested.
    const Case cases[] = {
        {"automatic ratio, maximised main window", -1, 0, 2, "Hodograph", true},
        {"the user's own ratio", 0, 0, 2, "Hodograph", false},
        {"the section's sounding on show", -1, -1, 2, "Hodograph", false},
        {"a main window that is not maximised", -1, 0, 0, "Hodograph", false},
        {"the hodogram", -1, 0, 2, "Hodogram", false},
    };
    int measured = 0;
    // The real measurement is replaced by a counter, which is set to zero for each row; one OK may
    // measure once at most.
    MainView.ResolutionFind = [&] { ++measured; };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        measured = 0;
        Pgm = {};
        Pgm.FontAdjustAuto = k.automatic;
        Modes.SectionSounding = k.sectionSounding;
        MainWin.LastWindowState = k.windowState;
        Hodo.HodoType_s = k.hodoKind;
        WhileShown([](Config& c) { c.Command1->click(); });
        EXPECT_EQ(measured, k.measured ? 1 : 0);
    }
    MainView = {};
    Modes = {};
    MainWin = {};
    Hodo = {};
}

// Builds on the other fixture because the password decides whether the Program Options open, and
// one test goes on from the password window to that refusal.
class PasswordWindowTest : public ConfigWindowTest {
protected:
    // The base class clears Paths, so the program folder is set after its SetUp. ServerPC at -1
    // grants the right to write there, without which the password window refuses to open.
    void SetUp() override {
        ConfigWindowTest::SetUp();
        Paths.DriveP = dir.path() + "/";
        Paths.ServerPC = -1;
    }
    void TearDown() override {
        StartPassword = {};
        ConfigWindowTest::TearDown();
    }
    // Gives an empty string when there is no file, so a test can compare the content without
    // checking for the file first.
    std::string PasswordFileBytes() const {
        return std::filesystem::exists(dir.file("VELT.ABC")) ? vb::ReadFileBytes(dir.file("VELT.ABC")) : std::string();
    }
    // The waiting loop for this window looks only at its visibility. As with the options window,
    // `inside` has to close the window, or the modal call does not return.
    void WhilePasswordShown(const std::function<void(Password&)>& inside) {
        bool seen = false;
        std::function<void()> look = [&] {
            auto* p = dynamic_cast<Password*>(platform::Forms::Find("Password"));
            if (!p || !p->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*p);
        };
        QTimer::singleShot(10, look);
        CommandWindows.Dialogs["Password"]();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(platform::Forms::IsLoaded("Password"));
    }
    // Types as the keyboard does, one key at a time.
    static void Keys(QLineEdit* box, const std::string& text) {
        for (char ch : text) {
            // The character travels as the text of the event, with 0 as the key code, because a
            // line edit inserts that text. Sending key by key lets the rules that act on each key
            // press run, which setText would pass by.
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(ch)));
            QApplication::sendEvent(box, &k);
        }
    }
    static void Enter(QLineEdit* box) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &k);
    }
};

TEST_F(PasswordWindowTest, WithoutAPasswordTwoEqualEntriesCreateIt) {
    prompts.answer(1);
    WhilePasswordShown([&](Password& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), " Change Password and Control Settings");
        // The second box names the window with an ampersand, not with an access key.
        EXPECT_EQ(platform::ShownCaption(w.SSCheck1[1]->text().toStdString()), " Batch & Timer Processing Options.");
        // Without a password there is nothing to confirm, so the box for the current one is locked
        // and OK is available from the start.
        EXPECT_FALSE(w.Text1->isEnabled());
        EXPECT_TRUE(w.Command1->isEnabled());
        EXPECT_EQ(w.Text2->echoMode(), QLineEdit::Password);
        // The check boxes go with the second control option only.
        EXPECT_TRUE(w.SSOption1[0]->isChecked());
        EXPECT_FALSE(w.SSCheck1[0]->isEnabled());
        w.SSOption1[1]->click();
        EXPECT_TRUE(w.SSCheck1[0]->isEnabled());
        w.SSCheck1[0]->click();
        // A leading blank goes; an 18th character is not taken.
        Keys(w.Text2, " abcdefghijklmnopqr");
        EXPECT_EQ(w.Text2->text().toStdString(), "abcdefghijklmnopq");
        w.Text2->clear();
        Keys(w.Text2, "Secret1");
        Keys(w.Text3, "Secret1");
        w.Command1->click();
    });
    // The file keeps the salted hash, never the password; the password is in force.
    const std::string file = PasswordFileBytes();
    // rfind with position 0 looks only at the start of the text, so this asks whether the file
    // begins with the name of the method.
    EXPECT_EQ(file.rfind("PBKDF2-HMAC-SHA256", 0), 0u);
    EXPECT_EQ(file.find("Secret1"), std::string::npos);
    // Reads the file back before the password is tried, so the match is made against what was
    // stored and not against values still in memory. Capital and small letters count as different.
    ReadPasswordFile();
    EXPECT_TRUE(PasswordMatches("Secret1"));
    EXPECT_FALSE(PasswordMatches("secret1"));
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Password successfully created."});
    // The second control option sets PasswordForFunctions and leaves PasswordAtStart at 0; the
    // first check box sets ProtectProgramOptions. They are stored in VELT.SYS, apart from the
    // password file.
    EXPECT_EQ(PathSys.PasswordForFunctions, -1);
    EXPECT_EQ(PathSys.PasswordAtStart, 0);
    EXPECT_EQ(PathSys.ProtectProgramOptions, -1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("VELT.SYS")));
}

TEST_F(PasswordWindowTest, WithAPasswordTheCurrentOneOpensTheBoxesAndEmptyNewBoxesRemoveIt) {
    ASSERT_TRUE(SavePasswordFile("Secret1"));
    // One answer for each message in turn: the wrong current password, the two new entries that
    // differ, and the removal.
    prompts.answer(1).answer(1).answer(1);
    WhilePasswordShown([&](Password& w) {
        EXPECT_TRUE(w.Text1->isEnabled());
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_FALSE(w.Command2->isEnabled());
        // Differs from the password only in its first letter, and OK must stay locked after Enter.
        Keys(w.Text1, "secret1");
        Enter(w.Text1);
        EXPECT_FALSE(w.Command1->isEnabled());
        w.Text1->clear();
        Keys(w.Text1, "Secret1");
        Enter(w.Text1);
        EXPECT_TRUE(w.Command1->isEnabled());
        Keys(w.Text2, "One");
        Keys(w.Text3, "Two");
        w.SSOption1[1]->click();
        w.Command1->click();
        // Refused, but the control settings are written first.
        EXPECT_TRUE(w.isVisible());
        // The control settings are taken over before the two new entries are compared, so they
        // hold even though the new password was refused.
        EXPECT_EQ(PathSys.PasswordForFunctions, -1);
        w.Text2->clear();
        w.Text3->clear();
        Keys(w.Text2, "x");
        w.Text2->clear();
        // Both new boxes have been typed in and are empty again, which is the request to remove
        // the password. Boxes that were never touched keep it, as the test of the control settings
        // alone shows.
        w.Command1->click();
    });
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"You must enter the correct Password before continuing.",
                                                            "The last 2 password entries do not match.",
                                                            "Password successfully removed."}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("VELT.ABC")));
    EXPECT_FALSE(StartPassword.PasswordSet);
}

TEST_F(PasswordWindowTest, OnlyTheSettingsEditedKeepThePasswordAndTheLockHolds) {
    ASSERT_TRUE(SavePasswordFile("Secret1"));
    const std::string file = PasswordFileBytes();
    WhilePasswordShown([&](Password& w) {
        Keys(w.Text1, "Secret1");
        Enter(w.Text1);
        w.SSOption1[1]->click();
        w.SSCheck1[0]->click();
        w.Command1->click();
    });
    // The bytes must be the same, so the password file is not written anew: hashing the same
    // password with another salt would already change them.
    EXPECT_EQ(PasswordFileBytes(), file);
    EXPECT_TRUE(StartPassword.PasswordSet);
    EXPECT_EQ(PathSys.ProtectProgramOptions, -1);
    // The Program Options are now refused.
    prompts.answer(1);
    // Called directly, since the lock set a moment ago refuses the window before it shows. Flag
    // and password in force are both taken over without a restart.
    CommandWindows.Config();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"See your VELT Program manager for assistance."});
}

TEST_F(PasswordWindowTest, WithoutTheRightToWriteTheProgramFolderTheWindowCloses) {
    Paths.ServerPC = 0;
    prompts.answer(1);
    // The window gives its notice and closes during loading, so the call returns by itself and no
    // waiting loop is needed.
    CommandWindows.Dialogs["Password"]();
    EXPECT_FALSE(platform::Forms::IsLoaded("Password"));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "You need administrative authority to access these options.");
    EXPECT_EQ(prompts.asked()[0].title, "Restricted Access");
    EXPECT_FALSE(std::filesystem::exists(dir.file("VELT.ABC")));
}

TEST_F(PasswordWindowTest, APasswordFileThatCannotBeWrittenIsNeverReportedAsCreated) {
    // A program folder that is gone since the start: neither VELT.SYS nor VELT.ABC can be written.
    Paths.DriveP = dir.path() + "/gone/";
    // More answers than the test counts on, because it does not fix how many messages the two
    // failing files bring. What it does fix is that none reports success and that the last one
    // names the password file.
    for (int i = 0; i < 4; ++i) prompts.answer(1);
    WhilePasswordShown([&](Password& w) {
        Keys(w.Text2, "Secret1");
        Keys(w.Text3, "Secret1");
        w.Command1->click();
    });
    const std::vector<std::string> told = prompts.messages();
    EXPECT_EQ(std::count(told.begin(), told.end(), "Password successfully created."), 0);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "The password file VELT.ABC in " + dir.path() + "/gone/ could not be changed.");
    // A password must not be in force when its file could not be written; the state in memory has
    // to follow the file.
    EXPECT_FALSE(StartPassword.PasswordSet);
}

// Runs without a window or fixture, so it clears the settings itself at both ends. It pins down
// which values a restore brings back, which it rounds on the way, and which edits it leaves.
TEST(OptionsSnapshotTest, CancelReturnsFourValuesRoundedAndLeavesTheExcludedEdits) {
    Pgm = {};
    PathSys = {};
    Paths = {};
    // Four values with fractions, three of them exact halves. The restore rounds halves to the
    // even number: 30.5 gives 30, 2.5 gives 2 and 75.5 gives 76, while 74.6 simply gives 75. Three
    // of the four are not edited after the snapshot, so a restore changes even untouched values.
    Pgm.ShearSRLayerDeg = 30.5f;
    Pgm.ShearSRLayerPct = 74.6f;
    Pgm.CAPETempBase = 2.5f;
    Pgm.IcingRH = 75.5;
    Pgm.FontAdjustRatio = 1.5f;
    const OptionsSnapshot s = SnapshotOptions();
    Pgm.ShearSRLayerDeg = 10;
    Pgm.LPLmode = 2;
    Pgm.RHmethod = "Ice";
    Pgm.SRTopBunkers = 9;
    Pgm.FontAdjustRatio = 0.7f;
    PathSys.ConfigTitle(3) = "edited";
    PathSys.DriveUserManual = "manual-edited/";
    Paths.CFGnum_s = "2";
    RestoreOptions(s);
    EXPECT_FLOAT_EQ(Pgm.ShearSRLayerDeg, 30);
    EXPECT_FLOAT_EQ(Pgm.ShearSRLayerPct, 75);
    EXPECT_FLOAT_EQ(Pgm.CAPETempBase, 2);
    EXPECT_DOUBLE_EQ(Pgm.IcingRH, 76);
    EXPECT_EQ(Pgm.LPLmode, 1);
    EXPECT_EQ(PathSys.ConfigTitle(3), "");
    // Comes back together with the settings, since the number decides which files they belong to;
    // it was 0 when the snapshot was taken.
    EXPECT_EQ(Paths.CFGnum_s, "0");
    // Not put back.
    EXPECT_EQ(Pgm.RHmethod, "Ice");
    EXPECT_EQ(Pgm.SRTopBunkers, 9);
    EXPECT_FLOAT_EQ(Pgm.FontAdjustRatio, 0.7f);
    EXPECT_EQ(PathSys.DriveUserManual, "manual-edited/");
    Pgm = {};
    PathSys = {};
    Paths = {};
}

// StartDisplayWords compares the start display at opening with the one chosen now and rewrites the
// start-up file, folder and type only where needed. The words file and old mark what was left
// alone.
TEST(OptionsSnapshotTest, TheStartUpWordsAfterAChangeOfTheStartDisplay) {
    struct Case {
        const char* what;
        std::string atOpen, now, autoTypeAtOpen, autoType;
        std::string wantLoad, wantDrive, wantType;
    };
    // For example, going from Main to XSection empties the file, takes folder X and sets the type
    // XSection, but a type of XSunix already loads a section and is kept. Fusion empties the file
    // even when nothing changed, and going back from a section to Main takes folder D and the type
    // Sounding.
    const Case cases[] = {
        {"unchanged: nothing", "Main", "Main", "Sounding", "Sounding", "file", "old", "Sounding"},
        {"section", "Main", "XSection", "Sounding", "Sounding", "", "X", "XSection"},
        {"section already loading a section", "Main", "XSection", "XSunix", "XSunix", "file", "old", "XSunix"},
        {"lidar keeps its words", "Main", "VADRHI", "Sounding", "Sounding", "file", "old", "Sounding"},
        {"Soundingram", "Main", "Soundingram", "Sounding", "Sounding", "", "D", "Soundingram"},
        {"Custom View, also unchanged", "Fusion", "Fusion", "Fusion", "Fusion", "", "old", "Fusion"},
        {"lidar left", "VADRHI", "VADRHI", "VADRHI", "Sounding", "file", "old", "Sounding"},
        {"lidar left for the main display", "VADRHI", "Main", "VADRHI", "Sounding", "", "old", "Sounding"},
        {"back to the sounding from a section", "XSection", "Main", "XSunix", "XSunix", "", "D", "Sounding"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Pgm = {};
        Sys = {};
        Paths = {};
        // One-letter folders are enough, as the function only copies them; they show which of the
        // two folders was taken over.
        Paths.DriveD = "D";
        Paths.DriveX = "X";
        Pgm.DefaultDiagram_s = k.now;
        Sys.Autoload = "file";
        Sys.AutoDrive = "old";
        Sys.AutoType = k.autoType;
        // The call gets the state at opening as arguments and reads the present state from Pgm and
        // Sys, so both must be set before it.
        StartDisplayWords(k.atOpen, k.autoTypeAtOpen);
        EXPECT_EQ(Sys.Autoload, k.wantLoad);
        EXPECT_EQ(Sys.AutoDrive, k.wantDrive);
        EXPECT_EQ(Sys.AutoType, k.wantType);
    }
    Pgm = {};
    Sys = {};
    Paths = {};
}

}  // namespace
}  // namespace velt
