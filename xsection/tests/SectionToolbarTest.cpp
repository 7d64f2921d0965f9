// The section window's Analyze toolbar on the real Texas section: the list of active analyses
// through the buttons' clicks, the colour-fill sequences, the engine's cancel, the replays, the
// refusals, the layout, the gestures, the pressure lines, and the Analyze command with the
// section it leaves drawn.
#include <gtest/gtest.h>

#include <QAction>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QImage>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/tests/ControlImage.h"
#include "platform/Forms.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "platform/tests/support/QtTestSupport.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/tests/IntervalDialogDriver.h"
#include "xsection/tests/TexasSectionWindow.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/ToolXSectionForm.h"

namespace velt::test {
namespace {

using xtool::XTool;
using xtool::XToolForm;

// VELT_REQUIRE_SAMPLE takes this name and gives the test the file as gts, which is then handed to
// Open. The catalogue test near the end needs no soundings and does without it.
constexpr const char* kTexasSoundings = "temp/gts_TEMP_PILOT_part1.txt";

// Each test drives the toolbar through the xtool functions or its real buttons, then reads the
// program-wide objects they write to. The fixture puts counting hooks between the toolbar and the
// drawing engine, so a test can tell what was asked for from what was drawn.
class SectionToolbarTest : public TexasSectionWindowTest {
protected:
    // The base runs first, so the list, the toolbar state and its controls start from default
    // values whatever the base or an earlier test left in them.
    void SetUp() override {
        TexasSectionWindowTest::SetUp();
        SectionAnalyses = {};
        XTool = {};
        XToolForm = {};
    }
    // The three globals are cleared after the base has closed down, so anything written to them on
    // the way out is wiped too.
    void TearDown() override {
        answering.reset();
        TexasSectionWindowTest::TearDown();
        SectionAnalyses = {};
        XTool = {};
        XToolForm = {};
    }
    // The Texas section open in the window, the toolbar's controls loaded; the boxes that follow
    // are answered with their default buttons unless queued.
    CrossSectionForm& Open(const std::string& gts, bool colorize) {
        auto& w = OpenTexasWindow(gts);
        // These flags hold -1 for true and 0 for false. Both are set before the refresh and the
        // toolbar's Load, so each of those runs with the colour mode the test asked for.
        XView.ColorizeTF = SectionView.ColorizeTF = colorize ? -1 : 0;
        mnuRefresh_Click();
        xtool::Load();
        // The engine's calls counted on their way to the real one.
        realGridX = XForm.GridX;
        // The hook in place now is kept so that the wrapper below can pass calls on to it.
        realRedraw = XForm.RedrawAnalyses;
        // The code and Words.MSG are recorded before the real engine runs, so neither depends on
        // what drawing does to the shared words. fakeEngine is read at each call, which lets a
        // test set it after Open has returned.
        XForm.GridX = [this](int16_t code) {
            drawn.push_back(code);
            handed.push_back(Words.MSG);
            if (fakeEngine) return;
            realGridX(code);
        };
        // The list is copied at the moment of the call, so redrawnWith shows how many redraws were
        // asked for and also what each one would have drawn.
        XForm.RedrawAnalyses = [this] {
            redrawnWith.push_back(List());
            if (!fakeEngine) realRedraw();
        };
        return w;
    }
    // Slots count from 1 and only the first BosXC of them are live. Codes beyond the count may
    // still sit in the array and are not part of the list.
    static std::vector<int> List() {
        std::vector<int> v;
        for (int k = 1; k <= SectionAnalyses.BosXC; ++k) v.push_back(SectionAnalyses.BosXCodes(k));
        return v;
    }
    // Fills the list directly, without pressing a button or drawing. Slots past the new count keep
    // their old codes. A replay test uses this to state what was listed before calling BossXPlot.
    static void SetList(const std::vector<int>& codes) {
        SectionAnalyses.BosXC = int16_t(codes.size());
        for (size_t k = 0; k < codes.size(); ++k) SectionAnalyses.BosXCodes(int(k) + 1) = int16_t(codes[k]);
    }
    // Looks through every request recorded so far, so a sound played earlier also counts. Where an
    // earlier one could satisfy the check, services.requests must be cleared first.
    bool Played(const std::string& wav) const {
        const std::string want = "PlaySound " + Paths.DriveP + wav;
        return std::find(services.requests.begin(), services.requests.end(), want) != services.requests.end();
    }
    // Keeps only message boxes, in the order they were asked. Titles().back() therefore needs at
    // least one box to have come up.
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& q : answers.asked())
            if (q.kind == "MsgBox") t.push_back(q.title);
        return t;
    }
    static void Click(const std::string& name) { xtool::Click(name, true); }
    // A deep copy: the picture keeps its pixels when the window is drawn on again, so two moments
    // can be compared.
    static QImage Picture(CrossSectionForm& w) { return w.surface().image().copy(); }

    platform::RecordingServices services;
    // Must stay declared after services. Members are built in order and destroyed in reverse, so
    // the scope is gone before the recorder it refers to.
    platform::ScopedServices servicesScope{services};
    std::function<void(int16_t)> realGridX;
    std::function<void()> realRedraw;
    // When true, clicks still change the list, the buttons and the captions, but the calls stop at
    // the hooks and nothing is contoured.
    bool fakeEngine = false;
    std::vector<int16_t> drawn;
    // Runs parallel to drawn: the entry at a given position is the word that was in Words.MSG when
    // that code was sent. A test that compares positions clears both together.
    std::vector<std::string> handed;
    std::vector<std::vector<int>> redrawnWith;
};

