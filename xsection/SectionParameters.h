#pragma once
// The section parameters: every analysis is named by its number (1..164, 142..149 unused;
// 56..141 are meteogram items) and by its code word, which names its work files and which the
// gridding and smoothing steps test. One table holds both with the data check each needs, its
// extra smoothing and the driver's range handling; the redraw road turns a listed number back
// into its code word with SectionParameterWord.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velt {

// The data check run before a parameter is stored.
enum class ParamCheck : uint8_t {
    Temp,       // temperature levels (TempLimitChecks)
    Wind,       // wind levels (WindLimitChecks)
    Both,       // WindLimitChecks then TempLimitChecks, without a cancel test between
    LiqWat,     // DataCheckLiqWat
    VapDen,     // DataCheckVapDen
    Omega,      // DataCheckOmega
    Level,      // a level line: OneLiner, no check
    Meteogram,  // a meteogram item: MeteoTF, no check
    UserColumn  // a user data column: Wind when its level set is "W", else Temp
};

// How the driver treats the value range of the parameter.
enum class ParamRange : uint8_t {
    None,        // level lines and meteogram items
    Restore,     // the amplitude restore applies
    Categories,  // factor 1, never rescaled
    PlusMinus180 // data range -100..100, grid range -180..180
};

struct SectionParameter {
    int16_t Number = 0;
    // The code word; for the user columns, the wind quality value and the user indices the word
    // is a name the user sets, and `Word` holds the name of that setting instead.
    std::string_view Word;
    bool WordIsSetting = false;
    ParamCheck Check = ParamCheck::Temp;
    int8_t ExtraSmoothing = 0;  // Smoother runs added in every pass (see SmootherRuns)
    ParamRange Range = ParamRange::None;
};

// The names the user sets, which stand in for the code word of some numbers.
struct SectionParameterNames {
    std::string ExtraName1, ExtraName2, ExtraName3;  // user data columns (157, 158, 163)
    std::string SNRName;                             // wind quality value (162)
    std::string UserIdxName1, UserIdxName2, UserIdxName3,
        UserIdxName4, UserIdxName5, UserIdxName6;     // user indices (129, 130, 132..135)
};

// The row of a number, or nothing for 142..149 and numbers outside 1..164.
const SectionParameter* FindSectionParameter(int number);

// The redraw road's look-up: the code word of a listed number (the user's name where the row
// names a setting), with OneLiner for the level lines and MeteoTF for the meteogram items. A
// number that no row holds gives an empty word.
struct ParameterLookup {
    std::string GX_s;
    int16_t OneLiner = 0;
    int16_t MeteoTF = 0;
};
ParameterLookup SectionParameterWord(int number, const SectionParameterNames& names);

// The number of a code word on the gridded rows (1..55, 150..164), the first that matches.
std::optional<int16_t> SectionParameterNumber(std::string_view word);

// The check a parameter gets; a user data column is Wind when its level set is "W".
ParamCheck SectionParameterCheck(const SectionParameter& p, std::string_view extraSet1,
                                 std::string_view extraSet2, std::string_view extraSet3);

// Level lines: 28..43 and 155.
bool IsLevelLineNumber(int number);
// Meteogram items: 56..141.
bool IsMeteogramNumber(int number);

}  // namespace velt
