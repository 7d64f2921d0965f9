// The Soundingram Options dialog offscreen: the upper limit's spin ladder, the rules that keep
// the scales and the difference mode consistent with the soundings and panels, the pressure
// unit captions, Apply, Undo, the wide-screen test, the Custom View opening and the video.
#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>
#include <sstream>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "soundingram/GramWindow.h"
#include "soundingram/UpperLimit.h"
#include "soundingram/tests/GramTestSupport.h"
#include "soundingram/ui/DiagramG.h"

namespace velt::test {
namespace {

// The dialog works directly on global settings, so the fixture resets those it touches around each
// test. Tests set the globals first and then call Open(), because the dialog takes its starting
// state from them while loading.
class SoundingramOptionsTest : public GramTest {
protected:
    void SetUp() override {
        GramTest::SetUp();
        Screen = {};
        Draw = {};
        Pgm = {};
        Tool.OptionsChanged = 0;
        // The dialog stores its last tab here on closing, so without this reset a test could open
        // on the tab an earlier one left.
        GramOptionsTab = 0;
        Cfg.MBLimit = 100;
        RegisterDiagramG();
    }
    void TearDown() override {
        // The dialog is removed while the globals it works on still hold the test's values; they
        // are reset afterwards.
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        Screen = {};
        Draw = {};
        Pgm = {};
        Tool.OptionsChanged = 0;
        GramTest::TearDown();
    }
    DiagramG& Open() {
        auto& d = platform::Forms::Load<DiagramG>(kGramOptionsName);
        d.show();
        // Lets the events queued by show() run, so the tests read the widgets in their settled
        // state.
        QApplication::processEvents();
        return d;
    }
};

TEST_F(SoundingramOptionsTest, TheSpinButtonFollowsItsLadderAndClearsTheAutomaticLimit) {
    struct Case {
        bool up;
        float from, to;
    };
    // Up means a lower pressure. From 660 it stops at the next multiple of 50, 650, and from there
    // goes on to 600, while down simply adds 50, so 640 becomes 690. Below 50 the steps are finer,
    // as 0.1 to 1 shows, and the ends 0.001 and 1000 stay put.
    const Case cases[] = {{true, 60, 10},    {true, 660, 650},   {true, 650, 600}, {true, 0.001f, 0.001f},
                          {false, 640, 690}, {false, 1000, 1000}, {false, 0.1f, 1}, {false, 50, 100}};
    Gram.GramAutoTop = -1;
    DiagramG& d = Open();
    EXPECT_EQ(d.lblLimitLine[2]->text().toStdString(), "Upper mb limit is automatically set.");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
        Cfg.MBLimit = c.from;
        // Each spin clears the box, so it is ticked again; otherwise just the first case would
        // test the clearing.
        d.chkAuto->setChecked(true);
        (c.up ? d.cmdSpinUp : d.cmdSpinDown)->click();
        EXPECT_FLOAT_EQ(Cfg.MBLimit, c.to);
        EXPECT_FALSE(d.chkAuto->isChecked());
        EXPECT_EQ(Gram.GramAutoTop, 0);
        EXPECT_TRUE(d.lblLimitValue->isEnabled());
        EXPECT_TRUE(d.cmdApply->isEnabled());
    }
    Cfg.MBLimit = 250;
    d.cmdSpinDown->click();
    EXPECT_EQ(d.lblLimitLine[3]->text().toStdString(), "Upper limit is preset at 300 mb");
}

TEST_F(SoundingramOptionsTest, TheDifferenceAndScaleRulesFollowTheSoundingsAndPanels) {
    Gram.GramDifference = -1;
    DiagramG& d = Open();
    d.optTwo->click();
    d.optPanels[2]->click();
    d.optData->click();
    EXPECT_TRUE(d.fraDiff->isEnabled());
    EXPECT_TRUE(d.optDifference->isEnabled());
    d.optVelt->click();
    // Leaving the data view disables the choice between comparing and differencing but keeps the
    // stored difference mode, so it is still there when the choice becomes available again.
    EXPECT_FALSE(d.fraDiff->isEnabled());
    EXPECT_FALSE(d.optCompare->isEnabled());
    EXPECT_EQ(Gram.GramDifference, -1);
    // Two soundings: a height scale on the left takes the pressure scale off the right.
    d.optScale[1][0]["km"]->click();
    // The first index of optScale is the panel and the second the side, 0 for left and 1 for
    // right. The km scale on the left forces the right one to "none" and locks its mb option.
    EXPECT_EQ(Gram.GramLeft1_s, "km");
    EXPECT_EQ(Gram.GramRight1_s, "none");
    EXPECT_TRUE(d.optScale[1][1]["none"]->isChecked());
    EXPECT_FALSE(d.optScale[1][1]["mb"]->isEnabled());
    // With a height scale and two soundings the heights are switched to AGL, and MSL can no longer
    // be chosen.
    EXPECT_EQ(Gram.GramHeightMode_s, "AGL");
    EXPECT_TRUE(d.optAGL->isChecked());
    EXPECT_FALSE(d.optMSL->isEnabled());
    EXPECT_EQ(d.lblHeightMode[2]->text().toStdString(), "Height Mode = AGL");
}

TEST_F(SoundingramOptionsTest, HectopascalsShowInTheCaptionsWhileTheStoredWordsStayMillibars) {
    Pgm.PressureUnits_s = "hPa";
    Gram.GramAutoTop = 0;
    Cfg.MBLimit = 200;
    DiagramG& d = Open();
    EXPECT_EQ(d.optScale[1][0]["mb"]->text().toStdString(), " hPa");
    EXPECT_EQ(d.optScale[3][1]["mb"]->text().toStdString(), " hPa");
    EXPECT_EQ(d.lblLimit->text().toStdString(), " Upper hPa Limit");
    EXPECT_EQ(d.lblLimitLine[2]->text().toStdString(), "Upper limit is preset at 200 hPa");
    // Going to km and back makes the click itself store the word, so the check does not merely
    // find the value from before.
    d.optScale[2][0]["km"]->click();
    d.optScale[2][0]["mb"]->click();
    EXPECT_EQ(Gram.GramLeft2_s, "mb");
}

TEST_F(SoundingramOptionsTest, ApplyDropsTheSoundingsOnlyAfterASwitchFromTheScanner) {
    for (const bool switched : {false, true}) {
        SCOPED_TRACE(switched ? "switched" : "kept");
        // The value -1 stands for the scanner. Choosing one sounding leaves it, and Apply then
        // sets the loaded count to 0; a grid change alone keeps the 5.
        Gram.GramSoundings = -1;
        GramNow.GramLoaded = 5;
        DiagramG& d = Open();
        if (switched) d.optOne->click();
        else d.chkGrid->click();
        d.cmdApply->click();
        EXPECT_EQ(GramNow.GramLoaded, switched ? 0 : 5);
        EXPECT_FALSE(d.cmdApply->isEnabled());
        EXPECT_TRUE(d.cmdUndo->isEnabled());
        // Closing here makes the next pass load a new dialog, which reads the scanner setting
        // again.
        d.cmdClose->click();
        EXPECT_FALSE(platform::Forms::IsLoaded(kGramOptionsName));
    }
}

TEST_F(SoundingramOptionsTest, UndoRestoresTheOpeningButNotASpunLimit) {
    // These values are what the dialog remembers on opening and what Undo must bring back.
    Gram.GramSoundings = 2;
    Gram.GramPanels = 2;
    Gram.GramCompare = 1;
    Gram.GramDifference = 0;
    Gram.GramAutoTop = 0;
    Cfg.MBLimit = 300;
    DiagramG& d = Open();
    d.optDifference->click();
    d.optF->click();
    d.optBottom->click();
    d.optPanels[1]->click();
    d.cmdSpinDown->click();
    // A click on a disabled button does nothing in Qt, so these two checks make sure the changes
    // took hold; otherwise finding the old values after Undo would prove nothing.
    ASSERT_EQ(Gram.GramDifference, -1);
    ASSERT_EQ(Gram.GramTempUnit_s, "F");
    d.cmdApply->click();
    // Undo goes back to the state at opening, even though Apply has run in between.
    d.cmdUndo->click();
    EXPECT_EQ(Gram.GramDifference, 0);
    EXPECT_EQ(Gram.GramTempUnit_s, "C");
    EXPECT_EQ(Gram.GramAxis2Place_s, "top");
    EXPECT_EQ(Gram.GramPanels, 2);
    EXPECT_TRUE(d.optPanels[2]->isChecked());
    // The spin took the limit from 300 to 350, and Undo leaves it there.
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 350);
    EXPECT_FALSE(d.cmdApply->isEnabled());
    EXPECT_FALSE(d.cmdUndo->isEnabled());
    EXPECT_FALSE(d.cmdSave->isEnabled());
}

