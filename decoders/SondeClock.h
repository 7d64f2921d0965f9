#pragma once
// The per-level times of the sonde files that stamp each line with the clock time of day
// (hh:mm:ss, hhmmss) rather than the seconds since launch. LevelSeconds holds the seconds
// since launch, the first stored level being the launch: the exports write launch time plus
// those seconds and the Google Earth track needs them to rise. While a decoder reads, it keeps
// the clock counted on from level to level (ClockAfter), and turns the column into seconds
// after level 1 once its levels are final (SecondsSinceFirstLevel).

namespace velt::sondeclock {

inline constexpr double kDay = 86400;

// A time of day (seconds) read at a level, counted on from the counted time of the level
// before it: a time of day below that level's has passed midnight, one day more.
double ClockAfter(double timeOfDay, double previous);

// LevelTrack.LevelSeconds(1..n) as seconds after level 1.
void SecondsSinceFirstLevel(long n);

}  // namespace velt::sondeclock
