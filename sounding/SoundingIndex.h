#pragma once
// The index of the soundings in a multi-sounding file: how many, which one is current, and
// their listing lines. Mirrored in the work files DATM.LST, Header.Dat and HeaderX.Dat.

#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr long kMaxSoundings = 32000;

struct SoundingIndexState {
    long NumVelts = 0;     // soundings in the listed file, at most kMaxSoundings
    long SoundingNum = 0;  // the current one, 1..NumVelts
    vb::Array<std::string> SoundingList;  // listing line of each sounding, 1..NumVelts
    // Every listing line of a VSF file, whatever its scan mode (the file-list window's copy).
    vb::Array<std::string> SoundingListAll;
};
inline SoundingIndexState Index;

// Keeps the listing array in step with NumVelts (entries 0..NumVelts, kept).
void EraseDATM();

}  // namespace velt
