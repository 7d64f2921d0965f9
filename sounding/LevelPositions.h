#pragma once
// The balloon's position at each pressure level of the sounding in memory, when its source
// carries one (radiosonde data with GPS positions). Kept beside the current sounding rather
// than in it: only the readers that have positions and the Google Earth view use it.

#include <cstdint>

#include "core/VbArray.h"

namespace velt {

struct LevelPositions {
    // -1 once a reader filled all three arrays (levels 1..PresLvl); ClearData sets it to 0.
    int16_t HasLevelPositions = 0;
    // Signed decimal degrees (south and west negative), -999 missing; seconds since launch.
    vb::Array<double> LevelLat, LevelLon, LevelSeconds;
    // What LevelSeconds holds for the exports: 2 seconds since launch per level, 1 a time the
    // export writes as "0", 0 no time per level (ClearData).
    int16_t LevelTimeMode = 0;
    // The sonde's own time of each level (its "TimePk" in an MW41 XML export, 0.1 s), filled
    // only while the Vaisala ozone merge drives a decoder (Modes.OzoneMergeRun); the merge pairs
    // ozone records with levels by it. Apart from LevelSeconds, which the same decoder fills with
    // the time of day.
    vb::Array<float> MergeTime;
};
inline LevelPositions LevelTrack;

// The mark of a level without a position (or time) in LevelLat, LevelLon and LevelSeconds.
inline constexpr double kNoTrackValue = -999;

}  // namespace velt