TEST_F(SectionToolbarTest, ClicksKeepTheAnalysesInTheOrderTheyWereSwitchedOn) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    auto& w = Open(gts, false);
    QAction* refresh = w.findChild<QAction*>("mnuRefresh");
    ASSERT_TRUE(refresh);
    EXPECT_FALSE(refresh->isEnabled()) << "nothing to draw again yet";
    for (const char* b : {"cmdTemp", "cmdPT", "cmdRH"}) Click(b);
    ASSERT_EQ(List(), (std::vector<int>{1, 2, 6})) << ::testing::PrintToString(answers.messages());
    EXPECT_TRUE(refresh->isEnabled()) << "the drawn analyses can be drawn again";
    EXPECT_EQ(drawn, (std::vector<int16_t>{1, 2, 6}));
    // The toolbar leaves the parameter's word in Words.MSG before it calls the engine: code 1 goes
    // with TMP, 2 with PT and 6 with RHw.
    EXPECT_EQ(handed, (std::vector<std::string>{"TMP", "PT", "RHw"}));
    EXPECT_EQ(XToolForm("cmdRH").Caption, "RH/w");
    EXPECT_EQ(XToolForm("cmdRH").Width, 1100) << "room for the colour key";
    // PT sits in the middle of {1, 2, 6}. Taking it off must close the gap and keep the order of
    // the others, giving {1, 6}.
    Click("cmdPT");
    EXPECT_EQ(List(), (std::vector<int>{1, 6}));
    EXPECT_EQ(redrawnWith, (std::vector<std::vector<int>>{{1, 6}})) << "one redraw with both";
    EXPECT_EQ(XTool.On["cmdPT"], 0);
    EXPECT_EQ(XToolForm("cmdPT").Width, 1300);
    // The first click takes Temp off {1, 6} and leaves {6}; the second appends it, giving {6, 1}.
    // An analysis does not get its old place back.
    Click("cmdTemp");
    Click("cmdTemp");
    EXPECT_EQ(List(), (std::vector<int>{6, 1})) << "switched on again it is drawn last";
}

TEST_F(SectionToolbarTest, TheColourFilledAnalysisTakesItsLinesOnTheSecondClickAndGoesOnTheThird) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, true);
    fakeEngine = true;
    struct Step {
        const char* button;
        std::vector<int> list;
    };
    // In the first run another analysis lies between the two entries of code 1, and the third
    // click removes only the later one: {1, 2, 1} becomes {1, 2}. In the second run the entries
    // are neighbours and both go: {1, 1} becomes empty.
    const std::vector<std::vector<Step>> runs = {
        {{"cmdTemp", {1}}, {"cmdPT", {1, 2}}, {"cmdTemp", {1, 2, 1}}, {"cmdTemp", {1, 2}}},
        {{"cmdTemp", {1}}, {"cmdTemp", {1, 1}}, {"cmdTemp", {}}},
    };
    for (const auto& run : runs) {
        // Empties the list and switches the buttons off, so the second run starts from nothing and
        // its first click gives {1} again.
        mnuRefresh_Click();
        for (const Step& s : run) {
            Click(s.button);
            EXPECT_EQ(List(), s.list) << s.button;
        }
    }
    // This holds for the second run, which ends with an empty list. After the first run code 1 is
    // still listed.
    EXPECT_EQ(XAnal.ColorFillName, "") << "the fill went with the list";
}

TEST_F(SectionToolbarTest, AnAnalysisTheEngineCancelsLeavesTheListAndTheButtonOff) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    Click("cmdTemp");
    // This copy is the fixture's counting hook, so calls through the replacement are still
    // recorded in drawn and handed.
    auto cancelling = XForm.GridX;
    // The engine has no return value to report a cancel with. It leaves "UndoAnal" in
    // Words.OtherMSG, and the toolbar looks there after the call.
    XForm.GridX = [&](int16_t code) {
        cancelling(code);
        Words.OtherMSG = "UndoAnal";
    };
    Click("cmdPT");
    EXPECT_EQ(List(), (std::vector<int>{1}));
    EXPECT_EQ(XTool.On["cmdPT"], 0);
    EXPECT_EQ(XToolForm("cmdPT").Width, 1300);
    // The toolbar has to clear the word once it has acted on it; left in place, it would undo the
    // next analysis as well.
    EXPECT_EQ(Words.OtherMSG, "");
}

TEST_F(SectionToolbarTest, AReplayAfterARefreshSwitchesEveryListedAnalysisOnAgain) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    auto& w = Open(gts, false);
    for (const char* b : {"cmdTemp", "cmdPT", "cmdRH"}) Click(b);
    // The refresh below empties the list by its count, while the codes stay in their slots. Saving
    // the count is enough to bring the whole list back.
    const int16_t n = SectionAnalyses.BosXC;
    mnuRefresh_Click();
    EXPECT_EQ(XTool.On["cmdTemp"], 0);
    SectionAnalyses.BosXC = n;
    drawn.clear();
    // Works through the listed codes and switches each button on again, rebuilding the list in the
    // same order and calling the engine once per code.
    BossXPlot();
    EXPECT_EQ(List(), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(drawn, (std::vector<int16_t>{1, 2, 6}));
    for (const char* b : {"cmdTemp", "cmdPT", "cmdRH"}) EXPECT_EQ(XTool.On[b], 1) << b;

    // The toolbar's own replay when it is next activated: captions and keys only.
    const QImage before = Picture(w);
    drawn.clear();
    // The analyses are already on the section here, so activation must only restore what the
    // toolbar itself shows. Hence the empty drawn and the unchanged picture.
    xtool::Activate();
    EXPECT_EQ(List(), (std::vector<int>{1, 2, 6}));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(Picture(w), before);
    EXPECT_EQ(XToolForm("cmdPT").Caption, "Theta");
    EXPECT_EQ(XToolForm("cmdPT").Width, 1100);
}

