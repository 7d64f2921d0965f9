#pragma once
// The Soundingram's parameter catalogue: for each of its 34 parameters, which profile of the
// sounding held is drawn, in which unit, where a value counts as missing, against which
// vertical coordinate, and how the analysis is titled. One table, keyed by the parameter's odd
// base code c (1..67); the toolbar's three rows draw it as c, c + 1 and c + 101.
//
// Titles are bytes of code page 1252 (the degree sign 176, the superscripts 178 and 179): the
// windows convert them.

#include <cstdint>
#include <string>

namespace velt {

// How a parameter's points are counted and placed.
enum class GramLevelSet : uint8_t {
    Pressure,  // per pressure level, against PRS
    Wind,      // per wind level, against the wind-level position of HGT
    Shear,     // per shear layer, against the wind-level position of ShearHgt
    Cape,      // per whole millibar of the CAPE profile, against the millibar itself
    Merged,    // per merged level, against its pressure
    User,      // a user column: by its level-set word
};

// What a conversion is applied to the source value.
enum class GramConversion : uint8_t { None, Temperature, Depression, Potential, Wind, Percent, PerMille, Ozone };

// Missing rules, applied after the conversion: D a missing dew point, Z a source value of
// exactly 0, S a calm level (for the direction).
enum class GramMissing : uint8_t { None, DewPoint, Zero, Calm };

struct GramParameter {
    int16_t base;
    GramLevelSet levels;
    GramConversion conversion;
    GramMissing missing;
    const char* shortName;  // MSG after DescribeParameter; a user column's is its name
};

// The base code of a toolbar code (c, c + 1 or c + 101), 0 for a code no parameter uses.
int16_t GramBaseCode(int code);
// The catalogue entry of a toolbar code; nullptr for an unknown code.
const GramParameter* FindGramParameter(int code);

// y of a wind level at h metres above ground: the standard-atmosphere position of h above the
// station, shifted by the renderer's surface offset onto the pressure levels.
double WindLevelPosition(double h);

// Fills GramNow.GramValues and GramLevels (0..n) with the parameter's profile, GramPoints with
// n, GramUnit_s and GramVertical_s with its unit and vertical words ("Prs", "Hgt", "Cape"). An
// unknown code, and a user column with an empty level-set word, prepare nothing (false). A
// source value of -999 stays -999 through any conversion.
bool PrepareProfile(int code);

// Empties GramNow.A_s and sets the parameter id to the code's base code (unchanged for an
// unknown code); for a profile of more than two points sets A_s to the title, MSG to the short
// name and the drawn mark of the code's toolbar button.
void DescribeParameter(int code, long count);

}  // namespace velt
