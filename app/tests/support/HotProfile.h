#pragma once
// A small model profile (the GSD layout) whose 500 hPa temperature is 150 deg C: its levels are
// read, and the data check refuses it.

namespace velt::test {

inline constexpr const char* kHotProfile =
    "RR1h analysis valid for grid point 1.4 nm / 310 deg from DEN:\n"
    "RR1h      6      1         Jan     2024\n"
    "   CAPE      0    CIN      0  Helic  99999     PW     14\n"
    "      1  23000  72565  39.85 104.66   1640  99999\n"
    "      2  99999  99999  99999     10  99999  99999\n"
    "      3           DEN                99999     kt\n"
    "      9   8330   1640    -74   -134    180      7\n"
    "      4   7000   3080   -159   -254    180      7\n"
    "      4   5000   5740   1500   -354    230     18\n"
    "      4   4000   7330   -359   -464    250     41\n"
    "      4   3000   9320   -474   -584    260     66\n"
    "      4   2500  10550   -599   -714    180      7\n";

}  // namespace velt::test