TEST_F(SectionToolbarTest, TheReplayRunsTheRefractivityButtonForItsKUnitsAndSkipsUnknownCodes) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    XStore.RefractivityUnit_s = "K";
    struct Case {
        std::vector<int> listed, replayed;
    };
    // With the unit K, code 10 has to find the refractivity button. Codes 0 and 149 belong to no
    // button and drop out without leaving a gap: {1, 0, 2, 149} is rebuilt as {1, 2}.
    for (const Case& c : std::vector<Case>{{{1, 10, 2}, {1, 10, 2}}, {{1, 0, 2, 149}, {1, 2}}}) {
        mnuRefresh_Click();
        // Set after the refresh, since the refresh would empty it again.
        SetList(c.listed);
        BossXPlot();
        EXPECT_EQ(List(), c.replayed);
    }
}

TEST_F(SectionToolbarTest, TheHundredAndFirstAnalysisIsRefused) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    // The list holds at most 100 entries. It is filled with code 2 so that a write of Temp's code
    // 1 over the last slot would show in the check below.
    SetList(std::vector<int>(100, 2));
    Click("cmdTemp");
    EXPECT_EQ(SectionAnalyses.BosXC, 100);
    EXPECT_EQ(SectionAnalyses.BosXCodes(100), 2);
    EXPECT_TRUE(Played("thump.wav"));
    EXPECT_EQ(XTool.On["cmdTemp"], 0);
    EXPECT_EQ(XToolForm("cmdTemp").Width, 1300);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(SectionToolbarTest, OlderDatasetsAndVerticalWindOnlyRefuseWhatTheyCannotSupply) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    struct Case {
        std::string stamp;
        std::vector<int> refused, accepted;
    };
    // Each row pairs codes a stamp must refuse with codes it must let through, often neighbours,
    // to pin where the limits lie. Code 150 is refused for 6010 but accepted for 6300, so its
    // limit falls between those stamps; 160 is accepted for all three stamps it is tried with.
    const std::vector<Case> cases = {
        {"6300", {152, 153, 154, 155, 156, 157, 158, 159, 161, 162, 163, 164}, {160, 150, 151, 1}},
        {"6010", {56, 100, 141, 150, 151, 159, 164}, {160, 55, 1}},
        {"5800", {44, 45, 47, 49, 50, 51, 52, 53, 54, 55, 56}, {43, 46, 48, 160}},
        {"6804", {}, {164, 162, 56}},
    };
    for (const Case& c : cases) {
        XData.XVersion = c.stamp;
        for (const bool refuse : {true, false})
            for (const int code : refuse ? c.refused : c.accepted) {
                // What the last code left is cleared, drawn is emptied and state starts at 0, so
                // each code is judged on its own although all of them use the cmdTemp button.
                xtool::EraseXBoxes();
                drawn.clear();
                // The answers pile up over the whole test. Only a box beyond this count belongs to
                // the call below, and the size check comes first so that back() is read only when
                // there is a new one.
                const size_t asked = answers.asked().size();
                int16_t state = 0;
                xtool::ToolA("Left", "A", int16_t(code), "cmdTemp", true, state, "X", "Thing", "Thing");
                const bool boxed = answers.asked().size() > asked &&
                                   answers.asked().back().title == "Thing data is not available";
                EXPECT_EQ(boxed, refuse) << c.stamp << " code " << code;
                EXPECT_EQ(drawn.empty(), refuse) << c.stamp << " code " << code;
                if (boxed) {
                    // rfind with position 0 can match only at the start, so a result of 0 means
                    // that the text begins with this sentence.
                    EXPECT_EQ(answers.asked().back().text.rfind("This dataset was created by an older VELT program.", 0), 0u);
                    EXPECT_EQ(answers.asked().back().style & platform::style::HelpButton, platform::style::HelpButton);
                }
            }
    }
    // A later stamp than those in the table, so that the age of the dataset does not get in the
    // way of the wind limitation tested next.
    XData.XVersion = "6946";
    XData.WindWOnly = -1;
    // The code stays 13 and the button cmdWind throughout; only the word changes. The refusal
    // therefore goes by the word, and WWND alone passes.
    for (const char* word : {"WND", "XWND", "UWND", "VWND", "SHR", "CAT", "LLWS", "WWND"}) {
        xtool::EraseXBoxes();
        drawn.clear();
        int16_t state = 0;
        xtool::ToolA("Left", "A", 13, "cmdWind", true, state, word, "Wind", "Wind");
        const bool refused = std::string(word) != "WWND";
        EXPECT_EQ(drawn.empty(), refused) << word;
        if (refused) {
            EXPECT_EQ(answers.asked().back().title, "Wind data limitation") << word;
        }
    }
}

TEST_F(SectionToolbarTest, TheUserIndexCodesNameTheirAnalysisByTheTextBeforeTheAt) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    struct Case {
        int code;
        std::string word, name;
    };
    // Codes 129, 130 and 135 cut the word at the @ and close it with a bracket: "Scaler#1@x"
    // becomes "Scaler#1)". With nothing before the @, or no @ at all, the name is empty. Codes 131
    // and 1 keep the word whole, @ included.
    for (const Case& c : std::vector<Case>{{129, "Scaler#1@x", "Scaler#1)"},
                                           {135, "@x", ""},
                                           {130, "Scaler", ""},
                                           {131, "Scaler#1@x", "Scaler#1@x"},
                                           {1, "TMP@x", "TMP@x"}}) {
        xtool::EraseXBoxes();
        int16_t state = 0;
        xtool::ToolA("Right", "L", int16_t(c.code), "cmdMeteo", true, state, c.word, "m", "m");
        EXPECT_EQ(XTool.CurrentName, c.name) << c.code << " " << c.word;
    }
}

