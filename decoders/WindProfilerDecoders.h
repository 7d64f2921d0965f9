#pragma once
// The decoders of radar wind-profiler, wind lidar, ACTA and meteorological tower files. Each
// reads one profile into the current sounding: the single-profile files from DriveFileName, the
// listed ones the profile Index.SoundingNum of the line buffer (the tower its chosen data line).

namespace velt {

// A Doppler radar wind-profiler listing (fixed columns, one profile).
void LoadDRWP();
// One profile of a NASA wind-profiler CSV file, from the line buffer.
void LoadNASAwinds();
// A tab-separated AMP profile table, heights in kilometres.
void LoadAMP();
// One sounding of a TLP text: a temperature block and a wind block on pressure levels.
void LoadTLP();
// One profile of a fixed-column wind lidar file, from the line buffer.
void LoadLidar();
// One profile (one data line) of a Leosphere WindCube export, from the line buffer.
void LoadLeosphere();
// A HALO lidar wind-profile file.
void LoadHaloWindProfile();
// One profile of an ACTA listing, from the line buffer.
void LoadACTA();
// One data line of a meteorological tower file, as a short profile of its tower levels.
void LoadTower();

// Registers the decoders above under their format words.
void InstallWindProfilerDecoders();

}  // namespace velt
