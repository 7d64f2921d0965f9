#pragma once
// The alert window's own settings, VELT<cfg>.ALT in the configuration folder: marker, version,
// then top, left and height (twips), then the volume, the sound's name and the play mode
// ("none", "once" or "continuous"). Also the alert flags that are never saved.

#include <array>
#include <cstdint>
#include <string>

namespace velt {

struct AlertWindowSettings {
    int16_t Top = 1500, Left = 2500, Height = 4935;  // twips
    int16_t Volume = 100;                             // 0 to 100
    std::string Sound = "Notify";
    std::string PlayMode = "continuous";
};
inline AlertWindowSettings AlertWin;

// True from start-up; the alert window's session-skip button clears it, the live-section
// dialog sets it again before it opens the alert editor.
inline int16_t LiveSectionAlerts = -1;

// The alert sounds in list order; each is the wave file of that name in the program folder.
inline constexpr std::array<const char*, 25> kAlertSounds = {
    "Notify",      "Aooga Horn", "Bark",         "Beep",         "Blip",         "Buzz",      "Clock Chime",
    "Clown Bugle", "Complete",   "Donkey",       "Drumroll",     "Duck Quack",   "Elephant",  "Firecracker",
    "Foghorn",     "Laserfire",  "Navy Whistle", "Old Car Horn", "Psychedelic",  "Rooster",   "Thunder",
    "Truck Horn",  "VW Horn",    "Warning",      "Xylophone"};

// DriveConfigs + "VELT" + CFGnum$ + ".ALT"
std::string AlertWindowFile();
// Reads lines 3 and 4 (1 and 2 unchecked). Any failure gives all six defaults and writes the
// file anew (a damaged one is kept as ".bad").
void GetAlerts();
// Writes the four lines (nothing while settings may not be written).
void SaveAlerts();

}  // namespace velt
