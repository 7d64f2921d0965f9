#pragma once
// The Soundingram's wind-shear profile: the winds of the current sounding in layers of fixed
// depth counted up from the ground, each layer's shear the speed of the vector difference
// between the wind at its bottom and the wind at its top. The Soundingram draws and caches it;
// the cross-section dataset builder writes it with 1000-ft layers.
//
// The profile replaces Analysis.ShearLvl (the engine's per-level shear) while it is held; the
// Soundingram's cache puts the engine's array back where other displays still need it.

#include <cstdint>

#include "core/VbArray.h"

namespace velt {

struct ShearProfileState {
    int16_t ShearCount = 0;          // layers
    vb::Array<int32_t> ShearHgt{0L}; // 1..ShearCount: middle of each layer, whole metres above ground
};
inline ShearProfileState Shear;

// Fills Shear.ShearCount, Shear.ShearHgt and Analysis.ShearLvl (1..ShearCount: knots, or m/s
// with the wind unit "M/S") from the analysed sounding, with layers of Gram.ShearDepth in
// Gram.ShearDepthUnit_s ("feet", else metres; a depth below 1 is stored as 1000). MSG
// "x-Section" first asks for the section's depth: MSG is cleared and the depth set to 1000 feet
// for good. A step height at which the wind lookup finds no wind adds no layer, and the next
// step that finds one starts a new layer, so no layer spans a gap of the wind profile. Errors
// (a layer count beyond 16 bits) reach the caller.
void ShearWind();

}  // namespace velt
