#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/Moisture.h"
#include "analysis/tests/ThermoTestSupport.h"
#include "core/RuntimeError.h"

namespace velt {
namespace {

using AdiabatsTest = test::ThermoTest;

TEST_F(AdiabatsTest, LiftSatFromAnyReasonableFirstGuess) {
    struct Case {
        double thetaE, P;
        float T;
    };
    const Case cases[] = {{335.44, 1000, 20.0f}, {323.05, 850, 10.0f}};
    Engine.LPLindex = kNoParcelLevel;
    for (const Case& c : cases)
        for (double guess : {-40.0, 0.0, 20.0, 40.0, 60.0}) {
            Engine.x = guess;
            Words.MSG = "stale";
            EXPECT_NEAR(LiftSat(c.thetaE, c.P), c.T, 0.005) << c.P << " from " << guess;
            EXPECT_EQ(Words.MSG, "") << c.P << " from " << guess;
        }
}

TEST_F(AdiabatsTest, LiftSatFromAParcelLevel) {
    // The first guess comes from the level's dry adiabat, with a damping that grows with its
    // temperature; every branch reaches the same adiabat the shared first guess reaches.
    Snd.PresLvl = 1;
    Snd.PRS.redim(1);
    Snd.TMP.redim(1);
    Snd.PRS(1) = 1000;
    for (float Tl : {20.0f, 32.0f, 42.0f, 46.0f, 50.0f}) {
        Snd.TMP(1) = Tl;
        const double thetaE = Moisture(1000, Tl).thetaE;
        for (double P : {1000.0, 700.0, 400.0}) {
            Engine.LPLindex = kNoParcelLevel;
            Engine.x = 0;
            const float reference = LiftSat(thetaE, P);
            Engine.LPLindex = 1.4f;  // rounded to level 1
            EXPECT_NEAR(LiftSat(thetaE, P), reference, 0.005) << Tl << " at " << P;
            EXPECT_EQ(Words.MSG, "");
        }
        EXPECT_NEAR(LiftSat(thetaE, 1000), Tl, 0.005);
    }
}

TEST_F(AdiabatsTest, LiftSatFailureLeavesLiftSatError) {
    struct Case {
        double thetaE, P;
    };
    // Moisture fails at every step; a target no temperature reaches.
    const Case cases[] = {{335, -100}, {1e6, 500}};
    Engine.LPLindex = kNoParcelLevel;
    for (const Case& c : cases) {
        Engine.x = 10;
        EXPECT_EQ(LiftSat(c.thetaE, c.P), 0.0f) << c.thetaE;
        EXPECT_EQ(Words.MSG, "LiftSatError") << c.thetaE;
    }
}

// A repeated solve is answered from the kept solves: the same bits and the same mark in MSG as
// a fresh solve of those inputs, a failure included; another first guess or vapour-pressure
// setting is a solve of its own.
TEST_F(AdiabatsTest, ARepeatedLiftSatAnswersAsAFreshSolve) {
    struct Case {
        double thetaE, P, guess;
        const char* setting;
    } cases[] = {
        {335.44, 1000, 20, "Water"}, {335.44, 1000, -40, "Water"}, {300, 400, 0, "Water"}, {300, 400, 0, "Ice"},
        {335, -100, 10, "Water"},  // fails at every step
        {1e6, 500, 10, "Water"},   // never reached
    };
    Engine.LPLindex = kNoParcelLevel;
    auto solve = [](const Case& c) {
        Pgm.SatVaporPres_s = c.setting;
        Engine.x = c.guess;
        Words.MSG = "stale";
        const float T = LiftSat(c.thetaE, c.P);
        return std::pair{std::bit_cast<uint32_t>(T), Words.MSG};
    };
    std::vector<std::pair<uint32_t, std::string>> fresh;
    for (const Case& c : cases) {
        ForgetSaturatedSolves();
        fresh.push_back(solve(c));
    }
    ForgetSaturatedSolves();
    for (int round = 0; round < 2; ++round)  // the first round solves, the second repeats
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(solve(cases[i]), fresh[i]) << "case " << i << " round " << round;
    EXPECT_NE(fresh[0].first, fresh[1].first);  // the first guess shows in the last bits
    EXPECT_NE(fresh[2].first, fresh[3].first);
    EXPECT_EQ(fresh[4].second, "LiftSatError");
}

TEST_F(AdiabatsTest, LiftSatFirstGuessFailureReachesTheCaller) {
    Snd.PresLvl = 1;
    Snd.PRS.redim(1);
    Snd.TMP.redim(1);
    Snd.PRS(1) = 1000;
    Snd.TMP(1) = 20;
    struct Case {
        float level;
        double P;
        int error;
    };
    const Case cases[] = {{5, 500, 9}, {1, 0, 11}, {1, -10, 5}};
    for (const Case& c : cases) {
        Engine.LPLindex = c.level;
        try {
            LiftSat(335, c.P);
            ADD_FAILURE() << "no error for level " << c.level << " at " << c.P;
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

TEST_F(AdiabatsTest, CondenseLeavesTheDepressionChangeInX) {
    struct Case {
        double T, Td, Tc;
    };
    const Case cases[] = {{20, 10, 7.7771}, {20, 20, 20}, {-10, -30, -33.3530}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Condense(c.T, c.Td), c.Tc, 5e-4) << c.T << "/" << c.Td;
        EXPECT_NEAR(Engine.x, c.T - c.Tc, 5e-4) << c.T << "/" << c.Td;
    }
}

TEST_F(AdiabatsTest, LiftDrySubtracts27315WhereThetaAdded27316) {
    // The potential temperature uses 273.16 and the dry adiabat 273.15, so a round trip comes
    // back 0.01 deg C warm.
    for (double P : {1000.0, 700.0, 300.0}) {
        const MoistureResult m = Moisture(P, -5);
        EXPECT_NEAR(LiftDry(static_cast<float>(m.theta), static_cast<float>(P)), -4.99, 1e-4) << P;
    }
    EXPECT_THROW(LiftDry(300, 0), vb::RuntimeError);
}

TEST_F(AdiabatsTest, LiftMixFindsTheTemperatureOfAMixingRatio) {
    struct Case {
        double P, T;
    };
    const Case cases[] = {{850, 10}, {500, -30}, {1000, 30}};
    for (const Case& c : cases) {
        const double w = 1000 * Moisture(c.P, c.T).w;
        EXPECT_NEAR(LiftMix(w, c.P), c.T, 0.02) << c.P;
    }
}

}  // namespace
}  // namespace velt
