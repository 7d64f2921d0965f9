#pragma once
// Reading the five-character groups of coded TEMP and PILOT messages. Positions count from 1
// at the left of a group. The value of a text is the number its leading digits form, 0 when it
// does not begin with a digit ("27/" reads 27, "/////" reads 0).

#include <string>
#include <string_view>

namespace velt::coded {

// The characters of a group.
inline constexpr std::size_t kGroupWidth = 5;

// Speeds in metres per second become knots with this factor.
inline constexpr float kMpsToKnots = 1.943846f;

// The value of the leading digits of `text`, of its first five characters (a group's) at most.
long Value(std::string_view text);
// The value of the characters `start`..`start + len - 1` of a group (missing ones read nothing).
long ValueAt(std::string_view group, long start, long len);
// The character at `pos` ("" beyond the group).
std::string At(std::string_view group, long pos);
// Whether the character at `pos` is a digit.
bool DigitAt(std::string_view group, long pos);

// Characters 1, 3 and 5 equal (21212, 51515, 00000, 99999); strict: also 2 and 4 equal.
bool MarkerPattern(std::string_view group);
bool StrictMarker(std::string_view group);

struct Wind {
    long dir = 0;
    long spd = 0;  // knots, whole
};
// Wind group dddff: a third character reading 1 or 6 adds 100 to the speed and takes 1 from
// the direction (27620 is 275 degrees, 120 knots); the speed is then multiplied by `factor`
// and rounded to a whole number, halves to even.
Wind DecodeWind(std::string_view group, float factor);

struct Temperature {
    float tmp = 0;
    float dpt = 0;  // 999.9 when the depression is "//"
};
// Temperature group TTTDD: an even tenths value is above zero, an odd one below; a depression
// code up to 50 is tenths of a degree, above 50 whole degrees plus 50.
Temperature DecodeTemperature(std::string_view group);

}  // namespace velt::coded
