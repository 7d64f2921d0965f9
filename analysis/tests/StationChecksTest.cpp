// The station stage of the analysis run: gravity, the elevation estimate and its check against
// the surface pressure, and the temperature range check, with the outcome words each leaves.

#include <gtest/gtest.h>

#include <optional>

#include "analysis/StationChecks.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

namespace ans = platform::answer;

class StationChecksTest : public test::PipelineTest {};

TEST_F(StationChecksTest, GravityAtTheStation) {
    struct Case {
        const char* name;
        double lat, lon;
        const char* hem;
        float elevM;
        float expected;
        float tolerance;
    } cases[] = {
        {"no position, 0 m", 0, 0, "", 0, 980.616f, 0.00001f},
        {"equator with a longitude, 0 m", 0, 30, "N", 0, 978.0356f, 0.00001f},
        {"40 N at 1000 m", 40, 105, "N", 1000, 979.8586f, 0.0002f},
        {"latitude without a letter counts as 45", 10, 20, "", 0, 980.6160f, 0.0002f},
        {"southern latitude like the northern one", 40, 105, "S", 1000, 979.8586f, 0.0002f},
    };
    for (const Case& c : cases) {
        Reset();
        SetSurfaceSounding(c.elevM > 500 ? 900.0f : 1000.0f, c.elevM);  // a surface pressure that fits
        Snd.LatDM = c.lat;
        Snd.LonDM = c.lon;
        Snd.LatHem = c.hem;
        VeltCalc(0);
        EXPECT_NEAR(Analysis.Gravity, c.expected, c.tolerance) << c.name;
    }
}

// Prompts of a run nobody watches: no question reaches a person.
struct NobodyAnswers : platform::ScriptedPrompts {
    bool PersonAnswers() const override { return false; }
};

// A station at 0 m whose surface pressure says 1500 m is asked about; the answers and the quiet
// modes end the run with their own words. An aircraft profile, which starts aloft, is asked
// nothing and goes on, also where nobody would answer; a timer or multi-file run refuses it
// before that.
TEST_F(StationChecksTest, AbnormalElevationAndSurfacePressure) {
    struct Case {
        const char* name;
        int16_t timer, forecast, multiFile;
        int answer;  // 0: no box expected
        bool finished;
        const char* errorMsg;
        const char* abortMsg;
        const char* storedError;
        bool nameKept;
        int16_t errorFlag;
        float surface = 845;  // mb, at a station of 0 m
        const char* form = "RAW";
        bool nobody = false;  // nobody answers the boxes
    } cases[] = {
        {"interactive, yes", 0, 0, 0, ans::Yes, true, "", "", "", true, 0},
        {"interactive, no", 0, 0, 0, ans::No, false, "Error", "", "", false, 0},
        {"interactive, cancel", 0, 0, 0, ans::Cancel, false, "Error", "AbortProcess", "", false, 0},
        {"timer", -1, 0, 0, 0, false, "", "", "Surface pressure or elevation is too high.", false, 0},
        {"timer in a multi-file run", -1, 0, -1, 0, false, "", "", "Surface pressure or elevation is too high.", true,
         -1},
        {"forecast", 0, -1, 0, 0, false, "Error", "", "", true, 0},
        {"multi-file run", 0, 0, -1, 0, false, "Error", "", "", true, -1},
        {"nobody answers", 0, 0, 0, 0, false, "", "", "Surface pressure or elevation is too high.", false, 0, 845,
         "RAW", true},
        // The first report of an aircraft on the ground at a high airport: 832 mb at 0 m.
        {"aircraft, nobody answers", 0, 0, 0, 0, true, "", "", "", true, 0, 832, "ACARS", true},
        {"aircraft from 850 mb, nobody answers", 0, 0, 0, 0, true, "", "", "", true, 0, 850, "ACARS", true},
        {"aircraft, interactive", 0, 0, 0, 0, true, "", "", "", true, 0, 832, "ACARS"},
        {"aircraft, timer", -1, 0, 0, 0, false, "", "", "Surface pressure or elevation is too high.", false, 0, 832,
         "ACARS", true},
        {"aircraft, forecast", 0, -1, 0, 0, false, "Error", "", "", true, 0, 832, "ACARS"},
        {"aircraft, multi-file run, nobody answers", 0, 0, -1, 0, false, "", "",
         "Surface pressure or elevation is too high.", true, -1, 832, "ACARS", true},
    };
    for (const Case& c : cases) {
        Reset();
        prompts.clear();
        SetSurfaceSounding(c.surface, 0, c.form);  // 845 mb is 1505 m in the standard atmosphere
        Modes.TimerMode = c.timer;
        Modes.ForecastMode = c.forecast;
        Modes.MultiFileRun = c.multiFile;
        if (c.answer) prompts.answer(c.answer);
        Engine.RecalcMode = 0;
        NobodyAnswers nobody;
        std::optional<platform::ScopedPrompts> unattended;
        if (c.nobody) unattended.emplace(nobody);

        VeltCalc(0);

        SCOPED_TRACE(c.name);
        EXPECT_TRUE(nobody.asked().empty());
        EXPECT_FALSE(prompts.pending());
        if (c.answer) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            const std::string& text = prompts.asked()[0].text;
            EXPECT_EQ(text.rfind("The Station Elevation and Surface Pressure relationship is abnormal.\r\n\r\n"
                                 "Station elevation  = 0  meters.\rSurface pressure  = 845  mb.",
                                 0),
                      0u)
                << text;
            EXPECT_EQ(prompts.asked()[0].title, "TEST.RAW");
        } else {
            EXPECT_TRUE(prompts.asked().empty());
        }
        EXPECT_EQ(Words.ErrorMSG, c.errorMsg);
        EXPECT_EQ(Words.AbortMSG, c.abortMsg);
        EXPECT_EQ(Words.StoredError, c.storedError);
        EXPECT_EQ(Words.ErrorFlag, c.errorFlag);
        EXPECT_EQ(Paths.DataFileName.empty(), !c.nameKept);
        EXPECT_EQ(Analysis.AllLvl > 0, c.finished);
        EXPECT_EQ(Engine.RecalcMode, 0);
        if (c.multiFile) {
            EXPECT_EQ(Snd.PresLvl, 0);  // a rejected sounding of a multi-file run is emptied
            EXPECT_EQ(Snd.WindLvl, 0);
        }
    }
}

