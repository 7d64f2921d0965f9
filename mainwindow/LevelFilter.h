#pragma once
// The level filter's two selection stages: a high-density sounding reduced to the levels a
// coded TEMP message carries. The temperature stage keeps the mandatory and standard
// pressures, the special levels (surface, top, tropopauses, inversion bounds, isothermal
// layers, humidity gaps, 0 deg C crossings) and the levels where temperature or dew point
// departs from a straight line in ln p; the wind stage keeps the winds at the mandatory
// pressures, the top, the tropopauses, the maximum wind, the first wind, 31 fixed heights and
// 1000-ft steps across large gaps. The filter run (FilterRun.h) wraps both.
//
// Plain working data of one run; the lasting result besides the sounding is FixedHeightWinds,
// which the coded PILOT encoder reads.

#include <array>
#include <cstdint>
#include <functional>

#include "core/VbArray.h"

namespace velt {

// Mandatory and standard pressures (mb), in the order they are offered.
inline constexpr std::array<float, 21> kMandatoryPressures = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100,
                                                              70,   50,  30,  20,  10,  7,   5,   3,   2,   1};
// The 31 fixed heights (ft) of the coded PILOT parts, rows 1 to 31 of FixedHeightWinds: 5000,
// 10000 and 55000 ft are not among them.
inline constexpr std::array<long, 31> kFixedHeightsFt = {
    1000,  2000,  3000,  4000,  6000,  7000,  8000,  9000,   12000,  14000,  16000,  20000,  25000,  30000,  35000, 40000,
    45000, 50000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 100000, 110000, 120000, 130000, 140000, 150000};

// Room of the selected-level list and of the departure search's segment stack.
inline constexpr long kFilterCapacity = 1100;
// Two selected temperature levels are at least this far apart in standard-atmosphere height (m).
inline constexpr double kTempSeparationM = 10;
// Above this height over the station (m) two winds are at least kWindSpacingM apart.
inline constexpr double kWindSpacingFloorM = 240;
inline constexpr double kWindSpacingM = 100;

// Winds interpolated at each whole millibar of the unfiltered sounding, Ktop..Kmax; entries
// below Ktop stay 0, 0, 0; 999 marks a direction or speed that could not be interpolated.
struct MbWindTableData {
    long Kmax = 0, Ktop = 0;
    vb::Array<int16_t> Dir;  // degrees
    vb::Array<float> Spd;    // knots
    vb::Array<int32_t> Hgt;  // whole feet above the station
};

// The working data of one filter run.
struct LevelFilterWork {
    // The unfiltered sounding, copied before the run resets it.
    int16_t OrigPresLvl = 0, OrigWindLvl = 0;
    vb::Array<float> OrigPRS, OrigTMP, OrigDPT, OrigOZONE;
    vb::Array<double> OrigHGT;
    vb::Array<int16_t> OrigDIR;
    vb::Array<float> OrigSPD;
    double FirstWindHgt = 0;  // HGT(1) before filtering, rounded to whole metres (halves to even)

    // The selected temperature levels 1..FiltLvl.
    vb::Array<float> FiltPRS, FiltTMP, FiltDPT;
    long FiltLvl = 0;

    // The selected winds 1..FiltWindLvl: heights in metres above the station.
    vb::Array<double> FiltHGT;
    vb::Array<float> FiltDIR, FiltSPD;
    long FiltWindLvl = 0;
    // Direction and speed of the last AddWindLevel call that found a wind (0, 0 when it found none).
    float LastDir = 0, LastSpd = 0;

    MbWindTableData MbWindTable;
};
inline LevelFilterWork FilterWork;

// What outlives a run.
struct LevelFilterResults {
    // Rows 1-31: (i, 1) the fixed height in feet, (i, 2) the direction, (i, 3) the speed found
    // for it (0 and 0 when none); row 0 and column 0 unused. Empty until a wind stage ran.
    vb::Array2<float> FixedHeightWinds;
    // The run's progress counter: grows by one a tick, back to 0 when it would pass 30000.
    int16_t FilterTick = 0;
    // Shows the counter on the run's progress bar; empty while no bar is shown.
    std::function<void(int)> ProgressBar;
};
inline LevelFilterResults FilterResults;

// One progress tick of the run.
void FilterTick();
// The unfiltered pressure levels, or winds, put back from the run's copy as the current ones.
void PutBackUnfilteredLevels();
void PutBackUnfilteredWinds();

// ---- Temperature and humidity ------------------------------------------------------------------
// The whole stage on the current sounding (the run has put the unfiltered levels back and kept
// their copy in FilterWork): candidates, merge, departure search, final store, ozone. Between
// the candidates and the merge it calls `beforeMerge` (the run shows its progress bar there).
// Fewer than 2 levels: nothing changes, except that ozone values cleared by the run's reset
// come back from the copy.
void SelectTempLevels(const std::function<void()>& beforeMerge = {});
// The candidates, in their fixed order, offered to the list.
void OfferTempCandidates();
// Appends a candidate interpolated at P (mb), or nothing: outside the profile, within 10 m of
// standard-atmosphere height of an earlier entry, or with the list full.
void AddTempLevel(double P);
// The list written into the current sounding, ordered by falling pressure, duplicates removed.
void StoreTempLevels();
// StoreTempLevels, the result read back into the list, the unfiltered levels put back.
void ReloadTempLevels();
// The departure search over the current (unfiltered) profile: one pass on temperature, one on
// dew point, adding each significant level to the list.
void SignificantTempLevels();

// ---- Winds -----------------------------------------------------------------------------------------
// Fills FilterWork.MbWindTable from the current, analysed sounding. A sounding without pressure
// levels gets a table bounded by 1000 mb.
void BuildMbWindTable();
// The stage: leaves WindLvl, HGT, DIR, SPD replaced and FixedHeightWinds filled. Fewer than 2
// wind levels: nothing changes and FixedHeightWinds is emptied. A sounding of winds only, which
// has no pressure to look a wind up by, gives each fixed height its own wind there (between its
// first wind and its top) and keeps its top wind.
void SelectWindLevels();
// Appends the table wind at whole-millibar pressure p.
void AddWindLevelAt(long p);
// Appends the table wind at the pressure of a height (m above sea level), for a sounding of
// winds only its own wind at that height; nothing below the station. Leaves MSG "SkipWind" when
// the spacing test withdrew the new entry, "" otherwise.
void AddWindLevelHeight(double heightM);
// Appends wind level k of the current sounding as it is.
void CopyWindLevel(long k);
void StoreWindLevels();
void ReloadWindLevels();

}  // namespace velt