TEST_F(SectionToolbarTest, TheLayoutPlacesBothColumnsAndTheDatasetDecidesTheCaptions) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    // Opened for the first time, the window sits just under the section window's menu.
    EXPECT_EQ(XToolForm.Top, 1200);
    EXPECT_EQ(XToolForm.Left, 30);
    XTool.ToolbarTop = -300;
    XData.ExtraName(2) = "Lidar T";
    // Position and captions are worked out in Load, so the changes to ToolbarTop and ExtraName
    // take effect only through a second call.
    xtool::Load();
    struct Place {
        const char* name;
        double left, top;
    };
    // Places are in twips. The first rows of the left column step by 300 (10, 310, 610), and the
    // right column starts at 1320. Moving one button in the layout shifts the rows that follow, so
    // samples are taken down to the bottom of both columns.
    for (const Place& p : std::vector<Place>{{"cmdTemp", 0, 10},       {"cmdPT", 0, 310},      {"cmdePT", 0, 610},
                                             {"cmdHiCAT", 0, 6660},   {"cmdRefresh", 0, 9110}, {"cmdMore", 0, 9460},
                                             {"cmdClicks", 0, 9810},  {"cmdCAPEplus", 1320, 10}, {"cmdTrop", 1320, 5760},
                                             {"cmd100", 1320, 7310},  {"cmdMeteo", 1320, 7610}, {"cmdExtra1", 1320, 8160},
                                             {"cmdExtra2", 1320, 8460}, {"cmdExtra3", 1320, 8760}}) {
        EXPECT_EQ(XToolForm(p.name).Left, p.left) << p.name;
        EXPECT_EQ(XToolForm(p.name).Top, p.top) << p.name;
    }
    EXPECT_EQ(XToolForm.Height, 10510);
    EXPECT_FALSE(XToolForm("cmdBlank").Visible);
    EXPECT_FALSE(XToolForm("cmd150").Visible);
    EXPECT_FALSE(XToolForm("cmdCAPEneg").Visible);
    EXPECT_EQ(XToolForm.Top, 10) << "a window above the screen opens at 10";
    // The dataset's captions: no ozone, a user column 2 only.
    EXPECT_EQ(XToolForm("cmdOzone").Caption, "No Ozone");
    EXPECT_FALSE(XToolForm("cmdExtra1").Enabled);
    EXPECT_EQ(XToolForm("cmdExtra1").Caption, "Extra #1");
    EXPECT_TRUE(XToolForm("cmdExtra2").Enabled);
    EXPECT_EQ(XToolForm("cmdExtra2").Caption, "Lidar T");
    // The user columns' hints: the third has none (it is not the refractivity button).
    EXPECT_EQ(XToolForm("cmdExtra2").ToolTipText, "Extra data #2");
    EXPECT_EQ(XToolForm("cmdExtra3").ToolTipText, "");
    // The button can still be clicked without ozone data: the click is answered with a sound, and
    // neither the list nor the engine is touched.
    Click("cmdOzone");
    EXPECT_TRUE(Played("thump.wav"));
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(drawn.empty());
    // One column, then both, then one again.
    struct Width {
        double width;
        const char* caption;
    };
    EXPECT_EQ(XToolForm.Width, 1400);
    EXPECT_EQ(XToolForm("cmdMore").Caption, "More  >>");
    // cmdMore toggles between the two widths and stays 100 twips narrower than the window: 2615
    // when both columns show, 1300 when one does.
    for (const Width& w : std::vector<Width>{{2715, "<<  Close  <<"}, {1400, "More  >>"}}) {
        Click("cmdMore");
        EXPECT_EQ(XToolForm.Width, w.width);
        EXPECT_EQ(XToolForm("cmdMore").Caption, w.caption);
        EXPECT_EQ(XToolForm("cmdMore").Width, w.width - 100);
    }
    // The width kept in XTool decides how the toolbar opens, so a toolbar loaded with 2715 comes
    // up with both columns and the closing caption.
    XTool.ToolXWidth = 2715;
    xtool::Load();
    EXPECT_EQ(XToolForm("cmdMore").Caption, "<<  Close  <<");
    // Esc closes the toolbar, not while an analysis is drawn.
    EXPECT_TRUE(xtool::KeyDown(27));
    // Either busy flag alone must keep the toolbar open, so each is tried with the other at 0.
    // KeyDown returns true when the key closes the toolbar.
    XTool.Busy = -1;
    EXPECT_FALSE(xtool::KeyDown(27));
    XTool.Busy = 0;
    XBusy.BusyFlag = -1;
    EXPECT_FALSE(xtool::KeyDown(27)) << "nor while the section is contoured";
    EXPECT_FALSE(xtool::QueryUnload(100, 100)) << "and it does not close then";
    // XBusy is not among the objects this fixture resets, so the flag is put back by hand.
    XBusy.BusyFlag = 0;
}

TEST_F(SectionToolbarTest, ShiftAndCtrlPressesListTheValuesAndSpendTheNextClick) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    // The dataset is marked as having fog before Load, so the toolbar is set up with that already
    // known.
    XData.FOGFlag = -1;
    xtool::Load();
    XValues.PrintSourceData = 0;
    // The arguments after the name are the mouse button (1 left, 2 right) and the key mask (1
    // Shift, 2 Ctrl, 3 both). A left press is followed by a Click in real use, so the test makes
    // both calls.
    xtool::MouseDown("cmdTemp", 1, 1);
    EXPECT_TRUE(Played("click_menu.wav"));
    EXPECT_EQ(XValues.PrintSourceParam, "TMP") << "the temperatures are written onto the section";
    EXPECT_EQ(XValues.PrintSourceData, -1);
    Click("cmdTemp");
    EXPECT_TRUE(List().empty()) << "the Click after the Shift press is spent";
    Click("cmdTemp");
    EXPECT_EQ(List(), (std::vector<int>{1}));
    // Fog has no Shift step: it switches as a plain click does.
    xtool::MouseDown("cmdFog", 1, 1);
    Click("cmdFog");
    EXPECT_EQ(List(), (std::vector<int>{1, 54}));
    // Shift with the right button writes the values; no Click follows, so the next one is spent.
    xtool::MouseDown("cmdTemp", 2, 1);
    EXPECT_EQ(XTool.SkipClick, -1);
    // The skip is not tied to the button that was pressed: the press was on Temp, yet PT's click
    // is the one spent.
    Click("cmdPT");
    EXPECT_EQ(XTool.SkipClick, 0);
    EXPECT_EQ(List(), (std::vector<int>{1, 54}));
    // A refusing member only thumps; Ctrl alone counts as Shift does.
    services.requests.clear();
    // The requests were cleared just before, so the thump found below can only come from this
    // press.
    xtool::MouseDown("cmdCAT", 1, 2);
    EXPECT_TRUE(Played("thump.wav"));
    Click("cmdCAT");
    EXPECT_EQ(List(), (std::vector<int>{1, 54}));
}