TEST_F(StationChecksTest, ElevationLimitsOfTheSurfacePressure) {
    struct Case {
        float elevM, P1;
        bool abnormal;
    } cases[] = {{0, 845, true}, {0, 846, false}, {0, 1101, true}, {0, 1013, false}, {5600, 499, true}, {5600, 500, false}};
    for (const Case& c : cases) {
        Reset();
        SetSurfaceSounding(c.P1, c.elevM);
        Modes.TimerMode = -1;
        Modes.NoDataChecks = -1;  // the data check would question a station above 6000 m first
        VeltCalc(0);
        EXPECT_EQ(Words.StoredError == "Surface pressure or elevation is too high.", c.abnormal)
            << c.elevM << " m, " << c.P1 << " mb";
    }
}

TEST_F(StationChecksTest, AircraftProfilesKeepTheirElevation) {
    SetSurfaceSounding(690, 0, "ACARS");
    VeltCalc(0);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Snd.ElevM, 0);
    EXPECT_GT(Analysis.AllLvl, 0);
}

TEST_F(StationChecksTest, AnEditKeepsTheElevationUnquestioned) {
    SetSurfaceSounding(845, 0);
    Modes.DragEdit = -1;
    VeltCalc(0);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.ErrorMSG, "");
    EXPECT_GT(Analysis.AllLvl, 0);
}

TEST_F(StationChecksTest, UnknownElevationOfACodedMessageIsEstimated) {
    struct Case {
        const char* units;
        float elevM, elevF;
    } cases[] = {{"MB", 1457, 4780}, {"FT", 0, 0}};
    for (const Case& c : cases) {
        Reset();
        prompts.clear();
        SetSurfaceSounding(850, 300, "CODED");
        Snd.WMO_s = "ABCDE";
        Snd.DropsondeFlag = 0;
        Snd.ElevM = 300;
        Cfg.YGridUnits_s = c.units;
        Modes.TimerMode = -1;
        Modes.NoDataChecks = -1;
        VeltCalc(0);
        EXPECT_EQ(Snd.ElevUnknown, 1) << c.units;
        EXPECT_EQ(Snd.ElevM, c.elevM) << c.units;
        EXPECT_EQ(Snd.ElevF, c.elevF) << c.units;
        EXPECT_EQ(Analysis.LvlHgt(1), static_cast<int32_t>(c.elevF)) << c.units;
        EXPECT_EQ(Words.StoredError, "Sounding not in VELT.STN file.") << c.units;
        EXPECT_EQ(Paths.DataFileName, "TEST.RAW") << c.units;
    }
}

