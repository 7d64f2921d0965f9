#pragma once
// Dry-adiabatic mixing of the lowest layer: the mixing height of the analysis run, and the
// mixing of the sounding after its surface temperature was raised (a click on the diagram's
// mixing spot, a forecast step, the maximum-temperature forecast). The top of the mixed layer is
// where the dry adiabat through the surface temperature meets the profile's potential
// temperature.

#include <cstdint>
#include <functional>

#include "core/VbArray.h"

namespace velt {

// The main window's kept copy of the sounding before interactive edits, indexed like PRS: the
// mixing measures the surface change against level 1 and keeps the copy aligned when it
// inserts a level.
struct KeptSounding {
    vb::Array<float> KeptPRS, KeptTMP, KeptDPT;
};
inline KeptSounding Kept;

// What the mixing needs from the windows around it.
struct MixingHost {
    // The " Mix DALR Layer" window, shown modally with the surface dew point kept before the
    // edit: leaves "GoMix" or "NoMix" in MSG and the choice in Sys.DALRMixOption. With no window
    // installed the stored choice is mixed (temperature only when the dew point was not edited).
    std::function<void(float keptDewPoint)> DALRmixer;
    // The redraw at the end of a mixing run started by a click on the diagram or by the
    // maximum-temperature forecast. Empty: AnalysisHooks.RebuildDiagram (the diagram build and
    // the side profile panels over it); a window may put its own redraw here.
    std::function<void()> Redraw;
    // The forecast window's mixing depth, metres above ground (0..5000).
    int16_t ForecastMixDepth = 0;
};
inline MixingHost Mixing;

// The top of a thermal that starts at the surface with temperature surfaceTemp (deg C): the
// first level whose potential temperature (Theta with the dry CAPE base, ThetaV with the
// virtual) exceeds the surface parcel's, and the pressure between it and the level below where
// they are equal, in whole millibars and not below the surface. Clears MSG.
struct ThermalTop {
    int16_t level = 0;   // 0: the surface parcel is warmer than the whole profile
    float topPrs = 0;    // mb
    double thetaS = 0;   // the surface parcel's potential temperature, K (3 decimals)
};
ThermalTop Thrml(double surfaceTemp);

// The search both the mixing and the soaring thermal make: the surface parcel's potential
// temperature and the two levels of the reference profile (Theta with the dry CAPE base,
// ThetaV with the virtual) around the point where the profile first exceeds it.
struct ThermalBracket {
    int16_t upper = 0;   // first level above the crossing; 0: the thermal rises above the profile
    double thetaS = 0;   // K, rounded to three decimals
    double reference(long i) const;
    // The pressure (whole mb, not above the surface's whole mb while limitToSurface)
    // where the profile between the brackets has potential temperature t.
    float pressureOf(double t, bool limitToSurface = true) const;
};
ThermalBracket ThermalCrossing(double surfaceTemp);

// What a mixing run leaves for the window that started it.
struct MixOutcome {
    int16_t level = 0;         // first level above the top of the mixed layer (the inserted top level)
    float topPressure = 0;     // mb
    bool reanalysed = false;   // the mixed sounding was analysed again
    int16_t hotSpot = 0;       // the window's pointer-over-the-mixing-spot state, reset
    bool surfaceEdited = true; // the window's "mixing is offered" flag, reset to false
};

// Mode 0 (the analysis run): `value` receives the mixing height, whole feet above mean sea
// level or -999, and MixPrs/MixTmp are set; the sounding is not changed.
// Mode 1 (a click): `value` is the surface dew point kept before the edit; asks in the mixing
// window, mixes from the thermal top, analyses again and redraws. Mode 3 (the maximum-
// temperature forecast): the same without asking. Mode 2 (a forecast step): `value` is 1 when
// the step warmed the surface; spreads the surface change over the forecast mixing depth (or
// mixes from the thermal top when warming without that option); no analysis.
// Modes 1 to 3 leave the surface dew point in `value`.
void MixDALR(int16_t mode, double& value, MixOutcome& out);
void MixDALR(int16_t mode, double& value);

}  // namespace velt
