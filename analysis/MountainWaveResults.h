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
    // The window's one-shot flags of the next drawing (-1 set): keep the shown wave, skip the
    // automatic sizing after a change of the mountains or after the mini sounding, the top was
    // moved above the mountain, the mouse is over the mountain, the list was just opened.
    int16_t KeepWave = 0;
    int16_t MtnEdited = 0;
    int16_t MiniShown = 0;
    int16_t LevelAdjusted = 0;
    int16_t MtnHover = 0;
    int16_t WaveListOpened = 0;
};
inline MountainWaveResults Waves;

// The shown wave and the wave diagram's geometry, for the drawing, the legend, the readout and
// the listings. Distances in the display unit (WaveDistUnit_s) unless named Nm.
struct WaveDrawState {
    float WaveLenNm = 0;     // wavelength of the shown level, nautical miles
    float WaveLenUnits = 0;  // the same in the display unit
    float Amp1 = 0, Amp2 = 0;  // displacement amplitudes, feet (half the stored wave height)
    float VV1 = 0, VV2 = 0;    // vertical-velocity amplitudes, feet per minute
    int16_t WaveLvlPress = 0;  // whole mb at the shown level
    float Crest1X = 0;         // mountain 1's crest: the origin of the distance axis
    float XPerUnit = 0;        // drawing units per display unit
    float SepUnits = 0;        // the separation in the display unit; 0 with one mountain
    float Crest2X = 0;
    float Wave1X = 0, Wave2X = 0;
    double WaveNumX = 0, WaveNumD = 0;  // 2 pi / wavelength per drawing unit and per display unit
    float DecayK = 0;                   // per display unit; 0 no decay
    float Mtn1TopFt = 0, Mtn2TopFt = 0;
    float Mtn1Half = 0, Mtn2Half = 0;   // half-widths as drawn, display units
    float MtnTopY = 0, MtnTopPress = 0;
    float MtnLeftX = 0, MtnRightX = 0, MtnHoverTop = 0, MtnHoverBase = 0;
    float MaxDisp = 0, MaxVV = 0;       // of the two-mountain wave met while drawing
    int16_t HazardX1 = 0, HazardX2 = 0;
};
inline WaveDrawState WaveDraw;

// Nautical miles to the display unit: a length (the separation, a half-width) is multiplied by
// 1.852 for "km" and 1.15078 for "mi"; a wavelength is divided by 0.539593 and 0.868391 (the
// same factors, as the wavelength has always been converted).
double NmToUnits(double nm, const std::string& unit);
double WavelengthToUnits(double nm, const std::string& unit);

// The shown level's wave into WaveDraw (nothing for WaveLevel 0): the amplitudes (stored as
// the whole wave height in nautical miles) become half of it in feet.
void LoadWaveLevel();

// The diagram top (mb) for a wave crest at h feet.
int16_t WaveTopForCrest(double h);

// The downrange axis: its length in the display unit, the tick interval and their count.
struct WaveRangeAxis {
    int16_t range = 0;
    int16_t interval = 5;
    long intervals = 0;
};
// With the automatic range (or none set) the axis reaches 2.5 wavelengths, or 1.5 half-widths
// when the half-width is the longer, 3 wavelengths with two mountains; rounded up past a whole
// number of intervals. halfWidth in the display unit.
WaveRangeAxis WaveDistanceAxis(double waveLenUnits, double halfWidth, bool twoMountains, int16_t range, bool autoRange);

// The decay coefficient per display unit: the amplitude falls to pct percent over `at`
// wavelengths (waveLenUnits long); 0 when the decay is off or the wavelength is 0.
double WaveDecayK(bool on, int pct, int at, double waveLenUnits);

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

// The readout at x `pos` of the wave diagram: the distance from mountain 1's crest (and with two
// mountains from mountain 2's, in brackets) in the display unit, and the wave's vertical velocity
// there, "+" for rising air, padded to 6 characters, in WaveVVUnit_s; the x where each text
// starts. The decay is counted in wavelengths in the display unit from mountain 1's crest.
struct WaveReadout {
    double d1 = 0;    // display units from mountain 1's crest
    double v = 0;     // feet per minute
    std::string distance, velocity;
    double distanceX = 0, velocityX = 0;
};
WaveReadout WaveReadoutAt(double pos);

}  // namespace velt
