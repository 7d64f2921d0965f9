#pragma once
// The turbulence and wave analysis of the loaded sounding on its merged levels: the static
// stability N2, the vertical wind shear and the Richardson number, the clear-air turbulence
// category by the FAA method (shear alone) or the USAF one (shear and speed), optionally raised
// by the boundary-layer term below the mixing height, the low-level wind shear of the lowest
// 2000 ft and its index, the mountain waves (Lyra-Scorer parameter, trapped lee waves and their
// turbulence category) and the top of the surface thermals. Every run starts the per-level
// results it writes from 0 or the empty text, so a re-analysis with other settings, another
// mountain or an edited profile keeps nothing of the run before. Nothing at all happens when
// there is no merged level.
//
// Settings: Pgm.CAPETempBase (2 takes the virtual potential temperature for N2), Pgm.CATtype
// (1 FAA, otherwise USAF), Pgm.IncludePBLTKE, Pgm.RoughnessLength, Pgm.MountainTurbulence (the
// Local Mountain for soundings without a mountain). No error trap of its own: a failure
// reaches the caller's.
//
// The high-level analysis HiTurb (declared with the battery's entries) rates the mixing layers
// between stable layers above the first tropopause (or 200 mb) by their SLAT factor; with MSG
// "PrintHiTurb" it also writes the report HighTurb.Doc in the per-user folder and empties MSG.

#include <cstdint>
#include <string>

#include "core/VbArray.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void Turbulence();
void HiTurb();

// The mountain block the automatic Local Mountain loaded once, restored by every later run
// (across soundings) while its height is not 0.
struct SavedMountain {
    MountainData MtnData;
    vb::Array<int16_t> MtnFlag{1, 2};
};
inline SavedMountain MtnSaved;

// The boundary-layer turbulence of a level as an equivalent CAT shear index (knots per
// 1000 ft): the turbulence kinetic energy of a neutral surface layer for the wind `speed`
// (knots) at `height` (feet above mean sea level), decaying to nothing at the mixing height,
// through TKEtoCAT. 0 above the mixing height and for every level when the mixing height is at
// or below the station.
float PBLTurbulence(float speed, double height);

// A turbulence kinetic energy (m2/s2) on the CAT shear-index scale of Pgm.CATtype; 0 for any
// other method and wherever the formula fails (a negative energy, an overflow).
float TKEtoCAT(float energy);

// The wind direction square to a ridge with axis `axis` (degrees, 0 none) that a mountain-top
// wind from `windDir` blows across; 0 when there is no axis, no wind (999 or 0) or the wind
// blows along the axis.
int16_t CrossRidgeDirection(int16_t axis, int16_t windDir);

// Name of the high-level turbulence report in the per-user folder.
inline constexpr const char* kHighTurbReport = "HighTurb.Doc";

// The high-level category of a SLAT factor (>= 0): short ("LGT" .. "XTR") or the report's long
// word ("LIGHT" .. "EXTREME"); the highest threshold reached wins.
const char* HighTurbCategory(double slat, bool longName);

// One data line of the report for rated layer n: the mixing layer from `bottom` to `top` (feet
// above mean sea level) warming by dT (deg C), and its S-layers from sBottom to sTop by sdT.
std::string HighTurbLine(long n, double slat, const std::string& category, long top, long bottom, double dT,
                         long sTop, long sBottom, double sdT);

}  // namespace velt
