/*
 * Checks the warnings raised before a section is analysed, for soundings whose winds,
 * temperatures, dewpoints, liquid water or omega are missing or end too low. Small hand-built
 * soundings go to the check functions, scripted answers stand in for the user, and the outcome is
 * read from msg, the check state and the recorded prompts. An empty msg means go on and "Cancel"
 * means stop. Two tests instead fill the global section and window state and look at what
 * PrepareSectionAnalysis puts into XAnal.Checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Prompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionAnalysisSetup.h"
#include "xsection/SectionDataChecks.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"

namespace velt {
namespace {

// Shared ending of four expected warnings; the one for partly missing winds ends in shorter words
// and is written out in its test.
const std::string kUnreliable = "\r\n\r\nResults will not be reliable in those regions.";

// A sounding from 1000 mb up to `top` mb in 100-mb steps, with or without winds.
CheckedSounding Sounding(float top, int winds, float dew = -10) {
    // Slot 0 is a filler because levels count from 1, so PTLvl is the size less one: a top of 100
    // gives ten levels, 300 gives eight, and 1100 skips the loop and leaves PTLvl at 0.
    CheckedSounding s;
    s.PRS = {0};
    s.DPT = {0};
    for (float p = 1000; p >= top; p -= 100) {
        s.PRS.push_back(p);
        s.DPT.push_back(dew);
    }
    s.PTLvl = int(s.PRS.size()) - 1;
    s.LIQW = s.VDEN = std::vector<float>(s.PRS.size(), 0.0f);
    s.WindLvl = winds;
    s.OmegaFlag = 1;
    return s;
}

// state and msg live through a whole test, so later calls see what earlier ones left. The prompts
// are declared before the scope that refers to them and therefore outlive it.
class SectionDataChecksTest : public ::testing::Test {
protected:
    void SetUp() override { Section = {}; }
    void TearDown() override { Section = {}; }
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
    SectionCheckState state;
    std::string msg;
};

TEST_F(SectionDataChecksTest, SomeSoundingsWithoutWindsWarnOnce) {
    const std::vector<CheckedSounding> s{Sounding(100, 10), Sounding(100, 0)};
    prompts.answer(platform::answer::OK);
    WindLimitChecks(state, s, "WND", msg);
    EXPECT_EQ(msg, "");
    ASSERT_EQ(prompts.messages(), std::vector<std::string>{"Not all velts have wind data.\r\n\r\nResults will not be reliable."});
    EXPECT_EQ(prompts.asked()[0].title, "Warning . . .");
    WindLimitChecks(state, s, "UWND", msg);  // a second parameter: nothing shown, goes on
    EXPECT_EQ(msg, "");
    EXPECT_EQ(prompts.asked().size(), 1u);

    // The first state has already warned and would stay silent, so the Cancel path needs a new
    // one. Cancelling also empties ColorParam_s.
    SectionCheckState fresh;
    fresh.ColorParam_s = "WND";
    prompts.answer(platform::answer::Cancel);
    WindLimitChecks(fresh, s, "WND", msg);
    EXPECT_EQ(msg, "Cancel");
    EXPECT_EQ(fresh.ColorParam_s, "");
}

TEST_F(SectionDataChecksTest, AMissingSoundingEndsTheCheckWithOneWarning) {
    // The second sounding's winds also stop far below the top: answered either way, the
    // warning about the sounding without winds or temperatures is the only one.
    std::vector<CheckedSounding> s{Sounding(100, 10), Sounding(300, 0), Sounding(0, 0)};
    s[1].TopWindY = 5000;
    // With PTLvl at 0 this sounding counts as having no temperatures although its arrays are
    // filled. That message wins over the one that s[1], ending at 300 mb, could cause.
    s[2].PTLvl = 0;
    s[2].WindLvl = 5;
    for (int answer : {platform::answer::OK, platform::answer::Cancel}) {
        // Without a new state for each answer, the wind warning shown in the OK round would be
        // withheld in the Cancel round.
        SectionCheckState fresh;
        prompts.answer(answer);
        const size_t before = prompts.asked().size();
        WindLimitChecks(fresh, s, "WND", msg);
        EXPECT_EQ(prompts.asked().size(), before + 1) << answer;
        EXPECT_FALSE(fresh.UpperWindsLimited) << answer;
        prompts.answer(answer);
        TempLimitChecks(fresh, s, "TMP", msg);
        EXPECT_EQ(prompts.asked().size(), before + 2) << answer;
        EXPECT_EQ(prompts.messages().back(), "One or more soundings have no temperature data." + kUnreliable);
    }
}

TEST_F(SectionDataChecksTest, TheWindowsConditionsAndWindTopsReachTheChecks) {
    // Two soundings, the first with winds up to 16 km, the second only to 1 km, under a
    // 100-mb top: the second limits the wind analyses, and a live update asks nothing.
    SectionView.TopPressure = 100;
    XDraw.GraphTop = 600;
    XDraw.GraphHeight = 6000;
    Section.iSetX = 2;
    // Bounds are inclusive and start at 1. HGTx is indexed by sounding, then level, so level 2
    // holds each wind top: 16000 and 1000 m.
    XData.WindLvlX.redim(1, 2);
    XData.HGTx.redim(1, 2, 1, 2);
    XData.WindLvlX(1) = 2;
    XData.WindLvlX(2) = 2;
    XData.HGTx(1, 1) = 100;
    XData.HGTx(1, 2) = 16000;
    XData.HGTx(2, 1) = 100;
    XData.HGTx(2, 2) = 1000;
    XDraw.SectionBusy = -1;
    XWin.ZoomedTF = -1;
    PrepareSectionAnalysis();
    // Copied before the globals are reset, so a failing expectation below leaves nothing behind
    // for other tests.
    const SectionCheckState c = XAnal.Checks;
    XData = {};
    XDraw = {};
    XWin = {};
    XAnal = {};
    SectionView = {};
    EXPECT_TRUE(c.SectionBusy);
    EXPECT_TRUE(c.ZoomMode);
    // Indexes start at 1, so two soundings need three entries. Y grows downward: the 16 km top
    // lies within 1000 units of TopY, the 1 km top further below it.
    ASSERT_EQ(c.WindTopY.size(), 3u);
    EXPECT_LE(c.WindTopY[1], c.TopY + 1000);
    EXPECT_GT(c.WindTopY[2], c.TopY + 1000);
    EXPECT_NEAR(c.TopY, 600, 1);
}

TEST_F(SectionDataChecksTest, AResizeAndAnAutomaticSectionReachTheChecks) {
    struct Case {
        const char* what;
        int16_t resize, automatic, opened;
    } cases[] = {{"resize redraw", -1, 0, 0}, {"built by itself", 0, -1, 0}, {"window of such a section", 0, 0, -1}};
    // One flag is set per row and all three are compared, so a value that lands in the wrong field
    // shows up.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        XWin.ResizeRedraw = k.resize;
        XWin.AutoOpened = k.opened;
        Section.AutoTimeSection = k.automatic;
        PrepareSectionAnalysis();
        const SectionCheckState c = XAnal.Checks;
        XWin = {};
        XAnal = {};
        XDraw = {};
        Section = {};
        EXPECT_EQ(c.ResizeRedraw, k.resize != 0);
        EXPECT_EQ(c.AutoSection, k.automatic != 0);
        EXPECT_EQ(c.AutoOpened, k.opened != 0);
    }
}

// Unlike partly missing winds, a complete lack shows its box again on the same state, and
// answering OK still gives Cancel.
TEST_F(SectionDataChecksTest, NoWindsCancelEveryTime) {
    const std::vector<CheckedSounding> s{Sounding(100, 0), Sounding(100, 0)};
    for (int run = 0; run < 2; ++run) {
        msg.clear();
        prompts.answer(platform::answer::OK);
        WindLimitChecks(state, s, "WND", msg);
        EXPECT_EQ(msg, "Cancel");
    }
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"There is no wind data.", "There is no wind data."}));
    state.SectionBusy = true;
    msg.clear();
    WindLimitChecks(state, s, "WND", msg);  // strict prompts: a box here would throw
    EXPECT_EQ(msg, "Cancel");
    EXPECT_EQ(prompts.asked().size(), 2u);
}

TEST_F(SectionDataChecksTest, UpperWindAndDewPointWarningsFollowTheParameter) {
    std::vector<CheckedSounding> s{Sounding(100, 10), Sounding(100, 10, 999.9f)};
    s[1].TopWindY = 1500;
    // The same soundings leave LLWS silent but make WND warn and set the flag, so the wind limit
    // depends on the parameter passed.
    WindLimitChecks(state, s, "LLWS", msg);
    EXPECT_FALSE(state.UpperWindsLimited);
    EXPECT_TRUE(prompts.asked().empty());
    prompts.answer(platform::answer::Cancel);
    WindLimitChecks(state, s, "WND", msg);
    EXPECT_TRUE(state.UpperWindsLimited);
    EXPECT_EQ(msg, "Cancel");

    // msg still holds Cancel from the wind warning, so the empty text also shows that
    // TempLimitChecks clears it. The second sounding's 999.9 dewpoints, which count as missing, do
    // not matter to these three parameters.
    for (const char* gx : {"Ozone", "HiCAT", "TMP"}) {
        TempLimitChecks(state, s, gx, msg);
        EXPECT_EQ(msg, "") << gx;
    }
    EXPECT_EQ(prompts.asked().size(), 1u);
    prompts.answer(platform::answer::Cancel);
    TempLimitChecks(state, s, "DEW", msg);
    EXPECT_EQ(msg, "Cancel");
    EXPECT_EQ(prompts.messages().back(), "One or more data levels have missing dewpoints." + kUnreliable);
}

TEST_F(SectionDataChecksTest, TemperatureTopAndMissingTemperatures) {
    const std::vector<CheckedSounding> s{Sounding(100, 5), Sounding(300, 5)};
    state.AutoSection = true;
    TempLimitChecks(state, s, "TMP", msg);  // an automatic section takes it as OK
    EXPECT_EQ(msg, "");
    // The automatic run does not use up the warning: the same state still shows its box once
    // AutoSection is off.
    state.AutoSection = false;
    prompts.answer(platform::answer::Cancel);
    TempLimitChecks(state, s, "TMP", msg);
    EXPECT_EQ(msg, "Cancel");
    EXPECT_EQ(prompts.messages().at(0),
              "Not all soundings have temperature data to 100 mb." + kUnreliable +
                  "\r\n\r\nAdjust the diagram (F8) to avoid this restriction.");

    // This sounding has no levels at all, so even OK ends in Cancel.
    const std::vector<CheckedSounding> none{Sounding(1100, 5)};
    prompts.answer(platform::answer::OK);
    TempLimitChecks(state, none, "TMP", msg);
    EXPECT_EQ(msg, "Cancel");
    EXPECT_EQ(prompts.asked().back().title, "No data . . .");
}

TEST_F(SectionDataChecksTest, ColumnChecksWarnAtEveryRun) {
    std::vector<CheckedSounding> s{Sounding(100, 5), Sounding(100, 5)};
    for (float& v : s[0].LIQW) v = 0.2f;
    s[1].LIQW[1] = 5;
    s[1].PRS[1] = 50;  // present, but only above the section top: counts as missing
    s[1].OmegaFlag = 0;
    // Answers are used in order: OK and Cancel for the two liquid water runs, Cancel for omega.
    // None is left for the calls under the zoom.
    prompts.answer(platform::answer::OK).answer(platform::answer::Cancel).answer(platform::answer::Cancel);
    DataCheckLiqWat(state, s, msg);
    EXPECT_EQ(msg, "");
    DataCheckLiqWat(state, s, msg);
    EXPECT_EQ(msg, "Cancel");
    DataCheckOmega(state, s, msg);
    EXPECT_EQ(msg, "Cancel");
    EXPECT_EQ(prompts.messages().at(0), "One or more soundings have no Liquid Water data." + kUnreliable);
    state.ZoomMode = true;
    msg = "x";
    DataCheckVapDen(state, s, msg);
    DataCheckOmega(state, s, msg);
    EXPECT_EQ(msg, "x");  // under a zoom they do nothing
}

// Nobody there to answer: the warnings are logged and count as OK; no winds at all still cancels.
TEST_F(SectionDataChecksTest, UnattendedRunsTakeWarningsAsOK) {
    // A filled BatchKind_s is what makes the run unattended here; the soundings have the same
    // kinds of gaps that bring up boxes in the tests above.
    Section.BatchKind_s = "CrossData";
    const std::vector<CheckedSounding> s{Sounding(100, 10), Sounding(300, 0, 999.9f)};
    WindLimitChecks(state, s, "WND", msg);
    EXPECT_EQ(msg, "");
    TempLimitChecks(state, s, "DEW", msg);
    EXPECT_EQ(msg, "");
    const std::vector<CheckedSounding> calm{Sounding(100, 0)};
    WindLimitChecks(state, calm, "WND", msg);
    EXPECT_EQ(msg, "Cancel");
    EXPECT_TRUE(prompts.asked().empty());
}

// The table's check kind picks the check: "WAVE" runs both, a level line none, and a Custom
// View panel skips the wind and temperature checks.
TEST_F(SectionDataChecksTest, TableKindPicksTheCheck) {
    const std::vector<CheckedSounding> calm{Sounding(100, 0)};
    struct Case {
        int number;
        bool panel;
        const char* msg;
        size_t boxes;
    } cases[] = {
        {13, false, "Cancel", 1},  // no wind data
        {13, true, "keep", 0},
        {1, false, "", 0},         // temperatures fine
        {28, false, "keep", 0},    // a level line
        {21, false, "", 1},        // the wind notice, then the temperature check empties MSG
        {55, false, "", 0},        // omega present
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The state is shared by all cases, but answers and recorded boxes start afresh, so the
        // box counts are per case.
        prompts.clear();
        if (c.boxes) prompts.answer(platform::answer::OK);
        // The preset text tells a check that never ran, which leaves "keep", from one that ran and
        // emptied msg.
        msg = "keep";
        const SectionParameter* p = FindSectionParameter(c.number);
        ASSERT_NE(p, nullptr);
        RunParameterCheck(p->Check, c.panel, state, calm, std::string(p->Word), msg);
        EXPECT_EQ(msg, c.msg);
        EXPECT_EQ(prompts.asked().size(), c.boxes);
    }
}

}  // namespace
}  // namespace velt
