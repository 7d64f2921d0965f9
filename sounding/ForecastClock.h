#pragma once
// The forecast hour of the sounding shown and the interactive-recompute mark. The hour belongs
// with the sounding: a new sounding (ClearData) is unforecast again, hour 0.

#include <cstdint>

namespace velt {

inline constexpr int16_t kMaxForecastHour = 99;  // the hour runs from -99 to +99

struct ForecastClock {
    int16_t ForecastHour = 0;     // hour now shown; 0 the sounding as loaded
    // -1 while the forecast window recomputes the sounding interactively (the analysis and
    // the drawing read it).
    int16_t InteractiveCalc = 0;
};
inline ForecastClock FcstClock;

}  // namespace velt
