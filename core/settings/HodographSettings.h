#pragma once
// Hodograph, frontal-analysis and forecast options (VELT<cfg>.HOD) and the 3-D hodograph's
// options (VELT<cfg>.H3D). The .HOD file also stores some diagram settings (depth, grid origin,
// height mode, scale, units, storm-motion vector, mean wind), the storm-motion method of the
// program preferences and the sounding's storm-motion mode; being read after the diagram
// configuration, its values of these are the ones in force. Flags hold -1/0.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/SettingsFile.h"

namespace velt {

struct HodographSettings {
    // Record 3
    int16_t HodoExpanded = 0;   // larger hodograph instead of the one with the wind table
    int16_t HodoMBLimit = 100;  // upper pressure limit of the hodograph winds, mb
    int16_t HodoGridType = 1;   // 1 cross-hair, 2 rings, 3 both
    int16_t HodoWindScale = -1;
    // Record 7
    int16_t HodoDataLabels = 0;  // 0 none, 1 standard levels, 2 all levels, 3 every km, 4 heights
    std::string HodoType_s = "Hodograph";  // or "Hodogram"
    // Record 8
    int16_t PlotGroundRelVectors = 0;
    int16_t PlotStormRelVectors = 0;
    int16_t PlotCorfidiUpshear = 0;
    int16_t PlotCorfidiDownshear = 0;
    // Record 9
    int16_t HelicityInterval = 100;  // 25, 50, 100 or 200
    int16_t HelicityDepth = 0;       // 0 none, 1-3 km, 9 effective layer
    // Record 10
    double ThermalWindInterval = 25;  // mb
    double ThermalWindAngle = 10;     // degrees, 0..25
    double FrontMinHeight = 1000;     // m AGL, 0..5000
    int16_t ForecastBottomLimit = 0;  // m AGL
    // Record 11
    int16_t FrontLabels = -1;  // on after every read
    int16_t DrawFronts = -1;   // on after every read
    float FrontGradientMin = 0.04f;  // deg C per nautical mile
    // Record 12
    std::string ThermalWindMode_s = "Automatic";  // "Automatic", "Default" or "Manual"
    int16_t AdvectionPercent = 50;
    // Record 13
    int16_t PlotLeftMover = 0;
    int16_t FrontSlope = 100;  // 1/N, N 30..300
    std::string FrontSlopeMode_s = "Automatic";
    // Record 14
    int16_t ForecastSmoothing = 2;  // 0..3
    int16_t RetainDewpointSpread = 0;
    int16_t ShowShear = 0;
    // Record 15
    int16_t HodoLineWidth = 2;  // 1..9
    int16_t PlotLayerVectors = 0;
    int16_t PlotHodoDots = 0;
    // Record 16
    int16_t PlotAnvilCircles = 0;
    int16_t PrintCriticalAngle = 0;

    // Not stored: the tab the options window opens on.
    int16_t HodoOptionsTab = 0;

    bool operator==(const HodographSettings&) const = default;
};
inline HodographSettings Hodo;

struct Hodograph3DSettings {
    int16_t Hodo3DLineWidth = 2;  // 1..9
    int16_t Hodo3DDots = -1;
    std::string Hodo3DScale_s = "km";  // "km", "mi" or "kt"
    bool operator==(const Hodograph3DSettings&) const = default;
};
inline Hodograph3DSettings Hodo3D;

// The .HOD file of a Custom View panel, of the section window's skew-T or of the configuration.
std::string HodoFileName(const std::string& panel);
void GetHodo(const std::string& panel);
void SaveHodo(const std::string& panel);
void GetHodo3D();
void SaveHodo3D();

// The diagram settings the .HOD file stores too, kept as they are in force. A later read of
// the diagram configuration alone (a display switch, the main configuration read back after a
// tool window's own) puts the configuration file's copies in their place, and those can
// differ: a fresh configuration holds "MSL" where a fresh .HOD file holds "AGL". Putting the
// kept values back leaves the user's heights, depths and units as they were.
// Reads those settings alone back from the .HOD file, as start-up reads them after the
// diagram configuration: a read-back of the configuration followed by this leaves the values
// start-up would give. A missing or damaged file leaves them as they are.
void GetHodoHeldDiagramSettings();

class HodoHeldDiagramSettings {
public:
    HodoHeldDiagramSettings();  // keeps the values in force now
    void PutBack() const;

private:
    std::vector<std::pair<settings::Slot, settings::Value>> kept_;
};

}  // namespace velt
