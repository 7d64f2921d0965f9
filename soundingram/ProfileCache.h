#pragma once
// The Soundingram's per-sounding cache. The program holds one sounding and one set of results
// at a time, yet the Soundingram shows up to four soundings, or every sounding of a file in
// turn: each is cached right after its analysis in SoundingramFile_<n>.txt of the user folder
// (slot n), and recalled into the sounding and result globals just before it is drawn.
//
// The file: one record a line, fields separated by commas, texts quoted, truth values as the
// item files write them, reals as the shortest text that reads back to the same value.
//   1   DataForm$, VELTNAME, VELTINFO, PresLvl, WindLvl, AllLvl, ElevM, ElevF
//   2   OzoneFlag, OzoneUnitName, LiquidWaterFlag, VaporDensityFlag, WindWFlag, OmegaFlag, C
//   3   the three user columns' names and level sets
//   per pressure level: P1 PRS TMP DPT RHpct RHicePct MixRatio AbsHum; P2 Theta ThetaE
//       WetBulbT VirtTemp ThetaV; P3 WaterCm Density RefracN RefracK LWC PVU; P4 ozone,
//       liquid water, vapour density (-1 without their column), omega (-9999 without);
//       P5 one record per named "P" user column
//   per wind level: W1 HGT DIR SPD w u v; W2 one record per named "W" user column
//   per merged level: A height (ft MSL), pressure, direction, speed [, Richardson, Scorer]
//       (4 fields for an HDF lidar profile, which has no Richardson and Scorer profiles)
//   C records K of the CAPE profile per whole millibar, -999 above the top pressure
//   S0 ShearCount, then the shear records S: shear, height
// Carrying omega per slot keeps a recalled sounding's omega its own rather than the last
// load's. The reader tells the 4- and 6-field merged-level records apart by their field count.

#include <cstdint>
#include <string>

namespace velt {

// DriveUser + "SoundingramFile_" + n + ".txt".
std::string SoundingramCacheFile(int16_t n);

// Caches the sounding analysed last as slot n. Rounds some result arrays in place first, so
// every later reader sees the cached values: relative humidities and absolute humidity to three
// decimals, mixing ratio to six, potential, equivalent potential and wet-bulb temperature and
// refractivity to one. While the Soundingram is the display, repeated wind heights are dropped
// first, and the Soundingram's shear profile replaces the held one (a Custom View panel gets
// the engine's per-level shear back afterwards). Errors reach the caller.
void LoadSounding(int16_t n);

// Reloads slot n into the sounding and result globals it holds; everything else keeps
// describing the sounding analysed last. A missing slot or a record that does not parse raises
// its run-time error.
void RecallSounding(int16_t n);

}  // namespace velt