TEST_F(SectionToolbarTest, ARightPressChangesTheSettingsWithoutRedrawing) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    auto& w = Open(gts, false);
    fakeEngine = true;
    Click("cmdCAT");
    const QImage before = Picture(w);
    // CAT draws no contours: its dialog has no interval to set.
    bool intervalRow = true;
    // The handler is set up before the press because the dialog opens and closes inside MouseDown.
    // intervalRow starts as true, so a dialog that never appears fails the check instead of
    // passing it.
    OnIntervalDialog([&](IntervalSetForm& f) {
        intervalRow = Control(f, "Combo1")->isVisibleTo(&f);
        Press(f, "Command1");
    });
    xtool::MouseDown("cmdCAT", 2, 0);
    EXPECT_FALSE(intervalRow);
    EXPECT_EQ(XTool.ModeMSG, "no");
    EXPECT_EQ(List(), (std::vector<int>{19}));
    // The offscreen window settles its frame (four pixels of height) when the first dialog
    // over it closes; from then on a right press leaves the section as it was.
    QApplication::processEvents();
    const QImage settled = Picture(w);
    // Only the widths are compared, because the height may have settled between the two pictures.
    EXPECT_EQ(settled.width(), before.width());
    OnIntervalDialog([&](IntervalSetForm& f) { Press(f, "Command1"); });
    xtool::MouseDown("cmdCAT", 2, 0);
    EXPECT_EQ(Picture(w), settled);
    // The interval typed for Temperature is its interval from now on.
    std::string caption;
    OnIntervalDialog([&](IntervalSetForm& f) {
        caption = f.windowTitle().toStdString();
        Control<QComboBox>(f, "Combo1")->setCurrentText("7");
        Press(f, "Command1");
    });
    xtool::MouseDown("cmdTemp", 2, 0);
    EXPECT_EQ(caption, " Temperature  analysis");
    // Intervals are stored by analysis code, so Temperature's is number 1. Temp was not switched
    // on, and setting its interval does not list it: only CAT's 19 remains.
    EXPECT_EQ(XStore.XInterval(1), 7.0f);
    EXPECT_EQ(List(), (std::vector<int>{19}));
}

TEST_F(SectionToolbarTest, TheRefractivityButtonFollowsTheUnitLetter) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    XStore.RefractivityUnit_s = "K";
    // Load runs after the unit is set because it writes the caption. The button has two of them
    // for K: "Refr/K-units" when off and "Refr/K" when on.
    xtool::Load();
    EXPECT_EQ(XToolForm("cmdRefrN").Caption, "Refr/K-units");
    Click("cmdRefrN");
    EXPECT_EQ(List(), (std::vector<int>{10}));
    EXPECT_EQ(handed.back(), "REFK");
    EXPECT_EQ(XToolForm("cmdRefrN").Caption, "Refr/K");
    Click("cmdRefrN");
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(XToolForm("cmdRefrN").Caption, "Refr/K-units");
    xtool::MouseDown("cmdRefrN", 1, 1);
    // The values written onto the section go under REFN even while the button analyses in K-units.
    EXPECT_EQ(XValues.PrintSourceParam, "REFN");
}

TEST_F(SectionToolbarTest, ColourFillOnlyParametersAndDatasetsWithoutWinds) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    // Open was called without colour fill, and these two parameters exist only as a fill. The
    // click brings up the box and leaves the list empty.
    for (const char* b : {"cmdSNR", "cmdBack"}) {
        Click(b);
        EXPECT_EQ(Titles().back(), "Isopleth limitation") << b;
        EXPECT_NE(answers.asked().back().text.find("Only colorized "), std::string::npos);
        EXPECT_EQ(answers.asked().back().text.substr(answers.asked().back().text.size() - 4), "\r\n\r\n");
    }
    EXPECT_TRUE(List().empty());
    // Switching the wind speed on and off writes the notice each time.
    platform::RecordingSurface recording;
    platform::Surface* kept = Draw.DrawSurface;
    // The notice is drawn as text, so a recording surface takes the window's place during the two
    // clicks. The old pointer must go back before the test ends, because recording is a local
    // object.
    Draw.DrawSurface = &recording;
    XData.MaxSPDx = 0;
    Click("cmdWind");
    Click("cmdWind");
    Draw.DrawSurface = kept;
    const std::string notice = "DataSet: " + Words.DataSet_s + " does not contain wind data.";
    int n = 0;
    // One notice from switching on and one from switching off make two.
    for (const std::string& c : recording.calls())
        if (c.find(notice) != std::string::npos) ++n;
    EXPECT_EQ(n, 2);
}

