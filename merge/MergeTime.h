#pragma once
// The time merge of one cycle: the merge period of the two work-sounding lists, the merge times
// every MergeInterval minutes, the nearest work sounding or the time interpolation between the
// two that bracket a merge time, the winds at the temperature levels, and the writer of each
// merged single sounding. Everything works on the current sounding, which every load of a work
// file replaces.

#include <cstdint>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

// ---- Choosing work soundings ---------------------------------------------------------------

// The entry of `minutes` (1..n) nearest to t: a starting bound of 99,999 minutes and a strict
// smaller-than, so the earlier of two equally near entries wins. 0 when none is nearer than
// the bound.
long NearestEntry(const vb::Array<double>& minutes, long n, long t);

// The early and late entry around t for the nearest entry k; a list of one entry gives that
// entry at both ends.
struct EntryPair {
    long early = 0, late = 0;
};
EntryPair BracketingPair(const vb::Array<double>& minutes, long n, long k, long t);

// The time weights of a merge time t between e and l (whole minutes), 32-bit. A pair 1 minute
// apart, or two entries of one minute (x = 0), is weighted 0.5 and 0.5.
struct TimeWeights {
    float early = 0, late = 0;
};
TimeWeights MergeWeights(long e, long l, long t);

// ---- Combining two profiles ----------------------------------------------------------------

// A temperature work sounding as the temperature step holds it.
struct HeldTempProfile {
    long n = 0;
    std::vector<float> P, T, Td, LIQW, VDEN, Extra1, Extra2;
    std::vector<double> H;  // metres above the station
};
// A wind work sounding as the wind step holds it.
struct HeldWindProfile {
    long n = 0;
    std::vector<int16_t> DIR;
    std::vector<float> SPD, VVEL, Extra1, Extra2;
    std::vector<double> H;
};

// One weighted value of a user data column: -999 (missing) on either side stays missing.
float MergeUserValue(float early, float late, const TimeWeights& w);

// The merged direction of two whole-degree directions: the shorter way round, d + 0.4 rounded
// half to even, 0 or above 360 stored as 360.
int16_t MergeDirection(int16_t a, int16_t b, const TimeWeights& w);

// The levels of two temperature profiles paired by index (the smaller count). `liqw`, `vden`:
// the late sounding carries the column. `extra1`, `extra2`: the pressure-level user columns.
HeldTempProfile MergeTempLevels(const HeldTempProfile& e, const HeldTempProfile& l, const TimeWeights& w, bool liqw,
                                bool vden, bool extra1, bool extra2);
// The levels of two wind profiles paired by index (the larger count; the levels of the longer
// profile above the shorter one's top are its own).
HeldWindProfile MergeWindLevels(const HeldWindProfile& e, const HeldWindProfile& l, const TimeWeights& w, bool vvel,
                                bool extra1, bool extra2);

// When the lowest merged level lies above the station and there are two levels or more: a level
// at 0 m carrying the values of the former lowest level, its pressure extrapolated as
// p2 - (p3 - p2) x h2 / h3 from the former two lowest levels (now 2 and 3). True when added.
bool AddSurfaceLevel(HeldTempProfile& p);

// ---- The wind at a height --------------------------------------------------------------------

struct WindAtHeight {
    int16_t dir = 999;
    float spd = 999, vvel = 999;
    float extra1 = 0, extra2 = 0;
};
// The wind of the current sounding's wind levels at `height` (metres above the station),
// interpolated linearly in height; 999 above the top level, the lowest level's values below
// it, no vertical wind 0.
void GetWINDMerge(double height, WindAtHeight& out);

// ---- The run -------------------------------------------------------------------------------

// The four steps of the time interpolation on the current sounding. TempStep returns false for
// a short profile (fewer than 4 pressure levels on either side).
bool MergeTempStep(long early, long late, long t);
void MergeWindStep(long early, long late, long t);
void MergeRestoreStep();
void WindsAtTempLevelsStep();

// Writes the merged single sounding of merge minute t into SinglePath; the file name in MSG.
void WriteMergedSounding(long t, int tempFlag, int windFlag);

// Stores the name of the next merged sounding in MergeRun.MergedNames, whose room grows by 500
// names whenever it is full.
void StoreMergedName(const std::string& name);

// Merges TempList and WindList; the result in MergeRun and Words.ErrorMSG (empty: success).
void MergeNow();

// Loads a work file as the current sounding; a file that does not load raises an error.
void LoadWorkFile(const std::string& folder, const std::string& name);

}  // namespace velt
