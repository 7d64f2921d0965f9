#pragma once
// The Analyze toolbar's parameter family: one row per parameter (34), keyed by its panel-1 code
// c; its buttons in panels 1, 2 and 3 carry the codes c, c + 1 and c + 101 and the names base
// name + panel digit. The toolbar window builds its 102 buttons from this table, and the
// selection rules that touch only the analysed sets live here too.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::gram {

// What a parameter is computed from, for the data check.
enum class ToolDataKind : uint8_t {
    Temperature,  // some pressure level
    Wind,         // some wind level
    Moisture,     // some dew point other than 999.9
    Ozone,        // some ozone value > -1
    LiquidWater,  // some radiometric liquid water value > -1
    VaporDensity, // some radiometric vapour density value > -1
    Omega,        // the omega column present with some value other than -9999
    Always,       // never refused, never listed
    VerticalWind, // the W column present
    User,         // a user column: named, and levels of its set
};

struct ToolParameter {
    int16_t code;          // panel-1 code, odd 1..67
    const char* base;      // button base name ("cmdTemp")
    const char* caption;   // plain caption that the reset writes
    const char* analysed;  // caption while analysed
    const char* tip;       // tool tip, empty for none
    const char* longName;
    char needs;            // 'P' pressure levels, 'W' wind levels, 'B' both, 'U' by the user column's set
    ToolDataKind kind;
    int16_t user;          // user column 1..3, else 0
};

const std::vector<ToolParameter>& ToolParameters();
// The row of a panel-1 code, nullptr for none.
const ToolParameter* FindToolParameter(int16_t code);
// The code of a row's button in panel 1, 2 or 3.
inline int16_t ToolButtonCode(const ToolParameter& p, int16_t panel) {
    return static_cast<int16_t>(panel == 1 ? p.code : panel == 2 ? p.code + 1 : p.code + 101);
}
inline std::string ToolButtonName(const ToolParameter& p, int16_t panel) {
    return std::string(p.base) + static_cast<char>('0' + panel);
}
// The plain caption the reset gives a row's buttons: a user column's name, or "Extra#n".
std::string ToolResetCaption(const ToolParameter& p);
// The plain caption a removal restores ("Ri #" where the reset writes "Ri.#").
std::string ToolRemovalCaption(const ToolParameter& p);

// The kind word of the data check's messages: the kind's word, the caption (with
// " (radiometric) " for the radiometer columns), or empty for a parameter never refused.
std::string ToolKindWord(const ToolParameter& p, const std::string& caption);
// Whether the current sounding has the data the parameter is computed from.
bool ToolSoundingHasData(const ToolParameter& p);

// Removes the first entry equal to code from panel n's analysed set: later entries move down,
// the last used entry stays as it was, the count drops by one.
void RemoveParameter(int code, int16_t panel);

// Reads ToolG.dat of the user folder into GramLoaded, BottomPres and the level counts. While
// the main window is the display in charge the current sounding stands for sounding 1 and no
// file is read; a missing file changes nothing; a short or damaged file keeps what was read
// before the fault.
void ReadToolGDat();

inline constexpr const char* kLimitTitle = "Analysis limit reached.";
// "Only 3 parameters can be analyzed at one time." and its advice lines.
std::string LimitText(int16_t limit);

}  // namespace velt::gram
