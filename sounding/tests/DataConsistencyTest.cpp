/*
 * Runs small soundings through DataConsistencyCheck and checks its verdict in Words.MSG: "OK",
 * "QC-ERROR" when the fault is to be corrected, or "QC-CANCEL" when the sounding is given up.
 * SetSounding writes the global Snd, a mode may then be set, and the check reads both. Scripted
 * prompts answer the message box and record its text, and a recorder takes the place of the
 * progress panel. Later tests cover the modes that mend, store, skip or silence a fault.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DataConsistency.h"
#include "sounding/ProgressPanel.h"
#include "sounding/tests/PanelRecorder.h"

using namespace velt;
namespace answer = platform::answer;

namespace {

struct Level {
    float p, t, td;
};
// Heights are measured from the ground, so -1 lies below the surface.
struct Wind {
    double h;
    int16_t dir;
    float spd;
};

// Starts from an empty Snd, so anything else a test needs there, such as ElevM or MapSounding,
// must be set after this call. The default wind breaks no rule, which leaves a case with only the
// fault it puts into its levels.
void SetSounding(const std::vector<Level>& levels, const std::vector<Wind>& winds = {{0, 270, 10}}) {
    Snd = {};
    // The format matters twice: it begins the title of the box, and RAW turns on the check of the
    // height order.
    Snd.DataForm_s = "RAW";
    Snd.PresLvl = static_cast<int16_t>(levels.size());
    Snd.PRS.redim(Snd.PresLvl);
    Snd.TMP.redim(Snd.PresLvl);
    Snd.DPT.redim(Snd.PresLvl);
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        // The vector counts from 0 and the sounding arrays from 1.
        Snd.PRS(i) = levels[i - 1].p;
        Snd.TMP(i) = levels[i - 1].t;
        Snd.DPT(i) = levels[i - 1].td;
    }
    Snd.WindLvl = static_cast<int16_t>(winds.size());
    Snd.HGT.redim(Snd.WindLvl);
    Snd.DIR.redim(Snd.WindLvl);
    Snd.SPD.redim(Snd.WindLvl);
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        Snd.HGT(i) = winds[i - 1].h;
        Snd.DIR(i) = winds[i - 1].dir;
        Snd.SPD(i) = winds[i - 1].spd;
    }
}

const std::vector<Level> kGood = {{1000, 20, 15}, {925, 15, 10}, {850, 10, 5}};
const std::string kClickOk = "\r\n\r\nClick OK to correct the error.";

class DataCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first because it also clears Progress, which would drop the probe again.
        Reset();
        Progress.ProgressForm = &probe;
    }
    // Progress points at probe, a member of this fixture, so the pointer must be gone before the
    // fixture is destroyed.
    void TearDown() override { Reset(); }
    static void Reset() {
        Words = {};
        Modes = {};
        Snd = {};
        Pgm = {};
        Progress = {};
    }
    // Declared before scope, which refers to it: members are destroyed in reverse order, so the
    // scope ends while the prompts still exist.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
    test::PanelRecorder probe;
};

}  // namespace

TEST_F(DataCheckTest, RepeatedPressureIsReportedAtItsLevel) {
    // Levels 2 and 3 are both 925; the message names the lower number of the pair.
    SetSounding({{1000, 20, 15}, {925, 15, 10}, {925, 14, 9}});
    prompts.answer(answer::OK);
    DataConsistencyCheck();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "Pressures are vertically inconsistent.\r\n\r\nError is at or adjacent to Data Level: 2" + kClickOk);
    EXPECT_EQ(prompts.asked()[0].style, 49);
    EXPECT_EQ(prompts.asked()[0].title, "RAW Data Error");
    EXPECT_EQ(Words.MSG, "QC-ERROR");
    EXPECT_EQ(Words.MsgStyle, "49");
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"color 12"}));

    // Same sounding, other button: only the answer decides between QC-ERROR and QC-CANCEL.
    prompts.answer(answer::Cancel);
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "QC-CANCEL");
}

TEST_F(DataCheckTest, EachFaultAndItsLevel) {
    // The table pairs a sounding with the message it must cause, and limits are tried at and
    // beyond their value: an elevation of 6000 passes, 6000.5 does not. arrange is a plain
    // function pointer, so its lambdas capture nothing and work on globals only.
    struct Case {
        const char* what;
        void (*arrange)();
        std::string text;  // first paragraph of the box; empty when the sounding passes
        // 0 for a fault of the whole sounding, such as its elevation; otherwise counted from 1.
        long level;
    } cases[] = {
        {"good sounding", [] { SetSounding(kGood); }, "", 0},
        {"elevation of exactly 6000 m", [] { SetSounding(kGood); Snd.ElevM = 6000; }, "", 0},
        {"elevation above 6000 m", [] { SetSounding(kGood); Snd.ElevM = 6000.5f; }, "Elevation is greater than 6000 meters.", 0},
        {"pressure rising", [] { SetSounding({{900, 20, 15}, {925, 15, 10}}); }, "Pressures are vertically inconsistent.", 1},
        {"hot level", [] { SetSounding({{1000, 20, 15}, {925, 101, 10}}); }, "Temperature is greater than 100 degrees C.", 2},
        {"dew point above temperature", [] { SetSounding({{1000, 20, 21}, {925, 15, 10}}); }, "T/Td relationship is inconsistent.", 1},
        {"missing dew point", [] { SetSounding({{1000, 20, 999.9f}, {925, 15, 10}}); }, "", 0},
        {"dew point depression", [] { SetSounding({{1000, 20, 15}, {925, 15, -116}}); }, "Dewpoint depression is greater than 130 degrees C.", 2},
        {"RAW heights repeat", [] { SetSounding(kGood, {{0, 270, 10}, {0, 280, 12}}); }, "Height values are vertically inconsistent.", 1},
        {"other formats keep their height order", [] { SetSounding(kGood, {{0, 270, 10}, {0, 280, 12}}); Snd.DataForm_s = "CSV"; }, "", 0},
        {"wind direction", [] { SetSounding(kGood, {{0, 270, 10}, {300, 361, 12}}); }, "Wind direction is greater than 360 degrees.", 2},
        {"wind speed", [] { SetSounding(kGood, {{0, 270, -1}}); }, "Wind speed value is less then 0 knots.", 1},
        {"wind reported by pressure", [] {
             // Winds given at pressure levels have their own count and arrays. The good winds from
             // SetSounding stay in place, so the fault can only come from the 400 at level 2.
             SetSounding(kGood);
             Snd.PresLvlX = 2;
             Snd.PWindDIR.redim(2);
             Snd.PWindSPD.redim(2);
             Snd.PWindDIR(2) = 400;
         }, "Wind direction is greater than 360 degrees.", 2},
        {"wind below ground", [] { SetSounding(kGood, {{-1, 270, 15}, {300, 280, 20}}); Snd.DataForm_s = "CSV"; },
         "Wind  270/15.0  is below the surface elevation.", 1},
        {"below ground needs two pressure levels", [] { SetSounding({{1000, 20, 15}}, {{-1, 270, 15}}); }, "", 0},
    };
    for (const auto& c : cases) {
        // Words and the prompts carry over between cases, so they are cleared here; Snd is renewed
        // by the SetSounding call in each arrange.
        Words = {};
        prompts.clear();
        c.arrange();
        // An answer is queued only where a box is expected; passing cases must ask nothing.
        if (!c.text.empty()) prompts.answer(answer::OK);
        DataConsistencyCheck();
        if (c.text.empty()) {
            EXPECT_EQ(Words.MSG, "OK") << c.what;
            EXPECT_TRUE(prompts.asked().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(prompts.asked().size(), 1u) << c.what;
        EXPECT_EQ(prompts.asked()[0].text,
                  c.text + "\r\n\r\nError is at or adjacent to Data Level: " + std::to_string(c.level) + kClickOk)
            << c.what;
        EXPECT_EQ(Words.MSG, "QC-ERROR") << c.what;
    }
}

TEST_F(DataCheckTest, UnattendedRunsFixTheDewPointAndStoreOtherFaults) {
    Modes.TimerMode = -1;
    // The dew point is 1.5 degrees above the temperature. Unattended, it is lowered to the
    // temperature, 20.0, and the sounding passes.
    SetSounding({{1000, 20, 21.5f}, {925, 15, 10}});
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "OK");
    EXPECT_EQ(Snd.DPT(1), 20.0f);
    // A mended fault leaves no mark; the attended run further down leaves "T/Td" here.
    EXPECT_EQ(Words.ErrorMSG, "");

    // Repeated pressures are not mended. The fault goes to StoredError as the bare sentence,
    // without the level or the request to click OK, and ErrorFlag is raised.
    SetSounding({{1000, 20, 15}, {1000, 15, 10}});
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "QC-ERROR");
    EXPECT_EQ(Words.StoredError, "Pressures are vertically inconsistent.");
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_TRUE(prompts.asked().empty());

    // Soundings of the map generator and the automatic fix are mended the same way.
    Modes = {};
    SetSounding({{1000, 20, 25}, {925, 15, 10}});
    // This flag belongs to the sounding, so it is set after SetSounding, which would erase it.
    Snd.MapSounding = -1;
    DataConsistencyCheck();
    EXPECT_EQ(Snd.DPT(1), 20.0f);
    Modes.TdAutoFix = -1;
    // Building the sounding again also clears MapSounding, so this run passes through TdAutoFix
    // alone.
    SetSounding({{1000, 20, 25}, {925, 15, 10}});
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "OK");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(DataCheckTest, TheDewPointFaultIsMarked) {
    SetSounding({{1000, 20, 21}, {925, 15, 10}});
    prompts.answer(answer::OK);
    DataConsistencyCheck();
    EXPECT_EQ(Words.ErrorMSG, "T/Td");
    // With a user present and no automatic fix the value stays as read: 21 above a temperature of
    // 20.
    EXPECT_EQ(Snd.DPT(1), 21.0f);
}

TEST_F(DataCheckTest, CallersThatSkipOrAcceptTheCheck) {
    SetSounding({{1000, 20, 15}, {1000, 15, 10}});
    // A marker: a filter run returns without touching MSG, whereas the modes below replace it with
    // "OK".
    Words.MSG = "before";
    Modes.FilterRun = -1;
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "before");

    // Pointers to members let the loop set one mode at a time on freshly cleared modes, so each
    // must skip the check by itself.
    int16_t RunModes::*skipping[] = {&RunModes::NoDataChecks, &RunModes::ScanMode};
    for (auto mode : skipping) {
        Modes = {};
        Modes.*mode = -1;
        DataConsistencyCheck();
        EXPECT_EQ(Words.MSG, "OK");
    }
    Modes = {};
    // The sounding still has its repeated pressure; only this flag makes it pass. It is set back
    // below so that it cannot cover for AcceptLevelOrder.
    Snd.VSFLoaded = -1;
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "OK");
    Snd.VSFLoaded = 0;

    // The user already chose to go on with this level order: once.
    Modes.AcceptLevelOrder = -1;
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "OK");
    // The check uses the permission up, so the next sounding with a bad level order is reported
    // again.
    EXPECT_EQ(Modes.AcceptLevelOrder, 0);
    EXPECT_TRUE(prompts.asked().empty());

    // That choice does not cover other faults.
    SetSounding({{1000, 101, 15}, {925, 15, 10}});
    Modes.AcceptLevelOrder = -1;
    // The pressures are in order, but 101 degrees at level 1 still opens the box despite the flag.
    prompts.answer(answer::OK);
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "QC-ERROR");
}

TEST_F(DataCheckTest, LoopsThatSkipBadSoundingsCancelWithoutAsking) {
    SetSounding({{1000, 20, 15}, {1000, 15, 10}});
    Pgm.Skiploop = -1;
    // Skiploop works together with a running loop, either TimerActive or SequenceState. The result
    // is QC-CANCEL, unlike TimerMode above, which stores the fault and gives QC-ERROR.
    Modes.TimerActive = -1;
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "QC-CANCEL");
    Modes = {};
    Modes.SequenceState = -1;
    DataConsistencyCheck();
    EXPECT_EQ(Words.MSG, "QC-CANCEL");
    EXPECT_TRUE(prompts.asked().empty());
    // Without Skiploop the user is asked.
    Pgm.Skiploop = 0;
    // SequenceState is still -1 here, so the box comes back because of Skiploop alone.
    prompts.answer(answer::Cancel);
    DataConsistencyCheck();
    EXPECT_EQ(prompts.asked().size(), 1u);
}

TEST_F(DataCheckTest, TheOzoneMergeAlwaysGoesOnToCorrect) {
    SetSounding({{1000, 20, 15}, {925, 101, 10}});
    Modes.OzoneMergeRun = -1;
    // Cancel is answered on purpose: in this run it still ends in QC-ERROR. The text differs too,
    // without the level and the OK request.
    prompts.answer(answer::Cancel);
    DataConsistencyCheck();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Temperature is greater than 100 degrees C.\r\n\r\nContact NIV for assistance.");
    EXPECT_EQ(Words.MSG, "QC-ERROR");
}
