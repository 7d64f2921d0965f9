#include <gtest/gtest.h>

#include "analysis/DewPoint.h"
#include "analysis/Moisture.h"
#include "analysis/tests/ThermoTestSupport.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

using DewPointTest = test::ThermoTest;

TEST_F(DewPointTest, FromRelativeHumidity) {
    struct Case {
        double P, T;
        float rh, Td;
    };
    // The search walks in 0.1 deg C steps from T - (20 - RH/5) and keeps the step that crosses
    // the target humidity, so it can land 0.1 beyond the nearest tenth (9.26 gives 9.2).
    const Case cases[] = {
        {1000, 20.0, 100, 20.0f},
        {1000, 20.04, 100, 20.1f},
        {1000, 20, 50, 9.2f},
        {850, -10, 70, -14.4f},
        {700, 30, 20, 4.6f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DewPointCalc(c.P, c.T, c.rh, 0, "RH"), c.Td) << c.T << " " << c.rh;
}

TEST_F(DewPointTest, HumidityOutsideTheRangeShowsTheBoxOutsideUnattendedRuns) {
    Paths.DriveD = "/data/";
    Snd.VELTNAME = "TEST.RAW";
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    prompts.answer(platform::answer::OK).answer(platform::answer::OK);

    EXPECT_EQ(DewPointCalc(1000, 20, 101, 0, "RH"), -999.0f);
    EXPECT_EQ(DewPointCalc(1000, 20, -1, 0, "RH"), -999.0f);
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text,
              "/data/TEST.RAW\r\n\r\nVELT can not calculate Dewpoint from this data...\r\n\r\n RH% value =101\nTemp value =20");
    EXPECT_EQ(prompts.asked()[0].title, "Relative Humidity error");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Exclamation);

    // No box where nobody is at the screen; -999 all the same.
    struct Quiet {
        const char* name;
        void (*set)();
    };
    const Quiet quiet[] = {
        {"timer", [] { Modes.TimerMode = -1; }},
        {"batch", [] { Modes.BatchActive = -1; }},
        {"grid map", [] { Snd.MapSounding = -1; }},
        {"stepping with Skiploop", [] { Modes.SequenceState = 38; Pgm.Skiploop = -1; }},
    };
    for (const Quiet& q : quiet) {
        Modes = {};
        Pgm = {};
        Snd.MapSounding = 0;
        q.set();
        EXPECT_EQ(DewPointCalc(1000, 20, 120, 0, "RH"), -999.0f) << q.name;
        EXPECT_EQ(prompts.asked().size(), 2u) << q.name;
    }
    // Stepping without Skiploop still asks.
    Modes = {};
    Pgm = {};
    Snd.MapSounding = 0;
    Modes.SequenceState = 38;
    prompts.answer(platform::answer::OK);
    DewPointCalc(1000, 20, 120, 0, "RH");
    EXPECT_EQ(prompts.asked().size(), 3u);
}

TEST_F(DewPointTest, FromSpecificHumidityVapourPressureAndMixingRatio) {
    for (float Td : {-20.0f, 5.0f, 15.0f}) {
        const float q = SpecificHumidity(1000, Td);
        EXPECT_NEAR(DewPointCalc(1000, 20, q, Td + 3, "SH"), Td, 0.05) << Td;
        // The search ends within 0.05 % relative humidity, a wide margin in very dry air.
        EXPECT_NEAR(DewpointVP(1000, 20, static_cast<float>(Vapor(Td))), Td, Td < 0 ? 0.15 : 0.05) << Td;
        // The mixing-ratio search stops within 0.1 g/kg.
        const float w = static_cast<float>(Moisture(850, Td).w);
        EXPECT_NEAR(DewpointMR(850, 20, w), Td, Td < 0 ? 1.0 : 0.2) << Td;
    }
}

TEST_F(DewPointTest, FrostPointAndIceRatio) {
    EXPECT_NEAR(FrostMaker(-20), -17.7438f, 1e-4);
    EXPECT_NEAR(FrostMaker(0), 0.1802f, 1e-6);

    // Air saturated over water at -20 deg C is supersaturated over ice by about the ratio of
    // the two saturation pressures (1.2548 / 1.0325 = 1.215); the fitted frost point (-17.74)
    // makes it 1.239.
    const float r = RHice(-20, -20);
    EXPECT_NEAR(r, 1.2394, 5e-4);
    EXPECT_EQ(Engine.x, r);
    EXPECT_EQ(Pgm.SatVaporPres_s, "Water");
    EXPECT_LT(RHice(-10, -25), 1.0f);
}

}  // namespace
}  // namespace velt