TEST_F(SoundingramOptionsTest, ThreePanelsNeedAWideMaximisedWindow) {
    Gram.GramPanels = 3;
    Screen.ws = Screen.wsMeasured = 1;
    // Queued before Open(), because the message appears while the dialog is loading.
    prompts.answer(1);
    DiagramG& d = Open();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Screen display limitation");
    EXPECT_EQ(prompts.asked()[0].text,
              "The expanded 3-panel option can only be displayed on a widescreen monitor, and the VELT window must be "
              "maximized.");
    // The refused third panel falls back to two, in the option button as well as in the stored
    // setting.
    EXPECT_TRUE(d.optPanels[2]->isChecked());
    EXPECT_EQ(Gram.GramPanels, 2);
    // A wide screen with the window maximised takes them, whatever stretch its drawing has.
    Screen.wsMeasured = 1.33f;
    // Screen.ws is still 1 here, so the third panel is granted on the measured ratio and the
    // window state, not on the drawing's stretch.
    Draw.LastWindowState = 2;
    d.optPanels[3]->click();
    EXPECT_EQ(Gram.GramPanels, 3);
    EXPECT_EQ(d.SSTab1->tabText(3).toStdString(), "Panel 3");
}

TEST_F(SoundingramOptionsTest, ForACustomViewPanelApplyClosesWithTheChangeFlag) {
    Modes.CustomViewMode = -1;
    Gram.GramSoundings = 3;
    DiagramG& d = Open();
    // A custom view panel holds one sounding, so opening the dialog overwrites the 3 set above.
    EXPECT_EQ(Gram.GramSoundings, 1);
    EXPECT_TRUE(d.fraCount->isHidden());
    EXPECT_TRUE(d.cmdSave->isHidden());
    EXPECT_TRUE(d.cmdUndo->isHidden());
    d.chkVGrid->click();
    d.cmdApply->click();
    // Apply closes the dialog here, unlike in the normal mode, and the caller learns of the change
    // from this flag.
    EXPECT_EQ(Tool.OptionsChanged, -1);
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramOptionsName));
}