TEST_F(SectionToolbarTest, ThePressureLevelsButtonSwitchesEveryChosenLevel) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    for (const std::string units : {"mb", "hPa"}) {
        Pgm.PressureUnits_s = units;
        // The second pass must not see the first one's analyses or records, so the list and all
        // three logs are emptied before the levels are chosen.
        mnuRefresh_Click();
        drawn.clear();
        handed.clear();
        redrawnWith.clear();
        // Level k has analysis code 27 + k, so 4, 7 and 10 give 31, 34 and 37.
        for (int k = 1; k <= 12; ++k) XStore.PressureLineTF(k) = (k == 4 || k == 7 || k == 10) ? -1 : 0;
        // Temp goes on first so that something remains when the levels go off. It also takes the
        // first place in handed, which the comparison below skips.
        Click("cmdTemp");
        Click("cmd100");
        EXPECT_EQ(List(), (std::vector<int>{1, 31, 34, 37})) << units;
        // The engine's words say mb whichever unit is chosen; only the dialog's caption below
        // follows Pgm.PressureUnits_s.
        EXPECT_EQ(std::vector<std::string>(handed.begin() + 1, handed.end()),
                  (std::vector<std::string>{"250mb", "500mb", "850mb"}))
            << units;
        EXPECT_EQ(XToolForm("cmd100").Caption, "Prs Hgts");
        // The height lines of a pressure level have no interval row.
        std::string caption;
        bool intervalRow = true;
        OnIntervalDialog([&](IntervalSetForm& f) {
            caption = f.windowTitle().toStdString();
            intervalRow = Control(f, "Combo1")->isVisibleTo(&f);
            Press(f, "Command1");
        });
        xtool::LevelConfigure(7);
        EXPECT_EQ(caption, " 500 " + units + " Hgt  analysis");
        EXPECT_FALSE(intervalRow) << units;
        Click("cmd100");
        EXPECT_EQ(List(), (std::vector<int>{1}));
        EXPECT_EQ(redrawnWith, (std::vector<std::vector<int>>{{1}})) << "one redraw after the last level";
        EXPECT_EQ(XToolForm("cmd100").Caption, "Pressure Levels");
    }
    // Nothing chosen: the notice, and nothing changes.
    for (int k = 1; k <= 12; ++k) XStore.PressureLineTF(k) = 0;
    Click("cmd100");
    EXPECT_EQ(Titles().back(), "No pressure levels selected");
    EXPECT_EQ(List(), (std::vector<int>{1}));
}

TEST_F(SectionToolbarTest, ARightPressOnThePressureLevelsButtonRedrawsTheLevelsChosenInTheSelector) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    for (int k = 1; k <= 12; ++k) XStore.PressureLineTF(k) = k == 4 ? -1 : 0;
    Click("cmd100");
    ASSERT_EQ(List(), (std::vector<int>{31}));
    bool shownTicked = false;
    // The selector holds MouseDown until it is closed, so the steps inside it are queued
    // beforehand and run from its own event loop. An ASSERT in here leaves only the lambda, and
    // the checks after MouseDown still run.
    QTimer::singleShot(0, [&] {
        auto* sel = dynamic_cast<ToolXSprsForm*>(platform::Forms::Find(kPressureSelectorForm));
        ASSERT_NE(sel, nullptr);
        EXPECT_EQ(sel->windowTitle().toStdString(), "Pressure Line Selector");
        shownTicked = sel->check(4)->isChecked() && !sel->check(5)->isChecked();
        EXPECT_TRUE(List().empty()) << "the levels shown went off before the selector opened";
        sel->check(5)->click();
        // Closing the selector lets MouseDown go on and draw the levels ticked by then: 4 and 5,
        // which are codes 31 and 32.
        sel->findChild<QPushButton*>("Command13")->click();
    });
    xtool::MouseDown("cmd100", 2, 0);
    EXPECT_TRUE(shownTicked);
    EXPECT_FALSE(platform::Forms::IsLoaded(kPressureSelectorForm));
    EXPECT_EQ(List(), (std::vector<int>{31, 32})) << "the levels chosen now are drawn";
    // Shift or Ctrl alone only thumps and spends the Click; both together click.
    xtool::MouseDown("cmd100", 1, 1);
    EXPECT_TRUE(Played("thump.wav"));
    Click("cmd100");
    EXPECT_EQ(List(), (std::vector<int>{31, 32}));
    xtool::MouseDown("cmd100", 1, 3);
    Click("cmd100");
    EXPECT_TRUE(List().empty());
}

TEST_F(SectionToolbarTest, TheMeteogramCatalogueGivesEachIndexItsCode) {
    struct Case {
        int index, code;
    };
    // The codes do not follow the index evenly, so the table samples the places where the step
    // changes: 1 gives 56 and 48 gives 103, both 55 higher, while 50 gives 104, and 55 and 56 are
    // crossed over. Index 49 has an entry but no code, and 87 is past the end.
    for (const Case& c : std::vector<Case>{{1, 56}, {48, 103}, {50, 104}, {55, 110}, {56, 109}, {67, 121}, {68, 123},
                                           {86, 141}, {49, 0}}) {
        ASSERT_NE(xtool::MeteoParameterOf(c.index), nullptr) << c.index;
        EXPECT_EQ(xtool::MeteoParameterOf(c.index)->code, c.code) << c.index;
    }
    EXPECT_EQ(xtool::MeteoParameterOf(87), nullptr);
}

// The temperatures' unit is the degree sign and C, in the program's own single-byte text.
TEST_F(SectionToolbarTest, ConsolidatedTemperaturesShareTheDegreeUnit) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    for (int j = 1; j <= 100; ++j) XStore.MeteoIndexTF(j) = 0;
    XStore.MeteoIndexTF(36) = -1;
    XTool.MeteogramLayout = "Consolidate";
    Click("cmdMeteo");
    // The literal is split because a hex escape takes in every hex digit after it, and C is one.
    EXPECT_EQ(XTool.MeteogramUnits, "\xB0" "C");
}

