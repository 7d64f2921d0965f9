#pragma once
// A real radiosonde profile for the parcel tests and the benchmarks: Norman, Oklahoma,
// 22 May 2011 12 UTC, surface to 100 mb: a moist boundary layer under an elevated mixed layer,
// very unstable above its cap.

namespace velt::test {

struct ProfileRow {
    float P, Z, T, Td, dir, spd;  // mb, m above sea level, deg C, deg C, degrees, knots
};

inline constexpr ProfileRow kNormanProfile[] = {
    {966, 345, 22.2f, 21.0f, 180, 7},     {925, 720, 20.4f, 20.4f, 200, 33},   {890, 1054, 20.0f, 20.0f, 212, 40},
    {850, 1454, 22.0f, 6.0f, 210, 37},    {802, 1955, 18.2f, -3.8f, 214, 32},  {700, 3096, 7.6f, -9.4f, 245, 30},
    {606, 4262, -2.9f, -12.9f, 255, 42},  {571, 4733, -3.3f, -36.3f, 258, 49}, {500, 5770, -11.1f, -29.1f, 260, 48},
    {400, 7430, -24.9f, -37.9f, 255, 38}, {300, 9449, -43.5f, -52.5f, 230, 24}, {250, 10650, -52.1f, -62.1f, 255, 41},
    {200, 12080, -56.5f, -66.5f, 265, 63}, {150, 13890, -59.5f, -69.5f, 260, 51}, {100, 16410, -64.3f, -74.3f, 200, 20},
};
inline constexpr int kNormanRows = sizeof kNormanProfile / sizeof kNormanProfile[0];

}  // namespace velt::test
