/*
 * Runs the checks that a section makes before it takes a sounding or saves its list: position,
 * uniqueness of place, rising hours, date and time text. The checks work on shared globals, so a
 * test loads Section and XDialog with the listed soundings or Snd with the new one, makes the
 * call, and reads the verdict from Words.MSG, a flag or the recorded prompts. Message boxes are
 * answered from a script, and an answer is queued before the call that will ask for it. The hour
 * boxes are also followed as they fill and scroll.
 */
#include <gtest/gtest.h>

#include "sounding/CurrentSounding.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/SectionChecks.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {
namespace {

// The letters count beside the numbers: 0, 0 with N and E is a real place, while 0, 0 with empty
// letters means no position.
struct Place {
    double lat, lon;
    const char *latHem, *lonHem;
};

class SectionChecksTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        SizeCoordArrays();
        Section.HourX.redim(Section.MaxSoundings);
        // A box's text, visibility and top share one index, so the three lists need the same
        // length. They count from 0, while LatX and LonX below are filled from 1.
        XDialog.Text3.assign(static_cast<std::size_t>(Section.MaxSoundings), "");
        XDialog.Text3Visible.assign(XDialog.Text3.size(), false);
        XDialog.Text3Top.assign(XDialog.Text3.size(), 0);
    }
    // The soundings already listed, at these places.
    void Listed(std::initializer_list<Place> places) {
        // The count restarts here but List1 only grows, so a test that lists places again clears
        // List1 itself.
        Section.iSetX = 0;
        for (const Place& p : places) {
            const long n = ++Section.iSetX;
            // The list keeps 32-bit values. Near 29.37 neighbouring floats lie about 2e-6 apart,
            // so 29.37 + 1e-9 lands on the same float and has to count as the same place.
            Section.LatX(n) = static_cast<float>(p.lat);
            Section.LonX(n) = static_cast<float>(p.lon);
            Section.LatHemX(n) = p.latHem;
            Section.LonHemX(n) = p.lonHem;
            XDialog.List1.push_back("listed " + std::to_string(n));
        }
    }
    static void NewSounding(const Place& p) {
        Snd.VELTNAME = "new.raw";
        Snd.VELTINFO = "NEW";
        Snd.LatDM = p.lat;
        Snd.LonDM = p.lon;
        Snd.LatHem = p.latHem;
        Snd.LonHem = p.lonHem;
    }
};

