/*
 * Carries clock times on past midnight, then rebases them to level 1.
 */
#include "decoders/SondeClock.h"

#include <cmath>

#include "sounding/LevelPositions.h"

namespace velt::sondeclock {

double ClockAfter(double timeOfDay, double previous) {
    const double counted = std::floor(previous / kDay) * kDay + timeOfDay;
    // After 86390, a reading of 5 gives 86405.
    return counted < previous ? counted + kDay : counted;
}

void SecondsSinceFirstLevel(long n) {
    if (n < 1) return;
    // Copied first, because the loop's first pass zeroes level 1.
    const double launch = LevelTrack.LevelSeconds(1);
    for (long i = 1; i <= n; ++i) LevelTrack.LevelSeconds(i) -= launch;
}

}  // namespace velt::sondeclock
