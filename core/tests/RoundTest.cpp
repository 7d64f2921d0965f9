// Round to decimals, and the number a formatted value reads back as: the binary fast paths give,
// bit for bit, the answer of the decimal text, on the decimal ties and near-ties where the two
// could part, and on a sweep of the values the analysis rounds (temperatures in deg C to 3
// decimals, pressures, speeds, energies).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/Vb.h"
#include "core/VbRoundText.h"

namespace {

using vb::Round;
using vb::RoundByText;

// Same bits, so that -0 and 0 are told apart.
::testing::AssertionResult SameAsText(double x, int digits) {
    const double fast = Round(x, digits), text = RoundByText(x, digits);
    if (std::bit_cast<uint64_t>(fast) == std::bit_cast<uint64_t>(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Round(" << std::hexfloat << x << ", " << digits << ") = " << fast
                                         << ", the text gives " << text;
}

TEST(RoundToDecimals, TiesAndNearTiesGiveTheDecimalAnswer) {
    struct Case {
        double in;
        int digits;
        double out;
    } cases[] = {
        {2.675, 2, 2.68},     // binary 2.67499999999999982236431605997495353221893310546875: a decimal tie
        {0.125, 2, 0.12},     // an exact binary tie: to the even decimal
        {0.375, 2, 0.38},
        {1.005, 2, 1.0},      // binary just below the tie, decimal tie: to even
        {1.015, 2, 1.02},
        {-2.5, 0, -2.0},
        {-2.5, 1, -2.5},
        {-2.675, 2, -2.68},
        {-0.125, 2, -0.12},
        {2.345, 2, 2.34},
        {2.355, 2, 2.36},
        {2.3450000000001, 2, 2.35},  // above the tie by more than the 15 digits hide
        {2.34499999999, 2, 2.34},
        {1e15, 2, 1e15},
        {1e15 + 0.375, 1, 1e15},  // beyond 15 digits: the 15-digit value itself
        {123456789.123456789, 5, 123456789.12346},
        {-0.0004, 3, 0.0},    // nothing left: a positive zero
        {0.0005, 3, 0.0},     // tie to the even 0
        {0.0015, 3, 0.002},
        {5e-324, 2, 0.0},     // denormals
        {-5e-324, 2, 0.0},
        {2.2250738585072014e-308, 3, 0.0},
        {99.9995, 3, 100.0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameAsText(c.in, c.digits));
        EXPECT_EQ(std::bit_cast<uint64_t>(Round(c.in, c.digits)), std::bit_cast<uint64_t>(c.out))
            << c.in << " to " << c.digits << " gives " << Round(c.in, c.digits);
    }
    EXPECT_TRUE(std::isnan(Round(std::nan(""), 2)));
    EXPECT_EQ(Round(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Round(1234.5678, -2), 1200.0);  // negative places take the text path
}

TEST(RoundToDecimals, SweepOfValuesAndOfDecimalHalvesMatchesTheText) {
    std::mt19937_64 rng(20261218);
    std::uniform_real_distribution<double> temp(-120.0, 60.0), wide(-1e9, 1e9), small(-1e-3, 1e-3);
    std::uniform_int_distribution<int> places(1, 8), nudge(-4, 4);
    for (int k = 0; k < 40000; ++k) {
        const int d = places(rng);
        for (double x : {temp(rng), wide(rng), small(rng)}) {
            ASSERT_TRUE(SameAsText(x, d));
            // The decimal half next to x and its binary neighbours, a few ulps either side.
            const double scale = std::pow(10.0, d);
            double h = (std::floor(x * scale) + 0.5) / scale;
            for (int u = nudge(rng); u <= 4; u += 3) {
                double y = h;
                for (int i = 0; i < std::abs(u); ++i) y = std::nextafter(y, u < 0 ? -INFINITY : INFINITY);
                ASSERT_TRUE(SameAsText(y, d));
            }
        }
    }
}

// Val(Format(x, mask)) against the binary path, for a 64-bit and a 32-bit x, same bits.
template <class T>
::testing::AssertionResult ReadsBackAsText(T x, int decimals, const char* mask) {
    const double fast = vb::RoundAsFormatted(x, decimals), text = vb::Val(vb::Format(x, mask));
    if (std::bit_cast<uint64_t>(fast) == std::bit_cast<uint64_t>(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "RoundAsFormatted(" << std::hexfloat << x << ", " << decimals
                                         << ") = " << fast << ", Format(\"" << mask << "\") reads " << text;
}

constexpr const char* kMasks[] = {"0", "0.0", "0.00", "0.000"};
constexpr const char* kWideMasks[] = {"#0", "##0.0", "###0.00", "##0.000"};

TEST(RoundAsFormatted, TiesNearTiesAndSignsReadBackAsTheText) {
    struct Case {
        double in;
        int decimals;
        double out64, out32;  // from the 64-bit and from the 32-bit value
    } cases[] = {
        {2.675, 2, 2.68, 2.68},      // a decimal tie in 15 and in 7 digits: away from zero
        {0.125, 2, 0.13, 0.13},      // an exact binary tie
        {-2.5, 0, -3.0, -3.0},
        {1.005, 2, 1.01, 1.01},
        {2.34999999, 1, 2.3, 2.4},   // 7 digits write 2.350000: a tie only the 32-bit value meets
        {20.05, 1, 20.1, 20.1},
        {-20.05, 1, -20.1, -20.1},
        {-0.04, 1, -0.0, -0.0},      // "-0.0" reads back as a negative zero
        {0.04, 1, 0.0, 0.0},
        {-0.0, 2, 0.0, 0.0},         // no sign written
        {1234567.5, 0, 1234568.0, 1234568.0},
        {123456789.0, 0, 123456789.0, 123456800.0},  // 7 digits round the whole part
        {1e15 + 0.375, 1, 1e15, 1e15},
        {5e-324, 3, 0.0, 0.0},
        {99.9995, 3, 100.0, 100.0},
    };
    for (const Case& c : cases) {
        const float f = static_cast<float>(c.in);
        for (const char* mask : {kMasks[c.decimals], kWideMasks[c.decimals]}) {
            EXPECT_TRUE(ReadsBackAsText(c.in, c.decimals, mask));
            EXPECT_TRUE(ReadsBackAsText(f, c.decimals, mask));
        }
        EXPECT_EQ(std::bit_cast<uint64_t>(vb::RoundAsFormatted(c.in, c.decimals)), std::bit_cast<uint64_t>(c.out64))
            << c.in << " to " << c.decimals;
        EXPECT_EQ(std::bit_cast<uint64_t>(vb::RoundAsFormatted(f, c.decimals)), std::bit_cast<uint64_t>(c.out32))
            << f << " to " << c.decimals;
    }
    EXPECT_TRUE(ReadsBackAsText(std::nan(""), 2, "0.00"));
    EXPECT_TRUE(ReadsBackAsText(std::numeric_limits<float>::infinity(), 1, "0.0"));
}

TEST(RoundAsFormatted, SweepOfValuesAndOfDecimalHalvesReadsBackAsTheText) {
    std::mt19937_64 rng(20261219);
    std::uniform_real_distribution<double> temp(-120.0, 60.0), wide(-1e7, 1e7), small(-1e-2, 1e-2);
    std::uniform_int_distribution<int> places(0, 3), nudge(-4, 4);
    for (int k = 0; k < 20000; ++k) {
        const int d = places(rng);
        for (double x : {temp(rng), wide(rng), small(rng)}) {
            ASSERT_TRUE(ReadsBackAsText(x, d, kMasks[d]));
            ASSERT_TRUE(ReadsBackAsText(static_cast<float>(x), d, kMasks[d]));
            // The decimal half next to x and its binary neighbours (64- and 32-bit), a few ulps
            // either side.
            const double scale = std::pow(10.0, d);
            const double h = (std::floor(x * scale) + 0.5) / scale;
            for (int u = nudge(rng); u <= 4; u += 3) {
                double y = h;
                float g = static_cast<float>(h);
                for (int i = 0; i < std::abs(u); ++i) {
                    y = std::nextafter(y, u < 0 ? -INFINITY : INFINITY);
                    g = std::nextafter(g, u < 0 ? -INFINITY : INFINITY);
                }
                ASSERT_TRUE(ReadsBackAsText(y, d, kMasks[d]));
                ASSERT_TRUE(ReadsBackAsText(g, d, kMasks[d]));
            }
        }
    }
}

}  // namespace
