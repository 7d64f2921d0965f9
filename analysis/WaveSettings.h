#pragma once
// The mountain-wave display's two settings files in the configuration folder: the diagram
// settings (VELT<cfg>.WAV, or VELTview<panel>_<cfg>.WAV for a Custom View panel) and the list
// settings (VELT<cfg>.WVS). A file that is missing, short or holds an item of the wrong type
// loses all of its values: every setting of that file takes its default and the file is
// rewritten with them. Nothing is written while the configuration folder may not be written.
// The diagram file also carries the program-wide wind settings Cfg.WindShafts and
// Cfg.WindUnits_s, so loading it changes them for the whole program.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct WaveDiagramSettings {
    std::string WaveLeftScale_s = "mb";   // "mb", "km" or "ft" (thousands of feet)
    std::string WaveRightScale_s = "km";  // "mb", "km", "ft" or "none"
    // Element 0: horizontal grid lines of the left scale; 1: vertical lines at the distance ticks.
    vb::Array<int16_t> WaveGridLines = [] {
        vb::Array<int16_t> a(1);
        a(0) = a(1) = -1;
        return a;
    }();
    int16_t WaveAutoTop = -1;
    int16_t WaveTopPress = 100;  // mb; its default is the sounding diagram's MBLimit, whole
    std::string WaveDistUnit_s = "nm";  // "nm", "km" or "mi"
    int16_t WaveAutoRange = -1;
    int16_t WaveRange = 0;  // downrange length in WaveDistUnit_s
    std::string WaveVVUnit_s = "fpm";  // or "m/s"
    int16_t WaveLevelLine = 0;
    std::string WaveAmpUnit_s = "ft";     // or "m"
    std::string WaveHgtUnit_s = "feet";   // or "meters"
    int16_t WaveDecay = 0;
    int16_t WaveDecayPct = 50;  // the wave decays to this percentage of its amplitude ...
    int16_t WaveDecayAt = 1;    // ... at this wavelength number
    std::string WaveHgtRef_s = "MSL";  // or "AGL"
    int16_t WaveWide = 0;  // flow-regime panel beside the wave; only on a wide screen
};
inline WaveDiagramSettings WaveCfg;

struct WaveListSettings {
    int32_t OptionsTop = 1500;  // the options dialogs of the section, Soundingram and wave displays, twips
    int32_t OptionsLeft = 2000;
    std::string ListHgtUnit_s = "ft";  // "ft" or " m"
    std::string ListSpdUnit_s = "kts";  // or "m/s"
    std::string ListVVUnit_s = "fpm";   // or "m/s"
    std::string ListDistUnit_s = "nm";  // "nm", "km" or "mi"
    int16_t ListInvert = 0;
    int16_t WaveListingLeft = 2000;  // the downrange listing window, twips
    int16_t WaveListingTop = 1000;
};
inline WaveListSettings WaveListCfg;

// The diagram file of `panelTag` (a Custom View panel's number as text): the panel's own file
// only while the Custom View is the display and the tag is not empty.
std::string WaveConfigFile(const std::string& panelTag);
std::string WaveListConfigFile();

void WaveConfigLoad(const std::string& panelTag);
void WaveConfigSave(const std::string& panelTag);
void WaveListConfigLoad();
void WaveListConfigSave();

}  // namespace velt
