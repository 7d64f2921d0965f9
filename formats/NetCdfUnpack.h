#pragma once
// The unpacking of one sounding out of a classified netCDF file: each quantity dumped on its
// own by ncdump and picked out of the dump at the chosen point and time, converted by the
// units and packing the matcher found, then assembled into a sounding in the form the rest of
// the program expects (levels from the ground up, heights above the lowest level, dew points in
// degrees C, winds in knots).
//
// Two roads lead here: the read of a file of one profile (SingleFlag) and the grid map's pick
// of a point and a time (GridPick and Grid5D(0,1,1,1,1) set by the map). The steps below
// UnpackNetData are its parts, each working on the values the last read left in CDFValues.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

void UnpackNetData();

// What one unpacking works on besides the sounding: the negated wind components (so that UV
// gives the direction the wind comes from), slot 0 the surface; whether a surface was found;
// the progress bar's fill.
struct UnpackWork {
    vb::Array<float> UComp, VComp;
    bool SurfaceFound = false;
    float ProgressPercent = 0;
};

// One per-variable dump of `variable` into the work file `file`, read to `decimals`, the
// progress bar raised first unless `progress` is false; false (after the shell error's box)
// when the run could not be made.
bool DumpStep(UnpackWork& w, const std::string& variable, const std::string& file, int16_t decimals,
              bool progress = true);
// Raises the progress bar's fill by 10 (back to 0 above 100) and shows it.
void AdvanceProgress(float& percent);
// Value i of the last read, 0 where it stored none.
float CdfValue(long i);

// TMP(1..n) in degrees C from the temperature read.
void StoreTemperatures(long n);
// DPT(1..n) from the moisture read: a dew point in degrees C, or the raw value of a moisture
// kind the assembly derives the dew point from; 999.9 where missing.
void StoreMoisture(long n);
// HGT(1..n) in metres from the height read; heights that do not rise are all dropped and left
// to be computed (HgtComputed -1, with the notice unless it was switched off).
void StoreHeights(long n);
// The levels at and below the highest level whose temperature is -9999 dropped: PresLvl and
// WindLvl become the levels left.
void DropMarkedLevels(UnpackWork& w, long n);
// A surface value of the variable `name` ("pslv", "t2m", "q2m", "u10", "v10", "ws10", "wd10").
void StoreSurfaceValue(UnpackWork& w, const std::string& name, float value);

// The assembly: sort, surface level, heights, elevation estimate, moisture, winds, the file's
// own levels, the notices; the short finish of a station set.
void AssembleSounding(UnpackWork& w);

}  // namespace velt
