#pragma once
// The seven boxes of the Mountains dialog and the stored mountain block: the display units
// (heights in feet or metres, half-widths and separation in nautical miles, statute miles or
// kilometres) to and from the stored feet and nautical miles, and the range checks. The mile
// and kilometre factors are the ones the whole wave display uses (0.868391 and 0.539593, not
// the exact 0.868976 and 0.539957), so a value goes through the dialog and back unchanged.

#include <array>
#include <string>

#include "sounding/CurrentSounding.h"

namespace velt {

inline constexpr double kFeetPerMetreFactor = 0.3048;   // metres per foot
inline constexpr double kNmPerStatuteMile = 0.868391;
inline constexpr double kNmPerKilometre = 0.539593;

// Box order: 1 height 1, 2 half-width 1, 3 axis 1, 4 height 2, 5 half-width 2, 6 axis 2,
// 7 separation (index 0 unused).
using MountainBoxTexts = std::array<std::string, 8>;

// The titles of the out-of-range message, by box.
inline constexpr std::array<const char*, 8> kMountainValueTitles = {
    "",
    "Mountain #1 - Height",
    "Mountain #1 - Half-Width",
    "Mountain #1 - Axis",
    "Mountain #2 - Height",
    "Mountain #2 - Half-Width",
    "Mountain #2 - Axis",
    "Mountain #1 - #2 Distance",
};
inline constexpr const char* kMountainOutOfRange = "Data is out of range.";

// The boxes' texts for the stored block in the display units.
MountainBoxTexts FillMountainBoxes(const MountainData& m, const std::string& heightUnit,
                                   const std::string& distUnit);
// The units line above the boxes ("  (feet)           (nm)             (deg) " style).
std::string MountainUnitsLine(const std::string& heightUnit, const std::string& distUnit);

struct MountainBoxRead {
    MountainData values;  // converted to feet and nautical miles
    int failed = 0;       // the first box out of range, 0 when all passed
};
// The boxes read, converted and checked in box order; the second mountain and the separation
// are checked only with two mountains. Heights 100 to 32000 ft, half-widths 0.1 to 50 nm, axes
// 0 to 360, separation 1 to 500 nm, inclusive. A number that does not fit a 16-bit height or
// axis fails its range like any other out-of-range value.
MountainBoxRead ReadMountainBoxes(const MountainBoxTexts& boxes, int mountains, const std::string& heightUnit,
                                  const std::string& distUnit);

// The two lines of the hint shown when a box takes the focus, joined by a carriage return.
std::string MountainBoxHint(int box, const std::string& heightUnit, const std::string& distUnit);

// The warning for a height box that names a mountain below the station (elevation in the
// height unit); empty when the value is 0 or not below it.
std::string StationElevationWarning(double value, double elevation, const std::string& heightUnit);

}  // namespace velt