TEST_F(SectionToolbarTest, TheMeteogramButtonSwitchesTheChosenParameters) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    // Clears all 100 choices before setting the given ones, so a call replaces the earlier choice.
    // The order of the indices does not matter, since they end up as flags.
    auto choose = [](std::vector<int> indices) {
        for (int j = 1; j <= 100; ++j) XStore.MeteoIndexTF(j) = 0;
        for (int j : indices) XStore.MeteoIndexTF(j) = -1;
    };
    // Nothing chosen: the notice, nothing changes.
    choose({});
    Click("cmdMeteo");
    EXPECT_EQ(Titles().back(), "No parameters or indices selected");
    EXPECT_TRUE(List().empty());
    // One common unit: CAPE and DCAPE give it, LI has none and is left out.
    XTool.MeteogramLayout = "Consolidate";
    // Index 6 is CAPE (code 61), 9 is DCAPE (code 64) and 17 is LI.
    choose({6, 9, 17});
    Click("cmdMeteo");
    EXPECT_EQ(List(), (std::vector<int>{61, 64}));
    EXPECT_EQ(XTool.MeteogramUnits, "J/kg");
    EXPECT_EQ(answers.asked().back().title, "Meteogram consolidation problem");
    EXPECT_EQ(answers.asked().back().text.rfind("LI does not have consolidated units of {J/kg}", 0), 0u);
    EXPECT_EQ(handed, (std::vector<std::string>{"CAPE (J/kg)", "DCAPE (J/kg)"}));
    // Off again: the button reads "Meteogram"; LI, the last chosen, is left out again, so no
    // redraw follows the run.
    Click("cmdTemp");
    // Emptied so that the check below sees only redraws asked for by the switch-off run.
    redrawnWith.clear();
    Click("cmdMeteo");
    EXPECT_EQ(List(), (std::vector<int>{1}));
    EXPECT_EQ(XToolForm("cmdMeteo").Caption, "Meteogram");
    EXPECT_TRUE(redrawnWith.empty());
    XTool.MeteogramLayout = "Stack";
    // Without LI the last chosen parameter really is switched off, so the redraw comes after it:
    // one, not one per strip.
    choose({6, 9});
    Click("cmdMeteo");
    Click("cmdMeteo");
    EXPECT_EQ(redrawnWith, (std::vector<std::vector<int>>{{1}})) << "one redraw after the last switch-off";
    // An older dataset: the notice for the parameters after the surface pressure, switched all the same.
    mnuRefresh_Click();
    XData.XVersion = "6550";
    const size_t asked = answers.asked().size();
    choose({67, 68});
    Click("cmdMeteo");
    EXPECT_EQ(List(), (std::vector<int>{121, 123}));
    // Two parameters but a single notice, named after the first. The ASSERT also makes sure that
    // back() is this run's box.
    ASSERT_EQ(answers.asked().size(), asked + 1);
    EXPECT_EQ(answers.asked().back().title, "CIN (-J/kg)");
    // A special slot the dataset does not name is cleared from the choice and not drawn.
    mnuRefresh_Click();
    XData.XVersion = "6946";
    choose({74, 1});
    Click("cmdMeteo");
    EXPECT_EQ(List(), (std::vector<int>{56}));
    EXPECT_EQ(XStore.MeteoIndexTF(74), 0);
    // A listed strip is replayed through the button.
    mnuRefresh_Click();
    choose({1});
    // Choice and list must agree here: code 56 is replayed by pressing the button, which switches
    // on what is chosen, index 1.
    SetList({1, 56});
    BossXPlot();
    EXPECT_EQ(List(), (std::vector<int>{1, 56}));
    // The right press takes the strips off quietly, opens the selector and draws what is chosen then.
    std::vector<int16_t> quiet;
    // Chained onto the fixture's hook to note QuietGrid at the time of each redraw. Looking at it
    // after the press would show only that it is back at 0.
    auto redraw = XForm.RedrawAnalyses;
    XForm.RedrawAnalyses = [&] {
        quiet.push_back(XTool.QuietGrid);
        redraw();
    };
    // Queued before the press for the same reason as with the pressure selector. Box 2 adds code
    // 57, and unloading the form ends the wait.
    QTimer::singleShot(0, [&] {
        auto* sel = dynamic_cast<ToolXSindicieForm*>(platform::Forms::Find(xtool::kMeteoSelectorForm));
        ASSERT_NE(sel, nullptr);
        EXPECT_TRUE(sel->check(1)->isChecked());
        sel->check(2)->click();
        sel->Unload();
    });
    xtool::MouseDown("cmdMeteo", 2, 0);
    EXPECT_EQ(List(), (std::vector<int>{1, 56, 57}));
    ASSERT_FALSE(quiet.empty());
    EXPECT_EQ(quiet.front(), -1) << "the strips went off quietly";
    EXPECT_EQ(XTool.QuietGrid, 0);
}

TEST_F(SectionToolbarTest, TheMeteogramSelectorWidensForTheDatasetsSpecialParameters) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    // All six names are emptied first, so the first load shows the selector without its special
    // column, whatever the sample dataset names.
    for (int n = 1; n <= 6; ++n) XData.UserIdxName(n).clear();
    int narrow = 0;
    {
        auto& sel = platform::Forms::Load<ToolXSindicieForm>(xtool::kMeteoSelectorForm);
        // At least the selector's own width; wider where its boxes' captions need it.
        EXPECT_GE(sel.width(), 10440 / 15);
        // Kept as a number because the form is unloaded before the second one is measured.
        narrow = sel.width();
        EXPECT_EQ(sel.windowTitle().toStdString(), "Meteogram  Parameter  Selector");
        EXPECT_FALSE(sel.check(74)->isEnabled());
        EXPECT_EQ(sel.check(74)->text().toStdString(), " Scaler#1 ");
        platform::Forms::Unload(xtool::kMeteoSelectorForm);
    }
    XData.UserIdxName(2) = "Cloudbase";
    XData.UserIdxUnit(2) = "m";
    auto& sel = platform::Forms::Load<ToolXSindicieForm>(xtool::kMeteoSelectorForm);
    // The column of the special parameters adds its own width.
    EXPECT_EQ(sel.width() - narrow, (12900 - 10440) / 15);
    for (int j : {74, 77, 78, 79, 80}) EXPECT_FALSE(sel.check(j)->isEnabled()) << j;
    EXPECT_TRUE(sel.check(75)->isEnabled());
    EXPECT_EQ(sel.check(75)->text().toStdString(), "Cloudbase");
    EXPECT_EQ(sel.check(75)->toolTip().toStdString(), "m");
    EXPECT_FALSE(sel.check(49)->isVisible());
    sel.check(75)->click();
    // A tick goes straight into the stored choice, without waiting for the form to close.
    EXPECT_EQ(XStore.MeteoIndexTF(75), -1);
    platform::Forms::Unload(xtool::kMeteoSelectorForm);
}