// The video goes only to the web-address service, and only for a web address.
TEST_F(SoundingramOptionsTest, TheVideoOpensOnlyAWebAddressAndLogsARefusal) {
    platform::RecordingServices services;
    // Declared after services, so the redirection ends before the recorder it points to is
    // destroyed.
    platform::ScopedServices scoped{services};
    Log.DriveLog = dir.path() + "/";
    DiagramG& d = Open();
    d.SSTab1->setCurrentIndex(1);
    d.cmdVideo->click();
    ASSERT_EQ(services.requests.size(), 1u);
    // Tab index 1 gives "Tab2" in the file name, as the videos are numbered from one.
    EXPECT_EQ(services.requests[0], "OpenWebAddress https://www.example.com/velt/videos/SoundingramTab2.mp4");
    services.requests.clear();
    const std::string kept = GramVideoBase;
    GramVideoBase = "file:///etc/";
    d.cmdVideo->click();
    // The base address is a global, so it goes back right after the click, before the checks.
    GramVideoBase = kept;
    EXPECT_TRUE(services.requests.empty());
    std::ifstream in(dir.path() + "/veltlog.txt", std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    // The log must hold the complete refused address, with the path added to the base, not the
    // base alone.
    EXPECT_NE(log.str().find("file:///etc/videos/SoundingramTab2.mp4"), std::string::npos) << log.str();
    d.SSTab1->setCurrentIndex(4);
    EXPECT_FALSE(d.cmdVideo->isEnabled());
    // The log folder lies in this test's own directory, so the global must not keep pointing
    // there.
    Log = {};
}

// The panel count captions the panel tabs; the grid and height mode are repeated on tabs 2 and
// 3; "Save as Default" writes the settings file and closes the dialog.
TEST_F(SoundingramOptionsTest, PanelTabsFollowThePanelCountAndSaveAsDefaultWritesTheFile) {
    Paths.SettingsWritable = -1;
    Gram.GramPanels = 2;
    DiagramG& d = Open();
    EXPECT_EQ(d.SSTab1->tabText(2).toStdString(), "Panel 2");
    EXPECT_EQ(d.SSTab1->tabText(3).toStdString(), "not used");
    // Three soundings cannot be chosen while two panels are shown; going down to one panel frees
    // the option.
    EXPECT_FALSE(d.optThree->isEnabled());
    d.optPanels[1]->click();
    EXPECT_EQ(d.SSTab1->tabText(2).toStdString(), "not used");
    EXPECT_TRUE(d.optThree->isEnabled());
    d.chkGrid->setChecked(false);
    EXPECT_EQ(d.lblGrids[3]->text().toStdString(), "Grids displayed:  No");
    EXPECT_EQ(Gram.GramHGrid, 0);
    d.optAGL->click();
    EXPECT_EQ(d.lblHeightMode[2]->text().toStdString(), "Height Mode = AGL");
    d.optBottom->click();
    // The third analysis takes the side opposite the second, so moving the second axis to the
    // bottom changes this caption to the top.
    EXPECT_EQ(d.lblAnalysis3->text().toStdString(), "Analysis #3  --  will always be placed at the top.");
    d.optMs->click();
    EXPECT_EQ(Cfg.WindUnits_s, "M/S");
    d.SSTab1->setCurrentIndex(3);
    d.cmdSave->click();
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramOptionsName));
    EXPECT_EQ(GramOptionsTab, 3);
    // Wiping the settings before GetSoundingG ensures that the values checked below come from the
    // saved file and not from memory.
    Gram = {};
    std::string view;
    GetSoundingG(view);
    EXPECT_EQ(Gram.GramPanels, 1);
    EXPECT_EQ(Gram.GramHGrid, 0);
    EXPECT_EQ(Gram.GramHeightMode_s, "AGL");
    EXPECT_EQ(Gram.GramAxis2Place_s, "bottom");
    // The next opening shows the tab shown last.
    DiagramG& again = Open();
    // Called directly, so the check does not depend on the offscreen platform sending an
    // activation event.
    again.Form_Activate();
    EXPECT_EQ(again.SSTab1->currentIndex(), 3);
}

}  // namespace
}  // namespace velt::test
