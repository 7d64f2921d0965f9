#include <gtest/gtest.h>

#include <bit>
#include <cmath>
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


// ---- Newton's method on the saturated adiabat -----------------------------------------------------

// The temperature whose theta-e at P is thetaE, by bisection to the last bit: the root the
// solves are measured against.
double RootOf(double thetaE, double P) {
    const ThetaEAtPressure at(P);
    double lo = -270, hi = 60;
    for (int n = 0; n < 200 && hi - lo > 1e-12; ++n) {
        const double mid = (lo + hi) / 2;
        (at(mid) < thetaE && Vapor(mid) < P ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// The derivative in closed form against the slope of theta-e between two close temperatures,
// over water and over ice, warm and cold, low and high; theta-e itself bit for bit.
TEST_F(AdiabatsTest, ThetaESlopeInClosedFormMatchesTheCurve) {
    for (const char* setting : {"Water", "Ice"}) {
        Pgm.SatVaporPres_s = setting;
        for (double P : {1050.0, 700.0, 300.0, 50.0, 5.0}) {
            const ThetaEAtPressure at(P);
            for (double T : {-90.0, -45.0, -12.0, -0.5, 0.5, 12.0, 28.0, 40.0}) {
                if (Vapor(T) >= P / 2) continue;  // no saturated air there
                const ThetaEAtPressure::Sloped v = at.WithSlope(T);
                EXPECT_EQ(std::bit_cast<uint64_t>(v.thetaE), std::bit_cast<uint64_t>(at(T))) << setting << P << " " << T;
                // Steps wide against the 32-bit kelvin temperature the formulas take.
                const double h = 0.05;
                const double curve = (at(T + h) - at(T - h)) / (2 * h);
                EXPECT_NEAR(v.slope, curve, 2e-3 * curve + 1e-6) << setting << " " << P << " mb " << T << " C";
                const double eCurve = (Vapor(T + h) - Vapor(T - h)) / (2 * h);
                EXPECT_NEAR(v.de, eCurve, 2e-3 * eCurve + 1e-12) << setting << " " << P << " mb " << T << " C";
            }
        }
    }
}

// From guesses near and far, over water and over ice, from the tropics to the stratosphere: the
// answer lies inside the 0.01 K window of theta-e, and within a thousandth of a degree of the
// root.
TEST_F(AdiabatsTest, TheSolveEndsInsideTheWindowFromAnyGuess) {
    struct Case {
        double thetaE, P;
    };
    const Case cases[] = {{375, 1050}, {335.44, 1000}, {323.05, 850}, {350, 500}, {300, 400}, {320, 200},
                          {330, 100}, {345, 20}, {360, 3}, {260, 900}, {290, 600}};
    for (const char* setting : {"Water", "Ice"}) {
        Pgm.SatVaporPres_s = setting;
        for (const Case& c : cases) {
            const double root = RootOf(c.thetaE, c.P);
            for (double guess : {-120.0, -60.0, -20.0, 0.0, 25.0, 50.0}) {
                SCOPED_TRACE(testing::Message() << setting << " " << c.thetaE << " K at " << c.P << " mb from " << guess);
                Words.MSG = "stale";
                const float T = SaturatedTemperature(c.thetaE, c.P, guess);
                EXPECT_EQ(Words.MSG, "");
                EXPECT_LT(std::fabs(Moisture(c.P, T).thetaE - static_cast<float>(c.thetaE)), 0.01);
                EXPECT_NEAR(T, root, 1e-3);
            }
        }
    }
}

// The adiabat at whole millibars, up from a cloud base and down again below it: every millibar
// in the window and at the root, asked twice the same bits.
TEST_F(AdiabatsTest, AnAdiabatAtWholeMillibarsKeepsToTheRoot) {
    Engine.LPLindex = kNoParcelLevel;
    Engine.x = 10;
    for (const char* setting : {"Water", "Ice"}) {
        Pgm.SatVaporPres_s = setting;
        for (double thetaE : {300.0, 335.0, 370.0}) {
            SaturatedAdiabat a(thetaE);
            std::vector<float> up;
            for (long p = 900; p >= 5; --p) up.push_back(a.At(p));
            for (long p = 901; p <= 1050; ++p) {
                const float T = a.At(p);
                EXPECT_NEAR(T, RootOf(static_cast<float>(thetaE), static_cast<double>(p)), 1e-3) << p;
            }
            for (long p = 900, i = 0; p >= 5; --p, ++i) {
                SCOPED_TRACE(testing::Message() << setting << " " << thetaE << " K at " << p << " mb");
                const float T = up[static_cast<std::size_t>(i)];
                EXPECT_EQ(Words.MSG, "");
                EXPECT_LT(std::fabs(Moisture(static_cast<double>(p), T).thetaE - static_cast<float>(thetaE)), 0.01);
                if (p % 25 == 0) {
                    EXPECT_NEAR(T, RootOf(static_cast<float>(thetaE), static_cast<double>(p)), 1e-3);
                }
                EXPECT_EQ(std::bit_cast<uint32_t>(a.At(p)), std::bit_cast<uint32_t>(T));
            }
        }
    }
}

// During a run the parcels on one theta-e read one adiabat; the next run starts with none, so
// what a run gives never depends on the runs before it. Outside a run each object solves its own.
TEST_F(AdiabatsTest, ARunSharesItsAdiabatsAndTheNextStartsAfresh) {
    Engine.LPLindex = kNoParcelLevel;
    Engine.x = 0;
    const double thetaE = 333.3;
    auto from = [&](long bottom, long top) {
        SaturatedAdiabat a(thetaE);
        std::vector<uint32_t> bits;
        for (long p = bottom; p >= top; --p) bits.push_back(std::bit_cast<uint32_t>(a.At(p)));
        return bits;
    };
    const std::vector<uint32_t> alone = from(850, 600);  // its own, begun at 850 mb
    std::vector<uint32_t> shared;
    {
        const AdiabatRun run;
        from(940, 600);             // another parcel of the run, begun lower
        shared = from(850, 600);    // reads what that one solved
        EXPECT_EQ(shared, from(850, 600));
    }
    EXPECT_NE(shared, alone);  // begun elsewhere, the chain ends elsewhere in the window
    {
        const AdiabatRun run;
        EXPECT_EQ(from(850, 600), alone);  // nothing kept from the run before
    }
    EXPECT_EQ(from(850, 600), alone);
}

}  // namespace
}  // namespace velt
