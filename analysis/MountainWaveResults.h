#pragma once
// The results the mountain-wave display shows: the wave of each merged level for mountain 1
// (the turbulence analysis's WAVEcat_s, WaveLenLvl, WaveAmpLvl, WaveVVLvl, WaveIdxLvl) and for
// mountain 2 (kept here), the shown wave, and the recompute of one or two mountains.
//
// Units: wavelength and amplitude nautical miles, vertical velocity feet per minute; 0 or the
// empty category where a level has no wave.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct MountainWaveResults {
    // Mountain 2, 0..AllLvl, dimensioned afresh by each start of the display.
    vb::Array<std::string> WAVEcat2_s;
    vb::Array<float> WAVElength2, WAVEamplitude2, WAVEvertical2;
    int16_t Mtn2HasWaves = 0;  // -1: mountain 2 alone produced a wave somewhere
    int16_t WavesPresent = 0;  // -1: some level carries a mountain-1 wave
    // The shown wave: its level (0 none) and its ordinal among the wave levels from the bottom.
    int16_t WaveLevel = 0;
    int16_t WaveNumber = 0;
    int16_t AllWaveMode = 0;  // -1: every wave is drawn at once
    // -1 after the mountain parameters or the options changed: the display recomputes.
    int16_t RecalcWaves = 0;
};
inline MountainWaveResults Waves;

// The predominant wave: the level of the longest wavelength, the lowest one on ties; sets
// WaveLevel and WaveNumber (0 and 0 when no level has a wave).
void PeakWave();

// WavesPresent from the mountain-1 categories of levels 1..AllLvl.
void CheckWavesPresent();

// The mountain-2 arrays dimensioned 0..AllLvl, empty.
void DimensionMountain2();

// Recomputes the turbulence analysis and the Froude number for mountain 2 (when the sounding has
// two) through the mountain-1 slots, keeps its waves, recomputes mountain 1, sets WavesPresent
// and, with two mountains, clears every level where only one of them has a wave. The mountain-1
// slots hold mountain 1's values again however it ends; a run-time error travels on.
void FilterWave();

}  // namespace velt