TEST_F(StationChecksTest, AnEstimateAboveTenThousandMetresRejectsTheSounding) {
    struct Case {
        float P1;
        bool rejected;
    } cases[] = {{264, true}, {265, false}};
    for (const Case& c : cases) {
        Reset();
        SetSounding({{c.P1, -50, -60}, {200, -55, -65}, {150, -60, -70}}, {}, 0, "CODED");
        Snd.WMO_s = "ABCDE";
        Modes.TimerMode = -1;
        Modes.NoDataChecks = -1;
        VeltCalc(0);
        EXPECT_EQ(Words.StoredError == "Surface elevation is above 10,000 meters.", c.rejected) << c.P1;
        EXPECT_EQ(Paths.DataFileName.empty(), c.rejected) << c.P1;
    }
    // Interactively the box names the sounding and the sounding is marked as rejected.
    Reset();
    prompts.clear();
    SetSounding({{264, -50, -60}, {200, -55, -65}, {150, -60, -70}}, {}, 0, "CODED");
    Snd.WMO_s = "ABCDE";
    Modes.NoDataChecks = -1;
    prompts.answer(ans::OK);
    VeltCalc(0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Surface elevation is above 10,000 meters for Test sounding");
    EXPECT_EQ(Words.ErrorMSG, "Error");
    EXPECT_EQ(Paths.DataFileName, "");
}

// Temperatures above 300 deg C stop at the first such level with the exact words; the data
// check of the sounding is off here (a section sounding), as it would reject them first.
TEST_F(StationChecksTest, TemperaturesBeyondThreeHundredDegrees) {
    struct Case {
        const char* name;
        int16_t timer;
        int answer;
        const char* msg;  // nullptr: the box text
        const char* errorMsg;
        bool nameKept, finished;
    } cases[] = {
        {"yes", 0, ans::Yes, nullptr, "", true, true},
        {"no", 0, ans::No, "QC-PROBLEM", "Error", false, false},
        {"cancel", 0, ans::Cancel, nullptr, "", false, false},
        {"timer", -1, 0, "OK", "", false, false},  // MSG as the data check left it
    };
    const std::string box =
        "Warning . . .  Test sounding\r\n\r\nSome temperatures are greater than 300 \xB0" "C\n"
        "or some are less than 300 \xB0" "C\r\n\r\nSuspect data is at level # 3.\nUnpredictable results may occur."
        "\r\n\r\n   YES - Try processing data anyway.\n    NO - Use data editors to fix problem.\n"
        "CANCEL - End processing this data.";
    for (const Case& c : cases) {
        Reset();
        prompts.clear();
        SetPlainSounding();
        Snd.TMP(3) = 300.1f;
        Snd.TMP(5) = 301;
        Snd.TMP(2) = 300;  // exactly 300 passes
        Modes.NoDataChecks = -1;
        Modes.TimerMode = c.timer;
        Words.MSG = "before";
        if (c.answer) prompts.answer(c.answer);
        VeltCalc(0);
        SCOPED_TRACE(c.name);
        if (c.answer) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text, box);
        } else {
            EXPECT_TRUE(prompts.asked().empty());
            EXPECT_EQ(Words.StoredError, "Extremely high/low temperature data.");
        }
        if (c.msg) {
            EXPECT_EQ(Words.MSG, c.msg);
        } else if (!c.finished) {
            EXPECT_EQ(Words.MSG, box);
        }
        EXPECT_EQ(Words.ErrorMSG, c.errorMsg);
        EXPECT_EQ(Words.ErrorFlag, 0);
        EXPECT_EQ(Paths.DataFileName.empty(), !c.nameKept);
        EXPECT_EQ(Analysis.AllLvl > 0, c.finished);
    }
}

}  // namespace
}  // namespace velt
