#pragma once
// The category words of a section dataset as the section keeps them: the n-th word of a family
// is the code 80 + 100 n (180, 280, ... 780), so that a category grids and contours like any
// other quantity. An empty word, and a word the family does not have, is 0; the CBI class
// 1..4 becomes 180..480 the same way.

#include <cstdint>
#include <string>
#include <string_view>

namespace velt {

enum class SectionCategory {
    Cloud,       // L2.9 cloud amount
    Turbulence,  // L4.1 high-level turbulence ("MOD")
    Icing,       // L4.2
    CAT,         // M2 clear-air turbulence ("MDT")
    Wave,        // M3 mountain wave
    LLWS,        // M4 low-level wind shear
};

int16_t CategoryCode(SectionCategory family, std::string_view word);
// The word of a code; any code the family has no word for gives an empty word.
std::string CategoryWord(SectionCategory family, int16_t code);

int16_t CBICode(int16_t cbiClass);
// The class 1..4 of a code 180..480, else 0.
int16_t CBIClass(int16_t code);

// A flag (0 or 1) as the section keeps it, and back.
inline constexpr int16_t kFlagCode = 180;

}  // namespace velt
