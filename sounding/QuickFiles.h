#pragma once
// Quick snapshots of the current sounding in the user folder ("Interactive.dat",
// "Compare 1.dat", "LiftedSounding.dat", ...): windows that change or replace the sounding put
// it aside here and bring it back later. A snapshot carries the levels, the four optional
// pressure-level columns, the clouds, the mountain block and the user columns; it has no
// version logic. Beside them the warning before one sounding replaces a multi-sounding file,
// and the removal of duplicate adjacent levels after a reader has filled the arrays.

#include <string>

namespace velt {

// Writes DriveUser + name; an empty name becomes VELTNAME (and is handed back). A write error
// reaches the caller.
void SaveRAWquick(std::string& name);
// Reads DriveUser + name over the current sounding (no reset). LoadResult "ERROR" after a read
// error or when the snapshot holds no wind level and fewer than two pressure levels.
void LoadRAWquick(const std::string& name);

// Asks whether one sounding may replace a file of NumVelts soundings; MSG is "Cancel" when the
// user answers No, otherwise the warning text.
void MultipleSave();

// Duplicate adjacent levels: of two equal neighbours the later one's values survive in the
// earlier place. Every column of the level set moves with the level.
void DupePressureChecker();
// Pressures, and wind heights too once the coded-message merge has built wind levels.
void DupeDataChecker();
// Wind heights, unless the cross-section window is loading.
void DupeHeightChecker();

}  // namespace velt