TEST_F(SectionToolbarTest, AnUnattendedReplayKeepsItsNoticesForTheRunsLog) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    Open(gts, false);
    fakeEngine = true;
    for (int k = 1; k <= 12; ++k) XStore.PressureLineTF(k) = 0;
    mnuRefresh_Click();
    // Code 28 is the first pressure level and is replayed through the levels button, which has
    // nothing chosen and so raises its notice. Code 1 follows to show that the replay carries on.
    SetList({28, 1});
    Modes.TimerActive = -1;
    Words.StoredError.clear();
    const size_t asked = answers.asked().size();
    BossXPlot();
    // Set back before the checks, so the flag does not outlive the replay it was meant for.
    Modes.TimerActive = 0;
    EXPECT_EQ(answers.asked().size(), asked) << "no box waits for a person";
    EXPECT_EQ(Words.StoredError.rfind("Click OK, then right-click on the Pressure Levels button", 0), 0u);
    EXPECT_EQ(List(), (std::vector<int>{1})) << "the cycle goes on";
}

// The Analyze command shows the toolbar; two analyses switched on with its buttons leave the
// temperature filled in colour with the potential temperatures drawn over it.
TEST_F(SectionToolbarTest, TheAnalyzeCommandDrawsTheAnalysesOfTheClickedButtons) {
    VELT_REQUIRE_SAMPLE(gts, kTexasSoundings);
    auto& w = Open(gts, true);
    QImage toolbar;
    double scale = 1;
    int ptRight = 0;
    // mnuAnalyze_Click returns only when the toolbar has closed, so the user's part is queued
    // first and runs while the command waits. It fills toolbar, scale and ptRight for the checks
    // afterwards.
    QTimer::singleShot(0, [&] {
        auto* tool = dynamic_cast<ToolXSectionForm*>(platform::Forms::Find(kSectionToolbarForm));
        ASSERT_NE(tool, nullptr);
        // The user clicks once the toolbar is active (its activation lays it out afresh).
        for (int i = 0; i < 200 && XTool.XBoxesReset; ++i) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        ASSERT_EQ(XTool.XBoxesReset, 0) << "the toolbar was activated";
        // The columns are as wide as their widest caption needs; every caption fits, off and on.
        scale = tool->captionScale();
        EXPECT_GE(scale, 1.0);
        // Only the width grows with the captions. At scale 1 it is 1300 / 15 = 86.7, rounded to 87
        // pixels; the height stays at 20.
        EXPECT_EQ(tool->button("cmdTemp")->geometry(), QRect(0, 1, int(1300 * scale / 15 + 0.5), 20));
        EXPECT_EQ(ControlsThatDoNotFit(*tool), std::vector<std::string>{});
        tool->button("cmdTemp")->click();
        tool->button("cmdPT")->click();
        EXPECT_EQ(tool->captionScale(), scale) << "a press does not widen the toolbar";
        EXPECT_EQ(ControlsThatDoNotFit(*tool), std::vector<std::string>{}) << "with two buttons on";
        ptRight = tool->button("cmdPT")->geometry().right();
        // Copied now because the form is gone once the command returns.
        toolbar = tool->surface().image().copy();
        tool->button("cmdMore")->click();
        EXPECT_EQ(ControlsThatDoNotFit(*tool), std::vector<std::string>{}) << "both columns";
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent handles the key before it returns, so an event on the stack is enough here.
        QApplication::sendEvent(tool, &esc);
    });
    section::mnuAnalyze_Click();
    EXPECT_FALSE(platform::Forms::IsLoaded(kSectionToolbarForm)) << "Esc closed it";
    EXPECT_EQ(List(), (std::vector<int>{1, 2}));
    EXPECT_EQ(XAnal.ColorFillName, "TMP");
    // The keys beside the buttons, scaled with them: the fill's light blue third by Temp,
    // Theta's line colour.
    ASSERT_FALSE(toolbar.isNull());
    // Turns a horizontal place in twips into pixels. The scale is taken by value, so this must
    // come after the toolbar has run. Heights are not scaled and are simply divided by 15.
    const auto across = [scale](double twips) { return int(twips * scale / 15); };
    const long theta = XStore.XColor(2);
    EXPECT_GT(across(1190), ptRight);
    // The stored colour has red in its lowest byte, then green, then blue, so 255 is pure red. The
    // row, 460 / 15 = 30, is the middle of Theta's button, which starts at 310 and is 300 high.
    EXPECT_EQ(toolbar.pixelColor(across(1190), 460 / 15), QColor(theta & 0xFF, (theta >> 8) & 0xFF, (theta >> 16) & 0xFF));
    // Two points on Temp's row, at 76 and 82 pixels when the scale is 1, must differ in colour; a
    // plain line key would have the same colour at both.
    EXPECT_NE(toolbar.pixelColor(across(1140), 160 / 15), toolbar.pixelColor(across(1240), 160 / 15))
        << "the fill key's blue and red thirds";
    // The section down to its distance axis (the file lines under it carry the creation time).
    const QImage section = Picture(w);
    EXPECT_TRUE(MatchesControlImage(section.copy(0, 0, section.width(), 425), "section-two-analyses", 400));
}

}  // namespace
}  // namespace velt::test