TEST_F(SectionChecksTest, ASoundingWithoutAnyPositionIsRefusedInADistanceSectionOnly) {
    struct Case {
        const char* method;
        Place place;
        bool refused;
    } cases[] = {
        {"DISTANCE", {0, 0, "", ""}, true},
        {"DISTANCE", {0, 0, "N", "E"}, false},  // the letters make it a position
        {"TIME", {0, 0, "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.place.latHem);
        prompts.clear();
        if (c.refused) prompts.answer(1);
        Section.Method = c.method;
        NewSounding(c.place);
        CoordZeroCheck();
        // MSG is not reset between cases, so the second case, coming after a refusal, also shows
        // that a passing check clears the old ERROR.
        EXPECT_EQ(Words.MSG, c.refused ? "ERROR" : "");
        if (c.refused) {
            EXPECT_EQ(prompts.messages().at(0), "new.raw has no coordinates and can not be used.");
        }
    }
}

TEST_F(SectionChecksTest, ADistanceSectionRefusesASecondSoundingAtOnePlaceWhateverIsPressed) {
    struct Case {
        const char* name;
        Place place;
        int answer;  // 0: no question
    } cases[] = {
        {"same place, OK", {29.37, 94.98, "N", "W"}, 1},
        {"same place, Cancel", {29.37, 94.98, "N", "W"}, 2},
        {"alike in 32 bits", {29.37 + 1e-9, 94.98, "N", "W"}, 1},
        {"another hemisphere", {29.37, 94.98, "N", "E"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        XDialog.List1.clear();
        Section.Method = "DISTANCE";
        // The repeated place is second in the list, so a comparison with the first entry alone
        // would miss it.
        Listed({{32.83, 97.30, "N", "W"}, {29.37, 94.98, "N", "W"}});
        NewSounding(c.place);
        if (c.answer) prompts.answer(c.answer);
        CoordCheck();
        EXPECT_EQ(Words.MSG, c.answer ? "ERROR" : "");
        if (c.answer) {
            EXPECT_EQ(prompts.messages().at(0), "new.raw  //  NEW  does not have unique coordinates.\r\n\r\n"
                                                "Select a different sounding with unique Lat/Long coordinates.");
        }
    }
    // A dataset made with the waiver keeps such soundings.
    prompts.clear();
    XDialog.CoordWaiver = 1;
    CoordCheck();
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(SectionChecksTest, ATimeSectionAsksOnceForAnotherPlaceAndATimeHeightPlotRefusesIt) {
    Section.Method = "TIME";
    Listed({{48.25, 16.36, "N", "E"}});
    NewSounding({48.25, 16.36, "N", "E"});
    CoordCheck();
    EXPECT_EQ(Words.MSG, "");  // the same place passes silently

    NewSounding({47.0, 15.0, "N", "E"});
    // Style 4 is the Yes/No box, with 7 for No and 6 for Yes. No leaves the place unaccepted, so
    // the next call asks again.
    prompts.answer(7);
    CoordCheck();
    EXPECT_EQ(Words.MSG, "ABORT");
    prompts.answer(6);
    CoordCheck();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_TRUE(XDialog.CoordAccepted);
    CoordCheck();  // accepted once: no further question
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked().at(0).style, 4);

    // CoordAccepted is still set from the Yes above, and the time-height plot refuses the place
    // all the same.
    Section.QuickTimeHeight = -1;
    prompts.answer(1);
    CoordCheck();
    EXPECT_EQ(Words.MSG, "ERROR");
    EXPECT_NE(prompts.messages().back().find("This data can not be used for time-height diagrams."), std::string::npos);
}

TEST_F(SectionChecksTest, TheHoursMustRiseFromZeroOrMore) {
    struct Case {
        std::vector<std::string> hours;
        bool refused;
    } cases[] = {
        {{"0", "6", "12"}, false}, {{"0", "6", "6"}, true}, {{"-1", "5", "10"}, true},
        {{"", "6", "12"}, true},   {{"3"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours.front() + " .. " + c.hours.back());
        prompts.clear();
        Section.Method = "TIME";
        Section.iSetX = static_cast<int16_t>(c.hours.size());
        for (std::size_t k = 0; k < c.hours.size(); ++k) XDialog.Text3[k] = c.hours[k];
        XDialog.TimeUnits = "Hours";
        if (c.refused) prompts.answer(1);
        else prompts.answerFiles({});  // the Save As that follows, cancelled
        CheckAndSave();
        if (c.refused) {
            EXPECT_EQ(Words.MSG, "NoExit");
            EXPECT_EQ(prompts.messages().at(0).rfind("Hours values must consecutively increase using positive numbers.", 0), 0u);
        } else {
            EXPECT_EQ(prompts.asked().at(0).kind, "SaveFile");
        }
    }
}

TEST_F(SectionChecksTest, TheDateTimeOfTheInformationLineNeedsATimeWithSeconds) {
    struct Case {
        const char* info;
        // Both a label and a time with seconds are needed: "Time: 5:30" has no seconds, and the
        // last line has a full time but no label.
        bool found;
    } cases[] = {
        {"OUN  DTG: 2010-05-15 22:45:00", true},
        {"Radiometer Date/Time: 2010-05-15 22:45:00", true},
        {"Time: 5:30", false},
        {"OUN 2010-05-15 22:45:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        prompts.clear();
        Section.DTGfound = 0;
        Section.DTGfromInfo = -1;
        Section.Method = "TIME";
        Section.iSetX = 2;
        // Equal hours are refused when they have to rise, so a line without a usable date and time
        // ends in the message, while a dated one goes on to the file dialog.
        XDialog.Text3[0] = XDialog.Text3[1] = "5";
        Snd.VELTINFO = c.info;
        if (c.found) prompts.answerFiles({});
        else prompts.answer(1);
        CheckAndSave();
        EXPECT_EQ(Section.DTGfound != 0, c.found);
    }
}

TEST_F(SectionChecksTest, TheHourColumnFollowsTheVisibleRowsAndFillsFromItsFirstTwoBoxes) {
    Section.Method = "TIME";
    for (int k = 0; k < 30; ++k) XDialog.List1.push_back("row");
    Section.iSetX = 30;
    XDialog.Text3[0] = "0";
    XDialog.Text3[1] = "3";
    Text3_LostFocus(1);
    EXPECT_EQ(XDialog.Text3[2], "6");
    EXPECT_EQ(XDialog.Text3[4], "12");
    // Box k gets first + k * step: with 0 and 3 the step is 3, and box 29 holds 29 * 3 = 87.
    EXPECT_EQ(XDialog.Text3[29], "87");
    XDialog.Text3[0] = "5";
    Text3_LostFocus(0);  // 5 then 3: nothing changes
    EXPECT_EQ(XDialog.Text3[2], "6");

    // 19 rows show: the down arrow in the last one scrolls the list by one row.
    AlignHourBoxes();
    EXPECT_TRUE(XDialog.Text3Visible[18]);
    EXPECT_FALSE(XDialog.Text3Visible[19]);
    EXPECT_EQ(XDialog.Text3Top[0], 240);
    Text3_KeyDown(18, 40);
    EXPECT_EQ(XDialog.TopIndex, 1);
    EXPECT_EQ(XDialog.FocusedHourBox, 19);
    EXPECT_FALSE(XDialog.Text3Visible[0]);
    EXPECT_TRUE(XDialog.Text3Visible[19]);
    // Box 0 stood at 240 before the scroll. With one row scrolled off, box 19 is 18 rows below the
    // top one: 240 + 18 * 240 = 19 * 240.
    EXPECT_EQ(XDialog.Text3Top[19], 19 * 240);
    Text3_KeyDown(1, 38);  // the up arrow in the top row scrolls back
    EXPECT_EQ(XDialog.TopIndex, 0);
    EXPECT_EQ(XDialog.FocusedHourBox, 0);
}

TEST_F(SectionChecksTest, TheDateTimeTextOrTheKindOfFileTellsWhetherSoundingsCarryTheirTimes) {
    struct Case {
        const char *form, *dtg, *info, *infoAfter;
        bool dated;
    } cases[] = {
        {"CSV", "DTG: 2015-01-24 00:00:00", "VIE", "VIE // DTG: 2015-01-24 00:00:00", true},
        {"CSV", "DTG: 2015-01-24 00:00:00", "VIE Date/Time: x", "VIE Date/Time: x", true},
        {"Sodar/ASC/CSV", "", "S", "S", true},
        {"Radiometric/Composite", "", "R", "R", true},
        {"RAW", "", "OUN", "OUN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Section.DTGfromInfo = 0;
        Snd.DataForm_s = c.form;
        Snd.SoundingDTG2 = c.dtg;
        Snd.VELTINFO = c.info;
        EXPECT_EQ(SourceHasDates(), c.dated);
        // The date text is appended after // when the line has no Date/Time label yet; otherwise
        // the line stays as it was.
        EXPECT_EQ(Snd.VELTINFO, c.infoAfter);
        EXPECT_EQ(Section.DTGfromInfo != 0, c.dated);
    }
}

}  // namespace
}  // namespace velt::test
