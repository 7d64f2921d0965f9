#pragma once
// Wind-profiler couplets: a profiler that alternates a low and a high mode writes pairs of
// profiles close in time, the high mode's starting higher. When the lowest wind heights of the
// wind work soundings alternate, each couplet is joined into one profile (the low mode's levels
// below a cut height, the high mode's above it); the joined profiles replace the wind list, and
// with the couplet option they are the cycle's merged soundings.

#include <vector>

namespace velt {

// The alternation of the lowest heights 1..n (at most three pairs are examined): 1 when the odd
// profiles start higher, 2 when the even ones do, 0 when there is none.
int CoupletPattern(const std::vector<float>& lowest);

// The first row of the first pair from the times of rows 1 to 3 (whole minutes).
long CoupletStartRow(long t1, long t2, long t3);

// One wind profile of a couplet: heights (metres above the station, from index 1), directions,
// speeds and vertical winds.
struct CoupletProfile {
    std::vector<double> H;
    std::vector<int> DIR;
    std::vector<float> SPD, VVEL;
    long n() const { return static_cast<long>(H.size()) - 1; }
};

// The cut height of a low and a high profile: the midpoint of the low profile's top and the
// high profile's second level, rounded half to even.
double CoupletCut(const CoupletProfile& low, const CoupletProfile& high);

// The joined profile: the low levels below the cut, then the high levels above it. `a`, `b`:
// the two profiles in row order; the one whose second level is lower is the low one (equal
// second levels: `b`).
CoupletProfile JoinCouplet(const CoupletProfile& a, const CoupletProfile& b);

// Runs over the wind list of the cycle (MergeInput.WindMergeList, MergeInput.WindSoundingTag).
void MergeCouplets();

}  // namespace velt
