#pragma once
// Every value the netCDF read takes from a data variable comes out of the per-variable dump
// that ncdump -v <name> -f fortran writes (each value on its own line, followed by a comment
// with the variable's name and the value's 1-based indices in Fortran order, the fastest
// dimension first), through UnpackNetParameter.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velt {

// Reads the dump file NetCdf.ShellOutPath. The mode follows the arguments:
// - Index1 = Index2 = 0 and Index4 = -999: the list of a one-index variable, Level 0 into
//   Grids.CDFValues(1..CDFLats), Level n > 0 its n-th value returned;
// - Level > 0: the column at (Index1, Index2, 1..CDFLevels, Index4) into CDFValues;
// - Level < 0: the variable's first value returned;
// - Level = 0: the value at (Index1, Index2, Index4) returned.
// Nothing is returned where the mode returns nothing or the read failed; a failure leaves
// ErrorMSG "GridError" after its warning. While a grid is read the grid map is painted again
// before the dump is read.
std::optional<float> UnpackNetParameter(int16_t Index1, int16_t Index2, int16_t Level, int16_t Index4);

// The level of a column line: the smallest t in 1..levels whose key `prefix` t `suffix` stands
// in the line, 0 when none does. The same level as trying the keys t = 1, 2, ... in turn, found
// by reading each number that follows the prefix instead.
long ColumnLevel(std::string_view line, std::string_view prefix, std::string_view suffix, long levels);

}  // namespace velt
